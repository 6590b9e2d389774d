#pragma once

#include "support/WaitFor.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

// Short clips made with ffmpeg's generated sources, once per test program.
class TestClips
{
public:
    static const TestClips &instance()
    {
        static TestClips clips;
        return clips;
    }

    // 6 s of a test pattern with a tone; `label` only changes the picture size.
    QString clip(const QString &label) const { return m_dir.filePath(label + QStringLiteral(".mkv")); }
    // 12 s of the small pattern, made on first use; empty when ffmpeg failed.
    QString longClip() const
    {
        const QString path = clip(QStringLiteral("long"));
        return QFile::exists(path) || make(QStringLiteral("long"), QStringLiteral("160x90"), 12) ? path : QString();
    }
    bool ok() const { return m_ok; }

private:
    TestClips()
    {
        m_ok = make(QStringLiteral("low"), QStringLiteral("160x90")) && make(QStringLiteral("high"), QStringLiteral("320x180"));
    }

    bool make(const QString &label, const QString &size, int seconds = 6) const
    {
        const QString duration = QString::number(seconds);
        const QStringList args{
            "-v", "error", "-y",
            "-f", "lavfi", "-i", "testsrc2=size=" + size + ":rate=25:duration=" + duration,
            "-f", "lavfi", "-i", "sine=frequency=440:duration=" + duration,
            "-c:v", "mpeg4", "-q:v", "12", "-g", "25", "-c:a", "aac", "-shortest", clip(label)};
        return QProcess::execute(QStringLiteral("ffmpeg"), args) == 0;
    }

    QTemporaryDir m_dir;
    bool m_ok = false;
};

// Lit points across the middle row of a grabbed frame (every 16th pixel):
// the test pattern lights many, a cleared black frame none.
inline int litPointsAcrossTheMiddle(const QImage &frame)
{
    int lit = 0;
    for (int x = 0; x < frame.width(); x += 16)
        lit += qGray(frame.pixel(x, frame.height() / 2)) > 40 ? 1 : 0;
    return lit;
}

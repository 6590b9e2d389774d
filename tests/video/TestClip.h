#pragma once

#include <QDir>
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
    bool ok() const { return m_ok; }

private:
    TestClips()
    {
        m_ok = make(QStringLiteral("low"), QStringLiteral("160x90")) && make(QStringLiteral("high"), QStringLiteral("320x180"));
    }

    bool make(const QString &label, const QString &size)
    {
        const QStringList args{
            "-v", "error", "-y",
            "-f", "lavfi", "-i", "testsrc2=size=" + size + ":rate=25:duration=6",
            "-f", "lavfi", "-i", "sine=frequency=440:duration=6",
            "-c:v", "mpeg4", "-q:v", "12", "-g", "25", "-c:a", "aac", "-shortest", clip(label)};
        return QProcess::execute(QStringLiteral("ffmpeg"), args) == 0;
    }

    QTemporaryDir m_dir;
    bool m_ok = false;
};

// Runs the event loop until `condition` holds or `ms` pass.
template <class F>
bool waitFor(F condition, int ms = 5000)
{
    return QTest::qWaitFor(condition, ms);
}

#pragma once

#include <QObject>
#include <QString>

// What the family chose on the 设置 page, kept in the user's settings file:
// the clarity a programme starts in, whether the next episode follows on
// its own, and how much room downloads may take. Changes notify at once.
class ClientSettings : public QObject
{
    Q_OBJECT

public:
    static ClientSettings &instance();

    // A clarity name ("高清"); empty: the service's own choice.
    QString defaultClarity() const { return m_defaultClarity; }
    void setDefaultClarity(const QString &name);
    bool autoplayNext() const { return m_autoplayNext; }
    void setAutoplayNext(bool on);
    // 0: no limit.
    qint64 downloadLimitBytes() const { return m_downloadLimitBytes; }
    void setDownloadLimitBytes(qint64 bytes);

    // Reads the file again (tests point the settings folder elsewhere).
    void reload();

signals:
    void defaultClarityChanged();
    void autoplayNextChanged();
    void downloadLimitChanged();

private:
    ClientSettings();
    void write(const char *key, const QVariant &value) const;
    void apply(const QString &clarity, bool autoplay, qint64 limit);

    QString m_defaultClarity;
    bool m_autoplayNext = true;
    qint64 m_downloadLimitBytes = 0;
};

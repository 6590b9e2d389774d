#pragma once

#include <QQmlNetworkAccessManagerFactory>
#include <QString>

// Network access of the QML engine with a disk cache, so pictures are
// fetched once and read from disk afterwards.
class ImageCacheFactory : public QQmlNetworkAccessManagerFactory
{
public:
    static constexpr qint64 kMaximumCacheSize = 200 * 1024 * 1024;
    // A picture larger than this is not loaded.
    static constexpr qint64 kMaximumPictureBytes = 16 * 1024 * 1024;

    // `directory` empty: defaultDirectory().
    explicit ImageCacheFactory(QString directory = {});
    // The user's cache location + "/images".
    static QString defaultDirectory();
    QNetworkAccessManager *create(QObject *parent) override;

    QString directory() const { return m_directory; }

private:
    QString m_directory;
};

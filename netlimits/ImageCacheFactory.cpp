/*
 * Gives the QML engine network managers with a limit on picture size and a disk cache.
 */
#include "netlimits/ImageCacheFactory.h"

#include "netlimits/BoundedNetworkAccessManager.h"

#include <QNetworkDiskCache>
#include <QStandardPaths>

ImageCacheFactory::ImageCacheFactory(QString directory)
    : m_directory(std::move(directory))
{
    // Settled once here, so create() only reads m_directory, whichever thread calls it.
    if (m_directory.isEmpty())
        m_directory = defaultDirectory();
}

QString ImageCacheFactory::defaultDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/images");
}

// Called by the engine, possibly from its loader threads: builds objects only.
QNetworkAccessManager *ImageCacheFactory::create(QObject *parent)
{
    auto *manager = new BoundedNetworkAccessManager(kMaximumPictureBytes, parent);
    // Owned by the manager, so the cache goes with it; managers from one factory use the same
    // directory.
    auto *cache = new QNetworkDiskCache(manager);
    cache->setCacheDirectory(m_directory);
    cache->setMaximumCacheSize(kMaximumCacheSize);
    manager->setCache(cache);
    return manager;
}

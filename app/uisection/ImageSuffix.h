#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Resize parameters of the object-storage service appended to pictures.
class ImageSuffix : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static constexpr const char *kProgrammeCard = "?x-oss-process=image/resize,w_350,h_202,m_mfit/format,webp";
    static constexpr const char *kBanner = "?x-oss-process=image/resize,w_1242,h_699,m_mfit/format,webp";
    static constexpr const char *kSmallCard = "?x-oss-process=image/resize,w_220,h_160,m_mfit/format,webp";

    static ImageSuffix *create(QQmlEngine *, QJSEngine *) { return new ImageSuffix; }

    // The address with the suffix appended unchanged (also after a query);
    // no address stays empty, so the placeholder shows.
    static QString withSuffix(const QString &url, const char *suffix)
    {
        return url.isEmpty() ? url : url + QLatin1String(suffix);
    }
    Q_INVOKABLE static QString programmeCard(const QString &url) { return withSuffix(url, kProgrammeCard); }
    Q_INVOKABLE static QString banner(const QString &url) { return withSuffix(url, kBanner); }
    Q_INVOKABLE static QString smallCard(const QString &url) { return withSuffix(url, kSmallCard); }

private:
    explicit ImageSuffix(QObject *parent = nullptr) : QObject(parent) {}
};

#pragma once

#include <QObject>
#include <QString>

// The application's package information. Loaded asynchronously after first
// use; until then the version reads as the fallback "4.4.9".
class QUROPackageInfo : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *kFallbackVersion = "4.4.9";

    static QUROPackageInfo *instance();

    bool isLoaded() const { return m_loaded; }
    QString appName() const { return m_appName; }
    QString packageName() const { return m_packageName; }
    QString version() const;
    QString buildNumber() const { return m_buildNumber; } // none on the desktop

signals:
    void loaded();

private:
    QUROPackageInfo();
    void load();

    bool m_loaded = false;
    QString m_appName;
    QString m_packageName;
    QString m_version;
    QString m_buildNumber;
};

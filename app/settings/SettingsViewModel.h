#pragma once

#include "core/RecordListModel.h"
#include "settings/CacheFolder.h"
#include "settings/ClarityChoicesClient.h"
#include "settings/Licence.h"
#include "shell/LoadState.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class DownloadManager;

// The 设置 page: the clarity new programmes start in (from the service's
// choices), the next episode on or off, the picture cache and "清除缓存",
// the downloads folder with its room and limit, the service hosts, the
// version, the licences of the shipped libraries, and signing out.
class SettingsViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LoadState *loadState READ loadState CONSTANT)
    Q_PROPERTY(QStringList clarityChoices READ clarityChoices NOTIFY clarityChoicesChanged)
    // "" is the service's own choice ("自动").
    Q_PROPERTY(QString defaultClarity READ defaultClarity WRITE setDefaultClarity NOTIFY defaultClarityChanged)
    Q_PROPERTY(bool autoplayNext READ autoplayNext WRITE setAutoplayNext NOTIFY autoplayNextChanged)
    Q_PROPERTY(qint64 cacheBytes READ cacheBytes NOTIFY cacheChanged)
    Q_PROPERTY(QString cacheText READ cacheText NOTIFY cacheChanged)
    Q_PROPERTY(QString downloadFolder READ downloadFolder CONSTANT)
    Q_PROPERTY(QString downloadUsedText READ downloadUsedText NOTIFY downloadsChanged)
    Q_PROPERTY(QStringList downloadLimitChoices READ downloadLimitChoices CONSTANT)
    Q_PROPERTY(int downloadLimitIndex READ downloadLimitIndex WRITE setDownloadLimitIndex NOTIFY downloadsChanged)
    Q_PROPERTY(QString apiHost READ apiHost CONSTANT)
    Q_PROPERTY(QString catalogueHost READ catalogueHost CONSTANT)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(RecordListBase *licences READ licences CONSTANT)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY signedInChanged)

public:
    // Loads the clarity choices; `pictureCache` empty: the app's picture cache.
    explicit SettingsViewModel(QObject *parent = nullptr);
    SettingsViewModel(const QString &pictureCache, DownloadManager *downloads, QObject *parent = nullptr);

    LoadState *loadState() const { return m_loadState; }
    QStringList clarityChoices() const { return m_clarityChoices; }
    QString defaultClarity() const;
    void setDefaultClarity(const QString &name);
    bool autoplayNext() const;
    void setAutoplayNext(bool on);
    qint64 cacheBytes() const { return m_cacheBytes; }
    QString cacheText() const;
    QString downloadFolder() const;
    QString downloadUsedText() const;
    QStringList downloadLimitChoices() const;
    int downloadLimitIndex() const;
    void setDownloadLimitIndex(int index);
    QString apiHost() const;
    QString catalogueHost() const;
    QString version() const;
    RecordListModel<Licence> *licences() { return &m_licences; }
    bool signedIn() const;

    // The limits offered, in bytes (0: none).
    static QList<qint64> downloadLimits();
    // "12.3MB" and the like, as the downloads page writes sizes.
    static QString sizeText(qint64 bytes);

    Q_INVOKABLE void reload();
    // Measures the picture cache again.
    Q_INVOKABLE void measureCache();
    // "清除缓存": empties the picture cache and says so.
    Q_INVOKABLE void clearCache();
    // "确定" of the sign-out question.
    Q_INVOKABLE void signOut();

signals:
    void clarityChoicesChanged();
    void defaultClarityChanged();
    void autoplayNextChanged();
    void cacheChanged();
    void downloadsChanged();
    void signedInChanged();

private:
    ClarityChoicesClient m_client;
    LoadState *m_loadState;
    QStringList m_clarityChoices;
    CacheFolder m_pictureCache;
    qint64 m_cacheBytes = 0;
    DownloadManager *m_downloads;
    RecordListModel<Licence> m_licences;
    quint64 m_round = 0;
};

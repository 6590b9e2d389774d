#pragma once

#include "WatchedItem.h"
#include "media/MpvPlayer.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// Binds one player to the parental guard: reports when it really plays,
// pauses it when the guard holds playback, and keeps it from starting
// meanwhile, whoever asks it to play.
//   PlaybackWatch { player: mediaPlayer; blocked: controller.isPreviewOver }
class PlaybackWatch : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MpvPlayer *player READ player WRITE setPlayer NOTIFY playerChanged)
    // Held by something else (the free preview is over): does not count.
    Q_PROPERTY(bool blocked READ isBlocked WRITE setBlocked NOTIFY blockedChanged)
    // Parental controls hold playback, and why, as one line.
    Q_PROPERTY(bool held READ isHeld NOTIFY heldChanged)
    Q_PROPERTY(QString heldText READ heldText NOTIFY heldChanged)
    // What is shown, for the parents' history (programme or lesson, episode).
    Q_PROPERTY(QString programmeId READ programmeId WRITE setProgrammeId NOTIFY itemChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY itemChanged)
    Q_PROPERTY(QString coverUrl READ coverUrl WRITE setCoverUrl NOTIFY itemChanged)
    Q_PROPERTY(QString episodeId READ episodeId WRITE setEpisodeId NOTIFY itemChanged)
    // "播完这集就休息" (shared by every player); set by a parent for tonight,
    // a player cannot turn it off.
    Q_PROPERTY(bool restAfterEpisode READ restAfterEpisode WRITE setRestAfterEpisode NOTIFY restAfterEpisodeChanged)
    Q_PROPERTY(bool restAfterEpisodeByParent READ restAfterEpisodeByParent NOTIFY restAfterEpisodeChanged)

public:
    explicit PlaybackWatch(QObject *parent = nullptr);
    ~PlaybackWatch() override;

    MpvPlayer *player() const { return m_player; }
    void setPlayer(MpvPlayer *player);
    bool isBlocked() const { return m_blocked; }
    void setBlocked(bool blocked);
    bool isHeld() const;
    QString heldText() const;
    QString programmeId() const { return m_item.programmeId; }
    void setProgrammeId(const QString &id) { setItemField(&WatchedItem::programmeId, id); }
    QString title() const { return m_item.title; }
    void setTitle(const QString &title) { setItemField(&WatchedItem::title, title); }
    QString coverUrl() const { return m_item.coverUrl; }
    void setCoverUrl(const QString &url) { setItemField(&WatchedItem::coverUrl, url); }
    QString episodeId() const { return m_item.episodeId; }
    void setEpisodeId(const QString &id) { setItemField(&WatchedItem::episodeId, id); }
    bool restAfterEpisode() const;
    void setRestAfterEpisode(bool on);
    bool restAfterEpisodeByParent() const;

signals:
    void playerChanged();
    void blockedChanged();
    void heldChanged();
    void itemChanged();
    void restAfterEpisodeChanged();

private:
    void report();
    void pausePlayer();
    void setItemField(QString WatchedItem::*field, const QString &value);

    QPointer<MpvPlayer> m_player;
    bool m_blocked = false;
    WatchedItem m_item;
};

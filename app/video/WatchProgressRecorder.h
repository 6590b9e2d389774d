#pragma once

#include "media/MpvPlayer.h"
#include "video/VideoDetailVM.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// Records watch progress for the touch player: at the end of playback
// (then moves to the next episode) and when the player goes away. Keeps the
// player's last value, so a player destroyed first still counts.
class WatchProgressRecorder : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VideoDetailVM *viewModel READ viewModel WRITE setViewModel NOTIFY viewModelChanged)
    Q_PROPERTY(MpvPlayer *player READ player WRITE setPlayer NOTIFY playerChanged)
    // The episode this player plays, taken when it was created.
    Q_PROPERTY(QString alyId READ alyId WRITE setAlyId NOTIFY alyIdChanged)

public:
    explicit WatchProgressRecorder(QObject *parent = nullptr) : QObject(parent) {}

    VideoDetailVM *viewModel() const { return m_viewModel; }
    void setViewModel(VideoDetailVM *viewModel);
    MpvPlayer *player() const { return m_player; }
    void setPlayer(MpvPlayer *player);
    QString alyId() const { return m_alyId; }
    void setAlyId(const QString &alyId);

    // Playback reached the end: record, then the next episode (or, with
    // "播完这集就休息" on, restedAfterEpisode()).
    Q_INVOKABLE void playComplete();
    // The player is going away: record once.
    Q_INVOKABLE void dispose();

signals:
    // The episode ended with "播完这集就休息" on: nothing follows, the end card shows.
    void restedAfterEpisode();
    void viewModelChanged();
    void playerChanged();
    void alyIdChanged();

private:
    void record();
    void follow();

    QPointer<VideoDetailVM> m_viewModel;
    QPointer<MpvPlayer> m_player;
    QString m_alyId;
    double m_positionMs = 0;
    double m_durationMs = 0;
    bool m_disposed = false;
};

#pragma once

#include "media/MpvPlayer.h"
#include "video/NextEpisodeCountdown.h"
#include "video/QUROVideoPlayControllerItem.h"
#include "video/VideoDetailVM.h"
#include "video/WatchProgressCadence.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// What the desktop player does around an episode: records watch progress
// (pause, end, close, every 30 s of playing) through the page's view model,
// and at the end offers the next episode after a countdown.
class DesktopEpisodeFlow : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MpvPlayer *player READ player WRITE setPlayer NOTIFY playerChanged)
    Q_PROPERTY(VideoDetailVM *viewModel READ viewModel WRITE setViewModel NOTIFY viewModelChanged)
    // Tells whether the free preview holds the episode.
    Q_PROPERTY(QUROVideoPlayControllerItem *controller READ controller WRITE setController NOTIFY controllerChanged)
    Q_PROPERTY(NextEpisodeCountdown *countdown READ countdown CONSTANT)
    // The calm end card of "播完这集就休息", instead of the next episode.
    Q_PROPERTY(bool restCardShown READ restCardShown NOTIFY restCardShownChanged)

public:
    explicit DesktopEpisodeFlow(QObject *parent = nullptr);
    ~DesktopEpisodeFlow() override;

    MpvPlayer *player() const { return m_player; }
    void setPlayer(MpvPlayer *player);
    VideoDetailVM *viewModel() const { return m_viewModel; }
    void setViewModel(VideoDetailVM *viewModel);
    QUROVideoPlayControllerItem *controller() const { return m_controller; }
    void setController(QUROVideoPlayControllerItem *controller);
    NextEpisodeCountdown *countdown() { return &m_countdown; }
    WatchProgressCadence *cadence() { return &m_cadence; }

    bool restCardShown() const { return m_restCardShown; }
    Q_INVOKABLE void closeRestCard() { setRestCardShown(false); }

    // The player goes away: the last record.
    Q_INVOKABLE void close();

signals:
    void playerChanged();
    void viewModelChanged();
    void controllerChanged();
    void restCardShownChanged();

private:
    void follow();
    void onPlaying();
    void onFileLoaded();
    void onCompleted(bool completed);
    void onDetail();
    void record();
    void startEpisode(int index);
    void setRestCardShown(bool shown);

    QPointer<MpvPlayer> m_player;
    QPointer<VideoDetailVM> m_viewModel;
    QPointer<QUROVideoPlayControllerItem> m_controller;
    NextEpisodeCountdown m_countdown;
    WatchProgressCadence m_cadence;
    QString m_alyId; // the episode the open file plays
    bool m_left = false; // another episode was chosen and this one recorded
    bool m_restCardShown = false;
    double m_positionMs = 0;
    double m_durationMs = 0;
};

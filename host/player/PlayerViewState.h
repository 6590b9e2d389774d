#pragma once

#include "FloatingMenuModel.h"
#include "PreviewGate.h"
#include "media/MpvPlayer.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class QURODDesktopPlayerViewItem;

// What the player view shows and does: plays the queued episodes one after
// the other, observes progress every second (progress bar, time, comments,
// preview limit) and serves the controls and the two floating menus.
class PlayerViewState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the player window")
    Q_PROPERTY(MpvPlayer *player READ player CONSTANT)
    Q_PROPERTY(bool isPlaying READ isPlaying NOTIFY isPlayingChanged)
    Q_PROPERTY(bool playerPaused READ playerPaused NOTIFY playerPausedChanged)
    Q_PROPERTY(bool loadingCoverVisible READ loadingCoverVisible NOTIFY loadingCoverVisibleChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(QString timeText READ timeText NOTIFY timeTextChanged)
    Q_PROPERTY(bool vipHintVisible READ vipHintVisible NOTIFY vipHintVisibleChanged)
    // The end card of "播完这集就休息", shown instead of the next episode.
    Q_PROPERTY(bool restCardShown READ restCardShown NOTIFY restCardShownChanged)
    Q_PROPERTY(bool muted READ muted NOTIFY mutedChanged)
    Q_PROPERTY(bool dragging READ dragging NOTIFY draggingChanged)
    Q_PROPERTY(FloatingMenuModel *clarityMenu READ clarityMenu CONSTANT)
    Q_PROPERTY(FloatingMenuModel *speedMenu READ speedMenu CONSTANT)
    Q_PROPERTY(double playerWidth READ playerWidth WRITE setPlayerWidth NOTIFY playerWidthChanged)
    // How long one comment takes to cross the player.
    Q_PROPERTY(int barrageDurationMs READ barrageDurationMs NOTIFY playerWidthChanged)

public:
    static constexpr int kObserverIntervalMs = 1000;

    PlayerViewState(MpvPlayer *player, int previewLimitSeconds, QObject *parent = nullptr);

    void setViewItem(QURODDesktopPlayerViewItem *item);

    MpvPlayer *player() const { return m_player; }
    bool isPlaying() const { return m_isPlaying; }
    bool playerPaused() const;
    bool loadingCoverVisible() const { return m_loadingCoverVisible; }
    double progress() const { return m_progress; }
    QString timeText() const { return m_timeText; }
    bool vipHintVisible() const { return m_vipHintVisible; }
    bool restCardShown() const { return m_restCardShown; }
    Q_INVOKABLE void closeRestCard();
    bool muted() const { return m_muted; }
    bool dragging() const { return m_dragging; }
    FloatingMenuModel *clarityMenu() const { return m_clarityMenu; }
    FloatingMenuModel *speedMenu() const { return m_speedMenu; }
    double playerWidth() const { return m_playerWidth; }
    void setPlayerWidth(double width);
    int barrageDurationMs() const { return int(m_playerWidth * 6.0 / 500.0 * 1000.0); }
    const PreviewGate &gate() const { return m_gate; }

    // Seconds to seek to for a knob at `x` of a bar `width` wide.
    static qint64 seekSeconds(double x, double width, double durationSeconds);
    // "mm:ss / mm:ss" (hours added past one hour).
    static QString formatTime(double seconds);

    // Controls.
    Q_INVOKABLE void togglePlay();
    Q_INVOKABLE void toggleMute();
    Q_INVOKABLE void playNext();
    // An episode of the side list was clicked.
    Q_INVOKABLE void clickTogglePlayVideo(int episode);
    Q_INVOKABLE void chooseClarity(int row);
    Q_INVOKABLE void chooseSpeed(int row);
    // The progress knob: phase "down", "dragged" or "up" at knob x.
    Q_INVOKABLE void progressMouse(const QString &phase, double x, double barWidth);

    // The periodic observer: runs while the window is open.
    void startObserving();
    // Pauses and stops observing (the window closed).
    void stop();
    // Drops what plays (a new programme is being loaded).
    void reset();
    // The VIP state may have changed: re-evaluates the hint and resumes.
    void vipStateChanged();
    // Re-evaluates the VIP hint only.
    void updateVipHint();
    // One observer tick (also for tests).
    void observe();

signals:
    void isPlayingChanged();
    void playerPausedChanged();
    void loadingCoverVisibleChanged();
    void progressChanged();
    void timeTextChanged();
    void vipHintVisibleChanged();
    void restCardShownChanged();
    void mutedChanged();
    void draggingChanged();
    void playerWidthChanged();
    // A comment's time has come: the view slides it across.
    void barrageShown(const QString &content, const QString &color);
    // The player moved on to another episode (the side list follows).
    void updateLayoutAutoPlayNextVideo(int episode);

private:
    void playEpisode(int episode);
    void onStreamsReady();
    void onFileLoaded();
    void onDuration();
    void onCompleted(bool completed);
    void setIsPlaying(bool playing);
    void setLoadingCoverVisible(bool visible);
    void setProgress(double progress);
    void setTimeText(const QString &text);
    QString currentVideoType() const;

    MpvPlayer *m_player;
    QPointer<QURODDesktopPlayerViewItem> m_item;
    PreviewGate m_gate;
    QTimer m_observer;
    FloatingMenuModel *m_clarityMenu;
    FloatingMenuModel *m_speedMenu;

    int m_playingEpisode = -1;
    int m_waitingEpisode = -1; // to play once its streams are in
    bool m_isPlaying = false;
    bool m_loadingCoverVisible = true;
    double m_progress = 0;
    QString m_timeText;
    bool m_vipHintVisible = false;
    bool m_muted = false;
    double m_volumeBeforeMute = 100;
    bool m_dragging = false;
    double m_playerWidth = 500;
    double m_lastPosition = -1;
    qint64 m_barrageCursor = -1; // comments up to this second were shown
    bool m_durationLogged = false;
    bool m_restCardShown = false;
};

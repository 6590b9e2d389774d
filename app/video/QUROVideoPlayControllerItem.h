#pragma once

#include "video/ClarityListModel.h"
#include "media/MpvPlayer.h"
#include "network/QUROClarityItem.h"
#include "video/VideoDetailVM.h"
#include "core/Throttle.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <optional>

// State of the desktop player's control layer: follows the engine's events,
// enforces the free preview and forwards the user's actions to the engine.
class QUROVideoPlayControllerItem : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MpvPlayer *player READ player WRITE setPlayer NOTIFY playerChanged)
    Q_PROPERTY(VideoDetailVM *viewModel READ viewModel WRITE setViewModel NOTIFY viewModelChanged)
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(double duration READ duration NOTIFY durationChanged)
    // Follows the engine at most 10 times a second.
    Q_PROPERTY(double positionMs READ positionMs NOTIFY positionChanged)
    Q_PROPERTY(QString timeText READ timeText NOTIFY timeTextChanged)
    Q_PROPERTY(bool playing READ isPlaying NOTIFY playingChanged)
    Q_PROPERTY(bool muted READ isMuted NOTIFY mutedChanged)
    Q_PROPERTY(bool isPlayStarted READ isPlayStarted NOTIFY playStartedChanged)
    Q_PROPERTY(bool isPreviewOver READ isPreviewOver NOTIFY previewOverChanged)
    Q_PROPERTY(bool isShowVipBuyHintText READ isShowVipBuyHintText NOTIFY vipBuyHintChanged)
    Q_PROPERTY(int freeWatchLength READ freeWatchLength NOTIFY freeWatchLengthChanged)
    // The preview notice: "试看" and the free length (seconds below a minute).
    Q_PROPERTY(QString previewNoticeText READ previewNoticeText NOTIFY previewNoticeTextChanged)
    Q_PROPERTY(bool showPlayRatePanel READ showPlayRatePanel NOTIFY playRatePanelChanged)
    Q_PROPERTY(bool showClarityPanel READ showClarityPanel NOTIFY clarityPanelChanged)
    Q_PROPERTY(double playRate READ playRate NOTIFY playRateChanged)
    Q_PROPERTY(ClarityListModel *clarityItems READ clarityItems CONSTANT)
    Q_PROPERTY(QString clarityLabel READ clarityLabel NOTIFY clarityLabelChanged)

public:
    // The shortest time between two position notifications.
    static constexpr int kPositionIntervalMs = 100;

    explicit QUROVideoPlayControllerItem(QObject *parent = nullptr);

    MpvPlayer *player() const { return m_player; }
    void setPlayer(MpvPlayer *player);
    VideoDetailVM *viewModel() const { return m_viewModel; }
    void setViewModel(VideoDetailVM *viewModel);
    QString url() const { return m_url; }
    // A new URL replaces the stream in the same player.
    void setUrl(const QString &url);

    double duration() const { return m_duration; }
    double positionMs() const { return m_positionMs; }
    bool isPlaying() const;
    bool isMuted() const;
    bool isPlayStarted() const { return m_isPlayStarted; }
    bool isPreviewOver() const { return m_isPreviewOver; }
    bool showPlayRatePanel() const { return m_showPlayRatePanel; }
    bool showClarityPanel() const { return m_showClarityPanel; }
    double playRate() const { return m_playRate; }
    ClarityListModel *clarityItems() const { return m_clarityItems; }
    QString clarityLabel() const;
    QString timeText() const;

    // Free preview in whole minutes; 0 when none.
    int freeWatchLength() const;
    QString previewNoticeText() const;
    bool isShowVipBuyHintText() const;

    // The guarded play/pause button.
    Q_INVOKABLE void playOnPause();
    // A click on the picture or the audio cover: no guard.
    Q_INVOKABLE void surfaceClicked();
    Q_INVOKABLE void playRatePanelCalculate();
    Q_INVOKABLE void clickClarityPanelCalculate();
    Q_INVOKABLE void selectedPlaySpeedRate(double rate);
    // Copies the store's clarities into the panel (each time it is shown).
    Q_INVOKABLE void syncClarityItems();
    Q_INVOKABLE void selectedPlayClarity(int index);
    Q_INVOKABLE void playNext();
    // A slider change: seeks unless it is beyond the free length of an
    // unpaid lesson.
    Q_INVOKABLE void sliderChanged(double valueMs);
    Q_INVOKABLE void toggleMute();
    Q_INVOKABLE void clickMaxedButton();
    // " 开通会员" and the pay hint's gold button.
    Q_INVOKABLE void openVip();
    // The pay hint's "立即购买": the coin payment dialog of a paid lesson.
    Q_INVOKABLE void buyVideo();
    Q_INVOKABLE void signIn();

signals:
    void playerChanged();
    void viewModelChanged();
    void urlChanged();
    void durationChanged();
    void positionChanged();
    void timeTextChanged();
    void playingChanged();
    void mutedChanged();
    void playStartedChanged();
    void previewOverChanged();
    void vipBuyHintChanged();
    void freeWatchLengthChanged();
    void previewNoticeTextChanged();
    void playRatePanelChanged();
    void clarityPanelChanged();
    void playRateChanged();
    void clarityLabelChanged();

private:
    double freeLengthMs() const;
    bool isGated() const;
    // The free preview does not allow playing at `positionMs`.
    bool previewForbids(double positionMs) const;
    void onPosition(double positionMs);
    void onVolume();
    // Moves the shown position; notifies at most every kPositionIntervalMs.
    void setPositionMs(double positionMs);
    void notifyPosition();
    void setPlayStarted(bool started);
    void setPreviewOver(bool over);
    void setShowPlayRatePanel(bool show);
    void setShowClarityPanel(bool show);
    // Recomputes the preview terms after the video or the session changed.
    void updatePreviewTerms();
    // A new VIP state lifts a preview stop at once.
    void onSessionChanged();
    void onDuration(double durationMs);
    void onCompleted(bool completed);
    void onWindowStateChanged();
    // The default clarity of the settings, when one of the streams has it
    // and nobody chose a clarity in this player.
    std::optional<QUROClarityItem> defaultClarity() const;
    void claritiesArrived();
    void showClarity(const QUROClarityItem &item);
    void onWindowMaximize();
    void onWindowUnmaximize();

    QPointer<MpvPlayer> m_player;
    QPointer<VideoDetailVM> m_viewModel;
    QString m_url;
    QString m_playingUrl;
    QString m_playingEpisode; // id of the episode last opened
    double m_duration = 0;
    double m_position = 0;
    double m_positionMs = 0;
    QString m_notifiedTimeText;
    Throttle m_positionThrottle{std::chrono::milliseconds(kPositionIntervalMs), [this] { notifyPosition(); }};
    bool m_muted = true;
    bool m_isPlayStarted = false;
    bool m_showPlayRatePanel = false;
    double m_playRate = 1.0;
    bool m_showClarityPanel = false;
    ClarityListModel *m_clarityItems;
    std::optional<QUROClarityItem> m_selectedClarity;
    QString m_shownClarity;   // the clarity playing when nobody chose one
    QString m_clarityEpisode; // the episode the store's clarities are of
    QString m_openedStream;   // the address given to the player last
    double m_openedAtMs = 0;
    bool m_positionSinceOpen = false;
    bool m_isPreviewOver = false;
    bool m_isShowVipBuyHintText = false;
    int m_freeWatchLength = 0;
    QString m_previewNoticeText;
    bool m_wasMaximized = false;
    bool m_wasFullScreen = false;
};

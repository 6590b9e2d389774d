#pragma once

#include "video/MpvPlayer.h"
#include "video/QUROClarityItem.h"
#include "video/VideoDetailVM.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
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
    Q_PROPERTY(double duration READ duration NOTIFY updated)
    Q_PROPERTY(double positionMs READ positionMs NOTIFY updated)
    Q_PROPERTY(bool playing READ isPlaying NOTIFY updated)
    Q_PROPERTY(bool muted READ isMuted NOTIFY updated)
    Q_PROPERTY(bool isPlayStarted READ isPlayStarted NOTIFY updated)
    Q_PROPERTY(bool isPreviewOver READ isPreviewOver NOTIFY updated)
    Q_PROPERTY(bool showPlayRatePanel READ showPlayRatePanel NOTIFY updated)
    Q_PROPERTY(bool showClarityPanel READ showClarityPanel NOTIFY updated)
    Q_PROPERTY(double playRate READ playRate NOTIFY updated)
    Q_PROPERTY(QVariantList clarityItems READ clarityItems NOTIFY updated)
    Q_PROPERTY(QString clarityLabel READ clarityLabel NOTIFY updated)
    Q_PROPERTY(bool isShowVipBuyHintText READ isShowVipBuyHintText NOTIFY updated)
    Q_PROPERTY(int freeWatchLength READ freeWatchLength NOTIFY updated)
    Q_PROPERTY(QString timeText READ timeText NOTIFY updated)

public:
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
    QVariantList clarityItems() const;
    QString clarityLabel() const;
    QString timeText() const;

    // Free preview in whole minutes; 0 when none.
    int freeWatchLength() const;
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
    Q_INVOKABLE void signIn();

signals:
    void playerChanged();
    void viewModelChanged();
    void urlChanged();
    void updated();

private:
    double freeLengthMs() const;
    bool isGated() const;
    // The free preview does not allow playing at `positionMs`.
    bool previewForbids(double positionMs) const;
    void onPosition(double positionMs);
    void onDuration(double durationMs);
    void onCompleted(bool completed);
    void onWindowStateChanged();
    void onWindowMaximize();
    void onWindowUnmaximize();

    QPointer<MpvPlayer> m_player;
    QPointer<VideoDetailVM> m_viewModel;
    QString m_url;
    QString m_playingUrl;
    double m_duration = 0;
    double m_position = 0;
    double m_positionMs = 0;
    bool m_isPlayStarted = false;
    bool m_showPlayRatePanel = false;
    double m_playRate = 1.0;
    bool m_showClarityPanel = false;
    QList<QUROClarityItem> m_clarityItems;
    std::optional<QUROClarityItem> m_selectedClarity;
    bool m_isPreviewOver = false;
    bool m_wasMaximized = false;
    bool m_wasFullScreen = false;
};

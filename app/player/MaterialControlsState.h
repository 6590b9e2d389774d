/*
 * Presents the touch controls to QML as read-only values with change signals, while taps, drags
 * and button presses come back through invokable methods. The controller and the notifier are the
 * two properties that can be set from outside. Timers, a throttle and a list of connections carry
 * work over from one event to a later one. Controller, notifier and player are held as QPointers,
 * so each reads as null once its object is destroyed and has to be tested before use.
 */
#pragma once

#include "player/BufferedRangeRecord.h"
#include "player/PlayerNotifier.h"
#include "player/PreviewRules.h"
#include "player/TarvoController.h"
#include "core/ChangedValues.h"
#include "core/Throttle.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The logic of the touch controls: follows the player, applies the preview
// and payment rules, runs the hide timer and turns taps into player calls.
// Volumes are 0..1 here (the player's 0..100 divided by 100).
class MaterialControlsState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TarvoController *controller READ controller WRITE setController NOTIFY controllerChanged)
    Q_PROPERTY(PlayerNotifier *notifier READ notifier WRITE setNotifier NOTIFY notifierChanged)
    // The player's values, each notified when it changes; what the progress
    // bar shows (position, its texts, buffered ranges) at most every
    // kPositionIntervalMs.
    Q_PROPERTY(double position READ position NOTIFY positionChanged)
    Q_PROPERTY(double duration READ duration NOTIFY durationChanged)
    Q_PROPERTY(QString positionText READ positionText NOTIFY positionTextChanged)
    Q_PROPERTY(QString durationText READ durationText NOTIFY durationTextChanged)
    Q_PROPERTY(double playedRatio READ playedRatio NOTIFY playedRatioChanged)
    // The buffered ranges (start, end: fractions of the length), changed row
    // by row with the position.
    Q_PROPERTY(RecordListBase *bufferedRatios READ bufferedRatios CONSTANT)
    Q_PROPERTY(bool playing READ isPlaying NOTIFY playingChanged)
    Q_PROPERTY(bool finished READ isFinished NOTIFY finishedChanged)
    Q_PROPERTY(double volume READ volume NOTIFY volumeChanged)
    Q_PROPERTY(bool initialized READ isInitialized NOTIFY initializedChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)
    Q_PROPERTY(bool displayBuffering READ displayBuffering NOTIFY displayBufferingChanged)
    Q_PROPERTY(bool dragging READ dragging NOTIFY draggingChanged)
    Q_PROPERTY(bool displayTapped READ displayTapped NOTIFY displayTappedChanged)
    Q_PROPERTY(bool showPreviewBanner READ showPreviewBanner NOTIFY previewChanged)
    Q_PROPERTY(bool previewBannerTextHidden READ previewBannerTextHidden NOTIFY previewChanged)
    Q_PROPERTY(bool showOpenVipHint READ showOpenVipHint NOTIFY previewChanged)
    Q_PROPERTY(QString bannerText READ bannerText NOTIFY previewChanged)
    Q_PROPERTY(QString openVipHintText READ openVipHintText NOTIFY previewChanged)
    Q_PROPERTY(bool showPayHint READ showPayHint NOTIFY payHintChanged)
    Q_PROPERTY(QString speedLabel READ speedLabel NOTIFY speedLabelChanged)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY sessionChanged)
    Q_PROPERTY(int barHeight READ barHeight CONSTANT)

public:
    static constexpr int kShowAfterInitMs = 200;
    static constexpr int kExpandRestartMs = 300;
    static constexpr int kResumeAfterVipMs = 100;
    // On the 0..1 scale of this class: 0.5 corresponds to 50 on the player's own scale.
    static constexpr double kDefaultUnmuteVolume = 0.5;
    // Sets the period of m_progressThrottle: 100 ms allows about ten progress updates a second,
    // however often the player reports its position.
    static constexpr int kPositionIntervalMs = 100;

    explicit MaterialControlsState(QObject *parent = nullptr);
    ~MaterialControlsState() override;

    // Null until a controller is set, and null again if that object is destroyed, since a QPointer
    // does not own what it points to.
    TarvoController *controller() const { return m_controller; }
    void setController(TarvoController *controller);
    PlayerNotifier *notifier() const { return m_notifier; }
    void setNotifier(PlayerNotifier *notifier);

    double position() const;
    double duration() const;
    QString positionText() const;
    QString durationText() const;
    double playedRatio() const;
    // Hands out the address of a member, so the pointer stays the same for the life of this
    // object. That is why the property can be CONSTANT although the rows of the model change.
    RecordListModel<BufferedRangeRecord> *bufferedRatios() { return &m_bufferedRatios; }
    bool isPlaying() const;
    bool isFinished() const;
    double volume() const;
    bool isInitialized() const;
    QString errorText() const;
    bool displayBuffering() const { return m_displayBuffering; }
    bool dragging() const { return m_dragging; }
    bool displayTapped() const { return m_displayTapped; }
    // The three flags come from one PreviewFlags value and share previewChanged with the two
    // texts, so one signal refreshes all five bindings.
    bool showPreviewBanner() const { return m_preview.showPreviewBanner; }
    bool previewBannerTextHidden() const { return m_preview.previewBannerTextHidden; }
    bool showOpenVipHint() const { return m_preview.showOpenVipHint; }
    QString bannerText() const;
    QString openVipHintText() const;
    bool showPayHint() const { return m_showPayHint; }
    QString speedLabel() const { return m_speedLabel; }
    bool signedIn() const;
    int barHeight() const { return 72; }
    // Neither a property nor invokable, so C++ callers can use it but QML cannot.
    bool hideTimerActive() const { return m_hideTimer.isActive(); }

    // Shows the controls and starts the hide delay again.
    Q_INVOKABLE void cancelAndRestartTimer();
    // A tap no button handles, or the mouse moving over the controls.
    Q_INVOKABLE void controlsTapped();
    Q_INVOKABLE void pointerMoved();
    // The centre area (play button or spinner).
    Q_INVOKABLE void centreTapped();
    Q_INVOKABLE void playPause();
    // The speed sheet opens; it closes with a speed or with nothing (undefined).
    Q_INVOKABLE void speedSheetOpened();
    // Takes a QVariant because QML's undefined arrives as an invalid one, which stays distinct
    // from any chosen speed.
    Q_INVOKABLE void speedSheetClosed(const QVariant &chosen);
    Q_INVOKABLE void toggleMute();
    Q_INVOKABLE void expandCollapse();
    Q_INVOKABLE void backTapped();
    // Progress bar gestures; `ratio` is the pointer's place along the bar.
    Q_INVOKABLE void progressTapped(double ratio);
    // The three drag calls form one gesture, in this order. Its state is held in fields between
    // them, so a caller that starts a drag has to end it as well.
    Q_INVOKABLE void dragStarted();
    Q_INVOKABLE void dragUpdated(double ratio);
    Q_INVOKABLE void dragEnded();
    // Overlay buttons.
    Q_INVOKABLE void openVip();
    Q_INVOKABLE void signIn();
    Q_INVOKABLE void buy();
    Q_INVOKABLE void retry();

signals:
    void controllerChanged();
    void notifierChanged();
    void positionChanged();
    void durationChanged();
    void positionTextChanged();
    void durationTextChanged();
    void playedRatioChanged();
    void playingChanged();
    void finishedChanged();
    void volumeChanged();
    void initializedChanged();
    void errorTextChanged();
    void displayBufferingChanged();
    void draggingChanged();
    void displayTappedChanged();
    void previewChanged();
    void payHintChanged();
    void speedLabelChanged();
    void sessionChanged();
    // The back arrow outside full screen (the page decides).
    void backRequested();

private:
    MpvPlayer *player() const;
    void initialize();
    void dispose();
    void updateState();
    void applyHints();
    void onSession();
    void startHideTimer();
    void setHideStuff(bool hide);
    // The properties behind these setters have no WRITE, so QML cannot reach them; the display
    // state is changed from inside this class.
    void setDragging(bool dragging);
    void setDisplayTapped(bool tapped);
    void setDisplayBuffering(bool buffering);
    // Takes the whole struct so that the flags of one update stay together; PreviewFlags has
    // operator==, which lets old and new be compared in a single test.
    void setPreview(const PreviewFlags &flags);
    void setShowPayHint(bool show);
    void jump(const QString &routePath);
    void publishProgress();
    QList<BufferedRangeRecord> bufferedRanges() const;

    QPointer<TarvoController> m_controller;
    QPointer<PlayerNotifier> m_notifier;
    QPointer<MpvPlayer> m_player;
    // Handles are kept so that these connections can be cut while both ends are still alive; Qt
    // drops a connection by itself only when one of its ends is destroyed.
    QList<QMetaObject::Connection> m_subscriptions;
    // Each delay has a timer of its own, so one can be pending, restarted or stopped without
    // disturbing the others. A QTimer repeats until stopped unless it is made single-shot.
    QTimer m_hideTimer;
    QTimer m_initTimer;
    QTimer m_expandTimer;
    QTimer m_resumeTimer;
    // Empty and 0.0 differ: empty means that no volume is remembered, while 0.0 would be a real,
    // silent level.
    std::optional<double> m_lastVolume;
    bool m_dragging = false;
    bool m_wasPlayingBeforeDrag = false;
    bool m_displayTapped = false;
    // Starts true, unlike the other flags, so a fresh object reads as buffering until an update
    // says otherwise.
    bool m_displayBuffering = true;
    // Has to persist between updates, because previewrules::apply() builds the new flags from the
    // previous ones.
    PreviewFlags m_preview;
    bool m_showPayHint = false;
    bool m_completionNotified = false;
    // Starts as a word, not as a number such as "1.0".
    QString m_speedLabel = QStringLiteral("倍数");
    ChangedValues m_values;
    ChangedValues m_progressValues;
    RecordListModel<BufferedRangeRecord> m_bufferedRatios;
    // The callback captures `this`, so the throttle stays the last member: it is built after the
    // fields above and destroyed before them, and publishProgress() cannot be called from it once
    // they are gone.
    Throttle m_progressThrottle{std::chrono::milliseconds(kPositionIntervalMs), [this] { publishProgress(); }};
};

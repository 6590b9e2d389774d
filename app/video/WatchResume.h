#pragma once

#include "core/Json.h"
#include "video/VideoDetailVM.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <optional>

// Where a programme was left: the episode and the position in it.
struct ResumePoint
{
    QString videoId;
    QString alyId;
    qint64 seconds = 0;
};

// Reopening a programme continues where the signed-in user left it: the
// newest watch-history entry of the programme gives the episode and the
// position. The player waits (pending) until that is known; then a short
// notice says where playback continues.
class WatchResume : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VideoDetailVM *viewModel READ viewModel WRITE setViewModel NOTIFY viewModelChanged)
    Q_PROPERTY(bool pending READ isPending NOTIFY pendingChanged)
    Q_PROPERTY(bool noticeShown READ noticeShown NOTIFY noticeChanged)
    Q_PROPERTY(QString noticeText READ noticeText NOTIFY noticeChanged)

public:
    static constexpr int kHistoryPageSize = 30;
    static constexpr int kNoticeMs = 8000;
    // The longest the player waits for the history or the resumed episode.
    static constexpr int kWaitMs = 8000;

    explicit WatchResume(QObject *parent = nullptr);

    VideoDetailVM *viewModel() const { return m_viewModel; }
    // Set before the page opens its video; a signed-out user or the touch
    // form factor is not resumed.
    void setViewModel(VideoDetailVM *viewModel);
    bool isPending() const { return m_state != State::Done; }
    bool noticeShown() const { return m_noticeShown; }
    QString noticeText() const { return m_noticeText; }
    void setNoticeMs(int ms) { m_noticeTimer.setInterval(ms); }

    Q_INVOKABLE void dismissNotice();

    // The newest entry of `bundleId` in a "/mkt/playHistory" body, when it
    // stopped inside the episode (an entry at 0 was finished or not begun).
    static std::optional<ResumePoint> resumePointIn(const Json &body, const QString &bundleId);

signals:
    void viewModelChanged();
    void pendingChanged();
    void noticeChanged();

private:
    enum class State { Waiting, Asking, Switching, Done };

    void onDetail();
    void onPlayInfo();
    void ask(const QString &bundleId);
    void apply(const std::optional<ResumePoint> &point);
    void setState(State state);
    void showNotice(qint64 seconds);

    QPointer<VideoDetailVM> m_viewModel;
    State m_state = State::Done;
    QString m_target; // alyId of the episode being switched to
    bool m_targetShown = false;
    qint64 m_seconds = 0;
    QTimer m_waitTimer;
    QTimer m_noticeTimer;
    bool m_noticeShown = false;
    QString m_noticeText;
};

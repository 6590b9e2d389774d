/*
 * Runs a small state machine that keeps the player pending until the resume point is settled.
 * setViewModel() enters Waiting, onDetail() finds the programme and calls ask(), and apply()
 * either finishes or switches to another episode, whose address then ends the wait in
 * onPlayInfo(). State changes go through setState(), which also runs the wait timer; a timeout
 * leads to Done as well.
 */
#include "video/WatchResume.h"

#include "core/Async.h"
#include "core/Logging.h"
#include "media/MediaClock.h"
#include "network/QUROUserInfoViewModel.h"
#include "player/FormFactor.h"
#include "video/PlayHistoryEntry.h"
#include "network/ServiceResult.h"

#include <cmath>

namespace {

// Whole seconds of a history entry's "playTime"; nothing when unreadable.
std::optional<qint64> resumeSeconds(const Json &value)
{
    if (value.is_number_integer())
        return value.get<qint64>();
    // Infinity and NaN have no integer value, so they are ruled out before the cast. Fractions are
    // cut down: 95.7 gives 95, as does the text "95.7" below.
    if (value.is_number_float() && std::isfinite(value.get<double>()))
        return qint64(std::floor(value.get<double>()));
    if (value.is_string()) {
        bool ok = false;
        const double seconds = QString::fromStdString(value.get<std::string>()).toDouble(&ok);
        if (ok && std::isfinite(seconds))
            return qint64(std::floor(seconds));
    }
    return std::nullopt;
}

} // namespace

WatchResume::WatchResume(QObject *parent)
    : QObject(parent)
{
    m_waitTimer.setSingleShot(true);
    m_waitTimer.setInterval(kWaitMs);
    connect(&m_waitTimer, &QTimer::timeout, this, [this] {
        qCWarning(lcVideo) << "video: resume point not known in time, playing as opened";
        setState(State::Done);
    });
    m_noticeTimer.setSingleShot(true);
    m_noticeTimer.setInterval(kNoticeMs);
    connect(&m_noticeTimer, &QTimer::timeout, this, &WatchResume::dismissNotice);
}

void WatchResume::setViewModel(VideoDetailVM *viewModel)
{
    if (viewModel == m_viewModel)
        return;
    if (m_viewModel)
        disconnect(m_viewModel, nullptr, this, nullptr);
    m_viewModel = viewModel;
    // Decided once for each view model; signing in later does not start a resume.
    const bool resumes = m_viewModel && FormFactor::instance()->isDesktopApp() && m_viewModel->signedIn();
    if (m_viewModel) {
        connect(m_viewModel, &VideoDetailVM::detailChanged, this, &WatchResume::onDetail);
        connect(m_viewModel, &VideoDetailVM::playInfoChanged, this, &WatchResume::onPlayInfo);
    }
    emit viewModelChanged();
    setState(resumes ? State::Waiting : State::Done);
}

void WatchResume::setState(State state)
{
    const bool wasPending = isPending();
    m_state = state;
    // One allowance covers the whole wait: going from Waiting to Asking or Switching leaves a
    // running timer alone and does not grant another full kWaitMs.
    if (state == State::Done)
        m_waitTimer.stop();
    else if (!m_waitTimer.isActive())
        m_waitTimer.start();
    // Steps between two pending states are not announced, since isPending() stays true.
    if (wasPending != isPending())
        emit pendingChanged();
}

void WatchResume::onDetail()
{
    // Notes that the page now shows the target episode. Until then onPlayInfo() ignores address
    // changes, which may belong to the episode first opened.
    if (m_state == State::Switching && m_viewModel->alyIdText() == m_target) {
        m_targetShown = true;
        return;
    }
    if (m_state != State::Waiting || !m_viewModel->hasVideo())
        return;
    const VideoInfoPtr &info = m_viewModel->notifier()->videoInfo();
    // Lessons are not resumed, and without a bundleId no history entry could be matched.
    if (m_viewModel->isEducation() || !info || !info->bundleId) {
        setState(State::Done);
        return;
    }
    ask(*info->bundleId);
}

// The resumed episode's own address has arrived.
void WatchResume::onPlayInfo()
{
    if (m_state != State::Switching || !m_targetShown)
        return;
    setState(State::Done);
    showNotice(m_seconds);
}

void WatchResume::ask(const QString &bundleId)
{
    // Entered before the request, so that another detailChanged does not send a second one.
    setState(State::Asking);
    Json params = Json::object();
    params["pageNum"] = 1;
    params["pageSize"] = kHistoryPageSize;
    params["recommendStatus"] = 1;
    async::then(service::post(QStringLiteral("/mkt/playHistory"), params, false), this,
                [this, bundleId](const ServiceResult<Json> &body) {
                    // The wait timer may have ended the wait already; a late answer must not move
                    // a video that is playing.
                    if (m_state != State::Asking)
                        return;
                    // A failed request counts as having no resume point, so the video plays as
                    // opened.
                    apply(body.ok() ? resumePointIn(body.value(), bundleId) : std::nullopt);
                });
}

void WatchResume::apply(const std::optional<ResumePoint> &point)
{
    if (!point || !m_viewModel) {
        setState(State::Done);
        return;
    }
    // Set before any episode switch, so the position is in place when the target loads. Seconds
    // become milliseconds: 95 gives 95000.
    m_viewModel->setStartPosition(point->alyId, double(point->seconds) * 1000.0);
    if (point->alyId == m_viewModel->alyIdText()) {
        setState(State::Done);
        showNotice(point->seconds);
        return;
    }
    // Filled in before the load starts, because onDetail() and onPlayInfo() read these fields when
    // its signals arrive.
    m_target = point->alyId;
    m_targetShown = false;
    m_seconds = point->seconds;
    setState(State::Switching);
    m_viewModel->loadVideoInfo(point->videoId);
}

std::optional<ResumePoint> WatchResume::resumePointIn(const Json &body, const QString &bundleId)
{
    if (!body.is_object() || !body.contains("videos") || !body["videos"].is_array())
        return std::nullopt;
    // Relies on the newest entry coming first: the first readable match decides. Play times of 0
    // and then 300 for one programme give nothing, not 300.
    for (const Json &video : body["videos"]) {
        auto entry = PlayHistoryEntry::fromJson(video);
        if (!entry.ok() || entry.value()->bundleId != bundleId)
            continue;
        const auto seconds = resumeSeconds(entry.value()->playTime);
        if (!seconds || *seconds <= 0)
            return std::nullopt; // the newest entry of the programme was not left midway
        return ResumePoint{entry.value()->videoId, entry.value()->alyId, *seconds};
    }
    return std::nullopt;
}

void WatchResume::showNotice(qint64 seconds)
{
    m_noticeText = QStringLiteral("从 %1 继续播放").arg(formatMediaClock(seconds));
    m_noticeShown = true;
    // Restarts a running timer, so a new notice gets its full time.
    m_noticeTimer.start();
    emit noticeChanged();
}

void WatchResume::dismissNotice()
{
    // Reached from the timer as well as from a direct call; only a visible notice is announced as
    // changed.
    m_noticeTimer.stop();
    if (!m_noticeShown)
        return;
    m_noticeShown = false;
    emit noticeChanged();
}

#include "moc_WatchResume.cpp"

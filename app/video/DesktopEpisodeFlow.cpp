/*
 * Follows the player through one episode after another: it tracks the position, has progress
 * recorded, and decides what comes after the end. Player signals update the stored position and
 * drive the cadence, whose recordDue leads to record(); at the end either the rest card shows or a
 * countdown offers the next episode. The id of the loaded file is kept apart from the view
 * model's, which may already name the next episode while the old one still plays.
 */
#include "video/DesktopEpisodeFlow.h"

#include "ParentalGuard.h"

DesktopEpisodeFlow::DesktopEpisodeFlow(QObject *parent)
    : QObject(parent)
{
    connect(&m_cadence, &WatchProgressCadence::recordDue, this, &DesktopEpisodeFlow::record);
    connect(&m_countdown, &NextEpisodeCountdown::advance, this, &DesktopEpisodeFlow::startEpisode);
}

DesktopEpisodeFlow::~DesktopEpisodeFlow()
{
    // Runs while the members still exist, since a record raised by the cadence needs them.
    close();
}

void DesktopEpisodeFlow::setPlayer(MpvPlayer *player)
{
    if (player == m_player)
        return;
    if (m_player)
        disconnect(m_player, nullptr, this, nullptr);
    m_player = player;
    if (m_player) {
        connect(m_player, &MpvPlayer::positionChanged, this, &DesktopEpisodeFlow::follow);
        connect(m_player, &MpvPlayer::durationChanged, this, &DesktopEpisodeFlow::follow);
        connect(m_player, &MpvPlayer::playingChanged, this, &DesktopEpisodeFlow::onPlaying);
        connect(m_player, &MpvPlayer::fileLoaded, this, &DesktopEpisodeFlow::onFileLoaded);
        connect(m_player, &MpvPlayer::completedChanged, this, &DesktopEpisodeFlow::onCompleted);
    }
    emit playerChanged();
}

void DesktopEpisodeFlow::setViewModel(VideoDetailVM *viewModel)
{
    if (viewModel == m_viewModel)
        return;
    if (m_viewModel)
        disconnect(m_viewModel, nullptr, this, nullptr);
    m_viewModel = viewModel;
    if (m_viewModel) {
        connect(m_viewModel, &VideoDetailVM::detailChanged, this, &DesktopEpisodeFlow::onDetail);
        // The page may go before this player: record while its state is there.
        connect(m_viewModel, &VideoDetailVM::closing, this, &DesktopEpisodeFlow::close);
    }
    emit viewModelChanged();
}

void DesktopEpisodeFlow::setController(QUROVideoPlayControllerItem *controller)
{
    if (controller == m_controller)
        return;
    // No signals are connected; the controller is only asked, when an episode ends, whether the
    // preview is over.
    m_controller = controller;
    emit controllerChanged();
}

void DesktopEpisodeFlow::close()
{
    m_countdown.cancel();
    m_cadence.closed();
}

// After the end the player reports no position: it stands at the end.
void DesktopEpisodeFlow::follow()
{
    m_durationMs = m_player->duration();
    // With a duration of 600000 ms, a completed episode is recorded at 600000.
    m_positionMs = m_player->isCompleted() ? m_durationMs : m_player->position();
}

void DesktopEpisodeFlow::onPlaying()
{
    m_cadence.playbackChanged(m_player->isPlaying(), m_player->isInitialized());
}

void DesktopEpisodeFlow::onFileLoaded()
{
    m_countdown.cancel();
    setRestCardShown(false);
    // Cleared together with the change of id, so the last file's position cannot be recorded under
    // the new episode.
    m_positionMs = 0;
    m_durationMs = 0;
    m_alyId = m_viewModel ? m_viewModel->alyIdText() : QString();
    // Lets onDetail() act again for the newly loaded episode.
    m_left = false;
    if (m_viewModel)
        m_viewModel->setStartPosition({}, 0); // a resumed start is used once
}

void DesktopEpisodeFlow::onCompleted(bool completed)
{
    if (!completed || !m_viewModel)
        return;
    // Brings the position to the end before the cadence hears of it, so a record made by ended()
    // does not use an older position.
    follow();
    m_cadence.ended();
    const VideoInfoList &works = m_viewModel->notifier()->selectedWorks();
    RestAfterEpisode &restAfter = ParentalGuard::instance().restAfterEpisode();
    const EpisodeEnd end{m_viewModel->getPlayVideoIndex(m_alyId), int(works.size()),
                         m_controller && m_controller->isPreviewOver(), ParentalGuard::instance().holdsPlayback(),
                         restAfter.isOn()};
    // Resting takes precedence: the card shows and no next episode is offered.
    if (end.restAfter) {
        restAfter.episodeEnded();
        setRestCardShown(true);
        return;
    }
    const int next = NextEpisodeCountdown::nextIndex(end);
    // A negative index means there is nothing to offer. An episode without a title is offered with
    // an empty one.
    if (next >= 0)
        m_countdown.offer(end, works[next]->title.value_or(QString()));
}

void DesktopEpisodeFlow::setRestCardShown(bool shown)
{
    if (shown == m_restCardShown)
        return;
    m_restCardShown = shown;
    emit restCardShownChanged();
}

// Another episode was chosen while one plays: that one is left here.
void DesktopEpisodeFlow::onDetail()
{
    // detailChanged also comes while the id is unchanged, and that is no departure; m_left keeps
    // later changes from recording the same departure twice.
    if (m_left || m_alyId.isEmpty() || m_viewModel->alyIdText() == m_alyId)
        return;
    m_left = true;
    m_countdown.cancel();
    if (m_player && m_player->isInitialized())
        record();
}

void DesktopEpisodeFlow::record()
{
    if (m_viewModel && !m_alyId.isEmpty())
        m_viewModel->addVideoProgressRecord(m_positionMs, m_durationMs, m_alyId);
}

void DesktopEpisodeFlow::startEpisode(int index)
{
    if (!m_viewModel)
        return;
    // The list is read afresh because it may have changed during the countdown; an index now out
    // of range, or a work without an id, starts nothing.
    const VideoInfoList &works = m_viewModel->notifier()->selectedWorks();
    if (index >= 0 && index < works.size() && works[index]->id)
        m_viewModel->loadVideoInfo(*works[index]->id);
}

#include "moc_DesktopEpisodeFlow.cpp"

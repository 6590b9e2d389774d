/*
 * Copies the player's position and duration whenever they change and hands the last copy to the
 * view model when a record is due. playComplete() and dispose() both send through record(), which
 * does nothing without a view model or an alyId.
 */
#include "video/WatchProgressRecorder.h"

#include "ParentalGuard.h"

void WatchProgressRecorder::setViewModel(VideoDetailVM *viewModel)
{
    if (viewModel == m_viewModel)
        return;
    m_viewModel = viewModel;
    emit viewModelChanged();
}

void WatchProgressRecorder::setPlayer(MpvPlayer *player)
{
    if (player == m_player)
        return;
    // The old player's signals must be cut off: follow() reads m_player, which may be null after
    // this call.
    if (m_player)
        disconnect(m_player, nullptr, this, nullptr);
    m_player = player;
    if (m_player) {
        connect(m_player, &MpvPlayer::positionChanged, this, &WatchProgressRecorder::follow);
        connect(m_player, &MpvPlayer::durationChanged, this, &WatchProgressRecorder::follow);
        connect(m_player, &MpvPlayer::completedChanged, this, &WatchProgressRecorder::follow);
        // Picks up the values the player already has; the signals tell only of later changes.
        follow();
    }
    emit playerChanged();
}

void WatchProgressRecorder::setAlyId(const QString &alyId)
{
    if (alyId == m_alyId)
        return;
    m_alyId = alyId;
    emit alyIdChanged();
}

// After the end the player reports no position: it stands at the end.
void WatchProgressRecorder::follow()
{
    m_durationMs = m_player->duration();
    m_positionMs = m_player->isCompleted() ? m_durationMs : m_player->position();
}

void WatchProgressRecorder::record()
{
    if (m_viewModel && !m_alyId.isEmpty())
        m_viewModel->addVideoProgressRecord(m_positionMs, m_durationMs, m_alyId);
}

void WatchProgressRecorder::playComplete()
{
    if (m_alyId.isEmpty() || !m_viewModel)
        return;
    // Recorded before the branch, so the finished episode is sent whether playback rests or moves
    // on.
    record();
    RestAfterEpisode &restAfter = ParentalGuard::instance().restAfterEpisode();
    if (restAfter.isOn()) {
        restAfter.episodeEnded();
        emit restedAfterEpisode();
        return;
    }
    m_viewModel->onVideoPlayComplete(m_alyId);
}

void WatchProgressRecorder::dispose()
{
    if (m_disposed)
        return;
    // Stays set even if record() had nothing to send, so a later call does not try again.
    m_disposed = true;
    record();
}

#include "moc_WatchProgressRecorder.cpp"

/*
 * Keeps the media session's title, track id, cover and "next" in step with the view item. Each
 * change of detail, list or current episode runs describe(), which works everything out afresh,
 * and the session's "next" goes straight to PlayerViewState::playNext().
 */
#include "PlayerWindowSession.h"

#include "PlayerViewState.h"
#include "QURODDesktopPlayerViewItem.h"
#include "media/MediaSession.h"

PlayerWindowSession::PlayerWindowSession(PlayerViewState *state, QURODDesktopPlayerViewItem *item, QObject *parent)
    : QObject(parent)
    , m_item(item)
    , m_session(new MediaSession(this))
{
    m_session->setPlayer(state->player());
    connect(item, &QURODDesktopPlayerViewItem::detailChanged, this, &PlayerWindowSession::describe);
    connect(item, &QURODDesktopPlayerViewItem::episodesChanged, this, &PlayerWindowSession::describe);
    connect(item, &QURODDesktopPlayerViewItem::currentEpisodeChanged, this, &PlayerWindowSession::describe);
    connect(m_session, &MediaSession::nextRequested, state, &PlayerViewState::playNext);
    // The item may have loaded before this object was made, and then no signal would follow to
    // fill the session.
    describe();
}

void PlayerWindowSession::shown()
{
    m_session->takeFocus();
}

void PlayerWindowSession::hidden()
{
    m_session->withdraw();
}

void PlayerWindowSession::describe()
{
    if (!m_item)
        return;
    const int current = m_item->currentEpisode();
    // Without a current episode an empty model stands in, so the title falls back to the programme
    // and "next" is off.
    const QUROVideoDetailInfoModel episode = current >= 0 ? m_item->episode(current) : QUROVideoDetailInfoModel();
    const QString programme = m_item->title();
    const QString part = episode.title;
    // Programme "A" with episode "B" gives "A B"; if both are "A", the name appears once.
    if (programme.isEmpty() || part == programme)
        m_session->setTitle(part);
    else
        m_session->setTitle(part.isEmpty() ? programme : programme + QLatin1Char(' ') + part);
    m_session->setTrackId(episode.alyId.isEmpty() ? episode.id : episode.alyId);
    m_session->setArtUrl(episode.alyUrl);
    m_session->setCanGoNext(current >= 0 && current + 1 < m_item->episodeCount());
}

#include "moc_PlayerWindowSession.cpp"

/*
 * Presents one kept episode to the player page as a snapshot taken from the download manager. A
 * change of manager or of download id runs load(), which rebuilds the source, the refusal, the
 * episode data and the sibling list together and then signals once. playNext() walks that sibling
 * list and comes back to load() through setDownloadId().
 */
#include "downloads/OfflinePlayerViewModel.h"

#include "downloads/DownloadManager.h"
#include "ParentalGuard.h"

#include <algorithm>

namespace {

QString episodeName(const DownloadEpisode &r)
{
    // The index counts from 0, so index 0 reads "第1集".
    const QString number = QStringLiteral("第%1集").arg(r.episodeIndex + 1);
    return r.episodeTitle.isEmpty() ? number : number + QLatin1Char(' ') + r.episodeTitle;
}

} // namespace

OfflinePlayerViewModel::OfflinePlayerViewModel(QObject *parent)
    : QObject(parent)
    , m_manager(DownloadManager::shareInstance())
{
}

void OfflinePlayerViewModel::setManager(DownloadManager *manager)
{
    m_manager = manager;
    load();
}

void OfflinePlayerViewModel::setDownloadId(qint64 id)
{
    if (id == m_id)
        return;
    m_id = id;
    load();
}

bool OfflinePlayerViewModel::playNext()
{
    // Stops one short of the end, so the last episode finds no successor and gives false, as does
    // an id that is not in the list.
    for (int i = 0; i + 1 < m_episodes.size(); ++i) {
        if (m_episodes.at(i).toMap().value(QStringLiteral("downloadId")).toLongLong() == m_id) {
            setDownloadId(m_episodes.at(i + 1).toMap().value(QStringLiteral("downloadId")).toLongLong());
            // Must leave at once: setDownloadId() has just rebuilt the list this loop walks.
            return true;
        }
    }
    return false;
}

void OfflinePlayerViewModel::episodeEnded()
{
    RestAfterEpisode &restAfter = ParentalGuard::instance().restAfterEpisode();
    if (!restAfter.isOn()) {
        playNext();
        return;
    }
    // With the rest switched on no next episode starts here; the resting flag stays up until
    // dismissRest().
    restAfter.episodeEnded();
    m_resting = true;
    emit restingChanged();
}

void OfflinePlayerViewModel::dismissRest()
{
    if (!m_resting)
        return;
    m_resting = false;
    emit restingChanged();
}

QString OfflinePlayerViewModel::episodeTitle() const
{
    return m_record.episodeId.isEmpty() ? QString() : episodeName(m_record);
}

void OfflinePlayerViewModel::load()
{
    m_source.clear();
    m_episodes.clear();
    m_refusal = m_manager && m_manager->record(m_id) ? m_manager->playRefusal(m_id) : QStringLiteral("找不到这个下载");
    // Read after the check, which may have queued it again.
    const auto record = m_manager ? m_manager->record(m_id) : std::nullopt;
    m_record = record ? DownloadEpisode(*record) : DownloadEpisode{};
    if (record && m_refusal.isEmpty())
        m_source = QUrl::fromLocalFile(m_manager->filePathOf(*record));

    QList<DownloadRecord> kept;
    // Siblings are gathered even when playing is refused, but an unfinished download is not among
    // them, not even the current one.
    if (record) {
        for (const DownloadRecord &r : m_manager->records())
            if (r.programmeId == record->programmeId && r.state == DownloadState::Done)
                kept.append(r);
    }
    std::sort(kept.begin(), kept.end(), [](const DownloadRecord &a, const DownloadRecord &b) {
        return a.episodeIndex < b.episodeIndex;
    });
    for (const DownloadRecord &r : kept)
        m_episodes.append(QVariantMap{{QStringLiteral("downloadId"), r.id}, {QStringLiteral("title"), episodeName(r)}});
    emit changed();
}

#include "moc_OfflinePlayerViewModel.cpp"

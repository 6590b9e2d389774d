/*
 * Shows an optional header and the episodes below it as one flat list, with KindRole telling a
 * view which kind of row it has. headerRows() is the offset between view rows and positions in
 * m_episodes, and the methods here use it whenever they cross from one to the other. reset()
 * replaces everything at once, while setCurrentEpisode() only moves the playing mark.
 */
#include "PlayDetailListModel.h"

PlayDetailListModel::PlayDetailListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int PlayDetailListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : headerRows() + int(m_episodes.size());
}

QVariant PlayDetailListModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    if (!index.isValid() || row < 0 || row >= rowCount())
        return {};
    if (row < headerRows()) {
        // Relies on headerRows() being above zero only while m_header holds a value.
        const QURODesktopPlayDetailHeaderCellItem &h = *m_header;
        switch (role) {
        case KindRole: return QStringLiteral("header");
        case TitleRole: return h.model;
        case DescribeRole: return h.describeString;
        case ProgramInfoRole: return h.programInfo;
        case ScoreRole: return h.score;
        case PlayNumberRole: return h.playNumber;
        case ShareCountRole: return h.shareCount;
        case CollectCountRole: return h.collectCount;
        case CurrentPlayingRole: return false;
        // A role that belongs only to episodes gives an empty string here, so a string binding in
        // a shared delegate still gets a string.
        default: return QString();
        }
    }
    // With one header row, row 3 is m_episodes[2].
    const QURODesktopPlayDetailCellItem &e = m_episodes[row - headerRows()];
    switch (role) {
    case KindRole: return QStringLiteral("episode");
    case TitleRole: return e.title;
    case DetailTextRole: return e.detailText;
    case ImageUrlRole: return e.imageUrl;
    case VideoTypeRole: return e.videoType;
    case CurrentPlayingRole: return e.currentPlaying;
    default: return QString();
    }
}

QHash<int, QByteArray> PlayDetailListModel::roleNames() const
{
    return {
        {KindRole, "kind"},
        {TitleRole, "title"},
        {DetailTextRole, "detailText"},
        {ImageUrlRole, "imageUrl"},
        {VideoTypeRole, "videoType"},
        {CurrentPlayingRole, "currentPlaying"},
        {DescribeRole, "describeString"},
        {ProgramInfoRole, "programInfo"},
        {ScoreRole, "score"},
        {PlayNumberRole, "playNumber"},
        {ShareCountRole, "shareCount"},
        {CollectCountRole, "collectCount"},
    };
}

void PlayDetailListModel::reset(std::optional<QURODesktopPlayDetailHeaderCellItem> header,
                                QList<QURODesktopPlayDetailCellItem> episodes)
{
    // The count includes the header, so gaining a header row while losing one episode does not
    // emit countChanged().
    const int before = rowCount();
    beginResetModel();
    m_header = std::move(header);
    m_episodes = std::move(episodes);
    endResetModel();
    if (rowCount() != before)
        emit countChanged();
    // Sent even when the count is the same, since the new episodes bring their own playing marks.
    emit currentRowChanged();
}

// Takes a position in m_episodes, not a view row. A value outside the list, such as -1, clears the
// mark.
void PlayDetailListModel::setCurrentEpisode(int episode)
{
    for (int i = 0; i < m_episodes.size(); ++i) {
        const bool playing = i == episode;
        if (m_episodes[i].currentPlaying == playing)
            continue;
        m_episodes[i].currentPlaying = playing;
        // Views know rows with the header counted in, so the position is shifted before the change
        // is reported.
        const QModelIndex at = index(i + headerRows());
        emit dataChanged(at, at, {CurrentPlayingRole});
    }
    emit currentRowChanged();
}

// Gives a view row, which is not the number setCurrentEpisode() takes when a header is present; -1
// means that no episode is playing.
int PlayDetailListModel::currentRow() const
{
    for (int i = 0; i < m_episodes.size(); ++i)
        if (m_episodes[i].currentPlaying)
            return i + headerRows();
    return -1;
}

#include "moc_PlayDetailListModel.cpp"

/*
 * Serves the first part of a video list as flat rows. reset() replaces the list, the row count and
 * the expand flag inside one model reset, and the other methods only read them.
 */
#include "search/AnthologyModel.h"

#include <QColor>

int AnthologyModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_count;
}

QVariant AnthologyModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_count || index.row() >= m_videos.size())
        return {};
    const SearchProgramVideo &video = m_videos[index.row()];
    switch (role) {
    case NumberRole:
        return index.row() + 1;
    case TagTextRole:
        return video.tag.text;
    case TagColorRole:
        return video.tag.color.value_or(QColor(Qt::transparent));
    case TagShownRole:
        return video.tag.shown;
    case ExpandRole:
        // With 20 rows and expand on, this is true for row 19 alone.
        return m_expand && index.row() == m_count - 1;
    default:
        return {};
    }
}

QHash<int, QByteArray> AnthologyModel::roleNames() const
{
    return {{NumberRole, "number"},
            {TagTextRole, "tagText"},
            {TagColorRole, "tagColor"},
            {TagShownRole, "tagShown"},
            {ExpandRole, "expand"}};
}

void AnthologyModel::reset(QList<SearchProgramVideo> videos, int count, bool expand)
{
    beginResetModel();
    m_videos = std::move(videos);
    // Asking for 25 of 12 videos gives 12 rows. The size is read from m_videos because the
    // parameter has been moved from.
    m_count = std::min(count, int(m_videos.size()));
    m_expand = expand;
    endResetModel();
}

#include "moc_AnthologyModel.cpp"

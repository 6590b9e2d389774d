/*
 * Copies a programme into groups of plain cell data and works out how much of the current group
 * the grid shows. Layout changes pass through setLayout(), which updates the count, button flag,
 * height and cell model before sending one signal; updateLayout() picks the folded or short form
 * and clickExpandButton() the full one. Taps on a cell or on the play button end in
 * PageActions::openVideo().
 */
#include "search/QUROSearchProgramViewModel.h"

#include "core/Logging.h"
#include "search/PageActions.h"
#include "search/SearchProgram.h"

namespace {

int anthologyRowsFor(int count)
{
    // Rounds up: 20 cells make 2 rows, 21 make 3 and 0 make none.
    return (count + QUROSearchProgramViewModel::kCellsPerRow - 1) / QUROSearchProgramViewModel::kCellsPerRow;
}

SearchProgramGroup groupFrom(const SearchGroup &group)
{
    SearchProgramGroup out{group.groupName, {}};
    for (const auto &video : group.videos)
        out.videos.append({video->itemId, video->videoType, video->skipType,
                           utils::QUROGlobalConfig::sharedInstance().videoTagText(video->videoType)});
    return out;
}

} // namespace

QUROSearchProgramViewModel::QUROSearchProgramViewModel(const SearchProgram &program, QObject *parent)
    : QObject(parent)
    , m_programName(program.programName)
    , m_description(program.description)
    , m_imageUrl(program.imageUrl)
    , m_itemId(program.itemId)
    , m_skipType(program.skipType)
    , m_anthology(this)
{
    for (const auto &group : program.groups)
        m_groups.append(groupFrom(*group));
    updateLayout();
}

QStringList QUROSearchProgramViewModel::groupNames() const
{
    QStringList names;
    for (const auto &group : m_groups)
        names << group.groupName;
    return names;
}

const SearchProgramGroup *QUROSearchProgramViewModel::group() const
{
    if (m_currentGroup < 0 || m_currentGroup >= m_groups.size())
        return nullptr;
    return &m_groups[m_currentGroup];
}

void QUROSearchProgramViewModel::setLayout(int count, bool expand)
{
    m_showAnthologyCount = count;
    m_showExpand = expand;
    // The height covers whole rows: 20 cells give 2 * 74 = 148, and 45 give 5 * 74 = 370.
    m_anthologyHeight = anthologyRowsFor(count) * kRowHeight;
    m_anthology.reset(group() ? group()->videos : QList<SearchProgramVideo>(), count, expand);
    emit layoutChanged();
}

void QUROSearchProgramViewModel::updateLayout()
{
    const SearchProgramGroup *current = group();
    if (!current)
        return;
    const int n = int(current->videos.size());
    // Exactly 20 videos also fold, with the last cell as the button; 19 are shown in full without
    // it.
    if (n >= kFoldedCells)
        setLayout(kFoldedCells, true);
    else
        setLayout(n, false);
    qCInfo(lcSearch).noquote() << "----showAnthologyCount：" << m_showAnthologyCount;
}

void QUROSearchProgramViewModel::clickGroupButton(int index)
{
    if (index != m_currentGroup) {
        m_currentGroup = index;
        emit currentGroupChanged();
    }
    // Also runs for the group already chosen, so tapping it folds an expanded grid again.
    updateLayout();
}

void QUROSearchProgramViewModel::clickExpandButton()
{
    if (const SearchProgramGroup *current = group())
        setLayout(int(current->videos.size()), false);
}

void QUROSearchProgramViewModel::clickAnthology(int index)
{
    const SearchProgramGroup *current = group();
    // The index is checked against the whole group, not against the number of cells shown.
    if (!current || index < 0 || index >= current->videos.size())
        return;
    const SearchProgramVideo &video = current->videos[index];
    PageActions::openVideo(video.itemId, video.skipType);
}

void QUROSearchProgramViewModel::clickPlayNow()
{
    PageActions::openVideo(m_itemId, m_skipType);
}

#include "moc_QUROSearchProgramViewModel.cpp"

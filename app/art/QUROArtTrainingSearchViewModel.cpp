/*
 * Switches the page between the result grid and the filter panel. A search can come from the start
 * arguments, the typed text or the callback on the panel's right side; each shows the results
 * first and then hands the grid newly built arguments, so this class carries no filter over from
 * the previous search. Clicking a tab shows the panel and asks it for the entries of that tab's
 * kind.
 */
#include "art/QUROArtTrainingSearchViewModel.h"

namespace {
// Keeps a missing key apart from an empty text: a map without "searchText" gives nullopt, while
// one holding "" gives an optional that contains "".
std::optional<QString> textOf(const QVariantMap &map, const QString &key)
{
    const QVariant value = map.value(key);
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    return value.toString();
}
} // namespace

QUROArtTrainingSearchViewModel::QUROArtTrainingSearchViewModel(QObject *parent)
    : QObject(parent)
{
    m_tabs.setRecords({
        {QStringLiteral("全部"), 0, true},
        {QStringLiteral("附近"), 1, false},
        {QStringLiteral("智能排序"), 2, false},
    });
    m_panel.rigth()->search = [this](const OptionalChip &all, const OptionalChip &location, const OptionalChip &sort) {
        setShownView(Results);
        OrgSearchArguments arguments;
        arguments.allCategoryItem = all;
        arguments.locationItem = location;
        arguments.sortItem = sort;
        m_grid.fetchkArtOrgSearch(arguments);
    };
}

void QUROArtTrainingSearchViewModel::setShownView(View view)
{
    if (m_shownView == view)
        return;
    m_shownView = view;
    emit shownViewChanged();
}

void QUROArtTrainingSearchViewModel::start(const QVariantMap &arguments)
{
    excuteSearch(textOf(arguments, QStringLiteral("searchText")), textOf(arguments, QStringLiteral("categoryFirst")));
    m_panel.fetchKArtCategoryFirstList();
}

void QUROArtTrainingSearchViewModel::submitText(const QString &text)
{
    excuteSearch(text);
}

void QUROArtTrainingSearchViewModel::excuteSearch(const std::optional<QString> &searchText,
                                                  const std::optional<QString> &categoryFirst)
{
    setShownView(Results);
    OrgSearchArguments arguments;
    arguments.categoryFirst = categoryFirst;
    arguments.searchText = searchText;
    m_grid.fetchkArtOrgSearch(arguments);
}

void QUROArtTrainingSearchViewModel::clickFliterItem(int index)
{
    if (index < 0 || index >= m_tabs.count())
        return;
    // Works on a copy of the records and sets the whole list back, so exactly the clicked tab ends
    // up selected.
    QList<ArtSearchTabRecord> tabs = m_tabs.records();
    for (int i = 0; i < tabs.size(); ++i)
        tabs[i].selected = i == index;
    m_tabs.setRecords(tabs);
    setShownView(Panel);
    // The kind decides, not the position, so the tabs can be reordered freely. Every kind other
    // than 0 and 1 asks for the sort options.
    switch (tabs[index].kind) {
    case 0:
        m_panel.fetchKArtCategoryFirstList();
        break;
    case 1:
        m_panel.fetchAreas();
        break;
    default:
        m_panel.fetchKOrderList();
        break;
    }
}

#include "moc_QUROArtTrainingSearchViewModel.cpp"

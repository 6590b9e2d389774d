/*
 * Builds the sort tabs of the art home and reports a picked tab by its order value through
 * onSelected, which the page sets to reload its grid.
 */
#include "art/QUROArtTrainingTitleWidgetViewModel.h"

QUROArtTrainingTitleWidgetViewModel::QUROArtTrainingTitleWidgetViewModel(QObject *parent)
    : QUROGlobalSectionViewModelBase(QString::fromLatin1(kSectionCode), {}, parent)
{
    setItems(QList<QUROSectionArtProgrammeTitleItem>());
}

QUROArtTrainingTitleWidgetViewModel *QUROArtTrainingTitleWidgetViewModel::buildWithArtHome(QObject *parent)
{
    auto *vm = new QUROArtTrainingTitleWidgetViewModel(parent);
    QList<QUROSectionArtProgrammeTitleItem> tabs;
    const std::pair<const char *, int> rows[] = {{"推荐", 1}, {"距离最近", 2}, {"智能排序", 3}};
    for (const auto &[title, order] : rows) {
        QUROSectionArtProgrammeTitleItem tab;
        tab.title = QString::fromUtf8(title);
        tab.itemTitle = tab.title;
        tab.order = order;
        tab.selected = order == 1;
        tabs.append(tab);
    }
    vm->setItems(std::move(tabs));
    return vm;
}

void QUROArtTrainingTitleWidgetViewModel::clickTitleItem(int index)
{
    const int count = itemCount();
    if (index < 0 || index >= count)
        return;
    // Every tab is rewritten, which drops the old selection. This happens before the callback, so
    // the callback already sees the new state.
    for (int i = 0; i < count; ++i)
        changeItem<QUROSectionArtProgrammeTitleItem>(i, [&](auto &tab) { tab.selected = i == index; });
    // Reports the order, not the index: a click on index 1 calls onSelected(2). Picking the
    // selected tab again reports it again.
    if (onSelected)
        onSelected(tabs().at(index).order);
}

#include "moc_QUROArtTrainingTitleWidgetViewModel.cpp"

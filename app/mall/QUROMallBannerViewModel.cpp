/*
 * Runs a carousel whose page numbers can exceed its item count. fromHome converts the items and
 * sets the starting focus, itemIndex folds a page number back to an item, and pageSettled and
 * openPage both go through that folding.
 */
#include "mall/QUROMallBannerViewModel.h"

#include "mall/MallPages.h"

QUROMallBannerViewModel::QUROMallBannerViewModel(QObject *parent)
    : QUROGlobalSectionViewModelBase(parent)
{
}

QUROMallBannerViewModel *QUROMallBannerViewModel::fromHome(const QList<QUROMallHomeItem> &items, QObject *parent)
{
    QList<QUROMallSectionBannerItem> pages;
    for (const QUROMallHomeItem &item : items) {
        QUROMallSectionBannerItem page;
        page.itemTitle = item.itemTitle;
        page.imageUrl = item.imageUrl;
        page.detailId = item.itemId;
        pages.append(page);
    }
    auto *vm = create<QUROMallBannerViewModel>({}, {}, parent);
    vm->setItems(std::move(pages));
    // This must follow setItems, as both calls use the item count. Five items give 99 pages,
    // initial page 49 and item 49 % 5 = 4.
    vm->m_focusedIndex = vm->itemIndex(vm->initialPage());
    return vm;
}

int QUROMallBannerViewModel::pageCount() const
{
    return itemCount() < 4 ? itemCount() : kManyPages;
}

int QUROMallBannerViewModel::itemIndex(int page) const
{
    // An empty carousel or a negative page gives 0, which also avoids a modulo by zero.
    return itemCount() > 0 && page >= 0 ? page % itemCount() : 0;
}

void QUROMallBannerViewModel::pageSettled(int page)
{
    const int focused = itemIndex(page);
    if (focused == m_focusedIndex)
        return;
    m_focusedIndex = focused;
    emit focusedIndexChanged();
}

void QUROMallBannerViewModel::openPage(int page) const
{
    if (const auto *item = itemAt(itemIndex(page)))
        MallPages::open(MallPages::goodsAddress(item->detailId));
}

#include "moc_QUROMallBannerViewModel.cpp"

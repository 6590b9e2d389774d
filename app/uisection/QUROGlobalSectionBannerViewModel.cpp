/*
 * Feeds a carousel that has more pages than pictures, so that it can be swiped past either end of
 * the list. Both factories produce the same kind of items, one from a section and one from a list
 * of advertisements. The page methods then map a page number to an item by remainder, and the
 * stored current index is an item index, not a page number.
 */
#include "uisection/QUROGlobalSectionBannerViewModel.h"

#include "core/Logging.h"
#include "uisection/AllAdvList.h"
#include "uisection/Child.h"


QUROGlobalSectionBannerViewModel::QUROGlobalSectionBannerViewModel(QObject *parent)
    : QUROGlobalSectionViewModelBase(QString::fromLatin1(kSectionCode), {}, parent)
{
}

QUROGlobalSectionBannerViewModel *QUROGlobalSectionBannerViewModel::withChild(const std::shared_ptr<const Child> &child,
                                                                              QObject *parent)
{
    auto *vm = create<QUROGlobalSectionBannerViewModel>({}, child, parent);
    // Without a section the view model is still returned, but with no title or items set here.
    if (!child)
        return vm;
    vm->sectionTitle = child->blockName;
    vm->moreTitle = child->moreLabel;
    vm->setItemsFromChild(BlockField::Title | BlockField::Desc | BlockField::Image | BlockField::Detail
                          | BlockField::Skip);
    return vm;
}

QUROGlobalSectionBannerViewModel *
QUROGlobalSectionBannerViewModel::withArtBannerModel(const QList<std::shared_ptr<const AllAdvList>> &entries,
                                                     QObject *parent)
{
    auto *vm = create<QUROGlobalSectionBannerViewModel>({}, {}, parent);
    vm->m_advertisements = entries;
    QList<QUROGlobalSectionBaseItem> items;
    for (const auto &entry : entries) {
        // The advertisement's own id goes to detailId, while itemId and jumpUrl stay empty. Each
        // entry is dereferenced unchecked, so the list must hold no null pointers.
        items.append({.itemId = {},
                      .itemTitle = entry->title,
                      .itemDesc = entry->descript,
                      .imageUrl = entry->customImgUrl,
                      .jumpUrl = {},
                      .detailId = entry->itemId,
                      .skipType = entry->skipType});
    }
    vm->setItems(std::move(items));
    return vm;
}

int QUROGlobalSectionBannerViewModel::initialPage() const
{
    const int n = itemCount();
    if (n == 0)
        return 0;
    const int page = 4 * n;
    // With 5 items the start is page 20. With 15 items, 4 x 15 = 60 is past the last page 59, so
    // 59 / 15 = 3 gives page 45. Both are multiples of n and therefore show item 0.
    return page < kPageCount ? page : ((kPageCount - 1) / n) * n;
}

int QUROGlobalSectionBannerViewModel::itemIndexForPage(int page) const
{
    const int n = itemCount();
    if (n == 0 || page < 0)
        return -1;
    return page % n;
}

void QUROGlobalSectionBannerViewModel::pageSettled(int page)
{
    const int index = itemIndexForPage(page);
    // Pages that show the same item emit nothing. The index starts at 0, so settling on the
    // initial page is silent too.
    if (index < 0 || index == m_currentPageIndex)
        return;
    m_currentPageIndex = index;
    emit currentPageIndexChanged();
}

void QUROGlobalSectionBannerViewModel::pageClicked(int page) const
{
    qCInfo(lcSection).noquote() << "点击了这里~";
    itemClicked(itemIndexForPage(page));
}

#include "moc_QUROGlobalSectionBannerViewModel.cpp"

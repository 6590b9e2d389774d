#include "uisection/QUROGlobalSectionBannerViewModel.h"

#include "uisection/AllAdvList.h"
#include "uisection/Child.h"

#include <QDebug>

QUROGlobalSectionBannerViewModel::QUROGlobalSectionBannerViewModel(QObject *parent)
    : QUROGlobalSectionViewModelBase(QString::fromLatin1(kSectionCode), {}, parent)
{
}

QUROGlobalSectionBannerViewModel *QUROGlobalSectionBannerViewModel::withChild(const std::shared_ptr<const Child> &child,
                                                                              QObject *parent)
{
    auto *vm = new QUROGlobalSectionBannerViewModel(parent);
    vm->source = child;
    if (!child)
        return vm;
    vm->sectionTitle = child->blockName;
    vm->moreTitle = child->moreLabel;
    QList<QUROGlobalSectionBaseItem> items;
    for (const auto &blockItem : child->blockItems) {
        QUROGlobalSectionBannerItem item;
        item.itemTitle = blockItem->itemTitle;
        item.itemDesc = blockItem->itemDesc;
        item.imageUrl = blockItem->imgUrl;
        item.detailId = blockItem->detailId;
        item.skipType = blockItem->skipType;
        items.append(item);
    }
    vm->setItems(std::move(items));
    return vm;
}

QUROGlobalSectionBannerViewModel *
QUROGlobalSectionBannerViewModel::withArtBannerModel(const QList<std::shared_ptr<const AllAdvList>> &entries,
                                                     QObject *parent)
{
    auto *vm = new QUROGlobalSectionBannerViewModel(parent);
    vm->m_advertisements = entries;
    QList<QUROGlobalSectionBaseItem> items;
    for (const auto &entry : entries) {
        QUROGlobalSectionBannerItem item;
        item.itemTitle = entry->title;
        item.itemDesc = entry->descript;
        item.imageUrl = entry->customImgUrl;
        item.detailId = entry->itemId;
        item.skipType = entry->skipType;
        items.append(item);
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
    if (index < 0 || index == m_currentPageIndex)
        return;
    m_currentPageIndex = index;
    emit currentPageIndexChanged();
}

void QUROGlobalSectionBannerViewModel::pageClicked(int page) const
{
    qInfo().noquote() << "点击了这里~";
    itemClicked(itemIndexForPage(page));
}

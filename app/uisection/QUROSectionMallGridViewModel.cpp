#include "uisection/QUROSectionMallGridViewModel.h"

#include "uisection/Child.h"

QUROSectionMallGridViewModel::QUROSectionMallGridViewModel(QObject *parent)
    : QUROGlobalSectionViewModelBase(parent)
{
}

QUROSectionMallGridViewModel *QUROSectionMallGridViewModel::withChild(const QString &code,
                                                                      const std::shared_ptr<const Child> &child,
                                                                      QObject *parent)
{
    auto *vm = new QUROSectionMallGridViewModel(parent);
    vm->setSectionCode(code);
    vm->source = child;
    if (!child)
        return vm;
    vm->takeHeaderFromChild();
    QList<QUROGlobalSectionBaseItem> items;
    for (const auto &blockItem : child->blockItems) {
        SectionMallGridViewItem item;
        item.itemTitle = blockItem->itemTitle;
        item.itemDesc = blockItem->itemDesc;
        item.imageUrl = blockItem->imgUrl;
        item.skipType = blockItem->skipType;
        items.append(item);
    }
    vm->setItems(std::move(items));
    return vm;
}

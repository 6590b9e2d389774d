/*
 * Builds the grid's view model: create() stores code and source, then header and items are copied
 * from that stored source.
 */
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
    auto *vm = create<QUROSectionMallGridViewModel>(code, child, parent);
    // A null child still yields a view model, carrying the code but neither header nor items.
    if (!child)
        return vm;
    vm->takeHeaderFromChild();
    vm->setItemsFromChild(BlockField::Title | BlockField::Desc | BlockField::Image | BlockField::Skip);
    return vm;
}

#include "moc_QUROSectionMallGridViewModel.cpp"

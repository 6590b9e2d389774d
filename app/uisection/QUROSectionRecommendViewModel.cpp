#include "uisection/QUROSectionRecommendViewModel.h"

#include "shell/QUROMethodChannel.h"
#include "uisection/Child.h"

#include <QDebug>

QUROSectionRecommendViewModel::QUROSectionRecommendViewModel(QObject *parent)
    : QUROGlobalSectionViewModelBase(parent)
{
}

QUROSectionRecommendViewModel *QUROSectionRecommendViewModel::withChild(const QString &code,
                                                                        const std::shared_ptr<const Child> &child,
                                                                        QObject *parent)
{
    auto *vm = new QUROSectionRecommendViewModel(parent);
    vm->setSectionCode(code);
    vm->source = child;
    if (!child)
        return vm;
    vm->takeHeaderFromChild();
    QList<QUROGlobalSectionBaseItem> items;
    for (const auto &blockItem : child->blockItems)
        items.append(QUROGlobalSectionBaseItem::fromBlockItem(*blockItem));
    vm->setItems(std::move(items));
    if (child->mesPageUserInfo)
        vm->vipMessageItem = QUROSectionVIPMessageItem::fromUserInfo(*child->mesPageUserInfo);
    return vm;
}

void QUROSectionRecommendViewModel::cardClicked(int index) const
{
    qInfo().noquote() << "点击会员的精心推荐";
    itemClicked(index);
}

void QUROSectionRecommendViewModel::noticeClicked() const
{
    if (vipMessageItem && !vipMessageItem->jumpUrl.isEmpty())
        QUROMethodChannel::instance()->excuteJumpWithRoutePath(vipMessageItem->jumpUrl);
}

/*
 * Builds recommendation cards from a section, adds the user card if the section has user info, and
 * routes clicks on cards and on the notice.
 */
#include "uisection/QUROSectionRecommendViewModel.h"

#include "core/Logging.h"
#include "shell/QUROMethodChannel.h"
#include "uisection/Child.h"


QUROSectionRecommendViewModel::QUROSectionRecommendViewModel(QObject *parent)
    : QUROGlobalSectionViewModelBase(parent)
{
}

QUROSectionRecommendViewModel *QUROSectionRecommendViewModel::withChild(const QString &code,
                                                                        const std::shared_ptr<const Child> &child,
                                                                        QObject *parent)
{
    auto *vm = create<QUROSectionRecommendViewModel>(code, child, parent);
    if (!child)
        return vm;
    vm->takeHeaderFromChild();
    vm->setItemsFromChild();
    // Without user info the optional stays empty, so hasVipMessage() is false and vipMessage()
    // returns a default item. It is filled before the view model is returned because both
    // properties are CONSTANT.
    if (child->mesPageUserInfo)
        vm->vipMessageItem = QUROSectionVIPMessageItem::fromUserInfo(*child->mesPageUserInfo);
    return vm;
}

void QUROSectionRecommendViewModel::cardClicked(int index) const
{
    qCInfo(lcSection).noquote() << "点击会员的精心推荐";
    itemClicked(index);
}

void QUROSectionRecommendViewModel::noticeClicked() const
{
    // A notice without a target ignores the click.
    if (vipMessageItem && !vipMessageItem->jumpUrl.isEmpty())
        QUROMethodChannel::instance()->excuteJumpWithRoutePath(vipMessageItem->jumpUrl);
}

#include "moc_QUROSectionRecommendViewModel.cpp"

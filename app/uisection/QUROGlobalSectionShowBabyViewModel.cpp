/*
 * Turns a section's submitted works into a flat list of cards and opens the matching video page on
 * a click. Card indexes count works across the whole section, not the section's entries.
 */
#include "uisection/QUROGlobalSectionShowBabyViewModel.h"

#include "core/Config.h"
#include "core/Logging.h"
#include "shell/QUROMethodChannel.h"
#include "uisection/Child.h"

#include <QUrl>

QUROGlobalSectionShowBabyViewModel::QUROGlobalSectionShowBabyViewModel(QObject *parent)
    : QUROGlobalSectionViewModelBase(parent)
{
}

QUROGlobalSectionShowBabyViewModel *QUROGlobalSectionShowBabyViewModel::withChild(
    const QString &code, const std::shared_ptr<const Child> &child, QObject *parent)
{
    auto *vm = create<QUROGlobalSectionShowBabyViewModel>(code, child, parent);
    // A section without entries returns before its title is set.
    if (!child || child->blockItems.isEmpty())
        return vm;
    vm->sectionTitle = child->blockName;
    QList<BabyShowItem> items;
    for (const auto &blockItem : child->blockItems) {
        // Two entries with 2 and 3 works give 5 cards, in that order; an entry without works adds
        // none.
        for (const auto &work : blockItem->actWorkRspDTOList)
            items.append(BabyShowItem::fromWork(*work));
    }
    vm->setItems(std::move(items));
    return vm;
}

QString QUROGlobalSectionShowBabyViewModel::babyShowRoute(const QString &detailId)
{
    return Config::instance().routePrefix() + QStringLiteral("babyshow/babyShowHome?videoId=")
           + QString::fromLatin1(QUrl::toPercentEncoding(detailId));
}

void QUROGlobalSectionShowBabyViewModel::cardClicked(int index) const
{
    const auto *item = itemAt(index);
    if (!item)
        return;
    // The jump type is logged but does not choose the destination; the route depends on detailId
    // alone.
    qCInfo(lcSection).noquote() << "跳转类型：" + item->skipType + " id：" + item->detailId;
    QUROMethodChannel::instance()->excuteJumpWithRoutePath(babyShowRoute(item->detailId));
}

#include "moc_QUROGlobalSectionShowBabyViewModel.cpp"

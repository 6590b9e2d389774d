/*
 * Lists programmes that can be reserved and carries out the reservation. A request marks its item
 * as pending; the answer clears the mark, changes the tag on success, and then shows a toast,
 * emits reservationAnswered() and calls `done`, in that order. Clicks on the card itself take a
 * separate path to a message, a route or the item jump.
 */
#include "uisection/QUROSectionReserveViewModel.h"

#include "core/Async.h"
#include "core/LoadingOverlay.h"
#include "core/Logging.h"
#include "shell/Platform.h"
#include "shell/QUROVantrelMessageCenter.h"
#include "uisection/Child.h"
#include "uisection/SectionJumps.h"
#include "uisection/SectionRouteJump.h"

#include <QUrl>

QUROSectionReserveViewModel::QUROSectionReserveViewModel(QObject *parent)
    : QUROGlobalSectionViewModelBase(parent)
{
}

QUROSectionReserveViewModel *QUROSectionReserveViewModel::withChild(const QString &code,
                                                                    const std::shared_ptr<const Child> &child,
                                                                    QObject *parent)
{
    auto *vm = create<QUROSectionReserveViewModel>(code, child, parent);
    if (!child)
        return vm;
    vm->sectionTitle = child->blockName;
    vm->moreJumpUrl = child->jumpUrl;
    QList<QUROSectionReserveItem> items;
    for (const auto &blockItem : child->blockItems) {
        qCInfo(lcSection).noquote() << "即将上线：" + blockItem->itemTitle + ",状态：" + blockItem->itemTag;
        QUROSectionReserveItem item;
        // fromBlockItem() returns the base type, so only the base part is assigned and itemTag is
        // set separately.
        static_cast<QUROGlobalSectionBaseItem &>(item) = QUROGlobalSectionBaseItem::fromBlockItem(*blockItem);
        item.itemTag = blockItem->itemTag;
        items.append(item);
    }
    // The list must be stored with this item type: items() and changeItem() find it by
    // dynamic_cast and would otherwise see no items.
    vm->setItems(std::move(items));
    return vm;
}

void QUROSectionReserveViewModel::excuteAddMyProgramReservation(int index, std::function<void()> done)
{
    // items()[index] does no range check of its own that callers may rely on, so the index is
    // tested first.
    if (index < 0 || index >= itemCount())
        return;
    const QUROSectionReserveItem &item = items()[index];
    if (item.isReserved() || item.pending)
        return;
    // Copied out first, since `item` refers into the list that changeItem() is about to modify.
    const QString programmeId = item.detailId;
    // Set before the request goes out, so a second click returns above until the answer arrives.
    changeItem<QUROSectionReserveItem>(index, [](QUROSectionReserveItem &entry) { entry.pending = true; });
    async::then(m_client.reserveProgramme(programmeId), this,
                [this, index, done = std::move(done)](const ServiceResult<Done> &reserved) {
                    // changeItem() checks type and index again, so an answer for an index that no
                    // longer exists changes nothing.
                    changeItem<QUROSectionReserveItem>(index, [&reserved](QUROSectionReserveItem &entry) {
                        entry.pending = false;
                        // After a failure the old tag stays and pending is cleared, so the button
                        // can send another request.
                        if (reserved)
                            entry.itemTag = QString::fromUtf8(QUROSectionReserveItem::kReserved);
                    });
                    if (reserved)
                        LoadingOverlay::instance()->showToast(QStringLiteral("预约成功，上线后会通知您"));
                    else if (!reserved.error().noReply())
                        LoadingOverlay::instance()->showToast(QStringLiteral("预约失败"));
                    emit reservationAnswered();
                    if (done)
                        done();
                });
}

void QUROSectionReserveViewModel::reserveClicked(int index)
{
    qCInfo(lcSection).noquote() << "点击预约按钮";
    excuteAddMyProgramReservation(index);
}

void QUROSectionReserveViewModel::cardClicked(int index) const
{
    const auto *item = itemAt(index);
    if (!item)
        return;
    qCInfo(lcSection).noquote() << "点击预约节目";
    const QUrl uri(item->jumpUrl);
    const QVariantMap arguments = SectionRouteJump::queryArguments(uri);
    // The platform is chosen at compile time, but both branches must compile because this is not a
    // template.
    if constexpr (messagecenter::isDeskTop) {
        QUROVantrelMessageCenter::shareInstance()->vantrelPostNotification(QString::fromLatin1(messages::kDesktopRoute),
                                                                          arguments);
    } else {
        // mid(1) drops the leading slash, so a path "/detail" is looked up as "detail"; an unknown
        // route falls back to the item jump.
        if (!SectionRouteJump::openKnownRoute(uri.path().mid(1), arguments))
            SectionJumps::itemJump(*item);
    }
}

#include "moc_QUROSectionReserveViewModel.cpp"

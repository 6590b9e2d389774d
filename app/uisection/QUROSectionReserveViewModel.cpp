#include "uisection/QUROSectionReserveViewModel.h"

#include "core/Async.h"
#include "core/LoadingOverlay.h"
#include "network/QURODioNetWorkRequest.h"
#include "shell/Platform.h"
#include "shell/QUROVantrelMessageCenter.h"
#include "uisection/Child.h"
#include "uisection/SectionJumps.h"
#include "uisection/SectionRouteJump.h"

#include <QDebug>
#include <QUrl>

QUROSectionReserveViewModel::QUROSectionReserveViewModel(QObject *parent)
    : QUROGlobalSectionViewModelBase(parent)
{
}

QUROSectionReserveViewModel *QUROSectionReserveViewModel::withChild(const QString &code,
                                                                    const std::shared_ptr<const Child> &child,
                                                                    QObject *parent)
{
    auto *vm = new QUROSectionReserveViewModel(parent);
    vm->setSectionCode(code);
    vm->source = child;
    if (!child)
        return vm;
    vm->sectionTitle = child->blockName;
    vm->moreJumpUrl = child->jumpUrl;
    for (const auto &blockItem : child->blockItems) {
        qInfo().noquote() << "即将上线：" + blockItem->itemTitle + ",状态：" + blockItem->itemTag;
        QUROSectionReserveItem item;
        static_cast<QUROGlobalSectionBaseItem &>(item) = QUROGlobalSectionBaseItem::fromBlockItem(*blockItem);
        item.itemTag = blockItem->itemTag;
        vm->m_items.append(item);
    }
    return vm;
}

const QUROGlobalSectionBaseItem *QUROSectionReserveViewModel::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? &m_items[index] : nullptr;
}

QVariantList QUROSectionReserveViewModel::itemList() const
{
    QVariantList list;
    for (const auto &item : m_items)
        list.append(item.toVariantMap());
    return list;
}

void QUROSectionReserveViewModel::excuteAddMyProgramReservation(int index, std::function<void()> done)
{
    if (index < 0 || index >= m_items.size())
        return;
    QUROSectionReserveItem &item = m_items[index];
    if (item.isReserved() || item.pending)
        return;
    item.pending = true;
    auto request = QURODioNetWorkRequest::POST_RequestForResponse(QStringLiteral("/mkt/addMyProgramReservation"),
                                                                  Json{{"progamId", item.detailId.toStdString()}});
    async::then(request, this, [this, index, done = std::move(done)](const HttpReply &reply) {
        QUROSectionReserveItem &item = m_items[index];
        item.pending = false;
        if (reply) {
            const Json &data = reply->data;
            const bool confirmed = data.is_object() && data.contains("msgCd") && data["msgCd"].is_string()
                                   && data["msgCd"].get<std::string>() == "00000";
            if (confirmed) {
                item.itemTag = QString::fromUtf8(QUROSectionReserveItem::kReserved);
                LoadingOverlay::instance()->showToast(QStringLiteral("预约成功，上线后会通知您"));
            } else {
                LoadingOverlay::instance()->showToast(QStringLiteral("预约失败"));
            }
        }
        emit reserveItemsChanged();
        if (done)
            done();
    });
}

void QUROSectionReserveViewModel::reserveClicked(int index)
{
    qInfo().noquote() << "点击预约按钮";
    excuteAddMyProgramReservation(index);
}

void QUROSectionReserveViewModel::cardClicked(int index) const
{
    const auto *item = itemAt(index);
    if (!item)
        return;
    qInfo().noquote() << "点击预约节目";
    const QUrl uri(item->jumpUrl);
    const QVariantMap arguments = SectionRouteJump::queryArguments(uri);
    if constexpr (messagecenter::isDeskTop) {
        QUROVantrelMessageCenter::shareInstance()->vantrelPostNotification(QString::fromLatin1(messages::kDesktopRoute),
                                                                          arguments);
    } else {
        if (!SectionRouteJump::openKnownRoute(uri.path().mid(1), arguments))
            SectionJumps::itemJump(*item);
    }
}

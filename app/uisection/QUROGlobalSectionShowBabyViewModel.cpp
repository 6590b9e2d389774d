#include "uisection/QUROGlobalSectionShowBabyViewModel.h"

#include "core/Config.h"
#include "shell/QUROMethodChannel.h"
#include "uisection/Child.h"

#include <QDebug>
#include <QUrl>

QUROGlobalSectionShowBabyViewModel::QUROGlobalSectionShowBabyViewModel(QObject *parent)
    : QUROGlobalSectionViewModelBase(parent)
{
}

QUROGlobalSectionShowBabyViewModel *QUROGlobalSectionShowBabyViewModel::withChild(
    const QString &code, const std::shared_ptr<const Child> &child, QObject *parent)
{
    auto *vm = new QUROGlobalSectionShowBabyViewModel(parent);
    vm->setSectionCode(code);
    vm->source = child;
    if (!child || child->blockItems.isEmpty())
        return vm;
    vm->sectionTitle = child->blockName;
    for (const auto &blockItem : child->blockItems) {
        for (const auto &work : blockItem->actWorkRspDTOList)
            vm->m_items.append(BabyShowItem::fromWork(*work));
    }
    return vm;
}

const QUROGlobalSectionBaseItem *QUROGlobalSectionShowBabyViewModel::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? &m_items[index] : nullptr;
}

QVariantList QUROGlobalSectionShowBabyViewModel::itemList() const
{
    QVariantList list;
    for (const auto &item : m_items)
        list.append(item.toVariantMap());
    return list;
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
    qInfo().noquote() << "跳转类型：" + item->skipType + " id：" + item->detailId;
    QUROMethodChannel::instance()->excuteJumpWithRoutePath(babyShowRoute(item->detailId));
}

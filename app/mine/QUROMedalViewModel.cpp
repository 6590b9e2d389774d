/*
 * Keeps the medals as shared items and copies them into the list models the page shows. initData
 * fills all three lists from the server, while setEarnedMedals fills only the earned one from
 * route arguments. Taps, wear answers and MedalWearEvents signals change flags on the items, and
 * the models follow only when publish runs. Server answers are dropped once the session token
 * differs from the one taken at construction.
 */
#include "mine/QUROMedalViewModel.h"

#include "core/Async.h"
#include "core/LoadingOverlay.h"
#include "core/Logging.h"
#include "mine/CoinsReport.h"
#include "mine/MedalWearEvents.h"
#include "network/QUROUserInfoViewModel.h"
#include "shell/QURORoutes.h"
#include "shell/QUROMethodChannel.h"

namespace {

constexpr int kMedalMessageType = 101;
// The model receives copies, so a later flag change on a shared item stays invisible until the
// next fill.
void fill(RecordListModel<MedalItem> &model, const std::vector<std::shared_ptr<MedalItem>> &items)
{
    QList<MedalItem> records;
    for (const auto &item : items)
        records << *item;
    model.setRecords(std::move(records));
}

} // namespace

QUROMedalViewModel::QUROMedalViewModel(QObject *parent)
    : QObject(parent)
    , m_token(QUROUserInfoViewModel::shareInstance()->token())
{
    auto *events = MedalWearEvents::instance();
    events->subscribe();
    connect(events, &MedalWearEvents::wearing, this, &QUROMedalViewModel::onMedalWearingUpdate);
    connect(events, &MedalWearEvents::wearPageLeft, this, &QUROMedalViewModel::judgeWearingChange);
}

QUROMedalViewModel::~QUROMedalViewModel()
{
    // A page that was never named has reported no view, so it reports no exit either.
    if (!m_pageName.isEmpty())
        coinsreport::exit(m_pageName.toLatin1().constData());
}

void QUROMedalViewModel::setPageName(const QString &name)
{
    if (name == m_pageName)
        return;
    const bool first = m_pageName.isEmpty();
    m_pageName = name;
    if (first)
        coinsreport::view(name.toLatin1().constData());
    emit pageNameChanged();
}

QStringList QUROMedalViewModel::tabs() const
{
    return {QStringLiteral("全部"), QStringLiteral("已获得"), QStringLiteral("未获得")};
}

// Blank while both the full and the earned list are empty, so the hint does not appear while the
// wall is still loading.
QString QUROMedalViewModel::getEmptyHintText() const
{
    return isInit() ? QStringLiteral("暂未获得徽章") : QString();
}

bool QUROMedalViewModel::stale() const
{
    return QUROUserInfoViewModel::shareInstance()->token() != m_token;
}

void QUROMedalViewModel::publish()
{
    fill(m_allModel, m_all);
    fill(m_earnedModel, m_earned);
    fill(m_otherModel, m_other);
    emit medalsChanged();
}

void QUROMedalViewModel::initData()
{
    m_all.clear();
    m_earned.clear();
    m_other.clear();
    // Empties the page at once; if the request then fails, it stays empty.
    publish();
    async::then(m_client.getMedals(), this, [this](const ServiceResult<std::shared_ptr<const MedalModel>> &result) {
        if (stale())
            return;
        if (!result)
            return;
        // Cleared again because another call may have filled the lists while this request was
        // running, and appending to them would show medals twice.
        m_all.clear();
        m_earned.clear();
        m_other.clear();
        for (const auto &medal : result.value()->medals.value_or(QList<std::shared_ptr<const Medal>>())) {
            auto item = std::make_shared<MedalItem>();
            item->medal = medal;
            item->wearing = medal->isWearing.value_or(false);
            m_all.push_back(item);
        }
        for (const auto &item : m_all)
            (item->gotted() ? m_earned : m_other).push_back(item);
        publish();
    });
}

void QUROMedalViewModel::setEarnedMedals(const QVariantList &medals)
{
    m_earned.clear();
    for (const QVariant &value : medals) {
        auto medal = MedalItem::medalFrom(value.toMap());
        if (!medal.ok()) {
            qCWarning(lcMine).noquote() << "徽章参数无法识别：" + medal.error().toString();
            // One unreadable entry is logged and left out; the rest of the list is still used.
            continue;
        }
        auto item = std::make_shared<MedalItem>();
        item->medal = medal.value();
        item->wearing = medal.value()->isWearing.value_or(false);
        m_earned.push_back(item);
    }
    publish();
    // Still false only when no entry was accepted and no wall was loaded before.
    if (!isInit())
        initData();
}

QVariantList QUROMedalViewModel::earnedArguments() const
{
    QVariantList out;
    for (const auto &item : m_earned)
        out << item->toArgument();
    return out;
}

QVariantMap QUROMedalViewModel::wornMedal() const
{
    for (const auto &item : m_earned)
        if (item->wearing)
            return item->toArgument();
    return {};
}

void QUROMedalViewModel::leaveWearPage() const
{
    MedalWearEvents::instance()->wearPageClosed(wornMedal());
}

void QUROMedalViewModel::onTabClick(int index)
{
    if (index == m_currentIndex || index < 0 || index >= tabs().size())
        return;
    m_currentIndex = index;
    emit currentIndexChanged();
}

std::shared_ptr<MedalItem> QUROMedalViewModel::itemAt(List list, int index) const
{
    const auto &items = list == All ? m_all : list == Earned ? m_earned : m_other;
    // An index outside the list gives null, which the callers treat as nothing to do.
    return index >= 0 && index < int(items.size()) ? items[std::size_t(index)] : nullptr;
}

void QUROMedalViewModel::tapMedal(List list, int index)
{
    const auto item = itemAt(list, index);
    if (!item)
        return;
    coinsreport::click(m_pageName.toLatin1().constData(), QStringLiteral("clickmedalitem"),
                       item->medal->name.value_or(QStringLiteral("")));
    // A medal that does not say whether it was earned, and is not worn, only has its click
    // reported.
    if (!item->medal->isGotted.has_value() && !item->wearing)
        return;
    // The first tap on an earned, unworn medal selects it. A second tap finds it selected and
    // opens the native page, as does a tap on a worn medal.
    if (item->gotted() && !item->wearing && !item->selected) {
        onMedalSelect(item);
        return;
    }
    openNativeMedal(*item);
}

void QUROMedalViewModel::openNativeMedal(const MedalItem &item) const
{
    const QVariantMap message{{QStringLiteral("type"), kMedalMessageType},
                              {QStringLiteral("body"), item.toArgument()}};
    QUROMethodChannel::instance()->excuteJumpWithRoutePath(QURONativeRouteUtils::getRoute(), message);
}

void QUROMedalViewModel::onMedalSelect(const std::shared_ptr<MedalItem> &item)
{
    for (const auto &other : m_earned)
        other->selected = false;
    item->selected = true;
    publish();
}

void QUROMedalViewModel::wearMedal(List list, int index)
{
    const auto item = itemAt(list, index);
    if (!item)
        return;
    // The callback holds the item itself, not its index, so the item outlives a rebuild of the
    // lists before the answer comes.
    async::then(m_client.updateMedalWear(item->seq()), this, [this, item](const ServiceResult<Done> &result) {
        if (stale())
            return;
        if (!result) {
            LoadingOverlay::instance()->showToast(QStringLiteral("佩戴失败，请稍后再试"));
            return;
        }
        // The flags move only after the server has accepted, so a failure leaves the worn medal as
        // it was.
        for (const auto &other : m_earned)
            other->wearing = false;
        item->wearing = true;
        item->selected = false;
        LoadingOverlay::instance()->showToast(QStringLiteral("佩戴成功"));
        publish();
    });
}

// Makes the flags match one number: with 3, 7 and 9 earned, setWorn(7) marks 7 and clears 3 and 9.
// A number that no earned medal has leaves none worn.
void QUROMedalViewModel::setWorn(qint64 seq)
{
    for (const auto &item : m_earned) {
        item->wearing = item->seq() == seq;
        if (item->wearing)
            item->selected = false;
    }
    publish();
}

void QUROMedalViewModel::onMedalWearingUpdate(qint64 seq)
{
    setWorn(seq);
}

void QUROMedalViewModel::judgeWearingChange(const QVariantMap &medal)
{
    // wornMedal gives an empty map when nothing is worn; the flags here then stay untouched.
    if (medal.isEmpty())
        return;
    auto parsed = MedalItem::medalFrom(medal);
    if (!parsed.ok())
        return;
    setWorn(parsed.value()->seq.value_or(0));
}

#include "moc_QUROMedalViewModel.cpp"

#include "home/HomeTopBarViewModel.h"

#include "core/Async.h"
#include "home/HomeTabModel.h"
#include "home/HomeTopModel.h"
#include "home/QUROHomeScreenTemplateFactory.h"
#include "network/HttpResultUtils.h"
#include "network/QURODioNetWorkRequest.h"

#include <QDebug>

namespace {
HomeBarItem fixedTab(const char *title, const char *blockIndex = "")
{
    HomeBarItem item;
    item.title = QString::fromUtf8(title);
    item.blockIndex = QString::fromLatin1(blockIndex);
    return item;
}
} // namespace

HomeTopBarViewModel::HomeTopBarViewModel(QObject *parent)
    : QObject(parent)
    , m_tabs(new HomeTabModel(this))
{
    requestTabs();
}

void HomeTopBarViewModel::requestTabs()
{
    const Json params = {{"parentId", 0}};
    async::then(QURODioNetWorkRequest::POST_RequestForResponse(QString::fromLatin1(kTabListPath), params), this,
                [this](const HttpReply &reply) {
                    if (!reply)
                        return;
                    const auto body = HttpResultUtils::getBody(*reply);
                    if (!body) {
                        qWarning().noquote() << "频道列表请求失败：" + body.error().msgInfo.value_or(QString());
                        return;
                    }
                    applyTabList(body.value());
                });
}

void HomeTopBarViewModel::removeNotuitableShowModule(QList<HomeBarItem> &items)
{
    items.removeIf([](const HomeBarItem &item) { return !item.h5Url.isEmpty(); });
}

std::optional<QList<HomeBarItem>> HomeTopBarViewModel::assembleTabs(const Json &body)
{
    if (!body.is_array()) {
        qWarning().noquote() << "频道列表不是数组";
        return std::nullopt;
    }
    QList<HomeBarItem> items;
    for (const Json &element : body) {
        if (element.is_object()) {
            const auto name = element.find("blockName");
            if (name != element.end() && name->is_string())
                qInfo().noquote() << "blockName：" + toQString(*name);
        }
        const auto block = HomeTopModel::fromJson(element);
        if (!block) {
            qWarning().noquote() << "频道解析失败：" + block.error().toString();
            return std::nullopt;
        }
        HomeBarItem item;
        item.title = block->blockName;
        item.blockIndex = block->blockIndex;
        item.h5Url = block->h5Url;
        items.append(item);
    }
    removeNotuitableShowModule(items);
    if (items.size() < 3) {
        qWarning().noquote() << "频道不足，无法放置固定频道";
        return std::nullopt;
    }
    items.insert(2, fixedTab("会员", "APP_MES_PAGE"));
    items.insert(kMallIndex, fixedTab("商城"));
    items.insert(kArtIndex, fixedTab("艺培"));
    items.append(fixedTab("我的"));
    return items;
}

bool HomeTopBarViewModel::applyTabList(const Json &body)
{
    auto items = assembleTabs(body);
    if (!items)
        return false;
    for (int i = 0; i < items->size(); ++i)
        (*items)[i].setSelected(i == m_currentIndex);
    QList<HomePageEntry> pages;
    pages.append(QUROHomeScreenTemplateFactory::templateFactoryWithType(items->first()));
    while (pages.size() < items->size())
        pages.append(HomePageEntry::placeholder());
    m_tabs->reset(std::move(*items), std::move(pages));
    emit itemsChanged();
    return true;
}

int HomeTopBarViewModel::count() const
{
    return m_tabs->rowCount();
}

QList<HomeBarItem> HomeTopBarViewModel::items() const
{
    return m_tabs->items();
}

QString HomeTopBarViewModel::placeholderTypeName() const
{
    return QString::fromLatin1(HomePageEntry::kPlaceholderTypeName);
}

void HomeTopBarViewModel::setTopBarVisible(bool visible)
{
    if (m_topBarVisible == visible)
        return;
    m_topBarVisible = visible;
    emit topBarVisibleChanged();
}

void HomeTopBarViewModel::clickTopBarItem(int index)
{
    const int last = count() - 1;
    if (index == m_currentIndex || index < 0 || index > last)
        return;
    const QString tapped = m_tabs->items()[index].title;
    for (int i = 0; i <= last; ++i) {
        HomeBarItem item = m_tabs->items()[i];
        const bool selected = item.title == tapped;
        if (item.isSelected() != selected) {
            item.setSelected(selected);
            m_tabs->setItem(i, item);
        }
    }
    m_currentIndex = index;
    setTopBarVisible(!(index == kMallIndex || index == kArtIndex || index == last));
    if (m_tabs->pages()[index].typeName == placeholderTypeName()) {
        if (index == last)
            m_tabs->setPage(index, HomePageEntry::modulePage("Zurma/Mine", "QUROMineScreenPadPage"));
        else if (index == kMallIndex)
            m_tabs->setPage(index, HomePageEntry::modulePage("Zurma/Mall", "QUROMallHomePage"));
        else if (index == kArtIndex)
            m_tabs->setPage(index, HomePageEntry::modulePage("Zurma/Art", "QUROArtTrainingPage"));
        else
            m_tabs->setPage(index, QUROHomeScreenTemplateFactory::templateFactoryWithType(m_tabs->items()[index]));
    }
    emit currentIndexChanged();
}

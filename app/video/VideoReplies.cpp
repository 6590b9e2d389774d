#include "video/VideoReplies.h"

#include "network/ResultListWrapper.h"
#include "video/QuroVideoClarity.h"

namespace videoreply {

const QMap<QString, QString> &clarityNames()
{
    static const QMap<QString, QString> names{{QStringLiteral("FD"), QStringLiteral("流畅")},
                                              {QStringLiteral("LD"), QStringLiteral("标清")},
                                              {QStringLiteral("SD"), QStringLiteral("高清")},
                                              {QStringLiteral("HD"), QStringLiteral("超清")}};
    return names;
}

ServiceResult<QList<QUROClarityItem>> clarityItems(const Json &answer)
{
    const Json *list = nullptr;
    if (answer.is_object() && answer.contains("body") && answer["body"].is_object() && answer["body"].contains("playInfo"))
        list = &answer["body"]["playInfo"];
    if (!list || !list->is_array())
        return service::unreadable(QStringLiteral("body.playInfo: expected a list"));
    QList<QUROClarityItem> items;
    for (const Json &element : *list) {
        auto clarity = service::record<QuroVideoClarity>(element);
        if (!clarity.ok())
            return clarity.error();
        const QString code = clarity.value()->definition;
        items.append({clarityNames().value(code, code), clarity.value()->playURL, items.isEmpty()});
    }
    return items;
}

ServiceResult<VideoInfoList> resItems(const Json &body)
{
    auto page = service::record<ResultListWrapper<VideoInfo>>(body);
    if (!page.ok())
        return page.error();
    return page.value()->resItems.value_or(VideoInfoList{});
}

ServiceResult<ItemRecommendList> recommendList(const Json &body)
{
    if (!body.is_array())
        return ItemRecommendList{};
    ItemRecommendList items;
    for (const Json &element : body) {
        auto item = service::record<ItemRecommend>(element);
        if (!item.ok())
            return item.error();
        items.append(item.value());
    }
    return items;
}

} // namespace videoreply

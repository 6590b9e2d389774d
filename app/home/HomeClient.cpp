/*
 * Posts the two home requests and turns each JSON body into typed data. channels() and page() pass
 * the reply through service::map to channelsFrom() or pageFrom(), which are static and work on a
 * body alone. A body that cannot be parsed becomes a failed result that carries the parser's
 * message.
 */
#include "home/HomeClient.h"

#include "core/Logging.h"
#include "home/HomeTopModel.h"
#include "uisection/HomeDataModel.h"

ServiceFuture<QList<HomeBarItem>> HomeClient::channels() const
{
    return service::map(service::post(QString::fromLatin1(kTabListPath), Json{{"parentId", 0}}), &channelsFrom);
}

ServiceFuture<std::shared_ptr<const HomeDataModel>> HomeClient::page(const QString &blockIndex) const
{
    return service::map(service::post(QString::fromLatin1(kPagePath), pageParameters(blockIndex)), &pageFrom);
}

Json HomeClient::pageParameters(const QString &blockIndex)
{
    // parentId is the string "0" here, while channels() sends the number 0.
    return {{"version", "0"}, {"blockIndex", blockIndex.toStdString()}, {"parentId", "0"}};
}

ServiceResult<QList<HomeBarItem>> HomeClient::channelsFrom(const Json &body)
{
    // An empty array passes this check and gives an empty list, not a failure.
    if (!body.is_array())
        return service::unreadable(QStringLiteral("频道列表不是数组"));
    QList<HomeBarItem> items;
    for (const Json &element : body) {
        if (element.is_object()) {
            const auto name = element.find("blockName");
            if (name != element.end() && name->is_string())
                qCInfo(lcHome).noquote() << "blockName：" + toQString(*name);
        }
        // One unreadable block fails the whole list, and the tabs already read are dropped. Its
        // name is logged above, before parsing, so the log shows where the list broke.
        const auto block = HomeTopModel::fromJson(element);
        if (!block)
            return service::unreadable(QStringLiteral("频道解析失败：") + block.error().toString());
        HomeBarItem item;
        item.title = block->blockName;
        item.blockIndex = block->blockIndex;
        item.h5Url = block->h5Url;
        items.append(item);
    }
    return items;
}

ServiceResult<std::shared_ptr<const HomeDataModel>> HomeClient::pageFrom(const Json &body)
{
    const auto parsed = HomeDataModel::fromJson(body);
    if (!parsed)
        return service::unreadable(QStringLiteral("页面数据无法解析：") + parsed.error().toString());
    // qCDebug evaluates its arguments only while the category is enabled, so the body is not
    // serialized otherwise.
    qCDebug(lcNetBody).noquote() << "请求：" + QString::fromLatin1(kPagePath) + " 数据成功，数据为："
                                        + QString::fromStdString(body.dump());
    return parsed.value();
}

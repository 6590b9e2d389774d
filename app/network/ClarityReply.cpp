#include "network/ClarityReply.h"

#include "network/QuroVideoClarity.h"

namespace clarityreply {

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

} // namespace clarityreply

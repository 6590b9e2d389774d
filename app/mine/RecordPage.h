#pragma once

#include "core/Logging.h"
#include "network/ServiceResult.h"

#include <QList>

#include <algorithm>
#include <memory>

// One page of a list answer ("resItems" and "total") of the signed-in
// user's records: an entry that cannot be read is left out and logged, an
// answer without the list fails.
template <class Record>
struct RecordPage
{
    using Entry = std::shared_ptr<const Record>;

    QList<Entry> entries;
    qint64 total = 0;

    // `what` names the entries in the log ("收藏条目").
    static ServiceResult<RecordPage> from(const Json &body, const char *what)
    {
        if (!body.is_object() || !body.contains("resItems") || !body["resItems"].is_array())
            return service::unreadable(QStringLiteral("resItems: expected a list"));
        RecordPage page;
        if (body.contains("total") && body["total"].is_number_integer())
            page.total = body["total"].get<qint64>();
        for (const Json &item : body["resItems"]) {
            auto entry = Record::fromJson(item);
            if (!entry.ok()) {
                qCWarning(lcMine).noquote() << QString::fromUtf8(what) + QStringLiteral("无法识别：") + entry.error().toString();
                continue;
            }
            page.entries << entry.value();
        }
        page.total = std::max<qint64>(page.total, page.entries.size());
        return page;
    }
};

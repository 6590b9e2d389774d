#pragma once

#include "network/ServiceResult.h"
#include "uisection/QuroVideoHistoryModel.h"

#include <QList>

// The signed-in user's watch history. Stateless.
class PlayHistoryClient
{
public:
    using History = QList<std::shared_ptr<const QuroVideoHistoryModel>>;
    struct Page
    {
        History entries;
        qint64 total = 0;
    };

    static constexpr const char *kHistoryPath = "/mkt/playHistory";
    static constexpr const char *kForgetPath = "/urm/deleteVideoRecord";
    static constexpr const char *kClearPath = "/urm/clearVideoRecord";

    // The newest entries, at most `count`; an entry that cannot be read is
    // left out, an answer without a "videos" list fails.
    ServiceFuture<History> latest(int count, bool overlay = true) const;
    // One page of the whole history, newest first (without the overlay: the
    // page shows its own load state).
    ServiceFuture<Page> page(int pageNum, int pageSize) const;
    // Removes the entry of one episode (`alyId`).
    ServiceFuture<Done> forget(const QString &alyId) const;
    // Removes every entry.
    ServiceFuture<Done> clear() const;

    static ServiceResult<Page> pageFrom(const Json &body);

private:
    static ServiceResult<History> historyFrom(const Json &body);
    static Json pageParameters(int pageNum, int pageSize);
};

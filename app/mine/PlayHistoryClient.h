#pragma once

#include "network/ServiceResult.h"
#include "uisection/QuroVideoHistoryModel.h"

#include <QList>

// The signed-in user's watch history. Stateless.
class PlayHistoryClient
{
public:
    using History = QList<std::shared_ptr<const QuroVideoHistoryModel>>;

    // The newest entries, at most `count`; an entry that cannot be read is
    // left out, an answer without a "videos" list fails.
    ServiceFuture<History> latest(int count) const;

private:
    static ServiceResult<History> historyFrom(const Json &body);
};

#pragma once

#include "home/HomeBarItem.h"
#include "network/ServiceResult.h"

#include <QList>
#include <QString>

#include <memory>

struct HomeDataModel;

// The home requests. Stateless: one function per endpoint, typed results.
class HomeClient
{
public:
    static constexpr const char *kTabListPath = "/mkt/block/getIndexListNew";
    static constexpr const char *kPagePath = "/mkt/block/getByIndex";

    // The service's channels, in list order.
    ServiceFuture<QList<HomeBarItem>> channels() const;
    // The laid-out page of one channel.
    ServiceFuture<std::shared_ptr<const HomeDataModel>> page(const QString &blockIndex) const;

    static Json pageParameters(const QString &blockIndex);
    // The channels of a tab-list body; a body or block that cannot be read fails.
    static ServiceResult<QList<HomeBarItem>> channelsFrom(const Json &body);
    static ServiceResult<std::shared_ptr<const HomeDataModel>> pageFrom(const Json &body);
};

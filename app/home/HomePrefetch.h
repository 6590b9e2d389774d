#pragma once

#include "home/HomeBarItem.h"
#include "home/HomeClient.h"
#include "network/ServiceResult.h"

#include <QList>
#include <QString>

#include <memory>

struct HomeDataModel;

// The home window's first requests, sent at start before its view is built,
// so the replies come in while the view's types load: the channel list, then
// the first tab's page. Each is handed once to the first view that asks for
// it within a few seconds; every other request goes to the service.
class HomePrefetch
{
public:
    static void start();

    // The prefetched reply when there is one for this view, else `client`'s request.
    static ServiceFuture<QList<HomeBarItem>> channels(const HomeClient &client);
    static ServiceFuture<std::shared_ptr<const HomeDataModel>> page(const HomeClient &client,
                                                                    const QString &blockIndex);
};

#pragma once

#include "home/HomeBarItem.h"
#include "network/ServiceResult.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

struct HomeDataModel;

// The home window's first requests, sent at start before its view is built,
// so the replies come in while the view's types load: the channel list, then
// the first tab's page. Each is handed once to the first view that asks for
// it within a few seconds; every other request goes to the service.
class HomePrefetch
{
public:
    static void start();

    static std::optional<ServiceFuture<QList<HomeBarItem>>> takeChannels();
    static std::optional<ServiceFuture<std::shared_ptr<const HomeDataModel>>> takePage(const QString &blockIndex);
};

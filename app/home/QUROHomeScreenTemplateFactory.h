#pragma once

#include "home/HomePageEntry.h"

struct HomeBarItem;

// Chooses the page of a service tab.
class QUROHomeScreenTemplateFactory
{
public:
    static constexpr const char *kTemplateTypeName = "QUROHomeScreenTemplate";
    static constexpr const char *kWebTypeName = "QUROPatformView";

    // The web view for tabs with a web address, otherwise the server-laid-out
    // page for the tab's page key.
    static HomePageEntry templateFactoryWithType(const HomeBarItem &item);
    static QString webAddress(const QString &h5Url);
};

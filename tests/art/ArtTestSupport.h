/*
 * Points the process-wide state that the art code reads, namely its configuration, location record
 * and content navigator, at objects owned by the running test. SetUp() does this before the test
 * body, which may then replace a single reply, act on a view model and read back sent(), paths()
 * or pushed. The shared objects outlive the test, so what they hold of it has to be released in
 * TearDown().
 */
#pragma once

#include "ArtFixtures.h"
#include "ScriptedHttpServer.h"
#include "support/WaitFor.h"

#include "core/Config.h"
#include "shell/Navigator.h"
#include "shell/NavigatorMachine.h"
#include "shell/QUROLocationManager.h"
#include "art/ArtFeature.h"

#include <QFile>
#include <QStandardPaths>
#include <QVariantMap>

#include <gtest/gtest.h>

namespace artfixtures {
// The organisation record of fixtures/detail.json.
inline Json detailFixture()
{
    // ART_FIXTURES must be a string literal set by the build, because it is joined to the file
    // name at compile time.
    QFile file(QStringLiteral(ART_FIXTURES "/detail.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return Json::parse(file.readAll().toStdString());
}
} // namespace artfixtures

// A scripted service with every art path answered, the location record set
// to Changsha and a content navigator that records what it is asked to show.
class ArtTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        using namespace artfixtures;
        // Moves Qt's standard folders to test locations, away from the user's own settings.
        QStandardPaths::setTestModeEnabled(true);
        Config::mutableInstance().apiBaseUrl = server.baseUrl();
        server.setReply(kBannerPath, {200, successReply(banner())});
        server.setReply(kCategoriesPath, {200, successReply(categories(7))});
        server.setReply(kRecommendPath, {200, successReply(orgPage({1, 2, 3}))});
        server.setReply(kSearchPath, {200, successReply(orgPage({4, 5}))});
        server.setReply(kFirstPath, {200, successReply(Json::array({subCategory(1, "美术"), subCategory(7, "体育")}))});
        // The third level travels inside the second: 101 holds 1011 and 1012, so one reply fills a
        // whole group of chips.
        server.setReply(kSubPath, {200, successReply(Json::array({subCategory(101, "儿童画",
                                                                          Json::array({subCategory(1011, "创意画"),
                                                                                       subCategory(1012, "水彩画")}))}))});
        server.setReply(kAreasPath, {200, successReply(areas())});
        server.setReply(kOrdersPath, {200, successReply(orders())});
        setLocation("430100", "长沙市", "28.239451", "113.044553");
        ArtFeature::registerFeature();
        navigator.setContentNavigator(true);
        NavigatorMachine::sharedInstance().setContentNavigator(&navigator);
        QObject::connect(&navigator, &Navigator::pushRequested,
                         [this](const QUrl &, const QVariantMap &arguments, const QVariantMap &) {
                             // The route is read from the navigator while the signal is being
                             // delivered, and the arguments come from the signal.
                             pushed.append({navigator.currentRoute(), arguments});
                         });
    }

    // The machine is a singleton and would otherwise keep a pointer to this test's destroyed
    // navigator.
    void TearDown() override { NavigatorMachine::sharedInstance().setContentNavigator(nullptr); }

    static void setLocation(const QString &code, const QString &name, const QString &lat, const QString &lng)
    {
        QUROLocationManager::shareInstance()->excuteUpdateData(
            {{"cityCode", code}, {"cityName", name}, {"lat", lat}, {"lng", lng}});
    }

    // The parameters of every request sent to `path`, in order.
    std::vector<Json> sent(const char *path) const
    {
        std::vector<Json> out;
        // Parsing without exceptions turns an unreadable body into a discarded value, so the
        // result still has one entry per request.
        for (const auto &request : server.requestsTo(path))
            out.push_back(Json::parse(request.body, nullptr, false));
        return out;
    }

    std::vector<std::string> paths() const
    {
        std::vector<std::string> out;
        for (const auto &request : server.requests())
            out.push_back(request.path);
        return out;
    }

    struct Push
    {
        QString route;
        QVariantMap arguments;
    };

    ScriptedHttpServer server;
    Navigator navigator;
    QList<Push> pushed;
};

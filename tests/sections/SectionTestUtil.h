/*
 * Builds sections from JSON, scripts the HTTP service and records navigation for the section
 * tests. sectionOf runs the real parser, so view models get a Child made from parsed data.
 * SectionService and JumpRecorder work by changing process-wide state (config, route table, root
 * navigator, message center), so a test creates them before the click or request it observes and
 * keeps them alive until the answer is checked.
 */
#pragma once

#include "ScriptedHttpServer.h"
#include "core/Config.h"
#include "core/Json.h"
#include "shell/Navigator.h"
#include "shell/QUROMethodChannel.h"
#include "shell/QURORoutes.h"
#include "shell/QUROVantrelMessageCenter.h"
#include "uisection/Child.h"
#include "uisection/QUROGlobalSectionBaseItem.h"

#include <QSignalSpy>
#include <QStandardPaths>

#include <memory>
#include <string>

// A parsed section with the given code and items.
inline std::shared_ptr<const Child> sectionOf(const char *code, const Json &blockItems, Json extra = Json::object())
{
    Json json{{"blockId", 7}, {"blockIndex", code}, {"blockName", "标题"}, {"moreLabel", "更多"},
              {"jumpUrl", "quro://app/filterpage"}, {"blockItems", blockItems}};
    // Keys in extra replace the defaults of the same name or add new ones, such as
    // mesPageUserInfo.
    json.update(extra);
    auto parsed = Child::fromJson(json);
    // A parse failure gives null, which tests can catch with ASSERT_TRUE(section).
    if (!parsed)
        return nullptr;
    return parsed.value();
}

// A category icon as the art and mall pages hand it to their sections.
inline QUROGlobalSectionBaseItem iconOf(const QString &detailId, const QString &title, const QString &description = {},
                                        const QString &imageUrl = {})
{
    QUROGlobalSectionBaseItem item;
    item.detailId = detailId;
    item.itemTitle = title;
    item.itemDesc = description;
    item.imageUrl = imageUrl;
    return item;
}

// A scripted service wired into the config.
struct SectionService
{
    ScriptedHttpServer server;

    SectionService()
    {
        // Test mode redirects the standard paths, keeping the user's own files out of the run.
        QStandardPaths::setTestModeEnabled(true);
        // Has to happen before a view model sends its request, or the request goes to the previous
        // address.
        Config::mutableInstance().apiBaseUrl = server.baseUrl();
    }

    void reply(const std::string &path, const std::string &body)
    {
        // The other reply fields keep their defaults; a test that needs a delay calls
        // server.setReply itself.
        ScriptedHttpServer::Reply r;
        r.body = body;
        server.setReply(path, r);
    }
};

// A root navigator that records pushes and desktop route messages; routes
// given are put in the route table.
struct JumpRecorder
{
    Navigator navigator;
    // Declared after navigator, because members are initialized in declaration order and the spy
    // connects to it.
    QSignalSpy pushes{&navigator, &Navigator::pushRequested};
    QList<QVariantMap> desktopRoutes;
    // Holds the url of each not-found message and the word "login" for a login tip, so its size
    // counts both.
    QList<QString> notFound;

    explicit JumpRecorder(const QStringList &routes = {})
    {
        RouteMap map;
        // The routes share one page address, as tests compare route names and arguments, not
        // pages.
        for (const QString &route : routes)
            map.insert(route, RoutePage{QUrl(QStringLiteral("qrc:/page.qml"))});
        QURORoutes::instance().registerRoutesWithMap(map);
        QUROMethodChannel::instance()->setRootNavigator(&navigator);
        auto *center = QUROVantrelMessageCenter::shareInstance();
        center->registerMessage(QString::fromLatin1(messages::kDesktopRoute),
                                [this](const QVariantMap &body) { desktopRoutes << body; });
        center->registerMessage(QString::fromLatin1(messages::kDesktopNotFound),
                                [this](const QVariantMap &body) { notFound << body.value("url").toString(); });
        center->registerMessage(QString::fromLatin1(messages::kDesktopLoginTip),
                                [this](const QVariantMap &) { notFound << QStringLiteral("login"); });
    }
    ~JumpRecorder()
    {
        // The handlers capture this, so they are removed while the lists they write to still
        // exist.
        auto *center = QUROVantrelMessageCenter::shareInstance();
        center->removeMessage(QString::fromLatin1(messages::kDesktopRoute));
        center->removeMessage(QString::fromLatin1(messages::kDesktopNotFound));
        center->removeMessage(QString::fromLatin1(messages::kDesktopLoginTip));
        QUROMethodChannel::instance()->setRootNavigator(nullptr);
    }

    // Argument 1 of pushRequested is the argument map; without a push the result is an empty map.
    QVariantMap lastPushArguments() const { return pushes.isEmpty() ? QVariantMap() : pushes.last().at(1).toMap(); }
};

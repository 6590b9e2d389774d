/*
 * Drives the search and filter pages through opening a route and going back, once on a navigator
 * view and once without one. Real QML pages are loaded against a scripted local server, and each
 * move is checked by its returned outcome, by the navigator's route or depth, and by the messages
 * posted on the desktop bus. The route map, the root navigator and the base addresses are
 * process-wide, so the fixture sets them before each test builds a page.
 */
#include "SearchFixtures.h"

#include "support/ScriptedHttpServer.h"
#include "support/VisualTree.h"
#include "support/WaitFor.h"

#include "core/Config.h"
#include "network/QURODioNetWorkRequest.h"
#include "shell/Navigation.h"
#include "shell/Navigator.h"
#include "shell/QUROMethodChannel.h"
#include "shell/QURORoutes.h"
#include "shell/QUROVantrelMessageCenter.h"

#include <QFile>
#include <QMetaEnum>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

using namespace searchfixtures;

namespace {

constexpr char kImports[] = "qrc:/qt-project.org/imports/";

// Names of the desktop bus messages posted while alive, in order.
struct BusLog
{
    // The handlers capture this object's address, so the log has to stay where it was built; a
    // copy would receive nothing.
    BusLog()
    {
        for (const char *name : kNames)
            QUROVantrelMessageCenter::shareInstance()->registerMessage(
                QString::fromLatin1(name), [this, name](const QVariantMap &) { seen.emplace_back(name); });
    }
    // Runs before the member vector is destroyed, so no handler is left that would append to a
    // dead log.
    ~BusLog()
    {
        for (const char *name : kNames)
            QUROVantrelMessageCenter::shareInstance()->removeMessage(QString::fromLatin1(name));
    }
    static constexpr const char *kNames[] = {messages::kDesktopPartGoBack, messages::kDesktopLoginTip,
                                             messages::kDesktopNotFound};
    std::vector<std::string> seen;
};

using Names = std::vector<std::string>;

// One page under test: its key in the route map, and its QML file relative to the import root.
struct PageCase
{
    const char *route;
    const char *component;
};

// The search page and the filter page, each under its own route.
constexpr PageCase kPages[] = {
    {"/search", "Zurma/Search/QUROSearchPage.qml"},
    {"filterpage", "Zurma/FilterPage/QUROFilterPage.qml"},
};

class NavigationTest : public ::testing::Test
{
protected:
    // The replies are in place before a page exists, since a page may send requests as soon as it
    // is created.
    void SetUp() override
    {
        QURODioNetWorkRequest::instance()->setTokenSource([] { return QString(); });
        Config::mutableInstance().apiBaseUrl = server.baseUrl();
        Config::mutableInstance().layoutApiBaseUrl = server.baseUrl();
        server.setReply(kSearchPath, {200, searchReply(model(Json::array({program("熊猫", {6})}), 7))});
        server.setReply(kRecommendPath, {200, recommendReply(4)});
        server.setReply(kLabelsPath, {200, labels().dump()});
        server.setReply(kAlbumsPath, {200, albumsReply(6)});

        ASSERT_TRUE(dir.isValid());
        QFile target(dir.filePath("Target.qml"));
        ASSERT_TRUE(target.open(QIODevice::WriteOnly));
        target.write("import QtQuick\nRectangle { objectName: \"targetPage\"; color: \"white\" }\n");
        target.close();
        // The target page is a plain local file, recognised later by its object name. The
        // temporary directory is a fixture member, so the file outlives every view that loads it.
        RouteMap routes{{"/target", RoutePage{QUrl::fromLocalFile(target.fileName())}}};
        for (const PageCase &page : kPages)
            routes.insert(page.route, RoutePage{QUrl(kImports + QString::fromLatin1(page.component))});
        QURORoutes::instance().registerRoutesWithMap(routes);
        // Clears a navigator that an earlier test may have left in the singleton; otherwise a page
        // without its own view could still find one to open routes on.
        QUROMethodChannel::instance()->setRootNavigator(nullptr);
        window.resize(1000, 800);
        window.show();
    }

    // A page made outside any navigator view.
    std::unique_ptr<QQuickItem> loosePage(const PageCase &page)
    {
        QQmlComponent component(&engine, QUrl(kImports + QString::fromLatin1(page.component)));
        std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem *>(component.create()));
        // An ASSERT macro needs a function returning void, so this one only records the failure,
        // and the caller must check for null.
        EXPECT_TRUE(item) << component.errorString().toStdString();
        if (item) {
            // The parent item only places the page in the scene; the returned pointer keeps
            // ownership.
            item->setParentItem(window.contentItem());
            item->setSize(QSizeF(1000, 800));
        }
        return item;
    }

    // Sends a real mouse click to the item's centre in window coordinates: a 40 by 40 item at
    // scene point (10, 10) is clicked at (30, 30).
    void click(QQuickItem *item)
    {
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
    }

    ScriptedHttpServer server;
    QTemporaryDir dir;
    QQuickWindow window;
    // Declared last, so it is destroyed first, while the window still exists. Pages are locals of
    // the tests and go before both.
    QQmlEngine engine;
};

// The true argument creates the attached object if the page has none yet, so a page that never
// used it can still be asked.
Navigation *navigationOf(QObject *page)
{
    return qobject_cast<Navigation *>(qmlAttachedPropertiesObject<Navigation>(page, true));
}

} // namespace

// Outcomes print by name.
void PrintTo(Navigation::Outcome outcome, std::ostream *out)
{
    *out << QMetaEnum::fromType<Navigation::Outcome>().valueToKey(int(outcome));
}

// From a page of either feature on a navigator view, the page's navigation
// opens a route over it and goes back to it, and the page's own back arrow
// leaves it through the same way (showing the home top bar first).
TEST_F(NavigationTest, PagesOpenAndGoBackOnTheirNavigator)
{
    for (const PageCase &pageCase : kPages) {
        SCOPED_TRACE(pageCase.route);
        // Declared before the stack that receives its address, so the view is destroyed first.
        Navigator navigator;
        QQmlComponent stackComponent(&engine, QUrl(kImports + QStringLiteral("Zurma/Shell/NavigatorStack.qml")));
        std::unique_ptr<QQuickItem> stack(qobject_cast<QQuickItem *>(
            stackComponent.createWithInitialProperties({{"navigator", QVariant::fromValue(&navigator)}})));
        ASSERT_TRUE(stack) << stackComponent.errorString().toStdString();
        stack->setParentItem(window.contentItem());
        stack->setSize(QSizeF(1000, 800));
        // Reads the property anew on every call, because the current item changes with each push
        // and pop.
        auto shown = [&] { return stack->property("currentItem").value<QQuickItem *>(); };

        navigator.push(pageCase.route);
        ASSERT_TRUE(waitFor([&] { return shown() != nullptr; }));
        QQuickItem *page = shown();
        Navigation *navigation = navigationOf(page);
        ASSERT_TRUE(navigation);
        EXPECT_EQ(navigation->navigator(), &navigator);

        EXPECT_EQ(navigation->open("/target"), Navigation::Outcome::Pushed);
        // The route changes at once, while the view is given time to load and show the page.
        EXPECT_EQ(navigator.currentRoute().toStdString(), "/target");
        ASSERT_TRUE(waitFor([&] { return shown() && shown()->objectName() == "targetPage"; }));

        EXPECT_EQ(navigation->back(), Navigation::Outcome::Popped);
        EXPECT_EQ(navigator.currentRoute().toStdString(), pageCase.route);
        // Comparing pointers proves that the covered page was kept and not built again.
        ASSERT_TRUE(waitFor([&] { return shown() == page; }));
        runEventsFor(300); // the pop slide ends

        // Starts only now, so the log holds nothing but what the arrow causes.
        BusLog bus;
        const auto arrows = itemsNamed(page, "pageBack");
        ASSERT_EQ(arrows.size(), 1);
        click(arrows.first());
        EXPECT_EQ(navigator.depth(), 1);
        // Exactly one message: with a navigator to go back on, the host gets no login tip, unlike
        // in the next test.
        EXPECT_EQ(bus.seen, Names{messages::kDesktopPartGoBack});
    }
}

// Outside any navigator view, with no root navigator: a held route reports
// that nothing could open it, any other route and the way back go to the
// host, and the page's back arrow does the same.
TEST_F(NavigationTest, PagesWithoutANavigatorHandTheMoveToTheHost)
{
    for (const PageCase &pageCase : kPages) {
        SCOPED_TRACE(pageCase.route);
        std::unique_ptr<QQuickItem> page = loosePage(pageCase);
        ASSERT_TRUE(page);
        Navigation *navigation = navigationOf(page.get());
        ASSERT_TRUE(navigation);
        EXPECT_EQ(navigation->navigator(), nullptr);

        BusLog bus;
        // The fixture put this route in the map, so it counts as held and must not reach the bus.
        EXPECT_EQ(navigation->open("/target"), Navigation::Outcome::NoNavigator);
        EXPECT_TRUE(bus.seen.empty());
        EXPECT_EQ(navigation->open("mine/vipBuy"), Navigation::Outcome::SentToHost);
        EXPECT_EQ(navigation->back(), Navigation::Outcome::SentToHost);
        // One message from the unheld route and one from going back; the held route added none.
        EXPECT_EQ(bus.seen, (Names{messages::kDesktopLoginTip, messages::kDesktopLoginTip}));

        bus.seen.clear();
        const auto arrows = itemsNamed(page.get(), "pageBack");
        ASSERT_EQ(arrows.size(), 1);
        runEventsFor(50);
        click(arrows.first());
        // Order matters here: the arrow posts its own message first, then the back move reaches
        // the host.
        EXPECT_EQ(bus.seen, (Names{messages::kDesktopPartGoBack, messages::kDesktopLoginTip}));
    }
}

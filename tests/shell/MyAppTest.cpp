/*
 * Loads the root QML component into a window and checks the first text, the dialogs above a pushed
 * page, and the page of each registered route. The fixture builds a new window, engine and root
 * for each test, while the configuration, route table, message center and overlay state belong to
 * the process and outlive it. Addresses and routes are set before the component is created, so
 * whatever it reads while loading is already in place.
 */
#include "Engine.h"
#include "FeatureModules.h"

#include "core/Config.h"
#include "shell/Navigator.h"
#include "shell/OverlayCenter.h"
#include "shell/QURORoutes.h"
#include "shell/QrImageProvider.h"
#include "shell/QUROVantrelMessageCenter.h"
#include "support/VisualTree.h"
#include "support/WaitFor.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QUrl kMyAppUrl("qrc:/qt-project.org/imports/Zurma/Root/MyApp.qml");

// The root application in a window, talking to a port where nothing listens.
class MyAppTest : public ::testing::Test
{
protected:
    // Qt then uses separate test locations for its standard paths, so stored data does not mix
    // with the user's own.
    static void SetUpTestSuite() { QStandardPaths::setTestModeEnabled(true); }

    void SetUp() override
    {
        Config::mutableInstance().apiBaseUrl = QStringLiteral("http://127.0.0.1:9");
        Config::mutableInstance().layoutApiBaseUrl = QStringLiteral("http://127.0.0.1:9");
        registerFeatureModules();
        window.resize(1280, 800);
        // The engine takes ownership of the provider, so it is not deleted here.
        engine.qmlEngine()->addImageProvider(QString::fromLatin1(QrImageProvider::kId), new QrImageProvider);
        QQmlComponent component(engine.qmlEngine(), kMyAppUrl);
        root.reset(qobject_cast<QQuickItem *>(component.create()));
        ASSERT_TRUE(root) << component.errorString().toStdString();
        // This sets only the visual parent, without which the root is not drawn; the unique_ptr
        // still owns it.
        root->setParentItem(window.contentItem());
        root->setSize(QSizeF(1280, 800));
        window.show();
        navigator = root->findChild<Navigator *>("rootNavigator");
        pages = named("rootPages");
        ASSERT_TRUE(navigator && pages);
    }

    // Runs after a failed assertion too. An open dialog is state of the shared OverlayCenter and
    // would otherwise show up in the next test. After the reset, navigator and pages dangle.
    void TearDown() override
    {
        OverlayCenter::instance()->closeSignIn();
        OverlayCenter::instance()->closeDownloadGuide();
        root.reset();
    }

    // First match among the visible items under the root. Null means absent or hidden, which is
    // how the tests see that a dialog has closed.
    QQuickItem *named(const QString &name) const
    {
        const auto found = itemsNamed(root.get(), name, true);
        return found.isEmpty() ? nullptr : found.first();
    }

    QQuickItem *currentPage() const { return pages->property("currentItem").value<QQuickItem *>(); }

    // The declaration order matters: members are destroyed in reverse, so the root goes before its
    // engine, and the engine before the window it points to.
    QQuickWindow window;
    Engine engine{&window};
    std::unique_ptr<QQuickItem> root;
    Navigator *navigator = nullptr;
    QQuickItem *pages = nullptr;
};

} // namespace

TEST_F(MyAppTest, ShowsTheHomePageInitialText)
{
    auto *text = named("homeLoadingText");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->property("text").toString(), "正在加载数据......");
}

// Whatever page is on top posts the message, the dialog is drawn and takes
// input above it.
TEST_F(MyAppTest, DialogsSitAboveAPushedPage)
{
    QTemporaryDir dir;
    // The inner scope closes the file, which writes it out before the navigator loads it.
    const QString file = dir.filePath("Covering.qml");
    {
        QFile qml(file);
        ASSERT_TRUE(qml.open(QIODevice::WriteOnly));
        qml.write("import QtQuick\nRectangle { property var pageArguments; property int taps: 0; color: 'white';"
                  " MouseArea { anchors.fill: parent; onClicked: parent.taps++ } }\n");
    }
    QURORoutes::instance().registerRoutesWithMap({{"test/covering", {QUrl::fromLocalFile(file)}}});
    navigator->push("test/covering");
    QQuickItem *covering = nullptr;
    // The home page has no taps property, so a valid value means the covering page is on top.
    ASSERT_TRUE(waitFor([&] { return (covering = currentPage()) && covering->property("taps").isValid(); }, 3000));

    const struct
    {
        const char *message;
        const char *dialog;
        const char *backdrop;
    } rows[] = {{messages::kDesktopLoginTip, "loginPanel", "loginBackdrop"},
                {messages::kDesktopNotFound, "downloadGuidePanel", "downloadGuideBackdrop"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.message);
        QUROVantrelMessageCenter::shareInstance()->vantrelPostNotification(QString::fromLatin1(row.message),
                                                                           {{"url", "mine/vipBuy"}});
        ASSERT_TRUE(waitFor([&] { return named(row.dialog) != nullptr; }));
        EXPECT_TRUE(named(row.backdrop)->isVisible());
        // A tap beside the panel reaches the backdrop, which closes the dialog.
        QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(20, 20));
        EXPECT_TRUE(waitFor([&] { return named(row.dialog) == nullptr; }));
        // The page's mouse area fills it, so a click that got through the backdrop would have
        // counted here.
        EXPECT_EQ(covering->property("taps").toInt(), 0);
    }
    // The route is still readable after the dialog has closed.
    EXPECT_EQ(OverlayCenter::instance()->downloadGuideRoute(), "mine/vipBuy");
}

// Every page of the route table loads, on the root navigator and inside the
// home window's content area.
TEST_F(MyAppTest, EveryRegisteredRouteShowsItsPage)
{
    auto *content = root->findChild<Navigator *>("contentNavigator");
    auto *contentPages = named("contentPages");
    ASSERT_TRUE(content && contentPages);
    const QStringList routes = QURORoutes::instance().routes().keys();
    ASSERT_FALSE(routes.isEmpty());
    for (const QString &name : routes) {
        SCOPED_TRACE(name.toStdString());
        for (auto [nav, stack] : {std::pair{navigator, pages}, std::pair{content, contentPages}}) {
            auto *before = stack->property("currentItem").value<QQuickItem *>();
            nav->push(name, {{"videoId", "1"}});
            EXPECT_EQ(stack->property("depth").toInt(), 2);
            auto *page = stack->property("currentItem").value<QQuickItem *>();
            // A push that left the old page on top would give the same item as before.
            ASSERT_TRUE(page && page != before);
            EXPECT_TRUE(page->property("pageArguments").toMap().contains("videoId"));
            nav->popToFirst();
            // The pop may still be moving; the next push waits for the stack to rest. The capture
            // is written out because C++17 does not let a lambda capture a structured binding by
            // name.
            ASSERT_TRUE(waitFor([stack = stack] { return stack->property("busy").toBool() == false; }));
        }
    }
}

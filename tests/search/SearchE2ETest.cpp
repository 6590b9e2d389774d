/*
 * Drives the application against a local service process: one test pages the filter view model
 * directly, the other searches, plays and filters in a shown window. The fixture skips when the
 * service binary is absent and otherwise points the shared Config at the service, which must
 * happen before a request goes out. Items are found by object name and looked up again after a
 * page change. Replies, page changes and playback arrive through the event loop, so steps are
 * joined by waits on the condition the next step needs.
 */
#include "support/ClientWindow.h"
#include "support/LocalServiceProcess.h"
#include "support/VisualTree.h"
#include "support/WaitFor.h"

#include "Engine.h"
#include "MainVantrelWindow.h"
#include "PluginRegistry.h"
#include "core/Config.h"
#include "filterpage/VideoLabelViewModel.h"
#include "network/QURODioNetWorkRequest.h"
#include "network/QUROUserInfoViewModel.h"
#include "media/MpvPlayer.h"

#include <QDir>
#include <QInputMethodEvent>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQuickItem>
#include <QSet>
#include <QStandardPaths>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

extern "C" int zurma_app_main(Engine *engine);

namespace {

// Needs a running service, since it uses shared() without a check; SetUp asserts that first. Both
// base URLs get the same address, so layout requests reach the local service too.
void useService()
{
    Config::mutableInstance().apiBaseUrl = LocalServiceProcess::shared()->baseUrl();
    Config::mutableInstance().layoutApiBaseUrl = LocalServiceProcess::shared()->baseUrl();
}

QQuickItem *visibleItem(QQuickWindow &window, const QString &name)
{
    const auto items = itemsNamed(window.contentItem(), name, true);
    return items.isEmpty() ? nullptr : items.first();
}

// A non-visual object named `name` held by an item of the window.
QObject *heldObject(QQuickWindow &window, const QString &name)
{
    // Breadth-first walk over visual children, looking only at the direct QObject children of each
    // item. A recursive findChild follows QObject parents, which can differ from visual parents,
    // so it could miss objects held by items created at run time.
    QList<QQuickItem *> items{window.contentItem()};
    while (!items.isEmpty()) {
        QQuickItem *item = items.takeFirst();
        if (auto *found = item->findChild<QObject *>(name, Qt::FindDirectChildrenOnly))
            return found;
        items << item->childItems();
    }
    return nullptr;
}

void click(QQuickWindow &window, QQuickItem *item)
{
    clickWhenSettled(window, item);
}

// Flicks the list towards its end, as a quick swipe does.
void flickDown(QQuickItem *list)
{
    // A negative vertical velocity moves a Flickable towards its end; flick is called by name
    // because only a QQuickItem is at hand.
    QMetaObject::invokeMethod(list, "flick", Q_ARG(qreal, 0), Q_ARG(qreal, -6000));
}

// Commits `text` as an input method does for Chinese typing.
void typeWithInputMethod(QQuickWindow &window, const QString &text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    // The event goes to whatever has focus, so the text field must be clicked first.
    QCoreApplication::sendEvent(window.focusObject(), &event);
}

void saveShot(QQuickWindow &window, const char *name)
{
    window.grabWindow().save(QDir::tempPath() + "/zurma-search-" + name + ".png");
}

// Offsets of the album pages the app asked for, in order (0 for the first).
struct AlbumRequests
{
    AlbumRequests()
    {
        // Records an offset when a reply finishes, not when it is sent, so the list shows the
        // request order only while pages load one at a time. The context object ends the
        // connection together with this struct, since the manager is shared and lives on.
        QObject::connect(QURODioNetWorkRequest::instance()->manager(), &QNetworkAccessManager::finished, &context,
                         [this](QNetworkReply *reply) {
                             if (!reply->url().path().endsWith("/albumcards/bylabel"))
                                 return;
                             const QUrlQuery query(reply->url());
                             // A missing offset reads as an empty string, which toInt() turns into
                             // 0.
                             offsets << query.queryItemValue("offset").toInt();
                         });
    }
    QObject context;
    QList<int> offsets;
};

class SearchEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp and keeps the test body from running, so the service is
        // only asked for when there is a binary to start.
        if (LocalServiceProcess::binary().isEmpty())
            GTEST_SKIP() << "local service not built";
        ASSERT_TRUE(LocalServiceProcess::shared());
        useService();
    }
};

} // namespace

// Paging the cartoon albums against the local service: pages asked for in
// order, each once, however often the end is reached; every album once.
TEST_F(SearchEndToEnd, FilterPagesThroughTheCatalogue)
{
    // Must exist before open(), or the request for offset 0 could go unrecorded.
    AlbumRequests requests;
    VideoLabelViewModel vm;
    vm.open({{"label", "cartoon"}});
    ASSERT_TRUE(waitFor([&] { return vm.videoItems()->count() == 60; }, 10000));
    int previous = 60;
    while (vm.hasMore()) {
        // Three calls in a row must lead to one request; if each sent its own, the offsets below
        // would hold repeats such as 60, 60, 60.
        for (int i = 0; i < 3; ++i)
            vm.scrolledToEnd();
        // The second condition ends the wait when the last page adds no albums and only clears
        // hasMore().
        ASSERT_TRUE(waitFor([&] { return vm.videoItems()->count() > previous || !vm.hasMore(); }, 10000));
        previous = vm.videoItems()->count();
    }
    EXPECT_EQ(requests.offsets, (QList<int>{0, 60, 120, 180}));
    QSet<QString> titles;
    for (const auto &item : vm.videoItems()->items())
        titles << item.title;
    // The set drops repeated titles, so equal sizes mean that no album was listed twice.
    EXPECT_EQ(titles.size(), vm.videoItems()->count());
    EXPECT_GT(titles.size(), 120);
}

// A new user searches "熊猫" from the top bar, plays episode 2, comes back,
// then opens "查看更多" of a cartoon section and pages the filter grid.
TEST_F(SearchEndToEnd, SearchPlayAndFilterFromTheHomeWindow)
{
    MpvPlayer::prepareProcess();
    // Moves the standard paths to test locations, so it comes before the session and the window,
    // which may read or write files there.
    QStandardPaths::setTestModeEnabled(true);
    auto *session = QUROUserInfoViewModel::shareInstance();
    session->excuteExitAndUpdate();
    runEventsFor(100);

    MainVantrelWindow window;
    Engine engine(&window);
    PluginRegistry::registerAll(engine);
    ASSERT_EQ(zurma_app_main(&engine), 0);
    window.resize(1280, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QQuickItem *field = nullptr;
    ASSERT_TRUE(waitFor([&] { return visibleItem(window, "homeTab_1") != nullptr; }, 15000));
    ASSERT_TRUE(waitFor([&] { return (field = visibleItem(window, "topBarSearch")) != nullptr; }, 15000));
    click(window, field);
    typeWithInputMethod(window, QStringLiteral("熊猫"));
    QTest::keyClick(&window, Qt::Key_Return);

    QQuickItem *name = nullptr;
    ASSERT_TRUE(waitFor([&] { return (name = visibleItem(window, "programName")) != nullptr; }, 10000));
    EXPECT_EQ(name->property("text").toString(), "熊猫乐乐 第二季");
    EXPECT_EQ(visibleItem(window, "homeTopBar"), nullptr);
    ASSERT_TRUE(waitFor([&] { return visibleItem(window, "likeCell") != nullptr; }, 10000));
    runEventsFor(500);
    saveShot(window, "result");

    // Episode 2 of the first card.
    QObject *controller = nullptr;
    // Tries the click up to three times and fetches the cells anew each time, as the grid may have
    // rebuilt them. The search starts two parents above the name to stay within the first card.
    // The wait's result is not checked here because the assertion after the loop decides.
    for (int attempt = 0; attempt < 3 && !controller; ++attempt) {
        const auto cells = itemsNamed(name->parentItem()->parentItem(), "episodeCell", true);
        ASSERT_GE(cells.size(), 2);
        click(window, cells[1]);
        waitFor([&] { return (controller = heldObject(window, "controllerItem")) != nullptr; }, 10000);
    }
    ASSERT_TRUE(controller);
    // A position past 500 ms shows that playback advances, not just that the controller exists.
    ASSERT_TRUE(waitFor([&] { return controller->property("positionMs").toDouble() > 500; }, 20000));
    QObject *detail = window.contentItem()->findChild<QObject *>("videoDetailVM");
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->property("title").toString(), "熊猫乐乐 第二季");
    // The index counts from 0, so 1 is episode 2, matching cells[1] above.
    EXPECT_EQ(detail->property("playingIndex").toInt(), 1);
    saveShot(window, "playing");

    click(window, visibleItem(window, "backArrow"));
    ASSERT_TRUE(waitFor([&] { return heldObject(window, "controllerItem") == nullptr; }, 5000));
    QQuickItem *back = nullptr;
    ASSERT_TRUE(waitFor([&] { return (back = visibleItem(window, "pageBack")) != nullptr; }, 5000));
    runEventsFor(300);
    click(window, back);
    ASSERT_TRUE(waitFor([&] { return visibleItem(window, "homeTopBar") != nullptr; }, 5000));

    // The cartoon tab, then the "查看更多" of its first section.
    QQuickItem *tab = nullptr;
    ASSERT_TRUE(waitFor([&] { return (tab = visibleItem(window, "homeTab_1")) != nullptr; }, 5000));
    click(window, tab);
    QQuickItem *more = nullptr;
    ASSERT_TRUE(waitFor(
        [&] {
            // Several sections can have an item of this name, so the text picks the first that
            // starts with the wanted words.
            for (auto *item : itemsNamed(window.contentItem(), "sectionMore", true)) {
                if (item->property("text").toString().startsWith("查看更多")) {
                    more = item;
                    return true;
                }
            }
            return false;
        },
        15000));
    runEventsFor(300);
    click(window, more);

    auto albums = [&] { return itemsNamed(window.contentItem(), "albumCell").size(); };
    ASSERT_TRUE(waitFor([&] { return albums() == 60; }, 10000));
    QQuickItem *list = visibleItem(window, "filterList");
    ASSERT_TRUE(list);
    runEventsFor(500);
    saveShot(window, "filter");
    ASSERT_TRUE(waitFor(
        [&] {
            // Flicks again on each check, because one swipe may stop short of the end; the 200 ms
            // let the list move and load before the cells are counted.
            flickDown(list);
            runEventsFor(200);
            return albums() >= 120;
        },
        20000));
    EXPECT_TRUE(visibleItem(window, "summaryBar"));
    runEventsFor(500);
    saveShot(window, "filter-paged");

    // The shared manager outlives this test, so its open connections are dropped here.
    QURODioNetWorkRequest::instance()->manager()->clearConnectionCache();
}

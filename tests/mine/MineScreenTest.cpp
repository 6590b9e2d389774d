/*
 * Creates QML pages by type name inside a QQuickWindow and checks what they show for a given
 * window size and session. Each test builds a MineService first, so the page finds the scripted
 * server and a known sign-in state when it is created, then a Screen to resize and search. Layout
 * and replies arrive through the event loop, so the tests run events or wait before they look.
 */
#include "MineTestUtil.h"
#include "support/VisualTree.h"
#include "support/WaitFor.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

namespace {

// Members are destroyed in reverse order: the page goes first, then the window it is parented to,
// then the engine that runs it.
struct Screen
{
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> page;

    explicit Screen(const char *type)
    {
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt-project.org/imports/Zurma/Mine/%1.qml")
                                                  .arg(QLatin1String(type))));
        page.reset(qobject_cast<QQuickItem *>(component.create()));
        // EXPECT, because gtest's ASSERT cannot be used in a constructor. Tests therefore assert
        // screen.page themselves before they call resize() or item().
        EXPECT_TRUE(page) << component.errorString().toStdString();
        if (page)
            page->setParentItem(window.contentItem());
    }
    void resize(int w, int h)
    {
        window.resize(w, h);
        // Being a child of the content item does not make the page follow the window, so it gets
        // the same size by hand.
        page->setSize(QSizeF(w, h));
        runEventsFor(20);
    }
    QQuickItem *item(const char *name) const
    {
        // Null means that the page has no such item, which is different from an item that is there
        // but hidden.
        const auto found = itemsNamed(page.get(), QString::fromUtf8(name));
        return found.isEmpty() ? nullptr : found.first();
    }
};

} // namespace

// Landscape puts the top functions beside the avatar, portrait in a card;
// without a token the name asks for a sign-in, the ID line is hidden and
// "退出登录" is not offered.
TEST(MineScreen, ShapeAndSignedOutBlock)
{
    MineService service;
    Screen screen("QUROMineScreenPadPage");
    ASSERT_TRUE(screen.page);
    struct Row
    {
        int w, h;
        bool beside;
    };
    for (const Row &row : {Row{1280, 800, true}, Row{700, 1000, false}}) {
        SCOPED_TRACE(row.w);
        screen.resize(row.w, row.h);
        EXPECT_EQ(screen.item("topFunctionsBeside")->isVisible(), row.beside);
        EXPECT_EQ(screen.item("topFunctionsCard")->isVisible(), !row.beside);
    }
    EXPECT_EQ(screen.item("mineBabyName")->property("text").toString(), "请先登录");
    EXPECT_FALSE(screen.item("mineIdLine")->isVisible());
    EXPECT_FALSE(screen.item("mineMemberButton")->isVisible());
    EXPECT_FALSE(screen.item("mineCountsCard")->isVisible());
    EXPECT_FALSE(screen.item("mineHistoryCard")->isVisible());
    // Nobody to sign out.
    EXPECT_FALSE(screen.item("functionCell_退出登录"));
}

// Six medals a row in a landscape window, three otherwise.
TEST(MedalScreen, ColumnsFollowTheWindow)
{
    MineService service;
    MineService::signIn();
    service.reply("/api/v1/medal/wall", MineService::fixture("medals.json"));
    Screen screen("QUROMedalPage");
    ASSERT_TRUE(screen.page);
    screen.window.show();
    for (const auto &[w, h, columns] : {std::tuple{1280, 800, 6}, std::tuple{600, 900, 3}}) {
        screen.resize(w, h);
        // The init-capture copies columns because C++17 lambdas cannot capture a structured
        // binding directly.
        EXPECT_TRUE(waitFor([&, columns = columns] { return screen.item("medalGrid")->property("columns").toInt() == columns; }));
    }
    ASSERT_TRUE(waitFor([&] { return screen.item("medalCell_小观众") != nullptr; }));
    QMetaObject::invokeMethod(screen.page->property("viewModel").value<QObject *>(), "onTabClick", Q_ARG(int, 1));
    EXPECT_TRUE(waitFor([&] { return screen.item("medalCell_小观众") == nullptr; }));
}

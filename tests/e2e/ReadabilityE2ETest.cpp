#include "support/ClientWindow.h"
#include "support/LocalServiceProcess.h"
#include "support/Readability.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

// A walk through the client against the local service, as a new user takes
// it: every tab scrolled from top to bottom, the search page, the art
// search with its filter panel and the sign-in pages. At each stop every
// visible text must stand out from what is drawn under it (4.5:1), and at
// the smallest window size no text may be cut off.

namespace {

// The section templates the service's catalogue lays out somewhere on the
// tabs; the walk must meet each of them.
const char *const kSectionTemplates[] = {
    "QUROGlobalSectionTemplateBanner",
    "QUROGlobalSectionTemplateActivityArea",
    "QUROGlobalSectionTemplateProgramme",
    "QUROGlobalSectionAd",
    "QUROGlobalTopVideoWidget",
    "QUROSectionReserve",
    "QUROGlobalSectionShowBaby",
    "QUROSectionMallGridView",
    "QUROTextGridWidget",
    "QUROGlobalSectionTemplateMallProgramme",
    "QUROSectionRecommend2",
    "QUROSectionRecommend",
    "QUROGlobalSectionTemplateVIPActivityProgramme",
};

class ReadabilityEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LocalServiceProcess *service = LocalServiceProcess::shared();
        ASSERT_TRUE(service) << "local service did not start";
        useService(service->baseUrl());
        ASSERT_TRUE(ui.start());
    }

    void TearDown() override { QUROUserInfoViewModel::shareInstance()->excuteExitAndUpdate(); }

    QQuickItem *root() { return ui.window().contentItem(); }

    // Lets pictures arrive and the scene settle before the window is read.
    void settle()
    {
        runEventsFor(200);
        waitFor([&] { return !pictureLoading(root()); }, 3000);
        runEventsFor(100);
    }

    // Checks what `under` (the whole window by default) shows.
    void checkHere(const QString &where, QQuickItem *under = nullptr)
    {
        settle();
        if (!under)
            under = root();
        const QStringList unreadable = unreadableTexts(ui.window(), under, 4.5, ui.find(QStringLiteral("homeTopBar")));
        EXPECT_TRUE(unreadable.isEmpty()) << where.toStdString() << ": " << unreadable.join("; ").toStdString();
        if (checkClipping) {
            const QStringList clipped = clippedTexts(under);
            EXPECT_TRUE(clipped.isEmpty()) << where.toStdString() << ": " << clipped.join("; ").toStdString();
        }
        if (qEnvironmentVariableIsSet("ZURMA_SHOTS"))
            ui.shot(QString(where).replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-")));
        for (const char *name : kSectionTemplates)
            if (!itemsNamed(root(), QString::fromLatin1(name), true).isEmpty())
                templatesSeen.insert(QString::fromLatin1(name));
    }

    // The tallest visible vertical scrolling view under `page`.
    static QQuickItem *mainList(QQuickItem *page)
    {
        QQuickItem *best = nullptr;
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            for (QQuickItem *child : item->childItems()) {
                if (!child->isVisible())
                    continue;
                if (child->inherits("QQuickFlickable") && child->property("contentHeight").toDouble() > child->height() + 1
                    && (!best || child->height() > best->height()))
                    best = child;
                walk(child);
            }
        };
        walk(page);
        return best;
    }

    // Checks the page at the top, then screen by screen down to the end.
    void checkScrolling(QQuickItem *page, const QString &where)
    {
        checkHere(where + " top");
        QQuickItem *list = mainList(page);
        if (!list)
            return;
        for (int step = 1; step < 40; ++step) {
            const double end = list->property("contentHeight").toDouble() - list->height();
            const double y = std::min(end, step * list->height() * 0.8);
            list->setProperty("contentY", y);
            checkHere(QStringLiteral("%1 scrolled to %2").arg(where).arg(y));
            if (y >= end)
                break;
        }
        list->setProperty("contentY", 0);
    }

    // Clicks tab `index` of the tab column, scrolled into sight first (a
    // short window shows only some of the tabs); nullptr past the last tab.
    QQuickItem *selectTab(int index)
    {
        QQuickItem *tabList = ui.find(QStringLiteral("homeTabList"));
        if (!tabList || index >= tabList->property("count").toInt())
            return nullptr;
        QMetaObject::invokeMethod(tabList, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 4 /* Contain */));
        runEventsFor(100);
        QQuickItem *tab = ui.find(QStringLiteral("homeTab_%1").arg(index));
        if (tab)
            ui.click(tab);
        return tab;
    }

    void walkTabs()
    {
        ASSERT_TRUE(ui.waitShown("homeTab_1", 15000));
        for (int index = 0;; ++index) {
            QQuickItem *tab = selectTab(index);
            if (!tab)
                break;
            const QString name = QStringLiteral("tab %1 (%2)").arg(index).arg(tab->property("title").toString());
            QQuickItem *page = ui.waitShown(QStringLiteral("homeTabPage_%1").arg(index));
            ASSERT_TRUE(page) << name.toStdString();
            // A service tab is shown once its sections are laid out.
            if (!itemsNamed(page, QStringLiteral("homePageList")).isEmpty())
                waitFor([&] { return !itemsNamed(page, QStringLiteral("homeSection_0"), true).isEmpty(); }, 10000);
            checkScrolling(page, name);
        }
    }

    void walkSearch(const char *text, const QString &where)
    {
        ASSERT_TRUE(selectTab(0));
        ASSERT_TRUE(ui.click(QStringLiteral("topBarSearch")));
        ui.find(QStringLiteral("topBarSearch"))->setProperty("text", QString());
        ui.type(text);
        QTest::keyClick(&ui.window(), Qt::Key_Return);
        ASSERT_TRUE(ui.waitShown(QStringLiteral("searchBody"), 15000)) << where.toStdString();
        checkScrolling(ui.find(QStringLiteral("searchBody"))->parentItem(), where);
        ASSERT_TRUE(ui.click(QStringLiteral("pageBack")));
        waitFor([&] { return ui.find(QStringLiteral("searchBody")) == nullptr; }, 5000);
    }

    void walkArtSearch()
    {
        ASSERT_TRUE(selectTab(5));
        ASSERT_TRUE(ui.click(QStringLiteral("artSearchBox")));
        ASSERT_TRUE(ui.waitShown(QStringLiteral("artSearchResults")));
        checkHere(QStringLiteral("art search results"));
        // Tabs and entries are looked up again after each click: the rows
        // are rebuilt when a selection changes.
        for (int i = 0;; ++i) {
            const auto filterTabs = ui.visible(QStringLiteral("artFilterTab"));
            if (i >= filterTabs.size())
                break;
            const QString name = QStringLiteral("art filter %1").arg(filterTabs[i]->property("title").toString());
            ui.click(filterTabs[i]);
            ASSERT_TRUE(ui.waitShown(QStringLiteral("artPanelEntry"))) << name.toStdString();
            runEventsFor(500);
            const auto entries = ui.visible(QStringLiteral("artPanelEntry"));
            if (entries.size() > 1)
                ui.click(entries[1]);
            checkHere(name);
        }
        ASSERT_TRUE(ui.click(QStringLiteral("artBackButton")));
    }

    // A page pushed onto the dialog's stack slides in; its colours are only
    // final once the stack has stopped moving.
    bool waitSignInPagesStill()
    {
        QQuickItem *pages = ui.find(QStringLiteral("loginPages"));
        return pages && waitFor([&] { return !pages->property("busy").toBool(); }, 10000);
    }

    void walkSignIn()
    {
        ASSERT_TRUE(selectTab(0));
        ASSERT_TRUE(ui.click(QStringLiteral("topBarAvatar")));
        ASSERT_TRUE(ui.waitShown(QStringLiteral("scanQrImage"), 15000));
        // The dialog only: the page under its backdrop is not for reading.
        QQuickItem *dialog = ui.find(QStringLiteral("loginPanel"));
        ASSERT_TRUE(dialog);
        checkHere(QStringLiteral("sign-in, QR code"), dialog);
        ASSERT_TRUE(ui.click(QStringLiteral("otherWaysLink")));
        ASSERT_TRUE(ui.waitShown(QStringLiteral("phoneNumberPage")));
        ASSERT_TRUE(waitSignInPagesStill());
        checkHere(QStringLiteral("sign-in, SMS code"), dialog);
        ASSERT_TRUE(ui.click(QStringLiteral("passwordLink")));
        ASSERT_TRUE(ui.waitShown(QStringLiteral("passwordPage")));
        ASSERT_TRUE(waitSignInPagesStill());
        checkHere(QStringLiteral("sign-in, password"), dialog);
        // A tap on the backdrop beside the panel closes the dialog.
        const QPoint beside(ui.window().width() - 5, ui.window().height() - 5);
        QTest::mouseClick(&ui.window(), Qt::LeftButton, {}, beside);
        waitFor([&] { return ui.find(QStringLiteral("loginRegister")) == nullptr; }, 5000);
    }

    void walkEverything()
    {
        walkTabs();
        walkSearch("pei", QStringLiteral("search with results"));
        walkSearch("qqqxz", QStringLiteral("search without results"));
        walkArtSearch();
        walkSignIn();
    }

    ClientWindow ui;
    bool checkClipping = false;
    QSet<QString> templatesSeen;
};

} // namespace

TEST_F(ReadabilityEndToEnd, EveryScreenIsReadableAtTheUsualSize)
{
    walkEverything();
    ui.shot("readability-last-stop");
    for (const char *name : kSectionTemplates)
        EXPECT_TRUE(templatesSeen.contains(QString::fromLatin1(name))) << "never met " << name;
}

TEST_F(ReadabilityEndToEnd, NoTextIsCutAtTheSmallestWindow)
{
    const QSize smallest = ui.window().minimumSize();
    ASSERT_LE(smallest.width(), 1024);
    ASSERT_LE(smallest.height(), 576);
    ui.window().resize(smallest);
    ASSERT_TRUE(waitFor([&] { return ui.window().size() == smallest; }, 5000));
    checkClipping = true;
    walkEverything();
    ui.shot("readability-smallest");
}

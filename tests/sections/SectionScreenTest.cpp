/*
 * Loads single section templates with their view models into a real window and checks what they
 * show and how they answer clicks, the wheel, messages and service replies. LoadedTemplate does
 * the shared work: it creates the item, puts it into the window and waits for a first frame, after
 * which tests look items up by objectName. Where a test counts requests, the service and its reply
 * are set up before the view model is built. View models, or the owner that holds them, are
 * declared before the view, so the QML bound to them is destroyed first.
 */
#include "SectionTestUtil.h"
#include "WaitFor.h"

#include "uisection/QUROGlobalSectionActivityAreaViewModel.h"
#include "uisection/QUROGlobalSectionBannerViewModel.h"
#include "uisection/QUROGlobalSectionShowBabyViewModel.h"
#include "uisection/QUROGlobalSectionTemplateFactory.h"
#include "uisection/QUROGlobalTopVideoWidgetViewModel.h"
#include "uisection/QUROSectionRecommendViewModel.h"
#include "uisection/QUROSectionReserveViewModel.h"
#include "uisection/QUROTextGridWidgetViewModel.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A template file of the section module loaded with its view model in a window.
struct LoadedTemplate
{
    // The order matters on destruction, which runs backwards: the root item goes first, then the
    // engine that created it, then the window.
    QQuickWindow window;
    QQmlEngine engine;
    std::unique_ptr<QQuickItem> root;

    // Takes the file name without path or suffix. If the template cannot be created, the
    // constructor records the failure and returns with a null root, so a test has to assert `root`
    // before it uses the view.
    LoadedTemplate(const char *file, QObject *viewModel)
    {
        window.resize(1280, 800);
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt-project.org/imports/Zurma/UISection/%1.qml")
                                                  .arg(QLatin1String(file))));
        // The view model is passed as an initial property, so it is already set when the
        // template's bindings are first evaluated. The cast gives null both for a failed creation
        // and for a top element that is not an item.
        root.reset(qobject_cast<QQuickItem *>(
            component.createWithInitialProperties({{"viewModel", QVariant::fromValue(viewModel)}})));
        EXPECT_TRUE(root) << component.errorString().toStdString();
        if (!root)
            return;
        root->setParentItem(window.contentItem());
        // Only the width is set. The height is left to the template, and some tests check it.
        root->setWidth(1280);
        // The spy is connected before the window is shown, so the first frame cannot be missed.
        QSignalSpy drawn(&window, &QQuickWindow::frameSwapped);
        window.show();
        // Waits at most five seconds. Items are polished before a frame is drawn, so sizes and
        // positions can be read from here on.
        EXPECT_TRUE(waitFor([&] { return !drawn.isEmpty(); }, 5000)) << "first frame";
    }

    // Items by objectName in the visual tree (delegates have no QObject parent).
    QList<QQuickItem *> named(const char *name, bool visibleOnly = true) const
    {
        QList<QQuickItem *> found;
        collect(root.get(), QString::fromLatin1(name), visibleOnly, found);
        return found;
    }
    // Hidden items are included, so a test can find an item and then check that it is not visible.
    // Gives null when there is no match.
    QQuickItem *one(const char *name) const
    {
        const auto found = named(name, false);
        return found.isEmpty() ? nullptr : found.first();
    }

private:
    static void collect(QQuickItem *item, const QString &name, bool visibleOnly, QList<QQuickItem *> &found)
    {
        // Tests the start item too and goes on below hidden items, which matters when visibleOnly
        // is false. Matches come out parent first and in child order, so an index such as dots[2]
        // follows the order of the children.
        if (item->objectName() == name && (!visibleOnly || item->isVisible()))
            found << item;
        for (auto *child : item->childItems())
            collect(child, name, visibleOnly, found);
    }
};

// The tag doubles as the caption of the reservation button, which the reservation test expects to
// read before its click.
Json titled(std::initializer_list<const char *> titles)
{
    Json list = Json::array();
    for (const char *title : titles)
        list.push_back({{"itemTitle", title}, {"itemDesc", "描述"}, {"itemTag", "预约"}, {"detailId", "d"}});
    return list;
}

// Likes start at 10 and rise by one, so each work can be told apart by its count: the second has
// 11.
Json worksOf(int count)
{
    Json list = Json::array();
    for (int i = 0; i < count; ++i)
        list.push_back({{"resourceId", std::to_string(i)}, {"likes", 10 + i}, {"isVip", 0}, {"userName", "作者"}});
    return list;
}

// A mouse wheel turn over `at`; true when an item took it.
bool turnWheel(QQuickWindow &window, QPointF at, QPoint angleDelta)
{
    // The pixel delta stays empty, so only the angle counts. Qt gives it in eighths of a degree,
    // and 120 is one notch of a common mouse wheel. sendEvent returns after delivery, so the
    // accepted flag is final when it is read.
    QWheelEvent wheel(at, window.mapToGlobal(at), QPoint(), angleDelta, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&window, &wheel);
    return wheel.isAccepted();
}

// Scene coordinates are the window's own, which is what the mouse and wheel helpers expect.
QPointF centreOf(const QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

} // namespace

TEST(SectionScreens, BannerShowsDotsAndFocusesTheSettledItem)
{
    std::unique_ptr<QUROGlobalSectionBannerViewModel> vm(
        QUROGlobalSectionBannerViewModel::withChild(sectionOf("NEW_APP_HOME_BANNER", titled({"一", "二", "三"}))));
    LoadedTemplate view("QUROGlobalSectionTemplateBanner", vm.get());
    ASSERT_TRUE(view.root);
    EXPECT_EQ(view.root->height(), 330);
    EXPECT_EQ(view.named("bannerDot").size(), 3);
    auto *carousel = view.one("bannerCarousel");
    ASSERT_TRUE(carousel);
    // The three items are repeated 20 times to let the carousel go on in both directions. It
    // starts at 12, a multiple of 3, so the first item is in front with pages to its left.
    EXPECT_EQ(carousel->property("count").toInt(), 60);
    EXPECT_EQ(carousel->property("currentIndex").toInt(), 12);

    // Swiping one page left settles on item 2.
    QMetaObject::invokeMethod(carousel, "decrementCurrentIndex");
    // The index goes from 12 to 11, and 11 modulo 3 is 2. The view model follows only when the
    // movement has settled, hence the wait.
    WAIT_EQ(vm->currentPageIndex(), 2);
    const auto dots = view.named("bannerDot");
    EXPECT_EQ(dots[2]->property("color").value<QColor>(), QColor(Qt::white));

    // Neighbouring pages may have visible titles as well, so it is enough that one of them is the
    // third item's.
    bool sawTitle = false;
    for (auto *title : view.named("bannerTitle"))
        sawTitle |= title->property("text").toString() == "三";
    EXPECT_TRUE(sawTitle);
}

TEST(SectionScreens, TopVideoShowsCoverAndPlayIconUntilPlaying)
{
    SectionService service;
    // The reply holds no play entries, so no video starts and the cover and play icon stay in
    // place.
    service.reply("/aly/getPlayAddressList", R"({"msgCd":"00000","body":{"playInfo":[]}})");
    const auto section = sectionOf("APP_PROGRAM_TOP", Json::array({{{"actWorkRspDTOList", worksOf(1)}}}),
                                   {{"backgroundImg", "http://frame"}});
    std::unique_ptr<QUROGlobalTopVideoWidgetViewModel> vm(QUROGlobalTopVideoWidgetViewModel::withChild(section));
    {
        // The inner scope destroys the view while the view model lives on, so the end of its
        // registration can be checked afterwards.
        LoadedTemplate view("QUROGlobalTopVideoWidget", vm.get());
        ASSERT_TRUE(view.root);
        EXPECT_TRUE(vm->isListening());
        EXPECT_FALSE(view.one("topVideoBackground")->isVisible()) << "empty background address";
        EXPECT_TRUE(view.one("topVideoFrame")->isVisible());
        EXPECT_TRUE(view.one("topVideoCover")->isVisible());
        EXPECT_TRUE(view.one("topVideoPlayIcon")->isVisible());
        // The request is sent asynchronously; the wait ends when exactly one has arrived.
        WAIT_EQ(service.server.requestsTo("/aly/getPlayAddressList").size(), size_t(1));
        // A stop message that arrives while nothing is playing must leave the play icon visible.
        QUROVantrelMessageCenter::shareInstance()->vantrelPostNotification(QString::fromLatin1(messages::kVideoStop));
        EXPECT_TRUE(view.one("topVideoPlayIcon")->isVisible());
    }
    EXPECT_FALSE(vm->isListening()) << "leaving removes the registration";
}

TEST(SectionScreens, RecommendRowsAndUserCard)
{
    // The section brings its own user info, which is what makes the user card appear next to the
    // two recommendations.
    const auto withUser = sectionOf("APP_MES_RECOMMEND", titled({"甲", "乙"}),
                                    {{"mesPageUserInfo",
                                      {{"userIcon", ""}, {"babyName", "小红"}, {"isVip", 1}, {"isVipMessage", "会员"},
                                       {"notice", "http://n"}, {"noticeJumpUrl", "quro://app/vip"}}}});
    std::unique_ptr<QUROSectionRecommendViewModel> vm(QUROSectionRecommendViewModel::withChild("APP_MES_RECOMMEND", withUser));
    LoadedTemplate view("QUROSectionRecommend2", vm.get());
    ASSERT_TRUE(view.root);
    EXPECT_EQ(view.named("recommendCard").size(), 2);
    EXPECT_TRUE(view.one("userCard")->isVisible());
    EXPECT_EQ(view.one("userName")->property("text").toString(), "小红");
    EXPECT_TRUE(view.one("userAvatarPlaceholder")->isVisible()) << "empty avatar: the local picture";
    EXPECT_FALSE(view.one("userAvatar")->isVisible());
    // The two templates treat long texts differently: this one keeps a pill to a single line, the
    // plain one below wraps it.
    EXPECT_EQ(view.named("recommendPill")[0]->property("maximumLineCount").toInt(), 1);

    std::unique_ptr<QUROSectionRecommendViewModel> plain(
        QUROSectionRecommendViewModel::withChild("APP_MES_NEW", sectionOf("APP_MES_NEW", titled({"甲"}))));
    LoadedTemplate plainView("QUROSectionRecommend", plain.get());
    ASSERT_TRUE(plainView.root);
    EXPECT_EQ(plainView.named("recommendCard").size(), 1);
    constexpr int kTextWrap = 4; // Text.Wrap
    EXPECT_EQ(plainView.named("recommendPill")[0]->property("wrapMode").toInt(), kTextWrap) << "the plain row wraps";
}

TEST(SectionScreens, ReservationButtonTurnsReserved)
{
    SectionService service;
    service.reply("/mkt/addMyProgramReservation", R"({"msgCd":"00000","body":{}})");
    std::unique_ptr<QUROSectionReserveViewModel> vm(
        QUROSectionReserveViewModel::withChild("NEW_APP_HOME_MMRT", sectionOf("NEW_APP_HOME_MMRT", titled({"节目"}))));
    LoadedTemplate view("QUROSectionReserve", vm.get());
    ASSERT_TRUE(view.root);
    ASSERT_EQ(view.named("reserveButtonText").size(), 1);
    EXPECT_EQ(view.named("reserveButtonText")[0]->property("text").toString(), "预约");

    // Taking the first element relies on the size check above, which found one button text.
    auto *button = view.named("reserveButton")[0];
    // The button's centre is mapped to the window because the click is sent to the window, as a
    // real one would be.
    QTest::mouseClick(&view.window, Qt::LeftButton, {},
                      button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
    // The caption changes only after the service has answered. The item is looked up by name
    // again, not kept from before the click, in case its delegate was replaced.
    WAIT_EQ(view.named("reserveButtonText")[0]->property("text").toString(), QString("已预约"));
    // One click must send one request, not several.
    EXPECT_EQ(service.server.requestsTo("/mkt/addMyProgramReservation").size(), 1u);
}

TEST(SectionScreens, IconsShowBabyAndFactoryTemplatesLoad)
{
    // No show type is passed, so this checks the default, the grid; the row test further down asks
    // for the list explicitly.
    std::unique_ptr<QUROGlobalSectionActivityAreaViewModel> grid(QUROGlobalSectionActivityAreaViewModel::buildWithArtCategoryList(
        {iconOf("1", "舞蹈"), iconOf("2", "美术")}));
    LoadedTemplate aer("QUROGlobalSectionAerActivityArea", grid.get());
    ASSERT_TRUE(aer.root);
    EXPECT_EQ(aer.named("categoryCell").size(), 2);
    // The list exists in the template even in grid mode and is merely hidden, so it has to be
    // found with the lookup that includes hidden items.
    EXPECT_FALSE(aer.one("categoryList")->isVisible());

    std::unique_ptr<QUROGlobalSectionShowBabyViewModel> baby(QUROGlobalSectionShowBabyViewModel::withChild(
        "NEW_APP_HOME_MWX_TZ", sectionOf("NEW_APP_HOME_MWX_TZ", Json::array({{{"actWorkRspDTOList", worksOf(2)}}}))));
    LoadedTemplate babyView("QUROGlobalSectionShowBaby", baby.get());
    ASSERT_TRUE(babyView.root);
    ASSERT_EQ(babyView.named("showBabyLikes").size(), 2);
    EXPECT_EQ(babyView.named("showBabyLikes")[1]->property("text").toString(), "11");

    // Every template the factory chooses for this family loads with its view model.
    QObject owner;
    for (const char *code : {"NEW_APP_HOME_NAV_ICON", "NEW_APP_HOME_AD2", "NEW_APP_HOME_SCRM", "NEW_APP_KNOWLEDGE_NAVI"}) {
        const QUROGlobalSectionViewModelBase bare(code, sectionOf(code, titled({"a", "b"})));
        const auto built = QUROGlobalSectionTemplateFactory::sectionTemplateFactory(bare, &owner);
        ASSERT_TRUE(built) << code;
        // Cuts the four characters ".qml" off the file name, because LoadedTemplate adds the
        // suffix itself. The converted text is temporary and valid only during the constructor
        // call, which does not keep it.
        LoadedTemplate loaded(qPrintable(built->component.fileName().chopped(4)), built->viewModel);
        EXPECT_TRUE(loaded.root) << code;
        // The view sets no height, so a template without an implicit height of its own would take
        // up no room.
        EXPECT_GT(loaded.root->implicitHeight(), 0) << code;
    }
}

TEST(SectionScreens, BannerPagesWithHoverArrowsAndTheHorizontalWheel)
{
    std::unique_ptr<QUROGlobalSectionBannerViewModel> vm(
        QUROGlobalSectionBannerViewModel::withChild(sectionOf("NEW_APP_HOME_BANNER", titled({"一", "二", "三"}))));
    LoadedTemplate view("QUROGlobalSectionTemplateBanner", vm.get());
    ASSERT_TRUE(view.root);
    auto *carousel = view.one("bannerCarousel");
    auto *previous = view.one("bannerPrevious");
    auto *next = view.one("bannerNext");
    ASSERT_TRUE(carousel && previous && next);
    // This is the raw index among the 60 repeated pages, while currentPageIndex() of the view
    // model is the item, 0 to 2.
    const auto page = [&] { return carousel->property("currentIndex").toInt(); };
    ASSERT_EQ(page(), 12);
    // The banner is 330 high, so y = 700 lies well below it. The pointer is placed there first
    // because the arrows depend on hovering and its starting position is not known.
    QTest::mouseMove(&view.window, QPoint(640, 700));
    ASSERT_TRUE(waitFor([&] { return !previous->isVisible() && !next->isVisible(); })) << "arrows wait for the mouse";

    // The arrows must be showing before they can be clicked, so the pointer enters the banner and
    // the test waits for both.
    QTest::mouseMove(&view.window, centreOf(view.root.get()).toPoint());
    ASSERT_TRUE(waitFor([&] { return previous->isVisible() && next->isVisible(); }));
    QTest::mouseClick(&view.window, Qt::LeftButton, {}, centreOf(next).toPoint());
    // Page 13, and 13 modulo 3 is 1. Waiting here lets the movement finish before the next clicks.
    WAIT_EQ(vm->currentPageIndex(), 1);
    // The two clicks follow each other without a pause and both must count: 13 goes back to 11,
    // which is item 2.
    QTest::mouseClick(&view.window, Qt::LeftButton, {}, centreOf(previous).toPoint());
    QTest::mouseClick(&view.window, Qt::LeftButton, {}, centreOf(previous).toPoint());
    WAIT_EQ(page(), 11);
    WAIT_EQ(vm->currentPageIndex(), 2);

    // One notch of the horizontal wheel is one page; a tilt to the right goes on.
    const QPointF over = centreOf(carousel);
    // A negative angle goes forward, from page 11 to 12.
    EXPECT_TRUE(turnWheel(view.window, over, QPoint(-120, 0)));
    WAIT_EQ(page(), 12);
    // Two half notches add up to one page back, 12 to 11. If each counted as a page, the index
    // would end at 10. Both events are accepted, including the first, which does not complete a
    // notch.
    EXPECT_TRUE(turnWheel(view.window, over, QPoint(60, 0)));
    EXPECT_TRUE(turnWheel(view.window, over, QPoint(60, 0)));
    WAIT_EQ(page(), 11);
    WAIT_EQ(vm->currentPageIndex(), 2);

    // The vertical wheel belongs to the page around the banner.
    const qreal across = carousel->property("contentX").toReal();
    // Not accepting the event leaves it to the surrounding page, which can then scroll. The
    // content position is compared with its earlier value to show that the carousel did not move
    // even slightly.
    EXPECT_FALSE(turnWheel(view.window, over, QPoint(0, -120)));
    EXPECT_EQ(page(), 11);
    EXPECT_EQ(carousel->property("contentX").toReal(), across);

    QTest::mouseMove(&view.window, QPoint(640, 700));
    ASSERT_TRUE(waitFor([&] { return !previous->isVisible() && !next->isVisible(); }));
}

TEST(SectionScreens, RowsShowTheirEntriesSideBySide)
{
    // Owns the view models in the table, which holds them as plain pointers, and outlives the
    // views created in the loop.
    QObject owner;
    const Json six = titled({"一", "二", "三", "四", "五", "六"});
    QList<QUROGlobalSectionActivityAreaItem> categories;
    for (int id = 1; id <= 6; ++id)
        categories << iconOf(QString::number(id), "类别");
    struct Row
    {
        const char *file;
        QObject *viewModel;
        const char *list;
        const char *entry;
        int count;
        // Rows that leave this at 0 may have entries that touch, but never overlap.
        double gap = 0; // at least this much room between two entries
    };
    // The view models are all built before the first template is loaded. The baby row has two
    // items with two works each and expects 4 cards, so works from different items end up in one
    // list.
    const Row rows[] = {
        {"QUROGlobalSectionTemplateActivityArea",
         QUROGlobalSectionActivityAreaViewModel::withChild(sectionOf("NEW_APP_HOME_NAV_ICON", six), &owner),
         "activityList", "activityIcon", 6},
        {"QUROGlobalSectionAerActivityArea",
         QUROGlobalSectionActivityAreaViewModel::buildWithArtCategoryList(categories, ShowType::list, &owner),
         "categoryList", "categoryButton", 6, 10},
        {"QUROGlobalSectionShowBaby",
         QUROGlobalSectionShowBabyViewModel::withChild(
             "NEW_APP_HOME_MWX_TZ",
             sectionOf("NEW_APP_HOME_MWX_TZ",
                       Json::array({{{"actWorkRspDTOList", worksOf(2)}}, {{"actWorkRspDTOList", worksOf(2)}}})),
             &owner),
         "showBabyList", "showBabyCard", 4},
        {"QUROTextGridWidget",
         QUROTextGridWidgetViewModel::withChild("NEW_APP_KNOWLEDGE_NAVI", sectionOf("NEW_APP_KNOWLEDGE_NAVI", six), &owner),
         "textGridList", "textGridEntry", 6},
    };
    for (const Row &row : rows) {
        // Adds the template's file name to failure messages, since the checks below are the same
        // for every row.
        SCOPED_TRACE(row.file);
        LoadedTemplate view(row.file, row.viewModel);
        ASSERT_TRUE(view.root);
        auto *list = view.one(row.list);
        ASSERT_TRUE(list);
        auto entries = view.named(row.entry);
        EXPECT_EQ(entries.size(), row.count) << "every entry is laid out";
        // Each entry lies wholly inside the (clipped) row, on one line, after the one before.
        const QRectF box(0, 0, list->width(), list->height());
        // Entries are mapped into the list's coordinates, so they can be compared with its box and
        // with each other whatever their direct parents are.
        QList<QRectF> placed;
        for (auto *entry : entries)
            placed << entry->mapRectToItem(list, QRectF(0, 0, entry->width(), entry->height()));
        // The order in the visual tree need not be the order on screen, so the entries are sorted
        // by their left edge before neighbours are compared.
        std::sort(placed.begin(), placed.end(), [](const QRectF &a, const QRectF &b) { return a.left() < b.left(); });
        for (qsizetype i = 0; i < placed.size(); ++i) {
            // An entry may touch the edge of the box but not cross it, as the part outside would
            // be clipped.
            EXPECT_TRUE(box.contains(placed[i])) << "entry " << i << " at " << placed[i].left() << "," << placed[i].top();
            EXPECT_EQ(placed[i].top(), placed[0].top()) << "entry " << i;
            if (i > 0) {
                // With a gap of 10, an entry that ends at 100 requires the next one to start at
                // 110 or later. The first entry has no neighbour to its left and is skipped.
                EXPECT_GE(placed[i].left(), placed[i - 1].right() + row.gap) << "entry " << i;
            }
        }
    }
}

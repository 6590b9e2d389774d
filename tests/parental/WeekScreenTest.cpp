/*
 * Shows the weekly viewing panel in a real window over history written to a temporary folder, and
 * checks it from outside through accessible names, item geometry and visible text. SetUp writes
 * three days with a ViewingLog, builds the guard over the same folder, installs it, and only then
 * creates the QML panel. The test waits for the bars, reads their figures, clicks one to list its
 * day and then switches to the view by weeks. The dates in the expected texts follow from the fake
 * clock, which stands at the 18th, 9:00.
 */
#include "FakeClock.h"

#include "ParentalGuard.h"
#include "ViewingLog.h"
#include "support/AccessibleTree.h"
#include "support/VisualTree.h"
#include "support/WaitFor.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

// A statically built QML module needs this reference, or the linker may drop its plugin and the
// engine cannot load the panel's types.
Q_IMPORT_QML_PLUGIN(Zurma_ParentalPlugin)

namespace {
// The accessible name and role QML gives `item`.
QString accessibleName(const QQuickItem *item)
{
    const QObject *attached = accessibletree::attachedOf(item);
    return attached ? attached->property("name").toString() : QString();
}

// "本周观看" on its own over a guard whose history holds three of the last
// seven days, in a window a person can look at ($ZURMA_SHOTS).
struct WeekScreen : ::testing::Test
{
    QTemporaryDir dir;
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>(at(18, 9, 0));
    // Owned by the fixture through a raw pointer: made in SetUp, deleted in TearDown once the
    // panel and the installed pointer are gone.
    ParentalGuard *guard = nullptr;
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> panel;

    void SetUp() override
    {
        // The guard below is given dir.path() and keeps its history in "viewing" under it, so days
        // written here are read as its own.
        ViewingLog log(dir.filePath(QStringLiteral("viewing")));
        const auto day = [](int date, int minutes, int bedtime, QList<ViewedProgramme> programmes) {
            return ViewingDay{QDate(2026, 12, date), minutes * kMinute, bedtime * kMinute, std::move(programmes)};
        };
        ASSERT_TRUE(log.add(day(13, 40, 0, {{"p-bear", "小熊的森林", {}, {"b1", "b2"}, 40 * kMinute, 1}})));
        // The day's total is passed apart from its programmes and has to agree with them: 30 + 45
        // = 75 minutes, 25 of them in bedtime.
        ASSERT_TRUE(log.add(day(16, 75, 25, {{"p-fox", "狐狸学画画", {}, {"f1"}, 30 * kMinute, 2},
                                             {"p-bear", "小熊的森林", {}, {"b3", "b4"}, 45 * kMinute, 3}})));
        ASSERT_TRUE(log.add(day(18, 10, 0, {{"p-fox", "狐狸学画画", {}, {"f2"}, 10 * kMinute, 4}})));
        guard = new ParentalGuard(ParentalGuard::Options{dir.path(), clock, kMinute});
        // The panel is created without being handed a guard, so the guard must be installed before
        // the component is.
        ParentalGuard::install(guard);
        ASSERT_EQ(guard->setPin({}, QStringLiteral("246813")), ParentalGuard::PinResult::Accepted);
        guard->setLimits(60, {}, 0);

        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt-project.org/imports/Zurma/Parental/WeekPanel.qml")));
        panel.reset(qobject_cast<QQuickItem *>(component.create()));
        ASSERT_TRUE(panel) << component.errorString().toStdString();
        window.setColor(QColor(0x20, 0x24, 0x2C));
        window.resize(640, 620);
        panel->setParentItem(window.contentItem());
        panel->setPosition({30, 20});
        panel->setWidth(580);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void TearDown() override
    {
        // The panel goes while its guard still exists, and the installed pointer is cleared before
        // the guard it points to is deleted.
        panel.reset();
        ParentalGuard::install(nullptr);
        delete guard;
    }
    // The bars' tap areas, in order, as a screen reader finds them.
    QList<QQuickItem *> barButtons() const
    {
        QList<QQuickItem *> buttons;
        // The tap area is a sibling of the drawn bar, not its child, so the search goes through
        // the bar's parent.
        for (QQuickItem *bar : itemsNamed(panel.get(), QStringLiteral("weekBar"))) {
            for (QQuickItem *sibling : bar->parentItem()->childItems())
                if (sibling->inherits("QQuickMouseArea"))
                    buttons.append(sibling);
        }
        return buttons;
    }
    QStringList barNames() const
    {
        QStringList names;
        for (const QQuickItem *button : barButtons())
            names.append(accessibleName(button));
        return names;
    }
    void shot(const QString &name)
    {
        // The variable is both the switch and the target folder: when it is unset, no picture is
        // taken and no time is spent waiting.
        if (!qEnvironmentVariableIsSet("ZURMA_SHOTS"))
            return;
        runEventsFor(300);
        window.grabWindow().save(qEnvironmentVariable("ZURMA_SHOTS") + QStringLiteral("/zurma-") + name + QStringLiteral(".png"));
    }
};
} // namespace

// Each bar is a button whose name gives its figures; tapping one lists its
// day; the 4-week view names its weeks.
TEST_F(WeekScreen, BarsReadTheirFiguresAndATapListsTheDay)
{
    // Bars run from the oldest day to today: index 0 is the 12th, 4 the 16th and 6 the 18th.
    ASSERT_TRUE(waitFor([&] { return barButtons().size() == 7; }));
    const QStringList names = barNames();
    EXPECT_EQ(names.value(0).toStdString(), "12月12日周六：观看 0 分钟，睡前时段 0 分钟，上限 60 分钟");
    EXPECT_EQ(names.value(4).toStdString(), "12月16日周三：观看 75 分钟，睡前时段 25 分钟，上限 60 分钟");
    EXPECT_EQ(names.value(6).toStdString(), "12月18日周五：观看 10 分钟，睡前时段 0 分钟，上限 60 分钟");
    for (const QQuickItem *button : barButtons()) {
        const QObject *attached = accessibletree::attachedOf(button);
        ASSERT_TRUE(attached);
        EXPECT_EQ(attached->property("role").toInt(), int(QAccessible::Button));
    }
    // Bars stand by their minutes; the limit line sits at 60 of a 90 scale.
    const QList<QQuickItem *> bars = itemsNamed(panel.get(), QStringLiteral("weekBar"));
    EXPECT_GT(bars[4]->height(), bars[1]->height());
    // 75 minutes over 10 minutes is 7.5, so heights are in proportion from zero, with no minimum
    // height for a short day.
    EXPECT_NEAR(bars[4]->height() / bars[6]->height(), 7.5, 0.01);
    QQuickItem *limit = itemsNamed(panel.get(), QStringLiteral("weekLimitLine"), true).value(0);
    ASSERT_TRUE(limit);
    // y grows downwards. On a 90-minute scale the 75-minute bar starts 15 units from the top and a
    // third of it ends at 40, while the limit of 60 lies at 30.
    EXPECT_LT(limit->y(), bars[4]->y() + bars[4]->height() / 3);
    EXPECT_TRUE(visibleText(panel.get(), QStringLiteral("狐狸学画画")));
    shot(QStringLiteral("week-chart"));

    // Index 4 counts from zero, so this is the fifth bar, the 16th.
    const QQuickItem *fourth = barButtons().at(4);
    QTest::mouseClick(&window, Qt::LeftButton, {}, fourth->mapToScene({fourth->width() / 2, fourth->height() / 2}).toPoint());
    EXPECT_TRUE(waitFor([&] {
        return visibleText(panel.get(), QStringLiteral("看了什么 · 12月16日")) && visibleText(panel.get(), QStringLiteral("2 集 · 45 分钟"))
               && visibleText(panel.get(), QStringLiteral("1 集 · 30 分钟"));
    }));
    shot(QStringLiteral("week-chart-day"));

    QMetaObject::invokeMethod(itemsNamed(panel.get(), QStringLiteral("weekByWeek")).value(0), "clicked");
    ASSERT_TRUE(waitFor([&] { return barButtons().size() == 4; }));
    // The last week adds up all three days: 40 + 75 + 10 = 125 minutes, and the limit is seven
    // times the daily 60.
    EXPECT_EQ(barNames().value(3).toStdString(), "12月12日至12月18日：观看 125 分钟，睡前时段 25 分钟，上限 420 分钟");
    shot(QStringLiteral("week-chart-weeks"));
}

/*
 * Checks that the names feature modules register lead to QML that compiles, and that unknown names
 * are reported instead of passing silently. The first test fills the shared route, tab and
 * template tables and compiles each entry. The second swaps in its own failure hook and compares
 * what it receives with the captured log. The last covers the default hook, whose effect depends
 * on whether NDEBUG is defined.
 */
#include "FeatureModules.h"

#include "core/Logging.h"
#include "core/QmlTypeTable.h"
#include "core/UnknownName.h"
#include "home/HomePageEntry.h"
#include "shell/QURORoutes.h"
#include "shell/TabPages.h"
#include "uisection/QUROGlobalSectionTemplateFactory.h"
#include "uisection/SectionTemplates.h"
#include "support/LogCapture.h"
#include "support/WaitFor.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <functional>

namespace {
using Rows = QList<std::pair<QString, QUrl>>;

// Flattens a table to name and URL pairs so that one loop can check all three tables. The order
// follows the hash and must not be relied on.
Rows rowsOf(const QHash<QString, QmlType> &types)
{
    Rows rows;
    for (auto it = types.begin(); it != types.end(); ++it)
        rows.append({it.key(), it.value().url()});
    return rows;
}

Rows routeRows()
{
    Rows rows;
    const RouteMap &routes = QURORoutes::instance().routes();
    for (auto it = routes.begin(); it != routes.end(); ++it)
        rows.append({it.key(), it.value().component});
    return rows;
}

// Records what reaches the failure hook, instead of stopping the program.
class RecordedReports
{
public:
    // setHook returns the hook it replaces, which is kept so that the destructor can put it back.
    // The installed lambda captures this, so the hook must not stay in place after the object is
    // gone.
    RecordedReports()
        : m_previous(UnknownName::setHook([this](const QString &message) { messages << message; }))
    {
    }
    ~RecordedReports() { UnknownName::setHook(m_previous); }

    QStringList messages;

private:
    UnknownName::Hook m_previous;
};
} // namespace

// Every route, fixed tab page and section template the feature modules
// register compiles into a component.
TEST(FeatureModules, EveryRegisteredPageTabAndTemplateLoads)
{
    // Registration has to come first: the tables below are copied out of the registries when the
    // array is built, so later entries would not be checked.
    registerFeatureModules();
    for (const char *slot : {tabslots::kMall, tabslots::kArt, tabslots::kMine})
        EXPECT_TRUE(TabPages::table().types().contains(QString::fromLatin1(slot))) << slot;

    QQmlEngine engine;
    const struct
    {
        const char *what;
        Rows rows;
    } tables[] = {
        {"route", routeRows()},
        {"tab page", rowsOf(TabPages::table().types())},
        {"section template", rowsOf(SectionTemplates::instance().table().types())},
    };
    for (const auto &table : tables) {
        // An empty table would make the inner loop pass without checking anything.
        EXPECT_FALSE(table.rows.isEmpty()) << table.what;
        for (const auto &[name, url] : table.rows) {
            // The component is only compiled, never instantiated, so this finds missing files,
            // types and syntax errors but not faults that appear when a page is created. Loading
            // may be asynchronous, hence the wait before the status is read.
            QQmlComponent component(&engine, url);
            EXPECT_TRUE(waitFor([&] { return !component.isLoading(); }));
            EXPECT_EQ(component.status(), QQmlComponent::Ready)
                << table.what << " " << name.toStdString() << ": " << component.errorString().toStdString();
        }
    }
}

// A name no feature module provides is logged in the owner's category and
// reaches the failure hook once; the caller goes on with its fallback.
TEST(FeatureModules, UnknownNamesAreReportedAndFallBack)
{
    // Both fallback URLs are worked out before the cases run, so looking them up cannot add a
    // report to the ones counted below.
    const QUrl placeholder = HomePageEntry::placeholder().component;
    const QUrl frame = QmlType{QStringLiteral("Zurma.UISection"), QStringLiteral("SectionFrame")}.url();
    const struct
    {
        const char *what;
        const char *category;
        const char *name;
        // Does the lookup or registration and returns the URL that would be shown. The two cases
        // that only register a row have nothing to show and return an empty URL, which matches
        // their empty fallback.
        std::function<QUrl()> act;
        QUrl fallback;
    } cases[] = {
        {"route row naming a missing type", "zurma.shell", "test/missingPage",
         [] {
             QURORoutes::instance().registerFeatureRoutes(
                 QStringLiteral("Zurma.Video"), {{QStringLiteral("test/missingPage"), QStringLiteral("NoSuchPage")}});
             return QUrl();
         },
         {}},
        {"tab slot nobody registered", "zurma.home", "noSuchTab",
         [] { return HomePageEntry::tabPage(QStringLiteral("noSuchTab")).component; }, placeholder},
        {"tab page naming a missing type", "zurma.home", "misspeltTab",
         [] {
             QmlTypeTable table(&lcHome, QStringLiteral("tab page"));
             table.add(QStringLiteral("misspeltTab"), QmlType{QStringLiteral("Zurma.Mall"), QStringLiteral("NoSuchPage")});
             return QUrl();
         },
         {}},
        {"section template nobody registered", "zurma.section", "QUROSectionNoSuchTemplate",
         [] { return sectiontemplates::component(QStringLiteral("QUROSectionNoSuchTemplate")); }, frame},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        LogCaptureOptions options;
        options.quiet = true;
        // Log capture and hook are created anew for each case, so reports of one case cannot count
        // towards the next, and the previous hook is back in place after each round.
        LogCapture log(options);
        RecordedReports reports;
        const QUrl shown = c.act();
        // This must be an ASSERT, since first() on an empty list is not allowed.
        ASSERT_EQ(reports.messages.size(), 1);
        EXPECT_TRUE(reports.messages.first().contains(QLatin1String(c.name))) << reports.messages.first().toStdString();
        // The category's log lines must equal the hook's messages exactly, so a report that is
        // logged twice, or in another category, fails here.
        EXPECT_EQ(log.linesOf(QString::fromLatin1(c.category)), reports.messages);
        EXPECT_EQ(shown, c.fallback);
    }
}

// Without a hook of its own, a debug build stops at the first unknown name;
// a release build logs it and goes on.
TEST(FeatureModules, UnknownNameStopsOnlyDebugBuilds)
{
    // No RecordedReports is created in this test, so the report meets whatever the program does by
    // default.
    const auto report = [] { UnknownName::report(lcSection(), QStringLiteral("section template \"gone\"")); };
#if defined(NDEBUG)
    LogCaptureOptions options;
    options.quiet = true;
    LogCapture log(options);
    report();
    EXPECT_EQ(log.linesOf(QStringLiteral("zurma.section")), QStringList{QStringLiteral("section template \"gone\"")});
#else
    // The statement runs in a child process, so the stop does not end the test run. The text is
    // matched against what the child writes to its error output.
    EXPECT_DEATH(report(), "section template \"gone\"");
#endif
}

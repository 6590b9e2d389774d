/*
 * Loads the real section page into a window with a small view model and checks what appears: a
 * text when there are no sections, otherwise one programme template for each section and the end
 * block below them. Creating the page triggers excuteInit, which fills the view model and reports
 * that loading is finished. The tests then search the visual tree by objectName and wait where
 * delegates or layout arrive later.
 */
#include "WaitFor.h"

#include "uisection/Child.h"
#include "uisection/QUROBaseViewModel.h"
#include "uisection/QUROGlobalSectionTemplateProgrammeViewModel.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// `sections` must be filled before the page is created, because that is when excuteInit reads it.
class PageViewModel : public QUROBaseViewModel
{
public:
    QList<std::shared_ptr<const Child>> sections;
    int initCalls = 0;

    // The items are all appended before the single notify, and loadFinished comes last. It is also
    // called when there are no sections, the case in which the page shows its empty text.
    void excuteInit(const QVariantMap &) override
    {
        ++initCalls;
        for (const auto &section : sections)
            appendItem(QUROGlobalSectionTemplateProgrammeViewModel::withChild(section->blockIndex, section));
        notify();
        loadFinished();
    }
};

// The cards are all VIPVIDEO so that each one gets a corner label to count. The result is
// unwrapped at once, so the literal must stay a valid section.
std::shared_ptr<const Child> pageSection(const char *title, int items)
{
    Json blockItems = Json::array();
    for (int i = 0; i < items; ++i)
        blockItems.push_back({{"itemTitle", "card"}, {"videoType", "VIPVIDEO"}});
    return Child::fromJson({{"blockId", 1}, {"blockName", title}, {"moreLabel", "更多"},
                            {"blockIndex", "NEW_APP_HOME_QURO_ZP"}, {"blockItems", blockItems}})
        .value();
}

// Visible items named `name` in the visual tree under `root` (delegates
// have no QObject parent, so findChildren misses them).
void collectVisible(QQuickItem *root, const QString &name, QList<QQuickItem *> &out)
{
    // Hidden items are still descended into, but isVisible also takes the ancestors into account,
    // so nothing inside a hidden item matches. `root` itself is not tested.
    for (auto *child : root->childItems()) {
        if (child->objectName() == name && child->isVisible())
            out << child;
        collectVisible(child, name, out);
    }
}

QList<QQuickItem *> visibleNamed(QQuickItem *root, const char *name)
{
    QList<QQuickItem *> found;
    collectVisible(root, QString::fromLatin1(name), found);
    return found;
}

// Members are destroyed in reverse order, so the root item goes before the engine and window it
// depends on.
struct LoadedPage
{
    QQuickWindow window;
    QQmlEngine engine;
    std::unique_ptr<QQuickItem> root;

    explicit LoadedPage(PageViewModel *viewModel)
    {
        window.resize(1280, 800);
        QQmlComponent component(&engine,
                                QUrl("qrc:/qt-project.org/imports/Zurma/UISection/QUROBaseSectionPage.qml"));
        root.reset(qobject_cast<QQuickItem *>(
            component.createWithInitialProperties({{"viewModel", QVariant::fromValue<QObject *>(viewModel)}})));
        EXPECT_TRUE(root) << component.errorString().toStdString();
        if (root) {
            // An item outside a window's tree is not drawn. The width is less than the window's
            // but still greater than the height, which keeps the page in landscape.
            root->setParentItem(window.contentItem());
            root->setSize(QSizeF(1160, 800));
        }
        window.show();
    }
};

} // namespace

TEST(SectionPage, EmptyPageSaysSo)
{
    PageViewModel vm;
    // Declared after the view model, so the page is destroyed first and its bindings never see a
    // dead object.
    LoadedPage page(&vm);
    ASSERT_TRUE(page.root);
    EXPECT_EQ(vm.initCalls, 1);
    auto *empty = page.root->findChild<QQuickItem *>("sectionPageEmptyText");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->isVisible());
    EXPECT_EQ(empty->property("text").toString(), "没有数据");
}

// Two programme sections in a landscape window: 4 columns, so 7 cards show 4
// and 2 cards show both; each card carries its VIP label.
TEST(SectionPage, SectionsThenTheEndBlock)
{
    PageViewModel vm;
    vm.sections = {pageSection("第一组", 7), pageSection("第二组", 2)};
    LoadedPage page(&vm);
    ASSERT_TRUE(page.root);
    // Delegates may be created after the page itself, hence the wait before anything is counted.
    WAIT_EQ(visibleNamed(page.root.get(), "QUROGlobalSectionTemplateProgramme").size(), 2);
    EXPECT_FALSE(page.root->findChild<QQuickItem *>("sectionPageEmptyText")->isVisible());

    QStringList titles;
    for (auto *title : visibleNamed(page.root.get(), "sectionTitle"))
        titles << title->property("text").toString();
    EXPECT_EQ(titles, QStringList({"第一组", "第二组"}));
    EXPECT_EQ(visibleNamed(page.root.get(), "programmeCard").size(), 6);
    EXPECT_EQ(visibleNamed(page.root.get(), "cornerLabel").size(), 6);

    auto *end = page.root->findChild<QQuickItem *>("sectionPageEnd");
    ASSERT_TRUE(end);
    EXPECT_EQ(end->height(), 100);
    // The search goes depth first in child order, so the last match is the second section.
    auto *second = visibleNamed(page.root.get(), "QUROGlobalSectionTemplateProgramme").last();
    // Laid out once the window has polished the column.
    EXPECT_TRUE(waitFor([&] {
        // Both positions are mapped into the page to be comparable. Before layout both items could
        // sit at the top and pass the second check, so the section must first reach below 100; the
        // half pixel allows for rounding.
        const qreal secondBottom = second->mapToItem(page.root.get(), QPointF(0, second->height())).y();
        return secondBottom > 100 && end->mapToItem(page.root.get(), QPointF()).y() >= secondBottom - 0.5;
    }));
}

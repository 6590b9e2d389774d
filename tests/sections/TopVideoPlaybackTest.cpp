/*
 * Drives the top video section from a canned play address to playback in a window, then through a
 * stop message, clicks and teardown. The scripted service answers the address request, the view
 * model feeds the QML item, and the test reads the item's properties and named children. Playback
 * changes arrive through the event loop, so each is awaited before the checks that depend on it.
 * The steps build on each other and cannot be reordered.
 */
#include "SectionTestUtil.h"
#include "WaitFor.h"

#include "uisection/QUROGlobalTopVideoWidgetViewModel.h"
#include "media/MpvPlayer.h"
#include "video/TestClip.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QQuickItem *findNamed(QQuickItem *item, const QString &name)
{
    // The search is depth first over visual children and starts with the item itself, so the first
    // match in that order wins. Null means the name is nowhere in the tree.
    if (item->objectName() == name)
        return item;
    for (auto *child : item->childItems())
        if (auto *found = findNamed(child, name))
            return found;
    return nullptr;
}

} // namespace

// Needs an OpenGL window for the video output: runs under Xvfb.
TEST(TopVideoPlayback, StartsByItselfPausesOnStopAndTogglesOnClick)
{
    ASSERT_TRUE(TestClips::instance().ok());
    MpvPlayer::prepareProcess();
    SectionService service;
    const std::string clip = TestClips::instance().clip(QStringLiteral("low")).toStdString();
    // The clip's path is spliced in as playURL, so playback uses the test clip instead of a remote
    // stream.
    service.reply("/aly/getPlayAddressList",
                  R"({"msgCd":"00000","body":{"playInfo":[{"bitrate":"1","definition":"FD","encrypt":"0","playURL":")"
                      + clip
                      + R"(","streamType":"video","fps":"25","height":"90","jobId":"j","format":"mkv","duration":"6","size":"1","width":"160"}]}})");
    const auto section = sectionOf("APP_PROGRAM_TOP",
                                   Json::array({{{"actWorkRspDTOList", {{{"resourceId", "w1"}, {"isVip", 0}}}}}}));
    std::unique_ptr<QUROGlobalTopVideoWidgetViewModel> vm(QUROGlobalTopVideoWidgetViewModel::withChild(section));

    QQuickWindow window;
    window.resize(1280, 800);
    QQmlEngine engine;
    QQmlComponent component(&engine, QUrl("qrc:/qt-project.org/imports/Zurma/UISection/QUROGlobalTopVideoWidget.qml"));
    std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem *>(
        component.createWithInitialProperties({{"viewModel", QVariant::fromValue<QObject *>(vm.get())}})));
    ASSERT_TRUE(root) << component.errorString().toStdString();
    root->setParentItem(window.contentItem());
    root->setWidth(1280);
    window.show();

    auto *cover = findNamed(root.get(), "topVideoCover");
    auto *icon = findNamed(root.get(), "topVideoPlayIcon");
    ASSERT_TRUE(cover && icon);
    ASSERT_TRUE(waitFor([&] { return root->property("playing").toBool(); }, 10000)) << "auto-start";
    EXPECT_TRUE(findNamed(root.get(), "topVideoOutput"));
    EXPECT_FALSE(cover->isVisible());
    EXPECT_FALSE(icon->isVisible());

    QUROVantrelMessageCenter::shareInstance()->vantrelPostNotification(QString::fromLatin1(messages::kVideoStop));
    ASSERT_TRUE(waitFor([&] { return !root->property("playing").toBool(); }));
    EXPECT_TRUE(icon->isVisible());

    auto *area = findNamed(root.get(), "topVideoClickArea");
    // The click is given in window coordinates, so the centre of the area is mapped to the scene
    // first.
    const QPoint centre = area->mapToScene(QPointF(area->width() / 2, area->height() / 2)).toPoint();
    QTest::mouseClick(&window, Qt::LeftButton, {}, centre);
    ASSERT_TRUE(waitFor([&] { return root->property("playing").toBool(); }));
    EXPECT_TRUE(root->property("userStarted").toBool());
    QTest::mouseClick(&window, Qt::LeftButton, {}, centre);
    ASSERT_TRUE(waitFor([&] { return !root->property("playing").toBool(); }));
    EXPECT_FALSE(cover->isVisible()) << "the cover stays hidden once the user started";

    // The item goes first because it was handed a raw pointer to the view model. The model has to
    // outlive it so that it can be asked afterwards whether it still listens.
    root.reset();
    runEventsFor(100);
    EXPECT_FALSE(vm->isListening());
}

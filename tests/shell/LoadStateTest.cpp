/*
 * Covers the load state shared by screens, from its transitions to the view that displays it.
 * Owners set the outcome of a load; a retry, by button or by the network coming back, moves a
 * failed state to Loading and emits retryRequested, which the tests count with a spy. Network
 * changes are simulated by emitting requestFinished on the shared request object, so no real
 * request is made. The automatic path also depends on time, so the waits are part of what is
 * tested.
 */
#include "desktop/AccessibleWalk.h"
#include "network/NetworkException.h"
#include "network/QURODioNetWorkRequest.h"
#include "shell/LoadState.h"
#include "support/VisualTree.h"
#include "support/WaitFor.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

enum class Step {
    Loaded,
    Empty,
    Fail,
    Retry,
    RequestFails,    // a request of any screen fails
    RequestAnswered, // a request of any screen is answered
};

// Performs one step and then pumps events for 20 ms, so that reactions delivered through the event
// loop are done before the next step or check.
void apply(LoadState &state, Step step)
{
    auto *network = QURODioNetWorkRequest::instance();
    switch (step) {
    case Step::Loaded:
        state.setLoaded();
        break;
    case Step::Empty:
        state.setEmpty();
        break;
    case Step::Fail:
        state.setFailed(QStringLiteral("频道列表加载失败：服务器繁忙"));
        break;
    case Step::Retry:
        state.retry();
        break;
    case Step::RequestFails:
        // The signal comes from the shared request object, not from the state under test, because
        // failed and answered requests of other screens count as well.
        emit network->requestFinished(false);
        break;
    case Step::RequestAnswered:
        emit network->requestFinished(true);
        break;
    }
    runEventsFor(20);
}

} // namespace

// Every screen's load state: where each step leads, and when the owner is
// asked to load again (the button, or the network coming back).
TEST(LoadState, Transitions)
{
    using S = Step;
    // A recovery is an answered request that follows a failed one, and it triggers a reload only
    // if the state is Failed at that moment. So Fail, RequestFails, RequestAnswered gives one
    // retry, while the same recovery before the failure, or answers without a failed request, give
    // none. In the last row the second recovery falls within the gap, so the count stays at 1 and
    // the state stays Failed.
    const struct Row
    {
        const char *name;
        std::vector<Step> steps;
        LoadState::Status status;
        int retries;
    } rows[] = {
        {"starts loading", {}, LoadState::Loading, 0},
        {"loaded", {S::Loaded}, LoadState::Loaded, 0},
        {"empty", {S::Empty}, LoadState::Empty, 0},
        {"failed", {S::Fail}, LoadState::Failed, 0},
        {"retry after a failure", {S::Fail, S::Retry}, LoadState::Loading, 1},
        {"retry while loading does nothing", {S::Retry}, LoadState::Loading, 0},
        {"retry once loaded does nothing", {S::Loaded, S::Retry}, LoadState::Loaded, 0},
        {"a retry that fails again", {S::Fail, S::Retry, S::Fail}, LoadState::Failed, 1},
        {"network back after a failure", {S::Fail, S::RequestFails, S::RequestAnswered}, LoadState::Loading, 1},
        {"network back before the failure", {S::RequestFails, S::RequestAnswered, S::Fail}, LoadState::Failed, 0},
        {"answers without a failed request", {S::Fail, S::RequestAnswered, S::RequestAnswered}, LoadState::Failed, 0},
        {"network back once loaded", {S::Loaded, S::RequestFails, S::RequestAnswered}, LoadState::Loaded, 0},
        {"network back while loading", {S::RequestFails, S::RequestAnswered}, LoadState::Loading, 0},
        {"back, reload fails, answers again within the gap",
         {S::Fail, S::RequestFails, S::RequestAnswered, S::Fail, S::RequestFails, S::RequestAnswered},
         LoadState::Failed, 1},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        LoadState state;
        QSignalSpy retries(&state, &LoadState::retryRequested);
        for (Step step : row.steps)
            apply(state, step);
        EXPECT_EQ(state.status(), row.status);
        EXPECT_EQ(retries.count(), row.retries);
        // A reason is present exactly when the state is Failed; leaving that state has to clear
        // it.
        EXPECT_EQ(state.reason().isEmpty(), row.status != LoadState::Failed);
        // The next row starts with the network up.
        apply(state, Step::RequestAnswered);
    }
}

// Automatic reloads of one state are spaced out: a failing screen that keeps
// seeing the network come back reloads again only after the gap.
TEST(LoadState, AutomaticReloadsWaitForTheGap)
{
    LoadState state;
    QSignalSpy retries(&state, &LoadState::retryRequested);
    // The first recovery reloads at once and the second comes too soon, so its reload is held
    // back.
    for (Step step : {Step::Fail, Step::RequestFails, Step::RequestAnswered, Step::Fail, Step::RequestFails,
                      Step::RequestAnswered})
        apply(state, step);
    // After another 500 ms the count is still 1, and the held-back reload must then come within 2
    // seconds without any further network signal. Changing the gap means adjusting both times.
    runEventsFor(500);
    EXPECT_EQ(retries.count(), 1);
    EXPECT_TRUE(waitFor([&] { return retries.count() == 2; }, 2000));
    EXPECT_EQ(state.status(), LoadState::Loading);

    // A load that succeeds starts the spacing anew.
    apply(state, Step::Loaded);
    // Had the success not reset the spacing, this recovery would come right after the previous
    // reload and be held back. The count goes from 2 to 3 without an extra wait.
    for (Step step : {Step::Fail, Step::RequestFails, Step::RequestAnswered})
        apply(state, step);
    EXPECT_EQ(retries.count(), 3);
}

TEST(LoadState, FailureTextSaysWhatAndWhy)
{
    // The four errors cover the order of choice: no reply gives the network text; a code with a
    // message shows the message; a code alone shows the code; a message without a code counts as
    // unreadable data, and its technical text is kept from the user.
    NetworkException noReply;
    noReply.kind = NetworkException::Kind::NoReply;
    NetworkException service;
    service.msgCd = QStringLiteral("MKT10001");
    service.msgInfo = QStringLiteral("栏目不存在");
    NetworkException codeOnly;
    codeOnly.msgCd = QStringLiteral("MKT10002");
    NetworkException unreadable;
    unreadable.msgInfo = QStringLiteral("key 'blockName' missing");
    const struct
    {
        NetworkException error;
        const char *text;
    } rows[] = {
        {noReply, "频道列表加载失败：网络不通或服务器繁忙"},
        {service, "频道列表加载失败：栏目不存在"},
        {codeOnly, "频道列表加载失败：服务返回 MKT10002"},
        {unreadable, "频道列表加载失败：返回的数据无法读取"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(LoadState::failureText(QStringLiteral("频道列表"), row.error), QString::fromUtf8(row.text));
    }
}

// The shared view: the loading text, then what failed with "重新加载", whose
// click loads again; the empty text; nothing once loaded.
TEST(LoadStateView, ShowsTheFailureAndReloads)
{
    // The state is declared before the view, so the view, which was given a pointer to it, is
    // destroyed first.
    QQuickWindow window;
    window.resize(600, 400);
    QQmlEngine engine;
    LoadState state;
    QSignalSpy retries(&state, &LoadState::retryRequested);
    QQmlComponent component(&engine, QUrl("qrc:/qt-project.org/imports/Zurma/Shell/LoadStateView.qml"));
    std::unique_ptr<QQuickItem> view(qobject_cast<QQuickItem *>(component.createWithInitialProperties(
        {{"loadState", QVariant::fromValue<QObject *>(&state)},
         {"loadingText", QStringLiteral("数据加载中...")},
         {"emptyText", QStringLiteral("没有数据")}})));
    ASSERT_TRUE(view) << component.errorString().toStdString();
    view->setParentItem(window.contentItem());
    view->setSize(QSizeF(600, 400));
    window.show();
    // The click further down is delivered through the window, so the window has to be exposed
    // first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // value(0) gives null when no item has the name, which the assertion below catches; indexing
    // an empty list would not be allowed.
    auto *text = itemsNamed(view.get(), QStringLiteral("loadStateText")).value(0);
    auto *button = itemsNamed(view.get(), QStringLiteral("loadStateReload")).value(0);
    ASSERT_TRUE(text && button);

    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(text->property("text").toString(), "数据加载中...");
    EXPECT_FALSE(button->isVisible());

    // No events are pumped between this call and the checks, so the view's bindings must follow
    // the state's change signals directly.
    state.setFailed(QStringLiteral("频道列表加载失败：服务器繁忙"));
    EXPECT_EQ(text->property("text").toString(), "频道列表加载失败：服务器繁忙");
    EXPECT_EQ(view->property("text").toString(), "频道列表加载失败：服务器繁忙");
    ASSERT_TRUE(button->isVisible());
    // The button's label is checked through its accessible object, which is what a screen reader
    // would announce.
    QObject *accessible = accessibleOf(button);
    ASSERT_TRUE(accessible);
    EXPECT_EQ(accessible->property("name").toString(), "重新加载");

    // The button has only just become visible, so pending layout work gets time to finish before
    // its position is read for the click.
    runEventsFor(50);
    const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
    QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
    // One click must give exactly one request, and the view must be back to the loading text with
    // the button hidden, so that a second click cannot start another load.
    EXPECT_EQ(retries.count(), 1);
    EXPECT_EQ(state.status(), LoadState::Loading);
    EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(text->property("text").toString(), "数据加载中...");

    state.setEmpty();
    EXPECT_EQ(text->property("text").toString(), "没有数据");
    EXPECT_FALSE(button->isVisible());
    state.setLoaded();
    EXPECT_FALSE(view->isVisible());

    // Content partly in: no loading text over it, a failure still shows.
    view->setProperty("contentShown", true);
    // With contentShown set, Loading hides the whole view, unlike at the start of the test where
    // the same state showed it.
    state.setLoading();
    EXPECT_FALSE(view->isVisible());
    state.setFailed(QStringLiteral("猜你喜欢加载失败：服务器繁忙"));
    EXPECT_TRUE(view->isVisible());
}

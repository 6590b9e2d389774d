/*
 * Exercises the process-wide message center from the outside: listeners registered under a name,
 * posts that run them, holding and releasing, removal, and events forwarded from a host channel.
 * The tests share one instance, so each uses names of its own and removes its listeners at the
 * end. The listeners capture test locals by reference; one left registered would write to a dead
 * stack frame on a later post of its name.
 */
#include "shell/QUROVantrelMessageCenter.h"

#include "BinaryMessenger.h"
#include "EventChannel.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {
QUROVantrelMessageCenter *center()
{
    return QUROVantrelMessageCenter::shareInstance();
}
} // namespace

TEST(MessageCenter, DeliversInOrderWithAFreshBodyAndEmptyMapByDefault)
{
    std::vector<QString> calls;
    center()->registerMessage("t.order", [&](const QVariantMap &body) {
        calls.push_back("first:" + body.value("k").toString());
    });
    center()->registerMessage("t.order", [&](const QVariantMap &body) {
        QVariantMap mine = body;
        mine.insert("k", "changed"); // must not leak into the next listener
        calls.push_back("second:" + body.value("k").toString());
    });
    center()->registerMessage("t.order", [&](const QVariantMap &body) {
        calls.push_back("third:" + body.value("k").toString());
    });
    center()->vantrelPostNotification("t.order", {{"k", "v"}});
    // synchronous: everything ran before the post returned
    EXPECT_EQ(calls, (std::vector<QString>{"first:v", "second:v", "third:v"}));

    // Starts false, so the check below also fails when the listener never runs.
    bool gotEmptyMap = false;
    center()->registerMessage("t.empty", [&](const QVariantMap &body) { gotEmptyMap = body.isEmpty(); });
    center()->vantrelPostNotification("t.empty");
    EXPECT_TRUE(gotEmptyMap);
    center()->removeMessage("t.order");
    center()->removeMessage("t.empty");
}

// While the root view loads, messages wait for the listeners it registers.
TEST(MessageCenter, HeldMessagesReachListenersRegisteredBeforeRelease)
{
    std::vector<QString> calls;
    center()->hold();
    center()->vantrelPostNotification("t.held", {{"k", "1"}});
    // Nobody listens to this name at release; it must not keep the second t.held from arriving.
    center()->vantrelPostNotification("t.other", {{"k", "x"}});
    center()->vantrelPostNotification("t.held", {{"k", "2"}});
    center()->registerMessage("t.held", [&](const QVariantMap &body) { calls.push_back(body.value("k").toString()); });
    EXPECT_TRUE(calls.empty());
    center()->release();
    EXPECT_EQ(calls, (std::vector<QString>{"1", "2"}));
    // Released: delivery is immediate again, and nothing is delivered twice.
    center()->vantrelPostNotification("t.held", {{"k", "3"}});
    // Nothing is waiting any more, so calls stays at three entries.
    center()->release();
    EXPECT_EQ(calls, (std::vector<QString>{"1", "2", "3"}));
    center()->removeMessage("t.held");
}

TEST(MessageCenter, RemoveDropsEveryListenerAndUnknownNamesAreIgnored)
{
    int calls = 0;
    center()->registerMessage("t.stop", [&](const QVariantMap &) { ++calls; });
    center()->registerMessage("t.stop", [&](const QVariantMap &) { ++calls; });
    center()->removeMessage("t.stop");
    center()->vantrelPostNotification("t.stop");
    // A post to a name without listeners must simply return.
    center()->vantrelPostNotification("t.never-registered");
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(center()->isRegistered("t.stop"));
}

TEST(MessageCenter, SameListenerTwiceRunsTwiceAndAFailureStopsTheRest)
{
    int calls = 0;
    auto listener = [&](const QVariantMap &) { ++calls; };
    center()->registerMessage("t.twice", listener);
    center()->registerMessage("t.twice", listener);
    center()->registerMessage("t.twice", [](const QVariantMap &) { throw std::runtime_error("boom"); });
    center()->registerMessage("t.twice", listener);
    center()->vantrelPostNotification("t.twice");
    // The first two registrations count to 2, the throwing one ends the round and the fourth never
    // runs. The exception stays inside the center, or it would fail the test at the post.
    EXPECT_EQ(calls, 2);
    center()->removeMessage("t.twice");
}

TEST(MessageCenter, ForwardsEventsOfTheMedalWearChannel)
{
    BinaryMessenger host, app;
    BinaryMessenger::connectPair(&host, &app);
    std::shared_ptr<EventSink> sink;
    EventChannel served(&host, messages::kMedalWearChannel);
    // The handler keeps the sink when the center starts listening; until then there is nothing to
    // send through.
    served.setStreamHandler({[&](const EncodableValue &, std::shared_ptr<EventSink> s) { sink = s; }, {}});
    center()->attachEventChannel(&app);

    QVariantMap received;
    center()->registerMessage("medalWear", [&](const QVariantMap &body) { received = body; });
    QElapsedTimer timer;
    timer.start();
    while (!sink && timer.elapsed() < 1000)
        QCoreApplication::processEvents();
    ASSERT_TRUE(sink);
    sink->success(EncodableMap{{"messageName", "medalWear"}, {"body", EncodableMap{{"medalId", int32_t(7)}}}});
    // The timer was not restarted, so the 2000 ms count from the beginning and leave the event
    // itself about a second or more.
    while (received.isEmpty() && timer.elapsed() < 2000)
        QCoreApplication::processEvents();
    EXPECT_EQ(received.value("medalId").toInt(), 7);
    center()->removeMessage("medalWear");
}

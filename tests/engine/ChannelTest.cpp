/*
 * Joins two messengers in memory and checks what travels between them: calls sent from one end
 * reach a handler on the other, and replies and events come back through the event loop. Each test
 * therefore sends first, then runs the loop with waitFor until a callback has changed a local, and
 * only then compares. Where the right outcome is that nothing happens, the loop runs for a fixed
 * time instead.
 */
#include "BinaryMessenger.h"
#include "EventChannel.h"
#include "MethodChannel.h"

#include "support/WaitFor.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {
struct Pipe
{
    BinaryMessenger host;
    BinaryMessenger app;
    Pipe() { BinaryMessenger::connectPair(&host, &app); }
};
} // namespace

TEST(MethodChannel, RepliesArriveLaterOnTheEventLoop)
{
    Pipe pipe;
    // The channel object is a temporary that is gone after this statement, so the handler has to
    // stay registered with the messenger for the call below to be answered.
    MethodChannel(&pipe.host, "echo").setMethodCallHandler([](const MethodCall &call, auto result) {
        result->success(call.arguments);
    });
    bool answered = false;
    EncodableValue got;
    MethodChannel(&pipe.app, "echo").invokeMethod("any", "payload", {[&](const EncodableValue &v) {
        answered = true;
        got = v;
    }});
    EXPECT_FALSE(answered); // never inside the sender's stack
    ASSERT_TRUE(waitFor([&] { return answered; }));
    EXPECT_EQ(got, EncodableValue("payload"));
}

TEST(MethodChannel, UnservedChannelAndDroppedResultAreNotImplemented)
{
    Pipe pipe;
    int notImplemented = 0;
    MethodCallbacks callbacks{{}, {}, [&] { ++notImplemented; }};
    MethodChannel(&pipe.app, "nobody").invokeMethod("x", {}, callbacks);
    // This handler returns without touching its result. The sender must still get an answer, or
    // the count would stop at 1 and the wait would run out.
    MethodChannel(&pipe.host, "silent").setMethodCallHandler([](const MethodCall &, auto) {});
    MethodChannel(&pipe.app, "silent").invokeMethod("x", {}, callbacks);
    EXPECT_TRUE(waitFor([&] { return notImplemented == 2; }));
}

TEST(MethodChannel, MalformedCallIsAnsweredWithAnError)
{
    Pipe pipe;
    bool handlerRan = false;
    MethodChannel(&pipe.host, "c").setMethodCallHandler([&](const MethodCall &, auto) { handlerRan = true; });
    std::string code;
    // Sent through the messenger itself, because invokeMethod would encode a well-formed call. The
    // bytes announce a string of 50 bytes but hold one, so no method name can be read.
    pipe.app.send("c", {7, 50, 'x'}, [&](const EncodableBytes &reply) {
        code = StandardMethodCodec::instance().decodeEnvelope(reply).errorCode;
    });
    ASSERT_TRUE(waitFor([&] { return !code.empty(); }));
    EXPECT_EQ(code, "malformed-call");
    EXPECT_FALSE(handlerRan);
}

TEST(MethodChannel, ReplyToAGoneSenderIsDropped)
{
    BinaryMessenger host;
    auto *app = new BinaryMessenger;
    BinaryMessenger::connectPair(&host, app);
    MethodChannel(&host, "c").setMethodCallHandler([](const MethodCall &, auto result) { result->success(1); });
    bool called = false;
    MethodChannel(app, "c").invokeMethod("m", {}, {[&](const EncodableValue &) { called = true; }});
    // Deleted before the event loop has run, so the reply cannot have been delivered yet.
    delete app;
    waitFor([] { return false; }, 100); // let queued work run
    EXPECT_FALSE(called);
}

TEST(EventChannel, BroadcastsToEveryListenerAndUnservedStaysSilent)
{
    Pipe pipe;
    std::shared_ptr<EventSink> sink;
    EventChannel served(&pipe.host, "events");
    // The sink is kept after the callback returns, which lets the test send events later, outside
    // the handler.
    served.setStreamHandler({[&](const EncodableValue &, std::shared_ptr<EventSink> s) { sink = s; }, {}});

    EventChannel listening(&pipe.app, "events");
    std::vector<EncodableValue> a, b;
    listening.listen([&](const EncodableValue &v) { a.push_back(v); });
    const int second = listening.listen([&](const EncodableValue &v) { b.push_back(v); });
    ASSERT_TRUE(waitFor([&] { return sink != nullptr; }));
    sink->success(EncodableMap{{"messageName", "m"}});
    ASSERT_TRUE(waitFor([&] { return a.size() == 1 && b.size() == 1; }));
    listening.cancel(second);
    sink->success(2);
    // Waiting for the second event to reach a gives the check on b its meaning: the event did go
    // out, and the cancelled listener stayed at 1.
    ASSERT_TRUE(waitFor([&] { return a.size() == 2; }));
    EXPECT_EQ(b.size(), 1u);

    EventChannel lonely(&pipe.app, "nobody-serves-this");
    int events = 0;
    lonely.listen([&](const EncodableValue &) { ++events; });
    waitFor([] { return false; }, 100); // let queued work run
    EXPECT_EQ(events, 0);
}

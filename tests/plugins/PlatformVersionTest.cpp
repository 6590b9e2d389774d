/*
 * Checks an engine after plugin registration, first by the list of names it reports, then by
 * messages sent over four app channels. Each test builds its own window and engine and registers
 * before asking anything. Replies arrive through callbacks, so the second test waits for them
 * before it compares.
 */
#include "BinaryMessenger.h"
#include "Engine.h"
#include "MethodChannel.h"
#include "PluginRegistry.h"

#include "support/WaitFor.h"

#include <QCoreApplication>
#include <QQuickWindow>

#include <gtest/gtest.h>

TEST(PluginRegistry, RegistersEveryEntryInTableOrder)
{
    QQuickWindow window;
    Engine engine(&window);
    PluginRegistry::registerAll(engine);
    const std::vector<std::string> expected = {
        "DeviceInformationPlugin", "MediaPlaybackLibrariesPlugin", "VideoOutputPlugin",
        "QuroVantrelMinePlugin",   "QuroVantrelNetworkPlugin",     "QuroVantrelRoutesPlugin",
        "QuroVantrelUtilsPlugin",  "QuroVantrelWidgetsectionPlugin", "PackageInformationPlugin",
        "ScreenInformationPlugin", "PreferencesPlugin",            "KeepAwakePlugin",
        "WindowManagerPlugin"};
    // Vector equality covers order as well as content, so a moved, added or dropped plugin changes
    // the result.
    EXPECT_EQ(engine.registeredPlugins(), expected);
}

TEST(PlatformVersion, EveryPluginAnswersOnItsOwnChannel)
{
    QQuickWindow window;
    Engine engine(&window);
    PluginRegistry::registerAll(engine);
    for (const char *channel : {"quro_vantrel_utils", "quro_vantrel_mine", "quro_vantrel_routes",
                                "quro_vantrel_widgetsection"}) {
        std::string version;
        bool notImplemented = false;
        MethodChannel app(engine.appMessenger(), channel);
        app.invokeMethod("getPlatformVersion", EncodableMap{{"any", 1}},
                         {[&](const EncodableValue &v) { version = *v.getIf<std::string>(); }});
        // An unknown method must end in the third callback, which shows that the handler doesn't
        // answer every name alike.
        app.invokeMethod("somethingElse", {}, {{}, {}, [&] { notImplemented = true; }});
        ASSERT_TRUE(waitFor([&] { return !version.empty() && notImplemented; })) << channel;
        // Position 0 makes this a prefix test. The prefix has six characters, so the size check
        // below demands text after it.
        EXPECT_EQ(version.rfind("Linux ", 0), 0u) << version;
        EXPECT_GT(version.size(), 6u);
    }
}

#pragma once

#include <memory>
#include <string>

class MethodChannel;
class PluginRegistrar;
struct MethodCall;
class MethodResult;

// Answers "getPlatformVersion" on its own channel; every other method gets
// the not-implemented reply. Holds no state of its own.
class PlatformVersionPlugin
{
public:
    static void registerWithRegistrar(PluginRegistrar *registrar, const std::string &channelName);

    static void handle(const MethodCall &call, std::unique_ptr<MethodResult> result);
    // "Linux " / "macOS " / "Windows " followed by the OS version.
    static std::string platformVersion();
};

#pragma once

#include <QPointer>
#include <QUrl>

#include <functional>
#include <memory>

class BinaryMessenger;
class MethodChannel;
class MethodResult;
class VideoPlayController;
struct MethodCall;

// The host's desktop channel "zurmatv.desktop.channel": "openNewWindow"
// configures and shows the native player window, "openH5" opens a web page
// in the default browser, "updateUserState" brings the application's token
// and VIP state to the player window. Created on first use; serves once
// attached to the engine's messenger.
class QUROVantrelMethodChannel
{
public:
    static constexpr char kChannelName[] = "zurmatv.desktop.channel";
    // Opens a URL; true when the system took it.
    using UrlOpener = std::function<bool(const QUrl &)>;

    static QUROVantrelMethodChannel *instance();

    // Serves the channel on this messenger end; "openNewWindow" shows
    // `playerWindow` (the main window's one player window).
    void attach(BinaryMessenger *messenger, VideoPlayController *playerWindow = nullptr);
    // The desktop channel, or nullptr before attach().
    MethodChannel *methodChannel() const { return m_channel.get(); }
    // Replaces the browser (tests); an empty opener restores it.
    void setUrlOpener(UrlOpener opener);
    // Hands a URL to the browser; true when the system took it.
    bool openUrl(const QUrl &url) const;
    // Tells the application that the user's state changed ("updateToken"
    // with the token the player window holds).
    void sendUpdateToken() const;

    void handle(const MethodCall &call, std::unique_ptr<MethodResult> result);

    // The web address of "openH5" arguments ({"body": {"url": ...}}); an
    // invalid URL when they do not hold an http(s) address.
    static QUrl openH5Target(const MethodCall &call);

private:
    QUROVantrelMethodChannel();
    ~QUROVantrelMethodChannel();
    void openH5(const MethodCall &call);
    void openNewWindow(const MethodCall &call);
    void updateUserState(const MethodCall &call);

    std::unique_ptr<MethodChannel> m_channel;
    UrlOpener m_opener;
    QPointer<VideoPlayController> m_playerWindow;
};

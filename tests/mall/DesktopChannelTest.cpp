/*
 * Checks the way from an in-app route to the browser: which web address a route yields, what
 * address the download guide puts in its code, and what the host channel agrees to open. The
 * channel, the overlay and the configuration are shared instances, so a test sets the state it
 * needs before acting. Opened swaps the channel's opener for a recorder, and its list is then
 * compared with the expected addresses.
 */
#include "support/EncodableBuilders.h"
#include "support/WaitFor.h"

#include "Engine.h"
#include "MethodCall.h"
#include "MethodResult.h"
#include "QUROVantrelMethodChannel.h"
#include "core/Config.h"
#include "shell/OverlayCenter.h"

#include <QQuickWindow>

#include <gtest/gtest.h>

namespace {

using encodable::map;
using encodable::text;

// Collects what the host would open, instead of a browser.
struct Opened
{
    QList<QUrl> urls;
    // The opener captures this, so the object must stay in place until its destructor puts an
    // empty opener back into the shared channel.
    Opened()
    {
        QUROVantrelMethodChannel::instance()->setUrlOpener([this](const QUrl &url) {
            urls.append(url);
            return true;
        });
    }
    ~Opened() { QUROVantrelMethodChannel::instance()->setUrlOpener({}); }
};

} // namespace

TEST(DownloadGuide, BrowserTargetIsTheWebAddressOfTheRoute)
{
    struct Row
    {
        const char *route;
        const char *target;
    } rows[] = {
        {"quro://zurmatv.app/activity/web?webUrl=http%3A%2F%2Fmall.test%2Fa%3Fid%3D1%26type%3Dnormal",
         "http://mall.test/a?id=1&type=normal"},
        {"https://h5.test/buy", "https://h5.test/buy"},
        {"mine/vipBuy", ""},
        {"quro://zurmatv.app/activity/web?webUrl=", ""},
        {"quro://zurmatv.app/activity/web?webUrl=file%3A%2F%2F%2Fetc%2Fpasswd", ""},
        {"quro://zurmatv.app/activity/web?webUrl=javascript%3Aalert(1)", ""},
    };
    // In the first row %26 keeps type=normal inside webUrl instead of starting a new parameter of
    // the outer route. A native route, an empty webUrl and the file and javascript schemes give an
    // empty target.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.route);
        EXPECT_EQ(OverlayCenter::browserTarget(QString::fromUtf8(row.route)), QString::fromUtf8(row.target));
    }
}

// The guide's button sends "openH5" with {"body": {"url": ...}} through the
// messenger; the host's desktop channel opens that address.
// The QR code leads to the app download page and names the route, so the
// phone app can open the same page once installed.
TEST(DownloadGuide, QrCodeCarriesTheRouteToTheDownloadPage)
{
    struct Row
    {
        const char *base;
        const char *route;
        const char *qr;
    } rows[] = {
        {"http://dl.test/download", "", "http://dl.test/download"},
        {"http://dl.test/download", "mine/vipBuy", "http://dl.test/download?route=mine%2FvipBuy"},
        {"http://dl.test/download?from=pc", "art/callphone?phonenumber=1&x=2",
         "http://dl.test/download?from=pc&route=art%2Fcallphone%3Fphonenumber%3D1%26x%3D2"},
    };
    auto *overlay = OverlayCenter::instance();
    for (const Row &row : rows) {
        SCOPED_TRACE(row.route);
        // The base has to be set before the guide is shown. An empty route leaves it unchanged, a
        // base that already has a query gets &route= instead of ?route=, and the route's own ?, =
        // and & are encoded to stay one value.
        Config::mutableInstance().appDownloadUrl = QString::fromUtf8(row.base);
        overlay->showDownloadGuide(QString::fromUtf8(row.route));
        EXPECT_EQ(overlay->downloadGuideUrl(), QString::fromUtf8(row.qr));
        overlay->closeDownloadGuide();
    }
}

TEST(DownloadGuide, OpenInBrowserReachesTheHost)
{
    QQuickWindow window;
    Engine engine(&window);
    QUROVantrelMethodChannel::instance()->attach(engine.hostMessenger());
    Opened opened;

    auto *overlay = OverlayCenter::instance();
    overlay->showDownloadGuide(QStringLiteral("quro://zurmatv.app/activity/web?webUrl=http%3A%2F%2Fmall.test%2Fcart"));
    overlay->openInBrowser();
    // The call travels through the messenger, so the test waits for the address.
    ASSERT_TRUE(waitFor([&] { return !opened.urls.isEmpty(); }));
    EXPECT_EQ(opened.urls, QList<QUrl>({QUrl(QStringLiteral("http://mall.test/cart"))}));

    // This route has no web address. Events run on so that a stray open would have time to arrive,
    // and the count must stay at 1.
    overlay->showDownloadGuide(QStringLiteral("mine/vipBuy"));
    overlay->openInBrowser();
    runEventsFor(100);
    EXPECT_EQ(opened.urls.size(), 1);
}

TEST(DesktopChannel, OpenH5OpensOnlyAWebAddressUnderBody)
{
    struct Row
    {
        const char *what;
        MethodCall call;
        const char *opened;
    } rows[] = {
        {"url in body", {"openH5", map({{"body", map({{"url", text("https://mall.test/x?id=1")}})}})},
         "https://mall.test/x?id=1"},
        {"url at the top level", {"openH5", map({{"url", text("https://mall.test/x")}})}, ""},
        {"body not a map", {"openH5", map({{"body", text("https://mall.test/x")}})}, ""},
        {"url not text", {"openH5", map({{"body", map({{"url", EncodableValue(int32_t(3))}})}})}, ""},
        {"no arguments", {"openH5", EncodableValue()}, ""},
        {"not a web address", {"openH5", map({{"body", map({{"url", text("file:///etc/passwd")}})}})}, ""},
        {"unknown method", {"openSettings", map({{"body", map({{"url", text("https://mall.test/x")}})}})}, ""},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        Opened opened;
        bool answered = false;
        QUROVantrelMethodChannel::instance()->handle(
            row.call, std::make_unique<MethodResult>([&](const EncodableBytes &) { answered = true; }));
        // Refused calls must be answered too, or the sender would be left without a reply.
        EXPECT_TRUE(answered);
        const QString expected = QString::fromUtf8(row.opened);
        // An empty expectation becomes an empty list, since a QUrl made from an empty string would
        // still count as one entry.
        EXPECT_EQ(opened.urls, expected.isEmpty() ? QList<QUrl>() : QList<QUrl>({QUrl(expected)}));
    }
}

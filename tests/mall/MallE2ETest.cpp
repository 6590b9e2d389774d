#include "support/LocalServiceProcess.h"
#include "support/VisualTree.h"
#include "support/WaitFor.h"

#include "Engine.h"
#include "MainVantrelWindow.h"
#include "PluginRegistry.h"
#include "QUROVantrelMethodChannel.h"
#include "core/Config.h"
#include "network/QUROUserInfoViewModel.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQuickItem>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

extern "C" int zurma_app_main(Engine *engine);

namespace {

QQuickItem *find(QQuickWindow &window, const QString &name)
{
    return itemsNamed(window.contentItem(), name).value(0);
}

// The named item, once it is shown.
QQuickItem *waitShown(QQuickWindow &window, const QString &name, int timeoutMs = 10000)
{
    QQuickItem *item = nullptr;
    waitFor([&] { return (item = find(window, name)) && item->isVisible() && item->width() > 0; }, timeoutMs);
    return item && item->isVisible() ? item : nullptr;
}

void click(QQuickWindow &window, QQuickItem *item)
{
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
}

// Visible items of this name under `root`.
QList<QQuickItem *> shown(QQuickItem *root, const QString &name)
{
    return itemsNamed(root, name, true);
}

QString textOf(QQuickItem *card, const char *name)
{
    QQuickItem *text = itemsNamed(card, QString::fromLatin1(name)).value(0);
    return text ? text->property("text").toString() : QString();
}

bool post(const QString &url)
{
    QNetworkAccessManager manager;
    QNetworkReply *reply = manager.post(QNetworkRequest(QUrl(url)), QByteArray());
    waitFor([reply] { return reply->isFinished(); }, 5000);
    const bool ok = reply->isFinished() && reply->error() == QNetworkReply::NoError;
    reply->deleteLater();
    return ok;
}

void save(QQuickWindow &window, const char *name)
{
    runEventsFor(300);
    window.grabWindow().save(QDir::tempPath() + "/zurma-mall-" + name + ".png");
}

} // namespace

// A new user opens the mall, switches categories, sees goods with prices
// and pictures, signs in when a product asks for it, then gets the download
// guide with its code and the browser button, which reaches the host.
TEST(MallEndToEnd, BrowseCategoriesAndOpenAProduct)
{
    LocalServiceProcess service;
    ASSERT_TRUE(service.start(ZURMA_LOCALSERVICE_BIN));
    QStandardPaths::setTestModeEnabled(true);
    Config::mutableInstance().apiBaseUrl = service.baseUrl();
    Config::mutableInstance().layoutApiBaseUrl = service.baseUrl();
    Config::mutableInstance().mallWebBaseUrl = service.baseUrl() + "/mall/";
    auto *session = QUROUserInfoViewModel::shareInstance();
    session->excuteExitAndUpdate();
    runEventsFor(100);

    MainVantrelWindow window;
    Engine engine(&window);
    PluginRegistry::registerAll(engine);
    QUROVantrelMethodChannel::instance()->attach(engine.hostMessenger());
    QList<QUrl> opened;
    QUROVantrelMethodChannel::instance()->setUrlOpener([&](const QUrl &url) {
        opened.append(url);
        return true;
    });
    ASSERT_EQ(zurma_app_main(&engine), 0);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QQuickItem *mallTab = waitShown(window, "homeTab_4");
    ASSERT_TRUE(mallTab);
    click(window, mallTab);

    // The recommendation page: banner, promotions and the personal goods.
    QQuickItem *mall = waitShown(window, "QUROMallHomePage");
    ASSERT_TRUE(mall);
    ASSERT_TRUE(waitShown(window, "mallTab_1"));
    ASSERT_TRUE(waitFor([&] { return shown(mall, "mallPromotionCell").size() == 4; }, 10000));
    ASSERT_TRUE(waitFor([&] { return shown(mall, "mallGoodsCard").size() >= 10; }, 10000));
    save(window, "recommend");

    // Second category (tab position 2, after the welfare link).
    click(window, find(window, "mallTab_2"));
    QQuickItem *toys = waitShown(window, "mallPage_1");
    ASSERT_TRUE(toys);
    ASSERT_TRUE(waitFor([&] { return shown(toys, "mallGoodsCard").size() >= 5; }, 10000));
    ASSERT_TRUE(waitFor([&] { return shown(toys, "mallCategoryCell").size() == 3; }, 10000));
    ASSERT_TRUE(waitFor([&] { return !shown(toys, "mallBannerPage").isEmpty(); }, 10000));

    // A category whose goods carry integer prices.
    click(window, find(window, "mallTab_3"));
    QQuickItem *books = waitShown(window, "mallPage_2");
    ASSERT_TRUE(books);
    QList<QQuickItem *> cards;
    ASSERT_TRUE(waitFor([&] { return (cards = shown(books, "mallGoodsCard")).size() >= 5; }, 10000));
    QStringList prices;
    for (QQuickItem *card : cards)
        prices.append(textOf(card, "mallGoodsPrice"));
    EXPECT_TRUE(prices.contains("￥138.00")) << prices.join(' ').toStdString();
    EXPECT_TRUE(prices.contains("￥99.00"));
    QQuickItem *picture = itemsNamed(cards.first(), "networkPicture").value(0);
    ASSERT_TRUE(picture);
    EXPECT_TRUE(waitFor([&] { return picture->property("status").toInt() == 1; }, 10000)); // Image.Ready
    save(window, "category");
    EXPECT_FALSE(toys->isVisible());

    // Signed out, a product asks for the sign-in first.
    const QString firstName = textOf(cards.first(), "mallGoodsName");
    click(window, cards.first());
    QQuickItem *scanPage = waitShown(window, "scanCodePage");
    ASSERT_TRUE(scanPage);
    QObject *scan = scanPage->property("viewModel").value<QObject *>();
    ASSERT_TRUE(scan);
    ASSERT_TRUE(waitFor([&] { return scan->property("hasScanCode").toBool(); }, 10000));
    const QString code = scan->property("scanCode").toString();
    ASSERT_TRUE(post(service.baseUrl() + "/dev/scan/confirm?code=" + QUrl::toPercentEncoding(code) + "&user=lele"));
    ASSERT_TRUE(waitFor([&] { return find(window, "loginRegister") == nullptr; }, 10000));

    click(window, cards.first());
    QQuickItem *qr = waitShown(window, "downloadGuideQr");
    ASSERT_TRUE(qr);
    QQuickItem *browser = waitShown(window, "downloadGuideBrowserButton");
    ASSERT_TRUE(browser);
    save(window, "guide");

    click(window, browser);
    ASSERT_TRUE(waitFor([&] { return !opened.isEmpty(); }));
    const QUrl product = opened.first();
    EXPECT_EQ(product.toString(QUrl::RemoveQuery), service.baseUrl() + "/mall/pages/goods/detail/detail");
    EXPECT_TRUE(product.query().startsWith("id=g")) << product.toString().toStdString();
    EXPECT_TRUE(product.query().endsWith("&type=normal&hideNav=1&hideShare=1"));

    // The address the browser gets is a page of the local service.
    QNetworkAccessManager manager;
    QNetworkReply *page = manager.get(QNetworkRequest(product));
    ASSERT_TRUE(waitFor([page] { return page->isFinished(); }));
    EXPECT_TRUE(QString::fromUtf8(page->readAll()).contains(firstName));
    page->deleteLater();

    QUROVantrelMethodChannel::instance()->setUrlOpener({});
    session->excuteExitAndUpdate();
    runEventsFor(100);
}

#include "support/ClientWindow.h"
#include "support/LocalServiceProcess.h"

#include "QUROVantrelMethodChannel.h"

#include <gtest/gtest.h>

namespace {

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

} // namespace

// A new user opens the mall, switches categories, sees goods with prices
// and pictures, signs in when a product asks for it, then gets the download
// guide with its code and the browser button, which reaches the host.
TEST(MallEndToEnd, BrowseCategoriesAndOpenAProduct)
{
    LocalServiceProcess service;
    ASSERT_TRUE(service.start(ZURMA_LOCALSERVICE_BIN));
    useService(service.baseUrl());
    Config::mutableInstance().mallWebBaseUrl = service.baseUrl() + "/mall/";
    auto *session = QUROUserInfoViewModel::shareInstance();

    ClientWindow ui;
    QList<QUrl> opened;
    ASSERT_TRUE(ui.start([&](Engine &engine) {
        QUROVantrelMethodChannel::instance()->attach(engine.hostMessenger());
        QUROVantrelMethodChannel::instance()->setUrlOpener([&](const QUrl &url) {
            opened.append(url);
            return true;
        });
    }));

    QQuickItem *mallTab = ui.waitShown("homeTab_4");
    ASSERT_TRUE(mallTab);
    ui.click(mallTab);

    // The recommendation page: banner, promotions and the personal goods.
    QQuickItem *mall = ui.waitShown("QUROMallHomePage");
    ASSERT_TRUE(mall);
    ASSERT_TRUE(ui.waitShown("mallTab_1"));
    ASSERT_TRUE(waitFor([&] { return shown(mall, "mallPromotionCell").size() == 4; }, 10000));
    ASSERT_TRUE(waitFor([&] { return shown(mall, "mallGoodsCard").size() >= 10; }, 10000));
    ui.shot("mall-recommend");

    // Second category (tab position 2, after the welfare link).
    ui.click(ui.find("mallTab_2"));
    QQuickItem *toys = ui.waitShown("mallPage_1");
    ASSERT_TRUE(toys);
    ASSERT_TRUE(waitFor([&] { return shown(toys, "mallGoodsCard").size() >= 5; }, 10000));
    ASSERT_TRUE(waitFor([&] { return shown(toys, "mallCategoryCell").size() == 3; }, 10000));
    ASSERT_TRUE(waitFor([&] { return !shown(toys, "mallBannerPage").isEmpty(); }, 10000));

    // A category whose goods carry integer prices.
    ui.click(ui.find("mallTab_3"));
    QQuickItem *books = ui.waitShown("mallPage_2");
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
    ui.shot("mall-category");
    EXPECT_FALSE(toys->isVisible());

    // Signed out, a product asks for the sign-in first.
    const QString firstName = textOf(cards.first(), "mallGoodsName");
    ui.click(cards.first());
    QQuickItem *scanPage = ui.waitShown("scanCodePage");
    ASSERT_TRUE(scanPage);
    QObject *scan = scanPage->property("viewModel").value<QObject *>();
    ASSERT_TRUE(scan);
    ASSERT_TRUE(waitFor([&] { return scan->property("hasScanCode").toBool(); }, 10000));
    const QString code = scan->property("scanCode").toString();
    ASSERT_TRUE(devPost(service.baseUrl() + "/dev/scan/confirm?code=" + QUrl::toPercentEncoding(code) + "&user=lele"));
    ASSERT_TRUE(waitFor([&] { return ui.find("loginRegister") == nullptr; }, 10000));

    ui.click(cards.first());
    QQuickItem *qr = ui.waitShown("downloadGuideQr");
    ASSERT_TRUE(qr);
    QQuickItem *browser = ui.waitShown("downloadGuideBrowserButton");
    ASSERT_TRUE(browser);
    ui.shot("mall-guide");

    ui.click(browser);
    ASSERT_TRUE(waitFor([&] { return !opened.isEmpty(); }));
    EXPECT_TRUE(waitFor([&] { return ui.find("downloadGuideQr") == nullptr; }));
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

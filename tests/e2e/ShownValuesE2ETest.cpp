#include "support/ClientWindow.h"
#include "support/LocalServiceProcess.h"

#include "QUROVantrelMethodChannel.h"
#include "art/ArtClient.h"
#include "art/ArtText.h"
#include "art/QUROArtTrainingDetailViewModel.h"
#include "art/QuroArtTrainingDetailModel.h"
#include "core/Async.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <gtest/gtest.h>


namespace {

// The text of a web page, empty unless it answered 200.
QString webPage(const QUrl &url)
{
    QNetworkAccessManager manager;
    QNetworkReply *reply = manager.get(QNetworkRequest(url));
    waitFor([reply] { return reply->isFinished(); }, 5000);
    QString text;
    if (reply->isFinished() && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200)
        text = QString::fromUtf8(reply->readAll());
    reply->deleteLater();
    return text;
}

// A tab of the home window by its title.
QQuickItem *homeTab(const ClientWindow &ui, const QString &title)
{
    for (int i = 0; i < 12; ++i)
        if (QQuickItem *tab = ui.find(QStringLiteral("homeTab_%1").arg(i)); tab && tab->property("title") == title)
            return tab;
    return nullptr;
}

class ShownValues : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(LocalServiceProcess::shared());
        useService(LocalServiceProcess::shared()->baseUrl());
        Config::mutableInstance().h5WebBaseUrl = LocalServiceProcess::shared()->baseUrl() + "/h5/";
    }
};

} // namespace

// The organisation card shows the score and comment count of the record the
// service sent; "全部" on the introduction opens the full list.
TEST_F(ShownValues, OrganisationCardShowsTheRecordAndAllOpensTheFullList)
{
    ClientWindow ui;
    ASSERT_TRUE(ui.start());
    QQuickItem *artTab = nullptr;
    ASSERT_TRUE(waitFor([&] { return (artTab = homeTab(ui, "艺培")) != nullptr; }, 20000));
    ui.click(artTab);
    ASSERT_TRUE(ui.waitShown("artOrgCell", 20000));
    ui.click(ui.visible("artOrgCell").first()); // the first recommended
    QQuickItem *page = ui.waitShown("QUROArtTrainingDetailPage");
    ASSERT_TRUE(page);
    auto *detail = page->property("viewModel").value<QUROArtTrainingDetailViewModel *>();
    ASSERT_TRUE(detail);
    ASSERT_TRUE(waitFor([&] { return detail->loaded(); }, 10000));

    // The record as the service sends it, asked for on its own.
    std::shared_ptr<const QuroArtTrainingDetailModel> record;
    QObject context;
    async::then(ArtClient().detail(QString::number(detail->record()->orgId), "28.2", "113.0"), &context,
                [&](const auto &result) {
                    if (result)
                        record = result.value();
                });
    ASSERT_TRUE(waitFor([&] { return record != nullptr; }, 10000));
    ASSERT_GT(record->commentsCount, 0);
    ASSERT_NE(record->orgScore, 0);
    ASSERT_TRUE(waitFor([&] { return !ui.text("artDetailScore").isEmpty(); }));
    EXPECT_EQ(ui.text("artDetailScore"), arttext::decimal(record->orgScore) + "分");
    EXPECT_EQ(ui.text("artDetailComments"), QString::number(record->commentsCount) + "条点评");
    ui.shot("values-detail");

    ASSERT_TRUE(ui.click("artDetailIntroduce"));
    ASSERT_TRUE(waitFor([&] { return ui.text("artIntroduceName") == record->orgName; }, 10000));
    ASSERT_TRUE(ui.click("artIntroduceAll"));
    ASSERT_TRUE(ui.waitShown("QUROArtTrainingSearchPage"));
    // Every organisation of the city, unfiltered: more than the page had of its kind.
    ASSERT_TRUE(waitFor([&] { return ui.visible("artOrgCell").size() > record->otherOrgList.size() + 1; }, 10000))
        << ui.visible("artOrgCell").size();
    ui.shot("values-all");
}

// The knowledge tab's picture strip opens the knowledge sub-page of the
// picture, with its own sections, not another copy of the tab area.
TEST_F(ShownValues, KnowledgeStripOpensItsSubPage)
{
    ClientWindow ui;
    ASSERT_TRUE(ui.start());
    QQuickItem *knowledgeTab = nullptr;
    ASSERT_TRUE(waitFor([&] { return (knowledgeTab = homeTab(ui, "知识")) != nullptr; }, 20000));
    ui.click(knowledgeTab);
    ASSERT_TRUE(ui.waitShown("textGridEntry", 20000));
    ui.click(ui.visible("textGridEntry").first()); // 故事

    ASSERT_TRUE(waitFor([&] { return ui.text("knowledgeTitle") == "知识频道.故事"; }, 10000));
    QQuickItem *page = ui.find("QUROHomeKnowledgePage");
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitFor([&] { return !itemsNamed(page, "homeSection_0", true).isEmpty(); }, 10000));
    EXPECT_TRUE(itemsNamed(page, "homeLoadingText", true).isEmpty());
    ui.shot("values-knowledge");

    ASSERT_TRUE(ui.click("knowledgeBackButton"));
    ASSERT_TRUE(waitFor([&] { return ui.find("QUROHomeKnowledgePage") == nullptr; }, 5000));
    EXPECT_TRUE(ui.waitShown("textGridEntry"));
}

// Each agreement link of the sign-in dialog has the host open its page, which
// the local service serves.
TEST_F(ShownValues, AgreementLinksOpenTheirPages)
{
    QList<QUrl> opened;
    QUROVantrelMethodChannel::instance()->setUrlOpener([&](const QUrl &url) {
        opened.append(url);
        return true;
    });
    ClientWindow ui;
    ASSERT_TRUE(ui.start([](Engine &engine) { QUROVantrelMethodChannel::instance()->attach(engine.hostMessenger()); }));
    ASSERT_TRUE(ui.click("topBarAvatar"));
    ASSERT_TRUE(ui.waitShown("loginRegister"));
    ui.shot("values-agreements");

    const char *titles[] = {"祖尔玛TV桌面端协议", "隐私政策", "用户须知"};
    const char *pages[] = {"desktop", "privacy", "notice"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(titles[i]);
        EXPECT_EQ(ui.text(QStringLiteral("agreementLink_%1").arg(i)), QString::fromUtf8(titles[i]));
        ASSERT_TRUE(ui.click(QStringLiteral("agreementLink_%1").arg(i)));
        ASSERT_TRUE(waitFor([&] { return opened.size() == i + 1; }, 5000));
        EXPECT_EQ(opened.last(), QUrl(LocalServiceProcess::shared()->baseUrl() + "/h5/agreement/" + pages[i] + ".html"));
        EXPECT_TRUE(webPage(opened.last()).contains(QStringLiteral("<h1>%1</h1>").arg(QString::fromUtf8(titles[i]))));
    }
    // The dialog stays open for signing in.
    EXPECT_TRUE(ui.find("loginRegister"));
    QUROVantrelMethodChannel::instance()->setUrlOpener({});
}

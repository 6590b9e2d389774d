#include "SearchFixtures.h"

#include "support/ScriptedHttpServer.h"
#include "support/WaitFor.h"

#include "core/Config.h"
#include "filterpage/FilterClient.h"
#include "filterpage/VideoLabelViewModel.h"
#include "network/QURODioNetWorkRequest.h"

#include <gtest/gtest.h>

using namespace searchfixtures;

namespace {

QStringList names(const QList<VideoLabelViewItem::Node> &nodes)
{
    QStringList out;
    for (const auto &node : nodes)
        out << node->name;
    return out;
}

class FilterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QURODioNetWorkRequest::instance()->setTokenSource([] { return QString(); });
        Config::mutableInstance().layoutApiBaseUrl = server.baseUrl();
        server.setReply(kLabelsPath, {200, labels().dump()});
        server.setReply(kAlbumsPath, {200, albumsReply(60)});
    }

    std::vector<ScriptedHttpServer::Request> albumRequests() const { return server.requestsTo(kAlbumsPath); }
    QString sent(std::size_t request, const char *key) const
    {
        return queryValue(albumRequests().at(request).query, key);
    }

    // Opens the page with `arguments` and waits for its label rows.
    void open(VideoLabelViewModel &vm, const QVariantMap &arguments)
    {
        vm.open(arguments);
        ASSERT_TRUE(waitFor([&] { return vm.hasGroups(); }));
    }

    // Taps the label named `name` in the rows of the page.
    void tap(VideoLabelViewModel &vm, const QString &name)
    {
        auto *rows = vm.labelRows();
        for (int row = 0; row < rows->rowCount(); ++row) {
            const QVariantList labels = rows->index(row).data(LabelRowModel::LabelsRole).toList();
            for (int column = 0; column < labels.size(); ++column) {
                if (labels[column].toMap().value("name").toString() == name
                    && rows->index(row).data(LabelRowModel::ShownRole).toBool()) {
                    vm.clickLabel(row, column);
                    return;
                }
            }
        }
        ADD_FAILURE() << "no label " << name.toStdString();
    }

    ScriptedHttpServer server;
};

} // namespace

// The route argument picks the first label text, the preselected label and
// the label text of the next pages.
TEST_F(FilterTest, RouteLabelChoosesTheFirstRequestAndTheNextPages)
{
    struct Row
    {
        QVariantMap arguments;
        QString firstLabel;
        QStringList selected;
        QString nextLabel;
    };
    const Row rows[] = {
        {{{"label", "cartoon"}}, "动漫", {"动漫"}, ",动漫"},
        {{{"label", "all"}}, "全部", {}, ""},
        {{}, "全部", {}, ""},
        {{{"other", "x"}}, "全部", {}, ""},
        {{{"label", "knowledgeStory"}}, "知识,故事", {"故事"}, ",知识,故事"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.firstLabel.toStdString() + " " + row.nextLabel.toStdString());
        const std::size_t before = albumRequests().size();
        VideoLabelViewModel vm;
        open(vm, row.arguments);
        WAIT_EQ(vm.videoItems()->count(), 60);
        ASSERT_EQ(albumRequests().size(), before + 1);
        EXPECT_EQ(sent(before, "label"), row.firstLabel);
        EXPECT_EQ(sent(before, "order"), "playCount");
        EXPECT_EQ(sent(before, "pagesize"), "60");
        EXPECT_EQ(sent(before, "offset"), "<none>");
        EXPECT_EQ(names(vm.selectedLabels()), row.selected);
        EXPECT_EQ(vm.labelValue(), row.nextLabel);

        vm.loadMoreDatas();
        WAIT_EQ(vm.videoItems()->count(), 120);
        EXPECT_EQ(sent(before + 1, "label"), row.nextLabel);
        EXPECT_EQ(sent(before + 1, "offset"), "60");
        EXPECT_EQ(vm.page(), 1);
    }
}

// A label missing from the key table loads the label rows but no albums.
TEST_F(FilterTest, UnknownRouteLabelLoadsNoAlbums)
{
    VideoLabelViewModel vm;
    open(vm, {{"label", "nothing"}});
    runEventsFor(150);
    EXPECT_TRUE(albumRequests().empty());
    EXPECT_EQ(vm.labelRows()->rowCount(), 3); // labels, the sub-labels of 知识, sort
    EXPECT_EQ(vm.selectedLabelValue(), "最多播放量");
}

// Label and sort taps restart at page 0 with an empty grid; the first label
// of a row clears that row's choice; the summary names sort and labels.
TEST_F(FilterTest, TapsUpdateTheTreeOrderAndSummary)
{
    VideoLabelViewModel vm;
    open(vm, {{"label", "cartoon"}});
    WAIT_EQ(vm.videoItems()->count(), 60);
    EXPECT_EQ(vm.selectedLabelValue(), "最多播放量.动漫");

    tap(vm, "最新上线");
    EXPECT_EQ(vm.order(), "createTime");
    EXPECT_EQ(vm.page(), 0);
    EXPECT_EQ(vm.videoItems()->count(), 0);
    WAIT_EQ(albumRequests().size(), 2u);
    EXPECT_EQ(sent(1, "order"), "createTime");
    EXPECT_EQ(sent(1, "label"), ",动漫");
    EXPECT_EQ(sent(1, "offset"), "<none>");
    EXPECT_EQ(vm.selectedLabelValue(), "最新上线.动漫");

    // 知识 shows its sub-labels and chooses their first; then 故事 in that row.
    tap(vm, "知识");
    WAIT_EQ(albumRequests().size(), 3u);
    EXPECT_EQ(vm.labelValue(), ",知识");
    EXPECT_TRUE(vm.labelRows()->index(1).data(LabelRowModel::ShownRole).toBool());
    tap(vm, "故事");
    WAIT_EQ(albumRequests().size(), 4u);
    EXPECT_EQ(vm.labelValue(), ",知识,故事");
    EXPECT_EQ(vm.selectedLabelValue(), "最新上线.故事");

    tap(vm, "全部");
    EXPECT_TRUE(vm.selectedLabels().isEmpty());
    EXPECT_EQ(vm.labelValue(), "");
    EXPECT_FALSE(vm.labelRows()->index(1).data(LabelRowModel::ShownRole).toBool());
    WAIT_EQ(albumRequests().size(), 5u);
    EXPECT_EQ(sent(4, "label"), "");

    // The sort heading is not a choice.
    tap(vm, "排序方式");
    EXPECT_EQ(vm.order(), "createTime");
    runEventsFor(100);
    EXPECT_EQ(albumRequests().size(), 5u);
}

// A bad page (colour that is not hexadecimal, failed request) appends
// nothing and is asked for again; an empty page ends the paging.
TEST_F(FilterTest, BadPagesKeepPagingPossible)
{
    VideoLabelViewModel vm;
    open(vm, {{"label", "cartoon"}});
    WAIT_EQ(vm.videoItems()->count(), 60);

    const std::pair<int, std::string> badPages[] = {{200, albumsReply(60, "b", "blue")}, {500, "{}"},
                                                    {200, "{\"not\": \"a list\"}"}};
    for (const auto &[status, body] : badPages) {
        SCOPED_TRACE(body.substr(0, 40));
        const std::size_t before = albumRequests().size();
        server.setReply(kAlbumsPath, {status, body});
        vm.loadMoreDatas();
        WAIT_EQ(albumRequests().size(), before + 1);
        EXPECT_EQ(sent(before, "offset"), "60");
        // The page number goes back when the answer is refused.
        WAIT_EQ(vm.page(), 0);
        EXPECT_EQ(vm.videoItems()->count(), 60);
        EXPECT_TRUE(vm.hasMore());
    }
    server.setReply(kAlbumsPath, {200, albumsReply(60, "c")});
    vm.loadMoreDatas();
    WAIT_EQ(vm.videoItems()->count(), 120);
    server.setReply(kAlbumsPath, {200, "[]"});
    vm.loadMoreDatas();
    WAIT_EQ(vm.hasMore(), false);
    EXPECT_EQ(sent(albumRequests().size() - 1, "offset"), "120");
    const std::size_t requests = albumRequests().size();
    vm.loadMoreDatas();
    runEventsFor(100);
    EXPECT_EQ(albumRequests().size(), requests);
    EXPECT_EQ(vm.videoItems()->count(), 120);
}

// One page at a time, and a page of an earlier choice never reaches the grid.
TEST_F(FilterTest, OnePageAtATimeAndStaleAnswersDropped)
{
    VideoLabelViewModel vm;
    open(vm, {{"label", "cartoon"}});
    WAIT_EQ(vm.videoItems()->count(), 60);

    server.setReply(kAlbumsPath, {200, albumsReply(60, "old"), std::chrono::milliseconds(300)});
    vm.loadMoreDatas();
    vm.loadMoreDatas();
    vm.loadMoreDatas();
    WAIT_EQ(albumRequests().size(), 2u);
    EXPECT_EQ(vm.page(), 1);

    server.setReply(kAlbumsPath, {200, albumsReply(5, "new")});
    tap(vm, "综艺");
    WAIT_EQ(vm.videoItems()->count(), 5);
    runEventsFor(500);
    EXPECT_EQ(vm.videoItems()->count(), 5);
    EXPECT_EQ(vm.videoItems()->items().first().title, "new0");
}

TEST(FilterClient, RequestUrlAndAlbumCards)
{
    EXPECT_EQ(FilterClient::requestUrl({}, "http://h/api"), "http://h/api");
    EXPECT_EQ(FilterClient::requestUrl({{"label", ",动漫&x=1"}, {"order", "playCount"}}, "http://h/api"),
              "http://h/api?label=%2C%E5%8A%A8%E6%BC%AB%26x%3D1&order=playCount");

    Json cards = Json::parse(albumsReply(2));
    cards[1]["subscript"] = "";
    cards[1]["subscriptColor"] = "";
    const auto items = FilterClient::albumsFrom(cards);
    ASSERT_TRUE(items.ok());
    EXPECT_EQ(items.value()[0].subscriptColor, QColor("#0196FB"));
    EXPECT_TRUE(items.value()[0].showSubscript);
    EXPECT_EQ(items.value()[1].subscriptColor, QColor(Qt::white));
    EXPECT_FALSE(items.value()[1].showSubscript);

    cards[0].erase("eventTarget");
    EXPECT_FALSE(FilterClient::albumsFrom(cards).ok());
}

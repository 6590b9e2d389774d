/*
 * Drives a client of two chained requests against a scripted HTTP server and checks how a failure
 * shows: in the result, in the log, in the last toast and in whether the second request went out.
 * One table-driven test runs the client once for each row, which scripts the replies and states
 * what must be seen. The config, the request object and the overlay are shared by the whole
 * process, so a row points the base URL at its own server and resets the last toast before the
 * client starts.
 */
#include "support/LogCapture.h"
#include "support/WaitForResult.h"
#include "ScriptedHttpServer.h"

#include "core/Config.h"
#include "core/LoadingOverlay.h"
#include "network/QURODioNetWorkRequest.h"
#include "network/ServiceResult.h"

#include <gtest/gtest.h>

namespace {

using Reply = ScriptedHttpServer::Reply;
using Kind = NetworkException::Kind;

const QString kReported = QStringLiteral("服务答复失败：");

// A client of two steps: "/first" read as a record, then "/second".
ServiceFuture<Json> twoSteps()
{
    // The first answer must pass service::record before the lambda runs, so a refused or
    // unreadable first answer means "/second" is not requested; secondAsked of 0 checks that.
    return service::chain(service::map(service::post(QStringLiteral("/first"), Json(), false), &service::record<HttpResult>),
                          [](const std::shared_ptr<const HttpResult> &) {
                              return service::post(QStringLiteral("/second"), Json(), false);
                          });
}

std::string envelope(const char *code, const std::string &body)
{
    return std::string(R"({"msgCd":")") + code + R"(","msgInfo":"不行","body":)" + body + "}";
}

QString lastToast()
{
    const auto &history = LoadingOverlay::instance()->toastHistory();
    return history.isEmpty() ? QString() : history.last();
}

} // namespace

// Each failure is told once, where it arises: the request layer logs and
// toasts a request without an answer, the service layer logs a refusal or an
// answer it cannot read; no later step tells it again.
TEST(ServiceFailure, EachFailureIsReportedOnceWhereItArises)
{
    QURODioNetWorkRequest::instance()->setTimeout(std::chrono::milliseconds(400));
    struct Case
    {
        const char *name;
        Reply first;
        Reply second;
        bool ok;
        Kind kind;
        // What the one report names; empty when the service layer says nothing.
        const char *reported;
        const char *toast;
        size_t secondAsked;
    };
    const Case cases[] = {
        {"both answer", {200, envelope("SYS00000", "{}")}, {200, envelope("SYS00000", "7")}, true, Kind::Answer, "", "", 1},
        {"first refused", {200, envelope("ERR00001", "null")}, {}, false, Kind::Answer, "/first ERR00001", "", 0},
        {"first not an envelope", {200, "[1]"}, {}, false, Kind::Answer, "/first 无法读取", "", 0},
        {"first record unreadable", {200, envelope("SYS00000", "5")}, {}, false, Kind::Answer, "无法读取", "", 0},
        {"first without an answer", {500, "{}"}, {}, false, Kind::NoReply, "", "服务器繁忙", 0},
        {"second refused", {200, envelope("SYS00000", "{}")}, {200, envelope("ERR00002", "null")}, false, Kind::Answer,
         "/second ERR00002", "", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedHttpServer server;
        Config::mutableInstance().apiBaseUrl = server.baseUrl();
        server.setReply("/first", c.first);
        server.setReply("/second", c.second);
        // The toast history outlives a row: without this, "服务器繁忙" from "first without an answer"
        // would still be the last toast when "second refused" expects none.
        LoadingOverlay::instance()->showToast(QString());
        LogCapture log;

        const auto result = waitForResult(twoSteps());
        ASSERT_TRUE(result.has_value()) << "the client never completed";
        ASSERT_EQ(result->ok(), c.ok);
        if (!c.ok) {
            EXPECT_EQ(result->error().kind, c.kind);
        }
        // Counting the lines by their common prefix catches a failure told twice, even when the
        // second report words the cause differently.
        const QStringList reports = log.linesContaining({kReported});
        if (*c.reported) {
            ASSERT_EQ(reports.size(), 1) << reports.join('\n').toStdString();
            EXPECT_TRUE(reports[0].contains(QString::fromUtf8(c.reported))) << reports[0].toStdString();
        } else {
            EXPECT_TRUE(reports.isEmpty()) << reports.join('\n').toStdString();
        }
        EXPECT_EQ(lastToast(), QString::fromUtf8(c.toast));
        EXPECT_EQ(server.requestsTo("/second").size(), c.secondAsked);
    }
}

#pragma once

#include "core/Config.h"
#include "core/Json.h"
#include "network/QUROUserInfoViewModel.h"
#include "shell/QUROVantrelMessageCenter.h"
#include "support/ServiceEnvelope.h"

#include <QStandardPaths>
#include <QStringList>

#include <httplib.h>

#include <functional>
#include <map>
#include <mutex>
#include <thread>

// A loopback mall service whose answers depend on the request body, wired
// into the app configuration. The user is signed in, so web pages reach
// the message centre as "url" routes (collected in webRoutes).
class MallTestService
{
public:
    // Answers a body with an envelope body, or nothing for HTTP 500.
    using Answer = std::function<std::optional<Json>(const Json &params)>;

    MallTestService()
    {
        // One request per connection: stop() does not wait for idle keep-alives.
        m_server.set_keep_alive_max_count(1);
        m_server.Post(".*", [this](const httplib::Request &req, httplib::Response &res) { handle(req, res); });
        // Binding comes before the thread starts: the port is needed for apiBaseUrl below, and an
        // early request already finds a listening socket.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        // Qt's test mode moves the standard writable paths away from the user's own files.
        QStandardPaths::setTestModeEnabled(true);
        Config::mutableInstance().apiBaseUrl = QStringLiteral("http://127.0.0.1:%1").arg(m_port);
        Config::mutableInstance().mallWebBaseUrl = QStringLiteral("http://mall.test/");
        QUROUserInfoViewModel::shareInstance()->applyHostUpdate(QStringLiteral("t0k"), {}, {}, {}, false);
        QUROVantrelMessageCenter::shareInstance()->registerMessage(
            QString::fromLatin1(messages::kDesktopNotFound),
            [this](const QVariantMap &body) { webRoutes.append(body.value(QStringLiteral("url")).toString()); });
    }
    ~MallTestService()
    {
        // The handler captures this, so it is removed before the object goes. stop() ends
        // listen_after_bind(), which lets join() return; destroying a thread that is still
        // joinable would end the program.
        QUROVantrelMessageCenter::shareInstance()->removeMessage(QString::fromLatin1(messages::kDesktopNotFound));
        QUROUserInfoViewModel::shareInstance()->applyHostUpdate({}, {}, {}, {}, false);
        m_server.stop();
        m_thread.join();
    }

    void answer(const std::string &path, Answer answer)
    {
        // A later answer for the same path replaces the earlier one, even while the server runs.
        std::lock_guard lock(m_mutex);
        m_answers[path] = std::move(answer);
    }
    void answer(const std::string &path, const Json &body)
    {
        answer(path, [body](const Json &) { return std::optional<Json>(body); });
    }
    void fail(const std::string &path)
    {
        answer(path, [](const Json &) { return std::optional<Json>(); });
    }
    // Bodies received at `path`, in order.
    std::vector<Json> received(const std::string &path) const
    {
        // The caller gets a copy, which it can read while the server thread appends more.
        std::lock_guard lock(m_mutex);
        std::vector<Json> out;
        for (const auto &[p, body] : m_received)
            if (p == path)
                out.push_back(body);
        return out;
    }

    QStringList webRoutes;

private:
    void handle(const httplib::Request &req, httplib::Response &res)
    {
        // An empty body reads as {}, and with exceptions turned off malformed text gives a
        // discarded value instead of a throw.
        const Json params = Json::parse(req.body.empty() ? std::string("{}") : req.body, nullptr, false);
        Answer answer;
        {
            // The answer is copied and the lock released before it is called, so an answer may
            // itself use answer() or received() without a deadlock on this mutex.
            std::lock_guard lock(m_mutex);
            m_received.emplace_back(req.path, params);
            if (auto it = m_answers.find(req.path); it != m_answers.end())
                answer = it->second;
        }
        // A path without an answer ends like one set by fail(): HTTP 500, with the request still
        // recorded.
        const auto body = answer ? answer(params) : std::nullopt;
        if (!body) {
            res.status = 500;
            return;
        }
        res.set_content(successReply(*body), "application/json");
    }

    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
    mutable std::mutex m_mutex;
    std::map<std::string, Answer> m_answers;
    std::vector<std::pair<std::string, Json>> m_received;
};

namespace mallfixture {

inline Json category(const std::string &id, const std::string &name)
{
    return {{"cateId", id}, {"name", name}, {"imagePath", "http://img.test/" + id + ".png"}};
}

// Prices are Json so that a test can send 30, 19.9 or text such as "30元".
inline Json product(const std::string &id, const Json &ori, const Json &price)
{
    return {{"mallGoodsId", id}, {"mallGoodsName", "商品" + id}, {"mallGoodsDes", "描述"}, {"oriPrice", ori},
            {"perPrice", price}, {"mallGoodsEspImg", "http://img.test/" + id + ".png"}, {"totalsales", 12},
            {"bigCategory", 2}, {"newFlag", nullptr}, {"goodsSkuList", Json::array()}};
}

inline Json banner(const std::string &jumpId)
{
    return {{"name", "横幅" + jumpId}, {"imagePath", "http://img.test/b" + jumpId + ".png"}, {"jumpId", jumpId},
            {"createDate", "2024-05-01 10:00:00"}, {"modifyDate", "2024-05-01 10:00:00"}, {"sort", 1},
            {"jumpType", 1}, {"style", nullptr}, {"del", false}};
}

inline Json recEntry(const std::string &position, const std::string &itemId)
{
    return {{"id", itemId}, {"recPosition", position}, {"title", "标题"}, {"skipType", "h5"}, {"resourceId", ""},
            {"imgUrl", ""}, {"itemId", itemId}, {"customImgResid", ""},
            {"customImgUrl", "http://img.test/" + itemId + ".png"}, {"upDate", "2024-01-01 00:00:00"},
            {"downDate", "2030-01-01 00:00:00"}, {"sort", "1"}, {"positionCode", ""}, {"program", ""},
            {"skipCode", ""}, {"skipName", ""}, {"platType", 1}, {"advType", 1}, {"advIndex", "1"}};
}

} // namespace mallfixture

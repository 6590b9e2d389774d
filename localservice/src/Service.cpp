/*
 * Builds the whole service inside run(), then blocks there serving requests until it is stopped.
 * The port is bound before the catalogue is built, because the catalogue takes the full base
 * address. Then come the stores, the shared context, the endpoint groups that fill the route
 * table, and the router that registers it. All of these are locals of run(), so handlers may refer
 * to them until listening ends. stopRunning() reaches the server through a global pointer.
 */
#include "Service.h"

#include "Accounts.h"
#include "Achievements.h"
#include "Catalogue.h"
#include "CoinBank.h"
#include "Database.h"
#include "DemoData.h"
#include "FaultInjector.h"
#include "GuardedServer.h"
#include "MediaLibrary.h"
#include "PageBuilder.h"
#include "PrivateFiles.h"
#include "RecordBuilder.h"
#include "RouteTable.h"
#include "Router.h"
#include "ServiceContext.h"
#include "SignVerifier.h"
#include "UserLibrary.h"
#include "endpoints/ArtEndpoints.h"
#include "endpoints/BenchEndpoints.h"
#include "endpoints/DevEndpoints.h"
#include "endpoints/HomeEndpoints.h"
#include "endpoints/LibraryEndpoints.h"
#include "endpoints/MessageEndpoints.h"
#include "endpoints/MallEndpoints.h"
#include "endpoints/NativeWindowEndpoints.h"
#include "endpoints/RewardEndpoints.h"
#include "endpoints/SearchEndpoints.h"
#include "endpoints/SessionEndpoints.h"
#include "endpoints/StaticEndpoints.h"
#include "endpoints/VideoEndpoints.h"

#include <httplib.h>

#include <atomic>
#include <iostream>
#include <map>
#include <mutex>

namespace {

// Set from just before listening until listening ends, and null at other times.
std::atomic<httplib::Server *> g_server{nullptr};
// Nothing resets this, so after a stop request a later run() in the same process returns without
// listening.
std::atomic<bool> g_stopRequested{false};

} // namespace

Service::Service(Settings settings)
    : m_settings(std::move(settings))
{
}

void Service::stopRunning()
{
    // The flag goes first: if run() has not yet stored its server, it finds the flag afterwards
    // and does not start to listen.
    g_stopRequested = true;
    if (auto *server = g_server.load())
        server->stop();
}

// Returns 0 after a normal stop, 1 when listening fails, 2 when the port cannot be bound and 3
// when the media cannot be made.
int Service::run()
{
    const Settings &s = m_settings;
    std::error_code ec;
    PrivateFiles::createFolders(s.cacheDir, ec);

    Database database(s.dbPath);
    GuardedServer server;
    // 1 << 20 is 1,048,576 bytes. A longer body is answered with 413, which gets its text from the
    // error handler below.
    server.set_payload_max_length(1 << 20);
    server.set_read_timeout(15, 0);
    int port = s.port;
    // Port 0 asks the system for a free port, and the variable then holds the number it gave.
    if (port == 0)
        port = server.bind_to_any_port("127.0.0.1");
    else if (!server.bind_to_port("127.0.0.1", port))
        port = -1;
    if (port <= 0) {
        std::cerr << "cannot listen on 127.0.0.1:" << s.port << std::endl;
        return 2;
    }
    const std::string base = "http://127.0.0.1:" + std::to_string(port);

    Catalogue catalogue(s.dataDir, base, "quro://" + s.routeHost + "/");
    MediaLibrary media(s.mediaDir, catalogue.media());
    std::string error;
    if (!media.ensureGenerated(error)) {
        std::cerr << "media generation failed: " << error << std::endl;
        return 3;
    }

    SQLite::Database &db = database.db();
    Accounts accounts(db);
    UserLibrary library(db);
    CoinBank coins(db);
    Achievements achievements(db, coins);
    Mailbox mailbox(db);
    // Only a new database is seeded, so a restart on an existing one adds no demo rows again.
    if (database.isFresh())
        DemoData::seed(db, catalogue, accounts, coins, achievements, library, mailbox);

    RecordBuilder records(catalogue, media);
    PageBuilder pages(catalogue, records);
    FaultInjector faults;
    PurchaseTickets tickets(db);
    // Filled by position: the order must follow the fields of ServiceContext.
    ServiceContext ctx{s,        catalogue, media, records,      pages,  db,
                       accounts, library,   coins, achievements, faults, tickets, mailbox};

    RouteTable table;
    SessionEndpoints session(ctx);
    HomeEndpoints home(ctx);
    VideoEndpoints video(ctx);
    LibraryEndpoints lists(ctx);
    MessageEndpoints messages(ctx);
    RewardEndpoints rewards(ctx);
    SearchEndpoints search(ctx);
    ArtEndpoints art(ctx);
    MallEndpoints mall(ctx);
    DevEndpoints dev(ctx);
    StaticEndpoints statics(ctx, s.dataDir);
    BenchEndpoints bench(ctx);
    // Where patterns overlap, the group added first wins, as its routes are registered first.
    session.addTo(table);
    home.addTo(table);
    video.addTo(table);
    lists.addTo(table);
    messages.addTo(table);
    rewards.addTo(table);
    search.addTo(table);
    art.addTo(table);
    mall.addTo(table);
    dev.addTo(table);
    statics.addTo(table);
    bench.addTo(table);
    NativeWindowEndpoints::addTo(table);

    SignVerifier signs(s.salt);
    std::mutex stateMutex;
    Router router(signs, faults, stateMutex,
                  [&accounts](const std::string &token) { return accounts.byToken(token); },
                  s.checkSign, s.quiet);
    // Takes the bound port, since s.port may be 0. It has to be set before requests arrive,
    // because the gate starts out built for port 0.
    router.setLocalPort(port);
    router.install(server, table);
    // Answers the library makes itself (unknown path, bad request line,
    // missing length, oversized body) get a JSON body too.
    server.set_error_handler([](const httplib::Request &, httplib::Response &res) {
        static const std::map<int, const char *> texts = {
            {400, "请求格式错误"}, {404, "接口不存在"}, {405, "请求方法不支持"},
            {411, "缺少请求长度"}, {413, "请求体过大"}, {414, "请求地址过长"}};
        auto it = texts.find(res.status);
        // A refusal that already has a body keeps it. An unknown path has none, so its 404 becomes
        // result 404 with code "SYS00404".
        if (res.body.empty() && it != texts.end()) {
            nlohmann::ordered_json j;
            j["result"] = res.status;
            j["msgCd"] = "SYS00" + std::to_string(res.status);
            j["msgInfo"] = it->second;
            res.set_content(j.dump(), "application/json; charset=utf-8");
        }
    });

    g_server = &server;
    // Settings::usage() promises the port on the first output line, so print nothing to standard
    // output before this.
    std::cout << "listening on 127.0.0.1:" << port << std::endl;
    if (!s.checkSign)
        std::cout << "sign check is off" << std::endl;
    bool ok = g_stopRequested || server.listen_after_bind();
    // The server is a local, so the pointer is cleared before it goes out of scope.
    g_server = nullptr;
    return ok ? 0 : 1;
}

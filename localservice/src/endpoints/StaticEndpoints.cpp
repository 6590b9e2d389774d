/*
 * Serves what is not a JSON record: images, video, a tracking pixel, HTML files from the data
 * directory and simple generated pages. A media request goes from its route pattern to a lookup in
 * the shared media store, then to serveFile, or to a 404 if nothing is found. serveFile checks the
 * ranges, sets the cache headers and leaves httplib a provider that reads the file while the
 * answer is sent. Pacer slows that provider down when a rate is given.
 */
#include "StaticEndpoints.h"
#include "HtmlText.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

namespace {

// A transparent 1x1 GIF.
const unsigned char kPixel[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80,
                                0x00, 0x00, 0x00, 0x00, 0x00, 0xff, 0xff, 0xff, 0x21, 0xf9, 0x04,
                                0x01, 0x00, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x01,
                                0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3b};

// A range starting past the end (or an empty suffix) cannot be served.
bool rangesSatisfiable(const httplib::Ranges &ranges, long long size)
{
    // httplib marks an absent bound with -1: "bytes=-500" arrives as (-1, 500) and "bytes=500-" as
    // (500, -1). For a size of 1000, a start of 999 passes and 1000 fails. One bad range refuses
    // the whole request; no ranges at all pass.
    for (const auto &[first, last] : ranges) {
        if (first == -1 ? last <= 0 : first >= size || (last != -1 && last < first))
            return false;
    }
    return true;
}

// Changes whenever the file is replaced or rewritten: size and write time.
std::string entityTag(const std::filesystem::path &file, std::uintmax_t size)
{
    std::error_code ec;
    auto written = std::filesystem::last_write_time(file, ec).time_since_epoch().count();
    char text[64];
    // Both numbers are written in hex, so the tag of a 4096-byte file begins with 1000. The quotes
    // belong to the ETag syntax and are part of the string compared with If-Range.
    std::snprintf(text, sizeof text, "\"%jx-%llx\"", size, static_cast<unsigned long long>(written));
    return text;
}

// Holds a writer to `rate` bytes per second from its first byte on.
class Pacer {
public:
    explicit Pacer(long long rate)
        : m_rate(rate)
    {
    }
    // Limits a write to a twentieth of a second's worth, but at least 1024 bytes, so data flows
    // evenly instead of in bursts: a rate of 200000 gives 10000 bytes. A rate of zero or less
    // means no limit.
    size_t chunk(size_t wanted) const
    {
        return m_rate > 0 ? std::min(wanted, static_cast<size_t>(std::max(1024LL, m_rate / 20))) : wanted;
    }
    void sent(size_t bytes)
    {
        if (m_rate <= 0)
            return;
        m_sent += bytes;
        // The deadline comes from the total sent since the start, so small delays do not add up:
        // at 200000 bytes per second, 50000 bytes are due at 250 ms. A writer that is already late
        // does not sleep.
        std::this_thread::sleep_until(m_start + std::chrono::microseconds(m_sent * 1000000 / m_rate));
    }

private:
    long long m_rate;
    long long m_sent = 0;
    // A steady clock keeps the pace unaffected by changes to the system time.
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

void notFound(httplib::Response &res)
{
    res.status = 404;
    res.set_content("{\"result\":404,\"message\":\"资源不存在\"}", "application/json; charset=utf-8");
}

} // namespace

StaticEndpoints::StaticEndpoints(ServiceContext &ctx, std::filesystem::path dataDir)
    : m_ctx(ctx)
    , m_dataDir(std::move(dataDir))
{
}

void StaticEndpoints::addTo(RouteTable &t)
{
    t.raw(Method::Get, "/", [this](const httplib::Request &, httplib::Response &res) {
        sendDataFile("index.html", res);
    });
    // The pattern keeps dots and slashes out of the captured name, so it cannot spell a path into
    // another directory.
    t.raw(Method::Get, R"(/media/img/([A-Za-z0-9_-]+)\.png)",
          [this](const httplib::Request &req, httplib::Response &res) {
              auto file = m_ctx.media.imageFile(req.matches[1].str());
              file ? serveFile(req, *file, "image/png", res) : notFound(res);
          });
    t.raw(Method::Get, R"(/media/avatar/([a-z0-9-]+)\.png)",
          [this](const httplib::Request &req, httplib::Response &res) {
              // Avatars are images stored under a prefix: a request for fox.png here looks up
              // "avatar-fox".
              auto file = m_ctx.media.imageFile("avatar-" + req.matches[1].str());
              file ? serveFile(req, *file, "image/png", res) : notFound(res);
          });
    t.raw(Method::Get, R"(/media/video/([A-Za-z0-9_-]+)\.mp4)",
          [this](const httplib::Request &req, httplib::Response &res) {
              auto file = m_ctx.media.videoFile(req.matches[1].str());
              file ? serveFile(req, *file, "video/mp4", res, m_ctx.settings.mediaRate) : notFound(res);
          });
    t.raw(Method::Get, R"(/log/s\.gif)", [](const httplib::Request &, httplib::Response &res) {
        // Without no-store a client could answer repeats from its cache, and those requests would
        // not reach the service.
        res.set_header("Cache-Control", "no-store");
        // The length is given explicitly because the pixel contains zero bytes, at which a plain C
        // string would end.
        res.set_content(std::string(reinterpret_cast<const char *>(kPixel), sizeof kPixel), "image/gif");
    });
    t.raw(Method::Get, R"(/h5/app/PcBuyVip/.*)", [this](const httplib::Request &, httplib::Response &res) {
        sendDataFile("vip-purchase.html", res);
    });
    t.raw(Method::Get, R"(/h5/agreement/(desktop|privacy|notice)\.html)",
          [this](const httplib::Request &req, httplib::Response &res) {
              sendDataFile("agreements/" + req.matches[1].str() + ".html", res);
          });
    // The /h5/ pattern also matches the purchase and agreement paths above, so it must be added
    // after them: httplib takes the first registered pattern that fits.
    for (const char *pattern : {R"(/mall/.*)", R"(/h5/.*)", "/download"})
        t.raw(Method::Get, pattern, [](const httplib::Request &req, httplib::Response &res) { webPage(req, res); });
}

void StaticEndpoints::serveFile(const httplib::Request &req, const std::filesystem::path &file,
                                const std::string &mime, httplib::Response &res, long long rate)
{
    // The file can vanish between lookup and this call; the error code turns that into a 404
    // instead of an exception.
    std::error_code ec;
    auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        notFound(res);
        return;
    }
    if (!rangesSatisfiable(req.ranges, static_cast<long long>(size))) {
        res.status = 416;
        // Tells the client the real size, so that it can ask again with a range that fits.
        res.set_header("Content-Range", "bytes */" + std::to_string(size));
        return;
    }
    // Sent as the ETag below and returned by clients in If-Range. Clearing the ranges makes
    // httplib send the full body; the cast is needed because handlers receive the request as
    // const.
    const std::string tag = entityTag(file, size);
    // A range of another version of the file is not served: the whole file is.
    if (req.has_header("If-Range") && req.get_header_value("If-Range") != tag)
        const_cast<httplib::Request &>(req).ranges.clear();
    // The provider runs after this function has returned, so it must own the path and not refer to
    // the parameter.
    auto path = std::make_shared<std::string>(file.string());
    res.set_header("Accept-Ranges", "bytes");
    res.set_header("ETag", tag);
    res.set_header("Cache-Control", "max-age=3600");
    // httplib answers Range requests itself (206 with Content-Range) from
    // this provider, which reads only the bytes asked for.
    res.set_content_provider(static_cast<size_t>(size), mime,
                             [path, rate](size_t offset, size_t length, httplib::DataSink &sink) {
                                 // Each provider call opens the file and starts a Pacer of its
                                 // own, so calls share no read position or timing.
                                 std::ifstream in(*path, std::ios::binary);
                                 if (!in.seekg(static_cast<std::streamoff>(offset)))
                                     return false;
                                 Pacer pacer(rate);
                                 char buf[65536];
                                 while (length > 0) {
                                     size_t n = pacer.chunk(std::min(length, sizeof buf));
                                     in.read(buf, static_cast<std::streamsize>(n));
                                     auto got = static_cast<size_t>(in.gcount());
                                     // Reading nothing while bytes are still due means the file
                                     // became shorter after its size was taken. The promised
                                     // length can no longer be met, so false ends the transfer, as
                                     // it does when the client has gone.
                                     if (got == 0 || !sink.write(buf, got))
                                         return false;
                                     length -= got;
                                     pacer.sent(got);
                                 }
                                 return true;
                             });
}

// Reads the file anew on each request, so an edited page shows without a restart. The names come
// from fixed strings or the short list in the agreement pattern, not from free request text.
void StaticEndpoints::sendDataFile(const std::string &name, httplib::Response &res) const
{
    std::ifstream in(m_dataDir / name, std::ios::binary);
    std::stringstream html;
    html << in.rdbuf();
    res.set_content(html.str(), "text/html; charset=utf-8");
}

void StaticEndpoints::webPage(const httplib::Request &req, httplib::Response &res)
{
    std::string title = "祖尔玛TV";
    // rfind with position 0 tests for a prefix. A PcBuyVip path without the trailing slash misses
    // the data file route and gets its title here.
    if (req.path.rfind("/mall/", 0) == 0)
        title = "祖尔玛商城";
    else if (req.path.find("PcBuyVip") != std::string::npos)
        title = "开通祖尔玛TV会员";
    else if (req.path == "/download")
        title = "下载祖尔玛TV手机App";
    // The path and the route parameter come from the request and must go through escapeHtml before
    // entering the page; the titles are fixed texts and need no escaping.
    std::string body = "<!doctype html><html lang=\"zh-CN\"><head><meta charset=\"utf-8\"><title>"
                       + title + "</title></head><body style=\"font-family:sans-serif\"><h1>" + title
                       + "</h1><p>本地服务的示例页面：" + escapeHtml(req.path) + "</p>";
    if (req.path == "/download" && req.has_param("route"))
        body += "<p>安装后在手机App中打开：" + escapeHtml(req.get_param_value("route")) + "</p>";
    body += "<p>完整的网页功能请使用手机App。</p></body></html>";
    res.set_content(body, "text/html; charset=utf-8");
}

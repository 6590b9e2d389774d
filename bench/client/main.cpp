// zurma_bench: the client side by side with what users would pick instead.
//   zurma_bench --bin DIR [--runs N] [--smoke] [--compare FILE] [--record FILE]
// DIR holds zurmatvdesktop_vantrel and zurma-localservice. Needs a display
// (DISPLAY), xdotool, port 18080 free; mpv and chromium for the anchors.
#include "Anchors.h"
#include "BenchTable.h"
#include "BenchData.h"
#include "MarkedClient.h"
#include "ProcessProbe.h"

#include "core/JsonText.h"
#include "home/HomeClient.h"
#include "marks/BenchMarks.h"

#include <QCommandLineParser>
#include <QFile>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPoint>
#include <QProcess>
#include <QSize>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace {

// kBase repeats this number, so the two change together.
constexpr int kPort = 18080;
const QString kBase = QStringLiteral("http://127.0.0.1:18080");
// A screen position handed to xdotool, as are the tab positions below; a change in the client's
// layout or window position means new numbers here.
const QPoint kCover{270, 640};          // "熊猫乐乐" on the first tab
constexpr int kTabX = 59, kTabTop = 97; // tab column
constexpr double kTabStep = 64.3;
constexpr int kActivityTab = 6;         // opens a web page: not visited
const QSize kVideoSize{800, 450};       // the detail page's player

struct Options
{
    QString bin;
    int runs = 7;
    bool smoke = false;
    bool parseOnly = false;
    bool startOnly = false;
    QString savePage;
    QString compare, record;
};

// Sorts its own copy, so the caller's order is kept. An even count averages the two middle values:
// 1, 2, 4, 9 gives 3.
double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Keeps "no run succeeded" apart from a figure of 0, which median() returns for an empty list. The
// table then shows n/a.
std::optional<double> medianOf(const std::vector<double> &v)
{
    return v.empty() ? std::nullopt : std::optional<double>(median(v));
}

// Picks the nearest rank, with p from 0 to 1: for 41 values at 0.95, 0.95 * 40 + 0.5 is 38.5, so
// index 38. No interpolation, so the result is a value that was measured.
double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * (v.size() - 1) + 0.5))];
}

// Moves and clicks in one xdotool command and blocks until it exits. The extra arguments go
// between the word click and the button number, where xdotool expects the options of click.
void click(QPoint at, const QStringList &extra = {})
{
    QProcess::execute(QStringLiteral("xdotool"),
                      QStringList{QStringLiteral("mousemove"), QString::number(at.x()),
                                  QString::number(at.y()), QStringLiteral("click")}
                          + extra + QStringList{QStringLiteral("1")});
}

// Adding 0.5 before the cut to int rounds to the nearest pixel: tab 3 is at 97 + 192.9 + 0.5 =
// 290.4, so y is 290.
QPoint tab(int index)
{
    return {kTabX, int(kTabTop + index * kTabStep + 0.5)};
}

bool waitForPort()
{
    // The pauses alone add up to 15 seconds before this gives up; attempts that run into their own
    // 100 ms limit add to that.
    for (int i = 0; i < 300; ++i) {
        QTcpSocket socket;
        socket.connectToHost(QStringLiteral("127.0.0.1"), kPort);
        if (socket.waitForConnected(100))
            return true;
        QThread::msleep(50);
    }
    return false;
}

// Blocks in a local event loop until the reply has finished. A network error is not reported
// apart: the caller gets whatever body arrived, possibly none. An empty postBody means GET.
QByteArray fetch(const QString &path, const QByteArray &postBody = {})
{
    QNetworkAccessManager manager;
    QNetworkRequest request(QUrl(kBase + path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QNetworkReply *reply = postBody.isEmpty() ? manager.get(request) : manager.post(request, postBody);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    // The deletion waits for an event loop to run, so the reply can still be read on the next
    // line.
    reply->deleteLater();
    return reply->readAll();
}

struct StartRun
{
    // A click time of -1 means that no video frame came in time; main() then keeps the other two
    // figures of the run and drops this one.
    double startSeconds = 0, homeRssMb = 0, clickToFrameSeconds = -1;
};

// One start: first drawn sections, memory with the home tab shown, then a
// click on a programme cover until its first video frame.
std::optional<StartRun> startRun(const QString &host)
{
    // A new client, and with it a new home folder, for each run; the destructor stops it on every
    // return.
    MarkedClient client(host);
    const qint64 shown = client.waitMark("first-sections", 30000);
    if (shown < 0)
        return std::nullopt;
    StartRun run;
    run.startSeconds = (shown - client.startedNs()) / 1e9;
    client.settle(1000);
    // This is the peak since the process started, so it covers the start as well as the second
    // just waited.
    run.homeRssMb = processprobe::peakRssKb(client.pid()) / 1024.0;
    // Taken before the click, so waitMark() ignores frames from earlier, and the time xdotool
    // needs is part of the figure.
    const qint64 clicked = benchmarks::monotonicNs();
    click(kCover);
    const qint64 frame = client.waitMark("video-frame", 30000, clicked);
    if (frame > 0)
        run.clickToFrameSeconds = (frame - clicked) / 1e9;
    return run;
}

// Start-ups only: each mark's median time after process start, in order.
void printStartTimeline(const QString &host, int runs)
{
    std::map<QByteArray, std::vector<double>> at;
    for (int i = 0; i < runs; ++i) {
        MarkedClient client(host);
        // A start that never reaches this mark is left out altogether, so it adds no times to any
        // line.
        if (client.waitMark("first-sections", 30000) < 0)
            continue;
        // Collected as soon as first-sections has been seen, so the timeline ends at about that
        // point.
        for (const auto &[name, ns] : client.firstMarks())
            at[name].push_back((ns - client.startedNs()) / 1e6);
    }
    // Turned round to (median, name), so that a plain sort puts the marks in time order.
    std::vector<std::pair<double, QByteArray>> rows;
    for (const auto &[name, times] : at)
        rows.emplace_back(median(times), name);
    std::sort(rows.begin(), rows.end());
    // A mark may be absent from some runs, so each line gives the number of runs behind its
    // median.
    for (const auto &[ms, name] : rows)
        std::printf("%8.1f ms  %s (%zu runs)\n", ms, name.constData(), at[name].size());
}

struct SessionRun
{
    // Each stays empty until its part of the session has been reached, so an early return leaves
    // n/a in the table and not a 0.
    std::optional<double> scrollP95Ms, scrollIntervalP95Ms, playbackCpu, peakRssMb;
};

struct FrameTimes
{
    std::vector<double> work;      // frame start to its swap, ms
    std::vector<double> intervals; // swap to swap, ms
};

// Pairs each swap with the frame start before it.
FrameTimes frameTimes(const std::vector<qint64> &begins, const std::vector<qint64> &swaps)
{
    FrameTimes out;
    // Both lists must be ascending: this position only moves forward, so all swaps are matched in
    // one pass.
    auto begin = begins.begin();
    for (size_t f = 0; f < swaps.size(); ++f) {
        auto next = begin;
        // Stops with begin at the last start not after this swap. Starts at 0, 16 and 20 ms with
        // swaps at 12 and 30 ms give work times of 12 and 10.
        while (next != begins.end() && *next <= swaps[f])
            begin = next++;
        // A start of its own: at or before the swap, after the previous swap.
        if (begin != begins.end() && *begin <= swaps[f] && (f == 0 || *begin > swaps[f - 1]))
            out.work.push_back((swaps[f] - *begin) / 1e6);
        // Counted even when the swap had no start of its own: after swaps at 12 and 30 ms, one at
        // 35 adds an interval of 5 and no work time.
        if (f > 0)
            out.intervals.push_back((swaps[f] - swaps[f - 1]) / 1e6);
    }
    return out;
}

// Every tab (scrolling the one with a hundred covers), then one programme
// played for `playSeconds`.
SessionRun sessionRun(const QString &host, int benchTab, int tabCount, int playSeconds)
{
    SessionRun out;
    // The second argument asks for marks on frames, which the scroll figures are computed from.
    MarkedClient client(host, true);
    if (client.waitMark("first-sections", 30000) < 0)
        return out;
    client.settle(1000);
    // Tab 0 is left for after the loop, because the cover to be played lies on it.
    for (int i = 1; i < tabCount; ++i) {
        if (i == kActivityTab)
            continue;
        click(tab(i));
        client.settle(1200);
        if (i != benchTab)
            continue;
        // The two instants bracket the scroll, so frames drawn while the tab was opening do not
        // count.
        const qint64 from = benchmarks::monotonicNs();
        // Button 5 is the wheel turned down: 40 steps, 40 ms apart, take about 1.6 seconds, with
        // the pointer resting over the page.
        QProcess::execute(QStringLiteral("xdotool"),
                          {QStringLiteral("mousemove"), QStringLiteral("700"), QStringLiteral("450"),
                           QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("40"),
                           QStringLiteral("--delay"), QStringLiteral("40"), QStringLiteral("5")});
        // Leaves time for the last steps to be drawn and their marks read before the interval is
        // closed.
        client.settle(300);
        const qint64 to = benchmarks::monotonicNs();
        const FrameTimes times = frameTimes(client.marks("frame-begin", from, to), client.marks("frame", from, to));
        // With five frames or fewer both figures stay empty. More than five work times also mean
        // more than five swaps, so intervals is not empty here.
        if (times.work.size() > 5) {
            out.scrollP95Ms = percentile(times.work, 0.95);
            out.scrollIntervalP95Ms = percentile(times.intervals, 0.95);
        }
    }
    click(tab(0));
    client.settle(1500);
    const qint64 clicked = benchmarks::monotonicNs();
    click(kCover);
    if (client.waitMark("video-frame", 30000, clicked) < 0)
        return out;
    // Keeps the first second after the first frame out of the CPU figure.
    client.settle(1000);
    // cpuSeconds() is a running total, so the load is a difference divided by time: 1.5 more CPU
    // seconds over 10 seconds of playback give 0.15.
    const double before = processprobe::cpuSeconds(client.pid());
    client.settle(playSeconds * 1000);
    out.playbackCpu = (processprobe::cpuSeconds(client.pid()) - before) / playSeconds;
    // Read last because it is a high-water mark: it covers all the tabs visited as well as the
    // playback.
    out.peakRssMb = processprobe::peakRssKb(client.pid()) / 1024.0;
    return out;
}

// Records built from the largest tab page, in megabytes of reply per second.
std::optional<double> parseThroughput(const QByteArray &body, int milliseconds)
{
    if (body.isEmpty())
        return std::nullopt;
    QElapsedTimer timer;
    timer.start();
    qint64 bytes = 0;
    // The clock is looked at between whole passes, so at least the last one may overrun; the rate
    // below therefore uses the time that really passed and not the time asked for.
    while (timer.elapsed() < milliseconds) {
        std::optional<Json> json = jsontext::parse(std::string_view(body.constData(), body.size()));
        // A reply that does not read as a page gives no figure at all, so an error reply cannot
        // pass for a very fast parse.
        if (!json || !json->contains("body") || !HomeClient::pageFrom((*json)["body"]))
            return std::nullopt;
        bytes += body.size();
    }
    // Megabytes are millions of bytes: 100 passes over 2,000,000 bytes in 2 seconds give 100 MB/s.
    return bytes / 1e6 / (timer.nsecsElapsed() / 1e9);
}

Options parse(const QCoreApplication &app)
{
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOptions({{"bin", "Folder with the client and the local service.", "dir"},
                       {"runs", "Runs per figure (median).", "n", "7"},
                       {"smoke", "One quick run of everything."},
                       {"parse-only", "Only the parse figure (for profiling the reader)."},
                       {"start-only", "Only start-ups: the median time of each start-up mark."},
                       {"save-page", "With --parse-only: also write the page's reply here.", "file"},
                       {"compare", "Warn when behind these recorded figures.", "file"},
                       {"record", "Write the figures here.", "file"}});
    // Handles --help and unknown options itself by ending the program, so the lines below see only
    // valid options.
    parser.process(app);
    Options o;
    o.bin = parser.value("bin");
    o.smoke = parser.isSet("smoke");
    o.parseOnly = parser.isSet("parse-only");
    o.startOnly = parser.isSet("start-only");
    o.savePage = parser.value("save-page");
    // A smoke run overrides --runs. Text that is not a number converts to 0 and is raised to 1.
    o.runs = o.smoke ? 1 : std::max(1, parser.value("runs").toInt());
    o.compare = parser.value("compare");
    o.record = parser.value("record");
    return o;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const Options o = parse(app);
    const QString host = o.bin + QStringLiteral("/zurmatvdesktop_vantrel");
    // The parse figure starts no client, so it is the one mode that runs without a display.
    if (o.bin.isEmpty() || (!o.parseOnly && qEnvironmentVariableIsEmpty("DISPLAY"))) {
        std::fprintf(stderr, "zurma_bench: needs --bin DIR and a display\n");
        return 2;
    }
    {
        // A service already listening would answer waitForPort() in place of the one started
        // below, with other data. The block closes this socket before that start.
        QTcpSocket busy;
        busy.connectToHost(QStringLiteral("127.0.0.1"), kPort);
        if (busy.waitForConnected(200)) {
            std::fprintf(stderr, "zurma_bench: port %d is in use; stop the local service first\n", kPort);
            return 2;
        }
    }
    // Declared before the service, so the folder is removed after the QProcess has been destroyed.
    QTemporaryDir work;
    const BenchData data = BenchData::prepare(work.filePath(QStringLiteral("data")));
    QProcess service;
    service.setStandardOutputFile(QProcess::nullDevice());
    service.start(o.bin + QStringLiteral("/zurma-localservice"),
                  {"--port", QString::number(kPort), "--db", work.filePath("service.db"), "--cache-dir",
                   work.filePath("cache"), "--data-dir", data.folder, "--no-sign-check", "--quiet",
                   "--exit-with-parent"});
    // Failed data is tested first, so that case ends without waiting for the port.
    if (!data.ok || !waitForPort()) {
        std::fprintf(stderr, "zurma_bench: the local service did not start\n");
        return 1;
    }
    const QString clipPath = QStringLiteral("/media/video/clip-a_SD.mp4"); // what the client plays
    const QString clipUrl = kBase + clipPath;
    // Asks for the added page by its block index. The reply is kept as text and serves every parse
    // figure here, so the network is not part of the timing.
    const QByteArray benchPage = fetch(QStringLiteral("/mkt/block/getByIndex"),
                                       QByteArray(R"({"version":"0","parentId":"0","blockIndex":")")
                                           + data.benchPage.toLatin1() + "\"}");
    fetch(clipPath); // made on first request (ffmpeg): not timed, and not beside the parse
    if (o.parseOnly) {
        if (QFile page(o.savePage); !o.savePage.isEmpty() && page.open(QIODevice::WriteOnly))
            page.write(benchPage);
        const std::optional<double> rate = parseThroughput(benchPage, 5000);
        std::printf("parse of the largest tab page (%lld bytes): %.1f MB/s\n", qint64(benchPage.size()),
                    rate.value_or(0));
        // terminate() only asks; the wait gives the service time to end before its data folder is
        // removed.
        service.terminate();
        service.waitForFinished(3000);
        return rate ? 0 : 1;
    }

    if (o.startOnly) {
        printStartTimeline(host, o.runs);
        service.terminate();
        service.waitForFinished(3000);
        return 0;
    }

    std::vector<double> starts, homeRss, clicks, mpvFrames, browserStarts, browserRss;
    // Ours and the anchors take turns within each run, so a change in the machine's load touches
    // both sides of a ratio.
    for (int i = 0; i < o.runs; ++i) {
        // A failed run adds nothing, so each median covers the runs that worked, and the lists may
        // differ in length.
        if (std::optional<StartRun> run = startRun(host)) {
            starts.push_back(run->startSeconds);
            homeRss.push_back(run->homeRssMb);
            if (run->clickToFrameSeconds >= 0)
                clicks.push_back(run->clickToFrameSeconds);
        }
        if (std::optional<double> mpv = anchors::mpvFirstFrameSeconds(clipUrl))
            mpvFrames.push_back(*mpv);
        if (auto browser = anchors::chromiumScreenshot(kBase + QStringLiteral("/bench/tab.html"))) {
            browserStarts.push_back(browser->seconds);
            browserRss.push_back(browser->peakRssMb);
        }
    }
    const int playSeconds = o.smoke ? 3 : 10;
    // Done once, whatever --runs says: these figures are percentiles or totals of one long session
    // and not medians over runs.
    const SessionRun session = sessionRun(host, data.benchTab, data.tabCount, playSeconds);
    const std::optional<double> mpvCpu = anchors::mpvPlaybackCpu(clipUrl, kVideoSize, playSeconds);
    const std::optional<double> parseRate = parseThroughput(benchPage, o.smoke ? 200 : 2000);

    using B = BenchTable::Better;
    // Each row lists its values in the order of the fields of Row. An empty anchor shows as a dash
    // and leaves the ratio out.
    BenchTable table;
    table.add({"start", "start → first sections drawn with covers", "s", medianOf(starts),
               medianOf(browserStarts), "chromium → screenshot", "≤ 0.40 s and ≤ 0.5x", B::Lower});
    table.add({"home_rss", "peak RSS, home tab shown", "MB", medianOf(homeRss), {}, {}, "≤ 160 MB", B::Lower});
    table.add({"session_rss", "peak RSS, every tab + playing", "MB", session.peakRssMb,
               medianOf(browserRss), "chromium, tab page", "≤ 250 MB and ≤ 1.0x", B::Lower});
    table.add({"click_frame", "click → first video frame", "s", medianOf(clicks), medianOf(mpvFrames),
               "mpv start → first frame", "≤ 1.0x", B::Lower});
    table.add({"play_cpu", "CPU per second of playback", "s/s", session.playbackCpu, mpvCpu,
               "mpv, same size", "≤ 1.3x", B::Lower});
    table.add({"scroll_p95", "frame time p95, scrolling 100 covers (start → swap)", "ms", session.scrollP95Ms, {},
               {}, "≤ 16.7 ms", B::Lower});
    table.add({"scroll_interval_p95", "frame interval p95, same scroll (paced at 60 Hz)", "ms",
               session.scrollIntervalP95Ms, {}, {}, "–", B::Lower});
    table.add({"parse", "parse of the largest tab page", "MB/s", parseRate, {}, {}, "≥ 100 MB/s", B::Higher});

    std::printf("%s", qPrintable(table.markdown()));
    // Compared before recording, so one file can be given for both: the old figures are read
    // before they are overwritten.
    if (!o.compare.isEmpty()) {
        for (const QString &line : table.regressions(o.compare))
            std::printf("%s\n", qPrintable(line));
    }
    // A failed write is only reported; it does not change the exit code.
    if (!o.record.isEmpty() && !table.record(o.record))
        std::fprintf(stderr, "zurma_bench: cannot write %s\n", qPrintable(o.record));
    service.terminate();
    service.waitForFinished(3000);
    // A smoke run must reach every figure of ours.
    return table.complete() ? 0 : 1;
}

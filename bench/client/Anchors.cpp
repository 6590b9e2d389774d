/*
 * Measures mpv and Chromium by running them as child processes, to give the benchmark something to
 * compare with. Each measurement checks first that the program is installed, then blocks the
 * calling thread until its run is over. Wall time comes from benchmarks::monotonicNs(), while CPU
 * time and memory are read through processprobe by process id.
 */
#include "Anchors.h"

#include "ProcessProbe.h"

#include "marks/BenchMarks.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

namespace anchors {
namespace {
double secondsSince(qint64 startNs)
{
    return (benchmarks::monotonicNs() - startNs) / 1e9;
}
} // namespace

bool installed(const QString &program)
{
    return !QStandardPaths::findExecutable(program).isEmpty();
}

std::optional<double> mpvFirstFrameSeconds(const QString &url)
{
    if (!installed(QStringLiteral("mpv")))
        return std::nullopt;
    QProcess mpv;
    const qint64 start = benchmarks::monotonicNs();
    mpv.start(QStringLiteral("mpv"), {QStringLiteral("--no-config"), QStringLiteral("--vo=null"),
                                      QStringLiteral("--ao=null"), QStringLiteral("--frames=1"),
                                      QStringLiteral("--really-quiet"), url});
    // With one frame to play and no video or audio output, the life of the process stands for the
    // time to the first frame, its exit included. A failed start, a run over 30 seconds or an
    // error exit gives nothing.
    if (!mpv.waitForFinished(30000) || mpv.exitCode() != 0)
        return std::nullopt;
    return secondsSince(start);
}

std::optional<double> mpvPlaybackCpu(const QString &url, QSize size, int seconds)
{
    if (!installed(QStringLiteral("mpv")))
        return std::nullopt;
    QProcess mpv;
    // Looping keeps a short clip playing through the whole measurement, and decoding stays on the
    // CPU so that its cost is counted.
    mpv.start(QStringLiteral("mpv"),
              {QStringLiteral("--no-config"), QStringLiteral("--ao=null"), QStringLiteral("--hwdec=no"),
               QStringLiteral("--loop=inf"), QStringLiteral("--really-quiet"),
               QStringLiteral("--geometry=%1x%2+0+0").arg(size.width()).arg(size.height()), url});
    if (!mpv.waitForStarted())
        return std::nullopt;
    QThread::msleep(1500); // past start-up and the first frames
    // Taking the difference of two readings leaves the start-up cost out. If 4 CPU seconds are
    // used over 8 seconds, the result is 0.5.
    const double before = processprobe::cpuSeconds(mpv.processId());
    QThread::msleep(seconds * 1000);
    const double used = processprobe::cpuSeconds(mpv.processId()) - before;
    // Has to be read before kill(), which ends the process in any case.
    const bool alive = mpv.state() == QProcess::Running;
    mpv.kill();
    // Lets the killed process finish before the QProcess is destroyed.
    mpv.waitForFinished(3000);
    return alive ? std::optional<double>(used / seconds) : std::nullopt;
}

std::optional<BrowserRun> chromiumScreenshot(const QString &url)
{
    const QString program = QStringLiteral("chromium");
    if (!installed(program))
        return std::nullopt;
    // A fresh profile keeps the user's own settings and cache out of the timing. Declared before
    // the browser, it is removed only after the QProcess is gone.
    QTemporaryDir profile;
    const QString shot = profile.filePath(QStringLiteral("shot.png"));
    QProcess browser;
    browser.setStandardErrorFile(QProcess::nullDevice());
    browser.setStandardOutputFile(QProcess::nullDevice());
    const qint64 start = benchmarks::monotonicNs();
    browser.start(program, {QStringLiteral("--headless=new"), QStringLiteral("--no-sandbox"),
                            QStringLiteral("--disable-gpu"), QStringLiteral("--hide-scrollbars"),
                            QStringLiteral("--no-first-run"), QStringLiteral("--window-size=1280,800"),
                            QStringLiteral("--user-data-dir=") + profile.filePath(QStringLiteral("p")),
                            QStringLiteral("--screenshot=") + shot, url});
    if (!browser.waitForStarted())
        return std::nullopt;
    BrowserRun run;
    qint64 peakKb = 0;
    // Each wait that times out after 20 ms allows one memory sample, so the peak is the highest
    // sample; a spike between two samples can be missed.
    while (!browser.waitForFinished(20))
        peakKb = std::max(peakKb, processprobe::treeRssKb(browser.processId()));
    run.seconds = secondsSince(start);
    run.peakRssMb = peakKb / 1024.0;
    // The screenshot file decides whether the run counts; the exit code is not consulted.
    if (!QFile::exists(shot))
        return std::nullopt;
    return run;
}

} // namespace anchors

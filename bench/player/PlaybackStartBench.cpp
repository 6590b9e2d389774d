// Playback start: time from open() to the first position event with
// vo=null/ao=null, on a clip made with ffmpeg at start-up. Also the time to
// create and initialise a player.
#include "media/MpvPlayer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Set by main() before the benchmarks run, and only read by them.
QString g_clip;

std::unique_ptr<MpvPlayer> headless()
{
    return std::make_unique<MpvPlayer>(MpvPlayer::Options{QStringLiteral("null"), QStringLiteral("null")});
}

// The player goes out of scope inside the loop, so the time per iteration includes its
// destruction.
void PlayerCreate(benchmark::State &state)
{
    for (auto _ : state) {
        auto player = headless();
        benchmark::DoNotOptimize(player->isValid());
    }
}
BENCHMARK(PlayerCreate)->Unit(benchmark::kMillisecond);

void OpenToFirstPosition(benchmark::State &state)
{
    // One player serves all iterations, so creating it is not timed, and later iterations open the
    // clip on a player that has been used.
    auto player = headless();
    for (auto _ : state) {
        bool started = false;
        auto connection = QObject::connect(player.get(), &MpvPlayer::positionChanged, [&] { started = true; });
        QElapsedTimer timer;
        timer.start();
        player->open(g_clip);
        const QDeadlineTimer deadline(5000);
        // Keeps events moving until the slot has set started or 5 seconds are over.
        while (!started && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        // Manual timing takes seconds: 0.25 is reported as 250 ms. Connecting and disconnecting
        // stay outside it.
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        // The lambda refers to a local of this iteration, so it is disconnected before the failure
        // check can leave the loop.
        QObject::disconnect(connection);
        if (!started) {
            state.SkipWithError("no position within 5 s");
            break;
        }
    }
}
BENCHMARK(OpenToFirstPosition)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    MpvPlayer::prepareProcess();
    // Lives until main() returns, so the clip outlasts the benchmarks that open it.
    QTemporaryDir dir;
    g_clip = dir.filePath(QStringLiteral("clip.mkv"));
    const int rc = QProcess::execute(QStringLiteral("ffmpeg"),
                                     {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc2=size=640x360:rate=25:duration=5",
                                      "-f", "lavfi", "-i", "sine=duration=5", "-c:v", "mpeg4", "-c:a", "aac", "-shortest", g_clip});
    // Also catches an ffmpeg that cannot be started, for which execute() returns -2.
    if (rc != 0)
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

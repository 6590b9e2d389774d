// Opening the week chart's model over 90 days of history (six programmes a
// day). The target is below 100 ms.
//   bench_week_chart
#include "ParentalGuard.h"
#include "ViewingLog.h"
#include "parental/WeekChartModel.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr qint64 kMinuteMs = 60 * 1000;

// Programme numbers wrap at 40 and shift by one a day, so neighbouring days share five of their
// six programmes. With back = 38 and i = 3 the number is 41 % 40 = 1. Each day also shares one
// episode with the next.
void fillHistory(const QString &folder, QDate today)
{
    ViewingLog writer(folder);
    for (int back = 0; back < ViewingLog::kKeepDays; ++back) {
        ViewingDay day;
        day.day = today.addDays(-back);
        for (int i = 0; i < 6; ++i) {
            ViewedProgramme programme;
            programme.id = QStringLiteral("programme-%1").arg((back + i) % 40);
            programme.title = QStringLiteral("节目 %1").arg((back + i) % 40);
            programme.coverUrl = QStringLiteral("http://127.0.0.1:8080/cover/%1.jpg").arg(i);
            programme.episodes = {QStringLiteral("e%1").arg(back), QStringLiteral("e%1").arg(back + 1)};
            programme.watchedMs = (5 + i) * kMinuteMs;
            programme.lastSeenMs = back * 1000 + i;
            // The day's total is kept equal to the sum of its programmes: 5 + 6 + 7 + 8 + 9 + 10 =
            // 45 minutes.
            day.watchedMs += programme.watchedMs;
            day.programmes.append(programme);
        }
        day.bedtimeMs = back % 7 == 0 ? 10 * kMinuteMs : 0;
        writer.add(day);
    }
}

void BM_OpenWeekChart(benchmark::State &state)
{
    QTemporaryDir dir;
    ParentalGuard guard(ParentalGuard::Options{dir.path(), {}, kMinuteMs});
    // Filling happens before the timed loop, in the guard's own log folder and counted back from
    // the guard's own date, so the model finds the entries under the days it asks for.
    fillHistory(guard.viewingLog().folder(), guard.today());
    for (auto _ : state) {
        WeekChartModel model(guard);
        // An empty history would open quickly and give a flattering time, so it is reported as an
        // error instead.
        if (model.bars()->count() != WeekChartModel::kDays || model.programmes()->count() == 0)
            state.SkipWithError("history not read");
        benchmark::DoNotOptimize(model.scaleMinutes());
    }
}

BENCHMARK(BM_OpenWeekChart)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

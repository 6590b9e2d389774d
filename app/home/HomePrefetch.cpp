#include "home/HomePrefetch.h"

#include "core/Async.h"
#include "home/HomeTopBarViewModel.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <optional>
#include <utility>

namespace {
// Older replies may no longer match the session: ask again.
constexpr qint64 kFreshMs = 10000;

struct Prefetched
{
    QElapsedTimer since;
    std::optional<ServiceFuture<QList<HomeBarItem>>> channels;
    QString pageIndex;
    std::optional<ServiceFuture<std::shared_ptr<const HomeDataModel>>> page;
};

Prefetched &prefetched()
{
    static Prefetched state;
    return state;
}

bool fresh()
{
    return prefetched().since.isValid() && prefetched().since.elapsed() < kFreshMs;
}

// The block of the tab the home window opens on; empty for a web tab.
QString firstPageIndex(const QList<HomeBarItem> &channels)
{
    const auto tabs = HomeTopBarViewModel::assembleTabs(channels);
    if (!tabs || tabs->isEmpty() || !tabs->first().h5Url.isEmpty())
        return {};
    return tabs->first().blockIndex;
}

// Empties the slot; its reply is handed out only while fresh.
template <class T>
std::optional<T> take(std::optional<T> &slot)
{
    std::optional<T> out = std::exchange(slot, std::nullopt);
    return fresh() ? out : std::nullopt;
}
} // namespace

void HomePrefetch::start()
{
    Prefetched &state = prefetched();
    state = Prefetched{};
    state.since.start();
    // The page request goes out before the views see the channels, so the
    // first page's view finds it in flight. A future takes one continuation:
    // the views get the one this returns.
    state.channels = async::then(HomeClient().channels(), qApp, [](const ServiceResult<QList<HomeBarItem>> &channels) {
        if (channels && fresh()) {
            const QString index = firstPageIndex(channels.value());
            if (!index.isEmpty()) {
                prefetched().pageIndex = index;
                prefetched().page = HomeClient().page(index);
            }
        }
        return channels;
    });
}

ServiceFuture<QList<HomeBarItem>> HomePrefetch::channels(const HomeClient &client)
{
    if (auto reply = take(prefetched().channels))
        return *reply;
    return client.channels();
}

ServiceFuture<std::shared_ptr<const HomeDataModel>> HomePrefetch::page(const HomeClient &client,
                                                                      const QString &blockIndex)
{
    if (prefetched().pageIndex == blockIndex) {
        prefetched().pageIndex.clear();
        if (auto reply = take(prefetched().page))
            return *reply;
    }
    return client.page(blockIndex);
}

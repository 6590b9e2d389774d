/*
 * Ties each download state to its stored name and its page label through one table, read by
 * position when going from state to text and searched row by row when a stored name comes back.
 */
#include "downloads/DownloadState.h"

#include <array>

namespace {

struct StateRow
{
    DownloadState state;
    const char *name;
    const char *label;
};

// Rows stand in the order of the enumerators, because rowOf() indexes with the enum value: Paused
// is 2 and must find the third row.
constexpr std::array kStates{
    StateRow{DownloadState::Queued, "queued", "等待下载"},
    StateRow{DownloadState::Running, "running", "下载中"},
    StateRow{DownloadState::Paused, "paused", "已暂停"},
    StateRow{DownloadState::Done, "done", "已下载"},
    StateRow{DownloadState::Failed, "failed", "下载失败"},
};

const StateRow &rowOf(DownloadState state)
{
    return kStates[static_cast<size_t>(state)];
}

} // namespace

namespace downloadstate {

QString name(DownloadState state)
{
    return QString::fromLatin1(rowOf(state).name);
}

std::optional<DownloadState> fromName(const QString &name)
{
    for (const StateRow &row : kStates)
        if (name == QLatin1String(row.name))
            return row.state;
    return std::nullopt;
}

QString label(DownloadState state)
{
    return QString::fromUtf8(rowOf(state).label);
}

} // namespace downloadstate

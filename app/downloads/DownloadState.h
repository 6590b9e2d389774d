#pragma once

#include <QString>

#include <optional>

// Where one download stands. Stored in the index by name.
enum class DownloadState { Queued, Running, Paused, Done, Failed };

namespace downloadstate {

// The stored name: "queued", "running", "paused", "done", "failed".
QString name(DownloadState state);
// The state a stored name stands for; nothing for an unknown name.
std::optional<DownloadState> fromName(const QString &name);
// What the downloads page shows.
QString label(DownloadState state);

} // namespace downloadstate

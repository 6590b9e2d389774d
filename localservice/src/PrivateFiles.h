#pragma once

#include <filesystem>
#include <system_error>

// Files only the service's user may read: its database holds tokens and
// password digests.
namespace PrivateFiles {

// Creates the missing folders of `folder` with mode 0700 (existing ones are
// left as they are).
bool createFolders(const std::filesystem::path &folder, std::error_code &error);
// Creates `file` with mode 0600 when it does not exist, and takes group and
// other access away from an existing one.
bool restrictFile(const std::filesystem::path &file, std::error_code &error);

} // namespace PrivateFiles

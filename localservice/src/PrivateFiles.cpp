/*
 * Gives folders and files owner-only modes, building a folder path one level at a time, and hands
 * system failures back through the caller's error code.
 */
#include "PrivateFiles.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PrivateFiles {

bool createFolders(const std::filesystem::path &folder, std::error_code &error)
{
    std::filesystem::path built;
    for (const auto &part : std::filesystem::absolute(folder, error)) {
        if (error)
            return false;
        built /= part;
        // EEXIST is accepted because upper levels may be there already; a plain file gives it too,
        // which the closing is_directory test turns down.
        if (::mkdir(built.c_str(), 0700) != 0 && errno != EEXIST) {
            error = std::error_code(errno, std::generic_category());
            return false;
        }
    }
    return std::filesystem::is_directory(folder, error);
}

bool restrictFile(const std::filesystem::path &file, std::error_code &error)
{
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    // open applies its mode only to a file it creates, so an existing one needs fchmod.
    if (fd < 0 || ::fchmod(fd, 0600) != 0) {
        error = std::error_code(errno, std::generic_category());
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    ::close(fd);
    return true;
}

} // namespace PrivateFiles

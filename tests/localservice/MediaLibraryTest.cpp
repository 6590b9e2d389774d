// The media folder as several services share it: made once, kept while
// the manifest stays the same, made again when it changes.
#include "MediaLibrary.h"
#include "ServiceProcess.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

namespace {

nlohmann::ordered_json manifest(const std::string &caption)
{
    return {{"images", {{{"name", "cover-one"}, {"text", caption}, {"w", 64}, {"h", 36}}}},
            {"clips", {{{"name", "clip-one"}, {"seconds", 1}}}}};
}

ino_t inode(const std::filesystem::path &file)
{
    struct stat st {};
    return ::stat(file.c_str(), &st) == 0 ? st.st_ino : 0;
}

} // namespace

TEST(MediaLibrary, SharedFolderIsMadeOnceAndAgainWhenTheManifestChanges)
{
    const auto dir = ServiceProcess::freshDir("media");
    const auto cover = dir / "img" / "cover-one.png";
    const auto clip = dir / "video" / "clip-one_HD.mp4";
    std::string error;

    ASSERT_TRUE(MediaLibrary(dir, manifest("one")).ensureGenerated(error)) << error;
    const ino_t first = inode(cover);
    ASSERT_NE(first, 0u);
    ASSERT_NE(inode(clip), 0u);

    // A second service on the same folder and manifest makes nothing.
    ASSERT_TRUE(MediaLibrary(dir, manifest("one")).ensureGenerated(error)) << error;
    EXPECT_EQ(inode(cover), first);

    // A missing file is made again, and only it.
    const ino_t clipBefore = inode(clip);
    std::filesystem::remove(cover);
    ASSERT_TRUE(MediaLibrary(dir, manifest("one")).ensureGenerated(error)) << error;
    EXPECT_NE(inode(cover), 0u);
    EXPECT_EQ(inode(clip), clipBefore);

    // Another caption: every file is made again (replaced, never removed).
    const ino_t coverBefore = inode(cover);
    ASSERT_TRUE(MediaLibrary(dir, manifest("two")).ensureGenerated(error)) << error;
    EXPECT_NE(inode(cover), coverBefore);
    EXPECT_NE(inode(clip), clipBefore);
}

#include "ProgramRun.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// The Debian package made from this build folder, once for all tests.
class DebianPackage : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_dir = std::make_unique<QTemporaryDir>();
        s_cpack = runProgram(QStringLiteral(ZURMA_CPACK_COMMAND),
                             {"-G", "DEB", "--config", QStringLiteral(ZURMA_BUILD_DIR "/CPackConfig.cmake"), "-B",
                              s_dir->path()},
                             QProcessEnvironment::systemEnvironment(), 240000);
        const QStringList debs = QDir(s_dir->path()).entryList({"*.deb"}, QDir::Files);
        if (debs.size() == 1)
            s_deb = s_dir->filePath(debs.first());
    }
    static void TearDownTestSuite() { s_dir.reset(); }

    void SetUp() override
    {
        ASSERT_EQ(s_cpack.code, 0) << s_cpack.out.toStdString() << s_cpack.err.toStdString();
        ASSERT_FALSE(s_deb.isEmpty()) << "cpack made no single .deb";
    }

    static inline std::unique_ptr<QTemporaryDir> s_dir;
    static inline Finished s_cpack;
    static inline QString s_deb;
};

// The private libraries are out of the linker's search path: no ldconfig
// run, trigger or shlibs entry for them.
TEST_F(DebianPackage, HasNoMaintainerScriptsOrSharedLibraryEntries)
{
    const Finished info = runProgram(tool("dpkg-deb"), {"--info", s_deb});
    ASSERT_EQ(info.code, 0) << info.err.toStdString();
    for (const char *member : {"postinst", "postrm", "preinst", "prerm", "triggers", "shlibs"})
        EXPECT_FALSE(info.out.contains(QRegularExpression(QStringLiteral(R"(\s%1\s)").arg(member))))
            << member << "\n" << info.out.toStdString();
    EXPECT_TRUE(info.out.contains(" control")) << info.out.toStdString();
}

TEST_F(DebianPackage, LintianFindsNoErrorOrWarning)
{
    const QString lintian = tool("lintian");
    if (lintian.isEmpty())
        GTEST_SKIP() << "lintian is not installed (tools/install-deps installs it)";
    const Finished check =
        runProgram(lintian, {"--fail-on", "error,warning", s_deb}, QProcessEnvironment::systemEnvironment(), 300000);
    for (const QString &line : check.out.split('\n'))
        EXPECT_FALSE(line.startsWith("E: ") || line.startsWith("W: ")) << line.toStdString();
    EXPECT_EQ(check.code, 0) << check.out.toStdString() << check.err.toStdString();
}

// Packaged programs and libraries are stripped of the compiler's and the
// linker's .comment notes, as dh_strip leaves them.
TEST_F(DebianPackage, BinariesCarryNoCommentSection)
{
    const QString root = s_dir->filePath("unpacked");
    const Finished unpack = runProgram(tool("dpkg-deb"), {"-x", s_deb, root});
    ASSERT_EQ(unpack.code, 0) << unpack.err.toStdString();
    QStringList binaries;
    for (const QString &folder : {QStringLiteral("usr/bin"), QStringLiteral("usr/lib")}) {
        for (QDirIterator it(root + "/" + folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            binaries << it.next();
    }
    ASSERT_GE(binaries.size(), 2);
    for (const QString &binary : binaries) {
        SCOPED_TRACE(binary.toStdString());
        const Finished sections = runProgram(tool("readelf"), {"-S", "-W", binary});
        ASSERT_EQ(sections.code, 0) << sections.err.toStdString();
        EXPECT_FALSE(sections.out.contains(" .comment ")) << sections.out.toStdString();
    }
}

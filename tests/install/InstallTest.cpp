/*
 * Runs the build's install step once into a temporary folder, renames that folder and checks the
 * result from the outside. The suite set-up fills the shared prefix and keeps the installer's
 * result, which SetUp tests before each case, so a failed install stops the cases with the
 * installer's own messages. The cases then look at files under the prefix or start readelf, ldd,
 * the validators, man and the host through runProgram. They build on the set-up alone and not on
 * one another, so their order does not matter.
 */
#include "ProgramRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {
// The paths here are relative to the install prefix; path() puts the prefix in front.
const QString kHost = QStringLiteral("bin/zurmatvdesktop_vantrel");
const QString kLibDir = QStringLiteral(ZURMA_PRIVATE_LIBDIR);
const QString kAppId = QStringLiteral(ZURMA_APP_ID);
const QString kManPage = QStringLiteral("share/man/man1/zurmatvdesktop_vantrel.1.gz");
const QString kDocDir = QStringLiteral("share/doc/zurmatv");
// Those the host and App cannot start without.
const QStringList kLibraries = {"libApp.so", "libzurma_engine.so", "libzurma_media.so", "libquro_vantrel_utils.so",
                                "libquro_vantrel_mine.so", "libquro_vantrel_routes.so",
                                "libquro_vantrel_widgetsection.so"};
} // namespace

// Installed once into a temporary prefix, which is then moved: what runs
// must find everything relative to itself, nothing in the build tree.
class Installed : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The staged and the moved tree both live below this one folder, so dropping the pointer
        // in TearDownTestSuite removes the installation as well.
        s_dir = std::make_unique<QTemporaryDir>();
        const QString staged = s_dir->filePath("staged");
        // The exit code is kept, not tested here: the fatal assertion sits in SetUp, where it
        // stops a test before it looks at files that are not there. The install gets two minutes,
        // twice the default of runProgram.
        s_install = runProgram(QStringLiteral(ZURMA_CMAKE_COMMAND),
                               {"--install", QStringLiteral(ZURMA_BUILD_DIR), "--prefix", staged}, 
                               QProcessEnvironment::systemEnvironment(), 120000);
        s_prefix = s_dir->filePath("moved");
        // After the rename the staged path is gone, so an absolute path written during the install
        // can no longer work by chance.
        QDir().rename(staged, s_prefix);
    }
    static void TearDownTestSuite() { s_dir.reset(); }

    void SetUp() override { ASSERT_EQ(s_install.code, 0) << s_install.err.toStdString(); }

    static QString path(const QString &relative) { return s_prefix + QLatin1Char('/') + relative; }

    // Only what a desktop session passes on: no library path, no build folders.
    static QProcessEnvironment desktopEnvironment(const QString &home)
    {
        const QProcessEnvironment system = QProcessEnvironment::systemEnvironment();
        // Starts empty and not as a copy, so LD_LIBRARY_PATH and the like do not reach the child
        // and cannot hide a wrong search path in the binaries.
        QProcessEnvironment env;
        // The display, and the sanitizer settings of a sanitizer run.
        for (const char *name : {"DISPLAY", "XAUTHORITY", "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
            // An unset variable stays unset; inserting it regardless would hand the child an empty
            // value, which a program may treat differently.
            if (system.contains(name))
                env.insert(name, system.value(name));
        }
        env.insert("PATH", "/usr/bin:/bin");
        env.insert("HOME", home);
        // With HOME and the runtime folder both in the caller's folder, the child is not pointed
        // at those of the user who runs the tests.
        env.insert("XDG_RUNTIME_DIR", home);
        // Fixes the language of messages, which searches for phrases such as "not found" rely on,
        // and keeps the output in the UTF-8 that runProgram decodes.
        env.insert("LC_ALL", "C.UTF-8");
        return env;
    }

    static inline std::unique_ptr<QTemporaryDir> s_dir;
    static inline Finished s_install;
    static inline QString s_prefix;
};

TEST_F(Installed, HasTheUsualLayoutAndNoToolsOrTests)
{
    const QStringList expected = QStringList{kHost, "share/applications/" + kAppId + ".desktop",
                                             "share/metainfo/" + kAppId + ".metainfo.xml",
                                             "share/icons/hicolor/scalable/apps/" + kAppId + ".svg",
                                             kManPage, kDocDir + "/copyright", kDocDir + "/changelog.gz"};
    // EXPECT and not ASSERT, so one run names all the missing files.
    for (const QString &file : expected)
        EXPECT_TRUE(QFileInfo(path(file)).isFile()) << file.toStdString();
    for (const QString &library : kLibraries)
        EXPECT_TRUE(QFileInfo(path(kLibDir + "/" + library)).isFile()) << library.toStdString();
    EXPECT_TRUE(QFileInfo(path(kHost)).isExecutable());
    // The host alone: no test programs, benchmarks or local service.
    EXPECT_EQ(QDir(path("bin")).entryList(QDir::Files), QStringList{"zurmatvdesktop_vantrel"});
}

TEST_F(Installed, FindsItsLibrariesRelativeToItself)
{
    // Search paths are checked twice: as written in the binaries, through readelf, and as the
    // loader resolves them for libApp.so, through ldd.
    ASSERT_FALSE(tool("readelf").isEmpty());
    QStringList binaries{path(kHost)};
    for (const QString &library : QDir(path(kLibDir)).entryList(QDir::Files))
        binaries << path(kLibDir + "/" + library);
    for (const QString &binary : binaries) {
        SCOPED_TRACE(binary.toStdString());
        const Finished dynamic = runProgram(tool("readelf"), {"-d", binary});
        ASSERT_EQ(dynamic.code, 0);
        for (const QString &line : dynamic.out.split('\n')) {
            if (line.contains("(RUNPATH)") || line.contains("(RPATH)")) {
                // readelf prints the search path in brackets, as in [$ORIGIN/../lib], so the
                // opening bracket in the pattern ties $ORIGIN to the start of the first entry. The
                // build folder is ruled out separately because it could follow in a later entry.
                EXPECT_TRUE(line.contains("[$ORIGIN") && !line.contains(ZURMA_BUILD_DIR)) << line.toStdString();
            }
        }
    }
    // Run in the desktop environment so that a library path set in the developer's shell cannot
    // resolve what the binaries themselves do not.
    const Finished ldd = runProgram(tool("ldd"), {path(kLibDir + "/libApp.so")}, desktopEnvironment(s_dir->path()));
    ASSERT_EQ(ldd.code, 0) << ldd.err.toStdString();
    EXPECT_FALSE(ldd.out.contains("not found")) << ldd.out.toStdString();
    // A library that is found may still come from elsewhere on the system; the text after the
    // arrow has to begin with the moved prefix.
    EXPECT_TRUE(ldd.out.contains("libzurma_media.so => " + path(kLibDir))) << ldd.out.toStdString();
    EXPECT_TRUE(ldd.out.contains("libzurma_engine.so => " + path(kLibDir))) << ldd.out.toStdString();
}

TEST_F(Installed, DesktopEntryAndMetainfoValidate)
{
    ASSERT_FALSE(tool("desktop-file-validate").isEmpty()) << "tools/install-deps installs desktop-file-utils";
    ASSERT_FALSE(tool("appstreamcli").isEmpty()) << "tools/install-deps installs appstream";
    const Finished entry =
        runProgram(tool("desktop-file-validate"), {path("share/applications/" + kAppId + ".desktop")});
    EXPECT_EQ(entry.code, 0) << entry.out.toStdString();
    // A warning can leave the exit code at 0, so the output has to be empty too.
    EXPECT_EQ(entry.out.trimmed().toStdString(), "") << "errors or warnings";
    // Pedantic: infos count as faults too; the one pedantic note left is the
    // upper-case letters of the id, which the desktop file name shares.
    const Finished metainfo = runProgram(
        tool("appstreamcli"), {"validate", "--pedantic", "--no-net", path("share/metainfo/" + kAppId + ".metainfo.xml")});
    EXPECT_EQ(metainfo.code, 0) << metainfo.out.toStdString();
    // A finding starts with its severity letter; lines with "P: " match none of these three
    // prefixes and pass.
    for (const QString &line : metainfo.out.split('\n'))
        EXPECT_FALSE(line.startsWith("I: ") || line.startsWith("W: ") || line.startsWith("E: ")) << line.toStdString();
}

// Every screenshot the metainfo names is installed beside the package's
// documentation, at the size the metainfo states.
TEST_F(Installed, MetainfoScreenshotsAreShipped)
{
    QFile file(path("share/metainfo/" + kAppId + ".metainfo.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(file.readAll());
    // Captures width, height and bare file name: an image of width 1280 and height 800 whose
    // address ends in /screenshots/home.png gives 1280, 800 and home.png. The raw string needs its
    // re delimiter because the pattern itself contains a closing parenthesis followed by a quote.
    static const QRegularExpression image(
        R"re(<image type="source" width="(\d+)" height="(\d+)">https://[^<]*/screenshots/([^</]+\.png)</image>)re");
    int shown = 0;
    for (auto it = image.globalMatch(xml); it.hasNext(); ++shown) {
        const QRegularExpressionMatch match = it.next();
        SCOPED_TRACE(match.captured(3).toStdString());
        QImageReader png(path(kDocDir + "/screenshots/" + match.captured(3)));
        EXPECT_EQ(png.format(), "png");
        // A missing file gives an invalid size, which prints as -1x-1 and fails the comparison.
        const QSize size = png.size();
        EXPECT_EQ(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString(),
                  (match.captured(1) + "x" + match.captured(2)).toStdString());
    }
    EXPECT_GE(shown, 1) << "no screenshot in the metainfo";
    // The space or closing bracket after the name keeps the enclosing screenshots element out of
    // the count.
    EXPECT_EQ(xml.count(QRegularExpression("<screenshot[ >]")), shown) << "a screenshot the pattern above does not cover";
}

// Compressed as Debian policy asks: gzip -9n, no file name or time stamp
// in the header, so the same source gives the same bytes.
TEST_F(Installed, ManualPageAndChangelogAreGzipNine)
{
    for (const QString &file : {kManPage, kDocDir + "/changelog.gz"}) {
        SCOPED_TRACE(file.toStdString());
        QFile gz(path(file));
        ASSERT_TRUE(gz.open(QIODevice::ReadOnly));
        const QByteArray header = gz.read(10);
        // Guards the fixed indexes 3 and 8 below, which a shorter file would not have.
        ASSERT_EQ(header.size(), 10);
        EXPECT_EQ(header.left(3), QByteArray("\x1f\x8b\x08", 3)); // gzip, deflate
        EXPECT_EQ(header[3] & 0x08, 0) << "carries the file name";
        EXPECT_EQ(header.mid(4, 4), QByteArray(4, '\0')) << "carries a time stamp";
        EXPECT_EQ(header[8], 2) << "not compressed with -9";
    }
    ASSERT_FALSE(tool("man").isEmpty());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A fixed width keeps the line breaks, and with them the search for the option name,
    // independent of the terminal.
    env.insert("MANWIDTH", "80");
    const Finished page = runProgram(tool("man"), {"--warnings", "-l", path(kManPage)}, env);
    EXPECT_EQ(page.code, 0) << page.err.toStdString();
    EXPECT_TRUE(page.out.contains("--service-url")) << page.out.toStdString();
    // man can report warnings and still exit with 0, so stderr is checked by itself.
    EXPECT_EQ(page.err, QString()) << "man warns about the page";
}

// The installed host, started with a desktop session's environment, loads
// App and the plug-ins from the prefix and draws its window.
TEST_F(Installed, HostRunsFromThePrefix)
{
    // desktopEnvironment passes DISPLAY on just when it is set; failing here gives a clearer
    // reason than a host that cannot open its window.
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "needs an X server (the test command runs Xvfb)";
    QTemporaryDir home;
    const Finished host = runProgram(path(kHost), {"--smoke"}, desktopEnvironment(home.path()));
    EXPECT_EQ(host.code, 0) << host.err.toStdString();
    // Exit code 0 alone would not show that a window was drawn, so the host's own message is
    // required as well.
    EXPECT_TRUE(host.out.contains("zurmatvdesktop_vantrel: first frame shown")) << host.out.toStdString();
    EXPECT_FALSE(host.err.contains("cannot load")) << host.err.toStdString();
}

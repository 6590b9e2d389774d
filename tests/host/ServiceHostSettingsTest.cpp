#include "ServiceHostSettings.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// Writes `text` as a settings file of its own (QSettings keeps what it read
// of a path); "" leaves no file.
QString settingsFile(const QTemporaryDir &dir, const char *text)
{
    static int count = 0;
    const QString path = dir.filePath(QStringLiteral("service-%1.ini").arg(++count));
    if (*text) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    return path;
}

QVariantMap everyHostAt(const QString &origin)
{
    return {{"apiBaseUrl", origin},
            {"layoutApiBaseUrl", origin},
            {"logBeaconUrl", origin + "/log/s.gif?"},
            {"mallWebBaseUrl", origin + "/mall/"},
            {"h5WebBaseUrl", origin + "/h5/"},
            {"defaultAvatarUrl", origin + "/media/avatar/default.png"},
            {"appDownloadUrl", origin + "/download"}};
}
} // namespace

// The file and --service-url: all or nothing, the option beats the file, and
// a refusal names what was wrong.
TEST(ServiceHostSettings, ReadsAllOrNothing)
{
    struct Row
    {
        const char *name;
        const char *file;
        QStringList arguments;
        QVariantMap hosts;     // what is applied
        const char *error;     // a part of the message; "" when accepted
        bool commandLineError;
    };
    const QStringList program{"zurmatvdesktop_vantrel"};
    const Row rows[] = {
        {"nothing given", "", program, {}, "", false},
        {"good file",
         "[hosts]\napiBaseUrl=http://10.0.0.2:8080\nlayoutApiBaseUrl=https://layout.test\n"
         "logBeaconUrl=http://10.0.0.2:8080/log/s.gif?\nmallWebBaseUrl=http://10.0.0.2:8080/mall/\n"
         "h5WebBaseUrl=http://10.0.0.2:8080/h5/\ndefaultAvatarUrl=http://10.0.0.2:8080/a.png\n"
         "appDownloadUrl=https://www.test/download\n",
         program,
         {{"apiBaseUrl", "http://10.0.0.2:8080"},
          {"layoutApiBaseUrl", "https://layout.test"},
          {"logBeaconUrl", "http://10.0.0.2:8080/log/s.gif?"},
          {"mallWebBaseUrl", "http://10.0.0.2:8080/mall/"},
          {"h5WebBaseUrl", "http://10.0.0.2:8080/h5/"},
          {"defaultAvatarUrl", "http://10.0.0.2:8080/a.png"},
          {"appDownloadUrl", "https://www.test/download"}},
         "", false},
        {"partial file changes only the named keys", "[hosts]\napiBaseUrl=http://10.0.0.2:8080\n", program,
         {{"apiBaseUrl", "http://10.0.0.2:8080"}}, "", false},
        {"malformed URL leaves every default",
         "[hosts]\napiBaseUrl=http://10.0.0.2:8080\nlayoutApiBaseUrl=http://[::1\n", program, {},
         "\"hosts/layoutApiBaseUrl\"", false},
        {"wrong scheme", "[hosts]\napiBaseUrl=ftp://10.0.0.2\n", program, {}, "must start with http:// or https://",
         false},
        {"no host", "[hosts]\napiBaseUrl=http://\n", program, {}, "\"hosts/apiBaseUrl\"", false},
        {"user and password", "[hosts]\napiBaseUrl=http://me:secret@10.0.0.2\n", program, {}, "user name or password",
         false},
        {"query", "[hosts]\nh5WebBaseUrl=http://10.0.0.2/h5/?x=1\n", program, {}, "must not carry a query", false},
        {"fragment", "[hosts]\nmallWebBaseUrl=http://10.0.0.2/mall/#top\n", program, {}, "fragment", false},
        {"beacon without its question mark", "[hosts]\nlogBeaconUrl=http://10.0.0.2/log/s.gif\n", program, {},
         "\"hosts/logBeaconUrl\"", false},
        {"unknown key", "[hosts]\napiBaseUrl=http://10.0.0.2\nsignSalt=abc\n", program, {},
         "unknown key \"hosts/signSalt\"", false},
        {"key outside the group", "apiBaseUrl=http://10.0.0.2\n", program, {}, "unknown key \"apiBaseUrl\"", false},
        {"two addresses", "[hosts]\napiBaseUrl=http://a.test, http://b.test\n", program, {}, "must be one address",
         false},
        {"option", "", program + QStringList{"--service-url", "http://127.0.0.1:18090"},
         everyHostAt("http://127.0.0.1:18090"), "", false},
        {"option with = and a trailing slash", "", program + QStringList{"--service-url=https://svc.test/zurma/"},
         everyHostAt("https://svc.test/zurma"), "", false},
        {"option beats the file", "[hosts]\napiBaseUrl=http://10.0.0.2:8080\n",
         program + QStringList{"--service-url", "http://127.0.0.1:18090"}, everyHostAt("http://127.0.0.1:18090"),
         "", false},
        {"option beats a bad file", "[hosts]\napiBaseUrl=ftp://x\n",
         program + QStringList{"--service-url", "http://127.0.0.1:18090"}, everyHostAt("http://127.0.0.1:18090"),
         "", false},
        {"malformed option", "[hosts]\napiBaseUrl=http://10.0.0.2:8080\n",
         program + QStringList{"--service-url", "127.0.0.1:18090"}, {}, "--service-url \"127.0.0.1:18090\"", true},
        {"option with a query", "", program + QStringList{"--service-url", "http://127.0.0.1:18090/?a=1"}, {},
         "must not carry a query", true},
        {"option without its address", "", program + QStringList{"--service-url"}, {}, "needs an address", true},
    };
    QTemporaryDir dir;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const auto result = ServiceHostSettings::read(settingsFile(dir, row.file), row.arguments);
        EXPECT_EQ(result.hosts, row.hosts);
        if (*row.error) {
            EXPECT_TRUE(result.error.contains(QString::fromUtf8(row.error))) << result.error.toStdString();
            EXPECT_EQ(result.errorOnCommandLine, row.commandLineError);
        } else {
            EXPECT_TRUE(result.error.isEmpty()) << result.error.toStdString();
        }
    }
}

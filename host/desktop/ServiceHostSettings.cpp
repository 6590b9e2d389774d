/*
 * Collects service addresses from one source and never mixes two: read() tries the command line
 * and turns to the INI file only when the option is absent. The option's single origin is expanded
 * through kHostKeys into an address for each key, while the file's entries are finished addresses
 * checked one by one against the same table. Both ways go through problemWithAddress() and fail
 * through refused(), which leaves the host map empty. An empty map with an empty error means that
 * nothing was configured.
 */
#include "ServiceHostSettings.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#include <array>

namespace {
struct HostKey
{
    const char *key;
    // Where the local service serves it, under the origin of --service-url.
    const char *servicePath;
};

constexpr std::array kHostKeys{
    HostKey{"apiBaseUrl", ""},
    HostKey{"layoutApiBaseUrl", ""},
    HostKey{"logBeaconUrl", "/log/s.gif?"},
    HostKey{"mallWebBaseUrl", "/mall/"},
    HostKey{"h5WebBaseUrl", "/h5/"},
    HostKey{"defaultAvatarUrl", "/media/avatar/default.png"},
    HostKey{"appDownloadUrl", "/download"},
};
// The beacon's parameters are appended after its "?".
constexpr char kBeaconKey[] = "logBeaconUrl";
constexpr char kGroup[] = "hosts";

bool isKnownKey(const QString &key)
{
    for (const HostKey &row : kHostKeys)
        if (key == QLatin1String(row.key))
            return true;
    return false;
}

// What is wrong with `url` as a web address with nothing but a path.
QString problemWithAddress(const QUrl &url)
{
    if (!url.isValid())
        return QStringLiteral("is not a valid URL");
    if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))
        return QStringLiteral("must start with http:// or https://");
    if (url.host().isEmpty())
        return QStringLiteral("has no host");
    if (!url.userInfo().isEmpty())
        return QStringLiteral("must not carry a user name or password");
    if (url.hasFragment())
        return QStringLiteral("must not carry a fragment (#...)");
    // A query is left to the callers to judge, because the beacon's address needs its "?".
    return {};
}

// `hosts` stays empty, so applying a refused result changes no address. The flag tells main()
// whether to exit (option) or go on with the compiled-in hosts (file).
ServiceHostSettings::Result refused(QString error, bool commandLine)
{
    ServiceHostSettings::Result result;
    result.error = std::move(error);
    result.errorOnCommandLine = commandLine;
    return result;
}
} // namespace

QString ServiceHostSettings::defaultFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/service.ini");
}

QStringList ServiceHostSettings::keys()
{
    QStringList out;
    for (const HostKey &row : kHostKeys)
        out << QString::fromLatin1(row.key);
    return out;
}

QString ServiceHostSettings::problemWith(const QString &key, const QString &value)
{
    // Strict parsing makes a malformed address invalid, where the tolerant mode would repair it.
    const QUrl url(value, QUrl::StrictMode);
    QString problem = problemWithAddress(url);
    if (!problem.isEmpty())
        return problem;
    if (key == QLatin1String(kBeaconKey)) {
        if (!value.endsWith(QLatin1Char('?')) || !url.query().isEmpty())
            return QStringLiteral("must end with \"?\" and carry no parameters");
    } else if (url.hasQuery()) {
        return QStringLiteral("must not carry a query (?...)");
    }
    return {};
}

ServiceHostSettings::Result ServiceHostSettings::read(const QString &file, const QStringList &arguments)
{
    bool given = false;
    // A refused option still counts as given, so its error is returned and the file is not tried.
    Result result = fromCommandLine(arguments, &given);
    return given ? result : fromFile(file);
}

ServiceHostSettings::Result ServiceHostSettings::fromCommandLine(const QStringList &arguments, bool *given)
{
    const QString option = QString::fromLatin1(kOption);
    QString value;
    *given = false;
    // Starts after the program name. When the option is repeated, the last address wins.
    for (int i = 1; i < arguments.size(); ++i) {
        if (arguments.at(i) == option) {
            *given = true;
            if (i + 1 >= arguments.size())
                return refused(option + QStringLiteral(" needs an address, e.g. ") + option
                                   + QStringLiteral(" http://127.0.0.1:18080"),
                               true);
            // Steps past the address so that the loop does not examine it as an option.
            value = arguments.at(++i);
        } else if (arguments.at(i).startsWith(option + QLatin1Char('='))) {
            *given = true;
            value = arguments.at(i).mid(option.size() + 1);
        }
    }
    if (!*given)
        return {};
    const QUrl url(value, QUrl::StrictMode);
    QString problem = problemWithAddress(url);
    // The service paths are appended to this text and would end up inside a query.
    if (problem.isEmpty() && url.hasQuery())
        problem = QStringLiteral("must not carry a query (?...)");
    if (!problem.isEmpty())
        return refused(QStringLiteral("%1 \"%2\" %3").arg(option, value, problem), true);
    QString origin = url.toString();
    while (origin.endsWith(QLatin1Char('/')))
        origin.chop(1);
    Result result;
    result.source = option;
    for (const HostKey &row : kHostKeys)
        result.hosts.insert(QString::fromLatin1(row.key), origin + QString::fromLatin1(row.servicePath));
    return result;
}

ServiceHostSettings::Result ServiceHostSettings::fromFile(const QString &file)
{
    if (!QFileInfo::exists(file))
        return {};
    const QSettings settings(file, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return refused(file + QStringLiteral(": cannot be read as an INI file"), false);
    const QString prefix = QString::fromLatin1(kGroup) + QLatin1Char('/');
    Result result;
    for (const QString &entry : settings.allKeys()) {
        // An entry outside [hosts] gets an empty key, which is unknown, so a misspelled group is
        // reported as well.
        const QString key = entry.startsWith(prefix) ? entry.mid(prefix.size()) : QString();
        if (!isKnownKey(key))
            return refused(QStringLiteral("%1: unknown key \"%2\" (known in [%3]: %4)")
                               .arg(file, entry, QLatin1String(kGroup), keys().join(QStringLiteral(", "))),
                           false);
        const QVariant value = settings.value(entry);
        // An unquoted comma makes a list of the value.
        if (value.typeId() != QMetaType::QString)
            return refused(QStringLiteral("%1: \"%2\" must be one address").arg(file, entry), false);
        const QString problem = problemWith(key, value.toString());
        if (!problem.isEmpty())
            return refused(QStringLiteral("%1: \"%2\" = \"%3\" %4").arg(file, entry, value.toString(), problem),
                           false);
        // Only collected here: a bad entry later in the loop returns refused() and drops this one
        // too.
        result.hosts.insert(key, value.toString());
    }
    // A file without entries is no source, and main() then reports the hosts as compiled in.
    if (!result.hosts.isEmpty())
        result.source = file;
    return result;
}

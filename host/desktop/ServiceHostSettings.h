#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

// The service hosts an installed client may be pointed at without a
// rebuild: "--service-url URL" (one origin serving every host, as the local
// service does) or, without it, the [hosts] group of a settings file in the
// user's configuration folder. Every value is checked before any is taken:
// one bad value refuses the whole source.
class ServiceHostSettings
{
public:
    static constexpr char kOption[] = "--service-url";

    struct Result
    {
        // Key -> address, only for the keys given ("apiBaseUrl", ...).
        QVariantMap hosts;
        // Why the source was refused, naming the key or the option; empty when accepted.
        QString error;
        bool errorOnCommandLine = false;
        // Where the hosts came from: the option, the file, or "" (compiled-in).
        QString source;
    };

    // <user config folder>/service.ini, e.g. ~/.config/zurmatv/zurmatv/service.ini.
    static QString defaultFile();
    // The keys of the [hosts] group, in the order of the compiled-in settings.
    static QStringList keys();

    // The command line (with the program name first) beats the file; the file
    // may be missing.
    static Result read(const QString &file, const QStringList &arguments);
    static Result fromCommandLine(const QStringList &arguments, bool *given);
    static Result fromFile(const QString &file);

    // Why `value` is no address for `key`; empty when it is one.
    static QString problemWith(const QString &key, const QString &value);
};

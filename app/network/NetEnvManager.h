#pragma once

#include <QString>

// Addresses on the catalogue host.
class NetEnvManager
{
public:
    // The catalogue base followed by `path`, with a "/" between them when
    // `path` does not start with one.
    static QString getUrlByPath(const QString &path);
};

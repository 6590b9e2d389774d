#pragma once

#include <QString>

class Engine;

// Loads the application library at run time and runs its one entry point.
class AppLoader
{
public:
    explicit AppLoader(QString libraryPath);

    // Returns 0 when App started; otherwise a non-zero code with error() set.
    int run(Engine &engine);
    const QString &error() const { return m_error; }

    static QString defaultLibraryPath();
    static constexpr const char *kEntrySymbol = "zurma_app_main";

private:
    QString m_path;
    QString m_error;
};

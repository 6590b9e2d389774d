/*
 * Finds the application library, loads it and hands the engine to its entry point. Failures leave
 * a text in the loader and come back as a non-zero code: 2 when loading fails, 3 when the symbol
 * is absent, otherwise the entry point's own code.
 */
#include "AppLoader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

#ifndef ZURMA_INSTALLED_APP_LIBRARY
// The build may define another path; it is taken relative to the folder of the executable.
#define ZURMA_INSTALLED_APP_LIBRARY "../lib/zurmatv/libApp.so"
#endif

AppLoader::AppLoader(QString libraryPath)
    : m_path(std::move(libraryPath))
{
}

QString AppLoader::defaultLibraryPath()
{
    // Installed: the private library folder; in the build tree: lib/ beside bin/.
    const QString base = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    const QString installed = base + QStringLiteral(ZURMA_INSTALLED_APP_LIBRARY);
    // The installed copy wins when it exists. The fallback is returned unchecked, so a missing
    // library shows up in run().
    if (QFileInfo::exists(installed))
        return QFileInfo(installed).absoluteFilePath();
    return base + QStringLiteral("../lib/libApp.so");
}

int AppLoader::run(Engine &engine)
{
    // The library stays loaded for the life of the process.
    auto *library = new QLibrary(m_path, qApp);
    if (!library->load()) {
        m_error = QStringLiteral("cannot load the application library %1: %2").arg(m_path, library->errorString());
        return 2;
    }
    using Entry = int (*)(Engine *);
    // The symbol is looked up by its plain name, so the library must export it with C linkage and
    // this exact signature.
    auto entry = reinterpret_cast<Entry>(library->resolve(kEntrySymbol));
    if (!entry) {
        m_error = QStringLiteral("the application library %1 has no entry point %2")
                      .arg(m_path, QString::fromLatin1(kEntrySymbol));
        return 3;
    }
    const int code = entry(&engine);
    if (code != 0)
        m_error = QStringLiteral("the application library failed to start (code %1)").arg(code);
    return code;
}

#include "AppDelegate.h"
#include "AppLoader.h"
#include "Engine.h"
#include "MainVantrelWindow.h"
#include "PluginRegistry.h"
#include "QUROVantrelMethodChannel.h"
#include "media/GraphicsChoice.h"

#include <QFont>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <clocale>
#include <cstdio>

int main(int argc, char *argv[])
{
    // OpenGL with a GPU, the software backend without; before any window exists.
    graphics::applyForProcess();
    QGuiApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C"); // libmpv refuses other numeric locales
    QGuiApplication::setApplicationName(QStringLiteral("zurmatv"));
    QGuiApplication::setOrganizationName(QStringLiteral("zurmatv"));
    QGuiApplication::setFont(QFont(QStringLiteral("Noto Sans CJK SC")));
    AppDelegate::install(app);

    MainVantrelWindow window;
    Engine engine(&window);
    PluginRegistry::registerAll(engine);
    QUROVantrelMethodChannel::instance()->attach(engine.hostMessenger(), window.testWindow());

    AppLoader loader(AppLoader::defaultLibraryPath());
    if (const int code = loader.run(engine); code != 0) {
        std::fprintf(stderr, "zurmatvdesktop_vantrel: %s\n", qPrintable(loader.error()));
        return code;
    }
    window.show();
    return app.exec();
}

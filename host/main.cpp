#include "AppDelegate.h"
#include "AppLoader.h"
#include "Engine.h"
#include "FontWarmup.h"
#include "HostApiBase.h"
#include "MainVantrelWindow.h"
#include "PluginRegistry.h"
#include "QUROVantrelMethodChannel.h"
#include "ServiceHostSettings.h"
#include "marks/BenchMarks.h"
#include "media/GraphicsChoice.h"
#include "SingleInstance.h"
#include "TerminationSignal.h"
#include "WindowPlacement.h"
#include "media/VolumeMemory.h"

#include <QFont>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <clocale>
#include <cstdio>
#include <optional>
#include <utility>

namespace {
constexpr const char kAppId[] = "app.zurmatv.ZurmaTV";

// --smoke: start as usual, quit with 0 once the first frame with the
// application's root item is on screen.
bool smokeRun()
{
    return QCoreApplication::arguments().contains(QStringLiteral("--smoke"));
}

// The service hosts the user chose, applied to the host's own clients; says
// what the client talks to. A refused command line is nullopt.
std::optional<QVariantMap> chosenServiceHosts()
{
    const auto chosen = ServiceHostSettings::read(ServiceHostSettings::defaultFile(), QCoreApplication::arguments());
    if (!chosen.error.isEmpty()) {
        std::fprintf(stderr, "zurmatvdesktop_vantrel: %s\n", qPrintable(chosen.error));
        if (chosen.errorOnCommandLine)
            return std::nullopt;
        std::fprintf(stderr, "zurmatvdesktop_vantrel: using the compiled-in service hosts\n");
    }
    applyHostServiceHosts(chosen.hosts);
    std::printf("zurmatvdesktop_vantrel: service %s (%s)\n", qPrintable(kApiBaseUrl()),
                chosen.source.isEmpty() ? "compiled in" : qPrintable(chosen.source));
    std::fflush(stdout);
    return chosen.hosts;
}

void quitAfterFirstFrame(QQuickWindow &window)
{
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, qApp,
        [&window] {
            if (window.contentItem()->childItems().isEmpty())
                return; // the root item is still loading
            static bool shown = false;
            if (std::exchange(shown, true))
                return;
            std::printf("zurmatvdesktop_vantrel: first frame shown\n");
            std::fflush(stdout);
            QCoreApplication::quit();
        },
        Qt::QueuedConnection);
}
} // namespace

int main(int argc, char *argv[])
{
    // OpenGL with a GPU, the software backend without; before any window exists.
    benchmarks::markNow("main");
    graphics::applyForProcess();
    QGuiApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C"); // libmpv refuses other numeric locales
    QGuiApplication::setApplicationName(QStringLiteral("zurmatv"));
    QGuiApplication::setOrganizationName(QStringLiteral("zurmatv"));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kAppId));
    const QFont appFont(QStringLiteral("Noto Sans CJK SC"));
    QGuiApplication::setFont(appFont);
    const bool smoke = smokeRun();
    const std::optional<QVariantMap> serviceHosts = chosenServiceHosts();
    if (!serviceHosts)
        return 2;

    SingleInstance instance(SingleInstance::defaultServerPath());
    if (!smoke) {
        if (instance.notifyRunning())
            return 0; // the running client shows its window instead
        if (!instance.listen())
            std::fprintf(stderr, "zurmatvdesktop_vantrel: not listening for other starts: "
                                 "a second start will open a second window\n");
    }
    // After the single-instance check: a second start exits at once.
    const FontWarmup fontWarmup(appFont);
    AppDelegate::install(app);
    VolumeMemory::enable(WindowPlacement::defaultSettingsFile());

    MainVantrelWindow window;
    // Logout and shutdown end the program as closing its window does, so
    // watch time, placement and volume are saved.
    TerminationSignal termination;
    QObject::connect(&termination, &TerminationSignal::terminationRequested, &window, &QWindow::close);
    Engine engine(&window);
    engine.setStartSettings({{QStringLiteral("serviceHosts"), *serviceHosts}});
    PluginRegistry::registerAll(engine);
    QUROVantrelMethodChannel::instance()->attach(engine.hostMessenger(), window.testWindow());
    QObject::connect(&instance, &SingleInstance::raiseRequested, &window, &MainVantrelWindow::bringToFront);

    AppLoader loader(AppLoader::defaultLibraryPath());
    if (const int code = loader.run(engine); code != 0) {
        std::fprintf(stderr, "zurmatvdesktop_vantrel: %s\n", qPrintable(loader.error()));
        return code;
    }
    WindowPlacement placement(&window, WindowPlacement::defaultSettingsFile());
    placement.restore();
    if (smoke)
        quitAfterFirstFrame(window);
    benchmarks::markAtNextSwap(&window, "first-frame");
    placement.show();
    const int code = app.exec();
    if (!smoke)
        placement.save();
    return code;
}

// Entry point of the application library, called once by the host.
#include "Engine.h"
#include "FeatureModules.h"
#include "StartupProbe.h"

#include "core/Config.h"
#include "core/Logging.h"
#include "core/QmlType.h"
#include "downloads/DownloadManager.h"
#include "home/HomePrefetch.h"
#include "network/QUROUserInfoViewModel.h"
#include "parental/KeychainSealStore.h"
#include "player/MediaSessionHub.h"
#include "shell/DesktopSessionLink.h"
#include "shell/QUROMethodChannel.h"
#include "shell/QUROVantrelMessageCenter.h"
#include "shell/QrImageProvider.h"
#include "shell/WindowControl.h"
#include "netlimits/ImageCacheFactory.h"

#include "marks/BenchMarks.h"
#include "media/MediaWarmup.h"

#include "ParentalGuard.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <clocale>

namespace {
const QmlType kMyApp{QStringLiteral("Zurma.Root"), QStringLiteral("MyApp")};

// The media engine needs the C numeric locale (libmpv refuses others).
void initialiseMediaEngine()
{
    std::setlocale(LC_NUMERIC, "C");
}

// Places the root item over the main window's content.
void adoptRoot(Engine &engine, QQuickItem *root)
{
    QQuickItem *content = engine.mainWindow()->contentItem();
    root->setParent(content);
    root->setParentItem(content);
    engine.adoptRootItem(root);
    auto fit = [root, content] { root->setSize(content->size()); };
    QObject::connect(content, &QQuickItem::widthChanged, root, fit);
    QObject::connect(content, &QQuickItem::heightChanged, root, fit);
    fit();
    benchmarks::markNow("root-created");
}

// Builds MyApp from its loaded component; false when it cannot be built.
bool createRoot(Engine &engine, QQmlComponent &component)
{
    QObject *object = component.isReady() ? component.create() : nullptr;
    auto *root = qobject_cast<QQuickItem *>(object);
    if (!root) {
        qCCritical(lcApp).noquote() << "cannot create the root application:" << component.errorString();
        delete object;
        return false;
    }
    adoptRoot(engine, root);
    QUROVantrelMessageCenter::shareInstance()->release();
    return true;
}

// MyApp: the root item, filling the main window. Its types load on the QML
// loader thread while the window shows and the first requests are answered;
// the item is built once they are in.
bool runMyApp(Engine &engine)
{
    engine.qmlEngine()->addImageProvider(QString::fromLatin1(QrImageProvider::kId), new QrImageProvider);
    // Pictures go through a disk cache; the factory outlives the engine.
    static ImageCacheFactory imageCache;
    engine.qmlEngine()->setNetworkAccessManagerFactory(&imageCache);
    // libmpv loads once the first page is drawn, before the first click.
    StartupProbe::install(engine.mainWindow(), [] { warmUpMediaInBackground(); });
    benchmarks::markNow("root-begin");
    // Routes sent while the root loads reach its pages once it is built.
    QUROVantrelMessageCenter::shareInstance()->hold();
    // Owned by the QML engine, so it never outlives it.
    auto *component = new QQmlComponent(engine.qmlEngine(), kMyApp.url(), QQmlComponent::Asynchronous,
                                        engine.qmlEngine());
    if (!component->isLoading()) {
        const bool built = createRoot(engine, *component);
        delete component;
        return built;
    }
    QObject::connect(component, &QQmlComponent::statusChanged, component,
                     [component, guard = QPointer<Engine>(&engine)](QQmlComponent::Status status) {
                         if (status == QQmlComponent::Loading)
                             return;
                         benchmarks::markNow("root-loaded");
                         component->deleteLater();
                         if (!guard || !createRoot(*guard, *component))
                             QCoreApplication::exit(4);
                     });
    return true;
}
} // namespace

extern "C" __attribute__((visibility("default"))) int zurma_app_main(Engine *engine)
{
    if (!engine || !engine->mainWindow())
        return 1;
    benchmarks::markNow("app-main");
    // The service hosts the user chose (settings file or --service-url).
    Config::applyServiceHosts(engine->startSettings().value(QStringLiteral("serviceHosts")).toMap());
    // 1. engine binding: the channel bridge serves the app end of the messenger.
    QUROMethodChannel::instance();
    // 2. media engine; media keys follow the player in front, the host's too
    initialiseMediaEngine();
    MediaSessionHub::instance();
    // ... parental controls checked against their copy in the keychain
    KeychainSealStore::installFor(ParentalGuard::instance());
    // 3. window service
    WindowControl::instance()->initialize(engine->mainWindow());
    // 4. routes, home tabs and section templates of every feature module
    registerFeatureModules();
    // 5. session: restores the stored token and refreshes when present
    QUROUserInfoViewModel::shareInstance();
    // ... kept in step with the host's player window over the desktop channel
    DesktopSessionLink::instance()->attach(engine->appMessenger());
    // 6. the home window's first requests, then MyApp
    HomePrefetch::start();
    // Downloads left unfinished go on from the bytes on disk; their index is
    // read once the event loop runs, after the home window's first requests.
    QTimer::singleShot(0, [] { DownloadManager::shareInstance(); });
    if (!runMyApp(*engine))
        return 4;
    return 0;
}

// Entry point of the application library, called once by the host.
#include "Engine.h"
#include "StartupProbe.h"

#include "core/Logging.h"
#include "core/QmlType.h"
#include "network/QUROUserInfoViewModel.h"
#include "shell/QUROMainRoutes.h"
#include "shell/QUROMethodChannel.h"
#include "shell/QrImageProvider.h"
#include "shell/WindowControl.h"
#include "uisection/ImageCacheFactory.h"

#include "media/MediaWarmup.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <clocale>

namespace {
const QmlType kMyApp{QStringLiteral("Zurma.Root"), QStringLiteral("MyApp")};
// libmpv is loaded once the first page has had time to show.
constexpr int kMediaWarmupDelayMs = 1500;

// The media engine needs the C numeric locale (libmpv refuses others).
void initialiseMediaEngine()
{
    std::setlocale(LC_NUMERIC, "C");
}

// MyApp: the root item, filling the main window.
bool runMyApp(Engine &engine)
{
    engine.qmlEngine()->addImageProvider(QString::fromLatin1(QrImageProvider::kId), new QrImageProvider);
    // Pictures go through a disk cache; the factory outlives the engine.
    static ImageCacheFactory imageCache;
    engine.qmlEngine()->setNetworkAccessManagerFactory(&imageCache);
    QQmlComponent component(engine.qmlEngine(), kMyApp.url());
    QObject *object = component.create();
    auto *root = qobject_cast<QQuickItem *>(object);
    if (!root) {
        qCCritical(lcApp).noquote() << "cannot create the root application:" << component.errorString();
        delete object;
        return false;
    }
    QQuickItem *content = engine.mainWindow()->contentItem();
    root->setParent(content);
    root->setParentItem(content);
    engine.adoptRootItem(root);
    auto fit = [root, content] { root->setSize(content->size()); };
    QObject::connect(content, &QQuickItem::widthChanged, root, fit);
    QObject::connect(content, &QQuickItem::heightChanged, root, fit);
    fit();
    StartupProbe::install(engine.mainWindow());
    return true;
}
} // namespace

extern "C" __attribute__((visibility("default"))) int zurma_app_main(Engine *engine)
{
    if (!engine || !engine->mainWindow())
        return 1;
    // 1. engine binding: the channel bridge serves the app end of the messenger.
    QUROMethodChannel::instance();
    // 2. media engine
    initialiseMediaEngine();
    // 3. window service
    WindowControl::instance()->initialize(engine->mainWindow());
    // 4. routes
    QUROMainRoutes::instancePluginRoutes();
    // 5. session: restores the stored token and refreshes when present
    QUROUserInfoViewModel::shareInstance();
    // 6. MyApp
    if (!runMyApp(*engine))
        return 4;
    QTimer::singleShot(kMediaWarmupDelayMs, engine->mainWindow(), [] { warmUpMediaInBackground(); });
    return 0;
}

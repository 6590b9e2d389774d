/*
 * Builds the QML engine and a connected messenger pair, hands out plug-in registrars bound to the
 * host end, and tracks the most recently constructed engine as the current one.
 */
#include "Engine.h"

#include "BinaryMessenger.h"
#include "PluginRegistrar.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace {
Engine *g_current = nullptr;
}

Engine::Engine(QQuickWindow *mainWindow, QObject *parent)
    : QObject(parent)
    , m_qml(std::make_unique<QQmlEngine>())
    , m_window(mainWindow)
    , m_host(new BinaryMessenger(this))
    , m_app(new BinaryMessenger(this))
{
    BinaryMessenger::connectPair(m_host, m_app);
    m_qml->addImportPath(QStringLiteral("qrc:/qt-project.org/imports"));
    g_current = this;
}

Engine::~Engine()
{
    // The item must go before m_qml, which is destroyed after this body. If it is already gone,
    // the QPointer is null and delete does nothing.
    delete m_root.data();
    if (g_current == this)
        g_current = nullptr;
}

void Engine::adoptRootItem(QQuickItem *root)
{
    m_root = root;
}

PluginRegistrar *Engine::registrarForPlugin(const std::string &name)
{
    // Holding registrars by unique_ptr keeps returned pointers valid when the vector grows.
    m_registrars.push_back(std::make_unique<PluginRegistrar>(name, m_host));
    return m_registrars.back().get();
}

std::vector<std::string> Engine::registeredPlugins() const
{
    std::vector<std::string> names;
    for (const auto &r : m_registrars)
        names.push_back(r->pluginName());
    return names;
}

Engine *Engine::current()
{
    return g_current;
}

#include "moc_Engine.cpp"

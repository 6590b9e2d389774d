#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantMap>

#include <memory>
#include <string>
#include <vector>

class BinaryMessenger;
class PluginRegistrar;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;

// Runs the application library inside the host: owns the QML engine, knows
// the main window and holds both ends of the messenger (the host end serves
// plug-ins and host channels, the app end is what App talks through).
class Engine : public QObject
{
    Q_OBJECT

public:
    explicit Engine(QQuickWindow *mainWindow, QObject *parent = nullptr);
    ~Engine() override;

    QQmlEngine *qmlEngine() const { return m_qml.get(); }
    QQuickWindow *mainWindow() const { return m_window; }
    BinaryMessenger *hostMessenger() const { return m_host; }
    BinaryMessenger *appMessenger() const { return m_app; }

    // The application's root item in the main window. It is destroyed with
    // the engine, before the QML engine it was created by.
    void adoptRootItem(QQuickItem *root);

    // A registrar for one plug-in; registration order is kept.
    PluginRegistrar *registrarForPlugin(const std::string &name);
    std::vector<std::string> registeredPlugins() const;

    // What the host hands to the application's entry at start (for example
    // "serviceHosts": the hosts the user chose); values are copied.
    void setStartSettings(const QVariantMap &settings) { m_startSettings = settings; }
    QVariantMap startSettings() const { return m_startSettings; }

    // The engine the application library runs in (set on construction).
    static Engine *current();

private:
    std::unique_ptr<QQmlEngine> m_qml;
    QQuickWindow *m_window;
    QPointer<QObject> m_root;
    BinaryMessenger *m_host;
    BinaryMessenger *m_app;
    std::vector<std::unique_ptr<PluginRegistrar>> m_registrars;
    QVariantMap m_startSettings;
};

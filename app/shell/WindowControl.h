#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Maximise, restore and full screen of the host's main window. Sets no size,
// title or position of its own.
class WindowControl : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool maximized READ isMaximized NOTIFY windowStateChanged)
    Q_PROPERTY(bool fullScreen READ isFullScreen NOTIFY windowStateChanged)

public:
    static WindowControl *instance();
    static WindowControl *create(QQmlEngine *, QJSEngine *);

    void initialize(QQuickWindow *window);
    QQuickWindow *window() const { return m_window; }

    bool isMaximized() const;
    bool isFullScreen() const;
    Q_INVOKABLE void maximize();
    Q_INVOKABLE void restore();
    Q_INVOKABLE void setFullScreen(bool on);

signals:
    void windowStateChanged();

private:
    explicit WindowControl(QObject *parent = nullptr);

    QPointer<QQuickWindow> m_window;
};

#pragma once

#include "player/PlayerNotifier.h"
#include "player/TarvoController.h"
#include "shell/Navigator.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// The shell's state: follows the controller's full-screen flag, pushes the
// full-screen route on the navigator and moves the player into it, and
// brings everything back when that route goes away.
class TarvoState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TarvoController *controller READ controller WRITE setController NOTIFY controllerChanged)
    Q_PROPERTY(PlayerNotifier *notifier READ notifier CONSTANT)
    Q_PROPERTY(Navigator *navigator READ navigator WRITE setNavigator NOTIFY navigatorChanged)
    // The player tree moved between the inline host and the full-screen page.
    Q_PROPERTY(QQuickItem *content READ content WRITE setContent NOTIFY contentChanged)
    Q_PROPERTY(QQuickItem *inlineHost READ inlineHost WRITE setInlineHost NOTIFY contentChanged)
    Q_PROPERTY(bool isFullScreen READ isFullScreen NOTIFY isFullScreenChanged)

public:
    static constexpr char kFullScreenRoute[] = "tarvo/fullScreen";
    static constexpr char kStateArgument[] = "tarvoState";

    explicit TarvoState(QObject *parent = nullptr);
    ~TarvoState() override;

    TarvoController *controller() const { return m_controller; }
    void setController(TarvoController *controller);
    PlayerNotifier *notifier() const { return m_notifier; }
    Navigator *navigator() const { return m_navigator; }
    void setNavigator(Navigator *navigator);
    QQuickItem *content() const { return m_content; }
    void setContent(QQuickItem *content);
    QQuickItem *inlineHost() const { return m_inlineHost; }
    void setInlineHost(QQuickItem *host);
    bool isFullScreen() const { return m_isFullScreen; }

    // From the full-screen page: it is shown, and the player moves into `host`.
    Q_INVOKABLE void adoptFullScreenPage(QQuickItem *host);
    // From the full-screen page: it is going away (popped by anyone).
    Q_INVOKABLE void fullScreenPageClosing();

signals:
    void controllerChanged();
    void navigatorChanged();
    void contentChanged();
    void isFullScreenChanged();

private:
    void listener();
    void pushFullScreenWidget();
    void onEnterFullScreen();
    void setStateFullScreen(bool fullScreen);
    void moveContent(QQuickItem *host);

    QPointer<TarvoController> m_controller;
    PlayerNotifier *m_notifier;
    QPointer<Navigator> m_navigator;
    QPointer<QQuickItem> m_content;
    QPointer<QQuickItem> m_inlineHost;
    QPointer<QQuickItem> m_fullScreenHost;
    bool m_isFullScreen = false;
    bool m_routeShown = false;
};

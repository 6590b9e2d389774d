#pragma once

#include "home/HomeTopBarViewModel.h"
#include "shell/Navigator.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The home page's logic: the desktop navigation messages, tab taps and the
// content navigator of the right area.
class HomePageState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(HomeTopBarViewModel *topBar READ topBar WRITE setTopBar NOTIFY topBarChanged)
    Q_PROPERTY(Navigator *contentNavigator READ contentNavigator WRITE setContentNavigator NOTIFY contentNavigatorChanged)

public:
    // Sets the default location and registers the home page's messages.
    explicit HomePageState(QObject *parent = nullptr);
    ~HomePageState() override;

    HomeTopBarViewModel *topBar() const { return m_topBar; }
    void setTopBar(HomeTopBarViewModel *topBar);
    Navigator *contentNavigator() const { return m_content; }
    void setContentNavigator(Navigator *navigator);

    // A tab tap: back to "/home" in the content area, stop previews, select.
    Q_INVOKABLE void clickIndex(int index);
    Q_INVOKABLE void openMine();
    Q_INVOKABLE void showLogin();
    // The sign-in dialog was closed: screens bound to the session rebuild.
    void loginDialogClosed();

signals:
    void topBarChanged();
    void contentNavigatorChanged();

private:
    void registerMessages();

    QPointer<HomeTopBarViewModel> m_topBar;
    QPointer<Navigator> m_content;
};

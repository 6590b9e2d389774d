#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>

#include <functional>

class Navigator;

// Lets the home top bar drive the content navigator.
class NavigatorMachine
{
public:
    static NavigatorMachine &sharedInstance();

    void setBackVisibilityCallback(std::function<void(bool)> callback) { m_backVisibility = std::move(callback); }
    // Follows `navigator`: a fallback page over another page shows the back
    // control, reaching the first page again hides it.
    void setContentNavigator(Navigator *navigator);
    Navigator *contentNavigator() const { return m_content; }

    // One step back; when nothing is left to go back to, hide the back control.
    void pop();

private:
    void showBack(bool visible);

    std::function<void(bool)> m_backVisibility;
    QList<QMetaObject::Connection> m_connections;
    QPointer<Navigator> m_content;
};

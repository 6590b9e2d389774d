#pragma once

#include <QPointer>

#include <functional>

class Navigator;

// Lets the home top bar drive the content navigator.
class NavigatorMachine
{
public:
    static NavigatorMachine &sharedInstance();

    void setBackVisibilityCallback(std::function<void(bool)> callback) { m_backVisibility = std::move(callback); }
    void setContentNavigator(Navigator *navigator) { m_content = navigator; }
    Navigator *contentNavigator() const { return m_content; }

    // One step back; when nothing is left to go back to, hide the back control.
    void pop();

private:
    std::function<void(bool)> m_backVisibility;
    QPointer<Navigator> m_content;
};

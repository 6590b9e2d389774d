/*
 * Ties one followed navigator to a single back-control callback: its signals decide whether the
 * control shows, and pop() sends the user's step back to it. Only the last navigator set is
 * followed.
 */
#include "shell/NavigatorMachine.h"

#include "core/ResetRegistry.h"
#include "shell/Navigator.h"

#include <utility>

NavigatorMachine &NavigatorMachine::sharedInstance()
{
    static NavigatorMachine &machine = []() -> NavigatorMachine & {
        static NavigatorMachine created;
        ResetRegistry::add([] {
            created.setContentNavigator(nullptr);
            created.m_backVisibility = {};
        });
        return created;
    }();
    return machine;
}

void NavigatorMachine::setContentNavigator(Navigator *navigator)
{
    if (m_content == navigator)
        return;
    // The earlier navigator may still be alive, and without this it would go on switching the back
    // control.
    for (const auto &connection : std::as_const(m_connections))
        QObject::disconnect(connection);
    m_connections.clear();
    m_content = navigator;
    if (!navigator)
        return;
    m_connections << QObject::connect(navigator, &Navigator::fallbackPushed, navigator, [this] { showBack(true); });
    m_connections << QObject::connect(navigator, &Navigator::depthChanged, navigator, [this, navigator] {
        // Depth 2 still allows a pop, so the control stays; at depth 1 it hides.
        if (!navigator->canPop())
            showBack(false);
    });
}

void NavigatorMachine::showBack(bool visible)
{
    if (m_backVisibility)
        m_backVisibility(visible);
}

void NavigatorMachine::pop()
{
    if (!m_content || !m_content->canPop())
        return;
    m_content->pop();
}

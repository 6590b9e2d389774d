#include "shell/NavigatorMachine.h"

#include "shell/Navigator.h"

NavigatorMachine &NavigatorMachine::sharedInstance()
{
    static NavigatorMachine machine;
    return machine;
}

void NavigatorMachine::pop()
{
    if (!m_content || !m_content->canPop())
        return;
    m_content->pop();
    if (!m_content->canPop() && m_backVisibility)
        m_backVisibility(false);
}

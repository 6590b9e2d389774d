/*
 * Keeps the stack of route names and tells the view, by signals, which page to show. push() and
 * replaceTop() first resolve a name to a component and leave the stack untouched when there is
 * none; the stack then changes before the signals go out, so their receivers see the new state. A
 * content navigator starts at "/home" and can show a fallback page for names outside the route
 * table.
 */
#include "shell/Navigator.h"

#include "core/Logging.h"
#include "shell/QURORoutes.h"
#include "shell/QUROVantrelMessageCenter.h"


Navigator::Navigator(QObject *parent)
    : QObject(parent)
{
}

void Navigator::setContentNavigator(bool content)
{
    if (m_content == content)
        return;
    m_content = content;
    // Turning the mode on discards the existing stack; turning it off leaves the stack as it is.
    if (m_content)
        m_stack = {QStringLiteral("/home")};
    emit modeChanged();
}

void Navigator::setFallbackComponent(const QUrl &url)
{
    if (m_fallback == url)
        return;
    m_fallback = url;
    emit modeChanged();
}

void Navigator::setFallbackProperties(const QVariantMap &properties)
{
    if (m_fallbackProperties == properties)
        return;
    m_fallbackProperties = properties;
    emit modeChanged();
}

QUrl Navigator::resolve(const QString &name, bool *inTable) const
{
    const RoutePage *page = QURORoutes::instance().page(name);
    *inTable = page != nullptr;
    if (page)
        return page->component;
    // Without the content mode an unknown name resolves to an empty URL, which the callers treat
    // as no page.
    return m_content ? m_fallback : QUrl();
}

void Navigator::push(const QString &name, const QVariantMap &arguments)
{
    if (m_content) {
        qCInfo(lcShell).noquote() << "准备跳转路由： " + name;
        qCInfo(lcShell).noquote() << "路由参数：" << arguments;
    }
    bool inTable = false;
    const QUrl component = resolve(name, &inTable);
    if (component.isEmpty()) {
        qCWarning(lcShell).noquote() << "no page for route" << name;
        return;
    }
    // Sent before the page is pushed. Only a page from the table hides the top bar, while the
    // video stop is posted for a fallback page too.
    if (m_content) {
        if (inTable)
            emit topBarHideRequested();
        QUROVantrelMessageCenter::shareInstance()->vantrelPostNotification(QString::fromLatin1(messages::kVideoStop));
    }
    m_stack.append(name);
    emit pushRequested(component, arguments, propertiesFor(inTable));
    emit depthChanged();
    if (m_content && !inTable)
        emit fallbackPushed();
}

bool Navigator::pop()
{
    // The false result matters to Navigation::back(), which then turns to the host.
    if (!canPop())
        return false;
    m_stack.removeLast();
    emit popRequested();
    emit depthChanged();
    return true;
}

void Navigator::replaceTop(const QString &name, const QVariantMap &arguments)
{
    bool inTable = false;
    const QUrl component = resolve(name, &inTable);
    if (component.isEmpty()) {
        qCWarning(lcShell).noquote() << "no page for route" << name;
        return;
    }
    // last() needs a non-empty list, so on an empty stack the name becomes the first entry.
    if (m_stack.isEmpty())
        m_stack.append(name);
    else
        m_stack.last() = name;
    emit replaceRequested(component, arguments, propertiesFor(inTable));
    emit depthChanged();
}

void Navigator::popToFirst()
{
    if (!canPop())
        return;
    // Keeps the bottom entry, so ["/home", "/a", "/b"] becomes ["/home"], with one signal for the
    // whole move instead of one per page.
    m_stack = {m_stack.first()};
    emit popToFirstRequested();
    emit depthChanged();
}

#include "moc_Navigator.cpp"

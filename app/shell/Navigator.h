#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// A stack of pages driven from C++. The QML side (NavigatorStack) follows the
// requests with a StackView. The root navigator covers the window; the
// content navigator lives in the home window's right area and shows its
// fallback (the tab content area) for names the route table does not hold.
class Navigator : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool contentNavigator READ isContentNavigator WRITE setContentNavigator NOTIFY modeChanged)
    Q_PROPERTY(QUrl fallbackComponent READ fallbackComponent WRITE setFallbackComponent NOTIFY modeChanged)
    Q_PROPERTY(QVariantMap fallbackProperties READ fallbackProperties WRITE setFallbackProperties NOTIFY modeChanged)
    Q_PROPERTY(int depth READ depth NOTIFY depthChanged)
    Q_PROPERTY(QString currentRoute READ currentRoute NOTIFY depthChanged)

public:
    explicit Navigator(QObject *parent = nullptr);

    bool isContentNavigator() const { return m_content; }
    void setContentNavigator(bool content);
    QUrl fallbackComponent() const { return m_fallback; }
    void setFallbackComponent(const QUrl &url);
    // Set on every fallback page (the tab content area needs the tab bar).
    QVariantMap fallbackProperties() const { return m_fallbackProperties; }
    void setFallbackProperties(const QVariantMap &properties);

    int depth() const { return int(m_stack.size()); }
    QString currentRoute() const { return m_stack.isEmpty() ? QString() : m_stack.last(); }
    const QStringList &routeStack() const { return m_stack; }
    bool canPop() const { return m_stack.size() > 1; }

    Q_INVOKABLE void push(const QString &name, const QVariantMap &arguments = {});
    Q_INVOKABLE bool pop();
    Q_INVOKABLE void replaceTop(const QString &name, const QVariantMap &arguments = {});
    Q_INVOKABLE void popToFirst();

signals:
    void modeChanged();
    void depthChanged();
    // For the QML stack: show `component` with `arguments` as page arguments
    // and `properties` set on the page.
    void pushRequested(const QUrl &component, const QVariantMap &arguments, const QVariantMap &properties);
    void replaceRequested(const QUrl &component, const QVariantMap &arguments, const QVariantMap &properties);
    void popRequested();
    void popToFirstRequested();
    // Content navigator only: a table page is shown, the home top bar hides.
    void topBarHideRequested();
    // Content navigator only: the fallback page was pushed over another page.
    void fallbackPushed();

private:
    // The component for a name, or an empty URL when nothing can be shown.
    QUrl resolve(const QString &name, bool *inTable) const;
    QVariantMap propertiesFor(bool inTable) const { return inTable ? QVariantMap() : m_fallbackProperties; }

    bool m_content = false;
    QUrl m_fallback;
    QVariantMap m_fallbackProperties;
    QStringList m_stack{QStringLiteral("/")};
};

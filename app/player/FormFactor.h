#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Desktop (the default) or touch (phones and tablets). Touch is chosen by
// "--touch" on the command line or QT_QUICK_CONTROLS_MOBILE=1; the detail
// page then plays in the touch player shell.
class FormFactor : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool touch READ isTouch NOTIFY formFactorChanged)
    // False for the player page in the touch form factor.
    Q_PROPERTY(bool isDesktopApp READ isDesktopApp NOTIFY formFactorChanged)

public:
    static constexpr char kTouchArgument[] = "--touch";
    static constexpr char kMobileVariable[] = "QT_QUICK_CONTROLS_MOBILE";

    static FormFactor *instance();
    static FormFactor *create(QQmlEngine *, QJSEngine *);

    // Touch when the arguments hold "--touch" or the mobile variable is "1".
    static bool detectTouch(const QStringList &arguments, const QByteArray &mobileVariable);

    bool isTouch() const { return m_touch; }
    bool isDesktopApp() const { return !m_touch; }
    // For in-process runs (tests) that cannot pass arguments.
    void setTouch(bool touch);

signals:
    void formFactorChanged();

private:
    explicit FormFactor(QObject *parent = nullptr);

    bool m_touch = false;
};

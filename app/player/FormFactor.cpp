/*
 * Decides once at start whether the app runs as touch or desktop, and shares the answer through a
 * single object. The command line and one environment variable are read by a helper, which leaves
 * the decision to a function that depends on its arguments alone. C++ and QML get the same
 * instance, and a registered reset repeats the detection.
 */
#include "player/FormFactor.h"

#include "core/Logging.h"
#include "core/ResetRegistry.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace {
bool detectFromProcess()
{
    // arguments() needs an application object; without one, the environment variable alone
    // decides.
    const QStringList arguments = QCoreApplication::instance() ? QCoreApplication::arguments() : QStringList();
    return FormFactor::detectTouch(arguments, qgetenv(FormFactor::kMobileVariable));
}
} // namespace

FormFactor::FormFactor(QObject *parent)
    : QObject(parent)
    , m_touch(detectFromProcess())
{
    qCInfo(lcVideo).noquote() << "form factor:" << (m_touch ? "touch" : "desktop");
    // The callback must not run before this constructor returns, since instance() would then
    // re-enter the initialisation of its own static.
    ResetRegistry::add([] { instance()->setTouch(detectFromProcess()); });
}

FormFactor *FormFactor::instance()
{
    static auto *formFactor = new FormFactor;
    return formFactor;
}

FormFactor *FormFactor::create(QQmlEngine *, QJSEngine *)
{
    // Without this the QML engine would take ownership and delete an object that C++ still uses.
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

bool FormFactor::detectTouch(const QStringList &arguments, const QByteArray &mobileVariable)
{
    // The argument must match whole, so --touch=1 does not count; the variable may have spaces
    // around its 1.
    return arguments.contains(QLatin1String(kTouchArgument)) || mobileVariable.trimmed() == "1";
}

void FormFactor::setTouch(bool touch)
{
    if (touch == m_touch)
        return;
    m_touch = touch;
    emit formFactorChanged();
}

#include "moc_FormFactor.cpp"

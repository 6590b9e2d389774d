/*
 * Presents a ParentalGuard to QML. Getters ask the guard on each call, and the guard's signals are
 * passed on so that QML knows when to ask again. The PIN actions go to the guard and turn its
 * result into the error text, the only state kept here.
 */
#include "parental/RestScreenState.h"

#include "parental/ParentalText.h"

#include "GuardWording.h"
#include "ParentalGuard.h"

#include <QQmlEngine>

RestScreenState::RestScreenState(ParentalGuard &guard, QObject *parent)
    : QObject(parent)
    , m_guard(guard)
{
    connect(&m_guard, &ParentalGuard::stateChanged, this, &RestScreenState::stateChanged);
    connect(&m_guard, &ParentalGuard::usedTodayChanged, this, &RestScreenState::usedTodayChanged);
    // Without this, a refusal shown on one rest screen would still stand on the next.
    connect(&m_guard, &ParentalGuard::stateChanged, this, [this] {
        if (!m_guard.restScreenShown())
            setErrorText({});
    });
}

RestScreenState *RestScreenState::create(QQmlEngine *, QJSEngine *)
{
    // Each call returns the same object. C++ ownership keeps a QML engine from deleting it, which
    // would leave this static pointer dangling.
    static RestScreenState *state = new RestScreenState(ParentalGuard::instance());
    QQmlEngine::setObjectOwnership(state, QQmlEngine::CppOwnership);
    return state;
}

bool RestScreenState::restShown() const
{
    return m_guard.restScreenShown();
}

QString RestScreenState::reasonText() const
{
    return guardwording::reason(m_guard.restReason());
}

bool RestScreenState::breakShown() const
{
    return m_guard.breakPromptShown();
}

QString RestScreenState::breakText() const
{
    return QStringLiteral("已经连续观看 %1 分钟了，让眼睛休息一下吧")
        .arg(m_guard.settings().restMinutes);
}

QString RestScreenState::usedTodayText() const
{
    // The guard supplies its own minute length, so the figure follows the guard's scale.
    return parentaltext::usedToday(m_guard.usedTodayMs(), m_guard.minuteMs());
}

QString RestScreenState::moreTimeText() const
{
    return QStringLiteral("再看 %1 分钟").arg(ParentalGuard::kMoreMinutes);
}

void RestScreenState::moreTime(const QString &pin)
{
    // Nothing is closed here: the screen goes when the guard stops reporting it as shown.
    const auto result = m_guard.unlockWithMoreTime(pin);
    setErrorText(parentaltext::pinError(result, m_guard.lockRemainingMs()));
}

void RestScreenState::liftToday(const QString &pin)
{
    const auto result = m_guard.unlockForToday(pin);
    // Read after the try, so a lock that this try sets off is already counted.
    setErrorText(parentaltext::pinError(result, m_guard.lockRemainingMs()));
}

void RestScreenState::dismissBreak()
{
    m_guard.dismissBreak();
}

void RestScreenState::setErrorText(const QString &text)
{
    if (text == m_errorText)
        return;
    m_errorText = text;
    emit errorTextChanged();
}

#include "moc_RestScreenState.cpp"

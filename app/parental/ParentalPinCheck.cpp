/*
 * Holds a typed PIN and an error message until accept() settles them against the shared
 * ParentalGuard. One signal, changed(), serves all the properties and also follows the guard's
 * stateChanged, so QML reads needed() again when the guard changes.
 */
#include "parental/ParentalPinCheck.h"

#include "parental/ParentalText.h"

#include "ParentalGuard.h"

ParentalPinCheck::ParentalPinCheck(QObject *parent)
    : QObject(parent)
{
    connect(&ParentalGuard::instance(), &ParentalGuard::stateChanged, this, &ParentalPinCheck::changed);
}

bool ParentalPinCheck::needed() const
{
    return ParentalGuard::instance().hasPin();
}

void ParentalPinCheck::setPin(const QString &pin)
{
    if (pin == m_pin)
        return;
    m_pin = pin;
    emit changed();
}

bool ParentalPinCheck::accept()
{
    ParentalGuard &guard = ParentalGuard::instance();
    if (!guard.hasPin()) {
        // Drops text left from a time when a PIN was still set.
        clear();
        return true;
    }
    // An empty field is not a try.
    if (m_pin.isEmpty()) {
        m_errorText = QStringLiteral("请输入家长密码");
        emit changed();
        return false;
    }
    const ParentalGuard::PinResult result = guard.checkPin(m_pin);
    // The lock time is read after the try, which may itself have started the lock.
    m_errorText = parentaltext::pinError(result, guard.lockRemainingMs());
    // A refused PIN is emptied for retyping; an accepted one stays until clear().
    if (result != ParentalGuard::PinResult::Accepted)
        m_pin.clear();
    emit changed();
    return result == ParentalGuard::PinResult::Accepted;
}

void ParentalPinCheck::clear()
{
    if (m_pin.isEmpty() && m_errorText.isEmpty())
        return;
    m_pin.clear();
    m_errorText.clear();
    emit changed();
}

#include "moc_ParentalPinCheck.cpp"

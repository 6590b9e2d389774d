/*
 * Drives a dialog through stages kept as strings in m_stage. It starts at "create" or "verify",
 * and an accepted PIN leads to "settings", from which "changePin" branches off and returns.
 * Actions check the stage first, so a call out of turn changes nothing. Limits, rests and times
 * cross to QML as positions in fixed choice lists, translated back by save(). Entering "settings"
 * emits settingsLoaded, which makes QML read the guard's stored values again.
 */
#include "parental/ParentalSettingsViewModel.h"

#include "parental/ParentalText.h"

#include "core/LoadingOverlay.h"

#include "ParentalGuard.h"
#include "PinHasher.h"

namespace {
// Index 30 gives "07:30". An index outside the list gives an empty text and so an invalid time,
// which save() checks for when bedtime is on.
QTime timeAt(int index)
{
    return QTime::fromString(parentaltext::timeChoices().value(index), QStringLiteral("HH:mm"));
}

// 22:30 gives index 90. A time that is not on a quarter hour, such as 22:10, is not found, and the
// -1 becomes 0, the entry "00:00".
int indexOfTime(QTime time)
{
    return qMax(0, parentaltext::timeChoices().indexOf(time.toString(QStringLiteral("HH:mm"))));
}
} // namespace

ParentalSettingsViewModel::ParentalSettingsViewModel(QObject *parent)
    : ParentalSettingsViewModel(ParentalGuard::instance(), parent)
{
}

// The guard is kept by reference and must outlive this object. The stage is chosen once, here; a
// PIN set elsewhere later does not move it.
ParentalSettingsViewModel::ParentalSettingsViewModel(ParentalGuard &guard, QObject *parent)
    : QObject(parent)
    , m_guard(guard)
    , m_stage(guard.hasPin() ? QStringLiteral("verify") : QStringLiteral("create"))
{
}

// Labels keep the order of limitChoices(), because save() uses the chosen label's position to look
// up the minutes.
QStringList ParentalSettingsViewModel::limitLabels() const
{
    QStringList labels;
    for (int minutes : ParentalSettings::limitChoices())
        labels.append(parentaltext::limitChoice(minutes));
    return labels;
}

QStringList ParentalSettingsViewModel::restLabels() const
{
    QStringList labels;
    for (int minutes : ParentalSettings::restChoices())
        labels.append(parentaltext::restChoice(minutes));
    return labels;
}

QStringList ParentalSettingsViewModel::timeChoices() const
{
    return parentaltext::timeChoices();
}

int ParentalSettingsViewModel::limitIndex() const
{
    // A stored value that is not among the choices shows as the first one.
    return qMax(0, ParentalSettings::limitChoices().indexOf(m_guard.settings().limitMinutes));
}

int ParentalSettingsViewModel::restIndex() const
{
    return qMax(0, ParentalSettings::restChoices().indexOf(m_guard.settings().restMinutes));
}

bool ParentalSettingsViewModel::bedtimeEnabled() const
{
    return m_guard.settings().bedtime.enabled;
}

int ParentalSettingsViewModel::bedtimeStartIndex() const
{
    return indexOfTime(m_guard.settings().bedtime.start);
}

int ParentalSettingsViewModel::bedtimeEndIndex() const
{
    return indexOfTime(m_guard.settings().bedtime.end);
}

bool ParentalSettingsViewModel::newPinOk(const QString &pin, const QString &confirm)
{
    // The format is judged before the repetition, so two equal but malformed PINs get the format
    // message. That message uses no lock time, hence the 0.
    if (!PinHasher::isValidNewPin(pin)) {
        setErrorText(parentaltext::pinError(ParentalGuard::PinResult::Invalid, 0));
        return false;
    }
    if (pin != confirm) {
        setErrorText(QStringLiteral("两次输入的密码不一致"));
        return false;
    }
    return true;
}

void ParentalSettingsViewModel::createPin(const QString &pin, const QString &confirm)
{
    // The stage is tested first; otherwise a call out of turn could still set an error text
    // through newPinOk().
    if (m_stage != QLatin1String("create") || !newPinOk(pin, confirm))
        return;
    // No PIN exists at this stage, so the current one is passed as empty.
    const auto result = m_guard.setPin(QString(), pin);
    setErrorText(parentaltext::pinError(result, m_guard.lockRemainingMs()));
    if (result == ParentalGuard::PinResult::Accepted)
        setStage(QStringLiteral("settings"));
}

void ParentalSettingsViewModel::enterPin(const QString &pin)
{
    if (m_stage != QLatin1String("verify"))
        return;
    const auto result = m_guard.checkPin(pin);
    // On acceptance the text is empty, which removes an earlier refusal before the stage changes.
    setErrorText(parentaltext::pinError(result, m_guard.lockRemainingMs()));
    if (result == ParentalGuard::PinResult::Accepted)
        setStage(QStringLiteral("settings"));
}

void ParentalSettingsViewModel::startChangePin()
{
    if (m_stage == QLatin1String("settings"))
        setStage(QStringLiteral("changePin"));
}

void ParentalSettingsViewModel::cancelChangePin()
{
    if (m_stage == QLatin1String("changePin"))
        setStage(QStringLiteral("settings"));
}

void ParentalSettingsViewModel::changePin(const QString &current, const QString &pin, const QString &confirm)
{
    // The new PIN is checked before the guard sees the current one, so a typing slip in the new
    // PIN never reaches the guard as a try.
    if (m_stage != QLatin1String("changePin") || !newPinOk(pin, confirm))
        return;
    const auto result = m_guard.setPin(current, pin);
    setErrorText(parentaltext::pinError(result, m_guard.lockRemainingMs()));
    if (result == ParentalGuard::PinResult::Accepted)
        setStage(QStringLiteral("settings"));
}

bool ParentalSettingsViewModel::restTonight() const
{
    return m_guard.restAfterEpisode().isSetForTonight();
}

bool ParentalSettingsViewModel::setRestTonight(bool on)
{
    if (m_stage != QLatin1String("settings"))
        return false;
    m_guard.restAfterEpisode().setForTonight(on);
    return true;
}

bool ParentalSettingsViewModel::save(int limitIndex, bool bedtimeEnabled, int startIndex, int endIndex, int restIndex)
{
    if (m_stage != QLatin1String("settings"))
        return false;
    BedtimeWindow bedtime;
    bedtime.enabled = bedtimeEnabled;
    bedtime.start = timeAt(startIndex);
    bedtime.end = timeAt(endIndex);
    // The times matter only while bedtime is on. The start need not be the earlier one: 21:00 to
    // 07:00 passes, 21:00 to 21:00 is refused.
    if (bedtimeEnabled && (!bedtime.start.isValid() || !bedtime.end.isValid() || bedtime.start == bedtime.end)) {
        setErrorText(QStringLiteral("就寝开始和结束时间不能相同"));
        return false;
    }
    // An index outside its list falls back to 0 minutes, which the labels word as no limit and as
    // rest turned off.
    m_guard.setLimits(ParentalSettings::limitChoices().value(limitIndex, 0), bedtime,
                      ParentalSettings::restChoices().value(restIndex, 0));
    setErrorText({});
    LoadingOverlay::instance()->showToast(QStringLiteral("家长模式设置已保存"));
    return true;
}

void ParentalSettingsViewModel::setStage(const QString &stage)
{
    if (stage == m_stage)
        return;
    // Stored before the signals, so that handlers asking for the stage get the new one.
    m_stage = stage;
    emit stageChanged();
    // Also emitted on the way back from "changePin", so the stored choices are read again then.
    if (m_stage == QLatin1String("settings"))
        emit settingsLoaded();
}

void ParentalSettingsViewModel::setErrorText(const QString &text)
{
    if (text == m_errorText)
        return;
    m_errorText = text;
    emit errorTextChanged();
}

#include "moc_ParentalSettingsViewModel.cpp"

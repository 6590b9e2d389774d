#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class ParentalGuard;

// The "家长模式" dialog: set the first PIN, or enter it, then the limits;
// changing the PIN asks for the current one again.
class ParentalSettingsViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // "create", "verify", "settings" or "changePin".
    Q_PROPERTY(QString stage READ stage NOTIFY stageChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)
    Q_PROPERTY(QStringList limitLabels READ limitLabels CONSTANT)
    Q_PROPERTY(QStringList restLabels READ restLabels CONSTANT)
    Q_PROPERTY(QStringList timeChoices READ timeChoices CONSTANT)
    // The stored choices, read when the settings open.
    Q_PROPERTY(int limitIndex READ limitIndex NOTIFY settingsLoaded)
    Q_PROPERTY(int restIndex READ restIndex NOTIFY settingsLoaded)
    Q_PROPERTY(bool bedtimeEnabled READ bedtimeEnabled NOTIFY settingsLoaded)
    Q_PROPERTY(int bedtimeStartIndex READ bedtimeStartIndex NOTIFY settingsLoaded)
    Q_PROPERTY(int bedtimeEndIndex READ bedtimeEndIndex NOTIFY settingsLoaded)
    // "播完这集就休息" for every episode tonight.
    Q_PROPERTY(bool restTonight READ restTonight NOTIFY settingsLoaded)

public:
    explicit ParentalSettingsViewModel(QObject *parent = nullptr);
    // For tests: a guard of their own.
    explicit ParentalSettingsViewModel(ParentalGuard &guard, QObject *parent = nullptr);

    QString stage() const { return m_stage; }
    QString errorText() const { return m_errorText; }
    QStringList limitLabels() const;
    QStringList restLabels() const;
    QStringList timeChoices() const;
    int limitIndex() const;
    int restIndex() const;
    bool bedtimeEnabled() const;
    int bedtimeStartIndex() const;
    int bedtimeEndIndex() const;
    bool restTonight() const;

    Q_INVOKABLE void createPin(const QString &pin, const QString &confirm);
    Q_INVOKABLE void enterPin(const QString &pin);
    Q_INVOKABLE void startChangePin();
    Q_INVOKABLE void cancelChangePin();
    Q_INVOKABLE void changePin(const QString &current, const QString &pin, const QString &confirm);
    // Returns false (with errorText) unless the settings stage is open.
    // Applies at once; false unless the settings stage is open.
    Q_INVOKABLE bool setRestTonight(bool on);
    Q_INVOKABLE bool save(int limitIndex, bool bedtimeEnabled, int startIndex, int endIndex, int restIndex);

signals:
    void stageChanged();
    void errorTextChanged();
    void settingsLoaded();

private:
    void setStage(const QString &stage);
    void setErrorText(const QString &text);
    bool newPinOk(const QString &pin, const QString &confirm);

    ParentalGuard &m_guard;
    QString m_stage;
    QString m_errorText;
};

/*
 * Declares the QML singleton between the rest screen and the guard. Values come from the guard
 * through getters, and the invokable methods send the user's choices back to it.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class ParentalGuard;
class QQmlEngine;
class QJSEngine;

// What the window-wide rest screen and break prompt show, and the PIN that
// closes the rest screen.
class RestScreenState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool restShown READ restShown NOTIFY stateChanged)
    Q_PROPERTY(QString reasonText READ reasonText NOTIFY stateChanged)
    Q_PROPERTY(bool breakShown READ breakShown NOTIFY stateChanged)
    Q_PROPERTY(QString breakText READ breakText NOTIFY stateChanged)
    Q_PROPERTY(QString usedTodayText READ usedTodayText NOTIFY usedTodayChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)
    Q_PROPERTY(QString moreTimeText READ moreTimeText CONSTANT)

public:
    // The guard is held by reference and must outlive this object.
    explicit RestScreenState(ParentalGuard &guard, QObject *parent = nullptr);
    // The QML engine obtains the singleton through this function, as the constructor needs a guard
    // that the engine cannot supply.
    static RestScreenState *create(QQmlEngine *, QJSEngine *);

    bool restShown() const;
    QString reasonText() const;
    bool breakShown() const;
    QString breakText() const;
    QString usedTodayText() const;
    QString errorText() const { return m_errorText; }
    QString moreTimeText() const;

    // The PIN calls return nothing; QML learns the outcome from errorText and restShown.
    Q_INVOKABLE void moreTime(const QString &pin);
    Q_INVOKABLE void liftToday(const QString &pin);
    Q_INVOKABLE void dismissBreak();

signals:
    // Shared by the rest and break properties, so one change makes QML read them all again.
    void stateChanged();
    void usedTodayChanged();
    void errorTextChanged();

private:
    void setErrorText(const QString &text);

    ParentalGuard &m_guard;
    QString m_errorText;
};

#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The parent's PIN before something that costs money. Needed only while a
// PIN is set; a wrong one counts towards the PIN lock like any other.
class ParentalPinCheck : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the dialog's view model")
    Q_PROPERTY(bool needed READ needed NOTIFY changed)
    Q_PROPERTY(QString pin READ pin WRITE setPin NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)

public:
    explicit ParentalPinCheck(QObject *parent = nullptr);

    bool needed() const;
    QString pin() const { return m_pin; }
    void setPin(const QString &pin);
    QString errorText() const { return m_errorText; }

    // True without a PIN, or with the right one; otherwise says why.
    bool accept();
    // Empties the field and the message, for a new dialog.
    void clear();

signals:
    void changed();

private:
    QString m_pin;
    QString m_errorText;
};

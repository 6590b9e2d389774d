#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Whether the player's controls are hidden; shared by the inline shell and
// its full-screen route.
class PlayerNotifier : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hideStuff READ hideStuff WRITE setHideStuff NOTIFY hideStuffChanged)

public:
    explicit PlayerNotifier(QObject *parent = nullptr) : QObject(parent) {}

    bool hideStuff() const { return m_hideStuff; }
    void setHideStuff(bool hide)
    {
        if (hide == m_hideStuff)
            return;
        m_hideStuff = hide;
        emit hideStuffChanged();
    }

signals:
    void hideStuffChanged();

private:
    bool m_hideStuff = true;
};

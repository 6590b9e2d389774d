#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// State of the home top bar: the back control, the search and the avatar.
class HomeTopBarState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool backVisible READ backVisible NOTIFY backVisibleChanged)
    Q_PROPERTY(QString avatarUrl READ avatarUrl NOTIFY avatarChanged)

public:
    // Installs the back-visibility callback and follows the session.
    explicit HomeTopBarState(QObject *parent = nullptr);

    bool backVisible() const { return m_backVisible; }
    void setBackVisible(bool visible);
    // The session's avatar, or the default avatar when it has none.
    QString avatarUrl() const;

    Q_INVOKABLE void back();
    Q_INVOKABLE void search(const QString &text);
    // Signed out: showLogin; signed in: openMine.
    Q_INVOKABLE void tapAvatar();

signals:
    void backVisibleChanged();
    void avatarChanged();
    void openMine();
    void showLogin();

private:
    bool m_backVisible = false;
};

#pragma once

#include "shell/Navigator.h"

#include <QObject>
#include <QPointer>
#include <QString>

// A page asked for while signed out: the sign-in dialog first, and the page
// once the dialog closes with someone signed in. Closing it signed out
// forgets the page; a newer ask replaces an older one.
class SignInThenOpen : public QObject
{
    Q_OBJECT

public:
    explicit SignInThenOpen(QObject *parent = nullptr);

    // Shows the sign-in dialog (the bridge's sign-in route) and keeps the
    // page for later.
    void ask(Navigator *navigator, const QString &page, const QString &signInRoute);
    bool pending() const { return !m_page.isEmpty(); }

private:
    void dialogClosed();

    QPointer<Navigator> m_navigator;
    QString m_page;
};

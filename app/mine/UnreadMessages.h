#pragma once

#include "mine/MessagesClient.h"

#include <QObject>
#include <QString>

// How many messages the signed-in user has not read, as the service last
// said: shown on the 消息中心 cell, lowered by the message centre.
class UnreadMessages : public QObject
{
    Q_OBJECT

public:
    static UnreadMessages *instance();

    int count() const { return m_count; }
    // Asks the service again; signed out, the count is 0. An answer for
    // another session than the current one, or overtaken by set(), is
    // dropped; a failed one keeps the count shown.
    void refresh();
    // The count an answer of the service carried.
    void set(int count);

signals:
    void countChanged();

private:
    UnreadMessages() = default;
    void apply(int count);

    MessagesClient m_client;
    int m_count = 0;
    quint64 m_generation = 0;
};

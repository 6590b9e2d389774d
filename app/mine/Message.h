#pragma once

#include "core/JsonRecord.h"

// One message of the user's message centre: a system notice, a medal
// earned or coins received.
struct Message : JsonRecord<Message>
{
    QString messageId;
    QString messageType;
    QString title;
    QString content;
    QString createTime;
    int readStatus = 0;

    bool isRead() const { return readStatus != 0; }

    static constexpr auto fields()
    {
        using M = Message;
        return std::tuple{field("messageId", &M::messageId, rule::textRequired),
                          field("messageType", &M::messageType, rule::text),
                          field("title", &M::title, rule::text),
                          field("content", &M::content, rule::text),
                          field("createTime", &M::createTime, rule::text),
                          field("readStatus", &M::readStatus, rule::integer)};
    }
};

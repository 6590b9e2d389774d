#pragma once

#include "network/HttpResponse.h"

#include <QString>

// Reading the answer to a sign-in request: a non-null "body" is a success
// and is handed to the session; otherwise the message is the reply's
// "msgInfo".
class SignInReply
{
public:
    enum class Outcome {
        SignedIn,  // session bound
        Rejected,  // message set from the reply
        NoReply,   // transport failure, already reported by the request layer
    };

    static Outcome apply(const HttpReply &reply, QString &message);
};

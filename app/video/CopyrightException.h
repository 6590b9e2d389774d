#pragma once

#include "network/NetworkException.h"

#include <QString>

#include <variant>

// The copyright check refused the video. A value, never thrown.
struct CopyrightException
{
    QString msgCd;
    QString msgInfo;
};

// Why a step of the video data layer failed: the service or transport
// (NetworkException, without a code after a transport failure) or copyright.
using VideoFailure = std::variant<NetworkException, CopyrightException>;

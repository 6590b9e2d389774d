#pragma once

#include "network/ServiceResult.h"

#include <QStringList>

// The clarities the service offers programmes in, by their shown names
// ("流畅", "标清", ...), lowest first. Stateless.
class ClarityChoicesClient
{
public:
    static constexpr const char *kPath = "/aly/queryClarityList";

    ServiceFuture<QStringList> choices() const;

    static ServiceResult<QStringList> choicesFrom(const Json &body);
};

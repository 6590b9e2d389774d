/*
 * Reads a missing msgCd as failure, since the code's ending decides.
 */
#include "network/HttpResult.h"

bool HttpResult::isSuccess() const
{
    return msgCd && msgCd->endsWith(QLatin1String("00000"));
}

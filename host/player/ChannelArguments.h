#pragma once

#include "EncodableValue.h"

#include <QString>

// The log form of channel values.
namespace channelarguments {

// The value as a log line, with the session token masked.
QString logText(const EncodableValue &value);

} // namespace channelarguments

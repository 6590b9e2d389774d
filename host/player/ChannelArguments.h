#pragma once

#include "EncodableValue.h"

#include <QVariant>

// Channel values as Qt values, and their log form.
namespace channelarguments {

QVariant toVariant(const EncodableValue &value);
// The value as a log line, with the session token masked.
QString logText(const EncodableValue &value);

} // namespace channelarguments

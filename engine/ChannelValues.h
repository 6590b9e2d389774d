#pragma once

#include "EncodableValue.h"

#include <QVariant>

// Conversions between channel values and Qt variants. A map key becomes
// its text (strings as they are, numbers and booleans written out); keys
// with no text of their own (null, bytes, lists, maps) are left out.
namespace channelvalues {
QVariant toVariant(const EncodableValue &value);
EncodableValue fromVariant(const QVariant &value);
} // namespace channelvalues

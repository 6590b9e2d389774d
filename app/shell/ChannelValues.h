#pragma once

#include "EncodableValue.h"

#include <QVariant>

// Conversions between channel values and Qt variants.
namespace channelvalues {
QVariant toVariant(const EncodableValue &value);
EncodableValue fromVariant(const QVariant &value);
} // namespace channelvalues

#pragma once

#include "EncodableValue.h"

#include <string>

// A method name with its arguments, as carried by a method channel.
struct MethodCall
{
    std::string method;
    EncodableValue arguments;
};

#pragma once

#include <string>

// What a parameter must look like. Numbers may arrive as JSON numbers or as
// decimal text (query parameters are always text), as a real service binds them.
enum class ParamType {
    Text,    // a string (a number is taken as its text)
    Int,     // an integer or decimal digits
    Number,  // any number or numeric text
    Bool,    // true/false or "true"/"false"
    List,    // a JSON array
    Object,  // a JSON object
    Any,
};

struct ParamRule {
    std::string name;
    ParamType type = ParamType::Text;
    bool required = true;
};

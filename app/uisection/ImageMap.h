#pragma once

#include "core/JsonRecord.h"

// An object whose content is ignored; written back as {}.
struct ImageMap : JsonRecord<ImageMap>
{
    static constexpr auto fields() { return std::tuple<>{}; }
};

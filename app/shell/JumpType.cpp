/*
 * Maps a content item's skip-type code to the way it is opened, by a linear search of a constant
 * table.
 */
#include "shell/JumpType.h"

#include <array>
#include <utility>

namespace routes {
namespace {
// Keep the array size equal to the number of entries: a spare slot would hold a null code with
// kKnowledge, and an empty skip type would match it.
constexpr std::array<std::pair<const char *, kQUROGlobalJumpType>, 5> kSkipTypes = {{
    {"71b5fe70f17943f99d1e8c9f94a66655", kQUROGlobalJumpType::kKnowledge},
    {"35eb8339f34b4531b7238a23b55f0418", kQUROGlobalJumpType::kH5},
    {"8b761d9f05584d9ebca72c84906dd333", kQUROGlobalJumpType::kProgram},
    {"5a278eda9b1d4dfbbbcda00b81f0492d", kQUROGlobalJumpType::kNewBabyShow},
    {"vantrel", kQUROGlobalJumpType::kVantrelJump},
}};
} // namespace

const QUROGlobalConfig &QUROGlobalConfig::sharedInstance()
{
    static const QUROGlobalConfig config;
    return config;
}

kQUROGlobalJumpType QUROGlobalConfig::videoPlayType(const QString &skipType) const
{
    for (const auto &[code, type] : kSkipTypes) {
        if (skipType == QLatin1String(code))
            return type;
    }
    // The comparison is exact and case-sensitive; an unknown or empty code ends here.
    return kQUROGlobalJumpType::kOther;
}
} // namespace routes

#pragma once

#include <QString>

// How a tapped content item is opened.
enum class kQUROGlobalJumpType {
    kKnowledge,
    kH5,
    kProgram,
    kNewBabyShow,
    kVantrelJump,
    kOther,
};

namespace routes {
// Classifier of the routes module: skip-type code -> jump type.
class QUROGlobalConfig
{
public:
    static const QUROGlobalConfig &sharedInstance();
    kQUROGlobalJumpType videoPlayType(const QString &skipType) const;
};
} // namespace routes

/*
 * Enters the mall home page in the shared tab table under the slot that the home tab bar uses for
 * its mall tab.
 */
#include "mall/MallFeature.h"

#include "core/FeatureRegistration.h"
#include "shell/TabPages.h"

namespace {
void registerMallRows()
{
    TabPages::table().add(QString::fromLatin1(tabslots::kMall), QmlType{QStringLiteral("Zurma.Mall"), QStringLiteral("QUROMallHomePage")});
}
} // namespace

void MallFeature::registerFeature()
{
    FeatureRegistration::once(&registerMallRows);
}

#include "mall/MallFeature.h"

#include "core/FeatureRegistration.h"
#include "shell/TabPages.h"

namespace {
QmlType mallPage(const char *name)
{
    return {QStringLiteral("Zurma.Mall"), QString::fromLatin1(name)};
}

void registerMallRows()
{
    TabPages::table().add(QString::fromLatin1(tabslots::kMall), mallPage("QUROMallHomePage"));
}
} // namespace

void MallFeature::registerFeature()
{
    FeatureRegistration::once(&registerMallRows);
}

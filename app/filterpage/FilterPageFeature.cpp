#include "filterpage/FilterPageFeature.h"

#include "core/FeatureRegistration.h"
#include "shell/QURORoutes.h"

namespace {
QmlType filterPagePage(const char *name)
{
    return {QStringLiteral("Zurma.FilterPage"), QString::fromLatin1(name)};
}

const FeatureRoutes &filterPageRoutes()
{
    static const FeatureRoutes rows = {
        {QStringLiteral("filterpage"), filterPagePage("QUROFilterPage")},
    };
    return rows;
}

void registerFilterPageRows()
{
    QURORoutes::instance().registerFeatureRoutes(filterPageRoutes());
}
} // namespace

void FilterPageFeature::registerFeature()
{
    FeatureRegistration::once(&registerFilterPageRows);
}

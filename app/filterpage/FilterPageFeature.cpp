/*
 * Adds the label filter page's single route to the shared route table, behind a guard that makes
 * repeated calls harmless.
 */
#include "filterpage/FilterPageFeature.h"

#include "core/FeatureRegistration.h"
#include "shell/QURORoutes.h"

namespace {
void registerFilterPageRows()
{
    QURORoutes::instance().registerFeatureRoutes(QStringLiteral("Zurma.FilterPage"), {
        {QStringLiteral("filterpage"), QStringLiteral("QUROFilterPage")},
    });
}
} // namespace

void FilterPageFeature::registerFeature()
{
    FeatureRegistration::once(&registerFilterPageRows);
}

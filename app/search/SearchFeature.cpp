/*
 * Maps the route /search to QUROSearchPage, passing the registering function by address to
 * FeatureRegistration::once.
 */
#include "search/SearchFeature.h"

#include "core/FeatureRegistration.h"
#include "shell/QURORoutes.h"

namespace {
void registerSearchRows()
{
    QURORoutes::instance().registerFeatureRoutes(QStringLiteral("Zurma.Search"), {
        {QStringLiteral("/search"), QStringLiteral("QUROSearchPage")},
    });
}
} // namespace

void SearchFeature::registerFeature()
{
    FeatureRegistration::once(&registerSearchRows);
}

/*
 * Ties the route key kQUROHomeKnowledgePage to the type QUROHomeKnowledgePage of the Zurma.Home
 * module in the shared QURORoutes table.
 */
#include "home/HomeFeature.h"

#include "core/FeatureRegistration.h"
#include "shell/QURORoutes.h"

namespace {
void registerHomeRows()
{
    QURORoutes::instance().registerFeatureRoutes(QStringLiteral("Zurma.Home"), {
        {QStringLiteral("kQUROHomeKnowledgePage"), QStringLiteral("QUROHomeKnowledgePage")},
    });
}
} // namespace

void HomeFeature::registerFeature()
{
    FeatureRegistration::once(&registerHomeRows);
}

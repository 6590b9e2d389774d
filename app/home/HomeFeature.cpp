#include "home/HomeFeature.h"

#include "core/FeatureRegistration.h"
#include "shell/QURORoutes.h"

namespace {
QmlType homePage(const char *name)
{
    return {QStringLiteral("Zurma.Home"), QString::fromLatin1(name)};
}

const FeatureRoutes &homeRoutes()
{
    static const FeatureRoutes rows = {
        {QStringLiteral("kQUROHomeKnowledgePage"), homePage("QUROHomeKnowledgePage")},
    };
    return rows;
}

void registerHomeRows()
{
    QURORoutes::instance().registerFeatureRoutes(homeRoutes());
}
} // namespace

void HomeFeature::registerFeature()
{
    FeatureRegistration::once(&registerHomeRows);
}

#include "search/SearchFeature.h"

#include "core/FeatureRegistration.h"
#include "shell/QURORoutes.h"

namespace {
QmlType searchPage(const char *name)
{
    return {QStringLiteral("Zurma.Search"), QString::fromLatin1(name)};
}

const FeatureRoutes &searchRoutes()
{
    static const FeatureRoutes rows = {
        {QStringLiteral("/search"), searchPage("QUROSearchPage")},
    };
    return rows;
}

void registerSearchRows()
{
    QURORoutes::instance().registerFeatureRoutes(searchRoutes());
}
} // namespace

void SearchFeature::registerFeature()
{
    FeatureRegistration::once(&registerSearchRows);
}

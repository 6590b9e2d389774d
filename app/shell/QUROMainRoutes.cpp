/*
 * Registers a fixed table of page names, each mapped to a QML module and type, with the shared
 * QURORoutes. Creating the singleton does the registering, so start-up only has to touch
 * instance(); the table itself is built on first use and then reused.
 */
#include "shell/QUROMainRoutes.h"

#include "core/ResetRegistry.h"

#include "shell/ZURMAMineRoute.h"
#include "shell/ZURMAVideoRoute.h"

// Search, filter, knowledge and art-training pages that have landed.
const RouteMap &QUROMainRoutes::rows()
{
    static const RouteMap table = {
        {QStringLiteral("filterpage"), QmlType{QStringLiteral("Zurma.FilterPage"), QStringLiteral("QUROFilterPage")}},
        {QStringLiteral("/search"), QmlType{QStringLiteral("Zurma.Search"), QStringLiteral("QUROSearchPage")}},
        {QStringLiteral("kQUROHomeKnowledgePage"),
         QmlType{QStringLiteral("Zurma.Home"), QStringLiteral("QUROHomeKnowledgePage")}},
        {QStringLiteral("QUROArtTrainingDetailPage"),
         QmlType{QStringLiteral("Zurma.Art"), QStringLiteral("QUROArtTrainingDetailPage")}},
        {QStringLiteral("QUROArtTrainingIntroducePage"),
         QmlType{QStringLiteral("Zurma.Art"), QStringLiteral("QUROArtTrainingIntroducePage")}},
        {QStringLiteral("kQUROArtTrainingSearchPage"),
         QmlType{QStringLiteral("Zurma.Art"), QStringLiteral("QUROArtTrainingSearchPage")}},
    };
    return table;
}

QUROMainRoutes::QUROMainRoutes()
{
    QURORoutes::instance().registerRoutesWithMap(rows());
    // The constructor runs only once, so the registry gets its own way to put the same rows back.
    ResetRegistry::add([] { QURORoutes::instance().registerRoutesWithMap(rows()); });
}

QUROMainRoutes &QUROMainRoutes::instance()
{
    static QUROMainRoutes registrar;
    return registrar;
}

void QUROMainRoutes::instancePluginRoutes()
{
    // The returned references are dropped because the calls matter only for creating the
    // registrars. Repeating the main one registers nothing again.
    ZURMAVideoRoute::instance();
    QUROMainRoutes::instance();
    ZURMAMineRoute::instance();
}

#include "mine/MineFeature.h"

#include "core/FeatureRegistration.h"
#include "shell/QURORoutes.h"
#include "shell/TabPages.h"

namespace {
QmlType minePage(const char *name)
{
    return {QStringLiteral("Zurma.Mine"), QString::fromLatin1(name)};
}

const FeatureRoutes &mineRoutes()
{
    static const FeatureRoutes rows = {
        {QStringLiteral("zurmacoinstaskcenter"), minePage("QUROZurmaCoinsTaskCenterPage")},
        {QStringLiteral("zurmacoinsdetail"), minePage("QUROCoinsDetailPage")},
        {QStringLiteral("medal"), minePage("QUROMedalPage")},
        {QStringLiteral("medalWear"), minePage("QUROMedalWearPage")},
    };
    return rows;
}

void registerMineRows()
{
    QURORoutes::instance().registerFeatureRoutes(mineRoutes());
    TabPages::table().add(QString::fromLatin1(tabslots::kMine), minePage("QUROMineScreenPadPage"));
}
} // namespace

void MineFeature::registerFeature()
{
    FeatureRegistration::once(&registerMineRows);
}

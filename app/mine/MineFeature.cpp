#include "mine/MineFeature.h"

#include "core/FeatureRegistration.h"
#include "shell/QURORoutes.h"
#include "shell/TabPages.h"

namespace {
void registerMineRows()
{
    QURORoutes::instance().registerFeatureRoutes(QStringLiteral("Zurma.Mine"), {
        {QStringLiteral("zurmacoinstaskcenter"), QStringLiteral("QUROZurmaCoinsTaskCenterPage")},
        {QStringLiteral("zurmacoinsdetail"), QStringLiteral("QUROCoinsDetailPage")},
        {QStringLiteral("medal"), QStringLiteral("QUROMedalPage")},
        {QStringLiteral("medalWear"), QStringLiteral("QUROMedalWearPage")},
    });
    TabPages::table().add(QString::fromLatin1(tabslots::kMine), QmlType{QStringLiteral("Zurma.Mine"), QStringLiteral("QUROMineScreenPadPage")});
}
} // namespace

void MineFeature::registerFeature()
{
    FeatureRegistration::once(&registerMineRows);
}

#include "mine/MineFeature.h"

#include "core/FeatureRegistration.h"
#include "shell/QURORoutes.h"
#include "shell/TabPages.h"

namespace {
QmlType minePage(const char *name)
{
    return {QStringLiteral("Zurma.Mine"), QString::fromLatin1(name)};
}

void registerMineRows()
{
    QURORoutes::instance().registerFeatureRoutes(QStringLiteral("Zurma.Mine"), {
        {QStringLiteral("zurmacoinstaskcenter"), QStringLiteral("QUROZurmaCoinsTaskCenterPage")},
        {QStringLiteral("zurmacoinsdetail"), QStringLiteral("QUROCoinsDetailPage")},
        {QStringLiteral("medal"), QStringLiteral("QUROMedalPage")},
        {QStringLiteral("medalWear"), QStringLiteral("QUROMedalWearPage")},
    });
    TabPages::table().add(QString::fromLatin1(tabslots::kMine), minePage("QUROMineScreenPadPage"));
}
} // namespace

void MineFeature::registerFeature()
{
    FeatureRegistration::once(&registerMineRows);
}

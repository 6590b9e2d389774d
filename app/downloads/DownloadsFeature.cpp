#include "downloads/DownloadsFeature.h"

#include "core/FeatureRegistration.h"
#include "shell/QURORoutes.h"

namespace {
void registerDownloadsRows()
{
    QURORoutes::instance().registerFeatureRoutes(QStringLiteral("Zurma.Downloads"), {
        {QString::fromLatin1(DownloadsFeature::kRoute), QStringLiteral("DownloadsPage")},
    });
}
} // namespace

void DownloadsFeature::registerFeature()
{
    FeatureRegistration::once(&registerDownloadsRows);
}

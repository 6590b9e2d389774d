/*
 * Adds three routes to the shared route table, two of them opening the same downloads page, behind
 * a guard that keeps a repeated call from adding the rows again.
 */
#include "downloads/DownloadsFeature.h"

#include "core/FeatureRegistration.h"
#include "shell/QURORoutes.h"

namespace {
void registerDownloadsRows()
{
    QURORoutes::instance().registerFeatureRoutes(QStringLiteral("Zurma.Downloads"), {
        {QString::fromLatin1(DownloadsFeature::kRoute), QStringLiteral("DownloadsPage")},
        // The personal centre's "我的缓存" cell.
        {QStringLiteral("mine/cachepage"), QStringLiteral("DownloadsPage")},
        {QString::fromLatin1(DownloadsFeature::kPlayRoute), QStringLiteral("OfflinePlayerPage")},
    });
}
} // namespace

void DownloadsFeature::registerFeature()
{
    FeatureRegistration::once(&registerDownloadsRows);
}

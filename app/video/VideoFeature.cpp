/*
 * Maps two routes of the video module to the same page; VideoDetailVM::open() tells a lesson from
 * a programme episode by the arguments.
 */
#include "video/VideoFeature.h"

#include "core/FeatureRegistration.h"
#include "shell/QURORoutes.h"

namespace {
void registerVideoRows()
{
    QURORoutes::instance().registerFeatureRoutes(QStringLiteral("Zurma.Video"), {
        {QStringLiteral("tv/tvPlayer"), QStringLiteral("VideoDetailPage")},
        {QStringLiteral("fanschool/detail"), QStringLiteral("VideoDetailPage")},
    });
}
} // namespace

void VideoFeature::registerFeature()
{
    FeatureRegistration::once(&registerVideoRows);
}

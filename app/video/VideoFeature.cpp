#include "video/VideoFeature.h"

#include "core/FeatureRegistration.h"
#include "shell/QURORoutes.h"

namespace {
QmlType videoPage(const char *name)
{
    return {QStringLiteral("Zurma.Video"), QString::fromLatin1(name)};
}

const FeatureRoutes &videoRoutes()
{
    static const FeatureRoutes rows = {
        {QStringLiteral("tv/tvPlayer"), videoPage("VideoDetailPage")},
        {QStringLiteral("fanschool/detail"), videoPage("VideoDetailPage")},
    };
    return rows;
}

void registerVideoRows()
{
    QURORoutes::instance().registerFeatureRoutes(videoRoutes());
}
} // namespace

void VideoFeature::registerFeature()
{
    FeatureRegistration::once(&registerVideoRows);
}

#pragma once

#include "core/RecordListModel.h"

// One organisation of the same kind on an organisation's page.
struct ArtOtherOrgRecord
{
    qint64 orgId = 0;
    QString logo;
    QString name;
    QString score;
    QString distance;

    static QList<RecordRole<ArtOtherOrgRecord>> roles()
    {
        using R = ArtOtherOrgRecord;
        return {{"orgId", &R::orgId}, {"logo", &R::logo}, {"name", &R::name}, {"score", &R::score},
                {"distance", &R::distance}};
    }
};

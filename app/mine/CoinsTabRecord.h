#pragma once

#include "core/RecordListModel.h"

// One filter tab of the coin ledger: "variation" is what the service is asked for.
struct CoinsTabRecord
{
    QString title;
    QString variation;
    bool selected = false;

    static QList<RecordRole<CoinsTabRecord>> roles()
    {
        using R = CoinsTabRecord;
        return {{"title", &R::title}, {"variation", &R::variation}, {"selected", &R::selected}};
    }
};

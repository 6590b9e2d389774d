#pragma once

#include "core/RecordListModel.h"

// One line of the coin ledger as shown: the change carries its sign.
struct CoinsLedgerRecord
{
    QString description;
    QString date;
    QString variate;
    qint64 balance = 0;

    static QList<RecordRole<CoinsLedgerRecord>> roles()
    {
        using R = CoinsLedgerRecord;
        return {{"description", &R::description}, {"date", &R::date}, {"variate", &R::variate}, {"balance", &R::balance}};
    }
};

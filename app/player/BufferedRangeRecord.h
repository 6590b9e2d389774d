#pragma once

#include "core/RecordListModel.h"

// One buffered range of the progress bar, as fractions of the length.
struct BufferedRangeRecord
{
    double start = 0;
    double end = 0;

    static QList<RecordRole<BufferedRangeRecord>> roles()
    {
        return {{"start", &BufferedRangeRecord::start}, {"end", &BufferedRangeRecord::end}};
    }
};

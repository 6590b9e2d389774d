/*
 * Queues the libmpv load on Qt's global thread pool and returns.
 */
#include "media/MediaWarmup.h"

#include "media/MpvLibrary.h"

#include <QThreadPool>

void warmUpMediaInBackground()
{
    QThreadPool::globalInstance()->start([] { MpvLibrary::load(); });
}

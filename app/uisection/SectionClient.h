#pragma once

#include "network/ServiceResult.h"
#include "network/QUROClarityItem.h"

#include <QList>
#include <QString>

// The requests of the section templates. Stateless: one function per
// endpoint, typed results.
class SectionClient
{
public:
    // Reserves an upcoming programme; a refusal fails with the answer's code
    // and message.
    ServiceFuture<Done> reserveProgramme(const QString &programmeId) const;
    // The playable streams of a video, best first; no loading overlay.
    ServiceFuture<QList<QUROClarityItem>> playAddresses(const QString &videoId) const;
};

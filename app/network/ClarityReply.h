#pragma once

#include "network/QUROClarityItem.h"
#include "network/ServiceResult.h"

#include <QList>
#include <QMap>
#include <QString>

// The play-address answer: the streams of a programme, one per clarity.
namespace clarityreply {

// "FD" -> "流畅", "LD" -> "标清", "SD" -> "高清", "HD" -> "超清".
const QMap<QString, QString> &clarityNames();
// The streams of a clarity answer (the raw reply, not the envelope); the
// first one marked selected. Fails like service::record.
ServiceResult<QList<QUROClarityItem>> clarityItems(const Json &answer);

} // namespace clarityreply

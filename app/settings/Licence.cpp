/*
 * Reads a JSON array from a resource and turns its entries into Licence records. A failure is
 * logged and gives an empty list, so callers need no error path.
 */
#include "settings/Licence.h"

#include "core/Logging.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

QList<Licence> Licence::load(const QString &resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcMine).noquote() << "开源许可清单缺失：" + resource;
        return {};
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // Also true after a failed parse, which leaves a null document.
    if (!document.isArray()) {
        qCWarning(lcMine).noquote() << "开源许可清单无法识别：" + error.errorString();
        return {};
    }
    QList<Licence> list;
    for (const QJsonValue &value : document.array()) {
        // A value of the wrong type turns into an empty one, so such an entry ends without a
        // package and is skipped below.
        const QJsonObject entry = value.toObject();
        // The values follow the order of Licence's members.
        Licence licence{entry.value(QLatin1String("package")).toString(), entry.value(QLatin1String("name")).toString(),
                        entry.value(QLatin1String("licence")).toString(), {},
                        entry.value(QLatin1String("copyright")).toString()};
        for (const QJsonValue &name : entry.value(QLatin1String("licences")).toArray())
            licence.licences << name.toString();
        if (!licence.package.isEmpty())
            list << licence;
    }
    return list;
}

/*
 * Asks the service for its clarities and reduces them to distinct names, in the order they were
 * sent.
 */
#include "settings/ClarityChoicesClient.h"

#include "network/ClarityReply.h"

ServiceFuture<QStringList> ClarityChoicesClient::choices() const
{
    return service::map(service::post(QString::fromLatin1(kPath), Json::object(), false), &choicesFrom);
}

ServiceResult<QStringList> ClarityChoicesClient::choicesFrom(const Json &body)
{
    // Each test guards the next: on a const Json, operator[] needs an object that has the key.
    if (!body.is_object() || !body.contains("clarities") || !body["clarities"].is_array())
        return service::unreadable(QStringLiteral("clarities: expected a list"));
    QStringList names;
    for (const Json &clarity : body["clarities"]) {
        if (!clarity.is_object() || !clarity.contains("definition") || !clarity["definition"].is_string())
            return service::unreadable(QStringLiteral("clarities.definition: expected a text"));
        const QString code = QString::fromStdString(clarity["definition"].get<std::string>());
        // A code without a known name is shown as itself.
        const QString name = clarityreply::clarityNames().value(code, code);
        // Two codes with one name give a single entry, at the first one's place.
        if (!name.isEmpty() && !names.contains(name))
            names << name;
    }
    return names;
}

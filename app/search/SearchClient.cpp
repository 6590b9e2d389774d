/*
 * Posts the two search requests and turns their replies into typed records. Both replies carry
 * JSON as text inside JSON, so the inner text is parsed separately before records are read. A
 * search reply passes through resultFrom and unwrapData, a recommendation reply through
 * recommendationsFrom alone.
 */
#include "search/SearchClient.h"

#include "core/JsonText.h"
#include "search/QuroSearchRecommendModel.h"
#include "search/SearchModel.h"

namespace {

// Gives a null Json when the text does not parse, so a caller only has to test for the type it
// expects.
Json parsed(const QByteArray &text)
{
    auto json = jsontext::parse(std::string_view(text.constData(), size_t(text.size())));
    return json ? std::move(*json) : Json();
}

// The pointer leads into `object` and is valid only as long as that is. Null means no object or no
// such key; a key holding a JSON null still gives a pointer.
const Json *member(const Json &object, const char *key)
{
    if (!object.is_object())
        return nullptr;
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

} // namespace

ServiceFuture<SearchClient::Result> SearchClient::search(const QString &text) const
{
    Json params = Json::object();
    params["content"] = text.toStdString();
    params["sortOrder"] = 0;
    params["searchType"] = "program";
    return service::map(service::post(QStringLiteral("/search/global/search"), params), &SearchClient::resultFrom);
}

ServiceFuture<SearchClient::Recommendations> SearchClient::recommend() const
{
    return service::map(service::post(QStringLiteral("/search/global/recommend"), Json{{"searchType", "program"}}),
                        &SearchClient::recommendationsFrom);
}

ServiceResult<Json> SearchClient::unwrapData(const Json &data)
{
    if (!data.is_string())
        return service::unreadable(QStringLiteral("data: expected text"));
    const QString text = toQString(data);
    if (text.size() < 2)
        return service::unreadable(QStringLiteral("data: too short"));
    // Drops the end characters without looking at them: x{"a":1}x becomes {"a":1}. A text of
    // exactly two characters leaves nothing and fails the object check.
    Json object = parsed(text.mid(1, text.size() - 2).toUtf8());
    if (!object.is_object())
        return service::unreadable(QStringLiteral("data: expected an object"));
    return object;
}

ServiceResult<SearchClient::Result> SearchClient::resultFrom(const Json &body)
{
    const Json *result = member(body, "result");
    // Emptiness is ruled out here because front() must not be called on an empty array.
    if (!result || !result->is_array() || result->empty())
        return service::unreadable(QStringLiteral("result: expected a non-empty list"));
    const Json *data = member(result->front(), "data");
    if (!data)
        return service::unreadable(QStringLiteral("result[0].data: missing"));
    const auto object = unwrapData(*data);
    if (!object)
        return object.error();
    return service::record<SearchModel>(object.value());
}

ServiceResult<SearchClient::Recommendations> SearchClient::recommendationsFrom(const Json &body)
{
    const Json *data = member(body, "data");
    if (!data || !data->is_string())
        return service::unreadable(QStringLiteral("data: expected text"));
    // Unlike the search reply, this text is parsed whole, with no end characters to drop.
    const Json list = parsed(QByteArray::fromStdString(data->get<std::string>()));
    if (!list.is_array())
        return service::unreadable(QStringLiteral("data: expected a list"));
    Recommendations items;
    for (const Json &element : list) {
        auto item = QuroSearchRecommendModel::fromJson(element);
        // One bad element fails the reply, and the items gathered so far are dropped.
        if (!item)
            return service::unreadable(item.error().toString());
        items.append(item.value());
    }
    return items;
}

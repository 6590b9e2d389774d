// A service reply as the client reads it: JSON text with the depth limit,
// then the envelope and every record reader of the session and search
// layers, and the search answer's "data" text decoded a second time. The
// reader must agree with nlohmann's own parser (behind the same depth
// check) on what is JSON and on the tree it builds.
#include "core/JsonText.h"
#include "netlimits/JsonDepth.h"
#include "network/HttpResult.h"
#include "network/QUROUserInfoModel.h"
#include "network/QuroQueryMesUserInfoModel.h"
#include "network/QuroQueryVipInfoModel.h"
#include "search/QuroSearchRecommendModel.h"
#include "search/SearchClient.h"
#include "search/SearchModel.h"

#include <QCoreApplication>

#include <rapidjson/reader.h>

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

namespace {

template <class... Records>
void readAll(const Json &json)
{
    (static_cast<void>(Records::fromJson(json)), ...);
}

// nlohmann's parser behind the depth check (of the text before a NUL byte,
// where both parsers stop reading).
std::optional<Json> referenceParse(std::string_view text)
{
    if (jsondepth::nestsDeeperThan(text.substr(0, text.find('\0'))))
        return std::nullopt;
    Json value = Json::parse(text.begin(), text.end(), nullptr, false);
    if (value.is_discarded())
        return std::nullopt;
    return value;
}

// The client's reader refuses numbers whose text lies past the double range
// (a zero with an exponent past 308, more than 308 digits) though nlohmann
// reads them; only called on text nlohmann read, so nesting is bounded.
bool refusedAsTooBig(std::string_view text)
{
    std::string buffer(text.substr(0, text.find('\0')));
    rapidjson::InsituStringStream stream(buffer.data());
    rapidjson::Reader reader;
    rapidjson::BaseReaderHandler<> ignore;
    return reader.Parse<rapidjson::kParseInsituFlag | rapidjson::kParseNumbersAsStringsFlag>(stream, ignore).Code()
           == rapidjson::kParseErrorNumberTooBig;
}

// dump() tells 30 from 30.0 and keeps member order, where == does not.
void expectSameAsReference(std::string_view text, const std::optional<Json> &json)
{
    const std::optional<Json> reference = referenceParse(text);
    if (json && (!reference || json->dump() != reference->dump()))
        std::abort();
    if (!json && reference && !refusedAsTooBig(text))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const auto json = jsontext::parse(text);
    expectSameAsReference(text, json);
    if (!json)
        return 0;
    readAll<HttpResult, QUROUserInfoModel, QuroQueryMesUserInfoModel, QuroQueryVipInfoModel, SearchModel,
            QuroSearchRecommendModel>(*json);
    if (const auto envelope = HttpResult::fromJson(*json); envelope.ok())
        readAll<QUROUserInfoModel, QuroQueryMesUserInfoModel, SearchModel>(envelope.value()->body);
    static_cast<void>(SearchClient::resultFrom(*json));
    static_cast<void>(SearchClient::recommendationsFrom(*json));
    static_cast<void>(SearchClient::unwrapData(*json));
    static_cast<void>(json->dump()); // the debug log's copy
    return 0;
}

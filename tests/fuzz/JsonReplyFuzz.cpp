// A service reply as the client reads it: JSON text with the depth limit,
// then the envelope and every record reader of the session and search
// layers, and the search answer's "data" text decoded a second time.
#include "core/JsonText.h"
#include "network/HttpResult.h"
#include "network/QUROUserInfoModel.h"
#include "network/QuroQueryMesUserInfoModel.h"
#include "network/QuroQueryVipInfoModel.h"
#include "search/QuroSearchRecommendModel.h"
#include "search/SearchClient.h"
#include "search/SearchModel.h"

#include <QCoreApplication>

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto json = jsontext::parse(std::string_view(reinterpret_cast<const char *>(data), size));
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

/*
 * Sends the two medal requests through layoutapi and turns each raw answer into a typed service
 * result.
 */
#include "mine/QUROMedalModel.h"

#include "mine/LayoutApi.h"

ServiceFuture<std::shared_ptr<const MedalModel>> QUROMedalModel::getMedals() const
{
    return service::map(layoutapi::get(QStringLiteral("api/v1/medal/wall")), &service::record<MedalModel>);
}

ServiceFuture<Done> QUROMedalModel::updateMedalWear(qint64 seq) const
{
    Json params = Json::object();
    // The number travels as a string inside a one-element array, so 12 is sent as ["12"].
    params["medalSeqs"] = Json::array({std::to_string(seq)});
    return service::map(layoutapi::put(QStringLiteral("api/v1/medal/wearing"), params),
                        [](const Json &) -> ServiceResult<Done> { return Done{}; });
}

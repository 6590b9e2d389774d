/*
 * Sends the two section requests and turns their answers into typed results. Both methods post a
 * small JSON body and map the reply through a lambda, so a caller sees either a value or a failure
 * and never the raw answer.
 */
#include "uisection/SectionClient.h"

#include "network/ClarityReply.h"

ServiceFuture<Done> SectionClient::reserveProgramme(const QString &programmeId) const
{
    return service::map(service::postEnvelope(QStringLiteral("/mkt/addMyProgramReservation"),
                                              Json{{"progamId", programmeId.toStdString()}}),
                        [](const std::shared_ptr<const HttpResult> &answer) -> ServiceResult<Done> {
                            // Only "00000" counts as accepted; every other code, an empty one
                            // included, becomes a failure.
                            if (answer->msgCd == QStringLiteral("00000"))
                                return Done{};
                            NetworkException refused;
                            refused.msgCd = answer->msgCd;
                            refused.msgInfo = answer->msgInfo;
                            // The exception object is returned as the failed result, not thrown,
                            // so callers must check the result.
                            return refused;
                        });
}

ServiceFuture<QList<QUROClarityItem>> SectionClient::playAddresses(const QString &videoId) const
{
    return service::map(service::postAnswer(QStringLiteral("/aly/getPlayAddressList"),
                                            Json{{"videoId", videoId.toStdString()}}, false),
                        [](const Json &answer) -> ServiceResult<QList<QUROClarityItem>> {
                            auto items = clarityreply::clarityItems(answer);
                            if (!items.ok())
                                return service::unreadable(QStringLiteral("播放地址无法解析"));
                            // An empty list that parsed correctly is still a success here.
                            return items.value();
                        });
}

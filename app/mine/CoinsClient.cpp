/*
 * Makes each coin, sign-in and task call one request through layoutapi and maps the JSON answer to
 * records. The methods return futures and keep nothing between calls, so answers to overlapping
 * calls may arrive in a different order. Lists go through recordList(), where a single unreadable
 * item fails the whole list. signIn() alone picks its value out of the answer by hand.
 */
#include "mine/CoinsClient.h"

#include "mine/LayoutApi.h"

namespace {

// The page name is appended unchanged, so it must already be fit for a path: "taskcenter" gives
// "/api/v1/layout/pages/taskcenter".
ServiceFuture<std::shared_ptr<const QuroZurmaCoinsbgModel>> layout(const QString &page)
{
    return service::map(layoutapi::get(QStringLiteral("/api/v1/layout/pages/") + page),
                        &service::record<QuroZurmaCoinsbgModel>);
}

} // namespace

ServiceFuture<std::shared_ptr<const QuroZurmaCoinsbgModel>> CoinsClient::taskCenterLayout() const
{
    return layout(QStringLiteral("taskcenter"));
}

ServiceFuture<std::shared_ptr<const QuroZurmaCoinsbgModel>> CoinsClient::coinDetailLayout() const
{
    return layout(QStringLiteral("coindetail"));
}

ServiceFuture<std::shared_ptr<const QuroZurmaCoinsCountModel>> CoinsClient::balance() const
{
    return service::map(layoutapi::get(QStringLiteral("/api/v1/coin"), Json{{"name", "ZurMaCoin"}}),
                        &service::record<QuroZurmaCoinsCountModel>);
}

ServiceFuture<CoinsClient::List<QuroZurmaCoinsSigninModel>> CoinsClient::signinWeek() const
{
    // GET on this path reads the week; signIn() posts to the same path.
    return service::map(layoutapi::get(QStringLiteral("/api/v1/task/signin"), Json{{"period", "thisWeek"}}),
                        &layoutapi::recordList<QuroZurmaCoinsSigninModel>);
}

ServiceFuture<QString> CoinsClient::signIn(const QString &date) const
{
    return service::map(layoutapi::post(QStringLiteral("/api/v1/task/signin"), Json{{"date", date.toStdString()}}),
                        [](const Json &answer) -> ServiceResult<QString> {
                            // An answer without "result" still counts as a success and yields a
                            // null string, so callers must not take success alone as signed in.
                            // The key is checked first because operator[] on a const Json needs it
                            // to exist.
                            if (!answer.is_object() || !answer.contains("result"))
                                return QString();
                            const Json &result = answer["result"];
                            // A string is taken as it is and another type as its JSON text, so
                            // "200" and 200 both give 200. Using dump() on a string would keep its
                            // quotes.
                            return result.is_string() ? QString::fromStdString(result.get<std::string>())
                                                      : QString::fromStdString(result.dump());
                        });
}

ServiceFuture<CoinsClient::List<QuroZurmaCoinsTaskListModel>> CoinsClient::tasks() const
{
    return service::map(layoutapi::get(QStringLiteral("/api/v1/task/center")),
                        &layoutapi::recordList<QuroZurmaCoinsTaskListModel>);
}

ServiceFuture<CoinsClient::List<QuroZurmaCoinsDetailListModel>> CoinsClient::ledger(const QString &variation) const
{
    Json params = Json::object();
    params["name"] = "ZurMaCoin";
    // Sent as text. One request asks for this many lines, and no further one follows from here.
    params["count"] = "1000";
    params["variation"] = variation.toStdString();
    // The offset goes out as a header, the third argument of get(), and not among the parameters.
    return service::map(layoutapi::get(QStringLiteral("/api/v1/coin/detail"), params,
                                       {{QStringLiteral("offset"), QString()}}),
                        &layoutapi::recordList<QuroZurmaCoinsDetailListModel>);
}

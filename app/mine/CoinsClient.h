#pragma once

#include "mine/QuroZurmaCoinsCountModel.h"
#include "mine/QuroZurmaCoinsDetailListModel.h"
#include "mine/QuroZurmaCoinsSigninModel.h"
#include "mine/QuroZurmaCoinsTaskListModel.h"
#include "mine/QuroZurmaCoinsbgModel.h"
#include "network/ServiceResult.h"

// Coin, sign-in and task requests on the layout host. Stateless.
class CoinsClient
{
public:
    template <class R>
    using List = QList<std::shared_ptr<const R>>;

    ServiceFuture<std::shared_ptr<const QuroZurmaCoinsbgModel>> taskCenterLayout() const;
    ServiceFuture<std::shared_ptr<const QuroZurmaCoinsbgModel>> coinDetailLayout() const;
    ServiceFuture<std::shared_ptr<const QuroZurmaCoinsCountModel>> balance() const;
    ServiceFuture<List<QuroZurmaCoinsSigninModel>> signinWeek() const;
    // The answer's "result" as text ("200" signed in, "202" already signed).
    ServiceFuture<QString> signIn(const QString &date) const;
    ServiceFuture<List<QuroZurmaCoinsTaskListModel>> tasks() const;
    // variation: "" all, "income" or "expense".
    ServiceFuture<List<QuroZurmaCoinsDetailListModel>> ledger(const QString &variation) const;
};

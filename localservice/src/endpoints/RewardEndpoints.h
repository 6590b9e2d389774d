#pragma once

#include "RouteTable.h"
#include "ServiceContext.h"

#include <set>

// Catalogue-host endpoints of coins, daily sign-in, tasks and medals.
class RewardEndpoints {
public:
    explicit RewardEndpoints(ServiceContext &ctx);
    void addTo(RouteTable &table);

    // Medals of the wall with the user's earned and worn state.
    nlohmann::ordered_json medalWall(const UserRecord &user) const;

private:
    Reply layout(const std::string &name) const;
    Reply coin(RequestContext &c);
    Reply ledger(RequestContext &c);
    Reply week(RequestContext &c);
    Reply signIn(RequestContext &c);
    Reply tasks(RequestContext &c);
    Reply wear(RequestContext &c);
    // Development: earn a medal or coins for a user named by login.
    Reply earnMedal(RequestContext &c);
    Reply earnCoins(RequestContext &c);
    UserRecord devUser(RequestContext &c) const;
    bool earned(const UserRecord &user, const nlohmann::ordered_json &medal,
                const std::set<int64_t> &seeded) const;

    ServiceContext &m_ctx;
};

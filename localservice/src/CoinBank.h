#pragma once

#include <SQLiteCpp/Database.h>

#include <string>
#include <vector>

// Coin balances, the coin ledger and coin-paid course orders.
class CoinBank {
public:
    struct LedgerLine {
        long long variate = 0;
        long long balance = 0;
        std::string description;
        long long createdMs = 0;
    };
    struct Order {
        std::string orderNo;
        long long amount = 0;
        long long balance = 0;
    };

    explicit CoinBank(SQLite::Database &db);

    long long balance(int64_t user);
    // Moves coins and writes a ledger line; runs inside the caller's transaction.
    long long post(int64_t user, long long variate, const std::string &description);
    // variation: "" all, "income", "expense".
    std::vector<LedgerLine> ledger(int64_t user, const std::string &variation, int limit, int offset);

    bool owns(int64_t user, const std::string &knowledgeId);
    int purchaseCount(int64_t user);
    // Buys a course lesson with coins in one transaction; throws ServiceError
    // when already bought or when the balance is short.
    Order buyCourse(int64_t user, const std::string &knowledgeId, const std::string &title,
                    long long unitPrice, int count, const std::string &payType);

private:
    SQLite::Database &m_db;
};

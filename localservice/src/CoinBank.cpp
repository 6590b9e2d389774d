/*
 * Keeps coin amounts in SQLite: coin_balance has a user's current amount, and coin_ledger has a
 * line for each change together with the balance it led to. post writes both tables, and buyCourse
 * calls it last, once ownership and funds are checked and the order and purchase rows are stored.
 * post opens no transaction itself, so its two writes stand or fall together only when the caller
 * holds one, as buyCourse does.
 */
#include "CoinBank.h"

#include "Accounts.h"
#include "Clock.h"
#include "ServiceError.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

CoinBank::CoinBank(SQLite::Database &db)
    : m_db(db)
{
}

long long CoinBank::balance(int64_t user)
{
    SQLite::Statement q(m_db, "SELECT amount FROM coin_balance WHERE user_id = ?");
    q.bind(1, user);
    // A user without a row counts as having 0 coins, so no row has to exist before the first post.
    return q.executeStep() ? q.getColumn(0).getInt64() : 0;
}

long long CoinBank::post(int64_t user, long long variate, const std::string &description)
{
    long long next = balance(user) + variate;
    // The upsert stores the new total, not the change, so it depends on the balance read just
    // above still being current.
    SQLite::Statement up(m_db, "INSERT INTO coin_balance(user_id, amount) VALUES(?, ?)"
                               " ON CONFLICT(user_id) DO UPDATE SET amount = excluded.amount");
    up.bind(1, user);
    up.bind(2, static_cast<int64_t>(next));
    up.exec();
    SQLite::Statement line(m_db, "INSERT INTO coin_ledger(user_id, variate, balance, description,"
                                 " created_ms) VALUES(?, ?, ?, ?, ?)");
    line.bind(1, user);
    line.bind(2, static_cast<int64_t>(variate));
    line.bind(3, static_cast<int64_t>(next));
    line.bind(4, description);
    line.bind(5, static_cast<int64_t>(Clock::epochMs()));
    line.exec();
    return next;
}

std::vector<CoinBank::LedgerLine> CoinBank::ledger(int64_t user, const std::string &variation,
                                                   int limit, int offset)
{
    // The filter is chosen from fixed texts and variation itself never enters the SQL. Any value
    // other than the two named ones lists every line.
    std::string filter;
    if (variation == "income")
        filter = " AND variate > 0";
    else if (variation == "expense")
        filter = " AND variate < 0";
    // Ordering by the ascending id puts the newest line first even when two lines share a
    // millisecond.
    SQLite::Statement q(m_db, "SELECT variate, balance, description, created_ms FROM coin_ledger"
                              " WHERE user_id = ?" + filter
                                  + " ORDER BY id DESC LIMIT ? OFFSET ?");
    q.bind(1, user);
    q.bind(2, limit);
    q.bind(3, offset);
    std::vector<LedgerLine> out;
    while (q.executeStep())
        out.push_back({q.getColumn(0).getInt64(), q.getColumn(1).getInt64(),
                       q.getColumn(2).getString(), q.getColumn(3).getInt64()});
    return out;
}

bool CoinBank::owns(int64_t user, const std::string &knowledgeId)
{
    SQLite::Statement q(m_db, "SELECT 1 FROM purchases WHERE user_id = ? AND knowledge_id = ?");
    q.bind(1, user);
    q.bind(2, knowledgeId);
    return q.executeStep();
}

int CoinBank::purchaseCount(int64_t user)
{
    SQLite::Statement q(m_db, "SELECT COUNT(*) FROM purchases WHERE user_id = ?");
    q.bind(1, user);
    q.executeStep();
    return q.getColumn(0).getInt();
}

CoinBank::Order CoinBank::buyCourse(int64_t user, const std::string &knowledgeId,
                                    const std::string &title, long long unitPrice, int count,
                                    const std::string &payType)
{
    SQLite::Transaction tx(m_db);
    // Both checks come before the first write. A throw here or later leaves tx uncommitted, and
    // its destructor rolls everything back.
    if (owns(user, knowledgeId))
        throw ServiceError("MER00003", "您已购买过该课程");
    long long amount = unitPrice * count;
    // The full amount must be covered: at price 30 and count 2, a balance of 59 throws, while 60
    // passes and ends at 0.
    if (balance(user) < amount)
        throw ServiceError("ACM00001", "祖尔玛币余额不足");
    Order order;
    // order_no is the primary key, so the random digits keep apart orders made in the same
    // millisecond.
    order.orderNo = "ZO" + std::to_string(Clock::epochMs()) + Accounts::randomDigits(4);
    order.amount = amount;
    SQLite::Statement o(m_db, "INSERT INTO orders(order_no, user_id, goods_id, goods_num, amount,"
                              " pay_type, created_at) VALUES(?, ?, ?, ?, ?, ?, ?)");
    o.bind(1, order.orderNo);
    o.bind(2, user);
    o.bind(3, knowledgeId);
    o.bind(4, count);
    o.bind(5, static_cast<int64_t>(amount));
    o.bind(6, payType);
    o.bind(7, Clock::now());
    o.exec();
    SQLite::Statement p(m_db,
                        "INSERT INTO purchases(user_id, knowledge_id, order_no) VALUES(?, ?, ?)");
    p.bind(1, user);
    p.bind(2, knowledgeId);
    p.bind(3, order.orderNo);
    p.exec();
    order.balance = post(user, -amount, "购买课程：" + title);
    tx.commit();
    return order;
}

/*
 * Writes two demo accounts and their starting state through the service's own classes. Each
 * account is created first, because the id it returns keys the coins, medals, history and messages
 * that follow.
 */
#include "DemoData.h"

#include "Clock.h"
#include "Md5.h"

#include <SQLiteCpp/Transaction.h>

void DemoData::seed(SQLite::Database &db, const Catalogue &catalogue, Accounts &accounts,
                    CoinBank &coins, Achievements &achievements, UserLibrary &library,
                    Mailbox &mailbox)
{
    // One transaction covers everything, provided the helpers work on this same connection. A
    // failure then leaves no users behind, and the next start still finds the database fresh.
    SQLite::Transaction tx(db);
    const std::string password = Md5::hex(kPassword);

    Accounts::NewUser lele{"10001", "ZR10001", "lele", "13800138000", password, "乐乐",
                           catalogue.image("avatar-lele"), Clock::yearsFromNow(1)};
    int64_t vip = accounts.create(lele);
    // post adds to the balance, so a user without a row ends at 200 and has a matching ledger
    // line.
    coins.post(vip, 200, "新用户礼包");
    achievements.earnMedal(vip, 1);
    achievements.earnMedal(vip, 9);
    accounts.setWornMedal(vip, 1);
    library.recordProgress(vip, "aly-kv1001", 4);
    library.recordProgress(vip, "aly-p-rhyme-e03", 5);
    library.recordProgress(vip, "aly-p-panda-e01", 2);
    library.setFavourite(vip, {"p-panda", "4", "熊猫乐乐 第二季", catalogue.image("cover-panda"),
                               "竹林里的快乐冒险", ""},
                         true);

    Accounts::NewUser doudou{"10002", "ZR10002", "doudou", "13900139000", password, "豆豆",
                             catalogue.image("avatar-doudou"), ""};
    int64_t plain = accounts.create(doudou);
    coins.post(plain, 20, "新用户礼包");
    achievements.earnMedal(plain, 1);
    accounts.setWornMedal(plain, 1);

    // The notices every demo family has, the latest one unread.
    for (int64_t user : {vip, plain}) {
        mailbox.post(user, Mailbox::kSystem, "欢迎来到祖尔玛",
                     "宝贝的专属频道已经开通，和爸爸妈妈一起发现好看的节目吧。");
        // Only the welcome notice exists at this point, so it alone becomes read; the two messages
        // posted below stay unread.
        mailbox.markAllRead(user);
        mailbox.post(user, Mailbox::kMedal, "获得新徽章", "恭喜宝贝获得“初来乍到”徽章，快去徽章墙看看吧。");
        mailbox.post(user, Mailbox::kCoin, "祖尔玛币到账", "新用户礼包：祖尔玛币已放进你的钱包。");
    }

    tx.commit();
}

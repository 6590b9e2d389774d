/*
 * Keeps users, session tokens, SMS codes and QR scan codes as rows of one SQLite database. Each
 * call prepares its own statement on the shared connection, so nothing is cached between calls and
 * the rows are the whole state. No method opens a transaction; callers that need several calls to
 * succeed or fail together wrap them in one. An SMS code goes through issueSmsCode, checkSmsCode
 * and then useSmsCodes, a scan code through createScanCode, confirmScan and then markScanUsed,
 * with scanStatus telling where it stands.
 */
#include "Accounts.h"

#include "Clock.h"
#include "OsRandom.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <cctype>

namespace {

// readUser picks columns by position, so this order must match its indexes. byToken repeats the
// list with a table prefix and has to change along with it.
const char *const kUserColumns =
    "id, user_id, zur_id, user_name, phone, baby_name, user_icon, vip_expire, create_time";

// Expects a statement whose executeStep has just returned a row.
UserRecord readUser(SQLite::Statement &q)
{
    UserRecord u;
    u.id = q.getColumn(0).getInt64();
    u.userId = q.getColumn(1).getString();
    u.zurId = q.getColumn(2).getString();
    u.userName = q.getColumn(3).getString();
    u.phone = q.getColumn(4).getString();
    u.babyName = q.getColumn(5).getString();
    u.userIcon = q.getColumn(6).getString();
    u.vipExpire = q.getColumn(7).getString();
    u.createTime = q.getColumn(8).getString();
    // Compared as text, so the stored expiry must use the same sortable layout as Clock::now().
    // The flag is worked out at read time: a record held for long does not notice that its VIP has
    // lapsed.
    u.vip = !u.vipExpire.empty() && u.vipExpire > Clock::now();
    return u;
}

} // namespace

Accounts::Accounts(SQLite::Database &db)
    : m_db(db)
{
}

std::string Accounts::randomHex(size_t bytes)
{
    return OsRandom::hex(bytes);
}

std::string Accounts::randomDigits(size_t count)
{
    return OsRandom::digits(count);
}

int64_t Accounts::create(const NewUser &user)
{
    SQLite::Statement q(m_db, "INSERT INTO users(user_id, zur_id, user_name, phone, password_md5,"
                              " baby_name, user_icon, vip_expire, create_time)"
                              " VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)");
    q.bind(1, user.userId);
    q.bind(2, user.zurId);
    q.bind(3, user.userName);
    q.bind(4, user.phone);
    q.bind(5, user.passwordMd5);
    q.bind(6, user.babyName);
    q.bind(7, user.userIcon);
    q.bind(8, user.vipExpire);
    q.bind(9, Clock::now());
    q.exec();
    // SQLite keeps this value per connection, so it is read before anything else can insert.
    // createForPhone passes it to byId, which relies on users.id being the rowid.
    return m_db.getLastInsertRowid();
}

std::optional<UserRecord> Accounts::byId(int64_t id)
{
    SQLite::Statement q(m_db, std::string("SELECT ") + kUserColumns + " FROM users WHERE id = ?");
    q.bind(1, id);
    if (!q.executeStep())
        return std::nullopt;
    return readUser(q);
}

std::optional<UserRecord> Accounts::byLogin(const std::string &nameOrPhone)
{
    SQLite::Statement q(m_db, std::string("SELECT ") + kUserColumns
                                  + " FROM users WHERE user_name = ? OR phone = ? LIMIT 1");
    q.bind(1, nameOrPhone);
    q.bind(2, nameOrPhone);
    if (!q.executeStep())
        return std::nullopt;
    return readUser(q);
}

// The token alone decides: it resolves to its user until endToken deletes the row, and created_at
// plays no part. The inner join gives nothing for a token whose user row is gone.
std::optional<UserRecord> Accounts::byToken(const std::string &token)
{
    SQLite::Statement q(m_db, std::string("SELECT u.id, u.user_id, u.zur_id, u.user_name, u.phone,"
                                          " u.baby_name, u.user_icon, u.vip_expire, u.create_time"
                                          " FROM tokens t JOIN users u ON u.id = t.user_id"
                                          " WHERE t.token = ?"));
    q.bind(1, token);
    if (!q.executeStep())
        return std::nullopt;
    return readUser(q);
}

// Only the given hash is lowercased, so the stored one must already be in lower case: a stored 'a'
// matches a given 'A', but a stored 'A' matches neither.
bool Accounts::passwordMatches(int64_t id, const std::string &passwordMd5)
{
    SQLite::Statement q(m_db, "SELECT password_md5 FROM users WHERE id = ?");
    q.bind(1, id);
    if (!q.executeStep())
        return false;
    std::string stored = q.getColumn(0).getString();
    if (stored.size() != passwordMd5.size())
        return false;
    // Differences are gathered over the full length instead of stopping at the first one, so the
    // time taken does not tell where the strings part.
    unsigned diff = 0;
    for (size_t i = 0; i < stored.size(); ++i)
        diff |= static_cast<unsigned char>(stored[i])
                ^ static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(passwordMd5[i])));
    return diff == 0;
}

// Does not look for an existing account with this phone; the caller does that first. vipExpire
// stays empty, so the new user starts without VIP.
UserRecord Accounts::createForPhone(const std::string &phone, const std::string &defaultIcon)
{
    // MAX gives NULL on an empty table, hence COALESCE: the first user gets 0 + 10001 = 10001, and
    // with a highest id of 7 the next gets 10008. The same number goes into the user id, the
    // second id and the name.
    SQLite::Statement next(m_db, "SELECT COALESCE(MAX(id), 0) + 10001 FROM users");
    next.executeStep();
    std::string number = std::to_string(next.getColumn(0).getInt64());
    NewUser u;
    u.userId = number;
    u.zurId = "ZR" + number;
    u.userName = "zurma" + number;
    u.phone = phone;
    u.passwordMd5 = randomHex(16);  // no password until one is set
    // Takes the last four characters: an 11-character phone is cut from position 7, while one
    // shorter than four is used whole, as the subtraction would wrap around.
    u.babyName = "宝宝" + phone.substr(phone.size() >= 4 ? phone.size() - 4 : 0);
    u.userIcon = defaultIcon;
    return *byId(create(u));
}

// Adds a row and leaves the user's earlier tokens alone, so several sessions can be open at once.
std::string Accounts::issueToken(int64_t id)
{
    std::string token = randomHex(24);
    SQLite::Statement q(m_db, "INSERT INTO tokens(token, user_id, created_at) VALUES(?, ?, ?)");
    q.bind(1, token);
    q.bind(2, id);
    q.bind(3, Clock::now());
    q.exec();
    return token;
}

void Accounts::endToken(const std::string &token)
{
    SQLite::Statement q(m_db, "DELETE FROM tokens WHERE token = ?");
    q.bind(1, token);
    q.exec();
}

// An empty expire ends the VIP, since readUser takes empty as none.
void Accounts::setVip(int64_t id, const std::string &expire)
{
    SQLite::Statement q(m_db, "UPDATE users SET vip_expire = ? WHERE id = ?");
    q.bind(1, expire);
    q.bind(2, id);
    q.exec();
}

// 0 stands both for an unknown user and for a NULL column, which SQLite reads as 0.
int64_t Accounts::wornMedal(int64_t id)
{
    SQLite::Statement q(m_db, "SELECT worn_medal FROM users WHERE id = ?");
    q.bind(1, id);
    return q.executeStep() ? q.getColumn(0).getInt64() : 0;
}

void Accounts::setWornMedal(int64_t id, int64_t seq)
{
    SQLite::Statement q(m_db, "UPDATE users SET worn_medal = ? WHERE id = ?");
    q.bind(1, seq);
    q.bind(2, id);
    q.exec();
}

namespace {

// These words are stored in sms_codes.purpose, so changing one cuts off the rows already written.
// A new purpose needs its own branch here, or it would share its codes with sign-in.
const char *purposeName(Accounts::SmsPurpose purpose)
{
    return purpose == Accounts::SmsPurpose::Order ? "order" : "signin";
}

} // namespace

std::optional<std::string> Accounts::issueSmsCode(const std::string &phone, SmsPurpose purpose)
{
    // A code that was used does not hold the next one back.
    SQLite::Statement recent(m_db, "SELECT COUNT(*) FROM sms_codes WHERE phone = ? AND purpose = ?"
                                   " AND used = 0 AND created_at > ?");
    recent.bind(1, phone);
    recent.bind(2, purposeName(purpose));
    // With 60 seconds, a code made at 1000 still blocks at 1059 (1000 > 999) but not at 1060. A
    // code voided by wrong tries is still unused, so it blocks as well.
    recent.bind(3, static_cast<int64_t>(Clock::epochSeconds() - kSmsResendSeconds));
    if (recent.executeStep() && recent.getColumn(0).getInt() > 0)
        return std::nullopt;
    std::string code = randomDigits(6);
    // used and attempts are left to the table's defaults, which must be 0 for the later checks to
    // accept the code.
    SQLite::Statement q(m_db, "INSERT INTO sms_codes(phone, code, created_at, purpose) VALUES(?, ?, ?, ?)");
    q.bind(1, phone);
    q.bind(2, code);
    q.bind(3, static_cast<int64_t>(Clock::epochSeconds()));
    q.bind(4, purposeName(purpose));
    q.exec();
    return code;
}

std::optional<std::string> Accounts::latestSmsCode(const std::string &phone, SmsPurpose purpose)
{
    SQLite::Statement q(m_db, "SELECT code FROM sms_codes WHERE phone = ? AND purpose = ? AND used = 0"
                              " AND attempts < ? AND created_at >= ? ORDER BY id DESC LIMIT 1");
    q.bind(1, phone);
    q.bind(2, purposeName(purpose));
    q.bind(3, kSmsAttempts);
    // A code made at 1000 is still returned at 1300 and no longer at 1301.
    q.bind(4, static_cast<int64_t>(Clock::epochSeconds() - kSmsLifetimeSeconds));
    if (!q.executeStep())
        return std::nullopt;
    return q.getColumn(0).getString();
}

bool Accounts::checkSmsCode(const std::string &phone, SmsPurpose purpose, const std::string &code)
{
    // Only the newest code of the kind is live.
    SQLite::Statement q(m_db, "SELECT id, code, used, attempts, created_at FROM sms_codes"
                              " WHERE phone = ? AND purpose = ? ORDER BY id DESC LIMIT 1");
    q.bind(1, phone);
    q.bind(2, purposeName(purpose));
    if (!q.executeStep())
        return false;
    const int64_t id = q.getColumn(0).getInt64();
    // The limits match latestSmsCode. With four misses the code is still compared; a fifth miss
    // brings attempts to 5, and from then on even the right code is refused.
    const bool live = q.getColumn(2).getInt() == 0 && q.getColumn(3).getInt() < kSmsAttempts
                      && q.getColumn(4).getInt64() >= Clock::epochSeconds() - kSmsLifetimeSeconds;
    if (!live)
        return false;
    // A match leaves the row as it is, so the code keeps passing until the caller runs
    // useSmsCodes.
    if (q.getColumn(1).getString() == code)
        return true;
    SQLite::Statement miss(m_db, "UPDATE sms_codes SET attempts = attempts + 1 WHERE id = ?");
    miss.bind(1, id);
    miss.exec();
    return false;
}

// Marks older codes too, not just the newest. This also lifts the resend wait, as issueSmsCode
// counts unused codes only.
void Accounts::useSmsCodes(const std::string &phone, SmsPurpose purpose)
{
    SQLite::Statement q(m_db, "UPDATE sms_codes SET used = 1 WHERE phone = ? AND purpose = ?");
    q.bind(1, phone);
    q.bind(2, purposeName(purpose));
    q.exec();
}

std::string Accounts::createScanCode()
{
    std::string code = "ZURMA-" + randomHex(12);
    SQLite::Statement q(m_db,
                        "INSERT INTO scan_codes(code, created_at, state) VALUES(?, ?, 'pending')");
    q.bind(1, code);
    q.bind(2, static_cast<int64_t>(Clock::epochSeconds()));
    q.exec();
    return code;
}

// An unknown code returns the default status: Unknown with user 0.
Accounts::ScanStatus Accounts::scanStatus(const std::string &code)
{
    SQLite::Statement q(m_db, "SELECT created_at, state, user_id FROM scan_codes WHERE code = ?");
    q.bind(1, code);
    if (!q.executeStep())
        return {};
    long long created = q.getColumn(0).getInt64();
    std::string state = q.getColumn(1).getString();
    ScanStatus s;
    s.userId = q.getColumn(2).getInt64();
    // The stored states are tested before the age, so only a pending code can expire. Expired is
    // never written to the table: a code made at 1000 is Pending at 1180 and Expired at 1181.
    if (state == "used")
        s.state = ScanState::Used;
    else if (state == "confirmed")
        s.state = ScanState::Confirmed;
    else if (Clock::epochSeconds() - created > kScanLifetimeSeconds)
        s.state = ScanState::Expired;
    else
        s.state = ScanState::Pending;
    return s;
}

// Only a pending code can be confirmed, so a later confirmation returns false and the first user
// stays on the row.
bool Accounts::confirmScan(const std::string &code, int64_t userId)
{
    if (scanStatus(code).state != ScanState::Pending)
        return false;
    SQLite::Statement q(m_db, "UPDATE scan_codes SET state = 'confirmed', user_id = ? WHERE code = ?");
    q.bind(1, userId);
    q.bind(2, code);
    return q.exec() == 1;
}

// user_id is kept, so scanStatus still reports who confirmed the code.
void Accounts::markScanUsed(const std::string &code)
{
    SQLite::Statement q(m_db, "UPDATE scan_codes SET state = 'used' WHERE code = ?");
    q.bind(1, code);
    q.exec();
}

std::vector<std::string> Accounts::pendingScanCodes()
{
    // The age limit includes exactly 180 seconds, the same edge as in scanStatus, so no code
    // listed here is already expired there.
    SQLite::Statement q(m_db, "SELECT code FROM scan_codes WHERE state = 'pending'"
                              " AND created_at >= ? ORDER BY created_at DESC LIMIT 20");
    q.bind(1, static_cast<int64_t>(Clock::epochSeconds() - kScanLifetimeSeconds));
    std::vector<std::string> out;
    while (q.executeStep())
        out.push_back(q.getColumn(0).getString());
    return out;
}

/*
 * Gives out a user's mailbox in pages, marks messages as read and reports the unread count. The
 * envelope routes take the account from requireUser and pass its id to the mailbox with each call,
 * while the development route finds its user by login. Replies carry unreadCount as it stands
 * after the change, so a caller need not ask for it separately.
 */
#include "MessageEndpoints.h"

#include "ServiceError.h"

#include <algorithm>
#include <array>

namespace {

using Json = nlohmann::ordered_json;

Json unreadAnswer(int unread)
{
    Json j;
    j["unreadCount"] = unread;
    return j;
}

// The id goes out as text, the form in which read takes it back, and the read flag as 1 or 0, not
// as a boolean.
Json messageEntry(const Mailbox::Message &m)
{
    Json j;
    j["messageId"] = std::to_string(m.id);
    j["messageType"] = m.kind;
    j["title"] = m.title;
    j["content"] = m.content;
    j["createTime"] = m.createdAt;
    j["readStatus"] = m.read ? 1 : 0;
    return j;
}

} // namespace

MessageEndpoints::MessageEndpoints(ServiceContext &ctx)
    : m_ctx(ctx)
{
}

void MessageEndpoints::addTo(RouteTable &t)
{
    using P = ParamType;
    t.envelope("/mes/queryMessageList", Access::User, {{"pageNum", P::Int}, {"pageSize", P::Int}},
               [this](RequestContext &c) { return list(c); });
    t.envelope("/mes/queryUnreadCount", Access::User, {}, [this](RequestContext &c) { return unread(c); });
    t.envelope("/mes/readMessage", Access::User, {{"messageId", P::Text}},
               [this](RequestContext &c) { return read(c); });
    t.envelope("/mes/readAllMessages", Access::User, {}, [this](RequestContext &c) { return readAll(c); });
    t.dev(Method::Post, "/dev/messages",
          {{"user", P::Text}, {"title", P::Text}, {"content", P::Text, false}, {"kind", P::Text, false}},
          [this](RequestContext &c) { return devPost(c); });
}

Reply MessageEndpoints::list(RequestContext &c)
{
    const UserRecord &user = c.requireUser();
    // Page 2 with size 20 skips 20 messages; the clamps keep that product within an int.
    long long pageNum = std::clamp(c.integer("pageNum", 1), 1LL, 100000LL);
    long long pageSize = std::clamp(c.integer("pageSize", 20), 1LL, 100LL);
    Json items = Json::array();
    for (const auto &m : m_ctx.mailbox.page(user.id, static_cast<int>((pageNum - 1) * pageSize),
                                            static_cast<int>(pageSize)))
        items.push_back(messageEntry(m));
    Json j = m_ctx.records.resultList(items, m_ctx.mailbox.count(user.id), pageNum, pageSize);
    // Counted for the user's whole mailbox, not for the page just built.
    j["unreadCount"] = m_ctx.mailbox.unread(user.id);
    return j;
}

Reply MessageEndpoints::unread(RequestContext &c)
{
    return unreadAnswer(m_ctx.mailbox.unread(c.requireUser().id));
}

Reply MessageEndpoints::read(RequestContext &c)
{
    const UserRecord &user = c.requireUser();
    const std::string text = c.text("messageId");
    // At most 18 digits pass, and the largest such number, 999999999999999999, fits a 64-bit
    // integer, so stoll below cannot throw. Empty text, signs and spaces fail as well. The digits
    // test must stay ahead of markRead for that reason; an ill-formed id and one that markRead
    // refuses get the same error.
    const bool digits = !text.empty() && text.size() < 19
                        && std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
    if (!digits || !m_ctx.mailbox.markRead(user.id, std::stoll(text)))
        throw ServiceError("MES00404", "消息不存在");
    return unreadAnswer(m_ctx.mailbox.unread(user.id));
}

Reply MessageEndpoints::readAll(RequestContext &c)
{
    const UserRecord &user = c.requireUser();
    m_ctx.mailbox.markAllRead(user.id);
    // Answers 0 directly after marking, without counting again.
    return unreadAnswer(0);
}

Reply MessageEndpoints::devPost(RequestContext &c)
{
    auto user = m_ctx.accounts.byLogin(c.text("user"));
    if (!user)
        throw ServiceError("DEV00404", "用户不存在", 404);
    const std::string kind = c.has("kind") ? c.text("kind") : Mailbox::kSystem;
    const std::array kinds{Mailbox::kSystem, Mailbox::kMedal, Mailbox::kCoin};
    // The kinds are C strings; comparing each with the std::string kind compares the text, not the
    // addresses.
    if (std::none_of(kinds.begin(), kinds.end(), [&kind](const char *k) { return kind == k; }))
        throw ServiceError("DEV00400", "kind 应为 system、medal 或 coin", 400);
    Json j;
    // Posting comes before counting, so the count is taken with the new message in the mailbox.
    j["messageId"] = std::to_string(m_ctx.mailbox.post(user->id, kind, c.text("title"), c.text("content")));
    j["unreadCount"] = m_ctx.mailbox.unread(user->id);
    return j;
}

/*
 * Answers development requests by reading or changing the shared ServiceContext directly. addTo
 * binds each route to a member or the fault list through a lambda that captures this, so the
 * object must live as long as the table can call it. Handlers that change an account resolve the
 * user first and throw ServiceError when that fails, so a refused request leaves the account as it
 * was.
 */
#include "DevEndpoints.h"

#include "Clock.h"
#include "ServiceError.h"

#include <iostream>

namespace {

using Json = nlohmann::ordered_json;

} // namespace

DevEndpoints::DevEndpoints(ServiceContext &ctx)
    : m_ctx(ctx)
{
}

void DevEndpoints::addTo(RouteTable &t)
{
    using P = ParamType;
    t.dev(Method::Get, "/dev/sms", {{"phone", P::Text}, {"purpose", P::Text, false}},
          [this](RequestContext &c) { return sms(c); });
    t.dev(Method::Get, "/dev/scan/pending", {}, [this](RequestContext &c) { return pendingScans(c); });
    t.dev(Method::Post, "/dev/scan/confirm", {{"code", P::Text}, {"user", P::Text}},
          [this](RequestContext &c) { return confirmScan(c); });
    t.dev(Method::Get, "/dev/faults", {}, [this](RequestContext &) -> Reply { return m_ctx.faults.list(); });
    t.dev(Method::Post, "/dev/faults", {{"path", P::Text}}, [this](RequestContext &c) { return setFault(c); });
    t.dev(Method::Delete, "/dev/faults", {{"path", P::Text, false}},
          [this](RequestContext &c) { return clearFaults(c); });
    t.dev(Method::Post, "/dev/vip", {{"user", P::Text, false}, {"token", P::Text, false}, {"vip", P::Bool}},
          [this](RequestContext &c) { return setVip(c); });
}

Reply DevEndpoints::sms(RequestContext &c)
{
    std::string phone = c.text("phone");
    // An absent purpose falls back to signin, so the check below can refuse only a value the
    // caller supplied.
    const std::string purpose = c.has("purpose") ? c.text("purpose") : "signin";
    if (purpose != "signin" && purpose != "order")
        throw ServiceError("DEV00400", "purpose 应为 signin 或 order", 400);
    auto code = m_ctx.accounts.latestSmsCode(
        phone, purpose == "order" ? Accounts::SmsPurpose::Order : Accounts::SmsPurpose::SignIn);
    if (!code)
        throw ServiceError("DEV00404", "没有待用的验证码", 404);
    Json j;
    j["phone"] = phone;
    j["code"] = *code;
    j["purpose"] = purpose;
    return j;
}

Reply DevEndpoints::pendingScans(RequestContext &)
{
    Json j;
    j["codes"] = m_ctx.accounts.pendingScanCodes();
    return j;
}

Reply DevEndpoints::confirmScan(RequestContext &c)
{
    auto user = m_ctx.accounts.byLogin(c.text("user"));
    if (!user)
        throw ServiceError("DEV00404", "用户不存在", 404);
    // The user is resolved before the code is touched, so an unknown user leaves the scan as it
    // was. A false result here becomes 409, which keeps a code in the wrong state apart from the
    // 404 for a missing user.
    if (!m_ctx.accounts.confirmScan(c.text("code"), user->id))
        throw ServiceError("DEV00409", "二维码不在等待确认状态", 409);
    std::cout << "扫码登录已确认，用户 " << user->userName << std::endl;
    Json j;
    j["code"] = c.text("code");
    j["user"] = user->userName;
    j["confirmed"] = true;
    return j;
}

Reply DevEndpoints::setFault(RequestContext &c)
{
    std::string error;
    // A refusal comes back as an empty result with the reason in error, which becomes the reply's
    // message.
    auto fault = Fault::fromJson(c.params, error);
    if (!fault)
        throw ServiceError("DEV00400", error, 400);
    m_ctx.faults.set(*fault);
    return fault->toJson();
}

Reply DevEndpoints::clearFaults(RequestContext &c)
{
    Json j;
    // Clearing one path answers 1 or 0, so a path without a fault is no error. Without a path the
    // answer is the text "all", so cleared is a number in one form and a string in the other.
    if (c.has("path"))
        j["cleared"] = m_ctx.faults.clear(c.text("path")) ? 1 : 0;
    else {
        m_ctx.faults.clearAll();
        j["cleared"] = "all";
    }
    return j;
}

Reply DevEndpoints::setVip(RequestContext &c)
{
    // The token wins when both are sent; user is read only without it.
    auto user = c.has("token") ? m_ctx.accounts.byToken(c.text("token"))
                               : m_ctx.accounts.byLogin(c.text("user"));
    if (!user)
        throw ServiceError("DEV00404", "用户不存在", 404);
    bool vip = c.boolean("vip");
    // VIP is passed on as an expiry time: switching it on again restarts the year from now instead
    // of adding one, and switching it off passes an empty string.
    m_ctx.accounts.setVip(user->id, vip ? Clock::yearsFromNow(1) : std::string());
    Json j;
    j["user"] = user->userName;
    j["vip"] = vip;
    return j;
}

#include "mine/SignInReply.h"

#include "network/QUROUserInfoViewModel.h"

namespace {
QString textOf(const Json &data, const char *key)
{
    if (!data.is_object())
        return {};
    auto it = data.find(key);
    return it != data.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}
} // namespace

SignInReply::Outcome SignInReply::apply(const HttpReply &reply, QString &message)
{
    if (!reply)
        return Outcome::NoReply;
    const Json &data = reply->data;
    const bool hasBody = data.is_object() && data.contains("body") && !data["body"].is_null();
    if (hasBody && QUROUserInfoViewModel::shareInstance()->bindUserInfoModel(data["body"])) {
        message.clear();
        return Outcome::SignedIn;
    }
    message = textOf(data, "msgInfo");
    if (hasBody && message.isEmpty())
        message = QStringLiteral("登录信息无法识别"); // a body the session cannot read
    return Outcome::Rejected;
}

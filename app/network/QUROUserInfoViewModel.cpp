#include "network/QUROUserInfoViewModel.h"

#include "core/Async.h"
#include "core/Config.h"
#include "network/CredentialStore.h"
#include "network/QURODioNetWorkRequest.h"
#include "network/QUROUserInfoModel.h"
#include "network/QuroQueryMesUserInfoModel.h"
#include "network/QuroQueryVipInfoModel.h"

#include <QDebug>
#include <QQmlEngine>

namespace {

const QString kMesUserInfoPath = QStringLiteral("/mes/queryMesUserInfo");
const QString kMesVipInfoPath = QStringLiteral("/mes/queryMesVipInfo");

// A copy of `json` fit for a log line: secret members are masked.
Json redacted(Json json)
{
    static const char *const secretKeys[] = {"token", "sign", "accessKeyId", "accessKeySecret", "securityToken"};
    if (json.is_object()) {
        for (auto it = json.begin(); it != json.end(); ++it) {
            const bool secret = std::any_of(std::begin(secretKeys), std::end(secretKeys),
                                            [&](const char *key) { return it.key() == key; });
            it.value() = secret ? Json("***") : redacted(std::move(it.value()));
        }
    } else if (json.is_array()) {
        for (auto &item : json)
            item = redacted(std::move(item));
    }
    return json;
}

Json envelopeBody(const Json &data)
{
    if (!data.is_object())
        return Json();
    const auto it = data.find("body");
    return it == data.end() ? Json() : *it;
}

} // namespace

QUROUserInfoViewModel::QUROUserInfoViewModel(std::shared_ptr<CredentialStore> store, QObject *parent)
    : QObject(parent)
    , m_store(std::move(store))
    , m_userIcon(Config::instance().defaultAvatarUrl)
{
    restoreToken();
}

QUROUserInfoViewModel::~QUROUserInfoViewModel() = default;

QUROUserInfoViewModel *QUROUserInfoViewModel::shareInstance()
{
    static auto *session = new QUROUserInfoViewModel(CredentialStore::createDefault());
    return session;
}

QUROUserInfoViewModel *QUROUserInfoViewModel::create(QQmlEngine *, QJSEngine *)
{
    auto *session = shareInstance();
    QQmlEngine::setObjectOwnership(session, QQmlEngine::CppOwnership);
    return session;
}

void QUROUserInfoViewModel::restoreToken()
{
    const quint64 epoch = m_epoch;
    async::then(m_store->read(QString::fromLatin1(kTokenKey)), this, [this, epoch](const CredentialReply &reply) {
        const QString stored = reply.value.value_or(QString());
        qInfo().noquote() << "取到token：" << (stored.isEmpty() ? "否" : "是");
        // A sign-in or sign-out while the store was read is newer than it.
        if (stored.isEmpty() || epoch != m_epoch)
            return;
        m_token = stored;
        emit sessionChanged();
        queryMesUserInfo();
    });
}

void QUROUserInfoViewModel::queryMesUserInfo()
{
    auto request = QURODioNetWorkRequest::POST_RequestForResponse(kMesUserInfoPath, Json(), {});
    async::then(request, this, [this, epoch = m_epoch](const HttpReply &reply) {
        if (!reply || !isCurrent(epoch, kMesUserInfoPath))
            return;
        const auto info = QuroQueryMesUserInfoModel::fromJson(envelopeBody(reply->data));
        if (!info) {
            qWarning().noquote() << "会员信息无法解析：" << info.error().toString();
            return;
        }
        applyMesUserInfo(info.value());
        if (m_isVip)
            queryMesVipInfo();
        else
            emit sessionChanged();
    });
}

bool QUROUserInfoViewModel::isCurrent(quint64 epoch, const QString &path) const
{
    if (epoch == m_epoch)
        return true;
    qInfo().noquote() << "answer for an ended session dropped:" << path;
    return false;
}

void QUROUserInfoViewModel::applyMesUserInfo(std::shared_ptr<const QuroQueryMesUserInfoModel> info)
{
    m_mesUserInfo = std::move(info);
    m_isVip = m_mesUserInfo->isVip >= 1;
    m_babyName = m_mesUserInfo->babyName;
    m_userIcon = m_mesUserInfo->userIcon;
    m_levIcon = m_mesUserInfo->levIcon;
}

void QUROUserInfoViewModel::queryMesVipInfo()
{
    const HttpHeaders headers{{QStringLiteral("token"), m_token}};
    auto request = QURODioNetWorkRequest::POST_RequestForResponse(kMesVipInfoPath, Json(), headers);
    async::then(request, this, [this, epoch = m_epoch](const HttpReply &reply) {
        if (!reply || !isCurrent(epoch, kMesVipInfoPath))
            return;
        qInfo().noquote() << "打印一下 vip 信息：" << QString::fromStdString(redacted(reply->data).dump());
        const auto info = QuroQueryVipInfoModel::fromJson(reply->data);
        if (!info) {
            qWarning().noquote() << "VIP 信息无法解析：" << info.error().toString();
            return;
        }
        m_vipInfo = info.value();
        const QDate expiry = m_vipInfo->expireTime.toLocalTime().date();
        m_vipExpireText = QStringLiteral("您的会员有效期至\n") + expiry.toString(QStringLiteral("yyyy-MM-dd"));
        qInfo().noquote() << "打印一下 vipExpireTime 信息：" << m_vipExpireText;
        emit sessionChanged();
    });
}

bool QUROUserInfoViewModel::bindUserInfoModel(const Json &json)
{
    const auto login = QUROUserInfoModel::fromJson(json);
    if (!login) {
        qWarning().noquote() << "登录信息无法解析：" << login.error().toString();
        return false;
    }
    beginSession();
    m_loginInfo = login.value();
    m_babyName = m_loginInfo->babyName;
    m_userIcon = m_loginInfo->userIcon;
    m_token = m_loginInfo->token;
    qInfo().noquote() << "登录成功！";

    async::then(m_store->write(QString::fromLatin1(kTokenKey), m_token), this, [](const CredentialReply &reply) {
        if (!reply.ok)
            qWarning() << "token could not be stored";
    });
    return true;
}

void QUROUserInfoViewModel::resetFields()
{
    beginSession();
    m_loginInfo.reset();
    m_mesUserInfo.reset();
    m_vipInfo.reset();
    m_babyName.reset();
    m_userIcon = Config::instance().defaultAvatarUrl;
    m_levIcon.reset();
    m_isVip = false;
    m_vipExpireText.clear();
    m_token.clear();
}

void QUROUserInfoViewModel::excuteExitAndUpdate(std::function<void()> done)
{
    resetFields();
    auto removal = m_store->remove(QString::fromLatin1(kTokenKey));
    async::then(removal, this, [this, done = std::move(done)](const CredentialReply &reply) {
        if (!reply.ok)
            qWarning() << "stored token could not be removed";
        emit sessionChanged();
        if (done)
            done();
    });
}

void QUROUserInfoViewModel::applyHostUpdate(const QString &token, const QString &babyName, const QString &userId,
                                            const std::optional<QString> &userIcon, bool isVip)
{
    if (token != m_token)
        beginSession();
    m_token = token;
    m_babyName = babyName;
    m_userId = userId;
    if (userIcon)
        m_userIcon = *userIcon;
    m_isVip = isVip;
}

/*
 * Keeps the signed-in state in step with the credential store, login results, the host and two
 * service records. A token comes from the store at start, from bindUserInfoModel(), updateToken()
 * or applyHostUpdate(); the first three go on to fetch the member record, which for a VIP member
 * leads on to the VIP record. Replies arrive later, so the record requests remember m_epoch, and
 * an answer changes the fields only if no other session has begun meanwhile.
 */
#include "network/QUROUserInfoViewModel.h"

#include "core/Async.h"
#include "core/Config.h"
#include "core/Logging.h"
#include "core/ResetRegistry.h"
#include "network/CredentialStore.h"
#include "network/QURODioNetWorkRequest.h"
#include "network/QUROUserInfoModel.h"
#include "network/QuroQueryMesUserInfoModel.h"
#include "network/QuroQueryVipInfoModel.h"

#include <QQmlEngine>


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
    // Created on the first call and not deleted here, so the pointers captured by the two lambdas
    // below stay valid.
    static auto *session = [] {
        auto *created = new QUROUserInfoViewModel(CredentialStore::createDefault());
        // The source reads token() when it is asked, so a sign-in or sign-out need not pass the
        // new token on.
        QURODioNetWorkRequest::instance()->setDefaultTokenSource([created] { return created->token(); });
        // Signed out, the stored token left alone, nobody told.
        ResetRegistry::add([created] {
            created->resetFields();
            // resetFields() does not touch m_userId, so it is cleared separately.
            created->m_userId.reset();
        });
        return created;
    }();
    return session;
}

QUROUserInfoViewModel *QUROUserInfoViewModel::create(QQmlEngine *, QJSEngine *)
{
    auto *session = shareInstance();
    // Without this the QML engine could take ownership and delete an object that C++ callers
    // share.
    QQmlEngine::setObjectOwnership(session, QQmlEngine::CppOwnership);
    return session;
}

void QUROUserInfoViewModel::restoreToken()
{
    // Taken before the read starts. If it is 0 here and a sign-in raises it to 1 before the reply,
    // the stored token is ignored.
    const quint64 epoch = m_epoch;
    async::then(m_store->read(QString::fromLatin1(kTokenKey)), this, [this, epoch](const CredentialReply &reply) {
        const QString stored = reply.value.value_or(QString());
        qCInfo(lcSession).noquote() << "取到token：" << (stored.isEmpty() ? "否" : "是");
        // A sign-in or sign-out while the store was read is newer than it.
        if (stored.isEmpty() || epoch != m_epoch)
            return;
        m_token = stored;
        emit sessionChanged();
        queryMesUserInfo();
    });
}

QFuture<QUROUserInfoViewModel::MemberResult> QUROUserInfoViewModel::refreshMemberRecord()
{
    return async::then(m_client.memberRecord(), this, [this, epoch = m_epoch](const MemberResult &info) {
        // An outdated answer leaves the fields alone and emits nothing, but the caller's future
        // still receives it.
        if (!isCurrent(epoch, SessionClient::kMemberPath))
            return info;
        if (!info) {
            // The earlier record and VIP state stay in place after a failure; only this signal
            // reports it.
            emit mesUserInfoFailed(info.error());
            return info;
        }
        applyMesUserInfo(info.value());
        // Told now, so a VIP record that fails does not hide the membership.
        emit sessionChanged();
        if (m_isVip)
            queryMesVipInfo();
        return info;
    });
}

bool QUROUserInfoViewModel::isCurrent(quint64 epoch, const QString &path) const
{
    if (epoch == m_epoch)
        return true;
    qCInfo(lcSession).noquote() << "answer for an ended session dropped:" << path;
    return false;
}

void QUROUserInfoViewModel::applyMesUserInfo(std::shared_ptr<const QuroQueryMesUserInfoModel> info)
{
    m_mesUserInfo = std::move(info);
    // The service sends a number: 0 gives false, 1 and 2 both give true.
    m_isVip = m_mesUserInfo->isVip >= 1;
    m_babyName = m_mesUserInfo->babyName;
    m_userIcon = m_mesUserInfo->userIcon;
    m_levIcon = m_mesUserInfo->levIcon;
}

void QUROUserInfoViewModel::queryMesVipInfo()
{
    async::then(m_client.vipRecord(), this, [this, epoch = m_epoch](const VipResult &info) {
        // A failed request ends here without a signal and leaves the earlier expiry text as it
        // was.
        if (!info || !isCurrent(epoch, SessionClient::kVipPath))
            return;
        m_vipInfo = info.value();
        // Converted before the time is cut off, since the day depends on the zone: 16:00 UTC on 31
        // December is already 1 January at UTC+8.
        const QDate expiry = m_vipInfo->expireTime.toLocalTime().date();
        m_vipExpireText = QStringLiteral("您的会员有效期至\n") + expiry.toString(QStringLiteral("yyyy-MM-dd"));
        qCInfo(lcSession).noquote() << "打印一下 vipExpireTime 信息：" << m_vipExpireText;
        emit sessionChanged();
    });
}

bool QUROUserInfoViewModel::bindUserInfoModel(const Json &json)
{
    // Parsed before anything is changed, so an unreadable login leaves the current session as it
    // was.
    const auto login = QUROUserInfoModel::fromJson(json);
    if (!login) {
        qCWarning(lcSession).noquote() << "登录信息无法解析：" << login.error().toString();
        return false;
    }
    bindUserInfoModel(login.value());
    return true;
}

void QUROUserInfoViewModel::bindUserInfoModel(std::shared_ptr<const QUROUserInfoModel> login)
{
    // Comes first, so that answers still under way for the previous token are dropped.
    beginSession();
    m_loginInfo = std::move(login);
    m_babyName = m_loginInfo->babyName;
    m_userIcon = m_loginInfo->userIcon;
    m_token = m_loginInfo->token;
    qCInfo(lcSession).noquote() << "登录成功！";
    storeToken();
    // Signed in means recognised: the VIP state must not wait for a screen
    // that happens to ask for it.
    emit sessionChanged();
    queryMesUserInfo();
}

void QUROUserInfoViewModel::updateToken(const QString &token)
{
    // An empty or unchanged token skips this block and keeps the epoch; only the refresh below may
    // follow.
    if (!token.isEmpty() && token != m_token) {
        resetFields();
        // Must follow resetFields(), which clears the token, and precede storeToken(), which
        // writes m_token.
        m_token = token;
        qCInfo(lcSession).noquote() << "token updated by the host";
        storeToken();
        emit sessionChanged();
    }
    if (!m_token.isEmpty())
        queryMesUserInfo();
}

void QUROUserInfoViewModel::storeToken()
{
    // A failed write is only logged: the session goes on with the token in memory.
    async::then(m_store->write(QString::fromLatin1(kTokenKey), m_token), this, [](const CredentialReply &reply) {
        if (!reply.ok)
            qCWarning(lcSession) << "token could not be stored";
    });
}

void QUROUserInfoViewModel::resetFields()
{
    beginSession();
    m_loginInfo.reset();
    m_mesUserInfo.reset();
    m_vipInfo.reset();
    m_babyName.reset();
    // Falls back to the default avatar, the same value the constructor starts with, rather than to
    // an empty address.
    m_userIcon = Config::instance().defaultAvatarUrl;
    m_levIcon.reset();
    m_isVip = false;
    m_vipExpireText.clear();
    m_token.clear();
}

void QUROUserInfoViewModel::excuteExitAndUpdate(std::function<void()> done)
{
    // Sent with the token before it goes: the service ends it too.
    if (!m_token.isEmpty())
        m_client.logout();
    // The fields are empty from here on, before the stored token is gone; the signal waits for the
    // removal to finish.
    resetFields();
    auto removal = m_store->remove(QString::fromLatin1(kTokenKey));
    async::then(removal, this, [this, done = std::move(done)](const CredentialReply &reply) {
        if (!reply.ok)
            qCWarning(lcSession) << "stored token could not be removed";
        emit sessionChanged();
        // Runs even when the removal failed, so a caller waiting for the sign-out is not left
        // hanging.
        if (done)
            done();
    });
}

void QUROUserInfoViewModel::applyHostUpdate(const QString &token, const QString &babyName, const QString &userId,
                                            const std::optional<QString> &userIcon, bool isVip)
{
    // Compared before m_token is overwritten. With the same token the epoch stays, and answers
    // under way still apply.
    if (token != m_token)
        beginSession();
    m_token = token;
    m_babyName = babyName;
    m_userId = userId;
    // No value means the host sent no avatar, and the current one stays; an empty string would
    // replace it.
    if (userIcon)
        m_userIcon = *userIcon;
    m_isVip = isVip;
}

#include "moc_QUROUserInfoViewModel.cpp"

#pragma once

#include "network/SessionClient.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <optional>

class QQmlEngine;
class QJSEngine;
class CredentialStore;
struct QUROUserInfoModel;
struct QuroQueryMesUserInfoModel;
struct QuroQueryVipInfoModel;

// Who is signed in: the token sent with every request, the child's name and
// avatar, the VIP state. Only the token is persisted (credential store, key
// "userinfo-token"); the records are fetched again after each start.
class QUROUserInfoViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString token READ token NOTIFY sessionChanged)
    Q_PROPERTY(QString babyName READ babyName NOTIFY sessionChanged)
    Q_PROPERTY(QString userIcon READ userIcon NOTIFY sessionChanged)
    Q_PROPERTY(QString levIcon READ levIcon NOTIFY sessionChanged)
    Q_PROPERTY(bool isVip READ isVip NOTIFY sessionChanged)
    Q_PROPERTY(QString vipExpireText READ vipExpireText NOTIFY sessionChanged)
    Q_PROPERTY(QString userId READ userId NOTIFY sessionChanged)

public:
    static constexpr const char *kTokenKey = "userinfo-token";

    // A session over `store`. Starts restoring the token at once and
    // refreshes the member record when one is found.
    explicit QUROUserInfoViewModel(std::shared_ptr<CredentialStore> store, QObject *parent = nullptr);
    ~QUROUserInfoViewModel() override;

    static QUROUserInfoViewModel *shareInstance();
    static QUROUserInfoViewModel *create(QQmlEngine *, QJSEngine *);

    QString token() const { return m_token; }
    bool signedIn() const { return !m_token.isEmpty(); }
    QString babyName() const { return m_babyName.value_or(QString()); }
    QString userIcon() const { return m_userIcon; }
    QString levIcon() const { return m_levIcon.value_or(QString()); }
    bool isVip() const { return m_isVip; }
    QString vipExpireText() const { return m_vipExpireText; }
    // Empty while unknown.
    QString userId() const { return m_userId.value_or(QString()); }
    bool hasUserId() const { return m_userId.has_value(); }

    std::shared_ptr<const QUROUserInfoModel> loginInfo() const { return m_loginInfo; }
    std::shared_ptr<const QuroQueryMesUserInfoModel> mesUserInfo() const { return m_mesUserInfo; }
    std::shared_ptr<const QuroQueryVipInfoModel> vipInfo() const { return m_vipInfo; }

    using MemberResult = ServiceResult<std::shared_ptr<const QuroQueryMesUserInfoModel>>;

    // Refreshes the member record, then the VIP record for members.
    Q_INVOKABLE void queryMesUserInfo() { refreshMemberRecord(); }
    // The same refresh; completes with the answer once the session has
    // taken it (a record, or why there is none).
    QFuture<MemberResult> refreshMemberRecord();
    Q_INVOKABLE void queryMesVipInfo();

    // Takes a login result (the "body" of a successful login), stores the
    // token, notifies and fetches the member and VIP records. False when the
    // record cannot be read.
    bool bindUserInfoModel(const nlohmann::ordered_json &json);
    void bindUserInfoModel(std::shared_ptr<const QUROUserInfoModel> login);

    // The host says the user's state changed (a purchase in its player
    // window). A token other than the session's starts that user's session
    // (stored like a sign-in); an empty one keeps the current session. The
    // records are fetched again either way, when signed in.
    void updateToken(const QString &token);

    // Signs out: tells the service to end the token, resets the fields,
    // removes the stored token, notifies (the host drops its copy), then
    // calls `done`.
    void excuteExitAndUpdate(std::function<void()> done = {});

    // Values written by the native host; applied without notifying.
    void applyHostUpdate(const QString &token, const QString &babyName, const QString &userId,
                         const std::optional<QString> &userIcon, bool isVip);

    // Tells every screen bound to the session to read it again (the owner of
    // the sign-in dialog calls this when the dialog closes).
    Q_INVOKABLE void notifyListeners() { emit sessionChanged(); }

signals:
    void sessionChanged();
    // The member record of the current session did not come.
    void mesUserInfoFailed(const NetworkException &error);

private:
    using VipResult = ServiceResult<std::shared_ptr<const QuroQueryVipInfoModel>>;

    void restoreToken();
    void storeToken();
    void applyMesUserInfo(std::shared_ptr<const QuroQueryMesUserInfoModel> info);
    void resetFields();
    // Starts a new session: answers to requests of the old one are dropped.
    void beginSession() { ++m_epoch; }
    // False (and logged) when `epoch` is no longer the current session.
    bool isCurrent(quint64 epoch, const QString &path) const;

    std::shared_ptr<CredentialStore> m_store;
    SessionClient m_client;
    std::shared_ptr<const QUROUserInfoModel> m_loginInfo;
    std::shared_ptr<const QuroQueryMesUserInfoModel> m_mesUserInfo;
    std::shared_ptr<const QuroQueryVipInfoModel> m_vipInfo;
    std::optional<QString> m_babyName;
    QString m_userIcon;
    std::optional<QString> m_levIcon;
    std::optional<QString> m_userId;
    bool m_isVip = false;
    QString m_vipExpireText;
    QString m_token;
    // Counts sign-ins and sign-outs; a reply applies only within its epoch.
    quint64 m_epoch = 0;
};

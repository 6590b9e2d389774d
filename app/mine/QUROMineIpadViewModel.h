#pragma once

#include "mine/PlayHistoryClient.h"
#include "mine/QUROSubmoduleFunctionViewModel.h"
#include "mine/SignInThenOpen.h"
#include "shell/LoadState.h"
#include "shell/Navigator.h"
#include "uisection/QUROGlobalSectionTemplateProgrammeViewModel.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QUROUserInfoViewModel;

// The personal centre: the user block read from the session, the counts,
// the fixed function grids and the watch-history row.
class QUROMineIpadViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUROSubmoduleFunctionViewModel *counts READ counts CONSTANT)
    Q_PROPERTY(QUROSubmoduleFunctionViewModel *topFunctions READ topFunctions CONSTANT)
    Q_PROPERTY(QUROSubmoduleFunctionViewModel *orders READ orders CONSTANT)
    Q_PROPERTY(QUROSubmoduleFunctionViewModel *services READ services CONSTANT)
    Q_PROPERTY(QUROGlobalSectionTemplateProgrammeViewModel *history READ history NOTIFY historyChanged)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY userChanged)
    Q_PROPERTY(QString babyName READ babyName NOTIFY userChanged)
    Q_PROPERTY(QString avatar READ avatar NOTIFY userChanged)
    Q_PROPERTY(QString idLine READ idLine NOTIFY userChanged)
    Q_PROPERTY(QString memberButtonText READ memberButtonText NOTIFY userChanged)
    Q_PROPERTY(LoadState *loadState READ loadState CONSTANT)

public:
    using History = PlayHistoryClient::History;

    explicit QUROMineIpadViewModel(QObject *parent = nullptr);

    QUROSubmoduleFunctionViewModel *counts() { return &m_counts; }
    QUROSubmoduleFunctionViewModel *topFunctions() { return &m_topFunctions; }
    QUROSubmoduleFunctionViewModel *orders() { return &m_orders; }
    QUROSubmoduleFunctionViewModel *services() { return &m_services; }
    QUROGlobalSectionTemplateProgrammeViewModel *history() const { return m_history; }
    // The member record and the watch history; asked again on retry.
    LoadState *loadState() const { return m_loadState; }

    bool signedIn() const;
    // "请先登录" without a name.
    QString babyName() const;
    // Empty for the default picture.
    QString avatar() const;
    QString idLine() const;
    QString memberButtonText() const;

    void excuteInit();
    void updateFetchUserInfos();
    void fetchWatchHistory();
    // The same without the loading overlay, for a page that shows again
    // (with the unread message count).
    Q_INVOKABLE void refreshWatchHistory();

    // A tapped cell: the sign-out confirmation (signOutRequested), an in-app
    // page on `navigator` (signed out: after the sign-in), or a route for
    // the bridge.
    Q_INVOKABLE void tapItem(QUROSubmoduleFunctionViewModel *grid, int index, Navigator *navigator);
    Q_INVOKABLE void tapMore(QUROSubmoduleFunctionViewModel *grid);
    Q_INVOKABLE void tapAvatar();
    Q_INVOKABLE void tapMemberButton();
    Q_INVOKABLE void tapScan();
    Q_INVOKABLE void signOut();

    static QString routeUri(const QString &path);
    static QString mallPage(const QString &path);

signals:
    void userChanged();
    void historyChanged();
    void signOutRequested();

private:
    void bindUserInfoDatas(const QUROUserInfoViewModel &session);
    // "退出登录" closes the services grid on the desktop while someone is signed in.
    void offerSignOut();
    // The unread messages on the 消息中心 cell.
    void showUnreadCount();
    void askWatchHistory(bool overlay);
    void setHistory(const History &entries);
    void memberRecordFailed(const NetworkException &error);
    void historyAnswered();
    void retryLoad();
    static void jump(const QString &route);

    PlayHistoryClient m_historyClient;
    QUROSubmoduleFunctionViewModel m_counts{4};
    QUROSubmoduleFunctionViewModel m_topFunctions{4};
    QUROSubmoduleFunctionViewModel m_orders;
    QUROSubmoduleFunctionViewModel m_services{5, QStringLiteral("我的服务")};
    QPointer<QUROGlobalSectionTemplateProgrammeViewModel> m_history;
    LoadState *m_loadState;
    SignInThenOpen m_afterSignIn;
    bool m_memberFailed = false;
};

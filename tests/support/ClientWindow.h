#pragma once

#include "support/VisualTree.h"
#include "support/WaitFor.h"

#include "Engine.h"
#include "MainVantrelWindow.h"
#include "PluginRegistry.h"
#include "core/Config.h"
#include "network/QUROUserInfoViewModel.h"
#include "shell/Navigator.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QQuickItem>
#include <QStandardPaths>
#include <QTest>
#include <QUrlQuery>

#include <functional>
#include <optional>
#include <vector>

extern "C" int zurma_app_main(Engine *engine);

// Points the client at a service and starts from a signed-out session.
inline void useService(const QString &baseUrl)
{
    QStandardPaths::setTestModeEnabled(true);
    Config::mutableInstance().apiBaseUrl = baseUrl;
    Config::mutableInstance().layoutApiBaseUrl = baseUrl;
    QUROUserInfoViewModel::shareInstance()->excuteExitAndUpdate();
    runEventsFor(100);
}

// A development endpoint of the local service; they answer only requests
// that carry the development header. The reply's body, nothing on failure.
inline std::optional<QByteArray> devRequest(const QByteArray &method, const QString &url,
                                            const QByteArray &body = {})
{
    QNetworkAccessManager manager;
    QNetworkRequest request{QUrl(url)};
    request.setRawHeader("X-Zurma-Dev", "1");
    if (!body.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QNetworkReply *reply = manager.sendCustomRequest(request, method, body);
    waitFor([reply] { return reply->isFinished(); }, 5000);
    std::optional<QByteArray> answer;
    if (reply->isFinished() && reply->error() == QNetworkReply::NoError)
        answer = reply->readAll();
    reply->deleteLater();
    return answer;
}

// The window's page stack (not a tab's content stack).
inline Navigator *rootNavigator(QQuickWindow &window)
{
    for (auto *navigator : window.contentItem()->findChildren<Navigator *>())
        if (!navigator->isContentNavigator())
            return navigator;
    return nullptr;
}

inline bool devPost(const QString &url)
{
    return devRequest("POST", url).has_value();
}

// What the purchase page in the browser does when the family pays: it pays
// with the one-time ticket its address carries. False when there is none or
// the service refused it.
inline bool payOnPurchasePage(const QString &baseUrl, const QUrl &page)
{
    const QString query = page.fragment(QUrl::FullyDecoded).section(QLatin1Char('?'), 1);
    const QString ticket = QUrlQuery(query).queryItemValue(QStringLiteral("ticket"));
    if (ticket.isEmpty())
        return false;
    const QByteArray body = QJsonDocument(QJsonObject{{QStringLiteral("ticket"), ticket}}).toJson(QJsonDocument::Compact);
    return devRequest("POST", baseUrl + QStringLiteral("/h5/api/vip/pay"), body).has_value();
}

// Waits for a busy page stack above `target` and for a sliding page to come
// to rest (a stack ignores taps while it moves), then clicks the item's
// centre. False when the item went away or was hidden meanwhile (a page that
// slid out). The press waits a little, so two clicks in a row never read as a
// double click.
inline bool clickWhenSettled(QQuickWindow &window, QQuickItem *target)
{
    QPointer<QQuickItem> item(target);
    waitFor([&] {
        for (QQuickItem *up = item; up; up = up->parentItem())
            if (up->property("busy").toBool())
                return false;
        return true;
    }, 3000);
    QPointF last(-1e9, -1e9);
    for (int i = 0; i < 40 && item && item->mapToScene(QPointF()) != last; ++i) {
        last = item->mapToScene(QPointF());
        runEventsFor(150);
    }
    runEventsFor(150);
    if (!item || !item->isVisible())
        return false;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mousePress(&window, Qt::LeftButton, {}, centre.toPoint(), 500);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, centre.toPoint(), 20);
    return true;
}

// The host's main window running App in this process, with the lookups
// and clicks the end-to-end tests share.
class ClientWindow
{
public:
    // `beforeStart` runs after the plug-ins are registered and before App
    // starts (to attach host channels, for example).
    bool start(const std::function<void(Engine &)> &beforeStart = {})
    {
        m_window.resize(1280, 800);
        PluginRegistry::registerAll(m_engine);
        if (beforeStart)
            beforeStart(m_engine);
        if (zurma_app_main(&m_engine) != 0)
            return false;
        m_window.show();
        return QTest::qWaitForWindowExposed(&m_window);
    }

    QQuickWindow &window() { return m_window; }
    Engine &engine() { return m_engine; }

    QList<QQuickItem *> visible(const QString &name) const { return itemsNamed(m_window.contentItem(), name, true); }
    // The last visible item of this name (the top page's, when pages stack).
    QQuickItem *find(const QString &name) const { return visible(name).value(visible(name).size() - 1); }

    QQuickItem *waitShown(const QString &name, int timeoutMs = 10000) const
    {
        QQuickItem *item = nullptr;
        waitFor([&] { return (item = find(name)) && item->width() > 0; }, timeoutMs);
        return item;
    }

    QString text(const QString &name) const
    {
        QQuickItem *item = find(name);
        return item ? item->property("text").toString() : QString();
    }

    // The texts of the visible items of this name, in tree order.
    QStringList texts(const QString &name) const
    {
        QStringList out;
        for (QQuickItem *item : visible(name))
            out << item->property("text").toString();
        return out;
    }

    // The first visible item of this name whose `property` reads `value`.
    QQuickItem *findWhere(const QString &name, const char *property, const QString &value) const
    {
        for (QQuickItem *item : visible(name))
            if (item->property(property).toString() == value)
                return item;
        return nullptr;
    }

    void click(QQuickItem *item) { clickWhenSettled(m_window, item); }

    // Waits for the item, then clicks it once its page has settled.
    bool click(const QString &name, int timeoutMs = 10000)
    {
        return clickFound([&] { return waitShown(name, timeoutMs); });
    }

    // Waits for the item of this name whose `property` reads `value`, then
    // clicks it once its page has settled.
    bool clickWhere(const QString &name, const char *property, const QString &value, int timeoutMs = 10000)
    {
        return clickFound([&] {
            QQuickItem *item = nullptr;
            waitFor([&] { return (item = findWhere(name, property, value)) != nullptr; }, timeoutMs);
            return item;
        });
    }

    // Types ASCII text into the focused item.
    void type(const char *text)
    {
        for (const char *c = text; *c; ++c)
            QTest::keyClick(&m_window, *c);
    }

    // Clicks the named field, types into it and says whether it took the text.
    bool typeInto(const QString &name, const char *text)
    {
        QQuickItem *field = waitShown(name, 5000);
        if (!field)
            return false;
        click(field);
        field->forceActiveFocus();
        type(text);
        return field->property("text").toString() == QLatin1String(text);
    }

    // Signs `user` in (demo password) through the password page of the open
    // sign-in dialog; true once the dialog has closed.
    bool signInWithPassword(const char *user)
    {
        if (!waitShown(QStringLiteral("loginRegister")) || !click(QStringLiteral("otherWaysLink"))
            || !click(QStringLiteral("passwordLink")) || !click(QStringLiteral("userNameInput")))
            return false;
        type(user);
        if (!click(QStringLiteral("passwordInput")))
            return false;
        type("zurma123");
        return click(QStringLiteral("passwordLoginButton"))
               && waitFor([&] { return find(QStringLiteral("loginRegister")) == nullptr; }, 10000);
    }

    // The screens of the home window's mall, art and personal-centre tabs
    // (the personal centre is the last tab), each with an item that shows
    // once it has loaded, and whether it has a row of tabs of its own.
    struct HomeScreen
    {
        const char *screen;
        int tab;
        const char *shown;
        bool tabRow;
    };
    std::vector<HomeScreen> otherHomeScreens() const
    {
        int last = 0;
        while (find(QStringLiteral("homeTab_%1").arg(last + 1)))
            ++last;
        return {{"mall", 4, "mallTab_1", true}, {"art", 5, "artOrgCell", true}, {"personal centre", last, "mineBabyName", false}};
    }

    // Saves the window to $ZURMA_SHOTS (else the temporary folder).
    void shot(const QString &name) { shotOf(m_window, name); }

    // Saves what `window` (this one or another, such as the player window)
    // shows, for looking at the screens a test walked.
    static void shotOf(QQuickWindow &window, const QString &name)
    {
        runEventsFor(400);
        const QString dir = qEnvironmentVariableIsSet("ZURMA_SHOTS") ? qEnvironmentVariable("ZURMA_SHOTS") : QDir::tempPath();
        window.grabWindow().save(dir + QStringLiteral("/zurma-") + name + QStringLiteral(".png"));
    }

private:
    // Clicks what `find` waits for; once more when the page it was on slid
    // away before it settled.
    template <class Find>
    bool clickFound(Find find)
    {
        for (int attempt = 0; attempt < 2; ++attempt) {
            QQuickItem *item = find();
            if (!item)
                return false;
            if (clickWhenSettled(m_window, item))
                return true;
        }
        return false;
    }

    MainVantrelWindow m_window;
    Engine m_engine{&m_window};
};

#include "support/ClientWindow.h"
#include "support/LocalServiceProcess.h"
#include "support/LogCapture.h"
#include "support/WaitForResult.h"

#include "QURODDesktopPlayerViewItem.h"
#include "QURODesktopNetWorking.h"
#include "VideoPlayController.h"
#include "core/LoadingOverlay.h"
#include "mine/SignInClient.h"
#include "media/MpvPlayer.h"
#include "network/QURODioNetWorkRequest.h"
#include "shell/LoadState.h"
#include "shell/Navigator.h"
#include "shell/OverlayCenter.h"

#include <QAbstractItemModel>
#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlProperty>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <map>

// Every screen against every fault of the local service's injector: the
// client stays up, shows the toast the request layer promises, leaves the
// screen usable (loaded, or saying what failed with "重新加载"), and loads
// it once the fault is cleared, through that button or by itself, without
// the screen being opened again. The host's player window has a client of
// its own: no toast of App's, and the user tries again from the window.

namespace {

using namespace std::chrono_literals;

constexpr int kMallTab = 4;
constexpr int kArtTab = 5;
const QString kBusy = QStringLiteral("服务器繁忙");
const QString kSignIn = QStringLiteral("请先登录");

struct FaultKind
{
    const char *name;
    QJsonObject fields;  // sent with the path
    QString toast;     // what the request layer shows; empty: the reply arrives whole, no toast
    bool shortTimeout = false;
};

const FaultKind kFaults[] = {
    {"delay", {{"delayMs", 1500}}, kBusy, true},
    {"500", {{"status", 500}}, kBusy},
    {"401+result", {{"status", 401}}, kSignIn},
    {"401 bare", {{"status", 401}, {"withResult", false}}, kBusy},
    {"malformed", {{"body", "malformed"}}, {}},
    {"truncated", {{"body", "truncated"}}, kBusy},
    {"dropped", {{"drop", true}}, kBusy},
    {"nested", {{"body", "nested"}}, {}},
    {"oversized", {{"body", "oversized"}}, kBusy},
};

// Lines of requests the request layer finished (answered or failed) for `path`.
QStringList finishedLines(const LogCapture &log, const QString &path)
{
    QStringList found;
    for (const QString &line : log.linesContaining({path}))
        if (line.startsWith(QStringLiteral("响应：")) || line.startsWith(QStringLiteral("请求出错：")))
            found << line;
    return found;
}

QObject *childOfClass(QObject *root, const char *className)
{
    if (!root)
        return nullptr;
    for (QObject *child : root->findChildren<QObject *>())
        if (qstrcmp(child->metaObject()->className(), className) == 0)
            return child;
    return nullptr;
}

// One screen: how to make it ask (again), what shows it is there, what shows
// it loaded, how to leave it, and how the user tries again when it failed
// (empty: the "重新加载" button of its load state).
struct Screen
{
    const char *name;
    QString path;  // the request the fault is put on
    std::function<void()> open;
    std::function<bool()> present;
    std::function<bool()> loaded;
    std::function<void()> close = [] {};
    std::function<void()> retry = {};
    // Requests for `path` finished so far; empty: those of App's request layer.
    std::function<int()> finished = {};
    // App's request layer makes the request (and shows its toasts).
    bool appToasts = true;
};

class Matrix
{
public:
    Matrix(ClientWindow &ui, QString base)
        : m_ui(ui)
        , m_base(std::move(base))
    {
    }

    QQuickItem *tabPage(int index) const
    {
        return itemsNamed(m_ui.window().contentItem(), QStringLiteral("homeTabPage_%1").arg(index)).value(0);
    }

    // A tab page is built again, as on its first showing (tab pages load
    // once per window; this gives every fault a first load).
    void rebuildTab(int index)
    {
        QQuickItem *loader = tabPage(index);
        if (!loader)
            return;
        loader->setProperty("source", QUrl());
        loader->setProperty("shown", QString());
        QMetaObject::invokeMethod(loader, "show");
    }

    QQuickItem *tabItem(int index) const
    {
        QQuickItem *loader = tabPage(index);
        return loader ? loader->property("item").value<QQuickItem *>() : nullptr;
    }

    void setFault(const QString &path, QJsonObject fields)
    {
        fields.insert(QStringLiteral("path"), path);
        devRequest("POST", m_base + "/dev/faults", QJsonDocument(fields).toJson(QJsonDocument::Compact));
    }
    void clearFaults() { devRequest("DELETE", m_base + "/dev/faults"); }

    // Runs one pair; returns its outcome for the table ("ok" or what failed).
    QString run(const Screen &screen, const FaultKind &fault)
    {
        auto *overlay = LoadingOverlay::instance();
        QStringList toasts;
        QObject context;
        QObject::connect(overlay, &LoadingOverlay::toastChanged, &context, [&] {
            if (!overlay->toastText().isEmpty())
                toasts << overlay->toastText();
        });
        auto *network = QURODioNetWorkRequest::instance();
        if (fault.shortTimeout && screen.appToasts)
            network->setTimeout(400ms);

        QStringList problems;
        setFault(screen.path, fault.fields);
        auto finished = [&] {
            return screen.finished ? screen.finished() : int(finishedLines(m_log, screen.path).size());
        };
        const int before = finished();
        const QString toast = screen.appToasts ? fault.toast : QString();
        screen.open();
        // A reply of the previous pair may still come in: wait for the
        // promised toast itself, or for a finished request when none is due.
        if (!toast.isEmpty())
            waitFor([&] { return !toasts.isEmpty(); }, 8000);
        if (!waitFor([&] { return finished() > before; }, 8000))
            problems << "no request";
        runEventsFor(150);
        // The promised toast, and no other.
        const bool toastRight = toast.isEmpty() ? toasts.isEmpty()
                                                : !toasts.isEmpty() && toasts.count(toast) == toasts.size();
        if (!toastRight) {
            const QStringList finished = finishedLines(m_log, screen.path);
            problems << "toast [" + toasts.join(',') + "] after " + finished.value(finished.size() - 1);
        }
        if (!screen.present())
            problems << "screen gone";
        if (!waitFor([&] { return !overlay->loading(); }, 3000))
            problems << "spinner stuck";
        // Never a page that loads forever.
        if (!screen.retry && !waitFor([&] { return screen.loaded() || reloadButton(); }, 5000))
            problems << "dead end";
        network->setTimeout(QURODioNetWorkRequest::kDefaultTimeout);

        // The fault goes; the screen stays and comes back by the user's path.
        clearFaults();
        if (!screen.loaded()) {
            if (screen.retry)
                screen.retry();
            else if (QQuickItem *reload = reloadButton())
                m_ui.click(reload);
        }
        if (!waitFor(screen.loaded, 15000))
            problems << "no recovery";
        waitFor([&] { return !overlay->loading(); }, 3000);
        runEventsFor(200);
        screen.close();
        return problems.isEmpty() ? QStringLiteral("ok") : problems.join("; ");
    }

    QQuickItem *reloadButton() const { return m_ui.find(QStringLiteral("loadStateReload")); }

private:
    ClientWindow &m_ui;
    QString m_base;
    LogCapture m_log;
};

} // namespace

TEST(FaultMatrix, EveryScreenSurvivesEveryFault)
{
    if (LocalServiceProcess::binary().isEmpty())
        GTEST_SKIP() << "local service not built";
    MpvPlayer::prepareProcess();
    LocalServiceProcess service;
    ASSERT_TRUE(service.start(LocalServiceProcess::binary()));
    useService(service.baseUrl());

    ClientWindow ui;
    ASSERT_TRUE(ui.start());
    ASSERT_TRUE(ui.waitShown(QStringLiteral("homeTab_5"), 15000));
    Navigator *navigator = rootNavigator(ui.window());
    ASSERT_TRUE(navigator);
    Matrix matrix(ui, service.baseUrl());
    auto pushed = [&](const QString &route, const QVariantMap &arguments) {
        return [=] { navigator->push(route, arguments); };
    };
    auto pop = [&] {
        navigator->pop();
        runEventsFor(50);
    };
    auto shown = [&](const char *name) { return [&ui, name] { return ui.find(QString::fromLatin1(name)) != nullptr; }; };
    // A popped page's player can outlive its page for a moment: any shown
    // player past `ms` counts.
    auto controllerAt = [&](double ms) {
        return [&ui, ms] {
            for (QObject *controller : ui.window().contentItem()->findChildren<QObject *>(QStringLiteral("controllerItem"))) {
                auto *item = qobject_cast<QQuickItem *>(controller);
                if ((!item || item->isVisible()) && controller->property("positionMs").toDouble() > ms)
                    return true;
            }
            return false;
        };
    };
    const QVariantMap episode{{QStringLiteral("videoId"), QStringLiteral("p-panda-e01")}};
    auto *session = QUROUserInfoViewModel::shareInstance();
    auto *overlays = OverlayCenter::instance();

    // The host's player window, on the same service; its requests counted
    // as they finish.
    QURODesktopNetWorking::instance()->setBaseUrl(Config::instance().apiBaseUrl);
    VideoPlayController native;
    std::map<QString, int> windowAnswers;
    native.playViewItem()->setRequester([&windowAnswers](const QString &path, const QVariantMap &params,
                                                         QObject *context, QURODDesktopPlayerViewItem::Success success,
                                                         QURODDesktopPlayerViewItem::Failure failure) {
        QURODesktopNetWorking::instance()->request(
            path, params, context,
            [&windowAnswers, path, success](const QVariantMap &reply) {
                ++windowAnswers[path];
                success(reply);
            },
            [&windowAnswers, path, failure](const QString &error) {
                ++windowAnswers[path];
                failure(error);
            });
    });

    // Tabs build their page when first chosen; choose each once, so that
    // opening one later builds only its page.
    int mineTab = 0;
    while (!itemsNamed(ui.window().contentItem(), QStringLiteral("homeTab_%1").arg(mineTab + 1)).isEmpty())
        ++mineTab;
    for (int tab : {1, kMallTab, kArtTab, mineTab}) {
        ASSERT_TRUE(ui.click(QStringLiteral("homeTab_%1").arg(tab)));
        ASSERT_TRUE(waitFor([&] { return matrix.tabItem(tab) != nullptr; }, 10000)) << tab;
        runEventsFor(500);
    }
    auto reopenTab = [&](int tab) {
        return [&, tab] {
            ui.click(QStringLiteral("homeTab_%1").arg(tab));
            matrix.rebuildTab(tab);
        };
    };
    auto tabShown = [&](int tab) { return [&, tab] { return matrix.tabItem(tab) != nullptr && matrix.tabItem(tab)->isVisible(); }; };

    // Pages of the signed-in user (lele, who has stars and history): signed
    // in first when an earlier row did not.
    auto pushedSignedIn = [&](const QString &route) {
        return [&, route] {
            if (session->token().isEmpty()) {
                const QString digest = QString::fromLatin1(
                    QCryptographicHash::hash("zurma123", QCryptographicHash::Md5).toHex());
                const auto login = waitForResult(SignInClient().passwordLogin(QStringLiteral("lele"), digest));
                if (login)
                    SignInClient::bindSession(*login);
            }
            navigator->push(route);
        };
    };
    // The page on top has loaded what it shows.
    auto pageLoaded = [&](const char *page) {
        return [&ui, page] {
            QQuickItem *item = ui.find(QString::fromLatin1(page));
            QObject *vm = item ? item->property("viewModel").value<QObject *>() : nullptr;
            auto *state = vm ? vm->property("loadState").value<LoadState *>() : nullptr;
            return state && state->status() == LoadState::Loaded;
        };
    };

    const Screen screens[] = {
        {"home tab", QStringLiteral("/mkt/block/getByIndex"), reopenTab(1), tabShown(1),
         [&] {
             QObject *vm = childOfClass(matrix.tabItem(1), "HomeViewModel");
             return vm && vm->property("loaded").toBool();
         }},
        {"detail page", QStringLiteral("/common/queryResItems"), pushed(QStringLiteral("tv/tvPlayer"), episode),
         shown("playerBox"),
         [&] {
             QObject *vm = ui.window().contentItem()->findChild<QObject *>(QStringLiteral("videoDetailVM"));
             return vm && !vm->property("title").toString().isEmpty();
         },
         pop},
        {"playback start", QStringLiteral("/aly/getPlayAddressList"), pushed(QStringLiteral("tv/tvPlayer"), episode),
         shown("playerBox"), controllerAt(200), pop},
        {"search", QStringLiteral("/search/global/recommend"), pushed(QStringLiteral("/search"), {}),
         shown("searchField"),
         [&] {
             QObject *vm = ui.window().contentItem()->findChild<QObject *>(QStringLiteral("searchViewModel"));
             QObject *grid = vm ? vm->property("grid").value<QObject *>() : nullptr;
             auto *items = grid ? grid->property("likeItems").value<QAbstractItemModel *>() : nullptr;
             return items && items->rowCount() > 0;
         },
         pop},
        {"art", QStringLiteral("/art/homePage/orgRecommend/v2"), reopenTab(kArtTab), tabShown(kArtTab),
         shown("artOrgCell")},
        {"mall", QStringLiteral("/mer/mall/getChantCategoryList"), reopenTab(kMallTab), tabShown(kMallTab),
         shown("mallTab_1")},
        {"sign-in (password)", QStringLiteral("/urm/login"),
         [&] {
             session->excuteExitAndUpdate();
             ui.click(QStringLiteral("homeTab_%1").arg(mineTab));
             for (const char *name : {"mineAvatar", "otherWaysLink", "passwordLink", "userNameInput"})
                 ui.click(QString::fromLatin1(name));
             ui.type("lele");
             ui.click(QStringLiteral("passwordInput"));
             ui.type("zurma123");
             ui.click(QStringLiteral("passwordLoginButton"));
         },
         [&] { return ui.find(QStringLiteral("passwordLoginButton")) != nullptr; },
         [&] { return !session->token().isEmpty() && ui.find(QStringLiteral("loginRegister")) == nullptr; },
         [&] {
             overlays->closeSignIn();
             runEventsFor(50);
         },
         // The user signs in again.
         [&] { ui.click(QStringLiteral("passwordLoginButton")); }},
        {"personal centre", QStringLiteral("/mes/queryMesUserInfo"),
         [&] {
             ui.click(QStringLiteral("homeTab_%1").arg(mineTab));
             session->queryMesUserInfo();
         },
         [&] { return ui.find(QStringLiteral("mineBabyName")) != nullptr; },
         [&] {
             const QString name = ui.text(QStringLiteral("mineBabyName"));
             return !name.isEmpty() && name != kSignIn && !ui.find(QStringLiteral("loadStateReload"));
         }},
        {"favourites", QStringLiteral("/urm/queryCollectList"), pushedSignedIn(QStringLiteral("mine/collectpage")),
         shown("FavouritesPage"), pageLoaded("FavouritesPage"), pop},
        {"history", QStringLiteral("/mkt/playHistory"), pushedSignedIn(QStringLiteral("mine/historypage")),
         shown("WatchHistoryPage"), pageLoaded("WatchHistoryPage"), pop},
        {"messages", QStringLiteral("/mes/queryMessageList"), pushedSignedIn(QStringLiteral("mine/messagecenterpage")),
         shown("MessageCenterPage"), pageLoaded("MessageCenterPage"), pop},
        {"settings", QStringLiteral("/aly/queryClarityList"), pushedSignedIn(QStringLiteral("mine/setting")),
         shown("SettingsPage"), pageLoaded("SettingsPage"), pop},
        {"player window", QStringLiteral("/aly/getPlayAddressList"),
         // What the host receives from "在新窗口播放".
         [&] { native.configure({{QStringLiteral("resId"), QStringLiteral("p-panda-e01")}}); },
         [&] { return native.window() && native.window()->isVisible(); },
         [&] { return native.playerState() && native.playerState()->isPlaying(); },
         [&] {
             native.window()->close();
             runEventsFor(50);
         },
         // The user chooses the episode again in the window's list.
         [&] { native.playerState()->clickTogglePlayVideo(native.playViewItem()->currentEpisode()); },
         [&] { return windowAnswers[QStringLiteral("/aly/getPlayAddressList")]; }, false},
    };
    // FAULT_MATRIX_ONLY="search,mall" runs only the named screens.
    const QByteArray only = qgetenv("FAULT_MATRIX_ONLY");

    std::map<std::string, std::map<std::string, QString>> outcomes;
    for (const Screen &screen : screens) {
        if (!only.isEmpty() && !only.contains(screen.name))
            continue;
        for (const FaultKind &fault : kFaults) {
            const auto started = std::chrono::steady_clock::now();
            const QString outcome = matrix.run(screen, fault);
            outcomes[screen.name][fault.name] = outcome;
            EXPECT_EQ(outcome, QStringLiteral("ok")) << screen.name << " × " << fault.name;
            std::printf("%-20s %-11s %-40s %lld ms\n", screen.name, fault.name, qPrintable(outcome),
                        static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                   std::chrono::steady_clock::now() - started)
                                                   .count()));
            std::fflush(stdout);
        }
    }

    std::printf("\n%-20s", "screen \\ fault");
    for (const FaultKind &fault : kFaults)
        std::printf(" %-10s", fault.name);
    std::printf("\n");
    for (const Screen &screen : screens) {
        std::printf("%-20s", screen.name);
        for (const FaultKind &fault : kFaults)
        {
            const QString outcome = outcomes[screen.name][fault.name];
            std::printf(" %-10s", outcome.isEmpty() ? "-" : outcome == QStringLiteral("ok") ? "ok" : "FAIL");
        }
        std::printf("\n");
    }
    QURODioNetWorkRequest::instance()->manager()->clearConnectionCache();
}

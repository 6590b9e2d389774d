#pragma once

#include "PlayerViewState.h"
#include "PlayerWindowSession.h"
#include "PreviewGate.h"
#include "QURODDesktopPlayerViewItem.h"
#include "VipPurchaseFlow.h"

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class ImageCacheFactory;
class QQmlEngine;

// The native player window's controller: one per main window, reused for
// every "openNewWindow". Its window (top bar, player, side list) is built on
// first use and kept; closing it pauses playback and hides it, except while
// the application quits: then it closes.
class VideoPlayController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("created by the main window")
    Q_PROPERTY(QURODDesktopPlayerViewItem *playViewItem READ playViewItem CONSTANT)
    Q_PROPERTY(PlayerViewState *playerState READ playerState NOTIFY windowCreated)
    Q_PROPERTY(VipPurchaseFlow *vipFlow READ vipFlow CONSTANT)
    Q_PROPERTY(bool fullScreen READ isFullScreen NOTIFY fullScreenChanged)
    Q_PROPERTY(int previewLimitSeconds READ previewLimitSeconds CONSTANT)

public:
    static constexpr int kTopBarHeight = 44;
    static constexpr int kPlayerWidth = 500;

    explicit VideoPlayController(int previewLimitSeconds = PreviewGate::kDefaultLimitSeconds, QObject *parent = nullptr);
    ~VideoPlayController() override;

    // Ways out to the desktop: the browser and the "updateToken" call.
    void setUrlOpener(std::function<bool(const QUrl &)> opener);
    void setTokenUpdater(std::function<void()> updater);

    // Reads "token" and "isVip", keeps the map as datas, loads what it
    // names and shows the window, in front of the other players (they pause).
    void configure(const QVariantMap &arguments);
    const QVariantMap &datas() const { return m_datas; }
    // The application's user changed state: the VIP hint follows; a VIP
    // gained while the window shows lifts a preview stop.
    void userStateChanged(bool vipGained);

    QQuickWindow *window() const { return m_window; }
    QURODDesktopPlayerViewItem *playViewItem() const { return m_playViewItem; }
    PlayerViewState *playerState() const { return m_playerState; }
    // The window's media session (once the window was first shown).
    PlayerWindowSession *session() const { return m_session; }
    VipPurchaseFlow *vipFlow() const { return m_vipFlow; }
    bool isPlaying() const;
    bool isFullScreen() const;
    int previewLimitSeconds() const { return m_previewLimitSeconds; }

    Q_INVOKABLE void toggleFullScreen();
    // The side list finished scrolling to the current episode.
    Q_INVOKABLE void updateScrollFinish();

signals:
    void windowCreated();
    void fullScreenChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool ensureWindow();
    void windowWillClose();

    int m_previewLimitSeconds;
    QVariantMap m_datas;
    QURODDesktopPlayerViewItem *m_playViewItem;
    VipPurchaseFlow *m_vipFlow;
    // The engine's network access: pictures cached on disk, bounded in
    // size, redirected within their origin only. Outlives the engine.
    std::unique_ptr<ImageCacheFactory> m_pictures;
    std::unique_ptr<QQmlEngine> m_engine;
    QPointer<QQuickWindow> m_window;
    MpvPlayer *m_player = nullptr;
    PlayerViewState *m_playerState = nullptr;
    PlayerWindowSession *m_session = nullptr;
    bool m_quitting = false;
};

#pragma once

#include "home/HomeBarItem.h"
#include "home/HomeClient.h"
#include "home/HomeTabModel.h"
#include "shell/LoadState.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The tab bar of the home page: the service's channels completed by the four
// fixed tabs, the selection, and one lazily built page per tab.
class HomeTopBarViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(HomeTabModel *tabs READ tabs CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY itemsChanged)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(bool topBarVisible READ topBarVisible WRITE setTopBarVisible NOTIFY topBarVisibleChanged)
    Q_PROPERTY(QString placeholderTypeName READ placeholderTypeName CONSTANT)
    Q_PROPERTY(LoadState *loadState READ loadState CONSTANT)

public:
    static constexpr int kMallIndex = 4;
    static constexpr int kArtIndex = 5;

    // Starts the tab request; asks again on the load state's retry.
    explicit HomeTopBarViewModel(QObject *parent = nullptr);

    // The tabs for the service's channels: those without a web address and
    // the fixed tabs at their places; nothing when fewer than three remain.
    static std::optional<QList<HomeBarItem>> assembleTabs(QList<HomeBarItem> channels);
    static void removeNotuitableShowModule(QList<HomeBarItem> &items);

    HomeTabModel *tabs() const { return m_tabs; }
    int count() const;
    QList<HomeBarItem> items() const;
    int currentIndex() const { return m_currentIndex; }
    bool topBarVisible() const { return m_topBarVisible; }
    void setTopBarVisible(bool visible);
    QString placeholderTypeName() const;
    LoadState *loadState() const { return m_loadState; }

    // Takes the service's channels; false when they give no tab list.
    bool applyChannels(const QList<HomeBarItem> &channels);
    // Selects a tab and builds its page at the first selection.
    Q_INVOKABLE void clickTopBarItem(int index);

signals:
    void itemsChanged();
    void currentIndexChanged();
    void topBarVisibleChanged();

private:
    void requestTabs();

    HomeClient m_client;
    HomeTabModel *m_tabs;
    LoadState *m_loadState;
    int m_currentIndex = 0;
    bool m_topBarVisible = true;
};

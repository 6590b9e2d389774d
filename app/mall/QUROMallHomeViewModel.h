#pragma once

#include "mall/MallClient.h"
#include "mall/MallItemModel.h"
#include "mall/MallPageModel.h"
#include "shell/LoadState.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The mall tab: the category tabs with the welfare link at position 1, and
// one page per category (the recommendation page first). Loads the
// categories on creation, again on the load state's retry.
class QUROMallHomeViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MallItemModel *tabs READ tabs CONSTANT)
    Q_PROPERTY(MallPageModel *pages READ pages CONSTANT)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(LoadState *loadState READ loadState CONSTANT)

public:
    static constexpr int kWelfarePosition = 1;

    explicit QUROMallHomeViewModel(QObject *parent = nullptr);

    MallItemModel *tabs() const { return m_tabs; }
    MallPageModel *pages() const { return m_pages; }
    const QList<QUROMallHomeItem> &categoryTabs() const { return m_categoryTabs; }
    int currentIndex() const { return m_currentIndex; }
    LoadState *loadState() const { return m_loadState; }

    // The page a tab position selects; -1 for the welfare link.
    static int pageIndexForTab(int tabPosition);

    // A tap on the tab at `tabPosition` of `tabs`.
    Q_INVOKABLE void clickTab(int tabPosition);
    void clickTabItem(int pageIndex, int tabPosition);

signals:
    void currentIndexChanged();

private:
    void loadCategories();
    void showCategories(const QList<QUROMallHomeItem> &categories);

    MallClient m_client;
    MallItemModel *m_tabs;
    MallPageModel *m_pages;
    QList<QUROMallHomeItem> m_categoryTabs;
    int m_currentIndex = 0;
    LoadState *m_loadState;
};

#pragma once

#include "mall/QUROMallHomeItem.h"
#include "uisection/QUROGlobalSectionViewModelBase.h"

using QUROMallSectionBannerItem = QUROGlobalSectionBaseItem;

// The mall carousel: pages wrap around the items (99 pages from 4 items on)
// and a click opens the product's web page.
class QUROMallBannerViewModel : public QUROGlobalSectionViewModelBase
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the mall pages")
    Q_PROPERTY(int pageCount READ pageCount CONSTANT)
    Q_PROPERTY(int initialPage READ initialPage CONSTANT)
    Q_PROPERTY(int focusedIndex READ focusedIndex NOTIFY focusedIndexChanged)

public:
    static constexpr int kManyPages = 99;

    explicit QUROMallBannerViewModel(QObject *parent = nullptr);
    static QUROMallBannerViewModel *fromHome(const QList<QUROMallHomeItem> &items, QObject *parent = nullptr);

    int pageCount() const;
    int initialPage() const { return pageCount() / 2; }
    int focusedIndex() const { return m_focusedIndex; }
    // The item page `page` shows.
    Q_INVOKABLE int itemIndex(int page) const;

    Q_INVOKABLE void pageSettled(int page);
    Q_INVOKABLE void openPage(int page) const;

signals:
    void focusedIndexChanged();

private:
    int m_focusedIndex = 0;
};

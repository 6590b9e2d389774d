#pragma once

#include "uisection/QUROGlobalSectionViewModelBase.h"

#include <memory>

struct AllAdvList;
struct Child;

using QUROGlobalSectionBannerItem = QUROGlobalSectionBaseItem;

// Carousel of pictures: 60 pages that wrap around the items, starting at
// 4 x the item count, with the item in focus.
class QUROGlobalSectionBannerViewModel : public QUROGlobalSectionViewModelBase
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the section factories")
    Q_PROPERTY(int pageCount READ pageCount CONSTANT)
    Q_PROPERTY(int initialPage READ initialPage CONSTANT)
    Q_PROPERTY(int currentPageIndex READ currentPageIndex NOTIFY currentPageIndexChanged)

public:
    static constexpr const char *kSectionCode = "NEW_APP_HOME_BANNER";
    static constexpr int kPageCount = 60;

    explicit QUROGlobalSectionBannerViewModel(QObject *parent = nullptr);

    static QUROGlobalSectionBannerViewModel *withChild(const std::shared_ptr<const Child> &child,
                                                       QObject *parent = nullptr);
    // From the advertisements of the art-training home.
    static QUROGlobalSectionBannerViewModel *withArtBannerModel(const QList<std::shared_ptr<const AllAdvList>> &entries,
                                                                QObject *parent = nullptr);

    // The advertisements an art banner was built from.
    const QList<std::shared_ptr<const AllAdvList>> &advertisements() const { return m_advertisements; }

    int pageCount() const { return itemCount() > 0 ? kPageCount : 0; }
    // 4 x n; when that is past the last page, the last page that shows item 0.
    int initialPage() const;
    int currentPageIndex() const { return m_currentPageIndex; }

    // The item a page shows: page mod n (-1 without items).
    Q_INVOKABLE int itemIndexForPage(int page) const;
    // The carousel settled on `page`.
    Q_INVOKABLE void pageSettled(int page);
    Q_INVOKABLE void pageClicked(int page) const;

signals:
    void currentPageIndexChanged();

private:
    QList<std::shared_ptr<const AllAdvList>> m_advertisements;
    int m_currentPageIndex = 0;
};

#pragma once

#include "mall/MallClient.h"
#include "mall/MallItemModel.h"
#include "mall/MallPromotionRecord.h"
#include "mall/QUROMallBannerViewModel.h"
#include "network/NetworkException.h"
#include "shell/LoadState.h"

#include <QHash>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

// A configured recommendation position of the mall's first page.
struct QUROMallHomeConfigureDataTypeItem
{
    QString name;
    QString recPosition;
};

// The mall's first page: six recommendation positions (banner, member
// entry, four promotion areas), then the personal goods in two grids.
class QUROMallHomeRecommendViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the mall home")
    Q_PROPERTY(LoadState *loadState READ loadState CONSTANT)
    Q_PROPERTY(QUROMallBannerViewModel *bannerViewModel READ bannerViewModel NOTIFY positionsChanged)
    Q_PROPERTY(QString memberImageUrl READ memberImageUrl NOTIFY positionsChanged)
    Q_PROPERTY(RecordListBase *promotions READ promotions CONSTANT)
    Q_PROPERTY(MallItemModel *topGoodsViewModel READ topGoodsViewModel NOTIFY goodsChanged)
    Q_PROPERTY(MallItemModel *restGoodsViewModel READ restGoodsViewModel NOTIFY goodsChanged)

public:
    explicit QUROMallHomeRecommendViewModel(QObject *parent = nullptr);

    // The positions, in the order the page uses them.
    static const QList<QUROMallHomeConfigureDataTypeItem> &defaultAreas();

    LoadState *loadState() const { return m_loadState; }
    const QList<QUROMallHomeConfigureDataTypeItem> &areas() const { return m_areas; }
    const QHash<QString, QList<QUROMallHomeItem>> &recObjects() const { return m_recObjects; }
    QUROMallBannerViewModel *bannerViewModel() const { return m_banner; }
    // The picture of the member entry; empty when its position has none.
    QString memberImageUrl() const;
    // The promotion cells, one per position after the member entry, once
    // the positions are in.
    RecordListModel<MallPromotionRecord> *promotions() { return &m_promotions; }
    const QList<QUROMallHomeItem> &goods() const { return m_goods; }
    MallItemModel *topGoodsViewModel() const { return m_topGoods; }
    MallItemModel *restGoodsViewModel() const { return m_restGoods; }

    // Moves as many products as fit 150-wide into `width` to the top grid,
    // the rest below; nothing changes with fewer products than that.
    Q_INVOKABLE void updateAdaptationGridView(qreal width);

    Q_INVOKABLE void openMemberEntry() const;
    Q_INVOKABLE void openPromotion(const QString &name) const;

signals:
    void positionsChanged();
    void goodsChanged();

private:
    void loadPositions();
    void positionsLoaded();
    void loadGoods();
    QString firstImage(const QString &recPosition) const;

    MallClient m_client;
    QList<QUROMallHomeConfigureDataTypeItem> m_areas;
    QHash<QString, QList<QUROMallHomeItem>> m_recObjects;
    int m_pendingPositions = 0;
    std::optional<NetworkException> m_positionFailure;
    LoadState *m_loadState;
    QUROMallBannerViewModel *m_banner = nullptr;
    QList<QUROMallHomeItem> m_goods;
    MallItemModel *m_topGoods = nullptr;
    MallItemModel *m_restGoods = nullptr;
    RecordListModel<MallPromotionRecord> m_promotions;
};

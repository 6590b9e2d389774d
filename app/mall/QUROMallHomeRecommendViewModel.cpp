/*
 * Loads the recommendation positions in parallel, then the personal goods, and splits those goods
 * over two grids. The replies meet in a shared counter, and the last one triggers positionsLoaded,
 * which either reports a failure or builds the banner and promotion cells. The area list is
 * consumed from the front, so its order decides which position plays which part. The grids are
 * split later, when the view reports its width through updateAdaptationGridView.
 */
#include "mall/QUROMallHomeRecommendViewModel.h"

#include "core/Async.h"
#include "core/Logging.h"
#include "mall/MallItemModel.h"
#include "mall/MallPages.h"
#include "mall/QUROMallBannerViewModel.h"

#include <QStringList>

#include <cmath>

QUROMallHomeRecommendViewModel::QUROMallHomeRecommendViewModel(QObject *parent)
    : QObject(parent)
    , m_areas(defaultAreas())
    , m_loadState(new LoadState(this))
{
    connect(m_loadState, &LoadState::retryRequested, this, &QUROMallHomeRecommendViewModel::loadPositions);
    loadPositions();
}

const QList<QUROMallHomeConfigureDataTypeItem> &QUROMallHomeRecommendViewModel::defaultAreas()
{
    // The order matters: banner first, member entry second, promotions after them. The promotion
    // names must also match the names in the MallPages table, or openPromotion finds no address.
    static const QList<QUROMallHomeConfigureDataTypeItem> areas{
        {QStringLiteral("banner"), QStringLiteral("2c775d642576464a8c819a0c2fcd55b6")},
        {QStringLiteral("会员入口"), QStringLiteral("d3c8ddbdf1cd4e679fc72c46b0d5818e")},
        {QStringLiteral("限时购"), QStringLiteral("717eb1aa8d1541e7ac3981a16d1b9251")},
        {QStringLiteral("福利专区"), QStringLiteral("b21e1b26cf0a4e44b4739cabc9414492")},
        {QStringLiteral("拼团"), QStringLiteral("5a77916e609a477c9f4f919964b26136")},
        {QStringLiteral("精选品牌"), QStringLiteral("be91f386b56640b7b14be47fe0d59c72")},
    };
    return areas;
}

void QUROMallHomeRecommendViewModel::loadPositions()
{
    // Set to the full count before the first request, so no early reply can bring it to zero while
    // others are still to be sent.
    m_pendingPositions = int(m_areas.size());
    m_positionFailure.reset();
    for (const QUROMallHomeConfigureDataTypeItem &area : std::as_const(m_areas)) {
        async::then(m_client.recommendations(area.recPosition), this,
                    [this](const ServiceResult<MallClient::Position> &result) {
                        if (!result) {
                            // Keeps the first failure that arrives; later ones do not overwrite
                            // it.
                            if (!m_positionFailure)
                                m_positionFailure = result.error();
                        } else if (!result.value().items.isEmpty()) {
                            m_recObjects.insert(result.value().recPosition, result.value().items);
                        }
                        // Failures count down too, so the round ends even when some positions
                        // fail.
                        if (--m_pendingPositions == 0)
                            positionsLoaded();
                    });
    }
}

void QUROMallHomeRecommendViewModel::positionsLoaded()
{
    // One failed position fails the whole round. Returning here leaves m_areas whole, so a retry
    // asks for all six again; lists already received stay until replaced.
    if (m_positionFailure) {
        m_loadState->setFailed(QStringLiteral("推荐位"), *m_positionFailure);
        return;
    }
    QStringList summary;
    for (auto it = m_recObjects.cbegin(); it != m_recObjects.cend(); ++it)
        summary.append(it.key() + QStringLiteral(": ") + QString::number(it.value().size()));
    qCInfo(lcMall).noquote() << "---数据全部请求完成recObjectList：" + summary.join(QStringLiteral(", "));

    // Removing the banner makes the member entry the first area, which memberImageUrl and the loop
    // below rely on.
    const QUROMallHomeConfigureDataTypeItem bannerArea = m_areas.takeFirst();
    const QList<QUROMallHomeItem> banner = m_recObjects.take(bannerArea.recPosition);
    if (!banner.isEmpty())
        m_banner = QUROMallBannerViewModel::fromHome(banner, this);
    QList<MallPromotionRecord> cells;
    // Index 0 is the member entry, so the five remaining areas give four cells. A position without
    // a picture still gets a cell.
    for (qsizetype i = 1; i < m_areas.size(); ++i)
        cells.append({m_areas[i].name, firstImage(m_areas[i].recPosition)});
    m_promotions.setRecords(std::move(cells));
    // Must come before positionsChanged, because memberImageUrl returns an empty text until the
    // status is Loaded.
    m_loadState->setLoaded();
    emit positionsChanged();
    loadGoods();
}

void QUROMallHomeRecommendViewModel::loadGoods()
{
    async::then(m_client.personalGoods(), this, [this](const ServiceResult<MallClient::Items> &result) {
        // The page is already loaded by now, so a failed or empty goods reply just leaves it
        // without grids.
        if (!result)
            return;
        if (result.value().isEmpty())
            return;
        m_goods = result.value();
        m_restGoods = new MallItemModel(this);
        // All goods start in the lower grid, until a width is known.
        m_restGoods->reset(m_goods);
        emit goodsChanged();
    });
}

void QUROMallHomeRecommendViewModel::updateAdaptationGridView(qreal width)
{
    // A width of 700 gives floor(4.67) = 4 products; a negative width gives 0.
    const qsizetype fit = qsizetype(std::max(0.0, std::floor(width / 150)));
    if (m_goods.isEmpty() || m_goods.size() < fit)
        return;
    const QList<QUROMallHomeItem> top = m_goods.first(fit);
    const QList<QUROMallHomeItem> rest = m_goods.sliced(fit);
    // An unchanged top list means an unchanged split, so resizing within the same column count
    // does not reset the grids.
    if (m_topGoods && m_topGoods->items() == top)
        return;
    const bool created = !m_topGoods;
    if (created)
        m_topGoods = new MallItemModel(this);
    m_topGoods->reset(top);
    m_restGoods->reset(rest);
    // Only the first split changes the exposed pointer. Later splits refill the same models, which
    // need no property signal.
    if (created)
        emit goodsChanged();
}

QString QUROMallHomeRecommendViewModel::firstImage(const QString &recPosition) const
{
    const auto found = m_recObjects.constFind(recPosition);
    return found == m_recObjects.cend() || found->isEmpty() ? QString() : found->first().imageUrl;
}

QString QUROMallHomeRecommendViewModel::memberImageUrl() const
{
    // Before loading finishes the first area is still the banner, so without the status check its
    // picture could be shown as the member entry's.
    return m_loadState->status() == LoadState::Loaded && !m_areas.isEmpty() ? firstImage(m_areas.first().recPosition) : QString();
}

void QUROMallHomeRecommendViewModel::openMemberEntry() const
{
    MallPages::open(MallPages::memberCenterAddress());
}

void QUROMallHomeRecommendViewModel::openPromotion(const QString &name) const
{
    MallPages::open(MallPages::recommendAddress(name));
}

#include "moc_QUROMallHomeRecommendViewModel.cpp"

/*
 * Fills a category page through three chained requests for the same category id. Each reply
 * handler publishes its own view model and then starts the next request, so parts appear on the
 * page in order. The shared load state gets the failures of all three steps and is marked loaded
 * by the last one.
 */
#include "mall/QUROMallHomeOtherViewModel.h"

#include "core/Async.h"
#include "mall/MallItemModel.h"
#include "mall/QUROMallBannerViewModel.h"
#include "uisection/QUROGlobalSectionMallActivityAreaViewModel.h"

QUROMallHomeOtherViewModel::QUROMallHomeOtherViewModel(qint64 categoryId, QObject *parent)
    : QObject(parent)
    , m_categoryId(categoryId)
    , m_loadState(new LoadState(this))
{
    connect(m_loadState, &LoadState::retryRequested, this, &QUROMallHomeOtherViewModel::loadBanners);
    loadBanners();
}

void QUROMallHomeOtherViewModel::loadBanners()
{
    async::then(m_client.categoryBanners(m_categoryId), this, [this](const ServiceResult<MallClient::Items> &result) {
        if (m_loadState->failedOn(result, QStringLiteral("分类轮播图")))
            return;
        // An empty banner list is not a failure: the banner view model stays as it was and the
        // chain goes on.
        if (!result.value().isEmpty()) {
            // A retry replaces what an earlier try brought.
            if (m_banner)
                m_banner->deleteLater();
            // The old banner is deleted only when control returns to the event loop, after the
            // signal below has let bindings move to the new one.
            m_banner = QUROMallBannerViewModel::fromHome(result.value(), this);
            emit bannerViewModelChanged();
        }
        loadSmallCategories();
    });
}

void QUROMallHomeOtherViewModel::loadSmallCategories()
{
    async::then(m_client.smallCategories(m_categoryId), this, [this](const ServiceResult<MallClient::Items> &result) {
        if (m_loadState->failedOn(result, QStringLiteral("子分类")))
            return;
        QList<QUROGlobalSectionMallActivityAreaItem> entries;
        for (const QUROMallHomeItem &item : result.value()) {
            QUROGlobalSectionMallActivityAreaItem entry;
            entry.itemTitle = item.itemTitle;
            entry.imageUrl = item.imageUrl;
            entry.detailId = item.itemId;
            entries.append(entry);
        }
        if (m_categories)
            m_categories->deleteLater();
        // Unlike the banner, this model is also built for an empty list, so it is non-null once
        // this reply succeeds.
        m_categories = QUROGlobalSectionMallActivityAreaViewModel::withMallHomeItems(entries, this);
        emit categoryViewModelChanged();
        loadGoods();
    });
}

void QUROMallHomeOtherViewModel::loadGoods()
{
    async::then(m_client.goods(m_categoryId), this, [this](const ServiceResult<MallClient::Items> &result) {
        if (m_loadState->failedOn(result, QStringLiteral("商品列表")))
            return;
        m_goods = new MallItemModel(this);
        m_goods->reset(result.value());
        // The list is filled before the signal, so a view that picks up the model finds its goods
        // already there.
        emit goodsViewModelChanged();
        // Loaded is reported only here, although banners and categories may already be visible.
        m_loadState->setLoaded();
    });
}

#include "moc_QUROMallHomeOtherViewModel.cpp"

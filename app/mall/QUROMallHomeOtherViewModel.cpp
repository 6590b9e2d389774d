#include "mall/QUROMallHomeOtherViewModel.h"

#include "core/Async.h"
#include "core/Logging.h"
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

template <class T>
bool QUROMallHomeOtherViewModel::succeeded(const ServiceResult<T> &result, const char *what)
{
    if (result)
        return true;
    if (!result.error().noReply)
        qCWarning(lcMall).noquote() << QString::fromUtf8(what) + QStringLiteral("请求失败：")
                                           + result.error().msgInfo.value_or(QString());
    m_loadState->setFailed(QString::fromUtf8(what), result.error());
    return false;
}

void QUROMallHomeOtherViewModel::loadBanners()
{
    async::then(m_client.categoryBanners(m_categoryId), this, [this](const ServiceResult<MallClient::Items> &result) {
        if (!succeeded(result, "分类轮播图"))
            return;
        if (!result.value().isEmpty()) {
            // A retry replaces what an earlier try brought.
            if (m_banner)
                m_banner->deleteLater();
            m_banner = QUROMallBannerViewModel::fromHome(result.value(), this);
            emit bannerViewModelChanged();
        }
        loadSmallCategories();
    });
}

void QUROMallHomeOtherViewModel::loadSmallCategories()
{
    async::then(m_client.smallCategories(m_categoryId), this, [this](const ServiceResult<MallClient::Items> &result) {
        if (!succeeded(result, "子分类"))
            return;
        QVariantList entries;
        for (const QUROMallHomeItem &item : result.value())
            entries.append(QVariantMap{{QStringLiteral("itemId"), item.itemId},
                                       {QStringLiteral("itemTitle"), item.itemTitle},
                                       {QStringLiteral("imageUrl"), item.imageUrl}});
        if (m_categories)
            m_categories->deleteLater();
        m_categories = QUROGlobalSectionMallActivityAreaViewModel::withMallHomeItems(entries, this);
        emit categoryViewModelChanged();
        loadGoods();
    });
}

void QUROMallHomeOtherViewModel::loadGoods()
{
    async::then(m_client.goods(m_categoryId), this, [this](const ServiceResult<MallClient::Items> &result) {
        if (!succeeded(result, "商品列表"))
            return;
        m_goods = new MallItemModel(this);
        m_goods->reset(result.value());
        emit goodsViewModelChanged();
        m_loadState->setLoaded();
    });
}

/*
 * Declares the state of a category page as a load state plus three child view models that QML
 * binds to. The children start as null and arrive separately, each with its own change signal, so
 * bindings must cope with a partly filled page. Creating the object is enough to start loading.
 */
#pragma once

#include "mall/MallClient.h"
#include "mall/MallItemModel.h"
#include "mall/QUROMallBannerViewModel.h"
#include "shell/LoadState.h"
#include "uisection/QUROGlobalSectionMallActivityAreaViewModel.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// One category page: its banners, then its sub-category icons, then its
// goods, requested one after the other. A failed step stops the chain;
// the load state's retry runs it again from the start.
class QUROMallHomeOtherViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the mall home")
    Q_PROPERTY(qint64 categoryId READ categoryId CONSTANT)
    Q_PROPERTY(LoadState *loadState READ loadState CONSTANT)
    Q_PROPERTY(QUROMallBannerViewModel *bannerViewModel READ bannerViewModel NOTIFY bannerViewModelChanged)
    Q_PROPERTY(QUROGlobalSectionMallActivityAreaViewModel *categoryViewModel READ categoryViewModel NOTIFY categoryViewModelChanged)
    Q_PROPERTY(MallItemModel *goodsViewModel READ goodsViewModel NOTIFY goodsViewModelChanged)

public:
    // Requests the banners at once; the id cannot be changed afterwards.
    explicit QUROMallHomeOtherViewModel(qint64 categoryId, QObject *parent = nullptr);

    qint64 categoryId() const { return m_categoryId; }
    LoadState *loadState() const { return m_loadState; }
    QUROMallBannerViewModel *bannerViewModel() const { return m_banner; }
    QUROGlobalSectionMallActivityAreaViewModel *categoryViewModel() const { return m_categories; }
    MallItemModel *goodsViewModel() const { return m_goods; }

signals:
    void bannerViewModelChanged();
    void categoryViewModelChanged();
    void goodsViewModelChanged();

private:
    // Entry point for both the first load and a retry.
    void loadBanners();
    // Runs only after the banner request has succeeded.
    void loadSmallCategories();
    // Last step; its success marks the page as loaded.
    void loadGoods();

    qint64 m_categoryId;
    MallClient m_client;
    LoadState *m_loadState;
    // Stays null if the category has no banners, even once the page is loaded.
    QUROMallBannerViewModel *m_banner = nullptr;
    QUROGlobalSectionMallActivityAreaViewModel *m_categories = nullptr;
    MallItemModel *m_goods = nullptr;
};

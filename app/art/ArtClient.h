/*
 * Declares the art requests as const methods that return a ServiceFuture, holding either one
 * shared immutable record or a list of them. Callers keep results alive through the shared
 * pointers, with no copy of the record itself. Search filters travel together in OrgSearchQuery,
 * which searchParameters() turns into the request body that orgSearch() posts.
 */
#pragma once

#include "network/ServiceResult.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

// Declarations are enough here because the records appear only behind shared_ptr; code that reads
// a record's fields must include that model's own header.
struct QuroArtAreasModel;
struct QuroArtBannerModel;
struct QuroArtCategoryModel;
struct ArtCityModel;
struct QuroArtIntroduceModel;
struct QuroArtOrderListModel;
struct QuroArtSearchModel;
struct QuroArtSubCategoryListModel;
struct QuroArtTrainingDetailModel;

// The elements are pointers to const, so copying a list shares its records and no holder can
// change them for another.
template <class R>
using RecordList = QList<std::shared_ptr<const R>>;

// The filters of an organisation search; texts are sent as they are.
struct OrgSearchQuery
{
    // The first three are sent even when empty. The optional ones below are left out while unset,
    // so "no filter" is std::nullopt and not an empty text.
    QString cityId;
    QString lat;
    QString lng;
    std::optional<QString> categoryFirst;
    std::optional<QString> categorySecond;
    std::optional<QString> categoryThird;
    std::optional<QString> maxDistance;
    std::optional<QString> order;
    std::optional<QString> searchText;
};

// The art-training requests. Stateless: one function per endpoint.
class ArtClient
{
public:
    ServiceFuture<std::shared_ptr<const QuroArtBannerModel>> banner(const QString &cityCode) const;
    ServiceFuture<RecordList<QuroArtCategoryModel>> homeCategories() const;
    ServiceFuture<std::shared_ptr<const QuroArtSearchModel>> recommend(const QString &cityCode, int order,
                                                                       const QString &lat, const QString &lng) const;

    ServiceFuture<RecordList<QuroArtSubCategoryListModel>> categoryFirstList() const;
    ServiceFuture<RecordList<QuroArtSubCategoryListModel>> categorySubList(qint64 categoryFirst) const;
    ServiceFuture<RecordList<QuroArtAreasModel>> areas(const QString &cityId) const;
    ServiceFuture<RecordList<QuroArtOrderListModel>> orderList() const;
    ServiceFuture<std::shared_ptr<const QuroArtSearchModel>> orgSearch(const OrgSearchQuery &query) const;

    ServiceFuture<std::shared_ptr<const QuroArtTrainingDetailModel>> detail(const QString &orgId, const QString &lat,
                                                                           const QString &lng) const;
    // `orgId` goes out as given: texts as text, whole numbers as integers,
    // none as "0".
    ServiceFuture<std::shared_ptr<const QuroArtIntroduceModel>> introduce(const QVariant &orgId) const;

    ServiceFuture<RecordList<ArtCityModel>> cities() const;

    // Static and free of side effects: the same query gives the same body.
    static Json searchParameters(const OrgSearchQuery &query);
};

/*
 * Turns each art request into a post to a fixed path and maps the reply body to typed records.
 * Bodies that are a single object go through service::record, those that are arrays through
 * listOf, and the introduction through introduceFrom, which adds a check of its own. Request
 * values are built as Json before posting, and the type of each value, text or number, is chosen
 * per endpoint. No state is kept between calls, so every call posts anew.
 */
#include "art/ArtClient.h"

#include "art/QuroArtAreasModel.h"
#include "art/QuroArtBannerModel.h"
#include "art/QuroArtCategoryModel.h"
#include "art/ArtCityModel.h"
#include "art/QuroArtIntroduceModel.h"
#include "art/QuroArtOrderListModel.h"
#include "art/QuroArtSearchModel.h"
#include "art/QuroArtSubCategoryListModel.h"
#include "art/QuroArtTrainingDetailModel.h"

#include <cmath>

namespace {
// A body that is a list of records; one unreadable element fails the list.
template <class R>
ServiceResult<RecordList<R>> listOf(const Json &body)
{
    // A body of another type is an error, whereas an empty array gives an empty list and counts as
    // success.
    if (!body.is_array())
        return service::unreadable(QStringLiteral("列表数据不是数组"));
    RecordList<R> list;
    for (const Json &element : body) {
        auto parsed = R::fromJson(element);
        if (!parsed.ok())
            return service::unreadable(parsed.error().toString());
        // Order is kept: record i of the list comes from element i of the body.
        list.append(parsed.value());
    }
    return list;
}

// The organisation id as the request carries it: texts stay texts, whole
// numbers go out as integers.
Json orgIdValue(const QVariant &id)
{
    // The stored type decides the JSON type: a QString "12" goes out as the text "12", an int 12
    // as the number 12.
    switch (id.typeId()) {
    case QMetaType::UnknownType:
        // An invalid QVariant, meaning no id was given, becomes the text "0", not the number.
        return "0";
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return id.toLongLong();
    // Numbers coming from QML or JavaScript may arrive as doubles even when they are whole, so
    // 12.0 is sent as 12 while 12.5 stays 12.5.
    case QMetaType::Double: {
        const double value = id.toDouble();
        // The bound lies just under 2^53 (about 9.007e15), up to which a double holds every whole
        // number exactly. It also keeps the cast within the range of qint64, and the finite check
        // must come first because NaN and infinity have no integer value.
        if (std::isfinite(value) && value == std::floor(value) && std::abs(value) < 9e15)
            return static_cast<qint64>(value);
        return value;
    }
    default:
        return id.toString().toStdString();
    }
}

// Reads the record first, then insists that environmentPicsList is an array. A failed parse is
// returned unchanged, and the ok() test has to precede value() in the condition.
ServiceResult<std::shared_ptr<const QuroArtIntroduceModel>> introduceFrom(const Json &body)
{
    auto parsed = service::record<QuroArtIntroduceModel>(body);
    if (parsed.ok() && !parsed.value()->environmentPicsList.is_array())
        return service::unreadable(QStringLiteral("environmentPicsList: expected a list"));
    return parsed;
}

// An unset optional leaves the key out of the request entirely; a set but empty text is still
// sent, as "".
void addText(Json &params, const char *key, const std::optional<QString> &value)
{
    if (value)
        params[key] = value->toStdString();
}
} // namespace

ServiceFuture<std::shared_ptr<const QuroArtBannerModel>> ArtClient::banner(const QString &cityCode) const
{
    return service::map(service::post(QStringLiteral("/art/homePage/getBannerContent"),
                                      Json{{"artAreaDistrict", cityCode.toStdString()}}),
                        &service::record<QuroArtBannerModel>);
}

ServiceFuture<RecordList<QuroArtCategoryModel>> ArtClient::homeCategories() const
{
    return service::map(service::post(QStringLiteral("/art/homePage/orgCategoryList")), &listOf<QuroArtCategoryModel>);
}

ServiceFuture<std::shared_ptr<const QuroArtSearchModel>>
ArtClient::recommend(const QString &cityCode, int order, const QString &lat, const QString &lng) const
{
    // Here pageSize is the text "60" while pageNum is a number; searchParameters sends both as
    // numbers. One page of up to 60 is requested, with no way to ask for the next.
    const Json params{{"artAreaDistrict", cityCode.toStdString()},
                      {"pageSize", "60"},
                      {"order", order},
                      {"lat", lat.toStdString()},
                      {"lng", lng.toStdString()},
                      {"pageNum", 1}};
    return service::map(service::post(QStringLiteral("/art/homePage/orgRecommend/v2"), params),
                        &service::record<QuroArtSearchModel>);
}

ServiceFuture<RecordList<QuroArtSubCategoryListModel>> ArtClient::categoryFirstList() const
{
    return service::map(service::post(QStringLiteral("/art/orgSearchPage/categoryFirstList")),
                        &listOf<QuroArtSubCategoryListModel>);
}

ServiceFuture<RecordList<QuroArtSubCategoryListModel>> ArtClient::categorySubList(qint64 categoryFirst) const
{
    return service::map(service::post(QStringLiteral("/art/orgSearchPage/categorySubList"),
                                      Json{{"categoryFirst", categoryFirst}}),
                        &listOf<QuroArtSubCategoryListModel>);
}

ServiceFuture<RecordList<QuroArtAreasModel>> ArtClient::areas(const QString &cityId) const
{
    return service::map(service::post(QStringLiteral("/common/getAreas"), Json{{"cityid", cityId.toStdString()}}),
                        &listOf<QuroArtAreasModel>);
}

ServiceFuture<RecordList<QuroArtOrderListModel>> ArtClient::orderList() const
{
    return service::map(service::post(QStringLiteral("/art/orgSearchPage/orderList")), &listOf<QuroArtOrderListModel>);
}

// Builds the search body apart from sending it, so the parameters can be examined without a
// request. The city, the point and the paging are present in every search; the six filters appear
// only when set. The page number is fixed at 1.
Json ArtClient::searchParameters(const OrgSearchQuery &query)
{
    Json params{{"cityId", query.cityId.toStdString()},
                {"pageSize", 20},
                {"lat", query.lat.toStdString()},
                {"lng", query.lng.toStdString()},
                {"pageNum", 1}};
    addText(params, "categoryFirst", query.categoryFirst);
    addText(params, "categorySecond", query.categorySecond);
    addText(params, "categoryThird", query.categoryThird);
    addText(params, "maxDistance", query.maxDistance);
    addText(params, "order", query.order);
    addText(params, "searchText", query.searchText);
    return params;
}

ServiceFuture<std::shared_ptr<const QuroArtSearchModel>> ArtClient::orgSearch(const OrgSearchQuery &query) const
{
    return service::map(service::post(QStringLiteral("/art/orgSearchPage/orgSearch"), searchParameters(query)),
                        &service::record<QuroArtSearchModel>);
}

ServiceFuture<std::shared_ptr<const QuroArtTrainingDetailModel>>
ArtClient::detail(const QString &orgId, const QString &lat, const QString &lng) const
{
    // The point travels as addrLat and addrLng here, not as lat and lng like in the searches.
    const Json params{{"orgId", orgId.toStdString()}, {"addrLat", lat.toStdString()}, {"addrLng", lng.toStdString()}};
    return service::map(service::post(QStringLiteral("/art/org/getDetail"), params),
                        &service::record<QuroArtTrainingDetailModel>);
}

ServiceFuture<std::shared_ptr<const QuroArtIntroduceModel>> ArtClient::introduce(const QVariant &orgId) const
{
    return service::map(service::post(QStringLiteral("/art/org/getOrgIntro"), Json{{"orgId", orgIdValue(orgId)}}),
                        &introduceFrom);
}

ServiceFuture<RecordList<ArtCityModel>> ArtClient::cities() const
{
    return service::map(service::post(QStringLiteral("/common/getCities")), &listOf<ArtCityModel>);
}

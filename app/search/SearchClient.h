#pragma once

#include "network/ServiceResult.h"

#include <QList>
#include <QString>

#include <memory>

struct QuroSearchRecommendModel;
struct SearchModel;

// The search requests. Stateless: one function per endpoint, typed results.
class SearchClient
{
public:
    using Result = std::shared_ptr<const SearchModel>;
    using Recommendations = QList<std::shared_ptr<const QuroSearchRecommendModel>>;

    // The programmes and videos matching `text`.
    ServiceFuture<Result> search(const QString &text) const;
    // The "猜你喜欢" videos.
    ServiceFuture<Recommendations> recommend() const;

    // The search body: result[0].data is a JSON object wrapped in one
    // character at each end.
    static ServiceResult<Result> resultFrom(const Json &body);
    // The recommendation body: "data" is a JSON array as text.
    static ServiceResult<Recommendations> recommendationsFrom(const Json &body);
    // The object inside a wrapped "data" text; too short or anything but an
    // object in the middle fails.
    static ServiceResult<Json> unwrapData(const Json &data);
};

#pragma once

#include "filterpage/VideoItem.h"
#include "network/ServiceResult.h"

#include <QList>
#include <QString>

#include <memory>
#include <utility>

struct QuroVideoLables;

// The catalogue-host requests of the label filter. Stateless: one function
// per endpoint, typed results. Both are GETs of a full address whose query
// is built here, signed over no parameters.
class FilterClient
{
public:
    using Labels = QList<std::shared_ptr<const QuroVideoLables>>;
    using Params = QList<std::pair<QString, QString>>;

    static constexpr int kPageSize = 60;

    // The album label tree.
    ServiceFuture<Labels> labels() const;
    // One page of album cards for a label text ("," separated) and order.
    ServiceFuture<QList<VideoItem>> albums(const QString &label, const QString &order, int page) const;

    // base + "?" + key=value pairs joined by "&" in order (values
    // percent-encoded); base alone without parameters.
    static QString requestUrl(const Params &params, const QString &base);
    // An answer of album cards; a subscript colour that is not hexadecimal
    // fails the whole answer.
    static ServiceResult<QList<VideoItem>> albumsFrom(const Json &answer);
    static ServiceResult<Labels> labelsFrom(const Json &answer);
};

/*
 * Fetches the label tree and pages of album cards and turns the JSON answers into typed lists.
 * Both requests build their address with requestUrl(), send it through get() and map the answer
 * with labelsFrom() or albumsFrom(). Those two share listOf(), so a caller receives either a
 * complete list or an error, not a partly read one.
 */
#include "filterpage/FilterClient.h"

#include "core/Config.h"
#include "core/Logging.h"
#include "filterpage/QuroLableSearchModel.h"
#include "filterpage/QuroVideoLables.h"
#include "network/HttpResultUtils.h"
#include "network/QURODioNetWorkRequest.h"
#include "shell/HexColor.h"

#include <QUrl>

namespace {

ServiceFuture<Json> get(const QString &url)
{
    return service::read(QURODioNetWorkRequest::GET_RequestWithFullPath(url), url, &HttpResultUtils::answer);
}

template <class R>
ServiceResult<QList<std::shared_ptr<const R>>> listOf(const Json &answer)
{
    if (!answer.is_array())
        return service::unreadable(QStringLiteral("expected a list"));
    QList<std::shared_ptr<const R>> items;
    for (std::size_t i = 0; i < answer.size(); ++i) {
        auto item = R::fromJson(answer[i]);
        // The first bad element ends the reading, and its position is put before the field's own
        // error, as in "[3].", to show which one it was.
        if (!item)
            return service::unreadable(QStringLiteral("[%1].").arg(i) + item.error().toString());
        items.append(item.value());
    }
    return items;
}

} // namespace

QString FilterClient::requestUrl(const Params &params, const QString &base)
{
    QString query;
    // Only values are encoded, so keys must already be fit for a query. Each pair brings its own
    // "&" and the first is cut off below: label "a,b" with order "x" gives "?label=a%2Cb&order=x".
    for (const auto &[key, value] : params)
        query += QLatin1Char('&') + key + QLatin1Char('=') + QString::fromLatin1(QUrl::toPercentEncoding(value));
    return query.isEmpty() ? base : base + QLatin1Char('?') + query.mid(1);
}

ServiceFuture<FilterClient::Labels> FilterClient::labels() const
{
    const QString url = requestUrl({{QStringLiteral("type"), QStringLiteral("album")}},
                                   Config::instance().layoutApiBaseUrl + QStringLiteral("/api/v1/video/labels"));
    return service::map(get(url), &FilterClient::labelsFrom);
}

ServiceFuture<QList<VideoItem>> FilterClient::albums(const QString &label, const QString &order, int page) const
{
    Params params{{QStringLiteral("label"), label},
                  {QStringLiteral("order"), order},
                  {QStringLiteral("pagesize"), QString::number(kPageSize)}};
    // The first page goes out without an offset; page 2 asks for offset 120.
    if (page * kPageSize > 0)
        params.append({QStringLiteral("offset"), QString::number(page * kPageSize)});
    const QString url = requestUrl(
        params, Config::instance().layoutApiBaseUrl + QStringLiteral("/api/v1/layout/albumcards/bylabel"));
    return service::map(get(url), [](const Json &answer) {
        qCInfo(lcSearch).noquote() << "返回的数据是：" << (answer.is_array() ? answer.size() : 0) << "album cards";
        qCDebug(lcNetBody).noquote() << QString::fromStdString(answer.dump());
        return albumsFrom(answer);
    });
}

ServiceResult<FilterClient::Labels> FilterClient::labelsFrom(const Json &answer)
{
    return listOf<QuroVideoLables>(answer);
}

ServiceResult<QList<VideoItem>> FilterClient::albumsFrom(const Json &answer)
{
    const auto cards = listOf<QuroLableSearchModel>(answer);
    if (!cards)
        return cards.error();
    QList<VideoItem> items;
    for (const auto &card : cards.value()) {
        // White stands in for a card without a subscript colour; text that is present must parse.
        QColor colour(Qt::white);
        if (!card->subscriptColor.isEmpty()) {
            const HexColor hex(card->subscriptColor);
            if (!hex.isValid())
                return service::unreadable(QStringLiteral("subscriptColor: not hexadecimal: ") + card->subscriptColor);
            colour = hex.color();
        }
        // Filled by position, so this order must follow the fields of VideoItem. The last value
        // shows the subscript just when it has text.
        items.append({card->title, card->subTitle, card->image, card->subscript, colour, card->eventTarget,
                      !card->subscript.isEmpty()});
    }
    return items;
}

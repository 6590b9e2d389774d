/*
 * Builds addresses of mall web pages and hands them to the in-app web page opener. The named
 * helpers supply a path, directly or by looking a name up in the recommendation table, and
 * address() adds the configured host and the display flags. The invokable methods in the header
 * pair one helper with open().
 */
#include "mall/MallPages.h"

#include "core/Config.h"
#include "uisection/SectionJumps.h"

#include <QUrl>

#include <array>

namespace {

struct NamedPage
{
    const char *name;
    const char *path;
};

// Recommendation entries by name.
constexpr std::array kRecommendPages{
    NamedPage{"会员入口", "pages/memberCenter/memberCenter"},
    NamedPage{"限时购", "pages/activityShop/timeLimit/timeLimit"},
    NamedPage{"福利专区", "pages/activityShop/welfare/welfare"},
    NamedPage{"拼团", "pages/activityShop/group/group"},
    NamedPage{"精选品牌", "pages/brand/brand"},
};

} // namespace

QString MallPages::address(const QString &path)
{
    // A path that already has a query gets "&": "detail?id=7" becomes
    // "detail?id=7&hideNav=1&hideShare=1", while a bare path gets "?".
    const QChar joiner = path.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?');
    return Config::instance().mallWebBaseUrl + path + joiner + QStringLiteral("hideNav=1&hideShare=1");
}

QString MallPages::searchAddress()
{
    return address(QStringLiteral("pages/goods/searchPage/search"));
}

QString MallPages::cartAddress()
{
    return address(QStringLiteral("pages/goods/cart/cart"));
}

QString MallPages::welfareAddress()
{
    return recommendAddress(QStringLiteral("福利专区"));
}

QString MallPages::memberCenterAddress()
{
    return recommendAddress(QStringLiteral("会员入口"));
}

QString MallPages::goodsAddress(const QString &goodsId)
{
    // The id is percent-encoded so that characters such as "&" or "#" stay inside the id
    // parameter.
    return address(QStringLiteral("pages/goods/detail/detail?id=")
                   + QString::fromLatin1(QUrl::toPercentEncoding(goodsId)) + QStringLiteral("&type=normal"));
}

QString MallPages::recommendAddress(const QString &name)
{
    for (const NamedPage &page : kRecommendPages)
        if (name == QString::fromUtf8(page.name))
            return address(QString::fromLatin1(page.path));
    return {};
}

void MallPages::open(const QString &address)
{
    SectionJumps::openWebPage(address);
}

#include "moc_MallPages.cpp"

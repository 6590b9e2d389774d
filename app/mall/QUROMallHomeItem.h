/*
 * Defines a copyable value that carries tabs, categories, products and banners to QML. Factories
 * fill it from reply records, and list models and view models then pass it on by value.
 */
#pragma once

#include <QMetaType>
#include <QString>

#include <optional>

// Forward declarations are enough for the reference parameters below, so users of this header do
// not pull in the reply records.
struct QuroMallHomeNaviModel;
struct QuroMallHomeRecModel;
struct QuroMallOtherBannerModel;
struct QuroMallProductModel;

// What every mall screen shows: a tab, a category, a product or a
// recommended target.
struct QUROMallHomeItem
{
    // A gadget has no change signals, so an edited copy must be put back into its model for views
    // to notice.
    Q_GADGET
    Q_PROPERTY(QString itemId MEMBER itemId)
    Q_PROPERTY(QString itemTitle MEMBER itemTitle)
    Q_PROPERTY(QString itemDesc MEMBER itemDesc)
    Q_PROPERTY(QString imageUrl MEMBER imageUrl)
    Q_PROPERTY(QString listPriceText READ listPriceText)
    Q_PROPERTY(QString priceText READ priceText)
    Q_PROPERTY(int soldCount MEMBER soldCount)
    Q_PROPERTY(bool selected MEMBER selected)

public:
    QString itemId;
    QString itemTitle;
    QString itemDesc;
    QString imageUrl;
    // Unset means no price is known, which differs from a price of zero.
    std::optional<double> listPrice;
    std::optional<double> price;
    int soldCount = 0;
    bool selected = false;

    static QUROMallHomeItem fromCategory(const QuroMallHomeNaviModel &category);
    static QUROMallHomeItem fromProduct(const QuroMallProductModel &product);
    static QUROMallHomeItem fromBanner(const QuroMallOtherBannerModel &banner);
    static QUROMallHomeItem fromRecommendation(const QuroMallHomeRecModel &entry);

    // "￥30.00"; empty without a price.
    static QString priceLabel(const std::optional<double> &value);
    QString listPriceText() const { return priceLabel(listPrice); }
    QString priceText() const { return priceLabel(price); }

    // Compares all fields, including selected; the recommendation page uses it to detect an
    // unchanged top grid.
    bool operator==(const QUROMallHomeItem &) const = default;
};

Q_DECLARE_METATYPE(QUROMallHomeItem)

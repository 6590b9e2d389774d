#pragma once

#include <QString>

#include <variant>

class ItemSummary;
class ItemOpenVip;
struct VideoInfo;
struct ItemRecommend;

// What an entry of the right-hand list is, for a std::visit with one case
// per kind.
using ItemKind = std::variant<const ItemSummary *, const ItemOpenVip *, const VideoInfo *, const ItemRecommend *>;

// Lambdas, one per kind, as the visitor of an ItemKind.
template <class... Cases>
struct ItemCases : Cases...
{
    using Cases::operator()...;
};
template <class... Cases>
ItemCases(Cases...) -> ItemCases<Cases...>;

// An entry of the detail page's right-hand list.
class IItem
{
public:
    virtual ~IItem() = default;
    virtual int getItemType() const = 0;
    virtual ItemKind kind() const = 0;
};

// A heading of the right-hand list.
class ItemSummary : public IItem
{
public:
    explicit ItemSummary(QString title)
        : title(std::move(title))
    {
    }
    int getItemType() const override { return -2; }
    ItemKind kind() const override { return this; }

    const QString title;
};

// The card inviting the user to open VIP membership.
class ItemOpenVip : public IItem
{
public:
    int getItemType() const override { return -1; }
    ItemKind kind() const override { return this; }
};

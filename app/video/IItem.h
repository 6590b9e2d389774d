#pragma once

#include <QString>

// An entry of the detail page's right-hand list.
class IItem
{
public:
    virtual ~IItem() = default;
    virtual int getItemType() const = 0;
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

    const QString title;
};

// The card inviting the user to open VIP membership.
class ItemOpenVip : public IItem
{
public:
    int getItemType() const override { return -1; }
};

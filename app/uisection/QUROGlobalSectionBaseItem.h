#pragma once

#include <QString>
#include <QVariantMap>

struct BlockItem;

// The display item every section template reads.
struct QUROGlobalSectionBaseItem
{
    QString itemId;
    QString itemTitle;
    QString itemDesc;
    QString imageUrl;
    QString jumpUrl;
    QString detailId;
    QString skipType;

    // Copies title, subtitle, picture, jump address, target id and jump type.
    static QUROGlobalSectionBaseItem fromBlockItem(const BlockItem &item);

    QVariantMap toVariantMap() const;
};

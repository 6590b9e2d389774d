#pragma once

#include <QFlags>
#include <QMetaType>
#include <QString>

struct BlockItem;

// Fields of a section entry a display item takes.
enum class BlockField {
    Title = 0x1,      // itemTitle
    Desc = 0x2,       // itemDesc
    Image = 0x4,      // imgUrl
    Jump = 0x8,       // jumpUrl
    Detail = 0x10,    // detailId
    Skip = 0x20,      // skipType
    All = 0x3f,
};
Q_DECLARE_FLAGS(BlockFields, BlockField)
Q_DECLARE_OPERATORS_FOR_FLAGS(BlockFields)

// The display item every section template reads.
struct QUROGlobalSectionBaseItem
{
    Q_GADGET
    Q_PROPERTY(QString itemId MEMBER itemId)
    Q_PROPERTY(QString itemTitle MEMBER itemTitle)
    Q_PROPERTY(QString itemDesc MEMBER itemDesc)
    Q_PROPERTY(QString imageUrl MEMBER imageUrl)
    Q_PROPERTY(QString jumpUrl MEMBER jumpUrl)
    Q_PROPERTY(QString detailId MEMBER detailId)
    Q_PROPERTY(QString skipType MEMBER skipType)

public:
    QString itemId;
    QString itemTitle;
    QString itemDesc;
    QString imageUrl;
    QString jumpUrl;
    QString detailId;
    QString skipType;

    // Copies the listed fields: title, subtitle, picture, jump address,
    // target id and jump type.
    static QUROGlobalSectionBaseItem fromBlockItem(const BlockItem &item, BlockFields fields = BlockField::All);
};

/*
 * Describes a background with its style, its cards and an image map, and adds a list rule stricter
 * than the common one. When the record is read, the rule rejects a missing cardList before handing
 * the work to rule::record, which also handles imageMap directly.
 */
#pragma once

#include "core/JsonRecord.h"
#include "uisection/CardList.h"
#include "uisection/ImageMap.h"

// A list of records that must be present (null or absent is an error).
struct RequiredRecordListRule
{
    // R is deduced from the target list, so the rule serves other record types too. An empty
    // result means success.
    template <class R>
    std::optional<ParseError> read(const Json *value, QList<std::shared_ptr<const R>> &out,
                                   const JsonPath &path) const
    {
        // Returning here leaves out untouched and reports the path of the key. An empty array is
        // neither null nor absent, so it goes on to rule::record.
        if (rule::isMissing(value))
            return ParseError{path.toString(), QStringLiteral("missing list")};
        return rule::record.read(value, out, path);
    }
    // The stricter check concerns reading alone; an empty list gets no special treatment when
    // written.
    template <class R>
    Json write(const QList<std::shared_ptr<const R>> &items) const
    {
        return rule::record.write(items);
    }
};

// The coins-page background.
struct BlockList : JsonRecord<BlockList>
{
    QString style;
    QString bgImage;
    QString bgColor;
    QList<std::shared_ptr<const CardList>> cardList;
    // A null pointer until an object is read, so test it before use.
    std::shared_ptr<const ImageMap> imageMap;

    static constexpr auto fields()
    {
        using M = BlockList;
        return std::tuple{field("style", &M::style, rule::textRequired),
                          field("bgImage", &M::bgImage, rule::textRequired),
                          field("bgColor", &M::bgColor, rule::textRequired),
                          field("cardList", &M::cardList, RequiredRecordListRule{}),
                          field("imageMap", &M::imageMap, rule::record)};
    }
};

/*
 * Reads one medal through the fields() table, with std::optional members so that a null can be
 * told from 0, false or empty text. Code that shows a medal has to decide what an unset member
 * means before using its value.
 */
#pragma once

#include "core/JsonRecord.h"
#include "mine/MineRules.h"

// One medal of the wall. Every member but "description" may be null.
struct Medal : JsonRecord<Medal>
{
    std::optional<QString> alias;
    // When optionals are compared, an unset one is less than any held value, so sorting on this
    // directly puts medals without a number first.
    std::optional<qint64> seq;
    std::optional<QString> name;
    std::optional<QString> image;
    std::optional<QString> title;
    // A plain list with no unset state, so it can be looped over without a check.
    QStringList description;
    // As a condition, the optional itself tests presence: a held false passes. Use value_or(false)
    // to ask for the value.
    std::optional<bool> isGotted;
    std::optional<bool> isWearing;
    std::optional<QString> url;

    static constexpr auto fields()
    {
        using M = Medal;
        return std::tuple{field("alias", &M::alias, rule::optional),
                          field("seq", &M::seq, rule::optional),
                          field("name", &M::name, rule::optional),
                          field("image", &M::image, rule::optional),
                          field("title", &M::title, rule::optional),
                          field("description", &M::description, rule::textList),
                          field("isGotted", &M::isGotted, rule::optional),
                          field("isWearing", &M::isWearing, rule::optional),
                          field("url", &M::url, rule::optional)};
    }
};

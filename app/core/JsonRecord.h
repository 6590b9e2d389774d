#pragma once

#include "core/FieldRule.h"
#include "core/ParseResult.h"

#include <QList>

#include <memory>
#include <string_view>
#include <tuple>

// Records read from service JSON. A record is a plain struct deriving from
// JsonRecord<Self> that lists its fields once, in key order:
//
//   struct Medal : JsonRecord<Medal>
//   {
//       QString name;
//       qint64 level = 0;
//       static constexpr auto fields()
//       {
//           return std::tuple{field("name", &Medal::name, rule::textRequired),
//                             field("level", &Medal::level, rule::integer)};
//       }
//   };
//
//   ParseResult<Medal> medal = Medal::fromJson(json);   // or error().path/reason
//   Json back = medal.value()->toJson();                // same keys, same order
//
// The one reader and the one writer below serve every record.

enum class WhenAbsent {
    WriteNull, // an absent value is written as null
    Omit,      // an absent value leaves the key out
};

template <class Record, class Member, class Rule>
struct Field
{
    const char *key;
    Member Record::*member;
    Rule rule;
    WhenAbsent whenAbsent = WhenAbsent::WriteNull;
};

template <class Record, class Member, class Rule>
constexpr Field<Record, Member, Rule> field(const char *key, Member Record::*member, Rule rule,
                                            WhenAbsent whenAbsent = WhenAbsent::WriteNull)
{
    return {key, member, rule, whenAbsent};
}

// Where a value sits in the reply, e.g. "children[2].blockId". A chain of
// nodes on the reader's stack; the text is built only for an error.
class JsonPath
{
public:
    JsonPath() = default;

    JsonPath child(const char *key) const { return JsonPath(this, key, -1); }
    JsonPath at(qsizetype index) const { return JsonPath(this, nullptr, index); }
    QString toString() const;

private:
    JsonPath(const JsonPath *parent, const char *key, qsizetype index)
        : m_parent(parent), m_key(key), m_index(index)
    {
    }

    const JsonPath *m_parent = nullptr;
    const char *m_key = nullptr;
    qsizetype m_index = -1;
};

namespace record_io {

template <class Record>
std::optional<ParseError> readFields(const Json &json, Record &out, const JsonPath &path);

template <class Record>
Json writeFields(const Record &record);

} // namespace record_io

namespace rule {

// R: a nested record or a list of records (each element an object).
//   std::shared_ptr<const R>             absent or null reads as nullptr
//   QList<std::shared_ptr<const R>>      absent or null reads as an empty list
//   std::optional<QList<...>>            absent or null reads as nothing
struct RecordRule
{
    template <class R>
    std::optional<ParseError> read(const Json *value, std::shared_ptr<const R> &out,
                                   const JsonPath &path) const
    {
        out.reset();
        if (isMissing(value))
            return {};
        auto parsed = std::make_shared<R>();
        if (auto error = record_io::readFields(*value, *parsed, path))
            return error;
        out = std::move(parsed);
        return {};
    }

    template <class R>
    std::optional<ParseError> read(const Json *value, QList<std::shared_ptr<const R>> &out,
                                   const JsonPath &path) const
    {
        out.clear();
        if (isMissing(value))
            return {};
        if (!value->is_array())
            return ParseError{path.toString(), *expected("a list", *value)};
        out.reserve(qsizetype(value->size()));
        for (std::size_t i = 0; i < value->size(); ++i) {
            auto item = std::make_shared<R>();
            if (auto error = record_io::readFields((*value)[i], *item, path.at(qsizetype(i))))
                return error;
            out.append(std::move(item));
        }
        return {};
    }

    template <class R>
    std::optional<ParseError> read(const Json *value,
                                   std::optional<QList<std::shared_ptr<const R>>> &out,
                                   const JsonPath &path) const
    {
        out.reset();
        if (isMissing(value))
            return {};
        QList<std::shared_ptr<const R>> items;
        if (auto error = read(value, items, path))
            return error;
        out = std::move(items);
        return {};
    }

    template <class R>
    Json write(const std::shared_ptr<const R> &value) const
    {
        return value ? record_io::writeFields(*value) : Json();
    }

    template <class R>
    Json write(const QList<std::shared_ptr<const R>> &items) const
    {
        Json array = Json::array();
        for (const auto &item : items)
            array.push_back(write(item));
        return array;
    }

    template <class R>
    Json write(const std::optional<QList<std::shared_ptr<const R>>> &items) const
    {
        return items ? write(*items) : Json();
    }
};

inline constexpr RecordRule record; // R

} // namespace rule

namespace record_io {

template <class M>
bool isAbsent(const M &) { return false; }
template <class M>
bool isAbsent(const std::optional<M> &value) { return !value.has_value(); }
template <class M>
bool isAbsent(const std::shared_ptr<M> &value) { return !value; }

// Finds record keys in an object whose members mostly come in the order the
// record lists them: each search starts after the previous find.
class MemberCursor
{
public:
    explicit MemberCursor(const Json::object_t &object)
        : m_object(object)
    {
    }

    const Json *find(std::string_view key)
    {
        const std::size_t n = m_object.size();
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t i = m_next + k < n ? m_next + k : m_next + k - n;
            const auto &member = m_object.begin()[std::ptrdiff_t(i)];
            if (member.first == key) {
                m_next = i + 1;
                return &member.second;
            }
        }
        return nullptr;
    }

private:
    const Json::object_t &m_object;
    std::size_t m_next = 0;
};

template <class Record, class F>
std::optional<ParseError> readField(MemberCursor &members, Record &out, const F &f, const JsonPath &path)
{
    const Json *value = members.find(f.key);
    auto &member = out.*(f.member);
    if constexpr (requires { f.rule.read(value, member, path); }) {
        return f.rule.read(value, member, path.child(f.key));
    } else {
        if (auto reason = f.rule.read(value, member))
            return ParseError{path.child(f.key).toString(), *reason};
        return {};
    }
}

template <class Record>
std::optional<ParseError> readFields(const Json &json, Record &out, const JsonPath &path)
{
    if (!json.is_object())
        return ParseError{path.toString(), *rule::expected("an object", json)};
    MemberCursor members(json.get_ref<const Json::object_t &>());
    std::optional<ParseError> error;
    std::apply([&](const auto &...f) {
        // Stops at the first field that fails.
        (void)((error = readField(members, out, f, path), !error) && ...);
    }, Record::fields());
    return error;
}

template <class Record>
Json writeFields(const Record &record)
{
    Json json = Json::object();
    std::apply([&](const auto &...f) {
        ((f.whenAbsent == WhenAbsent::Omit && isAbsent(record.*(f.member))
              ? void()
              : void(json[f.key] = f.rule.write(record.*(f.member)))),
         ...);
    }, Record::fields());
    return json;
}

} // namespace record_io

// Base of every record: fromJson and toJson over the record's field table.
template <class Self>
struct JsonRecord
{
    static ParseResult<Self> fromJson(const Json &json)
    {
        auto record = std::make_shared<Self>();
        if (auto error = record_io::readFields(json, *record, JsonPath()))
            return *error;
        return std::shared_ptr<const Self>(std::move(record));
    }

    Json toJson() const { return record_io::writeFields(static_cast<const Self &>(*this)); }
};

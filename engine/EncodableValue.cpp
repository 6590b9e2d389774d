/*
 * Gives the recursive variant its ordering, equality, key lookup and log text. Comparisons settle
 * the type index first and look at content only when both sides hold the same type; lists and maps
 * then recurse into their items. EncodableMap sorts by this ordering, so find() depends on it as
 * well. As a result numbers of different width are never equal: an int32 1 and an int64 1 are two
 * separate keys.
 */
#include "EncodableValue.h"

#include <algorithm>
#include <sstream>

namespace {
// Converts to the plain variant base, on which std::get and std::visit work directly.
const EncodableVariant &base(const EncodableValue &v)
{
    return v;
}
} // namespace

bool EncodableLess::operator()(const EncodableValue &a, const EncodableValue &b) const
{
    // Types rank by their place in the variant, so an int32 9 sorts before an int64 3.
    if (a.index() != b.index())
        return a.index() < b.index();
    return std::visit(
        [&b](const auto &left) -> bool {
            using T = std::decay_t<decltype(left)>;
            // The indexes are equal here, so std::get cannot throw.
            const T &right = std::get<T>(base(b));
            if constexpr (std::is_same_v<T, std::monostate>) {
                return false;
            } else if constexpr (std::is_same_v<T, EncodableList>) {
                return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end(),
                                                    EncodableLess());
            } else if constexpr (std::is_same_v<T, EncodableMap>) {
                return std::lexicographical_compare(
                    left.begin(), left.end(), right.begin(), right.end(), [](const auto &x, const auto &y) {
                        EncodableLess less;
                        // Testing the keys both ways shows when they are equivalent, and only then
                        // does the value decide: {a: 1} sorts before {a: 2}.
                        if (less(x.first, y.first))
                            return true;
                        if (less(y.first, x.first))
                            return false;
                        return less(x.second, y.second);
                    });
            } else {
                return left < right;
            }
        },
        base(a));
}

bool operator==(const EncodableValue &a, const EncodableValue &b)
{
    if (a.index() != b.index())
        return false;
    return std::visit(
        [&b](const auto &left) -> bool {
            using T = std::decay_t<decltype(left)>;
            const T &right = std::get<T>(base(b));
            if constexpr (std::is_same_v<T, std::monostate>) {
                return true;
            } else if constexpr (std::is_same_v<T, EncodableMap>) {
                // The sizes must be compared first, because this form of std::equal has no end for
                // the right side and would read past a shorter map. Both maps are sorted alike, so
                // equal maps match pair by pair.
                return left.size() == right.size()
                    && std::equal(left.begin(), left.end(), right.begin(), [](const auto &x, const auto &y) {
                           return x.first == y.first && x.second == y.second;
                       });
            } else {
                return left == right;
            }
        },
        base(a));
}

int64_t EncodableValue::longValue() const
{
    if (auto v = getIf<int32_t>())
        return *v;
    if (auto v = getIf<int64_t>())
        return *v;
    return 0;
}

// The result points into this map and stays valid only while the entry exists. The key must have
// the stored type: an int32 7 does not find an int64 7.
const EncodableValue *EncodableValue::find(const EncodableValue &key) const
{
    auto map = getIf<EncodableMap>();
    if (!map)
        return nullptr;
    auto it = map->find(key);
    return it == map->end() ? nullptr : &it->second;
}

namespace {
// Writes nested values in place, for example {a: [1, true], b: <3 bytes>}. Strings are not quoted,
// so the text "1" and the number 1 look the same.
void writeDebug(std::ostringstream &out, const EncodableValue &value)
{
    std::visit(
        [&out](const auto &v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                out << "null";
            } else if constexpr (std::is_same_v<T, bool>) {
                out << (v ? "true" : "false");
            } else if constexpr (std::is_same_v<T, std::string>) {
                out << v;
            } else if constexpr (std::is_same_v<T, EncodableBytes>) {
                out << "<" << v.size() << " bytes>";
            } else if constexpr (std::is_same_v<T, EncodableList>) {
                out << '[';
                for (size_t i = 0; i < v.size(); ++i) {
                    if (i)
                        out << ", ";
                    writeDebug(out, v[i]);
                }
                out << ']';
            } else if constexpr (std::is_same_v<T, EncodableMap>) {
                out << '{';
                bool first = true;
                for (const auto &[key, item] : v) {
                    if (!first)
                        out << ", ";
                    first = false;
                    writeDebug(out, key);
                    out << ": ";
                    writeDebug(out, item);
                }
                out << '}';
            } else {
                out << v;
            }
        },
        static_cast<const EncodableVariant &>(value));
}
} // namespace

std::string EncodableValue::debugString() const
{
    std::ostringstream out;
    writeDebug(out, *this);
    return out.str();
}

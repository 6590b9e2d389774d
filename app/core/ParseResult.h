#pragma once

#include <QString>

#include <memory>
#include <utility>
#include <variant>

// Where and why reading a JSON record failed. `path` is the key path from the
// record's root, e.g. "children[2].blockId"; empty for the root itself.
struct ParseError
{
    QString path;
    QString reason;

    QString toString() const
    {
        return path.isEmpty() ? reason : path + QStringLiteral(": ") + reason;
    }
};

// A parsed record shared as an immutable value, or the reason it could not be
// read.
template <class T>
class ParseResult
{
public:
    ParseResult(std::shared_ptr<const T> value)
        : m_state(std::move(value))
    {
    }
    ParseResult(ParseError error)
        : m_state(std::move(error))
    {
    }

    bool ok() const { return m_state.index() == 0; }
    explicit operator bool() const { return ok(); }

    // Valid only when ok().
    const std::shared_ptr<const T> &value() const { return std::get<0>(m_state); }
    const T *operator->() const { return value().get(); }
    // Valid only when !ok().
    const ParseError &error() const { return std::get<1>(m_state); }

private:
    std::variant<std::shared_ptr<const T>, ParseError> m_state;
};

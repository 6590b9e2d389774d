#pragma once

#include <utility>
#include <variant>

// A value or the error that stands in for it.
template <class T, class E>
class Expected
{
public:
    Expected(T value)
        : m_state(std::in_place_index<0>, std::move(value))
    {
    }
    Expected(E error)
        : m_state(std::in_place_index<1>, std::move(error))
    {
    }

    bool ok() const { return m_state.index() == 0; }
    explicit operator bool() const { return ok(); }

    // Valid only when ok().
    const T &value() const { return std::get<0>(m_state); }
    // Valid only when !ok().
    const E &error() const { return std::get<1>(m_state); }

private:
    std::variant<T, E> m_state;
};

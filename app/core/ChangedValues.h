#pragma once

#include <QVariant>

#include <functional>
#include <vector>

// Emits each property's own NOTIFY signal only when its value differs from
// the one last published, so a view rebinds only what changed.
template <class Owner>
class ChangedValues
{
public:
    // One property: its getter and its NOTIFY signal.
    struct Entry
    {
        template <class Value>
        Entry(Value (Owner::*getter)() const, void (Owner::*signal)())
            : read([getter](const Owner &owner) { return QVariant::fromValue((owner.*getter)()); })
            , changed(signal)
        {
        }

        std::function<QVariant(const Owner &)> read;
        void (Owner::*changed)();
    };

    ChangedValues(Owner *owner, std::vector<Entry> entries)
        : m_owner(owner)
        , m_entries(std::move(entries))
        , m_last(m_entries.size())
    {
    }

    // Reads every value and emits the signals of those that changed.
    void publish()
    {
        for (std::size_t i = 0; i < m_entries.size(); ++i) {
            QVariant now = m_entries[i].read(*m_owner);
            if (m_last[i].isValid() && now == m_last[i])
                continue;
            m_last[i] = std::move(now);
            (m_owner->*m_entries[i].changed)();
        }
    }

private:
    Owner *m_owner;
    std::vector<Entry> m_entries;
    std::vector<QVariant> m_last;
};

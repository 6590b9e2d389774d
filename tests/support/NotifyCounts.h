#pragma once

#include <QMetaProperty>
#include <QObject>
#include <QSignalSpy>

#include <map>
#include <memory>
#include <string>
#include <vector>

// Counts, by property name, how often each property of an object notified
// (its NOTIFY signal) from now on; properties sharing a signal each count it.
class NotifyCounts
{
public:
    explicit NotifyCounts(const QObject *object)
    {
        const QMetaObject *meta = object->metaObject();
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (property.hasNotifySignal())
                m_spies.push_back({property.name(), std::make_unique<QSignalSpy>(object, property.notifySignal())});
        }
    }

    // The properties that notified, with how often.
    std::map<std::string, int> counts() const
    {
        std::map<std::string, int> out;
        for (const auto &[name, spy] : m_spies)
            if (spy->count() > 0)
                out[name] = int(spy->count());
        return out;
    }

    int count(const std::string &property) const
    {
        const auto all = counts();
        const auto it = all.find(property);
        return it == all.end() ? 0 : it->second;
    }

private:
    std::vector<std::pair<std::string, std::unique_ptr<QSignalSpy>>> m_spies;
};

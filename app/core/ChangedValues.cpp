/*
 * Watches properties through Qt's meta-object system, resolving names once and comparing values on
 * each publish.
 */
#include "core/ChangedValues.h"

ChangedValues::ChangedValues(QObject *owner, std::initializer_list<const char *> properties)
    : m_owner(owner)
{
    const QMetaObject *meta = owner->metaObject();
    for (const char *name : properties) {
        const QMetaProperty property = meta->property(meta->indexOfProperty(name));
        if (!property.isValid() || !property.hasNotifySignal())
            qFatal("%s has no notified property %s", meta->className(), name);
        m_watched.push_back({property, {}});
    }
}

void ChangedValues::publish()
{
    for (Watched &watched : m_watched) {
        QVariant now = watched.property.read(m_owner);
        // The stored value starts invalid, so the first publish emits for each property.
        if (watched.last.isValid() && now == watched.last)
            continue;
        // Stored before the signal, so a slot that calls publish() again sees no change and does
        // not loop.
        watched.last = std::move(now);
        watched.property.notifySignal().invoke(m_owner, Qt::DirectConnection);
    }
}

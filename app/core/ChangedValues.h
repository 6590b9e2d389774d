#pragma once

#include <QMetaProperty>
#include <QObject>
#include <QVariant>

#include <initializer_list>
#include <vector>

// Emits the NOTIFY signal of each named property of `owner` only when its
// value differs from the one last published, so a view rebinds only what
// changed. An unknown name, or one without a NOTIFY signal, is a programming
// error.
class ChangedValues
{
public:
    ChangedValues(QObject *owner, std::initializer_list<const char *> properties);

    // Reads every value and emits the signals of those that changed.
    void publish();

private:
    struct Watched
    {
        QMetaProperty property;
        QVariant last;
    };

    QObject *m_owner;
    std::vector<Watched> m_watched;
};

#pragma once

#include <QLoggingCategory>
#include <QString>

#include <functional>

// A name no registered feature provides: a route's, tab's or section
// template's QML type, or a tab or template nobody registered. It is logged as
// a warning in the owning module's category, then handed to the failure hook:
// debug builds stop there with the message, release builds go on with the
// caller's fallback (the placeholder page or the neutral section frame).
class UnknownName
{
public:
    using Hook = std::function<void(const QString &message)>;

    static void report(const QLoggingCategory &category, const QString &message);
    // Replaces the failure hook (tests record instead of stopping); returns
    // the one it replaces. An empty hook restores the default.
    static Hook setHook(Hook hook);
};

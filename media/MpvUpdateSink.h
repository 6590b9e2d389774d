#pragma once

#include <QMetaObject>
#include <QQuickItem>

#include <mutex>

// Where mpv's "new frame" callback goes; cleared when the item dies so that
// no update is queued to a freed item.
struct MpvUpdateSink
{
    std::mutex mutex;
    QQuickItem *item = nullptr;

    void requestUpdate()
    {
        std::lock_guard lock(mutex);
        if (QQuickItem *target = item)
            QMetaObject::invokeMethod(target, &QQuickItem::update, Qt::QueuedConnection);
    }
};

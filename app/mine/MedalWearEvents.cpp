/*
 * Turns messages of the medal-wear channel into the wearing() signal of one process-wide object,
 * once subscribe() has registered its handler.
 */
#include "mine/MedalWearEvents.h"

#include "core/Logging.h"
#include "shell/QUROVantrelMessageCenter.h"

MedalWearEvents *MedalWearEvents::instance()
{
    // Never deleted, so the this captured by the handler stays valid.
    static auto *events = new MedalWearEvents;
    return events;
}

void MedalWearEvents::subscribe()
{
    auto *center = QUROVantrelMessageCenter::shareInstance();
    const QString name = QString::fromLatin1(messages::kMedalWearChannel);
    // A second handler would emit wearing() twice for one message.
    if (center->isRegistered(name))
        return;
    center->registerMessage(name, [this](const QVariantMap &body) {
        bool ok = false;
        // A missing seq gives ok == false, whereas a real 0 passes.
        const qint64 seq = body.value(QStringLiteral("seq")).toLongLong(&ok);
        if (!ok) {
            qCWarning(lcMine) << "徽章佩戴事件没有 seq：" << body;
            return;
        }
        emit wearing(seq);
    });
}

#include "moc_MedalWearEvents.cpp"

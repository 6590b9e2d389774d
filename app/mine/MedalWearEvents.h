#pragma once

#include <QObject>
#include <QVariantMap>

// Medal-wear news for the medal pages: events of the host's medal-wear
// channel (a body whose "seq" is the worn medal), and the medal worn when
// the wear page is left.
class MedalWearEvents : public QObject
{
    Q_OBJECT

public:
    static MedalWearEvents *instance();

    // Listens on the message centre (again after its listeners were cleared).
    void subscribe();

    void wearPageClosed(const QVariantMap &wornMedal) { emit wearPageLeft(wornMedal); }

signals:
    void wearing(qint64 seq);
    // An empty map when no medal is worn.
    void wearPageLeft(const QVariantMap &wornMedal);

private:
    MedalWearEvents() = default;
};

#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>

// Seconds until another code may be asked for; 0 when one may be asked now.
class ResendCountdown : public QObject
{
    Q_OBJECT

public:
    static constexpr int kSeconds = 60;

    explicit ResendCountdown(QObject *parent = nullptr, std::chrono::milliseconds tick = std::chrono::seconds(1));

    int remaining() const { return m_remaining; }
    void start();
    void stop();

signals:
    void changed();

private:
    QTimer m_timer;
    int m_remaining = 0;
};

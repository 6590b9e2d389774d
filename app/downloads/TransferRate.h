#pragma once

#include <QElapsedTimer>
#include <QList>

// The speed of a transfer over the last few seconds.
class TransferRate
{
public:
    TransferRate();

    void add(qint64 bytes);
    void reset();
    // Bytes per second; 0 until a second of samples came.
    double bytesPerSecond() const;
    // Seconds to receive `remaining` bytes at this speed; -1 while unknown.
    qint64 secondsFor(qint64 remaining) const;

private:
    struct Sample
    {
        qint64 atMs;
        qint64 bytes;
    };
    void dropOld(qint64 nowMs);

    QElapsedTimer m_clock;
    QList<Sample> m_samples;
};

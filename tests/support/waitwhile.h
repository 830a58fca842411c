#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <atomic>
#include <functional>

// Turns the event loop while `busy` holds, at most `timeoutMs`; false when
// still busy then. For work that another thread does and this one shows.
inline bool waitWhile(const std::function<bool()> &busy, int timeoutMs = 60000)
{
    QElapsedTimer waited;
    waited.start();
    while (busy() && waited.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    return !busy();
}

// Holds a background read, one after another, until `released` or the read is
// let go; counts the reads it held in `reads`. The atomics outlive the reads.
struct HeldReads
{
    std::atomic<int> reads{0};
    std::atomic<bool> released{false};

    std::function<void(const std::function<bool()> &stale)> gate()
    {
        return [this](const std::function<bool()> &stale) {
            ++reads;
            while (!released && !stale())
                QThread::msleep(1);
        };
    }
};

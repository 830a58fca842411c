#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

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

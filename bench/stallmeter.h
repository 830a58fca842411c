#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

#include <time.h>

// What a user feels as a frozen window: a 5 ms timer on the window's thread,
// and the longest gap between two of its ticks (or between the last tick and
// the end) while the measured work runs. The work must leave its long part to
// other threads and keep the event loop turning, or the gap is its length.
// On a busy machine a gap also holds time the thread waited for a core: the
// window thread's own CPU time within each gap tells work from waiting.
namespace Bench {

// The CPU time the calling thread has used, in nanoseconds.
inline qint64 threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

class StallMeter
{
public:
    StallMeter()
    {
        m_timer.setInterval(5);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { tick(); });
    }

    void start()
    {
        m_longestNs = 0;
        m_longestCpuNs = 0;
        m_busiestCpuNs = 0;
        m_clock.start();
        m_lastNs = 0;
        m_lastCpuNs = threadCpuNs();
        m_timer.start();
    }

    // Ends the measurement; returns the longest gap in milliseconds.
    double stop()
    {
        tick();
        m_timer.stop();
        return double(m_longestNs) / 1e6;
    }

    double longestGapMs() const { return double(m_longestNs) / 1e6; }
    // The window thread's CPU time within the longest gap.
    double longestGapCpuMs() const { return double(m_longestCpuNs) / 1e6; }
    // The most CPU time the window thread used within any one gap.
    double busiestGapCpuMs() const { return double(m_busiestCpuNs) / 1e6; }

private:
    void tick()
    {
        const qint64 now = m_clock.nsecsElapsed();
        const qint64 cpu = threadCpuNs();
        if (now - m_lastNs > m_longestNs) {
            m_longestNs = now - m_lastNs;
            m_longestCpuNs = cpu - m_lastCpuNs;
        }
        m_busiestCpuNs = std::max(m_busiestCpuNs, cpu - m_lastCpuNs);
        m_lastNs = now;
        m_lastCpuNs = cpu;
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_lastNs = 0;
    qint64 m_longestNs = 0;
    qint64 m_lastCpuNs = 0;
    qint64 m_longestCpuNs = 0;
    qint64 m_busiestCpuNs = 0;
};

// What one measurement found: the longest gap, and the window thread's own
// CPU time in it and in its busiest gap.
struct Stall
{
    double gapMs = 0;
    double gapCpuMs = 0;
    double busiestCpuMs = 0;
};

// Runs the event loop until `done` says so or `timeoutMs` passes, and returns
// the longest gap of the window's thread meanwhile. `begin` starts the work
// (it runs inside the measurement, so a synchronous part of it counts).
inline Stall measureStall(const std::function<void()> &begin, const std::function<bool()> &done,
                          int timeoutMs = 600000)
{
    StallMeter meter;
    meter.start();
    begin();
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < timeoutMs)
        // The meter's own timer wakes the loop at least every 5 ms.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    const double gapMs = meter.stop();
    return {gapMs, meter.longestGapCpuMs(), meter.busiestGapCpuMs()};
}

inline double measureStallMs(const std::function<void()> &begin, const std::function<bool()> &done,
                             int timeoutMs = 600000)
{
    return measureStall(begin, done, timeoutMs).gapMs;
}

// What a path sets off after it has shown (the account list's balances, a
// deferred refresh) still counts: the measurement goes on this long.
constexpr int kTailMs = 500;

// Measures from `begin` until `done` has held for kTailMs.
inline Stall measureWithTail(const std::function<void()> &begin, const std::function<bool()> &done,
                             int timeoutMs = 600000)
{
    QElapsedTimer clock;
    qint64 doneAt = -1;
    return measureStall(
        [&] {
            clock.start();
            begin();
        },
        [&] {
            if (doneAt < 0 && done())
                doneAt = clock.elapsed();
            return doneAt >= 0 && clock.elapsed() - doneAt >= kTailMs;
        },
        timeoutMs);
}

// One figure line: the longest gap against the 100 ms a user does not notice.
inline void printStallVs100ms(const char *name, double longestGapMs)
{
    std::printf("%s: %.2fx (target <= 1.0)\n", name, longestGapMs / 100.0);
    std::fflush(stdout);
}

} // namespace Bench

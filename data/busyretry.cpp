/*
 * Runs the write inside a NoBusyWait scope on the database; a Busy outcome restarts a single-shot
 * timer whose interval doubles on each retry up to LongestRetryMs, and any other outcome resets it
 * to FirstRetryMs.
 */
#include "data/busyretry.h"

#include "data/database.h"

#include <algorithm>

BusyRetry::BusyRetry(Database *database, Write write, QObject *parent)
    : QObject(parent)
    , m_database(database)
    , m_write(std::move(write))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(FirstRetryMs);
    connect(&m_timer, &QTimer::timeout, this, &BusyRetry::runAgain);
}

BusyRetry::Outcome BusyRetry::run()
{
    // Stopping first lets this run replace a pending retry instead of adding one.
    m_timer.stop();
    Outcome outcome = Outcome::Done;
    {
        NoBusyWait noWait(m_database);
        outcome = m_write();
    }
    if (outcome == Outcome::Busy)
        m_timer.start();
    else
        m_timer.setInterval(FirstRetryMs);
    return outcome;
}

void BusyRetry::runLater()
{
    if (!m_timer.isActive())
        m_timer.start();
}

void BusyRetry::runAgain()
{
    // Doubled before the run, so busy waits go 250, 500, 1000, 2000, then 2000 ms.
    m_timer.setInterval(std::min(m_timer.interval() * 2, LongestRetryMs));
    run();
}

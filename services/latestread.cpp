/*
 * Runs each request's read away from the caller and hands the result back on the object's thread,
 * keeping only the newest. Every request takes the next number in m_read and publishes it in the
 * shared atomic. The worker and each queued delivery compare their own number against it, and
 * anything older is dropped. Requests on a private database run on the caller's event loop. All
 * others pass one at a time through m_pending to a thread started on first use, which keeps its
 * own connection.
 */
#include "services/latestread.h"

#include "data/database.h"
#include "data/staleread.h"

#include <QMetaObject>
#include <QSqlDatabase>
#include <QTimer>

LatestRead::LatestRead(Database *database, QObject *parent)
    : QObject(parent)
    , m_database(database)
{
}

LatestRead::~LatestRead()
{
    // Bumping the number first makes any read in progress stale before the join waits for it.
    m_currentRead->store(++m_read);
    if (m_thread.joinable()) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_quit = true;
            m_pending = nullptr;
        }
        m_wake.notify_one();
        m_thread.join();
    }
}

void LatestRead::setGate(Gate gate)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_gate = std::move(gate);
}

void LatestRead::stop()
{
    m_currentRead->store(++m_read);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pending = nullptr;
    }
    setRunning(false);
}

void LatestRead::post(Job job)
{
    const quint64 read = ++m_read;
    m_currentRead->store(read);
    setRunning(true);
    const QString path = m_database->db()->databaseName();
    if (Database::isPrivatePath(path)) {
        // No second connection sees it: read here, after the caller returns.
        QTimer::singleShot(0, this, [this, read, job = std::move(job)] {
            // This is the same check as deliver(). A request or stop() made before the timer fires
            // drops this read before it runs.
            if (read == m_read)
                deliver(read, job(*m_database));
        });
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pending = std::move(job);
        m_pendingRead = read;
        // The held file is taken with the job, so the thread reads the file the database held when
        // the request was made.
        m_held = m_database->heldFile();
    }
    // The thread starts with the first shared-file request; later requests only wake it.
    if (!m_thread.joinable())
        m_thread = std::thread([this] { runThread(); });
    else
        m_wake.notify_one();
}

void LatestRead::runThread()
{
    // Kept open from read to read: its page cache stays warm for the next.
    std::unique_ptr<Database> database;
    for (;;) {
        Job job;
        StaleRead stale{m_currentRead, 0};
        Database::HeldFile held;
        Gate gate;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            // The predicate guards against spurious wakeups. Quitting wins over a pending job.
            m_wake.wait(lock, [this] { return m_quit || m_pending; });
            if (m_quit)
                break;
            job = std::move(m_pending);
            m_pending = nullptr;
            stale.read = m_pendingRead;
            held = m_held;
            gate = m_gate;
        }
        // The gate is called without the lock held, so a test blocking here does not keep post()
        // from queuing a newer request.
        if (gate)
            gate([stale] { return stale.stale(); });
        if (stale.stale())
            continue;
        // A connection kept open reads on only while the file it holds is
        // still the data file: once it went, the reads stop as new ones do.
        if (!database || !database->isOpen() || database->heldFile() != held || !database->checkHeldFile()) {
            database = std::make_unique<Database>();
            if (!database->openHeld(held)) {
                const QString reason = database->lastFailure().reason();
                database.reset();
                QMetaObject::invokeMethod(this, [this, read = stale.read, reason] { fail(read, reason); },
                    Qt::QueuedConnection);
                continue;
            }
        }
        std::function<void()> finish;
        {
            // The interrupt guard lives only while the job runs.
            const InterruptWhenStale interrupt(*database, stale);
            finish = job(*database);
        }
        // Let go meanwhile: the result is freed here, not on the caller's thread.
        if (stale.stale())
            continue;
        QMetaObject::invokeMethod(this, [this, read = stale.read, finish = std::move(finish)] {
            deliver(read, finish);
        }, Qt::QueuedConnection);
    }
    // The connection belongs to this thread.
    database.reset();
}

void LatestRead::deliver(quint64 read, const std::function<void()> &finish)
{
    // This is the last filter, on the object's thread. A result from an older request, or one
    // arriving after stop(), is dropped.
    if (read != m_read || !m_running)
        return;
    // Running is cleared before finish() runs, so a request made from inside finish() leaves the
    // object running.
    setRunning(false);
    finish();
}

void LatestRead::fail(quint64 read, const QString &reason)
{
    if (read != m_read || !m_running)
        return;
    setRunning(false);
    Q_EMIT readFailed(reason);
}

void LatestRead::setRunning(bool running)
{
    // The signal fires only on a real change.
    if (m_running == running)
        return;
    m_running = running;
    Q_EMIT runningChanged(running);
}

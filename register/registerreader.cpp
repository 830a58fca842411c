#include "register/registerreader.h"

#include "data/database.h"
#include "data/staleread.h"

#include <QCoreApplication>
#include <QMutex>
#include <QSqlQuery>
#include <QThread>
#include <QTimer>

// Where a thread hands its rows: the reader while it lives, nobody after.
struct RegisterReader::Channel
{
    QMutex mutex;
    RegisterReader *owner = nullptr;
};

namespace {

constexpr int kReadCacheKiB = 2048;

// Reading threads nobody waits for any more end on their own; the program
// waits for those still running before it ends.
QMutex threadsMutex;
QList<QThread *> runningThreads;

bool takeThread(QThread *thread)
{
    QMutexLocker lock(&threadsMutex);
    return runningThreads.removeOne(thread);
}

void endReadingThreads()
{
    QList<QThread *> threads;
    {
        QMutexLocker lock(&threadsMutex);
        threads.swap(runningThreads);
    }
    for (QThread *thread : std::as_const(threads)) {
        thread->wait();
        delete thread;
    }
}

void keepThread(QThread *thread)
{
    static const bool registered = [] {
        qAddPostRoutine(endReadingThreads);
        return true;
    }();
    Q_UNUSED(registered);
    {
        QMutexLocker lock(&threadsMutex);
        runningThreads.append(thread);
    }
    QObject::connect(thread, &QThread::finished, QCoreApplication::instance(), [thread] {
        if (takeThread(thread)) {
            thread->wait();
            delete thread;
        }
    }, Qt::QueuedConnection);
}

} // namespace

void RegisterReader::release(Rows rows)
{
    if (rows && rows.use_count() == 1)
        RegisterArranging::releaseElsewhere(std::move(*rows));
}

RegisterReader::RegisterReader(Database *database, TransactionRepository *transactions, QObject *parent)
    : QObject(parent)
    , m_database(database)
    , m_transactions(transactions)
    , m_channel(std::make_shared<Channel>())
{
    m_channel->owner = this;
}

RegisterReader::~RegisterReader()
{
    // Stale first: a thread still reading then stops at its next step and
    // frees what it read on its own; nothing more reaches this reader.
    stop();
    {
        QMutexLocker lock(&m_channel->mutex);
        m_channel->owner = nullptr;
    }
    // A gate belongs to whoever set it: no thread is left inside one.
    for (const std::shared_ptr<std::atomic<bool>> &left : std::as_const(m_gatesLeft)) {
        while (!left->load())
            QThread::usleep(200);
    }
}

void RegisterReader::stop()
{
    m_currentRead->store(++m_read);
    m_reading = false;
}

bool RegisterReader::isSmall(const QString &accountId, int rows) const
{
    const std::optional<qint64> count = m_transactions->registerRowCount(accountId);
    return count && *count <= rows;
}

QList<RegisterRow> RegisterReader::readAll(const QString &accountId)
{
    stop();
    return m_transactions->listRegister(accountId);
}

std::optional<TransactionRepository::RegisterNewest> RegisterReader::readNewest(const QString &accountId, int count,
    Qt::SortOrder order)
{
    stop();
    std::optional<TransactionRepository::RegisterNewest> newest = m_transactions->listRegisterNewest(accountId, count);
    if (!newest)
        return std::nullopt;
    m_reading = true;
    m_firstNewestDate = newest->rows.first().transaction.date;
    Job job;
    job.accountId = accountId;
    job.before = m_firstNewestDate;
    job.how.sortOrder = order;
    job.earlier = true;
    start(std::move(job));
    return newest;
}

void RegisterReader::readArranged(const QString &accountId, const RegisterArrangement &how)
{
    stop();
    m_reading = true;
    Job job;
    job.accountId = accountId;
    job.how = how;
    start(std::move(job));
}

RegisterReader::Rows RegisterReader::readJob(TransactionRepository &transactions, const Job &job,
    const std::function<bool()> &stale)
{
    // Room for rows written while the read runs, so that the newest rows
    // join the earlier ones without moving them.
    std::optional<QList<RegisterRow>> rows = transactions.listRegisterBefore(job.accountId, job.before, 256);
    if (!rows || stale())
        return nullptr;
    return std::make_shared<RegisterArranged>(RegisterArranging::arrange(std::move(*rows), job.how));
}

void RegisterReader::start(Job job)
{
    const quint64 read = m_read;
    const QString path = m_database->db()->databaseName();
    if (Database::isPrivatePath(path)) {
        // Read here, once what is shown meanwhile has shown.
        QTimer::singleShot(0, this, [this, read, job] {
            if (read == m_read)
                deliver(read, job.earlier, readJob(*m_transactions, job, [] { return false; }), QString());
        });
        return;
    }
    // Only a thread with a gate is waited for when the reader goes.
    std::shared_ptr<std::atomic<bool>> gateLeft;
    if (m_gate) {
        gateLeft = std::make_shared<std::atomic<bool>>(false);
        m_gatesLeft.removeIf([](const std::shared_ptr<std::atomic<bool>> &left) { return left->load(); });
        m_gatesLeft.append(gateLeft);
    }
    QThread *thread = QThread::create([read, job = std::move(job), held = m_database->heldFile(), gate = m_gate,
                                          gateLeft, current = m_currentRead, channel = m_channel] {
        const StaleRead stale{current, read};
        if (gate) {
            gate([stale] { return stale.stale(); });
            gateLeft->store(true);
        }
        if (stale.stale())
            return;
        Rows rows;
        QString reason;
        {
            Database database;
            if (database.openHeld(held)) {
                const InterruptWhenStale interrupt(database, stale);
                // One pass over the account on a connection closed right
                // after: a large page cache would only add to the memory the
                // read holds while the rows pile up, at no gain in speed.
                QSqlQuery(*database.db()).exec(QStringLiteral("PRAGMA cache_size=-%1").arg(kReadCacheKiB));
                TransactionRepository transactions(&database);
                rows = readJob(transactions, job, [&stale] { return stale.stale(); });
            } else {
                reason = database.lastFailure().reason();
            }
        }
        // Let go meanwhile: the rows are freed here, not on the window's thread.
        if (stale.stale())
            return;
        QMutexLocker lock(&channel->mutex);
        RegisterReader *owner = channel->owner;
        if (!owner)
            return;
        const bool earlier = job.earlier;
        QMetaObject::invokeMethod(owner, [owner, read, earlier, rows = std::move(rows), reason]() mutable {
            owner->deliver(read, earlier, std::move(rows), reason);
        }, Qt::QueuedConnection);
    });
    keepThread(thread);
    thread->start(QThread::LowPriority);
}

void RegisterReader::deliver(quint64 read, bool earlier, Rows rows, const QString &reason)
{
    if (read != m_read || !m_reading) {
        release(std::move(rows));
        return;
    }
    m_reading = false;
    if (!rows)
        Q_EMIT readFailed(reason);
    else if (earlier)
        Q_EMIT earlierRowsRead(rows);
    else
        Q_EMIT rowsRead(rows);
    // Whoever took the rows moved them out; what is left is freed elsewhere.
    release(std::move(rows));
}

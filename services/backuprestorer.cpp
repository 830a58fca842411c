#include "services/backuprestorer.h"

#include "data/database.h"
#include "services/latestread.h"

#include <QFile>
#include <QMetaObject>
#include <QSqlQuery>

namespace {

// The program's connection drops every page it caches on its first read
// after the restore commits, one page at a time: with a full cache that is
// a long pause on the window's thread. While the restore runs the cache is
// let go of in small steps instead, and given back its size afterwards.
constexpr qint64 kCacheStepKiB = 2048;
constexpr qint64 kCacheFloorKiB = 1024;
constexpr int kCacheStepMs = 20;

} // namespace

BackupRestorer::BackupRestorer(Database *database, TransactionRepository *transactions, QObject *parent)
    : QObject(parent)
    , m_database(database)
    , m_transactions(transactions)
    , m_run(std::make_unique<LatestRead>(database))
    , m_cacheShrink(new QTimer(this))
{
    qRegisterMetaType<BackupRestoreResult>();
    m_cacheShrink->setInterval(kCacheStepMs);
    connect(m_cacheShrink, &QTimer::timeout, this, &BackupRestorer::shrinkProgramCache);
    connect(m_run.get(), &LatestRead::readFailed, this, [this](const QString &reason) {
        BackupRestoreResult result;
        result.path = m_path;
        result.mode = m_mode;
        result.fileRead = true;
        result.import.aborted = true;
        result.import.errors.append(
            BackupService::tr("The backup could not be restored: %1. No data was changed.").arg(reason));
        finish(result);
    });
}

BackupRestorer::~BackupRestorer()
{
    // The thread goes first: its statements stop, and its transaction rolls back.
    m_run.reset();
    m_noWait.reset();
    m_bulk.reset();
}

bool BackupRestorer::start(const QString &path, BackupImportMode mode)
{
    if (m_running)
        return false;
    m_running = true;
    m_path = path;
    m_mode = mode;
    const int busyTimeoutMs = m_database->busyTimeout();
    const std::optional<Database::TableMark> mark = m_database->transactionsMark();
    m_localWrites = mark ? std::optional<quint64>(mark->localWrites) : std::nullopt;
    m_bulk = std::make_unique<BulkWriteScope>(m_database);
    m_noWait = std::make_unique<NoBusyWait>(m_database);
    QSqlQuery cache(*m_database->db());
    if (cache.exec(QStringLiteral("PRAGMA cache_size")) && cache.next()) {
        m_programCacheSize = cache.value(0).toInt();
        // Negative: KiB; positive: pages, of at most 64 KiB.
        m_programCacheKiB = *m_programCacheSize < 0 ? -qint64(*m_programCacheSize) : qint64(*m_programCacheSize) * 64;
        m_cacheShrink->start();
    }

    // The window hears of the progress only when the percentage moves.
    BackupService::Progress progress = [this, lastPercent = qint64(-1)](const QString &, qint64 done,
                                           qint64 total) mutable {
        const qint64 percent = total > 0 ? done * 100 / total : 0;
        if (percent != lastPercent) {
            lastPercent = percent;
            QMetaObject::invokeMethod(this, [this, done, total] { reportProgress(done, total); },
                Qt::QueuedConnection);
        }
        // A restore let go stops through its interrupted statements.
        return true;
    };
    m_run->request<BackupRestoreResult>(
        [path, mode, busyTimeoutMs, gate = m_gate, progress = std::move(progress)](Database &database) {
            BackupRestoreResult result;
            result.path = path;
            result.mode = mode;
            // Another program's lock is waited for as the program's own writes wait.
            database.setBusyTimeout(busyTimeoutMs);
            if (gate)
                gate(database);
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                return result;
            const QByteArray archive = file.readAll();
            result.fileRead = file.error() == QFileDevice::NoError;
            if (!result.fileRead)
                return result;
            result.import = BackupService::restore(&database, archive, int(mode), progress);
            if (!result.import.aborted)
                result.totals = TransactionRepository::readAllTotals(&database);
            return result;
        },
        [this](BackupRestoreResult &result) { finish(result); });
    return true;
}

void BackupRestorer::shrinkProgramCache()
{
    m_programCacheKiB = std::max(kCacheFloorKiB, m_programCacheKiB - kCacheStepKiB);
    QSqlQuery(*m_database->db()).exec(QStringLiteral("PRAGMA cache_size=-%1").arg(m_programCacheKiB));
    if (m_programCacheKiB <= kCacheFloorKiB)
        m_cacheShrink->stop();
}

void BackupRestorer::restoreProgramCache()
{
    m_cacheShrink->stop();
    if (const std::optional<int> size = std::exchange(m_programCacheSize, std::nullopt))
        QSqlQuery(*m_database->db()).exec(QStringLiteral("PRAGMA cache_size=%1").arg(*size));
}

void BackupRestorer::reportProgress(qint64 done, qint64 total)
{
    if (m_running)
        Q_EMIT progressChanged(done, total);
}

void BackupRestorer::finish(BackupRestoreResult &result)
{
    if (!m_running)
        return;
    m_running = false;
    m_noWait.reset();
    if (result.fileRead && !result.import.aborted) {
        // Read right after the restore: they hold while nothing was written
        // on this connection since it began.
        const std::optional<Database::TableMark> mark = m_database->transactionsMark();
        if (result.totals && mark && m_localWrites == mark->localWrites)
            m_transactions->keepTotals(std::move(*result.totals));
    }
    // After the first read since the commit, which dropped what was cached.
    restoreProgramCache();
    if (result.fileRead && !result.import.aborted)
        Q_EMIT dataRestored();
    m_bulk.reset();
    Q_EMIT finished(result);
}

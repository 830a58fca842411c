#pragma once

#include "data/transactionrepository.h"
#include "services/backupservice.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class BulkWriteScope;
class Database;
class LatestRead;
class NoBusyWait;

// How a restore from a file ended.
struct BackupRestoreResult
{
    QString path;
    BackupImportMode mode = BackupImportMode::ReplaceAll;
    // False when the file could not be read: nothing was restored.
    bool fileRead = false;
    BackupImportResult import;
    // Every account's totals as the restore left them, read on its thread.
    std::optional<TransactionRepository::KeptTotals> totals;
};

// Restores a backup file on a thread of its own, with a connection of its
// own that reads the archive and writes it in one SQL transaction, so the
// window never waits for it and a restore cut short keeps nothing. While it
// runs the program's own connection is in a bulk write: the timers that
// write (sync, automatic posting) wait for its end, and any other write
// there fails at once as busy rather than waiting for the restore's lock.
// One restore runs at a time.
class BackupRestorer : public QObject
{
    Q_OBJECT

public:
    // `transactions` is given the totals the restore left, so that the
    // window does not sum every account again.
    BackupRestorer(Database *database, TransactionRepository *transactions, QObject *parent = nullptr);
    // Stops a running restore, which then keeps nothing, and waits for it.
    ~BackupRestorer() override;

    // False, starting nothing, while a restore runs.
    bool start(const QString &path, BackupImportMode mode);
    bool isRunning() const { return m_running; }

    // Runs on the restoring thread, with the restore's connection, before
    // the restore begins. Tests hold the restore there or set the
    // connection up.
    using Gate = std::function<void(Database &connection)>;
    void setGate(Gate gate) { m_gate = std::move(gate); }

Q_SIGNALS:
    // The rows read and written out of all, now and then while it runs.
    void progressChanged(qint64 done, qint64 total);
    // The restore has committed. Emitted before the bulk write ends, so the
    // change signals its listeners raise go out with the bulk write's end.
    void dataRestored();
    void finished(const BackupRestoreResult &result);

private:
    void finish(BackupRestoreResult &result);
    void reportProgress(qint64 done, qint64 total);
    void shrinkProgramCache();
    void restoreProgramCache();

    Database *m_database;
    TransactionRepository *m_transactions;
    // The writes made on the program's connection when the restore began.
    std::optional<quint64> m_localWrites;
    QString m_path;
    BackupImportMode m_mode = BackupImportMode::ReplaceAll;
    std::unique_ptr<LatestRead> m_run;
    std::unique_ptr<BulkWriteScope> m_bulk;
    std::unique_ptr<NoBusyWait> m_noWait;
    Gate m_gate;
    bool m_running = false;
    // The program's connection's page cache, as it was before the restore
    // (PRAGMA cache_size), and the limit it is being lowered through.
    std::optional<int> m_programCacheSize;
    qint64 m_programCacheKiB = 0;
    QTimer *m_cacheShrink = nullptr;
};

Q_DECLARE_METATYPE(BackupRestoreResult)

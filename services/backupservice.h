#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QStringList>

#include <functional>

class BackupZipWriter;
class Database;
class QIODevice;
class QSqlDatabase;
class QSqlQuery;

enum class BackupImportMode { SkipExisting = 0, ReplaceAll = 1, KeepNewer = 2 };

// A row of the archive that a restore did not write, and why.
struct BackupSkippedRow
{
    QString path;   // the row's entry in the archive
    QString reason; // for the user
};

struct BackupImportResult
{
    int accountsImported = 0;
    int categoriesImported = 0;
    int transactionsImported = 0;
    int splitLinesImported = 0;
    int recurringImported = 0;
    int reconciliationsImported = 0;
    int accountsSkipped = 0;
    int categoriesSkipped = 0;
    int transactionsSkipped = 0;
    int splitLinesSkipped = 0;
    int recurringSkipped = 0;
    int reconciliationsSkipped = 0;
    // Rows skipped because the mode keeps the stored row (no newer one in
    // the archive, or every stored row kept).
    int keptStored = 0;
    // Rows of the archive holding a time stamp that could not be read: they
    // are restored as any other, the stamp stored as the oldest there is.
    int unreadableStamps = 0;
    // Every other skipped row with its reason, in archive order; the first
    // listedSkippedRows of them.
    QList<BackupSkippedRow> skippedRows;
    static constexpr int listedSkippedRows = 100;
    QStringList errors;
    // Nothing was restored: the archive was refused, or the database failed
    // and everything was rolled back. The first error says why.
    bool aborted = false;

    int totalImported() const;
    int totalSkipped() const;
};

// Writes the register database into one ZIP archive of JSON files, one per
// row, and reads such an archive back in one of three modes. Works on raw
// table rows, so every column travels, soft-deleted rows included. A restore
// is one bulk write: when the database fails, nothing of it is kept and the
// result says why.
class BackupService : public QObject
{
    Q_OBJECT

public:
    explicit BackupService(Database *database, QObject *parent = nullptr);

    // Empty when a table could not be read or the archive not built;
    // `failureReason` then says why, for the user, when the store said.
    QByteArray exportBackup(QString *failureReason = nullptr);

    // Hears, before each table and every few hundred rows, the table being
    // worked on and the steps done out of all; false stops the work.
    using Progress = std::function<bool(const QString &table, qint64 done, qint64 total)>;
    using ExportProgress = Progress;
    // Writes the archive of every table to `device`, all read in one read
    // transaction of `connection`: rows written meanwhile through other
    // connections are in it whole or not at all. Uses nothing but the
    // connection, so it may run on the connection's own thread. False when a
    // table could not be read, the archive not built or `progress` stopped
    // it; `failureReason` then says why when the store said.
    static bool writeArchive(QSqlDatabase &connection, QIODevice *device, QString *failureReason,
        const ExportProgress &progress = {});
    // The mode is the stored int: any value other than 0 and 2 replaces.
    BackupImportResult importBackup(const QByteArray &archive, int mode);
    BackupImportResult importBackup(const QByteArray &archive, BackupImportMode mode);
    // The restore on `database`'s connection, in one bulk write. Uses nothing
    // but the connection, so it may run on the connection's own thread.
    // `progress` counts each row read and each row written; when it says
    // stop, nothing is kept and the result is aborted.
    static BackupImportResult restore(Database *database, const QByteArray &archive, int mode,
        const Progress &progress = {});

    // The rows written, or -1 when the table could not be read whole, a
    // row not added or `progress` stopped it; `failureReason` then holds the
    // store's reason, if any. `written` counts on across tables.
    static int exportTable(BackupZipWriter &zip, QSqlDatabase &connection, const QString &table,
        const QString &folder, QString *failureReason, const ExportProgress &progress = {}, qint64 *written = nullptr,
        qint64 total = 0);
    static QJsonObject rowToJson(const QSqlQuery &query);
    static QJsonObject resetSyncFields(const QString &table, QJsonObject row);
    bool importRow(int mode, QSqlDatabase &connection, const QString &table, const QJsonObject &row);

private:
    class TableImporter;
    class Restore;

    Database *m_database;
};

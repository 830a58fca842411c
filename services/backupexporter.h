#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class Database;
class QThread;

// How an export to a file ended.
struct BackupExportResult
{
    enum Outcome { Saved, ArchiveFailed, FileFailed, Stopped };
    Outcome outcome = Stopped;
    QString path;
    // For the user: the store's reason when the archive failed, the file
    // layer's when the file could not be written. May be empty.
    QString reason;
};

// Writes a backup of the database to a file on a thread of its own, with a
// connection of its own that reads every table in one read transaction, so
// the window never waits for it and writes made meanwhile are in the backup
// whole or not at all. The archive goes to disk as it is made and takes the
// chosen file's place only when complete. One export runs at a time.
class BackupExporter : public QObject
{
    Q_OBJECT

public:
    explicit BackupExporter(Database *database, QObject *parent = nullptr);
    // Lets a running export go (its file is not written) and waits for it.
    ~BackupExporter() override;

    // False, starting nothing, while an export runs.
    bool start(const QString &path);
    bool isRunning() const { return m_running; }

    // Runs on the exporting thread before each table is read, with the
    // table's name. Tests hold the export there.
    using Gate = std::function<void(const QString &table)>;
    void setGate(Gate gate) { m_gate = std::move(gate); }

Q_SIGNALS:
    // The rows written out of all, now and then while the export runs.
    void progressChanged(qint64 written, qint64 total);
    void finished(const BackupExportResult &result);

private:
    void deliver(const BackupExportResult &result);

    Database *m_database;
    Gate m_gate;
    bool m_running = false;
    std::shared_ptr<std::atomic<bool>> m_stop;
    // A finished thread stays listed until it is deleted.
    QList<QPointer<QThread>> m_threads;
};

Q_DECLARE_METATYPE(BackupExportResult)

#include "services/backupexporter.h"

#include "data/database.h"
#include "data/filewriting.h"
#include "services/backupservice.h"

#include <QSaveFile>
#include <QSqlQuery>
#include <QThread>
#include <QTimer>

namespace {

// Pages of the export's own connection kept in memory: it reads each page
// once, so the program's large cache would only grow with the data.
constexpr int kExportCacheKiB = 2048;

// Writes the archive from the connection into a temporary file beside
// `path`, entry by entry as the rows are read, and puts it in place of
// `path` only when it is complete: a failed or stopped export leaves no file
// and the earlier one as it was.
BackupExportResult exportToFile(QSqlDatabase &connection, const QString &path,
    const BackupService::ExportProgress &progress, const std::atomic<bool> &stop, bool ownConnection)
{
    BackupExportResult result;
    result.path = path;
    if (ownConnection)
        QSqlQuery(connection).exec(QStringLiteral("PRAGMA cache_size=-%1").arg(kExportCacheKiB));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        result.outcome = BackupExportResult::FileFailed;
        result.reason = FileWriting::failureReason(file);
        return result;
    }
    const bool written = BackupService::writeArchive(connection, &file, &result.reason, progress);
    if (stop) {
        file.cancelWriting();
        result.outcome = BackupExportResult::Stopped;
        return result;
    }
    if (!written) {
        // The file's own failure (a full disk) before whatever it caused.
        if (file.error() != QFileDevice::NoError) {
            result.outcome = BackupExportResult::FileFailed;
            result.reason = FileWriting::failureReason(file);
        } else {
            result.outcome = BackupExportResult::ArchiveFailed;
        }
        file.cancelWriting();
        return result;
    }
    if (!FileWriting::flushWhole(file)) {
        result.outcome = BackupExportResult::FileFailed;
        result.reason = FileWriting::failureReason(file);
        file.cancelWriting();
        return result;
    }
    if (!file.commit()) {
        result.outcome = BackupExportResult::FileFailed;
        result.reason = file.errorString();
        return result;
    }
    result.outcome = BackupExportResult::Saved;
    return result;
}

} // namespace

BackupExporter::BackupExporter(Database *database, QObject *parent)
    : QObject(parent)
    , m_database(database)
{
    qRegisterMetaType<BackupExportResult>();
}

BackupExporter::~BackupExporter()
{
    if (m_stop)
        m_stop->store(true);
    for (const QPointer<QThread> &thread : std::as_const(m_threads)) {
        if (thread) {
            thread->wait();
            delete thread.data();
        }
    }
}

bool BackupExporter::start(const QString &path)
{
    if (m_running)
        return false;
    m_running = true;
    m_stop = std::make_shared<std::atomic<bool>>(false);

    // Tells the window of the progress only when the percentage moves, and
    // holds the export at the gate before each table.
    const auto progressFor = [this, stop = m_stop, gate = m_gate](bool queued) {
        return [this, stop, gate, queued, lastTable = QString(), lastPercent = qint64(-1)](
                   const QString &table, qint64 written, qint64 total) mutable {
            if (gate && table != lastTable) {
                lastTable = table;
                gate(table);
            }
            const qint64 percent = total > 0 ? written * 100 / total : 0;
            if (percent != lastPercent) {
                lastPercent = percent;
                if (queued) {
                    QMetaObject::invokeMethod(this, [this, written, total] {
                        if (m_running)
                            Q_EMIT progressChanged(written, total);
                    }, Qt::QueuedConnection);
                } else {
                    Q_EMIT progressChanged(written, total);
                }
            }
            return !stop->load();
        };
    };

    const QString databasePath = m_database->db()->databaseName();
    if (Database::isPrivatePath(databasePath)) {
        // Only this connection sees the data: written here, told afterwards
        // as from a thread.
        const BackupExportResult result = exportToFile(*m_database->db(), path, progressFor(false), *m_stop, false);
        QTimer::singleShot(0, this, [this, result] { deliver(result); });
        return true;
    }

    // The file this program holds, never another one its path leads to now.
    QThread *thread = QThread::create([this, path, held = m_database->heldFile(), stop = m_stop,
                                          progress = progressFor(true)] {
        BackupExportResult result;
        result.path = path;
        {
            Database database;
            if (database.openHeld(held)) {
                result = exportToFile(*database.db(), path, progress, *stop, true);
            } else {
                result.outcome = BackupExportResult::ArchiveFailed;
                result.reason = database.lastFailure().reason();
            }
        }
        if (stop->load())
            return;
        QMetaObject::invokeMethod(this, [this, result] { deliver(result); }, Qt::QueuedConnection);
    });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    m_threads.removeAll(nullptr);
    m_threads.append(thread);
    thread->start();
    return true;
}

void BackupExporter::deliver(const BackupExportResult &result)
{
    m_running = false;
    m_stop.reset();
    Q_EMIT finished(result);
}

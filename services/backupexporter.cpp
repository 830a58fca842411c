#include "services/backupexporter.h"

#include "app/datadirectorylock.h"
#include "data/database.h"
#include "data/filewriting.h"
#include "services/backupservice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlQuery>
#include <QThread>
#include <QTimer>

#include <optional>

#include <sys/stat.h>

namespace {

// Pages of the export's own connection kept in memory: it reads each page
// once, so the program's large cache would only grow with the data.
constexpr int kExportCacheKiB = 2048;

struct FileId
{
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileId &other) const = default;
};

// The file `path` leads to now, through links.
std::optional<FileId> fileIdAt(const QString &path)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return FileId{status.st_dev, status.st_ino};
}

// The file QSaveFile replaces for `path`: a symbolic link at the name is
// followed, also to a file that does not exist yet.
QString replacedPath(const QString &path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 128 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.absoluteFilePath();
}

// Why a backup must not be saved at `path`: it would replace the database
// the program holds, one of its journals or the data folder's lock file,
// under whatever name or link it is reached. Empty when it may.
QString ownFileReason(const QString &path, const Database::HeldFile &held)
{
    if (!held.isValid())
        return QString();
    const QFileInfo database(held.path);
    const QString folder = database.absolutePath();
    struct Own
    {
        QString name;
        const char *reason;
    };
    const Own own[] = {
        {database.fileName(),
            QT_TRANSLATE_NOOP("BackupExporter", "This is the file Tallyra keeps your data in. A backup is never "
                                                "saved over it: please choose another file.")},
        {database.fileName() + QStringLiteral("-wal"),
            QT_TRANSLATE_NOOP("BackupExporter", "This is a journal of the file Tallyra keeps your data in. A backup "
                                                "is never saved over it: please choose another file.")},
        {database.fileName() + QStringLiteral("-shm"),
            QT_TRANSLATE_NOOP("BackupExporter", "This is a journal of the file Tallyra keeps your data in. A backup "
                                                "is never saved over it: please choose another file.")},
        {DataDirectoryLock::lockFileName(),
            QT_TRANSLATE_NOOP("BackupExporter", "This is the lock file of Tallyra's data folder. A backup is never "
                                                "saved over it: please choose another file.")},
    };
    const auto refuse = [](const Own &file) { return BackupExporter::tr(file.reason); };
    const QString target = replacedPath(path);
    // The same file under another name: a hard link, a link to the folder.
    if (const std::optional<FileId> file = fileIdAt(target)) {
        if (*file == FileId{dev_t(held.device), ino_t(held.inode)})
            return refuse(own[0]);
        for (const Own &candidate : own) {
            if (fileIdAt(QDir(folder).filePath(candidate.name)) == file)
                return refuse(candidate);
        }
    }
    // One of their names in the data folder, also while the file is missing.
    const QFileInfo targetInfo(target);
    const std::optional<FileId> targetFolder = fileIdAt(targetInfo.absolutePath());
    if (targetFolder && targetFolder == fileIdAt(folder)) {
        for (const Own &candidate : own) {
            if (targetInfo.fileName() == candidate.name)
                return refuse(candidate);
        }
    }
    return QString();
}

// Makes `result` a refusal when its path leads to one of the program's own files.
bool refusedAsOwnFile(BackupExportResult &result, const Database::HeldFile &held)
{
    const QString reason = ownFileReason(result.path, held);
    if (reason.isEmpty())
        return false;
    result.outcome = BackupExportResult::FileFailed;
    result.reason = reason;
    return true;
}

// Writes the archive from the connection into a temporary file beside
// `path`, entry by entry as the rows are read, and puts it in place of
// `path` only when it is complete: a failed or stopped export leaves no file
// and the earlier one as it was.
BackupExportResult exportToFile(QSqlDatabase &connection, const QString &path, const Database::HeldFile &held,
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
    // The name may have been made to lead to one of the program's files meanwhile.
    if (refusedAsOwnFile(result, held)) {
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
        const BackupExportResult result =
            exportToFile(*m_database->db(), path, m_database->heldFile(), progressFor(false), *m_stop, false);
        QTimer::singleShot(0, this, [this, result] { deliver(result); });
        return true;
    }

    // The file this program holds, never another one its path leads to now.
    QThread *thread = QThread::create([this, path, held = m_database->heldFile(), stop = m_stop,
                                          progress = progressFor(true)] {
        BackupExportResult result;
        result.path = path;
        if (!refusedAsOwnFile(result, held)) {
            Database database;
            if (database.openHeld(held)) {
                result = exportToFile(*database.db(), path, held, progress, *stop, true);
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

#include "data/database.h"

#include "data/sqlvalues.h"
#include "data/walfiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QMutex>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlDriver>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>

#include <sqlite3.h>

#include <atomic>
#include <cerrno>
#include <map>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Migration
{
    int version;
    const char *name;
    const char *resourcePath;
};

constexpr Migration kMigrations[] = {
    {1, "initial", ":/sql/sql/migrations/001_initial.sql"},
    {2, "recon_sync", ":/sql/sql/migrations/002_recon_sync.sql"},
    {3, "recurring_lead_days", ":/sql/sql/migrations/003_recurring_lead_days.sql"},
    {4, "recurring_interval", ":/sql/sql/migrations/004_recurring_interval.sql"},
    {5, "recurring_semimonthly", ":/sql/sql/migrations/005_recurring_semimonthly.sql"},
    {6, "register_indexes", ":/sql/sql/migrations/006_register_indexes.sql"},
    {7, "payee_index", ":/sql/sql/migrations/007_payee_index.sql"},
    {8, "utc_timestamps", ":/sql/sql/migrations/008_utc_timestamps.sql"},
    {9, "stamp_forms", ":/sql/sql/migrations/009_stamp_forms.sql"},
};

const char kSchemaVersionSql[] =
    "CREATE TABLE IF NOT EXISTS schema_version (  version INTEGER PRIMARY KEY,  name    TEXT NOT "
    "NULL,  applied_at TEXT NOT NULL DEFAULT (datetime('now')))";

// Connections are also opened on reader threads.
std::atomic<int> s_connectionCounter = 0;

// Another connection holding the database (a second copy of the program
// starting on the same file, a backup tool) is waited for this long before a
// statement gives up.
constexpr int kDefaultBusyTimeoutMs = 10000;

// The driver closes the SQLite handle when it cannot open the file, and the
// operating system's reason goes with it: ask the file system once more.
// The file itself is never opened here: closing a descriptor of the
// database or its journal would drop the locks that this process's other
// connections hold on it. 0 when it can be opened or made.
int openFileError(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status;
    if (::stat(name.constData(), &status) == 0) {
        if (S_ISDIR(status.st_mode))
            return EISDIR;
        return ::access(name.constData(), R_OK | W_OK) == 0 ? 0 : errno;
    }
    if (errno != ENOENT)
        return errno;
    // Not there yet: whether a file can be made beside it, under a name
    // nobody else uses.
    QByteArray probe = name + ".probe-XXXXXX";
    const int fd = ::mkostemp(probe.data(), O_CLOEXEC);
    if (fd < 0)
        return errno;
    ::close(fd);
    ::unlink(probe.constData());
    return 0;
}

// The SQLite connection under the driver's; null when there is none.
sqlite3 *nativeHandleOf(const QSqlDatabase &db)
{
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.data());
}

// Why the write-ahead log or its shared-memory file cannot be made beside
// the database; 0 when both can.
int journalFileError(const QString &path)
{
    for (const char *suffix : {"-wal", "-shm"}) {
        if (const int error = openFileError(path + QLatin1String(suffix)))
            return error;
    }
    return 0;
}

// What a write or a change of times leaves on a file. It only tells whether
// to look at the file again, never what wrote it: any program can set a time.
struct FileStamp
{
    qint64 size = -1;
    qint64 modifiedSeconds = 0;
    qint64 modifiedNanoseconds = 0;
    qint64 changedSeconds = 0;
    qint64 changedNanoseconds = 0;
    bool operator==(const FileStamp &other) const = default;
};

struct FileStatus
{
    quint64 device = 0;
    quint64 inode = 0;
    FileStamp stamp;
    bool isFile(quint64 otherDevice, quint64 otherInode) const
    {
        return device == otherDevice && inode == otherInode;
    }
};

// What `path` leads to now: a file, or nothing.
std::optional<FileStatus> statusAt(const QString &path)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return FileStatus{quint64(status.st_dev), quint64(status.st_ino),
        FileStamp{qint64(status.st_size), qint64(status.st_mtim.tv_sec), qint64(status.st_mtim.tv_nsec),
            qint64(status.st_ctim.tv_sec), qint64(status.st_ctim.tv_nsec)}};
}

std::optional<Database::HeldFile> fileAt(const QString &path)
{
    const std::optional<FileStatus> status = statusAt(path);
    if (!status)
        return std::nullopt;
    return Database::HeldFile{path, status->device, status->inode};
}

bool leadsTo(const Database::HeldFile &held)
{
    const std::optional<Database::HeldFile> now = fileAt(held.path);
    return held.isValid() && now && now->device == held.device && now->inode == held.inode;
}

// A path that SQLite reads as a URI whatever it holds: "//x" is no host,
// and "?", "#" and "%" are part of the path.
QString uriFor(const QString &absolutePath)
{
    return QStringLiteral("file://") + QString::fromLatin1(QUrl::toPercentEncoding(absolutePath, "/"))
           + QStringLiteral("?mode=rw");
}

QString absolutePathOf(const QString &path)
{
    // Not QDir::isRelativePath: it takes a leading ":" for a resource.
    // Not cleaned: ".." after a symbolic link is not the folder before it.
    return path.startsWith(QLatin1Char('/')) ? path : QDir::currentPath() + QLatin1Char('/') + path;
}

// SQLite opens no database whose full path, its journal's suffix added,
// is longer than its file layer takes; it says only that it cannot open
// the file. The path it counts has its symbolic links resolved.
std::optional<Database::Failure> pathTooLong(const QString &absolutePath)
{
    const sqlite3_vfs *vfs = sqlite3_vfs_find(nullptr);
    if (!vfs)
        return std::nullopt;
    const int limit = vfs->mxPathname - int(qstrlen("-journal"));
    const QFileInfo file(absolutePath);
    QString resolved = file.canonicalFilePath();
    if (resolved.isEmpty()) {
        const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
        resolved = folder.isEmpty() ? absolutePath : folder + QLatin1Char('/') + file.fileName();
    }
    const qsizetype length = QFile::encodeName(resolved).size();
    if (length <= limit)
        return std::nullopt;
    return Database::Failure(SQLITE_CANTOPEN,
        QCoreApplication::translate("Database",
            "the full path of the data file is %1 bytes long, longer than the %2 bytes the database can use; "
            "choose a data folder with a shorter path")
            .arg(length)
            .arg(limit));
}

// What the path of a held file leads to now.
enum class HeldState {
    Intact,
    // Elsewhere or nowhere: the held file was moved, replaced by another
    // file or removed.
    Moved,
    // The same file, holding what SQLite did not write there: another
    // database or a copy put back in place. The log at the path is still
    // the held file's own.
    Replaced,
    // As Replaced, and the log at the path is not what SQLite wrote either:
    // the copy came with its own log.
    ReplacedWithLog,
    // The file is intact, but its write-ahead log or shared-memory index
    // at the path is gone or another file.
    JournalsGone,
    // What the files hold could be a copy put back as well as SQLite's own
    // writes: nothing can be written, and nothing at the path is touched.
    Uncertain,
};

// How many pages the write-ahead log may hold before a commit copies them
// into the database (SQLite's own automatic checkpoint).
constexpr int kCheckpointFrames = 1000;

// A look at the files can meet a writer or a checkpoint half way: it is
// taken again until the index reads the same before and after.
constexpr int kLookAttempts = 50;
// How many copied pages a look compares at most, the last copied first.
constexpr qsizetype kPagesCompared = 1024;

} // namespace

struct Database::FileRecord
{
    QMutex mutex;
    HeldFile file;
    // The journal files as the first connection found them; nothing where
    // there was none (a database that is not in write-ahead mode).
    std::optional<FileStatus> wal;
    std::optional<FileStatus> shm;
    int connections = 0;
    // Every page of the log is in the file: a connection copied them at
    // its close, and none was written since.
    bool backfilled = false;
    std::atomic<bool> lost = false;
    // How the file was lost, once it was.
    HeldState lostAs = HeldState::Intact;
    // Where the held file's log went when the file at the path was found
    // replaced.
    QString setAsideLog;

    // What SQLite had written when the program last looked, shown to be
    // SQLite's own: the file's database header (its first 100 bytes, with
    // the change counter and the page count), the header page 1 will have
    // once the whole log is copied in, the log's index, and the page-1
    // frames of that log. Only a checkpoint writes the file, and it copies
    // page 1 from the log: a header that is none of these was written by
    // something else.
    QByteArray header;
    QByteArray headerOnceCopied;
    std::optional<WalIndex> index;
    QList<quint32> pageOneFrames;
    // Pages found copied into the file, by number: a digest of each.
    QHash<quint32, size_t> pageDigests;
    // The stamps the file and its log had then: while they and the index
    // hold, nothing was written since.
    FileStamp stamp;
    FileStamp logStamp;

    QString walPath() const { return file.path + QStringLiteral("-wal"); }
    QString shmPath() const { return file.path + QStringLiteral("-shm"); }

    // Under the mutex. Without a connection to read through, only where
    // the path and the journal files' names lead is looked at.
    HeldState state(sqlite3 *handle)
    {
        const std::optional<FileStatus> now = statusAt(file.path);
        if (!now || !now->isFile(file.device, file.inode))
            return HeldState::Moved;
        std::optional<FileStatus> log;
        for (const auto &[journal, path] : {std::pair{&wal, walPath()}, std::pair{&shm, shmPath()}}) {
            if (!*journal)
                continue;
            const std::optional<FileStatus> found = statusAt(path);
            if (!found || !found->isFile((*journal)->device, (*journal)->inode))
                return HeldState::JournalsGone;
            if (journal == &wal)
                log = found;
        }
        if (!handle || !shm)
            return HeldState::Intact;
        const WalFiles files(handle);
        if (!files.isValid())
            return HeldState::Uncertain;
        for (int attempt = 0; attempt < kLookAttempts; ++attempt) {
            const std::optional<WalIndex> before = files.index();
            if (!before) {
                QThread::yieldCurrentThread();
                continue;
            }
            if (index && *before == *index && now->stamp == stamp && log && log->stamp == logStamp)
                return HeldState::Intact;
            const HeldState found = judge(files, *before, now->stamp, log ? log->stamp : FileStamp());
            if (files.index() == before)
                return found;
        }
        return HeldState::Uncertain;
    }

    // Under the mutex, with a connection that has just opened the file:
    // what it finds is the file as this program holds it.
    void remember(sqlite3 *handle)
    {
        if (!handle || !shm)
            return;
        const WalFiles files(handle);
        const std::optional<FileStatus> now = statusAt(file.path);
        const std::optional<FileStatus> log = statusAt(walPath());
        for (int attempt = 0; files.isValid() && now && attempt < kLookAttempts; ++attempt) {
            const std::optional<WalIndex> before = files.index();
            if (!before)
                continue;
            index.reset();
            judge(files, *before, now->stamp, log ? log->stamp : FileStamp(), true);
            if (files.index() == before)
                return;
        }
    }

    // Whether what the files hold now is SQLite's writing since the last
    // look; when it is, that becomes the last look.
    // `trusted`: the files are the held file as this program found it.
    HeldState judge(const WalFiles &files, const WalIndex &now, const FileStamp &fileStamp,
        const FileStamp &newLogStamp, bool trusted = false)
    {
        if (!files.logEndsAt(now) && !trusted)
            return HeldState::ReplacedWithLog;
        // A file not yet given its first page has no header.
        const int headerSize = WalFiles::kDatabaseHeaderSize;
        const QByteArray found = fileStamp.size < headerSize ? QByteArray() : files.readDatabase(0, headerSize);
        if (found.isEmpty() && fileStamp.size >= headerSize)
            return HeldState::Uncertain;
        // Frames are never written over within one log.
        const bool sameLog = index && index->salts == now.salts && index->frames <= now.frames;
        QList<quint32> frames = sameLog ? pageOneFrames : QList<quint32>();
        for (quint32 frame = sameLog ? index->frames + 1 : 1; frame <= now.frames; ++frame) {
            const quint32 page = files.pageOfFrame(frame);
            if (page == 0)
                return HeldState::Uncertain;
            if (page == 1)
                frames.append(frame);
        }
        // Only a checkpoint writes the file. It copies each page from the
        // page's last frame, and only when that frame is among those it may
        // copy: page 1 is that last frame once the index counts it copied;
        // before, it is as it was, a frame a checkpoint copied meanwhile,
        // or, for a log started over, as the log before left it.
        bool written = false;
        const quint32 lastPageOne = frames.isEmpty() ? 0 : frames.last();
        if (lastPageOne != 0 && lastPageOne <= now.backfilled) {
            written = files.pageOneHeader(now, lastPageOne) == found;
        } else {
            written = found == header || (!sameLog && found == headerOnceCopied);
            for (qsizetype at = 0; !written && at < frames.size() && frames.at(at) <= now.copied(); ++at)
                written = files.pageOneHeader(now, frames.at(at)) == found;
        }
        // The header is no fingerprint (two files made by the same steps
        // share it): once the file was written, the pages copied into it
        // must be the log's.
        QHash<quint32, size_t> digests;
        const bool looked = written && !trusted && fileStamp != stamp;
        if (looked)
            written = pagesAreCopies(files, now, sameLog, digests);
        if (!written && !trusted)
            return sameLog ? HeldState::Replaced : HeldState::Uncertain;

        header = found;
        headerOnceCopied = frames.isEmpty() ? found : files.pageOneHeader(now, frames.last());
        index = now;
        pageOneFrames = frames;
        if (looked)
            pageDigests = digests;
        stamp = fileStamp;
        logStamp = newLogStamp;
        return HeldState::Intact;
    }

    // Every page whose last frame the index counts copied is that frame in
    // the file, looked at from the last copied frame back. Pages the last
    // looks found copied, and that no frame of this log may have copied
    // since, are as they were then: a copy put back that still has the same
    // page 1 lacks them. `digests` gets what this look found.
    bool pagesAreCopies(const WalFiles &files, const WalIndex &now, bool sameLog, QHash<quint32, size_t> &digests)
    {
        const auto digestOf = [](const QByteArray &page) { return qHashBits(page.constData(), size_t(page.size())); };
        QHash<quint32, quint32> lastFrames;
        for (quint32 frame = now.frames; frame >= 1; --frame) {
            const quint32 page = files.pageOfFrame(frame);
            if (page == 0)
                return false;
            if (!lastFrames.contains(page))
                lastFrames.insert(page, frame);
        }
        for (quint32 frame = now.backfilled; frame >= 1 && digests.size() < kPagesCompared; --frame) {
            const quint32 page = files.pageOfFrame(frame);
            // Pages past the end of the database as it now stands are read
            // by no one.
            if (lastFrames.value(page) != frame || page > now.pages || digests.contains(page))
                continue;
            const QByteArray inFile = files.page(now, page);
            if (inFile.isEmpty())
                continue;
            if (inFile != files.framePage(now, frame))
                return false;
            digests.insert(page, digestOf(inFile));
        }
        if (!sameLog)
            return true;
        for (auto it = pageDigests.cbegin(); it != pageDigests.cend(); ++it) {
            if (lastFrames.contains(it.key()) || it.key() > now.pages)
                continue;
            const QByteArray inFile = files.page(now, it.key());
            if (inFile.isEmpty())
                continue;
            if (digestOf(inFile) != it.value())
                return false;
            if (digests.size() < kPagesCompared)
                digests.insert(it.key(), it.value());
        }
        return true;
    }

    // Under the mutex: refuses writes from now on. A file replaced while
    // its log is still beside it loses that log at once, so that no
    // connection, now or at the next start, copies it into the file.
    void lose(HeldState state)
    {
        if (lost.exchange(true))
            return;
        lostAs = state;
        if (state == HeldState::Replaced)
            setAsideLog = setLogAside();
    }

    // The held file's own log at the path, when it holds anything, under
    // a name of its own; the name, or nothing.
    QString setLogAside()
    {
        const std::optional<FileStatus> log = statusAt(walPath());
        if (!log || !wal || !log->isFile(wal->device, wal->inode) || log->stamp.size == 0)
            return QString();
        const QString setAside = walPath() + QStringLiteral(".set-aside-")
                                 + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        if (!QFile::rename(walPath(), setAside))
            return QString();
        qWarning().noquote() << "Database: the log of the file that was at" << file.path << "is kept as"
                             << setAside;
        return setAside;
    }

    // Under the mutex, once the last connection has closed and the file at
    // the path is not the held file as SQLite wrote it: its own journal
    // files must not be found beside that one. A log that may hold pages
    // the held file lacks is set aside; a log the copy brought stays.
    void clearJournalsAtPath(HeldState state)
    {
        const auto ours = [](const QString &path, const std::optional<FileStatus> &journal) {
            const std::optional<FileStatus> found = statusAt(path);
            return found && journal && found->isFile(journal->device, journal->inode) ? found : std::nullopt;
        };
        if (ours(shmPath(), shm))
            QFile::remove(shmPath());
        if (state == HeldState::ReplacedWithLog)
            return;
        const std::optional<FileStatus> log = ours(walPath(), wal);
        if (!log)
            return;
        if ((state == HeldState::Moved && backfilled) || log->stamp.size == 0) {
            QFile::remove(walPath());
            return;
        }
        const QString setAside = setLogAside();
        if (setAside.isEmpty())
            QFile::remove(walPath());
        else if (setAsideLog.isEmpty())
            setAsideLog = setAside;
    }
};

namespace {

// Every connection of this process to one file shares its record.
QMutex s_recordsMutex;
std::map<std::pair<quint64, quint64>, std::weak_ptr<Database::FileRecord>> s_records;

// The record of the held file; made, with what `handle` finds in the file,
// when no connection holds it yet.
std::shared_ptr<Database::FileRecord> recordFor(const Database::HeldFile &held, sqlite3 *handle)
{
    QMutexLocker lock(&s_recordsMutex);
    std::erase_if(s_records, [](const auto &entry) { return entry.second.expired(); });
    // A file that is open cannot give its inode to another while the
    // record lives.
    std::weak_ptr<Database::FileRecord> &slot = s_records[{held.device, held.inode}];
    std::shared_ptr<Database::FileRecord> record = slot.lock();
    if (!record) {
        record = std::make_shared<Database::FileRecord>();
        record->file = held;
        record->wal = statusAt(record->walPath());
        record->shm = statusAt(record->shmPath());
        slot = record;
    }
    if (handle) {
        QMutexLocker recordLock(&record->mutex);
        if (!record->index)
            record->remember(handle);
    }
    return record;
}

// SQLite's own look at whether the connection's path still leads to the
// file it opened (false when it does).
bool hasMoved(sqlite3 *handle)
{
    int moved = 0;
    return !handle || sqlite3_file_control(handle, "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK || moved != 0;
}

} // namespace

// The scripts live in a static library; its resources need an explicit init,
// which must not sit inside a namespace.
static void initResources()
{
    Q_INIT_RESOURCE(tallyra_sql);
}

QString dataDirectory()
{
    const QByteArray env = qgetenv("TALLYRA_DATA_DIR");
    if (!env.isEmpty()) {
        const QString dir = QString::fromUtf8(env);
        // QDir takes a leading ":" for a resource, not for a folder.
        QDir(dir.startsWith(QLatin1Char(':')) ? QStringLiteral("./") + dir : dir).mkpath(QStringLiteral("."));
        return dir;
    }
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                        + QStringLiteral("/Lumora/Tallyra");
    if (!QDir(dir).exists())
        QDir(dir).mkpath(QStringLiteral("."));
    return dir;
}

QString databasePath()
{
    return dataDirectory() + QStringLiteral("/tallyra.db");
}

Database::Database(QObject *parent)
    : QObject(parent)
    , m_busyTimeoutMs(kDefaultBusyTimeoutMs)
{
    initResources();
}

Database::~Database()
{
    close();
    if (!m_connectionName.isEmpty()) {
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connectionName);
    }
}

void Database::setBusyTimeout(int milliseconds)
{
    m_busyTimeoutMs = milliseconds;
    if (m_handle)
        sqlite3_busy_timeout(m_handle, milliseconds);
}

bool Database::isPrivatePath(const QString &path)
{
    // open() hands every other name to SQLite as a path, never as a URI.
    return path.isEmpty() || path == QLatin1String(":memory:");
}

bool Database::isBusyError(const QSqlError &error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    return ok && (code == SQLITE_BUSY || code == SQLITE_LOCKED);
}

NoBusyWait::NoBusyWait(Database *database)
    : m_database(database)
    , m_busyTimeoutMs(database->busyTimeout())
{
    m_database->setBusyTimeout(0);
}

NoBusyWait::~NoBusyWait()
{
    m_database->setBusyTimeout(m_busyTimeoutMs);
}

bool Database::open(const QString &path)
{
    if (m_open)
        return true;
    clearFailure();
    m_writer = true;
    if (isPrivatePath(path))
        return openConnection(path, path, QString(), nullptr);
    // SQLite takes a name that starts with "file:" for a URI; an absolute
    // path never does.
    const QString absolutePath = absolutePathOf(path);
    if (const std::optional<Failure> tooLong = pathTooLong(absolutePath)) {
        m_lastFailure = *tooLong;
        qCritical().noquote() << "Failed to open database:" << tooLong->message();
        return false;
    }
    if (!openConnection(absolutePath, absolutePath, QString(), nullptr))
        return false;
    // SQLite compares the path with the file it opened: only when they
    // agree is the file found by the path the one this connection holds.
    const std::optional<HeldFile> file = fileAt(absolutePath);
    if (file && !hasMoved(m_handle)) {
        m_heldFile = *file;
        joinRecord(recordFor(m_heldFile, m_handle));
    }
    return true;
}

bool Database::openHeld(const HeldFile &held)
{
    if (m_open)
        return true;
    clearFailure();
    if (!leadsTo(held)) {
        m_lastFailure = Failure::fileMoved(held.path);
        qWarning().noquote() << "Database: not opened again, its path leads elsewhere now:" << held.path;
        return false;
    }
    // Another database copied over the file reads as this one's pages mixed
    // with the other's, and a connection would make journal files anew
    // where they were removed.
    m_heldFile = held;
    m_record = recordFor(held, nullptr);
    const bool stillHeld = checkHeldFile();
    m_record.reset();
    m_heldFile = HeldFile();
    // mode=rw: a file that went meanwhile is not made anew.
    if (!stillHeld || !openConnection(held.path, uriFor(held.path), QStringLiteral(";QSQLITE_OPEN_URI"), &held))
        return false;
    m_heldFile = held;
    joinRecord(recordFor(held, m_handle));
    if (!checkHeldFile()) {
        close();
        return false;
    }
    return true;
}

void Database::joinRecord(std::shared_ptr<FileRecord> record)
{
    QMutexLocker lock(&record->mutex);
    ++record->connections;
    m_record = std::move(record);
}

bool Database::checkHeldFile()
{
    if (!m_record)
        return true;
    if (!m_record->lost) {
        QMutexLocker lock(&m_record->mutex);
        const HeldState state = m_record->state(m_handle);
        if (state == HeldState::Intact)
            return true;
        m_record->lose(state);
        if (state == HeldState::Uncertain)
            qWarning().noquote() << "Database: cannot tell whether the data file was replaced while in use:"
                                 << m_heldFile.path;
        else
            qWarning().noquote() << "Database: the data file was moved, replaced or removed while in use:"
                                 << m_heldFile.path;
    }
    refuseWrites();
    return false;
}

QString Database::setAsideLog() const
{
    if (!m_record)
        return QString();
    QMutexLocker lock(&m_record->mutex);
    return m_record->setAsideLog;
}

bool Database::heldFileInDoubt() const
{
    if (!m_record || !m_record->lost)
        return false;
    QMutexLocker lock(&m_record->mutex);
    return m_record->lostAs == HeldState::Uncertain;
}

bool Database::writesRefused() const
{
    return m_record && m_record->lost;
}

void Database::refuseWrites()
{
    m_lastFailure = heldFileInDoubt() ? Failure::fileInDoubt(m_heldFile.path) : Failure::fileMoved(m_heldFile.path);
    if (m_writer && !std::exchange(m_lossAnnounced, true))
        QMetaObject::invokeMethod(this, [this] { Q_EMIT heldFileLost(); }, Qt::QueuedConnection);
}

int Database::beforeCommit(void *context)
{
    // Non-zero turns the commit into a rollback.
    return static_cast<Database *>(context)->checkHeldFile() ? 0 : 1;
}

int Database::afterCommit(void *context, sqlite3 *handle, const char *name, int frames)
{
    auto *database = static_cast<Database *>(context);
    const std::shared_ptr<FileRecord> &record = database->m_record;
    if (!record) {
        if (frames >= kCheckpointFrames)
            sqlite3_wal_checkpoint_v2(handle, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        return SQLITE_OK;
    }
    // The look after the commit takes in what it wrote (a log started over
    // included), so that the next look can tell another program's writes
    // from a file put back. The log is copied only into the held file.
    QMutexLocker lock(&record->mutex);
    record->backfilled = false;
    if (record->lost)
        return SQLITE_OK;
    const HeldState state = record->state(handle);
    if (state != HeldState::Intact) {
        // Told at the next write, which is refused.
        record->lose(state);
        return SQLITE_OK;
    }
    if (frames >= kCheckpointFrames)
        sqlite3_wal_checkpoint_v2(handle, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    return SQLITE_OK;
}

void Database::close()
{
    finalizeStatements();
    if (!m_open)
        return;
    const std::shared_ptr<FileRecord> record = std::exchange(m_record, nullptr);
    HeldState state = HeldState::Intact;
    if (record) {
        QMutexLocker lock(&record->mutex);
        // A file once found replaced, or in doubt, stays so; one moved may
        // have been put back since.
        const bool settled = record->lost
                             && (record->lostAs == HeldState::Replaced || record->lostAs == HeldState::ReplacedWithLog
                                 || record->lostAs == HeldState::Uncertain);
        state = settled ? record->lostAs : record->state(m_handle);
        if (state != HeldState::Intact)
            record->lose(state);
        if (state != HeldState::Intact && m_handle) {
            // What was committed goes into the file this connection holds,
            // wherever it is now, unless something else wrote that file.
            if (m_writer && (state == HeldState::Moved || state == HeldState::JournalsGone)) {
                int logged = 0;
                int copied = 0;
                if (sqlite3_wal_checkpoint_v2(m_handle, "main", SQLITE_CHECKPOINT_PASSIVE, &logged, &copied)
                        == SQLITE_OK
                    && logged == copied)
                    record->backfilled = true;
            }
            // SQLite would copy the log into whatever file the path leads
            // to, and remove whatever journal files are there.
            sqlite3_db_config(m_handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        }
    }
    m_db.close();
    m_open = false;
    m_handle = nullptr;
    if (record) {
        QMutexLocker lock(&record->mutex);
        if (--record->connections == 0
            && (state == HeldState::Moved || state == HeldState::Replaced || state == HeldState::ReplacedWithLog))
            record->clearJournalsAtPath(state);
    }
}

bool Database::openConnection(const QString &path, const QString &name, const QString &options, const HeldFile *held)
{
    // Every connection has a name of its own, taken from a counter: reader
    // threads open connections while others do, and a name found free by
    // looking first could be taken by another thread before it is added.
    if (m_connectionName.isEmpty()) {
        m_connectionName = QStringLiteral("tallyra_%1").arg(++s_connectionCounter);
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    }
    m_db.setDatabaseName(name);
    // The driver sets the timeout right after opening the file, so even the
    // switch to WAL below waits for a connection that holds the file.
    m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(m_busyTimeoutMs) + options);
    if (!m_db.open()) {
        const QSqlError error = m_db.lastError();
        const int code = error.nativeErrorCode().toInt();
        if (held && !leadsTo(*held))
            m_lastFailure = Failure::fileMoved(path);
        else
            m_lastFailure =
                Failure(code, error.databaseText(), (code & 0xff) == SQLITE_CANTOPEN ? openFileError(path) : 0);
        qCritical() << "Failed to open database:" << error.text();
        return false;
    }
    // The path may have led elsewhere by the time the file was opened; its
    // journal files are not looked for until the first read below.
    if (held && (hasMoved(nativeHandleOf(m_db)) || !leadsTo(*held))) {
        m_db.close();
        m_lastFailure = Failure::fileMoved(path);
        qWarning().noquote() << "Database: not opened again, its path leads elsewhere now:" << path;
        return false;
    }

    // SQLite answers a journal-mode switch that meets another connection's
    // lock with "busy" at once, without its busy handler: wait here instead,
    // as long as the busy timeout allows (copies starting on one new file).
    QSqlQuery pragma(m_db);
    QDeadlineTimer deadline(m_busyTimeoutMs);
    bool switched = pragma.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    while (!switched && Database::isBusyError(pragma.lastError()) && !deadline.hasExpired()) {
        pragma.finish();
        QThread::msleep(10);
        switched = pragma.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    }
    // The switch can succeed while the shared-memory file cannot be made;
    // the first read finds out, here rather than in some later statement.
    if (switched) {
        pragma.finish();
        switched = pragma.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));
    }
    if (!switched) {
        // Held by another connection past the timeout, or the journal files
        // cannot be made: nothing more would succeed either.
        const QSqlError error = pragma.lastError();
        pragma.finish();
        failOpen(error, path);
        m_db.close();
        return false;
    }
    pragma.finish();
    pragma.exec(QStringLiteral("PRAGMA foreign_keys=ON"));
    // WAL makes NORMAL safe against corruption; only the last commit before a
    // power loss can be lost, never a half-written one.
    pragma.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    // Decades of history: keep the hot pages of the tables and indexes in memory.
    pragma.exec(QStringLiteral("PRAGMA cache_size=-65536"));
    m_handle = nativeHandleOf(m_db);
    // Migrations read stamps with the program's own reader.
    SqlValues::registerStampFunction(m_handle);
    if (m_handle) {
        // Every write, through any statement, passes its commit; and the
        // file is written only by checkpoints this program runs itself.
        sqlite3_commit_hook(m_handle, &Database::beforeCommit, this);
            sqlite3_wal_hook(m_handle, &Database::afterCommit, this);
        // Every row written, through any statement or trigger of this
        // connection; other connections' commits show in data_version.
        sqlite3_update_hook(
            m_handle,
            [](void *context, int, const char *, const char *table, sqlite3_int64) {
                if (qstrcmp(table, "transactions") == 0)
                    ++static_cast<Database *>(context)->m_transactionsWrites;
            },
            this);
    }
    m_open = true;
    return true;
}

void Database::failOpen(const QSqlError &error, const QString &path)
{
    const int code = error.nativeErrorCode().toInt();
    if (isBusyError(error)) {
        m_lastFailure = Failure(SQLITE_BUSY, error.databaseText());
    } else {
        // SQLite's own record of the system error is whatever the last call
        // left (often a lookup of a journal that does not exist): ask the
        // file system about the files that journal needs.
        m_lastFailure = Failure(code, error.databaseText());
        const int primary = code & 0xff;
        if (primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR || primary == SQLITE_READONLY)
            m_lastFailure.m_systemError = journalFileError(path);
        // Files that can be made but not grown (a full disk): SQLite's
        // record is the failed write's own.
        sqlite3 *handle = nativeHandleOf(m_db);
        if (m_lastFailure.m_systemError == 0 && primary == SQLITE_IOERR && handle)
            m_lastFailure.m_systemError = sqlite3_system_errno(handle);
    }
    qCritical() << "Failed to open database:" << error.text();
}

QSqlDatabase *Database::db()
{
    return &m_db;
}

sqlite3_stmt *Database::cachedStatement(const char *sql)
{
    if (!m_handle)
        return nullptr;
    if (sqlite3_stmt *statement = m_statements.value(sql))
        return statement;
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v3(m_handle, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
        qWarning().noquote() << "Database: cannot prepare statement:" << lastNativeError();
        sqlite3_finalize(statement);
        return nullptr;
    }
    m_statements.insert(sql, statement);
    return statement;
}

std::optional<Database::TableMark> Database::transactionsMark()
{
    if (!m_handle || !sqlite3_get_autocommit(m_handle))
        return std::nullopt;
    sqlite3_stmt *version = cachedStatement("PRAGMA data_version");
    if (!version)
        return std::nullopt;
    std::optional<TableMark> mark;
    if (sqlite3_step(version) == SQLITE_ROW)
        mark = TableMark{m_transactionsWrites, sqlite3_column_int64(version, 0)};
    sqlite3_reset(version);
    return mark;
}

QString Database::lastNativeError() const
{
    return m_handle ? QString::fromUtf8(sqlite3_errmsg(m_handle)) : QString();
}

void Database::noteFailure()
{
    if (writesRefused()) {
        refuseWrites();
        return;
    }
    // The first failure since the transaction began (or a bulk write's last
    // recorded outcome) is the cause; what fails after it (a savepoint that
    // SQLite's own rollback already removed) is a consequence.
    if (!m_handle || m_lastFailure.isFailure())
        return;
    const int code = sqlite3_extended_errcode(m_handle);
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE)
        return;
    m_lastFailure = Failure(code, QString::fromUtf8(sqlite3_errmsg(m_handle)), sqlite3_system_errno(m_handle));
}

void Database::setFailure(const QSqlError &error)
{
    // Whatever else the statement met (a page of another database), the
    // file it held is gone.
    if (writesRefused()) {
        refuseWrites();
        return;
    }
    m_lastFailure = Failure(error.nativeErrorCode().toInt(), error.databaseText(),
        m_handle ? sqlite3_system_errno(m_handle) : 0);
}

Database::Failure::Failure(int code, const QString &message, int systemError)
    : m_code(code)
    , m_message(message)
{
    // SQLite keeps the operating system's last error until the next one; it
    // belongs to this failure only when the file layer failed.
    const int primary = code & 0xff;
    if (primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN)
        m_systemError = systemError;
}

Database::Failure Database::Failure::fileMoved(const QString &path)
{
    return heldFileFailure(QCoreApplication::translate("Database",
        "the data folder %1 was moved, replaced or removed while Tallyra was running"),
        path);
}

Database::Failure Database::Failure::fileInDoubt(const QString &path)
{
    return heldFileFailure(QCoreApplication::translate("Database",
        "Tallyra cannot tell whether the data file in %1 was replaced while it was running"),
        path);
}

Database::Failure Database::Failure::heldFileFailure(const QString &text, const QString &path)
{
    Failure failure(0, text.arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath())));
    failure.m_fileMoved = true;
    return failure;
}

Database::Failure Database::Failure::fromSystemError(int systemError, const QString &message)
{
    Failure failure(0, message);
    failure.m_systemError = systemError;
    return failure;
}

bool Database::Failure::isDiskFull() const
{
    return code() == SQLITE_FULL || m_systemError == ENOSPC || m_systemError == EDQUOT;
}

bool Database::Failure::isBusy() const
{
    return code() == SQLITE_BUSY || code() == SQLITE_LOCKED;
}

bool Database::Failure::isAccessDenied() const
{
    return code() == SQLITE_PERM || code() == SQLITE_READONLY || code() == SQLITE_AUTH || m_systemError == EACCES
        || m_systemError == EPERM || m_systemError == EROFS;
}

QString Database::Failure::reason() const
{
    if (isDiskFull())
        return QCoreApplication::translate("Database", "the disk is full");
    if (isBusy())
        return QCoreApplication::translate("Database", "the data is in use by another program");
    QString text = m_message;
    if (text.isEmpty())
        text = QCoreApplication::translate("Database", "the database could not write the changes");
    if (m_systemError != 0)
        text += QStringLiteral(" (%1)").arg(qt_error_string(m_systemError));
    return text;
}

void Database::finalizeStatements()
{
    for (sqlite3_stmt *statement : std::as_const(m_statements))
        sqlite3_finalize(statement);
    m_statements.clear();
}

bool Database::migrate()
{
    clearFailure();
    QSqlQuery query(m_db);
    if (!query.exec(QString::fromLatin1(kSchemaVersionSql))) {
        setFailure(query.lastError());
        qCritical() << "Failed to create schema_version table:" << query.lastError().text();
        return false;
    }

    // Only a first guess: applyMigration looks again once it holds the write
    // lock, in case another connection migrated the file meanwhile.
    int currentVersion = 0;
    if (query.exec(QStringLiteral("SELECT MAX(version) FROM schema_version")) && query.next())
        currentVersion = query.value(0).toInt();
    // A statement left open keeps its read snapshot, and a snapshot older
    // than another connection's commit cannot become a write transaction.
    query.finish();

    struct Pending
    {
        const Migration *migration;
        QString sql;
    };
    QList<Pending> pending;
    int statements = 0;
    for (const Migration &migration : kMigrations) {
        if (migration.version <= currentVersion)
            continue;
        const QString resourcePath = QString::fromLatin1(migration.resourcePath);
        QFile file(resourcePath);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            const QString message = QStringLiteral("Cannot read migration file: %1").arg(resourcePath);
            m_lastFailure = Failure(0, message);
            qCritical().noquote() << message;
            Q_EMIT migrationError(migration.version, message);
            return false;
        }
        pending.append({&migration, QString::fromUtf8(file.readAll())});
        statements += int(splitStatements(pending.constLast().sql).size());
    }

    m_migrationStatementsDone = 0;
    m_migrationStatementsTotal = statements;
    bool migrated = true;
    for (const Pending &next : std::as_const(pending)) {
        if (!applyMigration(next.migration->version, QString::fromLatin1(next.migration->name), next.sql)) {
            migrated = false;
            break;
        }
    }
    m_migrationStatementsTotal = 0;
    return migrated;
}

bool Database::applyMigration(int version, const QString &name, const QString &sql)
{
    clearFailure();
    const auto fail = [this, version](const QSqlError &error, const QString &statement) {
        setFailure(error);
        if (statement.isEmpty())
            qCritical() << "Migration" << version << "failed:" << error.text();
        else
            qCritical().noquote() << "Migration" << version << "failed:" << error.text()
                                  << "\nStatement:" << statement.left(200);
        Q_EMIT migrationError(version, error.text());
        return false;
    };
    const auto rollback = [this] { QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK")); };

    // IMMEDIATE takes the write lock up front, where the busy timeout applies;
    // a deferred transaction that has read first gets "database is locked" at
    // its first write, without waiting.
    QSqlQuery begin(m_db);
    if (!begin.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return fail(begin.lastError(), QString());

    QSqlQuery applied(m_db);
    applied.prepare(QStringLiteral("SELECT 1 FROM schema_version WHERE version = ?"));
    applied.addBindValue(version);
    if (!applied.exec()) {
        const QSqlError error = applied.lastError();
        rollback();
        return fail(error, QString());
    }
    if (applied.next()) {
        // Another connection applied it while this one waited for the lock.
        applied.finish();
        rollback();
        qInfo() << "Migration" << version << name << "was already applied";
        return true;
    }
    applied.finish();

    const QStringList statements = splitStatements(sql);
    for (const QString &statement : statements) {
        QSqlQuery query(m_db);
        if (!query.exec(statement)) {
            const QSqlError error = query.lastError();
            query.finish();
            rollback();
            return fail(error, statement);
        }
        if (m_migrationStatementsTotal > 0)
            Q_EMIT migrationProgress(++m_migrationStatementsDone, m_migrationStatementsTotal);
    }

    QSqlQuery record(m_db);
    record.prepare(QStringLiteral("INSERT INTO schema_version (version, name) VALUES (?, ?)"));
    record.addBindValue(version);
    record.addBindValue(name);
    if (!record.exec()) {
        const QSqlError error = record.lastError();
        rollback();
        setFailure(error);
        Q_EMIT migrationError(version, error.text());
        return false;
    }

    // A commit that fails leaves the script unapplied: report it like a
    // failing statement instead of pretending the schema moved on.
    QSqlQuery commit(m_db);
    if (!commit.exec(QStringLiteral("COMMIT"))) {
        const QSqlError error = commit.lastError();
        rollback();
        return fail(error, QString());
    }

    qInfo() << "Applied migration" << version << name;
    Q_EMIT migrationApplied(version, name);
    return true;
}

QStringList Database::splitStatements(const QString &sql)
{
    QStringList result;
    QString buffer;
    int depth = 0;

    auto flush = [&result, &buffer]() {
        QString statement = buffer.trimmed();
        buffer.clear();
        if (statement.isEmpty() || statement == QLatin1String(";"))
            return;
        if (statement.endsWith(QLatin1Char(';')))
            statement.chop(1);
        statement = statement.trimmed();
        if (!statement.isEmpty())
            result.append(statement);
    };

    const QStringList lines = sql.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1String("--")))
            continue;
        buffer += line;
        buffer += QLatin1Char('\n');
        const QString upper = trimmed.toUpper();
        if (upper.contains(QLatin1String("BEGIN")))
            ++depth;
        if (upper.startsWith(QLatin1String("END")) && depth >= 1)
            --depth;
        if (depth == 0 && trimmed.endsWith(QLatin1Char(';')))
            flush();
    }
    flush();
    return result;
}

void Database::beginBulkWrite()
{
    if (m_bulkDepth++ == 0)
        m_bulkHold = openHold();
}

void Database::endBulkWrite()
{
    if (m_bulkDepth == 0)
        return;
    if (--m_bulkDepth == 0) {
        closeHold(std::exchange(m_bulkHold, -1), true);
        Q_EMIT bulkWriteFinished();
    }
}

void Database::HeldChanges::add(HeldChange change)
{
    if (keys.contains({change.sender.data(), change.key}))
        return;
    keys.insert({change.sender.data(), change.key});
    changes.append(std::move(change));
}

void Database::announceChange(QObject *sender, const QString &key, std::function<void()> emitChange)
{
    if (m_holds.isEmpty()) {
        emitChange();
        return;
    }
    m_holds.last().add({sender, key, std::move(emitChange)});
}

int Database::openHold()
{
    m_holds.append(HeldChanges());
    return int(m_holds.size()) - 1;
}

void Database::closeHold(int level, bool keep)
{
    if (level < 0 || level >= m_holds.size())
        return;
    // Scopes end in reverse order; should one outlive an inner one, the
    // inner one's changes stay with it.
    while (m_holds.size() > level + 1) {
        HeldChanges inner = m_holds.takeLast();
        for (HeldChange &change : inner.changes)
            m_holds.last().add(std::move(change));
    }
    HeldChanges closed = m_holds.takeLast();
    if (!keep)
        return;
    if (!m_holds.isEmpty()) {
        for (HeldChange &change : closed.changes)
            m_holds.last().add(std::move(change));
        return;
    }
    for (const HeldChange &change : std::as_const(closed.changes)) {
        if (change.sender)
            change.emitChange();
    }
}

SqlTransaction::SqlTransaction(Database *database)
    : m_database(database)
{
    sqlite3 *handle = database->m_handle;
    m_outermost = !handle || sqlite3_get_autocommit(handle) != 0;
    QSqlQuery query(*database->db());
    if (m_outermost) {
        database->clearFailure();
        m_active = database->checkHeldFile() && query.exec(QStringLiteral("BEGIN IMMEDIATE"));
    } else {
        m_name = QStringLiteral("tallyra_sp_%1").arg(++database->m_savepointCounter);
        m_active = query.exec(QStringLiteral("SAVEPOINT ") + m_name);
    }
    if (m_active) {
        m_hold = database->openHold();
    } else {
        database->setFailure(query.lastError());
        qWarning() << "SqlTransaction: cannot begin:" << query.lastError().text();
    }
}

SqlTransaction::~SqlTransaction()
{
    if (m_active)
        rollback();
}

bool Database::transactionGone() const
{
    return m_handle && sqlite3_get_autocommit(m_handle) != 0;
}

void Database::rollBack(bool outermost, const QString &savepoint)
{
    if (transactionGone())
        return;
    QSqlQuery query(m_db);
    if (outermost) {
        query.exec(QStringLiteral("ROLLBACK"));
    } else {
        query.exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + savepoint);
        query.exec(QStringLiteral("RELEASE SAVEPOINT ") + savepoint);
    }
}

bool SqlTransaction::transactionGone() const
{
    return m_database->transactionGone();
}

bool SqlTransaction::commit()
{
    if (!m_active)
        return false;
    // SQLite rolls a transaction back on its own after some failures (a
    // full disk while it spills its cache, an I/O error, RAISE(ROLLBACK)).
    // Nothing of it is left to commit, and what was written after it went
    // in on its own: report the failure instead of a commit.
    if (transactionGone()) {
        m_database->noteFailure();
        if (!m_database->m_lastFailure.isFailure()) {
            m_database->m_lastFailure = Database::Failure(
                0, QCoreApplication::translate("Database", "the database rolled the changes back"));
        }
        qWarning() << "SqlTransaction: the database rolled the transaction back";
        rollback();
        return false;
    }
    QSqlQuery query(*m_database->db());
    const bool committed = m_outermost ? query.exec(QStringLiteral("COMMIT"))
                                       : query.exec(QStringLiteral("RELEASE SAVEPOINT ") + m_name);
    if (!committed) {
        qWarning() << "SqlTransaction: commit failed:" << query.lastError().text();
        m_database->setFailure(query.lastError());
        rollback();
        return false;
    }
    m_active = false;
    m_database->closeHold(m_hold, true);
    return true;
}

void SqlTransaction::rollback()
{
    if (!m_active)
        return;
    m_active = false;
    m_database->noteFailure();
    m_database->rollBack(m_outermost, m_name);
    m_database->closeHold(m_hold, false);
}

BulkWriteScope::BulkWriteScope(Database *database)
    : m_database(database)
{
    m_database->beginBulkWrite();
}

BulkWriteScope::~BulkWriteScope()
{
    m_database->endBulkWrite();
}

BulkWriteTransaction::BulkWriteTransaction(Database *database)
    : m_database(database)
{
    m_database->beginBulkWrite();
    m_database->clearFailure();
    sqlite3 *handle = m_database->m_handle;
    m_outermost = !handle || sqlite3_get_autocommit(handle) != 0;
    QSqlQuery query(*m_database->db());
    bool begun = false;
    if (m_outermost) {
        begun = m_database->checkHeldFile() && query.exec(QStringLiteral("BEGIN IMMEDIATE"));
    } else {
        m_savepoint = QStringLiteral("tallyra_sp_%1").arg(++m_database->m_savepointCounter);
        begun = query.exec(QStringLiteral("SAVEPOINT ") + m_savepoint);
    }
    if (!begun) {
        const QSqlError error = query.lastError();
        qWarning().noquote() << "Bulk write cannot begin:" << error.text();
        m_database->setFailure(error);
        failWith(m_database->m_lastFailure);
        endBulkWrite();
        return;
    }
    m_hold = m_database->openHold();
    m_open = true;
}

BulkWriteTransaction::~BulkWriteTransaction()
{
    rollback();
    endBulkWrite();
}

bool BulkWriteTransaction::transactionGone() const
{
    return m_database->transactionGone();
}

bool BulkWriteTransaction::record(bool written)
{
    return record(written, QSqlError());
}

bool BulkWriteTransaction::record(bool written, const QSqlError &error)
{
    if (!m_open)
        return false;
    if (written && !transactionGone()) {
        // What failed before this outcome was the caller's to judge (a row
        // refused and skipped); the next failure brings its own reason.
        m_database->clearFailure();
        return true;
    }

    if (error.nativeErrorCode().toInt() != 0 || !error.databaseText().isEmpty()) {
        m_database->setFailure(error);
    } else {
        // The connection's last error, or the one a savepoint's rollback
        // replaced after the failing statement.
        m_database->noteFailure();
    }
    if (written && !m_database->m_lastFailure.isFailure()) {
        m_database->m_lastFailure = Database::Failure(
            0, QCoreApplication::translate("Database", "the database rolled the changes back"));
    }
    const Database::Failure &failure = m_database->m_lastFailure;
    qWarning().noquote() << "Bulk write failed:"
                         << (failure.message().isEmpty() ? QString::number(failure.code()) : failure.message());
    failWith(failure);
    rollback();
    return false;
}

bool BulkWriteTransaction::exec(QSqlQuery &query)
{
    if (!m_open)
        return false;
    const bool written = query.exec();
    return record(written, written ? QSqlError() : query.lastError());
}

bool BulkWriteTransaction::exec(QSqlQuery &query, const QString &sql)
{
    if (!m_open)
        return false;
    const bool written = query.exec(sql);
    return record(written, written ? QSqlError() : query.lastError());
}

void BulkWriteTransaction::fail(const QString &reason)
{
    if (m_failed)
        return;
    m_failed = true;
    m_code = 0;
    m_reason = reason;
    m_database->m_lastFailure = Database::Failure(0, reason);
    rollback();
}

void BulkWriteTransaction::failWith(const Database::Failure &failure)
{
    if (m_failed)
        return;
    m_failed = true;
    m_code = failure.code();
    m_reason = failure.reason();
}

QString BulkWriteTransaction::reasonFor(int code, const QString &message)
{
    return Database::Failure(code, message).reason();
}

bool BulkWriteTransaction::commit()
{
    if (!m_open)
        return false;
    // A transaction SQLite already rolled back must not be "committed": the
    // COMMIT would fail, but a RELEASE of an outer savepoint might not.
    if (transactionGone())
        return record(false);
    QSqlQuery query(*m_database->db());
    const bool committed = m_outermost ? query.exec(QStringLiteral("COMMIT"))
                                       : query.exec(QStringLiteral("RELEASE SAVEPOINT ") + m_savepoint);
    if (!committed)
        return record(false, query.lastError());
    m_open = false;
    m_database->closeHold(m_hold, true);
    endBulkWrite();
    return true;
}

void BulkWriteTransaction::rollback()
{
    if (!m_open)
        return;
    m_open = false;
    // After SQLite's own rollback the outer transaction of a savepoint is
    // gone too and fails its own commit.
    m_database->rollBack(m_outermost, m_savepoint);
    m_database->closeHold(m_hold, false);
    endBulkWrite();
}

void BulkWriteTransaction::endBulkWrite()
{
    if (std::exchange(m_bulkEnded, true))
        return;
    m_database->endBulkWrite();
}

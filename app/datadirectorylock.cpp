#include "app/datadirectorylock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSysInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A copy that gives the lock up removes its file, and the next owner makes a
// new one; a copy that locked the removed file tries the new one. Only
// copies starting and ending at this very moment, over and over, exhaust it.
constexpr int kAttempts = 100;

// Never through a link, and never waiting on a pipe: what the name leads to
// is checked before anything is written.
constexpr int kOpenFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

bool sameFile(const struct stat &left, const struct stat &right)
{
    return left.st_dev == right.st_dev && left.st_ino == right.st_ino;
}

DataDirectoryLock::Obstacle obstacleFor(const struct stat &status)
{
    if (S_ISLNK(status.st_mode))
        return DataDirectoryLock::Obstacle::SymbolicLink;
    if (S_ISDIR(status.st_mode))
        return DataDirectoryLock::Obstacle::Directory;
    if (!S_ISREG(status.st_mode))
        return DataDirectoryLock::Obstacle::SpecialFile;
    if (status.st_nlink > 1)
        return DataDirectoryLock::Obstacle::HardLink;
    return DataDirectoryLock::Obstacle::None;
}

int lockWithoutWaiting(int fd)
{
    int result;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    return result;
}

} // namespace

DataDirectoryLock::DataDirectoryLock(const QString &directory)
    : m_directory(directory)
    , m_fileName(QDir(directory).filePath(lockFileName()))
{
}

DataDirectoryLock::~DataDirectoryLock()
{
    release();
}

QString DataDirectoryLock::fileName() const
{
    return m_fileName;
}

// Decided by the locks alone, never by the pid or host written in the file:
// a pid can be in use again (in a container every start may get the same
// one), and a lock ends with its process whatever the file says. Everything
// is opened close-on-exec, so a program started by this copy never keeps the
// lock after it ends.
DataDirectoryLock::Result DataDirectoryLock::acquire()
{
    if (isHeld())
        return Result::Acquired;
    m_error = 0;
    m_obstacle = Obstacle::None;
    Result result = lockDirectory();
    if (result == Result::Acquired)
        result = lockFile();
    if (result != Result::Acquired)
        release();
    return result;
}

// The directory is what a user does not delete by accident while the
// program runs; the lock file can be, and a second copy would then make a
// new one and lock that.
DataDirectoryLock::Result DataDirectoryLock::lockDirectory()
{
    const QByteArray path = QFile::encodeName(m_directory);
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        // A folder that may be written but not listed still holds the
        // files; the lock file alone decides then.
        return errno == EACCES ? Result::Acquired : unusable(errno);
    }
    if (lockWithoutWaiting(fd) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            return Result::HeldByAnotherCopy;
        // A file system without locks on folders: the lock file decides.
        return Result::Acquired;
    }
    m_directoryFd = fd;
    return Result::Acquired;
}

DataDirectoryLock::Result DataDirectoryLock::lockFile()
{
    const QByteArray path = QFile::encodeName(m_fileName);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // Looked at first, so that a device at the name is never opened.
        struct stat before;
        if (::lstat(path.constData(), &before) == 0 && obstacleFor(before) != Obstacle::None) {
            m_obstacle = obstacleFor(before);
            return Result::Unusable;
        }
        int fd = ::open(path.constData(), O_RDWR | O_CREAT | kOpenFlags, 0644);
        if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
            // A file left by another user, or on a read-only disk: locking
            // needs no write access. When there is none, the first answer
            // says why it cannot be made.
            const int error = errno;
            fd = ::open(path.constData(), O_RDONLY | kOpenFlags);
            if (fd < 0 && errno == ENOENT)
                errno = error;
        }
        if (fd < 0) {
            const int error = errno;
            struct stat named;
            if (::lstat(path.constData(), &named) == 0 && obstacleFor(named) != Obstacle::None) {
                m_obstacle = obstacleFor(named);
                return Result::Unusable;
            }
            return unusable(error);
        }
        struct stat opened;
        if (::fstat(fd, &opened) != 0) {
            const int error = errno;
            ::close(fd);
            return unusable(error);
        }
        if (obstacleFor(opened) != Obstacle::None) {
            ::close(fd);
            m_obstacle = obstacleFor(opened);
            return Result::Unusable;
        }
        if (lockWithoutWaiting(fd) != 0) {
            const int error = errno;
            ::close(fd);
            return error == EWOULDBLOCK ? Result::HeldByAnotherCopy : unusable(error);
        }
        // The copy that held it may have removed the file between our open
        // and our lock, and another may have made a new one: only the file
        // the name leads to, itself and under no other name, counts.
        struct stat named;
        const bool found = ::lstat(path.constData(), &named) == 0;
        const int lookupError = errno;
        if (found && sameFile(named, opened) && ::fstat(fd, &opened) == 0) {
            m_obstacle = obstacleFor(opened);
            if (m_obstacle != Obstacle::None) {
                ::close(fd);
                return Result::Unusable;
            }
            m_fd = fd;
            writeOwner();
            return Result::Acquired;
        }
        ::close(fd);
        if (!found && lookupError != ENOENT)
            return unusable(lookupError);
    }
    return Result::HeldByAnotherCopy;
}

DataDirectoryLock::Result DataDirectoryLock::unusable(int error)
{
    m_error = error;
    return Result::Unusable;
}

// For people who look at the file, in the lines QLockFile writes; the lock
// does not depend on them, so a failed write changes nothing.
void DataDirectoryLock::writeOwner() const
{
    if ((::fcntl(m_fd, F_GETFL) & O_ACCMODE) != O_RDWR)
        return;
    const QByteArray owner = QByteArray::number(QCoreApplication::applicationPid()) + '\n'
                             + QCoreApplication::applicationName().toUtf8() + '\n'
                             + QSysInfo::machineHostName().toUtf8() + '\n';
    const bool written =
        ::ftruncate(m_fd, 0) == 0 && ::pwrite(m_fd, owner.constData(), size_t(owner.size()), 0) == owner.size();
    Q_UNUSED(written)
}

void DataDirectoryLock::release()
{
    if (isHeld()) {
        // Removed while still held, and only when it is still ours: a copy
        // that opened it a moment ago then finds it gone and makes its own.
        const QByteArray path = QFile::encodeName(m_fileName);
        struct stat opened;
        struct stat named;
        if (::fstat(m_fd, &opened) == 0 && ::lstat(path.constData(), &named) == 0 && sameFile(opened, named))
            ::unlink(path.constData());
        ::close(m_fd);
        m_fd = -1;
    }
    // Last: no other copy starts before the file is gone.
    if (m_directoryFd >= 0) {
        ::close(m_directoryFd);
        m_directoryFd = -1;
    }
}

#pragma once

#include <QString>

// One running copy of the program per data directory: the copy that holds
// the lock there is the only one that opens the database in it. The lock is
// the operating system's lock on open files, so it ends with the process
// that holds it however that process ends; a file left behind by a crash is
// taken over whatever it says. The lock is released when the object is
// destroyed.
//
// Two things are locked: the directory itself, which holds while the copy
// runs even when someone deletes or replaces the lock file, and the lock
// file "tallyra.lock", which shows people (and earlier releases) that the
// folder is in use.
class DataDirectoryLock
{
public:
    enum class Result {
        Acquired,
        HeldByAnotherCopy,
        // The lock file cannot be made or opened (see error()), or something
        // that is not the program's own lock file has its name (obstacle()).
        Unusable,
    };

    // What stands at the lock file's name instead of a file of our own. It
    // is never opened through, written or removed.
    enum class Obstacle {
        None,
        SymbolicLink,
        Directory,
        // A device, a pipe, a socket.
        SpecialFile,
        // A second name of another file: writing it would write that file.
        HardLink,
    };

    explicit DataDirectoryLock(const QString &directory);
    ~DataDirectoryLock();

    DataDirectoryLock(const DataDirectoryLock &) = delete;
    DataDirectoryLock &operator=(const DataDirectoryLock &) = delete;

    Result acquire();
    bool isHeld() const { return m_fd >= 0; }
    QString fileName() const;
    // Why the last acquire() was Unusable: the operating system's error
    // (errno) when the file could not be made or opened, else 0.
    int error() const { return m_error; }
    Obstacle obstacle() const { return m_obstacle; }

    static QString lockFileName() { return QStringLiteral("tallyra.lock"); }

private:
    Result lockDirectory();
    Result lockFile();
    Result unusable(int error);
    void writeOwner() const;
    void release();

    QString m_directory;
    QString m_fileName;
    int m_directoryFd = -1;
    int m_fd = -1;
    int m_error = 0;
    Obstacle m_obstacle = Obstacle::None;
};

/*
 * Checks that starts of the program are refused, each with its reason, when the data folder's lock
 * file cannot serve: something else stands at its name, it cannot be made, or a running copy still
 * holds the folder after its lock file was deleted or replaced. Each test arranges the folder,
 * takes a snapshot of every entry under it, and starts the program as a child process. The first
 * output line must be "refused" plus a reason word, the second line gives the message, and the
 * exit code must be 1. The snapshot is taken again and must match, so no refused start may create,
 * write or remove anything. Where it applies, DataDirectoryLock is also called directly in the
 * test process, so its classification is checked without a child process.
 */
#include "support/smallfilesystem.h"
#include "support/testmain.h"

#include "childprocess.h"

#include "app/datadirectorylock.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

// Starts of the program (a child process, as main() starts it) that must be
// refused, each saying why: something else at the lock file's name, a lock
// file that cannot be made, a copy already running whose lock file is gone.
namespace {

// What is at the lock file's name before the start.
enum class AtTheName {
    // Each value picks how somethingElseAtTheLockFilesName fills the lock file's name: the links
    // are made with symlink, the folder with mkdir, the pipe with mkfifo and the second name with
    // link.
    LinkToTheDatabase,
    LinkToAnotherFile,
    DanglingLink,
    LinkLoop,
    LinkToDevNull,
    Folder,
    Pipe,
    HardLinkToTheDatabase,
};

// Every file and link under a folder with what it holds or points to.
QMap<QString, QByteArray> snapshot(const QString &root)
{
    QMap<QString, QByteArray> entries;
    // System makes the named pipe appear, and Subdirectories descends into a folder made at the
    // lock file's name, so any entry a start might add or change shows up.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        QByteArray what;
        // Links are tested first because QFileInfo::isDir and isFile follow links, so a link to
        // the database would otherwise be recorded as the database's hash. Recording the target
        // makes a repointed link differ.
        if (info.isSymLink()) {
            what = "link to " + QFile::encodeName(info.symLinkTarget());
        } else if (info.isDir()) {
            what = "folder";
        } else if (info.isFile()) {
            QFile file(path);
            // A changed byte changes the SHA-256 hex digest, so a write through any name shows up
            // in the compare. A file that cannot be opened is recorded rather than failing the
            // snapshot.
            what = file.open(QIODevice::ReadOnly)
                ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex()
                : QByteArray("unreadable");
        } else {
            // Pipes and other non-regular files land here and are never opened, so a snapshot
            // cannot block on a FIFO that has no writer.
            what = "special";
        }
        // Keys are paths relative to the root, so the two QMaps are equal only if the same entries
        // exist with the same contents or targets.
        entries.insert(QDir(root).relativeFilePath(path), what);
    }
    return entries;
}

// Returns true only when the open succeeds and every byte is written; WriteOnly truncates an
// existing file first.
bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Starts the program on the folder and quits it: a database the program
// wrote, with its lock file removed as it leaves. Empty when it went so,
// else what the program said.
QByteArray startAndQuit(const StartupFolder &folder)
{
    StartedCopy copy(folder);
    const QByteArray first = copy.firstLine();
    // Any first line other than "running" is turned into failure text that holds both output lines
    // and standard error, so QVERIFY2 shows the program's own words.
    if (first != "running")
        return "said \"" + first + "\" \"" + copy.line(1) + "\", then on standard error: " + copy.standardError();
    // A clean quit must end with exit code 0; any other code is reported together with standard
    // error.
    const int exitCode = copy.quit();
    if (exitCode != 0)
        return "ended with " + QByteArray::number(exitCode) + ", standard error: " + copy.standardError();
    return {};
}

} // namespace

// Declaring these as metatypes lets QTest::addColumn and QFETCH carry the enum values in the data
// rows.
Q_DECLARE_METATYPE(AtTheName)
Q_DECLARE_METATYPE(DataDirectoryLock::Obstacle)

class StartupRefusalsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Whatever stands at the lock file's name is not opened through, not
    // written and not removed: the start is refused, naming the path and
    // what to remove, and every file stays as it was.
    void somethingElseAtTheLockFilesName_data()
    {
        // Each row gives what to put at the name, the obstacle DataDirectoryLock must report, and
        // the words the refusal message must use for it.
        QTest::addColumn<AtTheName>("atTheName");
        QTest::addColumn<DataDirectoryLock::Obstacle>("obstacle");
        QTest::addColumn<QString>("said");
        QTest::newRow("link to the database")
            << AtTheName::LinkToTheDatabase << DataDirectoryLock::Obstacle::SymbolicLink << "a symbolic link";
        QTest::newRow("link to another file")
            << AtTheName::LinkToAnotherFile << DataDirectoryLock::Obstacle::SymbolicLink << "a symbolic link";
        QTest::newRow("dangling link")
            << AtTheName::DanglingLink << DataDirectoryLock::Obstacle::SymbolicLink << "a symbolic link";
        QTest::newRow("link loop") << AtTheName::LinkLoop << DataDirectoryLock::Obstacle::SymbolicLink
                                   << "a symbolic link";
        QTest::newRow("link to /dev/null")
            << AtTheName::LinkToDevNull << DataDirectoryLock::Obstacle::SymbolicLink << "a symbolic link";
        QTest::newRow("folder") << AtTheName::Folder << DataDirectoryLock::Obstacle::Directory << "a folder";
        QTest::newRow("named pipe") << AtTheName::Pipe << DataDirectoryLock::Obstacle::SpecialFile
                                    << "a special file (a device, pipe or socket)";
        QTest::newRow("second name of the database")
            << AtTheName::HardLinkToTheDatabase << DataDirectoryLock::Obstacle::HardLink
            << "a second name of another file (a hard link)";
    }

    void somethingElseAtTheLockFilesName()
    {
        QFETCH(AtTheName, atTheName);
        QFETCH(DataDirectoryLock::Obstacle, obstacle);
        QFETCH(QString, said);
        // The program starts and quits once first, so a database with content exists and the lock
        // file is gone before anything is put at its name.
        StartupFolder folder;
        QByteArray problem = startAndQuit(folder);
        QVERIFY2(problem.isEmpty(), problem.constData());
        QVERIFY(QFileInfo(folder.database()).size() > 0);
        // A second ordinary file that a link can point to; since it sits under the root, the
        // snapshot also proves its contents stayed unchanged.
        const QString other = folder.root.filePath(QStringLiteral("notes.txt"));
        QVERIFY(writeFile(other, "my notes\n"));
        const QByteArray lock = QFile::encodeName(folder.lockFile());
        switch (atTheName) {
        case AtTheName::LinkToTheDatabase:
            // The relative target is resolved in the lock file's own folder, so the link names the
            // database beside it.
            QVERIFY(::symlink("tallyra.db", lock.constData()) == 0);
            break;
        case AtTheName::LinkToAnotherFile:
            QVERIFY(::symlink(QFile::encodeName(other).constData(), lock.constData()) == 0);
            break;
        case AtTheName::DanglingLink:
            QVERIFY(::symlink(QFile::encodeName(folder.root.filePath(QStringLiteral("elsewhere"))).constData(),
                              lock.constData())
                    == 0);
            break;
        case AtTheName::LinkLoop:
            // The link points to its own name, so following it can only loop.
            QVERIFY(::symlink("tallyra.lock", lock.constData()) == 0);
            break;
        case AtTheName::LinkToDevNull:
            QVERIFY(::symlink("/dev/null", lock.constData()) == 0);
            break;
        case AtTheName::Folder:
            QVERIFY(QDir(folder.data).mkdir(QStringLiteral("tallyra.lock")));
            break;
        case AtTheName::Pipe:
            QVERIFY(::mkfifo(lock.constData(), 0644) == 0);
            break;
        case AtTheName::HardLinkToTheDatabase:
            QVERIFY(::link(QFile::encodeName(folder.database()).constData(), lock.constData()) == 0);
            break;
        }
        // The snapshot is taken after arranging the folder and before any lock attempt, so the
        // compare further on sees only what the attempts did.
        const QMap<QString, QByteArray> before = snapshot(folder.root.path());

        // A lock built in the test process must classify the obstacle as Unusable and must not end
        // up held.
        DataDirectoryLock direct(folder.data);
        QCOMPARE(direct.acquire(), DataDirectoryLock::Result::Unusable);
        QCOMPARE(direct.obstacle(), obstacle);
        QVERIFY(!direct.isHeld());

        StartedCopy copy(folder);
        QCOMPARE(copy.firstLine(), QByteArray("refused LockFileInTheWay"));
        const QString text = QString::fromUtf8(copy.line(1));
        QCOMPARE(copy.exitCode(), 1);
        // The "\\n\\n" in the source is a literal backslash followed by n, so the program's second
        // line carries its paragraph break escaped. %1 appears twice and receives the lock file's
        // path both times; %2 receives the row's wording, for example "a folder".
        QCOMPARE(text, QStringLiteral("%1 is %2, not the lock file of Tallyra. It was left as it is.\\n\\n"
                                      "Please remove %1 and start Tallyra again.")
                           .arg(folder.lockFile(), said));
        QCOMPARE(snapshot(folder.root.path()), before);

        // Once it is removed, the program starts on the data as it was.
        QVERIFY(::unlink(lock.constData()) == 0 || ::rmdir(lock.constData()) == 0);
        // A normal start afterwards shows that the refused start left the data usable.
        problem = startAndQuit(folder);
        QVERIFY2(problem.isEmpty(), problem.constData());
    }

    // The running copy keeps the folder when its lock file is deleted or
    // replaced: a second copy is refused before it opens the database.
    void runningCopyHoldsTheFolderWithoutItsLockFile_data()
    {
        // False deletes the running copy's lock file; true also writes another file under the same
        // name.
        QTest::addColumn<bool>("replaced");
        QTest::newRow("lock file deleted") << false;
        QTest::newRow("lock file replaced by another file") << true;
    }

    void runningCopyHoldsTheFolderWithoutItsLockFile()
    {
        QFETCH(bool, replaced);
        StartupFolder folder;
        StartedCopy first(folder);
        QCOMPARE(first.firstLine(), QByteArray("running"));
        // The lock file is deleted while the first copy runs; the direct acquire below must still
        // report HeldByAnotherCopy, so the hold does not depend on a file being at that name.
        QVERIFY(QFile::remove(folder.lockFile()));
        if (replaced)
            QVERIFY(writeFile(folder.lockFile(), "12345\ntallyra\nsomewhere\n"));

        DataDirectoryLock direct(folder.data);
        QCOMPARE(direct.acquire(), DataDirectoryLock::Result::HeldByAnotherCopy);
        // Starting twice checks that a refused start leaves nothing behind that changes the
        // outcome of the next one.
        for (int start = 0; start < 2; ++start) {
            StartedCopy second(folder);
            QCOMPARE(second.firstLine(), QByteArray("refused AlreadyRunning"));
            QCOMPARE(second.exitCode(), 1);
        }
        // The refusals must not disturb the first copy, which must still quit with 0.
        QVERIFY(first.isRunning());
        QCOMPARE(first.quit(), 0);

        // Once the first copy has gone, a new start must succeed even though its lock file was
        // deleted or replaced earlier.
        StartedCopy after(folder);
        QCOMPARE(after.firstLine(), QByteArray("running"));
        QCOMPARE(after.quit(), 0);
    }

    // A lock file that cannot be made says why, in the words of the
    // operating system, and leaves the folder as it was.
    void lockFileThatCannotBeMadeSaysWhy_data()
    {
        // Each row gives how the start is made to fail, the reason word expected after "refused",
        // and text the message must contain.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QByteArray>("failure");
        QTest::addColumn<QString>("said");
        QTest::newRow("folder that may not be written")
            << "not writable" << QByteArray("AccessDenied") << "(Permission denied)";
        QTest::newRow("read-only file system")
            << "read-only" << QByteArray("AccessDenied") << "(Read-only file system)";
        QTest::newRow("no inodes left") << "no inodes" << QByteArray("DiskFull") << "the disk is full";
        QTest::newRow("data folder under a file") << "under a file" << QByteArray("DatabaseError")
                                                  << "(Not a directory)";
    }

    void lockFileThatCannotBeMadeSaysWhy()
    {
        QFETCH(QString, fault);
        QFETCH(QByteArray, failure);
        QFETCH(QString, said);
        StartupFolder folder;
        // The small file system is owned here, so it stays mounted until the test returns.
        std::unique_ptr<SmallFileSystem> disk;
        QProcessEnvironment environment = folder.environment();
        QString program = QStringLiteral(STARTUP_WORKER);
        QStringList arguments{QStringLiteral("app")};
        QString data = folder.data;
        if (fault == QLatin1String("not writable")) {
            // The owner of a folder may always write it as root: start as nobody.
            if (::geteuid() == 0) {
                arguments = QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                        QStringLiteral("--clear-groups"), program}
                            + arguments;
                program = QStringLiteral("setpriv");
                QFile::setPermissions(folder.root.path(), QFile::permissions(folder.root.path())
                                                              | QFile::ExeOther | QFile::ReadOther);
            }
            // Owner and others keep read and search on the data folder but nobody may write it, so
            // the lock file cannot be created there.
            QVERIFY(QFile::setPermissions(data, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther
                                                    | QFile::ExeOther));
        } else if (fault == QLatin1String("read-only") || fault == QLatin1String("no inodes")) {
            // A one-mebibyte file system; the second argument is 2 for the "no inodes" row and 0
            // otherwise.
            disk = std::make_unique<SmallFileSystem>(1024 * 1024, fault == QLatin1String("no inodes") ? 2 : 0);
            if (!disk->isMounted())
                QSKIP("mounting a small file system is not allowed here");
            // The data folder is on the mounted file system outside folder.root, so the snapshot
            // below covers only the untouched root.
            data = disk->filePath(QStringLiteral("data"));
            QVERIFY(QDir(disk->path()).mkdir(QStringLiteral("data")));
            // The file system is made read-only only after the data folder exists on it, so the
            // folder is there but cannot be written.
            if (fault == QLatin1String("read-only"))
                QVERIFY(disk->setReadOnly(true));
        } else if (fault == QLatin1String("under a file")) {
            // "plain" is a regular file, so any path through "plain/data" fails with "Not a
            // directory" before a lock file can be attempted.
            QVERIFY(writeFile(folder.root.filePath(QStringLiteral("plain")), "x"));
            data = folder.root.filePath(QStringLiteral("plain/data"));
        }
        // The child reads its data folder from this variable, so each row can point it at the
        // folder arranged above.
        environment.insert(QStringLiteral("TALLYRA_DATA_DIR"), data);
        const QMap<QString, QByteArray> before = snapshot(folder.root.path());

        // ChildProcess is used instead of StartedCopy because the program and its arguments change
        // in the setpriv case.
        ChildProcess copy(program, arguments, environment);
        QCOMPARE(copy.firstLine(), "refused " + failure);
        const QString text = QString::fromUtf8(copy.line(1));
        QCOMPARE(copy.exitCode(), 1);
        // The operating system's wording is checked as a substring, because the rest of the
        // message varies with the path.
        QVERIFY2(text.contains(said), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Data directory: %1").arg(data)), qPrintable(text));
        // Except for the full-disk case, the message must also name the lock file it could not
        // make, inside the data folder.
        if (failure != "DiskFull")
            QVERIFY2(text.contains(QStringLiteral("cannot make the lock file %1/tallyra.lock").arg(data)),
                     qPrintable(text));
        QCOMPARE(snapshot(folder.root.path()), before);
    }
};

TALLYRA_TEST(StartupRefusalsTest)
#include "test_startuprefusals.moc"

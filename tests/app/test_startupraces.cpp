/*
 * Runs several copies of the program as child processes on one StartupFolder, or several
 * connections on one file. The data folder lock lets one copy print "running"; any other prints
 * "refused AlreadyRunning" and exits with 1. WriteHold opens the file through the SQLite C API and
 * keeps a write transaction open. This lets Database's busy failure be told apart from a file that
 * is no database. appliedVersions reads schema_version back so each case can check the whole list
 * of applied versions.
 */
#include "support/testmain.h"

#include "childprocess.h"

#include "app/datadirectorylock.h"
#include "data/database.h"
#include "support/lockholder.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDate>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <memory>
#include <thread>

// Several copies of the program, or several connections, on one data folder.
// The copies are child processes (startupworker, and the program itself);
// every wait is bounded.
namespace {

using Folder = StartupFolder;
using Child = StartedCopy;

// Ascending order. A file that does not open gives an empty list, and so does a failed query,
// because next() is then false.
QList<int> appliedVersions(const QString &path)
{
    Database database;
    QList<int> versions;
    if (!database.open(path))
        return versions;
    QSqlQuery query(*database.db());
    query.exec(QStringLiteral("SELECT version FROM schema_version ORDER BY version"));
    while (query.next())
        versions << query.value(0).toInt();
    return versions;
}

// Comparing the whole list, not only its maximum, also catches a version that was skipped or
// recorded twice.
const QList<int> kAllVersions{1, 2, 3, 4, 5, 6, 7, 8, 9};

// Another connection that holds the write lock of a database file.
class WriteHold
{
public:
    // WAL mode, then BEGIN IMMEDIATE, takes the write lock at once. The table is created inside
    // that still-open transaction. Any failing step ends the test run through qFatal, not through
    // a test failure.
    explicit WriteHold(const QString &path)
    {
        if (sqlite3_open(QFile::encodeName(path).constData(), &m_handle) != SQLITE_OK
            || !exec("PRAGMA journal_mode=WAL") || !exec("BEGIN IMMEDIATE") || !exec("CREATE TABLE held (x)"))
            qFatal("cannot hold the database");
    }
    // After an explicit release(), this second COMMIT finds no open transaction; its result is
    // ignored.
    ~WriteHold()
    {
        release();
        sqlite3_close(m_handle);
    }
    // Committing ends the transaction and with it the write lock; the created table stays in the
    // file.
    void release() { exec("COMMIT"); }

private:
    bool exec(const char *sql) { return sqlite3_exec(m_handle, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    sqlite3 *m_handle = nullptr;
};

} // namespace

class StartupRacesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void secondCopyIsRefusedUntilTheFirstEnds_data()
    {
        QTest::addColumn<bool>("killFirst");
        QTest::newRow("first copy quits") << false;
        QTest::newRow("first copy is killed, leaving its lock file") << true;
    }

    void secondCopyIsRefusedUntilTheFirstEnds()
    {
        QFETCH(bool, killFirst);
        Folder folder;
        Child first(folder);
        QCOMPARE(first.firstLine(), QByteArray("running"));

        Child second(folder);
        QCOMPARE(second.firstLine(), QByteArray("refused AlreadyRunning"));
        QCOMPARE(second.exitCode(), 1);
        QVERIFY(first.isRunning());

        // A killed copy leaves its lock file behind, yet the third copy must still run. So the
        // lock cannot rest on the file merely existing. After a quit, the file is gone.
        if (killFirst) {
            first.kill();
            QVERIFY(QFile::exists(folder.lockFile()));
        } else {
            QCOMPARE(first.quit(), 0);
            QVERIFY(!QFile::exists(folder.lockFile()));
        }

        Child third(folder);
        QCOMPARE(third.firstLine(), QByteArray("running"));
        QCOMPARE(third.quit(), 0);
        QCOMPARE(appliedVersions(folder.database()), kAllVersions);
    }

    void refusedStartLeavesTheFolderAlone()
    {
        Folder folder;
        // The test takes the folder lock in its own process, standing in for a running copy.
        DataDirectoryLock held(folder.data);
        QCOMPARE(held.acquire(), DataDirectoryLock::Result::Acquired);

        Child refused(folder);
        QCOMPARE(refused.firstLine(), QByteArray("refused AlreadyRunning"));
        QCOMPARE(refused.exitCode(), 1);
        // The refused copy created neither a database nor any other file.
        QCOMPARE(folder.files(), QStringList{DataDirectoryLock::lockFileName()});
    }

    // The program itself, without a screen: the message box waits for the
    // user, and the reason is on standard error as well.
    void programShowsWhyItStops()
    {
        Folder folder;
        DataDirectoryLock held(folder.data);
        QCOMPARE(held.acquire(), DataDirectoryLock::Result::Acquired);

        // The real program binary, not the test copy, started with the folder's environment.
        Child program(QStringLiteral(TALLYRA_PROGRAM), {}, folder.environment());
        QVERIFY2(program.saysOnStandardError("already running"), program.standardError().constData());
        // The copy is still up after 300 ms because the message box waits for an answer. It is
        // killed after that check.
        QVERIFY(program.staysRunningFor(300));
        program.kill();
        QCOMPARE(folder.files(), QStringList{DataDirectoryLock::lockFileName()});
    }

    // Another program holds the write lock through the whole start: the
    // window does not wait for it, and what the start writes (the catch-up
    // of an automatic rule, the preferences) goes in once the lock is free,
    // once.
    void startUnderAnotherProgramsWriteLock()
    {
        Folder folder;
        {
            Child first(folder);
            QCOMPARE(first.firstLine(), QByteArray("running"));
            QCOMPARE(first.quit(), 0);
        }
        // A daily rule first due two days ago has three postings due at start, counting today.
        const QString firstDue = QDate::currentDate().addDays(-2).toString(Qt::ISODate);
        {
            Database database;
            QVERIFY(database.open(folder.database()));
            QSqlQuery query(*database.db());
            QVERIFY(query.exec(QStringLiteral(
                "INSERT INTO accounts (id, name, created_at, updated_at) "
                "VALUES ('acc', 'Checking', '2024-01-01T00:00:00Z', '2024-01-01T00:00:00Z')")));
            QVERIFY(query.exec(QStringLiteral(
                "INSERT INTO recurring_transactions (id, account_id, payee, amount, frequency, start_date, "
                "next_due_date, auto_post, created_at, updated_at) VALUES ('rule', 'acc', 'Daily', -100, 'daily', "
                "'%1', '%1', 1, '2024-01-01T00:00:00Z', '2024-01-01T00:00:00Z')").arg(firstDue)));
            // Leaves the start a preference to write again.
            QVERIFY(query.exec(QStringLiteral("DELETE FROM preferences WHERE key = 'theme'")));
        }
        const QString posted = QStringLiteral("SELECT COUNT(*) FROM transactions WHERE payee = 'Daily'");

        // The lock is held before the copy starts. "running" with no posting yet shows that the
        // window came up without waiting for the lock.
        LockHolder holder(folder.database());
        QVERIFY(holder.isHolding());
        Child program(folder);
        QCOMPARE(program.firstLine(), QByteArray("running"));
        QCOMPARE(countOf(folder.database(), posted), 0);

        QVERIFY(holder.release());
        // Two days ago, yesterday and today.
        QTRY_COMPARE_WITH_TIMEOUT(countOf(folder.database(), posted), 3, kChildTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(
            countOf(folder.database(), QStringLiteral("SELECT COUNT(*) FROM preferences WHERE key = 'theme'")), 1,
            kChildTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(countOf(folder.database(),
                                      QStringLiteral("SELECT COUNT(*) FROM transactions WHERE payee = 'Opening Balance'")),
            1, kChildTimeoutMs);
        QCOMPARE(program.quit(), 0);
        // Still 3 after quitting: the catch-up was not posted twice.
        QCOMPARE(countOf(folder.database(), posted), 3);
    }

    void copiesStartedTogetherOnANewFolder()
    {
        constexpr int kRounds = 3;
        constexpr int kCopies = 3;
        // Which copy wins varies from run to run, so each round uses a fresh folder.
        for (int round = 0; round < kRounds; ++round) {
            Folder folder;
            std::vector<std::unique_ptr<Child>> copies;
            for (int i = 0; i < kCopies; ++i)
                copies.push_back(std::make_unique<Child>(folder));

            Child *running = nullptr;
            int refused = 0;
            for (const auto &copy : copies) {
                const QByteArray line = copy->firstLine();
                if (line == "running") {
                    // A second "running" means the folder lock let two copies in.
                    QVERIFY2(!running, "two copies run on one folder");
                    running = copy.get();
                } else {
                    QCOMPARE(line, QByteArray("refused AlreadyRunning"));
                    QCOMPARE(copy->exitCode(), 1);
                    ++refused;
                }
            }
            QVERIFY(running);
            QCOMPARE(refused, kCopies - 1);
            QCOMPARE(running->quit(), 0);
            // Checked for every copy, refused ones included.
            for (const auto &copy : copies)
                QVERIFY2(!copy->standardError().contains("failed"), copy->standardError().constData());
            QCOMPARE(appliedVersions(folder.database()), kAllVersions);
        }
    }

    // Connections that race to create and migrate one new file (copies
    // started before the folder lock existed, tools beside the program):
    // every one of them ends with the schema up to date.
    void connectionsMigratingOneNewFileTogether()
    {
        constexpr int kRounds = 5;
        constexpr int kConnections = 4;
        for (int round = 0; round < kRounds; ++round) {
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("tallyra.db"));
            std::vector<std::unique_ptr<Child>> workers;
            // All workers start before any is read, so their creates and migrations overlap on a
            // file that does not exist yet.
            for (int i = 0; i < kConnections; ++i)
                workers.push_back(std::make_unique<Child>(QStringLiteral(STARTUP_WORKER),
                                                          QStringList{QStringLiteral("migrate"), path},
                                                          QProcessEnvironment::systemEnvironment()));
            for (const auto &worker : workers) {
                QCOMPARE(worker->firstLine(), QByteArray("migrated"));
                QCOMPARE(worker->exitCode(), 0);
            }
            QCOMPARE(appliedVersions(path), kAllVersions);
        }
    }

    void busyDatabaseIsToldApartFromAnUnusableOne_data()
    {
        QTest::addColumn<bool>("heldByAnotherConnection");
        QTest::newRow("held by another connection") << true;
        QTest::newRow("not a database") << false;
    }

    void busyDatabaseIsToldApartFromAnUnusableOne()
    {
        QFETCH(bool, heldByAnotherConnection);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tallyra.db"));
        std::unique_ptr<WriteHold> hold;
        // Held case: the file exists only through WriteHold's open transaction. Other case: 8192
        // bytes of 'x', which is no SQLite file.
        if (heldByAnotherConnection) {
            hold = std::make_unique<WriteHold>(path);
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(8192, 'x'));
        }

        Database database;
        // Short, so the held case gives up after about 100 ms instead of waiting longer.
        database.setBusyTimeout(100);
        // QTest fails the case if no matching message arrives, so both rows must log a critical
        // message beginning "Failed to".
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Failed to")));
        QVERIFY(!(database.open(path) && database.migrate()));
        // true only for the held file, false for the file that is no database.
        QCOMPARE(database.failedOnBusyDatabase(), heldByAnotherConnection);
    }

    void migrationWaitsForAnotherConnectionToFinish()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tallyra.db"));
        auto hold = std::make_unique<WriteHold>(path);
        // Releases the hold after 300 ms while the main thread is inside migrate. The migration
        // succeeds only if it keeps waiting on the busy file at least that long.
        std::thread releaser([&hold] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            hold->release();
        });
        Database database;
        const bool migrated = database.open(path) && database.migrate();
        // Joined before the checks, so the thread, which uses hold by reference, ends before hold
        // can go.
        releaser.join();
        QVERIFY(migrated);
        QVERIFY(!database.failedOnBusyDatabase());
        QCOMPARE(appliedVersions(path), kAllVersions);
    }
};

TALLYRA_TEST(StartupRacesTest)
#include "test_startupraces.moc"

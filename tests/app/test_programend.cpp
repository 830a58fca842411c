#include "support/testmain.h"

#include "childprocess.h"

#include "app/datadirectorylock.h"
#include "data/database.h"
#include "support/lockholder.h"

#include <QSettings>
#include <QSqlQuery>

#include <csignal>
#include <memory>

// A logout, a shutdown, a task manager's End or Ctrl+C ends the program as
// its Quit does: the data file closed with its log taken in, the data
// folder's lock let go, every saved row there at the next start, and no
// question left waiting for an answer nobody gives.
namespace {

constexpr int kSaved = 25;

// What Quit leaves in the data folder: the log and its index are taken in
// and removed as the file closes, and so is the lock file.
const QStringList kFilesAfterQuit{QStringLiteral("tallyra.db")};

// The copy runs and saves kSaved rows, which stay in the log for now.
bool startsAndSaves(StartedCopy &program)
{
    if (program.firstLine() != "running")
        return false;
    program.send("add " + QByteArray::number(kSaved));
    return program.line(1) == "added";
}

bool lockIsFree(const StartupFolder &folder)
{
    DataDirectoryLock lock(folder.data);
    return lock.acquire() == DataDirectoryLock::Result::Acquired;
}

// Ends the running copy: "quit" as its window's Quit does when nothing
// waits for an answer, otherwise with the signal of that name. The exit
// code, or -1 when it did not end by itself.
int end(StartedCopy &program, const QString &how)
{
    if (how == QLatin1String("quit"))
        return program.quit();
    static const QHash<QString, int> signals{
        {QStringLiteral("SIGTERM"), SIGTERM}, {QStringLiteral("SIGINT"), SIGINT}, {QStringLiteral("SIGHUP"), SIGHUP}};
    program.signal(signals.value(how));
    return program.exitCode();
}

void checkEndedAsQuitLeavesIt(const StartupFolder &folder)
{
    QCOMPARE(folder.files(), kFilesAfterQuit);
    // The window's own settings, written as it closes.
    const QSettings settings(folder.root.filePath(QStringLiteral("config/Lumora/Tallyra.conf")), QSettings::IniFormat);
    QVERIFY(settings.contains(QStringLiteral("mainwindow/geometry")));
    QVERIFY(lockIsFree(folder));
    QCOMPARE(countOf(folder.database(), QStringLiteral("SELECT COUNT(*) FROM transactions WHERE id LIKE 'saved-%'")),
        kSaved);
}

} // namespace

class ProgramEndTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void signalEndsTheProgramAsQuitDoes_data()
    {
        QTest::addColumn<QString>("ending");
        for (const char *ending : {"quit", "SIGTERM", "SIGINT", "SIGHUP"})
            QTest::newRow(ending) << QString::fromLatin1(ending);
    }

    void signalEndsTheProgramAsQuitDoes()
    {
        QFETCH(QString, ending);
        StartupFolder folder;
        StartedCopy program(folder);
        QVERIFY(startsAndSaves(program));
        // The rows are in the log, not yet in the file itself.
        QVERIFY(folder.files().contains(QStringLiteral("tallyra.db-wal")));

        QCOMPARE(end(program, ending), 0);
        checkEndedAsQuitLeavesIt(folder);
    }

    // An export writing on its own thread is let go and waited for, as at
    // Quit: no backup file, and the data file closes after it.
    void signalWaitsForAnExportAsQuitDoes_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("quit") << "quit";
        QTest::newRow("SIGTERM") << "SIGTERM";
    }

    void signalWaitsForAnExportAsQuitDoes()
    {
        QFETCH(QString, ending);
        StartupFolder folder;
        QTemporaryDir backups;
        StartedCopy program(folder);
        QVERIFY(startsAndSaves(program));
        program.send("export " + QFile::encodeName(backups.filePath(QStringLiteral("backup.zip"))));
        QCOMPARE(program.line(2), QByteArray("exporting"));

        QCOMPARE(end(program, ending), 0);
        checkEndedAsQuitLeavesIt(folder);
        QCOMPARE(QDir(backups.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }

    // What would ask at Quit asks nothing: typing in an open cell is let go
    // (Quit's "Discard"), a modal dialog's own event loop ends as its Cancel
    // would end it, a setting another program's lock keeps back is given up.
    void signalAsksNoQuestion_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("ending");
        QTest::newRow("typing in the register, SIGTERM") << QByteArray("type Groceries") << QByteArray("typed")
                                                         << "SIGTERM";
        QTest::newRow("typing in the register, SIGHUP") << QByteArray("type Groceries") << QByteArray("typed")
                                                        << "SIGHUP";
        QTest::newRow("a dialog open, SIGTERM") << QByteArray("dialog") << QByteArray("dialog") << "SIGTERM";
        QTest::newRow("a dialog open, SIGINT") << QByteArray("dialog") << QByteArray("dialog") << "SIGINT";
        QTest::newRow("a setting kept back, SIGTERM") << QByteArray("setting") << QByteArray("kept back")
                                                      << "SIGTERM";
    }

    void signalAsksNoQuestion()
    {
        QFETCH(QByteArray, command);
        QFETCH(QByteArray, answer);
        QFETCH(QString, ending);
        StartupFolder folder;
        StartedCopy program(folder);
        QVERIFY(startsAndSaves(program));
        const QString theme = QStringLiteral("SELECT COUNT(*) FROM preferences WHERE key = 'theme' AND value = 'dark'");
        QCOMPARE(countOf(folder.database(), theme), 0);
        std::unique_ptr<LockHolder> holder;
        if (answer == "kept back") {
            holder = std::make_unique<LockHolder>(folder.database());
            QVERIFY(holder->isHolding());
        }
        program.send(command);
        QCOMPARE(program.line(2), answer);

        QCOMPARE(end(program, ending), 0);
        if (holder)
            QVERIFY(holder->release());
        holder.reset();
        checkEndedAsQuitLeavesIt(folder);
        QCOMPARE(countOf(folder.database(), QStringLiteral("SELECT COUNT(*) FROM transactions")), kSaved);
        QCOMPARE(countOf(folder.database(), QStringLiteral("SELECT COUNT(*) FROM accounts")), 1);
        QCOMPARE(countOf(folder.database(), theme), 0);
    }

    // Before the window exists: the database update that waits for another
    // program's lock is stopped (its transaction rolled back, to be run at
    // the next start) and the folder is let go, without a word of refusal.
    void signalDuringStartUpEndsIt_data()
    {
        QTest::addColumn<bool>("whileUpdating");
        QTest::newRow("as soon as it is heard") << false;
        QTest::newRow("while the update waits for the lock") << true;
    }

    void signalDuringStartUpEndsIt()
    {
        StartupFolder folder;
        int latest = 0;
        {
            Database database;
            QVERIFY(database.open(folder.database()) && database.migrate());
            QSqlQuery query(*database.db());
            QVERIFY(query.exec(QStringLiteral("SELECT MAX(version) FROM schema_version")) && query.next());
            latest = query.value(0).toInt();
            QVERIFY(query.exec(QStringLiteral("DELETE FROM schema_version WHERE version = %1").arg(latest)));
        }
        auto holder = std::make_unique<LockHolder>(folder.database());
        QVERIFY(holder->isHolding());

        auto program = std::make_unique<StartedCopy>(folder);
        QVERIFY(program->hasStarted());
        QFETCH(bool, whileUpdating);
        if (whileUpdating)
            QTRY_VERIFY_WITH_TIMEOUT(program->hasOpen(folder.database()), kChildTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(program->catches(SIGTERM), kChildTimeoutMs);
        program->signal(SIGTERM);
        QVERIFY(program->exitCode() >= 0);
        QVERIFY2(!program->standardOutput().contains("refused"), program->standardOutput().constData());
        QVERIFY(lockIsFree(folder));
        QVERIFY(holder->release());
        holder.reset();
        program.reset();
        QCOMPARE(countOf(folder.database(), QStringLiteral("SELECT MAX(version) FROM schema_version")), latest - 1);

        StartedCopy next(folder);
        QCOMPARE(next.firstLine(), QByteArray("running"));
        QCOMPARE(next.quit(), 0);
        QCOMPARE(countOf(folder.database(), QStringLiteral("SELECT MAX(version) FROM schema_version")), latest);
    }
};

TALLYRA_TEST(ProgramEndTest)
#include "test_programend.moc"

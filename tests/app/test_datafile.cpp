#include "support/testmain.h"

#include "../ui/uitestsupport.h"
#include "childprocess.h"
#include "app/appstate.h"
#include "data/accountrepository.h"
#include "data/database.h"
#include "data/recordid.h"
#include "data/transactionrepository.h"
#include "register/registermodel.h"
#include "register/registerreader.h"
#include "register/registerscreen.h"
#include "screens/reportsscreen.h"
#include "screens/screentext.h"
#include "screens/searchscreen.h"
#include "services/backupexporter.h"
#include "services/backupservice.h"
#include "support/datafilechange.h"
#include "support/environmentoverride.h"
#include "support/memorytokenstore.h"
#include "support/messageboxanswers.h"
#include "support/waitwhile.h"
#include "ui/mainwindow.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QMutex>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <csignal>
#include <memory>
#include <optional>

// The data file is the program's own for as long as it runs: a file moved,
// replaced or removed under it takes no more saves and is not written at
// close, and a data folder of any name is read where it is.
namespace {

// The program on a data folder: its state and, when asked, its main window.
struct Program
{
    explicit Program(const QByteArray &dataFolder)
        : dataDir("TALLYRA_DATA_DIR", dataFolder)
    {
    }

    bool start(bool withWindow)
    {
        state = std::make_unique<AppState>();
        state->setTokenStore(std::make_unique<MemoryTokenStore>());
        if (!state->initialize())
            return false;
        if (withWindow) {
            window = std::make_unique<MainWindow>(state.get());
            window->show();
            window->activateWindow();
            if (!QTest::qWaitForWindowActive(window.get()))
                qWarning() << "the main window did not become active";
            settleEvents();
        }
        return true;
    }

    // What the process does once its window has gone.
    void end()
    {
        window.reset();
        state.reset();
    }

    Account addAccount(const QString &name)
    {
        Account account;
        account.id = QStringLiteral("account-") + name.toLower();
        account.name = name;
        account.createdAt = QDateTime(QDate(2024, 1, 10), QTime(8, 0), Qt::UTC);
        account.updatedAt = account.createdAt;
        if (!state->accountRepository()->insert(account))
            qWarning() << "account not written";
        return account;
    }

    // True when the save was reported done.
    bool addTransaction(const Account &account, const QString &payee, qint64 amount, const QString &memo = QString())
    {
        Transaction transaction;
        transaction.id = newRecordId();
        transaction.accountId = account.id;
        transaction.date = QDate(2024, 3, 1);
        transaction.payee = payee;
        transaction.memo = memo;
        transaction.amount = amount;
        transaction.createdAt = QDateTime::currentDateTimeUtc();
        transaction.updatedAt = transaction.createdAt;
        return state->transactionRepository()->insert(transaction);
    }

    QStringList listedPayees() const
    {
        const RegisterModel *model = window->registerScreen()->model();
        QStringList payees;
        for (int row = 0; row < model->listRowCount(); ++row)
            payees.append(model->rowAt(row).transaction.payee);
        return payees;
    }

    QString registerStatus() const
    {
        auto *label = window->registerScreen()->findChild<QLabel *>(QStringLiteral("statusLabel"));
        return label ? label->text() : QString();
    }

    UiStateGuard uiState;
    EnvironmentOverride dataDir;
    std::unique_ptr<AppState> state;
    std::unique_ptr<MainWindow> window;
};

// Every row of every table of a database file, as the next start finds
// them, after SQLite's own check of the file.
QStringList contents(const QString &path)
{
    if (!QFileInfo::exists(path))
        return {QStringLiteral("no file")};
    Database database;
    if (!database.open(path))
        return {QStringLiteral("cannot open: ") + database.lastFailure().reason()};
    QSqlQuery query(*database.db());
    QStringList rows;
    if (!query.exec(QStringLiteral("PRAGMA integrity_check")))
        return {QStringLiteral("cannot check")};
    while (query.next())
        rows.append(QStringLiteral("integrity: ") + query.value(0).toString());
    QStringList tables;
    if (!query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")))
        return {QStringLiteral("cannot list the tables")};
    while (query.next())
        tables.append(query.value(0).toString());
    for (const QString &table : std::as_const(tables)) {
        if (!query.exec(QStringLiteral("SELECT * FROM \"%1\"").arg(table)))
            return {QStringLiteral("cannot read ") + table};
        QStringList tableRows;
        while (query.next()) {
            QStringList values;
            for (int column = 0; column < query.record().count(); ++column)
                values.append(query.value(column).toString());
            tableRows.append(table + QLatin1Char(':') + values.join(QLatin1Char('|')));
        }
        tableRows.sort();
        rows += tableRows;
    }
    return rows;
}

QStringList payeesIn(const QStringList &rows)
{
    QStringList payees;
    for (const QString &row : rows) {
        if (row.startsWith(QLatin1String("transactions:")))
            payees.append(row.section(QLatin1Char('|'), 3, 3));
    }
    payees.sort();
    return payees;
}

// Another database with rows of its own, as a person keeps a copy.
QString makeOtherDatabase(const QString &path)
{
    Database other;
    if (!other.open(path) || !other.migrate())
        return QStringLiteral("cannot make");
    QSqlQuery query(*other.db());
    if (!query.exec(QStringLiteral("INSERT INTO accounts (id, name, created_at, updated_at) VALUES "
                                   "('other', 'Other', '2024-01-01T00:00:00.000Z', '2024-01-01T00:00:00.000Z')"))
        || !query.exec(QStringLiteral("INSERT INTO preferences VALUES ('other', 'kept')")))
        return QStringLiteral("cannot write");
    return QString();
}

// The threads a read ran on.
struct ReadThreads
{
    QMutex mutex;
    QList<QThread *> threads;

    void note()
    {
        QMutexLocker lock(&mutex);
        threads.append(QThread::currentThread());
    }
    bool noneOnTheWindowsThread()
    {
        QMutexLocker lock(&mutex);
        return !threads.isEmpty() && !threads.contains(QCoreApplication::instance()->thread());
    }
};

QStringList cellTexts(const QAbstractItemModel *model)
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column)
            texts.append(model->index(row, column).data().toString());
    }
    return texts;
}

// What a person or another program does to the data file of a running
// program, from the shell.
enum class OutsideAct {
    Touch,                 // touch tallyra.db
    TouchToThePast,        // touch -d 2001-02-03 tallyra.db
    Select,                // sqlite3 tallyra.db "SELECT ..."
    Insert,                // sqlite3 tallyra.db "INSERT ..."
    PassiveCheckpoint,     // sqlite3 tallyra.db "PRAGMA wal_checkpoint(PASSIVE)"
    FullCheckpoint,        // ... (FULL)
    TruncateCheckpoint,    // ... (TRUNCATE)
    OwnCopyPutBack,        // cp tallyra.db ../copy; ...; cp ../copy tallyra.db
    OwnCopyPutBackWithLog, // the same with tallyra.db-wal
    // Taken after the program last copied its log into the file, put back
    // after it copied edits that left page 1 as it was.
    OwnCopySamePageOne,
    OtherCopiedOver,       // cp ../other.db tallyra.db
    OtherMovedOver,        // mv ../other.db tallyra.db
    Removed,               // rm tallyra.db*
};

// What the program does next.
enum class NextStep { Save, Quit, Terminate };

} // namespace

Q_DECLARE_METATYPE(OutsideAct)
Q_DECLARE_METATYPE(NextStep)

namespace {

bool runShell(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning().noquote() << program << arguments << "failed:" << process.readAllStandardError();
        return false;
    }
    return true;
}

// Another program writing through SQLite, in a process of its own.
bool runSqlite(const QString &path, const QString &sql)
{
    return runShell(QStringLiteral("sqlite3"), {QStringLiteral("-bail"), path, sql});
}

bool copyFile(const QString &from, const QString &to)
{
    return runShell(QStringLiteral("cp"), {from, to});
}

// The program the outside acts meet: in this process, or started as main()
// starts it, in a child process, to be ended by a signal. Its saves are
// numbered rows, "Saved 0" on, as the child's are.
class ActedOnProgram
{
public:
    ActedOnProgram(const StartupFolder &folder, bool inChild)
    {
        if (inChild)
            m_child = std::make_unique<StartedCopy>(folder);
        else
            m_program = std::make_unique<Program>(QFile::encodeName(folder.data));
    }

    bool start()
    {
        if (m_child)
            return m_child->firstLine() == "running";
        if (!m_program->start(false))
            return false;
        m_account = m_program->addAccount(QStringLiteral("Checking"));
        return true;
    }

    // The program's connection; none when it runs in the child.
    Database *database() const { return m_program ? m_program->state->database() : nullptr; }

    // Saves rows one by one, or in one transaction as an import does.
    bool save(int count, int memoWidth, bool asImport = false)
    {
        if (m_child) {
            if (!ask(QByteArray(asImport ? "import " : "add ") + QByteArray::number(count) + ' '
                         + QByteArray::number(memoWidth),
                    "added"))
                return false;
            for (int n = 0; n < count; ++n)
                m_saved.append(QStringLiteral("Saved %1").arg(m_saved.size()));
            return true;
        }
        std::optional<SqlTransaction> import;
        if (asImport)
            import.emplace(database());
        QStringList payees;
        for (int n = 0; n < count; ++n) {
            payees.append(QStringLiteral("Saved %1").arg(m_saved.size() + n));
            if (!m_program->addTransaction(m_account, payees.last(), -100, QString(memoWidth, QLatin1Char('m'))))
                return false;
        }
        if (import && !import->commit())
            return false;
        m_saved += payees;
        return true;
    }

    bool write(const QString &sql)
    {
        if (m_child)
            return ask("write " + sql.toUtf8(), "written");
        SqlTransaction transaction(database());
        QSqlQuery query(*database()->db());
        return query.exec(sql) && transaction.commit();
    }

    // One of the program's readers begins a read and holds it.
    bool holdRead()
    {
        if (m_child)
            return ask("hold-read", "holding");
        m_reader = std::make_unique<Database>();
        if (!m_reader->openHeld(database()->heldFile()))
            return false;
        QSqlQuery read(*m_reader->db());
        return read.exec(QStringLiteral("BEGIN")) && read.exec(QStringLiteral("SELECT COUNT(*) FROM transactions"))
               && read.next();
    }

    bool releaseRead()
    {
        m_reader.reset();
        return !m_child || ask("release-read", "released");
    }

    // Quit, or SIGTERM to the child; false when it does not end as it should.
    bool end()
    {
        if (!m_child) {
            m_program->end();
            return true;
        }
        m_child->signal(SIGTERM);
        return m_child->exitCode() == 0;
    }

    QStringList saved() const { return m_saved; }

private:
    bool ask(const QByteArray &command, const QByteArray &answer)
    {
        m_child->send(command);
        return m_child->line(++m_answers) == answer;
    }

    std::unique_ptr<Program> m_program;
    std::unique_ptr<StartedCopy> m_child;
    std::unique_ptr<Database> m_reader;
    Account m_account;
    QStringList m_saved;
    int m_answers = 0;
};

// The rows a database file and its log hold together, read from copies so
// that the files themselves stay as they are.
QStringList contentsOfCopy(const QString &path, bool withLog)
{
    QTemporaryDir scratch;
    const QString copy = scratch.filePath(QStringLiteral("tallyra.db"));
    if (!QFile::copy(path, copy)
        || (withLog && !QFile::copy(path + QStringLiteral("-wal"), copy + QStringLiteral("-wal"))))
        return {QStringLiteral("cannot copy")};
    return contents(copy);
}

QStringList setAsideLogsIn(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("tallyra.db-wal.set-aside-*")}, QDir::Files);
}

// A folder under `root` whose data file's path is `bytes` long.
QString folderForPathOfLength(const QString &root, int bytes)
{
    const int fileName = int(qstrlen("/tallyra.db"));
    QString folder = root;
    while (true) {
        const int left = bytes - fileName - int(QFile::encodeName(folder).size()) - 1;
        if (left <= 200) {
            folder += QLatin1Char('/') + QString(left, QLatin1Char('d'));
            break;
        }
        folder += QLatin1Char('/') + QString(150, QLatin1Char('d'));
    }
    return folder;
}

// The window's word on a data file that went, naming where the program's
// own changes were kept when they were set aside.
QString fileLostText(const QString &path, const QString &setAside)
{
    return plainTextMessage(QStringLiteral("The data file %1 was moved, replaced or removed while Tallyra was "
                                           "running, so nothing more can be saved.%2\n\nQuit Tallyra and start "
                                           "it again.")
                                .arg(path,
                                    setAside.isEmpty()
                                        ? QString()
                                        : QStringLiteral("\n\nTallyra's latest changes to that file are kept in "
                                                         "%1.")
                                              .arg(setAside)));
}

// A running program whose register lists one saved row, "Before", and
// another database beside its data folder, to put over its file.
struct OneRowBesideAnother
{
    OneRowBesideAnother()
        : program(QFile::encodeName(folder))
    {
    }

    // Starts the program with its one row saved, notes its totals, then
    // does `change` to the data file. Check QTest::currentTestFailed() after it.
    void start(DataFileChange::Kind change)
    {
        QCOMPARE(makeOtherDatabase(otherPath), QString());
        other = contents(otherPath);
        QVERIFY(other.contains(QStringLiteral("integrity: ok")));
        QVERIFY(program.start(true));
        const Account checking = program.addAccount(QStringLiteral("Checking"));
        program.window->selectAccount(checking.id);
        settleEvents();
        typeRegisterTransaction(program.window.get(), program.window->registerScreen(), QStringLiteral("Before"),
            QStringLiteral("12.00"));
        QCOMPARE(program.listedPayees(), QStringList{QStringLiteral("Before")});
        total = program.window->totalsFooter()->text();
        QVERIFY(DataFileChange::apply(change, QDir(root.path())));
    }

    // Once the program ended: the program's file went with the change,
    // whole and holding only its row; another database put at the path is
    // left as it was.
    void checkFilesAfter(DataFileChange::Kind change)
    {
        if (change == DataFileChange::RemovedWithJournals) {
            for (const char *suffix : {"", "-wal", "-shm"})
                QVERIFY(!QFileInfo::exists(path + QLatin1String(suffix)));
        } else if (change == DataFileChange::MovedAway) {
            QVERIFY(!QFileInfo::exists(path));
            const QStringList away = contents(root.filePath(QStringLiteral("away.db")));
            QVERIFY(away.contains(QStringLiteral("integrity: ok")));
            QCOMPARE(payeesIn(away), QStringList{QStringLiteral("Before")});
        } else {
            QCOMPARE(contents(path), other);
        }
    }

    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("data"));
    const QString path = folder + QStringLiteral("/tallyra.db");
    const QString otherPath = root.filePath(QStringLiteral("other.db"));
    QStringList other;
    // The account list's footer with the one row saved.
    QString total;
    Program program;
};

} // namespace

class DataFileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The data file deleted, moved away or replaced by another database
    // while the program runs: a row typed afterwards is not saved, the
    // register says why and keeps the typing, the window tells once what
    // happened and what to do; after Quit the database at the path is whole
    // and holds only its own rows, and the program's rows are where its
    // file went.
    void savesAfterTheDataFileWentAreRefusedAndTheFileAtThePathIsLeftWhole_data()
    {
        QTest::addColumn<DataFileChange::Kind>("change");
        QTest::newRow("deleted") << DataFileChange::RemovedWithJournals;
        QTest::newRow("moved away") << DataFileChange::MovedAway;
        QTest::newRow("replaced, another moved over it") << DataFileChange::OtherMovedOver;
        QTest::newRow("replaced, another copied over it") << DataFileChange::OtherCopiedOver;
    }

    void savesAfterTheDataFileWentAreRefusedAndTheFileAtThePathIsLeftWhole()
    {
        QFETCH(DataFileChange::Kind, change);
        OneRowBesideAnother books;
        books.start(change);
        if (QTest::currentTestFailed())
            return;
        Program &program = books.program;
        const QString &path = books.path;

        // The loss is told once; the typing kept in the row is asked about
        // when the window closes, and let go.
        MessageBoxAnswers boxes({QStringLiteral("OK"), QStringLiteral("Discard")});
        const QString refused = QStringLiteral("The transaction could not be saved: %1. Your entries are still in "
                                               "the row.")
                                    .arg(Database::Failure::fileMoved(path).reason());
        typeRegisterTransaction(program.window.get(), program.window->registerScreen(), QStringLiteral("After"),
            QStringLiteral("34.00"));
        QCOMPARE(program.registerStatus(), refused);
        QCOMPARE(program.window->registerScreen()->model()->buffer().payee, QStringLiteral("After"));
        QTRY_COMPARE(boxes.texts.size(), 1);
        // Another database copied into the file itself: the program's log
        // beside it is set aside at once, and named.
        const QString setAside = program.state->database()->setAsideLog();
        QCOMPARE(!setAside.isEmpty(), change == DataFileChange::OtherCopiedOver);
        QCOMPARE(boxes.texts.first(), fileLostText(path, setAside));

        // The same row saved again, and another one: refused the same way,
        // and told only once.
        program.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(program.window.get()));
        pressKey(program.window.get(), Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(program.registerStatus(), refused);
        typeRegisterTransaction(program.window.get(), program.window->registerScreen(), QStringLiteral("Again"),
            QStringLiteral("5.00"));
        QCOMPARE(program.registerStatus(), refused);
        QTest::qWait(50);
        QCOMPARE(boxes.texts.size(), 1);
        QCOMPARE(program.listedPayees(), QStringList{QStringLiteral("Before")});
        QCOMPARE(program.window->totalsFooter()->text(), books.total);

        program.window->close();
        QVERIFY(!program.window->isVisible());
        QCOMPARE(boxes.texts.size(), 2);
        QCOMPARE(boxes.texts.last(),
            QStringLiteral("The transaction typed in the register is not saved. Save it before Tallyra closes?"));
        program.end();
        books.checkFilesAfter(change);
    }

    // The file put over the data file, or moved away, after the last save
    // and before Quit: the window says so as it closes, naming where the
    // program's changes were kept, and the file at the path stays whole.
    void quittingAfterTheDataFileWentTellsOnce_data()
    {
        QTest::addColumn<DataFileChange::Kind>("change");
        QTest::newRow("moved away") << DataFileChange::MovedAway;
        QTest::newRow("replaced, another copied over it") << DataFileChange::OtherCopiedOver;
    }

    void quittingAfterTheDataFileWentTellsOnce()
    {
        QFETCH(DataFileChange::Kind, change);
        OneRowBesideAnother books;
        books.start(change);
        if (QTest::currentTestFailed())
            return;
        Program &program = books.program;
        const QString &path = books.path;

        MessageBoxAnswers boxes({QStringLiteral("OK")});
        program.window->close();
        QVERIFY(!program.window->isVisible());
        QCOMPARE(boxes.texts.size(), 1);
        const QString setAside = program.state->database()->setAsideLog();
        QCOMPARE(!setAside.isEmpty(), change == DataFileChange::OtherCopiedOver);
        QCOMPARE(boxes.texts.first(), fileLostText(path, setAside));
        settleEvents();
        QCOMPARE(boxes.texts.size(), 1);
        program.end();
        books.checkFilesAfter(change);
        if (change == DataFileChange::OtherCopiedOver)
            QCOMPARE(setAsideLogsIn(books.folder).size(), 1);
    }

    // A person or another program acts on the data file while the program
    // runs, then the program saves, quits, or is ended by SIGTERM. A touch,
    // and every program writing through SQLite (also while one of the
    // program's readers holds a read), costs no save: every row reported
    // saved is in the file at the next start. A file put over it (another database, or a copy of
    // this one put back) takes no more saves and is left whole with its own
    // rows, and the program's log is set aside beside it and named.
    void outsideActsOnTheRunningProgram_data()
    {
        QTest::addColumn<OutsideAct>("act");
        QTest::addColumn<bool>("readerHolds");
        QTest::addColumn<NextStep>("next");
        const QList<std::pair<const char *, OutsideAct>> acts{
            {"touch", OutsideAct::Touch},
            {"touch -d to the past", OutsideAct::TouchToThePast},
            {"sqlite3 SELECT", OutsideAct::Select},
            {"sqlite3 INSERT", OutsideAct::Insert},
            {"sqlite3 checkpoint PASSIVE", OutsideAct::PassiveCheckpoint},
            {"sqlite3 checkpoint FULL", OutsideAct::FullCheckpoint},
            {"sqlite3 checkpoint TRUNCATE", OutsideAct::TruncateCheckpoint},
            {"its own copy put back", OutsideAct::OwnCopyPutBack},
            {"its own copy put back with its log", OutsideAct::OwnCopyPutBackWithLog},
            {"its own copy with the same page 1 put back", OutsideAct::OwnCopySamePageOne},
            {"another copied over it", OutsideAct::OtherCopiedOver},
            {"another moved over it", OutsideAct::OtherMovedOver},
            {"removed", OutsideAct::Removed},
        };
        const QList<std::pair<const char *, NextStep>> nextSteps{
            {"a save", NextStep::Save},
            {"Quit", NextStep::Quit},
            {"SIGTERM", NextStep::Terminate},
        };
        for (const auto &[nextName, next] : nextSteps) {
            for (const auto &[actName, act] : acts) {
                QTest::addRow("%s, then %s", actName, nextName) << act << false << next;
                if (act >= OutsideAct::Select && act <= OutsideAct::TruncateCheckpoint)
                    QTest::addRow("%s while a read is held, then %s", actName, nextName) << act << true << next;
            }
        }
    }

    void outsideActsOnTheRunningProgram()
    {
        QFETCH(OutsideAct, act);
        QFETCH(bool, readerHolds);
        QFETCH(NextStep, next);
        StartupFolder startup;
        const QString folder = startup.data;
        const QString path = startup.database();
        const QString log = path + QStringLiteral("-wal");
        const QString otherPath = startup.root.filePath(QStringLiteral("other.db"));
        const QString copyPath = startup.root.filePath(QStringLiteral("copy.db"));
        QCOMPARE(makeOtherDatabase(otherPath), QString());
        const QStringList other = contents(otherPath);
        QVERIFY(other.contains(QStringLiteral("integrity: ok")));

        ActedOnProgram program(startup, next == NextStep::Terminate);
        QVERIFY(program.start());
        Database *database = program.database();
        std::unique_ptr<QSignalSpy> lost;
        if (database)
            lost = std::make_unique<QSignalSpy>(database, &Database::heldFileLost);
        // Rows wide enough that every save writes page 1 (the file grows).
        constexpr int kMemo = 1500;
        QVERIFY(program.save(3, kMemo));

        const bool ownCopy = act == OutsideAct::OwnCopyPutBack || act == OutsideAct::OwnCopyPutBackWithLog;
        const bool copyWithLog = act == OutsideAct::OwnCopyPutBackWithLog;
        if (ownCopy) {
            QVERIFY(copyFile(path, copyPath));
            if (copyWithLog)
                QVERIFY(copyFile(log, copyPath + QStringLiteral("-wal")));
        }
        const QStringList copy = ownCopy ? contentsOfCopy(copyPath, copyWithLog) : QStringList();
        QVERIFY(!ownCopy || copy.contains(QStringLiteral("integrity: ok")));

        // An import large enough for the program to copy its log into the
        // file, as it does every thousand pages.
        QVERIFY(program.save(1100, 4000, true));
        if (act == OutsideAct::OwnCopySamePageOne) {
            // Wide settings, then the same settings edited in place, each
            // enough for the program to copy them into the file; the edits
            // leave the file's page 1 as it was.
            QVERIFY(program.write(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                                 "WHERE i < 1100) INSERT INTO preferences SELECT 'wide ' || i, "
                                                 "printf('%.4000c', 'a') FROM n")));
            QVERIFY(copyFile(path, copyPath));
            QVERIFY(program.write(QStringLiteral("UPDATE preferences SET value = replace(value, 'a', 'b') "
                                                 "WHERE key LIKE 'wide %'")));
            QVERIFY(runShell(QStringLiteral("cmp"), {QStringLiteral("-n"), QStringLiteral("100"), path, copyPath}));
            QVERIFY(!runShell(QStringLiteral("cmp"), {QStringLiteral("-s"), path, copyPath}));
        }
        const QStringList sameHeaderCopy =
            act == OutsideAct::OwnCopySamePageOne ? contentsOfCopy(copyPath, false) : QStringList();

        QVERIFY(program.save(3, kMemo));
        if (readerHolds)
            QVERIFY(program.holdRead());
        // Saved after the reader's read began: a checkpoint copies only the
        // log before these while it holds the read.
        QVERIFY(program.save(3, kMemo));

        switch (act) {
        case OutsideAct::Touch:
            QVERIFY(runShell(QStringLiteral("touch"), {path}));
            break;
        case OutsideAct::TouchToThePast:
            QVERIFY(runShell(QStringLiteral("touch"), {QStringLiteral("-d"), QStringLiteral("2001-02-03"), path}));
            break;
        case OutsideAct::Select:
            QVERIFY(runSqlite(path, QStringLiteral("SELECT COUNT(*) FROM transactions")));
            break;
        case OutsideAct::Insert:
            QVERIFY(runSqlite(path, QStringLiteral("INSERT INTO preferences VALUES ('outside', 'x')")));
            break;
        case OutsideAct::PassiveCheckpoint:
            QVERIFY(runSqlite(path, QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)")));
            break;
        case OutsideAct::FullCheckpoint:
            QVERIFY(runSqlite(path, QStringLiteral("PRAGMA wal_checkpoint(FULL)")));
            break;
        case OutsideAct::TruncateCheckpoint:
            QVERIFY(runSqlite(path, QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")));
            break;
        case OutsideAct::OwnCopyPutBack:
            QVERIFY(copyFile(copyPath, path));
            break;
        case OutsideAct::OwnCopyPutBackWithLog:
            QVERIFY(copyFile(copyPath, path));
            QVERIFY(copyFile(copyPath + QStringLiteral("-wal"), log));
            break;
        case OutsideAct::OwnCopySamePageOne:
            QVERIFY(copyFile(copyPath, path));
            break;
        case OutsideAct::OtherCopiedOver:
            QVERIFY(copyFile(otherPath, path));
            break;
        case OutsideAct::OtherMovedOver:
            QVERIFY(runShell(QStringLiteral("mv"), {otherPath, path}));
            break;
        case OutsideAct::Removed:
            QVERIFY(runShell(QStringLiteral("rm"), {path, log, path + QStringLiteral("-shm")}));
            break;
        }

        const bool replaced = act >= OutsideAct::OwnCopyPutBack;
        // The program's log, when the file at the path is not its own.
        const bool logSetAside = act == OutsideAct::OwnCopyPutBack || act == OutsideAct::OwnCopySamePageOne
                                 || act == OutsideAct::OtherCopiedOver;
        if (next == NextStep::Save) {
            QCOMPARE(program.save(1, kMemo), !replaced);
            if (replaced) {
                QVERIFY(database->lastFailure().isFileMoved());
                QTRY_COMPARE(lost->size(), 1);
            }
            if (logSetAside) {
                const QString setAside = database->setAsideLog();
                QVERIFY(!setAside.isEmpty());
                QVERIFY(QFileInfo(setAside).size() > 0);
                QCOMPARE(QFileInfo(setAside).dir(), QDir(folder));
            }
        }
        if (readerHolds)
            QVERIFY(program.releaseRead());
        QVERIFY(program.end());
        if (lost)
            QCOMPARE(lost->size(), replaced && next == NextStep::Save ? 1 : 0);

        QCOMPARE(setAsideLogsIn(folder).size(), logSetAside ? 1 : 0);
        if (!replaced) {
            const QStringList rows = contents(path);
            QVERIFY(rows.contains(QStringLiteral("integrity: ok")));
            QStringList saved = program.saved();
            saved.sort();
            QCOMPARE(payeesIn(rows), saved);
            QCOMPARE(rows.contains(QStringLiteral("preferences:outside|x")), act == OutsideAct::Insert);
        } else if (act == OutsideAct::Removed) {
            for (const char *suffix : {"", "-wal", "-shm"})
                QVERIFY(!QFileInfo::exists(path + QLatin1String(suffix)));
        } else {
            QCOMPARE(contents(path),
                ownCopy ? copy : (act == OutsideAct::OwnCopySamePageOne ? sameHeaderCopy : other));
        }
    }

    // Another program writes through SQLite, copies the whole log into the
    // file and starts the log over, all between two saves: what page 1 of
    // the file held before is gone from the log, and the file could as
    // well be a copy put back. The program stops saving, says so once and
    // leaves every file as it is, so nothing is lost at the next start.
    void whenTheProgramCannotTellItStopsSavingAndLeavesEveryFile()
    {
        QTemporaryDir root;
        const QString folder = root.filePath(QStringLiteral("data"));
        const QString path = folder + QStringLiteral("/tallyra.db");
        Program program(QFile::encodeName(folder));
        QVERIFY(program.start(false));
        Database *database = program.state->database();
        QSignalSpy lost(database, &Database::heldFileLost);
        const Account checking = program.addAccount(QStringLiteral("Checking"));
        QStringList saved;
        for (int row = 0; row < 3; ++row) {
            saved.append(QStringLiteral("Before %1").arg(row));
            QVERIFY(program.addTransaction(checking, saved.last(), -100, QString(1500, QLatin1Char('m'))));
        }
        // The outside row grows the file, so its commit writes page 1.
        QVERIFY(runSqlite(path, QStringLiteral("INSERT INTO preferences VALUES ('outside', hex(randomblob(20000))); "
                                               "PRAGMA wal_checkpoint(TRUNCATE);")));
        const auto entries = [&folder] {
            return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        };
        const QStringList before = entries();

        QVERIFY(!program.addTransaction(checking, QStringLiteral("After"), -100));
        QVERIFY(!program.addTransaction(checking, QStringLiteral("Again"), -100));
        QCOMPARE(database->lastFailure().reason(), Database::Failure::fileInDoubt(path).reason());
        QVERIFY(database->heldFileInDoubt());
        QTRY_COMPARE(lost.size(), 1);
        QTest::qWait(20);
        QCOMPARE(lost.size(), 1);
        QCOMPARE(entries(), before);
        program.end();
        QCOMPARE(entries(), before);

        const QStringList rows = contents(path);
        QVERIFY(rows.contains(QStringLiteral("integrity: ok")));
        QCOMPARE(payeesIn(rows), saved);
        QVERIFY(std::any_of(rows.cbegin(), rows.cend(),
            [](const QString &row) { return row.startsWith(QLatin1String("preferences:outside|")); }));
    }

    // A data folder of any name is where the program's file lies, and every
    // read on a thread of its own (the register's, reports, search and the
    // export) reads that file: never a file its name would be mistaken
    // for, never on the window's thread.
    void aDataFolderOfAnyNameIsReadWhereItIs_data()
    {
        QTest::addColumn<QString>("folder");     // %1 is the root
        QTest::addColumn<QString>("lies");       // where the folder is
        QTest::addColumn<QString>("decoy");      // a database its name could be mistaken for
        QTest::addColumn<QString>("linkTarget"); // the folder is a link to this one
        QTest::newRow("a leading //") << "/%1/plain" << "plain" << "" << "";
        QTest::newRow("a question mark") << "%1/a?b" << "a?b" << "a" << "";
        QTest::newRow("a hash") << "%1/a#b" << "a#b" << "a" << "";
        QTest::newRow("a percent sign") << "%1/a%41b" << "a%41b" << "aAb/tallyra.db" << "";
        QTest::newRow("mode=memory") << "%1/mode=memory" << "mode=memory" << "" << "";
        QTest::newRow("a URI of its own, relative") << "file:x?mode=memory&cache=shared"
                                                    << "file:x?mode=memory&cache=shared" << "" << "";
        QTest::newRow("not ASCII") << "%1/Données – 家計簿" << "Données – 家計簿" << "" << "";
        QTest::newRow("relative") << "data/here" << "data/here" << "" << "";
        QTest::newRow("relative, a leading colon") << ":data dir" << ":data dir" << "" << "";
        QTest::newRow("through a symbolic link") << "%1/link" << "real" << "" << "real";
    }

    void aDataFolderOfAnyNameIsReadWhereItIs()
    {
        QFETCH(QString, folder);
        QFETCH(QString, lies);
        QFETCH(QString, decoy);
        QFETCH(QString, linkTarget);
        QTemporaryDir root;
        QTemporaryDir files;
        const QString previousFolder = QDir::currentPath();
        QVERIFY(QDir::setCurrent(root.path()));
        const auto restoreFolder = qScopeGuard([&] { QDir::setCurrent(previousFolder); });
        if (!linkTarget.isEmpty()) {
            QVERIFY(QDir(root.path()).mkpath(linkTarget));
            QVERIFY(QFile::link(root.filePath(linkTarget), root.filePath(QStringLiteral("link"))));
        }
        QStringList decoyRows;
        if (!decoy.isEmpty()) {
            QVERIFY(QDir(root.path()).mkpath(QFileInfo(root.filePath(decoy)).path()));
            QCOMPARE(makeOtherDatabase(root.filePath(decoy)), QString());
            decoyRows = contents(root.filePath(decoy));
        }

        Program program(QFile::encodeName(folder.arg(root.path())));
        QVERIFY(program.start(false));
        // Not root.filePath(): QDir takes a leading ":" for a resource.
        const QString file = root.path() + QLatin1Char('/') + lies + QStringLiteral("/tallyra.db");
        QVERIFY(QFileInfo::exists(file));
        const Account checking = program.addAccount(QStringLiteral("Checking"));
        QVERIFY(program.addTransaction(checking, QStringLiteral("Corner Shop"), -1234));
        const QStringList expected{QStringLiteral("Corner Shop")};

        ReadThreads threads;
        {
            RegisterReader reader(program.state->database(), program.state->transactionRepository());
            reader.setGate([&threads](const std::function<bool()> &) { threads.note(); });
            QSignalSpy read(&reader, &RegisterReader::rowsRead);
            QSignalSpy failed(&reader, &RegisterReader::readFailed);
            reader.readArranged(checking.id, RegisterArrangement());
            QVERIFY(waitWhile([&] { return read.isEmpty() && failed.isEmpty(); }));
            QVERIFY2(failed.isEmpty(), failed.isEmpty() ? "" : qPrintable(failed.first().first().toString()));
            QStringList payees;
            for (const RegisterRow &row : read.first().first().value<RegisterReader::Rows>()->rows)
                payees.append(row.transaction.payee);
            QCOMPARE(payees, expected);
        }
        QVERIFY(threads.noneOnTheWindowsThread());

        {
            ReadThreads reportThreads;
            ReportsScreen reports(program.state.get());
            reports.setReadGate([&reportThreads](const std::function<bool()> &) { reportThreads.note(); });
            reports.resize(1000, 600);
            reports.show();
            auto *period = reports.findChild<QComboBox *>(QStringLiteral("periodCombo"));
            QVERIFY(period);
            period->setCurrentIndex(period->findText(QStringLiteral("Custom")));
            reports.findChild<QDateEdit *>(QStringLiteral("fromEdit"))->setDate(QDate(2024, 1, 1));
            reports.findChild<QDateEdit *>(QStringLiteral("toEdit"))->setDate(QDate(2024, 12, 31));
            reports.findChild<QTabWidget *>(QStringLiteral("reportTabs"))
                ->setCurrentIndex(ReportsScreen::TransactionsTab);
            reports.refresh();
            QVERIFY(waitWhile([&] {
                return !cellTexts(reports.tableForTab(ReportsScreen::TransactionsTab)->model())
                            .contains(expected.first())
                       && reports.findChild<QLabel *>(QStringLiteral("errorLabel"))->isHidden();
            }));
            QVERIFY(reports.findChild<QLabel *>(QStringLiteral("errorLabel"))->isHidden());
            QVERIFY(reportThreads.noneOnTheWindowsThread());
        }

        {
            ReadThreads searchThreads;
            SearchScreen search(program.state.get());
            search.setReadGate([&searchThreads](const std::function<bool()> &) { searchThreads.note(); });
            QSignalSpy failed(&search, &SearchScreen::errorMessage);
            search.findChild<QLineEdit *>(QStringLiteral("searchEdit"))->setText(QStringLiteral("Corner"));
            search.performSearch();
            QVERIFY(waitWhile([&] { return search.isSearching(); }));
            QVERIFY(failed.isEmpty());
            QStringList payees;
            for (int row = 0; row < search.model()->rowCount(); ++row)
                payees.append(search.model()->rowAt(row).transaction.payee);
            QCOMPARE(payees, expected);
            QVERIFY(searchThreads.noneOnTheWindowsThread());
        }

        {
            ReadThreads exportThreads;
            BackupExporter *exporter = program.state->backupExporter();
            exporter->setGate([&exportThreads](const QString &) { exportThreads.note(); });
            QSignalSpy finished(exporter, &BackupExporter::finished);
            const QString backup = files.filePath(QStringLiteral("backup.zip"));
            QVERIFY(exporter->start(backup));
            QVERIFY(waitWhile([&] { return finished.isEmpty(); }));
            exporter->setGate({});
            const auto result = finished.first().first().value<BackupExportResult>();
            QVERIFY2(result.outcome == BackupExportResult::Saved, qPrintable(result.reason));
            QVERIFY(exportThreads.noneOnTheWindowsThread());
            QFile archive(backup);
            QVERIFY(archive.open(QIODevice::ReadOnly));
            Database restored;
            QVERIFY(restored.open(files.filePath(QStringLiteral("restored.db"))) && restored.migrate());
            BackupService(&restored).importBackup(archive.readAll(), BackupImportMode::ReplaceAll);
            QCOMPARE(payeesIn(contents(files.filePath(QStringLiteral("restored.db")))), expected);
        }

        program.end();
        if (!decoy.isEmpty())
            QCOMPARE(contents(root.filePath(decoy)), decoyRows);
        QCOMPARE(payeesIn(contents(file)), expected);
    }

    // A data file whose full path SQLite cannot take is refused at start,
    // naming its length and the limit; one at the limit starts. The length
    // that counts is the path with its symbolic links resolved.
    void aDataFilePathTooLongIsRefusedAtStartNamingTheLimit_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<bool>("throughLink");
        QTest::addColumn<bool>("starts");
        QTest::newRow("at the limit") << 504 << false << true;
        QTest::newRow("a byte over") << 505 << false << false;
        QTest::newRow("far over") << 1200 << false << false;
        QTest::newRow("a short link to a folder a byte over") << 505 << true << false;
    }

    void aDataFilePathTooLongIsRefusedAtStartNamingTheLimit()
    {
        QFETCH(int, bytes);
        QFETCH(bool, throughLink);
        QFETCH(bool, starts);
        StartupFolder startup;
        const QString root = QFileInfo(startup.root.path()).canonicalFilePath();
        const QString folder = folderForPathOfLength(root, bytes);
        QVERIFY(QDir().mkpath(folder));
        QString dataFolder = folder;
        if (throughLink) {
            dataFolder = root + QStringLiteral("/link");
            QVERIFY(QFile::link(folder, dataFolder));
        }
        QCOMPARE(int(QFile::encodeName(folder + QStringLiteral("/tallyra.db")).size()), bytes);

        QProcessEnvironment environment = startup.environment();
        environment.insert(QStringLiteral("TALLYRA_DATA_DIR"), dataFolder);
        ChildProcess program(QStringLiteral(STARTUP_WORKER), {QStringLiteral("app")}, environment);
        if (starts) {
            QCOMPARE(program.firstLine(), QByteArray("running"));
            QCOMPARE(program.quit(), 0);
            return;
        }
        QCOMPARE(program.firstLine(), QByteArray("refused DatabaseError"));
        const QString said = QString::fromUtf8(program.line(1));
        QVERIFY2(said.contains(QStringLiteral("the full path of the data file is %1 bytes long, longer than the 504 "
                                              "bytes the database can use")
                                   .arg(bytes)),
            qPrintable(said));
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/tallyra.db")));
        QCOMPARE(program.exitCode(), 1);
    }
};

TALLYRA_TEST(DataFileTest)
#include "test_datafile.moc"

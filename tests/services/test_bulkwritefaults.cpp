/*
 * Runs each bulk write the services offer (backup restore, sample data, CSV and QIF import, and
 * both kinds of recurring catch-up) against a store made to fail. The store fails either because
 * its page count is capped or because a second SQLite connection holds the write lock. Each writer
 * is wrapped as a BulkWriteRun that takes the Database and reduces the service's own result type
 * to an Outcome: whether it wrote, and the message the user would see. The data function builds
 * the archive and import files once. The test function then builds a fresh fixture per row,
 * snapshots its rows, applies the fault and runs the write, checks that nothing changed, then
 * lifts the fault and checks that the same run now writes.
 */
#include "servicesfixture.h"
#include "support/testmain.h"

#include "data/splitlinerepository.h"
#include "services/backupservice.h"
#include "services/categoryservice.h"
#include "services/importservice.h"
#include "services/recurringservice.h"
#include "services/sampledataservice.h"

#include <QFile>
#include <QSqlDriver>
#include <QSqlRecord>

#include <sqlite3.h>

#include <functional>

// Bulk writes under real store faults: a database that reaches its page
// limit (the full disk) and one whose write lock another connection holds.
// Whatever the fault, the stored rows are exactly those before, and what
// the user is told is a failure that names the reason.
namespace {

// Reaches the raw SQLite connection behind the Qt driver. The handle QVariant holds a sqlite3
// pointer and data() points at that pointer, hence the cast to a pointer-to-pointer and one
// dereference. The test needs it for the busy timeout and the autocommit check.
sqlite3 *handleOf(Database *database)
{
    return *static_cast<sqlite3 *const *>(database->db()->driver()->handle().data());
}

// Every row of every table a bulk write touches, in storage order.
QStringList storedRows(const DatabaseFixture &f)
{
    // Each entry is "table|cell|cell|…", so a changed cell, an extra row or a missing row all make
    // two snapshots unequal.
    QStringList rows;
    for (const char *table : {"accounts", "categories", "transactions", "split_lines", "recurring_transactions",
                              "reconciliations", "sync_queue"}) {
        QSqlQuery query(*f.database->db());
        // A table that cannot be read yields a one-entry list naming it, not an empty list that
        // could match another empty snapshot.
        if (!query.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QLatin1String(table))))
            return {QStringLiteral("unreadable ") + QLatin1String(table)};
        while (query.next()) {
            QStringList cells{QLatin1String(table)};
            // The column count comes from the result record, so every column of each table is
            // compared whatever its schema.
            for (int column = 0; column < query.record().count(); ++column)
                cells.append(query.value(column).toString());
            rows.append(cells.join(u'|'));
        }
    }
    return rows;
}

// A backup of 3 accounts with 400 transactions, one account sharing its id
// with a stored one, so a restore that kept part of itself would show.
QByteArray backupArchive()
{
    // A fixture of its own, destroyed on return, so only the exported bytes outlive it and the
    // database under test is untouched.
    ServicesFixture source;
    for (int a = 1; a <= 3; ++a)
        source.addAccount(QStringLiteral("acc-%1").arg(a));
    QSqlQuery query(*source.database->db());
    query.prepare(QStringLiteral("INSERT INTO transactions (id, account_id, date, payee, memo, amount, created_at, "
                                 "updated_at) VALUES (?, ?, '2024-05-01', ?, ?, ?, '2024-05-01T10:00:00Z', "
                                 "'2024-05-01T10:00:00Z')"));
    // Rows go round-robin to the three accounts: n=0 to acc-1, n=1 to acc-2, n=5 to acc-3. Amounts
    // run from -100 at n=0 to -499 at n=399, and the 200-character memo makes the restore span
    // many pages.
    for (int n = 0; n < 400; ++n) {
        query.addBindValue(QStringLiteral("tx-%1").arg(n));
        query.addBindValue(QStringLiteral("acc-%1").arg(n % 3 + 1));
        query.addBindValue(QStringLiteral("Payee %1").arg(n));
        query.addBindValue(QString(200, QLatin1Char('m')));
        query.addBindValue(-100 - n);
        // qFatal ends the whole test run, not just this row.
        if (!query.exec())
            qFatal("cannot fill the backup source");
    }
    return BackupService(source.database.get()).exportBackup();
}

// The common result every BulkWriteRun reduces to; message stays empty when written is true.
struct Outcome
{
    bool written = false;
    QString message; // what the user is told of a failure
};

using BulkWriteRun = std::function<Outcome(Database *)>;

// The archive is captured by value, so the same bytes serve the failing run and the retry of each
// restore row.
BulkWriteRun restore(const QByteArray &archive)
{
    return [archive](Database *database) {
        const BackupImportResult result = BackupService(database).importBackup(archive, BackupImportMode::ReplaceAll);
        // Counts as written only when the import neither aborted nor reported an error; otherwise
        // the message is the first error, or an empty string if it aborted with no errors listed.
        if (!result.aborted && result.errors.isEmpty())
            return Outcome{true, {}};
        return Outcome{false, result.errors.value(0)};
    };
}

// The service gets no repositories ({}). The reason it fills in is wrapped by loadFailedMessage,
// which the rows expect to read "The sample data could not be loaded: <reason>. Nothing was
// added."
Outcome loadSampleData(Database *database)
{
    QString reason;
    if (SampleDataService(database, {}).loadSampleData(&reason))
        return {true, {}};
    return {false, SampleDataService::loadFailedMessage(reason)};
}

QString writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // A failed open or a short write ends the run; returning the path lets callers nest this call
    // inside csvFile and qifFile.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write the import file");
    return path;
}

// 300 rows into "mine", with new categories and one unreadable row.
QString csvFile(const QString &path)
{
    QByteArray content;
    for (int n = 0; n < 300; ++n) {
        // For n=0 the line reads "2024-04-01,Payee 0,-1.25,<200 m>,Category 0". The day is n%28+1,
        // padded to two digits, so n=28 is back at 01, and the category cycles through seven
        // names.
        content += QStringLiteral("2024-04-%1,Payee %2,-%3.25,%4,Category %5\n")
                       .arg(n % 28 + 1, 2, 10, QLatin1Char('0'))
                       .arg(n)
                       .arg(n + 1)
                       .arg(QString(200, QLatin1Char('m')))
                       .arg(n % 7)
                       .toUtf8();
    }
    // A last line whose date field cannot be read as a date.
    content += "not a date,Footer,-1.00,,\n";
    return writeFile(path, content);
}

// 300 records, every tenth with split lines, with new categories.
QString qifFile(const QString &path)
{
    // One QIF bank record per n: D date, T total, P payee, M memo, then either S/$ split pairs or
    // an L category, with ^ closing the record.
    QByteArray content = "!Type:Bank\n";
    for (int n = 0; n < 300; ++n) {
        content += QStringLiteral("D04/%1/2024\nT-%2.00\nPPayee %3\nM%4\n")
                       .arg(n % 28 + 1)
                       .arg(n + 2)
                       .arg(n)
                       .arg(QString(200, QLatin1Char('m')))
                       .toUtf8();
        // The two split amounts add up to the total: n=10 has T-12.00 with splits of -1.00 and
        // -11.00.
        if (n % 10 == 0)
            content += QStringLiteral("SSplit %1\n$-1.00\nSOther\n$-%2.00\n").arg(n % 3).arg(n + 1).toUtf8();
        else
            content += QStringLiteral("LQif %1\n").arg(n % 5).toUtf8();
        content += "^\n";
    }
    return writeFile(path, content);
}

struct ImportRepositories
{
    // Members are built in declaration order, so the three repositories exist before the service
    // receives their addresses. Moving service above them would hand it objects not yet
    // constructed.
    explicit ImportRepositories(Database *database)
        : transactions(database)
        , categories(database)
        , splitLines(database)
        , service(&transactions, &categories, &splitLines, database)
    {
    }
    TransactionRepository transactions;
    CategoryRepository categories;
    SplitLineRepository splitLines;
    ImportService service;
};

Outcome importOutcome(const ImportResult &result)
{
    // Written needs all three: no abort, no failed record, at least one import. An abort yields
    // the service's own reason, which the import rows expect bare, e.g. "the disk is full". Any
    // other shortfall yields a count summary such as "complete: 0 imported, 0 failed", so a
    // mismatch shows the numbers.
    if (!result.aborted && result.failed == 0 && result.imported > 0)
        return {true, {}};
    return {false, result.aborted ? result.failureReason
                                  : QStringLiteral("complete: %1 imported, %2 failed")
                                        .arg(result.imported)
                                        .arg(result.failed)};
}

BulkWriteRun csvImport(const QString &path)
{
    return [path](Database *database) {
        // Repositories and service are built anew on each call, so the retry shares no state with
        // the failed run.
        ImportRepositories store(database);
        CsvImportMapping mapping;
        // Counting the date as column 0, columns 3 and 4 are the memo and category fields that
        // csvFile writes.
        mapping.memoColumn = 3;
        mapping.categoryColumn = 4;
        const ImportResult result = store.service.importCsv(path, QStringLiteral("mine"), mapping);
        return importOutcome(result);
    };
}

BulkWriteRun qifImport(const QString &path)
{
    return [path](Database *database) {
        ImportRepositories store(database);
        // One file, with that same file mapped to the account "mine".
        return importOutcome(store.service.importQif({path}, {{path, QStringLiteral("mine")}}));
    };
}

// The rules the fixture leaves due: automatic posting catches up on them.
BulkWriteRun catchUp(const std::function<int(RecurringService &)> &post)
{
    // post chooses which catch-up runs. The run counts as written only if something was posted and
    // no failure reason was recorded; otherwise the reason is wrapped by postFailedMessage.
    return [post](Database *database) {
        AccountRepository accounts(database);
        TransactionRepository transactions(database);
        RecurringRepository recurring(database);
        RecurringService service(&recurring, &transactions, &accounts, database);
        const int posted = post(service);
        if (posted > 0 && service.failureReason().isEmpty())
            return Outcome{true, {}};
        return Outcome{false, RecurringService::postFailedMessage(service.failureReason())};
    };
}

} // namespace

// Lets QTest data columns carry std::function values.
Q_DECLARE_METATYPE(BulkWriteRun)

class BulkWriteFaultsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_files;

private Q_SLOTS:
    void bulkWritesKeepNothingWhenTheStoreFails_data()
    {
        QTest::addColumn<BulkWriteRun>("bulkWrite");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");

        // Built once and shared by both restore rows.
        const BulkWriteRun restoring = restore(backupArchive());
        const QString restoreFailed = QStringLiteral("The backup could not be restored: %1. No data was changed.");
        const QString sampleFailed = QStringLiteral("The sample data could not be loaded: %1. Nothing was added.");
        const QString full = QStringLiteral("the disk is full");
        const QString locked = QStringLiteral("the data is in use by another program");
        // Restore, sample data and recurring rows expect the reason inside a sentence; the import
        // rows below expect the bare reason.
        QTest::newRow("restore, disk full") << restoring << "full" << restoreFailed.arg(full);
        QTest::newRow("restore, database locked") << restoring << "locked" << restoreFailed.arg(locked);
        QTest::newRow("sample data, disk full") << BulkWriteRun(loadSampleData) << "full" << sampleFailed.arg(full);
        QTest::newRow("sample data, database locked")
            << BulkWriteRun(loadSampleData) << "locked" << sampleFailed.arg(locked);

        // The files live in m_files, which lasts as long as the test object, so the paths are
        // still valid when the test function later runs each row.
        const BulkWriteRun csv = csvImport(csvFile(m_files.filePath(QStringLiteral("bank.csv"))));
        QTest::newRow("CSV import, disk full") << csv << "full" << full;
        QTest::newRow("CSV import, database locked") << csv << "locked" << locked;
        const BulkWriteRun qif = qifImport(qifFile(m_files.filePath(QStringLiteral("bank.qif"))));
        QTest::newRow("QIF import, disk full") << qif << "full" << full;
        QTest::newRow("QIF import, database locked") << qif << "locked" << locked;

        const QString postFailed =
            QStringLiteral("The recurring transactions could not be entered: %1. None of them were entered.");
        const BulkWriteRun autoPost = catchUp([](RecurringService &service) { return service.processAutoPost(); });
        QTest::newRow("automatic posting catch-up, disk full") << autoPost << "full" << postFailed.arg(full);
        QTest::newRow("automatic posting catch-up, database locked") << autoPost << "locked" << postFailed.arg(locked);
        // Posts everything due up to a week past the service's idea of today.
        const BulkWriteRun nextDays = catchUp(
            [](RecurringService &service) { return service.postDueThrough(service.today().addDays(7)); });
        QTest::newRow("entering the next days, disk full") << nextDays << "full" << postFailed.arg(full);
        QTest::newRow("entering the next days, database locked") << nextDays << "locked" << postFailed.arg(locked);
    }

    void bulkWritesKeepNothingWhenTheStoreFails()
    {
        QFETCH(BulkWriteRun, bulkWrite);
        QFETCH(QString, fault);
        QFETCH(QString, message);

        // Each row gets its own fixture, so one row's fault or successful retry cannot leak into
        // the next.
        ServicesFixture f;
        CategoryService(f.database.get(), &f.categories).ensureDefaultCategories();
        f.addAccount(QStringLiteral("acc-1"));
        f.addAccount(QStringLiteral("mine"));
        QVERIFY(f.exec(QStringLiteral("INSERT INTO transactions (id, account_id, date, payee, amount, created_at, "
                                      "updated_at) VALUES ('tx-1', 'acc-1', '2024-01-01', 'Stored', -1, 'x', 'x')")));
        // Two automatic rules, 150 days behind: a catch-up of 302 posts.
        for (const char *id : {"rule-1", "rule-2"}) {
            RecurringTransaction rule;
            rule.id = QLatin1String(id);
            rule.accountId = QStringLiteral("acc-1");
            rule.payee = QStringLiteral("Rent ") + rule.id;
            // A long memo and a daily frequency make the catch-up a large write rather than a row
            // or two.
            rule.memo = QString(200, QLatin1Char('r'));
            rule.amount = -90000;
            rule.frequency = RecurringFrequency::Daily;
            // The next due date equals the start date, so every day from 150 days back is still
            // due.
            rule.startDate = rule.nextDueDate = QDate::currentDate().addDays(-150);
            rule.autoPost = true;
            rule.createdAt = rule.updatedAt = ServicesFixture::stamp();
            QVERIFY(f.recurring.insert(rule));
        }
        // Taken after all setup, so the only later change allowed is the bulk write itself.
        const QStringList before = storedRows(f);

        sqlite3 *handle = handleOf(f.database.get());
        sqlite3 *other = nullptr;
        if (fault == QLatin1String("full")) {
            // Room for one more page and no free ones: the write fails part of
            // the way through, and SQLite rolls the whole transaction back
            // itself when it cannot grow the file.
            QVERIFY(f.exec(QStringLiteral("VACUUM")));
            // After VACUUM the page count is the file's full size with no free pages inside, so
            // the cap of pages+1 leaves exactly one page to grow into.
            const int pages = f.scalar(QStringLiteral("PRAGMA page_count")).toInt();
            QVERIFY(f.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages + 1)));
        } else {
            // The tested connection waits at most 100 ms for the lock and then fails busy, so the
            // row ends quickly instead of hanging.
            sqlite3_busy_timeout(handle, 100);
            QCOMPARE(sqlite3_open(qPrintable(f.dir.filePath(QStringLiteral("tallyra.db"))), &other), SQLITE_OK);
            // BEGIN IMMEDIATE takes the write lock at once, and the insert leaves that transaction
            // open. Every write from the tested connection is then refused until the ROLLBACK
            // below.
            QCOMPARE(sqlite3_exec(other, "BEGIN IMMEDIATE; INSERT INTO preferences VALUES ('other', '1')", nullptr,
                                  nullptr, nullptr),
                     SQLITE_OK);
        }

        const Outcome failed = bulkWrite(f.database.get());
        QVERIFY(!failed.written);
        QCOMPARE(failed.message, message);
        // No bulk-write flag left set, and autocommit on the raw handle means no transaction was
        // left open after the failure.
        QVERIFY(!f.database->isBulkWriteInProgress());
        QVERIFY(sqlite3_get_autocommit(handle));
        // The decisive check: every row of every touched table is as it was.
        QCOMPARE(storedRows(f), before);

        // With the fault gone the same write goes through.
        if (other) {
            // Ending the other connection's transaction releases its lock before the retry.
            sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(other);
        }
        // Runs for both faults. In the locked rows no cap was set, so raising it changes nothing
        // there.
        QVERIFY(f.exec(QStringLiteral("PRAGMA max_page_count = 1073741823")));
        const Outcome retried = bulkWrite(f.database.get());
        QVERIFY2(retried.written, qPrintable(retried.message));
        // A changed snapshot shows the retry really reached the store.
        QVERIFY(storedRows(f) != before);
    }
};


TALLYRA_TEST(BulkWriteFaultsTest)
#include "test_bulkwritefaults.moc"

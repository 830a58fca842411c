/*
 * Exercises Database and SqlTransaction against real SQLite files in temporary folders. One group
 * of tests covers the schema: migrations are applied in file order and recorded, older schemas are
 * brought forward, stored timestamps are rewritten, and a migration that fails in any statement or
 * at COMMIT leaves no trace. Another group covers statement splitting, foreign keys and nested
 * transactions. The last group covers the held file: after the data file or its folder is moved,
 * replaced or removed, a second connection must not open whatever now lies at the path, every
 * later write must be refused with a fileMoved reason, and a single heldFileLost signal must
 * follow. The helpers integrity and storedKeys reopen a file with a fresh Database, so results are
 * read the way the next start would see them.
 */
#include "databasefixture.h"
#include "support/datafilechange.h"
#include "support/datafoldermove.h"
#include "support/testmain.h"

#include "data/accountrepository.h"
#include "data/preferencesrepository.h"

#include <QSignalSpy>
#include <QSqlQuery>
#include <QFile>
#include <QTemporaryDir>
#include <QSqlRecord>
#include <QSqlError>
#include <QDir>
#include <QFileInfo>

#include <sqlite3.h>

#include <cstdio>
#include <memory>

namespace {

// What a database file holds, as the next start reads it.
QString integrity(const QString &path)
{
    // The existence check comes first, so a missing file reports "cannot open" and is not opened.
    Database database;
    if (!QFileInfo::exists(path) || !database.open(path))
        return QStringLiteral("cannot open");
    QSqlQuery query(*database.db());
    QStringList lines;
    if (!query.exec(QStringLiteral("PRAGMA integrity_check")))
        return query.lastError().text();
    while (query.next())
        lines.append(query.value(0).toString());
    return lines.join(QLatin1Char('\n'));
}

// The keys come back sorted, and any failure comes back as a one-element list, so a plain QCOMPARE
// against a key list also shows why reading failed.
QStringList storedKeys(const QString &path)
{
    Database database;
    QStringList keys;
    if (!QFileInfo::exists(path) || !database.open(path))
        return {QStringLiteral("cannot open")};
    QSqlQuery query(*database.db());
    if (!query.exec(QStringLiteral("SELECT key FROM preferences ORDER BY key")))
        return {query.lastError().text()};
    while (query.next())
        keys.append(query.value(0).toString());
    return keys;
}

// The keys of a fresh database with the two written before the change,
// given those of one with "other" written.
QStringList ownKeys(QStringList otherKeys)
{
    // For example, {"a", "other"} becomes {"a", "own1", "own2"}. This relies on both fresh
    // databases holding the same keys besides the ones written by the tests.
    otherKeys.removeOne(QStringLiteral("other"));
    otherKeys << QStringLiteral("own1") << QStringLiteral("own2");
    otherKeys.sort();
    return otherKeys;
}

} // namespace

class DatabaseTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A new fixture must list all nine migrations in order, by the names taken from their files,
    // and must have foreign keys on and WAL journaling.
    void freshDatabaseRecordsAllMigrations()
    {
        DatabaseFixture f;
        QSqlQuery query(*f.database->db());
        QVERIFY(query.exec(QStringLiteral("SELECT version, name FROM schema_version ORDER BY version")));
        QStringList applied;
        while (query.next())
            applied << QStringLiteral("%1 %2").arg(query.value(0).toInt()).arg(query.value(1).toString());
        QCOMPARE(applied, QStringList({QStringLiteral("1 initial"), QStringLiteral("2 recon_sync"),
                                       QStringLiteral("3 recurring_lead_days"), QStringLiteral("4 recurring_interval"),
                                       QStringLiteral("5 recurring_semimonthly"), QStringLiteral("6 register_indexes"),
                                       QStringLiteral("7 payee_index"), QStringLiteral("8 utc_timestamps"),
                                       QStringLiteral("9 stamp_forms")}));
        QCOMPARE(f.scalar(QStringLiteral("PRAGMA foreign_keys")).toInt(), 1);
        QCOMPARE(f.scalar(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
        // Running again applies nothing.
        QSignalSpy applied2(f.database.get(), &Database::migrationApplied);
        QVERIFY(f.database->migrate());
        QCOMPARE(applied2.count(), 0);
    }

    void databaseAtVersionTwoRunsOnlyLaterMigrations()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("old.db"));
        {
            Database db;
            QVERIFY(db.open(path));
            QSqlQuery query(*db.db());
            QVERIFY(query.exec(QStringLiteral("CREATE TABLE schema_version (version INTEGER PRIMARY KEY, name TEXT NOT "
                                              "NULL, applied_at TEXT NOT NULL DEFAULT (datetime('now')))")));
            QFile initial(QStringLiteral(":/sql/sql/migrations/001_initial.sql"));
            QFile second(QStringLiteral(":/sql/sql/migrations/002_recon_sync.sql"));
            QVERIFY(initial.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
            QVERIFY(db.applyMigration(1, QStringLiteral("initial"), QString::fromUtf8(initial.readAll())));
            // The rows are inserted between migration 1 and migration 2, so migration 2 meets an
            // existing reconciliation. Positional values are used because the table still has its
            // version-1 columns.
            QVERIFY(query.exec(QStringLiteral("INSERT INTO accounts (id, name, created_at, updated_at) VALUES "
                                              "('a', 'A', 'x', 'x')")));
            QVERIFY(query.exec(QStringLiteral("INSERT INTO reconciliations VALUES ('r', 'a', '2024-01-31', 5, 5, "
                                              "'2024-02-01T10:00:00Z')")));
            QVERIFY(db.applyMigration(2, QStringLiteral("recon_sync"), QString::fromUtf8(second.readAll())));
        }
        Database db;
        QVERIFY(db.open(path));
        QSignalSpy applied(&db, &Database::migrationApplied);
        QVERIFY(db.migrate());
        // Migrations 3 through 9 give seven signals, and the first one carries version 3.
        QCOMPARE(applied.count(), 7);
        QCOMPARE(applied.first().at(0).toInt(), 3);
        QSqlQuery query(*db.db());
        QVERIFY(query.exec(QStringLiteral("SELECT created_at, updated_at, version, sync_status FROM reconciliations")));
        QVERIFY(query.next());
        // The old row's single stamp is expected in both created_at and updated_at, with version 1
        // and sync_status "pending" after the migrations.
        QCOMPARE(query.value(0).toString(), QStringLiteral("2024-02-01T10:00:00Z"));
        QCOMPARE(query.value(1).toString(), QStringLiteral("2024-02-01T10:00:00Z"));
        QCOMPARE(query.value(2).toInt(), 1);
        QCOMPARE(query.value(3).toString(), QStringLiteral("pending"));
    }

    // Stamps stored before every stamp had one form are rewritten as UTC
    // with "Z" and whole seconds; text that is no stamp stays.
    void storedStampsAreRewrittenInOneForm()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("old.db"));
        // A stamp without an offset is expected to be read as local time. For example, in a zone
        // two hours ahead, 10:30 on 2024-07-01 becomes "2024-07-01T08:30:00Z".
        const QString local = QDateTime(QDate(2024, 7, 1), QTime(10, 30)).toUTC().toString(Qt::ISODate);
        {
            Database db;
            QVERIFY(db.open(path));
            QSqlQuery query(*db.db());
            // Stopping at migration 7 leaves the rows in their old forms for migration 8,
            // "utc_timestamps", to meet.
            QVERIFY(migrateUpTo(db, 7));
            const QStringList statements = {
                "INSERT INTO accounts (id, name, created_at, updated_at, deleted_at) VALUES "
                "('a', 'A', '2024-03-01T10:30:00+02:00', '2024-03-01T08:30:00.999Z', '2024-03-01T20:30:00-05:30')",
                "INSERT INTO accounts (id, name, created_at, updated_at) VALUES "
                "('b', 'B', '2024-07-01T10:30:00', 'no stamp')",
                "INSERT INTO categories (id, name, created_at, updated_at) VALUES "
                "('k', 'K', '2024-03-01T08:30:00Z', '2024-03-01T08:30:00Z')",
                "INSERT INTO transactions (id, account_id, date, payee, amount, created_at, updated_at) VALUES "
                "('t', 'a', '2024-03-01', 'P', 1, '2024-03-01T10:30:00+02:00', '2024-03-01T08:30:00Z')",
                "INSERT INTO split_lines (id, transaction_id, category_id, amount, created_at, updated_at) VALUES "
                "('s', 't', 'k', 1, '2024-03-01T10:30:00.5+02:00', '')",
                "INSERT INTO recurring_transactions (id, account_id, payee, amount, start_date, next_due_date, "
                "created_at, updated_at, deleted_at) VALUES ('r', 'a', 'P', 1, '2024-03-01', '2024-04-01', "
                "'2024-03-01T10:30:00+02:00', '2024-03-01T10:30:00+02:00', '2024-03-01T10:30:00+02:00')",
                "INSERT INTO reconciliations (id, account_id, statement_date, statement_balance, reconciled_balance, "
                "completed_at, created_at, updated_at) VALUES ('c', 'a', '2024-03-31', 1, 1, "
                "'2024-03-01T10:30:00+02:00', '2024-03-01T10:30:00+02:00', '2024-03-01T10:30:00+02:00')",
            };
            for (const QString &statement : statements)
                QVERIFY2(query.exec(statement), qPrintable(query.lastError().text()));
        }
        Database db;
        QVERIFY(db.open(path));
        QVERIFY(db.migrate());
        QSqlQuery query(*db.db());
        const auto row = [&query](const QString &sql) { return firstRow(query, sql); };
        // Worked through: "10:30:00+02:00" becomes 08:30Z; "08:30:00.999Z" loses its fraction
        // instead of rounding up to 08:31; "20:30:00-05:30" adds 5:30 and lands at 02:00 on the
        // next day.
        const QString utc = QStringLiteral("2024-03-01T08:30:00Z");
        QCOMPARE(row("SELECT created_at, updated_at, deleted_at FROM accounts WHERE id = 'a'"),
                 (QStringList{utc, utc, QStringLiteral("2024-03-02T02:00:00Z")}));
        // Text that is not a stamp and NULL values pass through unchanged.
        QCOMPARE(row("SELECT created_at, updated_at, deleted_at FROM accounts WHERE id = 'b'"),
                 (QStringList{local, QStringLiteral("no stamp"), QStringLiteral("NULL")}));
        QCOMPARE(row("SELECT created_at, updated_at, deleted_at FROM transactions"), (QStringList{utc, utc, "NULL"}));
        // "10:30:00.5+02:00" loses its fraction and its offset. The empty updated_at stays empty,
        // which compares equal to QString().
        QCOMPARE(row("SELECT created_at, updated_at FROM split_lines"), (QStringList{utc, QString()}));
        QCOMPARE(row("SELECT created_at, updated_at, deleted_at FROM recurring_transactions"), QStringList(3, utc));
        QCOMPARE(row("SELECT completed_at, created_at, updated_at FROM reconciliations"), QStringList(3, utc));
    }

    // The first statement succeeds and the second fails on a missing table. The created table must
    // be gone and the recorded version must be unchanged, so the migration ran as one transaction.
    // The CRLF line ends check that splitting accepts them.
    void failingMigrationLeavesNoTrace()
    {
        DatabaseFixture f;
        QSignalSpy errors(f.database.get(), &Database::migrationError);
        const int last = f.scalar(QStringLiteral("SELECT MAX(version) FROM schema_version")).toInt();
        const QString script = QStringLiteral("CREATE TABLE half_done (x INTEGER);\r\nINSERT INTO nowhere VALUES (1);\r\n");
        QVERIFY(!f.database->applyMigration(last + 1, QStringLiteral("broken"), script));
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.first().at(0).toInt(), last + 1);
        QVERIFY(!f.scalar(QStringLiteral("SELECT name FROM sqlite_master WHERE name = 'half_done'")).isValid());
        QCOMPARE(f.scalar(QStringLiteral("SELECT MAX(version) FROM schema_version")).toInt(), last);
    }

    void failingCommitIsReported()
    {
        // A deferred foreign key lets every statement pass and fails COMMIT.
        DatabaseFixture f;
        QSignalSpy errors(f.database.get(), &Database::migrationError);
        QSignalSpy applied(f.database.get(), &Database::migrationApplied);
        const int last = f.scalar(QStringLiteral("SELECT MAX(version) FROM schema_version")).toInt();
        const QString script = QStringLiteral(
            "CREATE TABLE owner (id INTEGER PRIMARY KEY);\n"
            "CREATE TABLE owned (owner_id INTEGER REFERENCES owner(id) DEFERRABLE INITIALLY DEFERRED);\n"
            "INSERT INTO owned VALUES (7);\n");
        // The failure is expected to be logged as critical; ignoreMessage keeps that expected
        // message from failing the test.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("Migration %1 failed").arg(last + 1)));
        QVERIFY(!f.database->applyMigration(last + 1, QStringLiteral("commit fails"), script));
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.first().at(0).toInt(), last + 1);
        // The error signal carries the version and text that names the FOREIGN KEY failure. No
        // applied signal may follow, and neither new table may remain.
        QVERIFY(errors.first().at(1).toString().contains(QStringLiteral("FOREIGN KEY")));
        QCOMPARE(applied.count(), 0);
        QVERIFY(!f.scalar(QStringLiteral("SELECT name FROM sqlite_master WHERE name = 'owned'")).isValid());
        QCOMPARE(f.scalar(QStringLiteral("SELECT MAX(version) FROM schema_version")).toInt(), last);
        // The connection is usable afterwards.
        QVERIFY(f.exec(QStringLiteral("INSERT INTO preferences VALUES ('after', '1')")));
    }

    // A deferred foreign key makes a SqlTransaction's commit fail after a repository insert has
    // succeeded. The test expects no accountsChanged signal, no stored account and no stored row.
    void aFailingSqlTransactionCommitWritesAndAnnouncesNothing()
    {
        DatabaseFixture f;
        AccountRepository accounts(f.database.get());
        QSignalSpy changed(&accounts, &AccountRepository::accountsChanged);
        QVERIFY(f.exec(QStringLiteral("CREATE TABLE owned (owner_id TEXT REFERENCES accounts(id) DEFERRABLE "
                                      "INITIALLY DEFERRED)")));
        {
            SqlTransaction sql(f.database.get());
            Account account;
            account.id = QStringLiteral("a");
            account.name = QStringLiteral("A");
            account.createdAt = account.updatedAt = QDateTime::currentDateTimeUtc();
            QVERIFY(accounts.insert(account));
            QVERIFY(f.exec(QStringLiteral("INSERT INTO owned VALUES ('nobody')")));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("commit failed")));
            QVERIFY(!sql.commit());
        }
        QCOMPARE(changed.count(), 0);
        QVERIFY(!accounts.findById(QStringLiteral("a")));
        QCOMPARE(f.scalar(QStringLiteral("SELECT COUNT(*) FROM owned")).toInt(), 0);
    }

    void migrationInsideAnOpenTransactionIsRefused()
    {
        // A migration cannot start inside a transaction that is already open.
        DatabaseFixture f;
        // The connection's own transaction is opened first, so applyMigration finds one already
        // running and must refuse with an error signal. The rollback afterwards ends that
        // transaction.
        QVERIFY(f.database->db()->transaction());
        QSignalSpy errors(f.database.get(), &Database::migrationError);
        QVERIFY(!f.database->applyMigration(8, QStringLiteral("nested"), QStringLiteral("SELECT 1;")));
        QCOMPARE(errors.count(), 1);
        f.database->db()->rollback();
    }

    // The rows expect these rules: whole comment lines (indented ones too) are dropped, the
    // semicolons inside BEGIN…END stay in one statement, a closing semicolon is stripped and a
    // missing one is tolerated, "end_date" is not taken for END, and a statement followed by a
    // comment on the same line runs on to the next semicolon.
    void splitStatements_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("statements");

        QTest::newRow("comment lines dropped")
            << QStringLiteral("-- header\r\nCREATE TABLE a (x);\r\n  -- indented comment\r\nCREATE TABLE b (y);\r\n")
            << QStringList{QStringLiteral("CREATE TABLE a (x)"), QStringLiteral("CREATE TABLE b (y)")};
        QTest::newRow("trigger body stays whole")
            << QStringLiteral("CREATE TRIGGER t AFTER INSERT ON a BEGIN\n  INSERT INTO b VALUES (1);\n  DELETE FROM "
                              "c;\nEND;\nSELECT 1;\n")
            << QStringList{QStringLiteral("CREATE TRIGGER t AFTER INSERT ON a BEGIN\n  INSERT INTO b VALUES (1);\n  "
                                          "DELETE FROM c;\nEND"),
                           QStringLiteral("SELECT 1")};
        QTest::newRow("last statement without semicolon")
            << QStringLiteral("SELECT 1;\nSELECT 2") << QStringList{QStringLiteral("SELECT 1"), QStringLiteral("SELECT 2")};
        QTest::newRow("statement over two lines")
            << QStringLiteral("UPDATE r SET a = b\nWHERE c = '';\n")
            << QStringList{QStringLiteral("UPDATE r SET a = b\nWHERE c = ''")};
        QTest::newRow("only a semicolon") << QStringLiteral(";\n") << QStringList{};
        QTest::newRow("only comments") << QStringLiteral("-- a\n-- b\n") << QStringList{};
        QTest::newRow("END-like column outside a block")
            << QStringLiteral("CREATE TABLE r (\n  end_date TEXT\n);\n")
            << QStringList{QStringLiteral("CREATE TABLE r (\n  end_date TEXT\n)")};
        QTest::newRow("trailing comment stays in the statement")
            << QStringLiteral("SELECT 1; -- why\nSELECT 2;")
            << QStringList{QStringLiteral("SELECT 1; -- why\nSELECT 2")};
    }

    void splitStatements()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, statements);
        QCOMPARE(Database::splitStatements(script), statements);
    }

    void foreignKeysAreEnforced()
    {
        DatabaseFixture f;
        // The first insert names a missing account and the second a missing parent category; both
        // must fail.
        QVERIFY(!f.exec(QStringLiteral("INSERT INTO transactions (id, account_id, date, payee, amount, created_at, "
                                       "updated_at) VALUES ('t', 'nobody', '2024-01-01', '', 0, 'x', 'x')")));
        QVERIFY(!f.exec(QStringLiteral("INSERT INTO categories (id, name, parent_id, created_at, updated_at) VALUES "
                                       "('c', 'C', 'nobody', 'x', 'x')")));
    }

    void nestedTransactionsRollBackIndependently()
    {
        DatabaseFixture f;
        {
            // An inner transaction destroyed without commit must roll back only its own row, and
            // the outer commit must keep the outer row.
            SqlTransaction outer(f.database.get());
            QVERIFY(f.exec(QStringLiteral("INSERT INTO preferences VALUES ('outer', '1')")));
            {
                SqlTransaction inner(f.database.get());
                QVERIFY(f.exec(QStringLiteral("INSERT INTO preferences VALUES ('inner', '1')")));
            } // not committed: rolled back
            QVERIFY(outer.commit());
        }
        QCOMPARE(f.scalar(QStringLiteral("SELECT COUNT(*) FROM preferences WHERE key = 'outer'")).toInt(), 1);
        QCOMPARE(f.scalar(QStringLiteral("SELECT COUNT(*) FROM preferences WHERE key = 'inner'")).toInt(), 0);
        {
            // An inner commit is not final: when the outer transaction is destroyed without
            // commit, the inner row goes too.
            SqlTransaction outer(f.database.get());
            SqlTransaction inner(f.database.get());
            QVERIFY(f.exec(QStringLiteral("INSERT INTO preferences VALUES ('lost', '1')")));
            QVERIFY(inner.commit());
        } // outer not committed: the inner work goes too
        QCOMPARE(f.scalar(QStringLiteral("SELECT COUNT(*) FROM preferences WHERE key = 'lost'")).toInt(), 0);
    }

    // A second connection opens the file the first holds, or nothing: where
    // the data folder's path leads elsewhere now, no file is opened or made
    // there, and the reason names the folder.
    void anotherConnectionOpensOnlyTheHeldFile_data()
    {
        // Each row names one change to make to the data folder before a second connection tries
        // openHeld.
        QTest::addColumn<QString>("change");
        QTest::newRow("nothing changed") << "none";
        QTest::newRow("folder moved, nothing left") << "nothing";
        QTest::newRow("folder moved, an empty folder left") << "empty";
        QTest::newRow("folder moved, another database left") << "other";
        QTest::newRow("file replaced in the folder") << "file";
        QTest::newRow("another database copied over the file") << "copied";
        QTest::newRow("its log removed") << "log";
    }

    void anotherConnectionOpensOnlyTheHeldFile()
    {
        QFETCH(QString, change);
        DatabaseFixture f;
        QVERIFY(f.exec(QStringLiteral("INSERT INTO preferences VALUES ('held', 'yes')")));
        // heldFile records the file the first connection holds; its path is the fixture's
        // tallyra.db.
        const Database::HeldFile held = f.database->heldFile();
        QVERIFY(held.isValid());
        QCOMPARE(held.path, f.dir.filePath(QStringLiteral("tallyra.db")));

        // Only the three folder-move cases use DataFolderMove; for the others move stays null, and
        // the two checks on it pass.
        std::unique_ptr<DataFolderMove> move;
        if (change == QLatin1String("nothing"))
            move = std::make_unique<DataFolderMove>(f.dir.path(), DataFolderMove::Left::Nothing);
        else if (change == QLatin1String("empty"))
            move = std::make_unique<DataFolderMove>(f.dir.path(), DataFolderMove::Left::EmptyFolder);
        else if (change == QLatin1String("other"))
            move = std::make_unique<DataFolderMove>(f.dir.path(), DataFolderMove::Left::OtherDatabase);
        QVERIFY(!move || move->isValid());
        if (change == QLatin1String("file")) {
            {
                Database other;
                QVERIFY(other.open(f.dir.filePath(QStringLiteral("other.db"))) && other.migrate());
            }
            // rename replaces the name in one step, so the held path now leads to another, freshly
            // migrated database.
            QVERIFY(::rename(QFile::encodeName(f.dir.filePath(QStringLiteral("other.db"))).constData(),
                        QFile::encodeName(held.path).constData()) == 0);
        }
        if (change == QLatin1String("copied")) {
            QTemporaryDir elsewhere;
            const QString otherPath = elsewhere.filePath(QStringLiteral("other.db"));
            {
                Database other;
                QVERIFY(other.open(otherPath) && other.migrate());
            }
            QFile source(otherPath);
            QFile target(held.path);
            // Here the held file itself is truncated and overwritten with another database's
            // bytes, so the name stays but the contents change.
            QVERIFY(source.open(QIODevice::ReadOnly) && target.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(target.write(source.readAll()), source.size());
        }
        if (change == QLatin1String("log"))
            QVERIFY(QFile::remove(held.path + QStringLiteral("-wal")));
        const auto entries = [&f] {
            return QDir(f.dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
        };
        // The listing is taken before openHeld, so any file the failed open creates or removes
        // shows in the compare.
        const QStringList before = entries();

        Database second;
        if (change == QLatin1String("none")) {
            QVERIFY(second.openHeld(held));
            QSqlQuery query(*second.db());
            QVERIFY(query.exec(QStringLiteral("SELECT value FROM preferences WHERE key = 'held'")) && query.next());
            QCOMPARE(query.value(0).toString(), QStringLiteral("yes"));
            return;
        }
        // Except for "none", openHeld must fail and leave the second connection closed. The reason
        // must name the folder with native separators, whichever change was made.
        QVERIFY(!second.openHeld(held));
        QVERIFY(!second.isOpen());
        QVERIFY(second.lastFailure().isFileMoved());
        QCOMPARE(second.lastFailure().reason(),
            QStringLiteral("the data folder %1 was moved, replaced or removed while Tallyra was running")
                .arg(QDir::toNativeSeparators(f.dir.path())));
        // A file found replaced loses the held file's log at once, so that
        // no connection, now or at the next start, copies it into the other.
        QStringList expected = before;
        // Only when the contents were copied over is the held file's log moved aside. The expected
        // listing swaps "tallyra.db-wal" for the file named by setAsideLog.
        if (change == QLatin1String("copied")) {
            QVERIFY(expected.removeOne(QStringLiteral("tallyra.db-wal")));
            QVERIFY(!f.database->setAsideLog().isEmpty());
            expected.append(QFileInfo(f.database->setAsideLog()).fileName());
            expected.sort();
        }
        QCOMPARE(entries(), expected);
        QVERIFY(!move || move->pathUntouched());
        // The first connection goes on reading the file it holds, unless
        // that holds another database now.
        if (change != QLatin1String("copied"))
            QCOMPARE(f.scalar(QStringLiteral("SELECT value FROM preferences WHERE key = 'held'")).toString(),
                QStringLiteral("yes"));
    }

    // A person moves, replaces or removes the data file while the program
    // runs. Every write afterwards is refused with the reason, through any
    // path (a statement of its own, a transaction, a repository); once the
    // program has closed, the database at the path is whole and holds only
    // its own rows, and the rows written before the change are where the
    // program's file went.
    void writesAfterTheFileWentAreRefusedAndTheFileAtThePathIsLeftWhole_data()
    {
        // Each row gives the change, what must be at the path after both connections close
        // (nothing, the program's own rows, or the other database), and where the program's own
        // rows must then be found, relative to the root.
        QTest::addColumn<DataFileChange::Kind>("change");
        QTest::addColumn<QString>("atPath");
        QTest::addColumn<QString>("ownRowsIn");
        QTest::newRow("removed with its journals") << DataFileChange::RemovedWithJournals << "nothing" << "";
        QTest::newRow("removed") << DataFileChange::Removed << "nothing" << "";
        QTest::newRow("its log removed") << DataFileChange::LogRemoved << "own" << "data/tallyra.db";
        QTest::newRow("moved away") << DataFileChange::MovedAway << "nothing" << "away.db";
        QTest::newRow("folder moved away") << DataFileChange::FolderMovedAway << "nothing" << "moved/tallyra.db";
        QTest::newRow("another moved over it") << DataFileChange::OtherMovedOver << "other" << "";
        QTest::newRow("another copied over it") << DataFileChange::OtherCopiedOver << "other" << "";
    }

    void writesAfterTheFileWentAreRefusedAndTheFileAtThePathIsLeftWhole()
    {
        QFETCH(DataFileChange::Kind, change);
        QFETCH(QString, atPath);
        QFETCH(QString, ownRowsIn);
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("data")));
        const QString path = root.filePath(QStringLiteral("data/tallyra.db"));
        const QString otherPath = root.filePath(QStringLiteral("other.db"));
        {
            Database other;
            QVERIFY(other.open(otherPath) && other.migrate());
            QVERIFY(QSqlQuery(*other.db()).exec(QStringLiteral("INSERT INTO preferences VALUES ('other', 'x')")));
        }
        const QStringList otherRows = storedKeys(otherPath);
        QVERIFY(otherRows.contains(QStringLiteral("other")));

        auto database = std::make_unique<Database>();
        QVERIFY(database->open(path) && database->migrate());
        QVERIFY(QSqlQuery(*database->db()).exec(QStringLiteral("INSERT INTO preferences VALUES ('own1', 'x')")));
        QVERIFY(QSqlQuery(*database->db()).exec(QStringLiteral("INSERT INTO preferences VALUES ('own2', 'x')")));
        QSignalSpy lost(database.get(), &Database::heldFileLost);
        // A reading thread's connection, open until after the program's own
        // has closed.
        auto reader = std::make_unique<Database>();
        QVERIFY(reader->openHeld(database->heldFile()));
        QVERIFY(DataFileChange::apply(change, QDir(root.path())));

        // The expected reason is built from the data file's path, so every refusal below must
        // carry exactly this text.
        const QString reason = Database::Failure::fileMoved(path).reason();
        QSqlQuery statement(*database->db());
        QVERIFY(!statement.exec(QStringLiteral("INSERT INTO preferences VALUES ('after1', 'x')")));
        QVERIFY(database->lastFailure().isFileMoved());
        QCOMPARE(database->lastFailure().reason(), reason);
        {
            // After the change, a transaction must not even begin, its statements fail, and commit
            // reports failure.
            SqlTransaction transaction(database.get());
            QVERIFY(!transaction.isActive());
            QVERIFY(!QSqlQuery(*database->db()).exec(QStringLiteral("INSERT INTO preferences VALUES ('after2', 'x')")));
            QVERIFY(!transaction.commit());
        }
        QCOMPARE(database->lastFailure().reason(), reason);
        PreferencesRepository preferences(database.get());
        QVERIFY(!preferences.set(QStringLiteral("after3"), QStringLiteral("x")));
        QCOMPARE(database->lastFailure().reason(), reason);
        // Told once, after the write that found it.
        QCOMPARE(lost.size(), 0);
        QTRY_COMPARE(lost.size(), 1);
        QTest::qWait(20);
        QCOMPARE(lost.size(), 1);

        // The main connection closes before the reader, the order the reading thread's connection
        // is meant to meet.
        database.reset();
        reader.reset();
        // For removals and moves, nothing may be recreated at the path: no database, no -wal and
        // no -shm file.
        if (atPath == QLatin1String("nothing")) {
            QVERIFY(!QFileInfo::exists(path));
            QVERIFY(!QFileInfo::exists(path + QStringLiteral("-wal")));
            QVERIFY(!QFileInfo::exists(path + QStringLiteral("-shm")));
        } else {
            QCOMPARE(integrity(path), QStringLiteral("ok"));
            QCOMPARE(storedKeys(path), atPath == QLatin1String("own") ? ownKeys(otherRows) : otherRows);
        }
        // For example, in the "moved away" row, away.db must pass the integrity check and hold the
        // fresh keys plus own1 and own2.
        if (!ownRowsIn.isEmpty()) {
            QCOMPARE(integrity(root.filePath(ownRowsIn)), QStringLiteral("ok"));
            QCOMPARE(storedKeys(root.filePath(ownRowsIn)), ownKeys(otherRows));
        }
    }

    // Another program that writes the database through SQLite, copying the
    // log into the file as it goes, has not replaced it: the program's
    // writes go on, and everything written by both is kept.
    void anotherProgramWritingThroughSqliteReplacesNothing()
    {
        DatabaseFixture f;
        const QString path = f.database->heldFile().path;
        QVERIFY(f.exec(QStringLiteral("INSERT INTO preferences VALUES ('own1', 'x')")));
        QFileInfo before(path);
        const QDateTime modified = before.lastModified();
        // The 20 ms pause lets the outside checkpoint give the file a modification time different
        // from the one saved above.
        QTest::qWait(20);
        sqlite3 *other = nullptr;
        // The file is opened for reading and writing without the create flag, so the open fails if
        // the file is missing.
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(path).constData(), &other, SQLITE_OPEN_READWRITE, nullptr),
            SQLITE_OK);
        QCOMPARE(sqlite3_exec(other, "INSERT INTO preferences VALUES ('outside', 'x')", nullptr, nullptr, nullptr),
            SQLITE_OK);
        // A passive checkpoint copies the outside writer's log into the main file, so the file
        // changes on disk while the connection holds it.
        QCOMPARE(sqlite3_exec(other, "PRAGMA wal_checkpoint(PASSIVE)", nullptr, nullptr, nullptr), SQLITE_OK);
        QCOMPARE(sqlite3_close(other), SQLITE_OK);
        before.refresh();
        QVERIFY(before.lastModified() != modified);

        SqlTransaction transaction(f.database.get());
        QVERIFY(transaction.isActive());
        QVERIFY(f.exec(QStringLiteral("INSERT INTO preferences VALUES ('own2', 'x')")));
        QVERIFY(transaction.commit());
        // After a file change written through SQLite, checkHeldFile must still find the held file
        // in place, and all three keys must survive.
        QVERIFY(f.database->checkHeldFile());
        f.database.reset();
        QCOMPARE(integrity(path), QStringLiteral("ok"));
        const QStringList keys = storedKeys(path);
        for (const char *key : {"own1", "outside", "own2"})
            QVERIFY(keys.contains(QLatin1String(key)));
    }

    void dataDirectoryIsCreatedFromEnvironment()
    {
        QTemporaryDir dir;
        // The previous value is saved first so it can be set back at the end of the test.
        const QByteArray saved = qgetenv("TALLYRA_DATA_DIR");
        const QString nested = dir.filePath(QStringLiteral("a/b/c"));
        qputenv("TALLYRA_DATA_DIR", nested.toUtf8());
        QCOMPARE(dataDirectory(), nested);
        // dataDirectory must create all the missing folders of the nested path, and databasePath
        // appends "/tallyra.db" to it.
        QVERIFY(QDir(nested).exists());
        QCOMPARE(databasePath(), nested + QStringLiteral("/tallyra.db"));
        qputenv("TALLYRA_DATA_DIR", saved);
    }

};

TALLYRA_TEST(DatabaseTest)
#include "test_database.moc"

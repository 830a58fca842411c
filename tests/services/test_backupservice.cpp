/*
 * Tests that BackupService export and import, and BackupExporter on its own thread, keep data
 * whole. They also check that damaged, hostile or odd archives are refused entry by entry or as a
 * whole, with the exact messages a user would see. Helpers build ZIP archives in memory with
 * QuaZip (makeArchive) and list them back with the compression method shown in each name
 * (readArchive). Rows are compared through dump, which reads each table as
 * BackupService::rowToJson renders it. Most tests fill one ServicesFixture, export or hand-build
 * an archive, import it into a second fixture with a mode number, then check the
 * BackupImportResult counts, its error texts and the stored rows. Mode 0 skips existing rows, 1
 * replaces all, 2 keeps the newer row by stamp, and the unknown mode 7 replaces.
 */
#include "servicesfixture.h"
#include "support/testmain.h"

#include "data/splitlinerepository.h"
#include "data/sqlvalues.h"
#include "services/backupexporter.h"
#include "services/backupservice.h"
#include "support/datafoldermove.h"
#include "support/hostilearchives.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSqlDriver>
#include <QStandardPaths>
#include <QThread>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <sqlite3.h>

namespace {

using Entries = QList<QPair<QString, QByteArray>>;

// Entries named in `stored` are written without compression.
QByteArray makeArchive(const Entries &entries, const QStringList &stored = {})
{
    // The archive lives only in this buffer; it must be open for writing before QuaZip takes it as
    // its device.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QuaZip zip(&buffer);
    // Failing to create the archive ends the whole test program, since no test here can run
    // without one.
    if (!zip.open(QuaZip::mdCreate))
        qFatal("cannot create archive");
    // Entries are written in the list's order and QuaZip does not refuse a repeated name, which
    // the test of two manifest.json entries relies on.
    for (const auto &[name, data] : entries) {
        QuaZipFile file(&zip);
        // Method 0 stores the bytes as they are, so the plain text stays searchable in the archive
        // (storedEntriesRestoreAndDamagedOnesReport flips a letter in it); every other entry is
        // deflated at level 9. The null password and zero CRC are QuaZip's defaults for a new
        // entry.
        file.open(QIODevice::WriteOnly, QuaZipNewInfo(name), nullptr, 0, stored.contains(name) ? 0 : Z_DEFLATED, 9);
        // Write results are not checked: a short write would surface later as a damaged or missing
        // entry.
        file.write(data);
        file.close();
    }
    // Closing writes the central directory, so buffer.data() is only a complete archive after this
    // call.
    zip.close();
    return buffer.data();
}

// Lists an archive's entries in directory order as (name, decoded bytes) pairs; an archive QuaZip
// cannot open yields an empty list, so callers fail on their comparisons rather than crash.
Entries readArchive(const QByteArray &bytes)
{
    Entries entries;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdUnzip))
        return entries;
    // goToFirstFile and goToNextFile return false past the last entry, which ends the loop; an
    // empty archive never enters it.
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFile file(&zip);
        int method = 0;
        int level = 0;
        // Opening raw (the last argument) fills in method and level without decompressing; the
        // entry is then closed and opened again normally to get its decoded bytes.
        file.open(QIODevice::ReadOnly, &method, &level, true);
        file.close();
        file.open(QIODevice::ReadOnly);
        // A stored entry shows in the name, so comparisons of names fail.
        const QString marker = method == Z_DEFLATED ? QString() : QStringLiteral("STORED:");
        entries.append({marker + zip.getCurrentFileName(), file.readAll()});
        file.close();
    }
    return entries;
}

// A manifest holding only the version; the other keys an export writes are absent, and the
// importer is shown here to accept that.
QByteArray manifest(int version = 1)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("version"), version}}).toJson();
}

// Indented JSON, the same form the export writes for every row (entriesOfManyRowsDecodeToTheirRows
// compares against toJson(Indented)).
QByteArray rowJson(const QJsonObject &row)
{
    return QJsonDocument(row).toJson();
}

// An account row with every column an import needs; an empty updatedAt stays an empty text in the
// JSON, which the keep-newer tests treat differently from an unreadable stamp.
QJsonObject accountRow(const QString &id, const QString &name, const QString &updatedAt)
{
    return QJsonObject{{QStringLiteral("id"), id},
                       {QStringLiteral("name"), name},
                       {QStringLiteral("account_type"), QStringLiteral("checking")},
                       {QStringLiteral("currency"), QStringLiteral("USD")},
                       {QStringLiteral("starting_balance"), 1234},
                       {QStringLiteral("created_at"), QStringLiteral("2024-01-01T00:00:00Z")},
                       {QStringLiteral("updated_at"), updatedAt}};
}

// The category's name is its id; an empty parentId becomes a JSON null, so the row is a root,
// while any other text must name a category in the archive or already stored.
QJsonObject categoryRow(const QString &id, const QString &parentId)
{
    return QJsonObject{{QStringLiteral("id"), id},
                       {QStringLiteral("name"), id},
                       {QStringLiteral("parent_id"), parentId.isEmpty() ? QJsonValue() : QJsonValue(parentId)},
                       {QStringLiteral("created_at"), QStringLiteral("2024-01-01T00:00:00Z")},
                       {QStringLiteral("updated_at"), QStringLiteral("2024-01-01T00:00:00Z")}};
}

// Every row of a table as the backup sees it, by id.
QMap<QString, QJsonObject> dump(const DatabaseFixture &f, const QString &table)
{
    // Rows are keyed by their id text, so two rows without an id would collapse into one entry
    // under the empty key.
    QMap<QString, QJsonObject> rows;
    QSqlQuery query(*f.database->db());
    // The table name is spliced into the SQL; callers pass only names from kTables or known
    // tables. The query's success is not checked, so an unknown table gives an empty map.
    query.exec(QStringLiteral("SELECT * FROM ") + table);
    while (query.next()) {
        // rowToJson is the same rendering the export uses, so a dump compares directly with the
        // JSON in an archive.
        const QJsonObject row = BackupService::rowToJson(query);
        rows.insert(row.value(QStringLiteral("id")).toString(), row);
    }
    return rows;
}

// Listed in the order the export writes its folders (roundTripRestoresEveryTable checks that
// order), though recurring_transactions rows go under "recurring/" in the archive.
const QStringList kTables = {QStringLiteral("accounts"),     QStringLiteral("categories"),
                             QStringLiteral("transactions"), QStringLiteral("split_lines"),
                             QStringLiteral("recurring_transactions"), QStringLiteral("reconciliations")};

// Ten rows in all, two accounts, two categories, two transactions, two split lines, one recurring
// and one reconciliation, which is why full restores count 10. They cover a parent and child
// category, a deleted transaction, an amount past 32 bits, quotes and a non-ASCII memo, NULLs and
// rows with sync fields set.
void fillEveryTable(const DatabaseFixture &f)
{
    const QStringList statements = {
        "INSERT INTO accounts (id, name, account_type, currency, institution, starting_balance, sort_order, "
        "is_shared, version, sync_status, server_id, created_at, updated_at) VALUES ('acc-1', 'Checking \"main\"', "
        "'checking', 'USD', NULL, 10000, 2, 1, 7, 'synced', 'srv-1', '2024-01-01T00:00:00Z', "
        "'2024-02-01T00:00:00Z')",
        "INSERT INTO accounts (id, name, currency, created_at, updated_at) VALUES ('acc-2', 'Yen', 'JPY', "
        "'2024-01-01T00:00:00Z', '2024-01-01T00:00:00Z')",
        "INSERT INTO categories (id, name, category_type, parent_id, is_tax_relevant, tax_category, created_at, "
        "updated_at) VALUES ('abc-1', 'Parent', 'expense', NULL, 1, 'salt', '2024-01-01T00:00:00Z', "
        "'2024-01-01T00:00:00Z')",
        "INSERT INTO categories (id, name, parent_id, created_at, updated_at) VALUES ('abc-2', 'Child', 'abc-1', "
        "'2024-01-01T00:00:00Z', '2024-01-01T00:00:00Z')",
        "INSERT INTO transactions (id, account_id, date, payee, memo, amount, category_id, cleared, is_split, "
        "version, sync_status, server_id, created_at, updated_at) VALUES ('tx-1', 'acc-1', '2024-05-01', "
        "'Grocer', 'split ✓', -9000000000123, NULL, 1, 1, 4, 'synced', 'srv-t1', '2024-05-01T10:00:00Z', "
        "'2024-05-01T10:00:00Z')",
        "INSERT INTO transactions (id, account_id, date, payee, amount, version, sync_status, server_id, "
        "created_at, updated_at, deleted_at) VALUES ('tx-deleted', 'acc-2', '2024-05-02', 'Gone', 1500, 3, "
        "'synced', 'srv-t2', '2024-05-02T10:00:00Z', '2024-05-03T10:00:00Z', '2024-05-03T10:00:00Z')",
        "INSERT INTO split_lines (id, transaction_id, category_id, amount, memo, created_at, updated_at) VALUES "
        "('sl-1', 'tx-1', 'abc-2', -6000, 'part one', '2024-05-01T10:00:00Z', '2024-05-01T10:00:00Z')",
        "INSERT INTO split_lines (id, transaction_id, category_id, amount, memo, created_at, updated_at) VALUES "
        "('sl-2', 'tx-1', 'abc-1', -3000, NULL, '2024-05-01T10:00:00Z', '2024-05-01T10:00:00Z')",
        "INSERT INTO recurring_transactions (id, account_id, payee, amount, frequency, start_date, end_date, "
        "next_due_date, auto_post, lead_days, interval_count, semimonthly_day_1, semimonthly_day_2, version, "
        "sync_status, created_at, updated_at) VALUES ('rec-1', 'acc-1', 'Rent', -145000, 'semimonthly', "
        "'2024-01-01', '2025-01-01', '2024-06-15', 1, 3, 2, 15, 0, 9, 'conflict', '2024-01-01T00:00:00Z', "
        "'2024-01-01T00:00:00Z')",
        "INSERT INTO reconciliations (id, account_id, statement_date, statement_balance, reconciled_balance, "
        "completed_at, created_at, updated_at) VALUES ('recon-1', 'acc-1', '2024-04-30', 50000, 50000, "
        "'2024-05-01T00:00:00Z', '2024-05-01T00:00:00Z', '2024-05-01T00:00:00Z')",
    };
    // Any statement failing stops the test program and prints the statement, since every later
    // comparison would be meaningless.
    for (const QString &sql : statements) {
        if (!f.exec(sql))
            qFatal("cannot fill the fixture: %s", qPrintable(sql));
    }
}

} // namespace

// Each slot builds its own fixtures, so no state carries from one test to the next.
class BackupServiceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // An empty database still produces a manifest: version 1, six zero counts, and an export time
    // in whole seconds of UTC.
    void emptyDatabaseExportsOnlyTheManifest()
    {
        ServicesFixture f;
        // Read back with readArchive, so a stored manifest would show as "STORED:manifest.json"
        // and fail the name check.
        const Entries entries = readArchive(BackupService(f.database.get()).exportBackup());
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.at(0).first, QStringLiteral("manifest.json"));
        const QJsonObject manifest = QJsonDocument::fromJson(entries.at(0).second).object();
        QCOMPARE(manifest.value(QStringLiteral("version")).toInt(), 1);
        // One count per table; each must be the JSON number 0, not missing or a text.
        for (const char *key : {"accountCount", "categoryCount", "transactionCount", "splitLineCount",
                                "recurringCount", "reconciliationCount"})
            QCOMPARE(manifest.value(QLatin1String(key)), QJsonValue(0));
        // Only the form of exportedAt is checked, for example "2024-05-01T10:30:12Z": no fraction
        // of a second and no offset other than Z.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$"))
                    .match(manifest.value(QStringLiteral("exportedAt")).toString())
                    .hasMatch());
        // The manifest is indented JSON with four spaces, the same layout as the row entries.
        QVERIFY(entries.at(0).second.contains("\n    \"version\": 1"));
    }

    // Every table survives an export and a replace-all import into an empty database, with the
    // sync fields reset; importing the same archive again with mode 0 skips all ten rows.
    void roundTripRestoresEveryTable()
    {
        ServicesFixture source;
        fillEveryTable(source);
        const QByteArray archive = BackupService(source.database.get()).exportBackup();

        const Entries entries = readArchive(archive);
        QStringList names;
        for (const auto &entry : entries)
            names.append(entry.first);
        // Rows come in kTables order, sorted by id within each folder, and the manifest comes
        // last, so its counts describe the rows already written.
        QCOMPARE(names, QStringList({"accounts/acc-1.json", "accounts/acc-2.json", "categories/abc-1.json",
                                     "categories/abc-2.json", "transactions/tx-1.json", "transactions/tx-deleted.json",
                                     "split_lines/sl-1.json", "split_lines/sl-2.json", "recurring/rec-1.json",
                                     "reconciliations/recon-1.json", "manifest.json"}));
        // Taken from the last entry, which the name check just above has shown to be the manifest.
        const QJsonObject manifest = QJsonDocument::fromJson(entries.last().second).object();
        QCOMPARE(manifest.value(QStringLiteral("transactionCount")).toInt(), 2);
        QCOMPARE(manifest.value(QStringLiteral("splitLineCount")).toInt(), 2);

        ServicesFixture target;
        // Mode 1 replaces all; the target is empty, so every row is new and none can be skipped.
        const BackupImportResult result = BackupService(target.database.get()).importBackup(archive, 1);
        QVERIFY2(result.errors.isEmpty(), qPrintable(result.errors.join(QLatin1Char('\n'))));
        QCOMPARE(result.totalImported(), 10);
        QCOMPARE(result.totalSkipped(), 0);
        QCOMPARE(result.accountsImported, 2);
        QCOMPARE(result.categoriesImported, 2);
        QCOMPARE(result.transactionsImported, 2);
        QCOMPARE(result.splitLinesImported, 2);
        QCOMPARE(result.recurringImported, 1);
        QCOMPARE(result.reconciliationsImported, 1);

        // The source rows pass through resetSyncFields before comparing, because a restored row is
        // a local row again and does not keep the server's bookkeeping.
        for (const QString &table : kTables) {
            QMap<QString, QJsonObject> expected = dump(source, table);
            for (QJsonObject &row : expected)
                row = BackupService::resetSyncFields(table, row);
            QCOMPARE(dump(target, table), expected);
        }
        // A deleted transaction is restored with its deletion stamp, not brought back to life.
        QCOMPARE(target.scalar(QStringLiteral("SELECT deleted_at FROM transactions WHERE id = 'tx-deleted'"))
                     .toString(),
                 QStringLiteral("2024-05-03T10:00:00Z"));
        // Both transactions, including the one that was synced with server ids, come back as
        // pending, without a server id, at version 1.
        QCOMPARE(target.scalar(QStringLiteral("SELECT COUNT(*) FROM transactions WHERE sync_status = 'pending' "
                                              "AND server_id IS NULL AND version = 1"))
                     .toInt(),
                 2);

        // Restored twice with SkipExisting: nothing new, every row skipped.
        const BackupImportResult again = BackupService(target.database.get()).importBackup(archive, 0);
        // The second import runs over the first one's rows with mode 0, so all ten already exist.
        QCOMPARE(again.totalImported(), 0);
        QCOMPARE(again.totalSkipped(), 10);
        QVERIFY(again.errors.isEmpty());
    }

    // Every row's entry is deflated on its own, whatever came before it:
    // rows of many sizes decode to their rows, and a standard unzip finds
    // every entry intact.
    void entriesOfManyRowsDecodeToTheirRows()
    {
        // The fixture's ten rows plus 700 transactions make many entries of differing sizes, so
        // deflate state carried from one entry into the next would show up as a wrong row.
        ServicesFixture source;
        fillEveryTable(source);
        // Payees from empty to a few kilobytes, repeated and unrepeated text.
        QVERIFY(source.exec(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 700) "
            "INSERT INTO transactions (id, account_id, date, payee, amount, created_at, updated_at) "
            "SELECT 'tx-n' || i, 'acc-1', '2024-06-01', substr(replace(hex(randomblob(i * 3)), '0', ' '), 1, "
            "(i * 37) % 3000), i, '2024-06-01T00:00:00Z', '2024-06-01T00:00:00Z' FROM n")));
        // The in-memory export, the same bytes BackupExporter streams to a file.
        const QByteArray archive = BackupService(source.database.get()).exportBackup();

        // Expected entry names for two tables whose folder matches the table name, each mapped to
        // the row's JSON as the backup renders it.
        QMap<QString, QJsonObject> rows;
        for (const QString &table : {QStringLiteral("accounts"), QStringLiteral("transactions")}) {
            const QString folder = table;
            const auto tableRows = dump(source, table);
            for (auto it = tableRows.cbegin(); it != tableRows.cend(); ++it)
                rows.insert(folder + QLatin1Char('/') + it.key() + QStringLiteral(".json"), it.value());
        }
        int compared = 0;
        // Every entry in the archive is inspected, but only rows of these two tables are compared;
        // the rest just have to be deflated.
        for (const auto &[name, data] : readArchive(archive)) {
            // A stored entry would carry the "STORED:" prefix from readArchive; each row must be
            // deflated.
            QVERIFY2(!name.startsWith(QLatin1String("STORED:")), qPrintable(name));
            if (rows.contains(name)) {
                // Byte for byte: the export writes exactly the indented JSON of rowToJson,
                // including an empty payee and those of about 3,000 characters.
                QCOMPARE(data, QJsonDocument(rows.value(name)).toJson(QJsonDocument::Indented));
                ++compared;
            }
        }
        // Counted separately so that a missing entry fails the test, not only a wrong one.
        QCOMPARE(compared, int(rows.size()));

        // The unzip check needs an outside program; without one the test skips here, after the
        // in-process checks have already passed.
        const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
        if (unzip.isEmpty())
            QSKIP("no unzip program here");
        // Written into the fixture's own folder, which goes away with the fixture.
        QFile file(source.dir.filePath(QStringLiteral("backup.zip")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(archive);
        file.close();
        QProcess test;
        // -t tests every entry's data against its CRC without extracting, and -qq keeps it quiet,
        // so only the exit code matters.
        test.start(unzip, {QStringLiteral("-tqq"), file.fileName()});
        QVERIFY(test.waitForFinished(60000));
        QCOMPARE(test.exitCode(), 0);
    }

    // Rows written through another connection while an export runs, between
    // its tables, are not in the backup at all: it holds the data as it
    // stood when the export began, on its own thread, and restores whole.
    void exportMadeWhileTheDataChangesRestoresWhole_data()
    {
        // The table before which the gate holds the export; the writes below then happen after
        // some tables are written and before the rest.
        QTest::addColumn<QString>("writtenBefore");
        QTest::newRow("transactions") << "transactions";
        QTest::newRow("split lines") << "split_lines";
        QTest::newRow("reconciliations") << "reconciliations";
    }

    void exportMadeWhileTheDataChangesRestoresWhole()
    {
        QFETCH(QString, writtenBefore);
        ServicesFixture source;
        fillEveryTable(source);
        QMap<QString, QMap<QString, QJsonObject>> before;
        for (const QString &table : kTables)
            before.insert(table, dump(source, table));

        // The exporter reads the fixture's database; its gate runs on the exporter's thread with
        // each table's name just before that table is read.
        BackupExporter exporter(source.database.get());
        QSemaphore held;
        QSemaphore released;
        QThread *exportThread = nullptr;
        // Captured by reference: exportThread is written on the export thread and only read after
        // held is acquired, which orders the two threads.
        exporter.setGate([&](const QString &table) {
            if (table != writtenBefore)
                return;
            exportThread = QThread::currentThread();
            held.release();
            // If the test never releases, the export goes on after 30 seconds instead of hanging.
            released.tryAcquire(1, 30000);
        });
        QSignalSpy finished(&exporter, &BackupExporter::finished);
        const QString path = source.dir.filePath(QStringLiteral("backup.zip"));
        // start returns at once; the result only arrives through the finished signal.
        QVERIFY(exporter.start(path));
        QVERIFY(held.tryAcquire(1, 30000));
        // The gate ran on another thread, so the writes below race against a running export, not
        // one that has not begun.
        QVERIFY(exportThread != QThread::currentThread());

        // A new split transaction, a transaction's lines replaced, renames
        // and a deletion, each in its own commit.
        const QStringList writes = {
            "INSERT INTO transactions (id, account_id, date, payee, amount, is_split, created_at, updated_at) "
            "VALUES ('tx-new', 'acc-1', '2024-06-01', 'New', -500, 1, '2024-06-01T00:00:00Z', "
            "'2024-06-01T00:00:00Z')",
            "INSERT INTO split_lines (id, transaction_id, category_id, amount, created_at, updated_at) VALUES "
            "('sl-new', 'tx-new', 'abc-1', -500, '2024-06-01T00:00:00Z', '2024-06-01T00:00:00Z')",
            "DELETE FROM split_lines WHERE transaction_id = 'tx-1'",
            "INSERT INTO split_lines (id, transaction_id, category_id, amount, created_at, updated_at) VALUES "
            "('sl-3', 'tx-1', 'abc-1', -9000, '2024-06-01T00:00:00Z', '2024-06-01T00:00:00Z')",
            "UPDATE accounts SET name = 'Renamed' WHERE id = 'acc-1'",
            "UPDATE transactions SET amount = 1 WHERE id = 'tx-deleted'",
            "DELETE FROM reconciliations",
        };
        for (const QString &sql : writes)
            QVERIFY2(source.exec(sql), qPrintable(sql));
        // Lets the export write its remaining tables, which must still show the data as it was
        // before the writes.
        released.release();
        QVERIFY(finished.wait(30000));
        const auto result = finished.first().first().value<BackupExportResult>();
        QCOMPARE(result.outcome, BackupExportResult::Saved);

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        ServicesFixture target;
        // Mode 1 into an empty database, so all ten original rows must be imported and none
        // skipped.
        const BackupImportResult restored = BackupService(target.database.get()).importBackup(file.readAll(), 1);
        QVERIFY2(restored.errors.isEmpty(), qPrintable(restored.errors.join(QLatin1Char('\n'))));
        QCOMPARE(restored.totalSkipped(), 0);
        QCOMPARE(restored.totalImported(), 10);
        for (const QString &table : kTables) {
            // The expected rows are the snapshot taken before the export began, with sync fields
            // reset as any restore does.
            QMap<QString, QJsonObject> expected = before.value(table);
            for (QJsonObject &row : expected)
                row = BackupService::resetSyncFields(table, row);
            QCOMPARE(dump(target, table), expected);
        }
    }

    // An export after the data folder was moved away is no backup of
    // whatever its path leads to now: it fails with that reason, and no
    // backup file, nor any file where the folder was, is made.
    void exportAfterTheDataFolderMovedWritesNothing_data()
    {
        // What is left at the old path after the data folder is moved away: nothing, an empty
        // folder, or a different database.
        QTest::addColumn<DataFolderMove::Left>("left");
        QTest::newRow("nothing left") << DataFolderMove::Left::Nothing;
        QTest::newRow("an empty folder left") << DataFolderMove::Left::EmptyFolder;
        QTest::newRow("another database left") << DataFolderMove::Left::OtherDatabase;
    }

    void exportAfterTheDataFolderMovedWritesNothing()
    {
        QFETCH(DataFolderMove::Left, left);
        ServicesFixture source;
        fillEveryTable(source);
        QTemporaryDir out;
        const QString path = out.filePath(QStringLiteral("backup.zip"));
        BackupExporter exporter(source.database.get());
        QSignalSpy finished(&exporter, &BackupExporter::finished);

        // The move happens after the exporter was made but before it starts, so the exporter still
        // refers to the original database while its file has gone.
        DataFolderMove move(source.dir.path(), left);
        QVERIFY(move.isValid());
        QVERIFY(exporter.start(path));
        QVERIFY(finished.wait(30000));
        const auto result = finished.first().first().value<BackupExportResult>();
        // Refused as an archive failure, with the database's own text for a moved file, not an
        // error from writing the ZIP.
        QCOMPARE(result.outcome, BackupExportResult::ArchiveFailed);
        QCOMPARE(result.reason, Database::Failure::fileMoved(source.database->heldFile().path).reason());
        // The chosen output folder stays empty: no partial or temporary archive is left in it.
        QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        // Whatever was left at the old path is not touched by the failed export.
        QVERIFY(move.pathUntouched());
    }

    // Each row gives the mode, the backup row's updated_at and whether the stored row, stamped
    // 2024-05-01T10:00:00Z, is replaced.
    void modesDecideOverExistingRows_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("backupUpdatedAt");
        QTest::addColumn<bool>("replaced");

        const QString older = QStringLiteral("2024-05-01T09:00:00Z");
        const QString same = QStringLiteral("2024-05-01T10:00:00Z");
        const QString newer = QStringLiteral("2024-05-01T11:00:00Z");
        // Mode 0 keeps the stored row even though the backup's stamp is an hour newer.
        QTest::newRow("skip existing") << 0 << newer << false;
        QTest::newRow("replace all, older") << 1 << older << true;
        // An unknown mode number behaves as replace all.
        QTest::newRow("unknown mode replaces") << 7 << older << true;
        QTest::newRow("keep newer, older backup") << 2 << older << false;
        QTest::newRow("keep newer, newer backup") << 2 << newer << true;
        // Equal stamps keep what is stored: the backup must be strictly newer.
        QTest::newRow("keep newer, equal stamps") << 2 << same << false;
        // An empty backup stamp takes the backup's row, though it is stored as the oldest.
        QTest::newRow("keep newer, empty backup stamp") << 2 << QString() << true;
        // Compared as times: the text of another zone sorts otherwise.
        QTest::newRow("keep newer, older in another zone") << 2 << QStringLiteral("2024-05-01T10:30:00+02:00") << false;
        // 09:30 at -02:00 is 11:30 UTC, half an hour after the stored 10:00, so the backup wins
        // though its text sorts lower.
        QTest::newRow("keep newer, newer in another zone") << 2 << QStringLiteral("2024-05-01T09:30:00-02:00") << true;
        // 10:00:00.900Z is not taken as newer than 10:00:00Z: the 0.9 s fraction does not count.
        QTest::newRow("keep newer, same second with a fraction") << 2 << QStringLiteral("2024-05-01T10:00:00.900Z") << false;
        // 12:00 at +0200 is 10:00 UTC, equal to the stored stamp, so the stored row stays.
        QTest::newRow("keep newer, same instant as +hhmm") << 2 << QStringLiteral("2024-05-01T12:00:00+0200") << false;
        // Lower-case t and z and a trailing space still read as 10:00 UTC, equal to the stored
        // stamp.
        QTest::newRow("keep newer, same instant in lower case") << 2 << QStringLiteral("2024-05-01t10:00:00z ") << false;
        // 13:00 at +02 is 11:00 UTC, an hour newer, so the backup wins.
        QTest::newRow("keep newer, newer as +hh") << 2 << QStringLiteral("2024-05-01T13:00:00+02") << true;
    }

    // One stored account 'a' meets an archive holding a new version of it and an account 'new'
    // that is not stored.
    void modesDecideOverExistingRows()
    {
        QFETCH(int, mode);
        QFETCH(QString, backupUpdatedAt);
        QFETCH(bool, replaced);

        ServicesFixture f;
        QVERIFY(f.exec(QStringLiteral("INSERT INTO accounts (id, name, created_at, updated_at) VALUES "
                                      "('a', 'Stored', '2024-01-01T00:00:00Z', '2024-05-01T10:00:00Z')")));
        // 'new' carries the same stamp as the backup's 'a', so the stamp's stored form can be
        // checked on a row that is always inserted.
        const QByteArray archive =
            makeArchive({{QStringLiteral("accounts/a.json"),
                          rowJson(accountRow(QStringLiteral("a"), QStringLiteral("Backup"), backupUpdatedAt))},
                         {QStringLiteral("accounts/new.json"),
                          rowJson(accountRow(QStringLiteral("new"), QStringLiteral("New"), backupUpdatedAt))},
                         {QStringLiteral("manifest.json"), manifest()}});
        const BackupImportResult result = BackupService(f.database.get()).importBackup(archive, mode);
        QVERIFY(result.errors.isEmpty());
        // 'new' is always imported; 'a' is either imported too or counted as skipped.
        QCOMPARE(result.accountsImported, replaced ? 2 : 1);
        QCOMPARE(result.accountsSkipped, replaced ? 0 : 1);
        QCOMPARE(f.scalar(QStringLiteral("SELECT name FROM accounts WHERE id = 'a'")).toString(),
                 replaced ? QStringLiteral("Backup") : QStringLiteral("Stored"));
        QCOMPARE(f.scalar(QStringLiteral("SELECT name FROM accounts WHERE id = 'new'")).toString(),
                 QStringLiteral("New"));
        // Stored in the one form of every stamp, never empty.
        const QDateTime backupTime = SqlValues::readStamp(backupUpdatedAt);
        // A readable stamp is stored as UTC in ISO form, for example "2024-05-01T12:00:00+0200" as
        // "2024-05-01T10:00:00Z"; an empty one as 0001-01-01T00:00:00Z.
        QCOMPARE(f.scalar(QStringLiteral("SELECT updated_at FROM accounts WHERE id = 'new'")).toString(),
                 backupTime.isValid() ? backupTime.toUTC().toString(Qt::ISODate)
                                      : QStringLiteral("0001-01-01T00:00:00Z"));
    }

    // Archives refused as a whole, each with the one error message it must give.
    void refusedArchives_data()
    {
        QTest::addColumn<QByteArray>("archive");
        QTest::addColumn<QString>("error");

        // One valid account, so a refused archive is seen to import nothing even when it holds
        // usable rows.
        const Entries account = {{QStringLiteral("accounts/a.json"),
                                  rowJson(accountRow(QStringLiteral("a"), QStringLiteral("A"), QString()))}};
        // Bytes that are no ZIP at all, and empty bytes, fail before any entry is looked at.
        QTest::newRow("not a zip") << QByteArray("this is no archive") << "Failed to open ZIP archive";
        QTest::newRow("empty bytes") << QByteArray() << "Failed to open ZIP archive";
        QTest::newRow("no manifest") << makeArchive(account) << "Invalid backup: missing manifest.json";
        // An empty manifest entry counts as no manifest.
        QTest::newRow("empty manifest") << makeArchive(account + Entries{{QStringLiteral("manifest.json"), {}}})
                                        << "Invalid backup: missing manifest.json";
        QTest::newRow("version 2") << makeArchive(account + Entries{{QStringLiteral("manifest.json"), manifest(2)}})
                                   << "Unsupported backup version: 2";
        // A manifest that is not JSON reads as version 0, the same as a manifest without a
        // version.
        QTest::newRow("manifest not JSON")
            << makeArchive(account + Entries{{QStringLiteral("manifest.json"), QByteArray("{version: 1")}})
            << "Unsupported backup version: 0";
        // The version must be a JSON number: the text "1" is refused and quoted as written in the
        // message.
        QTest::newRow("version as text")
            << makeArchive(account + Entries{{QStringLiteral("manifest.json"), QByteArray("{\"version\": \"1\"}")}})
            << "Unsupported backup version: \"1\"";
        // 1.5 is not version 1; the message shows the value as written.
        QTest::newRow("fractional version")
            << makeArchive(account + Entries{{QStringLiteral("manifest.json"), QByteArray("{\"version\": 1.5}")}})
            << "Unsupported backup version: 1.5";
        QTest::newRow("no version") << makeArchive(account + Entries{{QStringLiteral("manifest.json"), "{}"}})
                                    << "Unsupported backup version: 0";
        // Of two manifests neither is believed, whichever comes last.
        QTest::newRow("version 2, then version 1")
            << makeArchive(account
                           + Entries{{QStringLiteral("manifest.json"), manifest(2)},
                                     {QStringLiteral("manifest.json"), manifest(1)}})
            << "Invalid backup: 2 entries named manifest.json";
    }

    // Every refusal aborts the import, counts nothing as imported or skipped, and leaves the empty
    // accounts table empty.
    void refusedArchives()
    {
        QFETCH(QByteArray, archive);
        QFETCH(QString, error);
        ServicesFixture f;
        const BackupImportResult result = BackupService(f.database.get()).importBackup(archive, 1);
        QCOMPARE(result.errors, QStringList{error});
        QVERIFY(result.aborted);
        QCOMPARE(result.totalImported(), 0);
        QCOMPARE(result.totalSkipped(), 0);
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM accounts")), 0);
    }

    // One archive mixing rows the import must survive: a key that is SQL text, a missing id, a
    // list value, a deep path, wrong case or extension, bad JSON, a category chain in reverse
    // order and an entry too large to read.
    void hostileArchiveIsContained()
    {
        ServicesFixture f;
        QJsonObject injected = accountRow(QStringLiteral("evil"), QStringLiteral("Evil"), QString());
        // A key holding SQL text; the categories table is still there afterwards, since the
        // grandchild's parent_id is read from it below.
        injected.insert(QStringLiteral("name) VALUES ('x'); DROP TABLE categories; --"), 1);
        // The id is an empty text, so the row has no usable id.
        QJsonObject noId = accountRow(QString(), QStringLiteral("No id"), QString());
        QJsonObject listValue = accountRow(QStringLiteral("list"), QStringLiteral("List"), QString());
        // institution holds a list, a value a column cannot store.
        listValue.insert(QStringLiteral("institution"), QJsonArray{1, 2});
        // Seventeen MiB of blanks around a valid row: deflates to almost nothing.
        QByteArray huge = rowJson(categoryRow(QStringLiteral("huge"), QString()));
        // About 17 MiB once decoded, though deflate shrinks the blanks to a small stored size, so
        // the limit must apply to decoded size.
        huge.append(QByteArray(17 * 1024 * 1024, ' '));

        const QByteArray archive = makeArchive({
            {QStringLiteral("categories/child.json"), rowJson(categoryRow(QStringLiteral("child"), "parent"))},
            {QStringLiteral("categories/grandchild.json"),
             rowJson(categoryRow(QStringLiteral("grandchild"), "child"))},
            {QStringLiteral("categories/orphan.json"), rowJson(categoryRow(QStringLiteral("orphan"), "missing"))},
            {QStringLiteral("categories/parent.json"), rowJson(categoryRow(QStringLiteral("parent"), QString()))},
            {QStringLiteral("categories/huge.json"), huge},
            {QStringLiteral("accounts/evil.json"), rowJson(injected)},
            {QStringLiteral("accounts/noid.json"), rowJson(noId)},
            {QStringLiteral("accounts/list.json"), rowJson(listValue)},
            {QStringLiteral("accounts/deep/ok.json"),
             rowJson(accountRow(QStringLiteral("ok"), QStringLiteral("Ok"), QString()))},
            {QStringLiteral("Accounts/upper.json"),
             rowJson(accountRow(QStringLiteral("upper"), QStringLiteral("Upper"), QString()))},
            {QStringLiteral("accounts/text.txt"),
             rowJson(accountRow(QStringLiteral("text"), QStringLiteral("Text"), QString()))},
            {QStringLiteral("transactions/x.json"), QByteArray("[]")},
            {QStringLiteral("transactions/y.json"), QByteArray("{}")},
            {QStringLiteral("transactions/z.json"), QByteArray("{\"id\": ")},
            {QStringLiteral("manifest.json"), manifest()},
        });

        // Mode 1 into an empty database; the import goes on past every bad entry instead of
        // aborting.
        const BackupImportResult result = BackupService(f.database.get()).importBackup(archive, 1);
        // Only entries that cannot be read as a JSON object are reported as errors. An array
        // ("[]"), an empty object ("{}") and cut-off text are all invalid JSON, while bad rows
        // only count as skipped.
        QCOMPARE(result.errors,
                 QStringList({"categories/huge.json: too large", "transactions/x.json: invalid JSON",
                              "transactions/y.json: invalid JSON", "transactions/z.json: invalid JSON"}));
        // Only "accounts/deep/ok.json" is taken: a row deeper in its folder counts.
        // "Accounts/upper.json" and "accounts/text.txt" are neither imported nor counted as
        // skipped, while the three bad accounts are skipped.
        QCOMPARE(result.accountsImported, 1);
        QCOMPARE(result.accountsSkipped, 3);
        // Child and grandchild come before their parent in the archive yet all three are imported.
        QCOMPARE(result.categoriesImported, 3);
        // The orphan, and the entry too large to read.
        QCOMPARE(result.categoriesSkipped, 2);

        // The one stored account is 'ok'; none of the hostile rows left a row behind.
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM accounts WHERE id = 'ok'")), 1);
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM accounts")), 1);
        // The grandchild's parent link is kept as written.
        QCOMPARE(f.scalar(QStringLiteral("SELECT parent_id FROM categories WHERE id = 'grandchild'")).toString(),
                 QStringLiteral("child"));
        // Neither the category with a missing parent nor the oversized one was stored.
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM categories WHERE id IN ('orphan', 'huge')")), 0);
    }

    // Archives whose directory claims what its bytes do not hold are read
    // within their own size: entries that share their bytes, sizes past the
    // limit, deflate streams that expand a thousandfold are refused entry by
    // entry, and never reach the JSON reader.
    void hostileArchivesAreRefusedEntryByEntry_data()
    {
        // Each row gives a crafted archive, the last error expected and how many errors there are
        // in all.
        QTest::addColumn<QByteArray>("archive");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("errorCount");

        constexpr quint64 gib = 1024ull * 1024 * 1024;
        // 2,000 directory entries all point at one 1 MB payload; each is refused as damaged, the
        // last being t01999.
        QTest::newRow("2,000 entries on one 1 MB payload")
            << HostileArchives::overlappingEntries(2000, 1024 * 1024) << "transactions/t01999.json: damaged" << 2000;
        // The same trick with two entries on one 100-byte payload: the second is reported damaged,
        // and two errors in all.
        QTest::newRow("two entries on one payload")
            << HostileArchives::overlappingEntries(2, 100) << "transactions/t00001.json: damaged" << 2;
        // A size of 10 GB in the directory is refused from the declaration alone.
        QTest::newRow("declared as 10 GB") << HostileArchives::declaredSize(10 * gib)
                                           << "transactions/big.json: too large" << 1;
        QTest::newRow("1 GiB deflate bomb, declared")
            << HostileArchives::deflateBomb(qint64(gib), gib) << "transactions/bomb.json: too large" << 1;
        // Declared as 600 bytes but decoding far past that: refused as damaged rather than too
        // large, as decoding stops at the declared size.
        QTest::newRow("1 GiB deflate bomb, declared small")
            << HostileArchives::deflateBomb(qint64(gib), 600) << "transactions/bomb.json: damaged" << 1;
        // Declared at 16 MiB exactly: that declaration is already too large.
        QTest::newRow("1 GiB deflate bomb, declared at the limit")
            << HostileArchives::deflateBomb(qint64(gib), 16 * 1024 * 1024) << "transactions/bomb.json: too large" << 1;
        // A stored entry whose bytes run past the end of the archive is damaged.
        QTest::newRow("stored bytes past the end")
            << HostileArchives::storedPastTheEnd() << "transactions/cut.json: damaged" << 1;
    }

    // Each crafted archive meets a database holding one account, so row checks could otherwise
    // pass.
    void hostileArchivesAreRefusedEntryByEntry()
    {
        QFETCH(QByteArray, archive);
        QFETCH(QString, error);
        QFETCH(int, errorCount);
        ServicesFixture f;
        f.addAccount(QStringLiteral("acc"));
        // Every case is under 2 MiB, so whatever the directory claims is far more than the archive
        // holds.
        QVERIFY(archive.size() < 2 * 1024 * 1024);

        const BackupImportResult result = BackupService(f.database.get()).importBackup(archive, 1);
        QCOMPARE(result.errors.size(), errorCount);
        QCOMPARE(result.errors.constLast(), error);
        // Hostile entries are refused one by one; the import itself is not aborted.
        QVERIFY(!result.aborted);
        QCOMPARE(result.totalImported(), 0);
        // None of the crafted transactions reached the table.
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM transactions")), 0);
    }

    // Honest rows that each decode to a thousand times their stored size:
    // decoding stops at a budget in proportion to the archive, so memory
    // never grows a thousandfold; the rows past it are too large.
    void rowsThatExpandAThousandfoldStopAtTheDecodeBudget()
    {
        // Twelve transactions each carrying a 4 MiB memo of one letter, which deflates to a tiny
        // fraction of that.
        ServicesFixture f;
        f.addAccount(QStringLiteral("acc"));
        Entries entries;
        for (int n = 0; n < 12; ++n) {
            const QString id = QStringLiteral("t%1").arg(n, 2, 10, QLatin1Char('0'));
            const QJsonObject row{{QStringLiteral("id"), id},
                                  {QStringLiteral("account_id"), QStringLiteral("acc")},
                                  {QStringLiteral("date"), QStringLiteral("2024-05-01")},
                                  {QStringLiteral("payee"), QStringLiteral("Grocer")},
                                  {QStringLiteral("memo"), QString(4 * 1024 * 1024, QLatin1Char('a'))},
                                  {QStringLiteral("amount"), -100},
                                  {QStringLiteral("created_at"), QStringLiteral("2024-05-01T10:00:00Z")},
                                  {QStringLiteral("updated_at"), QStringLiteral("2024-05-01T10:00:00Z")}};
            entries.append({QStringLiteral("transactions/%1.json").arg(id), rowJson(row)});
        }
        entries.append({QStringLiteral("manifest.json"), manifest()});
        const QByteArray archive = makeArchive(entries);
        // Under 200 KiB in all, so the budget is 16 × at most 200 KiB (about 3.1 MiB) plus 32 MiB,
        // about 35.1 MiB at most.
        QVERIFY(archive.size() < 200 * 1024);

        const BackupImportResult result = BackupService(f.database.get()).importBackup(archive, 1);
        // Eight rows of 4 MiB fit in 16 times the archive plus 32 MiB.
        QCOMPARE(result.transactionsImported, 8);
        QCOMPARE(result.errors,
                 QStringList({"transactions/t08.json: too large", "transactions/t09.json: too large",
                              "transactions/t10.json: too large", "transactions/t11.json: too large"}));
    }

    // Long texts, a large row's memo and a long payee in a small row, are
    // stored as the text they are, whether they make new rows or replace
    // stored ones, and the search index holds them.
    void longTextsRestoreAsText_data()
    {
        // Whether t1 and t2 already exist, with short texts, before the import replaces them.
        QTest::addColumn<bool>("stored");
        QTest::newRow("new rows") << false;
        QTest::newRow("replacing stored rows") << true;
    }

    void longTextsRestoreAsText()
    {
        QFETCH(bool, stored);
        ServicesFixture f;
        f.addAccount(QStringLiteral("acc"));
        // Stored rows hold "old" in their memo, so the search index can be checked to have dropped
        // it.
        if (stored) {
            for (const char *id : {"t1", "t2"}) {
                QVERIFY(f.exec(QStringLiteral("INSERT INTO transactions (id, account_id, date, payee, memo, amount, "
                                              "created_at, updated_at) VALUES ('%1', 'acc', '2024-01-01', 'Old', "
                                              "'old', -1, '2024-01-01T00:00:00Z', '2024-01-01T00:00:00Z')")
                                   .arg(QLatin1String(id))));
            }
        }
        // About 300 KiB of memo with non-ASCII text first and a searchable word at the end.
        const QString memo = QStringLiteral("Grüße 日本 ") + QString(300 * 1024, QLatin1Char('x')) + QStringLiteral(" needle");
        // 1,500 é characters, so the payee is longer in UTF-8 bytes than in characters.
        const QString payee = QString(1500, QChar(0x00e9)) + QStringLiteral(" Café");
        Entries entries;
        // t1 has the long memo and t2 the long payee.
        const QList<QPair<QString, QPair<QString, QString>>> rows = {{"t1", {"Grocer", memo}}, {"t2", {payee, "short"}}};
        for (const auto &[id, texts] : rows) {
            const QJsonObject row{{QStringLiteral("id"), id},
                                  {QStringLiteral("account_id"), QStringLiteral("acc")},
                                  {QStringLiteral("date"), QStringLiteral("2024-05-01")},
                                  {QStringLiteral("payee"), texts.first},
                                  {QStringLiteral("memo"), texts.second},
                                  {QStringLiteral("amount"), -100},
                                  {QStringLiteral("created_at"), QStringLiteral("2024-05-01T10:00:00Z")},
                                  {QStringLiteral("updated_at"), QStringLiteral("2024-05-01T10:00:00Z")}};
            entries.append({QStringLiteral("transactions/%1.json").arg(id), rowJson(row)});
        }
        entries.append({QStringLiteral("manifest.json"), manifest()});

        // Replace all, so both the new-rows and the replacing case import both rows.
        const BackupImportResult result =
            BackupService(f.database.get()).importBackup(makeArchive(entries), BackupImportMode::ReplaceAll);
        QVERIFY2(result.errors.isEmpty(), qPrintable(result.errors.join(QLatin1Char('\n'))));
        QCOMPARE(result.transactionsImported, 2);
        QCOMPARE(f.scalar(QStringLiteral("SELECT memo FROM transactions WHERE id = 't1'")).toString(), memo);
        QCOMPARE(f.scalar(QStringLiteral("SELECT payee FROM transactions WHERE id = 't2'")).toString(), payee);
        // The columns must hold SQLite text, not blobs, whatever the texts' length.
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM transactions WHERE typeof(memo) = 'text' "
                                        "AND typeof(payee) = 'text'")),
                 2);
        // The full-text index finds the word at the end of the 300 KiB memo.
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM transactions_fts WHERE transactions_fts MATCH 'needle'")),
                 1);
        // Replaced rows no longer match their old text in the index.
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM transactions_fts WHERE transactions_fts MATCH 'old'")),
                 0);
    }

    // A row id that occurs twice in a table is one row: restored from its
    // first entry and counted once, whatever the mode.
    void rowIdTwiceInATableIsOneRow_data()
    {
        // Each row gives the mode and the expected imported and skipped counts for accounts.
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("imported");
        QTest::addColumn<int>("skipped");
        // Replace all imports a, b and c once each, with c replacing the stored row; the second
        // copies count nowhere.
        QTest::newRow("replace all") << 1 << 3 << 0;
        // Skip existing imports a and b and skips the stored c, counted once though it occurs
        // twice.
        QTest::newRow("skip existing") << 0 << 2 << 1;
    }

    void rowIdTwiceInATableIsOneRow()
    {
        QFETCH(int, mode);
        QFETCH(int, imported);
        QFETCH(int, skipped);
        ServicesFixture f;
        // Account c is stored before the import.
        QVERIFY(f.exec(QStringLiteral("INSERT INTO accounts (id, name, created_at, updated_at) VALUES "
                                      "('c', 'Stored', '2024-01-01T00:00:00Z', '2024-01-01T00:00:00Z')")));
        Entries entries;
        // The first copies, named "First ...", directly under accounts/.
        for (const char *id : {"a", "b", "c"}) {
            const QString name = QLatin1String(id);
            entries.append({QStringLiteral("accounts/%1.json").arg(name),
                            rowJson(accountRow(name, QStringLiteral("First ") + name, QString()))});
        }
        // The same ids again under a subfolder, named "Second ...", after the first copies in the
        // archive.
        for (const char *id : {"a", "b", "c"}) {
            const QString name = QLatin1String(id);
            entries.append({QStringLiteral("accounts/again/%1.json").arg(name),
                            rowJson(accountRow(name, QStringLiteral("Second ") + name, QString()))});
        }
        entries.append({QStringLiteral("manifest.json"), manifest()});

        const BackupImportResult result = BackupService(f.database.get()).importBackup(makeArchive(entries), mode);
        QVERIFY(result.errors.isEmpty());
        QCOMPARE(result.accountsImported, imported);
        QCOMPARE(result.accountsSkipped, skipped);
        // Ordered by id: the second copies never win, and in mode 0 the stored c stays.
        QCOMPARE(f.scalar(QStringLiteral("SELECT group_concat(name, ',') FROM (SELECT name FROM accounts ORDER BY id)"))
                     .toString(),
                 mode == 1 ? QStringLiteral("First a,First b,First c") : QStringLiteral("First a,First b,Stored"));
    }

    void storedEntriesRestoreAndDamagedOnesReport()
    {
        ServicesFixture f;
        // Both accounts are stored, not deflated, so their JSON lies in the archive as plain text.
        QByteArray archive = makeArchive(
            {{QStringLiteral("accounts/a.json"), rowJson(accountRow(QStringLiteral("a"), QStringLiteral("Plain"), {}))},
             {QStringLiteral("accounts/b.json"),
              rowJson(accountRow(QStringLiteral("b"), QStringLiteral("Damaged"), {}))},
             {QStringLiteral("manifest.json"), manifest()}},
            {QStringLiteral("accounts/a.json"), QStringLiteral("accounts/b.json")});
        // One flipped letter in b's stored bytes: its checksum no longer matches.
        const qsizetype damaged = archive.indexOf("Damaged");
        QVERIFY(damaged > 0);
        archive[damaged] = 'd';

        const BackupImportResult result = BackupService(f.database.get()).importBackup(archive, 1);
        // Only b is reported, as damaged; the import goes on and takes a.
        QCOMPARE(result.errors, QStringList{QStringLiteral("accounts/b.json: damaged")});
        QCOMPARE(result.accountsImported, 1);
        // 'a' is the only account stored.
        QCOMPARE(f.scalar(QStringLiteral("SELECT name FROM accounts")).toString(), QStringLiteral("Plain"));
    }

    // Each row gives a fault set up on the target's connection and the errors a restore must then
    // report.
    void failedRestoreKeepsTheOldDataWhole_data()
    {
        QTest::addColumn<QString>("sabotage");
        QTest::addColumn<QStringList>("errors");

        // The whole-restore failure message; %1 is the database's own error text.
        const QString failed = QStringLiteral("The backup could not be restored: %1. No data was changed.");
        // abs() of the lowest integer is an error of the database, not of the row.
        QTest::newRow("database error at the last table")
            << QStringLiteral("CREATE TRIGGER sabotage BEFORE INSERT ON reconciliations BEGIN "
                              "SELECT abs(-9223372036854775808); END")
            << QStringList({failed.arg(QStringLiteral("integer overflow")),
                            QStringLiteral("reconciliations/recon-2.json: unexpected error")});
        // With deferred checks the orphan category only fails at the commit.
        QTest::newRow("commit refused") << QStringLiteral("PRAGMA defer_foreign_keys = ON")
                                        << QStringList{failed.arg(QStringLiteral("FOREIGN KEY constraint failed"))};
    }

    // A restore that fails at the last table or at its commit must leave all six tables as they
    // were before it began.
    void failedRestoreKeepsTheOldDataWhole()
    {
        QFETCH(QString, sabotage);
        QFETCH(QStringList, errors);

        ServicesFixture source;
        fillEveryTable(source);
        // The source changes after the common fill, so a restore that got through would visibly
        // change the target.
        for (const char *sql :
             {"UPDATE accounts SET name = 'Renamed', updated_at = '2025-01-01T00:00:00Z' WHERE id = 'acc-1'",
              "INSERT INTO accounts (id, name, created_at, updated_at) VALUES ('acc-3', 'Extra', "
              "'2025-01-01T00:00:00Z', '2025-01-01T00:00:00Z')",
              "UPDATE transactions SET amount = -1 WHERE id = 'tx-1'",
              "DELETE FROM split_lines WHERE id = 'sl-2'",
              "INSERT INTO reconciliations (id, account_id, statement_date, statement_balance, reconciled_balance, "
              "completed_at, created_at, updated_at) VALUES ('recon-2', 'acc-3', '2025-01-31', 1, 1, "
              "'2025-02-01T00:00:00Z', '2025-02-01T00:00:00Z', '2025-02-01T00:00:00Z')"})
            QVERIFY(source.exec(QString::fromLatin1(sql)));
        Entries entries = readArchive(BackupService(source.database.get()).exportBackup());
        // Prepended so it is the first entry; its parent is in neither the archive nor the target.
        entries.prepend({QStringLiteral("categories/orphan.json"),
                         rowJson(categoryRow(QStringLiteral("orphan"), QStringLiteral("missing")))});
        const QByteArray archive = makeArchive(entries);

        ServicesFixture target;
        // The target holds the original ten rows; before is taken ahead of the fault so the
        // fault's own changes are not part of it.
        fillEveryTable(target);
        QMap<QString, QMap<QString, QJsonObject>> before;
        for (const QString &table : kTables)
            before.insert(table, dump(target, table));
        QVERIFY(target.exec(sabotage));

        // Replace all, so every row in the archive would change or add to the target if it went
        // through.
        const BackupImportResult result = BackupService(target.database.get()).importBackup(archive, 1);
        QCOMPARE(result.errors, errors);
        QVERIFY(result.aborted);
        // Rows written before the failure are not counted as imported, since they were all undone.
        QCOMPARE(result.totalImported(), 0);
        // The skipped rows, at least the orphan category, are still counted.
        QVERIFY(result.totalSkipped() > 0);
        for (const QString &table : kTables)
            QCOMPARE(dump(target, table), before.value(table));
        // The failure must not leave the database in its bulk-write state, which would affect
        // later writes.
        QVERIFY(!target.database->isBulkWriteInProgress());
    }

    // Each row gives the mode, the local transaction's updated_at after an edit, and whether the
    // backup's lines win.
    void splitTransactionRestoresWhole_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("localUpdatedAt");
        QTest::addColumn<bool>("backupLines");

        // The exported transaction is stamped 2024-05-01T10:00:00Z: earlier is an hour before
        // that, later a day after.
        const QString earlier = QStringLiteral("2024-05-01T09:00:00Z");
        const QString later = QStringLiteral("2024-05-02T10:00:00Z");
        QTest::newRow("replace all") << 1 << later << true;
        QTest::newRow("skip existing") << 0 << later << false;
        QTest::newRow("keep newer, local edit newer") << 2 << later << false;
        // The local edit at 09:00 is older than the backup's 10:00, so the backup's transaction
        // and lines come back.
        QTest::newRow("keep newer, backup newer") << 2 << earlier << true;
    }

    // The register re-saves a transaction's lines as a whole, with new ids.
    void splitTransactionRestoresWhole()
    {
        QFETCH(int, mode);
        QFETCH(QString, localUpdatedAt);
        QFETCH(bool, backupLines);

        // A split transaction of -10000 over two lines, which is then exported before any local
        // change.
        ServicesFixture f;
        f.addAccount(QStringLiteral("acc"));
        const QStringList arrange = {
            "INSERT INTO categories (id, name, created_at, updated_at) VALUES ('food', 'Food', "
            "'2024-01-01T00:00:00Z', '2024-01-01T00:00:00Z')",
            "INSERT INTO categories (id, name, created_at, updated_at) VALUES ('home', 'Home', "
            "'2024-01-01T00:00:00Z', '2024-01-01T00:00:00Z')",
            "INSERT INTO transactions (id, account_id, date, payee, amount, is_split, created_at, updated_at) "
            "VALUES ('tx', 'acc', '2024-05-01', 'Market', -10000, 1, '2024-05-01T10:00:00Z', "
            "'2024-05-01T10:00:00Z')",
            "INSERT INTO split_lines (id, transaction_id, category_id, amount, created_at, updated_at) VALUES "
            "('old-1', 'tx', 'food', -6000, '2024-05-01T10:00:00Z', '2024-05-01T10:00:00Z')",
            "INSERT INTO split_lines (id, transaction_id, category_id, amount, created_at, updated_at) VALUES "
            "('old-2', 'tx', 'home', -4000, '2024-05-01T10:00:00Z', '2024-05-01T10:00:00Z')",
        };
        for (const QString &sql : arrange)
            QVERIFY(f.exec(sql));
        const QByteArray archive = BackupService(f.database.get()).exportBackup();

        const QDateTime stamp = QDateTime::fromString(localUpdatedAt, Qt::ISODate);
        // Three new lines of -5000, -2500 and -2500, still -10000 in all, with new ids, as the
        // register writes them.
        QList<SplitLine> lines(3);
        for (int i = 0; i < 3; ++i)
            lines[i] = SplitLine{QStringLiteral("new-%1").arg(i + 1), QString(), QStringLiteral("food"),
                                 i == 0 ? -5000 : -2500, QString(), stamp, stamp};
        // Replaces the transaction's lines in one call; the old ids old-1 and old-2 are gone
        // afterwards.
        QVERIFY(SplitLineRepository(f.database.get()).replaceForTransaction(QStringLiteral("tx"), lines));
        // Sets the transaction's stamp that keep-newer compares with the backup's 10:00.
        QVERIFY(f.exec(QStringLiteral("UPDATE transactions SET updated_at = '%1' WHERE id = 'tx'").arg(localUpdatedAt)));

        const BackupImportResult result = BackupService(f.database.get()).importBackup(archive, mode);
        QVERIFY(result.errors.isEmpty());
        // When the backup wins, the transaction and both its lines are imported; otherwise both
        // lines are skipped with the transaction.
        QCOMPARE(result.transactionsImported, backupLines ? 1 : 0);
        QCOMPARE(result.splitLinesImported, backupLines ? 2 : 0);
        QCOMPARE(result.splitLinesSkipped, backupLines ? 0 : 2);
        QStringList ids;
        QSqlQuery query(*f.database->db());
        QVERIFY(query.exec(QStringLiteral("SELECT id FROM split_lines WHERE transaction_id = 'tx' ORDER BY id")));
        while (query.next())
            ids.append(query.value(0).toString());
        // The lines come back as one set, never a mix of old and new ids.
        QCOMPARE(ids, backupLines ? QStringList({"old-1", "old-2"}) : QStringList({"new-1", "new-2", "new-3"}));
        // The sum stays -10000 whichever set is kept, so the transaction still balances.
        QCOMPARE(f.count(QStringLiteral("SELECT SUM(amount) FROM split_lines WHERE transaction_id = 'tx'")), -10000);
    }

    // A row holding a value its column cannot store as it is gets skipped;
    // a number that would be stored as another says which column holds it.
    void valuesThatDoNotFitTheirColumnAreSkipped_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QVariant>("stored"); // invalid: the row is skipped
        // Whether the skip also appears in result.errors as "is not a whole number in range";
        // other skips only show in skippedRows.
        QTest::addColumn<bool>("reported");

        // Amounts must be JSON numbers: text is refused even when it reads as a number.
        QTest::newRow("amount with letters") << "amount" << QByteArray("\"12abc\"") << QVariant() << true;
        QTest::newRow("amount as text") << "amount" << QByteArray("\"12\"") << QVariant() << true;
        // -9223372036854775808, the lowest 64-bit integer, is refused, while one above it, further
        // down, is accepted.
        QTest::newRow("lowest amount") << "amount" << QByteArray("-9223372036854775808") << QVariant() << true;
        // 1e19 is past the largest 64-bit integer, about 9.22e18.
        QTest::newRow("amount beyond 64 bits") << "amount" << QByteArray("1e19") << QVariant() << true;
        QTest::newRow("amount of 1e20") << "amount" << QByteArray("1e20") << QVariant() << true;
        QTest::newRow("amount of 1e300") << "amount" << QByteArray("-1e300") << QVariant() << true;
        QTest::newRow("amount as list") << "amount" << QByteArray("[1]") << QVariant() << true;
        QTest::newRow("amount with a fraction") << "amount" << QByteArray("12.5") << QVariant() << true;
        QTest::newRow("negative amount with a fraction") << "amount" << QByteArray("-1250.7") << QVariant() << true;
        // Even a fraction of 1e-11 makes an amount not whole.
        QTest::newRow("amount a hair off whole") << "amount" << QByteArray("100.00000000001") << QVariant() << true;
        // Booleans are no amounts, though flags take them.
        QTest::newRow("amount as true") << "amount" << QByteArray("true") << QVariant() << true;
        QTest::newRow("amount as false") << "amount" << QByteArray("false") << QVariant() << true;
        // Flags must be whole numbers or booleans: neither text nor 0.5 is a flag.
        QTest::newRow("flag as text") << "cleared" << QByteArray("\"yes\"") << QVariant() << true;
        QTest::newRow("flag with a fraction") << "cleared" << QByteArray("0.5") << QVariant() << true;
        // Dates are skipped without an error message: no month 13, no other layout, no missing
        // padding, no time part, no number and no empty text.
        QTest::newRow("no such month") << "date" << QByteArray("\"2024-13-01\"") << QVariant() << false;
        QTest::newRow("date as typed") << "date" << QByteArray("\"5/1/2024\"") << QVariant() << false;
        QTest::newRow("date without padding") << "date" << QByteArray("\"2024-5-1\"") << QVariant() << false;
        QTest::newRow("date with time") << "date" << QByteArray("\"2024-05-01T10:00:00Z\"") << QVariant() << false;
        QTest::newRow("date as number") << "date" << QByteArray("20240501") << QVariant() << false;
        QTest::newRow("empty date") << "date" << QByteArray("\"\"") << QVariant() << false;
        // A payee must be text, and it and the amount must be present.
        QTest::newRow("payee as number") << "payee" << QByteArray("42") << QVariant() << false;
        QTest::newRow("payee missing") << "payee" << QByteArray("null") << QVariant() << false;
        QTest::newRow("amount missing") << "amount" << QByteArray("null") << QVariant() << false;

        QTest::newRow("next to lowest amount")
            << "amount" << QByteArray("-9223372036854775807") << QVariant(qlonglong(-9223372036854775807LL)) << false;
        // A whole number written with a fraction or an exponent is stored as that integer: -1250.0
        // as -1250 and 1.25e3 as 1250.
        QTest::newRow("whole amount written with a fraction")
            << "amount" << QByteArray("-1250.0") << QVariant(qlonglong(-1250)) << false;
        QTest::newRow("whole amount written with an exponent")
            << "amount" << QByteArray("1.25e3") << QVariant(qlonglong(1250)) << false;
        // true and false are stored as 1 and 0 in flag columns.
        QTest::newRow("flag as true") << "cleared" << QByteArray("true") << QVariant(qlonglong(1)) << false;
        QTest::newRow("flag as false") << "reconciled" << QByteArray("false") << QVariant(qlonglong(0)) << false;
        // 12:00 at +02, written with a lower-case t, is 10:00 UTC and is stored in the canonical
        // form.
        QTest::newRow("stamp in another form") << "updated_at" << QByteArray("\"2024-05-01t12:00:00+02\"")
                                               << QVariant(QStringLiteral("2024-05-01T10:00:00Z")) << false;
        // A stamp is bookkeeping: one that cannot be read counts as the oldest.
        QTest::newRow("stamp that is no time") << "updated_at" << QByteArray("\"soon\"")
                                               << QVariant(QStringLiteral("0001-01-01T00:00:00Z")) << false;
        // A number of seconds is not read as a stamp; it too becomes the oldest stamp.
        QTest::newRow("stamp as number") << "updated_at" << QByteArray("1714557600")
                                         << QVariant(QStringLiteral("0001-01-01T00:00:00Z")) << false;
        // A missing creation stamp is stored as the oldest stamp, not NULL.
        QTest::newRow("no creation stamp") << "created_at" << QByteArray("null")
                                           << QVariant(QStringLiteral("0001-01-01T00:00:00Z")) << false;
        QTest::newRow("leap day") << "date" << QByteArray("\"2024-02-29\"") << QVariant(QStringLiteral("2024-02-29"))
                                  << false;
        // A null memo stays NULL; "<null>" is only how the comparison shows it.
        QTest::newRow("no memo") << "memo" << QByteArray("null") << QVariant(QStringLiteral("<null>")) << false;
        QTest::newRow("NUL in the payee")
            << "payee" << QByteArray("\"Corner\\u0000 Shop\"") << QVariant(QStringLiteral("Corner Shop")) << false;
        QTest::newRow("payee starting with NUL")
            << "payee" << QByteArray("\"\\u0000\\u0000Grocer\\u0000\"") << QVariant(QStringLiteral("Grocer")) << false;
        // A memo of NULs only becomes an empty text, not NULL.
        QTest::newRow("memo of NULs only") << "memo" << QByteArray("\"\\u0000\\u0000\"") << QVariant(QString(""))
                                           << false;
    }

    // One valid transaction with one value replaced, imported into a database holding its account.
    void valuesThatDoNotFitTheirColumnAreSkipped()
    {
        QFETCH(QString, key);
        QFETCH(QByteArray, json);
        QFETCH(QVariant, stored);
        QFETCH(bool, reported);

        ServicesFixture f;
        f.addAccount(QStringLiteral("acc"));
        QJsonObject row{{QStringLiteral("id"), QStringLiteral("t")},
                        {QStringLiteral("account_id"), QStringLiteral("acc")},
                        {QStringLiteral("date"), QStringLiteral("2024-05-01")},
                        {QStringLiteral("payee"), QStringLiteral("Grocer")},
                        {QStringLiteral("memo"), QStringLiteral("weekly")},
                        {QStringLiteral("amount"), -100},
                        {QStringLiteral("created_at"), QStringLiteral("2024-05-01T10:00:00Z")},
                        {QStringLiteral("updated_at"), QStringLiteral("2024-05-01T10:00:00Z")}};
        // Wrapped in an object so any JSON value, a bare number or null included, can be parsed
        // and taken out again.
        const QJsonDocument value = QJsonDocument::fromJson("{\"v\": " + json + "}");
        QVERIFY(value.isObject());
        // insert replaces the value under the key; a parsed null stays in the row as a JSON null,
        // not as a missing key.
        row.insert(key, value.object().value(QStringLiteral("v")));
        const QByteArray archive = makeArchive({{QStringLiteral("transactions/t.json"), rowJson(row)},
                                                {QStringLiteral("manifest.json"), manifest()}});

        const BackupImportResult result = BackupService(f.database.get()).importBackup(archive, 1);
        // Only values meant for whole-number columns give a message in errors, naming the column.
        QCOMPARE(result.errors,
                 reported ? QStringList{QStringLiteral("transactions/t.json: %1 is not a whole number in range").arg(key)}
                          : QStringList());
        QVERIFY(!result.aborted);
        // Exactly one of imported and skipped is 1.
        QCOMPARE(result.transactionsImported, stored.isValid() ? 1 : 0);
        QCOMPARE(result.transactionsSkipped, stored.isValid() ? 0 : 1);
        // Every skipped row says which and why.
        QCOMPARE(result.skippedRows.size(), stored.isValid() ? 0 : 1);
        if (!stored.isValid()) {
            QCOMPARE(result.skippedRows.constFirst().path, QStringLiteral("transactions/t.json"));
            // The reason begins with the column's name, for example "amount is not a whole number
            // in range".
            QVERIFY2(result.skippedRows.constFirst().reason.startsWith(key),
                qPrintable(result.skippedRows.constFirst().reason));
        }
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM transactions")), stored.isValid() ? 1 : 0);
        if (stored.isValid()) {
            const QVariant actual = f.scalar(QStringLiteral("SELECT %1 FROM transactions").arg(key));
            // The scalar read gives a null QVariant for SQL NULL, mapped to the marker text used
            // in the data rows.
            QCOMPARE(actual.isNull() ? QVariant(QStringLiteral("<null>")) : actual, stored);
        }
    }

    // Upgraded data folders hold stamps an earlier release stored as they
    // came; the export writes them out as they are. Restored in any mode,
    // every row is kept, the stamp stored as the oldest there is (a deletion
    // stays a deletion), and the result counts the rows that carried one.
    void rowsWithUnreadableStampsAreKept_data()
    {
        // Each row gives an unreadable stamp text, the column it is written into and the import
        // mode.
        QTest::addColumn<QString>("stamp");
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("mode");

        const QList<std::pair<const char *, const char *>> stamps = {
            {"no time", "yesterday"},
            {"no such day", "2024-02-30T10:00:00Z"},
            {"leap second", "2024-12-31T23:59:60Z"},
            {"past the year 9999 in UTC", "9999-12-31T20:00:00-05:00"},
            {"empty", ""},
        };
        // The mode does not change the outcome, since the target is empty and every row is new.
        const QList<std::pair<const char *, int>> modes = {{"skip existing", 0}, {"replace all", 1}, {"keep newer", 2}};
        for (const auto &[form, stamp] : stamps) {
            for (const char *column : {"created_at", "updated_at", "deleted_at"}) {
                for (const auto &[modeName, mode] : modes) {
                    // Five forms × three columns × three modes give 45 rows.
                    QTest::addRow("%s, %s, %s", form, column, modeName)
                        << QString::fromUtf8(stamp) << QString::fromLatin1(column) << mode;
                }
            }
        }
    }

    // Stamps written straight into the source database are exported as they are, then every row
    // must still import, with the stamp stored as the oldest.
    void rowsWithUnreadableStampsAreKept()
    {
        QFETCH(QString, stamp);
        QFETCH(QString, column);
        QFETCH(int, mode);

        ServicesFixture source;
        fillEveryTable(source);
        int marked = 0;
        for (const QString &table : kTables) {
            QSqlQuery query(*source.database->db());
            // Every row of the table gets the same stamp text; a table without the column fails
            // the update and is passed over.
            if (!query.exec(QStringLiteral("UPDATE %1 SET %2 = '%3'").arg(table, column, stamp)))
                continue; // the table has no such column
            // Adds the rows changed, to compare with the import's unreadableStamps count.
            marked += query.numRowsAffected();
        }
        QVERIFY(marked >= 6);
        // Counted before the export: with deleted_at marked, every transaction carries a non-NULL
        // deletion, even the empty text, so live can be 0.
        const int live = source.count(QStringLiteral("SELECT COUNT(*) FROM transactions WHERE deleted_at IS NULL"));
        const QByteArray archive = BackupService(source.database.get()).exportBackup();
        // The export does not refuse the unreadable stamps.
        QVERIFY(!archive.isEmpty());

        ServicesFixture target;
        const BackupImportResult result = BackupService(target.database.get()).importBackup(archive, mode);
        // No row is skipped or listed: each of the ten is imported whatever its stamp.
        QVERIFY(!result.aborted);
        QCOMPARE(result.totalSkipped(), 0);
        QCOMPARE(result.totalImported(), 10);
        QVERIFY(result.skippedRows.isEmpty());
        // Each row whose stamp could not be read is counted once, for example 2 when deleted_at is
        // set on the fixture's two transactions only.
        QCOMPARE(result.unreadableStamps, marked);
        for (const QString &table : kTables)
            QCOMPARE(dump(target, table).keys(), dump(source, table).keys());
        int oldest = 0;
        for (const QString &table : kTables) {
            QSqlQuery query(*target.database->db());
            // Tables without the column fail the query and add nothing.
            if (query.exec(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = '0001-01-01T00:00:00Z'")
                        .arg(table, column))
                && query.next())
                oldest += query.value(0).toInt();
        }
        QCOMPARE(oldest, marked);
        // A deletion whose stamp could not be read is still a deletion after the restore, since
        // the oldest stamp is non-NULL.
        QCOMPARE(target.count(QStringLiteral("SELECT COUNT(*) FROM transactions WHERE deleted_at IS NULL")), live);
    }

    // "Keep newer" takes a stamp that cannot be read, in the backup or as
    // stored, as older than any that can; only an empty backup stamp takes
    // the backup's row, whatever is stored.
    void anUnreadableStampIsOlderThanAnyOther_data()
    {
        // Each row gives the stored updated_at, the backup's updated_at and which account name
        // keep-newer leaves.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("backup");
        QTest::addColumn<QString>("kept");

        QTest::newRow("backup's no time") << "2020-01-01T00:00:00Z" << "yesterday" << "Stored";
        // The backup's stamp past the year 9999 cannot be read, so even a 1969 stored stamp counts
        // as newer.
        QTest::newRow("backup's past 9999, stored before 1970")
            << "1969-07-20T20:17:00Z" << "9999-12-31T20:00:00-05:00" << "Stored";
        QTest::newRow("stored no time") << "yesterday" << "2020-01-01T00:00:00Z" << "Backup";
        // The stored leap-second stamp cannot be read, so even a 1969 backup stamp wins.
        QTest::newRow("stored leap second") << "2024-12-31T23:59:60Z" << "1969-07-20T20:17:00Z" << "Backup";
        QTest::newRow("stored empty") << "" << "1969-07-20T20:17:00Z" << "Backup";
        // Neither stamp reads: the stored row stays.
        QTest::newRow("neither") << "2024-02-30T10:00:00Z" << "yesterday" << "Stored";
        // An empty backup stamp always takes the backup's row, even against an empty stored stamp.
        QTest::newRow("backup's empty") << "2024-05-01T10:00:00Z" << "" << "Backup";
        QTest::newRow("backup's empty, stored no time") << "yesterday" << "" << "Backup";
        QTest::newRow("both empty") << "" << "" << "Backup";
    }

    void anUnreadableStampIsOlderThanAnyOther()
    {
        QFETCH(QString, stored);
        QFETCH(QString, backup);
        QFETCH(QString, kept);

        ServicesFixture f;
        // The stored stamp goes in as raw text, bypassing any reading the import would do.
        QVERIFY(f.exec(QStringLiteral("INSERT INTO accounts (id, name, created_at, updated_at) VALUES "
                                      "('a', 'Stored', '2019-01-01T00:00:00Z', '%1')")
                           .arg(stored)));
        const QByteArray archive =
            makeArchive({{QStringLiteral("accounts/a.json"), rowJson(accountRow(QStringLiteral("a"), "Backup", backup))},
                         {QStringLiteral("manifest.json"), manifest()}});

        // Mode 2, keep newer.
        const BackupImportResult result = BackupService(f.database.get()).importBackup(archive, 2);
        QVERIFY(!result.aborted);
        QCOMPARE(f.scalar(QStringLiteral("SELECT name FROM accounts WHERE id = 'a'")).toString(), kept);
        // keptStored counts the one stored row kept over the backup's version.
        QCOMPARE(result.keptStored, kept == QLatin1String("Stored") ? 1 : 0);
        // Keeping a stored row is not a skip with a reason.
        QVERIFY(result.skippedRows.isEmpty());
    }

    // Every row a restore skips is listed with its entry and its reason.
    void skippedRowsSayWhy()
    {
        ServicesFixture f;
        // A valid transaction on a given account; each bad row below changes one thing from it.
        const auto transaction = [](const QString &id, const QString &accountId) {
            return QJsonObject{{QStringLiteral("id"), id},
                               {QStringLiteral("account_id"), accountId},
                               {QStringLiteral("date"), QStringLiteral("2024-05-01")},
                               {QStringLiteral("payee"), QStringLiteral("Grocer")},
                               {QStringLiteral("amount"), -100},
                               {QStringLiteral("created_at"), QStringLiteral("2024-05-01T10:00:00Z")},
                               {QStringLiteral("updated_at"), QStringLiteral("2024-05-01T10:00:00Z")}};
        };
        QJsonObject badAmount = transaction(QStringLiteral("t1"), QStringLiteral("acc"));
        badAmount.insert(QStringLiteral("amount"), QStringLiteral("12abc"));
        QJsonObject badDate = transaction(QStringLiteral("t2"), QStringLiteral("acc"));
        badDate.insert(QStringLiteral("date"), QStringLiteral("5/1/2024"));
        QJsonObject noPayee = transaction(QStringLiteral("t3"), QStringLiteral("acc"));
        noPayee.insert(QStringLiteral("payee"), QJsonValue());
        QJsonObject unknownField = transaction(QStringLiteral("t4"), QStringLiteral("acc"));
        unknownField.insert(QStringLiteral("colour"), QStringLiteral("red"));
        // The id is first empty, then removed, so the row has no id key at all.
        QJsonObject noId = transaction(QString(), QStringLiteral("acc"));
        noId.remove(QStringLiteral("id"));
        // A split line of t1, which itself is skipped for its amount.
        const QJsonObject line{{QStringLiteral("id"), QStringLiteral("s1")},
                               {QStringLiteral("transaction_id"), QStringLiteral("t1")},
                               {QStringLiteral("amount"), -100},
                               {QStringLiteral("created_at"), QStringLiteral("2024-05-01T10:00:00Z")},
                               {QStringLiteral("updated_at"), QStringLiteral("2024-05-01T10:00:00Z")}};
        const QByteArray archive = makeArchive({
            {QStringLiteral("accounts/acc.json"), rowJson(accountRow(QStringLiteral("acc"), "Checking", {}))},
            {QStringLiteral("transactions/t1.json"), rowJson(badAmount)},
            {QStringLiteral("transactions/t2.json"), rowJson(badDate)},
            {QStringLiteral("transactions/t3.json"), rowJson(noPayee)},
            {QStringLiteral("transactions/t4.json"), rowJson(unknownField)},
            {QStringLiteral("transactions/t5.json"), rowJson(noId)},
            {QStringLiteral("transactions/t6.json"), rowJson(transaction(QStringLiteral("t6"), QStringLiteral("gone")))},
            {QStringLiteral("transactions/t7.json"), QByteArray("{\"id\": ")},
            {QStringLiteral("transactions/t8.json"), rowJson(transaction(QStringLiteral("t8"), QStringLiteral("acc")))},
            {QStringLiteral("split_lines/s1.json"), rowJson(line)},
            {QStringLiteral("manifest.json"), manifest()},
        });

        // Replace all into an empty database: only acc and t8 can be restored.
        const BackupImportResult result = BackupService(f.database.get()).importBackup(archive, 1);
        QVERIFY(!result.aborted);
        QCOMPARE(result.transactionsImported, 1);
        // t1 to t7 and the split line s1, eight skips in all.
        QCOMPARE(result.totalSkipped(), 8);
        QStringList listed;
        for (const BackupSkippedRow &row : result.skippedRows)
            listed.append(row.path + QStringLiteral(": ") + row.reason);
        // The listing puts t7, which is not JSON, ahead of t6, whose account is neither in the
        // backup nor stored, so reading comes before reference checks; s1 comes last, after its
        // transaction was skipped.
        QCOMPARE(listed, QStringList({
                             "transactions/t1.json: amount is not a whole number in range",
                             "transactions/t2.json: date is not a date",
                             "transactions/t3.json: payee is missing",
                             "transactions/t4.json: colour is no field of this kind of item",
                             "transactions/t5.json: it has no id",
                             "transactions/t7.json: invalid JSON",
                             "transactions/t6.json: it refers to an item that is neither in the backup nor stored",
                             "split_lines/s1.json: its transaction was not restored",
                         }));
    }

    // Every table as the program writes it, with one value changed: money
    // columns take whole numbers only, flags take true and false too, and
    // text comes back without NUL characters.
    void columnsOfEveryTableAsExported_data()
    {
        // Each row gives an exported entry, the key to change, its new JSON value and what the
        // restored column must hold.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QVariant>("stored"); // invalid: the row is refused with a message

        // Opening balances, split amounts, recurring amounts and both reconciliation balances
        // refuse booleans, fractions and 1e20.
        QTest::newRow("opening balance as true") << "accounts/acc-1.json" << "starting_balance"
                                                 << QByteArray("true") << QVariant();
        QTest::newRow("opening balance with a fraction") << "accounts/acc-2.json" << "starting_balance"
                                                         << QByteArray("0.01") << QVariant();
        QTest::newRow("split line amount with a fraction") << "split_lines/sl-1.json" << "amount"
                                                           << QByteArray("-6000.5") << QVariant();
        QTest::newRow("recurring amount as false") << "recurring/rec-1.json" << "amount" << QByteArray("false")
                                                   << QVariant();
        QTest::newRow("statement balance of 1e20") << "reconciliations/recon-1.json" << "statement_balance"
                                                   << QByteArray("1e20") << QVariant();
        QTest::newRow("reconciled balance as true") << "reconciliations/recon-1.json" << "reconciled_balance"
                                                    << QByteArray("true") << QVariant();
        // sort_order also takes whole numbers only.
        QTest::newRow("sort order with a fraction") << "accounts/acc-2.json" << "sort_order" << QByteArray("2.5")
                                                    << QVariant();
        // 50000.0 is whole and is stored as 50000.
        QTest::newRow("reconciled balance written with a fraction")
            << "reconciliations/recon-1.json" << "reconciled_balance" << QByteArray("50000.0")
            << QVariant(qlonglong(50000));
        // Flag columns of every table take true and false as 1 and 0.
        QTest::newRow("shared flag as true") << "accounts/acc-2.json" << "is_shared" << QByteArray("true")
                                             << QVariant(qlonglong(1));
        QTest::newRow("tax flag as false") << "categories/abc-1.json" << "is_tax_relevant" << QByteArray("false")
                                           << QVariant(qlonglong(0));
        QTest::newRow("split flag as true") << "transactions/tx-deleted.json" << "is_split" << QByteArray("true")
                                            << QVariant(qlonglong(1));
        QTest::newRow("automatic posting as false") << "recurring/rec-1.json" << "auto_post" << QByteArray("false")
                                                    << QVariant(qlonglong(0));
        // NUL characters are removed from names and memos of other tables too.
        QTest::newRow("NUL in an account name") << "accounts/acc-2.json" << "name"
                                                << QByteArray("\"Y\\u0000en\"") << QVariant(QStringLiteral("Yen"));
        QTest::newRow("NUL in a split line memo") << "split_lines/sl-1.json" << "memo"
                                                  << QByteArray("\"part\\u0000 one\"")
                                                  << QVariant(QStringLiteral("part one"));
    }

    // Exports the ten-row fixture, changes one value in one entry, and restores the edited archive
    // into an empty database.
    void columnsOfEveryTableAsExported()
    {
        QFETCH(QString, entry);
        QFETCH(QString, key);
        QFETCH(QByteArray, json);
        QFETCH(QVariant, stored);

        ServicesFixture source;
        fillEveryTable(source);
        // Starting from the real export ensures every other row and column is exactly as the
        // program writes it.
        Entries entries = readArchive(BackupService(source.database.get()).exportBackup());
        QString table;
        QString id;
        bool changed = false;
        // Bound by reference, so the edited bytes replace the entry's data in the list.
        for (auto &[name, data] : entries) {
            if (name != entry)
                continue;
            QJsonObject row = QJsonDocument::fromJson(data).object();
            // The key must already be in the exported row, so the test changes a column that
            // really is exported.
            QVERIFY(row.contains(key));
            row.insert(key, QJsonDocument::fromJson("{\"v\": " + json + "}").object().value(QStringLiteral("v")));
            data = rowJson(row);
            id = row.value(QStringLiteral("id")).toString();
            changed = true;
        }
        QVERIFY(changed);
        // The row's table is found by its id; every id in the fixture is different, so one table
        // matches.
        for (const QString &candidate : kTables) {
            if (dump(source, candidate).contains(id))
                table = candidate;
        }
        QVERIFY(!table.isEmpty());

        ServicesFixture target;
        // Mode 1 into an empty database; only the edited row can fail.
        const BackupImportResult result = BackupService(target.database.get()).importBackup(makeArchive(entries), 1);
        QVERIFY(!result.aborted);
        const QMap<QString, QJsonObject> restored = dump(target, table);
        if (!stored.isValid()) {
            // A refused value gives exactly one error naming the entry and the column, and the row
            // is not stored.
            QCOMPARE(result.errors, QStringList{entry + QStringLiteral(": ") + key
                                                + QStringLiteral(" is not a whole number in range")});
            QVERIFY(!restored.contains(id));
            return;
        }
        QVERIFY2(result.errors.isEmpty(), qPrintable(result.errors.join(QLatin1Char('\n'))));
        // An accepted change leaves all ten rows imported.
        QCOMPARE(result.totalImported(), 10);
        QVERIFY(restored.contains(id));
        // Read back through rowToJson, the stored value must equal the expected integer or text.
        QCOMPARE(restored.value(id).value(key).toVariant(), stored);
    }

    void deepCategoryChainRestoresInOnePass()
    {
        // Each category's parent comes after it in the archive.
        constexpr int depth = 2000;
        Entries entries;
        // c1999 comes first and c0, the root, last, so each category's parent only appears after
        // it.
        for (int i = depth - 1; i >= 0; --i)
            entries.append({QStringLiteral("categories/c%1.json").arg(i),
                            rowJson(categoryRow(QStringLiteral("c%1").arg(i),
                                                i == 0 ? QString() : QStringLiteral("c%1").arg(i - 1)))});
        entries.append({QStringLiteral("manifest.json"), manifest()});
        const QByteArray archive = makeArchive(entries);

        ServicesFixture f;
        // The Qt driver's handle is a QVariant holding the SQLite connection; its type name is
        // checked before the cast below.
        const QVariant handle = f.database->db()->driver()->handle();
        QCOMPARE(handle.typeName(), "sqlite3*");
        sqlite3 *connection = *static_cast<sqlite3 *const *>(handle.data());
        int inserts = 0;
        // Traces each statement on the connection and counts those starting with the 24 characters
        // of INSERT INTO "categories".
        sqlite3_trace_v2(
            connection, SQLITE_TRACE_STMT,
            [](unsigned, void *context, void *, void *sql) {
                if (qstrncmp(static_cast<const char *>(sql), "INSERT INTO \"categories\"", 24) == 0)
                    ++*static_cast<int *>(context);
                // Trace callbacks must return 0.
                return 0;
            },
            &inserts);
        const BackupImportResult result = BackupService(f.database.get()).importBackup(archive, 1);
        // Removes the callback right after the import, so no later statement writes to inserts.
        sqlite3_trace_v2(connection, 0, nullptr, nullptr);

        QVERIFY(result.errors.isEmpty());
        QCOMPARE(result.categoriesImported, depth);
        // Each category is inserted once, so the reverse order costs no retries and no second
        // pass.
        QCOMPARE(inserts, depth);
        // The deepest category keeps its link to its parent.
        QCOMPARE(f.scalar(QStringLiteral("SELECT parent_id FROM categories WHERE id = 'c1999'")).toString(),
                 QStringLiteral("c1998"));
    }
};

TALLYRA_TEST(BackupServiceTest)
#include "test_backupservice.moc"

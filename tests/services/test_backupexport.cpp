#include "servicesfixture.h"
#include "support/environmentoverride.h"
#include "support/smallfilesystem.h"
#include "support/testmain.h"

#include "services/backuparchive.h"
#include "services/backupexporter.h"
#include "services/backupservice.h"
#include "services/backupzipwriter.h"

#include <QBuffer>
#include <QSemaphore>
#include <QSignalSpy>
#include <QUuid>

#include <memory>

namespace {

// `count` transactions whose payees hardly compress, so the archive is about
// 150 bytes a row at least.
void fillTransactions(const ServicesFixture &f, int count)
{
    if (!f.exec(QStringLiteral("INSERT INTO accounts (id, name, currency, created_at, updated_at) VALUES ('acc-1', "
                               "'Checking', 'USD', '2024-01-01T00:00:00Z', '2024-01-01T00:00:00Z')"))
        || !f.exec(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
            "INSERT INTO transactions (id, account_id, date, payee, amount, created_at, updated_at) "
            "SELECT 'tx-' || i, 'acc-1', '2024-05-01', hex(randomblob(96)), -i, '2024-05-01T10:00:00Z', "
            "'2024-05-01T10:00:00Z' FROM n")
                        .arg(count))) {
        qFatal("cannot fill the fixture");
    }
}

// The files in `folder`, with their contents.
QMap<QString, QByteArray> filesIn(const QString &folder)
{
    QMap<QString, QByteArray> files;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden)) {
        QFile file(dir.filePath(name));
        files.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)"));
    }
    return files;
}

// Holds an export before the table named, on the exporter's thread, until
// released.
struct ExportGate
{
    QString table;
    // How long it holds when nobody releases it.
    int holdMs = 30000;
    QSemaphore held;
    QSemaphore released;

    BackupExporter::Gate gate()
    {
        return [this](const QString &name) {
            if (name != table)
                return;
            held.release();
            released.tryAcquire(1, holdMs);
        };
    }
};

// How many files the process holds open in `folder`, named or not (a file
// made without a name shows as "#<inode> (deleted)" there).
int openFilesIn(const QString &folder)
{
    const QString prefix = QDir(folder).canonicalPath() + QLatin1Char('/');
    int count = 0;
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QString &fd : descriptors.entryList(QDir::Files | QDir::System)) {
        if (QFile::symLinkTarget(descriptors.filePath(fd)).startsWith(prefix))
            ++count;
    }
    return count;
}

QString entryName(int n)
{
    return QStringLiteral("transactions/%1.json").arg(QUuid::createUuidV5(QUuid(), QString::number(n)).toString(QUuid::WithoutBraces));
}

QByteArray entryData(int n)
{
    return QByteArray("{\n    \"amount\": ") + QByteArray::number(-n) + "\n}\n";
}

} // namespace

// A backup export writes its archive into a file beside the target as the
// rows are read, and the file takes the target's name only when complete.
class BackupExportTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Held before the last tables, the rows read so far already take room
    // on the disk, while an earlier backup under the chosen name stays as it
    // was; at the end the folder holds the new backup only.
    void archiveIsWrittenAsTheRowsAreRead()
    {
        constexpr int rows = 2000;
        ServicesFixture source;
        fillTransactions(source, rows);
        SmallFileSystem disk(16 * 1024 * 1024);
        if (!disk.isMounted())
            QSKIP("mounting a small file system is not allowed here");
        const QString path = disk.filePath(QStringLiteral("backup.zip"));
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write("earlier backup") > 0);
        earlier.close();

        BackupExporter exporter(source.database.get());
        ExportGate gate;
        gate.table = QStringLiteral("reconciliations");
        exporter.setGate(gate.gate());
        QSignalSpy finished(&exporter, &BackupExporter::finished);
        const qint64 freeBefore = disk.freeBytes();
        QVERIFY(exporter.start(path));
        QVERIFY(gate.held.tryAcquire(1, 30000));

        QCOMPARE(filesIn(disk.path()), (QMap<QString, QByteArray>{{"backup.zip", "earlier backup"}}));
        // At least the payees' own bytes, two hex digits a random byte.
        const qint64 taken = freeBefore - disk.freeBytes();
        QVERIFY2(taken >= rows * 96, qPrintable(QString::number(taken)));

        gate.released.release();
        QVERIFY(finished.wait(30000));
        const auto result = finished.first().first().value<BackupExportResult>();
        QCOMPARE(result.outcome, BackupExportResult::Saved);
        const QMap<QString, QByteArray> after = filesIn(disk.path());
        QCOMPARE(after.keys(), QStringList({QStringLiteral("backup.zip")}));
        ServicesFixture target;
        const BackupImportResult restored =
            BackupService(target.database.get()).importBackup(after.first(), BackupImportMode::ReplaceAll);
        QVERIFY2(restored.errors.isEmpty(), qPrintable(restored.errors.join(QLatin1Char('\n'))));
        QCOMPARE(restored.transactionsImported, rows);
    }

    // A disk that fills up half-way, or an export let go half-way: no
    // backup is reported saved, the earlier file keeps its bytes (or there
    // is still none) and nothing else is left in the folder.
    void failedExportLeavesTheFolderAsItWas_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("earlierFile");
        for (const char *fault : {"disk fills", "let go"}) {
            QTest::newRow(QByteArray(fault).append(", earlier backup").constData()) << fault << true;
            QTest::newRow(QByteArray(fault).append(", no earlier backup").constData()) << fault << false;
        }
    }

    void failedExportLeavesTheFolderAsItWas()
    {
        QFETCH(QString, fault);
        QFETCH(bool, earlierFile);
        constexpr int rows = 2000;
        ServicesFixture source;
        fillTransactions(source, rows);
        SmallFileSystem disk(4 * 1024 * 1024);
        if (!disk.isMounted())
            QSKIP("mounting a small file system is not allowed here");
        const QString folder = disk.filePath(QStringLiteral("backups"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/backup.zip");
        if (earlierFile) {
            QFile earlier(path);
            QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write("earlier backup") > 0);
        }
        const QMap<QString, QByteArray> before = filesIn(folder);
        // The archive takes well over the room left: it fails on the way.
        if (fault == QLatin1String("disk fills"))
            QVERIFY(disk.fillLeaving(rows * 96 / 2));

        auto exporter = std::make_unique<BackupExporter>(source.database.get());
        // Let go while held: the export stops when the gate gives way.
        ExportGate gate;
        gate.table = QStringLiteral("split_lines");
        gate.holdMs = 3000;
        if (fault == QLatin1String("let go"))
            exporter->setGate(gate.gate());
        QSignalSpy finished(exporter.get(), &BackupExporter::finished);
        QVERIFY(exporter->start(path));
        if (fault == QLatin1String("let go")) {
            QVERIFY(gate.held.tryAcquire(1, 30000));
            exporter.reset();
            QCOMPARE(finished.count(), 0);
        } else {
            QVERIFY(finished.wait(30000));
            const auto result = finished.first().first().value<BackupExportResult>();
            QCOMPARE(result.outcome, BackupExportResult::FileFailed);
            QCOMPARE(result.reason, QStringLiteral("No space left on device"));
        }
        QCOMPARE(filesIn(folder), before);
    }

    // The archive is the one file the export makes in the chosen folder:
    // the directory that outgrows memory is kept elsewhere, so that not even
    // an export killed part of the way leaves it there.
    void directoryIsNeverKeptInTheChosenFolder()
    {
        // Past the directory's share of memory, at about seventy bytes an entry.
        constexpr int rows = 20000;
        ServicesFixture source;
        fillTransactions(source, rows);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("backup.zip"));
        BackupExporter exporter(source.database.get());
        ExportGate gate;
        gate.table = QStringLiteral("split_lines");
        exporter.setGate(gate.gate());
        QSignalSpy finished(&exporter, &BackupExporter::finished);
        QVERIFY(exporter.start(path));
        QVERIFY(gate.held.tryAcquire(1, 30000));

        const int open = openFilesIn(folder.path());
        const QStringList named = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        gate.released.release();
        QVERIFY(finished.wait(30000));
        // The archive being written, without a name where the file system allows.
        QCOMPARE(open, 1);
        QVERIFY2(named.size() <= 1, qPrintable(named.join(u',')));
        QCOMPARE(finished.first().first().value<BackupExportResult>().outcome, BackupExportResult::Saved);
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList({QStringLiteral("backup.zip")}));
    }

    // The temporary folder is the directory's only when it has room: with
    // none at all, none past its first part, or room to open a file but not
    // to write it, the backup is saved all the same and reads back whole,
    // and nothing is left in the temporary folder.
    void temporaryFolderWithoutRoomCostsNoBackup_data()
    {
        QTest::addColumn<qint64>("roomLeft");
        QTest::newRow("no room at all") << qint64(0);
        QTest::newRow("room for part of the first move") << qint64(512 * 1024);
        QTest::newRow("room for the first move only") << qint64(1536 * 1024);
    }

    void temporaryFolderWithoutRoomCostsNoBackup()
    {
        QFETCH(qint64, roomLeft);
        // About three times the directory's share of memory.
        constexpr int rows = 40000;
        ServicesFixture source;
        fillTransactions(source, rows);
        ServicesFixture target;
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("backup.zip"));
        SmallFileSystem temporary(8 * 1024 * 1024);
        if (!temporary.isMounted())
            QSKIP("mounting a small file system is not allowed here");
        QVERIFY(roomLeft == 0 ? temporary.fill() : temporary.fillLeaving(roomLeft));
        const QStringList temporaryBefore = QDir(temporary.path()).entryList(QDir::AllEntries | QDir::Hidden);
        EnvironmentOverride temporaryFolder("TMPDIR", QFile::encodeName(temporary.path()));
        QCOMPARE(QDir::tempPath(), temporary.path());

        BackupExporter exporter(source.database.get());
        QSignalSpy finished(&exporter, &BackupExporter::finished);
        QVERIFY(exporter.start(path));
        QVERIFY(finished.wait(60000));
        const auto result = finished.first().first().value<BackupExportResult>();
        QVERIFY2(result.outcome == BackupExportResult::Saved, qPrintable(result.reason));
        QCOMPARE(QDir(temporary.path()).entryList(QDir::AllEntries | QDir::Hidden), temporaryBefore);

        QFile archive(path);
        QVERIFY(archive.open(QIODevice::ReadOnly));
        const BackupImportResult restored =
            BackupService(target.database.get()).importBackup(archive.readAll(), BackupImportMode::ReplaceAll);
        QVERIFY2(restored.errors.isEmpty(), qPrintable(restored.errors.join(QLatin1Char('\n'))));
        QCOMPARE(restored.transactionsImported, rows);
    }

    // However the directory is kept (in memory, or in a file of its own once
    // it outgrows its share of memory), and past the 65,535 entries a plain
    // ZIP directory can count, the archive is the same and every entry
    // reads back as written.
    void everyEntryReadsBack_data()
    {
        QTest::addColumn<int>("entries");
        QTest::newRow("3,000 entries") << 3000;
        QTest::newRow("70,000 entries") << 70000;
    }

    void everyEntryReadsBack()
    {
        QFETCH(int, entries);
        const QDateTime stamp(QDate(2024, 5, 1), QTime(10, 30, 12));
        QBuffer memory;
        QVERIFY(memory.open(QIODevice::WriteOnly));
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("archive.zip")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        {
            BackupZipWriter inMemory(&memory);
            BackupZipWriter inFile(&file, 4096);
            QVERIFY(inMemory.open() && inFile.open());
            for (int n = 0; n < entries; ++n) {
                QVERIFY(inMemory.add(entryName(n), entryData(n), stamp));
                QVERIFY(inFile.add(entryName(n), entryData(n), stamp));
            }
            QVERIFY(!inMemory.directoryInFile());
            QVERIFY(inFile.directoryInFile());
            QVERIFY(inMemory.close() && inFile.close());
        }
        file.close();
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"archive.zip"}));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray archive = file.readAll();
        QVERIFY(archive == memory.data());

        const auto found = BackupArchive::entries(archive, [](const QString &) { return true; });
        QVERIFY(found);
        QCOMPARE(found->size(), entries);
        for (int n = 0; n < entries; ++n) {
            const BackupArchive::Entry &entry = found->at(n);
            QByteArray data;
            QCOMPARE(entry.path, entryName(n));
            QCOMPARE(BackupArchive::read(archive, entry, &data), BackupArchive::Status::Read);
            QCOMPARE(data, entryData(n));
        }
    }
};

TALLYRA_TEST(BackupExportTest)
#include "test_backupexport.moc"

/*
 * Runs StartupMigration::run on a database made one version behind, while a LockHolder keeps that
 * last migration from committing. A 20 ms timer polls the top-level widgets for a visible
 * QProgressDialog. The first tick that finds one optionally closes it, then lets the lock go, so
 * run ends either migrated or stopped. The second test passes a deadline that never expires and
 * checks that no dialog ever shows and that the file still reaches the same version as a directly
 * migrated one.
 */
#include "support/testmain.h"

#include "app/startupmigration.h"
#include "data/database.h"
#include "support/lockholder.h"

#include <QApplication>
#include <QProgressDialog>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>

// The migrations of a start run beside a window that shows their progress.
// Another program holding the write lock keeps a migration from ending for
// as long as the test wants.
namespace {

// Hidden dialogs are skipped, so a dialog that was closed but not yet deleted does not count as
// shown.
QProgressDialog *shownProgress()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<QProgressDialog *>(widget); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// Uses its own connection; gives -1 when the file does not open or the query fails.
int schemaVersion(const QString &path)
{
    Database database;
    if (!database.open(path))
        return -1;
    QSqlQuery query(*database.db());
    return query.exec(QStringLiteral("SELECT MAX(version) FROM schema_version")) && query.next()
        ? query.value(0).toInt()
        : -1;
}

} // namespace

class StartupMigrationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void progressShowsBeforeTheMigrationEnds_data()
    {
        QTest::addColumn<bool>("closeWindow");
        QTest::newRow("the migration goes on") << false;
        QTest::newRow("the window is closed") << true;
    }

    void progressShowsBeforeTheMigrationEnds()
    {
        QFETCH(bool, closeWindow);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tallyra.db"));
        int latest = 0;
        {
            Database database;
            QVERIFY(database.open(path) && database.migrate());
            QSqlQuery query(*database.db());
            QVERIFY(query.exec(QStringLiteral("SELECT MAX(version) FROM schema_version")) && query.next());
            latest = query.value(0).toInt();
            // Removing the newest row leaves exactly one migration to run: if latest is 9,
            // MAX(version) reads 8 afterwards.
            QVERIFY(query.exec(QStringLiteral("DELETE FROM schema_version WHERE version = %1").arg(latest)));
        }

        // Taken only after the block above has closed its connection. While it is held, the
        // remaining migration cannot commit.
        auto holder = std::make_unique<LockHolder>(path);
        QVERIFY(holder->isHolding());
        bool shownWhileHeld = false;
        QTimer watch;
        watch.setInterval(20);
        // This can fire only if run keeps the event loop turning. Stopping the timer first makes
        // the lambda act once. The release lets the migration go on, or lets it stop after the
        // close.
        connect(&watch, &QTimer::timeout, this, [&] {
            QProgressDialog *progress = shownProgress();
            if (!progress)
                return;
            watch.stop();
            shownWhileHeld = true;
            if (closeWindow)
                progress->close();
            holder->release();
        });
        watch.start();

        Database::Failure failure;
        const StartupMigration::Result result = StartupMigration::run(path, &failure);
        watch.stop();
        // Destroying the holder lets the lock go even when no tick ever found the dialog.
        holder.reset();

        QVERIFY(shownWhileHeld);
        QCOMPARE(result, closeWindow ? StartupMigration::Result::Stopped : StartupMigration::Result::Migrated);
        QCOMPARE(schemaVersion(path), closeWindow ? latest - 1 : latest);
        // QTRY, since the dialog may hide only once pending events have run.
        QTRY_VERIFY(!shownProgress());
    }

    // A migration that ends before the progress is due shows no window,
    // however long the machine takes: the clock stands still until it ends.
    void quickMigrationShowsNoWindow()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tallyra.db"));
        bool shown = false;
        QTimer watch;
        watch.setInterval(5);
        // Any single tick that sees a dialog sets shown for good.
        connect(&watch, &QTimer::timeout, this, [&] { shown = shown || shownProgress(); });
        watch.start();
        Database::Failure failure;
        QCOMPARE(StartupMigration::run(path, &failure, QDeadlineTimer(QDeadlineTimer::Forever)),
            StartupMigration::Result::Migrated);
        // Whatever the migration left for the event loop runs too.
        QCoreApplication::processEvents();
        QVERIFY(!shown);
        QVERIFY(!shownProgress());
        // A file migrated without StartupMigration gives the version to expect.
        const QString direct = dir.filePath(QStringLiteral("direct.db"));
        {
            Database database;
            QVERIFY(database.open(direct) && database.migrate());
        }
        QCOMPARE(schemaVersion(path), schemaVersion(direct));
    }
};

TALLYRA_TEST(StartupMigrationTest)
#include "test_startupmigration.moc"

#include "app/startupmigration.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QProgressDialog>
#include <QThread>

#include <sqlite3.h>

#include <atomic>
#include <memory>

namespace {

// What the migration thread shares with the window's thread.
struct Run
{
    // Set on the window's thread; the migration's statements give up at
    // their next step.
    std::atomic<bool> stopped = false;
    bool migrated = false;
    Database::Failure failure;
    int busyTimeoutMs = 0;
};

constexpr int kBusyStepMs = 20;

// Waits for another program's lock as long as the connection would, in
// short steps, so that a stop asked meanwhile is heard at once.
int waitWhileBusy(void *context, int attempt)
{
    const Run *run = static_cast<const Run *>(context);
    if (run->stopped || qint64(attempt) * kBusyStepMs >= run->busyTimeoutMs)
        return 0;
    sqlite3_sleep(kBusyStepMs);
    return 1;
}

void migrateOnThisThread(const QString &path, Run *run, QObject *progressReceiver,
                         const std::function<void(int, int)> &progress)
{
    Database database;
    if (database.open(path)) {
        QObject::connect(&database, &Database::migrationProgress, progressReceiver, progress, Qt::QueuedConnection);
        // Often enough that even a statement on an empty table looks, so a
        // stop asked while the migration waited for the lock is heard.
        sqlite3_progress_handler(
            database.nativeHandle(), 8, [](void *context) { return static_cast<Run *>(context)->stopped ? 1 : 0; },
            run);
        run->busyTimeoutMs = database.busyTimeout();
        sqlite3_busy_handler(database.nativeHandle(), waitWhileBusy, run);
        if (!run->stopped)
            run->migrated = database.migrate();
        sqlite3_progress_handler(database.nativeHandle(), 0, nullptr, nullptr);
        database.setBusyTimeout(run->busyTimeoutMs);
    }
    run->failure = database.lastFailure();
}

} // namespace

StartupMigration::Result StartupMigration::run(const QString &databasePath, Database::Failure *failure,
    QDeadlineTimer showProgressAt)
{
    auto shared = std::make_shared<Run>();
    QObject receiver;
    QPointer<QProgressDialog> dialog;
    int done = 0;
    int total = 0;
    const auto progress = [&](int statementsDone, int statementsTotal) {
        done = statementsDone;
        total = statementsTotal;
        if (dialog) {
            dialog->setMaximum(total);
            dialog->setValue(done);
        }
    };

    std::unique_ptr<QThread> thread(QThread::create(
        [databasePath, shared, &receiver, progress] { migrateOnThisThread(databasePath, shared.get(), &receiver, progress); }));
    QEventLoop loop;
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);

    thread->start();
    // Most starts have nothing or little to migrate: they go on without a
    // window and without running anyone's events early.
    if (!thread->wait(showProgressAt)) {
        dialog = new QProgressDialog(QCoreApplication::translate("StartupMigration",
                                         "Updating the database for this version of Tallyra…"),
            QCoreApplication::translate("StartupMigration", "Quit"), 0, total);
        dialog->setWindowTitle(QStringLiteral("Lumora Tallyra"));
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setAutoReset(false);
        dialog->setAutoClose(false);
        dialog->setMinimumDuration(0);
        dialog->setValue(done);
        // The migration's own transaction is rolled back; the next start
        // begins it again.
        QObject::connect(dialog, &QProgressDialog::canceled, &receiver, [shared] { shared->stopped = true; });
        dialog->show();
        if (!thread->isFinished())
            loop.exec();
        // The loop ended before the migration: the program is ending, as
        // it does at the window's Quit.
        if (!thread->isFinished())
            shared->stopped = true;
        thread->wait();
        if (dialog) {
            dialog->disconnect(&receiver);
            dialog->close();
        }
    }

    if (shared->stopped && !shared->migrated)
        return Result::Stopped;
    if (!shared->migrated) {
        *failure = shared->failure;
        return Result::Failed;
    }
    return Result::Migrated;
}

// A child process for the start-up tests.
//   startupworker app             starts the program as main() does; prints
//                                 "running" once the event loop runs, or
//                                 "refused <failure>" when it cannot start,
//                                 then the text the user reads, its line
//                                 breaks written as "\n";
//                                 quits when its standard input closes.
//                                 Lines on its standard input, each answered
//                                 with a line once done:
//                                   add <n> [memo width]
//                                              saves n transactions one by
//                                              one in an account of its own,
//                                              numbered on from the last
//                                              ("added")
//                                   import <n> <memo width>
//                                              the same in one transaction,
//                                              as an import saves ("added")
//                                   write <sql>
//                                              runs SQL in a transaction of
//                                              its own ("written")
//                                   hold-read  begins a read on a reader of
//                                              the data file, as a register
//                                              or a report being read holds
//                                              one ("holding")
//                                   release-read
//                                              ends it ("released")
//                                   type <text> types into the register's
//                                              new row, unsaved ("typed")
//                                   dialog     opens the new-account dialog,
//                                              which runs its own event
//                                              loop ("dialog")
//                                   export <path>
//                                              starts the program's backup
//                                              export, held on its thread
//                                              before the transactions until
//                                              the main window goes
//                                              ("exporting")
//                                   setting    chooses the dark theme
//                                              ("saved", or "kept back"
//                                              while another program holds
//                                              the database)
//   startupworker migrate <path>  opens and migrates one database file;
//                                 prints "migrated", or "failed busy" or
//                                 "failed other".
//   startupworker lock <folder> [program arguments...]
//                                 takes the data folder's lock; prints the
//                                 result ("Acquired", "HeldByAnotherCopy",
//                                 "Unusable") and keeps the lock until its
//                                 standard input closes. Once it holds the
//                                 lock it starts the program, which outlives
//                                 it, and adds its pid: "Acquired <pid>".
//   startupworker hold <file>     holds the operating system's lock on any
//                                 file; prints "held" or "refused", and keeps
//                                 it until its standard input closes.

#include "app/application.h"
#include "app/appstate.h"
#include "app/datadirectorylock.h"
#include "data/accountrepository.h"
#include "data/database.h"
#include "data/preferencesrepository.h"
#include "data/transactionrepository.h"
#include "register/registerloader.h"
#include "register/registermodel.h"
#include "register/registerscreen.h"
#include "register/registertableview.h"
#include "services/backupexporter.h"
#include "ui/mainwindow.h"
#include "ui/thememanager.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMetaEnum>
#include <QProcess>
#include <QSocketNotifier>
#include <QSqlQuery>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>
#include <functional>
#include <optional>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

void say(const QByteArray &line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

const QString kAccountId = QStringLiteral("worker-account");
constexpr int kHeldExportMs = 60000;

bool ensureAccount(Application &application)
{
    AccountRepository *accounts = application.appState()->accountRepository();
    if (accounts->findById(kAccountId))
        return true;
    Account account;
    account.id = kAccountId;
    account.name = QStringLiteral("Checking");
    account.createdAt = QDateTime::currentDateTimeUtc();
    account.updatedAt = account.createdAt;
    if (!accounts->insert(account))
        return false;
    application.mainWindow()->selectAccount(kAccountId);
    return true;
}

QByteArray addTransactions(Application &application, int count, int memoWidth, bool asImport)
{
    static int added = 0;
    if (!ensureAccount(application))
        return "failed";
    Database *database = application.appState()->database();
    std::optional<SqlTransaction> import;
    if (asImport)
        import.emplace(database);
    for (int n = 0; n < count; ++n) {
        Transaction transaction;
        transaction.id = QStringLiteral("saved-%1").arg(added);
        transaction.accountId = kAccountId;
        transaction.date = QDate(2024, 5, 1);
        transaction.payee = QStringLiteral("Saved %1").arg(added);
        transaction.memo = QString(memoWidth, QLatin1Char('m'));
        transaction.amount = -100 - added;
        transaction.createdAt = QDateTime::currentDateTimeUtc();
        transaction.updatedAt = transaction.createdAt;
        if (!application.appState()->transactionRepository()->insert(transaction))
            return "failed";
        ++added;
    }
    if (import && !import->commit())
        return "failed";
    // Answered once the register shows the rows: no read of the window's
    // runs on while the tests act on the file.
    QCoreApplication::processEvents();
    RegisterLoader *loader = application.mainWindow()->registerScreen()->loader();
    if (!QTest::qWaitFor([loader] { return !loader->isReading(); }))
        return "still reading";
    return "added";
}

QByteArray writeSql(Application &application, const QString &sql)
{
    Database *database = application.appState()->database();
    SqlTransaction transaction(database);
    QSqlQuery query(*database->db());
    return query.exec(sql) && transaction.commit() ? "written" : "failed";
}

QByteArray holdRead(Application &application, std::unique_ptr<Database> &reader)
{
    reader = std::make_unique<Database>();
    if (!reader->openHeld(application.appState()->database()->heldFile()))
        return "failed";
    QSqlQuery read(*reader->db());
    return read.exec(QStringLiteral("BEGIN")) && read.exec(QStringLiteral("SELECT COUNT(*) FROM transactions"))
                   && read.next()
               ? "holding"
               : "failed";
}

QByteArray releaseRead(std::unique_ptr<Database> &reader)
{
    reader.reset();
    return "released";
}

// Key by key into the payee cell of the register's new row, as a person types.
QByteArray typeIntoRegister(Application &application, const QString &text)
{
    if (!ensureAccount(application))
        return "failed";
    QCoreApplication::processEvents();
    RegisterScreen *screen = application.mainWindow()->registerScreen();
    RegisterModel *model = screen->model();
    screen->table()->setCurrentIndex(model->index(model->newRowPosition(), RegisterModel::PayeeColumn));
    screen->table()->setFocus();
    for (const QChar c : text) {
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : screen->table();
        QTest::keyClicks(target, QString(c));
        QCoreApplication::processEvents();
    }
    return screen->hasTyping() ? "typed" : "not typed";
}

// Says "dialog" from inside the dialog's own event loop.
void openDialog(Application &application)
{
    auto *watch = new QTimer(&application);
    QObject::connect(watch, &QTimer::timeout, &application, [watch] {
        if (!QApplication::activeModalWidget())
            return;
        watch->deleteLater();
        say("dialog");
    });
    watch->start(20);
    QTimer::singleShot(0, application.mainWindow(), &MainWindow::showNewAccountDialog);
}

void startHeldExport(Application &application, const QString &path)
{
    auto windowGone = std::make_shared<std::atomic<bool>>(false);
    QObject::connect(application.mainWindow(), &QObject::destroyed, [windowGone] { *windowGone = true; });
    BackupExporter *exporter = application.appState()->backupExporter();
    exporter->setGate([windowGone](const QString &table) {
        if (table != QLatin1String("transactions"))
            return;
        say("exporting");
        QDeadlineTimer deadline(kHeldExportMs);
        while (!*windowGone && !deadline.hasExpired())
            QThread::msleep(10);
    });
    if (!exporter->start(path))
        say("not started");
}

QByteArray chooseDarkTheme(Application &application)
{
    application.appState()->themeManager()->setTheme(ThemeManager::Dark);
    return application.appState()->preferencesRepository()->hasUnsavedSettings() ? "kept back" : "saved";
}

void runCommand(Application &application, std::unique_ptr<Database> &reader, const QByteArray &line)
{
    const qsizetype space = line.indexOf(' ');
    const QByteArray command = space < 0 ? line : line.left(space);
    const QByteArray argument = space < 0 ? QByteArray() : line.mid(space + 1);
    const QList<QByteArray> numbers = argument.split(' ');
    if (command == "add" || command == "import")
        say(addTransactions(application, numbers.value(0).toInt(), numbers.value(1).toInt(), command == "import"));
    else if (command == "write")
        say(writeSql(application, QString::fromUtf8(argument)));
    else if (command == "hold-read")
        say(holdRead(application, reader));
    else if (command == "release-read")
        say(releaseRead(reader));
    else if (command == "type")
        say(typeIntoRegister(application, QString::fromUtf8(argument)));
    else if (command == "dialog")
        openDialog(application);
    else if (command == "export")
        startHeldExport(application, QString::fromUtf8(argument));
    else if (command == "setting")
        say(chooseDarkTheme(application));
    else
        say("unknown command");
}

int runApplication(int argc, char *argv[])
{
    Application::setBackgroundChecksEnabled(false);
    Application application(argc, argv);
    Application::setStartupFailurePresenter(
        [](Application::StartupFailure failure, const QString &dataDirectory, const QString &reason) {
            say(QByteArray("refused ") + QMetaEnum::fromType<Application::StartupFailure>().valueToKey(int(failure)));
            const Application::StartupFailureMessage message =
                Application::startupFailureMessage(failure, dataDirectory, reason);
            say(message.text.toUtf8().replace('\n', "\\n"));
        });
    QTimer::singleShot(0, &application, [] { say("running"); });
    // Declared after the application, so it closes before the program's own connection.
    std::unique_ptr<Database> reader;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    std::function<void()> runPending = [&application, &pending, &reader, &runPending] {
        // The event loop runs before start-up has made the window (the
        // database update's own loop): commands wait for it.
        if (!application.mainWindow()) {
            QTimer::singleShot(20, &application, runPending);
            return;
        }
        for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            const QByteArray line = pending.left(end);
            pending.remove(0, end + 1);
            runCommand(application, reader, line);
        }
    };
    QObject::connect(&input, &QSocketNotifier::activated, &application, [&input, &pending, &runPending, &application] {
        char buffer[256];
        const ssize_t read = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (read > 0) {
            pending.append(buffer, read);
            runPending();
            return;
        }
        input.setEnabled(false);
        // Asked again until it holds: start-up may still run events in
        // a loop of its own (the database update's window), and a quit
        // there ends only that loop.
        auto *again = new QTimer(&application);
        QObject::connect(again, &QTimer::timeout, &application, &QCoreApplication::quit);
        again->start(50);
        application.quit();
    });
    return application.run();
}

int migrate(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    Database database;
    if (database.open(QString::fromLocal8Bit(argv[2])) && database.migrate()) {
        say("migrated");
        return 0;
    }
    say(database.failedOnBusyDatabase() ? "failed busy" : "failed other");
    return 1;
}

void waitForInputToClose()
{
    char buffer[64];
    while (::read(STDIN_FILENO, buffer, sizeof buffer) > 0) {
    }
}

int lockFolder(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    DataDirectoryLock lock(QString::fromLocal8Bit(argv[2]));
    const DataDirectoryLock::Result result = lock.acquire();
    switch (result) {
    case DataDirectoryLock::Result::Acquired: {
        QByteArray line("Acquired");
        const QStringList program = application.arguments().mid(3);
        qint64 pid = 0;
        if (!program.isEmpty() && QProcess::startDetached(program.constFirst(), program.mid(1), QString(), &pid))
            line += ' ' + QByteArray::number(pid);
        say(line);
        break;
    }
    case DataDirectoryLock::Result::HeldByAnotherCopy:
        say("HeldByAnotherCopy");
        break;
    case DataDirectoryLock::Result::Unusable:
        say("Unusable");
        break;
    }
    waitForInputToClose();
    return result == DataDirectoryLock::Result::Acquired ? 0 : 1;
}

int holdFile(const char *path)
{
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    const bool held = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    say(held ? "held" : "refused");
    waitForInputToClose();
    return held ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 2 && std::strcmp(argv[1], "app") == 0)
        return runApplication(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "migrate") == 0)
        return migrate(argc, argv);
    if (argc >= 3 && std::strcmp(argv[1], "lock") == 0)
        return lockFolder(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "hold") == 0)
        return holdFile(argv[2]);
    std::fprintf(stderr, "usage: startupworker app | migrate <path> | lock <folder> [program...] | hold <file>\n");
    return 2;
}

/*
 * Tests what closing the main window does to preference changes that could not be written because
 * a separate LockHolder holds the database's write lock. Each test runs a RunningProgram on its
 * own temporary data folder and changes settings while the lock is held, so the changes stay
 * pending. Any message box is answered through MessageBoxAnswers, armed before the window is
 * closed. The values are then read back through a fresh Database connection with storedPreference.
 */
#include "support/testmain.h"

#include "app/appstate.h"
#include "data/accountrepository.h"
#include "data/database.h"
#include "data/preferencesrepository.h"
#include "support/environmentoverride.h"
#include "support/lockholder.h"
#include "support/memorytokenstore.h"
#include "support/messageboxanswers.h"
#include "ui/mainwindow.h"
#include "ui/thememanager.h"
#include "uitestsupport.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace {

// The value stored in the file, as the next start reads it.
QString storedPreference(const QString &key)
{
    // This is a separate connection from the program's, so it reads the value on disk as the next
    // start would. A failed open yields a marker text that no expected value matches, and a
    // missing row yields an empty string.
    Database database;
    if (!database.open(databasePath()))
        return QStringLiteral("(cannot open)");
    QSqlQuery query(*database.db());
    query.prepare(QStringLiteral("SELECT value FROM preferences WHERE key = ?"));
    query.addBindValue(key);
    return query.exec() && query.next() ? query.value(0).toString() : QString();
}

// Fixed timestamps and the id doubling as the name make these accounts differ only in id and sort
// order; sort order 0 puts an account first, which the second test relies on.
Account account(const QString &id, int sortOrder)
{
    Account account;
    account.id = id;
    account.name = id;
    account.sortOrder = sortOrder;
    account.createdAt = QDateTime(QDate(2024, 1, 10), QTime(8, 0), Qt::UTC);
    account.updatedAt = account.createdAt;
    return account;
}

// The program on a data folder of its own: its state and main window.
struct RunningProgram
{
    // folder is declared before dataDir, so it already exists and has its path when the override
    // points TALLYRA_DATA_DIR at it.
    RunningProgram()
        : dataDir("TALLYRA_DATA_DIR", folder.path().toUtf8())
    {
    }

    bool start()
    {
        state = std::make_unique<AppState>();
        // The in-memory token store is handed over before initialize() runs.
        state->setTokenStore(std::make_unique<MemoryTokenStore>());
        if (!state->initialize())
            return false;
        window = std::make_unique<MainWindow>(state.get());
        window->show();
        settleEvents();
        return true;
    }

    // What the process does once its window has gone.
    void end()
    {
        // The window holds the raw state pointer, so it is destroyed first. start() may be called
        // again afterwards, as the second test does.
        window.reset();
        state.reset();
    }

    UiStateGuard uiState;
    QTemporaryDir folder;
    EnvironmentOverride dataDir;
    std::unique_ptr<AppState> state;
    std::unique_ptr<MainWindow> window;
};

} // namespace

// Closing the window while another program holds the database's write lock
// and settings wait for it.
class QuitTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void settingsTheLockKeepsBackAreSavedOrLeftByChoice_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("saved");
        QTest::newRow("wait, then the other program lets go")
            << QStringList{QStringLiteral("Wait"), QStringLiteral("release")} << true << true;
        QTest::newRow("the other program lets go while asking") << QStringList{QStringLiteral("release")} << true
                                                                << true;
        QTest::newRow("quit without saving") << QStringList{QStringLiteral("Quit Without Saving")} << true << false;
        QTest::newRow("wait, then quit without saving")
            << QStringList{QStringLiteral("Wait"), QStringLiteral("Quit Without Saving")} << true << false;
        // Cancel keeps the window open, and the change is written later once the lock goes, so
        // saved is still true.
        QTest::newRow("keep open") << QStringList{QStringLiteral("Cancel")} << false << true;
        QTest::newRow("wait, then keep open") << QStringList{QStringLiteral("Wait"), QStringLiteral("Cancel")}
                                              << false << true;
    }

    void settingsTheLockKeepsBackAreSavedOrLeftByChoice()
    {
        QFETCH(QStringList, answers);
        QFETCH(bool, closed);
        QFETCH(bool, saved);
        RunningProgram program;
        QVERIFY(program.start());
        QVERIFY(program.state->accountRepository()->insert(account(QStringLiteral("checking"), 0)));
        QVERIFY(program.state->accountRepository()->insert(account(QStringLiteral("savings"), 1)));
        settleEvents();
        const QString themeBefore = storedPreference(QStringLiteral("theme"));
        const QString accountBefore = storedPreference(QStringLiteral("lastViewedAccountId"));
        QVERIFY(themeBefore != QLatin1String("dark"));
        QVERIFY(accountBefore != QLatin1String("savings"));

        auto holder = std::make_unique<LockHolder>(databasePath());
        QVERIFY(holder->isHolding());
        program.state->themeManager()->setTheme(ThemeManager::Dark);
        program.window->selectAccount(QStringLiteral("savings"));
        // With the lock held, neither the new theme nor the selected account reaches the file:
        // both keys wait in the repository.
        QCOMPARE(program.state->preferencesRepository()->unsavedKeys().size(), 2);

        // "release" lets the other program go and leaves the box open.
        bool released = false;
        // Returning false for any step other than "release" leaves that step to MessageBoxAnswers.
        MessageBoxAnswers boxes(answers, [&](const QString &step) {
            if (step != QLatin1String("release"))
                return false;
            released = holder->release();
            return true;
        });
        program.window->close();
        QCOMPARE(boxes.texts.size(), answers.size());
        QCOMPARE(boxes.texts.first(),
            QStringLiteral("Your latest settings could not be saved because the data is in use by another program."));
        QCOMPARE(!program.window->isVisible(), closed);
        // Values stay pending only when the window stays open and nothing was released. For
        // example, "keep open" gives closed false and released false, so the check expects true.
        QCOMPARE(program.state->preferencesRepository()->hasUnsavedValues(), !closed && !released);
        // Only a release while the box was showing has written anything by now.
        QCOMPARE(storedPreference(QStringLiteral("theme")), released ? QStringLiteral("dark") : themeBefore);

        if (closed) {
            // Nothing is left for the process to wait for once the window
            // has gone, and the lock going later writes nothing.
            program.end();
            // The lock is released after end(), so the final checks show that a quit without
            // saving writes nothing late.
            QVERIFY(holder->release());
        } else {
            // Kept open, the settings are written once the lock is free.
            QVERIFY(holder->release());
            // The pending keys are written on their own, with no close, within up to 30 seconds of
            // the release.
            QTRY_VERIFY_WITH_TIMEOUT(!program.state->preferencesRepository()->hasUnsavedValues(), 30000);
            program.window->close();
            QVERIFY(!program.window->isVisible());
            program.end();
        }
        QCOMPARE(storedPreference(QStringLiteral("theme")), saved ? QStringLiteral("dark") : themeBefore);
        QCOMPARE(storedPreference(QStringLiteral("lastViewedAccountId")),
            saved ? QStringLiteral("savings") : accountBefore);
    }

    // Started while another program holds the database, the program writes
    // the account it shows for itself; quitting without having changed a
    // setting asks nothing. That value is saved if the lock goes in time.
    void quittingWithoutChangesAsksNothing_data()
    {
        QTest::addColumn<bool>("releasedBeforeQuitting");
        QTest::newRow("the lock held to the end") << false;
        QTest::newRow("the lock gone before quitting") << true;
    }

    void quittingWithoutChangesAsksNothing()
    {
        QFETCH(bool, releasedBeforeQuitting);
        RunningProgram program;
        QVERIFY(program.start());
        QVERIFY(program.state->accountRepository()->insert(account(QStringLiteral("checking"), 0)));
        QVERIFY(program.state->accountRepository()->insert(account(QStringLiteral("savings"), 1)));
        settleEvents();
        program.end();
        {
            // No account shown last: the next start shows the first one.
            Database database;
            QVERIFY(database.open(databasePath()));
            // This is removed while no lock is held, so the next start has no last account and
            // shows "checking", which has sort order 0.
            QVERIFY(QSqlQuery(*database.db()).exec(QStringLiteral("DELETE FROM preferences WHERE key = 'lastViewedAccountId'")));
        }

        // The lock is taken before the second start, so the start's own write of the shown account
        // stays pending.
        auto holder = std::make_unique<LockHolder>(databasePath());
        QVERIFY(holder->isHolding());
        QVERIFY(program.start());
        QCOMPARE(program.state->currentAccountId(), QStringLiteral("checking"));
        QVERIFY(program.state->preferencesRepository()->unsavedKeys().contains(QStringLiteral("lastViewedAccountId")));
        if (releasedBeforeQuitting)
            QVERIFY(holder->release());

        // Answered, should one come, so that the program ends.
        MessageBoxAnswers boxes({QStringLiteral("Quit Without Saving")});
        menuBarAction(program.window.get(), QStringLiteral("&Quit"))->trigger();
        // No box is shown even though a value is unsaved: the user changed no setting.
        QCOMPARE(boxes.texts, QStringList());
        QVERIFY(!program.window->isVisible());
        program.end();
        QVERIFY(holder->release());
        // With the lock held to the end, the key was never written, so the row is missing and
        // storedPreference returns an empty string.
        QCOMPARE(storedPreference(QStringLiteral("lastViewedAccountId")),
            releasedBeforeQuitting ? QStringLiteral("checking") : QString());
    }

    void nothingIsAskedWhenTheSettingsCanBeWritten()
    {
        RunningProgram program;
        QVERIFY(program.start());
        {
            // holder lets the lock go when it leaves this block, before the close, so the pending
            // theme can be written at close.
            LockHolder holder(databasePath());
            QVERIFY(holder.isHolding());
            program.state->themeManager()->setTheme(ThemeManager::Dark);
            QVERIFY(program.state->preferencesRepository()->hasUnsavedValues());
        }
        // Armed with no answers; any box that showed would leave its text in texts.
        MessageBoxAnswers boxes;
        program.window->close();
        QVERIFY(boxes.texts.isEmpty());
        QVERIFY(!program.window->isVisible());
        QCOMPARE(storedPreference(QStringLiteral("theme")), QStringLiteral("dark"));
    }
};

TALLYRA_TEST(QuitTest)

#include "test_quit.moc"

/*
 * Drives the settings screen end to end with Qt Test. Each slot builds an AppFixture, or an
 * OnlineSettings over a fake server, opens a SettingsScreen and works its controls by object name.
 * It then checks stored preferences, shown text, dialogs and database rows. Dialogs are answered
 * by FakePrompts steps queued before a click, and file dialogs by a FakeFileChooser that serves as
 * the chooser while it exists. Backup export and restore run on threads of their own, so tests
 * click, then poll the exporter or restorer until it stops, and can set gates that hold a run
 * half-way; storedRows snapshots the tables so a restore can be compared with what was exported.
 */
#include "register/registerfixture.h"
#include "support/datafoldermove.h"
#include "support/smallfilesystem.h"
#include "support/testmain.h"

#include "../ui/uitestsupport.h"

#include "account/authclient.h"
#include "account/client.h"
#include "app/application.h"
#include "app/datadirectorylock.h"
#include "data/accountrepository.h"
#include "data/database.h"
#include "data/money.h"
#include "data/preferencesrepository.h"
#include "data/reconciliationrepository.h"
#include "data/recurringrepository.h"
#include "data/splitlinerepository.h"
#include "data/transactionrepository.h"
#include "register/smartamountfield.h"
#include "screens/filechooser.h"
#include "screens/settingsscreen.h"
#include "services/accountoperations.h"
#include "services/backupexporter.h"
#include "services/backuprestorer.h"
#include "services/backupservice.h"
#include "support/environmentoverride.h"
#include "support/messageboxanswers.h"
#include "support/onlineenvironment.h"
#include "support/memorytokenstore.h"
#include "sync/fakesyncservice.h"
#include "sync/syncengine.h"
#include "ui/mainwindow.h"
#include "ui/thememanager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSemaphore>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDriver>
#include <QStatusBar>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QThread>
#include <QTimer>
#include <QUuid>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace {

// Clicks Export Backup and waits until the export, written on a thread of
// its own, has ended and said how.
bool exportAndWait(QPushButton *exportButton, AppState *app)
{
    // The click only starts the export. qWaitFor keeps processing events while it polls, so the
    // screen receives the export's end and shows its message before this returns.
    exportButton->click();
    // Gives false only when the export still runs after 30 seconds. When the click starts no
    // export at all, isRunning is already false and this returns true at once.
    return QTest::qWaitFor([app] { return !app->backupExporter()->isRunning(); }, 30000);
}

// Clicks Import Backup and waits until the restore, run on a thread of its
// own, has ended and said how (at once when it never began).
bool importAndWait(QPushButton *importButton, AppState *app)
{
    importButton->click();
    // Allows 60 seconds, twice the export's limit, and returns true at once when no restore is
    // running.
    return QTest::qWaitFor([app] { return !app->backupRestorer()->isRunning(); }, 60000);
}

// The text of the one message shown when it is the backup's failure
// warning; else an empty text, and a line saying what was shown.
QString onlyBackupFailure(const FakePrompts &prompts)
{
    // The message list is taken as a whole: any extra message, even a second warning, makes this
    // return empty text.
    const auto &messages = prompts.messages;
    if (messages.size() == 1 && messages.first().kind == QLatin1String("warning")
        && messages.first().title == QLatin1String("Backup Failed"))
        return messages.first().text;
    // Logs every message that was shown so a failing test prints what appeared instead. Its caller
    // then fails on its own contains() checks against the empty text.
    for (const auto &message : messages)
        qWarning("shown instead: %s \"%s\": %s", qPrintable(message.kind), qPrintable(message.title),
            qPrintable(message.text));
    return QString();
}

// Answers the file dialogs with fixed paths.
class FakeFileChooser : public FileChooser
{
public:
    // Both dialogs answer the same path.
    explicit FakeFileChooser(const QString &path = QString())
        : savePath(path)
        , openPath(path)
    {
        // Registering in the constructor routes every file dialog to this object, and the
        // destructor sets no chooser at all, so its lifetime is the span in which the dialogs are
        // faked.
        FileChooser::setCurrent(this);
    }
    ~FakeFileChooser() override { FileChooser::setCurrent(nullptr); }

    // Keeps the name the screen proposed, so a test can check the default backup file name, and
    // answers savePath whatever the title or filter.
    QString saveFileName(QWidget *, const QString &, const QString &proposed, const QString &) override
    {
        proposedName = proposed;
        return savePath;
    }
    // The open dialog ignores its title and filter and always answers openPath.
    QString openFileName(QWidget *, const QString &, const QString &) override { return openPath; }

    // Both paths are public so a test can set them apart, for instance an existing archive to open
    // and a save path inside a folder that does not exist.
    QString savePath;
    QString openPath;
    QString proposedName;
};

template <typename T>
T *named(const QWidget &root, const char *name)
{
    // Searches all descendants of root for an object of type T with that object name, and gives
    // null when there is none. The callers dereference the result directly.
    return root.findChild<T *>(QLatin1String(name));
}

// Every column of every row of the tables a backup carries, but the sync
// columns, which a restore resets so the rows are sent again.
QStringList storedRows(Database *database)
{
    // Rows are listed table by table in this order, and within a table by id. Two snapshots are
    // equal only when each table holds the same rows with the same values in the same order.
    static const QStringList tables{QStringLiteral("accounts"), QStringLiteral("categories"),
        QStringLiteral("transactions"), QStringLiteral("split_lines"), QStringLiteral("recurring_transactions"),
        QStringLiteral("reconciliations")};
    static const QStringList syncColumns{QStringLiteral("sync_status"), QStringLiteral("server_id"),
        QStringLiteral("version")};
    QStringList rows;
    for (const QString &table : tables) {
        QSqlQuery query(*database->db());
        // On a failed query the snapshot is a single line naming the table, which can never equal
        // a good snapshot and shows which table failed.
        if (!query.exec(QStringLiteral("SELECT * FROM %1 ORDER BY id").arg(table)))
            return {QStringLiteral("query failed: ") + table};
        while (query.next()) {
            // Each row becomes one string such as "accounts|id=…|name=Checking|…". The table name
            // comes first, so a test can count one table's rows with filter("split_lines|").
            QStringList cells{table};
            const QSqlRecord record = query.record();
            for (int column = 0; column < record.count(); ++column) {
                if (!syncColumns.contains(record.fieldName(column)))
                    cells.append(record.fieldName(column) + u'=' + query.value(column).toString());
            }
            // Values go through QVariant::toString, so a NULL and an empty text both read as empty
            // and cannot be told apart here.
            rows.append(cells.join(u'|'));
        }
    }
    return rows;
}

// Rows of every table the backup carries, a deleted account among them.
void addEveryKindOfRow(AppFixture &f)
{
    // QVERIFY and QCOMPARE inside this void helper return only from the helper. That is why
    // callers check QTest::currentTestFailed() after calling it.
    const Account checking = f.addAccount(QStringLiteral("Checking"));
    const Account old = f.addAccount(QStringLiteral("Old Savings"), AccountType::Savings);
    const Category food = f.addCategory(QStringLiteral("Food"));
    const Category groceries = f.addCategory(QStringLiteral("Groceries"), food.id);
    // Starts as a plain -3000 transaction. It is marked split through update(), and then given two
    // lines of -1000 and -2000 that add up to its amount.
    Transaction split = f.addTransaction(checking.id, QDate(2024, 5, 2), QStringLiteral("Market"), -3000);
    split.isSplit = true;
    QVERIFY(f.app()->transactionRepository()->update(split));
    // One line has a memo and one has none. The second line's category is a child category, so a
    // round trip has to keep both the parent link and an empty memo.
    QVERIFY(f.app()->splitLineRepository()->replaceForTransaction(split.id,
        {makeSplitLine(food.id, -1000, QStringLiteral("snacks")), makeSplitLine(groceries.id, -2000)}));
    // A transaction on the account that is deleted at the end, so the backup carries a deleted
    // account together with a row of its own.
    f.addTransaction(old.id, QDate(2024, 4, 1), QStringLiteral("Interest"), 120);

    // Fixed ids and fixed UTC times keep the recurring and reconciliation rows the same in every
    // run and across a round trip.
    RecurringTransaction rule;
    rule.id = QStringLiteral("rule-rent");
    rule.accountId = checking.id;
    rule.payee = QStringLiteral("Rent");
    rule.amount = -90000;
    rule.startDate = QDate(2024, 1, 1);
    rule.nextDueDate = QDate(2024, 7, 1);
    rule.createdAt = QDateTime(QDate(2024, 1, 1), QTime(9, 0), Qt::UTC);
    rule.updatedAt = rule.createdAt;
    QVERIFY(f.app()->recurringRepository()->insert(rule));

    Reconciliation reconciliation;
    reconciliation.id = QStringLiteral("rec-may");
    reconciliation.accountId = checking.id;
    reconciliation.statementDate = QDate(2024, 5, 31);
    reconciliation.statementBalance = -3000;
    reconciliation.reconciledBalance = -3000;
    reconciliation.completedAt = QDateTime(QDate(2024, 6, 1), QTime(10, 0), Qt::UTC);
    reconciliation.createdAt = reconciliation.completedAt;
    reconciliation.updatedAt = reconciliation.completedAt;
    QVERIFY(f.app()->reconciliationRepository()->insert(reconciliation));

    // The delete comes after every insert, so the backup sees "Old Savings" as a deleted account
    // that still has its transaction.
    QCOMPARE(f.app()->accountOperations()->deleteAccount(old.id), WriteResult::Written);
}

bool wipeTables(AppFixture &f)
{
    // Child tables are emptied before the tables they refer to: split lines before transactions,
    // and transactions, rules and reconciliations before categories and accounts.
    for (const char *table : {"split_lines", "transactions", "recurring_transactions", "reconciliations",
             "categories", "accounts"}) {
        // Stops at the first DELETE that fails and returns false, leaving later tables as they
        // were.
        if (!f.execSql(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table))))
            return false;
    }
    return true;
}

// A dialog step that picks an item of the import-mode choice.
FakePrompts::DialogStep chooseMode(int item)
{
    // The dialog must be a QInputDialog whose combo offers exactly three modes. Any other dialog
    // in this place is rejected, which makes the step visible as an unexpected cancel.
    return [item](QDialog *dialog) {
        auto *choice = qobject_cast<QInputDialog *>(dialog);
        if (!choice || choice->comboBoxItems().size() != 3)
            return int(QDialog::Rejected);
        // QInputDialog reports the chosen combo entry as its text value, so setting the text of
        // item 0, 1 or 2 selects that mode. The data rows name these replace all, keep newer and
        // skip existing.
        choice->setTextValue(choice->comboBoxItems().at(item));
        return int(QDialog::Accepted);
    };
}

// A dialog step answering a Yes/No box; records whether No was the default.
FakePrompts::DialogStep answer(QMessageBox::StandardButton button, bool *noWasDefault = nullptr)
{
    // The answer becomes the dialog's result code. A dialog that is not a QMessageBox is answered
    // with Cancel.
    return [button, noWasDefault](QDialog *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        // Set on every call when a pointer is given, and false when the dialog is no message box.
        if (noWasDefault)
            *noWasDefault = box && box->defaultButton() == box->button(QMessageBox::No);
        return int(box ? button : QMessageBox::Cancel);
    };
}

// The screen over a database whose online services run on a fake server.
struct OnlineSettings
{
    // Member order matters: dir is built before dataDir, whose initializer reads dir.path().
    // online is built before server, a reference into it.
    QTemporaryDir dir;
    // Points the program's data directory at the temporary folder for as long as this object
    // exists.
    EnvironmentOverride dataDir{"TALLYRA_DATA_DIR", dir.path().toUtf8()};
    OnlineEnvironment online;
    // A reference into online, valid for this object's life because online is declared before it
    // and destroyed after it.
    FakeServer &server = online.server;
    // Owned by online; filled in by start() and null until then.
    FakeOnlineServices *services = nullptr;
    std::unique_ptr<FakeSyncService> sync;
    std::unique_ptr<AppState> state;
    std::unique_ptr<SettingsScreen> screen;

    bool start()
    {
        // Removes stored sign-in settings so no earlier test's session carries into this one.
        QSettings().remove(QStringLiteral("auth"));
        if (!online.start())
            return false;
        // Read only after online.start() has succeeded, since the services exist once the
        // environment has started.
        services = online.services.get();
        // The sync service's routes sit at the server's root.
        sync = std::make_unique<FakeSyncService>(&server);
        // Sync requests are accepted only when the fake online services accept their token, so
        // signing in is needed before a sync can pass.
        sync->authorize = [this](const FakeRequest &request) { return services->authorized(request); };
        // The earlier override is destroyed before the new one is made, so the two never overlap.
        // The new one is set before the AppState below is created.
        online.syncUrl.reset();
        online.syncUrl = std::make_unique<EnvironmentOverride>("SYNC_API_URL", server.url().toUtf8());
        state = std::make_unique<AppState>();
        // Tokens are kept in memory, and the store is set before initialize() runs.
        state->setTokenStore(std::make_unique<MemoryTokenStore>());
        return state->initialize();
    }

    // The screen goes first because it was built on the state, then the state.
    ~OnlineSettings()
    {
        screen.reset();
        state.reset();
        // One pass of the event loop lets anything queued during teardown run while the fake
        // server, a member destroyed after this body, still exists.
        QCoreApplication::processEvents();
    }

    // Signs in and waits for the sync that signing in starts.
    bool signIn()
    {
        // Tokens come from the fake services and are handed over as the callback URL a browser
        // would open after signing in.
        const auto issued = services->issueTokens();
        state->onlineClient()->authClient()->handleCallback(
            QUrl(QStringLiteral("http://localhost/callback?access_token=%1&refresh_token=%2")
                     .arg(issued.first, issued.second)));
        // Waits, five seconds by default, until the engine is no longer syncing. If no sync had
        // started, this is already true and the wait ends at once.
        return QTest::qWaitFor([this] { return state->syncEngine()->state() != SyncEngine::Syncing; });
    }

    SettingsScreen &openScreen()
    {
        // Replaces any earlier screen, which is destroyed here.
        screen = std::make_unique<SettingsScreen>(state.get());
        // refresh() is called so the labels show the sign-in and sync state as they are now.
        screen->refresh();
        return *screen;
    }

    // These look the widgets up again on each call, so they always read the current screen.
    QString statusText() const { return named<QLabel>(*screen, "syncStatusLabel")->text(); }
    QString lastSyncText() const { return named<QLabel>(*screen, "lastSyncLabel")->text(); }
    QPushButton *button(const char *name) const { return named<QPushButton>(*screen, name); }

    // Writes straight through the repository rather than the fixture, with a fresh id. The
    // insert's result is not checked.
    Account addAccount(const QString &name)
    {
        Account account;
        account.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        account.name = name;
        account.createdAt = QDateTime::currentDateTimeUtc();
        account.updatedAt = account.createdAt;
        state->accountRepository()->insert(account);
        return account;
    }
};

} // namespace

// Qt Test runs each private slot as a test function, and each _data slot supplies the rows for the
// function of the same name.
class SettingsScreenTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after every test function and data row. It undoes the two settings that tests here
    // change: amount auto-decimal and the stored interface language.
    void cleanup()
    {
        setAmountAutoDecimal(false);
        QSettings().remove(QStringLiteral("ui/language"));
    }

    // Stored values the lists do not offer leave the first (or default)
    // item shown; and building the screen stores nothing at all.
    void sideListFollowsAThemeSwitch_data()
    {
        // Each row switches the theme one way, so both directions are checked.
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("light to dark") << int(ThemeManager::Light) << int(ThemeManager::Dark);
        QTest::newRow("dark to light") << int(ThemeManager::Dark) << int(ThemeManager::Light);
    }

    // After a switch the side list and the links have the colours and
    // glyphs of a screen built in the new theme.
    void sideListFollowsAThemeSwitch()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        UiStateGuard ui;
        AppFixture f;
        QVERIFY(f.isValid());
        ThemeManager *themes = f.app()->themeManager();
        // The theme is set before the screen is built, so the screen starts in the "from" theme.
        themes->setTheme(ThemeManager::Theme(from));
        SettingsScreen screen(f.app());
        const auto *side = named<QListWidget>(screen, "settingsSideList");
        // Captured in the old theme; the check after the switch requires that the side list's
        // style sheet changed at all.
        const QString before = side->styleSheet();
        // The About page seen once: rich text lays out its links on first use.
        const auto showAbout = [](SettingsScreen &window) {
            window.resize(700, 500);
            window.show();
            // Selecting the About row in the side list is how the About page is reached.
            named<QListWidget>(window, "settingsSideList")->setCurrentRow(SettingsScreen::AboutPage);
            QVERIFY(QTest::qWaitForWindowExposed(&window));
        };
        showAbout(screen);
        auto *links = named<QLabel>(screen, "aboutLinks");
        // Grabbing once before the switch lays the links out in the old theme. The later grab then
        // shows whether this same label was restyled, not just drawn for the first time.
        QVERIFY(!links->grab().isNull());

        // The existing screen is kept and a fresh one is built in the new theme, so everything
        // that follows compares the restyled screen with one born in that theme.
        themes->setTheme(ThemeManager::Theme(to));
        SettingsScreen fresh(f.app());
        showAbout(fresh);
        const auto *freshSide = named<QListWidget>(fresh, "settingsSideList");
        // The switch changed the style sheet, and the result equals the fresh screen's.
        QVERIFY(side->styleSheet() != before);
        QCOMPARE(side->styleSheet(), freshSide->styleSheet());
        QCOMPARE(side->count(), freshSide->count());
        for (int row = 0; row < side->count(); ++row) {
            QCOMPARE(side->item(row)->text(), freshSide->item(row)->text());
            // Icons are compared as 20x20 images, pixel for pixel, so a glyph left in the old
            // theme's colour fails even when the text matches.
            QCOMPARE(side->item(row)->icon().pixmap(20, 20).toImage(),
                     freshSide->item(row)->icon().pixmap(20, 20).toImage());
        }
        // The About page's links take the new link colour as well.
        QCOMPARE(links->grab().toImage(), named<QLabel>(fresh, "aboutLinks")->grab().toImage());
    }

    void storedValuesThatMatchNoItem_data()
    {
        // key is the preference written before the screen exists, stored is its value, combo the
        // control to read, and shown the text it has to display.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QString>("shown");
        // Neither "sepia" nor "Dark" is offered, so matching is exact and case-sensitive. Both
        // show the first item.
        QTest::newRow("theme") << "theme" << "sepia" << "themeCombo" << "System Default";
        QTest::newRow("theme, stored case differs") << "theme" << "Dark" << "themeCombo" << "System Default";
        QTest::newRow("balance mode") << "dashboardBalanceMode" << "weekly" << "balanceModeCombo"
                                      << "Current balance";
        // "3" and "x" are both outside the offered week starts and show Sunday. The last two rows
        // hold values that do match, to show the lookup finds real items.
        QTest::newRow("week start Wednesday") << "weekStartDay" << "3" << "weekStartCombo" << "Sunday";
        QTest::newRow("week start not a number") << "weekStartDay" << "x" << "weekStartCombo" << "Sunday";
        QTest::newRow("week start Monday") << "weekStartDay" << "1" << "weekStartCombo" << "Monday";
        QTest::newRow("balance as of today") << "dashboardBalanceMode" << "asOfToday" << "balanceModeCombo"
                                             << "Balance as of today";
    }

    void storedValuesThatMatchNoItem()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, combo);
        QFETCH(QString, shown);
        UiStateGuard ui;
        AppFixture f;
        QVERIFY(f.isValid());
        // Stored before the screen exists, so the constructor is the first to read it.
        QVERIFY(f.app()->preferencesRepository()->set(key, stored));
        // The row count and the signal spy are taken before the screen is built, so any write made
        // while building it shows up in the checks below.
        const int rowsBefore = f.countRows(QStringLiteral("SELECT COUNT(*) FROM preferences"));
        QSignalSpy written(f.app()->preferencesRepository(), &PreferencesRepository::changed);

        SettingsScreen screen(f.app());
        QCOMPARE(named<QComboBox>(screen, combo.toLatin1().constData())->currentText(), shown);
        // Neither a changed signal, nor a new row, nor a rewritten value: an unmatched value stays
        // stored exactly as it was.
        QCOMPARE(written.count(), 0);
        QCOMPARE(f.countRows(QStringLiteral("SELECT COUNT(*) FROM preferences")), rowsBefore);
        QCOMPARE(f.app()->preferencesRepository()->value(key), stored);
    }

    void fontScaleShowsTheCurrentScaleOrDefault_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<QString>("shown");
        // 130 and 85 are items of the list. 120 lies between two items and 300 beyond the largest,
        // and both fall back to Default instead of the nearest item.
        QTest::newRow("one of the five") << 130 << "Large";
        QTest::newRow("smallest") << 85 << "Small";
        QTest::newRow("between items") << 120 << "Default";
        QTest::newRow("beyond the largest") << 300 << "Default";
    }

    void fontScaleShowsTheCurrentScaleOrDefault()
    {
        QFETCH(int, scale);
        QFETCH(QString, shown);
        UiStateGuard ui;
        AppFixture f;
        QVERIFY(f.isValid());
        // Set before the screen is built, so the combo shows the scale as it reads it at
        // construction.
        UiPrefs::setFontScalePercent(scale);
        SettingsScreen screen(f.app());
        QCOMPARE(named<QComboBox>(screen, "fontScaleCombo")->currentText(), shown);
    }

    // Each control stores its own key with the value its item carries, not
    // the text it shows.
    void everyControlWritesItsPreference_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("choice"); // combo index, or 1/0 for a check box
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        // The index picks the item, and the stored text is the item's data: theme item 2 stores
        // "dark", font item 3 stores "130", week item 2 stores "6".
        QTest::newRow("theme") << "themeCombo" << 2 << "theme" << "dark";
        QTest::newRow("font size") << "fontScaleCombo" << 3 << "fontScale" << "130";
        QTest::newRow("week start") << "weekStartCombo" << 2 << "weekStartDay" << "6";
        QTest::newRow("account list") << "balanceModeCombo" << 1 << "dashboardBalanceMode" << "cleared";
        QTest::newRow("two-line rows") << "twoLineCheck" << 1 << "registerTwoLine" << "1";
        QTest::newRow("auto-decimal") << "autoDecimalCheck" << 1 << "amountAutoDecimal" << "1";
        // This box starts ticked, so the row unticks it (choice 0), which stores "0"; ticking it
        // would not change it.
        QTest::newRow("overdrawn rows, on by default") << "highlightOverdrawnCheck" << 0
                                                       << "registerHighlightOverdrawn" << "0";
        QTest::newRow("newest first") << "newestFirstCheck" << 1 << "registerNewestFirst" << "1";
    }

    void everyControlWritesItsPreference()
    {
        QFETCH(QString, control);
        QFETCH(int, choice);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        UiStateGuard ui;
        // The week start is a process-wide value that the screen changes. It is saved here and put
        // back at the end of the test.
        const int weekStart = UiPrefs::weekStartDay();
        AppFixture f;
        QVERIFY(f.isValid());
        SettingsScreen screen(f.app());
        // The spy starts after construction, so only writes caused by the control change below are
        // counted.
        QSignalSpy written(f.app()->preferencesRepository(), &PreferencesRepository::changed);

        // The control is found as a plain QWidget and then told apart by type, so one test body
        // serves combos and check boxes alike.
        QWidget *widget = named<QWidget>(screen, control.toLatin1().constData());
        if (auto *combo = qobject_cast<QComboBox *>(widget))
            combo->setCurrentIndex(choice);
        else if (auto *check = qobject_cast<QCheckBox *>(widget))
            check->setChecked(choice == 1);
        else
            QFAIL("no such control");

        // get() gives an optional, engaged only when the key exists, so a missing key fails here
        // too.
        QCOMPARE(f.app()->preferencesRepository()->get(key), std::optional<QString>(stored));
        QStringList keys;
        // The first argument of each changed signal is the key written. The list is joined into
        // the failure message so a wrong key shows.
        for (const QList<QVariant> &signal : std::as_const(written))
            keys.append(signal.at(0).toString());
        QVERIFY2(keys.contains(key), qPrintable(keys.join(u',')));
        // A stored "6" has to reach the running week start as Qt::Saturday, which is 6, and not
        // only the database.
        if (key == QLatin1String("weekStartDay"))
            QCOMPARE(UiPrefs::weekStartDay(), int(Qt::Saturday));
        // weekStartDay() returns an assignable value, and the saved start is written back into it.
        UiPrefs::weekStartDay() = weekStart;
    }

    // Typing 1234 into an amount field means 12.34 the moment the box is ticked.
    void autoDecimalTakesEffectAtOnce()
    {
        AppFixture f;
        QVERIFY(f.isValid());
        SettingsScreen screen(f.app());
        // Each call builds a new field, selects all and types 1234. The result therefore reflects
        // the auto-decimal setting at the moment of the call.
        const auto typed = [] {
            SmartAmountField field;
            // The range allows 99,999,999.99, well above the values typed here.
            field.setRange(0, 99999999.99);
            field.selectAll();
            QTest::keyClicks(&field, QStringLiteral("1234"));
            field.interpretText();
            return field.minorUnits();
        };
        // Without auto-decimal, 1234 means 1234.00, which is 123400 minor units. With it, the last
        // two digits are cents, giving 12.34 or 1234.
        QCOMPARE(typed(), qint64(123400));
        named<QCheckBox>(screen, "autoDecimalCheck")->setChecked(true);
        QCOMPARE(typed(), qint64(1234));
        named<QCheckBox>(screen, "autoDecimalCheck")->setChecked(false);
        QCOMPARE(typed(), qint64(123400));
    }

    void languageChangeMessage_data()
    {
        // stored is the language set before the test; chosen is the item then picked; afterwards
        // is the expected stored choice; told is whether one message appears.
        QTest::addColumn<QString>("stored"); // empty: never chosen
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("afterwards");
        QTest::addColumn<bool>("told");
        // Picking the stored language, or picking system default when nothing was ever chosen,
        // tells nothing. Every other change shows one message.
        QTest::newRow("same as stored") << "en" << "en" << "en" << false;
        QTest::newRow("system default after English") << "en" << "system" << "system" << true;
        QTest::newRow("first choice") << "" << "ja" << "ja" << true;
        QTest::newRow("system default when never chosen") << "" << "system" << "system" << false;
        QTest::newRow("another language") << "de" << "fr" << "fr" << true;
    }

    void languageChangeMessage()
    {
        QFETCH(QString, stored);
        QFETCH(QString, chosen);
        QFETCH(QString, afterwards);
        QFETCH(bool, told);
        // An empty stored value leaves the language never chosen. cleanup() removes whatever this
        // sets once the test ends.
        if (!stored.isEmpty())
            Application::setLanguage(stored);
        AppFixture f;
        QVERIFY(f.isValid());
        FakePrompts prompts;
        SettingsScreen screen(f.app());
        auto *combo = named<QComboBox>(screen, "languageCombo");
        // A language never chosen shows as the "system" item.
        QCOMPARE(combo->currentData().toString(), stored.isEmpty() ? QStringLiteral("system") : stored);

        // Pass through another item first, so picking the stored one is a change of the combo.
        combo->blockSignals(true);
        // Example: when the chosen item is at index 0, the combo moves silently to 1; otherwise it
        // moves silently to 0. The next call is then always a real index change that emits.
        combo->setCurrentIndex(combo->findData(chosen) == 0 ? 1 : 0);
        combo->blockSignals(false);
        combo->setCurrentIndex(combo->findData(chosen));

        // In every row the choice is stored as picked, whether or not a message was shown.
        QCOMPARE(Application::effectiveLanguage(false), afterwards);
        // told decides between exactly one message and none.
        QCOMPARE(prompts.messages.size(), told ? 1 : 0);
        if (told) {
            QCOMPARE(prompts.messages.first().title, QStringLiteral("Language Changed"));
            QCOMPARE(prompts.messages.first().text,
                QStringLiteral("The new language will take effect the next time you start Lumora Tallyra."));
        }
    }

    // Eight round swatches in order, named in lower case; the stored colour
    // is marked; a pick stores the lower-case name and recolours the button;
    // Cancel stores nothing.
    void accentDialog()
    {
        UiStateGuard ui;
        AppFixture f;
        QVERIFY(f.isValid());
        FakePrompts prompts;
        SettingsScreen screen(f.app());
        auto *accentButton = named<QPushButton>(screen, "accentButton");
        // A new profile's button shows the first swatch's colour.
        QVERIFY(accentButton->styleSheet().contains(QLatin1String("#00897b")));

        // The swatches are told from the dialog's other push buttons by having a tooltip, which
        // holds the colour name.
        const auto swatchesOf = [](QDialog *dialog) {
            QList<QPushButton *> swatches;
            for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
                if (!button->toolTip().isEmpty())
                    swatches.append(button);
            }
            return swatches;
        };
        // The swatch that stands for the stored colour is the one whose style sheet carries a 2px
        // solid border.
        const auto selectedOf = [](const QList<QPushButton *> &swatches) {
            QStringList selected;
            for (QPushButton *swatch : swatches) {
                if (swatch->styleSheet().contains(QLatin1String("2px solid")))
                    selected.append(swatch->toolTip());
            }
            return selected;
        };

        QStringList tips;
        QStringList marked;
        // The step reads the dialog while it is open, clicks the second swatch and returns
        // whatever result that click left on the dialog.
        prompts.steps.append([&](QDialog *dialog) {
            const QList<QPushButton *> swatches = swatchesOf(dialog);
            for (QPushButton *swatch : swatches)
                tips.append(swatch->toolTip());
            marked = selectedOf(swatches);
            // Clicking a swatch is itself the choice, with no OK step: the next checks find the
            // colour stored.
            swatches.at(1)->click();
            return dialog->result();
        });
        accentButton->click();
        // The order is fixed and every name is lower-case.
        QCOMPARE(tips, (QStringList{"#00897b", "#1e88e5", "#3949ab", "#8e24aa", "#d81b60", "#2e7d32", "#f9a825",
                            "#546e7a"}));
        QCOMPARE(marked, QStringList{"#00897b"});
        // Stored under "accentColor" exactly as the tooltip reads, in lower case.
        QCOMPARE(f.app()->preferencesRepository()->value(QStringLiteral("accentColor")), QStringLiteral("#1e88e5"));
        QVERIFY(accentButton->styleSheet().contains(QLatin1String("#1e88e5")));
        // The button shows the colour but never the selection border the swatches use.
        QVERIFY(!accentButton->styleSheet().contains(QLatin1String("2px solid")));

        // The picked colour is marked next time; Cancel keeps it.
        prompts.steps.append([&](QDialog *dialog) {
            marked = selectedOf(swatchesOf(dialog));
            return int(QDialog::Rejected);
        });
        accentButton->click();
        QCOMPARE(marked, QStringList{"#1e88e5"});
        QCOMPARE(f.app()->preferencesRepository()->value(QStringLiteral("accentColor")), QStringLiteral("#1e88e5"));

        // A colour outside the eight shows on the button and marks no swatch.
        QVERIFY(f.app()->preferencesRepository()->set(QStringLiteral("accentColor"), QStringLiteral("#123456")));
        // A new screen reads the stored colour at construction.
        SettingsScreen other(f.app());
        QVERIFY(named<QPushButton>(other, "accentButton")->styleSheet().contains(QLatin1String("#123456")));
        prompts.steps.append([&](QDialog *dialog) {
            marked = selectedOf(swatchesOf(dialog));
            return int(QDialog::Rejected);
        });
        named<QPushButton>(other, "accentButton")->click();
        // No swatch is marked, and cancelling leaves the unknown colour stored.
        QCOMPARE(marked, QStringList());
        QCOMPARE(f.app()->preferencesRepository()->value(QStringLiteral("accentColor")), QStringLiteral("#123456"));
    }

    // ---- Data & Sync ------------------------------------------------------

    void notSignedInShowsOnlyTheSentence()
    {
        OnlineSettings online;
        QVERIFY(online.start());
        online.openScreen();
        // When signed out, the status label holds just the sign-in sentence.
        QCOMPARE(online.statusText(),
            QStringLiteral("Not signed in.\nSign in via File › Lumora Account to enable sync."));
        // The last-sync line and the sync buttons are hidden, but Export Backup stays visible,
        // since backups do not need an account.
        QVERIFY(named<QLabel>(*online.screen, "lastSyncLabel")->isHidden());
        QVERIFY(named<QWidget>(*online.screen, "syncButtonRow")->isHidden());
        QVERIFY(!named<QPushButton>(*online.screen, "exportBackupButton")->isHidden());
    }

    // The user's name is data: markup in it is shown as typed. A user record
    // without name or e-mail shows the token's subject until the fetch
    // brings a name.
    void signedInStatusShowsTheUserAsPlainText()
    {
        OnlineSettings online;
        QVERIFY(online.start());
        // Empty name and e-mail leave the screen nothing to show but the subject of the issued
        // token.
        online.services->user.insert(QStringLiteral("display_name"), QString());
        online.services->user.insert(QStringLiteral("email"), QString());
        QVERIFY(online.signIn());
        online.openScreen();
        // The subject comes from the auth client, so the test does not depend on how the fake
        // server builds it.
        const QString subject = online.state->onlineClient()->authClient()->userId();
        QVERIFY(!subject.isEmpty());
        QVERIFY(online.statusText().contains(subject));
        // The status is rich text, with a bold label and a coloured span for the state.
        QVERIFY(online.statusText().contains(QLatin1String("Status:</b> <span style=\"color:")));
        QVERIFY(online.lastSyncText().startsWith(QLatin1String("Last synced: ")));

        // A name with markup and an ampersand, returned by the fake server from now on.
        online.services->user.insert(QStringLiteral("display_name"), QStringLiteral("<i>Ann</i> & Co"));
        online.screen->refresh();
        // QTRY because the user record arrives asynchronously after refresh(). The name's < > &
        // come out as entities, so the status shows the name as typed.
        QTRY_VERIFY(online.statusText().contains(QLatin1String("&lt;i&gt;Ann&lt;/i&gt; &amp; Co")));
        QVERIFY(!online.statusText().contains(QLatin1String("<i>")));
    }

    void lastSyncLine_data()
    {
        // An empty stamp removes the preference. failed keeps the engine in its Error state;
        // expected is the start that the line must have.
        QTest::addColumn<QString>("stamp"); // empty: removed
        QTest::addColumn<bool>("failed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("never") << "" << false << "Never synced";
        // Text that is not a date-time is shown as it is stored, after "Last synced: ".
        QTest::newRow("not a date-time") << "<b>yesterday</b>" << false << "Last synced: <b>yesterday</b>";
        QTest::newRow("old error, engine idle") << "" << false << "Never synced";
        // With the engine still in error, the error text follows "Error: " on a second line.
        QTest::newRow("error state") << "" << true << "Never synced\nError: ";
    }

    void lastSyncLine()
    {
        QFETCH(QString, stamp);
        QFETCH(bool, failed);
        QFETCH(QString, expected);
        OnlineSettings online;
        QVERIFY(online.start());
        QVERIFY(online.signIn());
        // An earlier failure leaves its error text behind in the engine.
        online.sync->failPull(online.sync->pullCount() + 1, FakeResponse::json(500, QJsonObject()));
        online.state->syncEngine()->syncNow();
        QTRY_COMPARE(online.state->syncEngine()->state(), SyncEngine::Error);
        // In the other rows a second run succeeds. The error text is still held, but the engine is
        // idle and the line has to leave it out.
        if (!failed) {
            online.state->syncEngine()->syncNow();
            QTRY_COMPARE(online.state->syncEngine()->state(), SyncEngine::Idle);
        }
        // The stamp is written after the syncs, so it overrides whatever they stored.
        PreferencesRepository *preferences = online.state->preferencesRepository();
        if (stamp.isEmpty())
            preferences->remove(QStringLiteral("lastSyncTimestamp"));
        else
            preferences->set(QStringLiteral("lastSyncTimestamp"), stamp);
        online.openScreen();
        // Only the start is compared: in the error row the rest is the engine's message.
        QCOMPARE(online.lastSyncText().left(expected.size()), expected);
        // When not failed, no error text may show at all; in the error row, text has to follow
        // "Error: ".
        if (!failed)
            QVERIFY(!online.lastSyncText().contains(QLatin1String("Error")));
        else
            QVERIFY(online.lastSyncText().size() > expected.size());
    }

    // Sync Now: its button is disabled with "Syncing..." until the engine
    // is no longer syncing, then the status shows the run.
    void syncNowGuardsItsButton()
    {
        OnlineSettings online;
        QVERIFY(online.start());
        QVERIFY(online.signIn());
        // Removed so the line reads "Never synced" before the click, and the change afterwards
        // shows this run.
        online.state->preferencesRepository()->remove(QStringLiteral("lastSyncTimestamp"));
        online.openScreen();
        QCOMPARE(online.lastSyncText(), QStringLiteral("Never synced"));
        // Added after the sign-in sync, so only this run can send it to the fake server.
        const Account account = online.addAccount(QStringLiteral("Typed here"));

        QPushButton *syncButton = online.button("syncNowButton");
        syncButton->click();
        // Checked straight after the click, before the event loop turns: the button is already
        // disabled and relabelled.
        QVERIFY(!syncButton->isEnabled());
        QCOMPARE(syncButton->text(), QStringLiteral("Syncing..."));
        // Force Full Sync stays usable during an ordinary run.
        QVERIFY(online.button("forceFullSyncButton")->isEnabled());
        // Polls until the engine's end of run re-enables the button.
        QTRY_VERIFY(syncButton->isEnabled());
        QCOMPARE(syncButton->text(), QStringLiteral("Sync Now"));
        QVERIFY(online.lastSyncText().startsWith(QLatin1String("Last synced: ")));
        // The account typed locally reached the fake server under its client id.
        QVERIFY(online.sync->recordByClientId(QStringLiteral("accounts"), account.id).has_value());
    }

    // A failed run gives the button back and shows the failure.
    void failedSyncIsReported()
    {
        OnlineSettings online;
        QVERIFY(online.start());
        QVERIFY(online.signIn());
        online.openScreen();
        // Fails only the next pull, the one this click starts.
        online.sync->failPull(online.sync->pullCount() + 1, FakeResponse::json(500, QJsonObject()));
        QPushButton *syncButton = online.button("syncNowButton");
        syncButton->click();
        QVERIFY(!syncButton->isEnabled());
        QTRY_VERIFY(syncButton->isEnabled());
        QCOMPARE(syncButton->text(), QStringLiteral("Sync Now"));
        QCOMPARE(online.state->syncEngine()->state(), SyncEngine::Error);
        // The status label shows the engine's text for its Error state.
        QVERIFY(online.statusText().contains(SyncEngine::stateToString(SyncEngine::Error)));
        QVERIFY(online.lastSyncText().contains(QLatin1String("\nError: ")));
    }

    // Force Full Sync asks first (No is the default); Yes sends every row
    // again and starts the feed from its beginning.
    void forceFullSync()
    {
        OnlineSettings online;
        QVERIFY(online.start());
        // Added before signing in, so the sign-in sync sends it, and the pending check below
        // starts from zero.
        const Account account = online.addAccount(QStringLiteral("Everyday"));
        QVERIFY(online.signIn());
        QCOMPARE(online.state->accountRepository()->listPendingSync().size(), 0);
        online.openScreen();
        FakePrompts prompts;
        bool noWasDefault = false;
        // The push count before the forced run, so exactly one more push can be checked.
        const int pushes = online.sync->pushCount();

        // No is returned as the answer; noWasDefault records whether No was the box's default
        // button.
        prompts.steps.append(answer(QMessageBox::No, &noWasDefault));
        online.button("forceFullSyncButton")->click();
        QVERIFY(noWasDefault);
        QVERIFY(online.button("syncNowButton")->isEnabled());
        QCOMPARE(online.state->syncEngine()->state(), SyncEngine::Idle);
        // After No, the sync cursor is still stored, so the feed position was not reset.
        QVERIFY(!online.state->preferencesRepository()->value(QStringLiteral("syncCursor")).isEmpty());

        // The info line counts the rows marked for sending: one account, any number of categories,
        // and none of the rest. ignoreMessage also fails the test when the line never comes.
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral(
            "Force Full Sync: marked pending — accounts: 1, categories: \\d+, transactions: 0, recurrings: 0, "
            "reconciliations: 0")));
        // The pulls made so far, which is the index of the forced run's first pull in the recorded
        // cursors.
        const int pullsBefore = online.sync->pullCount();
        prompts.steps.append(answer(QMessageBox::Yes));
        online.button("forceFullSyncButton")->click();
        // Both buttons are disabled while the forced run lasts, unlike an ordinary Sync Now.
        QVERIFY(!online.button("syncNowButton")->isEnabled());
        QVERIFY(!online.button("forceFullSyncButton")->isEnabled());
        QCOMPARE(online.button("syncNowButton")->text(), QStringLiteral("Syncing..."));
        QTRY_VERIFY(online.button("forceFullSyncButton")->isEnabled());
        QVERIFY(online.button("syncNowButton")->isEnabled());
        // One push carries all the marked rows.
        QCOMPARE(online.sync->pushCount(), pushes + 1);
        // The forced run's first pull carries an empty cursor, so the feed is read from its
        // beginning.
        QCOMPARE(online.sync->pullCursors().value(pullsBefore), QString());
        QCOMPARE(online.state->accountRepository()->listPendingSync().size(), 0);
        QVERIFY(online.lastSyncText().startsWith(QLatin1String("Last synced: ")));
        QVERIFY(online.sync->recordByClientId(QStringLiteral("accounts"), account.id).has_value());
    }

    // ---- Backup ----------------------------------------------------------

    // An export read back in any mode gives every row of every table again.
    void exportThenImportRoundTrips_data()
    {
        // The item index in the import-mode combo; each mode has to restore the same rows into
        // empty tables.
        QTest::addColumn<int>("modeItem");
        QTest::newRow("replace all") << 0;
        QTest::newRow("keep newer") << 1;
        QTest::newRow("skip existing") << 2;
    }

    void exportThenImportRoundTrips()
    {
        QFETCH(int, modeItem);
        AppFixture f;
        QVERIFY(f.isValid());
        addEveryKindOfRow(f);
        // Stops here when addEveryKindOfRow recorded a failure, since its checks return only from
        // the helper.
        if (QTest::currentTestFailed())
            return;
        const QStringList before = storedRows(f.app()->database());
        // Both split lines exist before the export, so a round trip that lost them would show.
        QCOMPARE(before.filter(QStringLiteral("split_lines|")).size(), 2);

        QTemporaryDir files;
        FakeFileChooser chooser(files.filePath(QStringLiteral("backup.zip")));
        FakePrompts prompts;
        SettingsScreen screen(f.app());
        QVERIFY(exportAndWait(named<QPushButton>(screen, "exportBackupButton"), f.app()));
        // The proposed file name carries today's date in ISO form, yyyy-MM-dd.
        QCOMPARE(chooser.proposedName,
            QStringLiteral("tallyra-backup-%1.zip").arg(QDate::currentDate().toString(Qt::ISODate)));
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages.first().title, QStringLiteral("Backup Complete"));
        QVERIFY(QFile(chooser.savePath).size() > 0);

        // With every table emptied, each mode has nothing to compare against, and all three have
        // to insert every row.
        QVERIFY(wipeTables(f));
        QSignalSpy accountsChanged(f.app()->accountRepository(), &AccountRepository::accountsChanged);
        QSignalSpy restored(&screen, &SettingsScreen::deletedAccountRestored);
        prompts.messages.clear();
        prompts.steps.append(chooseMode(modeItem));
        // Only the replace-all mode asks for a Yes/No confirmation before writing.
        if (modeItem == 0)
            prompts.steps.append(answer(QMessageBox::Yes));
        QVERIFY(importAndWait(named<QPushButton>(screen, "importBackupButton"), f.app()));

        // Every queued step was used, so each expected dialog appeared.
        QCOMPARE(prompts.steps.size(), 0);
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages.first().title, QStringLiteral("Import Complete"));
        // One item per snapshot row, so the count equals the number of rows exported, and none
        // were skipped.
        QVERIFY(prompts.messages.first().text.contains(
            QStringLiteral("Imported %1 items, skipped 0.").arg(before.size())));
        QCOMPARE(storedRows(f.app()->database()), before);
        // The screen emits deletedAccountRestored once after an import.
        QCOMPARE(restored.count(), 1);
        QVERIFY(accountsChanged.count() >= 1);
        // The deleted account came back as deleted, listed for restore.
        QCOMPARE(named<QListWidget>(screen, "deletedAccountsList")->count(), 1);
        // The button is enabled again once the restore has ended.
        QVERIFY(named<QPushButton>(screen, "importBackupButton")->isEnabled());
    }

    // A restore names each row it skipped and why, and counts the rows that
    // carried a time stamp it could not read (kept, as any other).
    void importShowsWhyRowsWereSkipped()
    {
        AppFixture f;
        QVERIFY(f.isValid());
        const Account checking = f.addAccount(QStringLiteral("Checking"));
        const Transaction undated = f.addTransaction(checking.id, QDate(2024, 5, 2), QStringLiteral("Market"), -3000);
        const Transaction broken = f.addTransaction(checking.id, QDate(2024, 5, 3), QStringLiteral("Cafe"), -450);
        // As an earlier release may have left them.
        QVERIFY(f.execSql(
            QStringLiteral("UPDATE transactions SET updated_at = 'yesterday' WHERE id = '%1'").arg(undated.id)));
        // 'yesterday' is no time stamp, and '12abc' no whole amount, both written straight into
        // the columns.
        QVERIFY(f.execSql(QStringLiteral("UPDATE transactions SET amount = '12abc' WHERE id = '%1'").arg(broken.id)));
        QString reason;
        // Exported through the service on this thread, bypassing the screen. reason is filled when
        // the archive comes back empty.
        const QByteArray archive = f.app()->backupService()->exportBackup(&reason);
        QVERIFY2(!archive.isEmpty(), qPrintable(reason));
        QTemporaryDir files;
        FakeFileChooser chooser;
        // Only the open dialog is answered; the archive is written at that path by the test
        // itself.
        chooser.openPath = files.filePath(QStringLiteral("backup.zip"));
        QFile file(chooser.openPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(archive), archive.size());
        file.close();
        // Emptied after the export, so the restore is the only thing that can bring rows back.
        QVERIFY(wipeTables(f));

        FakePrompts prompts;
        SettingsScreen screen(f.app());
        prompts.steps.append(chooseMode(0));
        prompts.steps.append(answer(QMessageBox::Yes));
        QVERIFY(importAndWait(named<QPushButton>(screen, "importBackupButton"), f.app()));

        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages.first().title, QStringLiteral("Import Complete"));
        const QString text = prompts.messages.first().text;
        // The skipped row is named by its path in the archive, a transactions/ entry named by the
        // row's id, with the reason.
        QVERIFY2(text.contains(QStringLiteral("transactions/%1.json: amount is not a whole number in range")
                                   .arg(broken.id)),
            qPrintable(text));
        // The unreadable stamp is counted in the message, but the row is not skipped.
        QVERIFY2(text.contains(QStringLiteral("1 item(s) in the backup had a time stamp that could not be read")),
            qPrintable(text));
        // The row kept with an unreadable stamp is stored with the earliest time,
        // 0001-01-01T00:00:00Z.
        QCOMPARE(f.countRows(QStringLiteral("SELECT COUNT(*) FROM transactions WHERE id = '%1' "
                                            "AND updated_at = '0001-01-01T00:00:00Z'")
                                 .arg(undated.id)),
            1);
    }

    // The export is written on a thread of its own: while it runs the
    // window's thread goes on, the button says so and the main window's
    // status bar shows how far it has got; at the end both go back.
    void exportRunsOffTheWindowThreadWithItsProgress()
    {
        // Removes the main window's saved settings, so the window starts from its defaults.
        QSettings(QStringLiteral("Lumora"), QStringLiteral("Tallyra")).remove(QStringLiteral("mainwindow"));
        AppFixture f;
        QVERIFY(f.isValid());
        const Account account = f.addAccount(QStringLiteral("Checking"));
        // Twenty transactions, so the export has a transactions table at which to stop.
        for (int n = 0; n < 20; ++n)
            f.addTransaction(account.id, QDate(2024, 1, 1).addDays(n), QStringLiteral("Payee %1").arg(n), -n);
        QTemporaryDir files;
        FakeFileChooser chooser(files.filePath(QStringLiteral("backup.zip")));
        FakePrompts prompts;
        MainWindow window(f.app());
        SettingsScreen screen(f.app());
        auto *exportButton = named<QPushButton>(screen, "exportBackupButton");
        // The main window's status bar holds the progress label; the test fails here if the label
        // does not exist.
        auto *progress = window.statusBar()->findChild<QLabel *>(QStringLiteral("progressLabel"));
        QVERIFY(progress);

        QSemaphore held;
        QSemaphore released;
        QThread *exportThread = nullptr;
        // The gate is called on the export's thread as each table is reached. Only at transactions
        // does it stop.
        f.app()->backupExporter()->setGate([&](const QString &table) {
            if (table != QLatin1String("transactions"))
                return;
            // The thread is recorded before held is released, so the check after acquiring held
            // reads a value already set.
            exportThread = QThread::currentThread();
            held.release();
            // Waits up to 30 seconds for the test to let the export go on. The export stays
            // stopped half-way until then.
            released.tryAcquire(1, 30000);
        });
        exportButton->click();
        // Checked before the event loop turns: the click itself disables the button and relabels
        // it.
        QVERIFY(!exportButton->isEnabled());
        QCOMPARE(exportButton->text(), QStringLiteral("Exporting..."));
        // Once held is acquired, the export has reached the gate.
        QVERIFY(held.tryAcquire(1, 30000));
        // The gate ran on a thread other than the test's, the window's own thread.
        QVERIFY(exportThread != QThread::currentThread());
        // Held half-way, and the window's thread still turns.
        bool ticked = false;
        // A zero-delay timer fires only when the event loop turns, so ticked proves the window's
        // thread keeps running while the export waits.
        QTimer::singleShot(0, &screen, [&ticked] { ticked = true; });
        QTRY_VERIFY(ticked);
        QTRY_VERIFY(!progress->isHidden());
        // The text starts with "Exporting backup… " (with a Unicode ellipsis) and ends in a
        // percentage.
        QVERIFY2(progress->text().startsWith(QStringLiteral("Exporting backup… ")) && progress->text().endsWith('%'),
            qPrintable(progress->text()));
        // No message until the export has ended.
        QVERIFY(prompts.messages.isEmpty());

        // Lets the gate return, so the export finishes and writes the file.
        released.release();
        QVERIFY(QTest::qWaitFor([&f] { return !f.app()->backupExporter()->isRunning(); }, 30000));
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages.first().title, QStringLiteral("Backup Complete"));
        QVERIFY(progress->isHidden());
        QVERIFY(exportButton->isEnabled());
        QCOMPARE(exportButton->text(), QStringLiteral("Export Backup"));
        QVERIFY(QFile(chooser.savePath).size() > 0);
        // Clears the gate, so no later export on this state stops at it.
        f.app()->backupExporter()->setGate({});
    }

    // Answering No to replacing the data writes nothing.
    void replaceQuestionAnsweredNoWritesNothing()
    {
        AppFixture f;
        QVERIFY(f.isValid());
        const Account account = f.addAccount(QStringLiteral("Checking"));
        QTemporaryDir files;
        FakeFileChooser chooser(files.filePath(QStringLiteral("backup.zip")));
        FakePrompts prompts;
        SettingsScreen screen(f.app());
        QVERIFY(exportAndWait(named<QPushButton>(screen, "exportBackupButton"), f.app()));

        // Changed after the export, so a replace answered Yes would undo it. Answering No has to
        // leave it.
        Account renamed = account;
        renamed.name = QStringLiteral("Renamed since");
        QVERIFY(f.app()->accountRepository()->update(renamed));
        const QStringList before = storedRows(f.app()->database());
        bool noWasDefault = false;
        prompts.messages.clear();
        prompts.steps.append(chooseMode(0));
        // The replace question is answered No, and its default button is recorded.
        prompts.steps.append(answer(QMessageBox::No, &noWasDefault));
        QVERIFY(importAndWait(named<QPushButton>(screen, "importBackupButton"), f.app()));

        // No is the default, so pressing Enter by mistake keeps the data.
        QVERIFY(noWasDefault);
        QCOMPARE(prompts.messages.size(), 0);
        // Every row, the renamed account among them, is exactly as before.
        QCOMPARE(storedRows(f.app()->database()), before);
    }

    void failedImportsAndExports_data()
    {
        QTest::addColumn<QString>("operation");
        // A null array means no file is written. QByteArray("") is not null, so it gives an empty
        // file.
        QTest::addColumn<QByteArray>("fileContents"); // null: no file
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        // An empty expected text only requires a non-empty message, since contains("") is always
        // true.
        QTest::newRow("not an archive") << "import" << QByteArray("<b>not a zip</b>") << "Import Failed" << "";
        QTest::newRow("empty file") << "import" << QByteArray("") << "Import Failed" << "";
        QTest::newRow("missing file") << "import" << QByteArray() << "Import Failed" << "Could not read file.";
        // The export row uses the save path inside a missing folder, set below.
        QTest::newRow("unwritable target") << "export" << QByteArray() << "Backup Failed" << "Could not write to:";
    }

    // Failures show as failures: the archive that restores nothing says why,
    // and a backup that could not be written is never reported as saved.
    void failedImportsAndExports()
    {
        QFETCH(QString, operation);
        QFETCH(QByteArray, fileContents);
        QFETCH(QString, title);
        QFETCH(QString, text);
        AppFixture f;
        QVERIFY(f.isValid());
        f.addAccount(QStringLiteral("Checking"));
        const QStringList before = storedRows(f.app()->database());
        QTemporaryDir files;
        const QString path = files.filePath(QStringLiteral("backup.zip"));
        // Skipped for a null array, so the "missing file" row opens a path that does not exist.
        if (!fileContents.isNull()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(fileContents);
        }
        FakeFileChooser chooser;
        chooser.openPath = path;
        // The folder named here is never created, so writing there fails.
        chooser.savePath = files.filePath(QStringLiteral("no-such-folder/backup.zip"));
        FakePrompts prompts;
        SettingsScreen screen(f.app());
        if (operation == QLatin1String("import")) {
            // Skip existing asks no Yes/No question, so one step is enough.
            prompts.steps.append(chooseMode(2));
            QVERIFY(importAndWait(named<QPushButton>(screen, "importBackupButton"), f.app()));
        } else {
            QVERIFY(exportAndWait(named<QPushButton>(screen, "exportBackupButton"), f.app()));
            // The failed export leaves no file, partial or whole.
            QVERIFY(!QFile::exists(chooser.savePath));
        }

        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages.first().kind, QStringLiteral("warning"));
        QCOMPARE(prompts.messages.first().title, title);
        QVERIFY(!prompts.messages.first().text.isEmpty());
        QVERIFY2(prompts.messages.first().text.contains(text), qPrintable(prompts.messages.first().text));
        // Markup read from the bad file is not shown in the message.
        QVERIFY(!prompts.messages.first().text.contains(QLatin1String("<b>not")));
        // Nothing in the database changed.
        QCOMPARE(storedRows(f.app()->database()), before);
        QVERIFY(named<QPushButton>(screen, "importBackupButton")->isEnabled());
        QVERIFY(named<QPushButton>(screen, "exportBackupButton")->isEnabled());
    }

    // A full disk, or one that fills up during the export (a write cut
    // short): the file layer's reason is shown, the earlier backup stays as
    // it was, and no temporary file is left.
    void exportToAFullDiskIsAFailureWithItsReason_data()
    {
        // Free space kept on the small disk; 0 means filled completely, and the others leave room
        // for part of the archive.
        QTest::addColumn<int>("kibibytesFree");
        QTest::newRow("no room") << 0;
        QTest::newRow("4 KiB free") << 4;
        QTest::newRow("16 KiB free") << 16;
        QTest::newRow("32 KiB free") << 32;
    }

    void exportToAFullDiskIsAFailureWithItsReason()
    {
        QFETCH(int, kibibytesFree);
        AppFixture f;
        QVERIFY(f.isValid());
        // Each payee is two braced UUID strings, 76 characters, and there are 400 rows.
        const Account checking = f.addAccount(QStringLiteral("Checking"));
        // Payees that do not compress: an archive well above the room left.
        for (int row = 0; row < 400; ++row)
            f.addTransaction(checking.id, QDate(2024, 1, 1).addDays(row % 300),
                             QUuid::createUuid().toString() + QUuid::createUuid().toString(), -100 - row);
        // A 1 MiB file system that the test mounts; where mounting is not allowed, the row is
        // skipped rather than failed.
        SmallFileSystem disk(1024 * 1024);
        if (!disk.isMounted())
            QSKIP("mounting a small file system is not allowed here");
        FakeFileChooser chooser;
        chooser.savePath = disk.filePath(QStringLiteral("backup.zip"));
        QFile earlier(chooser.savePath);
        // An earlier backup, written before the disk fills, is the file whose contents have to
        // survive.
        QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write("earlier backup") > 0);
        earlier.close();
        // fill() leaves no room; fillLeaving keeps the given number of bytes, for example 4 × 1024
        // = 4096 for the 4 KiB row.
        QVERIFY(kibibytesFree == 0 ? disk.fill() : disk.fillLeaving(kibibytesFree * 1024));
        FakePrompts prompts;
        SettingsScreen screen(f.app());
        QVERIFY(exportAndWait(named<QPushButton>(screen, "exportBackupButton"), f.app()));

        const QString text = onlyBackupFailure(prompts);
        QVERIFY2(text.contains(QLatin1String("Could not write to:")), qPrintable(text));
        // The reason given by the file system is passed on in the message.
        QVERIFY2(text.contains(QLatin1String("No space left on device")), qPrintable(text));
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("earlier backup"));
        // Of the names that contain "backup", only the earlier file is left, so no temporary file
        // with such a name remains.
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files).filter(QStringLiteral("backup")),
                 QStringList{QStringLiteral("backup.zip")});
        QVERIFY(named<QPushButton>(screen, "exportBackupButton")->isEnabled());
    }

    // A table the store cannot read ends the export: the user learns why,
    // and no backup that lacks its rows is written.
    void exportOfATableTheStoreCannotReadIsAFailureWithItsReason()
    {
        AppFixture f;
        QVERIFY(f.isValid());
        f.addAccount(QStringLiteral("Checking"));
        QTemporaryDir files;
        FakeFileChooser chooser(files.filePath(QStringLiteral("backup.zip")));
        FakePrompts prompts;
        SettingsScreen screen(f.app());
        // A view in place of the stored table, which every connection reads
        // and whose reading fails.
        QVERIFY(f.execSql(QStringLiteral("DROP TABLE reconciliations")));
        // SQLite's json() raises a "malformed JSON" error on this text, so any reading of the view
        // fails.
        QVERIFY(f.execSql(QStringLiteral("CREATE VIEW reconciliations AS SELECT json('not json') AS id")));
        // The export logs its failed query as a warning; ignoreMessage expects that line and keeps
        // it out of the output.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("export query failed")));
        QVERIFY(exportAndWait(named<QPushButton>(screen, "exportBackupButton"), f.app()));

        const QString text = onlyBackupFailure(prompts);
        // The database's error text is carried into the message that is shown.
        QVERIFY2(text.contains(QStringLiteral("The backup archive could not be created: malformed JSON.")),
            qPrintable(text));
        // No file is left where the backup would have gone.
        QVERIFY(!QFile::exists(chooser.savePath));
        QVERIFY(named<QPushButton>(screen, "exportBackupButton")->isEnabled());
    }

    // With the data folder moved away and another one made at its path,
    // Export Backup is no "Backup Complete" of that other database: it fails,
    // says why, and writes no file.
    void exportAfterTheDataFolderMovedIsAFailureWithItsReason()
    {
        AppFixture f;
        QVERIFY(f.isValid());
        f.addAccount(QStringLiteral("Checking"));
        QTemporaryDir files;
        FakeFileChooser chooser(files.filePath(QStringLiteral("backup.zip")));
        FakePrompts prompts;
        SettingsScreen screen(f.app());
        // The path of the database file the state holds.
        const QString heldPath = f.app()->database()->heldFile().path;
        DataFolderMove move(QFileInfo(heldPath).absolutePath(), DataFolderMove::Left::OtherDatabase);
        QVERIFY(move.isValid());
        QVERIFY(exportAndWait(named<QPushButton>(screen, "exportBackupButton"), f.app()));

        const QString text = onlyBackupFailure(prompts);
        // The message ends with the reason Database gives for a moved file, built here from the
        // same path.
        QVERIFY2(text.contains(QStringLiteral("The backup archive could not be created: %1.")
                                   .arg(Database::Failure::fileMoved(heldPath).reason())),
            qPrintable(text));
        QVERIFY(!QFile::exists(chooser.savePath));
        // The folder now at the old path is not changed by the export.
        QVERIFY(move.pathUntouched());
    }

    // Export Backup never saves over the program's own files, whatever name
    // or link leads to them: it says which file it is and leaves every file
    // as it was.
    void exportNeverReplacesTheProgramsOwnFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reach");
        QTest::addColumn<QString>("reason");
        // One reason for the database file, one for both SQLite journals, and one for the lock
        // file.
        const QString database = QStringLiteral("This is the file Tallyra keeps your data in. A backup is never "
                                                "saved over it: please choose another file.");
        const QString journal = QStringLiteral("This is a journal of the file Tallyra keeps your data in. A backup "
                                               "is never saved over it: please choose another file.");
        const QString lock = QStringLiteral("This is the lock file of Tallyra's data folder. A backup is never "
                                            "saved over it: please choose another file.");
        // Four files times four ways of reaching them make 16 rows.
        const QList<std::pair<QString, QString>> files = {{QStringLiteral("tallyra.db"), database},
            {QStringLiteral("tallyra.db-wal"), journal}, {QStringLiteral("tallyra.db-shm"), journal},
            {QStringLiteral("tallyra.lock"), lock}};
        // Rows are named by the file and the way it is reached.
        for (const auto &[file, reason] : files) {
            for (const char *reach : {"its name", "a symbolic link", "a hard link", "a linked folder"})
                QTest::addRow("%s through %s", qPrintable(file), reach) << file << QString::fromLatin1(reach) << reason;
        }
    }

    void exportNeverReplacesTheProgramsOwnFiles()
    {
        QFETCH(QString, file);
        QFETCH(QString, reach);
        QFETCH(QString, reason);
        AppFixture f;
        QVERIFY(f.isValid());
        f.addAccount(QStringLiteral("Checking"));
        const QString dataFolder = QFileInfo(f.app()->database()->heldFile().path).absolutePath();
        // Taking the data folder's lock makes the lock file exist, which the check below needs.
        DataDirectoryLock lock(dataFolder);
        QCOMPARE(lock.acquire(), DataDirectoryLock::Result::Acquired);
        // The file as found in the data folder, before any link leads to it.
        const QString own = QDir(dataFolder).filePath(file);
        QVERIFY(QFileInfo::exists(own));

        QTemporaryDir elsewhere;
        QString target;
        // The plain path of the file itself.
        if (reach == QLatin1String("its name")) {
            target = own;
        } else if (reach == QLatin1String("a symbolic link")) {
            target = elsewhere.filePath(QStringLiteral("backup.zip"));
            QVERIFY(QFile::link(own, target));
        } else if (reach == QLatin1String("a hard link")) {
            target = elsewhere.filePath(QStringLiteral("backup.zip"));
            QCOMPARE(::link(QFile::encodeName(own).constData(), QFile::encodeName(target).constData()), 0);
        } else {
            // A symbolic link to the whole data folder, so the target's path names the file under
            // a folder of another name.
            QVERIFY(QFile::link(dataFolder, elsewhere.filePath(QStringLiteral("data"))));
            target = elsewhere.filePath(QStringLiteral("data/") + file);
        }
        // Lists each entry of both folders with its path, inode, link target and, where compared,
        // its contents in hex, so any replaced, relinked or rewritten file changes the list.
        const auto snapshot = [&dataFolder, &elsewhere] {
            QStringList files;
            for (const QString &folder : {dataFolder, elsewhere.path()}) {
                const QDir dir(folder);
                for (const QFileInfo &entry : dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                                | QDir::NoDotAndDotDot, QDir::Name)) {
                    // lstat reads the link itself rather than its target, so the inode seen is
                    // that of each entry.
                    struct stat status = {};
                    ::lstat(QFile::encodeName(entry.filePath()).constData(), &status);
                    // The journals' contents belong to SQLite (under any name); their identity is what counts.
                    QFile contents(entry.filePath());
                    // Contents are read only from plain files that have a single link, are no
                    // symbolic link and are no journal. Hard-linked files and journals are
                    // compared by inode alone.
                    const bool compared = entry.isFile() && !entry.isSymLink() && status.st_nlink == 1
                                          && !entry.fileName().startsWith(QLatin1String("tallyra.db-"));
                    files << QStringLiteral("%1 %2 %3 %4")
                                 .arg(entry.filePath())
                                 .arg(status.st_ino)
                                 .arg(entry.isSymLink() ? entry.symLinkTarget() : QString())
                                 .arg(compared && contents.open(QIODevice::ReadOnly)
                                          ? QString::fromLatin1(contents.readAll().toHex())
                                          : QString());
                }
            }
            return files;
        };
        // Taken before the screen exists, so nothing the screen does is in it.
        const QStringList before = snapshot();
        FakeFileChooser chooser(target);
        FakePrompts prompts;
        SettingsScreen screen(f.app());
        QVERIFY(exportAndWait(named<QPushButton>(screen, "exportBackupButton"), f.app()));

        // The warning is rich text; it is turned into plain text so its lines can be compared.
        const QString shown = QTextDocumentFragment::fromHtml(onlyBackupFailure(prompts)).toPlainText();
        // The message names the path the user chose, not the file that path leads to.
        QVERIFY2(shown.startsWith(QStringLiteral("Could not write to:\n%1\n").arg(target)), qPrintable(shown));
        QVERIFY2(shown.endsWith(u'\n' + reason), qPrintable(shown));
        // Every entry has the same inode, link target and compared contents as before.
        QCOMPARE(snapshot(), before);
        // The database still reads, with its one account.
        QCOMPARE(f.app()->accountRepository()->listAll().size(), 1);
        QVERIFY(named<QPushButton>(screen, "exportBackupButton")->isEnabled());
    }

    // A restore the database refuses part of the way (its file cannot grow)
    // or from the start (another program holds the write lock) is a failure
    // that says why: never "Import Complete", and nothing of it is kept.
    void restoreTheStoreRefusesIsAFailureWithItsReason_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("reason");
        // The reason is the text the failure message has to name for each fault.
        QTest::newRow("disk full") << "full" << "the disk is full";
        QTest::newRow("database locked") << "locked" << "the data is in use by another program";
    }

    void restoreTheStoreRefusesIsAFailureWithItsReason()
    {
        QFETCH(QString, fault);
        QFETCH(QString, reason);
        AppFixture f;
        QVERIFY(f.isValid());
        addEveryKindOfRow(f);
        if (QTest::currentTestFailed())
            return;
        // More than the emptied tables' pages hold.
        const Account extra = f.addAccount(QStringLiteral("Extra"));
        // Payees of about 200 characters each, so the restore needs more pages than the emptied
        // tables free.
        for (int n = 0; n < 300; ++n)
            f.addTransaction(extra.id, QDate(2024, 1, 1).addDays(n), QStringLiteral("Payee %1 ").arg(n).repeated(20), -n);
        QTemporaryDir files;
        FakeFileChooser chooser(files.filePath(QStringLiteral("backup.zip")));
        FakePrompts prompts;
        SettingsScreen screen(f.app());
        QVERIFY(exportAndWait(named<QPushButton>(screen, "exportBackupButton"), f.app()));
        QVERIFY(wipeTables(f));
        // Taken after the wipe: a refused restore has to leave the empty tables empty.
        const QStringList before = storedRows(f.app()->database());

        // The screen's own connection, whose file the second connection below opens.
        QSqlDatabase *connection = f.app()->database()->db();
        sqlite3 *other = nullptr;
        if (fault == QLatin1String("full")) {
            // VACUUM drops the freed pages, so page_count is then the size of what is stored.
            QVERIFY(f.execSql(QStringLiteral("VACUUM")));
            // The file may not grow, as seen by the restore's own connection.
            const int pages = f.countRows(QStringLiteral("PRAGMA page_count"));
            // The gate runs on the restore's own connection. With max_page_count at the current
            // size, any page the restore adds makes SQLite report the database full.
            f.app()->backupRestorer()->setGate([pages](Database &restoring) {
                QSqlQuery(*restoring.db()).exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages));
            });
        } else {
            // A short busy timeout, 100 ms, so the restore gives up quickly on the lock held
            // below.
            f.app()->database()->setBusyTimeout(100);
            // A second SQLite connection outside Qt. BEGIN IMMEDIATE takes the write lock and
            // keeps it until the ROLLBACK below.
            QCOMPARE(sqlite3_open(qPrintable(connection->databaseName()), &other), SQLITE_OK);
            QCOMPARE(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        }
        prompts.messages.clear();
        // Skip existing asks no confirmation, so the mode step is the only dialog.
        prompts.steps.append(chooseMode(2));
        QVERIFY(importAndWait(named<QPushButton>(screen, "importBackupButton"), f.app()));
        // Cleared before any check, so a failing check cannot leave the gate set.
        f.app()->backupRestorer()->setGate({});
        // other is set only in the locked row; the lock is given back and the connection closed.
        if (other) {
            sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(other);
        }

        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages.first().kind, QStringLiteral("warning"));
        QCOMPARE(prompts.messages.first().title, QStringLiteral("Import Failed"));
        // The message names the reason and says nothing was changed.
        QVERIFY2(prompts.messages.first().text.contains(
                     QStringLiteral("The backup could not be restored: %1. No data was changed.").arg(reason)),
            qPrintable(prompts.messages.first().text));
        // The emptied tables are still empty: the part already written was undone.
        QCOMPARE(storedRows(f.app()->database()), before);
        QVERIFY(named<QPushButton>(screen, "importBackupButton")->isEnabled());
    }

    // Started through the real dialogs, a restore runs beside the window:
    // the window's timers keep firing and the restore's progress shows while
    // it runs; a save tried from the window's thread meanwhile, as a sync or
    // a register commit would, is refused and leaves nothing behind; and it
    // ends with the backup's rows and says so.
    void restoreRunsBesideTheWindow()
    {
        AppFixture f;
        QVERIFY(f.isValid());
        addEveryKindOfRow(f);
        if (QTest::currentTestFailed())
            return;
        // Enough rows for the restore to last many turns of the event loop.
        Account extra = f.addAccount(QStringLiteral("Extra"));
        {
            // One SQL transaction around the 3000 inserts keeps setting up fast.
            SqlTransaction transaction(f.app()->database());
            for (int n = 0; n < 3000; ++n)
                f.addTransaction(extra.id, QDate(2024, 1, 1).addDays(n % 365), QStringLiteral("Payee %1").arg(n), -n);
            QVERIFY(transaction.commit());
        }
        // The snapshot taken at backup time, against which the restored data is compared.
        const QStringList backedUp = storedRows(f.app()->database());
        QString reason;
        // Exported on this thread through the service, so the archive exists before any dialog
        // opens.
        const QByteArray archive = f.app()->backupService()->exportBackup(&reason);
        QVERIFY2(!archive.isEmpty(), qPrintable(reason));
        QTemporaryDir files;
        FakeFileChooser chooser(files.filePath(QStringLiteral("backup.zip")));
        QFile file(chooser.openPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(archive), archive.size());
        file.close();
        // Changed since the backup: the restore puts it back as it was.
        extra.name = QStringLiteral("Renamed since");
        // Renamed and partly deleted after the backup, so the restore has to put both back.
        QVERIFY(f.app()->accountRepository()->update(extra));
        // Removes every transaction of that account whose rowid is a multiple of 7.
        QVERIFY(f.execSql(QStringLiteral("DELETE FROM transactions WHERE account_id = '%1' AND rowid % 7 = 0")
                              .arg(extra.id)));

        Database *database = f.app()->database();
        // A new transaction that the timer below tries to save while the restore writes.
        Transaction during;
        during.id = QStringLiteral("saved-during-restore");
        during.accountId = extra.id;
        during.date = QDate(2024, 6, 1);
        during.payee = QStringLiteral("Saved meanwhile");
        during.amount = -700;
        during.createdAt = QDateTime::currentDateTimeUtc();
        during.updatedAt = during.createdAt;
        // Counters filled by the timer while the restore's bulk write is in progress.
        int ticksDuringRestore = 0;
        int percentSeen = 0;
        QString progressText;
        bool triedSave = false;
        bool saved = false;
        // A 1 ms timer on the window's thread. Its ticks during the restore prove that the thread
        // keeps running.
        QTimer tick;
        tick.setInterval(1);
        connect(&tick, &QTimer::timeout, &tick, [&] {
            // Ticks before and after the bulk write do not count.
            if (!database->isBulkWriteInProgress())
                return;
            ++ticksDuringRestore;
            // The progress bar and its label are read from whichever modal window is open.
            QWidget *modal = QApplication::activeModalWidget();
            auto *bar = modal ? modal->findChild<QProgressBar *>() : nullptr;
            if (!bar)
                return;
            if (auto *label = modal->findChild<QLabel *>())
                progressText = label->text();
            // The highest percentage seen, since the dialog may close before the last tick.
            percentSeen = std::max(percentSeen, bar->value());
            // Once the restore has written rows.
            if (!triedSave && bar->value() > 0) {
                // Exactly one save is tried, once the bar shows rows written.
                triedSave = true;
                saved = f.app()->transactionRepository()->insert(during);
            }
        });
        // The mode choice: "Replace all" stands chosen, and OK is clicked.
        QTimer chooseReplaceAll;
        // Every 10 ms it looks for the visible mode dialog and clicks its real OK button, with the
        // mouse.
        connect(&chooseReplaceAll, &QTimer::timeout, &chooseReplaceAll, [&chooseReplaceAll] {
            auto *choice = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
            auto *buttons = choice ? choice->findChild<QDialogButtonBox *>() : nullptr;
            // Waits until the dialog exists and is visible, so the click reaches it.
            if (!buttons || !choice->isVisible())
                return;
            // Replace all is expected to stand chosen by default; anything else is logged, and OK
            // is clicked anyway.
            if (choice->textValue() != QLatin1String("Replace all with backup data"))
                qWarning() << "chosen instead:" << choice->textValue();
            // Stopped before the click, so the timer cannot answer a later dialog.
            chooseReplaceAll.stop();
            QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        chooseReplaceAll.start(10);
        // Real message boxes get answers in order: Yes to the replace question, then OK to the
        // result. Their texts are recorded.
        MessageBoxAnswers answers({QStringLiteral("Yes"), QStringLiteral("OK")});
        SettingsScreen screen(f.app());
        // Shown so the real dialogs have a parent on screen.
        screen.show();
        tick.start();
        QTest::mouseClick(named<QPushButton>(screen, "importBackupButton"), Qt::LeftButton);
        // Done when both boxes have been answered and no bulk write is running, within 60 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(answers.texts.size() == 2 && !database->isBulkWriteInProgress(), 60000);
        tick.stop();

        // The timer fired during the restore, so the window's thread was not blocked.
        QVERIFY(ticksDuringRestore > 0);
        QCOMPARE(progressText, QStringLiteral("Importing..."));
        QVERIFY(percentSeen > 0);
        QVERIFY(triedSave);
        // The save made during the restore was refused.
        QVERIFY(!saved);
        // The last box is the completion message, and counts every backed-up row as imported.
        QVERIFY2(answers.texts.constLast().contains(
                     QStringLiteral("Imported %1 items, skipped 0.").arg(backedUp.size())),
            qPrintable(answers.texts.constLast()));
        // Equal to the backup: the rename and the deleted rows are undone, and the refused save
        // left no row.
        QCOMPARE(storedRows(database), backedUp);
        QVERIFY(named<QPushButton>(screen, "importBackupButton")->isEnabled());
        // The balances the window shows are those of the restored rows.
        for (const Account &account : f.app()->accountRepository()->listAll()) {
            // Sums the amounts of each account's transactions that are not deleted, with 0 for
            // none.
            const QString live = QStringLiteral("SELECT COALESCE(SUM(amount), 0) FROM transactions WHERE account_id = '%1' "
                                                "AND deleted_at IS NULL")
                                     .arg(account.id);
            QCOMPARE(f.app()->transactionRepository()->balance(account.id, TransactionRepository::CurrentBalance),
                std::optional<qint64>(f.countRows(live)));
            // The cleared balance counts rows that are cleared or reconciled.
            QCOMPARE(f.app()->transactionRepository()->balance(account.id, TransactionRepository::ClearedBalance),
                std::optional<qint64>(f.countRows(live + QStringLiteral(" AND (cleared = 1 OR reconciled = 1)"))));
        }
    }

    // Quit while a restore runs waits for it: the window stays until the
    // restore has ended whole, then closes.
    void quitWaitsForARunningRestore()
    {
        // Removes the main window's saved settings, so it starts from its defaults.
        QSettings(QStringLiteral("Lumora"), QStringLiteral("Tallyra")).remove(QStringLiteral("mainwindow"));
        AppFixture f;
        QVERIFY(f.isValid());
        addEveryKindOfRow(f);
        if (QTest::currentTestFailed())
            return;
        const QStringList backedUp = storedRows(f.app()->database());
        QTemporaryDir files;
        FakeFileChooser chooser(files.filePath(QStringLiteral("backup.zip")));
        FakePrompts prompts;
        SettingsScreen screen(f.app());
        QVERIFY(exportAndWait(named<QPushButton>(screen, "exportBackupButton"), f.app()));
        QVERIFY(wipeTables(f));
        MainWindow window(f.app());
        window.show();

        QSemaphore held;
        QSemaphore released;
        // The gate stops the restore on its own thread until the test releases it, at most 30
        // seconds.
        f.app()->backupRestorer()->setGate([&](Database &) {
            held.release();
            released.tryAcquire(1, 30000);
        });
        prompts.messages.clear();
        prompts.steps.append(chooseMode(0));
        prompts.steps.append(answer(QMessageBox::Yes));
        named<QPushButton>(screen, "importBackupButton")->click();
        // Once held is acquired, the restore is running and waiting at the gate.
        QVERIFY(held.tryAcquire(1, 30000));
        // close() is refused while the restore runs, and the window stays shown.
        QVERIFY(!window.close());
        QVERIFY(window.isVisible());
        released.release();
        // Once released, the restore ends and the window closes by itself, with no second close()
        // from the test.
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 30000);
        f.app()->backupRestorer()->setGate({});

        // The restore still ended whole and said so, and the rows equal the backup.
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages.first().title, QStringLiteral("Import Complete"));
        QCOMPARE(storedRows(f.app()->database()), backedUp);
    }

    // After an import every view shows what is stored: the main window
    // lists the restored accounts.
    void importReloadsTheMainWindow()
    {
        QSettings(QStringLiteral("Lumora"), QStringLiteral("Tallyra")).remove(QStringLiteral("mainwindow"));
        AppFixture f;
        QVERIFY(f.isValid());
        f.addAccount(QStringLiteral("Checking"));
        f.addAccount(QStringLiteral("Savings"));
        QTemporaryDir files;
        FakeFileChooser chooser(files.filePath(QStringLiteral("backup.zip")));
        FakePrompts prompts;
        SettingsScreen screen(f.app());
        QVERIFY(exportAndWait(named<QPushButton>(screen, "exportBackupButton"), f.app()));
        QVERIFY(wipeTables(f));

        MainWindow window(f.app());
        // The window was built after the wipe, so it starts with no accounts.
        QCOMPARE(window.accountList()->count(), 0);
        prompts.steps.append(chooseMode(2));
        QVERIFY(importAndWait(named<QPushButton>(screen, "importBackupButton"), f.app()));
        // Polled, since the window reloads after the import has ended.
        QTRY_COMPARE(window.accountList()->count(), 2);
    }

    // Restored rows are new to the sync service: a signed-in user's import
    // schedules a sync, as any other local change does.
    void importSchedulesASyncWhenSignedIn()
    {
        OnlineSettings online;
        QVERIFY(online.start());
        QVERIFY(online.signIn());
        online.addAccount(QStringLiteral("Checking"));
        QTemporaryDir files;
        FakeFileChooser chooser(files.filePath(QStringLiteral("backup.zip")));
        FakePrompts prompts;
        online.openScreen();
        QVERIFY(exportAndWait(online.button("exportBackupButton"), online.state.get()));
        QVERIFY(online.state->syncEngine()->state() != SyncEngine::Syncing);

        QTimer *debounce = nullptr;
        // The debounce timer is found among the engine's child timers by having kDebounceMs as its
        // interval.
        for (QTimer *timer : online.state->syncEngine()->findChildren<QTimer *>()) {
            if (timer->interval() == SyncEngine::kDebounceMs)
                debounce = timer;
        }
        QVERIFY(debounce);
        // Stopped first, so finding it active afterwards shows that the import started it.
        debounce->stop();
        prompts.steps.append(chooseMode(2));
        QVERIFY(importAndWait(online.button("importBackupButton"), online.state.get()));
        QCOMPARE(prompts.messages.constLast().title, QStringLiteral("Import Complete"));
        // The import scheduled a sync through the debounce, the same path as a local change.
        QVERIFY(debounce->isActive());
    }

    // ---- Deleted accounts ------------------------------------------------

    // A restore brings the account back with what was deleted with it, the
    // main window lists it again, and the section goes with the last one.
    void restoreDeletedAccount()
    {
        QSettings(QStringLiteral("Lumora"), QStringLiteral("Tallyra")).remove(QStringLiteral("mainwindow"));
        AppFixture f;
        QVERIFY(f.isValid());
        const Account kept = f.addAccount(QStringLiteral("Kept"));
        // A name with markup and an ampersand, which the list shows as typed.
        const Account gone = f.addAccount(QStringLiteral("<b>Gone</b> & Co"));
        const Transaction earlier = f.addTransaction(gone.id, QDate(2024, 1, 2), QStringLiteral("Deleted before"), -1);
        f.addTransaction(gone.id, QDate(2024, 1, 3), QStringLiteral("Deleted with it"), -2);
        // Deleted first on its own, then dated well before the account's deletion. A restore
        // brings back only rows deleted with the account.
        QVERIFY(f.app()->transactionRepository()->softDelete(earlier.id));
        QVERIFY(f.execSql(QStringLiteral("UPDATE transactions SET deleted_at = '2024-01-01T00:00:00Z' WHERE id = '%1'")
                              .arg(earlier.id)));
        // Deleting the account also deletes its remaining transaction.
        QCOMPARE(f.app()->accountOperations()->deleteAccount(gone.id), WriteResult::Written);

        MainWindow window(f.app());
        // The main window lists only the kept account.
        QTRY_COMPARE(window.accountList()->count(), 1);
        FakePrompts prompts;
        SettingsScreen screen(f.app());
        QSignalSpy restored(&screen, &SettingsScreen::deletedAccountRestored);
        auto *list = named<QListWidget>(screen, "deletedAccountsList");
        auto *restore = named<QPushButton>(screen, "restoreAccountButton");
        QVERIFY(!named<QWidget>(screen, "deletedAccountsSection")->isHidden());
        QCOMPARE(list->count(), 1);
        // The list item shows the name as stored, markup and all.
        QCOMPARE(list->item(0)->text(), gone.name);
        // Restore stays disabled until a row is picked.
        QVERIFY(!restore->isEnabled());

        list->setCurrentRow(0);
        QVERIFY(restore->isEnabled());
        restore->click();

        // A restore that succeeds shows no message.
        QCOMPARE(prompts.messages.size(), 0);
        QCOMPARE(restored.count(), 1);
        // With the last deleted account restored, the section is hidden.
        QVERIFY(named<QWidget>(screen, "deletedAccountsSection")->isHidden());
        QCOMPARE(list->count(), 0);
        // Only the transaction deleted together with the account came back.
        const QList<Transaction> back = f.liveTransactions(gone.id);
        QCOMPARE(back.size(), 1);
        QCOMPARE(back.first().payee, QStringLiteral("Deleted with it"));
        QTRY_COMPARE(window.accountList()->count(), 2);
        // Marks kept as used; only its presence in the database matters.
        Q_UNUSED(kept);
    }

    // The delete message sends the user here to restore: an open window
    // lists an account deleted meanwhile, and keeps the one picked.
    void deletedAccountsFollowDeletesWhileOpen()
    {
        AppFixture f;
        QVERIFY(f.isValid());
        const Account first = f.addAccount(QStringLiteral("Old Savings"));
        const Account second = f.addAccount(QStringLiteral("Cash Box"));
        f.addAccount(QStringLiteral("Kept"));
        SettingsScreen screen(f.app());
        screen.show();
        auto *section = named<QWidget>(screen, "deletedAccountsSection");
        auto *list = named<QListWidget>(screen, "deletedAccountsList");
        auto *restore = named<QPushButton>(screen, "restoreAccountButton");
        QVERIFY(section->isHidden());

        // Deleted while the screen is open; the section appears without any refresh call.
        QCOMPARE(f.app()->accountOperations()->deleteAccount(first.id), WriteResult::Written);
        QTRY_VERIFY(!section->isHidden());
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), first.name);
        // Picking the first row, so the check after the second delete shows whether the pick
        // survived a reload.
        list->setCurrentRow(0);

        QCOMPARE(f.app()->accountOperations()->deleteAccount(second.id), WriteResult::Written);
        // Both deleted accounts are listed after the second delete.
        QTRY_COMPARE(list->count(), 2);
        QVERIFY(list->currentItem());
        // The same account is still current, identified by the id stored under Qt::UserRole.
        QCOMPARE(list->currentItem()->data(Qt::UserRole).toString(), first.id);
        QVERIFY(restore->isEnabled());

        // Restored elsewhere (a backup, a sync), it leaves the list.
        QVERIFY(f.app()->accountOperations()->restoreAccount(second.id));
        QTRY_COMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), first.name);
    }

    // A restore that cannot be written changes nothing and says so.
    void failedRestoreIsReported()
    {
        AppFixture f;
        QVERIFY(f.isValid());
        const Account gone = f.addAccount(QStringLiteral("Gone"));
        f.addTransaction(gone.id, QDate(2024, 1, 3), QStringLiteral("Deleted with it"), -2);
        QCOMPARE(f.app()->accountOperations()->deleteAccount(gone.id), WriteResult::Written);
        // Any update that would clear an account's deleted_at is aborted with the text "refused",
        // so undeleting fails in the database.
        QVERIFY(f.execSql(QStringLiteral("CREATE TRIGGER no_undelete BEFORE UPDATE ON accounts "
                                         "WHEN NEW.deleted_at IS NULL BEGIN SELECT RAISE(ABORT, 'refused'); END")));
        FakePrompts prompts;
        SettingsScreen screen(f.app());
        QSignalSpy restored(&screen, &SettingsScreen::deletedAccountRestored);
        auto *list = named<QListWidget>(screen, "deletedAccountsList");
        // The only deleted account is picked, so the button is enabled.
        list->setCurrentRow(0);
        named<QPushButton>(screen, "restoreAccountButton")->click();

        // No restored signal and one Restore Failed message, quoting the database's text.
        QCOMPARE(restored.count(), 0);
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages.first().title, QStringLiteral("Restore Failed"));
        QVERIFY2(prompts.messages.first().text.contains(
                     QStringLiteral("The account \"Gone\" could not be restored: refused. Nothing was changed.")),
            qPrintable(prompts.messages.first().text));
        QCOMPARE(list->count(), 1);
        // The transaction deleted with the account stays deleted, so no part of the failed restore
        // was kept.
        QCOMPARE(f.liveTransactions(gone.id).size(), 0);
    }
};

TALLYRA_TEST(SettingsScreenTest)
#include "test_settingsscreen.moc"

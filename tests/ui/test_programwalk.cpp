/*
 * Drives the whole program as a user would, through menus, shortcuts and tool windows, against a
 * throwaway data folder and a fake online server, and checks the stored rows after each step.
 * ScriptedFiles answers file dialogs with preset paths, and Browser captures the URL the program
 * would open in a web browser. The private helpers read the database directly, so each check sees
 * what was saved and not only what a screen shows. Test slots run in declaration order and share
 * ids and snapshots through the members, so each slot needs the state left by the ones before it.
 */
#include "support/testmain.h"

#include "../register/registerfixture.h"
#include "../sync/fakesyncservice.h"

#include "account/authclient.h"
#include "account/client.h"
#include "app/appstate.h"
#include "data/accountrepository.h"
#include "data/database.h"
#include "data/preferencesrepository.h"
#include "data/reconciliationrepository.h"
#include "data/recurringrepository.h"
#include "data/transactionrepository.h"
#include "register/registermodel.h"
#include "register/registerscreen.h"
#include "register/registertableview.h"
#include "screens/filechooser.h"
#include "screens/importscreen.h"
#include "screens/payeescreen.h"
#include "screens/reconciliationhistoryscreen.h"
#include "screens/reconciliationmodel.h"
#include "screens/reconciliationscreen.h"
#include "screens/recurringscreen.h"
#include "screens/reportsscreen.h"
#include "screens/searchscreen.h"
#include "screens/settingsscreen.h"
#include "services/backupexporter.h"
#include "services/backuprestorer.h"
#include "register/smartamountfield.h"
#include "support/memorytokenstore.h"
#include "support/onlineenvironment.h"
#include "sync/syncengine.h"
#include "ui/mainwindow.h"
#include "ui/welcomescreen.h"
#include "ui/statusbar.h"
#include "ui/thememanager.h"
#include "uitestsupport.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <memory>

namespace {

// Answers the screens' file dialogs with fixed paths.
class ScriptedFiles : public FileChooser
{
public:
    // Registers itself as the chooser for the whole test as soon as it is built, so every screen's
    // file dialog is answered from the three fields below.
    ScriptedFiles() { FileChooser::setCurrent(this); }
    // Unregisters on destruction; as a member declared before m_state and m_window, it is
    // destroyed after them, so no screen outlives it.
    ~ScriptedFiles() override { FileChooser::setCurrent(nullptr); }

    // Every save dialog gets savePath, whatever title, folder or filter the screen asks for; a
    // step sets the path before it clicks the button that opens the dialog.
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &) override { return savePath; }
    QString openFileName(QWidget *, const QString &, const QString &) override { return openPath; }
    // Returns picks as given; an empty list stands for a cancelled multi-file dialog.
    QStringList openFileNames(QWidget *, const QString &, const QString &) override { return picks; }

    QString savePath;
    QString openPath;
    QStringList picks;
};

// Stands in for the system browser.
class Browser : public QObject
{
    Q_OBJECT

public:
    // Every URL handed over while this object is the registered handler, in arrival order.
    QList<QUrl> urls;

public Q_SLOTS:
    // Must stay a slot: the desktop-services URL handler is registered by the method name "open"
    // and is called by that name.
    void open(const QUrl &url) { urls.append(url); }
};

// One stored transaction as the walk compares it.
struct Row
{
    QString id;
    QString accountId;
    QString payee;
    qint64 amount = 0;
    bool cleared = false;
    bool reconciled = false;
    // The defaulted comparison checks all six fields, so a row whose payee or flags changed no
    // longer equals its earlier snapshot, for both list contains() and QCOMPARE of lists.
    bool operator==(const Row &other) const = default;
};

} // namespace

// A person's day with the program, through its menus and keys, on one data
// folder: every step checks what the database holds afterwards. The steps
// run in order and build on each other.
class ProgramWalkTest : public QObject
{
    Q_OBJECT

private:
    // The data folder the program is pointed at, kept for the whole run so the restart in the last
    // step finds the same database.
    QTemporaryDir m_dir;
    // Holds the CSV, QIF, backup and report files written or read during the walk.
    QTemporaryDir m_files;
    std::unique_ptr<EnvironmentOverride> m_dataDir;
    OnlineEnvironment m_online;
    std::unique_ptr<FakeSyncService> m_sync;
    std::unique_ptr<UiStateGuard> m_uiState;
    std::unique_ptr<FakePrompts> m_prompts;
    // Declared before m_state and m_window so it outlives both of them.
    ScriptedFiles m_fileDialogs;
    std::unique_ptr<AppState> m_state;
    std::unique_ptr<MainWindow> m_window;

    QString m_checkingId;
    QString m_savingsId;
    // The payment typed by hand in the register; later memorized, reconciled and renamed.
    QString m_typedKioskId;
    QString m_transferId;
    // The entry posted from the recurring rule, which is kept out of the reconciliation.
    QString m_postedKioskId;
    // Snapshot of every live row taken just before the backup is written; each backup import mode
    // must reproduce it exactly.
    QList<Row> m_backedUp;

    // Builds a fresh AppState and main window over whatever the data folder holds; used both for
    // the first launch and for the restart.
    bool start()
    {
        m_state = std::make_unique<AppState>();
        // The token store is set before initialize(), so sign-in tokens live only in memory and
        // nothing from the real user's keychain is read.
        m_state->setTokenStore(std::make_unique<MemoryTokenStore>());
        if (!m_state->initialize())
            return false;
        m_window = std::make_unique<MainWindow>(m_state.get());
        m_window->show();
        m_window->activateWindow();
        // Failing to activate is only warned about, because some offscreen platforms never report
        // activation; press() activates again before each key.
        if (!QTest::qWaitForWindowActive(m_window.get()))
            qWarning() << "the main window did not become active";
        settleEvents();
        return true;
    }

    QAction *menuAction(const QString &text) const { return menuBarAction(m_window.get(), text); }

    // Returns false when no menu item has this text, so a caller's QVERIFY reports a renamed or
    // missing menu item rather than a null dereference.
    bool trigger(const QString &menuText)
    {
        QAction *action = menuAction(menuText);
        if (!action)
            return false;
        action->trigger();
        settleEvents();
        return true;
    }

    // A key pressed in the main window, brought to the front first as a
    // person would after closing a tool window.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        if (QApplication::activeWindow() != m_window.get()) {
            m_window->activateWindow();
            QVERIFY(QTest::qWaitFor([this] { return QApplication::activeWindow() == m_window.get(); }));
        }
        // Focus moves into the activated window a moment later.
        QWidget *focus = QApplication::focusWidget();
        if (!focus || focus->window() != m_window.get())
            focus = m_window.get();
        // The int key is cast back to Qt::Key because keyClick takes the enum; events settle
        // afterwards so windows opened by the shortcut exist before the caller looks for them.
        QTest::keyClick(focus, Qt::Key(key), modifiers);
        settleEvents();
    }

    template<typename T>
    T *toolWindow() const
    {
        // Only direct children are searched, so widgets nested inside other screens never match.
        T *window = m_window->findChild<T *>(QString(), Qt::FindDirectChildrenOnly);
        // Hidden instances count as absent, so a tool window that was closed but still exists is
        // not mistaken for an open one.
        return window && window->isVisible() ? window : nullptr;
    }

    // With no account id every account's rows are returned; ORDER BY id keeps the order stable, so
    // two snapshots compare equal only when their contents match.
    QList<Row> liveRows(const QString &accountId = QString()) const
    {
        QSqlQuery query(*m_state->database()->db());
        query.prepare(QStringLiteral("SELECT id, account_id, payee, amount, cleared, reconciled FROM transactions "
                                     "WHERE deleted_at IS NULL AND (? = '' OR account_id = ?) ORDER BY id"));
        // A null text binds as NULL, which equals nothing.
        const QString account = accountId.isEmpty() ? QStringLiteral("") : accountId;
        query.addBindValue(account);
        query.addBindValue(account);
        QList<Row> rows;
        // A failed query gives an empty list, which then fails the caller's comparison instead of
        // aborting here.
        if (!query.exec())
            return rows;
        while (query.next()) {
            rows.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                query.value(3).toLongLong(), query.value(4).toBool(), query.value(5).toBool()});
        }
        return rows;
    }

    // Re-reads the database on every call, so each check sees the state after the latest action.
    std::optional<Row> row(const QString &id) const
    {
        for (const Row &candidate : liveRows()) {
            if (candidate.id == id)
                return candidate;
        }
        return std::nullopt;
    }

    QStringList liveAccountNames() const
    {
        QStringList names;
        for (const Account &account : m_state->accountRepository()->listAll())
            names.append(account.name);
        return names;
    }

    // A key with no stored value reads as an empty string.
    QString preference(const char *key) const
    {
        return m_state->preferencesRepository()->get(QLatin1String(key)).value_or(QString());
    }

    QStringList registerPayees() const
    {
        RegisterModel *model = m_window->registerScreen()->model();
        QStringList payees;
        for (int row = 0; row < model->listRowCount(); ++row)
            payees.append(model->rowAt(row).transaction.payee);
        // Sorted so counts and comparisons do not depend on the register's sort column.
        payees.sort();
        return payees;
    }

    // The dialog step is queued before the shortcut that opens the dialog, so it is already
    // waiting when the new-account dialog appears; the balance is given in whole units, e.g.
    // 1000.0, and stored as 100000.
    void createAccount(const QString &name, double openingBalance)
    {
        m_prompts->steps.append([name, openingBalance](QDialog *dialog) {
            findNamed<QLineEdit>(dialog, "nameEdit")->setText(name);
            findNamed<QDoubleSpinBox>(dialog, "balanceSpin")->setValue(openingBalance);
            return int(QDialog::Accepted);
        });
        press(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    }

    // Returns the id of the one live row in the account that is not in the snapshot, or an empty
    // string when there are none or more than one, so a step that saves nothing or saves
    // duplicates both fail the caller's isEmpty check. Edited rows also count as new, since Row
    // equality covers every field.
    QString onlyNewId(const QList<Row> &before, const QString &accountId) const
    {
        QString found;
        for (const Row &candidate : liveRows(accountId)) {
            if (!before.contains(candidate)) {
                if (!found.isEmpty())
                    return QString();
                found = candidate.id;
            }
        }
        return found;
    }

    // Returns an empty path if the file cannot be opened or is only partly written, so callers can
    // check it before they use it.
    QString writeFile(const QString &name, const QByteArray &content)
    {
        QFile file(m_files.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return QString();
        return file.fileName();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid() && m_files.isValid());
        // Points the program at the temporary data folder through the environment, so the user's
        // real data is never touched.
        m_dataDir = std::make_unique<EnvironmentOverride>("TALLYRA_DATA_DIR", m_dir.path().toUtf8());
        // Clears every stored setting for the application and the sign-in group, so the first
        // start behaves like a fresh install.
        QSettings(QStringLiteral("Lumora"), QStringLiteral("Tallyra")).remove(QString());
        QSettings().remove(QStringLiteral("auth"));
        QVERIFY(m_online.start());
        m_sync = std::make_unique<FakeSyncService>(&m_online.server);
        FakeOnlineServices *services = m_online.services.get();
        // The fake sync server accepts a request only when the fake online services would accept
        // its token, so sync fails until the sign-in step finishes.
        m_sync->authorize = [services](const FakeRequest &request) { return services->authorized(request); };
        // The previous sync URL override is destroyed before the new one is created, so the two
        // never exist at the same time.
        m_online.syncUrl.reset();
        m_online.syncUrl = std::make_unique<EnvironmentOverride>("SYNC_API_URL", m_online.server.url().toUtf8());
        m_uiState = std::make_unique<UiStateGuard>();
        m_prompts = std::make_unique<FakePrompts>();
        QVERIFY(start());
        // With an empty data folder the welcome page must be the one shown.
        QCOMPARE(m_window->pageStack()->currentWidget(), m_window->welcomeScreen());
    }

    void cleanupTestCase()
    {
        // Switches the theme back to light before teardown, since a later step leaves it dark.
        if (m_state)
            m_state->themeManager()->setTheme(ThemeManager::Light);
        // The window is destroyed before the state because it holds a plain pointer to it.
        m_window.reset();
        m_state.reset();
        m_prompts.reset();
        m_uiState.reset();
        settleEvents();
    }

    void createTwoAccounts()
    {
        // An opening balance of 1000.0 is stored as the 100000 checked below; Savings opens with
        // 0.0.
        createAccount(QStringLiteral("Checking"), 1000.0);
        createAccount(QStringLiteral("Savings"), 0.0);
        QCOMPARE(liveAccountNames(), (QStringList{QStringLiteral("Checking"), QStringLiteral("Savings")}));
        // listAll() returns accounts in list order, so index 0 is Checking and index 1 is Savings,
        // as the name comparison above confirms.
        const QList<Account> accounts = m_state->accountRepository()->listAll();
        m_checkingId = accounts.at(0).id;
        m_savingsId = accounts.at(1).id;
        const QList<Row> opening = liveRows(m_checkingId);
        QCOMPARE(opening.size(), 1);
        QCOMPARE(opening.first().amount, qint64(100000));
        // Savings may have a zero opening row or none at all; the loop accepts either.
        for (const Row &savings : liveRows(m_savingsId))
            QCOMPARE(savings.amount, qint64(0));
        // The new account's register is the page shown.
        QCOMPARE(m_window->registerScreen()->accountId(), m_savingsId);
    }

    void typeAPaymentAndATransfer()
    {
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        // Alt+1 selects the first account in the list, which is Checking at this point.
        press(Qt::Key_1, Qt::AltModifier);
        QCOMPARE(m_window->registerScreen()->accountId(), m_checkingId);
        const QList<Row> savingsBefore = liveRows(m_savingsId);
        QList<Row> before = liveRows(m_checkingId);
        // A payee no stored payee contains: offscreen, an open completer
        // popup takes the window's activation and the cell editor closes.
        typeRegisterTransaction(m_window.get(), m_window->registerScreen(), QStringLiteral("Kiosk"),
            QStringLiteral("45.20"));
        m_typedKioskId = onlyNewId(before, m_checkingId);
        QVERIFY(!m_typedKioskId.isEmpty());
        // The typed "45.20" is saved as a payment, -4520 in hundredths.
        QCOMPARE(row(m_typedKioskId)->amount, qint64(-4520));

        before = liveRows(m_checkingId);
        // The bracketed account in the payee field turns the entry into a transfer, which saves
        // one row in each account.
        typeRegisterTransaction(m_window.get(), m_window->registerScreen(), QStringLiteral("[Transfer] Savings"),
            QStringLiteral("200"));
        m_transferId = onlyNewId(before, m_checkingId);
        QVERIFY(!m_transferId.isEmpty());
        QCOMPARE(row(m_transferId)->amount, qint64(-20000));
        // The Savings leg is found against the snapshot taken before either entry, which works
        // because typing the payment added nothing to Savings.
        const std::optional<Row> received = row(onlyNewId(savingsBefore, m_savingsId));
        QVERIFY(received);
        QCOMPARE(received->amount, qint64(20000));
        QCOMPARE(m_window->registerScreen()->model()->listRowCount(), 3);
        // Checking now has the opening, the payment and the transfer. The footer adds every
        // account, so the transfer cancels out: 1000.00 - 45.20 = 954.80.
        QCOMPARE(m_window->totalsFooter()->text(), QStringLiteral("Total: $954.80"));
    }

    void memorizeAndPostFromTheRecurringWindow()
    {
        RegisterScreen *screen = m_window->registerScreen();
        const int kioskRow = screen->model()->viewRowOfTransaction(m_typedKioskId);
        QVERIFY(kioskRow >= 0);
        screen->table()->setFocus();
        // Ctrl+M acts on the table's current row, so the payment row is made current first.
        screen->table()->setCurrentIndex(screen->model()->index(kioskRow, 0));
        // Accepts the memorize dialog with the values it proposes.
        m_prompts->steps.append([](QDialog *) { return int(QDialog::Accepted); });
        QTest::keyClick(screen->table(), Qt::Key_M, Qt::ControlModifier);
        settleEvents();
        const QList<RecurringTransaction> rules = m_state->recurringRepository()->listAll();
        QCOMPARE(rules.size(), 1);
        QCOMPARE(rules.first().payee, QStringLiteral("Kiosk"));
        QCOMPARE(rules.first().amount, qint64(-4520));
        // The new rule is due today, so it shows up at once as due in the recurring window.
        QCOMPARE(rules.first().nextDueDate, QDate::currentDate());

        // Ctrl+3 opens the recurring window, which lists the single rule.
        press(Qt::Key_3, Qt::ControlModifier);
        auto *recurring = toolWindow<RecurringScreen>();
        QVERIFY(recurring);
        QCOMPARE(recurring->view()->model()->rowCount(), 1);
        const QList<Row> before = liveRows(m_checkingId);
        recurring->findChild<QPushButton *>(QStringLiteral("confirmAllDueButton"))->click();
        settleEvents();
        m_postedKioskId = onlyNewId(before, m_checkingId);
        QVERIFY(!m_postedKioskId.isEmpty());
        // The posted row is linked to its rule, and confirming it moves the rule's due date
        // forward one month.
        QCOMPARE(m_state->transactionRepository()->findById(m_postedKioskId)->recurringId, rules.first().id);
        QCOMPARE(m_state->recurringRepository()->findById(rules.first().id)->nextDueDate,
            QDate::currentDate().addMonths(1));
        // The register and the account list show it.
        QCOMPARE(screen->model()->listRowCount(), 4);
        // The posted payment lowers the total again: 954.80 - 45.20 = 909.60.
        QCOMPARE(m_window->totalsFooter()->text(), QStringLiteral("Total: $909.60"));
        recurring->close();
    }

    void reconcileAgainstAStatementAndSeeTheHistory()
    {
        press(Qt::Key_R, Qt::ControlModifier);
        auto *reconcile = toolWindow<ReconciliationScreen>();
        QVERIFY(reconcile);
        // The window title names the account whose register is open.
        QCOMPARE(reconcile->windowTitle(), QStringLiteral("Reconcile \u2014 Checking"));
        ReconciliationModel *rows = reconcile->model();
        for (int index = 0; index < rows->rowCount(); ++index) {
            const QString id = rows->rowAt(index).id;
            // Toggles only rows whose tick differs from the target, so the typed payment and the
            // transfer end up ticked and every other row unticked, whatever the starting ticks
            // were.
            if ((id == m_typedKioskId || id == m_transferId) != rows->isTicked(index))
                rows->toggle(index);
        }
        // 75480 is 754.80: the 1000.00 opening less the 45.20 payment and the 200.00 transfer, so
        // the statement matches the ticked rows.
        reconcile->findChild<SmartAmountField *>(QStringLiteral("statementAmountField"))->setMinorUnits(75480);
        // The guarded pointer turns null once the window is deleted after finishing.
        QPointer<ReconciliationScreen> window = reconcile;
        reconcile->findChild<QPushButton *>(QStringLiteral("finishButton"))->click();
        // The window deletes itself later, and ordinary event processing does not run deferred
        // deletes, so they are sent explicitly before checking that the window is gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        settleEvents();
        QVERIFY(window.isNull());
        QCOMPARE(m_prompts->messages.last().title, QStringLiteral("Reconciliation Complete"));
        QVERIFY(row(m_typedKioskId)->reconciled && row(m_transferId)->reconciled);
        // The posted payment stayed unticked, so it must not be marked reconciled.
        QVERIFY(!row(m_postedKioskId)->reconciled);
        const std::optional<Reconciliation> stored =
            m_state->reconciliationRepository()->latestForAccount(m_checkingId);
        QVERIFY(stored);
        QCOMPARE(stored->statementBalance, qint64(75480));

        QVERIFY(trigger(QStringLiteral("Reconciliation &History...")));
        auto *history = toolWindow<ReconciliationHistoryScreen>();
        QVERIFY(history);
        // One row for the one reconciliation just finished.
        QCOMPARE(history->findChild<QTableWidget *>()->rowCount(), 1);
        history->close();
    }

    void importACsvAndAQifFile()
    {
        QVERIFY(trigger(QStringLiteral("&Import...")));
        auto *import = toolWindow<ImportScreen>();
        QVERIFY(import);
        auto combo = [import](const char *name) { return import->findChild<QComboBox *>(QLatin1String(name)); };
        // Combo boxes are chosen by item data (an account id or a column number), not by visible
        // text.
        auto choose = [](QComboBox *box, const QVariant &value) { box->setCurrentIndex(box->findData(value)); };
        const int rowsBefore = m_window->registerScreen()->model()->listRowCount();

        import->findChild<QRadioButton *>(QStringLiteral("csvRadio"))->setChecked(true);
        // The Pharmacy amount is quoted because it contains a thousands comma; it must be read as
        // -1018.20, stored as -101820.
        m_fileDialogs.openPath = writeFile(QStringLiteral("bank.csv"),
            "Date,Payee,Amount\n2024-03-10,Bakery,-3.50\n2024-03-11,Pharmacy,\"-1,018.20\"\n");
        QVERIFY(!m_fileDialogs.openPath.isEmpty());
        import->findChild<QPushButton *>(QStringLiteral("browseButton"))->click();
        // The account and column choices are made after browsing, since they are made against the
        // file just loaded.
        choose(combo("accountCombo"), m_checkingId);
        choose(combo("dateColumnCombo"), 0);
        choose(combo("payeeColumnCombo"), 1);
        choose(combo("amountColumnCombo"), 2);
        import->findChild<QPushButton *>(QStringLiteral("importButton"))->click();
        settleEvents();
        QVERIFY2(import->findChild<QPlainTextEdit *>(QStringLiteral("resultText"))
                     ->toPlainText()
                     .contains(QLatin1String("2 transaction(s) imported")),
            qPrintable(import->findChild<QPlainTextEdit *>(QStringLiteral("resultText"))->toPlainText()));
        import->findChild<QPushButton *>(QStringLiteral("doneButton"))->click();
        settleEvents();
        // Keyed by payee, so later rows with the same payee overwrite earlier ones; the imported
        // payees are all distinct.
        QHash<QString, qint64> imported;
        for (const Row &stored : liveRows(m_checkingId))
            imported.insert(stored.payee, stored.amount);
        QCOMPARE(imported.value(QStringLiteral("Bakery")), qint64(-350));
        QCOMPARE(imported.value(QStringLiteral("Pharmacy")), qint64(-101820));
        QCOMPARE(m_window->registerScreen()->model()->listRowCount(), rowsBefore + 2);

        import->findChild<QRadioButton *>(QStringLiteral("qifRadio"))->setChecked(true);
        // In QIF, each record holds a date (D), amount (T) and payee (P) and ends with ^; -12.34
        // is stored as -1234 and 250.00 as 25000.
        m_fileDialogs.picks = {writeFile(QStringLiteral("statement.qif"),
            "!Type:Bank\nD03/15/2024\nT-12.34\nPBookshop\n^\nD03/16/2024\nT250.00\nPRefund\n^\n")};
        import->findChild<QPushButton *>(QStringLiteral("browseButton"))->click();
        // One account selector per picked file; the single QIF file is pointed at Checking.
        QCOMPARE(import->qifRows().size(), 1);
        choose(import->qifRows().first().combo, m_checkingId);
        import->findChild<QPushButton *>(QStringLiteral("importButton"))->click();
        settleEvents();
        import->findChild<QPushButton *>(QStringLiteral("doneButton"))->click();
        settleEvents();
        for (const Row &stored : liveRows(m_checkingId))
            imported.insert(stored.payee, stored.amount);
        QCOMPARE(imported.value(QStringLiteral("Bookshop")), qint64(-1234));
        QCOMPARE(imported.value(QStringLiteral("Refund")), qint64(25000));
        // The account list is unchanged, so the QIF import created no new account.
        QCOMPARE(liveAccountNames(), (QStringList{QStringLiteral("Checking"), QStringLiteral("Savings")}));
        QCOMPARE(m_window->registerScreen()->model()->listRowCount(), rowsBefore + 4);
        import->close();
    }

    void renameAPayee()
    {
        QVERIFY(trigger(QStringLiteral("Rename &Payees...")));
        auto *payees = toolWindow<PayeeScreen>();
        QVERIFY(payees);
        QAbstractItemModel *payeeRows = payees->payeeList()->model();
        // A hit count of -1 asks for every match, so exactly one "Kiosk" entry confirms that both
        // payments share one payee name.
        const QModelIndexList kiosk =
            payeeRows->match(payeeRows->index(0, 0), Qt::DisplayRole, QStringLiteral("Kiosk"), -1, Qt::MatchExactly);
        QCOMPARE(kiosk.size(), 1);
        payees->payeeList()->setCurrentIndex(kiosk.first());
        payees->nameEdit()->setText(QStringLiteral("Corner Kiosk"));
        payees->findChild<QPushButton *>(QStringLiteral("renameButton"))->click();
        settleEvents();
        QCOMPARE(m_prompts->messages.last().title, QStringLiteral("Rename Complete"));
        // The typed and the posted payment are both renamed, and the register shows both.
        QCOMPARE(row(m_typedKioskId)->payee, QStringLiteral("Corner Kiosk"));
        QCOMPARE(row(m_postedKioskId)->payee, QStringLiteral("Corner Kiosk"));
        QCOMPARE(registerPayees().count(QStringLiteral("Corner Kiosk")), 2);
        payees->close();
    }

    void findWithCtrlFAndMarkCleared()
    {
        press(Qt::Key_F, Qt::ControlModifier);
        auto *search = toolWindow<SearchScreen>();
        QVERIFY(search);
        auto *field = search->findChild<QLineEdit *>(QStringLiteral("searchEdit"));
        // Ctrl+F must leave keyboard focus in the search field so that typing goes straight in.
        QCOMPARE(QApplication::focusWidget(), field);
        QTest::keyClicks(field, QStringLiteral("corner"));
        // The search matches regardless of case, since lowercase "corner" finds both "Corner
        // Kiosk" rows; QTRY waits because the result list can update after the keystrokes.
        QTRY_COMPARE(search->model()->listRowCount(), 2);
        const int posted = search->model()->viewRowOfTransaction(m_postedKioskId);
        QVERIFY(posted >= 0);
        // The test owns the returned menu and deletes it when the unique_ptr goes out of scope.
        std::unique_ptr<QMenu> menu(search->contextMenuForRow(posted));
        QVERIFY(menu);
        QAction *markCleared = nullptr;
        for (QAction *action : menu->actions()) {
            // Compared with the mnemonic ampersand included, exactly as the action text is set.
            if (action->text() == QLatin1String("Mark &Cleared"))
                markCleared = action;
        }
        QVERIFY(markCleared);
        markCleared->trigger();
        settleEvents();
        QVERIFY(row(m_postedKioskId)->cleared);
        RegisterModel *registerRows = m_window->registerScreen()->model();
        // The register, a separate model, must show the cleared flag too.
        QVERIFY(registerRows->rowAt(registerRows->viewRowOfTransaction(m_postedKioskId)).transaction.cleared);
        search->close();
    }

    void openEveryReportTabAndExportOne()
    {
        press(Qt::Key_2, Qt::ControlModifier);
        auto *reports = toolWindow<ReportsScreen>();
        QVERIFY(reports);
        auto *tabs = reports->findChild<QTabWidget *>(QStringLiteral("reportTabs"));
        QCOMPARE(tabs->count(), int(ReportsScreen::TabCount));
        auto *error = reports->findChild<QLabel *>(QStringLiteral("errorLabel"));
        // Every tab is opened in turn; an error label that is hidden or blank means the tab
        // loaded.
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            settleEvents();
            QVERIFY2(error->isHidden() || error->text().isEmpty(), qPrintable(error->text()));
        }
        tabs->setCurrentIndex(ReportsScreen::PayeeSummaryTab);
        settleEvents();
        // The save dialog will return this path when the export button asks for one.
        m_fileDialogs.savePath = m_files.filePath(QStringLiteral("payees.csv"));
        // The button takes clicks once the tab's figures, read on a thread, are in.
        auto *exportButton = reports->findChild<QPushButton *>(QStringLiteral("exportButton"));
        QTRY_VERIFY(exportButton->isEnabled());
        exportButton->click();
        QFile exported(m_fileDialogs.savePath);
        QVERIFY(exported.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(exported.readAll());
        // The renamed payee must appear in the exported summary.
        QVERIFY2(text.contains(QLatin1String("Corner Kiosk")), qPrintable(text));
        reports->close();
    }

    void changeThemeFontSizeAndBalanceMode()
    {
        QVERIFY(trigger(QStringLiteral("&Preferences...")));
        auto *settings = toolWindow<SettingsScreen>();
        QVERIFY(settings);
        auto choose = [settings](const char *combo, const QVariant &value) {
            auto *box = settings->findChild<QComboBox *>(QLatin1String(combo));
            box->setCurrentIndex(box->findData(value));
        };
        choose("themeCombo", QStringLiteral("dark"));
        // Item data chooses the scale; it is stored as the text "115".
        choose("fontScaleCombo", 115);
        choose("balanceModeCombo", QStringLiteral("cleared"));
        // The preferences are saved as soon as the combos change, with no OK button pressed. The
        // window stays open, because the next step uses it.
        settleEvents();
        QCOMPARE(preference("theme"), QStringLiteral("dark"));
        QCOMPARE(preference("fontScale"), QStringLiteral("115"));
        QCOMPARE(preference("dashboardBalanceMode"), QStringLiteral("cleared"));
        QCOMPARE(m_state->themeManager()->theme(), ThemeManager::Dark);
        // Cleared: Checking's opening balance, its reconciled pair and the
        // posted entry; the transfer's leg in Savings is not cleared.
        QVERIFY2(m_window->totalsFooter()->text().startsWith(QLatin1String("Cleared: $709.60")),
            qPrintable(m_window->totalsFooter()->text()));
    }

    void backUpDeleteRestoreAndImportInEachMode()
    {
        // Reuses the Preferences window left open by the previous step.
        auto *settings = toolWindow<SettingsScreen>();
        QVERIFY(settings);
        // Snapshot taken before the delete and restore below, so each import later must bring back
        // exactly this state.
        m_backedUp = liveRows();
        m_fileDialogs.savePath = m_files.filePath(QStringLiteral("backup.zip"));
        settings->findChild<QPushButton *>(QStringLiteral("exportBackupButton"))->click();
        // Written on a thread of its own.
        QVERIFY(QTest::qWaitFor([this] { return !m_state->backupExporter()->isRunning(); }, 30000));
        QCOMPARE(m_prompts->messages.last().title, QStringLiteral("Backup Complete"));
        QVERIFY(QFileInfo(m_fileDialogs.savePath).size() > 0);

        // Delete Savings from the Account menu.
        press(Qt::Key_2, Qt::AltModifier);
        QCOMPARE(m_window->registerScreen()->accountId(), m_savingsId);
        // Answers Yes to the delete confirmation.
        m_prompts->steps.append([](QDialog *) { return int(QMessageBox::Yes); });
        QVERIFY(trigger(QStringLiteral("&Delete")));
        QCOMPARE(liveAccountNames(), QStringList{QStringLiteral("Checking")});
        // The +200.00 transfer leg must no longer be live, so any Savings row that remains must be
        // a zero-amount row.
        for (const Row &savings : liveRows(m_savingsId))
            QCOMPARE(savings.amount, qint64(0));
        QCOMPARE(m_window->accountList()->count(), 1);

        // Bring it back from Preferences.
        QVERIFY(trigger(QStringLiteral("&Preferences...")));
        auto *deleted = settings->findChild<QListWidget *>(QStringLiteral("deletedAccountsList"));
        QCOMPARE(deleted->count(), 1);
        deleted->setCurrentRow(0);
        settings->findChild<QPushButton *>(QStringLiteral("restoreAccountButton"))->click();
        settleEvents();
        QCOMPARE(liveAccountNames(), (QStringList{QStringLiteral("Checking"), QStringLiteral("Savings")}));
        // Restoring brings back both Savings rows: the zero opening row and the transfer leg.
        QCOMPARE(liveRows(m_savingsId).size(), 2);
        QCOMPARE(m_window->accountList()->count(), 2);

        // Each import mode leaves what the backup holds.
        m_fileDialogs.openPath = m_fileDialogs.savePath;
        const QStringList modes{QStringLiteral("Keep newer (compare timestamps)"),
            QStringLiteral("Skip existing items"), QStringLiteral("Replace all with backup data")};
        for (const QString &mode : modes) {
            // Each pass queues two answers: the mode choice in the input dialog, then Yes to the
            // confirmation. A dialog that is not an input dialog is rejected.
            m_prompts->steps.append([mode](QDialog *dialog) {
                auto *choice = qobject_cast<QInputDialog *>(dialog);
                if (!choice)
                    return int(QDialog::Rejected);
                choice->setTextValue(mode);
                return int(QDialog::Accepted);
            });
            m_prompts->steps.append([](QDialog *) { return int(QMessageBox::Yes); });
            settings->findChild<QPushButton *>(QStringLiteral("importBackupButton"))->click();
            // The restore also runs on its own thread.
            QTRY_VERIFY_WITH_TIMEOUT(!m_state->backupRestorer()->isRunning(), 30000);
            settleEvents();
            // Unused answers are dropped so they cannot answer a dialog in the next pass.
            m_prompts->steps.clear();
            QCOMPARE(m_prompts->messages.last().title, QStringLiteral("Import Complete"));
            // Whatever the mode, the rows must equal the snapshot from before the delete and
            // restore.
            QCOMPARE(liveRows(), m_backedUp);
            QCOMPARE(liveAccountNames(), (QStringList{QStringLiteral("Checking"), QStringLiteral("Savings")}));
        }
        QCOMPARE(m_window->accountList()->count(), 2);
        settings->close();
    }

    void signInThroughTheBrowserAndSync()
    {
        Browser browser;
        // While this is registered, opening an http URL records it in browser instead of starting
        // a real browser; it is removed right after the menu item, so nothing later is captured.
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &browser, "open");
        QVERIFY(trigger(QStringLiteral("Lumora &Account...")));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        const auto tokens = m_online.services->issueTokens();
        QUrl callback;
        if (!browser.urls.isEmpty()) {
            // The browser comes back to the program's own listener.
            callback = QUrl(QUrlQuery(browser.urls.first()).queryItemValue(QStringLiteral("redirect_uri"),
                QUrl::FullyDecoded));
        }
        // When the listener is on the loopback address, the tokens are delivered to it by an HTTP
        // request, as a real browser would.
        if (callback.isValid() && callback.host() == QLatin1String("127.0.0.1")) {
            QUrlQuery query;
            query.addQueryItem(QStringLiteral("access_token"), tokens.first);
            query.addQueryItem(QStringLiteral("refresh_token"), tokens.second);
            callback.setQuery(query);
            QNetworkAccessManager network;
            std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(callback)));
            QTRY_VERIFY(reply->isFinished());
        } else {
            // The sign-in port is taken on this machine: hand over the tokens directly.
            m_state->onlineClient()->authClient()->handleCallback(
                QUrl(QStringLiteral("http://127.0.0.1/callback?access_token=%1&refresh_token=%2")
                         .arg(tokens.first, tokens.second)));
        }
        QTRY_VERIFY(m_state->onlineClient()->isAuthenticated());
        // Signing in starts a sync; the fake server must end up holding as many live transactions
        // as the local database.
        QTRY_VERIFY(m_sync->liveCount(QStringLiteral("transactions")) == liveRows().size());

        QVERIFY(trigger(QStringLiteral("&Preferences...")));
        auto *settings = toolWindow<SettingsScreen>();
        // Waits for the sync started by sign-in to finish, so the spy counts only the sync the
        // button starts.
        QTRY_VERIFY(m_state->syncEngine()->state() != SyncEngine::Syncing);
        QSignalSpy synced(m_state->syncEngine(), &SyncEngine::syncCompleted);
        settings->findChild<QPushButton *>(QStringLiteral("syncNowButton"))->click();
        QTRY_COMPARE(synced.count(), 1);
        // Two accounts, the one rule and the one reconciliation reach the server.
        QCOMPARE(m_sync->liveCount(QStringLiteral("accounts")), 2);
        QCOMPARE(m_sync->liveCount(QStringLiteral("recurring_transactions")), 1);
        QCOMPARE(m_sync->liveCount(QStringLiteral("reconciliations")), 1);
        QCOMPARE(m_sync->liveCount(QStringLiteral("transactions")), liveRows().size());
        QSqlQuery pending(*m_state->database()->db());
        // No local transaction may be left in any sync status other than synced.
        QVERIFY(pending.exec(QStringLiteral("SELECT COUNT(*) FROM transactions WHERE sync_status <> 'synced'")));
        QVERIFY(pending.next());
        QCOMPARE(pending.value(0).toInt(), 0);
        settings->close();
    }

    void dragAnAccountToTheTopAndSwitchWithAltDigits()
    {
        QListWidget *list = m_window->accountList();
        // Moving row 1 to row 0 in the list model does what a drag would; the new order must be
        // saved to the repository.
        QVERIFY(list->model()->moveRow(QModelIndex(), 1, QModelIndex(), 0));
        settleEvents();
        QCOMPARE(m_state->accountRepository()->listAll().first().id, m_savingsId);
        // The Alt digits follow the new order: Alt+1 is now Savings and Alt+2 is Checking.
        press(Qt::Key_1, Qt::AltModifier);
        QCOMPARE(m_window->registerScreen()->accountId(), m_savingsId);
        press(Qt::Key_2, Qt::AltModifier);
        QCOMPARE(m_window->registerScreen()->accountId(), m_checkingId);
    }

    void quitAndStartAgainOnTheSameFolder()
    {
        const QList<Row> left = liveRows();
        const QString current = m_state->currentAccountId();
        QSignalSpy closed(m_window.get(), &QObject::destroyed);
        // Quit only hides the window; the test destroys the window and then the state itself,
        // window first.
        QVERIFY(trigger(QStringLiteral("&Quit")));
        QVERIFY(!m_window->isVisible());
        m_window.reset();
        m_state.reset();
        settleEvents();

        // Starts again on the same data folder, since the environment override is still in place.
        QVERIFY(start());
        QCOMPARE(liveRows(), left);
        // The dragged order is still there after the restart.
        QCOMPARE(liveAccountNames(), (QStringList{QStringLiteral("Savings"), QStringLiteral("Checking")}));
        QCOMPARE(m_state->currentAccountId(), current);
        QCOMPARE(m_window->registerScreen()->accountId(), current);
        QCOMPARE(m_window->registerScreen()->model()->listRowCount(), liveRows(current).size());
        // Theme, font scale and the cleared balance mode all carry over the restart.
        QCOMPARE(m_state->themeManager()->theme(), ThemeManager::Dark);
        QCOMPARE(preference("fontScale"), QStringLiteral("115"));
        QVERIFY(m_window->totalsFooter()->text().startsWith(QLatin1String("Cleared: ")));
        QCOMPARE(m_state->recurringRepository()->listAll().size(), 1);
        QVERIFY(m_state->reconciliationRepository()->latestForAccount(m_checkingId));
    }
};

TALLYRA_TEST(ProgramWalkTest)

#include "test_programwalk.moc"

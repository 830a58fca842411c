/*
 * Widget tests of the main window. Each test runs over a fresh database made by WindowHarness, or
 * by OnlineWindow with a fake server and tokens kept in memory. The helpers drive the window as a
 * person does, through keys and clicks that are sent or posted, and read back labels, the account
 * list and the register model. Register tests pair an own write (beginOwnWrite, then endOwnWrite)
 * with a changeElsewhere in the same event-loop pass, settle, and need differenceFromStore to find
 * nothing. Window settings are cleared before each window is made.
 */
#include "support/testmain.h"

#include <atomic>

#include "../register/registerfixture.h"
#include "../register/registerharness.h"

#include "data/accountrepository.h"
#include "data/database.h"
#include "data/preferencesrepository.h"
#include "data/transactionrepository.h"
#include "register/elidedlabel.h"
#include "register/registerfilter.h"
#include "register/registerloader.h"
#include "register/registerscreen.h"
#include "register/transactionactions.h"
#include "data/money.h"
#include "app/appconfig.h"
#include "ui/mainwindow.h"
#include "ui/palettehelpers.h"
#include "ui/thememanager.h"
#include "uitestsupport.h"
#include "ui/welcomescreen.h"
#include "register/registermodel.h"
#include "register/registertableview.h"

#include "account/authclient.h"
#include "account/browser.h"
#include "account/client.h"
#include "account/tokenmanager.h"
#include "data/recurringrepository.h"
#include "support/environmentoverride.h"
#include "support/memorytokenstore.h"
#include "support/messageboxanswers.h"
#include "support/onlineenvironment.h"
#include "sync/syncapplier.h"
#include "sync/syncengine.h"
#include "services/accountoperations.h"
#include "services/recurringservice.h"
#include "services/sampledataservice.h"
#include "ui/statusbar.h"
#include "screens/reconciliationscreen.h"
#include "screens/recurringscreen.h"
#include "screens/reportsscreen.h"
#include "support/waitwhile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTableView>
#include <QThread>
#include <QScopeGuard>
#include <QTranslator>
#include <QSet>
#include <QWindow>
#include <QScreen>
#include <QDesktopServices>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTcpServer>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QSignalSpy>
#include <QSplitter>
#include <QSqlDriver>
#include <QStackedWidget>
#include <QTextDocument>
#include <QTimer>
#include <QUuid>

#include <sqlite3.h>

#include <memory>

namespace {

// Removes the window, register and sign-in groups from the application's stored settings, so each
// window starts at its first size, sort and selection. It runs before any window of a test is
// made.
void clearWindowSettings()
{
    QSettings settings(QStringLiteral("Lumora"), QStringLiteral("Tallyra"));
    settings.remove(QStringLiteral("mainwindow"));
    settings.remove(QStringLiteral("register"));
    settings.remove(QStringLiteral("auth"));
}

// The first size of a window, or as much of it as the work area of its
// screen holds with the window's frame around it.
QSize firstSizeOnScreen(const QSize &wanted, const QWidget *window)
{
    // Bounds the wanted size by the work area less the frame margins, so that the frame around it
    // fits. Example: with a 1024x728 work area and margins of 8, 30, 8 and 8, a wanted 1280x900
    // becomes 1008x690. The window must be shown, because the margins come from its native window
    // handle.
    const QRect available = window->screen()->availableGeometry();
    return wanted.boundedTo(available.size().shrunkBy(window->windowHandle()->frameMargins()));
}

// A shown window reaches past the work area of its screen only where its
// smallest size does.
bool withinScreen(const QWidget *window)
{
    // Each direction passes when the frame lies inside the work area on that axis, or when the
    // window is at its smallest size there, which no placement can shrink. The smallest size is
    // the larger of the minimum size and the minimum size hint. A failure is logged with both
    // rectangles before false is returned.
    const QRect available = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    const QSize smallest = window->minimumSize().expandedTo(window->minimumSizeHint());
    const bool across = (frame.left() >= available.left() && frame.right() <= available.right())
        || window->width() == smallest.width();
    const bool down = (frame.top() >= available.top() && frame.bottom() <= available.bottom())
        || window->height() == smallest.height();
    if (!across || !down)
        qWarning() << window->metaObject()->className() << frame << "in" << available << "smallest" << smallest;
    return across && down;
}

// What a person reads: text that a label or tool tip takes as markup is
// rendered first.
QString shownText(const QString &text, Qt::TextFormat format = Qt::AutoText)
{
    // Plain text, or automatic text that Qt does not take for markup, comes back unchanged.
    // Anything else is parsed as HTML and read back as plain text, so an escaped "&lt;i&gt;" in a
    // rich-text label comes out as the literal "<i>" a person sees.
    if (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text)))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// A main window over a fresh database, shown under the offscreen platform.
class WindowHarness
{
public:
    // Settings are cleared after the fixture is made and before open() builds a window.
    WindowHarness() { clearWindowSettings(); }
    // The window goes first, and its pending events run while the fixture and its database still
    // exist.
    ~WindowHarness()
    {
        m_window.reset();
        QApplication::processEvents();
    }

    AppFixture &fixture() { return m_fixture; }
    AppState *app() const { return m_fixture.app(); }
    FakePrompts &prompts() { return m_prompts; }
    MainWindow *window() const { return m_window.get(); }

    // A window that never becomes active only logs a warning, so tests that do not need activation
    // still run where the platform never activates it. settle() then lets the first reads and the
    // account list finish before the window is handed back.
    MainWindow *open()
    {
        m_window = std::make_unique<MainWindow>(m_fixture.app());
        m_window->show();
        m_window->activateWindow();
        if (!QTest::qWaitForWindowActive(m_window.get()))
            qWarning() << "the main window did not become active";
        settle();
        return m_window.get();
    }

    // The window is closed as a user closes it, then destroyed. The restart tests later open a
    // second window over the same settings.
    void close()
    {
        m_window->close();
        m_window.reset();
        settle();
    }

    static void settle() { settleEvents(); }

    // Reads each row's full text from its ElidedLabel, not the text shown, so names shortened to
    // fit the panel still compare whole. The cast relies on the name label being an ElidedLabel.
    QStringList rowNames() const
    {
        QStringList names;
        QListWidget *list = m_window->accountList();
        for (int row = 0; row < list->count(); ++row)
            names.append(static_cast<ElidedLabel *>(rowLabel(row, "accountName"))->fullText());
        return names;
    }

    // Finds a label by object name inside the widget set on the row; returns null when the row has
    // no widget.
    QLabel *rowLabel(int row, const char *name) const
    {
        QListWidget *list = m_window->accountList();
        QWidget *widget = list->itemWidget(list->item(row));
        return widget ? widget->findChild<QLabel *>(QLatin1String(name)) : nullptr;
    }

    QString footer() const { return m_window->totalsFooter()->text(); }
    QString balanceText(int row) const { return rowLabel(row, "accountBalance")->text(); }
    QString statusMessage() const { return m_window->appStatusBar()->currentMessage(); }

    // Types a new register row: payee and payment, saved with Ctrl+Return.
    void typeTransaction(const QString &payee, const QString &payment)
    {
        typeRegisterTransaction(m_window.get(), m_window->registerScreen(), payee, payment);
    }

    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { pressKey(m_window.get(), key, modifiers); }

    void typeText(const QString &text) { typeIntoFocus(text); }

    // The texts of the account context menu at a row (-1: empty space).
    QStringList contextMenuTexts(int row)
    {
        QListWidget *list = m_window->accountList();
        // With row -1, the point is 5 pixels in from the left and 2 pixels above the bottom of the
        // viewport, in the empty space below the rows.
        const QPoint point = row < 0 ? QPoint(5, list->viewport()->height() - 2)
                                     : list->visualItemRect(list->item(row)).center();
        QStringList texts;
        // The context menu runs its own event loop inside onAccountContextMenu. A zero-delay timer
        // queued first therefore fires inside that loop: it reads the open popup's non-separator
        // texts and closes the popup, which lets the call return. When no popup opens, the list
        // comes back empty.
        QTimer::singleShot(0, [&texts] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction *action : menu->actions()) {
                if (!action->isSeparator())
                    texts.append(action->text());
            }
            menu->close();
        });
        m_window->onAccountContextMenu(point);
        return texts;
    }
    QWidget *page() const { return m_window->pageStack()->currentWidget(); }

private:
    // Declared first, the fixture outlives the window, which is destroyed before it.
    AppFixture m_fixture;
    FakePrompts m_prompts;
    std::unique_ptr<MainWindow> m_window;
};

// Types key by key where the window system sends each key: the open popup,
// else the focused widget of the window, active or not. Without settling,
// the keys arrive as a loaded machine hands queued ones over: each before
// any timer runs.
void typeWhereTheFocusIs(QWidget *window, const QString &text, bool settle = true)
{
    // The target is chosen again before each key, so a completion popup that opens in the middle
    // of a word gets the keys that follow, as it would on a desktop.
    for (const QChar c : text) {
        QWidget *target = QApplication::activePopupWidget();
        if (!target)
            target = window->focusWidget() ? window->focusWidget() : window;
        // A tab character is sent as the Tab key, so it moves between cells instead of being typed
        // as text.
        if (c == QLatin1Char('\t'))
            QTest::keyClick(target, Qt::Key_Tab);
        else
            QTest::keyClicks(target, QString(c));
        if (settle)
            settleEvents();
    }
}

} // namespace


namespace {

// A window whose online services run on a fake server, tokens in memory.
struct OnlineWindow
{
    // Declared before the override, the temporary folder exists when the data-folder variable is
    // pointed at it, and it is removed only after the variable is restored.
    QTemporaryDir dir;
    EnvironmentOverride dataDir{"TALLYRA_DATA_DIR", dir.path().toUtf8()};
    OnlineEnvironment online;
    std::unique_ptr<AppState> state;
    std::unique_ptr<MainWindow> window;

    // Clears the window settings and also the sign-in group of the default settings scope, then
    // starts the fake server. It builds the app state with an in-memory token store set before
    // initialize() runs. Any failure returns false.
    bool start()
    {
        clearWindowSettings();
        QSettings().remove(QStringLiteral("auth"));
        if (!online.start())
            return false;
        state = std::make_unique<AppState>();
        state->setTokenStore(std::make_unique<MemoryTokenStore>());
        return state->initialize();
    }

    // The window is destroyed before the state it was built over.
    ~OnlineWindow()
    {
        window.reset();
        state.reset();
        QApplication::processEvents();
    }

    // A checking account stored before the window opens; its id is empty
    // when it could not be stored.
    Account addChecking()
    {
        Account account;
        account.id = QStringLiteral("acct-1");
        account.name = QStringLiteral("Checking");
        account.createdAt = QDateTime::currentDateTimeUtc();
        account.updatedAt = account.createdAt;
        if (!state->accountRepository()->insert(account))
            account.id.clear();
        return account;
    }

    void signIn()
    {
        // Tokens issued by the fake server arrive as a sign-in callback URL carrying the access
        // and refresh tokens as query values, as a browser would deliver them. Settling then lets
        // the window react to the sign-in.
        const auto issued = online.services->issueTokens();
        state->onlineClient()->authClient()->handleCallback(
            QUrl(QStringLiteral("http://localhost/callback?access_token=%1&refresh_token=%2")
                     .arg(issued.first, issued.second)));
        WindowHarness::settle();
    }

    QAction *menuAction(const QString &text) const { return menuBarAction(window.get(), text); }

    bool autoSyncRunning() const { return syncTimerRunning(300000); }
    bool syncScheduled() const { return syncTimerRunning(SyncEngine::kDebounceMs); }
    // The sync engine's timers are told apart only by their interval: 300000 ms for the automatic
    // runs, and the engine's debounce interval for a sync scheduled after a local change. A timer
    // counts only while it is active.
    bool syncTimerRunning(int interval) const
    {
        for (const QTimer *timer : state->syncEngine()->findChildren<QTimer *>()) {
            if (timer->isActive() && timer->interval() == interval)
                return true;
        }
        return false;
    }

    QString syncText() const { return window->findChild<QLabel *>(QStringLiteral("syncStatusLabel"))->text(); }
};


// A payment of -100 with a random id, dated 2024-03-01 and stamped now. Tests write it straight
// into the repository, without going through the window.
Transaction localTransaction(const QString &accountId)
{
    Transaction transaction;
    transaction.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    transaction.accountId = accountId;
    transaction.date = QDate(2024, 3, 1);
    transaction.payee = QStringLiteral("Typed offline");
    transaction.amount = -100;
    transaction.createdAt = QDateTime::currentDateTimeUtc();
    transaction.updatedAt = transaction.createdAt;
    return transaction;
}

// A monthly rule that starts and is next due on `due`. It is posted automatically unless the
// caller clears autoPost.
RecurringTransaction dueRule(const QString &accountId, const QString &payee, qint64 amount, const QDate &due)
{
    RecurringTransaction rule;
    rule.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    rule.accountId = accountId;
    rule.payee = payee;
    rule.amount = amount;
    rule.frequency = RecurringFrequency::Monthly;
    rule.startDate = due;
    rule.nextDueDate = due;
    rule.autoPost = true;
    rule.createdAt = QDateTime::currentDateTimeUtc();
    rule.updatedAt = rule.createdAt;
    return rule;
}

// The register's three sums as its header shows them.
QStringList headerSums(const RegisterScreen *screen)
{
    QStringList sums;
    // Reads the cleared, uncleared and balance labels of the register's header, in that order.
    for (const char *name : {"clearedValue", "unclearedValue", "balanceValue"})
        sums.append(screen->findChild<QLabel *>(QLatin1String(name))->text());
    return sums;
}

// The header's sums for the sums line of registerLines() ("sums 12 -34").
QStringList expectedHeaderSums(const QString &sumsLine)
{
    // Missing parts read as empty strings and so as 0. For "sums 12 -34", the result is the signed
    // forms of 12, of -34 and of their total, -22.
    const QStringList parts = sumsLine.split(QLatin1Char(' '));
    const qint64 cleared = parts.value(1).toLongLong();
    const qint64 uncleared = parts.value(2).toLongLong();
    return {formatMoneySigned(cleared, false), formatMoneySigned(uncleared, false),
        formatMoneySigned(cleared + uncleared, false)};
}

// How a register test lists the big account: by date, by payee, or only
// the rows of a date range.
enum class Listing { ByDate, ByPayee, Filtered };

// Listing by date writes nothing. Listing by payee stores an ascending payee sort in the register
// settings. Filtered stores a date range of 2020-06-01 to 2021-12-31 under the account's filter
// key. Callers run this before the window opens, so the register starts in that listing.
void listRegisterAs(AppFixture &f, const QString &accountId, Listing listing)
{
    if (listing == Listing::ByPayee) {
        QSettings settings(QStringLiteral("Lumora"), QStringLiteral("Tallyra"));
        settings.setValue(QStringLiteral("register/sortColumn"), int(RegisterModel::PayeeColumn));
        settings.setValue(QStringLiteral("register/sortOrder"), int(Qt::AscendingOrder));
    } else if (listing == Listing::Filtered) {
        RegisterFilter filter;
        filter.dateFrom = QDate(2020, 6, 1);
        filter.dateTo = QDate(2021, 12, 31);
        f.app()->preferencesRepository()->set(RegisterFilter::preferenceKey(accountId), filter.toJson());
    }
}

// Every round lets the window take what its reads bring and run what it
// left for later, the reads that starts included.
bool settleRegister(const RegisterScreen &screen)
{
    // Three rounds: a read that ends can leave work that starts another read, and each round waits
    // for the rows of the round before. A wait that fails returns false at once.
    for (int round = 0; round < 3; ++round) {
        settleEvents();
        if (!waitForRows(screen))
            return false;
    }
    return true;
}

// Empty when the register lists every row as stored, with its running
// balance, and its header and the account list show the stored sums;
// otherwise the first thing that differs.
QString differenceFromStore(AppState *app, MainWindow *window, int listRow)
{
    const RegisterScreen *screen = window->registerScreen();
    // The lines the model shows, and the lines a full read of the store gives in the screen's
    // listing. The last line of each is the sums line.
    const QStringList shown = registerLines(*screen->model());
    const QStringList stored = fullReadLines(app, *screen);
    // Compares up to the longer list. A missing line reads as empty, so when one list is longer,
    // it is reported at its first extra line.
    for (qsizetype line = 0; line < qMax(shown.size(), stored.size()); ++line) {
        if (shown.value(line) != stored.value(line))
            return QStringLiteral("line %1 shows \"%2\", stored \"%3\"").arg(line).arg(shown.value(line), stored.value(line));
    }
    const QStringList sums = headerSums(screen);
    // The header must show the sums of the stored sums line, and the account list's balance at
    // listRow must equal the header's balance.
    if (sums != expectedHeaderSums(stored.last()))
        return QStringLiteral("the header shows %1 for %2").arg(sums.join(QLatin1Char(' ')), stored.last());
    auto *list = window->accountList();
    auto *balance = list->itemWidget(list->item(listRow))->findChild<QLabel *>(QStringLiteral("accountBalance"));
    if (balance->text() != sums.last())
        return QStringLiteral("the account list shows %1, the register %2").arg(balance->text(), sums.last());
    return {};
}

// A change stored elsewhere: another window, an automatic posting, an
// import, a sync page.
enum class Elsewhere { Inserted, Changed, Deleted, Imported, Pulled };

// Names used in failure messages; the empty fallback is reached only with a value outside the
// enum.
const char *nameOf(Elsewhere change)
{
    switch (change) {
    case Elsewhere::Inserted:
        return "row posted";
    case Elsewhere::Changed:
        return "row changed";
    case Elsewhere::Deleted:
        return "row deleted";
    case Elsewhere::Imported:
        return "rows imported";
    case Elsewhere::Pulled:
        return "row pulled";
    }
    return "";
}

// `listed` is a live row of the account that the change may change or
// delete; `serial` tells apart what each change adds.
bool changeElsewhere(AppFixture &f, const QString &accountId, Elsewhere change, const Transaction &listed, int serial)
{
    AppState *app = f.app();
    TransactionRepository *transactions = app->transactionRepository();
    // Serial 3 gives payee "Elsewhere 3" and amount -103, so each change writes rows that can be
    // told apart from all others.
    const QString payee = QStringLiteral("Elsewhere %1").arg(serial);
    const qint64 amount = -(100 + serial);
    switch (change) {
    case Elsewhere::Inserted:
        // A new row on the listed row's date, so it falls inside any listing that shows the listed
        // row.
        return !f.addTransaction(accountId, listed.date, payee, amount).id.isEmpty();
    case Elsewhere::Changed: {
        // The row is read again, so the update starts from what is stored now. The amount drops by
        // 1111, and the version and the update stamp move on.
        std::optional<Transaction> changed = transactions->findById(listed.id);
        if (!changed)
            return false;
        changed->amount -= 1111;
        changed->payee = payee;
        changed->version += 1;
        changed->updatedAt = QDateTime::currentDateTimeUtc();
        return transactions->update(*changed);
    }
    case Elsewhere::Deleted: {
        const std::optional<Transaction> stored = transactions->findById(listed.id);
        // Deleted through the same action the register uses, which must report the row as written.
        return stored && TransactionActions::deleteTransaction(app, *stored) == WriteResult::Written;
    }
    case Elsewhere::Imported: {
        // Three rows on consecutive days from the listed date, with amounts amount, amount-1 and
        // amount-2. They go inside one bulk write, which commits only if each insert was recorded
        // as done.
        BulkWriteTransaction bulk(app->database());
        for (int row = 0; row < 3; ++row)
            bulk.record(!f.addTransaction(accountId, listed.date.addDays(row), payee, amount - row).id.isEmpty());
        return bulk.commit();
    }
    case Elsewhere::Pulled: {
        // A record shaped like the server's, with a random client id and a server id starting
        // "srv-". It is applied as one page of transactions through a SyncApplier over the app's
        // repositories.
        const QString created = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
        const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        SyncApplier applier(app->database(), app->accountRepository(), transactions, app->categoryRepository(),
            app->recurringRepository(), app->reconciliationRepository(), app->splitLineRepository());
        QJsonObject record;
        record.insert(QStringLiteral("id"), QStringLiteral("srv-%1").arg(id));
        record.insert(QStringLiteral("client_id"), id);
        record.insert(QStringLiteral("account_id"), accountId);
        record.insert(QStringLiteral("date"), listed.date.toString(Qt::ISODate));
        record.insert(QStringLiteral("payee"), payee);
        record.insert(QStringLiteral("amount"), amount);
        record.insert(QStringLiteral("version"), 1);
        record.insert(QStringLiteral("created_at"), created);
        record.insert(QStringLiteral("updated_at"), created);
        // beginSync comes before the page, as in a sync run; the page maps the table name to its
        // records, here a single transaction.
        applier.beginSync();
        return applier.applyPage(QJsonObject{{QStringLiteral("transactions"), QJsonArray{record}}});
    }
    }
    return false;
}

// One of the register's own writes, made through its keys.
enum class OwnWrite { TypedRow, AmountCell, ClearedMark, DeleteRow };

const char *nameOf(OwnWrite write)
{
    switch (write) {
    case OwnWrite::TypedRow:
        return "typed row";
    case OwnWrite::AmountCell:
        return "amount cell";
    case OwnWrite::ClearedMark:
        return "Space on Clr";
    case OwnWrite::DeleteRow:
        return "Ctrl+D";
    }
    return "";
}

// A stored row with an amount that is not the opening balance: the rows a
// test writes over.
bool isOrdinaryRow(const Transaction &transaction)
{
    // The new row has no id. Rows with amount 0 and the account's opening-balance row are left out
    // too.
    return !transaction.id.isEmpty() && transaction.amount != 0
        && transaction.id != TransactionRepository::openingBalanceId(transaction.accountId);
}

// The ordinary rows listed, in view order.
QList<Transaction> listedRows(const RegisterModel &model)
{
    QList<Transaction> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        // Rows that are not transaction rows are skipped; each row's transaction is copied out.
        if (model.isTransactionRow(row) && isOrdinaryRow(model.rowAt(row).transaction))
            rows.append(model.rowAt(row).transaction);
    }
    return rows;
}

// Brings the register, through clicks and keys, to the last key of the
// write: `target` is the listed row it writes (not for a typed row).
void beginOwnWrite(MainWindow *window, OwnWrite write, const Transaction &target, int serial)
{
    RegisterScreen *screen = window->registerScreen();
    RegisterTableView *table = screen->table();
    // Back in the window after a question closed.
    if (QApplication::activeWindow() != window) {
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            qWarning() << "the main window did not become active";
    }
    // Finds the target's view row at each click, since rows can move between the listing and the
    // click. It scrolls the row into view so the cell's rectangle is on screen.
    const auto click = [&](int column) {
        const QModelIndex cell = screen->model()->index(screen->model()->viewRowOfTransaction(target.id), column);
        table->scrollTo(cell);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
        settleEvents();
    };
    switch (write) {
    case OwnWrite::TypedRow:
        // Each Return moves the editor one cell on from the date, through the cells named beside
        // them.
        table->setFocus();
        screen->selectNewRow();
        pressKey(window, Qt::Key_Return); // the date editor
        pressKey(window, Qt::Key_Return); // check number
        pressKey(window, Qt::Key_Return); // payee
        typeWhereTheFocusIs(window, QStringLiteral("Typed %1").arg(serial));
        // A completion list opened by the payee keys would take the next Return, so it is
        // dismissed first.
        if (QApplication::activePopupWidget())
            pressKey(window, Qt::Key_Escape);
        pressKey(window, Qt::Key_Return); // category
        pressKey(window, Qt::Key_Return); // memo
        pressKey(window, Qt::Key_Return); // payment
        // The payment is typed but not saved; the Ctrl+Return in endOwnWrite saves it.
        typeWhereTheFocusIs(window, QStringLiteral("7.00"));
        break;
    case OwnWrite::AmountCell:
        // A payment row is edited in its payment cell and a deposit row in its deposit cell, so
        // 12.34 keeps the row's sign.
        click(target.amount < 0 ? RegisterModel::PaymentColumn : RegisterModel::DepositColumn);
        typeIntoFocus(QStringLiteral("12.34"));
        break;
    case OwnWrite::ClearedMark:
        // Focus starts on the deposit cell, and Tab moves it on to where endOwnWrite's Space
        // lands.
        click(RegisterModel::DepositColumn);
        pressKey(window, Qt::Key_Tab);
        break;
    case OwnWrite::DeleteRow:
        // A cell without an editor: the row is the current one.
        click(RegisterModel::BalanceColumn);
        break;
    }
}

// The write's last key. `elsewhere` runs just before it with no event in
// between; for Ctrl+D, while its question is open, just before Yes is
// clicked in the same pass of the question's event loop.
void endOwnWrite(FakePrompts &prompts, OwnWrite write, const std::function<void()> &elsewhere)
{
    // The focused widget is taken before the change elsewhere runs, so the last key goes where the
    // register left focus, even if the change moves the focus.
    QWidget *focus = QApplication::focusWidget();
    if (write != OwnWrite::DeleteRow) {
        elsewhere();
        if (write == OwnWrite::ClearedMark)
            QTest::keyClick(focus, Qt::Key_Space);
        else
            QTest::keyClick(focus, Qt::Key_Return, Qt::ControlModifier);
        return;
    }
    // The fake prompts are set aside so that Ctrl+D opens a real question with its own event loop.
    // The guard puts them back when the function returns.
    UserPrompts::setCurrent(nullptr);
    const auto fakeAgain = qScopeGuard([&prompts] { UserPrompts::setCurrent(&prompts); });
    bool asked = false;
    // Polled every 5 ms, from inside the question's loop.
    QTimer answer;
    answer.setInterval(5);
    // The first time a question with a Yes button shows, the change elsewhere runs and Yes is
    // clicked in the same callback, with no event in between. `asked` keeps the change from
    // running a second time.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        QAbstractButton *yes = box->button(QMessageBox::Yes);
        if (!asked && yes)
            elsewhere();
        asked = true;
        // A refusal that follows is acknowledged.
        (yes ? yes : box->buttons().value(0))->click();
    });
    answer.start();
    QTest::keyClick(focus, Qt::Key_D, Qt::ControlModifier);
}

// The write reached the store.
bool ownWriteStored(AppState *app, const QString &accountId, OwnWrite write, const Transaction &target, int serial)
{
    TransactionRepository *transactions = app->transactionRepository();
    // The target is read from the store. A deleted row is still found, with deletedAt set, which
    // the deletion case checks.
    const std::optional<Transaction> stored = transactions->findById(target.id);
    switch (write) {
    case OwnWrite::TypedRow: {
        // A typed row has no target. It is found among the account's live rows by its payee,
        // "Typed N" for serial N.
        const QString payee = QStringLiteral("Typed %1").arg(serial);
        const QList<Transaction> live = transactions->listByAccount(accountId);
        return std::any_of(live.cbegin(), live.cend(), [&payee](const Transaction &t) { return t.payee == payee; });
    }
    case OwnWrite::AmountCell:
        // 12.34 typed into the cell is stored as 1234, negative for a payment row.
        return stored && stored->amount == (target.amount < 0 ? -1234 : 1234);
    case OwnWrite::ClearedMark:
        return stored && stored->cleared != target.cleared;
    case OwnWrite::DeleteRow:
        return stored && stored->deletedAt;
    }
    return false;
}

// A click on a cell of the register, as a person clicks it.
void clickRegisterCell(RegisterScreen *screen, int row, int column)
{
    RegisterTableView *table = screen->table();
    const QModelIndex cell = screen->model()->index(row, column);
    table->scrollTo(cell);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
    settleEvents();
}

// The account list's row of the account (-1 when none).
int accountListRow(MainWindow *window, const QString &accountId)
{
    // Each item keeps its account id under Qt::UserRole.
    QListWidget *list = window->accountList();
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->data(Qt::UserRole).toString() == accountId)
            return row;
    }
    return -1;
}

// The middle of the account's row in the account list, in its viewport.
QPoint accountRowCenter(MainWindow *window, const QString &accountId)
{
    QListWidget *list = window->accountList();
    // The account must be listed; its row's rectangle is taken in the list's viewport coordinates.
    return list->visualItemRect(list->item(accountListRow(window, accountId))).center();
}

// A click on the account's row in the account list.
void clickAccount(MainWindow *window, const QString &accountId)
{
    QTest::mouseClick(window->accountList()->viewport(), Qt::LeftButton, {}, accountRowCenter(window, accountId));
    settleEvents();
}

// A click posted, not sent: clicks posted one after another are handled in
// the same pass of the event loop, as a loaded machine hands them over.
void postClick(QWidget *widget, const QPoint &at)
{
    // The press and the release are both queued before either is handled. The global position is
    // mapped from the widget.
    const QPointF local(at);
    const QPointF global(widget->mapToGlobal(at));
    QCoreApplication::postEvent(widget,
        new QMouseEvent(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(widget,
        new QMouseEvent(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

} // namespace

// Registered so that Listing can be a column type in data-driven tests.
Q_DECLARE_METATYPE(Listing)

// Stands in for the system browser.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public Q_SLOTS:
    // Called by name through QDesktopServices::setUrlHandler, so it must stay a slot with this
    // signature.
    void open(const QUrl &url) { urls.append(url); }
};

class MainWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // With no accounts, the window shows the welcome page and makes no account shortcuts. A right
    // click below the list offers only account creation.
    void emptyDataFolderShowsTheWelcomePage()
    {
        WindowHarness h;
        MainWindow *window = h.open();
        QCOMPARE(h.page(), window->welcomeScreen());
        QCOMPARE(window->accountList()->count(), 0);
        QCOMPARE(h.footer(), QStringLiteral("No accounts"));
        QVERIFY(h.app()->currentAccountId().isEmpty());
        QVERIFY(window->findChildren<QShortcut *>().isEmpty());
        QCOMPARE(h.contextMenuTexts(-1), QStringList{QStringLiteral("New Account...")});
    }

    // Savings is added first but with sort order 1, and Checking with 0. The list follows sort
    // order, and the first listed account is opened and made current.
    void startsOnTheRegisterOfTheFirstAccount()
    {
        WindowHarness h;
        h.fixture().addAccount(QStringLiteral("Savings"), AccountType::Savings, Currency::USD, 0, 1);
        const Account first = h.fixture().addAccount(QStringLiteral("Checking"), AccountType::Checking,
            Currency::USD, 0, 0);
        MainWindow *window = h.open();
        QCOMPARE(h.rowNames(), (QStringList{QStringLiteral("Checking"), QStringLiteral("Savings")}));
        QCOMPARE(h.page(), window->registerScreen());
        QCOMPARE(window->registerScreen()->accountId(), first.id);
        QCOMPARE(h.app()->currentAccountId(), first.id);
        QCOMPARE(window->accountList()->currentRow(), 0);
    }

    // The remembered current account was deleted before the window started. The window falls back
    // to the account that is left and stores it as current.
    void aDeletedLastAccountIsNotShownAgain()
    {
        WindowHarness h;
        const Account gone = h.fixture().addAccount(QStringLiteral("Gone"), AccountType::Checking, Currency::USD, 0, 0);
        const Account kept = h.fixture().addAccount(QStringLiteral("Kept"), AccountType::Checking, Currency::USD, 0, 1);
        h.app()->setCurrentAccountId(gone.id);
        QVERIFY(h.app()->accountRepository()->softDelete(gone.id));
        MainWindow *window = h.open();
        QCOMPARE(window->registerScreen()->accountId(), kept.id);
        QCOMPARE(h.app()->currentAccountId(), kept.id);
    }

    void rowsShowSignedBalancesInTheirColours_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("colour");
        // Liabilities read as amounts owed: positive when money is owed.
        QTest::newRow("card owing") << int(AccountType::CreditCard) << qint64(-12345) << "$123.45" << "name";
        // A card balance of +500 is money owed to the holder, so it reads -$5.00 in the negative
        // colour. A checking balance of 0 takes the positive colour.
        QTest::newRow("card in credit") << int(AccountType::CreditCard) << qint64(500) << "-$5.00" << "negative";
        QTest::newRow("loan owing") << int(AccountType::Loan) << qint64(-100) << "$1.00" << "name";
        QTest::newRow("checking at zero") << int(AccountType::Checking) << qint64(0) << "$0.00" << "positive";
        QTest::newRow("checking overdrawn") << int(AccountType::Checking) << qint64(-1) << "-$0.01" << "negative";
    }

    void rowsShowSignedBalancesInTheirColours()
    {
        QFETCH(int, type);
        QFETCH(qint64, stored);
        QFETCH(QString, shown);
        QFETCH(QString, colour);
        WindowHarness h;
        const Account account = h.fixture().addAccount(QStringLiteral("A"), AccountType(type));
        // A balance of zero needs no row: the account stays empty.
        if (stored != 0)
            h.fixture().addTransaction(account.id, QDate(2024, 2, 1), QStringLiteral("P"), stored);
        h.open();
        QLabel *balance = h.rowLabel(0, "accountBalance");
        QCOMPARE(balance->text(), shown);
        // "name" means the ordinary text colour, which depends on the palette: white when the
        // palette is dark, a fixed colour otherwise. The style sheet must be exactly that one
        // colour rule.
        const QString expected = colour == QLatin1String("negative") ? negativeAmountColor().name()
            : colour == QLatin1String("positive")                    ? positiveAmountColor().name()
                                                                     : QColor(isDarkPalette() ? "#FFFFFF" : "#12211B").name();
        QCOMPARE(balance->styleSheet(), QStringLiteral("color: %1;").arg(expected));
    }

    void secondLineShowsInstitutionOrType()
    {
        WindowHarness h;
        Account bank = h.fixture().addAccount(QStringLiteral("Bank"), AccountType::Checking, Currency::USD, 0, 0);
        bank.institution = QStringLiteral("First Bank");
        bank.accountNumberLast4 = QStringLiteral("1234");
        QVERIFY(h.app()->accountRepository()->update(bank));
        h.fixture().addAccount(QStringLiteral("Wallet"), AccountType::Cash, Currency::USD, 0, 1);
        h.open();
        // Institution and the last four digits are joined with a spaced middle dot. With no
        // institution, the account type's name is shown.
        QCOMPARE(h.rowLabel(0, "accountDetail")->text(), QStringLiteral("First Bank  \u00B7  *1234"));
        QCOMPARE(h.rowLabel(1, "accountDetail")->text(), QStringLiteral("Cash"));
        // No line of a row is cut: each label gets the height its text needs.
        for (const char *label : {"accountName", "accountBalance", "accountDetail"})
            QVERIFY2(h.rowLabel(0, label)->height() >= h.rowLabel(0, label)->sizeHint().height(), label);
    }

    void balanceModesRelabelTheFooter_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("footer");
        QTest::addColumn<QString>("row");
        // 100.00 cleared today, 30.00 uncleared today, 50.00 cleared next month.
        QTest::newRow("current") << "current" << "Total: $180.00" << "$180.00";
        QTest::newRow("cleared") << "cleared" << "Cleared: $150.00" << "$150.00";
        QTest::newRow("as of today") << "asOfToday" << "Today: $130.00" << "$130.00";
        // An unknown mode name falls back to the current total.
        QTest::newRow("unknown reads as current") << "sometimes" << "Total: $180.00" << "$180.00";
    }

    void balanceModesRelabelTheFooter()
    {
        QFETCH(QString, mode);
        QFETCH(QString, footer);
        QFETCH(QString, row);
        WindowHarness h;
        const Account account = h.fixture().addAccount(QStringLiteral("Checking"));
        TransactionRepository *transactions = h.app()->transactionRepository();
        // The cleared mark is set by an update after the insert.
        Transaction cleared = h.fixture().addTransaction(account.id, QDate::currentDate(), QStringLiteral("A"), 10000);
        cleared.cleared = true;
        QVERIFY(transactions->update(cleared));
        h.fixture().addTransaction(account.id, QDate::currentDate(), QStringLiteral("B"), 3000);
        Transaction later = h.fixture().addTransaction(account.id, QDate::currentDate().addMonths(1),
            QStringLiteral("C"), 5000);
        later.cleared = true;
        QVERIFY(transactions->update(later));
        h.open();
        // Before the preference is set, the footer shows the current total.
        QCOMPARE(h.footer(), QStringLiteral("Total: $180.00"));

        // The window follows the preference while it is open.
        h.app()->preferencesRepository()->set(QStringLiteral("dashboardBalanceMode"), mode);
        h.settle();
        QCOMPARE(h.footer(), footer);
        QCOMPARE(h.balanceText(0), row);
    }

    // Each account's balance is read again after a change to that account
    // only; whatever changed, the list shows what a new window would.
    void balancesFollowChangesToEachAccount()
    {
        WindowHarness h;
        const Account first = h.fixture().addAccount(QStringLiteral("First"), AccountType::Checking,
            Currency::USD, 0, 0);
        Account second = h.fixture().addAccount(QStringLiteral("Second"), AccountType::Checking,
            Currency::USD, 0, 1);
        h.fixture().addTransaction(first.id, QDate::currentDate(), QStringLiteral("A"), 1000);
        h.open();
        QCOMPARE(h.footer(), QStringLiteral("Total: $10.00"));

        // A row in the second account changes only that account's balance: 250 shows as $2.50, and
        // the total is 10.00 + 2.50 = 12.50.
        h.fixture().addTransaction(second.id, QDate::currentDate(), QStringLiteral("B"), 250);
        h.settle();
        QCOMPARE(h.balanceText(0), QStringLiteral("$10.00"));
        QCOMPARE(h.balanceText(1), QStringLiteral("$2.50"));
        QCOMPARE(h.footer(), QStringLiteral("Total: $12.50"));

        // A payment of 500 in the first account takes it to $5.00; deleting the payment brings
        // back $10.00.
        Transaction moved = h.fixture().addTransaction(first.id, QDate::currentDate(), QStringLiteral("C"), -500);
        h.settle();
        QCOMPARE(h.balanceText(0), QStringLiteral("$5.00"));
        QVERIFY(h.app()->transactionRepository()->softDelete(moved.id));
        h.settle();
        QCOMPARE(h.balanceText(0), QStringLiteral("$10.00"));

        // The starting balance is the account's own: an account change reads all.
        second.startingBalance = 10000;
        QVERIFY(h.app()->accountRepository()->update(second));
        h.settle();
        // The starting balance of 10000 plus the row's 250 is 10250, shown as $102.50. The total
        // is 10.00 + 102.50 = 112.50.
        QCOMPARE(h.balanceText(1), QStringLiteral("$102.50"));
        QCOMPARE(h.footer(), QStringLiteral("Total: $112.50"));
    }

    void eachCurrencyHasItsOwnTotal()
    {
        WindowHarness h;
        const Account checking = h.fixture().addAccount(QStringLiteral("Checking"), AccountType::Checking,
            Currency::USD, 0, 0);
        const Account euro = h.fixture().addAccount(QStringLiteral("Euro"), AccountType::Savings, Currency::EUR, 0, 1);
        const Account card = h.fixture().addAccount(QStringLiteral("Card"), AccountType::CreditCard,
            Currency::USD, 0, 2);
        const Account yen = h.fixture().addAccount(QStringLiteral("Yen"), AccountType::Cash, Currency::JPY, 0, 3);
        // In dollars, checking's 10000 and the card's -4000 make 6000, shown as $60.00: the total
        // adds the stored signed balances, not the owed amount the card's row shows. Euro 2550
        // shows as 25.50, and 1500 yen shows as 1,500 with no minor unit.
        h.fixture().addTransaction(checking.id, QDate(2024, 2, 1), QStringLiteral("Pay"), 10000);
        h.fixture().addTransaction(euro.id, QDate(2024, 2, 1), QStringLiteral("Pay"), 2550);
        h.fixture().addTransaction(card.id, QDate(2024, 2, 1), QStringLiteral("Shop"), -4000);
        h.fixture().addTransaction(yen.id, QDate(2024, 2, 1), QStringLiteral("Shop"), 1500);
        h.open();
        // Stored balances add up per currency, in the order the currencies first appear.
        QCOMPARE(h.footer(), QStringLiteral("Total: $60.00  \u00B7  \u20AC25.50  \u00B7  \u00A51,500"));
    }

    void aBalanceThatDoesNotFitIsShownAsSuch()
    {
        WindowHarness h;
        const Account big = h.fixture().addAccount(QStringLiteral("Big"), AccountType::Checking, Currency::USD, 0, 0);
        const Account small = h.fixture().addAccount(QStringLiteral("Small"), AccountType::Checking, Currency::USD, 0, 1);
        const Account euro = h.fixture().addAccount(QStringLiteral("Euro"), AccountType::Checking, Currency::EUR, 0, 2);
        // Each dollar row fits, max - 10 and 100, but their sum passes the largest qint64. The
        // pound account's two rows of max / 2 + 1 add up to max + 1, which is past it too.
        h.fixture().addTransaction(big.id, QDate(2024, 2, 1), QStringLiteral("A"), std::numeric_limits<qint64>::max() - 10);
        h.fixture().addTransaction(small.id, QDate(2024, 2, 1), QStringLiteral("B"), 100);
        h.fixture().addTransaction(euro.id, QDate(2024, 2, 1), QStringLiteral("C"), 100);
        const Account pound = h.fixture().addAccount(QStringLiteral("Pound"), AccountType::Checking, Currency::GBP, 0, 3);
        h.fixture().addTransaction(pound.id, QDate(2024, 2, 1), QStringLiteral("D"), std::numeric_limits<qint64>::max() / 2 + 1);
        h.fixture().addTransaction(pound.id, QDate(2024, 2, 2), QStringLiteral("E"), std::numeric_limits<qint64>::max() / 2 + 1);
        h.open();
        // The dollar rows fit but their total does not; the pound row itself
        // does not fit; the euro total is unaffected by either.
        QCOMPARE(h.balanceText(1), QStringLiteral("$1.00"));
        // The pound row alone does not fit and reads "Too large", and so does the pound total.
        QCOMPARE(h.balanceText(3), QStringLiteral("Too large"));
        QCOMPARE(h.footer(), QStringLiteral("Total: Too large  \u00B7  \u20AC1.00  \u00B7  Too large"));
    }

    void namesFromTheDataAreShownLiterally()
    {
        WindowHarness h;
        const QString name = QStringLiteral("R&D <b>x</b>");
        Account account = h.fixture().addAccount(name);
        account.institution = QStringLiteral("<i>Bank</i> & Co");
        QVERIFY(h.app()->accountRepository()->update(account));
        h.open();
        auto *nameLabel = static_cast<ElidedLabel *>(h.rowLabel(0, "accountName"));
        QCOMPARE(nameLabel->fullText(), name);
        // The name label takes plain text, so markup and "&" in a name show as typed. Its tool
        // tip, once rendered, is the name as well.
        QCOMPARE(nameLabel->textFormat(), Qt::PlainText);
        QCOMPARE(shownText(nameLabel->toolTip()), name);
        QLabel *detail = h.rowLabel(0, "accountDetail");
        // The detail, title and subtitle labels may use any text format, but what a person reads
        // must be the literal text.
        QCOMPARE(shownText(detail->text(), detail->textFormat()), QStringLiteral("<i>Bank</i> & Co"));
        auto *title = h.window()->registerScreen()->findChild<QLabel *>(QStringLiteral("titleLabel"));
        QCOMPARE(shownText(title->text(), title->textFormat()), name);
        auto *subtitle = h.window()->registerScreen()->findChild<QLabel *>(QStringLiteral("subtitleLabel"));
        QCOMPARE(shownText(subtitle->text(), subtitle->textFormat()), QStringLiteral("<i>Bank</i> & Co"));
        // A lone "&" in a menu text would mark a mnemonic and vanish.
        const QStringList menu = h.contextMenuTexts(0);
        QVERIFY(menu.contains(QStringLiteral("Edit \"R&&D <b>x</b>\"...")));
        QVERIFY(menu.contains(QStringLiteral("Delete \"R&&D <b>x</b>\"")));
    }

    void rebuildsOnceForABurstOfChanges()
    {
        WindowHarness h;
        const Account account = h.fixture().addAccount(QStringLiteral("Checking"));
        h.open();
        // Counts resets of the account list's model: a hundred inserts before the next settle must
        // rebuild the list once.
        QSignalSpy rebuilds(h.window()->accountList()->model(), &QAbstractItemModel::modelReset);
        for (int i = 0; i < 100; ++i)
            h.fixture().addTransaction(account.id, QDate(2024, 3, 1), QStringLiteral("P%1").arg(i), -100);
        h.settle();
        QCOMPARE(rebuilds.count(), 1);
        // 100 rows of -100 make -10000, shown as -$100.00.
        QCOMPARE(h.footer(), QStringLiteral("Total: -$100.00"));
    }

    void typingATransactionUpdatesTheListAndFooter()
    {
        WindowHarness h;
        h.fixture().addAccount(QStringLiteral("Checking"));
        MainWindow *window = h.open();
        window->registerScreen()->table()->setFocus();
        QSignalSpy registerReloads(window->registerScreen()->model(), &QAbstractItemModel::modelReset);
        // The 12.50 typed in the payment cell is stored as a payment and shown as -$12.50 in both
        // the row and the footer.
        h.typeTransaction(QStringLiteral("Corner Shop"), QStringLiteral("12.50"));
        // The register puts its own write in place; neither it nor the
        // window reads the account again.
        QCOMPARE(registerReloads.count(), 0);
        QCOMPARE(window->registerScreen()->model()->listRowCount(), 1);
        QCOMPARE(h.app()->transactionRepository()->listByAccount(h.app()->currentAccountId()).size(), 1);
        QCOMPARE(h.balanceText(0), QStringLiteral("-$12.50"));
        QCOMPARE(h.footer(), QStringLiteral("Total: -$12.50"));
    }

    void registerFollowsWritesFromElsewhere()
    {
        WindowHarness h;
        const Account account = h.fixture().addAccount(QStringLiteral("Checking"));
        const Account other = h.fixture().addAccount(QStringLiteral("Other"), AccountType::Checking, Currency::USD, 0, 1);
        MainWindow *window = h.open();
        const int rowsBefore = window->registerScreen()->model()->rowCount();
        // Not the register's own write: a posting, a sync or another screen.
        h.fixture().addTransaction(account.id, QDate(2024, 3, 1), QStringLiteral("Elsewhere"), -500);
        h.fixture().addTransaction(other.id, QDate(2024, 3, 1), QStringLiteral("Other account"), -500);
        h.settle();
        // Only the row of the shown account is added; the other account's row changes nothing in
        // this register.
        QCOMPARE(window->registerScreen()->model()->rowCount(), rowsBefore + 1);

        // A sort before the reload reorders the rows it has; the write still shows.
        h.fixture().addTransaction(account.id, QDate(2024, 3, 2), QStringLiteral("Sorted away"), -600);
        window->registerScreen()->model()->sort(RegisterModel::PayeeColumn, Qt::AscendingOrder);
        h.settle();
        QCOMPARE(window->registerScreen()->model()->rowCount(), rowsBefore + 2);
    }

    // A change stored after a read of the register ended on its thread, but
    // before the window took the rows, shows: rows read before a change are
    // never left as the register's rows.
    void aChangeStoredBeforeReadRowsAreTakenShows_data()
    {
        QTest::addColumn<Listing>("listing");
        QTest::newRow("by date") << Listing::ByDate;
        QTest::newRow("by payee") << Listing::ByPayee;
        QTest::newRow("filtered") << Listing::Filtered;
    }

    void aChangeStoredBeforeReadRowsAreTakenShows()
    {
        QFETCH(Listing, listing);
        // The gate lets the test stop the register's background read and release it on cue.
        ReadGate gate;
        WindowHarness h;
        AppFixture &f = h.fixture();
        const std::optional<SmallAndBig> accounts = addSmallAndBig(f);
        QVERIFY(accounts);
        const QString big = accounts->big.id;
        // The listing is stored before the window opens, so the big account is read that way from
        // its first read.
        listRegisterAs(f, big, listing);
        MainWindow *window = h.open();
        RegisterScreen *screen = window->registerScreen();
        window->selectAccount(big);
        // The first full read of the big account finishes before the gate is set.
        QVERIFY(waitForRows(*screen));
        h.settle();

        // An import elsewhere: the register reads the account again.
        screen->loader()->reader()->setGate(gate.gate());
        f.addTransaction(big, QDate(2021, 5, 1), QStringLiteral("First import"), -100);
        // Waits until the register reports the new read.
        QTRY_VERIFY(screen->readingEarlierRows());
        // The reader has stopped at the gate, so its read has not ended yet.
        QVERIFY(gate.waitForArrival());
        // The read ends while the window's thread is busy; a second import
        // is stored and told of before the window gets to the rows.
        gate.open();
        QVERIFY(gate.waitForReadEnd());
        // Dated 2021-05-02, inside the filtered range of 2020-06-01 to 2021-12-31, so the row
        // belongs in every listing.
        f.addTransaction(big, QDate(2021, 5, 2), QStringLiteral("Second import"), -200);

        // Three rounds, as settleRegister does, each waiting for rows after the queued events have
        // run.
        for (int round = 0; round < 3; ++round) {
            h.settle();
            QVERIFY(waitForRows(*screen));
        }
        const QStringList shown = registerLines(*screen->model());
        const QStringList stored = fullReadLines(h.app(), *screen);
        QCOMPARE(shown, stored);
        // The second import must be among the shown lines, in the form registerLines gives a row.
        QVERIFY(shown.join(QLatin1Char('\n')).contains(QLatin1String(" Second import -200 ")));
        QCOMPARE(headerSums(screen), expectedHeaderSums(stored.last()));
        // Row 1 of the account list is the big account, and its balance must match the header's
        // balance.
        QCOMPARE(headerSums(screen).last(), h.balanceText(1));
    }

    // A register read in another order than by date, or filtered, lists
    // nothing until its rows come: it says it is reading and shows no sums
    // it has not read.
    void aRegisterWaitingForItsRowsSaysSo_data()
    {
        QTest::addColumn<Listing>("listing");
        QTest::newRow("by payee") << Listing::ByPayee;
        QTest::newRow("filtered") << Listing::Filtered;
    }

    void aRegisterWaitingForItsRowsSaysSo()
    {
        QFETCH(Listing, listing);
        ReadGate gate;
        WindowHarness h;
        AppFixture &f = h.fixture();
        const std::optional<SmallAndBig> accounts = addSmallAndBig(f);
        QVERIFY(accounts);
        const QString big = accounts->big.id;
        listRegisterAs(f, big, listing);
        MainWindow *window = h.open();
        RegisterScreen *screen = window->registerScreen();
        QVERIFY(!window->appStatusBar()->isBusyShown());

        // The gate is set before the account is chosen, so the first read of the big account waits
        // at it.
        screen->loader()->reader()->setGate(gate.gate());
        window->selectAccount(big);
        QVERIFY(gate.waitForArrival());
        h.settle();
        // With no rows read yet, each of the three sums shows an ellipsis instead of a number.
        QCOMPARE(headerSums(screen), QStringList(3, QStringLiteral("\u2026")));
        QVERIFY(window->appStatusBar()->isBusyShown());
        auto *loading = screen->findChild<QLabel *>(QStringLiteral("loadingLabel"));
        QVERIFY(loading);
        QVERIFY(!loading->isHidden());
        QVERIFY(!loading->text().isEmpty());

        // Once the read is released, the rows, the sums and the account list's balance must match
        // the store, and both the busy mark and the loading label go away.
        gate.open();
        QVERIFY(waitForRows(*screen));
        h.settle();
        const QStringList stored = fullReadLines(h.app(), *screen);
        QCOMPARE(registerLines(*screen->model()), stored);
        QCOMPARE(headerSums(screen), expectedHeaderSums(stored.last()));
        QCOMPARE(headerSums(screen).last(), h.balanceText(1));
        QVERIFY(!window->appStatusBar()->isBusyShown());
        QVERIFY(loading->isHidden());
    }

    // A change stored elsewhere in the same pass of the event loop as the
    // register's own write (a sync page landing as a row is saved) is shown
    // with it: the write puts its own rows in place, and only those. Every
    // own write meets every kind of change, in one window per account.
    void aChangeJustBeforeAnOwnWriteShows_data()
    {
        QTest::addColumn<bool>("big");
        QTest::addColumn<Listing>("listing");
        // Three windows: the small account, then the big one listed by date and by payee.
        QTest::newRow("small") << false << Listing::ByDate;
        QTest::newRow("big by date") << true << Listing::ByDate;
        QTest::newRow("big by payee") << true << Listing::ByPayee;
    }

    void aChangeJustBeforeAnOwnWriteShows()
    {
        QFETCH(bool, big);
        QFETCH(Listing, listing);
        WindowHarness h;
        AppFixture &f = h.fixture();
        const std::optional<SmallAndBig> accounts = addSmallAndBig(f);
        QVERIFY(accounts);
        // Days 3 to 7 alternate in sign: -150 × day on odd days and +150 × day on even ones (-450,
        // +600, -750, +900, -1050). This gives the small account both payment and deposit rows to
        // write over.
        for (int day = 3; day <= 7; ++day)
            f.addTransaction(accounts->small.id, QDate(2024, 1, day), QStringLiteral("Shop %1").arg(day),
                (day % 2 ? -150 : 150) * day);
        const QString accountId = big ? accounts->big.id : accounts->small.id;
        listRegisterAs(f, accountId, listing);
        MainWindow *window = h.open();
        RegisterScreen *screen = window->registerScreen();
        window->selectAccount(accountId);
        QVERIFY(settleRegister(*screen));

        QStringList stale;
        QString firstDifference;
        int serial = 0;
        // Four own writes meet five kinds of change: twenty cases in one window.
        for (const OwnWrite write : {OwnWrite::TypedRow, OwnWrite::AmountCell, OwnWrite::ClearedMark, OwnWrite::DeleteRow}) {
            for (const Elsewhere change :
                {Elsewhere::Inserted, Elsewhere::Changed, Elsewhere::Deleted, Elsewhere::Imported, Elsewhere::Pulled}) {
                const QString name = QStringLiteral("%1, %2").arg(QLatin1String(nameOf(write)), QLatin1String(nameOf(change)));
                // The listed rows are taken again for each case, since the cases before changed
                // them.
                const QList<Transaction> listed = listedRows(*screen->model());
                // At least four ordinary rows are needed, so that the target and the other row can
                // be picked apart.
                QVERIFY(listed.size() >= 4);
                // The written row and the row changed elsewhere are two places apart, so the
                // change never touches the row being written.
                const Transaction target = listed.at(listed.size() - 2);
                const Transaction other = listed.at(listed.size() - 4);
                // The typed row's serial is taken before the change elsewhere takes the next one,
                // so their payees differ.
                const int typed = ++serial;
                beginOwnWrite(window, write, target, typed);
                // The change runs inside endOwnWrite, just before the last key or just before the
                // Yes of Ctrl+D.
                endOwnWrite(h.prompts(), write, [&] { QVERIFY(changeElsewhere(f, accountId, change, other, ++serial)); });
                QVERIFY(settleRegister(*screen));

                // The own write must have reached the store, whatever the change elsewhere did.
                QVERIFY2(ownWriteStored(h.app(), accountId, write, target, typed), qPrintable(name));
                const QString difference = differenceFromStore(h.app(), window, big ? 1 : 0);
                // A stale case is recorded instead of failing at once, so the message names every
                // case that went stale, together with the first difference.
                if (!difference.isEmpty()) {
                    stale.append(name);
                    if (firstDifference.isEmpty())
                        firstDifference = difference;
                    // The next case starts from what is stored.
                    screen->reload();
                    QVERIFY(settleRegister(*screen));
                }
            }
        }
        QVERIFY2(stale.isEmpty(),
            qPrintable(QStringLiteral("%1 of 20 stale (%2); first: %3")
                           .arg(stale.size())
                           .arg(stale.join(QStringLiteral("; ")), firstDifference)));
    }

    // Changes from elsewhere and the register's own writes at random, in
    // the same pass and across passes (also while a row is being typed):
    // once the window settles, it shows what is stored.
    void theRegisterFollowsChangesMixedWithItsOwnWrites_data()
    {
        QTest::addColumn<quint32>("seed");
        // Fixed seeds make each run repeat the same steps.
        for (const quint32 seed : {11u, 2024u})
            QTest::addRow("seed %u", seed) << seed;
    }

    void theRegisterFollowsChangesMixedWithItsOwnWrites()
    {
        QFETCH(quint32, seed);
        WindowHarness h;
        AppFixture &f = h.fixture();
        // More rows than the register reads at once: the rest come on a thread.
        const std::optional<SmallAndBig> accounts = addSmallAndBig(f, 400);
        QVERIFY(accounts);
        const QString accountId = accounts->big.id;
        MainWindow *window = h.open();
        RegisterScreen *screen = window->registerScreen();
        window->selectAccount(accountId);
        QVERIFY(settleRegister(*screen));

        QRandomGenerator random(seed);
        int serial = 0;
        // A live row of the account other than `kept`, as stored.
        const auto storedRowBut = [&](const QString &kept) {
            QList<Transaction> rows = f.liveTransactions(accountId);
            rows.removeIf([&kept](const Transaction &t) { return t.id == kept || !isOrdinaryRow(t); });
            return rows.at(random.bounded(int(rows.size())));
        };
        // Each change is one of the five kinds, picked at random, on a stored row other than the
        // one being written.
        const auto changesElsewhere = [&](int count, const QString &kept) {
            for (int change = 0; change < count; ++change) {
                const auto kind = Elsewhere(random.bounded(5));
                const Transaction row = storedRowBut(kept);
                QVERIFY(changeElsewhere(f, accountId, kind, row, ++serial));
            }
        };
        // Seventy steps: one in four only makes one or two changes elsewhere; the others make an
        // own write on a random listed row.
        for (int step = 0; step < 70; ++step) {
            if (random.bounded(4) == 0) {
                // No row is kept back when no own write is under way.
                changesElsewhere(1 + random.bounded(2), QString());
            } else {
                // The row clicked is listed: what came meanwhile is in place.
                QVERIFY(settleRegister(*screen));
                const QList<Transaction> listed = listedRows(*screen->model());
                const Transaction target = listed.at(random.bounded(int(listed.size())));
                const auto write = OwnWrite(random.bounded(4));
                beginOwnWrite(window, write, target, ++serial);
                // One time in three, a change lands between the start of the write and its last
                // key and is settled, as happens while a row is being typed.
                if (random.bounded(3) == 0) {
                    changesElsewhere(1, target.id);
                    settleEvents();
                }
                // Zero to two changes run in the same pass as the last key.
                endOwnWrite(h.prompts(), write, [&] { changesElsewhere(random.bounded(3), target.id); });
            }
            // Two steps in three are checked against the store; the other steps carry their
            // changes into the next step unchecked.
            if (random.bounded(3) != 0) {
                QVERIFY(settleRegister(*screen));
                const QString difference = differenceFromStore(h.app(), window, 1);
                QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("step %1: %2").arg(step).arg(difference)));
            }
        }
        QVERIFY(settleRegister(*screen));
        const QString difference = differenceFromStore(h.app(), window, 1);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // Clear Sample Data with the register's table focused, the cursor on
    // the new row, shows the welcome page: the hidden register opens no
    // cell and lets its account go, so rows written meanwhile (a sync page,
    // an import) show once the account is clicked again.
    void clearingSampleDataWithTheTableFocusedLeavesNoReadBehind_data()
    {
        QTest::addColumn<bool>("big");
        QTest::newRow("small account") << false;
        QTest::newRow("big account") << true;
    }

    void clearingSampleDataWithTheTableFocusedLeavesNoReadBehind()
    {
        QFETCH(bool, big);
        // The developer variable offers the sample data commands on the Help menu.
        EnvironmentOverride developer("TALLYRA_DEV", "1");
        WindowHarness h;
        AppFixture &f = h.fixture();
        const std::optional<SmallAndBig> accounts = addSmallAndBig(f);
        QVERIFY(accounts);
        const Account account = big ? accounts->big : accounts->small;
        MainWindow *window = h.open();
        RegisterScreen *screen = window->registerScreen();
        // Sample data is loaded beside the test's own accounts. Those are not sample accounts, so
        // they stay when the sample data is cleared.
        window->loadSampleData();
        QVERIFY(settleRegister(*screen));
        clickAccount(window, account.id);
        QVERIFY(settleRegister(*screen));
        // The balance cell of the new row opens no editor, which leaves the table focused and not
        // editing.
        clickRegisterCell(screen, screen->model()->newRowPosition(), RegisterModel::BalanceColumn);
        QCOMPARE(QApplication::focusWidget(), screen->table());
        QVERIFY(!screen->table()->isEditing());

        // Alt+H opens the Help menu, and C picks Clear Sample Data by its mnemonic.
        h.press(Qt::Key_H, Qt::AltModifier);
        QVERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        h.press(Qt::Key_C);
        QCOMPARE(h.statusMessage(), QStringLiteral("Sample data cleared"));
        QCOMPARE(h.page(), window->welcomeScreen());
        QVERIFY(!screen->table()->isEditing());

        // The changes use the date of the account's last live row, and they are stored while the
        // welcome page shows.
        const Transaction listed = f.liveTransactions(account.id).last();
        QVERIFY(changeElsewhere(f, account.id, Elsewhere::Pulled, listed, 1));
        QVERIFY(changeElsewhere(f, account.id, Elsewhere::Imported, listed, 2));
        h.settle();
        // Clicking the account again must read it whole, including the pulled row and the three
        // imported ones.
        clickAccount(window, account.id);
        QVERIFY(settleRegister(*screen));
        QCOMPARE(h.page(), screen);
        const QString difference = differenceFromStore(h.app(), window, accountListRow(window, account.id));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // Signing out from the menu with the register's table focused shows the
    // welcome page: the hidden register opens no cell, and signing in again
    // shows the account as stored, a row written meanwhile included. A payee
    // half typed into the new row is still there, and still asked about at
    // Quit while signed out.
    void signingOutAndInWithTheTableFocusedLeavesNoReadBehind_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("nothing typed") << QString();
        QTest::newRow("a payee half typed") << QStringLiteral("Half typ");
    }

    void signingOutAndInWithTheTableFocusedLeavesNoReadBehind()
    {
        QFETCH(QString, typed);
        OnlineWindow f;
        QVERIFY(f.start());
        const Account account = f.addChecking();
        QVERIFY(!account.id.isEmpty());
        // Four payments of 150 × day, on 2024-02-01 to 2024-02-04, stored before the window opens.
        for (int day = 1; day <= 4; ++day) {
            Transaction row = localTransaction(account.id);
            row.date = QDate(2024, 2, day);
            row.payee = QStringLiteral("Shop %1").arg(day);
            row.amount = -150 * day;
            QVERIFY(f.state->transactionRepository()->insert(row));
        }
        // The window is built and activated by hand, before sign-in, so the register first shows
        // while signed out.
        f.window = std::make_unique<MainWindow>(f.state.get());
        MainWindow *window = f.window.get();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        f.signIn();
        RegisterScreen *screen = window->registerScreen();
        QVERIFY(settleRegister(*screen));
        QCOMPARE(window->pageStack()->currentWidget(), screen);
        // The balance cell opens no editor, so the table keeps focus. A click on the payee cell
        // followed by typing opens an editor that holds the half-typed payee.
        if (typed.isEmpty()) {
            clickRegisterCell(screen, screen->model()->newRowPosition(), RegisterModel::BalanceColumn);
            QCOMPARE(QApplication::focusWidget(), screen->table());
        } else {
            clickRegisterCell(screen, screen->model()->newRowPosition(), RegisterModel::PayeeColumn);
            typeWhereTheFocusIs(window, typed);
            QVERIFY(screen->table()->isEditing());
        }

        QSignalSpy signedOut(f.state->onlineClient()->authClient(), &LumoAccount::AuthClient::logoutCompleted);
        // Alt+F opens the File menu, and O picks Sign Out by its mnemonic. Signing out finishes
        // asynchronously, hence the wait for logoutCompleted.
        pressKey(window, Qt::Key_F, Qt::AltModifier);
        QVERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        pressKey(window, Qt::Key_O);
        QTRY_COMPARE(signedOut.count(), 1);
        WindowHarness::settle();
        QCOMPARE(window->pageStack()->currentWidget(), window->welcomeScreen());
        QVERIFY(!screen->table()->isEditing());
        // Ctrl+N reaches no register out of sight.
        pressKey(window, Qt::Key_N, Qt::ControlModifier);
        QVERIFY(!screen->table()->isEditing());

        // A row written while signed out; the register must show it after the next sign-in.
        QVERIFY(f.state->transactionRepository()->insert(localTransaction(account.id)));
        WindowHarness::settle();
        if (!typed.isEmpty()) {
            // Closing while signed out asks about the typing; Cancel keeps it.
            MessageBoxAnswers boxes({QStringLiteral("Cancel")});
            window->close();
            QVERIFY(window->isVisible());
            QCOMPARE(boxes.texts, QStringList{QStringLiteral(
                                      "The transaction typed in the register is not saved. Save it before Tallyra closes?")});
        }
        // Signing in again shows the register, which must match the store, including the row
        // written while signed out.
        f.signIn();
        QVERIFY(settleRegister(*screen));
        QCOMPARE(window->pageStack()->currentWidget(), screen);
        const QString difference = differenceFromStore(f.state.get(), window, 0);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        // The new row's buffer still holds the typed payee, or nothing when nothing was typed.
        QCOMPARE(screen->model()->buffer().payee, typed);
    }

    // A cell is open and holds back the read a sync page asked for; a click
    // on a column header and a click on another row or account are handled
    // in the same pass of the event loop. The cell closes, and the read it
    // held is made: the register shows what is stored.
    void aHeaderClickAndAMoveInOnePassLeaveNoReadBehind_data()
    {
        QTest::addColumn<bool>("toAccount");
        QTest::newRow("another row") << false;
        QTest::newRow("another account") << true;
    }

    void aHeaderClickAndAMoveInOnePassLeaveNoReadBehind()
    {
        QFETCH(bool, toAccount);
        WindowHarness h;
        AppFixture &f = h.fixture();
        const Account alpha = f.addAccount(QStringLiteral("Alpha"));
        const Account beta = f.addAccount(QStringLiteral("Beta"), AccountType::Checking, Currency::USD, 0, 1);
        // Alpha's rows are payments of 100 × day in February, and Beta's are deposits of 250 × day
        // in March, so the two registers never share a row.
        for (int day = 1; day <= 5; ++day) {
            f.addTransaction(alpha.id, QDate(2024, 2, day), QStringLiteral("Alpha %1").arg(day), -100 * day);
            f.addTransaction(beta.id, QDate(2024, 3, day), QStringLiteral("Beta %1").arg(day), 250 * day);
        }
        MainWindow *window = h.open();
        RegisterScreen *screen = window->registerScreen();
        RegisterModel *model = screen->model();
        clickAccount(window, alpha.id);
        QVERIFY(settleRegister(*screen));
        const QList<Transaction> listed = listedRows(*model);
        QVERIFY(listed.size() >= 3);
        // Opens the payee editor on Alpha's third listed row and types into it. A completion list,
        // if one shows, is dismissed so the editor keeps the keys.
        clickRegisterCell(screen, model->viewRowOfTransaction(listed.at(2).id), RegisterModel::PayeeColumn);
        QVERIFY(screen->table()->openEditor());
        typeWhereTheFocusIs(window, QStringLiteral("Zed"));
        if (QApplication::activePopupWidget())
            h.press(Qt::Key_Escape);
        // A pulled row arrives while the editor is open. Since the open cell holds the read back,
        // the editor is still open after settling.
        QVERIFY(changeElsewhere(f, alpha.id, Elsewhere::Pulled, listed.at(0), 1));
        h.settle();
        QVERIFY(screen->table()->openEditor());

        QHeaderView *header = screen->table()->horizontalHeader();
        // The header click lands 10 pixels into the payee section. Both clicks are posted, so a
        // single processEvents pass handles them together.
        postClick(header->viewport(),
            QPoint(header->sectionViewportPosition(RegisterModel::PayeeColumn) + 10, header->height() / 2));
        if (toAccount) {
            postClick(window->accountList()->viewport(), accountRowCenter(window, beta.id));
        } else {
            // A cell that opens no editor: nothing holds the read after it.
            const QModelIndex newRow = model->index(model->newRowPosition(), RegisterModel::BalanceColumn);
            postClick(screen->table()->viewport(), screen->table()->visualRect(newRow).center());
        }
        // That one pass handles both posted clicks; settling afterwards lets the held read run.
        QCoreApplication::processEvents();
        QVERIFY(settleRegister(*screen));
        // The header click took effect: the register is sorted by payee.
        QCOMPARE(model->sortColumn(), int(RegisterModel::PayeeColumn));
        const Account shown = toAccount ? beta : alpha;
        QCOMPARE(screen->accountId(), shown.id);
        QVERIFY(!screen->table()->isEditing());
        const QString difference = differenceFromStore(h.app(), window, accountListRow(window, shown.id));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // A cell is open and holds back the read a sync page asked for; the
    // account shown is clicked in the list again. The account is read, and
    // what was typed stays in its row, to be saved.
    void clickingTheShownAccountAgainReadsIt()
    {
        WindowHarness h;
        AppFixture &f = h.fixture();
        const Account account = f.addAccount(QStringLiteral("Checking"));
        for (int day = 1; day <= 4; ++day)
            f.addTransaction(account.id, QDate(2024, 2, day), QStringLiteral("Shop %1").arg(day), -100 * day);
        MainWindow *window = h.open();
        RegisterScreen *screen = window->registerScreen();
        RegisterModel *model = screen->model();
        clickAccount(window, account.id);
        QVERIFY(settleRegister(*screen));
        // The second listed row gets a memo typed into its open editor, and then a pulled row
        // arrives on that row's date.
        const Transaction edited = listedRows(*model).at(1);
        clickRegisterCell(screen, model->viewRowOfTransaction(edited.id), RegisterModel::MemoColumn);
        QVERIFY(screen->table()->openEditor());
        typeWhereTheFocusIs(window, QStringLiteral("Typed memo"));
        QVERIFY(changeElsewhere(f, account.id, Elsewhere::Pulled, edited, 1));
        h.settle();

        // Clicking the shown account again must read it, while the edited row stays the row in
        // edit.
        clickAccount(window, account.id);
        QVERIFY(settleRegister(*screen));
        const QString difference = differenceFromStore(h.app(), window, 0);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        QCOMPARE(model->editingRow(), model->viewRowOfTransaction(edited.id));
        // Ctrl+Return saves the typed memo to the edited row.
        h.press(Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(h.app()->transactionRepository()->findById(edited.id)->memo, QStringLiteral("Typed memo"));
    }

    void automaticPostingPostsDueRulesAndReloadsTheRegister()
    {
        WindowHarness h;
        const Account account = h.fixture().addAccount(QStringLiteral("Checking"));
        // The account is current before the window opens, and a rule due today with automatic
        // posting is stored, so opening the window posts it.
        h.app()->setCurrentAccountId(account.id);
        RecurringRepository *recurring = h.app()->recurringRepository();
        QVERIFY(recurring->insert(dueRule(account.id, QStringLiteral("Rent"), -100000, QDate::currentDate())));
        MainWindow *window = h.open();
        QCOMPARE(h.app()->transactionRepository()->listByAccount(account.id).size(), 1);
        QCOMPARE(h.statusMessage(), QStringLiteral("Auto-posted 1 recurring transaction(s)"));
        // -100000 is shown as -$1,000.00.
        QCOMPARE(h.balanceText(0), QStringLiteral("-$1,000.00"));
        const int rowsAfterStart = window->registerScreen()->model()->rowCount();

        // The hourly run: a rule that became due while the window was open.
        QVERIFY(recurring->insert(dueRule(account.id, QStringLiteral("Gym"), -5000, QDate::currentDate())));
        window->autoPostRecurring();
        h.settle();
        QCOMPARE(window->registerScreen()->model()->rowCount(), rowsAfterStart + 1);
        // Gym's -5000 brings the total to -105000, shown as -$1,050.00.
        QCOMPARE(h.footer(), QStringLiteral("Total: -$1,050.00"));

        // A run that posts nothing says nothing.
        window->appStatusBar()->clearMessage();
        window->autoPostRecurring();
        QVERIFY(h.statusMessage().isEmpty());
    }

    void accountShortcutsFollowTheListOrderAfterADrag()
    {
        WindowHarness h;
        QStringList ids;
        // Eleven accounts with sort orders 0 to 10. Only ten of them get shortcuts: Alt+1 to
        // Alt+9, and Alt+0.
        for (int i = 0; i < 11; ++i)
            ids.append(h.fixture().addAccount(QStringLiteral("Account %1").arg(i + 1), AccountType::Checking,
                Currency::USD, 0, i).id);
        MainWindow *window = h.open();
        QCOMPARE(window->findChildren<QShortcut *>().size(), 10);

        // The user drags the third row to the top.
        QListWidget *list = window->accountList();
        // Moving a row in the list's model stands in for the drag. Every stored sort order is then
        // renumbered 0 to 10 in the new order.
        QVERIFY(list->model()->moveRow(QModelIndex(), 2, QModelIndex(), 0));
        h.settle();
        const QStringList order{ids[2], ids[0], ids[1], ids[3], ids[4], ids[5], ids[6], ids[7], ids[8], ids[9], ids[10]};
        const QList<Account> stored = h.app()->accountRepository()->listAll();
        for (int row = 0; row < order.size(); ++row) {
            QCOMPARE(stored.at(row).id, order.at(row));
            QCOMPARE(stored.at(row).sortOrder, row);
        }

        const QList<Qt::Key> digits{Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_6, Qt::Key_7,
            Qt::Key_8, Qt::Key_9, Qt::Key_0};
        // Alt+digit selects the row at that place in the new order, with Alt+0 for the tenth row;
        // the eleventh account has no key.
        for (int row = 0; row < digits.size(); ++row) {
            QTest::keyClick(window, digits.at(row), Qt::AltModifier);
            h.settle();
            QCOMPARE(h.app()->currentAccountId(), order.at(row));
            QCOMPARE(list->currentRow(), row);
        }
    }

    void editingTheNameAloneDoesNotAskAboutTheOpeningBalance()
    {
        WindowHarness h;
        const Account account = h.fixture().addAccount(QStringLiteral("Checking"));
        // An opening balance of 10000 exists, so an edit that changed it would ask first. A rename
        // alone runs the form once and asks nothing.
        QVERIFY(TransactionActions::setOpeningBalance(h.app(), account.id, 10000, QDate(2024, 1, 1)));
        h.open();
        // The step stands in for the user at the form: it renames the account and accepts.
        h.prompts().steps.append([](QDialog *dialog) {
            findNamed<QLineEdit>(dialog, "nameEdit")->setText(QStringLiteral("Everyday"));
            return int(QDialog::Accepted);
        });
        h.window()->showEditAccountDialog();
        h.settle();
        QCOMPARE(h.prompts().dialogRuns, 1);
        const Account stored = *h.app()->accountRepository()->findById(account.id);
        QCOMPARE(stored.name, QStringLiteral("Everyday"));
        // The rename is a single update, so the version goes up by one.
        QCOMPARE(stored.version, account.version + 1);
        QCOMPARE(h.rowNames(), QStringList{QStringLiteral("Everyday")});
    }

    void anEditNeverOverwritesAChangeMadeWhileTheFormWasOpen_data()
    {
        QTest::addColumn<QString>("elsewhere");
        QTest::newRow("renamed elsewhere") << "renamed";
        QTest::newRow("deleted elsewhere") << "deleted";
        QTest::newRow("pushed by a sync") << "synced";
    }

    void anEditNeverOverwritesAChangeMadeWhileTheFormWasOpen()
    {
        QFETCH(QString, elsewhere);
        WindowHarness h;
        const Account account = h.fixture().addAccount(QStringLiteral("Checking"));
        h.open();
        AppState *app = h.app();
        // The step runs while the form is open: it writes the change elsewhere first, then types a
        // new name and accepts.
        h.prompts().steps.append([app, account, elsewhere](QDialog *dialog) {
            // What a sync or another window writes while the form is open.
            AccountRepository *accounts = app->accountRepository();
            if (elsewhere == QLatin1String("deleted")) {
                accounts->softDelete(account.id);
            } else if (elsewhere == QLatin1String("renamed")) {
                Account renamed = *accounts->findById(account.id);
                renamed.name = QStringLiteral("From another device");
                renamed.version += 1;
                accounts->update(renamed);
            } else {
                // Gives the account the server id server-7, a field the form does not show.
                accounts->markSynced(account.id, QStringLiteral("server-7"));
            }
            findNamed<QLineEdit>(dialog, "nameEdit")->setText(QStringLiteral("Typed here"));
            return int(QDialog::Accepted);
        });
        h.window()->showEditAccountDialog();
        h.settle();
        const Account stored = *app->accountRepository()->findById(account.id);
        // Only the server id changed, so nothing conflicts: the typed name is saved and the server
        // id is kept.
        if (elsewhere == QLatin1String("synced")) {
            // Nothing the form shows changed: the edit goes in, the sync's record stays.
            QVERIFY(h.prompts().messages.isEmpty());
            QCOMPARE(stored.name, QStringLiteral("Typed here"));
            QCOMPARE(stored.serverId, QStringLiteral("server-7"));
            return;
        }
        // A rename or deletion made elsewhere is reported once, and the stored account keeps that
        // change rather than the typed name.
        QCOMPARE(h.prompts().messages.size(), 1);
        QCOMPARE(h.prompts().messages.first().title, elsewhere == QLatin1String("deleted")
                ? QStringLiteral("Account Deleted") : QStringLiteral("Account Changed"));
        QCOMPARE(stored.name, elsewhere == QLatin1String("deleted") ? QStringLiteral("Checking")
                                                                     : QStringLiteral("From another device"));
        QCOMPARE(bool(stored.deletedAt), elsewhere == QLatin1String("deleted"));
    }

    void changingTheOpeningBalanceAsksAndNoKeepsTheOtherEdits_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<qint64>("opening");
        // 250.0 typed in the form is stored as 25000 when the change is accepted; No, or closing
        // the question, keeps 10000.
        QTest::newRow("yes") << int(QMessageBox::Yes) << qint64(25000);
        QTest::newRow("no") << int(QMessageBox::No) << qint64(10000);
        QTest::newRow("closed") << int(QMessageBox::Cancel) << qint64(10000);
    }

    void changingTheOpeningBalanceAsksAndNoKeepsTheOtherEdits()
    {
        QFETCH(int, answer);
        QFETCH(qint64, opening);
        WindowHarness h;
        const Account account = h.fixture().addAccount(QStringLiteral("Checking"));
        QVERIFY(TransactionActions::setOpeningBalance(h.app(), account.id, 10000, QDate(2024, 1, 1)));
        h.open();
        QString question;
        bool defaultIsNo = false;
        // The first step fills the account form and the second answers the question about the
        // opening balance, using the answer from the data row.
        h.prompts().steps.append([](QDialog *dialog) {
            findNamed<QLineEdit>(dialog, "nameEdit")->setText(QStringLiteral("Everyday"));
            findNamed<QDoubleSpinBox>(dialog, "balanceSpin")->setValue(250.0);
            return int(QDialog::Accepted);
        });
        h.prompts().steps.append([&question, &defaultIsNo, answer](QDialog *dialog) {
            auto *box = qobject_cast<QMessageBox *>(dialog);
            question = box ? box->text() : QString();
            defaultIsNo = box && box->defaultButton() == box->button(QMessageBox::No);
            return answer;
        });
        h.window()->showEditAccountDialog();
        h.settle();
        QCOMPARE(question, QStringLiteral("Change the opening balance?\n\nEvery balance in this account will shift."));
        // No is the default button, so Enter on the question keeps the balance.
        QVERIFY(defaultIsNo);
        // The rename is saved whatever the answer.
        QCOMPARE(h.app()->accountRepository()->findById(account.id)->name, QStringLiteral("Everyday"));
        QCOMPARE(h.app()->transactionRepository()->findOpeningBalance(account.id)->amount, opening);
        QCOMPARE(h.footer(), QStringLiteral("Total: %1").arg(formatMoney(opening)));
    }

    void currencyWithOtherMinorUnitsIsRefusedWhileTheAccountHasTransactions_data()
    {
        QTest::addColumn<QString>("holding");
        QTest::addColumn<bool>("yenAllowed");
        QTest::newRow("empty account") << "nothing" << true;
        QTest::newRow("with a transaction") << "transaction" << false;
        QTest::newRow("with a recurring rule") << "recurring rule" << false;
    }

    void currencyWithOtherMinorUnitsIsRefusedWhileTheAccountHasTransactions()
    {
        QFETCH(QString, holding);
        QFETCH(bool, yenAllowed);
        WindowHarness h;
        const Account account = h.fixture().addAccount(QStringLiteral("Checking"));
        // Each holding is an amount in cents that the account would keep: a deleted transaction,
        // or a recurring rule's amount. An empty account holds none.
        if (holding == QLatin1String("transaction")) {
            const Transaction gone = h.fixture().addTransaction(account.id, QDate(2024, 2, 1), QStringLiteral("P"), 1250);
            // A deleted row still holds cents: a restore would bring it back.
            QVERIFY(h.app()->transactionRepository()->softDelete(gone.id));
        } else if (holding == QLatin1String("recurring rule")) {
            // What the rule posts is in cents too.
            QVERIFY(h.fixture().execSql(QStringLiteral(
                "INSERT INTO recurring_transactions (id, account_id, payee, amount, start_date, next_due_date, "
                "created_at, updated_at) VALUES ('rule', '%1', 'Rent', -1250, '2024-03-01', '2024-03-01', "
                "'2024-02-01T00:00:00Z', '2024-02-01T00:00:00Z')").arg(account.id)));
        }
        h.open();
        bool yenEnabled = false;
        bool euroEnabled = false;
        QString why;
        // The step reads the yen and euro items of the currency list and the yen item's tool tip,
        // then rejects the form so nothing is saved.
        h.prompts().steps.append([&](QDialog *dialog) {
            auto *combo = findNamed<QComboBox>(dialog, "currencyCombo");
            auto *model = qobject_cast<QStandardItemModel *>(combo->model());
            QStandardItem *yen = model->item(combo->findData(QStringLiteral("JPY")));
            yenEnabled = yen->isEnabled();
            euroEnabled = model->item(combo->findData(QStringLiteral("EUR")))->isEnabled();
            why = yen->toolTip();
            return int(QDialog::Rejected);
        });
        h.window()->showEditAccountDialog();
        QCOMPARE(yenEnabled, yenAllowed);
        QVERIFY(euroEnabled);
        // A reason is given exactly when yen is refused.
        QCOMPARE(why.isEmpty(), yenAllowed);
    }

    void signInRequiredBeforeSharing()
    {
        WindowHarness h;
        h.fixture().addAccount(QStringLiteral("Checking"));
        h.open();
        QStringList shown;
        // Signed out, sharing shows a question instead of the share form; its title, text and
        // default button are read back.
        h.prompts().steps.append([&shown](QDialog *dialog) {
            auto *box = qobject_cast<QMessageBox *>(dialog);
            shown = QStringList{box->windowTitle(), box->text(), box->defaultButton()->text()};
            return int(QDialog::Rejected);
        });
        h.window()->showShareAccountDialog();
        QCOMPARE(shown, (QStringList{QStringLiteral("Sign In Required"),
                            QStringLiteral("Sharing requires a Lumora account."), QStringLiteral("Learn More")}));
    }

    void accountCommandsWithoutAnAccountSaySo()
    {
        WindowHarness h;
        MainWindow *window = h.open();
        // Each account command called with no account only puts the same status message. The
        // message is cleared before each command, so each one must set it, and no dialog runs.
        const QList<void (MainWindow::*)()> commands{&MainWindow::showEditAccountDialog,
            &MainWindow::deleteCurrentAccount, &MainWindow::showShareAccountDialog,
            &MainWindow::showReconciliationWindow, &MainWindow::showReconciliationHistoryWindow};
        for (auto command : commands) {
            window->appStatusBar()->clearMessage();
            (window->*command)();
            QCOMPARE(h.statusMessage(), QStringLiteral("Select an account first"));
        }
        QCOMPARE(h.prompts().dialogRuns, 0);
    }

    void toolWindowsAreMadeOnceAndKeepTheirPlace_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("size");
        // Each row gives the command slot, the class of the tool window it makes, the window's
        // title and its first size.
        QTest::newRow("reports") << "showReportsWindow" << "ReportsScreen" << "Reports" << QSize(800, 600);
        QTest::newRow("recurring") << "showRecurringWindow" << "RecurringScreen" << "Recurring Transactions"
                                   << QSize(700, 500);
        QTest::newRow("search") << "showSearchWindow" << "SearchScreen" << "Search Transactions" << QSize(800, 550);
        QTest::newRow("preferences") << "showSettingsWindow" << "SettingsScreen" << "Preferences" << QSize(500, 550);
        QTest::newRow("import") << "showImportWindow" << "ImportScreen" << "Import Transactions" << QSize(650, 600);
        QTest::newRow("categories") << "showCategoriesWindow" << "CategoriesScreen" << "Categories" << QSize(600, 500);
        QTest::newRow("payees") << "showPayeesWindow" << "PayeeScreen" << "Payee Management" << QSize(550, 500);
        QTest::newRow("history") << "showReconciliationHistoryWindow" << "ReconciliationHistoryScreen"
                                 << "Reconciliation History" << QSize(750, 500);
    }

    void toolWindowsAreMadeOnceAndKeepTheirPlace()
    {
        QFETCH(QString, command);
        QFETCH(QString, screen);
        QFETCH(QString, title);
        QFETCH(QSize, size);
        WindowHarness h;
        h.fixture().addAccount(QStringLiteral("Checking"));
        MainWindow *window = h.open();
        // Tool windows are found among the main window's children by class name, so the count
        // shows whether a command made a new one.
        auto toolWindows = [&] {
            QList<QWidget *> found;
            for (QWidget *child : window->findChildren<QWidget *>()) {
                if (QLatin1String(child->metaObject()->className()) == screen)
                    found.append(child);
            }
            return found;
        };
        QVERIFY(toolWindows().isEmpty());

        // The command is invoked by name, so it must be an invokable member of the window.
        QVERIFY(QMetaObject::invokeMethod(window, command.toLatin1().constData()));
        h.settle();
        QCOMPARE(toolWindows().size(), 1);
        QWidget *tool = toolWindows().first();
        QVERIFY(tool->isWindow());
        QVERIFY(tool->isVisible());
        QCOMPARE(tool->windowTitle(), title);
        // The first size, or what the screen holds of it; never a frame
        // that reaches past the screen's work area.
        QCOMPARE(tool->size(), firstSizeOnScreen(size, tool).expandedTo(tool->minimumSizeHint()));
        QVERIFY(withinScreen(tool));

        // The user moves it, resizes it and closes it; the next command shows
        // the same window where it was left.
        tool->setGeometry(QRect(QPoint(40, 60), QSize(640, 430)));
        h.settle();
        // The geometry is read after settling, as the window system left it, and the reopened
        // window must come back to exactly that.
        const QRect left = tool->geometry();
        tool->close();
        h.settle();
        QVERIFY(!tool->isVisible());
        QVERIFY(QMetaObject::invokeMethod(window, command.toLatin1().constData()));
        h.settle();
        // The same window, not a new one, is shown again.
        QCOMPARE(toolWindows(), QList<QWidget *>{tool});
        QVERIFY(tool->isVisible());
        QCOMPARE(tool->geometry(), left);
    }

    void eachReconcileCommandOpensItsOwnWindow()
    {
        WindowHarness h;
        MainWindow *window = h.open();
        // Without an account the shortcut only says so.
        QTest::keyClick(window, Qt::Key_R, Qt::ControlModifier);
        h.settle();
        QCOMPARE(h.statusMessage(), QStringLiteral("Select an account first"));
        QVERIFY(window->findChildren<ReconciliationScreen *>().isEmpty());

        // The account name holds an "&" that the window title must show as typed.
        h.fixture().addAccount(QStringLiteral("R&D Checking"));
        h.settle();
        window->onAccountClicked(window->accountList()->item(0));
        // Ctrl+R and the register's reconcile request each open a window of their own: two in all.
        QTest::keyClick(window, Qt::Key_R, Qt::ControlModifier);
        QMetaObject::invokeMethod(window->registerScreen(), "reconcileRequested", Q_ARG(QString, QString()));
        h.settle();
        const QList<ReconciliationScreen *> windows = window->findChildren<ReconciliationScreen *>();
        QCOMPARE(windows.size(), 2);
        for (ReconciliationScreen *reconcile : windows) {
            QVERIFY(reconcile->isWindow() && reconcile->isVisible());
            // Reconcile windows take their first size, as far as the screen holds it; no minimum
            // size hint is applied in this comparison.
            QCOMPARE(reconcile->size(), firstSizeOnScreen(QSize(1100, 720), reconcile));
            QCOMPARE(reconcile->windowTitle(), QStringLiteral("Reconcile \u2014 R&D Checking"));
        }
        // Closing one destroys it and leaves the other open.
        QPointer<ReconciliationScreen> closed = windows.first();
        closed->close();
        // Running the deferred deletes now shows that the closed window was deleted: the guarded
        // pointer is null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(closed.isNull());
        QCOMPARE(window->findChildren<ReconciliationScreen *>(), QList<ReconciliationScreen *>{windows.last()});
        QVERIFY(windows.last()->isVisible());
    }

    void aClosedRecurringWindowIsRefreshedWhenShownAgain()
    {
        WindowHarness h;
        const Account account = h.fixture().addAccount(QStringLiteral("Checking"));
        MainWindow *window = h.open();
        // Ctrl+3 opens the recurring window.
        QTest::keyClick(window, Qt::Key_3, Qt::ControlModifier);
        h.settle();
        auto *recurring = window->findChild<RecurringScreen *>();
        QVERIFY(recurring && recurring->isVisible());
        QAbstractItemModel *rules = recurring->view()->model();
        QCOMPARE(rules->rowCount(), 0);

        // While shown, a rule written elsewhere appears at once.
        RecurringTransaction gym = dueRule(account.id, QStringLiteral("Gym"), -5000, QDate::currentDate().addDays(9));
        // The rule is not posted automatically and is due in nine days, so it stays a rule and
        // posts nothing.
        gym.autoPost = false;
        QVERIFY(h.app()->recurringRepository()->insert(gym));
        // No settle is needed: the open window shows the rule as soon as it is stored.
        QCOMPARE(rules->rowCount(), 1);

        // Closed, it waits for the next time it is shown.
        recurring->close();
        RecurringTransaction rent = gym;
        rent.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        rent.payee = QStringLiteral("Rent");
        QVERIFY(h.app()->recurringRepository()->insert(rent));
        // Once closed, the window's model still lists one rule; showing the window again reads
        // both.
        QCOMPARE(rules->rowCount(), 1);
        window->showRecurringWindow();
        QCOMPARE(rules->rowCount(), 2);
    }

    void createAccountMakesItsOpeningBalanceAndShowsItsRegister_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("typed");
        QTest::addColumn<qint64>("opening");
        QTest::addColumn<QString>("shown");
        // typed is the amount entered in the form's balance field; opening is the amount stored
        // for it.
        QTest::newRow("checking") << int(AccountType::Checking) << 100.0 << qint64(10000) << "$100.00";
        QTest::newRow("zero") << int(AccountType::Savings) << 0.0 << qint64(0) << "$0.00";
        // The amount owed on a card is stored negative and read as owed.
        QTest::newRow("credit card owed") << int(AccountType::CreditCard) << 250.0 << qint64(-25000) << "$250.00";
    }

    void createAccountMakesItsOpeningBalanceAndShowsItsRegister()
    {
        QFETCH(int, type);
        QFETCH(double, typed);
        QFETCH(qint64, opening);
        QFETCH(QString, shown);
        WindowHarness h;
        MainWindow *window = h.open();
        QCOMPARE(h.page(), window->welcomeScreen());
        h.prompts().steps.append([type, typed](QDialog *dialog) {
            findNamed<QLineEdit>(dialog, "nameEdit")->setText(QStringLiteral("Everyday"));
            auto *types = findNamed<QComboBox>(dialog, "typeCombo");
            // The account type is chosen by its stored string, found in the combo's item data.
            types->setCurrentIndex(types->findData(accountTypeToString(AccountType(type))));
            findNamed<QDoubleSpinBox>(dialog, "balanceSpin")->setValue(typed);
            return int(QDialog::Accepted);
        });
        // The welcome page's request opens the new-account form, which the step fills and accepts.
        Q_EMIT window->welcomeScreen()->createAccountRequested();
        h.settle();

        const QList<Account> accounts = h.app()->accountRepository()->listAll();
        QCOMPARE(accounts.size(), 1);
        // The starting balance stays 0. The amount goes into a separate opening-balance row, which
        // is cleared and reconciled.
        QCOMPARE(accounts.first().startingBalance, qint64(0));
        const std::optional<Transaction> openingRow =
            h.app()->transactionRepository()->findOpeningBalance(accounts.first().id);
        QVERIFY(openingRow);
        QCOMPARE(openingRow->amount, opening);
        QCOMPARE(openingRow->payee, QStringLiteral("Opening Balance"));
        QVERIFY(openingRow->cleared && openingRow->reconciled);
        QCOMPARE(h.page(), window->registerScreen());
        QCOMPARE(window->registerScreen()->accountId(), accounts.first().id);
        QCOMPARE(h.rowNames(), QStringList{QStringLiteral("Everyday")});
        QCOMPARE(h.balanceText(0), shown);
        QCOMPARE(window->accountList()->currentRow(), 0);
    }

    // Typing starts right after the account form closes, while the window
    // still settles (the account list, the register's reload): every key
    // typed into the first row's Payee cell is kept, with an account
    // present already and without.
    void theFirstRowOfANewAccountKeepsEveryKey_data()
    {
        QTest::addColumn<bool>("otherAccount");
        QTest::newRow("first account") << false;
        QTest::newRow("another account shown") << true;
    }

    void theFirstRowOfANewAccountKeepsEveryKey()
    {
        QFETCH(bool, otherAccount);
        WindowHarness h;
        // With another account, the window starts on that account's register with one row; without
        // one, it starts on the welcome page.
        if (otherAccount) {
            const Account shown = h.fixture().addAccount(QStringLiteral("Shown"));
            h.fixture().addTransaction(shown.id, QDate(2024, 1, 2), QStringLiteral("Coffee"), -300);
        }
        MainWindow *window = h.open();
        h.prompts().steps.append([](QDialog *dialog) {
            findNamed<QLineEdit>(dialog, "nameEdit")->setText(QStringLiteral("Everyday"));
            findNamed<QDoubleSpinBox>(dialog, "balanceSpin")->setValue(40.0);
            return int(QDialog::Accepted);
        });
        // The form runs inside this call. No settle follows, so typing starts while the window is
        // still updating.
        window->showNewAccountDialog();
        RegisterScreen *screen = window->registerScreen();
        RegisterModel *model = screen->model();
        QCOMPARE(h.page(), screen);
        // The cursor goes to the new row's payee cell and the table takes focus, with no editor
        // open yet.
        const QModelIndex payee = model->index(model->newRowPosition(), RegisterModel::PayeeColumn);
        screen->table()->setCurrentIndex(payee);
        screen->table()->setFocus();
        // A key now and then over three seconds, the first ones at once.
        const QString typed = QStringLiteral("Bus fare");
        // 120 ms between keys and 1500 ms after the space, then one more second, so keys arrive
        // both before and after the window's updates.
        for (const QChar c : typed) {
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
            QTest::qWait(c == QLatin1Char(' ') ? 1500 : 120);
        }
        QTest::qWait(1000);
        auto *editor = qobject_cast<QLineEdit *>(screen->table()->openEditor());
        QVERIFY(editor);
        // The editor opened by the first key holds every key, and the cursor is still on the new
        // row's payee cell.
        QCOMPARE(editor->text(), typed);
        QCOMPARE(screen->table()->currentIndex().column(), int(RegisterModel::PayeeColumn));
        QVERIFY(model->isNewRow(screen->table()->currentIndex().row()));
    }

    void theFirstRowOfANewAccountKeepsItsTypingThroughALateActivation_data()
    {
        // What the window system does while the first keys arrive: "-" takes
        // the activation from the window, "+" gives it back, "t" puts the
        // focus on the table as a view does when its window comes back; the
        // rest is typed key by key. "B" shows the completion list ("Opening
        // Balance"), "u" hides it again.
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("after the list closed") << QStringList{"Bu", "-", "+", "s fare"};
        QTest::newRow("twice, the list shown then closed") << QStringList{"B", "-", "+", "us", "-", "+", " fare"};
        QTest::newRow("the table holding the keys") << QStringList{"Bu", "t", "s fare"};
    }

    void theFirstRowOfANewAccountKeepsItsTypingThroughALateActivation()
    {
        QFETCH(QStringList, steps);
        WindowHarness h;
        MainWindow *window = h.open();
        h.prompts().steps.append([](QDialog *dialog) {
            findNamed<QLineEdit>(dialog, "nameEdit")->setText(QStringLiteral("Everyday"));
            findNamed<QDoubleSpinBox>(dialog, "balanceSpin")->setValue(40.0);
            return int(QDialog::Accepted);
        });
        window->showNewAccountDialog();
        // Unlike the test before, the window settles after the form here; the steps then move the
        // activation around.
        h.settle();
        RegisterScreen *screen = window->registerScreen();
        RegisterModel *model = screen->model();
        const QString accountId = h.app()->currentAccountId();
        screen->table()->setCurrentIndex(model->index(model->newRowPosition(), RegisterModel::PayeeColumn));
        screen->table()->setFocus();
        bool listShown = false;
        const auto typeKeys = [window, &listShown](const QString &text) {
            for (const QChar c : text) {
                typeWhereTheFocusIs(window, QString(c));
                // Records whether a popup, the completion list, was ever open while typing.
                listShown = listShown || QApplication::activePopupWidget();
            }
        };
        for (const QString &step : steps) {
            if (step == QLatin1String("-")) {
                QApplication::setActiveWindow(nullptr);
            } else if (step == QLatin1String("+")) {
                QApplication::setActiveWindow(window);
            } else if (step == QLatin1String("t")) {
                screen->table()->setFocus(Qt::ActiveWindowFocusReason);
            } else {
                typeKeys(step);
            }
            h.settle();
        }
        QVERIFY2(listShown, "the completion list never showed");
        // Tab moves from the payee cell to the payment cell, one press for each column in between.
        // The 4.50 saved with Ctrl+Return is then stored as -450.
        for (int column = RegisterModel::PayeeColumn; column < RegisterModel::PaymentColumn; ++column)
            h.press(Qt::Key_Tab);
        typeKeys(QStringLiteral("4.50"));
        h.press(Qt::Key_Return, Qt::ControlModifier);
        QStringList payees;
        for (const Transaction &stored : h.app()->transactionRepository()->listByAccount(accountId)) {
            if (stored.amount == -450)
                payees.append(stored.payee);
        }
        // Exactly one row of -450 exists, and it carries every key of the payee.
        QCOMPARE(payees, QStringList{QStringLiteral("Bus fare")});
    }

    void keysQueuedBehindATabLandInTheCellsTheyWereTypedFor()
    {
        WindowHarness h;
        MainWindow *window = h.open();
        h.prompts().steps.append([](QDialog *dialog) {
            findNamed<QLineEdit>(dialog, "nameEdit")->setText(QStringLiteral("Everyday"));
            return int(QDialog::Accepted);
        });
        window->showNewAccountDialog();
        h.settle();
        RegisterScreen *screen = window->registerScreen();
        RegisterModel *model = screen->model();
        screen->table()->setCurrentIndex(model->index(model->newRowPosition(), RegisterModel::PayeeColumn));
        screen->table()->setFocus();
        // The payee is typed with a settle after each key.
        typeWhereTheFocusIs(window, QStringLiteral("Bus fare"));
        // The tabs and the amount are typed without settling, so the amount's keys queue behind
        // the tabs. The three tabs take the cursor from payee through category and memo to
        // payment.
        typeWhereTheFocusIs(window, QStringLiteral("\t\t\t4.50"), false);
        h.settle();
        // Ctrl+Return saves from wherever the focus is now.
        QTest::keyClick(window->focusWidget(), Qt::Key_Return, Qt::ControlModifier);
        h.settle();
        QStringList stored;
        for (const Transaction &transaction : h.app()->transactionRepository()->listByAccount(h.app()->currentAccountId())) {
            if (transaction.payee != QLatin1String("Opening Balance"))
                stored.append(QStringLiteral("%1 %2 %3").arg(transaction.payee, transaction.memo).arg(transaction.amount));
        }
        // Payee, memo and amount joined by spaces; the empty memo between the two spaces shows
        // that no key landed in it.
        QCOMPARE(stored, QStringList{QStringLiteral("Bus fare  -450")});
    }

    void aFailedNewAccountKeepsWhatWasTyped()
    {
        WindowHarness h;
        MainWindow *window = h.open();
        // Inserts into transactions fail, so the new account's opening-balance row cannot be
        // written.
        QVERIFY(h.fixture().failInsertsInto(QStringLiteral("transactions")));
        QString typedAgain;
        h.prompts().steps.append([](QDialog *dialog) {
            findNamed<QLineEdit>(dialog, "nameEdit")->setText(QStringLiteral("Everyday"));
            findNamed<QDoubleSpinBox>(dialog, "balanceSpin")->setValue(12.0);
            return int(QDialog::Accepted);
        });
        // The second step sees the form shown again after the failure, and rejects it.
        h.prompts().steps.append([&typedAgain](QDialog *dialog) {
            typedAgain = findNamed<QLineEdit>(dialog, "nameEdit")->text();
            return int(QDialog::Rejected);
        });
        window->showNewAccountDialog();
        h.settle();
        QCOMPARE(h.prompts().messages.size(), 1);
        QCOMPARE(h.prompts().messages.first().title, QStringLiteral("Save Failed"));
        // The message carries the reason from the failed insert.
        QVERIFY2(h.prompts().messages.first().text.contains(
                     QStringLiteral("The account could not be saved: forced failure.")),
            qPrintable(h.prompts().messages.first().text));
        QCOMPARE(typedAgain, QStringLiteral("Everyday"));
        // The account went with its opening balance: nothing half-made is left.
        QVERIFY(h.app()->accountRepository()->listAll().isEmpty());
        QCOMPARE(h.page(), window->welcomeScreen());
    }

    void deletingAnAccountAsksFirst_data()
    {
        QTest::addColumn<bool>("current");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("current, yes") << true << int(QMessageBox::Yes) << true;
        QTest::newRow("current, no") << true << int(QMessageBox::No) << false;
        QTest::newRow("current, closed") << true << int(QMessageBox::Cancel) << false;
        QTest::newRow("other, yes") << false << int(QMessageBox::Yes) << true;
    }

    // A sync pull or another window deletes the account on screen: the
    // window leaves it as after a delete made here, and Ctrl+N reaches no
    // register.
    void theCurrentAccountDeletedElsewhereIsLeft()
    {
        WindowHarness h;
        const Account shown = h.fixture().addAccount(QStringLiteral("Shown"));
        h.fixture().addAccount(QStringLiteral("Other"), AccountType::Checking, Currency::USD, 0, 1);
        MainWindow *window = h.open();
        QCOMPARE(h.app()->currentAccountId(), shown.id);
        // The account is deleted through the account operations, not through the window, which
        // learns of it only from the store.
        QCOMPARE(h.app()->accountOperations()->deleteAccount(shown.id), WriteResult::Written);
        h.settle();

        QVERIFY(h.app()->currentAccountId().isEmpty());
        QCOMPARE(h.page(), window->welcomeScreen());
        QCOMPARE(window->registerScreen()->accountId(), QString());
        // Ctrl+N, a filled buffer and a commit must write nothing, since no account is shown.
        QTest::keyClick(window, Qt::Key_N, Qt::ControlModifier);
        fillBuffer(window->registerScreen()->model(), QStringLiteral("2/1/2024"), QStringLiteral("Shop"),
            QStringLiteral("40"), QString());
        window->registerScreen()->commitCurrentRow();
        QCOMPARE(h.fixture().countRows(QStringLiteral("SELECT COUNT(*) FROM transactions")), 0);
    }

    void deletingAnAccountAsksFirst()
    {
        QFETCH(bool, current);
        QFETCH(int, answer);
        QFETCH(bool, deleted);
        WindowHarness h;
        // The name holds "&" and markup, and the question must show it as plain text.
        const Account shown = h.fixture().addAccount(QStringLiteral("R&D <b>x</b>"), AccountType::Checking,
            Currency::USD, 0, 0);
        const Account other = h.fixture().addAccount(QStringLiteral("Other"), AccountType::Checking, Currency::USD, 0, 1);
        h.fixture().addTransaction(shown.id, QDate(2024, 2, 1), QStringLiteral("P"), 700);
        MainWindow *window = h.open();
        // The target is either the shown account or the other one; deleting the other keeps the
        // shown account on screen.
        const QString target = current ? shown.id : other.id;
        QString question;
        Qt::TextFormat format = Qt::AutoText;
        h.prompts().steps.append([&](QDialog *dialog) {
            auto *box = qobject_cast<QMessageBox *>(dialog);
            question = box->text();
            format = box->textFormat();
            return answer;
        });
        // The command is given an account, current or not; the step reads the question and answers
        // it from the data row.
        window->deleteAccount(target);
        h.settle();

        const QString name = current ? shown.name : other.name;
        QCOMPARE(question, QStringLiteral("Delete \"%1\"?\n\nAll transactions, recurring entries, and reconciliation "
                                          "history for this account will be removed. You can restore it from "
                                          "Preferences \u2192 Data & Sync.")
                               .arg(name));
        QCOMPARE(format, Qt::PlainText);
        // When deleted, one account is left; when refused or closed, both remain.
        QCOMPARE(h.app()->accountRepository()->listAll().size(), deleted ? 1 : 2);
        if (deleted && current) {
            QVERIFY(h.app()->currentAccountId().isEmpty());
            QCOMPARE(h.page(), window->welcomeScreen());
            QCOMPARE(window->accountList()->currentRow(), -1);
        } else {
            QCOMPARE(h.app()->currentAccountId(), shown.id);
            QCOMPARE(h.page(), window->registerScreen());
        }
        if (!deleted)
            return;

        // The data layer brings it back with its transactions.
        QVERIFY(h.app()->accountOperations()->restoreAccount(target));
        h.settle();
        QCOMPARE(h.rowNames().size(), 2);
        QCOMPARE(h.app()->transactionRepository()->listByAccount(shown.id).size(), 1);
    }

    void deletingAnAccountDeletedElsewhereSaysSo_data()
    {
        QTest::addColumn<QString>("when");
        QTest::newRow("before the command") << "before";
        QTest::newRow("while the question is open") << "while asked";
    }

    // A pull deleted the account (its rows follow as records of their own)
    // and no window heard of it: Delete says the account is gone and writes
    // nothing over the pull's deletion, instead of a failure or a second
    // deletion of its rows.
    void deletingAnAccountDeletedElsewhereSaysSo()
    {
        QFETCH(QString, when);
        WindowHarness h;
        const Account gone = h.fixture().addAccount(QStringLiteral("Gone"));
        const Account other = h.fixture().addAccount(QStringLiteral("Other"), AccountType::Checking, Currency::USD, 0, 1);
        h.fixture().addTransaction(gone.id, QDate(2024, 2, 1), QStringLiteral("Not pulled yet"), 700);
        MainWindow *window = h.open();
        QCOMPARE(h.app()->currentAccountId(), gone.id);
        AppFixture &f = h.fixture();
        // Marks the account deleted in SQL, as a pull would write it: deleted, one version up, and
        // already synced.
        const auto pullDeletes = [&f, &gone] {
            return f.execSql(QStringLiteral("UPDATE accounts SET deleted_at = '2024-05-01T00:00:00Z', "
                                            "version = version + 1, sync_status = 'synced' WHERE id = '%1'")
                                 .arg(gone.id));
        };
        QString pulled;
        // "before": the account is gone before the command runs. Otherwise it goes during the
        // question, which the step then answers Yes.
        if (when == QLatin1String("before")) {
            QVERIFY(pullDeletes());
            // The tables as the pull left them, which the command must not change.
            pulled = f.tableDump(QStringLiteral("accounts")) + f.tableDump(QStringLiteral("transactions"));
        } else {
            h.prompts().steps.append([&](QDialog *) {
                if (!pullDeletes())
                    qWarning() << "the pull's deletion failed";
                pulled = f.tableDump(QStringLiteral("accounts")) + f.tableDump(QStringLiteral("transactions"));
                return int(QMessageBox::Yes);
            });
        }
        window->deleteAccount(gone.id);
        h.settle();

        // An account that is already gone is not asked about; one deleted during the question was
        // asked once.
        QCOMPARE(h.prompts().dialogRuns, when == QLatin1String("before") ? 0 : 1);
        QCOMPARE(h.prompts().messages.size(), 1);
        QCOMPARE(h.prompts().messages.first().title, QStringLiteral("Account Deleted"));
        // The dumps are equal: no deletion or failure was written over the pull's, and the
        // transaction not yet pulled is left alone.
        QCOMPARE(f.tableDump(QStringLiteral("accounts")) + f.tableDump(QStringLiteral("transactions")), pulled);
        QVERIFY(h.app()->currentAccountId().isEmpty());
        QCOMPARE(h.rowNames(), QStringList{other.name});
    }

    void aFailureMidCascadeLeavesEverythingAsItWas()
    {
        WindowHarness h;
        const Account account = h.fixture().addAccount(QStringLiteral("Checking"));
        h.fixture().addTransaction(account.id, QDate(2024, 2, 1), QStringLiteral("P"), 700);
        RecurringRepository *recurring = h.app()->recurringRepository();
        QVERIFY(recurring->insert(dueRule(account.id, QStringLiteral("Rent"), -100, QDate::currentDate().addDays(20))));
        MainWindow *window = h.open();
        // The last step of the cascade fails, after the rows were marked.
        QVERIFY(h.fixture().execSql(QStringLiteral("CREATE TEMP TRIGGER fail_account_delete BEFORE UPDATE OF deleted_at "
                                                   "ON accounts BEGIN SELECT RAISE(ABORT, 'forced failure'); END")));
        // The step answers Yes to the delete question.
        h.prompts().steps.append([](QDialog *) { return int(QMessageBox::Yes); });
        window->deleteCurrentAccount();
        h.settle();

        QCOMPARE(h.prompts().messages.size(), 1);
        QCOMPARE(h.prompts().messages.first().title, QStringLiteral("Delete Failed"));
        QVERIFY2(h.prompts().messages.first().text.contains(
                     QStringLiteral("The account could not be deleted: forced failure. Nothing was changed.")),
            qPrintable(h.prompts().messages.first().text));
        // The rows marked before the failure are back as they were: the account, its transaction
        // and its rule are all still there, and the account is still shown.
        QCOMPARE(h.app()->accountRepository()->listAll().size(), 1);
        QCOMPARE(h.app()->transactionRepository()->listByAccount(account.id).size(), 1);
        QCOMPARE(recurring->listAll().size(), 1);
        QCOMPARE(h.app()->currentAccountId(), account.id);
        QCOMPARE(h.page(), window->registerScreen());
        // 700 shows as $7.00.
        QCOMPARE(h.footer(), QStringLiteral("Total: $7.00"));
    }

    // The store keeps the tokens of the last sign-in or refresh; when it
    // cannot, the user learns it with the reason.
    void tokensThatCannotBeSavedAreTold()
    {
        OnlineWindow f;
        QVERIFY(f.start());
        f.window = std::make_unique<MainWindow>(f.state.get());
        f.window->show();
        WindowHarness::settle();
        // The token manager's signal is emitted directly, with the reason a full disk gives.
        Q_EMIT f.state->onlineClient()->tokenManager()->tokensNotSaved(QStringLiteral("No space left on device"));
        QCOMPARE(f.window->appStatusBar()->currentMessage(),
                 QStringLiteral("Your sign-in could not be saved: No space left on device. "
                                "Tallyra may ask you to sign in again at its next start."));
    }

    void signInAndSignOutFollowTheOnlineAccount()
    {
        OnlineWindow f;
        QVERIFY(f.start());
        const Account account = f.addChecking();
        QVERIFY(!account.id.isEmpty());
        f.window = std::make_unique<MainWindow>(f.state.get());
        f.window->show();
        WindowHarness::settle();
        // Menu items are found by their texts, mnemonics included.
        QAction *signOut = f.menuAction(QStringLiteral("Sign &Out"));
        QAction *accountItem = f.menuAction(QStringLiteral("Lumora &Account..."));
        QVERIFY(signOut && accountItem);

        // Signed out, an account still shows its register; nothing syncs.
        QCOMPARE(f.window->pageStack()->currentWidget(), f.window->registerScreen());
        QVERIFY(!signOut->isVisible());
        QCOMPARE(accountItem->statusTip(), QStringLiteral("Sign in or sign up"));
        QCOMPARE(f.syncText(), QStringLiteral("Not signed in"));
        // Signed out, no automatic sync runs, and a local insert schedules no sync.
        QVERIFY(!f.autoSyncRunning());
        QVERIFY(f.state->transactionRepository()->insert(localTransaction(account.id)));
        QVERIFY(!f.syncScheduled());

        f.signIn();
        QVERIFY(f.state->onlineClient()->isAuthenticated());
        QVERIFY(signOut->isVisible());
        QCOMPARE(accountItem->statusTip(), QStringLiteral("Manage your account"));
        QCOMPARE(f.window->appStatusBar()->currentMessage(), QStringLiteral("Signed in successfully"));
        QCOMPARE(f.window->pageStack()->currentWidget(), f.window->registerScreen());
        // Signing in starts the automatic sync timer, and the label shows the engine's state in
        // its own words.
        QVERIFY(f.autoSyncRunning());
        QCOMPARE(f.syncText(), SyncEngine::stateToString(f.state->syncEngine()->state()));

        // Signing out from the menu shows the welcome page for a returning user.
        QSignalSpy signedOut(f.state->onlineClient()->authClient(), &LumoAccount::AuthClient::logoutCompleted);
        signOut->trigger();
        QTRY_COMPARE(signedOut.count(), 1);
        WindowHarness::settle();
        QCOMPARE(f.window->pageStack()->currentWidget(), f.window->welcomeScreen());
        QVERIFY(!f.window->welcomeScreen()->findChild<QLabel *>(QStringLiteral("sessionNoteLabel"))->isHidden());
        QVERIFY(!signOut->isVisible());
        QCOMPARE(f.syncText(), QStringLiteral("Not signed in"));
        QVERIFY(!f.autoSyncRunning());
        // Signing in again returns to the register of the current account.
        f.signIn();
        QCOMPARE(f.window->pageStack()->currentWidget(), f.window->registerScreen());
        QCOMPARE(f.window->registerScreen()->accountId(), account.id);
    }

    void theAccountItemSignsInFirstThenOpensTheAccountWindow()
    {
        QTcpServer probe;
        // The sign-in flow listens on this local port, so the test is skipped when something else
        // holds it.
        if (!probe.listen(QHostAddress::LocalHost, 19876))
            QSKIP("the sign-in port is taken");
        probe.close();
        OnlineWindow f;
        QVERIFY(f.start());
        f.window = std::make_unique<MainWindow>(f.state.get());
        f.window->show();
        WindowHarness::settle();
        UrlRecorder browser;
        // While the handler is set, http URLs go to the recorder instead of a browser.
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &browser, "open");
        QAction *accountItem = f.menuAction(QStringLiteral("Lumora &Account..."));

        // Signed out: the browser sign-in starts and no window opens.
        f.window->showLumoraAccountScreen();
        accountItem->trigger();
        WindowHarness::settle();
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        // The direct call and the menu item both run while signed out, and only one login page is
        // opened in all.
        QCOMPARE(browser.urls.size(), 1);
        QVERIFY(browser.urls.first().path().endsWith(QLatin1String("/account/login")));
        // No account window opens while signed out.
        QVERIFY(f.window->findChildren<LumoAccount::AccountScreen *>().isEmpty());

        f.signIn();
        accountItem->trigger();
        WindowHarness::settle();
        const QList<LumoAccount::AccountScreen *> screens = f.window->findChildren<LumoAccount::AccountScreen *>();
        QCOMPARE(screens.size(), 1);
        LumoAccount::AccountScreen *screen = screens.first();
        QVERIFY(screen->isWindow() && screen->isVisible());
        QCOMPARE(screen->windowTitle(), QStringLiteral("Lumora Account"));
        // The account window takes its first size, or more if its size hint needs it.
        QCOMPARE(screen->size(), QSize(600, 550).expandedTo(screen->minimumSizeHint()));
        // Asking for one of its pages reuses the open window.
        f.window->showLumoraAccountScreen(LumoAccount::AccountScreen::Devices);
        QCOMPARE(f.window->findChildren<LumoAccount::AccountScreen *>().size(), 1);

        // Signing out from the window signs the program out.
        QSignalSpy signedOut(f.state->onlineClient()->authClient(), &LumoAccount::AuthClient::logoutCompleted);
        // The window's sign-out request signs the whole program out.
        Q_EMIT screen->logoutRequested();
        QTRY_COMPARE(signedOut.count(), 1);
        QVERIFY(!f.state->onlineClient()->isAuthenticated());
    }

    void feedbackOpensThePageTaggedWithTheApp_data()
    {
        QTest::addColumn<QString>("configured");
        QTest::addColumn<QString>("opened");
        // The configured address gets a trailing slash on its path, and any query is replaced by
        // tags set to the app's tag.
        QTest::newRow("no path") << "https://feedback.example.invalid" << "https://feedback.example.invalid/?tags=tallyra";
        QTest::newRow("no final slash") << "https://feedback.example.invalid/board"
                                        << "https://feedback.example.invalid/board/?tags=tallyra";
        QTest::newRow("final slash kept") << "https://feedback.example.invalid/board/"
                                          << "https://feedback.example.invalid/board/?tags=tallyra";
        QTest::newRow("query replaced") << "https://feedback.example.invalid/b?x=1"
                                        << "https://feedback.example.invalid/b/?tags=tallyra";
    }

    void feedbackOpensThePageTaggedWithTheApp()
    {
        QFETCH(QString, configured);
        QFETCH(QString, opened);
        UrlRecorder recorder;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
        // https URLs go to the recorder; the first argument pairs the tag with the configured
        // page.
        openFeedbackPage({QStringLiteral("tallyra"), QUrl(configured)}, nullptr);
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(recorder.urls, QList<QUrl>{QUrl(opened)});
    }

    void aBrowserThatCannotOpenIsReportedWithTheAddress_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("send feedback") << "feedback";
        QTest::newRow("sign in") << "sign in";
        QTest::newRow("about box link") << "about";
    }

    // A page no browser opened is not a silent nothing: the address is
    // shown, selected in a read-only field, to open by hand.
    void aBrowserThatCannotOpenIsReportedWithTheAddress()
    {
        QFETCH(QString, command);
        WindowHarness h;
        MainWindow *window = h.open();
        QList<QUrl> tried;
        // The opener fails on every URL and records it; the guard puts the desktop opener back.
        LumoAccount::setBrowserOpener([&tried](const QUrl &url) {
            tried.append(url);
            return false;
        });
        const auto desktopBrowser = qScopeGuard([] { LumoAccount::setBrowserOpener({}); });
        // The warning that no browser could open is expected and is not a failure.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("No browser could open")));
        if (command == QLatin1String("feedback")) {
            menuBarAction(window, QStringLiteral("Send &Feedback..."))->trigger();
        } else if (command == QLatin1String("about")) {
            // A click on a link of a label that opens no links itself is
            // its linkActivated.
            h.prompts().steps.append(inspect([](QDialog *box) {
                // The step finds each label in the about box that holds a link and emits its
                // linkActivated, as a click on it would.
                const QRegularExpression href(QStringLiteral("href=\"([^\"]+)\""));
                for (QLabel *label : box->findChildren<QLabel *>()) {
                    const QRegularExpressionMatch link = href.match(label->text());
                    if (!link.hasMatch())
                        continue;
                    QVERIFY(!label->openExternalLinks());
                    Q_EMIT label->linkActivated(link.captured(1));
                }
            }));
            menuBarAction(window, QStringLiteral("&About Lumora Tallyra"))->trigger();
        } else {
            window->welcomeScreen()->findChild<QPushButton *>(QStringLiteral("signInButton"))->click();
        }
        h.settle();

        // One URL was tried, and the report shows it selected in full, in a read-only field, in a
        // dialog no wider than the screen.
        QCOMPARE(tried.size(), 1);
        QDialog *report = nullptr;
        // The report is a top-level dialog, found by its object name.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QLatin1String("browserFailureDialog") && widget->isVisible())
                report = qobject_cast<QDialog *>(widget);
        }
        QVERIFY(report);
        auto *address = report->findChild<QLineEdit *>(QStringLiteral("addressField"));
        QVERIFY(address->isReadOnly());
        QCOMPARE(QUrl(address->text()), tried.first());
        QCOMPARE(address->selectedText(), address->text());
        const int available = report->screen()->availableGeometry().width();
        QVERIFY2(report->width() <= available, qPrintable(QString::number(report->width())));
        report->close();
    }

    void keyboardShortcutsListTheKeysInUse()
    {
        WindowHarness h;
        h.open()->showKeyboardShortcuts();
        QCOMPARE(h.prompts().messages.size(), 1);
        const QString text = h.prompts().messages.first().text;
        QCOMPARE(h.prompts().messages.first().title, QStringLiteral("Keyboard Shortcuts"));
        // The General section is taken from its heading onwards, so the rows are looked for there.
        const QString general = text.mid(text.indexOf(QStringLiteral("<h3>General</h3>")));
        for (const char *row : {"<b>Ctrl+2</b></td><td>Reports", "<b>Ctrl+3</b></td><td>Recurring transactions",
                 "<b>Ctrl+4</b></td><td>Categories", "<b>Ctrl+N</b></td><td>New transaction",
                 "<b>Ctrl+Shift+N</b></td><td>New account", "<b>Alt+1 &ndash; Alt+9</b>",
                 "<b>Alt+0</b></td><td>Switch to account 10"}) {
            QVERIFY2(general.contains(QLatin1String(row)), row);
        }
        QVERIFY(text.contains(QStringLiteral("<b>Ctrl+Return</b></td><td>Save transaction")));
    }

    void sampleDataCommandsOnlyForDevelopers_data()
    {
        QTest::addColumn<QByteArray>("dev");
        QTest::addColumn<bool>("offered");
        // Unset and set-but-empty both hide the commands; only a non-empty value offers them.
        QTest::newRow("unset") << QByteArray() << false;
        QTest::newRow("empty") << QByteArray("") << false;
        QTest::newRow("set") << QByteArray("1") << true;
    }

    void sampleDataCommandsOnlyForDevelopers()
    {
        QFETCH(QByteArray, dev);
        QFETCH(bool, offered);
        EnvironmentOverride developer("TALLYRA_DEV", dev);
        WindowHarness h;
        MainWindow *window = h.open();
        QStringList help;
        // Collects the texts of the Help menu's items.
        for (QAction *menu : window->menuBar()->actions()) {
            if (menu->text() == QLatin1String("&Help")) {
                for (QAction *action : menu->menu()->actions())
                    help.append(action->text());
            }
        }
        QCOMPARE(help.contains(QStringLiteral("Load &Sample Data")), offered);
        QCOMPARE(help.contains(QStringLiteral("&Clear Sample Data")), offered);
        // The about item stays first either way.
        QCOMPARE(help.first(), QStringLiteral("&About Lumora Tallyra"));
    }

    void sampleDataLoadsAndClears()
    {
        WindowHarness h;
        const Account own = h.fixture().addAccount(QStringLiteral("Own"));
        MainWindow *window = h.open();
        window->loadSampleData();
        h.settle();
        // Sample data adds accounts beside the user's own.
        QVERIFY(h.rowNames().size() > 1);
        QCOMPARE(h.statusMessage(), QStringLiteral("Sample data loaded"));
        // Loading selects nothing: the register stays on the account it showed.
        QCOMPARE(window->registerScreen()->accountId(), own.id);
        // A second load is refused with a message.
        window->loadSampleData();
        QCOMPARE(h.prompts().messages.last().text, QStringLiteral("Sample data is already loaded."));

        // After clearing, only Own is listed, the welcome page shows, and no account is current.
        window->clearSampleData();
        h.settle();
        QCOMPARE(h.rowNames(), QStringList{QStringLiteral("Own")});
        QCOMPARE(h.statusMessage(), QStringLiteral("Sample data cleared"));
        QCOMPARE(h.page(), window->welcomeScreen());
        QVERIFY(h.app()->currentAccountId().isEmpty());
        // A second clear is refused with a message.
        window->clearSampleData();
        QCOMPARE(h.prompts().messages.last().text, QStringLiteral("No sample data to clear."));

        // A sample account the user wrote into stays, and the message says so.
        window->loadSampleData();
        h.settle();
        std::optional<Account> sample;
        for (const Account &account : h.app()->accountRepository()->listAll()) {
            // Sample accounts are recognised by the "sample-" prefix of their id.
            if (account.id.startsWith(QLatin1String("sample-")))
                sample = account;
        }
        QVERIFY(sample);
        h.fixture().addTransaction(sample->id, QDate::currentDate(), QStringLiteral("Mine"), -700);
        // The sample account holding the user's row is kept, and the status message names it.
        window->clearSampleData();
        h.settle();
        QCOMPARE(h.rowNames(), (QStringList{QStringLiteral("Own"), sample->name}));
        QCOMPARE(h.statusMessage(), SampleDataService::clearedMessage({sample->name}));
        QVERIFY(h.statusMessage().contains(sample->name));
    }

    // An open Reports window lights the status bar while it reads, and
    // follows Help's sample data on the tab it shows next.
    void reportsWindowShowsItIsBusyAndFollowsTheSampleData()
    {
        WindowHarness h;
        h.fixture().addAccount(QStringLiteral("Own"));
        MainWindow *window = h.open();
        QVERIFY(QMetaObject::invokeMethod(window, "showReportsWindow"));
        auto *reports = window->findChild<ReportsScreen *>();
        QVERIFY(reports);
        QVERIFY(waitWhile([reports] { return reports->isBusy(); }));
        auto *tabs = reports->findChild<QTabWidget *>(QStringLiteral("reportTabs"));
        // Waits until the reports window stops reading, and fails if it never does.
        const auto settle = [&] { QVERIFY2(waitWhile([reports] { return reports->isBusy(); }), "still reading"); };
        // Shows the tab, waits for its read, and returns the first column of its table.
        const auto firstColumn = [&](int tab) {
            tabs->setCurrentIndex(tab);
            settle();
            QStringList names;
            const QAbstractItemModel *model = reports->tableForTab(tab)->model();
            for (int row = 0; row < model->rowCount(); ++row)
                names.append(model->index(row, 0).data().toString());
            return names;
        };
        QCOMPARE(firstColumn(ReportsScreen::AccountSummaryTab), QStringList{QStringLiteral("Own")});
        // The category tab is shown while the data changes, so the summary tab reads afresh when
        // it is shown next.
        tabs->setCurrentIndex(ReportsScreen::CategorySpendingTab);
        settle();

        // Held reads keep the reports window busy until they are released.
        HeldReads held;
        reports->setReadGate(held.gate());
        window->loadSampleData();
        tabs->setCurrentIndex(ReportsScreen::AccountSummaryTab);
        // Switching tabs starts the held read: the window and the status bar show busy until the
        // read is released.
        QVERIFY(reports->isBusy());
        QVERIFY(window->appStatusBar()->isBusyShown());
        held.released = true;
        QVERIFY(waitWhile([reports] { return reports->isBusy(); }));
        QVERIFY(!window->appStatusBar()->isBusyShown());
        reports->setReadGate({});
        // After the release, the summary lists the sample accounts, among them Main Checking.
        QVERIFY(firstColumn(ReportsScreen::AccountSummaryTab).contains(QStringLiteral("Main Checking")));

        tabs->setCurrentIndex(ReportsScreen::CategorySpendingTab);
        settle();
        window->clearSampleData();
        h.settle();
        QCOMPARE(firstColumn(ReportsScreen::AccountSummaryTab), QStringList{QStringLiteral("Own")});
    }

    // Loading while another program holds the write lock fails, says why,
    // and adds nothing.
    void sampleDataTheStoreRefusesIsAFailureWithItsReason()
    {
        WindowHarness h;
        h.fixture().addAccount(QStringLiteral("Own"));
        MainWindow *window = h.open();
        QSqlDatabase *connection = h.app()->database()->db();
        // The app's connection waits at most 100 ms for a lock, so the load fails quickly.
        sqlite3_busy_timeout(*static_cast<sqlite3 *const *>(connection->driver()->handle().data()), 100);
        sqlite3 *other = nullptr;
        // A second connection to the same file takes the write lock with BEGIN IMMEDIATE and holds
        // it during the load.
        QCOMPARE(sqlite3_open(qPrintable(connection->databaseName()), &other), SQLITE_OK);
        QCOMPARE(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        window->loadSampleData();
        // The lock is released and the second connection closed before the checks.
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        h.settle();

        QCOMPARE(h.prompts().messages.last().kind, QStringLiteral("warning"));
        QVERIFY2(h.prompts().messages.last().text.contains(QStringLiteral(
                     "The sample data could not be loaded: the data is in use by another program. Nothing was added.")),
            qPrintable(h.prompts().messages.last().text));
        QCOMPARE(h.rowNames(), QStringList{QStringLiteral("Own")});
        QVERIFY(h.statusMessage() != QStringLiteral("Sample data loaded"));
        // A fresh service over the same database finds no sample data.
        QVERIFY(!SampleDataService(h.app()->database(), {}).hasSampleData());
    }

    void sampleDataOnAFreshStartIsCategorised()
    {
        // A real start: the default categories are there for the sample set.
        QTemporaryDir dir;
        EnvironmentOverride dataDir("TALLYRA_DATA_DIR", dir.path().toUtf8());
        EnvironmentOverride developer("TALLYRA_DEV", "1");
        clearWindowSettings();
        // A full initialize on an empty data folder, not the fixture, so that the default
        // categories exist.
        AppState state;
        QVERIFY(state.initialize());
        FakePrompts prompts;
        MainWindow window(&state);
        // The command is reached through the menu bar.
        QAction *load = menuBarAction(&window, QStringLiteral("Load &Sample Data"));
        QVERIFY(load);
        load->trigger();
        WindowHarness::settle();
        QSqlQuery query(*state.database()->db());
        // Counts sample transactions, other than transfers and opening balances, whose category
        // exists and is not deleted; the rest are collected by payee.
        QVERIFY(query.exec(QStringLiteral(
            "SELECT t.payee, c.id IS NOT NULL FROM transactions t LEFT JOIN categories c ON c.id = t.category_id "
            "AND c.deleted_at IS NULL WHERE t.id LIKE 'sample-%' AND COALESCE(t.transfer_link_id, '') = '' "
            "AND t.payee <> 'Opening Balance'")));
        int categorised = 0;
        QSet<QString> withoutCategory;
        while (query.next()) {
            if (query.value(1).toBool())
                ++categorised;
            else
                withoutCategory.insert(query.value(0).toString());
        }
        QVERIFY(categorised > 30);
        // Only the card payments carry no category, as the set defines them.
        QCOMPARE(withoutCategory, QSet<QString>{QStringLiteral("Payment - Thank You")});
    }

    void shareDialogNamesTheAccountLiterally()
    {
        OnlineWindow f;
        QVERIFY(f.start());
        FakePrompts prompts;
        Account account;
        account.id = QStringLiteral("acct-rd");
        account.name = QStringLiteral("R&D <b>x</b>");
        account.createdAt = QDateTime::currentDateTimeUtc();
        account.updatedAt = account.createdAt;
        // The account's name holds "&" and markup; the share form's heading must show it as plain
        // text.
        QVERIFY(f.state->accountRepository()->insert(account));
        f.window = std::make_unique<MainWindow>(f.state.get());
        // Signing in first makes sharing open its form instead of asking the user to sign in.
        f.signIn();
        QString heading;
        Qt::TextFormat format = Qt::AutoText;
        prompts.steps.append([&](QDialog *dialog) {
            auto *label = dialog->findChild<QLabel *>(QStringLiteral("headingLabel"));
            heading = label->text();
            format = label->textFormat();
            return int(QDialog::Rejected);
        });
        f.window->showShareAccountDialog();
        QCOMPARE(prompts.dialogRuns, 1);
        QCOMPARE(heading, QStringLiteral("Sharing: R&D <b>x</b>"));
        QCOMPARE(format, Qt::PlainText);
    }

    void aSyncThatBringsAccountsSelectsOnlyWhenNoneIsCurrent()
    {
        WindowHarness h;
        MainWindow *window = h.open();
        QCOMPARE(h.page(), window->welcomeScreen());
        // Accounts arrive with a pull.
        const Account pulled = h.fixture().addAccount(QStringLiteral("Pulled"), AccountType::Checking, Currency::USD, 0, 0);
        // The engine's signals are emitted as a pull would emit them, after the account is stored.
        Q_EMIT h.app()->syncEngine()->dataChanged();
        Q_EMIT h.app()->syncEngine()->syncCompleted();
        h.settle();
        QCOMPARE(h.app()->currentAccountId(), pulled.id);
        QCOMPARE(h.page(), window->registerScreen());

        // With an account current, a later sync leaves the selection alone.
        const Account first = h.fixture().addAccount(QStringLiteral("Alpha"), AccountType::Checking, Currency::USD, 0, -1);
        Q_EMIT h.app()->syncEngine()->syncCompleted();
        h.settle();
        QCOMPARE(h.app()->currentAccountId(), pulled.id);
        // Alpha's sort order of -1 puts it first in the list.
        QCOMPARE(h.rowNames().first(), first.name);
        // The current account keeps its selection, now on row 1.
        QCOMPARE(window->accountList()->currentRow(), 1);
    }

    void recurringDueBadgeFollowsTheRules()
    {
        WindowHarness h;
        const Account account = h.fixture().addAccount(QStringLiteral("Checking"));
        // The rule is due today but not automatic, so it waits for a confirmation and counts as
        // due.
        RecurringTransaction manual = dueRule(account.id, QStringLiteral("Rent"), -100000, QDate::currentDate());
        manual.autoPost = false;
        QVERIFY(h.app()->recurringRepository()->insert(manual));
        MainWindow *window = h.open();
        auto *badge = window->findChild<QLabel *>(QStringLiteral("recurringDueLabel"));
        auto *count = window->findChild<QLabel *>(QStringLiteral("accountCountLabel"));
        // The badge reads one rule due, after a spaced bullet.
        QCOMPARE(badge->text(), QStringLiteral("  \u2022  1 recurring due"));
        QVERIFY(!badge->isHidden());
        QCOMPARE(count->text(), QStringLiteral("1 account(s)"));

        // Confirmed elsewhere: the rule moves on and the badge goes.
        QVERIFY(h.app()->recurringService()->confirm(manual.id));
        h.settle();
        QVERIFY(badge->isHidden());
    }

    void themeChangesRestyleThePanel()
    {
        UiStateGuard guard;
        WindowHarness h;
        h.fixture().addAccount(QStringLiteral("Checking"));
        MainWindow *window = h.open();
        h.app()->themeManager()->setTheme(ThemeManager::Light);
        h.settle();
        // Each theme puts its own panel background into the list's style sheet, and the footer's
        // background and text colour follow it.
        QVERIFY(window->accountList()->styleSheet().contains(QStringLiteral("background-color: #EDF3EF")));
        h.app()->themeManager()->setTheme(ThemeManager::Dark);
        h.settle();
        QVERIFY(window->accountList()->styleSheet().contains(QStringLiteral("background-color: #152420")));
        QVERIFY(window->totalsFooter()->styleSheet().startsWith(QStringLiteral("background: #152420; color: #8FAF9F;")));
        // Rows are built again in the dark palette's colours.
        QCOMPARE(h.rowLabel(0, "accountName")->styleSheet(), QStringLiteral("color: #ffffff;"));
        h.app()->themeManager()->setTheme(ThemeManager::Light);
    }

    void windowSplitterAndAccountComeBackAfterARestart()
    {
        WindowHarness h;
        h.fixture().addAccount(QStringLiteral("First"), AccountType::Checking, Currency::USD, 0, 0);
        const Account second = h.fixture().addAccount(QStringLiteral("Second"), AccountType::Checking,
            Currency::USD, 0, 1);
        MainWindow *window = h.open();
        // The test screen is smaller than the first size: the window takes
        // what the screen holds.
        QVERIFY(window->width() <= 1280 && window->height() <= 900);
        QVERIFY(window->size() != QSize(1280, 900));
        QVERIFY(withinScreen(window));
        // The panel starts at 280 at most: in the narrowed window of the
        // test screen it gives way, as far as its rows allow, so that the
        // register beside it shows its amounts without asking for more.
        const int startWidth = window->splitter()->sizes().first();
        QVERIFY2(startWidth <= 280 && startWidth >= window->accountList()->minimumWidth(),
            qPrintable(QString::number(startWidth)));
        // At this width the register needs no horizontal scrolling.
        QVERIFY(!window->registerScreen()->table()->horizontalScrollBar()->isVisible());
        // The second account is made current, so the restart has something to restore.
        window->onAccountClicked(window->accountList()->item(1));
        // A size that the (small) test screen holds, as far as the window's
        // smallest width allows.
        const QSize chosen = (window->screen()->availableGeometry().size() - QSize(120, 100))
                                 .expandedTo(window->minimumSizeHint());
        window->resize(chosen);
        // The panel is set to 340 and the register gets the rest of the width.
        window->splitter()->setSizes({340, chosen.width() - 340});
        h.settle();
        // The panel's width is read after settling, as the splitter left it.
        const int panelWidth = window->splitter()->sizes().first();
        // Closing ends the first window before the restart opens a second one.
        h.close();

        // A new start on the same data folder and settings.
        AppState restarted;
        QVERIFY(restarted.initialize());
        MainWindow again(&restarted);
        again.show();
        h.settle();
        // The restarted window comes back at the chosen size, with the same panel width and the
        // second account shown.
        QCOMPARE(again.size(), chosen);
        QCOMPARE(again.splitter()->sizes().first(), panelWidth);
        QCOMPARE(restarted.currentAccountId(), second.id);
        QCOMPARE(again.registerScreen()->accountId(), second.id);
        QCOMPARE(again.accountList()->currentRow(), 1);
    }

    void aWindowSavedOnALargerScreenComesBackWithinThisOne()
    {
        WindowHarness h;
        MainWindow *window = h.open();
        // The work area of this screen.
        const QRect available = window->screen()->availableGeometry();
        // The place it had on a screen larger than this one.
        window->setGeometry(QRect(available.topLeft() + QPoint(200, 150), available.size() + QSize(600, 400)));
        h.settle();
        h.close();

        AppState restarted;
        QVERIFY(restarted.initialize());
        MainWindow again(&restarted);
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        h.settle();
        // Restored, the window fits this screen, or reaches past it only where its smallest size
        // does.
        QVERIFY(withinScreen(&again));
    }

    void noWindowNeedsMoreThanASmallScreen_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("command");
        // Five languages, each with the main window and nine commands: fifty rows.
        for (const char *language : {"en", "de", "es", "fr", "ja"}) {
            QTest::addRow("%s: main window", language) << QString::fromLatin1(language) << QString();
            for (const char *command : {"showReportsWindow", "showRecurringWindow", "showSearchWindow",
                     "showSettingsWindow", "showImportWindow", "showCategoriesWindow", "showPayeesWindow",
                     "showReconciliationHistoryWindow", "showReconciliationWindow"})
                QTest::addRow("%s: %s", language, command) << QString::fromLatin1(language)
                                                           << QString::fromLatin1(command);
        }
    }

    // A 1024x768 screen with a panel, and a title bar around the window:
    // the smallest size a window can be given must fit in there, in every
    // language the program speaks.
    void noWindowNeedsMoreThanASmallScreen()
    {
        QFETCH(QString, language);
        QFETCH(QString, command);
        QTranslator translator;
        // The translation is loaded from the resources; the guard removes it when the test ends.
        QVERIFY(translator.load(QStringLiteral(":/i18n/tallyra_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
        const auto removeTranslator = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });

        WindowHarness h;
        h.fixture().addAccount(QStringLiteral("Checking"));
        // Long names, as people give them, widen lists but no window.
        h.fixture().addAccount(QStringLiteral("Joint Household Checking at Riverbend Credit Union"));
        const Category insurance = h.fixture().addCategory(QStringLiteral("Insurance"));
        h.fixture().addCategory(QStringLiteral("Homeowners and Renters Coverage Extended"), insurance.id);
        MainWindow *window = h.open();
        QWidget *shown = window;
        if (!command.isEmpty()) {
            // The top-level widgets before the command, so the window it opens is the visible
            // child window not among them.
            const QWidgetList topLevels = QApplication::topLevelWidgets();
            const QSet<QWidget *> before(topLevels.cbegin(), topLevels.cend());
            QVERIFY(QMetaObject::invokeMethod(window, command.toLatin1().constData()));
            h.settle();
            shown = nullptr;
            for (QWidget *candidate : window->findChildren<QWidget *>()) {
                if (candidate->isWindow() && candidate->isVisible() && !before.contains(candidate))
                    shown = candidate;
            }
            QVERIFY(shown);
        }
        // 1024 wide, and 768 less 40 for a panel and 40 for a title bar: 688 high.
        const QSize smallWorkArea(1024, 768 - 40 - 40);
        const QSize smallest = shown->minimumSize().expandedTo(shown->minimumSizeHint());
        // The smallest size fits when bounding it by the work area changes nothing.
        QVERIFY2(smallest.boundedTo(smallWorkArea) == smallest,
            qPrintable(QStringLiteral("%1 needs %2x%3")
                           .arg(QLatin1String(shown->metaObject()->className()))
                           .arg(smallest.width())
                           .arg(smallest.height())));
    }

    void toolWindowKeysWorkWhileAToolWindowHasFocus_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("reached");
        // Each row gives the tool window opened first, the key pressed in it, and the class of the
        // window that must end up active.
        QTest::newRow("Ctrl+2 from Categories") << "showCategoriesWindow" << int(Qt::Key_2) << "ReportsScreen";
        QTest::newRow("Ctrl+3 from Reports") << "showReportsWindow" << int(Qt::Key_3) << "RecurringScreen";
        QTest::newRow("Ctrl+4 from Preferences") << "showSettingsWindow" << int(Qt::Key_4) << "CategoriesScreen";
        QTest::newRow("Ctrl+F from Recurring") << "showRecurringWindow" << int(Qt::Key_F) << "SearchScreen";
        QTest::newRow("Ctrl+2 from the reconciliation window")
            << "showReconciliationWindow" << int(Qt::Key_2) << "ReportsScreen";
    }

    void toolWindowKeysWorkWhileAToolWindowHasFocus()
    {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, reached);
        WindowHarness h;
        h.fixture().addAccount(QStringLiteral("Checking"));
        MainWindow *window = h.open();
        // An account is selected so that the reconciliation window can open.
        window->onAccountClicked(window->accountList()->item(0));
        QVERIFY(QMetaObject::invokeMethod(window, from.toLatin1().constData()));
        h.settle();
        QWidget *tool = QApplication::activeWindow();
        QVERIFY(tool && tool != window);
        QVERIFY(QTest::qWaitForWindowActive(tool));
        QWidget *focused = QApplication::focusWidget();
        // The focus is inside the tool window, not the main window.
        QVERIFY(focused && focused->window() == tool);

        // The key goes to the tool window's focused widget and must still reach the main window's
        // command.
        QTest::keyClick(focused, Qt::Key(key), Qt::ControlModifier);
        h.settle();
        QWidget *active = QApplication::activeWindow();
        QVERIFY(active);
        QCOMPARE(QLatin1String(active->metaObject()->className()), reached);
    }
};

TALLYRA_TEST(MainWindowTest)

#include "test_mainwindow.moc"

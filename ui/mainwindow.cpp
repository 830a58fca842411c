/*
 * Runs the main window: a splitter with the account panel on the left and a stack of pages
 * (welcome, register, empty state) on the right, plus the menus, the status bar and the tool
 * windows. Tool windows are created on first use and kept. Changes from repositories, themes, sync
 * and tool windows mark the account list or the register as stale and start a zero-interval
 * single-shot timer, so changes made in one event-loop pass lead to one refresh in
 * runPendingRefresh. Balances are cached by account id and read again only when stale. Closing
 * waits for a running restore and asks about unsaved typing and settings before it saves the
 * geometry.
 */
#include "ui/mainwindow.h"

#include "account/accountsharingservice.h"
#include "account/authclient.h"
#include "account/browser.h"
#include "account/client.h"
#include "account/sharemembersdialog.h"
#include "account/tokenmanager.h"
#include "app/appconfig.h"
#include "app/appstate.h"
#include "data/accountrepository.h"
#include "data/database.h"
#include "data/money.h"
#include "data/preferencesrepository.h"
#include "data/recurringrepository.h"
#include "data/transactionrepository.h"
#include "register/registerloader.h"
#include "register/registermodel.h"
#include "register/registerscreen.h"
#include "register/registertableview.h"
#include "register/transactionactions.h"
#include "register/writeresultprompt.h"
#include "register/userprompts.h"
#include "screens/categoriesscreen.h"
#include "screens/importscreen.h"
#include "screens/payeescreen.h"
#include "screens/reconciliationhistoryscreen.h"
#include "screens/reconciliationscreen.h"
#include "screens/recurringscreen.h"
#include "screens/reportsscreen.h"
#include "screens/searchscreen.h"
#include "screens/screentext.h"
#include "screens/settingsscreen.h"
#include "services/accountoperations.h"
#include "services/backupexporter.h"
#include "services/backuprestorer.h"
#include "services/recurringservice.h"
#include "services/sampledataservice.h"
#include "ui/accountformdialog.h"
#include "ui/accountlistrow.h"
#include "ui/browserfailuredialog.h"
#include "ui/listresizewatcher.h"
#include "ui/menubarescape.h"
#include "ui/palettehelpers.h"
#include "ui/registercolumnfit.h"
#include "ui/statusbar.h"
#include "ui/thememanager.h"
#include "ui/welcomescreen.h"
#include "ui/windowsize.h"
#include "update/updateflows.h"

#include <algorithm>

#include <QAbstractItemModel>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QTimer>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace {

// One hour in milliseconds: 60 × 60 × 1000.
constexpr int kAutoPostIntervalMs = 3600000;
// Alt+1 to Alt+9 and then Alt+0: one digit key each, so ten in all.
constexpr int kMaxAccountShortcuts = 10;
// The account panel gives way to the register on a small screen with a
// large font, down to this width, before the register's amounts would.
constexpr int kAccountPanelMinimumWidth = 180;
// Top and bottom padding of a list item in the style sheet.
constexpr int kItemVerticalPadding = 14;

// The geometry and the splitter state are read and written under a fixed organisation and
// application name given here.
QSettings windowSettings()
{
    return QSettings(QStringLiteral("Lumora"), QStringLiteral("Tallyra"));
}

// The keys that bring up a tool window work from every window of the
// program (a modal dialog still blocks them). None of the tool windows
// binds these keys itself, so they never compete with a window's own keys.
void reachFromToolWindows(QAction *action)
{
    // With an application-wide context, the shortcut fires whichever of the program's top-level
    // windows is active.
    action->setShortcutContext(Qt::ApplicationShortcut);
}

// A name from the data in a menu text: "&" would otherwise mark a mnemonic.
QString menuSafe(const QString &text)
{
    // Doubling each ampersand makes it show literally: "A&B" becomes "A&&B", which the menu shows
    // as "A&B".
    QString escaped = text;
    return escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

// The order of construction matters. The refresh timer exists before any signal can reach
// onAccountsChanged. The menu actions exist before connectAuthAndSyncSignals, whose updateAuthUI
// uses them. The status bar exists before rebuildAccountList reports the account count. The page
// stack is built before setupAccountList places it in the splitter.
MainWindow::MainWindow(AppState *state, QWidget *parent)
    : QMainWindow(parent)
    , m_state(state)
{
    setWindowTitle(tr("Lumora Tallyra"));
    // If no geometry was saved, or Qt rejects it, the window is sized to fit 1280×900. Otherwise
    // WindowSize::keepOnScreen adjusts the restored geometry.
    const QByteArray geometry = windowSettings().value(QStringLiteral("mainwindow/geometry")).toByteArray();
    if (geometry.isEmpty() || !restoreGeometry(geometry))
        WindowSize::resizeToFit(this, QSize(1280, 900));
    else
        WindowSize::keepOnScreen(this);

    // With a zero interval, start() only schedules the refresh. Restarting it before it fires does
    // not add a second run, so a burst of changes costs one refresh.
    m_refreshTimer = new QTimer(this);
    m_refreshTimer->setSingleShot(true);
    m_refreshTimer->setInterval(0);
    connect(m_refreshTimer, &QTimer::timeout, this, &MainWindow::runPendingRefresh);

    setupMenuBar();
    // Pages that no browser opened (sign-in, feedback, the portal, links,
    // downloads) are shown with their address, to open by hand.
    LumoAccount::setBrowserFailureHandler(&BrowserFailureDialog::report);

    m_registerPage = new RegisterScreen(m_state);
    connect(m_registerPage, &RegisterScreen::reconcileRequested, this, [this] { showReconciliationWindow(); });
    connect(m_registerPage, &RegisterScreen::editAccountRequested, this, [this] { showEditAccountDialog(); });
    connect(m_registerPage, &RegisterScreen::errorMessage, this,
        [this](const QString &text) { m_statusBar->showMessage(text, 5000); });
    // Parented to the window, so it lives as long as the window and fits the register table's
    // columns.
    new RegisterColumnFit(m_registerPage->table(), this);

    connect(m_state->preferencesRepository(), &PreferencesRepository::changed, this,
        &MainWindow::onPreferenceChanged);
    connect(m_state->transactionRepository(), &TransactionRepository::transactionsChanged, this,
        &MainWindow::onTransactionsChanged);

    m_welcomePage = new WelcomeScreen(m_state);
    connect(m_welcomePage, &WelcomeScreen::createAccountRequested, this, &MainWindow::showNewAccountDialog);
    connect(m_welcomePage, &WelcomeScreen::signInRequested, m_state->onlineClient()->authClient(),
        &LumoAccount::AuthClient::login);

    m_emptyStatePage = buildEmptyStatePage();

    // Only these three pages are in the stack; showPage switches between them.
    m_pageStack = new QStackedWidget;
    m_pageStack->addWidget(m_welcomePage);
    m_pageStack->addWidget(m_registerPage);
    m_pageStack->addWidget(m_emptyStatePage);

    setupAccountList();

    m_statusBar = new StatusBar(this);
    setStatusBar(m_statusBar);
    m_statusBar->applyTheme();
    // The register's reads show as reports and searches do.
    connect(m_registerPage, &RegisterScreen::busyChanged, m_statusBar,
        [this](bool busy) { m_statusBar->setBusy(m_registerPage, busy); });
    // Every later save says why on its own.
    connect(m_state->database(), &Database::heldFileLost, this, &MainWindow::reportDataFileLost);

    // Style sheets hold their colours as text, so a theme change rebuilds the list and footer
    // sheets. onAccountsChanged rebuilds the rows, whose colours were fixed when they were built.
    ThemeManager *theme = m_state->themeManager();
    connect(theme, &ThemeManager::themeChanged, this, [this] {
        m_statusBar->applyTheme();
        if (m_accountList)
            m_accountList->setStyleSheet(accountListStyleSheet());
        applyFooterStyle();
        onAccountsChanged();
    });
    connect(theme, &ThemeManager::accentChanged, this, [this] {
        m_statusBar->applyTheme();
        onAccountsChanged();
    });
    connect(m_state->accountRepository(), &AccountRepository::accountsChanged, this, &MainWindow::onAccountsChanged);

    connectAuthAndSyncSignals();
    // Fills the list once at start. Later rebuilds come through the refresh timer.
    rebuildAccountList();

    // The first pass runs at construction, then once per interval. postDueRecurring returns Busy
    // to BusyRetry when the database was busy, and Done otherwise.
    m_autoPost = new BusyRetry(m_state->database(), [this] { return postDueRecurring(); }, this);
    autoPostRecurring();
    m_autoPostTimer = new QTimer(this);
    m_autoPostTimer->setInterval(kAutoPostIntervalMs);
    connect(m_autoPostTimer, &QTimer::timeout, this, &MainWindow::autoPostRecurring);
    m_autoPostTimer->start();

    // Sets the due count once here; afterwards the service and repository signals keep it current.
    m_statusBar->setRecurringDueCount(m_state->recurringService()->pendingCount());
    connect(m_state->recurringService(), &RecurringService::pendingCountChanged, this,
        &MainWindow::updateRecurringDue);
    connect(m_state->recurringRepository(), &RecurringRepository::recurringChanged, this,
        &MainWindow::updateRecurringDue);

    // A backup being written shows in the status bar until it ends.
    connect(m_state->backupExporter(), &BackupExporter::progressChanged, this, [this](qint64 written, qint64 total) {
        // Integer percent. For example, 512 of 2048 bytes gives 25. A total of zero shows 0 rather
        // than dividing by zero.
        m_statusBar->showProgress(tr("Exporting backup… %1%").arg(total > 0 ? written * 100 / total : 0));
    });
    connect(m_state->backupExporter(), &BackupExporter::finished, m_statusBar, &StatusBar::hideProgress);

    // Runs last, once the pages, list and status bar exist, because selecting an account uses all
    // of them.
    restoreAccountSelection();

    // A sync may bring accounts to a window that had none current; one is then selected. A current
    // account is left as it is.
    connect(m_state->syncEngine(), &SyncEngine::syncCompleted, this, [this] {
        if (m_state->currentAccountId().isEmpty())
            restoreAccountSelection();
    });
}

// The pages, timers and tool windows are parented, directly or through layouts and the stack, and
// Qt deletes them with the window.
MainWindow::~MainWindow() = default;

// ---- Pages ----------------------------------------------------------------

QWidget *MainWindow::buildEmptyStatePage()
{
    // The button opens the same new-account dialog as the menu and the welcome page.
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("emptyStatePage"));
    auto *layout = new QVBoxLayout(page);
    layout->setAlignment(Qt::AlignCenter);
    layout->setSpacing(12);

    // The same glyph that accountTypeGlyph gives the Other type.
    auto *icon = new QLabel(QString(QChar(0xE850)), page);
    icon->setAlignment(Qt::AlignCenter);
    QFont iconFont(QStringLiteral("Material Icons"));
    iconFont.setPixelSize(96);
    icon->setFont(iconFont);
    setAccentTextColor(icon);
    layout->addWidget(icon);
    layout->addSpacing(8);

    auto *title = new QLabel(tr("Welcome to Lumora Tallyra"), page);
    applyFontRole(title, 5);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);

    auto *subtitle = new QLabel(tr("Create your first account to get started."), page);
    applyFontRole(subtitle, 3);
    subtitle->setAlignment(Qt::AlignCenter);
    subtitle->setStyleSheet(mutedTextStyle());
    layout->addWidget(subtitle);
    layout->addSpacing(16);

    auto *button = new QPushButton(tr("Create Account"), page);
    button->setObjectName(QStringLiteral("createAccountButton"));
    markAccentButton(button);
    button->setMinimumHeight(40);
    button->setMinimumWidth(180);
    button->setCursor(Qt::PointingHandCursor);
    connect(button, &QPushButton::clicked, this, &MainWindow::showNewAccountDialog);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(button);
    buttonRow->addStretch();
    layout->addLayout(buttonRow);
    layout->addSpacing(12);

    auto *hint = new QLabel(tr("You can also import transactions from a CSV file via File \u203A Import."), page);
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    hint->setMaximumWidth(480);
    hint->setStyleSheet(mutedTextStyle());
    applyFontRole(hint, 2);
    auto *hintRow = new QHBoxLayout;
    hintRow->addStretch();
    hintRow->addWidget(hint);
    hintRow->addStretch();
    layout->addLayout(hintRow);
    return page;
}

// The current id is cleared first. showPage then finds that the register's account differs from it
// and lets the account go, even while typing waits in the register.
void MainWindow::leaveCurrentAccount()
{
    m_state->setCurrentAccountId(QString());
    showPageWithoutAccount();
}

// Signed in, the empty-state page invites creating an account. Signed out, the welcome page offers
// sign-in. The cast gives both branches of the conditional one pointer type.
void MainWindow::showPageWithoutAccount()
{
    showPage(isSignedIn() ? m_emptyStatePage : static_cast<QWidget *>(m_welcomePage));
}

// The register keeps its account only while it has typing and that account is still current. A
// sign-out is that case: the current id is unchanged, so the typing stays for the closing
// questions.
void MainWindow::showPage(QWidget *page)
{
    // A register out of sight keeps no cell open to hold reads back, and
    // selecting an account afterwards reads that account. It lets its
    // account go unless the person's typing waits in it for that account,
    // still the current one (a sign-out): the typing is theirs to keep or
    // let go, as at Quit, not the sign-in state's.
    if (page != m_registerPage) {
        m_registerPage->closeOpenCell();
        if (!m_registerPage->hasTyping() || m_registerPage->accountId() != m_state->currentAccountId())
            m_registerPage->setAccount(QString());
    }
    m_pageStack->setCurrentWidget(page);
}

// Runs through UserPrompts, so every dialog shown by the window goes the same way.
bool MainWindow::askYesNo(QMessageBox::Icon icon, const QString &title, const QString &text)
{
    // Names from the data stay plain text; No is the default answer.
    QMessageBox box(icon, title, text, QMessageBox::Yes | QMessageBox::No, this);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    return UserPrompts::current()->runDialog(&box) == QMessageBox::Yes;
}

// Shows the account window when signed in. Otherwise it starts the auth client's login.
void MainWindow::openLumoraAccount()
{
    // Signed out there is no account window to show: sign in instead.
    if (isSignedIn())
        showLumoraAccountScreen();
    else
        m_state->onlineClient()->authClient()->login();
}

bool MainWindow::isSignedIn() const
{
    return m_state->onlineClient()->isAuthenticated();
}

// Calls the base QStatusBar::showMessage directly, instead of StatusBar's own showMessage, which
// the register and search error handlers use.
void MainWindow::showStatusMessage(const QString &text, int milliseconds)
{
    // The plain status line: the busy indicator stays as it is.
    m_statusBar->QStatusBar::showMessage(text, milliseconds);
}

// ---- Account panel --------------------------------------------------------

void MainWindow::setupAccountList()
{
    // The list takes no focus, so keyboard focus stays in the register. Internal drag-and-drop
    // moves rows, and the new order is saved through rowsMoved.
    m_accountList = new QListWidget;
    m_accountList->setObjectName(QStringLiteral("accountList"));
    // Stays in step with the panel's minimum width. fitAccountPanelToRows raises both together
    // later.
    m_accountList->setMinimumWidth(kAccountPanelMinimumWidth);
    m_accountList->setStyleSheet(accountListStyleSheet());
    m_accountList->setFocusPolicy(Qt::NoFocus);
    m_accountList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_accountList->setContextMenuPolicy(Qt::CustomContextMenu);
    m_accountList->setDragDropMode(QAbstractItemView::InternalMove);
    m_accountList->setDefaultDropAction(Qt::MoveAction);
    connect(m_accountList, &QListWidget::itemClicked, this, &MainWindow::onAccountClicked);
    connect(m_accountList, &QWidget::customContextMenuRequested, this, &MainWindow::onAccountContextMenu);
    // Saving rebuilds the list, which must not happen inside the list's own
    // drop handling: the order is saved once the drop has finished.
    connect(m_accountList->model(), &QAbstractItemModel::rowsMoved, this, &MainWindow::saveAccountOrder,
        Qt::QueuedConnection);

    m_totalsFooter = new QLabel;
    m_totalsFooter->setObjectName(QStringLiteral("totalsFooter"));
    m_totalsFooter->setTextFormat(Qt::PlainText);
    applyFontRole(m_totalsFooter, 1);
    m_totalsFooter->setAlignment(Qt::AlignCenter);
    m_totalsFooter->setFixedHeight(32);
    applyFooterStyle();

    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("accountPanel"));
    panel->setMinimumWidth(kAccountPanelMinimumWidth);
    panel->setMaximumWidth(500);
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(0);
    panelLayout->addWidget(m_accountList, 1);
    panelLayout->addWidget(m_totalsFooter, 0);

    m_splitter = new QSplitter(Qt::Horizontal);
    // Dragging the splitter resizes the list, so each item's width is fitted again.
    connect(m_splitter, &QSplitter::splitterMoved, this, &MainWindow::fitAccountItemsToViewport);
    // Watches both the list and its viewport. Only the viewport's resize comes after the viewport
    // has its new width, which fitAccountItemsToViewport reads.
    auto *watcher = new ListResizeWatcher([this] { fitAccountItemsToViewport(); }, this);
    m_accountList->installEventFilter(watcher);
    // The list hears of its resize before its viewport has the new width.
    m_accountList->viewport()->installEventFilter(watcher);

    m_splitter->addWidget(panel);
    m_splitter->addWidget(m_pageStack);
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setCollapsible(0, false);
    m_splitter->setCollapsible(1, false);
    m_splitter->setChildrenCollapsible(false);

    // If no splitter state was saved, or it cannot be restored, the sizes start at 280 for the
    // panel and 1000 for the pages.
    const QByteArray state = windowSettings().value(QStringLiteral("mainwindow/splitter")).toByteArray();
    if (state.isEmpty() || !m_splitter->restoreState(state))
        m_splitter->setSizes({280, 1000});
    setCentralWidget(m_splitter);
}

// The colours depend on whether the palette is dark. QFont::pointSize returns -1 for a font sized
// in pixels, so it is raised to at least 1 to keep the sheet valid.
QString MainWindow::accountListStyleSheet() const
{
    const bool dark = isDarkPalette();
    const int pointSize = ThemeManager::scaledFont().pointSize();
    // The item padding of 7px at top and at bottom adds up to kItemVerticalPadding, which
    // rebuildAccountList adds to each row's height. Changing one needs the other.
    return QStringLiteral(
        "QListWidget {  background-color: %1;  border: none;  outline: none;  padding: 6px 0;  font-size: %7pt;}"
        "QListWidget::item {  color: %2;  padding: 7px 14px;  border: none;}"
        "QListWidget::item:hover {  background-color: %3;  color: %4;}"
        "QListWidget::item:selected {  background-color: %5;  color: %4;}"
        "QListWidget::item:disabled {  color: %6;  padding: 10px 14px 4px 14px;  background: transparent;}")
        .arg(dark ? QStringLiteral("#152420") : QStringLiteral("#EDF3EF"),
            dark ? QStringLiteral("#8FAF9F") : QStringLiteral("#4A6358"),
            dark ? QStringLiteral("#1E3530") : QStringLiteral("#E2EDE7"),
            dark ? QStringLiteral("#FFFFFF") : QStringLiteral("#12211B"),
            dark ? QStringLiteral("#26574A") : QStringLiteral("#D2E5DC"),
            dark ? QStringLiteral("#5A7A6E") : QStringLiteral("#6E8A7E"), QString::number(std::max(pointSize, 1)));
}

// Returns early when the footer does not yet exist, so the theme handler can call it at any time.
void MainWindow::applyFooterStyle()
{
    if (!m_totalsFooter)
        return;
    const bool dark = isDarkPalette();
    m_totalsFooter->setStyleSheet(QStringLiteral("background: %1; color: %2; border-top: 1px solid %3; padding: 4px;")
                                      .arg(dark ? QStringLiteral("#152420") : QStringLiteral("#EDF3EF"),
                                          dark ? QStringLiteral("#8FAF9F") : QStringLiteral("#4A6358"),
                                          dark ? QStringLiteral("#1E3028") : QStringLiteral("#D8E0DB")));
}

// Maps the stored preference to a repository balance mode. A missing or unknown value gives the
// current balance.
int MainWindow::balanceMode() const
{
    const QString mode =
        m_state->preferencesRepository()->value(QStringLiteral("dashboardBalanceMode"), QStringLiteral("current"));
    if (mode == QLatin1String("cleared"))
        return TransactionRepository::ClearedBalance;
    if (mode == QLatin1String("asOfToday"))
        return TransactionRepository::BalanceAsOfToday;
    return TransactionRepository::CurrentBalance;
}

// Any account change can add, remove or reorder accounts, so every cached balance is marked for
// reading again.
void MainWindow::onAccountsChanged()
{
    m_listDirty = true;
    m_allBalancesStale = true;
    m_refreshTimer->start();
}

// A change in one account marks only that balance as stale. An empty id means the account is
// unknown, so all balances are marked.
void MainWindow::onTransactionsChanged(const QString &accountId)
{
    m_listDirty = true;
    if (accountId.isEmpty())
        m_allBalancesStale = true;
    else
        m_staleBalances.insert(accountId);
    // Whatever wrote them, the register shows what is stored. Its own
    // writes it puts in place itself.
    if (!accountId.isEmpty() && accountId == m_registerPage->accountId())
        m_registerPage->loader()->shownChanges().announce(ShownChanges::Kind::Rows);
    m_refreshTimer->start();
}

void MainWindow::reloadRegister()
{
    // Kind::Other marks what the register shows as changed for a reason other than rows, such as a
    // display preference, so the next refresh reloads it.
    m_registerPage->loader()->shownChanges().announce(ShownChanges::Kind::Other);
    m_refreshTimer->start();
}

// Called from the refresh timer. The list is rebuilt before the register is reloaded.
void MainWindow::runPendingRefresh()
{
    if (m_listDirty)
        rebuildAccountList();
    // A read begun since the last change, the register's own reload after
    // a write included, shows it: a second one would only cost time.
    if (!m_registerPage->loader()->shownChanges().allShown())
        m_registerPage->reload();
}

// Rebuilds every row, reusing cached balances where they are still valid. It then refreshes the
// cache, the footer totals and the shortcuts, and drops a current account that no longer exists.
void MainWindow::rebuildAccountList()
{
    m_listDirty = false;
    m_accountList->clear();
    const QList<Account> accounts = m_state->accountRepository()->listAll();
    const int mode = balanceMode();
    TransactionRepository *transactions = m_state->transactionRepository();

    // Balances "as of today" move with the date, so a new day reads them all.
    const QDate today = QDate::currentDate();
    // A cached balance is reused only if nothing marked all balances stale, the balance mode is
    // unchanged and the day is the same. For example, switching the preference from current to
    // cleared makes reuse false, and every balance is read again.
    const bool reuse = !m_allBalancesStale && m_balancesMode == mode && m_balancesDay == today;
    // Holds only the accounts listed now. When it replaces m_balances, entries for removed
    // accounts drop out.
    QHash<QString, std::optional<qint64>> read;
    read.reserve(accounts.size());

    QList<AccountBalance> balances;
    balances.reserve(accounts.size());
    const int viewportWidth = m_accountList->viewport()->width();
    for (const Account &account : accounts) {
        const auto cached = m_balances.constFind(account.id);
        const bool fresh = reuse && cached != m_balances.cend() && !m_staleBalances.contains(account.id);
        // A balance can be empty, for example when the sum overflowed. The empty value is cached
        // and shown like any other.
        AccountBalance entry{account, fresh ? *cached : transactions->balance(account.id, mode)};
        read.insert(account.id, entry.balance);
        QWidget *row = createAccountRowWidget(entry);
        auto *item = new QListWidgetItem;
        item->setData(Qt::UserRole, account.id);
        m_accountList->addItem(item);
        m_accountList->setItemWidget(item, row);
        // Measured once inside the list, whose style sheet sets its fonts.
        // The item's padding comes off the row's height: added here, the
        // row keeps the height it needs and no line is cut.
        row->ensurePolished();
        // The width is the viewport's width at build time. fitAccountItemsToViewport corrects it
        // after later resizes.
        item->setSizeHint(QSize(viewportWidth, row->sizeHint().height() + kItemVerticalPadding));
        balances.append(std::move(entry));
    }
    // Once its rows are laid out, the panel knows how narrow it may be:
    // measured once for the whole list.
    QTimer::singleShot(0, this, &MainWindow::fitAccountPanelToRows);

    // The cache now matches this rebuild. The stale set and the flag are cleared only after every
    // account was read, so nothing marked during the loop is lost.
    m_balances = std::move(read);
    m_staleBalances.clear();
    m_allBalancesStale = false;
    m_balancesMode = mode;
    m_balancesDay = today;

    m_statusBar->setAccountCount(int(accounts.size()));
    // Shortcuts follow list rows, so they are rebuilt with the list.
    rebuildAccountShortcuts();

    if (accounts.isEmpty()) {
        m_totalsFooter->setText(tr("No accounts"));
    } else {
        // One part per currency, prefixed by a label for the balance mode in use.
        const QString totals = formatCurrencyTotals(totalsByCurrency(balances));
        if (mode == TransactionRepository::ClearedBalance)
            m_totalsFooter->setText(tr("Cleared: %1").arg(totals));
        else if (mode == TransactionRepository::BalanceAsOfToday)
            m_totalsFooter->setText(tr("Today: %1").arg(totals));
        else
            m_totalsFooter->setText(tr("Total: %1").arg(totals));
    }

    // With no current account there is no row to highlight, and no account to check.
    const QString currentId = m_state->currentAccountId();
    if (currentId.isEmpty())
        return;
    // Deleted elsewhere (a sync pull, another window): the register leaves
    // it as after deleting it here, so nothing more is typed into it.
    const bool live = std::any_of(accounts.cbegin(), accounts.cend(),
        [&currentId](const Account &account) { return account.id == currentId; });
    if (!live) {
        leaveCurrentAccount();
        return;
    }
    // The rebuild cleared the selection, so the current account's row is selected again.
    markCurrentRow(currentId);
}

// Matches the id stored under Qt::UserRole. If no row has it, the selection is cleared.
void MainWindow::markCurrentRow(const QString &accountId)
{
    for (int row = 0; row < m_accountList->count(); ++row) {
        if (m_accountList->item(row)->data(Qt::UserRole).toString() == accountId) {
            m_accountList->setCurrentRow(row);
            return;
        }
    }
    m_accountList->setCurrentRow(-1);
}

// Sets the current id, points the register at the account, shows the register and selects the
// account's row.
void MainWindow::selectAccount(const QString &accountId)
{
    m_state->setCurrentAccountId(accountId);
    m_registerPage->setAccount(accountId);
    showPage(m_registerPage);
    markCurrentRow(accountId);
}

// Items without an id are ignored.
void MainWindow::onAccountClicked(QListWidgetItem *item)
{
    if (!item)
        return;
    const QString id = item->data(Qt::UserRole).toString();
    if (!id.isEmpty())
        selectAccount(id);
}

// A soft-deleted current account counts as missing. The first account listAll returns is then
// selected, and with no accounts the page without an account is shown.
void MainWindow::restoreAccountSelection()
{
    const QString currentId = m_state->currentAccountId();
    const QList<Account> accounts = m_state->accountRepository()->listAll();
    // A deleted account is not shown again: it counts as not found.
    const std::optional<Account> current =
        currentId.isEmpty() ? std::nullopt : m_state->accountRepository()->findById(currentId);
    if (current && !current->deletedAt)
        selectAccount(currentId);
    else if (!accounts.isEmpty())
        selectAccount(accounts.first().id);
    else
        showPageWithoutAccount();
}

// Each row's index becomes its sort order. For example, dragging C above A and B gives (C,0),
// (A,1), (B,2). Rows without an id are skipped, but later rows keep their own indices.
void MainWindow::saveAccountOrder()
{
    QList<QPair<QString, int>> orders;
    for (int row = 0; row < m_accountList->count(); ++row) {
        const QString id = m_accountList->item(row)->data(Qt::UserRole).toString();
        if (!id.isEmpty())
            orders.append({id, row});
    }
    m_state->accountRepository()->updateSortOrder(orders);
}

// A viewport without width, for example one not yet shown, leaves the hints as they are.
void MainWindow::fitAccountItemsToViewport()
{
    const int width = m_accountList->viewport()->width();
    if (width < 1)
        return;
    bool changed = false;
    for (int row = 0; row < m_accountList->count(); ++row) {
        QListWidgetItem *item = m_accountList->item(row);
        QSize hint = item->sizeHint();
        if (hint.width() != width) {
            hint.setWidth(width);
            item->setSizeHint(hint);
            changed = true;
        }
    }
    // The list lays its rows out again only when asked: without it the
    // rows keep their old width, and a narrower panel cuts the balances.
    if (changed)
        m_accountList->doItemsLayout();
}

// Runs after the rows are laid out, which rebuildAccountList arranges through a zero-delay timer.
void MainWindow::fitAccountPanelToRows()
{
    // The panel gives way to the register on a small screen, but never so
    // far that an account's balance is cut.
    int widest = 0;
    for (int row = 0; row < m_accountList->count(); ++row) {
        if (const QWidget *widget = m_accountList->itemWidget(m_accountList->item(row)))
            widest = qMax(widest, 2 * qMax(0, widget->x()) + widget->minimumSizeHint().width());
    }
    // Covers the list's frame and a vertical scroll bar if shown. For example, 228 plus 12 gives
    // 240, well above the 180 floor.
    const int frame = m_accountList->width() - m_accountList->viewport()->width();
    const int needed = qMax(kAccountPanelMinimumWidth, widest + frame);
    m_accountList->setMinimumWidth(needed);
    if (QWidget *panel = m_accountList->parentWidget())
        panel->setMinimumWidth(needed);
}

void MainWindow::onAccountContextMenu(const QPoint &point)
{
    // A click outside every item gives a null item, and then only New Account is offered.
    QListWidgetItem *item = m_accountList->itemAt(point);
    QMenu menu;
    menu.addAction(tr("New Account..."), this, &MainWindow::showNewAccountDialog);
    if (item) {
        const QString id = item->data(Qt::UserRole).toString();
        QString name;
        if (const std::optional<Account> account = m_state->accountRepository()->findById(id))
            name = menuSafe(account->name);
        menu.addSeparator();
        // Each command acts on the current account, so the clicked account is selected first.
        // Delete takes the id directly and selects nothing. The name is escaped so an ampersand
        // stays literal.
        menu.addAction(tr("Edit \"%1\"...").arg(name), this, [this, id] {
            selectAccount(id);
            showEditAccountDialog();
        });
        menu.addAction(tr("Reconcile..."), this, [this, id] {
            selectAccount(id);
            showReconciliationWindow();
        });
        menu.addAction(tr("Reconciliation History..."), this, [this, id] {
            selectAccount(id);
            showReconciliationHistoryWindow();
        });
        menu.addAction(tr("Rename Payees..."), this, [this, id] {
            selectAccount(id);
            showPayeesWindow();
        });
        menu.addSeparator();
        menu.addAction(tr("Share..."), this, [this, id] {
            selectAccount(id);
            showShareAccountDialog();
        });
        menu.addSeparator();
        menu.addAction(tr("Delete \"%1\"").arg(name), this, [this, id] { deleteAccount(id); });
    }
    menu.exec(m_accountList->viewport()->mapToGlobal(point));
}

void MainWindow::onPreferenceChanged(const QString &key)
{
    // Display preferences of the register reload it. The balance mode rebuilds the list with every
    // balance read again, since the cache holds balances of the old mode.
    static const QStringList registerKeys{QStringLiteral("registerTwoLine"), QStringLiteral("registerNewestFirst"),
        QStringLiteral("registerShowBalance"), QStringLiteral("registerHighlightOverdrawn"),
        QStringLiteral("weekStartDay"), QStringLiteral("theme")};
    if (registerKeys.contains(key))
        reloadRegister();
    else if (key == QLatin1String("dashboardBalanceMode"))
        onAccountsChanged();
}

namespace {

// How long closing waits for another program's lock before it asks.
constexpr int kCloseSaveWaitMs = 500;

// Saved: the writes went through. Wait: ask again while waiting for the lock. QuitWithoutSaving:
// drop them. KeepOpen: cancel the close.
enum class UnsavedSettingsChoice { Saved, Wait, QuitWithoutSaving, KeepOpen };

// Asks what becomes of the settings another program's lock keeps back.
// The writes are tried again while the box is open, and it closes by
// itself once they went through.
UnsavedSettingsChoice askAboutUnsavedSettings(QWidget *parent, PreferencesRepository *preferences, bool waiting)
{
    // Without Wait, the default is Cancel, and Escape always maps to Cancel.
    QMessageBox box(QMessageBox::Warning, MainWindow::tr("Settings Not Saved"), QString(), QMessageBox::NoButton,
        parent);
    QPushButton *wait = nullptr;
    if (waiting) {
        box.setText(MainWindow::tr("Waiting for the other program to finish with the data."));
        box.setInformativeText(MainWindow::tr("Tallyra saves your settings and quits as soon as the data is free."));
    } else {
        box.setText(MainWindow::tr("Your latest settings could not be saved because the data is in use by "
                                   "another program."));
        box.setInformativeText(MainWindow::tr("Choose Wait to save them as soon as the other program is finished, "
                                              "then quit. Choose Quit Without Saving to quit now without them."));
        wait = box.addButton(MainWindow::tr("Wait"), QMessageBox::AcceptRole);
    }
    QPushButton *discard = box.addButton(MainWindow::tr("Quit Without Saving"), QMessageBox::DestructiveRole);
    QPushButton *keepOpen = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(wait ? wait : keepOpen);
    box.setEscapeButton(keepOpen);

    // Local to this call: the timer stops and is deleted when the function returns, so no retry
    // outlives the box.
    QTimer retry;
    retry.setInterval(BusyRetry::FirstRetryMs);
    QObject::connect(&retry, &QTimer::timeout, &box, [&box, preferences] {
        if (preferences->flush(0))
            box.done(QDialog::Accepted);
    });
    retry.start();
    UserPrompts::current()->runDialog(&box);

    // Checked before the buttons, so a retry that succeeded wins over whichever button closed the
    // box.
    if (!preferences->hasUnsavedSettings())
        return UnsavedSettingsChoice::Saved;
    if (box.clickedButton() == discard)
        return UnsavedSettingsChoice::QuitWithoutSaving;
    if (wait && box.clickedButton() == wait)
        return UnsavedSettingsChoice::Wait;
    return UnsavedSettingsChoice::KeepOpen;
}

} // namespace

// True lets the window close. It first waits up to kCloseSaveWaitMs for the lock, then asks. After
// Wait, a second box waits without a Wait button, and it closes by itself once the flush succeeds.
bool MainWindow::settingsSavedOrLetGo()
{
    // Past this point nothing would write them: the process ends with the
    // window, and must not stay on without one waiting for the lock.
    PreferencesRepository *preferences = m_state->preferencesRepository();
    if (preferences->flush(kCloseSaveWaitMs))
        return true;
    // What the program keeps for itself is tried once more as it ends, and
    // is not worth a question.
    if (!preferences->hasUnsavedSettings())
        return true;
    // When closing without questions, the unsaved settings are discarded without a box.
    if (m_closingWithoutQuestions) {
        preferences->discardUnsaved();
        return true;
    }
    UnsavedSettingsChoice choice = askAboutUnsavedSettings(this, preferences, false);
    if (choice == UnsavedSettingsChoice::Wait)
        choice = askAboutUnsavedSettings(this, preferences, true);
    switch (choice) {
    case UnsavedSettingsChoice::Saved:
        return true;
    case UnsavedSettingsChoice::QuitWithoutSaving:
        preferences->discardUnsaved();
        return true;
    case UnsavedSettingsChoice::Wait:
    case UnsavedSettingsChoice::KeepOpen:
        break;
    }
    return false;
}

// Save returns whatever saveTyping returns, so a failed save keeps the window open. Cancel, Escape
// or closing the box also keeps it open.
bool MainWindow::registerTypingSavedOrLetGo()
{
    if (!m_registerPage->hasTyping())
        return true;
    if (m_closingWithoutQuestions) {
        m_registerPage->discardTyping();
        return true;
    }
    QMessageBox box(QMessageBox::Question, tr("Unsaved Transaction"),
        tr("The transaction typed in the register is not saved. Save it before Tallyra closes?"), QMessageBox::NoButton,
        this);
    QPushButton *save = box.addButton(tr("&Save"), QMessageBox::AcceptRole);
    QPushButton *discard = box.addButton(tr("&Discard"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    UserPrompts::current()->runDialog(&box);
    if (box.clickedButton() == save)
        return m_registerPage->saveTyping();
    if (box.clickedButton() == discard) {
        m_registerPage->discardTyping();
        return true;
    }
    return false;
}

// The flag makes the closing questions discard instead of asking, and it skips the report of a
// lost data file.
void MainWindow::closeWithoutQuestions()
{
    m_closingWithoutQuestions = true;
    close();
}

// Each check that ignores the event returns before the geometry is saved. The saved geometry is
// therefore that of the close that actually happens.
void MainWindow::closeEvent(QCloseEvent *event)
{
    // A restore the person asked for ends first, whole, and the window
    // closes after it; until then it shows its progress.
    BackupRestorer *restorer = m_state->backupRestorer();
    if (restorer->isRunning()) {
        event->ignore();
        // Repeated close attempts during a restore connect only once. The single-shot connection
        // fires close() again when the restore finishes.
        if (!m_closeAfterRestore) {
            m_closeAfterRestore = true;
            connect(restorer, &BackupRestorer::finished, this, [this] {
                m_closeAfterRestore = false;
                close();
            }, Qt::SingleShotConnection);
        }
        return;
    }
    // What was typed and not saved is the person's to keep or let go.
    if (!registerTypingSavedOrLetGo() || !settingsSavedOrLetGo()) {
        event->ignore();
        return;
    }
    // A file put over the data file since the last save is told before the
    // window goes, with where the program's own changes were kept.
    if (!m_closingWithoutQuestions && !m_state->database()->checkHeldFile())
        reportDataFileLost();
    // Saved only once the window really closes, so a cancelled close writes nothing.
    QSettings settings = windowSettings();
    settings.setValue(QStringLiteral("mainwindow/geometry"), saveGeometry());
    if (m_splitter)
        settings.setValue(QStringLiteral("mainwindow/splitter"), m_splitter->saveState());
    QMainWindow::closeEvent(event);
}

// ---- Menus and shortcuts --------------------------------------------------

void MainWindow::setupMenuBar()
{
    // Builds the menus once. The Sign Out action's visibility and the account action's status tip
    // are changed later by updateAuthUI.
    QMenuBar *bar = menuBar();

    QMenu *file = bar->addMenu(tr("&File"));
    // Acts only while the register is the page shown.
    file->addAction(tr("&New Transaction"), QKeySequence(QStringLiteral("Ctrl+N")), this,
        [this] {
            // Not into a register out of sight.
            if (m_pageStack->currentWidget() == m_registerPage)
                m_registerPage->beginNewTransaction();
        });
    file->addAction(tr("New &Account"), QKeySequence(QStringLiteral("Ctrl+Shift+N")), this,
        &MainWindow::showNewAccountDialog);
    file->addSeparator();
    file->addAction(tr("&Import..."), this, &MainWindow::showImportWindow);
    file->addSeparator();
    m_accountAction = file->addAction(tr("Lumora &Account..."), this, &MainWindow::openLumoraAccount);
    m_accountAction->setStatusTip(tr("Sign in or sign up"));
    file->addSeparator();
    m_signOutAction = file->addAction(tr("Sign &Out"), m_state->onlineClient()->authClient(),
        &LumoAccount::AuthClient::logout);
    file->addSeparator();
    // Connected to close(), so Quit goes through closeEvent and its questions.
    QAction *quit = file->addAction(tr("&Quit"), QKeySequence(QKeySequence::Quit), this, &QWidget::close);
    quit->setMenuRole(QAction::QuitRole);

    QMenu *edit = bar->addMenu(tr("&Edit"));
    QAction *find = edit->addAction(tr("&Find..."), QKeySequence(QKeySequence::Find), this,
        &MainWindow::showSearchWindow);
    // Find, Reports, Recurring and Categories are the shortcuts set to work from every window.
    reachFromToolWindows(find);
    edit->addSeparator();
    QAction *preferences = edit->addAction(tr("&Preferences..."), this, &MainWindow::showSettingsWindow);
    preferences->setMenuRole(QAction::PreferencesRole);

    QMenu *account = bar->addMenu(tr("&Account"));
    account->addAction(tr("&Edit..."), this, &MainWindow::showEditAccountDialog);
    account->addAction(tr("&Reconcile..."), QKeySequence(QStringLiteral("Ctrl+R")), this,
        &MainWindow::showReconciliationWindow);
    account->addAction(tr("Reconciliation &History..."), this, &MainWindow::showReconciliationHistoryWindow);
    account->addAction(tr("Rename &Payees..."), this, &MainWindow::showPayeesWindow);
    account->addSeparator();
    account->addAction(tr("&Share..."), this, &MainWindow::showShareAccountDialog);
    account->addSeparator();
    account->addAction(tr("&Delete"), this, &MainWindow::deleteCurrentAccount);

    QMenu *view = bar->addMenu(tr("&View"));
    reachFromToolWindows(view->addAction(tr("&Reports"), QKeySequence(QStringLiteral("Ctrl+2")), this,
        &MainWindow::showReportsWindow));
    reachFromToolWindows(view->addAction(tr("Re&curring Transactions"), QKeySequence(QStringLiteral("Ctrl+3")),
        this, &MainWindow::showRecurringWindow));
    reachFromToolWindows(view->addAction(tr("C&ategories"), QKeySequence(QStringLiteral("Ctrl+4")), this,
        &MainWindow::showCategoriesWindow));

    QMenu *help = bar->addMenu(tr("&Help"));
    QAction *about = help->addAction(tr("&About Lumora Tallyra"), this, &MainWindow::showAbout);
    about->setMenuRole(QAction::AboutRole);
    help->addAction(tr("What's &New..."), this, &MainWindow::showWhatsNew);
    help->addAction(tr("Check for &Updates..."), this, &MainWindow::checkForUpdates);
    help->addAction(tr("Send &Feedback..."), this, &MainWindow::sendFeedback);
    help->addSeparator();
    help->addAction(tr("&Keyboard Shortcuts"), this, &MainWindow::showKeyboardShortcuts);
    // Any non-empty value of the environment variable adds the sample-data commands.
    if (!qgetenv("TALLYRA_DEV").isEmpty()) {
        help->addSeparator();
        help->addAction(tr("Load &Sample Data"), this, &MainWindow::loadSampleData);
        help->addAction(tr("&Clear Sample Data"), this, &MainWindow::clearSampleData);
    }
    new MenuBarEscape(bar);
}

void MainWindow::rebuildAccountShortcuts()
{
    // The old shortcuts are deleted, not only dropped from the list. Otherwise they would stay
    // parented to the window and keep firing.
    qDeleteAll(m_accountShortcuts);
    m_accountShortcuts.clear();
    const int count = std::min(m_accountList->count(), kMaxAccountShortcuts);
    for (int row = 0; row < count; ++row) {
        // Row 0 gets Alt+1, row 8 gets Alt+9 and row 9 gets Alt+0. Only the first
        // kMaxAccountShortcuts rows get one.
        const int digit = (row + 1) % 10;
        auto *shortcut = new QShortcut(QKeySequence(QStringLiteral("Alt+%1").arg(digit)), this);
        shortcut->setContext(Qt::WindowShortcut);
        // The id is copied into the lambda when the shortcuts are built. A rebuilt list builds new
        // shortcuts, so a key never selects an account's old row.
        const QString id = m_accountList->item(row)->data(Qt::UserRole).toString();
        connect(shortcut, &QShortcut::activated, this, [this, id] { selectAccount(id); });
        m_accountShortcuts.append(shortcut);
    }
}

// ---- Tool windows ---------------------------------------------------------

void MainWindow::presentWindow(QWidget *window, const QString &title, const QSize &size, QWidget *parent)
{
    // The parent and the size are set only on the first call, when the window has no parent. Later
    // calls restore it from minimised, show it if hidden, and bring it forward.
    window->setWindowTitle(title);
    // The first time only: later the window keeps the size and place the
    // user gave it.
    if (!window->parentWidget()) {
        window->setParent(parent, Qt::Window);
        WindowSize::resizeToFit(window, size);
    }
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    if (window->isHidden())
        window->show();
    window->raise();
    window->activateWindow();
}

void MainWindow::showReportsWindow()
{
    // Created once and kept. It is refreshed each time it is shown.
    if (!m_reportsWindow) {
        m_reportsWindow = new ReportsScreen(m_state);
        ReportsScreen *window = m_reportsWindow;
        // The busy state is keyed by the window, so the status bar tracks this window apart from
        // the register and search.
        connect(window, &ReportsScreen::busyChanged, m_statusBar,
                [this, window](bool busy) { m_statusBar->setBusy(window, busy); });
    }
    m_reportsWindow->refresh();
    presentWindow(m_reportsWindow, tr("Reports"), QSize(800, 600), this);
}

void MainWindow::showRecurringWindow()
{
    if (!m_recurringWindow) {
        m_recurringWindow = new RecurringScreen(m_state);
        // Posting from the window changes transactions, so both the register and the balances are
        // refreshed.
        connect(m_recurringWindow, &RecurringScreen::transactionsChanged, this, [this] {
            reloadRegister();
            onAccountsChanged();
        });
        // A hidden window is refreshed when it is shown again.
        RecurringScreen *window = m_recurringWindow;
        connect(m_state->recurringRepository(), &RecurringRepository::recurringChanged, window, [window] {
            if (window->isVisible())
                window->refresh();
        });
    }
    m_recurringWindow->refresh();
    presentWindow(m_recurringWindow, tr("Recurring Transactions"), QSize(700, 500), this);
}

// The filter lists are reloaded before the window is shown, and the search field gets focus after.
void MainWindow::showSearchWindow()
{
    if (!m_searchWindow) {
        m_searchWindow = new SearchScreen(m_state);
        SearchScreen *window = m_searchWindow;
        connect(window, &SearchScreen::busyChanged, m_statusBar,
                [this, window](bool busy) { m_statusBar->setBusy(window, busy); });
        connect(window, &SearchScreen::errorMessage, this,
            [this](const QString &text) { m_statusBar->showMessage(text, 5000); });
    }
    m_searchWindow->reloadFilterCombos();
    presentWindow(m_searchWindow, tr("Search Transactions"), QSize(800, 550), this);
    m_searchWindow->focusSearchField();
}

void MainWindow::showCategoriesWindow()
{
    if (!m_categoriesWindow)
        m_categoriesWindow = new CategoriesScreen(m_state);
    m_categoriesWindow->reload();
    presentWindow(m_categoriesWindow, tr("Categories"), QSize(600, 500), this);
}

void MainWindow::showSettingsWindow()
{
    if (!m_settingsWindow) {
        m_settingsWindow = new SettingsScreen(m_state);
        connect(m_settingsWindow, &SettingsScreen::deletedAccountRestored, this, &MainWindow::onAccountsChanged);
    }
    m_settingsWindow->refresh();
    presentWindow(m_settingsWindow, tr("Preferences"), QSize(500, 550), this);
}

void MainWindow::showImportWindow()
{
    if (!m_importWindow) {
        m_importWindow = new ImportScreen(m_state);
        connect(m_importWindow, &ImportScreen::importCompleted, this, [this] {
            reloadRegister();
            onAccountsChanged();
        });
    }
    m_importWindow->refreshAccounts();
    presentWindow(m_importWindow, tr("Import Transactions"), QSize(650, 600), this);
}

void MainWindow::showPayeesWindow()
{
    if (!m_payeesWindow) {
        m_payeesWindow = new PayeeScreen(m_state);
        connect(m_payeesWindow, &PayeeScreen::payeesChanged, this, &MainWindow::reloadRegister);
    }
    m_payeesWindow->reloadPayees();
    presentWindow(m_payeesWindow, tr("Payee Management"), QSize(550, 500), this);
}

// Needs a current account. A missing account record leaves the title without a name.
void MainWindow::showReconciliationWindow()
{
    const QString id = m_state->currentAccountId();
    if (id.isEmpty()) {
        showStatusMessage(tr("Select an account first"), 3000);
        return;
    }
    const std::optional<Account> account = m_state->accountRepository()->findById(id);
    // A fresh window each time: two statements may be open side by side.
    auto *window = new ReconciliationScreen(m_state);
    // The window deletes itself when closed. Finishing or cancelling closes it, and finishing
    // first refreshes the register and the list.
    window->setAttribute(Qt::WA_DeleteOnClose);
    connect(window, &ReconciliationScreen::reconciliationCompleted, this, [this, window] {
        reloadRegister();
        onAccountsChanged();
        window->close();
    });
    connect(window, &ReconciliationScreen::cancelled, window, &QWidget::close);
    window->setAccount(id);
    presentWindow(window, tr("Reconcile \u2014 %1").arg(account ? account->name : QString()), QSize(1100, 720),
        this);
}

void MainWindow::showReconciliationHistoryWindow()
{
    const QString id = m_state->currentAccountId();
    if (id.isEmpty()) {
        showStatusMessage(tr("Select an account first"), 3000);
        return;
    }
    // A single window shared by all accounts, pointed at the current one each time it is shown.
    if (!m_historyWindow)
        m_historyWindow = new ReconciliationHistoryScreen(m_state);
    m_historyWindow->setAccount(id);
    presentWindow(m_historyWindow, tr("Reconciliation History"), QSize(750, 500), this);
}

// Does nothing when signed out. The window is created on first use and kept, and each call
// switches it to the given tab.
void MainWindow::showLumoraAccountScreen(LumoAccount::AccountScreen::Tab tab)
{
    // The online account window exists only for a signed-in user.
    if (!isSignedIn())
        return;
    if (!m_accountWindow) {
        m_accountWindow = new LumoAccount::AccountScreen(m_state->onlineClient());
        m_accountWindow->setWindowTitle(tr("Lumora Account"));
        connect(m_accountWindow, &LumoAccount::AccountScreen::logoutRequested, m_state->onlineClient()->authClient(),
            &LumoAccount::AuthClient::logout);
    }
    m_accountWindow->showTab(tab);
    m_accountWindow->refresh();
    presentWindow(m_accountWindow, tr("Lumora Account"), QSize(600, 550), this);
}

void MainWindow::showLumoraAccountScreen()
{
    showLumoraAccountScreen(LumoAccount::AccountScreen::Profile);
}

// ---- Help commands --------------------------------------------------------

void MainWindow::showAbout()
{
    // The version is HTML-escaped because the text is rich text.
    const QString text = tr("<h3>Lumora Tallyra</h3>"
                            "<p>Version %1</p>"
                            "<p>A digital tallyra register for tracking household finances.</p>"
                            "<p>Made by Lumora. All rights reserved.</p>"
                            "<p><a href=\"https://lumora.invalid/tallyra\">lumora.invalid/tallyra</a></p>"
                            "<p><small>This application uses the Qt framework under the GNU Lesser General "
                            "Public License version 3. See <a href=\"https://www.qt.io\">qt.io</a> and "
                            "<a href=\"https://download.qt.io/official_releases/qt/\">the Qt source code</a>."
                            "</small></p>")
                             .arg(QCoreApplication::applicationVersion().toHtmlEscaped());
    // A box of its own rather than QMessageBox::about, whose links go to
    // the desktop directly: here they go the one browser path, so a missing
    // browser is reported with the address.
    QMessageBox box(QMessageBox::NoIcon, tr("About Lumora Tallyra"), text, QMessageBox::Ok, this);
    const QIcon icon = box.windowIcon();
    box.setIconPixmap(icon.pixmap(icon.actualSize(QSize(64, 64))));
    // Labels that open links themselves are switched to linkActivated, so each link goes through
    // the program's own browser opener.
    for (QLabel *label : box.findChildren<QLabel *>()) {
        if (!label->openExternalLinks())
            continue;
        label->setOpenExternalLinks(false);
        connect(label, &QLabel::linkActivated, &box,
            [](const QString &link) { LumoAccount::openInBrowser(QUrl(link)); });
    }
    UserPrompts::current()->runDialog(&box);
}

void MainWindow::showKeyboardShortcuts()
{
    // NativeText shows each key in the platform's own notation. The result is escaped because the
    // table is HTML.
    auto key = [](const char *sequence) {
        return QKeySequence(QString::fromLatin1(sequence)).toString(QKeySequence::NativeText).toHtmlEscaped();
    };
    // The first arg call fills %1 to %8, its lowest-numbered placeholders. The second call then
    // finds %9 to %13 as the lowest left and fills them in order.
    const QString text =
        tr("<h3>Register</h3><table cellspacing='6'>"
           "<tr><td><b>%1</b></td><td>Save transaction</td></tr>"
           "<tr><td><b>%2</b></td><td>Insert new transaction</td></tr>"
           "<tr><td><b>%3</b></td><td>Delete current transaction</td></tr>"
           "<tr><td><b>Tab / Shift+Tab</b></td><td>Next / previous field</td></tr>"
           "<tr><td><b>' (apostrophe)</b></td><td>Copy value from field above</td></tr></table>"
           "<h3>Date Field</h3><table cellspacing='6'>"
           "<tr><td><b>t</b></td><td>Today</td></tr>"
           "<tr><td><b>+ / -</b></td><td>Next / previous day</td></tr>"
           "<tr><td><b>m / h</b></td><td>First / last day of month</td></tr>"
           "<tr><td><b>y / r</b></td><td>First / last day of year</td></tr>"
           "<tr><td><b>w / k</b></td><td>First / last day of week</td></tr></table>"
           "<h3>General</h3><table cellspacing='6'>"
           "<tr><td><b>%4</b></td><td>New transaction</td></tr>"
           "<tr><td><b>%5</b></td><td>New account</td></tr>"
           "<tr><td><b>%6</b></td><td>Reconcile account</td></tr>"
           "<tr><td><b>%7</b></td><td>Search transactions</td></tr>"
           "<tr><td><b>%8</b></td><td>Reports</td></tr>"
           "<tr><td><b>%9</b></td><td>Recurring transactions</td></tr>"
           "<tr><td><b>%10</b></td><td>Categories</td></tr></table>"
           "<h3>Accounts</h3><table cellspacing='6'>"
           "<tr><td><b>%11 &ndash; %12</b></td><td>Switch to account 1&ndash;9</td></tr>"
           "<tr><td><b>%13</b></td><td>Switch to account 10</td></tr></table>")
            .arg(key("Ctrl+Return"), key("Ctrl+I"), key("Ctrl+D"), key("Ctrl+N"), key("Ctrl+Shift+N"),
                key("Ctrl+R"), key("Ctrl+F"), key("Ctrl+2"))
            .arg(key("Ctrl+3"), key("Ctrl+4"), key("Alt+1"), key("Alt+9"), key("Alt+0"));
    UserPrompts::current()->information(this, tr("Keyboard Shortcuts"), text);
}

namespace {

// In order: show progress text, hide progress, and show a timed message. All go to the given
// status bar.
LumoUpdate::StatusCallbacks statusCallbacks(StatusBar *statusBar)
{
    return {[statusBar](const QString &text) { statusBar->showProgress(text); },
        [statusBar] { statusBar->hideProgress(); },
        [statusBar](const QString &text, int milliseconds) { statusBar->showMessage(text, milliseconds); }};
}

} // namespace

void MainWindow::showWhatsNew()
{
    LumoUpdate::showWhatsNewFromMenu(makeUpdateConfig(), tr("Lumora Tallyra"), this, statusCallbacks(m_statusBar));
}

void MainWindow::checkForUpdates()
{
    LumoUpdate::checkForUpdatesInteractive(makeUpdateConfig(), tr("Lumora Tallyra"), this,
        statusCallbacks(m_statusBar));
}

void MainWindow::sendFeedback()
{
    // The parent is not used by openFeedbackPage.
    openFeedbackPage(makeFeedbackConfig(), this);
}

namespace {

SampleDataService::Repositories sampleDataRepositories(AppState *state)
{
    return {state->accountRepository(), state->transactionRepository(), state->recurringRepository(),
            state->reconciliationRepository()};
}

} // namespace

void MainWindow::loadSampleData()
{
    // A local service over the shared database and repositories; it lives only for this call.
    SampleDataService sampleData(m_state->database(), sampleDataRepositories(m_state));
    if (sampleData.hasSampleData()) {
        UserPrompts::current()->information(this, tr("Sample Data"), tr("Sample data is already loaded."));
        return;
    }
    QString reason;
    if (!sampleData.loadSampleData(&reason)) {
        UserPrompts::current()->warning(this, tr("Sample Data"),
            plainTextMessage(SampleDataService::loadFailedMessage(reason)));
        return;
    }
    // Sample accounts and transactions were written, so both the list and the register are
    // refreshed.
    onAccountsChanged();
    reloadRegister();
    showStatusMessage(tr("Sample data loaded"), 3000);
}

void MainWindow::clearSampleData()
{
    SampleDataService sampleData(m_state->database(), sampleDataRepositories(m_state));
    if (!sampleData.hasSampleData()) {
        UserPrompts::current()->information(this, tr("Sample Data"), tr("No sample data to clear."));
        return;
    }
    QStringList kept;
    QString reason;
    // On success, kept is filled with the names of accounts that stay.
    if (!sampleData.clearSampleData(&kept, &reason)) {
        UserPrompts::current()->warning(this, tr("Sample Data"),
            plainTextMessage(SampleDataService::clearFailedMessage(reason)));
        return;
    }
    // The page shown has no account; the account that was current may be gone.
    leaveCurrentAccount();
    onAccountsChanged();
    // Longer when it names the accounts that stay.
    showStatusMessage(SampleDataService::clearedMessage(kept), kept.isEmpty() ? 3000 : 8000);
}

// ---- Account commands -----------------------------------------------------

void MainWindow::reportAccountSaveFailure()
{
    // Reads the database's last failure. With no reason, a generic message is shown instead.
    const QString reason = WriteResultPrompt::failureReason(m_state->database());
    UserPrompts::current()->warning(this, tr("Save Failed"),
        reason.isEmpty() ? tr("The account could not be saved.")
                         : plainTextMessage(tr("The account could not be saved: %1.").arg(reason)));
}

void MainWindow::reportDataFileLost()
{
    // Shown at most once per window: std::exchange sets the flag and returns its old value.
    if (std::exchange(m_dataFileLossTold, true))
        return;
    const Database *database = m_state->database();
    const QString path = QDir::toNativeSeparators(database->heldFile().path);
    // An uncertain check and a known replacement get different messages. Both say that nothing
    // more can be saved.
    QString text = database->heldFileInDoubt()
                       ? tr("Tallyra cannot tell whether the data file %1 was replaced while it was running, so "
                            "nothing more can be saved. The files in its folder are left as they are.")
                             .arg(path)
                       : tr("The data file %1 was moved, replaced or removed while Tallyra was running, so nothing "
                            "more can be saved.")
                             .arg(path);
    // An empty path means no changes were set aside, and that sentence is left out.
    const QString setAside = database->setAsideLog();
    if (!setAside.isEmpty())
        text += QStringLiteral("\n\n")
                + tr("Tallyra's latest changes to that file are kept in %1.").arg(QDir::toNativeSeparators(setAside));
    text += QStringLiteral("\n\n") + tr("Quit Tallyra and start it again.");
    UserPrompts::current()->warning(this, tr("Data File Unavailable"), plainTextMessage(text));
}

void MainWindow::showNewAccountDialog()
{
    AccountFormDialog dialog(this);
    // A failed save keeps the dialog, and what was typed, for another try.
    while (UserPrompts::current()->runDialog(&dialog) == QDialog::Accepted) {
        const Account account = dialog.account();
        if (account.name.isEmpty())
            return;
        if (!m_state->accountOperations()->createAccountWithOpeningBalance(account, dialog.openingBalanceDate(),
                tr("Opening Balance"))) {
            reportAccountSaveFailure();
            continue;
        }
        // The new account becomes current and its register is shown.
        selectAccount(account.id);
        return;
    }
}

void MainWindow::showEditAccountDialog()
{
    const QString id = m_state->currentAccountId();
    if (id.isEmpty()) {
        showStatusMessage(tr("Select an account first"), 3000);
        return;
    }
    const std::optional<Account> stored = m_state->accountRepository()->findById(id);
    if (!stored)
        return;

    const std::optional<Transaction> opening = m_state->transactionRepository()->findOpeningBalance(id);
    AccountFormDialog dialog(*stored, opening, this);
    // When holdsAmounts gives no answer, the account is treated as holding transactions.
    dialog.setHasTransactions(m_state->accountRepository()->holdsAmounts(id).value_or(true));
    // A failed save keeps the dialog, and what was typed, for another try.
    while (UserPrompts::current()->runDialog(&dialog) == QDialog::Accepted) {
        AccountEdit edit{*stored, opening, dialog.account(), std::nullopt};
        bool change = dialog.openingBalanceChanged();
        // Asks before changing an existing opening balance. A first opening balance is added
        // without asking.
        if (change && opening) {
            change = askYesNo(QMessageBox::Question, tr("Starting Balance"),
                tr("Change the opening balance?\n\nEvery balance in this account will shift."));
        }
        if (change)
            edit.openingBalance = {dialog.openingBalanceCents(), dialog.openingBalanceDate(), tr("Opening Balance")};
        // The dialogs ran their own event loops: the write checks that the
        // account is still what the form showed.
        const WriteResult result = m_state->accountOperations()->saveEdit(edit);
        // The loop ends on a written edit, or on a refusal that reportRefusal handled. A currency
        // refusal it leaves is marked in the dialog, and the dialog runs again.
        if (result == WriteResult::Written
            || WriteResultPrompt::reportRefusal(result, WriteResultPrompt::Subject::Account, this))
            break;
        if (result == WriteResult::CurrencyRefused)
            dialog.refuseCurrencyChange();
        else
            reportAccountSaveFailure();
    }
    // Runs after any exit from the loop, Cancel included, so the list and register show what is
    // stored now.
    onAccountsChanged();
    reloadRegister();
}

void MainWindow::deleteAccount(const QString &accountId)
{
    const std::optional<Account> account = m_state->accountRepository()->findById(accountId);
    // A missing or already deleted account skips the question. AccountNotLive then goes to
    // reportRefusal.
    WriteResult result = WriteResult::AccountNotLive;
    if (account && !account->deletedAt) {
        if (!askYesNo(QMessageBox::Warning, tr("Delete Account"),
                tr("Delete \"%1\"?\n\nAll transactions, recurring entries, and reconciliation history for this "
                   "account will be removed. You can restore it from Preferences \u2192 Data & Sync.")
                    .arg(account->name))) {
            return;
        }
        result = m_state->accountOperations()->deleteAccount(accountId);
    }
    if (result != WriteResult::Written
        && !WriteResultPrompt::reportRefusal(result, WriteResultPrompt::Subject::Account, this)) {
        const QString reason = WriteResultPrompt::failureReason(m_state->database());
        UserPrompts::current()->warning(this, tr("Delete Failed"),
            reason.isEmpty()
                ? tr("The account could not be deleted. Nothing was changed.")
                : plainTextMessage(tr("The account could not be deleted: %1. Nothing was changed.").arg(reason)));
        return;
    }
    // Deleted here or, before the command, elsewhere: either way it is gone.
    if (accountId == m_state->currentAccountId())
        leaveCurrentAccount();
    onAccountsChanged();
}

void MainWindow::deleteCurrentAccount()
{
    const QString id = m_state->currentAccountId();
    if (id.isEmpty()) {
        showStatusMessage(tr("Select an account first"), 3000);
        return;
    }
    deleteAccount(id);
}

void MainWindow::showShareAccountDialog()
{
    const QString id = m_state->currentAccountId();
    if (id.isEmpty()) {
        showStatusMessage(tr("Select an account first"), 3000);
        return;
    }
    const std::optional<Account> account = m_state->accountRepository()->findById(id);
    if (!account)
        return;

    // Signed out, Learn More leads to sign-in through openLumoraAccount. Cancel does nothing.
    if (!isSignedIn()) {
        QMessageBox box(QMessageBox::Information, tr("Sign In Required"), tr("Sharing requires a Lumora account."),
            QMessageBox::NoButton, this);
        QPushButton *learnMore = box.addButton(tr("Learn More"), QMessageBox::AcceptRole);
        box.addButton(QMessageBox::Cancel);
        box.setDefaultButton(learnMore);
        UserPrompts::current()->runDialog(&box);
        if (box.clickedButton() == learnMore)
            openLumoraAccount();
        return;
    }

    LumoAccount::ShareMembersDialog::Texts texts;
    texts.title = tr("Share Account");
    texts.heading = tr("Sharing: %1").arg(account->name);
    texts.description = tr("Share this account with members of your Lumora family group. They'll see the same "
                           "register, balances, and reconciliation history on their devices.");
    texts.withAccessLabel = tr("Shared with");
    texts.noSharesText = tr("Not shared with anyone yet.");
    texts.shareButtonText = tr("Share");
    texts.removeButtonToolTip = tr("Remove access");
    texts.closeButtonText = tr("Close");
    texts.shareRole = QStringLiteral("member");
    texts.shareErrorTitle = tr("Share Failed");
    texts.removeErrorTitle = tr("Remove Failed");
    texts.removeConfirmTitle = tr("Remove Share");
    texts.removeConfirmText = tr("Remove %1's access to this account?");
    LumoAccount::ShareMembersDialog dialog(m_state->onlineClient(), m_state->sharingService(), id, texts, this);
    // Any change to the shares schedules a sync.
    connect(&dialog, &LumoAccount::ShareMembersDialog::sharingChanged, m_state->syncEngine(),
        &SyncEngine::scheduleSync);
    UserPrompts::current()->runDialog(&dialog);
}

// ---- Automatic posting ----------------------------------------------------

void MainWindow::autoPostRecurring()
{
    m_autoPost->run();
}

// A failure on a busy database returns Busy before any posts from this pass are announced. Other
// failures are shown for ten seconds.
BusyRetry::Outcome MainWindow::postDueRecurring()
{
    RecurringService *recurring = m_state->recurringService();
    const int posted = recurring->processAutoPost();
    if (!recurring->failureReason().isEmpty()) {
        if (m_state->database()->lastFailure().isBusy())
            return BusyRetry::Outcome::Busy;
        showStatusMessage(RecurringService::postFailedMessage(recurring->failureReason()), 10000);
    }
    if (posted > 0) {
        // %n with the count picks the plural form in translation.
        showStatusMessage(tr("Auto-posted %n recurring transaction(s)", nullptr, posted), 5000);
        onAccountsChanged();
    }
    return BusyRetry::Outcome::Done;
}

void MainWindow::updateRecurringDue()
{
    m_statusBar->setRecurringDueCount(m_state->recurringService()->pendingCount());
}

// ---- Sign-in and sync -----------------------------------------------------

void MainWindow::connectAuthAndSyncSignals()
{
    // Connected once, from the constructor. The final updateAuthUI call sets the starting state.
    LumoAccount::AuthClient *auth = m_state->onlineClient()->authClient();
    SyncEngine *sync = m_state->syncEngine();
    connect(auth, &LumoAccount::AuthClient::stateChanged, this, &MainWindow::updateAuthUI);
    connect(auth, &LumoAccount::AuthClient::loginSucceeded, this, &MainWindow::onLoginSucceeded);
    connect(auth, &LumoAccount::AuthClient::loginFailed, this, &MainWindow::onLoginFailed);
    connect(m_state->onlineClient()->tokenManager(), &LumoAccount::TokenManager::tokensNotSaved, this,
            &MainWindow::onTokensNotSaved);
    connect(sync, &SyncEngine::stateChanged, this, &MainWindow::onSyncStateChanged);
    connect(sync, &SyncEngine::syncCompleted, this, &MainWindow::onSyncCompleted);
    connect(sync, &SyncEngine::syncFailed, this, &MainWindow::onSyncFailed);
    connect(sync, &SyncEngine::dataChanged, this, &MainWindow::onSyncDataChanged);
    updateAuthUI();
}

// Signed out: hides Sign Out and shows the welcome page, which marks an expired session if a
// sign-in ever succeeded. Signed in: keeps the register or empty page if one is shown, otherwise
// selects the current account or shows the empty page.
void MainWindow::updateAuthUI()
{
    const bool signedIn = isSignedIn();
    m_signOutAction->setVisible(signedIn);
    m_accountAction->setStatusTip(signedIn ? tr("Manage your account") : tr("Sign in or sign up"));
    if (!signedIn) {
        m_statusBar->setSyncStatus(tr("Not signed in"));
        // Written by the application state when a sign-in succeeds.
        m_welcomePage->setSessionExpired(QSettings().value(QStringLiteral("auth/hasSignedInBefore"), false).toBool());
        showPage(m_welcomePage);
        return;
    }
    m_statusBar->setSyncStatus(SyncEngine::stateToString(m_state->syncEngine()->state()));
    m_welcomePage->setSessionExpired(false);
    if (m_pageStack->currentWidget() == m_registerPage || m_pageStack->currentWidget() == m_emptyStatePage)
        return;
    const QString currentId = m_state->currentAccountId();
    if (!currentId.isEmpty())
        selectAccount(currentId);
    else
        showPage(m_emptyStatePage);
}

void MainWindow::onLoginSucceeded()
{
    showStatusMessage(tr("Signed in successfully"), 3000);
}

void MainWindow::onLoginFailed(const QString &error)
{
    showStatusMessage(tr("Sign-in failed: %1").arg(error), 5000);
}

void MainWindow::onTokensNotSaved(const QString &reason)
{
    showStatusMessage(reason.isEmpty()
            ? tr("Your sign-in could not be saved. Tallyra may ask you to sign in again at its next start.")
            : tr("Your sign-in could not be saved: %1. Tallyra may ask you to sign in again at its next start.")
                  .arg(reason),
        10000);
}

void MainWindow::onSyncStateChanged(SyncEngine::SyncState state)
{
    // A sync still running at sign-out ends after it: the user is signed out
    // and that is what the status says.
    if (!isSignedIn())
        return;
    m_statusBar->setSyncStatus(SyncEngine::stateToString(state));
}

void MainWindow::onSyncCompleted()
{
    showStatusMessage(tr("Sync complete"), 2000);
}

void MainWindow::onSyncFailed(const QString &error)
{
    if (!isSignedIn())
        return;
    showStatusMessage(tr("Sync failed: %1").arg(error), 5000);
}

void MainWindow::onSyncDataChanged()
{
    // Data pulled by sync can touch any account, so every balance is read again and the register
    // reloads.
    onAccountsChanged();
    reloadRegister();
}

// ---- Feedback -------------------------------------------------------------

void openFeedbackPage(const FeedbackConfig &config, QWidget *parent)
{
    Q_UNUSED(parent);
    // Adds a trailing slash to the path if it has none. setQuery then replaces any query in the
    // configured URL. For example, a path of "/feedback" becomes "/feedback/?tags=" followed by
    // the app id.
    QUrl url = config.feedbackUrl;
    const QString path = url.path(QUrl::FullyDecoded);
    if (!path.endsWith(QLatin1Char('/')))
        url.setPath(path + QLatin1Char('/'));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("tags"), config.appId);
    url.setQuery(query);
    LumoAccount::openInBrowser(url);
}

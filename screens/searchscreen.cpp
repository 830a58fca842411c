/*
 * Searches transactions by text, account, category, date range and cleared mark, and lists the
 * matches in a register-style table whose rows are acted on through a context menu or a double
 * click. Typing waits for a pause on a single-shot timer; every other change of criteria calls
 * performSearch at once, which hands the query to a LatestRead reader and fills the list when its
 * result comes back. m_shownCriteria records which query the listed rows answer, so a new query
 * empties the list and shows "Searching…" while a repeat keeps its rows. Each row action first
 * reloads the stored transaction, refuses it if it changed since the search, and searches again
 * after a change.
 */
#include "screens/searchscreen.h"

#include "app/appstate.h"
#include "data/accountrepository.h"
#include "data/categoryrepository.h"
#include "data/transactionrepository.h"
#include "register/categoryitems.h"
#include "register/registermodel.h"
#include "register/wrappingrowlayout.h"
#include "register/transactionactions.h"
#include "register/writeresultprompt.h"
#include "register/transactiondetailsdialog.h"
#include "register/userprompts.h"
#include "screens/screentext.h"
#include "services/latestread.h"
#include "ui/listcolumnfit.h"
#include "ui/palettehelpers.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopedValueRollback>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace {

// Each keystroke restarts this delay, so typing "rent" quickly runs one search 300 ms after the
// last letter rather than four.
constexpr int kTypingDelayMs = 300;

} // namespace

SearchScreen::SearchScreen(AppState *app, QWidget *parent)
    : QWidget(parent)
    , m_app(app)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);

    m_searchEdit = new QLineEdit(this);
    m_searchEdit->setObjectName(QStringLiteral("searchEdit"));
    m_searchEdit->setPlaceholderText(tr("Search payee, memo, check number..."));
    m_searchEdit->setClearButtonEnabled(true);
    layout->addWidget(m_searchEdit);

    // The reader's running state is passed on as busyChanged, and its read failures take the same
    // path as a failure reported inside a result.
    m_reader = new LatestRead(m_app->database(), this);
    connect(m_reader, &LatestRead::runningChanged, this, &SearchScreen::busyChanged);
    connect(m_reader, &LatestRead::readFailed, this, &SearchScreen::showFailure);

    m_typingTimer = new QTimer(this);
    m_typingTimer->setObjectName(QStringLiteral("typingTimer"));
    m_typingTimer->setSingleShot(true);
    m_typingTimer->setInterval(kTypingDelayMs);
    connect(m_typingTimer, &QTimer::timeout, this, &SearchScreen::performSearch);
    // performSearch stops this timer, so a search started by another filter is not repeated when a
    // pending typing timeout would have fired.
    connect(m_searchEdit, &QLineEdit::textChanged, m_typingTimer, qOverload<>(&QTimer::start));

    // The lists first, the date range and the cleared mark after them; in a
    // narrow window (a large font) the latter move to a line of their own.
    auto *filters = new WrappingRowLayout;
    auto *lists = new QWidget(this);
    auto *listsRow = new QHBoxLayout(lists);
    listsRow->setContentsMargins(0, 0, 0, 0);
    auto *range = new QWidget(this);
    auto *rangeRow = new QHBoxLayout(range);
    rangeRow->setContentsMargins(0, 0, 0, 0);
    listsRow->addWidget(new QLabel(tr("Account:"), this));
    m_accountCombo = new QComboBox(this);
    m_accountCombo->setObjectName(QStringLiteral("accountCombo"));
    listsRow->addWidget(m_accountCombo);
    listsRow->addWidget(new QLabel(tr("Category:"), this));
    m_categoryCombo = new QComboBox(this);
    m_categoryCombo->setObjectName(QStringLiteral("categoryCombo"));
    listsRow->addWidget(m_categoryCombo);
    listsRow->addStretch();
    // Long account and category names widen the lists, not the window.
    for (QComboBox *combo : {m_accountCombo, m_categoryCombo}) {
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(16);
        combo->view()->setTextElideMode(Qt::ElideNone);
    }
    m_dateRangeCheck = new QCheckBox(tr("Date range:"), this);
    m_dateRangeCheck->setObjectName(QStringLiteral("dateRangeCheck"));
    rangeRow->addWidget(m_dateRangeCheck);
    // The range defaults to the month ending today but is off until its box is ticked.
    const QDate today = QDate::currentDate();
    m_fromEdit = new QDateEdit(today.addMonths(-1), this);
    m_fromEdit->setObjectName(QStringLiteral("fromEdit"));
    rangeRow->addWidget(m_fromEdit);
    rangeRow->addWidget(new QLabel(tr("to"), this));
    m_toEdit = new QDateEdit(today, this);
    m_toEdit->setObjectName(QStringLiteral("toEdit"));
    rangeRow->addWidget(m_toEdit);
    for (QDateEdit *edit : {m_fromEdit, m_toEdit}) {
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
        // The date edits start disabled and a date change searches only while the range is ticked,
        // because currentFilter ignores the dates otherwise.
        edit->setEnabled(false);
        connect(edit, &QDateEdit::dateChanged, this, [this] {
            if (m_dateRangeCheck->isChecked())
                performSearch();
        });
    }
    m_clearedCheck = new QCheckBox(tr("Cleared only"), this);
    m_clearedCheck->setObjectName(QStringLiteral("clearedCheck"));
    rangeRow->addWidget(m_clearedCheck);
    filters->addWidget(lists, 1);
    filters->addWidget(range);
    layout->addLayout(filters);

    m_errorLabel = createErrorLabel(this);
    layout->addWidget(m_errorLabel);

    // Clearing and refilling the lists fires currentIndexChanged for each step; m_refilling
    // silences those so reloadFilterCombos runs a single search at the end.
    const auto searchUnlessRefilling = [this] {
        if (!m_refilling)
            performSearch();
    };
    connect(m_accountCombo, &QComboBox::currentIndexChanged, this, searchUnlessRefilling);
    connect(m_categoryCombo, &QComboBox::currentIndexChanged, this, searchUnlessRefilling);
    // Ticking or unticking the range changes the filter either way, so it searches without any
    // guard.
    connect(m_dateRangeCheck, &QCheckBox::toggled, this, [this](bool checked) {
        m_fromEdit->setEnabled(checked);
        m_toEdit->setEnabled(checked);
        performSearch();
    });
    connect(m_clearedCheck, &QCheckBox::toggled, this, &SearchScreen::performSearch);

    m_model = new RegisterModel(this);
    m_model->setShowNewRow(false);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("resultTable"));
    m_table->setModel(m_model);
    m_table->setAlternatingRowColors(true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setColumnHidden(RegisterModel::BalanceColumn, true);
    // Dates and amounts whole; short of room the memo gives way first, the payee last.
    new ListColumnFit(m_table, {RegisterModel::PayeeColumn, RegisterModel::CategoryColumn, RegisterModel::MemoColumn},
                      this);
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_table, &QWidget::customContextMenuRequested, this, &SearchScreen::onContextMenu);
    connect(m_table, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &index) { onRowDoubleClicked(index.row()); });
    layout->addWidget(m_table, 1);

    // The label sits centred over the table's viewport through its own layout and lets mouse
    // clicks pass through to the rows beneath.
    m_searchingLabel = new QLabel(tr("Searching…"), m_table->viewport());
    m_searchingLabel->setObjectName(QStringLiteral("searchingLabel"));
    m_searchingLabel->setStyleSheet(mutedTextStyle());
    m_searchingLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *overlay = new QVBoxLayout(m_table->viewport());
    overlay->addWidget(m_searchingLabel, 0, Qt::AlignCenter);
    m_searchingLabel->hide();
}

void SearchScreen::reloadFilterCombos()
{
    {
        // The rollback restores m_refilling when this inner block ends, so the guard is already
        // off when the final search runs.
        QScopedValueRollback<bool> guard(m_refilling, true);
        m_accountCombo->clear();
        m_accountCombo->addItem(tr("All Accounts"), QString());
        for (const Account &account : m_app->accountRepository()->listAll())
            m_accountCombo->addItem(account.name, account.id);
        m_categoryCombo->clear();
        m_categoryCombo->addItem(tr("All Categories"), QString());
        for (const CategoryItem &item : categoryItems(m_app->categoryRepository()))
            m_categoryCombo->addItem(item.label, item.id);
    }
    // Both criteria were reset: one search for the whole refill.
    performSearch();
}

void SearchScreen::focusSearchField()
{
    // Selecting the old query lets the next keystroke replace it.
    m_searchEdit->setFocus(Qt::OtherFocusReason);
    m_searchEdit->selectAll();
}

TransactionSearchFilter SearchScreen::currentFilter() const
{
    TransactionSearchFilter filter;
    // Each combo entry carries an id as its data, so the filter holds ids, not the shown names.
    filter.accountId = m_accountCombo->currentData().toString();
    filter.categoryId = m_categoryCombo->currentData().toString();
    // Without the tick the dates stay at the filter's defaults, so no date bound applies.
    if (m_dateRangeCheck->isChecked()) {
        filter.fromDate = m_fromEdit->date();
        filter.toDate = m_toEdit->date();
    }
    // Uncleared rows are never searched for alone.
    if (m_clearedCheck->isChecked())
        filter.cleared = true;
    return filter;
}

void SearchScreen::performSearch()
{
    // A typed search still pending is covered by this one, which reads the current text itself.
    m_typingTimer->stop();
    // The trimmed text is what is compared, so "rent " and "rent" count as the same query and keep
    // the listed rows.
    const Criteria criteria{m_searchEdit->text().trimmed(), currentFilter()};
    const QString &text = criteria.text;
    const TransactionSearchFilter &filter = criteria.filter;
    struct Found
    {
        QList<RegisterRow> rows;
        QHash<QString, Currency> currencies;
        // Why the rows could not be read; empty when they were.
        QString failure;
    };
    // The read lambda captures copies of the text and filter, not the screen, and builds its own
    // repositories on the Database it is given; the second lambda then updates the screen with
    // what it found.
    m_reader->request<Found>(
        [text, filter](Database &database) {
            Found found;
            found.rows = TransactionRepository(&database).search(text, filter, &found.failure);
            // Each row shows its amount as its own account's register does.
            const AccountRepository accounts(&database);
            for (const RegisterRow &row : std::as_const(found.rows)) {
                const QString &accountId = row.transaction.accountId;
                // Each account is looked up once however many rows it has: 500 matches across 3
                // accounts make 3 lookups. An account that cannot be found falls back to USD.
                if (!found.currencies.contains(accountId)) {
                    const std::optional<Account> account = accounts.findById(accountId);
                    found.currencies.insert(accountId, account ? account->currency : Currency::USD);
                }
            }
            return found;
        },
        [this, criteria](Found &found) {
            // A failure reported inside the result goes through showFailure, as one from
            // readFailed does.
            if (!found.failure.isEmpty()) {
                showFailure(found.failure);
                return;
            }
            // Recording the criteria marks these rows as the answer to this query, which the check
            // below compares against on the next request.
            m_shownCriteria = criteria;
            m_searchingLabel->hide();
            m_model->setAccountCurrencies(std::move(found.currencies));
            m_model->setRows(found.rows);
        });
    // Any earlier error line is hidden as soon as a new search is requested.
    m_errorLabel->hide();
    // Another query's rows are never shown under this one: the list is
    // empty until its own rows arrive. The same query asked again (after a
    // row action) keeps its rows meanwhile.
    if (m_shownCriteria == criteria)
        return;
    m_shownCriteria.reset();
    // An already empty list is not reset again.
    if (m_model->listRowCount() > 0)
        m_model->setRows({});
    m_searchingLabel->show();
}

void SearchScreen::showFailure(const QString &reason)
{
    // Neither an older list nor "Searching…" stands for a search that could
    // not run, and an empty list must not read as nothing found.
    m_shownCriteria.reset();
    m_searchingLabel->hide();
    m_model->setRows({});
    const QString text = tr("The search could not be run: %1.").arg(reason);
    m_errorLabel->setText(text);
    m_errorLabel->show();
    // Besides the line on this screen, the text goes out through errorMessage to whoever listens.
    Q_EMIT errorMessage(text);
}

void SearchScreen::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The model takes the amounts' font at the scale in force when it takes
    // rows: the listed ones are handed over again at the new size.
    if (event->type() == QEvent::FontChange && m_model->listRowCount() > 0) {
        QList<RegisterRow> rows;
        // The rows are copied out first, since setRows replaces the model's list.
        rows.reserve(m_model->listRowCount());
        for (int row = 0; row < m_model->listRowCount(); ++row)
            rows.append(m_model->rowAt(row));
        m_model->setRows(std::move(rows));
    }
}

bool SearchScreen::isSearching() const
{
    // Busy for as long as the reader has a read in flight.
    return m_reader->isRunning();
}

void SearchScreen::applyToRow(int row, const RowAction &action)
{
    // A row outside the current list does nothing.
    if (row < 0 || row >= m_model->listRowCount())
        return;
    applyToTransaction(m_model->rowAt(row).transaction, action);
}

void SearchScreen::applyToTransaction(const Transaction &shown, const RowAction &action)
{
    // The action receives the stored transaction, not the listed copy.
    const std::optional<Transaction> stored = m_app->transactionRepository()->findById(shown.id);
    // A row that changed since the search ran is not the one the user chose.
    if (!stored || !UserWrite::sameRow(*stored, shown)) {
        WriteResultPrompt::reportRefusal(WriteResult::ChangedElsewhere, WriteResultPrompt::Subject::Transaction, this);
        // Searching again replaces the outdated row with what is stored now.
        performSearch();
        return;
    }
    // The action returns whether it did something; only then is the list searched again.
    if (action(*stored))
        performSearch();
}

// Every path returns true, so the list is always searched again after the dialog closes, whether
// or not anything changed.
bool SearchScreen::showDetails(const Transaction &transaction)
{
    bool editRequested = false;
    bool duplicateRequested = false;
    {
        // The dialog lives in its own block, so it is gone before any edit or duplicate dialog
        // opens.
        TransactionDetailsDialog dialog(m_app, transaction, this);
        UserPrompts::current()->runDialog(&dialog);
        // After a delete there is nothing left to edit or duplicate.
        if (dialog.deleted())
            return true;
        editRequested = dialog.editRequested();
        duplicateRequested = dialog.duplicateRequested();
    }
    // The dialog may have changed the transaction (its cleared mark): act on
    // what is stored now.
    const std::optional<Transaction> current = m_app->transactionRepository()->findById(transaction.id);
    // A transaction removed or marked deleted meanwhile gets no follow-up dialog.
    if (current && !current->deletedAt) {
        // Edit takes precedence if both were requested.
        if (editRequested)
            TransactionActions::editTransaction(m_app, *current, this);
        else if (duplicateRequested)
            TransactionActions::duplicateTransaction(m_app, *current, this);
    }
    return true;
}

QMenu *SearchScreen::contextMenuForRow(int row)
{
    if (row < 0 || row >= m_model->listRowCount())
        return nullptr;
    // A copy: the list may be replaced while the menu is open.
    const Transaction transaction = m_model->rowAt(row).transaction;
    auto *menu = new QMenu(this);
    // Every entry goes through applyToTransaction, so each action first checks that the row is
    // unchanged and searches again after a change.
    const auto addAction = [this, menu, transaction](const QString &text, const RowAction &action) {
        QAction *entry = menu->addAction(text);
        connect(entry, &QAction::triggered, this,
                [this, transaction, action] { applyToTransaction(transaction, action); });
    };
    addAction(tr("Show &Details..."), [this](const Transaction &t) { return showDetails(t); });
    // A split transaction offers to edit its splits; any other offers to split it.
    addAction(transaction.isSplit ? tr("Edit &Splits...") : tr("&Split Transaction..."),
              [this](const Transaction &t) { return TransactionActions::editSplits(m_app, t, this); });
    addAction(tr("&Edit in Dialog..."),
              [this](const Transaction &t) { return TransactionActions::editTransaction(m_app, t, this); });
    addAction(tr("D&uplicate..."),
              [this](const Transaction &t) { return TransactionActions::duplicateTransaction(m_app, t, this); });
    // A reconciled transaction gets no cleared toggle.
    if (!transaction.reconciled) {
        addAction(transaction.cleared ? tr("Mark &Uncleared") : tr("Mark &Cleared"),
                  [this](const Transaction &t) { return TransactionActions::toggleCleared(m_app, t, this); });
    }
    menu->addSeparator();
    addAction(tr("&Delete..."),
              [this](const Transaction &t) { return TransactionActions::confirmDelete(m_app, t, this); });
    return menu;
}

void SearchScreen::onContextMenu(const QPoint &pos)
{
    // A click outside any row opens no menu.
    const QModelIndex index = m_table->indexAt(pos);
    if (!index.isValid())
        return;
    // The chosen entry runs inside exec, while the menu still exists.
    const std::unique_ptr<QMenu> menu(contextMenuForRow(index.row()));
    if (menu)
        menu->exec(m_table->viewport()->mapToGlobal(pos));
}

void SearchScreen::onRowDoubleClicked(int row)
{
    if (row < 0 || row >= m_model->listRowCount())
        return;
    // The request is announced first; then the edit dialog opens for the row through the same
    // check for a changed row as the menu uses.
    Q_EMIT editTransactionRequested(m_model->rowAt(row).transaction.id);
    applyToRow(row, [this](const Transaction &t) { return TransactionActions::editTransaction(m_app, t, this); });
}

void SearchScreen::setReadGate(std::function<void(const std::function<bool()> &stale)> gate)
{
    // The gate is handed to the reader unchanged.
    m_reader->setGate(std::move(gate));
}

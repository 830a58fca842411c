/*
 * Shows one account's register and carries out what its table asks for: it builds the table with
 * model, delegate, column layout, navigator and loader, then answers their signals with the app's
 * repositories and dialogs. load reads the account through the loader only with no cell open;
 * otherwise m_reloadPending holds the read until closeCell's deferred makeHeldRead. Typing lives
 * in the model's edit buffer; commitRow builds a commit, reports any refusal and writes it. Writes
 * then show their change through showLocalChange, which falls back to a full reload, and most hold
 * a ShownChanges::OwnWrite while they run.
 */
#include "register/registerscreen.h"

#include "app/appstate.h"
#include "data/accountrepository.h"
#include "data/database.h"
#include "data/money.h"
#include "data/preferencesrepository.h"
#include "data/transactionrepository.h"
#include "register/elidedlabel.h"
#include "register/openingbalancebanner.h"
#include "register/registercolumnlayout.h"
#include "register/registercommitbuilder.h"
#include "register/writeresultprompt.h"
#include "register/registerdelegate.h"
#include "register/registerfilterdialog.h"
#include "register/registerheader.h"
#include "register/registerloader.h"
#include "register/registermodel.h"
#include "register/registernavigator.h"
#include "register/registerplace.h"
#include "register/registerstatusline.h"
#include "register/registertableview.h"
#include "register/transactionactions.h"
#include "register/transactiondetailsdialog.h"
#include "register/userprompts.h"
#include "screens/recurringformdialog.h"
#include "services/recurringservice.h"
#include "ui/palettehelpers.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

// The widgets must exist before their signals are connected, and the column layout made in
// setupTable is restored over the finished table.
RegisterScreen::RegisterScreen(AppState *app, QWidget *parent)
    : QWidget(parent)
    , m_app(app)
{
    setupUi();
    connectSignals();
    m_layout->restore();
}

RegisterScreen::~RegisterScreen()
{
    m_table->detachScreen();
}

void RegisterScreen::setupUi()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);

    m_header = new RegisterHeader(this);
    connect(m_header, &RegisterHeader::newTransactionClicked, this, &RegisterScreen::newTransactionDialog);
    connect(m_header, &RegisterHeader::filterClicked, this, &RegisterScreen::openFilterDialog);
    connect(m_header, &RegisterHeader::reconcileClicked, this, [this] { Q_EMIT reconcileRequested(m_accountId); });
    layout->addWidget(m_header);

    m_banner = new OpeningBalanceBanner(m_app, this);
    // A failed correction is reported, yet the account is read again either way.
    connect(m_banner, &OpeningBalanceBanner::signCorrected, this, [this](WriteResult result) {
        if (result == WriteResult::Failed)
            showStatus(tr("The opening balance could not be corrected."), 5000);
        reload();
    });
    layout->addWidget(m_banner);
    layout->addSpacing(8);

    setupTable();
    layout->addWidget(m_table, 1);

    m_statusLine = new RegisterStatusLine(this);
    layout->addWidget(m_statusLine);
    updateFilterButton();
}

void RegisterScreen::setupTable()
{
    m_table = new RegisterTableView(this, this);
    m_table->setObjectName(QStringLiteral("registerTable"));
    m_model = new RegisterModel(this);
    // The model's tie order comes from the ids the repository lists for the transaction's date and
    // creation time in this account.
    m_model->setTieOrder([this](const Transaction &transaction) {
        return m_app->transactionRepository()->idsAtMoment(m_accountId, transaction.date, transaction.createdAt);
    });
    // A transfer leg's edit expects the other leg as it was when the edit
    // began, as the transaction form does; the legs may disagree already.
    m_model->setPartnerReader(
        [this](const Transaction &leg) { return TransactionActions::readTransferPartner(m_app, leg); });
    m_delegate = new RegisterDelegate(m_app, this);
    m_table->setModel(m_model);
    m_table->setItemDelegate(m_delegate);
    m_table->setAlternatingRowColors(true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab does not move between cells through the view: focusNextPrevChild hands it to the
    // navigator.
    m_table->setTabKeyNavigation(false);
    m_table->setFocusPolicy(Qt::WheelFocus);
    // Every row has the same height and is never measured: 100k rows lay
    // out as fast as ten.
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(RegisterDelegate::kLineHeight);
    m_table->setShowGrid(false);
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    // A double click or any key opens an editor through the view; single clicks open one through
    // the navigator's click handler.
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed);

    QHeaderView *header = m_table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(24);
    // Header clicks sort; the sort handler set below decides whether the model sorts or a reload
    // does.
    m_table->setSortingEnabled(true);
    header->setSortIndicatorShown(true);
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    // Over the empty table while the rows are read: the word stays clear of
    // the clicks and editors below it.
    auto *overlay = new QVBoxLayout(m_table->viewport());
    m_loadingLabel = new QLabel(m_table->viewport());
    m_loadingLabel->setObjectName(QStringLiteral("loadingLabel"));
    m_loadingLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    applyFontRole(m_loadingLabel, 3);
    m_loadingLabel->setStyleSheet(mutedTextStyle());
    m_loadingLabel->hide();
    overlay->addWidget(m_loadingLabel, 0, Qt::AlignCenter);
    // The layout, navigator and loader take the model and delegate, so they come after them; the
    // navigator also connects to the table's selection model, which exists only once the model is
    // set.
    m_layout = new RegisterColumnLayout(m_app, m_table, m_model, this);
    m_navigator = new RegisterNavigator(m_table, m_model, m_delegate, this);
    m_loader = new RegisterLoader(m_app, m_model, this);
    // When the rows arrive the banner and sums are shown again for the account.
    connect(m_loader, &RegisterLoader::rowsCompleted, this, [this] {
        m_banner->showFor(m_accountId);
        updateSummary();
    });
    connect(m_loader, &RegisterLoader::reloadNeeded, this, [this] { reload(); });
    connect(m_loader, &RegisterLoader::readingChanged, this, [this](bool reading) {
        updateSummary();
        Q_EMIT busyChanged(reading);
    });
    // A refused background read becomes an error message carrying the loader's reason.
    connect(m_loader, &RegisterLoader::readRefused, this, [this](const QString &reason) {
        Q_EMIT errorMessage(tr("The register could not be read in the background: %1.").arg(reason));
    });
    // Rows read on the thread replace every listed row: never under an
    // open editor, and the cursor stays on its transaction.
    m_loader->setMayReplaceRows([this] { return !m_table->isEditing(); });
    // RegisterPlace is taken just before the swap and restored just after it.
    connect(m_loader, &RegisterLoader::aboutToReplaceRows, this,
        [this] { m_replacedPlace = RegisterPlace::remember(m_table, m_model); });
    connect(m_loader, &RegisterLoader::rowsReplaced, this, [this] { m_replacedPlace.restore(m_table, m_model); });
    // Many rows are sorted by the reader on its thread: the order shown
    // changes when they come.
    m_model->setSortHandler([this](int, Qt::SortOrder) {
        if (m_accountId.isEmpty() || m_model->accountRowCount() <= kSortHereRows)
            return false;
        load(true);
        return true;
    });
}

void RegisterScreen::connectSignals()
{
    connect(m_table->horizontalHeader(), &QHeaderView::customContextMenuRequested, this,
        &RegisterScreen::showHeaderContextMenu);
    connect(m_table, &QWidget::customContextMenuRequested, this, &RegisterScreen::onContextMenu);
    connect(m_delegate, &RegisterDelegate::payeeChosen, this, &RegisterScreen::autofillFromPayee);
    // Ctrl+Return, or Return past the row's last field, writes the row.
    connect(m_navigator, &RegisterNavigator::commitRequested, this, &RegisterScreen::commitCurrentRow);
    // Queued: the form must not open inside the editor's own key handling.
    connect(m_delegate, &RegisterDelegate::editInDialogRequested, this, [this] {
        const QModelIndex current = m_table->currentIndex();
        if (!current.isValid())
            return;
        if (m_model->isNewRow(current.row()))
            editNewRowInDialog();
        else
            editRowInDialog(current.row());
    }, Qt::QueuedConnection);
    // The navigator emits this from its key filter and click handler, not from inside an editor,
    // so it is handled at once.
    connect(m_navigator, &RegisterNavigator::editInDialogRequested, this, [this](int row) {
        if (m_model->isNewRow(row))
            editNewRowInDialog();
        else
            editRowInDialog(row);
    });
    connect(m_navigator, &RegisterNavigator::detailsRequested, this, &RegisterScreen::showDetailsForRow);
    connect(m_navigator, &RegisterNavigator::deleteRequested, this, &RegisterScreen::deleteCurrentRow);
    connect(m_navigator, &RegisterNavigator::memorizeRequested, this, &RegisterScreen::memorizeRow);
    connect(m_navigator, &RegisterNavigator::toggleClearedRequested, this, &RegisterScreen::toggleClearedAt);
    connect(m_model, &RegisterModel::editedTransactionGone, this, &RegisterScreen::showEditedTransactionGone);
}

// ---- Keys and fields: the navigator's, offered under the screen's names ----

void RegisterScreen::beginNewTransaction()
{
    // Without an account there is no register row to type into.
    if (m_accountId.isEmpty())
        return;
    m_navigator->beginNewTransaction();
}

void RegisterScreen::selectNewRow()
{
    m_navigator->selectNewRow();
}

void RegisterScreen::startEditingRow(int row)
{
    m_navigator->startEditingRow(row);
}

void RegisterScreen::advanceToNextField()
{
    m_navigator->advanceToNextField();
}

void RegisterScreen::advanceToPreviousField()
{
    m_navigator->advanceToPreviousField();
}

void RegisterScreen::focusNextCell()
{
    m_navigator->focusNextCell();
}

void RegisterScreen::focusPreviousCell()
{
    m_navigator->focusPreviousCell();
}

void RegisterScreen::makeCellCurrent(const QModelIndex &index)
{
    m_navigator->makeCellCurrent(index);
}

void RegisterScreen::commitOpenEditor()
{
    m_navigator->commitOpenEditor();
}

void RegisterScreen::copyFromAbove()
{
    m_navigator->copyFromAbove();
}

// The navigator takes Tab first; only when it declines, with the focus outside the table or the
// table hidden, does the widget's own focus chain run.
bool RegisterScreen::focusNextPrevChild(bool next)
{
    return m_navigator->moveFocus(next) || QWidget::focusNextPrevChild(next);
}

// ---- Account, reload and layout -------------------------------------------

void RegisterScreen::setAccount(const QString &accountId)
{
    const bool sameAccount = accountId == m_accountId;
    if (sameAccount) {
        // Chosen again, the account is read again: an open cell would hold
        // the read back. Its typing stays in the row.
        closeOpenCell();
    } else {
        // An open cell would hold the read back and leave the previous
        // account's rows, and the typing, under the new account's id.
        m_navigator->closeOpenEditor(false);
        // The new account starts with no row under edit and an empty new row.
        m_model->setEditingRow(-1);
        m_model->resetNewRow();
    }
    m_accountId = accountId;
    m_delegate->setAccountId(accountId);
    // Each account keeps its own filter under its own preference key.
    m_filter = RegisterFilter::fromJson(
        m_app->preferencesRepository()->value(RegisterFilter::preferenceKey(accountId), QString()));
    updateFilterButton();
    // The same account is read as a reload and the cursor keeps its place; a different one is a
    // first read, after which the cursor goes to the new row.
    load(sameAccount);
    if (!sameAccount)
        selectNewRow();
}

void RegisterScreen::reload()
{
    load(true);
}

bool RegisterScreen::readingEarlierRows() const
{
    return m_loader->isReading();
}

void RegisterScreen::load(bool reload)
{
    // Typing is never cut short: the reload waits for the editor to close.
    if (m_table->isEditing()) {
        // makeHeldRead makes this reload once the cell closes.
        m_reloadPending = true;
        return;
    }
    m_reloadPending = false;
    const std::optional<Account> account =
        m_accountId.isEmpty() ? std::nullopt : m_app->accountRepository()->findById(m_accountId);
    // A deleted account shows nothing to type into; the main window leaves it.
    if (!account || account->deletedAt) {
        // The screen goes no further: header, sums and display settings are left as they were.
        m_loader->clear();
        return;
    }
    m_header->showAccount(*account);
    // Remembered before the loader changes the rows, and restored after the sums are shown.
    const RegisterPlace place = RegisterPlace::remember(m_table, m_model);

    // The model holds every row, for the running balances and the sums, and
    // lists those the filter passes.
    if (m_filter.activeCount() > 0)
        m_model->setRowFilter([filter = m_filter](const Transaction &transaction) { return filter.matches(transaction); });
    else
        m_model->setRowFilter(nullptr);
    PreferencesRepository *preferences = m_app->preferencesRepository();
    const bool liability = isLiabilityType(account->accountType);
    const bool showBalance = preferences->boolValue(QStringLiteral("registerShowBalance"), true);
    applyDisplayPreferences(preferences->boolValue(QStringLiteral("registerTwoLine"), false));
    m_table->setColumnHidden(RegisterModel::BalanceColumn, !showBalance);
    // Balance marks need the Balance column shown and an account that is not a liability.
    m_model->setBalanceMarks(showBalance && !liability);
    m_model->setHighlightOverdrawn(preferences->boolValue(QStringLiteral("registerHighlightOverdrawn"), true));
    m_model->setLiabilityAccount(liability);
    m_model->setCurrency(account->currency);
    m_loader->load(m_accountId, reload);

    m_banner->showFor(m_accountId);
    updateSummary();
    place.restore(m_table, m_model);
}

void RegisterScreen::showLocalChange(const QList<Transaction> &before, const QStringList &ids)
{
    if (m_accountId.isEmpty())
        return;
    // An open editor holds any change back, and a reload already waiting
    // brings changes from elsewhere as well: both take the whole account.
    // So does a change that cannot be read back.
    if (m_table->isEditing() || m_reloadPending || !m_loader->showLocalChange(before, ids)) {
        reload();
        return;
    }
    m_banner->showFor(m_accountId);
    updateSummary();
    // Emitted only when the change was shown in place, not after a reload.
    Q_EMIT localChangesShown();
}

void RegisterScreen::closeCell(bool revert)
{
    m_edit.closeCell(m_model, revert);
    // The view lets the editor go after this returns.
    QTimer::singleShot(0, this, &RegisterScreen::makeHeldRead);
}

void RegisterScreen::makeHeldRead()
{
    // A cell open again holds the read on until it closes in its turn.
    if (m_table->isEditing())
        return;
    // A pending reload reads everything again; otherwise rows the loader held back while the cell
    // was open are put in now.
    if (m_reloadPending)
        reload();
    else
        m_loader->takeWaitingRows();
}

void RegisterScreen::updateSummary()
{
    // Until the rows come the model's sums are those of no rows, not the account's.
    if (m_loader->awaitsRows()) {
        m_header->showSumsUnread();
        m_loadingLabel->setText(tr("Loading transactions…"));
        m_loadingLabel->show();
        return;
    }
    m_loadingLabel->hide();
    m_header->showSums(m_model->clearedSum(), m_model->unclearedSum(), m_model->liabilityAccount(), m_model->currency());
}

void RegisterScreen::showStatus(const QString &text, int milliseconds)
{
    m_statusLine->showStatus(text, milliseconds);
}

void RegisterScreen::applyDisplayPreferences(bool twoLine)
{
    // In two-line mode the memo column is always hidden; back on one line it takes the visibility
    // saved in the layout's settings.
    m_delegate->setTwoLineMode(twoLine);
    if (twoLine)
        m_table->setColumnHidden(RegisterModel::MemoColumn, true);
    else
        m_table->setColumnHidden(RegisterModel::MemoColumn, m_layout->isHiddenInSettings(RegisterModel::MemoColumn));
    m_model->setTwoLineMode(twoLine);
    const int height = twoLine ? RegisterDelegate::kTwoLineHeight : RegisterDelegate::kLineHeight;
    // Relaid only when the height actually changes, as laying out every row is the costly part.
    if (m_table->verticalHeader()->defaultSectionSize() != height) {
        // The header tells of every row resized, one by one: with the rows
        // of decades that takes longer than laying the table out once.
        const QSignalBlocker quiet(m_table->verticalHeader());
        m_table->verticalHeader()->setDefaultSectionSize(height);
        m_table->doItemsLayout();
    }
    m_table->viewport()->update();
}

void RegisterScreen::resetColumnLayout()
{
    m_layout->reset();
}

void RegisterScreen::showHeaderContextMenu(const QPoint &pos)
{
    QHeaderView *header = m_table->horizontalHeader();
    QMenu menu(this);
    menu.addSection(tr("Show columns"));
    // Date can never be hidden, and Memo cannot be toggled in two-line mode, where its column is
    // hidden regardless.
    const bool twoLine = m_model->twoLineMode();
    for (int column = 0; column < RegisterModel::ColumnCount; ++column) {
        QAction *action = menu.addAction(m_model->headerData(column, Qt::Horizontal).toString());
        action->setCheckable(true);
        action->setChecked(!m_table->isColumnHidden(column));
        action->setEnabled(column != RegisterModel::DateColumn && !(twoLine && column == RegisterModel::MemoColumn));
        // Each toggle goes through the column layout, which holds the settings that
        // isHiddenInSettings reads.
        connect(action, &QAction::toggled, this,
            [this, column](bool visible) { m_layout->setColumnVisible(column, visible); });
    }
    menu.addSeparator();
    menu.addAction(tr("Reset register layout"), this, &RegisterScreen::resetColumnLayout);
    // exec runs the menu modally at the clicked point, mapped from header to screen coordinates.
    menu.exec(header->mapToGlobal(pos));
}

// ---- Filter ----------------------------------------------------------------

void RegisterScreen::updateFilterButton()
{
    m_header->showFilterCount(m_filter.activeCount());
}

void RegisterScreen::openFilterDialog()
{
    if (m_accountId.isEmpty())
        return;
    RegisterFilterDialog dialog(m_app, m_filter, this);
    // A cancelled dialog changes nothing, not even the stored filter.
    if (UserPrompts::current()->runDialog(&dialog) != QDialog::Accepted)
        return;
    m_filter = dialog.filter();
    const QString key = RegisterFilter::preferenceKey(m_accountId);
    // Only a filter with active conditions is stored; one with none removes the account's key.
    if (m_filter.activeCount() > 0)
        m_app->preferencesRepository()->set(key, m_filter.toJson());
    else
        m_app->preferencesRepository()->remove(key);
    updateFilterButton();
    // Reloaded so the model's row filter follows the new filter.
    reload();
}

bool RegisterScreen::isStoredTransactionRow(int row) const
{
    // A transaction row with an empty id has no stored row behind it, as with the opening balance
    // held on the account.
    return m_model->isTransactionRow(row) && !m_model->rowAt(row).transaction.id.isEmpty();
}

Transaction RegisterScreen::transactionAt(int row) const
{
    return m_model->isTransactionRow(row) ? m_model->rowAt(row).transaction : Transaction();
}

// ---- Commit ----------------------------------------------------------------

void RegisterScreen::returnToRowUnderEdit(int column)
{
    // The row under edit, or the new row when none is: the cursor goes back there on the given
    // column after a refused or failed write, provided the row index is within the model.
    const int row = m_model->editingRow() >= 0 ? m_model->editingRow() : m_model->newRowPosition();
    if (row >= 0 && row < m_model->rowCount())
        m_table->setCurrentIndex(m_model->index(row, column));
}

void RegisterScreen::commitCurrentRow()
{
    commitRow();
}

bool RegisterScreen::commitRow()
{
    const QModelIndex current = m_table->currentIndex();
    // The open editor's text goes into the buffer before the commit is built from it. The current
    // index is then cleared; paths below that know a column put the cursor back.
    m_table->writeOpenEditor();
    m_table->setCurrentIndex(QModelIndex());

    const int editingRow = m_model->editingRow();
    // Editing row -1 means the new row is being typed.
    const bool isNew = editingRow == -1 || m_model->isNewRow(editingRow);
    const RegisterCommitBuilder builder(m_app, m_accountId);
    // An existing row is built against the copy its edit started from and the transfer partner
    // read at that time by the partner reader.
    const RegisterModel::EditedCopy edited = isNew ? RegisterModel::EditedCopy() : m_model->editedCopy();
    const RegisterCommitBuilder::Commit commit = isNew
        ? builder.build(*m_model)
        : builder.build(*m_model, edited.row.transaction, edited.partner);
    // Without a current cell (the command came from elsewhere) none is made.
    const int column = current.isValid() ? current.column() : -1;
    // An unknown category returns the cursor to the Category cell; any other refusal, to the
    // column the cursor was on.
    if (!showRefusal(commit)) {
        // The cell that holds the unknown category is where to fix it.
        if (column >= 0)
            returnToRowUnderEdit(commit.refusal == RegisterCommitBuilder::Refusal::CategoryUnknown
                    ? int(RegisterModel::CategoryColumn)
                    : column);
        return false;
    }
    return isNew ? commitNewRow(builder, commit, column) : commitEditedRow(builder, commit, column);
}

bool RegisterScreen::showRefusal(const RegisterCommitBuilder::Commit &commit)
{
    using Refusal = RegisterCommitBuilder::Refusal;
    // True only for Refusal::None; every refusal is reported and gives false. Differing currencies
    // go out as an error message rather than a timed status.
    switch (commit.refusal) {
    case Refusal::None:
        return true;
    case Refusal::PayeeMissing:
        showStatus(tr("Payee is required"), 3000);
        break;
    case Refusal::AmountMissing:
        showStatus(tr("Enter a payment or deposit amount"), 3000);
        break;
    case Refusal::AmountUnreadable:
        // A currency with no decimals gets its own wording for an unreadable amount.
        showStatus(currencyDecimals(m_model->currency()) == 0
                ? tr("\"%1\" is not an amount: this account's currency has no decimals.").arg(commit.unreadableAmount)
                : tr("\"%1\" is not an amount.").arg(commit.unreadableAmount),
            5000);
        break;
    case Refusal::CategoryUnknown:
        showStatus(tr("\"%1\" does not name one category. Choose one from the list or clear the Category cell.")
                       .arg(commit.unknownCategory),
            6000);
        break;
    case Refusal::TransferAccountNotFound:
        showStatus(tr("Transfer account not found"), 3000);
        break;
    case Refusal::TransferCurrenciesDiffer:
        Q_EMIT errorMessage(tr("Transfers require both accounts to use the same currency"));
        break;
    }
    return false;
}

bool RegisterScreen::commitNewRow(const RegisterCommitBuilder &builder, const RegisterCommitBuilder::Commit &commit,
    int column)
{
    const ShownChanges::OwnWrite ownWrite(m_loader->shownChanges());
    const WriteResult result = builder.write(commit);
    if (result != WriteResult::Written) {
        // The typed row stays as it is: a new row has nothing stored to go stale.
        if (column >= 0)
            returnToRowUnderEdit(column);
        // When reportRefusal does not report the result, the status line gives the database's
        // failure reason and the typing stays; when it does, the account is read again.
        if (!WriteResultPrompt::reportRefusal(result, WriteResultPrompt::Subject::Transaction, this))
            showStatus(tr("The transaction could not be saved: %1. Your entries are still in the row.")
                           .arg(m_app->database()->lastFailure().reason()),
                5000);
        else
            reload();
        return false;
    }
    // A saved row the filter hides is announced, as it will not appear.
    if (m_filter.activeCount() > 0 && !m_filter.matches(commit.transaction))
        showStatus(tr("Saved. It isn't listed because of the current filter."), 4000);
    // The date just written is kept as lastDate before the new row is reset.
    m_model->buffer().lastDate = m_model->buffer().date;
    m_model->resetNewRow();
    // The new transaction and its counterpart, if any, are read back by id; without a counterpart
    // an empty id is passed.
    showLocalChange({}, {commit.transaction.id, commit.counterpart ? commit.counterpart->id : QString()});
    selectNewRow();
    return true;
}

bool RegisterScreen::commitEditedRow(const RegisterCommitBuilder &builder, const RegisterCommitBuilder::Commit &commit,
    int column)
{
    const ShownChanges::OwnWrite ownWrite(m_loader->shownChanges());
    const int editingRow = m_model->editingRow();
    // Nothing is written when the row under edit is no longer a transaction row.
    if (!m_model->isTransactionRow(editingRow))
        return false;
    const Transaction stored = transactionAt(editingRow);
    // An opening balance stored as a transaction is not written from the register: the account
    // editor is asked for, the typing dropped and the account read again, and the call reports
    // success.
    if (m_app->transactionRepository()->isOpeningBalance(stored)) {
        Q_EMIT editAccountRequested(m_accountId);
        m_model->resetNewRow();
        m_model->setEditingRow(-1);
        reload();
        return true;
    }
    // A row without an id is the balance held on the account, which only the account settings
    // change.
    if (stored.id.isEmpty()) {
        if (column >= 0)
            returnToRowUnderEdit(column);
        UserPrompts::current()->information(this, tr("Opening Balance"),
            tr("This account's opening balance is held on the account itself.\n\nSet it in the account's settings."));
        return false;
    }
    const WriteResult result = builder.write(commit);
    if (result == WriteResult::Written) {
        m_model->setEditingRow(-1);
        m_model->resetNewRow();
        // Both the stored and the written transfer links are read back, as the edit may have
        // changed the link.
        showLocalChange({stored}, {commit.transaction.id, stored.transferLinkId, commit.transaction.transferLinkId});
        // After writing row 4 of 10 the cursor goes to row 5's Date cell; when no row follows, no
        // cell is made current here.
        const int below = editingRow + 1;
        if (below < m_model->rowCount())
            m_table->setCurrentIndex(m_model->index(below, RegisterModel::DateColumn));
        return true;
    }
    // What was typed over a row changed elsewhere was typed against values
    // that no longer hold: its edit begins again from what is stored. Any
    // other refusal is not about the typed values, which stay. Either way
    // the cursor stays on the transaction, wherever the reload lists it.
    if (result == WriteResult::ChangedElsewhere)
        m_model->discardTyping();
    if (column >= 0)
        returnToRowUnderEdit(column);
    if (!WriteResultPrompt::reportRefusal(result, WriteResultPrompt::Subject::Transaction, this)) {
        showStatus(tr("The transaction could not be saved: %1. Your entries are still in the row.")
                       .arg(m_app->database()->lastFailure().reason()),
            5000);
        return false;
    }
    reload();
    return false;
}

void RegisterScreen::showEditedTransactionGone(const QString &payee)
{
    showStatus(tr("The transaction you were editing (\"%1\") is no longer in this register (deleted, moved or "
                  "filtered out); what you typed into it was not saved.")
                   .arg(payee),
        10000);
}

bool RegisterScreen::hasTyping() const
{
    // No account means nothing can have been typed.
    return !m_accountId.isEmpty() && m_model->isTypedInto();
}

bool RegisterScreen::saveTyping()
{
    // Returns what commitRow returns: false for any refusal or failed write.
    return commitRow();
}

void RegisterScreen::closeOpenCell()
{
    // Closes the cell keeping its value in the buffer.
    m_navigator->closeOpenEditor(true);
}

void RegisterScreen::discardTyping()
{
    m_navigator->closeOpenEditor(false);
    m_model->setEditingRow(-1);
    m_model->resetNewRow();
    // The new row is refreshed so its reset values show.
    m_model->refreshRow(m_model->newRowPosition());
}

// ---- Row commands ----------------------------------------------------------

void RegisterScreen::deleteCurrentRow()
{
    const QModelIndex current = m_table->currentIndex();
    if (!current.isValid())
        return;
    // On the new row there is nothing stored to delete: its fields are reset and its Date editor
    // reopened.
    if (!m_model->isNewRow(current.row())) {
        deleteRow(current.row());
        return;
    }
    m_navigator->closeOpenEditor(false);
    m_model->resetNewRow();
    m_model->refreshRow(current.row());
    const QModelIndex date = m_model->index(current.row(), RegisterModel::DateColumn);
    m_table->setCurrentIndex(date);
    m_navigator->openEditorAt(date, false);
    showStatus(tr("Fields cleared"), 3000);
}

void RegisterScreen::deleteRow(int row)
{
    // Held before the checks, through the confirmation and the change shown.
    const ShownChanges::OwnWrite ownWrite(m_loader->shownChanges());
    if (!m_model->isTransactionRow(row))
        return;
    // Asked with the cell still open: answered No, the typing goes on where
    // it stopped. Reloaded then, as the row may have changed while asked.
    const Transaction transaction = transactionAt(row);
    if (!TransactionActions::confirmDelete(m_app, transaction, this)) {
        reload();
        return;
    }
    // The typing into the deleted row goes with it.
    const int editingRow = m_model->editingRow();
    if (editingRow >= 0 && m_model->rowAt(editingRow).transaction.id == transaction.id) {
        m_navigator->closeOpenEditor(false);
        m_model->setEditingRow(-1);
        m_model->resetNewRow();
    }
    // The deleted row and its transfer partner are read back by id.
    showLocalChange({transaction}, {transaction.id, transaction.transferLinkId});
}

void RegisterScreen::duplicateRow(int row)
{
    const ShownChanges::OwnWrite ownWrite(m_loader->shownChanges());
    if (!isStoredTransactionRow(row))
        return;
    // An open cell's typing is dropped before the dialog opens.
    m_navigator->closeOpenEditor(false);
    QStringList saved;
    // saved collects the ids the dialog wrote, which are then read back.
    if (TransactionActions::duplicateTransaction(m_app, transactionAt(row), this, &saved)) {
        showLocalChange({}, saved);
        selectNewRow();
    }
}

void RegisterScreen::editRowInDialog(int row)
{
    const ShownChanges::OwnWrite ownWrite(m_loader->shownChanges());
    if (!isStoredTransactionRow(row))
        return;
    const Transaction stored = transactionAt(row);
    // From an open editor the typing goes into the form, as from the new row.
    if (m_table->openEditor() && row == m_model->editingRow() && !stored.isSplit) {
        // The editor's text reaches the buffer before the typed entry is read from it; the form
        // receives the buffer as a transaction plus any category text that named no category.
        commitOpenEditor();
        const TransactionActions::TypedEntry typed{m_model->newRowTransaction(m_accountId), typedCategoryText()};
        m_navigator->closeOpenEditor(false);
        // Saved from the form, the edit is over and the typing dropped; cancelled or failed, the
        // account is read again.
        if (TransactionActions::editTransaction(m_app, stored, typed, this)) {
            m_model->setEditingRow(-1);
            m_model->resetNewRow();
            showLocalChange({stored}, {stored.id, stored.transferLinkId});
        } else {
            reload();
        }
        return;
    }
    // Any other case drops what an open editor held and edits the stored transaction.
    m_navigator->closeOpenEditor(false);
    if (TransactionActions::editTransaction(m_app, stored, this))
        showLocalChange({stored}, {stored.id, stored.transferLinkId});
    else
        reload();
}

void RegisterScreen::editSplitsForRow(int row)
{
    const ShownChanges::OwnWrite ownWrite(m_loader->shownChanges());
    if (!isStoredTransactionRow(row))
        return;
    m_navigator->closeOpenEditor(false);
    const Transaction transaction = transactionAt(row);
    // Only the transaction itself is read back after its splits change.
    if (TransactionActions::editSplits(m_app, transaction, this))
        showLocalChange({transaction}, {transaction.id});
    else
        reload();
}

void RegisterScreen::showDetailsForRow(int row)
{
    if (!m_model->isTransactionRow(row))
        return;
    m_navigator->closeOpenEditor(false);
    const Transaction transaction = transactionAt(row);
    TransactionDetailsDialog dialog(m_app, transaction, this);
    UserPrompts::current()->runDialog(&dialog);
    // The dialog writes only this row (its mark, or deleting it).
    showLocalChange({transaction}, {transaction.id, transaction.transferLinkId});
    if (dialog.deleted())
        return;
    // Looked up by id again, as showing the change may have moved or removed the row; a row now
    // gone gives -1 and ends here.
    const int now = m_model->viewRowOfTransaction(transaction.id);
    if (now < 0)
        return;
    if (dialog.editRequested())
        editRowInDialog(now);
    else if (dialog.duplicateRequested())
        duplicateRow(now);
}

void RegisterScreen::toggleClearedAt(int row)
{
    if (m_model->isNewRow(row)) {
        // The new row's mark flips between C and empty, ignoring case and surrounding spaces: " c
        // " is cleared, and any other mark becomes C.
        const QString mark = m_model->buffer().clearedMark.trimmed().toUpper();
        m_model->buffer().clearedMark = mark == QLatin1String("C") ? QString() : QStringLiteral("C");
        m_model->refreshRow(row);
        return;
    }
    if (!isStoredTransactionRow(row))
        return;
    const Transaction transaction = transactionAt(row);
    // A reconciled row that toggleCleared declines is not read again; any other failure reloads.
    if (!flipClearedOf(transaction, false) && !transaction.reconciled)
        reload();
}

bool RegisterScreen::flipClearedOf(const Transaction &listed, bool evenReconciled)
{
    const ShownChanges::OwnWrite ownWrite(m_loader->shownChanges());
    // The row being typed in keeps its typing: the mark is written over the
    // row as its edit read it, and its edit goes on from the row as written.
    const RegisterModel::EditedCopy edited = m_model->editedCopy();
    // The typed copy is used only when the row under edit is this transaction, matched by id.
    const bool typedInto = m_model->editingRow() >= 0 && edited.row.transaction.id == listed.id;
    m_navigator->closeOpenEditor(typedInto);
    const Transaction copy = typedInto ? edited.row.transaction : listed;
    Transaction written;
    // evenReconciled picks flipCleared, as the context menu asks, over toggleCleared, as clicks on
    // Cleared ask.
    const bool flipped = evenReconciled ? TransactionActions::flipCleared(m_app, copy, this, &written)
                                        : TransactionActions::toggleCleared(m_app, copy, this, &written);
    if (!flipped)
        return false;
    if (typedInto)
        m_model->takeOwnWrite(written);
    showLocalChange({listed}, {listed.id});
    return true;
}

void RegisterScreen::memorizeRow(int row)
{
    if (!isStoredTransactionRow(row))
        return;
    const Transaction transaction = transactionAt(row);
    // An invalid date, or one before 2000, is refused before the form opens.
    if (!transaction.date.isValid() || transaction.date.year() < 2000) {
        showStatus(tr("Cannot memorize: source transaction has an invalid date"), 5000);
        return;
    }
    // The seed repeats the transaction monthly from its date, active and not posted automatically;
    // the user adjusts it in the form.
    RecurringTransaction seed;
    seed.accountId = transaction.accountId;
    seed.payee = transaction.payee;
    seed.memo = transaction.memo;
    seed.amount = transaction.amount;
    seed.categoryId = transaction.categoryId;
    seed.transferDestAccountId = transaction.transferDestAccountId;
    seed.frequency = RecurringFrequency::Monthly;
    seed.intervalCount = 1;
    seed.semimonthlyDay1 = 1;
    seed.semimonthlyDay2 = 15;
    seed.startDate = transaction.date;
    seed.nextDueDate = transaction.date;
    seed.autoPost = false;
    seed.leadDays = 0;
    seed.isActive = true;
    seed.version = 1;

    // A failed save shows the form again with what was entered.
    RecurringFormDialog *dialog = RecurringFormDialog::createFromTransaction(m_app, seed, this);
    // The same dialog runs again after each failure, so its fields keep what was entered; a write,
    // a reported refusal or a cancel ends the loop.
    while (UserPrompts::current()->runDialog(dialog) == QDialog::Accepted) {
        RecurringTransaction rule = dialog->recurring();
        // A new rule's update time starts equal to its creation time.
        rule.updatedAt = rule.createdAt;
        const WriteResult result = m_app->recurringService()->insertRule(rule);
        if (result == WriteResult::Written) {
            showStatus(tr("Transaction memorized as recurring"), 3000);
            break;
        }
        // An account deleted while the form was open takes no rule.
        if (WriteResultPrompt::reportRefusal(result, WriteResultPrompt::Subject::RecurringRule, this))
            break;
        const QString reason = WriteResultPrompt::failureReason(m_app->database());
        UserPrompts::current()->warning(this, tr("Save Failed"),
            reason.isEmpty()
                ? tr("The recurring transaction could not be saved.\n\nYour entries are still in the form.")
                : Qt::convertFromPlainText(
                      tr("The recurring transaction could not be saved: %1.\n\nYour entries are still in the form.")
                          .arg(reason),
                      Qt::WhiteSpaceNormal));
    }
    // Freed once control returns to the event loop.
    dialog->deleteLater();
}

void RegisterScreen::autofillFromPayee(int row, const QString &payee)
{
    // Autofill applies only to the new row while no existing row is under edit, and stops when the
    // delegate fills nothing.
    if (!m_model->isNewRow(row) || m_model->editingRow() != -1)
        return;
    if (!m_delegate->autofillPayee(m_model, payee.trimmed()))
        return;
    // An open payee/memo editor holds its own memo text, so it is given the filled memo.
    if (QWidget *editor = m_table->openEditor(); RegisterDelegate::isPayeeMemoEditor(editor)) {
        if (auto *memo = editor->findChild<QLineEdit *>(QStringLiteral("memoEdit")))
            memo->setText(m_model->buffer().memo);
    }
    m_model->refreshRow(row);
}

// ---- Dialog entry points ---------------------------------------------------

void RegisterScreen::newTransactionDialog()
{
    presentNewTransactionDialog(nullptr, false);
}

void RegisterScreen::presentNewTransactionDialog(const Transaction *seed, bool seedFromInlineRow)
{
    const ShownChanges::OwnWrite ownWrite(m_loader->shownChanges());
    if (m_accountId.isEmpty())
        return;
    m_navigator->closeOpenEditor(false);
    QStringList saved;
    if (!TransactionActions::newTransaction(m_app, m_accountId, seed, this, QString(), &saved))
        return;
    // Seeded from the inline row, that row's typing went into the saved transaction, so the row is
    // reset.
    if (seedFromInlineRow)
        m_model->resetNewRow();
    showLocalChange({}, saved);
    selectNewRow();
}

void RegisterScreen::editNewRowInDialog()
{
    const ShownChanges::OwnWrite ownWrite(m_loader->shownChanges());
    // The editor's text reaches the buffer before the seed is built from it.
    commitOpenEditor();
    const Transaction seed = m_model->newRowTransaction(m_accountId);
    if (m_accountId.isEmpty())
        return;
    m_navigator->closeOpenEditor(false);
    // Category text that names no category goes into the form as typed.
    QStringList saved;
    if (!TransactionActions::newTransaction(m_app, m_accountId, &seed, this, typedCategoryText(), &saved))
        return;
    m_model->resetNewRow();
    showLocalChange({}, saved);
    selectNewRow();
}

QString RegisterScreen::typedCategoryText() const
{
    const RegisterModel::EditBuffer &buffer = m_model->buffer();
    // Category text goes to the form only when it resolved to no category id; a resolved category
    // travels in the seed.
    return buffer.categoryId.isEmpty() ? buffer.category : QString();
}

void RegisterScreen::onContextMenu(const QPoint &pos)
{
    // The shortcuts shown mirror the keys the navigator handles.
    const QModelIndex index = m_table->indexAt(pos);
    QMenu menu(this);
    QAction *insert = menu.addAction(tr("&Insert New"), this, &RegisterScreen::beginNewTransaction);
    insert->setShortcut(QKeySequence(QStringLiteral("Ctrl+I")));
    menu.addAction(tr("&New Transaction..."), this, &RegisterScreen::newTransactionDialog);
    if (index.isValid() && m_model->isNewRow(index.row())) {
        QAction *edit = menu.addAction(tr("&Edit in Dialog..."), this, &RegisterScreen::editNewRowInDialog);
        edit->setShortcut(QKeySequence(QStringLiteral("Ctrl+E")));
    } else if (index.isValid() && m_model->isTransactionRow(index.row())) {
        const int row = index.row();
        menu.addSeparator();
        QAction *details = menu.addAction(tr("Show &Details..."), this, [this, row] { showDetailsForRow(row); });
        details->setShortcut(QKeySequence(QStringLiteral("Alt+Return")));
    }
    // The balance still held on the account has no row to write to.
    if (index.isValid() && isStoredTransactionRow(index.row())) {
        const Transaction transaction = transactionAt(index.row());
        // By id: a reload while the menu is open may move the rows.
        const QString id = transaction.id;
        const auto rowOf = [this, id] { return m_model->viewRowOfTransaction(id); };
        menu.addAction(transaction.isSplit ? tr("Edit &Splits...") : tr("&Split Transaction..."), this,
            [this, rowOf] { editSplitsForRow(rowOf()); });
        QAction *edit = menu.addAction(tr("&Edit in Dialog..."), this, [this, rowOf] { editRowInDialog(rowOf()); });
        edit->setShortcut(QKeySequence(QStringLiteral("Ctrl+E")));
        menu.addAction(tr("D&uplicate..."), this, [this, rowOf] { duplicateRow(rowOf()); });
        // The copy shown when the menu opened: a change made while it was
        // open is not overwritten.
        menu.addAction(transaction.cleared ? tr("Mark &Uncleared") : tr("Mark &Cleared"), this, [this, transaction] {
            if (!flipClearedOf(transaction, true))
                reload();
        });
        QAction *remove = menu.addAction(tr("&Delete"), this, [this, rowOf] { deleteRow(rowOf()); });
        remove->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));
    }
    menu.exec(m_table->viewport()->mapToGlobal(pos));
}

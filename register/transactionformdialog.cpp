/*
 * Builds and edits one transaction in a dialog, in two modes. The edit constructor loads a stored
 * row; the new constructor starts on the date of the last built transaction, with the negative
 * type checked. setupUi must run first because it creates every widget, then loadCategories fills
 * the category box before loadTransaction or prefill selects a category in it. m_splitMode and
 * m_splitTotalHeld are shared by the split slots, updateSplitUi, entryProblem and transaction():
 * with a held total the amount field is what the lines divide, without one it mirrors the lines'
 * sum. done() keeps the dialog open while entryProblem or a category-less split line remains, and
 * the caller reads the result through transaction() and splitLines().
 */
#include "register/transactionformdialog.h"

#include "app/appstate.h"
#include "data/accountrepository.h"
#include "data/categoryrepository.h"
#include "data/recordid.h"
#include "data/splitlinerepository.h"
#include "data/transactionrepository.h"
#include "register/categoryitems.h"
#include "register/datefield.h"
#include "register/registercombobox.h"
#include "register/smartamountfield.h"
#include "register/splitlineswidget.h"
#include "register/tabcompleter.h"
#include "register/transactionactions.h"
#include "ui/palettehelpers.h"
#include "ui/windowsize.h"

#include <QCheckBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The date of the last transaction a form built; the next new form starts on it.
QDate &lastUsedDate()
{
    // Function-local static, shared by every form for the life of the program; it stays invalid
    // until transaction() is first called, so the first new form starts on today.
    static QDate date;
    return date;
}

} // namespace

// The order matters: setupUi builds the widgets from m_accountId, loadCategories fills the combo,
// and only then can loadTransaction select the stored category in it.
TransactionFormDialog::TransactionFormDialog(AppState *app, const Transaction &transaction, QWidget *parent)
    : QDialog(parent)
    , m_app(app)
    , m_accountId(transaction.accountId)
    , m_transaction(transaction)
    , m_editMode(true)
{
    setWindowTitle(tr("Edit Transaction"));
    setupUi();
    loadCategories();
    loadTransaction();
    if (m_app->transactionRepository()->isOpeningBalance(transaction))
        m_openingBalanceNote->show();
}

TransactionFormDialog::TransactionFormDialog(AppState *app, const QString &accountId, QWidget *parent)
    : QDialog(parent)
    , m_app(app)
    , m_accountId(accountId)
    , m_editMode(false)
{
    setWindowTitle(tr("New Transaction"));
    setupUi();
    loadCategories();
    // The date of the last transaction() call from any form, an edit form's included, otherwise
    // today.
    m_dateField->setDate(lastUsedDate().isValid() ? lastUsedDate() : QDate::currentDate());
    // The negative sign is the default, shown as Payment, or as Charge for a liability account.
    m_negativeRadio->setChecked(true);
}

void TransactionFormDialog::setupUi()
{
    // When the account is not found, m_currency keeps its initial value and no transfer targets
    // are listed below.
    const std::optional<Account> account = m_app->accountRepository()->findById(m_accountId);
    if (account)
        m_currency = account->currency;

    m_openingBalanceNote = new QLabel(
        tr("This is the account's opening balance. Changing the amount or date shifts every balance after it."), this);
    m_openingBalanceNote->setObjectName(QStringLiteral("openingBalanceNote"));
    m_openingBalanceNote->setWordWrap(true);
    setThemedStyleSheet(m_openingBalanceNote, [] {
        return QStringLiteral("color: %1; padding: 8px; border-radius: 4px;").arg(negativeAmountColor().name());
    });
    m_openingBalanceNote->hide();

    // Type.
    const bool liability = account && isLiabilityType(account->accountType);
    // Only the labels change for a liability; the negative radio still means a negative amount in
    // transaction().
    m_negativeRadio = new QRadioButton(liability ? tr("Charge") : tr("Payment"), this);
    m_negativeRadio->setObjectName(QStringLiteral("negativeTypeRadio"));
    m_positiveRadio = new QRadioButton(liability ? tr("Payment") : tr("Deposit"), this);
    m_positiveRadio->setObjectName(QStringLiteral("positiveTypeRadio"));
    m_transferRadio = new QRadioButton(tr("Transfer"), this);
    m_transferRadio->setObjectName(QStringLiteral("transferRadio"));
    // Only the transfer radio is watched: the three are auto-exclusive siblings, so checking
    // either of the others unchecks it and still fires toggled.
    connect(m_transferRadio, &QRadioButton::toggled, this, &TransactionFormDialog::onTypeChanged);
    auto *typeRow = new QHBoxLayout;
    typeRow->addWidget(m_negativeRadio);
    typeRow->addWidget(m_positiveRadio);
    typeRow->addWidget(m_transferRadio);
    typeRow->addStretch();

    m_dateField = new DateField(this);
    m_dateField->setObjectName(QStringLiteral("dateField"));

    // Payee, or the other account of a transfer.
    m_payeeEdit = new QLineEdit(this);
    m_payeeEdit->setObjectName(QStringLiteral("payeeEdit"));
    m_payeeEdit->setPlaceholderText(tr("Start typing to search payees..."));
    const QList<Account> accounts = m_app->accountRepository()->listAll();
    // The completion holds this account's payees followed by the "[Transfer] <name>" entries for
    // the other accounts.
    auto *payeeCompleter = new QCompleter(
        TransactionActions::withTransferPayees(m_app->transactionRepository()->payees(m_accountId), accounts, m_accountId),
        m_payeeEdit);
    configureEntryCompleter(payeeCompleter);
    payeeCompleter->setMaxVisibleItems(10);
    m_payeeEdit->setCompleter(payeeCompleter);
    // Fires only when a completion is picked, not on plain typing, so the last transaction is
    // copied only for a chosen payee.
    connect(payeeCompleter, qOverload<const QString &>(&QCompleter::activated), this,
        &TransactionFormDialog::onPayeeSelected);

    m_transferAccountCombo = new QComboBox(this);
    m_transferAccountCombo->setObjectName(QStringLiteral("transferAccountCombo"));
    // Only accounts in the same currency are offered; another currency can appear here only when
    // loadTransaction shows a stored transfer.
    if (account) {
        for (const Account &other : accounts) {
            if (other.id != m_accountId && other.currency == account->currency)
                m_transferAccountCombo->addItem(other.name, other.id);
        }
    }
    m_transferRadio->setEnabled(m_transferAccountCombo->count() > 0);
    if (m_transferAccountCombo->count() == 0)
        m_transferRadio->setToolTip(tr("No other account in this currency to transfer into"));

    // Index 0 is the payee edit and 1 the account combo; onTypeChanged switches by these indexes,
    // so the adding order must stay.
    m_payeeStack = new QStackedWidget(this);
    m_payeeStack->addWidget(m_payeeEdit);
    m_payeeStack->addWidget(m_transferAccountCombo);
    m_payeeLabel = new QLabel(tr("Payee:"), this);

    m_amountField = new SmartAmountField(this);
    m_amountField->setObjectName(QStringLiteral("amountField"));
    m_amountField->setCurrency(m_currency);
    // The field holds the magnitude only; the type radios give the sign.
    m_amountField->setRange(0, 99999999.99);
    m_amountField->setPrefix(tr("$ "));

    // Category, or split lines.
    m_categoryCombo = new RegisterComboBox(this);
    m_categoryCombo->setObjectName(QStringLiteral("categoryCombo"));
    m_categoryCombo->setItemCompleter(new QCompleter);
    m_splitButton = new QPushButton(tr("Split..."), this);
    m_splitButton->setObjectName(QStringLiteral("splitButton"));
    m_splitButton->setToolTip(tr("Split this transaction across multiple categories with their own amounts and memos."));
    connect(m_splitButton, &QPushButton::clicked, this, &TransactionFormDialog::onEnterSplit);
    m_singleCategoryButton = new QPushButton(tr("Use single category"), this);
    m_singleCategoryButton->setObjectName(QStringLiteral("singleCategoryButton"));
    m_singleCategoryButton->setToolTip(tr("Drop the split and return to a single-category transaction."));
    connect(m_singleCategoryButton, &QPushButton::clicked, this, &TransactionFormDialog::onClearSplit);
    auto *categoryRow = new QHBoxLayout;
    categoryRow->setContentsMargins(0, 0, 0, 0);
    categoryRow->addWidget(m_categoryCombo, 1);
    categoryRow->addWidget(m_splitButton);
    categoryRow->addWidget(m_singleCategoryButton);

    m_splitLinesWidget = new SplitLinesWidget(m_app, m_currency, this);
    m_splitLinesWidget->setObjectName(QStringLiteral("splitLinesWidget"));
    m_splitLinesWidget->hide();
    // Typing a line never changes a total the user gave: the lines divide
    // it, and what is left shows under them.
    connect(m_splitLinesWidget, &SplitLinesWidget::changed, this, [this] {
        // For example, with no held total, lines of 10.00 and 5.00 set the amount to 15.00; with a
        // held total the amount stays and only the remaining text changes.
        if (m_splitMode && !m_splitTotalHeld)
            m_amountField->setMinorUnits(m_splitLinesWidget->totalCents());
        updateSplitRemaining();
    });
    connect(m_amountField, &QDoubleSpinBox::valueChanged, this, [this] {
        if (m_splitMode && m_splitTotalHeld)
            m_splitLinesWidget->setTotal(m_amountField->minorUnits());
        updateSplitRemaining();
    });
    m_splitRemainingLabel = new QLabel(this);
    m_splitRemainingLabel->setObjectName(QStringLiteral("splitRemainingLabel"));
    m_splitRemainingLabel->hide();

    m_memoEdit = new QLineEdit(this);
    m_memoEdit->setObjectName(QStringLiteral("memoEdit"));
    m_memoEdit->setPlaceholderText(tr("Optional"));
    m_checkNumberEdit = new QLineEdit(this);
    m_checkNumberEdit->setObjectName(QStringLiteral("checkNumberEdit"));
    m_checkNumberEdit->setPlaceholderText(tr("Optional"));
    m_clearedCheck = new QCheckBox(tr("Cleared"), this);
    m_clearedCheck->setObjectName(QStringLiteral("clearedCheck"));

    auto *form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    form->addRow(tr("Type:"), typeRow);
    form->addRow(tr("Date:"), m_dateField);
    form->addRow(m_payeeLabel, m_payeeStack);
    form->addRow(tr("Amount:"), m_amountField);
    form->addRow(tr("Category:"), categoryRow);
    form->addRow(QString(), m_splitLinesWidget);
    form->addRow(QString(), m_splitRemainingLabel);
    form->addRow(tr("Memo:"), m_memoEdit);
    form->addRow(tr("Check #:"), m_checkNumberEdit);
    form->addRow(QString(), m_clearedCheck);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Both OK and Cancel go through the overridden done(), which can refuse OK.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_openingBalanceNote);
    layout->addLayout(form);
    layout->addSpacing(12);
    layout->addWidget(buttons);

    setMinimumWidth(480);
    m_payeeEdit->setFocus();
    // Puts the split controls and the category text in line with m_splitMode before anything is
    // loaded.
    updateSplitUi();
}

void TransactionFormDialog::loadCategories()
{
    m_categoryCombo->clear();
    // Item 0 carries an empty id; updateSplitUi shows it as the placeholder and showTypedCategory
    // selects it for blank text.
    m_categoryCombo->addItem(tr("(none)"), QString());
    for (const CategoryItem &item : categoryItems(m_app->categoryRepository()))
        m_categoryCombo->addItem(item.label, item.id);
    m_categoryCombo->setCurrentIndex(0);
    showEmptyItemAsPlaceholder(m_categoryCombo);
}

void TransactionFormDialog::ensureCategoryShown(const QString &categoryId)
{
    // Adds a stored category that categoryItems did not list, marking a deleted one, so that
    // selectCategory can find it; nothing happens for an empty id, one already listed or one not
    // found.
    if (categoryId.isEmpty() || m_categoryCombo->findData(categoryId) >= 0)
        return;
    const std::optional<Category> category = m_app->categoryRepository()->findById(categoryId);
    if (!category)
        return;
    const QString label = m_app->categoryRepository()->labelOf(categoryId);
    m_categoryCombo->addItem(category->deletedAt ? tr("%1 (deleted)").arg(label) : label, categoryId);
}

void TransactionFormDialog::selectCategory(const QString &categoryId)
{
    // Leaves the current selection unchanged when the id is not in the combo.
    const int index = m_categoryCombo->findData(categoryId);
    if (index >= 0)
        m_categoryCombo->setCurrentIndex(index);
}

void TransactionFormDialog::onTypeChanged()
{
    const bool transfer = m_transferRadio->isChecked();
    // A transfer shows the account combo in place of the payee edit and locks Split and the
    // category box.
    m_payeeStack->setCurrentIndex(transfer ? 1 : 0);
    m_payeeLabel->setText(transfer ? tr("Account:") : tr("Payee:"));
    m_splitButton->setEnabled(!transfer);
    updateCategoryEnabled();
}

void TransactionFormDialog::updateCategoryEnabled()
{
    // The category box is usable only for a plain, unsplit transaction.
    m_categoryCombo->setEnabled(!m_transferRadio->isChecked() && !m_splitMode);
}

void TransactionFormDialog::onPayeeSelected(const QString &payee)
{
    // Copies the magnitude, sign, memo and category of this payee's last transaction in this
    // account; date, check number and cleared stay as they are, and nothing changes when none is
    // found.
    const std::optional<Transaction> last = m_app->transactionRepository()->findLastByPayee(payee, m_accountId);
    if (!last)
        return;
    m_amountField->setMinorUnits(qAbs(last->amount));
    if (last->amount < 0)
        m_negativeRadio->setChecked(true);
    else
        m_positiveRadio->setChecked(true);
    m_memoEdit->setText(last->memo);
    if (!last->categoryId.isEmpty()) {
        ensureCategoryShown(last->categoryId);
        selectCategory(last->categoryId);
    }
}

void TransactionFormDialog::onEnterSplit()
{
    // Typed text that names no category, or several, would be lost under
    // the split: it stays in the box for the user to mend.
    if (TransactionActions::refuseEntryProblem(typedCategoryProblem(), this)) {
        m_categoryCombo->setFocus();
        return;
    }
    QList<SplitLine> lines;
    const qint64 amount = m_amountField->minorUnits();
    // A positive amount becomes the first line with the shown category; a zero amount starts an
    // empty split.
    if (amount > 0) {
        SplitLine line;
        line.categoryId = shownCategoryId();
        line.amount = amount;
        lines.append(line);
    }
    enterSplitMode(lines);
}

void TransactionFormDialog::onClearSplit()
{
    // The lines stay in the hidden widget but are no longer read.
    m_splitMode = false;
    // The amount field keeps its current value as the single-category amount.
    updateSplitUi();
}

void TransactionFormDialog::enterSplitMode(const QList<SplitLine> &lines)
{
    m_splitMode = true;
    const qint64 total = m_amountField->minorUnits();
    // The total is held only when an amount was already given: 120.00 is held and the lines divide
    // it, while 0.00 leaves the amount to follow the lines' sum.
    m_splitTotalHeld = total > 0;
    m_splitLinesWidget->setTotal(m_splitTotalHeld ? std::optional<qint64>(total) : std::nullopt);
    m_splitLinesWidget->setLines(lines);
    updateSplitUi();
}

void TransactionFormDialog::updateSplitRemaining()
{
    const bool shown = m_splitMode && m_splitTotalHeld;
    m_splitRemainingLabel->setVisible(shown);
    if (!shown)
        return;
    // For example, a total of 100.00 with lines summing 75.50 shows 24.50 in the negative colour;
    // exactly zero clears the colour.
    const qint64 remaining = m_amountField->minorUnits() - m_splitLinesWidget->totalCents();
    m_splitRemainingLabel->setText(tr("Remaining: %1").arg(TransactionActions::dollarText(remaining, m_currency)));
    m_splitRemainingLabel->setStyleSheet(remaining == 0 ? QString()
                                                        : QStringLiteral("color: %1;").arg(negativeAmountColor().name()));
}

QString TransactionFormDialog::entryProblem() const
{
    // Checked in order: unknown category text in a split line, then held total against the lines'
    // sum; without a held total the sum is the amount, so no mismatch can arise.
    if (m_splitMode) {
        const QString unknown = m_splitLinesWidget->unknownCategoryText();
        if (!unknown.isEmpty())
            return tr("\"%1\" does not name one category. Choose one from the list, or clear the line's category.").arg(unknown);
        const qint64 lines = m_splitLinesWidget->totalCents();
        const qint64 total = m_amountField->minorUnits();
        if (m_splitTotalHeld && lines != total) {
            return tr("The split lines add up to %1, but the total is %2. Change the lines or the amount so that "
                      "nothing remains.")
                .arg(TransactionActions::dollarText(lines, m_currency),
                    TransactionActions::dollarText(total, m_currency));
        }
        return QString();
    }
    // A transfer's category box is disabled, so its text is not checked.
    if (m_transferRadio->isChecked())
        return QString();
    return typedCategoryProblem();
}

QString TransactionFormDialog::typedCategoryProblem() const
{
    // Text typed in the box that names no single category; empty when it matches one or is blank.
    const QString typed = unmatchedCategoryText(m_categoryCombo, m_app->categoryRepository());
    if (typed.isEmpty())
        return QString();
    return tr("\"%1\" does not name one category. Choose one from the list, or clear the category.").arg(typed);
}

void TransactionFormDialog::done(int result)
{
    // Only OK is checked; Cancel and any other result close at once.
    if (result == QDialog::Accepted) {
        if (TransactionActions::refuseEntryProblem(entryProblem(), this)) {
            // In split mode the problem lies in the lines or the total, so focus is left where it
            // is.
            if (!m_splitMode)
                m_categoryCombo->setFocus();
            return;
        }
        // splitLines() is empty outside split mode, so this check passes for a single-category
        // transaction.
        if (!TransactionActions::splitLinesHaveCategories(splitLines(), this))
            return;
    }
    QDialog::done(result);
}

void TransactionFormDialog::updateSplitUi()
{
    updateCategoryEnabled();
    const int current = m_categoryCombo->currentIndex();
    // The combo shows a marker text during a split; it is disabled then, so the marker is not read
    // as a category.
    if (m_splitMode)
        m_categoryCombo->setEditText(tr("—Split—"));
    else if (current >= 0 && m_categoryCombo->itemData(current).toString().isEmpty())
        m_categoryCombo->setEditText(QString()); // "(none)" shows as the placeholder
    else
        m_categoryCombo->setEditText(m_categoryCombo->itemText(current));
    m_splitButton->setVisible(!m_splitMode);
    m_singleCategoryButton->setVisible(m_splitMode);
    m_splitLinesWidget->setVisible(m_splitMode);
    // A held total stays editable: it is what the lines divide. Without
    // one the amount is the lines' sum.
    m_amountField->setEnabled(!m_splitMode || m_splitTotalHeld);
    if (m_splitMode) {
        if (!m_splitTotalHeld)
            m_amountField->setMinorUnits(m_splitLinesWidget->totalCents());
        // Only grows the dialog, to at least 640 by 540, so the lines widget has room.
        WindowSize::resizeToFit(this, size().expandedTo(QSize(640, 540)));
    }
    updateSplitRemaining();
}

void TransactionFormDialog::loadTransaction()
{
    const Transaction &t = m_transaction;
    m_dateField->setDate(t.date);
    m_payeeEdit->setText(t.payee);

    // A stored transfer leg locks the type and the target account; its sign and payee are kept by
    // transaction().
    if (!t.transferLinkId.isEmpty()) {
        m_transferRadio->setChecked(true);
        int index = m_transferAccountCombo->findData(t.transferDestAccountId);
        if (index < 0) {
            // Another currency, or an account that was deleted.
            const std::optional<Account> other = m_app->accountRepository()->findById(t.transferDestAccountId);
            m_transferAccountCombo->addItem(other ? other->name : tr("(account no longer available)"),
                t.transferDestAccountId);
            index = m_transferAccountCombo->count() - 1;
        }
        m_transferAccountCombo->setCurrentIndex(index);
        m_transferAccountCombo->setEnabled(false);
        m_negativeRadio->setEnabled(false);
        m_positiveRadio->setEnabled(false);
    }
    // Disabled for every edit, so an edit can neither make nor unmake a transfer.
    m_transferRadio->setEnabled(false);

    m_amountField->setMinorUnits(qAbs(t.amount));
    m_memoEdit->setText(t.memo);
    m_checkNumberEdit->setText(t.checkNumber);
    m_clearedCheck->setChecked(t.cleared);
    // For a plain row the stored sign picks the radio; a zero amount checks the positive one.
    if (t.transferLinkId.isEmpty()) {
        if (t.amount < 0)
            m_negativeRadio->setChecked(true);
        else
            m_positiveRadio->setChecked(true);
    }

    showStoredCategoryAndSplit(t);
    updateSplitUi();
}

void TransactionFormDialog::showStoredCategoryAndSplit(const Transaction &stored)
{
    // Shared by loadTransaction and prefill; split lines are read only for a split row with an id,
    // and an empty list leaves the form single.
    if (!stored.categoryId.isEmpty()) {
        ensureCategoryShown(stored.categoryId);
        selectCategory(stored.categoryId);
    }
    if (stored.isSplit && !stored.id.isEmpty()) {
        const QList<SplitLine> lines = m_app->splitLineRepository()->listByTransaction(stored.id);
        if (!lines.isEmpty())
            enterSplitMode(lines);
    }
}

void TransactionFormDialog::prefill(const Transaction &seed)
{
    // Only non-empty fields of seed overwrite the form, so a partial seed keeps the defaults of a
    // new form; a zero amount keeps the type radio as it is.
    if (seed.date.isValid())
        m_dateField->setDate(seed.date);
    if (!seed.payee.isEmpty())
        m_payeeEdit->setText(seed.payee);
    if (!seed.checkNumber.isEmpty())
        m_checkNumberEdit->setText(seed.checkNumber);
    if (!seed.memo.isEmpty())
        m_memoEdit->setText(seed.memo);
    if (seed.amount != 0) {
        m_amountField->setMinorUnits(qAbs(seed.amount));
        if (seed.amount < 0)
            m_negativeRadio->setChecked(true);
        else
            m_positiveRadio->setChecked(true);
    }
    showStoredCategoryAndSplit(seed);
    updateSplitUi();
}

void TransactionFormDialog::showTypedCategory(const QString &text)
{
    // Ignored in split mode, where the box shows the split marker.
    if (m_splitMode)
        return;
    if (text.trimmed().isEmpty())
        m_categoryCombo->setCurrentIndex(0);
    else if (!m_categoryCombo->selectItemWithText(text))
        m_categoryCombo->setEditText(text);
}

Transaction TransactionFormDialog::transaction() const
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // An edit starts from the stored copy, keeping its id, account, creation time and transfer
    // fields; a new one gets a fresh id and this account.
    Transaction t = m_editMode ? m_transaction : Transaction();
    if (!m_editMode) {
        t.id = newRecordId();
        t.accountId = m_accountId;
        t.createdAt = now;
    }
    t.date = m_dateField->parsedDate();

    // An edited transfer leg keeps its stored payee and sign, so the link to the other account is
    // not rewritten here.
    const bool transferLeg = isEditedTransferLeg();
    if (!transferLeg) {
        // A new transfer's payee is the prefix and the account name, e.g. "[Transfer] Savings",
        // which resolveTransferTarget later turns into the target account.
        t.payee = m_transferRadio->isChecked()
            ? TransactionActions::transferPrefix() + m_transferAccountCombo->currentText()
            : m_payeeEdit->text().trimmed();
    }

    if (m_splitMode) {
        const qint64 total = m_splitLinesWidget->totalCents();
        // In split mode the amount is the lines' sum with the negative radio's sign, not the held
        // total; done() has already required the two to agree.
        t.amount = m_negativeRadio->isChecked() ? -total : total;
    } else {
        const qint64 magnitude = m_amountField->minorUnits();
        // A new transfer always leaves this account: 25.00 becomes -2500 in minor units.
        const bool negative = transferLeg ? m_transaction.amount < 0
                                          : m_transferRadio->isChecked() || m_negativeRadio->isChecked();
        t.amount = negative ? -magnitude : magnitude;
    }

    t.isSplit = m_splitMode;
    // A split row carries its categories on the lines only.
    t.categoryId = m_splitMode ? QString() : shownCategoryId();
    t.memo = m_memoEdit->text().trimmed();
    t.checkNumber = m_checkNumberEdit->text().trimmed();
    t.cleared = m_clearedCheck->isChecked();
    if (m_editMode)
        markEdited(t);
    else
        t.updatedAt = now;

    // Every call moves the shared date, so the next new form starts on it.
    lastUsedDate() = t.date;
    return t;
}

QList<SplitLine> TransactionFormDialog::splitLines() const
{
    if (!m_splitMode)
        return {};
    // Lines take the transaction's sign from the negative radio; outside split mode there are
    // none.
    return m_splitLinesWidget->lines(m_negativeRadio->isChecked() ? -1 : 1);
}

QString TransactionFormDialog::shownCategoryId() const
{
    return chosenCategoryId(m_categoryCombo, m_app->categoryRepository());
}

bool TransactionFormDialog::isEditedTransferLeg() const
{
    // True only when editing a stored row that already has a transfer link.
    return m_editMode && !m_transaction.transferLinkId.isEmpty();
}

/*
 * Provides the test doubles and helpers that register tests build on: a prompt replacement that
 * scripts user answers, a per-test application state over a temporary data directory, and helpers
 * that seed accounts, categories, transactions and transfers or fill dialog widgets. FakePrompts
 * installs itself as the current prompt handler for its lifetime, so it must exist before any
 * action that asks a question or runs a dialog. AppFixture must be built after a test sets the
 * process-wide interface preferences, because it puts them back after initialization. Seeding
 * methods share one counter, so ids and creation-time offsets never repeat within a fixture.
 */
#include "data/recordid.h"
#include "registerfixture.h"

#include "data/accountrepository.h"
#include "data/categoryrepository.h"
#include "data/database.h"
#include "data/transactionrepository.h"
#include "app/uiprefs.h"
#include "register/smartamountfield.h"
#include "register/transactionactions.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

// Writes the edit buffer's strings directly, so a test can reach the commit rules without driving
// any editor widget.
void fillBuffer(RegisterModel *model, const QString &date, const QString &payee, const QString &payment,
    const QString &deposit, const QString &mark)
{
    RegisterModel::EditBuffer &buffer = model->buffer();
    buffer.date = date;
    buffer.payee = payee;
    buffer.payment = payment;
    buffer.deposit = deposit;
    buffer.clearedMark = mark;
}

// The prompt replacement is active only between construction and destruction, so the object must
// outlive every prompt a test triggers.
FakePrompts::FakePrompts()
{
    UserPrompts::setCurrent(this);
}

FakePrompts::~FakePrompts()
{
    UserPrompts::setCurrent(nullptr);
}

void FakePrompts::information(QWidget *parent, const QString &title, const QString &text)
{
    messages.append({QStringLiteral("information"), title, text, parent});
}

void FakePrompts::warning(QWidget *parent, const QString &title, const QString &text)
{
    messages.append({QStringLiteral("warning"), title, text, parent});
}

bool FakePrompts::askYesNo(QWidget *parent, const QString &title, const QString &text)
{
    // The question is recorded before the hook runs, so the hook already sees it in messages.
    messages.append({QStringLiteral("question"), title, text, parent});
    if (whilePrompting)
        whilePrompting();
    return answerYes;
}

int FakePrompts::runDialog(QDialog *dialog)
{
    // Counted before the script is checked, so runs answered by the empty-script Rejected fallback
    // still show up.
    ++dialogRuns;
    if (whilePrompting)
        whilePrompting();
    if (steps.isEmpty())
        return QDialog::Rejected;
    // Steps are consumed in order, one per run; a script of two steps answers the first two
    // dialogs and rejects the third.
    return steps.takeFirst()(dialog);
}

AppFixture::AppFixture()
{
    // The data directory must point at the temporary directory before AppState is created, so
    // initialization opens its database there.
    qputenv("TALLYRA_DATA_DIR", m_dir.path().toUtf8());
    m_app = std::make_unique<AppState>();
    // Start-up applies the stored interface preferences; tests set the
    // process-wide values themselves before building the fixture.
    const int fontScale = UiPrefs::fontScalePercent();
    const QColor accent = UiPrefs::accentColor();
    const int weekStart = UiPrefs::weekStartDay();
    const bool autoDecimal = UiPrefs::amountAutoDecimal();
    // Stays false when the temporary directory could not be created or initialization failed; the
    // category wipe below can also clear it.
    m_valid = m_dir.isValid() && m_app->initialize();
    UiPrefs::setFontScalePercent(fontScale);
    UiPrefs::accentColor() = accent;
    UiPrefs::weekStartDay() = weekStart;
    setAmountAutoDecimal(autoDecimal);
    // The tests build their own category trees: start without the defaults.
    if (m_valid)
        m_valid = QSqlQuery(*m_app->database()->db()).exec(QStringLiteral("DELETE FROM categories"));
}

AppFixture::~AppFixture()
{
    // Releasing the state in the body closes the database before any member, the temporary
    // directory included, is destroyed.
    m_app.reset();
}

Account AppFixture::addAccount(const QString &name, AccountType type, Currency currency, qint64 startingBalance,
    int sortOrder)
{
    Account account;
    // The shared counter plus the lower-cased name without spaces, so a first call with "Joint
    // Savings" gives "acct-1-jointsavings".
    account.id = QStringLiteral("acct-%1-%2").arg(++m_nextId).arg(name.toLower().remove(u' '));
    account.name = name;
    account.accountType = type;
    account.currency = currency;
    account.startingBalance = startingBalance;
    account.sortOrder = sortOrder;
    // A fixed time rather than the current one, so stored account rows are identical from run to
    // run.
    account.createdAt = QDateTime(QDate(2024, 1, 10), QTime(8, 0), Qt::UTC);
    account.updatedAt = account.createdAt;
    // A failed insert only warns and still returns the account, so callers notice the failure
    // through later checks or isValid().
    if (!m_app->accountRepository()->insert(account))
        qWarning() << "fixture: account insert failed";
    return account;
}

Category AppFixture::addCategory(const QString &name, const QString &parentId)
{
    Category category;
    category.id = QStringLiteral("cat-%1").arg(++m_nextId);
    category.name = name;
    category.parentId = parentId;
    category.createdAt = QDateTime::currentDateTimeUtc();
    category.updatedAt = category.createdAt;
    if (!m_app->categoryRepository()->insert(category))
        qWarning() << "fixture: category insert failed";
    return category;
}

Transaction AppFixture::addTransaction(const QString &accountId, const QDate &date, const QString &payee, qint64 amount)
{
    Transaction transaction;
    transaction.id = newRecordId();
    transaction.accountId = accountId;
    transaction.date = date;
    transaction.payee = payee;
    transaction.amount = amount;
    // Each call adds one more second than the last, so transactions seeded later carry strictly
    // later creation times; the first call with a fresh counter adds zero.
    transaction.createdAt = QDateTime::currentDateTimeUtc().addSecs(m_nextId++);
    transaction.updatedAt = transaction.createdAt;
    if (!m_app->transactionRepository()->insert(transaction))
        qWarning() << "fixture: transaction insert failed";
    return transaction;
}

std::pair<Transaction, Transaction> AppFixture::addTransfer(const Account &from, const Account &to, const QDate &date,
    qint64 amount)
{
    // The leg carries no payee; the counterpart is derived from it, and both go through the
    // register's own insert path so the stored pair matches what the register writes.
    Transaction leg;
    leg.id = newRecordId();
    leg.accountId = from.id;
    leg.date = date;
    leg.amount = amount;
    leg.createdAt = QDateTime::currentDateTimeUtc().addSecs(m_nextId++);
    leg.updatedAt = leg.createdAt;
    const Transaction counterpart = TransactionActions::makeTransferCounterpart(m_app.get(), leg, to.id);
    if (TransactionActions::insertNewTransaction(m_app.get(), leg, counterpart) != WriteResult::Written)
        qWarning() << "fixture: transfer insert failed";
    // Both legs are returned even when the write failed, after a warning.
    return {leg, counterpart};
}

bool AppFixture::execSql(const QString &sql)
{
    QSqlQuery query(*m_app->database()->db());
    if (!query.exec(sql)) {
        qWarning() << "fixture SQL failed:" << query.lastError().text();
        return false;
    }
    return true;
}

bool AppFixture::failInsertsInto(const QString &table)
{
    // The trigger is temporary, so it lasts only for this connection; a second call for the same
    // table fails and returns false because fail_<table> already exists.
    return execSql(QStringLiteral("CREATE TEMP TRIGGER fail_%1 BEFORE INSERT ON %1 "
                                  "BEGIN SELECT RAISE(ABORT, 'forced failure'); END")
                       .arg(table));
}

int AppFixture::countRows(const QString &sql)
{
    QSqlQuery query(*m_app->database()->db());
    // Returns the first column of the first row, with -1 for a failed query or no row, so an error
    // is told apart from a count of zero.
    if (!query.exec(sql) || !query.next())
        return -1;
    return query.value(0).toInt();
}

QString AppFixture::tableDump(const QString &table) const
{
    QSqlQuery query(*m_app->database()->db());
    if (!query.exec(QStringLiteral("SELECT * FROM %1 ORDER BY id").arg(table)))
        return QStringLiteral("<unreadable>");
    QStringList rows;
    while (query.next()) {
        QStringList cells;
        for (int i = 0; i < query.record().count(); ++i)
            cells.append(query.value(i).isNull() ? QStringLiteral("NULL") : query.value(i).toString());
        rows.append(cells.join(u'|'));
    }
    return rows.join(u'\n');
}

QList<Transaction> AppFixture::liveTransactions(const QString &accountId) const
{
    return m_app->transactionRepository()->listByAccount(accountId);
}

bool fillTransactionForm(QDialog *dialog, const FormInput &input)
{
    // The type radio is checked first, because it decides which of the other fields are enabled.
    const char *radioName = input.type == FormInput::Negative ? "negativeTypeRadio"
        : input.type == FormInput::Positive                   ? "positiveTypeRadio"
                                                              : "transferRadio";
    auto *radio = findNamed<QRadioButton>(dialog, radioName);
    auto *payee = findNamed<QLineEdit>(dialog, "payeeEdit");
    auto *amount = findNamed<SmartAmountField>(dialog, "amountField");
    auto *category = findNamed<QComboBox>(dialog, "categoryCombo");
    auto *transferAccount = findNamed<QComboBox>(dialog, "transferAccountCombo");
    if (!radio || !payee || !amount || !category || !transferAccount)
        return false;
    radio->setChecked(true);
    if (input.type == FormInput::Transfer)
        transferAccount->setCurrentIndex(transferAccount->findText(input.transferAccount));
    else
        payee->setText(input.payee);
    // Disabled fields are skipped rather than forced, so the form keeps the state its type allows.
    if (amount->isEnabled())
        amount->setMinorUnits(input.cents);
    if (!input.category.isEmpty() && category->isEnabled())
        category->setCurrentIndex(category->findText(input.category));
    return true;
}

bool setSplitLine(QWidget *splitLinesWidget, int row, const QString &category, qint64 cents, const QString &memo)
{
    auto *table = findNamed<QTableWidget>(splitLinesWidget, "splitTable");
    // Only rows past the end are rejected here.
    if (!table || row >= table->rowCount())
        return false;
    auto *combo = qobject_cast<QComboBox *>(table->cellWidget(row, 0));
    auto *amount = qobject_cast<SmartAmountField *>(table->cellWidget(row, 1));
    if (!combo || !amount)
        return false;
    // A category label that is not found falls back to the first entry instead of clearing the
    // combo.
    combo->setCurrentIndex(qMax(0, combo->findText(category)));
    amount->setMinorUnits(cents);
    // The memo lives in a plain table item in column 2, not in a cell widget.
    table->item(row, 2)->setText(memo);
    return true;
}

FakePrompts::DialogStep acceptForm(const FormInput &input)
{
    // The input is captured by value, so the step remains valid after the caller's FormInput goes
    // out of scope.
    return [input](QDialog *dialog) {
        if (!fillTransactionForm(dialog, input)) {
            qWarning() << "the transaction form lacks a field";
            return int(QDialog::Rejected);
        }
        return int(QDialog::Accepted);
    };
}

FakePrompts::DialogStep inspect(const std::function<void(QDialog *)> &look, int result)
{
    // The callback only observes; the dialog result is the fixed value given, Rejected by default.
    return [look, result](QDialog *dialog) {
        look(dialog);
        return result;
    };
}

// Builds the line in memory only; nothing is written to the database.
SplitLine makeSplitLine(const QString &categoryId, qint64 amount, const QString &memo)
{
    SplitLine line;
    line.id = newRecordId();
    line.categoryId = categoryId;
    line.amount = amount;
    line.memo = memo;
    line.createdAt = QDateTime::currentDateTimeUtc();
    line.updatedAt = line.createdAt;
    return line;
}

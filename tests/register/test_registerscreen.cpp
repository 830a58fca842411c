/*
 * Drives the account register as a user would, through the harness's keys, clicks, edit buffer and
 * scripted prompts, then checks what reached the database and what the screen shows. Each slot
 * builds its own RegisterHarness, adds accounts and rows straight through the fixture, opens the
 * register with show(), acts on the model's buffer or the table, and reads the outcome back
 * through the repositories. init() and cleanup() reset the stored register settings and the
 * automatic-decimal setting, so typing rules set by one case do not carry into the next. Amounts
 * are minor units: payments are stored negative and deposits positive.
 */
#include "registerharness.h"
#include "support/lockholder.h"
#include "support/testmain.h"

#include "data/accountrepository.h"
#include "data/categoryrepository.h"
#include "data/money.h"
#include "data/preferencesrepository.h"
#include "data/recurringrepository.h"
#include "data/transactionrepository.h"
#include "register/datefield.h"
#include "register/registerdelegate.h"
#include "register/smartamountfield.h"
#include "register/registerfilter.h"
#include "register/smartdateedit.h"
#include "register/transactionactions.h"
#include "services/accountoperations.h"
#include "screens/recurringformdialog.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QSignalSpy>

#include <sqlite3.h>

namespace {

// Walks the list in order and returns the first transaction whose payee matches exactly, or
// nullopt when none does, so a case can test presence as a bool.
std::optional<Transaction> findByPayee(const QList<Transaction> &list, const QString &payee)
{
    for (const Transaction &transaction : list) {
        if (transaction.payee == payee)
            return transaction;
    }
    return std::nullopt;
}

// Inserts through the fixture, then sets the three fields addTransaction does not take and writes
// them with a single update().
Transaction addFull(AppFixture &f, const QString &accountId, const QDate &date, const QString &payee, qint64 amount,
    const QString &categoryId = QString(), const QString &memo = QString(), bool cleared = false)
{
    Transaction transaction = f.addTransaction(accountId, date, payee, amount);
    transaction.categoryId = categoryId;
    transaction.memo = memo;
    transaction.cleared = cleared;
    // The update's result is not checked, and the value returned is the local copy as changed
    // here, not one read back from the repository.
    f.app()->transactionRepository()->update(transaction);
    return transaction;
}

} // namespace

// Cases for the register screen itself: entry by typing, keys and clicks, transfers, reloads, and
// refused or failed saves, each checked against the stored rows.
class TestRegisterScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each case: stored register settings are cleared and automatic decimals are
    // switched off, so typed amounts are read as written.
    void init()
    {
        clearRegisterSettings();
        setAmountAutoDecimal(false);
    }

    // Switches automatic decimals off again after each case, because one case turns them on and
    // the setting is kept outside the harness.
    void cleanup() { setAmountAutoDecimal(false); }

    // Two rows typed cell by cell, a payment whose category is found by name and a grouped
    // deposit, are checked field by field in the database, along with the bookkeeping a new insert
    // gets.
    void typedPaymentAndDepositAreStored()
    {
        RegisterHarness h;
        const Account checking = h.fixture().addAccount(QStringLiteral("Checking"));
        const Category food = h.fixture().addCategory(QStringLiteral("Food"));
        // Checks every signal the model emits during the case against Qt's model rules and fails
        // the test on any breach.
        QAbstractItemModelTester tester(h.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        h.show(checking.id);

        // The six texts follow the column order date, payee, category, memo, payment, deposit. The
        // second row fills only date, payee and deposit.
        h.typeNewRow({QStringLiteral("3/15/2024"), QStringLiteral("Corner Shop"), QStringLiteral("Food"),
            QStringLiteral("milk"), QStringLiteral("12.34"), QString()});
        h.typeNewRow({QStringLiteral("3/16/2024"), QStringLiteral("Employer"), QString(), QString(), QString(),
            QStringLiteral("1,500.00")});

        const QList<Transaction> stored = h.fixture().liveTransactions(checking.id);
        QCOMPARE(stored.size(), 2);
        const std::optional<Transaction> payment = findByPayee(stored, QStringLiteral("Corner Shop"));
        const std::optional<Transaction> deposit = findByPayee(stored, QStringLiteral("Employer"));
        QVERIFY(payment && deposit);
        // 12.34 typed as a payment is stored as -1234 minor units, and 1,500.00 typed as a deposit
        // becomes 150000.
        QCOMPARE(payment->amount, qint64(-1234));
        QCOMPARE(payment->date, QDate(2024, 3, 15));
        QCOMPARE(payment->categoryId, food.id);
        QCOMPARE(payment->memo, QStringLiteral("milk"));
        // A new row starts at version 1 with sync pending, and its created and updated times are
        // equal.
        QCOMPARE(payment->version, 1);
        QCOMPARE(payment->syncStatus, SyncStatus::Pending);
        QCOMPARE(payment->createdAt, payment->updatedAt);
        QCOMPARE(deposit->amount, qint64(150000));
        // A row typed with no category stores an empty category id rather than a default category.
        QVERIFY(deposit->categoryId.isEmpty());
        // The next new row starts on the date of the last one saved, and is
        // where the cursor waits.
        QCOMPARE(h.model()->buffer().date, QStringLiteral("3/16/2024"));
        QCOMPARE(h.table()->currentIndex().row(), h.model()->newRowPosition());
        QCOMPARE(h.cellText(h.model()->newRowPosition(), RegisterModel::DateColumn), QStringLiteral("3/16/2024"));
    }

    // A payee of the form [Transfer] plus an account name writes two linked rows: this account's
    // leg with the typed sign, and a mirrored leg in the named account.
    void typedTransferWritesBothLegs()
    {
        RegisterHarness h;
        const Account checking = h.fixture().addAccount(QStringLiteral("Checking"));
        const Account savings = h.fixture().addAccount(QStringLiteral("Savings"), AccountType::Savings);
        h.show(checking.id);

        h.typeNewRow({QStringLiteral("4/1/2024"), QStringLiteral("[Transfer] Savings"), QString(), QString(),
            QStringLiteral("50.00"), QString()});

        const QList<Transaction> out = h.fixture().liveTransactions(checking.id);
        const QList<Transaction> in = h.fixture().liveTransactions(savings.id);
        QCOMPARE(out.size(), 1);
        QCOMPARE(in.size(), 1);
        // Each leg's payee names the other account. 50.00 paid out gives -5000 here and +5000 in
        // Savings, on the same date.
        QCOMPARE(out[0].payee, QStringLiteral("Transfer to Savings"));
        QCOMPARE(out[0].amount, qint64(-5000));
        QCOMPARE(in[0].payee, QStringLiteral("Transfer from Checking"));
        QCOMPARE(in[0].amount, qint64(5000));
        QCOMPARE(in[0].date, QDate(2024, 4, 1));
        // The link ids point at each other, and only the outgoing leg also records its destination
        // account.
        QCOMPARE(out[0].transferLinkId, in[0].id);
        QCOMPARE(in[0].transferLinkId, out[0].id);
        QCOMPARE(out[0].transferDestAccountId, savings.id);
    }

    // Three transfers the register refuses: into the account itself, into a name that no account
    // has, and into an account in another currency. Only the currency case emits errorMessage; the
    // other two set only a status line.
    void refusedTransfersKeepTheRow_data()
    {
        QTest::addColumn<QString>("payee");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("currencyError");
        QTest::newRow("into the account itself") << "[Transfer] Checking" << "Transfer account not found" << false;
        QTest::newRow("unknown account") << "[Transfer] Nowhere" << "Transfer account not found" << false;
        // An empty expected status means the currency refusal leaves the status text blank and
        // speaks only through errorMessage.
        QTest::newRow("other currency") << "[Transfer] Euro Savings" << "" << true;
    }

    void refusedTransfersKeepTheRow()
    {
        QFETCH(QString, payee);
        QFETCH(QString, status);
        QFETCH(bool, currencyError);
        RegisterHarness h;
        const Account checking = h.fixture().addAccount(QStringLiteral("Checking"));
        h.fixture().addAccount(QStringLiteral("Euro Savings"), AccountType::Savings, Currency::EUR);
        h.show(checking.id);
        QSignalSpy errors(h.screen(), &RegisterScreen::errorMessage);

        fillBuffer(h.model(), QStringLiteral("4/1/2024"), payee, QStringLiteral("10.00"), QString());
        // commitCurrentRow saves the buffer directly, without going through a key press.
        h.screen()->commitCurrentRow();

        // The table stays empty; not even the mirrored leg is written.
        QCOMPARE(h.fixture().countRows(QStringLiteral("SELECT COUNT(*) FROM transactions")), 0);
        QCOMPARE(h.statusText(), status);
        QCOMPARE(errors.size(), currencyError ? 1 : 0);
        if (currencyError)
            QCOMPARE(errors[0][0].toString(), QStringLiteral("Transfers require both accounts to use the same currency"));
        // The refused payee stays in the buffer so it can be corrected in place.
        QCOMPARE(h.model()->buffer().payee, payee);
    }

    // Texts as typed into the date, payment, deposit and Clr fields, each with the date, signed
    // amount and marks it must be stored as.
    void commitReadsTheBuffer_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("payment");
        QTest::addColumn<QString>("deposit");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QDate>("expectedDate");
        QTest::addColumn<qint64>("expectedAmount");
        QTest::addColumn<bool>("cleared");
        QTest::addColumn<bool>("reconciled");
        const QDate today = QDate::currentDate();
        // With two-digit years, 24 and 69 land in this century and 70 in the last, so the cutoff
        // lies between 69 and 70.
        QTest::newRow("two-digit year of this century") << "1/2/24" << "5" << "" << "" << QDate(2024, 1, 2)
                                                        << qint64(-500) << false << false;
        QTest::newRow("two-digit year 69") << "12/31/69" << "" << "1" << "" << QDate(2069, 12, 31) << qint64(100)
                                           << false << false;
        QTest::newRow("two-digit year 70") << "01/02/70" << "" << "1" << "" << QDate(1970, 1, 2) << qint64(100)
                                           << false << false;
        QTest::newRow("padded four-digit year") << "03/05/2024" << "" << "1" << "" << QDate(2024, 3, 5)
                                                << qint64(100) << false << false;
        // A date that cannot be read, such as month 13, does not refuse the row; the row is stored
        // on today's date.
        QTest::newRow("month 13 is today") << "13/1/2024" << "" << "1" << "" << today << qint64(100) << false
                                           << false;
        // When both amounts are filled, the payment is taken: 2.00 gives -200 and the 9.00 deposit
        // is dropped.
        QTest::newRow("payment wins over deposit") << "1/1/2024" << "2.00" << "9.00" << "" << QDate(2024, 1, 1)
                                                   << qint64(-200) << false << false;
        // A currency sign and grouping are accepted, so $1,234.56 gives 123456. The mark c clears
        // the row without reconciling it.
        QTest::newRow("grouped deposit") << "1/1/2024" << "" << "$1,234.56" << "c" << QDate(2024, 1, 1)
                                         << qint64(123456) << true << false;
        // The mark r, in lower case and with spaces on both sides, both clears and reconciles.
        QTest::newRow("lower-case r reconciles") << "1/1/2024" << "1" << "" << " r " << QDate(2024, 1, 1)
                                                 << qint64(-100) << true << true;
    }

    void commitReadsTheBuffer()
    {
        QFETCH(QString, date);
        QFETCH(QString, payment);
        QFETCH(QString, deposit);
        QFETCH(QString, mark);
        RegisterHarness h;
        const Account checking = h.fixture().addAccount(QStringLiteral("Checking"));
        h.show(checking.id);

        // The payee has spaces on both sides and must be stored trimmed to Shop.
        fillBuffer(h.model(), date, QStringLiteral("  Shop  "), payment, deposit, mark);
        h.screen()->commitCurrentRow();

        const QList<Transaction> stored = h.fixture().liveTransactions(checking.id);
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored[0].payee, QStringLiteral("Shop"));
        // QTEST compares a value with the column of that name in the current data row.
        QTEST(stored[0].date, "expectedDate");
        QTEST(stored[0].amount, "expectedAmount");
        QTEST(stored[0].cleared, "cleared");
        QTEST(stored[0].reconciled, "reconciled");
    }

    // A blank payee and a payment of only spaces each get their own status text.
    void incompleteRowsAreRefused_data()
    {
        QTest::addColumn<QString>("payee");
        QTest::addColumn<QString>("payment");
        QTest::addColumn<QString>("status");
        QTest::newRow("no payee") << "   " << "5.00" << "Payee is required";
        QTest::newRow("no amount") << "Shop" << "  " << "Enter a payment or deposit amount";
    }

    void incompleteRowsAreRefused()
    {
        QFETCH(QString, payee);
        QFETCH(QString, payment);
        RegisterHarness h;
        const Account checking = h.fixture().addAccount(QStringLiteral("Checking"));
        h.show(checking.id);
        fillBuffer(h.model(), QStringLiteral("1/1/2024"), payee, payment, QString());
        // Ctrl+Return is the keyboard save; here it must refuse and leave the row as typed.
        h.press(Qt::Key_Return, Qt::ControlModifier);
        QTEST(h.statusText(), "status");
        QCOMPARE(h.fixture().liveTransactions(checking.id).size(), 0);
        QCOMPARE(h.model()->buffer().payee, payee);
    }

    // Amount texts per currency: a decimal comma and grouping dots in euro, whole units in yen,
    // and the edges of the qint64 range.
    void typedAmountTexts_data()
    {
        constexpr qint64 highest = std::numeric_limits<qint64>::max();
        QTest::addColumn<int>("currency");
        QTest::addColumn<QString>("payment");
        QTest::addColumn<QString>("deposit");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<qint64>("amount");
        const int usd = int(Currency::USD);
        const int eur = int(Currency::EUR);
        const int jpy = int(Currency::JPY);
        // In euro, 12,50 reads as twelve and a half and is stored as -1250; in 1.234,56 the dot is
        // grouping, giving 123456.
        QTest::newRow("decimal comma") << eur << "12,50" << "" << true << qint64(-1250);
        QTest::newRow("grouping dots and a decimal comma") << eur << "" << "1.234,56" << true << qint64(123456);
        // In dollars a lone comma is grouping, so 1,234 means 1234.00 and is stored as 123400.
        QTest::newRow("grouping comma") << usd << "" << "1,234" << true << qint64(123400);
        // A third decimal is rounded: 12.345 becomes 1235 minor units.
        QTest::newRow("extra decimals round") << usd << "" << "12.345" << true << qint64(1235);
        // Yen have no minor unit, so any decimals, after a dot or a comma, refuse the row.
        // Grouping alone, as in 1,200, is accepted.
        QTest::newRow("yen with decimals") << jpy << "1200.50" << "" << false << qint64(0);
        QTest::newRow("yen with a decimal comma") << jpy << "" << "1200,50" << false << qint64(0);
        QTest::newRow("grouped yen") << jpy << "1,200" << "" << true << qint64(-1200);
        // 92233720368547758.07 is the largest qint64 read as hundredths. As a payment it is stored
        // as the negative of that maximum. One hundredth more, with either sign, is refused.
        QTest::newRow("largest payment") << usd << "92233720368547758.07" << "" << true << -highest;
        QTest::newRow("past the largest") << usd << "" << "92233720368547758.08" << false << qint64(0);
        QTest::newRow("negative past the largest") << usd << "" << "-92233720368547758.08" << false << qint64(0);
        // The amount 0 on refused rows is never compared, since nothing is stored for them.
        QTest::newRow("text that is no amount") << usd << "abc" << "" << false << qint64(0);
    }

    void typedAmountTexts()
    {
        QFETCH(int, currency);
        QFETCH(QString, payment);
        QFETCH(QString, deposit);
        QFETCH(bool, saved);
        RegisterHarness h;
        const Account account = h.fixture().addAccount(QStringLiteral("Wallet"), AccountType::Cash, Currency(currency));
        h.show(account.id);
        fillBuffer(h.model(), QStringLiteral("1/1/2024"), QStringLiteral("Shop"), payment, deposit);
        h.screen()->commitCurrentRow();

        const QList<Transaction> stored = h.fixture().liveTransactions(account.id);
        QCOMPARE(stored.size(), saved ? 1 : 0);
        if (saved) {
            QTEST(stored[0].amount, "amount");
            return;
        }
        // Refused with a message; what was typed stays in the row.
        const QString typed = payment.isEmpty() ? deposit : payment;
        QVERIFY2(h.statusText().contains(typed), qPrintable(h.statusText()));
        // Both fields keep exactly what was typed, including the one left empty.
        QCOMPARE(h.model()->buffer().payment, payment);
        QCOMPARE(h.model()->buffer().deposit, deposit);
    }

    void balancesThatDoNotFitAreShownAsSuch()
    {
        // 50,000,000,000,000,000.00 twice: the second running balance and the
        // header total do not fit in an amount.
        RegisterHarness h;
        const Account checking = h.fixture().addAccount(QStringLiteral("Checking"));
        h.fixture().addTransaction(checking.id, QDate(2024, 1, 1), QStringLiteral("First"), 5000000000000000000);
        h.fixture().addTransaction(checking.id, QDate(2024, 1, 2), QStringLiteral("Second"), 5000000000000000000);
        h.show(checking.id);
        // The first balance fits and is shown grouped with two decimals. From the second row on,
        // the sum of 10^19 minor units passes the qint64 maximum and shows sumTooLargeText()
        // instead.
        QCOMPARE(h.cellText(0, RegisterModel::BalanceColumn), QStringLiteral("50,000,000,000,000,000.00"));
        QCOMPARE(h.cellText(1, RegisterModel::BalanceColumn), sumTooLargeText());
        QCOMPARE(h.screen()->findChild<QLabel *>(QStringLiteral("balanceValue"))->text(), sumTooLargeText());
        QCOMPARE(h.screen()->findChild<QLabel *>(QStringLiteral("unclearedValue"))->text(), sumTooLargeText());
        // Neither row is cleared, so the cleared total stays $0.00 while the uncleared total
        // overflows like the balance.
        QCOMPARE(h.screen()->findChild<QLabel *>(QStringLiteral("clearedValue"))->text(), QStringLiteral("$0.00"));
    }

    // The same edit to the outgoing leg of a transfer, made once by typing into the row and once
    // through the form dialog.
    void editingOneTransferLegMovesTheOther_data()
    {
        QTest::addColumn<bool>("throughForm");
        QTest::newRow("typed into the register") << false;
        QTest::newRow("through the transaction form") << true;
    }

    void editingOneTransferLegMovesTheOther()
    {
        QFETCH(bool, throughForm);
        RegisterHarness h;
        const Account checking = h.fixture().addAccount(QStringLiteral("Checking"));
        const Account savings = h.fixture().addAccount(QStringLiteral("Savings"), AccountType::Savings);
        h.show(checking.id);
        h.typeNewRow({QStringLiteral("4/1/2024"), QStringLiteral("[Transfer] Savings"), QString(), QString(),
            QStringLiteral("50.00"), QString()});
        const Transaction out = h.fixture().liveTransactions(checking.id).value(0);
        // viewRowOfTransaction maps a transaction id to its row on screen; that row depends on the
        // sort order.
        const int row = h.model()->viewRowOfTransaction(out.id);
        const QDate moved(2024, 4, 9);

        if (throughForm) {
            // The scripted prompt answers the form: it sets the amount in minor units and the
            // date, then accepts.
            h.prompts().steps = {[moved](QDialog *dialog) {
                findNamed<SmartAmountField>(dialog, "amountField")->setMinorUnits(7500);
                findNamed<DateField>(dialog, "dateField")->setDate(moved);
                return int(QDialog::Accepted);
            }};
            h.screen()->editRowInDialog(row);
        } else {
            h.goTo(row, RegisterModel::PaymentColumn);
            // 75.00 in Payment keeps the outgoing sign, so the stored amount becomes -7500.
            h.model()->buffer().payment = QStringLiteral("75.00");
            h.model()->buffer().date = QStringLiteral("4/9/2024");
            h.press(Qt::Key_Return, Qt::ControlModifier);
        }

        const Transaction stored = h.app()->transactionRepository()->findById(out.id).value();
        QCOMPARE(stored.amount, qint64(-7500));
        QCOMPARE(stored.date, moved);
        // The other leg follows with the same date, the opposite sign, sync pending and a raised
        // version, so it syncs as a change.
        const QList<Transaction> in = h.fixture().liveTransactions(savings.id);
        QCOMPARE(in.size(), 1);
        QCOMPARE(in[0].amount, qint64(7500));
        QCOMPARE(in[0].date, moved);
        QCOMPARE(in[0].syncStatus, SyncStatus::Pending);
        QVERIFY(in[0].version > 1);
    }

    // A reload that comes while a cell editor is open is put off: the list is not rebuilt under
    // the editor, and the half-typed payee survives.
    void reloadWaitsForTheOpenEditor()
    {
        RegisterHarness h;
        const Account checking = h.fixture().addAccount(QStringLiteral("Checking"));
        h.show(checking.id);
        h.goTo(h.model()->newRowPosition(), RegisterModel::PayeeColumn);
        h.press(Qt::Key_Return);
        h.type(QStringLiteral("Half"));
        QVERIFY(h.table()->openEditor());

        // Written straight into the database, as a change from outside the register would be.
        h.fixture().addTransaction(checking.id, QDate(2024, 1, 1), QStringLiteral("Synced"), -100);
        h.screen()->reload();
        // Still no listed rows: the reload has not run while the editor is open.
        QCOMPARE(h.model()->listRowCount(), 0);
        // The payee editor is either a widget with a child named payeeEdit or a plain line edit;
        // in both cases it must still hold Half.
        auto *payee = h.table()->openEditor()->findChild<QLineEdit *>(QStringLiteral("payeeEdit"));
        QVERIFY(payee ? payee->text() == QStringLiteral("Half")
                      : qobject_cast<QLineEdit *>(h.table()->openEditor())->text() == QStringLiteral("Half"));

        // Leaving the cell keeps the text; the reload then runs.
        h.screen()->commitOpenEditor();
        // commitOpenEditor has moved the editor's text into the buffer, and Escape then closes the
        // editor. With nothing open, the deferred reload lists the synced row.
        h.press(Qt::Key_Escape);
        QVERIFY(!h.table()->openEditor());
        QCOMPARE(h.model()->listRowCount(), 1);
        QCOMPARE(h.model()->buffer().payee, QStringLiteral("Half"));
        QCOMPARE(h.table()->currentIndex().row(), h.model()->newRowPosition());
    }

    // The cursor sits either on the new row or on a transaction, with dates sorted oldest or
    // newest first. The new row is below the list in one order and above it in the other.
    void reloadKeepsTheCursorAndTheTyping_data()
    {
        QTest::addColumn<bool>("newestFirst");
        QTest::addColumn<bool>("onNewRow");
        QTest::newRow("new row below the list") << false << true;
        QTest::newRow("new row above the list") << true << true;
        QTest::newRow("transaction, oldest first") << false << false;
        QTest::newRow("transaction, newest first") << true << false;
    }

    void reloadKeepsTheCursorAndTheTyping()
    {
        QFETCH(bool, newestFirst);
        QFETCH(bool, onNewRow);
        RegisterHarness h;
        const Account checking = h.fixture().addAccount(QStringLiteral("Checking"));
        const Transaction middle = h.fixture().addTransaction(checking.id, QDate(2024, 3, 1),
            QStringLiteral("Middle"), -100);
        h.show(checking.id);
        h.table()->sortByColumn(RegisterModel::DateColumn, newestFirst ? Qt::DescendingOrder : Qt::AscendingOrder);
        const int row = onNewRow ? h.model()->newRowPosition() : h.model()->viewRowOfTransaction(middle.id);
        h.goTo(row, RegisterModel::PayeeColumn);
        // setData puts Typed into the current row's edit buffer without opening an editor.
        QVERIFY(h.model()->setData(h.model()->index(row, RegisterModel::PayeeColumn), QStringLiteral("Typed")));

        // Rows arrive from elsewhere on both sides of the current one.
        h.fixture().addTransaction(checking.id, QDate(2024, 1, 1), QStringLiteral("Earlier"), -200);
        h.fixture().addTransaction(checking.id, QDate(2024, 5, 1), QStringLiteral("Later"), -300);
        // Both reload() and setAccount() on the same account rebuild the list. With one row added
        // on each side, the middle transaction moves to another index, and the cursor must follow
        // the row rather than stay on the index.
        h.screen()->reload();
        h.screen()->setAccount(checking.id);

        QCOMPARE(h.model()->listRowCount(), 3);
        const int expected = onNewRow ? h.model()->newRowPosition() : h.model()->viewRowOfTransaction(middle.id);
        QCOMPARE(h.table()->currentIndex().row(), expected);
        QCOMPARE(h.model()->buffer().payee, QStringLiteral("Typed"));

        // The next entry goes where the cursor was, and nowhere else.
        h.model()->buffer().payment = QStringLiteral("5.00");
        // Ctrl+Return must save to the row the buffer belongs to: on the new row that adds a
        // fourth transaction, otherwise Middle is overwritten in place.
        h.press(Qt::Key_Return, Qt::ControlModifier);
        const QList<Transaction> stored = h.fixture().liveTransactions(checking.id);
        QCOMPARE(stored.size(), onNewRow ? 4 : 3);
        // Middle keeps its payee only when the typing was for the new row; otherwise its payee is
        // now Typed.
        QCOMPARE(findByPayee(stored, QStringLiteral("Middle")).has_value(), onNewRow);
        QVERIFY(findByPayee(stored, QStringLiteral("Earlier")) && findByPayee(stored, QStringLiteral("Later")));
        const std::optional<Transaction> typed = findByPayee(stored, QStringLiteral("Typed"));
        QVERIFY(typed);
        QCOMPARE(typed->id == middle.id, !onNewRow);
        // 5.00 as a payment is stored as -500 in either case.
        QCOMPARE(typed->amount, qint64(-500));
    }

    // The transaction under the cursor is deleted from outside and the register reloads. The
    // cursor falls back to the new row, with an empty buffer.
    void reloadAfterTheCurrentRowWasDeletedElsewhere()
    {
        RegisterHarness h;
        const Account checking = h.fixture().addAccount(QStringLiteral("Checking"));
        h.fixture().addTransaction(checking.id, QDate(2024, 1, 1), QStringLiteral("First"), -100);
        const Transaction gone = h.fixture().addTransaction(checking.id, QDate(2024, 2, 1), QStringLiteral("Gone"),
            -200);
        h.fixture().addTransaction(checking.id, QDate(2024, 3, 1), QStringLiteral("Third"), -300);
        h.show(checking.id);
        h.goTo(h.model()->viewRowOfTransaction(gone.id), RegisterModel::PayeeColumn);
        QCOMPARE(h.model()->buffer().payee, QStringLiteral("Gone"));

        // softDelete marks the row deleted, so the reload no longer lists it.
        QVERIFY(h.app()->transactionRepository()->softDelete(gone.id));
        h.screen()->reload();
        QCOMPARE(h.table()->currentIndex().row(), h.model()->newRowPosition());
        QVERIFY2(h.model()->buffer().payee.isEmpty(), "the new row must not inherit the deleted row");
    }

    // A row command that shows a prompt must keep the row record it started with, even when a
    // reload during the prompt replaces every record.
    void reloadDuringAPromptLeavesTheActionItsRecord_data()
    {
        QTest::addColumn<bool>("duplicate");
        QTest::newRow("delete") << false;
        QTest::newRow("duplicate") << true;
    }

    void reloadDuringAPromptLeavesTheActionItsRecord()
    {
        QFETCH(bool, duplicate);
        RegisterHarness h;
        const Account checking = h.fixture().addAccount(QStringLiteral("Checking"));
        const Account savings = h.fixture().addAccount(QStringLiteral("Savings"));
        h.show(checking.id);
        h.typeNewRow({QStringLiteral("1/5/2024"), QStringLiteral("[Transfer] Savings"), QString(), QString(),
            QStringLiteral("25.00"), QString()});
        const Transaction leg = h.fixture().liveTransactions(checking.id).value(0);
        // Rows added elsewhere make the reload replace every row record.
        h.prompts().whilePrompting = [&h, &checking] {
            // Runs while the prompt is shown: a row is written behind the register's back, then
            // reload() rebuilds the list.
            h.fixture().addTransaction(checking.id, QDate(2024, 1, 1), QStringLiteral("Synced"), -1);
            h.screen()->reload();
        };
        const int row = h.model()->viewRowOfTransaction(leg.id);
        // Duplicating a transfer leg through the form writes a second transfer pair, so Savings
        // ends up with two live rows.
        if (duplicate) {
            FormInput input;
            input.payee = QStringLiteral("[Transfer] Savings");
            input.cents = 2500;
            h.prompts().steps = {acceptForm(input)};
            h.screen()->duplicateRow(row);
            QCOMPARE(h.fixture().liveTransactions(savings.id).size(), 2);
        } else {
            // Deleting one leg also removes the other: Savings has no live rows left.
            h.screen()->deleteRow(row);
            QVERIFY(h.app()->transactionRepository()->findById(leg.id)->deletedAt);
            QVERIFY(h.fixture().liveTransactions(savings.id).isEmpty());
        }
    }

    // The currency sets the decimals: two for dollars, none for yen. With automatic decimals,
    // typed digits are read as minor units, so 1234 is 12.34 in dollars but stays 1,234 in yen.
    void amountsFollowTheAccountCurrencyAndAutoDecimal_data()
    {
        QTest::addColumn<int>("currency");
        QTest::addColumn<bool>("autoDecimal");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("dollars") << int(Currency::USD) << false << "12.5" << qint64(1250) << "12.50";
        QTest::newRow("yen are whole") << int(Currency::JPY) << false << "1500" << qint64(1500) << "1,500";
        QTest::newRow("automatic decimals") << int(Currency::USD) << true << "1234" << qint64(1234) << "12.34";
        QTest::newRow("automatic decimals in yen") << int(Currency::JPY) << true << "1234" << qint64(1234) << "1,234";
    }

    void amountsFollowTheAccountCurrencyAndAutoDecimal()
    {
        QFETCH(int, currency);
        QFETCH(bool, autoDecimal);
        QFETCH(QString, typed);
        RegisterHarness h;
        const Account account = h.fixture().addAccount(QStringLiteral("Wallet"), AccountType::Cash, Currency(currency));
        setAmountAutoDecimal(autoDecimal);
        h.show(account.id);

        h.typeNewRow({QStringLiteral("2/2/2024"), QStringLiteral("Salary"), QString(), QString(), QString(), typed});

        const QList<Transaction> stored = h.fixture().liveTransactions(account.id);
        QCOMPARE(stored.size(), 1);
        QTEST(stored[0].amount, "stored");
        const int row = h.model()->viewRowOfTransaction(stored[0].id);
        // The deposit cell shows the stored amount formatted for the currency: 1250 as 12.50, and
        // 1500 yen grouped as 1,500.
        QTEST(h.cellText(row, RegisterModel::DepositColumn), "shown");
    }

    // Return walks the new row left to right, skipping hidden columns and opening an editor in
    // each typing cell. A Return on the last cell saves the row.
    void returnMovesFieldToFieldAndSavesPastTheLastCell()
    {
        RegisterHarness h;
        const Account checking = h.fixture().addAccount(QStringLiteral("Checking"));
        h.show(checking.id);
        // Two columns are hidden, so the walk shows that Return passes over them.
        h.table()->setColumnHidden(RegisterModel::CheckNumberColumn, true);
        h.table()->setColumnHidden(RegisterModel::MemoColumn, true);

        // The first Return opens the editor on the new row's current cell.
        h.press(Qt::Key_Return);
        QList<int> visited;
        for (int step = 0; step < 5; ++step) {
            visited.append(h.table()->currentIndex().column());
            QVERIFY(h.table()->openEditor());
            if (h.table()->currentIndex().column() == RegisterModel::PayeeColumn)
                h.type(QStringLiteral("Bakery"));
            if (h.table()->currentIndex().column() == RegisterModel::PaymentColumn)
                h.type(QStringLiteral("3.50"));
            h.press(Qt::Key_Return);
        }
        visited.append(h.table()->currentIndex().column());
        // Five Returns give six stops. The two hidden columns are missing from the list of visited
        // column numbers.
        QCOMPARE(visited, (QList<int>{0, 2, 3, 5, 6, 7}));
        QVERIFY(!h.table()->openEditor()); // Clr is toggled, never typed into
        // Walking through the cells writes nothing; the row exists only in the buffer.
        QCOMPARE(h.fixture().liveTransactions(checking.id).size(), 0);

        h.press(Qt::Key_Return); // past the last cell: saved
        const QList<Transaction> stored = h.fixture().liveTransactions(checking.id);
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored[0].payee, QStringLiteral("Bakery"));
        // Bakery with 3.50 as a payment is stored as -350.
        QCOMPARE(stored[0].amount, qint64(-350));
    }

    // Tab and Shift+Tab stay inside the current row: on Clr, Tab goes no further, and on Date,
    // Shift+Tab goes no further back.
    void tabMovesWithinTheRowOnly()
    {
        RegisterHarness h;
        const Account checking = h.fixture().addAccount(QStringLiteral("Checking"));
        h.fixture().addTransaction(checking.id, QDate(2024, 1, 5), QStringLiteral("Shop"), -100);
        h.show(checking.id);
        const int newRow = h.model()->newRowPosition();

        h.goTo(newRow, RegisterModel::DepositColumn);
        h.press(Qt::Key_Tab);
        QCOMPARE(h.table()->currentIndex(), h.model()->index(newRow, RegisterModel::ClearedColumn));
        h.press(Qt::Key_Tab);
        QCOMPARE(h.table()->currentIndex(), h.model()->index(newRow, RegisterModel::ClearedColumn));

        h.goTo(newRow, RegisterModel::DateColumn);
        h.press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(h.table()->currentIndex(), h.model()->index(newRow, RegisterModel::DateColumn));

        // Tab out of an open editor keeps the typed text and opens the next cell.
        h.goTo(newRow, RegisterModel::PayeeColumn);
        h.press(Qt::Key_Return);
        h.type(QStringLiteral("Kiosk"));
        // Tab from an open editor commits its text to the buffer, moves on one cell, and opens
        // that cell's editor.
        h.press(Qt::Key_Tab);
        // Lets work queued by the key press finish before the checks.
        QApplication::processEvents();
        QCOMPARE(h.model()->buffer().payee, QStringLiteral("Kiosk"));
        QCOMPARE(h.table()->currentIndex(), h.model()->index(newRow, RegisterModel::CategoryColumn));
        QVERIFY(h.table()->openEditor());
    }

    // Moving by key stops at Clr; the balance cell never takes the cursor through Right or End
    // here.
    void arrowKeysNeverRestOnBalance()
    {
        RegisterHarness h;
        const Account checking = h.fixture().addAccount(QStringLiteral("Checking"));
        h.fixture().addTransaction(checking.id, QDate(2024, 1, 5), QStringLiteral("Shop"), -100);
        h.show(checking.id);
        h.goTo(0, RegisterModel::DepositColumn);
        // Two Rights from Deposit end on Clr, and the End that follows stays there too.
        h.press(Qt::Key_Right);
        h.press(Qt::Key_Right);
        QCOMPARE(h.table()->currentIndex().column(), int(RegisterModel::ClearedColumn));
        h.press(Qt::Key_End);
        QCOMPARE(h.table()->currentIndex().column(), int(RegisterModel::ClearedColumn));
    }

    // Ctrl+D on Shop deletes it after a question, leaving only the opening balance. On the opening
    // balance row it shows an information message and deletes nothing.
    void ctrlDDeletesButNeverTheOpeningBalance()
    {
        RegisterHarness h;
        const Account checking = h.fixture().addAccount(QStringLiteral("Checking"));
        // setOpeningBalance stores the balance as a transaction of its own, which openingBalanceId
        // later finds.
        QVERIFY(TransactionActions::setOpeningBalance(h.app(), checking.id, 10000, QDate(2024, 1, 1)));
        const Transaction shop = h.fixture().addTransaction(checking.id, QDate(2024, 1, 5), QStringLiteral("Shop"), -100);
        h.show(checking.id);

        h.goTo(h.model()->viewRowOfTransaction(shop.id), RegisterModel::PayeeColumn);
        h.press(Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(h.prompts().messages.size(), 1);
        QCOMPARE(h.prompts().messages[0].kind, QStringLiteral("question"));
        QCOMPARE(h.fixture().liveTransactions(checking.id).size(), 1);
        // One listed row is left, the opening balance, so the deleted row is gone from the screen
        // as well as from the database.
        QCOMPARE(h.model()->listRowCount(), 1);

        h.goTo(h.model()->viewRowOfTransaction(TransactionRepository::openingBalanceId(checking.id)),
            RegisterModel::PayeeColumn);
        h.press(Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(h.prompts().messages.size(), 2);
        QCOMPARE(h.prompts().messages[1].kind, QStringLiteral("information"));
        QCOMPARE(h.fixture().liveTransactions(checking.id).size(), 1);
    }

    // Ctrl+D on the new row, with an editor open, empties the buffer, reports it in the status
    // line, and starts again on Date with its editor open.
    void ctrlDOnTheNewRowClearsIt()
    {
        RegisterHarness h;
        const Account checking = h.fixture().addAccount(QStringLiteral("Checking"));
        h.show(checking.id);
        // Three Returns move the cursor into the row, so the typing lands in a cell past Date.
        h.press(Qt::Key_Return);
        h.press(Qt::Key_Return);
        h.press(Qt::Key_Return);
        h.type(QStringLiteral("Half typed"));
        h.press(Qt::Key_D, Qt::ControlModifier);
        QApplication::processEvents();
        QVERIFY(h.model()->buffer().payee.isEmpty());
        QCOMPARE(h.statusText(), QStringLiteral("Fields cleared"));
        QCOMPARE(h.table()->currentIndex().column(), int(RegisterModel::DateColumn));
        QVERIFY(h.table()->openEditor());
    }

    // Ctrl+M opens Memorize Transaction and, once accepted, stores a recurring rule copied from
    // the row: payee, amount, category and account, monthly from the row's own date.
    void ctrlMMemorizesIntoARule()
    {
        RegisterHarness h;
        const Account checking = h.fixture().addAccount(QStringLiteral("Checking"));
        const Category housing = h.fixture().addCategory(QStringLiteral("Housing"));
        const Transaction rent = addFull(h.fixture(), checking.id, QDate(2024, 3, 1), QStringLiteral("Rent"), -120000,
            housing.id, QStringLiteral("flat"));
        h.show(checking.id);
        QString title;
        // The scripted prompt records the dialog's title and accepts.
        h.prompts().steps = {inspect([&](QDialog *dialog) { title = dialog->windowTitle(); }, QDialog::Accepted)};

        h.goTo(h.model()->viewRowOfTransaction(rent.id), RegisterModel::PayeeColumn);
        h.press(Qt::Key_M, Qt::ControlModifier);

        QCOMPARE(title, QStringLiteral("Memorize Transaction"));
        const QList<RecurringTransaction> rules = h.app()->recurringRepository()->listAll();
        QCOMPARE(rules.size(), 1);
        QCOMPARE(rules[0].payee, QStringLiteral("Rent"));
        QCOMPARE(rules[0].amount, qint64(-120000));
        QCOMPARE(rules[0].categoryId, housing.id);
        QCOMPARE(rules[0].accountId, checking.id);
        QCOMPARE(rules[0].frequency, RecurringFrequency::Monthly);
        QCOMPARE(rules[0].startDate, QDate(2024, 3, 1));
        // The first due date is the row's date itself, not one month later.
        QCOMPARE(rules[0].nextDueDate, QDate(2024, 3, 1));
        // A new rule has equal created and updated times.
        QCOMPARE(rules[0].updatedAt, rules[0].createdAt);
        QCOMPARE(h.statusText(), QStringLiteral("Transaction memorized as recurring"));
    }

    // When the rule's insert fails, the error is shown and the dialog opens again, still holding
    // what was typed.
    void aFailedMemorizeKeepsTheForm()
    {
        RegisterHarness h;
        const Account checking = h.fixture().addAccount(QStringLiteral("Checking"));
        const Transaction rent = h.fixture().addTransaction(checking.id, QDate(2024, 3, 1), QStringLiteral("Rent"),
            -120000);
        h.show(checking.id);
        // Inserts into recurring_transactions now fail with a forced failure, which the repository
        // logs as a warning.
        QVERIFY(h.fixture().failInsertsInto(QStringLiteral("recurring_transactions")));
        QString payeeOnReopen;
        // Two scripted runs. The first changes the payee and accepts; the second reads the payee
        // back when the form reopens after the failure, and no third run follows.
        h.prompts().steps = {[](QDialog *dialog) {
                                 findNamed<QLineEdit>(dialog, "payeeEdit")->setText(QStringLiteral("Rent, flat"));
                                 return int(QDialog::Accepted);
                             },
            inspect([&](QDialog *dialog) { payeeOnReopen = findNamed<QLineEdit>(dialog, "payeeEdit")->text(); })};
        // QtTest then expects that warning and keeps it out of the output.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("RecurringRepository.*forced failure")));

        h.screen()->memorizeRow(h.model()->viewRowOfTransaction(rent.id));
        QCOMPARE(h.prompts().dialogRuns, 2);
        QCOMPARE(payeeOnReopen, QStringLiteral("Rent, flat"));
        QCOMPARE(h.prompts().messages.size(), 1);
        QCOMPARE(h.prompts().messages[0].title, QStringLiteral("Save Failed"));
        QVERIFY2(h.prompts().messages[0].text.contains(
                     QStringLiteral("The recurring transaction could not be saved: forced failure.")),
            qPrintable(h.prompts().messages[0].text));
        // The failed insert leaves no rule row behind.
        QCOMPARE(h.fixture().countRows(QStringLiteral("SELECT COUNT(*) FROM recurring_transactions")), 0);
    }

    // Ctrl+M is refused before any dialog for a row dated 1999-12-31, with the reason in the
    // status line. Cancelling the dialog on a valid row stores no rule.
    void memorizeRefusesOldDatesAndCancel()
    {
        RegisterHarness h;
        const Account checking = h.fixture().addAccount(QStringLiteral("Checking"));
        const Transaction old = h.fixture().addTransaction(checking.id, QDate(1999, 12, 31), QStringLiteral("Old"), -1);
        const Transaction recent = h.fixture().addTransaction(checking.id, QDate(2024, 1, 1), QStringLiteral("New"), -1);
        h.show(checking.id);

        h.goTo(h.model()->viewRowOfTransaction(old.id), RegisterModel::PayeeColumn);
        h.press(Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(h.statusText(), QStringLiteral("Cannot memorize: source transaction has an invalid date"));
        QCOMPARE(h.prompts().dialogRuns, 0);

        h.goTo(h.model()->viewRowOfTransaction(recent.id), RegisterModel::PayeeColumn);
        h.press(Qt::Key_M, Qt::ControlModifier); // the scripted prompts cancel
        QCOMPARE(h.prompts().dialogRuns, 1);
        QVERIFY(h.app()->recurringRepository()->listAll().isEmpty());
    }

    // Each typing column, with a text to type into it while its cell is closed; payee is tried
    // once more with the registerTwoLine preference on.
    void typingOnACellKeepsEveryKey_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("twoLine");
        QTest::addColumn<QString>("typed");
        QTest::newRow("date") << int(RegisterModel::DateColumn) << false << "3/4/2024";
        QTest::newRow("check number") << int(RegisterModel::CheckNumberColumn) << false << "1042";
        QTest::newRow("payee") << int(RegisterModel::PayeeColumn) << false << "Bakery";
        QTest::newRow("payee and memo editor") << int(RegisterModel::PayeeColumn) << true << "Bakery";
        QTest::newRow("category") << int(RegisterModel::CategoryColumn) << false << "Nowhere";
        QTest::newRow("memo") << int(RegisterModel::MemoColumn) << false << "for the party";
        QTest::newRow("payment") << int(RegisterModel::PaymentColumn) << false << "12.50";
        QTest::newRow("deposit") << int(RegisterModel::DepositColumn) << false << "7";
    }

    // The first key on a closed cell opens its editor and lands in it.
    void typingOnACellKeepsEveryKey()
    {
        QFETCH(int, column);
        QFETCH(bool, twoLine);
        QFETCH(QString, typed);
        RegisterHarness h;
        const Account checking = h.fixture().addAccount(QStringLiteral("Checking"));
        // The preference is written before show() opens the register.
        h.app()->preferencesRepository()->setBool(QStringLiteral("registerTwoLine"), twoLine);
        h.show(checking.id);
        const int newRow = h.model()->newRowPosition();
        h.goTo(newRow, column);
        // No editor is open before the first key, so that key has to open the editor and still be
        // kept in it.
        QVERIFY(!h.table()->openEditor());
        h.type(typed);
        QVERIFY(h.table()->openEditor());
        // Return closes the editor; bufferText(column) must then equal every typed character,
        // including the first.
        h.press(Qt::Key_Return);
        QCOMPARE(h.model()->bufferText(column), typed);
    }

    // Two ways to have no transaction listed: an empty account, and one whose only row is hidden
    // by a stored filter with its cleared flag set.
    void keysOnARegisterWithoutListedRows_data()
    {
        QTest::addColumn<bool>("filteredOut");
        QTest::newRow("empty account") << false;
        QTest::newRow("filter hides every row") << true;
    }

    // Only the new row is listed: row keys find nothing to act on, and the
    // new row still saves.
    void keysOnARegisterWithoutListedRows()
    {
        QFETCH(bool, filteredOut);
        RegisterHarness h;
        const Account checking = h.fixture().addAccount(QStringLiteral("Checking"));
        if (filteredOut) {
            h.fixture().addTransaction(checking.id, QDate(2024, 1, 5), QStringLiteral("Shop"), -100);
            RegisterFilter hideAll;
            hideAll.cleared = true;
            // The filter is stored per account under its preference key as JSON before the
            // register opens.
            h.app()->preferencesRepository()->set(RegisterFilter::preferenceKey(checking.id), hideAll.toJson());
        }
        h.show(checking.id);
        // rowCount includes the new row, while listRowCount counts only the transactions listed.
        QCOMPARE(h.model()->listRowCount(), 0);
        QCOMPARE(h.model()->rowCount(), 1);

        // Sorting by every column in descending order and reloading each time must not fail on a
        // list with only the new row.
        for (int column = 0; column < RegisterModel::ColumnCount; ++column) {
            h.table()->sortByColumn(column, Qt::DescendingOrder);
            h.screen()->reload();
        }
        h.table()->sortByColumn(RegisterModel::DateColumn, Qt::AscendingOrder);
        const QList<QPair<int, Qt::KeyboardModifiers>> keys = {{Qt::Key_Up, Qt::NoModifier},
            {Qt::Key_Down, Qt::NoModifier}, {Qt::Key_Apostrophe, Qt::NoModifier}, {Qt::Key_M, Qt::ControlModifier},
            {Qt::Key_Return, Qt::AltModifier}, {Qt::Key_D, Qt::ControlModifier}, {Qt::Key_Escape, Qt::NoModifier},
            {Qt::Key_Space, Qt::NoModifier}, {Qt::Key_Tab, Qt::NoModifier}, {Qt::Key_Backtab, Qt::ShiftModifier}};
        // Each key starts from row 0, which here is the new row; none of them may open a dialog or
        // show a message.
        for (const auto &[key, modifiers] : keys) {
            h.goTo(0, RegisterModel::PayeeColumn);
            h.press(key, modifiers);
        }
        QCOMPARE(h.prompts().dialogRuns, 0);
        QVERIFY(h.prompts().messages.isEmpty());

        fillBuffer(h.model(), QStringLiteral("2/1/2024"), QStringLiteral("Cafe"), QStringLiteral("4.00"), QString());
        h.press(Qt::Key_Return, Qt::ControlModifier);
        // The save still works. In the filtered case there are now two stored rows, and the new
        // one is hidden by the same filter.
        QCOMPARE(h.fixture().liveTransactions(checking.id).size(), filteredOut ? 2 : 1);
        QCOMPARE(h.model()->listRowCount(), filteredOut ? 0 : 1);
    }

    // Switching accounts with an editor open closes it and drops the half-typed row; it is saved
    // to neither account.
    void switchingAccountsMidEntryShowsTheNewAccount()
    {
        RegisterHarness h;
        const Account checking = h.fixture().addAccount(QStringLiteral("Checking"));
        const Account savings = h.fixture().addAccount(QStringLiteral("Savings"));
        h.fixture().addTransaction(checking.id, QDate(2024, 1, 5), QStringLiteral("Shop"), -100);
        h.show(checking.id);
        h.goTo(h.model()->newRowPosition(), RegisterModel::PayeeColumn);
        h.press(Qt::Key_Return);
        h.type(QStringLiteral("Half typed"));
        QVERIFY(h.table()->openEditor());

        h.screen()->setAccount(savings.id);
        QVERIFY(!h.table()->openEditor());
        QCOMPARE(h.model()->listRowCount(), 0);
        QVERIFY(h.model()->buffer().payee.isEmpty());
        // Ctrl+Return on the freshly shown savings register has nothing typed to save.
        h.press(Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(h.fixture().liveTransactions(savings.id).isEmpty());
        QCOMPARE(h.fixture().liveTransactions(checking.id).size(), 1);
    }

    // The apostrophe copies the cell above into the buffer in its shown form, so the -3000 payment
    // comes in as 30.00.
    void apostropheCopiesTheCellAbove()
    {
        RegisterHarness h;
        const Account checking = h.fixture().addAccount(QStringLiteral("Checking"));
        h.fixture().addTransaction(checking.id, QDate(2024, 1, 5), QStringLiteral("Gym"), -3000);
        h.show(checking.id);
        const int newRow = h.model()->newRowPosition();
        // One transaction, sorted oldest first, puts the new row directly below it at row 1.
        QCOMPARE(newRow, 1);

        h.goTo(newRow, RegisterModel::PayeeColumn);
        h.press(Qt::Key_Apostrophe);
        QCOMPARE(h.model()->buffer().payee, QStringLiteral("Gym"));
        h.goTo(newRow, RegisterModel::PaymentColumn);
        h.press(Qt::Key_Apostrophe);
        QCOMPARE(h.model()->buffer().payment, QStringLiteral("30.00"));

        // With the newest first the new row is on top: nothing above it.
        h.table()->sortByColumn(RegisterModel::DateColumn, Qt::DescendingOrder);
        h.goTo(0, RegisterModel::MemoColumn);
        h.press(Qt::Key_Apostrophe);
        // Row 0 is now the new row, with nothing above it, so its memo stays empty.
        QVERIFY(h.model()->buffer().memo.isEmpty());
    }

    // A category chosen by name is then changed in one of several ways before saving; the stored
    // category id must follow the final text.
    void categoryIdFollowsTheTypedText_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("retyped"); // "'" copies the cell above
        QTest::addColumn<QString>("expected"); // category name, empty for none
        QTest::newRow("kept choice") << "Food" << "" << "Food";
        QTest::newRow("cleared text") << "Food" << "<clear>" << "";
        QTest::newRow("retyped name") << "Food" << "Travel" << "Travel";
        // Text naming no category is not saved as no category: the row waits.
        QTest::newRow("unknown name") << "Food" << "Nothing like it" << "<refused>";
        QTest::newRow("copied from above") << "Food" << "'" << "Travel";
        // A child category picked by its full label, parent > child, is stored as the child.
        QTest::newRow("child by its full label") << "Home > Garden" << "" << "Garden";
    }

    void categoryIdFollowsTheTypedText()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, retyped);
        QFETCH(QString, expected);
        RegisterHarness h;
        const Account checking = h.fixture().addAccount(QStringLiteral("Checking"));
        h.fixture().addCategory(QStringLiteral("Food"));
        const Category travel = h.fixture().addCategory(QStringLiteral("Travel"));
        const Category home = h.fixture().addCategory(QStringLiteral("Home"));
        h.fixture().addCategory(QStringLiteral("Garden"), home.id);
        addFull(h.fixture(), checking.id, QDate(2024, 1, 1), QStringLiteral("Airline"), -100, travel.id);
        h.show(checking.id);
        const int newRow = h.model()->newRowPosition();

        h.goTo(newRow, RegisterModel::CategoryColumn);
        h.press(Qt::Key_Return);
        // Typing the name may open the completer's popup, in which case one Return takes its
        // choice before the next Return moves on.
        h.type(chosen);
        if (QApplication::activePopupWidget())
            h.press(Qt::Key_Return);
        h.press(Qt::Key_Return); // on to Memo
        // The chosen text has already resolved to a category id in the buffer.
        QVERIFY(!h.model()->buffer().categoryId.isEmpty());

        h.goTo(newRow, RegisterModel::CategoryColumn);
        if (retyped == QLatin1String("'")) {
            h.press(Qt::Key_Apostrophe);
        } else if (!retyped.isEmpty()) {
            h.press(Qt::Key_Return);
            auto *combo = qobject_cast<QComboBox *>(h.table()->openEditor());
            QVERIFY(combo);
            // Select-all then Backspace empties the combo's text before anything new is typed.
            combo->lineEdit()->selectAll();
            h.press(Qt::Key_Backspace);
            if (retyped != QLatin1String("<clear>"))
                h.type(retyped);
            // Escape closes the completer's popup without taking a suggestion, so the typed text
            // stands.
            if (QApplication::activePopupWidget())
                h.press(Qt::Key_Escape);
            h.press(Qt::Key_Return);
        }
        // fillBuffer takes no category, so the category set above is the one the commit reads.
        fillBuffer(h.model(), QStringLiteral("2/1/2024"), QStringLiteral("Payee"), QStringLiteral("1"), QString());
        h.screen()->commitCurrentRow();

        const std::optional<Transaction> stored =
            findByPayee(h.fixture().liveTransactions(checking.id), QStringLiteral("Payee"));
        // A text naming no category leaves the row unsaved; the text stays in the cell and is
        // quoted in the status line.
        if (expected == QLatin1String("<refused>")) {
            QVERIFY(!stored);
            QCOMPARE(h.model()->buffer().category, retyped);
            QVERIFY(h.statusText().contains(retyped));
            return;
        }
        QVERIFY(stored);
        const std::optional<Category> category = h.app()->categoryRepository()->findById(stored->categoryId);
        // An empty expected name stands for no category at all.
        QCOMPARE(category ? category->name : QString(), expected);
    }

    // Autofill copies the amount, category and memo from this account's latest transaction with
    // the payee, and takes no notice of the same payee in other accounts.
    void payeeAutofillTakesTheLastTransaction()
    {
        RegisterHarness h;
        const Account checking = h.fixture().addAccount(QStringLiteral("Checking"));
        const Account other = h.fixture().addAccount(QStringLiteral("Other"));
        const Category food = h.fixture().addCategory(QStringLiteral("Food"));
        // Corner Shop appears in Checking in January and February and in Other in March; only
        // February's row may be used.
        addFull(h.fixture(), checking.id, QDate(2024, 1, 1), QStringLiteral("Corner Shop"), -1000, QString(),
            QStringLiteral("old"));
        addFull(h.fixture(), checking.id, QDate(2024, 2, 1), QStringLiteral("Corner Shop"), -2550, food.id,
            QStringLiteral("weekly"));
        addFull(h.fixture(), other.id, QDate(2024, 3, 1), QStringLiteral("Corner Shop"), 999);
        h.show(checking.id);
        const int newRow = h.model()->newRowPosition();

        // A deposit is typed first, so the test shows that autofill replaces it rather than adding
        // to it.
        h.goTo(newRow, RegisterModel::DepositColumn);
        h.press(Qt::Key_Return);
        h.type(QStringLiteral("7.00"));
        h.goTo(newRow, RegisterModel::PayeeColumn);
        h.press(Qt::Key_Return);
        h.type(QStringLiteral("Corner Shop"));
        if (QApplication::activePopupWidget())
            h.press(Qt::Key_Escape);
        h.press(Qt::Key_Return);

        const RegisterModel::EditBuffer &buffer = h.model()->buffer();
        // February's -2550 comes in as the payment 25.50, and the typed deposit is cleared.
        QCOMPARE(buffer.payment, QStringLiteral("25.50"));
        QVERIFY(buffer.deposit.isEmpty());
        QCOMPARE(buffer.category, QStringLiteral("Food"));
        QCOMPARE(buffer.categoryId, food.id);
        QCOMPARE(buffer.memo, QStringLiteral("weekly"));

        // The completer's choice replaces what was typed the same way.
        h.model()->buffer().payment.clear();
        h.model()->buffer().deposit = QStringLiteral("1.00");
        // Called directly with the same payee after the buffer was given a deposit again.
        h.screen()->autofillFromPayee(newRow, QStringLiteral("Corner Shop"));
        QCOMPARE(buffer.payment, QStringLiteral("25.50"));
        QVERIFY(buffer.deposit.isEmpty());
    }

    // Two rows whose category must survive a pass through the category cell: one autofilled from a
    // row filed under Transportation > Maintenance, and one existing row whose category was
    // soft-deleted.
    void passingThroughTheCategoryCellKeepsTheStoredCategory_data()
    {
        QTest::addColumn<bool>("autofill");
        QTest::newRow("autofilled from the payee") << true;
        QTest::newRow("soft-deleted category of an existing row") << false;
    }

    // Return through every cell of the row, changing nothing in the
    // category cell, then save.
    void passingThroughTheCategoryCellKeepsTheStoredCategory()
    {
        QFETCH(bool, autofill);
        RegisterHarness h;
        const Account checking = h.fixture().addAccount(QStringLiteral("Checking"));
        const Category housing = h.fixture().addCategory(QStringLiteral("Housing"));
        // Two categories named Maintenance under different parents, so the bare name alone would
        // not tell them apart.
        h.fixture().addCategory(QStringLiteral("Maintenance"), housing.id);
        const Category transport = h.fixture().addCategory(QStringLiteral("Transportation"));
        const Category car = h.fixture().addCategory(QStringLiteral("Maintenance"), transport.id);
        const Transaction last = addFull(h.fixture(), checking.id, QDate(2024, 1, 1), QStringLiteral("Garage"), -5000,
            car.id);
        if (!autofill)
            QVERIFY(h.app()->categoryRepository()->softDelete(car.id));
        h.show(checking.id);

        const int row = autofill ? h.model()->newRowPosition() : h.model()->viewRowOfTransaction(last.id);
        h.goTo(row, RegisterModel::PayeeColumn);
        h.press(Qt::Key_Return);
        if (autofill) {
            h.type(QStringLiteral("Garage"));
            if (QApplication::activePopupWidget())
                h.press(Qt::Key_Escape);
        }
        // Past the last cell Return saves the row and the cursor moves on.
        for (int step = 0; step < 10 && h.table()->currentIndex().row() == row; ++step)
            h.press(Qt::Key_Return);

        // Autofill added a second row. Every stored row, old or new, must still carry the car
        // Maintenance id.
        const QList<Transaction> stored = h.fixture().liveTransactions(checking.id);
        QCOMPARE(stored.size(), autofill ? 2 : 1);
        for (const Transaction &transaction : stored)
            QCOMPARE(transaction.categoryId, car.id);
    }

    // The payee list offers past payees plus a [Transfer] entry for each other account, but not
    // for the register's own account.
    void payeeCompletionOffersOtherAccountsAsTransfers()
    {
        RegisterHarness h;
        const Account checking = h.fixture().addAccount(QStringLiteral("Checking"));
        h.fixture().addAccount(QStringLiteral("Savings"));
        h.fixture().addTransaction(checking.id, QDate(2024, 1, 1), QStringLiteral("Bakery"), -1);
        h.show(checking.id);
        const QStringList payees = h.screen()->delegate()->payeeModel()->stringList();
        QVERIFY(payees.contains(QStringLiteral("Bakery")));
        QVERIFY(payees.contains(QStringLiteral("[Transfer] Savings")));
        QVERIFY(!payees.contains(QStringLiteral("[Transfer] Checking")));

        // A new payee is offered once the transactions changed.
        h.fixture().addTransaction(checking.id, QDate(2024, 1, 2), QStringLiteral("Butcher"), -1);
        // No reload or show() happens between the write and this check.
        QVERIFY(h.screen()->delegate()->payeeModel()->stringList().contains(QStringLiteral("Butcher")));
    }

    // Renaming the first row's payee and saving with Ctrl+Return stores a new version and moves
    // editing to the row below.
    void editingAnExistingRow()
    {
        RegisterHarness h;
        const Account checking = h.fixture().addAccount(QStringLiteral("Checking"));
        const Transaction first = h.fixture().addTransaction(checking.id, QDate(2024, 1, 1), QStringLiteral("A"), -100);
        const Transaction second = h.fixture().addTransaction(checking.id, QDate(2024, 1, 2), QStringLiteral("B"), -200);
        QAbstractItemModelTester tester(h.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        h.show(checking.id);
        const int row = h.model()->viewRowOfTransaction(first.id);

        h.goTo(row, RegisterModel::PayeeColumn);
        // Moving the cursor onto a transaction makes it the editing row, with its values loaded
        // into the buffer.
        QCOMPARE(h.model()->editingRow(), row);
        h.press(Qt::Key_Return);
        // Selecting all lets the typing replace A rather than add to it.
        qobject_cast<QLineEdit *>(h.focused())->selectAll();
        h.type(QStringLiteral("Alpha"));
        h.press(Qt::Key_Return, Qt::ControlModifier);

        const Transaction stored = h.app()->transactionRepository()->findById(first.id).value();
        QCOMPARE(stored.payee, QStringLiteral("Alpha"));
        QCOMPARE(stored.amount, qint64(-100));
        // The edit raises the version by one and marks the row pending; the amount is untouched.
        QCOMPARE(stored.version, first.version + 1);
        QCOMPARE(stored.syncStatus, SyncStatus::Pending);
        // The row below becomes the one under edit.
        const int below = h.model()->viewRowOfTransaction(second.id);
        QCOMPARE(h.table()->currentIndex().row(), below);
        QCOMPARE(h.model()->editingRow(), below);
        QCOMPARE(h.cellText(row, RegisterModel::PayeeColumn), QStringLiteral("Alpha"));
    }

    // The register's rows are a copy: a commit made from it writes nothing
    // when the row changed or went away meanwhile, or its account was
    // deleted; it says so and shows what is stored.
    void commitsFromAStaleCopyWriteNothing_data()
    {
        // The row being committed, the change made in the database after the register read it, and
        // the expected message title; an empty title means only a status line.
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("title");
        QTest::newRow("edited row, changed elsewhere") << "existing" << "changed" << "Transaction Changed";
        QTest::newRow("edited row, deleted elsewhere") << "existing" << "deleted" << "Transaction Changed";
        QTest::newRow("edited row, account deleted") << "existing" << "account deleted" << "Account Deleted";
        QTest::newRow("new row, account deleted") << "new" << "account deleted" << "Account Deleted";
        // Refused before any write, as for any unknown account.
        QTest::newRow("new transfer, other account deleted") << "transfer" << "other account deleted" << QString();
    }

    // Each change is made behind the register's back after show(), and then the register's copy is
    // committed.
    void commitsFromAStaleCopyWriteNothing()
    {
        QFETCH(QString, row);
        QFETCH(QString, change);
        QFETCH(QString, title);

        RegisterHarness h;
        TransactionRepository *transactions = h.app()->transactionRepository();
        const Account checking = h.fixture().addAccount(QStringLiteral("Checking"));
        const Account savings = h.fixture().addAccount(QStringLiteral("Savings"));
        const Transaction shown = h.fixture().addTransaction(checking.id, QDate(2024, 1, 1), QStringLiteral("A"), -100);
        h.show(checking.id);

        if (change == QLatin1String("changed")) {
            Transaction other = shown;
            other.amount = -5555;
            // The stored row becomes -5555 and is marked edited, so the register's copy is out of
            // date.
            markEdited(other);
            QVERIFY(transactions->update(other));
        } else if (change == QLatin1String("deleted")) {
            QVERIFY(transactions->softDelete(shown.id));
        } else if (change == QLatin1String("account deleted")) {
            // deleteAccount reports Written once the account is gone.
            QCOMPARE(h.app()->accountOperations()->deleteAccount(checking.id), WriteResult::Written);
        } else {
            QCOMPARE(h.app()->accountOperations()->deleteAccount(savings.id), WriteResult::Written);
        }
        // A dump of the whole table taken before the commit; the commit must leave it unchanged.
        const QString before = h.fixture().tableDump(QStringLiteral("transactions"));

        if (row == QLatin1String("existing")) {
            h.goTo(h.model()->viewRowOfTransaction(shown.id), RegisterModel::MemoColumn);
            h.model()->buffer().memo = QStringLiteral("typed memo");
        } else {
            fillBuffer(h.model(), QStringLiteral("2/1/2024"),
                row == QLatin1String("transfer") ? QStringLiteral("[Transfer] Savings") : QStringLiteral("Shop"),
                QStringLiteral("40"), QString());
        }
        h.screen()->commitCurrentRow();

        QCOMPARE(h.fixture().tableDump(QStringLiteral("transactions")), before);
        QCOMPARE(h.prompts().messages.size(), title.isEmpty() ? 0 : 1);
        if (!title.isEmpty())
            QCOMPARE(h.prompts().messages.at(0).title, title);
        else
            QVERIFY(h.statusText().contains(QStringLiteral("Transfer account not found")));
        // After a refused edit the screen shows what is stored: -5555 appears as 55.55 in Payment.
        if (change == QLatin1String("changed"))
            QCOMPARE(h.cellText(h.model()->viewRowOfTransaction(shown.id), RegisterModel::PaymentColumn),
                QStringLiteral("55.55"));
        // A row deleted elsewhere is gone from the view, so its lookup returns -1.
        if (change == QLatin1String("deleted"))
            QCOMPARE(h.model()->viewRowOfTransaction(shown.id), -1);
        // A new row typed into a live account keeps what was typed.
        if (row == QLatin1String("transfer"))
            QCOMPARE(h.model()->buffer().payment, QStringLiteral("40"));
    }

    // A change to the opening balance row is not written as a transaction. The register asks for
    // the account to be edited instead, and the stored 5000 stays.
    void editingTheOpeningBalanceAsksForTheAccount()
    {
        RegisterHarness h;
        const Account checking = h.fixture().addAccount(QStringLiteral("Checking"));
        QVERIFY(TransactionActions::setOpeningBalance(h.app(), checking.id, 5000, QDate(2024, 1, 1)));
        h.show(checking.id);
        QSignalSpy editAccount(h.screen(), &RegisterScreen::editAccountRequested);
        const int row = h.model()->viewRowOfTransaction(TransactionRepository::openingBalanceId(checking.id));
        h.goTo(row, RegisterModel::PaymentColumn);
        h.model()->buffer().deposit = QStringLiteral("99.00");
        h.screen()->commitCurrentRow();
        QCOMPARE(editAccount.size(), 1);
        QCOMPARE(h.fixture().liveTransactions(checking.id).value(0).amount, qint64(5000));
    }

    // Another program holds the write lock while a row is saved: the save
    // waits for it within the busy time-out and goes through once it is let
    // go; held past the time-out, the save fails, says why, and keeps the
    // typed row.
    void savingWhileAnotherProgramHoldsTheLock_data()
    {
        // holdMs goes to the LockHolder and busyTimeoutMs to SQLite's busy time-out on the
        // program's own connection.
        QTest::addColumn<int>("holdMs");
        QTest::addColumn<int>("busyTimeoutMs");
        QTest::addColumn<bool>("saved");
        // A hold of 1500 ms against a 60000 ms wait saves; in the second row the lock outlasts a
        // 300 ms wait.
        QTest::newRow("let go within the time-out") << 1500 << 60000 << true;
        QTest::newRow("held past the time-out") << -1 << 300 << false;
    }

    void savingWhileAnotherProgramHoldsTheLock()
    {
        QFETCH(int, holdMs);
        QFETCH(int, busyTimeoutMs);
        QFETCH(bool, saved);
        RegisterHarness h;
        const Account checking = h.fixture().addAccount(QStringLiteral("Checking"));
        h.show(checking.id);
        // sqlite3_busy_timeout makes SQLite retry a locked database for up to that many
        // milliseconds before giving up with SQLITE_BUSY.
        sqlite3_busy_timeout(h.app()->database()->nativeHandle(), busyTimeoutMs);

        // A second connection to the same database file takes the write lock before the save
        // starts.
        LockHolder other(h.app()->database()->db()->databaseName(), holdMs);
        QVERIFY(other.isHolding());
        // Only the failing save logs a warning containing cannot begin, so only then is it
        // declared as expected.
        if (!saved)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot begin")));
        fillBuffer(h.model(), QStringLiteral("2/1/2024"), QStringLiteral("Corner Shop"), QStringLiteral("12.50"),
            QString());
        h.screen()->commitCurrentRow();
        // The other connection's hold is ended before the checks in both cases.
        QVERIFY(other.release());

        QCOMPARE(h.fixture().liveTransactions(checking.id).size(), saved ? 1 : 0);
        if (!saved) {
            // The message names the lock and says the typed entries are kept, and the buffer below
            // bears that out.
            QCOMPARE(h.statusText(), QStringLiteral("The transaction could not be saved: the data is in use by "
                                                    "another program. Your entries are still in the row."));
            QCOMPARE(h.model()->buffer().payee, QStringLiteral("Corner Shop"));
            QCOMPARE(h.model()->buffer().payment, QStringLiteral("12.50"));
        }
    }

    // A transfer whose insert on this account fails must leave no mirrored leg behind, and an edit
    // whose update fails keeps the typed row and its place.
    void failedCommitsKeepTheTypedRow()
    {
        RegisterHarness h;
        const Account checking = h.fixture().addAccount(QStringLiteral("Checking"));
        const Account savings = h.fixture().addAccount(QStringLiteral("Savings"));
        const Transaction existing = h.fixture().addTransaction(checking.id, QDate(2024, 1, 1), QStringLiteral("A"), -100);
        h.show(checking.id);
        // Inserts into the register's own account fail; the mirrored leg of
        // a transfer is written first and must not stay behind.
        QVERIFY(h.fixture().execSql(QStringLiteral("CREATE TEMP TRIGGER fail_checking BEFORE INSERT ON transactions "
                                                   "WHEN NEW.account_id = '%1' BEGIN SELECT RAISE(ABORT, 'forced'); END")
                                        .arg(checking.id)));
        // Every update also fails, so the rename in the second half of the case cannot be saved
        // either.
        QVERIFY(h.fixture().execSql(QStringLiteral("CREATE TEMP TRIGGER fail_update BEFORE UPDATE ON transactions "
                                                   "BEGIN SELECT RAISE(ABORT, 'forced'); END")));
        // Each failing write logs a warning containing failed, and each is declared before it
        // happens.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("failed")));

        fillBuffer(h.model(), QStringLiteral("2/1/2024"), QStringLiteral("[Transfer] Savings"), QStringLiteral("40"),
            QString());
        h.screen()->commitCurrentRow();
        // Savings has no leg: the mirrored insert did not survive the failure on Checking.
        QCOMPARE(h.fixture().liveTransactions(savings.id).size(), 0);
        // Checking still holds only the row that existed before.
        QCOMPARE(h.fixture().liveTransactions(checking.id).size(), 1);
        QCOMPARE(h.model()->buffer().payee, QStringLiteral("[Transfer] Savings"));
        QCOMPARE(h.model()->buffer().payment, QStringLiteral("40"));
        QVERIFY(h.statusText().contains(QStringLiteral("could not be saved")));
        // The status carries the database's own text, forced, raised by the trigger.
        QVERIFY2(h.statusText().contains(QStringLiteral("forced")), qPrintable(h.statusText()));

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("failed")));
        const int row = h.model()->viewRowOfTransaction(existing.id);
        h.goTo(row, RegisterModel::PayeeColumn);
        h.model()->buffer().payee = QStringLiteral("Renamed");
        h.screen()->commitCurrentRow();
        // The failed edit stays the editing row with Renamed in the buffer, while the stored payee
        // is still A.
        QCOMPARE(h.model()->editingRow(), row);
        QCOMPARE(h.model()->buffer().payee, QStringLiteral("Renamed"));
        QCOMPARE(h.app()->transactionRepository()->findById(existing.id)->payee, QStringLiteral("A"));
    }

    void dialogCommandsFromTheKeyboard()
    {
        RegisterHarness h;
        const Account checking = h.fixture().addAccount(QStringLiteral("Checking"));
        const Transaction shop = h.fixture().addTransaction(checking.id, QDate(2024, 1, 1), QStringLiteral("Shop"), -100);
        h.show(checking.id);
        const int newRow = h.model()->newRowPosition();
        QStringList seen;
        const auto look = [&seen](QDialog *dialog) {
            auto *payee = findNamed<QLineEdit>(dialog, "payeeEdit");
            // Records the class name from Qt's meta-object and, when the dialog has a payeeEdit
            // field, its text after a colon.
            seen.append(dialog->metaObject()->className() + (payee ? QStringLiteral(":") + payee->text() : QString()));
        };

        // Ctrl+E on the new row hands what was typed to the form.
        h.model()->buffer().payee = QStringLiteral("  Typed payee ");
        h.goTo(newRow, RegisterModel::PayeeColumn);
        h.prompts().steps = {inspect(look)};
        h.press(Qt::Key_E, Qt::ControlModifier);
        // Ctrl+E and Alt+Return on a transaction row.
        h.goTo(h.model()->viewRowOfTransaction(shop.id), RegisterModel::MemoColumn);
        h.prompts().steps = {inspect(look), inspect(look)};
        h.press(Qt::Key_E, Qt::ControlModifier);
        h.press(Qt::Key_Return, Qt::AltModifier);
        // The new row's payee reaches the form trimmed, and the details dialog has no payeeEdit,
        // so only its class is recorded.
        QCOMPARE(seen, (QStringList{QStringLiteral("TransactionFormDialog:Typed payee"),
                           QStringLiteral("TransactionFormDialog:Shop"), QStringLiteral("TransactionDetailsDialog")}));

        // Ctrl+I starts a blank new row with its date open.
        h.model()->buffer().payee = QStringLiteral("leftover");
        h.press(Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(h.table()->currentIndex(), h.model()->index(newRow, RegisterModel::DateColumn));
        QVERIFY(h.model()->buffer().payee.isEmpty());
        QCOMPARE(h.model()->editingRow(), -1);
        QVERIFY(qobject_cast<SmartDateEdit *>(h.table()->openEditor()));
    }

    // One click edits the cell under it, a click on Clr toggles the stored mark, and a click on
    // Balance leaves no editor open.
    void mouseClicksEditAndToggle()
    {
        RegisterHarness h;
        const Account checking = h.fixture().addAccount(QStringLiteral("Checking"));
        const Transaction shop = h.fixture().addTransaction(checking.id, QDate(2024, 1, 1), QStringLiteral("Shop"), -100);
        h.show(checking.id);
        const int row = h.model()->viewRowOfTransaction(shop.id);
        QWidget *viewport = h.table()->viewport();
        // The cell's centre in viewport coordinates, where QTest's clicks are aimed.
        const auto centre = [&](int column) { return h.table()->visualRect(h.model()->index(row, column)).center(); };

        QTest::mouseClick(viewport, Qt::LeftButton, {}, centre(RegisterModel::PayeeColumn));
        QApplication::processEvents();
        QCOMPARE(h.model()->editingRow(), row);
        QVERIFY(h.table()->openEditor());

        // The click on Clr writes to the database at once, with no save key pressed.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, centre(RegisterModel::ClearedColumn));
        QApplication::processEvents();
        QVERIFY(h.app()->transactionRepository()->findById(shop.id)->cleared);

        // Balance takes no editor, and after this click the payee editor opened earlier is no
        // longer open.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, centre(RegisterModel::BalanceColumn));
        QApplication::processEvents();
        QVERIFY(!h.table()->openEditor());
    }

    // A click on Clr (or the row menu's mark) in the row being typed in
    // marks it and keeps the typing: the save that follows writes both,
    // and nothing is said of a change made elsewhere.
    void markingTheRowBeingTypedKeepsItsTyping_data()
    {
        // The mark is set either by a click on Clr or through Mark Cleared in the row's context
        // menu.
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("Clr click") << false;
        QTest::newRow("row menu") << true;
    }

    void markingTheRowBeingTypedKeepsItsTyping()
    {
        QFETCH(bool, fromMenu);
        RegisterHarness h;
        const Account checking = h.fixture().addAccount(QStringLiteral("Checking"));
        const Transaction shop = h.fixture().addTransaction(checking.id, QDate(2024, 1, 1), QStringLiteral("Shop"), -100);
        h.show(checking.id);
        const int row = h.model()->viewRowOfTransaction(shop.id);
        QWidget *viewport = h.table()->viewport();
        const auto centre = [&](int column) { return h.table()->visualRect(h.model()->index(row, column)).center(); };

        QTest::mouseClick(viewport, Qt::LeftButton, {}, centre(RegisterModel::MemoColumn));
        QApplication::processEvents();
        QVERIFY(h.table()->openEditor());
        h.type(QStringLiteral("Bread"));
        if (fromMenu) {
            // The context menu runs its own event loop, so a zero-delay timer that fires inside
            // that loop finds the action, triggers it and closes the menu.
            QTimer::singleShot(0, [] {
                auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                QVERIFY(menu);
                for (QAction *action : menu->actions()) {
                    if (action->text() == QStringLiteral("Mark &Cleared"))
                        action->trigger();
                }
                menu->close();
            });
            // Emitting the table's customContextMenuRequested brings up the menu as a right click
            // would.
            Q_EMIT h.table()->customContextMenuRequested(centre(RegisterModel::PayeeColumn));
        } else {
            QTest::mouseClick(viewport, Qt::LeftButton, {}, centre(RegisterModel::ClearedColumn));
        }
        QApplication::processEvents();
        // The mark is stored before the typed memo is saved.
        QVERIFY(h.app()->transactionRepository()->findById(shop.id)->cleared);

        h.press(Qt::Key_Return, Qt::ControlModifier);
        const Transaction stored = *h.app()->transactionRepository()->findById(shop.id);
        QCOMPARE(stored.memo, QStringLiteral("Bread"));
        QVERIFY(stored.cleared);
        // No message appears, even though the stored row changed after the typing began.
        QVERIFY2(h.prompts().messages.isEmpty(), qPrintable(h.prompts().messages.value(0).text));
    }

    // A split row shows —Split— as its category. Return passes over its category and amount cells
    // without opening an editor, and a double click on the category opens the form.
    void splitRowsKeepTheirAmountsAndCategory()
    {
        RegisterHarness h;
        const Account checking = h.fixture().addAccount(QStringLiteral("Checking"));
        Transaction split = h.fixture().addTransaction(checking.id, QDate(2024, 1, 1), QStringLiteral("Market"), -900);
        // The row is marked split after insert; the register reads the flag from the stored row
        // when it opens.
        split.isSplit = true;
        QVERIFY(h.app()->transactionRepository()->update(split));
        h.show(checking.id);
        const int row = h.model()->viewRowOfTransaction(split.id);

        h.goTo(row, RegisterModel::CategoryColumn);
        QCOMPARE(h.cellText(row, RegisterModel::CategoryColumn), QStringLiteral("—Split—"));
        h.press(Qt::Key_Return);
        // Return from the split category skips straight to Memo.
        QCOMPARE(h.table()->currentIndex().column(), int(RegisterModel::MemoColumn));
        h.goTo(row, RegisterModel::PaymentColumn);
        h.press(Qt::Key_Return);
        // From Payment, Return moves to Deposit with no editor open, so the split's amount cannot
        // be retyped here.
        QCOMPARE(h.table()->currentIndex().column(), int(RegisterModel::DepositColumn));
        QVERIFY(!h.table()->openEditor());

        // A double click on its category opens the whole transaction in the form.
        const QPoint centre = h.table()->visualRect(h.model()->index(row, RegisterModel::CategoryColumn)).center();
        // A single click selects the cell first; the double click that follows opens the form,
        // counted as one dialog run.
        QTest::mouseClick(h.table()->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(h.table()->viewport(), Qt::LeftButton, {}, centre);
        QApplication::processEvents();
        QCOMPARE(h.prompts().dialogRuns, 1);
    }

    // An account with a starting balance of 70000 but no opening balance transaction shows a row 0
    // whose transaction id is empty. No command may write through that row.
    void theOpeningBalanceRowOffersNoWrites()
    {
        RegisterHarness h;
        const Account legacy = h.fixture().addAccount(QStringLiteral("Legacy"), AccountType::Checking, Currency::USD,
            70000);
        h.fixture().addTransaction(legacy.id, QDate(2024, 1, 2), QStringLiteral("Shop"), -100);
        h.show(legacy.id);
        const int row = 0;
        QVERIFY(h.model()->rowAt(row).transaction.id.isEmpty());

        QStringList texts;
        // The same menu-reading timer as in contextMenuOffersTheRowCommands, collecting texts only
        // and triggering nothing.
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
        // onContextMenu is called directly, aimed at the centre of row 0 in column 2.
        h.screen()->onContextMenu(h.table()->visualRect(h.model()->index(row, 2)).center());
        // Only Insert New, New Transaction and Show Details are offered on this row.
        QCOMPARE(texts, (QStringList{"&Insert New", "&New Transaction...", "Show &Details..."}));

        // The same commands from keys and clicks, and the actions themselves.
        h.screen()->editRowInDialog(row);
        h.screen()->duplicateRow(row);
        h.screen()->memorizeRow(row);
        h.screen()->toggleClearedAt(row);
        // Each action, handed the row's transaction directly, refuses it.
        const Transaction synthetic = h.model()->rowAt(row).transaction;
        QVERIFY(!TransactionActions::editTransaction(h.app(), synthetic));
        QVERIFY(!TransactionActions::editSplits(h.app(), synthetic));
        QVERIFY(!TransactionActions::duplicateTransaction(h.app(), synthetic));
        QVERIFY(!TransactionActions::toggleCleared(h.app(), synthetic));
        QCOMPARE(h.prompts().dialogRuns, 0);
        QCOMPARE(h.fixture().liveTransactions(legacy.id).size(), 1);
        QCOMPARE(h.fixture().countRows(QStringLiteral("SELECT COUNT(*) FROM recurring_transactions")), 0);
        // The account's own starting balance is left as it was.
        QCOMPARE(h.app()->accountRepository()->findById(legacy.id)->startingBalance, qint64(70000));
    }

    // The full menu on an ordinary row, in order, and its Mark Cleared action writing the mark.
    void contextMenuOffersTheRowCommands()
    {
        RegisterHarness h;
        const Account checking = h.fixture().addAccount(QStringLiteral("Checking"));
        const Transaction shop = h.fixture().addTransaction(checking.id, QDate(2024, 1, 1), QStringLiteral("Shop"), -100);
        h.show(checking.id);
        QStringList texts;
        // Runs inside the menu's loop: reads it and marks the row cleared.
        QTimer::singleShot(0, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            QAction *mark = nullptr;
            for (QAction *action : menu->actions()) {
                if (!action->isSeparator())
                    texts.append(action->text());
                if (action->text() == QLatin1String("Mark &Cleared"))
                    mark = action;
            }
            // The menu is closed first and the action triggered after it, so the write runs once
            // the menu is gone.
            menu->close();
            if (mark)
                mark->trigger();
        });
        const int row = h.model()->viewRowOfTransaction(shop.id);
        h.screen()->onContextMenu(h.table()->visualRect(h.model()->index(row, 2)).center());
        QCOMPARE(texts, (QStringList{"&Insert New", "&New Transaction...", "Show &Details...", "&Split Transaction...",
                            "&Edit in Dialog...", "D&uplicate...", "Mark &Cleared", "&Delete"}));
        const Transaction stored = h.app()->transactionRepository()->findById(shop.id).value();
        QVERIFY(stored.cleared);
        // The toggle is a stored edit, so the version goes up by one.
        QCOMPARE(stored.version, shop.version + 1);
    }

    // Space on Clr toggles the mark of a stored row. C on the new row's Clr toggles the buffer's
    // mark only, and nothing is stored.
    void clickOnClrTogglesTheMark()
    {
        RegisterHarness h;
        const Account checking = h.fixture().addAccount(QStringLiteral("Checking"));
        const Transaction shop = h.fixture().addTransaction(checking.id, QDate(2024, 1, 1), QStringLiteral("A"), -100);
        h.show(checking.id);
        const int row = h.model()->viewRowOfTransaction(shop.id);
        h.goTo(row, RegisterModel::ClearedColumn);
        h.press(Qt::Key_Space);
        QVERIFY(h.app()->transactionRepository()->findById(shop.id)->cleared);
        // A cleared row shows C in its Clr cell.
        QCOMPARE(h.cellText(row, RegisterModel::ClearedColumn), QStringLiteral("C"));

        const int newRow = h.model()->newRowPosition();
        h.goTo(newRow, RegisterModel::ClearedColumn);
        h.press(Qt::Key_C);
        QCOMPARE(h.model()->buffer().clearedMark, QStringLiteral("C"));
        // A second C removes the mark again.
        h.press(Qt::Key_C);
        QVERIFY(h.model()->buffer().clearedMark.isEmpty());
    }
};

// The class is declared in this source file, so its meta-object code comes from the moc file
// included next.
TALLYRA_TEST(TestRegisterScreen)
#include "test_registerscreen.moc"

/*
 * Drives the register's transaction dialogs through Qt Test: the new and edit transaction form
 * with its split mode, the standalone split editor, the split lines widget and the details dialog,
 * plus the recurring form in one case. Each test builds a fresh AppFixture with its own accounts
 * and categories and opens a dialog over f.app(). It then works the dialog's child widgets, found
 * by object name. It reads the outcome back through transaction(), splitLines() or entryProblem(),
 * or from the repositories. Tests that press OK, Split or Delete create FakePrompts first, so each
 * message lands in its list, where the test counts it and checks its text and parent.
 */
#include "registerfixture.h"
#include "support/testmain.h"

#include "data/accountrepository.h"
#include "data/categoryrepository.h"
#include "data/splitlinerepository.h"
#include "data/transactionrepository.h"
#include "register/datefield.h"
#include "register/smartamountfield.h"
#include "register/spliteditordialog.h"
#include "register/splitlineswidget.h"
#include "register/transactionactions.h"
#include "register/transactiondetailsdialog.h"
#include "register/transactionformdialog.h"
#include "screens/recurringformdialog.h"
#include "ui/palettehelpers.h"
#include "ui/thememanager.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace {

// Every transaction made here is dated 2024-03-15. The returned value is what tests change in
// memory before opening a dialog; those changes reach storage only where a test calls update or
// saveSplitLines.
Transaction storedTransaction(AppFixture &f, const QString &accountId, const QString &payee, qint64 amount)
{
    return f.addTransaction(accountId, QDate(2024, 3, 15), payee, amount);
}

// Yields "<missing>" instead of dereferencing null when no label has that name, so a QCOMPARE
// fails with a readable value rather than crashing the run.
QString labelText(const QDialog &dialog, const char *name)
{
    const auto *label = findNamed<QLabel>(&dialog, name);
    return label ? label->text() : QStringLiteral("<missing>");
}

// Searches under any root, so the same lookup serves the transaction form, the split editor and a
// bare SplitLinesWidget.
QTableWidget *splitTable(const QObject *root)
{
    return findNamed<QTableWidget>(root, "splitTable");
}

} // namespace

// Each private slot is one test case, and a slot named X_data fills the rows that X fetches by
// column name.
class TestTransactionDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The rows pair an account type with the wording its two type radios must show, and give the
    // payee and signed amount the form must build. For example, "card charge" picks the negative
    // type with 4250 cents and expects -4250.
    void newFormBuildsEachType_data()
    {
        QTest::addColumn<int>("accountType");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("negativeLabel");
        QTest::addColumn<QString>("positiveLabel");
        QTest::addColumn<QString>("payee");
        QTest::addColumn<qint64>("amount");
        // The enums go into the rows as int to match the int columns, and the test casts them
        // back.
        const int checking = int(AccountType::Checking);
        const int card = int(AccountType::CreditCard);
        QTest::newRow("payment") << checking << int(FormInput::Negative) << "Payment" << "Deposit" << "Grocer"
                                 << qint64(-4250);
        QTest::newRow("deposit") << checking << int(FormInput::Positive) << "Payment" << "Deposit" << "Grocer"
                                 << qint64(4250);
        // A transfer saves its payee as "[Transfer] Savings" and a negative amount, since the
        // money leaves Main.
        QTest::newRow("transfer") << checking << int(FormInput::Transfer) << "Payment" << "Deposit"
                                  << "[Transfer] Savings" << qint64(-4250);
        QTest::newRow("card charge") << card << int(FormInput::Negative) << "Charge" << "Payment" << "Grocer"
                                     << qint64(-4250);
        QTest::newRow("card payment") << card << int(FormInput::Positive) << "Charge" << "Payment" << "Grocer"
                                      << qint64(4250);
        // A loan uses the same Charge/Payment wording as a credit card.
        QTest::newRow("loan wording") << int(AccountType::Loan) << int(FormInput::Negative) << "Charge" << "Payment"
                                      << "Grocer" << qint64(-4250);
    }

    void newFormBuildsEachType()
    {
        QFETCH(int, accountType);
        QFETCH(int, type);
        QFETCH(QString, negativeLabel);
        QFETCH(QString, positiveLabel);
        QFETCH(QString, payee);
        QFETCH(qint64, amount);

        AppFixture f;
        QVERIFY(f.isValid());
        const Account account = f.addAccount(QStringLiteral("Main"), AccountType(accountType));
        // Savings exists only so the transfer row has a target in the same currency.
        f.addAccount(QStringLiteral("Savings"), AccountType::Savings);

        TransactionFormDialog dialog(f.app(), account.id);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("New Transaction"));
        QCOMPARE(findNamed<QRadioButton>(&dialog, "negativeTypeRadio")->text(), negativeLabel);
        QCOMPARE(findNamed<QRadioButton>(&dialog, "positiveTypeRadio")->text(), positiveLabel);
        // The negative type is checked on a new form whatever the account type.
        QVERIFY(findNamed<QRadioButton>(&dialog, "negativeTypeRadio")->isChecked());

        FormInput input;
        input.type = FormInput::Type(type);
        // The padding around the payee is dropped: each row expects plain "Grocer" or the transfer
        // payee.
        input.payee = QStringLiteral("  Grocer ");
        // Set for every row; only the transfer row's expected payee is built from it.
        input.transferAccount = QStringLiteral("Savings");
        // Cents are given unsigned and the type supplies the sign: 4250 with the negative type
        // becomes -4250, and with the positive type +4250.
        input.cents = 4250;
        QVERIFY(fillTransactionForm(&dialog, input));
        const Transaction t = dialog.transaction();
        QCOMPARE(t.payee, payee);
        QCOMPARE(t.amount, amount);
        QCOMPARE(t.accountId, account.id);
        // A new record gets a generated id, which must not be empty or begin with a brace.
        QVERIFY(!t.id.isEmpty() && !t.id.startsWith(u'{'));
        // A new record starts at version 1 with its sync still pending, and its two timestamps are
        // equal.
        QCOMPARE(t.version, 1);
        QCOMPARE(t.syncStatus, SyncStatus::Pending);
        QCOMPARE(t.createdAt, t.updatedAt);
        // A plain single-category entry has no split lines.
        QVERIFY(dialog.splitLines().isEmpty());
    }

    // Main uses the fixture's default currency and the only other account is in euros, so there is
    // nothing to transfer into.
    void transferNeedsAnAccountInTheSameCurrency()
    {
        AppFixture f;
        QVERIFY(f.isValid());
        const Account account = f.addAccount(QStringLiteral("Main"));
        f.addAccount(QStringLiteral("Euro"), AccountType::Savings, Currency::EUR);

        TransactionFormDialog dialog(f.app(), account.id);
        auto *transfer = findNamed<QRadioButton>(&dialog, "transferRadio");
        QVERIFY(!transfer->isEnabled());
        QCOMPARE(transfer->toolTip(), QStringLiteral("No other account in this currency to transfer into"));
        // The payee completion still names the other account; saving refuses it.
        auto *model = findNamed<QLineEdit>(&dialog, "payeeEdit")->completer()->model();
        // Collects every row in the first column of the payee completer's model.
        QStringList entries;
        for (int row = 0; row < model->rowCount(); ++row)
            entries << model->index(row, 0).data().toString();
        // The exact list shows that the transfer target is the only completion, because no payees
        // exist yet.
        QCOMPARE(entries, QStringList{QStringLiteral("[Transfer] Euro")});
    }

    // accountGone switches the leg's other account between a real account and an id that matches
    // no account.
    void editingATransferLegKeepsPayeeAndSign_data()
    {
        QTest::addColumn<bool>("accountGone");
        QTest::addColumn<QString>("accountShown");
        QTest::newRow("live account") << false << "Checking";
        QTest::newRow("account row gone") << true << "(account no longer available)";
    }

    // A transfer leg opens with its kind and its other account locked, while its amount stays
    // editable.
    void editingATransferLegKeepsPayeeAndSign()
    {
        QFETCH(bool, accountGone);
        QFETCH(QString, accountShown);
        AppFixture f;
        QVERIFY(f.isValid());
        const Account checking = f.addAccount(QStringLiteral("Checking"));
        const Account savings = f.addAccount(QStringLiteral("Savings"));
        // The leg is incoming, +5000 into Savings; the link fields are set in memory only, which
        // is enough for the form.
        Transaction incoming = storedTransaction(f, savings.id, QStringLiteral("Transfer from Checking"), 5000);
        incoming.transferLinkId = QStringLiteral("other-leg");
        // "gone" names no account, so the combo shows the placeholder text instead of an account
        // name.
        incoming.transferDestAccountId = accountGone ? QStringLiteral("gone") : checking.id;

        TransactionFormDialog dialog(f.app(), incoming);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit Transaction"));
        auto *transfer = findNamed<QRadioButton>(&dialog, "transferRadio");
        auto *accountCombo = findNamed<QComboBox>(&dialog, "transferAccountCombo");
        QVERIFY(transfer->isChecked());
        // All three type radios and the account combo are disabled, so an edit cannot turn a leg
        // into another kind or move it to another account.
        QVERIFY(!transfer->isEnabled());
        QVERIFY(!findNamed<QRadioButton>(&dialog, "negativeTypeRadio")->isEnabled());
        QVERIFY(!findNamed<QRadioButton>(&dialog, "positiveTypeRadio")->isEnabled());
        QVERIFY(!accountCombo->isEnabled());
        QCOMPARE(accountCombo->currentText(), accountShown);

        // The incoming leg keeps its positive sign: 6000 entered gives +6000, not -6000.
        findNamed<SmartAmountField>(&dialog, "amountField")->setMinorUnits(6000);
        const Transaction t = dialog.transaction();
        QCOMPARE(t.id, incoming.id);
        QCOMPARE(t.payee, incoming.payee);
        QCOMPARE(t.amount, qint64(6000));
        // Editing bumps the version by one and keeps the id, payee, link and creation time.
        QCOMPARE(t.version, incoming.version + 1);
        QCOMPARE(t.transferLinkId, incoming.transferLinkId);
        QCOMPARE(t.createdAt, incoming.createdAt);
    }

    void editFormLoadsAndRebuildsTheRecord()
    {
        AppFixture f;
        QVERIFY(f.isValid());
        const Account account = f.addAccount(QStringLiteral("Main"));
        Category gone = f.addCategory(QStringLiteral("Hobbies"));
        // Once the category is soft-deleted, the form still shows it with a " (deleted)" suffix
        // and keeps its id in the rebuilt record.
        QVERIFY(f.app()->categoryRepository()->softDelete(gone.id));
        Transaction t = storedTransaction(f, account.id, QStringLiteral("Shop"), -1999);
        t.categoryId = gone.id;
        t.memo = QStringLiteral("paint");
        t.checkNumber = QStringLiteral("101");
        t.cleared = true;
        // Set to 4 in memory only; the rebuilt record must carry 5, so the form counts from the
        // record it was given, not from storage.
        t.version = 4;

        TransactionFormDialog dialog(f.app(), t);
        QCOMPARE(findNamed<QComboBox>(&dialog, "categoryCombo")->currentText(), QStringLiteral("Hobbies (deleted)"));
        QVERIFY(findNamed<QRadioButton>(&dialog, "negativeTypeRadio")->isChecked());
        // The opening-balance note stays hidden for an ordinary payee.
        QVERIFY(findNamed<QLabel>(&dialog, "openingBalanceNote")->isHidden());

        const Transaction rebuilt = dialog.transaction();
        QCOMPARE(rebuilt.categoryId, gone.id);
        QCOMPARE(rebuilt.amount, qint64(-1999));
        QCOMPARE(rebuilt.memo, t.memo);
        QCOMPARE(rebuilt.checkNumber, t.checkNumber);
        QCOMPARE(rebuilt.date, t.date);
        QVERIFY(rebuilt.cleared);
        QCOMPARE(rebuilt.version, 5);
    }

    void openingBalanceShowsItsNote()
    {
        AppFixture f;
        QVERIFY(f.isValid());
        const Account account = f.addAccount(QStringLiteral("Main"));
        // The payee carries spaces around it, yet the note still shows, so the match ignores them.
        const Transaction t = storedTransaction(f, account.id, QStringLiteral(" Opening Balance "), 1000);

        TransactionFormDialog dialog(f.app(), t);
        auto *note = findNamed<QLabel>(&dialog, "openingBalanceNote");
        QVERIFY(!note->isHidden());
        // The note is drawn in the negative-amount colour, checked through its style sheet.
        QVERIFY(note->styleSheet().contains(negativeAmountColor().name()));
    }

    // Only a whole, case-exact label names a category. "Food" and the full child label "Food >
    // Restaurants" match; lowercase "food", the prefix "Foo" and the "(none)" item give an empty
    // id.
    void categoryIsTheItemNamedExactly_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("exact label") << "Food" << "food";
        QTest::newRow("child label") << "Food > Restaurants" << "restaurants";
        QTest::newRow("other case") << "food" << "";
        QTest::newRow("no such item") << "Foo" << "";
        QTest::newRow("none") << "(none)" << "";
    }

    void categoryIsTheItemNamedExactly()
    {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        AppFixture f;
        QVERIFY(f.isValid());
        const Account account = f.addAccount(QStringLiteral("Main"));
        const Category food = f.addCategory(QStringLiteral("Food"));
        const Category restaurants = f.addCategory(QStringLiteral("Restaurants"), food.id);

        TransactionFormDialog dialog(f.app(), account.id);
        findNamed<QComboBox>(&dialog, "categoryCombo")->setEditText(typed);
        const QString id = dialog.transaction().categoryId;
        // Turns the row's key into the matching fixture id, or into an empty string for rows that
        // name nothing.
        QCOMPARE(id, expected == QLatin1String("food") ? food.id
                : expected == QLatin1String("restaurants") ? restaurants.id
                                                           : QString());
    }

    // One row splits with no amount entered, the other splits an entered 5000 that had Food
    // chosen.
    void splitModeFollowsTheLines_data()
    {
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("firstCategory");
        // "(none)" shows as the box's placeholder, not as its text.
        QTest::newRow("zero amount gives two empty lines") << qint64(0) << 2 << "";
        QTest::newRow("amount becomes one line") << qint64(5000) << 1 << "Food";
    }

    // Entering split mode swaps the buttons, locks the category combo, and makes the two line
    // amounts carry the payment's sign.
    void splitModeFollowsTheLines()
    {
        QFETCH(qint64, amount);
        QFETCH(int, rows);
        QFETCH(QString, firstCategory);
        AppFixture f;
        QVERIFY(f.isValid());
        const Account account = f.addAccount(QStringLiteral("Main"));
        f.addCategory(QStringLiteral("Food"));
        f.addCategory(QStringLiteral("Fuel"));

        TransactionFormDialog dialog(f.app(), account.id);
        FormInput input;
        input.payee = QStringLiteral("Store");
        input.cents = amount;
        input.category = QStringLiteral("Food");
        QVERIFY(fillTransactionForm(&dialog, input));
        // Clicking Split turns the single-category form into the split lines editor.
        findNamed<QPushButton>(&dialog, "splitButton")->click();

        auto *linesWidget = findNamed<QWidget>(&dialog, "splitLinesWidget");
        auto *amountField = findNamed<SmartAmountField>(&dialog, "amountField");
        auto *category = findNamed<QComboBox>(&dialog, "categoryCombo");
        QCOMPARE(splitTable(linesWidget)->rowCount(), rows);
        QCOMPARE(qobject_cast<QComboBox *>(splitTable(linesWidget)->cellWidget(0, 0))->currentText(), firstCategory);
        QVERIFY(!linesWidget->isHidden());
        // Only one of the two mode buttons is visible at a time.
        QVERIFY(findNamed<QPushButton>(&dialog, "splitButton")->isHidden());
        QVERIFY(!findNamed<QPushButton>(&dialog, "singleCategoryButton")->isHidden());
        // A total given before the split is what the lines divide, and stays
        // editable; without one the amount is the lines' sum.
        QCOMPARE(amountField->isEnabled(), amount > 0);
        // In split mode the category combo is locked and shows the split marker instead of a
        // category.
        QVERIFY(!category->isEnabled());
        QCOMPARE(category->currentText(), QStringLiteral("—Split—"));
        QCOMPARE(amountField->minorUnits(), amount);

        // The payment's sign reaches the lines.
        QVERIFY(setSplitLine(linesWidget, 0, QStringLiteral("Food"), 3000));
        if (rows == 1)
            qobject_cast<SplitLinesWidget *>(linesWidget)->addLine();
        // The lines now total 3000 + 2500 = 5500.
        QVERIFY(setSplitLine(linesWidget, 1, QStringLiteral("Fuel"), 2500));
        // With a total of 5000 the field keeps 5000; with no total it follows the lines and reads
        // 5500.
        QCOMPARE(amountField->minorUnits(), amount > 0 ? amount : qint64(5500));
        if (amount > 0) {
            // Lines of 5500 against a total of 5000 leave a problem to report; raising the total
            // to 5500 clears it.
            QVERIFY(!dialog.entryProblem().isEmpty());
            amountField->setMinorUnits(5500);
        }
        QCOMPARE(dialog.entryProblem(), QString());
        const Transaction t = dialog.transaction();
        // The payment sign gives -5500 overall, and -3000 and -2500 on the lines.
        QCOMPARE(t.amount, qint64(-5500));
        QVERIFY(t.isSplit);
        // A split record carries no category of its own; the lines hold them.
        QVERIFY(t.categoryId.isEmpty());
        const QList<SplitLine> lines = dialog.splitLines();
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0].amount, qint64(-3000));
        QCOMPARE(lines[1].amount, qint64(-2500));

        // Going back to one category drops the lines, unlocks the amount and shows Food again.
        findNamed<QPushButton>(&dialog, "singleCategoryButton")->click();
        QVERIFY(dialog.splitLines().isEmpty());
        QVERIFY(amountField->isEnabled());
        QCOMPARE(category->currentText(), QStringLiteral("Food"));
        QVERIFY(!dialog.transaction().isSplit);
    }

    void editingASplitTransactionOpensInSplitMode()
    {
        AppFixture f;
        QVERIFY(f.isValid());
        const Account account = f.addAccount(QStringLiteral("Main"));
        const Category food = f.addCategory(QStringLiteral("Food"));
        Transaction t = storedTransaction(f, account.id, QStringLiteral("Store"), -8000);
        t.isSplit = true;
        // isSplit is stored before the lines are saved under the transaction.
        QVERIFY(f.app()->transactionRepository()->update(t));
        QVERIFY(TransactionActions::saveSplitLines(f.app(), t, {makeSplitLine(food.id, -8000, QStringLiteral("week"))}));

        TransactionFormDialog dialog(f.app(), t);
        QCOMPARE(splitTable(&dialog)->rowCount(), 1);
        // The third column holds each line's memo.
        QCOMPARE(splitTable(&dialog)->item(0, 2)->text(), QStringLiteral("week"));
        const QList<SplitLine> lines = dialog.splitLines();
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines[0].amount, qint64(-8000));
        QCOMPARE(lines[0].categoryId, food.id);
    }

    void choosingAPayeeFillsFromItsLastTransaction()
    {
        AppFixture f;
        QVERIFY(f.isValid());
        const Account account = f.addAccount(QStringLiteral("Main"));
        const Category salary = f.addCategory(QStringLiteral("Salary"));
        Transaction last = storedTransaction(f, account.id, QStringLiteral("Employer"), 250000);
        last.categoryId = salary.id;
        last.memo = QStringLiteral("March");
        QVERIFY(f.app()->transactionRepository()->update(last));

        TransactionFormDialog dialog(f.app(), account.id);
        // The typed memo and amount are set first, to show that choosing the payee overwrites
        // them.
        findNamed<QLineEdit>(&dialog, "memoEdit")->setText(QStringLiteral("typed"));
        findNamed<SmartAmountField>(&dialog, "amountField")->setMinorUnits(100);
        // Calls the slot directly, as choosing a completion would.
        dialog.onPayeeSelected(QStringLiteral("Employer"));

        // The last transaction was a 250000 deposit with memo "March" and category Salary. All
        // three values replace what was typed, and the positive type becomes checked.
        QVERIFY(findNamed<QRadioButton>(&dialog, "positiveTypeRadio")->isChecked());
        QCOMPARE(findNamed<SmartAmountField>(&dialog, "amountField")->minorUnits(), qint64(250000));
        QCOMPARE(findNamed<QLineEdit>(&dialog, "memoEdit")->text(), QStringLiteral("March"));
        QCOMPARE(findNamed<QComboBox>(&dialog, "categoryCombo")->currentText(), QStringLiteral("Salary"));
    }

    void nextNewFormStartsOnTheLastDate()
    {
        AppFixture f;
        QVERIFY(f.isValid());
        const Account account = f.addAccount(QStringLiteral("Main"));
        {
            TransactionFormDialog first(f.app(), account.id);
            // "2/1/2024" is read month first, giving February 1.
            findNamed<DateField>(&first, "dateField")->setText(QStringLiteral("2/1/2024"));
            QCOMPARE(first.transaction().date, QDate(2024, 2, 1));
        }
        TransactionFormDialog second(f.app(), account.id);
        QCOMPARE(findNamed<DateField>(&second, "dateField")->date(), QDate(2024, 2, 1));
    }

    void yenAmountsAreWhole()
    {
        AppFixture f;
        QVERIFY(f.isValid());
        // The account is in yen, which has no minor unit.
        const Account account = f.addAccount(QStringLiteral("Yen"), AccountType::Cash, Currency::JPY);
        TransactionFormDialog dialog(f.app(), account.id);
        // A value of 1500 yen is kept as 1500, with no scaling into minor units, and the default
        // payment type signs it -1500.
        findNamed<SmartAmountField>(&dialog, "amountField")->setValue(1500);
        QCOMPARE(dialog.transaction().amount, qint64(-1500));
    }

    // Remaining is the parent's size less the lines' total, with green at exactly zero, red below
    // zero and no style otherwise. For example, 10000 - (6000 + 5000) = -1000 shows as "-$10.00"
    // in red, and a deposit of 10000 less 2500 leaves "$75.00".
    void splitEditorShowsWhatRemains_data()
    {
        QTest::addColumn<int>("currency");
        QTest::addColumn<qint64>("parentAmount");
        QTest::addColumn<QList<qint64>>("lineAmounts");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("remaining");
        QTest::addColumn<QString>("style");
        const int usd = int(Currency::USD);
        // With no lines the whole total remains; the table still shows two blank rows, while
        // splitLines() returns none.
        QTest::newRow("no lines yet") << usd << qint64(-10000) << QList<qint64>{} << "Total: $100.00"
                                      << "Remaining: $100.00" << "";
        QTest::newRow("fully assigned") << usd << qint64(-10000) << QList<qint64>{6000, 4000} << "Total: $100.00"
                                        << "Remaining: $0.00" << "color: #008000;";
        QTest::newRow("over-assigned") << usd << qint64(-10000) << QList<qint64>{6000, 5000} << "Total: $100.00"
                                       << "Remaining: -$10.00" << "color: #cc0000;";
        QTest::newRow("partly assigned deposit") << usd << qint64(10000) << QList<qint64>{2500} << "Total: $100.00"
                                                 << "Remaining: $75.00" << "";
        QTest::newRow("yen") << int(Currency::JPY) << qint64(-1500) << QList<qint64>{1000} << "Total: $1,500"
                             << "Remaining: $500" << "";
    }

    void splitEditorShowsWhatRemains()
    {
        QFETCH(int, currency);
        QFETCH(qint64, parentAmount);
        QFETCH(QList<qint64>, lineAmounts);
        QFETCH(QString, total);
        QFETCH(QString, remaining);
        QFETCH(QString, style);

        AppFixture f;
        QVERIFY(f.isValid());
        const Category food = f.addCategory(QStringLiteral("Food"));
        QList<SplitLine> lines;
        // The rows give unsigned line amounts, and each one takes the parent's sign.
        for (const qint64 amount : lineAmounts)
            lines.append(makeSplitLine(food.id, parentAmount < 0 ? -amount : amount));

        SplitEditorDialog dialog(f.app(), parentAmount, lines, Currency(currency));
        QCOMPARE(labelText(dialog, "totalLabel"), total);
        QCOMPARE(labelText(dialog, "remainingLabel"), remaining);
        auto *remainingLabel = findNamed<QLabel>(&dialog, "remainingLabel");
        QCOMPARE(remainingLabel->styleSheet(), style);
        if (!style.isEmpty()) {
            // The colour follows a switch to dark and back, and reads there.
            const QPalette light = QApplication::palette();
            // A theme manager without a parent lives only for this block.
            ThemeManager themes(nullptr);
            themes.setTheme(ThemeManager::Dark);
            // Lets the theme change reach the label before its style sheet is read.
            QCoreApplication::processEvents();
            // Pulls the colour out of a sheet like "color: #008000;": the part after the first
            // space is "#008000;", and chopping one character leaves "#008000".
            const QColor dark(remainingLabel->styleSheet().section(QLatin1Char(' '), 1).chopped(1));
            // 4.5 to 1 is the usual minimum contrast for normal text against the window
            // background.
            QVERIFY2(contrastRatio(dark, QApplication::palette().color(QPalette::Window)) >= 4.5,
                     qPrintable(remainingLabel->styleSheet()));
            themes.setTheme(ThemeManager::Light);
            QCoreApplication::processEvents();
            QCOMPARE(remainingLabel->styleSheet(), style);
            // Puts the light palette back so later tests do not start from the palette the switch
            // left.
            QApplication::setPalette(light);
        }
        // An empty list opens with two blank rows; otherwise there is one row per line.
        QCOMPARE(splitTable(&dialog)->rowCount(), lineAmounts.isEmpty() ? 2 : int(lineAmounts.size()));

        const QList<SplitLine> out = dialog.splitLines();
        QCOMPARE(out.size(), lineAmounts.size());
        for (int i = 0; i < out.size(); ++i) {
            QCOMPARE(out[i].amount, parentAmount < 0 ? -lineAmounts[i] : lineAmounts[i]);
            QCOMPARE(out[i].categoryId, food.id);
            // Lines from the editor carry a fresh id of their own but no transaction id yet.
            QVERIFY(out[i].transactionId.isEmpty());
            QVERIFY(!out[i].id.isEmpty());
        }
    }

    void splitLinesDropZeroLinesAndUnknownCategories()
    {
        AppFixture f;
        QVERIFY(f.isValid());
        const Category food = f.addCategory(QStringLiteral("Food"));
        SplitLinesWidget widget(f.app(), Currency::USD);
        // The three lines are Food -1200 with a padded memo, an unknown category at -300, and Food
        // at 0.
        widget.setLines({makeSplitLine(food.id, -1200, QStringLiteral(" note ")),
            makeSplitLine(QStringLiteral("no-such-category"), -300), makeSplitLine(food.id, 0, QStringLiteral("dropped"))});

        // A category id that matches nothing selects the "(none)" item, which shows only as a
        // placeholder, so currentText() is empty.
        auto *unknown = qobject_cast<QComboBox *>(splitTable(&widget)->cellWidget(1, 0));
        QCOMPARE(unknown->itemText(unknown->currentIndex()), QStringLiteral("(none)"));
        QCOMPARE(unknown->currentText(), QString());
        // totalCents() adds the sizes of the lines: 1200 + 300 = 1500.
        QCOMPARE(widget.totalCents(), qint64(1500));
        // The argument supplies the sign. The zero line is dropped, the memo keeps its spaces, and
        // the unknown category comes back empty.
        const QList<SplitLine> lines = widget.lines(-1);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0].memo, QStringLiteral(" note "));
        QCOMPARE(lines[0].amount, qint64(-1200));
        QVERIFY(lines[1].categoryId.isEmpty());
        // With a sign of 1 the same line gives +300.
        QCOMPARE(widget.lines(1)[1].amount, qint64(300));
    }

    // The combo keeps its current item while another name is typed over it.
    void splitLineCategoryIsTheShownText()
    {
        AppFixture f;
        QVERIFY(f.isValid());
        const Category food = f.addCategory(QStringLiteral("Food"));
        const Category fuel = f.addCategory(QStringLiteral("Fuel"));
        SplitLinesWidget widget(f.app(), Currency::USD);
        // All three lines start on Food; rows 1 and 2 are then typed over.
        widget.setLines({makeSplitLine(food.id, 1200), makeSplitLine(food.id, 300), makeSplitLine(food.id, 100)});
        qobject_cast<QComboBox *>(splitTable(&widget)->cellWidget(1, 0))->setEditText(QStringLiteral("Fuel"));
        // An exact "Fuel" names Fuel; the partial "Fu" names nothing, even though Food is still
        // the combo's current item.
        qobject_cast<QComboBox *>(splitTable(&widget)->cellWidget(2, 0))->setEditText(QStringLiteral("Fu"));
        const QList<SplitLine> lines = widget.lines(1);
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0].categoryId, food.id);
        QCOMPARE(lines[1].categoryId, fuel.id);
        QVERIFY(lines[2].categoryId.isEmpty());
    }

    // Typed over a split line, a category's label or its name alone names
    // it, as in the register's category cell; a name two categories share
    // names neither.
    void splitLineReadsTypedCategoriesLikeTheRegister_data()
    {
        // Each row pairs the typed text with a key into the test's id table; an empty key means no
        // category.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("category");
        QTest::newRow("label") << "Shopping > Household" << "household";
        QTest::newRow("name of a subcategory") << "Household" << "household";
        QTest::newRow("name of a top-level category") << "Shopping" << "shopping";
        // A full label singles out one of the two categories named Maintenance.
        QTest::newRow("label of a name shared") << "Car > Maintenance" << "car maintenance";
        QTest::newRow("name shared by two") << "Maintenance" << "";
        QTest::newRow("no such category") << "Househ" << "";
    }

    void splitLineReadsTypedCategoriesLikeTheRegister()
    {
        QFETCH(QString, typed);
        QFETCH(QString, category);
        AppFixture f;
        QVERIFY(f.isValid());
        // ids.value() of an empty key returns an empty string, which is what the rows that name
        // nothing expect.
        QHash<QString, QString> ids;
        const Category shopping = f.addCategory(QStringLiteral("Shopping"));
        const Category home = f.addCategory(QStringLiteral("Home"));
        const Category car = f.addCategory(QStringLiteral("Car"));
        ids.insert(QStringLiteral("shopping"), shopping.id);
        ids.insert(QStringLiteral("household"), f.addCategory(QStringLiteral("Household"), shopping.id).id);
        // Home and Car each get a child named Maintenance, so the name alone is shared.
        ids.insert(QStringLiteral("home maintenance"), f.addCategory(QStringLiteral("Maintenance"), home.id).id);
        ids.insert(QStringLiteral("car maintenance"), f.addCategory(QStringLiteral("Maintenance"), car.id).id);

        SplitLinesWidget widget(f.app(), Currency::USD);
        // The line starts on Shopping; the typed text replaces it.
        widget.setLines({makeSplitLine(shopping.id, 1200)});
        qobject_cast<QComboBox *>(splitTable(&widget)->cellWidget(0, 0))->setEditText(typed);
        const QList<SplitLine> lines = widget.lines(1);
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines[0].categoryId, ids.value(category));
    }

    void splitEditorRefusesOverItselfAndStaysPut_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("said");
        // Each row gives what the line's category box holds and a part of the message that must be
        // shown.
        QTest::newRow("a name no category has") << "Fod" << "\"Fod\" does not name one category";
        QTest::newRow("no category") << "" << "Choose a category for every split line.";
    }

    // OK with lines it cannot save says why over the split dialog, which
    // stays open where it was, instead of hiding and coming back elsewhere.
    void splitEditorRefusesOverItselfAndStaysPut()
    {
        QFETCH(QString, category);
        QFETCH(QString, said);
        AppFixture f;
        // Created before the dialog, so the refusal message is captured instead of shown.
        FakePrompts prompts;
        const Category food = f.addCategory(QStringLiteral("Food"));
        SplitEditorDialog dialog(f.app(), -10000, {makeSplitLine(food.id, -10000)}, Currency::USD);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Moves the dialog away from where it opened; a dialog that hid and was shown again would
        // not keep the recorded spot.
        dialog.move(dialog.pos() + QPoint(37, 29));
        QCoreApplication::processEvents();
        const QPoint placed = dialog.pos();
        auto *combo = qobject_cast<QComboBox *>(splitTable(&dialog)->cellWidget(0, 0));
        // Index 0 is the "(none)" item, which leaves the line without a category.
        if (category.isEmpty())
            combo->setCurrentIndex(0);
        else
            combo->setEditText(category);
        QPushButton *ok = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);

        // The refusal shows exactly one message, parented to the split dialog, and the dialog
        // stays visible where it was.
        ok->click();
        QCoreApplication::processEvents();
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.pos(), placed);
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages[0].parent.data(), &dialog);
        QVERIFY2(prompts.messages[0].text.contains(said), qPrintable(prompts.messages[0].text));
        // The text in the box is left as it was after the refusal.
        QCOMPARE(combo->currentText(), category);

        // Once a real category is picked by its id, the same OK closes the dialog as accepted and
        // shows no further message.
        combo->setCurrentIndex(combo->findData(food.id));
        ok->click();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(prompts.messages.size(), 1);
    }

    void transactionFormRefusesOverItselfAndStaysPut_data()
    {
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("said");
        QTest::newRow("a name no category has") << "typed category" << "\"Fod\" does not name one category";
        // A first line of 3000 against a total of 5000 makes the lines add up to $30.00.
        QTest::newRow("split lines short of the total") << "short lines" << "The split lines add up to $30.00";
        QTest::newRow("split line without a category") << "uncategorized line"
                                                        << "Choose a category for every split line.";
    }

    // OK over entries the form cannot save says why over the form, which
    // stays open where it was with everything typed, instead of closing
    // and saying it over the main window.
    void transactionFormRefusesOverItselfAndStaysPut()
    {
        // The form gets a payee, 5000 and Food, and then one of three faults.
        QFETCH(QString, problem);
        QFETCH(QString, said);
        AppFixture f;
        FakePrompts prompts;
        const Account account = f.addAccount(QStringLiteral("Main"));
        const Category food = f.addCategory(QStringLiteral("Food"));
        TransactionFormDialog dialog(f.app(), account.id);
        FormInput input;
        input.payee = QStringLiteral("Store");
        input.cents = 5000;
        input.category = food.name;
        QVERIFY(fillTransactionForm(&dialog, input));
        auto *category = findNamed<QComboBox>(&dialog, "categoryCombo");
        QWidget *lines = findNamed<QWidget>(&dialog, "splitLinesWidget");
        if (problem == QLatin1String("typed category")) {
            category->setEditText(QStringLiteral("Fod"));
        } else {
            // Splitting carries the 5000 total; the first line then takes only 3000 of it.
            findNamed<QPushButton>(&dialog, "splitButton")->click();
            QVERIFY(setSplitLine(lines, 0, food.name, 3000));
            if (problem == QLatin1String("uncategorized line")) {
                // The second line brings the sum to 5000 but has no category.
                qobject_cast<SplitLinesWidget *>(lines)->addLine();
                QVERIFY(setSplitLine(lines, 1, QString(), 2000));
            }
        }
        // Shown only after the faults are in place, then moved so its position can be checked
        // after OK.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.move(dialog.pos() + QPoint(37, 29));
        QCoreApplication::processEvents();
        const QPoint placed = dialog.pos();
        QPushButton *ok = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);

        ok->click();
        QCoreApplication::processEvents();
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.pos(), placed);
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages[0].parent.data(), &dialog);
        QVERIFY2(prompts.messages[0].text.contains(said), qPrintable(prompts.messages[0].text));
        // The payee and amount that were typed are still in place after the refusal.
        QCOMPARE(findNamed<QLineEdit>(&dialog, "payeeEdit")->text(), input.payee);
        QCOMPARE(findNamed<SmartAmountField>(&dialog, "amountField")->minorUnits(), input.cents);
        if (problem == QLatin1String("typed category")) {
            QCOMPARE(category->currentText(), QStringLiteral("Fod"));
            // Each branch repairs the fault its row made, so the second OK must accept.
            category->setCurrentIndex(category->findData(food.id));
        } else if (problem == QLatin1String("short lines")) {
            // 5000 on the one line now matches the total.
            QVERIFY(setSplitLine(lines, 0, food.name, 5000));
        } else {
            QCOMPARE(dialog.splitLines().size(), 2);
            QVERIFY(setSplitLine(lines, 1, food.name, 2000));
        }
        ok->click();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(prompts.messages.size(), 1);
    }

    void splitCarriesTheTypedCategory_data()
    {
        QTest::addColumn<QString>("typed");
        // Whether the category carries into the first line follows the same naming rules as typing
        // over a line.
        QTest::addColumn<QString>("expected"); // the category's name; empty when refused
        QTest::newRow("a label") << "Food" << "Food";
        QTest::newRow("a child's own name") << "Oil Change" << "Oil Change";
        QTest::newRow("a child's whole label") << "Car > Oil Change" << "Oil Change";
        QTest::newRow("a name two categories share") << "Maintenance" << "";
        QTest::newRow("a name no category has") << "Fod" << "";
    }

    // Split... takes the category the typed text names into the first
    // line; text that names none or several stays, and says so.
    void splitCarriesTheTypedCategory()
    {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        AppFixture f;
        FakePrompts prompts;
        const Account account = f.addAccount(QStringLiteral("Main"));
        QHash<QString, QString> ids;
        ids.insert(QStringLiteral("Food"), f.addCategory(QStringLiteral("Food")).id);
        const Category car = f.addCategory(QStringLiteral("Car"));
        ids.insert(QStringLiteral("Oil Change"), f.addCategory(QStringLiteral("Oil Change"), car.id).id);
        f.addCategory(QStringLiteral("Maintenance"), car.id);
        const Category home = f.addCategory(QStringLiteral("Home"));
        f.addCategory(QStringLiteral("Maintenance"), home.id);

        TransactionFormDialog dialog(f.app(), account.id);
        FormInput input;
        input.payee = QStringLiteral("Garage");
        input.cents = 5000;
        QVERIFY(fillTransactionForm(&dialog, input));
        auto *category = findNamed<QComboBox>(&dialog, "categoryCombo");
        // Selecting everything first makes the typed keys replace the text that is there, and
        // keyClicks sends real key events to the line edit.
        category->lineEdit()->selectAll();
        QTest::keyClicks(category->lineEdit(), typed);
        // Typing may open the completion popup; hiding it keeps it from taking the clicks that
        // follow.
        if (QApplication::activePopupWidget())
            QApplication::activePopupWidget()->hide();
        QCOMPARE(category->currentText(), typed);
        findNamed<QPushButton>(&dialog, "splitButton")->click();

        auto *splitButton = findNamed<QPushButton>(&dialog, "splitButton");
        // A refused text leaves the form in single-category mode with the text untouched, after
        // one message that quotes it.
        if (expected.isEmpty()) {
            QCOMPARE(prompts.messages.size(), 1);
            QVERIFY2(prompts.messages[0].text.contains(typed), qPrintable(prompts.messages[0].text));
            QVERIFY(!splitButton->isHidden());
            QVERIFY(category->isEnabled());
            QCOMPARE(category->currentText(), typed);
            return;
        }
        QVERIFY(prompts.messages.isEmpty());
        QVERIFY(splitButton->isHidden());
        auto *firstLine = qobject_cast<QComboBox *>(splitTable(&dialog)->cellWidget(0, 0));
        // The first line's combo holds the category id as its item data.
        QCOMPARE(firstLine->currentData().toString(), ids.value(expected));
        QCOMPARE(dialog.entryProblem(), QString());
        const QList<SplitLine> lines = dialog.splitLines();
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines[0].categoryId, ids.value(expected));
        // The 5000 payment becomes one line of -5000.
        QCOMPARE(lines[0].amount, qint64(-5000));
        // Shown so OK runs its normal accept path; it must accept without a message.
        dialog.show();
        dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(prompts.messages.isEmpty());
    }

    void twoCategoriesNamedAlikeStayApart_data()
    {
        // Each row sends the same category through a different chooser.
        QTest::addColumn<QString>("through");
        QTest::newRow("split editor") << "split editor";
        QTest::newRow("transaction form") << "form";
        QTest::newRow("transaction form with split lines") << "form with splits";
        QTest::newRow("recurring form") << "recurring form";
    }

    // Housing > Maintenance is listed before Transportation > Maintenance;
    // passing through a chooser unchanged keeps the second.
    void twoCategoriesNamedAlikeStayApart()
    {
        QFETCH(QString, through);
        AppFixture f;
        QVERIFY(f.isValid());
        FakePrompts prompts;
        const Account checking = f.addAccount(QStringLiteral("Checking"));
        const Category housing = f.addCategory(QStringLiteral("Housing"));
        f.addCategory(QStringLiteral("Maintenance"), housing.id);
        const Category transport = f.addCategory(QStringLiteral("Transportation"));
        // The second Maintenance, under Transportation, is the one every path must keep.
        const Category car = f.addCategory(QStringLiteral("Maintenance"), transport.id);

        if (through == QLatin1String("recurring form")) {
            // The rule is built in memory only; the form's recurring() must give back the same
            // category id.
            RecurringTransaction rule;
            rule.id = QStringLiteral("rule");
            rule.accountId = checking.id;
            rule.payee = QStringLiteral("Garage");
            rule.amount = -5000;
            rule.categoryId = car.id;
            rule.startDate = rule.nextDueDate = QDate(2024, 1, 1);
            RecurringFormDialog dialog(f.app(), rule);
            QCOMPARE(dialog.recurring().categoryId, car.id);
            return;
        }

        Transaction garage = storedTransaction(f, checking.id, QStringLiteral("Garage"), -5000);
        // Both the split editor row and the form-with-splits row store the category on a split
        // line instead of on the transaction.
        const bool splits = through != QLatin1String("form");
        if (splits) {
            garage.isSplit = true;
            // The lines are saved first; the update then stores the isSplit flag.
            QVERIFY(TransactionActions::saveSplitLines(f.app(), garage, {makeSplitLine(car.id, -5000)}));
            QVERIFY(f.app()->transactionRepository()->update(garage));
        } else {
            garage.categoryId = car.id;
            QVERIFY(f.app()->transactionRepository()->update(garage));
        }
        // One step that accepts whatever dialog opens, so the action's dialog passes through
        // unchanged.
        prompts.steps = {[](QDialog *) { return int(QDialog::Accepted); }};
        QVERIFY(through == QLatin1String("split editor") ? TransactionActions::editSplits(f.app(), garage)
                                                          : TransactionActions::editTransaction(f.app(), garage));
        if (splits) {
            // Read back from storage to show that the second Maintenance survived the round trip.
            const QList<SplitLine> lines = f.app()->splitLineRepository()->listByTransaction(garage.id);
            QCOMPARE(lines.size(), 1);
            QCOMPARE(lines[0].categoryId, car.id);
        } else {
            QCOMPARE(f.app()->transactionRepository()->findById(garage.id)->categoryId, car.id);
        }
    }

    // Completion matches the typed text anywhere in a name, ignoring case.
    void categoryCompletionMatchesAnywhereInAnyCase()
    {
        AppFixture f;
        QVERIFY(f.isValid());
        f.addCategory(QStringLiteral("Groceries"));
        f.addCategory(QStringLiteral("Playground"));
        f.addCategory(QStringLiteral("Fuel"));
        SplitLinesWidget widget(f.app(), Currency::USD);
        widget.addLine();
        QCompleter *completer = qobject_cast<QComboBox *>(splitTable(&widget)->cellWidget(0, 0))->completer();
        // "gRo" matches Groceries at its start and Playground inside it; Fuel has no "gro" and is
        // left out.
        completer->setCompletionPrefix(QStringLiteral("gRo"));
        QStringList offered;
        // setCurrentRow returns false past the last row, which ends the loop.
        for (int row = 0; completer->setCurrentRow(row); ++row)
            offered << completer->currentCompletion();
        QCOMPARE(offered, (QStringList{QStringLiteral("Groceries"), QStringLiteral("Playground")}));
    }

    void detailsShowTheSignedAmount_data()
    {
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("negative");
        // A payment shows a minus sign and a space before the currency; a deposit shows none.
        QTest::newRow("payment") << qint64(-4250) << "- $42.50" << true;
        QTest::newRow("deposit") << qint64(4250) << "$42.50" << false;
    }

    void detailsShowTheSignedAmount()
    {
        QFETCH(qint64, amount);
        QFETCH(QString, text);
        QFETCH(bool, negative);
        AppFixture f;
        QVERIFY(f.isValid());
        const Account account = f.addAccount(QStringLiteral("Main"));
        const Transaction t = storedTransaction(f, account.id, QStringLiteral("Shop"), amount);

        TransactionDetailsDialog dialog(f.app(), t);
        QCOMPARE(labelText(dialog, "amountValue"), text);
        // The amount's colour follows its sign.
        const QColor color = negative ? negativeAmountColor() : positiveAmountColor();
        QVERIFY(findNamed<QLabel>(&dialog, "amountValue")->styleSheet().contains(color.name()));
        QCOMPARE(labelText(dialog, "statusValue"), QStringLiteral("Uncleared"));
    }

    // Each click writes the cleared state straight to storage.
    void detailsToggleClearedInPlace()
    {
        AppFixture f;
        QVERIFY(f.isValid());
        FakePrompts prompts;
        const Account account = f.addAccount(QStringLiteral("Main"));
        const Transaction t = storedTransaction(f, account.id, QStringLiteral("Shop"), -100);

        TransactionDetailsDialog dialog(f.app(), t);
        auto *button = findNamed<QPushButton>(&dialog, "clearedButton");
        QVERIFY(button);
        QCOMPARE(button->text(), QStringLiteral("Mark Cleared"));
        // The first click stores version 2 and the second stores version 3, with no message shown
        // for either.
        button->click();
        QCOMPARE(labelText(dialog, "statusValue"), QStringLiteral("Cleared"));
        QCOMPARE(button->text(), QStringLiteral("Mark Uncleared"));
        QCOMPARE(f.app()->transactionRepository()->findById(t.id)->version, 2);
        button->click();
        QCOMPARE(labelText(dialog, "statusValue"), QStringLiteral("Uncleared"));
        QCOMPARE(f.app()->transactionRepository()->findById(t.id)->version, 3);
        QVERIFY(!f.app()->transactionRepository()->findById(t.id)->cleared);
        QVERIFY(prompts.messages.isEmpty());
    }

    void detailsOfAReconciledTransactionOfferNoToggle()
    {
        AppFixture f;
        QVERIFY(f.isValid());
        const Account account = f.addAccount(QStringLiteral("Main"));
        Transaction t = storedTransaction(f, account.id, QStringLiteral("Shop"), -100);
        // Both flags are set in memory only; the dialog judges from the record it was given.
        t.reconciled = true;
        t.cleared = true;

        TransactionDetailsDialog dialog(f.app(), t);
        // A reconciled record has no cleared toggle at all.
        QVERIFY(!findNamed<QPushButton>(&dialog, "clearedButton"));
        QCOMPARE(labelText(dialog, "statusValue"), QStringLiteral("Reconciled"));
    }

    void detailsOfSplitTransactions_data()
    {
        // withLines decides whether split lines are stored for the record.
        QTest::addColumn<bool>("withLines");
        QTest::newRow("with lines") << true;
        QTest::newRow("without stored lines") << false;
    }

    void detailsOfSplitTransactions()
    {
        QFETCH(bool, withLines);
        AppFixture f;
        QVERIFY(f.isValid());
        const Account account = f.addAccount(QStringLiteral("Main"));
        const Category food = f.addCategory(QStringLiteral("Food"));
        Transaction t = storedTransaction(f, account.id, QStringLiteral("Shop"), -3000);
        t.isSplit = true;
        // Without lines only the in-memory flag marks the record as split, so the dialog says
        // there are no lines and shows no total.
        if (withLines) {
            QVERIFY(TransactionActions::saveSplitLines(f.app(), t,
                {makeSplitLine(food.id, -1000), makeSplitLine(food.id, -2000, QStringLiteral("snacks"))}));
        }

        TransactionDetailsDialog dialog(f.app(), t);
        QCOMPARE(labelText(dialog, "categoryValue"), QStringLiteral("—Split—"));
        QCOMPARE(findNamed<QLabel>(&dialog, "noSplitLines") != nullptr, !withLines);
        QCOMPARE(findNamed<QLabel>(&dialog, "splitTotalValue") != nullptr, withLines);
        if (withLines)
            QCOMPARE(labelText(dialog, "splitTotalValue"), QStringLiteral("$30.00"));
    }

    void detailsNameTheOtherAccountOfATransfer_data()
    {
        // live keeps Savings, deleted soft-deletes it first, missing points at an id no account
        // has.
        QTest::addColumn<QString>("otherAccount"); // live, deleted, missing
        QTest::addColumn<QString>("shown");
        QTest::newRow("live account") << "live" << "Savings";
        QTest::newRow("deleted account") << "deleted" << "Savings";
        // A soft-deleted account is still named, while an id with no row is shown as it is.
        QTest::newRow("missing account row") << "missing" << "missing-id";
    }

    void detailsNameTheOtherAccountOfATransfer()
    {
        QFETCH(QString, otherAccount);
        QFETCH(QString, shown);
        AppFixture f;
        QVERIFY(f.isValid());
        const Account checking = f.addAccount(QStringLiteral("Checking"));
        const Account savings = f.addAccount(QStringLiteral("Savings"));
        if (otherAccount == QLatin1String("deleted"))
            QVERIFY(f.app()->accountRepository()->softDelete(savings.id));
        Transaction t = storedTransaction(f, checking.id, QStringLiteral("Transfer to Savings"), -100);
        t.transferLinkId = QStringLiteral("leg");
        t.transferDestAccountId = otherAccount == QLatin1String("missing") ? QStringLiteral("missing-id") : savings.id;

        TransactionDetailsDialog dialog(f.app(), t);
        QCOMPARE(labelText(dialog, "transferValue"), shown);
    }

    void detailsButtonsTellTheCaller_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("answerYes");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("duplicate");
        QTest::addColumn<bool>("deleted");
        // Each row names the button to click and what the dialog must report. answerYes is the
        // reply to any yes-or-no prompt.
        QTest::newRow("edit") << "editButton" << true << int(QDialog::Accepted) << true << false << false;
        QTest::newRow("duplicate") << "duplicateButton" << true << int(QDialog::Accepted) << false << true << false;
        QTest::newRow("delete") << "deleteButton" << true << int(QDialog::Accepted) << false << false << true;
        // Declining the delete leaves the -1 set before the click, so the dialog neither accepted
        // nor rejected.
        QTest::newRow("delete declined") << "deleteButton" << false << -1 << false << false << false;
        QTest::newRow("close") << "closeButton" << true << int(QDialog::Rejected) << false << false << false;
    }

    void detailsButtonsTellTheCaller()
    {
        QFETCH(QString, button);
        QFETCH(bool, answerYes);
        QFETCH(int, result);
        QFETCH(bool, edit);
        QFETCH(bool, duplicate);
        QFETCH(bool, deleted);

        AppFixture f;
        QVERIFY(f.isValid());
        FakePrompts prompts;
        prompts.answerYes = answerYes;
        const Account checking = f.addAccount(QStringLiteral("Checking"));
        const Account savings = f.addAccount(QStringLiteral("Savings"));
        // The leg has no payee; the counterpart built from it goes into Savings.
        Transaction leg = storedTransaction(f, checking.id, QString(), -5000);
        const Transaction counterpart = TransactionActions::makeTransferCounterpart(f.app(), leg, savings.id);
        // The leg is written back and the counterpart inserted, so each account holds one live
        // transaction.
        QVERIFY(f.app()->transactionRepository()->update(leg));
        QVERIFY(f.app()->transactionRepository()->insert(counterpart));

        TransactionDetailsDialog dialog(f.app(), leg);
        // -1 marks that the dialog has not finished, which the declined delete must leave in
        // place.
        dialog.setResult(-1);
        // The button's object name comes from the row as a QString and is turned into the const
        // char* findNamed takes.
        findNamed<QPushButton>(&dialog, button.toLatin1().constData())->click();
        QCOMPARE(dialog.result(), result);
        QCOMPARE(dialog.editRequested(), edit);
        QCOMPARE(dialog.duplicateRequested(), duplicate);
        QCOMPARE(dialog.deleted(), deleted);
        // Deleting one leg of the transfer removes both, leaving both accounts empty.
        const int live = deleted ? 0 : 1;
        QCOMPARE(f.liveTransactions(checking.id).size(), live);
        QCOMPARE(f.liveTransactions(savings.id).size(), live);
    }

    void theOpeningBalanceIsRefusedInTheDetails()
    {
        AppFixture f;
        QVERIFY(f.isValid());
        FakePrompts prompts;
        const Account account = f.addAccount(QStringLiteral("Main"));
        // Stores an opening balance of 500 dated 2024-01-01, then reads the stored record back to
        // open the details.
        QVERIFY(TransactionActions::setOpeningBalance(f.app(), account.id, 500, QDate(2024, 1, 1)));
        const Transaction opening = *f.app()->transactionRepository()->findOpeningBalance(account.id);

        TransactionDetailsDialog dialog(f.app(), opening);
        // Deleting the opening balance shows one message titled Opening Balance and leaves the
        // record live.
        findNamed<QPushButton>(&dialog, "deleteButton")->click();
        QVERIFY(!dialog.deleted());
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages[0].title, QStringLiteral("Opening Balance"));
        QCOMPARE(f.liveTransactions(account.id).size(), 1);
    }
};

TALLYRA_TEST(TestTransactionDialogs)

#include "test_transactiondialogs.moc"

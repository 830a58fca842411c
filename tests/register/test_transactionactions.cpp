/*
 * Exercises the transaction actions against a fresh AppFixture database in each test: new, edited,
 * duplicated, deleted and cleared transactions, transfer pairs, split lines, opening balances and
 * the liability sign banner. The helpers in the anonymous namespace write rows straight to the
 * store with SQL. This imitates a pull, a restore or another device without going through the
 * repository, so a test can change what is stored between the moment an action reads a row and the
 * moment it writes. FakePrompts is given scripted dialog results through steps and records every
 * message, and each test checks both what was stored (reread, liveTransactions, tableDump) and
 * what the user was told. Register tests drive the real register with keys through
 * RegisterHarness. Each _data function feeds the test of the same name, which reads its columns
 * with QFETCH.
 */
#include "registerfixture.h"
#include "registerharness.h"
#include "support/testmain.h"

#include "data/accountrepository.h"
#include "data/splitlinerepository.h"
#include "data/transactionrepository.h"
#include "register/openingbalancebanner.h"
#include "register/transactionactions.h"
#include "register/writeresultprompt.h"
#include "services/accountoperations.h"
#include "services/backupservice.h"

#include <QLabel>
#include <QLineEdit>
#include <QCheckBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>

#include "register/datefield.h"
#include "register/smartamountfield.h"

using namespace TransactionActions;

namespace {

// Stores a transfer of amount from one account to the other, both legs.
QPair<Transaction, Transaction> storeTransfer(AppFixture &f, const Account &from, const Account &to, qint64 amount)
{
    // The leg's id is built from the source account's id, so one test can store only one transfer
    // out of a given account. A second call with the same source would reuse the id. The amount is
    // taken as given, and callers pass a negative value for the outgoing leg.
    Transaction leg;
    leg.id = QStringLiteral("leg-%1").arg(from.id);
    leg.accountId = from.id;
    // The fixed date of 3/15 is what makeApart's description of the pair as "-100.00 on 3/15"
    // relies on.
    leg.date = QDate(2024, 3, 15);
    leg.amount = amount;
    leg.createdAt = QDateTime::currentDateTimeUtc();
    leg.updatedAt = leg.createdAt;
    // The counterpart is derived from the leg and the destination account. Tests expect it to hold
    // the opposite amount and each leg to carry the other's id in transferLinkId.
    const Transaction counterpart = makeTransferCounterpart(f.app(), leg, to.id);
    // A failed insert only logs a warning, and the pair is returned anyway. The caller's later
    // reads and comparisons are what catch the failure, since nothing here stops the test.
    if (insertNewTransaction(f.app(), leg, counterpart) != WriteResult::Written)
        qWarning() << "storing the transfer failed";
    return {leg, counterpart};
}

// A missing row comes back as a default Transaction, with an empty id and zeroed fields, rather
// than ending the test. This is how "gone" rows read in the assertions below.
Transaction reread(AppFixture &f, const QString &id)
{
    return f.app()->transactionRepository()->findById(id).value_or(Transaction());
}

void ignoreFailureWarnings()
{
    // QTest::ignoreMessage both hides the next warning that matches "failed" and makes the test
    // fail if no such warning arrives. Tests call this only where a failing write must log one.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("failed")));
}

// A deletion as a pull writes it: straight to the table, so no window hears
// of it, and an account's rows are deleted by records of their own.
bool deleteByPull(AppFixture &f, const QString &table, const QString &id)
{
    // The version goes up by one, as a pull's write would. An action holding a copy read before
    // this call then sees a different stored version. The table name and id are pasted straight
    // into the statement.
    return f.execSql(QStringLiteral("UPDATE %1 SET deleted_at = '2024-05-01T00:00:00Z', version = version + 1 "
                                    "WHERE id = '%2'").arg(table, id));
}

// A row as a pull writes it: the server's version and stamp, nothing
// pending. No window hears of it.
bool writeAsPulled(AppFixture &f, const QString &id, const QString &changes)
{
    // The changes argument is a raw SQL assignment list, such as "amount = 15000". The updated_at
    // stamp is set one minute in the future, so the pulled row counts as changed after anything
    // the test itself writes in the same second.
    return f.execSql(QStringLiteral("UPDATE transactions SET %1, version = version + 1, sync_status = 'synced', "
                                    "server_id = 'srv-' || id, updated_at = '%2' WHERE id = '%3'")
                         .arg(changes, QDateTime::currentDateTimeUtc().addSecs(60).toString(Qt::ISODate), id));
}

// When an edit was made: the steps of a test happen within one second, and
// which came last decides what a keep-newer restore keeps.
bool stampAt(AppFixture &f, const QString &id, int hoursAgo)
{
    // For example, hoursAgo 3 stamps the row at the current UTC time minus 10800 seconds. Calls
    // with 3, 2 and 1 therefore give a strict order that does not depend on how fast the test
    // runs.
    return f.execSql(QStringLiteral("UPDATE transactions SET updated_at = '%1' WHERE id = '%2'")
                         .arg(QDateTime::currentDateTimeUtc().addSecs(-3600 * hoursAgo).toString(Qt::ISODate), id));
}

// An edit of one leg as the form makes it, the other leg as read with it.
bool editLeg(AppFixture &f, const QString &id, const std::function<void(Transaction &)> &change)
{
    // The stored leg is read fresh and used as both the starting copy and the "before" row. The
    // partner is read through readTransferPartner at the same moment, so this edit never looks
    // stale to updateTransaction.
    const Transaction leg = reread(f, id);
    Transaction edited = leg;
    change(edited);
    markEdited(edited);
    // Only WriteResult::Written counts as success. Any refusal or failure returns false, which
    // makes the calling makeApart branch fail.
    return updateTransaction(f.app(), edited, leg, readTransferPartner(f.app(), leg)) == WriteResult::Written;
}

// Takes the transfer out -> in (Checking -100.00 on 3/15 to Savings) apart,
// the way each path leaves it.
bool makeApart(AppFixture &f, const QString &how, const QString &out, const QString &in, const QString &savingsId)
{
    // The backup service is needed only by the two restore branches, "keep newer" and the final
    // replace-all branch.
    BackupService *backups = f.app()->backupService();
    // Another device moved the pair to 150.00 on 3/20; only the Savings
    // leg arrived before the pull was cut.
    const QString moved = QStringLiteral("amount = 15000, date = '2024-03-20'");
    // After this branch the pair reads Checking -100.00 on 3/15 and Savings +150.00 on 3/20. The
    // Savings row carries the future pulled stamp, so it is the leg changed last.
    if (how == QLatin1String("pull cut"))
        return writeAsPulled(f, in, moved);
    // This branch is the mirror case: the Checking leg moves to -150.00 on 3/20 and becomes the
    // newer row, while Savings stays at +100.00 on 3/15.
    if (how == QLatin1String("pull cut, edited leg first"))
        return writeAsPulled(f, out, QStringLiteral("amount = -15000, date = '2024-03-20'"));
    // The account is deleted first through accountOperations, which must report Written. The
    // pulled row then sets deleted_at to NULL on the Savings leg, which clears any deletion mark
    // left on it, so a live leg now sits in a deleted account.
    if (how == QLatin1String("pulled into a deleted account")) {
        // The account was deleted here and the deletion synced; a device
        // that had not seen it moved the pair, and its Savings leg came.
        return f.app()->accountOperations()->deleteAccount(savingsId) == WriteResult::Written
            && writeAsPulled(f, in, moved + QStringLiteral(", deleted_at = NULL"));
    }
    // The stamps at 3, 2 and then 1 hours ago fix which row each restore treats as newer. Each
    // stampAt after an editLeg replaces the stamp the edit's own write gave. If the edit's stamp
    // were left in place, it would decide what the keep-newer import keeps.
    if (how == QLatin1String("keep newer")) {
        // An older backup restored over everything, a memo edited on the
        // Savings leg, then a backup of the pair at 150.00 restored keeping
        // the newer rows: its Checking leg is newer, its Savings leg older.
        if (!stampAt(f, out, 3) || !stampAt(f, in, 3))
            return false;
        // This snapshot holds the pair whole at 100.00, stamped three hours ago.
        const QByteArray older = backups->exportBackup();
        // editLeg changes the Checking leg's amount to -150.00, and both legs are then restamped
        // two hours ago before the second snapshot.
        if (!editLeg(f, out, [](Transaction &t) { t.amount = -15000; }) || !stampAt(f, out, 2) || !stampAt(f, in, 2))
            return false;
        // This snapshot holds the pair as the 150.00 amount edit left it, stamped two hours ago.
        const QByteArray newer = backups->exportBackup();
        // The ReplaceAll restore puts the older pair back, the memo edit on Savings is stamped one
        // hour ago, and the KeepNewer import then decides row by row. Each import must report that
        // it did not abort.
        return !backups->importBackup(older, BackupImportMode::ReplaceAll).aborted
            && editLeg(f, in, [](Transaction &t) { t.memo = QStringLiteral("kept here"); }) && stampAt(f, in, 1)
            && !backups->importBackup(newer, BackupImportMode::KeepNewer).aborted;
    }
    // A backup made while a pull was cut between the legs, restored over
    // everything after a later sync had made the pair whole.
    if (!writeAsPulled(f, in, moved))
        return false;
    // The backup is taken while the legs disagree: Savings at +150.00 on 3/20 and Checking still
    // at -100.00 on 3/15.
    const QByteArray whileApart = backups->exportBackup();
    // The Checking leg is then pulled to match and the pair is whole. Restoring the earlier backup
    // over everything puts the disagreeing pair back, and the restore must not abort.
    return writeAsPulled(f, out, QStringLiteral("amount = -15000, date = '2024-03-20'"))
        && !backups->importBackup(whileApart, BackupImportMode::ReplaceAll).aborted;
}

// Types into the register row of the transaction with keys, and saves it:
// "typed" into the memo, or 70.00 over the payment; or marks it cleared.
void typeIntoRow(RegisterHarness &h, const QString &id, const QString &edit)
{
    // Space on the cleared cell is the whole edit, with no Ctrl+Return. The tests expect this
    // keypress alone to store the mark, one version higher.
    if (edit == QLatin1String("cleared")) {
        h.goTo(h.model()->viewRowOfTransaction(id), RegisterModel::ClearedColumn);
        h.press(Qt::Key_Space);
        return;
    }
    // This case gives two writes: the cleared mark is stored while the memo is still being typed,
    // and Ctrl+Return then saves the memo. The calling test therefore expects the version to rise
    // by two.
    if (edit == QLatin1String("memo, cleared")) {
        // Marked cleared while the memo is typed, then saved.
        const int row = h.model()->viewRowOfTransaction(id);
        // The row is looked up once and reused, so both cells belong to the same transaction even
        // if the model's rows move.
        h.goTo(row, RegisterModel::MemoColumn);
        h.press(Qt::Key_Return);
        h.type(QStringLiteral("typed"));
        h.goTo(row, RegisterModel::ClearedColumn);
        h.press(Qt::Key_Space);
        h.press(Qt::Key_Return, Qt::ControlModifier);
        return;
    }
    const bool memo = edit == QLatin1String("memo");
    // Any edit other than the two cleared cases goes to either the memo or the payment column,
    // chosen by whether the edit is "memo".
    h.goTo(h.model()->viewRowOfTransaction(id), memo ? RegisterModel::MemoColumn : RegisterModel::PaymentColumn);
    h.press(Qt::Key_Return);
    // Selecting the existing text makes the typed value replace it rather than append to it. For
    // example, "100.00" followed by "70.00" would not parse as 70.00. The cast yields null for any
    // widget that is not a line edit, so nothing is selected then.
    if (auto *line = qobject_cast<QLineEdit *>(h.focused()))
        line->selectAll();
    // The 70.00 typed in the payment column is expected to store -7000 on the edited leg and +7000
    // on its transfer partner.
    h.type(memo ? QStringLiteral("typed") : QStringLiteral("70.00"));
    // Ctrl+Return saves the row being edited. The non-cleared paths rely on it, because leaving
    // the text in the cell buffer would store nothing.
    h.press(Qt::Key_Return, Qt::ControlModifier);
}

} // namespace

// One test case per slot. Each builds its own fixture, so no stored state passes from one test to
// the next.
class TestTransactionActions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The "[Transfer] " prefix in the payee turns the form's plain 50.00 into a transfer. The
    // Checking leg is stored negative and the Savings leg positive, each linked to the other.
    void newTransferWritesTwoLinkedLegsCounterpartFirst()
    {
        AppFixture f;
        QVERIFY(f.isValid());
        FakePrompts prompts;
        const Account checking = f.addAccount(QStringLiteral("Checking"));
        const Account savings = f.addAccount(QStringLiteral("Savings"), AccountType::Savings);
        // The spy is created after both accounts exist, so it records only the notices from the
        // transfer write.
        QSignalSpy changed(f.app()->transactionRepository(), &TransactionRepository::transactionsChanged);

        FormInput input;
        input.payee = QStringLiteral("[Transfer] Savings");
        input.cents = 5000;
        prompts.steps = {acceptForm(input)};
        // acceptForm fills the transaction form with input and accepts it. newTransaction returns
        // true only when something was stored.
        QVERIFY(newTransaction(f.app(), checking.id));

        const QList<Transaction> out = f.liveTransactions(checking.id);
        const QList<Transaction> in = f.liveTransactions(savings.id);
        QCOMPARE(out.size(), 1);
        QCOMPARE(in.size(), 1);
        QCOMPARE(out[0].amount, qint64(-5000));
        // The bracket prefix is replaced by readable payees on both legs: "Transfer to Savings" on
        // the outgoing leg and "Transfer from Checking" on the incoming one.
        QCOMPARE(out[0].payee, QStringLiteral("Transfer to Savings"));
        QCOMPARE(out[0].transferLinkId, in[0].id);
        QCOMPARE(out[0].transferDestAccountId, savings.id);
        QCOMPARE(in[0].amount, qint64(5000));
        QCOMPARE(in[0].payee, QStringLiteral("Transfer from Checking"));
        QCOMPARE(in[0].transferLinkId, out[0].id);
        QCOMPARE(in[0].transferDestAccountId, checking.id);
        QCOMPARE(in[0].date, out[0].date);
        QVERIFY(!changed.isEmpty());
        // The first notice names Savings, which is the counterpart's account. This shows the
        // counterpart leg is written before the leg in the account the form was opened on.
        QCOMPARE(changed.first().first().toString(), savings.id);
        // A successful save shows no message at all.
        QVERIFY(prompts.messages.isEmpty());
    }

    // Each row is a save the action must refuse: the warning is shown once, and the form returns
    // still holding what was typed.
    void refusedSavesKeepTheInput_data()
    {
        QTest::addColumn<QString>("payee");
        QTest::addColumn<bool>("split");
        QTest::addColumn<QString>("warning");
        // A transfer to the account itself is reported the same way as a name that matches no
        // account.
        QTest::newRow("unknown account") << "[Transfer] Nowhere" << false << "Transfer account not found";
        QTest::newRow("the account itself") << "[Transfer] Checking" << false << "Transfer account not found";
        QTest::newRow("other currency") << "[Transfer] Euro Savings" << false
                                        << "Transfers require both accounts to use the same currency";
        QTest::newRow("split transfer") << "[Transfer] Savings" << true << "A transfer can't be split across categories";
        // This is a plain payee with no bracket prefix. Clicking split on it leaves split lines
        // without a category, which is the one refusal here not about transfers.
        QTest::newRow("split line without category") << "Grocer" << true << "Choose a category for every split line.";
    }

    void refusedSavesKeepTheInput()
    {
        QFETCH(QString, payee);
        QFETCH(bool, split);
        QFETCH(QString, warning);

        AppFixture f;
        QVERIFY(f.isValid());
        FakePrompts prompts;
        const Account checking = f.addAccount(QStringLiteral("Checking"));
        f.addAccount(QStringLiteral("Savings"), AccountType::Savings);
        // "Euro Savings" differs from Checking only in currency, so that row is refused for
        // currency alone.
        f.addAccount(QStringLiteral("Euro Savings"), AccountType::Savings, Currency::EUR);
        const Category food = f.addCategory(QStringLiteral("Food"));

        FormInput input;
        input.payee = payee;
        input.cents = 5000;
        // Only the bracketed payees are given the Food category. The plain "Grocer" row is saved
        // with no category, which is what its split warning names.
        input.category = payee.startsWith(u'[') ? food.name : QString();
        QString payeeOnReopen;
        qint64 amountOnReopen = 0;
        // The first step fills the form and accepts. The second step reads the reopened form and
        // accepts nothing, which ends the action without a save.
        prompts.steps = {
            [&](QDialog *dialog) {
                fillTransactionForm(dialog, input);
                // The split button is clicked after the form is filled, so the split state is
                // applied to the already typed payee and amount.
                if (split)
                    findNamed<QPushButton>(dialog, "splitButton")->click();
                return int(QDialog::Accepted);
            },
            inspect([&](QDialog *dialog) {
                payeeOnReopen = findNamed<QLineEdit>(dialog, "payeeEdit")->text();
                amountOnReopen = findNamed<SmartAmountField>(dialog, "amountField")->minorUnits();
            }),
        };

        // A refused save returns false, after two dialog runs and exactly one warning.
        QVERIFY(!newTransaction(f.app(), checking.id));
        QCOMPARE(prompts.dialogRuns, 2);
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages[0].kind, QStringLiteral("warning"));
        QCOMPARE(prompts.messages[0].text, warning);
        // The payee and the 5000 minor units come back exactly as typed. A refusal must not clear
        // or rewrite the form.
        QCOMPARE(payeeOnReopen, payee);
        QCOMPARE(amountOnReopen, qint64(5000));
        // Nothing is stored, not even the counterpart of a transfer.
        QCOMPARE(f.countRows(QStringLiteral("SELECT COUNT(*) FROM transactions")), 0);
    }

    // The code column is resolveTransferTarget's return value: 0 for a payee with no transfer
    // prefix, 1 when a target is found, 2 when no live account matches, and 3 for a currency
    // mismatch.
    void resolvesTheTransferTarget_data()
    {
        QTest::addColumn<QString>("payee");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("payeeAfter");
        QTest::newRow("plain payee") << "Grocer" << 0 << "" << "Grocer";
        // The prefix is matched case-sensitively, so "[transfer]" leaves the row a plain payment.
        QTest::newRow("lower-case prefix is a plain payee") << "[transfer] Savings" << 0 << "" << "[transfer] Savings";
        // Two accounts are both named "Savings". The test expects the one added with the smaller
        // last argument, 2 rather than 5, to be chosen.
        QTest::newRow("first of two same names in sort order") << "[Transfer] Savings" << 1 << "first"
                                                               << "Transfer to Savings";
        QTest::newRow("names compare case-sensitively") << "[Transfer] savings" << 2 << "" << "[Transfer] savings";
        // The name after the prefix is compared as typed, with no trimming, so the trailing blank
        // makes the match fail.
        QTest::newRow("trailing blank is part of the name") << "[Transfer] Savings " << 2 << "" << "[Transfer] Savings ";
        QTest::newRow("the source account") << "[Transfer] Checking" << 2 << "" << "[Transfer] Checking";
        QTest::newRow("deleted account") << "[Transfer] Old" << 2 << "" << "[Transfer] Old";
        QTest::newRow("other currency") << "[Transfer] Yen" << 3 << "" << "[Transfer] Yen";
    }

    void resolvesTheTransferTarget()
    {
        QFETCH(QString, payee);
        QFETCH(int, code);
        QFETCH(QString, target);
        QFETCH(QString, payeeAfter);

        AppFixture f;
        QVERIFY(f.isValid());
        // Checking is created with explicit zeros for the last two arguments, so only the Savings
        // pair differs in the value that decides which one comes first.
        const Account checking = f.addAccount(QStringLiteral("Checking"), AccountType::Checking, Currency::USD, 0, 0);
        f.addAccount(QStringLiteral("Savings"), AccountType::Savings, Currency::USD, 0, 5);
        const Account first = f.addAccount(QStringLiteral("Savings"), AccountType::Savings, Currency::USD, 0, 2);
        f.addAccount(QStringLiteral("Yen"), AccountType::Savings, Currency::JPY);
        const Account old = f.addAccount(QStringLiteral("Old"));
        // Old is soft-deleted before the lookup. An exact name match on a deleted account must
        // still give code 2.
        QVERIFY(f.app()->accountRepository()->softDelete(old.id));

        // targetId is seeded with a non-empty value so the test can show it is set to empty on
        // every code other than 1, not just left untouched.
        QString targetId = QStringLiteral("stale");
        QCOMPARE(resolveTransferTarget(f.app(), checking.id, payee, targetId), code);
        QCOMPARE(targetId, target == QLatin1String("first") ? first.id : QString());
        // The payee argument is rewritten to "Transfer to Savings" only when a target is found.
        // For every other code it comes back unchanged.
        QCOMPARE(payee, payeeAfter);
    }

    void deletingEitherLegDeletesBoth_data()
    {
        QTest::addColumn<bool>("deleteOutgoingLeg");
        QTest::newRow("outgoing leg") << true;
        QTest::newRow("incoming leg") << false;
    }

    // The test runs twice, once deleting from each side of the pair. The confirmation must warn
    // that both legs go, and then delete both.
    void deletingEitherLegDeletesBoth()
    {
        QFETCH(bool, deleteOutgoingLeg);
        AppFixture f;
        QVERIFY(f.isValid());
        FakePrompts prompts;
        const Account checking = f.addAccount(QStringLiteral("Checking"));
        const Account savings = f.addAccount(QStringLiteral("Savings"));
        // storeTransfer's amount of -5000 makes the Checking leg the outgoing one and the Savings
        // leg the incoming +5000.
        const auto [outgoing, incoming] = storeTransfer(f, checking, savings, -5000);

        // FakePrompts is left with its default answer. The test expects that to confirm the
        // deletion.
        QVERIFY(confirmDelete(f.app(), deleteOutgoingLeg ? outgoing : incoming));
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages[0].title, QStringLiteral("Delete Transaction"));
        QVERIFY(prompts.messages[0].text.contains(QStringLiteral("Both sides of the transfer will be deleted.")));
        QVERIFY(f.liveTransactions(checking.id).isEmpty());
        QVERIFY(f.liveTransactions(savings.id).isEmpty());
        // Each leg goes from version 1 to version 2. This shows each leg is soft-deleted once, no
        // matter which leg the user picked.
        QCOMPARE(reread(f, outgoing.id).version, 2);
        QCOMPARE(reread(f, incoming.id).version, 2);
    }

    void deleteQuestionShowsThePositiveDollarAmount_data()
    {
        QTest::addColumn<int>("currency");
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<QString>("question");
        // The question always shows the amount without its sign: a payment of -4250 and a deposit
        // of 4250 both read $42.50.
        QTest::newRow("USD payment") << int(Currency::USD) << qint64(-4250) << "Delete \"Grocer\" for $42.50?";
        QTest::newRow("USD deposit") << int(Currency::USD) << qint64(4250) << "Delete \"Grocer\" for $42.50?";
        // The "$" sign is expected for every currency, EUR and JPY included.
        QTest::newRow("EUR payment") << int(Currency::EUR) << qint64(-4250) << "Delete \"Grocer\" for $42.50?";
        // For JPY the 1500 is shown as whole units with a thousands separator and no decimals.
        // USD's 4250 cents, by contrast, read as 42.50.
        QTest::newRow("JPY payment") << int(Currency::JPY) << qint64(-1500) << "Delete \"Grocer\" for $1,500?";
    }

    void deleteQuestionShowsThePositiveDollarAmount()
    {
        QFETCH(int, currency);
        QFETCH(qint64, amount);
        QFETCH(QString, question);

        AppFixture f;
        QVERIFY(f.isValid());
        FakePrompts prompts;
        // The user answers No, so confirmDelete must return false and leave the row live.
        prompts.answerYes = false;
        const Account account = f.addAccount(QStringLiteral("Main"), AccountType::Checking, Currency(currency));
        const Transaction t = f.addTransaction(account.id, QDate(2024, 3, 1), QStringLiteral("Grocer"), amount);

        QVERIFY(!confirmDelete(f.app(), t));
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages[0].text, question);
        QCOMPARE(f.liveTransactions(account.id).size(), 1);
    }

    // The opening balance must be refused with an information message and not asked about at all.
    // This holds for both a stored opening row and the register's synthetic row.
    void theOpeningBalanceIsNeverDeleted()
    {
        AppFixture f;
        QVERIFY(f.isValid());
        FakePrompts prompts;
        const Account account = f.addAccount(QStringLiteral("Main"));
        // setOpeningBalance stores the row, and findOpeningBalance reads it back. The dereference
        // assumes that lookup found it.
        QVERIFY(TransactionActions::setOpeningBalance(f.app(), account.id, 10000, QDate(2024, 1, 1)));
        const Transaction opening = *f.app()->transactionRepository()->findOpeningBalance(account.id);

        QVERIFY(!confirmDelete(f.app(), opening));
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages[0].kind, QStringLiteral("information"));
        QCOMPARE(prompts.messages[0].title, QStringLiteral("Opening Balance"));
        // The version and the missing deletedAt together show the refusal wrote nothing to the
        // row.
        QCOMPARE(reread(f, opening.id).version, opening.version);
        QVERIFY(!reread(f, opening.id).deletedAt);

        // The register's row for a balance still held on the account.
        const Account legacy = f.addAccount(QStringLiteral("Legacy"), AccountType::Checking, Currency::USD, 700);
        // The register's first row for this account has no stored transaction behind it, which is
        // why its id is empty.
        const RegisterRow synthetic = f.app()->transactionRepository()->listRegister(legacy.id).value(0);
        QVERIFY(synthetic.transaction.id.isEmpty());
        // A row with an empty id is still recognised as an opening balance and refused with the
        // same title, not passed on to a delete.
        QVERIFY(!confirmDelete(f.app(), synthetic.transaction));
        QCOMPARE(prompts.messages.size(), 2);
        QCOMPARE(prompts.messages[1].title, QStringLiteral("Opening Balance"));
    }

    // A transfer whose second write fails must leave neither leg stored, no change notice and a
    // "Save Failed" message that carries the store's own error text.
    void aFailedTransferWriteLeavesNoHalf()
    {
        AppFixture f;
        QVERIFY(f.isValid());
        FakePrompts prompts;
        const Account checking = f.addAccount(QStringLiteral("Checking"));
        const Account savings = f.addAccount(QStringLiteral("Savings"));
        // The counterpart goes in first and succeeds; the second leg fails.
        QVERIFY(f.execSql(QStringLiteral("CREATE TEMP TRIGGER fail_checking BEFORE INSERT ON transactions "
                                         "WHEN NEW.account_id = '%1' BEGIN SELECT RAISE(ABORT, 'forced'); END")
                              .arg(checking.id)));

        FormInput input;
        input.payee = QStringLiteral("[Transfer] Savings");
        input.cents = 5000;
        QString payeeOnReopen;
        prompts.steps = {acceptForm(input),
            inspect([&](QDialog *dialog) { payeeOnReopen = findNamed<QLineEdit>(dialog, "payeeEdit")->text(); })};
        // The failing write is expected to log a warning containing "failed".
        ignoreFailureWarnings();
        // The spy is created just before the action, so any notice it records would come from this
        // transfer.
        QSignalSpy changed(f.app()->transactionRepository(), &TransactionRepository::transactionsChanged);

        QVERIFY(!newTransaction(f.app(), checking.id));
        // A count of zero in the whole table shows the counterpart written first was rolled back
        // too.
        QCOMPARE(f.countRows(QStringLiteral("SELECT COUNT(*) FROM transactions")), 0);
        // The savings leg was written and rolled back: nobody hears of it.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages[0].title, QStringLiteral("Save Failed"));
        // The store's own reason, in the message.
        QVERIFY2(prompts.messages[0].text.contains(QStringLiteral("could not be saved: forced.")),
            qPrintable(prompts.messages[0].text));
        QCOMPARE(payeeOnReopen, input.payee);
        QVERIFY(f.liveTransactions(savings.id).isEmpty());
    }

    void aFailedSplitWriteLosesNothing_data()
    {
        QTest::addColumn<bool>("throughForm");
        QTest::newRow("split editor") << false;
        QTest::newRow("transaction form") << true;
    }

    // The split lines are replaced through either the split editor or the full form. A failed
    // insert must keep the stored transaction version and the two existing lines.
    void aFailedSplitWriteLosesNothing()
    {
        QFETCH(bool, throughForm);
        AppFixture f;
        QVERIFY(f.isValid());
        FakePrompts prompts;
        const Account account = f.addAccount(QStringLiteral("Main"));
        const Category food = f.addCategory(QStringLiteral("Food"));
        const Category fuel = f.addCategory(QStringLiteral("Fuel"));
        Transaction t = f.addTransaction(account.id, QDate(2024, 3, 1), QStringLiteral("Store"), -10000);
        t.isSplit = true;
        // The version is pinned at 1 in the stored row, so the final check can show the failed
        // edit left it there.
        t.version = 1;
        QVERIFY(f.app()->transactionRepository()->update(t));
        // The -6000 and -4000 lines add up to the -10000 payment. The starting lines are therefore
        // a valid split that the failed edit must not lose.
        QVERIFY(saveSplitLines(f.app(), t, {makeSplitLine(food.id, -6000), makeSplitLine(fuel.id, -4000)}));
        // Inserts into split_lines fail only from this point on, after the starting lines are
        // stored.
        QVERIFY(f.failInsertsInto(QStringLiteral("split_lines")));

        // The single step accepts the dialog unchanged. The test expects two dialog runs, because
        // the dialog is shown again after the failure.
        prompts.steps = {inspect([](QDialog *) {}, QDialog::Accepted)};
        ignoreFailureWarnings();
        // throughForm picks the entry point: editTransaction opens the transaction form, and
        // editSplits opens the split editor directly.
        const bool saved = throughForm ? editTransaction(f.app(), t) : editSplits(f.app(), t);

        QVERIFY(!saved);
        QCOMPARE(prompts.dialogRuns, 2);
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages[0].title, QStringLiteral("Save Failed"));
        QCOMPARE(reread(f, t.id).version, 1);
        const QList<SplitLine> lines = f.app()->splitLineRepository()->listByTransaction(t.id);
        QCOMPARE(lines.size(), 2);
    }

    // The split editor is given positive amounts of 60.00 and 40.00 for a -100.00 payment. The
    // test expects them stored with the payment's sign, -6000 and -4000.
    void editSplitsStoresSignedLinesAndClearsTheCategory()
    {
        AppFixture f;
        QVERIFY(f.isValid());
        FakePrompts prompts;
        const Account account = f.addAccount(QStringLiteral("Main"));
        const Category food = f.addCategory(QStringLiteral("Food"));
        const Category fuel = f.addCategory(QStringLiteral("Fuel"));
        Transaction t = f.addTransaction(account.id, QDate(2024, 3, 1), QStringLiteral("Store"), -10000);
        // The transaction first gets a single category, so the test can show that making it split
        // clears that category.
        t.categoryId = food.id;
        QVERIFY(f.app()->transactionRepository()->update(t));

        prompts.steps = {[&](QDialog *dialog) {
            QWidget *lines = findNamed<QWidget>(dialog, "splitLinesWidget");
            // The second line also gets a memo, "diesel". Only the signed amounts and the count
            // are checked here.
            setSplitLine(lines, 0, food.name, 6000);
            setSplitLine(lines, 1, fuel.name, 4000, QStringLiteral("diesel"));
            return int(QDialog::Accepted);
        }};
        QVERIFY(editSplits(f.app(), t));

        const Transaction stored = reread(f, t.id);
        QVERIFY(stored.isSplit);
        QVERIFY(stored.categoryId.isEmpty());
        // One save raises the version from 1 to 2 and marks the row Pending sync.
        QCOMPARE(stored.version, 2);
        QCOMPARE(stored.syncStatus, SyncStatus::Pending);
        const QList<SplitLine> lines = f.app()->splitLineRepository()->listByTransaction(t.id);
        QCOMPARE(lines.size(), 2);
        qint64 total = 0;
        for (const SplitLine &line : lines) {
            QVERIFY(line.amount < 0);
            total += line.amount;
        }
        // The signed lines must add up to the transaction amount exactly: -6000 + -4000 = -10000.
        QCOMPARE(total, qint64(-10000));
    }

    void toggleCleared_data()
    {
        QTest::addColumn<bool>("cleared");
        QTest::addColumn<bool>("reconciled");
        QTest::addColumn<bool>("result");
        QTest::addColumn<bool>("clearedAfter");
        QTest::addColumn<int>("versionAfter");
        // A toggle flips the cleared mark and raises the version from 1 to 2.
        QTest::newRow("uncleared becomes cleared") << false << false << true << true << 2;
        QTest::newRow("cleared becomes uncleared") << true << false << true << false << 2;
        // A reconciled row is refused: the call returns false, the row stays cleared and the
        // version stays at 1.
        QTest::newRow("reconciled is refused") << true << true << false << true << 1;
    }

    void toggleCleared()
    {
        QFETCH(bool, cleared);
        QFETCH(bool, reconciled);
        QFETCH(bool, result);
        QFETCH(bool, clearedAfter);
        QFETCH(int, versionAfter);

        AppFixture f;
        QVERIFY(f.isValid());
        const Account account = f.addAccount(QStringLiteral("Main"));
        Transaction t = f.addTransaction(account.id, QDate(2024, 3, 1), QStringLiteral("Store"), -100);
        t.cleared = cleared;
        t.reconciled = reconciled;
        // cleared and reconciled are stored through the repository before the toggle, so
        // toggleCleared compares its copy against that stored row.
        QVERIFY(f.app()->transactionRepository()->update(t));

        QCOMPARE(TransactionActions::toggleCleared(f.app(), t), result);
        QCOMPARE(reread(f, t.id).cleared, clearedAfter);
        QCOMPARE(reread(f, t.id).version, versionAfter);
    }

    // A row changed, deleted or removed elsewhere while the action's prompt
    // was open is not written over, nor is a row whose account was deleted;
    // a push that only stored a server id is no change, and the write keeps
    // that id.
    void aCopyNeverOverwritesNewerData_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("change");
        // Every action is paired with every change, 25 rows in all. Each action must detect each
        // kind of newer stored data in the same way.
        const char *actions[] = {"delete", "edit", "split", "toggle cleared", "flip cleared"};
        for (const char *action : actions) {
            for (const char *change : {"edited", "deleted", "gone", "pushed", "account deleted"})
                QTest::addRow("%s, %s", action, change) << QString::fromLatin1(action) << QString::fromLatin1(change);
        }
    }

    void aCopyNeverOverwritesNewerData()
    {
        QFETCH(QString, action);
        QFETCH(QString, change);

        AppFixture f;
        QVERIFY(f.isValid());
        FakePrompts prompts;
        TransactionRepository *transactions = f.app()->transactionRepository();
        const Account account = f.addAccount(QStringLiteral("Main"));
        const Category food = f.addCategory(QStringLiteral("Food"));
        const Category fuel = f.addCategory(QStringLiteral("Fuel"));
        // shown is read back from the repository rather than taken from addTransaction's return
        // value. The action's copy therefore matches the stored row field for field.
        const Transaction shown = transactions->findById(
            f.addTransaction(account.id, QDate(2024, 3, 1), QStringLiteral("Store"), -10000).id).value();

        std::optional<Transaction> afterChange;
        // whilePrompting may run the lambda more than once. The early return on afterChange makes
        // the change happen only once.
        const auto changeElsewhere = [&] {
            if (afterChange)
                return;
            if (change == QLatin1String("edited")) {
                Transaction edited = shown;
                edited.amount = -12000;
                // The version goes up with the edit, so the stored row differs from shown in both
                // amount and version.
                edited.version += 1;
                QVERIFY(transactions->update(edited));
            } else if (change == QLatin1String("deleted")) {
                QVERIFY(transactions->softDelete(shown.id));
            } else if (change == QLatin1String("gone")) {
                // A hard DELETE removes the row itself, unlike the soft deletions elsewhere, so
                // findById afterwards returns nothing.
                QVERIFY(f.execSql(QStringLiteral("DELETE FROM transactions WHERE id = '%1'").arg(shown.id)));
            } else if (change == QLatin1String("account deleted")) {
                QCOMPARE(f.app()->accountOperations()->deleteAccount(account.id), WriteResult::Written);
            } else {
                // "pushed" only records a server id through markSynced. The test expects the
                // action to treat this as no change and go ahead.
                QVERIFY(transactions->markSynced(shown.id, QStringLiteral("server-7")));
            }
            // The stored row is captured right after the change. A row that is gone is recorded as
            // a default Transaction, so afterChange is still set.
            afterChange = transactions->findById(shown.id).value_or(Transaction());
        };

        bool written = false;
        if (action == QLatin1String("delete")) {
            // The change is made while the confirmation is open, after confirmDelete has read its
            // copy and before it writes.
            prompts.whilePrompting = changeElsewhere;
            written = confirmDelete(f.app(), shown);
        } else if (action == QLatin1String("edit")) {
            prompts.whilePrompting = changeElsewhere;
            // The form is accepted as shown. The only difference the save could notice is the
            // change made while the dialog was open.
            prompts.steps = {inspect([](QDialog *) {}, QDialog::Accepted)};
            written = editTransaction(f.app(), shown);
        } else if (action == QLatin1String("split")) {
            prompts.whilePrompting = changeElsewhere;
            prompts.steps = {[&](QDialog *dialog) {
                QWidget *lines = findNamed<QWidget>(dialog, "splitLinesWidget");
                setSplitLine(lines, 0, food.name, 6000);
                setSplitLine(lines, 1, fuel.name, 4000);
                return int(QDialog::Accepted);
            }};
            written = editSplits(f.app(), shown);
        } else {
            // No prompt of its own: the copy went stale on screen.
            changeElsewhere();
            written = action == QLatin1String("toggle cleared") ? TransactionActions::toggleCleared(f.app(), shown)
                                                                 : flipCleared(f.app(), shown);
        }
        // This fails the test if the chosen action never reached its prompt, because then no
        // change was made.
        QVERIFY(afterChange);

        const std::optional<Transaction> stored = transactions->findById(shown.id);
        if (change == QLatin1String("pushed")) {
            QVERIFY(written);
            // The write goes ahead from the pushed row: the version is one above shown's, and the
            // server id set by markSynced is kept rather than overwritten by the copy's empty one.
            QCOMPARE(stored->version, shown.version + 1);
            QCOMPARE(stored->serverId, QStringLiteral("server-7"));
            return;
        }
        QVERIFY(!written);
        // A deleted account is reported as "Account Deleted". Every other change is reported as
        // "Transaction Changed".
        QCOMPARE(prompts.messages.last().title, change == QLatin1String("account deleted")
                ? QStringLiteral("Account Deleted") : QStringLiteral("Transaction Changed"));
        // The edit form and the split editor are each shown once, and not shown again after the
        // refusal. Delete and the toggles show no dialog.
        QCOMPARE(prompts.dialogRuns, action == QLatin1String("edit") || action == QLatin1String("split") ? 1 : 0);
        QCOMPARE(stored.has_value(), change != QLatin1String("gone"));
        if (stored) {
            // Every checked field must equal the row as the change left it. This shows the refused
            // action wrote nothing over it.
            QCOMPARE(stored->version, afterChange->version);
            QCOMPARE(stored->amount, afterChange->amount);
            QCOMPARE(stored->cleared, afterChange->cleared);
            QCOMPARE(stored->isSplit, false);
            QCOMPARE(stored->deletedAt.has_value(), afterChange->deletedAt.has_value());
        }
        // Even the split action leaves no split lines behind when it is refused.
        QCOMPARE(f.countRows(QStringLiteral("SELECT COUNT(*) FROM split_lines")), 0);
    }

    // Editing one leg of a transfer moves the other leg too, so the edit
    // also needs the other leg's account live: a pull that deleted that
    // account (its rows come later) makes the edit write nothing, from the
    // register as from the form. A partner deleted on its own is left alone.
    void aTransferEditNeverWritesIntoADeletedAccount_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("elsewhere");
        QTest::addColumn<QString>("refusal");
        // Each case runs from both the register and the form: six outcomes each, twelve rows.
        for (const char *from : {"register", "form"}) {
            QTest::addRow("%s, nothing else", from) << from << "nothing" << "";
            QTest::addRow("%s, other account deleted", from) << from << "other account deleted" << "Account Deleted";
            QTest::addRow("%s, own account deleted", from) << from << "own account deleted" << "Account Deleted";
            QTest::addRow("%s, leg changed", from) << from << "leg changed" << "Transaction Changed";
            QTest::addRow("%s, leg deleted", from) << from << "leg deleted" << "Transaction Changed";
            QTest::addRow("%s, other leg deleted alone", from) << from << "other leg deleted" << "";
        }
    }

    void aTransferEditNeverWritesIntoADeletedAccount()
    {
        QFETCH(QString, from);
        QFETCH(QString, elsewhere);
        QFETCH(QString, refusal);

        AppFixture f;
        QVERIFY(f.isValid());
        FakePrompts prompts;
        const Account alpha = f.addAccount(QStringLiteral("Alpha"));
        const Account beta = f.addAccount(QStringLiteral("Beta"));
        // Alpha holds the -10000 leg and Beta holds its +10000 partner.
        const auto [stored, storedPartner] = storeTransfer(f, alpha, beta, -10000);
        // Both legs are read back from the store, so shown and partnerBefore carry the stored
        // versions the edit will compare against.
        const Transaction shown = reread(f, stored.id);
        const Transaction partnerBefore = reread(f, storedPartner.id);

        QString storedWhenSaved;
        const auto changeElsewhere = [&] {
            bool changed = true;
            if (elsewhere == QLatin1String("other account deleted"))
                changed = deleteByPull(f, QStringLiteral("accounts"), beta.id);
            else if (elsewhere == QLatin1String("own account deleted"))
                changed = deleteByPull(f, QStringLiteral("accounts"), alpha.id);
            else if (elsewhere == QLatin1String("leg changed"))
                changed = f.execSql(QStringLiteral("UPDATE transactions SET memo = 'pulled', version = version + 1 "
                                                   "WHERE id = '%1'").arg(shown.id));
            else if (elsewhere == QLatin1String("leg deleted"))
                changed = deleteByPull(f, QStringLiteral("transactions"), shown.id);
            else if (elsewhere == QLatin1String("other leg deleted"))
                changed = deleteByPull(f, QStringLiteral("transactions"), partnerBefore.id);
            // A failed change only warns. The test would then go on as if nothing happened
            // elsewhere and fail on its expected outcome.
            if (!changed)
                qWarning() << "the change elsewhere failed";
            // The table is dumped after the change. On refusal the test compares against this dump
            // to show the save wrote nothing at all.
            storedWhenSaved = f.tableDump(QStringLiteral("transactions"));
        };

        if (from == QLatin1String("register")) {
            // The register path: the change is made first, and then updateTransaction is given the
            // copies read before it, as the register would after a stale read.
            changeElsewhere();
            Transaction edited = shown;
            edited.amount = -25000;
            markEdited(edited);
            // The edit moves the amount to -25000. A successful write is expected to put +25000 on
            // the partner.
            const WriteResult result = updateTransaction(f.app(), edited, shown, partnerBefore);
            // reportRefusal turns a refused result into the message the test checks. A nullptr
            // parent is passed in because no window is shown.
            WriteResultPrompt::reportRefusal(result, WriteResultPrompt::Subject::Transaction, nullptr);
        } else {
            // The form path: the change is made inside the dialog step, after the form has read
            // the rows and before it is accepted.
            prompts.steps = {[&](QDialog *dialog) {
                changeElsewhere();
                // 25000 is entered as a positive amount in the payment form of an outgoing leg,
                // and is stored as -25000.
                findNamed<SmartAmountField>(dialog, "amountField")->setMinorUnits(25000);
                return int(QDialog::Accepted);
            }};
            editTransaction(f.app(), shown);
        }

        if (!refusal.isEmpty()) {
            QCOMPARE(prompts.messages.size(), 1);
            QCOMPARE(prompts.messages.first().title, refusal);
            QCOMPARE(f.tableDump(QStringLiteral("transactions")), storedWhenSaved);
            return;
        }
        QVERIFY(prompts.messages.isEmpty());
        QCOMPARE(reread(f, shown.id).amount, qint64(-25000));
        const Transaction partner = reread(f, partnerBefore.id);
        if (elsewhere == QLatin1String("other leg deleted")) {
            // A partner deleted on its own stays deleted and keeps its amount. The edit goes ahead
            // on the shown leg alone.
            QVERIFY(partner.deletedAt);
            QCOMPARE(partner.amount, partnerBefore.amount);
            // The partner's one version step comes from the pull's deletion alone. This shows the
            // edit did not write to the deleted partner.
            QCOMPARE(partner.version, partnerBefore.version + 1);
        } else {
            // The live partner follows the edit to +25000 and gains exactly one version.
            QCOMPARE(partner.amount, qint64(25000));
            QCOMPARE(partner.version, partnerBefore.version + 1);
        }
    }

    // An edit of one transfer leg expects the other leg as it was read with
    // it: when a pull brought half of a change made on another device (the
    // other leg's amount or date) meanwhile, nothing is written, the user is
    // told once and the register shows what is stored. A change the edit
    // would not write over (the other leg's memo) holds up nothing.
    void aTransferEditExpectsTheOtherLegAsRead_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("pulled");
        QTest::addColumn<bool>("refused");
        for (const char *from : {"form", "register"}) {
            // Each case runs from both the form and the register: two refusals and one save each,
            // six rows.
            QTest::addRow("%s, memo edited, other leg's amount pulled", from) << from << "memo" << "amount" << true;
            QTest::addRow("%s, amount edited, other leg's date pulled", from) << from << "amount" << "date" << true;
            QTest::addRow("%s, amount edited, other leg's memo pulled", from) << from << "amount" << "memo" << false;
        }
    }

    void aTransferEditExpectsTheOtherLegAsRead()
    {
        QFETCH(QString, from);
        QFETCH(QString, edit);
        QFETCH(QString, pulled);
        QFETCH(bool, refused);

        RegisterHarness h;
        const Account checking = h.fixture().addAccount(QStringLiteral("Checking"));
        const Account savings = h.fixture().addAccount(QStringLiteral("Savings"), AccountType::Savings);
        // The register is shown on Checking, and the transfer is typed into its new row rather
        // than stored through the actions directly.
        h.show(checking.id);
        // The six fields give the date, the transfer payee and 100.00 in the payment column. The
        // test expects that to store -10000 on Checking and +10000 on Savings.
        h.typeNewRow({QStringLiteral("4/1/2024"), QStringLiteral("[Transfer] Savings"), QString(), QString(),
            QStringLiteral("100.00"), QString()});
        const Transaction out = h.fixture().liveTransactions(checking.id).value(0);
        const Transaction in = h.fixture().liveTransactions(savings.id).value(0);
        QCOMPARE(in.amount, qint64(10000));
        const int row = h.model()->viewRowOfTransaction(out.id);

        QString storedWhenSaved;
        // The pull changes only the Savings leg, bumps its version and marks it synced. It also
        // dumps the table so a refusal can be shown to write nothing.
        const auto pull = [&] {
            const QString change = pulled == QLatin1String("amount") ? QStringLiteral("amount = 25000")
                : pulled == QLatin1String("date")                    ? QStringLiteral("date = '2024-04-20'")
                                                                      : QStringLiteral("memo = 'pulled'");
            if (!h.fixture().execSql(QStringLiteral("UPDATE transactions SET %1, version = version + 1, "
                                                    "sync_status = 'synced' WHERE id = '%2'").arg(change, in.id)))
                qWarning() << "the pull failed";
            storedWhenSaved = h.fixture().tableDump(QStringLiteral("transactions"));
        };
        // The spy is made before the save, so the later wait sees the model reset that follows a
        // refusal.
        QSignalSpy reset(h.model(), &QAbstractItemModel::modelReset);
        if (from == QLatin1String("form")) {
            h.prompts().steps = {[&](QDialog *dialog) {
                pull();
                if (edit == QLatin1String("memo"))
                    findNamed<QLineEdit>(dialog, "memoEdit")->setText(QStringLiteral("typed"));
                else
                    findNamed<SmartAmountField>(dialog, "amountField")->setMinorUnits(7500);
                return int(QDialog::Accepted);
            }};
            // editRowInDialog opens the form on the Checking row. The pull happens inside the
            // step, after the form read both legs.
            h.screen()->editRowInDialog(row);
        } else {
            h.goTo(row, edit == QLatin1String("memo") ? RegisterModel::MemoColumn : RegisterModel::PaymentColumn);
            if (edit == QLatin1String("memo"))
                h.model()->buffer().memo = QStringLiteral("typed");
            else
                h.model()->buffer().payment = QStringLiteral("75.00");
            pull();
            h.press(Qt::Key_Return, Qt::ControlModifier);
        }

        if (refused) {
            QCOMPARE(h.prompts().messages.size(), 1);
            QCOMPARE(h.prompts().messages.first().title, QStringLiteral("Transaction Changed"));
            QCOMPARE(h.fixture().tableDump(QStringLiteral("transactions")), storedWhenSaved);
            // The register shows what is stored, not what was typed.
            QVERIFY(QTest::qWaitFor([&] { return !reset.isEmpty(); }));
            const int shown = h.model()->viewRowOfTransaction(out.id);
            // After the reload the row shows the stored, empty memo and -10000, not the "typed"
            // memo or the 75.00 from the refused edit.
            QCOMPARE(h.model()->rowAt(shown).transaction.memo, QString());
            QCOMPARE(h.model()->rowAt(shown).transaction.amount, qint64(-10000));
            return;
        }
        QVERIFY(h.prompts().messages.isEmpty());
        const Transaction partner = reread(h.fixture(), in.id);
        // The pulled memo does not block the save. Entering 7500 stores -7500 on Checking and
        // +7500 on Savings.
        QCOMPARE(reread(h.fixture(), out.id).amount, qint64(-7500));
        QCOMPARE(partner.amount, qint64(7500));
        // The save writes the amount to the other leg but keeps that leg's pulled memo.
        QCOMPARE(partner.memo, QStringLiteral("pulled"));
    }

    // A pair already apart when the form read it (half of a sync): a memo
    // edit writes no amount of its own, so the edited leg takes the amount
    // of the other leg, which changed later, and the other leg stays.
    void aMemoEditInTheFormTakesTheOtherLegChangedLater()
    {
        AppFixture f;
        QVERIFY(f.isValid());
        FakePrompts prompts;
        const Account alpha = f.addAccount(QStringLiteral("Alpha"));
        const Account beta = f.addAccount(QStringLiteral("Beta"));
        const auto [stored, storedPartner] = storeTransfer(f, alpha, beta, -10000);
        // The partner is changed straight to +25000 before the form opens. The form therefore
        // reads a pair already apart: -100.00 against +250.00.
        QVERIFY(f.execSql(QStringLiteral("UPDATE transactions SET amount = 25000, version = version + 1 WHERE id = '%1'")
                              .arg(storedPartner.id)));
        // Only the memo is typed. The amount field keeps whatever the form loaded.
        prompts.steps = {[&](QDialog *dialog) {
            findNamed<QLineEdit>(dialog, "memoEdit")->setText(QStringLiteral("typed"));
            return int(QDialog::Accepted);
        }};
        QVERIFY(editTransaction(f.app(), reread(f, stored.id)));
        QVERIFY(prompts.messages.isEmpty());
        QCOMPARE(reread(f, stored.id).memo, QStringLiteral("typed"));
        // The edited leg takes the negated amount of the other leg: +25000 becomes -25000.
        QCOMPARE(reread(f, stored.id).amount, qint64(-25000));
        QCOMPARE(reread(f, storedPartner.id).amount, qint64(25000));
        // The partner's version is exactly one above the stored transfer's. That single step is
        // the direct SQL change, so this memo edit did not write to the partner.
        QCOMPARE(reread(f, storedPartner.id).version, storedPartner.version + 1);
    }

    // A pair whose legs already disagree before an edit begins in the
    // register (half of a change pulled, a restore) is edited like any other,
    // over the pair as it stands: a memo edit takes the amount and date of
    // the other leg when that one changed later and leaves the other leg
    // alone, an amount edit makes the pair whole, and only an edit that
    // would move a leg in a deleted account is refused, saying so.
    void aPairAlreadyApartIsEditedInTheRegister_data()
    {
        QTest::addColumn<QString>("apart");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("refusal");
        // Five ways of coming apart times three edits, plus one combined row below, gives 16 rows.
        // Only an amount edit when the other leg is in a deleted account is refused.
        for (const char *edit : {"memo", "cleared", "amount"}) {
            QTest::addRow("pull cut between the legs, %s", edit) << "pull cut" << edit << "";
            QTest::addRow("pull cut after the edited leg, %s", edit) << "pull cut, edited leg first" << edit << "";
            QTest::addRow("pulled leg in an account deleted here, %s", edit)
                << "pulled into a deleted account" << edit << (qstrcmp(edit, "amount") == 0 ? "Account Deleted" : "");
            QTest::addRow("keep-newer restore mixing the legs, %s", edit) << "keep newer" << edit << "";
            QTest::addRow("replace-all restore of a backup made apart, %s", edit) << "replace all" << edit << "";
        }
        // The mark written while the memo is typed makes the pair whole, and
        // the typing goes on from the amount it wrote.
        QTest::addRow("keep-newer restore mixing the legs, memo, cleared") << "keep newer" << "memo, cleared" << "";
    }

    void aPairAlreadyApartIsEditedInTheRegister()
    {
        QFETCH(QString, apart);
        QFETCH(QString, edit);
        QFETCH(QString, refusal);

        RegisterHarness h;
        AppFixture &f = h.fixture();
        const Account checking = f.addAccount(QStringLiteral("Checking"));
        const Account savings = f.addAccount(QStringLiteral("Savings"), AccountType::Savings);
        // The outgoing leg's id comes from the stored pair, and the incoming id is read through
        // its link. Both are fixed before makeApart runs.
        const QString out = storeTransfer(f, checking, savings, -10000).first.id;
        const QString in = reread(f, out).transferLinkId;
        // This fails the test if the chosen way of taking the pair apart could not be staged.
        QVERIFY(makeApart(f, apart, out, in, savings.id));
        const Transaction outBefore = reread(f, out);
        const Transaction inBefore = reread(f, in);
        // The setup must really leave the legs disagreeing, in amount (out != -in) or in date.
        // Otherwise the test would prove nothing.
        QVERIFY(outBefore.amount != -inBefore.amount || outBefore.date != inBefore.date);
        // This dump is the baseline for the refusal case, which must leave the table unchanged.
        const QString storedBefore = f.tableDump(QStringLiteral("transactions"));

        h.show(checking.id);
        // The register is shown on Checking before typing, so the edit starts from the pair as it
        // is stored now.
        typeIntoRow(h, out, edit);

        if (!refusal.isEmpty()) {
            QCOMPARE(h.prompts().messages.size(), 1);
            QCOMPARE(h.prompts().messages.first().title, refusal);
            QCOMPARE(f.tableDump(QStringLiteral("transactions")), storedBefore);
            return;
        }
        QVERIFY(h.prompts().messages.isEmpty());
        const Transaction outAfter = reread(f, out);
        const Transaction inAfter = reread(f, in);
        // Each save adds one version. The "memo, cleared" edit saves twice, once for the mark and
        // once for the memo, so it adds two.
        QCOMPARE(outAfter.version, outBefore.version + (edit == QLatin1String("memo, cleared") ? 2 : 1));
        if (edit != QLatin1String("amount")) {
            // The leg changed last leads, as a sync's repair would have it;
            // a pair with a leg in a deleted account stays as it is.
            const bool otherLegLeads = outBefore.updatedAt < inBefore.updatedAt;
            // With the other leg in a deleted account, the edited leg keeps its own amount and
            // date, even if the other leg is newer.
            const bool otherAccountLive = apart != QLatin1String("pulled into a deleted account");
            const Transaction &leader = otherLegLeads && otherAccountLive ? inBefore : outBefore;
            if (edit.startsWith(QLatin1String("memo")))
                QCOMPARE(outAfter.memo, QStringLiteral("typed"));
            if (edit.endsWith(QLatin1String("cleared")))
                QVERIFY(outAfter.cleared && !outBefore.cleared);
            // When the incoming leg leads, the edited leg takes its negated amount; for example,
            // +15000 becomes -15000. Otherwise it keeps its own amount.
            QCOMPARE(outAfter.amount, leader.id == in ? -inBefore.amount : outBefore.amount);
            QCOMPARE(outAfter.date, leader.date);
            QCOMPARE(inAfter.amount, inBefore.amount);
            QCOMPARE(inAfter.date, inBefore.date);
            // Memo and cleared edits never write the other leg: its amount, date and version all
            // stay as they were before.
            QCOMPARE(inAfter.version, inBefore.version);
            return;
        }
        // Typing 70.00 over the payment makes the pair whole at -7000 and +7000, whatever the legs
        // held before.
        QCOMPARE(outAfter.amount, qint64(-7000));
        QCOMPARE(inAfter.amount, qint64(7000));
        QCOMPARE(inAfter.date, outAfter.date);
        // The amount edit moves the other leg's amount and date, but keeps that leg's own memo.
        QCOMPARE(inAfter.memo, inBefore.memo);
        QCOMPARE(inAfter.version, inBefore.version + 1);
        // The other leg is written once and left Pending, so the repair will be pushed.
        QCOMPARE(inAfter.syncStatus, SyncStatus::Pending);
    }

    // "Changed elsewhere" is said for what changed after the edit began: the
    // write is refused once, the register shows what is stored, and the next
    // edit, begun on that, saves.
    void aChangeAfterTheEditBeganIsRefusedOnce_data()
    {
        QTest::addColumn<bool>("transfer");
        QTest::addColumn<QString>("pulled");
        // In the "other leg" case the register is not reloaded. In the "this leg" case the reload
        // shows the pulled amount while the typed memo is still pending.
        QTest::newRow("transfer, other leg pulled while typing") << true << "other leg";
        QTest::newRow("transfer, this leg pulled and the register reloaded while typing") << true << "this leg";
        QTest::newRow("plain row, pulled and the register reloaded while typing") << false << "this leg";
    }

    void aChangeAfterTheEditBeganIsRefusedOnce()
    {
        QFETCH(bool, transfer);
        QFETCH(QString, pulled);

        RegisterHarness h;
        AppFixture &f = h.fixture();
        const Account checking = f.addAccount(QStringLiteral("Checking"));
        const Account savings = f.addAccount(QStringLiteral("Savings"), AccountType::Savings);
        // For a plain row transferLinkId is empty, so in is empty. The other-leg case is only run
        // with a transfer.
        const QString out = transfer ? storeTransfer(f, checking, savings, -10000).first.id
                                     : f.addTransaction(checking.id, QDate(2024, 3, 15), QStringLiteral("Rent"), -10000).id;
        const QString in = reread(f, out).transferLinkId;
        h.show(checking.id);

        // Typed into the memo cell, then the cursor leaves it for the date.
        int row = h.model()->viewRowOfTransaction(out);
        h.goTo(row, RegisterModel::MemoColumn);
        h.press(Qt::Key_Return);
        h.type(QStringLiteral("first"));
        // Moving to the date cell keeps the typed memo in the row's buffer without saving it,
        // which the next check confirms.
        h.goTo(row, RegisterModel::DateColumn);
        QCOMPARE(h.model()->buffer().memo, QStringLiteral("first"));

        if (pulled == QLatin1String("other leg")) {
            // The other leg moves to +20000 under a register that still shows the pair at 100.00.
            QVERIFY(writeAsPulled(f, in, QStringLiteral("amount = 20000")));
        } else {
            QVERIFY(writeAsPulled(f, out, QStringLiteral("amount = -20000")));
            // The reload shows the pulled -20000. The test then confirms the buffer still holds
            // "first": the edit began before the pull, and that is why it is still refused.
            h.screen()->reload();
            QVERIFY(waitForRows(*h.screen()));
            row = h.model()->viewRowOfTransaction(out);
            QCOMPARE(h.model()->rowAt(row).transaction.amount, qint64(-20000));
            QCOMPARE(h.model()->buffer().memo, QStringLiteral("first"));
        }
        // The dump taken just before the save is what the refused save must leave unchanged.
        const QString storedWhenSaved = f.tableDump(QStringLiteral("transactions"));
        QSignalSpy reset(h.model(), &QAbstractItemModel::modelReset);
        h.press(Qt::Key_Return, Qt::ControlModifier);

        QCOMPARE(h.prompts().messages.size(), 1);
        QCOMPARE(h.prompts().messages.first().title, QStringLiteral("Transaction Changed"));
        QCOMPARE(f.tableDump(QStringLiteral("transactions")), storedWhenSaved);
        // The test waits for the reset that follows the refusal, and then for the rows to load, so
        // the next edit starts from the stored data.
        QVERIFY(QTest::qWaitFor([&] { return !reset.isEmpty(); }));
        QVERIFY(waitForRows(*h.screen()));

        // A fresh amount edit, begun after the reload, must save without another message. The
        // message count stays at one.
        typeIntoRow(h, out, QStringLiteral("amount"));
        QCOMPARE(h.prompts().messages.size(), 1);
        const Transaction saved = reread(f, out);
        QCOMPARE(saved.amount, qint64(-7000));
        // The typing of the refused edit went with it.
        QCOMPARE(saved.memo, QString());
        if (transfer)
            QCOMPARE(reread(f, in).amount, qint64(7000));
    }

    // A form opened on an account that is deleted before OK writes nothing,
    // for either leg of a transfer, and says why.
    void newTransactionsGoOnlyIntoLiveAccounts_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("transfer");
        QTest::addColumn<QString>("deleted");
        // Each action runs with the own account deleted, and with the own or the other account
        // deleted for a transfer: six rows.
        for (const char *action : {"new", "duplicate"}) {
            QTest::addRow("%s, own account deleted", action) << action << false << "Main";
            QTest::addRow("%s transfer, own account deleted", action) << action << true << "Main";
            QTest::addRow("%s transfer, other account deleted", action) << action << true << "Other";
        }
    }

    void newTransactionsGoOnlyIntoLiveAccounts()
    {
        QFETCH(QString, action);
        QFETCH(bool, transfer);
        QFETCH(QString, deleted);

        AppFixture f;
        QVERIFY(f.isValid());
        FakePrompts prompts;
        const Account main = f.addAccount(QStringLiteral("Main"));
        const Account other = f.addAccount(QStringLiteral("Other"));
        const Transaction seed = f.addTransaction(main.id, QDate(2024, 3, 1), QStringLiteral("Store"), -1000);
        // The seed row is already counted here, so the final comparison shows nothing new was
        // stored.
        const int before = f.countRows(QStringLiteral("SELECT COUNT(*) FROM transactions"));

        FormInput input;
        // The Negative form type is used for a plain payment. Transfer uses the transferAccount
        // name, Other, as the target.
        input.type = transfer ? FormInput::Transfer : FormInput::Negative;
        input.payee = QStringLiteral("Shop");
        input.cents = 2500;
        input.transferAccount = other.name;
        prompts.steps = {[&](QDialog *dialog) {
            if (!fillTransactionForm(dialog, input))
                qWarning() << "form not filled";
            // The account is deleted inside the dialog step, after the form was filled and before
            // OK, which is the case the test is about.
            if (f.app()->accountOperations()->deleteAccount(deleted == QLatin1String("Main") ? main.id : other.id)
                != WriteResult::Written)
                qWarning() << "the account could not be deleted";
            return int(QDialog::Accepted);
        }};
        const bool written = action == QLatin1String("new") ? newTransaction(f.app(), main.id)
                                                            : duplicateTransaction(f.app(), seed);
        QVERIFY(!written);
        // A transfer to an account that is gone is refused before the write,
        // and the form comes back with what was typed.
        const bool otherGone = deleted == QLatin1String("Other");
        // A deleted transfer target is refused before the write and the form comes back, giving
        // two runs. A deleted own account ends the action after one run.
        QCOMPARE(prompts.dialogRuns, otherGone ? 2 : 1);
        // The titles tell the two refusals apart: "Transfer" for a gone target, "Account Deleted"
        // for the own account.
        QCOMPARE(prompts.messages.last().title, otherGone ? QStringLiteral("Transfer") : QStringLiteral("Account Deleted"));
        QCOMPARE(f.countRows(QStringLiteral("SELECT COUNT(*) FROM transactions")), before);
    }

    void duplicatingATransferLegMakesANewPair()
    {
        AppFixture f;
        QVERIFY(f.isValid());
        FakePrompts prompts;
        const Account checking = f.addAccount(QStringLiteral("Checking"));
        const Account savings = f.addAccount(QStringLiteral("Savings"));
        // The local copy of the outgoing leg is given a check number and a cleared mark that are
        // not stored. The test can then show the duplicate form drops both.
        auto [outgoing, incoming] = storeTransfer(f, checking, savings, -5000);
        outgoing.checkNumber = QStringLiteral("1001");
        outgoing.cleared = true;

        QString payee;
        QDate date;
        QString checkNumber;
        bool cleared = true;
        // The one step reads the duplicate form and accepts it as shown.
        prompts.steps = {inspect(
            [&](QDialog *dialog) {
                payee = findNamed<QLineEdit>(dialog, "payeeEdit")->text();
                date = findNamed<DateField>(dialog, "dateField")->parsedDate();
                checkNumber = findNamed<QLineEdit>(dialog, "checkNumberEdit")->text();
                cleared = findNamed<QCheckBox>(dialog, "clearedCheck")->isChecked();
            },
            QDialog::Accepted)};
        QVERIFY(duplicateTransaction(f.app(), outgoing));

        // The duplicate form shows the transfer in its typed bracket form rather than the stored
        // "Transfer to Savings".
        QCOMPARE(payee, QStringLiteral("[Transfer] Savings"));
        // The duplicate is dated today, not 3/15 like the original leg.
        QCOMPARE(date, QDate::currentDate());
        QVERIFY(checkNumber.isEmpty());
        QVERIFY(!cleared);
        QCOMPARE(f.liveTransactions(checking.id).size(), 2);
        // Each account now holds two legs: the original pair and a new pair.
        QCOMPARE(f.liveTransactions(savings.id).size(), 2);
        // The test expects the first live Checking row to be the new copy.
        const Transaction copy = f.liveTransactions(checking.id).first();
        QVERIFY(copy.id != outgoing.id);
        QCOMPARE(copy.amount, qint64(-5000));
        // The copy is linked to a new partner, not to the original incoming leg.
        QVERIFY(!copy.transferLinkId.isEmpty() && copy.transferLinkId != incoming.id);
    }

    void backfillMigratesEachAccountOnce()
    {
        AppFixture f;
        QVERIFY(f.isValid());
        const Account zero = f.addAccount(QStringLiteral("Zero"));
        f.addTransaction(zero.id, QDate(2024, 3, 5), QStringLiteral("Store"), -100);
        const Account legacy = f.addAccount(QStringLiteral("Legacy"), AccountType::Savings, Currency::USD, 5000);

        // Both accounts lack an opening balance row, so both are migrated and the call reports 2.
        QCOMPARE(backfillOpeningBalances(f.app()), 2);

        const Transaction zeroOpening = reread(f, TransactionRepository::openingBalanceId(zero.id));
        QCOMPARE(zeroOpening.payee, QStringLiteral("Opening Balance"));
        QCOMPARE(zeroOpening.amount, qint64(0));
        // With no starting balance, the opening row is dated one day before the account's earliest
        // transaction: 3/5 becomes 3/4.
        QCOMPARE(zeroOpening.date, QDate(2024, 3, 4));
        QVERIFY(zeroOpening.cleared && zeroOpening.reconciled);
        // The Zero account stays at version 1. Its starting balance was already 0, so there was
        // nothing to move off it.
        QCOMPARE(f.app()->accountRepository()->findById(zero.id)->version, 1);

        const Transaction legacyOpening = reread(f, TransactionRepository::openingBalanceId(legacy.id));
        QCOMPARE(legacyOpening.amount, qint64(5000));
        // An account with no transactions dates its opening row on the day the account was
        // created.
        QCOMPARE(legacyOpening.date, legacy.createdAt.date());
        const Account legacyAfter = *f.app()->accountRepository()->findById(legacy.id);
        // The 5000 moves from the account's starting balance into the opening row. Keeping both
        // would count it twice.
        QCOMPARE(legacyAfter.startingBalance, qint64(0));
        QCOMPARE(legacyAfter.version, 2);
        QCOMPARE(legacyAfter.syncStatus, SyncStatus::Pending);

        // A second run finds every account migrated and writes nothing.
        QCOMPARE(backfillOpeningBalances(f.app()), 0);
        // Three rows in all: Zero's Store transaction and the two opening balances.
        QCOMPARE(f.countRows(QStringLiteral("SELECT COUNT(*) FROM transactions")), 3);
    }

    void backfillNeverOverwritesALiveOpeningBalanceRow()
    {
        AppFixture f;
        QVERIFY(f.isValid());
        const Account account = f.addAccount(QStringLiteral("Main"), AccountType::Checking, Currency::USD, 100);
        // This row sits at the opening balance id with a different payee and amount. It stands for
        // an opening row the user has already edited.
        Transaction renamed;
        renamed.id = TransactionRepository::openingBalanceId(account.id);
        renamed.accountId = account.id;
        renamed.date = QDate(2024, 1, 1);
        renamed.payee = QStringLiteral("Initial deposit");
        renamed.amount = 777;
        renamed.createdAt = QDateTime::currentDateTimeUtc();
        renamed.updatedAt = renamed.createdAt;
        QVERIFY(f.app()->transactionRepository()->insert(renamed));

        // A live row at that id counts as already migrated. The backfill reports 0 and leaves both
        // the row and the starting balance of 100 alone.
        QCOMPARE(backfillOpeningBalances(f.app()), 0);
        const Transaction after = reread(f, renamed.id);
        QCOMPARE(after.payee, QStringLiteral("Initial deposit"));
        QCOMPARE(after.amount, qint64(777));
        QCOMPARE(after.version, 1);
        QCOMPARE(f.app()->accountRepository()->findById(account.id)->startingBalance, qint64(100));
    }

    void backfillRevivesADeletedOpeningBalanceRow()
    {
        AppFixture f;
        QVERIFY(f.isValid());
        const Account account = f.addAccount(QStringLiteral("Main"), AccountType::Checking, Currency::USD, 2500);
        Transaction old;
        old.id = TransactionRepository::openingBalanceId(account.id);
        old.accountId = account.id;
        old.date = QDate(2023, 1, 1);
        old.payee = QStringLiteral("Opening Balance");
        // The old row's amount of 1 and its 2023 date are replaced on revival. Its createdAt must
        // survive.
        old.amount = 1;
        old.version = 3;
        old.createdAt = QDateTime(QDate(2023, 1, 1), QTime(0, 0), Qt::UTC);
        old.updatedAt = old.createdAt;
        QVERIFY(f.app()->transactionRepository()->insert(old));
        // A soft delete raises the version to 4, so a revival that writes once ends at 5.
        QVERIFY(f.app()->transactionRepository()->softDelete(old.id)); // version 4

        // A deleted row at the opening id counts as not migrated, and the backfill revives it
        // rather than inserting a second row.
        QCOMPARE(backfillOpeningBalances(f.app()), 1);
        const Transaction revived = reread(f, old.id);
        QVERIFY(!revived.deletedAt);
        QCOMPARE(revived.amount, qint64(2500));
        // One write on top of the deleted row's version 4 gives version 5.
        QCOMPARE(revived.version, 5);
        QCOMPARE(revived.createdAt, old.createdAt);
        QCOMPARE(f.app()->accountRepository()->findById(account.id)->startingBalance, qint64(0));
    }

    void aFailedBackfillLeavesTheAccountAlone()
    {
        AppFixture f;
        QVERIFY(f.isValid());
        const Account account = f.addAccount(QStringLiteral("Main"), AccountType::Checking, Currency::USD, 2500);
        // Every insert into transactions fails, so the backfill cannot store an opening row.
        QVERIFY(f.failInsertsInto(QStringLiteral("transactions")));
        ignoreFailureWarnings();
        // Two failure warnings are expected: the store's own, and the backfill's message naming
        // the opening balance.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Opening balance backfill failed")));

        QCOMPARE(backfillOpeningBalances(f.app()), 0);
        const Account after = *f.app()->accountRepository()->findById(account.id);
        QCOMPARE(after.startingBalance, qint64(2500));
        // The account keeps its starting balance of 2500 and its version 1. A failed migration
        // must not zero it.
        QCOMPARE(after.version, 1);
    }

    void setOpeningBalance_data()
    {
        QTest::addColumn<QString>("existing"); // none, live, deleted
        QTest::addColumn<bool>("failWrites");
        QTest::addColumn<bool>("result");
        QTest::addColumn<qint64>("startingBalanceAfter");
        QTest::newRow("new row") << "none" << false << true << qint64(0);
        QTest::newRow("live row is updated") << "live" << false << true << qint64(0);
        QTest::newRow("deleted row is revived") << "deleted" << false << true << qint64(0);
        // Only the "none" case is made to fail. Inserts are what failInsertsInto blocks, and that
        // case needs an insert.
        QTest::newRow("failed write keeps the starting balance") << "none" << true << false << qint64(900);
    }

    void setOpeningBalance()
    {
        QFETCH(QString, existing);
        QFETCH(bool, failWrites);
        QFETCH(bool, result);
        QFETCH(qint64, startingBalanceAfter);

        AppFixture f;
        QVERIFY(f.isValid());
        // The account starts with a starting balance of 900, which a successful set must move to
        // 0.
        const Account account = f.addAccount(QStringLiteral("Main"), AccountType::Checking, Currency::USD, 900);
        const QString id = TransactionRepository::openingBalanceId(account.id);
        if (existing != QLatin1String("none")) {
            Transaction row;
            row.id = id;
            row.accountId = account.id;
            row.date = QDate(2023, 1, 1);
            row.payee = QStringLiteral("Opening Balance");
            row.amount = 1;
            row.createdAt = QDateTime::currentDateTimeUtc();
            row.updatedAt = row.createdAt;
            QVERIFY(f.app()->transactionRepository()->insert(row));
            // The deleted case inserts and then soft-deletes the row, so setOpeningBalance finds a
            // deleted row at the same id.
            if (existing == QLatin1String("deleted"))
                QVERIFY(f.app()->transactionRepository()->softDelete(id));
        }
        if (failWrites) {
            // Inserts fail only after the existing row, if any, has been stored.
            QVERIFY(f.failInsertsInto(QStringLiteral("transactions")));
            ignoreFailureWarnings();
        }

        // For every case without a failure, 12345 on 2/1 ends up as the one live row: inserted,
        // updated or revived.
        QCOMPARE(TransactionActions::setOpeningBalance(f.app(), account.id, 12345, QDate(2024, 2, 1)), result);
        QCOMPARE(f.app()->accountRepository()->findById(account.id)->startingBalance, startingBalanceAfter);
        if (result) {
            const Transaction stored = reread(f, id);
            QVERIFY(!stored.deletedAt);
            QCOMPARE(stored.amount, qint64(12345));
            QCOMPARE(stored.date, QDate(2024, 2, 1));
            QCOMPARE(f.liveTransactions(account.id).size(), 1);
        } else {
            // On failure nothing is live, and the starting balance of 900 is kept.
            QVERIFY(f.liveTransactions(account.id).isEmpty());
        }
    }

    void liabilityOpeningBalanceSign_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<bool>("offered");
        // A positive opening balance on a credit card or loan is offered for correction, however
        // small: even the loan's 1.
        QTest::newRow("credit card credit") << int(AccountType::CreditCard) << qint64(12000) << true;
        QTest::newRow("loan credit") << int(AccountType::Loan) << qint64(1) << true;
        QTest::newRow("credit card owed") << int(AccountType::CreditCard) << qint64(-12000) << false;
        // A zero balance is not offered, because it has no sign to turn.
        QTest::newRow("credit card zero") << int(AccountType::CreditCard) << qint64(0) << false;
        QTest::newRow("checking") << int(AccountType::Checking) << qint64(12000) << false;
    }

    void liabilityOpeningBalanceSign()
    {
        QFETCH(int, type);
        QFETCH(qint64, amount);
        QFETCH(bool, offered);

        AppFixture f;
        QVERIFY(f.isValid());
        const Account account = f.addAccount(QStringLiteral("Card"), AccountType(type));
        QVERIFY(TransactionActions::setOpeningBalance(f.app(), account.id, amount, QDate(2024, 1, 1)));

        // The result is the opening row to offer, or nothing when no correction applies.
        const std::optional<Transaction> shown = positiveLiabilityOpeningBalance(f.app(), account.id);
        QCOMPARE(shown.has_value(), offered);
        if (shown)
            QCOMPARE(fixLiabilityOpeningBalanceSign(f.app(), *shown), WriteResult::Written);
        const Transaction opening = *f.app()->transactionRepository()->findOpeningBalance(account.id);
        // A correction turns the sign; for example, 12000 becomes -12000. Cases not offered keep
        // their amount.
        QCOMPARE(opening.amount, offered ? -amount : amount);
        // After a correction, or when none was offered, the account is not offered again.
        QVERIFY(!positiveLiabilityOpeningBalance(f.app(), account.id));
    }

    // "Yes, I owe this" turns the sign of the amount the banner showed, and
    // only while it is stored as shown, in a live credit card or loan
    // account; otherwise nothing is written and the user is told why.
    void theBannerCorrectsOnlyTheAmountItShowed_data()
    {
        QTest::addColumn<QString>("elsewhere");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("nothing") << "nothing" << "";
        QTest::newRow("opening balance changed") << "opening balance changed" << "Account Changed";
        QTest::newRow("opening balance deleted") << "opening balance deleted" << "Account Changed";
        QTest::newRow("now a checking account") << "now a checking account" << "Account Changed";
        QTest::newRow("account deleted") << "account deleted" << "Account Deleted";
    }

    void theBannerCorrectsOnlyTheAmountItShowed()
    {
        QFETCH(QString, elsewhere);
        QFETCH(QString, refusal);

        AppFixture f;
        QVERIFY(f.isValid());
        FakePrompts prompts;
        const Account card = f.addAccount(QStringLiteral("Card"), AccountType::CreditCard);
        // 50000 on a credit card is a positive opening balance, which the banner offers to
        // correct.
        QVERIFY(TransactionActions::setOpeningBalance(f.app(), card.id, 50000, QDate(2024, 1, 1)));
        const QString openingId = TransactionRepository::openingBalanceId(card.id);
        OpeningBalanceBanner banner(f.app());
        banner.showFor(card.id);
        QVERIFY(!banner.isHidden());
        // The banner describes 50000 minor units as a credit of $500.00.
        QVERIFY(findNamed<QLabel>(&banner, "bannerLabel")->text().contains(QStringLiteral("credit of $500.00")));

        bool changed = true;
        if (elsewhere == QLatin1String("opening balance changed"))
            changed = f.execSql(QStringLiteral("UPDATE transactions SET amount = 70000, version = version + 1 "
                                               "WHERE id = '%1'").arg(openingId));
        else if (elsewhere == QLatin1String("opening balance deleted"))
            changed = deleteByPull(f, QStringLiteral("transactions"), openingId);
        else if (elsewhere == QLatin1String("now a checking account"))
            changed = f.execSql(QStringLiteral("UPDATE accounts SET account_type = 'checking', version = version + 1 "
                                               "WHERE id = '%1'").arg(card.id));
        else if (elsewhere == QLatin1String("account deleted"))
            changed = deleteByPull(f, QStringLiteral("accounts"), card.id);
        // The staging itself must succeed, or the refusal cases would prove nothing.
        QVERIFY(changed);
        const QString storedBefore = f.tableDump(QStringLiteral("transactions"));

        QSignalSpy answered(&banner, &OpeningBalanceBanner::signCorrected);
        findNamed<QPushButton>(&banner, "bannerOweButton")->click();
        // signCorrected is emitted once for the click, in refused cases too.
        QCOMPARE(answered.size(), 1);
        if (refusal.isEmpty()) {
            QVERIFY(prompts.messages.isEmpty());
            // Only the unchanged case writes, turning 50000 into -50000.
            QCOMPARE(reread(f, openingId).amount, qint64(-50000));
            return;
        }
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages.first().title, refusal);
        // A refusal writes nothing: the transactions table matches its state before the click.
        QCOMPARE(f.tableDump(QStringLiteral("transactions")), storedBefore);
    }
};

// The class is handed to the test-main macro. The moc include that follows is needed because this
// .cpp file declares a Q_OBJECT class.
TALLYRA_TEST(TestTransactionActions)

#include "test_transactionactions.moc"

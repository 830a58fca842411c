/*
 * Checks that a commit made through the register screen leaves its model showing the same lines as
 * a new RegisterModel filled from repository->listRegister and sorted and filtered the same way,
 * as compared by shown(). The data-driven test crosses nine commit kinds with eight views (six
 * sorts and two views filtered to uncleared rows), for seventy-two cases. The other tests cover
 * rows pulled in through SyncApplier with creation times in other UTC offsets, a local commit that
 * rereads only its own rows until reload(), and a listRegister read that shares repeated strings
 * and adds up running balances from the opening balance. Each test builds its own RegisterHarness
 * or AppFixture, so it starts on a fresh database.
 */
#include "registerharness.h"
#include "support/testmain.h"

#include "data/preferencesrepository.h"
#include "data/sqlvalues.h"
#include "data/splitlinerepository.h"
#include "data/transactionrepository.h"
#include "register/dateentry.h"
#include "register/registerfilter.h"
#include "register/transactionactions.h"
#include "sync/syncapplier.h"

#include <QJsonArray>
#include <QJsonObject>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using SqlValues::isoDateTime;

namespace {

// The kinds of commit the data-driven test makes; they travel through the QTest data column as int
// and are cast back in the switch.
enum Commit {
    NewRowInTheMiddle,
    NewRowBeforeTheFirst,
    EditMovesTheRow,
    EditOntoASharedMoment,
    DeleteRow,
    NewTransfer,
    DeleteTransferLeg,
    SplitRow,
    ClearedMark,
};

// A register of one account as a test compares it: every listed row in
// display order, with the cells a commit can change, then the sums.
QStringList shown(const RegisterModel &model)
{
    // Only transaction rows are written, so the new row is left out of the per-row lines and
    // reported once, by position, at the end.
    QStringList lines;
    for (int row = 0; row < model.rowCount(); ++row) {
        if (!model.isTransactionRow(row))
            continue;
        const RegisterRow &r = model.rowAt(row);
        const Transaction &t = r.transaction;
        // The id is cut to eight characters to keep failure output short; "-" marks a row with no
        // running balance, and C or U the cleared flag.
        lines.append(QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
                         .arg(t.id.left(8), t.date.toString(Qt::ISODate), t.payee)
                         .arg(t.amount)
                         .arg(r.runningBalance ? QString::number(*r.runningBalance) : QStringLiteral("-"))
                         .arg(t.cleared ? QStringLiteral("C") : QStringLiteral("U"), r.categoryName,
                             t.isSplit ? QStringLiteral("split") : QString()));
        // A look-up by id that disagrees with the row's position appends a note, so the line no
        // longer matches the fresh model's and the failure shows where the look-up went.
        if (const int found = model.viewRowOfTransaction(t.id); found != row)
            lines.last().append(QStringLiteral(" found by its id at %1").arg(found));
    }
    // The new row's position and both sums are compared too, so an in-place commit must move the
    // new row and update the cleared and uncleared sums just as a fresh read would.
    lines.append(QStringLiteral("new row at %1").arg(model.newRowPosition()));
    lines.append(QStringLiteral("sums %1 %2")
                     .arg(model.clearedSum() ? QString::number(*model.clearedSum()) : QStringLiteral("-"),
                         model.unclearedSum() ? QString::number(*model.unclearedSum()) : QStringLiteral("-")));
    return lines;
}

} // namespace

// A commit made in the register puts the written rows in place instead of
// reading the account again: what it shows must be exactly what a fresh
// read of the whole account shows, in every sort and with a filter.
class TestRegisterInPlace : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs init before every test function and every data row, so a sort or column layout
    // stored by one case cannot carry into the next.
    void init() { clearRegisterSettings(); }

    // Rows are named "commit, view", for example "delete, by payee", so a failure names both the
    // commit kind and the view.
    void commitsShowWhatAFullReadShows_data()
    {
        QTest::addColumn<int>("commit");
        QTest::addColumn<int>("sortColumn");
        QTest::addColumn<int>("sortOrder");
        QTest::addColumn<bool>("filtered");
        // Six views sort the whole account; the last two save a filter that keeps only uncleared
        // rows, one sorted by date and one by payee descending.
        const struct
        {
            const char *name;
            int column;
            Qt::SortOrder order;
            bool filtered;
        } views[] = {
            {"by date", RegisterModel::DateColumn, Qt::AscendingOrder, false},
            {"newest first", RegisterModel::DateColumn, Qt::DescendingOrder, false},
            {"by payee", RegisterModel::PayeeColumn, Qt::AscendingOrder, false},
            {"by payment", RegisterModel::PaymentColumn, Qt::AscendingOrder, false},
            {"by deposit, largest first", RegisterModel::DepositColumn, Qt::DescendingOrder, false},
            {"by balance", RegisterModel::BalanceColumn, Qt::AscendingOrder, false},
            {"uncleared only", RegisterModel::DateColumn, Qt::AscendingOrder, true},
            {"uncleared only, by payee", RegisterModel::PayeeColumn, Qt::DescendingOrder, true},
        };
        const struct
        {
            const char *name;
            Commit commit;
        } commits[] = {
            {"new row in the middle", NewRowInTheMiddle},
            {"new row before the first", NewRowBeforeTheFirst},
            {"edit moves the row", EditMovesTheRow},
            {"edit onto a shared moment", EditOntoASharedMoment},
            {"delete", DeleteRow},
            {"new transfer", NewTransfer},
            {"delete a transfer leg", DeleteTransferLeg},
            {"split", SplitRow},
            {"cleared mark", ClearedMark},
        };
        for (const auto &commit : commits) {
            for (const auto &view : views) {
                QTest::addRow("%s, %s", commit.name, view.name)
                    << int(commit.commit) << view.column << int(view.order) << view.filtered;
            }
        }
    }

    void commitsShowWhatAFullReadShows()
    {
        // The sort column and order come from the data as int and are cast back to Qt::SortOrder
        // wherever the model is sorted.
        QFETCH(int, commit);
        QFETCH(int, sortColumn);
        QFETCH(int, sortOrder);
        QFETCH(bool, filtered);

        RegisterHarness h;
        AppFixture &f = h.fixture();
        TransactionRepository *repository = h.app()->transactionRepository();
        // The starting balance is held on the account: its row is dated on
        // the earliest transaction.
        const Account checking = f.addAccount(QStringLiteral("Checking"), AccountType::Checking, Currency::USD, 50000);
        const Account savings = f.addAccount(QStringLiteral("Savings"), AccountType::Savings, Currency::USD, 0, 1);
        const Category food = f.addCategory(QStringLiteral("Food"));
        const Category fuel = f.addCategory(QStringLiteral("Fuel"));
        QList<Transaction> added;
        // The days repeat (5, 12, 20) and amounts tie (-800 twice, 800 once), so same-day order
        // and ties in the payee, payment and deposit sorts all matter.
        const struct
        {
            int day;
            const char *payee;
            qint64 amount;
            bool cleared;
        } rows[] = {
            {3, "Grocer", -4500, true}, {5, "Salary", 250000, true}, {5, "Grocer", -1200, false},
            {8, "Garage", -30000, false}, {12, "Grocer", -800, true}, {12, "Bakery", -800, false},
            {15, "Refund", 800, false}, {20, "Rent", -90000, false}, {20, "Bakery", -350, true},
        };
        for (const auto &row : rows) {
            Transaction t = f.addTransaction(checking.id, QDate(2024, 3, row.day), QLatin1String(row.payee), row.amount);
            t.cleared = row.cleared;
            // Payments get the Food category and deposits get none, so the category cell differs
            // between the two kinds.
            t.categoryId = row.amount < 0 ? food.id : QString();
            QVERIFY(repository->update(t));
            // The row is read back after update so that `added` holds the stored values, including
            // createdAt, which the SQL below copies.
            added.append(*repository->findById(t.id));
        }
        // Three rows stored in the same second: they list in the order
        // they were stored.
        for (const int index : {3, 5, 6})
            QVERIFY(f.execSql(QStringLiteral("UPDATE transactions SET created_at = '%1' WHERE id = '%2'")
                                  .arg(isoDateTime(added[0].createdAt), added[index].id)));
        // The transfer is dated day 10, between the other rows, and its counterpart goes into
        // Savings, so deleting this leg can be checked on the other account.
        Transaction transfer = f.addTransaction(checking.id, QDate(2024, 3, 10), QStringLiteral("Transfer to Savings"), -7000);
        const Transaction transferOther = TransactionActions::makeTransferCounterpart(h.app(), transfer, savings.id);
        QVERIFY(repository->update(transfer));
        QVERIFY(repository->insert(transferOther));

        // The filter is stored in preferences under the account's key before show(), so the screen
        // applies it when it opens the account.
        if (filtered) {
            RegisterFilter filter;
            filter.cleared = false;
            h.app()->preferencesRepository()->set(RegisterFilter::preferenceKey(checking.id), filter.toJson());
        }
        // The tester is attached before show(), so it checks every signal the model emits through
        // loading, sorting and the commit.
        QAbstractItemModelTester tester(h.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        h.show(checking.id);
        h.model()->sort(sortColumn, Qt::SortOrder(sortOrder));
        // Both spies start after the sort, so they count only what the commit itself emits.
        QSignalSpy resets(h.model(), &QAbstractItemModel::modelReset);
        QSignalSpy shownInPlace(h.screen(), &RegisterScreen::localChangesShown);
        RegisterScreen *screen = h.screen();
        // The row is read fresh from the repository and its transaction passed to the look-up, so
        // the position comes from stored values.
        const auto rowOf = [&](const QString &id) {
            return h.model()->viewRowOfTransaction(*repository->findById(id));
        };
        // The buffer is filled directly rather than through key presses, and the commit is called
        // on the screen the way saving the row would.
        const auto typeNewRow = [&](const QDate &date, const QString &payee, const QString &payment) {
            h.goTo(h.model()->newRowPosition(), RegisterModel::DateColumn);
            fillBuffer(h.model(), entryDateText(date), payee, payment, QString());
            screen->commitCurrentRow();
        };
        const auto editRow = [&](const QString &id, const QDate &date, const QString &payment) {
            const int row = rowOf(id);
            QVERIFY(row >= 0);
            h.goTo(row, RegisterModel::DateColumn);
            // Confirms that goTo put the row under edit before the buffer is overwritten;
            // otherwise the date and payment would land in the wrong row.
            QCOMPARE(h.model()->editingRow(), row);
            h.model()->buffer().date = entryDateText(date);
            h.model()->buffer().payment = payment;
            screen->commitCurrentRow();
        };
        // Rows the filter hides are held all the same: a commit on them
        // goes through the repository in these cases.
        const QString hiddenOrShown = filtered ? added[2].id : added[4].id;

        switch (Commit(commit)) {
        case NewRowInTheMiddle:
            // Day 12 already holds two rows (Grocer -800 and Bakery -800), so the new row must
            // fall in among same-day rows, with balances after it shifting by -2500.
            typeNewRow(QDate(2024, 3, 12), QStringLiteral("Florist"), QStringLiteral("25.00"));
            break;
        case NewRowBeforeTheFirst:
            // Day 1 comes before the earliest stored row on day 3, so the new row becomes the
            // first, which also moves the row that holds the starting balance.
            typeNewRow(QDate(2024, 3, 1), QStringLiteral("Bakery"), QStringLiteral("3.00"));
            break;
        case EditMovesTheRow:
            // added[2] is the uncleared day-5 Grocer; moving it to day 18 changes its place in
            // date order and the balance of every row between day 5 and day 18.
            editRow(added[2].id, QDate(2024, 3, 18), QStringLiteral("13.00"));
            break;
        case EditOntoASharedMoment:
            // Onto the date of a row stored in the same second after it.
            editRow(added[3].id, QDate(2024, 3, 12), QStringLiteral("300.00"));
            break;
        case DeleteRow:
            // Filtered, added[3] (uncleared Garage) is deleted; unfiltered, added[1] (cleared
            // Salary); each is a row the view lists.
            screen->deleteRow(rowOf(added[filtered ? 3 : 1].id));
            break;
        case NewTransfer:
            // Dated day 6, so the new transfer leg lands between the day-5 rows and the existing
            // day-10 transfer.
            typeNewRow(QDate(2024, 3, 6), QStringLiteral("[Transfer] Savings"), QStringLiteral("40.00"));
            break;
        case DeleteTransferLeg:
            screen->deleteRow(rowOf(transfer.id));
            // Deleting one leg of a transfer must also mark the Savings counterpart deleted.
            QVERIFY(repository->findById(transferOther.id)->deletedAt.has_value());
            break;
        case SplitRow:
            // The split dialog is answered by this step: Food 200.00 plus Fuel 100.00 gives 30000,
            // the size of the Garage row's -30000.
            h.prompts().steps = {[&](QDialog *dialog) {
                QWidget *lines = findNamed<QWidget>(dialog, "splitLinesWidget");
                setSplitLine(lines, 0, food.name, 20000);
                setSplitLine(lines, 1, fuel.name, 10000);
                return int(QDialog::Accepted);
            }};
            screen->editSplitsForRow(rowOf(added[3].id));
            QVERIFY(repository->findById(added[3].id)->isSplit);
            break;
        case ClearedMark:
            // Filtered, added[2] is an uncleared Grocer row the view lists, and marking it cleared
            // takes it out of the filter; unfiltered, added[4] is a cleared Grocer row that
            // becomes uncleared.
            screen->toggleClearedAt(rowOf(hiddenOrShown));
            break;
        }
        // One localChangesShown signal per commit: the commit was put in place, and only once.
        QCOMPARE(shownInPlace.size(), 1);
        // Sorted by balance, every row may move: only then are they laid
        // out again, still without reading the account.
        QCOMPARE(resets.size(), sortColumn == RegisterModel::BalanceColumn ? 1 : 0);

        // The fresh model gets the screen's current filter and the same sort, so any difference in
        // the compared lines comes from how the commit was put in place.
        RegisterModel fresh;
        if (filtered) {
            const RegisterFilter filter = screen->filter();
            // The filter is captured by value because the lambda is kept by the model after this
            // block ends.
            fresh.setRowFilter([filter](const Transaction &t) { return filter.matches(t); });
        }
        fresh.setRows(repository->listRegister(checking.id));
        fresh.sort(sortColumn, Qt::SortOrder(sortOrder));
        QCOMPARE(shown(*h.model()), shown(fresh));
    }

    // Rows pulled from the sync service carry creation times written in
    // other zones. A row typed among them lands where a fresh read puts it,
    // with the same running balances.
    void rowsTypedAmongPulledRowsShowWhatAFullReadShows()
    {
        // Each test builds its own harness, so this account and the pulled rows start on an empty
        // database.
        RegisterHarness h;
        AppFixture &f = h.fixture();
        AppState *app = h.app();
        const Account checking = f.addAccount(QStringLiteral("Checking"));
        const QDate day(2024, 3, 12);
        f.addTransaction(checking.id, day.addDays(-1), QStringLiteral("Earlier"), 100000);

        // One row created an hour ago, written five hours east of UTC; one
        // created in an hour, written five hours west: as text, each sorts
        // on the far side of a row typed now.
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const auto pulled = [&](const char *id, const QString &payee, qint64 amount, const QDateTime &created) {
            return QJsonObject{{"id", QString(QStringLiteral("srv-") + QLatin1String(id))}, {"client_id", QLatin1String(id)},
                               {"account_id", checking.id}, {"date", day.toString(Qt::ISODate)}, {"payee", payee},
                               {"amount", amount}, {"version", 1}, {"created_at", created.toString(Qt::ISODate)},
                               {"updated_at", created.toString(Qt::ISODate)}};
        };
        // The applier writes through the app's own repositories; beginSync comes before applyPage,
        // and the page carries only a "transactions" array.
        SyncApplier applier(app->database(), app->accountRepository(), app->transactionRepository(),
            app->categoryRepository(), app->recurringRepository(), app->reconciliationRepository(),
            app->splitLineRepository());
        applier.beginSync();
        QVERIFY(applier.applyPage(QJsonObject{{"transactions",
            QJsonArray{pulled("east", QStringLiteral("East"), -1000, now.addSecs(-3600).toOffsetFromUtc(5 * 3600)),
                pulled("west", QStringLiteral("West"), -50, now.addSecs(3600).toOffsetFromUtc(-5 * 3600))}}}));

        h.show(checking.id);
        // Sorted by date ascending, so the rows of `day` list by creation instant and the expected
        // order can be checked.
        h.model()->sort(RegisterModel::DateColumn, Qt::AscendingOrder);
        h.goTo(h.model()->newRowPosition(), RegisterModel::DateColumn);
        fillBuffer(h.model(), entryDateText(day), QStringLiteral("Typed"), QStringLiteral("0.50"), QString());
        h.screen()->commitCurrentRow();

        RegisterModel fresh;
        fresh.setRows(app->transactionRepository()->listRegister(checking.id));
        fresh.sort(RegisterModel::DateColumn, Qt::AscendingOrder);
        QCOMPARE(shown(*h.model()), shown(fresh));
        const QStringList lines = shown(fresh);
        // East was made an hour ago but at +05:00 its text reads four hours ahead of now; West,
        // made in an hour at -05:00, reads four hours behind. Ordered by the instants, the lines
        // go East, Typed, West, which is what this requires.
        QVERIFY(lines.at(1).contains(QLatin1String("East")) && lines.at(2).contains(QLatin1String("Typed"))
            && lines.at(3).contains(QLatin1String("West")));
    }

    // A local commit reads only the rows it wrote: a change made behind the
    // register's back stays unseen until a change from elsewhere reloads.
    void aLocalCommitReadsOnlyItsRows()
    {
        RegisterHarness h;
        AppFixture &f = h.fixture();
        const Account checking = f.addAccount(QStringLiteral("Checking"));
        const Transaction older = f.addTransaction(checking.id, QDate(2024, 3, 1), QStringLiteral("Grocer"), -500);
        const Transaction other = f.addTransaction(checking.id, QDate(2024, 3, 2), QStringLiteral("Bakery"), -300);
        h.show(checking.id);
        // The SQL goes around the repository and the screen, so nothing tells the model that the
        // payee changed.
        QVERIFY(f.execSql(QStringLiteral("UPDATE transactions SET payee = 'Behind' WHERE id = '%1'").arg(older.id)));

        h.goTo(h.model()->newRowPosition(), RegisterModel::DateColumn);
        fillBuffer(h.model(), entryDateText(QDate(2024, 3, 3)), QStringLiteral("Florist"), QStringLiteral("2.00"),
            QString());
        h.screen()->commitCurrentRow();
        h.screen()->toggleClearedAt(h.model()->viewRowOfTransaction(other.id));

        // Two stored rows plus the committed Florist row.
        QCOMPARE(h.model()->listRowCount(), 3);
        // Still "Grocer": neither the commit nor the cleared toggle reread this row.
        QCOMPARE(h.model()->rowAt(h.model()->viewRowOfTransaction(older.id)).transaction.payee, QStringLiteral("Grocer"));
        QVERIFY(h.model()->rowAt(h.model()->viewRowOfTransaction(other.id)).transaction.cleared);
        // Running balance on the third row: -500 - 300 - 200 (Florist's 2.00) = -1000.
        QCOMPARE(*h.model()->rowAt(2).runningBalance, qint64(-1000));

        // reload() reads the whole account, so the payee written by SQL now shows.
        h.screen()->reload();
        QCOMPARE(h.model()->rowAt(h.model()->viewRowOfTransaction(older.id)).transaction.payee, QStringLiteral("Behind"));
    }

    // The register's read holds each repeated text once and gives the rows
    // as stored, opening balance and balances included.
    void theRegisterReadSharesRepeatedTexts()
    {
        // No screen here, only the repository read through the fixture.
        AppFixture f;
        QVERIFY(f.isValid());
        const Account checking = f.addAccount(QStringLiteral("Checking"), AccountType::Checking, Currency::USD, 1000);
        const Category home = f.addCategory(QStringLiteral("Home"));
        const Category repairs = f.addCategory(QStringLiteral("Repairs"), home.id);
        TransactionRepository *repository = f.app()->transactionRepository();
        // Day 1 to 6 are dated May 6 down to May 1, so the rows are stored in reverse date order;
        // odd days are Hardware and even days Bakery, amounts run -100 to -600, and days 3 and 6
        // get no category.
        for (int day = 1; day <= 6; ++day) {
            Transaction t = f.addTransaction(checking.id, QDate(2024, 5, 7 - day),
                day % 2 ? QStringLiteral("Hardware") : QStringLiteral("Bakery"), -100 * day);
            t.categoryId = day % 3 ? repairs.id : QString();
            t.memo = QStringLiteral("memo %1").arg(day);
            QVERIFY(repository->update(t));
        }
        // Seven rows: the opening balance row and the six transactions.
        const QList<RegisterRow> shared = repository->listRegister(checking.id);
        QCOMPARE(shared.size(), 7);
        QCOMPARE(shared[0].runningBalance, std::optional<qint64>(1000));
        qint64 running = 1000;
        // Listed by date, shared[1] is day 6 (May 1, -600), so its balance is 1000 - 600 = 400;
        // each later row adds its amount in turn.
        for (int i = 1; i < shared.size(); ++i) {
            const Transaction &b = shared[i].transaction;
            const std::optional<Transaction> stored = repository->findById(b.id);
            QVERIFY(stored);
            const Transaction &a = *stored;
            QCOMPARE(b.date, a.date);
            QCOMPARE(b.payee, a.payee);
            QCOMPARE(b.memo, a.memo);
            QCOMPARE(b.categoryId, a.categoryId);
            QCOMPARE(b.accountId, a.accountId);
            QCOMPARE(b.version, a.version);
            QCOMPARE(b.syncStatus, a.syncStatus);
            QCOMPARE(b.createdAt, a.createdAt);
            // The category name is read with its parent, so Repairs under Home reads "Home >
            // Repairs".
            QCOMPARE(shared[i].categoryName, a.categoryId.isEmpty() ? QString() : QStringLiteral("Home > Repairs"));
            running += a.amount;
            QCOMPARE(shared[i].runningBalance, std::optional<qint64>(running));
        }
        QCOMPARE(shared[2].categoryName, QStringLiteral("Home > Repairs"));
        // shared[1] and shared[3] are both Bakery rows (days 6 and 4); isSharedWith proves that
        // they point at one string buffer rather than two equal copies.
        QVERIFY(shared[1].transaction.payee.isSharedWith(shared[3].transaction.payee));
        QVERIFY(shared[1].transaction.accountId.isSharedWith(shared[2].transaction.accountId));
        QVERIFY(shared[2].categoryName.isSharedWith(shared[3].categoryName));
    }
};

TALLYRA_TEST(TestRegisterInPlace)
#include "test_registerinplace.moc"

/*
 * Qt Test cases that run TransactionRepository's read paths against the database set up by
 * DatabaseFixture. They cover register listing with running balances and the opening row, the
 * balance modes and overflow, and the kept sums staying in step with every kind of write. They
 * also cover full-text search and its query builder, distinct payee lists, and how the opening
 * balance is recognised. QueryFixture builds the three repositories on the fixture's database and
 * inserts rows with sequential ids and strictly increasing creation times, so ordering in the
 * tests follows call order. Most slots build a fresh fixture, and the data-driven ones pair with a
 * _data function that supplies the rows.
 */
#include "databasefixture.h"
#include "support/testmain.h"

#include "data/accountrepository.h"
#include "data/categoryrepository.h"
#include "data/transactionrepository.h"

namespace {

// Helper fixture: every repository works on the same database pointer, so rows written through one
// are seen by the others and by the fixture's exec and scalar calls.
struct QueryFixture : DatabaseFixture
{
    // The base class is constructed before these members, so database already holds its value when
    // the repositories are built from it.
    AccountRepository accounts{database.get()};
    TransactionRepository transactions{database.get()};
    CategoryRepository categories{database.get()};
    // Shared by every add call; it numbers ids t1, t2, … and offsets creation times.
    // searchIsCappedAt200 relies on the 210th row being named t210.
    int sequence = 0;

    // The name is set to the id. QVERIFY inside this void helper only returns from the helper, so
    // a failed insert is recorded but the calling test goes on.
    void addAccount(const QString &id, qint64 startingBalance = 0)
    {
        Account a;
        a.id = id;
        a.name = id;
        a.startingBalance = startingBalance;
        a.createdAt = a.updatedAt = QDateTime::currentDateTimeUtc();
        QVERIFY(accounts.insert(a));
    }

    // Rows created later get later creation times, in call order.
    Transaction add(const QString &accountId, const QDate &date, qint64 amount, const QString &payee = QString(),
                    const QString &memo = QString(), const QString &categoryId = QString())
    {
        // Builds the row by hand so that the id, payee and creation time are predictable for the
        // order checks later on.
        Transaction t;
        // The counter is incremented before use, so the first row of a fixture is t1.
        t.id = QStringLiteral("t%1").arg(++sequence);
        t.accountId = accountId;
        t.date = date;
        t.amount = amount;
        // Only a null payee is replaced by the id, which gives every default row its own payee. A
        // non-null empty string is kept as empty, and the payee tests use that to store a blank
        // payee.
        t.payee = payee.isNull() ? t.id : payee;
        t.memo = memo;
        t.categoryId = categoryId;
        // Fixed base time plus the counter in seconds, so t3 is created at 00:00:03 and later
        // calls always sort after earlier ones when dates tie.
        t.createdAt = QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC).addSecs(sequence);
        t.updatedAt = t.createdAt;
        // QVERIFY expands to a bare return, which a function returning Transaction cannot use, so
        // a failed insert aborts the run instead.
        if (!transactions.insert(t))
            qFatal("insert failed");
        return t;
    }

    // Reduces search results to their ids in the order the repository returned them, so tests can
    // compare order as well as membership.
    QStringList searchIds(const QString &text, const TransactionSearchFilter &filter = {})
    {
        QStringList ids;
        for (const RegisterRow &row : transactions.search(text, filter))
            ids << row.transaction.id;
        return ids;
    }
};

} // namespace

// Each private slot is one test case. Slots ending in _data supply rows that QFETCH reads in the
// slot of the same name.
class TransactionQueryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Worked example: starting balance 1000. t1 (+25) is dated March 6, while t2 (−200) and t3
    // (+50) share March 1. Ordering by date and then creation time gives t2, t3, t1, so the
    // balances are 1000, 800, 850, 875.
    void registerRowsCarryRunningBalances()
    {
        QueryFixture f;
        f.addAccount(QStringLiteral("a"), 1000);
        const QDate march1(2024, 3, 1);
        f.add(QStringLiteral("a"), march1.addDays(5), 25);
        f.add(QStringLiteral("a"), march1, -200);
        f.add(QStringLiteral("a"), march1, 50);
        // Three transactions plus the opening row give four rows.
        const QList<RegisterRow> rows = f.transactions.listRegister(QStringLiteral("a"));
        QCOMPARE(rows.size(), 4);
        // Synthetic opening row first, dated like the earliest transaction.
        QVERIFY(rows[0].transaction.id.isEmpty());
        QCOMPARE(rows[0].transaction.payee, QStringLiteral("Opening Balance"));
        // The opening row takes March 1, the earliest transaction date, not the date of t1, which
        // was inserted first.
        QCOMPARE(rows[0].transaction.date, march1);
        QVERIFY(rows[0].transaction.cleared && rows[0].transaction.reconciled);
        QCOMPARE(rows[0].runningBalance, std::optional<qint64>(1000));
        // t2 and t3 share a date, and t2 was created first, so −200 applies before +50.
        QCOMPARE(rows[1].runningBalance, std::optional<qint64>(800));
        QCOMPARE(rows[2].runningBalance, std::optional<qint64>(850));
        QCOMPARE(rows[3].runningBalance, std::optional<qint64>(875));
    }

    // Account a has a balance but no rows and gets a single opening row dated today. Account b has
    // neither and gets an empty register, so a zero starting balance with no transactions yields
    // no opening row.
    void registerOpeningRowWithoutTransactions()
    {
        QueryFixture f;
        f.addAccount(QStringLiteral("a"), 5000);
        f.addAccount(QStringLiteral("b"), 0);
        const auto rows = f.transactions.listRegister(QStringLiteral("a"));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].transaction.date, QDate::currentDate());
        QCOMPARE(rows[0].runningBalance, std::optional<qint64>(5000));
        QVERIFY(f.transactions.listRegister(QStringLiteral("b")).isEmpty());
    }

    // Checks the category label on each register row: a child shows as "parent > child", and a
    // parent soft-deleted after use still lends its name.
    void registerCategoryNames()
    {
        QueryFixture f;
        f.addAccount(QStringLiteral("a"));
        Category parent;
        parent.id = QStringLiteral("p");
        parent.name = QStringLiteral("Auto");
        parent.createdAt = parent.updatedAt = QDateTime::currentDateTimeUtc();
        QVERIFY(f.categories.insert(parent));
        // Copying the parent reuses its timestamps; only id, name and parentId are then changed.
        Category child = parent;
        child.id = QStringLiteral("c");
        child.name = QStringLiteral("Fuel");
        child.parentId = QStringLiteral("p");
        QVERIFY(f.categories.insert(child));
        f.add(QStringLiteral("a"), QDate(2024, 1, 1), -1, {}, {}, QStringLiteral("c"));
        f.add(QStringLiteral("a"), QDate(2024, 1, 2), -1, {}, {}, QStringLiteral("p"));
        f.add(QStringLiteral("a"), QDate(2024, 1, 3), -1);
        // The delete happens after the rows are assigned, so the names below must still resolve
        // through a soft-deleted category.
        QVERIFY(f.categories.softDelete(QStringLiteral("p")));
        const auto rows = f.transactions.listRegister(QStringLiteral("a"));
        // The starting balance is 0, so there is no opening row and rows[0] is the first
        // transaction.
        QCOMPARE(rows[0].categoryName, QStringLiteral("Auto > Fuel"));
        QCOMPARE(rows[1].categoryName, QStringLiteral("Auto"));
        QCOMPARE(rows[2].categoryName, QString());
    }

    // Register rows read their texts in a faster way than single rows do;
    // both must give the same strings, whatever the characters.
    void registerRowsReadTextsAsStored_data()
    {
        // Each row is one text that is written into every string field of two transactions and one
        // category.
        QTest::addColumn<QString>("text");
        QTest::newRow("ascii") << QStringLiteral("Corner Shop");
        // A non-null empty string, so add keeps it as the payee instead of substituting the id,
        // and the payee-equals-text check can hold.
        QTest::newRow("empty") << QString(QLatin1String(""));
        QTest::newRow("accented") << QStringLiteral("Caf\u00E9 M\u00FCller");
        QTest::newRow("japanese") << QStringLiteral("\u671F\u9996\u6B8B\u9AD8");
        // A character outside the basic plane is held as a surrogate pair in QString, so a reader
        // that counts code units wrongly would cut it.
        QTest::newRow("outside the basic plane") << QStringLiteral("Tea \U0001F375");
        // A tab plus both quote kinds, which would show up any escaping done on the way out of the
        // database.
        QTest::newRow("control and quote") << QStringLiteral("a\tb'c\"");
    }

    void registerRowsReadTextsAsStored()
    {
        QFETCH(QString, text);
        QueryFixture f;
        f.addAccount(QStringLiteral("a"));
        Category category;
        // An empty text falls back to "c" for both the category id and name. The final check
        // compares against category.name, so it holds either way.
        category.id = text.isEmpty() ? QStringLiteral("c") : text;
        category.name = text.isEmpty() ? QStringLiteral("c") : text;
        category.createdAt = category.updatedAt = QDateTime::currentDateTimeUtc();
        QVERIFY(f.categories.insert(category));
        // Two rows share each text, as payees and categories repeat down a register.
        for (int i = 0; i < 2; ++i) {
            // add stores payee, memo and category; the remaining text fields are then set on the
            // returned row and written back with update.
            Transaction t = f.add(QStringLiteral("a"), QDate(2024, 1, 1 + i), -1, text, text, category.id);
            t.checkNumber = text;
            t.transferDestAccountId = text;
            t.recurringId = text;
            t.serverId = text;
            QVERIFY(f.transactions.update(t));
        }
        const QList<RegisterRow> rows = f.transactions.listRegister(QStringLiteral("a"));
        QCOMPARE(rows.size(), 2);
        for (const RegisterRow &row : rows) {
            // findById is the reference reading of a single row, and each register field must
            // equal it.
            const std::optional<Transaction> stored = f.transactions.findById(row.transaction.id);
            QVERIFY(stored);
            const Transaction &t = row.transaction;
            QCOMPARE(t.payee, stored->payee);
            // Also compared with the input text itself, so a fault shared by both read paths
            // cannot pass.
            QCOMPARE(t.payee, text);
            QCOMPARE(t.memo, stored->memo);
            QCOMPARE(t.checkNumber, stored->checkNumber);
            QCOMPARE(t.categoryId, stored->categoryId);
            QCOMPARE(t.transferDestAccountId, stored->transferDestAccountId);
            QCOMPARE(t.recurringId, stored->recurringId);
            QCOMPARE(t.serverId, stored->serverId);
            QCOMPARE(t.accountId, stored->accountId);
            // Nothing sets transferLinkId here, so only its nullness is compared.
            QCOMPARE(t.transferLinkId.isNull(), stored->transferLinkId.isNull());
            QCOMPARE(t.createdAt, stored->createdAt);
            QCOMPARE(row.categoryName, category.name);
        }
    }

    // Worked example, with a starting balance of 100: a cleared +10 today, a reconciled +20 three
    // days ago, an unmarked +1000 tomorrow, and a soft-deleted +5000. Current is 100+10+20+1000 =
    // 1130. Cleared counts only cleared or reconciled rows, giving 130. As-of-today drops
    // tomorrow's 1000, also giving 130. The deleted row counts in none of them.
    void balanceModes()
    {
        QueryFixture f;
        f.addAccount(QStringLiteral("a"), 100);
        const QDate today = QDate::currentDate();
        // add returns the stored row, so setting the flag and calling update changes that same
        // row.
        Transaction cleared = f.add(QStringLiteral("a"), today, 10);
        cleared.cleared = true;
        QVERIFY(f.transactions.update(cleared));
        Transaction reconciled = f.add(QStringLiteral("a"), today.addDays(-3), 20);
        reconciled.reconciled = true;
        QVERIFY(f.transactions.update(reconciled));
        f.add(QStringLiteral("a"), today.addDays(1), 1000);
        const Transaction deleted = f.add(QStringLiteral("a"), today, 5000);
        QVERIFY(f.transactions.softDelete(deleted.id));

        QCOMPARE(f.transactions.balance(QStringLiteral("a"), TransactionRepository::CurrentBalance), std::optional<qint64>(1130));
        QCOMPARE(f.transactions.balance(QStringLiteral("a"), TransactionRepository::ClearedBalance), std::optional<qint64>(130));
        QCOMPARE(f.transactions.balance(QStringLiteral("a"), TransactionRepository::BalanceAsOfToday), std::optional<qint64>(130));
        // An account with no rows and no record still yields 0 rather than an empty optional.
        QCOMPARE(f.transactions.balance(QStringLiteral("nobody"), 0), std::optional<qint64>(0));
    }

    // half is 5e18, and int64 tops out near 9.22e18. Running sums are 5e18, then 1e19, which
    // overflows and is reported as unknown, then stays unknown. The three amounts total 5e18,
    // which fits, yet both balance modes report nothing, so the later negative amount does not
    // cancel the overflow along the way.
    void balancesThatDoNotFitAreReported()
    {
        // Two amounts of 50,000,000,000,000,000.00: their sum exceeds int64.
        constexpr qint64 half = 5000000000000000000;
        QueryFixture f;
        f.addAccount(QStringLiteral("a"));
        f.add(QStringLiteral("a"), QDate(2024, 1, 1), half);
        f.add(QStringLiteral("a"), QDate(2024, 1, 2), half);
        f.add(QStringLiteral("a"), QDate(2024, 1, 3), -half);
        const QList<RegisterRow> rows = f.transactions.listRegister(QStringLiteral("a"));
        // The starting balance is 0, so no opening row is added and there are exactly three rows.
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0].runningBalance, std::optional<qint64>(half));
        QVERIFY(!rows[1].runningBalance);
        QVERIFY2(!rows[2].runningBalance, "a balance after one that did not fit is unknown too");
        for (const int mode : {TransactionRepository::CurrentBalance, TransactionRepository::BalanceAsOfToday})
            QVERIFY(!f.transactions.balance(QStringLiteral("a"), mode));

        // The starting balance alone fits, the sum with it does not.
        f.addAccount(QStringLiteral("b"), std::numeric_limits<qint64>::max());
        // The starting balance is already the int64 maximum, so adding 1 cannot fit.
        f.add(QStringLiteral("b"), QDate(2024, 1, 1), 1);
        QVERIFY(!f.transactions.balance(QStringLiteral("b"), TransactionRepository::CurrentBalance));
        // constLast is the transaction row after the opening row, and its running balance must be
        // unknown too.
        QVERIFY(!f.transactions.listRegister(QStringLiteral("b")).constLast().runningBalance);
    }

    // The register's index orders rows of one second by amount; the register
    // lists them in the order they were stored, in the whole account and in
    // its newest rows alike.
    void rowsOfOneSecondKeepTheOrderTheyWereStored()
    {
        // Worked example: starting balance 5, plus four January rows of 1 each, give 9. The four
        // February rows (300, −100, 200, 100) are then forced to one shared created_at, so
        // creation time cannot order them. Kept in stored order, they give 309, 209, 409, 509;
        // sorted by amount, they would not.
        QueryFixture f;
        f.addAccount(QStringLiteral("a"), 5);
        for (int day = 1; day <= 4; ++day)
            f.add(QStringLiteral("a"), QDate(2024, 1, day), 1);
        QStringList stored;
        for (const qint64 amount : {300, -100, 200, 100})
            stored << f.add(QStringLiteral("a"), QDate(2024, 2, 1), amount).id;
        QVERIFY(f.exec(QStringLiteral("UPDATE transactions SET created_at = '2024-06-01T09:00:00Z' "
                                      "WHERE date = '2024-02-01'")));
        const QList<RegisterRow> rows = f.transactions.listRegister(QStringLiteral("a"));
        // One opening row, four January rows and four February rows make nine.
        QCOMPARE(rows.size(), 9);
        QStringList listed;
        QList<qint64> balances;
        // Index 5 is the first February row, after the opening row at 0 and January at 1 to 4.
        for (qsizetype i = 5; i < rows.size(); ++i) {
            listed << rows[i].transaction.id;
            balances << *rows[i].runningBalance;
        }
        QCOMPARE(listed, stored);
        QCOMPARE(balances, (QList<qint64>{309, 209, 409, 509}));

        // Two rows are asked for, yet the test expects all four February rows back, with the
        // opening row and the January rows (five in all) counted in earlierRows.
        const auto newest = f.transactions.listRegisterNewest(QStringLiteral("a"), 2);
        QVERIFY(newest);
        QCOMPARE(newest->rows.size(), 4);
        QCOMPARE(newest->earlierRows, 5);
        for (qsizetype i = 0; i < newest->rows.size(); ++i) {
            QCOMPARE(newest->rows[i].transaction.id, stored[i]);
            // The slice's running balances must equal the full listing's, so the slice starts from
            // the balance of the earlier rows (9).
            QCOMPARE(newest->rows[i].runningBalance, rows[5 + i].runningBalance);
        }
    }

    // Account sums are kept between reads while the table is unchanged: each
    // way of changing it must be seen.
    void balancesFollowEveryWriter()
    {
        // Five rows of 10, 20, 30, 40 and 50 on a starting balance of 100 make a first balance of
        // 250.
        QueryFixture f;
        f.addAccount(QStringLiteral("a"), 100);
        for (int day = 1; day <= 5; ++day)
            f.add(QStringLiteral("a"), QDate(2024, 1, day), 10 * day);
        // Reference sum read straight from SQL: the starting balance plus all non-deleted amounts,
        // bypassing anything the repository keeps.
        const auto stored = [&f] {
            return 100 + f.scalar(QStringLiteral("SELECT SUM(amount) FROM transactions WHERE account_id = 'a' "
                                                 "AND deleted_at IS NULL")).toLongLong();
        };
        // Compares the current balance with the reference, and the last running balance of the
        // newest-row listing with that same balance, so both read paths must see the change.
        const auto check = [&f, &stored](const char *step) {
            const std::optional<qint64> balance =
                f.transactions.balance(QStringLiteral("a"), TransactionRepository::CurrentBalance);
            QVERIFY2(balance && *balance == stored(), step);
            const auto newest = f.transactions.listRegisterNewest(QStringLiteral("a"), 1);
            QVERIFY2(newest && newest->rows.constLast().runningBalance == balance, step);
        };
        check("first read");

        f.add(QStringLiteral("a"), QDate(2024, 1, 9), 7);
        check("a row added through the repository");

        // Changes amounts in plain SQL on the repository's own connection, without going through
        // the repository.
        QVERIFY(f.exec(QStringLiteral("UPDATE transactions SET amount = amount + 1000 WHERE account_id = 'a'")));
        check("rows changed in SQL on the same connection");

        {
            // A second connection to the same file. Its scope closes it before the check, so the
            // change arrives only through the shared file.
            Database other;
            QVERIFY(other.open(f.dir.filePath(QStringLiteral("tallyra.db"))));
            QSqlQuery query(*other.db());
            QVERIFY(query.exec(QStringLiteral("UPDATE transactions SET deleted_at = '2024-02-01T00:00:00Z' "
                                              "WHERE date = '2024-01-09'")));
        }
        check("a row deleted by another connection");

        // Taken before the transaction, so the rolled-back row can be shown to leave no trace.
        const std::optional<qint64> before =
            f.transactions.balance(QStringLiteral("a"), TransactionRepository::CurrentBalance);
        {
            SqlTransaction transaction(f.database.get());
            f.add(QStringLiteral("a"), QDate(2024, 1, 10), 99);
            // Read inside the transaction: the row counts, but must not be
            // kept once the transaction rolls back.
            QCOMPARE(f.transactions.balance(QStringLiteral("a"), TransactionRepository::CurrentBalance),
                     std::optional<qint64>(*before + 99));
        }
        // After the unfinished transaction goes out of scope, the 99 must be gone from the
        // balance, even though a balance including it was read inside.
        QCOMPARE(f.transactions.balance(QStringLiteral("a"), TransactionRepository::CurrentBalance), before);
        check("a rolled-back write");

        // The kept sums change by what each write through the repository
        // changed: they must come out as a full sum would.
        const auto settled = [&f] {
            // Reference for ClearedBalance: as in balanceModes, a row counts when it is cleared or
            // reconciled. COALESCE gives 0 while no row is marked.
            return 100 + f.scalar(QStringLiteral("SELECT COALESCE(SUM(amount), 0) FROM transactions WHERE "
                                                 "account_id = 'a' AND deleted_at IS NULL AND (cleared = 1 OR "
                                                 "reconciled = 1)")).toLongLong();
        };
        // Runs both the current-balance and cleared-balance checks after each write.
        const auto checkSettled = [&f, &settled, &check](const char *step) {
            check(step);
            QVERIFY2(f.transactions.balance(QStringLiteral("a"), TransactionRepository::ClearedBalance)
                    == std::optional<qint64>(settled()),
                step);
        };
        checkSettled("before edits");
        // Re-reads the new row by id so that later edits start from its stored form. value()
        // asserts that the row exists.
        Transaction edited = f.transactions.findById(f.add(QStringLiteral("a"), QDate(2024, 1, 11), 50).id).value();
        checkSettled("a row added");
        // One update moves the row from +50 unmarked to −75 cleared. The current sum must drop by
        // 125 and the cleared sum must rise by 75, both at once.
        edited.amount = -75;
        edited.cleared = true;
        QVERIFY(f.transactions.update(edited));
        checkSettled("a row's amount and mark edited");
        {
            // Net expected effect of this block: only the +31 row. The inner savepoint's 1000 row
            // and its edit to 5000 are undone, while the outer commit keeps the rest.
            SqlTransaction transaction(f.database.get());
            f.add(QStringLiteral("a"), QDate(2024, 1, 12), 31);
            {
                SqlTransaction inner(f.database.get());
                f.add(QStringLiteral("a"), QDate(2024, 1, 13), 1000);
                edited.amount = 5000;
                QVERIFY(f.transactions.update(edited));
                // Left without commit: the savepoint rolls back.
            }
            QVERIFY(transaction.commit());
        }
        checkSettled("a committed write with a savepoint rolled back inside");
        // The soft delete removes −75 from both the current and cleared sums.
        QVERIFY(f.transactions.softDelete(edited.id));
        checkSettled("a row deleted");
        // Deleting an already-deleted row succeeds and must not subtract it a second time.
        QVERIFY(f.transactions.softDelete(edited.id));
        checkSettled("a deleted row deleted again");
        // Editing a row that is already deleted. The SQL reference decides whether it counts, so
        // the kept sums must agree with it whatever update does to the row.
        edited.amount = 12345;
        QVERIFY(f.transactions.update(edited));
        checkSettled("a deleted row edited");
    }

    void ftsQuery_data()
    {
        // Each row is a raw search text and the full-text query buildFtsQuery must produce from
        // it.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("query");
        // Words become prefix terms. "#" separates words, and digits stay as word characters, so
        // "#12" gives "12*".
        QTest::newRow("words become prefixes") << "Corner Shop #12" << "Corner* Shop* 12*";
        // Text with no word characters yields an empty query; searchFollowsWritesAndFilters shows
        // that such a search returns every row.
        QTest::newRow("punctuation only") << "#-!" << "";
        // Upper-case AND, OR and NOT are operators in SQLite full-text queries, so they are quoted
        // to be searched as plain words.
        QTest::newRow("operators are words") << "Portland OR" << "Portland* \"OR\"*";
        QTest::newRow("all three operators") << "AND NOT OR" << "\"AND\"* \"NOT\"* \"OR\"*";
        // Lower-case forms are not operators and stay unquoted.
        QTest::newRow("lower-case is no operator") << "rock or roll" << "rock* or* roll*";
        // Quotes and parentheses are dropped, so they cannot change the query's structure.
        QTest::newRow("quotes cannot leak") << "\"x\" (y)" << "x* y*";
        // Characters outside the basic plane count as letters and stay inside their word.
        QTest::newRow("letters outside the basic plane")
            << QStringLiteral("\U00020BB7\u91CE\u5BB6 \U0001D400x") << QStringLiteral("\U00020BB7\u91CE\u5BB6* \U0001D400x*");
        // An emoji is not a letter, so it splits the text into two words.
        QTest::newRow("emoji is no letter") << QStringLiteral("tea\U0001F375cake") << "tea* cake*";
        QTest::newRow("non-latin letters") << QStringLiteral("Caf\u00E9 \u671F\u9996") << QStringLiteral("Caf\u00E9* \u671F\u9996*");
    }

    void ftsQuery()
    {
        QFETCH(QString, text);
        QFETCH(QString, query);
        QCOMPARE(TransactionRepository::buildFtsQuery(text), query);
    }

    // Searches span every account and return newer dates first: the February memo row comes before
    // the January payee row. A memo counts too, since "coffee*" matches "coffees".
    void searchFollowsWritesAndFilters()
    {
        QueryFixture f;
        f.addAccount(QStringLiteral("a"));
        f.addAccount(QStringLiteral("b"));
        const Transaction coffee = f.add(QStringLiteral("a"), QDate(2024, 1, 10), -450, QStringLiteral("Coffee Shop"));
        const Transaction memo = f.add(QStringLiteral("b"), QDate(2024, 2, 10), -300, QStringLiteral("Bakery"),
                                       QStringLiteral("two coffees"));
        const Transaction portland = f.add(QStringLiteral("a"), QDate(2024, 3, 10), -100,
                                           QStringLiteral("Portland OR Grocery"));
        f.add(QStringLiteral("a"), QDate(2024, 3, 11), -100, QStringLiteral("Hardware"));

        QCOMPARE(f.searchIds(QStringLiteral("coffee")), QStringList({memo.id, coffee.id}));
        // The quoted OR makes this match only the row whose payee contains both words.
        QCOMPARE(f.searchIds(QStringLiteral("Portland OR")), QStringList({portland.id}));
        TransactionSearchFilter onlyA;
        onlyA.accountId = QStringLiteral("a");
        QCOMPARE(f.searchIds(QStringLiteral("coffee"), onlyA), QStringList({coffee.id}));
        TransactionSearchFilter dates;
        dates.toDate = QDate(2024, 1, 31);
        // The toDate bound drops the February row.
        QCOMPARE(f.searchIds(QStringLiteral("coffee"), dates), QStringList({coffee.id}));
        dates.fromDate = QDate(2024, 2, 1);
        // fromDate after toDate leaves an empty range, so even an empty text finds nothing.
        QVERIFY(f.searchIds(QString(), dates).isEmpty());
        TransactionSearchFilter cleared;
        cleared.cleared = true;
        // No row is cleared, so the cleared filter leaves nothing.
        QVERIFY(f.searchIds(QStringLiteral("coffee"), cleared).isEmpty());
        // Punctuation only builds an empty query, and all four rows come back.
        QCOMPARE(f.searchIds(QStringLiteral("#!")).size(), 4);

        // The index follows updates and hard deletes; soft-deleted rows are filtered out.
        Transaction renamed = coffee;
        // Changing the payee must move the row in the index from the old words to the new ones.
        renamed.payee = QStringLiteral("Tea House");
        QVERIFY(f.transactions.update(renamed));
        QCOMPARE(f.searchIds(QStringLiteral("coffee")), QStringList({memo.id}));
        QCOMPARE(f.searchIds(QStringLiteral("tea")), QStringList({coffee.id}));
        QVERIFY(f.transactions.softDelete(memo.id));
        // The soft-deleted row is left out of results although the index still holds it, as the
        // count below shows.
        QVERIFY(f.searchIds(QStringLiteral("coffees")).isEmpty());
        QCOMPARE(f.scalar(QStringLiteral("SELECT COUNT(*) FROM transactions_fts WHERE transactions_fts MATCH 'coffees*'"))
                     .toInt(),
                 1);
        // A hard delete in plain SQL, outside the repository, must still remove the row from the
        // index.
        QVERIFY(f.exec(QStringLiteral("DELETE FROM transactions WHERE id = '%1'").arg(memo.id)));
        QCOMPARE(f.scalar(QStringLiteral("SELECT COUNT(*) FROM transactions_fts WHERE transactions_fts MATCH 'coffees*'"))
                     .toInt(),
                 0);
    }

    void searchForALetterOutsideTheBasicPlane()
    {
        QueryFixture f;
        f.addAccount(QStringLiteral("a"));
        const Transaction noodles = f.add(QStringLiteral("a"), QDate(2024, 1, 1), -900,
                                          QStringLiteral("\U00020BB7\u91CE\u5BB6"));
        f.add(QStringLiteral("a"), QDate(2024, 1, 2), -100, QStringLiteral("Bakery"));
        // Searching for the single leading character outside the basic plane must find the payee
        // that starts with it, and only that payee.
        QCOMPARE(f.searchIds(QStringLiteral("\U00020BB7")), QStringList({noodles.id}));
    }

    void searchIsCappedAt200()
    {
        QueryFixture f;
        f.addAccount(QStringLiteral("a"));
        // Each row is a day later than the one before, so t210 has the newest date.
        for (int i = 0; i < 210; ++i)
            f.add(QStringLiteral("a"), QDate(2024, 1, 1).addDays(i), -1, QStringLiteral("Rent"));
        const QStringList ids = f.searchIds(QStringLiteral("rent"));
        QCOMPARE(ids.size(), 200);
        // The newest date comes first, and only 200 of the 210 matches are returned.
        QCOMPARE(ids.first(), QStringLiteral("t210"));
    }

    void payees()
    {
        QueryFixture f;
        f.addAccount(QStringLiteral("a"));
        f.addAccount(QStringLiteral("b"));
        f.add(QStringLiteral("a"), QDate(2024, 1, 1), -1, QStringLiteral("shop"));
        f.add(QStringLiteral("b"), QDate(2024, 1, 2), -2, QStringLiteral("Shop"));
        f.add(QStringLiteral("a"), QDate(2024, 1, 3), -3, QStringLiteral("Shop"));
        f.add(QStringLiteral("a"), QDate(2024, 1, 1), -4, QStringLiteral(""));
        QVERIFY(f.transactions.softDelete(f.add(QStringLiteral("a"), QDate(2024, 1, 1), -5, QStringLiteral("Gone")).id));
        f.add(QStringLiteral("b"), QDate(2024, 1, 4), -6, QStringLiteral("Apple"));
        f.add(QStringLiteral("a"), QDate(2024, 1, 4), -7, QStringLiteral("Zed"));
        // In byte order, each once, past the deleted row's payee.
        QCOMPARE(f.transactions.distinctPayees(), QStringList({"Apple", "Shop", "Zed", "shop"}));
        // The empty payee and the deleted row's "Gone" are left out. The list for account a equals
        // the all-account list, "Apple" from account b included.
        QCOMPARE(f.transactions.payees(QStringLiteral("a")), f.transactions.distinctPayees());
        // The match is exact and limited to the account: a's "Shop" row (−3) is found, while b's
        // "Shop" (−2) and a's lower-case "shop" (−1) are not.
        QCOMPARE(f.transactions.findLastByPayee(QStringLiteral("Shop"), QStringLiteral("a"))->amount, qint64(-3));
        // No upper-case "SHOP" exists, so the payee match is case-sensitive.
        QVERIFY(!f.transactions.findLastByPayee(QStringLiteral("SHOP"), QStringLiteral("a")));
    }

    // The payee list is read by stepping from payee to payee, by reading
    // the payee index whole, or by stepping and then reading on; each gives
    // the same list, whatever the list held the time before.
    void payeeListReadEveryWay_data()
    {
        // rows is the number of P-payee rows, payees the number of distinct names among them, and
        // leadingRows how many "A" rows come first.
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("payees");
        QTest::addColumn<int>("leadingRows");
        QTest::newRow("few payees, many rows each") << 300 << 3 << 0;
        QTest::newRow("a payee for nearly every row") << 300 << 290 << 0;
        QTest::newRow("one more payee than steps") << 300 << 12 << 0;
        // Only the blank and deleted rows exist, so the list must be empty.
        QTest::newRow("no rows") << 0 << 0 << 0;
        // The first payees in order have many rows, the rest one each.
        QTest::newRow("one payee's many rows, then a payee for each row") << 290 << 290 << 300;
    }

    void payeeListReadEveryWay()
    {
        QFETCH(int, rows);
        QFETCH(int, payees);
        QFETCH(int, leadingRows);
        QueryFixture f;
        f.addAccount(QStringLiteral("a"));
        QStringList expected;
        for (int i = 0; i < leadingRows; ++i)
            f.add(QStringLiteral("a"), QDate(2024, 1, 1), -1, QStringLiteral("A"));
        if (leadingRows > 0)
            expected.append(QStringLiteral("A"));
        for (int i = 0; i < rows; ++i) {
            // Zero-padded to three digits so that text order equals numeric order; for example, i
            // = 7 with 3 payees gives "P001". When rows is 0 the loop never runs, so the modulo by
            // zero never happens.
            const QString payee = QStringLiteral("P%1").arg(i % payees, 3, 10, QLatin1Char('0'));
            f.add(QStringLiteral("a"), QDate(2024, 1, 1), -1, payee);
            if (!expected.contains(payee))
                expected.append(payee);
        }
        // A blank payee and a soft-deleted "Q" are added last; neither may appear in the list.
        f.add(QStringLiteral("a"), QDate(2024, 1, 1), -1, QStringLiteral(""));
        QVERIFY(f.transactions.softDelete(f.add(QStringLiteral("a"), QDate(2024, 1, 1), -1, QStringLiteral("Q")).id));
        // QStringList::sort compares case-sensitively by UTF-16 units, which for these ASCII names
        // is byte order.
        expected.sort();
        QCOMPARE(f.transactions.distinctPayees(), expected);
        // A second read must give the same list, whatever the first read left behind.
        QCOMPARE(f.transactions.distinctPayees(), expected);
        // Now one payee where there were many, and many again.
        QVERIFY(f.exec(QStringLiteral("UPDATE transactions SET payee = 'Same' WHERE payee LIKE 'P%' OR payee = 'A'")));
        // After every P-payee and "A" row is renamed "Same", only that name remains, or nothing
        // when there were no such rows. The blank and deleted rows keep their payees.
        QCOMPARE(f.transactions.distinctPayees(),
            rows + leadingRows > 0 ? QStringList{QStringLiteral("Same")} : QStringList());
        // Gives each renamed row its own payee from its rowid, so the list holds rows +
        // leadingRows names.
        QVERIFY(f.exec(QStringLiteral("UPDATE transactions SET payee = 'P' || rowid WHERE payee = 'Same'")));
        QCOMPARE(f.transactions.distinctPayees().size(), rows + leadingRows);
    }

    // A list refilled from an earlier one is the list read afresh, whatever
    // the earlier one held; the texts both hold share their storage.
    void payeeListRefilledFromAnEarlierOne_data()
    {
        // earlier is the list passed in to be refilled. sharesEveryKeptText says whether every
        // text found in both lists must reuse earlier's storage.
        QTest::addColumn<QStringList>("earlier");
        QTest::addColumn<bool>("sharesEveryKeptText");
        const QStringList now{"Apple", "Bakery", "Corner Shop", "Zed", "caf\u00e9", "\u03a9mega", "\u6771\u4eac"};
        QTest::newRow("unchanged") << now << true;
        QTest::newRow("none before") << QStringList() << true;
        QTest::newRow("payees added first, between and last")
            << QStringList{"Bakery", "Zed", "caf\u00e9"} << true;
        QTest::newRow("payees gone first, between and last")
            << QStringList{"Aardvark", "Apple", "Bakery", "Bank", "Corner Shop", "Zed", "Zoo", "cafe",
                   "caf\u00e9", "\u03a9mega", "\u6771\u4eac", "\u6771\u4eac\u99c5"}
            << true;
        QTest::newRow("a payee added last") << now.first(6) << true;
        QTest::newRow("a payee gone last") << now + QStringList{"\u6771\u4eac\u99c5"} << true;
        QTest::newRow("a payee renamed between")
            << QStringList{"Apple", "Bakery", "Corner Store", "Zed", "caf\u00e9", "\u03a9mega", "\u6771\u4eac"}
            << true;
        // No earlier text equals a current one, so no storage is shared, but the result must still
        // be right.
        QTest::newRow("other case") << QStringList{"APPLE", "apple", "zed"} << true;
        // Unsorted, with a blank entry and a duplicate; the result must be right, but sharing is
        // not checked.
        QTest::newRow("out of order") << QStringList{"\u6771\u4eac", "Zed", "Apple", "", "Zed"} << false;
    }

    void payeeListRefilledFromAnEarlierOne()
    {
        QFETCH(QStringList, earlier);
        QFETCH(bool, sharesEveryKeptText);
        QueryFixture f;
        f.addAccount(QStringLiteral("a"));
        const QStringList payees{"Zed", "\u6771\u4eac", "Apple", "caf\u00e9", "Corner Shop", "\u03a9mega", "Bakery"};
        // A deleted "Bank" row and a blank payee exist before the others. "Bank" is in one earlier
        // list but must not come back.
        QVERIFY(f.transactions.softDelete(f.add(QStringLiteral("a"), QDate(2024, 1, 1), -1, QStringLiteral("Bank")).id));
        f.add(QStringLiteral("a"), QDate(2024, 1, 1), -1, QStringLiteral(""));
        // Copies made here, so that sharing cannot come from literals.
        for (QString &text : earlier)
            text = QString(text.constData(), text.size());
        const QStringList expected{"Apple", "Bakery", "Corner Shop", "Zed", "caf\u00e9", "\u03a9mega", "\u6771\u4eac"};
        // With one row each, the list is read from the first entries of the
        // payee index and then whole; with forty, by stepping from payee to
        // payee.
        for (const int copies : {1, 39}) {
            // copies adds 1 row per payee on the first pass and 39 more on the second, making 40
            // each, as the comment above describes.
            for (int copy = 0; copy < copies; ++copy) {
                for (const QString &payee : payees)
                    f.add(QStringLiteral("a"), QDate(2024, 1, 1), -1, payee);
            }
            for (int reading = 0; reading < 2; ++reading) {
                // The QString(constData, size) copies made above own their storage, so a pointer
                // match below can only come from refilling reusing earlier's text.
                const QStringList refilled = f.transactions.distinctPayees(earlier);
                QCOMPARE(refilled, expected);
                if (!sharesEveryKeptText)
                    continue;
                for (const QString &text : refilled) {
                    // For each result text also present in earlier, its data pointer must equal
                    // earlier's, meaning the refill reused the existing QString.
                    const qsizetype at = earlier.indexOf(text);
                    if (at >= 0)
                        QCOMPARE(static_cast<const void *>(text.constData()),
                            static_cast<const void *>(earlier.at(at).constData()));
                }
            }
        }
    }

    void openingBalanceRecognition()
    {
        QueryFixture f;
        f.addAccount(QStringLiteral("a"));
        // Surrounding spaces are ignored, and phrases in other languages are accepted too.
        QVERIFY(TransactionRepository::isOpeningBalancePayee(QStringLiteral("  Saldo Inicial  ")));
        QVERIFY(TransactionRepository::isOpeningBalancePayee(QStringLiteral("\u671F\u9996\u6B8B\u9AD8")));
        // A prefix of the English phrase is not enough.
        QVERIFY(!TransactionRepository::isOpeningBalancePayee(QStringLiteral("Opening")));

        // Opening-balance payees on February 1 and January 1 are created in that order. The
        // earliest date wins regardless of creation order.
        f.add(QStringLiteral("a"), QDate(2024, 1, 5), -10, QStringLiteral("Groceries"));
        const Transaction later = f.add(QStringLiteral("a"), QDate(2024, 2, 1), 100, QStringLiteral("Opening Balance"));
        const Transaction first = f.add(QStringLiteral("a"), QDate(2024, 1, 1), 500, QStringLiteral("Opening Balance"));
        QVERIFY(f.transactions.isOpeningBalance(first));
        // Only the chosen row counts; a second row with the same payee is ordinary.
        QVERIFY(!f.transactions.isOpeningBalance(later));
        QCOMPARE(f.transactions.findOpeningBalance(QStringLiteral("a"))->id, first.id);

        // Two on the same date: both lookups pick the one created last.
        const Transaction sameDay = f.add(QStringLiteral("a"), QDate(2024, 1, 1), 7, QStringLiteral("anfangssaldo"));
        // This row ties with first on January 1 and was created later, so it replaces first as the
        // opening balance.
        QCOMPARE(f.transactions.findOpeningBalance(QStringLiteral("a"))->id, sameDay.id);
        QVERIFY(f.transactions.isOpeningBalance(sameDay));
        QVERIFY(!f.transactions.isOpeningBalance(first));

        // The probe reports whether any row carries an opening-balance payee, and the earliest
        // transaction date. For an unknown account it reports false and an invalid date.
        const OpeningBalanceProbe probe = f.transactions.openingBalanceProbe(QStringLiteral("a"));
        QVERIFY(probe.hasOpeningBalancePayee);
        QCOMPARE(probe.earliestDate, QDate(2024, 1, 1));
        const OpeningBalanceProbe empty = f.transactions.openingBalanceProbe(QStringLiteral("none"));
        QVERIFY(!empty.hasOpeningBalancePayee);
        QVERIFY(!empty.earliestDate.isValid());
    }

    // Once a row carries the account's derived id, it alone is the opening
    // balance: a row that merely reads "Opening Balance" (typed, imported,
    // renamed) is an ordinary transaction, also when it is dated earlier.
    void openingBalanceIsTheDerivedRow_data()
    {
        // derivedPayee null means no row with the derived id is inserted; derivedDeleted
        // soft-deletes it. wordsPayee goes on a separate row dated before it.
        QTest::addColumn<QString>("derivedPayee");
        QTest::addColumn<bool>("derivedDeleted");
        QTest::addColumn<QString>("wordsPayee");
        QTest::addColumn<QString>("expected"); // derived, words or none

        QTest::newRow("derived row beats an earlier row with the words")
            << QStringLiteral("Opening Balance") << false << QStringLiteral("Opening Balance")
            << QStringLiteral("derived");
        QTest::newRow("derived row under another payee")
            << QStringLiteral("Initial deposit") << false << QStringLiteral(" anfangssaldo ")
            << QStringLiteral("derived");
        QTest::newRow("derived row in another language")
            << QStringLiteral("\u671F\u9996\u6B8B\u9AD8") << false << QStringLiteral("Saldo inicial")
            << QStringLiteral("derived");
        QTest::newRow("deleted derived row leaves no opening balance")
            << QStringLiteral("Opening Balance") << true << QStringLiteral("Solde d'ouverture")
            << QStringLiteral("none");
        QTest::newRow("no derived row: the earliest row with the words")
            << QString() << false << QStringLiteral("Opening Balance") << QStringLiteral("words");
    }

    void openingBalanceIsTheDerivedRow()
    {
        QFETCH(QString, derivedPayee);
        QFETCH(bool, derivedDeleted);
        QFETCH(QString, wordsPayee);
        QFETCH(QString, expected);

        QueryFixture f;
        const QString account = QStringLiteral("a");
        f.addAccount(account);
        Transaction derived;
        // The last data row passes QString() to skip the derived row entirely.
        if (!derivedPayee.isNull()) {
            // Inserted directly rather than through add, so it can carry the derived id. It is
            // dated January 10, later than both other rows.
            derived.id = TransactionRepository::openingBalanceId(account);
            derived.accountId = account;
            derived.date = QDate(2024, 1, 10);
            derived.payee = derivedPayee;
            derived.amount = 50000;
            derived.createdAt = derived.updatedAt = QDateTime(QDate(2024, 1, 10), QTime(9, 0), Qt::UTC);
            QVERIFY(f.transactions.insert(derived));
            if (derivedDeleted)
                QVERIFY(f.transactions.softDelete(derived.id));
        }
        const Transaction words = f.add(account, QDate(2024, 1, 2), -100, wordsPayee);
        // An ordinary row dated earliest of all, which must never count as the opening balance.
        const Transaction ordinary = f.add(account, QDate(2024, 1, 1), -200, QStringLiteral("Groceries"));

        const std::optional<Transaction> found = f.transactions.findOpeningBalance(account);
        QCOMPARE(f.transactions.isOpeningBalance(ordinary), false);
        if (expected == QLatin1String("derived")) {
            QVERIFY(found);
            QCOMPARE(found->id, derived.id);
            QVERIFY(f.transactions.isOpeningBalance(derived));
            QVERIFY(!f.transactions.isOpeningBalance(words));
        } else if (expected == QLatin1String("words")) {
            QVERIFY(found);
            QCOMPARE(found->id, words.id);
            QVERIFY(f.transactions.isOpeningBalance(words));
        } else {
            // A deleted derived row still blocks the words row, so there is no opening balance at
            // all.
            QVERIFY(!found);
            QVERIFY(!f.transactions.isOpeningBalance(words));
        }
    }

    // The derived id is deterministic for an account id, so its value is pinned here, and
    // different accounts must get different ids.
    void openingBalanceIdIsDerived()
    {
        QCOMPARE(TransactionRepository::openingBalanceId(QStringLiteral("acc-1")),
                 QStringLiteral("a605d24d-8d40-5d00-82a8-8a5e7b01cc1d"));
        QVERIFY(TransactionRepository::openingBalanceId(QStringLiteral("acc-2"))
                != TransactionRepository::openingBalanceId(QStringLiteral("acc-1")));
    }
};

TALLYRA_TEST(TransactionQueryTest)
#include "test_transactionqueries.moc"

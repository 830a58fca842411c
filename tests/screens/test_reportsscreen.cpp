/*
 * Exercises the reports screen: its static date, width and account-type helpers directly, and the
 * live screen through the widgets a user touches. A fixture fills the app's database with
 * accounts, categories and entries, then builds the screen. Each test calls refresh, picks a
 * period through the period combo and date edits, and optionally picks an account. It then reads a
 * tab's table through cells, which first waits while the screen reports itself busy. Other tests
 * spy on model signals to count reruns, gate reads to race them, move the data folder, overflow
 * sums, and export to full or missing paths.
 */
#include "register/registerfixture.h"
#include "support/testmain.h"

#include "data/accountrepository.h"
#include "data/categoryrepository.h"
#include "data/transactionrepository.h"
#include "screens/reportsscreen.h"
#include "services/categoryservice.h"
#include "services/sampledataservice.h"
#include "support/datafoldermove.h"
#include "support/smallfilesystem.h"
#include "support/waitwhile.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QThread>
#include <QTimer>

#include <atomic>

namespace {

using Rows = QList<QStringList>;

// Waits until the screen has shown what it was reading.
void settle(const ReportsScreen *screen)
{
    // Fails the calling test through QVERIFY if waitWhile gives up while isBusy still holds.
    // Because QVERIFY only returns from this helper, the caller goes on and reads whatever the
    // table holds at that point.
    QVERIFY(waitWhile([screen] { return screen->isBusy(); }));
}

// The cells of a report table once its screen has shown them.
Rows cells(const QTableView *table)
{
    // Only a table whose top-level window is a ReportsScreen is waited for. A table in any other
    // window is read as it stands.
    if (const auto *screen = qobject_cast<const ReportsScreen *>(table->window()))
        settle(screen);
    // Reads every cell as its display text, row by row, so a figure compares as the screen formats
    // it, for example "-1,200.00 USD".
    Rows rows;
    const QAbstractItemModel *model = table->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList line;
        for (int column = 0; column < model->columnCount(); ++column)
            line.append(model->index(row, column).data().toString());
        rows.append(line);
    }
    return rows;
}

// Builds the date text expected in the transactions table's date column, using the default
// locale's short format. The expected rows stay correct whatever locale the test machine runs in.
QString shortDate(int year, int month, int day)
{
    return QLocale().toString(QDate(year, month, day), QLocale::ShortFormat);
}

// A reports screen over the fixture's database, opened once the data is in,
// and the ways a user reads it.
struct ReportsScreenFixture : AppFixture
{
    // Owned by the fixture and replaced by each openScreen call. Tests that add data after
    // construction call openScreen only once the data is in.
    std::unique_ptr<ReportsScreen> screen;

    // The fixed 1000 by 600 size gives the tables a viewport before any show. Tests on column
    // widths resize it again.
    void openScreen()
    {
        screen = std::make_unique<ReportsScreen>(app());
        screen->resize(1000, 600);
    }

    // Amounts are in the account currency's smallest unit: -120000 in a dollar account shows as
    // -1,200.00 USD, while -1500 in a yen account shows as -1,500 JPY.
    void add(const Account &account, const QDate &date, const QString &payee, qint64 amount, const Category &category,
             bool cleared = false)
    {
        // addTransaction takes no category or cleared flag, so both are set on the returned entry
        // and written back with update. A default Category gives an empty id, which the reports
        // show as "Uncategorized" or an empty category cell.
        Transaction t = addTransaction(account.id, date, payee, amount);
        t.categoryId = category.id;
        t.cleared = cleared;
        app()->transactionRepository()->update(t);
    }

    // Marks the category tax-relevant straight in SQL, giving it the tax code shown in the tax
    // report's second column, for example "medical".
    Category addTaxCategory(const QString &name, const QString &taxCategory)
    {
        const Category category = addCategory(name);
        // The values are spliced into the statement with arg, so they must contain no single
        // quote. The fixtures only pass plain words and generated ids.
        execSql(QStringLiteral("UPDATE categories SET is_tax_relevant = 1, tax_category = '%1' WHERE id = '%2'")
                    .arg(taxCategory, category.id));
        return category;
    }

    // The widgets are looked up by object name on each call, so a renamed widget makes these
    // return whatever findNamed gives for no match.
    QComboBox *combo(const char *name) const { return findNamed<QComboBox>(screen.get(), name); }
    QDateEdit *dateEdit(const char *name) const { return findNamed<QDateEdit>(screen.get(), name); }
    QTabWidget *tabs() const { return findNamed<QTabWidget>(screen.get(), "reportTabs"); }
    QLabel *errorLabel() const { return findNamed<QLabel>(screen.get(), "errorLabel"); }
    // Qualified with :: to reach the free settle above, which the member of the same name would
    // otherwise hide.
    void settle() const { ::settle(screen.get()); }
    // Exports the current tab once its figures are shown.
    bool exportTo(const QString &path) const
    {
        // Waiting first matters because the export writes the current table. Exporting mid-run
        // could write an empty or older table.
        settle();
        return screen->exportCurrentTabTo(path);
    }

    // The whole of 2024 through the Custom preset.
    void showYear2024()
    {
        // Picking Custom shows the date edits and keeps their dates. Each setDate that follows
        // starts a new run of the current tab.
        combo("periodCombo")->setCurrentIndex(combo("periodCombo")->findText(QStringLiteral("Custom")));
        dateEdit("fromEdit")->setDate(QDate(2024, 1, 1));
        dateEdit("toEdit")->setDate(QDate(2024, 12, 31));
    }

    void chooseAccount(const Account &account)
    {
        // findData matches the account id stored as item data. Index 0 of this combo is the
        // all-accounts choice, which dataChangesRerunOnceWhileShown checks the screen returns to.
        combo("accountCombo")->setCurrentIndex(combo("accountCombo")->findData(account.id));
    }

    // Switching to the tab first matters, since a tab's report is only run while it is current.
    // cells then waits for that run.
    Rows tab(int index)
    {
        tabs()->setCurrentIndex(index);
        return cells(screen->tableForTab(index));
    }

    // The year comparison reads its own dates, not the main period.
    Rows yearOverYear2023To2024()
    {
        // The tab is made current before the comparison is set, so each change below reruns the
        // comparison.
        tabs()->setCurrentIndex(ReportsScreen::YearOverYearTab);
        // compareCombo index 3 has no dates of its own (comparedPeriods(3) is empty), so the four
        // period edits can be set by hand.
        combo("compareCombo")->setCurrentIndex(3);
        dateEdit("period1FromEdit")->setDate(QDate(2023, 1, 1));
        dateEdit("period1ToEdit")->setDate(QDate(2023, 12, 31));
        dateEdit("period2FromEdit")->setDate(QDate(2024, 1, 1));
        dateEdit("period2ToEdit")->setDate(QDate(2024, 12, 31));
        return cells(screen->tableForTab(ReportsScreen::YearOverYearTab));
    }
};

// A checking account in dollars with a starting balance, a travel account
// (in yen unless told) and an account of a type the screen does not know; a
// year of 2024 entries, one 2023 rent for the comparison, and one entry
// before 2000.
struct ReportsFixture : ReportsScreenFixture
{
    // Fourth addAccount argument 100000, with the six checking entries (net 53475), makes the
    // account summary's last column 1,534.75 USD.
    Account checking;
    Account travel;
    Account odd;

    // The currency of the travel account is the only thing that varies. With Currency::USD every
    // account shares one currency and the reports drop the currency codes for the "$" form.
    explicit ReportsFixture(Currency travelCurrency = Currency::JPY)
    {
        checking = addAccount(QStringLiteral("Checking"), AccountType::Checking, Currency::USD, 100000, 0);
        travel = addAccount(QStringLiteral("Travel"), AccountType::Savings, travelCurrency, 0, 1);
        odd = addAccount(QStringLiteral("Odd"), AccountType::Other, Currency::USD, 0, 2);
        // A stored type the screen does not map shows as "Other" in the account summary, the same
        // as accountTypeText gives for any unknown text.
        execSql(QStringLiteral("UPDATE accounts SET account_type = 'brokerage' WHERE id = '%1'").arg(odd.id));
        const Category rent = addCategory(QStringLiteral("Rent"));
        const Category salary = addCategory(QStringLiteral("Salary"));
        const Category food = addCategory(QStringLiteral("Food"));
        const Category medical = addTaxCategory(QStringLiteral("Medical"), QStringLiteral("medical"));
        // The 2024 entries are: rent and salary in January; clinic, a payee with quotes and no
        // category, and yen ramen in February. With checking in dollars, February comes to -150.25
        // - 10.00 = -160.25 USD.
        add(checking, QDate(2024, 1, 5), QStringLiteral("Landlord"), -120000, rent, true);
        add(checking, QDate(2024, 1, 15), QStringLiteral("Employer"), 300000, salary);
        add(checking, QDate(2024, 2, 10), QStringLiteral("Clinic"), -15025, medical);
        // The embedded quotes check CSV export, which doubles them inside a quoted field.
        add(checking, QDate(2024, 2, 12), QStringLiteral("Say \"hi\""), -1000, {});
        add(travel, QDate(2024, 2, 20), QStringLiteral("Ramen"), -1500, food);
        add(checking, QDate(2023, 1, 5), QStringLiteral("Landlord"), -110000, rent);
        // Falls before the All Time preset's start of 2000-01-01, so no period shows it. It still
        // counts toward the checking balance in the account summary.
        add(checking, QDate(1999, 12, 31), QStringLiteral("Millennium"), -500, {});
        openScreen();
    }
};

// Accounts in dollars, euros and yen (in that list order) whose payees,
// categories, months and tax category recur across the currencies.
struct MixedCurrencyFixture : ReportsScreenFixture
{
    Account dollars;
    Account euros;
    Account yen;

    // Each account's fourth addAccount argument feeds its summary balance. Yen: 50000 + 100000 -
    // 1500 - 3000 - 800 - 1200 = 143,500 JPY.
    MixedCurrencyFixture()
    {
        dollars = addAccount(QStringLiteral("Dollars"), AccountType::Checking, Currency::USD, 100000, 0);
        euros = addAccount(QStringLiteral("Euros"), AccountType::Checking, Currency::EUR, 0, 1);
        yen = addAccount(QStringLiteral("Yen"), AccountType::Savings, Currency::JPY, 50000, 2);
        const Category rent = addCategory(QStringLiteral("Rent"));
        const Category salary = addCategory(QStringLiteral("Salary"));
        const Category food = addCategory(QStringLiteral("Food"));
        const Category medical = addTaxCategory(QStringLiteral("Medical"), QStringLiteral("medical"));
        // Payee "Clinic", payee "Employer", category "Medical" and the tax code recur in more than
        // one currency. Each must still come out as one row per currency.
        add(dollars, QDate(2024, 1, 5), QStringLiteral("Landlord"), -120000, rent, true);
        add(dollars, QDate(2024, 1, 15), QStringLiteral("Employer"), 300000, salary);
        add(euros, QDate(2024, 1, 20), QStringLiteral("Employer"), 250000, salary);
        add(yen, QDate(2024, 1, 25), QStringLiteral("Bonus"), 100000, salary);
        add(yen, QDate(2024, 2, 3), QStringLiteral("Ramen"), -1500, food);
        add(euros, QDate(2024, 2, 10), QStringLiteral("Clinic"), -4000, medical);
        add(dollars, QDate(2024, 2, 11), QStringLiteral("Clinic"), -15025, medical);
        add(yen, QDate(2024, 2, 12), QStringLiteral("Clinic"), -3000, medical);
        add(yen, QDate(2024, 2, 20), QStringLiteral("Ramen"), -800, food);
        // The 2023 entries give the year comparison non-zero first-period figures: Rent in dollars
        // and Food in yen.
        add(dollars, QDate(2023, 1, 5), QStringLiteral("Landlord"), -110000, rent);
        add(yen, QDate(2023, 3, 1), QStringLiteral("Ramen"), -1200, food);
        openScreen();
    }
};

} // namespace

// Table-driven slots pair an X_data method that declares columns and rows with X, which fetches
// one row per run.
class TestReportsScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row fixes "today" so the preset ranges are computed against a known date rather than
    // the clock.
    void datePresets_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        // Month ends are clamped: March 31 gives a February range ending on the 28th, or on the
        // 29th in 2024.
        QTest::newRow("last month from 31 March") << QDate(2026, 3, 31) << "Last Month" << QDate(2026, 2, 1)
                                                  << QDate(2026, 2, 28);
        QTest::newRow("last month in a leap year") << QDate(2024, 3, 31) << "Last Month" << QDate(2024, 2, 1)
                                                   << QDate(2024, 2, 29);
        QTest::newRow("last month across the year") << QDate(2026, 1, 15) << "Last Month" << QDate(2025, 12, 1)
                                                    << QDate(2025, 12, 31);
        QTest::newRow("this month") << QDate(2026, 3, 31) << "This Month" << QDate(2026, 3, 1) << QDate(2026, 3, 31);
        // On a quarter's first day the range is a single day. This Quarter, like This Year and All
        // Time, ends on today, not on the period's end.
        QTest::newRow("this quarter on its first day") << QDate(2026, 4, 1) << "This Quarter" << QDate(2026, 4, 1)
                                                       << QDate(2026, 4, 1);
        QTest::newRow("this quarter on its last day") << QDate(2026, 3, 31) << "This Quarter" << QDate(2026, 1, 1)
                                                      << QDate(2026, 3, 31);
        QTest::newRow("last quarter across the year") << QDate(2026, 1, 15) << "Last Quarter" << QDate(2025, 10, 1)
                                                      << QDate(2025, 12, 31);
        QTest::newRow("last quarter") << QDate(2026, 5, 20) << "Last Quarter" << QDate(2026, 1, 1)
                                      << QDate(2026, 3, 31);
        QTest::newRow("this year") << QDate(2026, 5, 20) << "This Year" << QDate(2026, 1, 1) << QDate(2026, 5, 20);
        QTest::newRow("last year") << QDate(2026, 5, 20) << "Last Year" << QDate(2025, 1, 1) << QDate(2025, 12, 31);
        // Counted in days back from today: 2026-03-01 minus 30 days crosses February's 28 days to
        // 2026-01-30, and minus 90 days gives 2025-12-01.
        QTest::newRow("last 30 days") << QDate(2026, 3, 1) << "Last 30 Days" << QDate(2026, 1, 30)
                                      << QDate(2026, 3, 1);
        QTest::newRow("last 90 days") << QDate(2026, 3, 1) << "Last 90 Days" << QDate(2025, 12, 1)
                                      << QDate(2026, 3, 1);
        // Twelve months back from 29 February lands on the 28th, since 2023 has no 29 February.
        QTest::newRow("last 12 months from 29 February") << QDate(2024, 2, 29) << "Last 12 Months"
                                                         << QDate(2023, 2, 28) << QDate(2024, 2, 29);
        QTest::newRow("all time") << QDate(2026, 5, 20) << "All Time" << QDate(2000, 1, 1) << QDate(2026, 5, 20);
        // Custom carries null dates. The screen keeps whatever dates the edits already hold, as
        // customPresetKeepsTheDatesAndEachChangeReruns checks.
        QTest::newRow("custom has no dates") << QDate(2026, 5, 20) << "Custom" << QDate() << QDate();
    }

    // The preset is looked up by its visible name, so the names here must match the combo texts.
    void datePresets()
    {
        QFETCH(QDate, today);
        QFETCH(QString, preset);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        // datePresets is static and takes today as an argument, so the ranges are tested without
        // building a screen.
        const QList<ReportsScreen::DatePreset> presets = ReportsScreen::datePresets(today);
        const auto found = std::find_if(presets.begin(), presets.end(),
                                        [&](const ReportsScreen::DatePreset &p) { return p.name == preset; });
        QVERIFY(found != presets.end());
        QCOMPARE(found->from, from);
        QCOMPARE(found->to, to);
    }

    // The period combo lists the presets in this order, with Custom last. Fixtures find entries by
    // text, so an order change alone would not break them.
    void presetsAreOfferedInOrder()
    {
        ReportsFixture f;
        QStringList names;
        for (int i = 0; i < f.combo("periodCombo")->count(); ++i)
            names.append(f.combo("periodCombo")->itemText(i));
        QCOMPARE(names, QStringList({"This Month", "Last Month", "This Quarter", "Last Quarter", "This Year",
                                     "Last Year", "Last 30 Days", "Last 90 Days", "Last 12 Months", "All Time",
                                     "Custom"}));
    }

    // Index selects the comparison in compareCombo. The expected list is period 1 from, period 1
    // to, period 2 from and period 2 to, with the later period second.
    void comparedPeriods_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QList<QDate>>("dates");
        // The current period ends on today, as with the This Year preset, while the earlier period
        // is whole.
        QTest::newRow("this year vs last year")
            << 0 << QDate(2026, 5, 20)
            << QList<QDate>{QDate(2025, 1, 1), QDate(2025, 12, 31), QDate(2026, 1, 1), QDate(2026, 5, 20)};
        QTest::newRow("last year vs year before")
            << 1 << QDate(2026, 5, 20)
            << QList<QDate>{QDate(2024, 1, 1), QDate(2024, 12, 31), QDate(2025, 1, 1), QDate(2025, 12, 31)};
        QTest::newRow("quarters across the year")
            << 2 << QDate(2026, 1, 15)
            << QList<QDate>{QDate(2025, 10, 1), QDate(2025, 12, 31), QDate(2026, 1, 1), QDate(2026, 1, 15)};
        QTest::newRow("quarters") << 2 << QDate(2026, 8, 31)
                                  << QList<QDate>{QDate(2026, 4, 1), QDate(2026, 6, 30), QDate(2026, 7, 1),
                                                  QDate(2026, 8, 31)};
    }

    void comparedPeriods()
    {
        QFETCH(int, index);
        QFETCH(QDate, today);
        QFETCH(QList<QDate>, dates);
        // comparedPeriods returns an optional: a value for the preset comparisons, none for index
        // 3.
        const auto periods = ReportsScreen::comparedPeriods(index, today);
        QVERIFY(periods.has_value());
        QCOMPARE((QList<QDate>{periods->period1From, periods->period1To, periods->period2From, periods->period2To}),
                 dates);
        // Index 3 has no computed dates, which is why the fixtures set the four period edits
        // themselves after choosing it.
        QVERIFY(!ReportsScreen::comparedPeriods(3, today).has_value());
    }

    // Dollars and yen are never added up: each row and each total is of one
    // currency, with its code beside the figures and the yen left whole.
    void tabsFilledFromTheFixture()
    {
        // isValid checks the fixture's setup succeeded before any figure is compared.
        ReportsFixture f;
        QVERIFY(f.isValid());
        // refresh comes before the period choice so that the period changes below rerun an open
        // report rather than a first one.
        f.screen->refresh();
        f.showYear2024();

        // Only expenses appear, ordered by size within each currency, dollars first as in the
        // account list: Rent 1,200.00, Medical 150.25, then the uncategorized 10.00.
        QCOMPARE(f.tab(ReportsScreen::CategorySpendingTab),
                 (Rows{{"Rent", "-1,200.00 USD"}, {"Medical", "-150.25 USD"}, {"Uncategorized", "-10.00 USD"},
                       {"Food", "-1,500 JPY"}}));
        // Within a currency, payees run from the most negative total up to income, and the last
        // column counts the entries.
        QCOMPARE(f.tab(ReportsScreen::PayeeSummaryTab),
                 (Rows{{"Landlord", "-1,200.00 USD", "1"}, {"Clinic", "-150.25 USD", "1"},
                       {"Say \"hi\"", "-10.00 USD", "1"}, {"Employer", "3,000.00 USD", "1"},
                       {"Ramen", "-1,500 JPY", "1"}}));
        // Only dollars are tax-relevant, but the report covers the yen account too.
        QCOMPARE(f.tab(ReportsScreen::TaxReportTab), (Rows{{"Medical", "medical", "-150.25 USD"}}));
        // One row per month and currency, then one total per currency. February has no dollar
        // income, so that cell shows 0.00 USD rather than being left out.
        const Rows flow{{"2024-01", "3,000.00 USD", "-1,200.00 USD", "1,800.00 USD"},
                        {"2024-02", "0.00 USD", "-160.25 USD", "-160.25 USD"},
                        {"2024-02", "0 JPY", "-1,500 JPY", "-1,500 JPY"},
                        {"Total", "3,000.00 USD", "-1,360.25 USD", "1,639.75 USD"},
                        {"Total", "0 JPY", "-1,500 JPY", "-1,500 JPY"}};
        QCOMPARE(f.tab(ReportsScreen::IncomeVsExpensesTab), flow);
        QCOMPARE(f.tab(ReportsScreen::CashFlowTab), flow);
        // This summary ignores the period: the last column is the whole balance. For Checking,
        // 1,000.00 + 534.75 of entries = 1,534.75 USD.
        QCOMPARE(f.tab(ReportsScreen::AccountSummaryTab),
                 (Rows{{"Checking", "Checking", "-200.00 USD", "1,734.75 USD", "1,534.75 USD"},
                       {"Travel", "Savings", "0 JPY", "-1,500 JPY", "-1,500 JPY"},
                       {"Odd", "Other", "0.00 USD", "0.00 USD", "0.00 USD"}}));
        // The fifth column is the memo, empty for every fixture entry. The uncategorized entry has
        // an empty category cell here, unlike the "Uncategorized" label used in the summaries.
        QCOMPARE(f.tab(ReportsScreen::TransactionsTab),
                 (Rows{{shortDate(2024, 1, 5), "Checking", "Landlord", "Rent", "", "-1,200.00 USD"},
                       {shortDate(2024, 1, 15), "Checking", "Employer", "Salary", "", "3,000.00 USD"},
                       {shortDate(2024, 2, 10), "Checking", "Clinic", "Medical", "", "-150.25 USD"},
                       {shortDate(2024, 2, 12), "Checking", "Say \"hi\"", "", "", "-10.00 USD"},
                       {shortDate(2024, 2, 20), "Travel", "Ramen", "Food", "", "-1,500 JPY"}}));
        // Rows run in category name order. The third figure is period 2 minus period 1: Rent
        // -1,200.00 - (-1,100.00) = -100.00 USD.
        QCOMPARE(f.yearOverYear2023To2024(),
                 (Rows{{"Food", "0 JPY", "-1,500 JPY", "-1,500 JPY"},
                       {"Medical", "0.00 USD", "-150.25 USD", "-150.25 USD"},
                       {"Rent", "-1,100.00 USD", "-1,200.00 USD", "-100.00 USD"},
                       {"Salary", "0.00 USD", "3,000.00 USD", "3,000.00 USD"},
                       {"Uncategorized", "0.00 USD", "-10.00 USD", "-10.00 USD"}}));
    }

    // With every account in dollars the reports read as they always did.
    void oneCurrencyReadsInDollars()
    {
        // Same entries with every account in dollars: the yen amount -1500 now reads as -$15.00
        // and joins the dollar totals.
        ReportsFixture f(Currency::USD);
        f.screen->refresh();
        f.showYear2024();

        // With ramen now in dollars, Food (-15.00) sorts ahead of Uncategorized (-10.00).
        QCOMPARE(f.tab(ReportsScreen::CategorySpendingTab),
                 (Rows{{"Rent", "-$1,200.00"}, {"Medical", "-$150.25"}, {"Food", "-$15.00"},
                       {"Uncategorized", "-$10.00"}}));
        QCOMPARE(f.tab(ReportsScreen::PayeeSummaryTab),
                 (Rows{{"Landlord", "-$1,200.00", "1"}, {"Clinic", "-$150.25", "1"}, {"Ramen", "-$15.00", "1"},
                       {"Say \"hi\"", "-$10.00", "1"}, {"Employer", "$3,000.00", "1"}}));
        QCOMPARE(f.tab(ReportsScreen::TaxReportTab), (Rows{{"Medical", "medical", "-$150.25"}}));
        // February expenses now add the ramen: -150.25 - 10.00 - 15.00 = -175.25, and the net
        // total is 3,000.00 - 1,375.25 = 1,624.75.
        const Rows flow{{"2024-01", "$3,000.00", "-$1,200.00", "$1,800.00"},
                        {"2024-02", "$0.00", "-$175.25", "-$175.25"},
                        {"Total", "$3,000.00", "-$1,375.25", "$1,624.75"}};
        QCOMPARE(f.tab(ReportsScreen::IncomeVsExpensesTab), flow);
        QCOMPARE(f.tab(ReportsScreen::CashFlowTab), flow);
        QCOMPARE(f.tab(ReportsScreen::AccountSummaryTab),
                 (Rows{{"Checking", "Checking", "-$200.00", "$1,734.75", "$1,534.75"},
                       {"Travel", "Savings", "$0.00", "-$15.00", "-$15.00"},
                       {"Odd", "Other", "$0.00", "$0.00", "$0.00"}}));
        QCOMPARE(f.tab(ReportsScreen::TransactionsTab),
                 (Rows{{shortDate(2024, 1, 5), "Checking", "Landlord", "Rent", "", "-$1,200.00"},
                       {shortDate(2024, 1, 15), "Checking", "Employer", "Salary", "", "$3,000.00"},
                       {shortDate(2024, 2, 10), "Checking", "Clinic", "Medical", "", "-$150.25"},
                       {shortDate(2024, 2, 12), "Checking", "Say \"hi\"", "", "", "-$10.00"},
                       {shortDate(2024, 2, 20), "Travel", "Ramen", "Food", "", "-$15.00"}}));
        QCOMPARE(f.yearOverYear2023To2024(),
                 (Rows{{"Food", "$0.00", "-$15.00", "-$15.00"},
                       {"Medical", "$0.00", "-$150.25", "-$150.25"},
                       {"Rent", "-$1,100.00", "-$1,200.00", "-$100.00"},
                       {"Salary", "$0.00", "$3,000.00", "$3,000.00"},
                       {"Uncategorized", "$0.00", "-$10.00", "-$10.00"}}));
    }

    // One currency other than dollars keeps the dollar texts in its own
    // digits, all accounts together as for one of them.
    void oneOtherCurrencyKeepsItsDigits_data()
    {
        // Both accounts share the currency under test, so the figures use the "$" form with that
        // currency's minor digits.
        QTest::addColumn<Currency>("currency");
        QTest::addColumn<Rows>("spending");
        QTest::addColumn<Rows>("flow");
        // -1500 and -800 add to -2300. In yen that reads as -$2,300, and in euros, with two
        // decimals, as -$23.00.
        QTest::newRow("yen") << Currency::JPY << Rows{{"Food", "-$2,300"}}
                             << Rows{{"2024-02", "$100,000", "-$2,300", "$97,700"},
                                     {"Total", "$100,000", "-$2,300", "$97,700"}};
        QTest::newRow("euro") << Currency::EUR << Rows{{"Food", "-$23.00"}}
                              << Rows{{"2024-02", "$1,000.00", "-$23.00", "$977.00"},
                                      {"Total", "$1,000.00", "-$23.00", "$977.00"}};
    }

    void oneOtherCurrencyKeepsItsDigits()
    {
        QFETCH(Currency, currency);
        QFETCH(Rows, spending);
        QFETCH(Rows, flow);
        // Uses the bare screen fixture so that only accounts in the chosen currency exist.
        ReportsScreenFixture f;
        const Account first = f.addAccount(QStringLiteral("First"), AccountType::Checking, currency, 0, 0);
        const Account second = f.addAccount(QStringLiteral("Second"), AccountType::Cash, currency, 0, 1);
        const Category food = f.addCategory(QStringLiteral("Food"));
        // Two entries on the same day in different accounts, both in Food, merge into one Food
        // row.
        f.add(first, QDate(2024, 2, 3), QStringLiteral("Ramen"), -1500, food);
        f.add(second, QDate(2024, 2, 3), QStringLiteral("Ramen"), -800, food);
        // Bonus has no category, so it shows as income in the flow but not in category spending,
        // which lists expenses only.
        f.add(second, QDate(2024, 2, 4), QStringLiteral("Bonus"), 100000, {});
        f.openScreen();
        f.screen->refresh();
        f.showYear2024();
        QCOMPARE(f.tab(ReportsScreen::CategorySpendingTab), spending);
        QCOMPARE(f.tab(ReportsScreen::IncomeVsExpensesTab), flow);
    }

    // Dollars, euros and yen: every tab's cells, per currency in the order of
    // the account list. The same payee, category, month and tax category
    // occur in several currencies, and are never added up.
    void mixedCurrenciesNeverAdd()
    {
        // Each currency's rows come in the order of the account list: dollars, euros, yen.
        MixedCurrencyFixture f;
        f.screen->refresh();
        f.showYear2024();

        // Medical occurs three times, once per currency. Within yen, Medical (-3,000) comes before
        // Food (-1,500 - 800 = -2,300).
        QCOMPARE(f.tab(ReportsScreen::CategorySpendingTab),
                 (Rows{{"Rent", "-1,200.00 USD"}, {"Medical", "-150.25 USD"}, {"Medical", "-40.00 EUR"},
                       {"Medical", "-3,000 JPY"}, {"Food", "-2,300 JPY"}}));
        QCOMPARE(f.tab(ReportsScreen::PayeeSummaryTab),
                 (Rows{{"Landlord", "-1,200.00 USD", "1"}, {"Clinic", "-150.25 USD", "1"},
                       {"Employer", "3,000.00 USD", "1"}, {"Clinic", "-40.00 EUR", "1"},
                       {"Employer", "2,500.00 EUR", "1"}, {"Clinic", "-3,000 JPY", "1"},
                       {"Ramen", "-2,300 JPY", "2"}, {"Bonus", "100,000 JPY", "1"}}));
        QCOMPARE(f.tab(ReportsScreen::TaxReportTab),
                 (Rows{{"Medical", "medical", "-150.25 USD"}, {"Medical", "medical", "-40.00 EUR"},
                       {"Medical", "medical", "-3,000 JPY"}}));
        // February yen expenses are -1,500 - 3,000 - 800 = -5,300. Months without a currency's
        // income still show a zero cell for it.
        const Rows flow{{"2024-01", "3,000.00 USD", "-1,200.00 USD", "1,800.00 USD"},
                        {"2024-01", "2,500.00 EUR", "0.00 EUR", "2,500.00 EUR"},
                        {"2024-01", "100,000 JPY", "0 JPY", "100,000 JPY"},
                        {"2024-02", "0.00 USD", "-150.25 USD", "-150.25 USD"},
                        {"2024-02", "0.00 EUR", "-40.00 EUR", "-40.00 EUR"},
                        {"2024-02", "0 JPY", "-5,300 JPY", "-5,300 JPY"},
                        {"Total", "3,000.00 USD", "-1,350.25 USD", "1,649.75 USD"},
                        {"Total", "2,500.00 EUR", "-40.00 EUR", "2,460.00 EUR"},
                        {"Total", "100,000 JPY", "-5,300 JPY", "94,700 JPY"}};
        QCOMPARE(f.tab(ReportsScreen::IncomeVsExpensesTab), flow);
        QCOMPARE(f.tab(ReportsScreen::CashFlowTab), flow);
        // The third column is each account's whole balance, regardless of period. Euros start at
        // zero, so their balance is 2,500.00 - 40.00.
        QCOMPARE(f.tab(ReportsScreen::AccountSummaryTab),
                 (Rows{{"Dollars", "Checking", "-200.00 USD", "1,749.75 USD", "1,549.75 USD"},
                       {"Euros", "Checking", "0.00 EUR", "2,460.00 EUR", "2,460.00 EUR"},
                       {"Yen", "Savings", "50,000 JPY", "93,500 JPY", "143,500 JPY"}}));
        QCOMPARE(f.tab(ReportsScreen::TransactionsTab),
                 (Rows{{shortDate(2024, 1, 5), "Dollars", "Landlord", "Rent", "", "-1,200.00 USD"},
                       {shortDate(2024, 1, 15), "Dollars", "Employer", "Salary", "", "3,000.00 USD"},
                       {shortDate(2024, 1, 20), "Euros", "Employer", "Salary", "", "2,500.00 EUR"},
                       {shortDate(2024, 1, 25), "Yen", "Bonus", "Salary", "", "100,000 JPY"},
                       {shortDate(2024, 2, 3), "Yen", "Ramen", "Food", "", "-1,500 JPY"},
                       {shortDate(2024, 2, 10), "Euros", "Clinic", "Medical", "", "-40.00 EUR"},
                       {shortDate(2024, 2, 11), "Dollars", "Clinic", "Medical", "", "-150.25 USD"},
                       {shortDate(2024, 2, 12), "Yen", "Clinic", "Medical", "", "-3,000 JPY"},
                       {shortDate(2024, 2, 20), "Yen", "Ramen", "Food", "", "-800 JPY"}}));
        // Category rows are sorted by name, and a category present in several currencies keeps a
        // row per currency, in account list order.
        QCOMPARE(f.yearOverYear2023To2024(),
                 (Rows{{"Food", "-1,200 JPY", "-2,300 JPY", "-1,100 JPY"},
                       {"Medical", "0.00 USD", "-150.25 USD", "-150.25 USD"},
                       {"Medical", "0.00 EUR", "-40.00 EUR", "-40.00 EUR"},
                       {"Medical", "0 JPY", "-3,000 JPY", "-3,000 JPY"},
                       {"Rent", "-1,100.00 USD", "-1,200.00 USD", "-100.00 USD"},
                       {"Salary", "0.00 USD", "3,000.00 USD", "3,000.00 USD"},
                       {"Salary", "0.00 EUR", "2,500.00 EUR", "2,500.00 EUR"},
                       {"Salary", "0 JPY", "100,000 JPY", "100,000 JPY"}}));

        // The accounts covered hold three currencies, even when the period's
        // rows are all in one.
        f.dateEdit("fromEdit")->setDate(QDate(2023, 1, 1));
        // January 2023 holds only dollar entries, yet codes stay on the figures. The codes follow
        // the covered accounts' currencies, not the rows shown.
        f.dateEdit("toEdit")->setDate(QDate(2023, 1, 31));
        QCOMPARE(f.tab(ReportsScreen::IncomeVsExpensesTab),
                 (Rows{{"2023-01", "0.00 USD", "-1,100.00 USD", "-1,100.00 USD"},
                       {"Total", "0.00 USD", "-1,100.00 USD", "-1,100.00 USD"}}));

        // One account is one currency; the tax report and the account summary
        // still cover all of them.
        f.showYear2024();
        f.chooseAccount(f.yen);
        // With the yen account chosen, amounts drop the code for the "$" form with yen's whole
        // digits, as for a single-currency book.
        QCOMPARE(f.tab(ReportsScreen::CategorySpendingTab), (Rows{{"Medical", "-$3,000"}, {"Food", "-$2,300"}}));
        QCOMPARE(f.tab(ReportsScreen::PayeeSummaryTab),
                 (Rows{{"Clinic", "-$3,000", "1"}, {"Ramen", "-$2,300", "2"}, {"Bonus", "$100,000", "1"}}));
        QCOMPARE(f.tab(ReportsScreen::CashFlowTab),
                 (Rows{{"2024-01", "$100,000", "$0", "$100,000"}, {"2024-02", "$0", "-$5,300", "-$5,300"},
                       {"Total", "$100,000", "-$5,300", "$94,700"}}));
        // The tax report keeps all three currency rows despite the yen filter. Its third row is
        // the yen one, in code form.
        QCOMPARE(f.tab(ReportsScreen::TaxReportTab).size(), 3);
        QCOMPARE(f.tab(ReportsScreen::TaxReportTab).at(2), (QStringList{"Medical", "medical", "-3,000 JPY"}));
        QCOMPARE(f.tab(ReportsScreen::AccountSummaryTab).at(2).at(4), QStringLiteral("143,500 JPY"));
        QCOMPARE(f.tab(ReportsScreen::TransactionsTab).last().at(5), QStringLiteral("-$800"));
        QCOMPARE(f.yearOverYear2023To2024().first(),
                 (QStringList{"Food", "-$1,200", "-$2,300", "-$1,100"}));
    }

    // One account's figures keep its digits; the tax report and the account
    // summary ignore the account filter.
    void accountFilter()
    {
        // The travel account here is in yen. Filtering to it turns the figures into the
        // single-currency form.
        ReportsFixture f;
        f.screen->refresh();
        f.showYear2024();
        f.chooseAccount(f.travel);
        // Only the ramen entry is in the travel account: -1500 yen shows as -$1,500.
        QCOMPARE(f.tab(ReportsScreen::CategorySpendingTab), (Rows{{"Food", "-$1,500"}}));
        QCOMPARE(f.tab(ReportsScreen::IncomeVsExpensesTab),
                 (Rows{{"2024-02", "$0", "-$1,500", "-$1,500"}, {"Total", "$0", "-$1,500", "-$1,500"}}));
        // Over both currencies whatever the filter.
        QCOMPARE(f.tab(ReportsScreen::TaxReportTab), (Rows{{"Medical", "medical", "-150.25 USD"}}));
        QCOMPARE(f.tab(ReportsScreen::AccountSummaryTab).size(), 3);
        QCOMPARE(f.tab(ReportsScreen::TransactionsTab).size(), 1);
    }

    void emptyPeriodHasNoTotalRow()
    {
        // The period is moved to 2030, where no entry falls, after the fixture's year has been
        // shown.
        ReportsFixture f;
        f.screen->refresh();
        f.showYear2024();
        // Tabs whose figures come from the period's entries must be empty, with no Total row over
        // nothing. The account summary and tax report are not checked.
        f.dateEdit("fromEdit")->setDate(QDate(2030, 1, 1));
        f.dateEdit("toEdit")->setDate(QDate(2030, 12, 31));
        for (int tab : {ReportsScreen::CategorySpendingTab, ReportsScreen::IncomeVsExpensesTab,
                        ReportsScreen::CashFlowTab, ReportsScreen::TransactionsTab})
            QVERIFY2(f.tab(tab).isEmpty(), qPrintable(QString::number(tab)));
    }

    void customPresetKeepsTheDatesAndEachChangeReruns()
    {
        // Reads the clock, since a preset is chosen before Custom and its dates are computed
        // against the real today.
        ReportsFixture f;
        f.screen->refresh();
        QComboBox *period = f.combo("periodCombo");
        // A preset fills the hidden date edits and shows a period label instead.
        period->setCurrentIndex(period->findText(QStringLiteral("Last Year")));
        const QDate lastYearStart(QDate::currentDate().year() - 1, 1, 1);
        QCOMPARE(f.dateEdit("fromEdit")->date(), lastYearStart);
        QVERIFY(f.dateEdit("fromEdit")->isHidden());
        QVERIFY(!findNamed<QLabel>(f.screen.get(), "periodLabel")->isHidden());

        // Switching to Custom keeps the preset's dates and swaps the label for the edits.
        period->setCurrentIndex(period->findText(QStringLiteral("Custom")));
        QCOMPARE(f.dateEdit("fromEdit")->date(), lastYearStart);
        QVERIFY(!f.dateEdit("fromEdit")->isHidden());
        QVERIFY(findNamed<QLabel>(f.screen.get(), "periodLabel")->isHidden());

        // From here each single date change reruns the current tab: 1 to 11 February holds only
        // the clinic entry.
        f.tabs()->setCurrentIndex(ReportsScreen::TransactionsTab);
        f.dateEdit("fromEdit")->setDate(QDate(2024, 2, 1));
        f.dateEdit("toEdit")->setDate(QDate(2024, 2, 11));
        QCOMPARE(cells(f.screen->tableForTab(ReportsScreen::TransactionsTab)).size(), 1);
        f.dateEdit("toEdit")->setDate(QDate(2024, 2, 29));
        // Widening the end to 29 February adds the 12th and the 20th: 3 rows.
        QCOMPARE(cells(f.screen->tableForTab(ReportsScreen::TransactionsTab)).size(), 3);
    }

    // Covers the fixture's 1999 entry, which falls before the All Time start.
    void allTimeStartsIn2000()
    {
        ReportsFixture f;
        f.screen->refresh();
        f.combo("periodCombo")->setCurrentIndex(f.combo("periodCombo")->findText(QStringLiteral("All Time")));
        const Rows rows = f.tab(ReportsScreen::TransactionsTab);
        // Six rows: the five 2024 entries and the 2023 rent.
        QCOMPARE(rows.size(), 6);
        for (const QStringList &row : rows)
            QVERIFY(row.at(2) != QLatin1String("Millennium"));
    }

    // Changes while shown rerun the report once per burst, with the filter
    // back on all accounts; changes while hidden wait for the next refresh.
    void dataChangesRerunOnceWhileShown()
    {
        // The screen is shown because a hidden screen does not rerun on data changes, as the
        // second half checks.
        ReportsFixture f;
        f.screen->show();
        f.screen->refresh();
        f.showYear2024();
        f.chooseAccount(f.checking);
        f.tabs()->setCurrentIndex(ReportsScreen::TransactionsTab);
        // The checking filter leaves the four checking entries of 2024.
        QCOMPARE(cells(f.screen->tableForTab(ReportsScreen::TransactionsTab)).size(), 4);

        // The debounce timer is reached by its object name, so the test can see a burst start it
        // and the rerun stop it.
        auto *timer = f.screen->findChild<QTimer *>(QStringLiteral("dataChangeTimer"));
        QVERIFY(timer);
        // A rerun empties the list, then fills it.
        QAbstractItemModel *entries = f.screen->tableForTab(ReportsScreen::TransactionsTab)->model();
        QSignalSpy resets(entries, &QAbstractItemModel::modelReset);
        // A rerun empties and then fills the table, giving two model resets, so half the resets is
        // the rerun count.
        const auto reruns = [&resets] { return resets.count() / 2; };
        for (int i = 0; i < 10; ++i)
            f.addTransaction(f.travel.id, QDate(2024, 3, 1), QStringLiteral("Burst %1").arg(i), -100);
        // No reset has happened yet: ten added entries only start the timer, and the report waits
        // for the burst to end.
        QCOMPARE(resets.count(), 0);
        QVERIFY(timer->isActive());
        // QTRY_COMPARE polls the event loop until the timer fires and one rerun has run. Exactly
        // two resets afterwards prove it ran once, not once per entry.
        QTRY_COMPARE(reruns(), 1);
        f.settle();
        QCOMPARE(resets.count(), 2);
        QVERIFY(!timer->isActive());
        // The rerun puts the account filter back on all accounts, so the list holds all 5 fixture
        // entries of 2024 plus the 10 burst entries: 15 rows.
        QCOMPARE(f.combo("accountCombo")->currentIndex(), 0);
        QCOMPARE(cells(f.screen->tableForTab(ReportsScreen::TransactionsTab)).size(), 15);

        // While hidden, a change neither starts the timer nor reruns. The later refresh picks up
        // the 16th entry.
        f.screen->hide();
        f.addTransaction(f.travel.id, QDate(2024, 3, 2), QStringLiteral("Hidden"), -100);
        QVERIFY(!timer->isActive());
        QCOMPARE(reruns(), 1);
        f.screen->show();
        f.screen->refresh();
        QCOMPARE(cells(f.screen->tableForTab(ReportsScreen::TransactionsTab)).size(), 16);
    }

    // A tab runs again when the data or a choice its figures depend on
    // changes, and only then: the account summary ignores the period and the
    // account, the year comparison the main period, the tax report the
    // account, the other tabs the compared periods.
    void onlyWhatATabDependsOnRunsItAgain_data()
    {
        // Each row pairs a tab with one kind of change and says whether that tab's model must
        // signal a new run.
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("runsAgain");
        const int summary = ReportsScreen::AccountSummaryTab;
        const int years = ReportsScreen::YearOverYearTab;
        const int tax = ReportsScreen::TaxReportTab;
        const int spending = ReportsScreen::CategorySpendingTab;
        const int entries = ReportsScreen::TransactionsTab;
        QTest::newRow("account summary, period") << summary << "period" << false;
        QTest::newRow("account summary, account") << summary << "account" << false;
        QTest::newRow("account summary, data") << summary << "data" << true;
        QTest::newRow("year over year, period") << years << "period" << false;
        QTest::newRow("year over year, compared periods") << years << "compared" << true;
        QTest::newRow("year over year, account") << years << "account" << true;
        QTest::newRow("year over year, data") << years << "data" << true;
        QTest::newRow("tax report, account") << tax << "account" << false;
        QTest::newRow("tax report, period") << tax << "period" << true;
        QTest::newRow("spending, period") << spending << "period" << true;
        QTest::newRow("spending, compared periods") << spending << "compared" << false;
        QTest::newRow("transactions, account") << entries << "account" << true;
        QTest::newRow("transactions, data") << entries << "data" << true;
    }

    // Every tab starts from a settled state with the 2024 period and the 2023 to 2024 comparison
    // already set, so a run is only caused by the change under test.
    void onlyWhatATabDependsOnRunsItAgain()
    {
        QFETCH(int, tab);
        QFETCH(QString, change);
        QFETCH(bool, runsAgain);
        ReportsFixture f;
        f.screen->show();
        f.screen->refresh();
        f.showYear2024();
        f.yearOverYear2023To2024();
        // Only the current tab runs when a choice changes. The change below is therefore made with
        // the tab under test on screen.
        f.tabs()->setCurrentIndex(tab);
        const Rows before = cells(f.screen->tableForTab(tab));
        QVERIFY(!before.isEmpty());
        QAbstractItemModel *model = f.screen->tableForTab(tab)->model();
        QSignalSpy cellsSet(model, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(model, &QAbstractItemModel::modelReset);
        // A run counts as any cell update or model reset on that tab's model, since a rerun may
        // use either.
        const auto ran = [&] { return cellsSet.count() + reset.count() > 0; };
        if (change == QLatin1String("period")) {
            f.dateEdit("toEdit")->setDate(QDate(2024, 6, 30));
        } else if (change == QLatin1String("account")) {
            f.chooseAccount(f.checking);
        } else if (change == QLatin1String("compared")) {
            f.dateEdit("period1FromEdit")->setDate(QDate(2023, 2, 1));
        } else {
            // A data change reaches the tab only after the debounce timer, so the test waits for
            // the run with a generous timeout. The other changes act directly.
            f.addTransaction(f.checking.id, QDate(2024, 3, 1), QStringLiteral("Late"), -100);
            QTRY_VERIFY_WITH_TIMEOUT(ran(), 60000);
        }
        f.settle();
        QCOMPARE(ran(), runsAgain);
        // When no rerun is due, the table must still hold the very same cells as before the
        // change.
        if (!runsAgain)
            QCOMPARE(cells(f.screen->tableForTab(tab)), before);
        f.settle();
        // Shown again after another tab, it is still the same run.
        f.tabs()->setCurrentIndex(tab == ReportsScreen::CategorySpendingTab ? ReportsScreen::PayeeSummaryTab
                                                                            : ReportsScreen::CategorySpendingTab);
        // The spies are cleared after switching away, so only signals from switching back are
        // counted. Returning to a tab whose figures are current must not run it again.
        cellsSet.clear();
        reset.clear();
        f.tabs()->setCurrentIndex(tab);
        QVERIFY(!ran());
    }

    // A run asked again before the first finished shows only the later
    // run's figures: after another period, another tab, or a data change
    // while it read.
    void onlyTheNewestRunIsShown_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("another period") << "period";
        QTest::newRow("another tab") << "tab";
        QTest::newRow("data changed") << "data";
    }

    // HeldReads holds each background read until released, which lets the test ask for a new run
    // while an older one is still reading.
    void onlyTheNewestRunIsShown()
    {
        QFETCH(QString, change);
        ReportsFixture f;
        f.screen->show();
        f.screen->refresh();
        f.settle();
        f.tabs()->setCurrentIndex(ReportsScreen::TransactionsTab);
        f.settle();
        // Each read waits until it is let go or released.
        HeldReads held;
        // The gate is cleared again at the end of the test so that later reads in teardown are not
        // held.
        f.screen->setReadGate(held.gate());
        QAbstractItemModel *entries = f.screen->tableForTab(ReportsScreen::TransactionsTab)->model();
        QList<int> shownRows;
        // Records the row count at each reset, so the test can check that every table shown before
        // the last was empty.
        connect(entries, &QAbstractItemModel::modelReset, entries,
                [&] { shownRows.append(entries->rowCount()); });

        // Selecting Custom and then setting two dates asks for three runs. The earlier ones are
        // let through by the gate, and the last is held.
        f.showYear2024(); // Custom, then its two dates: all but the last let go
        QVERIFY(f.screen->isBusy());
        QTRY_VERIFY(held.reads > 0);
        if (change == QLatin1String("period")) {
            f.dateEdit("fromEdit")->setDate(QDate(2024, 2, 1));
            held.released = true;
            // From 1 February to the year's end: the 10th, 12th and 20th, giving 3 rows.
            QCOMPARE(f.tab(ReportsScreen::TransactionsTab).size(), 3);
        } else if (change == QLatin1String("tab")) {
            f.tabs()->setCurrentIndex(ReportsScreen::PayeeSummaryTab);
            held.released = true;
            QCOMPARE(f.tab(ReportsScreen::PayeeSummaryTab).size(), 5);
            // The transactions table is left empty: the held run for it is not shown once another
            // tab is current.
            QVERIFY(entries->rowCount() == 0);
        } else {
            f.addTransaction(f.checking.id, QDate(2024, 3, 1), QStringLiteral("Late"), -100);
            held.released = true;
            // The read that saw the change is run again once it is shown.
            QTRY_COMPARE(shownRows.size() > 0 ? shownRows.last() : 0, 6);
        }
        f.settle();
        // Never a figure of an older choice: empty until the newest arrived.
        QVERIFY(!shownRows.isEmpty());
        // Every reset before the last leaves the table at zero rows, so figures of an older choice
        // never appear.
        for (int i = 0; i + 1 < shownRows.size(); ++i)
            QCOMPARE(shownRows.at(i), 0);
        // An empty gate lets further reads run unheld.
        f.screen->setReadGate({});
    }

    // Loading and clearing the sample data reach every tab, shown or not,
    // and what an export writes.
    void tabsShowTheSampleDataAsItStands()
    {
        // The default categories are created before the screen is built, as the sample data
        // presumably files entries under them.
        ReportsScreenFixture f;
        // Both tabs read empty at first, with no accounts yet.
        CategoryService(f.app()->database(), f.app()->categoryRepository()).ensureDefaultCategories();
        f.openScreen();
        f.screen->show();
        f.screen->refresh();
        QCOMPARE(f.tab(ReportsScreen::AccountSummaryTab).size(), 0);
        QCOMPARE(f.tab(ReportsScreen::TransactionsTab).size(), 0);
        f.combo("periodCombo")->setCurrentIndex(f.combo("periodCombo")->findText(QStringLiteral("All Time")));
        f.settle();

        const SampleDataService::Repositories repositories{
            f.app()->accountRepository(), f.app()->transactionRepository(), f.app()->recurringRepository(),
            f.app()->reconciliationRepository()};
        // The export path lives under the test registry's root, so each run writes into its own
        // test folder.
        const QString path = QDir(TestRegistry::rootPath()).filePath(QStringLiteral("summary.csv"));
        const auto exported = [&] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        };
        // Loading the sample data changes many rows in a burst. The current tab catches up through
        // the debounce timer, hence the QTRY.
        QVERIFY(SampleDataService(f.app()->database(), repositories).loadSampleData());
        // The tab on screen follows once the burst of changes is over.
        QTRY_COMPARE(f.tab(ReportsScreen::TransactionsTab).size(), 52);
        const Rows summary = f.tab(ReportsScreen::AccountSummaryTab);
        QCOMPARE(summary.size(), 3);
        QCOMPARE(summary.at(0).at(0), QStringLiteral("Main Checking"));
        // The account summary is the current tab after the tab call above, so the export writes
        // its rows.
        QVERIFY(f.exportTo(path));
        QVERIFY(exported().contains(QLatin1String("Main Checking")));

        // After clearing, the transactions table is already empty while the account summary may
        // still need the debounce run, hence only the second is polled.
        QVERIFY(SampleDataService(f.app()->database(), repositories).clearSampleData());
        QCOMPARE(f.tab(ReportsScreen::TransactionsTab).size(), 0);
        QTRY_COMPARE(f.tab(ReportsScreen::AccountSummaryTab).size(), 0);
        // An empty tab writes nothing: the file keeps the loaded figures' export.
        QVERIFY(!f.exportTo(path));
    }

    // Reports read the file the program holds or nothing: opened after the
    // data folder was moved away, a tab shows no figures of whatever the
    // path leads to now, says why, and nothing is made where the folder was.
    void reportsAfterTheDataFolderMovedSayWhy_data()
    {
        // DataFolderMove::Left names what stays at the old folder path: nothing, an empty folder,
        // or another database.
        QTest::addColumn<DataFolderMove::Left>("left");
        QTest::newRow("nothing left") << DataFolderMove::Left::Nothing;
        QTest::newRow("an empty folder left") << DataFolderMove::Left::EmptyFolder;
        QTest::newRow("another database left") << DataFolderMove::Left::OtherDatabase;
    }

    // The data is written before the folder is moved, and the screen is opened only afterwards.
    void reportsAfterTheDataFolderMovedSayWhy()
    {
        QFETCH(DataFolderMove::Left, left);
        ReportsScreenFixture f;
        const Account checking = f.addAccount(QStringLiteral("Checking"));
        f.add(checking, QDate(2024, 1, 5), QStringLiteral("Landlord"), -120000, f.addCategory(QStringLiteral("Rent")));
        // heldFile is the database file the app holds open. The move takes its whole folder away.
        const QString heldPath = f.app()->database()->heldFile().path;
        // The folder is moved only after the data is written and before the screen exists, so the
        // screen's first read meets the moved file.
        DataFolderMove move(QFileInfo(heldPath).absolutePath(), left);
        QVERIFY(move.isValid());

        f.openScreen();
        f.screen->show();
        f.screen->refresh();
        f.showYear2024();
        // The table stays empty whichever case is left behind, including another database at the
        // same path.
        QVERIFY(f.tab(ReportsScreen::TransactionsTab).isEmpty());
        QVERIFY(!f.errorLabel()->isHidden());
        QCOMPARE(f.errorLabel()->text(), QStringLiteral("This report cannot be shown: %1.")
                                             .arg(Database::Failure::fileMoved(heldPath).reason()));
        // pathUntouched checks that nothing was created or changed at the old path by the failed
        // read.
        QVERIFY(move.pathUntouched());
    }

    // A screen that read before the move keeps no connection to a file
    // that is no longer the data file: its next read stops with the reason,
    // as a new screen's does.
    void aScreenThatReadBeforeTheMoveSaysWhyAfterIt()
    {
        // The screen reads once before the move, so the test covers a screen with an earlier
        // successful read.
        ReportsFixture f;
        f.screen->show();
        f.screen->refresh();
        f.showYear2024();
        QVERIFY(!f.tab(ReportsScreen::TransactionsTab).isEmpty());
        QVERIFY(f.errorLabel()->isHidden());
        // The path is taken before the move, because the reason text names the path the program
        // held.
        const QString heldPath = f.app()->database()->heldFile().path;
        DataFolderMove move(QFileInfo(heldPath).absolutePath(), DataFolderMove::Left::OtherDatabase);
        QVERIFY(move.isValid());

        // The refresh's read fails in the background, so the label is polled until it appears.
        f.screen->refresh();
        QTRY_VERIFY(!f.errorLabel()->isHidden());
        QCOMPARE(f.errorLabel()->text(), QStringLiteral("This report cannot be shown: %1.")
                                             .arg(Database::Failure::fileMoved(heldPath).reason()));
        QVERIFY(f.tab(ReportsScreen::TransactionsTab).isEmpty());
        QVERIFY(move.pathUntouched());
    }

    // Each deposit is 5e18 units. Two of them make 1e19, above the signed 64-bit limit of about
    // 9.22e18, while one alone fits.
    void sumsTooLargeShowAnError_data()
    {
        QTest::addColumn<QList<QDate>>("dates");
        // Two deposits in one month overflow SQL's sum; in two months the
        // monthly figures fit but their total does not.
        QTest::newRow("in one month") << QList<QDate>{QDate(2024, 3, 1), QDate(2024, 3, 2)};
        QTest::newRow("in the total row") << QList<QDate>{QDate(2024, 3, 1), QDate(2024, 4, 1)};
    }

    // The deposits go into the account of unknown type, which has no tax category, so the tax
    // report keeps only the fixture's Medical row.
    void sumsTooLargeShowAnError()
    {
        QFETCH(QList<QDate>, dates);
        ReportsFixture f;
        // Each date gets one huge deposit on top of the fixture's entries.
        for (const QDate &date : dates)
            f.addTransaction(f.odd.id, date, QStringLiteral("Huge"), 5'000'000'000'000'000'000);
        f.screen->refresh();
        f.showYear2024();
        // The overflowing tab shows no rows and puts an error containing "too large" in the label.
        QVERIFY(f.tab(ReportsScreen::IncomeVsExpensesTab).isEmpty());
        QVERIFY(!f.errorLabel()->isHidden());
        QVERIFY(f.errorLabel()->text().contains(QLatin1String("too large")));
        // A tab whose figures fit shows them, without the error.
        QCOMPARE(f.tab(ReportsScreen::TaxReportTab).size(), 1);
        QVERIFY(f.errorLabel()->isHidden());
    }

    // FakePrompts collects message boxes instead of showing them, so the test can check that a
    // good export shows none.
    void exportWritesTheTableAsShown()
    {
        ReportsFixture f;
        FakePrompts prompts;
        f.screen->refresh();
        f.showYear2024();
        const QString path = QDir(TestRegistry::rootPath()).filePath(QStringLiteral("flow.csv"));

        f.tabs()->setCurrentIndex(ReportsScreen::IncomeVsExpensesTab);
        QVERIFY(f.exportTo(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Every field is quoted, including headers and totals, and each line ends with a bare
        // newline. The figures are the exact text shown on screen.
        QCOMPARE(QString::fromUtf8(file.readAll()),
                 QStringLiteral("\"Month\",\"Income\",\"Expenses\",\"Net\"\n"
                                "\"2024-01\",\"3,000.00 USD\",\"-1,200.00 USD\",\"1,800.00 USD\"\n"
                                "\"2024-02\",\"0.00 USD\",\"-160.25 USD\",\"-160.25 USD\"\n"
                                "\"2024-02\",\"0 JPY\",\"-1,500 JPY\",\"-1,500 JPY\"\n"
                                "\"Total\",\"3,000.00 USD\",\"-1,360.25 USD\",\"1,639.75 USD\"\n"
                                "\"Total\",\"0 JPY\",\"-1,500 JPY\",\"-1,500 JPY\"\n"));
        file.close();

        f.tabs()->setCurrentIndex(ReportsScreen::TransactionsTab);
        QVERIFY(f.exportTo(path));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        QCOMPARE(lines.at(0), QStringLiteral("\"Date\",\"Account\",\"Payee\",\"Category\",\"Memo\",\"Amount\""));
        QCOMPARE(lines.at(4), QStringLiteral("\"%1\",\"Checking\",\"Say \"\"hi\"\"\",\"\",\"\",\"-10.00 USD\"")
                                  .arg(shortDate(2024, 2, 12)));
        QCOMPARE(lines.at(5), QStringLiteral("\"%1\",\"Travel\",\"Ramen\",\"Food\",\"\",\"-1,500 JPY\"")
                                  .arg(shortDate(2024, 2, 20)));
        QVERIFY(prompts.messages.isEmpty());
    }

    // A full disk, or one that fills up during the export (a write cut
    // short): the earlier file stays as it was, no temporary file is left,
    // and the message gives the file layer's reason.
    void exportToAFullDiskFails_data()
    {
        // Free room left on the small disk before the export. It is less than the report needs in
        // each case, so the write fails at the start or partway.
        QTest::addColumn<int>("kibibytesFree");
        QTest::newRow("no room") << 0;
        QTest::newRow("4 KiB free") << 4;
        QTest::newRow("16 KiB free") << 16;
        QTest::newRow("32 KiB free") << 32;
    }

    // Six hundred entries over 200 dates from 1 March 2024 make the transactions table large
    // enough to overflow every free-room case.
    void exportToAFullDiskFails()
    {
        QFETCH(int, kibibytesFree);
        ReportsFixture f;
        FakePrompts prompts;
        // A report larger than the room left: some 60 KiB of CSV.
        for (int day = 0; day < 600; ++day)
            f.add(f.checking, QDate(2024, 3, 1).addDays(day % 200),
                  QStringLiteral("Payee with a long name to fill the report %1").arg(day), -100 - day, {});
        // The report is run before the disk is made, so only the export meets the full disk.
        f.screen->refresh();
        f.showYear2024();
        f.tabs()->setCurrentIndex(ReportsScreen::TransactionsTab);
        // A 256 KiB file system is mounted where allowed. Without the permission the test is
        // skipped, not failed.
        SmallFileSystem disk(256 * 1024);
        if (!disk.isMounted())
            QSKIP("mounting a small file system is not allowed here");
        const QString path = disk.filePath(QStringLiteral("transactions.csv"));
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write("earlier report\n") > 0);
        earlier.close();
        // fill leaves no room at all, and fillLeaving leaves the given number of bytes.
        QVERIFY(kibibytesFree == 0 ? disk.fill() : disk.fillLeaving(kibibytesFree * 1024));

        // The export fails, with one message titled Export Failed that carries the file layer's
        // error text.
        QVERIFY(!f.exportTo(path));
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages.at(0).title, QStringLiteral("Export Failed"));
        QVERIFY2(prompts.messages.at(0).text.contains(QLatin1String("No space left on device")),
            qPrintable(prompts.messages.at(0).text));
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("earlier report\n"));
        // Only the earlier file matches "transactions" in the folder, so no partly written or
        // temporary copy of the export is left behind.
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files).filter(QStringLiteral("transactions")),
                 QStringList{QStringLiteral("transactions.csv")});
    }

    // Covers a path whose folder does not exist, then an empty table.
    void failedOrEmptyExport()
    {
        ReportsFixture f;
        FakePrompts prompts;
        f.screen->refresh();
        f.showYear2024();
        f.tabs()->setCurrentIndex(ReportsScreen::PayeeSummaryTab);
        const QString missingFolder =
            QDir(TestRegistry::rootPath()).filePath(QStringLiteral("no-such-folder/payees.csv"));
        // A missing folder fails the export with one message and creates no file.
        QVERIFY(!f.exportTo(missingFolder));
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages.at(0).title, QStringLiteral("Export Failed"));
        QVERIFY(!QFile::exists(missingFolder));

        // An empty table writes nothing and says nothing, before any file dialog.
        f.dateEdit("fromEdit")->setDate(QDate(2030, 1, 1));
        f.dateEdit("toEdit")->setDate(QDate(2030, 1, 2));
        const QString path = QDir(TestRegistry::rootPath()).filePath(QStringLiteral("empty.csv"));
        // The 2030 dates leave the payee table empty. exportTo fails, and exportCurrentTab returns
        // before any file dialog.
        QVERIFY(!f.exportTo(path));
        // No new message appears: the count stays at the single one from the missing folder.
        f.screen->exportCurrentTab();
        QVERIFY(!QFile::exists(path));
        QCOMPARE(prompts.messages.size(), 1);
    }

    // A two-digit year typed into a period date lands in 1970-2069, in the
    // main period and in the compared periods, month-first and day-first.
    void typedTwoDigitYears_data()
    {
        // Each row names the edit, its display format, the year it shows first, the two digits
        // typed, and the year expected.
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("shownYear");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("year");
        for (const char *edit : {"fromEdit", "period2ToEdit"}) {
            for (const char *format : {"M/d/yy", "dd.MM.yy"}) {
                // The window is 1970 to 2069: "70" gives 1970, "69" gives 2069 and "00" gives
                // 2000.
                QTest::addRow("%s %s 99", edit, format) << edit << format << 2024 << "99" << 1999;
                QTest::addRow("%s %s 75", edit, format) << edit << format << 2024 << "75" << 1975;
                QTest::addRow("%s %s 70", edit, format) << edit << format << 2024 << "70" << 1970;
                QTest::addRow("%s %s 69", edit, format) << edit << format << 2024 << "69" << 2069;
                QTest::addRow("%s %s 00", edit, format) << edit << format << 2024 << "00" << 2000;
                // Whatever century the field showed before.
                QTest::addRow("%s %s 24 over 1995", edit, format) << edit << format << 1995 << "24" << 2024;
            }
        }
    }

    // Typing goes through real key events, so the window must be shown and exposed for focus to
    // work.
    void typedTwoDigitYears()
    {
        QFETCH(QString, edit);
        QFETCH(QString, format);
        QFETCH(int, shownYear);
        QFETCH(QString, typed);
        QFETCH(int, year);
        ReportsFixture f;
        f.screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.screen.get()));
        f.screen->refresh();
        f.showYear2024();
        f.tabs()->setCurrentIndex(ReportsScreen::YearOverYearTab);
        f.combo("compareCombo")->setCurrentIndex(3);
        // period2ToEdit is only visible on the year comparison tab with compareCombo at index 3,
        // which is why both are set first.
        QDateEdit *field = f.dateEdit(qPrintable(edit));
        QVERIFY(field->isVisible());
        // The format is set per row to cover a month-first and a day-first layout with two-digit
        // years.
        field->setDisplayFormat(format);
        field->setDate(QDate(shownYear, 6, 15));
        field->setFocus();
        // Selecting the year section makes the typed digits replace the year only. Enter commits
        // the typed value.
        field->setSelectedSection(QDateTimeEdit::YearSection);
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, Qt::Key_Enter);
        QCOMPARE(field->date(), QDate(year, 6, 15));
    }

    void columnWidths_data()
    {
        // Inputs are the width the label column needs, the widths each figure column needs, and
        // the viewport width. The expected result is the widths given, label first.
        QTest::addColumn<int>("labelNeeded");
        QTest::addColumn<QList<int>>("othersNeeded");
        QTest::addColumn<int>("available");
        QTest::addColumn<QList<int>>("expected");
        // 780 - 180 = 600 left, shared evenly: 200 for each of the three figure columns.
        QTest::newRow("room for all: figures share the rest")
            << 180 << QList<int>{90, 90, 90} << 780 << QList<int>{180, 200, 200, 200};
        QTest::newRow("short month labels")
            << 70 << QList<int>{100, 100, 100} << 700 << QList<int>{70, 210, 210, 210};
        // The figures need 240 of 800, so the label gets the other 560, less than its 600.
        QTest::newRow("a long label gives way to the figures")
            << 600 << QList<int>{120, 120} << 800 << QList<int>{560, 120, 120};
        // The figures need 600 of 800, which would leave 200, but the label keeps 800 x 2/5 = 320.
        // The total comes to 920.
        QTest::newRow("but keeps two fifths of the width")
            << 600 << QList<int>{200, 200, 200} << 800 << QList<int>{320, 200, 200, 200};
        // 500 - 100 leaves a share of 200 per figure. The 300-wide column keeps 300 and the other
        // gets its 200, for 600 in all.
        QTest::newRow("a figure wider than its share keeps its width")
            << 100 << QList<int>{300, 80} << 500 << QList<int>{100, 300, 200};
        // With no figure columns the label takes the whole width.
        QTest::newRow("label column alone") << 120 << QList<int>{} << 500 << QList<int>{500};
        // With no width available yet, each column simply gets the width it needs.
        QTest::newRow("not laid out yet") << 150 << QList<int>{90, 90} << 0 << QList<int>{150, 90, 90};
    }

    // columnWidths is static, so the sharing rules are tested without a table.
    void columnWidths()
    {
        QFETCH(int, labelNeeded);
        QFETCH(QList<int>, othersNeeded);
        QFETCH(int, available);
        QFETCH(QList<int>, expected);
        QCOMPARE(ReportsScreen::columnWidths(labelNeeded, othersNeeded, available), expected);
    }

    // A long payee is read whole on one line, and the figures beside it
    // share the rest of the table instead of the last one taking it all.
    void labelColumnFitsItsTextsAndFiguresShareTheRest()
    {
        // One long and one short payee in a single account. The long one sets the label column's
        // needed width.
        ReportsScreenFixture f;
        const Account checking = f.addAccount(QStringLiteral("Checking"), AccountType::Checking, Currency::USD, 0, 0);
        const QString longPayee = QStringLiteral("Northern Valley Electric and Water Cooperative");
        f.add(checking, QDate(2024, 3, 4), longPayee, -12345, {});
        f.add(checking, QDate(2024, 3, 9), QStringLiteral("Cafe"), -450, {});
        f.openScreen();
        f.screen->resize(900, 600);
        f.screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.screen.get()));
        f.screen->refresh();
        f.showYear2024();
        f.tabs()->setCurrentIndex(ReportsScreen::PayeeSummaryTab);
        f.settle();
        QCoreApplication::processEvents();

        QTableView *table = f.screen->tableForTab(ReportsScreen::PayeeSummaryTab);
        QVERIFY(!table->wordWrap());
        const QHeaderView *header = table->horizontalHeader();
        // No wrapping and a label column wider than the long payee's text means the name fits on
        // one line.
        QVERIFY(header->sectionSize(0) > table->fontMetrics().horizontalAdvance(longPayee));
        const int total = header->sectionSize(1);
        const int count = header->sectionSize(2);
        // The two figure columns share what is left equally, within 2 pixels of rounding.
        QVERIFY2(std::abs(total - count) <= 2, qPrintable(QStringLiteral("%1 and %2").arg(total).arg(count)));
        // Together the columns fill the viewport exactly, with no gap and no scrolling.
        QCOMPARE(header->sectionSize(0) + total + count, table->viewport()->width());

        // Narrower, the label keeps its width while the figures still fit.
        f.screen->resize(760, 600);
        QCoreApplication::processEvents();
        QVERIFY(header->sectionSize(0) > table->fontMetrics().horizontalAdvance(longPayee));
        QCOMPARE(header->sectionSize(0) + header->sectionSize(1) + header->sectionSize(2),
                 table->viewport()->width());

        // The list of entries keeps its amounts in view: payee, category and
        // memo give way to them.
        f.tabs()->setCurrentIndex(ReportsScreen::TransactionsTab);
        QCoreApplication::processEvents();
        QTableView *entries = f.screen->tableForTab(ReportsScreen::TransactionsTab);
        const QHeaderView *entryHeader = entries->horizontalHeader();
        QCOMPARE(entryHeader->length(), entries->viewport()->width());
        // The amount column is the last one. It must be wider than a sample amount's text, so
        // amounts stay readable while text columns shrink.
        const int amount = entryHeader->sectionSize(entryHeader->count() - 1);
        QVERIFY(amount > entries->fontMetrics().horizontalAdvance(QStringLiteral("-$123.45")));
    }

    void accountTypeTexts()
    {
        // Stored type texts match case-sensitively: "Checking" with a capital and the empty text
        // both fall to "Other".
        const QList<std::pair<const char *, const char *>> cases = {
            {"checking", "Checking"}, {"savings", "Savings"},       {"credit_card", "Credit Card"},
            {"cash", "Cash"},         {"investment", "Investment"}, {"loan", "Loan"},
            {"other", "Other"},       {"Checking", "Other"},        {"", "Other"}};
        // accountTypeText is static and takes the stored text as the database holds it.
        for (const auto &[stored, shown] : cases)
            QCOMPARE(ReportsScreen::accountTypeText(QLatin1String(stored)), QLatin1String(shown));
    }
};

// TALLYRA_TEST supplies the test's main, and the moc include builds the meta-object code for this
// file's QObject class.
TALLYRA_TEST(TestReportsScreen)
#include "test_reportsscreen.moc"

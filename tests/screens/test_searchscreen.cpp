/*
 * Drives the search screen the way a user would: filter combos, the typing delay, stale and failed
 * searches, column widths at the largest font, text criteria, date and cleared filters, the
 * 200-row limit, per-account digits, and the row menu with its actions. SearchFixture owns the
 * screen and counts each list a finished search produced by watching the model's reset signal. Its
 * readers (payees, cell, searchCount) first wait until no search is running, so every read sees
 * the newest finished search. Widgets are found by object name. Searches are started through
 * widget changes, through performSearch, or through reloadFilterCombos. Read gates from HeldReads
 * let tests stop a search in the middle of reading and release it later.
 */
#include "register/registerfixture.h"
#include "support/datafoldermove.h"
#include "support/testmain.h"
#include "support/waitwhile.h"

#include "data/transactionrepository.h"
#include "register/registermodel.h"
#include "screens/searchscreen.h"
#include "ui/thememanager.h"
#include "ui/uitestsupport.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <QTranslator>

#include <atomic>
#include <optional>

namespace {

// Two dollar accounts and a yen account with a few entries; the screen is
// set up as the main window shows it.
struct SearchFixture : AppFixture
{
    // Initialised in declaration order before the constructor body runs, so the accounts exist
    // before the screen is created.
    Account checking = addAccount(QStringLiteral("Checking"));
    Account savings = addAccount(QStringLiteral("Savings"), AccountType::Savings);
    // The yen account is there to show amounts with no decimal digits, next to the dollar
    // accounts.
    Account yen = addAccount(QStringLiteral("Yen"), AccountType::Savings, Currency::JPY);
    std::unique_ptr<SearchScreen> screen;
    // Lists a search brought; a list emptied for a newer search is none.
    int listings = 0;

    // The screen is built after the accounts and is owned by the fixture, so it is destroyed
    // before the base's data.
    SearchFixture()
    {
        screen = std::make_unique<SearchScreen>(app());
        // A reset while a search is still running is the list being emptied for a newer search, so
        // only resets seen after the search ended count. The screen is the connection's context,
        // so the lambda stops running once the screen is gone.
        QObject::connect(screen->model(), &QAbstractItemModel::modelReset, screen.get(), [this] {
            if (!screen->isSearching())
                ++listings;
        });
    }

    // Adds the entry, then, only when a change function is given, edits the copy and writes it
    // back; the returned transaction includes that change.
    Transaction add(const Account &account, const QDate &date, const QString &payee, qint64 amount,
                    const std::function<void(Transaction &)> &change = {})
    {
        Transaction t = addTransaction(account.id, date, payee, amount);
        if (change) {
            change(t);
            app()->transactionRepository()->update(t);
        }
        return t;
    }

    template <typename T> T *widget(const char *name) const { return findNamed<T>(screen.get(), name); }

    // Waits until the list shows the newest search.
    void settle() const { QVERIFY(waitWhile([this] { return screen->isSearching(); })); }

    // How many searches were listed.
    int searchCount() const
    {
        // Waiting first makes the count include a search that was asked for but had not yet
        // finished.
        settle();
        return listings;
    }

    // Payees in model row order, which is the order the screen lists them.
    QStringList payees() const
    {
        settle();
        QStringList out;
        for (int row = 0; row < screen->model()->rowCount(); ++row)
            out.append(screen->model()->rowAt(row).transaction.payee);
        return out;
    }

    QString cell(int row, int column) const
    {
        settle();
        return screen->model()->index(row, column).data().toString();
    }

    // -1 when the payee is not listed.
    int rowOf(const QString &payee) const { return int(payees().indexOf(payee)); }

    // Runs the menu entry of a row whose text is `text`; false when absent.
    bool choose(int row, const QString &text)
    {
        // The caller owns the menu; contextMenuForRow gives null for rows outside the list, as
        // menuEntriesFollowTheRow checks.
        const std::unique_ptr<QMenu> menu(screen->contextMenuForRow(row));
        if (!menu)
            return false;
        for (QAction *action : menu->actions()) {
            // Texts are compared with their '&' mnemonic markers, as in "Mark &Cleared".
            if (action->text() == text) {
                action->trigger();
                return true;
            }
        }
        return false;
    }

    QStringList menuTexts(int row) const
    {
        const std::unique_ptr<QMenu> menu(screen->contextMenuForRow(row));
        QStringList texts;
        for (QAction *action : menu->actions())
            texts.append(action->isSeparator() ? QStringLiteral("--") : action->text());
        return texts;
    }
};

} // namespace

class TestSearchScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Showing the window refills both combos and runs one search, with both
    // criteria back on "All".
    void reloadingTheCombosRunsOneSearch()
    {
        SearchFixture f;
        const Category rent = f.addCategory(QStringLiteral("Rent"));
        f.add(f.checking, QDate(2024, 1, 5), QStringLiteral("Landlord"), -100, [&](Transaction &t) {
            t.categoryId = rent.id;
        });
        f.add(f.savings, QDate(2024, 1, 6), QStringLiteral("Interest"), 5);
        // Refilling both combos runs exactly one search, not one per combo.
        f.screen->reloadFilterCombos();
        QCOMPARE(f.searchCount(), 1);
        QCOMPARE(f.payees(), QStringList({"Landlord", "Interest"}));

        auto *accounts = f.widget<QComboBox>("accountCombo");
        auto *categories = f.widget<QComboBox>("categoryCombo");
        accounts->setCurrentIndex(accounts->findData(f.savings.id));
        QCOMPARE(f.payees(), QStringList({"Interest"}));
        // Going back to "All" is the third search; settle() lets it finish before the category
        // changes.
        accounts->setCurrentIndex(0);
        f.settle();
        categories->setCurrentIndex(categories->findData(rent.id));
        QCOMPARE(f.payees(), QStringList({"Landlord"}));
        // The four searches traced: the reload, Savings, back to All, then Rent.
        QCOMPARE(f.searchCount(), 4);

        // A second reload adds only one search, and it also puts both combos back to their "All"
        // entry.
        f.screen->reloadFilterCombos();
        QCOMPARE(f.searchCount(), 5);
        QCOMPARE(accounts->currentIndex(), 0);
        QCOMPARE(categories->currentIndex(), 0);
        QCOMPARE(accounts->itemText(0), QStringLiteral("All Accounts"));
        QCOMPARE(categories->itemText(0), QStringLiteral("All Categories"));
        // "All Accounts" plus the three fixture accounts.
        QCOMPARE(accounts->count(), 4);
    }

    // Two categories of one name stay apart in the category choice.
    void sameNamedCategoriesAreTellable()
    {
        SearchFixture f;
        const Category housing = f.addCategory(QStringLiteral("Housing"));
        const Category car = f.addCategory(QStringLiteral("Car"));
        const Category houseRepairs = f.addCategory(QStringLiteral("Repairs"), housing.id);
        const Category carRepairs = f.addCategory(QStringLiteral("Repairs"), car.id);
        f.add(f.checking, QDate(2024, 1, 5), QStringLiteral("Roofer"), -100,
              [&](Transaction &t) { t.categoryId = houseRepairs.id; });
        f.add(f.checking, QDate(2024, 1, 6), QStringLiteral("Garage"), -100,
              [&](Transaction &t) { t.categoryId = carRepairs.id; });
        f.screen->reloadFilterCombos();
        auto *categories = f.widget<QComboBox>("categoryCombo");
        // The category is chosen by its parent path text; the plain name "Repairs" alone would
        // match both categories.
        categories->setCurrentIndex(categories->findText(QStringLiteral("Car > Repairs")));
        QCOMPARE(f.payees(), QStringList({"Garage"}));
    }

    void typingSearchesOnceAfterAPause()
    {
        SearchFixture f;
        f.add(f.checking, QDate(2024, 1, 5), QStringLiteral("Corner Shop"), -100);
        f.add(f.checking, QDate(2024, 1, 6), QStringLiteral("Bakery"), -100);
        f.screen->reloadFilterCombos();
        auto *timer = f.screen->findChild<QTimer *>(QStringLiteral("typingTimer"));
        QVERIFY(timer);
        // A single-shot 300 ms timer means each keystroke restarts the wait, and only the last
        // text is searched.
        QCOMPARE(timer->interval(), 300);
        QVERIFY(timer->isSingleShot());
        auto *edit = f.widget<QLineEdit>("searchEdit");
        // Three quick edits restart the same timer, so the search count stays at the first
        // reload's 1.
        for (const char *text : {"c", "co", "cor"})
            edit->setText(QLatin1String(text));
        QCOMPARE(f.searchCount(), 1);
        QVERIFY(timer->isActive());
        // Once the timer fires, one search runs for "cor", which matches only "Corner Shop" as a
        // prefix.
        QTRY_COMPARE(f.searchCount(), 2);
        QCOMPARE(f.payees(), QStringList({"Corner Shop"}));
        QVERIFY(!timer->isActive());
    }

    // A search asked again before the first finished lists only the later
    // search's rows, never the earlier's, not even for a moment.
    void onlyTheNewestSearchIsListed()
    {
        SearchFixture f;
        f.add(f.checking, QDate(2024, 1, 5), QStringLiteral("Corner Shop"), -100);
        f.add(f.checking, QDate(2024, 1, 6), QStringLiteral("Bakery"), -100);
        f.screen->reloadFilterCombos();
        QCOMPARE(f.payees().size(), 2);
        HeldReads held;
        // Every read of the database from now on passes through this gate, which the test can
        // count and release.
        f.screen->setReadGate(held.gate());
        QList<QStringList> listed;
        // Records the rows at each model reset, so a list that appears only for a moment would
        // still be seen.
        connect(f.screen->model(), &QAbstractItemModel::modelReset, f.screen.get(), [&] {
            QStringList shown;
            for (int row = 0; row < f.screen->model()->rowCount(); ++row)
                shown.append(f.screen->model()->rowAt(row).transaction.payee);
            listed.append(shown);
        });
        auto *edit = f.widget<QLineEdit>("searchEdit");
        edit->setText(QStringLiteral("corner"));
        f.screen->performSearch();
        QVERIFY(f.screen->isSearching());
        // Waits until the first search has reached its read and is held there before the second
        // one is asked for.
        QTRY_COMPARE(held.reads.load(), 1);
        edit->setText(QStringLiteral("bakery"));
        f.screen->performSearch();
        // Both searches are now held at the gate at the same time.
        QTRY_COMPARE(held.reads.load(), 2);
        held.released = true;
        QCOMPARE(f.payees(), QStringList({"Bakery"}));
        // Only two lists ever appeared: the empty one while the newer search ran, then Bakery's
        // rows. The Corner Shop result was dropped and never reached the model.
        QCOMPARE(listed, QList<QStringList>({{}, {"Bakery"}}));
        // The gate is taken off before held is destroyed at the end of the scope.
        f.screen->setReadGate({});
    }

    // While a newer search runs the list is empty and says it is searching;
    // the rows of the search before never stand under the new text. The
    // same search run again (after a row action) keeps its rows meanwhile.
    void aNewerSearchEmptiesTheListUntilItsRowsArrive()
    {
        SearchFixture f;
        f.add(f.checking, QDate(2024, 1, 5), QStringLiteral("Corner Shop"), -100);
        f.add(f.checking, QDate(2024, 1, 6), QStringLiteral("Bakery"), -100);
        f.screen->resize(800, 500);
        f.screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.screen.get()));
        f.screen->reloadFilterCombos();
        QCOMPARE(f.payees().size(), 2);

        HeldReads typed;
        f.screen->setReadGate(typed.gate());
        // This search is started by the typing timer, not by calling performSearch.
        f.widget<QLineEdit>("searchEdit")->setText(QStringLiteral("bakery"));
        QTRY_COMPARE(typed.reads.load(), 1);
        // While the new text's search is held, the list is empty instead of showing the previous
        // all-rows result.
        QCOMPARE(f.screen->model()->rowCount(), 0);
        auto *searching = f.widget<QLabel>("searchingLabel");
        QVERIFY(searching);
        QVERIFY(searching->isVisible());
        typed.released = true;
        QCOMPARE(f.payees(), QStringList({"Bakery"}));
        QVERIFY(!searching->isVisible());

        HeldReads again;
        f.screen->setReadGate(again.gate());
        // The same criteria run again, as after a row action.
        f.screen->performSearch();
        QTRY_COMPARE(again.reads.load(), 1);
        // A repeat of the same search keeps its one row and hides the searching label while it
        // runs.
        QCOMPARE(f.screen->model()->rowCount(), 1);
        QVERIFY(!searching->isVisible());
        again.released = true;
        QCOMPARE(f.payees(), QStringList({"Bakery"}));
        f.screen->setReadGate({});
    }

    // At the largest font, in English and German, a 1024x768 window and
    // one of the window's first size show every date, number and amount
    // whole; the payee keeps more than its title and at least what the memo
    // gets, no title is cut inside its first word, and nothing scrolls
    // sideways. The font is changed while the window is open.
    void columnsAtTheLargestFont_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QSize>("size");
        // An empty catalogue means English; the German rows load the same catalogue as the
        // program.
        const QString german = QStringLiteral(":/i18n/tallyra_de.qm");
        QTest::newRow("English") << QString() << QSize(1024, 768);
        QTest::newRow("German") << german << QSize(1024, 768);
        // The smaller size is the window's first size, the tighter of the two cases.
        QTest::newRow("English, first size") << QString() << QSize(800, 550);
        QTest::newRow("German, first size") << german << QSize(800, 550);
    }

    void columnsAtTheLargestFont()
    {
        QFETCH(QString, catalogue);
        QFETCH(QSize, size);
        // Installed before the fixture, so the screen is built with translated titles.
        QTranslator translator;
        if (!catalogue.isEmpty()) {
            QVERIFY(translator.load(catalogue));
            QCoreApplication::installTranslator(&translator);
        }
        // The guard removes the translator on every exit, including an early return from a failed
        // QVERIFY. It is declared after the translator, so it runs before the translator is
        // destroyed.
        const auto removeTranslator = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
        // Built before the fixture, so it is destroyed after the screen.
        UiStateGuard guard;
        SearchFixture f;
        const Category food = f.addCategory(QStringLiteral("Groceries and Household"));
        const QString memo = QStringLiteral("Weekly shopping for the family, paid by card at the till");
        // Thirty rows, dated back one day at a time from 2026-12-12, alternate between a wide
        // deposit (even i) and a wider payment (odd i). Check numbers are "104" plus two digits,
        // for example i = 7 gives "10407".
        for (int i = 0; i < 30; ++i) {
            f.add(f.checking, QDate(2026, 12, 12).addDays(-i), QStringLiteral("Zed Hardware Supplies %1").arg(i),
                  i % 2 ? -888888888 : 123456789, [&](Transaction &t) {
                      t.memo = memo;
                      t.checkNumber = QStringLiteral("104%1").arg(i, 2, 10, QLatin1Char('0'));
                      t.categoryId = food.id;
                      t.cleared = true;
                  });
        }
        f.screen->resize(size);
        f.screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.screen.get()));
        f.screen->reloadFilterCombos();
        QCOMPARE(f.payees().size(), 30);
        // The font is enlarged after the window is open, so the columns must be resized for the
        // change and not only at creation.
        f.app()->themeManager()->setFontScale(160);
        // Lets the font change reach the table before anything is measured.
        settleEvents();

        QTableView *table = f.screen->table();
        QHeaderView *header = table->horizontalHeader();
        QCOMPARE(table->font().pointSize(), ThemeManager::scaledFont().pointSize());
        const QFontMetrics cells(table->font());
        const QFontMetrics titles(header->font());
        // Horizontal room taken around a cell's text on both sides: twice the focus frame margin
        // plus one. With a margin of 2 that is 6 pixels.
        const int cellMargin = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
        const int titleMargin = 2 * table->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        // Only these columns must show every cell whole; payee, memo and category may be cut.
        for (int column : {RegisterModel::DateColumn, RegisterModel::CheckNumberColumn, RegisterModel::PaymentColumn,
                           RegisterModel::DepositColumn, RegisterModel::ClearedColumn}) {
            for (int row = 0; row < f.screen->model()->rowCount(); ++row) {
                const QModelIndex index = f.screen->model()->index(row, column);
                const QVariant font = index.data(Qt::FontRole);
                // A cell may carry its own font; it must still have the scaled size and is
                // measured with that font.
                const QFontMetrics metrics = font.isValid() ? QFontMetrics(font.value<QFont>()) : cells;
                if (font.isValid())
                    QCOMPARE(font.value<QFont>().pointSize(), ThemeManager::scaledFont().pointSize());
                const QString text = index.data().toString();
                QVERIFY2(metrics.horizontalAdvance(text) + cellMargin <= header->sectionSize(column), qPrintable(text));
            }
        }
        for (int column = 0; column < RegisterModel::ColumnCount; ++column) {
            if (table->isColumnHidden(column))
                continue;
            const QString title = f.screen->model()->headerData(column, Qt::Horizontal).toString();
            // Only the first word must fit, so a title may be cut but never inside its first word;
            // SectionSkipEmpty ignores leading blanks.
            const QString firstWord = title.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
            QVERIFY2(titles.horizontalAdvance(firstWord) + titleMargin <= header->sectionSize(column),
                     qPrintable(title));
        }
        const QString payeeTitle =
            f.screen->model()->headerData(RegisterModel::PayeeColumn, Qt::Horizontal).toString();
        // The payee must be strictly wider than its title, and no narrower than the memo.
        QVERIFY(header->sectionSize(RegisterModel::PayeeColumn) > titles.horizontalAdvance(payeeTitle) + titleMargin);
        QVERIFY(header->sectionSize(RegisterModel::PayeeColumn) >= header->sectionSize(RegisterModel::MemoColumn));
        // The columns fill the list, and nothing scrolls sideways.
        int shown = 0;
        for (int column = 0; column < RegisterModel::ColumnCount; ++column)
            shown += table->isColumnHidden(column) ? 0 : header->sectionSize(column);
        // The visible sections together must equal the viewport's width exactly: no gap on the
        // right and no overflow.
        QCOMPARE(shown, table->viewport()->width());
        QVERIFY(!table->horizontalScrollBar()->isVisible());
    }

    void textCriteria_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("payees");
        // A text of blanks alone sets no criterion, so every row is listed.
        QTest::newRow("blanks list everything") << "   " << QStringList({"Corner Shop", "Bakery", "Corner Cafe"});
        // Punctuation is dropped, leaving no term, so every row is listed again.
        QTest::newRow("punctuation is no term") << " ?!- " << QStringList({"Corner Shop", "Bakery", "Corner Cafe"});
        // Each word must prefix some word of the row: "cor" matches both Corner rows, but "sh"
        // matches only "Shop".
        QTest::newRow("prefixes of words") << "cor sh" << QStringList({"Corner Shop"});
        // "1042" is only Bakery's check number, so a check-number match lists Bakery.
        QTest::newRow("memo and check number") << "1042" << QStringList({"Bakery"});
        // "OR" is searched as a plain word and matches no row.
        QTest::newRow("operator words are words") << "OR" << QStringList();
    }

    void textCriteria()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, payees);
        SearchFixture f;
        f.add(f.checking, QDate(2024, 1, 5), QStringLiteral("Corner Shop"), -100);
        f.add(f.checking, QDate(2024, 1, 6), QStringLiteral("Bakery"), -100,
              [](Transaction &t) { t.checkNumber = QStringLiteral("1042"); });
        f.add(f.savings, QDate(2024, 1, 7), QStringLiteral("Corner Cafe"), -100);
        f.widget<QLineEdit>("searchEdit")->setText(text);
        // Called directly so the test does not wait for the typing timer; payees() then waits for
        // the result.
        f.screen->performSearch();
        QCOMPARE(f.payees(), payees);
    }

    void datesAndClearedOnly()
    {
        SearchFixture f;
        // Two months back, three days back (the only cleared entry), and today.
        f.add(f.checking, QDate::currentDate().addMonths(-2), QStringLiteral("Old"), -100);
        f.add(f.checking, QDate::currentDate().addDays(-3), QStringLiteral("Recent"), -100,
              [](Transaction &t) { t.cleared = true; });
        f.add(f.checking, QDate::currentDate(), QStringLiteral("Today"), -100);
        f.screen->reloadFilterCombos();
        QCOMPARE(f.payees().size(), 3);

        auto *from = f.widget<QDateEdit>("fromEdit");
        auto *range = f.widget<QCheckBox>("dateRangeCheck");
        // The from-date stays disabled until the range box is ticked, and it starts one month
        // before today.
        QVERIFY(!from->isEnabled());
        QCOMPARE(from->date(), QDate::currentDate().addMonths(-1));
        from->setDate(QDate::currentDate().addDays(-5));
        // Changing the date while the range is off runs no search.
        QCOMPARE(f.searchCount(), 1); // not ticked: no search
        range->setChecked(true);
        QVERIFY(from->isEnabled());
        QCOMPARE(f.searchCount(), 2);
        // From five days back: Old falls outside, Recent and Today remain.
        QCOMPARE(f.payees(), QStringList({"Recent", "Today"}));
        f.widget<QDateEdit>("toEdit")->setDate(QDate::currentDate().addDays(-1));
        // Ending yesterday leaves only Recent.
        QCOMPARE(f.payees(), QStringList({"Recent"}));

        range->setChecked(false);
        f.widget<QCheckBox>("clearedCheck")->setChecked(true);
        // With the range off and cleared-only on, only the cleared Recent remains.
        QCOMPARE(f.payees(), QStringList({"Recent"}));
        f.widget<QCheckBox>("clearedCheck")->setChecked(false);
        QCOMPARE(f.payees().size(), 3);
    }

    // The newest 200 are listed, oldest first; entries of one day keep the
    // query's order, newest created first.
    void atMost200NewestShownOldestFirst()
    {
        SearchFixture f;
        // 205 entries on days 0 to 204, then three more on day 204, make 208 in all.
        for (int i = 0; i < 205; ++i)
            f.add(f.checking, QDate(2020, 1, 1).addDays(i), QStringLiteral("Entry %1").arg(i), -100);
        for (int i = 0; i < 3; ++i)
            f.add(f.savings, QDate(2020, 1, 1).addDays(204), QStringLiteral("Same %1").arg(i), -1);
        f.screen->reloadFilterCombos();
        const QStringList payees = f.payees();
        QCOMPARE(payees.size(), 200);
        // Keeping the newest 200 of 208 drops the eight oldest, Entry 0 to Entry 7, so Entry 8
        // comes first.
        QCOMPARE(payees.first(), QStringLiteral("Entry 8"));
        // Day 204 is the last day. Its rows come newest created first: the three Same entries in
        // reverse order, then Entry 204, which was made before them.
        QCOMPARE(payees.mid(196), QStringList({"Same 2", "Same 1", "Same 0", "Entry 204"}));
        // Header clicks do not sort.
        QVERIFY(!f.screen->table()->isSortingEnabled());
        // Rows come from several accounts, so the running balance column is hidden.
        QVERIFY(f.screen->table()->isColumnHidden(RegisterModel::BalanceColumn));
    }

    void rowsShowTheirAccountsDigits()
    {
        SearchFixture f;
        f.add(f.yen, QDate(2024, 1, 5), QStringLiteral("Ramen"), -1500);
        f.add(f.checking, QDate(2024, 1, 6), QStringLiteral("Coffee"), -1500);
        f.add(f.yen, QDate(2024, 1, 7), QStringLiteral("Refund"), 120000);
        f.screen->reloadFilterCombos();
        // The same stored -1500 reads 1,500 in the yen account and 15.00 in the dollar account.
        QCOMPARE(f.cell(f.rowOf("Ramen"), RegisterModel::PaymentColumn), QStringLiteral("1,500"));
        QCOMPARE(f.cell(f.rowOf("Coffee"), RegisterModel::PaymentColumn), QStringLiteral("15.00"));
        QCOMPARE(f.cell(f.rowOf("Refund"), RegisterModel::DepositColumn), QStringLiteral("120,000"));
    }

    void menuEntriesFollowTheRow()
    {
        SearchFixture f;
        f.add(f.checking, QDate(2024, 1, 5), QStringLiteral("Plain"), -100);
        f.add(f.checking, QDate(2024, 1, 6), QStringLiteral("Cleared split"), -100, [](Transaction &t) {
            t.cleared = true;
            t.isSplit = true;
        });
        f.add(f.checking, QDate(2024, 1, 7), QStringLiteral("Reconciled"), -100, [](Transaction &t) {
            t.cleared = true;
            t.reconciled = true;
        });
        f.screen->reloadFilterCombos();
        // A plain row offers Split Transaction and Mark Cleared.
        QCOMPARE(f.menuTexts(f.rowOf("Plain")),
                 QStringList({"Show &Details...", "&Split Transaction...", "&Edit in Dialog...", "D&uplicate...",
                              "Mark &Cleared", "--", "&Delete..."}));
        // A split row offers Edit Splits instead, and a cleared row offers Mark Uncleared.
        QCOMPARE(f.menuTexts(f.rowOf("Cleared split")),
                 QStringList({"Show &Details...", "Edit &Splits...", "&Edit in Dialog...", "D&uplicate...",
                              "Mark &Uncleared", "--", "&Delete..."}));
        // A reconciled row has no cleared entry at all.
        QCOMPARE(f.menuTexts(f.rowOf("Reconciled")),
                 QStringList({"Show &Details...", "&Split Transaction...", "&Edit in Dialog...", "D&uplicate...",
                              "--", "&Delete..."}));
        // There are three rows (0 to 2), so row 3 and -1 give no menu.
        QVERIFY(!f.screen->contextMenuForRow(3));
        QVERIFY(!f.screen->contextMenuForRow(-1));
    }

    void clearedMarkAndDelete()
    {
        SearchFixture f;
        FakePrompts prompts;
        const Transaction rent = f.add(f.checking, QDate(2024, 1, 5), QStringLiteral("Rent"), -100);
        f.add(f.checking, QDate(2024, 1, 6), QStringLiteral("Other"), -100);
        f.screen->reloadFilterCombos();

        QVERIFY(f.choose(f.rowOf("Rent"), QStringLiteral("Mark &Cleared")));
        QVERIFY(f.app()->transactionRepository()->findById(rent.id)->cleared);
        // "C" in the cleared column shows the list was refreshed from the store.
        QCOMPARE(f.cell(f.rowOf("Rent"), RegisterModel::ClearedColumn), QStringLiteral("C"));

        // The delete prompt is answered No: the row stays and no search runs.
        prompts.answerYes = false;
        const int before = f.searchCount();
        QVERIFY(f.choose(f.rowOf("Rent"), QStringLiteral("&Delete...")));
        QCOMPARE(f.payees(), QStringList({"Rent", "Other"}));
        QCOMPARE(f.searchCount(), before);
        prompts.answerYes = true;
        QVERIFY(f.choose(f.rowOf("Rent"), QStringLiteral("&Delete...")));
        QCOMPARE(f.payees(), QStringList({"Other"}));
        // The deletion is soft: findById still returns the row, now with deletedAt set.
        QVERIFY(f.app()->transactionRepository()->findById(rent.id)->deletedAt.has_value());
    }

    void dialogActions()
    {
        SearchFixture f;
        FakePrompts prompts;
        f.add(f.checking, QDate(2024, 1, 5), QStringLiteral("Rent"), -100);
        f.screen->reloadFilterCombos();

        // Details re-runs the search even when nothing changed.
        int before = f.searchCount();
        QString shown;
        // Each dialog run takes the next queued step; this one only records the dialog's class
        // name.
        prompts.steps.append(inspect([&](QDialog *d) {
            shown = d->metaObject()->className();
        }));
        QVERIFY(f.choose(0, QStringLiteral("Show &Details...")));
        QCOMPARE(shown, QStringLiteral("TransactionDetailsDialog"));
        QCOMPARE(f.searchCount(), before + 1);

        // A cancelled form changes nothing and searches nothing.
        before = f.searchCount();
        // This step records the class but does not accept the dialog, so the split editor is
        // cancelled.
        prompts.steps.append(inspect([&](QDialog *d) { shown = d->metaObject()->className(); }));
        QVERIFY(f.choose(0, QStringLiteral("&Split Transaction...")));
        QCOMPARE(shown, QStringLiteral("SplitEditorDialog"));
        QCOMPARE(f.searchCount(), before);

        FormInput edited;
        edited.payee = QStringLiteral("Landlord");
        edited.cents = 12500;
        prompts.steps.append(acceptForm(edited));
        QVERIFY(f.choose(0, QStringLiteral("&Edit in Dialog...")));
        QCOMPARE(f.payees(), QStringList({"Landlord"}));
        // The edited form's 12500 shows as 125.00 in the payment column.
        QCOMPARE(f.cell(0, RegisterModel::PaymentColumn), QStringLiteral("125.00"));

        FormInput copy;
        copy.payee = QStringLiteral("Landlord copy");
        copy.cents = 5000;
        prompts.steps.append(acceptForm(copy));
        QVERIFY(f.choose(0, QStringLiteral("D&uplicate...")));
        QCOMPARE(f.payees().size(), 2);
        QVERIFY(f.payees().contains(QStringLiteral("Landlord copy")));
        // Four dialogs ran: details, split editor, edit form and duplicate form.
        QCOMPARE(prompts.dialogRuns, 4);
    }

    void doubleClickAsksForAnEdit()
    {
        SearchFixture f;
        FakePrompts prompts;
        const Transaction rent = f.add(f.checking, QDate(2024, 1, 5), QStringLiteral("Rent"), -100);
        f.screen->reloadFilterCombos();
        f.settle();
        // Records every editTransactionRequested emission so its count and transaction id can be
        // checked.
        QSignalSpy requested(f.screen.get(), &SearchScreen::editTransactionRequested);
        QString shown;
        prompts.steps.append(inspect([&](QDialog *d) { shown = d->metaObject()->className(); }));
        QTableView *table = f.screen->table();
        // The signal is emitted directly, so no mouse events or window are needed.
        Q_EMIT table->doubleClicked(table->model()->index(0, RegisterModel::PayeeColumn));
        QCOMPARE(requested.count(), 1);
        QCOMPARE(requested.at(0).at(0).toString(), rent.id);
        // Besides announcing the request, the screen opened the transaction form itself.
        QCOMPARE(shown, QStringLiteral("TransactionFormDialog"));
    }

    // A search that cannot run says why in the window itself, and the list
    // neither stays "Searching…" nor reads as a search that found nothing:
    // after the data folder was moved away (nothing is made where it was),
    // and after the data file's journal was removed, before the search
    // first read the file or with only the newest rows left in the journal.
    void aFailedSearchSaysWhyInTheWindow_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("data folder moved") << "moved";
        QTest::newRow("journal removed") << "journal";
        QTest::newRow("journal removed after a checkpoint") << "checkpointed journal";
    }

    void aFailedSearchSaysWhyInTheWindow()
    {
        QFETCH(QString, fault);
        SearchFixture f;
        if (fault == QLatin1String("checkpointed journal"))
            QVERIFY(f.execSql(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")));
        f.add(f.checking, QDate(2024, 1, 5), QStringLiteral("Grocer"), -500);
        f.screen->resize(800, 500);
        f.screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.screen.get()));
        // The database file the app holds open; the folder move and the journal removal work from
        // this path.
        const QString heldPath = f.app()->database()->heldFile().path;
        std::optional<DataFolderMove> move;
        QString reason;
        if (fault == QLatin1String("moved")) {
            move.emplace(QFileInfo(heldPath).absolutePath(), DataFolderMove::Left::EmptyFolder);
            QVERIFY(move->isValid());
            // The reason the database gives for a moved file, used to build the exact expected
            // message.
            reason = Database::Failure::fileMoved(heldPath).reason();
        } else {
            // Removes SQLite's write-ahead journal that sits beside the data file.
            QVERIFY(QFile::remove(heldPath + QStringLiteral("-wal")));
        }
        QSignalSpy messages(f.screen.get(), &SearchScreen::errorMessage);
        auto *edit = f.widget<QLineEdit>("searchEdit");
        // Typing goes through the timer, the same path a user would take.
        QTest::keyClicks(edit, QStringLiteral("Grocer"));
        // Waits up to 30 seconds for the screen to report the failure.
        QVERIFY(messages.wait(30000));
        f.settle();

        // Where the file cannot be read, SQLite's reason, which depends on what it read first.
        const QString said = messages.first().first().toString();
        if (move)
            QCOMPARE(said, QStringLiteral("The search could not be run: %1.").arg(reason));
        else
            QVERIFY2(said.startsWith(QStringLiteral("The search could not be run: ")) && said.size() > 32, qPrintable(said));
        auto *error = f.widget<QLabel>("errorLabel");
        QVERIFY(error);
        QVERIFY(error->isVisible());
        QCOMPARE(error->text(), said);
        QVERIFY(!f.widget<QLabel>("searchingLabel")->isVisible());
        QCOMPARE(f.screen->model()->rowCount(), 0);
        // Only the moved folder can be put back; the journal cases end here.
        if (!move)
            return;
        // The move must not have made a new file or folder where the data used to be.
        QVERIFY(move->pathUntouched());

        // With the folder back, the next search lists its rows and the reason goes.
        move.reset();
        // The added space triggers a new search; the trailing blank adds no term, so "Grocer" is
        // found.
        QTest::keyClick(edit, Qt::Key_Space);
        QTRY_COMPARE(f.payees(), QStringList({"Grocer"}));
        QVERIFY(!error->isVisible());
        QVERIFY(!f.widget<QLabel>("searchingLabel")->isVisible());
    }

    // A row changed or deleted after the search is not acted on: the user is
    // told and the list shows what is stored.
    void rowChangedAfterTheSearch()
    {
        SearchFixture f;
        FakePrompts prompts;
        Transaction rent = f.add(f.checking, QDate(2024, 1, 5), QStringLiteral("Rent"), -100);
        const Transaction fee = f.add(f.checking, QDate(2024, 1, 6), QStringLiteral("Fee"), -5);
        f.screen->reloadFilterCombos();
        // The menu is built before the change, so it still offers "Mark &Cleared".
        const std::unique_ptr<QMenu> menu(f.screen->contextMenuForRow(f.rowOf("Rent")));

        // Reconciled elsewhere while the menu still offers "Mark Cleared".
        rent.cleared = true;
        rent.reconciled = true;
        // Raising the version and update time makes the stored row differ from the one the search
        // listed.
        rent.version += 1;
        rent.updatedAt = rent.updatedAt.addSecs(1);
        QVERIFY(f.app()->transactionRepository()->update(rent));
        for (QAction *action : menu->actions()) {
            if (action->text() == QLatin1String("Mark &Cleared"))
                action->trigger();
        }
        const std::optional<Transaction> stored = f.app()->transactionRepository()->findById(rent.id);
        // The stale action was refused: the row stays reconciled, and one "Transaction Changed"
        // message is shown.
        QVERIFY(stored->cleared && stored->reconciled);
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages.at(0).title, QStringLiteral("Transaction Changed"));
        // "R" shows the list was reloaded to show what is stored.
        QCOMPARE(f.cell(f.rowOf("Rent"), RegisterModel::ClearedColumn), QStringLiteral("R"));

        QVERIFY(f.app()->transactionRepository()->softDelete(fee.id));
        // The callback would abort the test if it ran; it returns true only to fit the expected
        // signature.
        f.screen->applyToRow(f.rowOf("Fee"), [](const Transaction &) {
            qFatal("acted on a deleted row");
            return true;
        });
        QCOMPARE(prompts.messages.size(), 2);
        // The deleted Fee row is reported with a second message and dropped from the list, and no
        // dialog is opened.
        QCOMPARE(f.payees(), QStringList({"Rent"}));
        QCOMPARE(prompts.dialogRuns, 0);

        // Rows outside the list are ignored.
        f.screen->applyToRow(5, [](const Transaction &) { return true; });
        QCOMPARE(prompts.messages.size(), 2);
    }
};

TALLYRA_TEST(TestSearchScreen)
#include "test_searchscreen.moc"

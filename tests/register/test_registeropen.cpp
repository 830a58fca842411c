#include "registerharness.h"
#include "support/datafoldermove.h"
#include "support/testmain.h"
#include "support/waitwhile.h"

#include "data/preferencesrepository.h"
#include "data/transactionrepository.h"
#include "register/dateentry.h"
#include "register/registerfilter.h"
#include "register/registerloader.h"

#include <QAbstractItemModelTester>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>

#include <limits>

namespace {

// What the window shows: the visible cells as painted, the scroll position,
// the current cell and the header's sums.
QStringList screenful(RegisterHarness &h)
{
    RegisterTableView *table = h.table();
    const QAbstractItemModel *model = table->model();
    QStringList lines;
    lines.append(QStringLiteral("rows %1 scrolled to %2 current %3,%4")
                     .arg(model->rowCount())
                     .arg(table->verticalScrollBar()->value())
                     .arg(table->currentIndex().row())
                     .arg(table->currentIndex().column()));
    const int first = table->rowAt(0);
    int last = table->rowAt(table->viewport()->height() - 1);
    if (last < 0)
        last = model->rowCount() - 1;
    for (int row = qMax(0, first); row <= last; ++row) {
        QStringList cells;
        for (int column = 0; column < RegisterModel::ColumnCount; ++column)
            cells.append(model->index(row, column).data().toString());
        lines.append(cells.join(QLatin1Char('|')));
    }
    for (const char *name : {"clearedValue", "unclearedValue", "balanceValue"})
        lines.append(h.screen()->findChild<QLabel *>(QLatin1String(name))->text());
    return lines;
}

} // namespace

// Opening an account lists its newest rows at once and reads the rest on
// a thread of its own: the first screen, the rows once all are read, and
// a commit or a switch made in between must all look exactly as with the
// whole account read before the first paint.
class TestRegisterOpen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { clearRegisterSettings(); }

    void opensLikeAFullRead_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("perDay");
        QTest::addColumn<qint64>("startingBalance");
        QTest::addColumn<qint64>("amountScale");
        QTest::addColumn<int>("sortOrder");
        QTest::addColumn<qint64>("lastDayAmount");
        QTest::addColumn<bool>("newestFirst");
        const qint64 huge = std::numeric_limits<qint64>::max() / 2000;
        const qint64 overHalf = std::numeric_limits<qint64>::max() / 10 * 6;
        QTest::newRow("by date") << 1500 << 3 << qint64(0) << qint64(1) << int(Qt::AscendingOrder) << qint64(0) << true;
        QTest::newRow("newest first") << 1500 << 3 << qint64(0) << qint64(1) << int(Qt::DescendingOrder) << qint64(0) << true;
        QTest::newRow("opening balance on the account")
            << 900 << 2 << qint64(123456) << qint64(1) << int(Qt::AscendingOrder) << qint64(0) << true;
        // 40 rows of one second a day: the 300th newest row falls inside a day.
        QTest::newRow("ties across the first rows' edge")
            << 1000 << 40 << qint64(0) << qint64(1) << int(Qt::AscendingOrder) << qint64(0) << true;
        QTest::newRow("ties across the edge, newest first")
            << 1000 << 40 << qint64(-500) << qint64(1) << int(Qt::DescendingOrder) << qint64(0) << true;
        QTest::newRow("fewer rows than a first screen")
            << 120 << 2 << qint64(700) << qint64(1) << int(Qt::AscendingOrder) << qint64(0) << false;
        // Partial sums may leave the range: only the whole account tells
        // where the balances stop.
        QTest::newRow("sums that may not fit")
            << 1500 << 3 << qint64(0) << huge << int(Qt::AscendingOrder) << qint64(0) << false;
        // The total fits and so does a sum taken in another order, but the
        // running sum does not: rows of one second stored as +a, +a, -a.
        QTest::newRow("running sum that does not fit, total that does")
            << 900 << 3 << qint64(0) << qint64(1) << int(Qt::AscendingOrder) << overHalf << false;
    }

    void opensLikeAFullRead()
    {
        QFETCH(int, rows);
        QFETCH(int, perDay);
        QFETCH(qint64, startingBalance);
        QFETCH(qint64, amountScale);
        QFETCH(int, sortOrder);
        QFETCH(qint64, lastDayAmount);
        QFETCH(bool, newestFirst);

        RegisterHarness h;
        AppFixture &f = h.fixture();
        const std::optional<SmallAndBig> accounts = addSmallAndBig(f, rows, perDay, amountScale, startingBalance);
        QVERIFY(accounts);
        const Account &small = accounts->small;
        const Account &big = accounts->big;
        if (lastDayAmount != 0) {
            int n = 0;
            for (const qint64 amount : {lastDayAmount, lastDayAmount, -lastDayAmount}) {
                QVERIFY(f.execSql(QStringLiteral("INSERT INTO transactions (id, account_id, date, payee, amount, "
                                                 "created_at, updated_at) VALUES ('last-%1', '%2', '2030-01-01', "
                                                 "'Last', %3, '2030-01-01T09:00:00Z', '2030-01-01T09:00:00Z')")
                                      .arg(QString::number(n++), big.id, QString::number(amount))));
            }
        }
        h.screen()->resize(900, 600);
        h.show(small.id);
        h.model()->sort(RegisterModel::DateColumn, Qt::SortOrder(sortOrder));
        QAbstractItemModelTester tester(h.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);

        h.screen()->setAccount(big.id);
        // Only a small account is read while the window waits; a large one
        // whose newest rows cannot show alone is read whole on the thread.
        QCOMPARE(h.screen()->readingEarlierRows(), rows > 300);
        QApplication::processEvents();
        const QStringList firstScreen = screenful(h);
        QTRY_VERIFY_WITH_TIMEOUT(!h.screen()->readingEarlierRows(), 60000);
        const QStringList afterAllRows = screenful(h);
        const QStringList allRows = registerLines(*h.model());
        QCOMPARE(allRows, fullReadLines(h.app(), *h.screen()));

        // Read again, the new row chosen as on opening.
        h.screen()->reload();
        QVERIFY(waitForRows(*h.screen()));
        h.screen()->selectNewRow();
        QApplication::processEvents();
        const QStringList fullScreen = screenful(h);
        QCOMPARE(registerLines(*h.model()), allRows);
        QCOMPARE(afterAllRows, fullScreen);
        if (newestFirst || rows <= 300) {
            QCOMPARE(firstScreen, fullScreen);
            // The first screen shows transactions with their balances.
            QVERIFY(firstScreen.size() > 10);
        }
    }

    void changesWhileReadingEndLikeAFullRead_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("new row") << QStringLiteral("new row");
        QTest::newRow("delete the newest row") << QStringLiteral("delete");
        QTest::newRow("sort by payee") << QStringLiteral("sort");
        QTest::newRow("reload") << QStringLiteral("reload");
    }

    void changesWhileReadingEndLikeAFullRead()
    {
        QFETCH(QString, change);
        RegisterHarness h;
        AppFixture &f = h.fixture();
        const std::optional<SmallAndBig> accounts = addSmallAndBig(f);
        QVERIFY(accounts);
        const Account &small = accounts->small;
        const Account &big = accounts->big;
        h.show(small.id);
        QAbstractItemModelTester tester(h.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);

        // The earlier rows are held back until the change is made.
        ReadGate gate;
        h.screen()->loader()->reader()->setGate(gate.gate());
        h.screen()->setAccount(big.id);
        QVERIFY(gate.waitForArrival());
        QVERIFY(h.screen()->readingEarlierRows());
        QSignalSpy resets(h.model(), &QAbstractItemModel::modelReset);
        if (change == QLatin1String("new row")) {
            h.goTo(h.model()->newRowPosition(), RegisterModel::DateColumn);
            fillBuffer(h.model(), entryDateText(QDate(2020, 6, 1)), QStringLiteral("Florist"),
                QStringLiteral("25.00"), QString());
            h.screen()->commitCurrentRow();
        } else if (change == QLatin1String("delete")) {
            h.screen()->deleteRow(h.model()->newRowPosition() - 1);
        } else if (change == QLatin1String("sort")) {
            h.model()->sort(RegisterModel::PayeeColumn, Qt::AscendingOrder);
        } else {
            h.screen()->reload();
        }
        // Nothing waits for the rows being read: the change goes in place on
        // top of them once they are in.
        QVERIFY(h.screen()->readingEarlierRows());
        gate.open();
        QTRY_VERIFY_WITH_TIMEOUT(!h.screen()->readingEarlierRows(), 60000);
        if (change == QLatin1String("new row") || change == QLatin1String("delete"))
            QCOMPARE(resets.count(), 0);
        const QStringList rows = registerLines(*h.model());
        if (change == QLatin1String("new row"))
            QVERIFY(rows.join(QLatin1Char('\n')).contains(QLatin1String("Florist -2500")));
        if (change == QLatin1String("delete"))
            QCOMPARE(f.countRows(QStringLiteral("SELECT COUNT(*) FROM transactions WHERE deleted_at IS NULL AND "
                                                "account_id = '%1'").arg(big.id)),
                2999);
        // Rows read for the open that come late change nothing.
        QTest::qWait(300);
        QCOMPARE(registerLines(*h.model()), rows);
        QCOMPARE(rows, fullReadLines(h.app(), *h.screen()));
    }

    // In any order and with any filter a large account is read and put in
    // order on the reader's thread: the window lists nothing of it until
    // the rows come, and then exactly what one full read lists.
    void opensSortedOrFilteredOnTheThread_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("filter");
        for (int column = RegisterModel::CheckNumberColumn; column < RegisterModel::ColumnCount; ++column) {
            QTest::addRow("column %d ascending", column) << column << int(Qt::AscendingOrder) << QString();
            QTest::addRow("column %d descending", column) << column << int(Qt::DescendingOrder) << QString();
        }
        QTest::newRow("cleared only") << int(RegisterModel::DateColumn) << int(Qt::AscendingOrder)
                                      << QStringLiteral(R"({"cleared":true})");
        QTest::newRow("a date range, by payment") << int(RegisterModel::PaymentColumn) << int(Qt::DescendingOrder)
                                                  << QStringLiteral(R"({"dateFrom":"2020-03-01","dateTo":"2020-09-30"})");
    }

    void opensSortedOrFilteredOnTheThread()
    {
        QFETCH(int, column);
        QFETCH(int, order);
        QFETCH(QString, filter);
        ReadGate gate;
        RegisterHarness h;
        AppFixture &f = h.fixture();
        const std::optional<SmallAndBig> accounts = addSmallAndBig(f);
        QVERIFY(accounts);
        const Account &small = accounts->small;
        const Account &big = accounts->big;
        QVERIFY(f.execSql(QStringLiteral("UPDATE transactions SET memo = 'Memo ' || (rowid % 17), "
                                         "check_number = CAST(rowid % 23 AS TEXT) WHERE account_id = '%1'")
                              .arg(big.id)));
        if (!filter.isEmpty())
            h.app()->preferencesRepository()->set(RegisterFilter::preferenceKey(big.id), filter);
        h.show(small.id);
        h.model()->sort(column, Qt::SortOrder(order));
        QAbstractItemModelTester tester(h.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        h.screen()->loader()->reader()->setGate(gate.gate());

        h.screen()->setAccount(big.id);
        QVERIFY(gate.waitForArrival());
        QVERIFY(h.screen()->readingEarlierRows());
        QCOMPARE(h.model()->listRowCount(), 0);
        gate.open();
        QVERIFY(waitForRows(*h.screen()));
        QCOMPARE(h.model()->sortColumn(), column);
        QCOMPARE(int(h.model()->sortOrder()), order);
        const QStringList lines = registerLines(*h.model());
        QVERIFY(lines.size() > 100);
        QCOMPARE(lines, fullReadLines(h.app(), *h.screen()));
    }

    // A reload that comes while rows are read (a preference, a sync, an
    // import) goes through the reader too, and keeps the row under edit:
    // its open editor and what was typed, and the cursor on its transaction.
    void aReloadDuringTheReadKeepsTheRowUnderEdit_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("filter");
        QTest::newRow("by date, newest rows shown") << int(RegisterModel::DateColumn) << QString();
        QTest::newRow("by payee") << int(RegisterModel::PayeeColumn) << QString();
        QTest::newRow("filtered") << int(RegisterModel::DateColumn) << QStringLiteral(R"({"cleared":false})");
    }

    void aReloadDuringTheReadKeepsTheRowUnderEdit()
    {
        QFETCH(int, column);
        QFETCH(QString, filter);
        ReadGate gate;
        RegisterHarness h;
        AppFixture &f = h.fixture();
        const std::optional<SmallAndBig> accounts = addSmallAndBig(f);
        QVERIFY(accounts);
        const Account &small = accounts->small;
        const Account &big = accounts->big;
        if (!filter.isEmpty())
            h.app()->preferencesRepository()->set(RegisterFilter::preferenceKey(big.id), filter);
        h.show(small.id);
        h.model()->sort(column, Qt::AscendingOrder);
        QAbstractItemModelTester tester(h.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        h.screen()->setAccount(big.id);
        if (column != RegisterModel::DateColumn || !filter.isEmpty())
            QVERIFY(waitForRows(*h.screen()));
        // Slowed down: the next read waits at the gate.
        h.screen()->loader()->reader()->setGate(gate.gate());
        if (column == RegisterModel::DateColumn && filter.isEmpty()) {
            h.screen()->reload();
            QVERIFY(gate.waitForArrival());
        }

        // An existing row under edit: a cell typed into and left, another
        // being typed into.
        const int row = h.model()->newRowPosition() - 5;
        const QString id = h.model()->rowAt(row).transaction.id;
        QVERIFY(!id.isEmpty());
        h.goTo(row, RegisterModel::MemoColumn);
        h.press(Qt::Key_Return);
        QVERIFY(h.table()->openEditor());
        h.type(QStringLiteral("Typed memo"));
        h.press(Qt::Key_Tab);
        h.goTo(row, RegisterModel::PayeeColumn);
        h.press(Qt::Key_Return);
        auto *editor = qobject_cast<QLineEdit *>(h.table()->openEditor());
        QVERIFY(editor);
        editor->selectAll();
        h.type(QStringLiteral("Typed payee"));

        // The reload waits for the editor; a preference changed elsewhere
        // asks for it all the same.
        h.screen()->reload();
        QCOMPARE(h.table()->openEditor(), editor);
        gate.open();
        QVERIFY(waitForRows(*h.screen()) || h.screen()->readingEarlierRows());
        QTest::qWait(100);
        QCOMPARE(h.table()->openEditor(), editor);
        QCOMPARE(editor->text(), QStringLiteral("Typed payee"));

        // The editor closes (a click on another cell of the row): the
        // reload that waited runs, through the reader.
        h.goTo(row, RegisterModel::DateColumn);
        QVERIFY(!h.table()->openEditor());
        QVERIFY(waitForRows(*h.screen()));
        QCOMPARE(h.model()->rowAt(h.model()->editingRow()).transaction.id, id);
        QCOMPARE(h.model()->buffer().memo, QStringLiteral("Typed memo"));
        QCOMPARE(h.model()->buffer().payee, QStringLiteral("Typed payee"));
        QCOMPARE(h.model()->rowAt(h.table()->currentIndex().row()).transaction.id, id);
        QCOMPARE(registerLines(*h.model()), fullReadLines(h.app(), *h.screen()));
    }

    // Sorting many loaded rows by a header click goes through the reader:
    // the rows come in the new order as one full read lists them, and the
    // row under edit keeps its typing.
    void sortingManyRowsGoesThroughTheReader()
    {
        RegisterHarness h;
        AppFixture &f = h.fixture();
        const Account big = f.addAccount(QStringLiteral("Big"), AccountType::Checking, Currency::USD, 2500, 1);
        QVERIFY(addGeneratedRows(f, big.id, 21000, 30, 1));
        h.show(big.id);
        QVERIFY(waitForRows(*h.screen()));
        const int row = h.model()->newRowPosition() - 2;
        const QString id = h.model()->rowAt(row).transaction.id;
        h.goTo(row, RegisterModel::MemoColumn);
        h.model()->buffer().memo = QStringLiteral("Typed memo");

        QSignalSpy resets(h.model(), &QAbstractItemModel::modelReset);
        h.table()->horizontalHeader()->setSortIndicator(RegisterModel::DepositColumn, Qt::DescendingOrder);
        QCOMPARE(resets.count(), 0);
        QVERIFY(h.screen()->readingEarlierRows());
        QVERIFY(waitForRows(*h.screen()));
        QCOMPARE(h.model()->sortColumn(), int(RegisterModel::DepositColumn));
        QCOMPARE(registerLines(*h.model()), fullReadLines(h.app(), *h.screen()));
        QCOMPARE(h.model()->rowAt(h.model()->editingRow()).transaction.id, id);
        QCOMPARE(h.model()->buffer().memo, QStringLiteral("Typed memo"));
    }

    // A header click while the earlier rows are still being read lets that
    // read go and reads the account once more, in the new order.
    void sortingDuringTheReadReadsOnce()
    {
        ReadGate gate;
        RegisterHarness h;
        const std::optional<SmallAndBig> accounts = addSmallAndBig(h.fixture(), 21000, 30, 1);
        QVERIFY(accounts);
        h.show(accounts->small.id);
        h.screen()->loader()->reader()->setGate(gate.gate());
        h.screen()->setAccount(accounts->big.id);
        QVERIFY(gate.waitForArrival());
        QVERIFY(h.screen()->readingEarlierRows());

        h.table()->horizontalHeader()->setSortIndicator(RegisterModel::PayeeColumn, Qt::AscendingOrder);
        QVERIFY(gate.waitForArrival());
        QTRY_COMPARE(gate.leftStale(), 1);
        gate.open();
        QVERIFY(waitForRows(*h.screen()));
        QCOMPARE(h.model()->sortColumn(), int(RegisterModel::PayeeColumn));
        QCOMPARE(registerLines(*h.model()), fullReadLines(h.app(), *h.screen()));
        QTest::qWait(300);
        QVERIFY(!h.screen()->loader()->reader()->isReading());
        QCOMPARE(gate.leftStale(), 1);
    }

    // A read on the thread that fails (here another connection holds the
    // database whole) leaves no empty register: the rows are read here.
    void aFailedReadOnTheThreadReadsTheRowsHere()
    {
        RegisterHarness h;
        AppFixture &f = h.fixture();
        const std::optional<SmallAndBig> accounts = addSmallAndBig(f);
        QVERIFY(accounts);
        h.show(accounts->small.id);
        h.model()->sort(RegisterModel::PayeeColumn, Qt::AscendingOrder);
        // This connection keeps the lock of its first write.
        QVERIFY(f.execSql(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE")));
        QVERIFY(f.execSql(QStringLiteral("UPDATE accounts SET name = name")));
        QSignalSpy failed(h.screen()->loader()->reader(), &RegisterReader::readFailed);
        h.screen()->setAccount(accounts->big.id);
        QVERIFY(failed.wait(60000));
        QVERIFY(!h.screen()->loader()->isReading());
        const QStringList lines = registerLines(*h.model());
        QVERIFY(lines.size() > 100);
        QCOMPARE(lines, fullReadLines(h.app(), *h.screen()));
        QVERIFY(f.execSql(QStringLiteral("PRAGMA locking_mode=NORMAL")));
        QVERIFY(f.execSql(QStringLiteral("UPDATE accounts SET name = name")));
    }

    // With the data folder moved away, the thread's read is refused: the
    // status bar says why, and the rows come from the file the program holds.
    void aReadRefusedAfterTheDataFolderMovedSaysWhyAndReadsTheRowsHere()
    {
        RegisterHarness h;
        AppFixture &f = h.fixture();
        const std::optional<SmallAndBig> accounts = addSmallAndBig(f);
        QVERIFY(accounts);
        h.show(accounts->small.id);
        h.model()->sort(RegisterModel::PayeeColumn, Qt::AscendingOrder);
        const QString heldPath = f.app()->database()->heldFile().path;
        DataFolderMove move(QFileInfo(heldPath).absolutePath(), DataFolderMove::Left::OtherDatabase);
        QVERIFY(move.isValid());
        QSignalSpy messages(h.screen(), &RegisterScreen::errorMessage);
        h.screen()->setAccount(accounts->big.id);
        QVERIFY(messages.wait(60000));
        QCOMPARE(messages.first().first().toString(),
            QStringLiteral("The register could not be read in the background: %1.")
                .arg(Database::Failure::fileMoved(heldPath).reason()));
        QVERIFY(waitWhile([&h] { return h.screen()->loader()->isReading(); }));
        const QStringList lines = registerLines(*h.model());
        QVERIFY(lines.size() > 100);
        QCOMPARE(lines, fullReadLines(h.app(), *h.screen()));
        QVERIFY(move.pathUntouched());
    }

    void switchingAwayDropsTheRowsStillBeingRead()
    {
        RegisterHarness h;
        AppFixture &f = h.fixture();
        const Account small = f.addAccount(QStringLiteral("Small"));
        const Account big = f.addAccount(QStringLiteral("Big"), AccountType::Checking, Currency::USD, 0, 1);
        f.addTransaction(small.id, QDate(2024, 1, 2), QStringLiteral("Coffee"), -300);
        f.addTransaction(small.id, QDate(2024, 1, 3), QStringLiteral("Bakery"), -450);
        QVERIFY(addGeneratedRows(f, big.id, 3000, 4, 1));
        h.show(small.id);
        QAbstractItemModelTester tester(h.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        h.screen()->reload();
        const QStringList smallRows = registerLines(*h.model());

        h.screen()->setAccount(big.id);
        QVERIFY(h.screen()->readingEarlierRows());
        h.screen()->setAccount(small.id);
        QVERIFY(!h.screen()->readingEarlierRows());
        QTest::qWait(500);
        QCOMPARE(h.screen()->accountId(), small.id);
        QCOMPARE(registerLines(*h.model()), smallRows);

        // Back again: the rows of this open arrive, not the earlier ones.
        h.screen()->setAccount(big.id);
        QTRY_VERIFY_WITH_TIMEOUT(!h.screen()->readingEarlierRows(), 60000);
        const QStringList bigRows = registerLines(*h.model());
        QCOMPARE(bigRows.size(), 3000 + 2);
        QCOMPARE(bigRows, fullReadLines(h.app(), *h.screen()));
    }
};

TALLYRA_TEST(TestRegisterOpen)
#include "test_registeropen.moc"

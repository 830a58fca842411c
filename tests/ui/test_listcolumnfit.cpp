/*
 * Checks how ListColumnFit::fittedWidths shares an available width among four columns that need
 * 920 in all. Spare room goes to the payee column. A shortfall is taken from the columns in the
 * giving order, each column going down to its minimum before the next one gives.
 */
#include "support/testmain.h"

#include "ui/listcolumnfit.h"

#include <QtTest>

namespace {

using Widths = QList<int>;

// Date, payee, memo, amount: the payee is read first, the memo gives way first.
const Widths kNeeded{100, 300, 400, 120};
const Widths kMinimums{100, 150, 60, 90};
// Column indexes: memo, then payee, then amount. The date column is not listed, so it keeps its
// 100 in every row.
const QList<int> kGivingOrder{2, 1, 3};
constexpr int kPayee = 1;

} // namespace

class ListColumnFitTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fittedWidths_data()
    {
        QTest::addColumn<int>("available");
        QTest::addColumn<Widths>("expected");
        // 1000 is 80 more than the 920 needed, and all 80 go to the payee: 300 becomes 380.
        QTest::newRow("room to spare goes to the payee") << 1000 << Widths{100, 380, 400, 120};
        QTest::newRow("exactly enough") << 920 << kNeeded;
        // 700 is 220 short, and all of it is taken from the memo: 400 becomes 180, still above its
        // minimum of 60.
        QTest::newRow("the memo gives way first") << 700 << Widths{100, 300, 180, 120};
        // 500 is 420 short: the memo gives 340 and stops at 60, then the payee gives the other 80,
        // going from 300 to 220.
        QTest::newRow("then the payee") << 500 << Widths{100, 220, 60, 120};
        // 410 is 510 short: the memo gives 340, the payee gives 150 down to its minimum, and the
        // amount gives the last 20, going from 120 to 100, above its minimum of 90.
        QTest::newRow("then the amount's title, never its text") << 410 << Widths{100, 150, 60, 100};
        // 200 is below the sum of the minimums, 400, so every column stays at its minimum even
        // though the total is wider than the space.
        QTest::newRow("the minimums when nothing is left to give") << 200 << kMinimums;
    }

    void fittedWidths()
    {
        QFETCH(int, available);
        QFETCH(Widths, expected);
        QCOMPARE(ListColumnFit::fittedWidths(kNeeded, kMinimums, kGivingOrder, kPayee, available), expected);
    }
};

TALLYRA_TEST(ListColumnFitTest)
#include "test_listcolumnfit.moc"

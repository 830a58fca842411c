#pragma once

#include "data/transaction.h"

#include <QList>
#include <QVector>

#include <functional>
#include <optional>

// Which rows of an account the register lists and in what order.
struct RegisterArrangement
{
    std::function<bool(const Transaction &)> filter; // none lists every row
    int sortColumn = 0; // a RegisterArranging::Column
    Qt::SortOrder sortOrder = Qt::AscendingOrder;
    bool liability = false; // balances sort by their size owed
};

// An account's rows put in the order the register lists them, ready to be
// taken over without copying a row: built on a thread of their own, so
// that the window never spends time that grows with the account.
struct RegisterArranged
{
    QList<RegisterRow> rows; // in the order the balances add up in, with them
    QVector<qint64> days; // each row's date as a day number
    QVector<int> stored; // rows in the order the balances add up in
    QVector<int> positions; // each row's place in `stored`
    QVector<int> order; // the listed rows, as shown
    std::optional<qint64> clearedSum = 0;
    std::optional<qint64> unclearedSum = 0;
    qint64 largestAmount = 0; // no smaller than any amount's size
    int sortColumn = 0;
    Qt::SortOrder sortOrder = Qt::AscendingOrder;
};

// Safe on any thread: none of this touches a model or a widget.
namespace RegisterArranging {

// The register's columns, as the model numbers them.
enum Column { Date, CheckNumber, Payee, Category, Memo, Payment, Deposit, Cleared, Balance };

// `rows` are the whole account as TransactionRepository reads it, with
// its balances.
RegisterArranged arrange(QList<RegisterRow> rows, const RegisterArrangement &how);
// Puts the listed rows in `order` in display order: by the column's key,
// equal keys newest date first in both directions, equal dates in their
// previous order; by date, same-day rows take the stored order, the one the
// running balances were added up in.
void sortListed(const QList<RegisterRow> &rows, const QVector<qint64> &days, const QVector<int> &positions,
    QVector<int> &order, int column, Qt::SortOrder sortOrder, bool liability);
// Rows read in date order, listed newest first: days from the last down,
// each day's rows in the order they were stored; numbered from `offset`.
QVector<int> newestFirstOrder(const QVector<qint64> &days, int offset);
// Lets rows go on a pool thread when they are many, here otherwise.
void releaseElsewhere(RegisterArranged &&old);
// 0 uncleared, 1 cleared, 2 reconciled: the order the Clr column sorts in.
int clearedRank(const Transaction &transaction);
// The text a text column sorts by.
QString textKey(const RegisterRow &row, int column);
// The size of an amount, as an upper bound that never overflows.
qint64 amountSize(qint64 amount);

} // namespace RegisterArranging

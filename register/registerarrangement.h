#pragma once

#include "data/transaction.h"

#include <QList>
#include <QVector>

#include <functional>
#include <optional>
#include <vector>

// Which rows of an account the register lists and in what order.
struct RegisterArrangement
{
    std::function<bool(const Transaction &)> filter; // none lists every row
    int sortColumn = 0; // a RegisterArranging::Column
    Qt::SortOrder sortOrder = Qt::AscendingOrder;
    bool liability = false; // balances sort by their size owed
};

// Finds an account's rows by their transaction's id without reading every
// row: the records sorted by a hash of the id. Built with the rows, on the
// thread that reads them.
class RegisterIdIndex
{
public:
    // Every row of `rows` from `first` on that has an id, with the records
    // held before it.
    void add(const QList<RegisterRow> &rows, qsizetype first = 0);
    void insert(const QString &id, int record);
    void remove(const QString &id, int record);
    // The record of `rows` that holds this id, or -1.
    int find(const QList<RegisterRow> &rows, const QString &id) const;

private:
    struct Entry
    {
        quint32 key;
        int record;
        bool operator<(const Entry &other) const
        {
            return key != other.key ? key < other.key : record < other.record;
        }
    };
    static quint32 keyOf(const QString &id);

    std::vector<Entry> m_entries;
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
    RegisterIdIndex ids; // the rows by their transaction's id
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

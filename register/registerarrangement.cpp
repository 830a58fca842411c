#include "register/registerarrangement.h"

#include "data/money.h"

#include <QCollator>
#include <QHash>
#include <QThreadPool>

#include <algorithm>
#include <limits>
#include <memory>
#include <numeric>

namespace {

using RegisterArranging::textKey;
using RegisterArranging::clearedRank;

// Ranks of the rows' texts in locale-aware order. Every distinct text is
// collated once, so sorting 100k rows with a few thousand payees costs a
// few thousand collations, not millions.
QVector<qint64> textRanks(const QList<RegisterRow> &rows, int column)
{
    QHash<QString, int> distinct;
    QVector<int> slotOfRow(rows.size());
    QStringList texts;
    for (int i = 0; i < rows.size(); ++i) {
        const QString text = textKey(rows[i], column);
        auto it = distinct.constFind(text);
        if (it == distinct.constEnd()) {
            it = distinct.insert(text, int(texts.size()));
            texts.append(text);
        }
        slotOfRow[i] = *it;
    }
    QCollator collator;
    QVector<QCollatorSortKey> sortKeys;
    sortKeys.reserve(texts.size());
    for (const QString &text : std::as_const(texts))
        sortKeys.append(collator.sortKey(text));
    QVector<int> bySortKey(texts.size());
    std::iota(bySortKey.begin(), bySortKey.end(), 0);
    std::sort(bySortKey.begin(), bySortKey.end(),
        [&](int a, int b) { return sortKeys[a].compare(sortKeys[b]) < 0; });
    // Texts that collate equal share a rank.
    QVector<qint64> rankOfSlot(texts.size());
    for (int i = 0; i < bySortKey.size(); ++i) {
        const bool sameAsPrevious = i > 0 && sortKeys[bySortKey[i]].compare(sortKeys[bySortKey[i - 1]]) == 0;
        rankOfSlot[bySortKey[i]] = sameAsPrevious ? rankOfSlot[bySortKey[i - 1]] : i;
    }
    QVector<qint64> ranks(rows.size());
    for (int i = 0; i < rows.size(); ++i)
        ranks[i] = rankOfSlot[slotOfRow[i]];
    return ranks;
}

} // namespace

quint32 RegisterIdIndex::keyOf(const QString &id)
{
    return quint32(qHash(id));
}

void RegisterIdIndex::add(const QList<RegisterRow> &rows, qsizetype first)
{
    const auto added = std::ptrdiff_t(m_entries.size());
    m_entries.reserve(m_entries.size() + size_t(rows.size() - first));
    for (qsizetype record = first; record < rows.size(); ++record) {
        const QString &id = rows[record].transaction.id;
        if (!id.isEmpty())
            m_entries.push_back({keyOf(id), int(record)});
    }
    // The new entries are sorted apart, then merged: no entry held before
    // is looked at more than once.
    std::sort(m_entries.begin() + added, m_entries.end());
    std::inplace_merge(m_entries.begin(), m_entries.begin() + added, m_entries.end());
}

void RegisterIdIndex::insert(const QString &id, int record)
{
    if (id.isEmpty())
        return;
    const Entry entry{keyOf(id), record};
    m_entries.insert(std::lower_bound(m_entries.begin(), m_entries.end(), entry), entry);
}

void RegisterIdIndex::remove(const QString &id, int record)
{
    if (id.isEmpty())
        return;
    const Entry entry{keyOf(id), record};
    const auto it = std::lower_bound(m_entries.begin(), m_entries.end(), entry);
    if (it != m_entries.end() && it->key == entry.key && it->record == record)
        m_entries.erase(it);
}

int RegisterIdIndex::find(const QList<RegisterRow> &rows, const QString &id) const
{
    if (id.isEmpty())
        return -1;
    const quint32 key = keyOf(id);
    for (auto it = std::lower_bound(m_entries.begin(), m_entries.end(), Entry{key, -1});
         it != m_entries.end() && it->key == key; ++it) {
        if (it->record < rows.size() && rows[it->record].transaction.id == id)
            return it->record;
    }
    return -1;
}

int RegisterArranging::clearedRank(const Transaction &transaction)
{
    return transaction.reconciled ? 2 : transaction.cleared ? 1 : 0;
}

QString RegisterArranging::textKey(const RegisterRow &row, int column)
{
    switch (column) {
    case CheckNumber:
        return row.transaction.checkNumber;
    case Payee:
        return row.transaction.payee;
    case Category:
        return row.categoryName;
    default:
        return row.transaction.memo;
    }
}

qint64 RegisterArranging::amountSize(qint64 amount)
{
    return amount == std::numeric_limits<qint64>::min() ? std::numeric_limits<qint64>::max() : qAbs(amount);
}

// Puts the listed records in `order` in display order: by the column's
// key, equal keys newest date first in both directions, equal dates in
// their previous order; by date, same-day rows take the stored order, the
// one the running balances were added up in, so the balance column reads
// through whatever sort came before. Touches no model: runs on any thread.
void RegisterArranging::sortListed(const QList<RegisterRow> &rows, const QVector<qint64> &days, const QVector<int> &positions,
    QVector<int> &order, int column, Qt::SortOrder sortOrder, bool liability)
{
    const int count = int(order.size());
    if (count < 2)
        return;
    QVector<qint64> keys;
    switch (column) {
    case RegisterArranging::CheckNumber:
    case RegisterArranging::Payee:
    case RegisterArranging::Category:
    case RegisterArranging::Memo:
        keys = textRanks(rows, column);
        break;
    case RegisterArranging::Payment:
    case RegisterArranging::Deposit:
    case RegisterArranging::Cleared:
    case RegisterArranging::Balance:
        keys.resize(rows.size());
        for (int i = 0; i < rows.size(); ++i) {
            const Transaction &transaction = rows[i].transaction;
            const std::optional<qint64> &balance = rows[i].runningBalance;
            switch (column) {
            case RegisterArranging::Payment:
                keys[i] = transaction.amount < 0 ? -transaction.amount : -1;
                break;
            case RegisterArranging::Deposit:
                keys[i] = transaction.amount > 0 ? transaction.amount : -1;
                break;
            case RegisterArranging::Cleared:
                keys[i] = clearedRank(transaction);
                break;
            default:
                keys[i] = !balance ? std::numeric_limits<qint64>::max() : liability ? -*balance : *balance;
                break;
            }
        }
        break;
    default:
        keys = days;
        break;
    }
    // Sorted as compact entries in the current display order, so the sort
    // is stable against it and touches no row records.
    struct Entry
    {
        qint64 key;
        qint64 day;
        int position;
        int record;
    };
    std::vector<Entry> entries;
    entries.reserve(size_t(count));
    for (const int record : std::as_const(order))
        entries.push_back({keys[record], days[record], positions[record], record});
    const bool ascending = sortOrder == Qt::AscendingOrder;
    const bool byDate = column == RegisterArranging::Date;
    const auto goesFirst = [ascending, byDate](const Entry &a, const Entry &b) {
        if (a.key != b.key)
            return ascending ? a.key < b.key : a.key > b.key;
        if (a.day != b.day)
            return a.day > b.day;
        return byDate && a.position < b.position;
    };
    if (std::is_sorted(entries.begin(), entries.end(), goesFirst))
        return;
    std::stable_sort(entries.begin(), entries.end(), goesFirst);
    for (int i = 0; i < count; ++i)
        order[i] = entries[i].record;
}

// Rows of an account read in date order, listed newest first: days from
// the last down, each day's rows in the order they were stored.
QVector<int> RegisterArranging::newestFirstOrder(const QVector<qint64> &days, int offset)
{
    QVector<int> order;
    order.reserve(days.size());
    int end = int(days.size());
    while (end > 0) {
        int start = end - 1;
        while (start > 0 && days[start - 1] == days[end - 1])
            --start;
        for (int i = start; i < end; ++i)
            order.append(offset + i);
        end = start;
    }
    return order;
}

RegisterArranged RegisterArranging::arrange(QList<RegisterRow> rows, const RegisterArrangement &how)
{
    RegisterArranged arranged;
    arranged.sortColumn = how.sortColumn;
    arranged.sortOrder = how.sortOrder;
    const int count = int(rows.size());
    arranged.days.resize(count);
    for (int i = 0; i < count; ++i) {
        const Transaction &transaction = rows[i].transaction;
        arranged.days[i] = transaction.date.toJulianDay();
        arranged.largestAmount = qMax(arranged.largestAmount, amountSize(transaction.amount));
        std::optional<qint64> &sum = transaction.cleared ? arranged.clearedSum : arranged.unclearedSum;
        if (sum)
            sum = checkedSum(*sum, transaction.amount);
    }
    arranged.stored.resize(count);
    std::iota(arranged.stored.begin(), arranged.stored.end(), 0);
    arranged.positions = arranged.stored;
    if (!how.filter && how.sortColumn == Date && how.sortOrder == Qt::DescendingOrder) {
        arranged.order = newestFirstOrder(arranged.days, 0);
    } else {
        arranged.order.reserve(count);
        for (int i = 0; i < count; ++i) {
            if (!how.filter || how.filter(rows[i].transaction))
                arranged.order.append(i);
        }
        sortListed(rows, arranged.days, arranged.positions, arranged.order, how.sortColumn, how.sortOrder,
            how.liability);
    }
    arranged.ids.add(rows);
    arranged.rows = std::move(rows);
    return arranged;
}

void RegisterArranging::releaseElsewhere(RegisterArranged &&old)
{
    // Freeing a million rows takes longer than a window may stand still.
    constexpr qsizetype kReleaseHereRows = 20000;
    if (old.rows.size() < kReleaseHereRows)
        return;
    // Owned by the task alone: a shared pointer kept here until this returns
    // would be the last one left whenever the task ran first.
    auto *held = new RegisterArranged(std::move(old));
    QThreadPool::globalInstance()->start([held] { delete held; });
}

/*
 * Keeps the transactions table's rows and the repository's kept per-account totals in step.
 * Inserts, updates and soft deletes store a row, then pass its counted fields before and after the
 * write to countWrite, which schedules applyCountedWrite through the database's change
 * announcements. applyCountedWrite subtracts the old figures, adds the new ones in m_totals and
 * m_settledSums, drops any entry whose sum would overflow, and advances the kept mark's local
 * write count. Inserts, updates, deletes, restores, resync marks and server deletions then call
 * notifyChanged, which announces transactionsChanged for the account. Reads select the shared
 * kColumns list and hand each row to TransactionReader.
 */
#include "data/transactionrepository.h"

#include "data/categoryrepository.h"
#include "data/database.h"
#include "data/sqlstatement.h"
#include "data/money.h"
#include "data/sqlvalues.h"
#include "data/transactionreader.h"

#include <QDebug>
#include <QSet>
#include <QSqlQuery>

using namespace SqlValues;

namespace TransactionColumns {
extern const QString kColumns;
}

// The twenty columns in the order the readers take them by position; the query half uses the same
// list through the extern declaration, so a change here reaches both.
const QString TransactionColumns::kColumns = QStringLiteral(
    "t.id, t.account_id, t.date, t.payee, t.memo, t.amount, t.category_id, t.check_number, t.cleared, "
    "t.reconciled, t.transfer_link_id, t.transfer_dest_account_id, t.is_split, t.recurring_id, t.version, "
    "t.sync_status, t.server_id, t.created_at, t.updated_at, t.deleted_at");

using TransactionColumns::kColumns;

// m_table runs the soft-delete, restore and sync-mark statements on the transactions table for the
// methods below.
TransactionRepository::TransactionRepository(Database *database, QObject *parent)
    : QObject(parent)
    , m_database(database)
    , m_table(database, "transactions", "TransactionRepository")
{
}

void TransactionRepository::notifyChanged(const QString &accountId)
{
    // The signal goes out through announceChange under the account id; markAllPendingForResync
    // passes an empty id for a change across every account.
    m_database->announceChange(this, accountId, [this, accountId] { Q_EMIT transactionsChanged(accountId); });
}

// Only these four fields move the kept totals: the account, the amount, and the cleared and
// reconciled flags.
TransactionRepository::CountedRow TransactionRepository::countedRow(const Transaction &transaction)
{
    return CountedRow{transaction.accountId, transaction.amount, transaction.cleared, transaction.reconciled};
}

// The stored figures an update is about to replace; a missing or deleted row gives nullopt, so
// nothing is subtracted for it.
std::optional<TransactionRepository::CountedRow> TransactionRepository::liveCountedRow(const QString &id) const
{
    SqlStatement statement(m_database,
        "SELECT account_id, amount, cleared, reconciled FROM transactions WHERE id = ? AND deleted_at IS NULL");
    if (!statement.isValid())
        return std::nullopt;
    statement.bindText(1, id);
    if (!statement.next())
        return std::nullopt;
    return CountedRow{statement.text(0), statement.int64(1), statement.int64(2) != 0, statement.int64(3) != 0};
}

void TransactionRepository::countWrite(const std::optional<CountedRow> &before, const std::optional<CountedRow> &after)
{
    // A bulk write schedules no applyCountedWrite, so its rows neither adjust the kept totals nor
    // advance the mark's local write count.
    if (m_database->isBulkWriteInProgress())
        return;
    // A key of its own: every write counts, none stands in for another.
    m_database->announceChange(this, QStringLiteral("totals %1").arg(++m_countedWrites),
        [this, before, after] { applyCountedWrite(before, after); });
}

void TransactionRepository::applyCountedWrite(const std::optional<CountedRow> &before,
    const std::optional<CountedRow> &after) const
{
    // With no kept mark there are no kept totals to adjust.
    if (!m_totalsMark)
        return;
    // Sign -1 takes a row's old figures out, +1 puts its new ones in. An account with no kept
    // entry is skipped and read fresh by the next accountTotals or settledSum.
    const auto count = [this](const CountedRow &row, int sign) {
        const qint64 amount = sign * row.amount;
        const auto totals = m_totals.find(row.accountId);
        if (totals != m_totals.end()) {
            const std::optional<qint64> sum = checkedSum(totals->sum, amount);
            const std::optional<qint64> cleared =
                row.cleared ? checkedSum(totals->clearedSum, amount) : std::optional<qint64>(totals->clearedSum);
            // A sum that no longer fits is summed again, and then refused.
            if (!sum || !cleared) {
                m_totals.erase(totals);
            } else {
                totals->count += sign;
                totals->sum = *sum;
                totals->clearedSum = *cleared;
                // An upper bound is all the largest amount has to be.
                if (sign > 0)
                    totals->largest = qMax(totals->largest, qAbs(row.amount));
            }
        }
        const auto settled = m_settledSums.find(row.accountId);
        // Only cleared or reconciled rows belong to the settled sum, as in settledSum's query; an
        // overflow drops the entry so it is read again.
        if (settled != m_settledSums.end() && (row.cleared || row.reconciled)) {
            if (const std::optional<qint64> sum = checkedSum(*settled, amount))
                *settled = *sum;
            else
                m_settledSums.erase(settled);
        }
    };
    // Before is subtracted, then after added. An update from -500 to -700 on a cleared row with
    // sum 1000 gives 1000 + 500 - 700 = 800, and the count goes -1 then +1, unchanged.
    if (before)
        count(*before, -1);
    if (after)
        count(*after, 1);
    // The row this write changed is counted: the kept totals hold for the
    // table as it stands now.
    ++m_totalsMark->localWrites;
}

Transaction TransactionRepository::readTransaction(const QSqlQuery &query)
{
    return TransactionReader::read(TransactionReader::QueryRow{query});
}

// sql must hold %1 where the column list goes, and values bind its placeholders in order; a failed
// exec gives the same empty list as no match.
QList<Transaction> TransactionRepository::list(const QString &sql, const QVariantList &values) const
{
    QList<Transaction> result;
    QSqlQuery query = prepare(m_database->db(), sql.arg(kColumns), values);
    if (!exec(query))
        return result;
    while (query.next())
        result.append(readTransaction(query));
    return result;
}

QList<Transaction> TransactionRepository::listByAccount(const QString &accountId) const
{
    return list(QStringLiteral("SELECT %1 FROM transactions t WHERE t.account_id = ? AND t.deleted_at IS NULL "
                               "ORDER BY t.date DESC, t.created_at DESC"),
                {accountId});
}

// Deleted rows are found too; softDelete and findOpeningBalance read deletedAt from the result.
std::optional<Transaction> TransactionRepository::findById(const QString &id) const
{
    QSqlQuery query = prepare(m_database->db(),
                              QStringLiteral("SELECT %1 FROM transactions t WHERE t.id = ?").arg(kColumns), {id});
    if (!exec(query) || !query.next())
        return std::nullopt;
    return readTransaction(query);
}

QList<Transaction> TransactionRepository::listPendingSync() const
{
    // There is no deleted_at test, so soft-deleted rows still pending are listed too.
    return list(QStringLiteral("SELECT %1 FROM transactions t WHERE t.sync_status = 'pending'"), {});
}

bool TransactionRepository::insert(const Transaction &t)
{
    // Imports, restores and catch-up posting insert rows by the thousand: keep
    // this statement prepared.
    SqlStatement statement(
        m_database,
        "INSERT INTO transactions (id, account_id, date, payee, memo, amount, category_id, check_number, cleared, "
        "reconciled, transfer_link_id, transfer_dest_account_id, is_split, recurring_id, version, sync_status, "
        "server_id, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    statement.bindText(1, t.id);
    statement.bindText(2, t.accountId);
    statement.bindText(3, isoDate(t.date));
    statement.bindText(4, t.payee);
    statement.bindText(5, t.memo);
    statement.bindInt64(6, t.amount);
    statement.bindTextOrNull(7, t.categoryId);
    statement.bindText(8, t.checkNumber);
    statement.bindInt64(9, t.cleared);
    statement.bindInt64(10, t.reconciled);
    statement.bindText(11, t.transferLinkId);
    statement.bindText(12, t.transferDestAccountId);
    statement.bindInt64(13, t.isSplit);
    statement.bindText(14, t.recurringId);
    statement.bindInt64(15, t.version);
    statement.bindText(16, syncStatusToString(t.syncStatus));
    statement.bindText(17, t.serverId);
    statement.bindText(18, isoDateTime(t.createdAt));
    statement.bindText(19, isoDateTime(t.updatedAt));
    // deleted_at is not bound, so every inserted row starts live.
    if (!statement.exec()) {
        qWarning().noquote() << "TransactionRepository::insert failed:" << statement.errorText();
        return false;
    }
    // Counted only after the row is stored: a failed insert leaves the kept totals untouched.
    countWrite(std::nullopt, countedRow(t));
    notifyChanged(t.accountId);
    return true;
}

bool TransactionRepository::update(const Transaction &t)
{
    // Read before the UPDATE runs, so the old amount and flags can be taken out of the totals.
    const std::optional<CountedRow> before =
        m_database->isBulkWriteInProgress() ? std::nullopt : liveCountedRow(t.id);
    QSqlQuery query = prepare(
        m_database->db(),
        QStringLiteral("UPDATE transactions SET date=?, payee=?, memo=?, amount=?, category_id=?, check_number=?, "
                       "cleared=?, reconciled=?, transfer_link_id=?, transfer_dest_account_id=?, is_split=?, "
                       "recurring_id=?, version=?, sync_status=?, server_id=?, updated_at=? WHERE id=?"),
        {sqlDate(t.date), sqlText(t.payee), sqlText(t.memo), sqlInt64(t.amount), sqlTextOrNull(t.categoryId),
         sqlText(t.checkNumber), sqlBool(t.cleared), sqlBool(t.reconciled), sqlText(t.transferLinkId),
         sqlText(t.transferDestAccountId), sqlBool(t.isSplit), sqlText(t.recurringId), t.version,
         syncStatusToString(t.syncStatus), sqlText(t.serverId), sqlDateTime(t.updatedAt), t.id});
    if (!exec(query, "TransactionRepository::update"))
        return false;
    // No row with that id: nothing was stored, which is no success.
    if (query.numRowsAffected() < 1) {
        qWarning().noquote() << "TransactionRepository::update failed: no transaction" << t.id;
        return false;
    }
    // The row keeps its account and stays live or deleted as it was.
    std::optional<CountedRow> after;
    if (before) {
        after = countedRow(t);
        // The UPDATE never writes account_id, so the stored account is the one counted even when
        // t.accountId differs.
        after->accountId = before->accountId;
    }
    countWrite(before, after);
    notifyChanged(t.accountId);
    return true;
}

bool TransactionRepository::softDelete(const QString &id)
{
    // Read first: the row's account and figures are needed after m_table marks it deleted, and a
    // row already deleted subtracts nothing.
    const auto existing = findById(id);
    if (!existing || !m_table.softDelete(id))
        return false;
    countWrite(existing->deletedAt ? std::nullopt : std::optional<CountedRow>(countedRow(*existing)), std::nullopt);
    notifyChanged(existing->accountId);
    return true;
}

int TransactionRepository::softDeleteByAccount(const QString &accountId)
{
    // Only the change signal is sent here, and none when no row changed.
    const int changed = m_table.softDeleteByAccount(accountId);
    if (changed > 0)
        notifyChanged(accountId);
    return changed;
}

int TransactionRepository::restoreByAccount(const QString &accountId, const QString &deletedSince)
{
    // deletedSince goes to m_table unchanged; the signal is sent only when at least one row came
    // back.
    const int changed = m_table.restoreByAccount(accountId, deletedSince);
    if (changed > 0)
        notifyChanged(accountId);
    return changed;
}

bool TransactionRepository::markSynced(const QString &id, const QString &serverId)
{
    // Neither markSynced overload calls notifyChanged.
    return m_table.markSynced(id, serverId);
}

bool TransactionRepository::markSynced(const QString &id, const QString &serverId, int sentVersion,
                              const QDateTime &sentUpdatedAt)
{
    // The sent version and update time go to m_table with the id and server id.
    return m_table.markSyncedIfUnchanged(id, serverId, sentVersion, sentUpdatedAt);
}

int TransactionRepository::markAllPendingForResync()
{
    const int changed = m_table.markAllPendingForResync();
    if (changed > 0)
        notifyChanged(QString());
    return changed;
}

bool TransactionRepository::applyServerDeletion(const QString &id, const std::optional<QDateTime> &deletedAt,
                                                const QString &accountId)
{
    // accountId is the caller's: it only picks whose change is announced.
    if (!m_table.applyServerDeletion(id, deletedAt))
        return false;
    notifyChanged(accountId);
    return true;
}

std::optional<QList<RegisterRow>> TransactionRepository::registerRowsByIds(const QStringList &ids) const
{
    QList<RegisterRow> rows;
    // No ids gives an empty list here, where an empty IN () would not be valid SQL.
    if (ids.isEmpty())
        return rows;
    // One placeholder per id: {a, b, c} becomes IN (?,?,?). A repeated id still matches its row
    // once, and rows come back in SQLite's order, not the order of ids.
    QStringList marks;
    QVariantList values;
    for (const QString &id : ids) {
        marks.append(QStringLiteral("?"));
        values.append(id);
    }
    QSqlQuery query = prepare(m_database->db(),
        QStringLiteral("SELECT %1, %2 FROM transactions t LEFT JOIN categories c ON t.category_id = c.id "
                       "WHERE t.id IN (%3) AND t.deleted_at IS NULL")
            .arg(kColumns, CategoryRepository::labelSql(), marks.join(QLatin1Char(','))),
        values);
    // A failed query gives nullopt, told apart from an empty list of live rows.
    if (!exec(query))
        return std::nullopt;
    while (query.next())
        rows.append(TransactionReader::readRegisterRow(TransactionReader::QueryRow{query}));
    return rows;
}

QStringList TransactionRepository::idsAtMoment(const QString &accountId, const QDate &date,
    const QDateTime &createdAt) const
{
    QStringList ids;
    // Live rows tied on date and creation time, in rowid order, the order readRegisterRows gives
    // such a run.
    QSqlQuery query = prepare(m_database->db(),
        QStringLiteral("SELECT t.id FROM transactions t WHERE t.account_id = ? AND t.date = ? AND t.created_at = ? "
                       "AND t.deleted_at IS NULL ORDER BY t.rowid"),
        {accountId, isoDate(date), isoDateTime(createdAt)});
    if (!exec(query))
        return ids;
    while (query.next())
        ids.append(query.value(0).toString());
    return ids;
}


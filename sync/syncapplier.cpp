/*
 * Applies pages of server records to the local repositories and keeps aside any record whose
 * parent row has not arrived yet. The flow runs applyPage, then applyArray for each table in
 * parent-first order, then applyOne, then applyRecord. applyRecord matches the local row by client
 * id and then by server id, applies the version rule, checks parent rows and writes the row with
 * its deletion step and split lines. Kept records and tombstones of unseen parents are held across
 * pages, retried after each page, and saved or reloaded through keptState and restoreKept.
 * Per-sync caches (server-id maps, known rows, refused changes) are reset by beginSync, which must
 * run before the sync's first page; a failed page must be followed by rollBackPage.
 */
#include "sync/syncapplier.h"

#include "data/accountrepository.h"
#include "data/categoryrepository.h"
#include "data/database.h"
#include "data/reconciliationrepository.h"
#include "data/recordid.h"
#include "data/recurringrepository.h"
#include "data/splitlinerepository.h"
#include "data/transactionrepository.h"
#include "sync/syncrecords.h"

#include <QDebug>
#include <QJsonDocument>
#include <QSqlQuery>

#include <algorithm>
#include <limits>
#include <optional>
#include <type_traits>

using namespace SyncRecords;

namespace {

// These names are used three ways: formatted into SQL, as keys of the refused, known-row and
// server-id maps, and as the "table" field of the saved kept state.
const QString kAccountsTable = QStringLiteral("accounts");
const QString kCategoriesTable = QStringLiteral("categories");
const QString kRecurringTable = QStringLiteral("recurring_transactions");
const QString kTransactionsTable = QStringLiteral("transactions");
const QString kReconciliationsTable = QStringLiteral("reconciliations");

// Kind::Reconciliation, and any value outside the listed cases, falls through to the
// reconciliations table.
const QString &tableOf(SyncApplier::Kind kind)
{
    switch (kind) {
    case SyncApplier::Kind::Account:
        return kAccountsTable;
    case SyncApplier::Kind::Category:
        return kCategoriesTable;
    case SyncApplier::Kind::Recurring:
        return kRecurringTable;
    case SyncApplier::Kind::Transaction:
        return kTransactionsTable;
    case SyncApplier::Kind::Reconciliation:
        break;
    }
    return kReconciliationsTable;
}

// Kept records are known by kind and by the id the row has everywhere, so a
// later copy of the same record replaces an earlier one.
QString keyOf(SyncApplier::Kind kind, const QJsonObject &record)
{
    // The key depends on whether client_id is present. A record with client_id "abc" gets
    // int(kind) + "|c|abc"; one without gets int(kind) + "|s|" + its server id.
    const QString clientId = readText(record, QLatin1String("client_id"));
    const QString prefix = QString::number(int(kind));
    if (!clientId.isEmpty())
        return prefix + QLatin1String("|c|") + clientId;
    return prefix + QLatin1String("|s|") + readText(record, QLatin1String("id"));
}

// What stops a record from being written now.
struct ParentCheck
{
    QString missing;   // a parent row that has not arrived yet
    QString malformed; // the record can never be written
};

} // namespace

// Only pointers are stored, so the database and repositories must stay alive for as long as this
// object is used.
SyncApplier::SyncApplier(Database *database, AccountRepository *accounts, TransactionRepository *transactions,
                         CategoryRepository *categories, RecurringRepository *recurring,
                         ReconciliationRepository *reconciliations, SplitLineRepository *splitLines)
    : m_database(database)
    , m_accounts(accounts)
    , m_transactions(transactions)
    , m_categories(categories)
    , m_recurring(recurring)
    , m_reconciliations(reconciliations)
    , m_splitLines(splitLines)
{
}

// Refused changes are keyed by table and local id joined by a newline, the same form used by
// refusedAsItIs and applyRecord.
void SyncApplier::beginSync(const QList<RefusedChange> &refused)
{
    discardLookups();
    m_refused.clear();
    for (const RefusedChange &change : refused)
        m_refused.insert(tableOf(change.kind) + QLatin1Char('\n') + change.id, change);
}

// Both version and updatedAt must match the refused change. If the change was refused at version 3
// and time T, but the row now holds version 3 at a later time, this returns false and the newer
// edit stays pending.
template <typename Record>
bool SyncApplier::refusedAsItIs(Kind kind, const Record &local) const
{
    // Refused as sent: a change made since then has not been sent at all.
    const auto refused = m_refused.constFind(tableOf(kind) + QLatin1Char('\n') + local.id);
    return refused != m_refused.constEnd() && refused->version == local.version
           && refused->updatedAt == local.updatedAt;
}

// Maps the entity type strings of push results to a Kind; any other string gives no kind.
std::optional<SyncApplier::Kind> SyncApplier::kindOfEntityType(const QString &entityType)
{
    if (entityType == kAccount)
        return Kind::Account;
    if (entityType == kCategory)
        return Kind::Category;
    if (entityType == kRecurring)
        return Kind::Recurring;
    if (entityType == kTransaction)
        return Kind::Transaction;
    if (entityType == kReconciliation)
        return Kind::Reconciliation;
    return std::nullopt;
}

// Both caches are refilled lazily by localIdForServerId and rowExists.
void SyncApplier::discardLookups()
{
    m_serverIds.clear();
    m_knownRows.clear();
}

// Restores the kept records and tombstones saved at the start of the page. The caches are dropped
// because rows remembered during the page may have been rolled back with it.
void SyncApplier::rollBackPage()
{
    m_accountsOnPage.clear();
    m_kept = m_keptBeforePage;
    m_parentTombstones = m_parentTombstonesBeforePage;
    discardLookups();
}

// Runs the page in its own bulk write. A page that fails, or whose commit fails, also has its
// in-memory state rolled back.
bool SyncApplier::applyPage(const QJsonObject &page)
{
    BulkWriteTransaction bulk(m_database);
    if (applyPage(page, bulk) && bulk.commit())
        return true;
    rollBackPage();
    return false;
}

// The caller owns the bulk write: it commits it, and calls rollBackPage when this returns false.
// An inactive bulk write marks the unit failed at once, so every array below returns without
// writing.
bool SyncApplier::applyPage(const QJsonObject &page, BulkWriteTransaction &bulk)
{
    m_bulk = &bulk;
    m_unitFailed = !bulk.isActive();
    m_accountsOnPage.clear();
    m_keptBeforePage = m_kept;
    m_parentTombstonesBeforePage = m_parentTombstones;
    const auto arrayOf = [&page](QLatin1String key) { return page.value(key).toArray(); };

    // Parents go first: accounts and categories, then recurring rules and transactions that refer
    // to them, then reconciliations that refer to accounts. A child seen before its parent is kept
    // and retried by retryKept.
    if (page.contains(QLatin1String("accounts")))
        applyAccount(arrayOf(QLatin1String("accounts")));
    if (page.contains(QLatin1String("categories")))
        applyCategory(arrayOf(QLatin1String("categories")));
    // Recurring rules are read under either key; "recurring_transactions" wins when both are
    // present.
    if (page.contains(QLatin1String("recurring_transactions")))
        applyRecurring(arrayOf(QLatin1String("recurring_transactions")));
    else if (page.contains(QLatin1String("recurring")))
        applyRecurring(arrayOf(QLatin1String("recurring")));
    if (page.contains(QLatin1String("transactions")))
        applyTransactionChange(arrayOf(QLatin1String("transactions")));
    if (page.contains(QLatin1String("reconciliations")))
        applyReconciliation(arrayOf(QLatin1String("reconciliations")));

    // Runs after all arrays, so records kept on this or earlier pages can find parents that
    // arrived anywhere on this page.
    retryKept();
    m_bulk = nullptr;
    return !m_unitFailed;
}

void SyncApplier::applyAccount(const QJsonArray &records)
{
    applyArray(Kind::Account, records);
}

void SyncApplier::applyCategory(const QJsonArray &records)
{
    applyArray(Kind::Category, records);
}

void SyncApplier::applyRecurring(const QJsonArray &records)
{
    applyArray(Kind::Recurring, records);
}

void SyncApplier::applyTransactionChange(const QJsonArray &records)
{
    applyArray(Kind::Transaction, records);
}

void SyncApplier::applyReconciliation(const QJsonArray &records)
{
    applyArray(Kind::Reconciliation, records);
}

void SyncApplier::applyArray(Kind kind, const QJsonArray &records)
{
    // After a failure nothing more is written, and the page is reported as failed.
    if (m_unitFailed)
        return;
    // Runs once per array, before any record is looked up.
    findAbsentIds(kind, records);
    for (const QJsonValue &value : records) {
        if (m_unitFailed)
            return;
        const QJsonObject record = value.toObject();
        // The newest copy of a record decides; an older kept copy goes.
        if (!m_kept.isEmpty())
            m_kept.remove(keyOf(kind, record));
        applyOne(kind, record);
    }
}

// Each pass sorts by kind, then by sequence, so parent kinds and older records go first. Each
// record is removed before it is applied, so one kept again re-enters with a new sequence. The
// absent-id set is cleared because it describes only the last array's table. The loop stops once a
// pass applies nothing, for example when a transaction waits on a category that never arrives.
int SyncApplier::retryKept()
{
    int applied = 0;
    m_absentIds.clear();
    while (!m_kept.isEmpty() && !m_unitFailed) {
        QList<KeptRecord> pending = m_kept.values();
        std::sort(pending.begin(), pending.end(), [](const KeptRecord &a, const KeptRecord &b) {
            return a.kind != b.kind ? a.kind < b.kind : a.sequence < b.sequence;
        });
        int appliedThisPass = 0;
        for (const KeptRecord &kept : pending) {
            if (m_unitFailed)
                return applied;
            m_kept.remove(keyOf(kept.kind, kept.record));
            if (applyOne(kept.kind, kept.record) == Outcome::Applied)
                ++appliedThisPass;
        }
        applied += appliedThisPass;
        if (appliedThisPass == 0)
            break;
    }
    return applied;
}

// Each kept record gets the next sequence number; an entry under the same key is replaced.
void SyncApplier::keep(Kind kind, const QJsonObject &record, const QString &reason)
{
    KeptRecord kept;
    kept.kind = kind;
    kept.sequence = ++m_sequence;
    kept.record = record;
    kept.reason = reason;
    m_kept.insert(keyOf(kind, record), kept);
}

// Records are sorted by sequence so that restoreKept keeps them again in their original order.
// Parent tombstones are grouped by table and then by client id.
QString SyncApplier::keptState() const
{
    QList<KeptRecord> kept = m_kept.values();
    std::sort(kept.begin(), kept.end(),
              [](const KeptRecord &a, const KeptRecord &b) { return a.sequence < b.sequence; });
    QJsonArray records;
    for (const KeptRecord &record : std::as_const(kept)) {
        records.append(QJsonObject{{QStringLiteral("table"), tableOf(record.kind)},
                                   {QStringLiteral("reason"), record.reason},
                                   {QStringLiteral("record"), record.record}});
    }
    QJsonObject parents;
    for (auto table = m_parentTombstones.cbegin(); table != m_parentTombstones.cend(); ++table) {
        QJsonObject byId;
        for (auto parent = table->cbegin(); parent != table->cend(); ++parent)
            byId.insert(parent.key(), parent.value());
        if (!byId.isEmpty())
            parents.insert(table.key(), byId);
    }
    // An empty string stands for "nothing to store" rather than an empty JSON object.
    if (kept.isEmpty() && parents.isEmpty())
        return QString();
    const QJsonObject state{{QStringLiteral("records"), records}, {QStringLiteral("parents"), parents}};
    return QString::fromUtf8(QJsonDocument(state).toJson(QJsonDocument::Compact));
}

// The state is cleared first, so an empty or unparsable string leaves nothing kept. Records naming
// an unknown table are dropped, and restored records get fresh sequence numbers in stored order.
// Tombstones are read only for accounts and categories, the two kinds applyRecord stores.
void SyncApplier::restoreKept(const QString &state)
{
    m_kept.clear();
    m_parentTombstones.clear();
    if (state.isEmpty())
        return;
    const QJsonObject object = QJsonDocument::fromJson(state.toUtf8()).object();
    const auto kindOfTable = [](const QString &table) -> std::optional<Kind> {
        for (Kind kind : {Kind::Account, Kind::Category, Kind::Recurring, Kind::Transaction, Kind::Reconciliation}) {
            if (tableOf(kind) == table)
                return kind;
        }
        return std::nullopt;
    };
    for (const QJsonValue &value : object.value(QLatin1String("records")).toArray()) {
        const QJsonObject kept = value.toObject();
        const std::optional<Kind> kind = kindOfTable(readText(kept, QLatin1String("table")));
        if (kind)
            keep(*kind, kept.value(QLatin1String("record")).toObject(), readText(kept, QLatin1String("reason")));
    }
    const QJsonObject parents = object.value(QLatin1String("parents")).toObject();
    for (const QString &table : {kAccountsTable, kCategoriesTable}) {
        const QJsonObject byId = parents.value(table).toObject();
        for (auto parent = byId.constBegin(); parent != byId.constEnd(); ++parent)
            m_parentTombstones[table].insert(parent.key(), parent.value().toObject());
    }
}

// At most 20 entries are listed, in the container's iteration order, not by sequence.
void SyncApplier::logKept() const
{
    if (m_kept.isEmpty())
        return;
    qWarning() << "Sync: keeping" << m_kept.size() << "server records that could not be applied yet";
    int shown = 0;
    for (const KeptRecord &kept : m_kept) {
        if (++shown > 20)
            break;
        qWarning() << "Sync: kept" << tableOf(kept.kind) << readText(kept.record, QLatin1String("id"))
                   << readText(kept.record, QLatin1String("client_id")) << kept.reason;
    }
}

// Kind::Reconciliation, and any other value, uses the reconciliation path.
SyncApplier::Outcome SyncApplier::applyOne(Kind kind, const QJsonObject &record)
{
    switch (kind) {
    case Kind::Account:
        return applyRecord<Account>(kind, m_accounts, record);
    case Kind::Category:
        return applyRecord<Category>(kind, m_categories, record);
    case Kind::Recurring:
        return applyRecord<RecurringTransaction>(kind, m_recurring, record);
    case Kind::Transaction:
        return applyRecord<Transaction>(kind, m_transactions, record);
    case Kind::Reconciliation:
        break;
    }
    return applyRecord<Reconciliation>(kind, m_reconciliations, record);
}

namespace {

// Only the recurring conversion receives the local row, as a pointer that is null when there is
// none.
template <typename Record>
Record recordFromServer(const QJsonObject &json, const std::optional<Record> &local)
{
    if constexpr (std::is_same_v<Record, Account>)
        return accountFromServer(json);
    else if constexpr (std::is_same_v<Record, Category>)
        return categoryFromServer(json);
    else if constexpr (std::is_same_v<Record, RecurringTransaction>)
        return recurringFromServer(json, local ? &*local : nullptr);
    else if constexpr (std::is_same_v<Record, Transaction>)
        return transactionFromServer(json);
    else
        return reconciliationFromServer(json);
}

// Rows dated before 2000 come from broken date handling elsewhere; they are
// left out rather than stored a century off.
template <typename Record>
bool reportBrokenKeyDate(const Record &record)
{
    // A date counts as broken when it is invalid or its year is below 2000, so 1925-03-01 is
    // skipped. Accounts and categories have no date checked.
    const auto broken = [](const QDate &date) { return !date.isValid() || date.year() < 2000; };
    if constexpr (std::is_same_v<Record, RecurringTransaction>) {
        if (broken(record.nextDueDate)) {
            qWarning() << "applyRecurring: skipping server record with broken nextDueDate:" << record.serverId
                       << record.payee << record.nextDueDate;
            return true;
        }
    } else if constexpr (std::is_same_v<Record, Transaction>) {
        if (broken(record.date)) {
            qWarning() << "applyTransactionChange: skipping server record with broken date:" << record.serverId
                       << record.payee << record.date;
            return true;
        }
    } else if constexpr (std::is_same_v<Record, Reconciliation>) {
        if (broken(record.statementDate)) {
            qWarning() << "applyReconciliation: skipping server record with broken statementDate:"
                       << record.serverId << record.statementDate;
            return true;
        }
    }
    return false;
}

// The one amount that has no negation cannot be stored: sums and signs of
// every balance would break on it.
template <typename Record>
bool reportImpossibleAmount(const Record &record, const QJsonObject &json)
{
    // The minimum qint64, -9223372036854775808, has no positive counterpart. Categories have no
    // amounts, so their list stays empty; split-line amounts are read only for split transactions.
    constexpr qint64 impossible = std::numeric_limits<qint64>::min();
    QList<qint64> amounts;
    if constexpr (std::is_same_v<Record, Account>) {
        amounts = {record.startingBalance};
    } else if constexpr (std::is_same_v<Record, RecurringTransaction>) {
        amounts = {record.amount};
    } else if constexpr (std::is_same_v<Record, Transaction>) {
        amounts = {record.amount};
        if (record.isSplit) {
            for (const SplitLine &line : splitLinesFromServer(json))
                amounts.append(line.amount);
        }
    } else if constexpr (std::is_same_v<Record, Reconciliation>) {
        amounts = {record.statementBalance, record.reconciledBalance};
    }
    if (!amounts.contains(impossible))
        return false;
    qWarning() << "Sync: skipping server record with an amount that is no whole number in range:" << record.serverId;
    return true;
}

// unreadableValue names the first field that cannot be read; an empty name means every value was
// read.
bool reportUnreadableValue(const QString &serverId, const QJsonObject &json)
{
    const QString key = unreadableValue(json);
    if (key.isEmpty())
        return false;
    qWarning() << "Sync: skipping server record whose" << key << "cannot be read:" << serverId;
    return true;
}

} // namespace

template <typename Record, typename Repository>
SyncApplier::Outcome SyncApplier::applyRecord(Kind kind, Repository *repository, const QJsonObject &json)
{
    const QString &table = tableOf(kind);
    const QString serverId = readText(json, QLatin1String("id"));
    const QString clientId = readText(json, QLatin1String("client_id"));
    if (serverId.isEmpty() && clientId.isEmpty()) {
        // Stored under a fresh id it could never be matched again, and each
        // later pull would add another copy.
        qWarning() << "Sync: skipping server record without any id in" << table;
        return Outcome::Skipped;
    }

    // Matching: the id the row has on every device, then the server's id.
    std::optional<Record> local;
    QString id;
    // A client id that findAbsentIds found missing from the table skips its own lookup.
    if (!clientId.isEmpty() && !m_absentIds.contains(clientId)) {
        local = repository->findById(clientId);
        if (local)
            id = clientId;
    }
    // The server-id map is loaded once per table per sync, then looked up here.
    if (!local && !serverId.isEmpty()) {
        const QString mapped = localIdForServerId(table, serverId);
        if (!mapped.isEmpty()) {
            local = repository->findById(mapped);
            if (local)
                id = mapped;
        }
    }
    // A new row takes the client id when there is one, so it matches the same row on other
    // devices.
    if (id.isEmpty())
        id = clientId.isEmpty() ? newRecordId() : clientId;
    // An existing account counts as seen on this page even if its write is later skipped or
    // unchanged.
    if (kind == Kind::Account && local)
        m_accountsOnPage.insert(id);

    // The converted record's id is replaced by the local id found or chosen above.
    Record record = recordFromServer<Record>(json, local);
    record.id = id;
    // The checks run in order and stop at the first one that reports a problem.
    if (reportBrokenKeyDate(record) || reportImpossibleAmount(record, json)
        || reportUnreadableValue(record.serverId, json))
        return Outcome::Skipped;

    const Deletion deletion = readDeletion(json);
    if (local) {
        // With server version 4 and local version 5, the local row stays as it is.
        if (record.version < local->version)
            return Outcome::Unchanged;
        // At equal versions a local change that is still to be sent (made
        // during this sync, or its push went unanswered) goes with the next
        // push. A row with nothing pending, or whose change the server has
        // just refused, takes the server's copy, so both sides end alike.
        if (record.version == local->version && local->syncStatus == SyncStatus::Pending
            && !refusedAsItIs(kind, *local))
            return Outcome::Unchanged;
    } else if (deletion.deleted) {
        // A tombstone for a row never seen here is not stored, unless a
        // record that still refers to it needs it as a parent.
        if (!clientId.isEmpty() && (kind == Kind::Account || kind == Kind::Category))
            m_parentTombstones[table].insert(clientId, json);
        return Outcome::Unchanged;
    }

    // Parent rows that the write would reference.
    const bool inserting = !local;
    ParentCheck check;
    // Only the first problem is recorded, and an empty parent id needs no parent. parentAvailable
    // may write a stored tombstone parent as a side effect.
    const auto needParent = [&](const QString &parentTable, const QString &parentId, const char *what) {
        if (!check.missing.isEmpty() || !check.malformed.isEmpty() || parentId.isEmpty())
            return;
        if (!parentAvailable(parentTable, parentId, 0))
            check.missing = QLatin1String(what) + QLatin1Char(' ') + parentId;
    };
    // Rows that need an account treat an empty account id as malformed, not as missing.
    const auto needAccount = [&](const QString &accountId) {
        if (accountId.isEmpty())
            check.malformed = QStringLiteral("no account id");
        else
            needParent(kAccountsTable, accountId, "account");
    };
    if constexpr (std::is_same_v<Record, Category>) {
        // A category that names itself as parent needs no check.
        if (record.parentId != record.id)
            needParent(kCategoriesTable, record.parentId, "parent category");
    } else if constexpr (std::is_same_v<Record, RecurringTransaction> || std::is_same_v<Record, Transaction>) {
        // An existing row keeps its account: only a new row references it.
        if (inserting)
            needAccount(record.accountId);
        needParent(kCategoriesTable, record.categoryId, "category");
    } else if constexpr (std::is_same_v<Record, Reconciliation>) {
        needAccount(record.accountId);
    }
    if constexpr (std::is_same_v<Record, Transaction>) {
        if (record.isSplit) {
            const QList<SplitLine> lines = splitLinesFromServer(json);
            for (const SplitLine &line : lines) {
                // needParent then returns early for the empty id, since the malformed reason is
                // already set.
                if (line.categoryId.isEmpty())
                    check.malformed = QStringLiteral("a split line without category");
                needParent(kCategoriesTable, line.categoryId, "split category");
            }
        }
    }
    if (!check.malformed.isEmpty()) {
        qWarning() << "Sync: skipping server record" << table << serverId << clientId << check.malformed;
        return Outcome::Skipped;
    }
    if (m_unitFailed)
        return Outcome::Failed; // a stand-in parent could not be written
    if (!check.missing.isEmpty()) {
        qInfo() << "Sync: keeping server record" << table << serverId << "until its" << check.missing << "arrives";
        keep(kind, json, QStringLiteral("waiting for ") + check.missing);
        return Outcome::Kept;
    }

    // The record with its split lines is one unit: all of it or nothing. A
    // lone insert is a unit by itself.
    bool singleWrite = inserting;
    if constexpr (std::is_same_v<Record, Transaction>)
        singleWrite = singleWrite && !record.isSplit;
    std::optional<SqlTransaction> unit;
    if (!singleWrite)
        unit.emplace(m_database);
    // The steps short-circuit in order: active unit, row insert or update, writeRecord, unit
    // commit. The first false stops the rest.
    bool written = (!unit || unit->isActive()) && (inserting ? repository->insert(record) : repository->update(record))
                   && writeRecord(record, local, deletion.deleted, deletion.deletedAt, json)
                   && (!unit || unit->commit());
    if (!written && unit)
        unit->rollback();
    // The first write that fails ends the page, and the sync with it.
    if (!m_bulk->record(written)) {
        qWarning() << "Sync: could not write server record" << table << serverId << clientId;
        m_unitFailed = true;
        return Outcome::Failed;
    }
    // The id is no longer absent and is now cached as a known row. Its refusal is dropped because
    // the server's copy has replaced the refused change.
    m_absentIds.remove(id);
    rememberRow(table, id, record.serverId);
    m_refused.remove(table + QLatin1Char('\n') + id);
    if (kind == Kind::Account)
        m_accountsOnPage.insert(id);
    return Outcome::Applied;
}

// The steps after the row itself: the deletion step and the split lines.
template <typename Record>
bool SyncApplier::writeRecord(const Record &record, const std::optional<Record> &local, bool serverDeleted,
                              const std::optional<QDateTime> &serverDeletedAt, const QJsonObject &json)
{
    // Reconciliations have no deletion step. When the server copy is deleted and the local row is
    // not, the deletion is applied with the server's time. When the local row is deleted and the
    // server copy is not, applyServerDeletion is called with no time. Transactions also pass the
    // local account id.
    if constexpr (!std::is_same_v<Record, Reconciliation>) {
        if (local) {
            // Whatever the server's copy says wins here: a local deletion that
            // was to win has stopped at the version rule.
            const bool localDeleted = local->deletedAt.has_value();
            if (serverDeleted != localDeleted) {
                std::optional<QDateTime> deletedAt;
                if (serverDeleted) {
                    // A deletion whose time does not parse still deletes.
                    deletedAt = serverDeletedAt && serverDeletedAt->isValid()
                                    ? *serverDeletedAt
                                    : QDateTime::currentDateTimeUtc();
                }
                bool applied = false;
                if constexpr (std::is_same_v<Record, Account>)
                    applied = m_accounts->applyServerDeletion(record.id, deletedAt);
                else if constexpr (std::is_same_v<Record, Category>)
                    applied = m_categories->applyServerDeletion(record.id, deletedAt);
                else if constexpr (std::is_same_v<Record, RecurringTransaction>)
                    applied = m_recurring->applyServerDeletion(record.id, deletedAt);
                else
                    applied = m_transactions->applyServerDeletion(record.id, deletedAt, local->accountId);
                if (!applied)
                    return false;
            }
        }
    }
    if constexpr (std::is_same_v<Record, Transaction>) {
        // When the server copy is not split but the local row was, the lines are replaced with an
        // empty list, which removes the old ones. Lines written here get fresh ids and take their
        // timestamps from the record.
        if (record.isSplit || (local && local->isSplit)) {
            QList<SplitLine> lines;
            if (record.isSplit) {
                lines = splitLinesFromServer(json);
                for (SplitLine &line : lines) {
                    line.id = newRecordId();
                    line.transactionId = record.id;
                    line.createdAt = record.createdAt;
                    line.updatedAt = record.updatedAt;
                }
            }
            if (!m_splitLines->replaceForTransaction(record.id, lines))
                return false;
        }
    }
    Q_UNUSED(json)
    return true;
}

// For example, records with client ids a, b and c, where only a is in the table, leave b and c
// absent.
void SyncApplier::findAbsentIds(Kind kind, const QJsonArray &records)
{
    // One query per array tells which client ids are new here, so the
    // common case of a record never seen costs no lookup of its own.
    m_absentIds.clear();
    QStringList ids;
    for (const QJsonValue &value : records) {
        const QString clientId = readText(value.toObject(), QLatin1String("client_id"));
        if (!clientId.isEmpty())
            ids.append(clientId);
    }
    if (ids.isEmpty())
        return;
    QSqlQuery query(*m_database->db());
    query.setForwardOnly(true);
    QString placeholders = QStringLiteral("?");
    // For n ids this gives n placeholders: for 3 ids it builds "?,?,?".
    placeholders += QStringLiteral(",?").repeated(ids.size() - 1);
    query.prepare(QStringLiteral("SELECT id FROM %1 WHERE id IN (%2)").arg(tableOf(kind), placeholders));
    for (const QString &id : std::as_const(ids))
        query.addBindValue(id);
    // A failed query leaves the set empty, so no lookup is skipped.
    if (!query.exec())
        return; // nothing known absent: every record is looked up
    QSet<QString> present;
    while (query.next())
        present.insert(query.value(0).toString());
    for (const QString &id : std::as_const(ids)) {
        if (!present.contains(id))
            m_absentIds.insert(id);
    }
}

// A category tombstone whose own parent is a tombstone is written after that parent, recursively.
// Chains deeper than 16 levels report the parent as unavailable. The parent is written in its own
// unit, and a unit that cannot start fails the page.
bool SyncApplier::parentAvailable(const QString &table, const QString &id, int depth)
{
    if (rowExists(table, id))
        return true;
    const QJsonObject tombstone = m_parentTombstones.value(table).value(id);
    if (tombstone.isEmpty() || depth > 16 || m_unitFailed)
        return false;

    // Store the deleted parent so its children can be written; it stays
    // deleted, as it is on the server.
    SqlTransaction unit(m_database);
    if (!m_bulk->record(unit.isActive())) {
        m_unitFailed = true;
        return false;
    }
    const Deletion deletion = readDeletion(tombstone);
    const std::optional<QDateTime> deletedAt =
        deletion.deletedAt && deletion.deletedAt->isValid() ? deletion.deletedAt : QDateTime::currentDateTimeUtc();
    bool written = false;
    if (table == kAccountsTable) {
        Account account = accountFromServer(tombstone);
        account.id = id;
        written = m_accounts->insert(account) && m_accounts->applyServerDeletion(id, deletedAt);
    } else {
        Category category = categoryFromServer(tombstone);
        category.id = id;
        const bool parentReady = category.parentId.isEmpty() || category.parentId == id
                                 || parentAvailable(kCategoriesTable, category.parentId, depth + 1);
        if (!parentReady)
            return false;
        written = m_categories->insert(category) && m_categories->applyServerDeletion(id, deletedAt);
    }
    written = written && unit.commit();
    if (!written)
        unit.rollback();
    if (!m_bulk->record(written)) {
        m_unitFailed = true;
        return false;
    }
    // The tombstone is removed once stored, so no second child writes it again.
    m_parentTombstones[table].remove(id);
    m_absentIds.remove(id);
    rememberRow(table, id, readText(tombstone, QLatin1String("id")));
    if (table == kAccountsTable)
        m_accountsOnPage.insert(id);
    return true;
}

// Only rows that exist are cached. A missing row is queried again on the next call because it may
// have been written since, and a failed query counts as missing.
bool SyncApplier::rowExists(const QString &table, const QString &id)
{
    QSet<QString> &known = m_knownRows[table];
    if (known.contains(id))
        return true;
    QSqlQuery query(*m_database->db());
    query.prepare(QStringLiteral("SELECT 1 FROM %1 WHERE id = ?").arg(table));
    query.addBindValue(id);
    if (!query.exec() || !query.next())
        return false;
    known.insert(id);
    return true;
}

// The server id is added only when that table's map is already loaded; otherwise the full load
// reads it from the database later.
void SyncApplier::rememberRow(const QString &table, const QString &id, const QString &serverId)
{
    m_knownRows[table].insert(id);
    const auto map = m_serverIds.find(table);
    if (map != m_serverIds.end() && !serverId.isEmpty())
        map->insert(serverId, id);
}

// The whole table's server-id-to-id map is loaded on first use. Rows are read in rowid order and
// only the first id is kept for each server id, so the earliest-inserted row wins on duplicates.
QString SyncApplier::localIdForServerId(const QString &table, const QString &serverId)
{
    if (serverId.isEmpty())
        return QString();
    auto map = m_serverIds.find(table);
    if (map == m_serverIds.end()) {
        QHash<QString, QString> ids;
        QSqlQuery query(*m_database->db());
        query.setForwardOnly(true);
        if (query.exec(QStringLiteral("SELECT server_id, id FROM %1 WHERE server_id IS NOT NULL AND server_id != '' "
                                      "ORDER BY rowid")
                           .arg(table))) {
            while (query.next()) {
                const QString server = query.value(0).toString();
                if (!ids.contains(server))
                    ids.insert(server, query.value(1).toString());
            }
        } else {
            // Not cached: the next record asks again.
            return QString();
        }
        map = m_serverIds.insert(table, ids);
    }
    return map->value(serverId);
}

// Only logs. A server count below 1 is not compared, and nothing is changed.
void SyncApplier::checkIntegrity(const QJsonObject &integrity) const
{
    const int serverCount = readInt(integrity, QLatin1String("category_count"));
    const int localCount = m_categories->count();
    if (serverCount >= 1 && serverCount != localCount)
        qWarning() << "Category count mismatch: local=" << localCount << "server=" << serverCount
                   << "(informational only — use Force Full Sync if data appears wrong)";
}

/*
 * Converts between the app's local records and the JSON of the sync service. Going out, each
 * payload function fills the keys that putCommon shares across record types with its own fields,
 * and changeRecord wraps a payload with its entity type, action and version. Coming in, the read
 * helpers never fail: a missing or mistyped value reads as an empty text, 0, false or an invalid
 * date. The one exception is money, which reads as the lowest qint64 so a caller can refuse the
 * record. unreadableValue lets a caller find time stamps and dates that cannot be read before it
 * applies a record.
 */
#include "sync/syncrecords.h"

#include "data/categoryrepository.h"
#include "data/recurringrepository.h"
#include "data/sqlvalues.h"

#include <QJsonArray>
#include <QJsonValue>

#include <cmath>
#include <limits>

namespace SyncRecords {

namespace {

// Text columns never go as null: a missing value is "".
QJsonValue text(const QString &value)
{
    return value.isNull() ? QJsonValue(QLatin1String("")) : QJsonValue(value);
}

QJsonValue date(const QDate &value)
{
    return QJsonValue(SqlValues::isoDate(value));
}

QJsonValue timestamp(const QDateTime &value)
{
    return QJsonValue(SqlValues::isoDateTime(value));
}

QJsonValue money(qint64 cents)
{
    return QJsonValue(static_cast<qint64>(cents));
}

// Keys every payload carries: the ids and the three time stamps.
template <typename Record>
void putCommon(QJsonObject &payload, const Record &record)
{
    // The local id always goes as client_id. server_id goes only once the service has given one.
    // deleted_at is left out, not sent as null, for a live row.
    payload.insert(QLatin1String("client_id"), text(record.id));
    if (!record.serverId.isEmpty())
        payload.insert(QLatin1String("server_id"), record.serverId);
    payload.insert(QLatin1String("created_at"), timestamp(record.createdAt));
    payload.insert(QLatin1String("updated_at"), timestamp(record.updatedAt));
    if (record.deletedAt)
        payload.insert(QLatin1String("deleted_at"), timestamp(*record.deletedAt));
}

template <typename Record>
void readCommon(Record &record, const QJsonObject &object)
{
    // The server's own "id" becomes serverId; the local id is not set here. A missing or
    // out-of-range version reads as 0. The row is marked Synced because it now holds the server's
    // copy.
    record.serverId = readText(object, QLatin1String("id"));
    record.version = readInt(object, QLatin1String("version"));
    record.syncStatus = SyncStatus::Synced;
    record.createdAt = readTimestamp(object, QLatin1String("created_at"));
    record.updatedAt = readTimestamp(object, QLatin1String("updated_at"));
    const Deletion deletion = readDeletion(object);
    record.deletedAt = deletion.deletedAt;
}

// A whole JSON number that fits the range, else nothing.
std::optional<qint64> wholeNumber(const QJsonValue &value)
{
    // In this Qt JSON API an integer also counts as isDouble, so text, booleans and null are
    // turned away here.
    if (!value.isDouble())
        return std::nullopt;
    constexpr qint64 kSentinel = std::numeric_limits<qint64>::min();
    // toInteger answers the sentinel when the number has a fraction or lies outside qint64. So 3
    // gives 3, while 12.5 and 1e19 give nothing.
    const qint64 whole = value.toInteger(kSentinel);
    if (whole == kSentinel) {
        // toInteger also answers the sentinel for a value that really is
        // INT64_MIN; tell the two apart by the double.
        if (value.toDouble() == -9223372036854775808.0)
            return kSentinel;
        return std::nullopt;
    }
    return whole;
}

} // namespace

QJsonObject accountPayload(const Account &account)
{
    QJsonObject payload;
    putCommon(payload, account);
    payload.insert(QLatin1String("name"), text(account.name));
    payload.insert(QLatin1String("account_type"), accountTypeToString(account.accountType));
    payload.insert(QLatin1String("currency"), currencyToString(account.currency));
    payload.insert(QLatin1String("is_shared"), account.isShared);
    payload.insert(QLatin1String("institution"), text(account.institution));
    payload.insert(QLatin1String("account_number_last4"), text(account.accountNumberLast4));
    payload.insert(QLatin1String("starting_balance"), money(account.startingBalance));
    // sort_order and the flags go as plain JSON numbers and booleans; only text columns pass
    // through text() to avoid null.
    payload.insert(QLatin1String("sort_order"), account.sortOrder);
    payload.insert(QLatin1String("version"), account.version);
    return payload;
}

QJsonObject categoryPayload(const Category &category)
{
    QJsonObject payload;
    putCommon(payload, category);
    payload.insert(QLatin1String("name"), text(category.name));
    payload.insert(QLatin1String("category_type"), CategoryRepository::categoryTypeToString(category.type));
    payload.insert(QLatin1String("parent_id"), text(category.parentId));
    payload.insert(QLatin1String("is_tax_relevant"), category.isTaxRelevant);
    payload.insert(QLatin1String("tax_category"), text(category.taxCategory));
    payload.insert(QLatin1String("icon"), text(category.icon));
    payload.insert(QLatin1String("color"), text(category.color));
    payload.insert(QLatin1String("is_default"), category.isDefault);
    payload.insert(QLatin1String("account_id"), text(category.accountId));
    payload.insert(QLatin1String("version"), category.version);
    return payload;
}

QJsonObject recurringPayload(const RecurringTransaction &rule)
{
    QJsonObject payload;
    putCommon(payload, rule);
    payload.insert(QLatin1String("account_id"), text(rule.accountId));
    payload.insert(QLatin1String("payee"), text(rule.payee));
    payload.insert(QLatin1String("memo"), text(rule.memo));
    payload.insert(QLatin1String("amount"), money(rule.amount));
    payload.insert(QLatin1String("category_id"), text(rule.categoryId));
    payload.insert(QLatin1String("transfer_dest_account_id"), text(rule.transferDestAccountId));
    // frequency goes as the repository's text name, and end_date is left out, not sent empty, for
    // a rule with no end.
    payload.insert(QLatin1String("frequency"), RecurringRepository::frequencyToString(rule.frequency));
    payload.insert(QLatin1String("start_date"), date(rule.startDate));
    if (rule.endDate)
        payload.insert(QLatin1String("end_date"), date(*rule.endDate));
    payload.insert(QLatin1String("next_due_date"), date(rule.nextDueDate));
    payload.insert(QLatin1String("auto_post"), rule.autoPost);
    payload.insert(QLatin1String("lead_days"), rule.leadDays);
    payload.insert(QLatin1String("interval_count"), rule.intervalCount);
    payload.insert(QLatin1String("semimonthly_day_1"), rule.semimonthlyDay1);
    payload.insert(QLatin1String("semimonthly_day_2"), rule.semimonthlyDay2);
    payload.insert(QLatin1String("is_active"), rule.isActive);
    return payload;
}

// splitLines is only used when the transaction is split; otherwise the list is ignored and no
// split_lines key is sent.
QJsonObject transactionPayload(const Transaction &transaction, const QList<SplitLine> &splitLines)
{
    QJsonObject payload;
    putCommon(payload, transaction);
    payload.insert(QLatin1String("account_id"), text(transaction.accountId));
    payload.insert(QLatin1String("date"), date(transaction.date));
    payload.insert(QLatin1String("payee"), text(transaction.payee));
    payload.insert(QLatin1String("memo"), text(transaction.memo));
    payload.insert(QLatin1String("amount"), money(transaction.amount));
    payload.insert(QLatin1String("category_id"), text(transaction.categoryId));
    payload.insert(QLatin1String("check_number"), text(transaction.checkNumber));
    payload.insert(QLatin1String("cleared"), transaction.cleared);
    payload.insert(QLatin1String("reconciled"), transaction.reconciled);
    payload.insert(QLatin1String("transfer_link_id"), text(transaction.transferLinkId));
    payload.insert(QLatin1String("transfer_dest_account_id"), text(transaction.transferDestAccountId));
    payload.insert(QLatin1String("is_split"), transaction.isSplit);
    payload.insert(QLatin1String("recurring_id"), text(transaction.recurringId));
    payload.insert(QLatin1String("version"), transaction.version);
    // A split transaction with no lines still sends an empty split_lines array. The lines go
    // without ids, in list order, each with its category, amount and memo.
    if (transaction.isSplit) {
        QJsonArray lines;
        for (const SplitLine &line : splitLines) {
            QJsonObject item;
            item.insert(QLatin1String("category_id"), text(line.categoryId));
            item.insert(QLatin1String("amount"), money(line.amount));
            item.insert(QLatin1String("memo"), text(line.memo));
            lines.append(item);
        }
        payload.insert(QLatin1String("split_lines"), lines);
    }
    return payload;
}

QJsonObject reconciliationPayload(const Reconciliation &reconciliation)
{
    QJsonObject payload;
    putCommon(payload, reconciliation);
    payload.insert(QLatin1String("account_id"), text(reconciliation.accountId));
    payload.insert(QLatin1String("statement_date"), date(reconciliation.statementDate));
    payload.insert(QLatin1String("statement_balance"), money(reconciliation.statementBalance));
    payload.insert(QLatin1String("reconciled_balance"), money(reconciliation.reconciledBalance));
    payload.insert(QLatin1String("completed_at"), timestamp(reconciliation.completedAt));
    payload.insert(QLatin1String("version"), reconciliation.version);
    return payload;
}

// The version is passed apart from the payload, so the envelope's version is whatever the caller
// gives. The action is "delete" or "upsert", chosen only by the deleted flag.
QJsonObject changeRecord(QLatin1String entityType, const QString &id, int version, bool deleted,
                         const QJsonObject &payload)
{
    QJsonObject record;
    record.insert(QLatin1String("entity_type"), entityType);
    record.insert(QLatin1String("entity_id"), text(id));
    record.insert(QLatin1String("action"), deleted ? QLatin1String("delete") : QLatin1String("upsert"));
    record.insert(QLatin1String("version"), version);
    record.insert(QLatin1String("payload"), payload);
    return record;
}

QString readText(const QJsonObject &object, QLatin1String key)
{
    const QJsonValue value = object.value(key);
    // A number, boolean, null or missing key all read as a null QString, which is the same as
    // absent for callers that test isEmpty.
    return value.isString() ? value.toString() : QString();
}

int readInt(const QJsonObject &object, QLatin1String key)
{
    const std::optional<qint64> whole = wholeNumber(object.value(key));
    // A value that is not whole or that does not fit an int reads as 0, the same as a missing key.
    // For example, 3000000000 reads as 0.
    if (!whole || *whole < std::numeric_limits<int>::min() || *whole > std::numeric_limits<int>::max())
        return 0;
    return static_cast<int>(*whole);
}

// The lowest qint64 is also what wholeNumber returns for a real -2^63, so that amount is refused
// too.
qint64 readMoney(const QJsonObject &object, QLatin1String key)
{
    // Anything but a whole count of minor units in range (text, null, a
    // flag, nothing at all, a fraction) reads as the one amount no record
    // may hold, so the record is refused rather than stored as 0 or rounded.
    return wholeNumber(object.value(key)).value_or(std::numeric_limits<qint64>::min());
}

bool readFlag(const QJsonObject &object, QLatin1String key)
{
    const QJsonValue value = object.value(key);
    // Only a whole, finite, non-zero number counts as true besides a real boolean. So 1 and -2 are
    // true, while 0, 0.5 and the text "true" are false.
    if (value.isBool())
        return value.toBool();
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    return std::isfinite(number) && number == std::trunc(number) && number != 0.0;
}

QDate parseServerDate(const QString &text)
{
    // Empty or missing text gives an invalid QDate, which callers read as no date.
    if (text.isEmpty())
        return QDate();
    // The plain yyyy-MM-dd form is tried first. A ten-character text that fails to parse falls
    // through to the stamp check below.
    if (text.size() == 10) {
        const QDate plain = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
        if (plain.isValid())
            return plain;
    }
    // The date part as written, in the text's own zone.
    const QDateTime stamp = QDateTime::fromString(text, Qt::ISODate);
    // The 'T' check keeps out texts that ISODate would accept without a time part. Anything that
    // is neither a plain date nor a stamp with a time gives an invalid date.
    if (stamp.isValid() && text.contains(QLatin1Char('T')))
        return stamp.date();
    return QDate();
}

QDate readDate(const QJsonObject &object, QLatin1String key)
{
    return parseServerDate(readText(object, key));
}

QDateTime readTimestamp(const QJsonObject &object, QLatin1String key)
{
    return SqlValues::readStamp(readText(object, key));
}

// Returns the first key, in list order with stamps before dates, whose value is given but
// unreadable; it returns an empty QString when every value is fine. Dates are only checked for
// being text, so a text date that fails to parse still passes here and later reads as an invalid
// QDate.
QString unreadableValue(const QJsonObject &object)
{
    // Stamps and dates may be left out (null or absent); what is there must
    // be text that reads as one.
    static const QLatin1String stamps[] = {QLatin1String("created_at"), QLatin1String("updated_at"),
        QLatin1String("deleted_at"), QLatin1String("completed_at")};
    static const QLatin1String dates[] = {QLatin1String("date"), QLatin1String("start_date"),
        QLatin1String("end_date"), QLatin1String("next_due_date"), QLatin1String("statement_date")};
    const auto given = [&object](QLatin1String key) {
        const QJsonValue value = object.value(key);
        return !value.isUndefined() && !value.isNull();
    };
    for (const QLatin1String key : stamps) {
        if (!given(key))
            continue;
        const QJsonValue value = object.value(key);
        // Empty text is no deletion and no completion, but a row's creation
        // and change always have a time.
        const bool emptyAllowed = key == QLatin1String("deleted_at") || key == QLatin1String("completed_at");
        const QString text = value.toString();
        // A stamp that is not text fails. So does empty text for created_at or updated_at, and any
        // non-empty text that readStamp cannot read. deleted_at and completed_at may be empty.
        if (!value.isString() || (text.isEmpty() ? !emptyAllowed : !SqlValues::readStamp(text).isValid()))
            return key;
    }
    for (const QLatin1String key : dates) {
        if (given(key) && !object.value(key).isString())
            return key;
    }
    return QString();
}

// A record counts as deleted only when deleted_at is non-empty text; a number or null there reads
// as not deleted. deletedAt is whatever readStamp makes of that text, so a deleted record can
// carry an invalid time.
Deletion readDeletion(const QJsonObject &object)
{
    Deletion deletion;
    const QString value = readText(object, QLatin1String("deleted_at"));
    if (value.isEmpty())
        return deletion;
    deletion.deleted = true;
    deletion.deletedAt = readTimestamp(object, QLatin1String("deleted_at"));
    return deletion;
}

// An incoming account: an unusable starting_balance reads as the lowest qint64, which marks the
// record for refusal. is_shared follows the number and boolean rules of readFlag.
Account accountFromServer(const QJsonObject &object)
{
    Account account;
    readCommon(account, object);
    account.name = readText(object, QLatin1String("name"));
    account.accountType = accountTypeFromString(readText(object, QLatin1String("account_type")));
    account.currency = currencyFromString(readText(object, QLatin1String("currency")));
    account.institution = readText(object, QLatin1String("institution"));
    account.accountNumberLast4 = readText(object, QLatin1String("account_number_last4"));
    account.startingBalance = readMoney(object, QLatin1String("starting_balance"));
    account.sortOrder = readInt(object, QLatin1String("sort_order"));
    account.isShared = readFlag(object, QLatin1String("is_shared"));
    return account;
}

Category categoryFromServer(const QJsonObject &object)
{
    Category category;
    readCommon(category, object);
    category.name = readText(object, QLatin1String("name"));
    category.type = CategoryRepository::categoryTypeFromString(readText(object, QLatin1String("category_type")));
    category.parentId = readText(object, QLatin1String("parent_id"));
    category.isTaxRelevant = readFlag(object, QLatin1String("is_tax_relevant"));
    category.taxCategory = readText(object, QLatin1String("tax_category"));
    category.icon = readText(object, QLatin1String("icon"));
    category.color = readText(object, QLatin1String("color"));
    category.isDefault = readFlag(object, QLatin1String("is_default"));
    category.accountId = readText(object, QLatin1String("account_id"));
    return category;
}

// local is the row already stored for this rule, or null when there is none; it is only read for
// the four columns at the end.
RecurringTransaction recurringFromServer(const QJsonObject &object, const RecurringTransaction *local)
{
    RecurringTransaction rule;
    readCommon(rule, object);
    rule.accountId = readText(object, QLatin1String("account_id"));
    rule.payee = readText(object, QLatin1String("payee"));
    rule.memo = readText(object, QLatin1String("memo"));
    rule.amount = readMoney(object, QLatin1String("amount"));
    rule.categoryId = readText(object, QLatin1String("category_id"));
    rule.frequency = RecurringRepository::frequencyFromString(readText(object, QLatin1String("frequency")));
    rule.startDate = readDate(object, QLatin1String("start_date"));
    // end_date is set only when it is non-empty text. Text that fails to parse still sets it, as
    // an invalid date, which differs from an open-ended rule whose endDate is unset.
    const QString endDate = readText(object, QLatin1String("end_date"));
    if (!endDate.isEmpty())
        rule.endDate = parseServerDate(endDate);
    rule.nextDueDate = readDate(object, QLatin1String("next_due_date"));
    rule.autoPost = readFlag(object, QLatin1String("auto_post"));
    rule.isActive = readFlag(object, QLatin1String("is_active"));
    rule.transferDestAccountId = readText(object, QLatin1String("transfer_dest_account_id"));

    // Older servers do not know these columns: keep what the row has.
    const auto keepOrRead = [&object](QLatin1String key, int localValue) {
        return object.contains(key) ? readInt(object, key) : localValue;
    };
    // Without a local row the fallbacks are 0 lead days, an interval of 1, and semimonthly days 1
    // and 15.
    rule.leadDays = keepOrRead(QLatin1String("lead_days"), local ? local->leadDays : 0);
    rule.intervalCount = keepOrRead(QLatin1String("interval_count"), local ? local->intervalCount : 1);
    rule.semimonthlyDay1 = keepOrRead(QLatin1String("semimonthly_day_1"), local ? local->semimonthlyDay1 : 1);
    rule.semimonthlyDay2 = keepOrRead(QLatin1String("semimonthly_day_2"), local ? local->semimonthlyDay2 : 15);
    return rule;
}

// Split lines are not read here. splitLinesFromServer reads them from the same object, and isSplit
// tells whether they belong to the transaction.
Transaction transactionFromServer(const QJsonObject &object)
{
    Transaction transaction;
    readCommon(transaction, object);
    transaction.accountId = readText(object, QLatin1String("account_id"));
    transaction.date = readDate(object, QLatin1String("date"));
    transaction.payee = readText(object, QLatin1String("payee"));
    transaction.memo = readText(object, QLatin1String("memo"));
    transaction.amount = readMoney(object, QLatin1String("amount"));
    transaction.categoryId = readText(object, QLatin1String("category_id"));
    transaction.checkNumber = readText(object, QLatin1String("check_number"));
    transaction.cleared = readFlag(object, QLatin1String("cleared"));
    transaction.reconciled = readFlag(object, QLatin1String("reconciled"));
    transaction.transferLinkId = readText(object, QLatin1String("transfer_link_id"));
    transaction.transferDestAccountId = readText(object, QLatin1String("transfer_dest_account_id"));
    transaction.isSplit = readFlag(object, QLatin1String("is_split"));
    transaction.recurringId = readText(object, QLatin1String("recurring_id"));
    return transaction;
}

Reconciliation reconciliationFromServer(const QJsonObject &object)
{
    Reconciliation reconciliation;
    readCommon(reconciliation, object);
    reconciliation.accountId = readText(object, QLatin1String("account_id"));
    reconciliation.statementDate = readDate(object, QLatin1String("statement_date"));
    reconciliation.statementBalance = readMoney(object, QLatin1String("statement_balance"));
    reconciliation.reconciledBalance = readMoney(object, QLatin1String("reconciled_balance"));
    // completed_at goes through readStamp even when it is missing or empty, which unreadableValue
    // allows for this key.
    reconciliation.completedAt = readTimestamp(object, QLatin1String("completed_at"));
    return reconciliation;
}

// A missing or non-array split_lines gives an empty list. A non-object element becomes an empty
// object, so it still yields a line with empty texts and the refused money amount.
QList<SplitLine> splitLinesFromServer(const QJsonObject &object)
{
    QList<SplitLine> lines;
    const QJsonArray array = object.value(QLatin1String("split_lines")).toArray();
    lines.reserve(array.size());
    for (const QJsonValue &value : array) {
        const QJsonObject item = value.toObject();
        SplitLine line;
        line.categoryId = readText(item, QLatin1String("category_id"));
        // The amount uses the same refusal marker as whole records, so one bad line can be caught
        // by checking every line's amount.
        line.amount = readMoney(item, QLatin1String("amount"));
        line.memo = readText(item, QLatin1String("memo"));
        lines.append(line);
    }
    return lines;
}

} // namespace SyncRecords

/*
 * Checks the SyncRecords helpers that turn server JSON into local records and local records into
 * JSON for the sync service. The readers `readText`, `readInt`, `readMoney` and `readFlag` are
 * tested together from one table of values. The tests also cover date and deletion parsing, the
 * exact key sets each payload builder emits, and the values that survive a compact JSON round
 * trip. Last come the `*FromServer` converters, including how `recurringFromServer` falls back to
 * a local record. Payload shapes are compared as sets of key names, so key order and values do not
 * affect those checks.
 */
#include "support/testmain.h"

#include "sync/syncrecords.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace SyncRecords;

namespace {

// Invalid JSON or a top-level array gives a null document, whose object() is empty, so a malformed
// literal would read like "{}".
QJsonObject parse(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

// Only the key names are compared, not their values, and a set ignores their order.
QSet<QString> keysOf(const QJsonObject &object)
{
    const QStringList keys = object.keys();
    return QSet<QString>(keys.cbegin(), keys.cend());
}

// Splits on single spaces only, so "a b" gives {"a","b"}; a doubled space would add an
// empty-string key and break the comparison.
QSet<QString> keySet(const char *keys)
{
    const QStringList list = QString::fromLatin1(keys).split(QLatin1Char(' '));
    return QSet<QString>(list.cbegin(), list.cend());
}

// A fixed UTC instant, so its serialized form is exactly "2024-01-02T03:04:05Z", as payloadValues
// checks.
const QDateTime kCreated(QDate(2024, 1, 2), QTime(3, 4, 5), Qt::UTC);

} // namespace

// QtTest runs each private slot as a test, and each slot named with a `_data` suffix supplies the
// rows for the slot of the same name without it.
class SyncRecordsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One table for the reading rules: the value of "v" in a server record
    // and what each reader makes of it.
    void readingRules_data()
    {
        // Money uses a qint64 column because several rows exceed the int range.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("integer");
        QTest::addColumn<qint64>("money");
        QTest::addColumn<bool>("flag");

        // An amount that is no whole number in range reads as the amount the
        // applier refuses, never as 0: whatever its JSON type.
        constexpr qint64 refused = std::numeric_limits<qint64>::min();
        QTest::newRow("absent") << QByteArray("{}") << "" << 0 << refused << false;
        QTest::newRow("null") << QByteArray(R"({"v":null})") << "" << 0 << refused << false;
        QTest::newRow("string") << QByteArray(R"({"v":"12"})") << "12" << 0 << refused << false;
        QTest::newRow("true") << QByteArray(R"({"v":true})") << "" << 0 << refused << true;
        QTest::newRow("false") << QByteArray(R"({"v":false})") << "" << 0 << refused << false;
        // A nonzero whole number reads as true for the flag, so -42 gives int -42, money -42 and
        // true.
        QTest::newRow("whole") << QByteArray(R"({"v":-42})") << "" << -42 << qint64(-42) << true;
        QTest::newRow("zero") << QByteArray(R"({"v":0})") << "" << 0 << qint64(0) << false;
        QTest::newRow("fraction") << QByteArray(R"({"v":12.5})") << "" << 0 << refused << false;
        // 3000000000 is above the int maximum of 2147483647, so readInt falls back to 0 while
        // readMoney keeps the full value.
        QTest::newRow("beyond int") << QByteArray(R"({"v":3000000000})") << "" << 0 << qint64(3000000000LL)
                                    << true;
        // 9007199254740993 is 2^53 + 1, which a double cannot hold, so this row only passes if
        // readMoney keeps the exact integer.
        QTest::newRow("beyond double precision")
            << QByteArray(R"({"v":9007199254740993})") << "" << 0 << qint64(9007199254740993LL) << true;
        QTest::newRow("int64 max") << QByteArray(R"({"v":9223372036854775807})") << "" << 0
                                   << qint64(std::numeric_limits<qint64>::max()) << true;
        // 1e30 is nonzero, so the flag is true, but it lies beyond qint64, so the money reader
        // refuses it.
        QTest::newRow("beyond int64") << QByteArray(R"({"v":1e30})") << "" << 0 << refused << true;
        QTest::newRow("array") << QByteArray(R"({"v":[1]})") << "" << 0 << refused << false;
        QTest::newRow("object") << QByteArray(R"({"v":{"a":1}})") << "" << 0 << refused << false;
    }

    // Every reader gets the same object and key "v", so one row checks all four rules for a single
    // value.
    void readingRules()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, text);
        QFETCH(int, integer);
        QFETCH(qint64, money);
        QFETCH(bool, flag);
        const QJsonObject object = parse(json);
        const QLatin1String key("v");
        QCOMPARE(readText(object, key), text);
        QCOMPARE(readInt(object, key), integer);
        QCOMPARE(readMoney(object, key), money);
        QCOMPARE(readFlag(object, key), flag);
    }

    // Only ISO dates and timestamps are accepted, and anything else gives a null QDate.
    void parseServerDate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("expected");
        QTest::newRow("empty") << "" << QDate();
        QTest::newRow("plain date") << "2024-02-29" << QDate(2024, 2, 29);
        // 2023 is not a leap year, so February 29 is rejected as a null date rather than rolled
        // over to March 1.
        QTest::newRow("no such day") << "2023-02-29" << QDate();
        // Moved to UTC, 23:30 at -05:00 would be 04:30 on March 2; the expected date stays March
        // 1.
        QTest::newRow("utc stamp") << "2024-03-01T23:30:00Z" << QDate(2024, 3, 1);
        // The date as written in its own zone, not moved to UTC.
        QTest::newRow("offset stamp") << "2024-03-01T23:30:00-05:00" << QDate(2024, 3, 1);
        QTest::newRow("text") << "yesterday" << QDate();
        QTest::newRow("user format") << "3/1/2024" << QDate();
        QTest::newRow("pre-2000") << "1999-12-31" << QDate(1999, 12, 31);
    }

    void parseServerDate()
    {
        QFETCH(QString, text);
        QFETCH(QDate, expected);
        QCOMPARE(SyncRecords::parseServerDate(text), expected);
    }

    // A record counts as deleted only when deleted_at is a non-empty string, whether or not that
    // string parses.
    void deletionRule()
    {
        // Missing key, empty string and a number are all treated as live.
        QVERIFY(!readDeletion(parse(R"({})")).deleted);
        QVERIFY(!readDeletion(parse(R"({"deleted_at":""})")).deleted);
        QVERIFY(!readDeletion(parse(R"({"deleted_at":5})")).deleted);
        const Deletion unreadable = readDeletion(parse(R"({"deleted_at":"sometime"})"));
        QVERIFY(unreadable.deleted); // deleted even when the time does not parse
        const Deletion dated = readDeletion(parse(R"({"deleted_at":"2024-04-05T06:07:08Z"})"));
        QVERIFY(dated.deleted);
        // deletedAt is dereferenced here because the dated case parsed, so it must hold a value.
        QCOMPARE(*dated.deletedAt, QDateTime(QDate(2024, 4, 5), QTime(6, 7, 8), Qt::UTC));
    }

    // Each payload builder must emit exactly these keys, no more and no fewer.
    void payloadKeysPerKind()
    {
        Account account;
        account.id = QStringLiteral("a1");
        QCOMPARE(keysOf(accountPayload(account)),
                 keySet("client_id name account_type currency is_shared institution account_number_last4 "
                        "starting_balance sort_order version created_at updated_at"));
        // server_id and deleted_at appear only after serverId and deletedAt are set.
        account.serverId = QStringLiteral("s1");
        account.deletedAt = kCreated;
        QCOMPARE(keysOf(accountPayload(account)),
                 keySet("client_id server_id name account_type currency is_shared institution "
                        "account_number_last4 starting_balance sort_order version created_at updated_at "
                        "deleted_at"));

        QCOMPARE(keysOf(categoryPayload(Category())),
                 keySet("client_id name category_type parent_id is_tax_relevant tax_category icon color "
                        "is_default account_id version created_at updated_at"));

        RecurringTransaction rule;
        QCOMPARE(keysOf(recurringPayload(rule)),
                 keySet("client_id account_id payee memo amount category_id transfer_dest_account_id frequency "
                        "start_date next_due_date auto_post lead_days interval_count semimonthly_day_1 "
                        "semimonthly_day_2 is_active created_at updated_at"));
        // end_date is written only when the rule has one.
        rule.endDate = QDate(2030, 1, 1);
        QVERIFY(recurringPayload(rule).contains(QLatin1String("end_date")));

        Transaction transaction;
        // A default transaction with no lines has is_split but no split_lines key.
        QCOMPARE(keysOf(transactionPayload(transaction, {})),
                 keySet("client_id account_id date payee memo amount category_id check_number cleared "
                        "reconciled transfer_link_id transfer_dest_account_id is_split recurring_id version "
                        "created_at updated_at"));

        QCOMPARE(keysOf(reconciliationPayload(Reconciliation())),
                 keySet("client_id account_id statement_date statement_balance reconciled_balance completed_at "
                        "version created_at updated_at"));
    }

    // Builds a deleted transaction change record and checks its values after serializing to
    // compact JSON and parsing back.
    void payloadValues()
    {
        Transaction t;
        t.id = QStringLiteral("t1");
        t.date = QDate(2024, 7, 8);
        // This amount is beyond double precision, so it checks that the exact integer survives
        // serialization.
        t.amount = -9007199254740993LL;
        t.cleared = true;
        t.isSplit = true;
        t.version = 4;
        t.createdAt = kCreated;
        // An offset of 3600 seconds is UTC+1, so 03:04:05 local is 02:04:05Z in the payload.
        t.updatedAt = QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5), Qt::OffsetFromUTC, 3600);
        t.deletedAt = kCreated;
        SplitLine line;
        line.categoryId = QStringLiteral("c1");
        line.amount = -250;
        // Passing deletedAt.has_value() as true is what makes the action "delete".
        const QJsonObject record = changeRecord(kTransaction, t.id, t.version, t.deletedAt.has_value(),
                                                transactionPayload(t, {line}));
        // Through the wire and back, as the service sees it.
        const QJsonObject sent = parse(QJsonDocument(record).toJson(QJsonDocument::Compact));
        QCOMPARE(sent.value("entity_type").toString(), QStringLiteral("transaction"));
        QCOMPARE(sent.value("entity_id").toString(), QStringLiteral("t1"));
        QCOMPARE(sent.value("action").toString(), QStringLiteral("delete"));
        QCOMPARE(sent.value("version").toInt(), 4);
        const QJsonObject payload = sent.value("payload").toObject();
        QCOMPARE(readMoney(payload, QLatin1String("amount")), -9007199254740993LL);
        QCOMPARE(payload.value("date").toString(), QStringLiteral("2024-07-08"));
        QCOMPARE(payload.value("memo"), QJsonValue(QStringLiteral(""))); // never null
        // An unset category is sent as an empty string, like memo.
        QCOMPARE(payload.value("category_id"), QJsonValue(QStringLiteral("")));
        QCOMPARE(payload.value("cleared"), QJsonValue(true));
        QCOMPARE(payload.value("created_at").toString(), QStringLiteral("2024-01-02T03:04:05Z"));
        // In the stored form, UTC, whatever zone the record holds.
        QCOMPARE(payload.value("updated_at").toString(), QStringLiteral("2024-01-02T02:04:05Z"));
        QCOMPARE(payload.value("deleted_at").toString(), QStringLiteral("2024-01-02T03:04:05Z"));
        const QJsonArray lines = payload.value("split_lines").toArray();
        QCOMPARE(lines.size(), 1);
        // Each split line carries only these three keys.
        QCOMPARE(keysOf(lines.at(0).toObject()), keySet("category_id amount memo"));

        // Split without lines: an empty array; not split: no key at all.
        QCOMPARE(transactionPayload(t, {}).value("split_lines"), QJsonValue(QJsonArray()));
        t.isSplit = false;
        QVERIFY(!transactionPayload(t, {line}).contains(QLatin1String("split_lines")));

        // A default account passed with the deleted argument false yields an "upsert" record.
        Account live;
        QCOMPARE(changeRecord(kAccount, live.id, 1, false, accountPayload(live)).value("action").toString(),
                 QStringLiteral("upsert"));
    }

    void serverRecordsToLocal()
    {
        // Mixed types on purpose: is_split is the number 1, cleared is the string "yes",
        // updated_at does not parse, and the second line's amount is a string.
        const QJsonObject object = parse(R"({"id":"s9","client_id":"c9","version":3,
            "account_id":"a1","date":"2024-05-06","payee":"Shop","amount":-1999,"is_split":1,
            "cleared":"yes","created_at":"2024-05-06T10:00:00Z","updated_at":"garbage",
            "split_lines":[{"category_id":"x","amount":-1000,"memo":"m"},{"category_id":"y","amount":"-999"}]})");
        const Transaction t = transactionFromServer(object);
        QCOMPARE(t.serverId, QStringLiteral("s9"));
        QVERIFY(t.id.isEmpty()); // matched by the caller
        QCOMPARE(t.version, 3);
        QCOMPARE(t.syncStatus, SyncStatus::Synced);
        QCOMPARE(t.amount, -1999);
        // The flag rule takes nonzero 1 as true but the string "yes" as false.
        QVERIFY(t.isSplit);
        QVERIFY(!t.cleared);
        QVERIFY(t.createdAt.isValid());
        QVERIFY(!t.updatedAt.isValid());
        QVERIFY(!t.deletedAt);
        const QList<SplitLine> lines = splitLinesFromServer(object);
        QCOMPARE(lines.size(), 2);
        // A money value as text reads as the amount that refuses the record.
        QCOMPARE(lines.at(1).amount, std::numeric_limits<qint64>::min());
        // For this record the key reported as unreadable is updated_at.
        QCOMPARE(unreadableValue(object), QStringLiteral("updated_at"));

        // Unknown enum text falls back: "brokerage" becomes Other, "CHF" becomes USD, and a
        // missing version gives 0.
        const Account a = accountFromServer(parse(R"({"account_type":"brokerage","currency":"CHF"})"));
        QCOMPARE(a.accountType, AccountType::Other);
        QCOMPARE(a.currency, Currency::USD);
        QCOMPARE(a.version, 0);
        // An unknown category type falls back to Expense.
        QCOMPARE(categoryFromServer(parse(R"({"category_type":"gift"})")).type, CategoryType::Expense);
    }

    // With no local record, absent keys take the defaults checked below, and the unknown
    // "fortnightly" becomes Monthly.
    void recurringKeepsLocalValuesForMissingKeys()
    {
        const QJsonObject bare = parse(R"({"frequency":"fortnightly","next_due_date":"2024-01-01"})");
        const RecurringTransaction fresh = recurringFromServer(bare, nullptr);
        QCOMPARE(fresh.leadDays, 0);
        QCOMPARE(fresh.intervalCount, 1);
        QCOMPARE(fresh.semimonthlyDay1, 1);
        QCOMPARE(fresh.semimonthlyDay2, 15);
        QVERIFY(!fresh.isActive);
        QVERIFY(!fresh.endDate);
        QCOMPARE(fresh.frequency, RecurringFrequency::Monthly);

        RecurringTransaction local;
        local.leadDays = 4;
        local.intervalCount = 3;
        local.semimonthlyDay1 = 0;
        local.semimonthlyDay2 = 20;
        // Keys absent from the server record keep the local values unchanged, including a
        // semimonthlyDay1 of 0.
        const RecurringTransaction kept = recurringFromServer(bare, &local);
        QCOMPARE(kept.leadDays, 4);
        QCOMPARE(kept.intervalCount, 3);
        QCOMPARE(kept.semimonthlyDay1, 0);
        QCOMPARE(kept.semimonthlyDay2, 20);

        // Keys that are present override the local record even when they fail to read.
        const RecurringTransaction given =
            recurringFromServer(parse(R"({"lead_days":"7","end_date":"never"})"), &local);
        QCOMPARE(given.leadDays, 0); // present but mistyped: the reading rule
        // A present but unparsable end_date gives a set optional holding an invalid date, not an
        // empty optional.
        QVERIFY(given.endDate && !given.endDate->isValid());
    }
};

TALLYRA_TEST(SyncRecordsTest)

#include "test_syncrecords.moc"

/*
 * Checks that a pulled record is refused whole when one of its values has the wrong JSON type, is
 * missing or null, is an empty or unreadable stamp, or is a stamp past year 9999 in UTC. The
 * factory helpers build accounts, categories and transactions stamped with kStamp. The test seeds
 * a fake service with them, syncs a device until nothing is pending and takes a snapshot. It then
 * puts a newer version of one record, with a single value changed by withValue. After a second
 * sync, the snapshot, the split-line total, the pending rows and the push count must all be as
 * they were.
 */
#include "support/testmain.h"

#include "syncfixture.h"
#include "sync/syncrecords.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// Creation and update time of every seeded record. The changed record later carries updated_at
// 2024-06-01T12:00:00Z, which is after this stamp, so it would win over the stored copy if it were
// accepted.
const QDateTime kStamp(QDate(2024, 5, 1), QTime(9, 0), Qt::UTC);

// An account whose name is its id, at version 1 and stamped kStamp; the starting balance is stored
// as given.
Account account(const QString &id, qint64 startingBalance)
{
    Account a;
    a.id = id;
    a.name = id;
    a.startingBalance = startingBalance;
    a.version = 1;
    a.createdAt = a.updatedAt = kStamp;
    return a;
}

Category category(const QString &id)
{
    Category c;
    c.id = id;
    c.name = id;
    c.version = 1;
    c.createdAt = c.updatedAt = kStamp;
    return c;
}

// A transaction dated on kStamp's day, with its id as payee and version 1; callers set the split
// and transfer fields afterwards.
Transaction transaction(const QString &id, const QString &accountId, qint64 amount)
{
    Transaction t;
    t.id = id;
    t.accountId = accountId;
    t.date = kStamp.date();
    t.payee = id;
    t.amount = amount;
    t.version = 1;
    t.createdAt = t.updatedAt = kStamp;
    return t;
}

// Sets a value inside a record by its path ("split_lines/0/amount"); an
// invalid value removes the key.
QJsonObject withValue(QJsonObject record, const QStringList &path, const QJsonValue &value)
{
    // The first path element names the key at this level of the record.
    const QString &key = path.first();
    // A single element is the leaf. An undefined value removes the key; any other value, null
    // included, is stored. So the "null" rows and the "missing" rows reach the device differently.
    if (path.size() == 1) {
        if (value.isUndefined())
            record.remove(key);
        else
            record.insert(key, value);
        return record;
    }
    // A longer path reads as key, array index, rest: "split_lines/1/amount" takes split_lines,
    // element 1, then ["amount"] inside that element. The changed copy is written back into the
    // array, and the array into the record, because the Qt JSON types hold values, not references.
    QJsonArray lines = record.value(key).toArray();
    const int index = path.at(1).toInt();
    lines[index] = withValue(lines.at(index).toObject(), path.mid(2), value);
    record.insert(key, lines);
    return record;
}

} // namespace

// Data-driven test: each row names the table, the client id, the path inside the record and the
// JSON text of the value put there.
class SyncWrongTypesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A pulled value of the wrong JSON type refuses its record, as one out
    // of range does: nothing of it is stored, no other row changes, and
    // nothing goes out again (a transfer leg refused is never copied to its
    // partner).
    void aValueOfTheWrongTypeRefusesItsRecord_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("json"); // empty: the key is left out

        // Rows are written as Latin-1 literals. The JSON text stays raw and is parsed in the test,
        // so a number, a string, true, null and an empty (missing) value all fit in one column.
        const auto add = [](const char *name, const char *kind, const char *id, const char *path, const char *json) {
            QTest::newRow(name) << QString::fromLatin1(kind) << QString::fromLatin1(id) << QString::fromLatin1(path)
                                << QByteArray(json);
        };
        // "plain" is the ordinary seeded transaction. "1500" as a string is a well-formed number
        // in the wrong JSON type.
        add("amount as text", "transactions", "plain", "amount", "\"1500\"");
        add("amount null", "transactions", "plain", "amount", "null");
        add("amount missing", "transactions", "plain", "amount", "");
        add("amount true", "transactions", "plain", "amount", "true");
        // "fresh" is not on the server before the change, so these rows check a record the device
        // has never stored: nothing may be inserted for it.
        add("new row, amount as text", "transactions", "fresh", "amount", "\"1500\"");
        add("new row, amount missing", "transactions", "fresh", "amount", "");
        // These rows change one of the two lines of "split". The whole transaction, both lines
        // included, must stay as stored, and the split-line sum of -1000 checks that.
        add("split line amount as text", "transactions", "split", "split_lines/0/amount", "\"-600\"");
        add("split line amount null", "transactions", "split", "split_lines/1/amount", "null");
        add("split line amount missing", "transactions", "split", "split_lines/0/amount", "");
        add("starting balance as text", "accounts", "checking", "starting_balance", "\"1500\"");
        add("starting balance null", "accounts", "checking", "starting_balance", "null");
        add("starting balance missing", "accounts", "checking", "starting_balance", "");
        add("starting balance true", "accounts", "checking", "starting_balance", "true");
        // Transfer legs: "leg-b" is on savings and "leg-a" on checking, each linked to the other.
        // A refused leg must not be mirrored onto its partner.
        add("later transfer leg, amount as text", "transactions", "leg-b", "amount", "\"1500\"");
        add("later transfer leg, amount null", "transactions", "leg-a", "amount", "null");
        // Dates and stamps of the wrong type: a number or a boolean where a string is expected,
        // then strings that are not timestamps.
        add("date as number", "transactions", "plain", "date", "20240601");
        add("date true", "transactions", "plain", "date", "true");
        add("updated_at as number", "transactions", "plain", "updated_at", "1717200000");
        add("updated_at not a stamp", "transactions", "plain", "updated_at", "\"yesterday\"");
        add("created_at true", "accounts", "checking", "created_at", "true");
        // An empty string is a string but no stamp, and it is refused like any other unreadable
        // one.
        add("updated_at empty", "transactions", "plain", "updated_at", "\"\"");
        add("created_at empty", "accounts", "checking", "created_at", "\"\"");
        add("new row, created_at empty", "transactions", "fresh", "created_at", "\"\"");
        // deleted_at, when present, is held to the same rules as the other stamps.
        add("deleted_at as number", "transactions", "plain", "deleted_at", "5");
        add("deleted_at not a stamp", "transactions", "plain", "deleted_at", "\"sometime\"");
        // Past the year 9999 in UTC: the stored form cannot hold it.
        add("updated_at past 9999", "transactions", "plain", "updated_at", "\"9999-12-31T20:00:00-05:00\"");
        add("created_at past 9999", "accounts", "checking", "created_at", "\"9999-12-31T20:00:00-05:00\"");
        add("deleted_at past 9999", "transactions", "plain", "deleted_at", "\"9999-12-31T20:00:00-05:00\"");
    }

    void aValueOfTheWrongTypeRefusesItsRecord()
    {
        QFETCH(QString, kind);
        QFETCH(QString, id);
        QFETCH(QString, path);
        QFETCH(QByteArray, json);

        using namespace SyncRecords;
        // service is the harness's fake server. A record put there is what the device's next sync
        // pulls.
        SyncHarness harness;
        FakeSyncService &service = *harness.service;
        // Wraps a client payload as a server record at version 1 and stores it on the fake
        // service.
        const auto put = [&service](const QString &table, const QJsonObject &payload) {
            service.putRecord(table, serverRecordFromPayload(payload, 1));
        };
        put(QStringLiteral("accounts"), accountPayload(account(QStringLiteral("checking"), 1000)));
        put(QStringLiteral("accounts"), accountPayload(account(QStringLiteral("savings"), 0)));
        put(QStringLiteral("categories"), categoryPayload(category(QStringLiteral("food"))));
        put(QStringLiteral("categories"), categoryPayload(category(QStringLiteral("fuel"))));
        put(QStringLiteral("transactions"),
            transactionPayload(transaction(QStringLiteral("plain"), QStringLiteral("checking"), -500), {}));
        // The split's own amount, -1000, equals the sum of its two lines: -600 on food and -400 on
        // fuel. The final check reads that sum back from split_lines.
        Transaction split = transaction(QStringLiteral("split"), QStringLiteral("checking"), -1000);
        split.isSplit = true;
        const QList<SplitLine> lines = {
            SplitLine{QString(), split.id, QStringLiteral("food"), -600, QString(), kStamp, kStamp},
            SplitLine{QString(), split.id, QStringLiteral("fuel"), -400, QString(), kStamp, kStamp}};
        put(QStringLiteral("transactions"), transactionPayload(split, lines));
        // Two transfer legs of 1500, out of checking and into savings. Each names the other as its
        // link and the other's account as its destination.
        Transaction legA = transaction(QStringLiteral("leg-a"), QStringLiteral("checking"), -1500);
        Transaction legB = transaction(QStringLiteral("leg-b"), QStringLiteral("savings"), 1500);
        legA.transferLinkId = legB.id;
        legA.transferDestAccountId = legB.accountId;
        legB.transferLinkId = legA.id;
        legB.transferDestAccountId = legA.accountId;
        put(QStringLiteral("transactions"), transactionPayload(legA, {}));
        put(QStringLiteral("transactions"), transactionPayload(legB, {}));

        const std::unique_ptr<LocalStore> device = harness.device();
        // The first sync pulls every seeded record and leaves no pending rows. Anything pending at
        // the end could therefore only come from the refused record.
        QVERIFY(device->sync());
        QVERIFY(device->pendingRows().isEmpty());
        // Baseline for the checks after the second sync: the device's full snapshot and the number
        // of pushes the service has seen.
        const QMap<QString, QString> before = device->snapshot();
        const int pushes = service.pushCount();

        // A newer version of the record (or a new one), changed later than
        // anything on the device, with one value of the wrong type.
        QJsonObject record = id == QLatin1String("fresh")
            ? serverRecordFromPayload(
                transactionPayload(transaction(id, QStringLiteral("checking"), -700), {}), 1)
            : *service.recordByClientId(kind, id);
        // For "fresh", a new server record for an unseen id is built at version 1 with amount
        // -700; otherwise the server's current record for the client id is copied. The higher
        // version and the later updated_at make it newer than the device's copy, so refusal is the
        // only reason it would not be taken.
        record.insert(QStringLiteral("version"), record.value(QStringLiteral("version")).toInt() + 1);
        record.insert(QStringLiteral("updated_at"), QStringLiteral("2024-06-01T12:00:00Z"));
        // The memo change would show in the snapshot if any part of the record were applied, even
        // if the bad value itself were dropped.
        record.insert(QStringLiteral("memo"), QStringLiteral("changed elsewhere"));
        // An empty column means the key is removed. Otherwise the text is wrapped in brackets so
        // QJsonDocument::fromJson, which needs an array or object at the top, parses the lone
        // scalar; the first element is then taken.
        const QJsonValue value = json.isEmpty()
            ? QJsonValue(QJsonValue::Undefined)
            : QJsonDocument::fromJson("[" + json + "]").array().first();
        // The path column is split on slashes into the key path that withValue walks.
        service.putRecord(kind, withValue(record, path.split(QLatin1Char('/')), value));

        // The sync as a whole still succeeds: one refused record does not fail the run.
        QVERIFY(device->sync());
        // An empty list of differences means no stored row changed.
        QCOMPARE(snapshotDifferences(before, device->snapshot()), QStringList());
        QCOMPARE(device->count(QStringLiteral("SELECT SUM(amount) FROM split_lines")), -1000);
        QVERIFY(device->pendingRows().isEmpty());
        // No push was made for the refused record.
        QCOMPARE(service.pushCount(), pushes);
    }
};

TALLYRA_TEST(SyncWrongTypesTest)
#include "test_syncwrongtypes.moc"

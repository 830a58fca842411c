#include "support/testmain.h"

#include "databasefixture.h"

#include "data/sqlvalues.h"
#include "services/backupservice.h"
#include "sync/syncrecords.h"

#include <QDir>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlRecord>

#include <ctime>

namespace {

// Runs the test in a zone (by default one with clock changes, east of
// UTC), and puts the zone back.
class LocalZone
{
public:
    explicit LocalZone(const char *zone = "Europe/Berlin")
        : m_saved(qgetenv("TZ"))
        , m_had(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~LocalZone()
    {
        if (m_had)
            qputenv("TZ", m_saved);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray m_saved;
    bool m_had;
};

QString viaSql(Database *database, const QString &text)
{
    QSqlQuery query(*database->db());
    query.prepare(QStringLiteral("SELECT utc_stamp(?)"));
    query.addBindValue(text);
    if (!query.exec() || !query.next())
        return QStringLiteral("<failed: %1>").arg(query.lastError().text());
    return query.value(0).isNull() ? QStringLiteral("<null>") : query.value(0).toString();
}

// The migration's function, the restore and the pull give `stored` for the
// text, or all find it no stamp (empty): the restore then keeps the row with
// the oldest stamp, the pull refuses the record.
void checkOneValue(const QString &text, const QString &stored)
{
    const QDateTime read = SqlValues::readStamp(text);
    QCOMPARE(read.isValid(), !stored.isEmpty());
    QCOMPARE(read.isValid() ? SqlValues::isoDateTime(read) : QString(), stored);

    DatabaseFixture f;
    QCOMPARE(viaSql(f.database.get(), text), stored.isEmpty() ? QStringLiteral("<null>") : stored);

    const QJsonObject row{{QStringLiteral("id"), QStringLiteral("a")}, {QStringLiteral("name"), QStringLiteral("A")},
                          {QStringLiteral("created_at"), QStringLiteral("2024-01-01T00:00:00Z")},
                          {QStringLiteral("updated_at"), text}};
    QVERIFY(BackupService(f.database.get()).importRow(1, *f.database->db(), QStringLiteral("accounts"), row));
    QCOMPARE(f.scalar(QStringLiteral("SELECT updated_at FROM accounts WHERE id = 'a'")).toString(),
             stored.isEmpty() ? SqlValues::isoDateTime(SqlValues::oldestStamp()) : stored);

    const QJsonObject record{{QStringLiteral("updated_at"), text}};
    const QDateTime pulled = SyncRecords::readTimestamp(record, QLatin1String("updated_at"));
    QCOMPARE(pulled.isValid(), !stored.isEmpty());
    QCOMPARE(pulled.isValid() ? SqlValues::isoDateTime(pulled) : QString(), stored);
    QCOMPARE(SyncRecords::unreadableValue(record).isEmpty(), !stored.isEmpty());
}

} // namespace

class TimestampsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every form a stamp may have come in, read by the one reader: the
    // migration, the restore and the pull all give the same value, or all
    // find it no stamp (empty).
    void oneTextGivesOneValueWhereverItEnters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");

        QTest::newRow("stored form") << "2024-05-01T10:15:00Z" << "2024-05-01T10:15:00Z";
        QTest::newRow("+hh:mm") << "2024-05-01T10:15:00+02:00" << "2024-05-01T08:15:00Z";
        QTest::newRow("+hhmm") << "2024-05-01T10:15:00+0200" << "2024-05-01T08:15:00Z";
        QTest::newRow("+hh") << "2024-05-01T10:05:00+02" << "2024-05-01T08:05:00Z";
        QTest::newRow("-hh:mm across midnight") << "2024-03-01T20:30:00-05:30" << "2024-03-02T02:00:00Z";
        QTest::newRow("lower-case t and z") << "2024-05-01t08:50:00z" << "2024-05-01T08:50:00Z";
        QTest::newRow("space between date and time, Z") << "2024-05-01 08:50:00Z" << "2024-05-01T08:50:00Z";
        QTest::newRow("no seconds") << "2024-05-01T10:15Z" << "2024-05-01T10:15:00Z";
        QTest::newRow("milliseconds") << "2024-05-01T10:00:00.500Z" << "2024-05-01T10:00:00Z";
        // Cut, never rounded into the next second (or day).
        QTest::newRow("nine nines") << "2024-05-01T09:59:59.999999999Z" << "2024-05-01T09:59:59Z";
        QTest::newRow("nines at the year's end") << "2024-12-31T23:59:59.9999Z" << "2024-12-31T23:59:59Z";
        QTest::newRow("fraction and offset") << "2024-05-01T10:30:00.5+02:00" << "2024-05-01T08:30:00Z";
        QTest::newRow("trailing space") << "2024-05-01T10:15:00Z " << "2024-05-01T10:15:00Z";
        QTest::newRow("leading space and offset") << " 2024-05-01T10:15:00+0200" << "2024-05-01T08:15:00Z";
        // No zone: local time, summer and winter.
        QTest::newRow("no zone, summer") << "2024-05-01T10:15:00" << "2024-05-01T08:15:00Z";
        QTest::newRow("no zone, winter, space") << "2024-01-15 10:00:00" << "2024-01-15T09:00:00Z";
        QTest::newRow("date alone") << "2024-05-01" << "2024-04-30T22:00:00Z";
        // 02:30 never shows on the clock that night: the offset before the gap.
        QTest::newRow("no zone, in the spring gap") << "2024-03-31T02:30:00" << "2024-03-31T01:30:00Z";
        // 02:30 shows twice: the first time.
        QTest::newRow("no zone, shown twice in autumn") << "2024-10-27T02:30:00" << "2024-10-27T00:30:00Z";

        QTest::newRow("words") << "no stamp" << "";
        QTest::newRow("no such month") << "2024-13-01T10:00:00Z" << "";
        QTest::newRow("hour 24") << "2024-05-01T24:00:00Z" << "";
        QTest::newRow("one-digit offset") << "2024-05-01T10:00:00+2" << "";
        QTest::newRow("offset beyond a day") << "2024-05-01T10:00:00+24:00" << "";
        QTest::newRow("zone on a date alone") << "2024-05-01Z" << "";
        QTest::newRow("dot without digits") << "2024-05-01T10:00:00.Z" << "";
        QTest::newRow("text after the zone") << "2024-05-01T10:00:00Z later" << "";
        QTest::newRow("no such day") << "2024-02-30T10:00:00Z" << "";
        QTest::newRow("leap second") << "2024-12-31T23:59:60Z" << "";
    }

    void oneTextGivesOneValueWhereverItEnters()
    {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        const LocalZone berlin;
        checkOneValue(text, stored);
    }

    // The stored form's year has four digits: an instant past the year 9999
    // in UTC is no stamp, whichever zone it was written in or read in.
    void stampsPastTheYear9999AreNoStamps_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");

        QTest::newRow("last second, Z") << "America/New_York" << "9999-12-31T23:59:59Z" << "9999-12-31T23:59:59Z";
        QTest::newRow("offset east") << "America/New_York" << "9999-12-31T23:00:00+05:00" << "9999-12-31T18:00:00Z";
        QTest::newRow("offset west") << "Europe/Berlin" << "9999-12-31T20:00:00-05:00" << "";
        QTest::newRow("offset west, fraction") << "Europe/Berlin" << "9999-12-31T19:00:00.5-05" << "";
        QTest::newRow("no zone, read east") << "Europe/Berlin" << "9999-12-31T23:00:00" << "9999-12-31T22:00:00Z";
        QTest::newRow("no zone, read west") << "America/New_York" << "9999-12-31T23:00:00" << "";
        QTest::newRow("date alone, read west") << "America/New_York" << "9999-12-31" << "9999-12-31T05:00:00Z";
        QTest::newRow("date alone, read east") << "Asia/Tokyo" << "0001-01-01" << "";
        QTest::newRow("first second, offset east") << "UTC" << "0001-01-01T00:30:00+01:00" << "";
        QTest::newRow("first second, Z") << "UTC" << "0001-01-01T00:00:00Z" << "0001-01-01T00:00:00Z";
    }

    void stampsPastTheYear9999AreNoStamps()
    {
        QFETCH(QString, zone);
        QFETCH(QString, text);
        QFETCH(QString, stored);
        const LocalZone local(qPrintable(zone));
        checkOneValue(text, stored);
    }

    // Such a stamp, left by an earlier release, stays as it is through the
    // migration: a deletion is never emptied into one the record reader
    // takes for none.
    void theMigrationKeepsStampsPastTheYear9999()
    {
        const LocalZone newYork("America/New_York");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("old.db"));
        {
            Database db;
            QVERIFY(db.open(path));
            QVERIFY(migrateUpTo(db, 8));
            QSqlQuery query(*db.db());
            QVERIFY2(query.exec(QStringLiteral(
                         "INSERT INTO accounts (id, name, created_at, updated_at, deleted_at) VALUES ('a', 'A', "
                         "'2024-05-01T10:15:00Z', '9999-12-31T23:00:00', '9999-12-31T20:00:00-05:00')")),
                qPrintable(query.lastError().text()));
        }
        Database db;
        QVERIFY(db.open(path));
        QVERIFY(db.migrate());
        QSqlQuery query(*db.db());
        QCOMPARE(firstRow(query, QStringLiteral("SELECT created_at, updated_at, deleted_at FROM accounts")),
                 (QStringList{"2024-05-01T10:15:00Z", "9999-12-31T23:00:00", "9999-12-31T20:00:00-05:00"}));
    }

    // A database upgraded through the migration of stored stamps still
    // holds the forms it could not read; the next one rewrites them, so
    // text order is time order again. Text that is no stamp stays.
    void theMigrationRewritesWhatTheEarlierOneLeft()
    {
        const LocalZone berlin;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("old.db"));
        {
            Database db;
            QVERIFY(db.open(path));
            QSqlQuery query(*db.db());
            QVERIFY(migrateUpTo(db, 8));
            const QStringList statements = {
                "INSERT INTO accounts (id, name, created_at, updated_at) VALUES "
                "('a', 'A', '2024-05-01T10:15:00+0200', '2024-05-01T10:05:00+02')",
                "INSERT INTO accounts (id, name, created_at, updated_at, deleted_at) VALUES "
                "('b', 'B', '2024-05-01', 'no stamp', '2024-05-01t08:50:00z')",
                "INSERT INTO transactions (id, account_id, date, payee, amount, created_at, updated_at) VALUES "
                "('t1', 'a', '2024-05-01', 'P', 1, '2024-05-01T08:10:00Z', '2024-05-01t08:50:00z')",
                "INSERT INTO transactions (id, account_id, date, payee, amount, created_at, updated_at) VALUES "
                "('t2', 'a', '2024-05-01', 'P', 1, '2024-05-01T08:10:00Z', '2024-05-01T10:20:00+0200')",
                "INSERT INTO transactions (id, account_id, date, payee, amount, created_at, updated_at) VALUES "
                "('t3', 'a', '2024-05-01', 'P', 1, '2024-05-01T08:10:00Z', '2024-05-01T08:30:00Z ')",
                "INSERT INTO categories (id, name, created_at, updated_at) VALUES "
                "('k', 'K', '2024-05-01T08:00:00Z', '2024-05-01T08:00:00Z')",
                "INSERT INTO split_lines (id, transaction_id, category_id, amount, created_at, updated_at) VALUES "
                "('s', 't1', 'k', 1, '2024-05-01T10:30:00.999999999+02', '')",
            };
            for (const QString &statement : statements)
                QVERIFY2(query.exec(statement), qPrintable(query.lastError().text()));
        }
        Database db;
        QVERIFY(db.open(path));
        QVERIFY(db.migrate());
        QSqlQuery query(*db.db());
        const auto row = [&query](const QString &sql) { return firstRow(query, sql); };
        QCOMPARE(row("SELECT created_at, updated_at, deleted_at FROM accounts WHERE id = 'a'"),
                 (QStringList{"2024-05-01T08:15:00Z", "2024-05-01T08:05:00Z", "NULL"}));
        QCOMPARE(row("SELECT created_at, updated_at, deleted_at FROM accounts WHERE id = 'b'"),
                 (QStringList{"2024-04-30T22:00:00Z", "no stamp", "2024-05-01T08:50:00Z"}));
        QCOMPARE(row("SELECT created_at, updated_at FROM split_lines"), (QStringList{"2024-05-01T08:30:00Z", ""}));
        // In time order by the text alone: 08:20, 08:30, 08:50.
        QStringList order;
        QVERIFY(query.exec(QStringLiteral("SELECT id FROM transactions ORDER BY updated_at")));
        while (query.next())
            order.append(query.value(0).toString());
        QCOMPARE(order, (QStringList{"t2", "t3", "t1"}));
    }
};

TALLYRA_TEST(TimestampsTest)
#include "test_timestamps.moc"

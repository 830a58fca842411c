// Serves sign-in, account and sync on a loopback port, as the tests' fake
// services do, and changes transactions on the server as another device
// would, when told on standard input:
//   memo <client id> <text>    a new memo
//   delete <client id>         deleted
//   add <account client id>    a new transaction ("Pulled row", dated 2020-01-15)
// Each command is answered "queued <n>" or "unknown <client id>"; every pull
// served prints "pulled <n>". The first lines are the environment a program
// needs to sign in and sync here (NAME=value), then "ready".

#include "support/fakeonlineservices.h"
#include "support/fakeserver.h"
#include "sync/fakesyncservice.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonObject>
#include <QSocketNotifier>
#include <QByteArray>
#include <QTextStream>
#include <QUuid>

#include <cstdio>
#include <unistd.h>

namespace {

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

void say(const QString &line)
{
    out() << line << Qt::endl;
}

QString stampNow()
{
    // Later than the device's own stamps of the same moment.
    return QDateTime::currentDateTimeUtc().addSecs(60).toString(Qt::ISODateWithMs);
}

// A change made on another device: the next version, stamped now.
void bump(QJsonObject &record)
{
    record.insert(QStringLiteral("version"), record.value(QLatin1String("version")).toInt() + 1);
    record.insert(QStringLiteral("updated_at"), stampNow());
}

QString run(FakeSyncService &sync, const QString &line, int *queued)
{
    const QString command = line.section(QLatin1Char(' '), 0, 0);
    const QString id = line.section(QLatin1Char(' '), 1, 1);
    const QString kind = QStringLiteral("transactions");
    if (command == QLatin1String("add")) {
        // Shaped as the device's own rows of that account are.
        for (QJsonObject record : sync.records(kind)) {
            if (record.value(QLatin1String("account_id")).toString() != id)
                continue;
            record.remove(QStringLiteral("id"));
            record.insert(QStringLiteral("client_id"), QUuid::createUuid().toString(QUuid::WithoutBraces));
            record.insert(QStringLiteral("payee"), QStringLiteral("Pulled row"));
            record.insert(QStringLiteral("memo"), QString());
            record.insert(QStringLiteral("date"), QStringLiteral("2020-01-15"));
            record.insert(QStringLiteral("cleared"), false);
            record.insert(QStringLiteral("reconciled"), false);
            record.insert(QStringLiteral("version"), 1);
            record.insert(QStringLiteral("created_at"), stampNow());
            record.insert(QStringLiteral("updated_at"), stampNow());
            sync.putRecord(kind, record);
            return QStringLiteral("queued %1").arg(++*queued);
        }
        return QStringLiteral("unknown %1").arg(id);
    }
    std::optional<QJsonObject> record = sync.recordByClientId(kind, id);
    if (!record)
        return QStringLiteral("unknown %1").arg(id);
    if (command == QLatin1String("memo"))
        record->insert(QStringLiteral("memo"), line.section(QLatin1Char(' '), 2));
    else if (command == QLatin1String("delete"))
        record->insert(QStringLiteral("deleted_at"), stampNow());
    else
        return QStringLiteral("unknown command %1").arg(command);
    bump(*record);
    sync.putRecord(kind, *record);
    return QStringLiteral("queued %1").arg(++*queued);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    FakeServer server;
    if (!server.start()) {
        std::fprintf(stderr, "tallyra_trial_sync: the server did not start\n");
        return 1;
    }
    FakeOnlineServices services(&server);
    FakeSyncService sync(&server);
    sync.editPullPage = [](QJsonObject &, int number) { say(QStringLiteral("pulled %1").arg(number)); };

    const LumoAccount::ClientConfig config = services.config();
    const QPair<QString, QString> tokens = services.issueTokens(7 * 24 * 3600);
    say(QStringLiteral("AUTH_BASE_URL=%1").arg(config.authBaseUrl));
    say(QStringLiteral("AUTH_REALM_SLUG=%1").arg(config.realm));
    say(QStringLiteral("AUTH_CLIENT_ID=%1").arg(config.clientId));
    say(QStringLiteral("ACCOUNT_API_URL=%1").arg(config.accountApiUrl));
    say(QStringLiteral("SYNC_API_URL=%1").arg(server.url()));
    say(QStringLiteral("ACCESS_TOKEN=%1").arg(tokens.first));
    say(QStringLiteral("REFRESH_TOKEN=%1").arg(tokens.second));
    say(QStringLiteral("ready"));

    int queued = 0;
    QByteArray pending;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char chunk[4096];
        const ssize_t size = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (size <= 0) {
            app.quit();
            return;
        }
        pending.append(chunk, size);
        for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            const QString line = QString::fromUtf8(pending.left(end)).trimmed();
            pending.remove(0, end + 1);
            if (!line.isEmpty())
                say(run(sync, line, &queued));
        }
    });
    return app.exec();
}

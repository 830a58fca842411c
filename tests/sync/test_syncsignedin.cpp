#include "support/testmain.h"

#include "appdevice.h"
#include "fakesyncservice.h"
#include "syncfixture.h"

#include "account/authclient.h"
#include "account/client.h"
#include "data/database.h"
#include "support/onlineenvironment.h"
#include "sync/syncengine.h"

#include <QSignalSpy>
#include <QTimer>

#include <memory>

namespace {

const QString kPush = QStringLiteral("/sync/push");
const QString kPull = QStringLiteral("/sync/pull");

// A device running the program, signed in to the fake online services; its
// sync service takes only requests that carry a token they issued.
struct SignedInDevice
{
    OnlineEnvironment online;
    std::unique_ptr<FakeSyncService> service;
    std::unique_ptr<AppDevice> device;

    bool start()
    {
        if (!online.start())
            return false;
        service = std::make_unique<FakeSyncService>(&online.server);
        service->authorize = [this](const FakeRequest &request) { return online.services->authorized(request); };
        device = std::make_unique<AppDevice>(online.server.url());
        if (!device->start())
            return false;
        const auto tokens = online.services->issueTokens();
        auth()->handleCallback(QUrl(QStringLiteral("http://localhost/callback?access_token=%1&refresh_token=%2")
                                        .arg(tokens.first, tokens.second)));
        return auth()->isAuthenticated() && settled();
    }

    LumoAccount::AuthClient *auth() const { return device->app()->onlineClient()->authClient(); }
    SyncEngine *engine() const { return device->app()->syncEngine(); }
    Database *database() const { return device->app()->database(); }

    bool syncScheduled() const
    {
        for (const QTimer *timer : engine()->findChildren<QTimer *>()) {
            if (timer->isActive() && timer->interval() == SyncEngine::kDebounceMs)
                return true;
        }
        return false;
    }
    // No sync runs and none is scheduled.
    bool settled() const
    {
        return waitUntil([this] { return engine()->state() != SyncEngine::Syncing && !syncScheduled(); }, 60000);
    }
    int syncRequests() const { return online.server.count(QStringLiteral("POST"), kPush) + pulls(); }
    int pulls() const { return online.server.count(QStringLiteral("GET"), kPull); }
    int pushes() const { return online.server.count(QStringLiteral("POST"), kPush); }
};

} // namespace

class SyncSignedInTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Signing out ends syncing at once, and stopping automatic sync drops
    // every sync waiting to start: a full sync asked for while a sync runs,
    // a sync waiting for an import to end. After the sign-out not one
    // request reaches the service, not even the running sync's next page,
    // and no failure is shown; after the stop nothing more starts.
    void aStopLeavesNoSyncWaiting_data()
    {
        QTest::addColumn<bool>("signOut");
        QTest::addColumn<QString>("waiting");
        for (const bool signOut : {true, false}) {
            const char *stop = signOut ? "sign-out" : "stop";
            QTest::addRow("%s during a sync with a full sync asked for", stop) << signOut << "full sync";
            QTest::addRow("%s while a sync waits for a bulk write", stop) << signOut << "bulk write";
        }
    }

    void aStopLeavesNoSyncWaiting()
    {
        QFETCH(bool, signOut);
        QFETCH(QString, waiting);

        SignedInDevice f;
        QVERIFY(f.start());
        SyncEngine *engine = f.engine();
        QSignalSpy failed(engine, &SyncEngine::syncFailed);
        int requestsAtStop = -1;
        // `answering`: the stop comes while the service works on a request,
        // which the server records once it has answered.
        const auto stop = [&](int answering) {
            if (signOut)
                f.auth()->logout();
            else
                engine->stopAutoSync();
            requestsAtStop = f.syncRequests() + answering;
        };

        if (waiting == QLatin1String("full sync")) {
            // Another device's rows; after a sign-out the running sync would
            // still ask for the next page, a stop lets it end with this one.
            SampleData::make(QStringLiteral("o"), 3, 0, 0, 2, 0).putInto(*f.service);
            f.service->pageSize = signOut ? 1 : 0;
            f.service->editPullPage = [&](QJsonObject &, int) {
                if (requestsAtStop >= 0)
                    return;
                // As the settings screen asks for it while the page is on its way.
                engine->forceFullSync();
                stop(1);
            };
            engine->syncNow();
        } else {
            QVERIFY(f.device->exec(QStringLiteral("UPDATE categories SET sync_status = 'pending'")));
            BulkWriteScope import(f.database());
            SqlTransaction transaction(f.database());
            engine->syncNow(); // the periodic tick, during an import
            QCOMPARE(engine->state(), SyncEngine::Syncing);
            stop(0);
            QVERIFY(transaction.commit());
        }
        QVERIFY(waitUntil([&] { return requestsAtStop >= 0; }));
        QVERIFY(waitUntil([&] { return engine->state() != SyncEngine::Syncing; }));
        QTest::qWait(SyncEngine::kDebounceMs + 500);
        QCOMPARE(f.syncRequests(), requestsAtStop);
        QCOMPARE(engine->state(), SyncEngine::Idle);
        QCOMPARE(failed.count(), 0);
        QCOMPARE(engine->lastError(), QString());
    }

    // What a sync writes itself (the rows it pulled, the marks of what it
    // pushed) schedules no other sync; a change it has to send (a transfer
    // leg it made whole again) schedules exactly one.
    void aSyncIsFollowedByAnotherOnlyForAChangeToSend_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("syncs");
        QTest::addColumn<int>("pushes");
        QTest::newRow("a local change, pushed") << "local" << 1 << 1;
        QTest::newRow("another device's change, pulled") << "pulled" << 1 << 0;
        QTest::newRow("a pulled leg that leaves its transfer pair apart") << "pulled leg" << 2 << 1;
    }

    void aSyncIsFollowedByAnotherOnlyForAChangeToSend()
    {
        QFETCH(QString, change);
        QFETCH(int, syncs);
        QFETCH(int, pushes);

        SignedInDevice f;
        QVERIFY(f.start());
        AppDevice &device = *f.device;
        const QDate day(2024, 3, 4);
        const QString checking = device.addAccount(QStringLiteral("Checking"), 0, day.addDays(-30));
        QVERIFY(!checking.isEmpty() && !device.addAccount(QStringLiteral("Savings"), 0, day.addDays(-30)).isEmpty());
        const QString out = device.addTransaction(checking, day, QStringLiteral("[Transfer] Savings"), -10000);
        QVERIFY(!out.isEmpty());
        QVERIFY(f.settled());
        QCOMPARE(device.pendingCount(), 0);

        QSignalSpy completed(f.engine(), &SyncEngine::syncCompleted);
        const int pushesBefore = f.pushes();
        if (change == QLatin1String("local")) {
            QVERIFY(!device.addAccount(QStringLiteral("Cash"), 0, day).isEmpty());
        } else if (change == QLatin1String("pulled")) {
            QJsonObject record = *f.service->recordByClientId(QStringLiteral("transactions"), out);
            record.insert(QStringLiteral("payee"), QStringLiteral("Renamed elsewhere"));
            record.insert(QStringLiteral("version"), record.value(QLatin1String("version")).toInt() + 1);
            f.service->putRecord(QStringLiteral("transactions"), record);
            f.engine()->syncNow();
        } else {
            const QString in = device.transaction(out)->transferLinkId;
            QJsonObject record = *f.service->recordByClientId(QStringLiteral("transactions"), in);
            record.insert(QStringLiteral("amount"), 25000);
            record.insert(QStringLiteral("version"), record.value(QLatin1String("version")).toInt() + 1);
            record.insert(QStringLiteral("updated_at"),
                QDateTime::currentDateTimeUtc().addSecs(60).toString(Qt::ISODate));
            f.service->putRecord(QStringLiteral("transactions"), record);
            f.engine()->syncNow();
        }
        QVERIFY(waitUntil([&] { return completed.count() >= 1; }));
        QVERIFY(f.settled());
        QTest::qWait(SyncEngine::kDebounceMs + 500);
        QCOMPARE(completed.count(), syncs);
        QCOMPARE(f.pushes() - pushesBefore, pushes);
        QCOMPARE(device.pendingCount(), 0);
        QVERIFY(!f.syncScheduled());
    }
};

TALLYRA_TEST(SyncSignedInTest)

#include "test_syncsignedin.moc"

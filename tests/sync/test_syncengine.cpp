/*
 * Drives SyncEngine through a harness with a fake server and checks what it sends, what it stores
 * and which signals it emits. Each test builds a fresh SyncHarness and takes a device from it. It
 * seeds data locally with insert or on the fake service with putInto, then syncs in one of two
 * ways: blocking through device->sync(), which returns whether the sync completed, or through
 * syncNow, scheduleSync or startAutoSync while waiting on signals. Delayed or scripted fake
 * responses keep a sync running long enough to call into the engine mid-sync, which covers
 * re-runs, debouncing, auto sync, stops, sign-out, bulk writes and full syncs.
 */
#include "support/testmain.h"

#include "syncfixture.h"

#include <QSignalSpy>

namespace {

// Request paths the fake server records; tests count and inspect requests by HTTP method and one
// of these paths.
const QString kPush = QStringLiteral("/sync/push");
const QString kPull = QStringLiteral("/sync/pull");


} // namespace

class SyncEngineTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The last row's 7 lies past the four states and must map to the fallback text.
    void stateTexts_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("text");
        QTest::newRow("idle") << int(SyncEngine::Idle) << "Synced";
        QTest::newRow("syncing") << int(SyncEngine::Syncing) << "Syncing...";
        QTest::newRow("error") << int(SyncEngine::Error) << "Sync error";
        QTest::newRow("offline") << int(SyncEngine::Offline) << "Offline";
        QTest::newRow("out of range") << 7 << "Unknown";
    }

    void stateTexts()
    {
        QFETCH(int, state);
        QFETCH(QString, text);
        QCOMPARE(SyncEngine::stateToString(state), text);
    }

    // The counts passed to make add up to 5 records on the server, which fit in one page, so the
    // first sync pulls once and stores the cursor after record 5.
    void firstSyncSendsNoCursorAndLaterOnesTheStoredOne()
    {
        SyncHarness harness;
        auto device = harness.device();
        SampleData::make(QStringLiteral("s"), 1, 1, 0, 3, 0).putInto(*harness.service);
        QSignalSpy completed(device->engine.get(), &SyncEngine::syncCompleted);
        QSignalSpy dataChanged(device->engine.get(), &SyncEngine::dataChanged);

        QVERIFY(device->sync());
        QCOMPARE(harness.server.count(QStringLiteral("POST"), kPush), 0); // nothing pending
        // The single pull carries no cursor because none is stored yet.
        const QList<FakeRequest> pulls = harness.server.requests(QStringLiteral("GET"), kPull);
        QCOMPARE(pulls.size(), 1);
        QVERIFY(!pulls.at(0).query.hasQueryItem(QStringLiteral("cursor")));
        QCOMPARE(pulls.at(0).query.queryItemValue(QStringLiteral("limit")), QStringLiteral("200"));
        QCOMPARE(device->cursor(), harness.service->cursorAt(5));
        // Only a completed sync writes lastSyncTimestamp; it is removed below so that the empty
        // second sync has to write it again.
        QVERIFY(device->preferences->get(QStringLiteral("lastSyncTimestamp")));
        QCOMPARE(completed.count(), 1);
        QCOMPARE(dataChanged.count(), 1);

        // A sync that applies nothing still completes and stamps the time.
        device->preferences->remove(QStringLiteral("lastSyncTimestamp"));
        // The server has nothing new, so this sync pulls one empty page starting from cursorAt(5).
        QVERIFY(device->sync());
        QCOMPARE(harness.service->pullCursors().last(), harness.service->cursorAt(5)); // "+" survived
        QVERIFY(device->preferences->get(QStringLiteral("lastSyncTimestamp")));
        // dataChanged fires on every completed sync, even one that applied no record.
        QCOMPARE(dataChanged.count(), 2);
    }

    void cursorTextReachesTheServerUnchanged()
    {
        SyncHarness harness;
        // The cursor mixes characters that have meaning in a URL query with a non-ASCII letter, so
        // any encoding or decoding on the way would change what the server receives.
        const QString cursor = QStringLiteral("a%2Fb+c&d=e f/ü#");
        // Only page 1 is edited: it hands back this cursor and claims more pages, which forces a
        // second pull that must carry it.
        harness.service->editPullPage = [&cursor](QJsonObject &page, int number) {
            if (number == 1) {
                page.insert("cursor", cursor);
                page.insert("has_more", true);
            }
        };
        auto device = harness.device();
        QVERIFY(!device->sync()); // the fake knows no such cursor: 400
        // value(1) is the second pull's cursor and must equal the text exactly; the cursor from
        // page 1 stays stored although the sync then failed.
        QCOMPARE(harness.service->pullCursors().value(1), cursor);
        QCOMPARE(device->cursor(), cursor);
    }

    void pushSendsKindsInOrderInBatchesOf500()
    {
        SyncHarness harness;
        auto device = harness.device();
        // The five counts add up to 1200 pending rows, which are pushed as 500, 500 and 200.
        QVERIFY(device->insert(SampleData::make(QStringLiteral("d"), 3, 4, 2, 1185, 6)));
        QStringList order;
        // Appends an entity_type only when it differs from the previous one, so a kind that came
        // back after another kind would show up twice in the list.
        QObject::connect(&harness.server, &FakeServer::requestReceived, [&order](const FakeRequest &request) {
            for (const QJsonValue &change : request.json().value(QLatin1String("changes")).toArray()) {
                const QString type = change.toObject().value(QLatin1String("entity_type")).toString();
                if (order.isEmpty() || order.last() != type)
                    order << type;
            }
        });

        QVERIFY(device->sync());
        QCOMPARE(harness.service->pushBatchSizes(), (QList<int>{500, 500, 200}));
        QCOMPARE(order, (QStringList{"account", "category", "recurring", "transaction", "reconciliation"}));
        QVERIFY(device->pendingRows().isEmpty());
        // Every pushed transaction received a server id from the reply; none is left NULL or
        // empty.
        QCOMPARE(device->count(QStringLiteral("SELECT COUNT(*) FROM transactions WHERE server_id IS NULL "
                                              "OR server_id = ''")),
                 0);
    }

    void syncNowDuringSyncRunsOnceMore()
    {
        SyncHarness harness;
        auto device = harness.device();
        SyncEngine *engine = device->engine.get();
        // The first pull answers late, so the sync is still running.
        harness.server.script(QStringLiteral("GET"), kPull,
                              FakeResponse::json(200, QJsonObject{{"has_more", false}}).withDelay(300));
        // Collects state texts and signal names in emission order across both runs.
        QStringList events;
        connect(engine, &SyncEngine::syncCompleted, this, [&events] { events << QStringLiteral("completed"); });
        connect(engine, &SyncEngine::dataChanged, this, [&events] { events << QStringLiteral("dataChanged"); });
        connect(engine, &SyncEngine::stateChanged, this, [&events](SyncEngine::SyncState state) {
            events << SyncEngine::stateToString(state);
        });

        engine->syncNow();
        QCOMPARE(engine->state(), SyncEngine::Syncing);
        // These three calls arrive while the first sync waits for its delayed pull; together they
        // must produce one re-run, not three.
        engine->syncNow();
        engine->syncNow();
        engine->syncNow();
        waitUntil([&] { return events.count(QStringLiteral("completed")) >= 2; });
        // The extra wait gives a wrongly queued third run time to show up in the counts below.
        QTest::qWait(100);
        QCOMPARE(harness.server.count(QStringLiteral("GET"), kPull), 2);
        // The second run starts only after the first has emitted everything, in the order state
        // change, completed, dataChanged.
        QCOMPARE(events, (QStringList{"Syncing...", "Synced", "completed", "dataChanged", "Syncing...", "Synced",
                                      "completed", "dataChanged"}));
    }

    void failuresAreCountedButTheStateChangesOnce()
    {
        SyncHarness harness;
        auto device = harness.device();
        SyncEngine *engine = device->engine.get();
        QVERIFY(device->insert(SampleData::make(QStringLiteral("f"), 1, 0, 0, 0, 0)));
        harness.server.scriptAlways(QStringLiteral("POST"), kPush,
                                    FakeResponse::json(500, QJsonObject{{"error", "down"}}));
        QSignalSpy states(engine, &SyncEngine::stateChanged);
        QSignalSpy failed(engine, &SyncEngine::syncFailed);

        // The always-scripted 500 fails the push, so the blocking sync returns false and emits
        // syncFailed once.
        QVERIFY(!device->sync());
        // A re-run asked for during a failing sync is not made.
        harness.server.script(QStringLiteral("POST"), kPush,
                              FakeResponse::json(503, QJsonObject()).withDelay(200));
        // The one-shot 503 is delayed, so the second syncNow lands while this sync is still
        // failing.
        engine->syncNow();
        engine->syncNow();
        waitUntil([&] { return failed.count() == 2; });
        QTest::qWait(200);

        QCOMPARE(failed.count(), 2);
        QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("Push failed (HTTP 500)"));
        QCOMPARE(failed.at(1).at(0).toString(), QStringLiteral("Push failed (HTTP 503)"));
        // Two pushes in all: the syncNow made during the failing sync added no third.
        QCOMPARE(harness.server.count(QStringLiteral("POST"), kPush), 2);
        QList<int> seen;
        for (const QList<QVariant> &signal : states)
            seen << signal.at(0).toInt();
        // Each failed sync moves the state through Syncing to Error exactly once.
        QCOMPARE(seen, (QList<int>{SyncEngine::Syncing, SyncEngine::Error, SyncEngine::Syncing, SyncEngine::Error}));
        QVERIFY(!device->preferences->get(QStringLiteral("lastSyncTimestamp")));

        // The error shown is the last sync's: a success leaves none, and
        // authenticationRequired while idle only turns the state to Error.
        harness.server.clearScripts();
        // With every script cleared, including the always-answer, this sync succeeds and lastError
        // is emptied.
        QVERIFY(device->sync());
        QCOMPARE(engine->lastError(), QString());
        Q_EMIT device->api->authenticationRequired();
        QCOMPARE(engine->state(), SyncEngine::Error);
        // failed stays at 2 and lastError stays empty: authenticationRequired while idle changes
        // only the state.
        QCOMPARE(failed.count(), 2);
        QCOMPARE(engine->lastError(), QString());
    }

    void debounceRunsOneSyncAfterTheLastChange()
    {
        SyncHarness harness;
        auto device = harness.device();
        SyncEngine *engine = device->engine.get();
        QSignalSpy completed(engine, &SyncEngine::syncCompleted);
        QElapsedTimer clock;
        clock.start();
        qint64 lastCall = 0;
        // Ten calls 50 ms apart each restart the debounce, so only one sync may follow, and it may
        // start no earlier than kDebounceMs after the last call.
        for (int i = 0; i < 10; ++i) {
            engine->scheduleSync();
            lastCall = clock.elapsed();
            QTest::qWait(50);
        }
        QVERIFY(completed.wait(60000));
        // Qt's coarse timers may fire up to 5 % early.
        QVERIFY(clock.elapsed() - lastCall >= SyncEngine::kDebounceMs * 95 / 100);
        QTest::qWait(100);
        // The extra wait catches a second sync that a timer left over from an earlier call would
        // start.
        QCOMPARE(completed.count(), 1);
        QCOMPARE(harness.server.count(QStringLiteral("GET"), kPull), 1);
    }

    void autoSyncRunsAtOnceAndThenPeriodically()
    {
        SyncHarness harness;
        auto device = harness.device();
        QSignalSpy completed(device->engine.get(), &SyncEngine::syncCompleted);
        // startAutoSync begins a sync at once, so the state is already Syncing before any event
        // runs; after that it repeats every 150 ms.
        device->engine->startAutoSync(150);
        QCOMPARE(device->engine->state(), SyncEngine::Syncing);
        waitUntil([&] { return completed.count() >= 3; });
        device->engine->stopAutoSync();
        // A sync already running when stopAutoSync is called may still finish, so the count is
        // taken only after it has.
        waitUntil([&] { return device->engine->state() != SyncEngine::Syncing; });
        const int syncs = completed.count();
        QTest::qWait(400);
        // 400 ms is more than two periods, so any timer still running would add a completion.
        QCOMPARE(completed.count(), syncs);
    }

    // The periodic timer fires while a sync is on its way, which asks for
    // another run at its end; a stop or a sign-out before that run starts
    // drops it. A sign-out during the sync ends that sync too.
    void aStopDropsTheRunWaitingForTheSyncToEnd_data()
    {
        QTest::addColumn<bool>("signOut");
        QTest::addColumn<bool>("afterTheEnd");
        QTest::newRow("stop during the sync") << false << false;
        QTest::newRow("sign-out during the sync") << true << false;
        QTest::newRow("stop after its end, before the run starts") << false << true;
        QTest::newRow("sign-out after its end, before the run starts") << true << true;
    }

    void aStopDropsTheRunWaitingForTheSyncToEnd()
    {
        QFETCH(bool, signOut);
        QFETCH(bool, afterTheEnd);
        SyncHarness harness;
        auto device = harness.device();
        SyncEngine *engine = device->engine.get();
        QSignalSpy completed(engine, &SyncEngine::syncCompleted);
        const auto stop = [engine, signOut] {
            if (signOut)
                engine->handleSignOut();
            else
                engine->stopAutoSync();
        };
        // The hook runs while a page is being served, that is mid-sync: it asks for a re-run and,
        // unless the stop must come after the end, stops right away.
        harness.service->editPullPage = [engine, stop, afterTheEnd](QJsonObject &, int) {
            engine->syncNow(); // as the periodic timer does
            if (!afterTheEnd)
                stop();
        };
        // Queued so that the stop runs after syncCompleted has been handled, between the end of
        // the sync and the start of the requested run.
        if (afterTheEnd)
            connect(engine, &SyncEngine::syncCompleted, engine, stop, Qt::QueuedConnection);

        // An hour-long period keeps the real timer from firing during the test, so only the hook
        // asks for the second run.
        engine->startAutoSync(3600000);
        QVERIFY(waitUntil([&] { return harness.service->pullCount() == 1 && engine->state() != SyncEngine::Syncing; }));
        QTest::qWait(300);
        QCOMPARE(engine->state(), SyncEngine::Idle);
        QCOMPARE(harness.service->pullCount(), 1);
        // pullCount stays 1 in every row, so the requested run never began; only a sign-out during
        // the sync ends that sync without syncCompleted.
        QCOMPARE(completed.count(), signOut && !afterTheEnd ? 0 : 1);
    }

    void aStopDropsAScheduledSync()
    {
        SyncHarness harness;
        auto device = harness.device();
        device->engine->scheduleSync();
        device->engine->stopAutoSync();
        // Waiting past the debounce period shows that stopAutoSync also dropped the pending
        // scheduleSync: no request reaches the server at all.
        QTest::qWait(SyncEngine::kDebounceMs + 500);
        QCOMPARE(device->engine->state(), SyncEngine::Idle);
        QCOMPARE(harness.server.requests().size(), 0);
    }

    void syncWaitsForABulkWriteToEnd()
    {
        SyncHarness harness;
        auto device = harness.device();
        QVERIFY(device->insert(SampleData::make(QStringLiteral("b"), 1, 0, 0, 2, 0)));
        QSignalSpy completed(device->engine.get(), &SyncEngine::syncCompleted);
        {
            BulkWriteScope import(device->database.get());
            SqlTransaction transaction(device->database.get());
            // The sync is requested while the import holds a bulk write and an open transaction.
            device->engine->syncNow();
            QVERIFY(device->insert(SampleData::make(QStringLiteral("i"), 1, 0, 0, 0, 0)));
            QTest::qWait(200);
            // Nothing is read or written inside the import's transaction.
            QCOMPARE(harness.server.requests().size(), 0);
            QVERIFY(transaction.commit());
        }
        QVERIFY(completed.wait(60000));
        // The sync ran only after the commit, as one batch of 4: the 3 earlier rows plus the one
        // inserted during the import.
        QCOMPARE(harness.service->pushBatchSizes(), QList<int>{4});
    }

    void aPageArrivingDuringABulkWriteWaitsForItsEnd()
    {
        SyncHarness harness;
        auto device = harness.device();
        SampleData::make(QStringLiteral("p"), 1, 0, 0, 2, 0).putInto(*harness.service);
        QSignalSpy completed(device->engine.get(), &SyncEngine::syncCompleted);
        std::optional<BulkWriteScope> import;
        std::optional<SqlTransaction> transaction;
        // The import starts while the page is on its way.
        QObject::connect(&harness.server, &FakeServer::requestReceived, [&](const FakeRequest &request) {
            if (request.method == QLatin1String("GET") && !import) {
                import.emplace(device->database.get());
                transaction.emplace(device->database.get());
            }
        });
        device->engine->syncNow();
        QTRY_VERIFY(import.has_value());
        QTest::qWait(300);
        // The page is held back: nothing completes while the import is open.
        QCOMPARE(completed.count(), 0);

        // The import fails; the page must not go down with it.
        transaction->rollback();
        transaction.reset();
        import.reset();
        QVERIFY(completed.wait(60000));
        // Both transactions of the held page are stored despite the rollback, so the page was
        // written after the import's transaction ended and not inside it.
        QCOMPARE(device->count("SELECT COUNT(*) FROM transactions"), 2);
        QVERIFY(!device->cursor().isEmpty());
    }

    void forceFullSyncSendsEveryLiveRowAndPullsFromTheStart()
    {
        SyncHarness harness;
        auto device = harness.device();
        // Eleven rows (2+2+1+5+1), then one transaction is soft-deleted; the first sync pushes
        // them all, the deletion included.
        QVERIFY(device->insert(SampleData::make(QStringLiteral("x"), 2, 2, 1, 5, 1)));
        QVERIFY(device->transactions->softDelete(QStringLiteral("x-txn-0")));
        QVERIFY(device->sync());
        QVERIFY(device->pendingRows().isEmpty());

        QSignalSpy completed(device->engine.get(), &SyncEngine::syncCompleted);
        device->engine->forceFullSync();
        // forceFullSync clears lastSyncTimestamp before its sync has finished.
        QVERIFY(!device->preferences->get(QStringLiteral("lastSyncTimestamp")));
        QVERIFY(completed.wait(60000));
        // Every live row again; the synced deletion is not sent twice.
        QCOMPARE(harness.service->pushBatchSizes().last(), 10);
        // The full sync pulls with an empty cursor, that is, from the start of the feed.
        QVERIFY(harness.service->pullCursors().last().isEmpty());
        QVERIFY(device->preferences->get(QStringLiteral("lastSyncTimestamp")));
    }

    void forceFullSyncDuringASyncWaitsForItsEnd()
    {
        SyncHarness harness;
        auto device = harness.device();
        SampleData::make(QStringLiteral("w"), 1, 0, 0, 1, 0).putInto(*harness.service);
        // The first pull answers after 200 ms with the cursor after both records, so forceFullSync
        // is called while it is still running.
        harness.server.script(QStringLiteral("GET"), kPull,
                              FakeResponse::json(200, QJsonObject{{"cursor", harness.service->cursorAt(2)},
                                                                  {"has_more", false}})
                                  .withDelay(200));
        QSignalSpy completed(device->engine.get(), &SyncEngine::syncCompleted);
        device->engine->syncNow();
        device->engine->forceFullSync();
        waitUntil([&] { return completed.count() == 2; });
        // The running sync stored its cursor; the full sync then started over.
        const QList<FakeRequest> pulls = harness.server.requests(QStringLiteral("GET"), kPull);
        QCOMPARE(pulls.size(), 2);
        QVERIFY(!pulls.at(1).query.hasQueryItem(QStringLiteral("cursor")));
        // Reading the whole 2-record feed again ends at the same cursorAt(2).
        QCOMPARE(device->cursor(), harness.service->cursorAt(2));
    }
};

TALLYRA_TEST(SyncEngineTest)

#include "test_syncengine.moc"

#pragma once

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include "sync/syncapplier.h"
#include "sync/transferpairrepair.h"

#include <functional>
#include <memory>

class AccountRepository;
class BulkWriteTransaction;
class CategoryRepository;
class Database;
class PreferencesRepository;
class QTimer;
class ReconciliationRepository;
class RecurringRepository;
class SplitLineRepository;
class TransactionRepository;

namespace LumoAccount {
class ApiClient;
}

// Keeps the local database and the online sync service in step: a sync
// pushes every pending row, then pulls the server's changes page by page.
// Everything runs on the GUI thread through timer and request callbacks.
class SyncEngine : public QObject
{
    Q_OBJECT
    Q_PROPERTY(SyncState state READ state NOTIFY stateChanged)

public:
    enum SyncState { Idle = 0, Syncing = 1, Error = 2, Offline = 3 };
    Q_ENUM(SyncState)

    static constexpr int kDebounceMs = 2000;
    static constexpr int kPushBatchSize = 500;
    static constexpr int kPullPageSize = 200;
    static constexpr int kMaxPullPages = 50;

    // The database is the one the repositories work on: pulled pages are
    // applied in its transactions, and no sync step runs while it holds a
    // bulk write (an import) open.
    SyncEngine(LumoAccount::ApiClient *api, AccountRepository *accounts, TransactionRepository *transactions,
               CategoryRepository *categories, RecurringRepository *recurring,
               ReconciliationRepository *reconciliations, SplitLineRepository *splitLines,
               PreferencesRepository *preferences, Database *database, QObject *parent = nullptr);
    ~SyncEngine() override;

    SyncState state() const { return m_state; }
    QString lastError() const { return m_lastError; }

    void syncNow();
    // Restarts the debounce; calls made by the sync's own writes (pulled
    // rows, marks, its bookkeeping) schedule nothing.
    void scheduleSync();
    void startAutoSync(int intervalMs);
    // Also drops every sync waiting to start: a scheduled one, a re-run or a
    // full sync asked for while a sync ran, one waiting for a bulk write.
    void stopAutoSync();
    // Marks every live row pending again, forgets the cursor and the last
    // sync time, and syncs. During a running sync it waits for its end, so
    // that sync cannot store a cursor after it was forgotten.
    void forceFullSync();

    static QString stateToString(SyncState state);
    // A state that arrives as a number: "Unknown" for values outside SyncState.
    static QString stateToString(int state);

    // Sign-out ends syncing at once: automatic sync stops, every sync
    // waiting to start is dropped, and a running one ends where it is (the
    // reply on its way is dropped, nothing more is sent). The signed-out
    // user's place in the change feed is forgotten, the kept records with
    // the cursor (a later sign-in reads the feed from the start, so nothing
    // kept is lost).
    void handleSignOut();

    // Server records kept because they could not be applied yet; they are
    // stored with the cursor and survive a restart.
    int keptRecordCount() const;

    // True for an account that a pull brought or the service accepted from
    // a push: its data lives on the service and arrives by pull, so nothing
    // made up here may stand in for it. Kept in the database; no local edit
    // undoes it.
    bool accountCameFromService(const QString &accountId) const;

Q_SIGNALS:
    void stateChanged(SyncState state);
    void syncCompleted();
    void syncFailed(const QString &error);
    void dataChanged();

private:
    struct OutgoingChange
    {
        QString entityType;
        QString id;
        int version = 0;
        QDateTime updatedAt;
        QJsonObject record;
    };

    void startSync();
    void pushChanges();
    void pushNextBatch();
    void handlePushReply(bool ok, int httpStatus, const QJsonObject &body);
    void markAccepted(const OutgoingChange &change, const QString &serverId);
    void startPull();
    void pullChanges(const QString &cursor);
    void handlePullReply(bool ok, int httpStatus, const QJsonObject &body);
    void completeSync();
    void failSync(const QString &error);
    void finishSync(bool succeeded);
    // Ends the run without a word: the state goes back to what it was.
    void dropRun();
    void runRequestedResync();
    void setState(SyncState state);
    void prepareFullSync();
    void forgetFeedPosition();
    void reloadKeptRecords();
    bool storePageState(const QString &cursor, BulkWriteTransaction &page);
    // Adds the accounts to the stored list; false when the write failed.
    bool rememberAccountsFromService(const QSet<QString> &accountIds);
    void reloadAccountsFromService();
    bool rereadFeedForRefusedChanges();
    // Runs the step now, or once the database's bulk write has ended.
    void whenDatabaseFree(std::function<void()> step);
    void runWaitingStep();
    // A request callback of the run that sent it; a dropped run's reply is
    // not handled.
    std::function<void(bool, int, const QJsonObject &)> replyHandler(
        void (SyncEngine::*handle)(bool, int, const QJsonObject &));

    // Marks the engine's own writes while it lives.
    class OwnWrites
    {
    public:
        explicit OwnWrites(SyncEngine *engine);
        ~OwnWrites();
        OwnWrites(const OwnWrites &) = delete;
        OwnWrites &operator=(const OwnWrites &) = delete;

    private:
        SyncEngine *m_engine;
    };

    LumoAccount::ApiClient *m_api;
    AccountRepository *m_accounts;
    TransactionRepository *m_transactions;
    CategoryRepository *m_categories;
    RecurringRepository *m_recurring;
    ReconciliationRepository *m_reconciliations;
    SplitLineRepository *m_splitLines;
    PreferencesRepository *m_preferences;
    Database *m_database;
    std::unique_ptr<SyncApplier> m_applier;
    std::unique_ptr<TransferPairRepair> m_transferRepair;

    QTimer *m_periodicTimer;
    QTimer *m_debounceTimer;
    SyncState m_state = Idle;
    // What the state was when the running sync was asked for.
    SyncState m_stateBeforeRun = Idle;
    QString m_lastError;
    int m_pageCounter = 0;
    int m_ownWrites = 0;
    // Counts runs; a reply carries the count of the run that sent it.
    quint64 m_run = 0;
    bool m_running = false;
    // The running sync has begun its work (it no longer waits for a bulk
    // write to end).
    bool m_started = false;
    bool m_resyncRequested = false;
    bool m_fullSyncRequested = false;
    bool m_signOutRequested = false;
    QList<OutgoingChange> m_queue;
    QList<SyncApplier::RefusedChange> m_refused;
    // Refused changes the feed has already been read again for.
    QSet<QString> m_rereadFor;
    // The kept records as last stored.
    QString m_storedKept;
    QSet<QString> m_accountsFromService;
    QHash<QString, OutgoingChange> m_inFlight;
    std::function<void()> m_waitingStep;
};

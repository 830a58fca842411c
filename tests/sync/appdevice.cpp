/*
 * Drives a whole AppState as one device in a sync test. start builds the state in this device's
 * own directory against the given sync URL. The add, edit and read helpers go through the same
 * repositories and transaction actions the app uses. sync asks the engine for one round and waits
 * for its completion or failure signal, while pendingCount and exec reach the database directly.
 * start must succeed before the other members are used, because each of them dereferences m_state.
 */
#include "appdevice.h"

#include "account/apiclient.h"
#include "account/client.h"
#include "data/accountrepository.h"
#include "data/database.h"
#include "data/recordid.h"
#include "data/transactionrepository.h"
#include "register/transactionactions.h"
#include "services/accountoperations.h"
#include "support/environmentoverride.h"
#include "support/memorytokenstore.h"
#include "sync/syncengine.h"
#include "syncfixture.h"

#include <QSignalSpy>
#include <QSqlQuery>

AppDevice::AppDevice(const QString &syncUrl)
    : m_syncUrl(syncUrl)
{
}

AppDevice::~AppDevice() = default;

bool AppDevice::start()
{
    // The old state is destroyed before the overrides are set and the new one is built, so a
    // restart never has two states on one directory at once.
    m_state.reset();
    // Both are read while the state initializes, and only then.
    const EnvironmentOverride dataDir("TALLYRA_DATA_DIR", m_dir.path().toUtf8());
    const EnvironmentOverride syncUrl("SYNC_API_URL", m_syncUrl.toUtf8());
    m_state = std::make_unique<AppState>();
    m_state->setTokenStore(std::make_unique<MemoryTokenStore>());
    // On failure m_state still holds the state that did not initialize, so callers must check the
    // result before using the device.
    if (!m_state->initialize())
        return false;
    LumoAccount::ApiClient *api = m_state->onlineClient()->syncApi();
    api->setTransferTimeout(30000);
    api->setRequestDeadline(60000);
    return true;
}

bool AppDevice::restart()
{
    // Runs start again with the same directory and URL, so the new state is built on whatever the
    // previous one left there.
    return start();
}

bool AppDevice::sync(int timeoutMs)
{
    SyncEngine *engine = m_state->syncEngine();
    // The spies are attached before syncNow, so a signal emitted during that call is still
    // counted.
    QSignalSpy completed(engine, &SyncEngine::syncCompleted);
    QSignalSpy failed(engine, &SyncEngine::syncFailed);
    engine->syncNow();
    waitUntil([&] { return !completed.isEmpty() || !failed.isEmpty(); }, timeoutMs);
    // True only for exactly one completion and no failure. If neither signal arrives, both spies
    // are empty and the result is false.
    return completed.count() == 1 && failed.isEmpty();
}

QString AppDevice::addAccount(const QString &name, qint64 openingBalance, const QDate &openingDate)
{
    Account account;
    account.id = newRecordId();
    account.name = name;
    account.startingBalance = openingBalance;
    account.createdAt = QDateTime::currentDateTimeUtc();
    account.updatedAt = account.createdAt;
    // The id is made here, before the write, so that it can be returned. An empty string means the
    // operation refused the account.
    if (!m_state->accountOperations()->createAccountWithOpeningBalance(account, openingDate,
                                                                        QStringLiteral("Opening Balance")))
        return QString();
    return account.id;
}

QString AppDevice::addTransaction(const QString &accountId, const QDate &date, const QString &payee, qint64 amount)
{
    Transaction transaction;
    transaction.id = newRecordId();
    transaction.accountId = accountId;
    transaction.date = date;
    transaction.payee = payee;
    transaction.amount = amount;
    transaction.createdAt = QDateTime::currentDateTimeUtc();
    transaction.updatedAt = transaction.createdAt;

    QString targetId;
    std::optional<Transaction> counterpart;
    // The payee may name another account. When a target is found, a counterpart row is built and
    // inserted together with this one. Any result other than TransferTargetFound or NotATransfer
    // ends with an empty string.
    const int resolution = TransactionActions::resolveTransferTarget(m_state.get(), accountId, transaction.payee, targetId);
    if (resolution == TransactionActions::TransferTargetFound)
        counterpart = TransactionActions::makeTransferCounterpart(m_state.get(), transaction, targetId);
    else if (resolution != TransactionActions::NotATransfer)
        return QString();
    if (TransactionActions::insertNewTransaction(m_state.get(), transaction, counterpart) != WriteResult::Written)
        return QString();
    return transaction.id;
}

bool AppDevice::editTransaction(const QString &id, const std::function<void(Transaction &)> &change)
{
    const std::optional<Transaction> stored = transaction(id);
    if (!stored)
        return false;
    Transaction edited = *stored;
    change(edited);
    markEdited(edited);
    // The stored copy and its transfer partner are both read before the change and are passed
    // alongside the edited copy.
    return TransactionActions::updateTransaction(m_state.get(), edited, *stored,
               TransactionActions::readTransferPartner(m_state.get(), *stored))
        == WriteResult::Written;
}

std::optional<Transaction> AppDevice::transaction(const QString &id) const
{
    return m_state->transactionRepository()->findById(id);
}

std::optional<Transaction> AppDevice::openingBalance(const QString &accountId) const
{
    return transaction(TransactionRepository::openingBalanceId(accountId));
}

int AppDevice::liveTransactionCount(const QString &accountId) const
{
    return int(m_state->transactionRepository()->listByAccount(accountId).size());
}

int AppDevice::pendingCount() const
{
    QSqlQuery query(*m_state->database()->db());
    query.exec(QStringLiteral(
        "SELECT (SELECT COUNT(*) FROM accounts WHERE sync_status = 'pending')"
        " + (SELECT COUNT(*) FROM categories WHERE sync_status = 'pending')"
        " + (SELECT COUNT(*) FROM recurring_transactions WHERE sync_status = 'pending')"
        " + (SELECT COUNT(*) FROM transactions WHERE sync_status = 'pending')"
        " + (SELECT COUNT(*) FROM reconciliations WHERE sync_status = 'pending')"));
    // The five subqueries add up the pending rows of every synced table. The result is -1 when the
    // query yields no row.
    return query.next() ? query.value(0).toInt() : -1;
}

bool AppDevice::exec(const QString &sql) const
{
    QSqlQuery query(*m_state->database()->db());
    // Runs raw SQL on the app's own connection. Only success is reported; any rows are ignored.
    return query.exec(sql);
}

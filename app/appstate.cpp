/*
 * Owns the program's data and online layers. initialize() opens and migrates the database, then
 * builds the repositories and services on it, parented to this object. It writes the default
 * categories and creates the online client, sync engine and sharing service. Start-up wiring
 * applies interface preferences, starts an opening-balance backfill that waits out a busy
 * database, and ties sign-in, token refresh and data changes to automatic sync. Service URLs and
 * auth settings come from environment variables with built-in defaults. After a backup restore,
 * change announcements go out for each repository, so views reload.
 */
#include "app/appstate.h"

#include "data/accountrepository.h"
#include "data/busyretry.h"
#include "data/categoryrepository.h"
#include "data/database.h"
#include "data/preferencesrepository.h"
#include "data/reconciliationrepository.h"
#include "data/recurringrepository.h"
#include "data/splitlinerepository.h"
#include "data/transactionrepository.h"
#include "account/accountsharingservice.h"
#include "account/apiclient.h"
#include "account/client.h"
#include "account/authclient.h"
#include "account/accountclient.h"
#include "account/clientconfig.h"
#include "account/tokenstore.h"
#include "app/uiprefs.h"
#include "data/money.h"
#include "register/transactionactions.h"
#include "services/accountoperations.h"
#include "services/backupexporter.h"
#include "services/backuprestorer.h"
#include "services/backupservice.h"
#include "services/importservice.h"
#include "sync/syncengine.h"
#include "services/categoryservice.h"
#include "services/recurringservice.h"
#include "services/reportservice.h"
#include "ui/thememanager.h"

#include <QApplication>
#include <QColor>
#include <QDebug>
#include <QPointer>
#include <QSettings>
#include <QUrl>

#include <functional>
#include <memory>

namespace {

// 300000 ms, that is five minutes, between automatic syncs once signed in.
constexpr int kAutoSyncIntervalMs = 300000;

} // namespace

AppState::AppState(QObject *parent)
    : QObject(parent)
{
}

AppState::~AppState()
{
    // A restore still running keeps nothing; it ends before the connection
    // it holds in a bulk write goes.
    delete m_backupRestorer;
    m_backupRestorer = nullptr;
    // Before the connection goes with the other children. The window asked
    // the person about settings the lock kept back; what the program keeps
    // for itself gets one more try. Nothing waits here: a process without a
    // window must not hold on to the data folder.
    if (m_preferencesRepository && !m_preferencesRepository->flush(0)) {
        qWarning().noquote() << "Preferences not saved, the data is in use by another program:"
                             << m_preferencesRepository->unsavedKeys().join(QStringLiteral(", "));
    }
}

bool AppState::initialize()
{
    // Made first. If open or migrate fails, no repository exists yet, m_preferencesRepository
    // stays null, and the destructor skips the flush.
    m_database = new Database(this);
    const QString path = databasePath();
    qInfo() << "Opening database at:" << path;
    if (!m_database->open(path))
        return false;
    if (!m_database->migrate())
        return false;

    m_accountRepository = new AccountRepository(m_database, this);
    m_transactionRepository = new TransactionRepository(m_database, this);
    m_categoryRepository = new CategoryRepository(m_database, this);
    m_preferencesRepository = new PreferencesRepository(m_database, this);
    m_splitLineRepository = new SplitLineRepository(m_database, this);
    m_recurringRepository = new RecurringRepository(m_database, this);
    m_reconciliationRepository = new ReconciliationRepository(m_database, this);
    // Built in dependency order: each service is made after the repositories it takes.
    m_categoryService = new CategoryService(m_database, m_categoryRepository, this);
    m_recurringService = new RecurringService(m_recurringRepository, m_transactionRepository, m_accountRepository,
                                              m_database, this);
    m_reportService = new ReportService(m_database, this);
    m_importService = new ImportService(m_transactionRepository, m_categoryRepository, m_splitLineRepository,
                                        m_database, this);
    m_backupService = new BackupService(m_database, this);
    m_backupExporter = new BackupExporter(m_database, this);
    m_backupRestorer = new BackupRestorer(m_database, m_transactionRepository, this);
    connect(m_backupRestorer, &BackupRestorer::dataRestored, this, &AppState::announceRestoredData);
    // Held by unique_ptr, since it is given no Qt parent.
    m_accountOperations = std::make_unique<AccountOperations>(m_database, m_accountRepository, m_transactionRepository,
                                                              m_recurringRepository, m_reconciliationRepository);
    // A register without its category tree is not started: the next start
    // writes it whole.
    if (!m_categoryService->ensureDefaultCategories()) {
        qCritical().noquote() << "Cannot write the default categories:" << m_database->lastFailure().reason();
        return false;
    }

    const LumoAccount::ClientConfig config = clientConfigFromEnvironment();
    const QString syncUrl = syncServiceUrlFromEnvironment();
    qInfo() << "Auth:" << config.authBaseUrl;
    qInfo() << "Account:" << config.accountApiUrl;
    qInfo() << "Sync:" << syncUrl;
    // A store handed over by setTokenStore is moved into the client, which leaves m_tokenStore
    // empty. Without one, the constructor that takes no store is used.
    m_onlineClient = m_tokenStore ? new LumoAccount::Client(config, std::move(m_tokenStore), this)
                                  : new LumoAccount::Client(config, this);
    // The sync URL is set before the sync engine and the sharing service are given the sync API.
    m_onlineClient->syncApi()->setBaseUrl(QUrl(syncUrl));
    m_syncEngine = new SyncEngine(m_onlineClient->syncApi(), m_accountRepository, m_transactionRepository,
                                  m_categoryRepository, m_recurringRepository, m_reconciliationRepository,
                                  m_splitLineRepository, m_preferencesRepository, m_database, this);
    m_sharingService = new LumoAccount::AccountSharingService(m_onlineClient->syncApi(), this);

    // Wiring runs after every member it connects exists. databaseReady is emitted only when
    // initialization fully succeeds.
    runStartupWiring();

    Q_EMIT databaseReady();
    return true;
}

// Only initialize() consumes the store, so it must be set before that call to take effect.
void AppState::setTokenStore(std::unique_ptr<LumoAccount::TokenStore> store)
{
    m_tokenStore = std::move(store);
}

void AppState::runStartupWiring()
{
    applyInterfacePreferences();

    // At start-up another program may hold the database: the conversion
    // then runs once it is free, and the window does not wait for it.
    auto *backfill = new BusyRetry(m_database, [this] {
        bool busy = false;
        TransactionActions::backfillOpeningBalances(this, &busy);
        return busy ? BusyRetry::Outcome::Busy : BusyRetry::Outcome::Done;
    }, this);
    backfill->run();
    // Pulled accounts may still carry a legacy starting balance.
    connect(m_syncEngine, &SyncEngine::dataChanged, this, [this] { TransactionActions::backfillOpeningBalances(this); });

    connectOnlineClient();

    // The last viewed account comes back without a change signal.
    if (const auto last = m_preferencesRepository->get(QStringLiteral("lastViewedAccountId")))
        m_currentAccountId = *last;
}

void AppState::applyInterfacePreferences()
{
    // The application font is recorded as the base before the scale preference is applied.
    UiPrefs::baseFont() = QApplication::font();

    bool isNumber = false;
    const int scale = m_preferencesRepository->value(QStringLiteral("fontScale"), QStringLiteral("100")).toInt(&isNumber);
    // A non-numeric stored value falls back to 100. For example, "125" gives 125 and "abc" gives
    // 100.
    UiPrefs::setFontScalePercent(isNumber ? scale : 100);

    const QColor accent(m_preferencesRepository->value(QStringLiteral("accentColor"), QStringLiteral("#00897B")));
    // An invalid colour string leaves the current accent in place.
    if (accent.isValid())
        UiPrefs::accentColor() = accent;

    setAmountAutoDecimal(m_preferencesRepository->boolValue(QStringLiteral("amountAutoDecimal"), false));

    m_themeManager = new ThemeManager(m_preferencesRepository, this);
    m_themeManager->setThemeByName(m_preferencesRepository->value(QStringLiteral("theme"), QStringLiteral("system")));

    if (const auto stored = m_preferencesRepository->get(QStringLiteral("weekStartDay"))) {
        const int day = stored->toInt(&isNumber);
        // Only days 1 to 7 are accepted; any other value keeps the current setting.
        if (isNumber && day >= 1 && day <= 7)
            UiPrefs::weekStartDay() = day;
    }
}

void AppState::connectOnlineClient()
{
    m_onlineClient->initialize();
    LumoAccount::AuthClient *auth = m_onlineClient->authClient();
    connect(auth, &LumoAccount::AuthClient::loginSucceeded, this, &AppState::onLoginSucceeded);
    connect(auth, &LumoAccount::AuthClient::logoutCompleted, m_syncEngine, &SyncEngine::handleSignOut);

    // With an access token, a refresh starts now. In the Initial state, only a refresh token was
    // stored. In every other case, sync waits for a login.
    if (m_onlineClient->isAuthenticated()) {
        // QPointer lets a refresh that completes after this object is destroyed do nothing.
        QPointer<AppState> self(this);
        auth->refreshToken([self](bool ok) {
            if (self)
                self->onStartupTokenRefreshed(ok);
        });
    } else if (auth->state() == LumoAccount::AuthState::Initial) {
        // Only a refresh token was stored: the client is refreshing it now,
        // and its outcome decides whether automatic sync starts.
        auto once = std::make_shared<QMetaObject::Connection>();
        *once = connect(auth, &LumoAccount::AuthClient::stateChanged, this, [this, once](LumoAccount::AuthState state) {
            if (state == LumoAccount::AuthState::Initial)
                return;
            disconnect(*once);
            onStartupTokenRefreshed(state == LumoAccount::AuthState::SignedIn);
        });
    }

    // A signed-out user has nothing to sync: scheduling one would only
    // end in a failure message.
    const auto scheduleWhenSignedIn = [this] {
        if (m_onlineClient->isAuthenticated())
            m_syncEngine->scheduleSync();
    };
    // The sync engine is the context, so these connections end with it.
    connect(m_accountRepository, &AccountRepository::accountsChanged, m_syncEngine, scheduleWhenSignedIn);
    connect(m_transactionRepository, &TransactionRepository::transactionsChanged, m_syncEngine, scheduleWhenSignedIn);
    connect(m_categoryRepository, &CategoryRepository::categoriesChanged, m_syncEngine, scheduleWhenSignedIn);
}

void AppState::onStartupTokenRefreshed(bool ok)
{
    // Auto-sync follows isAuthenticated rather than ok; ok is only logged.
    const bool authenticated = m_onlineClient->isAuthenticated();
    qInfo() << "Startup token refresh:" << (ok ? "ok" : "failed") << "— authenticated=" << authenticated;
    if (!authenticated)
        return;
    qInfo() << "Startup: starting auto-sync + immediate sync";
    startAutoSync();
}

void AppState::onLoginSucceeded()
{
    // Stored in QSettings, outside the database.
    QSettings().setValue(QStringLiteral("auth/hasSignedInBefore"), true);
    m_onlineClient->accountClient()->registerDevice();
    qInfo() << "loginSucceeded: starting auto-sync + immediate sync";
    startAutoSync();
}

void AppState::startAutoSync()
{
    // Starts the periodic timer and also asks for one sync right away.
    m_syncEngine->startAutoSync(kAutoSyncIntervalMs);
    m_syncEngine->scheduleSync();
}

namespace {

// A variable counts only when set and not empty; its bytes are UTF-8.
QString environmentOr(const char *name, const char *fallback)
{
    // qgetenv gives an empty array both for an unset variable and for an empty one, so both use
    // the fallback.
    const QByteArray value = qgetenv(name);
    return value.isEmpty() ? QString::fromUtf8(fallback) : QString::fromUtf8(value);
}

} // namespace

LumoAccount::ClientConfig AppState::clientConfigFromEnvironment()
{
    namespace Defaults = LumoAccount::Defaults;
    LumoAccount::ClientConfig config;
    config.authBaseUrl = environmentOr("AUTH_BASE_URL", Defaults::AuthBaseUrl);
    config.realm = environmentOr("AUTH_REALM_SLUG", Defaults::Realm);
    config.accountApiUrl = environmentOr("ACCOUNT_API_URL", Defaults::AccountApiUrl);
    config.clientId = environmentOr("AUTH_CLIENT_ID", Defaults::ClientId);
    // appId, appName and appVersion cannot be overridden from the environment.
    config.appId = QString::fromUtf8(Defaults::AppId);
    config.appName = QStringLiteral("Lumora Tallyra");
    config.appVersion = QCoreApplication::applicationVersion();
    config.accountPortalUrl = environmentOr("ACCOUNT_PORTAL_URL", Defaults::AccountPortalUrl);
    return config;
}

QString AppState::syncServiceUrlFromEnvironment()
{
    return environmentOr("SYNC_API_URL", LumoAccount::Defaults::SyncApiUrl);
}

void AppState::announceRestoredData()
{
    const auto announce = [this](QObject *repository, const QString &key, std::function<void()> emitChange) {
        m_database->announceChange(repository, key, std::move(emitChange));
    };
    // Whole-repository changes use an empty key; transactions are announced per account id.
    announce(m_accountRepository, QString(), [this] { Q_EMIT m_accountRepository->accountsChanged(); });
    announce(m_categoryRepository, QString(), [this] { Q_EMIT m_categoryRepository->categoriesChanged(); });
    announce(m_recurringRepository, QString(), [this] { Q_EMIT m_recurringRepository->recurringChanged(); });
    announce(m_reconciliationRepository, QString(),
        [this] { Q_EMIT m_reconciliationRepository->reconciliationsChanged(); });
    QList<Account> accounts = m_accountRepository->listAll();
    // Deleted accounts are included, so their transaction views reload too. Three live accounts
    // and one deleted account give four announcements.
    accounts += m_accountRepository->listDeleted();
    for (const Account &account : std::as_const(accounts)) {
        announce(m_transactionRepository, account.id,
            [this, id = account.id] { Q_EMIT m_transactionRepository->transactionsChanged(id); });
    }
}

void AppState::setCurrentAccountId(const QString &id)
{
    // The same id returns early: no preference write and no signal.
    if (id == m_currentAccountId)
        return;
    m_currentAccountId = id;
    m_preferencesRepository->set(QStringLiteral("lastViewedAccountId"), id, PreferencesRepository::Origin::Program);
    Q_EMIT currentAccountChanged(id);
}

/*
 * Drives start-up and shutdown. The constructor sets identity, style, translations and icons.
 * run() takes the data-directory lock, migrates the database, builds AppState and opens the main
 * window, in that order, and checks for a termination signal between stages. Each start-up failure
 * is mapped to a StartupFailure and reported through a replaceable presenter, by default a
 * blocking message box. Once the window is up, the release notes are shown once per version, and
 * after a short delay an update check runs. Offers from that check are filtered by a
 * dismissed-version preference.
 */
#include "app/application.h"

#include "app/appconfig.h"
#include "app/appstate.h"
#include "app/datadirectorylock.h"
#include "app/messagehandler.h"
#include "app/startupmigration.h"
#include "app/terminationsignals.h"
#include "data/database.h"
#include "data/preferencesrepository.h"
#include "ui/appstyle.h"
#include "ui/mainwindow.h"
#include "update/artifact.h"
#include "update/client.h"
#include "update/updatedialog.h"
#include "update/updateflows.h"
#include "update/version.h"

#include <QDebug>
#include <QDir>
#include <QFontDatabase>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QSettings>
#include <QStyleFactory>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

namespace {

const QString kLanguageKey = QStringLiteral("ui/language");
const QString kWhatsNewKey = QStringLiteral("whatsNew/lastShownVersion");
const QString kLegacyWhatsNewPreference = QStringLiteral("last_whats_new_version");
const QString kDismissedUpdatePreference = QStringLiteral("update_dismissed_version");
const QString kAppDisplayName = QStringLiteral("Lumora Tallyra");
// Delay in milliseconds before the update check, counted from when the main window is shown.
constexpr int kUpdateCheckDelayMs = 1500;

// Process-wide switch, on until setBackgroundChecksEnabled turns it off. It gates both the
// release-notes dialog and the update check.
bool &backgroundChecksEnabled()
{
    static bool enabled = true;
    return enabled;
}

Application::StartupFailurePresenter &startupFailurePresenter()
{
    static Application::StartupFailurePresenter presenter;
    return presenter;
}

// An empty presenter falls back to showStartupFailure's blocking message box.
void reportStartupFailure(Application::StartupFailure failure, const QString &dataDirectory,
    const QString &reason = QString())
{
    if (startupFailurePresenter())
        startupFailurePresenter()(failure, dataDirectory, reason);
    else
        Application::showStartupFailure(failure, dataDirectory, reason);
}

} // namespace

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
    , m_terminationSignals(new TerminationSignals(this))
{
    // endOnSignal only ends event loops. run() also polls TerminationSignals::received() for the
    // stages that run no loop.
    connect(m_terminationSignals, &TerminationSignals::terminationRequested, this, &Application::endOnSignal);
    if (quietMessagesWanted())
        qInstallMessageHandler(messageHandler);
    installStyle();
    setOrganizationName(QStringLiteral("Lumora"));
    setOrganizationDomain(QStringLiteral("lumora.invalid"));
    setApplicationName(QStringLiteral("Tallyra"));
    setApplicationVersion(tallyraVersion());
    installTranslations();
    setWindowIcon(QIcon(QStringLiteral(":/icons/icons/app_icon.png")));
    // Without the font the glyphs fall back to a substitute; nothing to report.
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/fonts/MaterialIcons-Regular.otf"));
}

// Order matters: the window goes first because it uses the state. The lock member is released
// afterwards by the member destructors.
Application::~Application()
{
    m_mainWindow.reset();
    delete m_appState;
    m_appState = nullptr;
}

void Application::installStyle()
{
    if (QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        setStyle(new AppStyle(fusion));
}

void Application::installTranslations()
{
    // With resolveSystem true, a stored "system" becomes a supported code or "en". Any other
    // stored value is used as it stands.
    const QString language = effectiveLanguage(true);
    // English needs no Qt base translation. A translator that fails to load is deleted rather than
    // installed.
    if (language != QLatin1String("en")) {
        m_qtTranslator = new QTranslator(this);
        if (m_qtTranslator->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            installTranslator(m_qtTranslator);
        } else {
            delete m_qtTranslator;
            m_qtTranslator = nullptr;
        }
    }
    m_appTranslator = new QTranslator(this);
    // Tried for every language, "en" included. For example, "de" loads ":/i18n/tallyra_de.qm".
    if (m_appTranslator->load(QStringLiteral(":/i18n/tallyra_%1.qm").arg(language))) {
        installTranslator(m_appTranslator);
    } else {
        delete m_appTranslator;
        m_appTranslator = nullptr;
    }
}

int Application::run()
{
    // The lock is taken first, so a second copy stops before it migrates or opens the database.
    m_dataDirectoryLock = lockDataDirectory();
    if (!m_dataDirectoryLock)
        return 1;
    // A signal during a stage that runs no events is heard between stages.
    if (TerminationSignals::received())
        return 0;
    if (!migrateDatabase())
        return 1;
    if (TerminationSignals::received())
        return 0;
    // Parented to the application, and also deleted explicitly by the destructor before the lock
    // is released.
    m_appState = new AppState(this);
    if (!initializeAppState(m_appState))
        return 1;
    if (TerminationSignals::received())
        return 0;
    launchMainWindow();
    // A signal that arrived while the window was being built skips exec(). Either way, a received
    // signal then closes the window without its questions, and the code is 0.
    const int code = TerminationSignals::received() ? 0 : exec();
    if (TerminationSignals::received())
        closeOnSignal();
    return code;
}

void Application::endOnSignal()
{
    exit(0);
}

void Application::closeOnSignal()
{
    // Every event loop from here on ends as it begins: a message the close
    // might still show (a save that fails) waits for nobody.
    exit(0);
    m_mainWindow->closeWithoutQuestions();
}

bool Application::migrateDatabase()
{
    Database::Failure failure;
    // Stopped returns false without a message box, so run() exits with 1. Only Failed reaches
    // reportStartupFailure.
    switch (StartupMigration::run(databasePath(), &failure)) {
    case StartupMigration::Result::Migrated:
        return true;
    case StartupMigration::Result::Stopped:
        qInfo() << "The database update was stopped; the next start begins it again";
        return false;
    case StartupMigration::Result::Failed:
        break;
    }
    // The reason is passed only when the failure records one; otherwise the message uses its text
    // without a reason.
    reportStartupFailure(startupFailureFor(failure), dataDirectory(), failure.isFailure() ? failure.reason() : QString());
    return false;
}

void Application::launchMainWindow()
{
    m_mainWindow = std::make_unique<MainWindow>(m_appState);
    m_mainWindow->show();
    // takeWhatsNewTurn is evaluated first, so the version is recorded as shown even when
    // background checks are off.
    if (takeWhatsNewTurn(m_appState->preferencesRepository()) && backgroundChecksEnabled())
        LumoUpdate::showWhatsNew(makeUpdateConfig(), kAppDisplayName, m_mainWindow.get());
    if (backgroundChecksEnabled())
        QTimer::singleShot(kUpdateCheckDelayMs, this, &Application::startUpdateCheck);
}

void Application::startUpdateCheck()
{
    // The client is parented to the application and lives until it is destroyed.
    auto *client = new LumoUpdate::Client(makeUpdateConfig(), this);
    // The main window is the context, so an offer arriving after the window is gone is dropped.
    connect(client, &LumoUpdate::Client::updateAvailable, m_mainWindow.get(), [this](const LumoUpdate::Artifact &artifact) {
        onUpdateAvailable(artifact);
    });
    connect(client, &LumoUpdate::Client::checkFailed, this,
            [](const QString &reason) { qWarning() << "update check failed:" << reason; });
    client->check();
}

void Application::onUpdateAvailable(const LumoUpdate::Artifact &artifact)
{
    offerUpdate(artifact, m_appState->preferencesRepository(), m_mainWindow.get());
}

void Application::setBackgroundChecksEnabled(bool enabled)
{
    backgroundChecksEnabled() = enabled;
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    // When AppStyle reports a key event it tracks, every widget is repainted. The event is still
    // delivered as usual.
    if (AppStyle::noteKeyEvent(event)) {
        const QList<QWidget *> widgets = allWidgets();
        for (QWidget *widget : widgets)
            widget->update();
    }
    return QApplication::notify(receiver, event);
}

QString Application::effectiveLanguage(bool resolveSystem)
{
    const QString stored = QSettings().value(kLanguageKey, QStringLiteral("system")).toString();
    if (!resolveSystem || stored != QLatin1String("system"))
        return stored;
    // Example: locale "de_DE" gives "de", which is supported; "pt_BR" gives "pt", which is not in
    // the list, so the result is "en".
    const QString code = QLocale().name().left(2);
    return supportedLanguages().contains(code) ? code : QStringLiteral("en");
}

void Application::setLanguage(const QString &code)
{
    QSettings().setValue(kLanguageKey, code);
}

QStringList Application::supportedLanguages()
{
    return {QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("de"), QStringLiteral("fr"),
            QStringLiteral("ja")};
}

std::unique_ptr<DataDirectoryLock> Application::lockDataDirectory()
{
    const QString directory = dataDirectory();
    auto lock = std::make_unique<DataDirectoryLock>(directory);
    switch (lock->acquire()) {
    case DataDirectoryLock::Result::Acquired:
        return lock;
    // Also written to the terminal, then reported; no lock object is returned, so run() exits with
    // 1.
    case DataDirectoryLock::Result::HeldByAnotherCopy:
        // Also on the terminal, for a start that nobody watches on screen.
        qCritical().noquote() << "Another copy is already running with the data folder" << directory;
        reportStartupFailure(StartupFailure::AlreadyRunning, directory);
        return nullptr;
    case DataDirectoryLock::Result::Unusable:
        break;
    }
    const QString reason = lockFailureReason(*lock);
    qCritical().noquote() << "Cannot use the lock file" << lock->fileName() << "-" << reason;
    // An obstacle is something other than the lock file standing at its name. Without one, the
    // lock's system error is classified like a database failure; a disk-full error, for example,
    // gives DiskFull.
    if (lock->obstacle() != DataDirectoryLock::Obstacle::None) {
        reportStartupFailure(StartupFailure::LockFileInTheWay, directory, reason);
    } else {
        const Database::Failure failure = Database::Failure::fromSystemError(lock->error(), reason);
        reportStartupFailure(startupFailureFor(failure), directory, failure.reason());
    }
    return nullptr;
}

Application::StartupFailure Application::startupFailureFor(const Database::Failure &failure)
{
    // Checked in this order and the first match wins. Anything that matches none of them is
    // DatabaseError.
    if (failure.isBusy())
        return StartupFailure::DatabaseBusy;
    if (failure.isDiskFull())
        return StartupFailure::DiskFull;
    if (failure.isAccessDenied())
        return StartupFailure::AccessDenied;
    return StartupFailure::DatabaseError;
}

bool Application::initializeAppState(AppState *state)
{
    if (state->initialize())
        return true;
    // The database is checked for null. Without it, a default Failure gives the message without a
    // reason.
    const Database::Failure failure = state->database() ? state->database()->lastFailure() : Database::Failure();
    reportStartupFailure(startupFailureFor(failure), dataDirectory(), failure.isFailure() ? failure.reason() : QString());
    return false;
}

void Application::setStartupFailurePresenter(StartupFailurePresenter presenter)
{
    startupFailurePresenter() = std::move(presenter);
}

void Application::showStartupFailure(StartupFailure failure, const QString &dataDirectory, const QString &reason)
{
    const StartupFailureMessage message = startupFailureMessage(failure, dataDirectory, reason);
    // Only AlreadyRunning gets a warning icon; every other failure is critical.
    const QMessageBox::Icon icon =
        failure == StartupFailure::AlreadyRunning ? QMessageBox::Warning : QMessageBox::Critical;
    QMessageBox box(icon, message.title, message.text, QMessageBox::Ok);
    box.exec();
}

Application::StartupFailureMessage Application::startupFailureMessage(StartupFailure failure,
    const QString &dataDirectory, const QString &reason)
{
    QString title;
    QString text;
    switch (failure) {
    case StartupFailure::DatabaseError:
        title = tr("Database Error");
        text = reason.isEmpty()
            ? tr("Failed to initialize the database.\n\nData directory: %1").arg(dataDirectory)
            : tr("Failed to initialize the database: %1.\n\nData directory: %2").arg(reason, dataDirectory);
        break;
    case StartupFailure::AccessDenied:
        title = tr("Database Error");
        text = reason.isEmpty() ? tr("Failed to initialize the database.\n\nData directory: %1\n\n"
                                     "Please check file permissions and try again.")
                                      .arg(dataDirectory)
                                : tr("Failed to initialize the database: %1.\n\nData directory: %2\n\n"
                                     "Please check file permissions and try again.")
                                      .arg(reason, dataDirectory);
        break;
    case StartupFailure::LockFileInTheWay: {
        // The path joins the data directory and the lock file name. A "a folder" reason, for
        // example, reads "<path> is a folder, not the lock file of Tallyra".
        const QString path = QDir(dataDirectory).filePath(DataDirectoryLock::lockFileName());
        title = tr("Cannot Start");
        text = tr("%1 is %2, not the lock file of Tallyra. It was left as it is.\n\n"
                  "Please remove %1 and start Tallyra again.")
                   .arg(path, reason);
        break;
    }
    case StartupFailure::DiskFull:
        title = tr("Database Error");
        text = tr("Failed to initialize the database: the disk is full.\n\nData directory: %1\n\n"
                  "Please free some space on the disk and try again.")
                   .arg(dataDirectory);
        break;
    case StartupFailure::DatabaseBusy:
        title = tr("Database Error");
        text = tr("The database is in use by another program.\n\nData directory: %1\n\n"
                  "Please close the other program and try again.")
                   .arg(dataDirectory);
        break;
    case StartupFailure::AlreadyRunning:
        title = tr("Already Running");
        text = tr("Tallyra is already running with this data folder.");
        break;
    }
    return {title, text};
}

QString Application::lockFailureReason(const DataDirectoryLock &lock)
{
    switch (lock.obstacle()) {
    case DataDirectoryLock::Obstacle::SymbolicLink:
        return tr("a symbolic link");
    case DataDirectoryLock::Obstacle::Directory:
        return tr("a folder");
    case DataDirectoryLock::Obstacle::SpecialFile:
        return tr("a special file (a device, pipe or socket)");
    case DataDirectoryLock::Obstacle::HardLink:
        return tr("a second name of another file (a hard link)");
    case DataDirectoryLock::Obstacle::None:
        break;
    }
    // With no obstacle, the reason is that the lock file could not be made, and the message names
    // it.
    return tr("cannot make the lock file %1").arg(lock.fileName());
}

bool Application::takeWhatsNewTurn(PreferencesRepository *preferences)
{
    QSettings settings;
    QString lastShown = settings.value(kWhatsNewKey).toString();
    // When the QSettings marker is empty, the database preference is used and copied over, so
    // later starts read only QSettings.
    if (lastShown.isEmpty()) {
        // Older releases kept the marker in the database.
        const QString legacy = preferences->value(kLegacyWhatsNewPreference);
        if (!legacy.isEmpty()) {
            settings.setValue(kWhatsNewKey, legacy);
            lastShown = legacy;
        }
    }
    // Due only when the recorded version is older than the running one. An equal or newer record
    // returns false and writes nothing.
    if (!(LumoUpdate::Version::parse(lastShown) < LumoUpdate::Version::parse(tallyraVersion())))
        return false;
    // Recorded before the notes are fetched: a failed fetch is not retried.
    settings.setValue(kWhatsNewKey, tallyraVersion());
    // sync() writes the marker at once, not only when the settings object is destroyed.
    settings.sync();
    return true;
}

void Application::offerUpdate(const LumoUpdate::Artifact &artifact, PreferencesRepository *preferences,
                              QWidget *parent)
{
    const QString dismissed = preferences->value(kDismissedUpdatePreference);
    // A mandatory build is always shown. Otherwise a recorded dismissal at or above the offered
    // version suppresses it: with 2.1 dismissed, an offered 2.1 is skipped and an offered 2.2 is
    // shown.
    if (!artifact.mandatory && !dismissed.isEmpty()) {
        const LumoUpdate::Version offered = LumoUpdate::Version::parse(artifact.version);
        if (!(LumoUpdate::Version::parse(dismissed) < offered))
            return;
    }
    auto *dialog = new LumoUpdate::UpdateDialog(artifact, tallyraVersion(), kAppDisplayName, parent);
    // The dialog deletes itself on close, so nothing else has to own it.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // A mandatory build must come back at the next start, however it was closed.
    if (!artifact.mandatory) {
        const QString version = artifact.version;
        // The version is captured by value. The repository is the context, so the connection ends
        // if the repository goes first.
        connect(dialog, &QDialog::finished, preferences, [preferences, version](int) {
            preferences->set(kDismissedUpdatePreference, version);
        });
    }
    dialog->show();
}

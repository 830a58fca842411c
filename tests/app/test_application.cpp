/*
 * Tests the application's start-up helpers inside one process: language choice and where it is
 * stored, the quiet message format and the variable that switches it off, compiled-in translations
 * and plural forms, the icon and font resources, the Alt-only mnemonic style, and the boxes shown
 * when start-up fails. initTestCase sets the organization and application names first, and these
 * pick the store that every default-constructed QSettings here reads and writes. cleanup runs
 * after each test function (and each data row), removing the stored language and resetting the
 * default locale, so each languageChoice row starts with the key absent. Failure boxes are
 * answered by a polling timer, so no test waits on a person.
 */
#include "support/testmain.h"
#include "support/environmentoverride.h"

#include "app/appconfig.h"
#include "app/application.h"
#include "app/appstate.h"
#include "app/messagehandler.h"
#include "ui/appstyle.h"

#include <QFile>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QSettings>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <cstdio>
#include <memory>

namespace {

// Writes one message through writeQuietMessage into a temporary stdio file and reads back at most
// 256 bytes, so the test sees the exact bytes the handler puts on a stream; anything longer would
// be cut at 256.
QString quietOutput(QtMsgType type, const QString &message)
{
    std::FILE *file = std::tmpfile();
    writeQuietMessage(file, type, message);
    // The write leaves the file position at its end; without the rewind fread would read nothing
    // and every row would look dropped.
    std::rewind(file);
    QByteArray text(256, '\0');
    // The buffer shrinks to the count fread returned, so a dropped debug or info message gives an
    // empty string, not 256 NUL characters.
    text.resize(qsizetype(std::fread(text.data(), 1, size_t(text.size()), file)));
    std::fclose(file);
    return QString::fromLocal8Bit(text);
}

// What the answered box showed. The icon starts as NoIcon and the strings as empty, so a box that
// never appeared fails every comparison instead of passing by chance.
struct ShownBox
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Shows the box of a start-up failure, answers it, and tells what it showed.
ShownBox showStartupFailure(Application::StartupFailure failure, const QString &dataDirectory,
                            const QString &reason = QString())
{
    ShownBox shown;
    // The timer can only fire if showStartupFailure runs an event loop while its box is up, as a
    // modal box does; every 10 ms it looks for the active modal message box, copies what it shows
    // and clicks Ok, which lets showStartupFailure return.
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            // Copied before the click, while the box still exists and holds its title, text and
            // icon.
            shown = {box->windowTitle(), box->text(), box->icon()};
            box->button(QMessageBox::Ok)->click();
        }
    });
    closer.start();
    Application::showStartupFailure(failure, dataDirectory, reason);
    return shown;
}

} // namespace

class ApplicationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // These two names choose the settings store; languageIsKeptInTheSettingsStore opens the
        // store with the same names explicitly to show that setLanguage writes there.
        QCoreApplication::setOrganizationName(QStringLiteral("Lumora"));
        QCoreApplication::setApplicationName(QStringLiteral("Tallyra"));
    }

    void cleanup()
    {
        // Without this removal a language stored by one row would leak into the next row's
        // "absent" case.
        QSettings().remove(QStringLiteral("ui/language"));
        QLocale::setDefault(QLocale::system());
    }

    void languageChoice_data()
    {
        // An empty string means setLanguage is not called at all, so the key stays as cleanup left
        // it: absent.
        QTest::addColumn<QString>("stored"); // empty: key absent
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("resolve");
        QTest::addColumn<QString>("expected");

        // Absent key, locale pt_BR, resolving: pt is not in the supported list, so the result
        // falls back to "en".
        QTest::newRow("absent, unsupported system language") << "" << "pt_BR" << true << "en";
        QTest::newRow("absent, German system") << "" << "de_DE" << true << "de";
        QTest::newRow("system, German system") << "system" << "de_AT" << true << "de";
        QTest::newRow("system, Japanese system") << "system" << "ja_JP" << true << "ja";
        // Without resolving, an absent key reports "system" rather than a language code.
        QTest::newRow("absent, unresolved") << "" << "de_DE" << false << "system";
        QTest::newRow("stored code wins over system") << "fr" << "de_DE" << true << "fr";
        QTest::newRow("stored code unresolved") << "es" << "de_DE" << false << "es";
        // A stored code outside the supported list is returned as stored; only the system locale
        // falls back to English.
        QTest::newRow("unsupported stored code kept") << "pt" << "de_DE" << true << "pt";
        // Only lowercase "system" means follow the system; "System" is treated as a stored code
        // and returned unchanged.
        QTest::newRow("other case is not system") << "System" << "de_DE" << true << "System";
    }

    void languageChoice()
    {
        QFETCH(QString, stored);
        QFETCH(QString, locale);
        QFETCH(bool, resolve);
        QFETCH(QString, expected);
        if (!stored.isEmpty())
            Application::setLanguage(stored);
        QLocale::setDefault(QLocale(locale));
        // The row's locale reaches effectiveLanguage only through QLocale's default, which is what
        // this test sets; cleanup restores it.
        QCOMPARE(Application::effectiveLanguage(resolve), expected);
    }

    void languageIsKeptInTheSettingsStore()
    {
        Application::setLanguage(QStringLiteral("ja"));
        QCOMPARE(QSettings(QStringLiteral("Lumora"), QStringLiteral("Tallyra")).value(QStringLiteral("ui/language")),
                 QVariant(QStringLiteral("ja")));
        // QStringList comparison is ordered, so the supported languages must keep exactly this
        // order, not just these members.
        QCOMPARE(Application::supportedLanguages(),
                 (QStringList{QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("de"), QStringLiteral("fr"),
                              QStringLiteral("ja")}));
    }

    void quietMessageFormat_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("written");
        // Debug and info write nothing, warnings get a "WARN: " prefix, critical and fatal are
        // written plain; each written message ends with a newline.
        QTest::newRow("debug dropped") << int(QtDebugMsg) << "";
        QTest::newRow("info dropped") << int(QtInfoMsg) << "";
        QTest::newRow("warning prefixed") << int(QtWarningMsg) << "WARN: disk almost full\n";
        QTest::newRow("critical plain") << int(QtCriticalMsg) << "disk almost full\n";
        QTest::newRow("fatal plain") << int(QtFatalMsg) << "disk almost full\n";
    }

    void quietMessageFormat()
    {
        QFETCH(int, type);
        QFETCH(QString, written);
        QCOMPARE(quietOutput(QtMsgType(type), QStringLiteral("disk almost full")), written);
    }

    void verboseVariable_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("quiet");
        // Unset and empty both leave quiet messages on; any non-empty value, even "0", turns them
        // off.
        QTest::newRow("unset") << QByteArray() << true;
        QTest::newRow("empty") << QByteArray("") << true;
        QTest::newRow("set") << QByteArray("1") << false;
        QTest::newRow("zero still counts") << QByteArray("0") << false;
    }

    void verboseVariable()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, quiet);
        EnvironmentOverride verbose("TALLYRA_VERBOSE", value);
        QCOMPARE(quietMessagesWanted(), quiet);
    }

    void everyLanguageHasItsCompiledTranslations_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("openingBalance");
        QTest::newRow("en") << "en" << "Opening Balance";
        QTest::newRow("de") << "de" << "Anfangssaldo";
        QTest::newRow("es") << "es" << "Saldo inicial";
        QTest::newRow("fr") << "fr" << "Solde d'ouverture";
        QTest::newRow("ja") << "ja" << "\u671F\u9996\u6B8B\u9AD8";
    }

    void everyLanguageHasItsCompiledTranslations()
    {
        QFETCH(QString, language);
        QFETCH(QString, openingBalance);
        QTranslator translator;
        // Loads from the compiled-in resources, so a language whose catalogue was not built into
        // the binary fails here rather than at the comparison.
        QVERIFY(translator.load(QStringLiteral(":/i18n/tallyra_%1.qm").arg(language)));
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // The context must match the one the string was translated under, or the source text comes
        // back unchanged and only the "en" row would pass.
        const QString translated = QCoreApplication::translate("TransactionRepository", "Opening Balance");
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(translated, openingBalance);
    }

    void pluralFormsPerLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        // The English catalogue keeps the source form "(s)" for both 1 and 2; the French row
        // checks that 0 takes the singular form.
        QTest::newRow("english keeps the source form") << "en" << 2 << "2 account(s)";
        QTest::newRow("english singular too") << "en" << 1 << "1 account(s)";
        QTest::newRow("german singular") << "de" << 1 << "1 Konto";
        QTest::newRow("german plural") << "de" << 2 << "2 Konten";
        QTest::newRow("french zero is singular") << "fr" << 0 << "0 compte";
    }

    void pluralFormsPerLanguage()
    {
        QFETCH(QString, language);
        QFETCH(int, count);
        QFETCH(QString, text);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/i18n/tallyra_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
        // The count both replaces %n and picks which plural form the catalogue returns, by that
        // language's plural rules.
        const QString translated = QCoreApplication::translate("StatusBar", "%n account(s)", nullptr, count);
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(translated, text);
    }

    void qtOwnCataloguesAreFoundForTheOtherLanguages()
    {
        // English is left out of the loop; each other language must find Qt's own qtbase catalogue
        // in the installed translations path, and a failure names the language.
        for (const QString &language : {QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"),
                                        QStringLiteral("ja")}) {
            QTranslator translator;
            QVERIFY2(translator.load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)),
                     qPrintable(language));
        }
    }

    void iconAndIconFontAreCompiledIn()
    {
        const QPixmap icon(QStringLiteral(":/icons/icons/app_icon.png"));
        QVERIFY(!icon.isNull());
        // The icon must load from the resources and be square.
        QCOMPARE(icon.width(), icon.height());
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/fonts/MaterialIcons-Regular.otf"));
        QVERIFY(id >= 0);
        QCOMPARE(QFontDatabase::applicationFontFamilies(id), QStringList{QStringLiteral("Material Icons")});
        // The font is removed again so it does not stay registered for tests that run later.
        QFontDatabase::removeApplicationFont(id);
    }

    void mnemonicsShowOnlyWhileAltIsHeld()
    {
        QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion"));
        QVERIFY(fusion);
        AppStyle style(fusion);
        // Mnemonic underlines are hidden until Alt is held.
        QCOMPARE(style.styleHint(QStyle::SH_UnderlineShortcut), 0);

        QKeyEvent altDown(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
        QKeyEvent altRepeat(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier, QString(), true);
        QKeyEvent altUp(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);

        // noteKeyEvent is static yet this style instance sees its effect, so the Alt state lives
        // outside the instance. It returns true only when that state changes: a first Alt press
        // shows underlines, an auto-repeated press or another key changes nothing, the release
        // hides them, and a second release changes nothing.
        QVERIFY(AppStyle::noteKeyEvent(&altDown));
        QCOMPARE(style.styleHint(QStyle::SH_UnderlineShortcut), 1);
        QVERIFY(!AppStyle::noteKeyEvent(&altRepeat));
        QVERIFY(!AppStyle::noteKeyEvent(&letter));
        QCOMPARE(style.styleHint(QStyle::SH_UnderlineShortcut), 1);
        QVERIFY(AppStyle::noteKeyEvent(&altUp));
        QCOMPARE(style.styleHint(QStyle::SH_UnderlineShortcut), 0);
        QVERIFY(!AppStyle::noteKeyEvent(&altUp));

        // Every other hint is the base style's.
        std::unique_ptr<QStyle> plainFusion(QStyleFactory::create(QStringLiteral("Fusion")));
        // A separate Fusion instance serves as the reference, so only the underline hint may
        // differ from the base style.
        QCOMPARE(style.styleHint(QStyle::SH_DialogButtonLayout), plainFusion->styleHint(QStyle::SH_DialogButtonLayout));
        QCOMPARE(style.styleHint(QStyle::SH_ComboBox_Popup), plainFusion->styleHint(QStyle::SH_ComboBox_Popup));
    }

    void unusableDataDirectoryIsReported()
    {
        QTemporaryDir dir;
        // A plain file sits where a parent folder of the data directory must be, so the data
        // directory below it can never be created.
        const QString file = dir.filePath(QStringLiteral("not-a-folder"));
        QFile blocker(file);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString dataDir = file + QStringLiteral("/data");
        EnvironmentOverride dataDirectory("TALLYRA_DATA_DIR", QFile::encodeName(dataDir));

        QStringList reported;
        // Collects the directory each failure reports instead of showing a box, and checks that
        // the failure kind is a database error.
        Application::setStartupFailurePresenter([&](Application::StartupFailure failure, const QString &directory, const QString &) {
            QCOMPARE(failure, Application::StartupFailure::DatabaseError);
            reported << directory;
        });
        AppState state;
        const bool initialized = Application::initializeAppState(&state);
        // The presenter is cleared before any QVERIFY, because a failing QVERIFY returns at once
        // and would leave the presenter holding references to this function's dead locals.
        Application::setStartupFailurePresenter({});
        QVERIFY(!initialized);
        QCOMPARE(reported, QStringList{dataDir});
    }

    void databaseErrorBoxNamesTheDirectory()
    {
        // With no reason given, the text is the general sentence, the directory and the advice
        // about permissions.
        const ShownBox box = showStartupFailure(Application::StartupFailure::AccessDenied,
                                                QStringLiteral("/srv/locked/Tallyra"));
        QCOMPARE(box.title, QStringLiteral("Database Error"));
        QCOMPARE(box.text, QStringLiteral("Failed to initialize the database.\n\n"
                                          "Data directory: /srv/locked/Tallyra\n\n"
                                          "Please check file permissions and try again."));
    }

    // Each failure says why; only a permission problem speaks of permissions.
    void startupFailureBoxes_data()
    {
        QTest::addColumn<Application::StartupFailure>("failure");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QMessageBox::Icon>("icon");
        // A busy database gets its own sentence instead of the reason; a full disk appends the
        // reason after a colon plus advice to free space; a database error appends any reason with
        // no advice, and drops the colon when the reason is empty; another running copy gets a
        // warning that names no directory.
        QTest::newRow("database locked by another program")
            << Application::StartupFailure::DatabaseBusy << "the data is in use by another program" << "Database Error"
            << "The database is in use by another program.\n\nData directory: /srv/locked/Tallyra\n\n"
               "Please close the other program and try again."
            << QMessageBox::Critical;
        QTest::newRow("full disk")
            << Application::StartupFailure::DiskFull << "the disk is full" << "Database Error"
            << "Failed to initialize the database: the disk is full.\n\nData directory: /srv/locked/Tallyra\n\n"
               "Please free some space on the disk and try again."
            << QMessageBox::Critical;
        QTest::newRow("file that is no database")
            << Application::StartupFailure::DatabaseError << "file is not a database" << "Database Error"
            << "Failed to initialize the database: file is not a database.\n\nData directory: /srv/locked/Tallyra"
            << QMessageBox::Critical;
        QTest::newRow("no reason known")
            << Application::StartupFailure::DatabaseError << "" << "Database Error"
            << "Failed to initialize the database.\n\nData directory: /srv/locked/Tallyra" << QMessageBox::Critical;
        QTest::newRow("another copy holds the folder")
            << Application::StartupFailure::AlreadyRunning << "" << "Already Running"
            << "Tallyra is already running with this data folder." << QMessageBox::Warning;
    }

    void startupFailureBoxes()
    {
        QFETCH(Application::StartupFailure, failure);
        QFETCH(QString, reason);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(QMessageBox::Icon, icon);
        const ShownBox box = showStartupFailure(failure, QStringLiteral("/srv/locked/Tallyra"), reason);
        QCOMPARE(box.title, title);
        QCOMPARE(box.text, text);
        QCOMPARE(box.icon, icon);
    }

    void configurationRecords()
    {
        // The version is compared literally, so changing the program's version means changing this
        // line; the hosts are checked only by their suffix.
        const LumoUpdate::UpdateConfig update = makeUpdateConfig();
        QCOMPARE(update.appId, QStringLiteral("tallyra"));
        QCOMPARE(update.channel, QStringLiteral("stable"));
        QCOMPARE(update.currentVersion, QStringLiteral("1.1.7"));
        QCOMPARE(update.manifestBaseUrl.path(), QStringLiteral("/tallyra/stable/"));
        QVERIFY(update.manifestBaseUrl.host().endsWith(QLatin1String(".invalid")));

        const FeedbackConfig feedback = makeFeedbackConfig();
        QCOMPARE(feedback.appId, QStringLiteral("tallyra"));
        QVERIFY(feedback.feedbackUrl.isValid());
        QVERIFY(feedback.feedbackUrl.host().endsWith(QLatin1String(".invalid")));
    }
};

TALLYRA_TEST(ApplicationTest)
#include "test_application.moc"

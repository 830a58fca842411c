/*
 * Checks that texts the program stores as fixed English keys appear in German once the German
 * catalogue is installed, while the database keeps the English key. GermanTranslation loads the
 * catalogue from the resources and keeps it installed for its own lifetime. StoredKeysFixture
 * holds one GermanTranslation as a member, so each test builds its data with the translator
 * already in place. The data-driven test picks one screen or model by the "place" string, reads
 * the text shown there and compares it with the German text. When the row gives an SQL query, the
 * test also checks the stored value. Two layout tests check that the German side-list entries and
 * the recurring columns are wide enough for their texts.
 */
#include "register/registerfixture.h"
#include "support/testmain.h"

#include "app/appstate.h"
#include "data/database.h"
#include "data/recurringrepository.h"
#include "data/transactionrepository.h"
#include "screens/categorytreemodel.h"
#include "screens/recurringmodel.h"
#include "screens/recurringscreen.h"
#include "screens/reportsscreen.h"
#include "screens/settingsscreen.h"
#include "services/reportservice.h"
#include "sync/syncengine.h"
#include "ui/accountlistrow.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTranslator>

namespace {

// The program's German catalogue, installed for the fixture's lifetime.
class GermanTranslation
{
public:
    GermanTranslation()
    {
        // load() returns false when the resource is missing, and then nothing is installed; the
        // tests check isLoaded() first, so they fail there instead of comparing English text with
        // German.
        m_loaded = m_translator.load(QStringLiteral(":/i18n/tallyra_de.qm"));
        if (m_loaded)
            QCoreApplication::installTranslator(&m_translator);
    }
    // Removal is unconditional; if load failed, the translator was never installed and Qt's
    // removeTranslator just returns false.
    ~GermanTranslation() { QCoreApplication::removeTranslator(&m_translator); }
    bool isLoaded() const { return m_loaded; }

private:
    // Must outlive its installation, so it is a member and not a local of the constructor.
    QTranslator m_translator;
    bool m_loaded = false;
};

// Data whose stored texts are the program's fixed English keys: a checking
// account, a spending without a category, a monthly recurring rule.
struct StoredKeysFixture : AppFixture
{
    // Members are built in declaration order, so the translator is installed after the AppFixture
    // base and before the constructor body adds data; it is removed before the base is torn down.
    GermanTranslation german;
    Account account;

    StoredKeysFixture()
    {
        // This one checking account is the source of the stored "checking" key that the
        // account-type rows read back.
        account = addAccount(QStringLiteral("Main"), AccountType::Checking);
        // The spending has no category, which is what produces the uncategorized row in the
        // category report.
        addTransaction(account.id, QDate::currentDate(), QStringLiteral("Corner Shop"), -1250);
        RecurringTransaction rule;
        rule.id = QStringLiteral("rent");
        rule.accountId = account.id;
        rule.payee = QStringLiteral("Landlord");
        rule.amount = -90000;
        // Monthly is what the "frequency" row expects to find stored as "monthly" and shown as
        // "Monatlich".
        rule.frequency = RecurringFrequency::Monthly;
        rule.intervalCount = 1;
        rule.startDate = QDate::currentDate();
        rule.nextDueDate = QDate::currentDate().addDays(3);
        app()->recurringRepository()->insert(rule);
    }

    // Returns the first column of the first result row, or an empty string when the query fails or
    // returns no row.
    QString storedText(const QString &sql) const
    {
        QSqlQuery query(*app()->database()->db());
        return query.exec(sql) && query.next() ? query.value(0).toString() : QString();
    }
};

// Returns an empty string when the table has no rows or the cell has no item, so a missing row
// fails the later text comparison instead of dereferencing null.
QString firstCellOf(QTableWidget *table, int column)
{
    return table->rowCount() > 0 && table->item(0, column) ? table->item(0, column)->text() : QString();
}

} // namespace

class TestScreenTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Texts the program writes as fixed English keys are shown in the user's
    // language, while what is stored stays the key.
    void fixedTextsShowTranslated_data()
    {
        // Selects the branch of the test that reads the shown text.
        QTest::addColumn<QString>("place");
        // The German text expected on screen.
        QTest::addColumn<QString>("shown");
        // Optional query; when empty, the stored value is not checked.
        QTest::addColumn<QString>("storedSql");
        // The English key expected in the database for the query above.
        QTest::addColumn<QString>("stored");

        // The combo's item data keeps the English key ("This Month") while the item text is
        // translated; the test checks both.
        QTest::newRow("first period of the reports") << "period" << "Dieser Monat" << QString() << QString();
        QTest::newRow("custom period of the reports") << "customPeriod" << "Benutzerdefiniert" << QString()
                                                      << QString();
        QTest::newRow("recurring frequency")
            << "frequency" << "Monatlich" << "SELECT frequency FROM recurring_transactions" << "monthly";
        QTest::newRow("semi-monthly days") << "semimonthly" << "Halbmonatlich (1. & letzter Tag)" << QString()
                                           << QString();
        QTest::newRow("category type") << "categoryType" << "Einnahme" << QString() << QString();
        QTest::newRow("sync state in the status bar") << "syncState" << "Synchronisiert" << QString() << QString();
        QTest::newRow("spending without a category")
            << "uncategorized" << "Nicht kategorisiert" << QString() << QString();
        // The list row and the summary row read the same stored "checking" key through two
        // different widgets.
        QTest::newRow("account type in the account list")
            << "accountList" << "Girokonto" << "SELECT account_type FROM accounts" << "checking";
        QTest::newRow("account type in the account summary")
            << "accountSummary" << "Girokonto" << "SELECT account_type FROM accounts" << "checking";
    }

    void fixedTextsShowTranslated()
    {
        QFETCH(QString, place);
        QFETCH(QString, shown);
        QFETCH(QString, storedSql);
        QFETCH(QString, stored);
        // Each data row builds a new fixture, so each row gets its own database and its own
        // installed translator.
        StoredKeysFixture f;
        QVERIFY(f.isValid());
        QVERIFY(f.german.isLoaded());

        // The reports screen is built and refreshed for every row, because the period combo is
        // looked up before the branch is chosen.
        ReportsScreen reports(f.app());
        reports.refresh();
        // QTRY_VERIFY keeps processing events until the screen is no longer busy, so the refreshed
        // results are in the widgets before they are read.
        QTRY_VERIFY(!reports.isBusy());
        QComboBox *period = findNamed<QComboBox>(&reports, "periodCombo");
        QString text;
        if (place == QLatin1String("period")) {
            text = period->itemText(0);
            QCOMPARE(period->itemData(0).toString(), QStringLiteral("This Month"));
        } else if (place == QLatin1String("customPeriod")) {
            // The custom period is the last combo entry; its data must still be the key "Custom".
            text = period->itemText(period->count() - 1);
            QCOMPARE(period->itemData(period->count() - 1).toString(), QStringLiteral("Custom"));
        } else if (place == QLatin1String("frequency")) {
            RecurringScreen screen(f.app());
            screen.refresh();
            const QTableView *view = screen.findChild<QTableView *>();
            // Row 0 is the only recurring rule, the fixture's monthly rent.
            text = view->model()->index(0, RecurringModel::FrequencyColumn).data().toString();
        } else if (place == QLatin1String("semimonthly")) {
            text = RecurringModel::frequencyText(RecurringFrequency::Semimonthly, 1, 1, 0);
        } else if (place == QLatin1String("categoryType")) {
            // A standalone model with one income category is enough to read the translated type
            // column.
            CategoryTreeModel model;
            Category income;
            income.id = QStringLiteral("wages");
            income.name = QStringLiteral("Wages");
            income.type = CategoryType::Income;
            model.setCategories({income});
            text = model.index(0, CategoryTreeModel::TypeColumn).data().toString();
        } else if (place == QLatin1String("syncState")) {
            text = SyncEngine::stateToString(SyncEngine::Idle);
        } else if (place == QLatin1String("uncategorized")) {
            auto *tabs = findNamed<QTabWidget>(&reports, "reportTabs");
            // The category spending tab is a QTableWidget, and column 0 of its first row holds the
            // category name.
            auto *table = qobject_cast<QTableWidget *>(tabs->widget(ReportsScreen::CategorySpendingTab));
            text = firstCellOf(table, 0);
            // The range from 2000 to today contains the fixture's spending dated today; the
            // service must still return the English key, so only the widget translates it.
            const QList<CategoryTotalRow> rows =
                f.app()->reportService()->spendingByCategory(QDate(2000, 1, 1), QDate::currentDate(), QString());
            QCOMPARE(rows.size(), 1);
            QCOMPARE(rows.first().categoryName, QStringLiteral("Uncategorized"));
        } else if (place == QLatin1String("accountList")) {
            // unique_ptr owns the parentless row widget, so it is deleted when the branch ends.
            std::unique_ptr<QWidget> row(createAccountRowWidget({f.account, 0}));
            text = findNamed<QLabel>(row.get(), "accountDetail")->text();
        } else if (place == QLatin1String("accountSummary")) {
            auto *tabs = findNamed<QTabWidget>(&reports, "reportTabs");
            // The summary is read only after its tab is made current and the screen is refreshed
            // again, waiting once more for the busy state to end.
            tabs->setCurrentIndex(ReportsScreen::AccountSummaryTab);
            reports.refresh();
            QTRY_VERIFY(!reports.isBusy());
            // Column 1 of the summary table is where the account type is expected.
            text = firstCellOf(qobject_cast<QTableWidget *>(tabs->widget(ReportsScreen::AccountSummaryTab)), 1);
        }
        QCOMPARE(text, shown);
        // Rows without a query check only what is shown.
        if (!storedSql.isEmpty())
            QCOMPARE(f.storedText(storedSql), stored);
    }

    // German entries of the Preferences side list are shown whole.
    void settingsSideListFitsItsGermanEntries()
    {
        StoredKeysFixture f;
        QVERIFY(f.german.isLoaded());
        SettingsScreen screen(f.app());
        // The fixed size gives the layout a known width before the entries are measured.
        screen.resize(1000, 700);
        screen.show();
        // Item geometry is valid only after the window is exposed and laid out.
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        auto *list = findNamed<QListWidget>(&screen, "settingsSideList");
        const QFontMetrics metrics(list->font());
        bool sawLongEntry = false;
        for (int row = 0; row < list->count(); ++row) {
            const QString text = list->item(row)->text();
            sawLongEntry = sawLongEntry || text == QStringLiteral("Daten & Synchronisierung");
            const QRect rect = list->visualItemRect(list->item(row));
            // The room needed is the text's advance plus the icon width; the item rectangle must
            // be at least that wide.
            const int needed = metrics.horizontalAdvance(text) + list->iconSize().width();
            QVERIFY2(rect.width() >= needed, qPrintable(text));
            // The item's right edge must also lie inside the viewport, so no entry is clipped at
            // the list's border.
            QVERIFY2(rect.right() < list->viewport()->width(), qPrintable(text));
        }
        // Confirms that the German text was actually shown, so the width checks ran against German
        // entries and not English ones.
        QVERIFY(sawLongEntry);
    }

    // Each column of the recurring list is at least as wide as its German
    // header title and texts ("Nächste Fälligkeit").
    void recurringColumnsFitGermanTexts()
    {
        StoredKeysFixture f;
        QVERIFY(f.german.isLoaded());
        RecurringScreen screen(f.app());
        screen.resize(900, 500);
        screen.refresh();
        // The screen's first QTableView child is the recurring list.
        const QAbstractItemView *view = screen.findChild<QTableView *>();
        QHeaderView *header = screen.findChild<QTableView *>()->horizontalHeader();
        for (int column = 0; column < RecurringModel::ColumnCount; ++column) {
            const QString title = view->model()->headerData(column, Qt::Horizontal).toString();
            // The section must fit its header title, and on the next check its widest cell text as
            // well.
            QVERIFY2(header->sectionSize(column) >= header->sectionSizeHint(column), qPrintable(title));
            QVERIFY2(header->sectionSize(column) >= view->sizeHintForColumn(column), qPrintable(title));
        }
        // Confirms the headers really are German, so the width checks above measured German
        // titles.
        QCOMPARE(view->model()->headerData(RecurringModel::NextDueColumn, Qt::Horizontal).toString(),
                 QStringLiteral("Nächste Fälligkeit"));
    }
};

TALLYRA_TEST(TestScreenTranslations)
#include "test_screentranslations.moc"

/*
 * Tests the recurring-transactions screen and its list model. They cover the model's text helpers,
 * columns, colours, sorting and column widths, and the screen's row actions, bulk posting and
 * forms. They also cover what happens when the store refuses a write or the rule changes elsewhere
 * mid-action. RecurringScreenFixture builds an app on a fresh database with the recurring
 * service's clock pinned to kToday, one checking account and the screen; tests store rules, select
 * a row, call a screen slot, then read the repository, the transactions table and the prompts that
 * were recorded. FakePrompts answers questions through answerYes, drives each dialog run with the
 * next entry of steps, runs whilePrompting while a question or form is up, and records messages
 * and dialogRuns. ChangeElsewhere makes a concurrent change and captures the stored rule it
 * leaves; verifyUntouched then checks that the screen's action wrote nothing over that rule.
 */
#include "register/registerfixture.h"
#include "register/registerharness.h"
#include "support/testmain.h"

#include "data/accountrepository.h"
#include "data/database.h"
#include "data/recurringrepository.h"
#include "data/transactionrepository.h"
#include "register/datefield.h"
#include "screens/recurringmodel.h"
#include "screens/recurringscreen.h"
#include "services/accountoperations.h"
#include "services/recurringservice.h"
#include "ui/palettehelpers.h"
#include "ui/thememanager.h"
#include "ui/uitestsupport.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTableView>
#include <QTextDocumentFragment>
#include <QTranslator>

#include <sqlite3.h>

namespace {

// Every date in these tests is relative to this day; for example, kToday.addDays(-1) is 2024-06-14
// and shows as "6/14/2024". Because the service and models get a clock returning it, "due" never
// depends on the real date.
const QDate kToday(2024, 6, 15);

// Builds an in-memory rule for model-only tests that never store it; the id is set to the payee,
// and the account id is empty unless one is given.
RecurringTransaction ruleFor(const QString &payee, const QDate &nextDue, qint64 amount, bool autoPost, bool active,
    RecurringFrequency frequency = RecurringFrequency::Monthly, const QString &accountId = QString())
{
    RecurringTransaction rule;
    rule.id = payee;
    rule.accountId = accountId;
    rule.payee = payee;
    rule.amount = amount;
    rule.nextDueDate = nextDue;
    rule.autoPost = autoPost;
    rule.isActive = active;
    rule.frequency = frequency;
    return rule;
}

// The screen on a fresh database whose recurring service lives on a fixed day.
struct RecurringScreenFixture
{
    // Owns the app and its fresh database for the life of the fixture.
    AppFixture f;
    // Records what the screen told or asked the user; tests set its answers and dialog steps
    // before calling a slot.
    FakePrompts prompts;
    // The account every rule made by addRule belongs to.
    Account checking;
    // Built last, after the clock and account exist.
    std::unique_ptr<RecurringScreen> screen;

    RecurringScreenFixture()
    {
        // Set before anything is stored or shown, so due counts, posting and next-date advances
        // all see kToday.
        f.app()->recurringService()->setClock([] { return kToday; });
        checking = f.addAccount(QStringLiteral("Checking"));
        screen = std::make_unique<RecurringScreen>(f.app());
    }

    // Stores an active, non-auto-posting rule in the checking account and returns the rule as
    // built. The id is "rule-" plus the lower-cased payee, so "Rent" becomes "rule-rent". The
    // start date equals the first due date, and createdAt and updatedAt are fixed. Because
    // autoPost is false, processAutoPost leaves the rule alone unless a test turns it on.
    RecurringTransaction addRule(const QString &payee, const QDate &nextDue, qint64 amount = -5000,
        RecurringFrequency frequency = RecurringFrequency::Monthly, bool active = true)
    {
        RecurringTransaction rule = ruleFor(payee, nextDue, amount, false, active, frequency, checking.id);
        rule.id = QStringLiteral("rule-") + payee.toLower();
        rule.startDate = nextDue;
        rule.createdAt = QDateTime(QDate(2024, 1, 1), QTime(9, 0), Qt::UTC);
        rule.updatedAt = rule.createdAt;
        if (!f.app()->recurringRepository()->insert(rule))
            qWarning() << "fixture: rule insert failed";
        return rule;
    }

    // Reads the rule as stored now; soft-deleted rules are still found, which is how tests read
    // deletedAt after a delete.
    RecurringTransaction stored(const QString &id) const { return *f.app()->recurringRepository()->findById(id); }

    // Makes the rule's row current, as a click or right-click does.
    void select(const QString &payee)
    {
        // Refreshes first so the model's rows match the store, then makes column 0 of the matching
        // row current. If two rows share the payee, the later row wins; if none matches, the
        // current row is left as it was.
        screen->refresh();
        for (int row = 0; row < screen->model()->rowCount(); ++row) {
            if (screen->model()->ruleAt(row).payee == payee)
                screen->view()->setCurrentIndex(screen->model()->index(row, 0));
        }
    }

    // Counts the rule's live transactions through recurring_id; soft-deleted ones are left out.
    int postedFor(const RecurringTransaction &rule)
    {
        return f.countRows(QStringLiteral("SELECT COUNT(*) FROM transactions WHERE recurring_id = '%1' AND "
                                          "deleted_at IS NULL")
                               .arg(rule.id));
    }

    // The due-count label is empty when nothing is due and reads like "(2 due)" otherwise.
    QString dueLabel() const { return screen->findChild<QLabel *>(QStringLiteral("dueLabel"))->text(); }

    // The titles of what the user was told, questions left out.
    QStringList reportTitles() const
    {
        // Collects titles from every message whose kind is not "question", so a test sees only
        // warnings and reports, not the questions asked before an action.
        QStringList titles;
        for (const FakePrompts::Message &message : prompts.messages) {
            if (message.kind != QLatin1String("question"))
                titles.append(message.title);
        }
        return titles;
    }
};

// What happens to a rule elsewhere while the screen shows it: the hourly
// posting, an edit or delete in another window, or the delete of an account.
struct ChangeElsewhere
{
    // The fixture whose app and store the change acts on.
    RecurringScreenFixture &s;
    // The rule as the screen loaded it; only its id is used to find the stored copy.
    RecurringTransaction rule;
    // Selects the change: "posted", "amount", "deleted rule", "deleted account" or "deleted
    // transfer account".
    QString what;
    // Only the "deleted transfer account" case reads this id.
    QString savingsId;
    // Filled by operator() with the stored rule after the change, for verifyUntouched to compare
    // against.
    RecurringTransaction expected;

    // Makes the change named by what, then reads back the stored rule. The "posted" case expects
    // the hourly posting to enter exactly one occurrence, so the rule must be auto-posting and due
    // within its lead days. A value of what not listed changes nothing but still captures the
    // rule.
    void operator()()
    {
        AppState *app = s.f.app();
        if (what == QLatin1String("posted")) {
            QCOMPARE(app->recurringService()->processAutoPost(), 1);
        } else if (what == QLatin1String("amount")) {
            RecurringTransaction changed = s.stored(rule.id);
            changed.amount = -7700;
            markEdited(changed);
            QVERIFY(app->recurringRepository()->update(changed));
        } else if (what == QLatin1String("deleted rule")) {
            QVERIFY(app->recurringRepository()->softDelete(rule.id));
        } else if (what == QLatin1String("deleted account")) {
            QCOMPARE(app->accountOperations()->deleteAccount(s.checking.id), WriteResult::Written);
        } else if (what == QLatin1String("deleted transfer account")) {
            QCOMPARE(app->accountOperations()->deleteAccount(savingsId), WriteResult::Written);
        }
        // Read after the change so the expected version, updatedAt and deletedAt include whatever
        // the change itself bumped or set.
        expected = s.stored(rule.id);
    }
};

// The stored rule is still what the change elsewhere left.
void verifyUntouched(const RecurringTransaction &after, const RecurringTransaction &expected)
{
    // Compares the fields a stray write from the screen would alter; memo is in the list because
    // the edit tests type "edited" into it. deletedAt is compared only as set or unset.
    QCOMPARE(after.version, expected.version);
    QCOMPARE(after.updatedAt, expected.updatedAt);
    QCOMPARE(after.memo, expected.memo);
    QCOMPARE(after.amount, expected.amount);
    QCOMPARE(after.nextDueDate, expected.nextDueDate);
    QCOMPARE(after.isActive, expected.isActive);
    QCOMPARE(bool(after.deletedAt), bool(expected.deletedAt));
}

// Lists payees in the model's row order, for comparing sort and load order.
QStringList payeeOrder(const RecurringModel &model)
{
    QStringList payees;
    for (int row = 0; row < model.rowCount(); ++row)
        payees.append(model.ruleAt(row).payee);
    return payees;
}

} // namespace

// Each private slot is one QtTest case; a slot with the _data suffix supplies the rows its
// namesake runs once each.
class TestRecurringScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Frequency is passed as an int so a value outside the enumeration (42) can be given. Interval
    // 0 or 1 gives the bare text. Daily, Weekly, Monthly and Annual above 1 read "Every N
    // days/weeks/months/years", and the other frequencies append "(×N)". Semimonthly ignores the
    // interval and names its two days through dayOrdinal.
    void frequencyText_data()
    {
        QTest::addColumn<int>("frequency");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("day1");
        QTest::addColumn<int>("day2");
        QTest::addColumn<QString>("expected");

        QTest::newRow("monthly every 1") << int(RecurringFrequency::Monthly) << 1 << 1 << 15 << "monthly";
        QTest::newRow("weekly every 2") << int(RecurringFrequency::Weekly) << 2 << 1 << 15 << "Every 2 weeks";
        QTest::newRow("daily every 3") << int(RecurringFrequency::Daily) << 3 << 1 << 15 << "Every 3 days";
        QTest::newRow("monthly every 4") << int(RecurringFrequency::Monthly) << 4 << 1 << 15 << "Every 4 months";
        QTest::newRow("annual every 2") << int(RecurringFrequency::Annual) << 2 << 1 << 15 << "Every 2 years";
        QTest::newRow("biweekly every 3") << int(RecurringFrequency::Biweekly) << 3 << 1 << 15 << "biweekly (×3)";
        QTest::newRow("quarterly every 2") << int(RecurringFrequency::Quarterly) << 2 << 1 << 15
                                           << "quarterly (×2)";
        QTest::newRow("semi-annual every 5") << int(RecurringFrequency::SemiAnnual) << 5 << 1 << 15
                                             << "semi_annual (×5)";
        QTest::newRow("semi-annual every 1") << int(RecurringFrequency::SemiAnnual) << 1 << 1 << 15 << "semi_annual";
        // Zero is treated like one: no count is shown.
        QTest::newRow("interval 0 shows the bare text") << int(RecurringFrequency::Daily) << 0 << 1 << 15 << "daily";
        // Interval 7 is ignored; day 2 of 0 reads "last day", the same as dayOrdinal(0).
        QTest::newRow("semimonthly ignores the interval") << int(RecurringFrequency::Semimonthly) << 7 << 1 << 0
                                                          << "Semi-monthly (1st & last day)";
        QTest::newRow("semimonthly 22nd and 13th") << int(RecurringFrequency::Semimonthly) << 1 << 22 << 13
                                                   << "Semi-monthly (22nd & 13th)";
        // An unknown frequency falls back to the monthly text, with the interval ignored.
        QTest::newRow("outside the enumeration") << 42 << 5 << 1 << 15 << "monthly";
    }

    // The int goes back through the enum constructor, so row 42 reaches frequencyText as an
    // unnamed enum value.
    void frequencyText()
    {
        QFETCH(int, frequency);
        QFETCH(int, interval);
        QFETCH(int, day1);
        QFETCH(int, day2);
        QFETCH(QString, expected);
        QCOMPARE(RecurringModel::frequencyText(RecurringFrequency(frequency), interval, day1, day2), expected);
    }

    // The rows cover the suffix rules: 11, 12 and 13 take "th" although they end in 1, 2 and 3,
    // while 21, 22, 23 and 31 take "st", "nd" and "rd". Any day outside 1–31 (0, 32, -1) reads
    // "last day". Each row is named by its day number.
    void dayOrdinal_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("expected");
        const QList<QPair<int, const char *>> cases = {{1, "1st"}, {2, "2nd"}, {3, "3rd"}, {4, "4th"}, {11, "11th"},
            {12, "12th"}, {13, "13th"}, {21, "21st"}, {22, "22nd"}, {23, "23rd"}, {30, "30th"}, {31, "31st"},
            {0, "last day"}, {32, "last day"}, {-1, "last day"}};
        for (const auto &c : cases)
            QTest::newRow(qPrintable(QString::number(c.first))) << c.first << QString::fromLatin1(c.second);
    }

    void dayOrdinal()
    {
        QFETCH(int, day);
        QFETCH(QString, expected);
        QCOMPARE(RecurringModel::dayOrdinal(day), expected);
    }

    // Drives the model alone, with the accounts repository and the fixed clock. The account name
    // carries markup, and the display role returns it unchanged as "<b>Yen</b>". Rent is due today
    // in a JPY account and is auto-posting and active. Pay points at an account id "gone" that no
    // account has, is due yesterday and is inactive.
    void columnsShowTheRule()
    {
        AppFixture f;
        const Account yen = f.addAccount(QStringLiteral("<b>Yen</b>"), AccountType::Checking, Currency::JPY);
        RecurringModel model(f.app()->accountRepository(), [] { return kToday; });
        model.setRules({
            ruleFor(QStringLiteral("Rent"), kToday, -150000, true, true, RecurringFrequency::Monthly, yen.id),
            ruleFor(QStringLiteral("Pay"), kToday.addDays(-1), 250075, false, false, RecurringFrequency::Weekly,
                QStringLiteral("gone")),
        });
        // Seven fixed columns; the vertical header has no data, so rows carry no numbers.
        QCOMPARE(model.columnCount(), 7);
        const QStringList headers = {"Account", "Payee", "Amount", "Frequency", "Next Due", "Auto", "Status"};
        for (int column = 0; column < 7; ++column)
            QCOMPARE(model.headerData(column, Qt::Horizontal).toString(), headers.at(column));
        QVERIFY(!model.headerData(0, Qt::Vertical).isValid());

        // Reads the display role of a cell; a missing account shows as empty text, as row 0 column
        // 0 does.
        auto text = [&model](int row, int column) { return model.index(row, column).data().toString(); };
        // Rows sort by next due date: Pay (yesterday) comes first.
        QCOMPARE((QStringList{text(1, 0), text(1, 1), text(1, 2), text(1, 3), text(1, 4), text(1, 5), text(1, 6)}),
            (QStringList{"<b>Yen</b>", "Rent", "-$150,000", "monthly", "6/15/2024", "Yes", "Active"}));
        // Amounts follow the account's currency: -150000 in the JPY account shows as "-$150,000"
        // with no decimals, and 250075 shows as "$2,500.75" with two.
        QCOMPARE((QStringList{text(0, 0), text(0, 2), text(0, 4), text(0, 5), text(0, 6)}),
            (QStringList{"", "$2,500.75", "6/14/2024", "No", "Inactive"}));

        // Due today: green date; the payment red; the inactive rule is not due and its status grey.
        QCOMPARE(model.index(1, 4).data(Qt::ForegroundRole).value<QColor>(), QColor(0, 136, 0));
        // Only negative amounts get a colour; the positive 250075 in row 0 has none.
        QCOMPARE(model.index(1, 2).data(Qt::ForegroundRole).value<QColor>(), negativeAmountColor());
        QCOMPARE(model.index(1, 2).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
        // An active status has no colour; only "Inactive" is greyed.
        QVERIFY(!model.index(1, 6).data(Qt::ForegroundRole).isValid());
        QVERIFY(!model.index(0, 4).data(Qt::ForegroundRole).isValid());
        QVERIFY(!model.index(0, 2).data(Qt::ForegroundRole).isValid());
        QCOMPARE(model.index(0, 6).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::gray));
        // The model is read-only: no edit data and no editable flag, so changes go through the
        // screen's forms.
        QVERIFY(!model.index(0, 1).data(Qt::EditRole).isValid());
        QVERIFY(!(model.flags(model.index(0, 1)) & Qt::ItemIsEditable));
        // A row past the end gives an invalid value rather than failing.
        QVERIFY(!model.index(5, 1).data().isValid());
    }

    // In a 1024x768 window and in the window's first size, at the largest
    // font and in German at the default one, amounts, dates and marks are
    // shown whole, the payee keeps more than its title, no title is cut
    // inside its first word and the list never scrolls sideways. The font
    // is changed while the window is open.
    void columnsFitTheWindow_data()
    {
        // An empty catalogue means English with no translator installed. Scale is the percentage
        // given to setFontScale, and size is the window size; 700x500 is the window's first size
        // named in the comment above.
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<int>("scale");
        QTest::addColumn<QSize>("size");
        const QString german = QStringLiteral(":/i18n/tallyra_de.qm");
        QTest::newRow("English, largest") << QString() << 160 << QSize(1024, 768);
        QTest::newRow("German, largest") << german << 160 << QSize(1024, 768);
        QTest::newRow("German, default") << german << 100 << QSize(1024, 768);
        QTest::newRow("German, default, first size") << german << 100 << QSize(700, 500);
        // Too narrow for every column even at its least: the window widens.
        QTest::newRow("English, largest, first size") << QString() << 160 << QSize(700, 500);
        QTest::newRow("German, largest, first size") << german << 160 << QSize(700, 500);
    }

    // The translator is installed before the fixture builds the screen, so headers are created
    // translated. The scope guard removes it on every exit from the test, including a failed
    // check, so later tests stay in English.
    void columnsFitTheWindow()
    {
        QFETCH(QString, catalogue);
        QFETCH(int, scale);
        QFETCH(QSize, size);
        QTranslator translator;
        if (!catalogue.isEmpty()) {
            QVERIFY(translator.load(catalogue));
            QCoreApplication::installTranslator(&translator);
        }
        const auto removeTranslator = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
        UiStateGuard guard;
        RecurringScreenFixture s;
        const Account joint = s.f.addAccount(QStringLiteral("Joint Household Checking"));
        // Six rules built to produce the widest texts. Amounts alternate between -888888888 and
        // 123456789, and auto alternates so both "Yes" and "No" appear. Frequency is Quarterly for
        // i = 0 and 3 and Semimonthly otherwise; with interval 3 and days 15/0 these read
        // "quarterly (×3)" and "Semi-monthly (15th & last day)". Next due dates run over six days.
        for (int i = 0; i < 6; ++i) {
            RecurringTransaction rule = s.addRule(QStringLiteral("Zed Hardware Supplies %1").arg(i), kToday.addDays(i),
                i % 2 ? -888888888 : 123456789, i % 3 ? RecurringFrequency::Semimonthly : RecurringFrequency::Quarterly);
            rule.accountId = joint.id;
            rule.intervalCount = 3;
            rule.semimonthlyDay1 = 15;
            rule.semimonthlyDay2 = 0;
            rule.autoPost = i % 2;
            markEdited(rule);
            QVERIFY(s.f.app()->recurringRepository()->update(rule));
        }
        // The window is shown and filled before the font scale changes, so the check covers a
        // relayout of an open window; settleEvents lets that relayout run.
        s.screen->resize(size);
        s.screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(s.screen.get()));
        s.screen->refresh();
        s.f.app()->themeManager()->setFontScale(scale);
        settleEvents();

        QTableView *view = s.screen->view();
        QHeaderView *header = view->horizontalHeader();
        const QAbstractItemModel *model = view->model();
        QCOMPARE(model->rowCount(), 6);
        // The view's font follows the theme's scaled font, so the metrics below measure what is
        // drawn.
        QCOMPARE(view->font().pointSize(), ThemeManager::scaledFont().pointSize());
        const QFontMetrics cells(view->font());
        const QFontMetrics titles(header->font());
        // A cell's text needs the style's focus-frame margin plus one pixel on each side, and a
        // title needs the header margin on both sides; these are added to the measured text
        // widths.
        const int cellMargin = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
        const int titleMargin = 2 * view->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        // These four columns must show every row's text whole.
        for (int column : {RecurringModel::AmountColumn, RecurringModel::NextDueColumn, RecurringModel::AutoColumn,
                           RecurringModel::StatusColumn}) {
            for (int row = 0; row < model->rowCount(); ++row) {
                const QString text = model->index(row, column).data().toString();
                QVERIFY2(cells.horizontalAdvance(text) + cellMargin <= header->sectionSize(column), qPrintable(text));
            }
        }
        // Only a title's first word must fit, for example "Next" of "Next Due"; later words may be
        // cut.
        for (int column = 0; column < RecurringModel::ColumnCount; ++column) {
            const QString title = model->headerData(column, Qt::Horizontal).toString();
            const QString firstWord = title.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
            QVERIFY2(titles.horizontalAdvance(firstWord) + titleMargin <= header->sectionSize(column),
                     qPrintable(title));
        }
        const QString payeeTitle = model->headerData(RecurringModel::PayeeColumn, Qt::Horizontal).toString();
        // The payee column gets at least its size hint and more than its title needs, so payees
        // keep room after the other columns shrink.
        QVERIFY(header->sectionSize(RecurringModel::PayeeColumn) >= header->sectionSizeHint(RecurringModel::PayeeColumn));
        QVERIFY(header->sectionSize(RecurringModel::PayeeColumn) > titles.horizontalAdvance(payeeTitle) + titleMargin);
        // The sections' widths must add up to exactly the viewport width, leaving no blank strip
        // and no need to scroll sideways.
        int shown = 0;
        for (int column = 0; column < RecurringModel::ColumnCount; ++column)
            shown += header->sectionSize(column);
        QCOMPARE(shown, view->viewport()->width());
        QVERIFY(!view->horizontalScrollBar()->isVisible());
    }

    // Column numbers follow the model: 0 account, 1 payee, 2 amount, 3 frequency, 4 next due, 5
    // auto, 6 status; 7 is past the end. For example, amount ascending gives B (-900) first, then
    // a and c (both -100, kept in their arrival order), then d (500). Auto ascending puts the
    // non-auto d and B before a and c. Frequency descending gives Annual, Monthly, Weekly, Daily,
    // which shows the enum numbers rise in that order. Descending next due reverses the whole
    // list, equal rows included.
    void sorting_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("expected");

        // The rows arrive sorted by next due date: d, a, B, c (a/B/c share a
        // date, a/c an amount); each sort is stable on the order before it.
        QTest::newRow("next due ascending keeps equal rows in order")
            << 4 << int(Qt::AscendingOrder) << QStringList{"d", "a", "B", "c"};
        QTest::newRow("next due descending reverses equal rows")
            << 4 << int(Qt::DescendingOrder) << QStringList{"c", "B", "a", "d"};
        QTest::newRow("payee ignores case") << 1 << int(Qt::AscendingOrder) << QStringList{"a", "B", "c", "d"};
        QTest::newRow("amount is signed") << 2 << int(Qt::AscendingOrder) << QStringList{"B", "a", "c", "d"};
        QTest::newRow("auto: no before yes") << 5 << int(Qt::AscendingOrder) << QStringList{"d", "B", "a", "c"};
        QTest::newRow("status: inactive first") << 6 << int(Qt::AscendingOrder) << QStringList{"c", "d", "a", "B"};
        QTest::newRow("frequency by number") << 3 << int(Qt::DescendingOrder) << QStringList{"d", "c", "B", "a"};
        QTest::newRow("account name ignores case") << 0 << int(Qt::AscendingOrder)
                                                   << QStringList{"d", "B", "a", "c"};
        QTest::newRow("column out of range keeps the order")
            << 7 << int(Qt::DescendingOrder) << QStringList{"d", "a", "B", "c"};
    }

    // The rules are given as a, B, c, d but arrive as d, a, B, c: setRules orders them by next
    // due, and d is three days earlier. Each sort then starts from that order.
    void sorting()
    {
        QFETCH(int, column);
        QFETCH(int, order);
        QFETCH(QStringList, expected);

        AppFixture f;
        const Account zed = f.addAccount(QStringLiteral("zed"));
        const Account alpha = f.addAccount(QStringLiteral("Alpha"));
        RecurringModel model(f.app()->accountRepository(), [] { return kToday; });
        model.setRules({
            ruleFor(QStringLiteral("a"), kToday, -100, true, true, RecurringFrequency::Daily, zed.id),
            ruleFor(QStringLiteral("B"), kToday, -900, false, true, RecurringFrequency::Weekly, alpha.id),
            ruleFor(QStringLiteral("c"), kToday, -100, true, false, RecurringFrequency::Monthly, zed.id),
            ruleFor(QStringLiteral("d"), kToday.addDays(-3), 500, false, true, RecurringFrequency::Annual, alpha.id),
        });
        model.sort(column, Qt::SortOrder(order));
        QCOMPARE(payeeOrder(model), expected);
    }

    // The same check is run in each direction.
    void sortingByAccountAcrossManyAccounts_data()
    {
        QTest::addColumn<int>("order");
        QTest::newRow("ascending") << int(Qt::AscendingOrder);
        QTest::newRow("descending") << int(Qt::DescendingOrder);
    }

    // Looking account names up while sorting fills the name cache; with this
    // many accounts it grows under the comparisons.
    void sortingByAccountAcrossManyAccounts()
    {
        QFETCH(int, order);
        AppFixture f;
        QList<RecurringTransaction> rules;
        QStringList names;
        for (int i = 0; i < 70; ++i) {
            // Names of many lengths, stored out of order.
            const QString name = QStringLiteral("Account %1 %2")
                                     .arg((i * 37) % 70, 2, 10, QLatin1Char('0'))
                                     .arg(QString(i % 7, QLatin1Char('x')));
            const Account account = f.addAccount(name);
            rules.append(ruleFor(QStringLiteral("p%1").arg(i), kToday, -100, false, true, RecurringFrequency::Monthly,
                account.id));
            names.append(name);
        }
        std::sort(names.begin(), names.end(),
            [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        if (order == Qt::DescendingOrder)
            std::reverse(names.begin(), names.end());

        RecurringModel model(f.app()->accountRepository(), [] { return kToday; });
        model.setRules(rules);
        model.sort(RecurringModel::AccountColumn, Qt::SortOrder(order));
        QStringList shown;
        for (int row = 0; row < model.rowCount(); ++row)
            shown.append(model.index(row, RecurringModel::AccountColumn).data().toString());
        QCOMPARE(shown, names);
    }

    // With an empty store, the list is empty and the label blank. Then four rules are added. The
    // order Gym (-3), Off (-1), Rent (0), Later (+1) follows next due. The count is 2: Gym and
    // Rent are due, Off is past but inactive, and Later is tomorrow.
    void refreshShowsRulesAndTheDueCount()
    {
        RecurringScreenFixture s;
        s.screen->refresh();
        QCOMPARE(s.screen->model()->rowCount(), 0);
        QVERIFY(s.dueLabel().isEmpty());

        s.addRule(QStringLiteral("Rent"), kToday);
        s.addRule(QStringLiteral("Gym"), kToday.addDays(-3));
        s.addRule(QStringLiteral("Later"), kToday.addDays(1));
        s.addRule(QStringLiteral("Off"), kToday.addDays(-1), -100, RecurringFrequency::Monthly, false);
        s.screen->refresh();
        QCOMPARE(payeeOrder(*s.screen->model()), (QStringList{"Gym", "Off", "Rent", "Later"}));
        QCOMPARE(s.dueLabel(), QStringLiteral("(2 due)"));
        QCOMPARE(s.screen->findChild<QLabel *>(QStringLiteral("dueLabel"))->styleSheet(),
            QStringLiteral("color: #008800;"));
    }

    // Confirm and Skip are enabled only for an active rule due on or before today, and Enter Early
    // only for an active rule not yet due. An inactive rule gets neither, whatever its date, while
    // Edit and Delete stay enabled in every row.
    void contextMenuFollowsTheRule_data()
    {
        QTest::addColumn<int>("dueInDays");
        QTest::addColumn<bool>("active");
        QTest::addColumn<QList<bool>>("enabled"); // Edit, Confirm, Skip, Enter Early, Delete

        QTest::newRow("due today") << 0 << true << QList<bool>{true, true, true, false, true};
        QTest::newRow("due tomorrow") << 1 << true << QList<bool>{true, false, false, true, true};
        QTest::newRow("inactive, due yesterday") << -1 << false << QList<bool>{true, false, false, false, true};
        QTest::newRow("inactive, due tomorrow") << 1 << false << QList<bool>{true, false, false, false, true};
    }

    // An invalid index gives no menu; a valid one gives a menu the caller owns. Separators are
    // skipped, and texts keep their & mnemonics.
    void contextMenuFollowsTheRule()
    {
        QFETCH(int, dueInDays);
        QFETCH(bool, active);
        QFETCH(QList<bool>, enabled);
        RecurringScreenFixture s;
        s.addRule(QStringLiteral("Rent"), kToday.addDays(dueInDays), -100, RecurringFrequency::Monthly, active);
        s.screen->refresh();
        // The unique_ptr converts to false here because no menu is built for an invalid index.
        QVERIFY(!s.screen->contextMenuFor(QModelIndex()));
        const std::unique_ptr<QMenu> menu = s.screen->contextMenuFor(s.screen->model()->index(0, 1));
        QStringList texts;
        QList<bool> states;
        for (QAction *action : menu->actions()) {
            if (action->isSeparator())
                continue;
            texts.append(action->text());
            states.append(action->isEnabled());
        }
        QCOMPARE(texts, (QStringList{"&Edit", "&Confirm", "&Skip", "Enter &Early...", "&Delete"}));
        QCOMPARE(states, enabled);
    }

    // Rent is due yesterday (2024-06-14). Confirm and Enter Early post one transaction and move
    // next due a month on, to 2024-07-14; Skip moves it the same way but posts nothing. Delete
    // only sets deletedAt, and a "No" answer leaves everything as stored. transactionsChanged is
    // expected once exactly in the rows that post.
    void rowActions_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("answerYes");
        QTest::addColumn<int>("expectedPosts");
        QTest::addColumn<QDate>("expectedNext");
        QTest::addColumn<bool>("expectedDeleted");
        QTest::addColumn<int>("expectedSignals");

        const QDate due = kToday.addDays(-1);
        QTest::newRow("confirm posts and signals") << "confirm" << true << 1 << due.addMonths(1) << false << 1;
        QTest::newRow("skip advances without posting") << "skip" << true << 0 << due.addMonths(1) << false << 0;
        QTest::newRow("delete soft-deletes") << "delete" << true << 0 << due << true << 0;
        QTest::newRow("delete answered No") << "delete" << false << 0 << due << false << 0;
        QTest::newRow("enter early posts") << "early" << true << 1 << due.addMonths(1) << false << 1;
        QTest::newRow("enter early answered No") << "early" << false << 0 << due << false << 0;
    }

    // A second rule due in five days must keep its date, showing that the action touches only the
    // current row. answerYes answers the question Delete and Enter Early ask before acting.
    void rowActions()
    {
        QFETCH(QString, action);
        QFETCH(bool, answerYes);
        QFETCH(int, expectedPosts);
        QFETCH(QDate, expectedNext);
        QFETCH(bool, expectedDeleted);
        QFETCH(int, expectedSignals);

        RecurringScreenFixture s;
        const RecurringTransaction rule = s.addRule(QStringLiteral("Rent"), kToday.addDays(-1));
        s.addRule(QStringLiteral("Other"), kToday.addDays(5));
        s.prompts.answerYes = answerYes;
        s.select(QStringLiteral("Rent"));
        QSignalSpy changed(s.screen.get(), &RecurringScreen::transactionsChanged);

        // Calls the same slots the context menu and buttons would.
        if (action == QLatin1String("confirm"))
            s.screen->confirmSelected();
        else if (action == QLatin1String("skip"))
            s.screen->skipSelected();
        else if (action == QLatin1String("delete"))
            s.screen->deleteSelected();
        else
            s.screen->enterEarlySelected();

        QCOMPARE(s.postedFor(rule), expectedPosts);
        QCOMPARE(s.stored(rule.id).nextDueDate, expectedNext);
        QCOMPARE(bool(s.stored(rule.id).deletedAt), expectedDeleted);
        QCOMPARE(changed.count(), expectedSignals);
        // The other rule, found through addRule's id scheme, is unchanged.
        QCOMPARE(s.stored(QStringLiteral("rule-other")).nextDueDate, kToday.addDays(5));
        // The list shows the new state (a deleted rule is gone from it).
        QCOMPARE(s.screen->model()->rowCount(), expectedDeleted ? 1 : 2);
        // On success the screen shows no report: every recorded message is one of the questions.
        for (const FakePrompts::Message &message : s.prompts.messages)
            QVERIFY2(message.kind == QLatin1String("question"), qPrintable(message.text));
    }

    // No row is made current (refresh without select), so every action must return without asking,
    // opening a form or writing. showEditForm(3) asks for a row that does not exist in a one-row
    // list.
    void rowActionsWithoutACurrentRowDoNothing()
    {
        RecurringScreenFixture s;
        const RecurringTransaction rule = s.addRule(QStringLiteral("Rent"), kToday);
        s.screen->refresh();
        QSignalSpy changed(s.screen.get(), &RecurringScreen::transactionsChanged);
        s.screen->confirmSelected();
        s.screen->skipSelected();
        s.screen->deleteSelected();
        s.screen->enterEarlySelected();
        s.screen->showEditForm(3);
        QCOMPARE(changed.count(), 0);
        QVERIFY(s.prompts.messages.isEmpty());
        QCOMPARE(s.prompts.dialogRuns, 0);
        QCOMPARE(s.stored(rule.id).version, rule.version);
    }

    // The payee carries markup and an ampersand, and both questions are answered No. Each question
    // is rich text with the payee escaped, so "<b>Rent</b> & Co" is shown literally instead of
    // bold. The Enter Early question names the due date kToday + 3, Jun 18, 2024.
    void questionsShowPayeesAsPlainText()
    {
        RecurringScreenFixture s;
        s.addRule(QStringLiteral("<b>Rent</b> & Co"), kToday.addDays(3));
        s.prompts.answerYes = false;
        s.select(QStringLiteral("<b>Rent</b> & Co"));
        s.screen->deleteSelected();
        s.screen->enterEarlySelected();
        QCOMPARE(s.prompts.messages.size(), 2);
        for (const FakePrompts::Message &message : s.prompts.messages) {
            QVERIFY2(message.text.contains(QStringLiteral("&lt;b&gt;Rent&lt;/b&gt; &amp; Co")), qPrintable(message.text));
            QVERIFY(Qt::mightBeRichText(message.text));
        }
        QVERIFY(s.prompts.messages.at(1).text.contains(QStringLiteral("Jun 18, 2024")));
    }

    // Coffee is daily and due 2024-06-13, Rent is monthly and due today, Gym is due 2024-06-21 and
    // Later 2024-06-23.
    void bulkPostingCounts()
    {
        RecurringScreenFixture s;
        const RecurringTransaction daily =
            s.addRule(QStringLiteral("Coffee"), kToday.addDays(-2), -300, RecurringFrequency::Daily);
        const RecurringTransaction monthly = s.addRule(QStringLiteral("Rent"), kToday);
        const RecurringTransaction soon = s.addRule(QStringLiteral("Gym"), kToday.addDays(6));
        s.addRule(QStringLiteral("Later"), kToday.addDays(8));
        s.screen->refresh();
        QSignalSpy changed(s.screen.get(), &RecurringScreen::transactionsChanged);

        // One occurrence of each due rule.
        s.screen->confirmAllDue();
        // One signal covers the whole batch. Coffee's next due moves only to 2024-06-14, still
        // past, which is why one rule stays due.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(s.postedFor(daily), 1);
        QCOMPARE(s.postedFor(monthly), 1);
        QCOMPARE(s.postedFor(soon), 0);
        QCOMPARE(s.dueLabel(), QStringLiteral("(1 due)"));

        // Answered No: nothing.
        s.prompts.answerYes = false;
        // Answering No to the question posts nothing and emits nothing.
        s.screen->enterNextSevenDays();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(s.postedFor(daily), 1);

        // Coffee from yesterday through today + 7 (9 more), Gym once; Rent is
        // next due in July.
        s.prompts.answerYes = true;
        // Coffee posts 2024-06-14 through 2024-06-22 (today + 7), which is nine days, for ten in
        // all. Gym posts once, on 2024-06-21, and Later (2024-06-23) falls outside the window.
        // That makes 1 + 1 + 9 + 1 = 12 transactions, and Coffee's next due becomes 2024-06-23, so
        // nothing is left due.
        s.screen->enterNextSevenDays();
        QCOMPARE(changed.count(), 2);
        QCOMPARE(s.postedFor(daily), 10);
        QCOMPARE(s.postedFor(soon), 1);
        QCOMPARE(s.postedFor(monthly), 1);
        QCOMPARE(s.f.countRows(QStringLiteral("SELECT COUNT(*) FROM transactions")), 12);
        QVERIFY(s.dueLabel().isEmpty());

        // Nothing due: no signal and no refresh (a rule added since stays unseen).
        s.addRule(QStringLiteral("Unseen"), kToday.addDays(30));
        s.screen->confirmAllDue();
        QCOMPARE(changed.count(), 2);
        QCOMPARE(s.screen->model()->rowCount(), 4);
        QVERIFY(s.prompts.messages.size() == 2);
    }

    // Another program holds the write lock past the busy time-out: each
    // write the screen makes fails and says why; the form keeps what was
    // typed.
    void writesTheStoreRefusesSayWhy_data()
    {
        // Each row names the slot and the plain-text sentence its warning must contain.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("expected");
        QTest::newRow("skip") << "skip" << "\"Rent\" could not be skipped: the data is in use by another program.";
        QTest::newRow("delete") << "delete" << "\"Rent\" could not be deleted: the data is in use by another program.";
        QTest::newRow("new") << "new"
                             << "The recurring transaction could not be saved: the data is in use by another program. "
                                "Nothing was changed.";
        QTest::newRow("edit") << "edit"
                              << "The recurring transaction could not be saved: the data is in use by another program. "
                                 "Nothing was changed.";
    }

    // The first dialog run types "Water" and accepts. After the failed save, the form is shown
    // again, and the second run only records the payee it shows. Skip and Delete open no form, so
    // the steps go unused for them.
    void writesTheStoreRefusesSayWhy()
    {
        QFETCH(QString, action);
        QFETCH(QString, expected);
        RecurringScreenFixture s;
        const RecurringTransaction rule = s.addRule(QStringLiteral("Rent"), kToday.addDays(3));
        s.select(QStringLiteral("Rent"));
        QString typedAgain;
        s.prompts.steps = {[](QDialog *dialog) {
                               findNamed<QLineEdit>(dialog, "payeeEdit")->setText(QStringLiteral("Water"));
                               return int(QDialog::Accepted);
                           },
            inspect([&typedAgain](QDialog *dialog) { typedAgain = findNamed<QLineEdit>(dialog, "payeeEdit")->text(); })};

        Database *database = s.f.app()->database();
        // A 100 ms busy wait makes the app's writes give up quickly. A second SQLite connection on
        // the same file takes the write lock with BEGIN IMMEDIATE and holds it through the action.
        // The ignored message must be logged, or QtTest fails the case.
        sqlite3_busy_timeout(database->nativeHandle(), 100);
        sqlite3 *other = nullptr;
        QCOMPARE(sqlite3_open(qPrintable(database->db()->databaseName()), &other), SQLITE_OK);
        QCOMPARE(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot begin")));
        if (action == QLatin1String("skip"))
            s.screen->skipSelected();
        else if (action == QLatin1String("delete"))
            s.screen->deleteSelected();
        else if (action == QLatin1String("new"))
            s.screen->showNewForm();
        else
            s.screen->showEditForm(0);
        // The lock is released and the second connection closed before the stored state is
        // checked.
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);

        // The warning is the last message. Converting it from HTML to plain text lets the
        // comparison ignore markup and entity escaping.
        const FakePrompts::Message failure = s.prompts.messages.last();
        QCOMPARE(failure.kind, QStringLiteral("warning"));
        const QString text = QTextDocumentFragment::fromHtml(failure.text).toPlainText();
        QVERIFY2(text.contains(expected), qPrintable(text));
        if (action == QLatin1String("new") || action == QLatin1String("edit"))
            QCOMPARE(typedAgain, QStringLiteral("Water"));
        // Same version and still one rule: neither the update nor the insert got through.
        QCOMPARE(s.stored(rule.id).version, rule.version);
        QCOMPARE(s.f.countRows(QStringLiteral("SELECT COUNT(*) FROM recurring_transactions")), 1);
    }

    // Move is a transfer from checking into the JPY account. Confirming it fails both for the
    // selected row and in the bulk run: each reports "Confirm Failed", nothing is posted and no
    // signal is sent.
    void failuresAreReported()
    {
        RecurringScreenFixture s;
        const Account yen = s.f.addAccount(QStringLiteral("Yen"), AccountType::Checking, Currency::JPY);
        RecurringTransaction rule = s.addRule(QStringLiteral("Move"), kToday);
        rule.transferDestAccountId = yen.id;
        QVERIFY(s.f.app()->recurringRepository()->update(rule));
        s.select(QStringLiteral("Move"));
        QSignalSpy changed(s.screen.get(), &RecurringScreen::transactionsChanged);

        s.screen->confirmSelected();
        s.screen->confirmAllDue();
        QCOMPARE(changed.count(), 0);
        QCOMPARE(s.prompts.messages.size(), 2);
        QCOMPARE(s.prompts.messages.at(0).kind, QStringLiteral("warning"));
        QCOMPARE(s.prompts.messages.at(0).title, QStringLiteral("Confirm Failed"));
        QCOMPARE(s.prompts.messages.at(1).title, QStringLiteral("Confirm Failed"));
        QCOMPARE(s.f.countRows(QStringLiteral("SELECT COUNT(*) FROM transactions")), 0);

        // A failed insert keeps the form open with what was typed.
        QVERIFY(s.f.failInsertsInto(QStringLiteral("recurring_transactions")));
        s.prompts.steps = {[](QDialog *dialog) {
            findNamed<QLineEdit>(dialog, "payeeEdit")->setText(QStringLiteral("Water"));
            return int(QDialog::Accepted);
        },
            [](QDialog *dialog) {
                return findNamed<QLineEdit>(dialog, "payeeEdit")->text() == QLatin1String("Water")
                    ? int(QDialog::Rejected)
                    : int(QDialog::Accepted);
            }};
        s.screen->showNewForm();
        QCOMPARE(s.prompts.dialogRuns, 2);
        QCOMPARE(s.prompts.messages.last().title, QStringLiteral("Save Failed"));
        QCOMPARE(s.f.countRows(QStringLiteral("SELECT COUNT(*) FROM recurring_transactions")), 1);
    }

    // A write the store refuses rolls back the whole run: what is shown says
    // why and that nothing was entered.
    void aRefusedBulkPostSaysWhy()
    {
        RecurringScreenFixture s;
        const RecurringTransaction coffee =
            s.addRule(QStringLiteral("Coffee"), kToday.addDays(-2), -300, RecurringFrequency::Daily);
        const RecurringTransaction rent = s.addRule(QStringLiteral("Rent"), kToday);
        s.screen->refresh();
        QVERIFY(s.f.execSql(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE INSERT ON transactions "
                                           "WHEN NEW.payee = 'Rent' BEGIN SELECT RAISE(ABORT, 'forced'); END")));
        const QString message =
            QStringLiteral("The recurring transactions could not be entered: forced. None of them were entered.");

        // Both bulk runs hit the Rent insert and report the database's text inside the screen's
        // sentence. No Coffee transaction is left from either run.
        s.screen->confirmAllDue();
        s.screen->enterNextSevenDays();
        QStringList failures;
        for (const FakePrompts::Message &shown : std::as_const(s.prompts.messages)) {
            if (shown.kind == QLatin1String("warning"))
                failures << shown.title + u'|' + QTextDocumentFragment::fromHtml(shown.text).toPlainText();
        }
        const QString failure = QStringLiteral("Confirm Failed|") + message;
        QCOMPARE(failures, (QStringList{failure, failure}));
        QCOMPARE(s.postedFor(coffee) + s.postedFor(rent), 0);
    }

    // Accepting the new form with payee "Water" stores the rule and reloads the list. No
    // transaction is posted, so no transactionsChanged signal is sent.
    void newFormInsertsTheRule()
    {
        RecurringScreenFixture s;
        s.screen->refresh();
        s.prompts.steps = {[](QDialog *dialog) {
            findNamed<QLineEdit>(dialog, "payeeEdit")->setText(QStringLiteral("Water"));
            return int(QDialog::Accepted);
        }};
        QSignalSpy changed(s.screen.get(), &RecurringScreen::transactionsChanged);
        s.screen->showNewForm();
        QCOMPARE(payeeOrder(*s.screen->model()), QStringList{"Water"});
        QCOMPARE(changed.count(), 0);
    }

    // Each concurrent change is paired with the report title the edit must show; an account
    // deletion has its own title.
    void editAgainstAnOutdatedRule_data()
    {
        QTest::addColumn<QString>("elsewhere");
        QTest::addColumn<QString>("expectedTitle");
        const QString changed = QStringLiteral("Recurring Transaction Changed");
        QTest::newRow("last occurrence posted") << QStringLiteral("posted") << changed;
        QTest::newRow("amount changed") << QStringLiteral("amount") << changed;
        QTest::newRow("rule deleted") << QStringLiteral("deleted rule") << changed;
        QTest::newRow("account deleted") << QStringLiteral("deleted account") << QStringLiteral("Account Deleted");
    }

    // OK in the form writes nothing over a rule that changed while the form
    // was open; the user is told and the list shows the stored rule.
    void editAgainstAnOutdatedRule()
    {
        QFETCH(QString, elsewhere);
        QFETCH(QString, expectedTitle);
        RecurringScreenFixture s;
        // Its last occurrence is due: the hourly posting enters it and ends
        // the rule.
        RecurringTransaction rule = s.addRule(QStringLiteral("Rent"), kToday.addMonths(-1));
        rule.endDate = kToday.addDays(-5);
        rule.autoPost = true;
        QVERIFY(s.f.app()->recurringRepository()->update(rule));
        s.screen->refresh();

        // The change runs while the edit form is open, so the form still holds the rule as it was
        // loaded. The step then types a memo and accepts.
        ChangeElsewhere change{s, rule, elsewhere, QString(), {}};
        s.prompts.whilePrompting = [&change] { change(); };
        s.prompts.steps = {[](QDialog *dialog) {
            findNamed<QLineEdit>(dialog, "memoEdit")->setText(QStringLiteral("edited"));
            return int(QDialog::Accepted);
        }};
        s.screen->showEditForm(0);

        // The stored rule is exactly what the change left, so the memo was not written. The form
        // ran once: after a conflict it is not shown again, and exactly one report is given.
        verifyUntouched(s.stored(rule.id), change.expected);
        QCOMPARE(s.prompts.dialogRuns, 1);
        QCOMPARE(s.reportTitles(), QStringList{expectedTitle});
        // Reloaded: the list shows the stored rule, or no longer shows it.
        if (change.expected.deletedAt) {
            QCOMPARE(s.screen->model()->rowCount(), 0);
        } else {
            QCOMPARE(s.screen->model()->rowCount(), 1);
            QCOMPARE(s.screen->model()->ruleAt(0).version, change.expected.version);
            QCOMPARE(s.screen->model()->ruleAt(0).amount, change.expected.amount);
        }

        // The ended rule is re-checked with the change switched off, so the bulk run cannot
        // trigger another posting.
        if (elsewhere == QLatin1String("posted")) {
            // The ended rule stays ended: nothing is due and nothing fails.
            QVERIFY(!s.stored(rule.id).isActive);
            QVERIFY(s.dueLabel().isEmpty());
            s.prompts.whilePrompting = nullptr;
            s.screen->confirmAllDue();
            QCOMPARE(s.reportTitles(), QStringList{expectedTitle});
            QCOMPARE(s.postedFor(rule), 1);
        }
    }

    // Every action meets each of three changes; only Enter Early and Confirm also get the case
    // where the transfer destination account is deleted.
    void rowActionsOnAnOutdatedRule_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("elsewhere");
        QTest::addColumn<QString>("expectedTitle");
        const QString changed = QStringLiteral("Recurring Transaction Changed");
        const QString accountDeleted = QStringLiteral("Account Deleted");
        for (const char *action : {"early", "confirm", "skip", "delete"}) {
            const QString name = QString::fromLatin1(action);
            QTest::addRow("%s, occurrence posted meanwhile", action) << name << QStringLiteral("posted") << changed;
            QTest::addRow("%s, rule deleted", action) << name << QStringLiteral("deleted rule") << changed;
            QTest::addRow("%s, account deleted", action) << name << QStringLiteral("deleted account")
                                                         << accountDeleted;
        }
        for (const char *action : {"early", "confirm"}) {
            QTest::addRow("%s, transfer account deleted", action)
                << QString::fromLatin1(action) << QStringLiteral("deleted transfer account") << accountDeleted;
        }
    }

    // Enter Early, Confirm, Skip and Delete act on the rule as the list
    // showed it (Enter Early and Delete after their question): a rule that
    // changed meanwhile, or whose accounts went, gets nothing written.
    void rowActionsOnAnOutdatedRule()
    {
        QFETCH(QString, action);
        QFETCH(QString, elsewhere);
        QFETCH(QString, expectedTitle);
        RecurringScreenFixture s;
        const Account savings = s.f.addAccount(QStringLiteral("Savings"));
        // Due in five days; the hourly posting enters it a week ahead.
        RecurringTransaction rule = s.addRule(QStringLiteral("Rent"), kToday.addDays(5));
        rule.autoPost = true;
        rule.leadDays = 7;
        if (elsewhere == QLatin1String("deleted transfer account"))
            rule.transferDestAccountId = savings.id;
        QVERIFY(s.f.app()->recurringRepository()->update(rule));
        s.select(QStringLiteral("Rent"));
        QSignalSpy changed(s.screen.get(), &RecurringScreen::transactionsChanged);

        ChangeElsewhere change{s, rule, elsewhere, savings.id, {}};
        // Enter Early and Delete ask first, so the change runs while their question is up, after
        // the click. Confirm and Skip ask nothing, so the change runs before the call, with the
        // list still showing the rule as loaded by select.
        const bool asks = action == QLatin1String("early") || action == QLatin1String("delete");
        if (asks)
            s.prompts.whilePrompting = [&change] { change(); };
        else
            change();

        if (action == QLatin1String("early"))
            s.screen->enterEarlySelected();
        else if (action == QLatin1String("confirm"))
            s.screen->confirmSelected();
        else if (action == QLatin1String("skip"))
            s.screen->skipSelected();
        else
            s.screen->deleteSelected();

        // Nothing but the concurrent change touched the rule; the savings query shows no transfer
        // leg was written either.
        verifyUntouched(s.stored(rule.id), change.expected);
        // Only what the hourly posting entered.
        QCOMPARE(s.postedFor(rule), elsewhere == QLatin1String("posted") ? 1 : 0);
        QCOMPARE(s.f.countRows(QStringLiteral("SELECT COUNT(*) FROM transactions WHERE account_id = '%1'")
                                   .arg(savings.id)),
            0);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(s.reportTitles(), QStringList{expectedTitle});
        // The list was reloaded: a deleted rule is gone, and a kept one shows the stored version.
        QCOMPARE(s.screen->model()->rowCount(), change.expected.deletedAt ? 0 : 1);
        if (!change.expected.deletedAt)
            QCOMPARE(s.screen->model()->ruleAt(0).version, change.expected.version);
    }

    // The new form is the screen's own. Memorize is the register's command for a transfer, whose
    // two accounts can each be the one deleted.
    void newRuleGoesOnlyIntoALiveAccount_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("deleted");
        QTest::newRow("new form, account deleted") << QStringLiteral("new form") << QStringLiteral("account");
        QTest::newRow("memorize, account deleted") << QStringLiteral("memorize") << QStringLiteral("account");
        QTest::newRow("memorize, transfer account deleted")
            << QStringLiteral("memorize") << QStringLiteral("transfer account");
    }

    // An account deleted while the new rule's form is open takes no rule.
    void newRuleGoesOnlyIntoALiveAccount()
    {
        QFETCH(QString, source);
        QFETCH(QString, deleted);
        RegisterHarness h;
        AppState *app = h.app();
        const Account checking = h.fixture().addAccount(QStringLiteral("Checking"));
        const Account savings = h.fixture().addAccount(QStringLiteral("Savings"));
        const QString goneId = deleted == QLatin1String("account") ? checking.id : savings.id;
        h.prompts().whilePrompting = [app, goneId] { QCOMPARE(app->accountOperations()->deleteAccount(goneId), WriteResult::Written); };
        h.prompts().steps = {[&checking](QDialog *dialog) {
            auto *accounts = findNamed<QComboBox>(dialog, "accountCombo");
            accounts->setCurrentIndex(accounts->findData(checking.id));
            return int(QDialog::Accepted);
        }};

        if (source == QLatin1String("new form")) {
            RecurringScreen screen(app);
            screen.showNewForm();
        } else {
            // A transfer from checking to savings, memorized from its checking leg.
            Transaction out = h.fixture().addTransaction(checking.id, kToday, QStringLiteral("[Transfer] Savings"),
                -5000);
            Transaction in = h.fixture().addTransaction(savings.id, kToday, QStringLiteral("[Transfer] Checking"), 5000);
            out.transferLinkId = in.id;
            out.transferDestAccountId = savings.id;
            in.transferLinkId = out.id;
            in.transferDestAccountId = checking.id;
            QVERIFY(app->transactionRepository()->update(out));
            QVERIFY(app->transactionRepository()->update(in));
            h.show(checking.id);
            h.screen()->memorizeRow(h.model()->viewRowOfTransaction(out.id));
        }

        QCOMPARE(h.prompts().dialogRuns, 1);
        QCOMPARE(h.fixture().countRows(QStringLiteral("SELECT COUNT(*) FROM recurring_transactions")), 0);
        QCOMPARE(h.prompts().messages.size(), 1);
        QCOMPARE(h.prompts().messages.at(0).title, QStringLiteral("Account Deleted"));
    }

    // Rent is due 2024-06-01. While the form is open, confirm posts that occurrence, which moves
    // next due to 2024-07-01 and raises the version by one. The memo edit is then refused with a
    // report.
    void editKeepsAPostingMadeWhileTheFormWasOpen()
    {
        RecurringScreenFixture s;
        const RecurringTransaction rule = s.addRule(QStringLiteral("Rent"), QDate(2024, 6, 1));
        s.screen->refresh();
        AppState *app = s.f.app();
        s.prompts.steps = {[app, &rule](QDialog *dialog) {
            // Automatic posting runs while the form is open.
            app->recurringService()->confirm(rule.id);
            findNamed<QLineEdit>(dialog, "memoEdit")->setText(QStringLiteral("edited"));
            return int(QDialog::Accepted);
        }};
        s.screen->showEditForm(0);
        RecurringTransaction after = s.stored(rule.id);
        QVERIFY(after.memo.isEmpty());
        QCOMPARE(after.nextDueDate, QDate(2024, 7, 1));
        QCOMPARE(after.version, rule.version + 1);
        QCOMPARE(s.postedFor(rule), 1);
        QCOMPARE(s.reportTitles(), QStringList{QStringLiteral("Recurring Transaction Changed")});

        // Edited again from the reloaded list: the schedule stays.
        s.prompts.steps = {[](QDialog *dialog) {
            findNamed<QLineEdit>(dialog, "memoEdit")->setText(QStringLiteral("edited"));
            return int(QDialog::Accepted);
        }};
        s.screen->showEditForm(0);
        after = s.stored(rule.id);
        QCOMPARE(after.memo, QStringLiteral("edited"));
        QCOMPARE(after.nextDueDate, QDate(2024, 7, 1));
        QCOMPARE(after.version, rule.version + 2);
        QCOMPARE(after.syncStatus, SyncStatus::Pending);

        // A new start date moves the schedule to it.
        s.prompts.steps = {[](QDialog *dialog) {
            findNamed<DateField>(dialog, "startField")->setDate(QDate(2024, 9, 10));
            return int(QDialog::Accepted);
        }};
        s.screen->showEditForm(0);
        QCOMPARE(s.stored(rule.id).nextDueDate, QDate(2024, 9, 10));
        QCOMPARE(s.stored(rule.id).version, rule.version + 3);
        QCOMPARE(s.prompts.messages.size(), 1);
    }

    // The rule is soft-deleted from inside the form step, before OK. The memo is not written, one
    // "Recurring Transaction Changed" report is shown, and the reloaded list no longer has the
    // rule.
    void editOfARuleDeletedElsewhereWritesNothing()
    {
        RecurringScreenFixture s;
        const RecurringTransaction rule = s.addRule(QStringLiteral("Rent"), QDate(2024, 6, 1));
        s.screen->refresh();
        AppState *app = s.f.app();
        s.prompts.steps = {[app, &rule](QDialog *dialog) {
            app->recurringRepository()->softDelete(rule.id);
            findNamed<QLineEdit>(dialog, "memoEdit")->setText(QStringLiteral("edited"));
            return int(QDialog::Accepted);
        }};
        s.screen->showEditForm(0);
        const RecurringTransaction after = s.stored(rule.id);
        QVERIFY(after.deletedAt);
        QVERIFY(after.memo.isEmpty());
        QCOMPARE(s.prompts.messages.size(), 1);
        QCOMPARE(s.prompts.messages.at(0).title, QStringLiteral("Recurring Transaction Changed"));
        QCOMPARE(s.screen->model()->rowCount(), 0);
    }
};

TALLYRA_TEST(TestRecurringScreen)
#include "test_recurringscreen.moc"

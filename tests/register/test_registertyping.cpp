/*
 * Exercises typing in the account register and the transaction form: category text that must name
 * a category, completion popups, column widths that follow the window, translated placeholders,
 * register shortcuts pressed inside open cell editors, and the arithmetic of split lines. Most
 * tests wrap an AppFixture in a RegisterHarness, show one account, drive keys through the harness,
 * then check the stored transactions, the model's edit buffer and the prompts recorded by the fake
 * prompt object. Scripted dialog steps each fill or read the dialog and return its result, while
 * dialogRuns and messages record what was asked. Form and split tests build their dialogs directly
 * and reach child widgets by object name.
 */
#include "registerharness.h"
#include "support/testmain.h"

#include "data/categoryrepository.h"
#include "data/preferencesrepository.h"
#include "data/transactionrepository.h"
#include "register/registerdelegate.h"
#include "register/smartamountfield.h"
#include "register/spliteditordialog.h"
#include "register/splitlineswidget.h"
#include "register/tabcompleter.h"
#include "register/transactionactions.h"
#include "register/transactionformdialog.h"
#include "ui/registercolumnfit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStyle>
#include <QTableWidget>
#include <QTranslator>

namespace {

// Categories whose labels differ only at their end, longer than the
// Category column is wide.
struct Categories
{
    Category groceries;
    Category insurance;
    // Child of insurance, like health; both long labels end in "Coverage", so that word matches
    // the two of them.
    Category home;
    Category health;
};

// Adds the four categories to the fixture and returns them, so tests can compare stored category
// ids against them.
Categories addCategories(AppFixture &fixture)
{
    Categories c;
    c.groceries = fixture.addCategory(QStringLiteral("Groceries"));
    c.insurance = fixture.addCategory(QStringLiteral("Insurance"));
    // The third argument is the parent's id, which places this category under Insurance.
    c.home = fixture.addCategory(QStringLiteral("Homeowners and Renters Coverage"), c.insurance.id);
    c.health = fixture.addCategory(QStringLiteral("Health and Dental Coverage Plan"), c.insurance.id);
    return c;
}

// Looks the split table up by object name among root's descendants, so the same helpers serve both
// SplitEditorDialog and the form's split lines widget.
QTableWidget *splitTable(QWidget *root)
{
    return root->findChild<QTableWidget *>(QStringLiteral("splitTable"));
}

SmartAmountField *splitAmount(QWidget *root, int row)
{
    // Column 1 of a split row holds the amount field; qobject_cast yields null if that cell holds
    // some other widget.
    return qobject_cast<SmartAmountField *>(splitTable(root)->cellWidget(row, 1));
}

QComboBox *splitCategory(QWidget *root, int row)
{
    // Column 0 of a split row holds the category combo box.
    return qobject_cast<QComboBox *>(splitTable(root)->cellWidget(row, 0));
}

// Sums only the sections that are shown; for example, sections of 100, 50 (hidden) and 200 give
// 300, which the tests compare with the viewport width.
int visibleWidth(QHeaderView *header)
{
    int total = 0;
    for (int column = 0; column < header->count(); ++column)
        total += header->isSectionHidden(column) ? 0 : header->sectionSize(column);
    return total;
}

void settle()
{
    // Several passes of the event loop are made, because handling one resize or layout event can
    // post further events that a single pass would leave waiting.
    for (int i = 0; i < 4; ++i)
        QApplication::processEvents();
}

} // namespace

class TestRegisterTyping : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs init before every test function, so each one starts with the register settings
    // cleared.
    void init() { clearRegisterSettings(); }

    // Category text is saved only when it names a category; otherwise the
    // row waits with the text in its cell and says why.
    void typedCategoryIsNeverDroppedInSilence_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expectedCategory"); // label; "-" when refused
        QTest::newRow("names nothing") << QStringLiteral("xyz") << QStringLiteral("-");
        // "coverage" matches both Insurance subcategories, so it names no single category and is
        // refused.
        QTest::newRow("several offered") << QStringLiteral("coverage") << QStringLiteral("-");
        // A fragment that matches exactly one category is taken as that category in the register.
        QTest::newRow("the only one offered") << QStringLiteral("groc") << QStringLiteral("Groceries");
        QTest::newRow("a whole name") << QStringLiteral("Groceries") << QStringLiteral("Groceries");
        // With nothing typed, the row saves and the stored category's label is expected to be
        // empty.
        QTest::newRow("none typed") << QString() << QString();
    }

    void typedCategoryIsNeverDroppedInSilence()
    {
        QFETCH(QString, typed);
        QFETCH(QString, expectedCategory);
        RegisterHarness h;
        const Account checking = h.fixture().addAccount(QStringLiteral("Checking"));
        addCategories(h.fixture());
        h.show(checking.id);

        // The six values are typed into the new row's cells in turn; the third one is the category
        // under test.
        h.typeNewRow({QStringLiteral("3/15/2024"), QStringLiteral("Corner Shop"), typed, QString(),
            QStringLiteral("12.34"), QString()});

        const QList<Transaction> stored = h.fixture().liveTransactions(checking.id);
        if (expectedCategory == QLatin1String("-")) {
            // A refused row is not saved: the status text quotes the typed text, the buffer keeps
            // it, and the cursor goes back to the Category column.
            QCOMPARE(stored.size(), 0);
            QVERIFY2(h.statusText().contains(typed), qPrintable(h.statusText()));
            QCOMPARE(h.model()->buffer().category, typed);
            QCOMPARE(h.table()->currentIndex().column(), int(RegisterModel::CategoryColumn));
            // Cleared, the row saves without a category.
            h.model()->buffer().category.clear();
            // Ctrl+Return commits the row being edited.
            h.press(Qt::Key_Return, Qt::ControlModifier);
            QCOMPARE(h.fixture().liveTransactions(checking.id).size(), 1);
            QVERIFY(h.fixture().liveTransactions(checking.id).first().categoryId.isEmpty());
            return;
        }
        QCOMPARE(stored.size(), 1);
        // Maps the stored id back to its label, so the expected value can be written as a name.
        const QString label = h.app()->categoryRepository()->labelOf(stored.first().categoryId);
        QCOMPARE(label, expectedCategory);
    }

    void typedCategoryKeepsTheFormOpen()
    {
        AppFixture fixture;
        FakePrompts prompts;
        const Account checking = fixture.addAccount(QStringLiteral("Checking"));
        const Categories categories = addCategories(fixture);
        // Builds a dialog step that fills payee, an amount of 1234 minor units and the given
        // category text, then accepts the form.
        const auto fill = [](const QString &category) {
            return [category](QDialog *dialog) {
                findNamed<QLineEdit>(dialog, "payeeEdit")->setText(QStringLiteral("Corner Shop"));
                findNamed<SmartAmountField>(dialog, "amountField")->setMinorUnits(1234);
                findNamed<QComboBox>(dialog, "categoryCombo")->setEditText(category);
                return int(QDialog::Accepted);
            };
        };
        // The first run offers the fragment "groc"; the form refuses it, shows one message and
        // reopens, and the second run gives the whole name.
        prompts.steps = {fill(QStringLiteral("groc")), fill(QStringLiteral("Groceries"))};
        // Unlike the register, the form does not accept a fragment that matches one category; two
        // runs and a single message show that the form stayed open.
        QVERIFY(TransactionActions::newTransaction(fixture.app(), checking.id));
        QCOMPARE(prompts.dialogRuns, 2);
        QCOMPARE(prompts.messages.size(), 1);
        QVERIFY(prompts.messages.first().text.contains(QLatin1String("groc")));
        const QList<Transaction> stored = fixture.liveTransactions(checking.id);
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored.first().categoryId, categories.groceries.id);
    }

    void completionPopupShowsWholeEntries_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("longest");
        // Category entries are offered with their parent's label in front, so this path is the
        // widest entry that "coverage" brings up.
        QTest::newRow("category") << int(RegisterModel::CategoryColumn) << QStringLiteral("coverage")
                                  << QStringLiteral("Insurance > Homeowners and Renters Coverage");
        QTest::newRow("payee") << int(RegisterModel::PayeeColumn) << QStringLiteral("metro")
                               << QStringLiteral("Metropolitan Transportation Authority Monthly Pass");
    }

    void completionPopupShowsWholeEntries()
    {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, longest);
        RegisterHarness h;
        const Account checking = h.fixture().addAccount(QStringLiteral("Checking"));
        addCategories(h.fixture());
        // Both rows add the long text as a payee, and "Metro" gives the payee row a second match
        // for "metro".
        h.fixture().addTransaction(checking.id, QDate(2024, 3, 1), longest, -500);
        h.fixture().addTransaction(checking.id, QDate(2024, 3, 2), QStringLiteral("Metro"), -500);
        h.show(checking.id);
        // Narrows the column to 120 pixels, so the longest entry cannot fit within the cell's own
        // width.
        h.table()->setColumnWidth(column, 120);
        h.goTo(h.model()->newRowPosition(), column);
        // Return opens the cell editor; typing then brings up the completion list as the active
        // popup.
        h.press(Qt::Key_Return);
        h.type(typed);

        auto *popup = qobject_cast<QAbstractItemView *>(QApplication::activePopupWidget());
        QVERIFY(popup);
        // The popup must be at least as wide as the longest entry in its own font, but no wider
        // than the window.
        const int needed = popup->fontMetrics().horizontalAdvance(longest);
        QVERIFY2(popup->width() >= needed,
            qPrintable(QStringLiteral("popup %1, entry %2").arg(popup->width()).arg(needed)));
        QVERIFY(popup->width() <= h.screen()->window()->width());
        // Escape closes the popup so the test ends with no popup still open.
        h.press(Qt::Key_Escape);
    }

    // The widths follow the window both ways; Payee takes what is left, and
    // a width the user set stays.
    void columnsGrowBackWithTheWindow()
    {
        RegisterHarness h;
        const Account checking = h.fixture().addAccount(QStringLiteral("Checking"));
        // Attaches the column fitter to the table and to the window whose resizes it follows.
        new RegisterColumnFit(h.table(), h.screen());
        h.screen()->resize(1024, 700);
        h.show(checking.id);
        settle();
        QHeaderView *header = h.table()->horizontalHeader();
        const int narrowPayee = header->sectionSize(RegisterModel::PayeeColumn);
        // At 1024 pixels the shown columns may fall short of the viewport but must not exceed it.
        QVERIFY(visibleWidth(header) <= h.table()->viewport()->width());

        h.screen()->resize(1900, 700);
        settle();
        // At 1900 pixels the shown columns fill the viewport exactly; Payee takes the extra room
        // and ends wider than both its narrow size and 250, while Category stays at 180.
        QCOMPARE(visibleWidth(header), h.table()->viewport()->width());
        QVERIFY(header->sectionSize(RegisterModel::PayeeColumn) > qMax(narrowPayee, 250));
        QCOMPARE(header->sectionSize(RegisterModel::CategoryColumn), 180);

        // The user widens Category: that width is theirs and stays.
        header->resizeSection(RegisterModel::CategoryColumn, 300);
        // After the user's resize, the shown columns still fill the viewport.
        settle();
        QCOMPARE(visibleWidth(header), h.table()->viewport()->width());
        // Shrinking and then widening again must leave the user's 300 pixels for Category
        // untouched.
        h.screen()->resize(1100, 700);
        settle();
        h.screen()->resize(1800, 700);
        settle();
        QCOMPARE(header->sectionSize(RegisterModel::CategoryColumn), 300);
        QCOMPARE(visibleWidth(header), h.table()->viewport()->width());
        // The user's width is kept while the register is shown, yet the test checks that no such
        // width key was written to the settings.
        QVERIFY(!QSettings(QStringLiteral("Lumora"), QStringLiteral("Tallyra"))
                     .contains(QStringLiteral("register/colWidth/2")));
    }

    void translatedPlaceholdersFit()
    {
        QTranslator translator;
        // The test is skipped when the translation resource cannot be loaded, instead of failing.
        if (!translator.load(QStringLiteral(":/i18n/tallyra_de.qm")))
            QSKIP("the German translation is not built into this program");
        // Installed before the harness is built, so the register's placeholders come out
        // translated.
        QCoreApplication::installTranslator(&translator);
        RegisterHarness h;
        const Account checking = h.fixture().addAccount(QStringLiteral("Checking"));
        new RegisterColumnFit(h.table(), h.screen());
        h.show(checking.id);
        settle();
        // The new row shows placeholders in its empty cells, and those are the texts being
        // measured.
        const int row = h.model()->newRowPosition();
        const QFontMetrics metrics(h.table()->font());
        // A cell's text is drawn inside the focus frame margin on both sides.
        const int margins = 2 * (h.table()->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, h.table()) + 1);
        // The narrow columns whose placeholders must fit: check number, cleared, payment and
        // deposit.
        for (int column : {int(RegisterModel::CheckNumberColumn), int(RegisterModel::ClearedColumn),
                 int(RegisterModel::PaymentColumn), int(RegisterModel::DepositColumn)}) {
            const QString placeholder = h.cellText(row, column);
            // Needed width is the text's advance plus the focus margins on both sides; if the
            // column is narrower, the message shows the placeholder, the width and the need.
            const int needed = metrics.horizontalAdvance(placeholder) + margins;
            QVERIFY2(h.table()->columnWidth(column) >= needed,
                qPrintable(QStringLiteral("%1: %2 < %3").arg(placeholder).arg(h.table()->columnWidth(column)).arg(needed)));
        }
        // Removing the translator lets later tests run with untranslated text.
        QCoreApplication::removeTranslator(&translator);
    }

    // Ctrl+E in an open cell editor opens the form with what was typed.
    void editInDialogFromAnOpenEditor_data()
    {
        QTest::addColumn<bool>("newRow");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("twoLine");
        QTest::newRow("new row payee") << true << int(RegisterModel::PayeeColumn) << QStringLiteral("Corner Shop")
                                       << false;
        QTest::newRow("new row category") << true << int(RegisterModel::CategoryColumn) << QStringLiteral("xyz")
                                          << false;
        QTest::newRow("stored row payee") << false << int(RegisterModel::PayeeColumn) << QStringLiteral("Bakery")
                                          << false;
        QTest::newRow("stored row category") << false << int(RegisterModel::CategoryColumn) << QStringLiteral("xyz")
                                             << false;
        QTest::newRow("two-line payee") << true << int(RegisterModel::PayeeColumn) << QStringLiteral("Corner Shop")
                                        << true;
    }

    void editInDialogFromAnOpenEditor()
    {
        QFETCH(bool, newRow);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(bool, twoLine);
        RegisterHarness h;
        const Account checking = h.fixture().addAccount(QStringLiteral("Checking"));
        addCategories(h.fixture());
        h.fixture().addTransaction(checking.id, QDate(2024, 3, 1), QStringLiteral("Old Payee"), -500);
        // Sets the two-line layout preference before the register is shown.
        h.app()->preferencesRepository()->setBool(QStringLiteral("registerTwoLine"), twoLine);
        h.show(checking.id);
        QString payeeShown;
        QString categoryShown;
        // The single step records what the form shows and rejects it, so nothing is saved and the
        // values can be compared afterwards.
        h.prompts().steps = {[&](QDialog *dialog) {
            payeeShown = findNamed<QLineEdit>(dialog, "payeeEdit")->text();
            categoryShown = findNamed<QComboBox>(dialog, "categoryCombo")->currentText();
            return int(QDialog::Rejected);
        }};
        // Either the empty new row or the row holding the one stored transaction.
        const int row = newRow ? h.model()->newRowPosition() : h.model()->viewRowOfTransaction(
            h.fixture().liveTransactions(checking.id).first().id);
        h.goTo(row, column);
        h.press(Qt::Key_Return);
        QVERIFY(h.table()->openEditor());
        // Selecting first makes the typing replace any text already there, such as "Old Payee".
        if (auto *edit = qobject_cast<QLineEdit *>(h.focused()))
            edit->selectAll();
        h.type(typed);
        // Hiding the completion list means Ctrl+E reaches the editor itself, not the popup.
        if (QApplication::activePopupWidget())
            QApplication::activePopupWidget()->hide();
        h.press(Qt::Key_E, Qt::ControlModifier);

        // The form ran once and showed the typed, unsaved text in the field that was being edited.
        QCOMPARE(h.prompts().dialogRuns, 1);
        if (column == RegisterModel::PayeeColumn)
            QCOMPARE(payeeShown, typed);
        else
            QCOMPARE(categoryShown, typed);
    }

    // Ctrl+D in an open cell editor asks to delete the transaction; a
    // line edit's own binding (delete a character, on X11 desktops) never
    // gets it. Answered No, the typing stays.
    void deleteFromAnOpenEditor_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("twoLine");
        QTest::addColumn<bool>("memoLine");
        QTest::addColumn<bool>("completionOpen");
        QTest::addColumn<bool>("answerYes");
        const auto payee = int(RegisterModel::PayeeColumn);
        QTest::newRow("payee, kept") << payee << QStringLiteral("Bakery") << false << false << false << false;
        QTest::newRow("payee, deleted") << payee << QStringLiteral("Bakery") << false << false << false << true;
        QTest::newRow("payee, completion list open")
            << payee << QStringLiteral("Old") << false << false << true << false;
        QTest::newRow("date") << int(RegisterModel::DateColumn) << QStringLiteral("3/2/2024") << false << false
                              << false << false;
        QTest::newRow("check number") << int(RegisterModel::CheckNumberColumn) << QStringLiteral("1234") << false
                                      << false << false << false;
        QTest::newRow("category") << int(RegisterModel::CategoryColumn) << QStringLiteral("xyz") << false << false
                                  << false << false;
        QTest::newRow("memo") << int(RegisterModel::MemoColumn) << QStringLiteral("Note") << false << false << false
                              << false;
        QTest::newRow("payment") << int(RegisterModel::PaymentColumn) << QStringLiteral("7.25") << false << false
                                 << false << false;
        QTest::newRow("two-line payee") << payee << QStringLiteral("Bakery") << true << false << false << false;
        // Uses the Payee column, but Tab moves the focus to the memo line of the two-line editor.
        QTest::newRow("two-line memo") << payee << QStringLiteral("Note") << true << true << false << false;
    }

    void deleteFromAnOpenEditor()
    {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(bool, twoLine);
        QFETCH(bool, memoLine);
        QFETCH(bool, completionOpen);
        QFETCH(bool, answerYes);
        RegisterHarness h;
        const Account checking = h.fixture().addAccount(QStringLiteral("Checking"));
        addCategories(h.fixture());
        const Transaction stored =
            h.fixture().addTransaction(checking.id, QDate(2024, 3, 1), QStringLiteral("Old Payee"), -500);
        h.app()->preferencesRepository()->setBool(QStringLiteral("registerTwoLine"), twoLine);
        h.show(checking.id);
        // Sets the answer the fake prompts give to the delete question.
        h.prompts().answerYes = answerYes;

        const int row = h.model()->viewRowOfTransaction(stored.id);
        h.goTo(row, column);
        h.press(Qt::Key_Return);
        QVERIFY(h.table()->openEditor());
        // In the two-line layout, Tab moves from the payee line to the memo line inside the same
        // editor.
        if (memoLine)
            h.press(Qt::Key_Tab);
        auto *line = qobject_cast<QLineEdit *>(h.focused());
        // For a combo-box editor, the text is typed into its line edit.
        if (auto *combo = qobject_cast<QComboBox *>(h.focused()))
            line = combo->lineEdit();
        QVERIFY(line);
        // The memo line is named "memoEdit" and the two-line payee "payeeEdit"; single-line cell
        // editors are expected to have no object name.
        QCOMPARE(line->objectName(), QString::fromLatin1(memoLine ? "memoEdit" : twoLine ? "payeeEdit" : ""));
        line->selectAll();
        h.type(typed);
        // Only "Old", which matches "Old Payee", is expected to bring up a completion list.
        QCOMPARE(QApplication::activePopupWidget() != nullptr, completionOpen);
        // Where a typed Ctrl+D would take out a character.
        line->setCursorPosition(1);
        h.press(Qt::Key_D, Qt::ControlModifier);
        // Lets any queued handling of the key finish before the checks run.
        QApplication::processEvents();

        // Exactly one message, a question, must have been asked, whatever the column or layout.
        QCOMPARE(h.prompts().messages.size(), 1);
        QCOMPARE(h.prompts().messages[0].kind, QStringLiteral("question"));
        if (answerYes) {
            QVERIFY(h.fixture().liveTransactions(checking.id).isEmpty());
            // Answered Yes, the transaction is gone from both storage and the shown list.
            QCOMPARE(h.model()->listRowCount(), 0);
            return;
        }
        QCOMPARE(h.fixture().liveTransactions(checking.id).size(), 1);
        const RegisterModel::EditBuffer &buffer = h.model()->buffer();
        // Answered No, the same row is still being edited and its cell still shows the typed text.
        QCOMPARE(h.model()->editingRow(), row);
        // The memo line's text lives in the Memo column even though editing started in Payee.
        const int shownColumn = memoLine ? int(RegisterModel::MemoColumn) : column;
        QCOMPARE(h.model()->index(row, shownColumn).data(Qt::EditRole).toString(), typed);
        if (column == RegisterModel::CategoryColumn)
            QCOMPARE(buffer.category, typed);
    }

    // The register's other keys, pressed while the payee's completion list
    // shows, reach the register instead of the list.
    void registerKeysFromACompletionList_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("Ctrl+Return saves") << int(Qt::Key_Return) << int(Qt::ControlModifier)
                                           << QStringLiteral("saved");
        QTest::newRow("Ctrl+E edits in the form") << int(Qt::Key_E) << int(Qt::ControlModifier)
                                                  << QStringLiteral("dialog");
        QTest::newRow("Ctrl+M memorizes") << int(Qt::Key_M) << int(Qt::ControlModifier)
                                          << QStringLiteral("dialog");
        QTest::newRow("Alt+Return shows details") << int(Qt::Key_Return) << int(Qt::AltModifier)
                                                  << QStringLiteral("dialog");
        QTest::newRow("Ctrl+I starts a new row") << int(Qt::Key_I) << int(Qt::ControlModifier)
                                                 << QStringLiteral("new row");
    }

    void registerKeysFromACompletionList()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, outcome);
        RegisterHarness h;
        const Account checking = h.fixture().addAccount(QStringLiteral("Checking"));
        const Transaction stored =
            h.fixture().addTransaction(checking.id, QDate(2024, 3, 1), QStringLiteral("Old Payee"), -500);
        h.show(checking.id);
        // The step rejects at once, so any dialog opened by the key leaves nothing saved.
        h.prompts().steps = {[](QDialog *) { return int(QDialog::Rejected); }};

        h.goTo(h.model()->viewRowOfTransaction(stored.id), RegisterModel::PayeeColumn);
        h.press(Qt::Key_Return);
        // Selecting all first makes the typing replace "Old Payee".
        qobject_cast<QLineEdit *>(h.focused())->selectAll();
        // "Old" is a prefix of the stored payee, so the completion list appears.
        h.type(QStringLiteral("Old"));
        QVERIFY(QApplication::activePopupWidget());
        h.press(key, Qt::KeyboardModifiers(modifiers));
        QApplication::processEvents();

        // Whatever the key did, the completion list must have closed.
        QVERIFY(!QApplication::activePopupWidget());
        if (outcome == QLatin1String("saved")) {
            // Ctrl+Return saves exactly what was typed, "Old", not the entry the list offered.
            QCOMPARE(h.app()->transactionRepository()->findById(stored.id)->payee, QStringLiteral("Old"));
        } else if (outcome == QLatin1String("dialog")) {
            QCOMPARE(h.prompts().dialogRuns, 1);
        } else {
            QCOMPARE(h.table()->currentIndex().row(), h.model()->newRowPosition());
            QCOMPARE(h.model()->editingRow(), -1);
            QVERIFY(h.table()->openEditor());
        }
    }

    // A line added starts at what is left to assign; typing the lines
    // leaves the total alone.
    void splitLinesDivideTheTotal()
    {
        AppFixture fixture;
        addCategories(fixture);
        // Opens the split editor on a total of -10000 minor units, starting with no lines.
        SplitEditorDialog dialog(fixture.app(), -10000, {}, Currency::USD);
        auto *total = findNamed<QLabel>(&dialog, "totalLabel");
        auto *remaining = findNamed<QLabel>(&dialog, "remainingLabel");
        const QString totalText = total->text();
        // 10000 minus 6000 leaves 40.00 to assign, while the total label stays unchanged.
        splitAmount(&dialog, 0)->setMinorUnits(6000);
        QCOMPARE(total->text(), totalText);
        QVERIFY2(remaining->text().contains(QLatin1String("40.00")), qPrintable(remaining->text()));
        // The second line was there from the start; a line added now takes the rest.
        splitAmount(&dialog, 1)->setMinorUnits(1000);
        findNamed<QPushButton>(&dialog, "addLineButton")->click();
        QCOMPARE(splitAmount(&dialog, 2)->minorUnits(), 3000);
        // Nothing remains now, so the fourth line starts at 0 and the remaining label shows 0.00.
        findNamed<QPushButton>(&dialog, "addLineButton")->click();
        QCOMPARE(splitAmount(&dialog, 3)->minorUnits(), 0);
        QVERIFY(remaining->text().contains(QLatin1String("0.00")));
    }

    void formSplitKeepsTheTotal()
    {
        AppFixture fixture;
        const Account checking = fixture.addAccount(QStringLiteral("Checking"));
        const Categories categories = addCategories(fixture);
        TransactionFormDialog dialog(fixture.app(), checking.id);
        auto *amount = findNamed<SmartAmountField>(&dialog, "amountField");
        // Gives the form 100.00 with Groceries before splitting, so the split has a total to
        // divide.
        amount->setMinorUnits(10000);
        findNamed<QComboBox>(&dialog, "categoryCombo")->setCurrentIndex(
            findNamed<QComboBox>(&dialog, "categoryCombo")->findData(categories.groceries.id));
        findNamed<QPushButton>(&dialog, "splitButton")->click();
        QWidget *lines = findNamed<QWidget>(&dialog, "splitLinesWidget");
        // Splitting moves the whole 10000 into the first line.
        QCOMPARE(splitAmount(lines, 0)->minorUnits(), 10000);

        // Changing a line leaves the form's amount at 10000, so the form reports the 4000 left
        // unassigned.
        splitAmount(lines, 0)->setMinorUnits(6000);
        QCOMPARE(amount->minorUnits(), 10000);
        QVERIFY(!dialog.entryProblem().isEmpty()); // 40.00 not assigned
        findNamed<QPushButton>(lines, "addLineButton")->click();
        // The added line takes the 4000 that remains unassigned.
        QCOMPARE(splitAmount(lines, 1)->minorUnits(), 4000);
        splitCategory(lines, 1)->setCurrentIndex(splitCategory(lines, 1)->findData(categories.home.id));
        // Once the second line has a category, the form reports no problem.
        QCOMPARE(dialog.entryProblem(), QString());
        // The form's 100.00 comes back as -10000 together with the two lines.
        QCOMPARE(dialog.transaction().amount, -10000);
        QCOMPARE(dialog.splitLines().size(), 2);
    }

    // Split begun at 0.00 has no total to divide: the total is the lines'.
    void formSplitWithoutTotalFollowsTheLines()
    {
        AppFixture fixture;
        const Account checking = fixture.addAccount(QStringLiteral("Checking"));
        TransactionFormDialog dialog(fixture.app(), checking.id);
        findNamed<QPushButton>(&dialog, "splitButton")->click();
        QWidget *lines = findNamed<QWidget>(&dialog, "splitLinesWidget");
        // Lines of 2500 and 500 set the form's amount to their sum, 3000.
        splitAmount(lines, 0)->setMinorUnits(2500);
        splitAmount(lines, 1)->setMinorUnits(500);
        QCOMPARE(findNamed<SmartAmountField>(&dialog, "amountField")->minorUnits(), 3000);
    }

    // "(none)" is a placeholder: the first letter typed starts the name.
    void noCategoryIsNoTextToTypeAfter()
    {
        AppFixture fixture;
        const Account checking = fixture.addAccount(QStringLiteral("Checking"));
        addCategories(fixture);
        TransactionFormDialog dialog(fixture.app(), checking.id);
        // Shown, so the combo boxes can take focus and receive key clicks.
        dialog.show();
        findNamed<QPushButton>(&dialog, "splitButton")->click();
        QWidget *lines = findNamed<QWidget>(&dialog, "splitLinesWidget");
        // Holds the form's own category box, found before the split, so it can be checked after
        // the dialog returns to one category.
        QList<QComboBox *> boxes{findNamed<QComboBox>(&dialog, "categoryCombo")};
        // Split mode disables the form's own box; check it after the split.
        QComboBox *line = splitCategory(lines, 0);
        // An empty line shows "(none)" only as placeholder text; its current text is empty.
        QCOMPARE(line->currentText(), QString());
        QCOMPARE(line->lineEdit()->placeholderText(), QStringLiteral("(none)"));
        line->setFocus();
        // Typing starts the name from the first letter, giving "groc" rather than text appended
        // after "(none)".
        QTest::keyClicks(line, QStringLiteral("groc"));
        QCOMPARE(line->currentText(), QStringLiteral("groc"));

        // Returning to a single category puts the form's own box back into use.
        findNamed<QPushButton>(&dialog, "singleCategoryButton")->click();
        QComboBox *form = boxes.first();
        QCOMPARE(form->currentText(), QString());
        form->setFocus();
        QTest::keyClicks(form, QStringLiteral("groc"));
        QCOMPARE(form->currentText(), QStringLiteral("groc"));
        // "groc" is not a whole category name, so the form names it as the entry problem.
        QVERIFY(dialog.entryProblem().contains(QLatin1String("groc")));
    }
};

TALLYRA_TEST(TestRegisterTyping)

#include "test_registertyping.moc"

#include "support/testmain.h"

#include "../register/registerfixture.h"
#include "../register/registerharness.h"
#include "uitestsupport.h"

#include "data/money.h"
#include "data/preferencesrepository.h"
#include "data/transactionrepository.h"
#include "register/registerdelegate.h"
#include "register/registermodel.h"
#include "register/registerscreen.h"
#include "register/registertableview.h"
#include "register/transactionactions.h"
#include "ui/mainwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <functional>
#include <memory>

namespace {

// Answers the next message box as a person would, once it shows: `answer`
// clicks its button or presses its key, and what the box showed is kept.
// The box runs its own event loop, so the answer comes from a timer.
class NextBox
{
public:
    explicit NextBox(std::function<void(QMessageBox *)> answer)
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this, answer = std::move(answer)] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            m_timer.stop();
            title = box->windowTitle();
            text = box->text() + QLatin1Char('\n') + box->informativeText();
            for (QAbstractButton *button : box->buttons())
                buttons.append(button->text());
            answer(box);
        });
        m_timer.start();
    }

    QString title;
    QString text;
    QStringList buttons;

private:
    QTimer m_timer;
};

QAbstractButton *buttonNamed(QMessageBox *box, const QString &text)
{
    for (QAbstractButton *button : box->buttons()) {
        if (button->text().remove(QLatin1Char('&')) == text)
            return button;
    }
    return nullptr;
}

// Answers by a click on the button with this text (no '&').
std::function<void(QMessageBox *)> clickButton(const QString &text)
{
    return [text](QMessageBox *box) {
        QAbstractButton *button = buttonNamed(box, text);
        if (!button) {
            qWarning() << "no button" << text << "in" << box->windowTitle();
            box->reject();
            return;
        }
        QTest::mouseClick(button, Qt::LeftButton);
    };
}

std::function<void(QMessageBox *)> pressKeyInBox(Qt::Key key)
{
    return [key](QMessageBox *box) { QTest::keyClick(box, key); };
}

// One account of three rows in a main window over a fresh database, with
// the real message boxes.
class EditHarness
{
public:
    EditHarness()
    {
        QSettings settings(QStringLiteral("Lumora"), QStringLiteral("Tallyra"));
        settings.remove(QStringLiteral("mainwindow"));
        settings.remove(QStringLiteral("register"));
        checking = m_fixture.addAccount(QStringLiteral("Checking"));
        alpha = m_fixture.addTransaction(checking.id, QDate(2024, 1, 1), QStringLiteral("Alpha"), -100);
        bravo = m_fixture.addTransaction(checking.id, QDate(2024, 1, 2), QStringLiteral("Bravo"), -200);
        charlie = m_fixture.addTransaction(checking.id, QDate(2024, 1, 3), QStringLiteral("Charlie"), -300);
    }

    ~EditHarness()
    {
        m_window.reset();
        QApplication::processEvents();
    }

    AppFixture &fixture() { return m_fixture; }
    AppState *app() const { return m_fixture.app(); }
    MainWindow *window() const { return m_window.get(); }
    RegisterScreen *screen() const { return m_window->registerScreen(); }
    RegisterTableView *table() const { return screen()->table(); }
    RegisterModel *model() const { return screen()->model(); }

    void open()
    {
        m_window = std::make_unique<MainWindow>(m_fixture.app());
        m_window->resize(1400, 800);
        m_window->show();
        m_window->activateWindow();
        if (!QTest::qWaitForWindowActive(m_window.get()))
            qWarning() << "the main window did not become active";
        m_window->selectAccount(checking.id);
        settleEvents();
    }

    int rowOf(const Transaction &transaction) const { return model()->viewRowOfTransaction(transaction.id); }

    // A mouse click on a cell, as a person clicks it.
    void click(int row, int column)
    {
        const QRect cell = table()->visualRect(model()->index(row, column));
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        settleEvents();
    }

    // Clicks the payee cell of a row, selects what it holds and types over
    // it; a completion list the typing shows is closed.
    void typeOverPayee(const Transaction &transaction, const QString &text)
    {
        click(rowOf(transaction), RegisterModel::PayeeColumn);
        press(Qt::Key_A, Qt::ControlModifier);
        type(text);
        if (QApplication::activePopupWidget())
            press(Qt::Key_Escape);
    }

    // Steps of the mouse wheel up over the table, as the window system
    // hands them over: the table takes the focus the wheel gives.
    void wheel(int steps)
    {
        QWidget *viewport = table()->viewport();
        const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
        for (int i = 0; i < steps; ++i) {
            QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                Qt::NoModifier, Qt::NoScrollPhase, false);
            // Straight to notify(), as QTest sends its keys: sendEvent()
            // would take the event for one made by the program.
            QSpontaneKeyEvent::setSpontaneous(&event);
            qApp->notify(viewport, &event);
            settleEvents();
        }
    }

    // Where the window system sends a key: the open popup, else the
    // focused widget of the window, active or not (a window manager gives
    // the window back its activation once a message box over it closes).
    QWidget *keyTarget() const
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            return popup;
        if (QWidget *modal = QApplication::activeModalWidget())
            return modal->focusWidget() ? modal->focusWidget() : modal;
        return m_window->focusWidget() ? m_window->focusWidget() : m_window.get();
    }

    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(keyTarget(), Qt::Key(key), modifiers);
        settleEvents();
    }

    void type(const QString &text)
    {
        for (const QChar c : text) {
            QTest::keyClicks(keyTarget(), QString(c));
            settleEvents();
        }
    }

    Transaction stored(const Transaction &transaction) const
    {
        return app()->transactionRepository()->findById(transaction.id).value_or(Transaction());
    }

    // A change written as a pull writes it, then announced as the sync
    // engine announces its changes.
    void pull(const QString &changes, const Transaction &transaction)
    {
        if (!m_fixture.execSql(QStringLiteral("UPDATE transactions SET %1, version = version + 1, "
                                              "sync_status = 'synced', updated_at = '%2' WHERE id = '%3'")
                                   .arg(changes, QDateTime::currentDateTimeUtc().addSecs(60).toString(Qt::ISODate),
                                       transaction.id)))
            qWarning() << "the pull's write failed";
        Q_EMIT app()->transactionRepository()->transactionsChanged(transaction.accountId);
        settleEvents();
    }

    QString statusLine() const
    {
        auto *label = screen()->findChild<QLabel *>(QStringLiteral("statusLabel"));
        return label ? label->text() : QString();
    }

    Account checking;
    Transaction alpha;
    Transaction bravo;
    Transaction charlie;

private:
    AppFixture m_fixture;
    std::unique_ptr<MainWindow> m_window;
};

} // namespace

class TestRegisterEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { UserPrompts::setCurrent(nullptr); }

    // Focus going away and coming back never ends the edit: the keys that
    // follow go on where the typing stopped, into the row it is for.
    void typingGoesOnAfterTheFocusComesBack_data()
    {
        QTest::addColumn<QString>("interruption");
        QTest::addColumn<bool>("twoLine");
        QTest::addColumn<int>("moreRows");
        QTest::newRow("three wheel steps") << "wheel" << false << 0;
        QTest::newRow("three wheel steps, two lines") << "wheel" << true << 0;
        QTest::newRow("the wheel scrolls the row out of sight") << "wheel" << false << 200;
        QTest::newRow("click on File, Escape") << "menu by mouse" << false << 0;
        QTest::newRow("click on File, Escape, two lines") << "menu by mouse" << true << 0;
        QTest::newRow("Alt+E, Escape, Escape") << "menu by keys" << false << 0;
        QTest::newRow("Ctrl+D answered No by its button") << "delete, No" << false << 0;
        QTest::newRow("Ctrl+D answered No by N") << "delete, N" << false << 0;
        QTest::newRow("Ctrl+D answered No by Escape") << "delete, Escape" << false << 0;
        QTest::newRow("Ctrl+D answered No, two lines") << "delete, No" << true << 0;
        QTest::newRow("a click on the Payee header") << "header" << false << 0;
        QTest::newRow("another window and back") << "other window" << false << 0;
    }

    void typingGoesOnAfterTheFocusComesBack()
    {
        QFETCH(QString, interruption);
        QFETCH(bool, twoLine);
        QFETCH(int, moreRows);
        EditHarness h;
        if (moreRows > 0)
            QVERIFY(addGeneratedRows(h.fixture(), h.checking.id, moreRows, 2, 1));
        h.app()->preferencesRepository()->setBool(QStringLiteral("registerTwoLine"), twoLine);
        h.open();
        h.typeOverPayee(h.bravo, QStringLiteral("Zed Typed"));
        QVERIFY(h.table()->openEditor());

        std::unique_ptr<NextBox> box;
        QMenuBar *bar = h.window()->menuBar();
        if (interruption == QLatin1String("wheel")) {
            h.wheel(3);
            if (moreRows > 0)
                QVERIFY(!h.table()->viewport()->rect().intersects(
                    h.table()->visualRect(h.model()->index(h.rowOf(h.bravo), RegisterModel::PayeeColumn))));
        } else if (interruption == QLatin1String("menu by mouse")) {
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(bar->actions().at(0)).center());
            settleEvents();
            QVERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
            h.press(Qt::Key_Escape);
        } else if (interruption == QLatin1String("menu by keys")) {
            h.press(Qt::Key_E, Qt::AltModifier);
            QVERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
            h.press(Qt::Key_Escape);
            h.press(Qt::Key_Escape);
        } else if (interruption.startsWith(QLatin1String("delete"))) {
            box = std::make_unique<NextBox>(interruption.endsWith(QLatin1String("No"))
                    ? clickButton(QStringLiteral("No"))
                    : pressKeyInBox(interruption.endsWith(QLatin1String("N")) ? Qt::Key_N : Qt::Key_Escape));
            h.press(Qt::Key_D, Qt::ControlModifier);
            QVERIFY2(!box->title.isEmpty(), "nothing was asked");
        } else if (interruption == QLatin1String("header")) {
            QHeaderView *header = h.table()->horizontalHeader();
            const QPoint at(header->sectionViewportPosition(RegisterModel::PayeeColumn) + 10, header->height() / 2);
            QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            settleEvents();
            QCOMPARE(h.model()->sortColumn(), int(RegisterModel::PayeeColumn));
        } else if (interruption == QLatin1String("other window")) {
            QWidget other;
            other.resize(300, 200);
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
            h.window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(h.window()));
            settleEvents();
        }
        QVERIFY(!QApplication::activePopupWidget());
        QVERIFY(!QApplication::activeModalWidget());
        h.type(QStringLiteral(" more"));
        h.press(Qt::Key_Return, Qt::ControlModifier);

        QCOMPARE(h.stored(h.bravo).payee, QStringLiteral("Zed Typed more"));
        QVERIFY(!h.stored(h.bravo).deletedAt);
        QCOMPARE(h.stored(h.alpha).payee, QStringLiteral("Alpha"));
        QCOMPARE(h.stored(h.charlie).payee, QStringLiteral("Charlie"));
    }

    // Ctrl+D answered Yes deletes the row, and its typing with it.
    void deleteAnsweredYesEndsTheEdit()
    {
        EditHarness h;
        h.open();
        h.typeOverPayee(h.bravo, QStringLiteral("Zed Typed"));
        NextBox box(clickButton(QStringLiteral("Yes")));
        h.press(Qt::Key_D, Qt::ControlModifier);
        QVERIFY(!box.title.isEmpty());
        QVERIFY(h.stored(h.bravo).deletedAt);
        QCOMPARE(h.rowOf(h.bravo), -1);
        QVERIFY(!h.table()->openEditor());
        QVERIFY(h.model()->buffer().payee != QLatin1String("Zed Typed"));
        QCOMPARE(h.stored(h.alpha).payee, QStringLiteral("Alpha"));
        QCOMPARE(h.stored(h.charlie).payee, QStringLiteral("Charlie"));
    }

    // A save refused because a pull changed the row meanwhile says so and
    // shows the row as stored, with the cursor on that same transaction:
    // typed again, the memo goes into it and nowhere else.
    void aRefusedSaveKeepsTheCursorOnItsTransaction_data()
    {
        QTest::addColumn<QString>("pulled");
        QTest::newRow("date moved before the row above") << "date = '2023-12-31'";
        QTest::newRow("amount") << "amount = -999";
    }

    void aRefusedSaveKeepsTheCursorOnItsTransaction()
    {
        QFETCH(QString, pulled);
        EditHarness h;
        h.open();
        h.click(h.rowOf(h.bravo), RegisterModel::MemoColumn);
        h.type(QStringLiteral("Typed memo"));
        h.pull(pulled, h.bravo);
        const Transaction pulledRow = h.stored(h.bravo);

        NextBox seen(clickButton(QStringLiteral("OK")));
        h.press(Qt::Key_Return, Qt::ControlModifier);
        settleEvents();
        QCOMPARE(seen.title, QStringLiteral("Transaction Changed"));
        QCOMPARE(h.stored(h.bravo).memo, QString());
        QCOMPARE(h.stored(h.bravo).version, pulledRow.version);

        // The stored values show, on the same transaction.
        const int row = h.rowOf(h.bravo);
        QCOMPARE(h.table()->currentIndex().row(), row);
        QCOMPARE(h.model()->editingRow(), row);
        QCOMPARE(h.model()->index(row, RegisterModel::PaymentColumn).data().toString(),
            formatAmount(-pulledRow.amount, Currency::USD));

        h.type(QStringLiteral("Again"));
        h.press(Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(h.stored(h.bravo).memo, QStringLiteral("Again"));
        QCOMPARE(h.stored(h.bravo).amount, pulledRow.amount);
        QCOMPARE(h.stored(h.bravo).date, pulledRow.date);
        QCOMPARE(h.stored(h.alpha).memo, QString());
        QCOMPARE(h.stored(h.charlie).memo, QString());
        QCOMPARE(h.stored(h.alpha).version, h.alpha.version);
        QCOMPARE(h.stored(h.charlie).version, h.charlie.version);
    }

    // An amount typed on a transfer leg whose other account a pull deleted
    // is refused as "Account Deleted": nothing of the row changed, so the
    // typed amount stays, on the same transaction.
    void aRefusalNotAboutTheTypedValuesKeepsThem()
    {
        EditHarness h;
        const Account savings = h.fixture().addAccount(QStringLiteral("Savings"));
        const Transaction leg = h.fixture().addTransfer(h.checking, savings, QDate(2024, 1, 4), -5000).first;
        h.open();
        h.click(h.rowOf(leg), RegisterModel::PaymentColumn);
        h.press(Qt::Key_A, Qt::ControlModifier);
        h.type(QStringLiteral("62.50"));
        QVERIFY(h.fixture().execSql(QStringLiteral(
            "UPDATE accounts SET deleted_at = '2024-05-01T00:00:00Z', version = version + 1 WHERE id = '%1'")
                                        .arg(savings.id)));

        NextBox seen(clickButton(QStringLiteral("OK")));
        h.press(Qt::Key_Return, Qt::ControlModifier);
        settleEvents();
        QCOMPARE(seen.title, QStringLiteral("Account Deleted"));
        QCOMPARE(h.stored(leg).amount, qint64(-5000));
        const int row = h.rowOf(leg);
        QCOMPARE(h.table()->currentIndex().row(), row);
        QCOMPARE(h.model()->editingRow(), row);
        QCOMPARE(h.model()->index(row, RegisterModel::PaymentColumn).data().toString(), QStringLiteral("62.50"));
    }

    // A pull deletes the row being typed in: when the register shows it
    // gone, it says what became of the typing.
    void aRowDeletedUnderTheEditSaysSo()
    {
        EditHarness h;
        h.open();
        h.typeOverPayee(h.bravo, QStringLiteral("Zed Typed"));
        h.press(Qt::Key_Tab);
        h.pull(QStringLiteral("deleted_at = '2024-05-01T00:00:00Z'"), h.bravo);
        h.press(Qt::Key_Escape);
        settleEvents();

        QCOMPARE(h.rowOf(h.bravo), -1);
        QVERIFY2(h.statusLine().contains(QLatin1String("Zed Typed")), qPrintable(h.statusLine()));
        QVERIFY2(h.statusLine().contains(QLatin1String("deleted")), qPrintable(h.statusLine()));
        QCOMPARE(h.stored(h.alpha).payee, QStringLiteral("Alpha"));
        QCOMPARE(h.stored(h.charlie).payee, QStringLiteral("Charlie"));
    }

    // Closing the window with typing asks what becomes of it: Save stores
    // it and closes, Discard closes without it, Cancel (or Escape) keeps
    // the window and the cell open where the typing stopped.
    void closingWithTypingAsks_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("answer");
        QTest::newRow("Quit, Save") << "Quit" << "Save";
        QTest::newRow("close box, Save") << "close" << "Save";
        QTest::newRow("Quit, Discard") << "Quit" << "Discard";
        QTest::newRow("Quit, Cancel") << "Quit" << "Cancel";
        QTest::newRow("close box, Escape") << "close" << "Escape";
        QTest::newRow("new row, Save") << "new row" << "Save";
    }

    void closingWithTypingAsks()
    {
        QFETCH(QString, how);
        QFETCH(QString, answer);
        EditHarness h;
        h.open();
        const bool newRow = how == QLatin1String("new row");
        if (newRow) {
            h.screen()->selectNewRow();
            h.click(h.model()->newRowPosition(), RegisterModel::PayeeColumn);
        } else {
            h.click(h.rowOf(h.bravo), RegisterModel::PayeeColumn);
            h.press(Qt::Key_A, Qt::ControlModifier);
        }
        h.type(QStringLiteral("Zed Typed"));
        if (QApplication::activePopupWidget())
            h.press(Qt::Key_Escape);
        if (newRow) {
            h.press(Qt::Key_Tab);
            h.press(Qt::Key_Tab);
            h.press(Qt::Key_Tab);
            h.type(QStringLiteral("7.25"));
        }

        NextBox seen(answer == QLatin1String("Escape") ? pressKeyInBox(Qt::Key_Escape) : clickButton(answer));
        if (how == QLatin1String("Quit")) {
            // File, Quit from the keys (Ctrl+Q is Quit's key on most
            // desktops, not under the test platform).
            h.press(Qt::Key_F, Qt::AltModifier);
            h.press(Qt::Key_Q);
        } else {
            h.window()->close();
        }
        settleEvents();
        QVERIFY2(!seen.title.isEmpty(), "nothing was asked");
        QCOMPARE(seen.buttons.size(), 3);

        const bool closed = answer == QLatin1String("Save") || answer == QLatin1String("Discard");
        QCOMPARE(h.window()->isVisible(), !closed);
        if (newRow) {
            QStringList payees;
            for (const Transaction &t : h.fixture().liveTransactions(h.checking.id))
                payees.append(t.payee);
            QCOMPARE(payees.contains(QStringLiteral("Zed Typed")), answer == QLatin1String("Save"));
            return;
        }
        if (answer == QLatin1String("Save")) {
            QCOMPARE(h.stored(h.bravo).payee, QStringLiteral("Zed Typed"));
            return;
        }
        if (answer == QLatin1String("Discard")) {
            QCOMPARE(h.stored(h.bravo).payee, QStringLiteral("Bravo"));
            return;
        }
        QVERIFY(h.table()->openEditor());
        h.type(QStringLiteral(" more"));
        h.press(Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(h.stored(h.bravo).payee, QStringLiteral("Zed Typed more"));
    }

    // Nothing typed, nothing asked.
    void closingWithoutTypingAsksNothing()
    {
        EditHarness h;
        h.open();
        h.click(h.rowOf(h.bravo), RegisterModel::PayeeColumn);
        NextBox seen(clickButton(QStringLiteral("Cancel")));
        h.window()->close();
        settleEvents();
        QVERIFY(!h.window()->isVisible());
        QCOMPARE(seen.title, QString());
    }
};

TALLYRA_TEST(TestRegisterEdit)

#include "test_registeredit.moc"

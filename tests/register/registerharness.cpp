/*
 * Drives a RegisterScreen as a user would: it sends key clicks to whichever widget has focus or an
 * open popup, processing events after each so the screen reacts before the next key. Helpers read
 * back cells, the status label and a one-line-per-row summary of the model, and build the same
 * summary from a freshly loaded reference model, so a test can compare incremental reading with a
 * full read. Other helpers bulk-insert generated rows with a single SQL statement and wait for
 * background reading to finish. ReadGate hands the reader a callback that blocks the reader thread
 * until the test opens it, letting a test act while a read is in progress.
 */
#include "registerharness.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QSettings>
#include <QThread>
#include <QtTest>

RegisterHarness::RegisterHarness()
{
    recreateScreen();
}

RegisterHarness::~RegisterHarness()
{
    m_screen.reset();
    // Lets events posted while the screen was torn down run now, while the application state still
    // exists.
    QApplication::processEvents();
}

void RegisterHarness::recreateScreen()
{
    // The old screen is destroyed before the new one is built, so the two never exist at once over
    // the same state.
    m_screen.reset();
    m_screen = std::make_unique<RegisterScreen>(m_fixture.app());
    m_screen->resize(1400, 700);
}

void RegisterHarness::show(const QString &accountId)
{
    m_screen->show();
    m_screen->activateWindow();
    // Key clicks go to the focus widget, which only works in an active window; the test continues
    // after the warning.
    if (!QTest::qWaitForWindowActive(m_screen.get()))
        qWarning() << "the register window did not become active";
    m_screen->setAccount(accountId);
    m_screen->table()->setFocus();
    QApplication::processEvents();
}

QWidget *RegisterHarness::focused() const
{
    // Like real key presses: an open popup (a completion list) gets them.
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup;
    QWidget *focus = QApplication::focusWidget();
    // Falls back to the table when nothing has focus, so a key is never sent to a null widget.
    return focus ? focus : m_screen->table();
}

void RegisterHarness::press(int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(focused(), Qt::Key(key), modifiers);
    QApplication::processEvents();
    // A second pass handles events posted while the first pass ran.
    QApplication::processEvents();
}

void RegisterHarness::type(const QString &text)
{
    for (const QChar c : text) {
        // One character at a time, with events in between, so completion lists update after each
        // key as in real typing.
        QTest::keyClicks(focused(), QString(c));
        QApplication::processEvents();
    }
}

void RegisterHarness::goTo(int row, int column)
{
    m_screen->table()->setCurrentIndex(m_screen->model()->index(row, column));
    m_screen->table()->setFocus();
    QApplication::processEvents();
}

QString RegisterHarness::statusText() const
{
    auto *label = m_screen->findChild<QLabel *>(QStringLiteral("statusLabel"));
    return label ? label->text() : QString();
}

QString RegisterHarness::cellText(int row, int column) const
{
    return m_screen->model()->index(row, column).data(Qt::DisplayRole).toString();
}

void RegisterHarness::typeNewRow(const Row &row)
{
    // Fields in column order; the second column is always empty, so it only receives the Return
    // that moves past it.
    const QStringList fields = {row.date, QString(), row.payee, row.category, row.memo, row.payment, row.deposit};
    m_screen->selectNewRow();
    press(Qt::Key_Return); // opens the date editor
    for (int column = 0; column < fields.size(); ++column) {
        if (!fields[column].isEmpty()) {
            if (auto *edit = qobject_cast<QLineEdit *>(focused()))
                edit->selectAll();
            type(fields[column]);
            // A completion list opened: the first Return takes its choice.
            if (QApplication::activePopupWidget())
                press(Qt::Key_Return);
        }
        // Seven fields take six Returns between them, so the last field is left with its editor
        // open for the final key.
        if (column + 1 < fields.size())
            press(Qt::Key_Return);
    }
    // Ctrl+Return finishes the row after the last field has been typed.
    press(Qt::Key_Return, Qt::ControlModifier);
}

void clearRegisterSettings()
{
    QSettings settings(QStringLiteral("Lumora"), QStringLiteral("Tallyra"));
    // Removes the register group and the dismissal flag so each test starts without choices stored
    // by an earlier one.
    settings.remove(QStringLiteral("register"));
    settings.remove(QStringLiteral("reversedOpeningDismissed"));
    settings.sync();
}

QStringList registerLines(const RegisterModel &model)
{
    QStringList lines;
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.isNewRow(row)) {
            lines.append(QStringLiteral("new row"));
            continue;
        }
        if (!model.isTransactionRow(row)) {
            lines.append(QStringLiteral("a row not read"));
            continue;
        }
        const RegisterRow &r = model.rowAt(row);
        const Transaction &t = r.transaction;
        // Each line is id, ISO date, payee, amount, running balance or "-", then C or U for the
        // cleared flag.
        lines.append(QStringLiteral("%1 %2 %3 %4 %5 %6")
                         .arg(t.id, t.date.toString(Qt::ISODate), t.payee)
                         .arg(t.amount)
                         .arg(r.runningBalance ? QString::number(*r.runningBalance) : QStringLiteral("-"),
                             t.cleared ? QStringLiteral("C") : QStringLiteral("U")));
        // Looking the row up by its id finds this very row.
        if (const int found = model.viewRowOfTransaction(t.id); found != row)
            lines.last().append(QStringLiteral(" found by its id at %1").arg(found));
    }
    // The final line holds the cleared and uncleared sums, "-" when the model has none.
    lines.append(QStringLiteral("sums %1 %2")
                     .arg(model.clearedSum() ? QString::number(*model.clearedSum()) : QStringLiteral("-"),
                         model.unclearedSum() ? QString::number(*model.unclearedSum()) : QStringLiteral("-")));
    return lines;
}

QStringList fullReadLines(AppState *app, const RegisterScreen &screen)
{
    RegisterModel reference;
    const RegisterFilter filter = screen.filter();
    // The filter is installed only when it has active criteria, so an unfiltered screen is
    // compared with an unfiltered model.
    if (filter.activeCount() > 0)
        reference.setRowFilter([filter](const Transaction &transaction) { return filter.matches(transaction); });
    reference.setLiabilityAccount(screen.model()->liabilityAccount());
    reference.setCurrency(screen.model()->currency());
    // Sort and display settings are set before the rows, and all rows are loaded at once, giving
    // the result a complete read should produce.
    reference.sort(screen.model()->sortColumn(), screen.model()->sortOrder());
    reference.setRows(app->transactionRepository()->listRegister(screen.accountId()));
    return registerLines(reference);
}

bool waitForRows(const RegisterScreen &screen)
{
    QElapsedTimer waited;
    waited.start();
    // Polls with 20 ms event slices and gives up after a minute, returning false so the test can
    // fail instead of hanging.
    while (screen.readingEarlierRows()) {
        if (waited.elapsed() > 60000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    QCoreApplication::processEvents();
    return true;
}

bool addGeneratedRows(AppFixture &f, const QString &accountId, int count, int perDay, qint64 amountScale)
{
    return f.execSql(
        QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < %1) "
            "INSERT INTO transactions (id, account_id, date, payee, memo, amount, cleared, created_at, updated_at) "
            "SELECT '%2-' || substr('000000' || ((i * 7919) % %1), -6), '%2', "
            "date('2020-01-01', '+' || (i / %3) || ' days'), 'Payee ' || (i % 13), '', "
            "((i * 37) % 2001 - 1000) * %4, i % 3 = 0, "
            "date('2020-01-01', '+' || (i / %3) || ' days') || 'T09:00:00Z', '2020-01-01T09:00:00Z' FROM n")
            .arg(QString::number(count), accountId, QString::number(perDay), QString::number(amountScale)));
}

std::optional<SmallAndBig> addSmallAndBig(AppFixture &f, int rows, int perDay, qint64 amountScale, qint64 startingBalance)
{
    // Big is built with sort order 1 and the given starting balance; Small gets a single -300 row.
    SmallAndBig accounts{f.addAccount(QStringLiteral("Small")),
        f.addAccount(QStringLiteral("Big"), AccountType::Checking, Currency::USD, startingBalance, 1)};
    f.addTransaction(accounts.small.id, QDate(2024, 1, 2), QStringLiteral("Coffee"), -300);
    if (!addGeneratedRows(f, accounts.big.id, rows, perDay, amountScale))
        return std::nullopt;
    return accounts;
}

RegisterReader::Gate ReadGate::gate()
{
    return [this](const std::function<bool()> &stale) {
        // Runs on the reader's thread: it records that thread for waitForReadEnd and releases one
        // permit so the test learns the read has arrived.
        m_lastThread.store(QThread::currentThread());
        m_arrived.release();
        // Ends on an event: the gate opens, or the read is let go. The
        // deadline only keeps a broken test from hanging.
        QDeadlineTimer deadline(60000);
        while (!m_open.load() && !deadline.hasExpired()) {
            // A read that becomes stale stops waiting at once and is counted, so a test can check
            // that it was let go.
            if (stale()) {
                ++m_leftStale;
                return;
            }
            QThread::msleep(2);
        }
    };
}

bool ReadGate::waitForArrival()
{
    // Each arrival releases one permit, so each call consumes exactly one arrival, waiting up to
    // two minutes.
    return m_arrived.tryAcquire(1, 120000);
}

void ReadGate::open()
{
    // The flag is never reset here, so once open the gate lets every later read through.
    m_open.store(true);
}

bool ReadGate::waitForReadEnd()
{
    // The reader frees its thread object on an event, which has not run yet.
    QThread *thread = m_lastThread.load();
    // False when no read has reached the gate yet, or when the thread has not finished within a
    // minute.
    return thread && thread->wait(QDeadlineTimer(60000));
}

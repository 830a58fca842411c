// Opens the real main window on a freshly filled data folder, then every
// tool window and dialog in turn, and saves a picture of each top-level
// window. Run by tools/screenshots.sh, which gives each run its own data
// folder, settings folder, language and screen size.
//
//   tallyra_screenshots OUTDIR light|dark
//
// TALLYRA_SHOTS_FONT_SCALE (a percent, as the font size preference) takes
// the pictures at another font size.
//
// OUTDIR receives NN-name.png files and shots.txt, one line per picture:
// name, size, window title, and "LARGER THAN SCREEN" where it does not fit.

#include "account/accountscreen.h"
#include "app/application.h"
#include "app/appstate.h"
#include "app/datadirectorylock.h"
#include "data/accountrepository.h"
#include "data/categoryrepository.h"
#include "data/database.h"
#include "data/preferencesrepository.h"
#include "data/reconciliationrepository.h"
#include "data/recurringrepository.h"
#include "data/splitlinerepository.h"
#include "data/transactionrepository.h"
#include "register/registermodel.h"
#include "register/registerscreen.h"
#include "register/spliteditordialog.h"
#include "register/transactionformdialog.h"
#include "screens/filechooser.h"
#include "screens/recurringformdialog.h"
#include "services/accountoperations.h"
#include "services/sampledataservice.h"
#include "support/datagenerator.h"
#include "ui/categoryformdialog.h"
#include "ui/mainwindow.h"
#include "ui/welcomescreen.h"
#include "update/artifact.h"
#include "update/updatedialog.h"
#include "update/whatsnewdialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QUuid>

#include <cstdio>
#include <functional>

namespace {

// Runs a nested event loop for the given time, so timers, paints and layouts keep being processed
// while the caller waits; every pause in this tool goes through here.
void wait(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Ids for the rows written directly into repositories, in the same brace-less UUID text form.
QString newId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// The import and backup pages ask for files: these answers stand in for
// the file dialogs, which are Qt's own and not worth a picture.
class PreparedFiles : public FileChooser
{
public:
    // The directory is where fillDataFolder writes statement.csv and statement.qif, and where
    // backups are named.
    explicit PreparedFiles(const QString &directory)
        : m_directory(directory)
    {
    }

    QString path(const QString &name) const { return QDir(m_directory).filePath(name); }

    // Any save dialog gets the name it proposed, placed in the prepared directory, without asking.
    QString saveFileName(QWidget *, const QString &, const QString &proposedName, const QString &) override
    {
        return path(proposedName);
    }
    // A filter that mentions zip gets the backup file last set through setLastBackup; every other
    // single-file request gets the prepared CSV statement.
    QString openFileName(QWidget *, const QString &, const QString &filter) override
    {
        if (filter.contains(QLatin1String("zip")))
            return m_lastBackup;
        return path(QStringLiteral("statement.csv"));
    }
    // Multiple-file requests always get just the prepared QIF statement.
    QStringList openFileNames(QWidget *, const QString &, const QString &) override
    {
        return {path(QStringLiteral("statement.qif"))};
    }

    void setLastBackup(const QString &file) { m_lastBackup = file; }

private:
    QString m_directory;
    QString m_lastBackup;
};

// Sample data, a long generated register, a split, a reconciliation and a
// deleted account, written while no window is open; then the theme.
bool fillDataFolder(const QString &theme, const QString &filesDirectory)
{
    // The lock is held only while this function runs; the unique_ptr releases it on every return
    // path, including the early failures.
    const std::unique_ptr<DataDirectoryLock> lock = Application::lockDataDirectory();
    if (!lock)
        return false;
    AppState state;
    if (!Application::initializeAppState(&state))
        return false;

    QString reason;
    SampleDataService sample(state.database(), {});
    if (!sample.loadSampleData(&reason)) {
        std::fprintf(stderr, "sample data: %s\n", qPrintable(reason));
        return false;
    }

    const QDate today = QDate::currentDate();
    // Only expense categories with a parent are kept, so the split lines use subcategories.
    const QList<Category> categories = state.categoryRepository()->listAll();
    QList<Category> expenses;
    for (const Category &category : categories) {
        if (category.type == CategoryType::Expense && !category.parentId.isEmpty())
            expenses.append(category);
    }

    DataGenerator generator;
    // The fourth generated account becomes the long register; sortOrder 3 is the mark
    // shootMainWindow later uses to find and select it.
    Account cash = generator.accounts(4).constLast();
    cash.sortOrder = 3;
    bool ok = state.accountRepository()->insert(cash);
    const QList<Transaction> rows = generator.transactions(cash.id, 150, categories, today.addYears(-2), 2);
    for (Transaction row : rows) {
        // Generated dates that land after today are pulled back to today.
        if (row.date > today)
            row.date = today;
        ok = ok && state.transactionRepository()->insert(row);
    }

    // One split purchase in the sample checking account.
    const QList<Account> accounts = state.accountRepository()->listAll();
    // The first account the repository lists holds the split and the reconciliation; with no
    // accounts listed, the generated account is used instead.
    const QString checkingId = accounts.isEmpty() ? cash.id : accounts.constFirst().id;
    Transaction split;
    split.id = newId();
    split.accountId = checkingId;
    split.date = today.addDays(-3);
    split.payee = DataGenerator::payees().value(0);
    split.memo = QStringLiteral("Weekly shop");
    split.amount = -18745;
    split.isSplit = true;
    split.createdAt = QDateTime::currentDateTimeUtc();
    split.updatedAt = split.createdAt;
    ok = ok && state.transactionRepository()->insert(split);
    QList<SplitLine> lines;
    // The three parts add up to the split's amount: -11020 + -4725 + -3000 = -18745.
    const qint64 parts[] = {-11020, -4725, -3000};
    // With fewer than three expense subcategories, fewer lines are written.
    for (int i = 0; i < 3 && i < expenses.size(); ++i) {
        SplitLine line;
        line.id = newId();
        line.transactionId = split.id;
        // Steps through the subcategories three at a time so the lines differ: with ten
        // subcategories, i = 0, 1, 2 pick 0, 3 and 6.
        line.categoryId = expenses.at(i * 3 % expenses.size()).id;
        line.amount = parts[i];
        line.memo = i == 0 ? QStringLiteral("Food") : QString();
        line.createdAt = split.createdAt;
        line.updatedAt = split.createdAt;
        lines.append(line);
    }
    ok = ok && state.splitLineRepository()->replaceForTransaction(split.id, lines);

    Reconciliation reconciliation;
    reconciliation.id = newId();
    reconciliation.accountId = checkingId;
    reconciliation.statementDate = today.addDays(-31);
    // Statement and reconciled balances are equal, so the stored reconciliation shows no
    // difference between them.
    reconciliation.statementBalance = 412350;
    reconciliation.reconciledBalance = 412350;
    reconciliation.completedAt = QDateTime::currentDateTimeUtc().addDays(-30);
    reconciliation.createdAt = reconciliation.completedAt;
    reconciliation.updatedAt = reconciliation.completedAt;
    ok = ok && state.reconciliationRepository()->insert(reconciliation);

    // The preferences list deleted accounts to restore.
    Account old = generator.accounts(2).constLast();
    old.id = newId();
    old.name = QStringLiteral("Old Savings");
    old.sortOrder = 9;
    // Created and then deleted, so the account exists only as a deleted one; && skips the delete
    // when the create failed.
    ok = ok && state.accountOperations()->createAccount(old) && state.accountOperations()->deleteAccount(old.id) == WriteResult::Written;

    // The theme comes from the command line, so one data folder gives either the light or the dark
    // pictures.
    ok = ok && state.preferencesRepository()->set(QStringLiteral("theme"), theme);
    // TALLYRA_SHOTS_FONT_SCALE=150 shows everything at that font size.
    if (const QByteArray scale = qgetenv("TALLYRA_SHOTS_FONT_SCALE"); !scale.isEmpty())
        ok = ok && state.preferencesRepository()->set(QStringLiteral("fontScale"), QString::fromLatin1(scale));

    // Files for the import page.
    QDir().mkpath(filesDirectory);
    QFile csv(QDir(filesDirectory).filePath(QStringLiteral("statement.csv")));
    ok = ok && csv.open(QIODevice::WriteOnly);
    csv.write("Date,Description,Amount,Memo\n");
    // Twelve rows, each three days older than the last; the amount for row i is -(i*731+250)/100,
    // so row 0 is -2.50, row 1 is -9.81 and row 11 is -82.91.
    for (int i = 0; i < 12; ++i) {
        csv.write(QStringLiteral("%1,%2,%3,%4\n")
                      .arg(today.addDays(-i * 3).toString(Qt::ISODate), DataGenerator::payees().value(i),
                           QString::number(-(i * 731 + 250) / 100.0, 'f', 2), DataGenerator::memoWords().value(i))
                      .toUtf8());
    }
    csv.close();
    QFile qif(QDir(filesDirectory).filePath(QStringLiteral("statement.qif")));
    ok = ok && qif.open(QIODevice::WriteOnly);
    qif.write("!Account\nNImported Card\nTCCard\n^\n!Type:CCard\n"
              "D01/05/2026\nT-42.50\nPCorner Bakery\nLFood\n^\n"
              "D01/09/2026\nT-19.99\nPStreaming Service\nLEntertainment\n^\n");
    qif.close();
    // A false result makes main exit with status 1 before any window opens.
    if (!ok)
        std::fprintf(stderr, "some generated data could not be written\n");
    return ok;
}

class Shooter
{
public:
    // Owns the numbering of pictures and the manifest; the window, state and chooser belong to
    // main.
    Shooter(const QString &outDir, MainWindow *window, AppState *state, PreparedFiles *files)
        : m_dir(outDir)
        , m_window(window)
        , m_state(state)
        , m_files(files)
        , m_manifest(QDir(outDir).filePath(QStringLiteral("shots.txt")))
    {
        // Truncated so each run's manifest lists only that run's pictures.
        m_manifest.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
    }

    void run();
    // Counts pictures that failed to appear or be written; main turns a non-zero count into exit
    // status 3.
    int missing() const { return m_missing; }

private:
    // Every call takes the next number, zero-padded to two digits, so the first picture is
    // "01-main-register" and the tenth is "10-…".
    QString nextName(const QString &name) { return QStringLiteral("%1-%2").arg(++m_number, 2, 10, QLatin1Char('0')).arg(name); }

    void save(QWidget *window, const QString &name)
    {
        const QString file = nextName(name);
        // With no screen the rectangle is invalid, and the window is then never reported as too
        // large.
        const QRect available = window->screen() ? window->screen()->availableGeometry() : QRect();
        const QSize size = window->frameGeometry().size();
        const bool tooBig = available.isValid() && (size.width() > available.width() || size.height() > available.height());
        // grab renders the widget's own contents, while the size written to the manifest is the
        // frame size.
        const bool written = window->grab().save(QDir(m_dir).filePath(file + QStringLiteral(".png")));
        // One tab-separated line, such as name, 800x600, the window title, and optionally the
        // LARGER THAN SCREEN mark.
        m_manifest.write(QStringLiteral("%1\t%2x%3\t%4%5\n")
                             .arg(file)
                             .arg(size.width())
                             .arg(size.height())
                             .arg(window->windowTitle(), tooBig ? QStringLiteral("\tLARGER THAN SCREEN") : QString())
                             .toUtf8());
        // Flushed after each line so the manifest stays readable if a later step hangs or crashes.
        m_manifest.flush();
        if (!written)
            noteMissing(file, QStringLiteral("not written"));
    }

    // Records a failure in the manifest and on standard error; the count decides the exit status.
    void noteMissing(const QString &file, const QString &why)
    {
        ++m_missing;
        m_manifest.write(QStringLiteral("%1\tMISSING: %2\n").arg(file, why).toUtf8());
        m_manifest.flush();
        std::fprintf(stderr, "%s: %s\n", qPrintable(file), qPrintable(why));
    }

    // A snapshot of the visible top-level widgets, taken before and during each shot to spot the
    // one that is new.
    static QSet<QWidget *> visibleWindows()
    {
        QSet<QWidget *> shown;
        const QList<QWidget *> windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            if (window->isVisible())
                shown.insert(window);
        }
        return shown;
    }

    // The window that `open` brings up, modal (its event loop runs while
    // the picture is taken) or not; closed afterwards unless `keep` is set,
    // when it is returned.
    QWidget *shoot(const QString &name, const std::function<void()> &open, bool keep = false)
    {
        const QSet<QWidget *> before = visibleWindows();
        QWidget *found = nullptr;
        QWidget *candidate = nullptr;
        int ticks = 0;
        int settled = 0;
        QTimer poll;
        poll.setInterval(50);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            ++ticks;
            // A modal widget that was already up before the shot does not count; the search then
            // falls back to any newly visible top-level window.
            QWidget *window = QApplication::activeModalWidget();
            if (!window || before.contains(window)) {
                window = nullptr;
                const QSet<QWidget *> now = visibleWindows();
                for (QWidget *shown : now) {
                    // Menus are skipped so a pop-up menu is never taken for the new window; among
                    // several new windows, the last one the set yields wins.
                    if (!before.contains(shown) && !qobject_cast<QMenu *>(shown))
                        window = shown;
                }
            }
            // A different candidate restarts the settle count, so only a window that stays the
            // same is saved.
            if (window != candidate) {
                candidate = window;
                settled = 0;
            }
            // Give a window time for its first paint and late layouts.
            if (candidate && ++settled >= 8) {
                poll.stop();
                found = candidate;
                save(found, name);
                if (!keep)
                    closeWindow(found);
            } else if (ticks > 200) {
                poll.stop();
            }
        });
        poll.start();
        // If open blocks in a dialog's own event loop, the timer still fires inside it, and
        // closeWindow ending the dialog lets open return.
        open();
        // For windows that open without blocking, this waits here until the poll has saved the
        // window or given up.
        while (poll.isActive())
            wait(20);
        if (!found) {
            // The missing picture still takes its number, so the numbers of later pictures do not
            // shift.
            noteMissing(nextName(name), QStringLiteral("no window appeared"));
            return nullptr;
        }
        // Lets the close and any deletion finish before the next shot takes its snapshot of
        // visible windows.
        wait(100);
        return found;
    }

    static void closeWindow(QWidget *window)
    {
        // done(Rejected) ends the dialog as if cancelled, returns from any exec it runs, and
        // deletes it when WA_DeleteOnClose is set.
        if (auto *dialog = qobject_cast<QDialog *>(window))
            dialog->done(QDialog::Rejected);
        else
            window->close();
    }

    // A window that is already shown, after a change of tab or page.
    void again(QWidget *window, const QString &name)
    {
        // The same 400 ms the poll in shoot allows, so the change of tab or page is painted before
        // the picture.
        wait(400);
        save(window, name);
    }

    template<typename T>
    T *child(QWidget *window, const char *objectName)
    {
        // A null window is accepted and gives null, so callers can chain a failed shoot straight
        // into this lookup; each miss is reported on standard error.
        T *found = window ? window->findChild<T *>(QLatin1String(objectName)) : nullptr;
        if (!found)
            std::fprintf(stderr, "no %s in %s\n", objectName, window ? window->metaObject()->className() : "nothing");
        return found;
    }

    // A dialog made here, as the window it belongs to would make it.
    QWidget *shootDialog(const QString &name, QDialog *dialog)
    {
        // Created with new by the caller; deleted when closeWindow ends it.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        // open shows the dialog window-modal and returns at once, so the poll in shoot finds it.
        return shoot(name, [dialog] { dialog->open(); });
    }

    void shootMainWindow();
    void shootRegisterDialogs();
    void shootToolWindows();
    void shootPreferences();
    void shootHelpAndOnline();
    void shootRefusedSave();
    void saveScreen(const QString &file);

    QString m_dir;
    MainWindow *m_window;
    AppState *m_state;
    PreparedFiles *m_files;
    QFile m_manifest;
    int m_number = 0;
    int m_missing = 0;
};

void Shooter::shootMainWindow()
{
    // Gives the main window time for its first paint and layouts before the first picture.
    wait(800);
    save(m_window, QStringLiteral("main-register"));
    QStackedWidget *pages = m_window->pageStack();
    QWidget *current = pages->currentWidget();
    // The welcome and empty-state pages are shown in the same window, then the page that was
    // current is put back.
    pages->setCurrentWidget(m_window->welcomeScreen());
    again(m_window, QStringLiteral("main-welcome"));
    pages->setCurrentWidget(m_window->emptyStatePage());
    again(m_window, QStringLiteral("main-no-account"));
    pages->setCurrentWidget(current);

    // Named by place, so that each language's pictures pair up.
    const QList<QAction *> menus = m_window->menuBar()->actions();
    int number = 0;
    for (QAction *action : menus) {
        QMenu *menu = action->menu();
        if (!menu)
            continue;
        // Menus are numbered by their place in the menu bar rather than by title, so file names
        // match across languages.
        const QString title = QString::number(++number);
        // Pops the menu under its entry in the menu bar; the menu is hidden again once its picture
        // is saved.
        menu->popup(m_window->menuBar()->mapToGlobal(m_window->menuBar()->actionGeometry(action).bottomLeft()));
        again(menu, QStringLiteral("menu-") + title);
        menu->hide();
    }

    // The long generated register.
    const QList<Account> accounts = m_state->accountRepository()->listAll();
    for (const Account &account : accounts) {
        // sortOrder 3 marks the long generated account that fillDataFolder inserted.
        if (account.sortOrder == 3)
            m_window->selectAccount(account.id);
    }
    again(m_window, QStringLiteral("main-register-long"));
    // Back to the first listed account, the one that holds the split purchase, for the register
    // dialogs that follow.
    m_window->selectAccount(accounts.constFirst().id);
    wait(200);
}

void Shooter::shootRegisterDialogs()
{
    RegisterScreen *page = m_window->registerScreen();
    // The current account is the first one listed, selected at the end of shootMainWindow; that is
    // the account that holds the split.
    const QString accountId = m_state->currentAccountId();
    shoot(QStringLiteral("register-filter"), [this] {
        if (auto *button = child<QAbstractButton>(m_window->registerScreen(), "filterButton"))
            button->click();
    });

    // The split purchase the data folder holds.
    Transaction split;
    // The last split row in the account's list is the one used.
    const QList<Transaction> rows = m_state->transactionRepository()->listByAccount(accountId);
    for (const Transaction &row : rows) {
        if (row.isSplit)
            split = row;
    }
    // The model's view row of the split is what the details, edit and memorize actions work on.
    const int row = page->model()->viewRowOfTransaction(split.id);
    shoot(QStringLiteral("transaction-details"), [page, row] { page->showDetailsForRow(row); });
    shoot(QStringLiteral("transaction-form-edit"), [page, row] { page->editRowInDialog(row); });
    shootDialog(QStringLiteral("transaction-form-new"), new TransactionFormDialog(m_state, accountId, m_window));
    // If the account is not found, the split editor is given US dollars.
    const std::optional<Account> account = m_state->accountRepository()->findById(accountId);
    shootDialog(QStringLiteral("split-editor"),
                new SplitEditorDialog(m_state, split.amount, m_state->splitLineRepository()->listByTransaction(split.id),
                                      account ? account->currency : Currency::USD, m_window));
    shoot(QStringLiteral("memorize-transaction"), [page, row] { page->memorizeRow(row); });

    shoot(QStringLiteral("account-new"), [this] { m_window->showNewAccountDialog(); });
    shoot(QStringLiteral("account-edit"), [this] { m_window->showEditAccountDialog(); });
    // The delete question is ended by closeWindow as rejected.
    shoot(QStringLiteral("account-delete-question"), [this] { m_window->deleteCurrentAccount(); });
    shoot(QStringLiteral("account-share-signed-out"), [this] { m_window->showShareAccountDialog(); });
}

void Shooter::shootToolWindows()
{
    shoot(QStringLiteral("reconcile"), [this] { m_window->showReconciliationWindow(); });
    shoot(QStringLiteral("reconciliation-history"), [this] { m_window->showReconciliationHistoryWindow(); });

    // Kept open so its own button can open the new-rule form; closed once the form has been
    // pictured.
    QWidget *recurring = shoot(QStringLiteral("recurring"), [this] { m_window->showRecurringWindow(); }, true);
    shoot(QStringLiteral("recurring-form-new"), [this, recurring] {
        if (auto *button = child<QAbstractButton>(recurring, "newRecurringButton"))
            button->click();
    });
    const QList<RecurringTransaction> rules = m_state->recurringRepository()->listAll();
    // The edit form is only pictured when the data folder holds at least one recurring rule.
    if (!rules.isEmpty())
        shootDialog(QStringLiteral("recurring-form-edit"), new RecurringFormDialog(m_state, rules.constFirst(), m_window));
    if (recurring)
        recurring->close();

    QWidget *import = shoot(QStringLiteral("import"), [this] { m_window->showImportWindow(); }, true);
    if (import) {
        if (auto *browse = child<QAbstractButton>(import, "browseButton")) {
            // Browse asks the prepared chooser, which answers with a file from the prepared
            // folder, so the preview fills without a file dialog.
            browse->click();
            again(import, QStringLiteral("import-csv-preview"));
            if (auto *qif = child<QRadioButton>(import, "qifRadio")) {
                // Switching to QIF and browsing again shows the QIF page with the prepared QIF
                // statement.
                qif->setChecked(true);
                browse->click();
                again(import, QStringLiteral("import-qif"));
            }
        }
        import->close();
    }

    QWidget *search = shoot(QStringLiteral("search"), [this] { m_window->showSearchWindow(); }, true);
    if (auto *field = child<QLineEdit>(search, "searchEdit")) {
        // Any text containing "a" matches many generated rows; the wait lets the results arrive
        // before the picture.
        field->setText(QStringLiteral("a"));
        wait(600);
        again(search, QStringLiteral("search-results"));
    }
    if (search)
        search->close();

    QWidget *reports = shoot(QStringLiteral("reports"), [this] { m_window->showReportsWindow(); }, true);
    if (auto *tabs = child<QTabWidget>(reports, "reportTabs")) {
        // The first picture already shows the tab the window opened on, so only the other tabs are
        // pictured, named by position starting at 1.
        const int opened = tabs->currentIndex();
        for (int tab = 0; tab < tabs->count(); ++tab) {
            if (tab == opened)
                continue;
            tabs->setCurrentIndex(tab);
            again(reports, QStringLiteral("reports-tab%1").arg(tab + 1));
        }
    }
    if (reports)
        reports->close();

    QWidget *categories = shoot(QStringLiteral("categories"), [this] { m_window->showCategoriesWindow(); }, true);
    shoot(QStringLiteral("category-form-new"), [this, categories] {
        if (auto *button = child<QAbstractButton>(categories, "newCategoryButton"))
            button->click();
    });
    const QList<Category> all = m_state->categoryRepository()->listAll();
    // The first category that has a parent is used for the edit form, with its parent's name; the
    // loop stops there.
    for (const Category &category : all) {
        if (category.parentId.isEmpty())
            continue;
        const std::optional<Category> parent = m_state->categoryRepository()->findById(category.parentId);
        shootDialog(QStringLiteral("category-form-edit"),
                    new CategoryFormDialog(category, parent ? parent->name : QString(), m_window));
        break;
    }
    if (categories)
        categories->close();

    shoot(QStringLiteral("payees"), [this] { m_window->showPayeesWindow(); });
}

void Shooter::shootPreferences()
{
    QWidget *settings = shoot(QStringLiteral("preferences"), [this] { m_window->showSettingsWindow(); }, true);
    // A missing settings window or side list ends the preferences shots here.
    auto *pages = child<QListWidget>(settings, "settingsSideList");
    if (!pages)
        return;
    // Page 0 is already in the "preferences" picture, so the loop starts at 1 and names pages from
    // 2.
    for (int page = 1; page < pages->count(); ++page) {
        pages->setCurrentRow(page);
        again(settings, QStringLiteral("preferences-page%1").arg(page + 1));
    }
    pages->setCurrentRow(0);
    wait(200);
    shoot(QStringLiteral("preferences-accent"),
          [settings] { QMetaObject::invokeMethod(settings, "openAccentDialog"); });
    pages->setCurrentRow(2);
    // This becomes the file the chooser gives for a zip filter: the prepared folder, named with
    // today's date in ISO form.
    m_files->setLastBackup(m_files->path(QStringLiteral("tallyra-backup-%1.zip")
                                             .arg(QDate::currentDate().toString(Qt::ISODate))));
    shoot(QStringLiteral("backup-export-done"), [settings] { QMetaObject::invokeMethod(settings, "exportBackup"); });
    shoot(QStringLiteral("backup-import-mode"), [settings] { QMetaObject::invokeMethod(settings, "importBackup"); });
    settings->close();
}

void Shooter::shootHelpAndOnline()
{
    shoot(QStringLiteral("about"), [this] { m_window->showAbout(); });
    shoot(QStringLiteral("keyboard-shortcuts"), [this] { m_window->showKeyboardShortcuts(); });
    const QString version = QCoreApplication::applicationVersion();
    shootDialog(QStringLiteral("whats-new"),
                new LumoUpdate::WhatsNewDialog(QStringLiteral("## %1\n\n- Faster register\n- Reports export\n\n"
                                                              "### Fixes\n\n- Split lines keep their memo\n")
                                                   .arg(version),
                                               version, version, QStringLiteral("Lumora Tallyra"), m_window));
    LumoUpdate::Artifact artifact;
    artifact.version = QStringLiteral("99.0.0");
    artifact.releasedAt = QDateTime::currentDateTimeUtc();
    artifact.url = QUrl(QStringLiteral("http://127.0.0.1:9/tallyra-99.0.0.tar.gz"));
    // 48 MiB, that is 50331648 bytes.
    artifact.size = 48 * 1024 * 1024;
    shootDialog(QStringLiteral("update-offer"),
                new LumoUpdate::UpdateDialog(artifact, version, QStringLiteral("Lumora Tallyra"), m_window));

    // The online account window, as it opens without a connection.
    auto *account = new LumoAccount::AccountScreen(m_state->onlineClient());
    account->setAttribute(Qt::WA_DeleteOnClose);
    // A child of the main window, yet shown as a separate top-level window because of the
    // Qt::Window flag.
    account->setParent(m_window, Qt::Window);
    account->setWindowTitle(QCoreApplication::translate("MainWindow", "Lumora Account"));
    account->resize(600, 550);
    // Refreshed before it is shown, so the picture is of the screen as it looks without a
    // connection.
    account->refresh();
    shoot(QStringLiteral("online-account-profile"), [account] { account->show(); }, true);
    const LumoAccount::AccountScreen::Tab tabs[] = {LumoAccount::AccountScreen::Group,
                                                   LumoAccount::AccountScreen::Devices,
                                                   LumoAccount::AccountScreen::Security,
                                                   LumoAccount::AccountScreen::Privacy};
    const char *names[] = {"group", "devices", "security", "privacy"};
    // The four tabs and their file names are paired by index in the two arrays.
    for (int i = 0; i < 4; ++i) {
        account->showTab(tabs[i]);
        again(account, QStringLiteral("online-account-") + QLatin1String(names[i]));
    }
    account->close();
}

void Shooter::run()
{
    shootMainWindow();
    shootRegisterDialogs();
    shootToolWindows();
    shootPreferences();
    shootHelpAndOnline();
    // The main window filling the screen, as after maximizing it.
    m_window->setGeometry(m_window->screen()->availableGeometry());
    again(m_window, QStringLiteral("main-register-screen-size"));

    // Last: the register's new row with its editors open, then the category
    // completion list, a pop-up that only a picture of the screen shows.
    m_window->activateWindow();
    RegisterScreen *page = m_window->registerScreen();
    page->beginNewTransaction();
    again(m_window, QStringLiteral("register-new-row"));
    // Moves the focus once per column from the date column up to, but not including, the category
    // column.
    for (int cell = RegisterModel::DateColumn; cell < RegisterModel::CategoryColumn; ++cell)
        page->focusNextCell();
    wait(200);
    if (QWidget *editor = QApplication::focusWidget())
        QTest::keyClicks(editor, QStringLiteral("In"));
    wait(600);
    // Takes its number before the screen is grabbed, in the same way as save does.
    const QString file = nextName(QStringLiteral("register-category-completion-screen"));
    saveScreen(file);
    shootRefusedSave();
}

void Shooter::saveScreen(const QString &file)
{
    // grabWindow(0) takes the whole screen, pop-ups included; the manifest line says "screen"
    // instead of a size.
    if (m_window->screen()->grabWindow(0).save(QDir(m_dir).filePath(file + QStringLiteral(".png"))))
        m_manifest.write(QStringLiteral("%1\tscreen\n").arg(file).toUtf8());
    else
        noteMissing(file, QStringLiteral("not written"));
}

// A row the register refuses to save, a category typo: the message shows
// under the register, and the window stays as wide as it was.
void Shooter::shootRefusedSave()
{
    const auto press = [](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Keys go to an open pop-up first, such as a completion list, and otherwise to the focused
        // widget.
        QWidget *target = QApplication::activePopupWidget();
        if (!target)
            target = QApplication::focusWidget();
        if (target)
            QTest::keyClick(target, Qt::Key(key), modifiers);
        wait(150);
    };
    // Two Escapes close the completion list and the editor left open by run.
    press(Qt::Key_Escape);
    press(Qt::Key_Escape);
    m_window->activateWindow();
    wait(200);
    // Measured before the save attempt so a change in width can be reported afterwards.
    const int widthBefore = m_window->frameGeometry().width();
    RegisterScreen *page = m_window->registerScreen();
    page->selectNewRow();
    press(Qt::Key_Return); // opens the date editor on the new row
    // Put in the row as typed: completion lists that come and go on a
    // screen without a window manager take the focus from the window.
    RegisterModel::EditBuffer &row = page->model()->buffer();
    row.payee = QStringLiteral("Quickfill Gas");
    // The category name is not a known one and its id is cleared, so the save is refused.
    row.category = QStringLiteral("Fuell");
    row.categoryId.clear();
    row.payment = QStringLiteral("42.00");
    // Control+Return asks the register to save the row.
    press(Qt::Key_Return, Qt::ControlModifier);
    again(m_window, QStringLiteral("register-refused-category"));
    saveScreen(nextName(QStringLiteral("register-refused-category-screen")));
    const int widthAfter = m_window->frameGeometry().width();
    // A change in width is only reported on standard error; it does not change the exit status.
    if (widthAfter != widthBefore)
        std::fprintf(stderr, "the refused save widened the window from %d to %d\n", widthBefore, widthAfter);
}

} // namespace

int main(int argc, char *argv[])
{
    Application app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // Exactly two arguments after the program name; anything else exits with status 2.
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: tallyra_screenshots OUTDIR light|dark\n");
        return 2;
    }
    const QString outDir = arguments.at(1);
    QDir().mkpath(outDir);
    // Background checks are turned off so nothing outside the tool's own sequence opens or changes
    // a window during the shots.
    Application::setBackgroundChecksEnabled(false);

    // The import and backup files live in a folder inside the data directory that fillDataFolder
    // has just filled.
    const QString files = QDir(dataDirectory()).filePath(QStringLiteral("screenshot-files"));
    if (!fillDataFolder(arguments.at(2), files))
        return 1;
    PreparedFiles chooser(files);
    // From here on the application's file requests are answered by the prepared chooser; it is
    // unset after the run because the chooser lives only on this stack frame.
    FileChooser::setCurrent(&chooser);

    int missing = 0;
    // Runs once the event loop inside app.run has started, when the main window can be found.
    QTimer::singleShot(0, &app, [&app, &outDir, &chooser, &missing] {
        MainWindow *window = app.mainWindow();
        auto *state = app.findChild<AppState *>();
        if (!window || !state) {
            std::fprintf(stderr, "the main window did not open\n");
            QCoreApplication::exit(1);
            return;
        }
        Shooter shooter(outDir, window, state, &chooser);
        shooter.run();
        missing = shooter.missing();
        // Exit status 0 when every picture was saved, 3 when any is missing, and 1 when the main
        // window or state is not found.
        QCoreApplication::exit(missing == 0 ? 0 : 3);
    });
    const int result = app.run();
    FileChooser::setCurrent(nullptr);
    return result;
}

// The longest freeze of the main window, as a person meets it, at a million
// transactions (the register books: 20 accounts, the biggest holding half):
// the longest gap of a 5 ms timer on the window's thread from a real click
// or key until what it set off has shown, background reads and writes
// included, against the 100 ms a person does not notice. Each path runs
// through the real widgets: the account list, the register's column
// headers, its keys, the preferences' two-line box, Export Backup and
// Import Backup buttons (their dialogs answered through their buttons), the
// reports' tabs and the search field. The export, the report and the search begin right after a
// click on the big account, whose rows the register reads meanwhile. Each
// line is the longest gap of a few runs. Off screen unless QT_QPA_PLATFORM
// says otherwise: "QT_QPA_PLATFORM=xcb tools/with-xvfb.sh" measures a real
// X window.

#include "benchbooks.h"
#include "benchrestore.h"
#include "benchutil.h"
#include "benchwindow.h"
#include "stallmeter.h"

#include "app/application.h"
#include "app/appstate.h"
#include "data/preferencesrepository.h"
#include "register/registerfilter.h"
#include "register/registermodel.h"
#include "register/registerscreen.h"
#include "register/registertableview.h"
#include "screens/reportsscreen.h"
#include "screens/searchscreen.h"
#include "screens/settingsscreen.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using namespace Bench;

namespace {

constexpr int kBiggest = 500000;
constexpr int kRuns = 3;
constexpr int kExportRuns = 2;

void settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// Turns the event loop, without spinning, while `busy` says so.
void waitWhile(const std::function<bool()> &busy)
{
    QTimer wake;
    wake.start(20);
    QElapsedTimer waited;
    waited.start();
    settle();
    while (busy() && waited.elapsed() < 600000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    settle();
}

// The program's own main window, as Application::run() shows it.
class Window
{
public:
    explicit Window(MainWindow *window)
        : m_window(*window)
    {
        m_window.resize(1400, 900);
        m_window.activateWindow();
        if (!QTest::qWaitForWindowActive(&m_window))
            std::fprintf(stderr, "the main window did not become active\n");
        waitForReads();
    }

    MainWindow &main() { return m_window; }
    RegisterScreen *screen() const { return m_window.registerScreen(); }
    RegisterModel *model() const { return screen()->model(); }
    bool reading() const { return screen()->readingEarlierRows(); }

    void waitForReads() { waitWhile([this] { return reading(); }); }

    void clickAccount(const QString &accountId) { Bench::clickAccount(m_window, accountId); }

    // Opens the account and waits until all of it is read, no cell being
    // typed into: an open editor holds a reload back.
    void open(const QString &accountId)
    {
        if (screen()->accountId() != accountId)
            clickAccount(accountId);
        for (int i = 0; i < 3 && screen()->table()->isEditing(); ++i) {
            if (QWidget *editor = screen()->table()->openEditor())
                QTest::keyClick(editor->focusWidget() ? editor->focusWidget() : editor, Qt::Key_Escape);
            settle();
        }
        waitForReads();
    }

    void clickHeader(int column)
    {
        QHeaderView *header = screen()->table()->horizontalHeader();
        const QPoint where(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
            header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, where);
    }

    // Clicks the balance of the transaction halfway down the rows on screen,
    // as a person looking at it would: it becomes the current row, no cell
    // editor opens.
    void clickRowOnScreen()
    {
        RegisterTableView *table = screen()->table();
        const int row = table->rowAt(table->viewport()->height() / 2);
        const QRect cell = table->visualRect(model()->index(row, RegisterModel::BalanceColumn));
        if (row < 0 || !model()->isTransactionRow(row) || cell.isEmpty()) {
            std::fprintf(stderr, "no transaction halfway down the register\n");
            return;
        }
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        settle();
    }

    // Clicks the column's header until the rows are sorted by it, in the
    // order given, and read.
    void sortBy(int column, Qt::SortOrder order)
    {
        for (int click = 0; click < 3 && (model()->sortColumn() != column || model()->sortOrder() != order); ++click) {
            clickHeader(column);
            waitForReads();
        }
    }

private:
    MainWindow &m_window;
};

void clickTab(QTabWidget *tabs, int index)
{
    QTabBar *bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
}

// The paths named on the command line; none names every path.
QStringList chosenPaths;

// Runs `prepare` (not measured) and `measure` `runs` times; prints the
// longest gap of all runs against 100 ms, and the most CPU time the window's
// thread spent within one gap (what the gap holds of its own work, on a busy
// machine as on a quiet one).
void measurePath(const char *name, int runs, const std::function<void()> &prepare,
    const std::function<Stall()> &measure)
{
    if (!chosenPaths.isEmpty() && !chosenPaths.contains(QLatin1String(name)))
        return;
    Stall worst;
    for (int run = 0; run < runs; ++run) {
        prepare();
        const Stall stall = measure();
        std::fprintf(stderr, "  %s run %d: gap %.1f ms (window thread busy %.1f ms of it; busiest gap %.1f ms)\n",
            name, run + 1, stall.gapMs, stall.gapCpuMs, stall.busiestCpuMs);
        worst.gapMs = std::max(worst.gapMs, stall.gapMs);
        worst.busiestCpuMs = std::max(worst.busiestCpuMs, stall.busiestCpuMs);
    }
    printStallVs100ms(QByteArray(name).append("_1m_stall_vs_100ms").constData(), worst.gapMs);
    std::printf("%s_1m_window_thread_busiest_gap: %.1f ms\n", name, worst.busiestCpuMs);
    std::fflush(stdout);
}

// Every path, in the running program; false when the window was not found.
bool measurePaths(Application &application, const QString &folder, const QString &big, const QString &small)
{
    DrivenProgram program(application, folder);
    if (!program.found())
        return false;
    MainWindow *mainWindow = program.window;
    AppState *state = program.state;
    BackupFileChooser &chooser = program.chooser;
    AnsweredPrompts &prompts = program.prompts;
    PreferencesRepository *preferences = state->preferencesRepository();

    Window window(mainWindow);
    std::fprintf(stderr, "The window shows the books.\n");
    const auto shows = [&window](const QString &accountId) {
        return [&window, accountId] { return window.screen()->accountId() == accountId && !window.reading(); };
    };

    // In the register's paths the cursor stands on a transaction in view,
    // as after a person clicked it.

    // Sorted by amount, a click on the Date header.
    measurePath("window_sort_back_to_date", kRuns,
        [&] {
            window.open(big);
            window.sortBy(RegisterModel::PaymentColumn, Qt::DescendingOrder);
            window.clickRowOnScreen();
        },
        [&] {
            return measureWithTail([&] { window.clickHeader(RegisterModel::DateColumn); }, [&] {
                return window.model()->sortColumn() == RegisterModel::DateColumn && !window.reading();
            });
        });

    // From the small account to the big one, the register sorted by amount;
    // then back to the small one from the big one so sorted.
    measurePath("window_open_big_sorted_by_amount", kRuns,
        [&] {
            window.open(small);
            window.sortBy(RegisterModel::PaymentColumn, Qt::DescendingOrder);
            window.clickRowOnScreen();
        },
        [&] { return measureWithTail([&] { window.clickAccount(big); }, shows(big)); });
    measurePath("window_open_small_sorted_by_amount", kRuns,
        [&] {
            window.open(big);
            window.sortBy(RegisterModel::PaymentColumn, Qt::DescendingOrder);
            window.clickRowOnScreen();
        },
        [&] { return measureWithTail([&] { window.clickAccount(small); }, shows(small)); });
    window.open(small);
    window.sortBy(RegisterModel::DateColumn, Qt::AscendingOrder);

    // From the small account to the big one, which lists the last year only.
    RegisterFilter lastYear;
    lastYear.dateFrom = QDate::currentDate().addYears(-1);
    lastYear.dateTo = QDate::currentDate();
    measurePath("window_open_big_date_filter", kRuns,
        [&] {
            window.open(small);
            window.clickRowOnScreen();
            preferences->set(RegisterFilter::preferenceKey(big), lastYear.toJson());
        },
        [&] { return measureWithTail([&] { window.clickAccount(big); }, shows(big)); });
    preferences->remove(RegisterFilter::preferenceKey(big));
    window.open(small);

    // A row typed into the big account, all of it read, saved with Ctrl+Return.
    int saved = 0;
    QString payee;
    measurePath("window_save_typed_row", kRuns,
        [&] {
            window.open(big);
            payee = QStringLiteral("Window payee %1").arg(++saved);
            typeNewRow(window.screen(), QDate::currentDate().toString(QStringLiteral("M/d/yyyy")), payee,
                QStringLiteral("12.%1").arg(10 + saved));
        },
        [&] {
            return measureWithTail([&] { pressKey(Qt::Key_Return, Qt::ControlModifier); },
                [&] { return showsSavedRow(window.screen(), payee); });
        });

    // The preferences' "Two-line rows", the big account in the register.
    window.main().showSettingsWindow();
    settle();
    auto *settings = window.main().findChild<SettingsScreen *>();
    auto *twoLine = settings ? settings->findChild<QCheckBox *>(QStringLiteral("twoLineCheck")) : nullptr;
    if (!twoLine) {
        std::fprintf(stderr, "no two-line box\n");
        return false;
    }
    bool sawRead = false;
    measurePath("window_two_line_toggle", kRuns,
        [&] {
            window.open(big);
            window.clickRowOnScreen();
            window.main().showSettingsWindow();
            showSettingsPageOf(settings, twoLine);
            sawRead = false;
        },
        [&] {
            return measureWithTail([&] { QTest::mouseClick(twoLine, Qt::LeftButton); }, [&] {
                sawRead = sawRead || window.reading();
                return sawRead && !window.reading();
            }, 60000);
        });
    if (twoLine->isChecked())
        QTest::mouseClick(twoLine, Qt::LeftButton);
    window.waitForReads();

    // The next paths begin right after a click on the big account, as a
    // person goes on without waiting for its rows: the register reads them
    // meanwhile, and the measurement lasts until they are listed too.
    const auto showsBig = shows(big);

    // The preferences' Export Backup, until the window's message that it is
    // saved has been answered.
    auto *exportButton = settings->findChild<QPushButton *>(QStringLiteral("exportBackupButton"));
    int messagesBefore = 0;
    measurePath("window_backup_export", kExportRuns,
        [&] {
            window.open(small);
            window.main().showSettingsWindow();
            showSettingsPageOf(settings, exportButton);
            messagesBefore = prompts.messages;
        },
        [&] {
            return measureWithTail(
                [&] {
                    window.clickAccount(big);
                    QTest::mouseClick(exportButton, Qt::LeftButton);
                },
                [&] { return prompts.messages > messagesBefore && !QApplication::activeModalWidget() && showsBig(); });
        });
    settings->hide();

    // Reports: the Account Summary tab clicked after the data changed.
    window.main().showReportsWindow();
    auto *reports = window.main().findChild<ReportsScreen *>();
    auto *tabs = reports ? reports->findChild<QTabWidget *>(QStringLiteral("reportTabs")) : nullptr;
    if (!tabs) {
        std::fprintf(stderr, "no report tabs\n");
        return false;
    }
    const auto reportsIdle = [reports] { waitWhile([reports] { return reports->isBusy(); }); };
    measurePath("window_account_summary_tab", kRuns,
        [&] {
            window.open(small);
            clickTab(tabs, ReportsScreen::CategorySpendingTab);
            window.main().showReportsWindow();
            reportsIdle();
        },
        [&] {
            return measureWithTail(
                [&] {
                    window.clickAccount(big);
                    clickTab(tabs, ReportsScreen::AccountSummaryTab);
                },
                [&] { return !reports->isBusy() && showsBig(); });
        });
    reports->hide();

    // Search: a common word typed into the search field, until its rows show.
    window.main().showSearchWindow();
    auto *search = window.main().findChild<SearchScreen *>();
    auto *searchEdit = search ? search->findChild<QLineEdit *>(QStringLiteral("searchEdit")) : nullptr;
    if (!searchEdit) {
        std::fprintf(stderr, "no search field\n");
        return false;
    }
    const QString word = DataGenerator::payees().first().section(u' ', 0, 0);
    bool sawSearch = false;
    measurePath("window_search_results", kRuns,
        [&] {
            window.open(small);
            window.main().showSearchWindow();
            searchEdit->clear();
            QElapsedTimer cleared;
            cleared.start();
            waitWhile([&] { return search->isSearching() || cleared.elapsed() < 500; });
            sawSearch = false;
        },
        [&] {
            return measureWithTail(
                [&] {
                    window.clickAccount(big);
                    QTest::keyClicks(searchEdit, word);
                },
                [&] {
                    sawSearch = sawSearch || search->isSearching();
                    return sawSearch && !search->isSearching() && search->model()->rowCount() > 0 && showsBig();
                });
        });

    search->hide();

    // The preferences' Import Backup of a backup of the whole books, every
    // row replaced, until its message has been answered and the big
    // account, read again, shows.
    if (chosenPaths.isEmpty() || chosenPaths.contains(QLatin1String("restore"))) {
        chooser.openPath = QDir(folder).filePath(QStringLiteral("restore.zip"));
        if (!exportBackupTo(state, chooser.openPath))
            return false;
    }
    measurePath("restore", 1,
        [&] {
            window.open(big);
            window.main().showSettingsWindow();
            messagesBefore = prompts.messages;
        },
        [&] {
            return measureRestore(settings, state, [&] { return prompts.messages > messagesBefore; }, showsBig);
        });

    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir dir;
    useTemporaryProgramDirectory(dir);
    Application application(argc, argv);
    Application::setBackgroundChecksEnabled(false);
    chosenPaths = QApplication::arguments().mid(1);

    const QList<Account> accounts = createBooks(dir.filePath(QStringLiteral("tallyra.db")), kBiggest);
    // Measured once the program runs: its window shown, its event loop turning.
    QTimer::singleShot(0, &application, [&] {
        const bool measured = measurePaths(application, dir.path(), accounts[0].id, accounts[1].id);
        application.exit(measured ? 0 : 1);
    });
    return application.run();
}

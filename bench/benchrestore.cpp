// How long a backup restore of 100k transactions holds the window: the
// longest gap of a 5 ms timer on the window's thread from a click on the
// preferences' Import Backup, a backup of the whole books restored over them
// (every row replaced, its dialogs answered through their buttons), until its
// message has been answered and the register has read again, against the
// 100 ms a person does not notice. In the running program, off screen unless
// QT_QPA_PLATFORM says otherwise. The same path at a million transactions is
// "restore" in bench_window_stalls.

#include "benchbooks.h"
#include "benchrestore.h"
#include "benchutil.h"
#include "benchwindow.h"
#include "stallmeter.h"

#include "app/application.h"
#include "app/appstate.h"
#include "register/registerscreen.h"
#include "screens/settingsscreen.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

using namespace Bench;

namespace {

// About 100k transactions in all, transfer legs included.
constexpr int kBiggest = 47620;
constexpr int kRuns = 3;

bool measure(Application &application, const QString &folder)
{
    DrivenProgram program(application, folder);
    if (!program.found())
        return false;
    MainWindow *window = program.window;
    AppState *state = program.state;
    BackupFileChooser &chooser = program.chooser;
    AnsweredPrompts &prompts = program.prompts;
    window->resize(1400, 900);
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        std::fprintf(stderr, "the main window did not become active\n");
    const auto reading = [window] { return window->registerScreen()->readingEarlierRows(); };
    while (reading())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);

    chooser.openPath = QDir(folder).filePath(QStringLiteral("restore-100k.zip"));
    if (!exportBackupTo(state, chooser.openPath))
        return false;
    window->showSettingsWindow();
    auto *settings = window->findChild<SettingsScreen *>();
    if (!settings) {
        std::fprintf(stderr, "no preferences window\n");
        return false;
    }

    std::vector<double> times;
    Stall worst;
    for (int run = 0; run < kRuns; ++run) {
        const int messagesBefore = prompts.messages;
        QElapsedTimer clock;
        clock.start();
        const Stall stall = measureRestore(settings, state, [&] { return prompts.messages > messagesBefore; },
            [&] { return !reading(); });
        times.push_back(double(clock.elapsed() - kTailMs));
        std::fprintf(stderr, "  run %d: gap %.1f ms (window thread busy %.1f ms of it; busiest gap %.1f ms)\n",
            run + 1, stall.gapMs, stall.gapCpuMs, stall.busiestCpuMs);
        worst.gapMs = std::max(worst.gapMs, stall.gapMs);
        worst.busiestCpuMs = std::max(worst.busiestCpuMs, stall.busiestCpuMs);
    }
    std::sort(times.begin(), times.end());
    printStallVs100ms("restore_100k_stall_vs_100ms", worst.gapMs);
    std::printf("restore_100k_window_thread_busiest_gap: %.1f ms\n", worst.busiestCpuMs);
    printMs("restore_100k_through_settings", times[times.size() / 2]);
    return prompts.messages == kRuns;
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir dir;
    useTemporaryProgramDirectory(dir);
    Application application(argc, argv);
    Application::setBackgroundChecksEnabled(false);
    createBooks(dir.filePath(QStringLiteral("tallyra.db")), kBiggest);
    QTimer::singleShot(0, &application, [&] {
        const bool measured = measure(application, dir.path());
        application.exit(measured ? 0 : 1);
    });
    return application.run();
}

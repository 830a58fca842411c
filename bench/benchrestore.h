#pragma once

#include "stallmeter.h"

#include "app/appstate.h"
#include "screens/settingsscreen.h"
#include "services/backupexporter.h"
#include "services/backuprestorer.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

#include <cstdio>

// A backup restore as a person starts it: Import Backup on the preferences'
// Data & Sync page, "Replace all with backup data" kept in the mode choice
// and confirmed with OK, the question answered Yes, the message OK.
namespace Bench {

// Answers the restore's mode choice (OK, the first mode standing chosen)
// and its question (Yes) through their buttons as soon as they show.
class RestoreAnswers
{
public:
    RestoreAnswers()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            if (auto *choice = qobject_cast<QInputDialog *>(modal)) {
                if (auto *buttons = choice->findChild<QDialogButtonBox *>())
                    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
            } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                if (QAbstractButton *yes = box->button(QMessageBox::Yes))
                    QTest::mouseClick(yes, Qt::LeftButton);
            }
        });
        m_timer.start(5);
    }

private:
    QTimer m_timer;
};

// Writes a backup of the program's data to `path` as Export Backup does,
// and waits for it; false when it was not saved.
inline bool exportBackupTo(AppState *state, const QString &path)
{
    BackupExporter *exporter = state->backupExporter();
    bool saved = false;
    const QMetaObject::Connection heard = QObject::connect(exporter, &BackupExporter::finished,
        [&saved](const BackupExportResult &result) { saved = result.outcome == BackupExportResult::Saved; });
    const bool started = exporter->start(path);
    while (started && exporter->isRunning())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QObject::disconnect(heard);
    if (!saved)
        std::fprintf(stderr, "the backup was not saved\n");
    return saved;
}

// Shows the page of the preferences that holds `widget`, as a click on its
// entry in the side list does.
inline void showSettingsPageOf(SettingsScreen *settings, QWidget *widget)
{
    auto *pages = settings->findChild<QStackedWidget *>();
    auto *side = settings->findChild<QListWidget *>(QStringLiteral("settingsSideList"));
    for (int page = 0; pages && side && page < pages->count(); ++page) {
        if (!pages->widget(page)->isAncestorOf(widget))
            continue;
        QListWidgetItem *item = side->item(page);
        side->scrollToItem(item);
        QTest::mouseClick(side->viewport(), Qt::LeftButton, Qt::NoModifier, side->visualItemRect(item).center());
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        return;
    }
    std::fprintf(stderr, "no preferences page holds %s\n", qPrintable(widget->objectName()));
}

// Clicks Import Backup (the file chooser answering the archive) and
// measures until the restore has ended, its message been answered
// (`answered`) and what it set off shown: `shown`, then the tail.
inline Stall measureRestore(SettingsScreen *settings, AppState *state, const std::function<bool()> &answered,
    const std::function<bool()> &shown)
{
    auto *importButton = settings->findChild<QPushButton *>(QStringLiteral("importBackupButton"));
    showSettingsPageOf(settings, importButton);
    RestoreAnswers answers;
    return measureWithTail([importButton] { QTest::mouseClick(importButton, Qt::LeftButton); },
        [&] {
            return answered() && !state->backupRestorer()->isRunning() && !QApplication::activeModalWidget()
                && shown();
        });
}

} // namespace Bench

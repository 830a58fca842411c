#pragma once

#include "data/database.h"

#include <QDeadlineTimer>
#include <QString>

// Brings the database up to date before the program starts on it. The
// migrations run on a thread of their own, on a connection of their own;
// when they take more than a moment, a window shows their progress and the
// window's thread stays free to paint it. A migration is one SQL
// transaction, so ending the program half-way keeps the database as it was,
// and the next start begins again.
class StartupMigration
{
public:
    enum class Result { Migrated, Failed, Stopped };

    // How long the migrations may take before their progress is shown.
    static constexpr int ProgressDelayMs = 300;

    // Failed: `failure` says why. Stopped: the user closed the progress
    // window, and nothing of the running migration was kept. The progress
    // shows once `showProgressAt` has passed with the migrations still
    // running (tests stand in for the clock).
    static Result run(const QString &databasePath, Database::Failure *failure,
        QDeadlineTimer showProgressAt = QDeadlineTimer(ProgressDelayMs));
};

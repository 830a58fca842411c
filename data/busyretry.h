#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

class Database;

// A write that may wait for its turn: it runs without waiting for another
// program's lock, and when it finds the database busy it runs again a
// little later, until it goes through or fails for another reason. For
// writes nobody waits for (preferences, start-up and background posting),
// so that the window is never held by another program's lock.
class BusyRetry : public QObject
{
    Q_OBJECT

public:
    enum class Outcome {
        Done, // written, or failed for a reason of its own
        Busy  // another program holds the lock: run again later
    };
    using Write = std::function<Outcome()>;

    BusyRetry(Database *database, Write write, QObject *parent = nullptr);

    // Runs the write now; a run still waiting for its turn is replaced.
    Outcome run();
    // Runs it once the retry interval has passed, unless a run is due already.
    void runLater();
    // A busy write runs again after the first interval, then after twice
    // as long each time, up to the longest: soon after a short hold, without
    // knocking every moment through a long one.
    static constexpr int FirstRetryMs = 250;
    static constexpr int LongestRetryMs = 2000;

private:
    void runAgain();

    Database *m_database;
    Write m_write;
    QTimer m_timer;
};

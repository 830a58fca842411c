#pragma once

#include "data/database.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// Runs reads for a screen that must never wait for them: on a thread of its
// own, with a connection of its own to the file the database holds. Only the
// newest request counts: a new one, stop() or the destructor lets the one
// before go, which then stops at its next step and is never delivered.
class LatestRead : public QObject
{
    Q_OBJECT

public:
    explicit LatestRead(Database *database, QObject *parent = nullptr);
    // Lets the current read go and waits for the thread, which ends early.
    ~LatestRead() override;

    // Runs `read` on the thread, then `deliver` with its result here, unless
    // another request or stop() came meanwhile.
    template <typename Result>
    void request(std::function<Result(Database &)> read, std::function<void(Result &)> deliver)
    {
        post([read = std::move(read), deliver = std::move(deliver)](Database &database) -> std::function<void()> {
            auto result = std::make_shared<Result>(read(database));
            return [deliver, result] { deliver(*result); };
        });
    }
    // Lets the current read go: its result is never delivered.
    void stop();
    // True from request() until its result is delivered or it is let go.
    bool isRunning() const { return m_running; }

    // Runs on the reading thread before each read; `stale` says whether the
    // read has been let go. Tests hold a read there.
    using Gate = std::function<void(const std::function<bool()> &stale)>;
    void setGate(Gate gate);

Q_SIGNALS:
    void runningChanged(bool running);
    // The current read did not run: the file the database holds could not
    // be opened again (its path leads elsewhere now). `reason` is for the
    // user.
    void readFailed(const QString &reason);

private:
    // What the thread runs: the read, which returns what to run here.
    using Job = std::function<std::function<void()>(Database &)>;
    void post(Job job);
    void runThread();
    void deliver(quint64 read, const std::function<void()> &finish);
    void fail(quint64 read, const QString &reason);
    void setRunning(bool running);

    Database *m_database;
    bool m_running = false;
    quint64 m_read = 0;
    // The current read as the thread sees it: a read that is not current is stale.
    std::shared_ptr<std::atomic<quint64>> m_currentRead = std::make_shared<std::atomic<quint64>>(0);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    // The newest request not yet taken by the thread; an older one waiting
    // is simply replaced.
    Job m_pending;
    quint64 m_pendingRead = 0;
    Database::HeldFile m_held;
    Gate m_gate;
    bool m_quit = false;
    std::thread m_thread;
};

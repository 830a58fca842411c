#pragma once

#include "data/transaction.h"
#include "data/transactionrepository.h"
#include "register/registerarrangement.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class Database;

// Reads one account's register rows for a screen that must never wait:
// only a small account, or the newest rows of a large one, on the calling
// thread; the rest, and a whole account in any order or with any filter,
// on a thread of its own with its own connection, which also puts the rows
// in order. One read is current at a time; a new read, stop() or the
// destructor lets the previous one go, and a read nobody waits for stops
// early rather than running to its end. Rows are handed over whole, never
// copied, and rows nobody takes are freed on the reading thread.
class RegisterReader : public QObject
{
    Q_OBJECT

public:
    using Rows = std::shared_ptr<RegisterArranged>;
    // Lets go of rows; the last holder frees them off the window's thread.
    static void release(Rows rows);

    // `transactions` serves the reads on the calling thread; the file the
    // database holds is opened again for the thread's own reads, and a read
    // fails when its path leads elsewhere now.
    RegisterReader(Database *database, TransactionRepository *transactions, QObject *parent = nullptr);
    // Lets the current read go without waiting for it to end.
    ~RegisterReader() override;

    // True when the account holds no more than `rows` rows: reading it here
    // costs no more than its newest rows. False when they cannot be counted.
    bool isSmall(const QString &accountId, int rows) const;
    // Reads the newest rows (whole days, at least `count`) here and starts
    // reading the rows before them, delivered by earlierRowsRead() listed by
    // date in `order`. nullopt, starting nothing, when only the whole
    // account tells the balances or the account is that small.
    std::optional<TransactionRepository::RegisterNewest> readNewest(const QString &accountId, int count,
        Qt::SortOrder order = Qt::AscendingOrder);
    // Starts reading the whole account, listed as `how` says; delivered by
    // rowsRead().
    void readArranged(const QString &accountId, const RegisterArrangement &how);
    // The whole account, read here; lets any read in progress go. For
    // accounts isSmall() says are small.
    QList<RegisterRow> readAll(const QString &accountId);
    // Lets the current read go: its rows are never delivered.
    void stop();
    // True from readNewest() or readArranged() until its rows are delivered
    // or fail.
    bool isReading() const { return m_reading; }
    // The first date of the newest rows of the current read.
    QDate firstNewestDate() const { return m_firstNewestDate; }

    // Runs on the reading thread before it reads; `stale` says whether the
    // read has been let go. Tests hold or slow the read there.
    using Gate = std::function<void(const std::function<bool()> &stale)>;
    void setGate(Gate gate) { m_gate = std::move(gate); }

Q_SIGNALS:
    // The rows before firstNewestDate(), in the order the balances add up
    // in, with their balances (the opening balance held on the account
    // first), listed by date; their lists have room for the newest rows.
    void earlierRowsRead(const RegisterReader::Rows &rows);
    // The whole account as readArranged() asked for it.
    void rowsRead(const RegisterReader::Rows &rows);
    // The rows could not be read; `reason`, for the user, is empty where
    // only the store's own failure is known.
    void readFailed(const QString &reason);

private:
    struct Channel;
    // What a thread reads: the rows before `before`, or all when it is null.
    struct Job
    {
        QString accountId;
        QDate before;
        RegisterArrangement how;
        bool earlier = false;
    };
    void start(Job job);
    void deliver(quint64 read, bool earlier, Rows rows, const QString &reason);
    static Rows readJob(TransactionRepository &transactions, const Job &job, const std::function<bool()> &stale);

    Database *m_database;
    TransactionRepository *m_transactions;
    Gate m_gate;
    quint64 m_read = 0;
    // The current read as the threads see it: a read that is not current is stale.
    std::shared_ptr<std::atomic<quint64>> m_currentRead = std::make_shared<std::atomic<quint64>>(0);
    std::shared_ptr<Channel> m_channel;
    // One per thread started: set once the thread has left the gate.
    QList<std::shared_ptr<std::atomic<bool>>> m_gatesLeft;
    bool m_reading = false;
    QDate m_firstNewestDate;
};

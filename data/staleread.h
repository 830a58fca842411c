#pragma once

#include <QtGlobal>

#include <atomic>
#include <memory>

class Database;
struct sqlite3;

// A read on a thread of its own that a newer one lets go: `current` names
// the newest read.
struct StaleRead
{
    std::shared_ptr<std::atomic<quint64>> current;
    quint64 read = 0;
    bool stale() const { return current->load() != read; }
};

// For as long as it lives, the connection's statements stop, failing as
// interrupted, once the read has been let go: a long query is not run to
// its end for nobody.
class InterruptWhenStale
{
public:
    InterruptWhenStale(Database &database, const StaleRead &read);
    ~InterruptWhenStale();

    InterruptWhenStale(const InterruptWhenStale &) = delete;
    InterruptWhenStale &operator=(const InterruptWhenStale &) = delete;

private:
    sqlite3 *m_handle;
};

/*
 * Installs a SQLite progress handler for the guard's lifetime that checks the StaleRead every
 * 10000 steps; a nonzero return aborts the running statement, and the destructor removes the
 * handler.
 */
#include "data/staleread.h"

#include "data/database.h"

#include <sqlite3.h>

namespace {

// Statements look this often (in SQLite's steps) whether to stop.
constexpr int kStepsBetweenLooks = 10000;

} // namespace

InterruptWhenStale::InterruptWhenStale(Database &database, const StaleRead &read)
    : m_handle(database.nativeHandle())
{
    if (m_handle) {
        // Only the read's address is kept, so the read must outlive this guard.
        sqlite3_progress_handler(m_handle, kStepsBetweenLooks, [](void *context) {
            return static_cast<const StaleRead *>(context)->stale() ? 1 : 0;
        }, const_cast<StaleRead *>(&read));
    }
}

InterruptWhenStale::~InterruptWhenStale()
{
    if (m_handle)
        sqlite3_progress_handler(m_handle, 0, nullptr, nullptr);
}

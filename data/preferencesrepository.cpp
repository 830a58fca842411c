/*
 * Keeps key-to-text preferences in the preferences table and holds back writes that meet a locked
 * database. set writes at once; when that write fails as busy, the value goes into m_pending, get
 * answers from there before the table, and m_retry later runs writePending until the table has
 * taken every waiting value. flush does the same writes within a bounded wait, and discardUnsaved
 * drops them instead. Every set that returns true announces changed(key) through the database,
 * whether the value was written or is still waiting.
 */
#include "data/preferencesrepository.h"

#include "data/busyretry.h"
#include "data/database.h"
#include "data/sqlvalues.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

using namespace SqlValues;

// The retry callback answers Done only when writePending left nothing waiting, and Busy when a
// write hit the lock again.
PreferencesRepository::PreferencesRepository(Database *database, QObject *parent)
    : QObject(parent)
    , m_database(database)
    , m_retry(new BusyRetry(database, [this] { return writePending() ? BusyRetry::Outcome::Done : BusyRetry::Outcome::Busy; }, this))
{
}

std::optional<QString> PreferencesRepository::get(const QString &key) const
{
    // A waiting value wins over the table, so a read right after a busy set already sees the new
    // value.
    const auto pending = m_pending.constFind(key);
    if (pending != m_pending.cend())
        return pending->value;
    return stored(key);
}

std::optional<QString> PreferencesRepository::stored(const QString &key) const
{
    // A failed query or a missing row gives nullopt; exec gets no operation name here, so such
    // failures are not logged.
    QSqlQuery query = prepare(m_database->db(), QStringLiteral("SELECT value FROM preferences WHERE key = ?"), {key});
    if (!exec(query) || !query.next())
        return std::nullopt;
    const QString value = query.value(0).toString();
    // A row whose value is NULL still counts as present and reads as "", never as nullopt.
    return value.isNull() ? QString(QLatin1String("")) : value;
}

QString PreferencesRepository::value(const QString &key, const QString &defaultValue) const
{
    return get(key).value_or(defaultValue);
}

bool PreferencesRepository::boolValue(const QString &key, bool defaultValue) const
{
    const auto text = get(key);
    if (!text)
        return defaultValue;
    // Only "1" and "true" read as true, so "TRUE", "yes" or "0" are all false; setBool writes "1"
    // or "0".
    return *text == QLatin1String("1") || *text == QLatin1String("true");
}

bool PreferencesRepository::set(const QString &key, const QString &value, Origin origin)
{
    // An older waiting value is dropped first, so it cannot outlive this newer one or come back
    // after a failure.
    m_pending.remove(key);
    bool busy = false;
    {
        NoBusyWait noWait(m_database);
        // A failure other than busy returns false before anything is queued or announced.
        if (!write(key, value, &busy) && !busy)
            return false;
    }
    // Writing back what the file holds (a value applied at start) leaves
    // nothing to wait for.
    if (busy && stored(key) != value) {
        m_pending.insert(key, Pending{value, origin});
        m_retry->runLater();
    }
    // This runs for a busy write too, because get already answers with the queued value.
    m_database->announceChange(this, key, [this, key] { Q_EMIT changed(key); });
    return true;
}

bool PreferencesRepository::write(const QString &key, const QString &value, bool *busy)
{
    QSqlQuery query = prepare(m_database->db(),
                              QStringLiteral("INSERT INTO preferences (key, value) VALUES (?, ?) ON CONFLICT(key) "
                                             "DO UPDATE SET value = excluded.value"),
                              {sqlText(key), sqlText(value)});
    if (query.exec())
        return true;
    *busy = Database::isBusyError(query.lastError());
    // busy is only assigned on failure, so callers start it at false.
    if (!*busy)
        qWarning().noquote() << "Preference write failed:" << query.lastError().text();
    return false;
}

bool PreferencesRepository::writePending()
{
    // The loop stops at the first busy failure, which keeps that entry and any after it. An entry
    // that is written, or that fails for another reason, is erased, so a non-busy failure drops
    // its value after write has logged it.
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        bool busy = false;
        if (!write(it.key(), it->value, &busy) && busy)
            return false;
        it = m_pending.erase(it);
    }
    return true;
}

bool PreferencesRepository::hasUnsavedSettings() const
{
    return std::any_of(m_pending.cbegin(), m_pending.cend(),
        [](const Pending &pending) { return pending.origin == Origin::Person; });
}

bool PreferencesRepository::flush(int waitMs)
{
    if (m_pending.isEmpty())
        return true;
    const int busyTimeoutMs = m_database->busyTimeout();
    // The connection's own timeout is put back afterwards, so only this flush waits up to waitMs.
    m_database->setBusyTimeout(waitMs);
    const bool written = writePending();
    m_database->setBusyTimeout(busyTimeoutMs);
    return written;
}

void PreferencesRepository::discardUnsaved()
{
    if (!m_pending.isEmpty())
        qInfo().noquote() << "Preferences left unsaved:" << unsavedKeys().join(QStringLiteral(", "));
    m_pending.clear();
}

void PreferencesRepository::setBool(const QString &key, bool value)
{
    set(key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void PreferencesRepository::setInt(const QString &key, int value)
{
    set(key, QString::number(value));
}

bool PreferencesRepository::remove(const QString &key)
{
    // A value still waiting would otherwise come back.
    m_pending.remove(key);
    QSqlQuery query = prepare(m_database->db(), QStringLiteral("DELETE FROM preferences WHERE key = ?"), {key});
    // A failed delete is not logged, and the row stays in the table.
    return exec(query);
}

#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <optional>

struct sqlite3;

// One way to move values between records and SQL. A null QString binds as
// SQL NULL, so NOT NULL text columns go through sqlText().
namespace SqlValues {

// Text that must never be NULL: an empty or null string binds as ''.
inline QVariant sqlText(const QString &text)
{
    return text.isNull() ? QVariant(QString(QLatin1String(""))) : QVariant(text);
}

// Text stored as NULL when empty (category ids, parent ids).
inline QVariant sqlTextOrNull(const QString &text)
{
    return text.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(text);
}

inline QVariant sqlNull()
{
    return QVariant(QMetaType::fromType<QString>());
}

inline QVariant sqlBool(bool value)
{
    return QVariant(value ? 1 : 0);
}

inline QVariant sqlInt64(qint64 value)
{
    return QVariant(static_cast<qlonglong>(value));
}

QString isoDate(const QDate &date);
// The stored form of a time stamp, "yyyy-MM-ddTHH:mm:ssZ" in UTC, whatever
// zone the time is in; empty for an invalid time.
QString isoDateTime(const QDateTime &time);
QString nowUtcIso();

// Reads a time stamp in any form it may have been written in: the stored
// form, an offset as +hh:mm, +hhmm or +hh, "Z" or "z", "T", "t" or a space
// between date and time, seconds left out, a fraction of a second (cut, not
// rounded, so a stamp never moves into the next second), white space around
// it, or a date alone. A stamp without a zone is local time; one that falls
// into a gap of the clock change is read with the offset before the gap,
// and one the clock shows twice as the earlier of the two. The result is in
// UTC with whole seconds; invalid for text that is no time stamp and for an
// instant the stored form cannot hold (past the year 9999 in UTC). Every
// stamp that enters (a migration, a restore, a pull) is read by this one
// function, so one text gives one value whichever way it comes in.
QDateTime readStamp(QStringView text);
// The earliest instant the stored form holds, so no stamp readStamp gives
// is older: what a stamp that cannot be read counts as where a row must
// keep one.
QDateTime oldestStamp();
// The same as SQL: utc_stamp(text) gives the stored form, or NULL for text
// that is no time stamp. Registered on the connection for migrations.
bool registerStampFunction(sqlite3 *handle);

QVariant sqlDate(const QDate &date);
QVariant sqlDateTime(const QDateTime &time);
QVariant sqlOptionalDate(const std::optional<QDate> &date);
QVariant sqlOptionalDateTime(const std::optional<QDateTime> &time);

// Fast readers for the hot paths; fall back to Qt for unusual forms.
QDate parseIsoDate(QStringView text);
QDateTime parseIsoDateTime(QStringView text);
std::optional<QDateTime> parseOptionalDateTime(QStringView text);
std::optional<QDate> parseOptionalDate(QStringView text);
// The same from a column's UTF-8 bytes, without a string in between.
QDate parseIsoDate(QByteArrayView utf8);
QDateTime parseIsoDateTime(QByteArrayView utf8);

// Prepares the statement on the connection and binds the values in order.
QSqlQuery prepare(QSqlDatabase *db, const QString &sql, const QVariantList &values = {});
// Runs a prepared query; on failure logs "<operation> failed: <driver text>"
// when an operation name is given.
bool exec(QSqlQuery &query, const char *operation = nullptr);

} // namespace SqlValues

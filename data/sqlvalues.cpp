/*
 * Converts dates and time stamps between text and Qt values, and binds and runs SQL queries.
 * Fixed-position readers handle the exact forms this program writes. readStamp accepts the looser
 * forms and turns each into one UTC instant. isoDateTime writes that instant back in the single
 * stored form. utc_stamp exposes readStamp followed by isoDateTime to SQLite. The parse functions
 * try the fast readers first and hand any other form to readStamp or to Qt.
 */
#include "data/sqlvalues.h"

#include <QDebug>
#include <QSqlError>
#include <QTimeZone>

#include <sqlite3.h>

#include <algorithm>

namespace SqlValues {

namespace {

// These two overloads let the templates below read QStringView and QByteArrayView in the same way.
char16_t unitAt(QStringView text, qsizetype i)
{
    return text[i].unicode();
}

char16_t unitAt(QByteArrayView text, qsizetype i)
{
    // The byte goes through uchar, so bytes of 0x80 and above become 128–255 rather than negative
    // values, and none of them can pass as a digit.
    return char16_t(uchar(text[i]));
}

template<typename Text>
int digits(Text text, qsizetype from, qsizetype count)
{
    // Any character that is not a digit gives -1. For example "2024" gives 2024 and "2a" gives -1.
    // Counts here are at most 4, so the value stays within 9999.
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = unitAt(text, i);
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

// yyyy-MM-dd; nullopt for any other form.
template<typename Text>
std::optional<QDate> fastIsoDate(Text text)
{
    if (text.size() != 10 || unitAt(text, 4) != u'-' || unitAt(text, 7) != u'-')
        return std::nullopt;
    const int y = digits(text, 0, 4);
    const int m = digits(text, 5, 2);
    const int d = digits(text, 8, 2);
    if (y < 0 || m < 0 || d < 0)
        return std::nullopt;
    // Only the shape is checked here, so "2024-13-01" gives an invalid QDate, and each caller
    // decides whether it checks isValid.
    return QDate(y, m, d);
}

// The common form written by this program, yyyy-MM-ddTHH:mm:ssZ; nullopt
// for any other form.
template<typename Text>
std::optional<QDateTime> fastIsoDateTime(Text text)
{
    // The fixed layout is length 20, 'T' at 10, ':' at 13 and 16, and 'Z' at 19, as in
    // "2024-03-05T07:08:09Z".
    if (text.size() != 20 || unitAt(text, 10) != u'T' || unitAt(text, 19) != u'Z' || unitAt(text, 13) != u':'
        || unitAt(text, 16) != u':')
        return std::nullopt;
    const std::optional<QDate> date = fastIsoDate(text.first(10));
    const int h = digits(text, 11, 2);
    const int mi = digits(text, 14, 2);
    const int s = digits(text, 17, 2);
    if (!date || !date->isValid() || h < 0 || mi < 0 || s < 0)
        return std::nullopt;
    const QTime time(h, mi, s);
    if (!time.isValid())
        return std::nullopt;
    return QDateTime(*date, time, Qt::UTC);
}

// The instant of a local wall-clock time, given as seconds as if it were
// UTC. Around a clock change one wall time may have two instants (the
// earlier is taken) or none (the offset before the gap is taken).
qint64 localWallToUtc(qint64 wall)
{
    constexpr qint64 kDay = 86400;
    const auto offsetAt = [](qint64 instant) {
        return qint64(QDateTime::fromSecsSinceEpoch(instant, Qt::LocalTime).offsetFromUtc());
    };
    // The offsets a day to either side are normally the two offsets around any change near this
    // wall time. Example: offset +1h before and +2h after a change at 01:00 UTC. A spring wall
    // time of 02:30 fits neither offset, so 02:30-1h = 01:30 UTC is taken. An autumn 02:30 fits
    // both, and subtracting the larger offset gives the earlier instant, 00:30 UTC.
    const qint64 before = offsetAt(wall - kDay);
    const qint64 after = offsetAt(wall + kDay);
    const bool beforeFits = offsetAt(wall - before) == before;
    const bool afterFits = offsetAt(wall - after) == after;
    if (beforeFits && afterFits)
        return wall - std::max(before, after);
    if (afterFits)
        return wall - after;
    return wall - before;
}

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// The instant as a stamp, or invalid when the stored form cannot hold it:
// its four-digit year ends at 9999 (and starts at 1) in UTC.
QDateTime storableStamp(qint64 utcSeconds)
{
    QDateTime stamp = QDateTime::fromSecsSinceEpoch(utcSeconds, Qt::UTC);
    const int year = stamp.date().year();
    // This keeps every stamp within the four-digit years that the stored text form can write.
    if (year < 1 || year > 9999)
        return QDateTime();
    return stamp;
}

void stampFunction(sqlite3_context *context, int, sqlite3_value **values)
{
    // A non-text argument, including NULL, gives SQL NULL.
    if (sqlite3_value_type(values[0]) != SQLITE_TEXT) {
        sqlite3_result_null(context);
        return;
    }
    const char *bytes = reinterpret_cast<const char *>(sqlite3_value_text(values[0]));
    // sqlite3_value_bytes is read after sqlite3_value_text, so it counts the UTF-8 bytes of that
    // text.
    const QDateTime stamp = readStamp(QString::fromUtf8(bytes, sqlite3_value_bytes(values[0])));
    if (!stamp.isValid()) {
        sqlite3_result_null(context);
        return;
    }
    const QByteArray stored = isoDateTime(stamp).toUtf8();
    if (stored.isEmpty()) {
        sqlite3_result_null(context);
        return;
    }
    // SQLITE_TRANSIENT makes SQLite copy the text, because stored is freed when this function
    // returns.
    sqlite3_result_text(context, stored.constData(), int(stored.size()), SQLITE_TRANSIENT);
}

} // namespace

QDateTime readStamp(QStringView text)
{
    // Example: "2024-03-05 07:08:09.5+01:30" gives hour 7, minute 8 and second 9. The fraction
    // ".5" is skipped rather than rounded, and the offset is 5400 s, so the result is 06:08:09 UTC
    // minus 30 minutes, that is 05:38:09Z.
    text = text.trimmed();
    if (text.size() < 10)
        return QDateTime();
    const std::optional<QDate> read = fastIsoDate(text.first(10));
    if (!read || !read->isValid())
        return QDateTime();
    const QDate date = *read;

    int hour = 0;
    int minute = 0;
    int second = 0;
    qsizetype at = 10;
    if (text.size() > 10) {
        const char16_t separator = unitAt(text, 10);
        if ((separator != u'T' && separator != u't' && separator != u' ') || text.size() < 16
            || unitAt(text, 13) != u':')
            return QDateTime();
        hour = digits(text, 11, 2);
        minute = digits(text, 14, 2);
        at = 16;
        if (at < text.size() && unitAt(text, at) == u':') {
            // When fewer than two characters follow the colon, second becomes -1, and the check
            // below rejects the stamp before the advanced position is used.
            second = at + 3 <= text.size() ? digits(text, at + 1, 2) : -1;
            at += 3;
            if (at < text.size() && (unitAt(text, at) == u'.' || unitAt(text, at) == u',')) {
                const qsizetype first = ++at;
                while (at < text.size() && isDigit(unitAt(text, at)))
                    ++at;
                // A '.' or ',' with no digits after it is not a stamp.
                if (at == first)
                    return QDateTime();
            }
        }
    }
    const QTime time(hour, minute, second);
    // hour, minute and second are -1 whenever digits met a non-digit, and QTime rejects values
    // such as hour 24.
    if (hour < 0 || minute < 0 || second < 0 || !time.isValid())
        return QDateTime();
    const qint64 wall = QDateTime(date, time, Qt::UTC).toSecsSinceEpoch();
    // Nothing follows: the text is a date alone, read as local midnight, or a time with no zone,
    // read as local time.
    if (at == text.size())
        return storableStamp(localWallToUtc(wall));
    if (at == 10)
        return QDateTime(); // a zone needs a time of day

    const char16_t zone = unitAt(text, at);
    // A 'Z' counts only as the last character, so "Zx" fails below.
    if ((zone == u'Z' || zone == u'z') && at + 1 == text.size())
        return storableStamp(wall);
    if (zone != u'+' && zone != u'-')
        return QDateTime();
    const QStringView offset = text.sliced(at + 1);
    int offsetHours = -1;
    int offsetMinutes = 0;
    // Only "hh", "hhmm" and "hh:mm" are accepted. Any other length leaves offsetHours at -1 and is
    // rejected.
    if (offset.size() == 2) {
        offsetHours = digits(offset, 0, 2);
    } else if (offset.size() == 4) {
        offsetHours = digits(offset, 0, 2);
        offsetMinutes = digits(offset, 2, 2);
    } else if (offset.size() == 5 && unitAt(offset, 2) == u':') {
        offsetHours = digits(offset, 0, 2);
        offsetMinutes = digits(offset, 3, 2);
    }
    if (offsetHours < 0 || offsetHours > 23 || offsetMinutes < 0 || offsetMinutes > 59)
        return QDateTime();
    // A minus offset means local time runs behind UTC. For example "-05:00" adds 18000 s to the
    // wall time.
    const qint64 offsetSeconds = (offsetHours * 3600 + offsetMinutes * 60) * (zone == u'-' ? -1 : 1);
    return storableStamp(wall - offsetSeconds);
}

QDateTime oldestStamp()
{
    // This is exactly the lower bound that storableStamp admits.
    return QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
}

bool registerStampFunction(sqlite3 *handle)
{
    // The function takes one argument, is registered for UTF-8 text, and has no user data, step,
    // final or destroy callbacks.
    return handle
        && sqlite3_create_function_v2(handle, "utc_stamp", 1, SQLITE_UTF8, nullptr, stampFunction, nullptr, nullptr,
               nullptr)
               == SQLITE_OK;
}

QString isoDate(const QDate &date)
{
    // The empty string here is not null, so sqlDate binds '' rather than NULL for an invalid date.
    return date.isValid() ? date.toString(Qt::ISODate) : QString(QLatin1String(""));
}

QString isoDateTime(const QDateTime &time)
{
    // One form for every stored stamp, so that text order is time order:
    // UTC, whole seconds (what the sync service carries), "Z".
    return time.isValid() ? time.toUTC().toString(Qt::ISODate) : QString(QLatin1String(""));
}

QString nowUtcIso()
{
    // Qt's ISODate on a UTC time writes whole seconds and 'Z', the same form as isoDateTime, so
    // text comparisons with stored stamps hold.
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
}

QVariant sqlDate(const QDate &date)
{
    return QVariant(isoDate(date));
}

QVariant sqlDateTime(const QDateTime &time)
{
    return QVariant(isoDateTime(time));
}

QVariant sqlOptionalDate(const std::optional<QDate> &date)
{
    // A missing date binds NULL, while a present but invalid date binds ''.
    return date ? QVariant(isoDate(*date)) : sqlNull();
}

QVariant sqlOptionalDateTime(const std::optional<QDateTime> &time)
{
    return time ? QVariant(isoDateTime(*time)) : sqlNull();
}

QDate parseIsoDate(QStringView text)
{
    // The fast path can return an invalid date such as "2024-02-30" without falling back. Empty
    // text skips Qt entirely.
    if (const std::optional<QDate> date = fastIsoDate(text))
        return *date;
    if (text.isEmpty())
        return QDate();
    return QDate::fromString(text.toString(), Qt::ISODate);
}

QDateTime parseIsoDateTime(QStringView text)
{
    // Only the exact stored form takes the fast path. Every other form goes through readStamp, so
    // both paths give the same instant.
    if (std::optional<QDateTime> time = fastIsoDateTime(text))
        return *std::move(time);
    return readStamp(text);
}

QDate parseIsoDate(QByteArrayView utf8)
{
    if (const std::optional<QDate> date = fastIsoDate(utf8))
        return *date;
    // Bytes that the fast reader rejects are converted to a QString and parsed again.
    return parseIsoDate(QString::fromUtf8(utf8));
}

QDateTime parseIsoDateTime(QByteArrayView utf8)
{
    if (std::optional<QDateTime> time = fastIsoDateTime(utf8))
        return *std::move(time);
    return parseIsoDateTime(QString::fromUtf8(utf8));
}

std::optional<QDateTime> parseOptionalDateTime(QStringView text)
{
    // Only empty text gives nullopt. Non-empty text that cannot be read gives a present but
    // invalid value.
    if (text.isEmpty())
        return std::nullopt;
    return parseIsoDateTime(text);
}

std::optional<QDate> parseOptionalDate(QStringView text)
{
    if (text.isEmpty())
        return std::nullopt;
    return parseIsoDate(text);
}

QSqlQuery prepare(QSqlDatabase *db, const QString &sql, const QVariantList &values)
{
    QSqlQuery query(*db);
    // Forward-only is set before the query runs, so its rows can be read only once, from first to
    // last.
    query.setForwardOnly(true);
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    return query;
}

bool exec(QSqlQuery &query, const char *operation)
{
    if (query.exec())
        return true;
    // Without an operation name the failure is silent, and the caller only gets false.
    if (operation)
        qWarning().noquote() << operation << "failed:" << query.lastError().text();
    return false;
}

} // namespace SqlValues

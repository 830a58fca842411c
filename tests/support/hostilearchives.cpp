/*
 * Builds ZIP archives byte by byte whose headers can state sizes, offsets and checksums that do
 * not match the bytes behind them. The little-endian writers feed RawZip, which keeps the local
 * headers and their data in one buffer and the central directory in another. Each public builder
 * fills a Record, passes it to addLocal() to learn its offset, then to addRecord() once or more.
 * It must call finish() last, and only once: finish() adds an honest manifest entry, joins the two
 * buffers and closes them with the end record.
 */
#include "support/hostilearchives.h"

#include <QString>

#include <zlib.h>


namespace HostileArchives {

namespace {

// Largest 32-bit value; a size at or above it is written as this marker, with the real value in a
// ZIP64 extra field.
constexpr quint32 kNoFit = 0xFFFFFFFFu;

// Low byte first, as ZIP stores every number: 0x1234 becomes the bytes 0x34 then 0x12. Bits above
// 16 are dropped.
void put16(QByteArray &out, quint32 value)
{
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

void put32(QByteArray &out, quint32 value)
{
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

void put64(QByteArray &out, quint64 value)
{
    put32(out, quint32(value & 0xFFFFFFFFu));
    put32(out, quint32(value >> 32));
}

// Standard CRC-32 started from 0, the checksum ZIP records for the uncompressed bytes.
quint32 crcOf(const QByteArray &data)
{
    return quint32(crc32(0, reinterpret_cast<const Bytef *>(data.constData()), uInt(data.size())));
}

// A raw deflate stream; `flush` Z_FINISH ends it, Z_FULL_FLUSH leaves it
// open and byte-aligned with no history, so copies of it can follow one another.
QByteArray deflated(const QByteArray &data, int flush)
{
    z_stream stream{};
    // Negative window bits give a raw stream with no zlib header or trailer, the form ZIP entries
    // hold.
    deflateInit2(&stream, 9, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    QByteArray out(int(deflateBound(&stream, uLong(data.size()))) + 64, Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    // One call does the whole job, so the output buffer is sized from deflateBound up front;
    // total_out then tells how much was written.
    deflate(&stream, flush);
    out.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

// One entry as its headers describe it; method 0 means stored, Z_DEFLATED means deflated.
// localOffset is only known once addLocal() returns.
struct Record
{
    QByteArray name;
    int method = 0;
    quint32 crc = 0;
    quint64 storedSize = 0;
    quint64 size = 0;
    quint32 localOffset = 0;
};

// Writes the ZIP structures as they are given, true or not.
class RawZip
{
public:
    // A local header stating the record's method, checksum and sizes (cut to
    // 32 bits), followed by `data`. Returns the header's offset.
    quint32 addLocal(const Record &record, const QByteArray &data)
    {
        // The offset is the buffer's length before the header, since local headers and their data
        // are laid end to end from the archive's start.
        const quint32 offset = quint32(m_bytes.size());
        put32(m_bytes, 0x04034b50);
        put16(m_bytes, 20);
        put16(m_bytes, 0);
        put16(m_bytes, quint32(record.method));
        put16(m_bytes, 0);
        put16(m_bytes, 0x21); // 1980-01-01
        put32(m_bytes, record.crc);
        put32(m_bytes, fit(record.storedSize));
        put32(m_bytes, fit(record.size));
        put16(m_bytes, quint32(record.name.size()));
        put16(m_bytes, 0);
        m_bytes += record.name;
        m_bytes += data;
        return offset;
    }

    // A directory record; sizes past 32 bits go to a ZIP64 extra field.
    void addRecord(const Record &record)
    {
        QByteArray extra;
        // Example: declaredSize(5 GiB) gives a size past the marker, so extra holds 8 bytes, the
        // block below puts a 4-byte tag and length ahead of them (12 bytes), and the version
        // needed becomes 45. A stored size under the marker adds nothing.
        if (record.size >= kNoFit)
            put64(extra, record.size);
        if (record.storedSize >= kNoFit)
            put64(extra, record.storedSize);
        QByteArray zip64;
        if (!extra.isEmpty()) {
            put16(zip64, 0x0001);
            put16(zip64, quint32(extra.size()));
            zip64 += extra;
        }
        const quint32 version = zip64.isEmpty() ? 20 : 45;
        put32(m_directory, 0x02014b50);
        put16(m_directory, version);
        put16(m_directory, version);
        put16(m_directory, 0);
        put16(m_directory, quint32(record.method));
        put16(m_directory, 0);
        put16(m_directory, 0x21);
        put32(m_directory, record.crc);
        put32(m_directory, fit(record.storedSize));
        put32(m_directory, fit(record.size));
        put16(m_directory, quint32(record.name.size()));
        put16(m_directory, quint32(zip64.size()));
        put16(m_directory, 0);
        put16(m_directory, 0);
        put16(m_directory, 0);
        put32(m_directory, 0);
        // Where a reader goes to find the local header; overlappingEntries() gives many records
        // the same value here.
        put32(m_directory, record.localOffset);
        m_directory += record.name;
        m_directory += zip64;
        // The count feeds both entry totals of the end record.
        ++m_count;
    }

    // An honest entry, deflated.
    void addEntry(const QByteArray &name, const QByteArray &data)
    {
        const QByteArray stored = deflated(data, Z_FINISH);
        // localOffset is filled in after addLocal() has placed the header.
        Record record{name, Z_DEFLATED, crcOf(data), quint64(stored.size()), quint64(data.size()), 0};
        record.localOffset = addLocal(record, stored);
        addRecord(record);
    }

    QByteArray finish()
    {
        // Added after every test entry, so its local header sits just before the directory.
        addEntry("manifest.json", "{\n    \"version\": 1\n}\n");
        QByteArray archive = m_bytes;
        // The directory follows all the local data directly, so its offset is the local bytes'
        // length.
        const quint32 directoryOffset = quint32(archive.size());
        archive += m_directory;
        // End of central directory: two zero disk numbers, the entry count on this disk and in
        // all, the directory's size and offset, and no comment.
        put32(archive, 0x06054b50);
        put16(archive, 0);
        put16(archive, 0);
        put16(archive, quint32(m_count));
        put16(archive, quint32(m_count));
        put32(archive, quint32(m_directory.size()));
        put32(archive, directoryOffset);
        put16(archive, 0);
        return archive;
    }

private:
    // fit(5000000000) gives the marker; fit(100) gives 100.
    static quint32 fit(quint64 size) { return size >= kNoFit ? kNoFit : quint32(size); }

    QByteArray m_bytes;
    QByteArray m_directory;
    int m_count = 0;
};

QByteArray transactionRow(const QByteArray &id)
{
    return "{\n    \"account_id\": \"acc\",\n    \"amount\": -100,\n    \"created_at\": \"2024-05-01T10:00:00Z\",\n"
           "    \"date\": \"2024-05-01\",\n    \"id\": \"" + id + "\",\n    \"payee\": \"Grocer\",\n"
           "    \"updated_at\": \"2024-05-01T10:00:00Z\"\n}\n";
}

} // namespace

QByteArray overlappingEntries(int count, int payloadSize)
{
    // Blanks keep the JSON valid while growing it to payloadSize; a payloadSize below the row's
    // own length adds nothing.
    QByteArray payload = transactionRow("shared");
    payload.append(QByteArray(qMax(0, payloadSize - int(payload.size())), ' '));
    // Every name has the length of the one in the shared local header.
    const auto name = [](int n) { return QStringLiteral("transactions/t%1.json").arg(n, 5, 10, QLatin1Char('0')).toLatin1(); };
    RawZip zip;
    // Method 0 stores the payload as is, so the stored and uncompressed sizes are equal.
    Record record{name(0), 0, crcOf(payload), quint64(payload.size()), quint64(payload.size()), 0};
    // Only this one local header is written; the loop adds directory records alone, all carrying
    // this offset.
    record.localOffset = zip.addLocal(record, payload);
    for (int n = 0; n < count; ++n) {
        record.name = name(n);
        zip.addRecord(record);
    }
    return zip.finish();
}

QByteArray declaredSize(quint64 size)
{
    const QByteArray row = transactionRow("big");
    RawZip zip;
    // The stored size is true and the uncompressed size is whatever the caller claims, so a claim
    // past the marker moves into the ZIP64 field while the data stays a short row.
    Record record{"transactions/big.json", 0, crcOf(row), quint64(row.size()), size, 0};
    record.localOffset = zip.addLocal(record, row);
    zip.addRecord(record);
    return zip.finish();
}

QByteArray deflateBomb(qint64 inflatedSize, quint64 declaredSize)
{
    // One MiB of zeros deflated with no history, repeated, then an empty
    // final block: a valid stream that inflates to whole MiBs of zeros.
    constexpr qint64 chunk = 1024 * 1024;
    const QByteArray zeros(chunk, '\0');
    const QByteArray segment = deflated(zeros, Z_FULL_FLUSH);
    // Whole MiBs only: 10.5 MiB gives 10 chunks, and anything under one MiB gives one.
    const qint64 chunks = qMax<qint64>(1, inflatedSize / chunk);
    QByteArray stream;
    stream.reserve(qsizetype(segment.size() * chunks + 2));
    // The CRC of the whole output is built from one chunk's CRC with crc32_combine, so the zeros
    // are never laid out in full.
    const uLong chunkCrc = crc32(0, reinterpret_cast<const Bytef *>(zeros.constData()), uInt(chunk));
    uLong crc = 0;
    for (qint64 i = 0; i < chunks; ++i) {
        stream += segment;
        crc = crc32_combine(crc, chunkCrc, z_off_t(chunk));
    }
    stream += QByteArray("\x03\x00", 2);
    RawZip zip;
    // The checksum and the stream are true; only the declared size comes from the caller, so it
    // may be smaller or larger than what inflates.
    Record record{"transactions/bomb.json", Z_DEFLATED, quint32(crc), quint64(stream.size()), declaredSize, 0};
    record.localOffset = zip.addLocal(record, stream);
    zip.addRecord(record);
    return zip.finish();
}

QByteArray manyLargeMemos(int count, int memoSize)
{
    RawZip zip;
    zip.addEntry("accounts/acc.json", "{\n    \"created_at\": \"2024-05-01T10:00:00Z\",\n    \"id\": \"acc\",\n"
                                      "    \"name\": \"Checking\",\n    \"updated_at\": \"2024-05-01T10:00:00Z\"\n}\n");
    // The memo is deflated once and shared: each entry's stream is that
    // block, byte-aligned and without history, then the rest of its row.
    const QByteArray head = "{\n    \"memo\": \"" + QByteArray(memoSize, 'm');
    // Z_FULL_FLUSH leaves no back-references, so this block can start every entry's stream and a
    // separately deflated tail can follow it.
    const QByteArray headStream = deflated(head, Z_FULL_FLUSH);
    const uLong headCrc = crcOf(head);
    for (int n = 0; n < count; ++n) {
        const QByteArray id = "memo" + QByteArray::number(n);
        QByteArray tail = transactionRow(id);
        // The row's opening brace becomes the quote and comma that close the memo, so head plus
        // tail is one JSON object whose first field is the memo.
        tail.replace(0, 1, "\",");
        const QByteArray stream = headStream + deflated(tail, Z_FINISH);
        // crc32_combine joins the two checksums given the tail's length, matching the CRC of head
        // followed by tail.
        const quint32 crc = quint32(crc32_combine(headCrc, crcOf(tail), z_off_t(tail.size())));
        Record record{"transactions/" + id + ".json", Z_DEFLATED, crc, quint64(stream.size()),
                      quint64(head.size() + tail.size()), 0};
        record.localOffset = zip.addLocal(record, stream);
        zip.addRecord(record);
    }
    return zip.finish();
}

QByteArray storedPastTheEnd()
{
    const QByteArray row = transactionRow("cut");
    RawZip zip;
    // Both sizes claim 100000 bytes more than the row written, so reading the stored bytes would
    // run through the directory and end record and past the archive's end.
    Record record{"transactions/cut.json", 0, crcOf(row), quint64(row.size()) + 100000, quint64(row.size()) + 100000, 0};
    record.localOffset = zip.addLocal(record, row);
    zip.addRecord(record);
    return zip.finish();
}

} // namespace HostileArchives

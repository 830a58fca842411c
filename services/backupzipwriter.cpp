#include "services/backupzipwriter.h"

#include "data/filewriting.h"

#include <QDir>
#include <QCoreApplication>
#include <QFileDevice>

#include <algorithm>
#include <limits>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace {

// zlib's own default; deflateReset clears a hash table of this size's order.
constexpr int kMemLevel = 8;

constexpr quint32 kLocalHeader = 0x04034b50;
constexpr quint32 kDirectoryHeader = 0x02014b50;
constexpr quint32 kEndOfDirectory = 0x06054b50;
constexpr quint32 kZip64EndOfDirectory = 0x06064b50;
constexpr quint32 kZip64Locator = 0x07064b50;
constexpr quint16 kZip64Extra = 0x0001;
// Names are UTF-8.
constexpr quint16 kUtf8Flag = 0x0800;
constexpr quint16 kVersion = 20;
constexpr quint16 kZip64Version = 45;
constexpr quint16 kMax16 = 0xffff;
constexpr quint32 kMax32 = 0xffffffff;
// What the directory is copied behind the entries in.
constexpr qint64 kCopyChunk = 256 * 1024;

void put16(QByteArray &out, quint16 value)
{
    out.append(char(value & 0xff));
    out.append(char(value >> 8));
}

void put32(QByteArray &out, quint32 value)
{
    put16(out, quint16(value & 0xffff));
    put16(out, quint16(value >> 16));
}

void put64(QByteArray &out, quint64 value)
{
    put32(out, quint32(value & kMax32));
    put32(out, quint32(value >> 32));
}

// The time and date as MS-DOS keeps them, within the years it can hold.
void putDosStamp(QByteArray &out, const QDateTime &stamp)
{
    const QDate date = stamp.date();
    const QTime time = stamp.time();
    if (!date.isValid() || date.year() < 1980) {
        put16(out, 0);
        put16(out, quint16((1 << 5) | 1));
        return;
    }
    const int year = std::min(date.year(), 2107) - 1980;
    put16(out, quint16((time.hour() << 11) | (time.minute() << 5) | (time.second() / 2)));
    put16(out, quint16((year << 9) | (date.month() << 5) | date.day()));
}

// The file layer's reason when the device is a file, the device's otherwise.
QString deviceReason(QIODevice *device)
{
    if (auto *file = qobject_cast<QFileDevice *>(device))
        return FileWriting::failureReason(*file);
    return device->errorString();
}

// A file for the directory in the temporary folder, never beside the
// archive: the person's folder gets the archive and nothing else, even when
// the export is killed. Without a name, so that not even a crash leaves it
// behind. Unbuffered: what a write took is on the disk, and what a failed
// write left out is known.
std::unique_ptr<QFile> openSpill()
{
    const QByteArray folder = QFile::encodeName(QDir::tempPath());
    int fd = -1;
#ifdef O_TMPFILE
    fd = ::open(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
#endif
    if (fd < 0) {
        QByteArray name = folder + "/tallyra-backup-directory-XXXXXX";
        fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd >= 0 && ::unlink(name.constData()) != 0) {
            ::close(fd);
            ::unlink(name.constData());
            return nullptr;
        }
    }
    if (fd < 0)
        return nullptr;
    auto file = std::make_unique<QFile>();
    if (file->open(fd, QIODevice::ReadWrite | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle))
        return file;
    ::close(fd);
    return nullptr;
}

} // namespace

BackupZipWriter::BackupZipWriter(QIODevice *device, qint64 directoryInMemory)
    : m_device(device)
    , m_directoryInMemory(directoryInMemory)
{
}

BackupZipWriter::~BackupZipWriter()
{
    if (m_streamReady)
        deflateEnd(&m_stream);
}

bool BackupZipWriter::fail(const QString &reason)
{
    m_failed = true;
    if (m_failure.isEmpty())
        m_failure = reason;
    return false;
}

bool BackupZipWriter::open()
{
    if (!m_device || !m_device->isWritable() || m_device->pos() != 0)
        return fail(QString());
    // Raw deflate, as a ZIP entry holds it.
    m_streamReady =
        deflateInit2(&m_stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, kMemLevel, Z_DEFAULT_STRATEGY) == Z_OK;
    return m_streamReady || fail(QString());
}

bool BackupZipWriter::deflateEntry(const QByteArray &data)
{
    if (!m_streamReady || data.size() > qsizetype(std::numeric_limits<uInt>::max() / 2))
        return false;
    if (deflateReset(&m_stream) != Z_OK)
        return false;
    const uLong bound = deflateBound(&m_stream, uLong(data.size()));
    // Grows to the largest entry and stays there.
    if (m_deflated.size() < qsizetype(bound))
        m_deflated.resize(qsizetype(bound));
    m_stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    m_stream.avail_in = uInt(data.size());
    m_stream.next_out = reinterpret_cast<Bytef *>(m_deflated.data());
    m_stream.avail_out = uInt(bound);
    if (deflate(&m_stream, Z_FINISH) != Z_STREAM_END)
        return false;
    m_deflatedSize = qsizetype(m_stream.total_out);
    return true;
}

bool BackupZipWriter::write(const char *data, qint64 size)
{
    while (size > 0) {
        const qint64 written = m_device->write(data, size);
        if (written <= 0)
            return fail(deviceReason(m_device));
        data += written;
        size -= written;
        m_offset += written;
    }
    return true;
}

bool BackupZipWriter::addToDirectory(const QByteArray &record)
{
    m_directorySize += record.size();
    m_directory.append(record);
    // An archive kept in memory keeps its directory there too.
    if (m_directory.size() <= m_directoryInMemory || !qobject_cast<QFileDevice *>(m_device))
        return true;
    if (!m_spill)
        m_spill = openSpill();
    if (m_spill && m_spill->write(m_directory) == m_directory.size()) {
        m_spilled += m_directory.size();
        m_directory.resize(0);
        return true;
    }
    // No room in the temporary folder is no reason to fail a backup that
    // has room where it goes: the directory stays in memory from here on.
    return keepDirectoryInMemory();
}

bool BackupZipWriter::keepDirectoryInMemory()
{
    m_directoryInMemory = std::numeric_limits<qint64>::max();
    if (!m_spill)
        return true;
    QByteArray directory(qsizetype(m_spilled), Qt::Uninitialized);
    if (!readSpill(directory.data(), 0, m_spilled))
        return false;
    directory.append(m_directory);
    m_directory = std::move(directory);
    m_spill.reset();
    m_spilled = 0;
    return true;
}

bool BackupZipWriter::readSpill(char *data, qint64 from, qint64 size)
{
    if (m_spill->seek(from)) {
        while (size > 0) {
            const qint64 read = m_spill->read(data, size);
            if (read <= 0)
                break;
            data += read;
            size -= read;
        }
        if (size == 0)
            return true;
    }
    return fail(QCoreApplication::translate("BackupZipWriter", "cannot read back from the temporary folder %1: %2")
                    .arg(QDir::toNativeSeparators(QDir::tempPath()), m_spill->errorString()));
}

bool BackupZipWriter::add(const QString &name, const QByteArray &data, const QDateTime &stamp)
{
    if (m_failed || !m_streamReady)
        return false;
    const QByteArray encodedName = name.toUtf8();
    if (encodedName.size() > kMax16)
        return false;
    if (!deflateEntry(data))
        return false;
    const auto crc = quint32(crc32(0, reinterpret_cast<const Bytef *>(data.constData()), uInt(data.size())));
    const qint64 offset = m_offset;

    // Both headers share the fields from the version needed to the sizes.
    QByteArray common;
    put16(common, kUtf8Flag);
    put16(common, Z_DEFLATED);
    putDosStamp(common, stamp);
    put32(common, crc);
    put32(common, quint32(m_deflatedSize));
    put32(common, quint32(data.size()));
    put16(common, quint16(encodedName.size()));

    m_header.clear();
    put32(m_header, kLocalHeader);
    put16(m_header, kVersion);
    m_header.append(common);
    put16(m_header, 0);
    m_header.append(encodedName);
    if (!write(m_header.constData(), m_header.size()) || !write(m_deflated.constData(), m_deflatedSize))
        return false;

    // An entry that starts past 4 GiB gives its offset in a ZIP64 field.
    const bool far = offset >= qint64(kMax32);
    QByteArray record;
    put32(record, kDirectoryHeader);
    put16(record, far ? kZip64Version : kVersion);
    put16(record, far ? kZip64Version : kVersion);
    record.append(common);
    put16(record, far ? 12 : 0); // extra field
    put16(record, 0);            // comment
    put16(record, 0);            // disk
    put16(record, 0);            // internal attributes
    put32(record, 0);            // external attributes
    put32(record, far ? kMax32 : quint32(offset));
    record.append(encodedName);
    if (far) {
        put16(record, kZip64Extra);
        put16(record, 8);
        put64(record, quint64(offset));
    }
    if (!addToDirectory(record))
        return false;
    ++m_entries;
    return true;
}

bool BackupZipWriter::writeDirectory()
{
    if (m_spill) {
        QByteArray chunk(qsizetype(std::min(kCopyChunk, m_spilled)), Qt::Uninitialized);
        for (qint64 from = 0; from < m_spilled; from += chunk.size()) {
            const qint64 size = std::min<qint64>(m_spilled - from, chunk.size());
            if (!readSpill(chunk.data(), from, size) || !write(chunk.constData(), size))
                return false;
        }
    }
    return write(m_directory.constData(), m_directory.size());
}

bool BackupZipWriter::close()
{
    if (m_failed || !m_streamReady)
        return false;
    const qint64 directoryOffset = m_offset;
    if (!writeDirectory())
        return false;

    const bool zip64 = m_entries >= kMax16 || directoryOffset >= qint64(kMax32) || m_directorySize >= qint64(kMax32);
    QByteArray end;
    if (zip64) {
        const qint64 recordOffset = m_offset;
        put32(end, kZip64EndOfDirectory);
        put64(end, 44); // what follows this field
        put16(end, kZip64Version);
        put16(end, kZip64Version);
        put32(end, 0);
        put32(end, 0);
        put64(end, quint64(m_entries));
        put64(end, quint64(m_entries));
        put64(end, quint64(m_directorySize));
        put64(end, quint64(directoryOffset));
        put32(end, kZip64Locator);
        put32(end, 0);
        put64(end, quint64(recordOffset));
        put32(end, 1);
    }
    const auto entries = quint16(std::min<qint64>(m_entries, kMax16));
    put32(end, kEndOfDirectory);
    put16(end, 0);
    put16(end, 0);
    put16(end, entries);
    put16(end, entries);
    put32(end, quint32(std::min<qint64>(m_directorySize, kMax32)));
    put32(end, quint32(std::min<qint64>(directoryOffset, kMax32)));
    put16(end, 0);
    if (!write(end.constData(), end.size()))
        return false;
    // A file's last bytes wait in its buffer: a disk that is full says so here.
    if (auto *file = qobject_cast<QFileDevice *>(m_device); file && !FileWriting::flushWhole(*file))
        return fail(FileWriting::failureReason(*file));
    m_spill.reset();
    return true;
}

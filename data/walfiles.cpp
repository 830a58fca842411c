/*
 * Reads the database file, its write-ahead log and the log's shared index through the descriptors
 * the SQLite connection already holds, which the constructor fetches with file controls. index()
 * snapshots the index header, and the other readers take that snapshot for the page size and frame
 * count they turn into file offsets. pageOfFrame() and index() read the mapped index regions,
 * while page(), framePage() and pageOneHeader() read the files. Every method but isValid()
 * dereferences the descriptors unchecked, so callers rely on isValid() holding first.
 */
#include "data/walfiles.h"

#include <sqlite3.h>

#include <atomic>
#include <cstring>

namespace {

// The layout of SQLite's log and of its shared index.
constexpr int kLogHeaderSize = 32;
constexpr int kFrameHeaderSize = 24;
constexpr int kIndexRegionSize = 32768;
constexpr int kIndexHeaderSize = 48;
// The two 48-byte header copies come first, then the checkpoint fields read at offsets 96 and 128.
constexpr int kIndexHeadersSize = 136;
constexpr quint32 kFramesPerRegion = 4096;
// The first region's page numbers make room for the headers.
constexpr quint32 kFramesInFirstRegion = kFramesPerRegion - kIndexHeadersSize / 4;

// The log file stores its values most significant byte first.
quint32 bigEndian32(const unsigned char *bytes)
{
    return (quint32(bytes[0]) << 24) | (quint32(bytes[1]) << 16) | (quint32(bytes[2]) << 8) | quint32(bytes[3]);
}

// A value SQLite keeps in the shared mapping in the machine's own order.
quint32 nativeAt(const volatile unsigned char *bytes, int offset)
{
    // Copied byte by byte because memcpy cannot read through a volatile pointer.
    unsigned char copy[4];
    for (int at = 0; at < 4; ++at)
        copy[at] = bytes[offset + at];
    quint32 value = 0;
    std::memcpy(&value, copy, 4);
    return value;
}

qint64 frameOffset(const WalIndex &index, quint32 frame)
{
    // Frames follow the 32-byte log header, each a 24-byte header plus a page: with 4096-byte
    // pages, frame 3 starts at 32 + 2 * 4120 = 8272.
    return kLogHeaderSize + qint64(frame - 1) * (qint64(index.pageSize) + kFrameHeaderSize);
}

QByteArray read(sqlite3_file *file, qint64 offset, int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // A short read does not return SQLITE_OK, so it also yields an empty array.
    if (file->pMethods->xRead(file, bytes.data(), size, offset) != SQLITE_OK)
        return QByteArray();
    return bytes;
}

} // namespace

WalFiles::WalFiles(sqlite3 *handle)
{
    // If either control fails the pointer stays null and isValid() is false.
    sqlite3_file_control(handle, "main", SQLITE_FCNTL_FILE_POINTER, &m_database);
    sqlite3_file_control(handle, "main", SQLITE_FCNTL_JOURNAL_POINTER, &m_log);
}

bool WalFiles::isValid() const
{
    // xShmMap exists only from method version 2.
    return m_database && m_database->pMethods && m_database->pMethods->iVersion >= 2 && m_log && m_log->pMethods;
}

QByteArray WalFiles::readDatabase(qint64 offset, int size) const
{
    return read(m_database, offset, size);
}

QByteArray WalFiles::readLog(qint64 offset, int size) const
{
    return read(m_log, offset, size);
}

std::optional<WalIndex> WalFiles::index() const
{
    const volatile unsigned char *region = regionAt(0);
    if (!region)
        return std::nullopt;
    unsigned char copies[2][kIndexHeaderSize];
    for (int copy = 0; copy < 2; ++copy) {
        for (int at = 0; at < kIndexHeaderSize; ++at)
            copies[copy][at] = region[copy * kIndexHeaderSize + at];
        // The fence keeps each copy's reads from moving past the next; a mismatch means a writer
        // was midway.
        std::atomic_thread_fence(std::memory_order_acquire);
    }
    // Byte 12 says whether the header was ever written.
    if (std::memcmp(copies[0], copies[1], kIndexHeaderSize) != 0 || copies[0][12] == 0)
        return std::nullopt;
    const unsigned char *header = copies[0];
    WalIndex index;
    std::memcpy(&index.change, header + 8, 4);
    quint16 pageSize = 0;
    std::memcpy(&pageSize, header + 14, 2);
    // 65536 is kept as 1.
    index.pageSize = (pageSize & 0xfe00) + (quint32(pageSize & 0x0001) << 16);
    std::memcpy(&index.frames, header + 16, 4);
    std::memcpy(&index.pages, header + 20, 4);
    std::memcpy(index.frameChecksum.data(), header + 24, 8);
    std::memcpy(index.salts.data(), header + 32, 8);
    index.backfilled = nativeAt(region, 2 * kIndexHeaderSize);
    index.attempted = nativeAt(region, kIndexHeadersSize - 8);
    return index;
}

quint32 WalFiles::pageOfFrame(quint32 frame) const
{
    // Frame 4062 falls in region 0 ((4062 + 33) / 4096 = 0), frame 4063 in region 1.
    const quint32 region = (frame + kFramesPerRegion - kFramesInFirstRegion - 1) / kFramesPerRegion;
    const volatile unsigned char *bytes = regionAt(int(region));
    if (!bytes)
        return 0;
    const quint32 slot =
        region == 0 ? kIndexHeadersSize / 4 + frame - 1 : (frame - 1 - kFramesInFirstRegion) % kFramesPerRegion;
    return nativeAt(bytes, int(slot * 4));
}

bool WalFiles::logEndsAt(const WalIndex &index) const
{
    // An empty log needs no check.
    if (index.frames == 0)
        return true;
    const QByteArray header = readLog(0, kLogHeaderSize);
    const QByteArray frame = readLog(frameOffset(index, index.frames), kFrameHeaderSize);
    if (header.size() != kLogHeaderSize || frame.size() != kFrameHeaderSize)
        return false;
    const auto *logBytes = reinterpret_cast<const unsigned char *>(header.constData());
    const auto *frameBytes = reinterpret_cast<const unsigned char *>(frame.constData());
    const quint32 magic = bigEndian32(logBytes);
    // The last frame must be a commit frame whose database size equals the index's page count.
    return (magic == 0x377f0682 || magic == 0x377f0683) && std::memcmp(logBytes + 16, index.salts.data(), 8) == 0
           && std::memcmp(frameBytes + 8, index.salts.data(), 8) == 0 && bigEndian32(frameBytes + 4) == index.pages
           && bigEndian32(frameBytes + 16) == index.frameChecksum[0]
           && bigEndian32(frameBytes + 20) == index.frameChecksum[1];
}

QByteArray WalFiles::page(const WalIndex &index, quint32 page) const
{
    // Page 1 starts at offset 0.
    return readDatabase(qint64(page - 1) * index.pageSize, int(index.pageSize));
}

QByteArray WalFiles::framePage(const WalIndex &index, quint32 frame) const
{
    return readLog(frameOffset(index, frame) + kFrameHeaderSize, int(index.pageSize));
}

QByteArray WalFiles::pageOneHeader(const WalIndex &index, quint32 frame) const
{
    return readLog(frameOffset(index, frame) + kFrameHeaderSize, kDatabaseHeaderSize);
}

const volatile unsigned char *WalFiles::regionAt(int region) const
{
    volatile void *mapped = nullptr;
    // With extension off, SQLite may succeed with a null mapping when the region does not exist,
    // which callers treat as unreadable.
    if (m_database->pMethods->xShmMap(m_database, region, kIndexRegionSize, 0, &mapped) != SQLITE_OK)
        return nullptr;
    return static_cast<const volatile unsigned char *>(mapped);
}

#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <optional>

struct sqlite3;
struct sqlite3_file;

// The header of SQLite's shared index of the write-ahead log (the -shm
// file), as every connection to the file keeps it: how many frames the log
// holds, how many of them a checkpoint has copied into the database file,
// and the salts that name this log (they change whenever it starts over).
struct WalIndex
{
    quint32 change = 0;
    quint32 pageSize = 0;
    quint32 frames = 0;
    quint32 pages = 0;
    std::array<quint32, 2> frameChecksum = {0, 0};
    std::array<unsigned char, 8> salts = {};
    quint32 backfilled = 0;
    // A checkpoint under way may have copied frames up to here.
    quint32 attempted = 0;
    // Frames a checkpoint may have copied into the file.
    quint32 copied() const { return std::max(backfilled, attempted); }
    bool operator==(const WalIndex &other) const = default;
};

// The database file, its log and the log's index as one open connection in
// write-ahead mode has them, read through SQLite's own descriptors and
// mapping: closing a descriptor of our own would drop the locks SQLite holds
// on those files.
class WalFiles
{
public:
    static constexpr int kDatabaseHeaderSize = 100;

    explicit WalFiles(sqlite3 *handle);

    bool isValid() const;

    // Empty when the bytes cannot all be read.
    QByteArray readDatabase(qint64 offset, int size) const;
    QByteArray readLog(qint64 offset, int size) const;

    // Nothing while a writer is changing it: SQLite writes the header twice
    // and a reader takes it only when both copies agree.
    std::optional<WalIndex> index() const;
    // The page `frame` of the log holds, as the index records it; 0 when
    // that part of the index cannot be read.
    quint32 pageOfFrame(quint32 frame) const;
    // The log ends where the index says, as SQLite wrote it: its header and
    // its last frame carry the index's salts, and that frame's checksum is
    // the one the index keeps.
    bool logEndsAt(const WalIndex &index) const;

    // Page `page` as the database file holds it, and a page as frame
    // `frame` of the log holds it.
    QByteArray page(const WalIndex &index, quint32 page) const;
    QByteArray framePage(const WalIndex &index, quint32 frame) const;
    // The database header (the first bytes of page 1) as frame `frame`
    // holds it.
    QByteArray pageOneHeader(const WalIndex &index, quint32 frame) const;

private:
    // A region of the index the connection has mapped already, or maps now
    // when the file holds it; never one that would grow the file.
    const volatile unsigned char *regionAt(int region) const;

    sqlite3_file *m_database = nullptr;
    sqlite3_file *m_log = nullptr;
};

#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <zlib.h>

#include <memory>

class QIODevice;
class QFile;

// Writes a ZIP archive of deflated entries to a device as it goes: each
// entry is compressed, written and forgotten, so a file device takes the
// archive in pieces and memory does not grow with it. What stays is the
// central directory, about a hundred bytes an entry; past a limit it moves
// to a file of its own in the temporary folder (when the device is a file),
// and is copied behind the entries at the end. A temporary folder without
// room for it sends it back to memory. Writes nothing it would have
// to come back to: sizes and checksums are known before an entry's header.
//
// One compressor serves every entry, reset between them: a compressor made
// and freed per entry costs far more than a small entry, as each free of its
// buffers hands memory back to the system, and a backup has one entry per
// row.
class BackupZipWriter
{
public:
    // The directory bytes kept in memory before they move to a file.
    static constexpr qint64 DirectoryInMemory = 1024 * 1024;

    explicit BackupZipWriter(QIODevice *device, qint64 directoryInMemory = DirectoryInMemory);
    ~BackupZipWriter();

    BackupZipWriter(const BackupZipWriter &) = delete;
    BackupZipWriter &operator=(const BackupZipWriter &) = delete;

    // Starts the archive at the device's start; the device must be open for writing.
    bool open();
    // False when the entry could not be added whole.
    bool add(const QString &name, const QByteArray &data, const QDateTime &stamp);
    // Writes the directory; false when the archive is not complete.
    bool close();

    // Why the last call failed, for the user, when a file said; may be empty.
    QString failureReason() const { return m_failure; }
    // Whether the directory is in a file of its own (until close()).
    bool directoryInFile() const { return m_spill != nullptr; }

private:
    bool deflateEntry(const QByteArray &data);
    bool write(const char *data, qint64 size);
    bool addToDirectory(const QByteArray &record);
    // Takes what the directory's file holds back into memory, where the
    // directory stays; false when it cannot be read back.
    bool keepDirectoryInMemory();
    bool readSpill(char *data, qint64 from, qint64 size);
    bool writeDirectory();
    bool fail(const QString &reason);

    QIODevice *m_device;
    qint64 m_directoryInMemory;
    z_stream m_stream{};
    bool m_streamReady = false;
    bool m_failed = false;
    QByteArray m_deflated;
    qsizetype m_deflatedSize = 0;
    QByteArray m_header;

    // Bytes written so far: the next entry's offset, at the end the directory's.
    qint64 m_offset = 0;
    qint64 m_entries = 0;
    qint64 m_directorySize = 0;
    // The directory, or what the spill file does not hold yet.
    QByteArray m_directory;
    std::unique_ptr<QFile> m_spill;
    qint64 m_spilled = 0;
    QString m_failure;
};

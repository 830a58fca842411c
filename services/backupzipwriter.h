#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <zlib.h>

class QIODevice;

// Writes a ZIP archive of deflated entries to a device. One compressor
// serves every entry, reset between them: a compressor made and freed per
// entry costs far more than a small entry, as each free of its buffers
// hands memory back to the system, and a backup has one entry per row.
class BackupZipWriter
{
public:
    explicit BackupZipWriter(QIODevice *device);
    ~BackupZipWriter();

    BackupZipWriter(const BackupZipWriter &) = delete;
    BackupZipWriter &operator=(const BackupZipWriter &) = delete;

    bool open();
    // False when the entry could not be added whole.
    bool add(const QString &name, const QByteArray &data, const QDateTime &stamp);
    // Writes the directory; false when the archive is not complete.
    bool close();

    int zipError() const { return m_zip.getZipError(); }

private:
    bool deflateEntry(const QByteArray &data);

    QuaZip m_zip;
    QuaZipFile m_file;
    z_stream m_stream{};
    bool m_streamReady = false;
    QByteArray m_deflated;
    qsizetype m_deflatedSize = 0;
};

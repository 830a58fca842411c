#include "services/backupzipwriter.h"

#include <quazip/quazipnewinfo.h>

#include <limits>

namespace {

// zlib's own default; deflateReset clears a hash table of this size's order.
constexpr int kMemLevel = 8;

} // namespace

BackupZipWriter::BackupZipWriter(QIODevice *device)
    : m_zip(device)
    , m_file(&m_zip)
{
    m_zip.setUtf8Enabled(true);
}

BackupZipWriter::~BackupZipWriter()
{
    if (m_streamReady)
        deflateEnd(&m_stream);
}

bool BackupZipWriter::open()
{
    // Raw deflate, as a ZIP entry holds it.
    m_streamReady =
        deflateInit2(&m_stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, kMemLevel, Z_DEFAULT_STRATEGY) == Z_OK;
    return m_streamReady && m_zip.open(QuaZip::mdCreate);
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

bool BackupZipWriter::add(const QString &name, const QByteArray &data, const QDateTime &stamp)
{
    if (!deflateEntry(data))
        return false;
    QuaZipNewInfo info(name);
    info.dateTime = stamp;
    info.uncompressedSize = ulong(data.size());
    const auto crc = quint32(crc32(0, reinterpret_cast<const Bytef *>(data.constData()), uInt(data.size())));
    // Raw: the entry is stored as deflated here, with its checksum and size.
    if (!m_file.open(QIODevice::WriteOnly, info, nullptr, crc, Z_DEFLATED, Z_DEFAULT_COMPRESSION, true))
        return false;
    const bool written = m_file.write(m_deflated.constData(), m_deflatedSize) == m_deflatedSize;
    m_file.close();
    return written && m_file.getZipError() == ZIP_OK;
}

bool BackupZipWriter::close()
{
    m_zip.close();
    return m_zip.getZipError() == ZIP_OK;
}

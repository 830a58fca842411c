/*
 * Mounts a tmpfs with a size limit, and optionally an inode limit, over a temporary directory,
 * then lets a test shrink, grow, freeze or fill it. Every remount reuses the inode limit given at
 * construction and the last size that succeeded, so setReadOnly() keeps the size set by resize().
 * Each fill helper writes a new file named from a running counter, and freeBytes() reports what
 * statvfs says is available.
 */
#include "support/smallfilesystem.h"

#include <QFile>

#include <sys/mount.h>
#include <sys/statvfs.h>

namespace {

QByteArray options(qint64 bytes, qint64 inodes)
{
    // mode=0777 lets the test write there whichever user owns the mount.
    QByteArray text = "size=" + QByteArray::number(bytes) + ",mode=0777";
    // Zero or less leaves the inode count at the tmpfs default.
    if (inodes > 0)
        text += ",nr_inodes=" + QByteArray::number(inodes);
    return text;
}

} // namespace

SmallFileSystem::SmallFileSystem(qint64 bytes, qint64 inodes)
    : m_bytes(bytes)
    , m_inodes(inodes)
{
    // With no temporary directory nothing is mounted and isMounted() stays false.
    if (!m_dir.isValid())
        return;
    const QByteArray target = QFile::encodeName(m_dir.path());
    m_mounted = ::mount("tmpfs", target.constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                    options(bytes, m_inodes).constData())
        == 0;
}

SmallFileSystem::~SmallFileSystem()
{
    // MNT_DETACH unmounts even while files inside are still open; QTemporaryDir then removes the
    // directory beneath.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
}

bool SmallFileSystem::remount(unsigned long flags, qint64 bytes)
{
    if (!m_mounted)
        return false;
    const QByteArray target = QFile::encodeName(m_dir.path());
    // Without MS_RDONLY in flags the mount goes back to read-write, which is how
    // setReadOnly(false) works.
    if (::mount("tmpfs", target.constData(), "tmpfs", MS_REMOUNT | MS_NOSUID | MS_NODEV | flags,
            options(bytes, m_inodes).constData())
        != 0) {
        return false;
    }
    // Stored only on success, so after a failed resize later remounts keep the old size.
    m_bytes = bytes;
    return true;
}

bool SmallFileSystem::resize(qint64 bytes)
{
    return remount(0, bytes);
}

bool SmallFileSystem::setReadOnly(bool readOnly)
{
    return remount(readOnly ? MS_RDONLY : 0, m_bytes);
}

bool SmallFileSystem::fill()
{
    QFile filler(filePath(QStringLiteral("filler-%1").arg(++m_fillers)));
    if (!filler.open(QIODevice::WriteOnly))
        return false;
    const QByteArray block(4096, 'x');
    // Flushing each block makes a full disk show at that block's write, not at close.
    while (filler.write(block) > 0 && filler.flush()) {
    }
    filler.close();
    // True only when the file system reports no bytes left.
    return freeBytes() == 0;
}

bool SmallFileSystem::fillLeaving(qint64 bytes)
{
    QFile filler(filePath(QStringLiteral("filler-%1").arg(++m_fillers)));
    // With 1048576 bytes free and bytes 4096, the filler gets 1044480; a failed freeBytes() (-1)
    // makes size negative and returns false.
    const qint64 size = freeBytes() - bytes;
    if (size < 0 || !filler.open(QIODevice::WriteOnly))
        return false;
    const bool written = filler.write(QByteArray(size, 'x')) == size && filler.flush();
    filler.close();
    return written;
}

qint64 SmallFileSystem::freeBytes() const
{
    struct statvfs info = {};
    if (::statvfs(QFile::encodeName(m_dir.path()).constData(), &info) != 0)
        return -1;
    // Blocks available times the fragment size gives bytes.
    return qint64(info.f_bavail) * qint64(info.f_frsize);
}

#include "data/filewriting.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>

#include <sys/statvfs.h>

namespace FileWriting {

namespace {

bool hasReason(const QFileDevice &file)
{
    // A device that never failed says what one that failed without a
    // reason says ("Unknown error").
    return file.error() != QFileDevice::NoError && file.errorString() != QFile().errorString();
}

bool noRoomLeft(int fd)
{
    struct statvfs info = {};
    return fd >= 0 && ::fstatvfs(fd, &info) == 0 && info.f_bavail == 0;
}

} // namespace

bool writeWhole(QFileDevice &file, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const qint64 written = file.write(data, left);
        if (written <= 0)
            return false;
        data += written;
        left -= written;
    }
    return flushWhole(file);
}

bool flushWhole(QFileDevice &file)
{
    // What a short flush wrote has left the buffer; the next one writes the
    // rest, or is answered with the file system's error.
    qint64 pending = file.bytesToWrite();
    while (!file.flush()) {
        const qint64 now = file.bytesToWrite();
        if (now == 0 || now >= pending)
            return false;
        pending = now;
    }
    return true;
}

QString failureReason(QFileDevice &file)
{
    if (!hasReason(file) && file.isOpen())
        flushWhole(file);
    if (hasReason(file))
        return file.errorString();
    // A short write with nothing left to write out: a file system with no
    // room left explains it.
    if (noRoomLeft(file.handle()))
        return qt_error_string(ENOSPC);
    return file.errorString();
}

bool saveWhole(const QString &path, const QByteArray &bytes, QString *reason, QFileDevice::Permissions permissions)
{
    QSaveFile file(path);
    bool saved = file.open(QIODevice::WriteOnly);
    if (saved && permissions)
        saved = file.setPermissions(permissions);
    saved = saved && writeWhole(file, bytes);
    if (!saved) {
        if (reason)
            *reason = failureReason(file);
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (reason)
            *reason = file.errorString();
        return false;
    }
    return true;
}

} // namespace FileWriting

#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

// Writing files whole, and saying why it failed.
//
// A write that the file system cuts short (a disk that fills up on the way)
// is no error to QFileDevice: it reports the bytes it took and leaves no
// reason, so the user would read "Unknown error". These functions carry on
// after a short write until the file takes nothing more, which gets the
// file system's own answer ("No space left on device").
namespace FileWriting {

// Writes all of `bytes` and everything buffered before them.
bool writeWhole(QFileDevice &file, const QByteArray &bytes);
// Writes out everything the device buffers.
bool flushWhole(QFileDevice &file);
// For the user: why writing `file` failed. Call it before the file is
// closed, cancelled or committed.
QString failureReason(QFileDevice &file);

// Replaces the file at `path` with `bytes` at once (QSaveFile): the earlier
// file stays whole until the new one is complete. `permissions`, when given,
// are set before anything is written. On failure `reason` says why.
bool saveWhole(const QString &path, const QByteArray &bytes, QString *reason,
               QFileDevice::Permissions permissions = {});

} // namespace FileWriting

/*
 * Keeps each named secret as a file in a per-service folder under the user's config location, or
 * under a given base folder. Every operation goes through filePath, which yields an empty path
 * when the constructor refused the service name or the key fails the path check. read, write and
 * remove then fail without touching the disk. write first makes the folder owner-only, and it
 * keeps the reason for a failed write in m_writeFailure, which writeFailure() returns.
 */
#include "account/filetokenstore.h"

#include "account/pathsegment.h"
#include "data/filewriting.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>

namespace LumoAccount {

std::unique_ptr<TokenStore> createTokenStore(const QString &serviceName)
{
    return std::make_unique<FileTokenStore>(serviceName);
}

FileTokenStore::FileTokenStore(const QString &serviceName, const QString &baseDirectory)
{
    const QString base = baseDirectory.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::ConfigLocation)
        : baseDirectory;
    // A service name that could climb out of the folder gets no folder at all.
    if (isSafePathSegment(serviceName))
        m_directory = base + QStringLiteral("/Lumora/") + serviceName;
}

QString FileTokenStore::filePath(const QString &key) const
{
    // An empty m_directory means the service name was refused. The empty result is the failure
    // that every caller tests for.
    if (m_directory.isEmpty() || !isSafePathSegment(key))
        return QString();
    return m_directory + QLatin1Char('/') + key;
}

bool FileTokenStore::ensureDirectory() const
{
    if (!QDir().mkpath(m_directory))
        return false;
    return QFile::setPermissions(m_directory,
                                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

std::optional<QString> FileTokenStore::read(const QString &key)
{
    const QString path = filePath(key);
    if (path.isEmpty())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(file.readAll());
}

bool FileTokenStore::write(const QString &key, const QString &value)
{
    const QString path = filePath(key);
    if (path.isEmpty())
        return false;
    if (!ensureDirectory()) {
        m_writeFailure = qt_error_string(errno);
        return false;
    }
    // The permissions go on the temporary file, so the secret is never
    // readable by others; the stored token stays whole until the new one is.
    constexpr QFileDevice::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    if (!FileWriting::saveWhole(path, value.toUtf8(), &m_writeFailure, ownerOnly))
        return false;
    // Cleared on success, so a reason left by an earlier failure is not reported after a later
    // write succeeds.
    m_writeFailure.clear();
    return true;
}

bool FileTokenStore::remove(const QString &key)
{
    const QString path = filePath(key);
    return !path.isEmpty() && QFile::remove(path);
}

void FileTokenStore::clear()
{
    // Results are ignored: a key with no file simply fails to be removed, and the other key is
    // still tried.
    remove(QLatin1String(AccessTokenKey));
    remove(QLatin1String(RefreshTokenKey));
}

} // namespace LumoAccount

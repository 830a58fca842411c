#pragma once

#include <QDir>
#include <QFile>
#include <QMetaType>
#include <QString>

#include <cstdio>

// What a person does to the data file while the program runs, as a shell or
// a file manager would. The folder `root` holds the data folder "data" with
// "tallyra.db" and its journals, and another database "other.db"; a file
// moved away goes to "away.db", the folder to "moved".
class DataFileChange
{
public:
    enum Kind {
        RemovedWithJournals, // rm tallyra.db*
        Removed,             // rm tallyra.db
        LogRemoved,          // rm tallyra.db-wal
        MovedAway,           // mv tallyra.db ../away.db
        FolderMovedAway,     // mv data moved
        OtherMovedOver,      // cp ../other.db x.tmp; mv -f x.tmp tallyra.db
        OtherCopiedOver,     // cp ../other.db tallyra.db
    };

    static bool apply(Kind kind, const QDir &root)
    {
        const QString path = root.filePath(QStringLiteral("data/tallyra.db"));
        const QString other = root.filePath(QStringLiteral("other.db"));
        switch (kind) {
        case RemovedWithJournals:
            return QFile::remove(path) && QFile::remove(path + QStringLiteral("-wal"))
                   && QFile::remove(path + QStringLiteral("-shm"));
        case Removed:
            return QFile::remove(path);
        case LogRemoved:
            return QFile::remove(path + QStringLiteral("-wal"));
        case MovedAway:
            return rename(path, root.filePath(QStringLiteral("away.db")));
        case FolderMovedAway:
            return rename(root.filePath(QStringLiteral("data")), root.filePath(QStringLiteral("moved")));
        case OtherMovedOver: {
            const QString copy = root.filePath(QStringLiteral("data/x.tmp"));
            return QFile::copy(other, copy) && rename(copy, path);
        }
        case OtherCopiedOver: {
            // Into the same file, as cp does.
            QFile source(other);
            QFile target(path);
            return source.open(QIODevice::ReadOnly) && target.open(QIODevice::WriteOnly | QIODevice::Truncate)
                   && target.write(source.readAll()) == source.size();
        }
        }
        return false;
    }

private:
    // Over whatever is there, in one step.
    static bool rename(const QString &from, const QString &to)
    {
        return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
    }
};

Q_DECLARE_METATYPE(DataFileChange::Kind)

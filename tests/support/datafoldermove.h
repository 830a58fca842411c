#pragma once

#include "data/database.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaType>
#include <QStringList>

// Moves a data folder away while its database is held open, and leaves at
// its path what a person may have left there: nothing, an empty folder, or
// a folder with another database. Puts the folder back when it goes, so the
// test's own clean-up finds it.
class DataFolderMove
{
public:
    enum class Left { Nothing, EmptyFolder, OtherDatabase };

    DataFolderMove(const QString &folder, Left left)
        : m_folder(QDir::cleanPath(folder))
        , m_movedTo(m_folder + QStringLiteral("-moved"))
    {
        m_valid = QDir().rename(m_folder, m_movedTo);
        if (!m_valid || left == Left::Nothing)
            return;
        m_valid = QDir().mkpath(m_folder);
        if (m_valid && left == Left::OtherDatabase) {
            Database other;
            m_valid = other.open(QDir(m_folder).filePath(QStringLiteral("tallyra.db"))) && other.migrate();
        }
        m_folderLeft = true;
        m_entriesLeft = entries();
    }

    ~DataFolderMove()
    {
        if (QFileInfo::exists(m_folder))
            QDir(m_folder).removeRecursively();
        QDir().rename(m_movedTo, m_folder);
    }

    DataFolderMove(const DataFolderMove &) = delete;
    DataFolderMove &operator=(const DataFolderMove &) = delete;

    bool isValid() const { return m_valid; }
    QString movedTo() const { return m_movedTo; }
    // What the folder's path holds now; empty when there is no folder.
    QStringList entries() const
    {
        return QDir(m_folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
            QDir::Name);
    }
    // Nothing was made or removed at the folder's path since the move.
    bool pathUntouched() const { return QFileInfo::exists(m_folder) == m_folderLeft && entries() == m_entriesLeft; }

private:
    QString m_folder;
    QString m_movedTo;
    QStringList m_entriesLeft;
    bool m_folderLeft = false;
    bool m_valid = false;
};

Q_DECLARE_METATYPE(DataFolderMove::Left)

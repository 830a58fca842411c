#pragma once

#include "data/database.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// A fresh, migrated database in a temporary directory.
struct DatabaseFixture
{
    QTemporaryDir dir;
    std::unique_ptr<Database> database;

    DatabaseFixture()
    {
        database = std::make_unique<Database>();
        if (!database->open(dir.filePath(QStringLiteral("tallyra.db"))) || !database->migrate())
            qFatal("cannot create the test database");
    }

    // Runs one statement; for arranging fixtures and checking raw columns.
    QVariant scalar(const QString &sql) const
    {
        QSqlQuery query(*database->db());
        if (!query.exec(sql) || !query.next())
            return {};
        return query.value(0);
    }

    bool exec(const QString &sql) const
    {
        QSqlQuery query(*database->db());
        return query.exec(sql);
    }
};

// Brings a fresh database to an older schema: the migrations up to `version`
// and none after, for arranging the rows a later migration meets.
inline bool migrateUpTo(Database &db, int version)
{
    QSqlQuery query(*db.db());
    if (!query.exec(QStringLiteral("CREATE TABLE schema_version (version INTEGER PRIMARY KEY, name TEXT NOT NULL, "
                                   "applied_at TEXT NOT NULL DEFAULT (datetime('now')))")))
        return false;
    const QDir migrations(QStringLiteral(":/sql/sql/migrations"));
    const QStringList files = migrations.entryList(QDir::Files, QDir::Name);
    if (version > files.size())
        return false;
    for (int number = 1; number <= version; ++number) {
        const QString file = files.at(number - 1);
        QFile script(migrations.filePath(file));
        // "003_recurring_lead_days.sql" is named "recurring_lead_days".
        const QString name = file.section(QLatin1Char('_'), 1).section(QLatin1Char('.'), 0, 0);
        if (!script.open(QIODevice::ReadOnly) || !db.applyMigration(number, name, QString::fromUtf8(script.readAll())))
            return false;
    }
    return true;
}

// The first row a query gives, each value as text and NULL as "NULL".
inline QStringList firstRow(QSqlQuery &query, const QString &sql)
{
    QStringList values;
    if (query.exec(sql) && query.next()) {
        for (int i = 0; i < query.record().count(); ++i)
            values.append(query.value(i).isNull() ? QStringLiteral("NULL") : query.value(i).toString());
    }
    return values;
}

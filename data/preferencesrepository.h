#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class BusyRetry;
class Database;

class PreferencesRepository : public QObject
{
    Q_OBJECT

public:
    explicit PreferencesRepository(Database *database, QObject *parent = nullptr);

    // Whose a value is: a setting the person chose, or something the program
    // keeps for itself (the account shown last), which is saved when it can
    // be but is no setting the person would be asked about.
    enum class Origin { Person, Program };

    // A write that finds the database held by another program does not wait
    // for it: the value is kept, read back from here, and written once the
    // lock is free.
    std::optional<QString> get(const QString &key) const;
    QString value(const QString &key, const QString &defaultValue = QString()) const;
    bool boolValue(const QString &key, bool defaultValue) const;
    bool set(const QString &key, const QString &value, Origin origin = Origin::Person);
    void setBool(const QString &key, bool value);
    void setInt(const QString &key, int value);
    bool remove(const QString &key);
    // True while values wait for another program to release the database.
    bool hasUnsavedValues() const { return !m_pending.isEmpty(); }
    // True while settings the person chose are among them.
    bool hasUnsavedSettings() const;
    QStringList unsavedKeys() const { return m_pending.keys(); }
    // Writes the values still waiting, waiting at most waitMs for another
    // program's lock; true when none is left waiting.
    bool flush(int waitMs);
    // Forgets the values still waiting: the person chose to go without them.
    void discardUnsaved();

Q_SIGNALS:
    void changed(const QString &key);

private:
    // The value in the file, without the ones waiting.
    std::optional<QString> stored(const QString &key) const;
    bool write(const QString &key, const QString &value, bool *busy);
    bool writePending();

    Database *m_database;
    BusyRetry *m_retry;
    struct Pending
    {
        QString value;
        Origin origin = Origin::Person;
    };
    // Values waiting for another program to release the database.
    QHash<QString, Pending> m_pending;
};

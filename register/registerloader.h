#pragma once

#include "data/transaction.h"
#include "register/registerreader.h"
#include "register/shownchanges.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

class AppState;
class RegisterModel;

// Fills the register's model from a RegisterReader without the window ever
// waiting for a read: a large account shows its newest rows at once and
// the rest when they arrive, or, in another order or filtered, the rows it
// shows until the reader hands the whole account over, arranged. Changes
// the register writes meanwhile are put in place at once when they touch
// only rows already listed, and in any case again over the rows that come.
class RegisterLoader : public QObject
{
    Q_OBJECT

public:
    RegisterLoader(AppState *app, RegisterModel *model, QObject *parent = nullptr);

    RegisterReader *reader() const { return m_reader; }
    // Lists the account's rows as the model's filter and order say,
    // replacing any read in progress. `reload`: the account is the one
    // listed; its rows stay listed until the new ones come.
    void load(const QString &accountId, bool reload);
    // No rows, nothing read.
    void clear();
    // True while rows are still being read or wait to be listed.
    bool isReading() const;
    // True while none of the account's rows, nor its sums, are listed yet:
    // they are being read or wait to be listed.
    bool awaitsRows() const { return !m_holdsAccount && isReading(); }
    // Which changes announced for the account the rows show: every read
    // begun, and every change put in place here, is counted in.
    ShownChanges &shownChanges() { return m_shown; }
    // Shows rows the register has just written: `before` as they were
    // shown, `ids` the transactions written (other accounts' are left
    // out). False when what was written cannot be read back.
    bool showLocalChange(const QList<Transaction> &before, const QStringList &ids);
    // Rows that replace every listed row wait while this says no (an
    // editor is open, which a model reset would close).
    void setMayReplaceRows(std::function<bool()> mayReplace) { m_mayReplace = std::move(mayReplace); }
    // Lists rows that waited, if any.
    void takeWaitingRows();

Q_SIGNALS:
    // Every row is listed now, and the changes written meanwhile are in place.
    void rowsCompleted();
    // Around a change of every listed row for rows read on the thread.
    void aboutToReplaceRows();
    void rowsReplaced();
    // The rows being read could not be read: only a reload shows them.
    void reloadNeeded();
    // A read runs off the window's thread, or has ended.
    void readingChanged(bool reading);
    // The reader refused to read on its thread, for this reason (for the
    // user); the rows are read on the calling thread instead.
    void readRefused(const QString &reason);

private:
    struct Change
    {
        QList<Transaction> before;
        QStringList ids;
    };
    void read(const QString &accountId, bool reload);
    // This account's rows of the transactions, as stored now.
    std::optional<QList<RegisterRow>> storedRows(const QStringList &ids) const;
    void takeEarlierRows(const RegisterReader::Rows &rows);
    void takeRows(const RegisterReader::Rows &rows);
    // Puts every change written since the read began in place over the
    // rows that came; false when one cannot be read back.
    bool applyChanges();
    void dropWaitingRows();
    // Tells readingChanged() when the reader started or ended a read.
    void noteReading();

    AppState *m_app;
    RegisterModel *m_model;
    RegisterReader *m_reader;
    QString m_accountId;
    // The model lists this account's rows (some maybe not read yet).
    bool m_holdsAccount = false;
    QList<Change> m_changes;
    RegisterReader::Rows m_waiting;
    std::function<bool()> m_mayReplace;
    ShownChanges m_shown;
    bool m_reading = false;
};

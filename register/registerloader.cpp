#include "register/registerloader.h"

#include "app/appstate.h"
#include "data/transactionrepository.h"
#include "register/registermodel.h"

namespace {

// Enough for a first screen at any window height; an account this small
// is read whole at once.
constexpr int kNewestRows = 300;

} // namespace

RegisterLoader::RegisterLoader(AppState *app, RegisterModel *model, QObject *parent)
    : QObject(parent)
    , m_app(app)
    , m_model(model)
    , m_reader(new RegisterReader(app->database(), app->transactionRepository(), this))
{
    connect(m_reader, &RegisterReader::earlierRowsRead, this, &RegisterLoader::takeEarlierRows);
    connect(m_reader, &RegisterReader::rowsRead, this, &RegisterLoader::takeRows);
    connect(m_reader, &RegisterReader::readFailed, this, [this](const QString &reason) {
        noteReading();
        if (!reason.isEmpty())
            Q_EMIT readRefused(reason);
        // Only a failing store, or a file that can no longer be opened
        // again, gets here: the rows are read once more here, as they are
        // read for a small account, rather than in a loop on the thread. A
        // whole read over rows still shown leaves them.
        if (m_model->hasPendingRows() || !m_holdsAccount) {
            m_changes.clear();
            m_model->setRows(m_reader->readAll(m_accountId));
            m_holdsAccount = true;
        } else if (!applyChanges()) {
            Q_EMIT reloadNeeded();
            return;
        }
        Q_EMIT rowsCompleted();
    });
}

bool RegisterLoader::isReading() const
{
    return m_reader->isReading() || m_waiting || m_model->hasPendingRows();
}

void RegisterLoader::load(const QString &accountId, bool reload)
{
    m_shown.readBegun();
    read(accountId, reload);
    noteReading();
}

void RegisterLoader::read(const QString &accountId, bool reload)
{
    // What is read now holds every change written so far.
    m_changes.clear();
    dropWaitingRows();
    const bool shown = reload && m_holdsAccount && accountId == m_accountId;
    m_accountId = accountId;
    if (m_reader->isSmall(accountId, kNewestRows)) {
        m_model->setRows(m_reader->readAll(accountId));
        m_holdsAccount = true;
        return;
    }
    const RegisterModel::Arrangement how = m_model->arrangement();
    // The rows shown stay until the new ones come, unless they are only the
    // newest of a read that starts again.
    const bool keepShown = shown && !m_model->hasPendingRows();
    // The newest rows look the same as with the whole account only by date
    // and unfiltered; a row under edit among older ones would go missing.
    const bool newestFirst = !keepShown && !how.filter && how.sortColumn == RegisterModel::DateColumn
        && (!shown || m_model->editingRow() < 0);
    if (newestFirst) {
        if (const auto newest = m_reader->readNewest(accountId, kNewestRows, how.sortOrder)) {
            m_model->setNewestRows(*newest);
            m_holdsAccount = true;
            return;
        }
    }
    if (!shown) {
        m_model->setRows({});
        m_holdsAccount = false;
    }
    m_reader->readArranged(accountId, how);
}

void RegisterLoader::clear()
{
    m_changes.clear();
    dropWaitingRows();
    m_reader->stop();
    m_model->setRows({});
    m_holdsAccount = false;
    // No rows are listed, so none is stale.
    m_shown.readBegun();
    noteReading();
}

void RegisterLoader::noteReading()
{
    const bool reading = m_reader->isReading();
    if (reading != m_reading) {
        m_reading = reading;
        Q_EMIT readingChanged(reading);
    }
}

bool RegisterLoader::showLocalChange(const QList<Transaction> &before, const QStringList &ids)
{
    QStringList written;
    for (const QString &id : ids) {
        if (!id.isEmpty() && !written.contains(id))
            written.append(id);
    }
    // Nothing named: what was written is not known here.
    if (written.isEmpty())
        return false;
    const bool reading = isReading();
    if (!m_holdsAccount && !reading)
        return false;
    const std::optional<QList<RegisterRow>> after = storedRows(written);
    if (!after)
        return false;
    // The rows being read may or may not hold it: it goes in again over them.
    if (reading)
        m_changes.append({before, written});
    if (m_holdsAccount && m_model->touchesOnlyHeldRows(before, *after))
        m_model->applyChanges(before, *after);
    m_shown.ownWriteShown();
    return true;
}

std::optional<QList<RegisterRow>> RegisterLoader::storedRows(const QStringList &ids) const
{
    const std::optional<QList<RegisterRow>> stored = m_app->transactionRepository()->registerRowsByIds(ids);
    if (!stored)
        return std::nullopt;
    QList<RegisterRow> rows;
    for (const RegisterRow &row : *stored) {
        if (row.transaction.accountId == m_accountId)
            rows.append(row);
    }
    return rows;
}

bool RegisterLoader::applyChanges()
{
    // The rows read may or may not hold a change already, as the read
    // began before or after it was written: each is read back as stored
    // now and put in place over them, which gives the same either way.
    const QList<Change> changes = std::exchange(m_changes, {});
    for (const Change &change : changes) {
        const std::optional<QList<RegisterRow>> after = storedRows(change.ids);
        if (!after)
            return false;
        m_model->applyChanges(change.before, *after);
    }
    return true;
}

void RegisterLoader::takeEarlierRows(const RegisterReader::Rows &rows)
{
    noteReading();
    // Rows nobody waits for any more are left to the reader to free.
    if (!m_model->hasPendingRows() || !m_model->completeRows(std::move(*rows)))
        return;
    if (!applyChanges()) {
        Q_EMIT reloadNeeded();
        return;
    }
    Q_EMIT rowsCompleted();
}

void RegisterLoader::dropWaitingRows()
{
    RegisterReader::release(std::exchange(m_waiting, nullptr));
}

void RegisterLoader::takeRows(const RegisterReader::Rows &rows)
{
    m_waiting = rows;
    noteReading();
    takeWaitingRows();
}

void RegisterLoader::takeWaitingRows()
{
    if (!m_waiting || (m_mayReplace && !m_mayReplace()))
        return;
    const RegisterReader::Rows rows = std::exchange(m_waiting, nullptr);
    Q_EMIT aboutToReplaceRows();
    m_model->takeArranged(std::move(*rows));
    m_holdsAccount = true;
    const bool applied = applyChanges();
    Q_EMIT rowsReplaced();
    if (!applied) {
        Q_EMIT reloadNeeded();
        return;
    }
    Q_EMIT rowsCompleted();
}

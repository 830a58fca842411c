/*
 * Checks the register's edit buffer and turns it into a Commit, then writes that commit through
 * TransactionActions. build() checks payee, amount, amount readability, category and transfer
 * target in that order, and returns at the first refusal with the transaction left unfilled.
 * Otherwise it starts from the stored row for an edit, or a fresh record for a new row, and copies
 * the trimmed typed fields over it. write() rejects refused commits. It passes a new row, with any
 * transfer leg, to insertNewTransaction, and an edit, with the copies taken at build time, to
 * updateTransaction.
 */
#include "register/registercommitbuilder.h"

#include "app/appstate.h"
#include "data/categoryrepository.h"
#include "data/recordid.h"
#include "register/categoryitems.h"
#include "register/transactionactions.h"

RegisterCommitBuilder::RegisterCommitBuilder(AppState *app, const QString &accountId)
    : m_app(app)
    , m_accountId(accountId)
{
}

RegisterCommitBuilder::Commit RegisterCommitBuilder::build(const RegisterModel &model,
    const std::optional<Transaction> &stored, const std::optional<Transaction> &storedPartner) const
{
    Commit commit;
    // Set before any check, so even a refused commit tells a new row from an edit.
    commit.isNew = !stored;
    const RegisterModel::EditBuffer &buffer = model.buffer();
    // Trimmed first, so a payee of only spaces counts as missing.
    QString payee = buffer.payee.trimmed();
    if (payee.isEmpty()) {
        commit.refusal = Refusal::PayeeMissing;
        return commit;
    }
    const std::optional<qint64> amount = model.bufferAmount();
    if (!amount) {
        commit.refusal = Refusal::AmountMissing;
        return commit;
    }
    commit.unreadableAmount = model.unreadableBufferAmount();
    if (!commit.unreadableAmount.isEmpty()) {
        commit.refusal = Refusal::AmountUnreadable;
        return commit;
    }
    // Typed text that names no category is never dropped in silence: the
    // row waits until the text is chosen from the list or cleared. A split
    // row shows a marker, not a category, and is not checked.
    const QString category = categoryId(buffer);
    // Refused only when no id was chosen, the typed text is not blank, and no category matches it;
    // blank text commits with no category.
    if (category.isEmpty() && !buffer.category.trimmed().isEmpty() && !(stored && stored->isSplit)) {
        commit.refusal = Refusal::CategoryUnknown;
        commit.unknownCategory = buffer.category.trimmed();
        return commit;
    }
    QString targetAccountId;
    // The trimmed payee is checked as a possible transfer; any outcome other than these two
    // refusals falls through to building the row.
    switch (TransactionActions::resolveTransferTarget(m_app, m_accountId, payee, targetAccountId)) {
    case TransactionActions::TransferAccountNotFound:
        commit.refusal = Refusal::TransferAccountNotFound;
        return commit;
    case TransactionActions::TransferCurrenciesDiffer:
        commit.refusal = Refusal::TransferCurrenciesDiffer;
        return commit;
    default:
        break;
    }

    Transaction &transaction = commit.transaction;
    if (stored) {
        // The stored versions are kept beside the changed row, so write() can hand both to the
        // update.
        commit.copy = stored;
        commit.partnerCopy = storedPartner;
        transaction = *stored;
        // An edit keeps every stored field that is not set below, including its id, account and
        // creation time.
        markEdited(transaction);
    } else {
        transaction.id = newRecordId();
        transaction.accountId = m_accountId;
        transaction.createdAt = QDateTime::currentDateTimeUtc();
        // A new record starts with its update time equal to its creation time.
        transaction.updatedAt = transaction.createdAt;
    }
    transaction.date = model.bufferDate();
    transaction.payee = payee;
    transaction.checkNumber = buffer.checkNumber.trimmed();
    transaction.memo = buffer.memo.trimmed();
    transaction.amount = *amount;
    transaction.categoryId = category;
    const QString mark = buffer.clearedMark.trimmed().toUpper();
    // The mark ignores case and spaces: "R" sets both cleared and reconciled, "C" only cleared,
    // and anything else, blank included, neither.
    transaction.cleared = mark == QLatin1String("C") || mark == QLatin1String("R");
    transaction.reconciled = mark == QLatin1String("R");
    // An edited row keeps its links: a transfer payee typed over a plain
    // row only names the other account.
    if (!stored && !targetAccountId.isEmpty())
        commit.counterpart = TransactionActions::makeTransferCounterpart(m_app, transaction, targetAccountId);
    return commit;
}

WriteResult RegisterCommitBuilder::write(const Commit &commit) const
{
    if (commit.refusal != Refusal::None)
        return WriteResult::Failed;
    if (commit.isNew)
        return TransactionActions::insertNewTransaction(m_app, commit.transaction, commit.counterpart);
    // An edit without its stored copy has nothing to compare against and is not written.
    if (!commit.copy)
        return WriteResult::Failed;
    return TransactionActions::updateTransaction(m_app, commit.transaction, *commit.copy, commit.partnerCopy);
}

QString RegisterCommitBuilder::categoryId(const RegisterModel::EditBuffer &buffer) const
{
    // An id picked from a list is used as is, with no lookup of the typed text.
    if (!buffer.categoryId.isEmpty())
        return buffer.categoryId;
    return categoryIdOfTypedText(m_app->categoryRepository(), buffer.category);
}

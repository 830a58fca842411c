#pragma once

#include "benchtransactions.h"

#include "data/recordid.h"
#include "data/sqlvalues.h"

// The books of the register benchmarks: 20 accounts, the first holding half
// the transactions, with split transactions and transfers between them.
namespace Bench {

constexpr int kBookAccounts = 20;

// Writes the books at path: the first account holds `biggest` transactions,
// the other accounts as many between them. One in ten transactions is split
// over two categories, one in twenty is a transfer whose other leg lies in a
// smaller account. The window starts on the second account.
inline QList<Account> createBooks(const QString &path, int biggest)
{
    const QList<Account> accounts = createAccountsWithTransactions(path, kBookAccounts, [](int) { return 0; });
    RawDb raw(path);
    raw.exec(QStringLiteral("UPDATE preferences SET value = '%1' WHERE key = 'lastViewedAccountId'")
                 .arg(accounts[1].id)
                 .toUtf8()
                 .constData());
    // The same seed and calls as above give the stored categories' ids.
    DataGenerator generator;
    generator.accounts(kBookAccounts);
    const QList<Category> categories = generator.categories();
    QStringList categoryIds;
    for (const Category &category : categories)
        categoryIds.append(category.id);

    sqlite3_stmt *insert = raw.prepare(QString::fromLatin1(kInsertTransactionSql));
    sqlite3_stmt *splitLine = raw.prepare(QStringLiteral(
        "INSERT INTO split_lines (id, transaction_id, category_id, amount, memo, created_at, updated_at) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)"));
    const auto addSplitLine = [&](const Transaction &t, const QString &categoryId, qint64 amount) {
        RawDb::bindText(splitLine, 1, newRecordId());
        RawDb::bindText(splitLine, 2, t.id);
        RawDb::bindText(splitLine, 3, categoryId);
        sqlite3_bind_int64(splitLine, 4, amount);
        RawDb::bindText(splitLine, 5, QString());
        RawDb::bindText(splitLine, 6, SqlValues::isoDateTime(t.createdAt));
        RawDb::bindText(splitLine, 7, SqlValues::isoDateTime(t.updatedAt));
        if (sqlite3_step(splitLine) != SQLITE_DONE)
            std::fprintf(stderr, "split line insert failed: %s\n", sqlite3_errmsg(raw.handle()));
        sqlite3_reset(splitLine);
    };

    raw.exec("BEGIN");
    for (int a = 0; a < kBookAccounts; ++a) {
        const int count = a == 0 ? biggest : biggest / (kBookAccounts - 1);
        QList<Transaction> batch = generator.transactions(accounts[a].id, count, categories);
        for (int i = 0; i < batch.size(); ++i) {
            Transaction &t = batch[i];
            if (i % 10 == 3) {
                t.isSplit = true;
                t.categoryId.clear();
                const qint64 first = t.amount / 2;
                insertRawTransaction(raw, insert, t);
                addSplitLine(t, categoryIds.at(i % categoryIds.size()), first);
                addSplitLine(t, categoryIds.at((i + 1) % categoryIds.size()), t.amount - first);
                continue;
            }
            if (i % 20 == 7) {
                // The other leg goes to a smaller account, never the biggest.
                const int other = a == 0 ? 1 + i % (kBookAccounts - 1) : 1 + a % (kBookAccounts - 1);
                Transaction leg = t;
                leg.id = newRecordId();
                leg.accountId = accounts[other].id;
                leg.amount = -t.amount;
                leg.categoryId.clear();
                leg.transferLinkId = t.id;
                leg.transferDestAccountId = t.accountId;
                t.categoryId.clear();
                t.transferLinkId = leg.id;
                t.transferDestAccountId = leg.accountId;
                insertRawTransaction(raw, insert, leg);
            }
            insertRawTransaction(raw, insert, t);
        }
    }
    raw.exec("COMMIT");
    sqlite3_finalize(insert);
    sqlite3_finalize(splitLine);
    return accounts;
}

} // namespace Bench

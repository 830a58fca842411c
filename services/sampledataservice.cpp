/*
 * Inserts a fixed demonstration set (three accounts, their dated transactions, two
 * checking-to-savings transfer pairs and three recurring rules) and removes it again, each inside
 * one BulkWriteTransaction. Loading first fills m_categoryPaths, m_timestamp and m_today, which
 * every insert helper reads, so those helpers are only valid after that setup. Inserts are chained
 * through one `ok` flag, so after the first failure no further row is attempted and nothing
 * commits. Clearing runs a fixed sequence of deletes keyed on the "sample-" id prefix and then
 * lists the sample accounts that survived. Both paths queue repository change announcements before
 * committing.
 */
#include "services/sampledataservice.h"

#include "data/accountrepository.h"
#include "data/database.h"
#include "data/reconciliationrepository.h"
#include "data/recurringrepository.h"
#include "data/transactionrepository.h"
#include "data/recordid.h"
#include "data/sqlvalues.h"

#include <QCoreApplication>
#include <QSqlQuery>

namespace {

// Fixed ids carry the "sample-" prefix that hasSampleData and clearSampleData match on, and
// statusFor and announceChanges compare against these exact values.
const QString kChecking = QStringLiteral("sample-acct-checking");
const QString kSavings = QStringLiteral("sample-acct-savings");
const QString kVisa = QStringLiteral("sample-acct-visa");

// Looks up at run time the strings marked with QT_TRANSLATE_NOOP under the same context; a null
// pointer (an absent memo or child) becomes a null QString rather than a translation lookup.
QString text(const char *source)
{
    return source ? QCoreApplication::translate("SampleDataService", source) : QString();
}

// One row of a sample table. dayOffset counts days from today, negative meaning the past. amount
// is signed: paychecks and interest are positive, spending is negative. checkNumber is passed
// through untranslated.
struct SampleRow
{
    int dayOffset;
    const char *payee;
    const char *memo;
    qint64 amount;
    const char *category; // top-level name, or the parent of `child`
    // Sub-category under `category`; nullptr means the row uses the top-level category alone.
    const char *child;
    const char *checkNumber;
};

// Dated from -60 to -1 in ascending order, so statusFor splits them into three bands. For example,
// the rent at -59 becomes "R", groceries at -20 become "C" and the paycheck at -6 stays "U".
const SampleRow kCheckingRows[] = {
    {-60, QT_TRANSLATE_NOOP("SampleDataService", "Brightpath Inc"), QT_TRANSLATE_NOOP("SampleDataService", "Biweekly paycheck"), 285000, QT_TRANSLATE_NOOP("SampleDataService", "Salary / Wages"), nullptr, nullptr},
    {-59, QT_TRANSLATE_NOOP("SampleDataService", "Pinecrest Apartments"), QT_TRANSLATE_NOOP("SampleDataService", "Monthly rent"), -145000, QT_TRANSLATE_NOOP("SampleDataService", "Housing"), QT_TRANSLATE_NOOP("SampleDataService", "Rent/Mortgage Payment"), "1041"},
    {-57, QT_TRANSLATE_NOOP("SampleDataService", "Fresh Basket Market"), QT_TRANSLATE_NOOP("SampleDataService", "Weekly groceries"), -8743, QT_TRANSLATE_NOOP("SampleDataService", "Groceries"), nullptr, nullptr},
    {-55, QT_TRANSLATE_NOOP("SampleDataService", "Quickfill Gas"), nullptr, -4210, QT_TRANSLATE_NOOP("SampleDataService", "Transportation"), QT_TRANSLATE_NOOP("SampleDataService", "Gas/Fuel"), nullptr},
    {-53, QT_TRANSLATE_NOOP("SampleDataService", "Metro Power & Light"), QT_TRANSLATE_NOOP("SampleDataService", "Electric bill"), -9618, QT_TRANSLATE_NOOP("SampleDataService", "Utilities"), QT_TRANSLATE_NOOP("SampleDataService", "Electric"), nullptr},
    {-52, QT_TRANSLATE_NOOP("SampleDataService", "Fresh Basket Market"), QT_TRANSLATE_NOOP("SampleDataService", "Weekly groceries"), -6427, QT_TRANSLATE_NOOP("SampleDataService", "Groceries"), nullptr, nullptr},
    {-50, QT_TRANSLATE_NOOP("SampleDataService", "City Water Department"), QT_TRANSLATE_NOOP("SampleDataService", "Water bill"), -3850, QT_TRANSLATE_NOOP("SampleDataService", "Utilities"), QT_TRANSLATE_NOOP("SampleDataService", "Water"), nullptr},
    {-48, QT_TRANSLATE_NOOP("SampleDataService", "StreamFlix"), QT_TRANSLATE_NOOP("SampleDataService", "Monthly subscription"), -1599, QT_TRANSLATE_NOOP("SampleDataService", "Entertainment"), QT_TRANSLATE_NOOP("SampleDataService", "Streaming"), nullptr},
    {-46, QT_TRANSLATE_NOOP("SampleDataService", "Brightpath Inc"), QT_TRANSLATE_NOOP("SampleDataService", "Biweekly paycheck"), 285000, QT_TRANSLATE_NOOP("SampleDataService", "Salary / Wages"), nullptr, nullptr},
    {-45, QT_TRANSLATE_NOOP("SampleDataService", "Fresh Basket Market"), QT_TRANSLATE_NOOP("SampleDataService", "Weekly groceries"), -9215, QT_TRANSLATE_NOOP("SampleDataService", "Groceries"), nullptr, nullptr},
    {-43, QT_TRANSLATE_NOOP("SampleDataService", "Corner Bistro"), QT_TRANSLATE_NOOP("SampleDataService", "Dinner"), -4860, QT_TRANSLATE_NOOP("SampleDataService", "Dining & Restaurants"), nullptr, nullptr},
    {-41, QT_TRANSLATE_NOOP("SampleDataService", "Quickfill Gas"), nullptr, -3985, QT_TRANSLATE_NOOP("SampleDataService", "Transportation"), QT_TRANSLATE_NOOP("SampleDataService", "Gas/Fuel"), nullptr},
    {-38, QT_TRANSLATE_NOOP("SampleDataService", "Fiberlink Internet"), QT_TRANSLATE_NOOP("SampleDataService", "Internet service"), -6999, QT_TRANSLATE_NOOP("SampleDataService", "Utilities"), QT_TRANSLATE_NOOP("SampleDataService", "Internet"), nullptr},
    {-37, QT_TRANSLATE_NOOP("SampleDataService", "Fresh Basket Market"), QT_TRANSLATE_NOOP("SampleDataService", "Weekly groceries"), -7134, QT_TRANSLATE_NOOP("SampleDataService", "Groceries"), nullptr, nullptr},
    {-36, QT_TRANSLATE_NOOP("SampleDataService", "Shieldline Insurance"), QT_TRANSLATE_NOOP("SampleDataService", "Auto insurance premium"), -12400, QT_TRANSLATE_NOOP("SampleDataService", "Insurance"), QT_TRANSLATE_NOOP("SampleDataService", "Auto"), nullptr},
    {-35, QT_TRANSLATE_NOOP("SampleDataService", "Hope Community Fund"), QT_TRANSLATE_NOOP("SampleDataService", "Donation"), -10000, QT_TRANSLATE_NOOP("SampleDataService", "Charitable Donations"), nullptr, "1042"},
    {-33, QT_TRANSLATE_NOOP("SampleDataService", "Brightpath Inc"), QT_TRANSLATE_NOOP("SampleDataService", "Biweekly paycheck"), 285000, QT_TRANSLATE_NOOP("SampleDataService", "Salary / Wages"), nullptr, nullptr},
    {-32, QT_TRANSLATE_NOOP("SampleDataService", "Lakeside Family Clinic"), QT_TRANSLATE_NOOP("SampleDataService", "Doctor visit copay"), -3500, QT_TRANSLATE_NOOP("SampleDataService", "Medical Expenses"), nullptr, nullptr},
    {-29, QT_TRANSLATE_NOOP("SampleDataService", "Pinecrest Apartments"), QT_TRANSLATE_NOOP("SampleDataService", "Monthly rent"), -145000, QT_TRANSLATE_NOOP("SampleDataService", "Housing"), QT_TRANSLATE_NOOP("SampleDataService", "Rent/Mortgage Payment"), "1043"},
    {-28, QT_TRANSLATE_NOOP("SampleDataService", "Fresh Basket Market"), QT_TRANSLATE_NOOP("SampleDataService", "Weekly groceries"), -8390, QT_TRANSLATE_NOOP("SampleDataService", "Groceries"), nullptr, nullptr},
    {-26, QT_TRANSLATE_NOOP("SampleDataService", "Quickfill Gas"), nullptr, -4425, QT_TRANSLATE_NOOP("SampleDataService", "Transportation"), QT_TRANSLATE_NOOP("SampleDataService", "Gas/Fuel"), nullptr},
    {-24, QT_TRANSLATE_NOOP("SampleDataService", "Metro Power & Light"), QT_TRANSLATE_NOOP("SampleDataService", "Electric bill"), -8872, QT_TRANSLATE_NOOP("SampleDataService", "Utilities"), QT_TRANSLATE_NOOP("SampleDataService", "Electric"), nullptr},
    {-22, QT_TRANSLATE_NOOP("SampleDataService", "Corner Bistro"), QT_TRANSLATE_NOOP("SampleDataService", "Lunch with friends"), -3645, QT_TRANSLATE_NOOP("SampleDataService", "Dining & Restaurants"), nullptr, nullptr},
    {-20, QT_TRANSLATE_NOOP("SampleDataService", "Fresh Basket Market"), QT_TRANSLATE_NOOP("SampleDataService", "Weekly groceries"), -5812, QT_TRANSLATE_NOOP("SampleDataService", "Groceries"), nullptr, nullptr},
    {-19, QT_TRANSLATE_NOOP("SampleDataService", "Brightpath Inc"), QT_TRANSLATE_NOOP("SampleDataService", "Biweekly paycheck"), 285000, QT_TRANSLATE_NOOP("SampleDataService", "Salary / Wages"), nullptr, nullptr},
    {-18, QT_TRANSLATE_NOOP("SampleDataService", "StreamFlix"), QT_TRANSLATE_NOOP("SampleDataService", "Monthly subscription"), -1599, QT_TRANSLATE_NOOP("SampleDataService", "Entertainment"), QT_TRANSLATE_NOOP("SampleDataService", "Streaming"), nullptr},
    {-16, QT_TRANSLATE_NOOP("SampleDataService", "City Water Department"), QT_TRANSLATE_NOOP("SampleDataService", "Water bill"), -4120, QT_TRANSLATE_NOOP("SampleDataService", "Utilities"), QT_TRANSLATE_NOOP("SampleDataService", "Water"), nullptr},
    {-14, QT_TRANSLATE_NOOP("SampleDataService", "Bookworm Online"), QT_TRANSLATE_NOOP("SampleDataService", "Course textbook"), -6400, QT_TRANSLATE_NOOP("SampleDataService", "Education Expenses"), nullptr, nullptr},
    {-12, QT_TRANSLATE_NOOP("SampleDataService", "Quickfill Gas"), nullptr, -4060, QT_TRANSLATE_NOOP("SampleDataService", "Transportation"), QT_TRANSLATE_NOOP("SampleDataService", "Gas/Fuel"), nullptr},
    {-6, QT_TRANSLATE_NOOP("SampleDataService", "Brightpath Inc"), QT_TRANSLATE_NOOP("SampleDataService", "Biweekly paycheck"), 285000, QT_TRANSLATE_NOOP("SampleDataService", "Salary / Wages"), nullptr, nullptr},
    {-1, QT_TRANSLATE_NOOP("SampleDataService", "Fresh Basket Market"), QT_TRANSLATE_NOOP("SampleDataService", "Weekly groceries"), -9548, QT_TRANSLATE_NOOP("SampleDataService", "Groceries"), nullptr, nullptr},
};

// Both rows fall on or before day -15, so statusFor marks both "C". The savings opening balance at
// -46 comes one day before the first row.
const SampleRow kSavingsRows[] = {
    {-45, QT_TRANSLATE_NOOP("SampleDataService", "Riverbend Credit Union"), QT_TRANSLATE_NOOP("SampleDataService", "Interest payment"), 820, QT_TRANSLATE_NOOP("SampleDataService", "Interest Income"), nullptr, nullptr},
    {-15, QT_TRANSLATE_NOOP("SampleDataService", "Riverbend Credit Union"), QT_TRANSLATE_NOOP("SampleDataService", "Interest payment"), 875, QT_TRANSLATE_NOOP("SampleDataService", "Interest Income"), nullptr, nullptr},
};

// Rows at -25 or earlier come out "C" and later ones "U". For example, the lunch at -29 is cleared
// and the fuel at -18 is open.
const SampleRow kVisaRows[] = {
    {-55, QT_TRANSLATE_NOOP("SampleDataService", "Corner Bistro"), QT_TRANSLATE_NOOP("SampleDataService", "Dinner"), -2780, QT_TRANSLATE_NOOP("SampleDataService", "Dining & Restaurants"), nullptr, nullptr},
    {-50, QT_TRANSLATE_NOOP("SampleDataService", "TechHub Electronics"), QT_TRANSLATE_NOOP("SampleDataService", "Wireless headphones"), -7999, QT_TRANSLATE_NOOP("SampleDataService", "Shopping"), QT_TRANSLATE_NOOP("SampleDataService", "Electronics"), nullptr},
    {-46, QT_TRANSLATE_NOOP("SampleDataService", "Quickfill Gas"), nullptr, -3540, QT_TRANSLATE_NOOP("SampleDataService", "Transportation"), QT_TRANSLATE_NOOP("SampleDataService", "Gas/Fuel"), nullptr},
    {-40, QT_TRANSLATE_NOOP("SampleDataService", "CloudBox Storage"), QT_TRANSLATE_NOOP("SampleDataService", "Cloud storage plan"), -999, QT_TRANSLATE_NOOP("SampleDataService", "Subscriptions"), nullptr, nullptr},
    {-33, QT_TRANSLATE_NOOP("SampleDataService", "Fresh Basket Market"), QT_TRANSLATE_NOOP("SampleDataService", "Weekly groceries"), -4567, QT_TRANSLATE_NOOP("SampleDataService", "Groceries"), nullptr, nullptr},
    {-29, QT_TRANSLATE_NOOP("SampleDataService", "Corner Bistro"), QT_TRANSLATE_NOOP("SampleDataService", "Lunch"), -3210, QT_TRANSLATE_NOOP("SampleDataService", "Dining & Restaurants"), nullptr, nullptr},
    {-25, QT_TRANSLATE_NOOP("SampleDataService", "PagePass Audiobooks"), QT_TRANSLATE_NOOP("SampleDataService", "Monthly subscription"), -1495, QT_TRANSLATE_NOOP("SampleDataService", "Subscriptions"), nullptr, nullptr},
    {-18, QT_TRANSLATE_NOOP("SampleDataService", "Quickfill Gas"), nullptr, -3820, QT_TRANSLATE_NOOP("SampleDataService", "Transportation"), QT_TRANSLATE_NOOP("SampleDataService", "Gas/Fuel"), nullptr},
    {-9, QT_TRANSLATE_NOOP("SampleDataService", "TechHub Electronics"), QT_TRANSLATE_NOOP("SampleDataService", "Phone charger"), -2499, QT_TRANSLATE_NOOP("SampleDataService", "Shopping"), QT_TRANSLATE_NOOP("SampleDataService", "Electronics"), nullptr},
    {-2, QT_TRANSLATE_NOOP("SampleDataService", "Corner Bistro"), QT_TRANSLATE_NOOP("SampleDataService", "Dinner"), -4135, QT_TRANSLATE_NOOP("SampleDataService", "Dining & Restaurants"), nullptr, nullptr},
};

// Older rows are reconciled or cleared, recent ones still open.
QString statusFor(const QString &accountId, int dayOffset)
{
    // insertTransaction reads these codes: "R" sets both cleared and reconciled, "C" sets cleared
    // only, and "U" sets neither. For checking, -30 gives "R", -29 and -9 give "C", and -8 gives
    // "U".
    if (accountId == kChecking)
        return dayOffset <= -30 ? QStringLiteral("R") : dayOffset <= -9 ? QStringLiteral("C") : QStringLiteral("U");
    // Savings has no reconciled band, so day -15 gives "C" and -14 gives "U".
    if (accountId == kSavings)
        return dayOffset <= -15 ? QStringLiteral("C") : QStringLiteral("U");
    // Any other id, in practice kVisa, uses a single cutoff at -25.
    return dayOffset <= -25 ? QStringLiteral("C") : QStringLiteral("U");
}

} // namespace

// Stores the database and the repository pointers. No query runs until one of the public methods
// is called.
SampleDataService::SampleDataService(Database *database, const Repositories &repositories, QObject *parent)
    : QObject(parent)
    , m_database(database)
    , m_repositories(repositories)
{
}

// Queues one announcement per repository that was supplied, so a null member in Repositories is
// simply skipped.
void SampleDataService::announceChanges(bool reconciliations)
{
    // The same announcements the repositories make for their own writes.
    if (AccountRepository *accounts = m_repositories.accounts)
        m_database->announceChange(accounts, QString(), [accounts] { Q_EMIT accounts->accountsChanged(); });
    // The transaction signal carries an account id, so one announcement is queued for each of the
    // three sample accounts.
    if (TransactionRepository *transactions = m_repositories.transactions) {
        // Sample transactions live in the sample accounts only.
        for (const QString &accountId : {kChecking, kSavings, kVisa}) {
            // The account id goes both to the announcement and, captured by value, to the signal
            // emitted later, so each register hears about its own account.
            m_database->announceChange(transactions, accountId, [transactions, accountId] {
                Q_EMIT transactions->transactionsChanged(accountId);
            });
        }
    }
    if (RecurringRepository *recurring = m_repositories.recurring)
        m_database->announceChange(recurring, QString(), [recurring] { Q_EMIT recurring->recurringChanged(); });
    ReconciliationRepository *reconciled = m_repositories.reconciliations;
    // Loading passes false because it writes no reconciliations; clearing passes true because it
    // deletes the sample reconciliations.
    if (reconciliations && reconciled) {
        m_database->announceChange(reconciled, QString(),
                                   [reconciled] { Q_EMIT reconciled->reconciliationsChanged(); });
    }
}

// Builds the id as "sample-" plus the kind plus the first 8 characters of a new record id, so
// makeId("txn") gives "sample-txn-" followed by 8 characters. The prefix is what the clear and
// detection queries match.
QString SampleDataService::makeId(const QString &kind)
{
    return QStringLiteral("sample-%1-%2").arg(kind, newRecordId().left(8));
}

bool SampleDataService::hasSampleData() const
{
    // Detection looks only at accounts, so it stays true after a clear that kept a sample account,
    // and a failed query reads as false.
    QSqlQuery query(*m_database->db());
    return query.exec(QStringLiteral("SELECT 1 FROM accounts WHERE id LIKE 'sample-%' LIMIT 1")) && query.next();
}

void SampleDataService::buildCategoryPaths()
{
    // Rebuilt on every load so categories renamed or deleted since an earlier load are not used.
    m_categoryPaths.clear();
    QSqlQuery query(*m_database->db());
    query.setForwardOnly(true);
    // Soft-deleted categories are left out. The parent join only supplies a name and does not
    // check the parent's deleted_at.
    if (!query.exec(QStringLiteral("SELECT c.id, c.name, p.name AS parent_name FROM categories c "
                                   "LEFT JOIN categories p ON c.parent_id = p.id WHERE c.deleted_at IS NULL")))
        return;
    // Each category is keyed by its bare name, and a child is also keyed by "Parent/Child". A
    // child Electric under Utilities gets the keys "Electric" and "Utilities/Electric". When a
    // bare name repeats, the last row read wins.
    while (query.next()) {
        const QString id = query.value(0).toString();
        const QString name = query.value(1).toString();
        m_categoryPaths.insert(name, id);
        if (!query.value(2).isNull())
            m_categoryPaths.insert(query.value(2).toString() + QLatin1Char('/') + name, id);
    }
}

// Callers pass translated names, so a lookup hits only when the categories table holds names in
// the same language. A miss yields an empty id, which insertTransaction stores as null.
QString SampleDataService::categoryId(const QString &name, const QString &child) const
{
    if (child.isEmpty())
        return m_categoryPaths.value(name);
    // The child key is built exactly as buildCategoryPaths stored it, so ("Housing",
    // "Rent/Mortgage Payment") looks up "Housing/Rent/Mortgage Payment" despite the slash in the
    // child. If that key is absent it falls back to the "Housing" id, and if that is absent too it
    // returns empty.
    return m_categoryPaths.value(name + QLatin1Char('/') + child, m_categoryPaths.value(name));
}

// Currency, sharing, version and sync status are fixed in the SQL. Both timestamps come from
// m_timestamp, which loadSampleData sets before the first insert.
bool SampleDataService::insertAccount(BulkWriteTransaction &bulk, const QString &id, const QString &name, const QString &typeText,
                                      const QString &institution, const QString &last4, qint64 startingBalance,
                                      int sortOrder)
{
    QSqlQuery query = SqlValues::prepare(
        m_database->db(),
        QStringLiteral("INSERT INTO accounts (id, name, account_type, currency, institution, account_number_last4, "
                       "starting_balance, sort_order, is_shared, version, sync_status, created_at, updated_at) "
                       "VALUES (?, ?, ?, 'USD', ?, ?, ?, ?, 0, 1, 'pending', ?, ?)"),
        {id, name, typeText, institution, last4, SqlValues::sqlInt64(startingBalance), sortOrder, m_timestamp,
         m_timestamp});
    return bulk.exec(query);
}

// The date is m_today plus dayOffset, written as an ISO date. For example, offset -61 is sixty-one
// days before the load date. When explicitId is empty an id is generated; the transfer legs pass
// their own ids so each can name the other.
bool SampleDataService::insertTransaction(BulkWriteTransaction &bulk, const QString &accountId, int dayOffset, const QString &payee,
                                          const QString &memo, qint64 amount, const QString &categoryId,
                                          const QString &checkNumber, const QString &status,
                                          const QString &transferLink, const QString &transferDestAccountId,
                                          bool isSplit, const QString &explicitId)
{
    // "R" counts as cleared as well as reconciled, so a reconciled row is never left uncleared.
    const bool cleared = status == QLatin1String("C") || status == QLatin1String("R");
    const bool reconciled = status == QLatin1String("R");
    QSqlQuery query = SqlValues::prepare(
        m_database->db(),
        QStringLiteral(
            "INSERT INTO transactions (id, account_id, date, payee, memo, amount, category_id, check_number, "
            "cleared, reconciled, transfer_link_id, transfer_dest_account_id, is_split, version, sync_status, "
            "created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, 'pending', ?, ?)"),
        {explicitId.isEmpty() ? makeId(QStringLiteral("txn")) : explicitId, accountId,
         SqlValues::isoDate(m_today.addDays(dayOffset)), SqlValues::sqlText(payee), SqlValues::sqlText(memo),
         SqlValues::sqlInt64(amount), SqlValues::sqlTextOrNull(categoryId), SqlValues::sqlTextOrNull(checkNumber),
         SqlValues::sqlBool(cleared), SqlValues::sqlBool(reconciled), SqlValues::sqlTextOrNull(transferLink),
         SqlValues::sqlTextOrNull(transferDestAccountId), SqlValues::sqlBool(isSplit), m_timestamp, m_timestamp});
    return bulk.exec(query);
}

// Every rule gets a start date 60 days before today, and its next due date is today plus
// daysUntilDue. A rule is written inactive for auto-posting (auto_post 0) but active (is_active
// 1).
bool SampleDataService::insertRecurring(BulkWriteTransaction &bulk, const QString &accountId, const QString &payee, const QString &memo,
                                        qint64 amount, const QString &categoryId, const QString &frequencyText,
                                        int daysUntilDue)
{
    QSqlQuery query = SqlValues::prepare(
        m_database->db(),
        QStringLiteral("INSERT INTO recurring_transactions (id, account_id, payee, memo, amount, category_id, "
                       "frequency, start_date, next_due_date, auto_post, is_active, version, sync_status, "
                       "created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 1, 1, 'pending', ?, ?)"),
        {makeId(QStringLiteral("rec")), accountId, payee, SqlValues::sqlText(memo), SqlValues::sqlInt64(amount),
         SqlValues::sqlTextOrNull(categoryId), frequencyText, SqlValues::isoDate(m_today.addDays(-60)),
         SqlValues::isoDate(m_today.addDays(daysUntilDue)), m_timestamp, m_timestamp});
    return bulk.exec(query);
}

bool SampleDataService::loadSampleData(QString *failureReason)
{
    // The bulk write is opened before any state is touched. If it could not start, its own failure
    // reason is reported.
    BulkWriteTransaction bulk(m_database);
    // The reason is copied only when the caller passed a pointer, and the lambda always returns
    // false so each failure path can `return failed();`.
    const auto failed = [&bulk, failureReason] {
        if (failureReason)
            *failureReason = bulk.failureReason();
        return false;
    };
    if (!bulk.isActive())
        return failed();
    // Must run before any categoryId call below, since those read the map it fills.
    buildCategoryPaths();
    // A single timestamp and a single date serve every row, so created_at and updated_at match
    // across the set and all day offsets share one base.
    m_timestamp = SqlValues::nowUtcIso();
    m_today = QDate::currentDate();
    const QString institution = text(QT_TRANSLATE_NOOP("SampleDataService", "Riverbend Credit Union"));
    const QString openingBalance = text(QT_TRANSLATE_NOOP("SampleDataService", "Opening Balance"));

    // Because && short-circuits, once `ok` is false every later insert is skipped, including those
    // inside the lambdas below.
    bool ok = true;
    // Starting balances are 0; each account's opening amount is written as a reconciled "Opening
    // Balance" transaction instead. Sort orders 0, 1 and 2 fix the display order.
    ok = ok && insertAccount(bulk, kChecking, text(QT_TRANSLATE_NOOP("SampleDataService", "Main Checking")), QStringLiteral("checking"), institution,
                        QStringLiteral("4521"), 0, 0);
    ok = ok && insertAccount(bulk, kSavings, text(QT_TRANSLATE_NOOP("SampleDataService", "Savings")), QStringLiteral("savings"), institution, QStringLiteral("8834"), 0, 1);
    ok = ok && insertAccount(bulk, kVisa, text(QT_TRANSLATE_NOOP("SampleDataService", "Visa Rewards")), QStringLiteral("credit_card"), text(QT_TRANSLATE_NOOP("SampleDataService", "Summit Bank")),
                        QStringLiteral("7712"), 0, 2);

    // Generic over the array type so each table's length comes from the array itself. Table rows
    // are never transfers or splits.
    const auto insertRows = [&](const QString &accountId, const auto &rows) {
        for (const SampleRow &row : rows) {
            ok = ok && insertTransaction(bulk, accountId, row.dayOffset, text(row.payee), text(row.memo), row.amount,
                                    categoryId(text(row.category), text(row.child)),
                                    QString::fromLatin1(row.checkNumber), statusFor(accountId, row.dayOffset),
                                    QString(), QString(), false);
        }
    };
    // Openings carry no category and are always "R", whatever statusFor would give for their date.
    const auto insertOpening = [&](const QString &accountId, int dayOffset, qint64 amount) {
        ok = ok && insertTransaction(bulk, accountId, dayOffset, openingBalance, QString(), amount, QString(), QString(),
                                QStringLiteral("R"), QString(), QString(), false);
    };
    // Each leg's link names its partner row, as the register's transfers do.
    const auto insertTransfer = [&](int dayOffset) {
        // Both ids exist before either insert so that each leg can store the other's id as its
        // link. The checking leg is -50000 and the savings leg +50000.
        const QString checkingLeg = makeId(QStringLiteral("txn"));
        const QString savingsLeg = makeId(QStringLiteral("txn"));
        const QString memo = text(QT_TRANSLATE_NOOP("SampleDataService", "Monthly savings"));
        // Each leg takes its own account's status rule. At -30 the checking leg is "R" and the
        // savings leg "C"; at 0 both are "U".
        ok = ok && insertTransaction(bulk, kChecking, dayOffset, text(QT_TRANSLATE_NOOP("SampleDataService", "Transfer to Savings")), memo, -50000, QString(), QString(),
                                statusFor(kChecking, dayOffset), savingsLeg, kSavings, false, checkingLeg);
        ok = ok && insertTransaction(bulk, kSavings, dayOffset, text(QT_TRANSLATE_NOOP("SampleDataService", "Transfer from Checking")), memo, 50000, QString(),
                                QString(), statusFor(kSavings, dayOffset), checkingLeg, kChecking, false, savingsLeg);
    };

    // Each opening is dated before its account's first row: checking -61 against -60, savings -46
    // against -45, and Visa -61 against -55, where the opening amount is 0.
    insertOpening(kChecking, -61, 250000);
    insertRows(kChecking, kCheckingRows);
    insertOpening(kSavings, -46, 1000000);
    insertRows(kSavings, kSavingsRows);
    insertOpening(kVisa, -61, 0);
    insertRows(kVisa, kVisaRows);
    const QString cardPayment = text(QT_TRANSLATE_NOOP("SampleDataService", "Payment - Thank You"));
    const QString cardMemo = text(QT_TRANSLATE_NOOP("SampleDataService", "Credit card payment"));
    // Positive amounts on the card with no transfer link. statusFor gives "C" at -35 and "U" at
    // -15.
    ok = ok && insertTransaction(bulk, kVisa, -35, cardPayment, cardMemo, 10123, QString(), QString(), statusFor(kVisa, -35),
                            QString(), QString(), false);
    ok = ok && insertTransaction(bulk, kVisa, -15, cardPayment, cardMemo, 12993, QString(), QString(), statusFor(kVisa, -15),
                            QString(), QString(), false);
    // Offset 0 dates the second transfer today.
    insertTransfer(-30);
    insertTransfer(0);

    // Rent is due tomorrow. The paycheck rule's due date of 8 follows the last sample paycheck at
    // -6 plus a 14-day cycle, and the transfer rule carries no category.
    ok = ok && insertRecurring(bulk, kChecking, text(QT_TRANSLATE_NOOP("SampleDataService", "Pinecrest Apartments")), text(QT_TRANSLATE_NOOP("SampleDataService", "Monthly rent")), -145000,
                          categoryId(text(QT_TRANSLATE_NOOP("SampleDataService", "Housing")), text(QT_TRANSLATE_NOOP("SampleDataService", "Rent/Mortgage Payment"))), QStringLiteral("monthly"), 1);
    ok = ok && insertRecurring(bulk, kChecking, text(QT_TRANSLATE_NOOP("SampleDataService", "Brightpath Inc")), text(QT_TRANSLATE_NOOP("SampleDataService", "Biweekly paycheck")), 285000,
                          categoryId(text(QT_TRANSLATE_NOOP("SampleDataService", "Salary / Wages"))), QStringLiteral("biweekly"), 8);
    ok = ok && insertRecurring(bulk, kChecking, text(QT_TRANSLATE_NOOP("SampleDataService", "Transfer to Savings")), text(QT_TRANSLATE_NOOP("SampleDataService", "Monthly savings")), -50000, QString(),
                          QStringLiteral("monthly"), 1);

    // A set with rows missing is not kept: loading twice would otherwise add a
    // second copy of every transaction under the existing accounts.
    if (ok)
        announceChanges(false);
    // When any insert failed, commit is skipped and failed() reports the bulk write's reason. A
    // failing commit takes the same path after the announcements were queued.
    if (!ok || !bulk.commit())
        return failed();
    return true;
}

// Static, so a caller can build the message from the reason returned by loadSampleData without
// holding the service.
QString SampleDataService::loadFailedMessage(const QString &failureReason)
{
    return tr("The sample data could not be loaded: %1. Nothing was added.").arg(failureReason);
}

bool SampleDataService::clearSampleData(QStringList *keptAccountNames, QString *failureReason)
{
    // Sample transactions, less the partner legs of the user's own transfers.
    static const char removedTransactions[] =
        "SELECT id FROM transactions WHERE id LIKE 'sample-%' "
        "AND id NOT IN (SELECT transfer_link_id FROM transactions "
        "WHERE id NOT LIKE 'sample-%' AND transfer_link_id IS NOT NULL) "
        "AND COALESCE(transfer_link_id, '') NOT IN (SELECT id FROM transactions WHERE id NOT LIKE 'sample-%')";
    // Run after the sample rows are gone: whatever still names a sample
    // account is the user's and keeps it.
    static const char unusedAccounts[] =
        "id LIKE 'sample-%' "
        "AND id NOT IN (SELECT account_id FROM transactions) "
        "AND id NOT IN (SELECT transfer_dest_account_id FROM transactions WHERE transfer_dest_account_id IS NOT NULL) "
        "AND id NOT IN (SELECT account_id FROM recurring_transactions) "
        "AND id NOT IN (SELECT transfer_dest_account_id FROM recurring_transactions "
        "WHERE transfer_dest_account_id IS NOT NULL) "
        "AND id NOT IN (SELECT account_id FROM reconciliations) "
        "AND id NOT IN (SELECT account_id FROM transaction_templates) "
        "AND id NOT IN (SELECT account_id FROM categories WHERE account_id IS NOT NULL)";
    // Order matters. Split lines go before their transactions. The recurring check runs after the
    // transaction delete, so only surviving postings keep a rule. Accounts go once nothing else
    // names them, and the sync queue is pruned last against what then remains.
    const QString statements[] = {
        QStringLiteral("DELETE FROM split_lines WHERE transaction_id IN (%1)").arg(QLatin1String(removedTransactions)),
        QStringLiteral("DELETE FROM transactions WHERE id IN (%1)").arg(QLatin1String(removedTransactions)),
        QStringLiteral("DELETE FROM reconciliations WHERE id LIKE 'sample-%'"),
        // A rule stays while a posting of it remains.
        QStringLiteral("DELETE FROM recurring_transactions WHERE id LIKE 'sample-%' "
                       "AND id NOT IN (SELECT recurring_id FROM transactions WHERE recurring_id IS NOT NULL)"),
        QStringLiteral("DELETE FROM accounts WHERE %1").arg(QLatin1String(unusedAccounts)),
        QStringLiteral("DELETE FROM sync_queue WHERE entity_id LIKE 'sample-%' "
                       "AND entity_id NOT IN (SELECT id FROM accounts UNION SELECT id FROM transactions "
                       "UNION SELECT id FROM recurring_transactions)"),
    };
    // Every statement and the final select run on this one bulk write, so a failure at any step
    // commits nothing.
    BulkWriteTransaction bulk(m_database);
    const auto failed = [&bulk, failureReason] {
        if (failureReason)
            *failureReason = bulk.failureReason();
        return false;
    };
    // One query object serves every statement and then carries the result of the kept-accounts
    // select.
    QSqlQuery query(*m_database->db());
    // Stops at the first statement that fails. For example, if a user transaction links to a
    // sample checking leg, that leg survives, its account still holds a row, and the account
    // stays.
    for (const QString &statement : statements) {
        if (!bulk.exec(query, statement))
            return failed();
    }
    QStringList kept;
    // Whatever sample accounts remain at this point were kept by the unusedAccounts conditions.
    // Sorting by sort_order and then name lists them in display order.
    if (!bulk.exec(query,
            QStringLiteral("SELECT name FROM accounts WHERE id LIKE 'sample-%' ORDER BY sort_order, name"))) {
        return failed();
    }
    while (query.next())
        kept << query.value(0).toString();
    // Releases the select's result set before the commit so that no open result stays on the
    // connection.
    query.finish();
    // Queued whether or not any row was actually deleted. Reconciliations are included because
    // sample ones were removed.
    announceChanges(true);
    if (!bulk.commit())
        return failed();
    // The kept names reach the caller only after a successful commit, so on failure the caller's
    // list is left untouched.
    if (keptAccountNames)
        *keptAccountNames = kept;
    return true;
}

QString SampleDataService::clearFailedMessage(const QString &failureReason)
{
    return tr("The sample data could not be cleared: %1. Nothing was removed.").arg(failureReason);
}

// An empty list gives the short message; otherwise the names are joined with ", ", so ["Savings"]
// ends with ": Savings".
QString SampleDataService::clearedMessage(const QStringList &keptAccountNames)
{
    if (keptAccountNames.isEmpty())
        return tr("Sample data cleared");
    return tr("Sample data cleared. These sample accounts stay because they hold your own entries: %1")
        .arg(keptAccountNames.join(QStringLiteral(", ")));
}

/*
 * Seeds the default category tree from a fixed table and records a preference marker, all in one
 * transaction, so it happens once per database. createDefaultCategories walks the table in order,
 * filling two maps between English names and ids so that each child finds its parent's id and each
 * id can be derived from its parent's English name. addDefaultCategory derives the id, skips rows
 * already stored or under a deleted parent, and inserts the rest. ensureDefaultCategories decides
 * whether to seed at all, then sets the marker.
 */
#include "services/categoryservice.h"

#include "data/categoryrepository.h"
#include "data/database.h"
#include "data/preferencesrepository.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlQuery>
#include <QUuid>

namespace {

// One row of the default table. name is both the English key the ids are built from and the source
// text for translation.
struct DefaultCategory
{
    const char *name;
    const char *parent; // English name of the parent, nullptr at the top level
    const char *type;
    const char *taxKey; // nullptr when not tax-relevant
};

// Children follow their parent: a child finds its parent's id by English name.
const DefaultCategory kDefaultTree[] = {
    {QT_TRANSLATE_NOOP("CategoryService", "Charitable Donations"), nullptr, "expense", "charitable_contributions"},
    {QT_TRANSLATE_NOOP("CategoryService", "Medical Expenses"), nullptr, "expense", "medical_dental"},
    {QT_TRANSLATE_NOOP("CategoryService", "Business Expenses"), nullptr, "expense", "business_expense"},
    {QT_TRANSLATE_NOOP("CategoryService", "Home Office"), "Business Expenses", "expense", "home_office"},
    {QT_TRANSLATE_NOOP("CategoryService", "Education Expenses"), nullptr, "expense", "education"},
    {QT_TRANSLATE_NOOP("CategoryService", "State & Local Taxes"), nullptr, "expense", "salt"},
    {QT_TRANSLATE_NOOP("CategoryService", "Mortgage Interest"), nullptr, "expense", "mortgage_interest"},
    {QT_TRANSLATE_NOOP("CategoryService", "Property Tax"), nullptr, "expense", "schedule_a_property_tax"},
    {QT_TRANSLATE_NOOP("CategoryService", "Housing"), nullptr, "expense", nullptr},
    {QT_TRANSLATE_NOOP("CategoryService", "Rent/Mortgage Payment"), "Housing", "expense", nullptr},
    {QT_TRANSLATE_NOOP("CategoryService", "Maintenance"), "Housing", "expense", nullptr},
    {QT_TRANSLATE_NOOP("CategoryService", "HOA"), "Housing", "expense", nullptr},
    {QT_TRANSLATE_NOOP("CategoryService", "Utilities"), nullptr, "expense", nullptr},
    {QT_TRANSLATE_NOOP("CategoryService", "Electric"), "Utilities", "expense", nullptr},
    {QT_TRANSLATE_NOOP("CategoryService", "Gas"), "Utilities", "expense", nullptr},
    {QT_TRANSLATE_NOOP("CategoryService", "Water"), "Utilities", "expense", nullptr},
    {QT_TRANSLATE_NOOP("CategoryService", "Internet"), "Utilities", "expense", nullptr},
    {QT_TRANSLATE_NOOP("CategoryService", "Phone"), "Utilities", "expense", nullptr},
    {QT_TRANSLATE_NOOP("CategoryService", "Transportation"), nullptr, "expense", nullptr},
    {QT_TRANSLATE_NOOP("CategoryService", "Gas/Fuel"), "Transportation", "expense", nullptr},
    {QT_TRANSLATE_NOOP("CategoryService", "Car Payment"), "Transportation", "expense", nullptr},
    {QT_TRANSLATE_NOOP("CategoryService", "Auto Insurance"), "Transportation", "expense", nullptr},
    {QT_TRANSLATE_NOOP("CategoryService", "Maintenance"), "Transportation", "expense", nullptr},
    {QT_TRANSLATE_NOOP("CategoryService", "Public Transit"), "Transportation", "expense", nullptr},
    {QT_TRANSLATE_NOOP("CategoryService", "Groceries"), nullptr, "expense", nullptr},
    {QT_TRANSLATE_NOOP("CategoryService", "Dining & Restaurants"), nullptr, "expense", nullptr},
    {QT_TRANSLATE_NOOP("CategoryService", "Personal Care"), nullptr, "expense", nullptr},
    {QT_TRANSLATE_NOOP("CategoryService", "Pets"), nullptr, "expense", nullptr},
    {QT_TRANSLATE_NOOP("CategoryService", "Subscriptions"), nullptr, "expense", nullptr},
    {QT_TRANSLATE_NOOP("CategoryService", "Gifts"), nullptr, "expense", nullptr},
    {QT_TRANSLATE_NOOP("CategoryService", "Miscellaneous"), nullptr, "expense", nullptr},
    {QT_TRANSLATE_NOOP("CategoryService", "Entertainment"), nullptr, "expense", nullptr},
    {QT_TRANSLATE_NOOP("CategoryService", "Streaming"), "Entertainment", "expense", nullptr},
    {QT_TRANSLATE_NOOP("CategoryService", "Movies"), "Entertainment", "expense", nullptr},
    {QT_TRANSLATE_NOOP("CategoryService", "Events"), "Entertainment", "expense", nullptr},
    {QT_TRANSLATE_NOOP("CategoryService", "Shopping"), nullptr, "expense", nullptr},
    {QT_TRANSLATE_NOOP("CategoryService", "Clothing"), "Shopping", "expense", nullptr},
    {QT_TRANSLATE_NOOP("CategoryService", "Electronics"), "Shopping", "expense", nullptr},
    {QT_TRANSLATE_NOOP("CategoryService", "Household"), "Shopping", "expense", nullptr},
    {QT_TRANSLATE_NOOP("CategoryService", "Insurance"), nullptr, "expense", nullptr},
    {QT_TRANSLATE_NOOP("CategoryService", "Health"), "Insurance", "expense", nullptr},
    {QT_TRANSLATE_NOOP("CategoryService", "Life"), "Insurance", "expense", nullptr},
    {QT_TRANSLATE_NOOP("CategoryService", "Home/Renters"), "Insurance", "expense", nullptr},
    {QT_TRANSLATE_NOOP("CategoryService", "Auto"), "Insurance", "expense", nullptr},
    {QT_TRANSLATE_NOOP("CategoryService", "Fees & Charges"), nullptr, "expense", nullptr},
    {QT_TRANSLATE_NOOP("CategoryService", "Bank Fees"), "Fees & Charges", "expense", nullptr},
    {QT_TRANSLATE_NOOP("CategoryService", "ATM Fees"), "Fees & Charges", "expense", nullptr},
    {QT_TRANSLATE_NOOP("CategoryService", "Late Fees"), "Fees & Charges", "expense", nullptr},
    {QT_TRANSLATE_NOOP("CategoryService", "Salary / Wages"), nullptr, "income", nullptr},
    {QT_TRANSLATE_NOOP("CategoryService", "Interest Income"), nullptr, "income", "interest_income"},
    {QT_TRANSLATE_NOOP("CategoryService", "Dividend Income"), nullptr, "income", "dividend_income"},
    {QT_TRANSLATE_NOOP("CategoryService", "Rental Income"), nullptr, "income", "rental_income"},
    {QT_TRANSLATE_NOOP("CategoryService", "Freelance / Consulting"), nullptr, "income", "self_employment"},
    {QT_TRANSLATE_NOOP("CategoryService", "Refunds"), nullptr, "income", nullptr},
    {QT_TRANSLATE_NOOP("CategoryService", "Gifts Received"), nullptr, "income", nullptr},
    {QT_TRANSLATE_NOOP("CategoryService", "Other Income"), nullptr, "income", nullptr},
};

// The RFC 4122 DNS namespace.
const QUuid kCategoryNamespace(QStringLiteral("{6ba7b810-9dad-11d1-80b4-00c04fd430c8}"));

} // namespace

CategoryService::CategoryService(Database *database, CategoryRepository *categories, QObject *parent)
    : QObject(parent)
    , m_database(database)
    , m_categories(categories)
{
}

// The key under which ensureDefaultCategories stores "1" once the tree is written, or deliberately
// left out.
QString CategoryService::writtenMarkerKey()
{
    return QStringLiteral("defaultCategoriesWritten");
}

bool CategoryService::ensureDefaultCategories()
{
    PreferencesRepository preferences(m_database);
    // Once the marker exists nothing else is read or written, so a tree the user trimmed is never
    // refilled.
    if (preferences.get(writtenMarkerKey()))
        return true;
    // Everything below, the marker included, runs inside this transaction. Any failed step returns
    // before commit(), so the marker is only stored together with the rows it stands for.
    BulkWriteTransaction bulk(m_database);
    if (!bulk.isActive())
        return false;
    // Categories but none of the tree: the user's own, from before the tree
    // was recorded, whatever they deleted. Any default row: a tree that a
    // start may have left half-written.
    QSqlQuery query(*m_database->db());
    // Column 0 says whether any category exists, and column 1 whether any seeded default does. A
    // missing row from next() counts as a failure through bulk.record.
    if (!bulk.exec(query, QStringLiteral("SELECT EXISTS (SELECT 1 FROM categories), "
                                         "EXISTS (SELECT 1 FROM categories WHERE is_default = 1)"))
        || !bulk.record(query.next())) {
        return false;
    }
    // With an empty table the columns are false/false: not own, so the tree is written. With user
    // rows only they are true/false: own, so only the marker is set. With some default rows they
    // are true/true: not own, so the missing defaults are added.
    const bool ownTree = query.value(0).toBool() && !query.value(1).toBool();
    // Releases the result set before the inserts that follow on the same connection.
    query.finish();
    if (!ownTree && !bulk.record(createDefaultCategories()))
        return false;
    return bulk.record(preferences.set(writtenMarkerKey(), QStringLiteral("1"))) && bulk.commit();
}

bool CategoryService::createDefaultCategories()
{
    // Rebuilt on every run, in table order, because each child's parent id is looked up here.
    m_idByEnglishName.clear();
    m_englishNameById.clear();
    BulkWriteTransaction bulk(m_database);
    for (const DefaultCategory &entry : kDefaultTree) {
        const QString name = QString::fromUtf8(entry.name);
        // This relies on each parent preceding its children in the table. A child listed first
        // would get an empty parent id and be seeded, with its id, at the top level.
        const QString parentId =
            entry.parent ? m_idByEnglishName.value(QString::fromUtf8(entry.parent)) : QString();
        // entry.name stays the untranslated English text, which QT_TRANSLATE_NOOP only marks, and
        // it feeds the id. translate() supplies the stored display name. A row is tax-relevant
        // exactly when it has a tax key.
        const bool added = addDefaultCategory(name, QCoreApplication::translate("CategoryService", entry.name),
            QString::fromLatin1(entry.type), parentId, entry.taxKey != nullptr,
            entry.taxKey ? QString::fromLatin1(entry.taxKey) : QString());
        // The first failed insert ends the loop without commit, which matches the header's promise
        // that nothing is written.
        if (!bulk.record(added))
            return false;
    }
    return bulk.commit();
}

bool CategoryService::addDefaultCategory(const QString &englishName, const QString &displayName,
                                         const QString &typeText, const QString &parentId, bool taxRelevant,
                                         const QString &taxKey)
{
    // Maps the parent id back to its English name. For a top-level entry both are empty, so
    // Groceries is keyed as "expense::Groceries".
    const QString parentEnglishName = m_englishNameById.value(parentId);
    const QString id = defaultCategoryId(typeText, parentEnglishName, englishName);
    // Recorded before the checks below, so children of a skipped category still find its id.
    m_idByEnglishName.insert(englishName, id);
    m_englishNameById.insert(id, englishName);

    // A stored one stays as the user left it: renamed, moved or deleted.
    if (m_categories->findById(id))
        return true;
    // A new default child never appears beneath a category the user deleted.
    if (!parentId.isEmpty()) {
        const std::optional<Category> parent = m_categories->findById(parentId);
        if (parent && parent->deletedAt)
            return true;
    }

    const QDateTime seeded = seedStamp();
    Category category;
    category.id = id;
    category.name = displayName;
    category.type = CategoryRepository::categoryTypeFromString(typeText);
    category.parentId = parentId;
    category.isTaxRelevant = taxRelevant;
    category.taxCategory = taxKey;
    category.isDefault = true;
    category.version = 1;
    category.syncStatus = SyncStatus::Pending;
    category.createdAt = seeded;
    category.updatedAt = seeded;
    // The insert's result becomes this method's, and createDefaultCategories passes it to
    // bulk.record.
    return m_categories->insert(category);
}

QDateTime CategoryService::seedStamp()
{
    // Older than any edit a user makes, so that the user's own copy of a
    // default (renamed or deleted, restored from a backup) is the newer one.
    return QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
}

// The id is a version 5 UUID built from the namespace above and the UTF-8 text "type:parent:name".
// It depends only on those English strings. "expense:Housing:Maintenance" and
// "expense:Transportation:Maintenance" share a name but get different ids, and translated display
// names never change an id.
QString CategoryService::defaultCategoryId(const QString &typeText, const QString &parentEnglishName,
                                           const QString &englishName)
{
    const QString name = typeText + QLatin1Char(':') + parentEnglishName + QLatin1Char(':') + englishName;
    return QUuid::createUuidV5(kCategoryNamespace, name.toUtf8()).toString(QUuid::WithoutBraces);
}

/*
 * Tests CategoryService's seeding of the default category tree through a ServicesFixture database,
 * counting rows with SQL. Covered cases: the shape of the tree, ids that stay the same when a
 * translator renames every entry, a register the user already has, too few free pages, a
 * half-written tree, soft-deleted defaults, and a backup restored over freshly seeded defaults. A
 * preferences marker row, keyed by CategoryService::writtenMarkerKey, records a finished tree. The
 * tests show that the marker is what stops seeding from repeating and that a missing marker lets
 * missing rows be added.
 */
#include "servicesfixture.h"
#include "support/testmain.h"

#include "services/backupservice.h"
#include "services/categoryservice.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTranslator>

namespace {

// Stands in for a translation file: every default name comes out changed.
class PrefixTranslator : public QTranslator
{
public:
    // Other contexts get an empty string, which Qt treats as no translation and falls back to the
    // source text. Under CategoryService every text gains a prefix, e.g. "Groceries" becomes "DE
    // Groceries".
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "CategoryService") != 0)
            return QString();
        return QStringLiteral("DE ") + QString::fromUtf8(sourceText);
    }
    // With no file loaded the base class reports itself empty; this override keeps it from doing
    // so.
    bool isEmpty() const override { return false; }
};

// Includes soft-deleted rows. QMap keeps its keys sorted, so two key lists compare element by
// element in the same order.
QMap<QString, QString> namesById(const DatabaseFixture &fixture)
{
    QMap<QString, QString> names;
    QSqlQuery query(*fixture.database->db());
    query.exec(QStringLiteral("SELECT id, name FROM categories"));
    while (query.next())
        names.insert(query.value(0).toString(), query.value(1).toString());
    return names;
}

} // namespace

class CategoryServiceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void seedsTheDefaultTreeOnce()
    {
        ServicesFixture f;
        CategoryService service(f.database.get(), &f.categories);
        service.ensureDefaultCategories();

        // 56 live rows, 12 of them tax-relevant and each of those with a tax category, 27 with a
        // parent (so 29 at the top), and 8 income categories.
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM categories WHERE deleted_at IS NULL")), 56);
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM categories WHERE is_tax_relevant = 1")), 12);
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM categories WHERE tax_category IS NOT NULL "
                                        "AND tax_category != ''")),
                 12);
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM categories WHERE parent_id IS NOT NULL")), 27);
        // Every seeded row is marked default, at version 1, pending sync, and never updated since
        // creation.
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM categories WHERE is_default = 1 AND version = 1 "
                                        "AND sync_status = 'pending' AND created_at = updated_at")),
                 56);
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM categories WHERE category_type = 'income'")), 8);

        // Name-based ids: the values any installation derives.
        QCOMPARE(f.scalar(QStringLiteral("SELECT name FROM categories WHERE id = "
                                         "'f80ec558-0a5d-59fd-bb97-1216bc91c991'"))
                     .toString(),
                 QStringLiteral("Groceries"));
        QCOMPARE(f.scalar(QStringLiteral("SELECT p.name FROM categories c JOIN categories p ON c.parent_id = p.id "
                                         "WHERE c.id = '7ac27a40-d9d3-5c60-af4b-fc3c84e61133'"))
                     .toString(),
                 QStringLiteral("Business Expenses"));

        // The two Maintenance categories are distinct children of their parents.
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(DISTINCT c.parent_id) FROM categories c "
                                        "WHERE c.name = 'Maintenance'")),
                 2);
        QCOMPARE(f.scalar(QStringLiteral("SELECT p.name FROM categories c JOIN categories p ON c.parent_id = p.id "
                                         "WHERE c.id = 'daf59c16-ae84-5a09-be11-bd9dcd047413'"))
                     .toString(),
                 QStringLiteral("Housing"));

        // A second call adds nothing: the total, deleted rows included, stays 56.
        service.ensureDefaultCategories();
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM categories")), 56);
    }

    void idsDoNotDependOnTheInterfaceLanguage()
    {
        ServicesFixture english;
        CategoryService(english.database.get(), &english.categories).ensureDefaultCategories();

        ServicesFixture german;
        PrefixTranslator translator;
        // Installed only around the second seeding and removed before any comparison, so the other
        // fixture and later tests see untranslated names.
        QCoreApplication::installTranslator(&translator);
        CategoryService(german.database.get(), &german.categories).ensureDefaultCategories();
        QCoreApplication::removeTranslator(&translator);

        const QMap<QString, QString> englishNames = namesById(english);
        const QMap<QString, QString> germanNames = namesById(german);
        // The same id set under different names shows that ids are not derived from the displayed
        // text.
        QCOMPARE(germanNames.keys(), englishNames.keys());
        const QString groceries = QStringLiteral("f80ec558-0a5d-59fd-bb97-1216bc91c991");
        QCOMPARE(englishNames.value(groceries), QStringLiteral("Groceries"));
        QCOMPARE(germanNames.value(groceries), QStringLiteral("DE Groceries"));
    }

    void leavesAnExistingRegisterAlone()
    {
        ServicesFixture f;
        Category own;
        own.id = QStringLiteral("own");
        own.name = QStringLiteral("Mine");
        own.createdAt = ServicesFixture::stamp();
        own.updatedAt = own.createdAt;
        // The user's own category exists before the service is even created.
        QVERIFY(f.categories.insert(own));
        CategoryService service(f.database.get(), &f.categories);
        // Succeeds although nothing is written: a register with any category is left as it is.
        QVERIFY(service.ensureDefaultCategories());
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM categories")), 1);
        // Marked: deleting the own category later brings no tree either.
        QVERIFY(f.exec(QStringLiteral("UPDATE categories SET deleted_at = '2024-05-01T00:00:00.000Z'")));
        // After the only category is soft-deleted there are still no live categories, yet the call
        // still adds nothing.
        QVERIFY(service.ensureDefaultCategories());
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM categories")), 1);
    }

    // With little room left the tree is written whole or not at all, and
    // says why; once there is room, the next try writes all of it.
    void treeIsWrittenWholeOrNotAtAll_data()
    {
        QTest::addColumn<int>("pagesLeft");
        // Small margins. Each row accepts either outcome of the first attempt, failure or success,
        // as long as the result is all of the tree or none of it.
        for (const int pages : {0, 1, 2, 3, 6})
            QTest::addRow("%d pages left", pages) << pages;
    }

    void treeIsWrittenWholeOrNotAtAll()
    {
        QFETCH(int, pagesLeft);
        ServicesFixture f;
        // No free pages inside the file: every page the tree takes is new.
        QVERIFY(f.exec(QStringLiteral("VACUUM")));
        const int pages = f.count(QStringLiteral("PRAGMA page_count"));
        QVERIFY(f.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages + pagesLeft)));
        // The spy spans both attempts, so the final count of one proves the failed attempt
        // announced nothing.
        QSignalSpy changed(&f.categories, &CategoryRepository::categoriesChanged);
        CategoryService service(f.database.get(), &f.categories);
        const QString marked =
            QStringLiteral("SELECT COUNT(*) FROM preferences WHERE key = '%1'").arg(CategoryService::writtenMarkerKey());
        // On failure: the fixed reason text, no category rows, no marker and no signal; then the
        // cap is lifted and the retry must succeed.
        if (!service.ensureDefaultCategories()) {
            QCOMPARE(f.database->lastFailure().reason(), QStringLiteral("the disk is full"));
            QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM categories")), 0);
            QCOMPARE(f.count(marked), 0);
            QCOMPARE(changed.count(), 0);
            QVERIFY(f.exec(QStringLiteral("PRAGMA max_page_count = 1000000")));
            QVERIFY(service.ensureDefaultCategories());
        }
        // Whichever path was taken, the end state is the full tree, one marker row and one signal.
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM categories WHERE deleted_at IS NULL")), 56);
        QCOMPARE(f.count(marked), 1);
        QCOMPARE(changed.count(), 1);
    }

    // A start of an earlier release may have stopped partway through the
    // tree: the rest is written, and what the user deleted stays deleted.
    void treeLeftHalfWrittenIsCompleted()
    {
        ServicesFixture f;
        CategoryService service(f.database.get(), &f.categories);
        QVERIFY(service.ensureDefaultCategories());
        // Keeps only the first 14 rows. Clearing preferences removes the marker too, so the
        // service sees an unfinished tree.
        QVERIFY(f.exec(QStringLiteral("DELETE FROM categories WHERE rowid > 14")));
        QVERIFY(f.exec(QStringLiteral("DELETE FROM preferences")));
        // The final count of exactly one deleted "Medical Expenses" holds only if that row is
        // among the 14 kept.
        QVERIFY(f.exec(QStringLiteral("UPDATE categories SET deleted_at = '2024-05-01T00:00:00.000Z' "
                                      "WHERE name = 'Medical Expenses'")));
        QVERIFY(service.ensureDefaultCategories());
        // The 42 missing rows are written back and the soft-deleted one is neither revived nor
        // duplicated, giving 56 in all.
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM categories")), 56);
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM categories WHERE deleted_at IS NOT NULL")), 1);
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM categories WHERE deleted_at IS NOT NULL "
                                        "AND name = 'Medical Expenses'")),
                 1);
    }

    void reseedingOverSoftDeletedDefaultsDuplicatesNothing()
    {
        ServicesFixture f;
        CategoryService service(f.database.get(), &f.categories);
        service.ensureDefaultCategories();
        // Every default soft-deleted: reseeding then neither revives a row nor adds a copy.
        QVERIFY(f.exec(QStringLiteral("UPDATE categories SET deleted_at = '2024-01-01T00:00:00Z'")));
        service.ensureDefaultCategories();
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM categories")), 56);
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM categories WHERE deleted_at IS NULL")), 0);
    }

    // A backup restored into a new install keeps what the user did to the
    // defaults (renamed, deleted) in every mode: the new install's defaults,
    // seeded older than any edit, hold nothing of the user's.
    void aRestoreIntoANewInstallKeepsEditedDefaults_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("skip existing") << int(BackupImportMode::SkipExisting);
        QTest::newRow("replace all") << int(BackupImportMode::ReplaceAll);
        QTest::newRow("keep newer") << int(BackupImportMode::KeepNewer);
    }

    void aRestoreIntoANewInstallKeepsEditedDefaults()
    {
        QFETCH(int, mode);
        // Ids derived from type, an empty parent and the English name; they match the rows that
        // seeding writes.
        const QString groceries = CategoryService::defaultCategoryId(QStringLiteral("expense"), QString(),
                                                                     QStringLiteral("Groceries"));
        const QString pets = CategoryService::defaultCategoryId(QStringLiteral("expense"), QString(),
                                                                QStringLiteral("Pets"));
        QByteArray archive;
        {
            // Scoped so the old install is gone before the fresh one restores its archive.
            ServicesFixture old;
            QVERIFY(CategoryService(old.database.get(), &old.categories).ensureDefaultCategories());
            // Both edits raise the version to 2 and carry a later updated_at than the seeding.
            QVERIFY(old.exec(QStringLiteral("UPDATE categories SET name = 'Food', version = 2, "
                                            "updated_at = '2024-02-01T10:00:00Z' WHERE id = '%1'").arg(groceries)));
            QVERIFY(old.exec(QStringLiteral("UPDATE categories SET deleted_at = '2024-02-02T10:00:00Z', version = 2, "
                                            "updated_at = '2024-02-02T10:00:00Z' WHERE id = '%1'").arg(pets)));
            archive = BackupService(old.database.get()).exportBackup();
            QVERIFY(!archive.isEmpty());
        }

        ServicesFixture fresh;
        // The fresh install seeds first, so the restore meets version-1 rows with the same ids in
        // every mode.
        QVERIFY(CategoryService(fresh.database.get(), &fresh.categories).ensureDefaultCategories());
        const BackupImportResult result = BackupService(fresh.database.get()).importBackup(archive, mode);
        QVERIFY(result.errors.isEmpty());
        QCOMPARE(fresh.scalar(QStringLiteral("SELECT name FROM categories WHERE id = '%1'").arg(groceries)).toString(),
                 QStringLiteral("Food"));
        QCOMPARE(fresh.scalar(QStringLiteral("SELECT deleted_at FROM categories WHERE id = '%1'").arg(pets)).toString(),
                 QStringLiteral("2024-02-02T10:00:00Z"));
        // 56 defaults minus the deleted Pets leaves 55 live.
        QCOMPARE(fresh.count(QStringLiteral("SELECT COUNT(*) FROM categories WHERE deleted_at IS NULL")), 55);
    }
};

TALLYRA_TEST(CategoryServiceTest)
#include "test_categoryservice.moc"

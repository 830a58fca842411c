/*
 * Keeps the register table's column widths, hidden columns and sort order in the Qt settings, and
 * puts them back. The constructor wires three listeners: a width the user drags is saved unless a
 * restore or window fitting is under way, a sort the model reports is saved, and a change to the
 * newest-first preference re-sorts by date. restore() applies widths, then visibility, then sort,
 * setting m_restoring around the first two so its own resizes are not written back. reset() drops
 * the whole stored group and calls restore(), so the defaults show again.
 */
#include "register/registercolumnlayout.h"

#include "app/appstate.h"
#include "app/uiprefs.h"
#include "data/preferencesrepository.h"
#include "register/registermodel.h"

#include <QHeaderView>
#include <QTableView>

namespace {

// One width per model column, in column order; defaultWidth() scales these for larger fonts.
const int kDefaultWidths[RegisterModel::ColumnCount] = {130, 60, 250, 180, 180, 100, 100, 35, 110};

QString widthKey(int column)
{
    return QStringLiteral("register/colWidth/%1").arg(column);
}

// A property of the table while the window fits its columns.
constexpr char kFittingProperty[] = "registerColumnsFitting";

QString hiddenKey(int column)
{
    return QStringLiteral("register/colHidden/%1").arg(column);
}

} // namespace

// Each call opens a fresh QSettings on the same organization and application names, so every
// reader and writer here shares one store.
QSettings registerSettings()
{
    return QSettings(QStringLiteral("Lumora"), QStringLiteral("Tallyra"));
}

RegisterColumnLayout::RegisterColumnLayout(AppState *app, QTableView *table, RegisterModel *model, QObject *parent)
    : QObject(parent)
    , m_app(app)
    , m_table(table)
{
    // Widths that restore() sets, the 0 a hidden column reports, and widths taken while the window
    // fits the columns are not the user's choice, so none of them is saved.
    connect(table->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int newSize) {
        // A hidden column reports width 0; keeping that would lose its width.
        if (m_restoring || newSize <= 0 || m_table->property(kFittingProperty).toBool())
            return;
        registerSettings().setValue(widthKey(column), newSize);
    });
    // Saved as soon as the model reports the sort, so the next restore() starts from the last sort
    // the user chose.
    connect(model, &RegisterModel::sortChanged, this, [](int column, Qt::SortOrder order) {
        QSettings settings = registerSettings();
        settings.setValue(QStringLiteral("register/sortColumn"), column);
        settings.setValue(QStringLiteral("register/sortOrder"), int(order));
    });
    // Only the newest-first preference matters here; turning it on or off re-sorts by Date and
    // replaces whatever column was sorted before.
    connect(app->preferencesRepository(), &PreferencesRepository::changed, this, [this](const QString &key) {
        if (key != QLatin1String("registerNewestFirst"))
            return;
        const bool newestFirst = m_app->preferencesRepository()->boolValue(key, false);
        m_table->sortByColumn(RegisterModel::DateColumn, newestFirst ? Qt::DescendingOrder : Qt::AscendingOrder);
    });
}

void RegisterColumnLayout::restore()
{
    QSettings settings = registerSettings();
    // Balance visibility comes from this preference, shown by default, and never from a stored
    // hidden flag.
    const bool showBalance = m_app->preferencesRepository()->boolValue(QStringLiteral("registerShowBalance"), true);
    // Setting widths fires sectionResized for each column; without this flag every width, defaults
    // included, would be written back as if the user had chosen it.
    m_restoring = true;
    for (int column = 0; column < RegisterModel::ColumnCount; ++column)
        m_table->setColumnWidth(column, settings.value(widthKey(column), defaultWidth(column)).toInt());
    for (int column = 0; column < RegisterModel::ColumnCount; ++column) {
        bool hidden = settings.value(hiddenKey(column), false).toBool();
        // Date is forced visible even when the settings hide it, so the register always has a
        // column to sort and edit by.
        if (column == RegisterModel::DateColumn)
            hidden = false;
        else if (column == RegisterModel::BalanceColumn)
            hidden = !showBalance;
        m_table->setColumnHidden(column, hidden);
    }
    m_restoring = false;

    // With no stored sort, the register sorts by Date, ascending, or descending when newest-first
    // is on. A stored column outside 0 to ColumnCount-1 falls back to Date, and any stored order
    // other than descending reads as ascending.
    int column = RegisterModel::DateColumn;
    Qt::SortOrder order = Qt::AscendingOrder;
    if (settings.contains(QStringLiteral("register/sortColumn"))) {
        column = settings.value(QStringLiteral("register/sortColumn")).toInt();
        if (column < 0 || column >= RegisterModel::ColumnCount)
            column = RegisterModel::DateColumn;
        order = settings.value(QStringLiteral("register/sortOrder"), 0).toInt() == int(Qt::DescendingOrder)
            ? Qt::DescendingOrder
            : Qt::AscendingOrder;
    } else if (m_app->preferencesRepository()->boolValue(QStringLiteral("registerNewestFirst"), false)) {
        order = Qt::DescendingOrder;
    }
    m_table->sortByColumn(column, order);
}

void RegisterColumnLayout::reset()
{
    QSettings settings = registerSettings();
    // Removing the "register" group drops widths, hidden flags and sort at once; sync writes that
    // out before restore() reads the settings again.
    settings.remove(QStringLiteral("register"));
    settings.sync();
    restore();
}

void RegisterColumnLayout::setColumnVisible(int column, bool visible)
{
    // Balance is shown or hidden only through its preference; this path neither touches the table
    // nor writes a hidden flag for it.
    if (column == RegisterModel::BalanceColumn) {
        m_app->preferencesRepository()->setBool(QStringLiteral("registerShowBalance"), visible);
        return;
    }
    m_table->setColumnHidden(column, !visible);
    registerSettings().setValue(hiddenKey(column), !visible);
}

bool RegisterColumnLayout::isHiddenInSettings(int column) const
{
    return registerSettings().value(hiddenKey(column), false).toBool();
}

void RegisterColumnLayout::setFitting(QTableView *table, bool fitting)
{
    table->setProperty(kFittingProperty, fitting);
}

int RegisterColumnLayout::defaultWidth(int column)
{
    const int scale = UiPrefs::fontScalePercent();
    // Widths only grow with the font: at 125 percent, Date's 130 becomes 130 * 125 / 100 = 162
    // after integer division; at 100 percent or less the table value is used unchanged.
    return scale > 100 ? kDefaultWidths[column] * scale / 100 : kDefaultWidths[column];
}

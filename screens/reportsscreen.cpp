/*
 * Builds the reports screen: an account filter, a period choice with optional custom dates, an
 * export button and eight report tabs, whose tables are appended to m_tables in the same order as
 * the tabs, so a tab index is also a table index. Only the current tab is filled, by fillTab,
 * which hands a read to the LatestRead reader and shows the rows through showTabResult. Each fill
 * is keyed by a TabFill, which holds the tab's inputs and the data generation. A result is used,
 * and export is allowed, only while that key still matches the screen. Repository change signals
 * raise the generation and start a short single-shot timer that reruns the report. m_refilling is
 * held true whenever code sets combos or dates itself, so their change signals do not start extra
 * runs.
 */
#include "screens/reportsscreen.h"

#include "app/appstate.h"
#include "app/uiprefs.h"
#include "data/accountrepository.h"
#include "data/categoryrepository.h"
#include "data/filewriting.h"
#include "data/money.h"
#include "data/transactionrepository.h"
#include "register/twodigityeardateedit.h"
#include "register/userprompts.h"
#include "screens/filechooser.h"
#include "screens/reporttransactionsmodel.h"
#include "screens/screentext.h"
#include "services/latestread.h"
#include "ui/listresizewatcher.h"
#include "ui/palettehelpers.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QTimer>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A style sheet template whose %1 takes a colour name; showTabError fills it with the
// negative-amount colour for the error label.
const char kMutedStyle[] = "color: %1;";
// The position of "Custom" in the compare combo, the fourth item added in buildYearOverYearTab;
// comparedPeriods has no periods for it.
constexpr int kCustomCompareIndex = 3;
// Bursts of change signals (an import, a sync) cause one rerun at most this often.
constexpr int kDataChangeDelayMs = 300;
// Room between a cell's text and the next column.
constexpr int kCellPadding = 16;

// First day of the date's quarter: for month 8, (8 - 1) / 3 = 2, and 2 * 3 + 1 = 7, so the first
// of month 7.
QDate quarterStart(const QDate &date)
{
    return QDate(date.year(), ((date.month() - 1) / 3) * 3 + 1, 1);
}

// The caller takes ownership of the new item; setItem gives it to the table.
QTableWidgetItem *textItem(const QString &text)
{
    return new QTableWidgetItem(text);
}

// Figures are right-aligned so the digits of a column line up.
QTableWidgetItem *numberItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// File names are listed in tab order; an index outside the tabs gets null, which exportCurrentTab
// treats as nothing to export.
const char *exportFileName(int index)
{
    static const char *const names[] = {"category_spending.csv", "payee_summary.csv", "tax_report.csv",
                                        "income_vs_expenses.csv", "cash_flow.csv", "year_over_year.csv",
                                        "account_summary.csv", "transactions.csv"};
    return index >= 0 && index < ReportsScreen::TabCount ? names[index] : nullptr;
}

// A report's label column (0) gets the width its texts need and the other
// columns share the rest, each at least as wide as its own texts.
void fitReportColumns(QTableView *table)
{
    // A table with no model or no columns is left as it is.
    if (!table || !table->model())
        return;
    QHeaderView *header = table->horizontalHeader();
    const int columns = table->model()->columnCount();
    if (columns == 0)
        return;
    // QTableView hides the public item-view call.
    const QAbstractItemView *view = table;
    // A column's need is the larger of its header's hint and its widest cell plus padding; for
    // example, a header hint of 60 and cells of 90 give max(60, 106) = 106.
    const auto needed = [view, header](int column) {
        return std::max(header->sectionSizeHint(column), view->sizeHintForColumn(column) + kCellPadding);
    };
    // A list of entries (the transactions) has text columns that stretch:
    // every other column gets its need and those share the rest.
    bool stretching = false;
    // One stretching column is enough to use the listing layout instead of columnWidths.
    for (int column = 0; column < columns; ++column)
        stretching = stretching || header->sectionResizeMode(column) == QHeaderView::Stretch;
    if (stretching) {
        for (int column = 0; column < columns; ++column) {
            if (header->sectionResizeMode(column) != QHeaderView::Stretch)
                header->resizeSection(column, needed(column));
        }
        return;
    }
    // The needs of columns 1 onward, in order, paired with the label's need for columnWidths.
    QList<int> othersNeeded;
    for (int column = 1; column < columns; ++column)
        othersNeeded.append(needed(column));
    // The viewport width is the room to share; while the table is not yet laid out it can be 0,
    // and columnWidths then returns the needs unchanged.
    const QList<int> widths =
        ReportsScreen::columnWidths(needed(0), othersNeeded, table->viewport()->width());
    // The last column stretches over what rounding leaves.
    for (int column = 0; column + 1 < columns; ++column)
        header->resizeSection(column, widths.at(column));
}

// Every report table gets this setup; the watcher on the viewport calls fitReportColumns for this
// table whenever it reacts.
void configureReportTable(QTableView *table)
{
    // A label that does not fit is cut short with "...", never wrapped
    // onto a second line of the row.
    table->setWordWrap(false);
    table->setTextElideMode(Qt::ElideRight);
    table->viewport()->installEventFilter(new ListResizeWatcher([table] { fitReportColumns(table); }, table));
    table->setAlternatingRowColors(true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows keep a fixed height of 36 pixels, whatever their content.
    table->verticalHeader()->setDefaultSectionSize(36);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // The last column takes what fitReportColumns leaves; buildTransactionsTab turns this off for
    // its stretching columns.
    table->horizontalHeader()->setStretchLastSection(true);
    table->setShowGrid(false);
}

// Adds value to sum with an overflow check. On overflow, sum becomes 0 and false is returned;
// fillMonthlyFlow then stops and reports Overflow, so the 0 is never shown.
bool checkedAdd(qint64 &sum, qint64 value)
{
    const std::optional<qint64> result = checkedSum(sum, value);
    sum = result.value_or(0);
    return result.has_value();
}

// The currencies the rows hold, each once.
template <typename Row>
QList<Currency> currenciesOf(const QList<Row> &rows)
{
    // Keeps the order in which currencies first appear, so rows in EUR, USD, EUR give EUR then
    // USD.
    QList<Currency> currencies;
    for (const Row &row : rows) {
        if (!currencies.contains(row.currency))
            currencies.append(row.currency);
    }
    return currencies;
}

// withCode decides whether the amount carries its currency code; the fill methods pass true only
// when more than one currency is shown.
QString moneyText(qint64 amount, Currency currency, bool withCode)
{
    return ReportTransactionsModel::amountText(amount, currency, withCode);
}

// The three column totals of one currency.
struct FlowTotals
{
    // The currency these totals belong to; fillMonthlyFlow creates one entry for each currency
    // that has rows.
    Currency currency = Currency::USD;
    // Running sums of the inflow, outflow and net columns, grown by checkedAdd one row at a time.
    qint64 inflows = 0;
    qint64 outflows = 0;
    qint64 net = 0;
};

} // namespace

// m_filled starts with one empty slot per tab, so every tab counts as not filled until its first
// successful run.
ReportsScreen::ReportsScreen(AppState *app, QWidget *parent)
    : QWidget(parent)
    , m_app(app)
    , m_filled(TabCount)
{
    // The controls built below emit change signals as they are set up; holding this true keeps
    // those signals from running a report before every tab exists. It is cleared near the end of
    // the constructor.
    m_refilling = true;
    m_reader = new LatestRead(m_app->database(), this);
    connect(m_reader, &LatestRead::runningChanged, this, &ReportsScreen::busyChanged);
    // A failed read drops the in-flight record and leaves the tab empty; updating the button keeps
    // export off, because no fill was recorded.
    connect(m_reader, &LatestRead::readFailed, this, [this](const QString &reason) {
        // The tab stays empty, as after any failed read, and says why.
        m_reading.reset();
        showTabError(ReportError::QueryFailed, reason);
        updateExportButton();
    });
    // Single-shot and started only when idle, so a burst of changes gives one refresh
    // kDataChangeDelayMs after its first signal.
    m_dataChangeTimer = new QTimer(this);
    m_dataChangeTimer->setObjectName(QStringLiteral("dataChangeTimer"));
    m_dataChangeTimer->setSingleShot(true);
    m_dataChangeTimer->setInterval(kDataChangeDelayMs);
    connect(m_dataChangeTimer, &QTimer::timeout, this, [this] {
        // A change that arrives while hidden is picked up by the next refresh.
        if (isVisible())
            refresh();
    });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    auto *title = new QLabel(tr("Reports"), this);
    applyFontRole(title, 5);
    layout->addWidget(title);
    layout->addSpacing(12);

    auto *filterRow = new QHBoxLayout;
    filterRow->setSpacing(8);
    filterRow->addWidget(new QLabel(tr("Account:"), this));
    m_accountCombo = new QComboBox(this);
    m_accountCombo->setObjectName(QStringLiteral("accountCombo"));
    m_accountCombo->setMinimumWidth(140);
    connect(m_accountCombo, &QComboBox::currentIndexChanged, this, &ReportsScreen::onFilterChanged);
    filterRow->addWidget(m_accountCombo);
    filterRow->addSpacing(12);
    filterRow->addWidget(new QLabel(tr("Period:"), this));
    m_periodCombo = new QComboBox(this);
    m_periodCombo->setObjectName(QStringLiteral("periodCombo"));
    m_periodCombo->setMinimumWidth(130);
    // Each item shows the translated preset name and keeps the untranslated name as its data.
    for (const DatePreset &preset : datePresets(QDate::currentDate()))
        m_periodCombo->addItem(tr(preset.name.toLatin1().constData()), preset.name);
    // Index 0 is "This Month", the preset that applyDatePreset(0) applies below.
    m_periodCombo->setCurrentIndex(0);
    connect(m_periodCombo, &QComboBox::currentIndexChanged, this, &ReportsScreen::onDatePresetChanged);
    filterRow->addWidget(m_periodCombo);
    m_periodLabel = new QLabel(this);
    m_periodLabel->setObjectName(QStringLiteral("periodLabel"));
    m_periodLabel->setStyleSheet(mutedTextStyle());
    filterRow->addWidget(m_periodLabel);
    m_fromEdit = new TwoDigitYearDateEdit(this);
    m_fromEdit->setObjectName(QStringLiteral("fromEdit"));
    m_toEdit = new TwoDigitYearDateEdit(this);
    m_toEdit->setObjectName(QStringLiteral("toEdit"));
    // The two range edits appear only for the Custom preset; any date change reruns the report
    // unless m_refilling is set.
    for (QDateEdit *edit : {m_fromEdit, m_toEdit}) {
        setupDateEdit(edit);
        edit->hide();
        connect(edit, &QDateEdit::dateChanged, this, &ReportsScreen::onFilterChanged);
        filterRow->addWidget(edit);
    }
    filterRow->addStretch();
    m_exportButton = new QPushButton(tr("Export CSV"), this);
    m_exportButton->setObjectName(QStringLiteral("exportButton"));
    connect(m_exportButton, &QPushButton::clicked, this, &ReportsScreen::exportCurrentTab);
    filterRow->addWidget(m_exportButton);
    layout->addLayout(filterRow);

    layout->addSpacing(8);
    m_errorLabel = createErrorLabel(this);
    layout->addWidget(m_errorLabel);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("reportTabs"));
    layout->addWidget(m_tabs, 1);

    // The five plain tabs come first and take tab indices 0 to 4, the same order used by
    // exportFileName and the Tab constants.
    const QList<std::pair<QString, QStringList>> plainTabs = {
        {tr("Category Spending"), {tr("Category"), tr("Total")}},
        {tr("Payee Summary"), {tr("Payee"), tr("Total"), tr("Count")}},
        {tr("Tax Report"), {tr("Category"), tr("Tax Code"), tr("Total")}},
        {tr("Income vs Expenses"), {tr("Month"), tr("Income"), tr("Expenses"), tr("Net")}},
        {tr("Cash Flow"), {tr("Month"), tr("Inflows"), tr("Outflows"), tr("Net")}},
    };
    for (const auto &[tabTitle, headers] : plainTabs) {
        QTableWidget *table = makeReportTable(headers);
        m_tables.append(table);
        m_tabs->addTab(table, tabTitle);
    }
    // The year-over-year tab is sixth, then the account summary and the transactions list, which
    // keeps m_tables aligned with the tab indices.
    buildYearOverYearTab();
    QTableWidget *summary =
        makeReportTable({tr("Account"), tr("Type"), tr("Cleared"), tr("Uncleared"), tr("Total")});
    m_tables.append(summary);
    m_tabs->addTab(summary, tr("Account Summary"));
    buildTransactionsTab();
    // Switching tabs fills the new tab, or reuses its rows when isTabCurrent still holds.
    connect(m_tabs, &QTabWidget::currentChanged, this, &ReportsScreen::onFilterChanged);

    // Puts "This Month" into the hidden range edits while m_refilling is still true, so no report
    // runs yet.
    applyDatePreset(0);
    m_refilling = false;

    // These are connected last, so changes can only reach a fully built screen.
    connect(m_app->accountRepository(), &AccountRepository::accountsChanged, this, &ReportsScreen::onDataChanged);
    connect(m_app->categoryRepository(), &CategoryRepository::categoriesChanged, this,
            &ReportsScreen::onDataChanged);
    connect(m_app->transactionRepository(), &TransactionRepository::transactionsChanged, this,
            &ReportsScreen::onDataChanged);
}

// All presets are measured from today. Last Month runs from the first of the previous month to the
// day before this month's first. Last Quarter is the three months before quarterStart(today).
// Custom has invalid dates, which is how applyDatePreset recognises it.
QList<ReportsScreen::DatePreset> ReportsScreen::datePresets(const QDate &today)
{
    const QDate monthStart(today.year(), today.month(), 1);
    const QDate thisQuarter = quarterStart(today);
    const QDate lastQuarter = thisQuarter.addMonths(-3);
    // The names are the presets' keys; the period list shows them translated.
    return {
        {QLatin1String(QT_TR_NOOP("This Month")), monthStart, today},
        {QLatin1String(QT_TR_NOOP("Last Month")), monthStart.addMonths(-1), monthStart.addDays(-1)},
        {QLatin1String(QT_TR_NOOP("This Quarter")), thisQuarter, today},
        {QLatin1String(QT_TR_NOOP("Last Quarter")), lastQuarter, thisQuarter.addDays(-1)},
        {QLatin1String(QT_TR_NOOP("This Year")), QDate(today.year(), 1, 1), today},
        {QLatin1String(QT_TR_NOOP("Last Year")), QDate(today.year() - 1, 1, 1), QDate(today.year() - 1, 12, 31)},
        {QLatin1String(QT_TR_NOOP("Last 30 Days")), today.addDays(-30), today},
        {QLatin1String(QT_TR_NOOP("Last 90 Days")), today.addDays(-90), today},
        {QLatin1String(QT_TR_NOOP("Last 12 Months")), today.addYears(-1), today},
        {QLatin1String(QT_TR_NOOP("All Time")), QDate(2000, 1, 1), today},
        {QLatin1String(QT_TR_NOOP("Custom")), QDate(), QDate()},
    };
}

// Indices follow the compare combo's items, with period 1 the earlier one. For index 2, a today in
// month 5 gives period 1 as months 1 to 3 and period 2 as month 4 up to today. Custom (3) and any
// other index give no periods.
std::optional<ReportsScreen::ComparedPeriods> ReportsScreen::comparedPeriods(int index, const QDate &today)
{
    const int year = today.year();
    const QDate thisQuarter = quarterStart(today);
    switch (index) {
    case 0:
        return ComparedPeriods{QDate(year - 1, 1, 1), QDate(year - 1, 12, 31), QDate(year, 1, 1), today};
    case 1:
        return ComparedPeriods{QDate(year - 2, 1, 1), QDate(year - 2, 12, 31), QDate(year - 1, 1, 1),
                               QDate(year - 1, 12, 31)};
    case 2:
        return ComparedPeriods{thisQuarter.addMonths(-3), thisQuarter.addDays(-1), thisQuarter, today};
    default:
        return std::nullopt;
    }
}

// Turns an account type as stored into its display name, by way of the account type enum.
QString ReportsScreen::accountTypeText(const QString &storedType)
{
    return accountTypeDisplayName(accountTypeFromString(storedType));
}

// Sizes the label column and the figure columns. Example: available 1000, label need 500, others
// 150 each for three columns: the label gets min(500, max(1000 - 450, 400)) = 500, the share is
// 500 / 3 = 166, and widths are 500, 166, 166, 166. With others of 300 each and a label need of
// 800, the label gets 400 and every figure column keeps its 300, so the total can exceed
// available.
QList<int> ReportsScreen::columnWidths(int labelNeeded, const QList<int> &othersNeeded, int available)
{
    // With no width known yet, every column simply gets its need.
    if (available <= 0)
        return QList<int>{labelNeeded} + othersNeeded;
    // A table with only a label column gives that column at least the whole width.
    if (othersNeeded.isEmpty())
        return {std::max(labelNeeded, available)};
    int othersTotal = 0;
    for (int width : othersNeeded)
        othersTotal += width;
    // Long labels give way once the figures would not fit, but keep at
    // least two fifths of the width.
    const int label = std::min(labelNeeded, std::max(available - othersTotal, available * 2 / 5));
    // Integer division leaves up to one pixel per column unused, which the stretching last section
    // takes up.
    const int share = std::max(available - label, 0) / int(othersNeeded.size());
    QList<int> widths{label};
    for (int width : othersNeeded)
        widths.append(std::max(width, share));
    return widths;
}

// The table starts with no rows, one column per header, and is owned by the screen.
QTableWidget *ReportsScreen::makeReportTable(const QStringList &headers)
{
    auto *table = new QTableWidget(0, int(headers.size()), this);
    table->setHorizontalHeaderLabels(headers);
    configureReportTable(table);
    return table;
}

// Date edits follow the system locale's short date format, and their calendars start the week on
// the day set in UiPrefs.
void ReportsScreen::setupDateEdit(QDateEdit *edit)
{
    const QLocale system = QLocale::system();
    edit->setDisplayFormat(system.dateFormat(QLocale::ShortFormat));
    edit->setCalendarPopup(true);
    edit->setLocale(system);
    auto *calendar = new QCalendarWidget(edit);
    calendar->setFirstDayOfWeek(Qt::DayOfWeek(UiPrefs::weekStartDay()));
    calendar->setLocale(system);
    edit->setCalendarWidget(calendar);
}

// The compare combo's indices must match comparedPeriods and kCustomCompareIndex; the custom range
// row stays hidden until Custom is chosen.
void ReportsScreen::buildYearOverYearTab()
{
    auto *container = new QWidget(this);
    auto *layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 8, 0, 0);

    auto *controls = new QHBoxLayout;
    controls->setSpacing(8);
    controls->addWidget(new QLabel(tr("Compare:"), container));
    m_compareCombo = new QComboBox(container);
    m_compareCombo->setObjectName(QStringLiteral("compareCombo"));
    m_compareCombo->addItems({tr("This Year vs Last Year"), tr("Last Year vs Year Before"),
                              tr("This Quarter vs Last Quarter"), tr("Custom")});
    controls->addWidget(m_compareCombo);
    controls->addSpacing(12);
    m_compareLabel = new QLabel(container);
    m_compareLabel->setObjectName(QStringLiteral("compareLabel"));
    m_compareLabel->setStyleSheet(mutedTextStyle());
    controls->addWidget(m_compareLabel);

    m_customRange = new QWidget(container);
    m_customRange->setObjectName(QStringLiteral("customRange"));
    auto *range = new QHBoxLayout(m_customRange);
    range->setContentsMargins(0, 0, 0, 0);
    range->setSpacing(8);
    // Each period edit reruns the report when changed, except while m_refilling is set.
    const auto addEdit = [this, range](const char *name) {
        auto *edit = new TwoDigitYearDateEdit(m_customRange);
        edit->setObjectName(QLatin1String(name));
        setupDateEdit(edit);
        connect(edit, &QDateEdit::dateChanged, this, &ReportsScreen::onFilterChanged);
        range->addWidget(edit);
        return edit;
    };
    range->addWidget(new QLabel(tr("P1:"), m_customRange));
    m_period1FromEdit = addEdit("period1FromEdit");
    range->addWidget(new QLabel(QStringLiteral("\u2013"), m_customRange));
    m_period1ToEdit = addEdit("period1ToEdit");
    range->addSpacing(12);
    range->addWidget(new QLabel(tr("P2:"), m_customRange));
    m_period2FromEdit = addEdit("period2FromEdit");
    range->addWidget(new QLabel(QStringLiteral("\u2013"), m_customRange));
    m_period2ToEdit = addEdit("period2ToEdit");
    m_customRange->hide();
    controls->addWidget(m_customRange);
    controls->addStretch();
    layout->addLayout(controls);

    // Index 0 always has periods, so dereferencing is sound. The combo's signal is connected only
    // afterwards, and the constructor still holds m_refilling, so setting these dates runs
    // nothing.
    showComparedPeriods(*comparedPeriods(0, QDate::currentDate()));
    connect(m_compareCombo, &QComboBox::currentIndexChanged, this, &ReportsScreen::onYoyPresetChanged);

    // Only the table goes into m_tables; the container with the controls is what the tab shows.
    QTableWidget *table = makeReportTable({tr("Category"), tr("Period 1"), tr("Period 2"), tr("Difference")});
    m_tables.append(table);
    layout->addWidget(table, 1);
    m_tabs->addTab(container, tr("Year-over-Year"));
}

// The model is parented to the view, so it goes when the view does; fillTab and showTabResult
// reach it through m_transactionsModel.
void ReportsScreen::buildTransactionsTab()
{
    // A model instead of a table item per cell: "All Time" can list a million rows.
    auto *table = new QTableView(this);
    table->setObjectName(QStringLiteral("transactionsTable"));
    m_transactionsModel = new ReportTransactionsModel(table);
    table->setModel(m_transactionsModel);
    configureReportTable(table);
    // Payee, category and memo share what the date, account and amount
    // leave, so the amounts stay in view.
    table->horizontalHeader()->setStretchLastSection(false);
    for (int column : {ReportTransactionsModel::PayeeColumn, ReportTransactionsModel::CategoryColumn,
                       ReportTransactionsModel::MemoColumn})
        table->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Stretch);
    m_tables.append(table);
    m_tabs->addTab(table, tr("Transactions"));
}

// Appends a bold Total row with three amounts in columns 1 to 3, so the table needs at least four
// columns; used only by fillMonthlyFlow.
void ReportsScreen::appendTotalRow(QTableWidget *table, qint64 total1, qint64 total2, qint64 total3,
                                   Currency currency, bool withCodes)
{
    const int row = table->rowCount();
    table->insertRow(row);
    auto *label = textItem(tr("Total"));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    table->setItem(row, 0, label);
    const qint64 totals[] = {total1, total2, total3};
    for (int column = 1; column <= 3; ++column) {
        auto *item = numberItem(moneyText(totals[column - 1], currency, withCodes));
        item->setFont(bold);
        table->setItem(row, column, item);
    }
}

// Presets are rebuilt from the current date on every call, so a preset chosen on a later day
// covers that day's range. Custom shows the edits and keeps whatever dates they hold. An index out
// of range changes nothing.
void ReportsScreen::applyDatePreset(int index)
{
    const QList<DatePreset> presets = datePresets(QDate::currentDate());
    if (index < 0 || index >= presets.size())
        return;
    const DatePreset &preset = presets.at(index);
    if (!preset.from.isValid()) {
        m_fromEdit->show();
        m_toEdit->show();
        m_periodLabel->hide();
        return;
    }
    m_fromEdit->hide();
    m_toEdit->hide();
    m_periodLabel->show();
    {
        // Both dates are set under the guard, so their dateChanged signals start no run on the
        // first date alone; the caller decides whether to run.
        QScopedValueRollback<bool> guard(m_refilling, true);
        m_fromEdit->setDate(preset.from);
        m_toEdit->setDate(preset.to);
    }
    m_periodLabel->setText(rangeText(preset.from, preset.to));
}

// One run follows the whole preset change; during construction or refresh m_refilling suppresses
// it.
void ReportsScreen::onDatePresetChanged(int index)
{
    applyDatePreset(index);
    if (!m_refilling)
        runReport();
}

void ReportsScreen::onFilterChanged()
{
    if (!m_refilling)
        runReport();
}

// Shows the chosen periods in the edits and the label under the guard, then runs once. For Custom,
// the edits keep the dates last shown and become editable.
void ReportsScreen::onYoyPresetChanged(int index)
{
    const std::optional<ComparedPeriods> periods = comparedPeriods(index, QDate::currentDate());
    {
        QScopedValueRollback<bool> guard(m_refilling, true);
        m_customRange->setVisible(index == kCustomCompareIndex);
        m_compareLabel->setVisible(index != kCustomCompareIndex);
        if (periods)
            showComparedPeriods(*periods);
    }
    runReport();
}

// The four edits and the text label always show the same periods; callers wrap this in m_refilling
// so the edits trigger no runs.
void ReportsScreen::showComparedPeriods(const ComparedPeriods &periods)
{
    m_period1FromEdit->setDate(periods.period1From);
    m_period1ToEdit->setDate(periods.period1To);
    m_period2FromEdit->setDate(periods.period2From);
    m_period2ToEdit->setDate(periods.period2To);
    m_compareLabel->setText(tr("P1: %1 \u2013 %2    P2: %3 \u2013 %4")
                                .arg(QLocale().toString(periods.period1From, QLocale::ShortFormat),
                                     QLocale().toString(periods.period1To, QLocale::ShortFormat),
                                     QLocale().toString(periods.period2From, QLocale::ShortFormat),
                                     QLocale().toString(periods.period2To, QLocale::ShortFormat)));
}

// Rebuilds the list from the repository and always goes back to "All Accounts", which carries an
// empty id as its data, so an earlier account choice is dropped.
void ReportsScreen::populateAccountFilter()
{
    m_accountCombo->clear();
    m_accountCombo->addItem(tr("All Accounts"), QString());
    for (const Account &account : m_app->accountRepository()->listAll())
        m_accountCombo->addItem(account.name, account.id);
    m_accountCombo->setCurrentIndex(0);
}

// Raising the generation makes isTabCurrent false for every tab, so the export button turns off at
// once, even before the rerun. A hidden screen starts no timer.
void ReportsScreen::onDataChanged()
{
    // No tab shows the data as it is now, hidden or not.
    ++m_dataGeneration;
    updateExportButton();
    if (isVisible() && !m_dataChangeTimer->isActive())
        m_dataChangeTimer->start();
}

// A pending timer rerun is dropped because this call runs the report now, against the raised
// generation.
void ReportsScreen::refresh()
{
    m_dataChangeTimer->stop();
    ++m_dataGeneration;
    {
        QScopedValueRollback<bool> guard(m_refilling, true);
        populateAccountFilter();
    }
    runReport();
}

// Until the constructor has added all tables, tab and filter signals find too few and do nothing.
void ReportsScreen::runReport()
{
    if (m_tables.size() != TabCount)
        return;
    fillTab(m_tabs->currentIndex());
}

// Lists what a tab's figures depend on, besides the data generation. A tab whose inputs and
// generation match its last successful fill needs no new read. The year-over-year tab ignores the
// period choice, and the account summary depends on nothing here.
QVariantList ReportsScreen::tabInputs(int index) const
{
    switch (index) {
    case TaxReportTab: // all accounts, whatever the filter
        return {m_fromEdit->date(), m_toEdit->date()};
    case YearOverYearTab: // its own periods
        return {m_period1FromEdit->date(), m_period1ToEdit->date(), m_period2FromEdit->date(),
                m_period2ToEdit->date(), selectedAccountId()};
    case AccountSummaryTab: // every account, as it stands now
        return {};
    default:
        return {m_fromEdit->date(), m_toEdit->date(), selectedAccountId()};
    }
}

// What a tab's report read on the reading thread: the rows of the tab's
// report and the currencies of the accounts it covers, read together.
struct ReportsScreen::TabResult
{
    ReportError error = ReportError::None;
    // Currencies of the accounts the read covered, so amounts can carry currency codes even when
    // the rows show only one currency.
    QList<Currency> covered;
    QList<CategoryTotalRow> categories;
    QList<PayeeSummaryRow> payees;
    QList<TaxCategoryRow> taxRows;
    QList<MonthlyFlowRow> flows;
    QList<YearOverYearRow> comparison;
    QList<AccountSummaryRow> accounts;
    QList<TransactionReportRow> transactions;
};

// A tab is current only when its last successful fill had today's generation and the inputs the
// controls show now.
bool ReportsScreen::isTabCurrent(int index) const
{
    const std::optional<TabFill> &filled = m_filled.value(index);
    return filled && filled->dataGeneration == m_dataGeneration && filled->inputs == tabInputs(index);
}

// Fills one tab. If its figures are still current, the running read is stopped and the rows stay.
// If the same read is already in flight, it is left to finish. Otherwise the tab is emptied, the
// read is recorded in m_reading, and a new read is requested.
void ReportsScreen::fillTab(int index)
{
    if (index < 0 || index >= TabCount)
        return;
    if (isTabCurrent(index)) {
        // Still what a run would show; only a successful run is kept.
        m_reader->stop();
        m_reading.reset();
        showTabError(ReportError::None);
        updateExportButton();
        return;
    }
    // The key under which this run's result will be accepted and recorded.
    const TabFill fill{tabInputs(index), m_dataGeneration};
    if (m_reader->isRunning() && m_reading && m_reading->tab == index && m_reading->fill.inputs == fill.inputs
        && m_reading->fill.dataGeneration == fill.dataGeneration)
        return;
    // Never an older result under a newer choice: the tab is empty until
    // its own figures arrive.
    auto freed = std::make_shared<QList<TransactionReportRow>>();
    // The tab counts as unfilled from here, so export stays off until the new rows arrive.
    m_filled[index].reset();
    // Only the transactions tab is a plain QTableView, so no widget table means it is the one
    // whose model rows are taken.
    if (QTableWidget *table = widgetTable(index))
        table->setRowCount(0);
    else
        *freed = m_transactionsModel->takeRows();
    showTabError(ReportError::None);
    // Records what is being read, so a repeated call with the same tab and key can see the read is
    // already under way.
    m_reading = Reading{index, fill};
    updateExportButton();

    // Dates, the account and the read plan are copied here and captured by value, so the read
    // itself uses no widgets.
    const QDate from = m_fromEdit->date();
    const QDate to = m_toEdit->date();
    const QDate p1From = m_period1FromEdit->date();
    const QDate p1To = m_period1ToEdit->date();
    const QDate p2From = m_period2FromEdit->date();
    const QDate p2To = m_period2ToEdit->date();
    const QString accountId = selectedAccountId();
    const ReportService::ReadPlan plan = m_app->reportService()->readPlan();
    m_reader->request<TabResult>(
        [index, from, to, p1From, p1To, p2From, p2To, accountId, plan, freed](Database &database) {
            // The rows a listing showed before go on this thread, not the window's.
            freed->clear();
            freed->squeeze();
            // A service is built on the database the reader passes in, with the same read plan as
            // the app's service.
            ReportService service(&database);
            service.setReadPlan(plan);
            TabResult result;
            // Each report call stores its failure here, and showTabResult checks it before filling
            // anything.
            ReportError *error = &result.error;
            switch (index) {
            case CategorySpendingTab:
                result.categories = service.spendingByCategory(from, to, accountId, error);
                break;
            case PayeeSummaryTab:
                result.payees = service.payeeSummary(from, to, accountId, error);
                break;
            case TaxReportTab:
                result.taxRows = service.taxReport(from, to, error);
                break;
            case IncomeVsExpensesTab:
                result.flows = service.incomeVsExpenses(from, to, accountId, error);
                break;
            case CashFlowTab:
                result.flows = service.cashFlowByMonth(from, to, accountId, error);
                break;
            case YearOverYearTab:
                result.comparison = service.yearOverYear(p1From, p1To, p2From, p2To, accountId, error);
                break;
            case AccountSummaryTab:
                result.accounts = service.accountSummary(error);
                break;
            case TransactionsTab:
                result.transactions = service.transactionList(from, to, accountId, {}, error);
                break;
            default:
                break;
            }
            // The tax report and the account summary cover every account.
            const bool everyAccount = index == TaxReportTab || index == AccountSummaryTab;
            // The year-over-year and other filtered tabs get the selected account's currencies;
            // the tax report and account summary get those of every account.
            result.covered = service.currencies(everyAccount ? QString() : accountId);
            return result;
        },
        [this, index, fill](TabResult &result) { showTabResult(index, fill, result); });
}

// A result that is stale, because of new data, other inputs or another tab, is dropped. Whatever
// caused the mismatch has already started or will start its own run.
void ReportsScreen::showTabResult(int index, const TabFill &fill, TabResult &result)
{
    m_reading.reset();
    // Read before the data changed: the change's rerun shows the tab.
    if (fill.dataGeneration != m_dataGeneration || fill.inputs != tabInputs(index)
        || index != m_tabs->currentIndex()) {
        updateExportButton();
        return;
    }
    // Only the monthly flows can fail here, when a running total overflows.
    ReportError error = result.error;
    if (error == ReportError::None) {
        switch (index) {
        case CategorySpendingTab:
            fillCategorySpending(result);
            break;
        case PayeeSummaryTab:
            fillPayeeSummary(result);
            break;
        case TaxReportTab:
            fillTaxReport(result);
            break;
        case IncomeVsExpensesTab:
        case CashFlowTab:
            error = fillMonthlyFlow(widgetTable(index), result);
            break;
        case YearOverYearTab:
            fillYearOverYear(result);
            break;
        case AccountSummaryTab:
            fillAccountSummary(result);
            break;
        case TransactionsTab:
            fillTransactions(result);
            break;
        default:
            return;
        }
    }
    // Only a successful fill is recorded, which is what isTabCurrent and export depend on.
    if (error == ReportError::None) {
        m_filled[index] = fill;
    } else {
        // Never a partial or wrapped figure: the tab shows the error alone.
        m_filled[index].reset();
        if (QTableWidget *table = widgetTable(index))
            table->setRowCount(0);
        else
            m_transactionsModel->setRows({});
    }
    showTabError(error);
    updateExportButton();
    // Columns are fitted after the rows are in, since their widths come from the cell texts.
    fitReportColumns(tableForTab(index));
}

// Export is enabled exactly when the current tab's rows match the current inputs and data.
void ReportsScreen::updateExportButton()
{
    m_exportButton->setEnabled(isTabCurrent(m_tabs->currentIndex()));
}

void ReportsScreen::fillCategorySpending(const TabResult &result)
{
    const QList<CategoryTotalRow> &rows = result.categories;
    // Codes appear once more than one currency is shown: with covered accounts in USD and EUR they
    // appear even if every row is in USD; with only USD covered and only USD rows they do not.
    const bool codes = shownCurrencies(result.covered, currenciesOf(rows)).size() > 1;
    QTableWidget *table = widgetTable(CategorySpendingTab);
    table->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        table->setItem(i, 0, textItem(ReportService::categoryDisplayName(rows.at(i).categoryName)));
        table->setItem(i, 1, numberItem(moneyText(rows.at(i).total, rows.at(i).currency, codes)));
    }
}

void ReportsScreen::fillPayeeSummary(const TabResult &result)
{
    const QList<PayeeSummaryRow> &rows = result.payees;
    const bool codes = shownCurrencies(result.covered, currenciesOf(rows)).size() > 1;
    QTableWidget *table = widgetTable(PayeeSummaryTab);
    table->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        table->setItem(i, 0, textItem(rows.at(i).payee));
        table->setItem(i, 1, numberItem(moneyText(rows.at(i).total, rows.at(i).currency, codes)));
        table->setItem(i, 2, numberItem(QString::number(rows.at(i).count)));
    }
}

void ReportsScreen::fillTaxReport(const TabResult &result)
{
    const QList<TaxCategoryRow> &rows = result.taxRows;
    // Over all accounts whatever the filter.
    const bool codes = shownCurrencies(result.covered, currenciesOf(rows)).size() > 1;
    QTableWidget *table = widgetTable(TaxReportTab);
    table->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        table->setItem(i, 0, textItem(ReportService::categoryDisplayName(rows.at(i).categoryName)));
        table->setItem(i, 1, textItem(rows.at(i).taxCategory));
        table->setItem(i, 2, numberItem(moneyText(rows.at(i).total, rows.at(i).currency, codes)));
    }
}

// Builds rows plus one total row for each currency that has rows. Every row currency is part of
// currencies, so find_if always finds an entry. Example: inflow rows of 100 and 250 in USD give a
// USD total of 350. If an addition overflows, filling stops at once, and showTabResult clears the
// half-filled table.
ReportError ReportsScreen::fillMonthlyFlow(QTableWidget *table, const TabResult &result)
{
    const QList<MonthlyFlowRow> &rows = result.flows;
    const QList<Currency> currencies = shownCurrencies(result.covered, currenciesOf(rows));
    const bool codes = currencies.size() > 1;
    // One total row per currency that has rows, in the order of the currencies.
    QList<FlowTotals> totals;
    for (Currency currency : currencies) {
        if (std::any_of(rows.cbegin(), rows.cend(), [currency](const MonthlyFlowRow &row) {
                return row.currency == currency;
            }))
            totals.append({currency});
    }
    table->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const MonthlyFlowRow &row = rows.at(i);
        FlowTotals &sum = *std::find_if(totals.begin(), totals.end(),
                                        [&row](const FlowTotals &t) { return t.currency == row.currency; });
        if (!checkedAdd(sum.inflows, row.inflow) || !checkedAdd(sum.outflows, row.outflow)
            || !checkedAdd(sum.net, row.net))
            return ReportError::Overflow;
        table->setItem(i, 0, textItem(row.month));
        table->setItem(i, 1, numberItem(moneyText(row.inflow, row.currency, codes)));
        table->setItem(i, 2, numberItem(moneyText(row.outflow, row.currency, codes)));
        table->setItem(i, 3, numberItem(moneyText(row.net, row.currency, codes)));
    }
    // Total rows come after all month rows, in the order of shownCurrencies.
    for (const FlowTotals &sum : std::as_const(totals))
        appendTotalRow(table, sum.inflows, sum.outflows, sum.net, sum.currency, codes);
    return ReportError::None;
}

void ReportsScreen::fillYearOverYear(const TabResult &result)
{
    const QList<YearOverYearRow> &rows = result.comparison;
    const bool codes = shownCurrencies(result.covered, currenciesOf(rows)).size() > 1;
    QTableWidget *table = widgetTable(YearOverYearTab);
    table->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const YearOverYearRow &row = rows.at(i);
        table->setItem(i, 0, textItem(ReportService::categoryDisplayName(row.categoryName)));
        table->setItem(i, 1, numberItem(moneyText(row.period1Total, row.currency, codes)));
        table->setItem(i, 2, numberItem(moneyText(row.period2Total, row.currency, codes)));
        table->setItem(i, 3, numberItem(moneyText(row.change, row.currency, codes)));
    }
}

void ReportsScreen::fillAccountSummary(const TabResult &result)
{
    const QList<AccountSummaryRow> &rows = result.accounts;
    // The summary lists every account, so its own rows hold every currency involved, and no
    // covered list is needed.
    const bool codes = currenciesOf(rows).size() > 1;
    QTableWidget *table = widgetTable(AccountSummaryTab);
    table->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const AccountSummaryRow &row = rows.at(i);
        table->setItem(i, 0, textItem(row.accountName));
        table->setItem(i, 1, textItem(accountTypeText(row.accountType)));
        table->setItem(i, 2, numberItem(moneyText(row.clearedBalance, row.currency, codes)));
        table->setItem(i, 3, numberItem(moneyText(row.unclearedAmount, row.currency, codes)));
        table->setItem(i, 4, numberItem(moneyText(row.balance, row.currency, codes)));
    }
}

// The rows are moved into the model, avoiding a copy of a possibly very long list.
void ReportsScreen::fillTransactions(TabResult &result)
{
    const bool codes = shownCurrencies(result.covered, currenciesOf(result.transactions)).size() > 1;
    m_transactionsModel->setRows(std::move(result.transactions), codes);
}

// None hides the label. Overflow and QueryFailed show a message, and a failed read adds the
// reader's reason when it gives one.
void ReportsScreen::showTabError(ReportError error, const QString &reason)
{
    switch (error) {
    case ReportError::None:
        m_errorLabel->clear();
        m_errorLabel->hide();
        return;
    case ReportError::Overflow:
        m_errorLabel->setText(tr("This report cannot be shown: a total is too large to compute."));
        break;
    case ReportError::QueryFailed:
        m_errorLabel->setText(reason.isEmpty() ? tr("This report cannot be shown: the data could not be read.")
                                               : tr("This report cannot be shown: %1.").arg(reason));
        break;
    }
    // The style is given as a function, presumably so the colour can follow the theme.
    setThemedStyleSheet(m_errorLabel,
                        [] { return QString::fromLatin1(kMutedStyle).arg(negativeAmountColor().name()); });
    m_errorLabel->show();
}

QString ReportsScreen::selectedAccountId() const
{
    return m_accountCombo->currentData().toString();
}

// The covered currencies keep their order, and those found only in rows follow, sorted. Example:
// covered EUR with rows in USD, EUR and GBP gives EUR, then USD and GBP in Currency's sort order.
QList<Currency> ReportsScreen::shownCurrencies(const QList<Currency> &covered, const QList<Currency> &rowCurrencies)
{
    QList<Currency> shown = covered;
    // Rows of accounts no longer listed come after, in a fixed order.
    QList<Currency> others;
    for (Currency currency : rowCurrencies) {
        if (!shown.contains(currency) && !others.contains(currency))
            others.append(currency);
    }
    std::sort(others.begin(), others.end());
    return shown + others;
}

// A range label such as the period text: both dates in the locale's short format, joined by an en
// dash.
QString ReportsScreen::rangeText(const QDate &from, const QDate &to) const
{
    return QStringLiteral("%1 \u2013 %2")
        .arg(QLocale().toString(from, QLocale::ShortFormat), QLocale().toString(to, QLocale::ShortFormat));
}

// Null for an index outside m_tables, such as -1 from a tab widget with no current tab.
QTableView *ReportsScreen::tableForTab(int index) const
{
    return index >= 0 && index < m_tables.size() ? m_tables.at(index) : nullptr;
}

// The reader's running state; busyChanged reports changes to it.
bool ReportsScreen::isBusy() const
{
    return m_reader->isRunning();
}

// Null for the transactions tab, whose QTableView is no QTableWidget; callers use this to choose
// between table rows and the model.
QTableWidget *ReportsScreen::widgetTable(int index) const
{
    return qobject_cast<QTableWidget *>(tableForTab(index));
}

// Asks for a path, with the tab's default file name, only when the tab has rows; a cancelled
// dialog returns an empty path and writes nothing.
void ReportsScreen::exportCurrentTab()
{
    const int index = m_tabs->currentIndex();
    const QTableView *table = tableForTab(index);
    if (!exportFileName(index) || !table || table->model()->rowCount() == 0)
        return;
    const QString path = FileChooser::current()->saveFileName(this, tr("Export CSV"),
                                                               QLatin1String(exportFileName(index)), tr("CSV Files (*.csv)"));
    if (path.isEmpty())
        return;
    exportCurrentTabTo(path);
}

// Writes the header texts and every cell's display text, so the file holds the figures as shown,
// codes included. Returns false without any message when there is nothing current to write, and
// with a warning when writing fails.
bool ReportsScreen::exportCurrentTabTo(const QString &path)
{
    const QTableView *table = tableForTab(m_tabs->currentIndex());
    // Figures of other choices or of data since changed are never written.
    if (!table || table->model()->rowCount() == 0 || !isTabCurrent(m_tabs->currentIndex()))
        return false;
    const QAbstractItemModel *model = table->model();
    QStringList headers;
    for (int column = 0; column < model->columnCount(); ++column)
        headers.append(model->headerData(column, Qt::Horizontal).toString());
    QList<QStringList> rows;
    rows.reserve(model->rowCount());
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells.append(model->index(row, column).data().toString());
        rows.append(cells);
    }

    QString reason;
    if (FileWriting::saveWhole(path, ReportService::toCsv(headers, rows).toUtf8(), &reason))
        return true;
    UserPrompts::current()->warning(this, tr("Export Failed"),
                                    tr("The report could not be written to %1:\n%2").arg(path, reason));
    return false;
}

// The gate is passed on to the reader unchanged.
void ReportsScreen::setReadGate(std::function<void(const std::function<bool()> &stale)> gate)
{
    m_reader->setGate(std::move(gate));
}

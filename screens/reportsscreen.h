#pragma once

#include "data/account.h"
#include "services/reportservice.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QWidget>

#include <functional>
#include <optional>

class AppState;
class LatestRead;
class QAbstractItemModel;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;
class QTableWidget;
class QTimer;
class ReportTransactionsModel;

// The eight reports as tables on tabs, for one account or all of them and a
// chosen period; the current tab's table can be exported as CSV. Only the
// tab on screen is computed, and only when what it shows has changed since
// it was last filled: the data, or the choices its figures depend on (a tab
// that ignores the period is not run again when only the period changes).
// Reports are read on a thread of their own; a tab stays empty until the
// figures of its current choices and data arrive, and a newer run lets an
// older one go.
class ReportsScreen : public QWidget
{
    Q_OBJECT

public:
    enum Tab {
        CategorySpendingTab = 0,
        PayeeSummaryTab = 1,
        TaxReportTab = 2,
        IncomeVsExpensesTab = 3,
        CashFlowTab = 4,
        YearOverYearTab = 5,
        AccountSummaryTab = 6,
        TransactionsTab = 7,
        TabCount = 8
    };

    struct DatePreset
    {
        // The preset's key, in English; the period list shows it translated.
        QString name;
        QDate from;
        QDate to;
    };

    struct ComparedPeriods
    {
        QDate period1From;
        QDate period1To;
        QDate period2From;
        QDate period2To;
    };

    explicit ReportsScreen(AppState *app, QWidget *parent = nullptr);

    // The period choices in combo order, counted from today; "Custom" has no dates.
    static QList<DatePreset> datePresets(const QDate &today);
    // The periods of a compare choice; none for "Custom" (index 3) and unknown indexes.
    static std::optional<ComparedPeriods> comparedPeriods(int index, const QDate &today);
    // The shown text of a stored account type.
    static QString accountTypeText(const QString &storedType);

    // Column widths of a report table that is available pixels wide: the
    // label column (0) keeps the width its texts need unless the other
    // columns would then not fit, and the other columns share the rest, none
    // below what it needs.
    static QList<int> columnWidths(int labelNeeded, const QList<int> &othersNeeded, int available);

    void refresh();
    // Writes the current tab as CSV to path; an error is shown when the file
    // cannot be written. False when nothing was written.
    bool exportCurrentTabTo(const QString &path);
    // The view of a tab (its model holds the cells as shown).
    QTableView *tableForTab(int index) const;
    // True while a report is being read.
    bool isBusy() const;
    // Runs on the reading thread before each read (see LatestRead::setGate).
    void setReadGate(std::function<void(const std::function<bool()> &stale)> gate);

Q_SIGNALS:
    void busyChanged(bool busy);

public Q_SLOTS:
    void onDatePresetChanged(int index);
    void onFilterChanged();
    void runReport();
    void exportCurrentTab();

private:
    void applyDatePreset(int index);
    void onYoyPresetChanged(int index);
    // Puts the periods into the four date edits and the compare label.
    void showComparedPeriods(const ComparedPeriods &periods);
    void populateAccountFilter();
    void onDataChanged();
    QTableWidget *makeReportTable(const QStringList &headers);
    void setupDateEdit(QDateEdit *edit);
    void appendTotalRow(QTableWidget *table, qint64 total1, qint64 total2, qint64 total3, Currency currency,
                        bool withCodes);
    void buildYearOverYearTab();
    void buildTransactionsTab();

    struct TabFill
    {
        QVariantList inputs;
        quint64 dataGeneration = 0;
    };
    struct TabResult;
    void fillTab(int index);
    void showTabResult(int index, const TabFill &fill, TabResult &result);
    // The choices a tab's figures depend on, besides the data.
    QVariantList tabInputs(int index) const;
    // Whether the tab shows the figures of its choices and the data as they are.
    bool isTabCurrent(int index) const;
    void updateExportButton();
    void fillCategorySpending(const TabResult &result);
    void fillPayeeSummary(const TabResult &result);
    void fillTaxReport(const TabResult &result);
    ReportError fillMonthlyFlow(QTableWidget *table, const TabResult &result);
    void fillYearOverYear(const TabResult &result);
    void fillAccountSummary(const TabResult &result);
    void fillTransactions(TabResult &result);
    // `reason`, when given, says why the data could not be read.
    void showTabError(ReportError error, const QString &reason = QString());
    QString selectedAccountId() const;
    // The currencies a tab shows: those of the accounts it covers, then any
    // other its rows hold.
    static QList<Currency> shownCurrencies(const QList<Currency> &covered, const QList<Currency> &rowCurrencies);
    QString rangeText(const QDate &from, const QDate &to) const;
    QTableWidget *widgetTable(int index) const;

    AppState *m_app;
    bool m_refilling = true;
    // Counts data changes and refreshes: a tab filled before the last one
    // may no longer show the data as it is.
    quint64 m_dataGeneration = 0;
    // What each tab was last filled from, while its figures are current.
    QList<std::optional<TabFill>> m_filled;
    LatestRead *m_reader = nullptr;
    // The run being read, while there is one.
    struct Reading
    {
        int tab = -1;
        TabFill fill;
    };
    std::optional<Reading> m_reading;
    QTimer *m_dataChangeTimer = nullptr;

    QComboBox *m_accountCombo = nullptr;
    QComboBox *m_periodCombo = nullptr;
    QLabel *m_periodLabel = nullptr;
    QDateEdit *m_fromEdit = nullptr;
    QDateEdit *m_toEdit = nullptr;
    QPushButton *m_exportButton = nullptr;
    QLabel *m_errorLabel = nullptr;
    QTabWidget *m_tabs = nullptr;
    QList<QTableView *> m_tables;
    ReportTransactionsModel *m_transactionsModel = nullptr;

    QComboBox *m_compareCombo = nullptr;
    QLabel *m_compareLabel = nullptr;
    QWidget *m_customRange = nullptr;
    QDateEdit *m_period1FromEdit = nullptr;
    QDateEdit *m_period1ToEdit = nullptr;
    QDateEdit *m_period2FromEdit = nullptr;
    QDateEdit *m_period2ToEdit = nullptr;
};

/*
 * A flat table model over the Transactions report rows. setRows swaps the whole list in under one
 * model reset, data formats a cell only when a view asks for it, and takeRows hands the list back
 * out and leaves the model empty. The withCodes flag stored with the rows decides, through
 * amountText, whether each amount carries its currency code.
 */
#include "screens/reporttransactionsmodel.h"

#include "data/money.h"
#include "register/transactionactions.h"

#include <QLocale>

ReportTransactionsModel::ReportTransactionsModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

int ReportTransactionsModel::rowCount(const QModelIndex &parent) const
{
    // A table has no child rows, so any valid parent gets zero and views treat the model as flat.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ReportTransactionsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ReportTransactionsModel::data(const QModelIndex &index, int role) const
{
    // An index past the row list yields nothing instead of reading out of range.
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    const TransactionReportRow &row = m_rows.at(index.row());
    // Alignment is answered before the DisplayRole filter below; otherwise the amount column would
    // never be right-aligned.
    if (role == Qt::TextAlignmentRole && index.column() == AmountColumn)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return QVariant();
    switch (index.column()) {
    case DateColumn:
        return QLocale().toString(row.date, QLocale::ShortFormat);
    case AccountColumn:
        return row.accountName;
    case PayeeColumn:
        return row.payee;
    case CategoryColumn:
        return row.categoryName;
    case MemoColumn:
        return row.memo;
    case AmountColumn:
        return amountText(row.amount, row.currency, m_withCodes);
    default:
        return QVariant();
    }
}

QVariant ReportTransactionsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only the horizontal display texts are given here; every other orientation and role keeps the
    // base model's answer.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case DateColumn:
        return tr("Date");
    case AccountColumn:
        return tr("Account");
    case PayeeColumn:
        return tr("Payee");
    case CategoryColumn:
        return tr("Category");
    case MemoColumn:
        return tr("Memo");
    case AmountColumn:
        return tr("Amount");
    default:
        return QVariant();
    }
}

void ReportTransactionsModel::setRows(QList<TransactionReportRow> rows, bool withCodes)
{
    // One reset makes views drop everything they cached at once, instead of one signal per row.
    beginResetModel();
    m_rows = std::move(rows);
    m_withCodes = withCodes;
    endResetModel();
}

QString ReportTransactionsModel::amountText(qint64 amount, Currency currency, bool withCode)
{
    // A one-currency report shows the plain dollar text; the code is added only when currencies
    // are mixed.
    if (!withCode)
        return TransactionActions::dollarText(amount, currency);
    return formatAmount(amount, currency) + QLatin1Char(' ') + currencyToString(currency);
}

QList<TransactionReportRow> ReportTransactionsModel::takeRows()
{
    // The moved-from list is set empty explicitly, so the model reports zero rows by the time
    // endResetModel tells the views.
    beginResetModel();
    QList<TransactionReportRow> rows = std::move(m_rows);
    m_rows = {};
    endResetModel();
    return rows;
}

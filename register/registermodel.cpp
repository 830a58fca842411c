/*
 * Serves an account's register rows to Qt views as a table, with one shared edit buffer behind
 * either the new-entry row or the single existing row under edit. Rows live in record slots
 * (m_rows, m_days) reached through three lists: m_stored holds records in date and creation order,
 * m_positions maps each record back to its place there, and m_order holds the records shown, in
 * the chosen sort. View rows are laid out as an optional new row, a block of placeholder rows for
 * earlier rows not read yet, and the listed rows; listIndex() and viewOffset() translate between
 * them. Whole row sets arrive through setRows(), setNewestRows(), takeArranged() and
 * completeRows(), each restoring the edit afterwards, while applyChanges() patches single
 * transactions in place and keeps running balances and cleared sums current.
 */
#include "register/registermodel.h"

#include "data/money.h"
#include "register/dateentry.h"
#include "ui/palettehelpers.h"
#include "ui/thememanager.h"

#include <QCollator>
#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <limits>
#include <memory>
#include <numeric>

namespace {

using RegisterArranging::clearedRank;
using RegisterArranging::textKey;
using RegisterArranging::amountSize;

// Orders rows of one day by creation time: a missing time maps to the smallest qint64, so it sorts
// before every real one.
qint64 createdKey(const QDateTime &createdAt)
{
    return createdAt.isValid() ? createdAt.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
}

} // namespace

RegisterModel::RegisterModel(QObject *parent)
    : QAbstractTableModel(parent)
    , m_amountFont(ThemeManager::monospaceFont())
{
    resetNewRow();
    updateColors();
    // The buffer starts as a blank new row; watching the application object lets eventFilter()
    // catch palette changes for the colors set just before.
    QCoreApplication::instance()->installEventFilter(this);
}

void RegisterModel::updateColors()
{
    const bool dark = isDarkPalette();
    m_colors.muted = mutedTextColor();
    m_colors.negative = negativeAmountColor();
    m_colors.positive = positiveAmountColor();
    // Muted and amount colors come from the palette helpers; the two backgrounds are fixed shades
    // picked by whether the palette is dark.
    m_colors.bufferBackground = dark ? QColor(0x1A, 0x2E, 0x28) : QColor(0xE8, 0xF5, 0xE9);
    m_colors.overdrawnBackground = dark ? QColor(0x3A, 0x1E, 0x1E) : QColor(0xFD, 0xEA, 0xEA);
}

bool RegisterModel::eventFilter(QObject *watched, QEvent *event)
{
    // Only the application's own palette change recolors; every cell's foreground and background
    // is reported changed so views repaint with the new m_colors. The event is passed on, not
    // consumed.
    if (event->type() == QEvent::ApplicationPaletteChange && watched == QCoreApplication::instance()) {
        updateColors();
        if (rowCount() > 0)
            Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1),
                {Qt::ForegroundRole, Qt::BackgroundRole});
    }
    return QAbstractTableModel::eventFilter(watched, event);
}

int RegisterModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // Placeholder rows for earlier rows not read yet count as rows, so the view's range covers
    // them before they arrive. Example: 3 listed, 5 pending and the new row shown give 9.
    return int(m_order.size()) + m_pendingRows + (m_showNewRow ? 1 : 0);
}

int RegisterModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

int RegisterModel::newRowPosition() const
{
    if (!m_showNewRow)
        return -1;
    // The new row sits on top only for date order newest first; every other order, other columns
    // descending included, puts it after the listed and placeholder rows.
    if (m_sortColumn == DateColumn && m_sortOrder == Qt::DescendingOrder)
        return 0;
    return int(m_order.size()) + m_pendingRows;
}

int RegisterModel::listIndex(int viewRow) const
{
    const int index = viewRow - viewOffset();
    // Placeholders and the new row map to -1. Example: ascending with 5 placeholders on top, view
    // row 5 is list index 0.
    return index >= 0 && index < m_order.size() ? index : -1;
}

int RegisterModel::viewOffset() const
{
    // Rows not read yet are of earlier days: above the listed ones in date
    // order, below them newest first.
    const bool newRowOnTop = m_showNewRow && newRowPosition() == 0;
    // Uses only the direction, not the sort column. Example: date newest first with the new row
    // shown gives 1; ascending with 5 placeholders and the new row at the bottom gives 5.
    const bool pendingOnTop = m_sortOrder == Qt::AscendingOrder;
    return (newRowOnTop ? 1 : 0) + (pendingOnTop ? m_pendingRows : 0);
}

const RegisterRow &RegisterModel::rowAt(int viewRow) const
{
    // An empty row, never another transaction's: no id, nothing to write.
    static const RegisterRow none;
    const int index = listIndex(viewRow);
    // Placeholder rows, the new row and out-of-range rows all get the shared empty row, so callers
    // need no range check.
    return index >= 0 ? m_rows[m_order[index]] : none;
}

int RegisterModel::viewRowOfTransaction(const Transaction &transaction) const
{
    // First a search among held rows of the same date and creation time, then, if not found there,
    // by id alone, as for a transaction whose date changed.
    const int record = slotOf(transaction, false);
    if (record < 0)
        return viewRowOfTransaction(transaction.id);
    const int index = displayIndexOf(record);
    return index < 0 ? -1 : index + viewOffset();
}

int RegisterModel::viewRowOfTransaction(const QString &transactionId) const
{
    // Rows without an id, such as the opening balance, are never found this way.
    if (transactionId.isEmpty())
        return -1;
    const int index = displayIndexOf(m_ids.find(m_rows, transactionId));
    return index < 0 ? -1 : index + viewOffset();
}

bool RegisterModel::isSplitAmountCell(const QModelIndex &index) const
{
    // Only existing listed rows of a split transaction qualify; the new row never does.
    if (!index.isValid() || isNewRow(index.row()) || listIndex(index.row()) < 0)
        return false;
    const int column = index.column();
    return rowAt(index.row()).transaction.isSplit
        && (column == CategoryColumn || column == PaymentColumn || column == DepositColumn);
}

bool RegisterModel::isOpenNewRow(int viewRow) const
{
    // The new row is open for typing only while no existing row holds the buffer.
    return isNewRow(viewRow) && m_editingRow == -1;
}

bool RegisterModel::isBufferRow(int viewRow) const
{
    // Both kinds read the single m_buffer, and the open new row excludes an edited row, so at most
    // one row shows buffer text.
    return isOpenNewRow(viewRow) || (m_editingRow >= 0 && viewRow == m_editingRow);
}

QString RegisterModel::bufferText(int column) const
{
    switch (column) {
    case DateColumn:
        return m_buffer.date;
    case CheckNumberColumn:
        return m_buffer.checkNumber;
    case PayeeColumn:
        return m_buffer.payee;
    case CategoryColumn:
        return m_buffer.category;
    case MemoColumn:
        return m_buffer.memo;
    case PaymentColumn:
        return m_buffer.payment;
    case DepositColumn:
        return m_buffer.deposit;
    case ClearedColumn:
        return m_buffer.clearedMark;
    default:
        return QString();
    }
}

QString RegisterModel::columnTitle(int column) const
{
    switch (column) {
    case DateColumn:
        return tr("Date");
    case CheckNumberColumn:
        return tr("Chk #");
    case PayeeColumn:
        return tr("Payee");
    case CategoryColumn:
        return tr("Category");
    case MemoColumn:
        return tr("Memo");
    case PaymentColumn:
        // Liability accounts only relabel the two amount columns; negative amounts still fill the
        // payment column.
        return m_liabilityAccount ? tr("Charge") : tr("Payment");
    case DepositColumn:
        return m_liabilityAccount ? tr("Payment") : tr("Deposit");
    case ClearedColumn:
        return tr("Clr");
    case BalanceColumn:
        return tr("Balance");
    default:
        return QString();
    }
}

QVariant RegisterModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= ColumnCount)
        return QVariant();
    const int viewRow = index.row();
    const int column = index.column();

    // While another row is edited, the new row shows nothing at all.
    if (isNewRow(viewRow) && m_editingRow != -1)
        return QVariant();

    // The buffer answers first; roles it leaves unset, such as alignment and font, fall through to
    // the stored row beneath it.
    if (isBufferRow(viewRow)) {
        const QVariant value = bufferData(index, role);
        if (value.isValid())
            return value;
    }
    const int list = listIndex(viewRow);
    // The new row has no stored row, so such roles stay empty for it.
    if (list < 0 || isNewRow(viewRow))
        return QVariant();
    return rowData(m_rows[m_order[list]], column, role);
}

QVariant RegisterModel::bufferData(const QModelIndex &index, int role) const
{
    const int column = index.column();
    const bool openNewRow = isOpenNewRow(index.row());
    // Only the text columns up to the cleared mark come from the buffer; the balance of a row
    // under edit still shows the stored one.
    if ((role == Qt::DisplayRole || role == Qt::EditRole) && column <= ClearedColumn) {
        // An existing split row keeps showing the split marker in its category cell while edited,
        // though its buffer holds the category name.
        if (role == Qt::DisplayRole && !openNewRow && column == CategoryColumn) {
            const int list = listIndex(index.row());
            if (list >= 0 && m_rows[m_order[list]].transaction.isSplit)
                return tr("—Split—");
        }
        const QString text = bufferText(column);
        // An empty cell of the new row reads as the title above it.
        if (role == Qt::DisplayRole && openNewRow && text.isEmpty())
            return columnTitle(column);
        return text;
    }
    // In two-line mode buffer rows get no tinted background.
    if (role == Qt::BackgroundRole && !m_twoLineMode)
        return m_colors.bufferBackground;
    // Column titles standing in empty new-row cells are drawn muted.
    if (role == Qt::ForegroundRole && openNewRow && column <= ClearedColumn && bufferText(column).isEmpty())
        return m_colors.muted;
    return QVariant();
}

QVariant RegisterModel::rowData(const RegisterRow &row, int column, int role) const
{
    const Transaction &transaction = row.transaction;
    // A balance that does not fit is shown as such and counts as not negative.
    const qint64 balance = row.runningBalance.value_or(0);
    // For a liability account the sign flips: a balance of 250 counts as negative there, while
    // -250 counts as negative elsewhere.
    const bool balanceNegative = m_liabilityAccount ? balance > 0 : balance < 0;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        switch (column) {
        case DateColumn:
            return entryDateText(transaction.date);
        case CheckNumberColumn:
            return transaction.checkNumber;
        case PayeeColumn:
            return transaction.payee;
        case CategoryColumn:
            return transaction.isSplit && role == Qt::DisplayRole ? tr("—Split—") : row.categoryName;
        case MemoColumn:
            return transaction.memo;
        // Amounts below zero fill the payment column, all others, zero included, the deposit
        // column; each uses the currency of the transaction's own account when m_accountCurrencies
        // has one.
        case PaymentColumn:
            return transaction.amount < 0 ? formatAmountSigned(transaction.amount, true, rowCurrency(transaction))
                                          : QString();
        case DepositColumn:
            return transaction.amount >= 0 ? formatAmount(transaction.amount, rowCurrency(transaction)) : QString();
        case ClearedColumn:
            // Reconciled outranks cleared.
            return transaction.reconciled ? QStringLiteral("R") : transaction.cleared ? QStringLiteral("C") : QString();
        case BalanceColumn:
            // The balance is never offered to an editor.
            if (role == Qt::EditRole)
                return QVariant();
            // An overflowed balance shows sumTooLargeText() instead of a number.
            return row.runningBalance ? formatAmountSigned(*row.runningBalance, m_liabilityAccount, m_currency)
                                      : sumTooLargeText();
        }
        break;
    case Qt::TextAlignmentRole:
        if (column == PaymentColumn || column == DepositColumn || column == BalanceColumn)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (column == ClearedColumn)
            return int(Qt::AlignCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        if (column == MemoColumn || column == ClearedColumn)
            return m_colors.muted;
        if (column == PaymentColumn)
            return m_colors.negative;
        if (column == DepositColumn && transaction.amount >= 0)
            return m_colors.positive;
        if (column == BalanceColumn && balanceNegative)
            return m_colors.negative;
        break;
    case Qt::FontRole:
        if (column == PaymentColumn || column == DepositColumn || column == BalanceColumn) {
            QFont font = m_amountFont;
            // Bolding tests the stored balance below zero, whatever the account kind.
            if (column == BalanceColumn && m_balanceMarks && balance < 0)
                font.setWeight(QFont::Bold);
            return font;
        }
        break;
    case Qt::BackgroundRole:
        // The overdrawn tint needs both settings on and covers every column of the row.
        if (m_highlightOverdrawn && m_balanceMarks && balance < 0)
            return m_colors.overdrawnBackground;
        break;
    default:
        break;
    }
    return QVariant();
}

QVariant RegisterModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return QVariant();
    // The payee column holds the memo too in two-line mode.
    if (section == PayeeColumn && m_twoLineMode)
        return tr("Payee / Memo");
    return columnTitle(section);
}

Qt::ItemFlags RegisterModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags readOnly = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    const int column = index.column();
    // Cleared and balance cells are read-only on every row.
    if (column == ClearedColumn || column == BalanceColumn)
        return readOnly;
    const int viewRow = index.row();
    // The new row is editable in every other column even while another row is under edit.
    if (isNewRow(viewRow))
        return readOnly | Qt::ItemIsEditable;
    if (m_editingRow < 0 || viewRow != m_editingRow)
        return readOnly;
    const int list = listIndex(viewRow);
    if (list < 0)
        return readOnly;
    // An existing row is editable only when it is the row under edit, is listed, has an id (the
    // opening balance has none) and the cell is not a split's category or amount.
    if (m_rows[m_order[list]].transaction.id.isEmpty() || isSplitAmountCell(index))
        return readOnly;
    return readOnly | Qt::ItemIsEditable;
}

bool RegisterModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid())
        return false;
    // Columns from the balance on report success but store nothing.
    if (index.column() >= BalanceColumn)
        return true;
    // Whatever row the index names, the text lands in the single shared buffer; the stored rows
    // are not touched here.
    setBufferText(index.column(), value.toString());
    Q_EMIT dataChanged(index, index);
    return true;
}

void RegisterModel::setBufferText(int column, const QString &text)
{
    switch (column) {
    case DateColumn:
        m_buffer.date = text;
        break;
    case CheckNumberColumn:
        m_buffer.checkNumber = text;
        break;
    case PayeeColumn:
        m_buffer.payee = text;
        break;
    case CategoryColumn:
        // A new text names no item by itself: the writer that knows the
        // item sets the id afterwards, otherwise the commit looks it up.
        if (text != m_buffer.category)
            m_buffer.categoryId.clear();
        m_buffer.category = text;
        break;
    case MemoColumn:
        m_buffer.memo = text;
        break;
    case PaymentColumn:
        m_buffer.payment = text;
        break;
    case DepositColumn:
        m_buffer.deposit = text;
        break;
    case ClearedColumn:
        m_buffer.clearedMark = text;
        break;
    default:
        break;
    }
}

void RegisterModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= ColumnCount)
        return;
    // Other orders need every row: its owner may read them so ordered,
    // else they apply once the rest has been read. By date the rows not
    // read yet only change ends.
    m_deferredSort.reset();
    // With rows still to read and a non-date column, the order is only recorded: the handler may
    // read rows so ordered, and setRows(), takeArranged() or completeRows() apply it once rows
    // arrive. The handler's answer is not used on this path.
    if (m_pendingRows > 0 && column != DateColumn) {
        m_deferredSort = std::make_pair(column, order);
        if (m_sortHandler)
            m_sortHandler(column, order);
        Q_EMIT sortChanged(column, order);
        return;
    }
    // Its owner may sort many rows where the window does not wait for it;
    // the order shown changes when the sorted rows come.
    if (m_pendingRows == 0 && m_sortHandler && (column != m_sortColumn || order != m_sortOrder)) {
        m_deferredSort = std::make_pair(column, order);
        if (m_sortHandler(column, order)) {
            Q_EMIT sortChanged(column, order);
            return;
        }
        m_deferredSort.reset();
    }
    // The row under edit keeps its buffer across the sort.
    const int editedIndex = m_editingRow >= 0 ? listIndex(m_editingRow) : -1;
    const int editedRecord = editedIndex >= 0 ? m_order[editedIndex] : -1;
    beginResetModel();
    m_sortColumn = column;
    m_sortOrder = order;
    sortRows();
    if (editedRecord >= 0) {
        const int position = int(m_order.indexOf(editedRecord));
        // The record number survives the reset, so its view row is looked up again in the new
        // order.
        m_editingRow = position + viewOffset();
    }
    endResetModel();
    Q_EMIT sortChanged(column, order);
}

void RegisterModel::sortRows()
{
    RegisterArranging::sortListed(m_rows, m_days, m_positions, m_order, m_sortColumn, m_sortOrder, m_liabilityAccount);
}

RegisterModel::EditedRow RegisterModel::editedRow() const
{
    // Taken before a model reset: the id and whether the buffer differs from the row as its edit
    // began let restoreEditedRow() find the row again or drop it. For the new row only
    // existing=false is kept, as the buffer itself stays.
    EditedRow edited;
    edited.existing = m_editingRow >= 0;
    const int index = edited.existing ? listIndex(m_editingRow) : -1;
    if (index >= 0) {
        const RegisterRow &row = m_rows[m_order[index]];
        edited.id = row.transaction.id;
        edited.typed = !(m_buffer == bufferAsBegun(row));
    }
    return edited;
}

void RegisterModel::restoreEditedRow(const EditedRow &edited)
{
    // The buffer survives: the new row's typing as it is, an existing row's
    // typing while that transaction is still listed. An existing row without
    // typing takes up the transaction as it is now stored.
    m_editingRow = edited.existing ? viewRowOfTransaction(edited.id) : -1;
    // The edited transaction left the list: the buffer is blanked and, if typed into,
    // editedTransactionGone is queued.
    if (edited.existing && m_editingRow < 0)
        dropEdit(edited.typed);
    else if (edited.existing && !edited.typed)
        beginEdit(rowAt(m_editingRow));
}

void RegisterModel::dropEdit(bool typed)
{
    if (typed) {
        // Told once the rows are in place, outside the change of every row.
        const QString payee = !m_buffer.payee.trimmed().isEmpty() || !m_editedCopy
            ? m_buffer.payee.trimmed()
            : m_editedCopy->row.transaction.payee;
        QMetaObject::invokeMethod(this, [this, payee] { Q_EMIT editedTransactionGone(payee); },
            Qt::QueuedConnection);
    }
    // resetNewRow() keeps lastDate, so the next new row still offers the last date entered.
    resetNewRow();
}

void RegisterModel::setRows(QList<RegisterRow> rows)
{
    // Read before the reset, since editedRow() needs the old order to find the row.
    const EditedRow edited = editedRow();
    beginResetModel();
    // Every row is here: a sort that waited for them applies.
    if (m_deferredSort) {
        m_sortColumn = m_deferredSort->first;
        m_sortOrder = m_deferredSort->second;
        m_deferredSort.reset();
    }
    // takeRows() arranges by m_sortColumn and m_sortOrder, so the deferred order has to be in
    // place first.
    takeRows(std::move(rows));
    restoreEditedRow(edited);
    endResetModel();
}

RegisterModel::Arrangement RegisterModel::arrangement() const
{
    Arrangement how;
    how.filter = m_rowFilter;
    // A deferred order wins, so rows arranged elsewhere come in the order last asked for.
    how.sortColumn = m_deferredSort ? m_deferredSort->first : m_sortColumn;
    how.sortOrder = m_deferredSort ? m_deferredSort->second : m_sortOrder;
    how.liability = m_liabilityAccount;
    return how;
}

void RegisterModel::adopt(Arranged &&arranged)
{
    // Swapping moves the old containers out without copying, and the id index is exchanged the
    // same way.
    Arranged old;
    old.rows.swap(m_rows);
    old.days.swap(m_days);
    old.stored.swap(m_stored);
    old.positions.swap(m_positions);
    old.order.swap(m_order);
    old.ids = std::exchange(m_ids, std::move(arranged.ids));
    m_rows = std::move(arranged.rows);
    m_days = std::move(arranged.days);
    m_stored = std::move(arranged.stored);
    m_positions = std::move(arranged.positions);
    m_order = std::move(arranged.order);
    m_clearedSum = arranged.clearedSum;
    m_unclearedSum = arranged.unclearedSum;
    m_largestAmount = arranged.largestAmount;
    m_sortColumn = arranged.sortColumn;
    m_sortOrder = arranged.sortOrder;
    // Adopted rows come with no placeholders, no balance base and no free slots; setNewestRows()
    // sets the first two afterwards when only the newest rows came.
    m_pendingRows = 0;
    m_balanceBase = 0;
    m_freeRecords.clear();
    // Opening a collator takes tens of milliseconds: only a new locale needs one.
    if (m_collator.locale() != QLocale())
        m_collator = QCollator();
    m_amountFont = ThemeManager::monospaceFont();
    RegisterArranging::releaseElsewhere(std::move(old));
}

void RegisterModel::takeArranged(Arranged arranged)
{
    const EditedRow edited = editedRow();
    beginResetModel();
    // The order asked for last wins over the one these rows were read in.
    const Arrangement how = arrangement();
    m_deferredSort.reset();
    // Example: rows read by date while payee order was picked meanwhile are re-sorted here and
    // sortChanged is told again.
    const bool reorder = how.sortColumn != arranged.sortColumn || how.sortOrder != arranged.sortOrder;
    adopt(std::move(arranged));
    if (reorder) {
        m_sortColumn = how.sortColumn;
        m_sortOrder = how.sortOrder;
        sortRows();
    }
    restoreEditedRow(edited);
    endResetModel();
    if (reorder)
        Q_EMIT sortChanged(m_sortColumn, m_sortOrder);
}

void RegisterModel::takeRows(QList<RegisterRow> rows)
{
    // Keeps the filter and account kind from arrangement() but not a deferred order: rows are
    // arranged in the order the model shows now.
    Arrangement how = arrangement();
    how.sortColumn = m_sortColumn;
    how.sortOrder = m_sortOrder;
    adopt(RegisterArranging::arrange(std::move(rows), how));
}

void RegisterModel::setNewestRows(const TransactionRepository::RegisterNewest &newest)
{
    const EditedRow edited = editedRow();
    beginResetModel();
    takeRows(newest.rows);
    // The sums come from the reader rather than from the rows held, and the largest amount only
    // grows.
    m_pendingRows = newest.earlierRows;
    m_clearedSum = newest.clearedSum;
    m_unclearedSum = newest.unclearedSum;
    m_largestAmount = qMax(m_largestAmount, newest.largestAmount);
    if (!m_rows.isEmpty()) {
        const RegisterRow &first = m_rows[m_stored.first()];
        m_firstHeldDate = first.transaction.date;
        // The base is the balance before the first held row, where addUpBalances() starts.
        // Example: a first row of 200 with balance 1500 gives 1300. With no rows held, the base
        // stays 0 and the first held date keeps its earlier value.
        m_balanceBase = first.runningBalance.value_or(0) - first.transaction.amount;
    }
    restoreEditedRow(edited);
    endResetModel();
}

bool RegisterModel::completeRows(Arranged earlier)
{
    // Without placeholders nothing is taken and the caller learns so from false.
    if (m_pendingRows == 0)
        return false;
    // Asked for again after the rows are in, as a sort of its own.
    const std::optional<std::pair<int, Qt::SortOrder>> deferred = std::exchange(m_deferredSort, std::nullopt);
    const int editedIndex = m_editingRow >= 0 ? listIndex(m_editingRow) : -1;
    // The edit is remembered by stored position, since held record k becomes record earlierCount +
    // k below.
    const int editedPosition = editedIndex >= 0 ? m_positions[m_order[editedIndex]] : -1;
    // The empty rows become the rows read, as many as came: every listed
    // row keeps its transaction, so the cursor and an open editor stay put.
    const int earlierCount = int(earlier.rows.size());
    const int difference = earlierCount - m_pendingRows;
    const int end = pendingViewRow() + m_pendingRows;
    // Example: newest first with the new row on top and 3 listed rows, 5 placeholders sit at view
    // rows 4 to 8, and 8 earlier rows arriving insert rows 9 to 11. Ascending, the block starts at
    // row 0 and grows or shrinks at its lower end, just above the listed rows.
    if (difference > 0) {
        beginInsertRows(QModelIndex(), end, end + difference - 1);
        m_pendingRows += difference;
        endInsertRows();
    } else if (difference < 0) {
        beginRemoveRows(QModelIndex(), end + difference, end - 1);
        m_pendingRows += difference;
        endRemoveRows();
    }

    // The rows held here follow the earlier ones, moved, never copied; the
    // lists were read with room for them.
    const int heldCount = int(m_stored.size());
    QVector<int> heldOrder;
    heldOrder.reserve(m_order.size());
    for (const int record : std::as_const(m_order))
        heldOrder.append(earlierCount + m_positions[record]);
    // Balances continue from the last earlier row's, or from zero when none came; an overflow
    // carries on as no balance for every held row after it.
    std::optional<qint64> balance = earlier.rows.isEmpty() ? std::optional<qint64>(0)
                                                           : earlier.rows.constLast().runningBalance;
    earlier.rows.reserve(earlierCount + heldCount);
    earlier.days.reserve(earlierCount + heldCount);
    for (const int record : std::as_const(m_stored)) {
        RegisterRow &row = earlier.rows.emplace_back(std::move(m_rows[record]));
        if (balance)
            balance = checkedSum(*balance, row.transaction.amount);
        row.runningBalance = balance;
        earlier.days.append(m_days[record]);
        earlier.largestAmount = qMax(earlier.largestAmount, amountSize(row.transaction.amount));
        // The earlier rows' sums are extended by each held row; one that overflowed stays empty.
        std::optional<qint64> &sum = row.transaction.cleared ? earlier.clearedSum : earlier.unclearedSum;
        if (sum)
            sum = checkedSum(*sum, row.transaction.amount);
    }
    earlier.ids.add(earlier.rows, earlierCount);
    earlier.stored.reserve(earlierCount + heldCount);
    earlier.positions.reserve(earlierCount + heldCount);
    // The appended rows come in date order already, so each takes a stored position equal to its
    // record number.
    for (int i = earlierCount; i < earlierCount + heldCount; ++i) {
        earlier.stored.append(i);
        earlier.positions.append(i);
    }
    // By date the earlier rows come before the held ones, or after them
    // newest first.
    if (m_sortOrder == Qt::AscendingOrder) {
        // Earlier rows not arranged ascending are listed in their record order instead.
        if (earlier.sortOrder != Qt::AscendingOrder) {
            earlier.order.resize(earlierCount);
            std::iota(earlier.order.begin(), earlier.order.end(), 0);
        }
        earlier.order.reserve(earlierCount + heldCount);
        earlier.order.append(heldOrder);
    } else {
        // Newest first: the held rows, already newest first, lead and the earlier rows follow,
        // reusing their order when arranged descending, otherwise ordering their days newest
        // first.
        QVector<int> older = earlier.sortOrder == Qt::DescendingOrder
            ? std::move(earlier.order)
            : RegisterArranging::newestFirstOrder(QVector<qint64>(earlier.days.cbegin(), earlier.days.cbegin() + earlierCount), 0);
        heldOrder.reserve(earlierCount + heldCount);
        heldOrder.append(older);
        earlier.order = std::move(heldOrder);
    }
    earlier.sortColumn = m_sortColumn;
    earlier.sortOrder = m_sortOrder;
    adopt(std::move(earlier));
    // adopt() zeroed the placeholders, so viewOffset() already reflects the new layout.
    if (editedPosition >= 0)
        m_editingRow = displayIndexOf(earlierCount + editedPosition) + viewOffset();
    // Only the placeholder count changed shape, so a change signal instead of a reset keeps the
    // cursor and an open editor.
    emitAllRowsChanged({});
    if (deferred)
        sort(deferred->first, deferred->second);
    return true;
}

int RegisterModel::pendingViewRow() const
{
    const bool newRowOnTop = m_showNewRow && newRowPosition() == 0;
    // First placeholder row: after a new row on top, and after the listed rows unless ascending.
    return (newRowOnTop ? 1 : 0) + (m_sortOrder == Qt::AscendingOrder ? 0 : int(m_order.size()));
}

bool RegisterModel::touchesOnlyHeldRows(const QList<Transaction> &before, const QList<RegisterRow> &after) const
{
    // With every row held, sums can be recounted from them, so any change qualifies.
    if (m_pendingRows == 0)
        return true;
    // An overflowed sum cannot be adjusted by a delta.
    if (!m_clearedSum || !m_unclearedSum)
        return false;
    for (const Transaction &transaction : before) {
        // Everything leaving must be held and dated on or after the first held date, and
        // everything coming dated so too, as earlier rows are not here to rebalance.
        if (transaction.date < m_firstHeldDate || slotOf(transaction, true) < 0)
            return false;
    }
    qint64 largest = m_largestAmount;
    for (const RegisterRow &row : after) {
        if (row.transaction.date < m_firstHeldDate)
            return false;
        largest = qMax(largest, amountSize(row.transaction.amount));
    }
    // The sums then change by what leaves and what comes, as applyChanges()
    // counts them, without the rows not read yet.
    const qint64 terms = qint64(m_stored.size()) + m_pendingRows + before.size() + after.size() + 2;
    // Same bound applyChanges() uses for adjusting sums by delta, needed because recounting the
    // held rows alone would miss the unread ones. Example: 1000 held, 500 pending and one row each
    // way make 1504 terms, allowing amounts up to about 6.1e15.
    return largest <= std::numeric_limits<qint64>::max() / terms;
}

void RegisterModel::setShowNewRow(bool show)
{
    if (show == m_showNewRow)
        return;
    // The new row's presence shifts every view row, hence a reset.
    beginResetModel();
    m_showNewRow = show;
    endResetModel();
}

void RegisterModel::refreshRow(int viewRow)
{
    // Out-of-range rows, such as -1 for none, are ignored.
    if (viewRow >= 0 && viewRow < rowCount())
        Q_EMIT dataChanged(index(viewRow, 0), index(viewRow, ColumnCount - 1));
}

void RegisterModel::setEditingRow(int row)
{
    const int previous = m_editingRow;
    m_editingRow = row;
    // Leaving edit forgets the copy taken when the edit began.
    if (row < 0)
        m_editedCopy.reset();
    refreshRow(previous);
    if (row >= 0)
        refreshRow(row);
    // The new row's look depends on whether another row is under edit.
    if (previous != row && m_showNewRow)
        refreshRow(newRowPosition());
}

bool RegisterModel::isTypedInto() const
{
    const int index = m_editingRow >= 0 ? listIndex(m_editingRow) : -1;
    if (index >= 0)
        return !(m_buffer == bufferAsBegun(m_rows[m_order[index]]));
    // A row under edit that is no longer listed, or a hidden new row, counts as untyped.
    if (m_editingRow >= 0 || !m_showNewRow)
        return false;
    // The new row counts as typed into only if it differs from a blank row, whose date defaults
    // the same way, so the default date alone is not typing.
    EditBuffer blank = m_buffer;
    blankNewRow(blank);
    return !(m_buffer == blank);
}

void RegisterModel::discardTyping()
{
    const int index = m_editingRow >= 0 ? listIndex(m_editingRow) : -1;
    if (index < 0)
        return;
    // Only an existing row is reset; the new row keeps what was typed.
    m_buffer = bufferAsBegun(m_rows[m_order[index]]);
    refreshRow(m_editingRow);
}

void RegisterModel::resetNewRow()
{
    blankNewRow(m_buffer);
}

void RegisterModel::blankNewRow(EditBuffer &buffer)
{
    // lastDate is kept and becomes the new row's date; without one, today is used.
    buffer.date = buffer.lastDate.isEmpty() ? entryDateText(QDate::currentDate()) : buffer.lastDate;
    buffer.checkNumber.clear();
    buffer.payee.clear();
    buffer.memo.clear();
    buffer.category.clear();
    buffer.categoryId.clear();
    buffer.payment.clear();
    buffer.deposit.clear();
    buffer.clearedMark.clear();
}

void RegisterModel::loadRowForEditing(int viewRow, const QString &categoryText)
{
    if (listIndex(viewRow) < 0)
        return;
    // A copy: the category text given replaces the stored name in both the buffer and the edited
    // copy.
    RegisterRow row = rowAt(viewRow);
    row.categoryName = categoryText;
    beginEdit(row);
}

void RegisterModel::beginEdit(const RegisterRow &row)
{
    m_buffer = bufferFor(row);
    // The copy is what bufferAsBegun() and takeOwnWrite() compare against; a partner is read only
    // when a reader is set.
    m_editedCopy = EditedCopy{row, m_partnerReader ? m_partnerReader(row.transaction) : std::nullopt};
}

RegisterModel::EditBuffer RegisterModel::bufferAsBegun(const RegisterRow &held) const
{
    // While this transaction is under edit, typing is judged against the row as its edit began, so
    // a refreshed stored row does not look like typing.
    if (m_editedCopy && m_editedCopy->row.transaction.id == held.transaction.id)
        return bufferFor(m_editedCopy->row);
    return bufferFor(held);
}

RegisterModel::EditedCopy RegisterModel::editedCopy() const
{
    if (m_editingRow < 0 || listIndex(m_editingRow) < 0)
        return EditedCopy();
    const RegisterRow &held = rowAt(m_editingRow);
    if (m_editedCopy && m_editedCopy->row.transaction.id == held.transaction.id)
        return *m_editedCopy;
    // Put under edit without being loaded: its edit begins now.
    return EditedCopy{held, m_partnerReader ? m_partnerReader(held.transaction) : std::nullopt};
}

void RegisterModel::takeOwnWrite(const Transaction &written)
{
    // Only a write of the transaction under edit matters.
    if (!m_editedCopy || m_editedCopy->row.transaction.id != written.id)
        return;
    const EditBuffer before = bufferFor(m_editedCopy->row);
    m_editedCopy->row.transaction = written;
    const EditBuffer after = bufferFor(m_editedCopy->row);
    // The cleared mark always follows the write.
    m_buffer.clearedMark = after.clearedMark;
    // The write may have made a transfer pair whole: an amount or date
    // nobody typed over follows it.
    if (m_buffer.payment == before.payment && m_buffer.deposit == before.deposit) {
        m_buffer.payment = after.payment;
        m_buffer.deposit = after.deposit;
    }
    // A date left untouched follows the write too.
    if (m_buffer.date == before.date)
        m_buffer.date = after.date;
}

RegisterModel::EditBuffer RegisterModel::bufferFor(const RegisterRow &row) const
{
    const Transaction &transaction = row.transaction;
    EditBuffer buffer;
    // lastDate is carried over, so loading a row never loses the date last entered.
    buffer.lastDate = m_buffer.lastDate;
    buffer.date = entryDateText(transaction.date);
    buffer.checkNumber = transaction.checkNumber;
    buffer.payee = transaction.payee;
    buffer.memo = transaction.memo;
    buffer.category = row.categoryName;
    buffer.categoryId = transaction.categoryId;
    // A zero amount lands in the deposit text, as in rowData(); the buffer uses the register
    // currency.
    if (transaction.amount < 0)
        buffer.payment = formatAmountSigned(transaction.amount, true, m_currency);
    else
        buffer.deposit = formatAmount(transaction.amount, m_currency);
    buffer.clearedMark = transaction.reconciled ? QStringLiteral("R")
        : transaction.cleared                   ? QStringLiteral("C")
                                                : QString();
    return buffer;
}

void RegisterModel::emitAllRowsChanged(const QList<int> &roles)
{
    const int rows = rowCount();
    if (rows == 0)
        return;
    // A view gives an open editor its cell's value again for every cell
    // reported changed: the typed cells of the row under edit are left out,
    // or what is being typed there would be lost.
    const int buffer = m_editingRow >= 0 ? m_editingRow : newRowPosition();
    if (buffer < 0 || buffer >= rows) {
        Q_EMIT dataChanged(index(0, 0), index(rows - 1, ColumnCount - 1), roles);
        return;
    }
    if (buffer > 0)
        Q_EMIT dataChanged(index(0, 0), index(buffer - 1, ColumnCount - 1), roles);
    // Example: 10 rows with the buffer at row 3 report rows 0 to 2, the balance cell of row 3, and
    // rows 4 to 9; an empty roles list means every role.
    Q_EMIT dataChanged(index(buffer, BalanceColumn), index(buffer, BalanceColumn), roles);
    if (buffer + 1 < rows)
        Q_EMIT dataChanged(index(buffer + 1, 0), index(rows - 1, ColumnCount - 1), roles);
}

void RegisterModel::setTwoLineMode(bool twoLine)
{
    if (twoLine == m_twoLineMode)
        return;
    m_twoLineMode = twoLine;
    // The background is reported too, since buffer rows lose their tint in two-line mode.
    Q_EMIT headerDataChanged(Qt::Horizontal, PayeeColumn, PayeeColumn);
    emitAllRowsChanged({Qt::BackgroundRole});
}

void RegisterModel::setBalanceMarks(bool marks)
{
    if (marks == m_balanceMarks)
        return;
    m_balanceMarks = marks;
    emitAllRowsChanged({Qt::BackgroundRole, Qt::FontRole});
}

void RegisterModel::setHighlightOverdrawn(bool highlight)
{
    if (highlight == m_highlightOverdrawn)
        return;
    m_highlightOverdrawn = highlight;
    emitAllRowsChanged({Qt::BackgroundRole});
}

void RegisterModel::setLiabilityAccount(bool liability)
{
    if (liability == m_liabilityAccount)
        return;
    m_liabilityAccount = liability;
    // Column titles and balance colors both depend on the account kind.
    emitAllRowsChanged({Qt::DisplayRole, Qt::ForegroundRole});
    Q_EMIT headerDataChanged(Qt::Horizontal, PaymentColumn, DepositColumn);
}

void RegisterModel::setCurrency(Currency currency)
{
    if (currency == m_currency)
        return;
    m_currency = currency;
    emitAllRowsChanged({Qt::DisplayRole, Qt::EditRole});
}

void RegisterModel::setAccountCurrencies(QHash<QString, Currency> currencies)
{
    m_accountCurrencies = std::move(currencies);
    emitAllRowsChanged({Qt::DisplayRole});
}

Currency RegisterModel::rowCurrency(const Transaction &transaction) const
{
    // Accounts without an entry fall back to the register's currency.
    return m_accountCurrencies.value(transaction.accountId, m_currency);
}

std::optional<qint64> RegisterModel::amountValue(const QString &text) const
{
    // With auto-decimal on, the text is read as digits only.
    if (UiPrefs::amountAutoDecimal())
        return parseDigitsOnly(text);
    return tryParseMoney(text, m_currency);
}

QString RegisterModel::bufferAmountText() const
{
    const QString payment = m_buffer.payment.trimmed();
    // Payment text wins when both are filled.
    return payment.isEmpty() ? m_buffer.deposit.trimmed() : payment;
}

std::optional<qint64> RegisterModel::bufferAmount() const
{
    const QString text = bufferAmountText();
    if (text.isEmpty())
        return std::nullopt;
    // Text that does not parse counts as zero here; unreadableBufferAmount() reports it. Payment
    // text is negated, so payment text parsing to 1250 yields -1250.
    const qint64 value = amountValue(text).value_or(0);
    return m_buffer.payment.trimmed().isEmpty() ? value : -value;
}

QString RegisterModel::unreadableBufferAmount() const
{
    const QString text = bufferAmountText();
    // Empty when there is no text or it parses; otherwise the trimmed text as typed.
    return text.isEmpty() || amountValue(text) ? QString() : text;
}

QDate RegisterModel::bufferDate() const
{
    return parseEntryDate(m_buffer.date.trimmed(), QDate::currentDate());
}

Transaction RegisterModel::newRowTransaction(const QString &accountId) const
{
    Transaction transaction;
    transaction.accountId = accountId;
    transaction.date = bufferDate();
    transaction.payee = m_buffer.payee.trimmed();
    // The memo stays untrimmed while payee and check number are trimmed; an empty amount becomes
    // 0, and the category id is empty when the text changed without an id being set.
    transaction.memo = m_buffer.memo;
    transaction.checkNumber = m_buffer.checkNumber.trimmed();
    transaction.amount = bufferAmount().value_or(0);
    transaction.categoryId = m_buffer.categoryId;
    return transaction;
}

// ---- In-place changes ------------------------------------------------------

bool RegisterModel::listed(int record) const
{
    // Listed means held in m_stored and passing the row filter, if one is set.
    return m_positions[record] >= 0 && (!m_rowFilter || m_rowFilter(m_rows[record].transaction));
}

int RegisterModel::storedPositionFor(int record) const
{
    // After every row of an earlier date and creation time; never before
    // the opening balance held on the account, which always comes first.
    const Transaction &transaction = m_rows[record].transaction;
    const qint64 day = m_days[record];
    const qint64 created = createdKey(transaction.createdAt);
    const bool openingFirst = !m_stored.isEmpty() && m_rows[m_stored.first()].transaction.id.isEmpty();
    // Requires m_stored ordered by day, then creation time, after any opening row; both searches
    // rely on it.
    const auto first = m_stored.cbegin() + (openingFirst ? 1 : 0);
    const auto before = [&](int held) {
        if (m_days[held] != day)
            return m_days[held] < day;
        return createdKey(m_rows[held].transaction.createdAt) < created;
    };
    // lower is the first held row not earlier than this one, upper ends the run sharing its day
    // and creation time; without such a run, or without a tie order, the row goes after the run.
    const auto lower = std::partition_point(first, m_stored.cend(), before);
    const auto upper = std::partition_point(lower, m_stored.cend(), [&](int held) {
        return m_days[held] == day && createdKey(m_rows[held].transaction.createdAt) == created;
    });
    int position = int(upper - m_stored.cbegin());
    if (lower == upper || !m_tieOrder)
        return position;
    // Rows of the same date and second list in the order they were stored.
    const QStringList order = m_tieOrder(transaction);
    const int own = int(order.indexOf(transaction.id));
    if (own < 0)
        return position;
    // Within the run the row goes after each row named before it in the tie order and each row the
    // order does not name. Example: order a, x, b for own x over a run a, b, c: a and c count, so
    // it lands two past lower.
    position = int(lower - m_stored.cbegin());
    for (auto it = lower; it != upper; ++it) {
        const int at = int(order.indexOf(m_rows[*it].transaction.id));
        if (at < 0 || at < own)
            ++position;
    }
    return position;
}

int RegisterModel::slotOf(const Transaction &transaction, bool scanAll) const
{
    // Rows without an id are never found.
    if (transaction.id.isEmpty())
        return -1;
    const qint64 day = transaction.date.toJulianDay();
    const qint64 created = createdKey(transaction.createdAt);
    // Binary search to the first held row of the same day and creation time, then a scan across
    // that run for the id; the comparator ignores its second argument.
    auto it = std::lower_bound(m_stored.cbegin(), m_stored.cend(), 0, [&](int record, int) {
        if (m_days[record] != day)
            return m_days[record] < day;
        return createdKey(m_rows[record].transaction.createdAt) < created;
    });
    for (; it != m_stored.cend(); ++it) {
        const Transaction &held = m_rows[*it].transaction;
        if (m_days[*it] != day || createdKey(held.createdAt) != created)
            break;
        if (held.id == transaction.id)
            return *it;
    }
    // With scanAll, a row whose date differs from the one given is still found through the id
    // index.
    return scanAll ? m_ids.find(m_rows, transaction.id) : -1;
}

void RegisterModel::insertStored(int record, int position)
{
    m_stored.insert(position, record);
    // Every later position shifts by one and is rewritten, so this is linear in the rows after the
    // insertion.
    for (int i = position; i < m_stored.size(); ++i)
        m_positions[m_stored[i]] = i;
}

void RegisterModel::removeStored(int record)
{
    const int position = m_positions[record];
    m_stored.remove(position);
    // -1 marks the record as no longer held.
    m_positions[record] = -1;
    for (int i = position; i < m_stored.size(); ++i)
        m_positions[m_stored[i]] = i;
}

qint64 RegisterModel::numericKey(int record) const
{
    const RegisterRow &row = m_rows[record];
    const qint64 amount = row.transaction.amount;
    switch (m_sortColumn) {
    case PaymentColumn:
        // Deposits get -1, so ascending they come before the smallest payment; a zero amount gets
        // -1 in both amount columns.
        return amount < 0 ? -amount : -1;
    case DepositColumn:
        return amount > 0 ? amount : -1;
    case ClearedColumn:
        return clearedRank(row.transaction);
    case BalanceColumn:
        // An overflowed balance sorts as the largest; for liability accounts the balance is
        // negated.
        return !row.runningBalance ? std::numeric_limits<qint64>::max()
            : m_liabilityAccount   ? -*row.runningBalance
                                   : *row.runningBalance;
    default:
        // The date and any remaining column sort by day.
        return m_days[record];
    }
}

bool RegisterModel::displaysBefore(int a, int b) const
{
    int order = 0;
    switch (m_sortColumn) {
    case CheckNumberColumn:
    case PayeeColumn:
    case CategoryColumn:
    case MemoColumn:
        // Text columns compare textKey() through the collator.
        order = m_collator.compare(textKey(m_rows[a], m_sortColumn), textKey(m_rows[b], m_sortColumn));
        break;
    default: {
        const qint64 keyA = numericKey(a);
        const qint64 keyB = numericKey(b);
        order = keyA < keyB ? -1 : keyA > keyB ? 1 : 0;
        break;
    }
    }
    if (order != 0)
        return m_sortOrder == Qt::AscendingOrder ? order < 0 : order > 0;
    // Ties go newer day first whichever direction was asked, then by stored position; showRecord()
    // binary-searches m_order with this comparison, so m_order must be ordered by it.
    if (m_days[a] != m_days[b])
        return m_days[a] > m_days[b];
    return m_positions[a] < m_positions[b];
}

int RegisterModel::displayIndexOf(int record) const
{
    return record < 0 ? -1 : int(m_order.indexOf(record));
}

void RegisterModel::hideRecord(int record)
{
    // Does nothing for a record not shown.
    const int index = displayIndexOf(record);
    if (index < 0)
        return;
    const int viewRow = index + viewOffset();
    beginRemoveRows(QModelIndex(), viewRow, viewRow);
    m_order.remove(index);
    endRemoveRows();
}

void RegisterModel::showRecord(int record)
{
    // Unlisted records stay hidden. The record must not already be in m_order, or it would appear
    // twice.
    if (!listed(record))
        return;
    const auto it = std::lower_bound(m_order.cbegin(), m_order.cend(), record,
        [this](int listedRecord, int newRecord) { return displaysBefore(listedRecord, newRecord); });
    const int index = int(it - m_order.cbegin());
    const int viewRow = index + viewOffset();
    beginInsertRows(QModelIndex(), viewRow, viewRow);
    m_order.insert(index, record);
    endInsertRows();
}

void RegisterModel::placeRecord(int record)
{
    const int index = displayIndexOf(record);
    const bool show = listed(record);
    if (index >= 0 && show) {
        // A shown record whose neighbours still bracket it only needs repainting; otherwise it is
        // taken out and put back where displaysBefore() places it, or left out when no longer
        // listed.
        const bool afterPrevious = index == 0 || !displaysBefore(record, m_order[index - 1]);
        const bool beforeNext = index + 1 >= m_order.size() || !displaysBefore(m_order[index + 1], record);
        if (afterPrevious && beforeNext) {
            refreshRow(index + viewOffset());
            return;
        }
    }
    hideRecord(record);
    if (show)
        showRecord(record);
}

void RegisterModel::addUpBalances(int fromPosition)
{
    // Starts from the previous held row's balance, or m_balanceBase at the top, and rewrites every
    // later row; once a sum overflows, it and every later balance stay empty. Example: base 1300
    // with amounts 200 and -50 gives 1500, then 1450.
    std::optional<qint64> balance = fromPosition > 0 ? m_rows[m_stored[fromPosition - 1]].runningBalance
                                                     : std::optional<qint64>(m_balanceBase);
    for (int i = fromPosition; i < m_stored.size(); ++i) {
        RegisterRow &row = m_rows[m_stored[i]];
        if (balance)
            balance = checkedSum(*balance, row.transaction.amount);
        row.runningBalance = balance;
    }
}

void RegisterModel::addUpSums()
{
    // Recounts from held rows only, so rows not read yet are left out; a sum that overflows stays
    // empty for the rest of the count.
    m_clearedSum = 0;
    m_unclearedSum = 0;
    for (const int record : std::as_const(m_stored)) {
        const Transaction &transaction = m_rows[record].transaction;
        std::optional<qint64> &sum = transaction.cleared ? m_clearedSum : m_unclearedSum;
        if (sum)
            sum = checkedSum(*sum, transaction.amount);
    }
}

void RegisterModel::applyChanges(const QList<Transaction> &before, const QList<RegisterRow> &after)
{
    const int editedIndex = m_editingRow >= 0 ? listIndex(m_editingRow) : -1;
    const int editedRecord = editedIndex >= 0 ? m_order[editedIndex] : -1;
    const QString editedId = editedRecord >= 0 ? m_rows[editedRecord].transaction.id : QString();
    // The edit is noted by record and id before anything moves, so it can be found again or
    // dropped at the end.
    const bool typed = editedRecord >= 0 && !(m_buffer == bufferAsBegun(m_rows[editedRecord]));
    // Sorted by balance, every row after the change may move.
    const bool resort = m_sortColumn == BalanceColumn;
    // Sorted by balance, the order is rebuilt whole inside a reset instead of row-by-row signals.
    if (resort)
        beginResetModel();

    QVector<int> old;
    for (const Transaction &transaction : before) {
        // Rows leaving are found by id anywhere; rows coming are matched only at their own date
        // and creation time. Each record is taken once.
        const int record = slotOf(transaction, true);
        if (record >= 0 && !old.contains(record))
            old.append(record);
    }
    for (const RegisterRow &row : after) {
        const int record = slotOf(row.transaction, false);
        if (record >= 0 && !old.contains(record))
            old.append(record);
    }

    // The sums change by what leaves and what comes, as long as no partial
    // sum can overflow; otherwise they are added up again.
    const qint64 terms = qint64(m_stored.size()) + m_pendingRows + before.size() + after.size() + 2;
    // Example: 98 held, none pending and one row each way make 102 terms; the largest amount,
    // grown first by the rows coming, must then be at most the qint64 maximum divided by 102.
    bool sumsByDelta = m_clearedSum && m_unclearedSum;
    for (const RegisterRow &row : after)
        m_largestAmount = qMax(m_largestAmount, amountSize(row.transaction.amount));
    sumsByDelta = sumsByDelta && m_largestAmount <= std::numeric_limits<qint64>::max() / terms;
    // Subtracts what leaves and adds what comes to the cleared or uncleared sum by each row's own
    // flag, and does nothing when sums will be recounted.
    const auto count = [this, sumsByDelta](const Transaction &transaction, int sign) {
        if (sumsByDelta)
            *(transaction.cleared ? m_clearedSum : m_unclearedSum) += sign * transaction.amount;
    };

    int firstChanged = int(m_stored.size());
    QVector<int> changed;
    for (const int record : std::as_const(old))
        count(m_rows[record].transaction, -1);
    for (const RegisterRow &row : after) {
        count(row.transaction, 1);
        const qint64 day = row.transaction.date.toJulianDay();
        // A row that keeps its date and creation time keeps its place, even
        // among rows of the same second.
        int record = -1;
        for (const int candidate : std::as_const(old)) {
            const Transaction &held = m_rows[candidate].transaction;
            if (held.id == row.transaction.id && m_days[candidate] == day
                && createdKey(held.createdAt) == createdKey(row.transaction.createdAt)) {
                record = candidate;
                break;
            }
        }
        // A reused record keeps its stored position; balances are recounted from the earliest such
        // position.
        if (record >= 0) {
            old.removeOne(record);
            m_rows[record] = row;
            firstChanged = qMin(firstChanged, m_positions[record]);
            changed.append(record);
            continue;
        }
        // New records take freed slots first, else grow the parallel arrays; either way they start
        // unheld and are placed below.
        if (!m_freeRecords.isEmpty()) {
            record = m_freeRecords.takeLast();
            m_rows[record] = row;
            m_days[record] = day;
        } else {
            record = int(m_rows.size());
            m_rows.append(row);
            m_days.append(day);
            m_positions.append(-1);
        }
        m_ids.insert(row.transaction.id, record);
        changed.append(record);
    }
    // Records no coming row matched leave: unheld, unindexed, blanked and freed for reuse.
    for (const int record : std::as_const(old)) {
        // In the balance sort the rebuild below replaces per-row removal signals.
        if (!resort)
            hideRecord(record);
        firstChanged = qMin(firstChanged, m_positions[record]);
        removeStored(record);
        m_ids.remove(m_rows[record].transaction.id, record);
        m_rows[record] = RegisterRow();
        m_freeRecords.append(record);
    }
    // New records are placed one at a time, each seeing those placed before it.
    for (const int record : std::as_const(changed)) {
        if (m_positions[record] >= 0)
            continue;
        const int position = storedPositionFor(record);
        insertStored(record, position);
        firstChanged = qMin(firstChanged, position);
    }

    // The opening balance held on the account is dated on the earliest row.
    if (!m_stored.isEmpty() && m_rows[m_stored.first()].transaction.id.isEmpty()) {
        const int opening = m_stored.first();
        // With no other row left, the opening balance takes today's date; a changed date sends it
        // back through placement.
        const QDate earliest =
            m_stored.size() > 1 ? m_rows[m_stored[1]].transaction.date : QDate::currentDate();
        if (m_rows[opening].transaction.date != earliest) {
            m_rows[opening].transaction.date = earliest;
            m_days[opening] = earliest.toJulianDay();
            changed.append(opening);
        }
    }

    // Balances are recounted from the earliest position touched by a change, removal or insertion.
    addUpBalances(firstChanged);
    if (!sumsByDelta)
        addUpSums();

    if (resort) {
        // Rebuilt from the held rows that pass the filter, then sorted.
        m_order.clear();
        for (const int record : std::as_const(m_stored)) {
            if (listed(record))
                m_order.append(record);
        }
        sortRows();
    } else {
        // Each changed or new record is repainted in place or moved; removals were signalled
        // above.
        for (const int record : std::as_const(changed))
            placeRecord(record);
    }

    // The edited record counts as still edited only if it is held, carries the same id and is
    // listed.
    const bool stillEdited = editedRecord >= 0 && m_positions[editedRecord] >= 0
        && m_rows[editedRecord].transaction.id == editedId && listed(editedRecord);
    if (editedRecord >= 0 && !stillEdited) {
        m_editingRow = -1;
        dropEdit(typed);
    } else if (stillEdited) {
        // Insertions and removals shift the edited row, so its view row is looked up again; an
        // untyped edit reloads from the changed row.
        m_editingRow = displayIndexOf(editedRecord) + viewOffset();
        if (!typed)
            beginEdit(m_rows[editedRecord]);
    }
    // A balance sort ends its reset; otherwise, when any held position changed, every row is
    // reported since balances below it may differ, sparing the buffer row's typed cells.
    if (resort)
        endResetModel();
    else if (firstChanged < m_stored.size())
        emitAllRowsChanged({Qt::DisplayRole, Qt::ForegroundRole, Qt::BackgroundRole, Qt::FontRole});
}

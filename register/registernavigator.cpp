/*
 * Turns keys, clicks and current-row changes on the register table into editing: commands the
 * screen carries out leave as signals, while Return, the apostrophe and Tab move between fields
 * here. Each change of the current row through the selection model makes that row the one under
 * edit via startEditingRow, which resets the new row or loads an existing transaction row into the
 * model's edit buffer. Field moves pick a column with columnBeside, then enterCell makes the cell
 * current and opens its editor; makeCellCurrent blocks the selection signals so a move within the
 * row keeps the row under edit.
 */
#include "register/registernavigator.h"

#include "register/registerdelegate.h"
#include "register/registermodel.h"
#include "register/registertableview.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>

RegisterNavigator::RegisterNavigator(RegisterTableView *table, RegisterModel *model, RegisterDelegate *delegate,
    QObject *parent)
    : QObject(parent)
    , m_table(table)
    , m_model(model)
    , m_delegate(delegate)
{
    // Key presses are caught whether they reach the table or its viewport; one handled here
    // returns true and goes no further.
    m_table->installEventFilter(this);
    m_table->viewport()->installEventFilter(this);
    connect(m_table, &QAbstractItemView::clicked, this, &RegisterNavigator::onCellClicked);
    connect(m_table, &QAbstractItemView::doubleClicked, this, &RegisterNavigator::onCellDoubleClicked);
    // Any row change, by key, click or setCurrentIndex, starts editing the new row;
    // makeCellCurrent blocks this when the row must stay. An invalid current index starts nothing.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex &current, const QModelIndex &) {
            if (current.isValid())
                startEditingRow(current.row());
        });
}

bool RegisterNavigator::eventFilter(QObject *watched, QEvent *event)
{
    // The type first: the table sends other events while it is being
    // destroyed, when it is no longer a view to ask for its viewport.
    if (event->type() == QEvent::KeyPress && (watched == m_table || watched == m_table->viewport()))
        return handleKeyPress(static_cast<QKeyEvent *>(event));
    return QObject::eventFilter(watched, event);
}

RegisterNavigator::Command RegisterNavigator::commandFor(const QKeyEvent *event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (ctrl)
            return Command::Commit;
        return modifiers.testFlag(Qt::AltModifier) ? Command::ShowDetails : Command::None;
    }
    if (!ctrl)
        return Command::None;
    switch (key) {
    case Qt::Key_E:
        return shift ? Command::None : Command::EditInDialog;
    case Qt::Key_D:
        return Command::Delete;
    case Qt::Key_I:
        return shift ? Command::None : Command::NewTransaction;
    case Qt::Key_M:
        return Command::Memorize;
    default:
        return Command::None;
    }
}

// True consumes the press. Commands that need a current cell break out when there is none and fall
// through to the plain keys below, so Alt+Return without a current cell reaches handleReturn,
// which then does nothing.
bool RegisterNavigator::handleKeyPress(QKeyEvent *event)
{
    const int key = event->key();
    const bool ctrl = event->modifiers().testFlag(Qt::ControlModifier);
    const bool isReturn = key == Qt::Key_Return || key == Qt::Key_Enter;
    const QModelIndex current = m_table->currentIndex();

    switch (commandFor(event)) {
    case Command::Commit:
        Q_EMIT commitRequested();
        return true;
    case Command::EditInDialog:
        if (!current.isValid())
            break;
        Q_EMIT editInDialogRequested(current.row());
        return true;
    case Command::ShowDetails:
        if (!current.isValid())
            break;
        if (m_model->isTransactionRow(current.row()))
            Q_EMIT detailsRequested(current.row());
        return true;
    case Command::Delete:
        Q_EMIT deleteRequested();
        return true;
    case Command::NewTransaction:
        beginNewTransaction();
        return true;
    case Command::Memorize:
        if (!current.isValid())
            break;
        if (m_model->isTransactionRow(current.row()))
            Q_EMIT memorizeRequested(current.row());
        return true;
    case Command::None:
        break;
    }
    // Shift+Return also lands here and moves through the fields.
    if (isReturn && !ctrl) {
        handleReturn();
        return true;
    }
    if (key == Qt::Key_Apostrophe && !ctrl) {
        copyFromAbove();
        return true;
    }
    return false;
}

// Return opens the current cell's editor when none is open, except on Cleared and on an existing
// row's split amount cell, which move on instead. With an editor open or without a current cell it
// also moves on; from Cleared that writes the row.
void RegisterNavigator::handleReturn()
{
    const QModelIndex current = m_table->currentIndex();
    if (current.isValid() && !m_table->openEditor() && current.column() != RegisterModel::ClearedColumn) {
        if (!m_model->isNewRow(current.row()) && m_model->isSplitAmountCell(current)) {
            advanceToNextField();
            return;
        }
        startEditingRow(current.row());
        openEditorAt(current, false);
        return;
    }
    advanceToNextField();
}

// A click on Cleared only toggles the mark, leaving the row under edit as it was. Any other click
// makes the row the one under edit; Balance and split amount cells stay closed, others open if
// editable.
void RegisterNavigator::onCellClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    if (index.column() == RegisterModel::ClearedColumn) {
        Q_EMIT toggleClearedRequested(index.row());
        return;
    }
    startEditingRow(index.row());
    if (index.column() != RegisterModel::BalanceColumn && !m_model->isSplitAmountCell(index))
        openEditorAt(index, false);
}

// Only a split transaction row goes to the dialog on a double click.
void RegisterNavigator::onCellDoubleClicked(const QModelIndex &index)
{
    if (index.isValid() && m_model->isTransactionRow(index.row()) && m_model->rowAt(index.row()).transaction.isSplit)
        Q_EMIT editInDialogRequested(index.row());
}

// False hands the move to the ordinary focus chain: focus outside the table, or a hidden table. In
// the two-line editor Tab goes payee to memo and Shift+Tab memo to payee; leaving it any other way
// commits and closes it with a hint that lets the view move on. Every other case moves one cell.
bool RegisterNavigator::moveFocus(bool next)
{
    QWidget *focus = QApplication::focusWidget();
    const bool inTable = focus && (focus == m_table || m_table->isAncestorOf(focus));
    // A page hidden with the focus in it asks for the next widget: a hidden
    // register opens no cell.
    if (!inTable || !m_table->isVisible())
        return false;
    if (RegisterTableView::isInsidePayeeMemoEditor(focus)) {
        QWidget *editor = m_table->openEditor();
        const QString name = focus->objectName();
        if (editor && next && name == QLatin1String("payeeEdit")) {
            if (auto *memo = editor->findChild<QWidget *>(QStringLiteral("memoEdit"))) {
                memo->setFocus(Qt::TabFocusReason);
                return true;
            }
        }
        if (editor && !next && name == QLatin1String("memoEdit")) {
            if (auto *payee = editor->findChild<QWidget *>(QStringLiteral("payeeEdit"))) {
                payee->setFocus(Qt::BacktabFocusReason);
                return true;
            }
        }
        if (editor) {
            // Leaves the composite editor: its values are kept, then the
            // table moves on once the editor has closed.
            Q_EMIT m_delegate->commitData(editor);
            Q_EMIT m_delegate->closeEditor(editor,
                next ? QAbstractItemDelegate::EditNextItem : QAbstractItemDelegate::EditPreviousItem);
            return true;
        }
    }
    if (next)
        focusNextCell();
    else
        focusPreviousCell();
    return true;
}

// Scans only up to ClearedColumn, so no column past it is ever a target; -1 when all later ones
// are hidden, and from -1 the first visible column.
int RegisterNavigator::nextVisibleColumn(int column) const
{
    for (int c = column + 1; c <= RegisterModel::ClearedColumn; ++c) {
        if (!m_table->isColumnHidden(c))
            return c;
    }
    return -1;
}

// Starts below the smaller of column and BalanceColumn, so a higher column steps back as if from
// Balance; from column 0 it gives -1.
int RegisterNavigator::previousVisibleColumn(int column) const
{
    for (int c = qMin(column, int(RegisterModel::BalanceColumn)) - 1; c >= 0; --c) {
        if (!m_table->isColumnHidden(c))
            return c;
    }
    return -1;
}

// A cell the model does not flag editable stays closed without notice, so callers may end on a
// current cell with no editor.
void RegisterNavigator::openEditorAt(const QModelIndex &index, bool memoLine)
{
    if (!(m_model->flags(index) & Qt::ItemIsEditable))
        return;
    m_table->edit(index);
    if (memoLine && index.column() == RegisterModel::PayeeColumn) {
        QWidget *editor = m_table->openEditor();
        if (RegisterDelegate::isPayeeMemoEditor(editor)) {
            if (auto *memo = editor->findChild<QWidget *>(QStringLiteral("memoEdit")))
                memo->setFocus();
        }
    }
}

// commitData goes out before closeEditor so the value reaches the model while the editor still
// exists; without commit the editor's text is dropped.
void RegisterNavigator::closeOpenEditor(bool commit)
{
    QWidget *editor = m_table->openEditor();
    if (!editor) {
        // Its editor away (the rows replaced under it), the cell still
        // closes; its typing is in the row already.
        if (m_table->isEditing())
            m_table->closeCell(false);
        return;
    }
    if (commit)
        Q_EMIT m_delegate->commitData(editor);
    // The view gives the focus back to itself once the editor is gone.
    Q_EMIT m_delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// Blocked signals also keep the view from hearing of the change, hence the scroll and repaint by
// hand. The earlier blocked state is put back, so an outer block stays in force.
void RegisterNavigator::makeCellCurrent(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // Moving within the row must not make another row the editing row.
    QItemSelectionModel *selection = m_table->selectionModel();
    const bool blocked = selection->blockSignals(true);
    selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    selection->blockSignals(blocked);
    m_table->scrollTo(index);
    m_table->viewport()->update();
}

// Forward from Balance starts again at the first visible column rather than ending: with column 0
// visible, Balance gives 0.
int RegisterNavigator::columnBeside(int column, bool forward) const
{
    if (!forward)
        return previousVisibleColumn(column);
    return nextVisibleColumn(column == RegisterModel::BalanceColumn ? -1 : column);
}

// setCurrentIndex fires currentRowChanged only when the row changes, and that starts editing the
// new row. Going backward opens a payee cell on its memo line.
void RegisterNavigator::enterCell(int row, int column, bool forward, bool keepEditingRow)
{
    const QModelIndex cell = m_model->index(row, column);
    if (keepEditingRow)
        makeCellCurrent(cell);
    else
        m_table->setCurrentIndex(cell);
    openEditorAt(cell, !forward);
}

// The editor's value is written to the buffer before the move, so opening the next cell loses
// nothing.
void RegisterNavigator::advanceToNextField()
{
    const QModelIndex current = m_table->currentIndex();
    if (!current.isValid())
        return;
    commitOpenEditor();
    // Past the row's last field, Cleared included, the row is written.
    const int column = current.column();
    // From Balance this wraps to the first visible column; -1, and so a write, comes from Cleared
    // or when no visible column follows.
    const int target = column == RegisterModel::ClearedColumn ? -1 : columnBeside(column, true);
    if (target < 0)
        Q_EMIT commitRequested();
    else
        enterCell(current.row(), target, true, false);
}

// At the first visible column nothing moves, though the editor's value has been written.
void RegisterNavigator::advanceToPreviousField()
{
    const QModelIndex current = m_table->currentIndex();
    if (!current.isValid())
        return;
    commitOpenEditor();
    if (const int target = columnBeside(current.column(), false); target >= 0)
        enterCell(current.row(), target, false, false);
}

void RegisterNavigator::focusNextCell()
{
    focusCellBeside(true);
}

void RegisterNavigator::focusPreviousCell()
{
    focusCellBeside(false);
}

// At either end the editor stays open and nothing is written. Otherwise it closes with its value
// kept, and the row under edit stays.
void RegisterNavigator::focusCellBeside(bool forward)
{
    const QModelIndex current = m_table->currentIndex();
    if (!current.isValid())
        return;
    const int target = columnBeside(current.column(), forward);
    if (target < 0)
        return;
    closeOpenEditor(true);
    enterCell(current.row(), target, forward, true);
}

// Only the payee/memo editor closes after writing; any other stays open with its value in the
// buffer.
void RegisterNavigator::commitOpenEditor()
{
    const QModelIndex current = m_table->currentIndex();
    QWidget *editor = m_table->openEditor();
    if (!editor || !current.isValid())
        return;
    m_table->writeOpenEditor();
    if (RegisterDelegate::isPayeeMemoEditor(editor))
        Q_EMIT m_delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// Editing row -1 stands for the new row. Moving onto it from an existing row resets it first;
// already on it, its typing stays. An existing transaction row is loaded only when not already
// under edit, so returning to it keeps its typing; other rows change nothing.
void RegisterNavigator::startEditingRow(int row)
{
    if (m_model->isNewRow(row)) {
        if (m_model->editingRow() != -1)
            m_model->resetNewRow();
        m_model->setEditingRow(-1);
        return;
    }
    if (row != m_model->editingRow() && m_model->isTransactionRow(row)) {
        m_model->loadRowForEditing(row, m_model->rowAt(row).categoryName);
        m_model->setEditingRow(row);
    }
}

// Nothing on an empty model or a hidden new row. setCurrentIndex, unlike makeCellCurrent, lets a
// row change make the new row the row under edit.
void RegisterNavigator::selectNewRow()
{
    if (m_model->rowCount() == 0 || !m_model->showNewRow())
        return;
    const bool onTop = m_model->newRowPosition() == 0;
    if (onTop)
        m_table->scrollToTop();
    else
        m_table->scrollToBottom();
    m_table->setCurrentIndex(m_model->index(m_model->newRowPosition(), RegisterModel::DateColumn));
}

// Typing in an open editor is dropped and the new row starts empty; the table takes the focus
// before the Date editor opens so keys go to it.
void RegisterNavigator::beginNewTransaction()
{
    closeOpenEditor(false);
    m_model->resetNewRow();
    m_model->setEditingRow(-1);
    const QModelIndex date = m_model->index(m_model->newRowPosition(), RegisterModel::DateColumn);
    m_table->scrollTo(date);
    m_table->setCurrentIndex(date);
    m_model->refreshRow(date.row());
    m_table->setFocus();
    openEditorAt(date, false);
}

// Nothing on row 0 or without a current cell. An open line edit is given the text as well, as it
// shows its own copy; other editor kinds are not updated.
void RegisterNavigator::copyFromAbove()
{
    const QModelIndex current = m_table->currentIndex();
    if (!current.isValid() || current.row() == 0)
        return;
    const QVariant value = m_model->index(current.row() - 1, current.column()).data(Qt::EditRole);
    m_model->setData(current, value, Qt::EditRole);
    if (auto *edit = qobject_cast<QLineEdit *>(m_table->openEditor()))
        edit->setText(value.toString());
}

#include "register/registertableview.h"

#include "register/registerdelegate.h"
#include "register/registeredit.h"
#include "register/registermodel.h"
#include "register/registerscreen.h"

#include "register/smartdateedit.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QTimer>

RegisterTableView::RegisterTableView(RegisterScreen *screen, QWidget *parent)
    : QTableView(parent)
    , m_screen(screen)
{
}

void RegisterTableView::detachScreen()
{
    m_screen = nullptr;
}

const RegisterModel *RegisterTableView::registerModel() const
{
    return qobject_cast<const RegisterModel *>(model());
}

bool RegisterTableView::isEditing() const
{
    return state() == EditingState || (m_screen && m_screen->edit().isCellOpen());
}

QWidget *RegisterTableView::openEditor() const
{
    if (!m_screen || !registerModel())
        return nullptr;
    const QModelIndex cell = m_screen->edit().cellIndex(*registerModel());
    return cell.isValid() ? indexWidget(cell) : nullptr;
}

QWidget *RegisterTableView::showOpenCell()
{
    if (!m_screen || !registerModel() || !m_screen->edit().isCellOpen())
        return nullptr;
    if (QWidget *editor = openEditor())
        return editor;
    const QModelIndex cell = m_screen->edit().cellIndex(*registerModel());
    if (cell.isValid()) {
        // The row stays the row under edit; the editor shows the typing
        // kept in the buffer.
        setCurrentIndex(cell);
        QTableView::edit(cell);
        if (QWidget *editor = openEditor()) {
            continueTyping(editor);
            return editor;
        }
    }
    // Its row went away (the model tells what became of the typing), or
    // the cell takes no typing any more.
    m_screen->closeCell(false);
    return nullptr;
}

void RegisterTableView::continueTyping(QWidget *editor)
{
    // A new editor selects its text for typing over it; this one goes on
    // after what was typed. The date field selects its text after every key.
    QWidget *focus = editor;
    while (focus->focusProxy())
        focus = focus->focusProxy();
    auto *line = qobject_cast<QLineEdit *>(focus);
    if (auto *combo = qobject_cast<QComboBox *>(focus))
        line = combo->lineEdit();
    if (line && !qobject_cast<SmartDateEdit *>(line)) {
        line->deselect();
        line->end(false);
    }
}

void RegisterTableView::reset()
{
    QTableView::reset();
    // Once the view has taken the new rows in; a reload puts the cursor
    // back itself before then.
    if (m_screen)
        QTimer::singleShot(0, this, [this] { returnToRowUnderEdit(); });
}

void RegisterTableView::returnToRowUnderEdit()
{
    // Without a current cell the view would make its first row current when
    // it next takes the focus, and that row the row under edit: the typing
    // would go into another transaction.
    const RegisterModel *rows = registerModel();
    if (!currentIndex().isValid() && rows) {
        const int row = rows->editingRow() >= 0 ? rows->editingRow()
            : rows->isTypedInto()              ? rows->newRowPosition()
                                               : -1;
        const int column = m_screen->edit().isCellOpen() ? m_screen->edit().column() : m_currentColumn;
        if (row >= 0 && row < rows->rowCount())
            setCurrentIndex(rows->index(row, column));
    }
    showOpenCell();
}

void RegisterTableView::writeOpenEditor()
{
    if (QWidget *editor = openEditor())
        commitData(editor);
}

void RegisterTableView::commitData(QWidget *editor)
{
    QTableView::commitData(editor);
    if (m_screen && registerModel())
        m_screen->edit().cellWritten(*registerModel());
}

void RegisterTableView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // The view closes an open editor itself; a cell whose editor is away
    // (to be shown again) is left here.
    QTableView::currentChanged(current, previous);
    if (current.isValid())
        m_currentColumn = current.column();
    if (m_screen && registerModel() && m_screen->edit().isCellOpen()
        && current != m_screen->edit().cellIndex(*registerModel()))
        closeCell(false);
}

bool RegisterTableView::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // A register out of sight takes no typing: nothing would show the cell.
    if (!isVisible())
        return false;
    if (!m_screen || !registerModel() || openEditor() || index == m_screen->edit().cellIndex(*registerModel()))
        return QTableView::edit(index, trigger, event);
    // The cell is open from before the editor takes its first key, so that
    // Escape goes back to the text as it stood.
    m_screen->edit().openCell(*registerModel(), index.column());
    const bool edited = QTableView::edit(index, trigger, event);
    if (!indexWidget(index))
        m_screen->closeCell(false);
    return edited;
}

bool RegisterTableView::isInsidePayeeMemoEditor(const QWidget *widget)
{
    for (const QWidget *ancestor = widget; ancestor; ancestor = ancestor->parentWidget()) {
        if (RegisterDelegate::isPayeeMemoEditor(ancestor))
            return true;
    }
    return false;
}

bool RegisterTableView::event(QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *keyEvent = static_cast<QKeyEvent *>(event);
        const bool tab = keyEvent->key() == Qt::Key_Tab && !keyEvent->modifiers().testFlag(Qt::ShiftModifier);
        const bool backTab = keyEvent->key() == Qt::Key_Backtab
            || (keyEvent->key() == Qt::Key_Tab && keyEvent->modifiers().testFlag(Qt::ShiftModifier));
        if ((tab || backTab) && !isInsidePayeeMemoEditor(QApplication::focusWidget())) {
            QKeyEvent arrow(QEvent::KeyPress, tab ? Qt::Key_Right : Qt::Key_Left, Qt::NoModifier);
            QTableView::keyPressEvent(&arrow);
            if (model() && (model()->flags(currentIndex()) & Qt::ItemIsEditable))
                edit(currentIndex());
            return true;
        }
    }
    return QTableView::event(event);
}

void RegisterTableView::keyPressEvent(QKeyEvent *event)
{
    const QModelIndex current = currentIndex();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab && forwardToOpenEditor(event))
        return;
    const bool noCommandModifier = !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (noCommandModifier && (event->key() == Qt::Key_Space || event->key() == Qt::Key_C) && current.isValid()
        && current.column() == RegisterModel::ClearedColumn) {
        if (m_screen)
            m_screen->toggleClearedAt(current.row());
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Backtab
        || (event->key() == Qt::Key_Tab && modifiers.testFlag(Qt::ShiftModifier))) {
        if (m_screen)
            m_screen->focusPreviousCell();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Tab) {
        if (m_screen)
            m_screen->focusNextCell();
        event->accept();
        return;
    }
    const bool plainReturn = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (modifiers & ~Qt::KeypadModifier) == Qt::NoModifier;
    const auto *registerModel = qobject_cast<const RegisterModel *>(model());
    if (plainReturn && registerModel && registerModel->isSplitAmountCell(current)) {
        if (m_screen)
            m_screen->focusNextCell();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

bool RegisterTableView::forwardToOpenEditor(QKeyEvent *event)
{
    // A key the editor passes on comes back up here: then it is the table's.
    if (m_forwardingKey)
        return false;
    QWidget *editor = showOpenCell();
    if (!editor)
        return false;
    // The typing goes on where the person sees it, also after the wheel
    // scrolled its row out of sight.
    scrollTo(m_screen->edit().cellIndex(*registerModel()));
    updateEditorGeometries();
    // The table can hold the keys while its cell's editor is open, after the
    // window was activated again; a new editor would start the cell over.
    QWidget *target = editor->focusWidget();
    if (!target || !editor->isAncestorOf(target)) {
        target = editor;
        while (target->focusProxy())
            target = target->focusProxy();
    }
    target->setFocus(Qt::OtherFocusReason);
    const QScopedValueRollback forwarding(m_forwardingKey, true);
    QCoreApplication::sendEvent(target, event);
    event->accept();
    return true;
}

bool RegisterTableView::focusNextPrevChild(bool next)
{
    // Hidden with the focus, the table hands it on: no cell opens.
    if (!m_screen || !isVisible())
        return QTableView::focusNextPrevChild(next);
    if (isInsidePayeeMemoEditor(QApplication::focusWidget()))
        return m_screen->focusNextPrevChild(next);
    if (next)
        m_screen->focusNextCell();
    else
        m_screen->focusPreviousCell();
    return true;
}

void RegisterTableView::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Only the person closes an editor this way (a move, a commit, Escape,
    // a command): the cell is closed, Escape putting back its text.
    const bool revert = hint == QAbstractItemDelegate::RevertModelCache;
    if (hint != QAbstractItemDelegate::EditNextItem && hint != QAbstractItemDelegate::EditPreviousItem) {
        QTableView::closeEditor(editor, hint);
        closeCell(revert);
        return;
    }
    const bool forward = hint == QAbstractItemDelegate::EditNextItem;
    const QPersistentModelIndex cell = currentIndex();
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    closeCell(false);
    // At once, as the view itself would: keys queued behind the Tab belong
    // in the next cell's editor, not in the table or the cell just left.
    if (!m_screen || !cell.isValid())
        return;
    m_screen->makeCellCurrent(cell);
    if (forward)
        m_screen->focusNextCell();
    else
        m_screen->focusPreviousCell();
}

void RegisterTableView::closeCell(bool revert)
{
    if (m_screen)
        m_screen->closeCell(revert);
}

QModelIndex RegisterTableView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex result = QTableView::moveCursor(cursorAction, modifiers);
    if (result.isValid() && result.column() == RegisterModel::BalanceColumn)
        return result.sibling(result.row(), RegisterModel::ClearedColumn);
    return result;
}

void RegisterTableView::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    const int shrunkBy = event->oldSize().height() - event->size().height();
    const QModelIndex current = currentIndex();
    if (shrunkBy <= 0 || event->oldSize().height() < 0 || !current.isValid())
        return;
    const QRect cell = visualRect(current);
    const int height = viewport()->height();
    if (cell.isValid() && cell.top() < height + shrunkBy && cell.bottom() >= height)
        scrollTo(current, EnsureVisible);
}

/*
 * Tracks the single register cell open for typing and the text it held when opened. openCell takes
 * that snapshot. cellWritten takes it again after the editor writes. cellIndex finds where the
 * cell sits now. closeCell can write the snapshot back before forgetting the cell.
 */
#include "register/registeredit.h"

RegisterEdit::Row RegisterEdit::rowUnderEdit(const RegisterModel &model)
{
    const int row = model.editingRow();
    if (row < 0)
        return Row();
    return Row{true, model.isTransactionRow(row) ? model.rowAt(row).transaction.id : QString()};
}

void RegisterEdit::openCell(const RegisterModel &model, int column)
{
    const Row row = rowUnderEdit(model);
    if (m_column == column && m_row == row)
        return;
    m_column = column;
    m_row = row;
    m_textAtOpen = model.bufferText(column);
    m_categoryIdAtOpen = model.buffer().categoryId;
    m_memoAtOpen.reset();
    if (column == RegisterModel::PayeeColumn && model.twoLineMode())
        m_memoAtOpen = model.buffer().memo;
}

void RegisterEdit::cellWritten(const RegisterModel &model)
{
    const int column = m_column;
    if (column < 0)
        return;
    // Clearing the column first makes openCell see a different cell, so it snapshots the current
    // buffer instead of returning early.
    m_column = -1;
    openCell(model, column);
}

void RegisterEdit::closeCell(RegisterModel *model, bool revert)
{
    const QModelIndex cell = model ? cellIndex(*model) : QModelIndex();
    if (revert && cell.isValid()) {
        model->setBufferText(m_column, m_textAtOpen);
        if (m_column == RegisterModel::CategoryColumn)
            model->buffer().categoryId = m_categoryIdAtOpen;
        if (m_memoAtOpen)
            model->buffer().memo = *m_memoAtOpen;
        model->refreshRow(cell.row());
    }
    m_column = -1;
    m_row = Row();
}

QModelIndex RegisterEdit::cellIndex(const RegisterModel &model) const
{
    if (m_column < 0 || rowUnderEdit(model) != m_row)
        return QModelIndex();
    // While the new row is edited editingRow is negative, so its place comes from newRowPosition
    // instead.
    const int row = m_row.existing ? model.editingRow() : model.newRowPosition();
    return row >= 0 ? model.index(row, m_column) : QModelIndex();
}

#pragma once

#include "register/registermodel.h"

#include <QModelIndex>
#include <QString>

#include <optional>

// The cell the person has open for typing in the register: on which row
// (by its transaction, none for the new row) and in which column, with the
// cell's text as it stood when it was opened, for Escape to go back to.
// What is typed goes into the model's buffer as it is typed, so it outlives
// the editor that shows it. Only the person's steps close the cell (moving
// to another cell or row, a commit, Escape, a command that says what
// becomes of the typing); an editor closed by anything else, such as the
// rows being sorted under it, opens again on the same cell and text.
class RegisterEdit
{
public:
    bool isCellOpen() const { return m_column >= 0; }
    int column() const { return m_column; }
    // Opens the cell at this column of the row under edit; the same cell
    // again changes nothing.
    void openCell(const RegisterModel &model, int column);
    // The open cell's editor wrote its value into the row: Escape goes
    // back to that value from now on.
    void cellWritten(const RegisterModel &model);
    // The open cell where the model lists it now; invalid when no cell is
    // open or its row is no longer the row under edit.
    QModelIndex cellIndex(const RegisterModel &model) const;

private:
    // A cell closes only through RegisterScreen::closeCell, which makes the
    // read the register held back while the cell was open.
    friend class RegisterScreen;
    // `revert` puts back the cell's text as it was when it was opened.
    void closeCell(RegisterModel *model, bool revert);

    // Which row is under edit: an existing one, by its transaction, or
    // the new row.
    struct Row
    {
        bool existing = false;
        QString transactionId;
        bool operator==(const Row &) const = default;
    };
    static Row rowUnderEdit(const RegisterModel &model);

    int m_column = -1;
    Row m_row;
    QString m_textAtOpen;
    QString m_categoryIdAtOpen;
    // The two-line payee cell holds the memo too.
    std::optional<QString> m_memoAtOpen;
};

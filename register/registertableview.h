#pragma once

#include <QPointer>
#include <QTableView>

class RegisterModel;
class RegisterScreen;

// The register's table: Tab and Shift+Tab move from cell to cell with the
// editor opened, the cursor never rests on the Balance column, and Clr
// toggling and deferred editor moves go back to the screen. It shows the
// cell the person has open (RegisterEdit): keys reaching the table go to
// that cell's editor, opened again when the rows were replaced under it.
class RegisterTableView : public QTableView
{
    Q_OBJECT

public:
    explicit RegisterTableView(RegisterScreen *screen, QWidget *parent = nullptr);

    // True while the person has a cell open for typing, its editor shown
    // or about to be shown again.
    bool isEditing() const;
    // The editor of the cell open for typing (also while scrolled out of
    // sight), or nullptr.
    QWidget *openEditor() const;
    // Writes the open editor's value into the row under edit; Escape goes
    // back to it from then on.
    void writeOpenEditor();
    // The editor of the cell open for typing, opened again on the same
    // cell and text when something other than the person closed it (the
    // rows sorted under it); nullptr when no cell is open.
    QWidget *showOpenCell();
    // Opens the cell's editor: the view's own slot, which the override
    // below would hide.
    void edit(const QModelIndex &index) { QTableView::edit(index); }
    // Closes the open cell through the screen; for a cell whose editor is
    // away (a shown editor closes through the delegate, which comes here).
    void closeCell(bool revert);
    // True when the widget is or sits inside the two-line payee/memo editor.
    static bool isInsidePayeeMemoEditor(const QWidget *widget);
    // The screen is being destroyed: QWidget's destructor still closes the
    // open editor, and the screen part of the object is gone by then.
    void detachScreen();

public Q_SLOTS:
    // The rows changed all at once: an editor open on them is gone.
    void reset() override;

protected Q_SLOTS:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void commitData(QWidget *editor) override;

protected:
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    // A table made shorter (a message taking a second line under it) keeps
    // the current cell in view when it was.
    void resizeEvent(QResizeEvent *event) override;

private:
    const RegisterModel *registerModel() const;
    // Puts the cursor of an editor opened again after its text.
    static void continueTyping(QWidget *editor);
    // After all rows changed: the cursor back on the row under edit, its
    // open cell shown again.
    void returnToRowUnderEdit();
    // Hands a key that reached the table to the cell's open editor. False
    // when no editor is open or the editor passed the key on.
    bool forwardToOpenEditor(QKeyEvent *event);

    QPointer<RegisterScreen> m_screen;
    bool m_forwardingKey = false;
    int m_currentColumn = 0;
};

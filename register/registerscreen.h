#pragma once

#include "data/account.h"
#include "data/transaction.h"
#include "register/registercommitbuilder.h"
#include "register/registeredit.h"
#include "register/registerfilter.h"
#include "register/registerplace.h"

#include <QWidget>

class AppState;
class OpeningBalanceBanner;
class QLabel;
class RegisterColumnLayout;
class RegisterDelegate;
class RegisterHeader;
class RegisterLoader;
class RegisterModel;
class RegisterNavigator;
class RegisterStatusLine;
class RegisterTableView;

// One account's register page: header with balances and commands, the
// liability sign banner, the table typed into like a paper check register,
// and a status line. Shows every change it makes itself by putting the
// written rows in place, without reading the whole account again, and
// never waits for a read. It wires parts with a job each: the header, the
// loader (reading the rows), the column layout store, the navigator (keys,
// fields and the row under edit), the commit builder (the rows to write),
// the opening-balance banner and the status line.
class RegisterScreen : public QWidget
{
    Q_OBJECT

public:
    explicit RegisterScreen(AppState *app, QWidget *parent = nullptr);
    ~RegisterScreen() override;

    // Shows the account; the same account again is read again, an open
    // cell closing with its typing kept in the row. An empty id lets the
    // account go.
    void setAccount(const QString &accountId);
    QString accountId() const { return m_accountId; }
    // Safe at any moment: while a cell editor is open the reload runs when
    // it closes. A half-typed new row survives, and the cursor stays on the
    // same transaction or on the new row. While the rest of the account is
    // being read, the read starts again, newest rows first.
    void reload();
    // True while the newest rows are listed and the rest are still read.
    bool readingEarlierRows() const;
    // Shows rows this screen has just written: `before` as the rows were
    // held, `ids` the transactions written (other accounts' legs included,
    // they are left out). Reads those rows only; falls back to reload()
    // while an editor is open or a reload waits. While the rest of the
    // account is being read, a change that reaches rows not read yet shows
    // when they arrive.
    void showLocalChange(const QList<Transaction> &before, const QStringList &ids);
    // The one way an open cell closes, whatever closes it (a commit, Escape,
    // a move, a sort, an editor that could not open, a command): `revert`
    // puts back the text the cell had when it was opened. The read held
    // back while the cell was open is made once the view has let its
    // editor go, unless another cell is open by then.
    void closeCell(bool revert);
    void showStatus(const QString &text, int milliseconds);

    RegisterModel *model() const { return m_model; }
    // The cell the person has open for typing.
    RegisterEdit &edit() { return m_edit; }
    RegisterTableView *table() const { return m_table; }
    RegisterDelegate *delegate() const { return m_delegate; }
    RegisterFilter filter() const { return m_filter; }
    RegisterLoader *loader() const { return m_loader; }

    void beginNewTransaction();
    void commitOpenEditor();
    void focusNextCell();
    void focusPreviousCell();
    // Makes the cell current without changing the row under edit.
    void makeCellCurrent(const QModelIndex &index);
    void toggleClearedAt(int row);
    void deleteRow(int row);
    void duplicateRow(int row);
    void editRowInDialog(int row);
    void editSplitsForRow(int row);
    void showDetailsForRow(int row);
    void memorizeRow(int row);
    void selectNewRow();
    // Fills the new row from the payee's last transaction (completer choice).
    void autofillFromPayee(int row, const QString &payee);

    // Inside the two-line payee/memo editor Tab goes payee, memo, next cell.
    bool focusNextPrevChild(bool next) override;

    // What the person typed and has not saved, for a command that must say
    // what becomes of it (closing the window).
    bool hasTyping() const;
    // Saves the typing as Ctrl+Return does; false when it was refused or
    // failed, which the register then says.
    bool saveTyping();
    // Lets the typing go: the row under edit shows what is stored.
    void discardTyping();
    // Closes the open cell, if any, its typing kept in the row.
    void closeOpenCell();

Q_SIGNALS:
    void newTransactionRequested(const QString &accountId);
    void editTransactionRequested(const QString &transactionId);
    void reconcileRequested(const QString &accountId);
    void editAccountRequested(const QString &accountId);
    void errorMessage(const QString &text);
    // The rows shown now include every change this screen wrote, or will
    // once the rows being read arrive: the change signals of those writes
    // need no reload.
    void localChangesShown();
    // The account's rows are being read off the window's thread, or no longer.
    void busyChanged(bool busy);

public Q_SLOTS:
    void onContextMenu(const QPoint &pos);
    void commitCurrentRow();
    void deleteCurrentRow();
    void copyFromAbove();
    void advanceToNextField();
    void advanceToPreviousField();
    void startEditingRow(int row);
    void newTransactionDialog();
    void presentNewTransactionDialog(const Transaction *seed, bool seedFromInlineRow);
    void editNewRowInDialog();
    void showHeaderContextMenu(const QPoint &pos);
    void resetColumnLayout();

private:
    // Flips the cleared mark of a listed row; false when refused or failed.
    bool flipClearedOf(const Transaction &listed, bool evenReconciled);
    // Reads the account through the loader; `reload`: the same account
    // again, whose rows stay listed until the new ones come.
    void load(bool reload);
    // The read held back while a cell was open, if any and none is open now.
    void makeHeldRead();
    void setupUi();
    void setupTable();
    void connectSignals();
    void applyDisplayPreferences(bool twoLine);
    void updateFilterButton();
    void openFilterDialog();
    void updateSummary();

    // A transaction row with a stored record: not the opening balance still
    // held on the account.
    bool isStoredTransactionRow(int row) const;
    // A copy of the row's transaction (empty for other rows): prompts run
    // event loops in which a reload replaces the rows.
    Transaction transactionAt(int row) const;
    // Makes the cell in this column of the row under edit current again,
    // found where it is listed now.
    void returnToRowUnderEdit(int column);
    // Writes the row under edit; false when refused or failed.
    bool commitRow();
    // Shows why the row cannot be written; true when it can.
    bool showRefusal(const RegisterCommitBuilder::Commit &commit);
    bool commitNewRow(const RegisterCommitBuilder &builder, const RegisterCommitBuilder::Commit &commit, int column);
    bool commitEditedRow(const RegisterCommitBuilder &builder, const RegisterCommitBuilder::Commit &commit,
        int column);
    // Tells that the transaction typed into went away meanwhile.
    void showEditedTransactionGone(const QString &payee);
    // The row's category text when it names no chosen category, else empty.
    QString typedCategoryText() const;

    AppState *m_app;
    QString m_accountId;
    RegisterFilter m_filter;
    bool m_reloadPending = false;
    RegisterEdit m_edit;
    RegisterPlace m_replacedPlace;
    // Up to this many rows are sorted here, at once.
    static constexpr int kSortHereRows = 20000;

    RegisterHeader *m_header = nullptr;
    OpeningBalanceBanner *m_banner = nullptr;
    RegisterTableView *m_table = nullptr;
    RegisterModel *m_model = nullptr;
    RegisterDelegate *m_delegate = nullptr;
    RegisterLoader *m_loader = nullptr;
    RegisterColumnLayout *m_layout = nullptr;
    RegisterNavigator *m_navigator = nullptr;
    RegisterStatusLine *m_statusLine = nullptr;
    QLabel *m_loadingLabel = nullptr;
};

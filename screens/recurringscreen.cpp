/*
 * Shows the recurring rules in a sortable table, with a count of due rules beside the title, and
 * turns each button, double-click and context-menu action into a call on RecurringService.
 * Single-rule actions take the rule from the model row at the view's current index, write through
 * the service, let WriteResultPrompt report a refusal, and fall back to a warning naming the rule.
 * Each path that may have changed rules calls refresh, which reloads the model from listAll and
 * resets the due label. transactionsChanged is emitted only when something was posted.
 */
#include "screens/recurringscreen.h"

#include "app/appstate.h"
#include "data/accountrepository.h"
#include "data/userwrite.h"
#include "register/userprompts.h"
#include "register/wrappingrowlayout.h"
#include "register/writeresultprompt.h"
#include "screens/recurringformdialog.h"
#include "screens/recurringmodel.h"
#include "screens/screentext.h"
#include "services/recurringservice.h"
#include "ui/listcolumnfit.h"
#include "ui/palettehelpers.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

RecurringScreen::RecurringScreen(AppState *app, QWidget *parent)
    : QWidget(parent)
    , m_app(app)
{
    RecurringService *service = app->recurringService();
    // The model is given a function rather than a date, so each time it asks for today it gets the
    // service's current date. The lambda captures the raw service pointer, so the service must
    // outlive this model.
    m_model = new RecurringModel(app->accountRepository(), [service] { return service->today(); }, this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);

    // Too narrow for the title beside the buttons (a large font, a long
    // translation), the buttons move to the lines below it.
    auto *header = new WrappingRowLayout;
    auto *heading = new QWidget(this);
    auto *headingRow = new QHBoxLayout(heading);
    headingRow->setContentsMargins(0, 0, 0, 0);
    auto *title = new QLabel(tr("Recurring Transactions"), this);
    applyFontRoleWithWeight(title, 4, 700);
    headingRow->addWidget(title);
    m_dueLabel = new QLabel(this);
    m_dueLabel->setObjectName(QStringLiteral("dueLabel"));
    applyFontRoleWithWeight(m_dueLabel, 0, 700);
    headingRow->addWidget(m_dueLabel);
    headingRow->addStretch();
    header->addWidget(heading, 1);
    auto *confirmAllButton = new QPushButton(tr("Confirm All Due"), this);
    confirmAllButton->setObjectName(QStringLiteral("confirmAllDueButton"));
    auto *nextSevenButton = new QPushButton(tr("Enter Next 7 Days"), this);
    nextSevenButton->setObjectName(QStringLiteral("enterNextSevenDaysButton"));
    auto *newButton = new QPushButton(tr("New Recurring"), this);
    newButton->setObjectName(QStringLiteral("newRecurringButton"));
    header->addWidget(confirmAllButton);
    header->addWidget(nextSevenButton);
    header->addWidget(newButton);
    layout->addLayout(header);

    m_view = new QTableView(this);
    m_view->setModel(m_model);
    m_view->setAlternatingRowColors(true);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->verticalHeader()->hide();
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setSortingEnabled(true);
    // Sorting starts on the next due date, earliest first. The row numbers used by showEditForm
    // and currentRule are model rows.
    m_view->sortByColumn(RecurringModel::NextDueColumn, Qt::AscendingOrder);
    // Amounts, dates and marks whole; short of room the account gives way
    // first, then the frequency, the payee last.
    new ListColumnFit(m_view, {RecurringModel::PayeeColumn, RecurringModel::FrequencyColumn,
                               RecurringModel::AccountColumn}, this);
    layout->addWidget(m_view, 1);

    connect(confirmAllButton, &QPushButton::clicked, this, &RecurringScreen::confirmAllDue);
    connect(nextSevenButton, &QPushButton::clicked, this, &RecurringScreen::enterNextSevenDays);
    connect(newButton, &QPushButton::clicked, this, &RecurringScreen::showNewForm);
    // Double-clicking a row opens its edit form. A double-click on empty space gives an invalid
    // index and does nothing.
    connect(m_view, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        if (index.isValid())
            showEditForm(index.row());
    });
    connect(m_view, &QTableView::customContextMenuRequested, this, &RecurringScreen::onContextMenu);
}

void RecurringScreen::refresh()
{
    RecurringService *service = m_app->recurringService();
    m_model->setRules(service->listAll());
    const int due = service->pendingCount();
    // With no rule due, the text and the colour are both cleared. With 3 due, the label reads "(3
    // due)" in the success colour.
    if (due < 1) {
        m_dueLabel->clear();
        // The style is passed as a function returning the sheet. An empty sheet removes the colour
        // set while rules were due.
        setThemedStyleSheet(m_dueLabel, [] { return QString(); });
    } else {
        m_dueLabel->setText(tr("(%1 due)").arg(due));
        setThemedStyleSheet(m_dueLabel,
                            [] { return QStringLiteral("color: %1;").arg(successTextColor().name(QColor::HexRgb)); });
    }
}

std::unique_ptr<QMenu> RecurringScreen::contextMenuFor(const QModelIndex &index)
{
    // A right-click on empty space gives an invalid index, so no menu is built and onContextMenu
    // shows nothing.
    if (!index.isValid())
        return nullptr;
    const int row = index.row();
    const RecurringTransaction rule = m_model->ruleAt(row);
    const bool due = m_model->isDue(rule);

    auto menu = std::make_unique<QMenu>(this);
    // Edit uses the row that was clicked. Confirm, Skip, Enter Early and Delete act through
    // currentRule, on the view's current row.
    connect(menu->addAction(tr("&Edit")), &QAction::triggered, this, [this, row] { showEditForm(row); });
    QAction *confirm = menu->addAction(tr("&Confirm"));
    confirm->setEnabled(due);
    connect(confirm, &QAction::triggered, this, &RecurringScreen::confirmSelected);
    QAction *skip = menu->addAction(tr("&Skip"));
    skip->setEnabled(due);
    connect(skip, &QAction::triggered, this, &RecurringScreen::skipSelected);
    QAction *early = menu->addAction(tr("Enter &Early..."));
    // Enter Early is offered only for an active rule whose next due date is after the service's
    // today, that is, one not yet due.
    early->setEnabled(rule.isActive && rule.nextDueDate > m_app->recurringService()->today());
    connect(early, &QAction::triggered, this, &RecurringScreen::enterEarlySelected);
    menu->addSeparator();
    connect(menu->addAction(tr("&Delete")), &QAction::triggered, this, &RecurringScreen::deleteSelected);
    return menu;
}

void RecurringScreen::onContextMenu(const QPoint &pos)
{
    // exec blocks until the menu closes. The menu is destroyed when this pointer leaves scope.
    const std::unique_ptr<QMenu> menu = contextMenuFor(m_view->indexAt(pos));
    if (menu)
        menu->exec(m_view->viewport()->mapToGlobal(pos));
}

bool RecurringScreen::currentRule(RecurringTransaction &rule) const
{
    const QModelIndex current = m_view->currentIndex();
    // The row is checked against rowCount as well, so a current index left past the end by a
    // shorter reload returns false instead of reading a missing rule.
    if (!current.isValid() || current.row() >= m_model->rowCount())
        return false;
    rule = m_model->ruleAt(current.row());
    return true;
}

void RecurringScreen::reportFailure(const QString &title, const QString &text)
{
    UserPrompts::current()->warning(this, title, plainTextMessage(text));
}

void RecurringScreen::confirmRule(const RecurringTransaction &rule)
{
    // The rule passed is the one shown. On success, listeners are told that transactions changed.
    const WriteResult result = m_app->recurringService()->confirmShown(rule);
    if (result == WriteResult::Written) {
        Q_EMIT transactionsChanged();
    } else if (!reportRefusal(result)) {
        reportFailure(tr("Confirm Failed"),
            tr("\"%1\" could not be entered. Check its account, its dates and its transfer account.").arg(rule.payee));
    }
    // The list is reloaded whatever the outcome, so the rule's next due date and the due count
    // stay current.
    refresh();
}

bool RecurringScreen::reportRefusal(WriteResult result)
{
    return WriteResultPrompt::reportRefusal(result, WriteResultPrompt::Subject::RecurringRule, this);
}

void RecurringScreen::confirmSelected()
{
    RecurringTransaction rule;
    if (currentRule(rule))
        confirmRule(rule);
}

void RecurringScreen::enterEarlySelected()
{
    RecurringTransaction rule;
    if (!currentRule(rule))
        return;
    const QString question = tr("Enter \"%1\" now, dated %2? The transaction is dated its due date and you can edit "
                                "or delete it later.")
                                 .arg(rule.payee, languageDateText(rule.nextDueDate.startOfDay(), tr("MMM d, yyyy")));
    // Only a yes runs the post, which goes through the same confirmRule path as Confirm and dates
    // the transaction at the rule's next due date.
    if (UserPrompts::current()->askYesNo(this, tr("Enter Early"), plainTextMessage(question)))
        confirmRule(rule);
}

void RecurringScreen::skipSelected()
{
    RecurringTransaction rule;
    if (!currentRule(rule))
        return;
    const WriteResult result = m_app->recurringService()->skipShown(rule);
    // The database's failure reason is added to the message when there is one; an empty reason
    // gives the shorter text.
    if (result != WriteResult::Written && !reportRefusal(result)) {
        const QString reason = WriteResultPrompt::failureReason(m_app->database());
        reportFailure(tr("Skip Failed"),
            reason.isEmpty() ? tr("\"%1\" could not be skipped.").arg(rule.payee)
                             : tr("\"%1\" could not be skipped: %2.").arg(rule.payee, reason));
    }
    refresh();
}

void RecurringScreen::deleteSelected()
{
    RecurringTransaction rule;
    if (!currentRule(rule))
        return;
    // Declining the question leaves the rule untouched, and nothing is reloaded.
    if (!UserPrompts::current()->askYesNo(this, tr("Delete"),
            plainTextMessage(tr("Delete recurring \"%1\"?").arg(rule.payee))))
        return;
    const WriteResult result = m_app->recurringService()->deleteShown(rule);
    if (result != WriteResult::Written && !reportRefusal(result)) {
        const QString reason = WriteResultPrompt::failureReason(m_app->database());
        reportFailure(tr("Delete Failed"),
            reason.isEmpty() ? tr("\"%1\" could not be deleted.").arg(rule.payee)
                             : tr("\"%1\" could not be deleted: %2.").arg(rule.payee, reason));
    }
    refresh();
}

void RecurringScreen::reportSaveFailure()
{
    const QString reason = WriteResultPrompt::failureReason(m_app->database());
    reportFailure(tr("Save Failed"),
        reason.isEmpty()
            ? tr("The recurring transaction could not be saved, so nothing was changed.\n\nYour entries are still in "
                 "the form.")
            : tr("The recurring transaction could not be saved: %1. Nothing was changed.\n\nYour entries are still "
                 "in the form.")
                  .arg(reason));
}

void RecurringScreen::showNewForm()
{
    // The dialog lives outside the loop, so each reopening keeps what was typed.
    RecurringFormDialog dialog(m_app, this);
    // A failed save reopens the form with everything typed in it; an account
    // deleted meanwhile ends it.
    while (UserPrompts::current()->runDialog(&dialog) == QDialog::Accepted) {
        const WriteResult result = m_app->recurringService()->insertRule(dialog.recurring());
        // The loop ends on a written rule or a refusal already reported. Only an unreported
        // failure shows the save warning and runs the form again.
        if (result == WriteResult::Written || reportRefusal(result))
            break;
        reportSaveFailure();
    }
    refresh();
}

void RecurringScreen::showEditForm(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    const RecurringTransaction original = m_model->ruleAt(row);
    RecurringFormDialog dialog(m_app, original, this);
    // A failed save reopens the form with everything typed in it; a rule
    // changed or deleted meanwhile (a posting while the form was open, say)
    // is not written over, and the form ends.
    while (UserPrompts::current()->runDialog(&dialog) == QDialog::Accepted) {
        // The original rule goes with the edit so the service can refuse to write over a rule that
        // changed since the form opened.
        const WriteResult result = m_app->recurringService()->updateShown(dialog.recurring(), original);
        if (result == WriteResult::Written || reportRefusal(result))
            break;
        reportSaveFailure();
    }
    refresh();
}

void RecurringScreen::confirmAllDue()
{
    RecurringService *service = m_app->recurringService();
    // The count is taken before posting. With 5 due and 3 posted, the shortfall is reported,
    // listeners are told, and the list reloads. With 0 due and 0 posted, nothing happens.
    const int due = service->pendingCount();
    const int posted = service->confirmAllDue();
    if (posted < due)
        reportUnposted();
    if (posted > 0)
        Q_EMIT transactionsChanged();
    // A rule that failed may have been set aside: show its state too.
    if (posted > 0 || posted < due)
        refresh();
}

void RecurringScreen::enterNextSevenDays()
{
    if (!UserPrompts::current()->askYesNo(this, tr("Enter Next 7 Days"),
            tr("Enter all recurring transactions due in the next 7 days? They are dated their due dates and you can "
               "edit or delete them later.")))
        return;
    RecurringService *service = m_app->recurringService();
    // The window reaches seven days past the service's today, including that day.
    const QDate through = service->today().addDays(7);
    const int posted = service->postDueThrough(through);
    // Whatever is still due by then could not be entered.
    const QList<RecurringTransaction> rules = service->listAll();
    const bool leftBehind = std::any_of(rules.cbegin(), rules.cend(), [&through](const RecurringTransaction &rule) {
        // Rules with a broken next due date are left out, so they are not counted as failures of
        // this run.
        return rule.isActive && !RecurringService::isBrokenDate(rule.nextDueDate) && rule.nextDueDate <= through;
    });
    if (leftBehind)
        reportUnposted();
    if (posted > 0)
        Q_EMIT transactionsChanged();
    // Nothing is reloaded when nothing was posted and nothing was left behind.
    if (posted > 0 || leftBehind)
        refresh();
}

void RecurringScreen::reportUnposted()
{
    // A failed write rolled the whole run back.
    const QString reason = m_app->recurringService()->failureReason();
    // A reason from the service gets its own post-failed message. Without one, the general message
    // asks the user to check accounts, dates and transfer accounts.
    if (!reason.isEmpty()) {
        reportFailure(tr("Confirm Failed"), RecurringService::postFailedMessage(reason));
        return;
    }
    reportFailure(tr("Confirm Failed"),
        tr("Some recurring transactions could not be entered. Check their accounts, dates and transfer accounts."));
}

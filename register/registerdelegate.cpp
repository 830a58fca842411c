/*
 * Builds the register table's cell editors and paints its cells in two-line mode. createEditor()
 * makes a date field, a payee line (or a payee-and-memo pair in two-line mode), a category combo,
 * right-aligned amount lines or plain lines. It tags each editor with its row and connects it so
 * every keystroke goes straight into the model's edit buffer. setEditorData() shows the buffer
 * again, and setModelData() stores the final value, with payee autofill on the new row. Payee and
 * category lists are cached and rebuilt on next use after repository change signals. The event
 * filter takes the register's command keys back from editors and completion lists.
 */
#include "register/registerdelegate.h"

#include "app/appstate.h"
#include "app/uiprefs.h"
#include "data/accountrepository.h"
#include "data/categoryrepository.h"
#include "data/money.h"
#include "data/transactionrepository.h"
#include "register/dateentry.h"
#include "register/registercombobox.h"
#include "register/registerlineedit.h"
#include "register/registernavigator.h"
#include "register/registermodel.h"
#include "register/smartdateedit.h"
#include "register/tabcompleter.h"
#include "register/transactionactions.h"
#include "ui/palettehelpers.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QKeyEvent>
#include <QPainter>
#include <QStringListModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// A widget carrying this property is a cell editor and holds its model row; editorRow() gives -1
// for any widget without it.
const char kEditorRowProperty[] = "lumoRegisterEditorRow";
// Holds the item data, the category id, of the combo's current item.
const char kCategoryIdProperty[] = "_lumoCategoryId";

// The buffer's text in an editor that may show it already (the typing
// goes into the buffer as it is typed): the cursor and selection stay.
void showText(QLineEdit *edit, const QString &text)
{
    // Setting the same text again would move the cursor to the end and drop the selection the
    // person is working with.
    if (edit->text() != text)
        edit->setText(text);
}

void markEditor(QWidget *editor, int row)
{
    editor->setProperty(kEditorRowProperty, row);
}

RegisterModel *registerModel(const QAbstractItemModel *model)
{
    // Delegate callbacks get a const model; the result is null when the model is no RegisterModel,
    // and every caller checks for that.
    return qobject_cast<RegisterModel *>(const_cast<QAbstractItemModel *>(model));
}

} // namespace

RegisterDelegate::RegisterDelegate(AppState *app, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_app(app)
    , m_payees(new QStringListModel(this))
{
    // Change signals only mark the lists stale; the next editor that needs a list rebuilds it, so
    // a burst of changes costs one rebuild.
    const auto payeesChanged = [this] { m_payeesStale = true; };
    connect(app->transactionRepository(), &TransactionRepository::transactionsChanged, this, payeesChanged);
    connect(app->accountRepository(), &AccountRepository::accountsChanged, this, payeesChanged);
    connect(app->categoryRepository(), &CategoryRepository::categoriesChanged, this,
        [this] { m_categoriesStale = true; });
}

void RegisterDelegate::setAccountId(const QString &accountId)
{
    if (accountId != m_accountId)
        m_payeesStale = true; // the own account is left out of the transfer payees
    m_accountId = accountId;
}

QStringListModel *RegisterDelegate::payeeModel() const
{
    if (m_payeesStale) {
        // Rebuilt from every distinct stored payee plus the transfer payees of the listed
        // accounts, on first use after a change or an account switch.
        m_payees->setStringList(TransactionActions::withTransferPayees(
            m_app->transactionRepository()->distinctPayees(), m_app->accountRepository()->listAll(), m_accountId));
        m_payeesStale = false;
    }
    return m_payees;
}

const QList<CategoryItem> &RegisterDelegate::categoryItemList() const
{
    if (m_categoriesStale) {
        m_categoryItems = categoryItems(m_app->categoryRepository());
        m_categoriesStale = false;
    }
    return m_categoryItems;
}

bool RegisterDelegate::eventFilter(QObject *object, QEvent *event)
{
    // ShortcutOverride arrives before the key press; accepting it keeps line-edit shortcuts from
    // acting, and the key then returns here as a KeyPress.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
        const auto *keyEvent = static_cast<QKeyEvent *>(event);
        // The register's own keys hold with an editor open. Line edits take
        // some for themselves on some desktops (Ctrl+D deletes a character,
        // Ctrl+E goes to the end of the line), and a completion list would
        // swallow the rest.
        if (RegisterNavigator::commandFor(keyEvent) != RegisterNavigator::Command::None) {
            if (event->type() == QEvent::ShortcutOverride) {
                event->accept(); // comes back as a key press
                return true;
            }
            takeBackCommand(object, keyEvent);
            return true;
        }
        // Return and Enter reach the register screen, which writes the value
        // and moves on itself; the default handling would close the editor a
        // second time later.
        const int key = keyEvent->key();
        // Returning false skips the delegate's default handling, which would commit and close the
        // editor; the key goes on to the editor and the screen instead.
        if (event->type() == QEvent::KeyPress && (key == Qt::Key_Return || key == Qt::Key_Enter))
            return false;
    }
    // The payee and memo lines of the two-line editor and the completion
    // lists are watched for the register's keys only.
    auto *widget = qobject_cast<QWidget *>(object);
    // Completion popups and the composite's child lines carry no row mark, so they get only the
    // key handling above.
    if (widget && editorRow(widget) < 0)
        return false;
    // The focus leaving an editor is no step of the person's (the wheel, a
    // menu, a question, another window): the editor stays open and the
    // table hands it the keys when they come back.
    if (event->type() == QEvent::FocusOut)
        return false;
    // Remaining events on marked editors, such as Tab and Escape, get the default delegate
    // handling.
    return QStyledItemDelegate::eventFilter(object, event);
}

void RegisterDelegate::takeBackCommand(QObject *watched, const QKeyEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget)
        return;
    // Keys come to a completion list while it shows; the editor is the
    // widget that keeps the focus meanwhile.
    if (widget->windowType() == Qt::Popup) {
        // The list is closed so the command acts on the row rather than the list; the focus widget
        // is then the line edit beneath it.
        widget->hide();
        widget = QApplication::focusWidget();
    }
    QWidget *editor = widget;
    // Walks up from a child line edit to the widget marked with a row: the composite, or the
    // editor itself.
    while (editor && editorRow(editor) < 0)
        editor = editor->parentWidget();
    // A cell editor's parent is the view's viewport, whose parent is the view; any other chain
    // yields no view and the command is dropped.
    auto *view = editor ? qobject_cast<QAbstractItemView *>(editor->parentWidget()
            ? editor->parentWidget()->parentWidget() : nullptr) : nullptr;
    if (!view)
        return;
    // The E command goes out as a signal; every other command reaches the table as a fresh key
    // press.
    if (event->key() == Qt::Key_E) {
        Q_EMIT editInDialogRequested();
        return;
    }
    // Later, as the table's own key: a dialog must not open inside the
    // editor's key handling, which may delete the editor.
    QCoreApplication::postEvent(view->viewport(),
        new QKeyEvent(QEvent::KeyPress, event->key(), event->modifiers(), event->text()));
}

int RegisterDelegate::editorRow(const QWidget *editor)
{
    const QVariant row = editor ? editor->property(kEditorRowProperty) : QVariant();
    // Null editors and widgets without the mark both give -1.
    return row.isValid() ? row.toInt() : -1;
}

bool RegisterDelegate::isPayeeMemoEditor(const QWidget *widget)
{
    return widget && widget->objectName() == QLatin1String("PayeeMemoEditor");
}

void RegisterDelegate::attachPayeeCompleter(QWidget *lineEdit, int row) const
{
    // Both callers pass a RegisterLineEdit made here, so the static cast holds.
    auto *edit = static_cast<QLineEdit *>(lineEdit);
    auto *completer = new TabCompleter(payeeModel(), edit);
    configureEntryCompleter(completer);
    edit->setCompleter(completer);
    // Keys go to the popup while it shows, so it is filtered too, or the register's commands would
    // be lost in the list.
    completer->popup()->installEventFilter(const_cast<RegisterDelegate *>(this));
    connect(completer, qOverload<const QString &>(&QCompleter::activated), this,
        [this, row](const QString &text) { Q_EMIT const_cast<RegisterDelegate *>(this)->payeeChosen(row, text); });
}

QWidget *RegisterDelegate::createPayeeEditor(QWidget *parent, int row) const
{
    // One-line mode: a single payee line with the completer; the memo gets its own column editor.
    if (!m_twoLineMode) {
        auto *edit = new RegisterLineEdit(parent);
        attachPayeeCompleter(edit, row);
        return edit;
    }
    auto *composite = new QWidget(parent);
    composite->setObjectName(QStringLiteral("PayeeMemoEditor"));
    auto *layout = new QVBoxLayout(composite);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *payee = new RegisterLineEdit(composite);
    payee->setObjectName(QStringLiteral("payeeEdit"));
    attachPayeeCompleter(payee, row);
    auto *memo = new RegisterLineEdit(composite);
    memo->setObjectName(QStringLiteral("memoEdit"));
    memo->setPlaceholderText(tr("Memo"));
    memo->setProperty("lumoFontRole", 2);
    memo->setProperty("lumoFontItalic", true);
    QFont italic = memo->font();
    const QFont base = UiPrefs::baseFont();
    const int basePoints = base.pointSize() > 0 ? base.pointSize() : 10;
    // The memo font is two points under the scaled base size, never below 7. A base of 10 at 120
    // percent gives 10 * 120 / 100 - 2 = 10; at 80 percent it gives 6, raised to 7. A base sized
    // in pixels counts as 10 points.
    italic.setPointSize(qMax(7, basePoints * UiPrefs::fontScalePercent() / 100 - 2));
    italic.setItalic(true);
    memo->setFont(italic);
    layout->addWidget(payee);
    layout->addWidget(memo);
    // Focus given to the composite goes on to the payee line.
    composite->setFocusProxy(payee);
    // The child lines are filtered for command keys; having no row mark, they let every other
    // event through untouched.
    payee->installEventFilter(const_cast<RegisterDelegate *>(this));
    memo->installEventFilter(const_cast<RegisterDelegate *>(this));
    return composite;
}

QWidget *RegisterDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    QWidget *editor = nullptr;
    switch (index.column()) {
    case RegisterModel::DateColumn: {
        auto *date = new SmartDateEdit(parent);
        // Starts on today; setEditorData() replaces this with the buffer's date when that date
        // parses.
        date->setDate(QDate::currentDate());
        editor = date;
        break;
    }
    case RegisterModel::PayeeColumn:
        editor = createPayeeEditor(parent, index.row());
        break;
    case RegisterModel::CategoryColumn: {
        auto *combo = new RegisterComboBox(parent);
        // A blank first item with empty data lets the category be cleared.
        combo->addItem(QString(), QString());
        for (const CategoryItem &item : categoryItemList())
            combo->addItem(item.label, item.id);
        combo->setItemCompleter(new TabCompleter(combo));
        combo->completer()->popup()->installEventFilter(const_cast<RegisterDelegate *>(this));
        // Connected with the combo as context, so the connection goes away with the editor.
        connect(combo, &QComboBox::currentIndexChanged, combo,
            [combo](int item) { combo->setProperty(kCategoryIdProperty, combo->itemData(item)); });
        editor = combo;
        break;
    }
    case RegisterModel::PaymentColumn:
    case RegisterModel::DepositColumn: {
        auto *edit = new RegisterLineEdit(parent);
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        editor = edit;
        break;
    }
    default:
        editor = new RegisterLineEdit(parent);
        break;
    }
    if (!isPayeeMemoEditor(editor))
        editor->setFocusPolicy(Qt::ClickFocus);
    markEditor(editor, index.row());
    keepTypingInBuffer(editor, registerModel(index.model()), index.column());
    return editor;
}

void RegisterDelegate::keepTypingInBuffer(QWidget *editor, RegisterModel *model, int column)
{
    // Without a RegisterModel there is no buffer, and the editor's text reaches the model only
    // through setModelData().
    if (!model)
        return;
    // Every change goes into the buffer at once: the typing outlives an
    // editor closed by anything but the person, and a new editor on the
    // cell shows it again.
    if (auto *date = qobject_cast<SmartDateEdit *>(editor)) {
        connect(date, &QLineEdit::textChanged, model,
            [model, date] { model->setBufferText(RegisterModel::DateColumn, entryDateText(date->parsedDate())); });
        return;
    }
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        // Typing and picking an item both update text and id together; the id comes out empty when
        // the shown text names no item.
        const auto keep = [model, combo] {
            model->setBufferText(RegisterModel::CategoryColumn, combo->currentText());
            model->buffer().categoryId = categoryIdOfShownText(combo);
        };
        connect(combo, &QComboBox::editTextChanged, model, keep);
        connect(combo, &QComboBox::currentIndexChanged, model, keep);
        return;
    }
    if (isPayeeMemoEditor(editor)) {
        for (const char *name : {"payeeEdit", "memoEdit"}) {
            if (auto *line = editor->findChild<QLineEdit *>(QLatin1String(name)))
                keepTypingInBuffer(line, model,
                    qstrcmp(name, "memoEdit") == 0 ? RegisterModel::MemoColumn : RegisterModel::PayeeColumn);
        }
        return;
    }
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        connect(line, &QLineEdit::textChanged, model,
            [model, column](const QString &text) { model->setBufferText(column, text); });
}

void RegisterDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const QString text = index.data(Qt::EditRole).toString();
    if (auto *date = qobject_cast<SmartDateEdit *>(editor)) {
        // Text that does not parse leaves the date editor as it is, which is today for a fresh
        // editor.
        const QDate parsed = parseEntryDate(text.trimmed(), QDate());
        if (parsed.isValid())
            date->setDate(parsed);
        return;
    }
    if (isPayeeMemoEditor(editor)) {
        if (auto *payee = editor->findChild<QLineEdit *>(QStringLiteral("payeeEdit")))
            showText(payee, text);
        if (auto *memo = editor->findChild<QLineEdit *>(QStringLiteral("memoEdit")))
            showText(memo, index.sibling(index.row(), RegisterModel::MemoColumn).data(Qt::EditRole).toString());
        return;
    }
    if (auto *combo = qobject_cast<RegisterComboBox *>(editor)) {
        // The stored choice by id: two categories may share a label, and a
        // soft-deleted one is not listed.
        const RegisterModel *model = registerModel(index.model());
        // The stored id is used only while the buffer's text still equals the cell's text; if the
        // shown item does not carry that id afterward, matching falls back to the text.
        if (model && !model->buffer().categoryId.isEmpty() && text == model->buffer().category) {
            selectCategoryItem(combo, m_app->categoryRepository(), model->buffer().categoryId);
            if (categoryIdOfShownText(combo) == model->buffer().categoryId)
                return;
        }
        // Text that matches no item is kept as typed, so the commit can later refuse it as an
        // unknown category.
        if (!combo->selectItemWithText(text))
            combo->setEditText(text);
        return;
    }
    if (auto *edit = qobject_cast<QLineEdit *>(editor))
        showText(edit, text);
}

void RegisterDelegate::storeCategoryChoice(QWidget *editor, RegisterModel *model, const QModelIndex &index)
{
    auto *combo = qobject_cast<QComboBox *>(editor);
    if (!combo || !model)
        return;
    // Text that names no item leaves the id empty: the commit then looks
    // the category up by name.
    model->setData(index, combo->currentText(), Qt::EditRole);
    model->buffer().categoryId = categoryIdOfShownText(combo);
}

void RegisterDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    RegisterModel *registerModelPtr = registerModel(model);
    if (auto *date = qobject_cast<SmartDateEdit *>(editor)) {
        model->setData(index, entryDateText(date->parsedDate()), Qt::EditRole);
        return;
    }
    if (isPayeeMemoEditor(editor)) {
        auto *payee = editor->findChild<QLineEdit *>(QStringLiteral("payeeEdit"));
        auto *memo = editor->findChild<QLineEdit *>(QStringLiteral("memoEdit"));
        if (!registerModelPtr || !payee || !memo)
            return;
        // Both buffer fields are written directly and the row is refreshed once, rather than one
        // setData call per column.
        registerModelPtr->buffer().memo = memo->text();
        registerModelPtr->buffer().payee = payee->text();
        registerModelPtr->refreshRow(index.row());
        runAutofillOnNewRow(model, index, payee->text().trimmed());
        return;
    }
    if (qobject_cast<QComboBox *>(editor)) {
        storeCategoryChoice(editor, registerModelPtr, index);
        return;
    }
    auto *edit = qobject_cast<QLineEdit *>(editor);
    if (!edit)
        return;
    QString text = edit->text();
    const bool amountColumn = index.column() == RegisterModel::PaymentColumn
        || index.column() == RegisterModel::DepositColumn;
    // With auto-decimal on, a non-blank amount is read as digits only and formatted in the model's
    // currency, or USD when there is no RegisterModel; blank text stays blank.
    if (amountColumn && UiPrefs::amountAutoDecimal() && !text.trimmed().isEmpty())
        text = formatAmount(parseDigitsOnly(text),
            registerModelPtr ? registerModelPtr->currency() : Currency::USD);
    model->setData(index, text, Qt::EditRole);
    if (index.column() == RegisterModel::PayeeColumn)
        runAutofillOnNewRow(model, index, text.trimmed());
}

void RegisterDelegate::runAutofillOnNewRow(QAbstractItemModel *model, const QModelIndex &index,
    const QString &payee) const
{
    RegisterModel *registerModelPtr = registerModel(model);
    // Autofill runs only on the new-entry row, and only while no stored row is being edited.
    if (!registerModelPtr || !registerModelPtr->isNewRow(index.row()) || registerModelPtr->editingRow() != -1)
        return;
    if (autofillPayee(registerModelPtr, payee))
        registerModelPtr->refreshRow(index.row());
}

bool RegisterDelegate::autofillPayee(RegisterModel *model, const QString &payee) const
{
    // Needs a shown new row, a non-empty payee and an account to search in.
    if (!model || !model->showNewRow() || payee.isEmpty() || m_accountId.isEmpty())
        return false;
    const std::optional<Transaction> last = m_app->transactionRepository()->findLastByPayee(payee, m_accountId);
    if (!last)
        return false;
    RegisterModel::EditBuffer &buffer = model->buffer();
    // The sign picks the column: an amount of -4500 puts formatAmount(4500) in Payment and clears
    // Deposit; zero or more goes in Deposit and clears Payment.
    if (last->amount < 0) {
        buffer.payment = formatAmount(-last->amount, model->currency());
        buffer.deposit.clear();
    } else {
        buffer.payment.clear();
        buffer.deposit = formatAmount(last->amount, model->currency());
    }
    // The category is copied only while it still has a label, and the memo only when it is not
    // empty; otherwise the typed category and memo stay.
    if (!last->categoryId.isEmpty()) {
        const QString label = m_app->categoryRepository()->labelOf(last->categoryId);
        if (!label.isEmpty()) {
            buffer.category = label;
            buffer.categoryId = last->categoryId;
        }
    }
    if (!last->memo.isEmpty())
        buffer.memo = last->memo;
    return true;
}

QSize RegisterDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // In two-line mode every cell gets the same fixed height, whatever its content.
    if (m_twoLineMode)
        size.setHeight(kTwoLineHeight);
    return size;
}

void RegisterDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
    const QModelIndex &index) const
{
    if (!m_twoLineMode) {
        QStyledItemDelegate::updateEditorGeometry(editor, option, index);
    } else {
        QRect rect = option.rect;
        // Only the payee editor spans both lines; the others cover the top line and leave the memo
        // band visible.
        if (index.column() != RegisterModel::PayeeColumn)
            rect.setHeight(kLineHeight);
        editor->setGeometry(rect);
    }
    // The Date column is only as wide as the dates it shows; while one is
    // typed, its field reaches over the next column for the calendar button.
    if (index.column() == RegisterModel::DateColumn) {
        const int button = editor->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, editor);
        // Measured on 28 December of the current year, a date with two-digit month and day, plus
        // the icon size and 20 pixels of room.
        const QString widest = entryDateText(QDate(QDate::currentDate().year(), 12, 28));
        const int needed = editor->fontMetrics().horizontalAdvance(widest) + button + 20;
        if (editor->width() < needed)
            editor->resize(needed, editor->height());
    }
}

void RegisterDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!m_twoLineMode) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    paintTwoLine(painter, option, index);
}

void RegisterDelegate::paintTwoLine(QPainter *painter, const QStyleOptionViewItem &option,
    const QModelIndex &index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const int column = index.column();
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const QVariant background = index.data(Qt::BackgroundRole);
    // The model's background colour when it gives a valid one, else the palette's alternating base
    // by row parity.
    const QColor fill = background.canConvert<QColor>() && background.value<QColor>().isValid()
        ? background.value<QColor>()
        : option.palette.color(index.row() % 2 ? QPalette::AlternateBase : QPalette::Base);

    painter->save();
    painter->fillRect(option.rect, fill);
    QRect panel = option.rect;
    // The selection panel is drawn over the top line only, except under the payee, whose editor
    // spans both lines; the text is cleared so the style paints no text.
    if (column != RegisterModel::PayeeColumn)
        panel.setHeight(kLineHeight);
    QStyleOptionViewItem panelOption = item;
    panelOption.rect = panel;
    panelOption.text.clear();
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &panelOption, painter, widget);

    QColor textColor;
    if (selected) {
        textColor = option.palette.color(QPalette::HighlightedText);
    } else {
        const QVariant foreground = index.data(Qt::ForegroundRole);
        textColor = foreground.canConvert<QColor>() && foreground.value<QColor>().isValid()
            ? foreground.value<QColor>()
            : option.palette.color(QPalette::Text);
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    // Negative balances are read back from the shown text. "($1,234.50)" contains a parenthesis
    // and is negative; "-1,234.50" strips to -1234.5 and is negative; "$1,234.50" is not.
    if (column == RegisterModel::BalanceColumn && !selected) {
        QString number = text;
        number.remove(u'$').remove(u',').remove(u'(').remove(u')');
        bool ok = false;
        const double value = number.toDouble(&ok);
        if ((ok && value < 0) || text.contains(u'('))
            textColor = negativeAmountColor();
    }
    Qt::Alignment alignment = Qt::AlignLeft;
    if (column == RegisterModel::PaymentColumn || column == RegisterModel::DepositColumn
        || column == RegisterModel::BalanceColumn)
        alignment = Qt::AlignRight;
    else if (column == RegisterModel::ClearedColumn)
        alignment = Qt::AlignHCenter;
    // The text is inset 4 pixels from each edge of the cell.
    const QRect topLine(option.rect.left() + 4, option.rect.top(), option.rect.width() - 8, kLineHeight);
    painter->setFont(item.font);
    painter->setPen(textColor);
    painter->drawText(topLine, int(alignment | Qt::AlignVCenter),
        painter->fontMetrics().elidedText(text, Qt::ElideRight, topLine.width()));

    // Payee and Category cells both paint the row's memo in the band under their top line.
    if (column == RegisterModel::PayeeColumn || column == RegisterModel::CategoryColumn) {
        const QString memo = index.sibling(index.row(), RegisterModel::MemoColumn).data(Qt::DisplayRole).toString();
        if (!memo.isEmpty()) {
            QFont memoFont = item.font;
            memoFont.setItalic(true);
            const int points = memoFont.pointSize() > 0 ? memoFont.pointSize() : 10;
            // One point under the item font, never below 7; a font sized in pixels counts as 10
            // points.
            memoFont.setPointSize(qMax(7, points - 1));
            QRect band(option.rect.left() + 4, option.rect.top() + kLineHeight, option.rect.width() - 8,
                option.rect.height() - kLineHeight);
            // The category's band starts at the payee's left edge, so the memo is laid out exactly
            // as under the payee.
            if (column == RegisterModel::CategoryColumn) {
                // A long memo runs on from under the payee.
                if (const auto *view = qobject_cast<const QTableView *>(widget)) {
                    const int payeeLeft = view->columnViewportPosition(RegisterModel::PayeeColumn);
                    band.setLeft(payeeLeft + 4);
                    band.setRight(option.rect.right() - 4);
                }
            }
            // The payee clips to its own band, and the category clips to its own cell. Together
            // they show one continuous memo that starts under the payee and runs on into the
            // category cell.
            painter->setClipRect(column == RegisterModel::CategoryColumn ? option.rect : band);
            painter->setFont(memoFont);
            painter->setPen(selected ? option.palette.color(QPalette::HighlightedText) : mutedTextColor());
            painter->drawText(band, int(Qt::AlignLeft | Qt::AlignVCenter), memo);
        }
    }
    // Undoes the pen, font and clip set above, so later cells paint from the caller's state.
    painter->restore();
}

#include "ui/registercolumnfit.h"

#include "data/money.h"
#include "register/dateentry.h"
#include "register/registercolumnlayout.h"
#include "register/registermodel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QSettings>
#include <QStyle>
#include <QTableView>
#include <QTimer>

namespace {

QString widthKey(int column)
{
    return QStringLiteral("register/colWidth/%1").arg(column);
}

bool &fitEnabled()
{
    static bool enabled = true;
    return enabled;
}

// The option the table draws its cells with, which Qt hands to subclasses only.
class ViewItemOption : public QTableView
{
public:
    static QStyleOptionViewItem of(const QTableView *table)
    {
        QStyleOptionViewItem option;
        (table->*(&ViewItemOption::initViewItemOption))(&option);
        return option;
    }
};

} // namespace

RegisterColumnFit::RegisterColumnFit(QTableView *table, QObject *parent)
    : QObject(parent)
    , m_table(table)
{
    m_table->viewport()->installEventFilter(this);
    // A double click on a column's edge sizes it to the rows on screen, not
    // to a thousand rows.
    m_table->horizontalHeader()->setResizeContentsPrecision(0);
    // A reset of the layout brings the defaults back; fit them again.
    connect(m_table->horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        if (!m_fitting)
            QTimer::singleShot(0, this, &RegisterColumnFit::fit);
    });
    connect(m_table->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
        [this] { QTimer::singleShot(0, this, &RegisterColumnFit::fit); });
    // Other rows may need other widths for their dates and amounts.
    if (m_table->model()) {
        connect(m_table->model(), &QAbstractItemModel::modelReset, this,
            [this] { QTimer::singleShot(0, this, &RegisterColumnFit::fit); });
    }
}

QList<int> RegisterColumnFit::fittedWidths(const QList<int> &widths, const QList<bool> &hidden,
                                           const QList<int> &minimums, const QList<int> &shrinkable, int available)
{
    QList<int> result = widths;
    int total = 0;
    for (int column = 0; column < widths.size(); ++column)
        total += hidden.value(column) ? 0 : widths.at(column);
    int excess = total - available;
    if (excess <= 0)
        return result;

    // Each pass takes the excess in proportion to what every column can
    // still give; columns stopped at their minimum leave the rest to others.
    for (int pass = 0; pass < 4 && excess > 0; ++pass) {
        int room = 0;
        for (int column : shrinkable) {
            if (!hidden.value(column))
                room += std::max(0, result.at(column) - minimums.value(column));
        }
        if (room <= 0)
            break;
        const int take = std::min(excess, room);
        int taken = 0;
        for (int column : shrinkable) {
            if (hidden.value(column))
                continue;
            const int canGive = std::max(0, result.at(column) - minimums.value(column));
            const int share = int((qint64(take) * canGive + room - 1) / room);
            const int given = std::min({share, canGive, take - taken});
            result[column] -= given;
            taken += given;
        }
        excess -= taken;
    }
    return result;
}

QList<int> RegisterColumnFit::filledWidths(const QList<int> &widths, const QList<bool> &hidden,
                                           const QList<bool> &fixed, const QList<int> &fillers, int available)
{
    QList<int> result = widths;
    int total = 0;
    for (int column = 0; column < widths.size(); ++column)
        total += hidden.value(column) ? 0 : widths.at(column);
    const int spare = available - total;
    if (spare <= 0)
        return result;
    for (int column : fillers) {
        if (!hidden.value(column) && !fixed.value(column)) {
            result[column] += spare;
            break;
        }
    }
    return result;
}

void RegisterColumnFit::setEnabled(bool enabled)
{
    fitEnabled() = enabled;
}

bool RegisterColumnFit::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
        fit();
    return QObject::eventFilter(watched, event);
}

void RegisterColumnFit::fit()
{
    const int available = m_table->viewport()->width();
    if (m_fitting || available < 1 || !m_table->model() || !fitEnabled())
        return;
    QHeaderView *header = m_table->horizontalHeader();
    const int count = header->count();
    QList<int> widths;
    QList<int> base;
    QList<bool> hidden;
    QList<bool> stored;
    QList<int> minimums;
    const QSettings settings(QStringLiteral("Lumora"), QStringLiteral("Tallyra"));
    for (int column = 0; column < count; ++column) {
        widths.append(header->sectionSize(column));
        hidden.append(header->isSectionHidden(column));
        stored.append(settings.contains(widthKey(column)));
        minimums.append(minimumWidth(column));
        // Fitting from the defaults, not from the last fit, lets the
        // columns follow the window both ways.
        base.append(stored.last() ? widths.last()
                                  : qMax(RegisterColumnLayout::defaultWidth(column), minimums.last()));
    }
    const auto notStored = [&stored](std::initializer_list<int> columns) {
        QList<int> result;
        for (int column : columns) {
            if (!stored.at(column))
                result.append(column);
        }
        return result;
    };
    // Short of room, the columns of dates, numbers and amounts give up
    // what their content does not need first, then Memo, and only then
    // Payee and Category, which are what a person reads a register by.
    const QList<int> contentSized = notStored({RegisterModel::DateColumn, RegisterModel::CheckNumberColumn,
        RegisterModel::PaymentColumn, RegisterModel::DepositColumn, RegisterModel::ClearedColumn,
        RegisterModel::BalanceColumn});
    QList<int> contentMinimums = minimums;
    for (int column : contentSized)
        contentMinimums[column] = qMax(minimums.at(column), contentWidth(column));
    const QList<int> fillers{RegisterModel::PayeeColumn, RegisterModel::MemoColumn, RegisterModel::CategoryColumn};
    // The text columns keep their titles, and the payee a name's worth
    // of characters, while anything else can give.
    const std::initializer_list<int> textColumns{RegisterModel::PayeeColumn, RegisterModel::CategoryColumn,
        RegisterModel::MemoColumn};
    QList<int> textMinimums = minimums;
    for (int column : textColumns)
        textMinimums[column] = qMax(minimums.at(column), narrowestWidth(column));
    QList<int> fitted = fittedWidths(base, hidden, contentMinimums, contentSized, available);
    fitted = fittedWidths(fitted, hidden, textMinimums, notStored({RegisterModel::MemoColumn}), available);
    fitted = fittedWidths(fitted, hidden, textMinimums, notStored(textColumns), available);
    // Still short (a large font, a narrow window): the text columns, the
    // check number and the mark give way below their titles, down to a few
    // characters, rather than the dates, amounts and balances.
    const QList<int> lastResort = notStored({RegisterModel::CheckNumberColumn, RegisterModel::PayeeColumn,
        RegisterModel::CategoryColumn, RegisterModel::MemoColumn, RegisterModel::ClearedColumn});
    QList<int> narrowest = minimums;
    for (int column : lastResort)
        narrowest[column] = narrowestWidth(column);
    fitted = fittedWidths(fitted, hidden, narrowest, lastResort, available);
    fitted = filledWidths(fitted, hidden, stored, fillers, available);
    setMinimumTableWidth(hidden, stored, widths, narrowest, contentMinimums, lastResort, contentSized);
    // A hidden column reads 0 wide; it keeps the width it will show with.
    for (int column = 0; column < count; ++column) {
        if (hidden.at(column) || stored.at(column))
            fitted[column] = widths.at(column);
    }
    if (fitted == widths)
        return;

    // Not the user's widths: the register keeps none of them, so nothing
    // is written to the settings file while rows come and go.
    m_fitting = true;
    RegisterColumnLayout::setFitting(m_table, true);
    for (int column = 0; column < count; ++column) {
        if (fitted.at(column) != widths.at(column))
            m_table->setColumnWidth(column, fitted.at(column));
    }
    RegisterColumnLayout::setFitting(m_table, false);
    m_fitting = false;
}

void RegisterColumnFit::setMinimumTableWidth(const QList<bool> &hidden, const QList<bool> &stored,
    const QList<int> &widths, const QList<int> &narrowest, const QList<int> &contentMinimums,
    const QList<int> &lastResort, const QList<int> &contentSized)
{
    // The table is never narrower than the columns at their narrowest: the
    // window takes the room from the account panel instead, and the
    // register never scrolls sideways to show an amount.
    int needed = 0;
    for (int column = 0; column < hidden.size(); ++column) {
        if (hidden.at(column))
            continue;
        int limit = widths.at(column);
        if (lastResort.contains(column))
            limit = narrowest.at(column);
        else if (contentSized.contains(column))
            limit = contentMinimums.at(column);
        needed += stored.at(column) ? qMin(widths.at(column), limit) : limit;
    }
    needed += 2 * m_table->frameWidth();
    if (m_table->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
        const QScrollBar *bar = m_table->verticalScrollBar();
        needed += qMax(bar->sizeHint().width(), m_table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar));
    }
    if (m_table->minimumWidth() != needed)
        m_table->setMinimumWidth(needed);
}

int RegisterColumnFit::minimumWidth(int column) const
{
    // The placeholders the model shows in the new row: the same source
    // texts in its context, so the same translations.
    static const char *const kPlaceholders[] = {
        QT_TRANSLATE_NOOP("RegisterModel", "Date"), QT_TRANSLATE_NOOP("RegisterModel", "Chk #"),
        QT_TRANSLATE_NOOP("RegisterModel", "Payee"), QT_TRANSLATE_NOOP("RegisterModel", "Category"),
        QT_TRANSLATE_NOOP("RegisterModel", "Memo"), QT_TRANSLATE_NOOP("RegisterModel", "Payment"),
        QT_TRANSLATE_NOOP("RegisterModel", "Deposit"), QT_TRANSLATE_NOOP("RegisterModel", "Clr")};
    QHeaderView *header = m_table->horizontalHeader();
    const QString title = m_table->model()->headerData(column, Qt::Horizontal).toString();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const int mark = header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header);
    // Only the column the rows are sorted by shows the sort mark.
    const bool marked = header->isSortIndicatorShown() && header->sortIndicatorSection() == column;
    int width = header->fontMetrics().horizontalAdvance(title) + 2 * margin + (marked ? margin + mark : 0);
    if (column < int(std::size(kPlaceholders))) {
        const QString placeholder = QCoreApplication::translate("RegisterModel", kPlaceholders[column]);
        width = qMax(width, textWidth(placeholder));
    }
    return width;
}

int RegisterColumnFit::narrowestWidth(int column) const
{
    // The payee is what a row is read by, so it keeps the most.
    int characters = 1;
    switch (column) {
    case RegisterModel::PayeeColumn:
        characters = 12;
        break;
    case RegisterModel::CategoryColumn:
        characters = 6;
        break;
    case RegisterModel::MemoColumn:
        characters = 3;
        break;
    case RegisterModel::CheckNumberColumn:
        characters = 4;
        break;
    default:
        break;
    }
    // The header never makes a section narrower than its minimum.
    return qMax(m_table->horizontalHeader()->minimumSectionSize(), textWidth(QString(characters, QLatin1Char('x'))));
}

int RegisterColumnFit::contentWidth(int column) const
{
    // The widest text such a column shows in a common register, and what
    // the rows on screen show; a wider amount further down is elided.
    int width = 0;
    switch (column) {
    case RegisterModel::DateColumn:
        // The date editor reaches over the next column for its button.
        width = textWidth(entryDateText(QDate(QDate::currentDate().year(), 12, 28)));
        break;
    case RegisterModel::PaymentColumn:
    case RegisterModel::DepositColumn:
        width = textWidth(formatAmount(8888888));
        break;
    case RegisterModel::BalanceColumn:
        width = textWidth(formatAmountSigned(8888888, true));
        break;
    default:
        break;
    }
    if (m_table->isVisible())
        width = qMax(width, widestOnScreen(column));
    return width;
}

int RegisterColumnFit::widestOnScreen(int column) const
{
    // Qt's own measure takes every row while the table has not placed its
    // rows yet (at its first show), which grows with the account.
    const QAbstractItemModel *model = m_table->model();
    const int rows = model->rowCount();
    const int rowHeight = qMax(1, m_table->verticalHeader()->defaultSectionSize());
    // The viewport never holds more than its window, laid out or not.
    const int height = qMin(m_table->viewport()->height(), m_table->window()->height());
    const int rowsOnScreen = height / rowHeight + 2;
    int first = m_table->rowAt(0);
    // Not placed yet, the table stands past its end, where it settles on
    // its last rows.
    if (first < 0)
        first = qMax(0, rows - rowsOnScreen);
    const int last = qMin(rows, first + rowsOnScreen);
    const QStyleOptionViewItem option = ViewItemOption::of(m_table);
    int widest = 0;
    for (int row = first; row < last; ++row) {
        if (m_table->isRowHidden(row))
            continue;
        const QModelIndex index = model->index(row, column);
        widest = qMax(widest, m_table->itemDelegateForIndex(index)->sizeHint(option, index).width());
    }
    return m_table->showGrid() ? widest + 1 : widest;
}

int RegisterColumnFit::textWidth(const QString &text) const
{
    // A cell's text sits inside the focus frame margin on both sides.
    const int margin = m_table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_table) + 1;
    return QFontMetrics(m_table->font()).horizontalAdvance(text) + 2 * margin + 4;
}

#include "ui/listcolumnfit.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTimer>

#include <algorithm>

namespace {

// A name's worth of characters: the most read column keeps at least these.
constexpr int kReadingCharacters = 12;

} // namespace

ListColumnFit::ListColumnFit(QTableView *table, QList<int> textColumns, QObject *parent)
    : QObject(parent)
    , m_table(table)
    , m_textColumns(std::move(textColumns))
{
    QHeaderView *header = m_table->horizontalHeader();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::Interactive);
    m_table->installEventFilter(this);
    m_table->viewport()->installEventFilter(this);
    if (QAbstractItemModel *model = m_table->model()) {
        // Other rows may need other widths; a new language other headers.
        connect(model, &QAbstractItemModel::modelReset, this, &ListColumnFit::fit);
        connect(model, &QAbstractItemModel::layoutChanged, this, &ListColumnFit::fit);
        connect(model, &QAbstractItemModel::rowsInserted, this, &ListColumnFit::fitLater);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &ListColumnFit::fitLater);
        connect(model, &QAbstractItemModel::dataChanged, this, &ListColumnFit::fitLater);
        connect(model, &QAbstractItemModel::headerDataChanged, this, &ListColumnFit::fitLater);
    }
    connect(header, &QHeaderView::sortIndicatorChanged, this, &ListColumnFit::fitLater);
}

QList<int> ListColumnFit::fittedWidths(const QList<int> &needed, const QList<int> &minimums,
                                       const QList<int> &givingOrder, int filler, int available)
{
    QList<int> widths = needed;
    int total = 0;
    for (int width : widths)
        total += width;
    int excess = total - available;
    for (auto column = givingOrder.cbegin(); column != givingOrder.cend() && excess > 0; ++column) {
        const int given = std::clamp(widths.at(*column) - minimums.value(*column), 0, excess);
        widths[*column] -= given;
        excess -= given;
    }
    if (excess < 0 && filler >= 0 && filler < widths.size())
        widths[filler] -= excess;
    return widths;
}

bool ListColumnFit::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Show:
        if (watched == m_table->viewport())
            fit();
        break;
    case QEvent::FontChange:
    case QEvent::StyleChange:
        if (watched == m_table)
            fitLater();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void ListColumnFit::fitLater()
{
    if (m_fitQueued)
        return;
    m_fitQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_fitQueued = false;
        fit();
    });
}

void ListColumnFit::fit()
{
    QAbstractItemModel *model = m_table->model();
    const int available = m_table->viewport()->width();
    if (m_fitting || !model || available < 1)
        return;
    QHeaderView *header = m_table->horizontalHeader();
    // QTableView hides the public item-view call.
    const QAbstractItemView *view = m_table;
    const int count = header->count();
    QList<int> needed(count, 0);
    QList<int> minimums(count, 0);
    // The text columns give way from the least read one on; then the
    // titles of the other columns, from the right, down to their texts.
    QList<int> givingOrder;
    for (auto column = m_textColumns.crbegin(); column != m_textColumns.crend(); ++column) {
        if (*column < count && !header->isSectionHidden(*column))
            givingOrder.append(*column);
    }
    for (int column = count - 1; column >= 0; --column) {
        if (!header->isSectionHidden(column) && !m_textColumns.contains(column))
            givingOrder.append(column);
    }
    for (int column = 0; column < count; ++column) {
        if (header->isSectionHidden(column))
            continue;
        const QString title = model->headerData(column, Qt::Horizontal).toString();
        const int whole = headerWidth(column, title);
        // No column is shorter than its title's first word.
        int least = headerWidth(column, title.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty));
        if (m_textColumns.contains(column)) {
            // The most read one keeps its whole title and a name's worth besides.
            if (column == m_textColumns.first()) {
                const int characters =
                    m_table->fontMetrics().horizontalAdvance(QString(kReadingCharacters, QLatin1Char('x')));
                least = std::max({least, whole, characters});
            }
        } else {
            least = std::max(least, view->sizeHintForColumn(column));
        }
        minimums[column] = std::max(least, header->minimumSectionSize());
        needed[column] = std::max({whole, view->sizeHintForColumn(column), minimums.at(column)});
    }
    setMinimumTableWidth(minimums);
    const int filler = givingOrder.isEmpty() || m_textColumns.isEmpty() ? -1 : m_textColumns.first();
    // A list not shown yet has no width of its own to share: each column
    // gets what it needs until it is shown.
    const QList<int> widths =
        m_table->isVisible() ? fittedWidths(needed, minimums, givingOrder, filler, available) : needed;
    // A centred title wider than its column loses its first letters too:
    // while one is cut short, the titles start at the left.
    bool titleCut = false;
    for (int column = 0; column < count && !titleCut; ++column) {
        const QString title = model->headerData(column, Qt::Horizontal).toString();
        titleCut = !header->isSectionHidden(column) && widths.at(column) < headerWidth(column, title);
    }
    const Qt::Alignment alignment = titleCut ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
    if (header->defaultAlignment() != alignment)
        header->setDefaultAlignment(alignment);
    m_fitting = true;
    for (int column = 0; column < count; ++column) {
        if (!header->isSectionHidden(column) && header->sectionSize(column) != widths.at(column))
            header->resizeSection(column, widths.at(column));
    }
    m_fitting = false;
}

void ListColumnFit::setMinimumTableWidth(const QList<int> &minimums)
{
    // The list is never narrower than its columns at their narrowest: the
    // window keeps the room, and the list never scrolls sideways to show
    // a date or an amount.
    int needed = 2 * m_table->frameWidth();
    for (int width : minimums)
        needed += width;
    if (m_table->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
        const QScrollBar *bar = m_table->verticalScrollBar();
        needed += std::max(bar->sizeHint().width(),
                           m_table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar));
    }
    if (m_table->minimumWidth() != needed)
        m_table->setMinimumWidth(needed);
}

int ListColumnFit::headerWidth(int column, const QString &title) const
{
    // The header's own measure of the whole title (its margins, the sort
    // mark) with the title's width swapped for this text's.
    QHeaderView *header = m_table->horizontalHeader();
    const QFontMetrics metrics = header->fontMetrics();
    const QString whole = m_table->model()->headerData(column, Qt::Horizontal).toString();
    return header->sectionSizeHint(column) - metrics.horizontalAdvance(whole) + metrics.horizontalAdvance(title);
}

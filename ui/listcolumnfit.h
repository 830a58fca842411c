#pragma once

#include <QList>
#include <QObject>

class QTableView;

// A list's columns share its width by what a person reads it by. Columns
// of dates, amounts and short marks show their widest text whole. Every
// column gets what its title and its texts need, and the first text column
// (the one the rows are read by) also what is left over. Short of room, the
// last text column gives way first, then the one before it, each down to
// its title's first word (the first keeps its whole title and a name's
// worth); then the other columns' titles beyond their first word. The list
// is never narrower than all its columns at their least, so it never
// scrolls sideways. Fitted with the list's fonts whenever the list is
// resized, its font changes or its rows change.
class ListColumnFit : public QObject
{
    Q_OBJECT

public:
    // `textColumns` come most read first; every other column is shown whole.
    ListColumnFit(QTableView *table, QList<int> textColumns, QObject *parent = nullptr);

    // The widths for `available` pixels: the columns of `givingOrder` are
    // shortened in that order, each down to its minimum, until the needed
    // widths fit; room left over goes to `filler`.
    static QList<int> fittedWidths(const QList<int> &needed, const QList<int> &minimums, const QList<int> &givingOrder,
                                   int filler, int available);

    bool eventFilter(QObject *watched, QEvent *event) override;

public Q_SLOTS:
    void fit();

private:
    void fitLater();
    void setMinimumTableWidth(const QList<int> &minimums);
    int headerWidth(int column, const QString &title) const;

    QTableView *m_table;
    QList<int> m_textColumns;
    bool m_fitting = false;
    bool m_fitQueued = false;
};

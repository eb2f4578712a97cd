/*
 * Keeps one marked row in a table. The row index and the count come through the binding's function
 * pointers, and moveTo() and follow() set the row clamped into the list. mark() paints every row
 * black, then the current one in the mark colour. moveTo() holds an OwnMove while it scrolls, so a
 * scroll-bar change it causes reaches follow() with updown_check set and is ignored.
 */
#include "marked_list.h"

#include "diag_globals.h"

#include <QBrush>
#include <QColor>
#include <QTableWidget>

#include <algorithm>

namespace {

const QColor kMarkedRowColour(QStringLiteral("#000000"));
const QColor kMarkColour(29, 65, 74, 135);

void paintRow(QTableWidget *table, int row, int columns, const QColor &colour)
{
    // Cells without an item are skipped, so a row not yet filled takes no colour.
    for (int col = 0; col < columns; ++col) {
        if (QTableWidgetItem *item = table->item(row, col))
            item->setBackground(QBrush(colour));
    }
}

} // namespace

MarkedList::OwnMove::OwnMove()
{
    updown_check = true;
}

MarkedList::OwnMove::~OwnMove()
{
    updown_check = false;
}

int MarkedList::rowCount() const
{
    // The smaller of the two, so a stored total larger than the table's real row count never
    // indexes past it.
    return std::min(m_binding.rowCount(), table()->rowCount());
}

bool MarkedList::moveTo(int row, Scroll scroll) const
{
    const int rows = rowCount();
    if (rows <= 0)
        return false;
    OwnMove own;
    m_binding.setCurrentRow(std::clamp(row, 0, rows - 1));
    QTableWidget *list = table();
    switch (scroll) {
    case Scroll::ToTop:
        list->scrollToTop();
        break;
    case Scroll::ToBottom:
        list->scrollToBottom();
        break;
    case Scroll::ToRow:
        break;
    }
    mark();
    if (scroll == Scroll::ToRow) {
        if (QTableWidgetItem *item = list->item(currentRow(), 0))
            list->scrollToItem(item, QAbstractItemView::EnsureVisible);
    }
    return true;
}

bool MarkedList::follow(int row) const
{
    const int rows = rowCount();
    // Also refuses while an OwnMove is alive, which is how a scroll raised by moveTo is kept from
    // moving the row again.
    if (updown_check || rows <= 0)
        return false;
    m_binding.setCurrentRow(std::clamp(row, 0, rows - 1));
    mark();
    return true;
}

void MarkedList::resetColours() const
{
    QTableWidget *list = table();
    const int rows = rowCount();
    for (int row = 0; row < rows; ++row)
        paintRow(list, row, m_binding.markedColumns, kMarkedRowColour);
}

void MarkedList::mark() const
{
    resetColours();
    const int row = currentRow();
    if (row >= 0 && row < rowCount())
        paintRow(table(), row, m_binding.markedColumns, kMarkColour);
}

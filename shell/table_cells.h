#ifndef TABLE_CELLS_H
#define TABLE_CELLS_H

#include <QColor>
#include <QString>

class QTableWidget;
class QTableWidgetItem;

// The monitor and log tables that the table-cell writer fills, by table kind:
// 1 port freshness, 2 message browser, 3 telegram port list, 4 process variables,
// 5 saved signal set (rows 0-9 in the first table, 10 and up in the second),
// 6 diagnosis records.
struct CellTables {
    QTableWidget *freshness = nullptr;
    QTableWidget *browser = nullptr;
    QTableWidget *telegram = nullptr;
    QTableWidget *variables = nullptr;
    QTableWidget *signalSet1 = nullptr;
    QTableWidget *signalSet2 = nullptr;
    QTableWidget *diagnosis = nullptr;
};

// Puts a new item with `text` into cell (row, col) of the table of `tableType`, with
// the look that kind gives column treatment `dataPos`. A kind or treatment the table
// does not have, and a cell outside the table's rows and columns, write nothing.
// GUI thread.
void writeTableCell(const CellTables &tables, int row, int col, int dataPos, int tableType,
                    const QString &text);

// The look of the monitor tables' cells: Tahoma at `pointSize`, text "#666666".
void styleMonitorItem(QTableWidgetItem *item, int pointSize, Qt::Alignment alignment,
                      const QColor &background);
// The same look centred on black: the cells of the status and loco I/O pages.
void giveCellLook(QTableWidgetItem *item, int pointSize);

// Hands `item` to the table's cell (row, col) when that cell exists, else deletes it.
bool putCell(QTableWidget *table, int row, int col, QTableWidgetItem *item);

// No focus, no selection, expanding, word-wrapped: the look every display table shares.
void applyPlainTableLook(QTableWidget *table);
// The look of the small status tables (process information, DDU pages): no focus, grey
// grid, no headers, no selection, no scroll bars. The size policy becomes expanding with
// no stretch, keeping the table's height-for-width flag.
void setUpStatusTable(QTableWidget *table);

#endif // TABLE_CELLS_H

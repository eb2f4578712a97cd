/*
 * Writes text into the monitor and log tables by table kind and column treatment, and gives those
 * tables and their cells a shared look. writeTableCell checks the kind (1 to 6) and the treatment
 * (0 to 8) and reads the Look from kLooks. It then picks the widget with targetTable, which splits
 * saved signal sets across two tables, and styles the item unless its Look is Plain. Finally it
 * hands the item to putCell, which either gives it to the table or deletes it.
 * MainWindow::XML_Insert_Data is the window's entry point and builds a CellTables from the form's
 * widgets on each call.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"
#include "table_cells.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QHeaderView>
#include <QTableWidget>

namespace {

// None writes nothing, Plain leaves the item unstyled, and the other three choose an alignment.
enum class Look { None, Plain, Centred, Left, VerticalCentre };

// Look of column treatment 0..8 of each table kind.
constexpr int kTreatments = 9;
// Single-letter aliases keep the kLooks rows readable as a grid.
constexpr Look P = Look::Plain, C = Look::Centred, L = Look::Left, V = Look::VerticalCentre,
               N = Look::None;
// The row index is tableType - 1 and the column index is dataPos: kind 2 with treatment 3 gives L,
// a left-aligned item.
constexpr Look kLooks[6][kTreatments] = {
    {C, C, C, N, N, N, N, N, N},   // 1 port freshness
    {C, C, C, L, N, N, N, N, N},   // 2 message browser
    {C, P, P, N, N, N, N, N, N},   // 3 telegram port list
    {N, C, C, C, C, P, P, P, N},   // 4 process variables: shown with their look as they arrive
    {V, C, N, N, N, N, N, N, N},   // 5 saved signal set
    {C, C, C, L, P, P, P, P, P},   // 6 diagnosis records
};

// Saved signal sets are shown in two tables of ten rows side by side.
constexpr int kSignalSetRowsPerTable = 10;

// VerticalCentre, Plain and None all fall to vertical centring alone. Plain and None never reach
// here, because writeTableCell skips styling for them.
Qt::Alignment alignmentOf(Look look)
{
    switch (look) {
    case Look::Centred: return Qt::AlignHCenter | Qt::AlignVCenter;
    case Look::Left: return Qt::AlignLeft | Qt::AlignVCenter;
    default: return Qt::AlignVCenter;
    }
}

// row is passed by reference. For kind 5 it is rebased into the second table, so row 13 becomes
// row 3 of signalSet2. A null member comes back as null.
QTableWidget *targetTable(const CellTables &tables, int tableType, int &row)
{
    switch (tableType) {
    case 1: return tables.freshness;
    case 2: return tables.browser;
    case 3: return tables.telegram;
    case 4: return tables.variables;
    case 5:
        if (row < kSignalSetRowsPerTable)
            return tables.signalSet1;
        row -= kSignalSetRowsPerTable;
        return tables.signalSet2;
    case 6: return tables.diagnosis;
    default: return nullptr;
    }
}

// Writing the first column of a telegram port or a process variable shows its row.
bool unhidesRow(int tableType, int dataPos)
{
    // Only treatment 0 of kind 3 and treatment 1 of kind 4 unhide a row; the other columns of that
    // row leave its hidden state alone.
    return (tableType == 3 && dataPos == 0) || (tableType == 4 && dataPos == 1);
}

} // namespace

void writeTableCell(const CellTables &tables, int row, int col, int dataPos, int tableType,
                    const QString &text)
{
    // The bounds are checked before kLooks is indexed, since the array is 6 by kTreatments.
    if (tableType < 1 || tableType > 6 || dataPos < 0 || dataPos >= kTreatments)
        return;
    const Look look = kLooks[tableType - 1][dataPos];
    if (look == Look::None)
        return;
    QTableWidget *table = targetTable(tables, tableType, row);
    if (!table)
        return;
    // The item is made only once a target table is known. From here on, putCell owns it.
    auto *item = new QTableWidgetItem(text);
    if (look != Look::Plain)
        styleMonitorItem(item, 18, alignmentOf(look), QColor(QStringLiteral("#000000")));
    // The row is unhidden only when the item really went in, so an out-of-range row never reaches
    // setRowHidden.
    if (putCell(table, row, col, item) && unhidesRow(tableType, dataPos))
        table->setRowHidden(row, false);
}

void styleMonitorItem(QTableWidgetItem *item, int pointSize, Qt::Alignment alignment,
                      const QColor &background)
{
    item->setFont(QFont(QStringLiteral("Tahoma"), pointSize));
    // The grey text colour is fixed for every caller; only the size, the alignment and the
    // background vary.
    item->setForeground(QBrush(QColor(QStringLiteral("#666666"))));
    item->setTextAlignment(alignment);
    item->setBackground(QBrush(background));
}

void giveCellLook(QTableWidgetItem *item, int pointSize)
{
    styleMonitorItem(item, pointSize, Qt::AlignCenter, QColor(QStringLiteral("#000000")));
}

bool putCell(QTableWidget *table, int row, int col, QTableWidgetItem *item)
{
    // The cell is checked against the table's current row and column counts. A rejected item is
    // deleted because no table took it.
    if (row < 0 || row >= table->rowCount() || col < 0 || col >= table->columnCount()) {
        delete item;
        return false;
    }
    table->setItem(row, col, item);
    return true;
}

void MainWindow::XML_Insert_Data(int row, int col, int data_pos, int table_type, QString data_value)
{
    // The brace order must match the field order of CellTables: freshness, browser, telegram,
    // variables, the two signal-set tables, then diagnosis.
    const CellTables tables{ui->tmvbfreshness, ui->t_browseloco, ui->tmvbtelegram, ui->t_mvbvar,
                            ui->t_mvbvarsel1, ui->t_mvbvarsel2, ui->t_diagnosis};
    writeTableCell(tables, row, col, data_pos, table_type, data_value);
}

void applyPlainTableLook(QTableWidget *table)
{
    table->setFocusPolicy(Qt::NoFocus);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    policy.setHorizontalStretch(0);
    policy.setVerticalStretch(0);
    // From the old policy, only the table's height-for-width flag is kept.
    policy.setHeightForWidth(table->sizePolicy().hasHeightForWidth());
    table->setSizePolicy(policy);
    table->setLayoutDirection(Qt::LeftToRight);
    table->setAutoFillBackground(false);
    table->setMidLineWidth(0);
    table->setWordWrap(true);
    table->setSelectionMode(QAbstractItemView::NoSelection);
}

void setUpStatusTable(QTableWidget *table)
{
    applyPlainTableLook(table);
    table->setStyleSheet(QStringLiteral("border: 2px solid rgb(50,50,50);gridline-color: rgb(50, 50, 50);"));
    table->horizontalHeader()->setVisible(false);
    table->verticalHeader()->setVisible(false);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

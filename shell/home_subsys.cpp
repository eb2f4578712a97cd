#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "home_style.h"
#include "mainwindow_globals.h"
#include "mvbvar_ext.h"
#include "store_lock.h"
#include "table_cells.h"

#include <QHeaderView>

#include <algorithm>
#include <array>

namespace {

constexpr int kSubSystems = 20;

// Cell background by sub-system state: in service, switched off, priority-1 fault,
// priority-2 fault, no bus data. The two grids differ only in the priority-2 yellow.
const char *const kRmsBackgrounds[] = {"#005006", "#000000", "#540404", "#666600", "#3f3f3f"};
const char *const kDduBackgrounds[] = {"#005006", "#000000", "#540404", "#e6e600", "#3f3f3f"};

// What one cell shows.
struct CellLook {
    QString text;
    QBrush foreground;
    QBrush background;   // no brush: the table's or the screen's own background shows
};

QBrush brushOf(const char *colour)
{
    return QBrush(QColor(QLatin1String(colour)));
}

QBrush stateBackground(const char *const (&colours)[5], int state)
{
    return state >= 0 && state <= 4 ? brushOf(colours[state]) : QBrush();
}

// Writes a cell only where it differs from what it shows: a changed state repaints only
// its cell.
void showCell(QTableWidget *table, int n, int columns, int points, const CellLook &look)
{
    const int row = (n - 1) / columns;
    const int column = (n - 1) % columns;
    QTableWidgetItem *item = table->item(row, column);
    if (!item) {
        item = new QTableWidgetItem(look.text);
        item->setFont(QFont(QStringLiteral("Tahoma"), points));
        item->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        item->setForeground(look.foreground);
        item->setBackground(look.background);
        table->setItem(row, column, item);
        return;
    }
    if (item->text() != look.text)
        item->setText(look.text);
    if (item->foreground() != look.foreground)
        item->setForeground(look.foreground);
    if (item->background() != look.background)
        item->setBackground(look.background);
}

// The grids show all their cells at once: a scroll bar would only cover the bottom row.
void hideScrollBars(QTableWidget *table)
{
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

using SubSystemStates = std::array<int, kSubSystems>;

// The bus thread derives the states while a grid is rebuilt outside the tick (layout
// toggle, home key): copy one cycle's states under the store lock.
SubSystemStates copyStates(const int *states)
{
    SubSystemStates copy{};
    StoreLock lock;
    std::copy_n(states, kSubSystems, copy.begin());
    return copy;
}

// The classic grid's place, cell sizes and look.
void layOutRmsGrid(QTableWidget *table)
{
    table->setGeometry(335, 583, 353, 180);
    table->setRowCount(4);
    table->setColumnCount(5);
    for (int column = 0; column < 4; ++column)
        table->setColumnWidth(column, 70);
    table->horizontalHeader()->setStretchLastSection(true);
    for (int row = 0; row < 4; ++row)
        table->setRowHeight(row, 45);
    applyPlainTableLook(table);
    home::setSheet(table, QStringLiteral("background-color: rgb(0,0,0);border: rgb(86,86,86);gridline-color: rgb(86,86,86);"));
    table->horizontalHeader()->setVisible(false);
    table->verticalHeader()->setVisible(false);
    hideScrollBars(table);
}

// The full-screen grid's place and cell sizes, under its frame.
void layOutDduGrid(QTableWidget *table, QWidget *frame)
{
    table->setGeometry(2, 2, 540, 110);
    frame->setGeometry(2, 2, 536, 106);
    frame->raise();
    for (int column = 0; column < 9; ++column)
        table->setColumnWidth(column, 54);
    table->setColumnWidth(9, 50);
    table->setRowHeight(0, 55);
    table->setRowHeight(1, 51);
    hideScrollBars(table);
}

} // namespace

// GUI thread. The classic grid: 4 x 5 cells of the own locomotive.
void MainWindow::home_subsys()
{
    const SubSystemStates states = copyStates(MVB_DDU_LOCO_SUB_System);
    const std::vector<int> drawn(states.begin(), states.end());
    if (drawn == rmsGridDrawn)
        return;
    QTableWidget *table = ui->homesub_table;
    if (rmsGridDrawn.empty())
        layOutRmsGrid(table);
    for (int n = 1; n <= kSubSystems; ++n) {
        const int state = states[n - 1];
        const QString text = n == kSubSystems ? QStringLiteral("ALL")
                                              : QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        // A switched-off sub-system reads grey on black.
        showCell(table, n, 5, 17,
                 {text, brushOf(state == 1 ? "#595959" : "#000000"), stateBackground(kRmsBackgrounds, state)});
    }
    rmsGridDrawn = drawn;
}

// GUI thread. The full-screen grid: 2 x 10 cells of the locomotive chosen by loco_subsys.
void MainWindow::ddu_home_subsys()
{
    const int *source = loco_subsys == 1   ? MVB_DDU_LOCO_SUB_System
                        : loco_subsys == 2 ? MVB_DDU_LOCO2_SUB_System
                                           : nullptr;
    const SubSystemStates states = source ? copyStates(source) : SubSystemStates{};
    std::vector<int> drawn(states.begin(), states.end());
    drawn.push_back(loco_subsys);
    if (drawn == dduGridDrawn)
        return;
    QTableWidget *table = ui->ddu_subsys_table;
    if (dduGridDrawn.empty())
        layOutDduGrid(table, ui->frame_subsys);
    for (int n = 1; n <= kSubSystems; ++n) {
        showCell(table, n, 10, 16,
                 {QStringLiteral("SS%1").arg(n, 2, 10, QLatin1Char('0')), brushOf("#a3a3a3"),
                  source ? stateBackground(kDduBackgrounds, states[n - 1]) : QBrush()});
    }
    dduGridDrawn = drawn;
}

/*
 * Fills the two four-by-five subsystem grids of the chosen locomotive: the large one over the home
 * screen and the menu one. Both take twenty states, copied under the store lock from
 * MVB_DDU_LOCO_SUB_System or MVB_DDU_LOCO2_SUB_System as loco_subsys picks. Each state is looked
 * up in kStateLooks for its colours and fault text, and the labels come from kCells. The loco
 * buttons set loco_subsys and the screen id, then open the large grid, which lays out its table
 * before main_subsys puts in the items.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "mainwindow_globals.h"
#include "menu_pages.h"
#include "mvbvar_ext.h"
#include "screen_id.h"
#include "shell_globals.h"
#include "store_lock.h"

#include <QHeaderView>

namespace {

// The twenty cells in row order: code, name in the status grid, name in the menu grid.
struct SubsystemCell {
    const char *code;
    const char *gridName;
    const char *menuName;
};
// Cell n sits at row n / 5, column n % 5 in both grids. The twentieth entry is a placeholder: its
// large-grid text is ALL, and subsys_screen labels it SS20.
const SubsystemCell kCells[20] = {
    {"SS01", "Main Power", "HV"},           {"SS02", "Traction Bogie 1", "Bogie1"},
    {"SS03", "Traction Bogie 2", "Bogie2"}, {"SS04", "Harmonic Filter", "Filter"},
    {"SS05", "Hotel Load", "Hotel"},        {"SS06", "Aux. Converter 1", "BUR1"},
    {"SS07", "Aux. Converter 2", "BUR2"},   {"SS08", "Aux. Converter 3", "BUR3"},
    {"SS09", "Battery Charger", "Battery"}, {"SS10", "Brake System", "Braking"},
    {"SS11", "Auxiliaries HB1", "HBB1"},    {"SS12", "Auxiliaries HB2", "HBB2"},
    {"SS13", "Cab 1", "CAB1"},              {"SS14", "Cab 2", "CAB2"},
    {"SS15", "Fire Detection", "Fire"},     {"SS16", "Speedometer", "Speed"},
    {"SS17", "Processor FLG1", "FLG1"},     {"SS18", "Processor FLG2", "FLG2"},
    {"SS19", "Trainbus", "Train Bus"},      {"ALL", "ALL", "Spare"},
};

// Look of a cell by state: in service, switched off, priority-1 fault, priority-2 fault,
// no bus data. The grids differ only in the no-data grey.
struct StateLook {
    const char *statusText;
    const char *gridBackground;
    const char *menuBackground;
    const char *text;
};
// Indexed directly by the state value 0 to 4, so callers check the range first; any other value
// would read past the array.
const StateLook kStateLooks[5] = {
    {"", "#005006", "#005006", "#000000"},
    {"", "#000000", "#000000", "#595959"},
    {"[Pri 1 Fault]", "#540404", "#540404", "#595959"},
    {"[Pri 2 Fault]", "#666600", "#666600", "#000000"},
    {"", "#3f3f3f", "#494949", "#000000"},
};

// The states of the locomotive the grids show, copied under the store lock.
void copyStates(int (&states)[20])
{
    StoreLock lock;
    // Any loco_subsys other than 2 reads the first locomotive's states.
    const int *source = loco_subsys == 2 ? MVB_DDU_LOCO2_SUB_System : MVB_DDU_LOCO_SUB_System;
    // Copying the twenty ints into the caller's array lets the lock go before any widget work.
    std::copy(source, source + 20, states);
}

} // namespace

QString MainWindow::subsys_name(int row, int col)
{
    // Outside the 4 x 5 grid the result is empty. Inside it, row 1, column 2 gives cell 7, SS08,
    // and row 3, column 4 gives cell 19, ALL.
    if (row < 0 || row > 3 || col < 0 || col > 4)
        return QString();
    return QLatin1String(kCells[row * 5 + col].code);
}

// Only this button shows loco_select and hides loco_select_2; the second loco's button leaves both
// as they are.
void MainWindow::on_loco_diag_clicked()
{
    ui->loco_select->show();
    ui->loco_select_2->hide();
    screen_id_old = screen_id;
    loco_subsys = 1;
    screen_id = home_subtable_enum;
    // The slot ignores its arguments, so 0, 0 just opens the grid for the loco_subsys set above.
    on_homesub_table_cellClicked(0, 0);
}

void MainWindow::on_loco_diag_2_clicked()
{
    screen_id_old = screen_id;
    loco_subsys = 2;
    screen_id = home_subtable_enum;
    on_homesub_table_cellClicked(0, 0);
}

void MainWindow::on_loco_diag_pressed()
{
    ui->loco_diag->setStyleSheet(QStringLiteral("border-style:none;background-color: rgba(0,0,0,0);"));
}

void MainWindow::on_loco_diag_released()
{
    ui->loco_diag->setStyleSheet(QStringLiteral("border-style:none;background-color: rgba(0,0,0,0);"));
}

// Any cell opens the whole grid of the locomotive chosen last.
void MainWindow::on_homesub_table_cellClicked(int row, int column)
{
    Q_UNUSED(row);
    Q_UNUSED(column);
    grpbox_setvisible();
    // In the full-screen layout the grid lies over that home screen, not the classic one.
    if (screen_toggle == 1)
        ui->Gmainwindow_ddu->show();
    ui->t_browseloco->hide();
    ui->Gsub_system->show();
    ui->Gsub_system->raise();
    ui->t_subsystem->show();
    ui->sub_locono->show();
    ui->subsys_locono->show();

    // The sizes fill the table less its 2 px border on each side. Four columns of 166 and one of
    // 162 make 826 = 830 - 4, and three rows of 112 and one of 108 make 444 = 448 - 4. The touch
    // map's touchGrids[0] uses the same edges.
    ui->Gsub_system->setGeometry(2, 52, 1020, 527);
    QTableWidget *table = ui->t_subsystem;
    table->setGeometry(90, 60, 830, 448);
    table->setRowCount(4);
    table->setColumnCount(5);
    for (int c = 0; c < 5; ++c)
        table->setColumnWidth(c, c < 4 ? 166 : 162);
    for (int r = 0; r < 4; ++r)
        table->setRowHeight(r, r < 3 ? 112 : 108);
    table->setFocusPolicy(Qt::NoFocus);
    table->setStyleSheet(QStringLiteral("border: 2px solid rgb(50,50,50);gridline-color: rgb(86,86,86);"));
    table->setWordWrap(true);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // Filled after the counts are set to 4 x 5, so every setItem in main_subsys has a cell.
    main_subsys();

    ui->sub_locono->setGeometry(415, 10, 180, 40);
    ui->subsys_locono->setGeometry(805, 10, 115, 40);
    ui->subsys_locono->setText(loco_subsys == 1 ? QStringLiteral("LOCO 1") : QStringLiteral("LOCO 2"));
}

// GUI thread: on opening and on every tick while the grid is shown. A state outside 0 to 4
// leaves the cell as it was.
void MainWindow::main_subsys()
{
    int states[20];
    copyStates(states);
    QTableWidget *table = ui->t_subsystem;
    for (int n = 0; n < 20; ++n) {
        const int state = states[n];
        if (state < 0 || state > 4)
            continue;
        const StateLook &look = kStateLooks[state];
        // Cells 0 to 18 get code, name and the state's fault text on three lines; state 2 on cell
        // 9 gives SS10, Brake System, [Pri 1 Fault]. Cell 19 shows only ALL.
        const QString text = n < 19 ? QLatin1String(kCells[n].code) + QLatin1Char('\n')
                                          + QLatin1String(kCells[n].gridName) + QLatin1Char('\n')
                                          + QLatin1String(look.statusText)
                                    : QStringLiteral("ALL");
        // A fresh item on every fill; setItem gives it to the table, which deletes the item it
        // replaces.
        auto *item = new QTableWidgetItem(text);
        item->setBackground(QColor(QLatin1String(look.gridBackground)));
        item->setForeground(QColor(QLatin1String(look.text)));
        item->setFont(QFont(QStringLiteral("Tahoma"), 18));
        item->setTextAlignment(Qt::AlignCenter);
        table->setItem(n / 5, n % 5, item);
    }
    ui->sub_locono->setText(QStringLiteral("SUBSYSTEM"));
    we_are_in_home = 0;
}

// The menu grid shows the states of the moment it opens; it is not refreshed.
void MainWindow::subsys_screen()
{
    ui->Gmenu_subsys->raise();
    ui->Gmenu_subsys->setGeometry(175, 53, 674, 525);
    menu_backhome();
    ui->Gmenu_subsys->show();
    setMenuTitle(ui, tr("SUB-SYSTEM STATUS"), DDU_Language_Select == 0 ? QRect(355, 53, 400, 61)
                                                                   : QRect(400, 55, 531, 61));

    QTableWidget *table = ui->t_msubsys;
    table->setGeometry(30, 70, 620, 438);
    table->setRowCount(4);
    table->setColumnCount(5);
    // Only columns 0 to 3 get a width; the fifth takes what is left through setStretchLastSection
    // below.
    for (int c = 0; c < 4; ++c)
        table->setColumnWidth(c, 124);
    for (int r = 0; r < 4; ++r)
        table->setRowHeight(r, 105);
    table->setFocusPolicy(Qt::NoFocus);
    table->setStyleSheet(QStringLiteral("background-color: rgb(0,0,0);gridline-color: rgb(30, 30, 30);"));
    table->setWordWrap(true);
    table->horizontalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->verticalHeader()->hide();

    int states[20];
    copyStates(states);
    for (int n = 0; n < 20; ++n) {
        // Cell 19 is labelled SS20 here, with the menu name Spare, where the large grid shows ALL.
        const QString code = n < 19 ? QLatin1String(kCells[n].code) : QStringLiteral("SS20");
        auto *item = new QTableWidgetItem(code + QLatin1Char('\n') + QLatin1String(kCells[n].menuName));
        item->setFont(QFont(QStringLiteral("Tahoma"), 21));
        item->setForeground(QColor(QStringLiteral("#595959")));
        item->setTextAlignment(Qt::AlignCenter);
        // The last cell always gets the no-data colours, whatever its state. A state outside 0 to
        // 4 leaves a cell with the grey text set above and the table's own background.
        if (n == 19) {
            item->setForeground(QColor(QStringLiteral("#000000")));
            item->setBackground(QColor(QStringLiteral("#494949")));
        } else if (states[n] >= 0 && states[n] <= 4) {
            item->setForeground(QColor(QLatin1String(kStateLooks[states[n]].text)));
            item->setBackground(QColor(QLatin1String(kStateLooks[states[n]].menuBackground)));
        }
        table->setItem(n / 5, n % 5, item);
    }
}

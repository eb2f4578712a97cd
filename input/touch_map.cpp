#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "input_globals.h"
#include "input_tables.h"
#include "mvb_monitor.h"
#include "onscreen_keyboard.h"
#include "screen_id.h"
#include "shell_globals.h"

#include <QAbstractButton>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>

namespace {

bool inRange(int value, int first, int last)
{
    return value >= first && value <= last;
}

int listRowCount(int id)
{
    switch (id) {
    case 1: return Total_Table_Row_Freshness;
    case 2: return Total_Table_Row_Telegram;
    case 3: return Total_Table_Row_Variables;
    case 4: return port_buffer_count;
    case 5: return Total_Table_Row_DDS;
    }
    return 0;
}

int listCurrentRow(int id)
{
    switch (id) {
    case 1: return Table_updown_Freshness;
    case 2: return Table_updown_Telegram;
    case 3: return Table_updown_Variables;
    case 4: return Table_updown_filtertelegram;
    case 5: return Table_updown_DDS;
    }
    return 0;
}

void setListCurrentRow(int id, int row)
{
    switch (id) {
    case 1: Table_updown_Freshness = row; break;
    case 2: Table_updown_Telegram = row; break;
    case 3: Table_updown_Variables = row; break;
    case 4: Table_updown_filtertelegram = row; break;
    case 5: Table_updown_DDS = row; break;
    }
}

} // namespace

// GUI thread. Matches one accepted touch against the hit rectangles of the header and
// of the screen that is open; at most one widget acts.
void MainWindow::Touch_Screen_Connect(int Curr_X, int Curr_Y)
{
    // The box's Cancel and the message box return to the DDU configure page.
    if (screen_id == softupdate_enum2)
        screen_id_old = dduconfigure_enum;
    for (const TouchRows &table : touchTablesInForce()) {
        if (touchRows(table, Curr_X, Curr_Y))
            return;
    }
}

// The tables a touch is searched in, in order; the first one with a hit ends the search.
std::vector<TouchRows> MainWindow::touchTablesInForce() const
{
    // The message box covers the whole screen: only its buttons answer, and its own
    // slots hand back to the screen under it.
    if (screen_id == error_diagmessage_enum && ui->Gmessage->isVisible())
        return {messageBoxTouchRows};
    std::vector<TouchRows> tables;
    // The keyboard at the top of the screen lies over the header.
    if (!(keypad_position && ui->keypad_groupbox->isVisible()))
        tables.push_back(headerTouchRows);
    if (screen_id == gfault_enum && ui->Gfault->isVisible()) {
        tables.push_back(faultPopupTouchRows[screen_toggle == 1 ? 1 : 0]);
        return tables;
    }
    if (screen_id == driverAdvice_enum && ui->Gdriveradv_right->isVisible()) {
        tables.push_back(driverAdviceTouchRows);
        return tables;
    }
    // The maintenance pages lay their own buttons over the locomotive pictures.
    if (!inRange(screen_id, maint_enum, RIOM2_enum2))
        tables.push_back(locoPictureTouchRows);
    if (inRange(screen_id, home_enum, home_subtable_enum)) {
        tables.push_back(homeTouchRows);
    } else if (inRange(screen_id, menu_enum, lang_enum)) {
        tables.push_back(menuPageHeaderTouchRows);
        if (ui->menu_screen->isVisible())
            tables.push_back(menuEntryTouchRows);
        else
            addScreenRows(tables, menuFamilyTouchTable);
    } else if (inRange(screen_id, processinfo_enum, datetime_sett_enum)) {
        tables.push_back(processInfoMenuTouchRows);
        addScreenRows(tables, processInfoTouchTable);
    } else if (screen_id == diagnostic_process_enum) {
        tables.push_back(eventListTouchRows);
    } else if (inRange(screen_id, maint_enum, signalsearch_enum)) {
        tables.push_back(maintenanceSideMenuTouchRows);
        addScreenRows(tables, maintenanceTouchTable);
    } else if (inRange(screen_id, loco_maint_enum, RIOM1_enum1) && ui->Gmaint_riom_info->isVisible()) {
        tables.push_back(locoIoTouchRows);
    }
    return tables;
}

// The rows of the first screen of `table` whose number matches and whose box is shown.
void MainWindow::addScreenRows(std::vector<TouchRows> &tables, const ScreenTouchTable &table) const
{
    for (int i = 0; i < table.count; ++i) {
        const ScreenTouchRows &screen = table.screens[i];
        if (screen.screen != screen_id)
            continue;
        if (screen.visibleBox && !formWidget(screen.visibleBox)->isVisible())
            continue;
        tables.push_back(screen.rows);
        return;
    }
}

// A row counts only while the widget it acts on can be seen and used: Qt presses hidden
// buttons all the same, and a hidden button belongs to a screen that is not open.
bool MainWindow::touchRowApplies(const TouchRow &row) const
{
    if (row.target) {
        const QWidget *target = formWidget(row.target);
        if (!target || !target->isVisible() || !target->isEnabled())
            return false;
    }
    if (row.condition && formWidget(row.condition)->isVisible() != row.conditionVisible)
        return false;
    return true;
}

bool MainWindow::touchRows(const TouchRows &table, int x, int y)
{
    for (int i = 0; i < table.count; ++i) {
        const TouchRow &row = table.rows[i];
        if (touchRowApplies(row) && touchRow(row, x, y))
            return true;
    }
    return false;
}

bool MainWindow::touchRow(const TouchRow &row, int x, int y)
{
    switch (row.action) {
    case TouchAction::Grid:
        return touchGrid(touchGrids[row.arg], x, y);
    case TouchAction::ScrollColumn: {
        const ScrollList &list = scrollLists[row.arg - 1];
        if (!Check_Click_Pixel(list.x1, list.dy1, list.x2, list.dy2, x, y))
            return false;
        pageList(list, y);
        return true;
    }
    case TouchAction::TableRow:
    case TouchAction::SelectRow: {
        auto *table = qobject_cast<QTableWidget *>(formWidget(row.target));
        const int tableRow = table ? drawnRowAt(table, QPoint(x, y)) : -1;
        if (tableRow < 0 || !Check_Click_Pixel(row.x1, row.y1, row.x2, row.y2, x, y))
            return false;
        if (row.action == TouchAction::TableRow)
            touchTableRow(table, tableRow);
        else
            Q_EMIT table->cellClicked(tableRow, 1);
        return true;
    }
    case TouchAction::Keyboard:
        // The whole panel is the keyboard's: a touch between its keys reaches nothing under it.
        if (!formWidget(row.target)->geometry().contains(x, y))
            return false;
        signal_kblayout(x, y);
        return true;
    default:
        break;
    }
    if (!Check_Click_Pixel(row.x1, row.y1, row.x2, row.y2, x, y))
        return false;
    QAbstractButton *button = formButton(row.target);
    switch (row.action) {
    case TouchAction::Click:
        pressButton(button);
        break;
    case TouchAction::Press:
        if (button)
            button->click();
        break;
    case TouchAction::ClickMaintenance:
        // The screen under the pad is where its "X" returns to.
        if (screen_id != maint_enum)
            screen_id_old = screen_id;
        screen_id = maint_enum;
        pressButton(button);
        break;
    case TouchAction::ClickLoco:
        screen_id = home_enum;
        pressButton(button);
        callScreenSlot("on_homesub_table_cellClicked", 0, 0);
        break;
    case TouchAction::OpenSubsystemGrid:
        callScreenSlot("on_homesub_table_cellClicked", 0, 0);
        break;
    default:
        break;
    }
    return true;
}

bool MainWindow::touchGrid(const TouchGrid &grid, int x, int y)
{
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 5; ++c) {
            if (Check_Click_Pixel(grid.columnEdges[c], grid.rowEdges[r], grid.columnEdges[c + 1],
                                  grid.rowEdges[r + 1], x, y)) {
                callScreenSlot("on_t_subsystem_cellClicked", r, c);
                return true;
            }
        }
    }
    return false;
}

// The row of `table` drawn under the window point `at`, or -1 outside its viewport.
int MainWindow::drawnRowAt(const QTableWidget *table, QPoint at) const
{
    const QPoint inViewport = table->viewport()->mapFrom(this, at);
    if (!table->viewport()->rect().contains(inViewport))
        return -1;
    return table->rowAt(inViewport.y());
}

// The row under the finger, as a click in its first column: a check box there flips.
void MainWindow::touchTableRow(QTableWidget *table, int row)
{
    if (QTableWidgetItem *item = table->item(row, 0); item && (item->flags() & Qt::ItemIsUserCheckable))
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    Q_EMIT table->cellClicked(row, 0);
}

// The strip stands for the list's scroll bar: a touch below the thumb pages down, above
// it pages up. A list without one full page has no thumb to move.
void MainWindow::pageList(const ScrollList &list, int y)
{
    const int pages = listRowCount(list.id) / list.rowsPerPage;
    if (pages <= 0)
        return;
    const int page = listCurrentRow(list.id) / list.rowsPerPage;
    const int thumbTop = page * ((list.dy2 - list.dy1) - list.thumbHeight) / pages + list.dy1;
    if (y > thumbTop + list.thumbHeight)
        scroll_Table_logic(list.id, list.rowsPerPage);
    else if (y < thumbTop)
        scroll_Table_logic(list.id, -list.rowsPerPage);
}

void MainWindow::scroll_Table_logic(int table_id_temp, int movecol_temp)
{
    if (table_id_temp < 1 || table_id_temp > int(std::size(scrollLists)))
        return;
    const int last = std::max(listRowCount(table_id_temp) - 1, 0);
    const int row = std::clamp(listCurrentRow(table_id_temp) + movecol_temp, 0, last);
    setListCurrentRow(table_id_temp, row);
    if (auto *table = qobject_cast<QTableWidget *>(formWidget(scrollLists[table_id_temp - 1].table)))
        table->verticalScrollBar()->setValue(row);
}

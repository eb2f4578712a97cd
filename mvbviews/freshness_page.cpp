#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "default_var.h"
#include "diag_globals.h"
#include "input_globals.h"
#include "mainwindow_globals.h"
#include "maint_page_layout.h"
#include "marked_list.h"
#include "monitor_pages.h"
#include "mvb_monitor.h"
#include "screen_id.h"
#include "shell_globals.h"
#include "store_lock.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>
#include <iterator>

namespace {

// Rectangles inside GMVBFreshness. The table's scroll bar shows between the up and down
// arrows, which lie over its right edge.
const PageWidget kFreshnessPlaces[] = {
    {"mvbfresh_header", {281, 5, 230, 35}, QT_TRANSLATE_NOOP("MainWindow", "MVB FRESHNESS"), true},
    {"tmvbfreshness", {30, 49, 733, 566}},
    {"mvbfresh_vertline", {666, 49, 7, 566}},
    {"bmvbfreh_reset", {673, 49, 90, 50}, QT_TRANSLATE_NOOP("MainWindow", "Reset\nMax"), true},
    {"bmvbfreh_top", {673, 104, 90, 60}},
    {"bmvbfreh_up", {673, 169, 90, 60}},
    {"bmvbfreh_down", {673, 490, 90, 60}},
    {"bmvbfreh_bottom", {673, 555, 90, 60}},
};

const char *const kFreshnessHeaders[] = {
    QT_TRANSLATE_NOOP("MainWindow", "Port"),
    QT_TRANSLATE_NOOP("MainWindow", "Freshness(ms)"),
    QT_TRANSLATE_NOOP("MainWindow", "Maximum \n Freshness(ms)"),
};
constexpr int kFreshnessColumnWidths[] = {154, 240, 240};
constexpr int kFreshnessRowHeight = 34;
constexpr int kFreshnessColumn = 1;
constexpr int kMaxFreshnessColumn = 2;

} // namespace

MarkedList MainWindow::freshnessList() const
{
    return MarkedList({ui->tmvbfreshness, [] { return Table_updown_Freshness; },
                       [](int row) { Table_updown_Freshness = row; }, [] { return Total_Table_Row_Freshness; },
                       int(std::size(kFreshnessHeaders))});
}

// GUI thread. Every port with its freshness and maximum, the current row marked; opened
// from the maintenance menu while access is open.
void MainWindow::on_mvbfreshness_clicked()
{
    openMaintenancePage(ui->GMVBFreshness, mvbfreshness_enum, ui->mvbfreshness, [this] { showFreshnessMonitor(); });
}

// The page part of the freshness monitor, inside the maintenance frame.
void MainWindow::showFreshnessMonitor()
{
    layOutPageWidgets(this, kFreshnessPlaces);
    setListArrowIcons(ui->bmvbfreh_top, ui->bmvbfreh_up, ui->bmvbfreh_down, ui->bmvbfreh_bottom);
    Read_Port_Data(1);
    maintenance_update();
}

void MainWindow::Create_MVBFresh_Table(int row)
{
    QTableWidget *table = ui->tmvbfreshness;
    Total_Table_Row_Freshness = row;
    table->setRowCount(row);
    table->setColumnCount(int(std::size(kFreshnessHeaders)));
    QStringList headers;
    for (int col = 0; col < table->columnCount(); ++col) {
        table->setColumnWidth(col, kFreshnessColumnWidths[col]);
        headers << tr(kFreshnessHeaders[col]);
    }
    table->setHorizontalHeaderLabels(headers);
    for (int r = 0; r < row; ++r)
        table->setRowHeight(r, kFreshnessRowHeight);
    applyPortListLook(table);
    table->setAutoScroll(false);
    table->verticalScrollBar()->setStyleSheet(portListScrollBarSheet(90, 183, 128));
    updown_check = false;
}

// GUI thread; the bus thread writes the values, so they are read under the store lock.
void MainWindow::Insert_Fresh_value()
{
    StoreLock lock;
    const int rows = std::clamp(port_buffer_count, 0, kPortTableRows);
    for (int i = 0; i < rows; ++i) {
        XML_Insert_Data(i, kFreshnessColumn, kFreshnessColumn, 1, QString::number(Telegram_Details[i].freshness));
        XML_Insert_Data(i, kMaxFreshnessColumn, kMaxFreshnessColumn, 1,
                        QString::number(Telegram_Details[i].max_freshness));
    }
    freshnessList().mark();
}

// "Reset Max": every maximum back to 0 on the screen and in the table; the bus thread
// raises each one again from the port's freshness in its next cycle.
void MainWindow::on_bmvbfreh_reset_clicked()
{
    StoreLock lock;
    for (int row = 0; row < freshnessList().rowCount(); ++row)
        XML_Insert_Data(row, kMaxFreshnessColumn, kMaxFreshnessColumn, 1, QStringLiteral("0"));
    const int ports = std::clamp(port_buffer_count, 0, kPortTableRows);
    for (int i = 0; i < ports; ++i)
        Telegram_Details[i].max_freshness = 0;
    freshnessList().mark();
}

void MainWindow::on_bmvbfreh_top_clicked() { freshnessList().top(); }
void MainWindow::on_bmvbfreh_bottom_clicked() { freshnessList().bottom(); }
void MainWindow::on_bmvbfreh_up_clicked() { freshnessList().step(-1); }
void MainWindow::on_bmvbfreh_down_clicked() { freshnessList().step(1); }
void MainWindow::mvbfreshnesshandlerFunction(int val) { freshnessList().follow(val); }

void MainWindow::on_tmvbfreshness_cellClicked(int row, int column)
{
    Q_UNUSED(column);
    freshnessList().follow(row);
}

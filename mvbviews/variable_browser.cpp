#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "default_var.h"
#include "diag_globals.h"
#include "input_globals.h"
#include "load_thread.h"
#include "maint_page_layout.h"
#include "marked_list.h"
#include "monitor_pages.h"
#include "picture.h"
#include "screen_id.h"
#include "shell_globals.h"
#include "signal_descriptor.h"
#include "table_cells.h"
#include "variable_browser.h"

#include <QDebug>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>
#include <iterator>

int checked_count = 0;
int checked_items[kMaxTickedRows] = {};
int Table_updown_old_Variables = 0;
int filter_flag = 0;
int error_flg = 0;

namespace {

// Rectangles inside Gmaint_mvbvariables. The arrows lie over the table's scroll bar,
// whose groove runs between the up and down arrows.
const PageWidget kBrowserPlaces[] = {
    {"mvbvar_header", {10, 5, 360, 40}, QT_TRANSLATE_NOOP("MainWindow", "MVB PROCESS VARIABLES"), true},
    {"mvbvar_selected", {510, 10, 110, 30}, QT_TRANSLATE_NOOP("MainWindow", "Selected:"), true},
    {"mvbvar_selvar", {610, 10, 100, 30}},
    {"t_mvbvar", {10, 50, 770, 510}},
    {"mvbvar_vertline", {688, 50, 7, 510}},
    {"mvbvar_top", {695, 50, 85, 70}},
    {"mvbvar_up", {695, 125, 85, 70}},
    {"mvbvar_down", {695, 415, 85, 70}},
    {"mvbvar_bottom", {695, 490, 85, 70}},
    {"mvbvar_clearsel", {10, 569, 138, 50}, QT_TRANSLATE_NOOP("MainWindow", "Clear\nSelection"), true},
    {"mvbvar_filter", {168, 569, 138, 50}, QT_TRANSLATE_NOOP("MainWindow", "Filter"), true},
    {"mvbvar_loadfile", {326, 569, 138, 50}, QT_TRANSLATE_NOOP("MainWindow", "Load File"), true},
    {"mvbvar_savefile", {484, 569, 138, 50}, QT_TRANSLATE_NOOP("MainWindow", "Save File"), true},
    {"mvbvar_display", {642, 569, 138, 50}, QT_TRANSLATE_NOOP("MainWindow", "Display"), true},
};

const char *const kBrowserHeaders[] = {
    QT_TRANSLATE_NOOP("MainWindow", "Sel"),
    QT_TRANSLATE_NOOP("MainWindow", "Telegram"),
    QT_TRANSLATE_NOOP("MainWindow", "Signal Name"),
    QT_TRANSLATE_NOOP("MainWindow", "Type"),
};
constexpr int kBrowserColumnWidths[] = {50, 150, 340, 136};
constexpr int kBrowserRowHeight = 51;
// Cells 0 to 3 carry the current row's mark.
constexpr int kMarkedColumns = int(std::size(kBrowserHeaders));

const QRect kLoadingLabel(300, 300, 200, 40);
const QString kLoadingStyle = QStringLiteral("font: 35pt Ubuntu;color: rgb(0, 120, 8);");

// The column captions in the language in force; the hidden columns have none.
void labelColumns(QTableWidget *table)
{
    QStringList headers;
    for (const char *header : kBrowserHeaders)
        headers << MainWindow::tr(header);
    while (headers.size() < VarColumns)
        headers << QString();
    table->setHorizontalHeaderLabels(headers);
}

// The first shown row from `from` (bounded to the table) in the direction `step` (+1 or
// -1), else the first shown row the other way; 0 when no row is shown.
int nearestShownRow(const QTableWidget *table, int rows, int from, int step)
{
    from = std::clamp(from, 0, std::max(rows - 1, 0));
    for (int r = from; r >= 0 && r < rows; r += step) {
        if (!table->isRowHidden(r))
            return r;
    }
    for (int r = from - step; r >= 0 && r < rows; r -= step) {
        if (!table->isRowHidden(r))
            return r;
    }
    return 0;
}

} // namespace

QString variableTableSheet(const QString &indicatorBorder)
{
    return sheetWithPictures(
        QStringLiteral(
            "QAbstractItemView::indicator {width: 27px;height:27px;margin-left:7px;%1}"
            "QAbstractItemView::indicator:checked {image: url(/home/mox/img/rms/tick.png);}"
            "QTableWidget {border: 2px solid rgb(50,50,50);border-right: rgba(0,0,0,0);gridline-color: rgb(75, 75, 75);}"
            "QHeaderView::section {height: 47px;width:670px;background-color:#1d414a;text-align: center;"
            "font-family: Tahoma;font-size:23px;border-style: none;border-bottom: 1px solid #4b4b4b;"
            "border-right: 2px solid #4b4b4b;border-top: 1px solid #4b4b4b;}")
            .arg(indicatorBorder));
}

bool takeTickSlot(int *slotTable, int &count, int value)
{
    int *end = slotTable + kMaxTickedRows;
    if (std::find(slotTable, end, value) != end)
        return true;
    if (count >= kMaxTickedRows)
        return false;
    *std::find(slotTable, end, 0) = value;
    ++count;
    return true;
}

void freeTickSlot(int *slotTable, int &count, int value)
{
    int *end = slotTable + kMaxTickedRows;
    int *slot = std::find(slotTable, end, value);
    if (slot == end)
        return;
    *slot = 0;
    --count;
}

MarkedList MainWindow::variableList() const
{
    return MarkedList({ui->t_mvbvar, [] { return Table_updown_Variables; },
                       [](int row) { Table_updown_Variables = row; }, [] { return Total_Table_Row_Variables; },
                       kMarkedColumns});
}

// GUI thread. Every process variable of the descriptor file, loaded once per run in the
// background; opened from the maintenance menu while access is open.
void MainWindow::on_mvbvariables_clicked()
{
    openMaintenancePage(ui->Gmaint_mvbvariables, mvbvariable_enum, ui->mvbvariables,
                        [this] { showVariableBrowser(); });
}

void MainWindow::showVariableBrowser()
{
    filter_flag = 0;
    error_flg = 0;
    layOutPageWidgets(this, kBrowserPlaces);
    setListArrowIcons(ui->mvbvar_top, ui->mvbvar_up, ui->mvbvar_down, ui->mvbvar_bottom);
    QTableWidget *table = ui->t_mvbvar;
    applyListLook(table);
    table->setAutoScroll(false);
    // A load under way hands its rows over in batches: its table shows at its last stage.
    if (Total_Table_Row_Variables == 0 || variableLoadPending) {
        checked_reset();
        for (QWidget *w : variableTableWidgets())
            w->hide();
        ui->Gpassword_blur->setGeometry(0, 0, 1024, 768);
        ui->Gpassword_blur->show();
        ui->Gpassword_blur->raise();
        statusLabel->setStyleSheet(kLoadingStyle);
        statusLabel->setGeometry(kLoadingLabel);
        statusLabel->setText(QStringLiteral("Loading..."));
        statusLabel->show();
        statusLabel->raise();
        startVariableLoad();
        return;
    }
    ui->mvbvar_selvar->setText(QString::number(checked_count));
    labelColumns(table);
    variableList().moveTo(Table_updown_Variables, MarkedList::Scroll::ToRow);
}

QList<QWidget *> MainWindow::variableTableWidgets() const
{
    return {ui->t_mvbvar, ui->mvbvar_vertline, ui->mvbvar_top, ui->mvbvar_up, ui->mvbvar_down, ui->mvbvar_bottom};
}

// GUI thread. At most one load at a time: a load runs from its start until its last
// stage has arrived here.
void MainWindow::startVariableLoad()
{
    if (variableLoadPending)
        return;
    if (!loadThread) {
        loadThread = new Load_Thread(this);
        connect(loadThread, &Load_Thread::DDU_MVB_Variable_Ready, this, &MainWindow::DDU_MVB_Variable_Display);
        connect(loadThread, &Load_Thread::DDU_MVB_Variable_Setup_Ready, this, &MainWindow::DDU_MVB_Variable_Setup);
    }
    // A load whose last stage has arrived is at most returning from its run.
    loadThread->prepare(signalDescriptorPath(), Total_Table_Row_Variables);
    variableLoadPending = true;
    loadThread->start();
}

// GUI thread, when the window closes: the loader stops between two rows and goes.
void MainWindow::stopVariableLoad()
{
    delete loadThread;
    loadThread = nullptr;
}

void MainWindow::DDU_MVB_Variable_Setup(int row_count, int stage)
{
    switch (stage) {
    case 1:
        if (Total_Table_Row_Variables != 0) {
            variableList().mark();
            updown_check = false;
        } else if (row_count > 0) {
            Total_Table_Row_Variables = row_count;
            MVBVar_Create_Table(row_count);
        } else {
            qDebug().noquote() << "Error Occoured";
        }
        break;
    case 2:
        if (row_count > 0)
            MVBVar_Table_design(row_count);
        finishVariableLoad(row_count == 0);
        break;
    case 3:
        finishVariableLoad(false);
        break;
    default:
        break;
    }
}

// The table shows and "Loading..." goes. A load that found no signal says so, unless the
// maintainer has left the browser meanwhile; the overlay is the browser's only while the
// browser is shown.
void MainWindow::finishVariableLoad(bool empty)
{
    variableLoadPending = false;
    for (QWidget *w : variableTableWidgets())
        w->show();
    statusLabel->hide();
    if (!ui->Gmaint_mvbvariables->isVisible())
        return;
    ui->Gpassword_blur->hide();
    if (empty)
        Dialog_Box(QStringLiteral("No Signals Found"), 1);
}

void MainWindow::DDU_MVB_Variable_Display(int table_row, int table_col, QString table_data)
{
    XML_Insert_Data(table_row, table_col, table_col, 4, table_data);
    if (table_col != VarTelegram)
        return;
    auto *box = new QTableWidgetItem;
    box->setCheckState(Qt::Unchecked);
    putCell(ui->t_mvbvar, table_row, VarTick, box);
}

void MainWindow::MVBVar_Create_Table(int row)
{
    ui->t_mvbvar->setRowCount(row);
    ui->t_mvbvar->setColumnCount(VarColumns);
}

void MainWindow::MVBVar_Table_design(int)
{
    QTableWidget *table = ui->t_mvbvar;
    for (int col = 0; col < VarColumns; ++col) {
        if (col < kMarkedColumns)
            table->setColumnWidth(col, kBrowserColumnWidths[col]);
        else
            table->setColumnHidden(col, true);
    }
    labelColumns(table);
    // The cells came with their look (writeTableCell): styling thousands of them here
    // would hold the display.
    table->verticalHeader()->setDefaultSectionSize(kBrowserRowHeight);
    table->setStyleSheet(variableTableSheet(QStringLiteral("border: 2px solid #666666;")));
    table->verticalScrollBar()->setStyleSheet(portListScrollBarSheet(85, 147, 147));
    variableList().mark();
    updown_check = false;
}

void MainWindow::MVBVar_Table_Reset_Colour()
{
    variableList().resetColours();
}

int MainWindow::check_row_visible_down(int row_temp)
{
    return nearestShownRow(ui->t_mvbvar, variableList().rowCount(), row_temp, 1);
}

int MainWindow::check_row_visible_up(int row_temp)
{
    return nearestShownRow(ui->t_mvbvar, variableList().rowCount(), row_temp, -1);
}

// The arrows move over the shown rows only: `row`, bounded to the table, or the nearest
// shown row in the direction of the move.
int MainWindow::shownVariableRow(int row, bool downwards)
{
    return downwards ? check_row_visible_down(row) : check_row_visible_up(row);
}

void MainWindow::moveVariableRow(int row, MarkedList::Scroll scroll)
{
    if (variableList().moveTo(row, scroll))
        Table_updown_old_Variables = Table_updown_Variables;
}

void MainWindow::on_mvbvar_top_clicked() { moveVariableRow(shownVariableRow(0, true), MarkedList::Scroll::ToTop); }
void MainWindow::on_mvbvar_bottom_clicked()
{
    moveVariableRow(shownVariableRow(variableList().rowCount() - 1, false), MarkedList::Scroll::ToBottom);
}
void MainWindow::on_mvbvar_down_clicked() { on_MVBVar_down_button(); }
void MainWindow::on_mvbvar_up_clicked() { on_MVBVar_up_button(); }
void MainWindow::on_MVBVar_down_button()
{
    moveVariableRow(shownVariableRow(Table_updown_Variables + 1, true), MarkedList::Scroll::ToRow);
}
void MainWindow::on_MVBVar_up_button()
{
    moveVariableRow(shownVariableRow(Table_updown_Variables - 1, false), MarkedList::Scroll::ToRow);
}

void MainWindow::mvbvarhandlerFunction(int val) { variableList().follow(val); }

// A click on a row, after the table has changed a clicked box: a tick is counted, a 21st
// refused, an untick released; the row becomes the current row.
void MainWindow::on_t_mvbvar_cellClicked(int row, int column)
{
    if (row < 0 || row >= variableList().rowCount())
        return;
    QTableWidgetItem *box = ui->t_mvbvar->item(row, VarTick);
    if (column == VarTick && box) {
        if (box->checkState() != Qt::Checked)
            freeTickSlot(checked_items, checked_count, row + 1);
        else if (!takeTickSlot(checked_items, checked_count, row + 1))
            box->setCheckState(Qt::Unchecked);
    }
    ui->mvbvar_selvar->setText(QString::number(checked_count));
    variableList().follow(row);
}

void MainWindow::on_mvbvar_clearsel_clicked()
{
    checked_reset();
    QTableWidget *table = ui->t_mvbvar;
    for (int r = 0; r < variableList().rowCount(); ++r) {
        if (QTableWidgetItem *box = table->item(r, VarTick); box && box->checkState() == Qt::Checked)
            box->setCheckState(Qt::Unchecked);
    }
}

void MainWindow::checked_reset()
{
    checked_count = 0;
    ui->mvbvar_selvar->setText(QStringLiteral("0"));
    std::fill(std::begin(checked_items), std::end(checked_items), 0);
}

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
#include "store_lock.h"
#include "telegram_text.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>

#include <iterator>

namespace {

// Rectangles inside GMVBTelegram. The list's scroll bar runs in the arrows' column
// between the up and down arrows. The value labels read "--" until a port is shown. The
// caption rows are tall enough for the Hindi captions' vowel signs.
const PageWidget kTelegramPlaces[] = {
    {"mvbtele_header", {286, 5, 220, 35}, QT_TRANSLATE_NOOP("MainWindow", "MVB TELEGRAM"), true},
    {"tmvbtelegram", {10, 49, 195, 570}},
    {"mvbtele_vertline", {128, 49, 7, 570}},
    {"bmvbtele_top", {135, 49, 70, 70}},
    {"bmvbtele_up", {135, 124, 70, 70}},
    {"bmvbtele_down", {135, 474, 70, 70}},
    {"bmvbtele_bottm", {135, 549, 70, 70}},
    {"mvbtele_portname_txt", {232, 50, 155, 29}, QT_TRANSLATE_NOOP("MainWindow", "Port number:"), true},
    {"mvbtele_status_txt", {232, 83, 155, 29}, QT_TRANSLATE_NOOP("MainWindow", "Status:"), true},
    {"mvbtele_porttype_txt", {520, 50, 120, 29}, QT_TRANSLATE_NOOP("MainWindow", "Port type:"), true},
    {"mvbtele_fress_txt", {520, 83, 120, 29}, QT_TRANSLATE_NOOP("MainWindow", "Freshness:"), true},
    {"mvbtele_portname_value", {385, 50, 70, 29}, "--"},
    {"mvbtele_status_value", {385, 83, 70, 29}, "--"},
    {"mvbtele_porttype_value", {640, 50, 150, 29}, "--"},
    {"mvbtele_fress_value", {640, 83, 150, 29}, "--"},
};

constexpr int kPortListColumns = 3;   // port, port-type text and F-code (both hidden)
constexpr int kPortListColumnWidth = 116;
constexpr int kPortListRowHeight = 40;

} // namespace

MarkedList MainWindow::telegramList() const
{
    return MarkedList({ui->tmvbtelegram, [] { return Table_updown_Telegram.load(); },
                       [](int row) { Table_updown_Telegram = row; }, [] { return Total_Table_Row_Telegram; }, 1});
}

// GUI thread. The ports of the port table and the contents of the selected one, always
// in the Binary view first; opened from the maintenance menu while access is open.
void MainWindow::on_mvbtelegram_clicked()
{
    openMaintenancePage(ui->GMVBTelegram, mvbtelegram_enum, ui->mvbtelegram, [this] { showTelegramMonitor(); });
}

// The page part of the telegram monitor, inside the maintenance frame.
void MainWindow::showTelegramMonitor()
{
    layOutPageWidgets(this, kTelegramPlaces);
    setListArrowIcons(ui->bmvbtele_top, ui->bmvbtele_up, ui->bmvbtele_down, ui->bmvbtele_bottm);
    {
        // Words copied before this opening belong to no port shown now.
        StoreLock lock;
        port_buffer_row = -1;
    }
    Create_MVBTele_Table_details();
    Read_Port_Data(3);
    binary_details();
    maintenance_update();
}

void MainWindow::Create_MVBTele_Table(int row)
{
    QTableWidget *list = ui->tmvbtelegram;
    Total_Table_Row_Telegram = row;
    list->setRowCount(row);
    list->setColumnCount(kPortListColumns);
    list->setColumnWidth(0, kPortListColumnWidth);
    for (int col = 1; col < kPortListColumns; ++col)
        list->setColumnHidden(col, true);
    for (int r = 0; r < row; ++r)
        list->setRowHeight(r, kPortListRowHeight);
    applyPortListLook(list);
    list->setHorizontalHeaderLabels({tr("Port")});
    list->verticalScrollBar()->setStyleSheet(portListScrollBarSheet(70, 148, 148));
    updown_check = false;
}

// Redraws the details of the selected port in the view in force.
void MainWindow::f_mvb_telegram_switch_position()
{
    switch (mvb_telegram_switch_position) {
    case BinaryView: binary_details(); break;
    case ByteView: byte_details(); break;
    case WordView: word_details(); break;
    default: break;
    }
}

void MainWindow::on_bmvbtele_top_clicked()
{
    if (telegramList().top())
        f_mvb_telegram_switch_position();
}

void MainWindow::on_bmvbtele_bottm_clicked()
{
    if (telegramList().bottom())
        f_mvb_telegram_switch_position();
}

void MainWindow::on_bmvbtele_up_clicked()
{
    if (telegramList().step(-1))
        f_mvb_telegram_switch_position();
}

void MainWindow::on_bmvbtele_down_clicked()
{
    if (telegramList().step(1))
        f_mvb_telegram_switch_position();
}

void MainWindow::mvbtelehandlerFunction(int val)
{
    if (telegramList().follow(val))
        f_mvb_telegram_switch_position();
}

void MainWindow::on_tmvbtelegram_cellClicked(int row, int column)
{
    Q_UNUSED(column);
    if (telegramList().follow(row))
        f_mvb_telegram_switch_position();
}

// A view button: the view, then the key focus repainted with the pressed tab chosen.
void MainWindow::chooseTelegramView(int view)
{
    showTelegramView(view);
    key_press_select_key = view;
    Keyboard_Enter_Pressed = false;
    Key_Pressed_Function();
}

void MainWindow::on_bmvbtele_bin_clicked() { chooseTelegramView(BinaryView); }
void MainWindow::on_bmvbtele_byte_clicked() { chooseTelegramView(ByteView); }
void MainWindow::on_bmvbtele_word_clicked() { chooseTelegramView(WordView); }

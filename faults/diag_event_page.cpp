/*
 * Builds the diagnostic event page: a fixed table of four rows and four columns without a scroll
 * bar, with four arrow buttons beside it. The page never pages its own rows. Instead, each arrow
 * raises one of the MVB_DDS_* flags with its timeout zeroed, and the bus thread sends that flag as
 * a pulse to the vehicle side. startDiagnosis starts the Pixy thread and ties the record list's
 * scroll bar to diaghandlerFunction; stopDiagnosis deletes the thread again. showThreadLives puts
 * the bus and Pixy thread life counters on the maintenance login page while that page is visible.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "default_var.h"
#include "diag_globals.h"
#include "input_globals.h"
#include "lmvf_ext.h"
#include "mainwindow_globals.h"
#include "picture.h"
#include "pixy_thread.h"
#include "screen_id.h"
#include "bus_shared.h"
#include "table_cells.h"
#include "shell_globals.h"

#include <QHeaderView>
#include <QScrollBar>

namespace {

struct EventColumn {
    const char *header;
    int width;
};
// The headings are marked with QT_TRANSLATE_NOOP in the MainWindow context, so tr() in
// dds_screen_table finds their translations. The widths add up to 895 px within the 898 px table.
const EventColumn kEventColumns[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Ref. No."), 150},
    {QT_TRANSLATE_NOOP("MainWindow", "Date/Time"), 150},
    {QT_TRANSLATE_NOOP("MainWindow", "Processor"), 200},
    {QT_TRANSLATE_NOOP("MainWindow", "Fault Message"), 395},
};

// Names a button by a pointer to member of Ui_MainWindow, so one loop can place all four arrows;
// picture points at the image path.
struct ArrowButton {
    QPushButton *Ui_MainWindow::*button;
    int y;
    const QString *picture;
    QSize iconSize;
};

} // namespace

void MainWindow::startDiagnosis()
{
    // The thread is parented to the window and runs at the caller's priority.
    pixyThread = new Pixy_Thread(this);
    pixyThread->start(QThread::InheritPriority);
    // Direct: the highlight follows inside the scroll call that moved the bar.
    connect(ui->t_diagnosis->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &MainWindow::diaghandlerFunction);
}

// Called without the store lock: the thread takes it in each pass.
void MainWindow::stopDiagnosis()
{
    delete pixyThread;
    // The pointer is cleared after the delete so it never refers to a deleted thread; a second
    // stop deletes nullptr, which does nothing.
    pixyThread = nullptr;
}

// Writes nothing and returns false unless the login group is visible. Each life counter shows as
// two uppercase hex digits, zero-padded: lives 10 and 255 give "0A:FF", and a value above 255
// takes more digits.
bool MainWindow::showThreadLives()
{
    if (!ui->Gmaint_ddulogin->isVisible())
        return false;
    const auto hex = [](int life) { return QStringLiteral("%1").arg(life, 2, 16, QLatin1Char('0')).toUpper(); };
    auto *item = new QTableWidgetItem(hex(DDU_MVB_Thread_Life) + QLatin1Char(':') + hex(DDU_Pixy_Thread_Life));
    styleMonitorItem(item, 18, Qt::AlignCenter, QColor(QStringLiteral("#0f0f0f")));
    putCell(ui->t_ipadr_5, 2, 1, item);
    return true;
}

// GUI thread: the page shows the four event records; its arrows ask the vehicle side
// for other events through pulses that the bus thread sends.
void MainWindow::on_diagnostic_process_clicked()
{
    screen_id_old = screen_id;
    screen_id = diagnostic_process_enum;
    Main_Menu_Button_Color_Reset();
    ui->diagnostic_process->setStyleSheet(key_menu_select_Style);
    grpbox_setvisible();
    ui->maint_loco_img2->show();
    ui->G_DDSscreen->show();
    ui->G_DDSscreen->raise();
    ui->G_DDSscreen->setGeometry(2, 52, 1020, 527);
    ui->l_diagnosis->raise();
    ui->l_diagnosis->setGeometry(20, 10, 200, 45);
    ui->l_diagnosis->setText(tr("DIAGNOSIS"));
    ui->l_diagnosis->setStyleSheet(QStringLiteral(
        "border: 0,0,0; background-color: transparent;font: 30pt Ubuntu;color: rgb(9, 199, 237);"));
    ui->b_dbtousb->hide();
    ui->b_details->hide();
    dds_screen_table();
    dds_screen_updownscroll();
    // key_menu_no 2 keeps the navigation out of the header ring (3), so key_press_count 0 focuses
    // the first arrow, b_ddsup_top.
    key_menu_no = 2;
    key_press_count = 0;
    Key_Pressed_Function();
}

void MainWindow::dds_screen_table()
{
    QTableWidget *table = ui->t_DDStable;
    table->show();
    table->setGeometry(20, 60, 898, 448);
    // The rows keep the items of an earlier visit; only the tick replaces them.
    table->setRowCount(4);
    table->setColumnCount(4);
    for (int col = 0; col < 4; ++col)
        table->setColumnWidth(col, kEventColumns[col].width);
    for (int row = 0; row < 4; ++row)
        table->setRowHeight(row, 100);
    table->setStyleSheet(QStringLiteral("border: 2px solid rgb(50,50,50);gridline-color: rgb(50, 50, 50);"));
    for (int col = 0; col < 4; ++col)
        table->setHorizontalHeaderItem(col, new QTableWidgetItem(tr(kEventColumns[col].header)));
    applyListLook(table);
    // Four rows of 100 px under the 47 px header take 447 px of the 448 px table, so nothing needs
    // scrolling; other events come only through the arrows.
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setAutoScroll(false);
    table->setStyleSheet(sheetWithPictures(QStringLiteral(
        "QAbstractItemView::indicator {width: 27px;height:27px;margin-left:7px;border: 2px solid #666666;}"
        "QAbstractItemView::indicator:checked {image: url(/home/mox/img/rms/tick.png);}"
        "QTableWidget {border: 2px solid rgb(50,50,50);border-right: rgba(0,0,0,0);gridline-color: rgb(75, 75, 75);}"
        "QHeaderView::section {height: 47px;width:670px;background-color:#1d414a;color: #757575;"
        "text-align: center;font-family: Tahoma;font-size:23px;border-style: none;"
        "border-bottom: 1px solid #4b4b4b;border-right: 2px solid #4b4b4b;border-top: 1px solid #4b4b4b;}")));
    table->verticalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical {    border: 0,0,0;    background:transparent;    width:85px;    height:100px;"
        "    margin: 147px 0px 147px 0px;}"
        "QScrollBar::handle:vertical {    background: black;    min-height: 0px;}"
        "QScrollBar::add-line:vertical {    background: black;    height: 0px;"
        "    subcontrol-position: bottom;    subcontrol-origin: margin;}"
        "QScrollBar::sub-line:vertical {    background: black ;    height: 0px;"
        "    subcontrol-position: top;    subcontrol-origin: margin;}"));
}

void MainWindow::dds_screen_updownscroll()
{
    // The arrows stand at x 920, just right of the table's edge at 918 px, two above and two
    // below.
    const ArrowButton arrows[] = {
        {&Ui_MainWindow::b_ddsup_top, 62, &Dir_rms_img_ArrowTop, QSize(43, 40)},
        {&Ui_MainWindow::b_ddsup, 137, &Dir_rms_img_ArrowUp, QSize(37, 37)},
        {&Ui_MainWindow::b_ddsdown, 360, &Dir_rms_img_ArrowDown, QSize(37, 37)},
        {&Ui_MainWindow::b_ddsdown_btm, 435, &Dir_rms_img_ArrowBottom, QSize(43, 40)},
    };
    for (const ArrowButton &arrow : arrows) {
        QPushButton *button = ui->*arrow.button;
        button->setGeometry(920, arrow.y, 75, 70);
        button->setIcon(QIcon(dduPixmap(*arrow.picture)));
        button->setIconSize(arrow.iconSize);
        // The arrows never take focus; the key navigation shows its focus through style sheets
        // instead.
        button->setFocusPolicy(Qt::NoFocus);
    }
}

// Each press restarts the pulse: the counter is zeroed before the flag is raised, so the
// bus thread never sees a raised flag with the count of an earlier pulse.
void MainWindow::on_b_ddsup_top_clicked()
{
    DDS_top_timeout = 0;
    MVB_DDS_TOP = true;
}

void MainWindow::on_b_ddsup_clicked()
{
    DDS_up_timeout = 0;
    MVB_DDS_UP = true;
}

void MainWindow::on_b_ddsdown_clicked()
{
    DDS_down_timeout = 0;
    MVB_DDS_DOWN = true;
}

void MainWindow::on_b_ddsdown_btm_clicked()
{
    DDS_bottom_timeout = 0;
    MVB_DDS_BOTTOM = true;
}

/*
 * Helpers shared by the freshness and telegram port lists, and the MainWindow methods that fill
 * them. listedPorts() copies the port table under the store lock. Read_Port_Data() rebuilds one
 * list from that copy and puts the kept current row back. maintenance_update() refreshes the
 * values of whichever maintenance view is visible. connectMonitorLists() wires each list's scroll
 * bar to its handler.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "bus_shared.h"
#include "default_var.h"
#include "diag_globals.h"
#include "lmvf.h"
#include "marked_list.h"
#include "monitor_pages.h"
#include "mvb_monitor.h"
#include "picture.h"
#include "store_lock.h"

#include <QAbstractButton>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>
#include <vector>

const QString kUnknownValue = QStringLiteral("????");

namespace {

const QString kPortListSheet = QStringLiteral(
    "QTableWidget {border: 2px solid rgb(50,50,50);border-right: rgba(0,0,0,0);gridline-color: rgb(75, 75, 75);}"
    "QHeaderView::section {height: 52px;width:670px;background-color:#1d414a;text-align: center;"
    "font-family: Tahoma;font-size:20px;border-style: none;border-bottom: 1px solid #4b4b4b;"
    "border-right: 2px solid #4b4b4b;border-top: 1px solid #4b4b4b;}");

} // namespace

std::vector<PortRow> listedPorts()
{
    StoreLock lock;
    std::vector<PortRow> rows;
    // Clamped so that a negative count gives no row and a larger one stops at kPortTableRows
    // entries.
    const int count = std::clamp(port_buffer_count, 0, kPortTableRows);
    for (int i = 0; i < count; ++i)
        rows.push_back({Telegram_Details[i].telegram, Telegram_Details[i].port_type, Telegram_Details[i].fun_code});
    return rows;
}

void applyPortListLook(QTableWidget *table)
{
    applyListLook(table);
    // Set after applyListLook, so this sheet replaces any sheet that call set.
    table->setStyleSheet(kPortListSheet);
}

QString portListScrollBarSheet(int width, int marginTop, int marginBottom)
{
    // %1 is the bar's width, and %2 and %3 are its top and bottom margins, which keep the track
    // between the page's arrow buttons; the freshness page passes 90, 183 and 128.
    return QStringLiteral(
               "QScrollBar:vertical {    border: 2px solid rgb(41, 36, 36);    background:transparent;"
               "    width:%1px;    height:100px;    margin: %2px 0px %3px 0px;}"
               "QScrollBar::handle:vertical {    background: #30b2d1;    min-height: 30px;}"
               "QScrollBar::add-line:vertical {    background: #30b2d1;    height: 0px;"
               "    subcontrol-position: bottom;    subcontrol-origin: margin;}"
               "QScrollBar::sub-line:vertical {    background: #30b2d1 ;    height: 0px;"
               "    subcontrol-position: top;    subcontrol-origin: margin;}")
        .arg(width)
        .arg(marginTop)
        .arg(marginBottom);
}

QString portTypeText(int portType, int port, int cab)
{
    // Example: with ownTelegramPort(cab) giving 200, port 200 of type 1 reads Source Port and port
    // 201 reads Sink Port; a port of any other type is a Sink Port whatever the cab.
    if (portType != 1)
        return QStringLiteral("Sink Port");
    const int ownPort = ownTelegramPort(cab);
    if (ownPort == 0)
        return QString();
    return port == ownPort ? QStringLiteral("Source Port") : QStringLiteral("Sink Port");
}

void setListArrowIcons(QAbstractButton *top, QAbstractButton *up, QAbstractButton *down, QAbstractButton *bottom)
{
    const struct {
        QAbstractButton *button;
        const QString &picture;
        QSize size;
    } arrows[] = {
        {top, Dir_rms_img_ArrowTop, {43, 40}},
        {up, Dir_rms_img_ArrowUp, {37, 37}},
        {down, Dir_rms_img_ArrowDown, {37, 37}},
        {bottom, Dir_rms_img_ArrowBottom, {43, 40}},
    };
    for (const auto &arrow : arrows) {
        arrow.button->setIcon(QIcon(dduPixmap(arrow.picture)));
        arrow.button->setIconSize(arrow.size);
    }
}

// GUI thread. One list of the port table: the freshness table (kind 1) or the telegram
// monitor's port list (kind 3), its current row marked; with no port the list is hidden.
void MainWindow::Read_Port_Data(int table_type)
{
    // Any other kind leaves every list untouched.
    if (table_type != 1 && table_type != 3)
        return;
    const std::vector<PortRow> ports = listedPorts();
    const int count = int(ports.size());
    QTableWidget *list = table_type == 1 ? ui->tmvbfreshness : ui->tmvbtelegram;
    // Only a list with ports is rebuilt; the rebuild also stores the new row total that MarkedList
    // reads.
    if (count != 0) {
        if (table_type == 1)
            Create_MVBFresh_Table(count);
        else
            Create_MVBTele_Table(count);
    }
    // Read once, so every row is labelled against the same cab.
    const int cab = Selected_CAB_Type;
    for (int i = 0; i < count; ++i) {
        const PortRow &row = ports[size_t(i)];
        XML_Insert_Data(i, 0, 0, table_type, QString::number(row.port));
        XML_Insert_Data(i, 1, 1, table_type, portTypeText(row.type, row.port, cab));
        XML_Insert_Data(i, 2, 2, table_type, QString::number(row.fCode));
    }
    // The current row is kept between openings; it is marked and scrolled into view.
    const MarkedList marked = table_type == 1 ? freshnessList() : telegramList();
    list->setVisible(marked.rowCount() > 0);
    // moveTo clamps the kept row into the new count, so a row past the end lands on the last one;
    // with no row it does nothing.
    marked.moveTo(marked.currentRow(), MarkedList::Scroll::ToRow);
}

// GUI thread. The one refresh of whichever MVB maintenance view is shown; the tick makes
// the same tests in the same order.
void MainWindow::maintenance_update()
{
    if (ui->GMVBFreshness->isVisible()) {
        Insert_Fresh_value();
    } else if (ui->GMVBTelegram->isVisible()) {
        MVBTelegram_update_value();
    } else if (ui->Gmaint_mvbvarsel->isVisible()) {
        // The micview texts and their count are read under the store lock, like the port values
        // above.
        StoreLock lock;
        // The set holds at most kMicviewSignals texts, whatever count was loaded.
        const int count = std::clamp(int(DDU_Micview_Data_Count), 0, kMicviewSignals);
        for (int i = 0; i < count; ++i)
            XML_Insert_Data(i, 1, 1, 5, DDU_Micview_Data[i]);
    }
}

// GUI thread, at start-up: the lists' scroll bars move their current rows.
void MainWindow::connectMonitorLists()
{
    // Direct connections run each handler inside the scroll bar's own change. A change caused by
    // MarkedList::moveTo therefore reaches follow() while its OwnMove is still alive, and is
    // ignored.
    connect(ui->tmvbfreshness->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &MainWindow::mvbfreshnesshandlerFunction, Qt::DirectConnection);
    connect(ui->tmvbtelegram->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &MainWindow::mvbtelehandlerFunction, Qt::DirectConnection);
    connect(ui->t_mvbvar->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &MainWindow::mvbvarhandlerFunction, Qt::DirectConnection);
    connect(ui->t_MVBfiltertelegram->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &MainWindow::telegramFilterScrolled, Qt::DirectConnection);
}

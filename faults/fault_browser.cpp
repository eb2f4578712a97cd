/*
 * Lets the driver browse this run's logged messages one sub-system at a time.
 * on_t_subsystem_cellClicked picks the sub-system, load_subsystem fills t_browseloco from the XML
 * log, and the view starts on the last row. Table_updown_Fault is the highlighted row; the top,
 * bottom, up and down buttons, cell clicks and scroll-bar moves change it, and paintFaultRows
 * recolours it. While a button scrolls the table, updown_check is raised, so the scroll and click
 * handlers it triggers leave the highlight alone.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "default_var.h"
#include "fault_globals.h"
#include "input_globals.h"
#include "mainwindow_globals.h"
#include "picture.h"

#include <QDomDocument>
#include <QAbstractButton>
#include <QHeaderView>
#include <QScrollBar>

#include <iterator>

namespace {

// Table selector that every XML_Insert_Data call in this file passes.
constexpr int kBrowserTable = 2;

const QString kBrowserStyle = QStringLiteral(
    "QTableWidget {border: 2px solid rgb(50,50,50);border-right: rgba(0,0,0,0);gridline-color: rgb(75, 75, 75);}"
    "QHeaderView::section {height: 52px;width:670px;background-color:#1d414a;color: black;text-align: center;"
    "font-family: Tahoma;font-size:22px;border-style: none;border-bottom: 1px solid #4b4b4b;"
    "border-right: 2px solid #4b4b4b;border-top: 1px solid #4b4b4b;}");
// The 128 px margins at both ends match the spans that the top/up and down/bottom buttons cover at
// the table's right edge (60 to 185 and 383 to 508 in a table from 60 to 508). The handle
// therefore moves only between those buttons.
const QString kBrowserScrollStyle = QStringLiteral(
    "QScrollBar:vertical {    border: 2px solid rgb(41, 36, 36);    background:transparent;    width:90px;"
    "    height:100px;    margin: 128px 0px 128px 0px;}QScrollBar::handle:vertical {    background: #30b2d1;"
    "    min-height: 30px;}QScrollBar::add-line:vertical {    background: #30b2d1;    height: 0px;"
    "    subcontrol-position: bottom;    subcontrol-origin: margin;}QScrollBar::sub-line:vertical {"
    "    background: #30b2d1 ;    height: 0px;    subcontrol-position: top;    subcontrol-origin: margin;}");

// Columns of a listed message by the element that fills them.
int browserColumn(const QString &element)
{
    // Column 1 is absent here; load_subsystem fills it from SubsystemNo, because that element also
    // decides whether the message is listed.
    if (element == QLatin1String("Time"))
        return 0;
    if (element == QLatin1String("FaultCode"))
        return 2;
    if (element == QLatin1String("FaultMessage"))
        return 3;
    // Any other element is skipped by load_subsystem.
    return -1;
}

} // namespace

// GUI thread, from form_load: a scroll-bar move highlights the topmost visible row.
void MainWindow::connectFaultBrowser()
{
    // With ScrollPerItem set on this table, the scroll-bar value is the index of the topmost
    // visible row, which subsyshandlerFunction takes as the row to highlight.
    connect(ui->t_browseloco->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &MainWindow::subsyshandlerFunction);
}

void MainWindow::on_t_subsystem_cellClicked(int row, int column)
{
    // Fills Subsystem_No from the clicked cell before load_subsystem filters on it.
    Subsystem_No = subsys_name(row, column);
    QTableWidget *table = ui->t_browseloco;
    // clear also drops the header labels, so they are set again further down.
    table->clear();
    load_subsystem();
    // sub_flag set means nothing matched; load_subsystem has already shown "No Details Found", so
    // the sub-system grid stays on screen.
    if (sub_flag)
        return;

    grpbox_setvisible();
    ui->t_subsystem->hide();
    for (QWidget *w : {static_cast<QWidget *>(ui->Gsub_system), static_cast<QWidget *>(table),
                       static_cast<QWidget *>(ui->sub_message), static_cast<QWidget *>(ui->subsys_back),
                       static_cast<QWidget *>(ui->subsys_up), static_cast<QWidget *>(ui->subsys_bottom),
                       static_cast<QWidget *>(ui->subsys_top), static_cast<QWidget *>(ui->subsys_down),
                       static_cast<QWidget *>(ui->subsys_vertline)})
        w->show();

    table->setGeometry(20, 60, 980, 448);
    table->setHorizontalHeaderLabels({tr("Time"), tr("SubSystem"), tr("Code"), tr("Messages")});
    // The column widths add up to 881 px, leaving the rest of the 980 px table for the 90 px
    // scroll bar.
    const int widths[] = {121, 181, 101, 478};
    for (int c = 0; c < 4; ++c)
        table->setColumnWidth(c, widths[c]);
    table->verticalHeader()->hide();
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setWordWrap(true);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFocusPolicy(Qt::NoFocus);
    table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    table->setLayoutDirection(Qt::LeftToRight);
    table->setAutoFillBackground(false);
    table->setMidLineWidth(0);
    table->setStyleSheet(kBrowserStyle);
    table->verticalScrollBar()->setStyleSheet(kBrowserScrollStyle);
    // The row-per-step scroll mode is what makes a scroll value equal a row index.
    table->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);

    ui->sub_message->setGeometry(375, 10, 270, 40);
    ui->sub_message->setText(tr("MESSAGES - ") + Subsystem_No);
    ui->subsys_back->setGeometry(910, 10, 90, 40);
    ui->subsys_top->setGeometry(910, 60, 90, 60);
    ui->subsys_up->setGeometry(910, 125, 90, 60);
    ui->subsys_down->setGeometry(910, 383, 90, 60);
    ui->subsys_bottom->setGeometry(910, 448, 90, 60);
    ui->subsys_vertline->setGeometry(903, 60, 7, 448);
    ui->subsys_top->setIcon(QIcon(dduPixmap(Dir_rms_img_ArrowTop)));
    ui->subsys_top->setIconSize(QSize(43, 40));
    ui->subsys_up->setIcon(QIcon(dduPixmap(Dir_rms_img_ArrowUp)));
    ui->subsys_up->setIconSize(QSize(37, 37));
    ui->subsys_down->setIcon(QIcon(dduPixmap(Dir_rms_img_ArrowDown)));
    ui->subsys_down->setIconSize(QSize(37, 37));
    ui->subsys_bottom->setIcon(QIcon(dduPixmap(Dir_rms_img_ArrowBottom)));
    ui->subsys_bottom->setIconSize(QSize(43, 40));

    // The guard keeps the valueChanged signal from scrollToBottom out of subsyshandlerFunction,
    // which would otherwise highlight the topmost visible row instead of the last one.
    updown_check = true;
    Table_updown_Fault = Table_updown_old_Fault = Total_Table_Row_Fault - 1;
    table->scrollToBottom();
    paintFaultRows();
    updown_check = false;

    Keyboard_Key_Global_Reset();
    Key_Pressed_Function();
}

// GUI thread. Lists this run's logged messages whose sub-system text holds Subsystem_No,
// or all of them for "ALL", oldest first.
void MainWindow::load_subsystem()
{
    // All counters are reset first, so a parse failure or an empty log leaves zero rows and the
    // "No Details Found" path.
    sub_flag = 0;
    Total_Table_Row_Fault = Table_updown_Fault = Table_updown_old_Fault = 0;
    QTableWidget *table = ui->t_browseloco;

    QDomDocument doc(QStringLiteral("MessagesVCU_temp"));
    // If the log does not parse, root is null, the loop below finds no Message, and next stays 0.
    doc.setContent(runFaultLogContent());
    const QDomElement root = doc.documentElement();
    // Counts Message elements at any depth. Because next never exceeds this count, the height loop
    // below covers every listed row.
    const int messageCount = root.elementsByTagName(QStringLiteral("Message")).count();

    table->setRowCount(0);
    table->setColumnCount(4);
    int next = 0;
    for (QDomElement message = root.firstChildElement(QStringLiteral("Message")); !message.isNull();
         message = message.nextSiblingElement(QStringLiteral("Message"))) {
        for (QDomElement child = message.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
            const QString name = child.tagName();
            if (name == QLatin1String("SubsystemNo")) {
                // Substring match on the sub-system text, with "ALL" accepting every message. A
                // mismatch ends the message's children, so no row is opened for it.
                if (!child.text().contains(Subsystem_No) && Subsystem_No != QLatin1String("ALL"))
                    break;
                // A row exists only once its message's SubsystemNo has been read; before that, the
                // bounds test below drops other fields.
                table->setRowCount(next + 1);
                XML_Insert_Data(next, 1, 1, kBrowserTable, child.text());
                continue;
            }
            const int column = browserColumn(name);
            if (column < 0 || next >= table->rowCount())
                continue;
            XML_Insert_Data(next, column, column, kBrowserTable, child.text());
            // FaultMessage completes the row; the next accepted message starts a new one.
            if (column == 3)
                ++next;
        }
    }
    // A listed message without its text leaves a row that the next one overwrites.
    table->setRowCount(next);
    // sub_flag tells on_t_subsystem_cellClicked not to open the browser.
    if (next == 0) {
        sub_flag = 1;
        Dialog_Box(tr("No Details Found"), 1);
    }
    Total_Table_Row_Fault = next;
    for (int r = 0; r < messageCount && r < table->rowCount(); ++r)
        table->setRowHeight(r, 99);
}

// Paints each cell of every listed row black, skipping empty cells.
void MainWindow::subsys_Table_Reset_Colour()
{
    QTableWidget *table = ui->t_browseloco;
    for (int r = 0; r < Total_Table_Row_Fault; ++r)
        for (int c = 0; c < 4; ++c)
            if (QTableWidgetItem *item = table->item(r, c))
                item->setBackground(QColor(QStringLiteral("#000000")));
}

// An index outside 0 to Total_Table_Row_Fault-1, such as -1 after the bottom button on an empty
// list, only clears the colours.
void MainWindow::paintFaultRows()
{
    subsys_Table_Reset_Colour();
    if (Table_updown_Fault < 0 || Table_updown_Fault >= Total_Table_Row_Fault)
        return;
    for (int c = 0; c < 4; ++c)
        if (QTableWidgetItem *item = ui->t_browseloco->item(Table_updown_Fault, c))
            item->setBackground(QColor(29, 65, 74, 135));
}

// Raises the guard so the scroll made by scrollToTop does not move the highlight.
void MainWindow::on_subsys_top_clicked()
{
    updown_check = true;
    Table_updown_Fault = Table_updown_old_Fault = 0;
    ui->t_browseloco->scrollToTop();
    paintFaultRows();
    updown_check = false;
}

void MainWindow::on_subsys_bottom_clicked()
{
    updown_check = true;
    Table_updown_Fault = Table_updown_old_Fault = Total_Table_Row_Fault - 1;
    ui->t_browseloco->scrollToBottom();
    paintFaultRows();
    updown_check = false;
}

void MainWindow::on_subsys_up_clicked()
{
    on_subsys_up_button();
}

void MainWindow::on_subsys_down_clicked()
{
    on_subsys_down_button();
}

// Clamped at 0: from row 3 it moves to row 2, and row 0 stays at 0. EnsureVisible scrolls only
// when the row is off screen.
void MainWindow::on_subsys_up_button()
{
    if (Total_Table_Row_Fault == 0)
        return;
    updown_check = true;
    Table_updown_Fault = std::max(Table_updown_Fault - 1, 0);
    Table_updown_old_Fault = Table_updown_Fault;
    paintFaultRows();
    if (QTableWidgetItem *item = ui->t_browseloco->item(Table_updown_Fault, 0))
        ui->t_browseloco->scrollToItem(item, QAbstractItemView::EnsureVisible);
    updown_check = false;
}

// Clamped at the last row: with 5 rows, row 4 stays at 4.
void MainWindow::on_subsys_down_button()
{
    if (Total_Table_Row_Fault == 0)
        return;
    updown_check = true;
    Table_updown_Fault = std::min(Table_updown_Fault + 1, Total_Table_Row_Fault - 1);
    Table_updown_old_Fault = Table_updown_Fault;
    paintFaultRows();
    if (QTableWidgetItem *item = ui->t_browseloco->item(Table_updown_Fault, 0))
        ui->t_browseloco->scrollToItem(item, QAbstractItemView::EnsureVisible);
    updown_check = false;
}

// Ignored while a button is scrolling, and for indices outside the list.
void MainWindow::on_t_browseloco_cellClicked(int row, int column)
{
    Q_UNUSED(column);
    if (updown_check || row < 0 || row >= Total_Table_Row_Fault)
        return;
    Table_updown_Fault = row;
    paintFaultRows();
}

// val is the topmost visible row, so scrolling to value 7 highlights row 7.
void MainWindow::subsyshandlerFunction(int val)
{
    if (updown_check || val < 0 || val >= Total_Table_Row_Fault)
        return;
    Table_updown_Fault = val;
    paintFaultRows();
}

// Returns to the sub-system grid and labels which locomotive it shows; any loco_subsys other than
// 1 shows "LOCO 2".
void MainWindow::on_subsys_back_clicked()
{
    grpbox_setvisible();
    ui->t_browseloco->hide();
    ui->Gsub_system->show();
    ui->t_subsystem->show();
    ui->sub_locono->show();
    ui->subsys_locono->show();
    ui->subsys_locono->setGeometry(645, 10, 150, 40);
    ui->subsys_locono->setText(loco_subsys == 1 ? QStringLiteral("LOCO 1") : QStringLiteral("LOCO 2"));
}

// Keys on the message browser: ring 1 the browser's own buttons, ring 2 the header
// buttons; ESC moves to the home button.
void MainWindow::navigateSubsystemBrowser()
{
    // Indices 0 to 4 are the browser's buttons and 5 to 8 are the header buttons; key_press_count
    // indexes this array.
    static const char *const kRing[] = {"subsys_back", "subsys_top", "subsys_up", "subsys_down", "subsys_bottom",
                                        "home",        "process",    "menu",      "maintenance"};
    constexpr int kFirstHeader = 5;
    // ESC moves to the header ring at "home".
    if (Keyboard_ESC_Pressed) {
        key_menu_no = 2;
        key_press_count = kFirstHeader;
    }
    const bool header = key_press_count >= kFirstHeader;
    // key_min and key_max keep moveFocusInRing within the current ring: 0 to 4 or 5 to 8.
    key_min = header ? kFirstHeader : 0;
    key_max = header ? int(std::size(kRing)) - 1 : kFirstHeader - 1;
    moveFocusInRing();
    Main_Menu_Button_Color_Reset();
    Subsystem_Button_Color_Reset();
    if (key_press_count < 0 || key_press_count >= int(std::size(kRing)))
        return;
    QAbstractButton *button = formButton(kRing[key_press_count]);
    // Inside the browser ring, home is marked as the selected menu and the focused button gets the
    // submenu border; at index 5 home itself gets the border style.
    if (key_press_count < kFirstHeader) {
        ui->home->setStyleSheet(key_menu_select_Style);
        if (button)
            button->setStyleSheet(Key_submenu_border_Style);
    } else if (key_press_count == kFirstHeader) {
        ui->home->setStyleSheet(key_menu_border_select_Style);
    } else if (button) {
        button->setStyleSheet(Key_menu_border_Style);
    }
    if (Keyboard_Enter_Pressed)
        pressButton(button);
}

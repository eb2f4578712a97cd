/*
 * Runs the diagnosis record pages: a page of 21 processor radio buttons, and a list of the chosen
 * processor's records read from the DDS details file. OK loads all nine record columns into
 * t_diagnosis, shows the first four and hides the rest for the details page. It then highlights
 * the last row or, when the list is empty, blurs it and shows "No DDS Found". Table_updown_DDS
 * (the highlighted row) and Total_Table_Row_DDS (the row count) are shared by the arrows, cell
 * clicks and the scroll-bar handler. Every move the list makes of its own sets updown_check, so
 * the signals it causes are ignored.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "dds_details.h"
#include "default_var.h"
#include "diag_globals.h"
#include "input_globals.h"
#include "mainwindow_globals.h"
#include "menu_pages.h"
#include "picture.h"
#include "screen_id.h"
#include "settings.h"
#include "shell_globals.h"

#include <QDebug>
#include <QHeaderView>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>
#include <exception>
#include <iterator>

namespace {

// The 21 processors in page order (row by row, four to a row); the caption is also the
// name the file carries in ProcessorName.
struct ProcessorChoice {
    // A pointer to member of Ui_MainWindow lets the table name the form's buttons before any form
    // exists.
    QRadioButton *Ui_MainWindow::*button;
    const char *name;
};
// The order is the same as the navigation's processor ring, so key position n focuses the nth
// button placed here.
const ProcessorChoice kProcessorChoices[] = {
    {&Ui_MainWindow::r_flg1, "FLG1"}, {&Ui_MainWindow::r_flg2, "FLG2"},
    {&Ui_MainWindow::r_hbb1, "HBB1"}, {&Ui_MainWindow::r_hbb2, "HBB2"},
    {&Ui_MainWindow::r_fbv1, "FBV1"}, {&Ui_MainWindow::r_fbv2, "FBV2"},
    {&Ui_MainWindow::r_dda1, "DDA1"}, {&Ui_MainWindow::r_dda2, "DDA2"},
    {&Ui_MainWindow::r_stb1, "STB1"}, {&Ui_MainWindow::r_stb2, "STB2"},
    {&Ui_MainWindow::r_asc1, "ASC1"}, {&Ui_MainWindow::r_asc2, "ASC2"},
    {&Ui_MainWindow::r_nsc1, "NSC1"}, {&Ui_MainWindow::r_nsc2, "NSC2"},
    {&Ui_MainWindow::r_slg1, "SLG1"}, {&Ui_MainWindow::r_slg2, "SLG2"},
    {&Ui_MainWindow::r_dia1, "DIA1"}, {&Ui_MainWindow::r_bur1, "BUR1"},
    {&Ui_MainWindow::r_bur2, "BUR2"}, {&Ui_MainWindow::r_bur3, "BUR3"},
    {&Ui_MainWindow::r_zbv1, "ZBV1"},
};

// The shown columns are DdsNumber to DdsMessage, 0 to 3. The widths add up to 881 px, which from x
// 20 ends at 901, just before the divider line at 903.
const char *const kListHeaders[] = {"Sl. No.", "Processor", "Subsystem", "Fault Message"};
const int kListWidths[] = {90, 150, 150, 491};
constexpr int kShownColumns = 4;

// Plain rows are black; the highlight is the header blue at partial alpha (135 of 255).
const QColor kRowColour(QStringLiteral("#000000"));
const QColor kHighlightColour(29, 65, 74, 135);

// The list's arrows and their pictures.
struct ListArrow {
    QPushButton *Ui_MainWindow::*button;
    int y;
    const QString *picture;
    QSize iconSize;
};

} // namespace

// GUI thread, like every handler of the diagnosis record pages.
void MainWindow::on_diagnosis_clicked()
{
    screen_id_old = screen_id;
    screen_id = diagnosis1_enum;
    // Entering from the menu clears the previous tick. Going back from the list rebuilds only the
    // header, so the choice stays there.
    diag_radio_checked = 1;
    grpbox_setvisible();
    diagnosis_screen();
}

void MainWindow::diagnosis_screen_header()
{
    const bool english = DDU_Language_Select == 0;
    ui->Gmenu_diagnosis->raise();
    ui->Gmenu_diagnosis->setGeometry(175, 53, 674, 525);
    menu_backhome();
    ui->Gmenu_diagnosis->show();
    setMenuTitle(ui, tr("DIAGNOSIS RECORDS"), english ? QRect(350, 53, 531, 61) : QRect(310, 55, 531, 61));
    ui->l_menudiag_selproc->setText(tr("SELECT A PROCESSOR"));
    if (english) {
        ui->l_menudiag_selproc->setStyleSheet(QStringLiteral("font: 75 19pt Serif;color: rgb(170, 79, 6);"));
        ui->l_menudiag_selproc->setGeometry(230, 90, 500, 30);
    } else {
        ui->l_menudiag_selproc->setStyleSheet(
            QStringLiteral("font: 22pt Lohit-Devanagari;color: rgb(170, 79, 6);"));
        ui->l_menudiag_selproc->setGeometry(265, 90, 500, 30);
    }
}

void MainWindow::diagnosis_screen()
{
    diagnosis_screen_header();
    ui->Gdiag_radio->setGeometry(32, 130, 610, 370);
    ui->b_menudiag_ok->setGeometry(230, 310, 120, 40);
    // Each button goes to column i % 4 and row i / 4, 160 px and 50 px apart. For example, i = 5
    // lands in column 1, row 1, at y 55, and the 21st button sits alone in row 5 at y 255.
    const int x0 = DDU_Language_Select == 0 ? 20 : 10;
    for (int i = 0; i < int(std::size(kProcessorChoices)); ++i) {
        QRadioButton *radio = ui->*kProcessorChoices[i].button;
        radio->setGeometry(x0 + 160 * (i % 4), 5 + 50 * (i / 4), 95, 40);
        radio->setText(QString::fromLatin1(kProcessorChoices[i].name));
    }
    if (diag_radio_checked == 1) {
        // An exclusive group keeps one button ticked; untick all with exclusivity off.
        for (const ProcessorChoice &choice : kProcessorChoices)
            (ui->*choice.button)->setAutoExclusive(false);
        for (const ProcessorChoice &choice : kProcessorChoices)
            (ui->*choice.button)->setChecked(false);
        for (const ProcessorChoice &choice : kProcessorChoices)
            (ui->*choice.button)->setAutoExclusive(true);
        // Cleared so that later rebuilds keep the tick.
        diag_radio_checked = 0;
    }
    Keyboard_Key_Global_Reset();
    Key_Pressed_Function();
}

void MainWindow::on_b_menudiag_ok_clicked()
{
    screen_id_old = screen_id;
    screen_id = diagnosis1_menudiag_ok_enum;
    const ProcessorChoice *ticked = nullptr;
    // The first ticked button in page order decides.
    for (const ProcessorChoice &choice : kProcessorChoices) {
        if ((ui->*choice.button)->isChecked()) {
            ticked = &choice;
            break;
        }
    }
    // With nothing ticked, the screen stays the processor page and a dialog asks for a choice.
    if (!ticked) {
        screen_id = diagnosis1_enum;
        Dialog_Box(QStringLiteral("Select any processor"), 1);
        return;
    }
    // This caption is the name matched case-sensitively against ProcessorName.
    radio_checked = QString::fromLatin1(ticked->name);
    grpbox_setvisible();
    // The load must come before the check below, which reads the diag_flag it sets.
    load_diagnosis();

    ui->Gdiagnostics->show();
    ui->Gdiag_blur->hide();
    ui->Gdiagnostics->setGeometry(2, 52, 1020, 527);
    ui->diag_header->setGeometry(12, 10, 300, 40);

    QTableWidget *table = ui->t_diagnosis;
    table->setGeometry(20, 60, 980, 448);
    for (int col = 0; col < kShownColumns; ++col)
        table->setColumnWidth(col, kListWidths[col]);
    // Columns 4 to 8 stay filled but hidden; the details page reads them from the highlighted row.
    for (int col = kShownColumns; col < DdsColumnCount; ++col)
        table->setColumnHidden(col, true);
    applyListLook(table);
    for (int col = 0; col < kShownColumns; ++col)
        table->setHorizontalHeaderItem(col, new QTableWidgetItem(QString::fromLatin1(kListHeaders[col])));

    ui->diag_details->setGeometry(630, 10, 180, 40);
    ui->diag_back->setGeometry(820, 10, 180, 40);
    const ListArrow arrows[] = {
        {&Ui_MainWindow::diag_top, 60, &Dir_rms_img_ArrowTop, QSize(43, 40)},
        {&Ui_MainWindow::diag_up, 125, &Dir_rms_img_ArrowUp, QSize(37, 37)},
        {&Ui_MainWindow::diag_down, 383, &Dir_rms_img_ArrowDown, QSize(37, 37)},
        {&Ui_MainWindow::diag_bottom, 448, &Dir_rms_img_ArrowBottom, QSize(43, 40)},
    };
    for (const ListArrow &arrow : arrows) {
        QPushButton *button = ui->*arrow.button;
        button->setGeometry(910, arrow.y, 90, 60);
        button->setIcon(QIcon(dduPixmap(*arrow.picture)));
        button->setIconSize(arrow.iconSize);
    }
    ui->diag_vertline->setGeometry(903, 60, 7, 448);

    table->setStyleSheet(QStringLiteral(
        "QTableWidget {border: 2px solid rgb(50,50,50);border-right: rgba(0,0,0,0);gridline-color: rgb(75, 75, 75);}"
        "QHeaderView::section {height: 52px;width:670px;background-color:#1d414a;color: black;"
        "text-align: center;font-family: Tahoma;font-size:22px;border-style: none;"
        "border-bottom: 1px solid #4b4b4b;border-right: 2px solid #4b4b4b;border-top: 1px solid #4b4b4b;}"));
    table->verticalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical {    border: 2px solid rgb(41, 36, 36);    background:transparent;    width:90   px;"
        "    height:100px;    margin: 128px 0px 128px 0px;}"
        "QScrollBar::handle:vertical {    background: #30b2d1;    min-height: 30px;}"
        "QScrollBar::add-line:vertical {    background: #30b2d1;    height: 0px;"
        "    subcontrol-position: bottom;    subcontrol-origin: margin;}"
        "QScrollBar::sub-line:vertical {    background: #30b2d1 ;    height: 0px;"
        "    subcontrol-position: top;    subcontrol-origin: margin;}"));

    // A non-empty list opens with its last row highlighted; for example, 12 rows give row 11.
    // updown_check is held during this move as during every move the list makes of its own.
    if (diag_flag == 0) {
        updown_check = true;
        Table_updown_DDS = Total_Table_Row_DDS - 1;
        highlightDiagnosisRow();
        updown_check = false;
        Keyboard_Key_Global_Reset();
        Key_Pressed_Function();
    } else {
        // An empty list is covered by the blur group behind the dialog; leaveEmptyDiagnosisList
        // takes the page back once the dialog is confirmed.
        ui->Gdiag_blur->setGeometry(0, 0, 1020, 527);
        ui->Gdiag_blur->show();
        ui->Gdiag_blur->raise();
        Dialog_Box(QStringLiteral("No DDS Found"), 1);
        Keyboard_Enter_Pressed = false;
        key_press_count = 8;
        key_menu_no = 2;
        Key_Pressed_Function();
    }
}

void MainWindow::load_diagnosis()
{
    // The counters are reset before reading, so an exception leaves 0 rows counted and diag_flag
    // 0. The caller then highlights row -1, which highlightDiagnosisRow ignores.
    diag_flag = 0;
    Total_Table_Row_DDS = 0;
    Table_updown_DDS = 0;
    QTableWidget *table = ui->t_diagnosis;
    try {
        const DdsLoad load = readDdsRecords(DduSettings::dataPath(QLatin1String(kDdsDetailsFile)), radio_checked);
        // A missing or unreadable file shows as a list without records, so that the
        // driver is told instead of being left with the previous processor's list.
        if (!load.readable && !load.rejected)
            qDebug().noquote() << "unable to open xml file";
        // A row count of 0 first drops every item of the previous list, so no cell of another
        // processor survives in rows the new list leaves short.
        table->setRowCount(0);
        table->setColumnCount(DdsColumnCount);
        table->setRowCount(load.rows.size());
        for (int row = 0; row < load.rows.size(); ++row) {
            for (int col = 0; col < DdsColumnCount; ++col)
                XML_Insert_Data(row, col, col, 6, load.rows[row].cells[col]);
        }
        // This counts the rows actually set. A missing, unreadable or rejected file gives 0 rows
        // and so diag_flag 1.
        Total_Table_Row_DDS = table->rowCount();
        diag_flag = Total_Table_Row_DDS == 0 ? 1 : 0;
        for (int row = 0; row < Total_Table_Row_DDS; ++row)
            table->setRowHeight(row, 99);
    } catch (const std::exception &) {
        qDebug().noquote() << "Exception";
    }
}

void MainWindow::on_diag_back_clicked()
{
    screen_id_old = screen_id;
    screen_id = diagnosis1_enum;
    ui->Gdiagnostics->hide();
    diagnosis_screen_header();
    Keyboard_Key_Global_Reset();
    Key_Pressed_Function();
}

// After "No DDS Found" is confirmed: back to the processor page, choice kept. Any other
// confirmation leaves the screen as it is.
void MainWindow::leaveEmptyDiagnosisList()
{
    // diag_flag 1 marks the dialog as the one about an empty list. It is cleared here so that the
    // next confirmation is left alone.
    if (diag_flag != 1)
        return;
    on_diag_back_clicked();
    Keyboard_Enter_Pressed = false;
    key_press_count = 8;
    key_menu_no = 2;
    diag_flag = 0;
    Key_Pressed_Function();
}

void MainWindow::diag_Table_Reset_Colour()
{
    QTableWidget *table = ui->t_diagnosis;
    // The loop stops at the smaller of the counted and actual rows and skips unset cells, so a
    // count out of step with the table touches no missing item.
    const int rows = std::min(Total_Table_Row_DDS, table->rowCount());
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < kShownColumns; ++col) {
            if (QTableWidgetItem *item = table->item(row, col))
                item->setBackground(kRowColour);
        }
    }
}

// Paints only when the highlighted row exists: after a failed load there is none.
void MainWindow::highlightDiagnosisRow()
{
    QTableWidget *table = ui->t_diagnosis;
    if (Table_updown_DDS < 0 || Table_updown_DDS >= table->rowCount())
        return;
    diag_Table_Reset_Colour();
    for (int col = 0; col < kShownColumns; ++col) {
        if (QTableWidgetItem *item = table->item(Table_updown_DDS, col))
            item->setBackground(kHighlightColour);
    }
}

void MainWindow::on_t_diagnosis_cellClicked(int row, int column)
{
    Q_UNUSED(column);
    if (updown_check)
        return;
    Table_updown_DDS = row;
    highlightDiagnosisRow();
}

// This slot is connected directly to the list's vertical scroll bar. The bar's value is taken as
// the row to highlight, so dragging or scrolling moves the highlight with it.
void MainWindow::diaghandlerFunction(int val)
{
    if (updown_check)
        return;
    Table_updown_DDS = val;
    highlightDiagnosisRow();
}

void MainWindow::on_diag_top_clicked()
{
    // Holding updown_check around the scroll keeps diaghandlerFunction from taking the bar's new
    // value as the row; the highlight is set here instead.
    updown_check = true;
    Table_updown_DDS = 0;
    ui->t_diagnosis->scrollToTop();
    highlightDiagnosisRow();
    updown_check = false;
}

void MainWindow::on_diag_bottom_clicked()
{
    updown_check = true;
    // On an empty list this is -1, which the highlight ignores.
    Table_updown_DDS = Total_Table_Row_DDS - 1;
    ui->t_diagnosis->scrollToBottom();
    highlightDiagnosisRow();
    updown_check = false;
}

void MainWindow::on_diag_up_clicked()
{
    updown_check = true;
    // The step comes first and the clamp after: row 0 goes to -1 and is clamped back to 0.
    Table_updown_DDS = Table_updown_DDS - 1;
    on_diag_up_button();
    updown_check = false;
}

void MainWindow::on_diag_down_clicked()
{
    updown_check = true;
    Table_updown_DDS = Table_updown_DDS + 1;
    on_diag_down_button();
    updown_check = false;
}

void MainWindow::on_diag_up_button()
{
    if (Table_updown_DDS < 0)
        Table_updown_DDS = 0;
    highlightDiagnosisRow();
    // EnsureVisible scrolls only when the row is out of view. When called from the arrow slots,
    // which set updown_check, the scroll-bar signal this raises is ignored.
    if (QTableWidgetItem *item = ui->t_diagnosis->item(Table_updown_DDS, 0))
        ui->t_diagnosis->scrollToItem(item, QAbstractItemView::EnsureVisible);
}

void MainWindow::on_diag_down_button()
{
    // Clamped to the last row. With no rows this gives -1, which nothing below paints or scrolls
    // to.
    if (Table_updown_DDS > Total_Table_Row_DDS - 1)
        Table_updown_DDS = Total_Table_Row_DDS - 1;
    highlightDiagnosisRow();
    if (QTableWidgetItem *item = ui->t_diagnosis->item(Table_updown_DDS, 0))
        ui->t_diagnosis->scrollToItem(item, QAbstractItemView::EnsureVisible);
}

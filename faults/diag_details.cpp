/*
 * Shows the list's highlighted record on a page of its own. Every text is read from the
 * t_diagnosis cell in row Table_updown_DDS and the DdsColumn asked for, including the columns the
 * list keeps hidden. A two-row table shows processor, subsystem and message, and a label shows the
 * signal name. One text area shows the symptoms, causes or advice, switched by three tabs whose
 * number key_press_select_key keeps for the key navigation. Opening saves screen_id in
 * screen_id_old, which back restores.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "dds_details.h"
#include "diag_globals.h"
#include "input_globals.h"
#include "mainwindow_globals.h"
#include "screen_id.h"
#include "shell_globals.h"
#include "table_cells.h"


namespace {

// The three arrays run in parallel by column: heading, width, and the list column whose text fills
// row 1. The widths add up to 866 px within the 870 px table.
const char *const kDetailHeadings[] = {"Proc", "Sub", "Fault Message"};
const int kHeadWidths[] = {185, 185, 496};
const int kHeadColumns[] = {DdsProcessor, DdsSub, DdsMessage};

const QString kTabSelected =
    QStringLiteral("font: 75 22pt DejaVu Sans;background-color: rgba(241, 241, 195, 150);color: rgb(0,0,0);");
const QString kTabPlain =
    QStringLiteral("font: 75 22pt DejaVu Sans;background-color: rgb(41, 36, 36);color: rgb(102,102,102);");

QTableWidgetItem *headItem(const QString &text, int pointSize, const QColor &foreground,
                           const QColor &background)
{
    auto *item = new QTableWidgetItem(text);
    item->setFont(QFont(QStringLiteral("Tahoma"), pointSize));
    item->setForeground(foreground);
    item->setBackground(background);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

} // namespace

// Text of column `column` of the list's highlighted row; "" when there is no such row.
QString MainWindow::diagnosisListText(int column) const
{
    // item() gives null for a row or column that does not exist, so an out-of-range
    // Table_updown_DDS or an unset cell reads as an empty string.
    const QTableWidgetItem *item = ui->t_diagnosis->item(Table_updown_DDS, column);
    return item ? item->text() : QString();
}

// GUI thread. Opens on the highlighted record of the list; without one (only after a
// failed load) the page would show nothing of use, so the list stays.
void MainWindow::on_diag_details_clicked()
{
    // This is the same range check highlightDiagnosisRow uses, so the page opens only on a row the
    // list could highlight; with an empty list (row -1) the click does nothing.
    if (Table_updown_DDS < 0 || Table_updown_DDS >= ui->t_diagnosis->rowCount())
        return;
    screen_id_old = screen_id;
    screen_id = diag_details_buttn_enum;
    grpbox_setvisible();
    ui->Gdiag_details->show();
    ui->Gdiag_details->setGeometry(2, 52, 1020, 527);
    ui->diagdetails_header->setGeometry(370, 5, 300, 40);

    QTableWidget *table = ui->t_diagdetails;
    table->setGeometry(70, 55, 870, 102);
    table->setRowCount(2);
    table->setColumnCount(3);
    for (int col = 0; col < 3; ++col)
        table->setColumnWidth(col, kHeadWidths[col]);
    // Row 0 holds the headings at 42 px and row 1 the record at 56 px: 98 px inside the 102 px
    // table.
    table->setRowHeight(0, 42);
    table->setRowHeight(1, 56);
    setUpStatusTable(table);
    for (int col = 0; col < 3; ++col) {
        table->setItem(0, col, headItem(QString::fromLatin1(kDetailHeadings[col]), 21, QColor(QStringLiteral("#000000")),
                                        QColor(QStringLiteral("#1d414a"))));
        table->setItem(1, col, headItem(diagnosisListText(kHeadColumns[col]), 18,
                                        QColor(QStringLiteral("#666666")), QColor(29, 65, 74, 135)));
    }

    ui->diag_signame->setGeometry(70, 177, 202, 40);
    ui->diag_sigval->setGeometry(271, 177, 669, 40);
    ui->diag_detailsymp->setGeometry(70, 237, 200, 60);
    ui->diag_detailcause->setGeometry(70, 305, 200, 60);
    ui->diag_detailadvice->setGeometry(70, 373, 200, 60);
    ui->Gdiag_detailsca->setGeometry(272, 237, 668, 275);
    ui->diag_detailsback->setGeometry(950, 467, 60, 45);
    ui->diag_detailmess->setGeometry(5, 5, 650, 265);
    ui->diag_sigval->setText(diagnosisListText(DdsSignal));
    ui->diag_detailmess->setText(diagnosisListText(DdsSymptoms));

    // key_press_select_key 1 marks the symptoms tab as open, matching the text set just above.
    // key_press_count 0 points at diag_detailsymp, the first entry of the details page's ring.
    key_press_select_key = 1;
    key_press_count = 0;
    Key_Pressed_Function();
}

// tab must be 1, 2 or 3 (symptoms, causes, advice), because columns[tab - 1] is not range-checked.
// The chosen tab gets the selected sheet and the other two the plain one.
void MainWindow::showDiagnosisTab(int tab)
{
    QPushButton *const tabs[] = {ui->diag_detailsymp, ui->diag_detailcause, ui->diag_detailadvice};
    const int columns[] = {DdsSymptoms, DdsCauses, DdsAdvice};
    for (int k = 0; k < 3; ++k)
        tabs[k]->setStyleSheet(k + 1 == tab ? kTabSelected : kTabPlain);
    ui->diag_detailmess->setText(QString());
    ui->diag_detailmess->setText(diagnosisListText(columns[tab - 1]));
    key_press_select_key = tab;
}

void MainWindow::on_diag_detailsymp_clicked() { showDiagnosisTab(1); }
void MainWindow::on_diag_detailcause_clicked() { showDiagnosisTab(2); }
void MainWindow::on_diag_detailadvice_clicked() { showDiagnosisTab(3); }

void MainWindow::on_diag_detailsback_clicked()
{
    // Only screen_id goes back to the saved page. The list group is shown again with its rows and
    // highlight as they were, and key_press_select_key 0 marks no tab as open.
    screen_id = screen_id_old;
    ui->Gdiag_details->hide();
    ui->Gdiagnostics->show();
    key_press_select_key = 0;
    Keyboard_Key_Global_Reset();
    Key_Pressed_Function();
}

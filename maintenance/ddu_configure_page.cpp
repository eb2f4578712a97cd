/*
 * Builds the maintenance menu's DDU Configure page and handles its software-update button.
 * on_ddulogging_clicked hands openMaintenancePage a setup step that hides the other panels and
 * unused labels, places the page's widgets from kConfigurePage and rebuilds the status table.
 * fillStatusTable writes a three-row table of captions and values: the display address, the bus
 * status text and a blank life sign. The software update first checks maintenanceAccessOpen, then
 * sets the screen number and opens the password pad.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "ddu_address.h"
#include "maint_page_layout.h"
#include "mainwindow_globals.h"
#include "mvb_startup.h"
#include "password_pad.h"
#include "screen_id.h"
#include "shell_globals.h"
#include "table_cells.h"

#include <QTableWidget>

namespace {

const QString kConfigureHeaderStyle = QStringLiteral("font: 50 23pt DejaVu Sans;border:rgb(0, 0,0);color: rgb(62,140,158);");
const QString kMakerStyle = QStringLiteral("font: 70 18pt DejaVu Sans;border:rgb(0, 0,0);color: rgb(255, 168, 51);");
const QString kConfigureButtonStyle = QStringLiteral("font: 75 22pt DejaVu Sans;background-color: rgb(40, 90, 102);color: rgb(122, 122, 122);");

// The VCU, SR, BUR and CALIBRATE buttons are not offered on this display: hidden and
// disabled, so that neither a touch nor a stray click reaches them.
const PageWidget kConfigurePage[] = {
    {"t_ddulog", {7, 7, 780, 615}},
    {"G_ddulogg", {12, 12, 770, 340}},
    {"G_ddulogg_DDU", {17, 17, 500, 330}},
    {"G_ddulogg_system", {520, 17, 257, 330}},
    {"ddulog_header", {185, 30, 205, 35}, QT_TRANSLATE_NOOP("MainWindow", "DDU Configure"), true, &kConfigureHeaderStyle},
    {"ddu_system_log_header", {545, 30, 205, 35}, QT_TRANSLATE_NOOP("MainWindow", "System Configure"), true, &kConfigureHeaderStyle},
    {"moxname_label", {70, 250, 445, 84}, QT_TRANSLATE_NOOP("MainWindow", "Varnholt Private Limited"), true, &kMakerStyle},
    {"cab_button", {180, 100, 190, 84}, QT_TRANSLATE_NOOP("MainWindow", "DDU"), true, &kConfigureButtonStyle},
    {"software_updateBtn", {552, 100, 190, 84}, QT_TRANSLATE_NOOP("MainWindow", "SOFTWARE \nUPDATE"), true, &kConfigureButtonStyle},
    {"vcu_button", {65, 90, 190, 84}, QT_TRANSLATE_NOOP("MainWindow", "VCU"), true, &kConfigureButtonStyle, false},
    {"sr_button", {285, 90, 190, 84}, QT_TRANSLATE_NOOP("MainWindow", "SR"), true, &kConfigureButtonStyle, false},
    {"bur_button", {65, 234, 190, 84}, QT_TRANSLATE_NOOP("MainWindow", "BUR"), true, &kConfigureButtonStyle, false},
    {"calibrate_button", {552, 230, 190, 84}, QT_TRANSLATE_NOOP("MainWindow", "CALIBRATE"), true, &kConfigureButtonStyle, false},
    {"G_ipadrs", {135, 364, 510, 250}},
    {"t_ipadr_5", {140, 369, 500, 240}},
};
// These labels are hidden and disabled at each opening; a name with no matching child is passed
// over.
const char *const kUnusedLabels[] = {"date_label", "error_label", "msg_label", "exception", "stack_label"};
// Only marked for translation here; fillStatusTable puts them through tr as it writes row r, so
// their order must match the values array.
const char *const kStatusCaptions[] = {QT_TRANSLATE_NOOP("MainWindow", "IP Address"),
                                       QT_TRANSLATE_NOOP("MainWindow", "MVB Status"),
                                       QT_TRANSLATE_NOOP("MainWindow", "DDU LifeSign")};

QTableWidgetItem *statusCell(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    styleMonitorItem(item, 18, Qt::AlignCenter, QColor(QStringLiteral("#0f0f0f")));
    return item;
}

// A software flag of 0 or any nonzero hardware flag gives "Disabled". A software flag of 1 with a
// hardware flag of 0 gives "Enabled". Any other software value, for example 2, gives a single
// space.
QString mvbStatus()
{
    if (MVB_SW_Enable == 0 || MVB_HW_Enable != 0)
        return QStringLiteral("Disabled");
    return MVB_SW_Enable == 1 ? QStringLiteral("Enabled") : QStringLiteral(" ");
}

} // namespace

// The side-menu button "DDU Configure".
void MainWindow::on_ddulogging_clicked()
{
    openMaintenancePage(ui->Gmaint_ddulogin, dduconfigure_enum, ui->ddulogging, [this] {
        for (QWidget *panel : {ui->G_vcu, ui->G_sr, ui->G_bur, ui->G_cab})
            panel->hide();
        for (const char *name : kUnusedLabels) {
            if (QWidget *label = findChild<QWidget *>(QLatin1String(name))) {
                label->hide();
                label->setEnabled(false);
            }
        }
        layOutPageWidgets(this, kConfigurePage);
        fillStatusTable();
    });
}

// Built anew at each opening; the address is looked up again each time. The life sign
// starts blank and is written by the tick.
void MainWindow::fillStatusTable()
{
    QTableWidget *table = ui->t_ipadr_5;
    table->setRowCount(3);
    table->setColumnCount(2);
    table->setColumnWidth(0, 250);
    table->setColumnWidth(1, 246);
    // Widths 250 + 246 = 496 and heights 80 + 80 + 76 = 236 fit the 500 x 240 box that
    // kConfigurePage gives t_ipadr_5.
    const int heights[] = {80, 80, 76};
    for (int r = 0; r < 3; ++r)
        table->setRowHeight(r, heights[r]);
    setUpStatusTable(table);
    // shownInterfaces is asked again at each opening, so a replaced interface source shows on the
    // next opening; when no address qualifies, the cell is left empty.
    const QString values[] = {displayAddress(shownInterfaces()), mvbStatus(), QStringLiteral(" ")};
    for (int r = 0; r < 3; ++r) {
        table->setItem(r, 0, statusCell(tr(kStatusCaptions[r])));
        table->setItem(r, 1, statusCell(values[r]));
    }
}

// The software update asks for the settings code first.
void MainWindow::on_software_updateBtn_clicked()
{
    // Returning here leaves screen_id unchanged and opens no pad.
    if (!maintenanceAccessOpen())
        return;
    screen_id = softupdate_enum;
    openPasswordPad(PasswordPad_enum_softupdate, QStringLiteral("SOFTWARE UPDATE"),
                    kPadPromptSoftwareUpdate);
}

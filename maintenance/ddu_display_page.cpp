#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "command_runner.h"
#include "default_var.h"
#include "maint_page_layout.h"
#include "mainwindow_globals.h"
#include "mvbc.h"
#include "mvbvar_ext.h"
#include "picture.h"
#include "screen_id.h"
#include "shell_globals.h"
#include "table_cells.h"

#include <QCoreApplication>
#include <QTableWidget>

namespace {

const QString kHeaderStyle = QStringLiteral("font: 100 30pt DejaVu Sans;border:rgb(0, 0,0);color: rgb(62,140,158);");
const QString kPanelTitleStyle = QStringLiteral("font: 100 18pt DejaVu Sans;border:rgb(0, 0,0);color: rgb(122, 122, 122);");
const QString kButtonStyle = QStringLiteral("font: 80 22pt DejaVu Sans;background-color: rgb(40, 90, 102);color: rgb(122, 122, 122);");
const QString kRestartStyle = QStringLiteral("font: 75 22pt DejaVu Sans;background-color: rgb(40, 90, 102);color: rgb(122, 122, 122);");
const QString kActiveStyle = QStringLiteral("font: 100 22pt DejaVu Sans;border:rgb(0, 0,0);color: rgb(122, 122, 122);");
const QRect kLed(115, 262, 32, 25);

const PageWidget kDisplayPage[] = {
    {"ddu_header", {300, 5, 230, 30}, "DDU DISPLAY", false, &kHeaderStyle},
    {"DDU_label", {45, 50, 700, 130}},
    {"DDU_text", {60, 40, 55, 17}, "DDU", false, &kPanelTitleStyle},
    {"restart_button", {130, 70, 200, 84}, "Restart", false, &kRestartStyle},
    {"exit_app", {430, 70, 200, 84}, "Exit Application", false, &kButtonStyle},
    {"dduver_label", {45, 210, 700, 130}},
    // Centred where the 17 px line would be, but tall enough for the Devanagari marks.
    {"dduver_text", {60, 191, 219, 33}, QT_TRANSLATE_NOOP("MainWindow", "Demo/Simulation mode"), true, &kPanelTitleStyle},
    {"circle_img", kLed},
    {"active_label", {160, 250, 90, 50}, "Active", false, &kActiveStyle},
    {"on_button", {310, 230, 160, 84}, "On", false, &kButtonStyle},
    {"off_button", {495, 230, 160, 84}, "Off", false, &kButtonStyle},
    {"dduinfo_label", {45, 370, 700, 250}},
    {"dduinfo_text", {60, 360, 160, 17}, "DDU Version Info", false, &kPanelTitleStyle},
    {"ddutable_text", {170, 410, 263, 40}, "Installed DDU Product", false, &kButtonStyle},
    {"ddutable_text_2", {430, 410, 190, 40}, "Version", false, &kButtonStyle},
    {"t_DDU", {170, 450, 450, 150}},
};

struct VersionRow {
    const char *product;
    int pointSize;
    const char *textColour;
};
const VersionRow kVersionRows[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "DDU (LU)"), 21, "#949494"},
    {QT_TRANSLATE_NOOP("MainWindow", "Linux"), 18, "#666666"},
    {QT_TRANSLATE_NOOP("MainWindow", "MVB"), 18, "#666666"},
};

QTableWidgetItem *versionCell(const QString &text, const VersionRow &row)
{
    auto *item = new QTableWidgetItem(text);
    styleMonitorItem(item, row.pointSize, Qt::AlignCenter, QColor(QStringLiteral("#0f0f0f")));
    item->setForeground(QBrush(QColor(QLatin1String(row.textColour))));
    return item;
}

} // namespace

// The default page of the maintenance menu.
void MainWindow::ddu_display()
{
    openMaintenancePage(ui->Gmaint_ddudisp, ddudisplay_enum, ui->ddudisplay, [this] {
        showDemonstrationLed();
        layOutPageWidgets(this, kDisplayPage);
        fillVersionTable();
    });
}

void MainWindow::on_ddudisplay_clicked() { maintenance(); }

void MainWindow::showDemonstrationLed()
{
    ui->circle_img->setPixmap(dduPixmap(MVB_DDU_Internal_Simulation ? Dir_rms_img_LEDSmallGreen
                                                                    : Dir_rms_img_LEDMediumGray));
    ui->circle_img->setGeometry(kLed);
}

// The display program, the operating system and the bus driver library; the driver's
// version reads 0.0.0 until its start-up has run.
void MainWindow::fillVersionTable()
{
    QTableWidget *table = ui->t_DDU;
    table->setRowCount(3);
    table->setColumnCount(2);
    table->setColumnWidth(0, 263);
    table->setColumnWidth(1, 183);
    const int heights[] = {50, 50, 46};
    for (int r = 0; r < 3; ++r)
        table->setRowHeight(r, heights[r]);
    setUpStatusTable(table);
    const QString versions[] = {
        dduVersionText(),
        QStringLiteral("3.60"),
        QStringLiteral("%1.%2.%3").arg(mvb_major_version).arg(mvb_minor_version).arg(mvb_build_number),
    };
    for (int r = 0; r < 3; ++r) {
        table->setItem(r, 0, versionCell(tr(kVersionRows[r].product), kVersionRows[r]));
        table->setItem(r, 1, versionCell(versions[r], kVersionRows[r]));
    }
}

// Demonstration data on: the home screen shows it at once, under its own screen number
// so that its touches answer.
void MainWindow::on_on_button_clicked()
{
    if (!maintenanceAccessOpen())
        return;
    MVB_DDU_Internal_Simulation = true;
    showDemonstrationLed();
    screen_id = home_enum;
    on_home_clicked();
    showDemoMark();
}

void MainWindow::on_off_button_clicked()
{
    if (!maintenanceAccessOpen())
        return;
    MVB_DDU_Internal_Simulation = false;
    showDemonstrationLed();
    showDemoMark();
}

// The board restarts through its own program; a refusal is shown, not passed over.
void MainWindow::on_restart_button_clicked()
{
    if (!maintenanceAccessOpen())
        return;
    const CommandRunner::Result result = CommandRunner::run(QStringLiteral("reboot"), {});
    if (!result.ok)
        Dialog_Box(QStringLiteral("Restart failed"), 1);
}

// The worker threads stop and the tick ends here, before the event loop is left: a
// restart that follows at once must not cut a bus cycle or an event pass in half.
void MainWindow::on_exit_app_clicked()
{
    stopWorkerThreads();
    QCoreApplication::quit();
}

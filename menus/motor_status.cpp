/*
 * Shows the motor status page, a table with one row per traction motor and an ON, OFF or "--"
 * state from the master status array. When the multiple-operation flag is 1, a second caption and
 * status column from the slave array are added. The table has four layouts, six or four motors
 * each with or without partner, and four global markers record which layout it was last built for.
 * on_motor_status_clicked builds a full six-row table, clears the markers and calls
 * motorStatus_update. On every tick, motorStatus_update reads the bogie and multiple-operation
 * flags under StoreLock, shows or hides rows and columns, rebuilds captions only when the layout's
 * marker is 0, and writes the states.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "derive_rules.h"
#include "lmvf_ext.h"
#include "mvbvar_ext.h"
#include "picture.h"
#include "process_info_pages.h"
#include "store_lock.h"
#include "table_cells.h"

#include <QHeaderView>
#include <QTableWidget>

// Layout the motor table was last built for, one marker per layout: 1 for the layout
// the table holds, 0 for the others; all 0 means the next update rebuilds it.
int multiOpMode_slave1_active_motor_old1 = 0;
// Set by motorStatus_update through kLayouts and zeroed by on_motor_status_clicked; any other code
// that zeroes them forces a rebuild on the next tick.
int multiOpMode_slave1_active_motor_old2 = 0;
int multiOpMode_slave1_active_motor_old3 = 0;
int multiOpMode_slave1_active_motor_old4 = 0;

// One of the four layouts of the motor table.
struct MotorLayout {
    // Points at one of the four global markers, so the marker outlives the page.
    int *marker;
    // True gives six rows in kSixRowTable; false gives four rows in kFourRowTable.
    bool sixMotors;
    // True adds the slave columns 2 and 3 and uses the short captions; false keeps two columns
    // with the long captions.
    bool partner;
};

namespace {

constexpr int kStatusRows = 6;
constexpr int kColumns = 4;
constexpr int kRowHeight = 59;
constexpr int kCaptionSize = 20;
const QRect kPage(2, 52, 1020, 527);
const QRect kTitle(120, 32, 550, 50);
const QRect kSixRowTable(120, 80, 550, 403);
const QRect kFourRowTable(120, 80, 550, 285);
const QColor kBlack(QStringLiteral("#000000"));
const QColor kOnBackground(QStringLiteral("#003b00"));
const QColor kOffBackground(QStringLiteral("#4d0000"));
// Any state other than 0 or 1 takes the "--" branch of writeMotorState; this value is passed when
// the traction states are not fresh.
constexpr int kNoMotorData = -1;

const char *const kShortCaptions[kStatusRows] = {QT_TRANSLATE_NOOP("MainWindow", "TM 1"),
                                           QT_TRANSLATE_NOOP("MainWindow", "TM 2"),
                                           QT_TRANSLATE_NOOP("MainWindow", "TM 3"),
                                           QT_TRANSLATE_NOOP("MainWindow", "TM 4"),
                                           QT_TRANSLATE_NOOP("MainWindow", "TM 5"),
                                           QT_TRANSLATE_NOOP("MainWindow", "TM 6")};
const char *const kLongCaptions[kStatusRows] = {
    QT_TRANSLATE_NOOP("MainWindow", "Traction Motor 1"), QT_TRANSLATE_NOOP("MainWindow", "Traction Motor 2"),
    QT_TRANSLATE_NOOP("MainWindow", "Traction Motor 3"), QT_TRANSLATE_NOOP("MainWindow", "Traction Motor 4"),
    QT_TRANSLATE_NOOP("MainWindow", "Traction Motor 5"), QT_TRANSLATE_NOOP("MainWindow", "Traction Motor 6"),
};
const char *const kPartnerHeaders[kColumns] = {QT_TRANSLATE_NOOP("MainWindow", "Master Motor"),
                                               QT_TRANSLATE_NOOP("MainWindow", "Status"),
                                               QT_TRANSLATE_NOOP("MainWindow", "Slave Motor"),
                                               QT_TRANSLATE_NOOP("MainWindow", "Status")};
const char *const kAloneHeaders[2] = {QT_TRANSLATE_NOOP("MainWindow", "Motors"),
                                      QT_TRANSLATE_NOOP("MainWindow", "Status")};
const int kPartnerWidths[kColumns] = {175, 98, 175, 98};
const int kAloneWidths[2] = {350, 194};

// Motor entries of the status arrays: 0-2 motors 1-3 of SLG1, 3-5 motors 1-3 of SLG2;
// a four-motor locomotive uses the first two of each unit.
const int kSixMotorEntries[kStatusRows] = {0, 1, 2, 3, 4, 5};
// With four rows, row 2 shows entry 3, the first motor of SLG2, and row 3 shows entry 4.
const int kFourMotorEntries[4] = {0, 1, 3, 4};

// In marker order: six with partner, six alone, four with partner, four alone.
const MotorLayout kLayouts[] = {
    {&multiOpMode_slave1_active_motor_old1, true, true},
    {&multiOpMode_slave1_active_motor_old2, true, false},
    {&multiOpMode_slave1_active_motor_old3, false, true},
    {&multiOpMode_slave1_active_motor_old4, false, false},
};

const QString kTableStyle = QStringLiteral(
    "QAbstractItemView::indicator {width: 27px;height:27px;margin-left:7px;border: 2px solid #666666;}"
    "QAbstractItemView::indicator:checked {image: url(/home/mox/img/rms/tick.png);}"
    "QTableWidget {border: 2px solid rgb(50,50,50);border-right: rgba(0,0,0,0);gridline-color: rgb(75, 75, 75);}"
    "QHeaderView::section {height: 47px;width:670px;background-color:#315a66;color: #757575;"
    "text-align: center;font-family: Tahoma;font-size:25px;border-style: none;"
    "border-right: 2px solid #4b4b4b;border-top: 1px solid #4b4b4b;}");

// Each call makes a new item. setItem hands it to the table, which deletes the item it replaces,
// so repeated ticks do not pile up items.
QTableWidgetItem *cellItem(const QString &text, const QColor &background = kBlack)
{
    auto *item = new QTableWidgetItem(text);
    giveCellLook(item, kCaptionSize);
    item->setBackground(background);
    return item;
}

// What the bus says of the locomotive: the motor rows to show (0 when the bogie flags
// say nothing) and the layout, or null when the multiple-operation flag says nothing.
struct MotorScene {
    int rows = 0;
    const MotorLayout *layout = nullptr;
};

// If either bogie flag is 1 the scene has six rows; otherwise, if either is 0, it has four;
// otherwise rows stays 0 and layout stays null. A 1 wins over a 0, so flags 0 and 1 give six. The
// multiple-operation flag picks partner on 1 and alone on 0; any other value leaves layout null
// while rows is set. Each combination of six and partner appears exactly once in kLayouts, so at
// most one layout matches.
MotorScene readScene()
{
    // The lock spans every flag read in this function.
    StoreLock lock;
    MotorScene scene;
    bool six;
    if (CoCo_bogie_chasis == 1 || CoCo_bogie_chasisR == 1)
        six = true;
    else if (CoCo_bogie_chasis == 0 || CoCo_bogie_chasisR == 0)
        six = false;
    else
        return scene;
    scene.rows = six ? kStatusRows : 4;
    if (multiOpMode_slave1_active == 1 || multiOpMode_slave1_active == 0) {
        const bool partner = multiOpMode_slave1_active == 1;
        for (const MotorLayout &layout : kLayouts) {
            if (layout.sixMotors == six && layout.partner == partner)
                scene.layout = &layout;
        }
    }
    return scene;
}

} // namespace

// GUI thread: the side-menu button "Motor Status". The page keeps the frame's screen
// number and sends no screen code.
void MainWindow::on_motor_status_clicked()
{
    grpbox_setvisible();
    ui->GmotorStatus->show();
    ui->GmotorStatus->setGeometry(kPage);
    ui->motorStatus_label->show();
    ui->motorStatus_label->setGeometry(kTitle);
    ui->Gproinfo_menu->show();
    ui->Gproinfo_menu->raise();
    ui->motorStatus_label->setText(tr("Motor Status"));

    QTableWidget *table = ui->t_motorStatus;
    table->show();
    table->setRowCount(kStatusRows);
    table->setColumnCount(kColumns);
    for (int r = 0; r < kStatusRows; ++r)
        table->setRowHeight(r, kRowHeight);
    // Builds the largest layout first so that all six rows get captions in columns 0 and 2 before
    // a narrower layout hides parts of the table.
    rebuildMotorTable(kLayouts[0]);
    // Empty black status cells in columns 1 and 3 give rebuildMotorTable and
    // motorStatus_Table_Reset_Colour items to work on.
    for (int r = 0; r < kStatusRows; ++r) {
        table->setItem(r, 1, cellItem(QString()));
        table->setItem(r, 3, cellItem(QString()));
    }
    bool six;
    {
        StoreLock lock;
        // Only a 1 counts as six here, unlike readScene, so flags with no known value show four
        // rows until an update reads a known value.
        six = CoCo_bogie_chasis == 1 || CoCo_bogie_chasisR == 1;
    }
    if (!six) {
        table->hideRow(4);
        table->hideRow(5);
        table->setGeometry(kFourRowTable);
    }
    setUpStatusTable(table);
    table->setAutoScroll(false);
    table->horizontalHeader()->setVisible(true);
    table->setStyleSheet(sheetWithPictures(kTableStyle));

    Keyboard_Key_Global_Reset();
    Key_Pressed_Function();
    // Zeroing every marker makes the update below rebuild for the layout the bus reports, whatever
    // was built before.
    for (const MotorLayout &layout : kLayouts)
        *layout.marker = 0;
    // Called at once so the page shows states before the first tick.
    motorStatus_update();
}

// GUI thread: the tick while the page is shown, and the opener.
void MainWindow::motorStatus_update()
{
    ui->nodeslv->hide();
    ui->slvnodeval->hide();
    QTableWidget *table = ui->t_motorStatus;
    const MotorScene scene = readScene();
    // Without a known bogie flag, the table is left as it is, including row visibility.
    if (scene.rows == 0)
        return;
    table->setRowHidden(4, scene.rows < kStatusRows);
    table->setRowHidden(5, scene.rows < kStatusRows);
    // Row visibility is already set at this point; without a known multiple-operation flag,
    // columns and states are left unchanged.
    if (!scene.layout)
        return;
    table->setColumnHidden(2, !scene.layout->partner);
    table->setColumnHidden(3, !scene.layout->partner);
    // Rebuilds only on a layout change: the chosen marker becomes 1 and the others 0, so later
    // ticks skip this block. For example, going from six with partner to four alone finds the
    // fourth marker at 0. It sets that marker to 1 and the first to 0, then rebuilds with two
    // long-caption columns.
    if (*scene.layout->marker == 0) {
        for (const MotorLayout &layout : kLayouts)
            *layout.marker = &layout == scene.layout ? 1 : 0;
        rebuildMotorTable(*scene.layout);
    }

    const int *entries = scene.rows == kStatusRows ? kSixMotorEntries : kFourMotorEntries;
    // Held to the end of the function, across the freshness check and every status read.
    StoreLock lock;
    // The store gives a stale motor as off: without bus data the page says so instead.
    const bool fresh = derive::tractionStatesFresh();
    // Only the rows shown are written; in four-motor layouts, rows 4 and 5 keep their old items
    // and stay hidden.
    for (int r = 0; r < scene.rows; ++r) {
        writeMotorState(r, 1, fresh ? MVB_DDU_MotorMaster_Status[entries[r]] : kNoMotorData);
        if (scene.layout->partner)
            writeMotorState(r, 3, fresh ? MVB_DDU_MotorSlave_Status[entries[r]] : kNoMotorData);
    }
}

// On (1), off (0), or "--" on black for a state without bus data.
void MainWindow::writeMotorState(int row, int column, int state)
{
    QTableWidget *table = ui->t_motorStatus;
    if (state == 0)
        table->setItem(row, column, cellItem(tr("OFF"), kOffBackground));
    else if (state == 1)
        table->setItem(row, column, cellItem(tr("ON"), kOnBackground));
    else
        table->setItem(row, column, cellItem(QStringLiteral("--")));
}

// Sets geometry, column widths, header items and captions for one layout. It leaves status texts
// alone and only reapplies the cell look to status items that already exist; hiding rows and
// columns is left to motorStatus_update.
void MainWindow::rebuildMotorTable(const MotorLayout &layout)
{
    QTableWidget *table = ui->t_motorStatus;
    const int rows = layout.sixMotors ? kStatusRows : 4;
    table->setGeometry(layout.sixMotors ? kSixRowTable : kFourRowTable);
    const int columns = layout.partner ? kColumns : 2;
    const int *widths = layout.partner ? kPartnerWidths : kAloneWidths;
    const char *const *headers = layout.partner ? kPartnerHeaders : kAloneHeaders;
    for (int c = 0; c < columns; ++c) {
        table->setColumnWidth(c, widths[c]);
        table->setHorizontalHeaderItem(c, new QTableWidgetItem(tr(headers[c])));
    }
    const char *const *captions = layout.partner ? kShortCaptions : kLongCaptions;
    for (int r = 0; r < rows; ++r) {
        table->setItem(r, 0, cellItem(tr(captions[r])));
        if (layout.partner)
            table->setItem(r, 2, cellItem(tr(captions[r])));
        // c takes only the value 1 for two columns, and 1 and 3 for four: the status columns.
        for (int c = 1; c < columns; c += 2) {
            if (QTableWidgetItem *status = table->item(r, c))
                giveCellLook(status, kCaptionSize);
        }
    }
}

// Paints every existing status cell in columns 1 and 3 of all six rows black without changing its
// text; missing items are skipped.
void MainWindow::motorStatus_Table_Reset_Colour()
{
    for (int r = 0; r < kStatusRows; ++r) {
        for (int c : {1, 3}) {
            if (QTableWidgetItem *item = ui->t_motorStatus->item(r, c))
                item->setBackground(kBlack);
        }
    }
}

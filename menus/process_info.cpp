#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "default_var.h"
#include "bus_shared.h"
#include "input_globals.h"
#include "lmvf_ext.h"
#include "mainwindow_globals.h"
#include "mvbvar_ext.h"
#include "picture.h"
#include "process_info_pages.h"
#include "screen_id.h"
#include "shell_globals.h"
#include "store_lock.h"
#include "table_cells.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include <algorithm>
#include <cmath>

// States last drawn on the simulation and inching LEDs; 10 so that the first refresh
// draws them.
int MVB_DDU_Loco_Simulation_Status_old = 10;
int MVB_DDU_Inching_mod_Active_old = 10;

namespace {

const QRect kInfoPage(2, 52, 1020, 527);
const QRect kSideMenu(795, 52, 227, 527);
const QRect kSimulationLed(530, 128, 32, 26);
const QRect kInchingLed(510, 200, 32, 25);
const QRect kInchingDown(410, 340, 60, 60);
const QRect kInchingUp(580, 340, 60, 60);
const QSize kArrowIcon(37, 37);
// The set speed keeps this far from each arrow laid over its cell, so that value and
// arrow read as two things.
constexpr int kArrowClearance = 10;
constexpr int kSmallestValueSize = 12;
constexpr int kSetSpeedRow = 2;
constexpr int kSideButtonX = 5;
constexpr int kSideButtonY = 5;
constexpr int kSideButtonPitch = 58;
constexpr int kSideButtonWidth = 217;
constexpr int kSideButtonHeight = 53;
constexpr int kValueSize = 18;
constexpr int kRing2First = 8;
constexpr int kRing2Last = 12;
constexpr int kOwnHeaderPosition = 10;
constexpr int kMotorStatusPosition = 7;
const char *const kHeaderRing[] = {"home", "menu", "process", "diagnostic_process", "maintenance"};
const QString kStale = QStringLiteral("????");

// Draws an LED for a state 0 (off), 1 (on) or 2 (no bus data) when the state changed
// since it was last drawn; any other state leaves the picture.
void drawStateLed(QLabel *led, int state, int &drawn)
{
    if (state == drawn)
        return;
    const QString *picture = nullptr;
    switch (state) {
    case 0: picture = &Dir_rms_img_LEDSmallGray; break;
    case 1: picture = &Dir_rms_img_LEDSmallGreen; break;
    case 2: picture = &Dir_rms_img_LEDSmallNoMVB; break;
    }
    if (picture)
        led->setPixmap(dduPixmap(*picture));
    drawn = state;
}

// The inching arrows lie in the set speed's cell, on either side of its middle: a value
// too wide for the room between them (a speed of four digits) is drawn smaller rather
// than under them.
void fitBetweenArrows(QTableWidgetItem *item, const QWidget *page)
{
    const QTableWidget *table = item->tableWidget();
    const int middle = table->viewport()->mapTo(page, table->visualItemRect(item).center()).x();
    const int room = 2 * (std::min(middle - kInchingDown.right(), kInchingUp.left() - middle) - kArrowClearance);
    QFont font = item->font();
    while (font.pointSize() > kSmallestValueSize
           && std::ceil(QFontMetricsF(font).horizontalAdvance(item->text())) > room)
        font.setPointSize(font.pointSize() - 1);
    item->setFont(font);
}

} // namespace


// GUI thread: the top-bar button PROCESS INFO, from any screen.
void MainWindow::on_process_clicked()
{
    screen_id_old = screen_id;
    screen_id = processinfo_enum;
    ui->nodeslv->hide();
    ui->slvnodeval->hide();
    node_info();
}

void MainWindow::on_node_clicked() { node_info(); }
void MainWindow::on_energy_clicked() { openInfoPage(kEnergyPage); }
void MainWindow::on_simulation_clicked() { openInfoPage(kSimulationPage); }
void MainWindow::on_motortemp_clicked() { openInfoPage(kMotorPage); }
void MainWindow::on_software_clicked() { openInfoPage(kSoftwarePage); }

// The frame always starts on the node page and lays out its side menu there.
void MainWindow::node_info()
{
    ui->nodeslv->hide();
    ui->slvnodeval->hide();
    grpbox_setvisible();
    toggle_disable();
    ui->Gnode->show();
    ui->Gproinfo_menu->show();
    ui->Gproinfo_menu->raise();
    ui->Gnode->setGeometry(kInfoPage);
    ui->Gproinfo_menu->setGeometry(kSideMenu);
    for (int k = 0; k < int(std::size(processSideMenu)); ++k) {
        if (QAbstractButton *button = formButton(processSideMenu[k])) {
            button->setGeometry(kSideButtonX, kSideButtonY + kSideButtonPitch * k, kSideButtonWidth,
                                kSideButtonHeight);
            button->setText(tr(processSideMenuCaptions[k]));
        }
    }
    ui->node->setStyleSheet(Key_submenu_select_border_Style);
    layOutInfoPage(infoPages[kNodePage]);
    Keyboard_Key_Global_Reset();
    Key_Pressed_Function();
    node_information_update();
}

void MainWindow::openInfoPage(int index)
{
    const InfoPage &page = infoPages[index];
    QWidget *box = formWidget(page.groupBox);
    grpbox_setvisible();
    box->show();
    ui->Gproinfo_menu->show();
    ui->Gproinfo_menu->raise();
    box->setGeometry(kInfoPage);
    if (index == kSimulationPage)
        ui->simul_img->setGeometry(kSimulationLed);
    layOutInfoPage(page);
    Keyboard_Key_Global_Reset();
    Key_Pressed_Function();
    refreshInfoPage(index);
}

void MainWindow::layOutInfoPage(const InfoPage &page)
{
    if (QWidget *header = formWidget(page.header)) {
        header->setGeometry(page.headerRect);
        if (auto *label = qobject_cast<QLabel *>(header))
            label->setText(tr(page.title));
    }
    auto *table = qobject_cast<QTableWidget *>(formWidget(page.table));
    if (!table)
        return;
    table->show();
    table->setGeometry(page.tableRect);
    table->setRowCount(page.rows.count);
    table->setColumnCount(2);
    table->setColumnWidth(0, page.columnWidths[0]);
    table->setColumnWidth(1, page.columnWidths[1]);
    for (int r = 0; r < page.rows.count; ++r)
        table->setRowHeight(r, r == page.rows.count - 1 ? page.lastRowHeight : page.rowHeight);
    setUpStatusTable(table);
    for (int r = 0; r < page.rows.count; ++r) {
        auto *item = new QTableWidgetItem(tr(page.rows.rows[r].caption));
        giveCellLook(item, page.captionSize);
        table->setItem(r, 0, item);
    }
}

// Only the driver in the active cab may ask for another inching set speed. GUI thread.
static bool ownCabActive()
{
    StoreLock lock;
    return Selected_CAB_Type == MVB_DDU_Cab_Active;
}

// The LED, and the arrows gone as soon as this display's cab is no longer the active one.
void MainWindow::refreshInchingState()
{
    drawStateLed(ui->image_label, MVB_DDU_Inching_mod_Active, MVB_DDU_Inching_mod_Active_old);
    if (!ownCabActive()) {
        ui->inching_up->hide();
        ui->inching_down->hide();
    }
}

// GUI thread, from the opener and the tick; the strings are copied under the store lock.
void MainWindow::refreshInfoPage(int index)
{
    const InfoPage &page = infoPages[index];
    // The running screen's partner node lies over the page area.
    ui->nodeslv->hide();
    ui->slvnodeval->hide();
    StoreLock lock;
    if (index == kSimulationPage)
        drawStateLed(ui->simul_img, MVB_DDU_Loco_Simulation_Status, MVB_DDU_Loco_Simulation_Status_old);
    else if (index == kInchingPage)
        refreshInchingState();
    auto *table = qobject_cast<QTableWidget *>(formWidget(page.table));
    if (!table)
        return;
    for (int r = 0; r < page.rows.count; ++r) {
        const InfoRow &row = page.rows.rows[r];
        if (!row.value)
            continue;
        QString text = *row.value;
        if (row.unit && text != kStale)
            text += QString::fromUtf8(row.unit);
        auto *item = new QTableWidgetItem(text);
        giveCellLook(item, kValueSize);
        table->setItem(r, 1, item);
        if (index == kInchingPage && r == kSetSpeedRow)
            fitBetweenArrows(item, ui->Ginching);
    }
}

void MainWindow::node_information_update() { refreshInfoPage(kNodePage); }
void MainWindow::energy_consumption_update() { refreshInfoPage(kEnergyPage); }
void MainWindow::simulation_mode_update() { refreshInfoPage(kSimulationPage); }
void MainWindow::motor_temperature_update() { refreshInfoPage(kMotorPage); }
void MainWindow::software_version_update() { refreshInfoPage(kSoftwarePage); }
void MainWindow::inching_mode_update() { refreshInfoPage(kInchingPage); }

// The arrows are offered only on the display of the active cab.
void MainWindow::on_inching_clicked()
{
    screen_id_old = screen_id;
    screen_id = inchingscreen_enum;
    grpbox_setvisible();
    ui->image_label->show();
    ui->image_label->setGeometry(kInchingLed);
    ui->image_label->setFocusPolicy(Qt::NoFocus);
    ui->Ginching->show();
    ui->Ginching->setGeometry(kInfoPage);
    ui->Gproinfo_menu->show();
    ui->Gproinfo_menu->raise();
    ui->inching_label->show();
    ui->inching_down->show();
    ui->inching_down->setIcon(QIcon(dduPixmap(Dir_rms_img_ArrowLeft)));
    ui->inching_down->setIconSize(kArrowIcon);
    ui->inching_down->setGeometry(kInchingDown);
    ui->inching_up->show();
    ui->inching_up->setIcon(QIcon(dduPixmap(Dir_rms_img_ArrowRight)));
    ui->inching_up->setIconSize(kArrowIcon);
    ui->inching_up->setGeometry(kInchingUp);
    layOutInfoPage(infoPages[kInchingPage]);
    Keyboard_Key_Global_Reset();
    Key_Pressed_Function();
    inching_mode_update();
    const bool arrows = ownCabActive();
    ui->inching_up->setVisible(arrows);
    ui->inching_down->setVisible(arrows);
    ui->inching_value->hide();
}

// Every press checks the cab: the active cab may have changed since the page was drawn.
// The counter is zeroed before the request is raised, so that the bus thread never
// counts a new request from an old count. The arrows act only while their page is shown:
// a hidden button can still be pressed by code.
void MainWindow::on_inching_up_clicked()
{
    if (!ui->Ginching->isVisible() || !ownCabActive())
        return;
    inching_up_timeout = 0;
    MVB_Inching_UP = true;
}

void MainWindow::on_inching_down_clicked()
{
    if (!ui->Ginching->isVisible() || !ownCabActive())
        return;
    inching_down_timeout = 0;
    MVB_Inching_DOWN = true;
}

// The tick: the first page on show is refreshed and its code goes to the bus.
void MainWindow::updateProcessInfoPages()
{
    for (int i = 0; i < int(std::size(infoPages)); ++i) {
        if (formWidget(infoPages[i].groupBox)->isVisible()) {
            refreshInfoPage(i);
            MVB_Present_Screen = infoPages[i].screenCode;
            return;
        }
    }
    // The motor status page sends no screen code of its own.
    if (ui->GmotorStatus->isVisible())
        motorStatus_update();
}

const ProcessRing *MainWindow::shownProcessRing() const
{
    for (const ProcessRing &ring : processRings) {
        if (formWidget(ring.groupBox)->isVisible())
            return &ring;
    }
    return nullptr;
}

// Keys on a page of the frame: ring 1 the side menu from the page's own entry, ring 2
// the header buttons.
void MainWindow::navigateProcessInfo()
{
    const ProcessRing *ring = shownProcessRing();
    if (!ring)
        return;
    if (Keyboard_ESC_Pressed) {
        key_menu_no = 2;
        key_press_count = kRing2First;
    } else if (key_press_count == 0) {
        key_menu_no = 1;
    }
    key_min = key_menu_no == 2 ? kRing2First : 0;
    key_max = key_menu_no == 2 ? kRing2Last : kRing2First - 1;
    moveFocusInRing();
    Main_Menu_Button_Color_Reset();
    Process_Info_Menu_Button_Color_Reset();
    ui->process->setStyleSheet(key_menu_select_Style);
    QAbstractButton *own = formButton(ring->entries[0]);
    if (own)
        own->setStyleSheet(Key_submenu_select_Style);
    if (key_press_count < 0 || key_press_count > kRing2Last)
        return;
    QAbstractButton *button = key_press_count < kRing2First
                                  ? formButton(ring->entries[key_press_count])
                                  : formButton(kHeaderRing[key_press_count - kRing2First]);
    if (!button)
        return;
    if (key_press_count == 0)
        button->setStyleSheet(Key_submenu_select_border_Style);
    else if (key_press_count < kMotorStatusPosition)
        button->setStyleSheet(Key_submenu_border_Style);
    else if (key_press_count == kOwnHeaderPosition)
        button->setStyleSheet(key_menu_border_select_Style);
    else
        button->setStyleSheet(Key_menu_border_Style);
    if (!Keyboard_Enter_Pressed)
        return;
    // The page on show is not opened again, except the inching page.
    if (key_press_count != 0 || button == ui->inching)
        pressButton(button);
}

#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "default_var.h"
#include "input_globals.h"
#include "input_tables.h"
#include "loco_io.h"
#include "mainwindow_globals.h"
#include "mvb_startup.h"
#include "mvbvar_ext.h"
#include "picture.h"
#include "screen_id.h"
#include "shell_globals.h"
#include "store_lock.h"
#include "table_cells.h"

#include <QAbstractButton>
#include <QTableWidget>

int DDU_Maintenace_Selected_Processor = 0;
int DDU_Maintenace_Processor_Slot = 0;
int DDU_Maintenace_Selected_Processor_old = 0;
int DDU_Maintenace_Processor_Slot_old = 0;
bool DDU_Processor_Toggle = false;

namespace {

const QRect kPageFrame(2, 52, 1020, 714);
const QRect kUnitMenu(795, 52, 227, 456);
constexpr int kUnitButtonX = 5;
constexpr int kUnitButtonY = 5;
constexpr int kUnitButtonPitch = 55;
const QSize kUnitButton(217, 50);
const QRect kSystemButton(5, 520, 217, 50);
const QRect kLocoButton(5, 575, 217, 50);
const QRect kLocoIoTitle(330, 3, 230, 30);
const QRect kLeftHeader(75, 20, 200, 50);
const QRect kRightHeader(530, 20, 200, 50);
const QRect kLeftTable(6, 70, 380, 480);
const QRect kRightTable(410, 70, 380, 480);
const QRect kPreviousPage(570, 565, 65, 55);
const QRect kPageCaption(640, 565, 70, 55);
const QRect kNextPage(715, 565, 65, 55);
const QSize kLocoIoArrowIcon(37, 37);
const QRect kLifeSignBox(6, 565, 100, 60);
const QRect kLifeSignCaption(5, 2, 90, 25);
const QRect kLifeSignLed1(15, 27, 32, 25);
const QRect kLifeSignLed2(47, 28, 32, 25);
const QRect kActiveBox(140, 565, 100, 60);
const QRect kActiveCaption(15, 2, 80, 25);
const QRect kActiveLed(30, 28, 32, 25);

constexpr int kColumnWidths[] = {190, 110, 76};
constexpr int kLocoIoRowHeight = 30;
constexpr int kLastRowHeight = 26;
constexpr int kNameColumn = 0;
constexpr int kPinColumn = 1;
constexpr int kStateColumn = 2;
constexpr int kStateSize = 15;
constexpr int kLocoIoNoBusData = 2;
const QString kLocoIoTableStyle = QStringLiteral(
    "border: 2px solid rgb(50,50,50);alternate-background-color:  rgb(20, 20, 20);gridline-color: rgb(50, 50, 50);");
const QString kNoSignal = QStringLiteral("-");
const QString kLocoIoStale = QStringLiteral("????");

// Keypad rings of the view: 0-1 the page arrows, 2-7 the unit buttons from the one shown,
// System and Loco, 8-12 the header buttons with MAINTENANCE last.
constexpr int kLocoIoRing2First = 2;
constexpr int kOwnUnitPosition = 2;
constexpr int kSystemPosition = 6;
constexpr int kLocoPosition = 7;
constexpr int kRing3First = 8;

int ownHeaderPosition()
{
    return kRing3First + maintenanceHeaderRing.count - 1;
}

// Decoded once: every LED cell of every tick shares them.
struct LocoPictures {
    QPixmap stateLed[3]; // by value: 0 off, 1 on, 2 no bus data
    QPixmap gray;
    QPixmap orange;
    QPixmap green;
};

// GUI thread; first called after the picture paths have their data root.
const LocoPictures &locoPictures()
{
    static const LocoPictures *const pictures = new LocoPictures{
        {dduPixmap(Dir_rms_img_LEDSmallLongGray), dduPixmap(Dir_rms_img_LEDSmallLongGreen),
         dduPixmap(Dir_rms_img_LEDSmallLongNoMVB)},
        dduPixmap(Dir_rms_img_LEDSmallGray),
        dduPixmap(Dir_rms_img_LEDSmallOrange),
        dduPixmap(Dir_rms_img_LEDSmallGreen),
    };
    return *pictures;
}

void putTextCell(QTableWidget *table, int row, int column, const QString &text, int pointSize)
{
    auto *item = new QTableWidgetItem(text);
    giveCellLook(item, pointSize);
    table->setItem(row, column, item);
}

// The states of a side's signal rows, copied under the store lock: the bus thread
// rewrites the arrays and texts every cycle. While the bus is not read (no controller,
// or the demonstration data in place of the bus) no state is known, and the rows say so.
struct SideStates {
    int digital[kLocoRows] = {};
    QString analog[kLocoRows];
};

SideStates readSideStates(const LocoSide &side)
{
    SideStates states;
    StoreLock lock;
    const bool busRead = MVB_HW_Enable == 0 && !MVB_DDU_Internal_Simulation;
    for (int r = 0; r < side.signalCount; ++r) {
        if (side.values == LocoValues::Digital)
            states.digital[r] = busRead ? side.digital[r] : kLocoIoNoBusData;
        else if (side.values == LocoValues::Analog)
            states.analog[r] = busRead ? side.analog[r] : kLocoIoStale;
    }
    return states;
}

void designTable(QTableWidget *table, const QRect &rect)
{
    table->show();
    table->setGeometry(rect);
    table->setRowCount(kLocoRows);
    table->setColumnCount(int(std::size(kColumnWidths)));
    for (int c = 0; c < int(std::size(kColumnWidths)); ++c)
        table->setColumnWidth(c, kColumnWidths[c]);
    for (int r = 0; r < kLocoRows; ++r)
        table->setRowHeight(r, r == kLocoRows - 1 ? kLastRowHeight : kLocoIoRowHeight);
    setUpStatusTable(table);
    table->setStyleSheet(kLocoIoTableStyle);
}

} // namespace

// --- Opening the view ------------------------------------------------------------------

// The maintenance menu's Loco entry: the view on RIOM1, whichever unit was shown last.
void MainWindow::on_loco_clicked()
{
    openMaintenancePage(ui->Gmaint_riom_info, loco_maint_enum, ui->loco,
                        [this] { showLocoUnit(RIOM1_enum); });
}

void MainWindow::on_ddu_flg1_clicked() { openLocoUnit(RIOM1_enum); }
void MainWindow::on_ddu_hbb1_clicked() { openLocoUnit(RIOM2_enum); }
void MainWindow::on_ddu_stb1_clicked() { openLocoUnit(BRIO1_enum); }
void MainWindow::on_ddu_slg1_clicked() { openLocoUnit(BRIO2_enum); }
void MainWindow::on_ddu_proc_prev_slot_clicked() { DDU_Maintenace_Get_Previous_Slot(); }
void MainWindow::on_ddu_proc_next_slot_clicked() { DDU_Maintenace_Get_Next_Slot(); }

// GUI thread: a unit button of the view, which only maintenance access may open.
void MainWindow::openLocoUnit(int unit)
{
    if (!maintenanceAccessOpen())
        return;
    grpbox_setvisible();
    showLocoUnit(unit);
    Keyboard_Key_Global_Reset();
    Key_Pressed_Function();
}

// A unit always opens on its first page; choosing the unit shown returns to it.
void MainWindow::showLocoUnit(int unit)
{
    DDU_Maintenace_Selected_Processor = unit;
    DDU_Maintenace_Processor_Slot = DigiIN_enum1;
    DDU_Maintenace_Loco_Menu_Setup();
    DDU_Maintenace_Update_Slot();
}

void MainWindow::DDU_Maintenace_Loco_Menu_Setup()
{
    screen_id = RIOM1_enum1;
    ui->Gmaint_riom_info->show();
    ui->Gmaint_riom_info->raise();
    for (QWidget *box : {ui->Gmaint_vcumenu, ui->Gmaint_menu, ui->Gmaint_footer})
        box->show();
    for (QWidget *box : {ui->Gmaint_menu, ui->Gmaint_vcumenu, ui->Gmaint_footer})
        box->raise();
    ui->Gmaint_riom_info->setGeometry(kPageFrame);
    ui->Gmaint_vcumenu->setGeometry(kUnitMenu);
    for (int u = 0; u < int(std::size(locoUnits)); ++u) {
        if (QAbstractButton *button = formButton(locoUnits[u].button)) {
            button->setGeometry(QRect(QPoint(kUnitButtonX, kUnitButtonY + kUnitButtonPitch * u), kUnitButton));
            // Unit names are the same in every language.
            button->setText(QString::fromLatin1(locoUnits[u].caption));
        }
    }
    ui->system->setGeometry(kSystemButton);
    ui->loco->setGeometry(kLocoButton);
    for (const char *name : locoHiddenUnitButtons) {
        if (QWidget *button = formWidget(name))
            button->hide();
    }
}

// Draws the page of the unit and page shown unless it is the page last drawn: the
// tables keep their cells while the view is closed.
void MainWindow::DDU_Maintenace_Update_Slot()
{
    const int unit = DDU_Maintenace_Selected_Processor;
    const int slot = DDU_Maintenace_Processor_Slot;
    const LocoPage *page = locoPage(unit, slot);
    const bool changed = unit != DDU_Maintenace_Selected_Processor_old
                         || slot != DDU_Maintenace_Processor_Slot_old;
    if (changed && page) {
        Table_Design(QString::fromLatin1(locoUnit(unit)->title));
        ui->input_header->setText(QString::fromLatin1(page->leftHeader));
        ui->output_header->setText(QString::fromLatin1(page->rightHeader));
        Table_Page(QStringLiteral("%1/%2").arg(slot).arg(kLocoPages));
        Input_Table_Design();
        Output_Table_Design();
        buildLocoSide(ui->input_table, page->left);
        updateLocoSide(ui->input_table, page->left);
        buildLocoSide(ui->output_table, page->right);
        updateLocoSide(ui->output_table, page->right);
    }
    DDU_Maintenace_Selected_Processor_old = unit;
    DDU_Maintenace_Processor_Slot_old = slot;
}

// No wrap-around: the arrows stop at the first and the last page.
void MainWindow::DDU_Maintenace_Get_Next_Slot()
{
    if (locoUnit(DDU_Maintenace_Selected_Processor))
        DDU_Maintenace_Processor_Slot = std::min(DDU_Maintenace_Processor_Slot + 1, int(AnagINOUT_enum1));
    DDU_Maintenace_Update_Slot();
}

void MainWindow::DDU_Maintenace_Get_Previous_Slot()
{
    if (locoUnit(DDU_Maintenace_Selected_Processor))
        DDU_Maintenace_Processor_Slot = std::max(DDU_Maintenace_Processor_Slot - 1, int(DigiIN_enum1));
    DDU_Maintenace_Update_Slot();
}

// --- The page frame --------------------------------------------------------------------

void MainWindow::Table_Design(QString slotname)
{
    const LocoPictures &pictures = locoPictures();
    ui->riomioinfo_header->setGeometry(kLocoIoTitle);
    ui->riomioinfo_header->setText(slotname);
    ui->input_header->setGeometry(kLeftHeader);
    ui->output_header->setGeometry(kRightHeader);
    ui->ddu_proc_prev_slot->setGeometry(kPreviousPage);
    ui->ddu_proc_prev_slot->setIcon(QIcon(dduPixmap(Dir_rms_img_ArrowLeft)));
    ui->ddu_proc_prev_slot->setIconSize(kLocoIoArrowIcon);
    ui->riominfo_label->setGeometry(kPageCaption);
    ui->ddu_proc_next_slot->setGeometry(kNextPage);
    ui->ddu_proc_next_slot->setIcon(QIcon(dduPixmap(Dir_rms_img_ArrowRight)));
    ui->ddu_proc_next_slot->setIconSize(kLocoIoArrowIcon);
    ui->Griominfo_source->show();
    ui->Griominfo_source->setGeometry(kLifeSignBox);
    ui->riominfo_lifesign->setGeometry(kLifeSignCaption);
    ui->riominfo_status1->setGeometry(kLifeSignLed1);
    ui->riominfo_status2->setGeometry(kLifeSignLed2);
    ui->riominfo_status1->setPixmap(pictures.gray);
    ui->riominfo_status2->setPixmap(pictures.orange);
    ui->active_source->show();
    ui->active_source->setGeometry(kActiveBox);
    ui->active_name->setGeometry(kActiveCaption);
    ui->active_status->setGeometry(kActiveLed);
}

void MainWindow::Table_Page(QString page_no)
{
    ui->riominfo_label->setText(page_no);
}

void MainWindow::Input_Table_Design()
{
    designTable(ui->input_table, kLeftTable);
    ui->input_table->raise();
}

void MainWindow::Output_Table_Design()
{
    designTable(ui->output_table, kRightTable);
}

// --- The one builder and the one updater of every table side ----------------------------

// Columns 0 and 1: each signal's name and pin, "-" in the rows without a signal.
void MainWindow::buildLocoSide(QTableWidget *table, const LocoSide &side)
{
    for (int r = 0; r < kLocoRows; ++r) {
        const bool signal = r < side.signalCount;
        const LocoSignal *row = signal ? &side.rows[r] : nullptr;
        const int nameSize = row && row->nameSize ? row->nameSize : side.textSize;
        putTextCell(table, r, kNameColumn, row ? QString::fromLatin1(row->name) : kNoSignal, nameSize);
        putTextCell(table, r, kPinColumn, row ? QString::fromLatin1(row->pin) : kNoSignal, side.textSize);
    }
}

// Column 2: the LED of each digital signal, the text of each analog one, "-" elsewhere.
// A digital value other than 0, 1 and 2 leaves its cell as it was.
void MainWindow::updateLocoSide(QTableWidget *table, const LocoSide &side)
{
    const SideStates states = readSideStates(side);
    const LocoPictures &pictures = locoPictures();
    for (int r = 0; r < kLocoRows; ++r) {
        if (r >= side.signalCount || side.values == LocoValues::None) {
            putTextCell(table, r, kStateColumn, kNoSignal, kStateSize);
        } else if (side.values == LocoValues::Analog) {
            putTextCell(table, r, kStateColumn, states.analog[r], kStateSize);
        } else {
            const int value = states.digital[r];
            if (value >= 0 && value <= kLocoIoNoBusData) {
                auto *item = new QTableWidgetItem;
                item->setData(Qt::DecorationRole, pictures.stateLed[value]);
                table->setItem(r, kStateColumn, item);
            }
            // Only a cell that holds an item can take the style.
            if (QTableWidgetItem *item = table->item(r, kStateColumn); item && side.styledLeds)
                giveCellLook(item, kStateSize);
        }
    }
}

// --- The tick --------------------------------------------------------------------------

// The two life-sign LEDs swap on every tick while the unit's life sign moves; the Active
// LED is RIOM1's alone and shows green while neither vehicle control unit reports active.
void MainWindow::Processor_Life_Sign_Update()
{
    const LocoPictures &pictures = locoPictures();
    const LocoUnit *unit = locoUnit(DDU_Maintenace_Selected_Processor);
    int lifesign = 0;
    int active1 = 0;
    int active2 = 0;
    {
        StoreLock lock;
        if (unit)
            lifesign = *unit->lifesign;
        active1 = MVB_DDU_FLG1_Active;
        active2 = MVB_DDU_FLG2_Active;
    }
    if (lifesign == 1) {
        ui->riominfo_status1->setPixmap(DDU_Processor_Toggle ? pictures.orange : pictures.gray);
        ui->riominfo_status2->setPixmap(DDU_Processor_Toggle ? pictures.gray : pictures.orange);
    }
    if (DDU_Maintenace_Selected_Processor == RIOM1_enum)
        ui->active_status->setPixmap(active1 == 0 && active2 == 0 ? pictures.green : pictures.gray);
    DDU_Processor_Toggle = !DDU_Processor_Toggle;
}

// Tick step while the view is open: the LEDs, then the state columns of the page shown.
void MainWindow::updateLocoIoPage()
{
    if (!ui->Gmaint_vcumenu->isVisible())
        return;
    Processor_Life_Sign_Update();
    if (const LocoPage *page = locoPage(DDU_Maintenace_Selected_Processor, DDU_Maintenace_Processor_Slot)) {
        updateLocoSide(ui->input_table, page->left);
        updateLocoSide(ui->output_table, page->right);
    }
}

// --- Keypad ----------------------------------------------------------------------------

bool MainWindow::locoPageKeysApply() const
{
    return ui->Gmaint_riom_info->isVisible() && locoUnit(DDU_Maintenace_Selected_Processor);
}

// The button at a position of the view's rings; the unit buttons run cyclically from the
// one shown. The form's further unit buttons are hidden and in no ring.
QAbstractButton *MainWindow::locoRingButton(int position) const
{
    static const char *const kPageArrows[] = {"ddu_proc_next_slot", "ddu_proc_prev_slot"};
    const int units = int(std::size(locoUnits));
    if (position < kLocoIoRing2First)
        return formButton(kPageArrows[position]);
    if (position < kSystemPosition) {
        const int own = DDU_Maintenace_Selected_Processor - 1;
        return formButton(locoUnits[(own + position - kOwnUnitPosition) % units].button);
    }
    if (position == kSystemPosition)
        return ui->system;
    if (position == kLocoPosition)
        return ui->loco;
    return formButton(maintenanceHeaderRing[position - kRing3First]);
}

void MainWindow::navigateLocoPage()
{
    if (Keyboard_ESC_Pressed && key_menu_no == 2) {
        key_menu_no = 3;
        key_press_count = kRing3First;
    } else if (Keyboard_ESC_Pressed && key_menu_no == 1) {
        key_menu_no = 2;
        key_press_count = kLocoIoRing2First;
    } else if (key_press_count == 0) {
        key_menu_no = 1;
    }
    const int ringFirst[] = {0, kLocoIoRing2First, kRing3First};
    const int ringLast[] = {kLocoIoRing2First - 1, kRing3First - 1, ownHeaderPosition()};
    if (key_menu_no < 1 || key_menu_no > 3)
        return;
    key_min = ringFirst[key_menu_no - 1];
    key_max = ringLast[key_menu_no - 1];
    moveFocusInRing();

    maintenance_loco_color_reset();
    Main_Menu_Button_Color_Reset();
    ui->maintenance->setStyleSheet(key_menu_select_Style);
    locoRingButton(kOwnUnitPosition)->setStyleSheet(Key_submenu_select_Style);
    ui->loco->setStyleSheet(Key_submenu_select_Style);
    if (key_press_count < 0 || key_press_count > ownHeaderPosition())
        return;
    QAbstractButton *focused = locoRingButton(key_press_count);
    if (!focused)
        return;
    if (key_press_count == kOwnUnitPosition || key_press_count == kLocoPosition)
        focused->setStyleSheet(Key_submenu_select_border_Style);
    else if (key_press_count == ownHeaderPosition())
        focused->setStyleSheet(key_menu_border_select_Style);
    else if (key_press_count >= kRing3First)
        focused->setStyleSheet(Key_menu_border_Style);
    else
        focused->setStyleSheet(Key_submenu_border_Style);
    if (Keyboard_Enter_Pressed)
        pressButton(focused);
}

/*
 * Moves the hardware-key focus through the four diagnosis pages. Each page lists its focusable
 * buttons by object name in one array, and key_press_count indexes that array. The page sets
 * key_min and key_max to the ring in force and lets moveFocusInRing move the count. It then resets
 * the page's styles, borders the button at the count and presses it when Enter was pressed. Pages
 * with header buttons split their array into rings chosen by key_menu_no, and ESC either jumps to
 * the header ring or leaves the page.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "default_var.h"
#include "input_globals.h"
#include "mainwindow_globals.h"

#include <QAbstractButton>

#include <iterator>

namespace {

// Driver-menu entry of the processor page, kept so that going back focuses it again.
constexpr int kDiagnosisMenuId = 10;

// Processor page: positions 1 to 21 the radio buttons in page order, 22 OK; 0 = no focus.
const char *const kProcessorRing[] = {
    "r_flg1", "r_flg2", "r_hbb1", "r_hbb2", "r_fbv1", "r_fbv2", "r_dda1", "r_dda2",
    "r_stb1", "r_stb2", "r_asc1", "r_asc2", "r_nsc1", "r_nsc2", "r_slg1", "r_slg2",
    "r_dia1", "r_bur1", "r_bur2", "r_bur3", "r_zbv1", "b_menudiag_ok"};
// There are 22 entries, so key_max lands on OK; positions count from 1, hence the index
// key_press_count - 1 below.
constexpr int kProcessorRingLast = int(std::size(kProcessorRing));

// Record list: ring 1 the page's buttons, ring 2 the header buttons.
const char *const kRecordListRing[] = {"diag_details", "diag_back", "diag_top", "diag_up",
                                       "diag_down", "diag_bottom", "home", "menu",
                                       "process", "diagnostic_process", "maintenance"};
// Indices 0 to 5 form ring 1 and indices 6 to 10, from home on, form ring 2.
constexpr int kRecordListRing2First = 6;
// Index 7 is "menu", the list's own header button, which gets the combined select-and-border
// style.
constexpr int kRecordListOwnHeader = 7;   // menu: the list is a driver-menu page

// Details page: the three tabs (numbered 1 to 3 by key_press_select_key) and back.
const char *const kDetailsRing[] = {"diag_detailsymp", "diag_detailcause", "diag_detailadvice",
                                    "diag_detailsback"};
// Index 3 is back; the tab at index k is the open one when key_press_select_key is k + 1.
constexpr int kDetailsBack = 3;

// Event page: ring 2 the arrows, ring 3 the header buttons.
const char *const kEventRing[] = {"b_ddsup_top", "b_ddsup", "b_ddsdown", "b_ddsdown_btm", "home",
                                  "menu", "process", "diagnostic_process", "maintenance"};
// Indices 0 to 3 are the arrows and 4 to 8 the header from home on; index 7 is
// "diagnostic_process", the page's own header button.
constexpr int kEventRing3First = 4;
constexpr int kEventOwnHeader = 7;

} // namespace

// GUI thread, like all key navigation.
void MainWindow::navigateDiagnosisProcessors()
{
    key_Menu_ID_old = kDiagnosisMenuId;
    if (Keyboard_ESC_Pressed) {
        callScreenSlot("on_menuscreen_back_clicked");
        return;
    }
    key_min = 1;
    key_max = kProcessorRingLast;
    moveFocusInRing();
    // A count outside 1 to 22, such as 0 for no focus, returns before any style is reset or set.
    if (key_press_count < key_min || key_press_count > key_max)
        return;
    Diagnosis_Sub_Menu_Reset();
    QAbstractButton *button = formButton(kProcessorRing[key_press_count - 1]);
    if (!button)
        return;
    button->setStyleSheet(key_press_count == kProcessorRingLast ? Key_submenu_border_Style
                                                                : Menu_Processor_Radio_Style_Border);
    if (Keyboard_Enter_Pressed)
        pressButton(button);
}

void MainWindow::navigateDiagnosisRecords()
{
    // ESC moves to ring 2 at home; otherwise a count below 6 means ring 1. For example, count 3
    // (diag_up) gives the range 0 to 5.
    if (Keyboard_ESC_Pressed) {
        key_menu_no = 2;
        key_press_count = kRecordListRing2First;
    } else if (key_press_count < kRecordListRing2First) {
        key_menu_no = 1;
    }
    const bool ring2 = key_menu_no == 2;
    key_min = ring2 ? kRecordListRing2First : 0;
    key_max = ring2 ? int(std::size(kRecordListRing)) - 1 : kRecordListRing2First - 1;
    moveFocusInRing();
    diagnosis_color_reset();
    Main_Menu_Button_Color_Reset();
    // While the focus is elsewhere, the menu header keeps the look of the page in force; at index
    // 7 it takes the border style set below instead.
    if (key_press_count != kRecordListOwnHeader)
        ui->menu->setStyleSheet(key_menu_select_Style);
    if (key_press_count < key_min || key_press_count > key_max)
        return;
    QAbstractButton *button = formButton(kRecordListRing[key_press_count]);
    if (!button)
        return;
    if (key_press_count == kRecordListOwnHeader)
        button->setStyleSheet(key_menu_border_select_Style);
    else
        button->setStyleSheet(ring2 ? Key_menu_border_Style : Key_submenu_border_Style);
    if (Keyboard_Enter_Pressed)
        pressButton(button);
}

void MainWindow::navigateDiagnosisDetails()
{
    key_min = 0;
    key_max = kDetailsBack;
    moveFocusInRing();
    diagnosis_details_color_reset();
    QAbstractButton *button = nullptr;
    // Out of range, button stays null and nothing is styled.
    if (key_press_count >= key_min && key_press_count <= key_max) {
        button = formButton(kDetailsRing[key_press_count]);
        if (button) {
            if (key_press_count == kDetailsBack)
                button->setStyleSheet(Key_submenu_border_Style);
            else
                button->setStyleSheet(key_press_select_key == key_press_count + 1 ? Key_menutab_select_border_Style
                                                                                   : Key_menutab_border_Style);
        }
    }
    if (Keyboard_ESC_Pressed) {
        on_diag_detailsback_clicked();
        return;
    }
    if (Keyboard_Enter_Pressed)
        pressButton(button);
}

void MainWindow::navigateDiagnosticEvents()
{
    // The first ESC jumps to the header ring at home; a further ESC while ring 3 is in force is
    // not handled here.
    if (Keyboard_ESC_Pressed && key_menu_no != 3) {
        key_menu_no = 3;
        key_press_count = kEventRing3First;
    }
    const bool ring3 = key_menu_no == 3;
    key_min = ring3 ? kEventRing3First : 0;
    key_max = ring3 ? int(std::size(kEventRing)) - 1 : kEventRing3First - 1;
    // The Pixy arrows page the events without moving the focus.
    if (Keyboard_Pixy_UP_Pressed)
        pressButton(ui->b_ddsup);
    else if (Keyboard_Pixy_Down_Pressed)
        pressButton(ui->b_ddsdown);
    else
        moveFocusInRing();
    diagnosisprocess_display_color_reset();
    Main_Menu_Button_Color_Reset();
    // As on the record list, outside index 7 the page's own header button keeps its page-selected
    // look.
    if (key_press_count != kEventOwnHeader)
        ui->diagnostic_process->setStyleSheet(key_menu_select_Style);
    if (key_press_count < key_min || key_press_count > key_max)
        return;
    QAbstractButton *button = formButton(kEventRing[key_press_count]);
    if (!button)
        return;
    button->setStyleSheet(key_press_count == kEventOwnHeader ? key_menu_border_select_Style
                                                             : Key_menu_border_Style);
    if (Keyboard_Enter_Pressed)
        pressButton(button);
}

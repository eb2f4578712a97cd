/*
 * Constant tables that drive keypad focus and touch input. For each screen or group they give the
 * buttons whose style is reset and the style to use, the pixel rectangles a touch is tested
 * against, and the focus rings of the maintenance pages and pop-ups. They also hold the cell edges
 * of the two subsystem grids and the scroll columns of the long lists. The private arrays are
 * wrapped by reset and rows into pointer-plus-count values exported at namespace level; these
 * point into static arrays, so they stay valid for the whole run. inputWidgetNames walks the
 * exported tables and returns the widget names they mention.
 */
#include "input_tables.h"

#include "default_var.h"
#include "mainwindow_globals.h"

#include <array>

namespace {

// Style resets: the buttons of one screen or group, in the order they are restyled.
const char *const kHeaderButtons[] = {"home", "menu", "process", "maintenance",
                                      "screen_toggle", "diagnostic_process"};
// Fourteen entries, restyled together by menuDduReset. The touch map kMenuEntryRows has rows for
// the first twelve only, leaving out dr_details and future.
const char *const kMenuEntries[] = {"sub_sys", "hv_circ", "trac_conv", "aux_conv", "trac_moto",
                                    "aux_sys", "brak_sys", "ener_moni", "temp", "pressure",
                                    "diagnosis", "lang", "dr_details", "future"};
// The same eight names in the same order as the rows of kProcessInfoMenuRows, top to bottom.
const char *const kProcessInfoEntries[] = {"node", "energy", "simulation", "motortemp",
                                           "software", "inching", "setdatetime", "motor_status"};
// Reset order only; the touch rows in kDatetimeRows list these buttons in another order.
const char *const kDatetimeButtons[] = {"datetime_down", "datetime_up", "datetime_right",
                                        "datetime_left", "set_datetime", "get_datetime"};
const char *const kSubsystemButtons[] = {"subsys_back", "subsys_top", "subsys_up", "subsys_down",
                                         "subsys_bottom"};
// The same 21 radios as the Press rows of kDiagnosisProcessorRows, but listed in pairs by unit
// rather than in on-screen column order.
const char *const kProcessorRadios[] = {"r_flg1", "r_flg2", "r_hbb1", "r_hbb2", "r_fbv1", "r_fbv2",
                                        "r_dda1", "r_dda2", "r_stb1", "r_stb2", "r_asc1", "r_asc2",
                                        "r_nsc1", "r_nsc2", "r_slg1", "r_slg2", "r_dia1", "r_bur1",
                                        "r_bur2", "r_bur3", "r_zbv1"};
// A one-name array, so the Ok button forms its own part in kDiagnosisSubMenuParts with the submenu
// style instead of the radio style.
const char *const kDiagnosisOk[] = {"b_menudiag_ok"};
const char *const kDiagnosisListButtons[] = {"diag_back", "diag_details", "diag_top", "diag_up",
                                             "diag_down", "diag_bottom"};
const char *const kDiagnosisDetailTabs[] = {"diag_detailsback", "diag_detailsymp",
                                            "diag_detailcause", "diag_detailadvice"};
// The detail tabs without the back button; diagnosisDetailsReset passes them as its selectable
// tabs.
const char *const kDiagnosisSelectableTabs[] = {"diag_detailsymp", "diag_detailcause",
                                                "diag_detailadvice"};
// Top, up, down and bottom, the same four buttons as kEventListRows.
const char *const kEventListButtons[] = {"b_ddsup_top", "b_ddsup", "b_ddsdown", "b_ddsdown_btm"};
const char *const kDduConfigButtons[] = {"cab_button", "software_updateBtn"};
// Eight entries including close. The side-menu list kMaintenanceSideMenu and the touch rows
// kMaintenanceSideMenuRows have only the other seven.
const char *const kMaintenanceEntries[] = {"ddulogging", "ddudisplay", "mvbtelegram",
                                           "mvbfreshness", "mvbvariables", "system", "loco",
                                           "close"};
const char *const kDduDisplayButtons[] = {"restart_button", "exit_app", "on_button", "off_button"};
const char *const kSoftwareUpdateButtons[] = {"pendrive1", "s_update", "file_trans",
                                              "sd_card_check", "softw_cancel"};
const char *const kTelegramArrows[] = {"bmvbtele_top", "bmvbtele_up", "bmvbtele_bottm",
                                       "bmvbtele_down"};
// Also passed to telegramReset as its selectable tabs. They reappear in kTelegramMonitorRing,
// where each tab carries a number from 1 to 3 instead of a style.
const char *const kTelegramTabs[] = {"bmvbtele_bin", "bmvbtele_byte", "bmvbtele_word"};
const char *const kFreshnessArrows[] = {"bmvbfreh_bottom", "bmvbfreh_down", "bmvbfreh_top",
                                        "bmvbfreh_up"};
const char *const kFreshnessReset[] = {"bmvbfreh_reset"};
const char *const kVariableButtons[] = {"mvbvar_top", "mvbvar_up", "mvbvar_down", "mvbvar_bottom",
                                        "mvbvar_clearsel", "mvbvar_filter", "mvbvar_loadfile",
                                        "mvbvar_savefile", "mvbvar_display"};
const char *const kLoadSaveButtons[] = {"mvbvar_loadsave1", "mvbvar_loadsave2",
                                        "mvbvar_loadsave3", "mvbvar_loadsave4",
                                        "mvbvar_loadsave5", "mvbvar_loadsave6", "mvbvar_cancel"};
const char *const kTelegramFilterButtons[] = {"clearselec", "ok_btn", "cancel_btn", "tele_bottom",
                                              "tele_down", "tele_top", "tele_up"};
// Twelve names reset by locoReset. kLocoIoRows gives touch rectangles to seven of them: the four
// ddu_ names ending in 1, system and the two slot arrows.
const char *const kLocoButtons[] = {"ddu_flg1", "ddu_flg2", "ddu_hbb1", "ddu_hbb2", "ddu_stb1",
                                    "ddu_stb2", "ddu_slg1", "ddu_slg2", "system", "loco",
                                    "ddu_proc_next_slot", "ddu_proc_prev_slot"};
const char *const kMessageButtons[] = {"ok", "no"};
// The ring and reset order runs 1 to 9, 0, C, OK, while on screen C sits left of 0
// (kPasswordPadRows).
const char *const kPasswordPadKeys[] = {"b_key1", "b_key2", "b_key3", "b_key4", "b_key5", "b_key6",
                                        "b_key7", "b_key8", "b_key9", "b_key0", "b_keyC", "b_keyOK"};
// The same six names as kHeaderButtons, reordered to follow the header rectangles of kHeaderRows
// from left to right. screen_toggle, which has no header rectangle, comes last.
const char *const kHomeRing[] = {"home", "menu", "process", "diagnostic_process", "maintenance",
                                 "screen_toggle"};

// Each part pairs a span of names with the style pointer used for all of them. A table of two
// parts, such as kDiagnosisSubMenuParts, gives its two groups different styles.
const ResetPart kMainMenuParts[] = {{nameSpan(kHeaderButtons), &Key_menu_Style}};
const ResetPart kMenuDduParts[] = {{nameSpan(kMenuEntries), &Key_submenu_Style}};
const ResetPart kProcessInfoParts[] = {{nameSpan(kProcessInfoEntries), &Key_submenu_Style}};
const ResetPart kDatetimeParts[] = {{nameSpan(kDatetimeButtons), &Key_submenu_Style}};
const ResetPart kSubsystemParts[] = {{nameSpan(kSubsystemButtons), &Key_submenu_Style}};
const ResetPart kDiagnosisSubMenuParts[] = {{nameSpan(kProcessorRadios), &Menu_Processor_Radio_Style},
                                            {nameSpan(kDiagnosisOk), &Key_submenu_Style}};
const ResetPart kDiagnosisParts[] = {{nameSpan(kDiagnosisListButtons), &Key_submenu_Style}};
const ResetPart kDiagnosisDetailsParts[] = {{nameSpan(kDiagnosisDetailTabs), &Key_menutab_Style}};
const ResetPart kEventListParts[] = {{nameSpan(kEventListButtons), &Key_submenu_Style}};
// The configure, display and update buttons are reset with the select style, not the plain submenu
// style.
const ResetPart kDduConfigParts[] = {{nameSpan(kDduConfigButtons), &Key_submenu_select_Style}};
const ResetPart kMaintenanceParts[] = {{nameSpan(kMaintenanceEntries), &Key_submenu_Style}};
const ResetPart kDduDisplayParts[] = {{nameSpan(kDduDisplayButtons), &Key_submenu_select_Style}};
const ResetPart kSoftwareUpdateParts[] = {{nameSpan(kSoftwareUpdateButtons), &Key_submenu_select_Style}};
const ResetPart kTelegramParts[] = {{nameSpan(kTelegramArrows), &Key_submenu_Style},
                                    {nameSpan(kTelegramTabs), &Key_menutab_Style}};
// The reset button is a part of its own because it takes Freshness_Reset_Style rather than the
// submenu style.
const ResetPart kFreshnessParts[] = {{nameSpan(kFreshnessArrows), &Key_submenu_Style},
                                     {nameSpan(kFreshnessReset), &Freshness_Reset_Style}};
const ResetPart kVariableParts[] = {{nameSpan(kVariableButtons), &Key_submenu_Style}};
const ResetPart kLoadSaveParts[] = {{nameSpan(kLoadSaveButtons), &Key_submenu_Style}};
const ResetPart kTelegramFilterParts[] = {{nameSpan(kTelegramFilterButtons), &Key_submenu_Style}};
const ResetPart kLocoParts[] = {{nameSpan(kLocoButtons), &Key_submenu_Style}};
const ResetPart kMessageParts[] = {{nameSpan(kMessageButtons), &Key_submenu_Style}};
const ResetPart kPasswordPadParts[] = {{nameSpan(kPasswordPadKeys), &Password_Button_Style}};

// N comes from the array's type, so partCount always equals the number of parts listed. tabs
// defaults to an empty span for tables without selectable tabs.
template <std::size_t N>
constexpr StyleResetTable reset(const ResetPart (&parts)[N], NameSpan tabs = {nullptr, 0})
{
    // Stores a pointer to the static parts array, not a copy, together with its count.
    return {parts, int(N), tabs};
}

// Touch hit map: rectangles x1, y1, x2, y2 in screen pixels, tested top to bottom.
// The header buttons share the 5 px gaps between them and end where the screens begin.
const TouchRow kHeaderRows[] = {
    {0, 0, 207, 52, TouchAction::Click, "home"},
    {207, 0, 412, 52, TouchAction::Click, "menu"},
    {412, 0, 617, 52, TouchAction::Click, "process"},
    {617, 0, 822, 52, TouchAction::Click, "diagnostic_process"},
    {822, 0, 1024, 52, TouchAction::Click, "fault_button"},
    {822, 0, 1024, 52, TouchAction::ClickMaintenance, "maintenance"},
};
// The pop-up's buttons sit lower in the taller pop-up of the full-screen layout.
const TouchRow kFaultPopupRowsClassic[] = {
    {837, 495, 1000, 569, TouchAction::Click, "enterfault_btn"},
    {650, 495, 813, 569, TouchAction::Click, "driveradvice"},
};
// The same x ranges as the classic rows, 35 px lower. faultPopupTouchRows keeps the classic rows
// at index 0 and these at index 1.
const TouchRow kFaultPopupRowsFullScreen[] = {
    {837, 530, 1000, 604, TouchAction::Click, "enterfault_btn"},
    {650, 530, 813, 604, TouchAction::Click, "driveradvice"},
};
// Back and up are 93 px tall on a 102 px pitch; down sits lower and is one pixel narrower on each
// side.
const TouchRow kDriverAdviceRows[] = {
    {873, 168, 1000, 261, TouchAction::Click, "driveradv_back"},
    {873, 270, 1000, 363, TouchAction::Click, "up_button"},
    {874, 475, 999, 566, TouchAction::Click, "down_button"},
};
// The classic home screen's pictures and table lie under the full-screen layout there.
const TouchRow kLocoPictureRows[] = {
    {11, 629, 157, 680, TouchAction::ClickLoco, "loco_diag", "Gmainwindow_ddu", false},
    {11, 714, 157, 765, TouchAction::ClickLoco, "loco_diag_2", "Gmainwindow_ddu", false},
};
// The third row has a zero rectangle and 0 as its last field; touchGrids[0] holds the cell edges
// of t_subsystem.
const TouchRow kHomeRows[] = {
    {334, 582, 688, 763, TouchAction::OpenSubsystemGrid, "homesub_table", "Gmainwindow_ddu", false},
    {483, 118, 1021, 227, TouchAction::OpenSubsystemGrid, "ddu_subsys_table", "Gsub_system", false},
    {0, 0, 0, 0, TouchAction::Grid, "t_subsystem", nullptr, true, 0},
};
// Back and home are 46 px squares 14 px apart, and both carry t_diagnosis as their condition with
// the flag false.
const TouchRow kMenuPageHeaderRows[] = {
    {734, 62, 780, 108, TouchAction::Click, "menuscreen_back", "t_diagnosis", false},
    {794, 62, 840, 108, TouchAction::Click, "menuscreen_home", "t_diagnosis", false},
};
// Two columns of 292 x 42 rectangles, x 206 to 498 and 526 to 818, on a 60 px pitch from y 122.
// Diagnosis and lang sit apart, at y 477.
const TouchRow kMenuEntryRows[] = {
    {206, 122, 498, 164, TouchAction::Click, "sub_sys"},
    {206, 182, 498, 224, TouchAction::Click, "hv_circ"},
    {206, 242, 498, 284, TouchAction::Click, "trac_conv"},
    {206, 302, 498, 344, TouchAction::Click, "aux_conv"},
    {206, 362, 498, 404, TouchAction::Click, "trac_moto"},
    {526, 122, 818, 164, TouchAction::Click, "aux_sys"},
    {526, 182, 818, 224, TouchAction::Click, "brak_sys"},
    {526, 242, 818, 284, TouchAction::Click, "ener_moni"},
    {526, 302, 818, 344, TouchAction::Click, "temp"},
    {526, 362, 818, 404, TouchAction::Click, "pressure"},
    {206, 477, 498, 519, TouchAction::Click, "diagnosis"},
    {526, 477, 818, 519, TouchAction::Click, "lang"},
};
// The menu grid's row; its last field is 1, and touchGrids[1] holds the cell edges of t_msubsys.
const TouchRow kMenuGridRows[] = {
    {0, 0, 0, 0, TouchAction::Grid, "t_msubsys", nullptr, true, 1},
};
// Processor radio buttons, 80 x 20 each, column by column.
const TouchRow kDiagnosisProcessorRows[] = {
    {436, 492, 557, 533, TouchAction::Click, "b_menudiag_ok"},
    {216, 187, 322, 228, TouchAction::Press, "r_flg1"},
    {216, 237, 322, 278, TouchAction::Press, "r_fbv1"},
    {216, 287, 322, 328, TouchAction::Press, "r_stb1"},
    {216, 337, 322, 378, TouchAction::Press, "r_nsc1"},
    {216, 387, 322, 428, TouchAction::Press, "r_dia1"},
    {216, 437, 322, 478, TouchAction::Press, "r_zbv1"},
    {376, 187, 482, 228, TouchAction::Press, "r_flg2"},
    {376, 237, 482, 278, TouchAction::Press, "r_fbv2"},
    {376, 287, 482, 328, TouchAction::Press, "r_stb2"},
    {376, 337, 482, 378, TouchAction::Press, "r_nsc2"},
    {376, 387, 482, 428, TouchAction::Press, "r_bur1"},
    {536, 187, 642, 228, TouchAction::Press, "r_hbb1"},
    {536, 237, 642, 278, TouchAction::Press, "r_dda1"},
    {536, 287, 642, 328, TouchAction::Press, "r_asc1"},
    {536, 337, 642, 378, TouchAction::Press, "r_slg1"},
    {536, 387, 642, 428, TouchAction::Press, "r_bur2"},
    {696, 187, 802, 228, TouchAction::Press, "r_hbb2"},
    {696, 237, 802, 278, TouchAction::Press, "r_dda2"},
    {696, 287, 802, 328, TouchAction::Press, "r_asc2"},
    {696, 337, 802, 378, TouchAction::Press, "r_slg2"},
    {696, 387, 802, 428, TouchAction::Press, "r_bur3"},
};
// Three tab rectangles of 201 x 61 on a 68 px pitch, then the back button at the lower right.
const TouchRow kDiagnosisDetailRows[] = {
    {71, 288, 272, 349, TouchAction::Click, "diag_detailsymp"},
    {71, 356, 272, 417, TouchAction::Click, "diag_detailcause"},
    {71, 424, 272, 485, TouchAction::Click, "diag_detailadvice"},
    {951, 518, 1012, 564, TouchAction::Click, "diag_detailsback"},
};
// Details and back react on Press, the arrows on Click. The scroll column, id 5, spans 911,236 to
// 1002,435 in scrollLists and overlaps diag_up and diag_down by one pixel. Since rows are tested
// in order, the arrows come first, and the table rectangle comes after both.
const TouchRow kDiagnosisListRows[] = {
    {631, 61, 812, 102, TouchAction::Press, "diag_details"},
    {821, 61, 1002, 102, TouchAction::Press, "diag_back"},
    {911, 111, 1002, 172, TouchAction::Click, "diag_top"},
    {911, 176, 1002, 237, TouchAction::Click, "diag_up"},
    {911, 434, 1002, 495, TouchAction::Click, "diag_down"},
    {911, 499, 1002, 560, TouchAction::Click, "diag_bottom"},
    {0, 0, 0, 0, TouchAction::ScrollColumn, "t_diagnosis", nullptr, true, 5},
    {23, 167, 905, 558, TouchAction::TableRow, "t_diagnosis"},
};
// ok has two rectangles 60 px apart. Both name no as their condition, one with the flag true and
// one with it false; no itself has a single rectangle.
const TouchRow kMessageBoxRows[] = {
    {398, 438, 499, 489, TouchAction::Click, "ok", "no", true},
    {518, 438, 619, 489, TouchAction::Click, "no"},
    {458, 438, 559, 489, TouchAction::Click, "ok", "no", false},
};
// Two language buttons of 401 x 101, stacked 130 px apart.
const TouchRow kLanguageRows[] = {
    {304, 222, 705, 323, TouchAction::Click, "eng_lang"},
    {304, 352, 705, 453, TouchAction::Click, "hin_lang"},
};
// Eight 218 x 54 entries on a 58 px pitch from y 56, in the band x 799 to 1017 that the
// maintenance side menu and loco I/O rows also use.
const TouchRow kProcessInfoMenuRows[] = {
    {799, 56, 1017, 110, TouchAction::Click, "node"},
    {799, 114, 1017, 168, TouchAction::Click, "energy"},
    {799, 172, 1017, 226, TouchAction::Click, "simulation"},
    {799, 230, 1017, 284, TouchAction::Click, "motortemp"},
    {799, 288, 1017, 342, TouchAction::Click, "software"},
    {799, 346, 1017, 400, TouchAction::Click, "inching"},
    {799, 404, 1017, 458, TouchAction::Click, "setdatetime"},
    {799, 462, 1017, 516, TouchAction::Click, "motor_status"},
};
// Two 60 px squares on one line, down 170 px left of up.
const TouchRow kInchingRows[] = {
    {410, 392, 470, 452, TouchAction::Click, "inching_down"},
    {580, 392, 640, 452, TouchAction::Click, "inching_up"},
};
// The arrows form a cross: up and down share x 656 to 722, and left and right share y 287 to 343.
// The get and set buttons sit below, on the left.
const TouchRow kDatetimeRows[] = {
    {656, 232, 722, 288, TouchAction::Click, "datetime_up"},
    {591, 287, 657, 343, TouchAction::Click, "datetime_left"},
    {721, 287, 787, 343, TouchAction::Click, "datetime_right"},
    {656, 342, 722, 398, TouchAction::Click, "datetime_down"},
    {106, 461, 267, 522, TouchAction::Click, "get_datetime"},
    {305, 460, 468, 523, TouchAction::Click, "set_datetime"},
};
// Top, up, down and bottom arrows in one 76 px column, 75 px apart within each pair, with the
// list's span between y 259 and 411.
const TouchRow kEventListRows[] = {
    {921, 113, 997, 184, TouchAction::Click, "b_ddsup_top"},
    {921, 188, 997, 259, TouchAction::Click, "b_ddsup"},
    {921, 411, 997, 482, TouchAction::Click, "b_ddsdown"},
    {921, 486, 997, 557, TouchAction::Click, "b_ddsdown_btm"},
};
// Arrows and format tabs come first. Then come the table rectangle, ending at x 130, and the
// scroll column, id 2, whose scrollLists rectangle 130,255 to 205,507 lies between bmvbtele_up and
// bmvbtele_down.
const TouchRow kTelegramMonitorRows[] = {
    {136, 100, 207, 171, TouchAction::Click, "bmvbtele_top"},
    {136, 175, 207, 246, TouchAction::Click, "bmvbtele_up"},
    {136, 525, 207, 596, TouchAction::Click, "bmvbtele_down"},
    {136, 600, 207, 671, TouchAction::Click, "bmvbtele_bottm"},
    {236, 181, 337, 262, TouchAction::Click, "bmvbtele_bin"},
    {236, 271, 337, 352, TouchAction::Click, "bmvbtele_byte"},
    {236, 361, 337, 442, TouchAction::Click, "bmvbtele_word"},
    {13, 156, 130, 669, TouchAction::TableRow, "tmvbtelegram"},
    {0, 0, 0, 0, TouchAction::ScrollColumn, "tmvbtelegram", nullptr, true, 2},
};
// The same pattern for the freshness list, with reset above the arrows. Scroll column id 1 has the
// rectangle 676,300 to 760,532, between the up arrow ending at 281 and the down arrow starting at
// 541.
const TouchRow kFreshnessMonitorRows[] = {
    {674, 100, 765, 151, TouchAction::Click, "bmvbfreh_reset"},
    {674, 155, 765, 216, TouchAction::Click, "bmvbfreh_top"},
    {674, 220, 765, 281, TouchAction::Click, "bmvbfreh_up"},
    {674, 541, 765, 602, TouchAction::Click, "bmvbfreh_down"},
    {674, 606, 765, 667, TouchAction::Click, "bmvbfreh_bottom"},
    {33, 156, 668, 665, TouchAction::TableRow, "tmvbfreshness"},
    {0, 0, 0, 0, TouchAction::ScrollColumn, "tmvbfreshness", nullptr, true, 1},
};

// Maintenance side menu, while the on-screen keyboard is hidden.
const TouchRow kMaintenanceSideMenuRows[] = {
    {799, 56, 1017, 110, TouchAction::Click, "ddulogging", "keypad_groupbox", false},
    {799, 114, 1017, 168, TouchAction::Click, "ddudisplay", "keypad_groupbox", false},
    {799, 172, 1017, 226, TouchAction::Click, "mvbtelegram", "keypad_groupbox", false},
    {799, 230, 1017, 284, TouchAction::Click, "mvbfreshness", "keypad_groupbox", false},
    {799, 288, 1017, 342, TouchAction::Click, "mvbvariables", "keypad_groupbox", false},
    {799, 565, 1017, 622, TouchAction::Click, "system", "keypad_groupbox", false},
    {799, 623, 1017, 677, TouchAction::Click, "loco", "keypad_groupbox", false},
};
// Security-code pad, row by row, then its close key; the close key's slot puts the
// screen number back to the screen under the pad. The keys, 112 x 87 on a pitch of
// 115 x 90 from (342, 265), share the 3 px gaps between them.
const TouchRow kPasswordPadRows[] = {
    {340, 263, 455, 353, TouchAction::Click, "b_key1"},
    {455, 263, 570, 353, TouchAction::Click, "b_key2"},
    {570, 263, 685, 353, TouchAction::Click, "b_key3"},
    {340, 353, 455, 443, TouchAction::Click, "b_key4"},
    {455, 353, 570, 443, TouchAction::Click, "b_key5"},
    {570, 353, 685, 443, TouchAction::Click, "b_key6"},
    {340, 443, 455, 533, TouchAction::Click, "b_key7"},
    {455, 443, 570, 533, TouchAction::Click, "b_key8"},
    {570, 443, 685, 533, TouchAction::Click, "b_key9"},
    {340, 533, 455, 623, TouchAction::Click, "b_keyC"},
    {455, 533, 570, 623, TouchAction::Click, "b_key0"},
    {570, 533, 685, 623, TouchAction::Click, "b_keyOK"},
    {672, 100, 710, 138, TouchAction::Click, "pwd_close_button"},
};
// calibrate_button has a touch row here but is in neither kDduConfigButtons nor kDduConfigureRing,
// so those tables neither restyle nor ring it.
const TouchRow kDduConfigureRows[] = {
    {181, 151, 372, 236, TouchAction::Click, "cab_button"},
    {553, 151, 744, 236, TouchAction::Click, "software_updateBtn"},
    {560, 290, 750, 354, TouchAction::Click, "calibrate_button"},
};
// Restart and exit on the upper line, on and off below; kDduDisplayButtons and kDduDisplayRing
// list the same four.
const TouchRow kDduDisplayRows[] = {
    {131, 121, 332, 206, TouchAction::Click, "restart_button"},
    {431, 121, 632, 206, TouchAction::Click, "exit_app"},
    {311, 281, 472, 366, TouchAction::Click, "on_button"},
    {496, 281, 657, 366, TouchAction::Click, "off_button"},
};

// The side-menu entries without close, in the order of kMaintenanceSideMenuRows.
const char *const kMaintenanceSideMenu[] = {"ddulogging", "ddudisplay", "mvbtelegram",
                                            "mvbfreshness", "mvbvariables", "system", "loco"};
// kHomeRing without screen_toggle.
const char *const kMaintenanceHeaderRing[] = {"home", "menu", "process", "diagnostic_process",
                                              "maintenance"};
// Every button of this ring is focused with the select-border style.
const RingButton kDduDisplayRing[] = {
    {"restart_button", &Key_submenu_select_border_Style},
    {"exit_app", &Key_submenu_select_border_Style},
    {"on_button", &Key_submenu_select_border_Style},
    {"off_button", &Key_submenu_select_border_Style},
};
// Only the two buttons; calibrate_button is not part of the ring.
const RingButton kDduConfigureRing[] = {
    {"cab_button", &Key_submenu_select_border_Style},
    {"software_updateBtn", &Key_submenu_select_border_Style},
};
// The process-variable browser and its pop-ups; their buttons answer while the on-screen
// keyboard is hidden. A touch on the tick column flips the row's box, elsewhere on the
// table it makes the row current.
const TouchRow kVariableBrowserRows[] = {
    {11, 620, 150, 671, TouchAction::Click, "mvbvar_clearsel", "keypad_groupbox", false},
    {169, 620, 308, 671, TouchAction::Click, "mvbvar_filter", "keypad_groupbox", false},
    {327, 620, 466, 671, TouchAction::Click, "mvbvar_loadfile", "keypad_groupbox", false},
    {485, 620, 624, 671, TouchAction::Click, "mvbvar_savefile", "keypad_groupbox", false},
    {643, 620, 782, 671, TouchAction::Click, "mvbvar_display", "keypad_groupbox", false},
    {696, 101, 782, 172, TouchAction::Click, "mvbvar_top", "keypad_groupbox", false},
    {696, 176, 782, 247, TouchAction::Click, "mvbvar_up", "keypad_groupbox", false},
    {696, 466, 782, 537, TouchAction::Click, "mvbvar_down", "keypad_groupbox", false},
    {696, 541, 782, 612, TouchAction::Click, "mvbvar_bottom", "keypad_groupbox", false},
    {13, 152, 64, 610, TouchAction::TableRow, "t_mvbvar"},
    {13, 152, 690, 610, TouchAction::SelectRow, "t_mvbvar"},
    {0, 0, 0, 0, TouchAction::ScrollColumn, "t_mvbvar", nullptr, true, 3},
};
// Close sits at the top right. The three filter choices share y 361 to 422 and form the ring
// kFilterChoiceRing.
const TouchRow kFilterChoiceRows[] = {
    {611, 251, 662, 292, TouchAction::Click, "filterclose_button", "keypad_groupbox", false},
    {116, 361, 282, 422, TouchAction::Click, "proc_filter", "keypad_groupbox", false},
    {300, 361, 466, 422, TouchAction::Click, "tele_filter", "keypad_groupbox", false},
    {481, 361, 647, 422, TouchAction::Click, "signalname_filter", "keypad_groupbox", false},
};
// Six 81 px slot buttons on a 90 px pitch from x 61, then a cancel button 131 px wide.
// kLoadSaveButtons lists the same seven for reset and ring.
const TouchRow kLoadSaveRows[] = {
    {61, 350, 142, 421, TouchAction::Click, "mvbvar_loadsave1", "keypad_groupbox", false},
    {151, 350, 232, 421, TouchAction::Click, "mvbvar_loadsave2", "keypad_groupbox", false},
    {241, 350, 322, 421, TouchAction::Click, "mvbvar_loadsave3", "keypad_groupbox", false},
    {331, 350, 412, 421, TouchAction::Click, "mvbvar_loadsave4", "keypad_groupbox", false},
    {421, 350, 502, 421, TouchAction::Click, "mvbvar_loadsave5", "keypad_groupbox", false},
    {511, 350, 592, 421, TouchAction::Click, "mvbvar_loadsave6", "keypad_groupbox", false},
    {601, 350, 732, 421, TouchAction::Click, "mvbvar_cancel", "keypad_groupbox", false},
};
// Only back has a row on this screen.
const TouchRow kSignalSetDisplayRows[] = {
    {701, 61, 782, 102, TouchAction::Click, "back", "keypad_groupbox", false},
};
// Processor filter: Ok, Cancel, then the 19 boxes of its five-by-four grid, column by
// column; box fcheck<n> sits in row r, column c with n = 5 r + c + 1.
const char *const kProcessorBoxes[] = {"fcheck1",  "fcheck2",  "fcheck3",  "fcheck4",  "fcheck5",
                                       "fcheck6",  "fcheck7",  "fcheck8",  "fcheck9",  "fcheck10",
                                       "fcheck11", "fcheck12", "fcheck13", "fcheck14", "fcheck15",
                                       "fcheck16", "fcheck17", "fcheck18", "fcheck19"};
// Builds the processor filter rows at start-up: Ok and Cancel, then one rectangle for each fcheck
// box, taken column by column.
std::array<TouchRow, 2 + std::size(kProcessorBoxes)> processorFilterRows()
{
    // Neighbouring columns share one pixel: x 199 and 200 lie in both column 0 and column 1, and
    // column 0's row is tested first. The rows leave 12 px gaps.
    constexpr int columnEdges[][2] = {{61, 200}, {199, 338}, {337, 476}, {475, 614}, {613, 742}};
    constexpr int rowEdges[][2] = {{252, 296}, {308, 352}, {364, 408}, {420, 464}};
    std::array<TouchRow, 2 + std::size(kProcessorBoxes)> out{{
        {236, 490, 367, 531, TouchAction::Click, "filter_ok", "keypad_groupbox", false},
        {426, 490, 557, 531, TouchAction::Click, "filter_cancel", "keypad_groupbox", false},
    }};
    // The next free slot after Ok and Cancel; with 19 boxes it ends at 21, the array's size.
    size_t i = 2;
    for (int c = 0; c < 5; ++c) {
        for (int r = 0; r < 4; ++r) {
            // Row-major box number: row 2, column 3 gives 13, that is fcheck14. Because the loops
            // go column by column, it is written to slot 16 (2 + 4 + 4 + 4 + 2).
            const size_t box = size_t(5 * r + c);
            // The twentieth cell, row 3, column 4 (box 19), has no box, so only 19 rectangles are
            // written and no slot is left over.
            if (box < std::size(kProcessorBoxes))
                out[i++] = {columnEdges[c][0], rowEdges[r][0], columnEdges[c][1], rowEdges[r][1],
                            TouchAction::Click, kProcessorBoxes[box], "keypad_groupbox", false};
        }
    }
    return out;
}
// Built once during static initialisation; maintenanceTouchTable reaches it through data() and
// size().
const auto kProcessorFilterRows = processorFilterRows();
// The tick column, x 111 to 160, comes before the whole-table rectangle, x 111 to 502, so a touch
// there gives TableRow and elsewhere SelectRow. The scroll column is id 4.
const TouchRow kTelegramFilterRows[] = {
    {69, 552, 208, 603, TouchAction::Click, "clearselec", "keypad_groupbox", false},
    {279, 552, 418, 603, TouchAction::Click, "ok_btn", "keypad_groupbox", false},
    {489, 552, 628, 603, TouchAction::Click, "cancel_btn", "keypad_groupbox", false},
    {509, 143, 595, 194, TouchAction::Click, "tele_top", "keypad_groupbox", false},
    {509, 197, 595, 248, TouchAction::Click, "tele_up", "keypad_groupbox", false},
    {509, 429, 595, 480, TouchAction::Click, "tele_down", "keypad_groupbox", false},
    {509, 483, 595, 534, TouchAction::Click, "tele_bottom", "keypad_groupbox", false},
    {119, 107, 210, 141, TouchAction::Click, "filtertelegram_all", "keypad_groupbox", false},
    {0, 0, 0, 0, TouchAction::ScrollColumn, "t_MVBfiltertelegram", nullptr, true, 4},
    {111, 194, 160, 532, TouchAction::TableRow, "t_MVBfiltertelegram"},
    {111, 194, 502, 532, TouchAction::SelectRow, "t_MVBfiltertelegram"},
};
// The keyboard while it is open, which lies over the search pop-up; elsewhere, the pop-up's
// buttons.
const TouchRow kSignalSearchRows[] = {
    {0, 0, 0, 0, TouchAction::Keyboard, "keypad_groupbox"},
    {134, 299, 245, 350, TouchAction::Click, "rewrite_button"},
    {314, 299, 425, 350, TouchAction::Click, "Search_button"},
    {499, 299, 610, 350, TouchAction::Click, "Cancel_button"},
};

// The focus rings of the browser's pop-ups; each list holds the buttons that focus moves through,
// in ring order.
const char *const kFilterChoiceRing[] = {"proc_filter", "tele_filter", "signalname_filter"};
const char *const kProcessorFilterRing[] = {"filter_ok", "filter_cancel"};
const char *const kTelegramFilterRing[] = {"clearselec", "ok_btn", "cancel_btn", "tele_top", "tele_up",
                                           "tele_down", "tele_bottom"};
const char *const kSignalSearchRing[] = {"rewrite_button", "Search_button", "Cancel_button"};
// Each entry names the pop-up box, its ring of buttons and an on_..._clicked slot name.
// inputWidgetNames leaves the slot name out.
const PopupRing kBrowserPopupRings[] = {
    {"Gmvbvar_loadsave", nameSpan(kLoadSaveButtons), "on_mvbvar_cancel_clicked"},
    {"Gfilter_selection", nameSpan(kFilterChoiceRing), "on_filterclose_button_clicked"},
    {"Gmvbvar_filter", nameSpan(kProcessorFilterRing), "on_filter_cancel_clicked"},
    {"Gtelegram", nameSpan(kTelegramFilterRing), "on_cancel_btn_clicked"},
    {"Gsignal_name", nameSpan(kSignalSearchRing), "on_Cancel_button_clicked"},
};
// All nine browser buttons are focused with the submenu border style, in the order of
// kVariableButtons.
const RingButton kVariableBrowserRing[] = {
    {"mvbvar_top", &Key_submenu_border_Style},      {"mvbvar_up", &Key_submenu_border_Style},
    {"mvbvar_down", &Key_submenu_border_Style},     {"mvbvar_bottom", &Key_submenu_border_Style},
    {"mvbvar_clearsel", &Key_submenu_border_Style}, {"mvbvar_filter", &Key_submenu_border_Style},
    {"mvbvar_loadfile", &Key_submenu_border_Style}, {"mvbvar_savefile", &Key_submenu_border_Style},
    {"mvbvar_display", &Key_submenu_border_Style},
};

// The loco I/O view: its unit buttons, System and the page arrows.
const TouchRow kLocoIoRows[] = {
    {799, 56, 1017, 107, TouchAction::Click, "ddu_flg1"},
    {799, 111, 1017, 162, TouchAction::Click, "ddu_hbb1"},
    {799, 166, 1017, 217, TouchAction::Click, "ddu_stb1"},
    {799, 221, 1017, 272, TouchAction::Click, "ddu_slg1"},
    {799, 565, 1017, 622, TouchAction::Click, "system"},
    {571, 616, 637, 672, TouchAction::Click, "ddu_proc_prev_slot"},
    {716, 616, 782, 672, TouchAction::Click, "ddu_proc_next_slot"},
};

// Cab selection (screen 27): the boxes flip at once, the buttons are pressed.
const TouchRow kCabSelectionRows[] = {
    {151, 290, 300, 326, TouchAction::Press, "cabcheck1"},
    {351, 290, 500, 326, TouchAction::Press, "cabcheck2"},
    {531, 290, 680, 326, TouchAction::Press, "cabcheck3"},
    {251, 440, 382, 491, TouchAction::Click, "cab_ok"},
    {451, 440, 582, 491, TouchAction::Click, "cab_cancel"},
};

// Software update box (screen 30).
const TouchRow kSoftwareUpdateRows[] = {
    {201, 241, 402, 292, TouchAction::Click, "pendrive1"},
    {501, 241, 702, 292, TouchAction::Click, "s_update"},
    {201, 341, 402, 392, TouchAction::Click, "file_trans"},
    {501, 341, 702, 392, TouchAction::Click, "sd_card_check"},
    {351, 441, 552, 492, TouchAction::Click, "softw_cancel"},
};

// The arrows carry a focus style. The three format tabs carry no style and the numbers 1 to 3
// instead, in kTelegramTabs order.
const RingButton kTelegramMonitorRing[] = {
    {"bmvbtele_top", &Key_submenu_border_Style}, {"bmvbtele_up", &Key_submenu_border_Style},
    {"bmvbtele_down", &Key_submenu_border_Style}, {"bmvbtele_bottm", &Key_submenu_border_Style},
    {"bmvbtele_bin", nullptr, 1}, {"bmvbtele_byte", nullptr, 2}, {"bmvbtele_word", nullptr, 3},
};
// The reset button is focused with its own Freshness_Reset_Focus_Style.
const RingButton kFreshnessMonitorRing[] = {
    {"bmvbfreh_top", &Key_submenu_border_Style}, {"bmvbfreh_up", &Key_submenu_border_Style},
    {"bmvbfreh_down", &Key_submenu_border_Style}, {"bmvbfreh_bottom", &Key_submenu_border_Style},
    {"bmvbfreh_reset", &Freshness_Reset_Focus_Style},
};

// As with reset, N comes from the array type, so each TouchRows count equals the number of its
// rows.
template <std::size_t N>
constexpr TouchRows rows(const TouchRow (&table)[N])
{
    return {table, int(N)};
}

// Each entry pairs a screen number with an optional box name and that screen's rows. Screen 4's
// grid row and screen 18's language rows have no box.
const ScreenTouchRows kMenuFamilyScreens[] = {
    {4, nullptr, rows(kMenuGridRows)},
    {14, "Gdiag_radio", rows(kDiagnosisProcessorRows)},
    {16, "Gdiag_details", rows(kDiagnosisDetailRows)},
    {15, "Gdiagnostics", rows(kDiagnosisListRows)},
    {18, nullptr, rows(kLanguageRows)},
};
// Screens 23, 24, 26 and 29 share the password pad rows, gated by Gpassword, and 36 and 37 share
// the load/save rows. Screen 39 uses the array built by processorFilterRows.
const ScreenTouchRows kMaintenanceScreens[] = {
    {23, "Gpassword", rows(kPasswordPadRows)},
    {24, "Gpassword", rows(kPasswordPadRows)},
    {26, "Gpassword", rows(kPasswordPadRows)},
    {29, "Gpassword", rows(kPasswordPadRows)},
    {25, nullptr, rows(kDduConfigureRows)},
    {27, nullptr, rows(kCabSelectionRows)},
    {30, nullptr, rows(kSoftwareUpdateRows)},
    {31, nullptr, rows(kDduDisplayRows)},
    {32, nullptr, rows(kTelegramMonitorRows)},
    {33, nullptr, rows(kFreshnessMonitorRows)},
    {34, nullptr, rows(kVariableBrowserRows)},
    {35, nullptr, rows(kFilterChoiceRows)},
    {36, "Gmvbvar_loadsave", rows(kLoadSaveRows)},
    {37, "Gmvbvar_loadsave", rows(kLoadSaveRows)},
    {38, nullptr, rows(kSignalSetDisplayRows)},
    {39, "Gmvbvar_filter", {kProcessorFilterRows.data(), int(kProcessorFilterRows.size())}},
    {40, "Gtelegram", rows(kTelegramFilterRows)},
    {42, "Gsignal_name", rows(kSignalSearchRows)},
};
// The inching and date-time screens, 20 and 21, with no box.
const ScreenTouchRows kProcessInfoScreens[] = {
    {20, nullptr, rows(kInchingRows)},
    {21, nullptr, rows(kDatetimeRows)},
};

} // namespace

// The exported reset tables, built from the private parts.
const StyleResetTable mainMenuReset = reset(kMainMenuParts);
const StyleResetTable menuDduReset = reset(kMenuDduParts);
const StyleResetTable processInfoMenuReset = reset(kProcessInfoParts);
const StyleResetTable datetimeReset = reset(kDatetimeParts);
const StyleResetTable subsystemReset = reset(kSubsystemParts);
const StyleResetTable diagnosisSubMenuReset = reset(kDiagnosisSubMenuParts);
const StyleResetTable diagnosisReset = reset(kDiagnosisParts);
// One of only two tables with selectable tabs: the three detail tabs without back.
const StyleResetTable diagnosisDetailsReset =
    reset(kDiagnosisDetailsParts, nameSpan(kDiagnosisSelectableTabs));
const StyleResetTable diagnosticProcessReset = reset(kEventListParts);
const StyleResetTable dduConfigReset = reset(kDduConfigParts);
const StyleResetTable maintenanceReset = reset(kMaintenanceParts);
const StyleResetTable maintenanceDisplayReset = reset(kDduDisplayParts);
const StyleResetTable softwareUpdateReset = reset(kSoftwareUpdateParts);
// The other table with selectable tabs: the three format tabs.
const StyleResetTable telegramReset = reset(kTelegramParts, nameSpan(kTelegramTabs));
const StyleResetTable freshnessReset = reset(kFreshnessParts);
const StyleResetTable variableReset = reset(kVariableParts);
const StyleResetTable loadSaveReset = reset(kLoadSaveParts);
const StyleResetTable telegramFilterReset = reset(kTelegramFilterParts);
const StyleResetTable locoReset = reset(kLocoParts);
const StyleResetTable dialogOkNoReset = reset(kMessageParts);
const StyleResetTable passwordPadReset = reset(kPasswordPadParts);

// Rings that reuse plain name lists: the header order, the pad keys, the two message buttons and
// the update buttons.
const NameSpan homeRing = nameSpan(kHomeRing);
const NameSpan passwordPadRing = nameSpan(kPasswordPadKeys);
const NameSpan messageYesNoRing = nameSpan(kMessageButtons);
const NameSpan softwareUpdateRing = nameSpan(kSoftwareUpdateButtons);

const TouchRows headerTouchRows = rows(kHeaderRows);
const TouchRows faultPopupTouchRows[2] = {rows(kFaultPopupRowsClassic),
                                           rows(kFaultPopupRowsFullScreen)};
const TouchRows driverAdviceTouchRows = rows(kDriverAdviceRows);
const TouchRows locoPictureTouchRows = rows(kLocoPictureRows);
const TouchRows homeTouchRows = rows(kHomeRows);
const TouchRows messageBoxTouchRows = rows(kMessageBoxRows);
const TouchRows menuPageHeaderTouchRows = rows(kMenuPageHeaderRows);
const TouchRows menuEntryTouchRows = rows(kMenuEntryRows);
const ScreenTouchTable menuFamilyTouchTable = {kMenuFamilyScreens,
                                               int(std::size(kMenuFamilyScreens))};
const TouchRows processInfoMenuTouchRows = rows(kProcessInfoMenuRows);
const ScreenTouchTable processInfoTouchTable = {kProcessInfoScreens,
                                                int(std::size(kProcessInfoScreens))};
const TouchRows eventListTouchRows = rows(kEventListRows);
const TouchRows maintenanceSideMenuTouchRows = rows(kMaintenanceSideMenuRows);
const ScreenTouchTable maintenanceTouchTable = {kMaintenanceScreens,
                                                int(std::size(kMaintenanceScreens))};

// Each maintenance page's ring holds its box, its buttons and their count, a further number, the
// side-menu entry that opens it, and up to two reset tables. The ddulogging page, for example,
// resets both the display and the configure buttons.
const MaintenanceRing kMaintenanceRings[] = {
    {"Gmaint_ddudisp", kDduDisplayRing, int(std::size(kDduDisplayRing)), 4, "ddudisplay",
     {&maintenanceDisplayReset, nullptr}},
    {"Gmaint_ddulogin", kDduConfigureRing, int(std::size(kDduConfigureRing)), 5, "ddulogging",
     {&maintenanceDisplayReset, &dduConfigReset}},
    {"GMVBTelegram", kTelegramMonitorRing, int(std::size(kTelegramMonitorRing)), 7, "mvbtelegram",
     {&telegramReset, nullptr}},
    {"GMVBFreshness", kFreshnessMonitorRing, int(std::size(kFreshnessMonitorRing)), 5, "mvbfreshness",
     {&freshnessReset, nullptr}},
    {"Gmaint_mvbvariables", kVariableBrowserRing, int(std::size(kVariableBrowserRing)), 9, "mvbvariables",
     {&variableReset, nullptr}},
};
// Wraps the five rings with their count.
const MaintenanceRings maintenanceRings = {kMaintenanceRings, int(std::size(kMaintenanceRings))};
const NameSpan maintenanceSideMenu = nameSpan(kMaintenanceSideMenu);
const PopupRings browserPopupRings = {kBrowserPopupRings, int(std::size(kBrowserPopupRings))};
const NameSpan maintenanceHeaderRing = nameSpan(kMaintenanceHeaderRing);
const TouchRows locoIoTouchRows = rows(kLocoIoRows);

// Cell edges of the two subsystem grids: five row edges, then six column edges. Entry 0 fits
// t_subsystem: rows of 112, 112, 112 and 108 and columns of 166 four times then 162, starting one
// pixel inside (92, 112), that is Gsub_system at (2, 52) plus the table at (90, 60). Entry 1 fits
// t_msubsys: 105 px rows and 124 px columns from (205, 123), that is Gmenu_subsys at (175, 53)
// plus the table at (30, 70), with a 122 px last column.
const TouchGrid touchGrids[2] = {
    {{113, 225, 337, 449, 557}, {93, 259, 425, 591, 757, 919}},
    {{123, 228, 333, 438, 543}, {205, 329, 453, 577, 701, 823}},
};

// One scroll column per long list. Each holds the id that its ScrollColumn row gives as last
// field, the table name, a rectangle spanning the gap between the list's up and down arrows, and
// two further numbers.
const ScrollList scrollLists[5] = {
    {1, "tmvbfreshness", 676, 300, 760, 532, 15, 30},
    {2, "tmvbtelegram", 130, 255, 205, 507, 13, 30},
    {3, "t_mvbvar", 710, 268, 790, 455, 9, 20},
    {4, "t_MVBfiltertelegram", 510, 249, 595, 429, 7, 30},
    {5, "t_diagnosis", 911, 236, 1002, 435, 4, 30},
};

namespace {

// Appends every name of the span, in order.
void addNames(QStringList &out, NameSpan span)
{
    for (int i = 0; i < span.count; ++i)
        out << QLatin1String(span[i]);
}

// Appends each row's target and condition, skipping whichever is null.
void addRows(QStringList &out, TouchRows table)
{
    for (int i = 0; i < table.count; ++i) {
        // A two-pointer initializer list, so target and condition go through the same null test.
        for (const char *name : {table.rows[i].target, table.rows[i].condition}) {
            if (name)
                out << QLatin1String(name);
        }
    }
}

// Appends each screen's box, when it has one, and then that screen's rows.
void addScreens(QStringList &out, ScreenTouchTable table)
{
    for (int i = 0; i < table.count; ++i) {
        if (table.screens[i].visibleBox)
            out << QLatin1String(table.screens[i].visibleBox);
        addRows(out, table.screens[i].rows);
    }
}

} // namespace

// Gathers the widget names from the reset tables and their tabs, the name rings, the touch rows
// and screens, the maintenance and pop-up rings and the scroll lists; the pop-up rings' slot names
// are left out.
QStringList inputWidgetNames()
{
    QStringList names;
    for (const StyleResetTable *table :
         {&mainMenuReset, &menuDduReset, &processInfoMenuReset, &datetimeReset, &subsystemReset,
          &diagnosisSubMenuReset, &diagnosisReset, &diagnosisDetailsReset,
          &diagnosticProcessReset, &dduConfigReset, &maintenanceReset, &maintenanceDisplayReset,
          &softwareUpdateReset, &telegramReset, &freshnessReset, &variableReset, &loadSaveReset,
          &telegramFilterReset, &locoReset, &dialogOkNoReset, &passwordPadReset}) {
        for (int i = 0; i < table->partCount; ++i)
            addNames(names, table->parts[i].widgets);
        // Tables without selectable tabs have a zero count here, so this adds nothing for them.
        addNames(names, table->selectableTabs);
    }
    addNames(names, homeRing);
    addNames(names, passwordPadRing);
    addNames(names, messageYesNoRing);
    addNames(names, softwareUpdateRing);
    for (TouchRows table : {headerTouchRows, faultPopupTouchRows[0], faultPopupTouchRows[1],
                            driverAdviceTouchRows,
                            locoPictureTouchRows, homeTouchRows, messageBoxTouchRows, menuPageHeaderTouchRows,
                            menuEntryTouchRows, processInfoMenuTouchRows, eventListTouchRows,
                            maintenanceSideMenuTouchRows,
                            locoIoTouchRows})
        addRows(names, table);
    addScreens(names, menuFamilyTouchTable);
    addScreens(names, processInfoTouchTable);
    addScreens(names, maintenanceTouchTable);
    for (int i = 0; i < maintenanceRings.count; ++i) {
        const MaintenanceRing &ring = maintenanceRings.rings[i];
        // Both the page box and the side-menu entry that opens it.
        names << QLatin1String(ring.page) << QLatin1String(ring.ownEntry);
        for (int b = 0; b < ring.buttonCount; ++b)
            names << QLatin1String(ring.buttons[b].name);
    }
    addNames(names, maintenanceSideMenu);
    // Each pop-up contributes its box name and its ring buttons.
    for (int i = 0; i < browserPopupRings.count; ++i) {
        names << QLatin1String(browserPopupRings.rings[i].box);
        addNames(names, browserPopupRings.rings[i].buttons);
    }
    addNames(names, maintenanceHeaderRing);
    for (const ScrollList &list : scrollLists)
        names << QLatin1String(list.table);
    // Many names occur in several tables, such as system in both the maintenance and the loco
    // lists; removeDuplicates keeps the first occurrence of each.
    names.removeDuplicates();
    return names;
}

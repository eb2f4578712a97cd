#include "input_tables.h"

#include "default_var.h"
#include "mainwindow_globals.h"

#include <array>

namespace {

// Style resets: the buttons of one screen or group, in the order they are restyled.
const char *const kHeaderButtons[] = {"home", "menu", "process", "maintenance",
                                      "screen_toggle", "diagnostic_process"};
const char *const kMenuEntries[] = {"sub_sys", "hv_circ", "trac_conv", "aux_conv", "trac_moto",
                                    "aux_sys", "brak_sys", "ener_moni", "temp", "pressure",
                                    "diagnosis", "lang", "dr_details", "future"};
const char *const kProcessInfoEntries[] = {"node", "energy", "simulation", "motortemp",
                                           "software", "inching", "setdatetime", "motor_status"};
const char *const kDatetimeButtons[] = {"datetime_down", "datetime_up", "datetime_right",
                                        "datetime_left", "set_datetime", "get_datetime"};
const char *const kSubsystemButtons[] = {"subsys_back", "subsys_top", "subsys_up", "subsys_down",
                                         "subsys_bottom"};
const char *const kProcessorRadios[] = {"r_flg1", "r_flg2", "r_hbb1", "r_hbb2", "r_fbv1", "r_fbv2",
                                        "r_dda1", "r_dda2", "r_stb1", "r_stb2", "r_asc1", "r_asc2",
                                        "r_nsc1", "r_nsc2", "r_slg1", "r_slg2", "r_dia1", "r_bur1",
                                        "r_bur2", "r_bur3", "r_zbv1"};
const char *const kDiagnosisOk[] = {"b_menudiag_ok"};
const char *const kDiagnosisListButtons[] = {"diag_back", "diag_details", "diag_top", "diag_up",
                                             "diag_down", "diag_bottom"};
const char *const kDiagnosisDetailTabs[] = {"diag_detailsback", "diag_detailsymp",
                                            "diag_detailcause", "diag_detailadvice"};
const char *const kDiagnosisSelectableTabs[] = {"diag_detailsymp", "diag_detailcause",
                                                "diag_detailadvice"};
const char *const kEventListButtons[] = {"b_ddsup_top", "b_ddsup", "b_ddsdown", "b_ddsdown_btm"};
const char *const kDduConfigButtons[] = {"cab_button", "software_updateBtn"};
const char *const kMaintenanceEntries[] = {"ddulogging", "ddudisplay", "mvbtelegram",
                                           "mvbfreshness", "mvbvariables", "system", "loco",
                                           "close"};
const char *const kDduDisplayButtons[] = {"restart_button", "exit_app", "on_button", "off_button"};
const char *const kSoftwareUpdateButtons[] = {"pendrive1", "s_update", "file_trans",
                                              "sd_card_check", "softw_cancel"};
const char *const kTelegramArrows[] = {"bmvbtele_top", "bmvbtele_up", "bmvbtele_bottm",
                                       "bmvbtele_down"};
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
const char *const kLocoButtons[] = {"ddu_flg1", "ddu_flg2", "ddu_hbb1", "ddu_hbb2", "ddu_stb1",
                                    "ddu_stb2", "ddu_slg1", "ddu_slg2", "system", "loco",
                                    "ddu_proc_next_slot", "ddu_proc_prev_slot"};
const char *const kMessageButtons[] = {"ok", "no"};
const char *const kPasswordPadKeys[] = {"b_key1", "b_key2", "b_key3", "b_key4", "b_key5", "b_key6",
                                        "b_key7", "b_key8", "b_key9", "b_key0", "b_keyC", "b_keyOK"};
const char *const kHomeRing[] = {"home", "menu", "process", "diagnostic_process", "maintenance",
                                 "screen_toggle"};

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
const ResetPart kDduConfigParts[] = {{nameSpan(kDduConfigButtons), &Key_submenu_select_Style}};
const ResetPart kMaintenanceParts[] = {{nameSpan(kMaintenanceEntries), &Key_submenu_Style}};
const ResetPart kDduDisplayParts[] = {{nameSpan(kDduDisplayButtons), &Key_submenu_select_Style}};
const ResetPart kSoftwareUpdateParts[] = {{nameSpan(kSoftwareUpdateButtons), &Key_submenu_select_Style}};
const ResetPart kTelegramParts[] = {{nameSpan(kTelegramArrows), &Key_submenu_Style},
                                    {nameSpan(kTelegramTabs), &Key_menutab_Style}};
const ResetPart kFreshnessParts[] = {{nameSpan(kFreshnessArrows), &Key_submenu_Style},
                                     {nameSpan(kFreshnessReset), &Freshness_Reset_Style}};
const ResetPart kVariableParts[] = {{nameSpan(kVariableButtons), &Key_submenu_Style}};
const ResetPart kLoadSaveParts[] = {{nameSpan(kLoadSaveButtons), &Key_submenu_Style}};
const ResetPart kTelegramFilterParts[] = {{nameSpan(kTelegramFilterButtons), &Key_submenu_Style}};
const ResetPart kLocoParts[] = {{nameSpan(kLocoButtons), &Key_submenu_Style}};
const ResetPart kMessageParts[] = {{nameSpan(kMessageButtons), &Key_submenu_Style}};
const ResetPart kPasswordPadParts[] = {{nameSpan(kPasswordPadKeys), &Password_Button_Style}};

template <std::size_t N>
constexpr StyleResetTable reset(const ResetPart (&parts)[N], NameSpan tabs = {nullptr, 0})
{
    return {parts, int(N), tabs};
}

// Touch hit map: rectangles x1, y1, x2, y2 in screen pixels, tested top to bottom.
const TouchRow kHeaderRows[] = {
    {5, 7, 205, 55, TouchAction::Click, "home"},
    {215, 7, 415, 55, TouchAction::Click, "menu"},
    {425, 7, 625, 55, TouchAction::Click, "process"},
    {635, 7, 835, 55, TouchAction::Click, "diagnostic_process"},
    {825, 7, 1024, 55, TouchAction::Click, "fault_button"},
    {825, 7, 1024, 55, TouchAction::ClickMaintenance, "maintenance"},
};
const TouchRow kFaultPopupRows[] = {
    {840, 450, 1000, 570, TouchAction::Click, "enterfault_btn"},
    {670, 450, 820, 570, TouchAction::Click, "driveradvice"},
};
const TouchRow kDriverAdviceRows[] = {
    {850, 170, 1010, 270, TouchAction::Click, "driveradv_back"},
    {850, 280, 1010, 380, TouchAction::Click, "up_button"},
    {850, 480, 1010, 580, TouchAction::Click, "down_button"},
};
const TouchRow kLocoPictureRows[] = {
    {10, 630, 150, 660, TouchAction::ClickLoco, "loco_diag"},
    {10, 715, 150, 745, TouchAction::ClickLoco, "loco_diag_2"},
};
const TouchRow kHomeRows[] = {
    {335, 575, 670, 760, TouchAction::OpenSubsystemGrid, "homesub_table"},
    {0, 0, 0, 0, TouchAction::Grid, "t_subsystem", nullptr, true, 0},
};
const TouchRow kMenuPageHeaderRows[] = {
    {735, 63, 780, 110, TouchAction::Click, "menuscreen_back", "t_diagnosis", false},
    {795, 63, 840, 110, TouchAction::Click, "menuscreen_home", "t_diagnosis", false},
};
const TouchRow kMenuEntryRows[] = {
    {214, 123, 505, 164, TouchAction::Click, "sub_sys"},
    {214, 184, 505, 225, TouchAction::Click, "hv_circ"},
    {214, 245, 505, 286, TouchAction::Click, "trac_conv"},
    {214, 306, 505, 347, TouchAction::Click, "aux_conv"},
    {214, 367, 505, 408, TouchAction::Click, "trac_moto"},
    {534, 123, 825, 164, TouchAction::Click, "aux_sys"},
    {534, 184, 825, 225, TouchAction::Click, "brak_sys"},
    {534, 245, 825, 286, TouchAction::Click, "ener_moni"},
    {534, 306, 825, 347, TouchAction::Click, "temp"},
    {534, 367, 825, 408, TouchAction::Click, "pressure"},
    {214, 482, 505, 523, TouchAction::Click, "diagnosis"},
    {534, 482, 825, 523, TouchAction::Click, "lang"},
};
const TouchRow kMenuGridRows[] = {
    {0, 0, 0, 0, TouchAction::Grid, "t_msubsys", nullptr, true, 1},
};
// Processor radio buttons, 80 x 20 each, column by column.
const TouchRow kDiagnosisProcessorRows[] = {
    {430, 490, 550, 530, TouchAction::Click, "b_menudiag_ok"},
    {230, 200, 310, 220, TouchAction::Press, "r_flg1"},
    {230, 250, 310, 270, TouchAction::Press, "r_fbv1"},
    {230, 300, 310, 320, TouchAction::Press, "r_stb1"},
    {230, 350, 310, 370, TouchAction::Press, "r_nsc1"},
    {230, 400, 310, 420, TouchAction::Press, "r_dia1"},
    {230, 450, 310, 470, TouchAction::Press, "r_zbv1"},
    {390, 200, 470, 220, TouchAction::Press, "r_flg2"},
    {390, 250, 470, 270, TouchAction::Press, "r_fbv2"},
    {390, 300, 470, 320, TouchAction::Press, "r_stb2"},
    {390, 350, 470, 370, TouchAction::Press, "r_nsc2"},
    {390, 400, 470, 420, TouchAction::Press, "r_bur1"},
    {560, 200, 640, 220, TouchAction::Press, "r_hbb1"},
    {560, 250, 640, 270, TouchAction::Press, "r_dda1"},
    {560, 300, 640, 320, TouchAction::Press, "r_asc1"},
    {560, 350, 640, 370, TouchAction::Press, "r_slg1"},
    {560, 400, 640, 420, TouchAction::Press, "r_bur2"},
    {720, 200, 800, 220, TouchAction::Press, "r_hbb2"},
    {720, 250, 800, 270, TouchAction::Press, "r_dda2"},
    {720, 300, 800, 320, TouchAction::Press, "r_asc2"},
    {720, 350, 800, 370, TouchAction::Press, "r_slg2"},
    {720, 400, 800, 420, TouchAction::Press, "r_bur3"},
};
const TouchRow kDiagnosisDetailRows[] = {
    {70, 290, 270, 350, TouchAction::Click, "diag_detailsymp"},
    {70, 360, 270, 420, TouchAction::Click, "diag_detailcause"},
    {70, 430, 270, 490, TouchAction::Click, "diag_detailadvice"},
    {970, 522, 1020, 567, TouchAction::Click, "diag_detailsback"},
};
const TouchRow kDiagnosisListRows[] = {
    {630, 60, 810, 100, TouchAction::Press, "diag_details"},
    {820, 60, 1000, 100, TouchAction::Press, "diag_back"},
    {930, 110, 1020, 170, TouchAction::Click, "diag_top"},
    {930, 175, 1020, 235, TouchAction::Click, "diag_up"},
    {930, 440, 1020, 500, TouchAction::Click, "diag_down"},
    {930, 505, 1020, 565, TouchAction::Click, "diag_bottom"},
    {0, 0, 0, 0, TouchAction::ScrollColumn, "t_diagnosis", nullptr, true, 5},
    {20, 170, 900, 555, TouchAction::TableRow, "t_diagnosis", nullptr, true, 200},
};
const TouchRow kMessageBoxRows[] = {
    {399, 439, 499, 489, TouchAction::Click, "ok", "no", true},
    {519, 439, 619, 489, TouchAction::Click, "no"},
    {459, 439, 559, 489, TouchAction::Click, "ok", "no", false},
};
const TouchRow kLanguageRows[] = {
    {305, 223, 705, 323, TouchAction::Click, "eng_lang"},
    {305, 353, 705, 453, TouchAction::Click, "hin_lang"},
};
const TouchRow kProcessInfoMenuRows[] = {
    {795, 65, 1015, 118, TouchAction::Click, "node"},
    {795, 123, 1015, 176, TouchAction::Click, "energy"},
    {795, 181, 1015, 234, TouchAction::Click, "simulation"},
    {795, 239, 1015, 292, TouchAction::Click, "motortemp"},
    {795, 297, 1015, 350, TouchAction::Click, "software"},
    {795, 355, 1015, 408, TouchAction::Click, "inching"},
    {795, 413, 1015, 466, TouchAction::Click, "setdatetime"},
    {795, 471, 1015, 524, TouchAction::Click, "motor_status"},
};
const TouchRow kInchingRows[] = {
    {410, 392, 470, 452, TouchAction::Click, "inching_down"},
    {580, 392, 640, 452, TouchAction::Click, "inching_up"},
};
const TouchRow kDatetimeRows[] = {
    {655, 240, 720, 295, TouchAction::Click, "datetime_up"},
    {590, 295, 655, 350, TouchAction::Click, "datetime_left"},
    {720, 290, 785, 350, TouchAction::Click, "datetime_right"},
    {655, 350, 720, 405, TouchAction::Click, "datetime_down"},
    {107, 462, 267, 522, TouchAction::Click, "get_datetime"},
    {307, 350, 462, 522, TouchAction::Click, "set_datetime"},
};
const TouchRow kEventListRows[] = {
    {920, 122, 995, 192, TouchAction::Click, "b_ddsup_top"},
    {920, 197, 995, 267, TouchAction::Click, "b_ddsup"},
    {920, 410, 995, 480, TouchAction::Click, "b_ddsdown"},
    {920, 485, 995, 550, TouchAction::Click, "b_ddsdown_btm"},
};
const TouchRow kTelegramMonitorRows[] = {
    {130, 110, 205, 180, TouchAction::Click, "bmvbtele_top"},
    {130, 185, 205, 255, TouchAction::Click, "bmvbtele_up"},
    {130, 517, 205, 587, TouchAction::Click, "bmvbtele_down"},
    {130, 592, 205, 662, TouchAction::Click, "bmvbtele_bottm"},
    {235, 195, 435, 270, TouchAction::Click, "bmvbtele_bin"},
    {235, 280, 435, 355, TouchAction::Click, "bmvbtele_byte"},
    {235, 365, 435, 440, TouchAction::Click, "bmvbtele_word"},
    {10, 110, 130, 670, TouchAction::TableRow, "tmvbtelegram", nullptr, true, 152},
    {0, 0, 0, 0, TouchAction::ScrollColumn, "tmvbtelegram", nullptr, true, 2},
};
const TouchRow kFreshnessMonitorRows[] = {
    {676, 120, 760, 170, TouchAction::Click, "bmvbfreh_reset"},
    {676, 175, 760, 235, TouchAction::Click, "bmvbfreh_top"},
    {676, 240, 760, 300, TouchAction::Click, "bmvbfreh_up"},
    {676, 532, 760, 592, TouchAction::Click, "bmvbfreh_down"},
    {676, 597, 760, 657, TouchAction::Click, "bmvbfreh_bottom"},
    {20, 108, 670, 561, TouchAction::TableRow, "tmvbfreshness", nullptr, true, 152},
    {0, 0, 0, 0, TouchAction::ScrollColumn, "tmvbfreshness", nullptr, true, 1},
};

// Maintenance side menu, while the on-screen keyboard is hidden.
const TouchRow kMaintenanceSideMenuRows[] = {
    {795, 60, 1012, 113, TouchAction::Click, "ddulogging", "keypad_groupbox", false},
    {795, 118, 1012, 171, TouchAction::Click, "ddudisplay", "keypad_groupbox", false},
    {795, 175, 1012, 229, TouchAction::Click, "mvbtelegram", "keypad_groupbox", false},
    {795, 233, 1012, 286, TouchAction::Click, "mvbfreshness", "keypad_groupbox", false},
    {795, 291, 1012, 344, TouchAction::Click, "mvbvariables", "keypad_groupbox", false},
    {795, 568, 1012, 621, TouchAction::Click, "system", "keypad_groupbox", false},
    {795, 625, 1012, 678, TouchAction::Click, "loco", "keypad_groupbox", false},
};
// Security-code pad, row by row, then its close key; the close key's slot puts the
// screen number back to the screen under the pad.
const TouchRow kPasswordPadRows[] = {
    {342, 272, 454, 359, TouchAction::Click, "b_key1"},
    {459, 272, 571, 359, TouchAction::Click, "b_key2"},
    {576, 272, 688, 359, TouchAction::Click, "b_key3"},
    {342, 360, 454, 445, TouchAction::Click, "b_key4"},
    {459, 360, 571, 445, TouchAction::Click, "b_key5"},
    {576, 360, 688, 445, TouchAction::Click, "b_key6"},
    {342, 445, 454, 530, TouchAction::Click, "b_key7"},
    {459, 445, 571, 530, TouchAction::Click, "b_key8"},
    {576, 445, 688, 530, TouchAction::Click, "b_key9"},
    {342, 530, 454, 617, TouchAction::Click, "b_keyC"},
    {459, 530, 571, 617, TouchAction::Click, "b_key0"},
    {576, 530, 688, 617, TouchAction::Click, "b_keyOK"},
    {670, 110, 705, 145, TouchAction::Click, "pwd_close_button"},
};
const TouchRow kDduConfigureRows[] = {
    {180, 162, 370, 246, TouchAction::Click, "cab_button"},
    {560, 160, 750, 244, TouchAction::Click, "software_updateBtn"},
    {560, 290, 750, 354, TouchAction::Click, "calibrate_button"},
};
const TouchRow kDduDisplayRows[] = {
    {130, 132, 330, 216, TouchAction::Click, "restart_button"},
    {430, 132, 630, 216, TouchAction::Click, "exit_app"},
    {310, 290, 470, 374, TouchAction::Click, "on_button"},
    {495, 290, 655, 374, TouchAction::Click, "off_button"},
};

const char *const kMaintenanceSideMenu[] = {"ddulogging", "ddudisplay", "mvbtelegram",
                                            "mvbfreshness", "mvbvariables", "system", "loco"};
const char *const kMaintenanceHeaderRing[] = {"home", "menu", "process", "diagnostic_process",
                                              "maintenance"};
const RingButton kDduDisplayRing[] = {
    {"restart_button", &Key_submenu_select_border_Style},
    {"exit_app", &Key_submenu_select_border_Style},
    {"on_button", &Key_submenu_select_border_Style},
    {"off_button", &Key_submenu_select_border_Style},
};
const RingButton kDduConfigureRing[] = {
    {"cab_button", &Key_submenu_select_border_Style},
    {"software_updateBtn", &Key_submenu_select_border_Style},
};
// The process-variable browser and its pop-ups; their buttons answer while the on-screen
// keyboard is hidden. A touch on the tick column flips the row's box, elsewhere on the
// table it makes the row current.
const TouchRow kVariableBrowserRows[] = {
    {10, 615, 148, 665, TouchAction::Click, "mvbvar_clearsel", "keypad_groupbox", false},
    {168, 615, 306, 665, TouchAction::Click, "mvbvar_filter", "keypad_groupbox", false},
    {326, 615, 464, 665, TouchAction::Click, "mvbvar_loadfile", "keypad_groupbox", false},
    {484, 615, 622, 665, TouchAction::Click, "mvbvar_savefile", "keypad_groupbox", false},
    {642, 615, 780, 665, TouchAction::Click, "mvbvar_display", "keypad_groupbox", false},
    {695, 112, 780, 182, TouchAction::Click, "mvbvar_top", "keypad_groupbox", false},
    {695, 187, 780, 257, TouchAction::Click, "mvbvar_up", "keypad_groupbox", false},
    {695, 460, 780, 530, TouchAction::Click, "mvbvar_down", "keypad_groupbox", false},
    {695, 535, 780, 605, TouchAction::Click, "mvbvar_bottom", "keypad_groupbox", false},
    {10, 160, 69, 605, TouchAction::TableRow, "t_mvbvar", nullptr, true, 150},
    {10, 108, 695, 605, TouchAction::SelectRow, "t_mvbvar", nullptr, true, 150},
    {0, 0, 0, 0, TouchAction::ScrollColumn, "t_mvbvar", nullptr, true, 3},
};
const TouchRow kFilterChoiceRows[] = {
    {610, 252, 660, 292, TouchAction::Click, "filterclose_button", "keypad_groupbox", false},
    {115, 362, 280, 422, TouchAction::Click, "proc_filter", "keypad_groupbox", false},
    {300, 362, 465, 422, TouchAction::Click, "tele_filter", "keypad_groupbox", false},
    {485, 362, 650, 422, TouchAction::Click, "signalname_filter", "keypad_groupbox", false},
};
const TouchRow kLoadSaveRows[] = {
    {60, 351, 140, 422, TouchAction::Click, "mvbvar_loadsave1", "keypad_groupbox", false},
    {150, 351, 230, 422, TouchAction::Click, "mvbvar_loadsave2", "keypad_groupbox", false},
    {240, 351, 320, 422, TouchAction::Click, "mvbvar_loadsave3", "keypad_groupbox", false},
    {330, 351, 410, 422, TouchAction::Click, "mvbvar_loadsave4", "keypad_groupbox", false},
    {420, 351, 500, 422, TouchAction::Click, "mvbvar_loadsave5", "keypad_groupbox", false},
    {510, 351, 590, 422, TouchAction::Click, "mvbvar_loadsave6", "keypad_groupbox", false},
    {600, 351, 730, 422, TouchAction::Click, "mvbvar_cancel", "keypad_groupbox", false},
};
const TouchRow kSignalSetDisplayRows[] = {
    {706, 74, 786, 110, TouchAction::Click, "back", "keypad_groupbox", false},
};
// Processor filter: Ok, Cancel, then the 19 boxes of its five-by-four grid, column by
// column; box fcheck<n> sits in row r, column c with n = 5 r + c + 1.
const char *const kProcessorBoxes[] = {"fcheck1",  "fcheck2",  "fcheck3",  "fcheck4",  "fcheck5",
                                       "fcheck6",  "fcheck7",  "fcheck8",  "fcheck9",  "fcheck10",
                                       "fcheck11", "fcheck12", "fcheck13", "fcheck14", "fcheck15",
                                       "fcheck16", "fcheck17", "fcheck18", "fcheck19"};
std::array<TouchRow, 2 + std::size(kProcessorBoxes)> processorFilterRows()
{
    constexpr int columnEdges[][2] = {{60, 190}, {198, 328}, {336, 466}, {474, 604}, {612, 730}};
    constexpr int rowEdges[] = {253, 309, 365, 421, 477};
    std::array<TouchRow, 2 + std::size(kProcessorBoxes)> out{{
        {235, 491, 365, 531, TouchAction::Click, "filter_ok", "keypad_groupbox", false},
        {425, 491, 555, 531, TouchAction::Click, "filter_cancel", "keypad_groupbox", false},
    }};
    size_t i = 2;
    for (int c = 0; c < 5; ++c) {
        for (int r = 0; r < 4; ++r) {
            const size_t box = size_t(5 * r + c);
            if (box < std::size(kProcessorBoxes))
                out[i++] = {columnEdges[c][0], rowEdges[r], columnEdges[c][1], rowEdges[r + 1],
                            TouchAction::Click, kProcessorBoxes[box], "keypad_groupbox", false};
        }
    }
    return out;
}
const auto kProcessorFilterRows = processorFilterRows();
const TouchRow kTelegramFilterRows[] = {
    {70, 553, 208, 603, TouchAction::Click, "clearselec", "keypad_groupbox", false},
    {280, 553, 418, 603, TouchAction::Click, "ok_btn", "keypad_groupbox", false},
    {490, 553, 628, 603, TouchAction::Click, "cancel_btn", "keypad_groupbox", false},
    {510, 154, 595, 204, TouchAction::Click, "tele_top", "keypad_groupbox", false},
    {510, 208, 595, 258, TouchAction::Click, "tele_up", "keypad_groupbox", false},
    {510, 430, 595, 480, TouchAction::Click, "tele_down", "keypad_groupbox", false},
    {510, 484, 595, 534, TouchAction::Click, "tele_bottom", "keypad_groupbox", false},
    {120, 115, 210, 148, TouchAction::Click, "filtertelegram_all", "keypad_groupbox", false},
    {0, 0, 0, 0, TouchAction::ScrollColumn, "t_MVBfiltertelegram", nullptr, true, 4},
    {108, 200, 160, 530, TouchAction::TableRow, "t_MVBfiltertelegram", nullptr, true, 200},
    {108, 200, 500, 530, TouchAction::SelectRow, "t_MVBfiltertelegram", nullptr, true, 200},
};
// The search pop-up's buttons; elsewhere, the keys of the keyboard while it is open.
const TouchRow kSignalSearchRows[] = {
    {135, 300, 245, 350, TouchAction::Click, "rewrite_button"},
    {315, 300, 425, 350, TouchAction::Click, "Search_button"},
    {495, 300, 605, 350, TouchAction::Click, "Cancel_button"},
    {0, 0, 0, 0, TouchAction::Keyboard, "keypad_groupbox"},
};

const char *const kFilterChoiceRing[] = {"proc_filter", "tele_filter", "signalname_filter"};
const char *const kProcessorFilterRing[] = {"filter_ok", "filter_cancel"};
const char *const kTelegramFilterRing[] = {"clearselec", "ok_btn", "cancel_btn", "tele_top", "tele_up",
                                           "tele_down", "tele_bottom"};
const char *const kSignalSearchRing[] = {"rewrite_button", "Search_button", "Cancel_button"};
const PopupRing kBrowserPopupRings[] = {
    {"Gmvbvar_loadsave", nameSpan(kLoadSaveButtons), "on_mvbvar_cancel_clicked"},
    {"Gfilter_selection", nameSpan(kFilterChoiceRing), "on_filterclose_button_clicked"},
    {"Gmvbvar_filter", nameSpan(kProcessorFilterRing), "on_filter_cancel_clicked"},
    {"Gtelegram", nameSpan(kTelegramFilterRing), "on_cancel_btn_clicked"},
    {"Gsignal_name", nameSpan(kSignalSearchRing), "on_Cancel_button_clicked"},
};
const RingButton kVariableBrowserRing[] = {
    {"mvbvar_top", &Key_submenu_border_Style},      {"mvbvar_up", &Key_submenu_border_Style},
    {"mvbvar_down", &Key_submenu_border_Style},     {"mvbvar_bottom", &Key_submenu_border_Style},
    {"mvbvar_clearsel", &Key_submenu_border_Style}, {"mvbvar_filter", &Key_submenu_border_Style},
    {"mvbvar_loadfile", &Key_submenu_border_Style}, {"mvbvar_savefile", &Key_submenu_border_Style},
    {"mvbvar_display", &Key_submenu_border_Style},
};

// The loco I/O view: its unit buttons, System and the page arrows.
const TouchRow kLocoIoRows[] = {
    {797, 57, 1014, 107, TouchAction::Click, "ddu_flg1"},
    {797, 112, 1014, 162, TouchAction::Click, "ddu_hbb1"},
    {797, 167, 1014, 217, TouchAction::Click, "ddu_stb1"},
    {797, 222, 1014, 272, TouchAction::Click, "ddu_slg1"},
    {795, 568, 1012, 621, TouchAction::Click, "system"},
    {570, 610, 635, 665, TouchAction::Click, "ddu_proc_prev_slot"},
    {715, 610, 780, 665, TouchAction::Click, "ddu_proc_next_slot"},
};

// Cab selection (screen 27): the boxes flip at once, the buttons are pressed.
const TouchRow kCabSelectionRows[] = {
    {150, 290, 298, 325, TouchAction::Press, "cabcheck1"},
    {350, 290, 500, 325, TouchAction::Press, "cabcheck2"},
    {530, 290, 678, 325, TouchAction::Press, "cabcheck3"},
    {250, 440, 380, 490, TouchAction::Click, "cab_ok"},
    {450, 440, 580, 490, TouchAction::Click, "cab_cancel"},
};

// Software update box (screen 30).
const TouchRow kSoftwareUpdateRows[] = {
    {200, 250, 400, 300, TouchAction::Click, "pendrive1"},
    {500, 250, 700, 300, TouchAction::Click, "s_update"},
    {200, 350, 400, 400, TouchAction::Click, "file_trans"},
    {500, 350, 700, 400, TouchAction::Click, "sd_card_check"},
    {350, 450, 550, 500, TouchAction::Click, "softw_cancel"},
};

const RingButton kTelegramMonitorRing[] = {
    {"bmvbtele_top", &Key_submenu_border_Style}, {"bmvbtele_up", &Key_submenu_border_Style},
    {"bmvbtele_down", &Key_submenu_border_Style}, {"bmvbtele_bottm", &Key_submenu_border_Style},
    {"bmvbtele_bin", nullptr, 1}, {"bmvbtele_byte", nullptr, 2}, {"bmvbtele_word", nullptr, 3},
};
const RingButton kFreshnessMonitorRing[] = {
    {"bmvbfreh_top", &Key_submenu_border_Style}, {"bmvbfreh_up", &Key_submenu_border_Style},
    {"bmvbfreh_down", &Key_submenu_border_Style}, {"bmvbfreh_bottom", &Key_submenu_border_Style},
    {"bmvbfreh_reset", &Freshness_Reset_Focus_Style},
};

template <std::size_t N>
constexpr TouchRows rows(const TouchRow (&table)[N])
{
    return {table, int(N)};
}

const ScreenTouchRows kMenuFamilyScreens[] = {
    {4, nullptr, rows(kMenuGridRows)},
    {14, "Gdiag_radio", rows(kDiagnosisProcessorRows)},
    {16, "Gdiag_details", rows(kDiagnosisDetailRows)},
    {15, "Gdiagnostics", rows(kDiagnosisListRows)},
    {18, nullptr, rows(kLanguageRows)},
};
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
const ScreenTouchRows kProcessInfoScreens[] = {
    {20, nullptr, rows(kInchingRows)},
    {21, nullptr, rows(kDatetimeRows)},
};

} // namespace

const StyleResetTable mainMenuReset = reset(kMainMenuParts);
const StyleResetTable menuDduReset = reset(kMenuDduParts);
const StyleResetTable processInfoMenuReset = reset(kProcessInfoParts);
const StyleResetTable datetimeReset = reset(kDatetimeParts);
const StyleResetTable subsystemReset = reset(kSubsystemParts);
const StyleResetTable diagnosisSubMenuReset = reset(kDiagnosisSubMenuParts);
const StyleResetTable diagnosisReset = reset(kDiagnosisParts);
const StyleResetTable diagnosisDetailsReset =
    reset(kDiagnosisDetailsParts, nameSpan(kDiagnosisSelectableTabs));
const StyleResetTable diagnosticProcessReset = reset(kEventListParts);
const StyleResetTable dduConfigReset = reset(kDduConfigParts);
const StyleResetTable maintenanceReset = reset(kMaintenanceParts);
const StyleResetTable maintenanceDisplayReset = reset(kDduDisplayParts);
const StyleResetTable softwareUpdateReset = reset(kSoftwareUpdateParts);
const StyleResetTable telegramReset = reset(kTelegramParts, nameSpan(kTelegramTabs));
const StyleResetTable freshnessReset = reset(kFreshnessParts);
const StyleResetTable variableReset = reset(kVariableParts);
const StyleResetTable loadSaveReset = reset(kLoadSaveParts);
const StyleResetTable telegramFilterReset = reset(kTelegramFilterParts);
const StyleResetTable locoReset = reset(kLocoParts);
const StyleResetTable dialogOkNoReset = reset(kMessageParts);
const StyleResetTable passwordPadReset = reset(kPasswordPadParts);

const NameSpan homeRing = nameSpan(kHomeRing);
const NameSpan passwordPadRing = nameSpan(kPasswordPadKeys);
const NameSpan messageYesNoRing = nameSpan(kMessageButtons);
const NameSpan softwareUpdateRing = nameSpan(kSoftwareUpdateButtons);

const TouchRows headerTouchRows = rows(kHeaderRows);
const TouchRows faultPopupTouchRows = rows(kFaultPopupRows);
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
const MaintenanceRings maintenanceRings = {kMaintenanceRings, int(std::size(kMaintenanceRings))};
const NameSpan maintenanceSideMenu = nameSpan(kMaintenanceSideMenu);
const PopupRings browserPopupRings = {kBrowserPopupRings, int(std::size(kBrowserPopupRings))};
const NameSpan maintenanceHeaderRing = nameSpan(kMaintenanceHeaderRing);
const TouchRows locoIoTouchRows = rows(kLocoIoRows);

const TouchGrid touchGrids[2] = {
    {{125, 231, 337, 443, 550}, {92, 255, 421, 587, 733, 919}},
    {{133, 233, 333, 433, 533}, {200, 324, 448, 572, 696, 820}},
};

const ScrollList scrollLists[5] = {
    {1, "tmvbfreshness", 676, 300, 760, 532, 15, 30},
    {2, "tmvbtelegram", 130, 255, 205, 507, 13, 30},
    {3, "t_mvbvar", 710, 268, 790, 455, 9, 20},
    {4, "t_MVBfiltertelegram", 510, 249, 595, 429, 7, 30},
    {5, "t_diagnosis", 930, 235, 1020, 440, 4, 30},
};

namespace {

void addNames(QStringList &out, NameSpan span)
{
    for (int i = 0; i < span.count; ++i)
        out << QLatin1String(span[i]);
}

void addRows(QStringList &out, TouchRows table)
{
    for (int i = 0; i < table.count; ++i) {
        for (const char *name : {table.rows[i].target, table.rows[i].condition}) {
            if (name)
                out << QLatin1String(name);
        }
    }
}

void addScreens(QStringList &out, ScreenTouchTable table)
{
    for (int i = 0; i < table.count; ++i) {
        if (table.screens[i].visibleBox)
            out << QLatin1String(table.screens[i].visibleBox);
        addRows(out, table.screens[i].rows);
    }
}

} // namespace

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
        addNames(names, table->selectableTabs);
    }
    addNames(names, homeRing);
    addNames(names, passwordPadRing);
    addNames(names, messageYesNoRing);
    addNames(names, softwareUpdateRing);
    for (TouchRows table : {headerTouchRows, faultPopupTouchRows, driverAdviceTouchRows,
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
        names << QLatin1String(ring.page) << QLatin1String(ring.ownEntry);
        for (int b = 0; b < ring.buttonCount; ++b)
            names << QLatin1String(ring.buttons[b].name);
    }
    addNames(names, maintenanceSideMenu);
    for (int i = 0; i < browserPopupRings.count; ++i) {
        names << QLatin1String(browserPopupRings.rings[i].box);
        addNames(names, browserPopupRings.rings[i].buttons);
    }
    addNames(names, maintenanceHeaderRing);
    for (const ScrollList &list : scrollLists)
        names << QLatin1String(list.table);
    names.removeDuplicates();
    return names;
}

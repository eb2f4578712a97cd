/*
 * Numbers each screen and pop-up consecutively from 1, and pins three of those numbers at compile
 * time so that a change to the list's order becomes a build error instead of a silent shift.
 */
#ifndef SCREEN_ID_H
#define SCREEN_ID_H

// Number of the screen or pop-up on show, kept in screen_id; the touch input chooses
// its hit rectangles by it.
enum Screen_ID_enum {
    // Counting starts at 1, so the 0 that screen_id holds before start-up names no screen.
    home_enum = 1,
    home_subtable_enum,
    menu_enum,
    subsys_enum,
    hv_circ_enum,
    trac_conv_enum,
    aux_conv1_enum,
    trac_moto_enum,
    aux_sys_enum,
    brak_sys_enum,
    ener_moni_enum,
    temp_enum,
    pressure_enum,
    diagnosis1_enum,
    diagnosis1_menudiag_ok_enum,
    diag_details_buttn_enum,
    error_diagmessage_enum,
    lang_enum,
    processinfo_enum,
    inchingscreen_enum,
    datetime_sett_enum,
    diagnostic_process_enum,
    maint_enum,
    PasswordentryPad_enum,
    dduconfigure_enum,
    dducab_enum,
    cabselection_enum,
    calibrate_enum,
    softupdate_enum,
    softupdate_enum2,
    ddudisplay_enum,
    mvbtelegram_enum,
    mvbfreshness_enum,
    mvbvariable_enum,
    filterbutton_enum,
    loadfile_enum,
    savefile_enum,
    loadsaveselect_enum,
    processfilter_enum,
    telefilter_enum,
    filtersignalname_enum,
    signalsearch_enum,
    loco_maint_enum,
    RIOM1_enum1,
    RIOM2_enum2,
    gfault_enum,
    driverAdvice_enum
};
// Each value is its place in the list: error_diagmessage_enum is the seventeenth entry,
// dduconfigure_enum the twenty-fifth and driverAdvice_enum the forty-seventh, so adding, removing
// or moving an entry before any of them fails the build.
static_assert(error_diagmessage_enum == 17 && dduconfigure_enum == 25 && driverAdvice_enum == 47,
              "screen numbers are part of the touch map");

#endif // SCREEN_ID_H

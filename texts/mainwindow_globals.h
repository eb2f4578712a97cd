#ifndef MAINWINDOW_GLOBALS_H
#define MAINWINDOW_GLOBALS_H

#include <QString>

// Globals of the main window that the screens share: keypad focus styles, the version
// prefix, texts handed from one screen operation to another, and the flags and counters
// that do not start at zero. GUI thread only.

// The four looks of the header buttons in one language.
struct HeaderStyles {
    QString menu;
    QString menuBorder;
    QString menuSelect;
    QString menuBorderSelect;
};
// Start values of the header styles, restored when the display returns to English.
extern const HeaderStyles englishHeaderStyles;

// Header buttons: plain, focused, open screen, open screen focused. Rewritten per language.
extern QString Key_menu_Style;
extern QString Key_menu_border_Style;
extern QString key_menu_select_Style;
extern QString key_menu_border_select_Style;
// A screen's own buttons, side-menu entries, arrows and message box buttons.
extern const QString Key_submenu_Style;
extern const QString Key_submenu_border_Style;
extern const QString Key_submenu_select_Style;
extern const QString Key_submenu_select_border_Style;
// The two language buttons.
extern const QString Key_submenu30_Style;
extern const QString Key_submenu30_border_Style;
extern const QString Key_submenu30_select_Style;
extern const QString Key_submenu30_select_border_Style;
// Tabs of the three-tab groups.
extern const QString Key_menutab_Style;
extern const QString Key_menutab_border_Style;
extern const QString Key_menutab_select_Style;
extern const QString Key_menutab_select_border_Style;
// The "Reset Max" button of the freshness page, plain and focused, in the language in
// force (the selected tab's looks in English). GUI thread.
extern QString Freshness_Reset_Style;
extern QString Freshness_Reset_Focus_Style;

// Shown software version: ver_char, a blank, major, a point, minor.
extern const QString ver_char;
extern unsigned int ddu_major_version;
extern unsigned int ddu_minor_version;
// The version as shown, e.g. "A - 0.96".
QString dduVersionText();

// Texts that start empty and carry one screen's input to another.
extern QString password_text;
extern QString Keypad_Text;
extern QString loadsave_filename;
extern QString Subsystem_No;
extern QString radio_checked;
extern QString fault_datetime;
extern QString lcd_string_hour;
extern QString lcd_string_min;
extern QString lcd_string_sec;
extern QString lcd_string_day;
extern QString lcd_string_month;
extern QString Driver_id;
extern QString Train_Name;
extern QString Train_Loco_Tons;
extern QString Origin_Code;
extern QString Destination_code;
extern QString Datetime;
extern QString Division;
extern QString Railway_Zone;

// Locomotive whose sub-system states the grids show: 1 this one, 2 the second one.
extern int loco_subsys;
// Keypad frame reader state; 11 = idle until the first "$".
extern int Serial_Step;
// Touch lock-out that a hit sets.
extern int key_pressure_max;
// Page number of the driver-advice pages.
extern int global_faultlabel;
extern bool DDU_Maintenance_Password_lock;
// 1 while the home screen is the active screen.
extern int we_are_in_home;
// Index of the focused item; the constructor sets it to 0.
extern int key_press_count;

#endif // MAINWINDOW_GLOBALS_H

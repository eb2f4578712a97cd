/*
 * Defines the main window's shared globals: keypad focus styles, the shown version, texts passed
 * from one screen operation to another, and counters that start above zero. Only the four header
 * styles and the two freshness reset styles are writable. They start as copies of the English
 * header set and of the selected-tab looks, and a language switch rewrites those copies. Every
 * other style is a constant.
 */
#include "mainwindow_globals.h"

// The four header styles start in English; the language switch rewrites them.
const HeaderStyles englishHeaderStyles = {
    QStringLiteral("font: 75 20pt DejaVu Sans; background-color: rgb(41, 36, 36); color: rgb(102, 102, 102);border: 2 px groove rgb(102, 102, 102);"),
    QStringLiteral("background-color: rgb(65, 60, 60);color: rgb(122, 122, 122);font: 75 22pt Sans; border:2px solid rgb(122, 122, 122);"),
    QStringLiteral("border-style:none;background-color: rgb(65, 60, 60);color: rgb(230,172,0);font: 75 22pt Sans;"),
    QStringLiteral("border-style:none;background-color: rgb(65, 60, 60);color: rgb(230,172,0);font: 75 22pt Sans; border:2px solid rgb(122, 122, 122);"),
};

// These copy englishHeaderStyles, which works only because it is defined above them in this same
// file. Within one file, initialisation follows definition order, so moving the struct below these
// lines would copy an object not yet constructed.
QString Key_menu_Style = englishHeaderStyles.menu;
QString Key_menu_border_Style = englishHeaderStyles.menuBorder;
QString key_menu_select_Style = englishHeaderStyles.menuSelect;
QString key_menu_border_select_Style = englishHeaderStyles.menuBorderSelect;

const QString Key_submenu_Style = QStringLiteral(
    "font: 75 20pt DejaVu Sans;background-color: rgb(41, 36, 36);color: rgb(122, 122, 122); border-style:none;");
const QString Key_submenu_border_Style = QStringLiteral(
    "background-color: rgb(65, 60, 60);color: rgb(122, 122, 122);font: 75 20pt DejaVu Sans; border:2px solid rgb(122, 122, 122);");
const QString Key_submenu_select_Style = QStringLiteral(
    "font: 75 20pt DejaVu Sans;background-color: rgb(40,90,102);color: rgb(122, 122, 122);");
const QString Key_submenu_select_border_Style = QStringLiteral(
    "font: 75 20pt DejaVu Sans;background-color: rgb(40,90,102);color: rgb(122, 122, 122); border:2px solid rgb(122, 122, 122);");
const QString Key_submenu30_Style = QStringLiteral(
    "font: 75 30pt DejaVu Sans;background-color: rgb(41, 36, 36);color: rgb(122, 122, 122); border-style:none;");
const QString Key_submenu30_border_Style = QStringLiteral(
    "background-color: rgb(65, 60, 60);color: rgb(122, 122, 122);font: 75 30pt DejaVu Sans; border:2px solid rgb(122, 122, 122);");
// 20 pt, unlike the rest of its group; no screen uses it.
const QString Key_submenu30_select_Style = QStringLiteral(
    "font: 75 20pt DejaVu Sans;background-color: rgb(40,90,102);color: rgb(122, 122, 122);");
const QString Key_submenu30_select_border_Style = QStringLiteral(
    "font: 75 30pt DejaVu Sans;background-color: rgb(40,90,102);color: rgb(122, 122, 122); border:2px solid rgb(122, 122, 122);");
// A tab not chosen shows the black of its page.
const QString Key_menutab_Style = QStringLiteral(
    "font: 75 22pt DejaVu Sans;background-color: rgb(0, 0, 0);color: rgb(102,102,102);");
const QString Key_menutab_border_Style = QStringLiteral(
    "font: 75 22pt DejaVu Sans;background-color: rgb(0, 0, 0);color: rgb(102,102,102);border:2px solid rgb(122, 122, 122);");
const QString Key_menutab_select_Style = QStringLiteral(
    "font: 75 22pt DejaVu Sans;background-color: rgba(241, 241, 195, 150);color: rgb(0,0,0);");
const QString Key_menutab_select_border_Style = QStringLiteral(
    "font: 75 22pt DejaVu Sans;background-color: rgba(241, 241, 195, 150);color: rgb(0,0,0);border:2px solid rgb(122, 122, 122);");

// The same definition-order rule applies here, since the tab styles are defined above. These are
// copies, so a language switch that rewrites them leaves the constant tab styles unchanged.
QString Freshness_Reset_Style = Key_menutab_select_Style;
QString Freshness_Reset_Focus_Style = Key_menutab_select_border_Style;

const QString ver_char = QStringLiteral("A -");
// Unlike ver_char these are not const, and dduVersionText reads them on every call, so a change at
// run time shows up in the next text built.
unsigned int ddu_major_version = 0;
unsigned int ddu_minor_version = 96;

QString dduVersionText()
{
    // The minor number is not zero-padded: major 0 and minor 96 give "A - 0.96", but minor 5 gives
    // "A - 0.5".
    return ver_char + QLatin1Char(' ') + QString::number(ddu_major_version) + QLatin1Char('.')
        + QString::number(ddu_minor_version);
}

// Each of these is default-constructed and so stays empty until some screen writes it.
QString password_text;
QString Keypad_Text;
QString loadsave_filename;
QString Subsystem_No;
QString radio_checked;
QString fault_datetime;
QString lcd_string_hour;
QString lcd_string_min;
QString lcd_string_sec;
QString lcd_string_day;
QString lcd_string_month;
QString Driver_id;
QString Train_Name;
QString Train_Loco_Tons;
QString Origin_Code;
QString Destination_code;
QString Datetime;
QString Division;
QString Railway_Zone;

int loco_subsys = 1;
int Serial_Step = 11;
int key_pressure_max = 1;
int global_faultlabel = 1;
bool DDU_Maintenance_Password_lock = true;
int we_are_in_home = 1;
// This start value only holds until the window's constructor resets it to 0.
int key_press_count = 1;

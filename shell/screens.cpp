/*
 * Switches the main window between screens. grpbox_setvisible hides every screen box, pop-up and
 * menu control by object name and resets the per-screen flags. The home handlers build on it and
 * choose the classic home (home_key_default) or the full-screen layout (showFullScreenHome) by the
 * shared screen_toggle, which on_screen_toggle_clicked flips. While a loco fault is on show, the
 * toggle stays disabled with its plain icon and the fault button is raised over it.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "default_var.h"
#include "lmvf_ext.h"
#include "loco_io.h"
#include "mainwindow_globals.h"
#include "mvb_monitor.h"
#include "picture.h"
#include "shell_globals.h"

#include <QLabel>

namespace {

// Screens and pop-ups that a screen change closes, in the order they are hidden.
const char *const kScreens[] = {
    "G_brightness", "Gmainwindow_ddu", "Gsub_system", "Gdiagnostics", "Gdiag_details",
    "Gpassword", "Gnode", "Gsimulation", "Gsoftware", "Gdatetime", "Gproinfo_menu",
    "Gmaint_riom_io", "Gmaint_riom_info", "Gmaint_ddulogin", "Gmaint_ddudisp",
    "GMVBFreshness", "Gmaint_mvbvariables", "Gmvbvar_loadsave", "Gmvbvar_filter",
    "Gmaint_mvbvarsel", "Gmaint_menu", "Gmaint_vcumenu", "Gmaint_footer", "Gpassword_blur",
    "GMVBTelegram", "Gfault", "Gfaultdriveradvice", "Ginfo", "Gmessage", "GmotorStatus",
    "Genergy", "Gmotor", "Ginching", "Gfilter_selection", "Gtelegram", "keypad_groupbox",
    "Gsignal_name", "G_DDSscreen", "G_softupdate", "Gpassword_blur_soft",
};

// Controls of the sub-system page and the telegram monitor, and the menu with its pages.
const char *const kScreenControls[] = {
    "subsys_back", "subsys_up", "subsys_bottom", "subsys_top", "subsys_down",
    "subsys_vertline", "sub_locono", "sub_message", "vmvbtele_scol",
    "menu_screen", "menuscreen_back", "menuscreen_home", "menuscreen_header",
    "Gmenu_subsys", "Gmenu_hvcircuit", "Gmenu_tracconv", "Gmenu_auxconv", "Gmenu_tracmoto",
    "Gmenu_auxsys", "Gmenu_braksys", "Gmenu_enermoni", "Gmenu_temp", "Gmenu_pressure",
    "Gmenu_lang", "Gmenu_diagnosis", "Gmenu_drdetails", "Gmenu_future",
};

// Each name is looked up among the window's descendants on every call. A name the form lacks only
// logs a warning, and the rest are still hidden. N comes from the array, so a list can grow with
// no count to keep in step.
template <size_t N>
void hideAll(const QWidget *window, const char *const (&names)[N])
{
    for (const char *name : names) {
        if (QWidget *widget = window->findChild<QWidget *>(QLatin1String(name)))
            widget->hide();
        else
            qWarning("screen switch: the form has no widget %s", name);
    }
}

// Both toggle icons, the disabled one and the enabled one, are drawn at this one size.
const QSize kToggleIconSize(190, 35);

} // namespace

void MainWindow::grpbox_setvisible()
{
    MVB_Present_Screen = 0;
    hideAll(this, kScreens);
    // The fault state is checked after the hide, so the fault button, which kScreens does not
    // list, is shown again on top of the lowered, disabled toggle.
    if (DDU_Loco_Fault_Present) {
        toggle_disable();
        ui->screen_toggle->lower();
        ui->fault_button->show();
        ui->fault_button->raise();
    } else {
        ui->fault_button->hide();
    }
    ui->info_button->hide();
    // The controls are hidden after the fault branch, and none of them is the fault or info
    // button.
    hideAll(this, kScreenControls);
    // The browser's "Loading..." belongs to no screen box (made after the first call).
    if (statusLabel)
        statusLabel->hide();
    ui->emg_txt->lower();
    ui->lang_icon->lower();

    // Live signal-set sampling and the telegram detail view belong to their screens.
    DDU_Micview_Start = 0;
    DDU_Micview_Data_Count = 0;
    port_buffer_view = 0;
    DDU_Maintenace_Selected_Processor = 0;
    // It is cleared on every switch; home_key_default and showFullScreenHome set it back to 1.
    we_are_in_home = 0;
}

void MainWindow::toggle_disable()
{
    ui->screen_toggle->setEnabled(false);
    ui->screen_toggle->setIcon(QIcon(dduPixmap(Dir_ddu_img_Toggle)));
    ui->screen_toggle->setIconSize(kToggleIconSize);
}

void MainWindow::home_key_default()
{
    // Everything is hidden first, so the classic home is whatever grpbox_setvisible leaves
    // showing, plus the toggle state set below.
    grpbox_setvisible();
    Main_Menu_Button_Color_Reset();
    key_press_count = 0;
    we_are_in_home = 1;
    ui->home->setStyleSheet(key_menu_border_select_Style);
    // With a fault on show, the toggle keeps the disabled state; only without one is it enabled
    // with the other icon.
    if (DDU_Loco_Fault_Present) {
        toggle_disable();
    } else {
        ui->screen_toggle->setEnabled(true);
        ui->screen_toggle->setIcon(QIcon(dduPixmap(Dir_ddu_img_ToggleRMS)));
        ui->screen_toggle->setIconSize(kToggleIconSize);
    }
}

// The full-screen layout covers the whole window below the header bar.
void MainWindow::showFullScreenHome()
{
    ddu_load();
    Main_Menu_Button_Color_Reset();
    key_press_count = 0;
    we_are_in_home = 1;
    ui->home->setStyleSheet(key_menu_border_select_Style);
    // The box starts at y 52 and is 716 high, so its bottom edge lies at 52 + 716 = 768.
    ui->Gmainwindow_ddu->setGeometry(0, 52, 1024, 716);
    ui->Gmainwindow_ddu->show();
    ui->Gmainwindow_ddu->raise();
}

void MainWindow::on_home_clicked()
{
    // The home key keeps whichever layout the toggle last chose: 0 for classic, 1 for full-screen.
    if (screen_toggle == 0)
        home_key_default();
    else
        showFullScreenHome();
}

void MainWindow::on_screen_toggle_clicked()
{
    if (screen_toggle == 0) {
        showFullScreenHome();
        screen_toggle = 1;
    } else {
        // Gmainwindow_ddu is also in kScreens, so home_key_default would hide it as well.
        ui->Gmainwindow_ddu->hide();
        home_key_default();
        screen_toggle = 0;
        // grpbox_setvisible lowered lang_icon, so it is raised here to sit over the classic home
        // again.
        ui->lang_icon->raise();
    }
}

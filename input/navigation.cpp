#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "default_var.h"
#include "equipment_settings.h"
#include "input_globals.h"
#include "input_tables.h"
#include "mainwindow_globals.h"
#include "screen_id.h"
#include "shell_globals.h"

#include <QAbstractButton>

namespace {

// Selected_DDU_Type of a display without the Pixy screen: no layout toggle in the home ring.
constexpr int kScreenRmsPixyDisable = 3;

} // namespace

// The tick asks for the pages by name on every pass: a search of the whole form each time
// would cost more than the rest of an idle tick.
QWidget *MainWindow::formWidget(const char *name) const
{
    if (QWidget *known = formWidgetsFound.value(QByteArray::fromRawData(name, qstrlen(name))))
        return known;
    QWidget *widget = findChild<QWidget *>(QLatin1String(name));
    if (widget)
        formWidgetsFound.insert(QByteArray(name), widget);
    else
        qWarning("operator input: the form has no widget %s", name);
    return widget;
}

QAbstractButton *MainWindow::formButton(const char *name) const
{
    return qobject_cast<QAbstractButton *>(formWidget(name));
}

void MainWindow::restyle(const StyleResetTable &reset)
{
    for (int p = 0; p < reset.partCount; ++p) {
        const ResetPart &part = reset.parts[p];
        for (int i = 0; i < part.widgets.count; ++i) {
            if (QWidget *widget = formWidget(part.widgets[i]))
                widget->setStyleSheet(*part.style);
        }
    }
    const int tab = key_press_select_key;
    if (tab >= 1 && tab <= reset.selectableTabs.count) {
        if (QWidget *widget = formWidget(reset.selectableTabs[tab - 1]))
            widget->setStyleSheet(Key_menutab_select_Style);
    }
}

// Runs a slot of another screen by name; it is called at once, as a direct call would be.
void MainWindow::callScreenSlot(const char *slot)
{
    QMetaObject::invokeMethod(this, slot, Qt::DirectConnection);
}

void MainWindow::callScreenSlot(const char *slot, int row, int column)
{
    QMetaObject::invokeMethod(this, slot, Qt::DirectConnection, Q_ARG(int, row), Q_ARG(int, column));
}

// Presses a button as the driver would: drawn pressed now, its slot a moment later. The
// home button closes every screen of both layouts at once, so that no input meets a
// screen that was left.
void MainWindow::pressButton(QAbstractButton *button)
{
    if (!button)
        return;
    if (button == ui->home) {
        screen_id = home_enum;
        grpbox_setvisible();
    }
    button->animateClick();
}

// The home screen opens with the focus on `home`, whatever other key came with the one
// that led here.
void MainWindow::goHome()
{
    screen_id = home_enum;
    grpbox_setvisible();
    on_home_clicked();
    Keyboard_Key_Presssed_Reset();
    Keyboard_Key_Global_Reset();
    Key_Pressed_Function();
}

void MainWindow::moveFocusInRing()
{
    if (Keyboard_Down_Pressed) {
        if (++key_press_count > key_max)
            key_press_count = key_min;
    } else if (Keyboard_UP_Pressed) {
        if (--key_press_count < key_min)
            key_press_count = key_max;
    }
}

// GUI thread: the tick for pending keys, every screen opener for its first focus.
void MainWindow::Key_Pressed_Function()
{
    if (Keyboard_Home_Pressed) {
        Keyboard_Key_Presssed_Reset();
        goHome();
    } else if (Keyboard_Menu_Pressed) {
        Keyboard_Key_Presssed_Reset();
        callScreenSlot("on_menu_clicked");
    } else {
        runNavigationBlock();
    }
    Keyboard_Key_Presssed_Reset();
}

// The first block whose screen is open takes the keys; pop-ups stand before the screens
// they cover.
void MainWindow::runNavigationBlock()
{
    const bool message = ui->Gmessage->isVisible();
    const struct {
        bool open;
        void (MainWindow::*run)();
    } blocks[] = {
        {ui->Gfault->isVisible(), &MainWindow::navigatePopup},
        {ui->Ginfo->isVisible(), &MainWindow::navigatePopup},
        {ui->Gpassword->isVisible(), &MainWindow::navigatePasswordPad},
        {message && Dialog_Box_YESNO_Enable == 0, &MainWindow::navigateMessageOk},
        {message && Dialog_Box_YESNO_Enable == 1, &MainWindow::navigateMessageYesNo},
        {ui->G_softupdate->isVisible(), &MainWindow::navigateSoftwareUpdate},
        {ui->Gsub_system->isVisible() && ui->t_browseloco->isVisible(), &MainWindow::navigateSubsystemBrowser},
        {ui->Gmenu_diagnosis->isVisible(), &MainWindow::navigateDiagnosisProcessors},
        {ui->Gdiagnostics->isVisible(), &MainWindow::navigateDiagnosisRecords},
        {ui->Gdiag_details->isVisible(), &MainWindow::navigateDiagnosisDetails},
        {ui->G_DDSscreen->isVisible(), &MainWindow::navigateDiagnosticEvents},
        {we_are_in_home == 1, &MainWindow::navigateHome},
        {ui->menu_screen->isVisible(), &MainWindow::navigateDriverMenu},
        {shownMenuPage(true) >= 0, &MainWindow::navigateMenuDataPage},
        {shownMenuPage(false) >= 0, &MainWindow::navigateMenuOtherPage},
        {shownProcessRing() != nullptr, &MainWindow::navigateProcessInfo},
        {ui->Gmaint_mvbvarsel->isVisible(), &MainWindow::navigateSignalSetDisplay},
        {shownBrowserPopup() != nullptr, &MainWindow::navigateBrowserPopup},
        {shownMaintenanceRing() != nullptr, &MainWindow::navigateMaintenancePage},
        {locoPageKeysApply(), &MainWindow::navigateLocoPage},
        {ui->Gdatetime->isVisible(), &MainWindow::navigateDateTime},
    };
    for (const auto &block : blocks) {
        if (block.open) {
            (this->*block.run)();
            return;
        }
    }
}

// Fault and information pop-ups: ESC leaves them for the home screen, unacknowledged.
void MainWindow::navigatePopup()
{
    if (Keyboard_ESC_Pressed)
        goHome();
}

// Security pad: positions 1 to 12, 0 when no key has the focus.
void MainWindow::navigatePasswordPad()
{
    constexpr int kDigitKeys = 10;
    if (Keyboard_ESC_Pressed)
        ui->pwd_close_button->click();
    key_min = 1;
    key_max = passwordPadRing.count;
    moveFocusInRing();
    if (key_press_count < key_min || key_press_count > key_max)
        return;
    QAbstractButton *key = formButton(passwordPadRing[key_press_count - 1]);
    restyle(passwordPadReset);
    if (key)
        key->setStyleSheet(Password_Button_Style_Border);
    if (!Keyboard_Enter_Pressed)
        return;
    if (key_press_count <= kDigitKeys) {
        pressButton(key);
        key_press_count = 0;
    } else {
        restyle(passwordPadReset);
        pressButton(key);
    }
}

void MainWindow::navigateMessageOk()
{
    if (Keyboard_Enter_Pressed)
        pressButton(ui->ok);
}

void MainWindow::navigateMessageYesNo()
{
    key_min = 0;
    key_max = messageYesNoRing.count - 1;
    moveFocusInRing();
    Dialog_Ok_No_Reset();
    if (key_press_count < key_min || key_press_count > key_max)
        return;
    QAbstractButton *button = formButton(messageYesNoRing[key_press_count]);
    if (button)
        button->setStyleSheet(Key_submenu_border_Style);
    if (Keyboard_Enter_Pressed)
        pressButton(button);
}

// Software update box: one ring over its five buttons; ESC does nothing.
void MainWindow::navigateSoftwareUpdate()
{
    key_min = 0;
    key_max = softwareUpdateRing.count - 1;
    moveFocusInRing();
    maintenance_softwareupdate_reset();
    if (key_press_count < key_min || key_press_count > key_max)
        return;
    QAbstractButton *button = formButton(softwareUpdateRing[key_press_count]);
    if (button)
        button->setStyleSheet(Key_submenu_select_border_Style);
    if (Keyboard_Enter_Pressed)
        pressButton(button);
}

// Home screens: one ring over the header buttons; the hidden layout toggle closes it
// unless the display has no Pixy screen.
void MainWindow::navigateHome()
{
    key_min = 0;
    key_max = Selected_DDU_Type == kScreenRmsPixyDisable ? homeRing.count - 2 : homeRing.count - 1;
    moveFocusInRing();
    Main_Menu_Button_Color_Reset();
    if (key_press_count < key_min || key_press_count > key_max)
        return;
    QAbstractButton *button = formButton(homeRing[key_press_count]);
    if (key_press_count == 0) {
        ui->home->setStyleSheet(key_menu_border_select_Style);
    } else {
        ui->home->setStyleSheet(key_menu_select_Style);
        if (button)
            button->setStyleSheet(Key_menu_border_Style);
    }
    if (Keyboard_Enter_Pressed)
        pressButton(button);
}

void MainWindow::Keyboard_Key_Global_Reset()
{
    key_press_count = 0;
    Keyboard_Enter_Pressed = false;
    Keyboard_ESC_Pressed = false;
}

void MainWindow::Keyboard_Key_Presssed_Reset()
{
    for (bool *flag : {&Keyboard_ESC_Pressed, &Keyboard_Home_Pressed, &Keyboard_Menu_Pressed,
                       &Keyboard_Pixy_Clear_Pressed, &Keyboard_Pixy_Brightness_Pressed,
                       &Keyboard_Pixy_Brightness_UP_Pressed, &Keyboard_Pixy_Brightness_Down_Pressed,
                       &Keyboard_UP_Pressed, &Keyboard_Down_Pressed, &Keyboard_Enter_Pressed,
                       &Keyboard_Pixy_Home_Pressed, &Keyboard_Pixy_UP_Pressed,
                       &Keyboard_Pixy_Down_Pressed, &Keyboard_Pixy_Enter_Pressed})
        *flag = false;
}

void MainWindow::Dialog_Ok_No_Reset() { restyle(dialogOkNoReset); }
void MainWindow::Main_Menu_Button_Color_Reset() { restyle(mainMenuReset); }
void MainWindow::Menu_DDU_Button_Color_Reset() { restyle(menuDduReset); }
void MainWindow::Process_Info_Menu_Button_Color_Reset() { restyle(processInfoMenuReset); }
void MainWindow::Datetime_Button_Color_Reset() { restyle(datetimeReset); }
void MainWindow::Subsystem_Button_Color_Reset() { restyle(subsystemReset); }
void MainWindow::Diagnosis_Sub_Menu_Reset() { restyle(diagnosisSubMenuReset); }
void MainWindow::diagnosis_color_reset() { restyle(diagnosisReset); }
void MainWindow::diagnosis_details_color_reset() { restyle(diagnosisDetailsReset); }
void MainWindow::diagnosisprocess_display_color_reset() { restyle(diagnosticProcessReset); }
void MainWindow::DDUConfig_color_reset() { restyle(dduConfigReset); }
void MainWindow::maintenance_color_reset() { restyle(maintenanceReset); }
void MainWindow::maintenance_display_color_reset() { restyle(maintenanceDisplayReset); }
void MainWindow::maintenance_softwareupdate_reset() { restyle(softwareUpdateReset); }
void MainWindow::maintenance_telegram_color_reset() { restyle(telegramReset); }
void MainWindow::maintenance_freshness_color_reset() { restyle(freshnessReset); }
void MainWindow::maintenance_variable_color_reset() { restyle(variableReset); }
void MainWindow::maintenance_loadsave_color_reset() { restyle(loadSaveReset); }
void MainWindow::Mvbvariables_Telegram_Filter_Color_Reset() { restyle(telegramFilterReset); }
void MainWindow::maintenance_loco_color_reset() { restyle(locoReset); }

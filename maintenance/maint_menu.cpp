#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "bus_shared.h"
#include "default_var.h"
#include "maint_styles.h"
#include "mainwindow_globals.h"
#include "password_pad.h"
#include "picture.h"
#include "screen_id.h"
#include "shell_globals.h"

#include <QAbstractButton>
#include <QLabel>

const QString maintSideMenuStyle =
    QStringLiteral("font: 75 20pt DejaVu Sans;background-color: rgb(41, 36, 36);color: rgb(122, 122, 122);");
const QString maintSideMenuSelectedStyle =
    QStringLiteral("font: 75 20pt DejaVu Sans;background-color: rgb(40, 90, 102);color: rgb(122, 122, 122);");

namespace {

const QRect kPageBox(2, 52, 1020, 714);
const QRect kSideMenuBox(795, 52, 227, 630);
const QRect kFooterBox(2, 681, 1020, 85);

// The side menu, top to bottom; "Close" shares the place of "Loco" and stays hidden.
struct SideMenuEntry {
    QPushButton *Ui_MainWindow::*button;
    const char *text;
    QRect rect;
};
const SideMenuEntry kMaintSideMenu[] = {
    {&Ui_MainWindow::ddulogging, "DDU Configure", {5, 5, 217, 53}},
    {&Ui_MainWindow::ddudisplay, "DDU Display", {5, 63, 217, 53}},
    {&Ui_MainWindow::mvbtelegram, "MVB Telegram", {5, 121, 217, 53}},
    {&Ui_MainWindow::mvbfreshness, "MVB Freshness", {5, 179, 217, 53}},
    {&Ui_MainWindow::mvbvariables, "MVB Variables", {5, 237, 217, 53}},
    {&Ui_MainWindow::system, "System", {5, 514, 217, 53}},
    {&Ui_MainWindow::loco, "Loco", {5, 572, 217, 53}},
    {&Ui_MainWindow::close, "Close", {5, 572, 217, 53}},
};

// Footer labels whose place the frame sets; their contents come with the tick.
struct FooterPlace {
    QLabel *Ui_MainWindow::*label;
    QRect rect;
};
const FooterPlace kFooter[] = {
    {&Ui_MainWindow::maint_loco_img1, {15, 30, 145, 50}},
    {&Ui_MainWindow::maint_loco_img2, {170, 30, 145, 50}},
    {&Ui_MainWindow::maint_locono1, {60, 38, 75, 20}},
    {&Ui_MainWindow::maint_locono2, {215, 38, 75, 20}},
    {&Ui_MainWindow::maint_cab1, {25, 50, 41, 21}},
    {&Ui_MainWindow::maint_dducab, {500, 30, 141, 35}},
    {&Ui_MainWindow::maint_date, {700, 30, 200, 30}},
    {&Ui_MainWindow::maint_time, {880, 30, 130, 30}},
};
const QString kConfiguredCabStyle =
    QStringLiteral("font: 100 22pt DejaVu Sans;border:rgb(0, 0,0);color: rgb(122, 122, 122);");

} // namespace

bool MainWindow::maintenanceAccessOpen() const
{
    return !DDU_Maintenance_Password_lock;
}

// The header button MAINTENANCE: the pad while access is locked, else the menu at once.
// The pad takes the screen number of the maintenance entry whichever way it was asked
// for, so that touches reach its keys and not the screen under it.
void MainWindow::on_maintenance_clicked()
{
    ui->close->hide();
    if (!maintenanceAccessOpen()) {
        if (screen_id != maint_enum) {
            screen_id_old = screen_id;
            screen_id = maint_enum;
        }
        openPasswordPad(PasswordPad_enum_Maintenance, QStringLiteral("MAINTENANCE"), kPadPrompt);
        return;
    }
    toggle_disable();
    timer_increment = 0;
    maintenance();
}

// The whole frame, on the DDU Display page.
void MainWindow::maintenance()
{
    if (!maintenanceAccessOpen())
        return;
    ui->maintenance->setIcon(QIcon(dduPixmap(Dir_rms_img_UnLock)));
    ui->maintenance->setIconSize(QSize(17, 17));
    ddu_display();
}

void MainWindow::on_system_clicked() { maintenance(); }

void MainWindow::maint_change_buttoncolor()
{
    for (const SideMenuEntry &entry : kMaintSideMenu)
        (ui->*entry.button)->setStyleSheet(maintSideMenuStyle);
    for (QPushButton *unit : {ui->ddu_flg1, ui->ddu_hbb1, ui->ddu_stb1, ui->ddu_slg1, ui->ddu_hbb2,
                              ui->ddu_stb2, ui->ddu_slg2})
        unit->setStyleSheet(maintSideMenuStyle);
}

void MainWindow::Show_File_cab()
{
    switch (Selected_CAB_Type) {
    case 1: ui->maint_dducab->setText(QStringLiteral("CAB 1")); break;
    case 2: ui->maint_dducab->setText(QStringLiteral("CAB 2")); break;
    default: ui->maint_dducab->setText(QStringLiteral("NO CAB")); break;
    }
}

// GUI thread. Every page of the maintenance menu opens through here, so none opens
// while access is locked: then nothing changes and the result is false.
bool MainWindow::openMaintenancePage(QWidget *page, int screen, QAbstractButton *sideButton,
                                     const std::function<void()> &layOut)
{
    if (!maintenanceAccessOpen())
        return false;
    screen_id_old = screen_id;
    screen_id = screen;
    maint_change_buttoncolor();
    if (sideButton)
        sideButton->setStyleSheet(maintSideMenuSelectedStyle);
    ui->system->setStyleSheet(maintSideMenuSelectedStyle);
    grpbox_setvisible();
    page->show();
    page->raise();
    page->setGeometry(kPageBox);
    layOutMaintenanceFrame();
    if (layOut)
        layOut();
    Keyboard_Key_Global_Reset();
    Key_Pressed_Function();
    return true;
}

// Side menu and footer above the page, laid out anew at each opening.
void MainWindow::layOutMaintenanceFrame()
{
    ui->Gmaint_menu->show();
    ui->Gmaint_footer->show();
    ui->Gmaint_menu->raise();
    ui->Gmaint_footer->raise();
    ui->Gmaint_menu->setGeometry(kSideMenuBox);
    ui->Gmaint_footer->setGeometry(kFooterBox);
    for (const SideMenuEntry &entry : kMaintSideMenu) {
        (ui->*entry.button)->setGeometry(entry.rect);
        (ui->*entry.button)->setText(QLatin1String(entry.text));
    }
    for (const FooterPlace &place : kFooter)
        (ui->*place.label)->setGeometry(place.rect);
    ui->maint_cab1->show();
    ui->maint_dducab->setStyleSheet(kConfiguredCabStyle);
    ui->maint_dducab->show();
    Show_File_cab();
}

#include "mainwindow.h"

#include "equipment_settings.h"

#include <QCoreApplication>

void MainWindow::read_DDUlogin_file()
{
    readEquipmentSettings(equipmentSettingsPath());
}

void MainWindow::DDUloggin_file()
{
    saveEquipmentSettings(equipmentSettingsPath());
}

void MainWindow::on_exit_app_clicked()
{
    QCoreApplication::quit();
}

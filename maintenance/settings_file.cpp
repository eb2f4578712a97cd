#include "mainwindow.h"

#include "equipment_settings.h"

void MainWindow::read_DDUlogin_file()
{
    readEquipmentSettings(equipmentSettingsPath());
}

void MainWindow::DDUloggin_file()
{
    saveEquipmentSettings(equipmentSettingsPath());
}

#include "mainwindow.h"

#include "equipment_settings.h"

void MainWindow::read_DDUlogin_file()
{
    readEquipmentSettings(equipmentSettingsPath());
}

// The choice is in force at once; the ERROR box tells the user that it will not outlive a
// restart (the old file stays whole).
void MainWindow::DDUloggin_file()
{
    if (!saveEquipmentSettings(equipmentSettingsPath()))
        Dialog_Box(tr("Settings not saved"), 1);
}

/*
 * Reads the port table from the file portTablePath() names.
 */
#include "mainwindow.h"

#include "mvb_monitor.h"

void MainWindow::Read_Port_Data_BUFFER()
{
    readPortTable(portTablePath());
}

// Openers of the maintenance pages whose screens are not in the display yet. Each keeps
// the access guard and leaves the screen on show as it is, with its own number, so that
// keys and touches go on working there. A page that arrives replaces its opener here by
// its own definition in its own file.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "screen_id.h"
#include "shell_globals.h"

// The screen number goes back to the maintenance page on show: a pad stage may have set
// the number of a page that does not open.
void MainWindow::stayOnShownPage()
{
    if (!maintenanceAccessOpen())
        return;
    if (ui->Gmaint_ddulogin->isVisible())
        screen_id = dduconfigure_enum;
    else if (ui->Gmaint_ddudisp->isVisible())
        screen_id = ddudisplay_enum;
}

// Side menu.
void MainWindow::on_mvbvariables_clicked() { stayOnShownPage(); }

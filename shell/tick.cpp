#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "ddu_raw_data.h"
#include "default_var.h"
#include "mainwindow_globals.h"
#include "picture.h"
#include "shell_globals.h"
#include "store_lock.h"
#include "table_cells.h"


// GUI thread. Holds the store lock for the whole tick: the event records and the live
// signal-set texts are written by the worker threads.
void MainWindow::guiupdate_fun()
{
    StoreLock lock;
    touchscreen_check();
    countDownTouchLockout();
    updateEventTable();
    expireBrightnessPopup();
    serial_check();
    updateClocks();
    lockMaintenanceWhenIdle();
    dispatchPendingKey();
    updateFaultMessages();
    updateHomeScreens();
    updateProcessInfoPages();
    updateMenuPages();
    updateMaintenancePage();
}

// Rows of the diagnostic event list whose event changed; a change while the list is
// hidden is written when it is shown again.
void MainWindow::updateEventTable()
{
    if (!ui->G_DDSscreen->isVisible())
        return;
    QTableWidget *table = ui->t_DDStable;
    for (int k = 0; k < 4; ++k) {
        DDU_RAW_DATA_struct &record = DDU_RAW_DATA[k];
        if (record.event_number_new == record.event_number_old)
            continue;
        const QString texts[] = {record.event_number, record.DateTime, record.Proc,
                                 record.FaultMessage};
        for (int col = 0; col < 4; ++col) {
            auto *item = new QTableWidgetItem(texts[col]);
            styleMonitorItem(item, 20, Qt::AlignCenter, QColor(QStringLiteral("#000000")));
            putCell(table, k, col, item);
        }
        record.event_number_old = record.event_number_new;
    }
}

// The pop-up goes on the sixth tick after the last brightness report.
void MainWindow::expireBrightnessPopup()
{
    if (!Brightness_Panel_Enable)
        return;
    if (++brightness_timeout > 5) {
        ui->G_brightness->hide();
        Brightness_Panel_Enable = false;
        brightness_timeout = 0;
    }
}

void MainWindow::updateClocks()
{
    const QDateTime now = wallClock();
    ui->datetime->setText(now.toString(QStringLiteral("dd-MMM-yyyy ")) + QStringLiteral("\n\n   ")
                          + now.toString(QStringLiteral("HH:mm:ss")));
    ui->lddu_date->setText(now.toString(QStringLiteral("dd-MMM-yy")));
    ui->lddu_time->setText(now.toString(QStringLiteral("HH:mm:ss")));
}

// Open maintenance access locks again after more than 2000 ticks (about 1000 s) spent
// outside the maintenance pages; time on those pages does not count.
void MainWindow::lockMaintenanceWhenIdle()
{
    if (DDU_Maintenance_Password_lock)
        return;
    if (!ui->Gmaint_footer->isVisible())
        ++timer_increment;
    if (timer_increment > 2000) {
        ui->maintenance->setIcon(QIcon(dduPixmap(Dir_rms_img_Lock)));
        ui->maintenance->setIconSize(QSize(13, 17));
        DDU_Maintenance_Password_lock = true;
        timer_increment = 0;
    }
}

void MainWindow::updateMaintenancePage()
{
    if (!ui->Gmaint_footer->isVisible())
        return;
    if (showThreadLives())
        return;
    maintenance_update();
    updateLocoIoPage();
}

#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "ddu_raw_data.h"
#include "default_var.h"
#include "mainwindow_globals.h"
#include "mvbvar_ext.h"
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
    showDemoMark();
}

namespace {

// Places for the demonstration mark where it covers nothing. Each lies on a box and is
// taken only while that box is what the window draws over the whole place, so that a box
// left open beneath another screen does not count: the gap between the keyboard's text
// line and its close key; below the fault message and below the driver advice, left of
// their buttons, room those pop-ups have over the full-screen home; the gap in the
// maintenance side menu, and the same gap in the unit menu that the loco I/O pages lay
// over it; the empty lower line of the full-screen home's brake-cylinder panel. On every
// other screen the classic strip, where its four lamp cells meet.
struct DemoMarkPlace {
    const char *box; // nullptr: the classic strip, when no box is on top at its place
    QRect rect;      // in the window
    bool inBox;      // in the box instead: the keyboard sits at the top or the bottom
};
const DemoMarkPlace kDemoMarkPlaces[] = {
    {"keypad_groupbox", QRect(878, 14, 80, 34), true},
    {"Gfault", QRect(25, 588, 116, 38), false},
    {"Gfaultdriveradvice", QRect(25, 588, 116, 38), false},
    {"Gmaint_menu", QRect(818, 434, 180, 40), false},
    {"Gmaint_vcumenu", QRect(818, 434, 180, 40), false},
    {"Gmainwindow_ddu", QRect(625, 600, 116, 30), false},
    {nullptr, QRect(878, 653, 116, 38), false},
};
const QString kDemoMarkStyle = QStringLiteral(
    "color: rgb(230, 172, 0);background-color: rgb(0, 0, 0);border: 1px solid rgb(230, 172, 0);"
    "font: 75 20pt DejaVu Sans;");

// Whether `box` is what `window` draws on top at the corners and the centre of `rect`.
// Boxes left open beneath another screen do not count.
bool isOnTop(const QWidget *window, const QWidget *box, const QRect &rect)
{
    for (const QPoint &at : {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight(), rect.center()}) {
        const QWidget *top = window->childAt(at);
        if (top != box && !box->isAncestorOf(top))
            return false;
    }
    return true;
}

} // namespace

// GUI thread, every tick: while the bus thread writes its demonstration data sets in
// place of the bus's values, every screen says so.
void MainWindow::showDemoMark()
{
    if (!demoMark) {
        demoMark = new QLabel(ui->centralWidget);
        demoMark->setObjectName(QStringLiteral("demo_mark"));
        demoMark->setAlignment(Qt::AlignCenter);
        demoMark->setStyleSheet(kDemoMarkStyle);
        // Not seen by childAt, which finds what the screen itself draws under the mark.
        demoMark->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    if (!MVB_DDU_Internal_Simulation) {
        demoMark->hide();
        return;
    }
    QRect place;
    for (const DemoMarkPlace &candidate : kDemoMarkPlaces) {
        place = candidate.rect;
        if (!candidate.box)
            break;
        const QWidget *box = formWidget(candidate.box);
        if (candidate.inBox)
            place.translate(box->pos());
        if (isOnTop(ui->centralWidget, box, place))
            break;
    }
    demoMark->setGeometry(place);
    demoMark->setText(tr("DEMO"));
    demoMark->show();
    demoMark->raise();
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

// The clocks of both home screens and the maintenance footer. They show whole seconds:
// the time is read once a tick and written out only when its second changes, and a label
// whose text stays the same is not repainted.
void MainWindow::updateClocks()
{
    const QDateTime now = wallClock();
    const qint64 second = now.date().toJulianDay() * 86400 + now.time().msecsSinceStartOfDay() / 1000;
    if (second != clockTexts.second) {
        clockTexts.second = second;
        clockTexts.date = now.toString(QStringLiteral("dd-MMM-yyyy"));
        clockTexts.shortDate = now.toString(QStringLiteral("dd-MMM-yy"));
        clockTexts.time = now.toString(QStringLiteral("HH:mm:ss"));
        clockTexts.dateOverTime = clockTexts.date + QStringLiteral(" \n\n   ") + clockTexts.time;
    }
    ui->datetime->setText(clockTexts.dateOverTime);
    ui->lddu_date->setText(clockTexts.shortDate);
    ui->lddu_time->setText(clockTexts.time);
    ui->maint_date->setText(clockTexts.date);
    ui->maint_time->setText(clockTexts.time);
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

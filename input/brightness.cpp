/*
 * Handles the keypad's brightness reports. Brightness_Check records the level in the shared
 * brightness globals and raises a pending flag. On the tick, dispatchPendingKey draws the
 * brightness bar through Brightness and clears that flag, unless a navigation key is pending.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "default_var.h"
#include "input_globals.h"
#include "picture.h"
#include "shell_globals.h"

// GUI thread. Records a brightness report of the keypad: 1 to 7 manual levels, 8 the
// automatic level 1, 9 the automatic level 7.
void MainWindow::Brightness_Check(int br_level)
{
    // Every call, even with a level outside 1 to 9, restarts the timeout and enables the panel;
    // only the step, the mode and the pending flag depend on the level.
    brightness_timeout = 0;
    Brightness_Panel_Enable = true;
    if (br_level >= 1 && br_level <= 7) {
        Brightness_Step = br_level;
        Brightness_Automatic_Enable = false;
    } else if (br_level == 8 || br_level == 9) {
        // The two automatic codes map onto the ends of the manual scale: 9 gives step 7 with
        // automatic on.
        Brightness_Step = br_level == 8 ? 1 : 7;
        Brightness_Automatic_Enable = true;
    }
    if (br_level >= 1 && br_level <= 9)
        Keyboard_Pixy_Brightness_Pressed = true;
}

void MainWindow::Brightness()
{
    // Bar value of levels 1 to 7.
    static const int kPercent[] = {30, 40, 50, 60, 70, 80, 100};
    if (Brightness_Step >= 1 && Brightness_Step <= 7) {
        // Step 7 reads kPercent[6], which is 100. A step outside 1 to 7 leaves the bar and its
        // label as they were.
        const int percent = kPercent[Brightness_Step - 1];
        ui->bright_progressBar->setValue(percent);
        ui->brightness_value->setText(QString::number(percent) + QLatin1Char('%'));
    }
    if (screen_toggle == 0)
        ui->G_brightness->setGeometry(250, 150, 320, 50);
    else
        ui->G_brightness->setGeometry(600, 235, 320, 50);
    ui->G_brightness->show();
    ui->G_brightness->raise();
    ui->brightness_image->setPixmap(dduPixmap(Brightness_Automatic_Enable ? Dir_rms_img_Autobrightness
                                                                          : Dir_rms_img_brightness));
    ui->brightness_image->setGeometry(5, 4, 45, 45);
    ui->brightness_image->show();
    ui->bright_progressBar->setGeometry(48, 11, 200, 30);
    ui->bright_progressBar->show();
    ui->brightness_value->setGeometry(250, 10, 65, 30);
    ui->brightness_value->show();
}

// Step of the tick: a navigation key wins over a brightness report parsed in the same tick.
void MainWindow::dispatchPendingKey()
{
    if (Keyboard_ESC_Pressed || Keyboard_Home_Pressed || Keyboard_Menu_Pressed
        || Keyboard_UP_Pressed || Keyboard_Down_Pressed || Keyboard_Enter_Pressed
        || Keyboard_Pixy_UP_Pressed || Keyboard_Pixy_Down_Pressed) {
        // The brightness flag is cleared only in the other branch, the one that draws the bar.
        Key_Pressed_Function();
    } else if (Keyboard_Pixy_Brightness_Pressed) {
        Brightness();
        Keyboard_Pixy_Brightness_Pressed = false;
    }
}

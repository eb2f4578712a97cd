/*
 * Shows a modal message box over a full-screen blur layer and handles its two buttons. Dialog_Box
 * saves the screen underneath in screen_id_old, takes header, icon, text position and buttons from
 * the kind table, and sets Dialog_Box_YESNO_Enable for the question kind. on_ok_clicked and
 * on_no_clicked both close through closeMessageBox, which restores screen_id_old. OK on a
 * confirmed question writes the signal set. masterslave_flag runs a two-step restart: the first OK
 * opens an information box, and that box's OK exits and reboots.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "command_runner.h"
#include "default_var.h"
#include "diag_globals.h"
#include "input_globals.h"
#include "mainwindow_globals.h"
#include "picture.h"
#include "screen_id.h"
#include "shell_globals.h"

namespace {

// One row per message kind: header text, the icon path passed to dduPixmap, the text's x position,
// and whether the box shows YES and NO.
struct MessageKind {
    const char *header;
    const QString *icon;
    int textX;
    bool question;
};

// Kinds 1 to 3: error, information, question.
const MessageKind kMessageKinds[] = {
    {"ERROR", &Dir_rms_img_DialogFault, 60, false},
    {"INFORMATION", &Dir_rms_img_DialogInfo, 60, false},
    {"CONFIRMATION", &Dir_rms_img_DialogWarning, 80, true},
};

} // namespace

// The blur, frame and text are set for any msg_id. Header, icon and buttons are set only for kinds
// 1 to 3, e.g. 3 gives row 2, CONFIRMATION, text at x 80.
void MainWindow::Dialog_Box(QString msg1, int msg_id)
{
    // A box opened from the box's own OK keeps the screen that lies under both.
    if (screen_id != error_diagmessage_enum)
        screen_id_old = screen_id;
    screen_id = error_diagmessage_enum;
    ui->Gpassword_blur->setGeometry(0, 0, 1024, 768);
    ui->Gpassword_blur->show();
    ui->Gpassword_blur->raise();
    ui->Gmessage->setGeometry(264, 259, 490, 250);
    ui->Gmessage->show();
    ui->Gmessage->raise();
    ui->err_header->setGeometry(3, 2, 484, 40);
    ui->err_txt->setText(msg1);
    ui->img->setGeometry(15, 80, 70, 70);

    // Any other id leaves the header, icon, buttons and Dialog_Box_YESNO_Enable as an earlier box
    // left them.
    if (msg_id < 1 || msg_id > 3)
        return;
    const MessageKind &kind = kMessageKinds[msg_id - 1];
    // A question starts with a fresh key count.
    if (kind.question)
        key_press_count = 0;
    ui->img->setPixmap(dduPixmap(*kind.icon));
    ui->err_header->setText(QLatin1String(kind.header));
    ui->err_txt->setGeometry(kind.textX, 80, 400, 60);
    if (kind.question) {
        ui->no->show();
        ui->ok->setGeometry(135, 180, 100, 50);
        ui->no->setGeometry(255, 180, 100, 50);
        ui->ok->setText(QStringLiteral("YES"));
        ui->no->setText(QStringLiteral("NO"));
    } else {
        ui->no->hide();
        ui->ok->setGeometry(195, 180, 100, 50);
        ui->ok->setText(QStringLiteral("OK"));
    }
    // on_ok_clicked reads this to tell a YES from a plain OK.
    Dialog_Box_YESNO_Enable = kind.question ? 1 : 0;
}

// Back to the screen that lay under the box.
void MainWindow::closeMessageBox()
{
    ui->Gpassword_blur->hide();
    ui->Gmessage->hide();
    screen_id = screen_id_old;
}

void MainWindow::on_ok_clicked()
{
    // Read before the next line clears confirm_flag.
    const bool replaceSignalSet = Dialog_Box_YESNO_Enable == 1 && confirm_flag == 1;
    confirm_flag = 0;
    closeMessageBox();
    Dialog_Box_YESNO_Enable = 0;
    // The focus is painted again on the screen that lay under the box.
    if (diag_flag == 1) {
        leaveEmptyDiagnosisList();
    } else {
        key_press_count = 0;
        Keyboard_Enter_Pressed = false;
        Keyboard_ESC_Pressed = false;
        Key_Pressed_Function();
    }

    // Only after YES on a box whose confirm_flag was set: file_write's result goes to
    // reportSetWritten.
    if (replaceSignalSet)
        reportSetWritten(file_write());

    // 1 opens the information box and moves to 2. The OK of that box then finds 2, exits the
    // application and reboots.
    if (masterslave_flag == 1) {
        masterslave_flag = 2;
        Dialog_Box(QStringLiteral("Calibration screen will appear after system restart"), 2);
        ui->err_txt->setStyleSheet(QStringLiteral(
            "font-size: 14px;background-color: rgba(0,0,0,0);border-color: rgba(0,0,0,0);"));
    } else if (masterslave_flag == 2) {
        on_exit_app_clicked();
        CommandRunner::run(QStringLiteral("reboot"), {});
        masterslave_flag = 0;
    }
}

// NO also cancels a pending restart sequence by clearing masterslave_flag.
void MainWindow::on_no_clicked()
{
    closeMessageBox();
    masterslave_flag = 0;
    confirm_flag = 0;
    Dialog_Box_YESNO_Enable = 0;
    Keyboard_Key_Global_Reset();
    Key_Pressed_Function();
}

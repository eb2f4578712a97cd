#include "password_pad.h"

#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "access_codes.h"
#include "default_var.h"
#include "input_globals.h"
#include "mainwindow_globals.h"
#include "screen_id.h"
#include "shell_globals.h"

#include <QDebug>

#include <exception>

int PasswordPad_Stage = PasswordPad_enum_Rest;
bool password_style_changed = false;

const char *const kPadPrompt = "Please enter security code and use OK button\nUse C button to clear or cancel";
const char *const kPadPromptSoftwareUpdate =
    "Please enter security code and click OK. \n(Use C button to clear or cancel)";

namespace {

// Read once at start; never logged or shown.
AccessCodes accessCodes;

// One point smaller than the form's: in this display's fonts the 17 pt prompt runs past
// the pad's edge.
const QString kPromptStyle =
    QStringLiteral("font: 75 16pt \"Sans\";\ncolor: rgb(0, 0, 0);\nborder-color: rgb(94,93,88);");
const QRect kOverlay(0, 0, 1024, 768);
const QRect kPad(307, 95, 410, 540);
const QRect kEntryField(34, 110, 342, 50);
const QRect kPrompt(10, 55, 394, 50);
const QRect kPadHeader(1, 1, 408, 50);
const QRect kDivider(1, 51, 409, 1);
const QRect kPadCloseKey(367, 7, 35, 35);
const QSize kKeySize(112, 87);
constexpr int kKeyColumns = 3;
constexpr int kFirstKeyX = 35;
constexpr int kKeyPitchX = 115;
constexpr int kFirstKeyY = 170;
constexpr int kKeyPitchY = 90;

// Slots of the ten digit keys, by digit.
using DigitSlot = void (MainWindow::*)();
const DigitSlot kDigitSlots[] = {
    &MainWindow::key_clicked0, &MainWindow::key_clicked1, &MainWindow::key_clicked2,
    &MainWindow::key_clicked3, &MainWindow::key_clicked4, &MainWindow::key_clicked5,
    &MainWindow::key_clicked6, &MainWindow::key_clicked7, &MainWindow::key_clicked8,
    &MainWindow::key_clicked9,
};

} // namespace

// The pad's keys in the order of its grid, row by row.
QList<QAbstractButton *> MainWindow::passwordPadKeys() const
{
    return {ui->b_key1, ui->b_key2, ui->b_key3, ui->b_key4, ui->b_key5, ui->b_key6,
            ui->b_key7, ui->b_key8, ui->b_key9, ui->b_keyC, ui->b_key0, ui->b_keyOK};
}

// Start-up: lays out and wires the pad once and reads the access codes.
void MainWindow::password_setup()
{
    accessCodes = readAccessCodes(accessCodesPath());
    const QList<QAbstractButton *> keys = passwordPadKeys();
    for (int i = 0; i < keys.size(); ++i) {
        keys[i]->setGeometry(QRect(QPoint(kFirstKeyX + kKeyPitchX * (i % kKeyColumns),
                                          kFirstKeyY + kKeyPitchY * (i / kKeyColumns)),
                                   kKeySize));
        keys[i]->setStyleSheet(Password_Button_Style);
    }
    const QAbstractButton *digitKeys[] = {ui->b_key0, ui->b_key1, ui->b_key2, ui->b_key3, ui->b_key4,
                                          ui->b_key5, ui->b_key6, ui->b_key7, ui->b_key8, ui->b_key9};
    for (int d = 0; d < 10; ++d)
        connect(digitKeys[d], &QAbstractButton::clicked, this, kDigitSlots[d]);
    connect(ui->b_keyC, &QAbstractButton::clicked, this, &MainWindow::clear_clicked);
    connect(ui->b_keyOK, &QAbstractButton::clicked, this, &MainWindow::enter_clicked);
    screen_id_old = screen_id;
    screen_id = PasswordentryPad_enum;
}

// Opens the pad over the screen on show; the opener has set the stage, the header and
// the masked echo.
void MainWindow::password(QString pwd_msg)
{
    key_press_count = 0;
    password_Reset();
    key_pressure_max = 2;
    ui->Gpassword_blur->show();
    ui->Gpassword_blur->setGeometry(kOverlay);
    ui->Gpassword_blur->raise();
    password_text.clear();
    ui->pwd_text_maint->setText(password_text);
    ui->pwd_text_maint->setStyleSheet(Password_Text_Style);
    ui->pwd_text_maint->setGeometry(kEntryField);
    ui->Gpassword->show();
    ui->Gpassword->raise();
    ui->Gpassword->setGeometry(kPad);
    ui->Gpassword->setStyleSheet(Password_Box_Style);
    ui->pwd_info->setText(pwd_msg);
    ui->pwd_info->setStyleSheet(kPromptStyle);
    ui->pwd_info->setGeometry(kPrompt);
    ui->pwd_header->setGeometry(kPadHeader);
    ui->pwd_header->setStyleSheet(Password_Header_Style);
    ui->pwd_line->setGeometry(kDivider);
    ui->pwd_line->setStyleSheet(Password_Line_Style);
    ui->pwd_close_button->setGeometry(kPadCloseKey);
    ui->pwd_close_button->setText(QStringLiteral("X"));
}

// Sets the stage and header of the pad and opens it with a masked, empty entry.
void MainWindow::openPasswordPad(int stage, const QString &header, const char *prompt)
{
    key_press_count = 0;
    PasswordPad_Stage = stage;
    ui->pwd_header->setText(header);
    ui->pwd_text_maint->setEchoMode(QLineEdit::Password);
    password(QString::fromLatin1(prompt));
}

void MainWindow::password_Reset()
{
    for (QAbstractButton *key : passwordPadKeys())
        key->setStyleSheet(Password_Button_Style);
}

void MainWindow::key_clicked0() { digitKey(0); }
void MainWindow::key_clicked1() { digitKey(1); }
void MainWindow::key_clicked2() { digitKey(2); }
void MainWindow::key_clicked3() { digitKey(3); }
void MainWindow::key_clicked4() { digitKey(4); }
void MainWindow::key_clicked5() { digitKey(5); }
void MainWindow::key_clicked6() { digitKey(6); }
void MainWindow::key_clicked7() { digitKey(7); }
void MainWindow::key_clicked8() { digitKey(8); }
void MainWindow::key_clicked9() { digitKey(9); }

// The first digit after "INVALID PASSWORD" starts a new masked entry.
void MainWindow::digitKey(int digit)
{
    try {
        if (password_style_changed) {
            ui->pwd_text_maint->setEchoMode(QLineEdit::Password);
            ui->pwd_text_maint->setStyleSheet(Password_Text_Style);
            password_style_changed = false;
        }
        password_write(QString::number(digit));
        key_press_count = 0;
    } catch (const std::exception &e) {
        qDebug().noquote() << "Exception" << e.what();
    } catch (...) {
        qDebug().noquote() << "Different kind of Exception";
    }
}

void MainWindow::password_write(QString char_temp)
{
    password_text.append(char_temp);
    ui->pwd_text_maint->setText(password_text);
}

// C removes the last digit and also drops the touches queued meanwhile, so that a
// finger still on the key does not type again.
void MainWindow::clear_clicked()
{
    if (!password_text.isEmpty()) {
        password_text.chop(1);
        ui->pwd_text_maint->setText(password_text);
    }
    RX_COM5_TL_Count = RX_COM5_HR_Count;
    key_pressure = 1;
}

void MainWindow::enter_clicked()
{
    PasswordPad_Operation_Stage(password_text);
}

// The code of the stage must match as a whole: "27361" is as wrong as "273". A settings
// stage opens a page of the maintenance menu and so also needs maintenance access.
void MainWindow::PasswordPad_Operation_Stage(QString password_compare_temp)
{
    const QString *code = nullptr;
    switch (PasswordPad_Stage) {
    case PasswordPad_enum_Maintenance:
        code = &accessCodes.maintenance;
        break;
    case PasswordPad_enum_VCU:
    case PasswordPad_enum_SR:
    case PasswordPad_enum_BUR:
    case PasswordPad_enum_CALIBRATE:
    case PasswordPad_enum_DDU:
    case PasswordPad_enum_softupdate:
        if (maintenanceAccessOpen())
            code = &accessCodes.settings;
        break;
    }
    if (code && password_compare_temp == *code)
        acceptPasswordStage();
    else
        rejectPassword();
    password_text.clear();
}

void MainWindow::acceptPasswordStage()
{
    const int stage = PasswordPad_Stage;
    if (stage == PasswordPad_enum_CALIBRATE)
        masterslave_flag = 1;
    ui->Gpassword->hide();
    ui->Gpassword_blur->hide();
    switch (stage) {
    case PasswordPad_enum_Maintenance:
        // Access opens before the menu is built, so that the menu's guard lets it in.
        DDU_Maintenance_Password_lock = false;
        maintenance();
        break;
    case PasswordPad_enum_VCU: DDU_Maintenance_VCU(); break;
    case PasswordPad_enum_SR: DDU_Maintenance_SR(); break;
    case PasswordPad_enum_BUR: DDU_Maintenance_BUR(); break;
    case PasswordPad_enum_CALIBRATE:
        Dialog_Box(QStringLiteral("Do you want to calibrate"), 3);
        break;
    case PasswordPad_enum_DDU: DDU_Maintenance_CABDDU(); break;
    case PasswordPad_enum_softupdate:
        ui->Gpassword_blur_soft->hide();
        DDU_Maintenance_softupdate();
        break;
    }
    PasswordPad_Stage = PasswordPad_enum_Rest;
    Keyboard_Key_Global_Reset();
    Key_Pressed_Function();
}

// The typed digits are dropped; the field says so in clear red text, the stage stays.
void MainWindow::rejectPassword()
{
    ui->pwd_text_maint->setEchoMode(QLineEdit::Normal);
    ui->pwd_text_maint->clear();
    password_text.clear();
    ui->pwd_text_maint->setText(QStringLiteral("INVALID PASSWORD"));
    ui->pwd_text_maint->setStyleSheet(Password_Error_Style);
    password_style_changed = true;
}

// Back to the screen under the pad. Its number is put right here too, so that the
// keypad's ESC leaves touches working just as the touch on "X" does: screen 23 stands
// for the pad over a screen outside the menu, 26 and 29 for the pad over DDU Configure.
void MainWindow::on_pwd_close_button_clicked()
{
    if (screen_id == maint_enum)
        screen_id = screen_id_old;
    else if (screen_id == dducab_enum || screen_id == softupdate_enum)
        screen_id = dduconfigure_enum;
    key_press_count = 0;
    ui->Gpassword->hide();
    ui->Gpassword_blur->hide();
    Keyboard_Key_Global_Reset();
    Key_Pressed_Function();
}

#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "command_runner.h"
#include "default_var.h"
#include "input_globals.h"
#include "mainwindow_globals.h"
#include "picture.h"
#include "screen_id.h"
#include "settings.h"
#include "shell_globals.h"

#include <QAbstractButton>
#include <QDate>
#include <QLCDNumber>
#include <QTime>

#include <algorithm>

// Index of the selected field, 0 day to 5 second.
int date_time_lcd_color = 0;
// The field values that the last "Set Date/Time" took.
int lcd_int_month = 0;
int lcd_int_day = 0;
int lcd_int_hour = 0;
int lcd_int_min = 0;
int lcd_int_sec = 0;

namespace {

// The six fields in selection order. Each steps within first..last, wrapping; the year
// steps without wrap but stays within what its four digits can show.
struct DateTimeField {
    const char *widget;
    int first;
    int last;
    bool wraps;
};
const DateTimeField kFields[] = {
    {"lcd_day", 1, 31, true},    {"lcd_mnth", 1, 12, true}, {"lcd_year", 0, 9999, false},
    {"lcd_hour", 0, 23, true},   {"lcd_min", 0, 59, true},  {"lcd_sec", 0, 59, true},
};
constexpr int kYearField = 2;
// The years the clock is set to; the date command and the real-time clock take no others.
constexpr int kFirstYear = 1970;
constexpr int kLastYear = 2099;
constexpr int kCommandTimeoutMs = 10000;

const QString kSelectedStyle = QStringLiteral(
    "font: 40pt Ubuntu;color: #ff0000;border-color: rgba(0,0,0,0);background-color:rgba(0,0,0,0);");
const QString kPlainStyle = QStringLiteral(
    "font: 40pt Ubuntu;color: #666666;border-color: rgba(0,0,0,0);background-color:rgba(0,0,0,0);");

struct Placement {
    const char *widget;
    QRect rect;
    const QString *icon = nullptr;
};
// The buttons inside the page, the fields and separators inside the field group.
const Placement kPlacements[] = {
    {"datetime_up", {655, 181, 65, 55}, &Dir_rms_img_ArrowUp},
    {"datetime_left", {590, 236, 65, 55}, &Dir_rms_img_ArrowLeft},
    {"datetime_right", {720, 236, 65, 55}, &Dir_rms_img_ArrowRight},
    {"datetime_down", {655, 291, 65, 55}, &Dir_rms_img_ArrowDown},
    // The separators are as wide as their 30 pt text inside the group's 2 px border, and
    // the fields a little narrower to make room, so nothing overlaps or is cut.
    {"lcd_day", {1, 5, 68, 80}},
    {"dateseperator1", {69, 5, 26, 80}},
    {"lcd_mnth", {95, 5, 68, 80}},
    {"dateseperator2", {163, 5, 26, 80}},
    {"lcd_year", {189, 5, 128, 80}},
    {"lcd_hour", {331, 5, 68, 80}},
    {"dateseperator3", {399, 5, 14, 80}},
    {"lcd_min", {413, 5, 68, 80}},
    {"dateseperator4", {481, 5, 14, 80}},
    {"lcd_sec", {495, 5, 68, 80}},
    {"get_datetime", {105, 410, 160, 60}},
    {"set_datetime", {305, 410, 160, 60}},
};
const QRect kDateTimePage(2, 52, 1020, 527);
const QRect kHeader(270, 25, 250, 46);
const QRect kFieldGroup(10, 218, 570, 90);
const QSize kDateTimeArrowIcon(37, 37);

// Keypad rings of the page: 0-5 its buttons, 6-13 the side menu from its own entry,
// 14-18 the header buttons; each position with the look it takes under the focus.
struct RingStop {
    const char *button;
    const QString *focused;
};
const RingStop kRing[] = {
    {"datetime_up", &Key_submenu_border_Style},  {"datetime_down", &Key_submenu_border_Style},
    {"datetime_right", &Key_submenu_border_Style}, {"datetime_left", &Key_submenu_border_Style},
    {"get_datetime", &Key_submenu_border_Style}, {"set_datetime", &Key_submenu_border_Style},
    {"setdatetime", &Key_submenu_select_border_Style}, {"node", &Key_submenu_border_Style},
    {"energy", &Key_submenu_border_Style},       {"simulation", &Key_submenu_border_Style},
    {"motortemp", &Key_submenu_border_Style},    {"software", &Key_submenu_border_Style},
    {"inching", &Key_submenu_border_Style},      {"motor_status", &Key_menu_border_Style},
    {"home", &Key_menu_border_Style},            {"menu", &Key_menu_border_Style},
    {"process", &key_menu_border_select_Style},  {"diagnostic_process", &Key_menu_border_Style},
    {"maintenance", &Key_menu_border_Style},
};
constexpr int kRingFirst[] = {0, 6, 14};
constexpr int kOwnEntryPosition = 6;
constexpr int kLastPosition = int(std::size(kRing)) - 1;

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

// GUI thread: the side-menu button "Set Date/Time".
void MainWindow::on_setdatetime_clicked()
{
    ui->nodeslv->hide();
    ui->slvnodeval->hide();
    screen_id_old = screen_id;
    screen_id = datetime_sett_enum;
    grpbox_setvisible();
    ui->Gdatetime->show();
    ui->Gproinfo_menu->show();
    ui->Gproinfo_menu->raise();
    ui->Gdatetime->setGeometry(kDateTimePage);
    ui->datetime_header->setGeometry(kHeader);
    ui->datetime_header->setText(tr("Date and Time"));
    ui->datetime_header->raise();
    ui->Gdatetime_lcd->setGeometry(kFieldGroup);
    for (const Placement &place : kPlacements) {
        QWidget *widget = formWidget(place.widget);
        if (!widget)
            continue;
        widget->setGeometry(place.rect);
        widget->show();
        if (auto *button = qobject_cast<QAbstractButton *>(widget); button && place.icon) {
            button->setIcon(QIcon(dduPixmap(*place.icon)));
            button->setIconSize(kDateTimeArrowIcon);
        }
    }
    ui->get_datetime->setText(tr("Get Date/Time"));
    ui->set_datetime->setText(tr("Set Date/Time"));
    ClearDateTimeLCDColor();
    ui->lcd_day->setStyleSheet(kSelectedStyle);
    getdatetime();
    date_time_lcd_color = 0;
    Keyboard_Key_Global_Reset();
    Key_Pressed_Function();
}

void MainWindow::getdatetime()
{
    const QDateTime now = wallClock();
    const QStringList date = now.toString(QStringLiteral("dd-MM-yyyy")).split(QLatin1Char('-'));
    const QStringList time = now.toString(QStringLiteral("HH:mm:ss")).split(QLatin1Char(':'));
    const QString texts[] = {date.value(0), date.value(1), date.value(2),
                             time.value(0), time.value(1), time.value(2)};
    for (int i = 0; i < int(std::size(kFields)); ++i) {
        if (auto *field = qobject_cast<QLCDNumber *>(formWidget(kFields[i].widget)))
            field->display(texts[i]);
    }
}

// The page's buttons act only while the page is shown: the touch map and code can press
// them while it is hidden.
void MainWindow::on_get_datetime_clicked()
{
    if (ui->Gdatetime->isVisible())
        getdatetime();
}

void MainWindow::on_datetime_up_clicked() { stepDateTimeField(1); }
void MainWindow::on_datetime_down_clicked() { stepDateTimeField(-1); }
void MainWindow::on_datetime_left_clicked() { moveDateTimeSelection(-1); }
void MainWindow::on_datetime_right_clicked() { moveDateTimeSelection(1); }

void MainWindow::stepDateTimeField(int step)
{
    if (!ui->Gdatetime->isVisible() || date_time_lcd_color < 0
        || date_time_lcd_color >= int(std::size(kFields)))
        return;
    const DateTimeField &f = kFields[date_time_lcd_color];
    auto *field = qobject_cast<QLCDNumber *>(formWidget(f.widget));
    if (!field)
        return;
    int value = field->intValue() + step;
    if (value > f.last)
        value = f.wraps ? f.first : f.last;
    else if (value < f.first)
        value = f.wraps ? f.last : f.first;
    field->display(date_time_lcd_color == kYearField ? QString::number(value) : twoDigits(value));
}

void MainWindow::moveDateTimeSelection(int step)
{
    if (!ui->Gdatetime->isVisible())
        return;
    const int count = int(std::size(kFields));
    date_time_lcd_color += step;
    if (date_time_lcd_color < 0)
        date_time_lcd_color = count - 1;
    else if (date_time_lcd_color >= count)
        date_time_lcd_color = 0;
    ClearDateTimeLCDColor();
    SetDateTimeLCDColor();
}

void MainWindow::ClearDateTimeLCDColor()
{
    for (const DateTimeField &f : kFields) {
        if (QWidget *field = formWidget(f.widget))
            field->setStyleSheet(kPlainStyle);
    }
}

void MainWindow::SetDateTimeLCDColor()
{
    if (date_time_lcd_color < 0 || date_time_lcd_color >= int(std::size(kFields)))
        return;
    if (QWidget *field = formWidget(kFields[date_time_lcd_color].widget))
        field->setStyleSheet(kSelectedStyle);
}

// Sets the system clock with `date MMDDhhmmYYYY.ss`, then copies it into the real-time
// clock; the real-time clock is written only once the system clock took the new time.
// A date that does not exist, or a year outside what both clocks take, runs nothing.
void MainWindow::on_set_datetime_clicked()
{
    if (!ui->Gdatetime->isVisible())
        return;
    const struct {
        QLCDNumber *field;
        int *value;
        QString *text;
    } taken[] = {
        {ui->lcd_mnth, &lcd_int_month, &lcd_string_month}, {ui->lcd_day, &lcd_int_day, &lcd_string_day},
        {ui->lcd_hour, &lcd_int_hour, &lcd_string_hour},   {ui->lcd_min, &lcd_int_min, &lcd_string_min},
        {ui->lcd_sec, &lcd_int_sec, &lcd_string_sec},
    };
    for (const auto &t : taken) {
        *t.value = t.field->intValue();
        *t.text = twoDigits(*t.value);
    }
    const int year = ui->lcd_year->intValue();
    if (year < kFirstYear || year > kLastYear || !QDate::isValid(year, lcd_int_month, lcd_int_day)
        || !QTime::isValid(lcd_int_hour, lcd_int_min, lcd_int_sec)) {
        Dialog_Box(QStringLiteral("Invalid Date"), 1);
        return;
    }
    const QString clock = lcd_string_month + lcd_string_day + lcd_string_hour + lcd_string_min
                          + QString::number(year) + QLatin1Char('.') + lcd_string_sec;
    if (!CommandRunner::run(QStringLiteral("date"), {clock}, kCommandTimeoutMs).ok) {
        Dialog_Box(tr("Date Not Set"), 1);
        return;
    }
    const QStringList rtc{QStringLiteral("-w"), QStringLiteral("-f"), DduSettings::rtcDevice()};
    if (!CommandRunner::run(QStringLiteral("hwclock"), rtc, kCommandTimeoutMs).ok)
        Dialog_Box(tr("RTC Not Set"), 1);
}

// Keys on the page: ring 1 its buttons, ring 2 the side menu, ring 3 the header; ESC
// moves one ring out.
void MainWindow::navigateDateTime()
{
    if (Keyboard_ESC_Pressed) {
        if (key_menu_no < 3) {
            key_press_count = kRingFirst[key_menu_no < 2 ? 1 : 2];
            key_menu_no = key_menu_no < 2 ? 2 : 3;
        }
    } else if (key_press_count == 0) {
        key_menu_no = 1;
    }
    const int ring = std::clamp(key_menu_no, 1, 3) - 1;
    key_min = kRingFirst[ring];
    key_max = ring == 2 ? kLastPosition : kRingFirst[ring + 1] - 1;
    moveFocusInRing();
    Process_Info_Menu_Button_Color_Reset();
    Datetime_Button_Color_Reset();
    Main_Menu_Button_Color_Reset();
    ui->process->setStyleSheet(key_menu_select_Style);
    ui->setdatetime->setStyleSheet(Key_submenu_select_Style);
    if (key_press_count < 0 || key_press_count > kLastPosition)
        return;
    QAbstractButton *button = formButton(kRing[key_press_count].button);
    if (!button)
        return;
    button->setStyleSheet(*kRing[key_press_count].focused);
    if (Keyboard_Enter_Pressed && key_press_count != kOwnEntryPosition)
        pressButton(button);
}

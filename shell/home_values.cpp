#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "home_globals.h"
#include "home_style.h"
#include "lmvf_ext.h"
#include "mvbvar_ext.h"
#include "shell_globals.h"

#include <QFontMetrics>

#include <algorithm>
#include <limits>

using home::dduLabelStyle;
using home::isStale;
using home::setSheet;

namespace {

const QString kStaleLcdStyle = QStringLiteral("color: #595959;");
const QString kStaleLabelStyle = dduLabelStyle(QStringLiteral("#595959"), 40);
const QString kStaleHomeText = QStringLiteral("--");

const QString kGreen = QStringLiteral("rgb(0,120,8)");
const QString kOrange = QStringLiteral("rgb(170,79,6)");
const QString kRed = QStringLiteral("rgb(135, 5, 5)");

// Full scale of the primary-current meter in A; its zero is at y 521, one pixel per A.
constexpr int kPrimaryCurrentMax = 300;

// How the value texts are placed: by their length, a point counting for the class of
// three characters.
enum LengthClass { OneChar, TwoChars, ThreeWithPoint, ThreeWithoutPoint, FourChars, FiveChars, Other };

LengthClass lengthClass(const QString &text)
{
    switch (text.size()) {
    case 1: return OneChar;
    case 2: return TwoChars;
    case 3: return text.contains(QLatin1Char('.')) ? ThreeWithPoint : ThreeWithoutPoint;
    case 4: return FourChars;
    case 5: return FiveChars;
    default: return Other;
    }
}

// Digits an LCD number needs for `text`; a small decimal point takes none of its own.
int lcdDigitsFor(const QLCDNumber *lcd, const QString &text)
{
    const int points = lcd->smallDecimalPoint() ? int(text.count(QLatin1Char('.'))) : 0;
    return int(text.size()) - points;
}

// Shows `text` with at least `digits` digits, more where the text is longer: fewer digits
// than the text would show it cut, and a value shown cut is a wrong value.
void showOnLcd(QLCDNumber *lcd, const QString &text, int digits)
{
    lcd->setDigitCount(std::max(digits, lcdDigitsFor(lcd, text)));
    lcd->display(text);
}

// The full-screen brake-pipe value's look, its font first.
QString brakePipeStyle(const QString &colour, int points)
{
    return QStringLiteral("font: 75 %1pt Sans;background-color: rgba(0,0,0,0);color: %2;").arg(points).arg(colour);
}

// Gives `label` the sheet `sheetAt(colour, size)` of the largest size from `points` down
// (not below 12 pt) at which its text fits `width`; returns the width the text then needs.
// Each size tried polishes the label and shapes its text: a label that still shows the
// text and sheet of its last fit, fitted in the same colour from the same size to the same
// width in the same language, keeps that fit.
int fitLabelFont(MainWindow::LabelFits &fits, QLabel *label, QString (*sheetAt)(const QString &, int),
                 const QString &colour, int points, int width)
{
    MainWindow::LabelFit &fit = fits[label];
    if (label->text() == fit.text && label->styleSheet() == fit.sheet && colour == fit.colour
        && points == fit.points && width == fit.width && DDU_Language_Select == fit.language)
        return fit.needed;
    constexpr int kSmallestPoints = 12;
    int needed = 0;
    for (int size = points;; --size) {
        setSheet(label, sheetAt(colour, size));
        label->ensurePolished();
        needed = QFontMetrics(label->font()).horizontalAdvance(label->text()) + 2;
        if (needed <= width || size <= kSmallestPoints)
            break;
    }
    fit = {label->text(), colour, points, width, DDU_Language_Select, label->styleSheet(), needed};
    return needed;
}

// Places a value label of the full-screen layout: at its specified rectangle while the
// text fits there; a longer text gets the width it needs from the same left edge, moved
// left as far as `room` requires; only a text wider than the whole room is drawn smaller.
void placeDduValue(MainWindow::LabelFits &fits, QLabel *label, const QString &colour, int points,
                   const QRect &specified, const QRect &room)
{
    const int needed = fitLabelFont(fits, label, dduLabelStyle, colour, points, room.width());
    if (needed <= specified.width()) {
        label->setGeometry(specified);
        return;
    }
    QRect place(specified.left(), specified.y(), std::min(needed, room.width()), specified.height());
    place.moveLeft(std::clamp(place.left(), room.left(), room.right() + 1 - place.width()));
    label->setGeometry(place);
}

void showStale(QLCDNumber *lcd, QLabel *label)
{
    lcd->display(kStaleHomeText);
    setSheet(lcd, kStaleLcdStyle);
    label->setText(kStaleHomeText);
    setSheet(label, kStaleLabelStyle);
}

// One effort (demanded W or actual X) on both layouts.
struct EffortView {
    QLCDNumber *Ui_MainWindow::*lcd;
    QLabel *Ui_MainWindow::*label;
    QLabel *Ui_MainWindow::*rmsArrow;
    QLabel *Ui_MainWindow::*dduArrow;
    int rmsArrowX;
    int dduArrowX;
    QRect staleLcd;
    QRect staleLabel;
    // By LengthClass, one character to four.
    QRect lcdByLength[5];
    QRect labelByLength[5];
    const char *colour;
};

const EffortView kEffortW = {
    &Ui_MainWindow::lcdtebe_w, &Ui_MainWindow::lddu_tebeW_val,
    &Ui_MainWindow::tebe_w_arrow, &Ui_MainWindow::lddu_tebe_green_arrowimg, 639, 11,
    QRect(635, 495, 71, 41), QRect(32, 545, 71, 31),
    {QRect(625, 495, 71, 41), QRect(635, 495, 71, 41), QRect(635, 495, 71, 41),
     QRect(645, 495, 71, 41), QRect(630, 495, 85, 41)},
    {QRect(32, 548, 71, 31), QRect(32, 548, 71, 31), QRect(30, 548, 71, 31),
     QRect(20, 548, 71, 31), QRect(15, 548, 71, 31)},
    "rgb(0, 120, 8)",
};

const EffortView kEffortX = {
    &Ui_MainWindow::lcdtebe_x, &Ui_MainWindow::lddu_tebeX_val,
    &Ui_MainWindow::tebe_x_arrow, &Ui_MainWindow::lddu_tebe_orng_arrowimg, 785, 163,
    QRect(722, 495, 71, 41), QRect(130, 545, 71, 31),
    {QRect(712, 495, 71, 41), QRect(722, 495, 71, 41), QRect(725, 495, 69, 41),
     QRect(735, 495, 69, 41), QRect(720, 495, 85, 41)},
    {QRect(140, 548, 71, 31), QRect(130, 548, 71, 31), QRect(123, 548, 71, 31),
     QRect(123, 548, 71, 31), QRect(122, 548, 71, 31)},
    "rgb(170, 79, 6)",
};

// Draws one effort; `fresh` remembers whether the last tick drew a value rather than "--",
// so that a value is drawn again when its text turns fresh, even when it did not change.
void drawEffort(Ui_MainWindow *ui, const EffortView &view, int value, const QString &text,
                int &copy, bool &fresh)
{
    QLCDNumber *lcd = ui->*view.lcd;
    QLabel *label = ui->*view.label;
    QWidget *rmsArrow = ui->*view.rmsArrow;
    QWidget *dduArrow = ui->*view.dduArrow;
    if (isStale(text)) {
        showStale(lcd, label);
        lcd->setGeometry(view.staleLcd);
        label->setGeometry(view.staleLabel);
        // An arrow left where it was would read as a live effort.
        rmsArrow->hide();
        dduArrow->hide();
        fresh = false;
        return;
    }
    if (fresh && value == copy)
        return;
    // Traction upwards, braking downwards, 4 kN per pixel.
    rmsArrow->setGeometry(view.rmsArrowX, 332 - value / 4, 16, 16);
    dduArrow->setGeometry(view.dduArrowX, 371 - value / 4, 16, 16);
    rmsArrow->show();
    dduArrow->show();
    lcd->setDigitCount(3);
    const LengthClass length = lengthClass(text);
    if (length == FourChars)
        lcd->setDigitCount(4);
    if (length <= FourChars) {
        lcd->setGeometry(view.lcdByLength[length]);
        label->setGeometry(view.labelByLength[length]);
    }
    const QString colour = QLatin1String(view.colour);
    setSheet(lcd, QStringLiteral("color: %1;").arg(colour));
    lcd->display(text);
    label->setText(text);
    setSheet(label, dduLabelStyle(colour, 26));
    copy = value;
    fresh = true;
}

} // namespace

// GUI thread, inside the tick (store lock held). Both layouts are drawn whatever screen
// is shown, so that either one shows current values the moment it opens.
void MainWindow::updateHomeScreens()
{
    if (screen_toggle == 0)
        home_subsys();
    else if (screen_toggle == 1)
        ddu_home_subsys();
    if (ui->t_subsystem->isVisible())
        main_subsys();

    updatePantographAndBreaker();
    updateLineVoltage();
    updatePrimaryCurrent();
    updateBattery();
    updateMainReservoir();
    updateBrakePipe();
    updateLineFrequency();
    updateInputPower();
    updateNodeNumbers();
    updateEfforts();
    updateLamps();
    updateFaultIndicators();
    updateSpeedAndBrakes();
    updateConverters();
    updateDirections();
    updateLocomotivePictures();
    updateCab();
    updateIdentity();
}

void MainWindow::updateLineVoltage()
{
    if (isStale(MVB_DDU_UPRIM_String)) {
        showStale(ui->uprim_val, ui->lddu_vcat_val);
        ui->uprim_val->setGeometry(6, 215, 75, 71);
        ui->lddu_vcat_arrowimg->hide();
        return;
    }
    const int kv = MVB_DDU_UPRIM;
    // Zero kV at y 521, 10 pixels per kV upwards.
    ui->lddu_vcat_arrowimg->setGeometry(300, 521 - 10 * kv, 16, 16);
    ui->lddu_vcat_arrowimg->show();
    showOnLcd(ui->uprim_val, QString::number(kv), 2);
    ui->lddu_vcat_val->setText(MVB_DDU_UPRIM_String);
    if (kv <= 9)
        ui->uprim_val->setGeometry(-10, 220, 70, 60);
    else if (kv <= 99)
        ui->uprim_val->setGeometry(5, 220, 67, 60);
    else
        ui->uprim_val->setGeometry(4, 220, 70, 60);
    setSheet(ui->uprim_val, QStringLiteral("color: %1;").arg(kOrange));
    // Between the meter's left edge and its unit.
    placeDduValue(labelFits, ui->lddu_vcat_val, kOrange, 26, QRect(198, 548, 81, 31), QRect(194, 548, 106, 31));
}

// A current beyond the meter's range is still shown, in the widest placing, with the
// arrow held at the end of the scale: the driver must see an overload, not an old figure.
void MainWindow::updatePrimaryCurrent()
{
    if (isStale(MVB_DDU_IPRIM_String)) {
        showStale(ui->iprim_val, ui->lddu_ipri_val);
        ui->iprim_val->setGeometry(60, 220, 110, 60);
        ui->lddu_ipri_arrowimg->hide();
        return;
    }
    const int amps = MVB_DDU_IPRIM;
    const QString &text = MVB_DDU_IPRIM_String;
    ui->lddu_ipri_arrowimg->setGeometry(451, 521 - std::clamp(amps, 0, kPrimaryCurrentMax), 16, 16);
    ui->lddu_ipri_arrowimg->show();
    ui->lddu_ipri_val->setText(text);
    if (amps >= 0 && amps <= 9) {
        // Below 10 A the RMS display keeps one decimal, e.g. 5.2 of the text 5.25.
        if (text.size() == 1) {
            ui->iprim_val->display(text);
            ui->iprim_val->setGeometry(48, 220, 102, 60);
        } else {
            ui->iprim_val->display(text.left(3));
            ui->iprim_val->setGeometry(65, 220, 100, 60);
        }
    } else {
        showOnLcd(ui->iprim_val, QString::number(amps), 3);
        if (amps >= 10 && amps <= 99)
            ui->iprim_val->setGeometry(63, 220, 100, 61);
        else if (amps <= 999)
            ui->iprim_val->setGeometry(80, 220, 95, 61);
        else
            ui->iprim_val->setGeometry(77, 220, 94, 61);
    }
    setSheet(ui->iprim_val, QStringLiteral("color: %1;").arg(kGreen));
    // Between the meter's left edge and its unit.
    placeDduValue(labelFits, ui->lddu_ipri_val, kGreen, 26, QRect(345, 548, 81, 31), QRect(339, 548, 117, 31));
}

void MainWindow::updateBattery()
{
    const QString &text = MVB_DDU_Battery_String;
    if (isStale(text)) {
        showStale(ui->vbat, ui->lddu_battery_val);
        ui->vbat->setDigitCount(3);
        ui->vbat->setGeometry(10, 350, 121, 71);
        ui->lddu_battery_val->setGeometry(52, 29, 91, 51);
        return;
    }
    const int volts = MVB_DDU_Battery;
    const QString colour = volts <= 85 ? kRed : volts <= 92 ? kOrange : kGreen;
    setSheet(ui->vbat, QStringLiteral("font: 60pt Ubuntu;color: %1;").arg(colour));

    static const int kVbatX[] = {-10, 10, 10, 20, 32};
    static const int kLabelX[] = {54, 42, 36, 30, 22, 10};
    const LengthClass length = lengthClass(text);
    QRect labelPlace;
    if (length <= FourChars) {
        ui->vbat->setGeometry(kVbatX[length], 346, 121, 71);
        labelPlace = QRect(kLabelX[length], 32, 91, 51);
    } else {
        ui->vbat->setGeometry(7, 346, 151, 71);
        labelPlace = QRect(kLabelX[FiveChars], 32, 112, 51);
    }
    showOnLcd(ui->vbat, text, length >= FiveChars ? 4 : 3);
    ui->lddu_battery_val->setText(text);
    placeDduValue(labelFits, ui->lddu_battery_val, colour, 40, labelPlace, QRect(1, 32, 131, 51));
}

void MainWindow::updateMainReservoir()
{
    const int state = MVB_DDU_MR;
    if (state == MVB_DDU_MR_old)
        return;
    MVB_DDU_MR_old = state;
    const QString dduTail = QStringLiteral("font: 75 40pt Sans;background-color: rgba(0,0,0,0);");
    if (state == 0 || state == 1) {
        // 1: the pressure switch reports below 6.4 kg/cm2.
        const QString colour = state == 1 ? QStringLiteral("rgb(135, 5, 5)") : QStringLiteral("rgb(0, 120, 8)");
        const QString sign = state == 1 ? QStringLiteral("<") : QStringLiteral(">");
        ui->mr_sign->setText(sign);
        setSheet(ui->mr_sign, QStringLiteral("font:40pt Ubuntu;color: %1;").arg(colour));
        ui->mr_val->display(QStringLiteral("6.4"));
        setSheet(ui->mr_val, QStringLiteral("font: 60pt Ubuntu;color: %1;").arg(colour));
        ui->lddu_mr_val->setText(sign + QStringLiteral(" 6.4"));
        ui->lddu_mr_val->setGeometry(13, 32, 141, 51);
        setSheet(ui->lddu_mr_val, dduTail + QStringLiteral("color: %1;").arg(colour));
    } else if (state == 2) {
        ui->mr_sign->setText(QString());
        ui->mr_val->display(kStaleHomeText);
        setSheet(ui->mr_val, kStaleLcdStyle);
        ui->lddu_mr_val->setText(kStaleHomeText);
        ui->lddu_mr_val->setGeometry(55, 29, 91, 51);
        setSheet(ui->lddu_mr_val, dduTail + QStringLiteral("color: #595959;"));
    }
}

void MainWindow::updateBrakePipe()
{
    const QString &text = MVB_DDU_BP_Pressure_String;
    if (isStale(text)) {
        ui->bp_val->display(kStaleHomeText);
        setSheet(ui->bp_val, kStaleLcdStyle);
        ui->lddu_bp_val->setText(kStaleHomeText);
        ui->lddu_bp_val->setGeometry(55, 29, 91, 51);
        setSheet(ui->lddu_bp_val, brakePipeStyle(QStringLiteral("#595959"), 40));
        bpFresh = false;
        return;
    }
    const double pressure = MVB_DDU_BP_Demand;
    if (bpFresh && pressure == MVB_DDU_BP_Demand_old)
        return;
    showOnLcd(ui->bp_val, text, 2);
    ui->lddu_bp_val->setText(text);
    if (pressure >= 0) {
        // Below 3.8 kg/cm2 the train brake is applied.
        const QString colour = pressure > 3.8 ? QStringLiteral("rgb(0, 120, 8)") : QStringLiteral("rgb(135, 5, 5)");
        setSheet(ui->bp_val, QStringLiteral("color: %1;").arg(colour));
        // A pressure of two whole digits takes a third digit, further left in the box.
        if (lcdDigitsFor(ui->bp_val, text) > 2)
            ui->bp_val->setGeometry(875, 220, 110, 61);
        else
            ui->bp_val->setGeometry(pressure == 0 ? 899 : 900, 220, 81, 61);
        // The box has no room beside the value: a wider pressure is drawn smaller.
        ui->lddu_bp_val->setGeometry(38, 32, 91, 51);
        fitLabelFont(labelFits, ui->lddu_bp_val, brakePipeStyle, colour, 40, ui->lddu_bp_val->width());
    }
    MVB_DDU_BP_Demand_old = pressure;
    bpFresh = true;
}

void MainWindow::updateLineFrequency()
{
    const QString &text = MVB_DDU_Line_Frequency_INT_String;
    if (isStale(text)) {
        showStale(ui->freq_val, ui->lddu_freq_val);
        ui->freq_val->setGeometry(275, 595, 55, 61);
        // The large stale marker needs a taller line than the figure it stands for.
        ui->lddu_freq_val->setGeometry(45, 78, 81, 31);
        return;
    }
    showOnLcd(ui->freq_val, text, 2);
    setSheet(ui->freq_val, QStringLiteral("color: %1;").arg(kOrange));
    ui->lddu_freq_val->setText(text);
    QRect labelPlace(45, 84, 51, 21);
    if (text.size() == 1) {
        ui->freq_val->setGeometry(265, 595, 55, 61);
        labelPlace = QRect(53, 84, 51, 21);
    } else if (text.size() == 2) {
        ui->freq_val->setGeometry(275, 595, 55, 61);
    } else {
        // More digits take the whole of the frequency's half of the box.
        ui->freq_val->setGeometry(266, 595, 62, 61);
    }
    placeDduValue(labelFits, ui->lddu_freq_val, kGreen, 22, labelPlace, QRect(2, 84, 114, 21));
}

void MainWindow::updateInputPower()
{
    if (isStale(MVB_DDU_Input_Power_String)) {
        showStale(ui->power_val, ui->lddu_input_val);
        ui->power_val->setGeometry(145, 595, 105, 61);
        ui->lddu_input_val->setGeometry(45, 24, 81, 31);
        return;
    }
    const int kw = MVB_DDU_Input_Power;
    const QString text = QString::number(kw);
    // Regenerative braking feeds power back: a negative figure with its sign, as many
    // digits as it has.
    showOnLcd(ui->power_val, text, 4);
    ui->lddu_input_val->setText(text);
    setSheet(ui->power_val, QStringLiteral("color: %1;").arg(kGreen));

    struct Band { int upTo; QRect rms; int dduX; };
    static const Band kBands[] = {
        {-1, QRect(175, 595, 88, 61), 53},
        {9, QRect(132, 595, 105, 61), 53},
        {99, QRect(145, 595, 105, 61), 46},
        {999, QRect(155, 595, 105, 61), 40},
        {9999, QRect(167, 595, 105, 61), 40},
        // Five digits and more: the power's half of the box, clear of the frequency.
        {std::numeric_limits<int>::max(), QRect(176, 595, 88, 61), 40},
    };
    for (const Band &band : kBands) {
        if (kw <= band.upTo) {
            ui->power_val->setGeometry(band.rms);
            placeDduValue(labelFits, ui->lddu_input_val, kGreen, 22, QRect(band.dduX, 29, 51, 21), QRect(2, 29, 114, 21));
            return;
        }
    }
}

// Shown as the store gives them, "????" included: the maintainer reads the marker itself.
void MainWindow::updateNodeNumbers()
{
    ui->flg1val->setText(MVB_DDU_FLG1_Node_String);
    ui->lddu_flg1_val->setText(MVB_DDU_FLG1_Node_String);
    ui->flg2val->setText(MVB_DDU_FLG2_Node_String);
    ui->lddu_flg2_val->setText(MVB_DDU_FLG2_Node_String);
    ui->slg1val->setText(MVB_DDU_SLG1_Node_String);
    ui->lddu_slg1_val->setText(MVB_DDU_SLG1_Node_String);
    ui->slg2val->setText(MVB_DDU_SLG2_Node_String);
    ui->lddu_slg2_val->setText(MVB_DDU_SLG2_Node_String);
    if (multiOpMode_slave1_active == 0) {
        ui->nodeslv->hide();
        ui->slvnodeval->hide();
    } else {
        ui->nodeslv->show();
        ui->slvnodeval->show();
        ui->slvnodeval->setText(MVB_DDU_SLV_Node_String);
    }
    ui->lddu_alg1_val->setText(MVB_DDU_ALG1_Node_String);
    ui->lddu_alg2_val->setText(MVB_DDU_ALG2_Node_String);
}

void MainWindow::updateEfforts()
{
    drawEffort(ui, kEffortW, MVB_DDU_BE_Demand, MVB_DDU_BE_Demand_String, MVB_DDU_BE_Demand_old,
               effortWFresh);
    drawEffort(ui, kEffortX, MVB_DDU_BE_Actual, MVB_DDU_BE_Actual_String, MVB_DDU_BE_Actual_old,
               effortXFresh);
}

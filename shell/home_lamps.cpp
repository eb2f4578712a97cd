#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "default_var.h"
#include "home_globals.h"
#include "home_style.h"
#include "mvbvar_ext.h"
#include "picture.h"

using home::setSheet;

namespace {

// An indicator takes states 0 off, 1 on and 2 no bus data; anything else draws nothing.
bool isIndicatorState(int state)
{
    return state >= 0 && state <= 2;
}

// Reads the value once; true when it must be drawn. The copy always takes the value read.
bool takeChange(const int *value, int *copy, int &state)
{
    state = *value;
    if (state == *copy)
        return false;
    *copy = state;
    return isIndicatorState(state);
}

struct TwoLayoutPicture {
    const int *value;
    int *copy;
    QLabel *Ui_MainWindow::*rms;
    QLabel *Ui_MainWindow::*ddu;
    const QString *rmsPicture[3];
    const QString *dduPicture[3];
};

const TwoLayoutPicture kPantographAndBreaker[] = {
    {&MVB_DDU_Panto, &MVB_DDU_Panto_old, &Ui_MainWindow::panto, &Ui_MainWindow::lddu_panto_img,
     {&Dir_rms_img_PantoDown, &Dir_rms_img_PantoUP, &Dir_rms_img_PantoNoMVB},
     {&Dir_ddu_img_PantoDown, &Dir_ddu_img_PantoUp, &Dir_ddu_img_PantoNoMVB}},
    {&MVB_DDU_VCB, &MVB_DDU_VCB_old, &Ui_MainWindow::vcb, &Ui_MainWindow::lddu_vcb_img,
     {&Dir_rms_img_VCBOFF, &Dir_rms_img_VCBON, &Dir_rms_img_VCBNoMVB},
     {&Dir_ddu_img_VCBOFF, &Dir_ddu_img_VCBON, &Dir_ddu_img_VCBNoMVB}},
};

// What the full-screen layout shows of a lamp.
enum class DduLamp {
    None,
    BrakePicture, // released, applied, no data
    Caption,      // the lamp's word, with " ON" and the lamp colour while lit
    Colour,       // only the caption's colour changes
};

const QString kGreenStyle =
    QStringLiteral("color: rgb(0, 120, 8);font: 75 18pt Sans;background-color: rgba(0,0,0,0);");
const QString kYellowStyle =
    QStringLiteral("color: rgb(230,172,0);font: 75 18pt Sans;background-color: rgba(0,0,0,0);");
const QString kGreyStyle =
    QStringLiteral("color: rgb(12, 12, 12);font: 75 18pt Sans;background-color: rgba(0,0,0,0);");
const QString kOffStyle =
    QStringLiteral("color: #323232;font: 75 18pt Sans;background-color: rgba(0,0,0,0);");
const QString kNoDataStyle =
    QStringLiteral("color: #191919;font: 75 18pt Sans;background-color: rgba(0,0,0,0);");

struct Lamp {
    const int *value;
    int *copy;
    QLabel *Ui_MainWindow::*led; // none for anti-spin
    const QString *litPicture;
    DduLamp ddu;
    QLabel *Ui_MainWindow::*dduWidget;
    const char *word;
    const QString *litStyle;
};

// In tick order; anti-spin exists only on the full-screen layout.
const Lamp kLamps[] = {
    {&MVB_DDU_LSDJ, &MVB_DDU_LSDJ_old, &Ui_MainWindow::lsdj_led, &Dir_rms_img_LEDBigRed,
     DduLamp::None, nullptr, nullptr, nullptr},
    {&MVB_DDU_BPPB, &MVB_DDU_BPPB_old, &Ui_MainWindow::bppb_led, &Dir_rms_img_LEDBigRed,
     DduLamp::BrakePicture, &Ui_MainWindow::lddu_parkbrk_img, nullptr, nullptr},
    {&MVB_DDU_BPCS, &MVB_DDU_BPCS_old, &Ui_MainWindow::bpcs_led, &Dir_rms_img_LEDBigGreen,
     DduLamp::Caption, &Ui_MainWindow::lddu_bpcs_txt, "BPCS", &kGreenStyle},
    {&MVB_DDU_LSP, &MVB_DDU_LSP_old, &Ui_MainWindow::lsp_led, &Dir_rms_img_LEDBigYellow,
     DduLamp::Caption, &Ui_MainWindow::lddu_lsp_txt, "LSP", &kYellowStyle},
    {&MVB_DDU_LSVW, &MVB_DDU_LSVW_old, &Ui_MainWindow::lsvw_led, &Dir_rms_img_LEDBigYellow,
     DduLamp::Colour, &Ui_MainWindow::lddu_vigilance_txt, nullptr, &kYellowStyle},
    {&MVB_DDU_LSFI, &MVB_DDU_LSFI_old, &Ui_MainWindow::lsfi_led, &Dir_rms_img_LEDBigRed,
     DduLamp::None, nullptr, nullptr, nullptr},
    {&MVB_DDU_BPFA, &MVB_DDU_BPFA_old, &Ui_MainWindow::bpfa_led, &Dir_rms_img_LEDBigYellow,
     DduLamp::None, nullptr, nullptr, nullptr},
    {&MVB_DDU_EMG, &MVB_DDU_EMG_old, &Ui_MainWindow::emg_led, &Dir_rms_img_LEDBigRed,
     DduLamp::BrakePicture, &Ui_MainWindow::lddu_emgbrk_img, nullptr, nullptr},
    {&MVB_DDU_Antispin, &MVB_DDU_Antispin_old, nullptr, nullptr,
     DduLamp::Colour, &Ui_MainWindow::lddu_antispin_txt, nullptr, &kYellowStyle},
};

void drawDduLamp(QLabel *widget, const Lamp &lamp, int state)
{
    switch (lamp.ddu) {
    case DduLamp::None:
        break;
    case DduLamp::BrakePicture: {
        const QString *pictures[] = {&Dir_ddu_img_BrakeRelease, &Dir_ddu_img_BrakeApplied,
                                     &Dir_ddu_img_BrakeNoMVB};
        widget->setPixmap(dduPixmap(*pictures[state]));
        break;
    }
    case DduLamp::Caption: {
        const QString word = QLatin1String(lamp.word);
        widget->setText(state == 1 ? word + QStringLiteral(" ON") : word);
        setSheet(widget, state == 1 ? *lamp.litStyle : kGreyStyle);
        break;
    }
    case DduLamp::Colour:
        setSheet(widget, state == 0 ? kOffStyle : state == 1 ? *lamp.litStyle : kNoDataStyle);
        break;
    }
}

struct FaultIndicator {
    const int *value;
    int *copy;
    QLabel *Ui_MainWindow::*rms;
    QLabel *Ui_MainWindow::*dduUpper;
    QLabel *Ui_MainWindow::*dduLower;
};

const FaultIndicator kFaultIndicators[] = {
    {&MVB_DDU_Primary_Over_Current, &MVB_DDU_Primary_Over_Current_old, &Ui_MainWindow::oc_primary,
     &Ui_MainWindow::lddu_ocpri1, &Ui_MainWindow::lddu_ocpri2},
    {&MVB_DDU_Earth_Fault_Auxiliary, &MVB_DDU_Earth_Fault_Auxiliary_old, &Ui_MainWindow::ef_auxiliary,
     &Ui_MainWindow::lddu_efaux1, &Ui_MainWindow::lddu_efaux2},
    {&MVB_DDU_Earth_Fault_Power, &MVB_DDU_Earth_Fault_Power_old, &Ui_MainWindow::ef_power,
     &Ui_MainWindow::lddu_efpow1, &Ui_MainWindow::lddu_efpow2},
    {&MVB_DDU_Earth_Fault_Control, &MVB_DDU_Earth_Fault_Control_old, &Ui_MainWindow::ef_control,
     &Ui_MainWindow::lddu_efcontrl1, &Ui_MainWindow::lddu_efcontrl2},
};

// Grey while inactive, red on a fault, a darker grey without bus data.
const char *const kFaultColours[] = {"#323232", "rgb(135, 5, 5)", "#191919"};

// The LED pictures lie at the bottom of the stacking order, the last lamp's lowest, so
// that the captions laid over them stay readable. A lowering moves the widget and repaints
// it, so the order is only restored when something else changed it.
void keepLedsLowest(Ui_MainWindow *ui)
{
    int place = 0;
    bool inPlace = true;
    for (auto lamp = std::rbegin(kLamps); lamp != std::rend(kLamps) && inPlace; ++lamp) {
        if (lamp->led) {
            QWidget *led = ui->*lamp->led;
            inPlace = led->parentWidget()->children().indexOf(led) == place++;
        }
    }
    if (inPlace)
        return;
    for (const Lamp &lamp : kLamps) {
        if (lamp.led)
            (ui->*lamp.led)->lower();
    }
}

} // namespace

// GUI thread, inside the tick.
void MainWindow::updatePantographAndBreaker()
{
    for (const TwoLayoutPicture &item : kPantographAndBreaker) {
        int state;
        if (!takeChange(item.value, item.copy, state))
            continue;
        (ui->*item.rms)->setPixmap(dduPixmap(*item.rmsPicture[state]));
        (ui->*item.ddu)->setPixmap(dduPixmap(*item.dduPicture[state]));
    }
}

// GUI thread, inside the tick.
void MainWindow::updateLamps()
{
    for (const Lamp &lamp : kLamps) {
        int state;
        if (!takeChange(lamp.value, lamp.copy, state))
            continue;
        if (lamp.led) {
            const QString *pictures[] = {&Dir_rms_img_LEDBigGray, lamp.litPicture, &Dir_rms_img_LEDBigNoMVB};
            (ui->*lamp.led)->setPixmap(dduPixmap(*pictures[state]));
        }
        if (lamp.dduWidget)
            drawDduLamp(ui->*lamp.dduWidget, lamp, state);
    }
    keepLedsLowest(ui);
}

// GUI thread, inside the tick. Only the colour tells the state; the captions stay.
void MainWindow::updateFaultIndicators()
{
    for (const FaultIndicator &indicator : kFaultIndicators) {
        int state;
        if (!takeChange(indicator.value, indicator.copy, state))
            continue;
        const QString colour = QLatin1String(kFaultColours[state]);
        setSheet(ui->*indicator.rms, QStringLiteral("color: %1;font: 75 21pt Sans;").arg(colour));
        setSheet(ui->*indicator.dduUpper,
                 QStringLiteral("color: %1;font: 75 28pt Sans;background-color: rgba(0,0,0,0);").arg(colour));
        setSheet(ui->*indicator.dduLower,
                 QStringLiteral("color: %1;font: 75 16pt Sans;background-color: rgba(0,0,0,0);").arg(colour));
    }
}

// Battery, effort, pantograph, circuit breaker, primary values, line frequency, input
// power and the traction DC link voltages.

#include "derive_rules.h"
#include "derive_steps.h"
#include "lmvf_ext.h"
#include "mvbvar_ext.h"
#include "mvbvaria.h"

namespace derive {

namespace {

// The traction converter maker whose line frequency and DC link voltage arrive in
// different units.
bool makerThree()
{
    return Selected_SR_Type.load(std::memory_order_relaxed) == 3;
}

// Effort words are signed; 4096 counts stand for 100.
int effort(float rawWord)
{
    const double signedWord = mvbvaria::Check_Negative_Value(cutToInt(rawWord));
    return cutToInt(signedWord * 100.0 / 4096.0);
}

double inputPower(int rawWord)
{
    return double(mvbvaria::Check_Negative_Value(rawWord)) / 40.96 * 100.0;
}

} // namespace

void deriveBattery()
{
    const Unit unit = masterFirst(freshness_3100, freshness_3200);
    if (unit == Unit::None) {
        MVB_DDU_Battery_String = staleMarker();
        MVB_DDU_Battery = 0;
        return;
    }
    const double volts = pick(unit, FLG1_D21_XU_Battery, FLG2_D21_XU_Battery);
    MVB_DDU_Battery_String = fixed(volts, 1);
    MVB_DDU_Battery = cutToInt(volts);
}

void deriveEffort()
{
    const Unit unit = masterSelected(freshness_3100, freshness_3200);
    if (unit == Unit::None) {
        MVB_DDU_BE_Actual_String = staleMarker();
        MVB_DDU_BE_Demand_String = staleMarker();
        MVB_DDU_BE_Actual = 0;
        MVB_DDU_BE_Demand = 0;
        return;
    }
    MVB_DDU_BE_Actual = effort(pick(unit, FLG1_D46_XTE_BE_Loco, FLG2_D46_XTE_BE_Loco));
    MVB_DDU_BE_Actual_String = QString::number(MVB_DDU_BE_Actual);
    MVB_DDU_BE_Demand = effort(pick(unit, FLG1_D53_WTE_BE_Loco, FLG2_D53_WTE_BE_Loco));
    MVB_DDU_BE_Demand_String = QString::number(MVB_DDU_BE_Demand);
}

void derivePantograph()
{
    MVB_DDU_Panto = indication(isFresh(freshness_3400) || isFresh(freshness_3600),
                               HBB2_D31_LPanUpWish || STB2_D31_LPanUpWish || STB2_D01_LPanUp
                                       || HBB2_D01_LPanUp);
    MVB_DDU_Panto_String = indicationText(MVB_DDU_Panto, StoreWord::Up, StoreWord::Down);
}

// While stale, the primary voltage and current keep their last values.
void deriveBreakerAndPrimary()
{
    const Unit unit = masterFirst(freshness_3100, freshness_3200);
    if (unit == Unit::None) {
        MVB_DDU_VCB = 2;
        MVB_DDU_LSDJ = 2;
        MVB_DDU_VCB_String = staleMarker();
        MVB_DDU_UPRIM_String = staleMarker();
        MVB_DDU_IPRIM_String = staleMarker();
        return;
    }
    MVB_DDU_VCB = pick(unit, FLG1_D07_MVCB_On, FLG2_D07_MVCB_On);
    MVB_DDU_VCB_String = storeWord(MVB_DDU_VCB == 1 ? StoreWord::On : StoreWord::Off);
    MVB_DDU_LSDJ = MVB_DDU_VCB == 1 ? 0 : 1;
    const double volts = pick(unit, FLG1_D21_XUprim, FLG2_D21_XUprim);
    const double amperes = pick(unit, FLG1_D21_XIprim, FLG2_D21_XIprim);
    MVB_DDU_UPRIM = cutToInt(volts);
    MVB_DDU_UPRIM_String = fixed(volts, 2);
    MVB_DDU_IPRIM = cutToInt(amperes);
    MVB_DDU_IPRIM_String = fixed(amperes, 2);
}

// Converter 1 measures the line only while its sub-system (state entry 1) is in service.
void deriveLineFrequency()
{
    double hertz;
    if (MVB_DDU_LOCO_SUB_System[1] == 0 && isFresh(freshness_3720)) {
        hertz = SLG1_D04_NSC1_XAFUN;
    } else if (isFresh(freshness_3820)) {
        hertz = SLG2_D04_NSC2_XAFUN;
    } else {
        MVB_DDU_Line_Frequency = 0.0;
        MVB_DDU_Line_Frequency_String = staleMarker();
        MVB_DDU_Line_Frequency_INT_String = staleMarker();
        return;
    }
    if (makerThree())
        hertz *= 10.0;
    MVB_DDU_Line_Frequency = hertz;
    MVB_DDU_Line_Frequency_String = fixed(hertz, 2);
    MVB_DDU_Line_Frequency_INT_String = fixed(hertz, 0);
}

// With one converter's port fresh both are computed, the stale one from its last word;
// with both stale the numbers keep their last values.
void deriveInputPower()
{
    if (!isFresh(freshness_3700) && !isFresh(freshness_3800)) {
        MVB_DDU_Input_Power_String = staleMarker();
        MVB_DDU_Input_Power1_String = staleMarker();
        MVB_DDU_Input_Power2_String = staleMarker();
        return;
    }
    MVB_DDU_Input_Power1 = inputPower(SLG1_D04_XPN);
    MVB_DDU_Input_Power2 = inputPower(SLG2_D04_XPN);
    const double total = MVB_DDU_Input_Power1 + MVB_DDU_Input_Power2;
    MVB_DDU_Input_Power = cutToInt(total);
    MVB_DDU_Input_Power_String = fixed(total, 2);
    MVB_DDU_Input_Power1_String = fixed(MVB_DDU_Input_Power1, 2);
    MVB_DDU_Input_Power2_String = fixed(MVB_DDU_Input_Power2, 2);
}

void deriveDcLinkVoltages()
{
    const double factor = makerThree() ? 4.1 : 1.0;
    MVB_DDU_Traction_DC_Link_Volatge1_String = isFresh(freshness_3720)
            ? fixed(double(SLG1_D04_NSC1_XAUD) * factor, 2)
            : staleMarker();
    MVB_DDU_Traction_DC_Link_Volatge2_String = isFresh(freshness_3820)
            ? fixed(double(SLG2_D04_NSC2_XAUD) * factor, 2)
            : staleMarker();
}

// Unlike the input power texts, the converter page shows no value from a stale port.
void deriveConverterPowerTexts()
{
    MVB_DDU_SR_Input_Power1_String = isFresh(freshness_3700) ? MVB_DDU_Input_Power1_String
                                                             : staleMarker();
    MVB_DDU_SR_Input_Power2_String = isFresh(freshness_3800) ? MVB_DDU_Input_Power2_String
                                                             : staleMarker();
}

} // namespace derive

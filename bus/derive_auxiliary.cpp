// Auxiliary converters BUR1 to BUR3, auxiliary machines, master controller and speed.

#include "derive_rules.h"
#include "derive_steps.h"
#include "lmvf_ext.h"
#include "mvbvar_ext.h"

#include <algorithm>

namespace derive {

namespace {

// One count of a converter's auxiliary voltage value is 12.5 V.
constexpr double kAuxiliaryVoltsPerCount = 12.5;
// The output voltage follows the output frequency: 415 V at 50 Hz.
constexpr double kOutputVoltsPerHertz = 415.0 / 50.0;

// OutputVoltage rows turn the converter's frequency word into a voltage; Plain rows show the word
// unchanged.
enum class Quantity { Plain, OutputVoltage };

// One displayed converter value: the port age to check, the source word, how to convert it and the
// text to write.
struct ConverterValue {
    const UNSIGNED16 *age;
    const float *value;
    Quantity quantity;
    QString *text;
};
// The output voltage and output frequency rows read the same word. A frequency word of 50 shows as
// 50 for the frequency and as 50 × 8.3 = 415 for the voltage, each formatted with two decimals.
const ConverterValue kConverterValues[] = {
    {&freshness_3900, &BUR1_D73_XUUZ1, Quantity::Plain, &MVB_DDU_BUR1_DC_Link_Voltage_String},
    {&freshness_3900, &BUR1_D73_XUIZ1, Quantity::Plain, &MVB_DDU_BUR1_DC_Link_Current_String},
    {&freshness_3900, &BUR1_D01_XUFWR, Quantity::OutputVoltage, &MVB_DDU_BUR1_Output_Voltage_String},
    {&freshness_3900, &BUR1_D01_XUFWR, Quantity::Plain, &MVB_DDU_BUR1_Output_Frequency_String},
    {&freshness_3950, &BUR2_D73_XUUZ1, Quantity::Plain, &MVB_DDU_BUR2_DC_Link_Voltage_String},
    {&freshness_3950, &BUR2_D73_XUIZ1, Quantity::Plain, &MVB_DDU_BUR2_DC_Link_Current_String},
    {&freshness_3950, &BUR2_D01_XUFWR, Quantity::OutputVoltage, &MVB_DDU_BUR2_Output_Voltage_String},
    {&freshness_3950, &BUR2_D01_XUFWR, Quantity::Plain, &MVB_DDU_BUR2_Output_Frequency_String},
    {&freshness_4000, &BUR3_D73_XUUZ1, Quantity::Plain, &MVB_DDU_BUR3_DC_Link_Voltage_String},
    {&freshness_4000, &BUR3_D73_XUIZ1, Quantity::Plain, &MVB_DDU_BUR3_DC_Link_Current_String},
    {&freshness_4000, &BUR3_D01_XUFWR, Quantity::OutputVoltage, &MVB_DDU_BUR3_Output_Voltage_String},
    {&freshness_4000, &BUR3_D01_XUFWR, Quantity::Plain, &MVB_DDU_BUR3_Output_Frequency_String},
};

// A nonzero closed flag is shown through onOff as the contactor being on.
struct Contactor {
    const UNSIGNED16 *age;
    const char *closed;
    QString *text;
};
// Contactor 52.4 is missing here because it has two sources; it is derived after the loop.
const Contactor kGroupContactors[] = {
    {&freshness_3950, &BUR2_D01_M52_1Close, &MVB_DDU_Group_Contact_541_String},
    {&freshness_3950, &BUR2_D01_M52_2Close, &MVB_DDU_Group_Contact_542_String},
    {&freshness_4000, &BUR3_D01_M52_3Close, &MVB_DDU_Group_Contact_543_String},
    {&freshness_3900, &BUR1_D01_M52_5Close, &MVB_DDU_Group_Contact_545_String},
};

// Each machine's text shows its circuit breaker: a tripped breaker (flag 1) means the
// machine is off.
struct Machine {
    const UNSIGNED16 *age;
    const char *breakerTripped;
    QString *text;
};
// Each machine checks the age of the port of the unit that reports its breaker, so machines of one
// unit go stale together.
const Machine kMachines[] = {
    {&freshness_3500, &STB1_D01_MMCBCompr1, &MVB_DDU_Compressor1_String},
    {&freshness_3400, &HBB2_D01_MMCBCompr2, &MVB_DDU_Compressor2_String},
    {&freshness_3300, &HBB1_D01_MMCBBloCT1, &MVB_DDU_OCB1_String},
    {&freshness_3300, &HBB1_D01_MMCBPumpC1, &MVB_DDU_SR_Oil_Pump1_String},
    {&freshness_3300, &HBB1_D01_MMCBPumpT1, &MVB_DDU_TFP_Oil_Pump1_String},
    {&freshness_3300, &HBB1_D01_MMCBBloTM1, &MVB_DDU_TM_Blower1_String},
    {&freshness_3300, &HBB1_D01_MMCBBloMR1, &MVB_DDU_MR_Blower1_String},
    {&freshness_3600, &STB2_D01_MMCBBloCT2, &MVB_DDU_OCB2_String},
    {&freshness_3600, &STB2_D01_MMCBPumpC2, &MVB_DDU_SR_Oil_Pump2_String},
    {&freshness_3600, &STB2_D01_MMCBPumpT2, &MVB_DDU_TFP_Oil_Pump2_String},
    {&freshness_3600, &STB2_D01_MMCBBloTM2, &MVB_DDU_TM_Blower2_String},
    {&freshness_3600, &STB2_D01_MMCBBloMR2, &MVB_DDU_MR_Blower2_String},
};

} // namespace

// The highest of the three converters' voltages, stale ones included while any is fresh.
void deriveAuxiliarySupply()
{
    // Example: BUR1 is fresh at 30 and BUR2 is stale at 40. The highest value is 40, and the text
    // is 40 × 12.5 = 500 with two decimals.
    if (isFresh(freshness_3900) || isFresh(freshness_3950) || isFresh(freshness_4000)) {
        const float highest = std::max({BUR1_D73_XUUN, BUR2_D73_XUUN, BUR3_D73_XUUN});
        MVB_DDU_Auxiliary_Voltage_String = fixed(highest * kAuxiliaryVoltsPerCount, 2);
    } else {
        MVB_DDU_Auxiliary_Voltage_String = staleMarker();
    }

    // The auxiliary current uses the traction converter ports 3700 and 3800 and is shown without
    // scaling.
    if (isFresh(freshness_3700) || isFresh(freshness_3800))
        MVB_DDU_Auxiliary_Current_String = fixed(std::max(SLG1_D01_XIBUR, SLG2_D01_XIBUR), 2);
    else
        MVB_DDU_Auxiliary_Current_String = staleMarker();
}

void deriveAuxiliaryConverters()
{
    for (const ConverterValue &row : kConverterValues) {
        // A stale port writes the stale marker and skips the conversion, so the text never shows a
        // value from a stale word.
        if (!isFresh(*row.age)) {
            *row.text = staleMarker();
            continue;
        }
        const double value = *row.value;
        *row.text = fixed(row.quantity == Quantity::OutputVoltage ? value * kOutputVoltsPerHertz
                                                                  : value,
                          2);
    }
    // A contactor counts as closed when its flag is nonzero; it shows as stale when its BUR port
    // is old.
    for (const Contactor &row : kGroupContactors)
        *row.text = isFresh(*row.age) ? onOff(*row.closed) : staleMarker();

    // Contactor 52.4 is reported by both BUR1 and BUR2.
    MVB_DDU_Group_Contact_544_String = isFresh(freshness_3900) || isFresh(freshness_3950)
            ? onOff(BUR1_D01_M52_4Close || BUR2_D01_M52_4Close)
            : staleMarker();
}

// The converters' switch-off flags are those of sub-systems 6 to 8.
void deriveAuxiliaryConverterStatus()
{
    // Index i of all three arrays refers to the same converter: BUR1 uses sub-system 6, BUR2
    // sub-system 7 and BUR3 sub-system 8.
    QString *const texts[3] = {&MVB_DDU_BUR1_Status_String, &MVB_DDU_BUR2_Status_String,
                               &MVB_DDU_BUR3_Status_String};
    const char *const flg1Off[3] = {&FLG1_D54_BSubS06_Off, &FLG1_D54_BSubS07_Off,
                                    &FLG1_D54_BSubS08_Off};
    const char *const flg2Off[3] = {&FLG2_D54_BSubS06_Off, &FLG2_D54_BSubS07_Off,
                                    &FLG2_D54_BSubS08_Off};
    // pick reads the chosen unit's flag, and a set off flag shows the converter as off. Unit::None
    // writes the stale marker for all three converters.
    const Unit unit = masterFirst(freshness_1035, freshness_1535);
    for (int i = 0; i < 3; ++i)
        *texts[i] = unit == Unit::None ? staleMarker() : onOff(!*pick(unit, flg1Off[i], flg2Off[i]));
}

void deriveAuxiliaryMachines()
{
    // The flag is inverted, so a tripped breaker shows the machine as off.
    for (const Machine &machine : kMachines)
        *machine.text = isFresh(*machine.age) ? onOff(!*machine.breakerTripped) : staleMarker();
}

void deriveMasterControllerAndSpeed()
{
    const bool hbbFresh = isFresh(freshness_3300) || isFresh(freshness_3400);
    const bool flgFresh = isFresh(freshness_3100) || isFresh(freshness_3200);
    // The checks run in priority order: traction demand, then brake demand, then throttle zero.
    // When the ports are fresh but no flag is set, the text still falls through to the stale
    // marker.
    if (hbbFresh && (HBB1_D01_LTEDemand || HBB2_D01_LTEDemand))
        MVB_DDU_Master_Control_Position_String = storeWord(StoreWord::Traction);
    else if (hbbFresh && (HBB1_D01_LBEDemand || HBB2_D01_LBEDemand))
        MVB_DDU_Master_Control_Position_String = storeWord(StoreWord::Braking);
    else if (flgFresh && (FLG1_D26_MThTE_BEE0 || FLG2_D26_MThTE_BEE0))
        MVB_DDU_Master_Control_Position_String = storeWord(StoreWord::ThrottleZero);
    else
        MVB_DDU_Master_Control_Position_String = staleMarker();

    const Unit unit = masterFirst(freshness_3110, freshness_3210);
    // With no source, the integer speed is forced to 0 so that nothing shows a stale speed.
    if (unit == Unit::None) {
        MVB_DDU_Speed = 0;
        MVB_DDU_Speed_String = staleMarker();
        MVB_DDU_Speed_Inching_String = staleMarker();
        MVB_DDU_Pneumatic_Brake_Demand_String = staleMarker();
        return;
    }
    const double speed = pick(unit, FLG1_D50_XSpeedLoco, FLG2_D50_XSpeedLoco);
    // The integer speed and its text come from the cut value. The inching text keeps two decimals
    // of the same double, so 12.7 gives 12 in one and 12.70 in the other.
    MVB_DDU_Speed = cutToInt(speed);
    MVB_DDU_Speed_String = QString::number(MVB_DDU_Speed);
    MVB_DDU_Speed_Inching_String = fixed(speed, 2);
    MVB_DDU_Pneumatic_Brake_Demand_String = fixed(pick(unit, FLG1_D45_WPnBEdem, FLG2_D45_WPnBEdem), 2);
}

} // namespace derive

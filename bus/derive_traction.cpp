// Traction converters and motors: motor and line-converter states, contactors,
// ventilation levels, motor speeds and temperatures, second bogie detection.

#include "derive_rules.h"
#include "derive_steps.h"
#include "lmvf_ext.h"
#include "mvbvar_ext.h"

namespace derive {

namespace {

// Motor order: motors 1 to 3 on converter SLG1, 4 to 6 on SLG2.
const char *const kMotorMaster[6] = {
    &MVB_DDU_MotorMaster1_SLG1, &MVB_DDU_MotorMaster2_SLG1, &MVB_DDU_MotorMaster3_SLG1,
    &MVB_DDU_MotorMaster1_SLG2, &MVB_DDU_MotorMaster2_SLG2, &MVB_DDU_MotorMaster3_SLG2,
};
// Index i here and in kMotorMaster is the same motor, written to index i of the two status arrays.
const char *const kMotorSlave[6] = {
    &MVB_DDU_MotorSlave1_SLG1, &MVB_DDU_MotorSlave2_SLG1, &MVB_DDU_MotorSlave3_SLG1,
    &MVB_DDU_MotorSlave1_SLG2, &MVB_DDU_MotorSlave2_SLG2, &MVB_DDU_MotorSlave3_SLG2,
};

// One line-converter state and the flag it is copied from.
struct LineConverter {
    int *state;
    const char *flag;
};
const LineConverter kLineConverters[] = {
    {&LineConverter1_status_SLG1, &MVB_DDU_LineConverter1_SLG1},
    {&LineConverter2_status_SLG1, &MVB_DDU_LineConverter2_SLG1},
    {&LineConverter1_status_SLG2, &MVB_DDU_LineConverter1_SLG2},
    {&LineConverter2_status_SLG2, &MVB_DDU_LineConverter2_SLG2},
};

// All three texts of one converter are gated by its single port age. A contactor counts as closed
// when either of its two signals is set.
struct ConverterSwitches {
    const UNSIGNED16 *age;
    const char *srsEin[2];  // pre-charge contactor for maker 3
    const char *ldsEin[2];  // input contactor for maker 3
    const char *ventLevel[3];
    QString *preCharge;
    QString *inputContactor;
    QString *ventilation;
};
// SLG1 is gated by port age 3700 and SLG2 by 3800.
const ConverterSwitches kConverterSwitches[] = {
    {&freshness_3700, {&SLG1_D01_MSRSEin, &SLG1_D87_BSRSEin}, {&SLG1_D87_BLdSEin, &SLG1_D01_MLdSEin},
     {&SLG1_D09_BVentLevel1, &SLG1_D09_BVentLevel2, &SLG1_D09_BVentLevel3},
     &MVB_DDU_PreChrage_Contactor1_String, &MVB_DDU_Input_Contactor1_String,
     &MVB_DDU_Ventilation_Level1_String},
    {&freshness_3800, {&SLG2_D01_MSRSEin, &SLG2_D87_BSRSEin}, {&SLG2_D87_BLdSEin, &SLG2_D01_MLdSEin},
     {&SLG2_D09_BVentLevel1, &SLG2_D09_BVentLevel2, &SLG2_D09_BVentLevel3},
     &MVB_DDU_PreChrage_Contactor2_String, &MVB_DDU_Input_Contactor2_String,
     &MVB_DDU_Ventilation_Level2_String},
};

// The three values of a block share one port age. `texts` get two decimals and `wholeTexts` get
// none.
struct MotorBlock {
    const UNSIGNED16 *age;
    const float *values[3];
    QString *texts[3];
    QString *wholeTexts[3];  // nullptr where the block has no whole-number texts
};
const MotorBlock kMotorBlocks[] = {
    {&freshness_3710, {&SLG1_D90_XVist_A1, &SLG1_D90_XVist_A2, &SLG1_D90_XVist_A3},
     {&MVB_DDU_TM_Speed1_String, &MVB_DDU_TM_Speed2_String, &MVB_DDU_TM_Speed3_String}, {}},
    {&freshness_3810, {&SLG2_D90_XVist_A1, &SLG2_D90_XVist_A2, &SLG2_D90_XVist_A3},
     {&MVB_DDU_TM_Speed4_String, &MVB_DDU_TM_Speed5_String, &MVB_DDU_TM_Speed6_String}, {}},
    {&freshness_3700, {&SLG1_D88_XTempMotor1, &SLG1_D88_XTempMotor2, &SLG1_D88_XTempMotor3},
     {&MVB_DDU_TM_Temperature1_String, &MVB_DDU_TM_Temperature2_String,
      &MVB_DDU_TM_Temperature3_String},
     {&MVB_DDU_TM_Temperature1_INT_String, &MVB_DDU_TM_Temperature2_INT_String,
      &MVB_DDU_TM_Temperature3_INT_String}},
    {&freshness_3800, {&SLG2_D88_XTempMotor1, &SLG2_D88_XTempMotor2, &SLG2_D88_XTempMotor3},
     {&MVB_DDU_TM_Temperature4_String, &MVB_DDU_TM_Temperature5_String,
      &MVB_DDU_TM_Temperature6_String},
     {&MVB_DDU_TM_Temperature4_INT_String, &MVB_DDU_TM_Temperature5_INT_String,
      &MVB_DDU_TM_Temperature6_INT_String}},
};

// The highest set level wins: levels 1 and 3 set gives "3", and no level set gives "0".
QString ventilationLevel(const char *const levels[3])
{
    for (int level = 3; level >= 1; --level) {
        if (*levels[level - 1])
            return QString::number(level);
    }
    return QStringLiteral("0");
}

} // namespace

// Port 3100 is FLG1's; the result gates every motor and line-converter state.
bool tractionStatesFresh()
{
    return isFresh(freshness_3100);
}

// The flags come from FLG1's dataset 3110. Stale data shows as state 0: these states
// have no no-data code.
void deriveMotorStates()
{
    const bool fresh = tractionStatesFresh();
    for (int motor = 0; motor < 6; ++motor) {
        // The char flags are widened to int, so a set flag is stored as its char value and a clear
        // one as 0.
        MVB_DDU_MotorMaster_Status[motor] = fresh ? *kMotorMaster[motor] : 0;
        MVB_DDU_MotorSlave_Status[motor] = fresh ? *kMotorSlave[motor] : 0;
    }
    for (const LineConverter &converter : kLineConverters)
        *converter.state = fresh ? *converter.flag : 0;
}

// Maker 3 reports the pre-charge contactor in the SRSEin signals and the input
// contactor in the LdSEin signals; other makers the other way round.
void deriveContactorsAndVentilation()
{
    // Read once per pass, so both converters are decoded for the same maker.
    const bool makerThree = Selected_SR_Type.load(std::memory_order_relaxed) == 3;
    for (const ConverterSwitches &converter : kConverterSwitches) {
        if (!isFresh(*converter.age)) {
            *converter.preCharge = staleMarker();
            *converter.inputContactor = staleMarker();
            *converter.ventilation = staleMarker();
            continue;
        }
        // Trace for maker 3: SRSEin signals 0 and 1 give a pre-charge contactor "ON"; the input
        // contactor then follows the LdSEin pair.
        const bool srsEin = *converter.srsEin[0] || *converter.srsEin[1];
        const bool ldsEin = *converter.ldsEin[0] || *converter.ldsEin[1];
        *converter.preCharge = onOff(makerThree ? srsEin : ldsEin);
        *converter.inputContactor = onOff(makerThree ? ldsEin : srsEin);
        *converter.ventilation = ventilationLevel(converter.ventLevel);
    }
}

void deriveMotorSpeedsAndTemperatures()
{
    for (const MotorBlock &block : kMotorBlocks) {
        const bool fresh = isFresh(*block.age);
        for (int i = 0; i < 3; ++i) {
            *block.texts[i] = fresh ? fixed(*block.values[i], 2) : staleMarker();
            if (block.wholeTexts[i])
                *block.wholeTexts[i] = fresh ? fixed(*block.values[i], 0) : staleMarker();
        }
    }
}

// Keeps its value while port 1535 is stale.
void deriveSecondBogieFlag()
{
    if (isFresh(freshness_1535))
        CoCo_bogie_chasisR = HBB1_D01_BDetCoCoR ? 1 : 0;
}

} // namespace derive

// Temperatures and pressures, fault numbers, simulation status, software versions,
// inching, life signs and master states.

#include "derive_rules.h"
#include "derive_steps.h"
#include "lmvf_ext.h"
#include "mvbvar_ext.h"
#include "mvbvaria.h"

namespace derive {

namespace {

// One text built from one float; its port age decides between the value with two decimals and the
// stale marker.
struct Measurement {
    const UNSIGNED16 *age;
    const float *value;
    QString *text;
};
// SLG1 rows are gated by port age 3700 and SLG2 rows by 3800, so a stale port blanks all four
// texts of that converter.
const Measurement kOilMeasurements[] = {
    {&freshness_3700, &SLG1_D88_XTempOilTr, &MVB_DDU_TFP_Temperature1_String},
    {&freshness_3700, &SLG1_D88_XTempOilCv, &MVB_DDU_SR_Temperature1_String},
    {&freshness_3800, &SLG2_D88_XTempOilTr, &MVB_DDU_TFP_Temperature2_String},
    {&freshness_3800, &SLG2_D88_XTempOilCv, &MVB_DDU_SR_Temperature2_String},
    {&freshness_3700, &SLG1_D88_XPressureTr, &MVB_DDU_TFP_Pressure1_String},
    {&freshness_3800, &SLG2_D88_XPressureTr, &MVB_DDU_TFP_Pressure2_String},
    {&freshness_3700, &SLG1_D88_XPressureCv, &MVB_DDU_SR_Pressure1_String},
    {&freshness_3800, &SLG2_D88_XPressureCv, &MVB_DDU_SR_Pressure2_String},
};

// Brake-pipe pressure (bar) below which the automatic brake counts as applied.
constexpr double kAutoBrakeReleasedBar = 4.8;

// Numbers up to this are no message from the cab's display.
constexpr unsigned int kNoFaultNumber = 89;

// Versions relayed by one unit have no second source.
struct Version {
    QString *text;
    const int *first;
    const UNSIGNED16 *firstAge;
    const int *second;
    const UNSIGNED16 *secondAge;
};
// In two-source rows, freshnessFirst's Flg1 and Flg2 stand for `first` and `second`, not for the
// units FLG1 and FLG2; pick maps them the same way.
const Version kVersions[] = {
    {&MVB_DDU_Soft_Ver_FLG1_String, &FLG1_00_SWVersionFLG1, &freshness_1070, nullptr, nullptr},
    {&MVB_DDU_Soft_Ver_FLG2_String, &FLG2_00_SWVersionFLG2, &freshness_1570, nullptr, nullptr},
    {&MVB_DDU_Soft_Ver_SLG1_String, &SLG1_00_SWVersionSLG1, &freshness_3720, nullptr, nullptr},
    {&MVB_DDU_Soft_Ver_SLG2_String, &SLG2_00_SWVersionSLG2, &freshness_3820, nullptr, nullptr},
    {&MVB_DDU_Soft_Ver_STB1_String, &STB1_00_SWVersionSTB1, &freshness_1195, nullptr, nullptr},
    {&MVB_DDU_Soft_Ver_STB2_String, &STB2_00_SWVersionSTB2, &freshness_1695, nullptr, nullptr},
    {&MVB_DDU_Soft_Ver_HBB1_String, &HBB1_00_SWVersionHBB1, &freshness_1295, nullptr, nullptr},
    {&MVB_DDU_Soft_Ver_HBB2_String, &HBB2_00_SWVersionHBB2, &freshness_1795, nullptr, nullptr},
    {&MVB_DDU_Soft_Ver_BUR1_String, &FLG1_00_SWVersionBUR1, &freshness_3110,
     &FLG2_00_SWVersionBUR1, &freshness_3210},
    {&MVB_DDU_Soft_Ver_BUR2_String, &HBB1_00_SWVersionBUR2, &freshness_3300,
     &HBB2_00_SWVersionBUR2, &freshness_3400},
    {&MVB_DDU_Soft_Ver_BUR3_String, &STB1_00_SWVersionBUR3, &freshness_3500,
     &STB2_00_SWVersionBUR3, &freshness_3600},
};

// `unit` is both the index into Lifesign and the unit number handed to Lifesign_Check.
struct LifeSign {
    unsigned int unit;
    const int *raw;
    int *result;
};
const LifeSign kLifeSigns[] = {
    {1, &FLG1_10_XMVBLifeSig, &MVB_DDU_FLG1_Lifesign},
    {2, &FLG2_10_XMVBLifeSig, &MVB_DDU_FLG2_Lifesign},
    {3, &HBB1_05_XMVBLifeSig, &MVB_DDU_HBB1_Lifesign},
    {4, &HBB2_05_XMVBLifeSig, &MVB_DDU_HBB2_Lifesign},
    {5, &STB1_05_XMVBLifeSig, &MVB_DDU_STB1_Lifesign},
    {6, &STB2_05_XMVBLifeSig, &MVB_DDU_STB2_Lifesign},
};

const QString &appliedReleased(bool applied)
{
    return storeWord(applied ? StoreWord::Applied : StoreWord::Released);
}

// Pads with zeros to four characters without cutting: 42 gives "0042", and 12345 stays "12345".
QString versionText(int version)
{
    return QString::number(version).rightJustified(4, QLatin1Char('0'));
}

// Same code scheme as indication(): 2 for a stale port, else 1 when the master request is set and
// 0 when it is not.
int masterState(UNSIGNED16 age, unsigned int request)
{
    if (!isFresh(age))
        return 2;
    return request != 0 ? 1 : 0;
}

} // namespace

void deriveTemperaturesAndPressures()
{
    for (const Measurement &row : kOilMeasurements)
        *row.text = isFresh(*row.age) ? fixed(*row.value, 2) : staleMarker();

    // Main reservoir and brake cylinder 2 both come from HBB2 on port 3400, so they go stale
    // together.
    if (isFresh(freshness_3400)) {
        MVB_DDU_MR = HBB2_D01_MPrSwLowMR ? 1 : 0;
        // The text shows only which side of 6.4 the pressure switch reports; no measured value is
        // available here.
        MVB_DDU_MR_Pressure_String = HBB2_D01_MPrSwLowMR ? QStringLiteral("< 6.4")
                                                         : QStringLiteral("> 6.4");
        MVB_DDU_BC2_Pressure_String = appliedReleased(HBB2_D01_MPrSwBkCyl2);
    } else {
        MVB_DDU_MR = 2;
        MVB_DDU_MR_Pressure_String = staleMarker();
        MVB_DDU_BC2_Pressure_String = staleMarker();
    }

    // Without a source the brake-pipe number keeps its last value.
    const Unit unit = strictMaster(freshness_3110, freshness_3210);
    if (unit == Unit::None) {
        MVB_DDU_Auto_Break = 2;
        MVB_DDU_BP_Pressure_String = staleMarker();
    } else {
        // Trace: 4.5 bar gives "4.5" and Auto_Break 1; 4.8 gives Auto_Break 0, because the test is
        // strictly below.
        const double bar = pick(unit, FLG1_D45_XPrAutoBkLn, FLG2_D45_XPrAutoBkLn);
        MVB_DDU_BP_Pressure_String = fixed(bar, 1);
        MVB_DDU_BP_Demand = bar;
        MVB_DDU_Auto_Break = bar < kAutoBrakeReleasedBar ? 1 : 0;
    }

    // Brake cylinder 1 comes from STB2 on port 3600, independent of the other two.
    MVB_DDU_BC1_Pressure_String = isFresh(freshness_3600) ? appliedReleased(STB2_D01_MPrSwBkCyl1)
                                                          : staleMarker();
}

// Uses the active cab of this pass. The cab's display number is taken as decoded, also
// from a stale port.
void deriveFaultsVersionsAndInching()
{
    // Any active-cab value other than 1 or 2 leaves the number at 0.
    unsigned int faultNumber = 0;
    if (MVB_DDU_Cab_Active == 1)
        faultNumber = DDA1_DD46_FaultNum;
    else if (MVB_DDU_Cab_Active == 2)
        faultNumber = DDA2_DD46_FaultNum;
    // Trace: 89 gives 0 and 90 gives 90.
    MVB_DDU_Fault_No = faultNumber > kNoFaultNumber ? int(faultNumber) : 0;

    MVB_DDU_Fault2_No = isFresh(freshness_2610) ? int(MVB_DDU_Fault2_No_temp) : 0;
    // A fixed limit rather than the age limit; the two agree once the bus thread runs.
    MVB_DDU_SLV_Node_String = freshness_2610 <= 9999 ? QString::number(NODE_SLV_loco2)
                                                     : staleMarker();

    // Simulation status uses the 2/1/0 scheme: 2 when neither FLG port is fresh.
    const Unit unit = masterFirst(freshness_1035, freshness_1535);
    MVB_DDU_Loco_Simulation_Status = unit == Unit::None
            ? 2
            : (pick(unit, FLG1_18_BSimulation, FLG2_18_BSimulation) ? 1 : 0);

    // For one-source rows `second` is null and `source` can only be Flg1 or None, so pick never
    // yields the null pointer.
    for (const Version &row : kVersions) {
        const Unit source = row.second ? freshnessFirst(*row.firstAge, *row.secondAge)
                                       : (isFresh(*row.firstAge) ? Unit::Flg1 : Unit::None);
        *row.text = source == Unit::None ? staleMarker()
                                         : versionText(*pick(source, row.first, row.second));
    }

    // A cab of 1 or 2 with a fresh port copies that cab's inching values. No cab gives 0 and "0".
    // A cab whose port is stale, or any other cab value, gives 2 and the stale marker.
    if (MVB_DDU_Cab_Active == 1 && isFresh(freshness_1302)) {
        MVB_DDU_Inching_mod_Active = DDA1_97_InchScreenAct ? 1 : 0;
        MVB_DDU_Inching_Set_Speed_String = fixed(DDA1_97_WSetSpeedInch, 1);
    } else if (MVB_DDU_Cab_Active == 2 && isFresh(freshness_1800)) {
        MVB_DDU_Inching_mod_Active = DDA2_97_InchScreenAct ? 1 : 0;
        MVB_DDU_Inching_Set_Speed_String = fixed(DDA2_97_WSetSpeedInch, 1);
    } else if (MVB_DDU_Cab_Active == 0) {
        MVB_DDU_Inching_mod_Active = 0;
        MVB_DDU_Inching_Set_Speed_String = QStringLiteral("0");
    } else {
        MVB_DDU_Inching_mod_Active = 2;
        MVB_DDU_Inching_Set_Speed_String = staleMarker();
    }
}

// Life signs are supervised without an age test: a unit that stops sending leaves its
// last value in place and so freezes.
void deriveLifeSigns()
{
    for (const LifeSign &row : kLifeSigns) {
        // The raw value is written into Lifesign first, because Lifesign_Check receives that
        // entry.
        Lifesign[row.unit] = static_cast<unsigned int>(*row.raw);
        *row.result = mvbvaria::Lifesign_Check(Lifesign[row.unit], row.unit);
    }
    // FLG1's master state is gated by port 1000 and FLG2's by port 3210, each with its own request
    // signal.
    MVB_DDU_FLG1_Active = masterState(freshness_1000, static_cast<unsigned int>(FLG1_54_MFLG1MastRq));
    MVB_DDU_FLG2_Active = masterState(freshness_3210, FLG2_D54_MFLG2MastRq);
    // Keeps its value while port 3300 is stale.
    if (isFresh(freshness_3300))
        CoCo_bogie_chasis = HBB1_D01_BDetCoCo ? 1 : 0;
}

} // namespace derive

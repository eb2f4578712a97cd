// Locomotive identity, cab, direction, node numbers and the lamp-style indications.

#include "derive_rules.h"
#include "derive_steps.h"
#include "lmvf_ext.h"
#include "mvbvar_ext.h"

namespace derive {

namespace {

// Both bounds are inclusive.
struct ClassRange {
    unsigned int first;
    unsigned int last;
    const char *name;
};

// Locomotive number ranges (inclusive) and their classes; any other number has none.
const ClassRange kClassRanges[] = {
    {38000, 38999, "WAG9"},
    {31000, 33999, "WAG9"},
    {39000, 39999, "WAP7"},
    {34000, 34999, "WAP7"},
    {37000, 37999, "WAP7"},
    {30200, 30998, "WAP7"},
    {30000, 30199, "WAP5"},
};

// The ranges do not overlap, so the first match is the only one. For example, 30150 gives WAP5,
// 30200 gives WAP7, and 30999 gives no class because WAP7 ends at 30998.
QString locoClass(unsigned int number)
{
    for (const ClassRange &range : kClassRanges) {
        if (number >= range.first && number <= range.last)
            return QString::fromLatin1(range.name);
    }
    // An unmatched number gives an empty type text rather than a stale marker.
    return QString();
}

// Node number of the vehicle control unit at which the brake-pipe test cannot raise
// the emergency indication.
bool nodeAllowsBrakePipeEmergency(unsigned int node)
{
    // Nodes 0, 12 and 612 return false, so a low brake pipe never raises the emergency indication
    // on them.
    return node != 0 && node != 12 && node != 612;
}

// Forward wins when both flags are set: direction(true, true) is 1. Reverse alone gives 2, and
// neither gives 0.
int direction(bool forward, bool reverse)
{
    if (forward)
        return 1;
    return reverse ? 2 : 0;
}

} // namespace

void deriveLocoNumber()
{
    const Unit unit = masterFirst(freshness_3110, freshness_3210);
    if (unit == Unit::None) {
        MVB_DDU_Loco_NO_String = staleMarker();
        // With no source the class text is cleared, while the number shows the stale marker.
        MVB_DDU_Loco_Type_String.clear();
    } else {
        const unsigned int number = pick(unit, FLG1_D00_MLocoNum1, FLG2_D00_MLocoNum1);
        MVB_DDU_Loco_NO_String = QString::number(number);
        MVB_DDU_Loco_Type_String = locoClass(number);
    }
    // The second locomotive's number is read from FLG1 on port 2510 only.
    MVB_DDU_Loco2_NO_String = isFresh(freshness_2510) ? QString::number(FLG1_D00_MLocoNum2)
                                                      : staleMarker();
}

// Uses the cab of the previous pass: the cab is derived after this step.
void deriveEmergency()
{
    // 2 means no data, and it is used only when all three ports are stale.
    if (!isFresh(freshness_3400) && !isFresh(freshness_3300) && !isFresh(freshness_3110)) {
        MVB_DDU_EMG = 2;
        return;
    }
    // With cab 0 or 3, temp_emergency keeps the value from the last pass that had cab 1 or 2.
    if (MVB_DDU_Cab_Active == 1)
        temp_emergency = HBB1_D01_LEmgStop;
    else if (MVB_DDU_Cab_Active == 2)
        temp_emergency = HBB2_D01_LEmgStop;
    // The brake-pipe test reads only FLG1's node and pressure; below 3.0 counts as low.
    const bool brakePipeLow = nodeAllowsBrakePipeEmergency(FLG1_D07_XNodeMSC)
            && FLG1_D45_XPrAutoBkLn < 3.0f;
    MVB_DDU_EMG = (temp_emergency != 0 || brakePipeLow) ? 1 : 0;
}

void deriveCabAndDirection()
{
    // 3 means no data. When both cab flags are set, cab 1 wins because it is checked first.
    if (!isFresh(freshness_3100) && !isFresh(freshness_3200))
        MVB_DDU_Cab_Active = 3;
    else if (FLG1_D23_MCab1Active || FLG2_D23_MCab1Active)
        MVB_DDU_Cab_Active = 1;
    else if (FLG1_D23_MCab2Active || FLG2_D23_MCab2Active)
        MVB_DDU_Cab_Active = 2;
    else
        MVB_DDU_Cab_Active = 0;

    // Each cab's direction comes from either its HBB or its STB switch.
    if (MVB_DDU_Cab_Active == 1) {
        MVB_DDU_Direction = direction(HBB1_D24_LTrvDirFor || STB1_D24_LTrvDirFor,
                                      HBB1_D24_LTrvDirRev || STB1_D24_LTrvDirRev);
    } else if (MVB_DDU_Cab_Active == 2) {
        MVB_DDU_Direction = direction(HBB2_D24_LTrvDirFor || STB2_D24_LTrvDirFor,
                                      HBB2_D24_LTrvDirRev || STB2_D24_LTrvDirRev);
    } else {
        // With no cab, or no data, the direction is 0.
        MVB_DDU_Direction = 0;
    }

    // The port cycle clears the multiple-operation flag while the second locomotive's
    // port is stale.
    MVB_DDU_Direction_2 = multiOpMode_slave1_active == 1
            ? direction(slave1_LTrvDirFor, slave1_LTrvDirREV)
            : 0;
}

void deriveNodeNumbers()
{
    MVB_DDU_FLG1_Node_String = isFresh(freshness_3100) ? QString::number(FLG1_D07_XNodeMSC)
                                                       : staleMarker();
    MVB_DDU_FLG2_Node_String = isFresh(freshness_3200) ? QString::number(FLG2_D07_XNodeMSC)
                                                       : staleMarker();

    // The SLG node numbers are taken from whichever FLG masterFirst chooses, not from the SLG
    // ports.
    const Unit unit = masterFirst(freshness_3100, freshness_3200);
    if (unit == Unit::None) {
        MVB_DDU_SLG1_Node_String = staleMarker();
        MVB_DDU_SLG2_Node_String = staleMarker();
    } else {
        MVB_DDU_SLG1_Node_String = QString::number(pick(unit, FLG1_D21_XNodeB1, FLG2_D21_XNodeB1));
        MVB_DDU_SLG2_Node_String = QString::number(pick(unit, FLG1_D21_XNodeB2, FLG2_D21_XNodeB2));
    }

    // Shown in upper-case hexadecimal, so a node of 255 shows as FF.
    MVB_DDU_ALG1_Node_String = isFresh(freshness_3700)
            ? QString::number(SLG1_D08_XNodeALG, 16).toUpper()
            : staleMarker();
    MVB_DDU_ALG2_Node_String = isFresh(freshness_3800)
            ? QString::number(SLG2_D08_XNodeALG, 16).toUpper()
            : staleMarker();
}

namespace {

// step picks the pass of deriveIndications that evaluates this row; rows with different steps are
// never evaluated together.
struct Indication {
    int step;
    int *state;                  // nullptr for a text without an int companion
    QString *text;               // nullptr for an indication without a text
    StoreWord on;
    StoreWord off;
    const char *flags[4];        // unused entries nullptr
    const UNSIGNED16 *ports[3];  // unused entries nullptr
};

// Each indication is on when any of its flags is set, counted while any of its ports is
// fresh (a stale port's flags as last decoded still count); no data when all are stale.
const Indication kIndications[] = {
    {3, &MVB_DDU_Loco_Break, nullptr, StoreWord::On, StoreWord::Off,
     {&HBB2_D01_MPrSwBkCyl2, &STB2_D01_MPrSwBkCyl1}, {&freshness_3400, &freshness_3600}},
    {5, &MVB_DDU_Earth_Fault_Auxiliary, nullptr, StoreWord::On, StoreWord::Off,
     {&HBB1_D04_EFAUXCkt, &HBB1_D01_MEFR415_110, &STB2_D04_EFAUXCkt, &STB2_D01_MEFRBUR},
     {&freshness_3300, &freshness_3600}},
    {5, &MVB_DDU_Earth_Fault_Control, nullptr, StoreWord::On, StoreWord::Off,
     {&HBB1_D04_EFContCkt, &HBB1_D01_MEFRContrl}, {&freshness_3300}},
    {5, &MVB_DDU_BPPB, nullptr, StoreWord::On, StoreWord::Off,
     {&HBB2_D44_MParkBkApp}, {&freshness_3400}},
    {5, &MVB_DDU_BPCS, nullptr, StoreWord::On, StoreWord::Off,
     {&STB1_D02_MLampCSpeed, &STB2_D02_MLampCSpeed}, {&freshness_3500, &freshness_3600}},
    {5, &MVB_DDU_LSVW, nullptr, StoreWord::On, StoreWord::Off,
     {&STB2_D01_MVigWarn}, {&freshness_3600}},
    {8, &MVB_DDU_BPFA, nullptr, StoreWord::On, StoreWord::Off,
     {&HBB1_D02_MLampFInd, &HBB2_D02_MLampFInd}, {&freshness_3300, &freshness_3400}},
    {8, &MVB_DDU_LSFI, nullptr, StoreWord::On, StoreWord::Off,
     {&HBB1_D02_MLampFault, &HBB2_D02_MLampFault}, {&freshness_3300, &freshness_3400}},
    {16, &MVB_DDU_Primary_Over_Current, &MVB_DDU_Primary_Over_Current_String,
     StoreWord::On, StoreWord::Off,
     {&STB1_D09_MIPrimHigh, &STB1_D01_MIPrimHigh}, {&freshness_3500}},
    {16, nullptr, &MVB_DDU_Hotel_Load_String, StoreWord::On, StoreWord::Off,
     {&STB1_D01_MContHotel}, {&freshness_3500}},
    {17, nullptr, &MVB_DDU_Filter_String, StoreWord::On, StoreWord::Off,
     {&SLG1_D01_MFiltOn, &SLG1_D85_BFiltOn, &SLG2_D85_MFiltOn, &SLG2_D01_MFiltOn},
     {&freshness_3700, &freshness_3800}},
    {17, &MVB_DDU_Earth_Fault_Power, &MVB_DDU_Earth_Fault_Power_String,
     StoreWord::On, StoreWord::Off,
     {&SLG1_D09_PDistEarthF, &SLG2_D09_PDistEarthF, &HBB1_D01_MEFRFilter},
     {&freshness_3700, &freshness_3800, &freshness_3300}},
    {22, &MVB_DDU_LSP, &MVB_DDU_Wheel_Slip_String, StoreWord::Yes, StoreWord::No,
     {&STB2_D02_MLampWSlip, &STB1_D02_MLampWSlip}, {&freshness_3600, &freshness_3500}},
};

// nullptr entries in ports and flags are skipped. The fresh and set results are passed to
// indication(), which decides the state value.
int evaluate(const Indication &indication)
{
    bool anyFresh = false;
    for (const UNSIGNED16 *age : indication.ports)
        anyFresh = anyFresh || (age && isFresh(*age));
    bool anySet = false;
    for (const char *flag : indication.flags)
        anySet = anySet || (flag && *flag);
    return derive::indication(anyFresh, anySet);
}

} // namespace

// Only rows whose step matches are written, so a step that no row uses leaves everything
// unchanged. Several rows share steps 5, 8, 16 and 17.
void deriveIndications(int step)
{
    for (const Indication &row : kIndications) {
        if (row.step != step)
            continue;
        const int state = evaluate(row);
        // A row writes its integer, its text or both, depending on which pointers are not nullptr.
        // The text words come from the row, so wheel slip shows yes or no instead of on or off.
        if (row.state)
            *row.state = state;
        if (row.text)
            *row.text = indicationText(state, row.on, row.off);
    }
}

} // namespace derive

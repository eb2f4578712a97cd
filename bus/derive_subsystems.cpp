// Sub-system states of both locomotives and their isolation summaries.

#include "derive_subsystems.h"

#include "derive_rules.h"
#include "derive_steps.h"
#include "lmvf_ext.h"
#include "mvbvar_ext.h"
#include "store_lock.h"

namespace {

constexpr int kInService = 0;
constexpr int kSwitchedOff = 1;
constexpr int kPriority1Fault = 2;
constexpr int kPriority2Fault = 3;
constexpr int kNoData = 4;

// Entries 0 to 18 follow the bus; entry 19 is the "ALL" cell, fed by no signal.
constexpr int kBusEntries = 19;
constexpr int kEntries = 20;

// Switch-off flags of sub-systems 1 to 19.
const char *const kFlg1Off[kBusEntries] = {
    &FLG1_D54_BSubS01_Off, &FLG1_D54_BSubS02_Off, &FLG1_D54_BSubS03_Off, &FLG1_D54_BSubS04_Off,
    &FLG1_D54_BSubS05_Off, &FLG1_D54_BSubS06_Off, &FLG1_D54_BSubS07_Off, &FLG1_D54_BSubS08_Off,
    &FLG1_D54_BSubS09_Off, &FLG1_D54_BSubS10_Off, &FLG1_D54_BSubS11_Off, &FLG1_D54_BSubS12_Off,
    &FLG1_D54_BSubS13_Off, &FLG1_D54_BSubS14_Off, &FLG1_D54_BSubS15_Off, &FLG1_D54_BSubS16_Off,
    &FLG1_D54_BSubS17_Off, &FLG1_D54_BSubS18_Off, &FLG1_D54_BSubS19_Off,
};
const char *const kFlg2Off[kBusEntries] = {
    &FLG2_D54_BSubS01_Off, &FLG2_D54_BSubS02_Off, &FLG2_D54_BSubS03_Off, &FLG2_D54_BSubS04_Off,
    &FLG2_D54_BSubS05_Off, &FLG2_D54_BSubS06_Off, &FLG2_D54_BSubS07_Off, &FLG2_D54_BSubS08_Off,
    &FLG2_D54_BSubS09_Off, &FLG2_D54_BSubS10_Off, &FLG2_D54_BSubS11_Off, &FLG2_D54_BSubS12_Off,
    &FLG2_D54_BSubS13_Off, &FLG2_D54_BSubS14_Off, &FLG2_D54_BSubS15_Off, &FLG2_D54_BSubS16_Off,
    &FLG2_D54_BSubS17_Off, &FLG2_D54_BSubS18_Off, &FLG2_D54_BSubS19_Off,
};
const char *const kLoco2Off[kBusEntries] = {
    &LOCO2_SUB_System0_off, &LOCO2_SUB_System1_off, &LOCO2_SUB_System2_off, &LOCO2_SUB_System3_off,
    &LOCO2_SUB_System4_off, &LOCO2_SUB_System5_off, &LOCO2_SUB_System6_off, &LOCO2_SUB_System7_off,
    &LOCO2_SUB_System8_off, &LOCO2_SUB_System9_off, &LOCO2_SUB_System10_off, &LOCO2_SUB_System11_off,
    &LOCO2_SUB_System12_off, &LOCO2_SUB_System13_off, &LOCO2_SUB_System14_off, &LOCO2_SUB_System15_off,
    &LOCO2_SUB_System16_off, &LOCO2_SUB_System17_off, &LOCO2_SUB_System18_off,
};

// A fault state raised by the fault table stays until the sub-system is switched off
// or its data is lost; the bus data alone never clears it.
void applyOffFlags(int *states, const char *const *offFlags)
{
    for (int i = 0; i < kBusEntries; ++i) {
        if (*offFlags[i])
            states[i] = kSwitchedOff;
        else if (states[i] != kPriority1Fault && states[i] != kPriority2Fault)
            states[i] = kInService;
    }
}

void setAllNoData(int *states)
{
    for (int i = 0; i < kEntries; ++i)
        states[i] = kNoData;
}

void markAllCell(int *states, int state)
{
    if (states[kBusEntries] == kInService)
        states[kBusEntries] = state;
}

// Working summary: 1 when a sub-system is switched off or faulted, 4 when the states
// have no bus data (they turn to 4 only all together), else 0.
int summaryOf(const int *states)
{
    for (int i = 0; i < kBusEntries; ++i) {
        if (states[i] == kSwitchedOff || states[i] == kPriority1Fault || states[i] == kPriority2Fault)
            return 1;
    }
    return states[kBusEntries - 1] == kNoData ? kNoData : 0;
}

int shownSummary(int summary)
{
    return summary == kNoData ? 2 : summary;
}

} // namespace

namespace derive {

void deriveSubSystems()
{
    switch (masterFirst(freshness_1035, freshness_1535)) {
    case Unit::Flg1:
        applyOffFlags(MVB_DDU_LOCO_SUB_System, kFlg1Off);
        markAllCell(MVB_DDU_LOCO_SUB_System, kPriority1Fault);
        break;
    case Unit::Flg2:
        applyOffFlags(MVB_DDU_LOCO_SUB_System, kFlg2Off);
        markAllCell(MVB_DDU_LOCO_SUB_System, kNoData);
        break;
    case Unit::None:
        setAllNoData(MVB_DDU_LOCO_SUB_System);
        break;
    }
    MVB_DDU_Loco_ISO_Status_temp = summaryOf(MVB_DDU_LOCO_SUB_System);
    MVB_DDU_Loco_ISO_Status = shownSummary(MVB_DDU_Loco_ISO_Status_temp);

    if (isFresh(freshness_2510)) {
        applyOffFlags(MVB_DDU_LOCO2_SUB_System, kLoco2Off);
        markAllCell(MVB_DDU_LOCO2_SUB_System, kPriority1Fault);
    } else {
        setAllNoData(MVB_DDU_LOCO2_SUB_System);
    }
    MVB_DDU_Loco_ISO2_Status_temp = summaryOf(MVB_DDU_LOCO2_SUB_System);
    MVB_DDU_Loco_ISO2_Status = shownSummary(MVB_DDU_Loco_ISO2_Status_temp);
}

} // namespace derive

// GUI thread (fault table). Under the store lock, so that neither this change nor the
// derivation's update of the same entry is lost.
bool raiseSubSystemFault(int loco, int subSystem, int priority)
{
    if ((loco != 1 && loco != 2) || subSystem < 1 || subSystem > kBusEntries
            || (priority != 1 && priority != 2))
        return false;
    StoreLock lock;
    int &state = (loco == 1 ? MVB_DDU_LOCO_SUB_System : MVB_DDU_LOCO2_SUB_System)[subSystem - 1];
    if (priority == 1 && (state == kInService || state == kPriority2Fault || state == kNoData)) {
        state = kPriority1Fault;
        return true;
    }
    if (priority == 2 && (state == kInService || state == kNoData)) {
        state = kPriority2Fault;
        return true;
    }
    return false;
}

#include "mvbvaria.h"

#include "derive_steps.h"
#include "lmvf_ext.h"
#include "mvbvaria_var.h"
#include "store_lock.h"

namespace {

using Step = void (*)();

// One pass, in this order: a step may use what an earlier one wrote in the same pass
// (the line frequency reads sub-system state 2, the fault numbers and inching read the
// active cab), and the emergency test deliberately sees the previous pass's cab.
const Step kSteps[] = {
    [] { MVB_DDU_FLG2_Master_Request = static_cast<int>(FLG2_D54_MFLG2MastRq); },
    derive::deriveLocoNumber,
    [] { derive::deriveIndications(3); },
    derive::deriveBattery,
    [] { derive::deriveIndications(5); },
    derive::deriveEmergency,
    derive::deriveCabAndDirection,
    [] { derive::deriveIndications(8); },
    derive::deriveEffort,
    derive::deriveMotorStates,
    derive::deriveSubSystems,
    derive::derivePantograph,
    derive::deriveBreakerAndPrimary,
    derive::deriveLineFrequency,
    derive::deriveInputPower,
    [] { derive::deriveIndications(16); },
    [] { derive::deriveIndications(17); },
    derive::deriveNodeNumbers,
    derive::deriveContactorsAndVentilation,
    derive::deriveAuxiliarySupply,
    derive::deriveAuxiliaryConverters,
    [] { derive::deriveIndications(22); },
    derive::deriveDcLinkVoltages,
    derive::deriveConverterPowerTexts,
    derive::deriveMotorSpeedsAndTemperatures,
    derive::deriveSecondBogieFlag,
    derive::deriveAuxiliaryConverterStatus,
    derive::deriveAuxiliaryMachines,
    derive::deriveMasterControllerAndSpeed,
    derive::deriveEnergy,
    derive::deriveTemperaturesAndPressures,
    derive::deriveFaultsVersionsAndInching,
    derive::deriveLifeSigns,
};

// Consecutive unchanged cycles after which a life sign counts as frozen, and the count
// at which counting stops.
constexpr unsigned int kFrozenAfter = 1000;
constexpr unsigned int kCountLimit = kFrozenAfter + 1;

} // namespace

// Bus thread.
void mvbvaria::updatemvbvariables()
{
    StoreLock lock;
    for (Step step : kSteps)
        step();
}

float mvbvaria::Check_Negative_Value(int temp_data_int)
{
    if (temp_data_int & 0x8000)
        return -(static_cast<float>(0xFFFF - temp_data_int) + 1.0f);
    return static_cast<float>(temp_data_int);
}

// Bus thread, under the store lock.
int mvbvaria::Lifesign_Check(unsigned int Lifesign_temp, unsigned int index)
{
    Q_ASSERT(index < 20);
    int result = 1;
    if (Lifesign_temp == PrevLifesign[index] && Lifesign_Tollerance[index] >= kCountLimit)
        return 2;
    if (Lifesign_temp != PrevLifesign[index]) {
        Lifesign_Tollerance[index] = 0;
    } else if (++Lifesign_Tollerance[index] >= kFrozenAfter) {
        result = 2;
    }
    PrevLifesign[index] = Lifesign_temp;
    return result;
}

QString mvbvaria::Enegry_Display(int eng_temp_int)
{
    const QString padded = QString::number(eng_temp_int).rightJustified(9, QLatin1Char('0'));
    if (padded.size() != 9)
        return padded;
    return padded.left(3) + QLatin1Char(' ') + padded.mid(3, 3) + QLatin1Char(' ') + padded.right(3);
}

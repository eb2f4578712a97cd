// One derivation pass, the work the bus thread adds to every bus cycle.

#include "bus_shared.h"
#include "lmvf_ext.h"
#include "mvbvaria.h"

#include <benchmark/benchmark.h>

namespace {

// Every port fresh and the values a running locomotive sends, so that every step takes
// its full path (texts formatted rather than replaced by the stale marker).
void fillRunningLocomotive()
{
    Max_Freshness = 10000;
    Selected_SR_Type = 3;
    FLG1_D23_MCab1Active = 1;
    FLG1_D00_MLocoNum1 = 31020;
    FLG1_D21_XU_Battery = 110.4f;
    FLG1_D21_XUprim = 25.1f;
    FLG1_D21_XIprim = 120.7f;
    FLG1_D07_MVCB_On = 1;
    FLG1_D46_XTE_BE_Loco = 2048.0f;
    FLG1_D53_WTE_BE_Loco = 2100.0f;
    FLG1_D50_XSpeedLoco = 87.3f;
    FLG1_D45_XPrAutoBkLn = 5.0f;
    FLG1_D56_XEnergGWhP = 12.0f;
    FLG1_D56_XEnergMWhP = 345.0f;
    FLG1_D56_XEnergKWhP = 678.0f;
    FLG1_D56_XEnergMWh_ = 40.0f;
    FLG1_D56_XEnergKWh_ = 321.0f;
    SLG1_D04_NSC1_XAFUN = 5.0f;
    SLG1_D04_XPN = 2000;
    SLG2_D04_XPN = 2100;
    SLG1_D04_NSC1_XAUD = 450.0f;
    SLG2_D04_NSC2_XAUD = 452.0f;
    SLG1_D88_XTempMotor1 = 85.6f;
    SLG1_D90_XVist_A1 = 1500.0f;
    BUR1_D73_XUUN = 33.2f;
    BUR1_D01_XUFWR = 50.0f;
    DDA1_97_WSetSpeedInch = 7.5;
}

void BM_DerivationPass(benchmark::State &state)
{
    fillRunningLocomotive();
    mvbvaria derivation;
    unsigned int lifeSign = 0;
    for (auto _ : state) {
        FLG1_10_XMVBLifeSig = static_cast<int>(++lifeSign & 0xFFFF);
        derivation.updatemvbvariables();
    }
}
BENCHMARK(BM_DerivationPass)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

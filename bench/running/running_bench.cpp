// CPU time of one GUI tick of the running screens, in-process: with nothing changed since
// the last tick, with only the clock's second changed (every other tick of the running
// display), and with every change copy reset so that both layouts are drawn afresh.
// First argument 0: the classic layout is the home layout; 1: the full-screen layout.
// Second argument 1: the repaint the tick asks for is included.
#include "mainwindow.h"

#include "demonstration_data.h"
#include "home_globals.h"
#include "mvbvar_ext.h"
#include "shell_globals.h"
#include "window_bench.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

MainWindow *window = nullptr;
// The time the window's clock reads.
QDateTime now(QDate(2026, 3, 14), QTime(9, 30, 0));

void resetCopies()
{
    for (int *copy : {&MVB_DDU_Panto_old, &MVB_DDU_VCB_old, &MVB_DDU_EMG_old, &MVB_DDU_LSDJ_old,
                      &MVB_DDU_LSFI_old, &MVB_DDU_LSP_old, &MVB_DDU_LSVW_old, &MVB_DDU_BPPB_old,
                      &MVB_DDU_BPCS_old, &MVB_DDU_BPFA_old, &MVB_DDU_Antispin_old,
                      &MVB_DDU_Primary_Over_Current_old, &MVB_DDU_Earth_Fault_Auxiliary_old,
                      &MVB_DDU_Earth_Fault_Power_old, &MVB_DDU_Earth_Fault_Control_old, &MVB_DDU_MR_old,
                      &MVB_DDU_Speed_old, &MVB_DDU_Loco_Break_old, &MVB_DDU_Auto_Break_old,
                      &LineConverter1_status_SLG1_old, &LineConverter2_status_SLG1_old,
                      &LineConverter1_status_SLG2_old, &LineConverter2_status_SLG2_old,
                      &MVB_DDU_Direction_old, &MVB_DDU_Direction_2_old, &MVB_DDU_Loco_ISO_Status_old,
                      &MVB_DDU_Loco_ISO2_Status_old, &MVB_DDU_Cab_Active_old})
        *copy = kHomeCopyStart;
    MVB_DDU_BP_Demand_old = 10.0;
    MVB_DDU_BE_Demand_old = -1;
    MVB_DDU_BE_Actual_old = -1;
    MVB_DDU_Loco_NO_String_old.clear();
    MVB_DDU_Loco2_NO_String_old.clear();
}

void showLayout(int layout)
{
    if (screen_toggle != layout)
        QMetaObject::invokeMethod(window, "on_screen_toggle_clicked");
}

// The tick, and with `paint` the painting of everything it marked for repainting.
void tick(bool paint)
{
    window->guiupdate_fun();
    if (paint)
        QCoreApplication::processEvents();
}

void BM_TickUnchanged(benchmark::State &state)
{
    showLayout(int(state.range(0)));
    tick(true);
    for (auto _ : state)
        tick(state.range(1) != 0);
}

void BM_TickClockSecond(benchmark::State &state)
{
    showLayout(int(state.range(0)));
    tick(true);
    for (auto _ : state) {
        now = now.addSecs(1);
        tick(state.range(1) != 0);
    }
}

void BM_TickAllRedrawn(benchmark::State &state)
{
    showLayout(int(state.range(0)));
    for (auto _ : state) {
        resetCopies();
        tick(state.range(1) != 0);
    }
}

BENCHMARK(BM_TickUnchanged)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickClockSecond)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickAllRedrawn)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (!windowBenchSettingsGiven("run_running_bench"))
        return 2;
    QApplication app(argc, argv);
    window = showBenchWindow();
    window->setClock([] { return now; });
    // A representative fresh store: the second demonstration set.
    DemonstrationData demo;
    demo.step();
    demo.step();

    return runWindowBenchmarks(argc, argv, window);
}

// CPU time of one whole GUI tick while the loco I/O view is open, for every unit and
// page: the life-sign LEDs and the two state columns rewritten (32 new cells at most),
// on top of the running screens' unchanged pass. Args: unit 1-4, page 1-3.
#include "mainwindow.h"

#include "loco_io.h"
#include "mainwindow_globals.h"
#include "shell_globals.h"
#include "window_bench.h"

#include <QApplication>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

MainWindow *window = nullptr;

void showPage(int unit, int page)
{
    QMetaObject::invokeMethod(window, "on_loco_clicked");
    const QByteArray slot = "on_" + QByteArray(locoUnits[unit - 1].button) + "_clicked";
    QMetaObject::invokeMethod(window, slot.constData());
    for (int p = 1; p < page; ++p)
        window->DDU_Maintenace_Get_Next_Slot();
}

void BM_TickWithLocoPage(benchmark::State &state)
{
    showPage(int(state.range(0)), int(state.range(1)));
    window->guiupdate_fun();
    for (auto _ : state)
        window->guiupdate_fun();
}

// The same tick with no maintenance page open, for the share of the view.
void BM_TickOnHome(benchmark::State &state)
{
    window->home_key_default();
    window->guiupdate_fun();
    for (auto _ : state)
        window->guiupdate_fun();
}

BENCHMARK(BM_TickWithLocoPage)
    ->ArgsProduct({{1, 2, 3, 4}, {1, 2, 3}})
    ->ArgNames({"unit", "page"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickOnHome)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (!windowBenchSettingsGiven("run_loco_io_bench"))
        return 2;
    QApplication app(argc, argv);
    window = showBenchWindow();
    timer1->stop();
    DDU_Maintenance_Password_lock = false;

    return runWindowBenchmarks(argc, argv, window);
}

// Wall time of the browser's load: the descriptor read alone (the data tree's 529 signals
// and a file at the record bound), the whole first entry through the loader thread until
// the table shows, the same for a file at the bound with the longest stall of the GUI
// thread and the memory it takes, and the CPU time of one GUI tick with 20 live signals
// on show.
#include "mainwindow.h"

#include "input_globals.h"
#include "mainwindow_globals.h"
#include "load_thread.h"
#include "mvb_monitor.h"
#include "shell_globals.h"
#include "signal_descriptor.h"
#include "variable_browser.h"
#include "window_bench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

MainWindow *window = nullptr;
QString boundFile;

void BM_ReadShippedDescriptor(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(readSignalDescriptor(signalDescriptorPath()).rows.size());
}

void BM_ReadDescriptorAtTheBound(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(readSignalDescriptor(boundFile).rows.size());
}

// From the browser's first entry to its table on show, the cells arriving one queued call
// each from the loader thread.
void BM_FirstEntryLoad(benchmark::State &state)
{
    auto *table = window->findChild<QTableWidget *>(QStringLiteral("t_mvbvar"));
    for (auto _ : state) {
        window->grpbox_setvisible();
        Total_Table_Row_Variables = 0;
        table->setRowCount(0);
        window->on_mvbvariables_clicked();
        while (!table->isVisible())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    state.counters["rows"] = table->rowCount();
}

// The resident memory of this process in MB, and its peak since the last reset.
double memoryMB(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').first().toDouble() / 1024;
    }
    return -1;
}

void resetPeakMemory()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

// A file at the record bound through a loader of its own, as the browser's first entry
// runs it. A 10 ms timer on the GUI thread measures the longest time the thread did not
// come back to its event loop; the memory is the peak above what was resident before.
void BM_LoadAtTheBound(benchmark::State &state)
{
    auto *table = window->findChild<QTableWidget *>(QStringLiteral("t_mvbvar"));
    double longestStallMs = 0;
    double extraMB = 0;
    for (auto _ : state) {
        window->grpbox_setvisible();
        window->findChild<QWidget *>(QStringLiteral("Gmaint_mvbvariables"))->show();
        Total_Table_Row_Variables = 0;
        table->setRowCount(0);
        table->hide();
        const double before = memoryMB("VmRSS:");
        resetPeakMemory();
        Load_Thread loader(nullptr);
        QObject::connect(&loader, &Load_Thread::DDU_MVB_Variable_Ready, window, &MainWindow::DDU_MVB_Variable_Display);
        QObject::connect(&loader, &Load_Thread::DDU_MVB_Variable_Setup_Ready, window, &MainWindow::DDU_MVB_Variable_Setup);
        QElapsedTimer sinceTick;
        QTimer ticker;
        ticker.setTimerType(Qt::PreciseTimer);
        int ticksOnShow = 0;
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            longestStallMs = std::max(longestStallMs, sinceTick.nsecsElapsed() / 1e6 - 10);
            sinceTick.restart();
            ticksOnShow += table->isVisible() ? 1 : 0;
        });
        loader.prepare(boundFile, 0);
        sinceTick.start();
        ticker.start(10);
        loader.start();
        // The first drawing of the shown table counts as part of the load.
        while (ticksOnShow < 10)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        extraMB = std::max(extraMB, memoryMB("VmHWM:") - before);
    }
    state.counters["rows"] = table->rowCount();
    state.counters["longest_stall_ms"] = longestStallMs;
    state.counters["extra_MB"] = extraMB;
}

void BM_TickWithTwentyLiveSignals(benchmark::State &state)
{
    auto *table = window->findChild<QTableWidget *>(QStringLiteral("t_mvbvar"));
    window->on_mvbvar_clearsel_clicked();
    for (int r = 0; r < kMaxTickedRows; ++r) {
        table->item(r, 0)->setCheckState(Qt::Checked);
        window->on_t_mvbvar_cellClicked(r, 0);
    }
    window->on_mvbvar_display_clicked();
    for (auto _ : state)
        window->guiupdate_fun();
    state.counters["signals"] = DDU_Micview_Data_Count.load();
}

BENCHMARK(BM_ReadShippedDescriptor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadDescriptorAtTheBound)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstEntryLoad)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadAtTheBound)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_TickWithTwentyLiveSignals)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (!windowBenchSettingsGiven("run_browser_bench"))
        return 2;
    QApplication app(argc, argv);
    QTemporaryDir dir;
    boundFile = dir.filePath(QStringLiteral("bound.xml"));
    QFile file(boundFile);
    if (!file.open(QIODevice::WriteOnly))
        return 2;
    file.write("<?xml version=\"1.0\"?><Descriptor>");
    for (int i = 0; i < kDescriptorMaxRecords; ++i)
        file.write("<Signal><telegram_name>FLG1_Tx-3100</telegram_name><src_signal_name>FLG1_Signal_"
                   + QByteArray::number(i)
                   + "</src_signal_name><signal_type>BIT</signal_type><src_member_name>Signal</src_member_name>"
                     "<signal_address>3100</signal_address><byte_off>0</byte_off><bit_off>0</bit_off></Signal>");
    file.write("</Descriptor>");
    file.close();

    window = showBenchWindow();
    timer1->stop();
    DDU_Maintenance_Password_lock = false;

    return runWindowBenchmarks(argc, argv, window);
}

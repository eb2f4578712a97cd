// Wall time of the browser's load: the descriptor read alone (the data tree's 529 signals
// and a file at the 65536-record bound), the whole first entry through the loader thread
// until the table shows, and the CPU time of one GUI tick with 20 live signals on show.
#include "mainwindow.h"

#include "input_globals.h"
#include "mainwindow_globals.h"
#include "mvb_monitor.h"
#include "shell_globals.h"
#include "signal_descriptor.h"
#include "variable_browser.h"
#include "window_bench.h"

#include <QApplication>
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

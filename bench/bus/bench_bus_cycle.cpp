// One steady-state bus cycle against the emulator pacing its answers at the line rate, both on
// one core as on the board, and the CPU time of decoding and handing over one cycle without
// the serial waits.

#include "bus_shared.h"
#include "lmvf.h"
#include "mvb_monitor.h"
#include "mvb_startup.h"
#include "mvb_thread.h"
#include "mvbc_emulator.h"
#include "store_lock.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <sched.h>

namespace {

MvbcEmulator *emulator = nullptr;

void publishTraffic()
{
    for (quint16 port : {3100, 3110, 3200, 3210, 3700, 3710, 3720, 3800, 3810, 3820, 3900, 3950, 4000,
                         3300, 3400, 3500, 3600, 3550, 3650, 1035, 2510, 2610, 1535, 1010, 1510, 1070,
                         1570, 1195, 1695, 1295, 1795, 1302, 1800, 1020, 1520, 1000, 1500, 1100, 1600,
                         1200, 1700, 2650, 2520, 2620, 2500, 2501, 2502, 2503})
        emulator->publish(port, QVector<quint16>(16, 0x5A5A), 20);
}

// withPortTable: 0 = the port cycle alone, 1 = also the monitor over the shipped table.
// Each repetition times one cycle; the median of the 20 is the figure.
void BM_BusCycle(benchmark::State &state)
{
    if (state.range(0)) {
        readPortTable(QStringLiteral(DDU_SHIPPED_PORT_TABLE));
    } else {
        StoreLock lock;
        port_buffer_count = 0;
    }
    Selected_CAB_Type = 1;
    Mvb_Thread thread;
    emulator->setPaced(false);
    thread.busCycle();   // configures every port: not steady state
    emulator->setPaced(true);
    emulator->resetStatistics();
    for (auto _ : state)
        thread.busCycle();
    const MvbcEmulator::Counters c = emulator->counters();
    const double cycles = static_cast<double>(state.iterations());
    const double sent = c.bytesReceived / cycles;       // by the display
    const double received = c.bytesSent / cycles;
    state.counters["exchanges"] = c.exchanges / cycles;
    state.counters["bytes_sent"] = sent;
    state.counters["bytes_received"] = received;
    state.counters["wire_bound_ms"] = (sent + received) * MvbcEmulator::kByteTimeUs / 1000.0;
    emulator->setPaced(false);
}
BENCHMARK(BM_BusCycle)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)
    ->Repetitions(20);

// Decoding into the store and handing over (lock, derivation, monitor results) of one
// cycle whose words are already read.
void BM_DecodeAndHandOver(benchmark::State &state)
{
    readPortTable(QStringLiteral(DDU_SHIPPED_PORT_TABLE));
    lmvf::PortCycle cycle;
    lmvf_fun->readPorts(cycle);
    MonitorRequest request;
    MonitorReadings readings;
    UNSIGNED16 buffer[kPortWords] = {};
    {
        StoreLock lock;
        takeMonitorRequest(request);
    }
    readMonitor(request, cycle, readings, buffer);
    for (auto _ : state) {
        StoreLock lock;
        lmvf_fun->decode(cycle);
        mvbvaria_fun->updatemvbvariables();
        publishMonitor(request, readings);
    }
}
BENCHMARK(BM_DecodeAndHandOver)->Unit(benchmark::kMicrosecond);

// The decode alone, as a share of the above.
void BM_DecodeOnly(benchmark::State &state)
{
    lmvf::PortCycle cycle;
    lmvf_fun->readPorts(cycle);
    for (auto _ : state) {
        StoreLock lock;
        lmvf_fun->decode(cycle);
    }
}
BENCHMARK(BM_DecodeOnly)->Unit(benchmark::kMicrosecond);

// The display's board has one core, shared by the display and the serial unit's driver.
// Here the display and the emulator share one core too: spread over idle cores, every
// answer would also pay the host's wake-up of a sleeping core, which the board has not.
void runOnOneCore()
{
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    if (sched_setaffinity(0, sizeof one, &one) != 0)
        qWarning("bench_bus_cycle: cannot keep to one core; the cycle times include cross-core wake-ups");
}

} // namespace

int main(int argc, char **argv)
{
    runOnOneCore();
    QCoreApplication app(argc, argv);
    MvbcEmulator emu;
    if (!emu.start())
        return 1;
    emulator = &emu;
    qputenv("DDU_SIU_DEVICE", emu.slavePath().toLocal8Bit());
    MVB_HW_Enable = mvb_bringUp();
    if (MVB_HW_Enable != 0)
        return 1;
    Max_Freshness = 10000;
    publishTraffic();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

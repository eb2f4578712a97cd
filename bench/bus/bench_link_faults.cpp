// How long the store takes to turn stale after a link fault appears, and live again after
// it goes, with the bus thread cycling against the emulator paced at the line rate; and
// the processor time the thread costs while the line is lost. The screen shows a change
// at the next GUI tick, up to 500 ms later than the store.
//   bench_link_faults [repeats]

#include "bus_shared.h"
#include "lmvf_ext.h"
#include "mvb_startup.h"
#include "mvb_thread.h"
#include "mvbc_emulator.h"
#include "mvbvar_ext.h"
#include "scenario.h"
#include "store_lock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

#include <unistd.h>

namespace {

bool stale()
{
    StoreLock lock;
    return MVB_DDU_Battery_String == QLatin1String("????") && freshness_3100 == 65535;
}

bool live()
{
    StoreLock lock;
    return MVB_DDU_Battery_String != QLatin1String("????") && freshness_3100 < 10000;
}

// Milliseconds until `condition` holds, polled every millisecond; -1 after 30 s.
double msUntil(const std::function<bool()> &condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > 30000)
            return -1;
        QThread::usleep(1000);
    }
    return timer.nsecsElapsed() / 1e6;
}

double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

// Sorts its own copy; the median is the element at size/2, the upper one for an even count, and a
// -1 timeout sorts to the minimum.
void report(const char *what, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    std::printf("%-34s min %7.1f ms   median %7.1f ms   max %7.1f ms\n", what, ms.front(), ms[ms.size() / 2],
                ms.back());
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // A missing count gives 5 rounds; zero, negative or unparsable text gives 1, so every vector
    // reported holds at least one entry.
    const int repeats = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    QTemporaryDir dir;
    auto emulator = std::make_unique<MvbcEmulator>();
    const QString link = dir.filePath(QStringLiteral("siu"));
    // The driver opens the link rather than the emulator's own terminal, so a later emulator can
    // be linked at the same path while the driver keeps running.
    if (!dir.isValid() || !emulator->start() || !emulator->linkTerminal(link))
        return 1;
    qputenv("DDU_SIU_DEVICE", QFile::encodeName(link));
    mvb_startUp();
    if (MVB_HW_Enable != 0)
        return 1;
    Selected_CAB_Type = 1;
    emulator->setPaced(true);

    Mvb_Thread thread;
    QElapsedTimer clock;
    clock.start();
    const auto publish = [&] { publishScenarioStep(*emulator, clock.elapsed() / 1000.0); };
    publish();
    thread.start();
    // Faults are timed only from a live store; if it never gets there within 30 s the run fails.
    if (msUntil(live) < 0)
        return 1;

    struct Fault {
        const char *name;
        MvbcEmulator::Fault fault;
        int pauseMs;
    };
    const Fault faults[] = {{"silence", MvbcEmulator::Fault::Silence, 0},
                            {"short answers", MvbcEmulator::Fault::ShortAnswer, 0},
                            {"late answers (1.5 s)", MvbcEmulator::Fault::SplitAnswer, 1500}};
    for (const Fault &f : faults) {
        std::vector<double> toStale, toLive;
        for (int i = 0; i < repeats; ++i) {
            emulator->setSplitPauseMs(f.pauseMs);
            emulator->injectFault(f.fault, INT_MAX);
            toStale.push_back(msUntil(stale));
            emulator->clearFaults();
            publish();
            toLive.push_back(msUntil(live));
        }
        report((std::string(f.name) + ": fault to stale").c_str(), toStale);
        report((std::string(f.name) + ": restored to live").c_str(), toLive);
    }

    std::vector<double> lostToStale, backToLive, cpuShare;
    for (int i = 0; i < repeats; ++i) {
        emulator->stop();
        lostToStale.push_back(msUntil(stale));
        const double cpu = cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        // With main asleep, process CPU over these 3 s is mostly the bus thread's; 0.03 s of CPU
        // over 3.0 s gives 1 %.
        QThread::sleep(3);
        cpuShare.push_back(100.0 * (cpuSeconds() - cpu) / (wall.elapsed() / 1000.0));
        // Assigning destroys the stopped emulator; the new one is paced like the first and linked
        // at the same path.
        emulator = std::make_unique<MvbcEmulator>();
        emulator->setPaced(true);
        if (!emulator->start() || !emulator->linkTerminal(link))
            return 1;
        publish();
        backToLive.push_back(msUntil(live));
    }
    report("line lost: hang-up to stale", lostToStale);
    report("line lost: new controller to live", backToLive);
    std::sort(cpuShare.begin(), cpuShare.end());
    std::printf("%-34s median %.2f %% of one core (max %.2f %%)\n", "CPU while the line is lost",
                cpuShare[cpuShare.size() / 2], cpuShare.back());

    // The thread is stopped and joined before main returns, as a QThread must not be destroyed
    // while it runs.
    thread.requestInterruption();
    thread.wait();
    return 0;
}

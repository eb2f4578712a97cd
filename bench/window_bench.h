#ifndef WINDOW_BENCH_H
#define WINDOW_BENCH_H

#include "mainwindow.h"

#include <QtGlobal>

#include <benchmark/benchmark.h>

#include <cstdio>

// The data root and the serial lines are read before main: a window benchmark refuses to
// fall back to the board's devices. `runTarget` names the target that sets them.
inline bool windowBenchSettingsGiven(const char *runTarget)
{
    for (const char *name : {"DDU_HOME", "DDU_BIN_DIR", "DDU_SIU_DEVICE", "DDU_KEYPAD_DEVICE", "DDU_TOUCH_DEVICE"}) {
        if (qEnvironmentVariableIsEmpty(name)) {
            std::fprintf(stderr, "%s is not set; run the target %s\n", name, runTarget);
            return false;
        }
    }
    return true;
}

// The display's window at the screen's size, shown.
inline MainWindow *showBenchWindow()
{
    auto *window = new MainWindow;
    window->setGeometry(0, 0, 1024, 768);
    window->show();
    return window;
}

// Runs the benchmarks the command line selects, then closes the window.
inline int runWindowBenchmarks(int argc, char **argv, MainWindow *window)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete window;
    return 0;
}

#endif // WINDOW_BENCH_H

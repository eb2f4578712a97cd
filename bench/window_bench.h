#ifndef WINDOW_BENCH_H
#define WINDOW_BENCH_H

#include <QtGlobal>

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

#endif // WINDOW_BENCH_H

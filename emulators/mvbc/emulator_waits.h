#ifndef EMULATOR_WAITS_H
#define EMULATOR_WAITS_H

#include "mvbc_emulator.h"
#include "test_waits.h"

#include <QDeadlineTimer>
#include <QTest>

// Waits, running the event loop, until `done` holds while the display works through the
// emulator. A controller set-up is over nine thousand exchanges, each a round trip
// through the kernel's terminal worker and two threads, so it lasts as long as a busy
// machine makes it: the wait fails only when the emulator has served no exchange for
// `quietMs`, that is when the display has stopped talking to it.
template <typename Condition>
bool waitWhileExchanging(const MvbcEmulator &emulator, Condition done, int quietMs = kHangMs)
{
    quint64 served = emulator.counters().exchanges;
    QDeadlineTimer quiet(quietMs);
    while (!done()) {
        const quint64 now = emulator.counters().exchanges;
        if (now != served) {
            served = now;
            quiet.setRemainingTime(quietMs);
        } else if (quiet.hasExpired()) {
            return done();
        }
        QTest::qWait(10);
    }
    return true;
}

#endif // EMULATOR_WAITS_H

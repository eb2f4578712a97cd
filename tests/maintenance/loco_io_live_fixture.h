#ifndef LOCO_IO_LIVE_FIXTURE_H
#define LOCO_IO_LIVE_FIXTURE_H

// Port words of the remote I/O units published on the bus controller emulator, for the
// display's own bus thread to read.

#include "loco_io_fixture.h"

#include "../bus/bus_test_support.h"

#include "bus_shared.h"
#include "mvbc_emulator.h"

#include <QDeadlineTimer>
#include <QThread>
#include <QVector>

// The sixteen words of a port, all zero but those given as (word, value).
inline Words words(std::initializer_list<QPair<int, quint16>> set = {})
{
    return words(16, set);
}

// The same words on the eight ports of the remote I/O units.
inline void publishIoPorts(MvbcEmulator &emulator, const Words &data, quint16 age)
{
    for (quint16 port : {2510, 2610, 2520, 2620, 2500, 2501, 2502, 2503})
        emulator.publish(port, data, age);
}

// Two whole passes of the bus thread from now: the pass under way may have read part of
// the ports before the words were published. The GUI thread waits without running its
// event loop: the window is drawn only when a test asks for it.
inline void waitForBusCycles()
{
    const int start = DDU_MVB_Thread_Life;
    QDeadlineTimer deadline(kHangMs);
    while (busPassesSince(start) < 3 && !deadline.hasExpired())
        QThread::msleep(2);
    QVERIFY(busPassesSince(start) >= 3);
}

#endif // LOCO_IO_LIVE_FIXTURE_H

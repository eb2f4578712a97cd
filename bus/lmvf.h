#ifndef LMVF_H
#define LMVF_H

#include "mvbtypes.h"

// The port cycle: 51 reads of 48 process-data ports, the display telegram, and the
// decoding of the datasets into the raw signals, the remote I/O arrays and the event
// records. Bus thread only.
class lmvf
{
public:
    static constexpr int kReads = 51;
    static constexpr int kWords = 16;

    // The data of one call as it came off the line.
    struct PortCycle {
        UNSIGNED16 words[kReads][kWords];
        UNSIGNED16 age[kReads];
        bool complete = false;          // false when the thread was stopped mid-way
        UNSIGNED16 telegramPort = 0;    // 3015 or 3201 when a telegram was sent
        UNSIGNED16 telegram[kWords];
    };

    lmvf() = default;

    // One whole call: the serial reads and the telegram, then the decode under the store
    // lock.
    void readwritemvb();
    // Serial part, run without the store lock: reads every port in its fixed order and
    // sends the display telegram between read 42 and read 43, on the cab's port as a
    // source; the other cab display port, if the display sent on it before, becomes a sink
    // again. The first exchange that
    // gets no whole answer in time (silence, a short or late answer, a lost line) ends
    // the call: the reads after it are not tried, and the cycle is complete with every
    // port stale. A NAK or a port's error bits make that one port stale only.
    void readPorts(PortCycle &cycle);
    // Makes `cycle` one in which no port delivered anything: every age 65535, every word
    // 0. The telegram stays what was sent.
    static void markStale(PortCycle &cycle);
    // Decoding part, run under the store lock.
    void decode(const PortCycle &cycle);
    // The age the last read of `port` in `cycle` delivered; false when the cycle does not
    // read that port.
    static bool ageOf(const PortCycle &cycle, int port, UNSIGNED16 *age);
};

// The cab display port that carries this display's telegram: 3015 for cab 1, 3201 for
// cab 2, 0 with no cab.
int ownTelegramPort(int cab);

#endif // LMVF_H

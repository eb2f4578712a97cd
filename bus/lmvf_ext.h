#ifndef LMVF_EXT_H
#define LMVF_EXT_H

// Raw signals, port ages and the display telegram: what the port cycle writes.
// Bus thread writes, under the store lock; other threads read under the store lock.

#include "mvbtypes.h"

#include <atomic>

#define DDU_RAW(type, name, kind, read, word, busBit, scale) extern type name;
#include "raw_signals.def"
#undef DDU_RAW

// Age in ms of the data of each port of reads 1 to 42, as the controller reports it.
#define DDU_PORT_AGES(X) \
    X(3100) X(3110) X(3200) X(3210) X(3700) X(3710) X(3720) X(3800) X(3810) X(3820) \
    X(3900) X(3950) X(4000) X(3300) X(3400) X(3500) X(3600) X(3550) X(3650) X(1035) \
    X(2510) X(2610) X(1535) X(1010) X(1510) X(1070) X(1570) X(1195) X(1695) X(1295) \
    X(1795) X(1302) X(1800) X(1020) X(1520) X(1000) X(1500) X(1100) X(1600) X(1200) \
    X(1700)
#define DDU_DECLARE_AGE(port) extern UNSIGNED16 freshness_##port;
DDU_PORT_AGES(DDU_DECLARE_AGE)
#undef DDU_DECLARE_AGE

// The display telegram last sent for cab 1 (port 3015) and cab 2 (port 3201); words 0-3
// go on the bus.
extern UNSIGNED16 Data_3015[16];
extern UNSIGNED16 Data_3201[16];

// Pulse requests of the display telegram. The GUI thread raises one by zeroing its
// counter first (where it does so) and then setting the flag; the bus thread counts the
// cycles the flag is sent and clears it.
extern std::atomic<bool> MVB_Fault_ACK;
extern std::atomic<bool> MVB_DDS_UP;
extern std::atomic<bool> MVB_DDS_DOWN;
extern std::atomic<bool> MVB_DDS_TOP;
extern std::atomic<bool> MVB_DDS_BOTTOM;
extern std::atomic<bool> MVB_Inching_UP;
extern std::atomic<bool> MVB_Inching_DOWN;
extern std::atomic<int> fault_timeout;
extern std::atomic<int> DDS_up_timeout;
extern std::atomic<int> DDS_down_timeout;
extern std::atomic<int> DDS_top_timeout;
extern std::atomic<int> DDS_bottom_timeout;
extern std::atomic<int> inching_up_timeout;
extern std::atomic<int> inching_down_timeout;

// Code of the process-information screen on show (10 to 15), else 0; sent in word 1.
extern std::atomic<int> MVB_Present_Screen;

#endif // LMVF_EXT_H

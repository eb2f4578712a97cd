#ifndef BUS_SHARED_H
#define BUS_SHARED_H

#include <atomic>

// Equipment settings that the port cycle and the derivation read (values of
// DDU_CAB_enum, VCU_Manufacture_enum, SR_Manufacture_enum). Written by the GUI thread
// from DDU.xml and the settings pages; atomics, so no lock is needed for them.
// Cab: 1 sends the display telegram on port 3015, 2 on port 3201, other values nothing.
extern std::atomic<int> Selected_CAB_Type;
// Set back to 3 by every port cycle.
extern std::atomic<int> Selected_VCU_Type;
extern std::atomic<int> Selected_SR_Type;

// Life counter of the bus thread, 0 to 255; written only by the bus thread.
extern std::atomic<int> DDU_MVB_Thread_Life;

// Age limit of process data in ms: 0 until the bus thread starts, then 10000.
extern std::atomic<int> Max_Freshness;

#endif // BUS_SHARED_H

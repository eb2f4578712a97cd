#ifndef MVB_STARTUP_H
#define MVB_STARTUP_H

#include <atomic>

// 1 switches the bus on; never written.
extern int MVB_SW_Enable;
// -1 until the controller is active, then 0: lets the bus thread run its cycle.
// Written by the GUI thread at start-up, polled by the bus thread.
extern std::atomic<int> MVB_HW_Enable;
// Decoder mode copied into the driver at start-up: true = EMD line.
extern bool MVB_enum_EMD;

// Opens the serial interface unit and brings the controller into full operation.
// Returns 0 when the controller is active, else -1. GUI thread, at start-up.
int mvb_bringUp();

#endif // MVB_STARTUP_H

#ifndef MVB_STARTUP_H
#define MVB_STARTUP_H

#include <atomic>

// 1 switches the bus on. The bus thread reads it in every pass.
extern std::atomic<int> MVB_SW_Enable;
// -1 until the controller is active, then 0: lets the bus thread run its cycle.
// Written by the GUI thread at start-up, then by the bus thread when it loses the line
// (-1) and when it has set the controller up again (0).
extern std::atomic<int> MVB_HW_Enable;
// True while the interface unit's line is lost: it hung up, or the set-up at start-up
// failed (no device, a line that cannot be configured, a controller that does not
// answer). The bus thread then reopens it and sets the controller up again, one try a
// second, and clears it on success. Set by mvb_startUp and by the bus thread.
extern std::atomic<bool> MVB_Line_Lost;
// Decoder mode copied into the driver at start-up: true = EMD line.
extern bool MVB_enum_EMD;

// Opens the serial interface unit and brings the controller into full operation.
// Returns 0 when the controller is active, else -1. The one thread that uses the line.
int mvb_bringUp();

// The start-up's bring-up, handed over to the bus thread: MVB_HW_Enable takes the
// result; after a failure the line is closed and left to the bus thread to set up again
// (its own tries print no driver lines: the start-up's failure line stands for them).
// GUI thread, at start-up, while the bus thread waits.
void mvb_startUp();

// Closes the line, opens it again and sets the controller up anew; 0 when it is active
// again (the line is closed otherwise). `printLines` false keeps the driver's lines out
// of the debug log. Bus thread.
int mvb_reopen(bool printLines);

#endif // MVB_STARTUP_H

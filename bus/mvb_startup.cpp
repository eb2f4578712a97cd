#include "mvb_startup.h"

#include "mvbc.h"

#include <mutex>

std::atomic<int> MVB_SW_Enable{1};
std::atomic<int> MVB_HW_Enable{-1};
std::atomic<bool> MVB_Line_Lost{false};
bool MVB_enum_EMD = true;

int mvb_bringUp()
{
    MVB_Enable_EMD = MVB_enum_EMD;
    // A controller that is not reachable or not set up must never be switched to full
    // operation: the bus thread would cycle against nothing.
    if (siu_Init() != 0)
        return -1;
    if (mvb_init() != 0)
        return -1;
    mvb_setDeviceAddress(0);
    return mvb_activate();
}

namespace {

// The start-up and the reopening of a lost line each run the whole set-up on the line's
// driver state; a second window built in the same process (tests do) must not run its
// start-up while the first window's bus thread reopens the line.
std::mutex &setUpMutex()
{
    static std::mutex mutex;
    return mutex;
}

} // namespace

void mvb_startUp()
{
    std::lock_guard<std::mutex> lock(setUpMutex());
    const int result = mvb_bringUp();
    // Any failed set-up (no device, a line that cannot be configured, a controller that
    // does not answer yet) is a lost line: the bus thread sets it up again every second.
    if (result != 0) {
        siu_closePort();
        MVB_Line_Lost = true;
    }
    // Stored last: from here on the bus thread owns the line.
    MVB_HW_Enable = result;
}

int mvb_reopen(bool printLines)
{
    std::lock_guard<std::mutex> lock(setUpMutex());
    mvb_PrintLines = printLines;
    const int result = mvb_bringUp();
    mvb_PrintLines = true;
    if (result != 0)
        siu_closePort();
    return result;
}

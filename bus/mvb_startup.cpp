#include "mvb_startup.h"

#include "mvbc.h"

int MVB_SW_Enable = 1;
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

void mvb_startUp()
{
    MVB_HW_Enable = mvb_bringUp();
    // Stored last: from here on the bus thread owns the line.
    if (MVB_HW_Enable != 0 && si_fileHandler == -1)
        MVB_Line_Lost = true;
}

int mvb_reopen(bool printLines)
{
    siu_closePort();
    mvb_PrintLines = printLines;
    const int result = mvb_bringUp();
    mvb_PrintLines = true;
    if (result != 0)
        siu_closePort();
    return result;
}

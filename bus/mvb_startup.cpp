#include "mvb_startup.h"

#include "mvbc.h"

int MVB_SW_Enable = 1;
std::atomic<int> MVB_HW_Enable{-1};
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

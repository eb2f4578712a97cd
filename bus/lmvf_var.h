/*
 * Defines, at zero or false, every global that lmvf_ext.h declares. The raw signals and port ages
 * expand the same X-macro lists as their declarations, so one entry in raw_signals.def or
 * DDU_PORT_AGES both declares and defines its variable.
 */
#ifndef LMVF_VAR_H
#define LMVF_VAR_H

// Definitions of the globals declared in lmvf_ext.h; included by lmvf.cpp only.

#include "lmvf_ext.h"

#define DDU_RAW(type, name, kind, read, word, busBit, scale) type name = 0;
#include "raw_signals.def"
#undef DDU_RAW

#define DDU_DEFINE_AGE(port) UNSIGNED16 freshness_##port = 0;
DDU_PORT_AGES(DDU_DEFINE_AGE)
#undef DDU_DEFINE_AGE

UNSIGNED16 Data_3015[16] = {};
UNSIGNED16 Data_3201[16] = {};

// Every pulse request starts lowered, so no pulse goes out in the telegram until the GUI thread
// raises one.
std::atomic<bool> MVB_Fault_ACK{false};
std::atomic<bool> MVB_DDS_UP{false};
std::atomic<bool> MVB_DDS_DOWN{false};
std::atomic<bool> MVB_DDS_TOP{false};
std::atomic<bool> MVB_DDS_BOTTOM{false};
std::atomic<bool> MVB_Inching_UP{false};
std::atomic<bool> MVB_Inching_DOWN{false};
std::atomic<int> fault_timeout{0};
std::atomic<int> DDS_up_timeout{0};
std::atomic<int> DDS_down_timeout{0};
std::atomic<int> DDS_top_timeout{0};
std::atomic<int> DDS_bottom_timeout{0};
std::atomic<int> inching_up_timeout{0};
std::atomic<int> inching_down_timeout{0};

std::atomic<int> MVB_Present_Screen{0};

#endif // LMVF_VAR_H

#ifndef MVBVARIA_VAR_H
#define MVBVARIA_VAR_H

// Definitions of the globals declared in mvbvar_ext.h; included by mvbvaria.cpp only.

#include "mvbvar_ext.h"

// Demonstration mode: set by the DDU display page (GUI thread), read by the bus thread.
std::atomic<bool> MVB_DDU_Internal_Simulation{false};

// Display values also written by the demonstration data.
int MVB_DDU_Panto = 0;
int MVB_DDU_VCB = 0;
int MVB_DDU_Battery = 0;
int MVB_DDU_Cab_Active = 0;
int MVB_DDU_Direction = 0;
int MVB_DDU_Earth_Fault_Auxiliary = 0;
int MVB_DDU_Earth_Fault_Control = 0;
int MVB_DDU_Auto_Break = 0;
int MVB_DDU_Loco_Break = 0;
int MVB_DDU_MR = 0;
int MVB_DDU_LSDJ = 0;
int MVB_DDU_BPPB = 0;
int MVB_DDU_BPCS = 0;
int MVB_DDU_LSP = 0;
int MVB_DDU_LSVW = 0;
int MVB_DDU_LSFI = 0;
int MVB_DDU_BPFA = 0;
int MVB_DDU_EMG = 0;
int MVB_DDU_Speed = 0;
int MVB_DDU_UPRIM = 0;
int MVB_DDU_IPRIM = 0;
int MVB_DDU_Primary_Over_Current = 0;
int MVB_DDU_BE_Actual = 0;
int MVB_DDU_BE_Demand = 0;
int MVB_DDU_Loco_ISO_Status = 0;
int LineConverter1_status_SLG1 = 0;
int LineConverter2_status_SLG1 = 0;
int LineConverter1_status_SLG2 = 0;
int LineConverter2_status_SLG2 = 0;
double MVB_DDU_BP_Demand = 0.0;
double MVB_DDU_Line_Frequency = 0.0;
QString MVB_DDU_Panto_String;
QString MVB_DDU_VCB_String;
QString MVB_DDU_Battery_String;
QString MVB_DDU_Loco_NO_String;
QString MVB_DDU_Loco_Type_String;
QString MVB_DDU_BP_Pressure_String;
QString MVB_DDU_Speed_String;
QString MVB_DDU_Hotel_Load_String;
QString MVB_DDU_Line_Frequency_INT_String;
QString MVB_DDU_Line_Frequency_String;
QString MVB_DDU_UPRIM_String;
QString MVB_DDU_IPRIM_String;
QString MVB_DDU_Input_Power_String;
QString MVB_DDU_Input_Power1_String;
QString MVB_DDU_Input_Power2_String;
QString MVB_DDU_Primary_Over_Current_String;
QString MVB_DDU_Filter_String;
QString MVB_DDU_Earth_Fault_Power_String;
QString MVB_DDU_BE_Actual_String;
QString MVB_DDU_BE_Demand_String;
QString MVB_DDU_FLG1_Node_String;
QString MVB_DDU_FLG2_Node_String;
QString MVB_DDU_SLG1_Node_String;
QString MVB_DDU_SLG2_Node_String;
QString MVB_DDU_ALG1_Node_String;
QString MVB_DDU_ALG2_Node_String;
QString MVB_DDU_SLV_Node_String;
QString MVB_DDU_PreChrage_Contactor1_String;
QString MVB_DDU_PreChrage_Contactor2_String;
QString MVB_DDU_Input_Contactor1_String;
QString MVB_DDU_Input_Contactor2_String;
QString MVB_DDU_Inching_Set_Speed_String;

// Sub-system states of both locomotives (0 in service, 1 isolated, 2 priority-1 fault,
// 3 priority-2 fault, 4 no data) and motor master/slave states.
int MVB_DDU_LOCO_SUB_System[20] = {};
int MVB_DDU_LOCO2_SUB_System[20] = {};
int MVB_DDU_MotorMaster_Status[16] = {};
int MVB_DDU_MotorSlave_Status[16] = {};

// Remote I/O modules: digital entries 0 off, 1 on, 2 no bus data; analog values as text.
int MVB_DDU_RIOM1_Input[32] = {};
QString MVB_DDU_RIOM1_InAnalg[2];
int MVB_DDU_RIOM1_Output[16] = {};
QString MVB_DDU_RIOM1_OutAnalg[4];
int MVB_DDU_RIOM2_Input[32] = {};
QString MVB_DDU_RIOM2_InAnalg[2];
int MVB_DDU_RIOM2_Output[15] = {};
QString MVB_DDU_RIOM2_OutAnalg[4];
int MVB_DDU_BRIO1_Input[32] = {};
QString MVB_DDU_BRIO1_InAnalg[1];
int MVB_DDU_BRIO1_Output[16] = {};
int MVB_DDU_BRIO2_Input[32] = {};
QString MVB_DDU_BRIO2_InAnalg[1];
int MVB_DDU_BRIO2_Output[16] = {};
QString MVB_DDU_BRIO2_OutAnalg[1];

#define DDU_DISPLAY(type, name) type name{};
#define DDU_DISPLAY_ARRAY(type, name, size) type name[size] = {};
#include "display_signals.def"
#undef DDU_DISPLAY
#undef DDU_DISPLAY_ARRAY

#endif // MVBVARIA_VAR_H

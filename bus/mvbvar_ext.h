#ifndef MVBVAR_EXT_H
#define MVBVAR_EXT_H

// The display values and texts of the signal store (MVB_DDU_* and companions).
// Written by the bus thread under the store lock (derivation, demonstration data, remote
// I/O arrays); the GUI thread reads them under the store lock.

#include <QString>

#include <atomic>

// Demonstration mode: set by the DDU display page (GUI thread), read by the bus thread.
extern std::atomic<bool> MVB_DDU_Internal_Simulation;

// Display values also written by the demonstration data.
extern int MVB_DDU_Panto;
extern int MVB_DDU_VCB;
extern int MVB_DDU_Battery;
extern int MVB_DDU_Cab_Active;
extern int MVB_DDU_Direction;
extern int MVB_DDU_Earth_Fault_Auxiliary;
extern int MVB_DDU_Earth_Fault_Control;
extern int MVB_DDU_Auto_Break;
extern int MVB_DDU_Loco_Break;
extern int MVB_DDU_MR;
extern int MVB_DDU_LSDJ;
extern int MVB_DDU_BPPB;
extern int MVB_DDU_BPCS;
extern int MVB_DDU_LSP;
extern int MVB_DDU_LSVW;
extern int MVB_DDU_LSFI;
extern int MVB_DDU_BPFA;
extern int MVB_DDU_EMG;
extern int MVB_DDU_Speed;
extern int MVB_DDU_UPRIM;
extern int MVB_DDU_IPRIM;
extern int MVB_DDU_Primary_Over_Current;
extern int MVB_DDU_BE_Actual;
extern int MVB_DDU_BE_Demand;
extern int MVB_DDU_Loco_ISO_Status;
extern int LineConverter1_status_SLG1;
extern int LineConverter2_status_SLG1;
extern int LineConverter1_status_SLG2;
extern int LineConverter2_status_SLG2;
extern double MVB_DDU_BP_Demand;
extern double MVB_DDU_Line_Frequency;
extern QString MVB_DDU_Panto_String;
extern QString MVB_DDU_VCB_String;
extern QString MVB_DDU_Battery_String;
extern QString MVB_DDU_Loco_NO_String;
extern QString MVB_DDU_Loco_Type_String;
extern QString MVB_DDU_BP_Pressure_String;
extern QString MVB_DDU_Speed_String;
extern QString MVB_DDU_Hotel_Load_String;
extern QString MVB_DDU_Line_Frequency_INT_String;
extern QString MVB_DDU_Line_Frequency_String;
extern QString MVB_DDU_UPRIM_String;
extern QString MVB_DDU_IPRIM_String;
extern QString MVB_DDU_Input_Power_String;
extern QString MVB_DDU_Input_Power1_String;
extern QString MVB_DDU_Input_Power2_String;
extern QString MVB_DDU_Primary_Over_Current_String;
extern QString MVB_DDU_Filter_String;
extern QString MVB_DDU_Earth_Fault_Power_String;
extern QString MVB_DDU_BE_Actual_String;
extern QString MVB_DDU_BE_Demand_String;
extern QString MVB_DDU_FLG1_Node_String;
extern QString MVB_DDU_FLG2_Node_String;
extern QString MVB_DDU_SLG1_Node_String;
extern QString MVB_DDU_SLG2_Node_String;
extern QString MVB_DDU_ALG1_Node_String;
extern QString MVB_DDU_ALG2_Node_String;
extern QString MVB_DDU_SLV_Node_String;
extern QString MVB_DDU_PreChrage_Contactor1_String;
extern QString MVB_DDU_PreChrage_Contactor2_String;
extern QString MVB_DDU_Input_Contactor1_String;
extern QString MVB_DDU_Input_Contactor2_String;
extern QString MVB_DDU_Inching_Set_Speed_String;

// Sub-system states of both locomotives (0 in service, 1 isolated, 2 priority-1 fault,
// 3 priority-2 fault, 4 no data) and motor master/slave states.
extern int MVB_DDU_LOCO_SUB_System[20];
extern int MVB_DDU_LOCO2_SUB_System[20];
extern int MVB_DDU_MotorMaster_Status[16];
extern int MVB_DDU_MotorSlave_Status[16];

// Remote I/O modules: digital entries 0 off, 1 on, 2 no bus data; analog values as text.
extern int MVB_DDU_RIOM1_Input[32];
extern QString MVB_DDU_RIOM1_InAnalg[2];
extern int MVB_DDU_RIOM1_Output[16];
extern QString MVB_DDU_RIOM1_OutAnalg[4];
extern int MVB_DDU_RIOM2_Input[32];
extern QString MVB_DDU_RIOM2_InAnalg[2];
extern int MVB_DDU_RIOM2_Output[15];
extern QString MVB_DDU_RIOM2_OutAnalg[4];
extern int MVB_DDU_BRIO1_Input[32];
extern QString MVB_DDU_BRIO1_InAnalg[1];
extern int MVB_DDU_BRIO1_Output[16];
extern int MVB_DDU_BRIO2_Input[32];
extern QString MVB_DDU_BRIO2_InAnalg[1];
extern int MVB_DDU_BRIO2_Output[16];
extern QString MVB_DDU_BRIO2_OutAnalg[1];

// Values and texts written only by the derivation.
#define DDU_DISPLAY(type, name) extern type name;
#define DDU_DISPLAY_ARRAY(type, name, size) extern type name[size];
#include "display_signals.def"
#undef DDU_DISPLAY
#undef DDU_DISPLAY_ARRAY

#endif // MVBVAR_EXT_H

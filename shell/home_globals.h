#ifndef HOME_GLOBALS_H
#define HOME_GLOBALS_H

#include <QString>

// Change-detection copies of the running screens: each holds the value last drawn, and a
// value is drawn again only when it differs from its copy. They start at values the bus
// never delivers at start, so the first tick draws everything; setting a copy back to its
// start value forces a redraw on the next tick. GUI thread only.

// Start value of the integer state copies.
constexpr int kHomeCopyStart = 10;

extern int MVB_DDU_Panto_old;
extern int MVB_DDU_VCB_old;
extern int MVB_DDU_EMG_old;
extern int MVB_DDU_LSDJ_old;
extern int MVB_DDU_LSFI_old;
extern int MVB_DDU_LSP_old;
extern int MVB_DDU_LSVW_old;
extern int MVB_DDU_BPPB_old;
extern int MVB_DDU_BPCS_old;
extern int MVB_DDU_BPFA_old;
extern int MVB_DDU_Antispin_old;
extern int MVB_DDU_Primary_Over_Current_old;
extern int MVB_DDU_Earth_Fault_Auxiliary_old;
extern int MVB_DDU_Earth_Fault_Power_old;
extern int MVB_DDU_Earth_Fault_Control_old;
extern int MVB_DDU_MR_old;
extern int MVB_DDU_Speed_old;
extern int MVB_DDU_Loco_Break_old;
extern int MVB_DDU_Auto_Break_old;
extern int LineConverter1_status_SLG1_old;
extern int LineConverter2_status_SLG1_old;
extern int LineConverter1_status_SLG2_old;
extern int LineConverter2_status_SLG2_old;
extern int MVB_DDU_Direction_old;
extern int MVB_DDU_Direction_2_old;
extern int MVB_DDU_Loco_ISO_Status_old;
extern int MVB_DDU_Loco_ISO2_Status_old;
extern int MVB_DDU_Cab_Active_old;

// Brake pipe (start 10.0) and the two efforts (start -1).
extern double MVB_DDU_BP_Demand_old;
extern int MVB_DDU_BE_Demand_old;
extern int MVB_DDU_BE_Actual_old;

// Locomotive numbers (start empty) and multiple operation (start 0).
extern QString MVB_DDU_Loco_NO_String_old;
extern QString MVB_DDU_Loco2_NO_String_old;
extern unsigned int multiOpMode_slave1_active_old;

// True while an information message is on show; the full-screen home keeps its
// information button on top of the layout toggle meanwhile. Set by the message screens.
extern bool DDU_Loco_Info_Present;

#endif // HOME_GLOBALS_H

/*
 * Storage for the home screens' change-detection copies. The lamp and picture updates compare each
 * bus value with its copy and overwrite the copy, and ddu_img_load resets some copies to force a
 * redraw.
 */
#include "home_globals.h"

// takeChange stores any value read here, even one outside 0 to 2, which is then not drawn.
int MVB_DDU_Panto_old = kHomeCopyStart;
int MVB_DDU_VCB_old = kHomeCopyStart;
int MVB_DDU_EMG_old = kHomeCopyStart;
int MVB_DDU_LSDJ_old = kHomeCopyStart;
int MVB_DDU_LSFI_old = kHomeCopyStart;
int MVB_DDU_LSP_old = kHomeCopyStart;
int MVB_DDU_LSVW_old = kHomeCopyStart;
int MVB_DDU_BPPB_old = kHomeCopyStart;
int MVB_DDU_BPCS_old = kHomeCopyStart;
int MVB_DDU_BPFA_old = kHomeCopyStart;
int MVB_DDU_Antispin_old = kHomeCopyStart;
int MVB_DDU_Primary_Over_Current_old = kHomeCopyStart;
int MVB_DDU_Earth_Fault_Auxiliary_old = kHomeCopyStart;
int MVB_DDU_Earth_Fault_Power_old = kHomeCopyStart;
int MVB_DDU_Earth_Fault_Control_old = kHomeCopyStart;
int MVB_DDU_MR_old = kHomeCopyStart;
int MVB_DDU_Speed_old = kHomeCopyStart;
int MVB_DDU_Loco_Break_old = kHomeCopyStart;
int MVB_DDU_Auto_Break_old = kHomeCopyStart;
int LineConverter1_status_SLG1_old = kHomeCopyStart;
int LineConverter2_status_SLG1_old = kHomeCopyStart;
int LineConverter1_status_SLG2_old = kHomeCopyStart;
int LineConverter2_status_SLG2_old = kHomeCopyStart;
// ddu_img_load resets this and MVB_DDU_Loco_ISO_Status_old to kHomeCopyStart whenever the
// full-screen layout is prepared.
int MVB_DDU_Direction_old = kHomeCopyStart;
int MVB_DDU_Direction_2_old = kHomeCopyStart;
int MVB_DDU_Loco_ISO_Status_old = kHomeCopyStart;
int MVB_DDU_Loco_ISO2_Status_old = kHomeCopyStart;
int MVB_DDU_Cab_Active_old = kHomeCopyStart;

double MVB_DDU_BP_Demand_old = 10.0;
int MVB_DDU_BE_Demand_old = -1;
int MVB_DDU_BE_Actual_old = -1;

QString MVB_DDU_Loco_NO_String_old;
QString MVB_DDU_Loco2_NO_String_old;
unsigned int multiOpMode_slave1_active_old = 0;

// ddu_load reads this to show and raise info_button, or hide it.
bool DDU_Loco_Info_Present = false;

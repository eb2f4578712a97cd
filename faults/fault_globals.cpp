/*
 * Holds the message and browser state shared by the fault code, all starting at zero, and names
 * the fault log's path.
 */
#include "fault_globals.h"

#include "settings.h"

int fault_choice = 0;
int MVB_DDU_Fault_No_old = 0;
int MVB_DDU_Fault2_No_old = 0;
int MVB_DDU_Info_No_old = 0;

int sub_flag = 0;
int Total_Table_Row_Fault = 0;
int Table_updown_Fault = 0;
int Table_updown_old_Fault = 0;
bool updown_check = false;

QString faultLogPath()
{
    return DduSettings::dataPath(QStringLiteral("file/fault/zel_MessagesVCU_temp.xml"));
}

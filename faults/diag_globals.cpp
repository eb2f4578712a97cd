#include "diag_globals.h"

int diag_flag = 0;
int diag_radio_checked = 0;

const char *const kDdsDetailsFile = "file/master/zel_DDSMessages_details.xml";

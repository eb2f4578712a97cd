#ifndef MVBAPL_H
#define MVBAPL_H

#include "mvbtypes.h"

// Logical ports and process data; called from the bus thread only.
// A port is configured on first use: as a sink when read, as a source when written.
// Buffers hold 2^F words of the port's F-code (at most 16). A port whose data could
// not be read delivers the age 65535 and leaves the buffer as it was.

extern UNSIGNED16 lp_port_Index;

void readProcessData(UNSIGNED16 logAddr, UNSIGNED16 fCode, UNSIGNED16 *pv_data, UNSIGNED16 *freshnessValue);
void writeProcessData(UNSIGNED16 logAddr, UNSIGNED16 fCode, UNSIGNED16 *pv_data);
void getFreshnessCount(UNSIGNED16 logAddr, UNSIGNED16 fCode, UNSIGNED16 *freshnessValue);
void lp_getDataset(UNSIGNED16 logAddr, UNSIGNED16 *pData, UNSIGNED16 *freshnessValue);
void lp_putDataset(UNSIGNED16 logAddr, UNSIGNED16 *pData);
void lp_initProcessData(DS_NAME *cfgSet, UNSIGNED16 noOfPort);
// Forgets every configured port; for a port index table that has just been cleared.
void lp_resetPorts();

#endif // MVBAPL_H

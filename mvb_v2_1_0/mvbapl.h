#ifndef MVBAPL_H
#define MVBAPL_H

#include "mvbtypes.h"

// Logical ports and process data; called from the bus thread only.
// A port is configured on first use: as a sink when read, as a source when written. A
// write makes a sink a source; a read never changes a port's direction.
// Buffers hold 2^F words of the port's F-code (at most 16). A port whose data could
// not be read delivers the age 65535 and leaves the buffer as it was.

extern UNSIGNED16 lp_port_Index;

void readProcessData(UNSIGNED16 logAddr, UNSIGNED16 fCode, UNSIGNED16 *pv_data, UNSIGNED16 *freshnessValue);
void writeProcessData(UNSIGNED16 logAddr, UNSIGNED16 fCode, UNSIGNED16 *pv_data);
void getFreshnessCount(UNSIGNED16 logAddr, UNSIGNED16 fCode, UNSIGNED16 *freshnessValue);
void lp_getDataset(UNSIGNED16 logAddr, UNSIGNED16 *pData, UNSIGNED16 *freshnessValue);
void lp_putDataset(UNSIGNED16 logAddr, UNSIGNED16 *pData);
void lp_initProcessData(DS_NAME *cfgSet, UNSIGNED16 noOfPort);
// A port this driver has made a source becomes a sink again (the display no longer sends
// on it): it reads as stale until a telegram arrives. Any other port is left as it is.
void lp_makeSink(UNSIGNED16 logAddr);
// Forgets every configured port; for a port index table that has just been cleared.
void lp_resetPorts();

#endif // MVBAPL_H

#ifndef MVBC_H
#define MVBC_H

#include "mvbtypes.h"

// Serial interface unit link. Used by one thread at a time: the GUI thread during
// start-up, then only the bus thread.
extern INTEGER32 si_fileHandler;
extern UNSIGNED8 si_ReadCmdInProgress;
extern UNSIGNED8 siu_ReadByteFailure;
// Set when an exchange gets no whole answer in time: silence, a short, late or garbled
// answer, or a line that fails. A NAK is an answer and never sets it. Cleared by siu_Init
// and by whoever starts a run of exchanges it judges as one (the port cycle).
extern UNSIGNED8 siu_LinkFault;
// Set when the line itself is gone (the device hung up, or reading or writing it fails):
// only closing the device and opening it again can help. Cleared by siu_Init.
extern UNSIGNED8 siu_LineLost;

INTEGER32 siu_Init();
INTEGER32 siu_openPort();
// Closes the device, if open; every later access fails at once until siu_Init.
void siu_closePort();
INTEGER32 siu_configPort(INTEGER32 portHandler);
void siu_sendByte(UNSIGNED8 data);
void siu_send(UNSIGNED8 *data, size_t numOfBytes);
UNSIGNED16 siu_receiveByte();
void siu_generateAddress(UNSIGNED16 address, UNSIGNED8 *d);
INTEGER8 siu_WriteCommand(UNSIGNED16 address, UNSIGNED16 value);
UNSIGNED16 siu_ReadCommand(UNSIGNED16 address);
INTEGER8 siu_nopCommand();
// Reads `count` words (at most kSiuMaxBurst) with one frame of back-to-back read commands
// and one answer of 2 x count + 1 bytes. 0 when the whole answer arrived, else -1.
constexpr size_t kSiuMaxBurst = 4;
INTEGER8 siu_burstRead(const UNSIGNED16 *addresses, size_t count, UNSIGNED16 *words);

// MVB controller set-up.
extern BOOLEAN1 MVB_Enable_EMD;
// Whether the driver prints its progress and failure lines (true at load). Cleared while
// the bus thread retries a lost line, so that a line that stays lost does not print the
// same lines every second.
extern BOOLEAN1 mvb_PrintLines;
void mvb_printLine(const char *line);
extern UNSIGNED32 mvb_major_version;
extern UNSIGNED32 mvb_minor_version;
extern UNSIGNED32 mvb_build_number;

INTEGER8 mvb_init();
INTEGER8 mvb_activate();
INTEGER8 mvb_setDeviceAddress(UNSIGNED16 ldeviceAddr);
INTEGER8 mvb_configureSTSR(TM_STSR_INTERVAL linterval, UNSIGNED16 lnoOfDocks);
UNSIGNED16 mvb_getDeviceAddress();
void closePort();
INTEGER8 mvb_setInternalReg(UNSIGNED16 ltm_address_offset, UNSIGNED16 ldata_buff);
void mvb_waitUntill(UNSIGNED32 lwait);
INTEGER8 mvb_enableMVBCModes();
void mvb_formatPIT();
void mvb_formatPCS();
void mvb_formatDataArea();

#endif // MVBC_H

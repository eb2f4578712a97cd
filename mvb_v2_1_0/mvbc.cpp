// MVB controller set-up: reset, 64 KB memory mode, formatting of the port areas,
// decoder mode, device address and sink-time supervision.

#include "mvbapl.h"
#include "mvbc.h"

#include <QDebug>

#include <chrono>
#include <thread>

// Off by default. mvb_enableMVBCModes then only reports ESD mode and succeeds without touching
// TM_DR.
BOOLEAN1 MVB_Enable_EMD = false;
BOOLEAN1 mvb_PrintLines = true;
// These stay 0 until mvb_init sets them to 2, 1 and 1.
UNSIGNED32 mvb_major_version = 0;
UNSIGNED32 mvb_minor_version = 0;
UNSIGNED32 mvb_build_number = 0;

namespace {

const char kMvbStars[] = "**********************************";

// Lets each step of mvb_init print its message and return -1 in one statement.
INTEGER8 fail(const char *line)
{
    mvb_printLine(line);
    return -1;
}

void formatWords(const char *line, UNSIGNED16 first, UNSIGNED16 last, bool (*selected)(UNSIGNED16))
{
    mvb_printLine(line);
    // The address is 32-bit so that a range ending at 0xFFFE stops; a 16-bit counter would wrap
    // from 0xFFFE to 0 and never exceed last. The results of the writes are not checked.
    for (UNSIGNED32 address = first; address <= last; address += 2) {
        if (selected(static_cast<UNSIGNED16>(address)))
            siu_WriteCommand(static_cast<UNSIGNED16>(address), 0);
    }
}

bool everyWord(UNSIGNED16) { return true; }
// The first two words of every second 8-byte entry: every entry the port layer hands out.
bool pcsStatusWord(UNSIGNED16 address) { return address % 16 == 0 || address % 16 == 2; }

} // namespace

void mvb_printLine(const char *line)
{
    if (mvb_PrintLines)
        qDebug().noquote() << line;
}

// Read-modify-write: ORs ldata_buff into the register, so it can only set bits and never clear
// them. The failure flag is cleared first so an earlier failure is not charged to this read. A
// failed read returns -1 without writing; otherwise the write's result is returned.
INTEGER8 mvb_setInternalReg(UNSIGNED16 ltm_address_offset, UNSIGNED16 ldata_buff)
{
    siu_ReadByteFailure = 0;
    const UNSIGNED16 ldata = siu_ReadCommand(ltm_address_offset);
    if (siu_ReadByteFailure == 1) {
        siu_ReadByteFailure = 0;
        return -1;
    }
    return siu_WriteCommand(ltm_address_offset, ldata | ldata_buff);
}

void mvb_waitUntill(UNSIGNED32 lwait)
{
    std::this_thread::sleep_for(std::chrono::microseconds(lwait));
}

void mvb_formatPIT()
{
    formatWords("MVB: Formatting PIT...", TM_LA_PIT, TM_LA_PIT + PIT_MAXSIZE, everyWord);
    // No logical port is configured any more: port indexes are handed out from the first
    // again (a controller set up anew after a lost line would otherwise run out of them).
    lp_resetPorts();
}

void mvb_formatPCS()
{
    // Clears only the words whose address mod 16 is 0 or 2, up to and including LA_PCS_MAXSIZE.
    formatWords("MVB: Formatting PCS...", TM_LA_PCS, LA_PCS_MAXSIZE, pcsStatusWord);
}

void mvb_formatDataArea()
{
    formatWords("MVB: Formatting LA-DA...", TM_LA_DATA_AREA, 0x5FFE, everyWord);
}

INTEGER8 mvb_enableMVBCModes()
{
    if (!MVB_Enable_EMD) {
        mvb_printLine("MVB: MVBC set to ESD Mode!!");
        return 0;
    }
    if (mvb_setInternalReg(TM_DR, 0x6020) != 0)
        return -1;
    mvb_printLine("MVB: MVBC set to EMD Mode!!");
    return 0;
}

// Reads a register and checks it holds the expected value.
static bool registerReads(UNSIGNED16 address, UNSIGNED16 expected)
{
    // Cleared again afterwards so the next caller starts with no failure pending. A failed read
    // and a wrong value both give false.
    siu_ReadByteFailure = 0;
    const UNSIGNED16 value = siu_ReadCommand(address);
    const bool ok = siu_ReadByteFailure == 0 && value == expected;
    siu_ReadByteFailure = 0;
    return ok;
}

// Each step is checked before the next, and the first failure returns -1, leaving the controller
// in whatever mode it reached. The read-backs expect 0x0701 after ORing 0x0001 into 0x0700, and
// 0x0705 after ORing 0x0704.
INTEGER8 mvb_init()
{
    mvb_major_version = 2;
    mvb_minor_version = 1;
    mvb_build_number = 1;
    mvb_printLine(kMvbStars);
    mvb_printLine(qPrintable(QString::asprintf("MVB: Initializing MVB_v%d.%d.%d...", int(mvb_major_version),
                                               int(mvb_minor_version), int(mvb_build_number))));

    // This is a plain write, not an OR, so every other bit of TM_SCR is replaced.
    if (siu_WriteCommand(TM_SCR, 0x0700) != 0)
        return fail("MVB: Set MVB to reset mode failed!!");
    if (mvb_setInternalReg(TM_SCR_OR, 0x0001) != 0)
        return fail("MVB: Setting MVBC to configure mode failed!!");
    if (!registerReads(TM_SCR_OR, 0x0701))
        return fail("MVB: MVBC not set to configure mode!!");
    if (mvb_setInternalReg(TM_MCR_OR, 0x0002) != 0)
        return fail("MVB: Setting MVBC to 64KB failed!!");
    mvb_waitUntill(200);
    if (mvb_setInternalReg(TM_SCR, 0x0704) != 0)
        return fail("MVB: Memory mode changed.Setting MVBC to configure mode failed!!");
    if (!registerReads(TM_SCR, 0x0705))
        return fail("MVB: 64KB memory.SCR not set!!");
    if (!registerReads(TM_MCR, 0x9082))
        return fail("MVB: MCR not set!!");
    // The PIT is formatted before the PCS and data area; formatting it also clears the driver's
    // port bookkeeping.
    mvb_formatPIT();
    mvb_formatPCS();
    if (mvb_enableMVBCModes() != 0)
        return fail("MVB: Configuration of Decoder failed!!");
    mvb_formatDataArea();
    mvb_printLine("MVB: OK!!");
    mvb_printLine(kMvbStars);
    return 0;
}

INTEGER8 mvb_activate()
{
    if (mvb_setInternalReg(TM_SCR, 0x0003) != 0)
        return fail("MVB: MVB to full-op failed!!");
    return 0;
}

INTEGER8 mvb_setDeviceAddress(UNSIGNED16 ldeviceAddr)
{
    if (ldeviceAddr > 255)
        return -1;
    // TM_DAOR is ORed, so bits already set there stay set alongside the new address.
    if (mvb_setInternalReg(TM_DAOR, ldeviceAddr) != 0)
        return -1;
    if (mvb_setInternalReg(TM_DAOK, 0x0094) != 0)
        return -1;
    return 0;
}

INTEGER8 mvb_configureSTSR(TM_STSR_INTERVAL linterval, UNSIGNED16 lnoOfDocks)
{
    if (linterval > TM_STSR_INTERVAL_256MS || lnoOfDocks > 1023)
        return -1;
    // The interval goes into bits 12 and up and the dock count into the low bits. For example,
    // interval value 2 with 32 docks gives 8192 + 32 = 0x2020.
    return siu_WriteCommand(TM_STSR, static_cast<UNSIGNED16>(linterval * 4096 + lnoOfDocks));
}

UNSIGNED16 mvb_getDeviceAddress()
{
    const UNSIGNED16 value = siu_ReadCommand(TM_DAOK);
    // Returns 0x00FF only when TM_DAOK reads exactly that, and 0 for any other reading.
    return value == 0x00FF ? value : 0;
}

void closePort()
{
    // Clears the three areas in the same order as mvb_init, without resetting or reconfiguring the
    // controller.
    mvb_formatPIT();
    mvb_formatPCS();
    mvb_formatDataArea();
}

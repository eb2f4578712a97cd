// Logical ports: configuration on first use, reading a sink port's data and age,
// writing a source port's data.

#include "mvbapl.h"
#include "mvbc.h"

#include <algorithm>
#include <cstring>
#include <iterator>

UNSIGNED16 lp_port_Index = 0;

namespace {

UNSIGNED16 lp_NoOfPortsConfigured = 0;

// The age of a port whose data could not be read.
constexpr UNSIGNED16 kStaleAge = 0xFFFF;
constexpr UNSIGNED16 kMaxLogicalAddress = 4095;
constexpr UNSIGNED16 kMaxFCode = 4;
constexpr UNSIGNED16 kPortIndexStep = 4;
// The last index whose PCS entry and data block lie inside their areas.
constexpr UNSIGNED16 kMaxPortIndex = 1020;
constexpr size_t kMaxPortWords = 16;

constexpr UNSIGNED16 kPcsSink = 0x0400;
constexpr UNSIGNED16 kPcsSource = 0x0800;
constexpr UNSIGNED16 kPcsConfigured = 0x0002;
constexpr UNSIGNED16 kPcsValidPage = 0x0040;
constexpr UNSIGNED16 kPcsErrorBits = 0x001F;

bool validAddress(UNSIGNED16 logAddr, UNSIGNED16 fCode)
{
    return logAddr <= kMaxLogicalAddress && fCode <= kMaxFCode;
}

bool validIndex(UNSIGNED16 index)
{
    return index >= kPortIndexStep && index <= kMaxPortIndex && index % kPortIndexStep == 0;
}

UNSIGNED16 pitEntry(UNSIGNED16 logAddr) { return static_cast<UNSIGNED16>(TM_LA_PIT + 2 * logAddr); }
UNSIGNED16 pcsEntry(UNSIGNED16 index) { return static_cast<UNSIGNED16>(TM_LA_PCS + 8 * index); }
UNSIGNED16 pageAddress(UNSIGNED16 index, unsigned page)
{
    return static_cast<UNSIGNED16>(TM_LA_DATA_AREA + 64 * (index >> 2) + 32 * page);
}

// One single read; false when it went unanswered or was refused.
bool readWord(UNSIGNED16 address, UNSIGNED16 *value)
{
    siu_ReadByteFailure = 0;
    *value = siu_ReadCommand(address);
    const bool ok = siu_ReadByteFailure == 0;
    siu_ReadByteFailure = 0;
    return ok;
}

// Index of every port this driver has configured, 0 for none. Only the driver writes the
// port index table, so a port keeps its index without the table being read again: on the
// bus every exchange saved is a turnaround saved.
UNSIGNED16 knownIndex[kMaxLogicalAddress + 1] = {};
// PCS word 0 (F-code and direction) this driver last wrote for each port, 0 for none.
UNSIGNED16 knownKind[kMaxLogicalAddress + 1] = {};

// The index the port index table holds for a port this driver has not configured; false
// when it cannot be read or is not one the driver hands out (a garbled answer must never
// address memory of another port). Such an entry is used for this call only.
bool tableIndex(UNSIGNED16 logAddr, UNSIGNED16 *index)
{
    return readWord(pitEntry(logAddr), index) && validIndex(*index);
}

// The port index of a configured port.
bool configuredIndex(UNSIGNED16 logAddr, UNSIGNED16 *index)
{
    *index = knownIndex[logAddr];
    return *index != 0 || tableIndex(logAddr, index);
}

// PCS word 0 of a configured sink or source.
UNSIGNED16 pcsKind(UNSIGNED16 fCode, PORT_DIR_TYPE direction)
{
    return static_cast<UNSIGNED16>(fCode * 4096 + (direction == LP_SINK ? kPcsSink : kPcsSource) + kPcsConfigured);
}

// Writes PCS word 0 of the configured port `logAddr` with index `index`: its F-code and
// direction. A sink starts with tack 0 (a port that has never received a telegram reads
// as 65535 ms old) and has the supervision cover every configured port.
void setPortKind(UNSIGNED16 logAddr, UNSIGNED16 index, UNSIGNED16 fCode, PORT_DIR_TYPE direction)
{
    const UNSIGNED16 kind = pcsKind(fCode, direction);
    siu_WriteCommand(pcsEntry(index), kind);
    knownKind[logAddr] = kind;
    if (direction == LP_SINK) {
        siu_WriteCommand(static_cast<UNSIGNED16>(pcsEntry(index) + 4), 0);
        mvb_configureSTSR(TM_STSR_INTERVAL_1MS, static_cast<UNSIGNED16>(4 * lp_NoOfPortsConfigured));
    }
}

// The port index of `logAddr`, handed out now when the port has none. Returns false when
// the port cannot be used.
bool configureOnFirstUse(UNSIGNED16 logAddr, UNSIGNED16 fCode, PORT_DIR_TYPE direction, UNSIGNED16 *index)
{
    *index = knownIndex[logAddr];
    if (*index != 0)
        return true;
    if (!readWord(pitEntry(logAddr), index))
        return false;
    if (*index != 0)
        return validIndex(*index);
    const UNSIGNED16 next = static_cast<UNSIGNED16>(lp_port_Index + kPortIndexStep);
    if (!validIndex(next) || siu_WriteCommand(pitEntry(logAddr), next) != 0)
        return false;
    lp_port_Index = next;
    knownIndex[logAddr] = next;
    *index = next;
    ++lp_NoOfPortsConfigured;
    setPortKind(logAddr, next, fCode, direction);
    return true;
}

// Reads `count` words from `first` upward in bursts of at most four.
bool readWords(UNSIGNED16 first, size_t count, UNSIGNED16 *words)
{
    for (size_t done = 0; done < count; done += kSiuMaxBurst) {
        const size_t burst = count - done < kSiuMaxBurst ? count - done : kSiuMaxBurst;
        UNSIGNED16 addresses[kSiuMaxBurst];
        for (size_t k = 0; k < burst; ++k)
            addresses[k] = static_cast<UNSIGNED16>(first + 2 * (done + k));
        if (siu_burstRead(addresses, burst, words + done) != 0)
            return false;
    }
    return true;
}

// Reads the sink with port index `index` into at most `capacity` words of pData.
void getDataset(UNSIGNED16 index, UNSIGNED16 *pData, size_t capacity, UNSIGNED16 *freshnessValue)
{
    *freshnessValue = kStaleAge;
    const UNSIGNED16 pcs = pcsEntry(index);
    const UNSIGNED16 pcsAddresses[3] = {pcs, static_cast<UNSIGNED16>(pcs + 2), static_cast<UNSIGNED16>(pcs + 4)};
    UNSIGNED16 pcsWords[3];
    if (siu_burstRead(pcsAddresses, 3, pcsWords) != 0)
        return;
    const mvb_pcs_type status{pcsWords[0], pcsWords[1], pcsWords[2], 0};

    if (status.pcs_word1 & kPcsErrorBits) {
        // Data in error is no data: the port is stale for this cycle.
        siu_WriteCommand(static_cast<UNSIGNED16>(pcs + 2), 0);
        return;
    }
    const UNSIGNED16 fCode = status.pcs_word0 >> 12;
    if (fCode > kMaxFCode)
        return;
    const size_t words = size_t{1} << fCode;
    const unsigned page = (status.pcs_word1 & kPcsValidPage) ? 1 : 0;
    UNSIGNED16 data[kMaxPortWords];
    if (!readWords(pageAddress(index, page), words, data))
        return;
    std::memcpy(pData, data, (words < capacity ? words : capacity) * sizeof(UNSIGNED16));
    *freshnessValue = static_cast<UNSIGNED16>(~status.tack);
}

// Writes the port `logAddr` with index `index` as a source. A port a read configured
// first (a monitor looking at it) is turned round: what the display writes it sends.
void putDataset(UNSIGNED16 logAddr, UNSIGNED16 index, const UNSIGNED16 *pData)
{
    const UNSIGNED16 pcs = pcsEntry(index);
    UNSIGNED16 word0 = 0;
    UNSIGNED16 word1 = 0;
    if (!readWord(pcs, &word0) || !readWord(static_cast<UNSIGNED16>(pcs + 2), &word1))
        return;
    const UNSIGNED16 fCode = word0 >> 12;
    if (fCode > kMaxFCode)
        return;
    if (!(word0 & kPcsSource))
        setPortKind(logAddr, index, fCode, LP_SOURCE);
    // Fill the page the bus is not sending, then make it the valid one, so the bus never
    // sends a half-written telegram and this call's data goes out at once.
    const unsigned validPage = (word1 & kPcsValidPage) ? 1 : 0;
    const UNSIGNED16 target = pageAddress(index, 1 - validPage);
    const size_t words = size_t{1} << fCode;
    for (size_t k = 0; k < words; ++k) {
        if (siu_WriteCommand(static_cast<UNSIGNED16>(target + 2 * k), pData[k]) != 0)
            return;
    }
    siu_WriteCommand(static_cast<UNSIGNED16>(pcs + 2), validPage ? 0x0000 : kPcsValidPage);
}

} // namespace

void readProcessData(UNSIGNED16 logAddr, UNSIGNED16 fCode, UNSIGNED16 *pv_data, UNSIGNED16 *freshnessValue)
{
    *freshnessValue = kStaleAge;
    UNSIGNED16 index = 0;
    if (validAddress(logAddr, fCode) && configureOnFirstUse(logAddr, fCode, LP_SINK, &index))
        getDataset(index, pv_data, size_t{1} << fCode, freshnessValue);
}

void writeProcessData(UNSIGNED16 logAddr, UNSIGNED16 fCode, UNSIGNED16 *pv_data)
{
    UNSIGNED16 index = 0;
    if (validAddress(logAddr, fCode) && configureOnFirstUse(logAddr, fCode, LP_SOURCE, &index))
        putDataset(logAddr, index, pv_data);
}

void lp_makeSink(UNSIGNED16 logAddr)
{
    if (logAddr <= kMaxLogicalAddress && knownIndex[logAddr] != 0 && (knownKind[logAddr] & kPcsSource))
        setPortKind(logAddr, knownIndex[logAddr], static_cast<UNSIGNED16>(knownKind[logAddr] >> 12), LP_SINK);
}

void getFreshnessCount(UNSIGNED16 logAddr, UNSIGNED16 fCode, UNSIGNED16 *freshnessValue)
{
    *freshnessValue = kStaleAge;
    UNSIGNED16 index = 0;
    UNSIGNED16 tack = 0;
    if (validAddress(logAddr, fCode) && configureOnFirstUse(logAddr, fCode, LP_SINK, &index)
        && readWord(static_cast<UNSIGNED16>(pcsEntry(index) + 4), &tack))
        *freshnessValue = static_cast<UNSIGNED16>(~tack);
}

void lp_getDataset(UNSIGNED16 logAddr, UNSIGNED16 *pData, UNSIGNED16 *freshnessValue)
{
    *freshnessValue = kStaleAge;
    UNSIGNED16 index = 0;
    if (logAddr <= kMaxLogicalAddress && configuredIndex(logAddr, &index))
        getDataset(index, pData, kMaxPortWords, freshnessValue);
}

void lp_putDataset(UNSIGNED16 logAddr, UNSIGNED16 *pData)
{
    UNSIGNED16 index = 0;
    if (logAddr <= kMaxLogicalAddress && configuredIndex(logAddr, &index))
        putDataset(logAddr, index, pData);
}

void lp_resetPorts()
{
    std::fill(std::begin(knownIndex), std::end(knownIndex), UNSIGNED16(0));
    std::fill(std::begin(knownKind), std::end(knownKind), UNSIGNED16(0));
    lp_port_Index = 0;
    lp_NoOfPortsConfigured = 0;
}

void lp_initProcessData(DS_NAME *cfgSet, UNSIGNED16 noOfPort)
{
    UNSIGNED16 index = 0;
    for (UNSIGNED16 j = 0; j < noOfPort; ++j) {
        const DS_NAME &port = cfgSet[j];
        index = static_cast<UNSIGNED16>(index + kPortIndexStep);
        if (!validIndex(index))
            break;
        if (!validAddress(port.logicalAddr, port.functionCode))
            continue;
        const UNSIGNED16 pcs = pcsEntry(index);
        if (siu_WriteCommand(pitEntry(port.logicalAddr), index) == 0)
            knownIndex[port.logicalAddr] = index;
        const bool directed = port.direction == LP_SINK || port.direction == LP_SOURCE;
        knownKind[port.logicalAddr] = directed ? pcsKind(port.functionCode, port.direction) : 0;
        if (directed)
            siu_WriteCommand(pcs, knownKind[port.logicalAddr]);
        siu_WriteCommand(static_cast<UNSIGNED16>(pcs + 4), 0);
    }
    mvb_configureSTSR(TM_STSR_INTERVAL_1MS, static_cast<UNSIGNED16>(4 * noOfPort));
}

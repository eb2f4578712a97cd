/*
 * Runs one bus cycle. The ports of port_reads.def are read into a PortCycle without the store
 * lock, and the cab's display telegram is sent after the signal reads. The whole cycle is then
 * decoded under the store lock. Decoding stores ages and raw signals, copies the sent telegram
 * back into the cab's array, and fills the event records and the remote I/O states and texts. A
 * link fault marks every read stale. A stop request leaves the cycle incomplete, so decode writes
 * nothing.
 */
#include "lmvf.h"

#include "bus_shared.h"
#include "ddu_raw_data.h"
#include "lmvf_var.h"
#include "mvbapl.h"
#include "mvbc.h"
#include "mvbvar_ext.h"
#include "store_lock.h"

#include <QThread>

#include <algorithm>
#include <cstring>
#include <iterator>

// Four event records, each decoded from four consecutive words of read 43.
DDU_RAW_DATA_struct DDU_RAW_DATA[4];

namespace {

// A dataset is fresh while its age is at most this many ms.
constexpr UNSIGNED16 kFreshAge = 9999;
constexpr int kPulseCycles = 10;

struct PortRead {
    UNSIGNED16 port;
    UNSIGNED16 fCode;
    UNSIGNED16 *age;   // nullptr: the age is only tested in this call
};

// The 51 reads in their fixed order; index = read number - 1.
const PortRead kPortReads[lmvf::kReads] = {
#define DDU_PORT_READ(port, fCode, age) {port, fCode, age},
#include "port_reads.def"
#undef DDU_PORT_READ
};
// Reads after 42 are decoded by their own functions, and their age pointers may be null.
constexpr int kSignalReads = 42;     // reads 1 to 42 feed the raw signals
constexpr int kEventRead = 43 - 1;
constexpr int kRemoteIoFirstRead = 44 - 1;

// Bit numbers are offset by a byte: bit 0 tests mask 0x0100, bit 8 tests 0x0001, and bit 15 tests
// 0x0080.
bool busBit(UNSIGNED16 word, int bit) { return word & (1u << ((bit + 8) % 16)); }

void setBusBit(UNSIGNED16 &word, int bit, bool on)
{
    const UNSIGNED16 mask = static_cast<UNSIGNED16>(1u << ((bit + 8) % 16));
    word = static_cast<UNSIGNED16>(on ? word | mask : word & ~mask);
}

// --- Raw signals ---------------------------------------------------------------------

enum class RawKind { Flag, FreshFlag, Word, WordFloat, Scaled, Scaled13 };

// Where a decoded value goes, with the type it is stored as.
struct Target {
    // The target() overload picks the tag from the pointer's type, so each row stores with its
    // variable's own type.
    enum Type { Char, Int, UInt, Float, Double } type;
    void *address;
};
Target target(char *p) { return {Target::Char, p}; }
Target target(int *p) { return {Target::Int, p}; }
Target target(unsigned int *p) { return {Target::UInt, p}; }
Target target(float *p) { return {Target::Float, p}; }
Target target(double *p) { return {Target::Double, p}; }

struct RawSignal {
    quint8 read;
    quint8 word;
    quint8 busBit;
    RawKind kind;
    quint16 scale;
    Target target;
};

const RawSignal kRawSignals[] = {
#define DDU_RAW(type, name, kind, read, word, bit, scale) \
    {read, word, bit, RawKind::kind, scale, target(&name)},
#include "raw_signals.def"
#undef DDU_RAW
};

// Trace: Scaled with scale 100 and word 2048 gives 50.0. Scaled13 first drops the top three bits,
// so 0xE800 is treated as 0x0800. FreshFlag yields 0 for a stale read, while Flag takes the bit as
// it is.
double rawValue(const RawSignal &s, UNSIGNED16 word, bool fresh)
{
    switch (s.kind) {
    case RawKind::Flag:
        return busBit(word, s.busBit) ? 1 : 0;
    case RawKind::FreshFlag:
        return fresh && busBit(word, s.busBit) ? 1 : 0;
    case RawKind::Word:
    case RawKind::WordFloat:
        return word;
    case RawKind::Scaled:
        return word / 4096.0 * s.scale;
    case RawKind::Scaled13:
        return (word & 0x1FFF) / 4096.0 * s.scale;
    }
    return 0;
}

// Integer targets receive the value cut toward zero by the cast.
void store(const Target &t, double value)
{
    switch (t.type) {
    case Target::Char: *static_cast<char *>(t.address) = static_cast<char>(value); break;
    case Target::Int: *static_cast<int *>(t.address) = static_cast<int>(value); break;
    case Target::UInt: *static_cast<unsigned int *>(t.address) = static_cast<unsigned int>(value); break;
    case Target::Float: *static_cast<float *>(t.address) = static_cast<float>(value); break;
    case Target::Double: *static_cast<double *>(t.address) = value; break;
    }
}

void decodeRawSignals(const lmvf::PortCycle &cycle)
{
    // Only the first kSignalReads rows are written, since later rows may carry a null age pointer.
    for (int r = 0; r < kSignalReads; ++r)
        *kPortReads[r].age = cycle.age[r];
    for (const RawSignal &s : kRawSignals) {
        const int r = s.read - 1;
        // Freshness here is the fixed kFreshAge test, not Max_Freshness.
        store(s.target, rawValue(s, cycle.words[r][s.word], cycle.age[r] <= kFreshAge));
    }
}

// --- Display telegram ----------------------------------------------------------------

struct Pulse {
    std::atomic<bool> *flag;
    std::atomic<int> *counter;
    int word;
    int busBit;
};
const Pulse kPulses[] = {
    {&MVB_DDS_UP, &DDS_up_timeout, 0, 1},
    {&MVB_DDS_DOWN, &DDS_down_timeout, 0, 2},
    {&MVB_DDS_TOP, &DDS_top_timeout, 0, 3},
    {&MVB_DDS_BOTTOM, &DDS_bottom_timeout, 0, 4},
    {&MVB_Inching_UP, &inching_up_timeout, 2, 0},
    {&MVB_Inching_DOWN, &inching_down_timeout, 2, 1},
};

// Counts the pulses of this call into `telegram`. The acknowledge pulse is cleared after
// its bit went out for the 11th time; the others before their bit goes out the 11th time.
void updateTelegram(UNSIGNED16 *telegram)
{
    // The flag is read once, so the bit sent and the counting use the same value.
    const bool ack = MVB_Fault_ACK;
    setBusBit(telegram[0], 0, ack);
    if (ack)
        ++fault_timeout;
    if (fault_timeout > kPulseCycles) {
        MVB_Fault_ACK = false;
        fault_timeout = 0;
    }
    for (const Pulse &p : kPulses) {
        if (*p.flag)
            ++*p.counter;
        if (*p.counter > kPulseCycles)
            *p.flag = false;
        setBusBit(telegram[p.word], p.busBit, *p.flag);
    }
    // Word 1 carries the low 16 bits of the present screen number.
    telegram[1] = static_cast<UNSIGNED16>(MVB_Present_Screen & 0xFFFF);
}

// The telegram array of the configured cab, nullptr with no cab.
UNSIGNED16 *telegramOfCab(int cab, UNSIGNED16 *port)
{
    *port = static_cast<UNSIGNED16>(ownTelegramPort(cab));
    // The port is set even for no cab, where it becomes 0.
    return cab == 1 ? Data_3015 : cab == 2 ? Data_3201 : nullptr;
}

// --- Event records -------------------------------------------------------------------

void decodeEventRecords(const UNSIGNED16 *w, UNSIGNED16 age)
{
    // A stale event port leaves the previous records untouched.
    if (age > kFreshAge)
        return;
    for (int h = 0; h < 4; ++h) {
        DDU_RAW_DATA_struct &r = DDU_RAW_DATA[h];
        r.event_number_raw = w[4 * h];
        // Trace: word 0x1234 gives device 0x12 and fault 0x34.
        r.device_number = w[4 * h + 1] >> 8;
        r.fault_number = w[4 * h + 1] & 0xFF;
        r.datetime1 = w[4 * h + 2];
        r.datetime2 = w[4 * h + 3];
    }
}

// --- Remote I/O ----------------------------------------------------------------------

enum class BitOrder { Riom, Brio };

// When fresh, freshEntries bits are decoded; when stale, staleEntries entries are set to 2. The
// textCount texts come from consecutive words starting at firstTextWord.
struct RemoteIoPort {
    int *digital;
    int freshEntries;
    int staleEntries;
    BitOrder order;
    QString *texts;
    int textCount;
    int firstTextWord;
};

// In the order of reads 44 to 51.
const RemoteIoPort kRemoteIo[] = {
    {MVB_DDU_RIOM1_Input, 32, 32, BitOrder::Riom, MVB_DDU_RIOM1_InAnalg, 2, 2},
    {MVB_DDU_RIOM1_Output, 16, 16, BitOrder::Riom, MVB_DDU_RIOM1_OutAnalg, 4, 1},
    {MVB_DDU_RIOM2_Input, 32, 32, BitOrder::Riom, MVB_DDU_RIOM2_InAnalg, 2, 2},
    {MVB_DDU_RIOM2_Output, 15, 15, BitOrder::Riom, MVB_DDU_RIOM2_OutAnalg, 4, 1},
    {MVB_DDU_BRIO1_Input, 32, 32, BitOrder::Brio, MVB_DDU_BRIO1_InAnalg, 1, 5},
    {MVB_DDU_BRIO1_Output, 13, 16, BitOrder::Brio, nullptr, 0, 0},
    {MVB_DDU_BRIO2_Input, 32, 32, BitOrder::Brio, MVB_DDU_BRIO2_InAnalg, 1, 5},
    {MVB_DDU_BRIO2_Output, 16, 16, BitOrder::Brio, MVB_DDU_BRIO2_OutAnalg, 1, 2},
};

// Trace for entry 20, which is word 1, bit 4: Riom tests mask 0x1000 through busBit, while Brio
// counts from the top and tests bit 11.
int remoteIoBit(const UNSIGNED16 *w, int entry, BitOrder order)
{
    const UNSIGNED16 word = w[entry / 16];
    const int j = entry % 16;
    return order == BitOrder::Riom ? busBit(word, j) : (word >> (15 - j)) & 1;
}

void decodeRemoteIo(const RemoteIoPort &io, const UNSIGNED16 *w, UNSIGNED16 age)
{
    const bool fresh = age <= kFreshAge;
    const int entries = fresh ? io.freshEntries : io.staleEntries;
    for (int e = 0; e < entries; ++e)
        io.digital[e] = fresh ? remoteIoBit(w, e, io.order) : 2;
    for (int t = 0; t < io.textCount; ++t)
        io.texts[t] = fresh ? QString::number(w[io.firstTextWord + t] / 4096.0 * 100, 'f', 2)
                            : QStringLiteral("????");
}

bool stopRequested()
{
    return QThread::currentThread()->isInterruptionRequested();
}

// A port read twice in one call reads into the buffer of its first read, as the
// controller leaves a buffer untouched when it delivers nothing.
void startBuffer(lmvf::PortCycle &cycle, int r)
{
    // Earlier reads are already done when this runs, so the copy holds that port's latest
    // delivered data.
    for (int earlier = 0; earlier < r; ++earlier) {
        if (kPortReads[earlier].port == kPortReads[r].port) {
            std::memcpy(cycle.words[r], cycle.words[earlier], sizeof cycle.words[r]);
            return;
        }
    }
    std::memset(cycle.words[r], 0, sizeof cycle.words[r]);
}

void readPort(lmvf::PortCycle &cycle, int r)
{
    startBuffer(cycle, r);
    readProcessData(kPortReads[r].port, kPortReads[r].fCode, cycle.words[r], &cycle.age[r]);
}

// The display telegram of the configured cab, if any. Only this thread writes the
// telegram arrays, so it may read them unlocked. A cab display port this display sent on
// before (the cab changed, or no cab is set) is handed back to the bus as a sink.
void sendTelegram(lmvf::PortCycle &cycle)
{
    // Read once, so the sink loop and the telegram use the same cab. With neither cab set, both
    // cab ports are made sinks.
    const int cab = Selected_CAB_Type;
    for (int other : {1, 2}) {
        if (other != cab)
            lp_makeSink(static_cast<UNSIGNED16>(ownTelegramPort(other)));
    }
    UNSIGNED16 port = 0;
    if (const UNSIGNED16 *current = telegramOfCab(cab, &port)) {
        // The update works on a copy. decode writes the copy back to the cab's array under the
        // lock.
        std::memcpy(cycle.telegram, current, sizeof cycle.telegram);
        updateTelegram(cycle.telegram);
        writeProcessData(port, 2, cycle.telegram);
        // A nonzero port tells decode which array receives the copy.
        cycle.telegramPort = port;
    }
}

} // namespace

int ownTelegramPort(int cab)
{
    // 0 stands for no cab, which telegramOfCab maps to nullptr.
    return cab == 1 ? 3015 : cab == 2 ? 3201 : 0;
}

void lmvf::readwritemvb()
{
    // Port I/O runs without the lock; only decode holds it.
    PortCycle cycle;
    readPorts(cycle);
    StoreLock lock;
    decode(cycle);
}

void lmvf::readPorts(PortCycle &cycle)
{
    cycle.complete = false;
    cycle.telegramPort = 0;
    Selected_VCU_Type = 3;
    // Cleared so that a fault from the previous cycle does not block this cycle's reads.
    siu_LinkFault = 0;
    for (int r = 0; r < kReads; ++r) {
        if (stopRequested())
            return;
        // The telegram goes out once, just before read 43. A link fault earlier in the loop skips
        // it, and telegramPort stays 0.
        if (r == kSignalReads)
            sendTelegram(cycle);
        if (!siu_LinkFault)
            readPort(cycle, r);
        // Checked again after the read, to catch a fault raised by sendTelegram or by the read
        // itself.
        if (siu_LinkFault) {
            markStale(cycle);
            break;
        }
    }
    cycle.complete = true;
}

void lmvf::markStale(PortCycle &cycle)
{
    std::memset(cycle.words, 0, sizeof cycle.words);
    std::fill(std::begin(cycle.age), std::end(cycle.age), UNSIGNED16(0xFFFF));
}

// Searches from the last read, so a port read twice reports its latest age. Returns false, leaving
// *age unset, when the port is not in the table.
bool lmvf::ageOf(const PortCycle &cycle, int port, UNSIGNED16 *age)
{
    for (int r = kReads - 1; r >= 0; --r) {
        if (kPortReads[r].port == port) {
            *age = cycle.age[r];
            return true;
        }
    }
    return false;
}

void lmvf::decode(const PortCycle &cycle)
{
    if (!cycle.complete)
        return;
    decodeRawSignals(cycle);
    UNSIGNED16 port = 0;
    if (cycle.telegramPort != 0) {
        // Port 3015 maps back to cab 1 and any other nonzero port to cab 2.
        UNSIGNED16 *stored = telegramOfCab(cycle.telegramPort == 3015 ? 1 : 2, &port);
        std::memcpy(stored, cycle.telegram, sizeof cycle.telegram);
    }
    decodeEventRecords(cycle.words[kEventRead], cycle.age[kEventRead]);
    // Row k of kRemoteIo belongs to read 44 + k.
    for (int k = 0; k < 8; ++k) {
        const int r = kRemoteIoFirstRead + k;
        decodeRemoteIo(kRemoteIo[k], cycle.words[r], cycle.age[r]);
    }
}

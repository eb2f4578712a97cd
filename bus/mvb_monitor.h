#ifndef MVB_MONITOR_H
#define MVB_MONITOR_H

// Port table, telegram monitor and live signal sets of the MVB maintenance views.

#include "lmvf.h"
#include "mvbtypes.h"

#include <QString>

#include <atomic>

enum Telegram_Datatype_enum {
    Datatype_enum_unknow = 0,
    Datatype_enum_Bit = 1,
    Datatype_enum_Byte = 2,
    Datatype_enum_Word = 3,
    Datatype_enum_Ganzohne = 4,
    Datatype_enum_Analog = 5
};

// One port of the port table.
struct Telegram_Details_struct {
    int telegram;       // logical port
    int port_type;      // 0 sink, 1 cab display port (3015 or 3201)
    int fun_code;       // F-code 0 to 4
    int freshness;      // age in ms, written by the bus thread
    int max_freshness;  // highest age seen; the freshness page resets it
};

// One signal of a saved signal set.
struct DDU_Micview_Details_struct {
    int telegram;
    int fun_code;
    int byte_offset;    // 0 to 31
    int bite_offset;    // bit offset 0 to 15
    int data_type;      // Telegram_Datatype_enum
};

constexpr int kPortTableRows = 200;
constexpr int kMicviewSignals = 30;
constexpr int kPortWords = 16;

// Under the store lock: the table, its row count, port_buffer, the set table and texts.
extern Telegram_Details_struct Telegram_Details[kPortTableRows];
extern int port_buffer_count;
extern unsigned short port_buffer[kPortWords];
// Row of Telegram_Details whose words port_buffer holds, -1 none: the telegram monitor
// shows the words only as the contents of that port.
extern int port_buffer_row;
extern DDU_Micview_Details_struct DDU_Micview_Details[kMicviewSignals];
extern QString DDU_Micview_Data[kMicviewSignals];
extern int DDU_Micview_Data_temp;

// Switches of the GUI thread, read by the bus thread.
extern std::atomic<int> port_buffer_view;       // 1 = copy the shown port into port_buffer
extern std::atomic<int> Table_updown_Telegram;  // row of the port shown on the telegram page
extern std::atomic<int> DDU_Micview_Start;      // 1 = refresh DDU_Micview_Data
extern std::atomic<int> DDU_Micview_Data_Count; // signals of the loaded set (only 30 are used)

// Reads the port table file (root element of any name, children Port_Details with
// Port_No, Port_Type and Fun_Code) into Telegram_Details and port_buffer_count. A file
// over 1 MB or nested too deep gives no ports. Only whole, valid rows count (all three
// values, decimal numbers, port 1 to 4095, type 0 or 1, F-code 0 to 4), at most 200, and
// of a damaged file the rows before the damage; one debug line tells how many rows were
// dropped and why. Returns the number of ports. GUI thread, at start-up; takes the store
// lock.
int readPortTable(const QString &path);

// The port table file of the data tree.
QString portTablePath();

// The value of one signal of a set taken from the word that holds it.
int micviewValue(ushort word, int byteOffset, int bitOffset, int dataType);

// The live text of a signal of value `value`; `previous` for an unknown data type.
QString micviewText(int value, int dataType, const QString &previous);

// --- Bus thread side of the two monitor steps --------------------------------------

// What the GUI thread asked for, taken under the store lock at the start of a cycle.
struct MonitorRequest {
    struct Row {
        int telegram;
        int port_type;
        int fun_code;
    };
    int rows = 0;
    Row row[kPortTableRows];
    int shownRow = -1;     // row whose words go into port_buffer, -1 = none
    int cab = 0;
    int signalCount = 0;   // live-set signals to refresh, 0 when the set is not running
    DDU_Micview_Details_struct signalOf[kMicviewSignals];
};

// What the serial side brought in for it.
struct MonitorReadings {
    UNSIGNED16 age[kPortTableRows];
    bool aged[kPortTableRows];
    bool bufferFilled = false;
    bool ownTelegram = false;   // the shown row is this display's own telegram
    UNSIGNED16 buffer[kPortWords];
    UNSIGNED16 signalWord[kMicviewSignals];
    UNSIGNED16 signalAge[kMicviewSignals];
};

// Under the store lock.
void takeMonitorRequest(MonitorRequest &request);
// Without the store lock: serial reads. A port the port cycle `cycle` has just read takes
// its age from that read; a port of the table the cycle does not read is asked for its
// age (which also configures it on first use, so a silent port reads stale, never fresh).
// `processBuffer` is the bus thread's buffer that every monitor read shares (words beyond
// a port's own keep earlier reads' contents). Stops at the first exchange without an
// answer in time (siu_LinkFault).
void readMonitor(const MonitorRequest &request, const lmvf::PortCycle &cycle, MonitorReadings &readings,
                 UNSIGNED16 *processBuffer);
// Readings of a cycle in which no port answered: every port read is 65535 ms old, every
// live-set signal stale, no port's words are shown.
void markMonitorStale(const MonitorRequest &request, MonitorReadings &readings);
// Under the store lock, after the port cycle's decode (uses Data_3015/Data_3201).
void publishMonitor(const MonitorRequest &request, const MonitorReadings &readings);

#endif // MVB_MONITOR_H

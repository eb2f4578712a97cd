/*
 * Loads the port table file into Telegram_Details and runs the bus-thread side of the MVB
 * maintenance views in three steps per cycle. takeMonitorRequest copies what the GUI asked for
 * under the store lock. readMonitor then does the serial reads without the lock; markMonitorStale
 * replaces its readings when no port answered. publishMonitor writes the ages, port_buffer and the
 * live-set texts back under the lock, and it must run after the port cycle's decode because it
 * copies Data_3015/Data_3201.
 */
#include "mvb_monitor.h"

#include "bus_shared.h"
#include "lmvf.h"
#include "lmvf_ext.h"
#include "mvbapl.h"
#include "mvbc.h"
#include "settings.h"
#include "store_lock.h"
#include "xml_guard.h"

#include <QDebug>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstring>
#include <vector>

Telegram_Details_struct Telegram_Details[kPortTableRows] = {};
int port_buffer_count = 0;
unsigned short port_buffer[kPortWords] = {};
// -1 until a read first fills port_buffer, so the telegram monitor shows no words at start-up.
int port_buffer_row = -1;
DDU_Micview_Details_struct DDU_Micview_Details[kMicviewSignals] = {};
QString DDU_Micview_Data[kMicviewSignals];
int DDU_Micview_Data_temp = 0;

std::atomic<int> port_buffer_view{0};
std::atomic<int> Table_updown_Telegram{0};
std::atomic<int> DDU_Micview_Start{0};
std::atomic<int> DDU_Micview_Data_Count{0};

namespace {

constexpr int kMaxFCode = 4;
constexpr int kMaxBitOffset = 15;
constexpr int kMaxLogicalPort = 4095;
// Text shown for a live-set signal whose port is too old or whose offsets lie outside its port.
const QString kStale = QStringLiteral("????");

// Why a Port_Details row of the file is not taken into the table.
enum RowProblem { RowTaken, RowIncomplete, RowNotANumber, RowOutOfRange, RowBeyondTable, kRowProblems };

// One Port_Details element the reader stands on, up to its end.
RowProblem readPortRow(QXmlStreamReader &xml, Telegram_Details_struct *row)
{
    const QLatin1String names[3] = {QLatin1String("Port_No"), QLatin1String("Port_Type"), QLatin1String("Fun_Code")};
    QString texts[3];
    bool seen[3] = {};
    while (xml.readNextStartElement()) {
        int field = 0;
        // Children with another name end with field 3 and are still read through, so the reader
        // moves past them.
        while (field < 3 && xml.name() != names[field])
            ++field;
        const QString text = XmlGuard::elementText(xml);
        // A repeated child is ignored: the first Port_No, Port_Type or Fun_Code of a row wins.
        if (field < 3 && !seen[field]) {
            texts[field] = text;
            seen[field] = true;
        }
    }
    if (!seen[0] || !seen[1] || !seen[2])
        return RowIncomplete;
    int values[3];
    for (int field = 0; field < 3; ++field) {
        bool ok = false;
        // Surrounding blanks are dropped and only base 10 is accepted: " 3100 " gives 3100, while
        // "0x10" gives RowNotANumber.
        values[field] = texts[field].trimmed().toInt(&ok, 10);
        if (!ok)
            return RowNotANumber;
    }
    *row = {values[0], values[1], values[2], 0, 0};
    // Port 0 and ports past 4095 do not exist on the bus; other types and F-codes are no
    // ports the display can read.
    const bool inRange = row->telegram >= 1 && row->telegram <= kMaxLogicalPort
                         && (row->port_type == 0 || row->port_type == 1)
                         && row->fun_code >= 0 && row->fun_code <= kMaxFCode;
    return inRange ? RowTaken : RowOutOfRange;
}

// The one debug line of a table read with errors.
void reportDroppedRows(const QString &path, const int (&count)[kRowProblems], const QXmlStreamReader &xml)
{
    // Indexed by RowProblem; the RowTaken entry is never printed because the loop below starts at
    // RowIncomplete.
    static const char *const kWhy[kRowProblems] = {nullptr, "without Port_No, Port_Type or Fun_Code",
                                                    "with a value that is no number", "with a value out of range",
                                                    "beyond the 200 the table holds"};
    QStringList parts;
    int dropped = 0;
    for (int p = RowIncomplete; p < kRowProblems; ++p) {
        if (count[p] > 0)
            parts << QStringLiteral("%1 %2").arg(count[p]).arg(QLatin1String(kWhy[p]));
        dropped += count[p];
    }
    // Rows after a parse error are neither counted nor read, so they are reported only by the line
    // where reading stopped.
    if (xml.hasError())
        parts << QStringLiteral("the rows after line %1 (%2)").arg(xml.lineNumber()).arg(xml.errorString());
    // A file whose rows were all taken gives no debug line.
    if (!parts.isEmpty())
        qDebug().noquote() << QStringLiteral("%1: %2 rows dropped: %3").arg(path).arg(dropped).arg(parts.join(QStringLiteral(", ")));
}

} // namespace

QString portTablePath()
{
    return DduSettings::dataPath(QStringLiteral("file/master/zel_port.xml"));
}

int readPortTable(const QString &path)
{
    // The program never writes the table, so it is opened read-only: a missing file or a
    // read-only data partition simply gives no ports.
    QByteArray content;
    QString why;
    switch (XmlGuard::readFile(path, XmlGuard::kSettingsFileBytes, &content, &why)) {
    case XmlGuard::Status::CannotOpen:
        qDebug().noquote() << "unable to open xml file";
        return 0;
    case XmlGuard::Status::Rejected:
        XmlGuard::reportUnreadable(path, why);
        return 0;
    case XmlGuard::Status::Read:
        break;
    }

    // The rows complete and valid before any damage are taken: a half row would make the
    // bus thread configure logical port 0, a wrong one read a port that does not exist.
    std::vector<Telegram_Details_struct> rows;
    int count[kRowProblems] = {};
    QXmlStreamReader xml(content);
    // Steps into the root element, whatever its name; the loop then walks its children.
    if (xml.readNextStartElement()) {
        while (xml.readNextStartElement()) {
            if (xml.name() != QLatin1String("Port_Details")) {
                xml.skipCurrentElement();
                continue;
            }
            Telegram_Details_struct row{};
            RowProblem problem = readPortRow(xml, &row);
            // A row cut off by a parse error is not counted, and reading ends there; the rows
            // taken before it are kept.
            if (xml.hasError())
                break;
            // The 201st valid row and every valid row after it are counted as beyond the table.
            if (problem == RowTaken && rows.size() >= kPortTableRows)
                problem = RowBeyondTable;
            if (problem == RowTaken)
                rows.push_back(row);
            ++count[problem];
        }
    }
    reportDroppedRows(path, count, xml);

    // Only the swap holds the lock; the file was parsed without it.
    StoreLock lock;
    // Clearing first zeroes the rows a longer earlier table left past the new count.
    std::fill(std::begin(Telegram_Details), std::end(Telegram_Details), Telegram_Details_struct{});
    std::copy(rows.begin(), rows.end(), Telegram_Details);
    port_buffer_count = static_cast<int>(rows.size());
    return port_buffer_count;
}

int micviewValue(ushort word, int byteOffset, int bitOffset, int dataType)
{
    switch (dataType) {
    case Datatype_enum_unknow:
    case Datatype_enum_Word:
    case Datatype_enum_Ganzohne:
    case Datatype_enum_Analog:
        return word;
    case Datatype_enum_Bit:
        // Bit offsets 0-7 take word bits 8-15, and offsets 8-15 take bits 0-7: offset 3 reads bit
        // 11, offset 10 reads bit 2.
        return (word >> (bitOffset < 8 ? bitOffset + 8 : bitOffset - 8)) & 1;
    case Datatype_enum_Byte:
        // An even byte offset takes the high byte and an odd one the low byte, so offset 5 gives
        // word & 0xFF.
        return byteOffset % 2 ? word & 0xFF : word >> 8;
    default:
        return dataType;
    }
}

QString micviewText(int value, int dataType, const QString &previous)
{
    switch (dataType) {
    case Datatype_enum_unknow:
    case Datatype_enum_Bit:
    case Datatype_enum_Ganzohne:
        return QString::number(value, 10);
    case Datatype_enum_Byte:
        // Two uppercase hex digits: 171 gives "AB".
        return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
    case Datatype_enum_Word:
        return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0')).toUpper();
    case Datatype_enum_Analog: {
        // A word with bit 15 set is a negative two's-complement percentage.
        const int signedValue = value & 0x8000 ? value - 65536 : value;
        // 4096 is 100 %: 2048 gives "50 %", and 0xF000 becomes -4096, giving "-100 %".
        return QString::number(signedValue * 100.0 / 4096, 'g', 6) + QStringLiteral(" %");
    }
    default:
        return previous;
    }
}

void takeMonitorRequest(MonitorRequest &request)
{
    // The request is a copy, so the serial reads can run without the store lock.
    request.rows = std::clamp(port_buffer_count, 0, kPortTableRows);
    for (int i = 0; i < request.rows; ++i)
        request.row[i] = {Telegram_Details[i].telegram, Telegram_Details[i].port_type, Telegram_Details[i].fun_code};
    // A shown row is only asked for while port_buffer_view is 1.
    request.shownRow = port_buffer_view == 1 ? Table_updown_Telegram.load() : -1;
    request.cab = Selected_CAB_Type;
    request.signalCount = DDU_Micview_Start == 1 ? std::clamp(DDU_Micview_Data_Count.load(), 0, kMicviewSignals) : 0;
    std::copy(DDU_Micview_Details, DDU_Micview_Details + request.signalCount, request.signalOf);
}

namespace {

// The other cab's display port, 0 with no cab.
int otherTelegramPort(int cab)
{
    // 3 - cab turns 1 into 2 and 2 into 1.
    return cab == 1 || cab == 2 ? ownTelegramPort(3 - cab) : 0;
}

// The shown port's words, and its age from the same read.
void readShownPort(const MonitorRequest::Row &row, MonitorReadings &readings, UNSIGNED16 *processBuffer, UNSIGNED16 *age)
{
    readProcessData(static_cast<UNSIGNED16>(row.telegram), static_cast<UNSIGNED16>(row.fun_code), processBuffer, age);
    // The whole buffer is copied, including the words past the port's own size.
    std::memcpy(readings.buffer, processBuffer, sizeof readings.buffer);
    readings.bufferFilled = true;
}

// What a cycle does for row i of the port table.
enum class RowStep { Nothing, OwnTelegram, ReadPort };

// Whether the signal's bytes lie in the 2^F words its port carries by its F-code (words
// beyond them hold another port's data from an earlier read) and its bit offset in a word.
bool carriedByItsPort(const DDU_Micview_Details_struct &s)
{
    if (s.fun_code < 0 || s.fun_code > kMaxFCode)
        return false;
    // 2 << F is 2 * 2^F bytes: F-code 2 gives 8 bytes (4 words), so byte offset 8 is rejected.
    const int portBytes = 2 << s.fun_code;
    return s.byte_offset >= 0 && s.byte_offset < portBytes && s.bite_offset >= 0 && s.bite_offset <= kMaxBitOffset;
}

RowStep rowStep(const MonitorRequest &request, int i)
{
    const MonitorRequest::Row &row = request.row[i];
    // Sink rows are read every cycle.
    if (row.port_type == 0)
        return RowStep::ReadPort;
    // A cab display port only while the telegram page shows it.
    if (row.port_type != 1 || i != request.shownRow || request.cab == 0)
        return RowStep::Nothing;
    // This display's own port is not read back, since the port cycle has just sent its telegram.
    if (row.telegram == ownTelegramPort(request.cab))
        return RowStep::OwnTelegram;
    return row.telegram == otherTelegramPort(request.cab) ? RowStep::ReadPort : RowStep::Nothing;
}

void readPortRow(const MonitorRequest &request, int i, const lmvf::PortCycle &cycle, MonitorReadings &readings,
                 UNSIGNED16 *processBuffer)
{
    const MonitorRequest::Row &row = request.row[i];
    switch (rowStep(request, i)) {
    case RowStep::Nothing:
        return;
    case RowStep::OwnTelegram:
        readings.ownTelegram = true;
        // Age 0 because this display itself is the source of the data.
        readings.age[i] = 0;
        readings.aged[i] = true;
        return;
    case RowStep::ReadPort:
        break;
    }
    readings.aged[i] = true;
    // Only the shown row is read with its words. The other rows take their age from the port
    // cycle's read of the same port, or else ask the controller for the age alone.
    if (i == request.shownRow)
        readShownPort(row, readings, processBuffer, &readings.age[i]);
    else if (!lmvf::ageOf(cycle, row.telegram, &readings.age[i]))
        getFreshnessCount(static_cast<UNSIGNED16>(row.telegram), static_cast<UNSIGNED16>(row.fun_code), &readings.age[i]);
}

} // namespace

void readMonitor(const MonitorRequest &request, const lmvf::PortCycle &cycle, MonitorReadings &readings,
                 UNSIGNED16 *processBuffer)
{
    // These flags are reset so the previous cycle's results are not published again.
    readings.bufferFilled = false;
    readings.ownTelegram = false;
    for (int i = 0; i < request.rows; ++i)
        readings.aged[i] = false;
    // Reads stop at the first exchange without an answer in time; the caller then
    // counts the whole cycle stale.
    for (int i = 0; i < request.rows && !siu_LinkFault; ++i)
        readPortRow(request, i, cycle, readings, processBuffer);
    for (int i = 0; i < request.signalCount && !siu_LinkFault; ++i) {
        const DDU_Micview_Details_struct &s = request.signalOf[i];
        readProcessData(static_cast<UNSIGNED16>(s.telegram), static_cast<UNSIGNED16>(s.fun_code), processBuffer,
                        &readings.signalAge[i]);
        // Byte offset 5 lies in word 2. A signal outside its port gets 0, and signalText shows it
        // as stale anyway.
        readings.signalWord[i] = carriedByItsPort(s) ? processBuffer[s.byte_offset / 2] : 0;
    }
}

void markMonitorStale(const MonitorRequest &request, MonitorReadings &readings)
{
    readings.bufferFilled = false;
    readings.ownTelegram = false;
    for (int i = 0; i < request.rows; ++i) {
        // Only rows that a cycle would read get the stale age; own-telegram and skipped rows keep
        // their earlier ages.
        readings.aged[i] = rowStep(request, i) == RowStep::ReadPort;
        readings.age[i] = 0xFFFF;
    }
    for (int i = 0; i < request.signalCount; ++i) {
        readings.signalWord[i] = 0;
        readings.signalAge[i] = 0xFFFF;
    }
}

namespace {

QString signalText(const DDU_Micview_Details_struct &s, UNSIGNED16 word, UNSIGNED16 age, const QString &previous)
{
    if (age > Max_Freshness)
        return kStale;
    if (!carriedByItsPort(s))
        return kStale;
    // The last decoded value is also left in DDU_Micview_Data_temp.
    DDU_Micview_Data_temp = micviewValue(word, s.byte_offset, s.bite_offset, s.data_type);
    return micviewText(DDU_Micview_Data_temp, s.data_type, previous);
}

} // namespace

void publishMonitor(const MonitorRequest &request, const MonitorReadings &readings)
{
    // The port_buffer_count bound covers a table reloaded shorter between take and publish.
    for (int i = 0; i < request.rows && i < port_buffer_count; ++i) {
        if (!readings.aged[i])
            continue;
        Telegram_Details_struct &row = Telegram_Details[i];
        row.freshness = readings.age[i];
        // The own telegram's row does not raise its highest age.
        if (!readings.ownTelegram || i != request.shownRow)
            row.max_freshness = std::max(row.max_freshness, row.freshness);
    }
    if (readings.ownTelegram)
        std::memcpy(port_buffer, request.cab == 1 ? Data_3015 : Data_3201, sizeof port_buffer);
    else if (readings.bufferFilled)
        std::memcpy(port_buffer, readings.buffer, sizeof port_buffer);
    // Without new words, port_buffer_row keeps its earlier value, so the monitor goes on naming
    // the port its words came from.
    if (readings.ownTelegram || readings.bufferFilled)
        port_buffer_row = request.shownRow;
    for (int i = 0; i < request.signalCount; ++i)
        DDU_Micview_Data[i] = signalText(request.signalOf[i], readings.signalWord[i], readings.signalAge[i],
                                         DDU_Micview_Data[i]);
}

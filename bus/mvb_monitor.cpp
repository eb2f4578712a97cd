#include "mvb_monitor.h"

#include "bus_shared.h"
#include "lmvf_ext.h"
#include "mvbapl.h"
#include "settings.h"
#include "store_lock.h"

#include <QDebug>
#include <QDomDocument>
#include <QFile>

#include <algorithm>
#include <cstring>
#include <vector>

Telegram_Details_struct Telegram_Details[kPortTableRows] = {};
int port_buffer_count = 0;
unsigned short port_buffer[kPortWords] = {};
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
constexpr int kMaxByteOffset = 2 * kPortWords - 1;
constexpr int kMaxBitOffset = 15;
const QString kStale = QStringLiteral("????");

// Base-10 value of an element's text; text that is no number gives 0.
int elementValue(const QDomElement &e)
{
    return e.text().toInt(nullptr, 10);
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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qDebug().noquote() << "unable to open xml file";
        return 0;
    }
    QDomDocument document;
    document.setContent(&file);
    const QDomElement root = document.documentElement();

    // An entry counts only when it names its port, type and F-code: a half entry would
    // make the bus thread configure logical port 0.
    std::vector<Telegram_Details_struct> rows;
    for (QDomElement port = root.firstChildElement(QStringLiteral("Port_Details"));
         !port.isNull() && rows.size() < kPortTableRows;
         port = port.nextSiblingElement(QStringLiteral("Port_Details"))) {
        const QDomElement number = port.firstChildElement(QStringLiteral("Port_No"));
        const QDomElement type = port.firstChildElement(QStringLiteral("Port_Type"));
        const QDomElement fCode = port.firstChildElement(QStringLiteral("Fun_Code"));
        if (number.isNull() || type.isNull() || fCode.isNull())
            continue;
        rows.push_back({elementValue(number), elementValue(type),
                        std::clamp(elementValue(fCode), 0, kMaxFCode), 0, 0});
    }

    StoreLock lock;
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
        return (word >> (bitOffset < 8 ? bitOffset + 8 : bitOffset - 8)) & 1;
    case Datatype_enum_Byte:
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
        return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
    case Datatype_enum_Word:
        return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0')).toUpper();
    case Datatype_enum_Analog: {
        // A word with bit 15 set is a negative two's-complement percentage.
        const int signedValue = value & 0x8000 ? value - 65536 : value;
        return QString::number(signedValue * 100.0 / 4096, 'g', 6) + QStringLiteral(" %");
    }
    default:
        return previous;
    }
}

void takeMonitorRequest(MonitorRequest &request)
{
    request.rows = std::clamp(port_buffer_count, 0, kPortTableRows);
    for (int i = 0; i < request.rows; ++i)
        request.row[i] = {Telegram_Details[i].telegram, Telegram_Details[i].port_type, Telegram_Details[i].fun_code};
    request.shownRow = port_buffer_view == 1 ? Table_updown_Telegram.load() : -1;
    request.cab = Selected_CAB_Type;
    request.signalCount = DDU_Micview_Start == 1 ? std::clamp(DDU_Micview_Data_Count.load(), 0, kMicviewSignals) : 0;
    std::copy(DDU_Micview_Details, DDU_Micview_Details + request.signalCount, request.signalOf);
}

namespace {

// The cab display port that is this display's own telegram, 0 with no cab.
int ownTelegramPort(int cab)
{
    return cab == 1 ? 3015 : cab == 2 ? 3201 : 0;
}

int otherTelegramPort(int cab)
{
    return cab == 1 ? 3201 : cab == 2 ? 3015 : 0;
}

void readShownPort(const MonitorRequest::Row &row, MonitorReadings &readings, UNSIGNED16 *processBuffer)
{
    UNSIGNED16 age = 0;
    readProcessData(static_cast<UNSIGNED16>(row.telegram), static_cast<UNSIGNED16>(row.fun_code), processBuffer, &age);
    std::memcpy(readings.buffer, processBuffer, sizeof readings.buffer);
    readings.bufferFilled = true;
}

void readPortRow(const MonitorRequest &request, int i, MonitorReadings &readings, UNSIGNED16 *processBuffer)
{
    const MonitorRequest::Row &row = request.row[i];
    const bool shown = i == request.shownRow;
    if (row.port_type == 1) {
        if (!shown)
            return;
        if (row.telegram == ownTelegramPort(request.cab) && request.cab != 0) {
            readings.ownTelegram = true;
            readings.age[i] = 0;
            readings.aged[i] = true;
            return;
        }
        if (row.telegram != otherTelegramPort(request.cab) || request.cab == 0)
            return;
    } else if (row.port_type != 0) {
        return;
    }
    getFreshnessCount(static_cast<UNSIGNED16>(row.telegram), static_cast<UNSIGNED16>(row.fun_code), &readings.age[i]);
    readings.aged[i] = true;
    if (shown)
        readShownPort(row, readings, processBuffer);
}

} // namespace

void readMonitor(const MonitorRequest &request, MonitorReadings &readings, UNSIGNED16 *processBuffer)
{
    readings.bufferFilled = false;
    readings.ownTelegram = false;
    for (int i = 0; i < request.rows; ++i) {
        readings.aged[i] = false;
        readPortRow(request, i, readings, processBuffer);
    }
    for (int i = 0; i < request.signalCount; ++i) {
        const DDU_Micview_Details_struct &s = request.signalOf[i];
        readProcessData(static_cast<UNSIGNED16>(s.telegram), static_cast<UNSIGNED16>(s.fun_code), processBuffer,
                        &readings.signalAge[i]);
        const bool inPort = s.byte_offset >= 0 && s.byte_offset <= kMaxByteOffset;
        readings.signalWord[i] = inPort ? processBuffer[s.byte_offset / 2] : 0;
    }
}

namespace {

QString signalText(const DDU_Micview_Details_struct &s, UNSIGNED16 word, UNSIGNED16 age, const QString &previous)
{
    if (age > Max_Freshness)
        return kStale;
    if (s.byte_offset < 0 || s.byte_offset > kMaxByteOffset || s.bite_offset < 0 || s.bite_offset > kMaxBitOffset)
        return kStale;
    DDU_Micview_Data_temp = micviewValue(word, s.byte_offset, s.bite_offset, s.data_type);
    return micviewText(DDU_Micview_Data_temp, s.data_type, previous);
}

} // namespace

void publishMonitor(const MonitorRequest &request, const MonitorReadings &readings)
{
    for (int i = 0; i < request.rows && i < port_buffer_count; ++i) {
        if (!readings.aged[i])
            continue;
        Telegram_Details_struct &row = Telegram_Details[i];
        row.freshness = readings.age[i];
        if (!readings.ownTelegram || i != request.shownRow)
            row.max_freshness = std::max(row.max_freshness, row.freshness);
    }
    if (readings.ownTelegram)
        std::memcpy(port_buffer, request.cab == 1 ? Data_3015 : Data_3201, sizeof port_buffer);
    else if (readings.bufferFilled)
        std::memcpy(port_buffer, readings.buffer, sizeof port_buffer);
    if (readings.ownTelegram || readings.bufferFilled)
        port_buffer_row = request.shownRow;
    for (int i = 0; i < request.signalCount; ++i)
        DDU_Micview_Data[i] = signalText(request.signalOf[i], readings.signalWord[i], readings.signalAge[i],
                                         DDU_Micview_Data[i]);
}

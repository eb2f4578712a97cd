#include "pixy_thread.h"

#include "ddu_raw_data.h"
#include "store_lock.h"

#include <QDateTime>
#include <QDebug>

#include <algorithm>
#include <iterator>
#include <exception>

dds *dds_fun = new dds;
std::atomic<int> DDU_Pixy_Thread_Life{0};

namespace {

// Longest piece of the pause, so that a stop request is seen promptly.
constexpr int kPauseSliceMs = 20;

const char *const kProcessorNames[] = {"FLG1", "FLG2", "SLG1", "SLG2", "BUR1", "BUR2",
                                       "BUR3", "STB1", "STB2", "HBB1", "HBB2"};

// The bus fields of one record, taken together so that a decode never mixes the words
// of two bus cycles.
struct RawEvent {
    int number = 0;
    int device = 0;
    int code = 0;
    int time1 = 0;
    int time2 = 0;
};

struct DecodedEvent {
    QString number;
    QString dateTime;
    QString processor;
    QString message;
};

} // namespace

// The records are marked before the thread runs rather than in its first pass, so that
// the first tick that finds the page shown draws all four rows whenever the thread
// happens to be scheduled.
Pixy_Thread::Pixy_Thread(QObject *parent)
    : QThread(parent)
{
    StoreLock lock;
    for (DDU_RAW_DATA_struct &record : DDU_RAW_DATA)
        record.event_number_old = -1;
}

Pixy_Thread::~Pixy_Thread()
{
    requestInterruption();
    wait();
    m_finished.load(std::memory_order_acquire);
}

void Pixy_Thread::run()
{
    while (!isInterruptionRequested()) {
        countLife();
        try {
            pause(kPassPauseMs);
            if (isInterruptionRequested())
                break;
            scanRecords();
        } catch (const std::exception &) {
            qDebug().noquote() << "Pixy Catch";
            break;
        }
    }
    m_finished.store(true, std::memory_order_release);
}

void Pixy_Thread::countLife()
{
    const int next = DDU_Pixy_Thread_Life + 1;
    DDU_Pixy_Thread_Life = next > 255 ? 0 : next;
}

void Pixy_Thread::pause(int ms)
{
    for (int left = ms; left > 0 && !isInterruptionRequested(); left -= kPauseSliceMs)
        msleep(static_cast<unsigned long>(std::min(left, kPauseSliceMs)));
}

// Event thread. The records are read and written under the store lock; the texts are
// built outside it, so the bus and GUI threads never wait for a decode.
void Pixy_Thread::scanRecords()
{
    RawEvent raw[4];
    bool changed[4] = {};
    {
        StoreLock lock;
        for (int h = 0; h < 4; ++h) {
            DDU_RAW_DATA_struct &r = DDU_RAW_DATA[h];
            raw[h] = {r.event_number_raw, r.device_number, r.fault_number, r.datetime1, r.datetime2};
            if (raw[h].number == 0) {
                r.event_number.clear();
                r.DateTime.clear();
                r.Proc.clear();
                r.FaultMessage.clear();
                r.event_number_new = 0;
                r.event_number_pixy = 0;
                continue;
            }
            changed[h] = raw[h].number != r.event_number_pixy || raw[h].device != r.device_number_old
                         || raw[h].code != r.fault_number_old;
        }
    }
    DecodedEvent decoded[4];
    bool any = false;
    for (int h = 0; h < 4; ++h) {
        if (!changed[h])
            continue;
        any = true;
        // The event time is one 32-bit count of seconds split over two bus words.
        const quint32 seconds = (quint32(quint16(raw[h].time1)) << 16) | quint16(raw[h].time2);
        decoded[h].dateTime = Unix_Human_Time(QString::number(seconds, 16));
        decoded[h].processor = Find_Processor_Name(raw[h].device);
        decoded[h].message = dds_fun->Get_dds(raw[h].device, raw[h].code);
        decoded[h].number = QString::number(raw[h].number);
    }
    if (!any)
        return;
    StoreLock lock;
    for (int h = 0; h < 4; ++h) {
        if (!changed[h])
            continue;
        DDU_RAW_DATA_struct &r = DDU_RAW_DATA[h];
        r.DateTime = decoded[h].dateTime;
        r.Proc = decoded[h].processor;
        r.FaultMessage = decoded[h].message;
        r.event_number = decoded[h].number;
        r.event_number_pixy = raw[h].number;
        r.event_number_new = raw[h].number;
        r.device_number_old = raw[h].device;
        r.fault_number_old = raw[h].code;
        // No event number is negative, so the tick redraws the row.
        r.event_number_old = -10;
    }
}

QString Pixy_Thread::Find_Processor_Name(int Deviceid)
{
    QString name = QStringLiteral("Unknow");
    try {
        if (Deviceid >= 0 && Deviceid < int(std::size(kProcessorNames)))
            name = QString::fromLatin1(kProcessorNames[Deviceid]);
        else
            name = QStringLiteral("Unknown ") + QString::number(Deviceid);
    } catch (const std::exception &e) {
        qDebug().noquote() << "Exception" << e.what();
    } catch (...) {
        qDebug().noquote() << "Different kind of Exception";
    }
    return name;
}

QString Pixy_Thread::Unix_Human_Time(QString time_temp)
{
    try {
        // Read unsigned: event times from 2038 on still show as their true date.
        const quint32 seconds = time_temp.toUInt(nullptr, 16);
        return QDateTime::fromSecsSinceEpoch(qint64(seconds))
            .toLocalTime()
            .toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    } catch (const std::exception &e) {
        qDebug().noquote() << "Exception" << e.what();
    } catch (...) {
        qDebug().noquote() << "Different kind of Exception";
    }
    return QString();
}

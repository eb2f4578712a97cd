#include "mvb_thread.h"

#include "bus_shared.h"
#include "mvb_monitor.h"
#include "mvb_startup.h"
#include "mvbc.h"
#include "mvbvar_ext.h"
#include "store_lock.h"

#include <QDebug>
#include <QtEndian>

#include <algorithm>

lmvf *lmvf_fun = new lmvf;
mvbvaria *mvbvaria_fun = new mvbvaria;

std::atomic<int> Selected_CAB_Type{0};
std::atomic<int> Selected_VCU_Type{0};
std::atomic<int> Selected_SR_Type{0};
std::atomic<int> DDU_MVB_Thread_Life{0};
std::atomic<int> Max_Freshness{0};

namespace {

// While the controller is not active the loop polls at this pace instead of spinning.
constexpr unsigned long kWaitingPauseMs = 5;
// Longest piece of a pause, so that a stop request is seen promptly.
constexpr int kPauseSliceMs = 20;

} // namespace

Mvb_Thread::Mvb_Thread(QObject *parent, int demonstrationPauseMs)
    : QThread(parent), m_demonstrationPauseMs(demonstrationPauseMs)
{
}

Mvb_Thread::~Mvb_Thread()
{
    requestInterruption();
    wait();
    m_finished.load(std::memory_order_acquire);
}

void Mvb_Thread::run()
{
    Max_Freshness = 10000;
    MVB_DDU_Internal_Simulation = false;
    while (!isInterruptionRequested()) {
        countLife();
        const bool demonstration = MVB_DDU_Internal_Simulation;
        // A lost line is reopened first, whatever else says the controller is active.
        const bool controllerActive = MVB_SW_Enable == 1 && MVB_HW_Enable == 0 && !MVB_Line_Lost;
        if (!demonstration && m_demonstration.leave() && !controllerActive)
            publishStale();
        if (controllerActive && !demonstration) {
            busCycle();
            if (siu_LineLost)
                lineLost();
        } else if (demonstration) {
            demonstrationStep();
            pause(m_demonstrationPauseMs);
        } else if (MVB_SW_Enable == 1 && MVB_Line_Lost) {
            reopenLine();
        } else {
            msleep(kWaitingPauseMs);
        }
    }
    m_finished.store(true, std::memory_order_release);
}

void Mvb_Thread::countLife()
{
    const int next = DDU_MVB_Thread_Life + 1;
    DDU_MVB_Thread_Life = next > 255 ? 0 : next;
}

void Mvb_Thread::pause(int ms)
{
    for (int left = ms; left > 0 && !isInterruptionRequested(); left -= kPauseSliceMs)
        msleep(static_cast<unsigned long>(std::min(left, kPauseSliceMs)));
}

// Bus thread. The serial exchanges run without the store lock; the lock is taken once
// for decoding, derivation and the monitor results.
void Mvb_Thread::busCycle()
{
    {
        StoreLock lock;
        takeMonitorRequest(m_request);
    }
    lmvf_fun->readPorts(m_cycle);
    if (!m_cycle.complete)
        return;
    readMonitor(m_request, m_cycle, m_readings, m_processBuffer);
    // A cycle that met a link fault counts as a whole: no port of it is fresh. The
    // telegram it sent is kept: its pulses were counted.
    if (siu_LinkFault) {
        lmvf::markStale(m_cycle);
        markMonitorStale(m_request, m_readings);
    }
    publish();
}

void Mvb_Thread::publishStale()
{
    {
        StoreLock lock;
        takeMonitorRequest(m_request);
    }
    lmvf::markStale(m_cycle);
    m_cycle.telegramPort = 0;
    m_cycle.complete = true;
    markMonitorStale(m_request, m_readings);
    publish();
}

// The cycle's data into the store, the derived values and the monitor results.
void Mvb_Thread::publish()
{
    StoreLock lock;
    lmvf_fun->decode(m_cycle);
    mvbvaria_fun->updatemvbvariables();
    publishMonitor(m_request, m_readings);
}

// The cycle that found the line gone has already made everything stale.
void Mvb_Thread::lineLost()
{
    siu_closePort();
    MVB_HW_Enable = -1;
    MVB_Line_Lost = true;
    m_printReopenLines = true;
    qDebug().noquote() << "MVB: line lost, reopening it every second";
}

// One try to get the controller back, after the pause that keeps a lost line from
// costing any processor time.
void Mvb_Thread::reopenLine()
{
    pause(kReopenPauseMs);
    if (isInterruptionRequested() || MVB_DDU_Internal_Simulation)
        return;
    const bool printLines = m_printReopenLines;
    m_printReopenLines = false;
    if (mvb_reopen(printLines) != 0)
        return;
    MVB_Line_Lost = false;
    MVB_HW_Enable = 0;
    qDebug().noquote() << "MVB: line back, controller set up again";
}

void Mvb_Thread::demonstrationStep()
{
    m_demonstration.step();
}

int Mvb_Thread::DDU_Micview_Get_data(ushort word_temp, int byte_offset, int bit_offset, int data_type)
{
    return micviewValue(word_temp, byte_offset, bit_offset, data_type);
}

ushort Mvb_Thread::Byte_Swap(ushort word_temp)
{
    return qbswap(word_temp);
}

QString Mvb_Thread::Hex_to_Dec_String(QString Hex_Temp)
{
    return QString::number(Hex_Temp.toInt(nullptr, 16), 10);
}

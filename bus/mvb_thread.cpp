#include "mvb_thread.h"

#include "bus_shared.h"
#include "mvb_monitor.h"
#include "mvb_startup.h"
#include "mvbvar_ext.h"
#include "store_lock.h"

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
        if (!demonstration)
            m_demonstration.leave();
        if (MVB_SW_Enable == 1 && !demonstration && MVB_HW_Enable == 0) {
            busCycle();
        } else if (demonstration) {
            demonstrationStep();
            pause(m_demonstrationPauseMs);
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
    readMonitor(m_request, m_readings, m_processBuffer);
    StoreLock lock;
    lmvf_fun->decode(m_cycle);
    mvbvaria_fun->updatemvbvariables();
    publishMonitor(m_request, m_readings);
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

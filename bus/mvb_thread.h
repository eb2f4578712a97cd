#ifndef MVB_THREAD_H
#define MVB_THREAD_H

#include "demonstration_data.h"
#include "lmvf.h"
#include "mvb_monitor.h"
#include "mvbvaria.h"

#include <QString>
#include <QThread>

#include <atomic>

extern lmvf *lmvf_fun;
extern mvbvaria *mvbvaria_fun;

// The bus thread. Each pass of its loop is a bus cycle (controller active), a
// demonstration step followed by a pause (demonstration mode), one try a second to
// reopen a lost line and set the controller up again, or a short sleep while it waits
// for the controller. Whenever the store holds no live data (nothing read yet, a cycle
// ended by a link fault, a lost line, the end of demonstration mode without a
// controller) every value in it is stale. Deleting the object stops the thread and
// waits for it; never delete it while holding the store lock.
class Mvb_Thread : public QThread
{
    Q_OBJECT

public:
    static constexpr int kDemonstrationPauseMs = 2000;
    // Between two tries to reopen a lost line.
    static constexpr int kReopenPauseMs = 1000;

    explicit Mvb_Thread(QObject *parent = nullptr, int demonstrationPauseMs = kDemonstrationPauseMs);
    ~Mvb_Thread() override;

    // One bus cycle: port cycle, derivation, telegram monitor step and live signal set
    // step. Run by the loop; callable directly in a thread that is the only bus user.
    // The first exchange without an answer in time ends it at once, with every port of
    // the cycle stale (lmvf::readPorts).
    void busCycle();
    // Makes every value of the store stale, as if no port had answered. The creator calls
    // it before start(), so that nothing is ever shown as live before it was read.
    void publishStale();
    // One demonstration set; the loop pauses after it.
    void demonstrationStep();

    int DDU_Micview_Get_data(ushort word_temp, int byte_offset, int bit_offset, int data_type);
    ushort Byte_Swap(ushort word_temp);
    QString Hex_to_Dec_String(QString Hex_Temp);

protected:
    void run() override;

private:
    void countLife();
    void pause(int ms);
    void publish();
    void lineLost();
    void reopenLine();

    const int m_demonstrationPauseMs;
    // Set as the last act of run(). QThread::wait() synchronises inside Qt, where a race
    // checker cannot see it; reading this flag after wait() makes the end of the thread
    // visible to it, so the object's storage can be reused safely in its eyes too.
    std::atomic<bool> m_finished{false};
    DemonstrationData m_demonstration;
    // Working data of one bus cycle, kept here rather than on the stack.
    MonitorRequest m_request;
    MonitorReadings m_readings;
    lmvf::PortCycle m_cycle;
    // The process-data buffer shared by the monitor's reads, kept across cycles.
    UNSIGNED16 m_processBuffer[16] = {};
    // The next try to reopen the line prints the driver's lines: only the first try after
    // the thread found the line lost does (a failed start-up has printed its own).
    bool m_printReopenLines = false;
};

#endif // MVB_THREAD_H

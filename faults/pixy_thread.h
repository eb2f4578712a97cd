#ifndef PIXY_THREAD_H
#define PIXY_THREAD_H

#include "dds.h"

#include <QString>
#include <QThread>

#include <atomic>

struct DDU_RAW_DATA_struct;

// The single text catalogue; created before main runs and used by the event thread.
extern dds *dds_fun;
// Life counter of the event thread, 0 to 255, one step per pass. Written by the event
// thread, read by the GUI thread's configure page.
extern std::atomic<int> DDU_Pixy_Thread_Life;

// The diagnostic-event thread: every 500 ms it turns the event records of port 2650 that
// changed into the texts of the diagnostic event page. Deleting the object stops the
// thread and waits for it; never delete it while holding the store lock.
class Pixy_Thread : public QThread
{
    Q_OBJECT

public:
    static constexpr int kPassPauseMs = 500;

    explicit Pixy_Thread(QObject *parent = nullptr);
    ~Pixy_Thread() override;

    // One scan of the four records: decodes those whose number, processor or code
    // changed, clears the empty ones. Takes the store lock itself; called by the loop,
    // or directly by a thread that is the only event-record user.
    void scanRecords();

    static QString Find_Processor_Name(int Deviceid);
    // `time_temp`: seconds since 1970 as hexadecimal text; result in local time.
    static QString Unix_Human_Time(QString time_temp);

protected:
    void run() override;

private:
    void countLife();
    void pause(int ms);

    // Set as the last act of run(), read after wait(), so that a race checker sees the
    // end of the thread before the object's storage goes.
    std::atomic<bool> m_finished{false};
};

#endif // PIXY_THREAD_H

// The hand-over between the bus thread, the GUI thread and the diagnostic-event thread
// under load: the bus thread cycles against the emulator while this thread reads texts
// and tables and raises pulses the way the GUI does, and a third thread copies the event
// records. Run under ThreadSanitizer for DDU_SOAK_SECONDS (3 s by default).

#include "bus_shared.h"
#include "bus_test_support.h"
#include "ddu_raw_data.h"
#include "lmvf_ext.h"
#include "mvb_monitor.h"
#include "mvb_thread.h"
#include "mvbvar_ext.h"
#include "store_lock.h"

#include <QElapsedTimer>

#include <thread>

namespace {

int soakSeconds()
{
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue("DDU_SOAK_SECONDS", &ok);
    return ok && seconds > 0 ? seconds : 3;
}

// One GUI tick's worth of reading and writing, under the store lock as the tick holds it.
qsizetype guiTick(int tick)
{
    StoreLock lock;
    qsizetype seen = 0;
    seen += MVB_DDU_RIOM1_InAnalg[0].size() + MVB_DDU_BRIO2_OutAnalg[0].size();
    seen += MVB_DDU_Loco_NO_String.size() + MVB_DDU_Speed_String.size();
    for (int i = 0; i < 4; ++i)
        seen += DDU_Micview_Data[i].size();
    seen += port_buffer[0] + Telegram_Details[tick % 4].freshness + MVB_DDU_LOCO_SUB_System[tick % 20];
    if (tick % 7 == 0)
        Telegram_Details[tick % 4].max_freshness = 0;
    if (tick % 11 == 0) {
        DDU_Micview_Details[tick % 4] = {3600, 4, tick % 32, tick % 16, 1 + tick % 5};
        // A nested handler takes the lock again.
        StoreLock nested;
        MVB_DDU_LOCO_SUB_System[tick % 19] = 2;
    }
    return seen;
}

void raisePulses(int tick)
{
    if (tick % 13 == 0)
        MVB_Fault_ACK = true;
    if (tick % 17 == 0) {
        DDS_up_timeout = 0;
        MVB_DDS_UP = true;
    }
    MVB_Present_Screen = 10 + tick % 6;
    port_buffer_view = tick % 3 != 0;
    Table_updown_Telegram = tick % 4;
    Selected_CAB_Type = 1 + tick % 2;
}

} // namespace

class BusSoakTest : public QObject
{
    Q_OBJECT

public:
    explicit BusSoakTest(MvbcEmulator *emulator) : m_emulator(emulator) {}

private:
    MvbcEmulator *m_emulator;

private slots:
    void handOver()
    {
        QVERIFY(readPortTable(QStringLiteral(DDU_SHIPPED_PORT_TABLE)) > 0);
        {
            StoreLock lock;
            for (int i = 0; i < 4; ++i)
                DDU_Micview_Details[i] = {3600, 4, 2 * i, i, 1 + i};
        }
        DDU_Micview_Data_Count = 4;
        DDU_Micview_Start = 1;

        std::atomic<bool> stop{false};
        std::thread events([&stop] {
            int seen = 0;
            while (!stop) {
                DDU_RAW_DATA_struct copy[4];
                {
                    StoreLock lock;
                    std::copy(std::begin(DDU_RAW_DATA), std::end(DDU_RAW_DATA), copy);
                }
                seen += copy[0].event_number_raw;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            Q_UNUSED(seen);
        });

        const int lifeAtStart = DDU_MVB_Thread_Life;
        int cyclesSeen = 0;
        {
            Mvb_Thread thread(nullptr, 5);
            thread.start();
            QElapsedTimer clock;
            clock.start();
            qsizetype seen = 0;
            int lastLife = lifeAtStart;
            for (int tick = 0; clock.elapsed() < soakSeconds() * 1000; ++tick) {
                m_emulator->publish(2510, words(16, {{2, quint16(tick)}}));
                m_emulator->publish(3600, words(16, {{0, quint16(tick * 7)}}));
                m_emulator->publish(2650, words(16, {{0, quint16(tick)}}));
                seen += guiTick(tick);
                raisePulses(tick);
                if (tick % 500 == 250)
                    MVB_DDU_Internal_Simulation = true;
                if (tick % 500 == 0)
                    MVB_DDU_Internal_Simulation = false;
                if (DDU_MVB_Thread_Life != lastLife) {
                    lastLife = DDU_MVB_Thread_Life;
                    ++cyclesSeen;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            Q_UNUSED(seen);
        }
        stop = true;
        events.join();
        MVB_DDU_Internal_Simulation = false;
        QVERIFY2(cyclesSeen > 10, qPrintable(QString::number(cyclesSeen)));
        QVERIFY(m_emulator->counters().exchanges > 1000);
    }
};

BUS_EMULATOR_TEST_MAIN(BusSoakTest)
#include "tst_bus_soak.moc"

// The bus thread: its three branches, the demonstration sets and a clean stop.

#include "bus_shared.h"
#include "demonstration_data.h"
#include "bus_test_support.h"
#include "lmvf_ext.h"
#include "mvb_thread.h"
#include "mvbvar_ext.h"
#include "store_lock.h"

#include <memory>

namespace {

// Copies the text under the store lock, so the polls below can read it while the running bus
// thread may be writing it.
QString locoNumber()
{
    StoreLock lock;
    return MVB_DDU_Loco_NO_String;
}

// Copies every entry of the sub-system array under the lock, so a comparison with `live` covers
// the whole array.
QList<int> subSystems()
{
    StoreLock lock;
    return QList<int>(std::begin(MVB_DDU_LOCO_SUB_System), std::end(MVB_DDU_LOCO_SUB_System));
}

} // namespace

class BusThreadTest : public QObject
{
    Q_OBJECT

public:
    explicit BusThreadTest(MvbcEmulator *emulator) : m_emulator(emulator) {}

private:
    MvbcEmulator *m_emulator;

private slots:
    // The rows run in order against one thread, so each row expects the set after the previous
    // one. Set 1 is the only set that writes the brake pipe text, so "set 0" still sees "before"
    // and "set 0 again" sees the "3.9" that set 1 left.
    void demonstrationSets_data()
    {
        QTest::addColumn<QString>("loco");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("cab");
        QTest::addColumn<int>("speed");
        QTest::addColumn<QString>("effort");
        QTest::addColumn<QString>("brakePipe");   // only set 1 writes it
        QTest::newRow("set 0") << "32022" << "" << 2 << 60 << "10" << "before";
        QTest::newRow("set 1") << "31028" << "WAG9" << 1 << 60 << "50.5" << "3.9";
        QTest::newRow("set 2") << "30150" << "WAP5" << 1 << 70 << "200" << "3.9";
        QTest::newRow("set 3") << "30280" << "WAP7" << 1 << 130 << "0" << "3.9";
        QTest::newRow("set 4") << "34123" << "WAP7" << 1 << 30 << "-200" << "3.9";
        QTest::newRow("set 0 again") << "32022" << "" << 2 << 60 << "10" << "3.9";
    }

    // The sets in turn, each by one direct step: no test waits the 2000 ms pause. A
    // message present when the demonstration starts stays: no set writes a message number.
    void demonstrationSets()
    {
        QFETCH(QString, loco);
        QFETCH(QString, type);
        QFETCH(int, cab);
        QFETCH(int, speed);
        QFETCH(QString, effort);
        QFETCH(QString, brakePipe);
        // Static, so the demonstration's position carries over from one data row to the next. It
        // is never started; only its step is called.
        static Mvb_Thread thread;
        // The brake pipe text and both message numbers are seeded only once. Every later row
        // checks that no set overwrote the message numbers.
        if (QTest::currentDataTag() == QLatin1String("set 0")) {
            StoreLock lock;
            MVB_DDU_BP_Pressure_String = "before";
            MVB_DDU_Fault_No = 10105;
            MVB_DDU_Fault2_No = 20203;
        }
        thread.demonstrationStep();
        StoreLock lock;
        QCOMPARE(MVB_DDU_Loco_NO_String, loco);
        QCOMPARE(MVB_DDU_Loco_Type_String, type);
        QCOMPARE(MVB_DDU_Cab_Active, cab);
        QCOMPARE(MVB_DDU_Speed, speed);
        QCOMPARE(MVB_DDU_BE_Actual_String, effort);
        QCOMPARE(MVB_DDU_BP_Pressure_String, brakePipe);
        QCOMPARE(MVB_DDU_Fault_No, 10105);
        QCOMPARE(MVB_DDU_Fault2_No, 20203);
    }

    // `live` is 0,1,0,1,… over the 20 entries. Two steps change it, and leaving the demonstration
    // restores the states remembered when the period began.
    void subSystemsRestoredAfterDemonstration()
    {
        QList<int> live;
        for (int i = 0; i < 20; ++i)
            live.append(i % 2);
        {
            StoreLock lock;
            std::copy(live.begin(), live.end(), MVB_DDU_LOCO_SUB_System);
        }
        DemonstrationData demonstration;
        demonstration.step();
        demonstration.step();
        QVERIFY(subSystems() != live);
        demonstration.leave();
        QCOMPARE(subSystems(), live);
        demonstration.step();   // a new period remembers the states anew
        {
            StoreLock lock;
            // A change made during the second period is dropped as well: leaving restores the
            // states remembered at that period's start, which were `live` again.
            MVB_DDU_LOCO_SUB_System[0] = 4;
        }
        demonstration.leave();
        QCOMPARE(subSystems(), live);
    }

    // With MVB_HW_Enable at -1 the thread keeps making passes, so the life counter moves, but no
    // exchange reaches the emulator. The thread's scope ends before the counter is read.
    void waitingReadsNothing()
    {
        MVB_HW_Enable = -1;
        m_emulator->resetStatistics();
        {
            Mvb_Thread thread;
            thread.start();
            QVERIFY(passesMade(3));
        }
        QCOMPARE(m_emulator->counters().exchanges, quint64(0));
        // The flag is process-wide, so later tests need it put back.
        MVB_HW_Enable = 0;
    }

    // Demonstration mode runs the five sets without a frame on the line; live data returns
    // when it ends.
    void demonstrationWithoutTraffic()
    {
        Mvb_Thread thread(nullptr, 1);
        thread.start();
        QVERIFY(passesMade(2));
        MVB_DDU_Internal_Simulation = true;
        // Waiting for set 2 ("30150") and then for set 0 ("32022") spans sets 3, 4 and 0 after the
        // statistics reset. In that window no exchange may be counted.
        QVERIFY(QTest::qWaitFor([] { return locoNumber() == QLatin1String("30150"); }, kHangMs));
        m_emulator->resetStatistics();
        QVERIFY(QTest::qWaitFor([] { return locoNumber() == QLatin1String("32022"); }, kHangMs));
        QCOMPARE(m_emulator->counters().exchanges, quint64(0));

        // Once the mode ends, the bus cycle runs again and exchanges are counted.
        MVB_DDU_Internal_Simulation = false;
        QVERIFY(QTest::qWaitFor([this] { return m_emulator->counters().exchanges > 0; }, kHangMs));
    }

    // Starting at 254, the counter must fall below 254 within the hang limit, so it wraps after
    // 255 to 0. passesSince relies on this same modulus of 256.
    void lifeCounterWraps()
    {
        DDU_MVB_Thread_Life = 254;
        MVB_HW_Enable = -1;
        Mvb_Thread thread;
        thread.start();
        QVERIFY(QTest::qWaitFor([] { return DDU_MVB_Thread_Life < 254; }, kHangMs));
        QVERIFY(DDU_MVB_Thread_Life <= 255);
        MVB_HW_Enable = 0;
    }

    // The owner deletes the thread at any moment: in a bus cycle, in the demonstration
    // pause or while waiting.
    void startAndDeleteMany_data()
    {
        QTest::addColumn<int>("hardware");
        QTest::addColumn<bool>("demonstration");
        QTest::newRow("bus cycling") << 0 << false;
        QTest::newRow("waiting") << -1 << false;
        QTest::newRow("demonstration pause") << 0 << true;
    }

    // Each iteration's stack-allocated owner deletes the thread as the iteration ends, 20 times
    // per row. The thread has made at least one pass and is still running in the branch chosen by
    // the row.
    void startAndDeleteMany()
    {
        QFETCH(int, hardware);
        QFETCH(bool, demonstration);
        MVB_HW_Enable = hardware;
        for (int i = 0; i < 20; ++i) {
            QObject owner;
            auto *thread = new Mvb_Thread(&owner);
            thread->start();
            QVERIFY(passesMade(1));
            MVB_DDU_Internal_Simulation = demonstration;
            QVERIFY(QTest::qWaitFor([&] { return thread->isRunning(); }, kHangMs));
        }
        // The mode and the hardware flag are process-wide, so both are put back for the tests that
        // follow.
        MVB_DDU_Internal_Simulation = false;
        MVB_HW_Enable = 0;
    }
};

BUS_EMULATOR_TEST_MAIN(BusThreadTest)
#include "tst_bus_thread.moc"

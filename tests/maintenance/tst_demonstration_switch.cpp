// The DDU Display page's demonstration switch as the bus sees it: while on, the bus
// thread sends no frame and the store holds the demonstration sets; off, live data again.
#include "maintenance_fixture.h"

#include "emulator_test_main.h"
#include "lmvf_ext.h"
#include "mvb_startup.h"
#include "mvbc_emulator.h"
#include "mvbvar_ext.h"
#include "store_lock.h"

namespace {

QString locoNumber()
{
    StoreLock lock;
    return MVB_DDU_Loco_NO_String;
}

} // namespace

class DemonstrationSwitchTest : public QObject, public MaintenanceFixture
{
    Q_OBJECT

public:
    explicit DemonstrationSwitchTest(MvbcEmulator &emulator) : m_emulator(emulator) {}

private slots:
    void onStopsTheBusOffResumesIt();

private:
    MvbcEmulator &m_emulator;
};

void DemonstrationSwitchTest::onStopsTheBusOffResumesIt()
{
    createWindow();
    QVERIFY(busComesUp(m_emulator));
    QVERIFY(QTest::qWaitFor([this] { return m_emulator.counters().exchanges > 0; }, kHangMs));
    unlock();
    click("on_button");
    QVERIFY(QTest::qWaitFor([] { return locoNumber() == QLatin1String("32022"); }, kHangMs));
    m_emulator.resetStatistics();
    QVERIFY(QTest::qWaitFor([] { return locoNumber() == QLatin1String("31028"); }, kHangMs));
    QCOMPARE(m_emulator.counters().exchanges, quint64(0));

    click("maintenance");
    click("off_button");
    QVERIFY(QTest::qWaitFor([this] { return m_emulator.counters().exchanges > 0; }, kHangMs));
    destroyWindow();
}

DDU_EMULATOR_TEST_MAIN(DemonstrationSwitchTest)

#include "tst_demonstration_switch.moc"

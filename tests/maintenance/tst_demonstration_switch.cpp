// The DDU Display page's demonstration switch as the bus sees it: while on, the bus
// thread sends no frame and the store holds the demonstration sets; off, live data again.
#include "maintenance_fixture.h"

#include "ddu_test_main.h"
#include "lmvf_ext.h"
#include "mvb_startup.h"
#include "mvbc_emulator.h"
#include "mvbvar_ext.h"
#include "store_lock.h"

#include <unistd.h>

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
    QCOMPARE(int(MVB_HW_Enable), 0);
    QVERIFY(QTest::qWaitFor([this] { return m_emulator.counters().exchanges > 0; }, 5000));
    unlock();
    click("on_button");
    QVERIFY(QTest::qWaitFor([] { return locoNumber() == QLatin1String("32022"); }, 5000));
    m_emulator.resetStatistics();
    QVERIFY(QTest::qWaitFor([] { return locoNumber() == QLatin1String("31028"); }, 5000));
    QCOMPARE(m_emulator.counters().exchanges, quint64(0));

    click("maintenance");
    click("off_button");
    QVERIFY(QTest::qWaitFor([this] { return m_emulator.counters().exchanges > 0; }, 5000));
    destroyWindow();
}

// The settings are read before main, so the emulator's terminal is reached through the
// link that the test's environment names as the interface unit's line.
int main(int argc, char *argv[])
{
    if (!dduTestEnvironmentReady())
        return 2;
    MvbcEmulator emulator;
    if (!emulator.start())
        return 2;
    const QByteArray link = qgetenv("DDU_SIU_DEVICE");
    ::unlink(link.constData());
    if (::symlink(emulator.slavePath().toLocal8Bit().constData(), link.constData()) != 0)
        return 2;
    QApplication app(argc, argv);
    DemonstrationSwitchTest test(emulator);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_demonstration_switch.moc"

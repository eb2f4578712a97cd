// The display telegram follows the cab chosen on the cab page at once, and the inching
// arrows follow the active cab that the bus reports, with the bus thread running against
// the emulated controller.
#include "equipment_fixture.h"

#include "bus_shared.h"
#include "lmvf_ext.h"
#include "mvbvar_ext.h"
#include "mvb_startup.h"
#include "mvbc_emulator.h"
#include "store_lock.h"

#include "emulator_test_main.h"


namespace {

quint16 portOfCab(int cab)
{
    return cab == 1 ? 3015 : 3201;
}

// The first traction controller's port with the "cab 1 active" or "cab 2 active" bit set
// (bus bits 0 and 1 of its first word).
void publishActiveCab(MvbcEmulator &emulator, int cab)
{
    QVector<quint16> words(16, 0);
    words[0] = cab == 1 ? 0x0100 : 0x0200;
    emulator.publish(3100, words);
}

int activeCab()
{
    StoreLock lock;
    return MVB_DDU_Cab_Active;
}

} // namespace

class CabTelegramTest : public QObject, public EquipmentFixture
{
    Q_OBJECT

public:
    explicit CabTelegramTest(MvbcEmulator &emulator) : m_emulator(emulator) {}

private slots:
    void initTestCase();
    void cleanupTestCase() { destroyWindow(); }
    void telegramMovesWithTheCab_data();
    void telegramMovesWithTheCab();
    void inchingFollowsTheActiveCabOnTheBus();

private:
    MvbcEmulator &m_emulator;
};

void CabTelegramTest::initTestCase()
{
    freshFolder(qEnvironmentVariable("DDU_HOME") + "/file/master");
    createWindow();
    QVERIFY(busComesUp(m_emulator));
    QCOMPARE(int(Selected_CAB_Type), 0);
}

void CabTelegramTest::telegramMovesWithTheCab_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("cab");
    QTest::newRow("Cab1") << "cabcheck1" << 1;
    QTest::newRow("Cab2") << "cabcheck2" << 2;
    QTest::newRow("Cab1 again") << "cabcheck1" << 1;
}

// The own port gets telegram after telegram while the other one gets none.
void CabTelegramTest::telegramMovesWithTheCab()
{
    QFETCH(QString, box);
    QFETCH(int, cab);
    const quint16 own = portOfCab(cab);
    const quint16 other = portOfCab(3 - cab);
    openConfigurePage();
    m_window->DDU_Maintenance_CABDDU();
    click(qPrintable(box));
    click("cab_ok");

    const int start = m_emulator.sourceWriteCount(own);
    QVERIFY(m_emulator.waitFor([&] { return m_emulator.sourceWriteCount(own) >= start + 2; }, kHangMs));
    const int otherAfterChange = m_emulator.sourceWriteCount(other);
    const int ownAfterChange = m_emulator.sourceWriteCount(own);
    QVERIFY(m_emulator.waitFor([&] { return m_emulator.sourceWriteCount(own) >= ownAfterChange + 3; }, kHangMs));
    QCOMPARE(m_emulator.sourceWriteCount(other), otherAfterChange);
    QCOMPARE(m_emulator.sourceWords(own).size(), 4);
}

// The arrows are judged at every press and by the tick, from what the bus reports now.
void CabTelegramTest::inchingFollowsTheActiveCabOnTheBus()
{
    openConfigurePage();
    m_window->DDU_Maintenance_CABDDU();
    click("cabcheck1");
    click("cab_ok");
    publishActiveCab(m_emulator, 1);
    QVERIFY(QTest::qWaitFor([] { return activeCab() == 1; }, kHangMs));
    m_window->on_process_clicked();
    m_window->on_inching_clicked();
    QVERIFY(shown("inching_up"));
    m_window->on_inching_up_clicked();
    QVERIFY(MVB_Inching_UP);
    MVB_Inching_UP = false;

    publishActiveCab(m_emulator, 2);
    QVERIFY(QTest::qWaitFor([] { return activeCab() == 2; }, kHangMs));
    m_window->on_inching_up_clicked();
    QVERIFY(!MVB_Inching_UP);
    m_window->guiupdate_fun();
    QVERIFY(!shown("inching_up"));
    QVERIFY(!shown("inching_down"));
}

DDU_EMULATOR_TEST_MAIN(CabTelegramTest)

#include "tst_cab_telegram.moc"

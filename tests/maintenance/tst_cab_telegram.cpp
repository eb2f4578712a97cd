// The display telegram follows the cab chosen on the cab page at once, with the bus
// thread running against the emulated controller.
#include "equipment_fixture.h"

#include "bus_shared.h"
#include "mvb_startup.h"
#include "mvbc_emulator.h"

#include "emulator_test_main.h"


namespace {

constexpr int kTimeoutMs = 20000;

quint16 portOfCab(int cab)
{
    return cab == 1 ? 3015 : 3201;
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

private:
    MvbcEmulator &m_emulator;
};

void CabTelegramTest::initTestCase()
{
    freshFolder(qEnvironmentVariable("DDU_HOME") + "/file/master");
    createWindow();
    QCOMPARE(int(MVB_HW_Enable), 0);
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
    QVERIFY(m_emulator.waitFor([&] { return m_emulator.sourceWriteCount(own) >= start + 2; }, kTimeoutMs));
    const int otherAfterChange = m_emulator.sourceWriteCount(other);
    const int ownAfterChange = m_emulator.sourceWriteCount(own);
    QVERIFY(m_emulator.waitFor([&] { return m_emulator.sourceWriteCount(own) >= ownAfterChange + 3; }, kTimeoutMs));
    QCOMPARE(m_emulator.sourceWriteCount(other), otherAfterChange);
    QCOMPARE(m_emulator.sourceWords(own).size(), 4);
}

DDU_EMULATOR_TEST_MAIN(CabTelegramTest)

#include "tst_cab_telegram.moc"

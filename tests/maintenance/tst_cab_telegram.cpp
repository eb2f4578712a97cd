// The display telegram follows the cab chosen on the cab page at once, with the bus
// thread running against the emulated controller.
#include "equipment_fixture.h"

#include "bus_shared.h"
#include "mvb_startup.h"
#include "mvbc_emulator.h"

#include "ddu_test_main.h"

#include <unistd.h>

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
    CabTelegramTest test(emulator);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_cab_telegram.moc"

// Pictures of the loco I/O view for a person to look at: the unit menu with a page of
// every unit, fed by the display's bus thread from the bus controller emulator, with live
// port words and with every port stale.

#include "loco_io_live_fixture.h"

#include "emulator_test_main.h"
#include "mvbvar_ext.h"

#include <QDir>

class LocoIoScreenshotsTest : public QObject
{
    Q_OBJECT

public:
    explicit LocoIoScreenshotsTest(MvbcEmulator &emulator) : m_emulator(emulator) {}

private slots:
    void initTestCase();
    void cleanupTestCase();
    void liveAndNoBusPages();

private:
    void save(const QString &name) const;

    MvbcEmulator &m_emulator;
    MainWindow *m_window = nullptr;
};

void LocoIoScreenshotsTest::initTestCase()
{
    QVERIFY(QDir().mkpath(QStringLiteral(MAINTENANCE_ARTEFACTS)));
    m_window = newMenuWindow();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void LocoIoScreenshotsTest::cleanupTestCase()
{
    delete m_window;
}

void LocoIoScreenshotsTest::save(const QString &name) const
{
    const QString path = QStringLiteral(MAINTENANCE_ARTEFACTS "/") + name;
    QVERIFY2(m_window->grab().save(path), qPrintable(path));
}

void LocoIoScreenshotsTest::liveAndNoBusPages()
{
    publishIoPorts(m_emulator, words({{0, 0x8421}, {1, 0x1248}, {2, 2048}, {3, 1024}, {4, 3000}, {5, 512}}), 0);
    waitForBusCycles();
    {
        StoreLock lock;
        MVB_DDU_FLG1_Active = 0;
        MVB_DDU_FLG2_Active = 0;
    }
    // Live words first, then every port stale.
    const struct {
        int unit;
        int page;
        bool stale;
        const char *name;
    } shots[] = {
        {RIOM1_enum, 1, false, "loco_io_riom1_inputs_live.png"},
        {RIOM1_enum, 3, false, "loco_io_riom1_analog_live.png"},
        {RIOM2_enum, 2, false, "loco_io_riom2_outputs_live.png"},
        {BRIO1_enum, 1, false, "loco_io_brio1_inputs_live.png"},
        {BRIO2_enum, 3, false, "loco_io_brio2_analog_live.png"},
        {RIOM2_enum, 1, true, "loco_io_riom2_inputs_nobus.png"},
        {BRIO1_enum, 2, true, "loco_io_brio1_outputs_nobus.png"},
        {BRIO2_enum, 3, true, "loco_io_brio2_analog_nobus.png"},
        {RIOM1_enum, 3, true, "loco_io_riom1_analog_nobus.png"},
    };
    bool stale = false;
    for (const auto &shot : shots) {
        if (shot.stale && !stale) {
            publishIoPorts(m_emulator, words(), 10000);
            waitForBusCycles();
            stale = true;
        }
        openLocoPage(m_window, shot.unit, shot.page);
        m_window->guiupdate_fun();
        save(QLatin1String(shot.name));
    }
}

DDU_EMULATOR_TEST_MAIN(LocoIoScreenshotsTest)

#include "tst_loco_io_screenshots.moc"

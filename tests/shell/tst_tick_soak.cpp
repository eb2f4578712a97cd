// The window's own tick against the window's own bus and diagnostic-event threads: the
// bus thread cycles against the controller emulator, whose process data and event
// records change all the time, while the GUI thread ticks the window on each screen that
// draws what those threads write. Run under ThreadSanitizer for DDU_SOAK_SECONDS (3 s by
// default): a tick step that reads the store outside the store lock is reported there.

#include "mainwindow.h"

#include "../bus/bus_test_support.h"
#include "../maintenance/loco_io_fixture.h"

#include "bus_shared.h"
#include "ddu_raw_data.h"
#include "emulator_test_main.h"
#include "lmvf_ext.h"
#include "mvb_startup.h"
#include "mvbc_emulator.h"
#include "mvbvar_ext.h"
#include "pixy_thread.h"
#include "qgauge.h"
#include "scenario.h"
#include "shell_globals.h"
#include "store_lock.h"

#include <QElapsedTimer>
#include <QTimer>

#include <cmath>
#include <functional>
#include <iterator>
#include <memory>

namespace {

int soakSeconds()
{
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue("DDU_SOAK_SECONDS", &ok);
    return ok && seconds > 0 ? seconds : 3;
}

// Ticks spent on a screen before the next one opens: long enough for several bus cycles
// and, over the soak, for every screen to be visited several times.
constexpr int kTicksPerScreen = 40;

// Scenario seconds that pass per tick, so that the run's speeds, efforts and line values
// change from one bus cycle to the next.
constexpr double kScenarioSecondsPerTick = 0.25;

// Four event records of port 2650 (number, processor and code, time high, time low) that
// change with `step`, so that the event thread decodes new texts during the soak.
QVector<quint16> eventRecords(int step)
{
    QVector<quint16> words(16, 0);
    for (int h = 0; h < 4; ++h) {
        words[4 * h] = quint16(1 + step * 4 + h);
        words[4 * h + 1] = quint16(((h % 11) << 8) | ((step + h) % 200 + 1));
        words[4 * h + 2] = 0x6500;
        words[4 * h + 3] = quint16(step * 60);
    }
    return words;
}

// The screens whose tick steps draw data of the bus or event thread, opened as the driver
// or maintainer opens them.
struct Screen {
    const char *name;
    std::function<void(MainWindow *)> open;
    // A widget of the screen that shows only while the screen is open.
    const char *shownWidget;
};

void openHome(MainWindow *window, int layout)
{
    if (screen_toggle != layout)
        QMetaObject::invokeMethod(window, "on_screen_toggle_clicked");
    QMetaObject::invokeMethod(window, "on_home_clicked");
}

void openMaintenance(MainWindow *window, const char *slot)
{
    DDU_Maintenance_Password_lock = false;
    QMetaObject::invokeMethod(window, slot);
}

const Screen kScreens[] = {
    {"classic home", [](MainWindow *w) { openHome(w, 0); }, "gaugeWidget_4"},
    {"full home", [](MainWindow *w) { openHome(w, 1); }, "gaugeddu_speedo"},
    {"diagnostic events", [](MainWindow *w) { w->on_diagnostic_process_clicked(); }, "G_DDSscreen"},
    {"loco I/O analogue", [](MainWindow *w) { openLocoPage(w, RIOM1_enum, AnagINOUT_enum1); }, "Gmaint_riom_info"},
    {"MVB freshness", [](MainWindow *w) { openMaintenance(w, "on_mvbfreshness_clicked"); }, "GMVBFreshness"},
    {"MVB telegram", [](MainWindow *w) { openMaintenance(w, "on_mvbtelegram_clicked"); }, "GMVBTelegram"},
};
constexpr int kScreenCount = int(std::size(kScreens));

} // namespace

class TickSoakTest : public QObject
{
    Q_OBJECT

public:
    explicit TickSoakTest(MvbcEmulator &emulator) : m_emulator(emulator) {}

private slots:
    void initTestCase();
    void cleanupTestCase() { m_window.reset(); }
    void tickBesideTheBusAndEventThreads();

private:
    bool shown(const Screen &screen) const
    {
        const auto *group = m_window->findChild<QWidget *>(QLatin1String(screen.shownWidget));
        return group && group->isVisible();
    }

    MvbcEmulator &m_emulator;
    std::unique_ptr<MainWindow> m_window;
};

void TickSoakTest::initTestCase()
{
    m_emulator.setPaced(false);
    m_window = std::make_unique<MainWindow>();
    m_window->setGeometry(0, 0, 1024, 768);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QVERIFY(busComesUp(m_emulator));
    // The window's own timer keeps ticking beside the test's ticks.
    QVERIFY(timer1->isActive());
}

void TickSoakTest::tickBesideTheBusAndEventThreads()
{
    const int busLifeAtStart = DDU_MVB_Thread_Life;
    const int eventLifeAtStart = DDU_Pixy_Thread_Life;
    int busCycles = 0;
    int lastBusLife = busLifeAtStart;
    int visits[kScreenCount] = {};

    // The soak lasts its seconds and at least one round of every screen, however slowly
    // a loaded machine or a sanitizer lets it tick.
    QElapsedTimer clock;
    clock.start();
    const auto soaking = [&](int tick) {
        return clock.elapsed() < soakSeconds() * 1000 || tick < kTicksPerScreen * kScreenCount;
    };
    for (int tick = 0; soaking(tick); ++tick) {
        if (tick % kTicksPerScreen == 0) {
            const int index = tick / kTicksPerScreen % kScreenCount;
            kScreens[index].open(m_window.get());
            QVERIFY2(shown(kScreens[index]), kScreens[index].name);
            ++visits[index];
        }
        publishScenarioStep(m_emulator, std::fmod(tick * kScenarioSecondsPerTick, kScenarioRunSeconds));
        m_emulator.publish(2650, eventRecords(tick / 100));
        m_window->guiupdate_fun();
        QTest::qWait(1);
        if (DDU_MVB_Thread_Life != lastBusLife) {
            lastBusLife = DDU_MVB_Thread_Life;
            ++busCycles;
        }
    }

    // Every screen was drawn beside live bus cycles and the event thread's passes.
    for (int i = 0; i < kScreenCount; ++i)
        QVERIFY2(visits[i] > 0, kScreens[i].name);
    QVERIFY2(busCycles > 10, qPrintable(QString::number(busCycles)));
    QVERIFY(passesSince(eventLifeAtStart, DDU_Pixy_Thread_Life) > 0);
    // The event thread decodes the records the bus delivered on its next pass, which a
    // loaded machine may bring after the soak's last tick.
    QVERIFY(QTest::qWaitFor(
        [] {
            StoreLock lock;
            return !DDU_RAW_DATA[0].FaultMessage.isEmpty();
        },
        kHangMs));

    // What the tick drew is what the bus thread delivered: once the data stand still, the
    // home gauge shows the store's speed.
    publishScenarioStep(m_emulator, 150.0);
    const auto settled = [&] {
        const int life = DDU_MVB_Thread_Life;
        return QTest::qWaitFor([&] { return busPassesSince(life) >= 3; }, kHangMs);
    };
    QVERIFY(settled());
    kScreens[0].open(m_window.get());
    m_window->guiupdate_fun();
    int speed = 0;
    {
        StoreLock lock;
        speed = MVB_DDU_Speed;
    }
    const auto *gauge = m_window->findChild<QGauge *>(QStringLiteral("gaugeWidget_4"));
    QVERIFY(gauge);
    QVERIFY(speed > 100);
    QVERIFY(!gauge->isStale());
    QCOMPARE(int(gauge->value()), speed);
}

DDU_EMULATOR_TEST_MAIN(TickSoakTest)

#include "tst_tick_soak.moc"

// The running screens fed by the display's own bus thread from the bus controller
// emulator: lost data never drawn as live (the ports of speed, efforts and line values
// published, then silent, then published again), and the braking and Hindi cases, each
// saved as a picture of both layouts for a person to look at.
#include "running_fixture.h"

#include "emulator_test_main.h"
#include "lmvf_ext.h"
#include "mvb_startup.h"
#include "mvbc_emulator.h"
#include "mvbvar_ext.h"
#include "qgauge.h"
#include "scenario.h"
#include "shell_globals.h"

#include <QDir>
#include <QLCDNumber>
#include <QStyleFactory>
#include <QTimer>

#include <functional>

namespace {

// Seconds into the emulator's run: cruising at about 110 km/h, and braking with power fed
// back to the line.
constexpr double kCruising = 150.0;
constexpr double kBraking = 175.0;

// Speed, and the efforts with the line values of both FLG units.
const QSet<quint16> kSpeedAndEffortPorts = {3100, 3200, 3110, 3210};

bool onlyGrey(const QPixmap &picture)
{
    const QImage image = picture.toImage();
    if (image.isNull())
        return false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() > 0 && (c.red() != c.green() || c.green() != c.blue()))
                return false;
        }
    }
    return true;
}

// The arrows that stand for a value on a scale.
const char *const kArrows[] = {"tebe_w_arrow", "tebe_x_arrow", "lddu_tebe_green_arrowimg",
                               "lddu_tebe_orng_arrowimg", "lddu_vcat_arrowimg", "lddu_ipri_arrowimg"};

} // namespace

class RunningLiveTest : public QObject, public RunningFixture
{
    Q_OBJECT

public:
    explicit RunningLiveTest(MvbcEmulator &emulator) : m_emulator(emulator) {}

private slots:
    void initTestCase();
    void cleanupTestCase() { destroyWindow(); }
    void lostSpeedIsNeverShownAsLive();
    void brakingShowsThePowerFedBack();
    void hindiOnBothLayouts();

private:
    // Publishes the run at `seconds` and waits until the bus thread has derived it.
    bool publish(double seconds, const QSet<quint16> &silent, const std::function<bool()> &derived);
    void showLayout(int layout);
    void save(const QString &name) const;
    static QString gaugeReading(const QGauge *gauge) { return gauge->findChild<QLCDNumber *>()->styleSheet(); }

    MvbcEmulator &m_emulator;
};

void RunningLiveTest::initTestCase()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(QDir().mkpath(QStringLiteral(RUNNING_ARTEFACTS)));
    m_emulator.setPaced(false);
    createWindow();
    // The test ticks by hand, after the bus thread has taken up what was published.
    timer1->stop();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QVERIFY(busComesUp(m_emulator));
}

bool RunningLiveTest::publish(double seconds, const QSet<quint16> &silent, const std::function<bool()> &derived)
{
    publishScenarioStep(m_emulator, seconds, silent);
    const bool done = QTest::qWaitFor([&] {
        StoreLock lock;
        return derived();
    }, kHangMs);
    tick();
    return done;
}

void RunningLiveTest::showLayout(int layout)
{
    if (screen_toggle != layout)
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), "on_screen_toggle_clicked"));
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "on_home_clicked"));
    tick();
}

void RunningLiveTest::save(const QString &name) const
{
    const QString path = QStringLiteral(RUNNING_ARTEFACTS "/") + name;
    QVERIFY2(m_window->grab().save(path), qPrintable(path));
}

void RunningLiveTest::lostSpeedIsNeverShownAsLive()
{
    auto *classic = widget<QGauge>(QStringLiteral("gaugeWidget_4"));
    auto *full = widget<QGauge>(QStringLiteral("gaugeddu_speedo"));

    QVERIFY(publish(kCruising, {}, [] { return MVB_DDU_Speed > 100 && MVB_DDU_BE_Actual > 0; }));
    for (QGauge *gauge : {classic, full}) {
        QVERIFY(!gauge->isStale());
        QVERIFY(gauge->value() > 100);
    }
    for (const char *arrow : kArrows)
        QVERIFY2(!widget(QLatin1String(arrow))->isHidden(), arrow);

    // The sources stop: the store gives speed 0, which must not be drawn as 0 km/h.
    QVERIFY(publish(kCruising, kSpeedAndEffortPorts, [] {
        return MVB_DDU_Speed_String == QLatin1String("????") && MVB_DDU_BE_Actual_String == QLatin1String("????")
               && MVB_DDU_UPRIM_String == QLatin1String("????");
    }));
    {
        StoreLock lock;
        QCOMPARE(MVB_DDU_Speed, 0);
    }
    for (QGauge *gauge : {classic, full}) {
        QVERIFY(gauge->isStale());
        QVERIFY(gaugeReading(gauge).contains(QStringLiteral("#595959")));
    }
    for (const char *arrow : kArrows)
        QVERIFY2(widget(QLatin1String(arrow))->isHidden(), arrow);
    QCOMPARE(widget<QLabel>(QStringLiteral("lddu_tebeX_val"))->text(), QStringLiteral("--"));
    // Converters and motors without bus data are grey, neither in service nor out of it.
    for (const char *part : {"loco_inverter1", "loco_inverter4", "loco_inverter_circle1", "loco_inverter_circle5"})
        QVERIFY2(onlyGrey(widget<QLabel>(QLatin1String(part))->pixmap()), part);
    showLayout(0);
    save(QStringLiteral("rms_home_stale.png"));
    showLayout(1);
    save(QStringLiteral("ddu_home_stale.png"));

    // Published again: every value is back at once. The ports are published one by one,
    // so a cycle may see the speed back before the converters' port: wait for both.
    QVERIFY(publish(kCruising + 1.0, {}, [] {
        return MVB_DDU_Speed > 100 && MVB_DDU_BE_Actual > 0 && freshness_3100 < 10000;
    }));
    for (QGauge *gauge : {classic, full}) {
        QVERIFY(!gauge->isStale());
        QVERIFY(gauge->value() > 100);
        QVERIFY(!gaugeReading(gauge).contains(QStringLiteral("#595959")));
    }
    for (const char *arrow : kArrows)
        QVERIFY2(!widget(QLatin1String(arrow))->isHidden(), arrow);
    QVERIFY(!onlyGrey(widget<QLabel>(QStringLiteral("loco_inverter_circle1"))->pixmap()));
}

void RunningLiveTest::brakingShowsThePowerFedBack()
{
    QVERIFY(publish(kBraking, {}, [] { return MVB_DDU_Input_Power < -1000 && MVB_DDU_BE_Actual < 0; }));
    int kw = 0;
    {
        StoreLock lock;
        kw = MVB_DDU_Input_Power;
    }
    showLayout(0);
    auto *power = widget<QLCDNumber>(QStringLiteral("power_val"));
    QCOMPARE(power->intValue(), kw);
    QVERIFY(power->digitCount() >= QString::number(kw).size());
    QVERIFY(!power->geometry().intersects(widget(QStringLiteral("freq_val"))->geometry()));
    save(QStringLiteral("rms_home_braking.png"));
    showLayout(1);
    QCOMPARE(widget<QLabel>(QStringLiteral("lddu_input_val"))->text(), QString::number(kw));
    save(QStringLiteral("ddu_home_braking.png"));
}

void RunningLiveTest::hindiOnBothLayouts()
{
    QVERIFY(publish(kCruising, {}, [] { return MVB_DDU_Speed > 100; }));
    widget<QAbstractButton>(QStringLiteral("hin_lang"))->click();
    QCOMPARE(DDU_Language_Select, 1);
    showLayout(0);
    save(QStringLiteral("rms_home_hindi.png"));
    showLayout(1);
    save(QStringLiteral("ddu_home_hindi.png"));
    widget<QAbstractButton>(QStringLiteral("eng_lang"))->click();
    showLayout(0);
}

DDU_EMULATOR_TEST_MAIN(RunningLiveTest)

#include "tst_running_live.moc"

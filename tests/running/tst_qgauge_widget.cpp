// The speed gauge on its own: setters and their refusals, the number display's colour and
// the picture, probed at known angles of the scale.
#include "qgauge.h"

#include "ddu_test_main.h"
#include "mvbvar_ext.h"
#include "store_lock.h"

#include <QLCDNumber>
#include <QSignalSpy>
#include <QtMath>

namespace {

// Tests the speed gauge on its own, each test starting from a fresh 200 x 200 gauge with the
// store's speed at zero. The tests check the setters and the error codes of the values the gauge
// refuses, and the number display's digits, value and colour, read through its style sheet against
// the three strings here. They then check the painted picture three ways: pixels probed at known
// angles of the scale, whole images compared with a recording, and a gauge changed after painting
// compared with one built with the change.
const QString kAlarmStyle = QStringLiteral("background-color: transparent; color: rgb(135, 5, 5);");
const QString kNormalStyle = QStringLiteral("background-color: transparent; color: rgb(0,120,8);");
const QString kDisabledStyle = QStringLiteral("background-color: transparent; color: rgb(200,200,200);");

// Writes the speed into the store under the store lock, as the bus thread would, so the store
// agrees with the value the test gives the gauge.
void setSpeed(int speed)
{
    StoreLock lock;
    MVB_DDU_Speed = speed;
}

enum class Shade { Red, Green, QuietGrey, Black };

// Sorts a probed pixel into one of four broad colour classes so that antialiasing and small colour
// steps do not matter; a colour that fits none gives Shade(-1), which equals no enumerator, so the
// check fails and prints the pixel's colour.
Shade shadeOf(const QColor &c)
{
    if (c.red() > 90 && c.green() < 50 && c.blue() < 50)
        return Shade::Red;
    if (c.green() > 60 && c.red() < 40)
        return Shade::Green;
    if (c.red() >= 25 && c.red() <= 60 && qAbs(c.red() - c.green()) < 8 && qAbs(c.red() - c.blue()) < 8)
        return Shade::QuietGrey;
    if (c.red() < 20 && c.green() < 20 && c.blue() < 20)
        return Shade::Black;
    return Shade(-1);
}

} // namespace

// Registers both types so QTest data columns can carry a Shade and a change to apply to the gauge.
Q_DECLARE_METATYPE(Shade)
Q_DECLARE_METATYPE(std::function<void(QGauge &)>)

class QGaugeWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void constructedDefaults();
    void valueOutOfRange_data();
    void valueOutOfRange();
    void rejectedSettings();
    void digitCountFollowsValue_data();
    void digitCountFollowsValue();
    void thresholdAlarmRepeats();
    void thresholdChangeRecoloursTheNumberAtOnce();
    void disabledGaugeIgnoresValues();
    void numberDisplayPlacement();
    void pixels_data();
    void pixels();
    void pictureAsRecorded_data();
    void pictureAsRecorded();
    void pictureFollowsChanges_data();
    void pictureFollowsChanges();

private:
    // Takes the first number display found among the gauge's children; every test here expects the
    // gauge to have one.
    QLCDNumber *lcd() const { return m_gauge->findChild<QLCDNumber *>(); }
    std::unique_ptr<QGauge> m_gauge;
};

// Runs before each test function and each data row; assigning the new gauge destroys the previous
// one, so no state carries over from one row to the next.
void QGaugeWidgetTest::init()
{
    setSpeed(0);
    m_gauge = std::make_unique<QGauge>();
    m_gauge->resize(200, 200);
}

void QGaugeWidgetTest::constructedDefaults()
{
    QCOMPARE(m_gauge->value(), 0.0);
    QCOMPARE(m_gauge->minValue(), 0.0);
    QCOMPARE(m_gauge->maxValue(), 180.0);
    QCOMPARE(m_gauge->threshold(), 140.0);
    QVERIFY(m_gauge->thresholdEnabled());
    QCOMPARE(m_gauge->label(), QStringLiteral("SPEED"));
    QCOMPARE(m_gauge->units(), QStringLiteral("km/h"));
    QCOMPARE(m_gauge->steps(), 20);
    QCOMPARE(m_gauge->startAngle(), 225);
    QCOMPARE(m_gauge->endAngle(), -45);
    QCOMPARE(m_gauge->foreground(), QColor(0, 120, 8));
    QCOMPARE(m_gauge->digitCount(), -1);
    QCOMPARE(lcd()->digitCount(), 1);
    QCOMPARE(lcd()->styleSheet(), kNormalStyle);
    QVERIFY(lcd()->smallDecimalPoint());
    QCOMPARE(lcd()->segmentStyle(), QLCDNumber::Flat);
}

void QGaugeWidgetTest::valueOutOfRange_data()
{
    QTest::addColumn<double>("given");
    QTest::addColumn<double>("kept");
    QTest::addColumn<QString>("style");
    // The reading stays at the last accepted value; the colour follows the given one.
    QTest::newRow("above the scale") << 200.0 << 180.0 << kAlarmStyle;
    // At -3 the colour stays normal, and at 200 it turns to alarm, because 200 is above the
    // threshold of 140.
    QTest::newRow("below the scale") << -3.0 << 0.0 << kNormalStyle;
}

void QGaugeWidgetTest::valueOutOfRange()
{
    QFETCH(double, given);
    QFETCH(double, kept);
    QFETCH(QString, style);
    // Accepting 60 first sets what the number display keeps: after a refused value, value()
    // reports the nearer bound of the scale (180 or 0) while the display still shows 60.
    m_gauge->setValue(60);
    QSignalSpy errors(m_gauge.get(), &QGauge::errorSignal);
    m_gauge->setValue(given);
    QCOMPARE(m_gauge->value(), kept);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toInt(), int(QGauge::OutOfRange));
    QCOMPARE(lcd()->value(), 60.0);
    QCOMPARE(lcd()->styleSheet(), style);
}

void QGaugeWidgetTest::rejectedSettings()
{
    // Each refused setting emits one error signal, in order: threshold 180 (the maximum),
    // threshold 0 (the minimum), then maximum 0 (the minimum). setSteps(1) is also refused, but
    // the count of three shows it emits no error.
    QSignalSpy errors(m_gauge.get(), &QGauge::errorSignal);
    m_gauge->setThresholdEnabled(false);
    m_gauge->setThreshold(180);
    m_gauge->setThreshold(0);
    QCOMPARE(m_gauge->threshold(), 140.0);
    QVERIFY2(!m_gauge->thresholdEnabled(), "a refused threshold must not switch it on");
    m_gauge->setMaxValue(0);
    QCOMPARE(m_gauge->maxValue(), 180.0);
    m_gauge->setSteps(1);
    QCOMPARE(m_gauge->steps(), 20);
    const QList<int> codes = {errors.at(0).at(0).toInt(), errors.at(1).at(0).toInt(),
                              errors.at(2).at(0).toInt()};
    QCOMPARE(codes, QList<int>({QGauge::ThresholdError, QGauge::ThresholdError, QGauge::MaxValueError}));
    QCOMPARE(errors.count(), 3);
}

void QGaugeWidgetTest::digitCountFollowsValue_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("digits");
    QTest::newRow("0") << 0.0 << 1;
    QTest::newRow("99") << 99.0 << 2;
    QTest::newRow("100") << 100.0 << 3;
    // The display sizes its digits from the whole part only: 9.7 needs one digit, yet the display
    // still holds 9.7.
    QTest::newRow("fraction truncated") << 9.7 << 1;
}

void QGaugeWidgetTest::digitCountFollowsValue()
{
    QFETCH(double, value);
    QFETCH(int, digits);
    m_gauge->setValue(value);
    QCOMPARE(lcd()->digitCount(), digits);
    QCOMPARE(lcd()->value(), value);
}

void QGaugeWidgetTest::thresholdAlarmRepeats()
{
    QSignalSpy alarms(m_gauge.get(), &QGauge::thresholdAlarm);
    // The alarm repeats for each value over the threshold, not only when the state changes: two
    // readings of 150 give two signals carrying true. By the time the speed is 20, exactly one
    // more signal, carrying false, has come.
    m_gauge->setValue(150);
    m_gauge->setValue(150);
    m_gauge->setValue(140);
    m_gauge->setValue(20);
    QCOMPARE(alarms.count(), 3);
    QCOMPARE(alarms.at(0).at(0).toBool(), true);
    QCOMPARE(alarms.at(1).at(0).toBool(), true);
    QCOMPARE(alarms.at(2).at(0).toBool(), false);
    QCOMPARE(lcd()->styleSheet(), kNormalStyle);
    // A speed equal to the threshold counts as over it for the colour.
    m_gauge->setValue(140);
    QCOMPARE(lcd()->styleSheet(), kAlarmStyle);
}

// The class limit arrives with the locomotive number while the speed stays put: the
// number must not show the old limit's colour until the speed next changes.
void QGaugeWidgetTest::thresholdChangeRecoloursTheNumberAtOnce()
{
    m_gauge->setValue(120);
    QCOMPARE(lcd()->styleSheet(), kNormalStyle);
    m_gauge->setThreshold(100);
    QCOMPARE(lcd()->styleSheet(), kAlarmStyle);
    m_gauge->setThreshold(130);
    QCOMPARE(lcd()->styleSheet(), kNormalStyle);
}

void QGaugeWidgetTest::disabledGaugeIgnoresValues()
{
    m_gauge->setValue(150);
    // Disabling greys the number. A value given while disabled is dropped, so after enabling again
    // the gauge still shows 150 in the alarm colour.
    m_gauge->setEnabled(false);
    QCOMPARE(lcd()->styleSheet(), kDisabledStyle);
    m_gauge->setValue(20);
    QCOMPARE(m_gauge->value(), 150.0);
    m_gauge->setEnabled(true);
    QCOMPARE(lcd()->styleSheet(), kAlarmStyle);
    QCOMPARE(lcd()->value(), 150.0);
}

void QGaugeWidgetTest::numberDisplayPlacement()
{
    // The display's place is fixed for the size the running screens use, so it is checked only
    // once the gauge has been shown and laid out.
    m_gauge->resize(371, 411);
    m_gauge->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_gauge.get()));
    QCOMPARE(lcd()->geometry(), QRect(93, 144, 185, 123));
}

void QGaugeWidgetTest::pixels_data()
{
    QTest::addColumn<int>("threshold");
    QTest::addColumn<int>("speed");
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("radius");
    QTest::addColumn<Shade>("shade");

    // Scale: value v at 225 - 1.5 v degrees; bar on radius 35, threshold line on 40.
    // Probes sit between the tick gaps (225, 212, ..., -35 degrees) and clear of the
    // bar's square caps, which reach about 4 degrees past each end.
    QTest::newRow("150 over 140: bar red past the limit") << 140 << 150 << 10.0 << 35.0 << Shade::Red;
    QTest::newRow("150 over 140: bar green at 110") << 140 << 150 << 60.0 << 35.0 << Shade::Green;
    QTest::newRow("150 over 140: bar green near start") << 140 << 150 << 150.0 << 35.0 << Shade::Green;
    QTest::newRow("150 over 140: no bar beyond value") << 140 << 150 << -15.0 << 35.0 << Shade::Black;
    QTest::newRow("150 over 140: threshold line red") << 140 << 150 << -28.0 << 40.0 << Shade::Red;
    QTest::newRow("120 under 140: bar green") << 140 << 120 << 50.0 << 35.0 << Shade::Green;
    QTest::newRow("120 under 140: no bar at 143") << 140 << 120 << 10.0 << 35.0 << Shade::Black;
    QTest::newRow("120 under 140: threshold line quiet") << 140 << 120 << -28.0 << 40.0 << Shade::QuietGrey;
    // 25 degrees is the value (225 − 25) / 1.5 ≈ 133, below the limit of 140, so the threshold
    // line does not reach it. The line does reach −28 degrees, about 169.
    QTest::newRow("120 under 140: no line before limit") << 140 << 120 << 25.0 << 40.0 << Shade::Black;
    QTest::newRow("110 over 100: bar red past the limit") << 100 << 110 << 65.0 << 35.0 << Shade::Red;
    QTest::newRow("110 over 100: bar green below the limit") << 100 << 110 << 80.0 << 35.0 << Shade::Green;
    QTest::newRow("speed at limit: line red") << 140 << 140 << -28.0 << 40.0 << Shade::Red;
    // 180 sits at 225 − 270 = −45 degrees, so −40 lies on the last stretch of the bar, past the
    // limit.
    QTest::newRow("full scale: bar at the end") << 140 << 180 << -40.0 << 35.0 << Shade::Red;
}

void QGaugeWidgetTest::pixels()
{
    QFETCH(int, threshold);
    QFETCH(int, speed);
    QFETCH(double, angle);
    QFETCH(double, radius);
    QFETCH(Shade, shade);
    setSpeed(speed);
    m_gauge->setThreshold(threshold);
    m_gauge->setValue(speed);
    // The image has 200 px across 100 window units. For example, the angle 10 on radius 35 gives x
    // = 100 + 70 cos 10° ≈ 169 and y = 100 − 70 sin 10° ≈ 88, at the value (225 − 10) / 1.5 ≈
    // 143.3, above a limit of 140, so the pixel is red.
    const QImage image = m_gauge->grab().toImage();
    // 200 px for 100 window units.
    const QPoint at(qRound(100 + 2 * radius * qCos(qDegreesToRadians(angle))),
                    qRound(100 - 2 * radius * qSin(qDegreesToRadians(angle))));
    const QColor colour = image.pixelColor(at);
    QVERIFY2(shadeOf(colour) == shade, qPrintable(QStringLiteral("pixel (%1, %2) is %3")
                                                      .arg(at.x()).arg(at.y()).arg(colour.name())));
}

void QGaugeWidgetTest::pictureAsRecorded_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<int>("speed");
    QTest::addColumn<bool>("stale");
    const QSize rms(371, 411);
    const QSize ddu(421, 271);
    QTest::newRow("rms standing") << rms << 140 << 0 << false;
    QTest::newRow("rms 120 under 140") << rms << 140 << 120 << false;
    QTest::newRow("rms 150 over 140") << rms << 140 << 150 << false;
    QTest::newRow("rms speed unknown") << rms << 140 << 150 << true;
    QTest::newRow("ddu 110 over 100") << ddu << 100 << 110 << false;
    QTest::newRow("ddu full scale") << ddu << 130 << 180 << false;
}

// The picture of both gauge sizes at the states the running screens show, against a
// recording; DDU_RECORD_FIXTURES=1 writes the recording instead.
void QGaugeWidgetTest::pictureAsRecorded()
{
    QFETCH(QSize, size);
    QFETCH(int, threshold);
    QFETCH(int, speed);
    QFETCH(bool, stale);
    // A fixed font keeps the caption's pixels the same from one machine to the next.
    m_gauge->setFont(QFont(QStringLiteral("Ubuntu"), 5));
    m_gauge->resize(size);
    setSpeed(speed);
    m_gauge->setThreshold(threshold);
    m_gauge->setValue(speed);
    m_gauge->setStale(stale);
    // Painted twice: the second picture is the one a tick repaints.
    m_gauge->grab();
    const QImage image = m_gauge->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // The data tag names the file, spaces turned to underscores: "rms 150 over 140" reads
    // gauge_rms_150_over_140.png. A missing file loads as a null image, so the size comparison
    // fails.
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
    const QString name = QStringLiteral(DDU_GAUGE_FIXTURES "/gauge_%1.png").arg(tag);
    if (qEnvironmentVariableIsSet("DDU_RECORD_FIXTURES")) {
        QVERIFY(image.save(name));
        return;
    }
    const QImage recorded = QImage(name).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), recorded.size());
    // Antialiased edges drawn through a cached layer may round one step differently.
    int worst = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb a = image.pixel(x, y);
            const QRgb b = recorded.pixel(x, y);
            worst = std::max({worst, qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)),
                              qAbs(qBlue(a) - qBlue(b)), qAbs(qAlpha(a) - qAlpha(b))});
        }
    }
    // Allows a difference of up to 2 in any channel of any pixel; the worst difference is printed
    // when this is passed.
    QVERIFY2(worst <= 2, qPrintable(QStringLiteral("a pixel differs by %1").arg(worst)));
}

using GaugeChange = std::function<void(QGauge &)>;

void QGaugeWidgetTest::pictureFollowsChanges_data()
{
    QTest::addColumn<GaugeChange>("change");
    // Each row applies one setter, so any setting the gauge keeps from an earlier paint can be
    // caught if it is not updated.
    QTest::newRow("caption in another language") << GaugeChange([](QGauge &g) { g.setLabel(QStringLiteral("गति")); });
    QTest::newRow("unit text") << GaugeChange([](QGauge &g) { g.setUnits(QStringLiteral("mph")); });
    QTest::newRow("layout size") << GaugeChange([](QGauge &g) { g.resize(421, 271); });
    QTest::newRow("font") << GaugeChange([](QGauge &g) { g.setFont(QFont(QStringLiteral("Ubuntu"), 7)); });
    QTest::newRow("threshold") << GaugeChange([](QGauge &g) { g.setThreshold(100); });
    QTest::newRow("ticks") << GaugeChange([](QGauge &g) { g.setSteps(9); });
    QTest::newRow("scale angles") << GaugeChange([](QGauge &g) { g.setStartAngle(200); g.setEndAngle(-20); });
    QTest::newRow("colours") << GaugeChange([](QGauge &g) {
        g.setForeground(QColor(200, 160, 0));
        g.setBackground(QColor(20, 20, 60));
    });
    QTest::newRow("cover glass") << GaugeChange([](QGauge &g) { g.setCoverGlassEnabled(true); });
}

// A gauge changed after it was painted shows what a gauge made with that change shows.
void QGaugeWidgetTest::pictureFollowsChanges()
{
    QFETCH(GaugeChange, change);
    setSpeed(120);
    const auto prepare = [](QGauge &g) {
        g.resize(371, 411);
        g.setValue(120);
    };
    prepare(*m_gauge);
    // The first grab paints the gauge before the change, so whatever it keeps from that paint must
    // follow the change rather than being built fresh.
    m_gauge->grab();
    change(*m_gauge);
    QGauge fresh;
    prepare(fresh);
    change(fresh);
    // The fresh gauge is prepared, then changed, in the same order, so the two images differ only
    // if the painted gauge failed to take in the change.
    QCOMPARE(m_gauge->grab().toImage(), fresh.grab().toImage());
}

DDU_TEST_MAIN(QGaugeWidgetTest)
#include "tst_qgauge_widget.moc"

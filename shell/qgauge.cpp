/*
 * Holds QGauge's state and the number display. Setters check and store a value, drop the cached
 * fixed pictures when those pictures show it, and call update for a repaint. Value and stale
 * changes also reach the child QLCDNumber: its digits go through showValueOnIndicator and its
 * colour through styleIndicator, which puts stale grey first, then alarm red, then the foreground
 * colour. changeEvent replays the current value when the widget is enabled again, so the display
 * loses the disabled grey.
 */
#include "qgauge.h"

#include <QEvent>
#include <QLCDNumber>

namespace {

const QString kAlarmStyle = QStringLiteral("background-color: transparent; color: rgb(135, 5, 5);");
const QString kDisabledStyle =
    QStringLiteral("background-color: transparent; color: rgb(200,200,200);");
// The running screens' marker of a value without bus data.
const QString kStaleStyle = QStringLiteral("background-color: transparent; color: #595959;");
const QString kStaleText = QStringLiteral("--");

} // namespace

QGauge::QGauge(QWidget *parent)
    : QWidget(parent)
{
    // A child of the gauge, centred and sized by resizeEvent.
    m_lcd = new QLCDNumber(this);
    setPrecision(0);
    setSteps(20);
    setBarSize(5);
    setMinimumSize(80, 80);
    setMaximumSize(1024, 1024);
    setStartAngle(225);
    setEndAngle(-45);
    setForeground(QColor(0, 120, 8, 255));
    setBackground(Qt::black);
    setThresholdEnabled(false);
    setNumericIndicatorEnabled(true);

    styleIndicator(false);
    m_lcd->setSegmentStyle(QLCDNumber::Flat);
    m_lcd->setSmallDecimalPoint(true);
    m_autodigits = true;

    // The order matters: the maximum is checked against the minimum, the threshold
    // against both.
    setMinValue(0);
    // 180 passes because it exceeds the minimum 0. The threshold 140 below lies strictly inside 0
    // to 180, so it is accepted. Accepting it also turns the threshold on, despite
    // setThresholdEnabled(false) above.
    setMaxValue(180);
    // m_autodigits stays true, so setValue sets the digit count from the value's length.
    setDigitCount(5);
    setValue(0);
    setLabel(tr("SPEED"));
    setUnits(QStringLiteral("km/h"));
    setThreshold(140);
    setCircularBarEnabled(true);
    setCoverGlassEnabled(false);
    setEnabled(true);
}

QGauge::~QGauge()
{
    delete m_lcd;
}

int QGauge::digitCount() const
{
    if (m_autodigits)
        return -1;
    return m_lcd ? m_lcd->digitCount() : 0;
}

// Out-of-range values are clamped and reported with OutOfRange, but only an in-range value is
// written to the display. The threshold style uses v itself: with max 180 and threshold 140, v =
// 200 stores 180, emits OutOfRange and styles the display red.
void QGauge::setValue(double v)
{
    // A disabled gauge drops values. changeEvent replays value() once it is enabled.
    if (!isEnabled())
        return;
    if (v > m_maxValue) {
        m_value = m_maxValue;
        emit errorSignal(OutOfRange);
    } else if (v < m_minValue) {
        m_value = m_minValue;
        emit errorSignal(OutOfRange);
    } else {
        m_value = v;
        showValueOnIndicator();
    }
    if (m_thresholdEnabled) {
        thresholdManager();
        styleIndicator(m_threshold <= v);
    } else {
        styleIndicator(false);
    }
    update();
}

void QGauge::setValue(int value)
{
    setValue(double(value));
    update();
}

void QGauge::setMinValue(double value)
{
    m_minValue = value;
    update();
}

void QGauge::setMinValue(int value)
{
    setMinValue(double(value));
}

void QGauge::setMaxValue(double value)
{
    // A maximum equal to the minimum is rejected too, so the minimum must be set first.
    if (value > m_minValue) {
        m_maxValue = value;
        update();
    } else {
        emit errorSignal(MaxValueError);
    }
}

void QGauge::setMaxValue(int value)
{
    setMaxValue(double(value));
}

// The number display takes the colour of the new threshold at once: the speed may stay
// put for minutes after the locomotive number (and so the class limit) arrives.
void QGauge::setThreshold(double threshold)
{
    // Bounds are strict: a threshold equal to the minimum or maximum raises ThresholdError. Any
    // accepted threshold also turns the threshold on.
    if (threshold > m_minValue && threshold < m_maxValue) {
        m_threshold = threshold;
        m_thresholdEnabled = true;
        if (isEnabled())
            styleIndicator(m_threshold <= m_value);
        update();
    } else {
        emit errorSignal(ThresholdError);
    }
}

void QGauge::setThreshold(int threshold)
{
    setThreshold(double(threshold));
}

void QGauge::setPrecision(int precision)
{
    m_precision = precision;
    update();
}

void QGauge::setLabel(QString label)
{
    m_label = std::move(label);
    // The caption and unit text are drawn into the fixed pictures, which must be rebuilt.
    dropFixedLayers();
    update();
}

void QGauge::setUnits(QString units)
{
    m_units = std::move(units);
    dropFixedLayers();
    update();
}

void QGauge::setSteps(int steps)
{
    // Counts of 0 or 1 are ignored, so drawTicks never divides by zero.
    if (steps <= 1)
        return;
    m_steps = steps;
    dropFixedLayers();
    update();
}

void QGauge::setStartAngle(int angle)
{
    m_startAngle = angle;
    dropFixedLayers();
    update();
}

void QGauge::setEndAngle(int angle)
{
    m_endAngle = angle;
    dropFixedLayers();
    update();
}

void QGauge::setForeground(QColor colour)
{
    m_foreground = colour;
    dropFixedLayers();
    // The display's normal colour is the foreground colour. Any alarm red is cleared until the
    // next value.
    styleIndicator(false);
    update();
}

void QGauge::setBackground(QColor colour)
{
    m_background = colour;
    dropFixedLayers();
    styleIndicator(false);
    update();
}

void QGauge::setThresholdEnabled(bool enabled)
{
    m_thresholdEnabled = enabled;
    update();
}

void QGauge::setNumericIndicatorEnabled(bool enabled)
{
    m_numericIndicatorEnabled = enabled;
    m_lcd->setVisible(enabled);
    update();
}

void QGauge::setCircularBarEnabled(bool enabled)
{
    m_circularBarEnabled = enabled;
    update();
}

void QGauge::setCoverGlassEnabled(bool enabled)
{
    m_coverGlassEnabled = enabled;
    dropFixedLayers();
    update();
}

void QGauge::setDigitCount(int n_digits)
{
    // Zero or negative hands the digit count back to the value's length.
    if (n_digits >= 1) {
        if (m_lcd)
            m_lcd->setDigitCount(n_digits);
    } else {
        m_autodigits = true;
    }
}

void QGauge::setBarSize(int barSize)
{
    m_barSize = barSize;
    update();
}

void QGauge::setStale(bool stale)
{
    // Repeated calls change nothing, so the marker is not redrawn on every bus cycle.
    if (stale == m_stale)
        return;
    m_stale = stale;
    if (stale) {
        // Two digits, the length of "--".
        m_lcd->setDigitCount(kStaleText.size());
        m_lcd->display(kStaleText);
    } else {
        // Shows the last value set while stale.
        showValueOnIndicator();
    }
    styleIndicator(!stale && m_thresholdEnabled && m_threshold <= m_value);
    update();
}

void QGauge::showValueOnIndicator()
{
    if (m_stale)
        return;
    // digits counts the integer part: 85.6 gives "85", two digits, and -5 gives "-5", also two.
    if (m_autodigits)
        m_lcd->setDigitCount(digits(int(m_value)));
    m_lcd->display(m_value);
}

void QGauge::resizeEvent(QResizeEvent *)
{
    const int side = qMin(width(), height());
    // Half the side wide and a third high, centred. For 200 x 160 the side is 160, giving (60, 54,
    // 80, 53).
    m_lcd->setGeometry(width() / 2 - side / 4, height() / 2 - side / 6, side / 2, side / 3);
    update();
}

// Any change of the widget's state (enabled, font, language, style) may change what the
// fixed layers show.
void QGauge::changeEvent(QEvent *)
{
    dropFixedLayers();
    if (!isEnabled()) {
        m_lcd->setStyleSheet(kDisabledStyle);
        update();
    } else {
        // Runs the clamp, threshold check and styling again, replacing the disabled style.
        setValue(value());
    }
}

// Repeated on every value while the threshold is on, not only on a change.
void QGauge::thresholdManager()
{
    // A value exactly at the threshold emits nothing.
    if (m_value > m_threshold)
        emit thresholdAlarm(true);
    else if (m_value < m_threshold)
        emit thresholdAlarm(false);
}

int QGauge::digits(int val)
{
    return QString::number(val).size();
}

void QGauge::styleIndicator(bool alarm)
{
    if (!m_lcd)
        return;
    // Stale wins over alarm, alarm over the foreground colour.
    if (m_stale) {
        m_lcd->setStyleSheet(kStaleStyle);
        return;
    }
    if (alarm) {
        m_lcd->setStyleSheet(kAlarmStyle);
        return;
    }
    m_lcd->setStyleSheet(QStringLiteral("background-color: transparent; color: rgb(%1,%2,%3);")
                             .arg(m_foreground.red())
                             .arg(m_foreground.green())
                             .arg(m_foreground.blue()));
}

/*
 * Paints QGauge in layers. The background, and the ticks, glass, texts and crown, are cached in
 * two pixmaps, which are rebuilt when they are dropped or no longer match the widget's size and
 * pixel ratio. Each paint draws the lower picture, then the value bar in a 100 x 100 logical
 * window, then the upper picture, then the threshold line. The red parts follow the bus speed
 * MVB_DDU_Speed, read under StoreLock, rather than m_value. The bar, texts, ticks and threshold
 * line use angleOf to turn values into painter angles.
 */
#include "qgauge.h"

#include "mvbvar_ext.h"
#include "store_lock.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace {

const QColor kAlarmColour(135, 5, 5);
const QColor kQuietThresholdColour(40, 40, 40);
// Everything is drawn in a 100 x 100 window centred on the gauge's middle.
const QRectF kDisc(-45, -45, 90, 90);
// The value bar's circle, radius 35.
const QRectF kBarCircle(-35, -35, 70, 70);

// Painter angles are in sixteenths of a degree.
int sixteenths(double degrees)
{
    // Truncates toward zero: 22.5 degrees gives 360.
    return int(degrees * 16);
}

} // namespace

void QGauge::paintEvent(QPaintEvent *)
{
    if (!fixedLayersCurrent())
        buildFixedLayers();
    QPainter painter(this);
    // Drawn before setUpScale: the pixmap already covers the whole widget in widget coordinates.
    painter.drawPixmap(0, 0, m_belowBar);
    setUpScale(painter);
    // An unknown speed has no place on the scale.
    if (m_circularBarEnabled && !m_stale)
        drawValueBar(painter);
    // The upper picture covers the whole widget. Under the 100-unit window mapping it would be
    // scaled down, so it is drawn in widget coordinates.
    painter.setViewTransformEnabled(false);
    painter.drawPixmap(0, 0, m_aboveBar);
    painter.setViewTransformEnabled(true);
    if (m_thresholdEnabled)
        drawThresholdLine(painter);
}

// The gauge is a centred square drawn in a 100 x 100 window.
void QGauge::setUpScale(QPainter &painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font());
    const int side = qMin(width(), height());
    // Centres the largest square. For 300 x 200 the viewport is (50, 0, 200, 200), and with the
    // window below one unit is 2 pixels.
    painter.setViewport((width() - side) / 2, (height() - side) / 2, side, side);
    painter.setWindow(-50, -50, 100, 100);
}

bool QGauge::fixedLayersCurrent() const
{
    // Stale after dropFixedLayers, a resize, or a move to a screen with another pixel ratio.
    return !m_belowBar.isNull() && m_belowBar.deviceIndependentSize() == QSizeF(size())
           && m_belowBar.devicePixelRatio() == devicePixelRatioF();
}

void QGauge::dropFixedLayers()
{
    m_belowBar = QPixmap();
    m_aboveBar = QPixmap();
}

void QGauge::buildFixedLayers()
{
    const qreal ratio = devicePixelRatioF();
    const auto layer = [&](auto draw) {
        // Physical pixels: 200 x 200 at ratio 2 gives 400 x 400. The ratio set next lets drawing
        // use logical coordinates. The transparent fill lets the bar show through the upper
        // picture.
        QPixmap picture(size() * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        setUpScale(painter);
        draw(painter);
        return picture;
    };
    m_belowBar = layer([this](QPainter &painter) { drawBackground(painter); });
    m_aboveBar = layer([this](QPainter &painter) {
        drawTicks(painter);
        if (m_coverGlassEnabled)
            drawCoverGlass(painter);
        drawLabel(painter);
        drawUnits(painter);
        drawCrown(painter);
    });
}

double QGauge::angleOf(double value) const
{
    // Linear from min to max. With the defaults, the slope is -270 / 180 = -1.5 degrees per unit,
    // so 60 maps to 135 and the threshold 140 maps to 15.
    return m_startAngle + (m_endAngle - m_startAngle) / (m_maxValue - m_minValue) * (value - m_minValue);
}

// GUI thread, while painting: the bus thread writes the speed under the store lock. A
// stale speed is never over the limit: nothing red is drawn from a value not known.
bool QGauge::overThreshold() const
{
    if (m_stale)
        return false;
    StoreLock lock;
    // At or over counts, so a speed equal to the threshold is already red.
    return double(MVB_DDU_Speed) >= m_threshold;
}

void QGauge::drawBackground(QPainter &painter) const
{
    painter.save();
    painter.setBrush(QBrush(m_background, Qt::SolidPattern));
    painter.drawEllipse(kDisc);
    painter.restore();
}

// The bar runs from the scale start to the value; over the threshold its part beyond the
// threshold's mark on the scale is drawn again in red.
void QGauge::drawValueBar(QPainter &painter) const
{
    painter.save();
    // Centred radial gradient of radius 49. Its stops fall at about 34.3 and 44.1, so the bar at
    // radius 35 darkens outward.
    QRadialGradient gradient(0, 0, 49, 0, 0);
    gradient.setColorAt(0.7, isEnabled() ? m_foreground : QColor(Qt::gray));
    gradient.setColorAt(0.9, Qt::black);
    const double valueAngle = angleOf(m_value);
    painter.setPen(QPen(QBrush(gradient), m_barSize, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // Painter angles grow counter-clockwise, so a falling angle gives a negative, clockwise span.
    // Value 60 draws from 3600 with span -1440, which is 90 degrees.
    painter.drawArc(kBarCircle, 16 * m_startAngle, sixteenths(valueAngle - m_startAngle));

    if (overThreshold()) {
        gradient.setColorAt(0.7, isEnabled() ? kAlarmColour : QColor(Qt::gray));
        gradient.setColorAt(0.9, Qt::black);
        painter.setPen(QPen(QBrush(gradient), m_barSize, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        const double thresholdAngle = angleOf(m_threshold);
        // Red from the threshold mark to the value. With threshold 140 (15 degrees) and value 160
        // (-15 degrees), the span is -480.
        painter.drawArc(kBarCircle, sixteenths(thresholdAngle), sixteenths(valueAngle - thresholdAngle));
    }
    painter.restore();
}

// The ticks are gaps of disc colour cut across the bar.
void QGauge::drawTicks(QPainter &painter) const
{
    painter.save();
    painter.setPen(QPen(m_background, 1));
    // Integer division: (225 + 45) / 20 gives 13 degrees.
    const int angleStep = (m_startAngle - m_endAngle) / m_steps;
    painter.save();
    // The painter's rotate turns clockwise on screen, so -225 points the x axis at the start
    // angle.
    painter.rotate(-m_startAngle);
    for (int i = 0; i <= m_steps; ++i) {
        // Each gap runs from radius 30 to 40, across the bar centred at 35.
        painter.drawLine(30, 0, 40, 0);
        painter.rotate(angleStep);
    }
    painter.restore();
    painter.drawArc(QRectF(-28, -28, 56, 56), 16 * m_startAngle,
                    sixteenths(m_endAngle - m_startAngle));
    painter.restore();
}

void QGauge::drawCoverGlass(QPainter &painter) const
{
    painter.save();
    QLinearGradient gradient(-15, -45, 90, 75);
    gradient.setColorAt(0.0, QColor(255, 255, 255, 30));
    gradient.setColorAt(0.3, QColor(120, 120, 120, 20));
    QPen pen(QColor(0, 0, 0, 0));
    pen.setBrush(gradient);
    pen.setWidth(0);
    painter.setPen(pen);
    painter.setBrush(gradient);
    painter.drawEllipse(kDisc);
    painter.restore();
}

void QGauge::drawLabel(QPainter &painter) const
{
    painter.save();
    const QColor colour = isEnabled() ? m_foreground : QColor(Qt::gray);
    painter.setPen(colour);
    painter.setBrush(colour);
    painter.drawText(QRectF(-15, 20, 30, 20), Qt::AlignCenter, m_label);
    painter.restore();
}

void QGauge::drawUnits(QPainter &painter) const
{
    painter.save();
    const QColor colour = isEnabled() ? m_foreground : QColor(Qt::gray);
    painter.setPen(colour);
    painter.setBrush(colour);
    painter.drawText(QRectF(-20, -30, 40, 20), Qt::AlignCenter, m_units);
    painter.restore();
}

void QGauge::drawCrown(QPainter &painter) const
{
    painter.save();
    QLinearGradient gradient(-70, -70, 104, 104);
    gradient.setColorAt(0.0, Qt::white);
    gradient.setColorAt(0.3, QColor(30, 30, 30, 250));
    painter.setPen(QPen(QBrush(gradient), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(-47, -47, 94, 94), 480, 6240);
    painter.restore();
}

void QGauge::drawThresholdLine(QPainter &painter) const
{
    // The line's colour follows the bus speed. The arc runs at radius 40 from the threshold mark
    // to the scale end, with whole degrees: 15 to -45 gives start 240 and span -960.
    painter.setPen(QPen(overThreshold() ? kAlarmColour : kQuietThresholdColour, 2));
    const double thresholdAngle = angleOf(m_threshold);
    painter.drawArc(QRectF(-40, -40, 80, 80), 16 * int(thresholdAngle),
                    16 * int(m_endAngle - thresholdAngle));
}

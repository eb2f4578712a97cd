#include "qgauge.h"

#include <QPainter>

QGauge::QGauge(QWidget *parent)
    : QWidget(parent)
    , m_label(tr("SPEED"))
    , m_units(QStringLiteral("km/h"))
{
    setMinimumSize(80, 80);
    setMaximumSize(1024, 1024);
}

void QGauge::setValue(double value)
{
    if (value == m_value)
        return;
    m_value = value;
    update();
}

void QGauge::setThreshold(double threshold)
{
    if (threshold == m_threshold)
        return;
    m_threshold = threshold;
    update();
}

void QGauge::setThresholdEnabled(bool enabled)
{
    if (enabled == m_thresholdEnabled)
        return;
    m_thresholdEnabled = enabled;
    update();
}

void QGauge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
}

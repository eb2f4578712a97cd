#ifndef QGAUGE_H
#define QGAUGE_H

#include <QColor>
#include <QString>
#include <QWidget>

// Circular speed gauge of the two home screens. The constructor gives it its whole
// default look; the running screens only set the value and the threshold.
class QGauge : public QWidget
{
    Q_OBJECT

public:
    explicit QGauge(QWidget *parent = nullptr);

    double value() const { return m_value; }
    double minValue() const { return m_minValue; }
    double maxValue() const { return m_maxValue; }
    double threshold() const { return m_threshold; }
    bool thresholdEnabled() const { return m_thresholdEnabled; }
    bool numericIndicatorEnabled() const { return m_numericIndicatorEnabled; }
    QString label() const { return m_label; }
    QString units() const { return m_units; }
    int startAngle() const { return m_startAngle; }
    int endAngle() const { return m_endAngle; }
    QColor foreground() const { return m_foreground; }
    QColor background() const { return m_background; }

public slots:
    void setValue(double value);
    void setThreshold(double threshold);
    void setThresholdEnabled(bool enabled);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_value = 0;
    double m_minValue = 0;
    double m_maxValue = 180;
    double m_threshold = 0;
    bool m_thresholdEnabled = false;
    bool m_numericIndicatorEnabled = true;
    QString m_label;
    QString m_units;
    int m_startAngle = 225;
    int m_endAngle = -45;
    QColor m_foreground = Qt::green;
    QColor m_background = Qt::black;
};

#endif // QGAUGE_H

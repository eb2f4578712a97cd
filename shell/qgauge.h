#ifndef QGAUGE_H
#define QGAUGE_H

#include <QColor>
#include <QString>
#include <QPixmap>
#include <QWidget>

class QLCDNumber;
class QPainter;

// Circular speed gauge of the two home screens: a dark disc with a coloured value bar
// on a 270 degree scale, tick gaps cut into the bar, a threshold line, caption, unit
// text and a seven-segment number display. The constructor gives it its whole default
// look; the running screens only set the value and the threshold. Its red parts follow
// the locomotive speed of the signal store, read while painting. While the speed is not
// known (its port is stale) the gauge shows the stale marker and no bar. GUI thread only.
class QGauge : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double value READ value WRITE setValue)
    Q_PROPERTY(double minValue READ minValue WRITE setMinValue)
    Q_PROPERTY(double maxValue READ maxValue WRITE setMaxValue)
    Q_PROPERTY(double threshold READ threshold WRITE setThreshold)
    Q_PROPERTY(int precision READ precision WRITE setPrecision)
    Q_PROPERTY(QString label READ label WRITE setLabel)
    Q_PROPERTY(QString units READ units WRITE setUnits)
    Q_PROPERTY(int steps READ steps WRITE setSteps)
    Q_PROPERTY(int startAngle READ startAngle WRITE setStartAngle)
    Q_PROPERTY(int endAngle READ endAngle WRITE setEndAngle)
    Q_PROPERTY(QColor foreground READ foreground WRITE setForeground)
    Q_PROPERTY(QColor background READ background WRITE setBackground)
    Q_PROPERTY(bool enableThreshold READ thresholdEnabled WRITE setThresholdEnabled)
    Q_PROPERTY(bool enableNumericIndicator READ enableNumericIndicator WRITE setNumericIndicatorEnabled)
    Q_PROPERTY(bool circularBarEnabled READ circularBarEnabled WRITE setCircularBarEnabled)
    Q_PROPERTY(bool coverGlassEnabled READ coverGlassEnabled WRITE setCoverGlassEnabled)
    Q_PROPERTY(int digitCount READ digitCount WRITE setDigitCount)
    Q_PROPERTY(int barSize READ barSize WRITE setBarSize)

public:
    enum ErrorCode {
        MaxValueError = 1,
        MinValueError,
        ThresholdError,
        TargetError,
        PrecisionError,
        ColorError,
        UnitsEmpty,
        OutOfRange,
    };
    Q_ENUM(ErrorCode)

    explicit QGauge(QWidget *parent = nullptr);
    ~QGauge() override;

    double value() const { return m_value; }
    double minValue() const { return m_minValue; }
    double maxValue() const { return m_maxValue; }
    double threshold() const { return m_threshold; }
    int precision() const { return m_precision; }
    QString label() const { return m_label; }
    QString units() const { return m_units; }
    int steps() const { return m_steps; }
    int startAngle() const { return m_startAngle; }
    int endAngle() const { return m_endAngle; }
    QColor foreground() const { return m_foreground; }
    QColor background() const { return m_background; }
    bool thresholdEnabled() const { return m_thresholdEnabled; }
    bool enableNumericIndicator() const { return m_numericIndicatorEnabled; }
    bool circularBarEnabled() const { return m_circularBarEnabled; }
    bool coverGlassEnabled() const { return m_coverGlassEnabled; }
    // -1 while the digit count follows the value.
    int digitCount() const;
    int barSize() const { return m_barSize; }
    bool isStale() const { return m_stale; }

signals:
    void errorSignal(int code);
    void thresholdAlarm(bool over);

public slots:
    void setValue(double value);
    void setValue(int value);
    void setMinValue(double value);
    void setMinValue(int value);
    void setMaxValue(double value);
    void setMaxValue(int value);
    void setThreshold(double threshold);
    void setThreshold(int threshold);
    void setPrecision(int precision);
    void setLabel(QString label);
    void setUnits(QString units);
    void setSteps(int steps);
    void setStartAngle(int angle);
    void setEndAngle(int angle);
    void setForeground(QColor colour);
    void setBackground(QColor colour);
    void setThresholdEnabled(bool enabled);
    void setNumericIndicatorEnabled(bool enabled);
    void setCircularBarEnabled(bool enabled);
    void setCoverGlassEnabled(bool enabled);
    void setDigitCount(int n_digits);
    void setBarSize(int barSize);
    // Stale: "--" in grey, no bar and nothing red; values set meanwhile are kept and shown
    // when the speed is known again.
    void setStale(bool stale);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void thresholdManager();
    static int digits(int val);
    // Style of the number display: alarm red at or over the threshold, grey while stale.
    void styleIndicator(bool alarm);
    void showValueOnIndicator();
    double angleOf(double value) const;
    // The locomotive speed, which decides whether the bar and threshold line are red.
    bool overThreshold() const;

    // Painting (qgaugedrawfunctions.cpp). The layers that change only with the size, the
    // texts, the colours and the scale are drawn once into two pictures, one below and one
    // above the value bar; a repaint draws those and the value layers.
    void setUpScale(QPainter &painter) const;
    void buildFixedLayers();
    // After a change of what the fixed layers show.
    void dropFixedLayers();
    bool fixedLayersCurrent() const;

    // Painting layers, drawn in this order.
    void drawBackground(QPainter &painter) const;
    void drawValueBar(QPainter &painter) const;
    void drawTicks(QPainter &painter) const;
    void drawCoverGlass(QPainter &painter) const;
    void drawLabel(QPainter &painter) const;
    void drawUnits(QPainter &painter) const;
    void drawCrown(QPainter &painter) const;
    void drawThresholdLine(QPainter &painter) const;

    double m_value = 0;
    double m_maxValue = 180;
    double m_minValue = 0;
    int m_precision = 0;
    QString m_label;
    QString m_units;
    int m_steps = 20;
    int m_barSize = 5;
    int m_startAngle = 225;
    int m_endAngle = -45;
    double m_threshold = 0;
    bool m_autodigits = true;
    bool m_thresholdEnabled = false;
    bool m_numericIndicatorEnabled = true;
    bool m_circularBarEnabled = true;
    bool m_coverGlassEnabled = false;
    bool m_stale = false;
    QColor m_foreground;
    QColor m_background;
    QLCDNumber *m_lcd = nullptr;
    QPixmap m_belowBar;   // background
    QPixmap m_aboveBar;   // ticks, cover glass, caption, unit text, crown
};

#endif // QGAUGE_H

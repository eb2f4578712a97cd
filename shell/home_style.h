#ifndef HOME_STYLE_H
#define HOME_STYLE_H

#include <QLabel>
#include <QPixmap>
#include <QString>
#include <QWidget>

// Small helpers shared by the running-screen steps. GUI thread only.
namespace home {

// The store's stale marker, shown as "--" on the running screens.
inline bool isStale(const QString &text)
{
    return text == QLatin1String("????");
}

// Applying a style sheet re-polishes the widget even when the sheet is the same; the tick
// sets many sheets on every pass, so an unchanged one is skipped.
inline void setSheet(QWidget *widget, const QString &sheet)
{
    if (widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}

// Style of a value label of the full-screen layout: colour, then a bold Sans face.
inline QString dduLabelStyle(const QString &colour, int points)
{
    return QStringLiteral("color: %1;font: 75 %2pt Sans;background-color: rgba(0,0,0,0);")
        .arg(colour)
        .arg(points);
}

// The picture at `path`, scaled once and kept: the motor circles are set on every tick.
QPixmap scaledPicture(const QString &path, int width, int height);
// The same picture in dim grey, kept as well: a part without bus data.
QPixmap greyedPicture(const QString &path, int width, int height);

// Setting a label's picture repaints the label even when the picture is the one it shows.
inline void showPicture(QLabel *label, const QPixmap &picture)
{
    if (label->pixmap().cacheKey() != picture.cacheKey())
        label->setPixmap(picture);
}

} // namespace home

#endif // HOME_STYLE_H

#ifndef LOCO_IO_FIXTURE_H
#define LOCO_IO_FIXTURE_H

// Helpers of the loco I/O view tests: opening a unit's page and reading its cells.

#include "../menus/menu_fixture.h"

#include "default_var.h"
#include "loco_io.h"
#include "picture.h"

#include <QImage>
#include <QLabel>
#include <QTableWidget>

// The unit's page as the maintainer reaches it: the maintenance menu's Loco entry, the
// unit button, then the next-page arrow.
inline void openLocoPage(MainWindow *window, int unit, int page)
{
    DDU_Maintenance_Password_lock = false;
    QMetaObject::invokeMethod(window, "on_loco_clicked");
    const QByteArray slot = "on_" + QByteArray(locoUnits[unit - 1].button) + "_clicked";
    if (unit != RIOM1_enum)
        QMetaObject::invokeMethod(window, slot.constData());
    for (int p = 1; p < page; ++p)
        QMetaObject::invokeMethod(window, "on_ddu_proc_next_slot_clicked");
}

inline QTableWidget *locoTable(const MainWindow *window, const QString &name)
{
    return formWidget<QTableWidget>(window, name);
}

// The picture of a long state LED for 0 (off), 1 (on) or 2 (no bus data).
inline QImage stateLedImage(int value)
{
    const QString *paths[] = {&Dir_rms_img_LEDSmallLongGray, &Dir_rms_img_LEDSmallLongGreen,
                              &Dir_rms_img_LEDSmallLongNoMVB};
    return dduPixmap(*paths[value]).toImage();
}

// The LED a state cell shows: 0, 1 or 2, or -1 for a cell without one of the three.
inline int stateLed(const QTableWidget *table, int row)
{
    const QTableWidgetItem *item = table->item(row, 2);
    if (!item)
        return -1;
    const QImage shown = item->data(Qt::DecorationRole).value<QPixmap>().toImage();
    for (int value = 0; value <= 2; ++value) {
        if (!shown.isNull() && shown == stateLedImage(value))
            return value;
    }
    return -1;
}

inline QString cellText(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text() : QStringLiteral("<no item>");
}

inline bool labelShows(const QLabel *label, const QString &path)
{
    return label->pixmap().toImage() == dduPixmap(path).toImage();
}

#endif // LOCO_IO_FIXTURE_H

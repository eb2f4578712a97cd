/*
 * Applies a PageWidget table to a form: it finds each widget by object name under the window, then
 * sets its text, geometry, style and visibility.
 */
#include "maint_page_layout.h"

#include "mainwindow.h"

#include <QAbstractButton>
#include <QLabel>

void layOutPageWidgets(const QWidget *window, const PageWidget *widgets, int count)
{
    for (int i = 0; i < count; ++i) {
        const PageWidget &w = widgets[i];
        QWidget *widget = window->findChild<QWidget *>(QLatin1String(w.name));
        // A name the form lacks is only logged, and the remaining entries are still laid out.
        if (!widget) {
            qWarning("maintenance page: the form has no widget %s", w.name);
            continue;
        }
        // Hidden widgets are disabled as well, so they take no clicks.
        if (!w.shown) {
            widget->hide();
            widget->setEnabled(false);
        }
        if (w.text) {
            const QString text = w.translated ? MainWindow::tr(w.text) : QString::fromUtf8(w.text);
            if (auto *label = qobject_cast<QLabel *>(widget))
                label->setText(text);
            else if (auto *button = qobject_cast<QAbstractButton *>(widget))
                button->setText(text);
        }
        widget->setGeometry(w.rect);
        if (w.style)
            widget->setStyleSheet(*w.style);
        // Shown only after its geometry and style are set, so it first appears already in place.
        if (w.shown)
            widget->show();
    }
}

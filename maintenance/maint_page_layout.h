#ifndef MAINT_PAGE_LAYOUT_H
#define MAINT_PAGE_LAYOUT_H

#include <QRect>
#include <QString>

class QWidget;

// One widget of a maintenance page as the page's opener leaves it: its place inside the
// page box, its text (none: the form's; translated: through MainWindow::tr) and style
// (none: the form's). A widget that is not shown is also disabled, so that no click
// reaches it.
struct PageWidget {
    const char *name;
    QRect rect;
    const char *text = nullptr;
    bool translated = false;
    const QString *style = nullptr;
    bool shown = true;
};

// Lays out `count` widgets of the form held by `window`. GUI thread.
void layOutPageWidgets(const QWidget *window, const PageWidget *widgets, int count);

template <int N>
void layOutPageWidgets(const QWidget *window, const PageWidget (&widgets)[N])
{
    layOutPageWidgets(window, widgets, N);
}

#endif // MAINT_PAGE_LAYOUT_H

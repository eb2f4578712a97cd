#ifndef MAINT_STYLES_H
#define MAINT_STYLES_H

#include <QString>

// Side-menu buttons of the maintenance menu (and the loco I/O unit buttons): plain, and
// the button of the page on show together with "System".
extern const QString maintSideMenuStyle;
extern const QString maintSideMenuSelectedStyle;

#endif // MAINT_STYLES_H

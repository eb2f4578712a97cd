#ifndef MONITOR_PAGES_H
#define MONITOR_PAGES_H

#include <QString>

#include <vector>

class QAbstractButton;
class QTableWidget;
class QWidget;

// Facts the two MVB monitor pages share. GUI thread only.

// The pictures of a list's four arrow buttons, set by the page's opener.
void setListArrowIcons(QAbstractButton *top, QAbstractButton *up, QAbstractButton *down, QAbstractButton *bottom);

// One port of the port table as the lists show it.
struct PortRow {
    int port;
    int type;
    int fCode;
};
// The ports of the port table in file order, taken under the store lock.
std::vector<PortRow> listedPorts();

// The look both port lists share: no focus, no selection, no row header, no horizontal
// scroll bar, wrapped cells, and the lists' frame and column-header sheet.
void applyPortListLook(QTableWidget *table);
// The sheet of a port list's scroll bar, which runs between the page's arrow buttons.
QString portListScrollBarSheet(int width, int marginTop, int marginBottom);

// What the port list says of a port's role: cab-display ports (type 1) are this
// display's source on its own cab's port, sinks on the other; with no cab the cell is
// empty. Never translated.
QString portTypeText(int portType, int port, int cab);

// The telegram monitor's view in force (TelegramView; 0 before the page first opens) and
// the number of data rows it lays out for the selected port (1 to 16).
extern int mvb_telegram_switch_position;
extern int mvbtelegram_total_row_show;

// The marker of a value the display cannot vouch for.
extern const QString kUnknownValue;

#endif // MONITOR_PAGES_H

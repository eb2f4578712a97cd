#ifndef PROCESS_INFO_PAGES_H
#define PROCESS_INFO_PAGES_H

#include "menu_pages.h"

#include <QRect>
#include <QString>


// The process-information pages that show a two-column table of live values, as data:
// one builder and one updater (process_info.cpp) serve them all.

struct InfoRow {
    const char *caption;
    const QString *value; // null: the cell holds no item (the simulation LED lies there)
    const char *unit;     // appended unless the value is stale
};

struct InfoPage {
    const char *groupBox;
    const char *header;
    QRect headerRect;
    const char *title;
    const char *table;
    QRect tableRect;
    int columnWidths[2];
    int rowHeight;
    int lastRowHeight;
    int captionSize;
    int screenCode; // MVB_Present_Screen while the page is shown
    TableSpan<InfoRow> rows;
};

// In the order the tick tests them: node, energy, simulation, motor temperatures,
// software, inching.
extern const InfoPage infoPages[6];
enum InfoPageIndex { kNodePage, kEnergyPage, kSimulationPage, kMotorPage, kSoftwarePage, kInchingPage };

// Side menu of the frame, in its order from the top.
extern const char *const processSideMenu[8];
extern const char *const processSideMenuCaptions[8];

// Keypad ring 1 of each page of the frame: its own entry first.
struct ProcessRing {
    const char *groupBox;
    const char *entries[8];
};
extern const TableSpan<ProcessRing> processRings;

// Layout markers of the motor status table, one per layout (six motors with partner,
// six alone, four with partner, four alone): 1 for the layout the table holds.
extern int multiOpMode_slave1_active_motor_old1;
extern int multiOpMode_slave1_active_motor_old2;
extern int multiOpMode_slave1_active_motor_old3;
extern int multiOpMode_slave1_active_motor_old4;

#endif // PROCESS_INFO_PAGES_H

#ifndef INPUT_TABLES_H
#define INPUT_TABLES_H

#include <QString>
#include <QStringList>

#include <cstddef>

// The fixed facts of the operator input as data: the button groups that the style resets
// restyle, the focus rings of the home screens and pop-ups, and the touch hit map. One
// engine each (style_resets.cpp, navigation.cpp, touch_map.cpp) walks them.

struct NameSpan {
    const char *const *names;
    int count;
    const char *operator[](int i) const { return names[i]; }
};
template <std::size_t N>
constexpr NameSpan nameSpan(const char *const (&names)[N])
{
    return {names, int(N)};
}

// One group of widgets given one style by a reset.
struct ResetPart {
    NameSpan widgets;
    const QString *style;
};
// A reset: its groups in order, then the tab chosen by key_press_select_key (1 to 3) of
// `selectableTabs`, if any, in Key_menutab_select_Style.
struct StyleResetTable {
    const ResetPart *parts;
    int partCount;
    NameSpan selectableTabs;
};

extern const StyleResetTable mainMenuReset;
extern const StyleResetTable menuDduReset;
extern const StyleResetTable processInfoMenuReset;
extern const StyleResetTable datetimeReset;
extern const StyleResetTable subsystemReset;
extern const StyleResetTable diagnosisSubMenuReset;
extern const StyleResetTable diagnosisReset;
extern const StyleResetTable diagnosisDetailsReset;
extern const StyleResetTable diagnosticProcessReset;
extern const StyleResetTable dduConfigReset;
extern const StyleResetTable maintenanceReset;
extern const StyleResetTable maintenanceDisplayReset;
extern const StyleResetTable softwareUpdateReset;
extern const StyleResetTable telegramReset;
extern const StyleResetTable freshnessReset;
extern const StyleResetTable variableReset;
extern const StyleResetTable loadSaveReset;
extern const StyleResetTable telegramFilterReset;
extern const StyleResetTable locoReset;
extern const StyleResetTable dialogOkNoReset;
extern const StyleResetTable passwordPadReset;

// Focus rings: position i of the ring is element i (the password pad counts from 1).
extern const NameSpan homeRing;          // header buttons, then the hidden layout toggle
extern const NameSpan passwordPadRing;   // digits 1-9, 0, clear, OK
extern const NameSpan messageYesNoRing;  // ok (captioned YES), no
extern const NameSpan softwareUpdateRing; // the five buttons of the software update box

// What a touch on a hit rectangle does.
enum class TouchAction {
    Click,             // animateClick on the button `target` (home closes every screen first)
    Press,             // click() on the button `target`, at once
    ClickMaintenance,  // screen number of the maintenance menu, then click `target`
    ClickLoco,         // screen number home, click `target`, open the sub-system grid
    OpenSubsystemGrid, // the home screen's sub-system table, at once
    Grid,              // a cell of the sub-system grid `arg` (touchGrids)
    TableRow,          // the row of table `target` drawn under the touch
    SelectRow,         // the same row made current, as a click on its second column: its tick stays
    Keyboard,          // on the keyboard panel `target`: its key under the touch (signal_kblayout)
    ScrollColumn,      // page through list `arg` (scrollLists)
};

// A rectangle hit when x1 < x < x2 and y1 < y < y2. The row applies only while its
// target is visible and enabled and, when `condition` names a widget, while that widget's
// visibility equals `conditionVisible`.
struct TouchRow {
    int x1, y1, x2, y2;
    TouchAction action;
    const char *target;
    const char *condition = nullptr;
    bool conditionVisible = true;
    int arg = 0;
};
struct TouchRows {
    const TouchRow *rows;
    int count;
};
// Rows searched for one screen number while `visibleBox` (if any) is shown.
struct ScreenTouchRows {
    int screen;
    const char *visibleBox;
    TouchRows rows;
};
struct ScreenTouchTable {
    const ScreenTouchRows *screens;
    int count;
};

extern const TouchRows messageBoxTouchRows;
extern const TouchRows headerTouchRows;
extern const TouchRows faultPopupTouchRows[2]; // by home layout
extern const TouchRows driverAdviceTouchRows;
extern const TouchRows locoPictureTouchRows;
extern const TouchRows homeTouchRows;
extern const TouchRows menuPageHeaderTouchRows;
extern const TouchRows menuEntryTouchRows;
extern const ScreenTouchTable menuFamilyTouchTable;
extern const TouchRows processInfoMenuTouchRows;
extern const ScreenTouchTable processInfoTouchTable;
extern const TouchRows eventListTouchRows;
extern const TouchRows locoIoTouchRows;

// The maintenance pages, screen numbers 23 to 42: first the side menu, then the rows of
// the first screen whose number matches and whose box (if named) is shown.
extern const TouchRows maintenanceSideMenuTouchRows;
extern const ScreenTouchTable maintenanceTouchTable;

// Keypad rings of a page of the maintenance menu: ring 1 the page's own buttons from
// position 0; ring 2 from `sideFirst` the seven side-menu entries, starting at the page's
// own entry and going round in the menu's order; ring 3 the five header buttons.
struct RingButton {
    const char *name;
    const QString *focusStyle;
    int tab = 0; // 1 to 3: a tab of key_press_select_key, focused in a tab style instead
};
struct MaintenanceRing {
    const char *page; // the page box whose visibility selects the rings
    const RingButton *buttons;
    int buttonCount;
    int sideFirst;
    const char *ownEntry;
    const StyleResetTable *pageResets[2]; // besides the side menu's and the header's
};
struct MaintenanceRings {
    const MaintenanceRing *rings;
    int count;
};
// In the order the key navigation tests the pages.
extern const MaintenanceRings maintenanceRings;
extern const NameSpan maintenanceSideMenu; // top to bottom, "Close" not included
extern const NameSpan maintenanceHeaderRing;

// The pop-ups of the process-variable browser: one ring each over its buttons, focused
// in the bordered look, the others plain; ESC runs the pop-up's cancel slot.
struct PopupRing {
    const char *box;
    NameSpan buttons;
    const char *escapeSlot;
};
struct PopupRings {
    const PopupRing *rings;
    int count;
};
extern const PopupRings browserPopupRings;

// Cells of a sub-system grid: row r spans rowEdges[r] to rowEdges[r + 1], column c
// columnEdges[c] to columnEdges[c + 1]; the cell is handed to on_t_subsystem_cellClicked.
// The row that names the grid names the table on show as its target.
struct TouchGrid {
    int rowEdges[5];
    int columnEdges[6];
};
extern const TouchGrid touchGrids[2]; // 0 the home screens' grid, 1 the menu page's grid

// A list paged by the strip between its arrow buttons; `id` is its scroll_Table_logic id.
struct ScrollList {
    int id;
    const char *table;
    int x1, dy1, x2, dy2;
    int rowsPerPage;
    int thumbHeight;
};
extern const ScrollList scrollLists[5]; // element id - 1

// Every widget name of the tables above, for the check against the form.
QStringList inputWidgetNames();

#endif // INPUT_TABLES_H

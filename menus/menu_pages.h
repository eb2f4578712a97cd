#ifndef MENU_PAGES_H
#define MENU_PAGES_H

#include <QPoint>
#include <QRect>
#include <QString>

#include <cstddef>

class QTableWidget;
class Ui_MainWindow;

// The driver menu and its nine sub-system data pages as data: one table per page binds
// each row caption and value cell to its display string; one builder and one updater
// (menu_page_builder.cpp) serve every page.

template <typename T>
struct TableSpan {
    const T *rows;
    int count;
    const T *begin() const { return rows; }
    const T *end() const { return rows + count; }
};
template <typename T, std::size_t N>
constexpr TableSpan<T> tableSpan(const T (&rows)[N])
{
    return {rows, int(N)};
}

// A caption in column 0; `lastRow` > `row` when it covers the rows below it. The
// suffix is appended after translation, so units read the same in every language.
struct MenuCaption {
    int row;
    const char *text;
    const char *suffix;
    int lastRow;
};

// A value cell named by its first column, spanning to `lastColumn`. It shows the bound
// display string, or, without one, a fixed text that is never translated.
struct MenuCell {
    int row;
    int column;
    int lastColumn;
    const QString *value;
    const char *text = nullptr;
    bool energyUnit = false; // " Kwh" after a fresh value
};

struct MenuPage {
    int menuId;
    int screenId;
    const char *groupBox;
    const char *table;
    const char *title;
    QPoint titleEnglish;
    QPoint titleHindi;
    QRect tableRect;
    int rows;
    int columns;
    TableSpan<int> columnWidths;
    int rowHeight;
    int shortRowsFrom; // rows from here on are `shortRowHeight` high (0: none)
    int shortRowHeight;
    const QString *style;
    TableSpan<MenuCaption> captions;
    TableSpan<MenuCell> cells;
    bool fixedValueFont; // value cells in "DejaVu Sans" 20 pt whatever the language
};

// The title of a page opened from the menu, in `rect`, in the language's look; the back
// arrow must be in place. A title that would run into the arrow is drawn smaller. GUI
// thread.
void setMenuTitle(Ui_MainWindow *ui, const QString &text, const QRect &rect);

// In menu order: element i has Menu_ID i + 1.
extern const MenuPage menuPages[9];
const MenuPage *menuPageById(int menuId);

// Pages opened from the menu whose keys only record their Menu_ID and go back on ESC,
// in the order the key handler tests them.
struct MenuPageBox {
    const char *groupBox;
    int menuId;
};
extern const TableSpan<MenuPageBox> menuDataPageBoxes;  // the grid page, then the nine data pages
extern const TableSpan<MenuPageBox> menuOtherPageBoxes; // language, driver details, future

// The menu page's rings: positions 0 to 11 the entries, 12 to 16 the header buttons.
extern const char *const driverMenuRing[17];
constexpr int kDriverMenuEntries = 12;
constexpr int kDriverMenuOwnHeaderPosition = 13;
// Captions of the fourteen entry buttons, in the order of their Menu_ID.
extern const char *const driverMenuEntryButtons[14];
extern const char *const driverMenuEntryCaptions[14];

// The settings every table of the driver menu's pages shares: no focus, `style`, no
// headers, alternating rows, the last column stretched, no selection, no horizontal
// scroll bar.
void setUpMenuTable(QTableWidget *table, const QString &style);

#endif // MENU_PAGES_H

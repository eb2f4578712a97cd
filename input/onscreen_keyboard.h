#ifndef ONSCREEN_KEYBOARD_H
#define ONSCREEN_KEYBOARD_H

#include <QRect>

#include <vector>

// The keys of the on-screen keyboard as data: where each key sits inside the panel and
// what it does. The panel's layout and its touch rectangles both come from this one
// table (onscreen_keyboard.cpp).

enum class KeypadKeyRole {
    Character, // types its caption
    Clear,     // removes the last character
    Submit,    // hands the text to the screen that opened the panel
};

struct KeypadKey {
    const char *name;
    QRect rect; // inside the 1020 x 321 panel
    KeypadKeyRole role;
};

// In the order the touch panel tests them: the letters row by row, Clear, the digits
// row by row, 0, Submit, then the two symbol columns top to bottom.
const std::vector<KeypadKey> &keypadKeys();

struct TouchRow;
// The touch rows of the close key and the keys of the panel placed at `panel`.
std::vector<TouchRow> keypadTouchRows(QPoint panel);

// Which field the typed text is for; the screen that opens the panel sets it.
extern int Keypad_Stage;
// Placement of the panel: false at the bottom of the screen, true at the top.
extern bool keypad_position;

// The panel at the bottom and at the top of the screen.
extern const QRect keypadPanelBottom;
extern const QRect keypadPanelTop;

#endif // ONSCREEN_KEYBOARD_H

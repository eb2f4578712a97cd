#ifndef PIXY_H
#define PIXY_H

#include <QString>

// The screens of the Pixy text display (four lines of 40 columns): which one the display
// shows, recognised from its lines, and its four lines built again from translatable
// texts (context "QObject") and the bus values, so that a catalogue can render them in
// Hindi. Screen ids: 1 to 3 main menu, 4, 61, 62 vehicle diagnostics, 5 to 23 and again
// 24 to 42 sub-system status SS01 to SS19, 45 train configuration, 46 to 48 process
// information, 49 energy counter, 50 to 52 commissioning data, 53 node information,
// 54 to 56 temperatures, software and inching, 57 motor temperatures, 58 software
// versions, 59 inching mode, 60 simulation mode; 0 none. GUI thread only.
class pixy
{
public:
    // Builds screen `pixy_no_temp` into pixy_line1 .. pixy_line4; an id that names no
    // screen leaves them as they are. Reads the bus values under the store lock.
    void Get_Pixy(unsigned int pixy_no_temp);
    // The screen shown by pixy_compr_line1 .. pixy_compr_line4, or 0. A title without a
    // cursor line keeps the screen recognised before (pixy_menu_id) when there was one.
    int compr_pixy();
};

// The one builder, created before main and kept until the program ends.
extern pixy *pixy_fun_hindi;

// The last built screen, top line first.
extern QString pixy_line1;
extern QString pixy_line2;
extern QString pixy_line3;
extern QString pixy_line4;

// The lines the recogniser reads, top line first.
extern QString pixy_compr_line1;
extern QString pixy_compr_line2;
extern QString pixy_compr_line3;
extern QString pixy_compr_line4;

// The four lines as received from the Pixy display: 8-bit text, NUL-terminated when
// shorter than the buffer. Zero at start.
constexpr int kPixyRawLineSize = 1000;
extern char pixy_charline1[kPixyRawLineSize];
extern char pixy_charline2[kPixyRawLineSize];
extern char pixy_charline3[kPixyRawLineSize];
extern char pixy_charline4[kPixyRawLineSize];

// A received line as text: up to its first NUL, never beyond the buffer.
QString pixyRawLine(const char (&line)[kPixyRawLineSize]);

// The screen recognised last (0 none) and the screen rendered last.
extern int pixy_menu_id;
extern int pixy_menu_id_old;

#endif // PIXY_H

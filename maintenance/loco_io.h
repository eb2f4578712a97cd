#ifndef LOCO_IO_H
#define LOCO_IO_H

#include <QString>

#include <cstddef>

// The loco I/O view: the signal pages of the remote I/O units RIOM1, RIOM2, BRIO1 and
// BRIO2. Every page side is data (loco_io_signals.cpp); one builder writes the names and
// pins of any side and one updater its state column (loco_io.cpp).

// Units, as kept in DDU_Maintenace_Selected_Processor.
enum VCU_Processor_enum { RIOM1_enum = 1, RIOM2_enum, BRIO1_enum, BRIO2_enum };
// Pages of a unit, as kept in DDU_Maintenace_Processor_Slot.
enum Processor_Slot_enum { DigiIN_enum1 = 1, DigiOUT_enum1, AnagINOUT_enum1 };

// GUI thread only. The unit shown (0 while the view is closed) and its page; the _old
// pair is the page last drawn, which outlives the view until a language switch.
extern int DDU_Maintenace_Selected_Processor;
extern int DDU_Maintenace_Processor_Slot;
extern int DDU_Maintenace_Selected_Processor_old;
extern int DDU_Maintenace_Processor_Slot_old;
// Blink phase of the two life-sign LEDs.
extern bool DDU_Processor_Toggle;

// One row of a table side: the signal's name and connector pin. `nameSize` is the point
// size of a name too long for the side's size (0: the side's size).
struct LocoSignal {
    const char *name;
    const char *pin;
    int nameSize = 0;
};

enum class LocoValues {
    None,    // no signal: "-" in every row
    Digital, // an LED per row from the unit's 0/1/2 array
    Analog,  // the bus side's value text per row
};

// One table of a page: its first signalCount rows hold the signals, the rest "-". Row
// r's state is digital[r] or analog[r], read under the store lock (the bus thread
// writes them).
struct LocoSide {
    const LocoSignal *rows;
    int signalCount;
    LocoValues values;
    const int *digital;
    const QString *analog;
    int textSize;    // point size of the name and pin columns
    bool styledLeds; // the LED cells also get the cell style
};

struct LocoPage {
    const char *leftHeader;
    const char *rightHeader;
    LocoSide left;
    LocoSide right;
};

constexpr int kLocoPages = 3;

struct LocoUnit {
    const char *button;  // the unit's button in the unit menu
    const char *caption; // its caption, not translated
    const char *title;
    const int *lifesign; // 1 while the unit's life-sign counter moves
    LocoPage pages[kLocoPages];
};

// Element u - 1 is unit u.
extern const LocoUnit locoUnits[4];
constexpr int kLocoRows = 16;
// The form's four further unit buttons: hidden, they select no unit.
extern const char *const locoHiddenUnitButtons[4];

// The unit shown, or nullptr while the view shows none.
const LocoUnit *locoUnit(int unit);
// Page `slot` (1 to kLocoPages) of the unit shown, or nullptr.
const LocoPage *locoPage(int unit, int slot);

#endif // LOCO_IO_H

// The Pixy text display's screens as data: one table of lines per screen, built by one
// composer, and one ordered table of title and cursor tests that recognises them.
#include "pixy.h"

#include "mvbvar_ext.h"
#include "store_lock.h"

#include <QCoreApplication>
#include <QDebug>

#include <algorithm>
#include <array>
#include <cstring>
#include <exception>
#include <iterator>

// The object carries no state of its own: Get_Pixy and compr_pixy work only through the globals
// declared below.
pixy *pixy_fun_hindi = new pixy;

// Written only by Get_Pixy, under the store lock. An id that names no screen leaves all four as
// they were. An exception during composing keeps the lines already assigned and leaves the later
// ones with their old text.
QString pixy_line1;
QString pixy_line2;
QString pixy_line3;
QString pixy_line4;

QString pixy_compr_line1;
QString pixy_compr_line2;
QString pixy_compr_line3;
QString pixy_compr_line4;

// Besides being mirrored, pixy_charline1 feeds the ReceivedLine1 piece, so screen 49 repeats the
// display's own first line unchanged.
char pixy_charline1[kPixyRawLineSize] = {};
char pixy_charline2[kPixyRawLineSize] = {};
char pixy_charline3[kPixyRawLineSize] = {};
char pixy_charline4[kPixyRawLineSize] = {};

// compr_pixy reads this value for its keepsHeld entries, so the id stored after the previous call
// decides which screen a title without a cursor line keeps.
int pixy_menu_id = 0;
int pixy_menu_id_old = 0;

QString pixyRawLine(const char (&line)[kPixyRawLineSize])
{
    // The search is bounded by the buffer size, so a buffer with no NUL at all yields all
    // kPixyRawLineSize bytes rather than running past the array.
    const void *end = std::memchr(line, 0, sizeof line);
    // For example, a buffer holding "Main menu" and then a NUL finds it at offset 9, giving length
    // 9.
    const qsizetype length = end ? static_cast<const char *>(end) - line : qsizetype(sizeof line);
    // Latin-1 maps each byte to the code point of the same value, so no byte is dropped or
    // rejected.
    return QString::fromLatin1(line, length);
}

namespace {

// One piece of a line: a translation key, a text appended as it stands, a display text of
// the store, a state shown as the one character of its code (the display's own status
// glyphs), or the first received line.
enum class PieceKind { End, Key, Literal, Text, Status, ReceivedLine1 };

// Only the field that matches kind is set and the others stay null. Text and Status keep
// addresses, so each compose reads the value current at that moment, not the one current when the
// tables were built.
struct Piece {
    PieceKind kind;
    const char *text;
    const QString *value;
    const int *code;
};

// A Key's text goes through the translator at compose time. A Literal's text is appended as it
// stands and is never translated.
constexpr Piece key(const char *text) { return {PieceKind::Key, text, nullptr, nullptr}; }
constexpr Piece literal(const char *text) { return {PieceKind::Literal, text, nullptr, nullptr}; }
// Stores the address of the string, not a copy, so the referenced value must outlive every table
// that uses it.
constexpr Piece value(const QString &text) { return {PieceKind::Text, nullptr, &text, nullptr}; }
// Like value, only the address of the code is kept. Compose turns the code into a character.
constexpr Piece status(const int &code) { return {PieceKind::Status, nullptr, nullptr, &code}; }
constexpr Piece receivedLine1() { return {PieceKind::ReceivedLine1, nullptr, nullptr, nullptr}; }

// Unused places are End: a line of no pieces is empty.
using Line = std::array<Piece, 8>;
using Lines = std::array<Line, 4>;

// A whole screen given as four lines of pieces. screenLines copies it out unchanged.
struct Page {
    unsigned int id;
    Line lines[4];
};

const Piece kLoco = value(MVB_DDU_Loco_NO_String);
// Both locomotive rows show the own locomotive and its first sub-system's state.
const Piece kLocoGap = literal("                 ");
// The sub-system pages use index k of the same array, so both locomotive rows show the state of
// SS01.
const Piece kLocoState = status(MVB_DDU_LOCO_SUB_System[0]);
// Both endings are six columns wide, so a row with the cursor and a row without it have the same
// length.
const Piece kCursorEnd = literal("     <");
const Piece kNoCursorEnd = literal("      ");
const Line kBrowseMode = {key(QT_TRANSLATE_NOOP("QObject", "  3: Browse mode"))};
const Line kVehicleTitle = {key(QT_TRANSLATE_NOOP("QObject", "Vehicle diagnostics        Loco Status"))};

// Screens that are one page each.
const Page kPages[] = {
    {4, {kVehicleTitle,
         {key(QT_TRANSLATE_NOOP("QObject", "> 1: Loco ")), kLoco, kLocoGap, kLocoState, kCursorEnd},
         {key(QT_TRANSLATE_NOOP("QObject", "  2: Loco ")), kLoco, kLocoGap, kLocoState, kNoCursorEnd},
         kBrowseMode}},
    {61, {kVehicleTitle,
          {key(QT_TRANSLATE_NOOP("QObject", "  1: Loco ")), kLoco, kLocoGap, kLocoState, kNoCursorEnd},
          {key(QT_TRANSLATE_NOOP("QObject", "> 2: Loco ")), kLoco, kLocoGap, kLocoState, kCursorEnd},
          kBrowseMode}},
    {62, {kVehicleTitle,
          {key(QT_TRANSLATE_NOOP("QObject", "  1: Loco ")), kLoco, kLocoGap, kLocoState, kNoCursorEnd},
          {key(QT_TRANSLATE_NOOP("QObject", "  2: Loco ")), kLoco, kLocoGap, kLocoState, kNoCursorEnd},
          {key(QT_TRANSLATE_NOOP("QObject", "> 3: Browse mode                       <"))}}},
    {45, {{key(QT_TRANSLATE_NOOP("QObject", "Train configuration"))},
          {},
          {key(QT_TRANSLATE_NOOP("QObject", "  Loco ")), kLoco,
           key(QT_TRANSLATE_NOOP("QObject", "         Loco ")), kLoco},
          {}}},
    {49, {{receivedLine1()},
          {key(QT_TRANSLATE_NOOP("QObject", "Energy counter loco ")), kLoco},
          {key(QT_TRANSLATE_NOOP("QObject", "Consumed:       ")), value(MVB_DDU_Energy_Consumed_String),
           literal(" kWh")},
          {key(QT_TRANSLATE_NOOP("QObject", "Regenerated:     ")), value(MVB_DDU_Energy_Regenerated_String),
           literal(" kWh")}}},
    {53, {{key(QT_TRANSLATE_NOOP("QObject", "Node information"))},
          {key(QT_TRANSLATE_NOOP("QObject", "FLG1:  ")), value(MVB_DDU_FLG1_Node_String),
           key(QT_TRANSLATE_NOOP("QObject", "    FLG2:  ")), value(MVB_DDU_FLG2_Node_String),
           key(QT_TRANSLATE_NOOP("QObject", "   Slv:  ")), value(MVB_DDU_SLV_Node_String)},
          {key(QT_TRANSLATE_NOOP("QObject", "SLG1:  ")), value(MVB_DDU_SLG1_Node_String),
           key(QT_TRANSLATE_NOOP("QObject", "    SLG2:  ")), value(MVB_DDU_SLG2_Node_String)},
          // The "h" after the ALG1 node opens the next key; the ALG2 node's is appended.
          {key(QT_TRANSLATE_NOOP("QObject", "ALG1:  ")), value(MVB_DDU_ALG1_Node_String),
           key(QT_TRANSLATE_NOOP("QObject", "h   ALG2:  ")), value(MVB_DDU_ALG2_Node_String), literal("h")}}},
    {57, {{key(QT_TRANSLATE_NOOP("QObject", "Traction Motor Temperatures:"))},
          {key(QT_TRANSLATE_NOOP("QObject", "Motor 1: ")), value(MVB_DDU_TM_Temperature1_String),
           key(QT_TRANSLATE_NOOP("QObject", "        Motor 4: ")), value(MVB_DDU_TM_Temperature4_String)},
          {key(QT_TRANSLATE_NOOP("QObject", "Motor 2: ")), value(MVB_DDU_TM_Temperature2_String),
           key(QT_TRANSLATE_NOOP("QObject", "        Motor 5: ")), value(MVB_DDU_TM_Temperature5_String)},
          {key(QT_TRANSLATE_NOOP("QObject", "Motor 3: ")), value(MVB_DDU_TM_Temperature3_String),
           key(QT_TRANSLATE_NOOP("QObject", "        Motor 6: ")), value(MVB_DDU_TM_Temperature6_String)}}},
    {58, {{key(QT_TRANSLATE_NOOP("QObject", "Software Versions:"))},
          {key(QT_TRANSLATE_NOOP("QObject", "FLG1:")), value(MVB_DDU_Soft_Ver_FLG1_String),
           key(QT_TRANSLATE_NOOP("QObject", " FLG2:")), value(MVB_DDU_Soft_Ver_FLG2_String),
           key(QT_TRANSLATE_NOOP("QObject", " SLG1:")), value(MVB_DDU_Soft_Ver_SLG1_String),
           key(QT_TRANSLATE_NOOP("QObject", " SLG2:")), value(MVB_DDU_Soft_Ver_SLG2_String)},
          {key(QT_TRANSLATE_NOOP("QObject", "STB1:")), value(MVB_DDU_Soft_Ver_STB1_String),
           key(QT_TRANSLATE_NOOP("QObject", " STB2:")), value(MVB_DDU_Soft_Ver_STB2_String),
           key(QT_TRANSLATE_NOOP("QObject", " HBB1:")), value(MVB_DDU_Soft_Ver_HBB1_String),
           key(QT_TRANSLATE_NOOP("QObject", " HBB2:")), value(MVB_DDU_Soft_Ver_HBB2_String)},
          {}}},
    {59, {{key(QT_TRANSLATE_NOOP("QObject", "INCHING MODE active: ")), status(MVB_DDU_Inching_mod_Active)},
          {key(QT_TRANSLATE_NOOP("QObject", "       Actual speed: ")), value(MVB_DDU_Speed_String),
           literal(" km/h")},
          {key(QT_TRANSLATE_NOOP("QObject", "          Set speed: ")), value(MVB_DDU_Inching_Set_Speed_String),
           literal(" km/h")},
          {key(QT_TRANSLATE_NOOP("QObject", "Modify set speed with up and down key"))}}},
    {60, {{key(QT_TRANSLATE_NOOP("QObject", "Simulation mode       Status: ")),
           status(MVB_DDU_Loco_Simulation_Status)},
          {key(QT_TRANSLATE_NOOP("QObject", "UPRIM: ")), value(MVB_DDU_UPRIM_String),
           key(QT_TRANSLATE_NOOP("QObject", "  KV  FLG1: ")), value(MVB_DDU_FLG1_Node_String)},
          {key(QT_TRANSLATE_NOOP("QObject", "VACT: ")), value(MVB_DDU_Speed_String),
           key(QT_TRANSLATE_NOOP("QObject", "  KPH  SLG1: ")), value(MVB_DDU_SLG1_Node_String)},
          {key(QT_TRANSLATE_NOOP("QObject", "TE/BE DEM: ")), value(MVB_DDU_BE_Demand_String),
           key(QT_TRANSLATE_NOOP("QObject", "  kN"))}}},
};

// A menu: its title in line 1 and three entries, the one under the cursor in its
// 40-column form. Screen ids[i] has the cursor on entry i + 1.
struct Menu {
    // Each position is one cursor place. For example, menu {1, 2, 3} asked for id 2 matches cursor
    // 1 and draws entry 2 in its cursor form.
    unsigned int ids[3];
    Line title;
    // Plain and cursor texts are separate keys, so each one can be translated and padded on its
    // own.
    struct Entry {
        const char *plain;
        const char *cursor;
    } entries[3];
};

const Menu kMenus[] = {
    {{1, 2, 3},
     {key(QT_TRANSLATE_NOOP("QObject", "Main menu:               Loco ")), kLoco},
     {{QT_TRANSLATE_NOOP("QObject", "  1: Vehicle diagnostics"),
       QT_TRANSLATE_NOOP("QObject", "> 1: Vehicle diagnostics               <")},
      {QT_TRANSLATE_NOOP("QObject", "  2: Information train bus"),
       QT_TRANSLATE_NOOP("QObject", "> 2: Information train bus             <")},
      {QT_TRANSLATE_NOOP("QObject", "  3: Process information"),
       QT_TRANSLATE_NOOP("QObject", "> 3: Process information               <")}}},
    {{46, 47, 48},
     {key(QT_TRANSLATE_NOOP("QObject", "Process information"))},
     {{QT_TRANSLATE_NOOP("QObject", "  1: Energy consumption"),
       QT_TRANSLATE_NOOP("QObject", "> 1: Energy consumption                <")},
      {QT_TRANSLATE_NOOP("QObject", "  2: Commissioning data"),
       QT_TRANSLATE_NOOP("QObject", "> 2: Commissioning data                <")},
      {QT_TRANSLATE_NOOP("QObject", "  3: Motor Temp. / Software / Inching"),
       QT_TRANSLATE_NOOP("QObject", "> 3: Motor Temp. / Software / Inching  <")}}},
    {{50, 51, 52},
     {key(QT_TRANSLATE_NOOP("QObject", "Commissioning data"))},
     {{QT_TRANSLATE_NOOP("QObject", "  1: Diagnostic data sets"),
       QT_TRANSLATE_NOOP("QObject", "> 1: Diagnostic data sets              <")},
      {QT_TRANSLATE_NOOP("QObject", "  2: Node information"),
       QT_TRANSLATE_NOOP("QObject", "> 2: Node information                  <")},
      {QT_TRANSLATE_NOOP("QObject", "  3: Simulation"),
       QT_TRANSLATE_NOOP("QObject", "> 3: Simulation                        <")}}},
    {{54, 55, 56},
     {key(QT_TRANSLATE_NOOP("QObject", "Temperatures/SW/Inching  Loco ")), kLoco},
     {{QT_TRANSLATE_NOOP("QObject", "  1: Traction motor temperatures"),
       QT_TRANSLATE_NOOP("QObject", "> 1: Traction motor temperatures       <")},
      {QT_TRANSLATE_NOOP("QObject", "  2: Software versions"),
       QT_TRANSLATE_NOOP("QObject", "> 2: Software versions                 <")},
      {QT_TRANSLATE_NOOP("QObject", "  3: Inching mode information"),
       QT_TRANSLATE_NOOP("QObject", "> 3: Inching mode information          <")}}},
};

// The sub-system status pages, SS01 to SS19: each key is 35 columns, so the state's
// character stands in column 36. Two sets of ids show the same pages.
const char *const kSubsystemKeys[] = {
    QT_TRANSLATE_NOOP("QObject", "SS01: Main power                   "),
    QT_TRANSLATE_NOOP("QObject", "SS02: Traction bogie 1             "),
    QT_TRANSLATE_NOOP("QObject", "SS03: Traction bogie 2             "),
    QT_TRANSLATE_NOOP("QObject", "SS04: Harmonic filter              "),
    QT_TRANSLATE_NOOP("QObject", "SS05: Hotel load                   "),
    QT_TRANSLATE_NOOP("QObject", "SS06: Aux. converter 1             "),
    QT_TRANSLATE_NOOP("QObject", "SS07: Aux converter 2              "),
    QT_TRANSLATE_NOOP("QObject", "SS08: Aux converter 3              "),
    QT_TRANSLATE_NOOP("QObject", "SS09: Battery charger              "),
    QT_TRANSLATE_NOOP("QObject", "SS10: Brake system                 "),
    QT_TRANSLATE_NOOP("QObject", "SS11: Auxiliaries HB1              "),
    QT_TRANSLATE_NOOP("QObject", "SS12: Auxiliaries HB2              "),
    QT_TRANSLATE_NOOP("QObject", "SS13: Cab 1                        "),
    QT_TRANSLATE_NOOP("QObject", "SS14: Cab 2                        "),
    QT_TRANSLATE_NOOP("QObject", "SS15: Fire detection               "),
    QT_TRANSLATE_NOOP("QObject", "SS16: Speedometer                  "),
    QT_TRANSLATE_NOOP("QObject", "SS17: Processor FLG1               "),
    QT_TRANSLATE_NOOP("QObject", "SS18: Processor FLG2               "),
    QT_TRANSLATE_NOOP("QObject", "SS19: Trainbus                     "),
};
// With 19 keys, the first set covers ids 5 to 23 and the second covers ids 24 to 42.
constexpr unsigned int kFirstSubsystemSet = 5;
constexpr unsigned int kSecondSubsystemSet = 24;
// For example, id 30 lies in the second set and gives k = 6: key SS07 with the state of
// MVB_DDU_LOCO_SUB_System[6].
constexpr unsigned int kSubsystemPages = std::size(kSubsystemKeys);

// The four lines of screen `id`; false when it names none.
bool screenLines(unsigned int id, Lines &lines)
{
    // Pages, then menus, then sub-system ranges are searched. The ids in the three sources do not
    // overlap, so this order never changes which screen is found.
    for (const Page &page : kPages) {
        if (page.id == id) {
            // Page stores a C array and Lines is a std::array, so the four lines are copied
            // element by element.
            std::copy(std::begin(page.lines), std::end(page.lines), lines.begin());
            return true;
        }
    }
    for (const Menu &menu : kMenus) {
        for (int cursor = 0; cursor < 3; ++cursor) {
            if (menu.ids[cursor] != id)
                continue;
            lines[0] = menu.title;
            for (int entry = 0; entry < 3; ++entry) {
                const Menu::Entry &e = menu.entries[entry];
                // The entry becomes a line with one key. The remaining pieces are
                // value-initialised, so their kind is End, the enumerator with value 0.
                lines[entry + 1] = {key(entry == cursor ? e.cursor : e.plain)};
            }
            return true;
        }
    }
    for (unsigned int first : {kFirstSubsystemSet, kSecondSubsystemSet}) {
        if (id >= first && id < first + kSubsystemPages) {
            const unsigned int k = id - first;
            lines = {Line{kLoco, key(QT_TRANSLATE_NOOP("QObject", "                   Subsystem status"))},
                     Line{key(kSubsystemKeys[k]), status(MVB_DDU_LOCO_SUB_System[k])},
                     Line{},
                     Line{key(QT_TRANSLATE_NOOP("QObject", "<enter>: next,        <home>: main menu"))}};
            return true;
        }
    }
    // Any id outside every table lands here, and lines is left unwritten.
    return false;
}

// Pieces are appended left to right until the first End, and nothing after an End is read. A full
// line of eight pieces ends when the loop runs out.
QString compose(const Line &line)
{
    QString text;
    for (const Piece &piece : line) {
        switch (piece.kind) {
        case PieceKind::End:
            return text;
        case PieceKind::Key:
            // The context is "QObject", the same one the QT_TRANSLATE_NOOP marks use. Without an
            // installed translation, Qt returns the key text itself.
            text += QCoreApplication::translate("QObject", piece.text);
            break;
        case PieceKind::Literal:
            text += QLatin1String(piece.text);
            break;
        case PieceKind::Text:
            text += *piece.value;
            break;
        case PieceKind::Status:
            // Only the low 8 bits are kept. For example, code 321 gives 321 & 0xFF = 65, and code
            // -1 gives 255, each appended as a single character.
            text += QChar(ushort(*piece.code & 0xFF));
            break;
        case PieceKind::ReceivedLine1:
            text += pixyRawLine(pixy_charline1);
            break;
        }
    }
    return text;
}

// One step of the recognition: line 1 contains `title` (none: not tested) and line
// `otherLine` (0: none) contains `other`, case ignored. `keepsHeld`: a title without a
// cursor line keeps the screen recognised before, when there was one.
struct Recognition {
    // When title is null, contains() returns true, so the entry is decided by its other-line test
    // alone, as with the energy counter entries.
    const char *title;
    // The value is used directly as an index into the others array of compr_pixy. Only 0, 2, 3 and
    // 4 appear in the table.
    int otherLine;
    const char *other;
    int screen;
    bool keepsHeld;
};

// In the order tested: the first that holds decides. Cursor texts leave out the padding
// and the closing "<". The last block catches titles cut to their first four letters.
const Recognition kRecognitions[] = {
    {"Main menu", 2, "> 1: Vehicle diagnostics", 1, false},
    {"Main menu", 3, "> 2: Information train bus", 2, false},
    {"Main menu", 4, "> 3: Process information", 3, false},
    {"Main menu", 0, nullptr, 1, true},
    {"Vehicle diagnostics", 2, "> 1: Loco", 4, false},
    {"Vehicle diagnostics", 3, "> 2: Loco", 61, false},
    {"Vehicle diagnostics", 4, "> 3: Browse mode", 62, false},
    {"Vehicle diagnostics", 0, nullptr, 4, true},
    {"Train configuration", 0, nullptr, 45, false},
    {"Process information", 2, "> 1: Energy consumption", 46, false},
    {"Process information", 3, "> 2: Commissioning data", 47, false},
    {"Process information", 4, "> 3: Motor Temp. / Software / Inching", 48, false},
    {"Process information", 0, nullptr, 46, true},
    {nullptr, 2, "Energy counter", 49, false},
    {"Commissioning data", 2, "> 1: Diagnostic data sets", 50, false},
    {"Commissioning data", 3, "> 2: Node information", 51, false},
    {"Commissioning data", 4, "> 3: Simulation", 52, false},
    {"Commissioning data", 0, nullptr, 50, true},
    {"Node information", 0, nullptr, 53, false},
    {"Simulation mode", 0, nullptr, 60, false},
    {"Temperatures/SW/Inching", 2, "> 1: Traction motor temperatures", 54, false},
    {"Temperatures/SW/Inching", 3, "> 2: Software versions", 55, false},
    {"Temperatures/SW/Inching", 4, "> 3: Inching mode information", 56, false},
    {"Temperatures/SW/Inching", 0, nullptr, 54, true},
    {"Traction Motor Temperatures", 0, nullptr, 57, false},
    {"Software Versions:", 0, nullptr, 58, false},
    {"INCHING MODE active:", 0, nullptr, 59, false},
    {"Main", 0, nullptr, 1, false},
    {"Vehi", 0, nullptr, 4, false},
    {"Trai", 0, nullptr, 45, false},
    {"Proc", 0, nullptr, 46, false},
    {nullptr, 2, "Ener", 49, false},
    {"Comm", 0, nullptr, 50, false},
    {"Node", 0, nullptr, 53, false},
    {"Simu", 0, nullptr, 60, false},
    {"Temp", 0, nullptr, 54, false},
    {"Trac", 0, nullptr, 57, false},
    {"Soft", 0, nullptr, 58, false},
    {"INCH", 0, nullptr, 59, false},
};

// The match is a case-insensitive substring test, so padding, the closing "<" or any text around
// the searched text does not stop a match.
bool contains(const QString &line, const char *text)
{
    return !text || line.contains(QLatin1String(text), Qt::CaseInsensitive);
}

} // namespace

void pixy::Get_Pixy(unsigned int pixy_no_temp)
{
    Lines lines;
    // An unknown id returns before the lock is taken, so the built lines keep their previous text.
    if (!screenLines(pixy_no_temp, lines))
        return;
    // The piece table holds only addresses. The store values are read only inside compose, so the
    // lock covers exactly the reads.
    StoreLock lock;
    try {
        pixy_line1 = compose(lines[0]);
        pixy_line2 = compose(lines[1]);
        pixy_line3 = compose(lines[2]);
        pixy_line4 = compose(lines[3]);
    } catch (const std::exception &) {
        // Any std::exception is logged and swallowed. Lines assigned before the throw keep their
        // new text.
        qDebug().noquote() << "Pixy get Compare Catch";
    }
}

int pixy::compr_pixy()
{
    try {
        const QString *others[] = {nullptr, nullptr, &pixy_compr_line2, &pixy_compr_line3, &pixy_compr_line4};
        // Entries are tested in table order and the first match returns. Cursor entries come
        // before their menu's title-only entry, and full titles come before the four-letter ones.
        for (const Recognition &r : kRecognitions) {
            if (contains(pixy_compr_line1, r.title) && (r.otherLine == 0 || contains(*others[r.otherLine], r.other)))
                return r.keepsHeld && pixy_menu_id != 0 ? pixy_menu_id : r.screen;
        }
    } catch (const std::exception &) {
        qDebug().noquote() << "Pixy Compare Catch";
    }
    // Reached when no entry matches or after a caught exception. The caller treats 0 as no
    // recognised screen.
    return 0;
}

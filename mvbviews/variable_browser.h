#ifndef VARIABLE_BROWSER_H
#define VARIABLE_BROWSER_H

#include <QString>

// State of the process-variable browser that its filters and saved signal sets share.
// GUI thread only. The row total (Total_Table_Row_Variables) and the current row
// (Table_updown_Variables) live with the list globals (input_globals.h).

// At most this many rows ticked; a saved set holds at most this many signals.
constexpr int kMaxTickedRows = 20;

// Number of ticked rows, and the ticked rows as row + 1 in their slots (0: free slot).
extern int checked_count;
extern int checked_items[kMaxTickedRows];
// Current row after the last arrow move.
extern int Table_updown_old_Variables;
// 1 once the processor filter has been opened since the browser was entered.
extern int filter_flag;
// 1 while the live display was opened by "Display": its scratch set is written without
// the replace question.
extern int error_flg;

// The processor filter's remembered choice: entry k - 1 is 1 when box fcheck<k> was ticked.
extern int Filter_Check_State[20];
// The telegram filter's ticks: row + 1 of a ticked port in its slot, 0 free; their count.
extern int telegram_filter_checked_items[kMaxTickedRows];
extern int telegram_filter_checked_count;

// What the slot buttons of the load/save pop-up do: 1 load, 2 save.
extern int loadsave_selct;

// Columns of the browser table: the tick box, the seven descriptor fields.
enum VariableColumn {
    VarTick = 0,
    VarTelegram = 1,
    VarSignalName = 2,
    VarType = 3,
    VarMember = 4,
    VarPort = 5,
    VarByteOffset = 6,
    VarBitOffset = 7,
    VarColumns = 8,
};

// Records a tick of row value `value` (row + 1) in the first free of the 20 slots, or
// finds it recorded already; false, and nothing recorded, when all 20 are used.
bool takeTickSlot(int *slotTable, int &count, int value);
// Frees the first slot that holds `value`, if any.
void freeTickSlot(int *slotTable, int &count, int value);

// The sheet of the browser's table and the telegram filter's list, with the indicator's
// own border rules; the tick picture as sheetWithPictures() gives it.
QString variableTableSheet(const QString &indicatorBorder);

#endif // VARIABLE_BROWSER_H

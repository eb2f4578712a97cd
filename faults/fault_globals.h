#ifndef FAULT_GLOBALS_H
#define FAULT_GLOBALS_H

#include <QByteArray>
#include <QString>

// State of the fault and information messages and of the message browser. GUI thread only.

// Locomotive of the message on show: 0 none, 1 this one, 2 the second one.
extern int fault_choice;
// The tick's change copies of the message numbers; setting the first back to 10 makes the
// next tick raise this locomotive's current number again.
extern int MVB_DDU_Fault_No_old;
extern int MVB_DDU_Fault2_No_old;
extern int MVB_DDU_Info_No_old;

// Message browser: 1 when the last loading listed nothing, the rows listed, the
// highlighted row and its copy set by the moves.
extern int sub_flag;
extern int Total_Table_Row_Fault;
extern int Table_updown_Fault;
extern int Table_updown_old_Fault;
// True while a list moves its own highlight: the cell clicks and scroll-bar moves that
// the move itself causes are then ignored. Shared by the scrolling lists.
extern bool updown_check;

// The fault log of the current run, below the data root.
QString faultLogPath();
// Largest log the program reads back, about 20000 messages: a larger file is no log of
// one run.
constexpr qint64 kMaxFaultLogBytes = 8 * 1024 * 1024;
// The log file at `path` as the browser and an append read it; empty when there is none.
// `readable` is false when the file exists but cannot be read, is larger than
// kMaxFaultLogBytes or nests too deep (told in one debug line).
QByteArray readFaultLogFile(const QString &path, bool *readable);
// The log as the message browser lists it: the file while it took every message of this
// run, else this run's messages as the program kept them (the file may hold an earlier
// run's messages when the partition is full or read-only).
QByteArray runFaultLogContent();

#endif // FAULT_GLOBALS_H

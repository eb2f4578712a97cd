#ifndef DIAG_GLOBALS_H
#define DIAG_GLOBALS_H

// State of the diagnosis record pages. GUI thread only.

// True while a list page moves its own highlight, so that the list's cell-click and
// scroll-bar slots ignore the signals those moves cause. Shared with the message browser,
// whose globals define it.
extern bool updown_check;
// 1: the last load found no record of the chosen processor.
extern int diag_flag;
// 1: the processor page clears its radio buttons the next time it is built.
extern int diag_radio_checked;

// Where the DDS details file lies below the data root.
extern const char *const kDdsDetailsFile;

class QTableWidget;
// The look the scrolled lists share (event and record lists, MVB monitors and browser):
// no focus, no selection, no row headers, no horizontal scroll bar, wrapped cells.
void applyListLook(QTableWidget *table);

#endif // DIAG_GLOBALS_H

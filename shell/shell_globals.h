#ifndef SHELL_GLOBALS_H
#define SHELL_GLOBALS_H

// Globals of the main window that the shell keeps: screen numbers, the home layout, the
// message box's state, the tick's timers. All start at zero; GUI thread only.

class QTimer;

// Screen or pop-up on show (Screen_ID_enum) and the one to return to.
extern int screen_id;
extern int screen_id_old;
// Home layout in force: 0 the classic home screen, 1 the full-screen layout.
extern int screen_toggle;
// The 500 ms GUI tick; a child of the main window.
extern QTimer *timer1;
// Language in force: 0 English, 1 Hindi.
extern int DDU_Language_Select;
// 1 while the message box asks a yes-or-no question.
extern int Dialog_Box_YESNO_Enable;
// Restart pending on the message box's OK: 1 calibration asked, 2 the next OK quits
// and restarts the board.
extern int masterslave_flag;
// 1 while the message box asks whether to replace a saved signal set: its YES writes the
// set (set by the signal-set save, cleared by YES and NO).
extern int confirm_flag;
// A fault message is on show; the layout toggle stays disabled meanwhile.
extern bool DDU_Loco_Fault_Present;
// The brightness pop-up is shown, and the ticks since the last brightness report.
extern bool Brightness_Panel_Enable;
extern int brightness_timeout;
// Ticks spent outside the maintenance pages while maintenance access is open.
extern int timer_increment;

#endif // SHELL_GLOBALS_H

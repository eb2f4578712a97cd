#ifndef INPUT_GLOBALS_H
#define INPUT_GLOBALS_H

// State of the keypad and touch-panel lines and of the key navigation. GUI thread only:
// the ready-read slots, the tick and the screen openers all run in the event loop.
// Serial_Step, key_pressure_max, we_are_in_home and key_press_count live with the other
// main-window globals (mainwindow_globals.h).

// Keypad receive ring: positions 0 to 999; empty when the tail equals the head.
constexpr int kKeypadRingSize = 1000;
extern unsigned char RX_COM4_Data[kKeypadRingSize];
extern int RX_COM4_HR_Count;
extern int RX_COM4_TL_Count;
// Key code field of the keypad frame being read, ended by a NUL byte.
extern char temp_serial[500];

// Touch receive ring: positions 0 to 990.
constexpr int kTouchRingSize = 991;
extern unsigned char RX_COM5_Data[1000];
extern int RX_COM5_HR_Count;
extern int RX_COM5_TL_Count;
// Touch frame being read: 1 while inside a frame; its first nine bytes and their count.
extern int Serial_Steptouch;
extern unsigned char touchdata[10];
extern int touchindex;
// Touch lock-out: while not 0, decoded touches are dropped; a hit sets key_pressure_max.
extern int key_pressure;

// Pending keys, one per keypad key, cleared together after every navigation step.
extern bool Keyboard_ESC_Pressed;
extern bool Keyboard_Home_Pressed;
extern bool Keyboard_Menu_Pressed;
extern bool Keyboard_Pixy_Clear_Pressed;
extern bool Keyboard_Pixy_Brightness_Pressed;
extern bool Keyboard_Pixy_Brightness_UP_Pressed;
extern bool Keyboard_Pixy_Brightness_Down_Pressed;
extern bool Keyboard_UP_Pressed;
extern bool Keyboard_Down_Pressed;
extern bool Keyboard_Enter_Pressed;
extern bool Keyboard_Pixy_Home_Pressed;
extern bool Keyboard_Pixy_UP_Pressed;
extern bool Keyboard_Pixy_Down_Pressed;
extern bool Keyboard_Pixy_Enter_Pressed;

// Ring holding the focus (1 to 3) and its first and last position.
extern int key_menu_no;
extern int key_min;
extern int key_max;
// Driver-menu page handled last, so that going back focuses its entry again.
extern int key_Menu_ID_old;
// Selected tab of a three-tab group: 1 to 3, 0 none.
extern int key_press_select_key;

// Last brightness level reported by the keypad (1 to 7), and whether it was automatic.
extern int Brightness_Step;
extern bool Brightness_Automatic_Enable;

// Current row and row count of the long lists that the scroll columns page through.
// The telegram list's current row is Table_updown_Telegram (mvb_monitor.h), which the
// bus thread reads; the telegram filter list counts port_buffer_count rows.
extern int Table_updown_Freshness;
extern int Total_Table_Row_Freshness;
extern int Total_Table_Row_Telegram;
extern int Table_updown_Variables;
extern int Total_Table_Row_Variables;
extern int Table_updown_filtertelegram;
extern int Table_updown_DDS;
extern int Total_Table_Row_DDS;

#endif // INPUT_GLOBALS_H

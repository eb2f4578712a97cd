#include "shell_globals.h"

#include "file_thread.h"

int screen_id = 0;
int screen_id_old = 0;
int screen_toggle = 0;
QTimer *timer1 = nullptr;
int DDU_Language_Select = 0;
int Dialog_Box_YESNO_Enable = 0;
int masterslave_flag = 0;
bool DDU_Loco_Fault_Present = false;
bool Brightness_Panel_Enable = false;
int brightness_timeout = 0;
int timer_increment = 0;

// Made with the other shared objects, so that it exists before main.
file_thread *filethread = new file_thread;

/*
 * Defines the keypad, touch and navigation globals declared in input_globals.h, each starting at
 * zero or false, so both rings start with head equal to tail.
 */
#include "input_globals.h"

// Sized by kKeypadRingSize, so the array and the ring's wrap point share one constant.
unsigned char RX_COM4_Data[kKeypadRingSize];
int RX_COM4_HR_Count = 0;
int RX_COM4_TL_Count = 0;
char temp_serial[500];

unsigned char RX_COM5_Data[1000];
int RX_COM5_HR_Count = 0;
int RX_COM5_TL_Count = 0;
int Serial_Steptouch = 0;
unsigned char touchdata[10];
int touchindex = 0;
int key_pressure = 0;

bool Keyboard_ESC_Pressed = false;
bool Keyboard_Home_Pressed = false;
bool Keyboard_Menu_Pressed = false;
bool Keyboard_Pixy_Clear_Pressed = false;
bool Keyboard_Pixy_Brightness_Pressed = false;
bool Keyboard_Pixy_Brightness_UP_Pressed = false;
bool Keyboard_Pixy_Brightness_Down_Pressed = false;
bool Keyboard_UP_Pressed = false;
bool Keyboard_Down_Pressed = false;
bool Keyboard_Enter_Pressed = false;
bool Keyboard_Pixy_Home_Pressed = false;
bool Keyboard_Pixy_UP_Pressed = false;
bool Keyboard_Pixy_Down_Pressed = false;
bool Keyboard_Pixy_Enter_Pressed = false;

int key_menu_no = 0;
int key_min = 0;
int key_max = 0;
int key_Menu_ID_old = 0;
int key_press_select_key = 0;

int Brightness_Step = 0;
bool Brightness_Automatic_Enable = false;

int Table_updown_Freshness = 0;
int Total_Table_Row_Freshness = 0;
int Total_Table_Row_Telegram = 0;
int Table_updown_Variables = 0;
int Total_Table_Row_Variables = 0;
int Table_updown_filtertelegram = 0;
int Table_updown_DDS = 0;
int Total_Table_Row_DDS = 0;

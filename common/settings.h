#ifndef SETTINGS_H
#define SETTINGS_H

#include <QString>

// Run-time settings of the display, read once from the environment on first use.
// Each one defaults to the value of the board.
namespace DduSettings {

// Data root that stands for /home/mox in every path of the system (DDU_HOME).
QString home();
// `relative` below the data root, e.g. dataPath("file/master/DDU.xml").
QString dataPath(const QString &relative);
// Serial line of the MVB controller's interface unit (DDU_SIU_DEVICE).
QString siuDevice();
// Serial line of the keypad (DDU_KEYPAD_DEVICE).
QString keypadDevice();
// Serial line of the touch panel (DDU_TOUCH_DEVICE).
QString touchDevice();
// Serial line to the Pixy text display (DDU_PIXY_DEVICE); empty means the display has no
// such link and its keys are not sent.
QString pixyDevice();
// Block device of the USB stick of the software update (DDU_USB_DEVICE).
QString usbDevice();
// Folder the USB stick is mounted on during one update or transfer (DDU_MOUNT_POINT);
// by default file/pendrive below the data root.
QString mountPoint();
// Block device of the micro SD card (DDU_SD_DEVICE).
QString sdDevice();
// Real-time clock device that the set clock is copied into (DDU_RTC_DEVICE).
QString rtcDevice();
// Folder of the board's shell programs (reboot, date, ...) (DDU_BIN_DIR); empty means
// the normal search path.
QString binDir();
// Longest wait, in milliseconds, for the mount or the unmount of the USB stick
// (DDU_MOUNT_LIMIT_MS).
int mountLimitMs();
// Longest wait, in milliseconds, for the trial run of a new program from the stick
// (DDU_TRIAL_LIMIT_MS).
int trialLimitMs();

} // namespace DduSettings

#endif // SETTINGS_H

/*
 * Reads every setting of the display from the environment once, into one function-local static
 * record, and hands them out through the DduSettings accessors. A text setting that is unset or
 * empty takes the board's value, except the Pixy line, the bin folder and the mount point, which
 * then stay empty; mountPoint() turns an empty one into file/pendrive below the data root. A limit
 * takes only a positive whole number.
 */
#include "settings.h"

#include <QtGlobal>

namespace {

// Filled by position in settings(), so the fields must keep the order of the values there.
struct Settings {
    QString home;
    QString siuDevice;
    QString keypadDevice;
    QString touchDevice;
    QString pixyDevice;
    QString binDir;
    QString usbDevice;
    QString mountPoint;
    QString sdDevice;
    QString rtcDevice;
    int mountLimitMs;
    int trialLimitMs;
};

QString fromEnvironment(const char *name, const char *boardDefault)
{
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? QString::fromLatin1(boardDefault) : value;
}

// A limit that is not a positive number of milliseconds leaves the board's.
int limitFromEnvironment(const char *name, int boardDefault)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    // E.g. DDU_MOUNT_LIMIT_MS set to 0, -5 or abc gives 20000.
    return ok && value > 0 ? value : boardDefault;
}

const Settings &settings()
{
    // Thread-safe one-time initialisation: the bus thread and the GUI thread both ask.
    static const Settings s{
        fromEnvironment("DDU_HOME", "/home/mox"),
        fromEnvironment("DDU_SIU_DEVICE", "/dev/ttyO3"),
        fromEnvironment("DDU_KEYPAD_DEVICE", "/dev/ttyO4"),
        fromEnvironment("DDU_TOUCH_DEVICE", "/dev/ttyO5"),
        qEnvironmentVariable("DDU_PIXY_DEVICE"),
        qEnvironmentVariable("DDU_BIN_DIR"),
        fromEnvironment("DDU_USB_DEVICE", "/dev/sda1"),
        qEnvironmentVariable("DDU_MOUNT_POINT"),
        fromEnvironment("DDU_SD_DEVICE", "/dev/mmcblk0p1"),
        fromEnvironment("DDU_RTC_DEVICE", "/dev/rtc0"),
        limitFromEnvironment("DDU_MOUNT_LIMIT_MS", 20000),
        limitFromEnvironment("DDU_TRIAL_LIMIT_MS", 10000),
    };
    return s;
}

} // namespace

namespace DduSettings {

QString home() { return settings().home; }

QString dataPath(const QString &relative)
{
    return home() + QLatin1Char('/') + relative;
}

QString siuDevice() { return settings().siuDevice; }
QString keypadDevice() { return settings().keypadDevice; }
QString touchDevice() { return settings().touchDevice; }
QString pixyDevice() { return settings().pixyDevice; }
QString binDir() { return settings().binDir; }
QString usbDevice() { return settings().usbDevice; }
QString sdDevice() { return settings().sdDevice; }

QString mountPoint()
{
    const QString &configured = settings().mountPoint;
    // E.g. with DDU_HOME=/tmp/d and no DDU_MOUNT_POINT this is /tmp/d/file/pendrive.
    return configured.isEmpty() ? dataPath(QStringLiteral("file/pendrive")) : configured;
}
QString rtcDevice() { return settings().rtcDevice; }
int mountLimitMs() { return settings().mountLimitMs; }
int trialLimitMs() { return settings().trialLimitMs; }

} // namespace DduSettings

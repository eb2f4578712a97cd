#ifndef INPUTLINE_SIMULATOR_H
#define INPUTLINE_SIMULATOR_H

#include "pty_line.h"

#include <QByteArray>
#include <QString>

// Stands in for the cab keypad and the touch-panel controller. It owns two
// pseudo-terminals; the display opens their slave sides as its keypad and touch devices
// and the simulator writes the devices' frames into the master sides:
//   keypad  "$" [prefix] "," code ","          e.g. "$,08," (UP)
//   touch   A1 xh xl yh yl 41                  7-bit halves of the 11-bit raw X and Y,
//                                              Y counted from the bottom of the panel
// Write only while the display has its side open; a pty paces nothing, so bytes arrive
// as fast as they are written. Not thread-safe: one thread drives it.
class InputLineSimulator
{
public:
    InputLineSimulator() = default;
    ~InputLineSimulator();
    InputLineSimulator(const InputLineSimulator &) = delete;
    InputLineSimulator &operator=(const InputLineSimulator &) = delete;

    // Opens both terminals; each non-empty link path becomes a symlink to the slave side
    // (an existing symlink there is replaced, any other file is left alone and fails).
    bool start(const QString &keypadLink = QString(), const QString &touchLink = QString());
    void stop();
    QString keypadPath() const { return m_keypad.slavePath(); }
    QString touchPath() const { return m_touch.slavePath(); }

    bool writeKeypad(const QByteArray &bytes) { return m_keypad.write(bytes); }
    bool writeTouch(const QByteArray &bytes) { return m_touch.write(bytes); }
    bool pressKey(const QByteArray &code) { return writeKeypad(keyFrame(code)); }
    bool touch(int x, int y) { return writeTouch(touchFrame(x, y)); }

    static QByteArray keyFrame(const QByteArray &code);
    // The frame of raw panel values (0 to 2047 each).
    static QByteArray rawTouchFrame(int rawX, int rawY);
    // The frame whose position the display computes as (x, y), 0 <= x <= 1056, 0 <= y <= 767.
    static QByteArray touchFrame(int x, int y);

private:
    PtyLine m_keypad;
    PtyLine m_touch;
};

#endif // INPUTLINE_SIMULATOR_H

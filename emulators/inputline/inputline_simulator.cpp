#include "inputline_simulator.h"

#include <cmath>

InputLineSimulator::~InputLineSimulator()
{
    stop();
}

bool InputLineSimulator::start(const QString &keypadLink, const QString &touchLink)
{
    if (m_keypad.open(keypadLink) && m_touch.open(touchLink))
        return true;
    stop();
    return false;
}

void InputLineSimulator::stop()
{
    m_keypad.close();
    m_touch.close();
}

QByteArray InputLineSimulator::keyFrame(const QByteArray &code)
{
    return "$," + code + ",";
}

QByteArray InputLineSimulator::rawTouchFrame(int rawX, int rawY)
{
    const char frame[] = {char(0xA1), char((rawX >> 7) & 0x7F), char(rawX & 0x7F),
                          char((rawY >> 7) & 0x7F), char(rawY & 0x7F), char(0x41)};
    return QByteArray(frame, sizeof frame);
}

QByteArray InputLineSimulator::touchFrame(int x, int y)
{
    // The display computes x = X / 1.9375 and y = (2047 - Y) * 0.375, both truncated:
    // the smallest raw value that reaches the pixel gives exactly that pixel.
    const int rawX = int(std::ceil(x * 1.9375));
    const int rawY = 2047 - int(std::ceil(y / 0.375));
    return rawTouchFrame(rawX, rawY);
}

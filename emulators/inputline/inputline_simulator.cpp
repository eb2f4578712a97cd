#include "inputline_simulator.h"

#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#include <cerrno>
#include <cmath>
#include <cstring>

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

InputLineSimulator::~InputLineSimulator()
{
    stop();
}

bool InputLineSimulator::start(const QString &keypadLink, const QString &touchLink)
{
    if (open(m_keypad, keypadLink) && open(m_touch, touchLink))
        return true;
    stop();
    return false;
}

void InputLineSimulator::stop()
{
    close(m_keypad);
    close(m_touch);
}

bool InputLineSimulator::open(Line &line, const QString &link)
{
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    char name[128];
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0
        || ptsname_r(master, name, sizeof name) != 0) {
        qWarning("inputline: no pseudo-terminal: %s", std::strerror(errno));
        if (master >= 0)
            ::close(master);
        return false;
    }
    // Frame bytes such as 0x0A, 0x0D and 0xA1 must pass untouched.
    termios raw{};
    tcgetattr(master, &raw);
    cfmakeraw(&raw);
    tcsetattr(master, TCSANOW, &raw);
    line.master = master;
    line.slavePath = QString::fromLocal8Bit(name);
    if (link.isEmpty())
        return true;
    const QByteArray linkPath = QFile::encodeName(link);
    const QFileInfo existing(link);
    if (existing.isSymLink())
        ::unlink(linkPath.constData());
    else if (existing.exists()) {
        qWarning("inputline: %s exists and is not a link", qPrintable(link));
        return false;
    }
    if (::symlink(name, linkPath.constData()) != 0) {
        qWarning("inputline: cannot link %s: %s", qPrintable(link), std::strerror(errno));
        return false;
    }
    line.link = link;
    return true;
}

void InputLineSimulator::close(Line &line)
{
    if (!line.link.isEmpty() && QFileInfo(line.link).isSymLink())
        ::unlink(QFile::encodeName(line.link).constData());
    if (line.master >= 0)
        ::close(line.master);
    line = Line();
}

bool InputLineSimulator::writeAll(int fd, const QByteArray &bytes)
{
    if (fd < 0)
        return false;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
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

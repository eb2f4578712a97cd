/*
 * Owns one pseudo-terminal: its master descriptor, the slave's path and an optional symlink to it.
 * open() first drops any earlier terminal, close() removes the link and the master, write() hands
 * over every byte and read() drains what arrives.
 */
#include "pty_line.h"

#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

PtyLine::~PtyLine()
{
    close();
}

bool PtyLine::open(const QString &link)
{
    close();
    // The display can open the slave only after grantpt and unlockpt; ptsname_r writes its path
    // into name.
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    char name[128];
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0
        || ptsname_r(master, name, sizeof name) != 0) {
        qWarning("pty: no pseudo-terminal: %s", std::strerror(errno));
        if (master >= 0)
            ::close(master);
        return false;
    }
    // Frame bytes such as 0x0A, 0x0D and 0xA1 must pass untouched.
    termios raw{};
    tcgetattr(master, &raw);
    cfmakeraw(&raw);
    tcsetattr(master, TCSANOW, &raw);
    m_master = master;
    m_slavePath = QString::fromLocal8Bit(name);
    if (link.isEmpty())
        return true;
    const QByteArray linkPath = QFile::encodeName(link);
    const QFileInfo existing(link);
    // Only a symlink is removed; if the link cannot be made, the master stays open until close().
    if (existing.isSymLink())
        ::unlink(linkPath.constData());
    else if (existing.exists()) {
        qWarning("pty: %s exists and is not a link", qPrintable(link));
        return false;
    }
    if (::symlink(name, linkPath.constData()) != 0) {
        qWarning("pty: cannot link %s: %s", qPrintable(link), std::strerror(errno));
        return false;
    }
    m_link = link;
    return true;
}

void PtyLine::close()
{
    if (!m_link.isEmpty() && QFileInfo(m_link).isSymLink())
        ::unlink(QFile::encodeName(m_link).constData());
    if (m_master >= 0)
        ::close(m_master);
    m_master = -1;
    m_slavePath.clear();
    m_link.clear();
}

bool PtyLine::write(const QByteArray &bytes)
{
    if (m_master < 0)
        return false;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(m_master, bytes.constData() + done, size_t(bytes.size() - done));
        // A short write goes on from where it stopped; EINTR retries, zero or another error fails.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

QByteArray PtyLine::read(int waitMs)
{
    QByteArray bytes;
    if (m_master < 0)
        return bytes;
    pollfd fd{m_master, POLLIN, 0};
    // Only the first poll waits: e.g. waitMs 1000 and a frame arriving after 200 ms returns it at
    // about 200 ms, once no further byte waits.
    int timeout = waitMs;
    while (::poll(&fd, 1, timeout) > 0 && (fd.revents & POLLIN)) {
        char chunk[256];
        const ssize_t n = ::read(m_master, chunk, sizeof chunk);
        if (n <= 0)
            break;
        bytes.append(chunk, n);
        timeout = 0;
    }
    return bytes;
}

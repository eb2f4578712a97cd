#ifndef INPUTLINE_TEST_MAIN_H
#define INPUTLINE_TEST_MAIN_H

#include "ddu_test_main.h"
#include "inputline_simulator.h"

#include <QDir>
#include <QFileInfo>
#include <QSerialPort>

#include <sys/ioctl.h>
#include <unistd.h>

// The other processes that hold the terminal at `device` open: one that reads it beside
// the test's own port takes bytes from it.
inline QString otherHolders(const QString &device)
{
    const QString terminal = QFileInfo(device).canonicalFilePath();
    QStringList holders;
    const QString self = QString::number(::getpid());
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (pid == self || !pid.front().isDigit())
            continue;
        const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
        for (const QFileInfo &fd : fds.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
            if (fd.symLinkTarget() != terminal)
                continue;
            QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
            const QByteArray name = comm.open(QIODevice::ReadOnly) ? comm.readAll().trimmed() : QByteArray();
            holders << QStringLiteral("%1 (%2)").arg(pid, QString::fromLocal8Bit(name));
            break;
        }
    }
    return holders.isEmpty() ? QString() : QStringLiteral("; also open in ") + holders.join(QStringLiteral(", "));
}

// Starts the simulator with its keypad and touch lines linked where the test's
// environment names them, the links' folders made first.
inline bool startInputLines(InputLineSimulator &simulator)
{
    const QString keypad = qEnvironmentVariable("DDU_KEYPAD_DEVICE");
    const QString touch = qEnvironmentVariable("DDU_TOUCH_DEVICE");
    QDir().mkpath(QFileInfo(keypad).absolutePath());
    QDir().mkpath(QFileInfo(touch).absolutePath());
    return simulator.start(keypad, touch);
}

// Where the bytes written into a line are while the ring lacks some: still in the
// terminal (the port stopped reading), in the port (not handed on), or neither (taken
// from the line before the display's port could read them, by a process named here if
// it still holds the terminal).
inline QString undelivered(const QObject *window, const QString &device, int head, int expected)
{
    QString where = QStringLiteral("ring head at %1, not %2").arg(head).arg(expected);
    for (const QSerialPort *port : window->findChildren<QSerialPort *>()) {
        if (port->portName() != device)
            continue;
        int queued = -1;
        ::ioctl(int(port->handle()), FIONREAD, &queued);
        where += QStringLiteral("; %1 bytes wait in the terminal, %2 in the port").arg(queued).arg(port->bytesAvailable());
    }
    where += otherHolders(device);
    return where;
}

// Main of a test program whose display reads its keypad and touch panel from the
// simulator. The lines must be in place before the display reads its settings, which may
// happen before main; `lines` is the test's pointer, set to the running simulator.
#define DDU_INPUTLINE_TEST_MAIN(TestClass, lines)                                                    \
    int main(int argc, char *argv[])                                                                 \
    {                                                                                                \
        InputLineSimulator simulator;                                                                \
        if (!startInputLines(simulator) || !dduTestEnvironmentReady())                               \
            return 2;                                                                                \
        lines = &simulator;                                                                          \
        QApplication app(argc, argv);                                                                \
        TestClass test;                                                                              \
        return QTest::qExec(&test, argc, argv);                                                      \
    }

#endif // INPUTLINE_TEST_MAIN_H

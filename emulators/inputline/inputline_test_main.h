#ifndef INPUTLINE_TEST_MAIN_H
#define INPUTLINE_TEST_MAIN_H

#include "ddu_test_main.h"
#include "inputline_simulator.h"

#include <QDir>
#include <QFileInfo>
#include <QSerialPort>

#include <sys/ioctl.h>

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
// from the line before the display's port could read them).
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

#ifndef DDU_TEST_MAIN_H
#define DDU_TEST_MAIN_H

#include "test_waits.h"

#include <QApplication>
#include <QFileInfo>
#include <QTest>

#include <cstdio>

// The window's child `name` of kind T; a test that names a widget the form lacks stops.
template <typename T = QWidget>
T *formWidget(const QObject *window, const QString &name)
{
    T *widget = window->findChild<T *>(name);
    if (!widget)
        qFatal("the form has no %s of that kind", qPrintable(name));
    return widget;
}

// Main of a test program. It refuses to run unless DDU_BIN_DIR names an existing folder
// (the recording fakes), so no test can start the board's real reboot, date or mount,
// and unless the environment names the three serial lines, so no test falls back to the
// board's devices. The settings may be read before main (by globals built from them),
// so they must come with the environment, as CTest gives them.
inline bool dduTestEnvironmentReady()
{
    const QString binDir = qEnvironmentVariable("DDU_BIN_DIR");
    if (binDir.isEmpty() || !QFileInfo(binDir).isDir()) {
        std::fprintf(stderr, "DDU_BIN_DIR must name the folder of the recording fakes\n");
        return false;
    }
    for (const char *line : {"DDU_SIU_DEVICE", "DDU_KEYPAD_DEVICE", "DDU_TOUCH_DEVICE"}) {
        if (qEnvironmentVariableIsEmpty(line)) {
            std::fprintf(stderr, "%s must name the test's stand-in of the serial line\n", line);
            return false;
        }
    }
    return true;
}

#define DDU_TEST_MAIN(TestClass)                 \
    int main(int argc, char *argv[])             \
    {                                            \
        if (!dduTestEnvironmentReady())          \
            return 2;                            \
        QApplication app(argc, argv);            \
        TestClass test;                          \
        return QTest::qExec(&test, argc, argv);  \
    }

#endif // DDU_TEST_MAIN_H

#ifndef DDU_EMULATOR_TEST_MAIN_H
#define DDU_EMULATOR_TEST_MAIN_H

#include "ddu_test_main.h"
#include "mvbc_emulator.h"

#include <unistd.h>

// Main of a test program whose display reaches the bus controller emulator. The settings
// are read before main, so the emulator's terminal is reached through a link at the path
// that the test's environment names as the interface unit's line. The test object is
// constructed with the emulator.
#define DDU_EMULATOR_TEST_MAIN(TestClass)                                                    \
    int main(int argc, char *argv[])                                                         \
    {                                                                                        \
        if (!dduTestEnvironmentReady())                                                      \
            return 2;                                                                        \
        MvbcEmulator emulator;                                                               \
        if (!emulator.start())                                                               \
            return 2;                                                                        \
        const QByteArray link = qgetenv("DDU_SIU_DEVICE");                                   \
        ::unlink(link.constData());                                                          \
        if (::symlink(emulator.slavePath().toLocal8Bit().constData(), link.constData()) != 0) \
            return 2;                                                                        \
        QApplication app(argc, argv);                                                        \
        TestClass test(emulator);                                                            \
        return QTest::qExec(&test, argc, argv);                                              \
    }

#endif // DDU_EMULATOR_TEST_MAIN_H

#ifndef EMULATOR_TEST_MAIN_H
#define EMULATOR_TEST_MAIN_H

#include "ddu_test_main.h"
#include "emulator_waits.h"
#include "mvb_startup.h"
#include "mvbc_emulator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Links the interface unit's line that the test's environment names to the emulator's
// terminal, the link's folder made first.
inline bool linkEmulatorLine(MvbcEmulator &emulator)
{
    const QByteArray link = qgetenv("DDU_SIU_DEVICE");
    QDir().mkpath(QFileInfo(QString::fromLocal8Bit(link)).absolutePath());
    return emulator.linkTerminal(QFile::decodeName(link));
}

// Waits until the display has its controller in full operation. A set-up that fails at
// start (on a busy machine the line's first configuration may) is tried again a second
// later by the bus thread.
inline bool busComesUp(const MvbcEmulator &emulator)
{
    return waitWhileExchanging(emulator, [] { return MVB_HW_Enable == 0; });
}

// Main of a test program whose display talks to the bus controller emulator. The
// settings are read before main, so the emulator's terminal is reached through the link
// that the test's environment names as the interface unit's line. The test class takes
// the emulator in its constructor.
#define DDU_EMULATOR_TEST_MAIN(TestClass)                                                            \
    int main(int argc, char *argv[])                                                                 \
    {                                                                                                \
        if (!dduTestEnvironmentReady())                                                              \
            return 2;                                                                                \
        MvbcEmulator emulator;                                                                       \
        if (!emulator.start() || !linkEmulatorLine(emulator))                                        \
            return 2;                                                                                \
        QApplication app(argc, argv);                                                                \
        TestClass test(emulator);                                                                    \
        return QTest::qExec(&test, argc, argv);                                                      \
    }

#endif // EMULATOR_TEST_MAIN_H

#ifndef BUS_TEST_SUPPORT_H
#define BUS_TEST_SUPPORT_H

#include "bus_shared.h"
#include "emulator_waits.h"
#include "mvb_startup.h"
#include "mvbc_emulator.h"

#include <QCoreApplication>
#include <QVector>
#include <QTest>

// Starts the emulator, points the driver at it before anything reads the settings (they
// are read once per process), brings the controller up and runs the test object.
#define BUS_EMULATOR_TEST_MAIN(TestClass)                                          \
    int main(int argc, char *argv[])                                               \
    {                                                                              \
        QCoreApplication app(argc, argv);                                          \
        MvbcEmulator emulator;                                                     \
        if (!emulator.start())                                                     \
            return 1;                                                              \
        qputenv("DDU_SIU_DEVICE", emulator.slavePath().toLocal8Bit());             \
        MVB_HW_Enable = mvb_bringUp();                                             \
        if (MVB_HW_Enable != 0)                                                    \
            return 1;                                                              \
        TestClass test(&emulator);                                                 \
        return QTest::qExec(&test, argc, argv);                                    \
    }

// `count` words, all zero but those given as (word, value).
inline QVector<quint16> words(int count, std::initializer_list<QPair<int, quint16>> set = {})
{
    QVector<quint16> result(count, 0);
    for (const auto &w : set)
        result[w.first] = w.second;
    return result;
}

using Words = QVector<quint16>;
Q_DECLARE_METATYPE(Words)

// Passes a thread made since its life count, which wraps at 256, stood at `start`.
inline int passesSince(int start, int life)
{
    return (life - start + 256) % 256;
}

inline int busPassesSince(int start)
{
    return passesSince(start, DDU_MVB_Thread_Life);
}

// Waits, without a fixed sleep, until the bus thread has made `passes` more passes.
inline bool passesMade(int passes)
{
    int seen = DDU_MVB_Thread_Life;
    for (int made = 0; made < passes; ++made) {
        if (!QTest::qWaitFor([&] { return DDU_MVB_Thread_Life != seen; }, kHangMs))
            return false;
        seen = DDU_MVB_Thread_Life;
    }
    return true;
}

#endif // BUS_TEST_SUPPORT_H

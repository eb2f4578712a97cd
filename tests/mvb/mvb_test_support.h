#ifndef MVB_TEST_SUPPORT_H
#define MVB_TEST_SUPPORT_H

#include "mvbc_emulator.h"
#include "test_waits.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTest>

using Kind = MvbcEmulator::CommandKind;
using Command = MvbcEmulator::Command;
using Fault = MvbcEmulator::Fault;

// Collects every line written to the debug output while it lives.
class DebugLines
{
public:
    DebugLines()
    {
        collected().clear();
        m_previous = qInstallMessageHandler(collect);
    }
    ~DebugLines() { qInstallMessageHandler(m_previous); }
    QStringList lines() const { return collected(); }

private:
    static QStringList &collected()
    {
        static QStringList lines;
        return lines;
    }
    static void collect(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        collected().append(message);
    }
    QtMessageHandler m_previous = nullptr;
};

// The commands of a log split by exchange: one inner vector per exchange.
inline QVector<QVector<Command>> byExchange(const QVector<Command> &log)
{
    QVector<QVector<Command>> exchanges;
    for (const Command &command : log) {
        if (exchanges.isEmpty() || exchanges.last().first().exchange != command.exchange)
            exchanges.append(QVector<Command>());
        exchanges.last().append(command);
    }
    return exchanges;
}

// (address, value) of every command of one kind, in order.
inline QVector<QPair<int, int>> commandsOf(const QVector<Command> &log, Kind kind)
{
    QVector<QPair<int, int>> result;
    for (const Command &command : log) {
        if (command.kind == kind)
            result.append({command.address, command.value});
    }
    return result;
}

// Starts the emulator and points the driver at it before anything reads the settings
// (they are read once per process), then runs the test object given the emulator.
#define MVB_EMULATOR_TEST_MAIN(TestClass)                                          \
    int main(int argc, char *argv[])                                               \
    {                                                                              \
        QCoreApplication app(argc, argv);                                          \
        MvbcEmulator emulator;                                                     \
        if (!emulator.start())                                                     \
            return 1;                                                              \
        qputenv("DDU_SIU_DEVICE", emulator.slavePath().toLocal8Bit());             \
        TestClass test(&emulator);                                                 \
        return QTest::qExec(&test, argc, argv);                                    \
    }

#endif // MVB_TEST_SUPPORT_H

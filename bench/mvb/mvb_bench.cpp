// Cost of the driver's port operations on the serial interface unit line, measured
// against the emulated controller:
//  (a) exchanges and bytes per operation, against the fewest the frames allow;
//  (b) with the emulator pacing at 460800 baud 8O1, the time per operation against the
//      wire time of the bytes it moved, and the pseudo-terminal's own round trip.
// Prints a table; run it without arguments. The excess of a paced operation over its
// wire time, per exchange, is to be read against the pseudo-terminal's round trip.

#include "mvbc_emulator.h"

#include "mvb_startup.h"
#include "mvbapl.h"
#include "mvbc.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr int kFastRounds = 500;
constexpr int kPacedRounds = 200;
constexpr int kPingRounds = 5000;

struct Operation {
    const char *name;
    std::function<void()> run;
    int fewestExchanges;
    int fewestBytesOut;
    int fewestBytesIn;
};

// Frames of a port read: table entry (single read), PCS burst of three, data bursts of
// at most four words.
Operation portRead(quint16 logicalAddress, int fCode)
{
    const int words = 1 << fCode;
    const int bursts = (words + 3) / 4;
    Operation op{nullptr, nullptr, 2 + bursts, 3 + 9 + 3 * words, 3 + 7 + 2 * words + bursts};
    op.run = [logicalAddress, fCode] {
        UNSIGNED16 data[16];
        UNSIGNED16 age = 0;
        readProcessData(logicalAddress, UNSIGNED16(fCode), data, &age);
    };
    return op;
}

struct Measure {
    double exchanges;
    double bytesOut;
    double bytesIn;
    double microseconds;
};

Measure measure(MvbcEmulator &emulator, const std::function<void()> &run, int rounds)
{
    emulator.resetStatistics();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rounds; ++i)
        run();
    const double us = timer.nsecsElapsed() / 1000.0;
    const MvbcEmulator::Counters c = emulator.counters();
    return {double(c.exchanges) / rounds, double(c.bytesReceived) / rounds, double(c.bytesSent) / rounds,
            us / rounds};
}

// One byte there and back through a bare pseudo-terminal, echoed by a thread on the
// master side: what the line costs before any emulator or driver work.
double ptyRoundTripUs()
{
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    grantpt(master);
    unlockpt(master);
    const int slave = ::open(ptsname(master), O_RDWR | O_NOCTTY);
    termios raw{};
    tcgetattr(slave, &raw);
    cfmakeraw(&raw);
    tcsetattr(slave, TCSANOW, &raw);
    std::thread echo([master] {
        char byte = 0;
        for (int i = 0; i < kPingRounds; ++i) {
            if (::read(master, &byte, 1) != 1 || ::write(master, &byte, 1) != 1)
                return;
        }
    });
    QElapsedTimer timer;
    timer.start();
    char byte = 0x55;
    for (int i = 0; i < kPingRounds; ++i) {
        if (::write(slave, &byte, 1) != 1 || ::read(slave, &byte, 1) != 1)
            break;
    }
    const double us = timer.nsecsElapsed() / 1000.0 / kPingRounds;
    echo.join();
    ::close(slave);
    ::close(master);
    return us;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    MvbcEmulator emulator;
    if (!emulator.start())
        return 1;
    qputenv("DDU_SIU_DEVICE", emulator.slavePath().toLocal8Bit());

    QElapsedTimer timer;
    timer.start();
    if (mvb_bringUp() != 0) {
        std::fprintf(stderr, "mvb_bench: bring-up failed\n");
        return 1;
    }
    const MvbcEmulator::Counters setUp = emulator.counters();
    std::printf("Set-up (unpaced): %llu exchanges, %llu bytes out, %llu bytes in, %.0f ms; "
                "wire time at 460800 8O1 %.0f ms\n\n",
                setUp.exchanges, setUp.bytesReceived, setUp.bytesSent, timer.elapsed() * 1.0,
                (setUp.bytesReceived + setUp.bytesSent) * MvbcEmulator::kByteTimeUs / 1000.0);

    QVector<Operation> operations;
    const char *readNames[] = {"read F0", "read F1", "read F2", "read F3", "read F4"};
    for (int f = 0; f <= 4; ++f) {
        const quint16 port = quint16(200 + f);
        emulator.publish(port, QVector<quint16>(1 << f, 0x1234), 10);
        Operation op = portRead(port, f);
        op.name = readNames[f];
        operations.append(op);
    }
    // The display telegram: table entry, PCS words 0 and 1, four data words, PCS word 1.
    operations.append({"write F2", [] {
                           UNSIGNED16 telegram[4] = {1, 2, 3, 4};
                           writeProcessData(3015, 2, telegram);
                       },
                       8, 3 * 3 + 5 * 5, 3 * 3 + 5});
    // Age query: table entry, then PCS word 2.
    operations.append({"age F4", [] {
                           UNSIGNED16 age = 0;
                           getFreshnessCount(200 + 4, 4, &age);
                       },
                       2, 6, 6});
    for (const Operation &op : operations)
        op.run(); // configuration on first use is not part of the steady state

    std::printf("(a) Exchanges and bytes per operation (unpaced, %d rounds)\n", kFastRounds);
    std::printf("%-9s %10s %8s %10s %8s %10s %8s %10s\n", "operation", "exchanges", "fewest", "bytes out", "fewest",
                "bytes in", "fewest", "us/op");
    for (const Operation &op : operations) {
        const Measure m = measure(emulator, op.run, kFastRounds);
        std::printf("%-9s %10.2f %8d %10.1f %8d %10.1f %8d %10.1f\n", op.name, m.exchanges, op.fewestExchanges,
                    m.bytesOut, op.fewestBytesOut, m.bytesIn, op.fewestBytesIn, m.microseconds);
    }

    const double ping = ptyRoundTripUs();
    const Measure nop = measure(emulator, [] { siu_nopCommand(); }, kFastRounds);
    std::printf("\nPseudo-terminal round trip, one byte echoed: %.1f us; driver no-op exchange (unpaced): %.1f us\n",
                ping, nop.microseconds);

    emulator.setPaced(true);
    std::printf("\n(b) Paced at 460800 baud 8O1 (%.2f us a byte), %d rounds\n", MvbcEmulator::kByteTimeUs,
                kPacedRounds);
    std::printf("%-9s %10s %12s %8s %14s %8s %14s\n", "operation", "us/op", "wire us/op", "ratio", "fewest wire us",
                "ratio", "excess us/exch");
    for (const Operation &op : operations) {
        const Measure m = measure(emulator, op.run, kPacedRounds);
        const double wire = (m.bytesOut + m.bytesIn) * MvbcEmulator::kByteTimeUs;
        const double fewest = (op.fewestBytesOut + op.fewestBytesIn) * MvbcEmulator::kByteTimeUs;
        std::printf("%-9s %10.1f %12.1f %8.2f %14.1f %8.2f %14.1f\n", op.name, m.microseconds, wire,
                    m.microseconds / wire, fewest, m.microseconds / fewest, (m.microseconds - wire) / m.exchanges);
    }
    emulator.stop();
    return 0;
}

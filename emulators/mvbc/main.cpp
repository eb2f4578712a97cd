// Serves the serial interface unit of the MVB controller on a pseudo-terminal, so the
// display runs without the locomotive: mvbc_emulator [--paced] [--link <path>] [--scenario]

#include "mvbc_emulator.h"
#include "scenario.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstring>

#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};

void onTerminate(int)
{
    const char byte = 1;
    const ssize_t ignored = ::write(signalPipe[1], &byte, 1);
    (void)ignored;
}

// A symlink that stands for the board's device path; never replaces anything else.
bool makeLink(const QString &link, const QString &target)
{
    const QFileInfo existing(link);
    if (existing.isSymLink())
        ::unlink(QFile::encodeName(link).constData());
    else if (existing.exists()) {
        std::fprintf(stderr, "mvbc_emulator: %s exists and is not a link\n", qPrintable(link));
        return false;
    }
    if (::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) != 0) {
        std::fprintf(stderr, "mvbc_emulator: cannot link %s: %s\n", qPrintable(link), std::strerror(errno));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("MVB controller behind its serial interface unit, on a pseudo-terminal.");
    parser.addHelpOption();
    const QCommandLineOption paced("paced", "Answer at the real line rate (460800 baud, 8O1).");
    const QCommandLineOption link("link", "Make a symlink at <path> to the terminal.", "path");
    const QCommandLineOption scenario("scenario", "Publish the data of a locomotive on the move.");
    parser.addOptions({paced, link, scenario});
    parser.process(app);

    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return 1;
    QSocketNotifier terminate(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&terminate, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    std::signal(SIGTERM, onTerminate);
    std::signal(SIGINT, onTerminate);

    MvbcEmulator emulator;
    emulator.setPaced(parser.isSet(paced));
    if (!emulator.start())
        return 1;
    std::printf("%s\n", qPrintable(emulator.slavePath()));
    std::fflush(stdout);

    const QString linkPath = parser.value(link);
    if (!linkPath.isEmpty() && !makeLink(linkPath, emulator.slavePath()))
        return 1;

    QTimer steps;
    QElapsedTimer clock;
    ControlUnit controlUnit;
    clock.start();
    if (parser.isSet(scenario)) {
        QObject::connect(&steps, &QTimer::timeout,
                         [&] { publishScenarioStep(emulator, clock.elapsed() / 1000.0, {}, &controlUnit); });
        publishScenarioStep(emulator, 0.0, {}, &controlUnit);
        steps.start(100);
    }

    const int result = app.exec();
    // The link goes first: a display still reopening it must not reach the terminal
    // number that any program may take once this one is closed.
    if (!linkPath.isEmpty() && QFileInfo(linkPath).isSymLink())
        ::unlink(QFile::encodeName(linkPath).constData());
    emulator.stop();
    return result;
}

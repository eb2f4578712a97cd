// Stands in for the cab keypad and the touch panel on two pseudo-terminals, so the
// display runs without them:
//   inputline_simulator [--keypad-link <path>] [--touch-link <path>]
// It prints the two terminal paths and then reads commands from its standard input,
// one a line:
//   key <code>     a keypad frame, e.g. "key 08" (UP), "key 10" (Enter), "key 3M"
//   touch <x> <y>  a touch at screen pixel (x, y)
// It keeps the terminals open after the end of its input, until SIGINT or SIGTERM.

#include "inputline_simulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>

#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};

void onTerminate(int)
{
    const char byte = 1;
    const ssize_t ignored = ::write(signalPipe[1], &byte, 1);
    (void)ignored;
}

bool runCommand(InputLineSimulator &lines, const QString &command)
{
    const QStringList words = command.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return true;
    if (words.size() == 2 && words[0] == QLatin1String("key"))
        return lines.pressKey(words[1].toLatin1());
    if (words.size() == 3 && words[0] == QLatin1String("touch")) {
        bool okX = false;
        bool okY = false;
        const int x = words[1].toInt(&okX);
        const int y = words[2].toInt(&okY);
        return okX && okY && lines.touch(x, y);
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Cab keypad and touch panel on pseudo-terminals.");
    parser.addHelpOption();
    const QCommandLineOption keypadLink("keypad-link", "Make a symlink at <path> to the keypad terminal.", "path");
    const QCommandLineOption touchLink("touch-link", "Make a symlink at <path> to the touch terminal.", "path");
    parser.addOption(keypadLink);
    parser.addOption(touchLink);
    parser.process(app);

    InputLineSimulator lines;
    if (!lines.start(parser.value(keypadLink), parser.value(touchLink)))
        return 1;
    std::printf("keypad %s\ntouch %s\n", qPrintable(lines.keypadPath()), qPrintable(lines.touchPath()));
    std::fflush(stdout);

    // Leave through the event loop, so that the links go with the terminals.
    if (::pipe(signalPipe) != 0)
        return 1;
    std::signal(SIGINT, onTerminate);
    std::signal(SIGTERM, onTerminate);
    QSocketNotifier terminate(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&terminate, &QSocketNotifier::activated, &app, &QCoreApplication::quit);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[512];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            input.setEnabled(false);
            return;
        }
        pending.append(buffer, n);
        for (qsizetype end; (end = pending.indexOf('\n')) >= 0; pending.remove(0, end + 1)) {
            const QString command = QString::fromLocal8Bit(pending.left(end));
            if (!runCommand(lines, command))
                std::fprintf(stderr, "inputline: cannot send \"%s\"\n", qPrintable(command));
        }
    });
    return app.exec();
}

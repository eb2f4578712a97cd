// Stands in for the cab keypad and the touch panel on two pseudo-terminals, so the
// display runs without them:
//   inputline_simulator [--keypad-link <path>] [--touch-link <path>]
// It prints the two terminal paths and then reads commands from its standard input,
// one a line:
//   key <code>     a keypad frame, e.g. "key 08" (UP), "key 10" (Enter), "key 3M"
//   touch <x> <y>  a touch at screen pixel (x, y)

#include "inputline_simulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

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

    QTextStream in(stdin);
    QString line;
    while (in.readLineInto(&line)) {
        const QStringList words = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        bool ok = false;
        if (words.size() == 2 && words[0] == QLatin1String("key")) {
            ok = lines.pressKey(words[1].toLatin1());
        } else if (words.size() == 3 && words[0] == QLatin1String("touch")) {
            bool okX = false;
            bool okY = false;
            const int x = words[1].toInt(&okX);
            const int y = words[2].toInt(&okY);
            ok = okX && okY && lines.touch(x, y);
        } else if (words.isEmpty()) {
            continue;
        }
        if (!ok)
            std::fprintf(stderr, "inputline: cannot send \"%s\"\n", qPrintable(line));
    }
    return 0;
}

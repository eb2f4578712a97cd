// A display on which a maintainer presses "Set Date/Time" (with the clock as shown) and
// then, behind the maintenance code, "Restart". Started by tst_run_settings through the
// settings script of ./run.sh; a press that cannot be made ends it with status 2. If the
// restart leaves it running, it says so and ends with status 0.

#include "access_codes.h"
#include "ddu_test_main.h"
#include "mainwindow.h"

#include <QAbstractButton>
#include <QApplication>

#include <cstdio>

namespace {

void press(const MainWindow &window, const QString &name)
{
    auto *button = formWidget<QAbstractButton>(&window, name);
    if (!button->isVisible()) {
        std::fprintf(stderr, "run_presses: %s is not on the screen\n", qPrintable(name));
        std::exit(2);
    }
    button->click();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    MainWindow window;
    window.setGeometry(0, 0, 1024, 768);
    window.show();

    for (const char *name : {"process", "setdatetime", "set_datetime"})
        press(window, QLatin1String(name));

    press(window, QStringLiteral("maintenance"));
    for (const QChar digit : readAccessCodes(accessCodesPath()).maintenance)
        press(window, QStringLiteral("b_key") + digit);
    press(window, QStringLiteral("b_keyOK"));
    press(window, QStringLiteral("restart_button"));

    std::printf("display still running after Restart\n");
    return 0;
}

#include "font_config.h"
#include "mainwindow.h"
#include "mainwindow_globals.h"
#include "settings.h"
#include "usb_transfer.h"

#include <QApplication>
#include <QCursor>
#include <QStyleFactory>

#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    // The software update's trial run of a new program file: having started, its libraries
    // are loaded; it opens no device and no window.
    if (argc == 2 && std::strcmp(argv[1], "--check") == 0) {
        std::printf("%s %s\n", qPrintable(UsbTransfer::kProgramName), qPrintable(dduVersionText()));
        return 0;
    }
    // A software update cut short leaves its copy of a program, possibly as large as the
    // stick's file, which no one else removes.
    UsbTransfer::removeUnfinishedCopies(DduSettings::dataPath(UsbTransfer::kProgramName));
    // The screens are laid out for 1 pt = 1 px, as on the board's framebuffer.
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "72");
    useFontConfig(DduSettings::dataPath(QStringLiteral("fonts/fonts.conf")));

    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    MainWindow window;
    window.show();
    QApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
    return app.exec();
}

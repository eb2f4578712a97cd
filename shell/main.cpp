#include "mainwindow.h"
#include "settings.h"

#include <QApplication>
#include <QCursor>
#include <QFileInfo>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    // The screens are laid out for 1 pt = 1 px, as on the board's framebuffer.
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "72");
    // The style sheets name the board's font families; the data tree's font
    // configuration maps them onto installed fonts. Without the file the system's
    // configuration stays in force rather than none at all.
    const QString fontConfig = DduSettings::dataPath(QStringLiteral("fonts/fonts.conf"));
    if (qEnvironmentVariableIsEmpty("FONTCONFIG_FILE") && QFileInfo::exists(fontConfig))
        qputenv("FONTCONFIG_FILE", QFile::encodeName(fontConfig));

    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    MainWindow window;
    window.show();
    QApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
    return app.exec();
}

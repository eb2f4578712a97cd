#include "mvb_startup.h"

#include <QApplication>
#include <QCursor>
#include <QPixmap>
#include <QWidget>

int main(int argc, char *argv[])
{
    // The screens are laid out for 1 pt = 1 px, as on the board's framebuffer.
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "72");

    QApplication app(argc, argv);

    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setGeometry(0, 0, 1024, 768);
    if (MVB_SW_Enable == 1)
        MVB_HW_Enable = mvb_bringUp();

    window.show();
    QApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
    return app.exec();
}

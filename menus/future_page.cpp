#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "menu_pages.h"
#include "shell_globals.h"

namespace {

const QRect kFuturePage(175, 53, 674, 525);

// The title and the notice in each language: English 0, Hindi 1.
struct FutureLook {
    QRect title;
    QRect notice;
    const char *noticeStyle;
};
const FutureLook kFutureLooks[] = {
    {{440, 53, 531, 61}, {160, 250, 400, 30}, "font: 75 22pt Serif;color: rgb(200, 20, 6);"},
    {{450, 55, 531, 61}, {205, 250, 400, 40}, "font: 26pt Lohit-Devanagari;color: rgb(200, 20, 6);"},
};

} // namespace

// GUI thread. The page keeps the screen number and the keypad focus of the screen it
// was opened from.
void MainWindow::on_future_clicked() { future(); }

void MainWindow::future()
{
    const FutureLook &look = kFutureLooks[DDU_Language_Select == 1 ? 1 : 0];
    ui->Gmenu_future->raise();
    ui->Gmenu_future->setGeometry(kFuturePage);
    menu_backhome();
    ui->Gmenu_future->show();
    setMenuTitle(ui, tr("FUTURE"), look.title);
    ui->l_futnotimplement->setText(tr("NOT IMPLEMENTED PRESENTLY"));
    ui->l_futnotimplement->setStyleSheet(QLatin1String(look.noticeStyle));
    ui->l_futnotimplement->setGeometry(look.notice);
}

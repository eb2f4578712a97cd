// The mirror of the Pixy text display: its group of line labels and keys, and the four
// received lines shown on it and on the full-screen home screen, in Hindi through the
// screen builder. GUI thread only.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "default_var.h"
#include "picture.h"
#include "pixy.h"
#include "shell_globals.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace {

// The screen whose value lines are too long for the large Hindi font.
constexpr int kSoftwareVersionsScreen = 58;
const QString kHindiLineStyle =
    QStringLiteral("color: rgb(180,186,5);font: 24pt Lohit-Devanagari;background-color: rgba(0, 0, 0, 0);");
const QString kHindiSmallLineStyle =
    QStringLiteral("color: rgb(180,186,5);font: 20pt Lohit-Devanagari;background-color: rgba(0, 0, 0, 0);");
constexpr int kLineX = 30;
constexpr int kLineWidth = 550;
constexpr int kLineHeight = 40;
constexpr int kLineY[4] = {0, 50, 96, 142};

// The lines come from another unit: shown as they stand, never read as markup.
void showLines(QLabel *const (&labels)[4], const QString (&lines)[4])
{
    for (int i = 0; i < 4; ++i) {
        labels[i]->setTextFormat(Qt::PlainText);
        labels[i]->setText(lines[i]);
    }
}

} // namespace

void MainWindow::pixy()
{
    ui->Gpixy->show();
    ui->Gpixy->raise();
    ui->Gpixy->setGeometry(175, 581, 846, 184);
    QLabel *const english[] = {ui->line1, ui->line2, ui->line3, ui->line4};
    QLabel *const hindi[] = {ui->line1_hindi, ui->line2_hindi, ui->line3_hindi, ui->line4_hindi};
    for (int i = 0; i < 4; ++i) {
        english[i]->setGeometry(kLineX, kLineY[i], kLineWidth, kLineHeight);
        hindi[i]->setGeometry(kLineX, kLineY[i], kLineWidth, kLineHeight);
    }
    ui->pixy_up->setGeometry(680, 10, 75, 50);
    ui->pixy_dwn->setGeometry(680, 120, 75, 50);
    ui->pixy_home->setGeometry(600, 65, 75, 50);
    ui->pixy_clr->setGeometry(680, 65, 75, 50);
    ui->pixy_entr->setGeometry(760, 65, 75, 50);
    ui->pixy_up->setIcon(QIcon(dduPixmap(Dir_rms_img_ArrowSmallUp)));
    ui->pixy_dwn->setIcon(QIcon(dduPixmap(Dir_rms_img_ArrowSmallDown)));
}

void MainWindow::pixy_fun()
{
    pixy_seprate();
}

void MainWindow::pixy_seprate()
{
    const QString received[4] = {pixyRawLine(pixy_charline1), pixyRawLine(pixy_charline2),
                                 pixyRawLine(pixy_charline3), pixyRawLine(pixy_charline4)};
    QLabel *const english[] = {ui->line1, ui->line2, ui->line3, ui->line4};
    QLabel *const hindi[] = {ui->line1_hindi, ui->line2_hindi, ui->line3_hindi, ui->line4_hindi};
    QLabel *const home[] = {ui->lddu_pixy1, ui->lddu_pixy2, ui->lddu_pixy3, ui->lddu_pixy4};
    showLines(english, received);
    showLines(home, received);
    if (DDU_Language_Select != 1)
        return;

    // The recogniser reads what the display shows.
    pixy_compr_line1 = received[0];
    pixy_compr_line2 = received[1];
    pixy_compr_line3 = received[2];
    pixy_compr_line4 = received[3];
    pixy_menu_id = pixy_fun_hindi->compr_pixy();
    if (pixy_menu_id == 0) {
        showLines(hindi, received);
        showLines(home, received);
        return;
    }
    pixy_fun_hindi->Get_Pixy(unsigned(pixy_menu_id));
    pixy_menu_id_old = pixy_menu_id;
    ui->line1_hindi->setStyleSheet(kHindiLineStyle);
    for (QLabel *line : {ui->line2_hindi, ui->line3_hindi, ui->line4_hindi})
        line->setStyleSheet(pixy_menu_id == kSoftwareVersionsScreen ? kHindiSmallLineStyle : kHindiLineStyle);
    const QString rendered[4] = {pixy_line1, pixy_line2, pixy_line3, pixy_line4};
    showLines(hindi, rendered);
    showLines(home, rendered);
}

#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "default_var.h"
#include "home_globals.h"
#include "picture.h"
#include "shell_globals.h"

#include <QPaintEvent>
#include <QPainter>

namespace {

struct ButtonIcon {
    QPushButton *Ui_MainWindow::*button;
    const QString *picture;
    QSize size;
};

const ButtonIcon kButtonIcons[] = {
    {&Ui_MainWindow::maintenance, &Dir_rms_img_Lock, QSize(13, 17)},
    {&Ui_MainWindow::fault_button, &Dir_rms_img_LocoFault, QSize(140, 31)},
    {&Ui_MainWindow::info_button, &Dir_rms_img_LocoInfo, QSize(91, 31)},
    {&Ui_MainWindow::menuscreen_back, &Dir_rms_img_Back, QSize(45, 45)},
    {&Ui_MainWindow::menuscreen_home, &Dir_rms_img_Close, QSize(45, 45)},
    {&Ui_MainWindow::lang_icon, &Dir_rms_img_HindiIcon, QSize(58, 53)},
    {&Ui_MainWindow::bddu_lang_icon, &Dir_rms_img_HindiIcon, QSize(58, 53)},
    {&Ui_MainWindow::menu_home, &Dir_rms_img_Close, QSize(45, 45)},
};

struct FixedPicture {
    QLabel *Ui_MainWindow::*label;
    const QString *picture;
};

// The full-screen layout's scales and arrows. Its voltage and current scales have no
// arrows of their own and borrow the effort and voltage arrows.
const FixedPicture kDduPictures[] = {
    {&Ui_MainWindow::lddu_tebe_img, &Dir_ddu_img_TEBEMeter},
    {&Ui_MainWindow::lddu_tebe_green_arrowimg, &Dir_ddu_img_TEBEArrowGreen},
    {&Ui_MainWindow::lddu_tebe_orng_arrowimg, &Dir_ddu_img_TEBEArrowOrage},
    {&Ui_MainWindow::lddu_vcat_img, &Dir_ddu_img_VCATMeter},
    {&Ui_MainWindow::lddu_vcat_arrowimg, &Dir_ddu_img_TEBEArrowOrage},
    {&Ui_MainWindow::lddu_ipri_img, &Dir_ddu_img_IPRIMeter},
    {&Ui_MainWindow::lddu_ipri_arrowimg, &Dir_ddu_img_VCATArrowGreen},
};

struct Caption {
    QLabel *Ui_MainWindow::*label;
    const char *text;
};

struct ButtonCaption {
    QPushButton *Ui_MainWindow::*button;
    const char *text;
};

} // namespace

// GUI thread. Also called again after a language switch: the form's retranslation empties
// the picture labels of the effort meter.
void MainWindow::img_load()
{
    ui->tebe_img->setPixmap(dduPixmap(Dir_rms_img_TEBEMeter));
    ui->tebe_w_arrow->setPixmap(dduPixmap(Dir_rms_img_TEBEArrowGreen));
    ui->tebe_x_arrow->setPixmap(dduPixmap(Dir_rms_img_TEBEArrowOrage));
    for (const ButtonIcon &icon : kButtonIcons) {
        (ui->*icon.button)->setIcon(QIcon(dduPixmap(*icon.picture)));
        (ui->*icon.button)->setIconSize(icon.size);
    }
    ui->menu_home->hide();
    // Pictures as large as their framed labels: fitted inside the frame, not cut by it.
    for (QLabel *label : {ui->lddu_panto_img, ui->lddu_vcb_img, ui->maint_loco_img1, ui->maint_loco_img2,
                          ui->faultimg, ui->image, ui->info_img})
        label->setScaledContents(true);
}

// GUI thread, once at start: the classic screen's short captions.
void MainWindow::home_label_settext()
{
    static const Caption kBefore[] = {
        {&Ui_MainWindow::uprim_txt, QT_TR_NOOP("UPRIM")},
        {&Ui_MainWindow::iprim_txt, QT_TR_NOOP("IPRIM")},
        {&Ui_MainWindow::vbat_txt, QT_TR_NOOP("VBAT")},
        {&Ui_MainWindow::nodeslg1, QT_TR_NOOP("SLG1")},
        {&Ui_MainWindow::nodeslg2, QT_TR_NOOP("SLG2")},
        {&Ui_MainWindow::nodeslv, QT_TR_NOOP("SLV")},
        {&Ui_MainWindow::mr_txt, QT_TR_NOOP("MR")},
        {&Ui_MainWindow::bp_demand_txt, QT_TR_NOOP("BP DEMAND")},
        {&Ui_MainWindow::locobrk_txt, QT_TR_NOOP("LOCO")},
        {&Ui_MainWindow::autobrk_txt, QT_TR_NOOP("AUTO")},
        {&Ui_MainWindow::tebe_W, QT_TR_NOOP("W")},
        {&Ui_MainWindow::tebe_X, QT_TR_NOOP("X")},
        {&Ui_MainWindow::tebe_txt, QT_TR_NOOP("TE/BE(kN)")},
        {&Ui_MainWindow::lsdj_txt, QT_TR_NOOP("LSDJ")},
        {&Ui_MainWindow::lsvw_txt, QT_TR_NOOP("LSVW")},
        {&Ui_MainWindow::bpcs_txt, QT_TR_NOOP("BPCS")},
        {&Ui_MainWindow::lsp_txt, QT_TR_NOOP("LSP")},
        {&Ui_MainWindow::bppb_txt, QT_TR_NOOP("BPPB")},
        {&Ui_MainWindow::lsfi_txt, QT_TR_NOOP("LSFI")},
        {&Ui_MainWindow::bpfa_txt, QT_TR_NOOP("BPFA")},
        {&Ui_MainWindow::emg_txt, QT_TR_NOOP("EMG")},
    };
    static const ButtonCaption kHeader[] = {
        {&Ui_MainWindow::menu, QT_TR_NOOP("MENU")},
        {&Ui_MainWindow::process, QT_TR_NOOP("PROCESS INFO")},
        {&Ui_MainWindow::diagnostic_process, QT_TR_NOOP("DIAGNOSIS")},
        {&Ui_MainWindow::maintenance, QT_TR_NOOP("MAINTENANCE")},
    };
    static const Caption kAfter[] = {
        {&Ui_MainWindow::power_txt, QT_TR_NOOP("POWER")},
        {&Ui_MainWindow::freq_txt, QT_TR_NOOP("FREQ")},
        {&Ui_MainWindow::oc_primary, QT_TR_NOOP("O/C P")},
        {&Ui_MainWindow::ef_auxiliary, QT_TR_NOOP("E/F A")},
        {&Ui_MainWindow::ef_power, QT_TR_NOOP("E/F P")},
        {&Ui_MainWindow::ef_control, QT_TR_NOOP("E/F C")},
        {&Ui_MainWindow::nodeflg1, QT_TR_NOOP("FLG1")},
        {&Ui_MainWindow::nodeflg2, QT_TR_NOOP("FLG2")},
    };
    for (const Caption &caption : kBefore)
        (ui->*caption.label)->setText(tr(caption.text));
    for (const ButtonCaption &caption : kHeader)
        (ui->*caption.button)->setText(tr(caption.text));
    for (const Caption &caption : kAfter)
        (ui->*caption.label)->setText(tr(caption.text));
}

// The dark frame of boxes on black behind every screen. A repaint is mostly a clock's or
// a value's small area: only the frames it meets are drawn.
void MainWindow::paintEvent(QPaintEvent *event)
{
    static const QRect kBoxes[] = {
        QRect(0, 0, 1023, 767),
        QRect(2, 52, 170, 130), QRect(851, 52, 170, 130), QRect(2, 184, 170, 130), QRect(851, 184, 170, 130),
        QRect(2, 316, 170, 130), QRect(851, 316, 170, 130), QRect(2, 448, 170, 130), QRect(851, 448, 170, 130),
        QRect(174, 52, 675, 526),
        QRect(2, 580, 170, 185), QRect(174, 580, 156, 91), QRect(174, 673, 156, 92),
        QRect(332, 580, 358, 185), QRect(692, 580, 157, 91), QRect(692, 673, 157, 92),
        QRect(851, 580, 84, 91), QRect(851, 673, 84, 92), QRect(936, 580, 84, 91),
        QRect(936, 673, 84, 92),
    };
    const QRect area = event->rect();
    QPainter painter(this);
    painter.fillRect(area, Qt::black);
    painter.setPen(QColor(QStringLiteral("#171717")));
    for (const QRect &box : kBoxes) {
        // A drawn rectangle's outline takes one pixel beyond its width and height.
        if (area.intersects(box.adjusted(0, 0, 1, 1)))
            painter.drawRect(box);
    }
    const QLine divider(75, 185, 75, 313);
    if (area.intersects(QRect(divider.p1(), divider.p2())))
        painter.drawLine(divider);
}

// Once, when the home screens are set up: what changes every second repaints only itself.
void MainWindow::confineRepaints()
{
    // The full-screen home paints every pixel of its box, a black ground in its frame: as
    // an opaque box, the classic screen it covers is not painted again beneath it.
    ui->Gmainwindow_ddu->setAttribute(Qt::WA_OpaquePaintEvent);
    // The clocks keep their boxes whatever the time: at a fixed size a new second asks
    // nothing of the boxes around them.
    for (QLabel *clock : {ui->datetime, ui->lddu_date, ui->lddu_time})
        clock->setFixedSize(clock->size());
    // The classic clock's box reaches under the sub-system grid, which is drawn over it:
    // kept to the part that shows, a new second does not repaint the grid's cells.
    ui->datetime->setMask(QRegion(ui->datetime->rect())
                          - QRegion(ui->homesub_table->geometry().translated(-ui->datetime->pos())));
}

// GUI thread. Makes the next tick draw the direction arrow and the locomotive picture
// again, and puts the fixed pictures on the full-screen layout.
void MainWindow::ddu_img_load()
{
    MVB_DDU_Direction_old = kHomeCopyStart;
    MVB_DDU_Loco_ISO_Status_old = kHomeCopyStart;
    ui->screen_toggle->setDisabled(false);
    ui->screen_toggle->setIcon(QIcon(dduPixmap(Dir_ddu_img_ToggleDDU)));
    ui->screen_toggle->setIconSize(QSize(190, 35));
    for (const FixedPicture &picture : kDduPictures)
        (ui->*picture.label)->setPixmap(dduPixmap(*picture.picture));
}

// GUI thread. Prepares the full-screen layout each time it opens; a pending message keeps
// the layout toggle disabled and covered by its message button.
void MainWindow::ddu_load()
{
    ddu_img_load();
    ddu_home_subsys();
    const struct {
        bool pending;
        QPushButton *button;
    } messages[] = {{DDU_Loco_Fault_Present, ui->fault_button}, {DDU_Loco_Info_Present, ui->info_button}};
    for (const auto &message : messages) {
        if (message.pending) {
            toggle_disable();
            ui->screen_toggle->lower();
            message.button->show();
            message.button->raise();
        } else {
            message.button->hide();
        }
    }
}

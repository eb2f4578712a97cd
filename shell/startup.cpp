#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "mvb_startup.h"
#include "mvb_thread.h"
#include "screen_id.h"
#include "shell_globals.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QTranslator>

void MainWindow::form_load()
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // Loaded and installed by the language switch; goes with the window.
    translator = new QTranslator(this);
    QRect frame = frameGeometry();
    frame.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
    move(frame.topLeft());
    ui->logo->hide();
    // A node number is a bus word, up to five digits: drawn smaller than the form's
    // captions, five fit their labels on either home screen and, on the full-screen one,
    // stay clear of the next node's caption in the Hindi places too.
    for (QLabel *value : {ui->flg1val, ui->flg2val, ui->slg1val, ui->slg2val, ui->slvnodeval})
        value->setStyleSheet(QStringLiteral("font: 16pt \"Ubuntu\";color: rgb(232, 238, 126);"));
    for (QLabel *value : {ui->lddu_flg1_val, ui->lddu_flg2_val, ui->lddu_slg1_val, ui->lddu_slg2_val,
                          ui->lddu_alg1_val, ui->lddu_alg2_val})
        value->setStyleSheet(QStringLiteral("font: 75 14pt \"Sans\";color: #6666e0;background-color: rgba(0,0,0,0);"));

    home_label_settext();
    home_key_default();
    home_subsys();
    confineRepaints();
    grpbox_setvisible();

    // The second locomotive's widgets show only while one is coupled.
    ui->loco_diag_2->hide();
    ui->loco_select_2->hide();
    ui->direction_2->hide();
    ui->maint_loco_img2->hide();
    ui->maint_locono2->hide();
    ui->lang_icon->raise();
    setMinimumSize(24, 24);

    delete_fault_file();
    connectFaultBrowser();
    connectChoiceBoxes();

    // It waits for the controller, which the constructor brings up later. Until a port
    // is read every value shows its stale marker.
    // The line is the start-up's until mvb_startUp hands it over (a window built before in
    // this process may have left it marked lost or active).
    MVB_Line_Lost = false;
    if (MVB_SW_Enable == 1)
        MVB_HW_Enable = -1;
    mvbThread = new Mvb_Thread(this);
    mvbThread->publishStale();
    mvbThread->start();
    connectMonitorLists();

    timer1 = new QTimer(this);
    connect(timer1, &QTimer::timeout, this, &MainWindow::guiupdate_fun);
    timer1->start(500);
    startDiagnosis();
    password_setup();

    screen_id = home_enum;
}

void MainWindow::DDU_Config_Setup()
{
    // The display always starts in the classic home layout, whatever the settings hold.
    ui->screen_toggle->hide();
    ui->Gmainwindow_ddu->hide();
    home_key_default();
    screen_toggle = 0;
    ui->lang_icon->raise();
}

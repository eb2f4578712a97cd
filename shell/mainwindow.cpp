#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "form_setup.h"
#include "mvb_startup.h"
#include "mvb_thread.h"
#include "picture.h"
#include "shell_globals.h"
#include "bus_shared.h"
#include "mainwindow_globals.h"

#include <QLabel>
#include <QTimer>

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui_MainWindow)
{
    setUpForm(*ui, this);
    placeFormPictures();
    read_DDUlogin_file();
    form_load();
    serial_init();
    statusLabel = new QLabel(this);
    statusLabel->hide();
    img_load();
    DDU_Language_Select = 0;
    ui->lang_icon->hide();
    Read_Port_Data_BUFFER();
    // Only this maker's VCU and SR are fitted, whatever the settings file says.
    Selected_SR_Type = 3;
    Selected_VCU_Type = 3;
    if (MVB_SW_Enable == 1)
        mvb_startUp();
    serial_Find_Data();
    DDU_Config_Setup();
    key_press_count = 0;
    we_are_in_home = 1;
    Keypad_connect_function();
}

MainWindow::~MainWindow()
{
    stopWorkerThreads();
    timer1 = nullptr;
    delete ui;
}

// The bus thread runs until it is asked to stop; it must be gone before the store and
// the widgets it feeds. Called without the store lock.
void MainWindow::stopWorkerThreads()
{
    if (timer1)
        timer1->stop();
    stopDiagnosis();
    stopVariableLoad();
    delete mvbThread;
    mvbThread = nullptr;
}

void MainWindow::setClock(std::function<QDateTime()> source)
{
    wallClock = std::move(source);
}

// The form's style sheets name their pictures under the board's data root.
void MainWindow::placeFormPictures()
{
    const QList<QWidget *> widgets = findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        const QString sheet = widget->styleSheet();
        const QString placed = sheetWithPictures(sheet);
        if (placed != sheet)
            widget->setStyleSheet(placed);
    }
}

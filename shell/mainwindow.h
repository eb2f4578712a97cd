#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include <QDateTime>
#include <QMainWindow>

#include <functional>

class Mvb_Thread;
class QLabel;
class QTranslator;
class Ui_MainWindow;

// The one window of the display. Every screen is a box of its form; the screen
// logic of every subsystem is a method of this class.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Where the tick and the time stamps take the local time from.
    void setClock(std::function<QDateTime()> clock);

    // Screens (screens.cpp).
    void grpbox_setvisible();
    void home_key_default();
    void toggle_disable();
    // Message box (message_box.cpp): kind 1 error, 2 information, 3 question.
    void Dialog_Box(QString msg1, int msg_id);
    // Equipment settings and port table, read at start.
    void read_DDUlogin_file();
    void DDUloggin_file();
    void Read_Port_Data_BUFFER();

public slots:
    void XML_Insert_Data(int row, int col, int data_pos, int table_type, QString data_value);
    void guiupdate_fun();

private slots:
    void on_home_clicked();
    void on_screen_toggle_clicked();
    void on_ok_clicked();
    void on_no_clicked();
    void on_exit_app_clicked();

private:
    void relocatePicturePaths();
    // Start-up (startup.cpp).
    void form_load();
    void DDU_Config_Setup();
    void showFullScreenHome();
    void closeMessageBox();
    // Steps of the tick (tick.cpp).
    void updateEventTable();
    void expireBrightnessPopup();
    void updateClocks();
    void lockMaintenanceWhenIdle();
    void updateMaintenancePage();

    Ui_MainWindow *ui;
    QTranslator *translator = nullptr;
    QLabel *statusLabel = nullptr;
    // Kept so that the window stops the bus thread before its widgets go.
    Mvb_Thread *mvbThread = nullptr;
    std::function<QDateTime()> wallClock = &QDateTime::currentDateTime;

    // Running screens (home_*.cpp).
public slots:
    void img_load();
    void home_label_settext();
    void home_subsys();
    void ddu_home_subsys();
    void ddu_img_load();
    void ddu_load();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // One step of the tick: both home layouts, whichever screen is shown.
    void updateHomeScreens();
    void updatePantographAndBreaker();
    void updateLineVoltage();
    void updatePrimaryCurrent();
    void updateBattery();
    void updateMainReservoir();
    void updateBrakePipe();
    void updateLineFrequency();
    void updateInputPower();
    void updateNodeNumbers();
    void updateEfforts();
    void updateLamps();
    void updateFaultIndicators();
    void updateSpeedAndBrakes();
    void updateConverters();
    void updateDirections();
    void updateLocomotivePictures();
    void updateCab();
    void updateFooterClock();
    void updateIdentity();
    // Last drawn state of the brake pipe and efforts: false while "--" is shown.
    bool bpFresh = false;
    bool effortWFresh = false;
    bool effortXFresh = false;
};

#endif // MAINWINDOW_H

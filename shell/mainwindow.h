#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "marked_list.h"

#include <QDateTime>
#include <QHash>
#include <QMainWindow>

#include <functional>
#include <vector>

class Mvb_Thread;
class Pixy_Thread;
class QAbstractButton;
class QLabel;
class QSerialPort;
class QTableWidget;
class QTranslator;
class Ui_MainWindow;
struct CaptionPlace;
struct MaintenanceRing;
struct PopupRing;
struct ChoiceGroup;
struct ChoicePage;
struct ScreenTouchTable;
struct ScrollList;
struct StyleResetTable;
struct TouchGrid;
struct TouchRow;
struct TouchRows;

class Load_Thread;
class QCheckBox;
struct SignalSetEntry;

struct MenuPage;
struct MotorLayout;
struct InfoPage;
struct LocoSide;
struct ProcessRing;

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

    // What a value label of the full-screen layout was last fitted for (its text, colour,
    // largest size, width and language) and the sheet and width that came out
    // (home_values.cpp).
    struct LabelFit {
        QString text;
        QString colour;
        int points = 0;
        int width = 0;
        int language = -1;
        QString sheet;
        int needed = 0;
    };
    using LabelFits = QHash<const QLabel *, LabelFit>;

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
    void placeFormPictures();
    // Stops the tick, the diagnostic-event thread and the bus thread, and waits for them.
    void stopWorkerThreads();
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
    void showDemoMark();

    Ui_MainWindow *ui;
    QTranslator *translator = nullptr;
    QLabel *statusLabel = nullptr;
    // "DEMO" while the demonstration data sets stand in for the bus (tick.cpp).
    QLabel *demoMark = nullptr;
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
    void confineRepaints();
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
    void updateIdentity();
    // Last drawn state of the brake pipe and efforts: false while "--" is shown.
    bool bpFresh = false;
    bool effortWFresh = false;
    bool effortXFresh = false;
    // The clock texts of the second last read (tick.cpp); the second counts from the
    // start of the calendar, in local time.
    struct ClockTexts {
        qint64 second = -1;
        QString date;
        QString shortDate;
        QString time;
        QString dateOverTime;
    } clockTexts;
    // What each home grid was last filled with: the states of its sub-systems, and for the
    // full-screen grid then the locomotive chosen (home_subsys.cpp). A grid is laid out at
    // its first drawing and filled again only when that changes; empty until then.
    std::vector<int> rmsGridDrawn;
    std::vector<int> dduGridDrawn;
    LabelFits labelFits;

    // Diagnosis: event thread, event page, records and details (faults/diag_*.cpp,
    // faults/pixy_thread.*) ---------------------------------------------------------------
public slots:
    void diaghandlerFunction(int val);
    void on_diagnostic_process_clicked();
    void on_b_ddsup_top_clicked();
    void on_b_ddsup_clicked();
    void on_b_ddsdown_clicked();
    void on_b_ddsdown_btm_clicked();
    void on_diagnosis_clicked();
    void on_b_menudiag_ok_clicked();
    void on_diag_back_clicked();
    void on_t_diagnosis_cellClicked(int row, int column);
    void on_diag_top_clicked();
    void on_diag_bottom_clicked();
    void on_diag_up_clicked();
    void on_diag_down_clicked();
    void on_diag_details_clicked();
    void on_diag_detailsymp_clicked();
    void on_diag_detailcause_clicked();
    void on_diag_detailadvice_clicked();
    void on_diag_detailsback_clicked();

public:
    void diagnosis_screen_header();
    void diagnosis_screen();
    void load_diagnosis();
    void diag_Table_Reset_Colour();
    // The message box's OK: back to the processor page after "No DDS Found".
    void leaveEmptyDiagnosisList();
    // Start-up: the event thread and the record list's scroll bar.
    void startDiagnosis();
    // Teardown: stops the event thread and waits for it.
    void stopDiagnosis();
    // Tick step of the DDU configure page: the life counters of the bus and event
    // threads. False while the page is not shown.
    bool showThreadLives();

private:
    void dds_screen_table();
    void dds_screen_updownscroll();
    void on_diag_up_button();
    void on_diag_down_button();
    void highlightDiagnosisRow();
    void showDiagnosisTab(int tab);
    QString diagnosisListText(int column) const;
    // Key navigation of the four diagnosis screens (diag_navigation.cpp).
    void navigateDiagnosisProcessors();
    void navigateDiagnosisRecords();
    void navigateDiagnosisDetails();
    void navigateDiagnosticEvents();
    // Stopped and deleted before the window's widgets go, like the bus thread.
    Pixy_Thread *pixyThread = nullptr;
    // End of diagnosis -----------------------------------------------------------------------

    // Driver menu and its pages (menus/*.cpp) -------------------------------------------
public slots:
    void on_menu_clicked();
    void on_menuscreen_back_clicked();
    void on_menuscreen_home_clicked();
    void on_menu_home_clicked();
    void on_hv_circ_clicked();
    void on_trac_conv_clicked();
    void on_aux_conv_clicked();
    void on_trac_moto_clicked();
    void on_aux_sys_clicked();
    void on_brak_sys_clicked();
    void on_ener_moni_clicked();
    void on_temp_clicked();
    void on_pressure_clicked();

public:
    void menu_enter();
    void menu_backhome();
    void DDU_Menu_High_Volatge_Circuit_Setup();
    void DDU_Menu_High_Volatge_Circuit_Update();
    void DDU_Menu_Traction_Convertor_Setup();
    void DDU_Menu_Traction_Convertor_Update();
    void DDU_Menu_Auxiliary_Convertor_Setup();
    void DDU_Menu_Auxiliary_Convertor_Update();
    void DDU_Menu_Traction_Motor_Setup();
    void DDU_Menu_Traction_Motor_Update();
    void DDU_Menu_Auxiliary_System_Setup();
    void DDU_Menu_Auxiliary_System_Update();
    void DDU_Menu_Braking_System_Setup();
    void DDU_Menu_Braking_System_Update();
    void DDU_Menu_Energy_Monitoring_Setup();
    void DDU_Menu_Energy_Monitoring_Update();
    void DDU_Menu_Temperatures_Setup();
    void DDU_Menu_Temperatures_Update();
    void DDU_Menu_Pressures_Setup();
    void DDU_Menu_Pressures_Update();

private:
    void setupMenuPage(const MenuPage &page);
    void updateMenuPage(const MenuPage &page);
    void openMenuPage(int menuId);
    void refreshMenuPage(int menuId);
    void updateMenuPages();
    int shownMenuPage(bool dataPages) const;
    void navigateDriverMenu();
    void navigateMenuDataPage();
    void navigateMenuOtherPage();

    // Process-information frame (menus/process_info.cpp).
public slots:
    void on_sub_sys_clicked();
    void on_lang_clicked();
    void on_process_clicked();
    void on_node_clicked();
    void on_energy_clicked();
    void on_simulation_clicked();
    void on_motortemp_clicked();
    void on_software_clicked();
    void on_inching_clicked();
    void on_inching_up_clicked();
    void on_inching_down_clicked();

public:
    void node_info();
    void node_information_update();
    void energy_consumption_update();
    void simulation_mode_update();
    void motor_temperature_update();
    void software_version_update();
    void inching_mode_update();

private:
    void openInfoPage(int index);
    void layOutInfoPage(const InfoPage &page);
    void refreshInfoPage(int index);
    void refreshInchingState();
    void updateProcessInfoPages();
    const ProcessRing *shownProcessRing() const;
    void navigateProcessInfo();
    // Pixy text display: mirror lines and keys (menus/pixy_mirror.cpp, menus/pixy_keys.cpp).
public:
    void pixy();

public slots:
    void pixy_fun();
    void pixy_seprate();
    void on_pixy_home_clicked();
    void on_pixy_clr_clicked();
    void on_pixy_entr_clicked();
    void on_pixy_up_clicked();
    void on_pixy_dwn_clicked();
    void phome();
    void pclr();
    void pentr();
    void pup();
    void pdwn();

private:
    void sendPixyKey(char code);
    bool openPixyLink();
    // The line to the Pixy display, made at the first key when one is configured.
    QSerialPort *COM0 = nullptr;
    bool pixyLinkReported = false;

    // Motor status page (menus/motor_status.cpp).
public slots:
    void on_motor_status_clicked();
    void motorStatus_update();
    void motorStatus_Table_Reset_Colour();

private:
    void rebuildMotorTable(const MotorLayout &layout);
    void writeMotorState(int row, int column, int state);

    // Date and time page (menus/date_time.cpp).
public slots:
    void on_setdatetime_clicked();
    void on_get_datetime_clicked();
    void on_datetime_up_clicked();
    void on_datetime_down_clicked();
    void on_datetime_left_clicked();
    void on_datetime_right_clicked();
    void on_set_datetime_clicked();

public:
    void getdatetime();
    void ClearDateTimeLCDColor();
    void SetDateTimeLCDColor();

private:
    void stepDateTimeField(int step);
    void moveDateTimeSelection(int step);
    void navigateDateTime();

    // Language, future and driver-details pages of the menu (menus/driver_menu.cpp,
    // menus/future_page.cpp, menus/driver_details.cpp).
public slots:
    void on_future_clicked();
    void on_dr_details_clicked();
    void on_t_mdrdetails_cellClicked(int row, int column);
    void on_save_btn_clicked();

public:
    void lang();
    void future();
    void dr_details();
    // Copies the table into the record and saves it; false when the file was not written.
    bool Driver_Details_File();
    bool DriverDetail_File(QString details);
    void DriverDetail_ReadFile();
    // End of driver menu ----------------------------------------------------------------

    // Fault and information messages (faults/*.cpp) ----------------------------------------
public:
    void fault_update();
    void DDU_Loco_Fault_Message(QString temp_datetime, QString temp_Fault_Loco_no);
    void fault_screen_design();
    void driver_advice();
    void info_update();
    void info_screen_design();
    void delete_fault_file();
    void write_fault_xml();
    void load_subsystem();
    void on_subsys_up_button();
    void on_subsys_down_button();
    void subsys_Table_Reset_Colour();
    void main_subsys();
    QString subsys_name(int row, int col);
    void subsys_screen();

public slots:
    void on_fault_button_clicked();
    void on_fault_button_pressed();
    void on_info_button_clicked();
    void on_driveradvice_clicked();
    void on_driveradv_back_clicked();
    void on_up_button_clicked();
    void on_down_button_clicked();
    void on_enterfault_btn_clicked();
    void on_t_subsystem_cellClicked(int row, int column);
    void on_t_browseloco_cellClicked(int row, int column);
    void on_subsys_top_clicked();
    void on_subsys_up_clicked();
    void on_subsys_down_clicked();
    void on_subsys_bottom_clicked();
    void on_subsys_back_clicked();
    void subsyshandlerFunction(int val);
    void on_loco_diag_clicked();
    void on_loco_diag_2_clicked();
    void on_loco_diag_pressed();
    void on_loco_diag_released();
    void on_homesub_table_cellClicked(int row, int column);

private:
    // Steps of the tick: new message numbers of both locomotives, and the start-up wiring
    // of the message browser's scroll bar.
    void updateFaultMessages();
    void closeFaultPopup();
    void connectFaultBrowser();
    void showAdvicePage();
    void paintFaultRows();
    void navigateSubsystemBrowser();
    // End of fault and information messages -----------------------------------------------

    // Operator input (input/*.cpp) ---------------------------------------------------
public:
    // Keypad and touch-panel lines (serial_lines.cpp).
    void serial_init();
    void serial_check();
    void serial_Find_Data();
    void touchscreen_check();
    void countDownTouchLockout();
    int Check_Click_Pixel(int x1, int y1, int x2, int y2, int Curr_X, int Curr_Y);
    // Touch hit map and list paging (touch_map.cpp).
    void Touch_Screen_Connect(int Curr_X, int Curr_Y);
    // The tables a touch is searched in now, in order, and whether a row of them counts.
    std::vector<TouchRows> touchTablesInForce() const;
    bool touchRowApplies(const TouchRow &row) const;
    void scroll_Table_logic(int table_id_temp, int movecol_temp);
    // Brightness pop-up and the tick's key dispatch (brightness.cpp).
    void Brightness_Check(int br_level);
    void Brightness();
    void dispatchPendingKey();

public slots:
    // Key navigation and focus style resets (navigation.cpp).
    void Key_Pressed_Function();
    void Keyboard_Key_Global_Reset();
    void Keyboard_Key_Presssed_Reset();
    void Dialog_Ok_No_Reset();
    void Main_Menu_Button_Color_Reset();
    void Menu_DDU_Button_Color_Reset();
    void Process_Info_Menu_Button_Color_Reset();
    void Datetime_Button_Color_Reset();
    void Subsystem_Button_Color_Reset();
    void Diagnosis_Sub_Menu_Reset();
    void diagnosis_color_reset();
    void diagnosis_details_color_reset();
    void diagnosisprocess_display_color_reset();
    void DDUConfig_color_reset();
    void maintenance_color_reset();
    void maintenance_display_color_reset();
    void maintenance_softwareupdate_reset();
    void maintenance_telegram_color_reset();
    void maintenance_freshness_color_reset();
    void maintenance_variable_color_reset();
    void maintenance_loadsave_color_reset();
    void Mvbvariables_Telegram_Filter_Color_Reset();
    void maintenance_loco_color_reset();

private slots:
    void onReadyReadKeypad();
    void onReadyReadTouchScreen();

private:
    // The form's widget of that name; found once, then kept (the form never destroys one).
    QWidget *formWidget(const char *name) const;
    QAbstractButton *formButton(const char *name) const;
    mutable QHash<QByteArray, QWidget *> formWidgetsFound;
    void restyle(const StyleResetTable &reset);
    void callScreenSlot(const char *slot);
    void callScreenSlot(const char *slot, int row, int column);
    void pressButton(QAbstractButton *button);
    void goHome();
    void moveFocusInRing();
    void runNavigationBlock();
    void navigatePopup();
    void navigatePasswordPad();
    void navigateMessageOk();
    void navigateMessageYesNo();
    void navigateSoftwareUpdate();
    void navigateHome();
    const MaintenanceRing *shownMaintenanceRing() const;
    void navigateMaintenancePage();
    const PopupRing *shownBrowserPopup() const;
    void navigateBrowserPopup();
    void navigateSignalSetDisplay();
    void addScreenRows(std::vector<TouchRows> &tables, const ScreenTouchTable &table) const;
    bool touchRows(const TouchRows &table, int x, int y);
    bool touchRow(const TouchRow &row, int x, int y);
    bool touchGrid(const TouchGrid &grid, int x, int y);
    int drawnRowAt(const QTableWidget *table, QPoint at) const;
    void touchTableRow(QTableWidget *table, int row);
    void pageList(const ScrollList &list, int y);

    QSerialPort *COM4 = nullptr;
    QSerialPort *COM5 = nullptr;
    // End of operator input -------------------------------------------------------------

    // Maintenance menu, security-code pad and DDU pages (maintenance/*.cpp) -------------
public:
    // Maintenance access is open: the pad took the maintenance code and the automatic
    // lock has not fallen since. Every maintenance page opener asks this first.
    bool maintenanceAccessOpen() const;
    // Opens `page` as a page of the maintenance menu under screen number `screen`, with
    // `sideButton` (and "System") drawn selected, side menu and footer above it; then
    // `layOut` fills the page and the first keypad focus is painted. While access is
    // locked it refuses: nothing changes and the result is false.
    bool openMaintenancePage(QWidget *page, int screen, QAbstractButton *sideButton,
                             const std::function<void()> &layOut = {});
    void maint_change_buttoncolor();
    void maintenance();
    void Show_File_cab();
    void ddu_display();
    // Security-code pad (password_pad.cpp).
    void password_setup();
    void password(QString pwd_msg);
    void password_Reset();
    void password_write(QString char_temp);
    void PasswordPad_Operation_Stage(QString password_compare_temp);
    // Sets the pad's stage and header and opens it with a masked, empty entry.
    void openPasswordPad(int stage, const QString &header, const char *prompt);
    // What a right settings code opens (equipment and software-update pages).
    void DDU_Maintenance_VCU();
    void DDU_Maintenance_SR();
    void DDU_Maintenance_BUR();
    void DDU_Maintenance_CABDDU();
    void DDU_Maintenance_softupdate();

public slots:
    void on_maintenance_clicked();
    void on_system_clicked();
    void on_ddudisplay_clicked();
    void on_ddulogging_clicked();
    void on_software_updateBtn_clicked();
    void on_on_button_clicked();
    void on_off_button_clicked();
    void on_restart_button_clicked();
    void key_clicked0();
    void key_clicked1();
    void key_clicked2();
    void key_clicked3();
    void key_clicked4();
    void key_clicked5();
    void key_clicked6();
    void key_clicked7();
    void key_clicked8();
    void key_clicked9();
    void clear_clicked();
    void enter_clicked();
    void on_pwd_close_button_clicked();
    // Side menu buttons of the pages built elsewhere.
    void on_loco_clicked();

private:
    void layOutMaintenanceFrame();
    QList<QAbstractButton *> passwordPadKeys() const;
    void digitKey(int digit);
    void acceptPasswordStage();
    void rejectPassword();
    void showDemonstrationLed();
    void fillVersionTable();
    void fillStatusTable();
    // End of maintenance ----------------------------------------------------------------
    // On-screen keyboard (input/onscreen_keyboard.cpp) ----------------------------------
    // One panel serves every screen that takes typed text. Such a screen, a keyboard
    // user (the driver-details page, the signal-name search), opens the panel with
    // openKeypadFor(), giving its own stage and its own delivery; Submit hands the typed
    // text to the delivery of the user that opened the panel this time and to nobody
    // else, so text typed for one user never lands in another, even where two users use
    // the same stage number.
    //   openKeypadFor(user, stage, preset, deliver): sets Keypad_Stage to `stage`, opens
    //     the panel at the bottom of the screen with the text line holding `preset`; on
    //     Submit the panel closes and `deliver` gets the whole typed text.
    //   keypadUser(): the user of the panel on show; KeypadUser::None while it is hidden.
    //   signal_kblayout(x, y): a touch in window pixels on the panel; the user's touch
    //     handling calls it while the panel is shown.
    // The panel closes with its X key, with Submit and with every screen change
    // (grpbox_setvisible); a closed panel types and delivers nothing. Keypad_Stage and
    // keypad_position are declared in input/onscreen_keyboard.h. GUI thread only.
public:
    enum class KeypadUser { None, DriverDetails, SignalSearch };
    using KeypadDelivery = std::function<void(const QString &text)>;
    void openKeypadFor(KeypadUser user, int stage, const QString &preset, KeypadDelivery deliver);
    KeypadUser keypadUser() const;
    void signal_kblayout(int Curr_X, int Curr_Y);
    void Keypad_connect_function();
    void keypad_open(bool position_temp);
    void keypad_postion_function(bool position_temp);
    void KeyPad_Write(QString char_temp);
    void Keypad_operation_stage();

public slots:
    void keypad_position_clicked();
    void KeyPad_clicked();
    void Keypad_clear_clicked();
    void submit_clicked();
    void on_keybutton_close_clicked();

private:
    KeypadUser m_keypadUser = KeypadUser::None;
    KeypadDelivery m_keypadDelivery;
    // End of on-screen keyboard ---------------------------------------------------------

    // Equipment configuration pages and the software update from a USB stick
    // (maintenance/equipment_pages.cpp, maintenance/software_update.cpp); their builders
    // are declared with the pad above ------------------------------------------------------
public:
    // Home-screen captions of the VCU's processors for the chosen VCU maker.
    void VCU_labelchange();
    void softupdate_pendrive();
    bool Check_pendrive();
    bool Check_update(QString exefile);
    bool Check_sdcard();

private slots:
    // Equipment buttons of the DDU configure page.
    void on_cab_button_clicked();
    void on_vcu_button_clicked();
    void on_sr_button_clicked();
    void on_bur_button_clicked();
    void on_calibrate_button_clicked();
    void on_vcu_ok_clicked();
    void on_vcu_cancel_clicked();
    void on_sr_ok_clicked();
    void on_sr_cancel_clicked();
    void on_bur_ok_clicked();
    void on_bur_cancel_clicked();
    void on_cab_ok_clicked();
    void on_cab_cancel_clicked();
    void on_pendrive1_clicked();
    void on_s_update_clicked();
    void on_file_trans_clicked();
    void on_sd_card_check_clicked();
    void on_softw_cancel_clicked();

private:
    void askSettingsCode(int stage, const char *header, int screen);
    void connectChoiceBoxes();
    void openChoicePage(const ChoicePage &page);
    void pickChoice(const ChoiceGroup &group, const char *box);
    void storeChoice(const ChoiceGroup &group);
    void submitMakerPage(const ChoicePage &page);
    void showUpdateMessage(const char *text, const QString &style);
    bool mountStick();
    void unmountStick();
    void dropInputTypedDuringCopy();
    void installNewProgram();
    void transferDataFolders();
    // End of equipment configuration and software update ---------------------------------
    // Loco I/O view: unit menu and signal pages (maintenance/loco_io*.cpp) ---------------
public slots:
    void on_ddu_flg1_clicked();
    void on_ddu_hbb1_clicked();
    void on_ddu_stb1_clicked();
    void on_ddu_slg1_clicked();
    void on_ddu_proc_prev_slot_clicked();
    void on_ddu_proc_next_slot_clicked();

public:
    void DDU_Maintenace_Loco_Menu_Setup();
    void DDU_Maintenace_Update_Slot();
    void DDU_Maintenace_Get_Next_Slot();
    void DDU_Maintenace_Get_Previous_Slot();
    void Table_Design(QString slotname);
    void Table_Page(QString page_no);
    void Input_Table_Design();
    void Output_Table_Design();
    void Processor_Life_Sign_Update();

private:
    void openLocoUnit(int unit);
    void showLocoUnit(int unit);
    void buildLocoSide(QTableWidget *table, const LocoSide &side);
    void updateLocoSide(QTableWidget *table, const LocoSide &side);
    void updateLocoIoPage();
    bool locoPageKeysApply() const;
    QAbstractButton *locoRingButton(int position) const;
    void navigateLocoPage();
    // End of loco I/O view --------------------------------------------------------------
    // MVB maintenance views: port lists, freshness and telegram monitors (mvbviews/*.cpp) --
public:
    void Read_Port_Data(int table_type);
    void maintenance_update();
    void Create_MVBFresh_Table(int row);
    void Insert_Fresh_value();
    void Create_MVBTele_Table(int row);
    void Create_MVBTele_Table_details();
    void binary_details();
    void byte_details();
    void word_details();
    void MVBTelegram_update_value();
    void f_mvb_telegram_switch_position();
    // The page parts of the two monitors, inside the maintenance frame.
    void showFreshnessMonitor();
    void showTelegramMonitor();

public slots:
    void on_mvbfreshness_clicked();
    void on_mvbtelegram_clicked();
    void mvbfreshnesshandlerFunction(int val);
    void mvbtelehandlerFunction(int val);
    void on_bmvbfreh_reset_clicked();
    void on_bmvbfreh_top_clicked();
    void on_bmvbfreh_bottom_clicked();
    void on_bmvbfreh_up_clicked();
    void on_bmvbfreh_down_clicked();
    void on_tmvbfreshness_cellClicked(int row, int column);
    void on_bmvbtele_top_clicked();
    void on_bmvbtele_bottm_clicked();
    void on_bmvbtele_up_clicked();
    void on_bmvbtele_down_clicked();
    void on_tmvbtelegram_cellClicked(int row, int column);
    void on_bmvbtele_bin_clicked();
    void on_bmvbtele_byte_clicked();
    void on_bmvbtele_word_clicked();

private:
    // A port of the telegram monitor's list as the list shows it; row -1 = none selected.
    struct ListedPort {
        int row = -1;
        QString number;
        QString type;
        int fCode = 0;
    };
    MarkedList freshnessList() const;
    MarkedList telegramList() const;
    ListedPort selectedTelegramPort() const;
    void showTelegramView(int view);
    void chooseTelegramView(int view);
    void connectMonitorLists();
    // End of MVB maintenance views -------------------------------------------------------

    // Process-variable browser, its filters and the saved signal sets
    // (mvbviews/variable_browser.cpp, browser_filters.cpp, signal_sets.cpp) -------------------
public:
    void MVBVar_Create_Table(int row);
    void MVBVar_Table_design(int row);
    void MVBVar_Table_Reset_Colour();
    int check_row_visible_down(int row_temp);
    int check_row_visible_up(int row_temp);
    void on_MVBVar_up_button();
    void on_MVBVar_down_button();
    void checked_reset();
    void loadsave();
    void loadsave_switch();
    void DDU_Micview_Load();
    // True when the set file was written now (not waiting for the replace question).
    bool DDU_Micview_Save();
    // False, and the old file left whole, when the set could not be written.
    bool file_write();
    int DDU_Micview_Get_Fun_code(int port);
    void MVBVardisplay_Create_Table(int n);
    void mvbvar_display_design();
    void telegram_filter();
    void on_MVBfiltertelegram_down_button();
    void on_MVBfiltertelegram_up_button();
    void MVBfiltertelegram_Table_Reset_Colour();
    void signal_serach();
    // Teardown: asks a running descriptor load to stop and waits for it.
    void stopVariableLoad();

public slots:
    void on_mvbvariables_clicked();
    void DDU_MVB_Variable_Setup(int row_count, int stage);
    void DDU_MVB_Variable_Display(int table_row, int table_col, QString table_data);
    void mvbvarhandlerFunction(int val);
    void on_mvbvar_top_clicked();
    void on_mvbvar_bottom_clicked();
    void on_mvbvar_up_clicked();
    void on_mvbvar_down_clicked();
    void on_t_mvbvar_cellClicked(int row, int column);
    void on_mvbvar_clearsel_clicked();
    void on_mvbvar_loadfile_clicked();
    void on_mvbvar_savefile_clicked();
    void on_mvbvar_loadsave1_clicked();
    void on_mvbvar_loadsave2_clicked();
    void on_mvbvar_loadsave3_clicked();
    void on_mvbvar_loadsave4_clicked();
    void on_mvbvar_loadsave5_clicked();
    void on_mvbvar_loadsave6_clicked();
    void on_mvbvar_cancel_clicked();
    void on_mvbvar_display_clicked();
    void on_back_clicked();
    void on_mvbvar_filter_clicked();
    void on_filterclose_button_clicked();
    void on_proc_filter_clicked();
    void on_filter_ok_clicked();
    void on_filter_cancel_clicked();
    void on_tele_filter_clicked();
    void on_t_MVBfiltertelegram_cellClicked(int row, int column);
    void on_filtertelegram_all_clicked();
    void on_clearselec_clicked();
    void on_ok_btn_clicked();
    void on_cancel_btn_clicked();
    void on_tele_top_clicked();
    void on_tele_bottom_clicked();
    void on_tele_up_clicked();
    void on_tele_down_clicked();
    void telegramFilterScrolled(int val);
    void on_signalname_filter_clicked();
    void on_rewrite_button_clicked();
    void on_Search_button_clicked();
    void on_Cancel_button_clicked();

private slots:
    void processorBoxClicked();

private:
    MarkedList variableList() const;
    MarkedList telegramFilterList() const;
    void showVariableBrowser();
    QList<QWidget *> variableTableWidgets() const;
    void startVariableLoad();
    void finishVariableLoad(bool empty);
    int shownVariableRow(int row, bool downwards);
    void moveVariableRow(int row, MarkedList::Scroll scroll);
    void openLoadSave(int screen, int mode, const char *header);
    void chooseSetSlot(int slot);
    void closeLoadSave();
    void publishSignalSet(const QVector<SignalSetEntry> &signalList);
    void reportSetWritten(bool written);
    void backToFilterChoice(QWidget *filter);
    QList<QCheckBox *> processorBoxes() const;
    void clearTelegramTicks();
    // One loader, made at the first load and started again for a later one.
    Load_Thread *loadThread = nullptr;
    // From a load's start until its last stage has arrived here.
    bool variableLoadPending = false;
    // End of process-variable browser ---------------------------------------------------

    // Languages (texts/language.cpp) ----------------------------------------------------
public:
    void Language_Parameter_Reset();
    void lbl_style_rms();
    void lbl_style_ddu();

private slots:
    void on_eng_lang_clicked();
    void on_hin_lang_clicked();
    void on_lang_icon_clicked();
    void on_bddu_lang_icon_clicked();

private:
    void switchLanguage(int language);
    bool loadCatalogue(int language);
    void setLanguageFlags(const QString &picture);
    void redrawClearedHomeItems();
    void applyCaptionPlaces(const CaptionPlace *places, int count, const char *const *styles);
    // End of languages ------------------------------------------------------------------
};


#endif // MAINWINDOW_H

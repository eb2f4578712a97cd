/*
 * Drives a real MainWindow, built and shown before each test and deleted after it. Tests check the
 * global screen state and widget visibility, geometry and texts after screen changes, message
 * boxes and single calls to the tick guiupdate_fun. Those globals outlive each window, so cleanup
 * resets the ones tests set. Some tests rely on running in declared order, which QTest follows:
 * the first two expect the state start-up left. Restarts go to a fake reboot program whose calls
 * are read from the log named by DDU_FAKE_LOG, cleared before each test.
 */
#include "mainwindow.h"

#include "bus_shared.h"
#include "ddu_raw_data.h"
#include "lmvf_ext.h"
#include "mainwindow_globals.h"
#include "mvb_monitor.h"
#include "mvb_startup.h"
#include "mvb_thread.h"
#include "screen_id.h"
#include "shell_globals.h"
#include "store_lock.h"

#include "ddu_test_main.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Every screen, pop-up and screen control that a screen change closes.
const QStringList kClosedByScreenChange = {
    "G_brightness", "Gmainwindow_ddu", "Gsub_system", "Gdiagnostics", "Gdiag_details",
    "Gpassword", "Gnode", "Gsimulation", "Gsoftware", "Gdatetime", "Gproinfo_menu",
    "Gmaint_riom_io", "Gmaint_riom_info", "Gmaint_ddulogin", "Gmaint_ddudisp",
    "GMVBFreshness", "Gmaint_mvbvariables", "Gmvbvar_loadsave", "Gmvbvar_filter",
    "Gmaint_mvbvarsel", "Gmaint_menu", "Gmaint_vcumenu", "Gmaint_footer", "Gpassword_blur",
    "GMVBTelegram", "Gfault", "Gfaultdriveradvice", "Ginfo", "Gmessage", "GmotorStatus",
    "Genergy", "Gmotor", "Ginching", "Gfilter_selection", "Gtelegram", "keypad_groupbox",
    "Gsignal_name", "G_DDSscreen", "G_softupdate", "Gpassword_blur_soft",
    "subsys_back", "subsys_up", "subsys_bottom", "subsys_top", "subsys_down",
    "subsys_vertline", "sub_locono", "sub_message", "vmvbtele_scol", "info_button",
    "menu_screen", "menuscreen_back", "menuscreen_home", "menuscreen_header",
    "Gmenu_subsys", "Gmenu_hvcircuit", "Gmenu_tracconv", "Gmenu_auxconv", "Gmenu_tracmoto",
    "Gmenu_auxsys", "Gmenu_braksys", "Gmenu_enermoni", "Gmenu_temp", "Gmenu_pressure",
    "Gmenu_lang", "Gmenu_diagnosis", "Gmenu_drdetails", "Gmenu_future",
};

} // namespace

class ShellWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startsOnTheClassicHomeScreen();
    void withoutControllerEveryValueIsStale();
    void buildsAndDeletesRepeatedly();
    void screenChangeClosesEveryScreen();
    void screenChangeKeepsTheFaultButtonOnTop();
    void toggleSwitchesTheHomeLayout();
    void messageBoxKinds_data();
    void messageBoxKinds();
    void errorOkReturnsToTheScreenBelow();
    void calibrationYesRestartsAfterTheSecondOk();
    void noDropsThePendingRestart();
    void failedRestartIsReported();
    void tickWritesTheClocks();
    void tickHidesTheBrightnessPopupOnTheSixthTick();
    void tickLocksMaintenanceAfterIdleTicks();
    void tickWritesTheLiveSignalSet_data();
    void tickWritesTheLiveSignalSet();
    void tickWritesChangedEventsOnly();

private:
    template <typename T = QWidget>
    T *widget(const char *name) const
    {
        return formWidget<T>(m_window, QLatin1String(name));
    }
    void click(const char *name) { widget<QAbstractButton>(name)->click(); }
    QString rebootCalls() const;

    MainWindow *m_window = nullptr;
    QTemporaryDir m_dir;
};

void ShellWindowTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qputenv("DDU_FAKE_LOG", m_dir.filePath("calls.log").toLocal8Bit());
    // A bus thread destroyed while it runs would be a fault of the window's teardown.
    QTest::failOnWarning(QRegularExpression("QThread"));
}

void ShellWindowTest::init()
{
    QFile::remove(m_dir.filePath("calls.log"));
    m_window = new MainWindow;
    // Shown so isVisible can report true for its children at all; a hidden parent makes every
    // child invisible.
    m_window->show();
}

void ShellWindowTest::cleanup()
{
    // Deleting the window must stop its timer and bus thread; a QThread warning fails the run.
    delete m_window;
    m_window = nullptr;
    // These globals outlive the window, so values set by the restart and fault tests are reset
    // here.
    masterslave_flag = 0;
    DDU_Loco_Fault_Present = false;
    qunsetenv("DDU_FAKE_FAIL");
}

QString ShellWindowTest::rebootCalls() const
{
    QFile log(m_dir.filePath("calls.log"));
    return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
}

// Runs first: the globals still hold what the start-up left.
void ShellWindowTest::startsOnTheClassicHomeScreen()
{
    // Start-up leaves the home screen with no earlier screen, the classic layout and no key
    // presses.
    QCOMPARE(screen_id, int(home_enum));
    QCOMPARE(screen_id_old, 0);
    QCOMPARE(screen_toggle, 0);
    QCOMPARE(key_press_count, 0);
    QCOMPARE(we_are_in_home, 1);
    QVERIFY(!widget("screen_toggle")->isVisible());
    for (const QString &name : kClosedByScreenChange)
        QVERIFY2(!m_window->findChild<QWidget *>(name)->isVisible(), qPrintable(name));
    for (const char *name : {"logo", "lang_icon", "loco_diag_2", "loco_select_2", "direction_2"})
        QVERIFY2(!widget(name)->isVisible(), name);
    QCOMPARE(widget("home")->styleSheet(), key_menu_border_select_Style);
    QVERIFY(m_window->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(m_window->size(), QSize(1024, 768));

    // The data tree's settings name cab 1; VCU and SR are this maker's whatever they say.
    QCOMPARE(int(Selected_CAB_Type), 1);
    QCOMPARE(int(Selected_VCU_Type), 3);
    QCOMPARE(int(Selected_SR_Type), 3);
    QVERIFY(port_buffer_count > 0);
    // No controller on this line: the bus stays off.
    QCOMPARE(int(MVB_HW_Enable), -1);

    // The 500 ms timer is already running once the window is built.
    QVERIFY(timer1 && timer1->isActive());
    QCOMPARE(timer1->interval(), 500);
    auto *bus = m_window->findChild<Mvb_Thread *>();
    // The bus thread runs even though the bus is off.
    QVERIFY(bus && bus->isRunning());
}

// No device behind the interface unit's line: nothing was ever read, so the running
// screens show their stale markers, not blank fields or zeros. Runs before any other
// test ticks: the home screen redraws most items only when they change.
void ShellWindowTest::withoutControllerEveryValueIsStale()
{
    QCOMPARE(int(MVB_HW_Enable), -1);
    m_window->guiupdate_fun();
    QStringList wrong;
    // Mismatches are collected rather than checked one by one, so a single failure names every
    // wrong label with what it showed.
    const auto expect = [&](const char *name, const QString &text) {
        const QString shown = widget<QLabel>(name)->text();
        if (shown != text)
            wrong << QStringLiteral("%1 \"%2\"").arg(QLatin1String(name), shown);
    };
    for (const char *name : {"lddu_vcat_val", "lddu_ipri_val", "lddu_battery_val", "lddu_mr_val", "lddu_bp_val",
                             "lddu_freq_val", "lddu_input_val", "lddu_tebeW_val", "lddu_tebeX_val", "lddu_bc_val"})
        expect(name, QStringLiteral("--"));
    for (const char *name : {"loco_numb", "flg1val", "lddu_slg2_val"})
        expect(name, QStringLiteral("????"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String(", "))));

    // Screenshots of both layouts go to the artefacts directory, created if absent.
    QVERIFY(QDir().mkpath(QStringLiteral(SHELL_ARTEFACTS)));
    QVERIFY(m_window->grab().save(QStringLiteral(SHELL_ARTEFACTS "/no_controller_classic.png")));
    click("screen_toggle");
    m_window->guiupdate_fun();
    QVERIFY(m_window->grab().save(QStringLiteral(SHELL_ARTEFACTS "/no_controller_full_screen.png")));
    // Toggled back so the following tests start in the classic layout.
    click("screen_toggle");
}

void ShellWindowTest::buildsAndDeletesRepeatedly()
{
    // Three windows in a row: each one's destructor must undo what its constructor started.
    for (int i = 0; i < 3; ++i) {
        MainWindow window;
        window.show();
        window.guiupdate_fun();
    }
    // timer1 is null afterwards although m_window still exists, so destroying any window clears
    // this shared pointer.
    QVERIFY(timer1 == nullptr);
}

void ShellWindowTest::screenChangeClosesEveryScreen()
{
    for (const QString &name : kClosedByScreenChange)
        m_window->findChild<QWidget *>(name)->show();
    // State a screen change must clear; screen_id already names the target screen, and
    // grpbox_setvisible keeps it.
    MVB_Present_Screen = 12;
    DDU_Micview_Start = 1;
    DDU_Micview_Data_Count = 5;
    port_buffer_view = 1;
    screen_id = mvbfreshness_enum;

    m_window->grpbox_setvisible();

    for (const QString &name : kClosedByScreenChange)
        QVERIFY2(!m_window->findChild<QWidget *>(name)->isVisible(), qPrintable(name));
    QCOMPARE(int(MVB_Present_Screen), 0);
    QCOMPARE(int(DDU_Micview_Start), 0);
    QCOMPARE(int(DDU_Micview_Data_Count), 0);
    QCOMPARE(int(port_buffer_view), 0);
    QCOMPARE(we_are_in_home, 0);
    QCOMPARE(screen_id, int(mvbfreshness_enum));
    // With no locomotive fault the fault button stays hidden too.
    QVERIFY(!widget("fault_button")->isVisible());
}

void ShellWindowTest::screenChangeKeepsTheFaultButtonOnTop()
{
    // With a fault present, HOME shows the fault button and disables the layout toggle.
    DDU_Loco_Fault_Present = true;
    click("home");
    QVERIFY(widget("fault_button")->isVisible());
    QVERIFY(!widget("screen_toggle")->isEnabled());
    QCOMPARE(we_are_in_home, 1);

    DDU_Loco_Fault_Present = false;
    // Once the fault is gone, home_key_default hides the button and enables the toggle again.
    m_window->home_key_default();
    QVERIFY(!widget("fault_button")->isVisible());
    QVERIFY(widget("screen_toggle")->isEnabled());
}

void ShellWindowTest::toggleSwitchesTheHomeLayout()
{
    QWidget *fullScreen = widget("Gmainwindow_ddu");
    click("screen_toggle");
    QCOMPARE(screen_toggle, 1);
    QVERIFY(fullScreen->isVisible());
    // The full-screen layout fills everything below a 52-pixel strip: 52 + 716 = 768.
    QCOMPARE(fullScreen->geometry(), QRect(0, 52, 1024, 716));

    // HOME keeps the full-screen layout.
    widget("Gmenu_temp")->show();
    click("home");
    QVERIFY(fullScreen->isVisible());

    // Toggling back also closes any screen left open, such as Gmenu_temp, and restores the home
    // state.
    click("screen_toggle");
    QCOMPARE(screen_toggle, 0);
    QVERIFY(!fullScreen->isVisible());
    QVERIFY(!widget("Gmenu_temp")->isVisible());
    QCOMPARE(widget("home")->styleSheet(), key_menu_border_select_Style);
    QCOMPARE(key_press_count, 0);
    QCOMPARE(we_are_in_home, 1);
}

void ShellWindowTest::messageBoxKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("okText");
    QTest::addColumn<QRect>("okRect");
    QTest::addColumn<bool>("question");
    QTest::addColumn<int>("textX");
    // The error and information boxes centre one OK button in the 490-pixel box: 195 + 100/2 =
    // 245.
    QTest::newRow("error") << 1 << "ERROR" << "OK" << QRect(195, 180, 100, 50) << false << 60;
    QTest::newRow("information") << 2 << "INFORMATION" << "OK" << QRect(195, 180, 100, 50) << false << 60;
    // The question box puts YES at 135 and NO at 255, each 100 wide, leaving a 20-pixel gap
    // centred on 245.
    QTest::newRow("question") << 3 << "CONFIRMATION" << "YES" << QRect(135, 180, 100, 50) << true << 80;
}

void ShellWindowTest::messageBoxKinds()
{
    QFETCH(int, kind);
    QFETCH(QString, header);
    QFETCH(QString, okText);
    QFETCH(QRect, okRect);
    QFETCH(bool, question);
    QFETCH(int, textX);
    // Question boxes reset the key count to 0; the other kinds leave this 4 in place.
    key_press_count = 4;
    m_window->Dialog_Box(QStringLiteral("No DDS Found"), kind);

    QCOMPARE(widget("Gmessage")->geometry(), QRect(264, 259, 490, 250));
    QVERIFY(widget("Gmessage")->isVisible());
    // The blur covers the whole 1024 x 768 screen behind the box.
    QCOMPARE(widget("Gpassword_blur")->geometry(), QRect(0, 0, 1024, 768));
    QVERIFY(widget("Gpassword_blur")->isVisible());
    QCOMPARE(widget<QLabel>("err_header")->text(), header);
    QCOMPARE(widget<QLabel>("err_txt")->text(), QStringLiteral("No DDS Found"));
    QCOMPARE(widget("err_txt")->geometry(), QRect(textX, 80, 400, 60));
    QCOMPARE(widget<QAbstractButton>("ok")->text(), okText);
    QCOMPARE(widget("ok")->geometry(), okRect);
    QCOMPARE(widget("no")->isVisible(), question);
    if (question) {
        QCOMPARE(widget<QAbstractButton>("no")->text(), QStringLiteral("NO"));
        QCOMPARE(widget("no")->geometry(), QRect(255, 180, 100, 50));
    }
    QCOMPARE(Dialog_Box_YESNO_Enable, question ? 1 : 0);
    QCOMPARE(key_press_count, question ? 0 : 4);
    // Every kind moves screen_id to the message screen.
    QCOMPARE(screen_id, int(error_diagmessage_enum));
}

void ShellWindowTest::errorOkReturnsToTheScreenBelow()
{
    screen_id = diagnosis1_enum;
    m_window->Dialog_Box(QStringLiteral("Select any processor"), 1);
    // Dialog_Box keeps the screen below in screen_id_old, and OK on an error box returns to it
    // without a restart.
    QCOMPARE(screen_id_old, int(diagnosis1_enum));
    click("ok");
    QVERIFY(!widget("Gmessage")->isVisible());
    QVERIFY(!widget("Gpassword_blur")->isVisible());
    QCOMPARE(screen_id, int(diagnosis1_enum));
    QCOMPARE(rebootCalls(), QString());
}

void ShellWindowTest::calibrationYesRestartsAfterTheSecondOk()
{
    screen_id = dduconfigure_enum;
    // A flag of 1 marks a calibration question; YES moves it to 2 and replaces the question with
    // an information box instead of restarting.
    masterslave_flag = 1;
    m_window->Dialog_Box(QStringLiteral("Do you want to calibrate"), 3);
    click("ok");

    QCOMPARE(masterslave_flag, 2);
    QVERIFY(widget("Gmessage")->isVisible());
    QCOMPARE(widget<QLabel>("err_txt")->text(),
             QStringLiteral("Calibration screen will appear after system restart"));
    QCOMPARE(widget<QLabel>("err_header")->text(), QStringLiteral("INFORMATION"));
    QVERIFY(widget("err_txt")->styleSheet().startsWith("font-size: 14px;"));
    QCOMPARE(screen_id, int(error_diagmessage_enum));
    QCOMPARE(screen_id_old, int(dduconfigure_enum));
    QCOMPARE(rebootCalls(), QString());

    // OK on that box runs reboot once, clears the flag and returns screen_id to the screen saved
    // before the question.
    click("ok");
    QCOMPARE(rebootCalls(), QStringLiteral("reboot\n"));
    QCOMPARE(masterslave_flag, 0);
    QCOMPARE(screen_id, int(dduconfigure_enum));
}

void ShellWindowTest::noDropsThePendingRestart()
{
    screen_id = mvbfreshness_enum;
    masterslave_flag = 1;
    m_window->Dialog_Box(QStringLiteral("Do you want to calibrate"), 3);
    // NO clears the flag and the yes/no state and closes the box.
    click("no");
    QCOMPARE(masterslave_flag, 0);
    QCOMPARE(Dialog_Box_YESNO_Enable, 0);
    QVERIFY(!widget("Gmessage")->isVisible());
    // Back to the screen under the box, not to the configure page.
    QCOMPARE(screen_id, int(mvbfreshness_enum));

    // A later question answered YES starts nothing that was not asked for.
    m_window->Dialog_Box(QStringLiteral("Do you want to calibrate"), 3);
    // The flag is 0 now, so YES only closes the box.
    click("ok");
    QVERIFY(!widget("Gmessage")->isVisible());
    QCOMPARE(rebootCalls(), QString());
}

void ShellWindowTest::failedRestartIsReported()
{
    // The fake reboot now exits with status 1.
    qputenv("DDU_FAKE_FAIL", "reboot");
    masterslave_flag = 2;
    m_window->Dialog_Box(QStringLiteral("DDU will restart now!"), 2);
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^command failed: reboot"));
    click("ok");
    // The failed restart is still attempted once and logged, and the flag is cleared all the same.
    QCOMPARE(rebootCalls(), QStringLiteral("reboot\n"));
    QCOMPARE(masterslave_flag, 0);
}

void ShellWindowTest::tickWritesTheClocks()
{
    // A fixed clock makes the written texts exact: 7 March 2026 at 09:05:03 appears as 07-Mar-2026
    // and 07-Mar-26.
    m_window->setClock([] { return QDateTime(QDate(2026, 3, 7), QTime(9, 5, 3)); });
    m_window->guiupdate_fun();
    QCOMPARE(widget<QLabel>("datetime")->text(), QStringLiteral("07-Mar-2026 \n\n   09:05:03"));
    QCOMPARE(widget<QLabel>("lddu_date")->text(), QStringLiteral("07-Mar-26"));
    QCOMPARE(widget<QLabel>("lddu_time")->text(), QStringLiteral("09:05:03"));
}

void ShellWindowTest::tickHidesTheBrightnessPopupOnTheSixthTick()
{
    widget("G_brightness")->show();
    Brightness_Panel_Enable = true;
    // Each tick counts the open popup; five ticks leave it shown, the sixth hides it and restarts
    // the count at 0.
    brightness_timeout = 0;
    for (int tick = 1; tick <= 5; ++tick) {
        m_window->guiupdate_fun();
        QVERIFY2(widget("G_brightness")->isVisible(), qPrintable(QString::number(tick)));
    }
    m_window->guiupdate_fun();
    QVERIFY(!widget("G_brightness")->isVisible());
    QVERIFY(!Brightness_Panel_Enable);
    QCOMPARE(brightness_timeout, 0);
}

void ShellWindowTest::tickLocksMaintenanceAfterIdleTicks()
{
    DDU_Maintenance_Password_lock = false;
    timer_increment = 0;
    // Ticks on a maintenance page do not count.
    widget("Gmaint_footer")->show();
    for (int tick = 0; tick < 10; ++tick)
        m_window->guiupdate_fun();
    QCOMPARE(timer_increment, 0);

    widget("Gmaint_footer")->hide();
    // 2000 idle ticks leave maintenance unlocked; the next one locks it, resets the count and sets
    // the maintenance button's icon to 13 x 17.
    for (int tick = 0; tick < 2000; ++tick)
        m_window->guiupdate_fun();
    QVERIFY(!DDU_Maintenance_Password_lock);
    m_window->guiupdate_fun();
    QVERIFY(DDU_Maintenance_Password_lock);
    QCOMPARE(timer_increment, 0);
    QCOMPARE(widget<QAbstractButton>("maintenance")->iconSize(), QSize(13, 17));
}

void ShellWindowTest::tickWritesTheLiveSignalSet_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("firstRows");
    QTest::addColumn<int>("secondRows");
    // Each table holds 10 rows: 12 signals fill all of the first and 2 rows of the second.
    QTest::newRow("12 signals") << 12 << 10 << 2;
    // 35 signals still stop at 20 rows, what the two tables hold together.
    QTest::newRow("more than the set holds") << 35 << 10 << 10;
}

void ShellWindowTest::tickWritesTheLiveSignalSet()
{
    QFETCH(int, count);
    QFETCH(int, firstRows);
    QFETCH(int, secondRows);
    auto *first = widget<QTableWidget>("t_mvbvarsel1");
    auto *second = widget<QTableWidget>("t_mvbvarsel2");
    for (QTableWidget *table : {first, second}) {
        table->setRowCount(10);
        table->setColumnCount(2);
    }
    widget("Gmaint_footer")->show();
    widget("Gmaint_mvbvarsel")->show();
    {
        StoreLock lock;
        // Every signal gets 100 plus its index, so row r of the first table shows 100 + r and row
        // r of the second 110 + r: 109 and 111 below.
        for (int i = 0; i < kMicviewSignals; ++i)
            DDU_Micview_Data[i] = QString::number(100 + i);
    }
    DDU_Micview_Data_Count = count;
    m_window->guiupdate_fun();

    auto rowsWritten = [](QTableWidget *table) {
        int rows = 0;
        for (int r = 0; r < table->rowCount(); ++r)
            rows += table->item(r, 1) != nullptr;
        return rows;
    };
    QCOMPARE(rowsWritten(first), firstRows);
    QCOMPARE(rowsWritten(second), secondRows);
    QCOMPARE(first->item(9, 1)->text(), QStringLiteral("109"));
    QCOMPARE(second->item(1, 1)->text(), QStringLiteral("111"));
    // Reset so later ticks in other tests write no signal rows.
    DDU_Micview_Data_Count = 0;
}

void ShellWindowTest::tickWritesChangedEventsOnly()
{
    // The records are set by hand here: the event thread must not decode over them.
    m_window->stopDiagnosis();
    auto *table = widget<QTableWidget>("t_DDStable");
    table->setRowCount(4);
    table->setColumnCount(4);
    widget("G_DDSscreen")->show();
    {
        StoreLock lock;
        for (DDU_RAW_DATA_struct &record : DDU_RAW_DATA)
            record.event_number_new = record.event_number_old = 0;
        DDU_RAW_DATA[1].event_number_new = 7;
        DDU_RAW_DATA[1].event_number = QStringLiteral("7");
        DDU_RAW_DATA[1].Proc = QStringLiteral("FLG1");
    }
    m_window->guiupdate_fun();
    // Row 0's record did not change, so it gets no item.
    QVERIFY(!table->item(0, 0));
    QCOMPARE(table->item(1, 0)->text(), QStringLiteral("7"));
    QCOMPARE(table->item(1, 2)->text(), QStringLiteral("FLG1"));
    QCOMPARE(table->item(1, 2)->font().pointSize(), 20);
    // The tick copies the new number into event_number_old, which keeps the next tick from writing
    // the row again.
    QCOMPARE(DDU_RAW_DATA[1].event_number_old, 7);

    // An unchanged event number leaves the row as it is.
    DDU_RAW_DATA[1].Proc = QStringLiteral("FLG2");
    m_window->guiupdate_fun();
    QCOMPARE(table->item(1, 2)->text(), QStringLiteral("FLG1"));
}

DDU_TEST_MAIN(ShellWindowTest)
#include "tst_shell_window.moc"

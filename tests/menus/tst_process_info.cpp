/*
 * Tests the main window's process-information frame. Each test opens the frame with
 * on_process_clicked, moves between side-menu pages through their slots, keys or touch, and then
 * checks geometry, styles, table items and the bus globals. A page's screen code reaches
 * MVB_Present_Screen only on the next guiupdate_fun tick. The inching page's arrows and presses
 * depend on Selected_CAB_Type matching MVB_DDU_Cab_Active. Every test starts from a fresh window
 * with screen_id at home. Cleanup resets, under StoreLock, the store flags the tests change, and
 * tests that write store strings empty them again before they return.
 */
#include "menu_fixture.h"

#include "ddu_test_main.h"
#include "bus_shared.h"
#include "default_var.h"
#include "lmvf_ext.h"
#include "mvbvar_ext.h"
#include "picture.h"
#include "screen_id.h"

#include <QLabel>
#include <QTableWidget>

// Lets a data row carry a pointer to the store string it changes, which the test then writes
// through storeString.
Q_DECLARE_METATYPE(QString *)

class ProcessInfoTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void frameOpensOnTheNodePage();
    void pageShowsItsValues_data();
    void pageShowsItsValues();
    void simulationLedFollowsTheStatus();
    void partnerNodeStaysHiddenOverAPage();
    void ring_data();
    void ring();
    void enterOnTheOwnEntryOpensNothing();
    void sideMenuTouch();
    void inchingArrowsFollowTheCab_data();
    void inchingArrowsFollowTheCab();
    void inchingPageShowsItsValues();
    void inchingArrowsOfALeftPageDoNothing();

private:
    MainWindow *m_window = nullptr;
};

// A fresh window per test, with screen_id back at home, so each opening starts from the home
// screen.
void ProcessInfoTest::init()
{
    m_window = newMenuWindow();
    screen_id = home_enum;
}

// Deletes the window, then resets under the lock every flag and cab setting the tests change.
void ProcessInfoTest::cleanup()
{
    delete m_window;
    m_window = nullptr;
    StoreLock lock;
    multiOpMode_slave1_active = 0;
    MVB_DDU_Loco_Simulation_Status = 0;
    MVB_DDU_Cab_Active = 0;
    MVB_DDU_Inching_mod_Active = 0;
    Selected_CAB_Type = 0;
    MVB_Inching_UP = false;
    MVB_Inching_DOWN = false;
}

// Opening the frame sets screen_id to processinfo, with the old id at home, and shows the node
// page. MVB_Present_Screen stays 0 until the first tick, which writes the node page's code, 10.
void ProcessInfoTest::frameOpensOnTheNodePage()
{
    m_window->on_process_clicked();
    QCOMPARE(screen_id, int(processinfo_enum));
    QCOMPARE(screen_id_old, int(home_enum));
    QCOMPARE(formWidget(m_window, "Gnode")->geometry(), QRect(2, 52, 1020, 527));
    QCOMPARE(formWidget(m_window, "Gproinfo_menu")->geometry(), QRect(795, 52, 227, 527));
    QCOMPARE(formWidget(m_window, "motor_status")->geometry(), QRect(5, 411, 217, 53));
    QCOMPARE(formWidget<QAbstractButton>(m_window, "setdatetime")->text(), QStringLiteral("Set Date/Time"));
    QVERIFY(formWidget(m_window, "Gnode")->isVisible());
    QVERIFY(formWidget(m_window, "Gproinfo_menu")->isVisible());
    QCOMPARE(formWidget(m_window, "node")->styleSheet(), Key_submenu_select_border_Style);
    QCOMPARE(formWidget(m_window, "process")->styleSheet(), key_menu_select_Style);
    QCOMPARE(formWidget<QTableWidget>(m_window, "t_node")->rowCount(), 7);
    QVERIFY(!formWidget(m_window, "screen_toggle")->isEnabled());
    QCOMPARE(int(MVB_Present_Screen), 0);
    m_window->guiupdate_fun();
    QCOMPARE(int(MVB_Present_Screen), 10);
    // Pressed again on the frame: rebuilt on the node page.
    m_window->on_energy_clicked();
    // Pressed again while the energy page is shown, the frame's old id is now processinfo, and the
    // node page replaces energy.
    m_window->on_process_clicked();
    QCOMPARE(screen_id_old, int(processinfo_enum));
    QVERIFY(formWidget(m_window, "Gnode")->isVisible());
    QVERIFY(!formWidget(m_window, "Genergy")->isVisible());
}

void ProcessInfoTest::pageShowsItsValues_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString *>("source");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("partner node") << "on_node_clicked" << "t_node" << 7 << 10
        << &MVB_DDU_SLV_Node_String << 6 << "12" << "12";
    QTest::newRow("consumed energy") << "on_energy_clicked" << "t_energy" << 3 << 11
        << &MVB_DDU_Energy_Consumed_String << 1 << "000 001 234" << "000 001 234 Kwh";
    QTest::newRow("stale regenerated energy") << "on_energy_clicked" << "t_energy" << 3 << 11
        << &MVB_DDU_Energy_Regenerated_String << 2 << "????" << "????";
    QTest::newRow("line voltage") << "on_simulation_clicked" << "t_simulation" << 6 << 12
        << &MVB_DDU_UPRIM_String << 1 << "25.00" << "25.00 kV";
    QTest::newRow("motor temperature") << "on_motortemp_clicked" << "t_motor" << 6 << 13
        << &MVB_DDU_TM_Temperature5_String << 4 << "75.25" << "75.25 \u00B0C";
    QTest::newRow("stale motor temperature") << "on_motortemp_clicked" << "t_motor" << 6 << 13
        << &MVB_DDU_TM_Temperature1_String << 0 << "????" << "????";
    QTest::newRow("third auxiliary converter") << "on_software_clicked" << "t_software1" << 9 << 14
        << &MVB_DDU_Soft_Ver_BUR3_String << 8 << "0102" << "0102";
}

// A side-menu page keeps the frame's screen number and sends its own code from the
// first tick on.
void ProcessInfoTest::pageShowsItsValues()
{
    QFETCH(QString, slot);
    QFETCH(QString, table);
    QFETCH(int, rows);
    QFETCH(int, code);
    QFETCH(QString *, source);
    QFETCH(int, row);
    QFETCH(QString, value);
    QFETCH(QString, shown);
    m_window->on_process_clicked();
    // The value is stored before the slot runs, so the table is built with it.
    storeString(source, value);
    QVERIFY(QMetaObject::invokeMethod(m_window, qPrintable(slot)));
    QCOMPARE(screen_id, int(processinfo_enum));
    // Right after the slot the code is still 0. Only a tick writes it.
    QCOMPARE(int(MVB_Present_Screen), 0);
    auto *t = formWidget<QTableWidget>(m_window, table);
    QCOMPARE(t->rowCount(), rows);
    QCOMPARE(t->item(row, 1)->text(), shown);
    QCOMPARE(t->item(row, 1)->font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(t->item(row, 1)->textAlignment(), int(Qt::AlignCenter));
    // A new value reaches the table on the next tick. It is checked with startsWith because the
    // unit follows it.
    storeString(source, QStringLiteral("9"));
    m_window->guiupdate_fun();
    QVERIFY(t->item(row, 1)->text().startsWith(QLatin1Char('9')));
    QCOMPARE(int(MVB_Present_Screen), code);
    // Emptied again, so later tests don't see the value.
    storeString(source, QString());
}

void ProcessInfoTest::simulationLedFollowsTheStatus()
{
    // Compares the LED label's pixmap with the named image, pixel by pixel, as images.
    auto shows = [this](const QString &path) {
        return formWidget<QLabel>(m_window, "simul_img")->pixmap().toImage() == dduPixmap(path).toImage();
    };
    {
        StoreLock lock;
        MVB_DDU_Loco_Simulation_Status = 1;
    }
    m_window->on_process_clicked();
    m_window->on_simulation_clicked();
    // Status 1 shows the green LED, and the table's row 0 has no item in its value column.
    QVERIFY(shows(Dir_rms_img_LEDSmallGreen));
    QVERIFY(!formWidget<QTableWidget>(m_window, "t_simulation")->item(0, 1));
    {
        StoreLock lock;
        MVB_DDU_Loco_Simulation_Status = 2;
    }
    // Status 2, after a tick, shows the no-MVB LED.
    m_window->guiupdate_fun();
    QVERIFY(shows(Dir_rms_img_LEDSmallNoMVB));
}

void ProcessInfoTest::partnerNodeStaysHiddenOverAPage()
{
    {
        StoreLock lock;
        multiOpMode_slave1_active = 1;
    }
    // With slave 1 active, a tick on the node page still leaves the partner node's label and value
    // hidden.
    m_window->on_process_clicked();
    m_window->guiupdate_fun();
    QVERIFY(!formWidget(m_window, "nodeslv")->isVisible());
    QVERIFY(!formWidget(m_window, "slvnodeval")->isVisible());
}

// Each row names the page to open, the keys to press, the widget expected to hold focus, and the
// style that widget shows. Up from energy passes one entry before node, Up from software reaches
// motor_status, and Esc leaves to home.
void ProcessInfoTest::ring_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("style");
    QTest::newRow("opened") << "on_energy_clicked" << "" << "energy" << Key_submenu_select_border_Style;
    QTest::newRow("next entry") << "on_energy_clicked" << "Down" << "simulation" << Key_submenu_border_Style;
    QTest::newRow("node after date and time") << "on_energy_clicked" << "Up Up" << "node" << Key_submenu_border_Style;
    QTest::newRow("motor status last") << "on_software_clicked" << "Up" << "motor_status" << Key_menu_border_Style;
    QTest::newRow("escape") << "on_node_clicked" << "Down Esc" << "home" << Key_menu_border_Style;
    QTest::newRow("own header button") << "on_node_clicked" << "Esc Down Down" << "process"
                                       << key_menu_border_select_Style;
}

void ProcessInfoTest::ring()
{
    QFETCH(QString, page);
    QFETCH(QString, keys);
    QFETCH(QString, focused);
    QFETCH(QString, style);
    m_window->on_process_clicked();
    QVERIFY(QMetaObject::invokeMethod(m_window, qPrintable(page)));
    pressKeys(m_window, keys);
    QCOMPARE(formWidget(m_window, focused)->styleSheet(), style);
    // The inching entry has the sub-menu border style exactly when it is the expected focus.
    QCOMPARE(formWidget(m_window, "inching")->styleSheet() == Key_submenu_border_Style,
             focused == QLatin1String("inching"));
}

void ProcessInfoTest::enterOnTheOwnEntryOpensNothing()
{
    m_window->on_process_clicked();
    m_window->on_motortemp_clicked();
    // Enter on the motor temperature entry, the page already open, presses nothing. Down then
    // Enter presses the next entry, software.
    pressKey(m_window, QStringLiteral("Enter"));
    QVERIFY(buttonsDown(m_window).isEmpty());
    pressKeys(m_window, QStringLiteral("Down Enter"));
    QCOMPARE(buttonsDown(m_window), QStringList{"software"});
}

void ProcessInfoTest::sideMenuTouch()
{
    m_window->on_process_clicked();
    // Entries start at y 65 and are 58 px apart, so y 201 is 20 px into the third entry,
    // simulation.
    m_window->Touch_Screen_Connect(900, 65 + 58 * 2 + 20);
    QCOMPARE(buttonsDown(m_window), QStringList{"simulation"});
}

// Installed is Selected_CAB_Type and active is MVB_DDU_Cab_Active. The arrows show only when the
// two are equal. A value of 3 stands in for stale cab data.
void ProcessInfoTest::inchingArrowsFollowTheCab_data()
{
    QTest::addColumn<int>("installed");
    QTest::addColumn<int>("active");
    QTest::addColumn<bool>("arrows");
    QTest::newRow("own cab 1") << 1 << 1 << true;
    QTest::newRow("own cab 2") << 2 << 2 << true;
    QTest::newRow("other cab") << 1 << 2 << false;
    QTest::newRow("no cab active") << 2 << 0 << false;
    QTest::newRow("cab data stale") << 1 << 3 << false;
}

// The arrows are shown at opening on the active cab's display only. When the active cab
// changes while the page is open, the next tick hides arrows that are no longer the
// active cab's, and every press checks the cab itself before it hands the request, with
// a fresh count, to the bus thread.
void ProcessInfoTest::inchingArrowsFollowTheCab()
{
    QFETCH(int, installed);
    QFETCH(int, active);
    QFETCH(bool, arrows);
    Selected_CAB_Type = installed;
    {
        StoreLock lock;
        MVB_DDU_Cab_Active = active;
    }
    m_window->on_process_clicked();
    m_window->on_inching_clicked();
    QCOMPARE(screen_id, int(inchingscreen_enum));
    QCOMPARE(formWidget(m_window, "inching_up")->isVisible(), arrows);
    QCOMPARE(formWidget(m_window, "inching_down")->isVisible(), arrows);
    QVERIFY(!formWidget(m_window, "inching_value")->isVisible());
    // A touch at the arrow's place presses inching_up only when the arrows are shown.
    m_window->Touch_Screen_Connect(610, 420);
    QCOMPARE(buttonsDown(m_window), arrows ? QStringList{"inching_up"} : QStringList{});
    {
        StoreLock lock;
        // Where arrows were shown, the active cab moves to the other one (installed % 2 + 1: 1 to
        // 2, 2 to 1). Otherwise it becomes the installed cab. Either way, the tick leaves the
        // arrows hidden, because they are only shown at opening.
        MVB_DDU_Cab_Active = arrows ? installed % 2 + 1 : installed;
    }
    m_window->guiupdate_fun();
    QVERIFY(!formWidget(m_window, "inching_up")->isVisible());
    QVERIFY(!formWidget(m_window, "inching_down")->isVisible());

    // A non-zero count, to see whether the press resets it.
    inching_down_timeout = 7;
    m_window->on_inching_down_clicked();
    // A press goes through only when the active cab is now the installed one. It sets the down
    // request and restarts the count at 0. A refused press leaves both alone, as 7.
    QCOMPARE(bool(MVB_Inching_DOWN), !arrows);
    QCOMPARE(int(inching_down_timeout), arrows ? 7 : 0);
    QVERIFY(!MVB_Inching_UP);
}

void ProcessInfoTest::inchingPageShowsItsValues()
{
    // The set speed is "0" and the actual speed is stale. A stale value gets no unit, while 0 gets
    // "km/h".
    storeString(&MVB_DDU_Inching_Set_Speed_String, QStringLiteral("0"));
    storeString(&MVB_DDU_Speed_Inching_String, QStringLiteral("????"));
    {
        StoreLock lock;
        MVB_DDU_Inching_mod_Active = 1;
    }
    m_window->on_process_clicked();
    m_window->on_inching_clicked();
    auto *t = formWidget<QTableWidget>(m_window, "t_inching");
    QCOMPARE(t->item(2, 1)->text(), QStringLiteral("0 km/h"));
    QCOMPARE(t->item(1, 1)->text(), QStringLiteral("????"));
    QVERIFY(!t->item(0, 1));
    // With inching active, the page shows the green LED, and the next tick sends code 15.
    QCOMPARE(formWidget<QLabel>(m_window, "image_label")->pixmap().toImage(),
             dduPixmap(Dir_rms_img_LEDSmallGreen).toImage());
    m_window->guiupdate_fun();
    QCOMPARE(int(MVB_Present_Screen), 15);
    // Enter on the page's own entry opens the inching page again.
    pressKey(m_window, QStringLiteral("Enter"));
    QCOMPARE(buttonsDown(m_window), QStringList{"inching"});
    // Empties both strings again for later tests.
    storeString(&MVB_DDU_Inching_Set_Speed_String, QString());
    storeString(&MVB_DDU_Speed_Inching_String, QString());
}

void ProcessInfoTest::inchingArrowsOfALeftPageDoNothing()
{
    Selected_CAB_Type = 1;
    {
        StoreLock lock;
        MVB_DDU_Cab_Active = 1;
    }
    m_window->on_process_clicked();
    m_window->on_inching_clicked();
    // The inching page is left for the node page. screen_id is then put back to inching, so the
    // arrows must refuse even while the id names their screen.
    m_window->on_node_clicked();
    screen_id = inchingscreen_enum;
    formWidget<QAbstractButton>(m_window, "inching_up")->click();
    formWidget<QAbstractButton>(m_window, "inching_down")->click();
    m_window->Touch_Screen_Connect(610, 420);
    // Neither the clicks nor the touch at the arrow's place press anything or set a request.
    QVERIFY(buttonsDown(m_window).isEmpty());
    QVERIFY(!MVB_Inching_UP);
    QVERIFY(!MVB_Inching_DOWN);
}

DDU_TEST_MAIN(ProcessInfoTest)
#include "tst_process_info.moc"

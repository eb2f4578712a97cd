// The maintenance menu's frame, the DDU Configure and DDU Display pages, their rings,
// the pad's edges, the restart and the end of the program; screenshots for a person.
#include "maintenance_fixture.h"

#include "bus_shared.h"
#include "ddu_address.h"
#include "ddu_test_main.h"
#include "default_var.h"
#include "mvb_startup.h"
#include "mvbc.h"
#include "mvbvar_ext.h"
#include "screen_id.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QStyleFactory>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThread>

namespace {

// The interface list the window reads through givenInterfaces; init puts back a single IPv4 entry
// before each test, and the configureStatus rows and configureRereadsTheAddress replace it before
// the page opens.
InterfaceList testInterfaces;
// Returns a copy each time, so the window sees whatever testInterfaces holds at the moment it
// asks; initTestCase installs it with setInterfaceSource.
InterfaceList givenInterfaces() { return testInterfaces; }

// Keeps the netmask as text so a row can give an empty one, as "no netmask skipped" does; the
// address comes first, then the netmask.
InterfaceAddress entry(const char *ip, const char *netmask)
{
    return {QHostAddress(QLatin1String(ip)), QLatin1String(netmask)};
}

} // namespace

// Needed before InterfaceList can be a QTest column and be fetched with QFETCH in configureStatus.
Q_DECLARE_METATYPE(InterfaceList)

class MaintenancePagesTest : public QObject, public MaintenanceFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void configureStatus_data();
    void configureStatus();
    void configureRereadsTheAddress();
    void displayPage();
    void sideMenuLandsOnDisplay_data();
    void sideMenuLandsOnDisplay();
    void variablesEntryOpensTheBrowser();
    void rings_data();
    void rings();
    void padEdges();
    void restart_data();
    void restart();
    void exitStopsTheThreads();
    void screenshots_data();
    void screenshots();

private:
    QString cell(const char *table, int row, int col) const;
    QString rebootCalls() const;
    void save(const QString &file) const;
    // Holds calls.log for the whole test case: its path goes into DDU_FAKE_LOG once in
    // initTestCase, and init only deletes the file.
    QTemporaryDir m_dir;
};

// Runs once before any window exists, so the style, the artefact folder and the log variable are
// all in place when createWindow runs in init.
void MaintenancePagesTest::initTestCase()
{
    // Fixes the widget style for the whole run, so the saved screenshots and checked geometries do
    // not vary with the platform's default style.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(QDir().mkpath(QStringLiteral(MAINTENANCE_ARTEFACTS)));
    QVERIFY(m_dir.isValid());
    // The recorded commands are appended to this file; rebootCalls reads it back.
    qputenv("DDU_FAKE_LOG", m_dir.filePath(QStringLiteral("calls.log")).toLocal8Bit());
    setInterfaceSource(&givenInterfaces);
}

void MaintenancePagesTest::init()
{
    // Each test starts with no log, so rebootCalls sees only the commands of the current test;
    // restart compares against exactly "reboot\n".
    QFile::remove(m_dir.filePath(QStringLiteral("calls.log")));
    // The address configureRereadsTheAddress expects on the first opening of the page.
    testInterfaces = {{entry("10.0.2.15", "255.255.255.0")}};
    createWindow();
}

void MaintenancePagesTest::cleanup()
{
    destroyWindow();
    // Set only by the refused restart row; cleared so that later tests see their commands succeed.
    qunsetenv("DDU_FAKE_FAIL");
    // Clicking On in displayPage sets this flag and cleanup clears it; masterslave_flag is
    // likewise put back to 0.
    MVB_DDU_Internal_Simulation = false;
    masterslave_flag = 0;
}

QString MaintenancePagesTest::cell(const char *table, int row, int col) const
{
    const QTableWidgetItem *item = widget<QTableWidget>(QLatin1String(table))->item(row, col);
    return item ? item->text() : QStringLiteral("<none>");
}

// Gives an empty string when no command has written the log yet.
QString MaintenancePagesTest::rebootCalls() const
{
    QFile log(m_dir.filePath(QStringLiteral("calls.log")));
    return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
}

// Runs one periodic update before grabbing, so the picture shows the state that update leaves
// behind. A failed save fails the test.
void MaintenancePagesTest::save(const QString &file) const
{
    m_window->guiupdate_fun();
    QVERIFY(m_window->grab().save(QStringLiteral(MAINTENANCE_ARTEFACTS "/") + file));
}

// In these rows the address shown is the first IPv4 address that has a netmask, taken in list
// order. Loopback, IPv6 and netmask-less entries give way to a later entry, and if none is left
// the cell is empty. The status reads Enabled in exactly the rows where software is 1 and hardware
// 0.
void MaintenancePagesTest::configureStatus_data()
{
    QTest::addColumn<InterfaceList>("interfaces");
    QTest::addColumn<int>("software");
    QTest::addColumn<int>("hardware");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("status");
    const InterfaceAddress loopback = entry("127.0.0.1", "255.0.0.0");
    QTest::newRow("loopback only")
        << InterfaceList{{loopback}} << 1 << 0 << "" << "Enabled";
    QTest::newRow("first interface, first address")
        << InterfaceList{{loopback}, {entry("192.168.1.20", "255.255.255.0"), entry("192.168.1.21", "255.255.255.0")},
                         {entry("10.1.1.1", "255.0.0.0")}}
        << 1 << -1 << "192.168.1.20" << "Disabled";
    QTest::newRow("IPv6 only skipped")
        << InterfaceList{{entry("fe80::1", "ffff:ffff:ffff:ffff::")}, {entry("172.16.0.9", "255.255.0.0")}}
        << 0 << 0 << "172.16.0.9" << "Disabled";
    QTest::newRow("no netmask skipped")
        << InterfaceList{{entry("172.16.0.8", "")}, {entry("172.16.0.9", "255.255.0.0")}}
        << 1 << 0 << "172.16.0.9" << "Enabled";
}

void MaintenancePagesTest::configureStatus()
{
    QFETCH(InterfaceList, interfaces);
    QFETCH(int, software);
    QFETCH(int, hardware);
    QFETCH(QString, address);
    QFETCH(QString, status);
    testInterfaces = interfaces;
    // The row's values are set only around the click that opens the page, and are put back before
    // any check. That way a failing QCOMPARE, which returns at once, cannot leave them changed for
    // later tests.
    const int softwareBefore = MVB_SW_Enable;
    const int hardwareBefore = MVB_HW_Enable;
    MVB_SW_Enable = software;
    MVB_HW_Enable = hardware;
    unlock();
    click("ddulogging");
    MVB_SW_Enable = softwareBefore;
    MVB_HW_Enable = hardwareBefore;

    QCOMPARE(screen_id, int(dduconfigure_enum));
    QVERIFY(shown("Gmaint_ddulogin") && shown("Gmaint_menu") && shown("Gmaint_footer"));
    QCOMPARE(cell("t_ipadr_5", 0, 0), QStringLiteral("IP Address"));
    QCOMPARE(cell("t_ipadr_5", 0, 1), address);
    QCOMPARE(cell("t_ipadr_5", 1, 1), status);
    // Right after opening, the third row shows a single space. One periodic update then fills it
    // with two hex pairs joined by a colon, which the next check matches.
    QCOMPARE(cell("t_ipadr_5", 2, 1), QStringLiteral(" "));
    m_window->guiupdate_fun();
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]{2}:[0-9A-F]{2}$"))
                .match(cell("t_ipadr_5", 2, 1)).hasMatch());
    // The equipment buttons this display does not offer stay out of reach.
    for (const char *name : {"vcu_button", "sr_button", "bur_button", "calibrate_button"})
        QVERIFY(!shown(name) && !widget(QLatin1String(name))->isEnabled());
}

// The address changes between two openings of the page. The new one is shown, so the page reads
// the interfaces every time it opens rather than once.
void MaintenancePagesTest::configureRereadsTheAddress()
{
    unlock();
    click("ddulogging");
    QCOMPARE(cell("t_ipadr_5", 0, 1), QStringLiteral("10.0.2.15"));
    testInterfaces = {{entry("10.0.2.16", "255.255.255.0")}};
    click("ddudisplay");
    click("ddulogging");
    QCOMPARE(cell("t_ipadr_5", 0, 1), QStringLiteral("10.0.2.16"));
}

// The versions and cab type are set before unlock because unlock lands on this page and fills its
// table then. The "2.1.1" cell is major.minor.build. The versions go back to 0 afterwards, and cab
// type 0 shows as "NO CAB" once the page is rebuilt through "system".
void MaintenancePagesTest::displayPage()
{
    Selected_CAB_Type = 2;
    mvb_major_version = 2;
    mvb_minor_version = 1;
    mvb_build_number = 1;
    unlock();
    mvb_major_version = mvb_minor_version = mvb_build_number = 0;
    QCOMPARE(screen_id, int(ddudisplay_enum));
    QCOMPARE(cell("t_DDU", 0, 1), QStringLiteral("A - 0.96"));
    QCOMPARE(cell("t_DDU", 1, 1), QStringLiteral("3.60"));
    QCOMPARE(cell("t_DDU", 2, 1), QStringLiteral("2.1.1"));
    QCOMPARE(widget<QLabel>(QStringLiteral("maint_dducab"))->text(), QStringLiteral("CAB 2"));
    QCOMPARE(widget(QStringLiteral("Gmaint_ddudisp"))->geometry(), QRect(2, 52, 1020, 714));
    QCOMPARE(widget(QStringLiteral("Gmaint_menu"))->geometry(), QRect(795, 52, 227, 630));
    QCOMPARE(widget(QStringLiteral("Gmaint_footer"))->geometry(), QRect(2, 681, 1020, 85));
    QVERIFY(!shown("close"));
    Selected_CAB_Type = 0;
    click("system");
    QCOMPARE(widget<QLabel>(QStringLiteral("maint_dducab"))->text(), QStringLiteral("NO CAB"));

    // On goes home with the demonstration running; the menu shows it again; Off stays.
    click("on_button");
    QVERIFY(MVB_DDU_Internal_Simulation);
    QVERIFY(!shown("Gmaint_ddudisp"));
    QCOMPARE(screen_id, int(home_enum));
    click("maintenance");
    // Records the cache key of the indicator picture while the demonstration runs; after Off, a
    // different key shows that the label received another pixmap.
    const qint64 green = widget<QLabel>(QStringLiteral("circle_img"))->pixmap().cacheKey();
    click("off_button");
    QVERIFY(!MVB_DDU_Internal_Simulation);
    QVERIFY(shown("Gmaint_ddudisp"));
    QVERIFY(widget<QLabel>(QStringLiteral("circle_img"))->pixmap().cacheKey() != green);
}

void MaintenancePagesTest::sideMenuLandsOnDisplay_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("System") << "system";
    QTest::newRow("DDU Display") << "ddudisplay";
}

// Both rebuild the frame on the DDU Display page with both buttons selected.
void MaintenancePagesTest::sideMenuLandsOnDisplay()
{
    QFETCH(QString, button);
    unlock();
    click("ddulogging");
    // The fetched button text goes through qPrintable only for the duration of this call, which is
    // all click needs.
    click(qPrintable(button));
    QCOMPARE(screen_id, int(ddudisplay_enum));
    QVERIFY(shown("Gmaint_ddudisp") && !shown("Gmaint_ddulogin"));
    // Both entries carry the selected style, while the Configure entry goes back to the plain
    // submenu style.
    QCOMPARE(widget(QStringLiteral("ddudisplay"))->styleSheet(), Key_submenu_select_Style);
    QCOMPARE(widget(QStringLiteral("system"))->styleSheet(), Key_submenu_select_Style);
    QCOMPARE(widget(QStringLiteral("ddulogging"))->styleSheet(), Key_submenu_Style);
}

// The last side-menu entry opens its page in place of the page on show.
void MaintenancePagesTest::variablesEntryOpensTheBrowser()
{
    unlock();
    click("ddulogging");
    click("mvbvariables");
    QCOMPARE(screen_id, int(mvbvariable_enum));
    QVERIFY(shown("Gmaint_mvbvariables") && !shown("Gmaint_ddulogin"));
}

// Each row opens a page from the side menu, plays a string of D, U and E keys, and names the
// widget that must then carry the given style.
void MaintenancePagesTest::rings_data()
{
    QTest::addColumn<QString>("page");   // side-menu button that opens it
    QTest::addColumn<QString>("keys");   // D down, U up, E escape
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("style");
    const QString select = Key_submenu_select_border_Style;
    QTest::newRow("display opens on Restart") << "ddudisplay" << "" << "restart_button" << select;
    QTest::newRow("display ring 1 wraps") << "ddudisplay" << "DDDD" << "restart_button" << select;
    QTest::newRow("display up wraps to Off") << "ddudisplay" << "U" << "off_button" << select;
    QTest::newRow("display ESC to own entry") << "ddudisplay" << "E" << "ddudisplay" << select;
    QTest::newRow("display side menu goes round") << "ddudisplay" << "EDDDDDD" << "ddulogging"
                                                  << Key_submenu_border_Style;
    QTest::newRow("display System selected") << "ddudisplay" << "EDDDD" << "system" << select;
    QTest::newRow("display second ESC to home") << "ddudisplay" << "EE" << "home" << Key_menu_border_Style;
    QTest::newRow("display header wraps to own") << "ddudisplay" << "EEU" << "maintenance"
                                                 << key_menu_border_select_Style;
    QTest::newRow("display third ESC stays") << "ddudisplay" << "EEDE" << "menu" << Key_menu_border_Style;
    QTest::newRow("configure down wraps") << "ddulogging" << "DD" << "cab_button" << select;
    QTest::newRow("configure ESC to own entry") << "ddulogging" << "DE" << "ddulogging" << select;
    QTest::newRow("configure side menu") << "ddulogging" << "EU" << "loco" << Key_submenu_border_Style;
    QTest::newRow("configure header") << "ddulogging" << "EEUU" << "diagnostic_process"
                                      << Key_menu_border_Style;
}

// Every letter assigns all three flags, so exactly one is true per step and a flag from the
// previous letter cannot stay set. The maintenance header entry is checked in every row: it has
// the border-select style only when it is the focused widget, and the select style otherwise.
void MaintenancePagesTest::rings()
{
    QFETCH(QString, page);
    QFETCH(QString, keys);
    QFETCH(QString, focused);
    QFETCH(QString, style);
    unlock();
    click(qPrintable(page));
    for (const QChar k : keys) {
        Keyboard_Down_Pressed = k == QLatin1Char('D');
        Keyboard_UP_Pressed = k == QLatin1Char('U');
        Keyboard_ESC_Pressed = k == QLatin1Char('E');
        m_window->Key_Pressed_Function();
    }
    QCOMPARE(widget(focused)->styleSheet(), style);
    QCOMPARE(widget(QStringLiteral("maintenance"))->styleSheet(),
             focused == QLatin1String("maintenance") ? key_menu_border_select_Style : key_menu_select_Style);
}

// screen_id is forced to the home screen before the pad opens, so the ESC step later in this test
// can check that the pad closes back to home.
void MaintenancePagesTest::padEdges()
{
    auto *field = widget<QLineEdit>(QStringLiteral("pwd_text_maint"));
    screen_id = home_enum;
    click("maintenance");
    QCOMPARE(key_pressure_max, 2);
    QCOMPARE(widget<QLabel>(QStringLiteral("pwd_header"))->text(), QStringLiteral("MAINTENANCE"));
    QCOMPARE(widget(QStringLiteral("Gpassword"))->geometry(), QRect(307, 95, 410, 540));
    QCOMPARE(widget(QStringLiteral("b_keyOK"))->geometry(), QRect(265, 440, 112, 87));

    // C on an empty entry removes nothing but still drops the queued touches.
    RX_COM5_HR_Count = 7;
    // With the tail at 2 and the head at 7, C moves the tail up to the head, dropping the five
    // queued bytes. It also starts a one-tick lock-out. Both counters are then zeroed so later
    // input begins from an empty ring.
    RX_COM5_TL_Count = 2;
    click("b_keyC");
    QCOMPARE(RX_COM5_TL_Count, 7);
    QCOMPARE(key_pressure, 1);
    RX_COM5_HR_Count = RX_COM5_TL_Count = 0;

    // A single wrong digit sent with OK leaves the pad showing the error text in the error style.
    // C then keeps that text, and the next digit starts a new masked entry in the normal text
    // style.
    typeCode(QStringLiteral("1"));
    click("b_keyC");   // after a wrong code C changes nothing that is seen
    QCOMPARE(field->text(), QStringLiteral("INVALID PASSWORD"));
    QCOMPARE(field->styleSheet(), Password_Error_Style);
    click("b_key4");
    QCOMPARE(field->displayText().size(), 1);
    QVERIFY(field->displayText() != QStringLiteral("4"));
    QCOMPARE(field->styleSheet(), Password_Text_Style);

    // ESC closes the pad back to the screen under it; reopened, the field is empty.
    Keyboard_ESC_Pressed = true;
    // The pad and its blur both close; when it reopens, the field is empty and the stage is still
    // the maintenance one.
    m_window->Key_Pressed_Function();
    QVERIFY(!shown("Gpassword") && !shown("Gpassword_blur"));
    QCOMPARE(screen_id, int(home_enum));
    click("maintenance");
    QCOMPARE(field->text(), QString());
    QCOMPARE(PasswordPad_Stage, int(PasswordPad_enum_Maintenance));
}

void MaintenancePagesTest::restart_data()
{
    QTest::addColumn<bool>("fails");
    QTest::newRow("restart") << false;
    QTest::newRow("refused") << true;
}

void MaintenancePagesTest::restart()
{
    QFETCH(bool, fails);
    if (fails) {
        // Makes the recorded reboot end with a failure. The expected debug line then has to
        // appear, or the row fails.
        qputenv("DDU_FAKE_FAIL", "reboot");
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^command failed: reboot")));
    }
    unlock();
    click("restart_button");
    // The reboot command is recorded exactly once in both rows; the error box appears only when it
    // fails.
    QCOMPARE(rebootCalls(), QStringLiteral("reboot\n"));
    QCOMPARE(shown("Gmessage"), fails);
    if (fails) {
        QCOMPARE(widget<QLabel>(QStringLiteral("err_header"))->text(), QStringLiteral("ERROR"));
        QCOMPARE(widget<QLabel>(QStringLiteral("err_txt"))->text(), QStringLiteral("Restart failed"));
    }
}

// The threads are stopped and waited for before the event loop is asked to end.
void MaintenancePagesTest::exitStopsTheThreads()
{
    unlock();
    // Threads exist once the menu is open. After exit_app none remain as children and timer1 has
    // stopped, both checked before the event loop ends.
    QVERIFY(!m_window->findChildren<QThread *>().isEmpty());
    click("exit_app");
    QVERIFY(m_window->findChildren<QThread *>().isEmpty());
    QVERIFY(!timer1->isActive());
}

void MaintenancePagesTest::screenshots_data()
{
    QTest::addColumn<bool>("hindi");
    QTest::newRow("english") << false;
    QTest::newRow("hindi") << true;
}

// Saved for a person to look at; every caption of the pages must be readable in both.
void MaintenancePagesTest::screenshots()
{
    // The three pad pictures are taken only in the English row: empty, after the digits 2 and 7,
    // and after OK on those two. The pad is closed before unlock. Both rows then save the Display
    // and Configure pages with the language in the file name.
    QFETCH(bool, hindi);
    const QString language = hindi ? QStringLiteral("hindi") : QStringLiteral("english");
    click(hindi ? "hin_lang" : "eng_lang");
    if (!hindi) {
        click("maintenance");
        save(QStringLiteral("pad_empty.png"));
        for (const QChar digit : QStringLiteral("27"))
            click(qPrintable(QStringLiteral("b_key") + digit));
        save(QStringLiteral("pad_digits.png"));
        click("b_keyOK");
        save(QStringLiteral("pad_invalid.png"));
        click("pwd_close_button");
    }
    unlock();
    save(QStringLiteral("ddu_display_%1.png").arg(language));
    click("ddulogging");
    save(QStringLiteral("ddu_configure_%1.png").arg(language));
}

DDU_TEST_MAIN(MaintenancePagesTest)
#include "tst_maintenance_pages.moc"

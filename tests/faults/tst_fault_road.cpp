// The road of a message number through the window, without the bus: the tick raises the
// pop-up, the advice pages, the sub-system state and the log entry; the driver's Enter sets
// the acknowledge; the browser lists the log; the grid shows the states.
#include "ddu_test_main.h"
#include "default_var.h"
#include "fault.h"
#include "fault_globals.h"
#include "home_globals.h"
#include "input_globals.h"
#include "lmvf_ext.h"
#include "mainwindow.h"
#include "mainwindow_globals.h"
#include "mvbvar_ext.h"
#include "picture.h"
#include "screen_id.h"
#include "shell_globals.h"
#include "store_lock.h"

#include <QDomDocument>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>
#include <memory>

namespace {

// Fixed time handed to the window's clock in init; kStamp is the text the header, advice page and
// log must show for it.
const QDateTime kNow(QDate(2026, 12, 12), QTime(8, 30, 5));
const QString kStamp = QStringLiteral("12/12/2026 08:30:05");

// Runs the given writes or checks while holding the store lock, which is released when the call
// returns.
template <typename F>
void store(F write)
{
    StoreLock lock;
    write();
}

// A file that cannot be opened reads as empty bytes, so comparisons see no content instead of
// failing.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList listTexts(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

} // namespace

// Each test builds a shown 1024 by 768 MainWindow, puts message numbers into the store and runs
// guiupdate_fun by hand as the tick, then checks the widgets, the shared globals, the sub-system
// states and the XML log at faultLogPath.
class FaultRoadTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void ownFaultEndToEnd();
    void acknowledgedFaultButtonWaitsForTheNextScreen_data();
    void acknowledgedFaultButtonWaitsForTheNextScreen();
    void buttonsUnderTheirTouch_data();
    void buttonsUnderTheirTouch();
    void header_data();
    void header();
    void secondLocomotive();
    void informationNotLogged();
    void repeatLoggedTwice();
    void adviceStepping();
    void emptyLogFormat();
    void logEscapesAndBrowses();
    void browserFilter_data();
    void browserFilter();
    void browserMoves();
    void browserEmptyLog();
    void browserKeys();
    void gridCells();

private:
    template <typename T = QWidget>
    T *widget(const char *name) const
    {
        return formWidget<T>(m_window.get(), QLatin1String(name));
    }
    // Writes the own locomotive's number under the lock and then runs one tick, the step at which
    // the window takes up the new number.
    void raiseOwn(int number)
    {
        store([number] { MVB_DDU_Fault_No = number; });
        m_window->guiupdate_fun();
    }
    // A missing or unparsable log gives a null root element, so loggedMessages reports 0 for it.
    QDomElement logRoot() const
    {
        QDomDocument doc;
        doc.setContent(readFile(faultLogPath()));
        return doc.documentElement();
    }
    int loggedMessages() const { return logRoot().elementsByTagName(QStringLiteral("Message")).count(); }
    // Replaces the log with a fixture; the copy keeps the fixture's permissions, so owner read and
    // write are set to let the window write to it.
    void useLog(const QString &fixture)
    {
        QFile::remove(faultLogPath());
        QVERIFY(QFile::copy(QStringLiteral(FIXTURES "/") + fixture, faultLogPath()));
        QFile::setPermissions(faultLogPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // Made anew in init and destroyed in cleanup, so no widget state passes from one test to the
    // next.
    std::unique_ptr<MainWindow> m_window;
};

void FaultRoadTest::init()
{
    // The window starts with every value of the store stale: the test's values go in after.
    m_window = std::make_unique<MainWindow>();
    store([] {
        MVB_DDU_Fault_No = 0;
        MVB_DDU_Fault2_No = 0;
        multiOpMode_slave1_active = 0;
        MVB_DDU_Loco_NO_String = QStringLiteral("30001");
        MVB_DDU_Loco2_NO_String = QStringLiteral("30002");
        std::fill(std::begin(MVB_DDU_LOCO_SUB_System), std::end(MVB_DDU_LOCO_SUB_System), 0);
        std::fill(std::begin(MVB_DDU_LOCO2_SUB_System), std::end(MVB_DDU_LOCO2_SUB_System), 0);
    });
    // These globals live outside the store and keep their values from the test before, so they are
    // reset here without the lock.
    MVB_Fault_ACK = false;
    MVB_DDU_Fault_No_old = MVB_DDU_Fault2_No_old = 0;
    DDU_Loco_Fault_Present = false;
    // A fixed clock makes every stamp equal kStamp.
    m_window->setClock([] { return kNow; });
    // The touch rectangles of buttonsUnderTheirTouch are in window coordinates of this size.
    m_window->setGeometry(0, 0, 1024, 768);
    m_window->show();
}

void FaultRoadTest::cleanup()
{
    m_window.reset();
}

void FaultRoadTest::ownFaultEndToEnd()
{
    // A fresh window starts from an empty log.
    QCOMPARE(loggedMessages(), 0);
    raiseOwn(10101);

    // The pop-up is shown, the fault screen is current and the layout toggle is locked while it is
    // up.
    QVERIFY(widget("Gfault")->isVisible());
    QVERIFY(DDU_Loco_Fault_Present);
    QCOMPARE(screen_id, int(gfault_enum));
    QVERIFY(!widget("screen_toggle")->isEnabled());
    // The first line joins the locomotive number set in init with the message's first line; every
    // line starts with a space.
    QCOMPARE(listTexts(widget<QListWidget>("faultmsg_listwidget")),
             QStringList({" Loco 30001;   SS01:Main power", " VCB STUCK IN ON POSITION", " VCB cannot be opened",
                          " Lower the panto F0101P1"}));
    QCOMPARE(widget<QLabel>("fault_header")->text(),
             QStringLiteral("Fault Message                            Received ") + kStamp);
    QCOMPARE(widget<QLabel>("driveradv_datetime")->text(), QStringLiteral("Received ") + kStamp);
    // 10101 is a P1 fault of SS01, so cell 0 of the own locomotive becomes 2.
    store([] { QCOMPARE(MVB_DDU_LOCO_SUB_System[0], 2); });
    // The log must match the fixture byte for byte.
    QCOMPARE(readFile(faultLogPath()), readFile(QStringLiteral(FIXTURES "/one_message.xml")));

    // Enter sets the acknowledge and hides the pop-up, but the fault stays present until the
    // number goes back to 0.
    widget<QPushButton>("enterfault_btn")->click();
    QVERIFY(MVB_Fault_ACK);
    QVERIFY(!widget("Gfault")->isVisible());
    QVERIFY(DDU_Loco_Fault_Present);

    // Number 0 clears the presence, hides the header button, frees the toggle and resets the
    // choice.
    raiseOwn(0);
    QVERIFY(!DDU_Loco_Fault_Present);
    QVERIFY(!widget("fault_button")->isVisible());
    QVERIFY(widget("screen_toggle")->isEnabled());
    QCOMPARE(fault_choice, 0);
    // A cleared message leaves its raised state to the bus side.
    store([] { QCOMPARE(MVB_DDU_LOCO_SUB_System[0], 2); });
    // Clearing writes no second entry.
    QCOMPARE(loggedMessages(), 1);
}

void FaultRoadTest::acknowledgedFaultButtonWaitsForTheNextScreen_data()
{
    QTest::addColumn<QString>("nextScreen");
    QTest::newRow("home") << "home";
    QTest::newRow("menu") << "menu";
    QTest::newRow("process information") << "process";
}

// After the pop-up's Enter the fault stays present but its header button is not drawn
// again until a screen change puts it back over the maintenance button.
void FaultRoadTest::acknowledgedFaultButtonWaitsForTheNextScreen()
{
    QFETCH(QString, nextScreen);
    raiseOwn(10101);
    widget<QPushButton>("enterfault_btn")->click();
    QVERIFY(MVB_Fault_ACK);
    // A further tick after the acknowledge must not bring the button back.
    m_window->guiupdate_fun();
    QVERIFY(DDU_Loco_Fault_Present);
    QVERIFY(!widget("Gfault")->isVisible());
    QVERIFY(!widget("fault_button")->isVisible());

    // Any of the three screen buttons puts the fault button back without reopening the pop-up.
    widget<QPushButton>(qPrintable(nextScreen))->click();
    QVERIFY(widget("fault_button")->isVisible());
    QVERIFY(!widget("Gfault")->isVisible());
}

// The touch panel presses the pop-up's buttons by fixed rectangles of the window, whatever
// the layout: each button must be drawn where a touch presses it.
void FaultRoadTest::buttonsUnderTheirTouch_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QRect>("touch");
    QTest::newRow("classic enter") << 0 << "enterfault_btn" << QRect(QPoint(837, 495), QPoint(1000, 569));
    QTest::newRow("classic advice") << 0 << "driveradvice" << QRect(QPoint(650, 495), QPoint(813, 569));
    QTest::newRow("full-screen enter") << 1 << "enterfault_btn" << QRect(QPoint(837, 530), QPoint(1000, 604));
    QTest::newRow("full-screen advice") << 1 << "driveradvice" << QRect(QPoint(650, 530), QPoint(813, 604));
}

void FaultRoadTest::buttonsUnderTheirTouch()
{
    QFETCH(int, layout);
    QFETCH(QString, button);
    QFETCH(QRect, touch);
    // screen_toggle is a global that outlives the window, so the layout is set only for the
    // raising tick and put back to 0 at once.
    screen_toggle = layout;
    raiseOwn(10101);
    screen_toggle = 0;
    const QWidget *shown = widget(qPrintable(button));
    QVERIFY(shown->isVisible());
    // The button's centre, mapped into window coordinates, must fall inside the fixed rectangle;
    // the full-screen rectangles lie 35 pixels lower than the classic ones.
    const QPoint centre = shown->mapTo(m_window.get(), shown->rect().center());
    QVERIFY2(touch.contains(centre), qPrintable(QStringLiteral("centre %1,%2").arg(centre.x()).arg(centre.y())));
}

void FaultRoadTest::header_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("icon");
    // The previous number is raised first, so each row shows whether a number sets its own header
    // or keeps the one before: 100 and 10000 give the isolation header, 10001 the fault header,
    // while 99 and 90 leave the previous kind and icon as they were.
    const QString isolation = QStringLiteral("Isolation Message                      Received ");
    const QString fault = QStringLiteral("Fault Message                            Received ");
    QTest::newRow("100") << 10001 << 100 << isolation << "Isolation Message" << Dir_rms_img_LocoIso;
    QTest::newRow("10000") << 10001 << 10000 << isolation << "Isolation Message" << Dir_rms_img_LocoIso;
    QTest::newRow("10001") << 100 << 10001 << fault << "Fault Message" << Dir_rms_img_LocoFault;
    QTest::newRow("99 keeps the fault") << 10001 << 99 << fault << "Fault Message" << Dir_rms_img_LocoFault;
    QTest::newRow("90 keeps the isolation") << 1300 << 90 << isolation << "Isolation Message"
                                            << Dir_rms_img_LocoIso;
}

void FaultRoadTest::header()
{
    QFETCH(int, before);
    QFETCH(int, number);
    QFETCH(QString, header);
    QFETCH(QString, icon);
    raiseOwn(before);
    raiseOwn(number);
    QCOMPARE(widget<QLabel>("fault_header")->text(), header + kStamp);
    QTEST(widget<QLabel>("driveradv_faulttype")->text(), "type");
    const QIcon shown = widget<QPushButton>("fault_button")->icon();
    // Icons cannot be compared directly, so both are drawn at the button's 140 by 31 and compared
    // as images.
    QCOMPARE(shown.pixmap(140, 31).toImage(), QIcon(dduPixmap(icon)).pixmap(140, 31).toImage());
    QVERIFY(widget("Gfault")->isVisible());
}

void FaultRoadTest::secondLocomotive()
{
    // With multiple operation on, the own locomotive's 20102 (P2, SS01) is handled on this tick.
    store([] {
        MVB_DDU_Fault_No = 20102;
        multiOpMode_slave1_active = 1;
    });
    m_window->guiupdate_fun();
    // The own locomotive's number is handled first; the second one's waits a tick.
    store([] { MVB_DDU_Fault2_No = 20403; });
    m_window->guiupdate_fun();
    // Choice 2 marks the message as the second locomotive's, whose number 30002 heads the list.
    QCOMPARE(fault_choice, 2);
    QCOMPARE(widget<QListWidget>("faultmsg_listwidget")->item(0)->text(),
             QStringLiteral(" Loco 30002;   SS02:Traction bogie"));
    // The second locomotive's 20403 belongs to SS02, so only its cell 1 becomes 3; the own cell 1
    // stays 0 and the own cell 0 keeps the 3 from 20102.
    store([] {
        QCOMPARE(MVB_DDU_LOCO2_SUB_System[1], 3);
        QCOMPARE(MVB_DDU_LOCO_SUB_System[1], 0);
        QCOMPARE(MVB_DDU_LOCO_SUB_System[0], 3);
    });
    // The log stores the locomotive as 2 and the full sub-system text with its bogie number, which
    // the pop-up line drops.
    const QDomElement second = logRoot().lastChildElement(QStringLiteral("Message"));
    QCOMPARE(second.firstChildElement(QStringLiteral("LocoType")).text(), QStringLiteral("2"));
    QCOMPARE(second.firstChildElement(QStringLiteral("SubsystemNo")).text(), QStringLiteral("SS02:Traction bogie 1"));
    QCOMPARE(second.firstChildElement(QStringLiteral("FaultCode")).text(), QStringLiteral("F0211P2"));
    // Two entries in all: 20102 and 20403.
    QCOMPARE(loggedMessages(), 2);

    // Without multiple operation the second locomotive's numbers are not looked at.
    store([] {
        multiOpMode_slave1_active = 0;
        MVB_DDU_Fault2_No = 20503;
    });
    // 20503 would raise SS03 of the second locomotive; neither a log entry nor that state appears.
    m_window->guiupdate_fun();
    QCOMPARE(loggedMessages(), 2);
    store([] { QCOMPARE(MVB_DDU_LOCO2_SUB_System[2], 0); });
}

void FaultRoadTest::informationNotLogged()
{
    // Each of the eight information numbers opens the pop-up; the last, 99, leaves the simulation
    // line on top, and none of them is logged.
    for (int number : {90, 91, 92, 93, 94, 95, 96, 99}) {
        raiseOwn(number);
        QVERIFY(widget("Gfault")->isVisible());
    }
    QVERIFY(widget<QListWidget>("faultmsg_listwidget")->item(0)->text().startsWith(
        QStringLiteral(" Loco 30001;   Simulation mode       Status: ")));
    QCOMPARE(loggedMessages(), 0);
}

void FaultRoadTest::repeatLoggedTwice()
{
    // 700 is the SS07 isolation; going back to 0 between raises makes the second 700 a new
    // message, stamped with the clock moved on 7 seconds, from 08:30:05 to 08:30:12.
    raiseOwn(700);
    raiseOwn(0);
    m_window->setClock([] { return kNow.addSecs(7); });
    raiseOwn(700);
    const QDomNodeList messages = logRoot().elementsByTagName(QStringLiteral("Message"));
    QCOMPARE(messages.count(), 2);
    QCOMPARE(messages.at(0).firstChildElement(QStringLiteral("Time")).text(), kStamp);
    QCOMPARE(messages.at(1).firstChildElement(QStringLiteral("Time")).text(), QStringLiteral("12/12/2026 08:30:12"));
    // Isolation rows have no code, so the FaultCode element is empty.
    QCOMPARE(messages.at(1).firstChildElement(QStringLiteral("FaultCode")).text(), QString());
}

void FaultRoadTest::adviceStepping()
{
    raiseOwn(10105);
    widget<QPushButton>("driveradvice")->click();
    QCOMPARE(screen_id, int(driverAdvice_enum));
    QVERIFY(widget("Gfaultdriveradvice")->isVisible());
    QVERIFY(widget("Gfault")->isVisible());
    // Returns the number of the one visible page, 0 if none is visible and -1 if more than one is.
    const auto shownPage = [this] {
        int shown = 0;
        for (int i = 1; i <= 4; ++i)
            if (widget(qPrintable(QStringLiteral("page%1").arg(i)))->isVisible())
                shown = shown ? -1 : i;
        return shown;
    };
    QCOMPARE(shownPage(), 1);
    // Up on the first page stays there, and five Down presses stop at the last of the four pages.
    widget<QPushButton>("up_button")->click();
    QCOMPARE(shownPage(), 1);
    for (int i = 0; i < 5; ++i)
        widget<QPushButton>("down_button")->click();
    QCOMPARE(shownPage(), 4);
    QCOMPARE(widget<QLabel>("page_no")->text(), QStringLiteral("4"));
    // The fourth page shows the text Get_Fault stored for it.
    QCOMPARE(widget<QLabel>("page4")->text(), DDU_Fault_Page4);
    widget<QPushButton>("driveradv_back")->click();
    QCOMPARE(screen_id, int(gfault_enum));
    QVERIFY(!widget("Gfaultdriveradvice")->isVisible());
    // Reopening the advice starts again at page 1.
    widget<QPushButton>("driveradvice")->click();
    QCOMPARE(shownPage(), 1);

    // The number going back to 0 closes the advice page with the pop-up beneath it.
    raiseOwn(0);
    QVERIFY(!widget("Gfaultdriveradvice")->isVisible());
    QVERIFY(!widget("Gfault")->isVisible());
}

void FaultRoadTest::emptyLogFormat()
{
    // A new log is only the declaration and an empty SUBSYSTEM root.
    QCOMPARE(readFile(faultLogPath()), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SUBSYSTEM/>\n"));
    // A damaged log takes no entry but is sound again for the next one.
    {
        QFile file(faultLogPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<SUBSYSTEM><Message>");
    }
    // The truncated file cannot be parsed, so 10101 is not logged; 10102 then yields exactly one
    // entry, so the damaged content is not carried over.
    raiseOwn(10101);
    QCOMPARE(loggedMessages(), 0);
    raiseOwn(10102);
    QCOMPARE(loggedMessages(), 1);
}

void FaultRoadTest::logEscapesAndBrowses()
{
    // Sets the globals that write_fault_xml reads, without a lookup, to put XML special characters
    // into the sub-system text.
    fault_choice = 1;
    fault_datetime = kStamp;
    DDU_Fault_Subsystem = QStringLiteral("SS09:Battery <&> \"x\"");
    DDU_Fault_FaultCode = QStringLiteral("F0901P1");
    DDU_Fault_Line1 = DDU_Fault_Line2 = DDU_Fault_Line3 = DDU_Fault_Line4 = QString();
    m_window->write_fault_xml();
    const QDomElement message = logRoot().firstChildElement(QStringLiteral("Message"));
    // Reading back through QDom must give the text unchanged, so the characters were escaped on
    // writing.
    QCOMPARE(message.firstChildElement(QStringLiteral("SubsystemNo")).text(), DDU_Fault_Subsystem);
    // Four empty lines are still three line breaks in the file.
    QVERIFY(readFile(faultLogPath()).contains("<FaultMessage>\n\n\n</FaultMessage>"));
    QStringList order;
    for (QDomElement child = message.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        order << child.tagName();
    // The child elements are written in this fixed order.
    QCOMPARE(order, QStringList({"LocoType", "SubsystemNo", "Time", "FaultCode", "FaultMessage"}));

    // Cell (1, 3) is SS09, so the browser lists this one entry.
    m_window->on_t_subsystem_cellClicked(1, 3);
    QCOMPARE(Total_Table_Row_Fault, 1);
    QCOMPARE(widget<QTableWidget>("t_browseloco")->item(0, 1)->text(), DDU_Fault_Subsystem);
}

void FaultRoadTest::browserFilter_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("codes");
    // three_messages.xml holds an SS14 entry, an SS10 entry and an SS01 entry with an empty code,
    // listed in that order; the SS01 cell must not pick up SS10, and ALL lists all three.
    QTest::newRow("SS14") << 2 << 3 << QStringList({"F1401P1"});
    QTest::newRow("SS01 is not SS10") << 0 << 0 << QStringList({""});
    QTest::newRow("SS10") << 1 << 4 << QStringList({"F1002P1"});
    QTest::newRow("ALL") << 3 << 4 << QStringList({"F1401P1", "F1002P1", ""});
}

void FaultRoadTest::browserFilter()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QStringList, codes);
    useLog(QStringLiteral("three_messages.xml"));
    m_window->on_homesub_table_cellClicked(0, 0);
    m_window->on_t_subsystem_cellClicked(row, column);
    QTableWidget *table = widget<QTableWidget>("t_browseloco");
    QVERIFY(table->isVisible());
    QVERIFY(!widget("t_subsystem")->isVisible());
    // The title adds the grid cell's name from subsys_name.
    QCOMPARE(widget<QLabel>("sub_message")->text(), QStringLiteral("MESSAGES - ") + m_window->subsys_name(row, column));
    QStringList shown;
    for (int r = 0; r < table->rowCount(); ++r)
        shown << table->item(r, 2)->text();
    QCOMPARE(shown, codes);
    // The selection starts on the last row, whose index Table_updown_Fault holds and whose message
    // cell is highlighted and keeps its line breaks.
    QCOMPARE(Table_updown_Fault, codes.size() - 1);
    QCOMPARE(table->item(codes.size() - 1, 3)->background().color(), QColor(29, 65, 74, 135));
    QVERIFY(table->item(codes.size() - 1, 3)->text().contains(QLatin1Char('\n')));
}

void FaultRoadTest::browserMoves()
{
    useLog(QStringLiteral("three_messages.xml"));
    m_window->on_t_subsystem_cellClicked(3, 4);
    QTableWidget *table = widget<QTableWidget>("t_browseloco");
    // Returns the one highlighted row, -1 if none is and -2 if more than one is.
    const auto highlighted = [table] {
        int found = -1;
        for (int r = 0; r < table->rowCount(); ++r)
            if (table->item(r, 0)->background().color() == QColor(29, 65, 74, 135))
                found = found < 0 ? r : -2;
        return found;
    };
    // The ALL list starts on its last row; Down there and Up at the top do not move, Top and
    // Bottom jump to the ends, and a click selects the clicked row.
    QCOMPARE(highlighted(), 2);
    widget<QPushButton>("subsys_down")->click();
    QCOMPARE(highlighted(), 2);
    widget<QPushButton>("subsys_top")->click();
    QCOMPARE(highlighted(), 0);
    widget<QPushButton>("subsys_up")->click();
    QCOMPARE(highlighted(), 0);
    widget<QPushButton>("subsys_down")->click();
    QCOMPARE(highlighted(), 1);
    m_window->on_t_browseloco_cellClicked(0, 2);
    QCOMPARE(highlighted(), 0);
    widget<QPushButton>("subsys_down")->click();
    QCOMPARE(highlighted(), 1);
    widget<QPushButton>("subsys_bottom")->click();
    QCOMPARE(highlighted(), 2);

    // Back returns to the grid of the locomotive the list came from.
    widget<QPushButton>("subsys_back")->click();
    QVERIFY(!table->isVisible());
    QVERIFY(widget("t_subsystem")->isVisible());
    QCOMPARE(widget<QLabel>("subsys_locono")->text(), QStringLiteral("LOCO 1"));
}

void FaultRoadTest::browserEmptyLog()
{
    // Opens the second locomotive's grid, as the LOCO 2 label later shows.
    m_window->on_loco_diag_2_clicked();
    QCOMPARE(screen_id, int(home_subtable_enum));
    // With the empty log neither a single sub-system nor ALL opens the table; the grid stays and
    // sub_flag reads 1.
    for (const auto &[row, column] : {std::pair{0, 0}, std::pair{3, 4}}) {
        m_window->on_t_subsystem_cellClicked(row, column);
        QCOMPARE(sub_flag, 1);
        QVERIFY(widget("Gmessage")->isVisible());
        QVERIFY(widget("t_subsystem")->isVisible());
        QVERIFY(!widget("t_browseloco")->isVisible());
    }
    QCOMPARE(widget<QLabel>("subsys_locono")->text(), QStringLiteral("LOCO 2"));
    // A missing log lists nothing either.
    QVERIFY(QFile::remove(faultLogPath()));
    m_window->on_t_subsystem_cellClicked(3, 4);
    QCOMPARE(sub_flag, 1);
}

// Ring 1 holds the browser's buttons, ring 2 the header buttons; ESC moves to home.
void FaultRoadTest::browserKeys()
{
    useLog(QStringLiteral("three_messages.xml"));
    m_window->on_t_subsystem_cellClicked(3, 4);
    const auto style = [this](const char *name) { return widget(name)->styleSheet(); };
    // On entry ring 1 borders subsys_back and ring 2 shows home as selected.
    QCOMPARE(style("subsys_back"), Key_submenu_border_Style);
    QCOMPARE(style("home"), key_menu_select_Style);
    // Sets one key flag and runs the key handler once, as a press would.
    const auto press = [this](bool &key) {
        key = true;
        m_window->Key_Pressed_Function();
    };
    // Up from subsys_back goes to subsys_bottom, and two Down presses pass back through
    // subsys_back to subsys_top, so the ring wraps between its ends.
    press(Keyboard_UP_Pressed);
    QCOMPARE(style("subsys_bottom"), Key_submenu_border_Style);
    QCOMPARE(style("subsys_back"), Key_submenu_Style);
    press(Keyboard_Down_Pressed);
    press(Keyboard_Down_Pressed);
    QCOMPARE(style("subsys_top"), Key_submenu_border_Style);
    // ESC leaves ring 1 plain and puts the border on home, whose index is 5; Up then moves to
    // maintenance at 8 and Down goes back to 5.
    press(Keyboard_ESC_Pressed);
    QCOMPARE(key_press_count, 5);
    QCOMPARE(style("home"), key_menu_border_select_Style);
    QCOMPARE(style("subsys_top"), Key_submenu_Style);
    press(Keyboard_UP_Pressed);
    QCOMPARE(key_press_count, 8);
    QCOMPARE(style("maintenance"), Key_menu_border_Style);
    QCOMPARE(style("home"), Key_menu_Style);
    press(Keyboard_Down_Pressed);
    QCOMPARE(key_press_count, 5);
}

void FaultRoadTest::gridCells()
{
    // Cells number the sub-systems row by row, five to a row: (1, 3) is 1 × 5 + 3 + 1 = 9; (3, 4)
    // is ALL, and cells off the 4 by 5 grid give an empty name.
    QCOMPARE(m_window->subsys_name(1, 3), QStringLiteral("SS09"));
    QCOMPARE(m_window->subsys_name(1, 4), QStringLiteral("SS10"));
    QCOMPARE(m_window->subsys_name(3, 4), QStringLiteral("ALL"));
    QCOMPARE(m_window->subsys_name(4, 0), QString());
    QCOMPARE(m_window->subsys_name(0, 5), QString());

    m_window->on_loco_diag_clicked();
    raiseOwn(10701);
    // Index 19 falls on the ALL cell (3 × 5 + 4); a state written there must leave that cell as
    // plain ALL on grey.
    store([] { MVB_DDU_LOCO_SUB_System[19] = 4; });
    // Enter closes the pop-up and the next tick redraws the grid underneath.
    widget<QPushButton>("enterfault_btn")->click();
    m_window->guiupdate_fun();
    QTableWidget *grid = widget<QTableWidget>("t_subsystem");
    QVERIFY(grid->isVisible());
    // 10701 raised SS07 to P1, shown in cell (1, 1) as 1 × 5 + 1 + 1 = 7 with a priority label on
    // red; SS01 at 0 shows no label on green.
    QCOMPARE(grid->item(1, 1)->text(), QStringLiteral("SS07\nAux. Converter 2\n[Pri 1 Fault]"));
    QCOMPARE(grid->item(1, 1)->background().color(), QColor(QStringLiteral("#540404")));
    QCOMPARE(grid->item(1, 1)->foreground().color(), QColor(QStringLiteral("#595959")));
    QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("SS01\nMain Power\n"));
    QCOMPARE(grid->item(0, 0)->background().color(), QColor(QStringLiteral("#005006")));
    QCOMPARE(grid->item(3, 4)->text(), QStringLiteral("ALL"));
    QCOMPARE(grid->item(3, 4)->background().color(), QColor(QStringLiteral("#3f3f3f")));
    QCOMPARE(widget<QLabel>("subsys_locono")->text(), QStringLiteral("LOCO 1"));
}

DDU_TEST_MAIN(FaultRoadTest)
#include "tst_fault_road.moc"

/*
 * Tests the motor status page of the process-information frame. publish writes one MotorData into
 * the bus globals under StoreLock, and the page reads them when it opens and on each
 * guiupdate_fun. A test publishes data, calls on_process_clicked and then on_motor_status_clicked,
 * may tick, and then inspects t_motorStatus. cleanup publishes a default MotorData, so the shared
 * globals return to four motors, no partner, all states 0 and fresh data.
 */
#include "menu_fixture.h"

#include "ddu_test_main.h"
#include "bus_shared.h"
#include "lmvf_ext.h"
#include "mvbvar_ext.h"
#include "process_info_pages.h"
#include "screen_id.h"

#include <QHeaderView>
#include <QTableWidget>

#include <algorithm>

// The bus's view of the locomotive for one case.
struct MotorData {
    bool stale = false; // the first traction controller's port, whose age the states carry
    // Copied to CoCo_bogie_chasis; the "one bogie flag" row sets only cocoR and still gets six
    // motors, so either flag is enough.
    int coco = 0;
    int cocoR = 0;
    // Copied to multiOpMode_slave1_active; when nonzero, the page shows Slave Motor and Status
    // columns beside the master's.
    unsigned partner = 0;
    // One state per entry: 1 shows ON, 0 shows OFF, and the test expects "--" for 2.
    int master[6] = {};
    int slave[6] = {};
};
Q_DECLARE_METATYPE(MotorData)

class MotorStatusTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void layout_data();
    void layout();
    void layoutFollowsTheBusOnTheNextTick();
    void staleOrUnknownStateShowsNoData();
    void reopeningRebuilds();
    void keysAndTouchReachThePage();

private:
    void publish(const MotorData &data);
    QTableWidget *table() const { return formWidget<QTableWidget>(m_window, "t_motorStatus"); }
    QStringList column(int c, int rows) const;
    MainWindow *m_window = nullptr;
};

void MotorStatusTest::init()
{
    m_window = newMenuWindow();
    // The page starts from the home screen, as after power-up.
    screen_id = home_enum;
}

void MotorStatusTest::cleanup()
{
    delete m_window;
    m_window = nullptr;
    // Deleting the window does not reset the bus globals; publishing defaults does.
    publish(MotorData());
}

void MotorStatusTest::publish(const MotorData &data)
{
    StoreLock lock;
    CoCo_bogie_chasis = data.coco;
    CoCo_bogie_chasisR = data.cocoR;
    multiOpMode_slave1_active = data.partner;
    // 65535 marks the first traction controller's port as stale and 0 as fresh.
    freshness_3100 = data.stale ? 65535 : 0;
    std::copy(data.master, data.master + 6, MVB_DDU_MotorMaster_Status);
    std::copy(data.slave, data.slave + 6, MVB_DDU_MotorSlave_Status);
}

QStringList MotorStatusTest::column(int c, int rows) const
{
    QStringList texts;
    for (int r = 0; r < rows; ++r)
        texts << (table()->item(r, c) ? table()->item(r, c)->text() : QStringLiteral("<none>"));
    return texts;
}

void MotorStatusTest::layout_data()
{
    QTest::addColumn<MotorData>("data");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("height");
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("own");
    QTest::addColumn<QStringList>("partner");

    // The height grows by 118 from 4 to 6 rows, that is 59 per row. Alone, two columns of 350 and
    // 194 are shown; with a partner, four columns of 175 and 98 are shown.
    QTest::newRow("all off: four motors alone")
        << MotorData() << 4 << 285 << QList<int>{350, 194} << QStringList{"Motors", "Status"}
        << QStringList{"Traction Motor 1", "Traction Motor 2", "Traction Motor 3", "Traction Motor 4"}
        << QStringList{"OFF", "OFF", "OFF", "OFF"} << QStringList();

    MotorData stale;
    stale.stale = true;
    stale.partner = 1;
    QTest::newRow("no bus data: four motors in multiple operation")
        << stale << 4 << 285 << QList<int>{175, 98, 175, 98}
        << QStringList{"Master Motor", "Status", "Slave Motor", "Status"}
        << QStringList{"TM 1", "TM 2", "TM 3", "TM 4"} << QStringList{"--", "--", "--", "--"}
        << QStringList{"--", "--", "--", "--"};

    MotorData six;
    six.cocoR = 1;
    six.master[0] = six.master[2] = six.master[5] = 1;
    QTest::newRow("one bogie flag: six motors alone")
        << six << 6 << 403 << QList<int>{350, 194} << QStringList{"Motors", "Status"}
        << QStringList{"Traction Motor 1", "Traction Motor 2", "Traction Motor 3",
                       "Traction Motor 4", "Traction Motor 5", "Traction Motor 6"}
        << QStringList{"ON", "OFF", "ON", "OFF", "OFF", "ON"} << QStringList();

    MotorData sixPartner = six;
    sixPartner.coco = 1;
    sixPartner.partner = 1;
    sixPartner.slave[1] = sixPartner.slave[4] = 1;
    QTest::newRow("six motors in multiple operation")
        << sixPartner << 6 << 403 << QList<int>{175, 98, 175, 98}
        << QStringList{"Master Motor", "Status", "Slave Motor", "Status"}
        << QStringList{"TM 1", "TM 2", "TM 3", "TM 4", "TM 5", "TM 6"}
        << QStringList{"ON", "OFF", "ON", "OFF", "OFF", "ON"}
        << QStringList{"OFF", "ON", "OFF", "OFF", "ON", "OFF"};

    // Entries 2 and 5 belong to no motor of a four-motor locomotive.
    MotorData fourPartner;
    fourPartner.partner = 1;
    // The expected statuses show a four-motor locomotive reading entries 0, 1, 3 and 4. Here
    // master[3] gives TM 3 ON and slave[4] gives TM 4 ON, while master[2], master[5] and slave[2]
    // show nowhere.
    fourPartner.master[2] = fourPartner.master[5] = 1;
    fourPartner.master[3] = 1;
    fourPartner.slave[4] = 1;
    fourPartner.slave[2] = 1;
    QTest::newRow("four motors in multiple operation")
        << fourPartner << 4 << 285 << QList<int>{175, 98, 175, 98}
        << QStringList{"Master Motor", "Status", "Slave Motor", "Status"}
        << QStringList{"TM 1", "TM 2", "TM 3", "TM 4"} << QStringList{"OFF", "OFF", "ON", "OFF"}
        << QStringList{"OFF", "OFF", "OFF", "ON"};
}

void MotorStatusTest::layout()
{
    QFETCH(MotorData, data);
    QFETCH(int, rows);
    QFETCH(int, height);
    QFETCH(QList<int>, widths);
    QFETCH(QStringList, headers);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, own);
    QFETCH(QStringList, partner);
    publish(data);
    m_window->on_process_clicked();
    m_window->on_motor_status_clicked();
    m_window->guiupdate_fun();

    QTableWidget *t = table();
    QVERIFY(t->isVisible());
    QCOMPARE(formWidget(m_window, "GmotorStatus")->geometry(), QRect(2, 52, 1020, 527));
    QCOMPARE(t->geometry(), QRect(120, 80, 550, height));
    QCOMPARE(screen_id, int(processinfo_enum));
    QCOMPARE(int(MVB_Present_Screen), 0);
    QVERIFY(t->horizontalHeader()->isVisible());
    for (int r = 0; r < 6; ++r)
        QCOMPARE(t->isRowHidden(r), r >= rows);
    for (int c = 0; c < 4; ++c)
        QCOMPARE(t->isColumnHidden(c), c >= widths.size());
    for (int c = 0; c < widths.size(); ++c) {
        QCOMPARE(t->columnWidth(c), widths[c]);
        QCOMPARE(t->horizontalHeaderItem(c)->text(), headers[c]);
    }
    QCOMPARE(column(0, rows), captions);
    QCOMPARE(column(1, rows), own);
    if (!partner.isEmpty()) {
        QCOMPARE(column(2, rows), captions);
        QCOMPARE(column(3, rows), partner);
    }
    for (int r = 0; r < rows; ++r) {
        const QTableWidgetItem *item = t->item(r, 1);
        const QString text = item->text();
        QCOMPARE(item->background().color(),
                 QColor(text == QLatin1String("ON") ? "#003b00" : text == QLatin1String("OFF") ? "#4d0000" : "#000000"));
        QCOMPARE(item->font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(item->font().pointSize(), 20);
        QCOMPARE(item->textAlignment(), int(Qt::AlignCenter));
        QCOMPARE(item->foreground().color(), QColor("#666666"));
    }
    QVERIFY(!formWidget(m_window, "nodeslv")->isVisible());
    QVERIFY(!formWidget(m_window, "slvnodeval")->isVisible());
}

// Multiple operation starts and ends, a motor stops: each shows from the next tick on.
void MotorStatusTest::layoutFollowsTheBusOnTheNextTick()
{
    MotorData data;
    data.coco = 1;
    data.master[0] = 1;
    publish(data);
    m_window->on_process_clicked();
    m_window->on_motor_status_clicked();
    // Before a partner is announced, the slave columns are hidden.
    QVERIFY(table()->isColumnHidden(2));

    data.partner = 1;
    data.slave[3] = 1;
    publish(data);
    m_window->guiupdate_fun();
    QVERIFY(!table()->isColumnHidden(3));
    QCOMPARE(table()->columnWidth(0), 175);
    QCOMPARE(table()->horizontalHeaderItem(2)->text(), QStringLiteral("Slave Motor"));
    QCOMPARE(table()->item(3, 3)->text(), QStringLiteral("ON"));
    // The test expects old1 to hold the partner flag seen at the last tick. After the switch back,
    // old1 holds the new 0 and old2 the earlier 1.
    QCOMPARE(multiOpMode_slave1_active_motor_old1, 1);

    data.partner = 0;
    data.master[0] = 0;
    publish(data);
    m_window->guiupdate_fun();
    QVERIFY(table()->isColumnHidden(2));
    QCOMPARE(table()->columnWidth(0), 350);
    QCOMPARE(table()->item(0, 0)->text(), QStringLiteral("Traction Motor 1"));
    QCOMPARE(table()->item(0, 1)->text(), QStringLiteral("OFF"));
    QCOMPARE(table()->item(0, 1)->background().color(), QColor("#4d0000"));
    QCOMPARE(multiOpMode_slave1_active_motor_old1, 0);
    QCOMPARE(multiOpMode_slave1_active_motor_old2, 1);
}

// A motor whose state the bus no longer gives, or gives as neither on nor off, is shown
// as unknown rather than with its last state.
void MotorStatusTest::staleOrUnknownStateShowsNoData()
{
    MotorData data;
    data.master[1] = 1;
    publish(data);
    m_window->on_process_clicked();
    m_window->on_motor_status_clicked();
    QCOMPARE(table()->item(1, 1)->text(), QStringLiteral("ON"));
    data.master[1] = 2;
    publish(data);
    m_window->guiupdate_fun();
    // The value 2 is neither on nor off, so the cell shows "--" on a black background instead of
    // the last ON.
    QCOMPARE(table()->item(1, 1)->text(), QStringLiteral("--"));
    QCOMPARE(table()->item(1, 1)->background().color(), QColor("#000000"));
    data.master[1] = 1;
    data.stale = true;
    publish(data);
    m_window->guiupdate_fun();
    QCOMPARE(table()->item(1, 1)->text(), QStringLiteral("--"));
}

// Leaving and coming back builds the table again although nothing changed on the bus.
void MotorStatusTest::reopeningRebuilds()
{
    m_window->on_process_clicked();
    m_window->on_motor_status_clicked();
    // Overwrites a caption, so the check after reopening proves the table was filled again.
    table()->item(0, 0)->setText(QStringLiteral("stale"));
    m_window->on_node_clicked();
    m_window->guiupdate_fun();
    QVERIFY(!table()->isVisible());
    m_window->on_motor_status_clicked();
    QCOMPARE(table()->item(0, 0)->text(), QStringLiteral("Traction Motor 1"));
    QCOMPARE(multiOpMode_slave1_active_motor_old4, 1);
}

// The eighth side-menu button opens the page by touch and by the keypad, with the focus
// on its own entry.
void MotorStatusTest::keysAndTouchReachThePage()
{
    m_window->on_process_clicked();
    // The touch coordinates land on the motor_status side-menu button, which must then be held
    // down.
    m_window->Touch_Screen_Connect(900, 500);
    QVERIFY(buttonsDown(m_window).contains(QStringLiteral("motor_status")));
    // Polls until the page shows, failing after kHangMs.
    QTRY_VERIFY_WITH_TIMEOUT(table()->isVisible(), kHangMs);
    QCOMPARE(formWidget(m_window, "motor_status")->styleSheet(), Key_submenu_select_border_Style);
    // The keypad moves the highlight down to software; Up then returns to the motor_status entry,
    // Enter selects it, and afterwards no button may still be down.
    pressKeys(m_window, QStringLiteral("Down"));
    QCOMPARE(formWidget(m_window, "software")->styleSheet(), Key_submenu_border_Style);
    pressKeys(m_window, QStringLiteral("Up Enter"));
    QVERIFY(buttonsDown(m_window).isEmpty());
}

DDU_TEST_MAIN(MotorStatusTest)
#include "tst_motor_status.moc"

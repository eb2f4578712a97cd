/*
 * Drives MainWindow::Touch_Screen_Connect, which turns a touch position into a click on the widget
 * of the current screen under it. Outcomes are checked through screen_id, key_pressure,
 * buttonsDown and the ClickRecorder's list of clicked button names. A hit raises key_pressure to
 * key_pressure_max, the armed lock-out, while a miss leaves it at 0. Tests stage a screen by
 * setting screen_id and showing widgets by hand, because the map decides on both the screen number
 * and widget visibility. The diagnosis list helpers and the scroll tests also prime the DDS and
 * freshness row counters that the map and scroll_Table_logic read.
 */
#include "input_fixture.h"

#include "ddu_test_main.h"
#include "screen_id.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>

class TouchMapTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void header_data();
    void header();
    void anEdgeIsNoHit();
    void headerTouchOnHomeClosesEveryScreen();
    void locoPicture_data();
    void locoPicture();
    void hiddenTargetsDoNothing_data();
    void hiddenTargetsDoNothing();
    void visibleScreenButtons_data();
    void visibleScreenButtons();
    void gridCells_data();
    void gridCells();
    void messageBoxStaysInChargeOfMisses();
    void diagnosisRowUnderTheTouch();
    void touchedCheckBoxFlipsItsRow();
    void touchBelowTheLastRowIsNoHit();
    void scrollColumn_data();
    void scrollColumn();
    void pageMove_data();
    void pageMove();

private:
    void showDiagnosisList(int rows);
    void showDrawnDiagnosisList(int rows);
    MainWindow *m_window = nullptr;
    ClickRecorder *m_recorder = nullptr;
};

void TouchMapTest::init()
{
    m_window = newInputWindow();
    m_recorder = new ClickRecorder(m_window);
}

void TouchMapTest::cleanup()
{
    // The recorder is deleted first, while the window it was built on still exists.
    // deleteInputWindow then releases the window.
    delete m_recorder;
    deleteInputWindow(m_window);
}

void TouchMapTest::header_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("faultShown");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("screen");
    // Points at y 30 fall in the header bar, and screen is what screen_id must become. Only
    // maintenance switches to maint_enum; the other header buttons leave it at home.
    QTest::newRow("home") << QPoint(100, 30) << false << "home" << int(home_enum);
    QTest::newRow("menu") << QPoint(300, 30) << false << "menu" << int(home_enum);
    QTest::newRow("process") << QPoint(500, 30) << false << "process" << int(home_enum);
    QTest::newRow("diagnostic events") << QPoint(700, 30) << false << "diagnostic_process" << int(home_enum);
    // The split between the events and maintenance buttons falls between x 821 and 823. At 821
    // events is still clicked; at 823 it is already maintenance.
    QTest::newRow("events to the middle of the gap")
        << QPoint(821, 30) << false << "diagnostic_process" << int(home_enum);
    QTest::newRow("maintenance from the middle of the gap")
        << QPoint(823, 30) << false << "maintenance" << int(maint_enum);
    QTest::newRow("maintenance") << QPoint(900, 30) << false << "maintenance" << int(maint_enum);
    // When shown, the fault button lies over maintenance at the same point and takes the touch, so
    // screen_id stays home.
    QTest::newRow("fault button over maintenance")
        << QPoint(900, 30) << true << "fault_button" << int(home_enum);
}

void TouchMapTest::header()
{
    QFETCH(QPoint, at);
    QFETCH(bool, faultShown);
    QFETCH(QString, button);
    QFETCH(int, screen);
    formWidget(m_window, "fault_button")->setVisible(faultShown);
    // screen_id starts from home in every row, so a changed value can only come from the touch.
    screen_id = home_enum;

    m_window->Touch_Screen_Connect(at.x(), at.y());

    QCOMPARE(screen_id, screen);
    QCOMPARE(key_pressure, key_pressure_max);
    // The recorder's list is polled for up to kHangMs, so a click delivered after
    // Touch_Screen_Connect returns is still seen.
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->clicks, QStringList{button}, kHangMs);
}

void TouchMapTest::anEdgeIsNoHit()
{
    // x 207 lies between the points that hit home and menu. No lock-out, no pressed button and no
    // click are allowed there.
    m_window->Touch_Screen_Connect(207, 30);
    QCOMPARE(key_pressure, 0);
    QCOMPARE(buttonsDown(m_window), QStringList());
    QVERIFY(m_recorder->clicks.isEmpty());
}

// The finger reaches home from a page of the full-screen layout: every screen closes at
// once, before the button's own slot.
void TouchMapTest::headerTouchOnHomeClosesEveryScreen()
{
    // invokeMethod reaches the toggle slot by name and switches the window to its full-screen
    // layout before the date page is shown.
    QMetaObject::invokeMethod(m_window, "on_screen_toggle_clicked");
    formWidget(m_window, "Gdatetime")->show();
    screen_id = datetime_sett_enum;
    m_window->Touch_Screen_Connect(100, 30);
    // screen_id and the date page's visibility change within Touch_Screen_Connect itself. The main
    // window only has to be visible by the end of the poll.
    QCOMPARE(screen_id, int(home_enum));
    QVERIFY(!formWidget(m_window, "Gdatetime")->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(formWidget(m_window, "Gmainwindow_ddu")->isVisible(), kHangMs);
}

void TouchMapTest::locoPicture_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QStringList>("clicks");
    // Home and the driver menu both click loco_diag at (80, 645) and return screen_id to home. On
    // a maintenance page the same point clicks nothing.
    QTest::newRow("home") << int(home_enum) << QStringList{"loco_diag"};
    QTest::newRow("driver menu") << int(menu_enum) << QStringList{"loco_diag"};
    QTest::newRow("maintenance page") << int(mvbvariable_enum) << QStringList{};
}

void TouchMapTest::locoPicture()
{
    QFETCH(int, screen);
    QFETCH(QStringList, clicks);
    screen_id = screen;
    m_window->Touch_Screen_Connect(80, 645);
    // On a maintenance page the picture takes nothing: no lock-out, the search goes on.
    QCOMPARE(key_pressure, clicks.isEmpty() ? 0 : key_pressure_max);
    // Only a hit returns the screen to home; a miss leaves screen_id as the row set it.
    if (!clicks.isEmpty())
        QCOMPARE(screen_id, int(home_enum));
    QCOMPARE(buttonsDown(m_window), clicks);
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->clicks, clicks, kHangMs);
}

// Buttons of screens that are not open: Qt would press them all the same.
void TouchMapTest::hiddenTargetsDoNothing_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QPoint>("at");
    // Each row sets screen_id to a screen but leaves that screen's widgets hidden. The map must
    // therefore check visibility as well as the screen number.
    QTest::newRow("second loco while single") << int(home_enum) << QPoint(80, 730);
    QTest::newRow("menu entry, menu closed") << int(menu_enum) << QPoint(300, 140);
    QTest::newRow("page back, page closed") << int(hv_circ_enum) << QPoint(750, 80);
    QTest::newRow("language, page closed") << int(lang_enum) << QPoint(500, 250);
    QTest::newRow("set time, page closed") << int(datetime_sett_enum) << QPoint(400, 400);
    QTest::newRow("process entry, page closed") << int(processinfo_enum) << QPoint(900, 90);
    QTest::newRow("events arrow, list closed") << int(diagnostic_process_enum) << QPoint(950, 150);
    QTest::newRow("fault acknowledge, pop-up closed") << int(gfault_enum) << QPoint(900, 500);
    QTest::newRow("grid cell, grid closed") << int(home_subtable_enum) << QPoint(100, 300);
    QTest::newRow("menu grid cell, page closed") << int(subsys_enum) << QPoint(210, 500);
}

void TouchMapTest::hiddenTargetsDoNothing()
{
    QFETCH(int, screen);
    QFETCH(QPoint, at);
    screen_id = screen;
    m_window->Touch_Screen_Connect(at.x(), at.y());
    // A hidden target must not arm the lock-out, change the screen, hold a button down or record a
    // click.
    QCOMPARE(key_pressure, 0);
    QCOMPARE(screen_id, screen);
    QCOMPARE(buttonsDown(m_window), QStringList());
    QVERIFY2(m_recorder->clicks.isEmpty(), qPrintable(m_recorder->clicks.join(' ')));
}

void TouchMapTest::visibleScreenButtons_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("button");
    QTest::newRow("menu entry") << int(menu_enum) << QStringList{"menu_screen"} << QPoint(300, 140)
                                << "sub_sys";
    QTest::newRow("language") << int(lang_enum) << QStringList{"Gmenu_lang"} << QPoint(500, 400)
                              << "hin_lang";
    QTest::newRow("fault acknowledge") << int(gfault_enum) << QStringList{"Gfault"}
                                       << QPoint(900, 500) << "enterfault_btn";
    // The process entry needs both its menu and the Gnode page shown before the touch reaches
    // node.
    QTest::newRow("process entry") << int(processinfo_enum) << QStringList{"Gproinfo_menu", "Gnode"}
                                   << QPoint(900, 90) << "node";
}

void TouchMapTest::visibleScreenButtons()
{
    QFETCH(int, screen);
    QFETCH(QStringList, shown);
    QFETCH(QPoint, at);
    QFETCH(QString, button);
    // Widgets are shown by name before screen_id is set, staging the screen as the map expects to
    // find it.
    for (const QString &name : shown)
        formWidget(m_window, name)->show();
    screen_id = screen;
    m_window->Touch_Screen_Connect(at.x(), at.y());
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->clicks, QStringList{button}, kHangMs);
}

void TouchMapTest::gridCells_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("hit");
    // x 259 lies at the inner edge of the home grid and x 830 lies outside the menu grid; both
    // must miss.
    QTest::newRow("home grid cell") << int(home_subtable_enum) << "t_subsystem" << QPoint(100, 300) << true;
    QTest::newRow("home grid inner edge") << int(home_subtable_enum) << "t_subsystem" << QPoint(259, 300) << false;
    QTest::newRow("menu grid cell") << int(subsys_enum) << "t_msubsys" << QPoint(210, 500) << true;
    QTest::newRow("menu grid outside") << int(subsys_enum) << "t_msubsys" << QPoint(830, 500) << false;
}

// The cell goes to the sub-system slot; a hit shows as the armed lock-out.
void TouchMapTest::gridCells()
{
    QFETCH(int, screen);
    QFETCH(QString, grid);
    QFETCH(QPoint, at);
    QFETCH(bool, hit);
    QWidget *table = formWidget(m_window, grid);
    // The parent is shown too, because a widget only counts as visible when all its ancestors are.
    table->parentWidget()->show();
    table->show();
    screen_id = screen;
    m_window->Touch_Screen_Connect(at.x(), at.y());
    // Nothing else is observed, so key_pressure alone tells a hit from a miss.
    QCOMPARE(key_pressure, hit ? key_pressure_max : 0);
}

void TouchMapTest::messageBoxStaysInChargeOfMisses()
{
    formWidget(m_window, "menu_screen")->show();
    screen_id = menu_enum;
    // The message box takes over screen_id. Touches at the menu entry, the header's home button
    // and the loco picture must then all miss and leave the box showing.
    m_window->Dialog_Box(QStringLiteral("Invalid Date"), 1);
    QCOMPARE(screen_id, int(error_diagmessage_enum));

    for (const QPoint at : {QPoint(300, 140), QPoint(100, 30), QPoint(80, 645)})
        m_window->Touch_Screen_Connect(at.x(), at.y());
    QCOMPARE(key_pressure, 0);
    QCOMPARE(screen_id, int(error_diagmessage_enum));
    QVERIFY(formWidget(m_window, "Gmessage")->isVisible());

    // (500, 460) is the box's OK button. Clicking it returns screen_id to the menu screen that was
    // current before the box opened.
    m_window->Touch_Screen_Connect(500, 460);
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->clicks, QStringList{"ok"}, kHangMs);
    QCOMPARE(screen_id, int(menu_enum));
}

void TouchMapTest::showDiagnosisList(int rows)
{
    // Fills column 0 of a nine-column list with row numbers and shows the diagnosis page and
    // table. It also sets screen_id and Total_Table_Row_DDS, which the scroll column uses as the
    // record count.
    auto *table = formWidget<QTableWidget>(m_window, "t_diagnosis");
    table->setRowCount(rows);
    table->setColumnCount(9);
    for (int r = 0; r < rows; ++r)
        table->setItem(r, 0, new QTableWidgetItem(QString::number(r)));
    formWidget(m_window, "Gdiagnostics")->show();
    table->show();
    screen_id = diagnosis1_menudiag_ok_enum;
    Total_Table_Row_DDS = rows;
}

// The record list as its page draws it, holding `rows` records of its own.
void TouchMapTest::showDrawnDiagnosisList(int rows)
{
    // Checking r_flg1 and running the OK slot makes the page draw and show the list itself. The
    // row count is then replaced with rows, and Total_Table_Row_DDS is matched to it.
    formWidget<QAbstractButton>(m_window, "r_flg1")->setChecked(true);
    m_window->on_b_menudiag_ok_clicked();
    auto *table = formWidget<QTableWidget>(m_window, "t_diagnosis");
    table->setRowCount(rows);
    for (int r = 0; r < rows; ++r)
        table->setItem(r, 0, new QTableWidgetItem(QString::number(r)));
    // Because this is a helper, a failed compare here only returns from it, and the calling test
    // goes on.
    QCOMPARE(screen_id, int(diagnosis1_menudiag_ok_enum));
    Total_Table_Row_DDS = rows;
}

namespace {

// The row of the list drawn on the window's pixel line `y`.
int diagnosisRowAt(const MainWindow *window, int y)
{
    const auto *table = formWidget<QTableWidget>(window, "t_diagnosis");
    // Maps the window's y into the table viewport before asking rowAt, which gives -1 where no row
    // is drawn.
    return table->rowAt(table->viewport()->mapFrom(window, QPoint(0, y)).y());
}

} // namespace

void TouchMapTest::diagnosisRowUnderTheTouch()
{
    showDrawnDiagnosisList(20);
    auto *table = formWidget<QTableWidget>(m_window, "t_diagnosis");
    QSignalSpy cells(table, &QTableWidget::cellClicked);
    m_window->Touch_Screen_Connect(400, 300);
    QCOMPARE(cells.size(), 1);
    // The single cellClicked must name the row drawn under y 300 and column 0.
    QCOMPARE(cells[0][0].toInt(), diagnosisRowAt(m_window, 300));
    QCOMPARE(cells[0][1].toInt(), 0);
}

void TouchMapTest::touchedCheckBoxFlipsItsRow()
{
    showDrawnDiagnosisList(20);
    auto *table = formWidget<QTableWidget>(m_window, "t_diagnosis");
    const int row = diagnosisRowAt(m_window, 300);
    QTableWidgetItem *item = table->item(row, 0);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    m_window->Touch_Screen_Connect(400, 300);
    QCOMPARE(item->checkState(), Qt::Checked);
    // Clears the lock-out the first touch armed, so the second touch at the same point is taken
    // and flips the box back.
    key_pressure = 0;
    m_window->Touch_Screen_Connect(400, 300);
    QCOMPARE(item->checkState(), Qt::Unchecked);
}

void TouchMapTest::touchBelowTheLastRowIsNoHit()
{
    showDrawnDiagnosisList(1);
    QSignalSpy cells(formWidget<QTableWidget>(m_window, "t_diagnosis"), &QTableWidget::cellClicked);
    // With one record, y 550 lies below the last row, so there is no cellClicked and no lock-out.
    m_window->Touch_Screen_Connect(400, 550);
    QCOMPARE(cells.size(), 0);
    QCOMPARE(key_pressure, 0);
}

void TouchMapTest::scrollColumn_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("after");
    // 20 records at row 8: five pages, thumb from y 303 to 333.
    QTest::newRow("below the thumb") << 20 << 8 << 340 << 12;
    // Worked from these rows: 20 records in five pages give 4 rows a page. A touch below the thumb
    // moves row 8 to 12, a touch above it moves it to 4, and a touch on the thumb leaves it at 8.
    QTest::newRow("above the thumb") << 20 << 8 << 300 << 4;
    QTest::newRow("on the thumb") << 20 << 8 << 320 << 8;
    // Lists of three and of zero rows don't move, yet the touch still counts as a hit, so
    // key_pressure is at its maximum in every row.
    QTest::newRow("fewer rows than a page") << 3 << 1 << 400 << 1;
    QTest::newRow("no rows") << 0 << 0 << 400 << 0;
}

void TouchMapTest::scrollColumn()
{
    QFETCH(int, rows);
    QFETCH(int, current);
    QFETCH(int, y);
    QFETCH(int, after);
    showDiagnosisList(rows);
    Table_updown_DDS = current;
    // x 975 lies on the scroll column beside the list.
    m_window->Touch_Screen_Connect(975, y);
    QCOMPARE(Table_updown_DDS, after);
    QCOMPARE(key_pressure, key_pressure_max);
}

void TouchMapTest::pageMove_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("move");
    QTest::addColumn<int>("after");
    // Moves are clamped to the list. 30 + 15 = 45 stops at the last row, 39; 5 − 15 = −10 stops at
    // 0; 5 + 15 = 20 is kept; and an empty list stays at 0.
    QTest::newRow("stops at the last row") << 40 << 30 << 15 << 39;
    QTest::newRow("stops at the first row") << 40 << 5 << -15 << 0;
    QTest::newRow("inside") << 40 << 5 << 15 << 20;
    QTest::newRow("empty list") << 0 << 0 << 15 << 0;
}

void TouchMapTest::pageMove()
{
    QFETCH(int, rows);
    QFETCH(int, current);
    QFETCH(int, move);
    QFETCH(int, after);
    auto *table = formWidget<QTableWidget>(m_window, "tmvbfreshness");
    table->setRowCount(rows);
    Total_Table_Row_Freshness = rows;
    Table_updown_Freshness = current;
    // A first argument of 1 moves the freshness counters, as the checks on Table_updown_Freshness
    // show.
    m_window->scroll_Table_logic(1, move);
    QCOMPARE(Table_updown_Freshness, after);
    // The scroll bar may not reach the last row, so its value is compared with the row capped at
    // the bar's own maximum.
    QCOMPARE(table->verticalScrollBar()->value(), std::min(after, table->verticalScrollBar()->maximum()));
}

DDU_TEST_MAIN(TouchMapTest)
#include "tst_touch_map.moc"

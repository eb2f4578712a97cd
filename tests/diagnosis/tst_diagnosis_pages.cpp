/*
 * Drives the diagnosis screens of a shown MainWindow through their buttons and keypad flags, then
 * checks the shared globals the window updates. These include screen_id, the record highlight
 * Table_updown_DDS, the key focus position key_press_count and its ring key_menu_no, diag_flag,
 * and the event page's pulse flags and counters. Widgets are found by object name through
 * formWidget, so each test follows an operator's path: diagnosis opens the processor menu, a
 * ticked radio plus b_menudiag_ok lists that processor's records, diag_details opens one record,
 * and diagnostic_process opens the event page. Keypad input is simulated by setting a
 * Keyboard_*_Pressed global and calling Key_Pressed_Function.
 */
#include "mainwindow.h"

#include "ddu_raw_data.h"
#include "default_var.h"
#include "diag_globals.h"
#include "input_globals.h"
#include "lmvf_ext.h"
#include "mainwindow_globals.h"
#include "screen_id.h"
#include "shell_globals.h"
#include "store_lock.h"

#include "ddu_test_main.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>

// The data tree's DDS message file holds four FLG1 records, one of DDA1 without cause
// and advice, and none of ZBV1.
class DiagnosisPagesTest : public QObject
{
    Q_OBJECT

private slots:
    // Any warning matching QThread, such as one about a thread destroyed while still running,
    // fails the test that produced it.
    void initTestCase();
    void init();
    void cleanup();
    void openingClearsTheTicks();
    void okWithNothingTickedAsksForAProcessor();
    void okListsTheProcessorsRecords();
    void backKeepsTheChoice();
    void noRecordDimsTheListAndReturns();
    void arrowsClampAndDoNotWrap_data();
    void arrowsClampAndDoNotWrap();
    void scrollBarHighlightsTheTopRow();
    void detailsShowTheHighlightedRecord();
    void detailsOfARecordWithoutCause();
    void escapeOnTheDetailsReturnsToTheList();
    void keysWalkTheRings_data();
    void keysWalkTheRings();
    void eventPageOpensAndSendsPulses_data();
    void eventPageOpensAndSendsPulses();
    void pixyKeysPageTheEvents_data();
    void pixyKeysPageTheEvents();
    void eventPageRowsFollowTheRecords();
    void configurePageShowsBothThreadLives();

private:
    // Finds a child of the window by object name. T defaults to QWidget for checks that need only
    // visibility, geometry or style sheet.
    template <typename T = QWidget>
    T *widget(const char *name) const
    {
        return formWidget<T>(m_window, QLatin1String(name));
    }
    void click(const char *name) { widget<QAbstractButton>(name)->click(); }
    void openList(const char *radio);
    QTableWidget *list() const { return widget<QTableWidget>("t_diagnosis"); }
    // The highlight is read from the item's background brush; tests compare it against the
    // highlight colour (29, 65, 74, 135) and against black.
    QColor background(int row, int col) const { return list()->item(row, col)->background().color(); }

    MainWindow *m_window = nullptr;
};

void DiagnosisPagesTest::initTestCase()
{
    QTest::failOnWarning(QRegularExpression("QThread"));
}

void DiagnosisPagesTest::init()
{
    // Each test gets a new window so the screens start from construction. The window must be
    // shown, because many checks rely on isVisible.
    m_window = new MainWindow;
    m_window->show();
}

void DiagnosisPagesTest::cleanup()
{
    delete m_window;
    m_window = nullptr;
    // diag_flag is a global that the empty-list path sets to 1; clearing it here keeps one test's
    // empty list from leaking into the next.
    diag_flag = 0;
}

// Ticking must come after diagnosis is clicked, because opening the menu clears every tick, as
// openingClearsTheTicks shows.
void DiagnosisPagesTest::openList(const char *radio)
{
    click("diagnosis");
    widget<QRadioButton>(radio)->setChecked(true);
    click("b_menudiag_ok");
}

void DiagnosisPagesTest::openingClearsTheTicks()
{
    openList("r_slg1");
    click("diag_back");
    QVERIFY(widget<QRadioButton>("r_slg1")->isChecked());
    click("home");
    click("diagnosis");
    QCOMPARE(screen_id, int(diagnosis1_enum));
    QVERIFY(widget("Gmenu_diagnosis")->isVisible());
    for (QRadioButton *radio : widget("Gdiag_radio")->findChildren<QRadioButton *>())
        QVERIFY2(!radio->isChecked(), qPrintable(radio->objectName()));
    // The buttons stay one choice after the unticking.
    widget<QRadioButton>("r_flg1")->setChecked(true);
    // Ticking r_bur3 must untick r_flg1, which proves the radios still form one exclusive group
    // after the menu has cleared them.
    widget<QRadioButton>("r_bur3")->setChecked(true);
    QVERIFY(!widget<QRadioButton>("r_flg1")->isChecked());
    QCOMPARE(widget<QRadioButton>("r_zbv1")->text(), QStringLiteral("ZBV1"));
    QCOMPARE(widget("r_zbv1")->geometry(), QRect(20, 255, 95, 40));
}

// With no radio ticked, OK shows the Gmessage error and records diagnosis1 in screen_id_old; the
// error's ok button then returns to that screen.
void DiagnosisPagesTest::okWithNothingTickedAsksForAProcessor()
{
    click("diagnosis");
    click("b_menudiag_ok");
    QCOMPARE(screen_id, int(error_diagmessage_enum));
    QCOMPARE(screen_id_old, int(diagnosis1_enum));
    QVERIFY(widget("Gmessage")->isVisible());
    QVERIFY(!widget("Gdiagnostics")->isVisible());
    click("ok");
    QVERIFY(widget("Gmenu_diagnosis")->isVisible());
}

void DiagnosisPagesTest::okListsTheProcessorsRecords()
{
    openList("r_flg1");
    QCOMPARE(screen_id, int(diagnosis1_menudiag_ok_enum));
    QCOMPARE(radio_checked, QStringLiteral("FLG1"));
    QVERIFY(widget("Gdiagnostics")->isVisible());
    QVERIFY(!widget("Gdiag_blur")->isVisible());
    // The data tree holds four FLG1 records, so there are four rows, and Total_Table_Row_DDS
    // mirrors that count.
    QCOMPARE(list()->rowCount(), 4);
    QCOMPARE(list()->columnCount(), 9);
    QCOMPARE(Total_Table_Row_DDS, 4);
    QCOMPARE(list()->item(0, 0)->text(), QStringLiteral("1"));
    // Column 3 shows the code padded to five characters, a colon, then the catalogue text.
    QCOMPARE(list()->item(1, 3)->text(), QStringLiteral("   14: Trainbus disturbance - master"));
    // The catalogue stores &amp; for this code, but the list shows a plain &, so the reference is
    // decoded for display.
    QCOMPARE(list()->item(3, 3)->text(), QStringLiteral("   25: Cab1 forward & revers selected"));
    QVERIFY(list()->isColumnHidden(4) && list()->isColumnHidden(8) && !list()->isColumnHidden(3));
    QCOMPARE(list()->rowHeight(2), 99);
    QCOMPARE(list()->horizontalHeaderItem(0)->text(), QStringLiteral("Sl. No."));
    // The last record is highlighted; the others are black.
    QCOMPARE(Table_updown_DDS, 3);
    QCOMPARE(background(3, 0), QColor(29, 65, 74, 135));
    QCOMPARE(background(0, 3), QColor(QStringLiteral("#000000")));
    QVERIFY(!diag_flag);
}

void DiagnosisPagesTest::backKeepsTheChoice()
{
    openList("r_stb1");
    click("diag_back");
    QCOMPARE(screen_id, int(diagnosis1_enum));
    QVERIFY(!widget("Gdiagnostics")->isVisible());
    QVERIFY(widget("Gmenu_diagnosis")->isVisible());
    QVERIFY(widget<QRadioButton>("r_stb1")->isChecked());
}

// ZBV1 has no record, so the list opens empty, diag_flag becomes 1, and the dimming Gdiag_blur and
// the message show together. Pressing ok clears the flag and returns to the processor menu with
// the choice kept.
void DiagnosisPagesTest::noRecordDimsTheListAndReturns()
{
    openList("r_zbv1");
    QCOMPARE(diag_flag, 1);
    QCOMPARE(list()->rowCount(), 0);
    QVERIFY(widget("Gdiag_blur")->isVisible());
    QVERIFY(widget("Gmessage")->isVisible());
    click("ok");
    QCOMPARE(diag_flag, 0);
    QCOMPARE(screen_id, int(diagnosis1_enum));
    QVERIFY(widget("Gmenu_diagnosis")->isVisible());
    QVERIFY(!widget("Gdiagnostics")->isVisible());
    QVERIFY(widget<QRadioButton>("r_zbv1")->isChecked());
    // Afterwards the keypad focus sits at position 8 of ring 2.
    QCOMPARE(key_press_count, 8);
    QCOMPARE(key_menu_no, 2);

    // Arrows and details on the empty list touch nothing.
    click("diag_up");
    click("diag_bottom");
    click("diag_details");
    QVERIFY(!widget("Gdiag_details")->isVisible());
}

// Each row starts from the list as opened, with the highlight on row 3, the last of four. Up and
// down move one row, top and bottom jump to an end, and neither end wraps. For example, down on
// row 3 stays on 3, and top, bottom, up gives 0, 3, then 2.
void DiagnosisPagesTest::arrowsClampAndDoNotWrap_data()
{
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<int>("row");
    QTest::newRow("down on the last row") << QStringList{"diag_down"} << 3;
    QTest::newRow("top") << QStringList{"diag_top"} << 0;
    QTest::newRow("up on row 0") << QStringList{"diag_top", "diag_up"} << 0;
    QTest::newRow("top then down twice") << QStringList{"diag_top", "diag_down", "diag_down"} << 2;
    QTest::newRow("bottom then up") << QStringList{"diag_top", "diag_bottom", "diag_up"} << 2;
}

void DiagnosisPagesTest::arrowsClampAndDoNotWrap()
{
    QFETCH(QStringList, presses);
    QFETCH(int, row);
    openList("r_flg1");
    for (const QString &name : presses)
        click(name.toLatin1().constData());
    QCOMPARE(Table_updown_DDS, row);
    // Exactly one row may carry the highlight; column 1 is checked, but the colour covers the
    // whole row.
    for (int r = 0; r < 4; ++r)
        QCOMPARE(background(r, 1), r == row ? QColor(29, 65, 74, 135) : QColor(QStringLiteral("#000000")));
    // Once the arrows have finished, updown_check is expected to be clear.
    QVERIFY(!updown_check);
}

// Emitting cellClicked directly selects row 1. Moving the scroll bar then moves the highlight to
// the row whose index equals the bar's value. A later diag_top scrolls the bar to 0 and highlights
// row 0, so the arrow's own scrolling does not fight its highlight.
void DiagnosisPagesTest::scrollBarHighlightsTheTopRow()
{
    openList("r_flg1");
    list()->cellClicked(1, 2);
    QCOMPARE(Table_updown_DDS, 1);
    QScrollBar *bar = list()->verticalScrollBar();
    // The bar only has a range because four rows of 99 pixels are taller than the visible list.
    QVERIFY(bar->maximum() >= 1);
    bar->setValue(bar->maximum());
    QCOMPARE(Table_updown_DDS, bar->maximum());
    // The arrows' own scrolling leaves their highlight alone.
    click("diag_top");
    QCOMPARE(Table_updown_DDS, 0);
    QCOMPARE(bar->value(), 0);
}

// After top and down, the highlight is on row 1, the FLG1 record with code 14. The details header
// repeats the processor, a signal group and the padded message, and diag_detailmess switches text
// as the symptom, cause and advice tabs are pressed.
void DiagnosisPagesTest::detailsShowTheHighlightedRecord()
{
    openList("r_flg1");
    click("diag_top");
    click("diag_down");
    click("diag_details");
    QCOMPARE(screen_id, int(diag_details_buttn_enum));
    QVERIFY(widget("Gdiag_details")->isVisible());
    QVERIFY(!widget("Gdiagnostics")->isVisible());
    auto *head = widget<QTableWidget>("t_diagdetails");
    QCOMPARE(head->item(0, 2)->text(), QStringLiteral("Fault Message"));
    QCOMPARE(head->item(1, 0)->text(), QStringLiteral("FLG1"));
    QCOMPARE(head->item(1, 1)->text(), QStringLiteral("SS19"));
    QCOMPARE(head->item(1, 2)->text(), QStringLiteral("   14: Trainbus disturbance - master"));
    QCOMPARE(widget<QLabel>("diag_sigval")->text(), QStringLiteral("FLG1_D14_BTrainbusMaster"));
    auto *text = widget<QLabel>("diag_detailmess");
    QCOMPARE(text->text(), QStringLiteral("Multiple operation lost, second loco not controlled."));
    // key_press_select_key follows the chosen tab: 1 for symptoms on opening, 2 after Cause, and 0
    // once back on the list.
    QCOMPARE(key_press_select_key, 1);

    click("diag_detailcause");
    QCOMPARE(text->text(), QStringLiteral("Coupler cable of the train bus damaged or not plugged."));
    QCOMPARE(key_press_select_key, 2);
    // Only the pressed tab carries the selected background, so the symptoms tab loses it when
    // Cause is pressed.
    QVERIFY(widget("diag_detailcause")->styleSheet().contains(QLatin1String("rgba(241, 241, 195, 150)")));
    QVERIFY(!widget("diag_detailsymp")->styleSheet().contains(QLatin1String("rgba(241, 241, 195, 150)")));
    click("diag_detailadvice");
    QCOMPARE(text->text(), QStringLiteral("Check the UIC coupler; continue in single operation."));
    QCOMPARE(screen_id, int(diag_details_buttn_enum));

    click("diag_detailsback");
    QCOMPARE(screen_id, int(diagnosis1_menudiag_ok_enum));
    QCOMPARE(key_press_select_key, 0);
    QVERIFY(widget("Gdiagnostics")->isVisible());
    // Going back leaves the highlight on the same record it had before the details opened.
    QCOMPARE(Table_updown_DDS, 1);
    QCOMPARE(background(1, 0), QColor(29, 65, 74, 135));

    // Every opening starts on the symptoms.
    click("diag_details");
    QCOMPARE(key_press_select_key, 1);
    QCOMPARE(text->text(), QStringLiteral("Multiple operation lost, second loco not controlled."));
}

void DiagnosisPagesTest::detailsOfARecordWithoutCause()
{
    openList("r_dda1");
    click("diag_details");
    // For a record without cause or advice, both the header's message cell and the cause text read
    // "-".
    QCOMPARE(widget<QTableWidget>("t_diagdetails")->item(1, 2)->text(), QStringLiteral("-"));
    click("diag_detailcause");
    QCOMPARE(widget<QLabel>("diag_detailmess")->text(), QStringLiteral("-"));
}

// Escape on the details page acts like diag_detailsback. It returns to the list, resets the tab to
// 0 and keeps the highlight. It also clears Keyboard_ESC_Pressed, so one press is handled only
// once.
void DiagnosisPagesTest::escapeOnTheDetailsReturnsToTheList()
{
    openList("r_flg1");
    click("diag_top");
    click("diag_details");
    click("diag_detailadvice");
    Keyboard_ESC_Pressed = true;
    m_window->Key_Pressed_Function();
    QVERIFY(widget("Gdiagnostics")->isVisible());
    QVERIFY(!widget("Gdiag_details")->isVisible());
    QCOMPARE(screen_id, int(diagnosis1_menudiag_ok_enum));
    QCOMPARE(key_press_select_key, 0);
    QCOMPARE(Table_updown_DDS, 0);
    QVERIFY(!Keyboard_ESC_Pressed);
}

void DiagnosisPagesTest::keysWalkTheRings_data()
{
    QTest::addColumn<QString>("screen");   // processors, records, details or events
    QTest::addColumn<QString>("keys");     // D down, U up, E escape
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("style");
    // Each row sets up a screen, feeds the keys one at a time, and expects a focus position plus
    // the style sheet of the focused widget. Moves wrap inside their ring: up with nothing focused
    // on the processor menu lands on OK at position 22.
    QTest::newRow("processors: up from no focus wraps to OK")
        << "processors" << "U" << 22 << "b_menudiag_ok" << Key_submenu_border_Style;
    QTest::newRow("processors: OK then down wraps to the first")
        << "processors" << "UD" << 1 << "r_flg1" << Menu_Processor_Radio_Style_Border;
    QTest::newRow("records: up from Details wraps to bottom")
        << "records" << "U" << 5 << "diag_bottom" << Key_submenu_border_Style;
    QTest::newRow("records: escape to home") << "records" << "E" << 6 << "home" << Key_menu_border_Style;
    // Down after escape reaches menu, which shows the selected border rather than the plain focus
    // border.
    QTest::newRow("records: own header button")
        << "records" << "ED" << 7 << "menu" << key_menu_border_select_Style;
    QTest::newRow("details: down to Cause")
        << "details" << "D" << 1 << "diag_detailcause" << Key_menutab_border_Style;
    // Down then up comes back to the symptoms tab, which is the selected tab and so keeps the
    // selected tab look instead of the focus style.
    QTest::newRow("details: selected tab keeps its look")
        << "details" << "DU" << 0 << "diag_detailsymp" << Key_menutab_select_border_Style;
    QTest::newRow("details: up wraps to back")
        << "details" << "U" << 3 << "diag_detailsback" << Key_submenu_border_Style;
    QTest::newRow("events: up wraps in the arrows")
        << "events" << "U" << 3 << "b_ddsdown_btm" << Key_menu_border_Style;
    QTest::newRow("events: escape to home") << "events" << "E" << 4 << "home" << Key_menu_border_Style;
    // On the event page, escape moves focus into ring 3, starting at home. A second escape inside
    // ring 3 leaves the focus where it is.
    QTest::newRow("events: escape in ring 3 stays")
        << "events" << "EDDDE" << 7 << "diagnostic_process" << key_menu_border_select_Style;
    QTest::newRow("events: ring 3 wraps") << "events" << "EU" << 8 << "maintenance" << Key_menu_border_Style;
}

// Each key sets exactly one of the three flags and calls Key_Pressed_Function once, so every key
// is handled as a separate press.
void DiagnosisPagesTest::keysWalkTheRings()
{
    QFETCH(QString, screen);
    QFETCH(QString, keys);
    if (screen == QLatin1String("processors")) {
        click("diagnosis");
    } else if (screen == QLatin1String("events")) {
        click("diagnostic_process");
    } else {
        openList("r_flg1");
        if (screen == QLatin1String("details"))
            click("diag_details");
    }
    for (const QChar key : keys) {
        Keyboard_Down_Pressed = key == QLatin1Char('D');
        Keyboard_UP_Pressed = key == QLatin1Char('U');
        Keyboard_ESC_Pressed = key == QLatin1Char('E');
        m_window->Key_Pressed_Function();
    }
    QTEST(key_press_count, "position");
    QFETCH(QString, focused);
    QTEST(widget(focused.toLatin1().constData())->styleSheet(), "style");
}

void DiagnosisPagesTest::eventPageOpensAndSendsPulses_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("flag");   // 0 TOP, 1 UP, 2 DOWN, 3 BOTTOM
    QTest::newRow("first") << "b_ddsup_top" << 0;
    QTest::newRow("previous") << "b_ddsup" << 1;
    QTest::newRow("next") << "b_ddsdown" << 2;
    QTest::newRow("last") << "b_ddsdown_btm" << 3;
}

// Opening diagnostic_process shows the event table with four rows and puts the focus at position 0
// of ring 2. Each paging button raises its MVB_DDS_* flag and zeroes the matching timeout counter.
// Setting the counter to 7 first proves that a press during a pulse restarts the count.
void DiagnosisPagesTest::eventPageOpensAndSendsPulses()
{
    QFETCH(QString, button);
    QFETCH(int, flag);
    // Both arrays are listed in flag order, so index flag picks the matching pulse and counter.
    std::atomic<bool> *const flags[] = {&MVB_DDS_TOP, &MVB_DDS_UP, &MVB_DDS_DOWN, &MVB_DDS_BOTTOM};
    std::atomic<int> *const counters[] = {&DDS_top_timeout, &DDS_up_timeout, &DDS_down_timeout,
                                          &DDS_bottom_timeout};
    click("diagnostic_process");
    QCOMPARE(screen_id, int(diagnostic_process_enum));
    QVERIFY(widget("G_DDSscreen")->isVisible());
    QVERIFY(!widget("b_dbtousb")->isVisible() && !widget("b_details")->isVisible());
    QCOMPARE(widget<QLabel>("l_diagnosis")->text(), QStringLiteral("DIAGNOSIS"));
    auto *table = widget<QTableWidget>("t_DDStable");
    QCOMPARE(table->rowCount(), 4);
    QCOMPARE(table->columnWidth(3), 395);
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Ref. No."));
    QCOMPARE(widget("b_ddsdown")->geometry(), QRect(920, 360, 75, 70));
    QCOMPARE(key_menu_no, 2);
    QCOMPARE(key_press_count, 0);

    // A press during a pulse starts its count again.
    *counters[flag] = 7;
    *flags[flag] = false;
    click(button.toLatin1().constData());
    QVERIFY(*flags[flag]);
    QCOMPARE(int(*counters[flag]), 0);
    *flags[flag] = false;
}

void DiagnosisPagesTest::pixyKeysPageTheEvents_data()
{
    QTest::addColumn<bool>("up");
    QTest::newRow("Pixy UP: previous") << true;
    QTest::newRow("Pixy Down: next") << false;
}

// The keypad's Pixy arrows press the event page's previous and next buttons, whatever
// button has the focus, and leave the focus where it is.
void DiagnosisPagesTest::pixyKeysPageTheEvents()
{
    QFETCH(bool, up);
    std::atomic<bool> &pulse = up ? MVB_DDS_UP : MVB_DDS_DOWN;
    std::atomic<bool> &other = up ? MVB_DDS_DOWN : MVB_DDS_UP;
    click("diagnostic_process");
    // Clearing both pulses and placing the focus at 2 lets the test see that only the chosen pulse
    // rises and that the focus does not move.
    pulse = other = false;
    key_press_count = 2;
    Keyboard_Pixy_UP_Pressed = up;
    Keyboard_Pixy_Down_Pressed = !up;
    m_window->Key_Pressed_Function();
    // QTRY polls for up to kHangMs while processing events, so a pulse raised later through the
    // event loop still passes.
    QTRY_VERIFY_WITH_TIMEOUT(pulse, kHangMs);
    QVERIFY(!other);
    QCOMPARE(key_press_count, 2);
    // Both Pixy flags must be consumed by the single call.
    QVERIFY(!Keyboard_Pixy_UP_Pressed && !Keyboard_Pixy_Down_Pressed);
    pulse = false;
}

void DiagnosisPagesTest::eventPageRowsFollowTheRecords()
{
    click("diagnostic_process");
    auto *table = widget<QTableWidget>("t_DDStable");
    {
        // DDU_RAW_DATA is shared with the event thread, so it is written only under StoreLock.
        StoreLock lock;
        // A record the event thread has decoded already, so that its passes leave it alone.
        DDU_RAW_DATA_struct &r = DDU_RAW_DATA[2];
        r.event_number_raw = r.event_number_pixy = 41;
        r.device_number = r.device_number_old = 2;
        r.fault_number = r.fault_number_old = 5;
        r.event_number_new = 41;
        r.event_number = QStringLiteral("41");
        r.DateTime = QStringLiteral("01/01/1970 00:00:00");
        r.Proc = QStringLiteral("SLG1");
        r.FaultMessage = QStringLiteral("DCLink Voltage &lt; min");
    }
    // guiupdate_fun copies record 2 into table row 2. The text stays raw here, with &lt; kept,
    // unlike the records list, which decodes references.
    m_window->guiupdate_fun();
    QCOMPARE(table->item(2, 3)->text(), QStringLiteral("DCLink Voltage &lt; min"));
    QCOMPARE(table->item(2, 2)->textAlignment(), int(Qt::AlignCenter));
    // The rows stay when the page is opened again.
    click("home");
    click("diagnostic_process");
    QCOMPARE(table->item(2, 0)->text(), QStringLiteral("41"));
}

// The counters move while the threads run, so only the form of the cell is fixed.
void DiagnosisPagesTest::configurePageShowsBothThreadLives()
{
    auto *table = widget<QTableWidget>("t_ipadr_5");
    table->setRowCount(3);
    table->setColumnCount(2);
    // The cell is written only while both Gmaint_footer and Gmaint_ddulogin are shown; while they
    // are hidden, the update leaves item (2, 1) absent.
    m_window->guiupdate_fun();
    QVERIFY(!table->item(2, 1));
    widget("Gmaint_footer")->show();
    widget("Gmaint_ddulogin")->show();
    m_window->guiupdate_fun();
    QTableWidgetItem *cell = table->item(2, 1);
    QVERIFY(cell);
    // Two uppercase two-digit hex values separated by a colon, which fits counters kept within 0
    // to 255.
    QVERIFY2(QRegularExpression(QStringLiteral("^[0-9A-F]{2}:[0-9A-F]{2}$")).match(cell->text()).hasMatch(),
             qPrintable(cell->text()));
    QCOMPARE(cell->background().color(), QColor(QStringLiteral("#0f0f0f")));
    QCOMPARE(cell->font().pointSize(), 18);
}

DDU_TEST_MAIN(DiagnosisPagesTest)
#include "tst_diagnosis_pages.moc"

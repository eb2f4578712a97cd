// The loco I/O view without a bus controller: the unit menu, the signal tables of every
// unit, the page arrows and the redraw rule, the life-sign and Active LEDs, the keypad
// rings and the touch frames, and what the state column shows while no bus is read.

#include "loco_io_fixture.h"

#include "ddu_test_main.h"
#include "mvbvar_ext.h"
#include "screen_id.h"

// Drives the maintenance loco I/O view of a fresh MainWindow through its slots, keys, touch points
// and guiupdate_fun tick, and checks widget texts, styles, geometry and the shared globals that
// hold the screen, unit and page. init builds the window and resets those globals, and cleanup
// deletes it and locks the password again, so no test sees another's state. Most tests open a unit
// page with openLocoPage first, and store values are written under a StoreLock before a tick reads
// them. Units are numbered 1 to 4 (RIOM1, RIOM2, BRIO1, BRIO2), and pages 1 to 3 hold digital
// inputs, digital outputs and analog signals.
class LocoIoTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void locoButtonOpensRiom1();
    void lockedAccessOpensNothing();
    void signalRows_data();
    void signalRows();
    void tableShape();
    void pageArrowsStopAtTheEnds();
    void unitButtonReturnsToPageOne();
    void reopeningDrawsNothingUntilALanguageSwitch();
    void hiddenUnitButtonsOpenNothing();
    void lifeSignLedsSwapWhileTheLifeSignMoves();
    void activeLedIsRiom1s_data();
    void activeLedIsRiom1s();
    void withoutABusTheStatesSayNoData();
    void keypadRings_data();
    void keypadRings();
    void enterPressesTheFocusedButton();
    void touchFrames_data();
    void touchFrames();
    void touchedArrowTurnsThePage();

private:
    // Both helpers find a loco table or label of the window by object name and read m_window, so
    // they work only between init and cleanup.
    QTableWidget *table(const char *name) const { return locoTable(m_window, QLatin1String(name)); }
    QLabel *label(const char *name) const { return formWidget<QLabel>(m_window, QLatin1String(name)); }

    // Created in init and deleted in cleanup, so each test function gets its own window.
    MainWindow *m_window = nullptr;
};

void LocoIoTest::init()
{
    m_window = newMenuWindow();
    // Every test starts from the maintenance screen, which the open checks expect to find as the
    // previous screen.
    screen_id = maint_enum;
    // The remembered unit and page are cleared and the processor toggle reset, so the first open
    // in a test starts from the same selection.
    DDU_Maintenace_Selected_Processor_old = 0;
    DDU_Maintenace_Processor_Slot_old = 0;
    DDU_Processor_Toggle = false;
    // The window starts with every value of the store stale: the test's values go in after.
    StoreLock lock;
    // Life sign and both Active flags start at 0, the values the LED tests then change.
    MVB_DDU_FLG1_Lifesign = 0;
    MVB_DDU_FLG1_Active = 0;
    MVB_DDU_FLG2_Active = 0;
}

void LocoIoTest::cleanup()
{
    delete m_window;
    m_window = nullptr;
    // Set back to locked, whatever an opened page left in it, so the next test starts from the
    // locked state.
    DDU_Maintenance_Password_lock = true;
}

void LocoIoTest::locoButtonOpensRiom1()
{
    openLocoPage(m_window, RIOM1_enum, 1);

    // Opening RIOM1 moves to its first-page screen, keeps maintenance as the screen to return to,
    // and selects RIOM1 at the digital input slot.
    QCOMPARE(screen_id, int(RIOM1_enum1));
    QCOMPARE(screen_id_old, int(maint_enum));
    QCOMPARE(DDU_Maintenace_Selected_Processor, int(RIOM1_enum));
    QCOMPARE(DDU_Maintenace_Processor_Slot, int(DigiIN_enum1));
    QCOMPARE(label("riomioinfo_header")->text(), QStringLiteral("RIOM1 SIGNAL"));
    QCOMPARE(label("input_header")->text(), QStringLiteral("Digital Input"));
    // On page 1 both tables list digital inputs, so the right header repeats the left one.
    QCOMPARE(label("output_header")->text(), QStringLiteral("Digital Input"));
    QCOMPARE(label("riominfo_label")->text(), QStringLiteral("1/3"));
    for (const char *box : {"Gmaint_riom_info", "Gmaint_vcumenu", "Gmaint_menu", "Gmaint_footer"})
        QVERIFY2(formWidget(m_window, QLatin1String(box))->isVisible(), box);
    QCOMPARE(formWidget(m_window, "Gmaint_riom_info")->geometry(), QRect(2, 52, 1020, 714));
    QCOMPARE(formWidget(m_window, "Gmaint_vcumenu")->geometry(), QRect(795, 52, 227, 456));
    const QStringList captions = {"RIOM1", "RIOM2", "BRIO1", "BRIO2"};
    // Unit buttons stack 55 apart and are 50 high, so the fourth (u = 3) sits at y = 5 + 165 =
    // 170.
    for (int u = 0; u < 4; ++u) {
        auto *button = formWidget<QAbstractButton>(m_window, QLatin1String(locoUnits[u].button));
        QCOMPARE(button->text(), captions[u]);
        QCOMPARE(button->geometry(), QRect(5, 5 + 55 * u, 217, 50));
    }
    // The menu's spare unit buttons stay hidden on this view.
    for (const char *hidden : locoHiddenUnitButtons)
        QVERIFY2(!formWidget(m_window, QLatin1String(hidden))->isVisible(), hidden);
    // The view closes with the next screen, and the tick leaves it alone.
    m_window->grpbox_setvisible();
    QCOMPARE(DDU_Maintenace_Selected_Processor, 0);
}

void LocoIoTest::lockedAccessOpensNothing()
{
    DDU_Maintenance_Password_lock = true;
    // With the lock set, neither Loco nor the RIOM2 or BRIO2 unit button opens the info box or
    // selects a unit.
    for (const char *slot : {"on_loco_clicked", "on_ddu_hbb1_clicked", "on_ddu_slg1_clicked"}) {
        QMetaObject::invokeMethod(m_window, slot);
        QVERIFY2(!formWidget(m_window, "Gmaint_riom_info")->isVisible(), slot);
        QCOMPARE(DDU_Maintenace_Selected_Processor, 0);
    }
}

void LocoIoTest::signalRows_data()
{
    // Each row names a unit (1 to 4), a page (1 to 3), a table and a row in it, with the name and
    // pin texts and the point sizes expected in columns 0 and 1.
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pin");
    QTest::addColumn<int>("nameSize");
    QTest::addColumn<int>("pinSize");
    const QString left = QStringLiteral("input_table");
    const QString right = QStringLiteral("output_table");
    QTest::newRow("RIOM1 input first") << 1 << 1 << left << 0 << "0101_MMCBCompr1" << "JA1" << 15 << 15;
    // Names keep their stored characters, including hyphens, leading underscores and inner blanks,
    // so the rows compare the exact text.
    QTest::newRow("RIOM1 input hyphen") << 1 << 1 << left << 15 << "102-MBrakElecOk" << "JD12" << 15 << 15;
    QTest::newRow("RIOM1 input right") << 1 << 1 << right << 8 << "0102_LP/BConfig" << "LD1" << 15 << 15;
    QTest::newRow("RIOM1 output") << 1 << 2 << left << 9 << "00202_MLampConfig" << "LG15-3" << 15 << 15;
    QTest::newRow("RIOM1 outputs right") << 1 << 2 << right << 0 << "-" << "-" << 15 << 15;
    QTest::newRow("RIOM1 analog in empty") << 1 << 3 << left << 2 << "-" << "-" << 15 << 15;
    // RIOM1's analog output table is drawn at 14 points in both columns, even on its "-" rows,
    // while BRIO1's analog output row here stays at 15.
    QTest::newRow("RIOM1 analog out") << 1 << 3 << right << 1 << "0201_XMeterT_BY_B1_TE" << "EI1-6" << 14 << 14;
    QTest::newRow("RIOM1 analog out no pin") << 1 << 3 << right << 3 << "0201_XMeterT_BY_B2_TE" << "-" << 14 << 14;
    QTest::newRow("RIOM1 analog out empty") << 1 << 3 << right << 4 << "-" << "-" << 14 << 14;
    QTest::newRow("RIOM2 input underscore") << 2 << 1 << left << 8 << "_0101_LFootSwSand" << "JD1" << 15 << 15;
    QTest::newRow("RIOM2 input right") << 2 << 1 << right << 3 << "_0102_MMCBTScBlo2" << "LA4" << 15 << 15;
    QTest::newRow("RIOM2 output blank") << 2 << 2 << left << 8 << "0202_ BEPPan2" << "LJ2-9" << 15 << 15;
    QTest::newRow("RIOM2 output 15") << 2 << 2 << left << 15 << "-" << "-" << 15 << 15;
    QTest::newRow("RIOM2 analog out") << 2 << 3 << right << 1 << "0201_XMeterT_BY_B1_TE" << "EI6-1" << 14 << 14;
    // Long BRIO names are drawn at 13 or 14 points, row by row, while their pins stay at 15.
    QTest::newRow("BRIO1 long name 13") << 3 << 1 << left << 11 << "0101_LT_or_BDem_GT2_3_2" << "OD4" << 13 << 15;
    QTest::newRow("BRIO1 long name 14") << 3 << 1 << left << 14 << "0101_LT_BDem_GT1_3_2" << "OD11" << 14 << 15;
    QTest::newRow("BRIO1 input right") << 3 << 1 << right << 0 << "0102_MFuseAux" << "QA1" << 15 << 15;
    QTest::newRow("BRIO1 output blank") << 3 << 2 << left << 7 << "0202_BVCBDisable _2" << "QJ1-9" << 15 << 15;
    QTest::newRow("BRIO1 output 13") << 3 << 2 << left << 13 << "-" << "-" << 15 << 15;
    QTest::newRow("BRIO1 analog in") << 3 << 3 << left << 0 << "0101_XPrAutoBkLn" << "EC1-6" << 15 << 15;
    QTest::newRow("BRIO1 analog out") << 3 << 3 << right << 0 << "-" << "-" << 15 << 15;
    QTest::newRow("BRIO2 input first") << 4 << 1 << left << 0 << "0101_MMCBCompr2" << "OA1" << 15 << 15;
    QTest::newRow("BRIO2 long name") << 4 << 1 << left << 14 << "0101_LT_or_BDem_GT1_3_2" << "OD11" << 13 << 15;
    QTest::newRow("BRIO2 output") << 4 << 2 << left << 13 << "0202_BEPSand24" << "1QG24-12" << 15 << 15;
    QTest::newRow("BRIO2 analog out") << 4 << 3 << right << 0 << "0201_WPnBEdem" << "EC5-9" << 15 << 15;
    QTest::newRow("BRIO2 analog out empty") << 4 << 3 << right << 1 << "-" << "-" << 15 << 15;
}

void LocoIoTest::signalRows()
{
    QFETCH(int, unit);
    QFETCH(int, page);
    QFETCH(QString, table);
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(QString, pin);
    QFETCH(int, nameSize);
    QFETCH(int, pinSize);
    openLocoPage(m_window, unit, page);
    QTableWidget *shown = locoTable(m_window, table);
    QCOMPARE(cellText(shown, row, 0), name);
    QCOMPARE(cellText(shown, row, 1), pin);
    QCOMPARE(shown->item(row, 0)->font().pointSize(), nameSize);
    QCOMPARE(shown->item(row, 1)->font().pointSize(), pinSize);
    QCOMPARE(shown->item(row, 1)->font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(shown->item(row, 0)->textAlignment(), int(Qt::AlignCenter));
    QCOMPARE(shown->item(row, 0)->foreground().color(), QColor(QStringLiteral("#666666")));
    QCOMPARE(shown->item(row, 0)->background().color(), QColor(QStringLiteral("#000000")));
    // A row without a signal is "-" in its state column too, in the cell style.
    if (name == QLatin1String("-")) {
        QCOMPARE(cellText(shown, row, 2), QStringLiteral("-"));
        QCOMPARE(shown->item(row, 2)->font().pointSize(), 15);
    }
}

void LocoIoTest::tableShape()
{
    openLocoPage(m_window, BRIO1_enum, 2);
    for (const char *name : {"input_table", "output_table"}) {
        QTableWidget *shown = table(name);
        // Each table holds 16 rows of name, pin and state; the column widths 190 + 110 + 76 = 376
        // fit inside the 380-wide table.
        QCOMPARE(shown->rowCount(), 16);
        QCOMPARE(shown->columnCount(), 3);
        QCOMPARE(QList<int>({shown->columnWidth(0), shown->columnWidth(1), shown->columnWidth(2)}),
                 QList<int>({190, 110, 76}));
        QCOMPARE(shown->rowHeight(14), 30);
        // The last row is 26 high rather than the 30 of row 14, and the vertical scroll bar is
        // off, so every row has to fit the 480-high frame.
        QCOMPARE(shown->rowHeight(15), 26);
        QCOMPARE(shown->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }
    QCOMPARE(table("input_table")->geometry(), QRect(6, 70, 380, 480));
    QCOMPARE(table("output_table")->geometry(), QRect(410, 70, 380, 480));
}

void LocoIoTest::pageArrowsStopAtTheEnds()
{
    openLocoPage(m_window, RIOM2_enum, 1);
    // A cell that only a redraw would overwrite.
    table("input_table")->setItem(0, 0, new QTableWidgetItem(QStringLiteral("marker")));
    // Previous on page 1 keeps slot 1 and redraws nothing, which the surviving marker shows.
    QMetaObject::invokeMethod(m_window, "on_ddu_proc_prev_slot_clicked");
    QCOMPARE(DDU_Maintenace_Processor_Slot, 1);
    QCOMPARE(cellText(table("input_table"), 0, 0), QStringLiteral("marker"));

    QMetaObject::invokeMethod(m_window, "on_ddu_proc_next_slot_clicked");
    QCOMPARE(label("riominfo_label")->text(), QStringLiteral("2/3"));
    // Page 2 heads the left table with digital outputs; the header text ends with a blank and is
    // compared as it stands.
    QCOMPARE(label("input_header")->text(), QStringLiteral("Digital Output "));
    QCOMPARE(cellText(table("input_table"), 0, 0), QStringLiteral("0201_MLampParkBk"));
    QMetaObject::invokeMethod(m_window, "on_ddu_proc_next_slot_clicked");
    QCOMPARE(label("riominfo_label")->text(), QStringLiteral("3/3"));
    QCOMPARE(label("output_header")->text(), QStringLiteral("Analog Output"));

    table("input_table")->setItem(0, 0, new QTableWidgetItem(QStringLiteral("marker")));
    // Next on page 3 keeps slot 3 and again leaves the marker, so both arrows stop at the ends
    // rather than wrap.
    QMetaObject::invokeMethod(m_window, "on_ddu_proc_next_slot_clicked");
    QCOMPARE(DDU_Maintenace_Processor_Slot, 3);
    QCOMPARE(cellText(table("input_table"), 0, 0), QStringLiteral("marker"));
}

void LocoIoTest::unitButtonReturnsToPageOne()
{
    openLocoPage(m_window, BRIO1_enum, 3);
    // Pressed on its own page 3, BRIO1's unit button goes back to page 1 and redraws the inputs.
    QMetaObject::invokeMethod(m_window, "on_ddu_stb1_clicked");
    QCOMPARE(DDU_Maintenace_Processor_Slot, 1);
    QCOMPARE(label("riominfo_label")->text(), QStringLiteral("1/3"));
    QCOMPARE(cellText(table("input_table"), 0, 0), QStringLiteral("0101_LPBFAulAckt"));
}

void LocoIoTest::reopeningDrawsNothingUntilALanguageSwitch()
{
    openLocoPage(m_window, RIOM1_enum, 1);
    table("output_table")->setItem(5, 1, new QTableWidgetItem(QStringLiteral("marker")));
    label("riominfo_status1")->setPixmap(dduPixmap(Dir_rms_img_LEDSmallGreen));
    // Home leaves the view, and a plain reopen of the same unit must keep both the marked pin cell
    // and the green LED.
    m_window->home_key_default();

    openLocoPage(m_window, RIOM1_enum, 1);
    QCOMPARE(cellText(table("output_table"), 5, 1), QStringLiteral("marker"));
    QVERIFY(labelShows(label("riominfo_status1"), Dir_rms_img_LEDSmallGreen));

    m_window->home_key_default();
    // A language reset makes the next open redraw: the pin cell reads LA10 again, and the
    // life-sign LEDs go back to gray and orange.
    m_window->Language_Parameter_Reset();
    openLocoPage(m_window, RIOM1_enum, 1);
    QCOMPARE(cellText(table("output_table"), 5, 1), QStringLiteral("LA10"));
    QVERIFY(labelShows(label("riominfo_status1"), Dir_rms_img_LEDSmallGray));
    QVERIFY(labelShows(label("riominfo_status2"), Dir_rms_img_LEDSmallOrange));
}

void LocoIoTest::hiddenUnitButtonsOpenNothing()
{
    openLocoPage(m_window, RIOM1_enum, 2);
    for (const char *hidden : locoHiddenUnitButtons) {
        // Clicking a hidden button leaves both the unit and page 2 in place.
        formWidget<QAbstractButton>(m_window, QLatin1String(hidden))->click();
        QCOMPARE(DDU_Maintenace_Selected_Processor, int(RIOM1_enum));
        QCOMPARE(DDU_Maintenace_Processor_Slot, 2);
    }
}

void LocoIoTest::lifeSignLedsSwapWhileTheLifeSignMoves()
{
    openLocoPage(m_window, RIOM1_enum, 1);
    QLabel *left = label("riominfo_status1");
    QLabel *right = label("riominfo_status2");
    // With the life sign at 0, two ticks leave the pair gray then orange, with no swap.
    m_window->guiupdate_fun();
    m_window->guiupdate_fun();
    QVERIFY(labelShows(left, Dir_rms_img_LEDSmallGray));
    QVERIFY(labelShows(right, Dir_rms_img_LEDSmallOrange));

    {
        StoreLock lock;
        // Once the life sign is 1, each tick swaps the two LEDs; either phase may come first, so
        // both alternating sequences pass, and "other" marks any tick with a different pair.
        MVB_DDU_FLG1_Lifesign = 1;
    }
    QStringList seen;
    for (int tick = 0; tick < 3; ++tick) {
        m_window->guiupdate_fun();
        seen << (labelShows(left, Dir_rms_img_LEDSmallOrange) && labelShows(right, Dir_rms_img_LEDSmallGray)
                     ? "orange-gray"
                     : labelShows(left, Dir_rms_img_LEDSmallGray) && labelShows(right, Dir_rms_img_LEDSmallOrange)
                           ? "gray-orange"
                           : "other");
    }
    QVERIFY2(seen == QStringList({"orange-gray", "gray-orange", "orange-gray"})
                 || seen == QStringList({"gray-orange", "orange-gray", "gray-orange"}),
             qPrintable(seen.join(' ')));
}

void LocoIoTest::activeLedIsRiom1s_data()
{
    QTest::addColumn<int>("active1");
    QTest::addColumn<int>("active2");
    QTest::addColumn<bool>("green");
    // The LED is green only where both Active flags are 0; a first flag of 1 or a second flag of 2
    // turns it gray.
    QTest::newRow("neither active") << 0 << 0 << true;
    QTest::newRow("first active") << 1 << 0 << false;
    QTest::newRow("second without data") << 0 << 2 << false;
}

void LocoIoTest::activeLedIsRiom1s()
{
    QFETCH(int, active1);
    QFETCH(int, active2);
    QFETCH(bool, green);
    {
        StoreLock lock;
        MVB_DDU_FLG1_Active = active1;
        MVB_DDU_FLG2_Active = active2;
    }
    openLocoPage(m_window, RIOM1_enum, 1);
    m_window->guiupdate_fun();
    const QString &expected = green ? Dir_rms_img_LEDSmallGreen : Dir_rms_img_LEDSmallGray;
    QVERIFY(labelShows(label("active_status"), expected));
    // The other units leave the LED as RIOM1 last set it.
    {
        StoreLock lock;
        // The store is set to the opposite case before the switch to RIOM2; for the green row,
        // FLG1_Active = 1 would turn RIOM1's LED gray, yet the expected picture must remain.
        MVB_DDU_FLG1_Active = green ? 1 : 0;
        MVB_DDU_FLG2_Active = 0;
    }
    QMetaObject::invokeMethod(m_window, "on_ddu_hbb1_clicked");
    m_window->guiupdate_fun();
    QVERIFY(labelShows(label("active_status"), expected));
}

// No controller answers here: no state is known, and no row may look off or read a value.
void LocoIoTest::withoutABusTheStatesSayNoData()
{
    {
        StoreLock lock;
        // An input entry of 1 and an analog text of 50.00 put into the store by hand must still
        // not show.
        MVB_DDU_RIOM1_Input[0] = 1;
        MVB_DDU_RIOM1_OutAnalg[0] = QStringLiteral("50.00");
    }
    openLocoPage(m_window, RIOM1_enum, 1);
    m_window->guiupdate_fun();
    for (int row = 0; row < 16; ++row) {
        // Code 2 is the no-data picture, on all 16 rows of both tables, including row 0, whose
        // entry was set.
        QCOMPARE(stateLed(table("input_table"), row), 2);
        QCOMPARE(stateLed(table("output_table"), row), 2);
    }
    QMetaObject::invokeMethod(m_window, "on_ddu_proc_next_slot_clicked");
    QMetaObject::invokeMethod(m_window, "on_ddu_proc_next_slot_clicked");
    m_window->guiupdate_fun();
    QCOMPARE(cellText(table("input_table"), 1, 2), QStringLiteral("????"));
    QCOMPARE(cellText(table("output_table"), 0, 2), QStringLiteral("????"));
    QCOMPARE(cellText(table("output_table"), 4, 2), QStringLiteral("-"));
    // The lock lasts to the end of the function; the store is set back because its values outlive
    // the window and would reach later tests.
    StoreLock lock;
    MVB_DDU_RIOM1_Input[0] = 0;
    MVB_DDU_RIOM1_OutAnalg[0].clear();
}

void LocoIoTest::keypadRings_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("style");
    const QString arrow = Key_submenu_border_Style;
    // Ring 1 is the two page arrows. Esc moves to ring 2 (unit buttons, system, loco), and a
    // second Esc moves to ring 3 (home, menu, maintenance), where Esc stays put; the focused own
    // unit, loco or maintenance takes a select-border style, any other button the plain border.
    QTest::newRow("opens on next page") << 1 << "" << "ddu_proc_next_slot" << arrow;
    QTest::newRow("down to previous page") << 1 << "Down" << "ddu_proc_prev_slot" << arrow;
    // Two Downs from the next arrow pass the previous arrow and wrap back to it, so ring 1 has two
    // stops.
    QTest::newRow("ring 1 wraps") << 1 << "Down Down" << "ddu_proc_next_slot" << arrow;
    QTest::newRow("esc to own unit") << 1 << "Esc" << "ddu_flg1" << Key_submenu_select_border_Style;
    QTest::newRow("next unit") << 1 << "Esc Down" << "ddu_hbb1" << arrow;
    // From RIOM1, four Downs pass RIOM2, BRIO1 and BRIO2 and reach system, and Up from the own
    // unit wraps to loco.
    QTest::newRow("system after units") << 1 << "Esc Down Down Down Down" << "system" << arrow;
    QTest::newRow("loco last") << 1 << "Esc Up" << "loco" << Key_submenu_select_border_Style;
    QTest::newRow("ring 2 wraps") << 1 << "Esc Up Down" << "ddu_flg1" << Key_submenu_select_border_Style;
    // Starting from BRIO1, the walk runs BRIO2, RIOM1, RIOM2, as the two rows here show.
    QTest::newRow("units cycle from BRIO1") << 3 << "Esc Down Down" << "ddu_flg1" << arrow;
    QTest::newRow("BRIO1 then RIOM2") << 3 << "Esc Down Down Down" << "ddu_hbb1" << arrow;
    QTest::newRow("second esc to home") << 1 << "Esc Esc" << "home" << Key_menu_border_Style;
    QTest::newRow("own header last") << 1 << "Esc Esc Up" << "maintenance" << key_menu_border_select_Style;
    QTest::newRow("esc in ring 3 stays") << 1 << "Esc Esc Down Esc" << "menu" << Key_menu_border_Style;
}

void LocoIoTest::keypadRings()
{
    QFETCH(int, unit);
    QFETCH(QString, keys);
    QFETCH(QString, focused);
    QFETCH(QString, style);
    openLocoPage(m_window, unit, 1);
    pressKeys(m_window, keys);
    QCOMPARE(formWidget(m_window, focused)->styleSheet(), style);
    // The unit shown and Loco keep their selected look, MAINTENANCE its own.
    if (focused != QLatin1String("loco"))
        QCOMPARE(formWidget(m_window, "loco")->styleSheet(), Key_submenu_select_Style);
    if (focused != QLatin1String("maintenance"))
        QCOMPARE(formWidget(m_window, "maintenance")->styleSheet(), key_menu_select_Style);
    // locoUnits is indexed from 0, so unit 1 (RIOM1) is entry 0.
    const QString own = QLatin1String(locoUnits[unit - 1].button);
    if (focused != own)
        QCOMPARE(formWidget(m_window, own)->styleSheet(), Key_submenu_select_Style);
}

void LocoIoTest::enterPressesTheFocusedButton()
{
    openLocoPage(m_window, RIOM1_enum, 1);
    pressKeys(m_window, "Enter");
    // Enter acts on the next arrow, which has focus on open, and holds only that button down; the
    // page turns later, so the label is polled for up to kHangMs.
    QCOMPARE(buttonsDown(m_window), QStringList{"ddu_proc_next_slot"});
    QTRY_COMPARE_WITH_TIMEOUT(label("riominfo_label")->text(), QStringLiteral("2/3"), kHangMs);
}

void LocoIoTest::touchFrames_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QStringList>("pressed");
    // x = 900 lies in the unit column; each y hits one unit button, and y = 590 hits the system
    // button.
    QTest::newRow("RIOM1") << QPoint(900, 80) << QStringList{"ddu_flg1"};
    QTest::newRow("RIOM2") << QPoint(900, 130) << QStringList{"ddu_hbb1"};
    QTest::newRow("BRIO1") << QPoint(900, 190) << QStringList{"ddu_stb1"};
    QTest::newRow("BRIO2") << QPoint(900, 250) << QStringList{"ddu_slg1"};
    QTest::newRow("system") << QPoint(900, 590) << QStringList{"system"};
    QTest::newRow("previous page") << QPoint(600, 640) << QStringList{"ddu_proc_prev_slot"};
    QTest::newRow("next page") << QPoint(750, 640) << QStringList{"ddu_proc_next_slot"};
    // Points between the two arrows or below the last unit press nothing, so the list stays empty.
    QTest::newRow("between the arrows") << QPoint(675, 640) << QStringList();
    QTest::newRow("below the units") << QPoint(900, 300) << QStringList();
}

void LocoIoTest::touchFrames()
{
    QFETCH(QPoint, at);
    QFETCH(QStringList, pressed);
    openLocoPage(m_window, RIOM1_enum, 1);
    m_window->Touch_Screen_Connect(at.x(), at.y());
    // buttonsDown lists the buttons held down right after the touch.
    QCOMPARE(buttonsDown(m_window), pressed);
}

void LocoIoTest::touchedArrowTurnsThePage()
{
    openLocoPage(m_window, BRIO2_enum, 1);
    // Touching BRIO2's next arrow on page 1 reaches page 2 only after a delay; row 15 then shows
    // the last output name.
    m_window->Touch_Screen_Connect(750, 640);
    QTRY_COMPARE_WITH_TIMEOUT(DDU_Maintenace_Processor_Slot, 2, kHangMs);
    QCOMPARE(cellText(table("input_table"), 15, 0), QStringLiteral("0202_BContCompr2"));
}

DDU_TEST_MAIN(LocoIoTest)

#include "tst_loco_io.moc"

/*
 * Checks the display's key-driven navigation. The tests set the global key flags directly with
 * pressKeys and call Key_Pressed_Function, or a reset by name. They then read back the focus index
 * key_press_count, widget style sheets, visibility and recorded clicks. The rings homeRing,
 * passwordPadRing and messageYesNoRing name the buttons that focus indexes stand for, and how far
 * the home focus wraps depends on Selected_DDU_Type. Presses are animated, so clicks are awaited
 * with QTRY and never read right after the call.
 */
#include "input_fixture.h"

#include "ddu_test_main.h"
#include "default_var.h"
#include "equipment_settings.h"
#include "input_tables.h"
#include "screen_id.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QSignalSpy>

namespace {

// Sets the pending keys named in `keys`, e.g. "Down Enter".
void pressKeys(const QString &keys)
{
    // Only these six keys can be named; the Pixy and brightness flags cannot be set through
    // pressKeys.
    const struct {
        const char *name;
        bool *flag;
    } kKeys[] = {{"Esc", &Keyboard_ESC_Pressed}, {"Home", &Keyboard_Home_Pressed},
                 {"Menu", &Keyboard_Menu_Pressed}, {"Up", &Keyboard_UP_Pressed},
                 {"Down", &Keyboard_Down_Pressed}, {"Enter", &Keyboard_Enter_Pressed}};
    // Empty parts are skipped, so "" sets nothing. An unknown name stops the whole run with qFatal
    // instead of letting a test pass with a key missing.
    for (const QString &key : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        bool known = false;
        for (const auto &k : kKeys) {
            if (key == QLatin1String(k.name)) {
                *k.flag = true;
                known = true;
            }
        }
        if (!known)
            qFatal("unknown key %s", qPrintable(key));
    }
}

} // namespace

class NavigationTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void missingLinesAreReportedOnce();
    void everyTableWidgetIsInTheForm();
    void ringsAndResetsNameButtons();
    void homeRingMoves_data();
    void homeRingMoves();
    void homeRingEnterPressesAfterTheEngineReturned();
    void enterOnTheHiddenToggleSwitchesTheLayout();
    void homeKeyClosesEveryScreenOfBothLayouts_data();
    void homeKeyClosesEveryScreenOfBothLayouts();
    void escapeOnAPopupGoesHomeUnacknowledged_data();
    void escapeOnAPopupGoesHomeUnacknowledged();
    void popupIgnoresMovesAndEnter();
    void passwordPad_data();
    void passwordPad();
    void yesNoBoxAnswersYesWithoutAMove();
    void yesNoBoxMovesBetweenItsTwoButtons();
    void okBoxTakesOnlyEnter();
    void headerLooksFollowTheScreen_data();
    void headerLooksFollowTheScreen();
    void messageBoxAnswerPaintsTheFocusAgain_data();
    void messageBoxAnswerPaintsTheFocusAgain();
    void globalResetKeepsTheMoveKeys();
    void resets_data();
    void resets();

private:
    MainWindow *m_window = nullptr;
    QString styleOf(const char *name) const
    {
        return formWidget(m_window, QLatin1String(name))->styleSheet();
    }
};

// Type 1 gives the home focus six positions, 0 to 5, and key_press_select_key 0 means that no tab
// is chosen.
void NavigationTest::init()
{
    m_window = newInputWindow();
    Selected_DDU_Type = 1;
    key_press_select_key = 0;
}

void NavigationTest::cleanup()
{
    deleteInputWindow(m_window);
}

// The test's devices do not exist: the display says so once per line and runs on.
void NavigationTest::missingLinesAreReportedOnce()
{
    // The window is deleted and rebuilt so that its construction warnings come while ignoreMessage
    // is armed. Each of the two warnings must appear.
    delete m_window;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^keypad line .* not available"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^touch panel line .* not available"));
    m_window = newInputWindow();
    // From here on, any further "not available" warning fails the test, so the three ticks must
    // run without repeating it.
    QTest::failOnWarning(QRegularExpression("line .* not available"));
    for (int tick = 0; tick < 3; ++tick)
        m_window->guiupdate_fun();
}

void NavigationTest::everyTableWidgetIsInTheForm()
{
    // The size bound keeps an empty or cut list from passing the loop below.
    const QStringList names = inputWidgetNames();
    QVERIFY(names.size() > 150);
    for (const QString &name : names)
        QVERIFY2(m_window->findChild<QWidget *>(name), qPrintable(name));
}

void NavigationTest::ringsAndResetsNameButtons()
{
    // Every name in the three rings must be a button of the form, not just a widget.
    for (NameSpan ring : {::homeRing, ::passwordPadRing, ::messageYesNoRing}) {
        for (int i = 0; i < ring.count; ++i)
            QVERIFY2(m_window->findChild<QAbstractButton *>(QLatin1String(ring[i])), ring[i]);
    }
    // Fixes the layouts that the other tests rely on: the toggle is last of six, and b_key0 is
    // tenth of twelve.
    QCOMPARE(::homeRing.count, 6);
    QCOMPARE(QLatin1String(::homeRing[5]), QLatin1String("screen_toggle"));
    QCOMPARE(passwordPadRing.count, 12);
    QCOMPARE(QLatin1String(passwordPadRing[9]), QLatin1String("b_key0"));
}

// The rows give the DDU type, the starting focus, the keys and the expected focus. Type 1 wraps
// over 0 to 5 and type 3 over 0 to 4. With Up and Down both pending, Down wins and 2 becomes 3.
// Home sends the focus to 0 and drops the Down pressed with it, and Esc on home moves nothing.
void NavigationTest::homeRingMoves_data()
{
    QTest::addColumn<int>("dduType");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("position");
    QTest::newRow("opens on home") << 1 << 0 << "" << 0;
    QTest::newRow("down to menu") << 1 << 0 << "Down" << 1;
    QTest::newRow("down wins over up") << 1 << 2 << "Up Down" << 3;
    QTest::newRow("up wraps to the toggle") << 1 << 0 << "Up" << 5;
    QTest::newRow("down wraps from the toggle") << 1 << 5 << "Down" << 0;
    QTest::newRow("up wraps to maintenance without Pixy") << 3 << 0 << "Up" << 4;
    QTest::newRow("down from maintenance without Pixy") << 3 << 4 << "Down" << 0;
    QTest::newRow("escape does nothing") << 1 << 2 << "Esc" << 2;
    QTest::newRow("home drops the other key") << 1 << 2 << "Home Down" << 0;
}

void NavigationTest::homeRingMoves()
{
    QFETCH(int, dduType);
    QFETCH(int, start);
    QFETCH(QString, keys);
    QFETCH(int, position);
    Selected_DDU_Type = dduType;
    key_press_count = start;
    pressKeys(keys);

    // One call handles every pending flag.
    m_window->Key_Pressed_Function();

    QCOMPARE(key_press_count, position);
    // The Down, Up and Home flags are consumed, whichever of them applied.
    QVERIFY(!Keyboard_Down_Pressed && !Keyboard_UP_Pressed && !Keyboard_Home_Pressed);
    // Home always keeps a select look, with a border only when it is focused. Elsewhere, the
    // focused entry gets the border and every other entry the plain look. For position 1 that
    // means home gets key_menu_select_Style, menu gets Key_menu_border_Style and the rest get
    // Key_menu_Style.
    for (int i = 0; i < homeRing.count; ++i) {
        QString expected = Key_menu_Style;
        if (i == 0)
            expected = position == 0 ? key_menu_border_select_Style : key_menu_select_Style;
        else if (i == position)
            expected = Key_menu_border_Style;
        QCOMPARE(styleOf(homeRing[i]), expected);
    }
}

void NavigationTest::homeRingEnterPressesAfterTheEngineReturned()
{
    // Focus 2 is process. The Enter flag is cleared and nothing is clicked before the call
    // returns; the click arrives later.
    ClickRecorder recorder(m_window);
    key_press_count = 2;
    pressKeys("Enter");
    m_window->Key_Pressed_Function();
    QVERIFY(recorder.clicks.isEmpty());
    QVERIFY(!Keyboard_Enter_Pressed);
    QTRY_COMPARE_WITH_TIMEOUT(recorder.clicks, QStringList{"process"}, kHangMs);
}

// The alternative home layout is reached through the hidden toggle, on purpose.
void NavigationTest::enterOnTheHiddenToggleSwitchesTheLayout()
{
    // The toggle is not visible, yet focus 5 with Enter still presses it. screen_toggle becomes 1
    // and the full-screen frame Gmainwindow_ddu shows.
    QVERIFY(!formWidget(m_window, "screen_toggle")->isVisible());
    key_press_count = 5;
    pressKeys("Enter");
    m_window->Key_Pressed_Function();
    QTRY_COMPARE_WITH_TIMEOUT(screen_toggle, 1, kHangMs);
    QVERIFY(formWidget(m_window, "Gmainwindow_ddu")->isVisible());
}

void NavigationTest::homeKeyClosesEveryScreenOfBothLayouts_data()
{
    QTest::addColumn<int>("layout");
    QTest::newRow("classic") << 0;
    QTest::newRow("full screen") << 1;
}

// Starts on the date-and-time screen, with five screens open and focus 3. Home must close all of
// them, set the home screen id and flag, and reset the focus to 0. It must also repaint the header
// and keep the full-screen frame only in that layout.
void NavigationTest::homeKeyClosesEveryScreenOfBothLayouts()
{
    QFETCH(int, layout);
    if (layout == 1)
        QMetaObject::invokeMethod(m_window, "on_screen_toggle_clicked");
    QCOMPARE(screen_toggle, layout);
    const char *const screens[] = {"Gnode", "Gdatetime", "Gdiagnostics", "Gmessage", "Gpassword"};
    for (const char *name : screens)
        formWidget(m_window, QLatin1String(name))->show();
    screen_id = datetime_sett_enum;
    we_are_in_home = 0;
    key_press_count = 3;

    pressKeys("Home");
    m_window->Key_Pressed_Function();

    QCOMPARE(screen_id, int(home_enum));
    QCOMPARE(we_are_in_home, 1);
    QCOMPARE(key_press_count, 0);
    for (const char *name : screens)
        QVERIFY2(!formWidget(m_window, QLatin1String(name))->isVisible(), name);
    QCOMPARE(formWidget(m_window, "Gmainwindow_ddu")->isVisible(), layout == 1);
    QCOMPARE(styleOf("home"), key_menu_border_select_Style);
    QCOMPARE(styleOf("process"), Key_menu_Style);
}

void NavigationTest::escapeOnAPopupGoesHomeUnacknowledged_data()
{
    QTest::addColumn<QString>("popup");
    QTest::addColumn<QString>("keys");
    QTest::newRow("fault") << "Gfault" << "Esc";
    QTest::newRow("information") << "Ginfo" << "Esc";
    QTest::newRow("fault, with a move") << "Gfault" << "Esc Down";
}

// A fault popup or information box is shown while a fault is present. Esc closes it and goes home,
// but the fault stays set and its header button stays visible, so it is not acknowledged. A Down
// pressed together with Esc still leaves the focus at 0.
void NavigationTest::escapeOnAPopupGoesHomeUnacknowledged()
{
    QFETCH(QString, popup);
    QFETCH(QString, keys);
    DDU_Loco_Fault_Present = true;
    formWidget(m_window, popup)->show();
    screen_id = gfault_enum;
    key_press_count = 2;

    pressKeys(keys);
    m_window->Key_Pressed_Function();

    QVERIFY(!formWidget(m_window, popup)->isVisible());
    QCOMPARE(screen_id, int(home_enum));
    QVERIFY(DDU_Loco_Fault_Present);
    QVERIFY(formWidget(m_window, "fault_button")->isVisible());
    QCOMPARE(key_press_count, 0);
    QCOMPARE(styleOf("home"), key_menu_border_select_Style);
    QCOMPARE(styleOf("menu"), Key_menu_Style);
}

// With the fault popup shown, Down and Enter neither move the focus from 1 nor press anything, and
// the popup stays.
void NavigationTest::popupIgnoresMovesAndEnter()
{
    ClickRecorder recorder(m_window);
    formWidget(m_window, "Gfault")->show();
    key_press_count = 1;
    pressKeys("Down Enter");
    m_window->Key_Pressed_Function();
    QCOMPARE(key_press_count, 1);
    QVERIFY(formWidget(m_window, "Gfault")->isVisible());
    QCOMPARE(buttonsDown(m_window), QStringList());
    QVERIFY(recorder.clicks.isEmpty());
}

// Each list entry is a separate call. Position 0 is unfocused, and the first Up goes to 12, OK.
// Two Downs reach 2, b_key2; Enter presses it and drops the focus to 0 while its border stays, and
// a Down after that starts again at 1. Enter on clear at 11 presses it, keeps the position and
// draws no border. Down from 12 wraps to 1.
void NavigationTest::passwordPad_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("bordered");
    QTest::addColumn<QStringList>("clicks");
    QTest::newRow("opens unfocused") << QStringList{""} << 0 << QString() << QStringList{};
    QTest::newRow("first up focuses OK") << QStringList{"Up"} << 12 << "b_keyOK" << QStringList{};
    QTest::newRow("digit 2 leaves its border")
        << QStringList{"Down", "Down", "Enter"} << 0 << "b_key2" << QStringList{"b_key2"};
    QTest::newRow("after a digit down starts at 1")
        << QStringList{"Down", "Down", "Enter", "Down"} << 1 << "b_key1" << QStringList{"b_key2"};
    QTest::newRow("clear keeps its position, unmarked")
        << QStringList{"Up", "Up", "Enter"} << 11 << QString() << QStringList{"b_keyC"};
    QTest::newRow("down wraps from OK") << QStringList{"Up", "Down"} << 1 << "b_key1" << QStringList{};
}

void NavigationTest::passwordPad()
{
    QFETCH(QStringList, steps);
    QFETCH(int, position);
    QFETCH(QString, bordered);
    QFETCH(QStringList, clicks);
    ClickRecorder recorder(m_window);
    // Every pad key gets the plain look first, so any border seen later comes from the key
    // handling.
    formWidget(m_window, "Gpassword")->show();
    for (int i = 0; i < passwordPadRing.count; ++i)
        formWidget(m_window, QLatin1String(passwordPadRing[i]))->setStyleSheet(Password_Button_Style);

    for (const QString &step : steps) {
        pressKeys(step);
        m_window->Key_Pressed_Function();
    }

    QCOMPARE(key_press_count, position);
    for (int i = 0; i < passwordPadRing.count; ++i) {
        const QString name = QLatin1String(passwordPadRing[i]);
        QCOMPARE(styleOf(passwordPadRing[i]),
                 name == bordered ? Password_Button_Style_Border : Password_Button_Style);
    }
    QTRY_COMPARE_WITH_TIMEOUT(recorder.clicks, clicks, kHangMs);
}

// The yes/no box opens with the ok button focused, so Enter with no move presses it.
void NavigationTest::yesNoBoxAnswersYesWithoutAMove()
{
    ClickRecorder recorder(m_window);
    m_window->Dialog_Box(QStringLiteral("Do you want to calibrate"), 3);
    pressKeys("Enter");
    m_window->Key_Pressed_Function();
    QCOMPARE(styleOf("ok"), Key_submenu_border_Style);
    QTRY_COMPARE_WITH_TIMEOUT(recorder.clicks, QStringList{"ok"}, kHangMs);
}

// For Down and then for Up, one press moves the focus to no at 1, and the same key again returns
// it to ok at 0. Each key therefore toggles between the two buttons.
void NavigationTest::yesNoBoxMovesBetweenItsTwoButtons()
{
    m_window->Dialog_Box(QStringLiteral("Do you want to calibrate"), 3);
    for (const char *key : {"Down", "Up"}) {
        pressKeys(QLatin1String(key));
        m_window->Key_Pressed_Function();
        QCOMPARE(key_press_count, 1);
        QCOMPARE(styleOf("no"), Key_submenu_border_Style);
        QCOMPARE(styleOf("ok"), Key_submenu_Style);
        pressKeys(QLatin1String(key));
        m_window->Key_Pressed_Function();
        QCOMPARE(key_press_count, 0);
        QCOMPARE(styleOf("ok"), Key_submenu_border_Style);
    }
}

// In a one-button box, Down and Esc neither change the ok look nor close the box. Only Enter
// presses ok, and that closes the box.
void NavigationTest::okBoxTakesOnlyEnter()
{
    ClickRecorder recorder(m_window);
    m_window->Dialog_Box(QStringLiteral("No DDS Found"), 1);
    const QString okStyle = styleOf("ok");
    pressKeys("Down Esc");
    m_window->Key_Pressed_Function();
    QCOMPARE(styleOf("ok"), okStyle);
    QVERIFY(formWidget(m_window, "Gmessage")->isVisible());
    pressKeys("Enter");
    m_window->Key_Pressed_Function();
    QTRY_COMPARE_WITH_TIMEOUT(recorder.clicks, QStringList{"ok"}, kHangMs);
    QVERIFY(!formWidget(m_window, "Gmessage")->isVisible());
}

// Each row invokes screen openers by slot name, in order, and its last step brings a home layout
// back.
void NavigationTest::headerLooksFollowTheScreen_data()
{
    QTest::addColumn<QStringList>("openers");
    QTest::newRow("MENU, then HOME") << QStringList{"on_menu_clicked", "on_home_clicked"};
    QTest::newRow("PROCESS INFO, then HOME") << QStringList{"on_process_clicked", "on_home_clicked"};
    QTest::newRow("MENU, then the full-screen layout")
        << QStringList{"on_menu_clicked", "on_screen_toggle_clicked"};
    QTest::newRow("full-screen: MENU, then HOME")
        << QStringList{"on_screen_toggle_clicked", "on_menu_clicked", "on_home_clicked"};
    QTest::newRow("full-screen: DIAGNOSIS, then back to the classic layout")
        << QStringList{"on_screen_toggle_clicked", "on_diagnostic_process_clicked", "on_screen_toggle_clicked"};
}

// Back on a home screen only HOME looks selected: the header button of the screen that
// was left is plain again.
void NavigationTest::headerLooksFollowTheScreen()
{
    QFETCH(QStringList, openers);
    for (const QString &opener : openers)
        QVERIFY(QMetaObject::invokeMethod(m_window, qPrintable(opener)));
    QCOMPARE(styleOf("home"), key_menu_border_select_Style);
    // The header buttons of the screens that were left must be plain again.
    for (const char *button : {"menu", "process", "maintenance", "diagnostic_process"})
        QVERIFY2(styleOf(button) == Key_menu_Style, button);
}

void NavigationTest::messageBoxAnswerPaintsTheFocusAgain_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("answer");
    QTest::newRow("OK") << 1 << "ok";
    QTest::newRow("YES") << 3 << "ok";
    QTest::newRow("NO") << 3 << "no";
}

// The box lay over the home screen: after the answer the focus is drawn on it again, not
// left where the box had it.
void NavigationTest::messageBoxAnswerPaintsTheFocusAgain()
{
    // Kind 1 is the OK box and kind 3 the yes/no box. The answer is the button clicked afterwards.
    QFETCH(int, kind);
    QFETCH(QString, answer);
    QVERIFY(QMetaObject::invokeMethod(m_window, "on_home_clicked"));
    m_window->Dialog_Box(QStringLiteral("Do you want to calibrate"), kind);
    // No key is pending, so this call only draws the box's focus.
    m_window->Key_Pressed_Function();
    // Home is painted plain here, so only the answer's handling can restore its selected border.
    formWidget(m_window, QStringLiteral("home"))->setStyleSheet(Key_menu_Style);
    formWidget<QAbstractButton>(m_window, answer)->click();
    QVERIFY(!formWidget(m_window, "Gmessage")->isVisible());
    QCOMPARE(styleOf("home"), key_menu_border_select_Style);
}

// The global reset zeroes the focus and drops Esc and Enter. It leaves key_menu_no and the Up and
// Down flags alone.
void NavigationTest::globalResetKeepsTheMoveKeys()
{
    key_press_count = 4;
    key_menu_no = 3;
    pressKeys("Up Down Esc Enter");
    m_window->Keyboard_Key_Global_Reset();
    QCOMPARE(key_press_count, 0);
    QCOMPARE(key_menu_no, 3);
    QVERIFY(Keyboard_UP_Pressed && Keyboard_Down_Pressed);
    QVERIFY(!Keyboard_ESC_Pressed && !Keyboard_Enter_Pressed);
    // Clears the move flags that the reset kept.
    m_window->Keyboard_Key_Presssed_Reset();
}

// Each row names a reset slot, the tab index placed in key_press_select_key, a widget the slot
// covers and the look it must give that widget. The index decides which tab button gets the select
// look: with 2, the telegram byte tab is selected and the word tab stays plain.
void NavigationTest::resets_data()
{
    QTest::addColumn<QString>("reset");
    QTest::addColumn<int>("selectedTab");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("style");
    QTest::newRow("header, hidden toggle too")
        << "Main_Menu_Button_Color_Reset" << 0 << "screen_toggle" << Key_menu_Style;
    QTest::newRow("menu entries") << "Menu_DDU_Button_Color_Reset" << 0 << "future" << Key_submenu_Style;
    QTest::newRow("processor radios")
        << "Diagnosis_Sub_Menu_Reset" << 0 << "r_zbv1" << Menu_Processor_Radio_Style;
    QTest::newRow("processor OK") << "Diagnosis_Sub_Menu_Reset" << 0 << "b_menudiag_ok" << Key_submenu_Style;
    QTest::newRow("telegram tab selected")
        << "maintenance_telegram_color_reset" << 2 << "bmvbtele_byte" << Key_menutab_select_Style;
    QTest::newRow("telegram tab other")
        << "maintenance_telegram_color_reset" << 2 << "bmvbtele_word" << Key_menutab_Style;
    QTest::newRow("telegram arrows")
        << "maintenance_telegram_color_reset" << 2 << "bmvbtele_bottm" << Key_submenu_Style;
    QTest::newRow("details without a selected tab")
        << "diagnosis_details_color_reset" << 0 << "diag_detailsymp" << Key_menutab_Style;
    QTest::newRow("details tab 3")
        << "diagnosis_details_color_reset" << 3 << "diag_detailadvice" << Key_menutab_select_Style;
    QTest::newRow("freshness reset tab")
        << "maintenance_freshness_color_reset" << 0 << "bmvbfreh_reset" << Key_menutab_select_Style;
    QTest::newRow("teal configure buttons")
        << "DDUConfig_color_reset" << 0 << "software_updateBtn" << Key_submenu_select_Style;
    QTest::newRow("loco slot buttons")
        << "maintenance_loco_color_reset" << 0 << "ddu_proc_prev_slot" << Key_submenu_Style;
    QTest::newRow("message box") << "Dialog_Ok_No_Reset" << 0 << "no" << Key_submenu_Style;
}

void NavigationTest::resets()
{
    QFETCH(QString, reset);
    QFETCH(int, selectedTab);
    QFETCH(QString, widget);
    QFETCH(QString, style);
    key_press_select_key = selectedTab;
    // The widget is painted red first, so the expected style can only come from the reset.
    formWidget(m_window, widget)->setStyleSheet(QStringLiteral("color: red;"));
    QVERIFY(QMetaObject::invokeMethod(m_window, qPrintable(reset)));
    QCOMPARE(formWidget(m_window, widget)->styleSheet(), style);
}

DDU_TEST_MAIN(NavigationTest)
#include "tst_navigation.moc"

/*
 * Drives the display's keypad and touch serial lines end to end. The simulator writes bytes into
 * the test's terminals, and the display's reader stores them in its receive rings, whose heads are
 * RX_COM4_HR_Count and RX_COM5_HR_Count. Because newInputWindow stops the timer, each test drains
 * the rings itself by calling serial_check, touchscreen_check or the tick guiupdate_fun. Keypad
 * results are read back as the global pending-key flags, and touch results as buttons drawn
 * pressed and later as recorded clicks. Each test starts from a fresh window, and cleanup clears
 * the globals that the brightness and layout tests leave behind.
 */
#include "input_fixture.h"

#include "ddu_test_main.h"
#include "default_var.h"
#include "inputline_test_main.h"
#include "picture.h"
#include "screen_id.h"
#include "settings.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>

namespace {

// Handed to DDU_INPUTLINE_TEST_MAIN at the end of the file. Every send goes through it, so it has
// to point at a simulator before the first test runs.
InputLineSimulator *lines = nullptr;

// Pairs a printable name with one of the display's global key flags, so the tests can compare the
// flags as a list of names.
struct NamedFlag {
    const char *name;
    bool *flag;
};
// The order of this table fixes the order that pendingKeys reports, whatever order the keys
// arrived in. For example, "$K,10,$K,01," sets Enter and then ESC, but it reads back as {"ESC",
// "Enter"}.
const NamedFlag kFlags[] = {
    {"ESC", &Keyboard_ESC_Pressed}, {"Home", &Keyboard_Home_Pressed},
    {"Menu", &Keyboard_Menu_Pressed}, {"PixyClear", &Keyboard_Pixy_Clear_Pressed},
    {"Brightness", &Keyboard_Pixy_Brightness_Pressed},
    {"BrightnessUp", &Keyboard_Pixy_Brightness_UP_Pressed},
    {"BrightnessDown", &Keyboard_Pixy_Brightness_Down_Pressed}, {"UP", &Keyboard_UP_Pressed},
    {"Down", &Keyboard_Down_Pressed}, {"Enter", &Keyboard_Enter_Pressed},
    {"PixyHome", &Keyboard_Pixy_Home_Pressed}, {"PixyUP", &Keyboard_Pixy_UP_Pressed},
    {"PixyDown", &Keyboard_Pixy_Down_Pressed}, {"PixyEnter", &Keyboard_Pixy_Enter_Pressed},
};

// Names of the flags now set, in table order. An empty list means that no key waits to be handled.
QStringList pendingKeys()
{
    QStringList names;
    for (const NamedFlag &f : kFlags) {
        if (*f.flag)
            names << QLatin1String(f.name);
    }
    return names;
}

// Builds raw bytes from integers, each cut to a char, so frames can hold 0x00 and bytes above
// 0x7F. A string literal passed to QByteArray(const char *) would stop at the first 0x00.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

} // namespace

class InputLinesTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void keyCodes_data();
    void keyCodes();
    void frameSplitAcrossDrains();
    void frameSplitAtEveryByte_data();
    void frameSplitAtEveryByte();
    void dollarAtTheEndOfADrain();
    void frameAcrossTheRingWrap();
    void keypadOverflowResynchronises();
    void keysMoveTheFocusAndPress();
    void brightnessReport_data();
    void brightnessReport();
    void brightnessPopupInTheFullScreenLayout();
    void brightnessPopupTimesOut();
    void navigationKeyWinsOverBrightness();
    void touchFrames_data();
    void touchFrames();
    void touchFrameAcrossTheRingWrap();
    void touchOverflowDoesNotSplice();
    void droppedQueueVoidsAHalfFrame();
    void heldFingerRepeatsPerLockOut_data();
    void heldFingerRepeatsPerLockOut();
    void hiddenTargetsDoNothing_data();
    void hiddenTargetsDoNothing();
    void screenLeftByTouchTakesNoTouches();

private:
    void sendKeypad(const QByteArray &data);
    void sendTouch(const QByteArray &data);
    MainWindow *m_window = nullptr;
    ClickRecorder *m_recorder = nullptr;
};

// The window's tick is stopped, so nothing is read from the lines until a test drains them.
void InputLinesTest::init()
{
    m_window = newInputWindow();
    m_recorder = new ClickRecorder(m_window);
}

// Besides the window, clears the layout toggle, the fault flag and the brightness popup state. The
// tests here change these, and as globals they outlive the window.
void InputLinesTest::cleanup()
{
    delete m_recorder;
    delete m_window;
    m_window = nullptr;
    screen_toggle = 0;
    DDU_Loco_Fault_Present = false;
    Brightness_Panel_Enable = false;
    brightness_timeout = 0;
}

// Writes into the keypad terminal and waits until the display has stored every byte.
void InputLinesTest::sendKeypad(const QByteArray &data)
{
    // The head that the ring must reach once all of data is stored, wrapping at the ring size.
    // With the head at kKeypadRingSize - 3 and five bytes sent, the target is 2. The wait runs up
    // to kHangMs, and its failure message comes from undelivered().
    const int head = (RX_COM4_HR_Count + int(data.size())) % kKeypadRingSize;
    QVERIFY(lines->writeKeypad(data));
    QTRY_VERIFY2_WITH_TIMEOUT(RX_COM4_HR_Count == head,
                              qPrintable(undelivered(m_window, DduSettings::keypadDevice(), RX_COM4_HR_Count, head)),
                              kHangMs);
}

// The touch counterpart of sendKeypad, with the same head arithmetic on the touch ring. For
// example, a head of kTouchRingSize - 2 and a six-byte frame give a target of 4.
void InputLinesTest::sendTouch(const QByteArray &data)
{
    const int head = (RX_COM5_HR_Count + int(data.size())) % kTouchRingSize;
    QVERIFY(lines->writeTouch(data));
    QTRY_VERIFY2_WITH_TIMEOUT(RX_COM5_HR_Count == head,
                              qPrintable(undelivered(m_window, DduSettings::touchDevice(), RX_COM5_HR_Count, head)),
                              kHangMs);
}

// Each row is a raw keypad line and the key names expected to be pending after one drain. The
// fixed rows below cover framing: only the first two characters of a field count, text between the
// dollar and the comma is skipped, and a second dollar restarts the frame. They also check that
// bytes before a dollar and binary noise are passed over, and that an over-long field is dropped
// without losing the next frame.
void InputLinesTest::keyCodes_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("pending");
    const struct {
        const char *code;
        const char *flag;
    } kCodes[] = {{"01", "ESC"}, {"02", "Home"}, {"03", "Menu"}, {"06", "BrightnessUp"},
                  {"07", "BrightnessDown"}, {"08", "UP"}, {"09", "Down"}, {"10", "Enter"},
                  {"12", "PixyUP"}, {"13", "PixyDown"}};
    for (const auto &c : kCodes)
        QTest::newRow(c.code) << InputLineSimulator::keyFrame(c.code) << QStringList{c.flag};
    // These codes, among them short, empty and some letter-ended fields, must leave every flag
    // clear.
    for (const char *code : {"04", "05", "11", "14", "1m", "4A", "8M", "1", ""})
        QTest::newRow(qPrintable(QStringLiteral("no effect '%1'").arg(code)))
            << InputLineSimulator::keyFrame(code) << QStringList{};
    QTest::newRow("only two characters count") << QByteArray("$,011,") << QStringList{"ESC"};
    QTest::newRow("prefix ignored") << QByteArray("$K,10,$K,01,") << QStringList{"ESC", "Enter"};
    QTest::newRow("same key twice counts once") << QByteArray("$,08,$,08,") << QStringList{"UP"};
    QTest::newRow("bytes before the dollar") << QByteArray(",08,$,09,") << QStringList{"Down"};
    QTest::newRow("dollar inside the field") << QByteArray("$,0$,09,") << QStringList{"Down"};
    QTest::newRow("over-long field") << QByteArray("$," + QByteArray(700, '0') + "8,$,10,")
                                     << QStringList{"Enter"};
    QTest::newRow("binary noise") << bytes({0xA1, 0x00, 0xFF, 0x0A, 0x0D, 0x11, 0x13}) + "$,09,"
                                  << QStringList{"Down"};
    // 1M and 7A are brightness reports and raise only the Brightness flag, unlike 4A and 8M above.
    QTest::newRow("manual brightness report") << QByteArray("$,1M,") << QStringList{"Brightness"};
    QTest::newRow("automatic brightness report") << QByteArray("$,7A,") << QStringList{"Brightness"};
}

// One drain after the write must be enough, because sendKeypad returns only once the whole line is
// stored.
void InputLinesTest::keyCodes()
{
    QFETCH(QByteArray, line);
    QFETCH(QStringList, pending);
    sendKeypad(line);
    m_window->serial_check();
    QCOMPARE(pendingKeys(), pending);
}

// A frame cut after "$,0" is held across the drain with nothing pending, and the second drain
// completes it into ESC.
void InputLinesTest::frameSplitAcrossDrains()
{
    sendKeypad("$,0");
    m_window->serial_check();
    QCOMPARE(pendingKeys(), QStringList());
    sendKeypad("1,");
    m_window->serial_check();
    QCOMPARE(pendingKeys(), QStringList{"ESC"});
}

// The rows cover every cut point inside one keypad frame and one touch frame, and never an empty
// part: split runs from 1 to size - 1.
void InputLinesTest::frameSplitAtEveryByte_data()
{
    QTest::addColumn<bool>("touch");
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<int>("split");
    const QByteArray key = InputLineSimulator::keyFrame("08");
    for (int split = 1; split < key.size(); ++split)
        QTest::addRow("keypad, %d then %d bytes", split, int(key.size()) - split) << false << key << split;
    // Pixel (300, 30) is where the other tests find the menu button.
    const QByteArray touch = InputLineSimulator::touchFrame(300, 30);
    for (int split = 1; split < touch.size(); ++split)
        QTest::addRow("touch, %d then %d bytes", split, int(touch.size()) - split) << true << touch << split;
}

// A keypad or touch frame that reaches the display in two parts, the first stored and
// drained before the second is written, is read whole and once, whatever the split.
void InputLinesTest::frameSplitAtEveryByte()
{
    QFETCH(bool, touch);
    QFETCH(QByteArray, frame);
    QFETCH(int, split);
    const auto send = [&](const QByteArray &part) { touch ? sendTouch(part) : sendKeypad(part); };
    const auto drain = [&] { touch ? m_window->touchscreen_check() : m_window->serial_check(); };
    send(frame.left(split));
    drain();
    QCOMPARE(pendingKeys(), QStringList());
    QCOMPARE(buttonsDown(m_window), QStringList());
    send(frame.mid(split));
    drain();
    // The second drain must find nothing new. A frame kept and read again would show as a second
    // click.
    drain();
    // Both rings are fully consumed: on each line the tail has caught up with the head.
    QCOMPARE(RX_COM4_TL_Count, RX_COM4_HR_Count);
    QCOMPARE(RX_COM5_TL_Count, RX_COM5_HR_Count);
    if (touch) {
        QCOMPARE(buttonsDown(m_window), QStringList{"menu"});
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->clicks, QStringList{"menu"}, kHangMs);
    } else {
        QCOMPARE(pendingKeys(), QStringList{"UP"});
    }
}

// A dollar as the last byte of a drain opens a frame that the next write finishes. The reset in
// between makes the second check see only the new key.
void InputLinesTest::dollarAtTheEndOfADrain()
{
    sendKeypad("$,08,$");
    m_window->serial_check();
    QCOMPARE(pendingKeys(), QStringList{"UP"});
    m_window->Keyboard_Key_Presssed_Reset();
    sendKeypad(",09,");
    m_window->serial_check();
    QCOMPARE(pendingKeys(), QStringList{"Down"});
}

// Fills the ring with bytes the reader skips, up to three bytes before its end. The next frame's
// five bytes then wrap, three at the end and two at the start, which leaves the tail at 2.
void InputLinesTest::frameAcrossTheRingWrap()
{
    sendKeypad(QByteArray(kKeypadRingSize - 3, 'x'));
    m_window->serial_check();
    QCOMPARE(RX_COM4_TL_Count, kKeypadRingSize - 3);
    sendKeypad("$,10,");
    m_window->serial_check();
    QCOMPARE(RX_COM4_TL_Count, 2);
    QCOMPARE(pendingKeys(), QStringList{"Enter"});
}

// More than a ring of bytes between two drains: the backlog goes and the frame that was
// being read is void, so its first half never joins later bytes.
void InputLinesTest::keypadOverflowResynchronises()
{
    // Starts a frame and leaves it half read.
    sendKeypad("$,0");
    m_window->serial_check();
    // Sends 1200 eights and a comma, which must be more than a ring between two drains. Neither
    // the earlier "0" joined with these bytes nor any field inside them may yield a key.
    sendKeypad(QByteArray(1200, '8') + ",");
    m_window->serial_check();
    QCOMPARE(pendingKeys(), QStringList());
    sendKeypad("$,09,");
    m_window->serial_check();
    QCOMPARE(pendingKeys(), QStringList{"Down"});
}

// The tick drains the keypad and acts on the key. Down moves the home focus from 0 to 1, which
// draws the menu border while home keeps its select look.
void InputLinesTest::keysMoveTheFocusAndPress()
{
    sendKeypad("$,09,");
    m_window->guiupdate_fun();
    QCOMPARE(key_press_count, 1);
    QCOMPARE(formWidget(m_window, "menu")->styleSheet(), Key_menu_border_Style);
    QCOMPARE(formWidget(m_window, "home")->styleSheet(), key_menu_select_Style);
    // Enter clears the pending flags at once, but the press is animated, so the click on menu is
    // only awaited.
    sendKeypad("$,10,");
    m_window->guiupdate_fun();
    QCOMPARE(pendingKeys(), QStringList());
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->clicks, QStringList{"menu"}, kHangMs);
}

// The bar values pair each reported step with the percentage the popup must show. The letter
// chooses the automatic or the manual icon.
void InputLinesTest::brightnessReport_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<int>("bar");
    QTest::addColumn<bool>("automatic");
    QTest::newRow("manual 3") << QByteArray("3M") << 50 << false;
    QTest::newRow("manual 7") << QByteArray("7M") << 100 << false;
    QTest::newRow("automatic 1") << QByteArray("1A") << 30 << true;
    QTest::newRow("automatic 7") << QByteArray("7A") << 100 << true;
}

void InputLinesTest::brightnessReport()
{
    QFETCH(QByteArray, code);
    QFETCH(int, bar);
    QFETCH(bool, automatic);
    sendKeypad(InputLineSimulator::keyFrame(code));
    m_window->guiupdate_fun();
    // In the classic layout the popup sits at (250, 150).
    auto *popup = formWidget(m_window, "G_brightness");
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->geometry(), QRect(250, 150, 320, 50));
    QCOMPARE(formWidget<QProgressBar>(m_window, "bright_progressBar")->value(), bar);
    QCOMPARE(formWidget<QLabel>(m_window, "brightness_value")->text(), QStringLiteral("%1%").arg(bar));
    // Images are compared rather than pixmaps, because QPixmap has no equality operator.
    const QPixmap icon = dduPixmap(automatic ? Dir_rms_img_Autobrightness : Dir_rms_img_brightness);
    QCOMPARE(formWidget<QLabel>(m_window, "brightness_image")->pixmap().toImage(), icon.toImage());
    // The tick consumes the brightness flag once the popup is drawn.
    QVERIFY(!Keyboard_Pixy_Brightness_Pressed);
}

// The same popup sits at (600, 235) once the full-screen layout is on. cleanup turns screen_toggle
// back.
void InputLinesTest::brightnessPopupInTheFullScreenLayout()
{
    QMetaObject::invokeMethod(m_window, "on_screen_toggle_clicked");
    sendKeypad("$,5M,");
    m_window->guiupdate_fun();
    QCOMPARE(formWidget(m_window, "G_brightness")->geometry(), QRect(600, 235, 320, 50));
}

// The tick that reads the report opens the popup, and the popup stays through five more ticks. The
// next tick after those hides it and clears Brightness_Panel_Enable.
void InputLinesTest::brightnessPopupTimesOut()
{
    sendKeypad("$,4M,");
    m_window->guiupdate_fun();
    for (int tick = 1; tick <= 5; ++tick) {
        m_window->guiupdate_fun();
        QVERIFY2(formWidget(m_window, "G_brightness")->isVisible(), qPrintable(QString::number(tick)));
    }
    m_window->guiupdate_fun();
    QVERIFY(!formWidget(m_window, "G_brightness")->isVisible());
    QVERIFY(!Brightness_Panel_Enable);
}

// Both frames land in one drain. The Down move is handled and the popup stays closed, yet step 3
// is still stored in Brightness_Step and no flag is left pending.
void InputLinesTest::navigationKeyWinsOverBrightness()
{
    sendKeypad("$,3M,$,09,");
    m_window->guiupdate_fun();
    QVERIFY(!formWidget(m_window, "G_brightness")->isVisible());
    QCOMPARE(key_press_count, 1);
    QCOMPARE(Brightness_Step, 3);
    QCOMPARE(pendingKeys(), QStringList());
}

// Raw touch lines and the buttons they must press. The rows check that the start byte 0xA1 is
// taken as unsigned and where an 0x41 byte ends a frame or counts as data. They also check that a
// fresh start byte drops a half frame and that noise before a frame is skipped.
void InputLinesTest::touchFrames_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("clicks");
    // Raw X 200 and Y 1967 are pixel (103, 30), on the home button.
    QTest::newRow("start byte read unsigned") << bytes({0xA1, 0x01, 0x48, 0x0F, 0x2F, 0x41})
                                              << QStringList{"home"};
    QTest::newRow("Y low byte 0x41 ends the frame")
        << bytes({0xA1, 0x01, 0x48, 0x0F, 0x41, 0x41}) << QStringList{"home"};
    QTest::newRow("0x41 before byte 4 does not end it")
        << bytes({0xA1, 0x00, 0x41, 0x0F, 0x2F, 0x41}) << QStringList{"home"};
    QTest::newRow("second start byte restarts")
        << bytes({0xA1, 0x0F, 0x7F, 0xA1, 0x01, 0x48, 0x0F, 0x2F, 0x41}) << QStringList{"home"};
    QTest::newRow("off the screen") << bytes({0xA1, 0x0F, 0x7F, 0x00, 0x00, 0x41}) << QStringList{};
    QTest::newRow("noise between frames")
        << bytes({0x00, 0xFF, 0x41, 0x2F}) + InputLineSimulator::touchFrame(300, 30)
        << QStringList{"menu"};
    // Three frames arrive in one drain. The corner touch presses nothing, the menu touch acts, and
    // the touch at (500, 30) right after it is not acted on.
    QTest::newRow("first of three misses, second acts, third dropped")
        << InputLineSimulator::touchFrame(1056, 767) + InputLineSimulator::touchFrame(300, 30)
               + InputLineSimulator::touchFrame(500, 30)
        << QStringList{"menu"};
}

// One drain reads the whole line. The pressed look right after it must match the expected clicks,
// and the animated clicks follow.
void InputLinesTest::touchFrames()
{
    QFETCH(QByteArray, line);
    QFETCH(QStringList, clicks);
    sendTouch(line);
    m_window->touchscreen_check();
    QCOMPARE(RX_COM5_TL_Count, RX_COM5_HR_Count);
    QCOMPARE(buttonsDown(m_window), clicks);
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->clicks, clicks, kHangMs);
}

// kTouchRingSize - 2 zero bytes put the head two short of the end. The six-byte frame therefore
// wraps with four bytes at the start, which is where the tail ends.
void InputLinesTest::touchFrameAcrossTheRingWrap()
{
    sendTouch(QByteArray(kTouchRingSize - 2, '\0'));
    m_window->touchscreen_check();
    sendTouch(InputLineSimulator::touchFrame(300, 30));
    m_window->touchscreen_check();
    QCOMPARE(RX_COM5_TL_Count, 4);
    QCOMPARE(buttonsDown(m_window), QStringList{"menu"});
}

// Half a frame read, then more than a ring of bytes before the next drain: the half
// frame must not be completed by bytes of the far end of the backlog.
void InputLinesTest::touchOverflowDoesNotSplice()
{
    // The start byte and two more bytes of a frame are read before the flood.
    sendTouch(bytes({0xA1, 0x01, 0x48}));
    m_window->touchscreen_check();
    sendTouch(QByteArray(1000, char(0x0F)) + char(0x41));
    m_window->touchscreen_check();
    // A key_pressure of 0 shows that no touch was taken at all. The whole frame sent afterwards
    // shows that the reader recovered.
    QCOMPARE(key_pressure, 0);
    QCOMPARE(buttonsDown(m_window), QStringList());
    sendTouch(InputLineSimulator::touchFrame(300, 30));
    m_window->touchscreen_check();
    QCOMPARE(buttonsDown(m_window), QStringList{"menu"});
}

// The security pad's clear key drops the queued touch bytes by moving the tail.
void InputLinesTest::droppedQueueVoidsAHalfFrame()
{
    // Four bytes of a frame are read. Then 0x2F is stored but dropped by moving the tail to the
    // head, as the clear key does.
    sendTouch(bytes({0xA1, 0x01, 0x48, 0x0F}));
    m_window->touchscreen_check();
    sendTouch(bytes({0x2F}));
    RX_COM5_TL_Count = RX_COM5_HR_Count;
    // The lone 0x41 must not finish the frame from the four bytes read before the drop.
    sendTouch(bytes({0x41}));
    m_window->touchscreen_check();
    QCOMPARE(key_pressure, 0);
    QCOMPARE(buttonsDown(m_window), QStringList());
}

// key_pressure_max is the lock-out in ticks. With 1, a held finger presses on every tick; with 2,
// it presses on every other tick, starting with the first.
void InputLinesTest::heldFingerRepeatsPerLockOut_data()
{
    QTest::addColumn<int>("lockOut");
    QTest::addColumn<QList<bool>>("accepted");
    QTest::newRow("one tick") << 1 << QList<bool>{true, true, true, true};
    QTest::newRow("two ticks after the pad") << 2 << QList<bool>{true, false, true, false};
}

void InputLinesTest::heldFingerRepeatsPerLockOut()
{
    QFETCH(int, lockOut);
    QFETCH(QList<bool>, accepted);
    // One frame per tick stands for a held finger. Each accepted press is awaited before the next
    // tick, so the click count pairs with its tick.
    key_pressure_max = lockOut;
    int presses = 0;
    for (int tick = 0; tick < accepted.size(); ++tick) {
        sendTouch(InputLineSimulator::touchFrame(300, 30));
        m_window->guiupdate_fun();
        QCOMPARE(buttonsDown(m_window).contains("menu"), accepted[tick]);
        if (accepted[tick]) {
            ++presses;
            QTRY_COMPARE_WITH_TIMEOUT(m_recorder->clicks.size(), presses, kHangMs);
        }
    }
}

// Touches on the home sub-table screen, at the places of widgets that are hidden there. The point
// of the hidden fault button presses maintenance instead, and the other two points press nothing.
void InputLinesTest::hiddenTargetsDoNothing_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QStringList>("clicks");
    QTest::newRow("hidden fault button gives maintenance") << QPoint(900, 30) << QStringList{"maintenance"};
    QTest::newRow("hidden second loco") << QPoint(80, 730) << QStringList{};
    QTest::newRow("hidden grid cell") << QPoint(100, 300) << QStringList{};
}

void InputLinesTest::hiddenTargetsDoNothing()
{
    QFETCH(QPoint, at);
    QFETCH(QStringList, clicks);
    // The screen is set directly instead of being opened through buttons.
    screen_id = home_subtable_enum;
    sendTouch(InputLineSimulator::touchFrame(at.x(), at.y()));
    m_window->guiupdate_fun();
    QCOMPARE(buttonsDown(m_window), clicks);
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->clicks, clicks, kHangMs);
}

// Shows date-and-time over process-info and touches home at (100, 30). It then checks that the
// date screen is gone and that the home screen id is set.
void InputLinesTest::screenLeftByTouchTakesNoTouches()
{
    formWidget(m_window, "Gdatetime")->show();
    formWidget(m_window, "Gproinfo_menu")->show();
    screen_id = datetime_sett_enum;
    sendTouch(InputLineSimulator::touchFrame(100, 30));
    m_window->guiupdate_fun();
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->clicks, QStringList{"home"}, kHangMs);
    QCOMPARE(screen_id, int(home_enum));
    QVERIFY(!formWidget(m_window, "Gdatetime")->isVisible());

    // Two later touches, at points on the screens that were left, must press nothing. Only the
    // first home click stays recorded.
    for (const QPoint at : {QPoint(400, 400), QPoint(900, 90)}) {
        sendTouch(InputLineSimulator::touchFrame(at.x(), at.y()));
        m_window->guiupdate_fun();
    }
    QCOMPARE(buttonsDown(m_window), QStringList());
    QCOMPARE(m_recorder->clicks, QStringList{"home"});
}

// Builds the test's main and passes lines to it.
DDU_INPUTLINE_TEST_MAIN(InputLinesTest, lines)

#include "tst_input_lines.moc"

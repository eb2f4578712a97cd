/*
 * Exercises the on-screen keyboard panel of MainWindow through its form widgets and the globals it
 * writes. Keypad_Text holds the typed text, Keypad_Stage holds the stage a user opened the panel
 * with, and keypad_position is set while the panel sits at the top. Each test gets a fresh window
 * from newInputWindow in init. Cleanup deletes that window and clears the two globals, which
 * outlive it and would otherwise carry text and stage into the next test. Keys are reached either
 * by clicking buttons through press or by feeding window coordinates to signal_kblayout. Results
 * are read back from Keypad_Text, the text label and buttonsDown.
 */
#include "input_fixture.h"

#include "ddu_test_main.h"
#include "onscreen_keyboard.h"

#include <QLabel>

using KeypadUser = MainWindow::KeypadUser;

class OnscreenKeyboardTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void layout_data();
    void layout();
    void everyCharacterKeyTypesItsCaptionOnce();
    void typing_data();
    void typing();
    void positionKeyMovesThePanelAndKeepsTheText();
    void submitReachesOnlyTheUserThatOpened_data();
    void submitReachesOnlyTheUserThatOpened();
    void closedPanelTypesNothing();
    void touch_data();
    void touch();
    void touchTypesThroughTheKey();

private:
    void press(const QString &keys);
    MainWindow *m_window = nullptr;
};

void OnscreenKeyboardTest::init()
{
    m_window = newInputWindow();
}

void OnscreenKeyboardTest::cleanup()
{
    delete m_window;
    m_window = nullptr;
    Keypad_Text.clear();
    Keypad_Stage = 0;
}

// Keys by caption, blank-separated: "A B Clear Submit X".
void OnscreenKeyboardTest::press(const QString &keys)
{
    // Captions are split on blanks with empty parts skipped, so doubled spaces do no harm. Each
    // caption is clicked in order, so "A B Clear" types A and B and then removes B.
    for (const QString &caption : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Only the three control keys are looked up by object name. "X!" names the close key
        // because a plain "X" is the caption of a letter key.
        const QString name = caption == QLatin1String("X!") ? QStringLiteral("keybutton_close")
                           : caption == QLatin1String("Clear") ? QStringLiteral("keybutton_clear")
                           : caption == QLatin1String("Submit") ? QStringLiteral("keybutton_submit")
                           : QString();
        QAbstractButton *key = nullptr;
        if (!name.isEmpty()) {
            key = formWidget<QAbstractButton>(m_window, name);
        } else {
            // Any other caption is searched for among the character keys by button text. If two
            // keys carried the same text, the last one in keypadKeys order would be clicked.
            for (const KeypadKey &k : keypadKeys()) {
                auto *b = formWidget<QAbstractButton>(m_window, QLatin1String(k.name));
                if (k.role == KeypadKeyRole::Character && b->text() == caption)
                    key = b;
            }
        }
        // A caption that no key carries fails the test here. Because press is a helper, the
        // failure only returns from press, and the calling test goes on with the keys clicked so
        // far.
        QVERIFY2(key, qPrintable(caption));
        key->click();
    }
}

void OnscreenKeyboardTest::layout_data()
{
    // Worked from the rows, where geometry is relative to each widget's parent. A at x 65 and G at
    // x 485 are six keys apart, so the column pitch is 420 / 6 = 70: a 65-pixel key plus a 5-pixel
    // gap. The two-column Clear and Submit keys are therefore 65 + 5 + 65 = 135 wide. Rows start
    // at y 60 and step by 65, so the fourth row sits at 60 + 3 × 65 = 255.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QRect>("rect");
    QTest::newRow("first letter") << "keybutton_A" << QRect(65, 60, 65, 60);
    QTest::newRow("end of the first row") << "keybutton_G" << QRect(485, 60, 65, 60);
    QTest::newRow("last letter") << "keybutton_Z" << QRect(345, 255, 65, 60);
    QTest::newRow("clear, two columns") << "keybutton_clear" << QRect(415, 255, 135, 60);
    QTest::newRow("digit 6") << "keybutton_6" << QRect(715, 125, 65, 60);
    QTest::newRow("digit 0") << "keybutton_0" << QRect(575, 255, 65, 60);
    QTest::newRow("submit, two columns") << "keybutton_submit" << QRect(645, 255, 135, 60);
    QTest::newRow("question mark") << "keybutton_quesmark" << QRect(805, 60, 65, 60);
    QTest::newRow("exclamation mark") << "keybutton_exclamatory" << QRect(875, 255, 65, 60);
    QTest::newRow("close") << "keybutton_close" << QRect(960, 2, 50, 50);
    QTest::newRow("position") << "keypad_position" << QRect(2, 2, 50, 50);
    QTest::newRow("text line") << "keypad_textlabel" << QRect(133, 10, 739, 45);
}

void OnscreenKeyboardTest::layout()
{
    QFETCH(QString, key);
    QFETCH(QRect, rect);
    // Every layout row first opens the panel, which must come up at the bottom position, before
    // its key is measured.
    m_window->keypad_open(false);
    QCOMPARE(formWidget(m_window, "keypad_groupbox")->geometry(), keypadPanelBottom);
    QCOMPARE(formWidget(m_window, key)->geometry(), rect);
    // isVisible needs every ancestor shown as well, so this confirms that opening the panel made
    // the key reachable.
    QVERIFY(formWidget(m_window, key)->isVisible());
}

// 26 letters, 10 digits and 8 symbols, each typing its caption and typing it once
// although the keys were connected twice.
void OnscreenKeyboardTest::everyCharacterKeyTypesItsCaptionOnce()
{
    m_window->Keypad_connect_function();
    m_window->keypad_open(false);
    QString expected;
    int characters = 0;
    for (const KeypadKey &k : keypadKeys()) {
        if (k.role != KeypadKeyRole::Character)
            continue;
        auto *key = formWidget<QAbstractButton>(m_window, QLatin1String(k.name));
        // Each character key's caption is one character long, so expected grows by exactly one
        // character per click and follows keypadKeys order.
        QCOMPARE(key->text().size(), 1);
        expected += key->text();
        key->click();
        ++characters;
    }
    QCOMPARE(characters, 44);
    QCOMPARE(Keypad_Text, expected);
    QCOMPARE(formWidget<QLabel>(m_window, "keypad_textlabel")->text(), expected);
    QVERIFY(expected.startsWith(QLatin1String("ABCDEFG")));
    QVERIFY(expected.endsWith(QLatin1String("?/@*%-#!")));
}

void OnscreenKeyboardTest::typing_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    // In "A B Clear C", Clear removes only B, leaving "A" for C to extend to "AC". In the next
    // row, Clear on empty text leaves it empty instead of failing.
    QTest::newRow("clear removes the last") << "A B Clear C" << "AC";
    QTest::newRow("clear on empty") << "Clear Clear" << "";
    QTest::newRow("digits and symbols") << "7 ? 0 -" << "7?0-";
    // The three Clears on "WX" remove X, then W, then nothing, so the 9 starts a fresh text.
    QTest::newRow("clear down to empty, then type") << "W X Clear Clear Clear 9" << "9";
}

void OnscreenKeyboardTest::typing()
{
    QFETCH(QString, keys);
    QFETCH(QString, text);
    m_window->keypad_open(false);
    press(keys);
    QCOMPARE(Keypad_Text, text);
    QCOMPARE(formWidget<QLabel>(m_window, "keypad_textlabel")->text(), text);
}

void OnscreenKeyboardTest::positionKeyMovesThePanelAndKeepsTheText()
{
    m_window->keypad_open(false);
    press(QStringLiteral("A 1"));
    auto *position = formWidget<QAbstractButton>(m_window, "keypad_position");
    position->click();
    // The first click moves the panel to keypadPanelTop and sets keypad_position. The second click
    // returns it to keypadPanelBottom.
    QCOMPARE(formWidget(m_window, "keypad_groupbox")->geometry(), keypadPanelTop);
    QVERIFY(keypad_position);
    position->click();
    QCOMPARE(formWidget(m_window, "keypad_groupbox")->geometry(), keypadPanelBottom);
    // The close key keeps its place inside the panel after both moves, and the "A1" typed before
    // them is kept.
    QCOMPARE(formWidget(m_window, "keybutton_close")->geometry(), QRect(960, 2, 50, 50));
    QCOMPARE(Keypad_Text, QStringLiteral("A1"));
}

// Both users here take stage 7, as the driver-details row "Division" and the signal-name
// search do: what the one typed must never reach the other.
void OnscreenKeyboardTest::submitReachesOnlyTheUserThatOpened_data()
{
    // Each script is a blank-separated list of steps. "details" and "search" open the keypad for
    // that user, "leave" runs the screen change grpbox_setvisible, "plain" opens it with no user,
    // and any other step is pressed as a key caption. "-" marks a user that must receive nothing.
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("details");
    QTest::addColumn<QString>("search");
    QTest::newRow("details types and submits") << "details A B Submit" << "AB" << "-";
    // The search opens with "SIG" already in the text. Clear removes the typed C but not the
    // preset, and D then gives "SIGD".
    QTest::newRow("search starts from its text") << "search C Clear D Submit" << "-" << "SIGD";
    QTest::newRow("details left by a screen change, search submits")
        << "details A B leave search E Submit" << "-" << "SIGE";
    QTest::newRow("search closed with X, details submits")
        << "search A X! details 5 Submit" << "5" << "-";
    // A plain open after the details user takes the panel away from it, so the later Submit
    // reaches no one and details keeps "-".
    QTest::newRow("opened without a user") << "details A plain B Submit" << "-" << "-";
    // The first Submit delivers "A" and closes the panel. The second reaches nobody, which the
    // deliveries <= 1 check confirms.
    QTest::newRow("submit on a closed panel") << "details A Submit Submit" << "A" << "-";
}

void OnscreenKeyboardTest::submitReachesOnlyTheUserThatOpened()
{
    QFETCH(QString, script);
    QFETCH(QString, details);
    QFETCH(QString, search);
    QString gotDetails = QStringLiteral("-");
    QString gotSearch = QStringLiteral("-");
    int deliveries = 0;
    for (const QString &step : script.split(QLatin1Char(' '))) {
        if (step == QLatin1String("details")) {
            // The callback captures gotDetails and deliveries by reference. It is the only way
            // submitted text leaves the keypad in this test, and deliveries counts its calls
            // across the whole script.
            m_window->openKeypadFor(KeypadUser::DriverDetails, 7, QString(),
                                    [&](const QString &t) { gotDetails = t; ++deliveries; });
            QCOMPARE(m_window->keypadUser(), KeypadUser::DriverDetails);
        } else if (step == QLatin1String("search")) {
            m_window->openKeypadFor(KeypadUser::SignalSearch, 7, QStringLiteral("SIG"),
                                    [&](const QString &t) { gotSearch = t; ++deliveries; });
            QCOMPARE(m_window->keypadUser(), KeypadUser::SignalSearch);
        } else if (step == QLatin1String("leave")) {
            m_window->grpbox_setvisible();
            QCOMPARE(m_window->keypadUser(), KeypadUser::None);
        } else if (step == QLatin1String("plain")) {
            m_window->keypad_open(false);
        } else {
            press(step);
        }
    }
    QCOMPARE(gotDetails, details);
    QCOMPARE(gotSearch, search);
    QVERIFY(deliveries <= 1);
    // The stage stays 7 whichever steps ran, including a leave or a plain open after a user's
    // open.
    QCOMPARE(Keypad_Stage, 7);
    if (script.endsWith(QLatin1String("Submit"))) {
        QVERIFY(!formWidget(m_window, "keypad_groupbox")->isVisible());
        QCOMPARE(m_window->keypadUser(), KeypadUser::None);
    }
}

void OnscreenKeyboardTest::closedPanelTypesNothing()
{
    m_window->keypad_open(false);
    press(QStringLiteral("A"));
    // After the close key, the B and Clear that follow must change nothing, so the text stays "A".
    press(QStringLiteral("X!"));
    press(QStringLiteral("B Clear"));
    QCOMPARE(Keypad_Text, QStringLiteral("A"));
    // Opening the panel again starts it from empty text.
    m_window->keypad_open(false);
    QCOMPARE(Keypad_Text, QString());
}

void OnscreenKeyboardTest::touch_data()
{
    // at is in window coordinates as passed to signal_kblayout. An empty pressed means no button
    // may be held down.
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("pressed");
    QTest::newRow("A") << QPoint(100, 530) << "keybutton_A";
    QTest::newRow("N, end of row 1") << QPoint(530, 600) << "keybutton_N";
    QTest::newRow("clear") << QPoint(540, 740) << "keybutton_clear";
    QTest::newRow("digit 0") << QPoint(600, 720) << "keybutton_0";
    QTest::newRow("submit") << QPoint(770, 720) << "keybutton_submit";
    QTest::newRow("slash") << QPoint(830, 590) << "keybutton_slash";
    QTest::newRow("exclamation mark") << QPoint(900, 720) << "keybutton_exclamatory";
    QTest::newRow("close") << QPoint(990, 460) << "keybutton_close";
    // The position key has no touch rectangle, so touching it presses nothing. x 134 falls in the
    // gap between A and the key to its right.
    QTest::newRow("position key has no rectangle") << QPoint(30, 470) << "";
    QTest::newRow("between two keys") << QPoint(134, 530) << "";
}

void OnscreenKeyboardTest::touch()
{
    QFETCH(QPoint, at);
    QFETCH(QString, pressed);
    // The first touch goes to a hidden keyboard and must press nothing. Only after the panel opens
    // does the same point press its key.
    m_window->signal_kblayout(at.x(), at.y());
    QVERIFY2(buttonsDown(m_window).isEmpty(), "a hidden keyboard takes no touch");
    m_window->keypad_open(false);
    m_window->signal_kblayout(at.x(), at.y());
    // buttonsDown reports the buttons held down after the touch, so exactly one named key, or
    // none, is expected.
    QCOMPARE(buttonsDown(m_window), pressed.isEmpty() ? QStringList() : QStringList{pressed});
}

// The rectangles follow the keys when the panel goes to the top; the bottom places no
// longer type.
void OnscreenKeyboardTest::touchTypesThroughTheKey()
{
    m_window->keypad_open(false);
    m_window->keypad_position_clicked();
    // (100, 530) pressed A while the panel was at the bottom. After the move to the top it must
    // press nothing.
    m_window->signal_kblayout(100, 530);
    QCOMPARE(buttonsDown(m_window), QStringList());
    m_window->signal_kblayout(100, 90);
    // QTRY polls for up to kHangMs, so typing that completes after signal_kblayout returns still
    // counts.
    QTRY_COMPARE_WITH_TIMEOUT(Keypad_Text, QStringLiteral("A"), kHangMs);
}

DDU_TEST_MAIN(OnscreenKeyboardTest)
#include "tst_onscreen_keyboard.moc"

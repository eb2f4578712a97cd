// The Pixy page and the home screen's Pixy lines: the received lines as they stand in
// English, the recognised screen rendered from the catalogue in Hindi, and screenshots
// of both for a person to look at.
#include "menu_fixture.h"

#include "ddu_test_main.h"
#include "mvbvar_ext.h"
#include "pixy.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QStyleFactory>

#include <cstring>

namespace {

// Object names of the Pixy page's English labels, its Hindi labels and the home screen's four Pixy
// labels, in line order; texts() reads exactly four names, so each array must keep four entries.
const char *const kEnglishLines[] = {"line1", "line2", "line3", "line4"};
const char *const kHindiLines[] = {"line1_hindi", "line2_hindi", "line3_hindi", "line4_hindi"};
const char *const kHomeLines[] = {"lddu_pixy1", "lddu_pixy2", "lddu_pixy3", "lddu_pixy4"};

// Fills the four raw receive buffers as the display's lines would arrive. Each buffer is zeroed
// over kPixyRawLineSize first, so a shorter line leaves no bytes of the one before it.
// lines.value(i) gives an empty string past the end of the list, so receive({}) clears all four
// buffers.
void receive(const QStringList &lines)
{
    char *const buffers[] = {pixy_charline1, pixy_charline2, pixy_charline3, pixy_charline4};
    for (int i = 0; i < 4; ++i) {
        const QByteArray text = lines.value(i).toLatin1();
        std::memset(buffers[i], 0, kPixyRawLineSize);
        std::memcpy(buffers[i], text.constData(), size_t(text.size()));
    }
}

// True when any character lies in the Devanagari block U+0900 to U+097F. It shows that a rendered
// line came from the Hindi catalogue rather than from the received English text.
bool hasDevanagari(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x0900 && c.unicode() <= 0x097F)
            return true;
    }
    return false;
}

// The screens of the display as it sends them (40 columns).
const QStringList kCommissioningScreen{"Process information", "  1: Energy consumption",
                                       "> 2: Commissioning data                <",
                                       "  3: Motor Temp. / Software / Inching"};
// The fourth line is empty. The version numbers are the ones init() stores, so the received screen
// and the store agree.
const QStringList kVersionsScreen{"Software Versions:", "FLG1:1.10 FLG2:1.10 SLG1:2.04 SLG2:2.04",
                                  "STB1:3.01 STB2:3.01 HBB1:4.20 HBB2:4.20", ""};

} // namespace

// Each test gets its own window. Tests switch language by clicking eng_lang or hin_lang, feed
// lines with receive(), and run pixy_fun to copy or render them into the labels.
class PixyMirrorTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void runningDisplayLeavesTheGroupAlone();
    void pageLayout();
    void englishShowsTheReceivedLines();
    void hindiShowsUnknownScreensAsReceived();
    void hindiRendersTheRecognisedScreen_data();
    void hindiRendersTheRecognisedScreen();
    void switchToHindiForgetsTheRenderedScreen();
    void oneLanguagesLinesShown();
    void screenshots_data();
    void screenshots();

private:
    // Looks up a QLabel on the window's form by object name.
    QLabel *label(const char *name) const { return formWidget<QLabel>(m_window, QLatin1String(name)); }
    // Returns the four labels' current texts in the order of the given names, so a whole screen
    // can be compared with one QStringList.
    QStringList texts(const char *const (&names)[4]) const;
    MainWindow *m_window = nullptr;
};

// The Fusion style keeps fonts and metrics from depending on the platform style, which matters for
// the width checks and the screenshots. If the artefact directory can't be made, the whole run
// fails here.
void PixyMirrorTest::initTestCase()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(QDir().mkpath(QStringLiteral(MENU_ARTEFACTS)));
}

// A fresh window each time, with empty receive buffers and both screen ids at 0, the value the
// tests expect for an unrecognised screen.
void PixyMirrorTest::init()
{
    m_window = newMenuWindow();
    receive({});
    pixy_menu_id = 0;
    pixy_menu_id_old = 0;
    // The lock is held to the end of init, over every store write below.
    StoreLock lock;
    MVB_DDU_Loco_NO_String = QStringLiteral("31001");
    // The versions the display shows in its software screen.
    const struct {
        QString *text;
        const char *value;
    } kVersions[] = {{&MVB_DDU_Soft_Ver_FLG1_String, "1.10"}, {&MVB_DDU_Soft_Ver_FLG2_String, "1.10"},
                     {&MVB_DDU_Soft_Ver_SLG1_String, "2.04"}, {&MVB_DDU_Soft_Ver_SLG2_String, "2.04"},
                     {&MVB_DDU_Soft_Ver_STB1_String, "3.01"}, {&MVB_DDU_Soft_Ver_STB2_String, "3.01"},
                     {&MVB_DDU_Soft_Ver_HBB1_String, "4.20"}, {&MVB_DDU_Soft_Ver_HBB2_String, "4.20"}};
    for (const auto &v : kVersions)
        *v.text = QLatin1String(v.value);
    // Sub-system 0 in state 2, the same code the diagnostics screenshot rows carry in their state
    // column.
    MVB_DDU_LOCO_SUB_System[0] = 2;
}

// Returns the language to English before the window goes, then clears the sub-system state that
// init set, under the store lock.
void PixyMirrorTest::cleanup()
{
    formWidget<QAbstractButton>(m_window, QStringLiteral("eng_lang"))->click();
    delete m_window;
    m_window = nullptr;
    StoreLock lock;
    MVB_DDU_LOCO_SUB_System[0] = 0;
}

// Reads each named label in array order.
QStringList PixyMirrorTest::texts(const char *const (&names)[4]) const
{
    QStringList out;
    for (const char *name : names)
        out << label(name)->text();
    return out;
}

// Nothing places the group or writes its lines while the display runs.
void PixyMirrorTest::runningDisplayLeavesTheGroupAlone()
{
    // A commissioning screen sits in the buffers, but only a tick runs. The group stays at 420,710
    // sized 61x51 and the home lines stay empty. Copying the lines is pixy_fun's work, as
    // englishShowsTheReceivedLines shows.
    receive(kCommissioningScreen);
    m_window->guiupdate_fun();
    QCOMPARE(formWidget(m_window, QStringLiteral("Gpixy"))->geometry(), QRect(420, 710, 61, 51));
    QCOMPARE(texts(kHomeLines), QStringList({"", "", "", ""}));
}

void PixyMirrorTest::pageLayout()
{
    // Opening the page makes the group visible at 175,581, 846x184. The English and Hindi labels
    // share the same four rects, at y 0, 50, 96 and 142, so they lie on top of each other.
    m_window->pixy();
    QWidget *group = formWidget(m_window, QStringLiteral("Gpixy"));
    QVERIFY(group->isVisible());
    QCOMPARE(group->geometry(), QRect(175, 581, 846, 184));
    const int y[] = {0, 50, 96, 142};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(label(kEnglishLines[i])->geometry(), QRect(30, y[i], 550, 40));
        QCOMPARE(label(kHindiLines[i])->geometry(), QRect(30, y[i], 550, 40));
    }
    // Up and down carry icons and no text. Home, CLR and ENTER sit on one row at x 600, 680 and
    // 760, and up and down sit above and below CLR at x 680.
    const struct {
        const char *name;
        QRect rect;
        bool icon;
    } kKeys[] = {{"pixy_up", {680, 10, 75, 50}, true}, {"pixy_dwn", {680, 120, 75, 50}, true},
                 {"pixy_home", {600, 65, 75, 50}, false}, {"pixy_clr", {680, 65, 75, 50}, false},
                 {"pixy_entr", {760, 65, 75, 50}, false}};
    for (const auto &k : kKeys) {
        auto *button = formWidget<QPushButton>(m_window, QLatin1String(k.name));
        QCOMPARE(button->geometry(), k.rect);
        QCOMPARE(!button->icon().isNull(), k.icon);
    }
}

// The lines come as they stand, Latin-1, never read as markup, and the Hindi lines are
// left alone.
void PixyMirrorTest::englishShowsTheReceivedLines()
{
    // 0xB0 is the Latin-1 degree sign. fromLatin1 maps it to U+00B0, and receive's toLatin1 turns
    // it back into the same byte. The literal is split before "C" so the hex escape doesn't take C
    // as a further digit. The markup line checks that labels show tags as text.
    const QStringList received{QString::fromLatin1("Temp 45\xb0" "C"), "<b>Main</b> menu", "", "  3: Browse mode"};
    // Taken before pixy_fun runs, to show that English mode leaves the Hindi labels as they were.
    const QString hindiBefore = label("line1_hindi")->text();
    receive(received);
    m_window->pixy_fun();
    QCOMPARE(texts(kEnglishLines), received);
    QCOMPARE(texts(kHomeLines), received);
    for (const char *name : kEnglishLines)
        QCOMPARE(label(name)->textFormat(), Qt::PlainText);
    QCOMPARE(label("line1_hindi")->text(), hindiBefore);
    // These lines name no known screen, so the id stays at 0.
    QCOMPARE(pixy_menu_id, 0);
}

void PixyMirrorTest::hindiShowsUnknownScreensAsReceived()
{
    // In Hindi, an all-empty screen and an unknown title both leave the id at 0. Every set of
    // labels then shows the received lines unchanged.
    formWidget<QAbstractButton>(m_window, QStringLiteral("hin_lang"))->click();
    for (const QStringList &received : {QStringList{"", "", "", ""}, QStringList{"Hello", "x", "", "y"}}) {
        receive(received);
        m_window->pixy_fun();
        QCOMPARE(pixy_menu_id, 0);
        QCOMPARE(texts(kHindiLines), received);
        QCOMPARE(texts(kHomeLines), received);
        QCOMPARE(texts(kEnglishLines), received);
    }
}

// Each row gives a received screen, the id it is recognised as (47 for the commissioning menu, 58
// for software versions), and the font size of the three lines below the title.
void PixyMirrorTest::hindiRendersTheRecognisedScreen_data()
{
    QTest::addColumn<QStringList>("received");
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("valueFont");
    QTest::newRow("menu") << kCommissioningScreen << 47 << "24pt";
    QTest::newRow("software versions") << kVersionsScreen << 58 << "20pt";
}

void PixyMirrorTest::hindiRendersTheRecognisedScreen()
{
    QFETCH(QStringList, received);
    QFETCH(int, screen);
    QFETCH(QString, valueFont);
    formWidget<QAbstractButton>(m_window, QStringLiteral("hin_lang"))->click();
    receive(received);
    m_window->pixy_fun();
    QCOMPARE(pixy_menu_id, screen);
    // Recognition sets both the current id and the old id to the screen.
    QCOMPARE(pixy_menu_id_old, screen);
    // pixy_line1 to pixy_line4 hold the lines pixy_fun rendered from the catalogue. The Hindi and
    // home labels show them, while the English labels keep the received text.
    const QStringList rendered{pixy_line1, pixy_line2, pixy_line3, pixy_line4};
    QVERIFY2(hasDevanagari(rendered[0]), qPrintable(rendered[0]));
    QCOMPARE(texts(kHindiLines), rendered);
    QCOMPARE(texts(kHomeLines), rendered);
    QCOMPARE(texts(kEnglishLines), received);
    // The title line uses 24pt on both screens. Only the value lines change, to 20pt on the
    // versions screen.
    QVERIFY(label("line1_hindi")->styleSheet().contains(QLatin1String("font: 24pt Lohit-Devanagari")));
    for (const char *name : {"line2_hindi", "line3_hindi", "line4_hindi"})
        QVERIFY(label(name)->styleSheet().contains(QStringLiteral("font: %1 Lohit-Devanagari").arg(valueFont)));
}

void PixyMirrorTest::switchToHindiForgetsTheRenderedScreen()
{
    // Clicking Hindi takes the old id from 47 back to 0.
    pixy_menu_id_old = 47;
    formWidget<QAbstractButton>(m_window, QStringLiteral("hin_lang"))->click();
    QCOMPARE(pixy_menu_id_old, 0);
}

// Each language shows one set of lines: the English lines have no background, so
// rendered Hindi lines beneath them would show through after a switch back.
void PixyMirrorTest::oneLanguagesLinesShown()
{
    // The page is opened first, because a label counts as visible only when its parents are shown.
    m_window->pixy();
    formWidget<QAbstractButton>(m_window, QStringLiteral("hin_lang"))->click();
    receive(kCommissioningScreen);
    m_window->pixy_fun();
    for (int i = 0; i < 4; ++i) {
        QVERIFY(label(kHindiLines[i])->isVisible());
        QVERIFY(!label(kEnglishLines[i])->isVisible());
    }
    // After switching back to English, pixy_fun runs again, and that call sets which set of labels
    // is visible.
    formWidget<QAbstractButton>(m_window, QStringLiteral("eng_lang"))->click();
    m_window->pixy_fun();
    for (int i = 0; i < 4; ++i) {
        QVERIFY(!label(kHindiLines[i])->isVisible());
        QVERIFY(label(kEnglishLines[i])->isVisible());
    }
}

// Each row names the language button to click, the screen to receive, and the file name under
// MENU_ARTEFACTS.
void PixyMirrorTest::screenshots_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("received");
    QTest::addColumn<QString>("file");
    QTest::newRow("english") << "eng_lang" << kCommissioningScreen << "pixy_english.png";
    QTest::newRow("hindi") << "hin_lang" << kCommissioningScreen << "pixy_hindi.png";
    QTest::newRow("hindi versions") << "hin_lang" << kVersionsScreen << "pixy_hindi_versions.png";
    // The locomotive rows end in the state's character, a code the display draws itself.
    const QStringList diagnostics{"Vehicle diagnostics        Loco Status",
                                  QStringLiteral("> 1: Loco 31001                 %1     <").arg(QChar(2)),
                                  QStringLiteral("  2: Loco 31001                 %1      ").arg(QChar(2)),
                                  "  3: Browse mode"};
    // The same diagnostics screen in both languages, with QChar(2) in the state column.
    QTest::newRow("english diagnostics") << "eng_lang" << diagnostics << "pixy_english_diagnostics.png";
    QTest::newRow("hindi diagnostics") << "hin_lang" << diagnostics << "pixy_hindi_diagnostics.png";
}

// Every shown line fits its label, whatever the language.
void PixyMirrorTest::screenshots()
{
    QFETCH(QString, language);
    QFETCH(QStringList, received);
    QFETCH(QString, file);
    // The language is chosen before pixy() opens the page, so the page opens in that language.
    formWidget<QAbstractButton>(m_window, language)->click();
    m_window->pixy();
    receive(received);
    m_window->pixy_fun();
    // The window must be exposed before visibility and widths mean anything and before grab() has
    // real pixels.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    for (const auto *names : {&kEnglishLines, &kHindiLines, &kHomeLines}) {
        for (const char *name : *names) {
            QLabel *line = label(name);
            // Hidden labels are skipped, and so are rich-text labels, whose raw text would include
            // markup that horizontalAdvance would measure.
            if (!line->isVisible() || line->textFormat() != Qt::PlainText)
                continue;
            // Polishing applies the label's style sheet font before fontMetrics is read. Without
            // it, the width would be measured in the default font.
            line->ensurePolished();
            const int width = line->fontMetrics().horizontalAdvance(line->text());
            QVERIFY2(width <= line->contentsRect().width(),
                     qPrintable(QStringLiteral("%1: %2 > %3").arg(QLatin1String(name)).arg(width).arg(line->contentsRect().width())));
        }
    }
    // The image goes to MENU_ARTEFACTS, and the path is printed if saving fails.
    const QString path = QStringLiteral(MENU_ARTEFACTS "/") + file;
    QVERIFY2(m_window->grab().save(path), qPrintable(path));
}

DDU_TEST_MAIN(PixyMirrorTest)
#include "tst_pixy_mirror.moc"

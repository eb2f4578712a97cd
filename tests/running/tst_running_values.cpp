// Line values, pressures, efforts, lamps and fault indicators on both home layouts: store
// values in, widget texts, pictures, styles and rectangles out.
#include "running_fixture.h"

#include "ddu_test_main.h"
#include "default_var.h"
#include "home_globals.h"
#include "lmvf_ext.h"
#include "mvbvar_ext.h"

#include <QLCDNumber>
#include <QRegularExpression>

namespace {

const QString kStaleLcd = QStringLiteral("color: #595959;");
// The stale style of a full-screen value label; it equals dduStyle("#595959", 40). Line voltage
// and frequency expect it too, so a stale label is back at 40pt even where the live one is 26pt or
// 22pt.
const QString kStaleLabel = QStringLiteral("color: #595959;font: 75 40pt Sans;background-color: rgba(0,0,0,0);");
// Marks a property that the step must leave as it was.
const QRect kUntouched(1, 1, 1, 1);
// Written into a text or style sheet before the tick, so a comparison that still finds it proves
// that the step left that property alone.
const QString kUntouchedText = QStringLiteral("untouched");

// Builds the style sheet a live full-screen label is compared with, colour first and size second.
// For example, dduStyle("rgb(0,120,8)", 26) gives "color: rgb(0,120,8);font: 75 26pt
// Sans;background-color: rgba(0,0,0,0);".
QString dduStyle(const char *colour, int points)
{
    // The chained arg calls fill %1 with the colour and then %2 with the point size.
    return QStringLiteral("color: %1;font: 75 %2pt Sans;background-color: rgba(0,0,0,0);")
        .arg(QLatin1String(colour))
        .arg(points);
}

// A value label at its specified place while its text fits there; a longer text widens it
// from that left edge (or further left, within its panel), never cut.
bool placedToHold(const QLabel *label, const QRect &specified)
{
    // Compares the label's actual geometry with the specified one, using the width its current
    // text needs in its current font.
    const QRect place = label->geometry();
    const int needed = QFontMetrics(label->font()).horizontalAdvance(label->text());
    // There is a two-pixel margin. With a specified width of 91, a text needing 80 passes here (82
    // <= 91), so the label must sit exactly at the specified rectangle.
    if (needed + 2 <= specified.width())
        return place == specified;
    // A text too wide for the rectangle may move the label's left edge leftwards and widen it, but
    // the row, the height and a width that holds the whole text must stay.
    return place.y() == specified.y() && place.height() == specified.height() && place.left() <= specified.left()
           && place.width() >= needed;
}

// Whether the text of `label` would fit `width` with the label's look at `points`.
bool fitsAt(const QLabel *label, int points, int width)
{
    // An unparented probe, so only the copied style sheet shapes its font, not the real label's
    // parents.
    QLabel probe(label->text());
    QString sheet = label->styleSheet();
    // Rewrites every size in the sheet to the probed one. For example, "font: 75 26pt Sans" probed
    // at 25 becomes "font: 75 25pt Sans".
    sheet.replace(QRegularExpression(QStringLiteral("\\d+pt")), QStringLiteral("%1pt").arg(points));
    probe.setStyleSheet(sheet);
    // Polishing applies the style sheet, so the font measured below has the probed size.
    probe.ensurePolished();
    // Uses the same two-pixel margin as placedToHold, so both checks agree on what fits.
    return QFontMetrics(probe.font()).horizontalAdvance(probe.text()) + 2 <= width;
}

} // namespace

// Each case stores bus values, runs one tick and then reads widgets on the classic and full-screen
// layouts. One window serves every row, so a case presets the properties it checks to kUntouched
// or kUntouchedText, and it resets any copy that decides whether the step draws.
class RunningValuesTest : public QObject, public RunningFixture
{
    Q_OBJECT

private slots:
    // The window is created once for the whole class; rows share it and the bus globals, so a
    // row's leftovers are what the next row starts from.
    void initTestCase() { createWindow(); }
    void cleanupTestCase() { destroyWindow(); }

    void lineVoltage_data();
    void lineVoltage();
    void primaryCurrent_data();
    void primaryCurrent();
    void battery_data();
    void battery();
    void mainReservoir_data();
    void mainReservoir();
    void brakePipe_data();
    void brakePipe();
    void brakePipeDrawnOnceThenAgainWhenFresh();
    void valueRefittedWhenItsTextChanges_data();
    void valueRefittedWhenItsTextChanges();
    void lineFrequency_data();
    void lineFrequency();
    void inputPower_data();
    void inputPower();
    void nodeNumbers_data();
    void nodeNumbers();
    void efforts_data();
    void efforts();
    void effortDrawnAgainWhenFresh();
    void lamps_data();
    void lamps();
    void lampDrawnOnlyOnChange();
    void ledsGoBelowTheirCaptionsEveryTick();
    void faultIndicators_data();
    void faultIndicators();
};

// arrowY is the y of the full-screen arrow. In the stale row it is -1 and never used, because the
// arrow must keep kUntouched there.
void RunningValuesTest::lineVoltage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kv");
    QTest::addColumn<double>("lcd");
    QTest::addColumn<QRect>("lcdRect");
    QTest::addColumn<int>("arrowY");
    QTest::newRow("no bus data") << "????" << 0 << 0.0 << QRect(6, 215, 75, 71) << -1;
    // The arrow rises 10 pixels per kV from 521 with no clamp: 25 kV gives 521 - 250 = 271, 40 kV
    // gives 121, and 100 kV gives -479, off the top.
    QTest::newRow("0 kV") << "0.00" << 0 << 0.0 << QRect(-10, 220, 70, 60) << 521;
    QTest::newRow("25 kV") << "25.41" << 25 << 25.0 << QRect(5, 220, 67, 60) << 271;
    QTest::newRow("40 kV, no clamp") << "40.00" << 40 << 40.0 << QRect(5, 220, 67, 60) << 121;
    QTest::newRow("100 kV, three digits") << "100.00" << 100 << 100.0 << QRect(4, 220, 70, 60) << -479;
}

// Stores the text and the integer together in one store call, ticks, and then checks the LCD, the
// arrow and the full-screen label.
void RunningValuesTest::lineVoltage()
{
    QFETCH(QString, text);
    QFETCH(int, kv);
    QFETCH(double, lcd);
    QFETCH(QRect, lcdRect);
    QFETCH(int, arrowY);
    auto *value = widget<QLCDNumber>("uprim_val");
    auto *arrow = widget("lddu_vcat_arrowimg");
    // The LCD is reset too, yet every row expects a real rectangle, so the step places the LCD
    // even when the data is stale.
    value->setGeometry(kUntouched);
    arrow->setGeometry(kUntouched);
    store([&] { MVB_DDU_UPRIM_String = text; MVB_DDU_UPRIM = kv; });
    tick();
    const bool stale = text == "????";
    QCOMPARE(value->geometry(), lcdRect);
    // The LCD shows the integer value, not the text: "25.41" with kv 25 gives 25.
    QCOMPARE(value->value(), lcd);
    QCOMPARE(arrow->geometry(), stale ? kUntouched : QRect(300, arrowY, 16, 16));
    QCOMPARE(value->styleSheet(), stale ? kStaleLcd : QStringLiteral("color: rgb(170,79,6);"));
    // The full-screen label takes the bus text verbatim and swaps only the stale marker for "--".
    QCOMPARE(widget<QLabel>("lddu_vcat_val")->text(), stale ? QStringLiteral("--") : text);
    QCOMPARE(widget("lddu_vcat_val")->styleSheet(), stale ? kStaleLabel : dduStyle("rgb(170,79,6)", 26));
}

// The arrow rises one pixel per amp from 521 (45 A gives 476, 300 A gives 221). It is held at 221
// above 300 A and at 521 below zero.
void RunningValuesTest::primaryCurrent_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("amps");
    QTest::addColumn<double>("lcd");
    QTest::addColumn<QRect>("lcdRect");
    QTest::addColumn<int>("arrowY");
    QTest::newRow("no bus data") << "????" << 0 << 0.0 << QRect(60, 220, 110, 60) << -1;
    // The LCD shows 5.2 although amps is 5, so its value comes from the text cut to one decimal.
    // The arrow uses the integer 5, which gives 516.
    QTest::newRow("5.25 A keeps one decimal") << "5.25" << 5 << 5.2 << QRect(65, 220, 100, 60) << 516;
    QTest::newRow("5 A as one character") << "5" << 5 << 5.0 << QRect(48, 220, 102, 60) << 516;
    QTest::newRow("0 A") << "0.00" << 0 << 0.0 << QRect(65, 220, 100, 60) << 521;
    QTest::newRow("45 A") << "45.00" << 45 << 45.0 << QRect(63, 220, 100, 61) << 476;
    QTest::newRow("120 A") << "120.00" << 120 << 120.0 << QRect(80, 220, 95, 61) << 401;
    QTest::newRow("300 A, end of scale") << "300.00" << 300 << 300.0 << QRect(80, 220, 95, 61) << 221;
    // Beyond the meter the figure is still shown and the arrow waits at the scale's end.
    QTest::newRow("301 A overload") << "301.00" << 301 << 301.0 << QRect(80, 220, 95, 61) << 221;
    QTest::newRow("negative") << "-4.00" << -4 << -4.0 << QRect(80, 220, 95, 61) << 521;
}

// Only the arrow is reset here; the LCD geometry needs no reset because every row, stale included,
// expects a definite rectangle.
void RunningValuesTest::primaryCurrent()
{
    QFETCH(QString, text);
    QFETCH(int, amps);
    QFETCH(double, lcd);
    QFETCH(QRect, lcdRect);
    QFETCH(int, arrowY);
    auto *value = widget<QLCDNumber>("iprim_val");
    auto *arrow = widget("lddu_ipri_arrowimg");
    arrow->setGeometry(kUntouched);
    store([&] { MVB_DDU_IPRIM_String = text; MVB_DDU_IPRIM = amps; });
    tick();
    const bool stale = text == "????";
    QCOMPARE(value->geometry(), lcdRect);
    QCOMPARE(value->value(), lcd);
    QCOMPARE(arrow->geometry(), stale ? kUntouched : QRect(451, arrowY, 16, 16));
    QCOMPARE(widget<QLabel>("lddu_ipri_val")->text(), stale ? QStringLiteral("--") : text);
    QCOMPARE(value->styleSheet(), stale ? kStaleLcd : QStringLiteral("color: rgb(0,120,8);"));
    QCOMPARE(widget("lddu_ipri_val")->styleSheet(), stale ? kStaleLabel : dduStyle("rgb(0,120,8)", 26));
}

// An empty colour marks the stale row. The rows put red at 85 V and below, orange from 86 to 92,
// and green from 93 up, judged on the integer volts, not on the text.
void RunningValuesTest::battery_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("volts");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QRect>("lcdRect");
    QTest::addColumn<QRect>("labelRect");
    QTest::addColumn<int>("digits");
    const QString red = "rgb(135, 5, 5)", orange = "rgb(170,79,6)", green = "rgb(0,120,8)";
    QTest::newRow("no bus data") << "????" << 0 << QString() << QRect(10, 350, 121, 71) << QRect(52, 29, 91, 51) << 3;
    // Four characters with a point ("85.0", "92.9", "93.0") share one placing. Five characters
    // (row "110.5") widen the LCD to 151 and need four digits.
    QTest::newRow("85 V red") << "85.0" << 85 << red << QRect(32, 346, 121, 71) << QRect(22, 32, 91, 51) << 3;
    QTest::newRow("86 V orange") << "86" << 86 << orange << QRect(10, 346, 121, 71) << QRect(42, 32, 91, 51) << 3;
    QTest::newRow("92 V orange") << "92.9" << 92 << orange << QRect(32, 346, 121, 71) << QRect(22, 32, 91, 51) << 3;
    QTest::newRow("93 V green") << "93.0" << 93 << green << QRect(32, 346, 121, 71) << QRect(22, 32, 91, 51) << 3;
    QTest::newRow("five characters") << "110.5" << 110 << green << QRect(7, 346, 151, 71) << QRect(10, 32, 112, 51) << 4;
    QTest::newRow("three with point") << "9.5" << 9 << red << QRect(10, 346, 121, 71) << QRect(36, 32, 91, 51) << 3;
    QTest::newRow("three without point") << "110" << 110 << green << QRect(20, 346, 121, 71) << QRect(30, 32, 91, 51) << 3;
    QTest::newRow("one character") << "0" << 0 << red << QRect(-10, 346, 121, 71) << QRect(54, 32, 91, 51) << 3;
}

// The label is checked with placedToHold, since a long text may widen it leftwards instead of
// keeping the given rectangle.
void RunningValuesTest::battery()
{
    QFETCH(QString, text);
    QFETCH(int, volts);
    QFETCH(QString, colour);
    QFETCH(QRect, lcdRect);
    QFETCH(QRect, labelRect);
    QFETCH(int, digits);
    store([&] { MVB_DDU_Battery_String = text; MVB_DDU_Battery = volts; });
    tick();
    auto *lcd = widget<QLCDNumber>("vbat");
    auto *label = widget<QLabel>("lddu_battery_val");
    QCOMPARE(lcd->geometry(), lcdRect);
    QVERIFY(placedToHold(label, labelRect));
    QCOMPARE(lcd->digitCount(), digits);
    if (colour.isEmpty()) {
        QCOMPARE(label->text(), QStringLiteral("--"));
        QCOMPARE(lcd->styleSheet(), kStaleLcd);
        QCOMPARE(label->styleSheet(), kStaleLabel);
    } else {
        QCOMPARE(label->text(), text);
        // The battery LCD is the only one here whose live style names a font (60pt Ubuntu) before
        // the colour.
        QCOMPARE(lcd->styleSheet(), QStringLiteral("font: 60pt Ubuntu;color: %1;").arg(colour));
        QCOMPARE(label->styleSheet(), dduStyle(qPrintable(colour), 40));
    }
}

// State 0 is the green ">" case and 1 the red "<" case. State 2 is stale, and 6 is a value the
// step ignores. The column named dduStyle is fetched below as a local of that name, which hides
// the helper inside mainReservoir.
void RunningValuesTest::mainReservoir_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("signStyle");
    QTest::addColumn<QString>("valStyle");
    QTest::addColumn<QString>("dduText");
    QTest::addColumn<QRect>("dduRect");
    QTest::addColumn<QString>("dduStyle");
    const QString tail = "font: 75 40pt Sans;background-color: rgba(0,0,0,0);";
    QTest::newRow("below 6.4") << 1 << "<" << "font:40pt Ubuntu;color: rgb(135, 5, 5);"
                               << "font: 60pt Ubuntu;color: rgb(135, 5, 5);" << "< 6.4"
                               << QRect(13, 32, 141, 51) << tail + "color: rgb(135, 5, 5);";
    QTest::newRow("above 6.4") << 0 << ">" << "font:40pt Ubuntu;color: rgb(0, 120, 8);"
                               << "font: 60pt Ubuntu;color: rgb(0, 120, 8);" << "> 6.4"
                               << QRect(13, 32, 141, 51) << tail + "color: rgb(0, 120, 8);";
    // When stale, the sign is cleared but its style is left alone, while the value LCD and the
    // full-screen label take the stale styles at the smaller stale rectangle.
    QTest::newRow("no bus data") << 2 << "" << kUntouchedText << kStaleLcd << "--"
                                 << QRect(55, 29, 91, 51) << tail + "color: #595959;";
    // An unknown state must leave every checked property exactly as preset.
    QTest::newRow("unknown state draws nothing") << 6 << kUntouchedText << kUntouchedText << kUntouchedText
                                                 << kUntouchedText << kUntouched << kUntouchedText;
}

void RunningValuesTest::mainReservoir()
{
    QFETCH(int, state);
    QFETCH(QString, sign);
    QFETCH(QString, signStyle);
    QFETCH(QString, valStyle);
    QFETCH(QString, dduText);
    QFETCH(QRect, dduRect);
    QFETCH(QString, dduStyle);
    auto *signLabel = widget<QLabel>("mr_sign");
    auto *val = widget<QLCDNumber>("mr_val");
    auto *ddu = widget<QLabel>("lddu_mr_val");
    // Every checked style, text and rectangle is seeded with an untouched marker before the step.
    for (QWidget *w : {(QWidget *)signLabel, (QWidget *)val, (QWidget *)ddu})
        w->setStyleSheet(kUntouchedText);
    signLabel->setText(kUntouchedText);
    ddu->setText(kUntouchedText);
    ddu->setGeometry(kUntouched);
    store([&] { MVB_DDU_MR = state; });
    // The copy is set after store, so the step sees a change even when the previous row held the
    // same state.
    MVB_DDU_MR_old = kHomeCopyStart;
    tick();
    QCOMPARE(signLabel->text(), sign);
    QCOMPARE(signLabel->styleSheet(), signStyle);
    QCOMPARE(val->styleSheet(), valStyle);
    QCOMPARE(ddu->text(), dduText);
    QCOMPARE(ddu->geometry(), dduRect);
    QCOMPARE(ddu->styleSheet(), dduStyle);
    // After the step the copy holds the state just handled, the ignored value 6 included.
    QCOMPARE(MVB_DDU_MR_old, state);
}

// 3.8 is the last red reading and 3.9 the first green one. An lcdX of 1 is kUntouched's x: a
// negative or stale reading leaves the LCD where it was preset.
void RunningValuesTest::brakePipe_data()
{
    QTest::addColumn<double>("pressure");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<int>("lcdX");
    const QString red = "rgb(135, 5, 5)", green = "rgb(0, 120, 8)";
    QTest::newRow("3.8 red") << 3.8 << "3.8" << red << 900;
    QTest::newRow("3.9 green") << 3.9 << "3.9" << green << 900;
    QTest::newRow("0 red, one pixel left") << 0.0 << "0.0" << red << 899;
    QTest::newRow("negative keeps the look") << -1.0 << "-1.0" << kUntouchedText << 1;
    QTest::newRow("no bus data") << 5.0 << "????" << "#595959" << 1;
}

void RunningValuesTest::brakePipe()
{
    QFETCH(double, pressure);
    QFETCH(QString, text);
    QFETCH(QString, colour);
    QFETCH(int, lcdX);
    auto *lcd = widget<QLCDNumber>("bp_val");
    auto *label = widget<QLabel>("lddu_bp_val");
    lcd->setGeometry(kUntouched);
    lcd->setStyleSheet(kUntouchedText);
    label->setStyleSheet(kUntouchedText);
    label->setGeometry(kUntouched);
    store([&] { MVB_DDU_BP_Demand = pressure; MVB_DDU_BP_Pressure_String = text; });
    // 10.0 matches no row's demand, so each row's demand counts as a change.
    MVB_DDU_BP_Demand_old = 10.0;
    tick();
    const bool stale = text == "????";
    const bool untouched = colour == kUntouchedText;
    QCOMPARE(lcd->geometry().x(), lcdX);
    // A stale reading zeroes the LCD even though the stored demand is 5.0. A negative one is still
    // shown, only its look is kept.
    QCOMPARE(lcd->value(), stale ? 0.0 : pressure);
    QCOMPARE(label->text(), stale ? QStringLiteral("--") : text);
    QCOMPARE(lcd->styleSheet(), untouched ? colour : QStringLiteral("color: %1;").arg(colour));
    // The brake pipe label's live sheet puts the colour last, unlike dduStyle, so it is spelt out
    // here.
    QCOMPARE(label->styleSheet(),
             untouched ? colour
                       : QStringLiteral("font: 75 40pt Sans;background-color: rgba(0,0,0,0);color: %1;").arg(colour));
    QCOMPARE(label->geometry(), untouched ? kUntouched : stale ? QRect(55, 29, 91, 51) : QRect(38, 32, 91, 51));
}

// The value is drawn once; the overwrite and second tick prove an unchanged value is not redrawn.
// Going stale draws "--", and the return to the same "5.0" must draw again although the demand
// never changed.
void RunningValuesTest::brakePipeDrawnOnceThenAgainWhenFresh()
{
    auto *label = widget<QLabel>("lddu_bp_val");
    store([] { MVB_DDU_BP_Demand = 5.0; MVB_DDU_BP_Pressure_String = "5.0"; });
    tick();
    QCOMPARE(label->text(), QStringLiteral("5.0"));
    label->setText(kUntouchedText);
    tick();
    QCOMPARE(label->text(), kUntouchedText);

    store([] { MVB_DDU_BP_Pressure_String = "????"; });
    tick();
    QCOMPARE(label->text(), QStringLiteral("--"));
    // Fresh again with the very value drawn before the gap.
    store([] { MVB_DDU_BP_Pressure_String = "5.0"; });
    tick();
    QCOMPARE(label->text(), QStringLiteral("5.0"));
}

// A value such as "888888.88" is too long for the full size and forces a smaller font. The stale
// rows check that a gap and then the same long text still come out fitted.
void RunningValuesTest::valueRefittedWhenItsTextChanges_data()
{
    QTest::addColumn<bool>("brakePipe");      // else the line voltage
    QTest::addColumn<QStringList>("texts");   // the value's text, one a tick
    QTest::newRow("line voltage widens and narrows")
        << false << QStringList{"25.41", "888888.88", "25.41", "888888.88"};
    QTest::newRow("line voltage stale between, then the same text")
        << false << QStringList{"888888.88", "????", "888888.88", "25.41"};
    QTest::newRow("brake pipe widens and narrows") << true << QStringList{"5.0", "88.88", "5.0", "88.88"};
    QTest::newRow("brake pipe stale between, then the same text") << true << QStringList{"88.88", "????", "88.88"};
}

// A full-screen value is drawn at the largest size that fits its room, however its text
// changed since the last tick.
void RunningValuesTest::valueRefittedWhenItsTextChanges()
{
    QFETCH(bool, brakePipe);
    QFETCH(QStringList, texts);
    auto *label = widget<QLabel>(brakePipe ? "lddu_bp_val" : "lddu_vcat_val");
    // The brake pipe label holds at most 40pt in 91 pixels; the line voltage label holds at most
    // 26pt in 106 pixels.
    const int fullSize = brakePipe ? 40 : 26;
    const int room = brakePipe ? 91 : 106;
    // The copy is reset once before the loop, so the first text counts as a change. Later ticks
    // rely on the texts themselves differing.
    MVB_DDU_BP_Demand_old = 10.0;
    for (const QString &text : texts) {
        store([&] {
            if (brakePipe) {
                MVB_DDU_BP_Pressure_String = text;
                MVB_DDU_BP_Demand = text.toDouble();
            } else {
                MVB_DDU_UPRIM_String = text;
                // The integer is kept in step with the text, truncated: "25.41" stores 25.
                MVB_DDU_UPRIM = int(text.toDouble());
            }
        });
        tick();
        if (text == QLatin1String("????")) {
            QCOMPARE(label->text(), QStringLiteral("--"));
            continue;
        }
        QCOMPARE(label->text(), text);
        // Polishing makes the font reflect the size the step wrote into the style sheet.
        label->ensurePolished();
        const int points = label->font().pointSize();
        QVERIFY2(fitsAt(label, points, room), qPrintable(text));
        // The size must be the largest that fits: either the full size, or one point more would
        // overflow. A chosen 20pt passes only if 21pt fails in the room.
        QVERIFY2(points == fullSize || !fitsAt(label, points + 1, room), qPrintable(text));
    }
}

// The LCD is placed by digit count (one digit at x 265, two at 275, three at 266 and 62 wide). A
// stale label takes a larger rectangle lower down.
void RunningValuesTest::lineFrequency_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("lcdRect");
    QTest::addColumn<QRect>("labelRect");
    QTest::newRow("no bus data") << "????" << QRect(275, 595, 55, 61) << QRect(45, 78, 81, 31);
    QTest::newRow("one digit") << "0" << QRect(265, 595, 55, 61) << QRect(53, 84, 51, 21);
    QTest::newRow("two digits") << "50" << QRect(275, 595, 55, 61) << QRect(45, 84, 51, 21);
    QTest::newRow("three digits, the whole half") << "100" << QRect(266, 595, 62, 61) << QRect(45, 84, 51, 21);
}

void RunningValuesTest::lineFrequency()
{
    QFETCH(QString, text);
    QFETCH(QRect, lcdRect);
    QFETCH(QRect, labelRect);
    auto *lcd = widget<QLCDNumber>("freq_val");
    auto *label = widget<QLabel>("lddu_freq_val");
    lcd->setGeometry(kUntouched);
    label->setGeometry(kUntouched);
    store([&] { MVB_DDU_Line_Frequency_INT_String = text; });
    tick();
    const bool stale = text == "????";
    QCOMPARE(lcd->geometry(), lcdRect);
    QCOMPARE(label->geometry(), labelRect);
    QCOMPARE(label->text(), stale ? QStringLiteral("--") : text);
    // Orange on the classic layout, green on the full-screen one.
    QCOMPARE(lcd->styleSheet(), stale ? kStaleLcd : QStringLiteral("color: rgb(170,79,6);"));
    // The full-screen label is green at 22pt while the classic LCD is orange.
    QCOMPARE(label->styleSheet(), stale ? kStaleLabel : dduStyle("rgb(0,120,8)", 22));
}

// The kw integer and the text are stored separately. The rows place the LCD by the size of the
// value, and 10000 kW and negatives share the narrower rectangle at x 176 or 175.
void RunningValuesTest::inputPower_data()
{
    QTest::addColumn<int>("kw");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("lcdRect");
    QTest::addColumn<QRect>("labelRect");
    QTest::newRow("no bus data") << 0 << "????" << QRect(145, 595, 105, 61) << QRect(45, 24, 81, 31);
    QTest::newRow("-3 kW") << -3 << "-3.50" << QRect(175, 595, 88, 61) << QRect(53, 29, 51, 21);
    QTest::newRow("9 kW") << 9 << "9.99" << QRect(132, 595, 105, 61) << QRect(53, 29, 51, 21);
    QTest::newRow("10 kW") << 10 << "10.00" << QRect(145, 595, 105, 61) << QRect(46, 29, 51, 21);
    QTest::newRow("999 kW") << 999 << "999.00" << QRect(155, 595, 105, 61) << QRect(40, 29, 51, 21);
    QTest::newRow("9999 kW") << 9999 << "9999.00" << QRect(167, 595, 105, 61) << QRect(40, 29, 51, 21);
    QTest::newRow("10000 kW, clear of the frequency") << 10000 << "10000.00" << QRect(176, 595, 88, 61) << QRect(40, 29, 51, 21);
    QTest::newRow("-2939 kW fed back") << -2939 << "-2939.00" << QRect(175, 595, 88, 61) << QRect(53, 29, 51, 21);
}

void RunningValuesTest::inputPower()
{
    QFETCH(int, kw);
    QFETCH(QString, text);
    QFETCH(QRect, lcdRect);
    QFETCH(QRect, labelRect);
    auto *lcd = widget<QLCDNumber>("power_val");
    auto *label = widget<QLabel>("lddu_input_val");
    lcd->setGeometry(kUntouched);
    label->setGeometry(kUntouched);
    store([&] { MVB_DDU_Input_Power = kw; MVB_DDU_Input_Power_String = text; });
    tick();
    const bool stale = text == "????";
    QCOMPARE(lcd->geometry(), lcdRect);
    QVERIFY(placedToHold(label, labelRect));
    // The whole kilowatts, not the text with its decimals, and every digit of them.
    QCOMPARE(label->text(), stale ? QStringLiteral("--") : QString::number(kw));
    QCOMPARE(lcd->value(), stale ? 0.0 : double(kw));
    // The digit count must hold the whole number with its sign: -2939 needs at least 5. A stale
    // value needs at least 2.
    QVERIFY(lcd->digitCount() >= (stale ? 2 : int(QString::number(kw).size())));
    QCOMPARE(label->styleSheet(), stale ? kStaleLabel : dduStyle("rgb(0,120,8)", 22));
}

void RunningValuesTest::nodeNumbers_data()
{
    QTest::addColumn<unsigned>("multiOp");
    QTest::newRow("single locomotive") << 0u;
    QTest::newRow("multiple operation") << 1u;
}

// FLG2 is stale while the other nodes carry numbers; the slave node string is set in both rows but
// shown only in multiple operation.
void RunningValuesTest::nodeNumbers()
{
    QFETCH(unsigned, multiOp);
    store([&] {
        MVB_DDU_FLG1_Node_String = "504";
        MVB_DDU_FLG2_Node_String = "????";
        MVB_DDU_SLG1_Node_String = "604";
        MVB_DDU_SLG2_Node_String = "602";
        MVB_DDU_ALG1_Node_String = "701";
        MVB_DDU_ALG2_Node_String = "702";
        MVB_DDU_SLV_Node_String = "234";
        multiOpMode_slave1_active = multiOp;
    });
    tick();
    // The stale marker is shown as it is.
    for (const char *name : {"flg2val", "lddu_flg2_val"})
        QCOMPARE(widget<QLabel>(name)->text(), QStringLiteral("????"));
    QCOMPARE(widget<QLabel>("flg1val")->text(), QStringLiteral("504"));
    QCOMPARE(widget<QLabel>("lddu_slg2_val")->text(), QStringLiteral("602"));
    QCOMPARE(widget<QLabel>("lddu_alg2_val")->text(), QStringLiteral("702"));
    // The slave node caption and value are visible exactly when the flag is 1.
    QCOMPARE(widget("nodeslv")->isVisible(), multiOp == 1);
    QCOMPARE(widget("slvnodeval")->isVisible(), multiOp == 1);
    if (multiOp)
        QCOMPARE(widget<QLabel>("slvnodeval")->text(), QStringLiteral("234"));
    // Restores single-locomotive mode, since the window and flags carry over to later tests.
    store([] { multiOpMode_slave1_active = 0; });
}

void RunningValuesTest::efforts_data()
{
    QTest::addColumn<bool>("demand");
    QTest::addColumn<int>("kn");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("rmsY");
    QTest::addColumn<int>("dduY");
    QTest::addColumn<QRect>("lcdRect");
    QTest::addColumn<QRect>("labelRect");
    QTest::addColumn<int>("digits");
    // Zero at y 332 (classic) and 371 (full screen), 4 kN per pixel, braking downwards.
    QTest::newRow("W -5 kN") << true << -5 << "-5" << 333 << 372 << QRect(635, 495, 71, 41) << QRect(32, 548, 71, 31) << 3;
    QTest::newRow("W 200 kN") << true << 200 << "200" << 282 << 321 << QRect(645, 495, 71, 41) << QRect(20, 548, 71, 31) << 3;
    // "-200" is four characters, so the LCD needs four digits and widens to 85.
    QTest::newRow("W -200 kN") << true << -200 << "-200" << 382 << 421 << QRect(630, 495, 85, 41) << QRect(15, 548, 71, 31) << 4;
    QTest::newRow("W 0 kN") << true << 0 << "0" << 332 << 371 << QRect(625, 495, 71, 41) << QRect(32, 548, 71, 31) << 3;
    QTest::newRow("W 1.5") << true << 1 << "1.5" << 332 << 371 << QRect(635, 495, 71, 41) << QRect(30, 548, 71, 31) << 3;
    // A stale effort puts the full-screen label at y 545 instead of 548 and leaves both arrows
    // untouched.
    QTest::newRow("W no bus data") << true << 0 << "????" << -1 << -1 << QRect(635, 495, 71, 41) << QRect(32, 545, 71, 31) << 3;
    QTest::newRow("X -5 kN") << false << -5 << "-5" << 333 << 372 << QRect(722, 495, 71, 41) << QRect(130, 548, 71, 31) << 3;
    QTest::newRow("X 200 kN") << false << 200 << "200" << 282 << 321 << QRect(735, 495, 69, 41) << QRect(123, 548, 71, 31) << 3;
    QTest::newRow("X -200 kN") << false << -200 << "-200" << 382 << 421 << QRect(720, 495, 85, 41) << QRect(122, 548, 71, 31) << 4;
    QTest::newRow("X 0 kN") << false << 0 << "0" << 332 << 371 << QRect(712, 495, 71, 41) << QRect(140, 548, 71, 31) << 3;
    QTest::newRow("X no bus data") << false << 0 << "????" << -1 << -1 << QRect(722, 495, 71, 41) << QRect(130, 545, 71, 31) << 3;
}

void RunningValuesTest::efforts()
{
    QFETCH(bool, demand);
    QFETCH(int, kn);
    QFETCH(QString, text);
    QFETCH(int, rmsY);
    QFETCH(int, dduY);
    QFETCH(QRect, lcdRect);
    QFETCH(QRect, labelRect);
    QFETCH(int, digits);
    auto *lcd = widget<QLCDNumber>(demand ? "lcdtebe_w" : "lcdtebe_x");
    auto *label = widget<QLabel>(demand ? "lddu_tebeW_val" : "lddu_tebeX_val");
    QWidget *rmsArrow = widget(demand ? "tebe_w_arrow" : "tebe_x_arrow");
    QWidget *dduArrow = widget(demand ? "lddu_tebe_green_arrowimg" : "lddu_tebe_orng_arrowimg");
    rmsArrow->setGeometry(kUntouched);
    dduArrow->setGeometry(kUntouched);
    // Starting at three digits, the "-200" rows prove the step raises the count to four.
    lcd->setDigitCount(3);
    store([&] {
        (demand ? MVB_DDU_BE_Demand : MVB_DDU_BE_Actual) = kn;
        (demand ? MVB_DDU_BE_Demand_String : MVB_DDU_BE_Actual_String) = text;
    });
    (demand ? MVB_DDU_BE_Demand_old : MVB_DDU_BE_Actual_old) = -1000;
    tick();
    const bool stale = text == "????";
    const char *colour = demand ? "rgb(0, 120, 8)" : "rgb(170, 79, 6)";
    // Each effort has its own fixed arrow column on both layouts; only the y follows the value.
    QCOMPARE(rmsArrow->geometry(), stale ? kUntouched : QRect(demand ? 639 : 785, rmsY, 16, 16));
    QCOMPARE(dduArrow->geometry(), stale ? kUntouched : QRect(demand ? 11 : 163, dduY, 16, 16));
    QCOMPARE(lcd->geometry(), lcdRect);
    QVERIFY(placedToHold(label, labelRect));
    QCOMPARE(lcd->digitCount(), digits);
    QCOMPARE(label->text(), stale ? QStringLiteral("--") : text);
    // Demand is drawn green and actual effort orange, at 26pt on the full screen.
    QCOMPARE(lcd->styleSheet(), stale ? kStaleLcd : QStringLiteral("color: %1;").arg(QLatin1String(colour)));
    QCOMPARE(label->styleSheet(), stale ? kStaleLabel : dduStyle(colour, 26));
}

// Like the brake pipe case, with two stale ticks: "--" must survive the second stale tick, and the
// same "50" afterwards must be drawn again.
void RunningValuesTest::effortDrawnAgainWhenFresh()
{
    auto *label = widget<QLabel>("lddu_tebeX_val");
    store([] { MVB_DDU_BE_Actual = 50; MVB_DDU_BE_Actual_String = "50"; });
    tick();
    label->setText(kUntouchedText);
    tick();
    QCOMPARE(label->text(), kUntouchedText);
    store([] { MVB_DDU_BE_Actual_String = "????"; });
    tick();
    tick();
    QCOMPARE(label->text(), QStringLiteral("--"));
    store([] { MVB_DDU_BE_Actual_String = "50"; });
    tick();
    QCOMPARE(label->text(), QStringLiteral("50"));
}

namespace {

// One lamp per row: value points at its bus global, and led and lit give the classic-layout LED
// and its lit picture. The remaining fields say which full-screen widget shows the lamp and how.
struct LampCase {
    const char *name;
    int *value;
    const char *led;      // none for anti-spin
    const QString *lit;   // LED picture while lit
    const char *dduWidget;
    const char *dduKind;  // "brake", "text", "colour" or none
    // The word shown on a "text" widget, with " ON" added while lit.
    const char *word;
    // The lit colour of a "text" or "colour" widget; the other states use fixed colours.
    const char *litColour;
};

// Anti-spin has no LED, and LSDJ, LSFI and BPFA have no full-screen widget, so lamps skips those
// checks for them.
const LampCase kLampCases[] = {
    {"LSDJ", &MVB_DDU_LSDJ, "lsdj_led", &Dir_rms_img_LEDBigRed, nullptr, nullptr, nullptr, nullptr},
    {"BPPB", &MVB_DDU_BPPB, "bppb_led", &Dir_rms_img_LEDBigRed, "lddu_parkbrk_img", "brake", nullptr, nullptr},
    {"BPCS", &MVB_DDU_BPCS, "bpcs_led", &Dir_rms_img_LEDBigGreen, "lddu_bpcs_txt", "text", "BPCS", "rgb(0, 120, 8)"},
    {"LSP", &MVB_DDU_LSP, "lsp_led", &Dir_rms_img_LEDBigYellow, "lddu_lsp_txt", "text", "LSP", "rgb(230,172,0)"},
    {"LSVW", &MVB_DDU_LSVW, "lsvw_led", &Dir_rms_img_LEDBigYellow, "lddu_vigilance_txt", "colour", nullptr, "rgb(230,172,0)"},
    {"LSFI", &MVB_DDU_LSFI, "lsfi_led", &Dir_rms_img_LEDBigRed, nullptr, nullptr, nullptr, nullptr},
    {"BPFA", &MVB_DDU_BPFA, "bpfa_led", &Dir_rms_img_LEDBigYellow, nullptr, nullptr, nullptr, nullptr},
    {"EMG", &MVB_DDU_EMG, "emg_led", &Dir_rms_img_LEDBigRed, "lddu_emgbrk_img", "brake", nullptr, nullptr},
    {"anti-spin", &MVB_DDU_Antispin, nullptr, nullptr, "lddu_antispin_txt", "colour", nullptr, "rgb(230,172,0)"},
};

} // namespace

void RunningValuesTest::lamps_data()
{
    QTest::addColumn<int>("lamp");
    QTest::addColumn<int>("state");
    // Nine lamps with states 0 to 2 give 27 rows; the lamp column indexes kLampCases.
    for (int lamp = 0; lamp < int(std::size(kLampCases)); ++lamp) {
        for (int state = 0; state <= 2; ++state)
            QTest::addRow("%s state %d", kLampCases[lamp].name, state) << lamp << state;
    }
}

void RunningValuesTest::lamps()
{
    QFETCH(int, lamp);
    QFETCH(int, state);
    const LampCase &c = kLampCases[lamp];
    // Through a value that draws nothing, so that the state is a change.
    store([&] { *c.value = 9; });
    tick();
    store([&] { *c.value = state; });
    tick();
    if (c.led) {
        // State indexes the picture: 0 is the gray LED, 1 the lit one, 2 the no-data one.
        const QString *pictures[] = {&Dir_rms_img_LEDBigGray, c.lit, &Dir_rms_img_LEDBigNoMVB};
        QVERIFY(labelShows(c.led, *pictures[state]));
    }
    if (!c.dduWidget)
        return;
    auto *ddu = widget<QLabel>(c.dduWidget);
    const QString kind = QLatin1String(c.dduKind);
    if (kind == "brake") {
        // Brake pictures by state: 0 released, 1 applied, 2 no data.
        const QString *pictures[] = {&Dir_ddu_img_BrakeRelease, &Dir_ddu_img_BrakeApplied, &Dir_ddu_img_BrakeNoMVB};
        QVERIFY(labelShows(c.dduWidget, *pictures[state]));
    } else if (kind == "text") {
        // Off and no data look the same: the word in near-black.
        QCOMPARE(ddu->text(), state == 1 ? QStringLiteral("%1 ON").arg(QLatin1String(c.word)) : QLatin1String(c.word));
        // "Text" widgets are 18pt: lit shows "<word> ON" in the lit colour, and any other state
        // shows the bare word in the near-black.
        QCOMPARE(ddu->styleSheet(), dduStyle(state == 1 ? c.litColour : "rgb(12, 12, 12)", 18));
    } else {
        // "Colour" widgets change only their colour by state; their text is kept.
        const char *colours[] = {"#323232", c.litColour, "#191919"};
        const QString before = ddu->text();
        QCOMPARE(ddu->styleSheet(), dduStyle(colours[state], 18));
        QCOMPARE(ddu->text(), before);
    }
}

// After "BPCS ON" is drawn, the text is overwritten and the LED cleared. A tick with an unchanged
// value must redraw neither, and the null pixmap proves the LED was not set again.
void RunningValuesTest::lampDrawnOnlyOnChange()
{
    store([] { MVB_DDU_BPCS = 1; });
    tick();
    auto *text = widget<QLabel>("lddu_bpcs_txt");
    QCOMPARE(text->text(), QStringLiteral("BPCS ON"));
    text->setText(kUntouchedText);
    widget<QLabel>("bpcs_led")->clear();
    tick();
    QCOMPARE(text->text(), kUntouchedText);
    QVERIFY(widget<QLabel>("bpcs_led")->pixmap().isNull());
    // A language switch forces the lamps again by resetting their copies.
    MVB_DDU_BPCS_old = kHomeCopyStart;
    tick();
    QCOMPARE(text->text(), QStringLiteral("BPCS ON"));
}

void RunningValuesTest::ledsGoBelowTheirCaptionsEveryTick()
{
    // These are the eight LEDs named in kLampCases.
    const char *leds[] = {"lsdj_led", "bppb_led", "bpcs_led", "lsp_led", "lsvw_led", "lsfi_led", "bpfa_led", "emg_led"};
    // Raising moves each LED to the end of its parent's child list, on top of its caption.
    for (const char *led : leds)
        widget(led)->raise();
    tick();
    const QObjectList siblings = widget("lsdj_led")->parentWidget()->children();
    for (const char *led : leds)
        QVERIFY2(siblings.indexOf(widget(led)) < 8, led);
}

void RunningValuesTest::faultIndicators_data()
{
    QTest::addColumn<QString>("rms");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("state");
    // Each indicator has a classic label and an upper and a lower full-screen label; 4 indicators
    // with 3 states give 12 rows.
    const char *names[][3] = {{"oc_primary", "lddu_ocpri1", "lddu_ocpri2"},
                              {"ef_auxiliary", "lddu_efaux1", "lddu_efaux2"},
                              {"ef_power", "lddu_efpow1", "lddu_efpow2"},
                              {"ef_control", "lddu_efcontrl1", "lddu_efcontrl2"}};
    for (int which = 0; which < 4; ++which) {
        for (int state = 0; state <= 2; ++state)
            QTest::addRow("%s state %d", names[which][0], state)
                << names[which][0] << names[which][1] << names[which][2] << which << state;
    }
}

void RunningValuesTest::faultIndicators()
{
    QFETCH(QString, rms);
    QFETCH(QString, upper);
    QFETCH(QString, lower);
    QFETCH(int, which);
    QFETCH(int, state);
    // Indexed by which, in the same order as the names in faultIndicators_data.
    int *values[] = {&MVB_DDU_Primary_Over_Current, &MVB_DDU_Earth_Fault_Auxiliary,
                     &MVB_DDU_Earth_Fault_Power, &MVB_DDU_Earth_Fault_Control};
    // A value of 9 first makes the row's state a change. The caption is read after it, so its text
    // can be checked as unchanged by the real state.
    store([&] { *values[which] = 9; });
    tick();
    const QString caption = widget<QLabel>(rms)->text();
    store([&] { *values[which] = state; });
    tick();
    // By state: 0 is #323232, 1 red, 2 #191919. The classic label puts its 21pt font after the
    // colour, and the full-screen labels use 28pt above and 16pt below.
    const char *colours[] = {"#323232", "rgb(135, 5, 5)", "#191919"};
    const QString colour = QLatin1String(colours[state]);
    QCOMPARE(widget(rms)->styleSheet(), QStringLiteral("color: %1;font: 75 21pt Sans;").arg(colour));
    QCOMPARE(widget(upper)->styleSheet(), dduStyle(colours[state], 28));
    QCOMPARE(widget(lower)->styleSheet(), dduStyle(colours[state], 16));
    // Only the colour changes; the classic caption keeps the text it had before the state was
    // stored.
    QCOMPARE(widget<QLabel>(rms)->text(), caption);
}

DDU_TEST_MAIN(RunningValuesTest)
#include "tst_running_values.moc"

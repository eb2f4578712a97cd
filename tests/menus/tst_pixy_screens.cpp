// The Pixy screens as units: the lines built for each screen from the store, and the
// screen recognised from a display's lines. No window: no catalogue is installed, so
// every key reads as itself.
#include "ddu_test_main.h"
#include "mvbvar_ext.h"
#include "pixy.h"
#include "store_lock.h"

#include <QTest>

#include <cstring>

namespace {

// The fourth line of every sub-system page.
const QString kEnter = QStringLiteral("<enter>: next,        <home>: main menu");

// Joins the text, one character with the given code, and the tail. For example, withCode("INCHING
// MODE active: ", 1) ends with U+0001.
QString withCode(const char *text, int code, const char *tail = "")
{
    return QLatin1String(text) + QChar(code) + QLatin1String(tail);
}

// The builder's four output lines, in order.
QStringList builtLines()
{
    return {pixy_line1, pixy_line2, pixy_line3, pixy_line4};
}

void setReceivedLine1(const QByteArray &text)
{
    std::memset(pixy_charline1, 0, sizeof pixy_charline1);
    std::memcpy(pixy_charline1, text.constData(), size_t(text.size()));
}

} // namespace

// Calls the builder (Get_Pixy) and the recogniser (compr_pixy) directly on pixy_fun_hindi, with no
// window. The store values come from init.
class PixyScreensTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void screenLines_data();
    void screenLines();
    void unknownIdsLeaveTheLines_data();
    void unknownIdsLeaveTheLines();
    void subsystemPagesComeTwice();
    void recognition_data();
    void recognition();
    void everyBuiltScreenIsRecognised();
    void receivedLineBoundedByItsBuffer();
};

void PixyScreensTest::init()
{
    StoreLock lock;
    MVB_DDU_Loco_NO_String = QStringLiteral("31001");
    MVB_DDU_Energy_Consumed_String = QStringLiteral("1234");
    MVB_DDU_Energy_Regenerated_String = QStringLiteral("567");
    const struct {
        QString *text;
        const char *value;
    } kValues[] = {
        {&MVB_DDU_FLG1_Node_String, "11"}, {&MVB_DDU_FLG2_Node_String, "12"}, {&MVB_DDU_SLV_Node_String, "13"},
        {&MVB_DDU_SLG1_Node_String, "14"}, {&MVB_DDU_SLG2_Node_String, "15"}, {&MVB_DDU_ALG1_Node_String, "A1"},
        {&MVB_DDU_ALG2_Node_String, "A2"}, {&MVB_DDU_TM_Temperature1_String, "41"},
        {&MVB_DDU_TM_Temperature2_String, "42"}, {&MVB_DDU_TM_Temperature3_String, "43"},
        {&MVB_DDU_TM_Temperature4_String, "44"}, {&MVB_DDU_TM_Temperature5_String, "45"},
        {&MVB_DDU_TM_Temperature6_String, "????"}, {&MVB_DDU_Soft_Ver_FLG1_String, "1.1"},
        {&MVB_DDU_Soft_Ver_FLG2_String, "1.2"}, {&MVB_DDU_Soft_Ver_SLG1_String, "2.1"},
        {&MVB_DDU_Soft_Ver_SLG2_String, "2.2"}, {&MVB_DDU_Soft_Ver_STB1_String, "3.1"},
        {&MVB_DDU_Soft_Ver_STB2_String, "3.2"}, {&MVB_DDU_Soft_Ver_HBB1_String, "4.1"},
        {&MVB_DDU_Soft_Ver_HBB2_String, "4.2"}, {&MVB_DDU_Speed_String, "12.34"},
        {&MVB_DDU_Inching_Set_Speed_String, "5.0"}, {&MVB_DDU_UPRIM_String, "25.0"},
        {&MVB_DDU_BE_Demand_String, "-80"},
    };
    for (const auto &v : kValues)
        *v.text = QLatin1String(v.value);
    // Inching active 1 and simulation status 2 become the codes at the end of the inching and
    // simulation title lines.
    MVB_DDU_Inching_mod_Active = 1;
    MVB_DDU_Loco_Simulation_Status = 2;
    // All sub-system states are cleared, then sub-system 1 is set to 2 and sub-system 19 to 3.
    // These are the codes the pages with ids 5 and 42 end with.
    for (int &state : MVB_DDU_LOCO_SUB_System)
        state = 0;
    MVB_DDU_LOCO_SUB_System[0] = 2;
    MVB_DDU_LOCO_SUB_System[18] = 3;
    setReceivedLine1(QByteArray());
    // The output lines and the held id are cleared, so no test sees another's screen.
    pixy_line1 = pixy_line2 = pixy_line3 = pixy_line4 = QString();
    pixy_menu_id = 0;
}

void PixyScreensTest::screenLines_data()
{
    QTest::addColumn<uint>("id");
    QTest::addColumn<QString>("loco");
    QTest::addColumn<QByteArray>("received");
    QTest::addColumn<QStringList>("lines");
    const QString loco = QStringLiteral("31001");
    QTest::newRow("main menu, entry 2") << 2u << loco << QByteArray()
        << QStringList{"Main menu:               Loco 31001", "  1: Vehicle diagnostics",
                       "> 2: Information train bus             <", "  3: Process information"};
    // A stale locomotive number is printed as it stands.
    QTest::newRow("main menu, stale locomotive") << 1u << QStringLiteral("????") << QByteArray()
        << QStringList{"Main menu:               Loco ????", "> 1: Vehicle diagnostics               <",
                       "  2: Information train bus", "  3: Process information"};
    QTest::newRow("vehicle diagnostics, entry 1") << 4u << loco << QByteArray()
        << QStringList{"Vehicle diagnostics        Loco Status",
                       withCode("> 1: Loco 31001                 ", 2, "     <"),
                       withCode("  2: Loco 31001                 ", 2, "      "), "  3: Browse mode"};
    QTest::newRow("vehicle diagnostics, entry 2") << 61u << loco << QByteArray()
        << QStringList{"Vehicle diagnostics        Loco Status",
                       withCode("  1: Loco 31001                 ", 2, "      "),
                       withCode("> 2: Loco 31001                 ", 2, "     <"), "  3: Browse mode"};
    QTest::newRow("vehicle diagnostics, entry 3") << 62u << loco << QByteArray()
        << QStringList{"Vehicle diagnostics        Loco Status",
                       withCode("  1: Loco 31001                 ", 2, "      "),
                       withCode("  2: Loco 31001                 ", 2, "      "),
                       "> 3: Browse mode                       <"};
    QTest::newRow("train configuration") << 45u << loco << QByteArray()
        << QStringList{"Train configuration", "", "  Loco 31001         Loco 31001", ""};
    QTest::newRow("process information, entry 1") << 46u << loco << QByteArray()
        << QStringList{"Process information", "> 1: Energy consumption                <",
                       "  2: Commissioning data", "  3: Motor Temp. / Software / Inching"};
    QTest::newRow("process information, entry 3") << 48u << loco << QByteArray()
        << QStringList{"Process information", "  1: Energy consumption", "  2: Commissioning data",
                       "> 3: Motor Temp. / Software / Inching  <"};
    QTest::newRow("energy counter") << 49u << loco << QByteArray("Energy (\xb0) <b>")
        << QStringList{QString::fromLatin1("Energy (\xb0) <b>"), "Energy counter loco 31001",
                       "Consumed:       1234 kWh", "Regenerated:     567 kWh"};
    QTest::newRow("energy counter, nothing received") << 49u << loco << QByteArray()
        << QStringList{"", "Energy counter loco 31001", "Consumed:       1234 kWh", "Regenerated:     567 kWh"};
    QTest::newRow("commissioning data, entry 3") << 52u << loco << QByteArray()
        << QStringList{"Commissioning data", "  1: Diagnostic data sets", "  2: Node information",
                       "> 3: Simulation                        <"};
    QTest::newRow("node information") << 53u << loco << QByteArray()
        << QStringList{"Node information", "FLG1:  11    FLG2:  12   Slv:  13", "SLG1:  14    SLG2:  15",
                       "ALG1:  A1h   ALG2:  A2h"};
    QTest::newRow("temperatures, entry 2") << 55u << loco << QByteArray()
        << QStringList{"Temperatures/SW/Inching  Loco 31001", "  1: Traction motor temperatures",
                       "> 2: Software versions                 <", "  3: Inching mode information"};
    QTest::newRow("motor temperatures") << 57u << loco << QByteArray()
        << QStringList{"Traction Motor Temperatures:", "Motor 1: 41        Motor 4: 44",
                       "Motor 2: 42        Motor 5: 45", "Motor 3: 43        Motor 6: ????"};
    QTest::newRow("software versions") << 58u << loco << QByteArray()
        << QStringList{"Software Versions:", "FLG1:1.1 FLG2:1.2 SLG1:2.1 SLG2:2.2",
                       "STB1:3.1 STB2:3.2 HBB1:4.1 HBB2:4.2", ""};
    QTest::newRow("inching mode") << 59u << loco << QByteArray()
        << QStringList{withCode("INCHING MODE active: ", 1), "       Actual speed: 12.34 km/h",
                       "          Set speed: 5.0 km/h", "Modify set speed with up and down key"};
    QTest::newRow("simulation mode") << 60u << loco << QByteArray()
        << QStringList{withCode("Simulation mode       Status: ", 2), "UPRIM: 25.0  KV  FLG1: 11",
                       "VACT: 12.34  KPH  SLG1: 14", "TE/BE DEM: -80  kN"};
    QTest::newRow("sub-system 1") << 5u << loco << QByteArray()
        << QStringList{"31001                   Subsystem status", withCode("SS01: Main power                   ", 2),
                       "", kEnter};
    // Id 42 is 24 + 18, the second set's page for sub-system 19, which ends with that sub-system's
    // code 3.
    QTest::newRow("sub-system 19, second set") << 42u << loco << QByteArray()
        << QStringList{"31001                   Subsystem status", withCode("SS19: Trainbus                     ", 3),
                       "", kEnter};
}

void PixyScreensTest::screenLines()
{
    QFETCH(uint, id);
    QFETCH(QString, loco);
    QFETCH(QByteArray, received);
    QFETCH(QStringList, lines);
    {
        StoreLock lock;
        MVB_DDU_Loco_NO_String = loco;
    }
    setReceivedLine1(received);
    pixy_fun_hindi->Get_Pixy(id);
    QCOMPARE(builtLines(), lines);
}

// Ids outside every screen, including 0, the gap 43 to 44, 63, and a value above INT_MAX.
void PixyScreensTest::unknownIdsLeaveTheLines_data()
{
    QTest::addColumn<uint>("id");
    for (uint id : {0u, 43u, 44u, 63u, 4000000000u})
        QTest::newRow(qPrintable(QString::number(id))) << id;
}

void PixyScreensTest::unknownIdsLeaveTheLines()
{
    QFETCH(uint, id);
    // Seeded lines, so any write by Get_Pixy would show.
    const QStringList before{"a", "b", "c", "d"};
    pixy_line1 = before[0];
    pixy_line2 = before[1];
    pixy_line3 = before[2];
    pixy_line4 = before[3];
    pixy_fun_hindi->Get_Pixy(id);
    QCOMPARE(builtLines(), before);
}

// Each page shows its own sub-system's state as the one character of its code, in
// column 36, and the two sets of ids show the same pages.
void PixyScreensTest::subsystemPagesComeTwice()
{
    {
        // States 0 to 4 in turn: k % 5 for sub-systems 0 to 18.
        StoreLock lock;
        for (int k = 0; k < 19; ++k)
            MVB_DDU_LOCO_SUB_System[k] = k % 5;
    }
    // Ids 5 to 23 and 24 to 42 are the two sets. For example, k = 18 gives ids 23 and 42, the
    // title "SS19: ", and code 18 % 5 = 3 at index 35, the last of 36 characters.
    for (uint k = 0; k < 19; ++k) {
        pixy_fun_hindi->Get_Pixy(5 + k);
        const QStringList first = builtLines();
        pixy_fun_hindi->Get_Pixy(24 + k);
        QCOMPARE(builtLines(), first);
        QCOMPARE(first[1].size(), 36);
        QCOMPARE(first[1].at(35).unicode(), ushort(k % 5));
        QVERIFY(first[1].startsWith(QStringLiteral("SS%1: ").arg(k + 1, 2, 10, QLatin1Char('0'))));
        QCOMPARE(first[2], QString());
    }
}

// Each row gives the recogniser's four input lines, the id held in pixy_menu_id before the call,
// and the expected result.
void PixyScreensTest::recognition_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("held");
    QTest::addColumn<int>("screen");
    QTest::newRow("nothing shown") << QStringList{"", "", "", ""} << 0 << 0;
    // An unknown title gives 0, even with an id held.
    QTest::newRow("unknown title") << QStringList{"Hello", "", "", ""} << 7 << 0;
    QTest::newRow("case ignored") << QStringList{"MAIN MENU:   Loco 1", "", "> 2: INFORMATION Train Bus   <", ""} << 0 << 2;
    // A bare menu title keeps a held screen (58) and gives the menu (1) only when nothing is held.
    QTest::newRow("title keeps the held screen") << QStringList{"Main menu", "", "", ""} << 58 << 58;
    QTest::newRow("title without a held screen") << QStringList{"Main menu", "", "", ""} << 0 << 1;
    QTest::newRow("cursor in another line") << QStringList{"Vehicle diagnostics", "", "", "> 1: Loco 3"} << 0 << 4;
    // The process information title wins over the energy counter text below it, and a held 53 is
    // kept as well.
    QTest::newRow("process information before energy counter")
        << QStringList{"Process information", "Energy counter loco 31001", "", ""} << 0 << 46;
    QTest::newRow("process information keeps the held screen")
        << QStringList{"Process information", "Energy counter loco 31001", "", ""} << 53 << 53;
    QTest::newRow("energy counter below any title")
        << QStringList{"whatever the display sends", "Energy counter loco 31001", "", ""} << 0 << 49;
    // "Software versions" as a menu entry gives the menu, 55, not the versions screen, 58.
    QTest::newRow("software versions in the menu")
        << QStringList{"Temperatures/SW/Inching  Loco 31001", "  1: Traction motor temperatures",
                       "> 2: Software versions                 <", "  3: Inching mode information"}
        << 0 << 55;
    QTest::newRow("full title before its first letters")
        << QStringList{"Traction Motor Temperatures:", "", "", ""} << 0 << 57;
    QTest::newRow("title cut short") << QStringList{"Simu", "", "", ""} << 0 << 60;
    QTest::newRow("cut title, case ignored") << QStringList{"Inching", "", "", ""} << 0 << 59;
    QTest::newRow("cut energy counter") << QStringList{"", "Ener", "", ""} << 0 << 49;
}

void PixyScreensTest::recognition()
{
    QFETCH(QStringList, lines);
    QFETCH(int, held);
    QFETCH(int, screen);
    // The recogniser reads pixy_compr_line1 to 4 and the held pixy_menu_id.
    pixy_compr_line1 = lines[0];
    pixy_compr_line2 = lines[1];
    pixy_compr_line3 = lines[2];
    pixy_compr_line4 = lines[3];
    pixy_menu_id = held;
    QCOMPARE(pixy_fun_hindi->compr_pixy(), screen);
}

// The recogniser knows every screen the builder makes from the display's own texts,
// sub-system pages apart, which it never names.
void PixyScreensTest::everyBuiltScreenIsRecognised()
{
    // The ids of every built screen except sub-system pages 5 to 42. Each screen's own lines, fed
    // back with nothing held, must give back the same id.
    for (int id : {1, 2, 3, 4, 61, 62, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60}) {
        pixy_fun_hindi->Get_Pixy(uint(id));
        pixy_compr_line1 = pixy_line1;
        pixy_compr_line2 = pixy_line2;
        pixy_compr_line3 = pixy_line3;
        pixy_compr_line4 = pixy_line4;
        pixy_menu_id = 0;
        QCOMPARE(pixy_fun_hindi->compr_pixy(), id);
    }
}

// A line that fills its whole buffer has no NUL: it ends with the buffer.
void PixyScreensTest::receivedLineBoundedByItsBuffer()
{
    // Both buffers are filled with no NUL. pixyRawLine must stop after kPixyRawLineSize
    // characters, and the expected text holds no 'B'.
    std::memset(pixy_charline1, 'A', sizeof pixy_charline1);
    std::memset(pixy_charline2, 'B', sizeof pixy_charline2);
    QCOMPARE(pixyRawLine(pixy_charline1), QString(kPixyRawLineSize, QLatin1Char('A')));
    pixy_fun_hindi->Get_Pixy(49);
    QCOMPARE(pixy_line1, QString(kPixyRawLineSize, QLatin1Char('A')));
    std::memset(pixy_charline2, 0, sizeof pixy_charline2);
}

DDU_TEST_MAIN(PixyScreensTest)
#include "tst_pixy_screens.moc"

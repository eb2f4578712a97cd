// The derivation of display values and texts, driven by raw signals and port ages set
// directly in the store.

#include "derivation_fixture.h"

#include "derive_rules.h"
#include "derive_subsystems.h"
#include "derive_words.h"
#include "lmvf_ext.h"
#include "mvbvar_ext.h"
#include "mvbvaria.h"
#include "store_lock.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

#include <cmath>
#include <limits>

using Values = QVariantMap;
using Ports = QList<int>;
using States = QList<int>;
// Runs of a life-sign value: (value, cycles).
using LifeSignRuns = QList<QPair<unsigned, int>>;

namespace {

// Declares the columns shared by every table-driven slot that calls runCase. The order must match
// the order in which addCase streams a row, because QTest binds streamed values to columns by
// position.
void addCaseColumns()
{
    QTest::addColumn<Values>("values");
    QTest::addColumn<Ports>("stale");
    QTest::addColumn<int>("passes");
    QTest::addColumn<Values>("expected");
}

// Adds one row. The ports in `stale` are aged by runCase to the default of setAges, 10000, the
// first age treated as stale, and `passes` defaults to a single derivation pass.
void addCase(const char *name, const Values &values, const Ports &stale, const Values &expected,
             int passes = 1)
{
    QTest::newRow(name) << values << stale << passes << expected;
}

// Shared body of the table-driven slots. init has already reset the store, so a row writes only
// what it names, ages its stale ports, runs its passes and then compares every expected display
// value, reporting the first mismatch in key order.
void runCase()
{
    QFETCH(Values, values);
    QFETCH(Ports, stale);
    QFETCH(int, passes);
    QFETCH(Values, expected);
    fixture::setValues(values);
    fixture::setAges(stale);
    // QVERIFY2 inside the fixture helpers only returns from those helpers. Without this check, an
    // unknown signal name or port would let the row go on deriving from a half-written store.
    if (QTest::currentTestFailed())
        return;
    fixture::derive(passes);
    const QString difference = fixture::displayDifference(expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// Word 0 of each energy counter part set so that the consumed total is `kwh`.
void setConsumedTotal(qint64 kwh)
{
    // Splits a kilowatt-hour total into the three counter parts by thousands; for example, 70534
    // gives 0, 70 and 534. The integer division happens before the conversion to double, so each
    // part is a whole number.
    fixture::setValues({{"FLG1_D56_XEnergGWhP", double(kwh / 1000000)},
                        {"FLG1_D56_XEnergMWhP", double(kwh / 1000 % 1000)},
                        {"FLG1_D56_XEnergKWhP", double(kwh % 1000)}});
}

// A catalogue that knows two words of the store.
class TestCatalogue : public QTranslator
{
public:
    // Returns replacement text only for the source words ON and Traction in context QObject. Every
    // other lookup returns an empty string, which Qt treats as no translation, so the source text
    // is shown.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "QObject") != 0)
            return QString();
        if (qstrcmp(sourceText, "ON") == 0)
            return QStringLiteral("चालू");
        if (qstrcmp(sourceText, "Traction") == 0)
            return QStringLiteral("कर्षण");
        return QString();
    }
    // An unloaded QTranslator reports itself empty, and installTranslator returns false for an
    // empty translator, which would fail the QVERIFY in translatedWords.
    bool isEmpty() const override { return false; }
};

} // namespace

// Slots whose body is a bare runCase share the four columns of addCaseColumns. The others declare
// their own columns and check particular store values or helper functions directly.
class DerivationTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before every row of every test function, so no row sees values left by
    // another.
    void init() { fixture::resetStore(); }

    void ageBoundary_data();
    void ageBoundary();
    void choiceRules_data();
    void choiceRules() { runCase(); }
    void locoClass_data();
    void locoClass();
    void identity_data();
    void identity() { runCase(); }
    void emergency_data();
    void emergency() { runCase(); }
    void indications_data();
    void indications() { runCase(); }
    void power_data();
    void power() { runCase(); }
    void subSystems_data();
    void subSystems();
    void raiseSubSystemFault_data();
    void raiseSubSystemFault();
    void traction_data();
    void traction() { runCase(); }
    void auxiliary_data();
    void auxiliary() { runCase(); }
    void energyCounters_data();
    void energyCounters() { runCase(); }
    void energyTrip_data();
    void energyTrip();
    void energyBaselineWaitsForTotals();
    void status_data();
    void status() { runCase(); }
    void lifeSign_data();
    void lifeSign();
    void lifeSignPerUnit_data();
    void lifeSignPerUnit();
    void translatedWords();
    void checkNegativeValue_data();
    void checkNegativeValue();
    void cutToInt_data();
    void cutToInt();
    void enegryDisplay_data();
    void enegryDisplay();
};

// Ports 3100 and 3200 are aged to the same value so that neither battery source can stand in for
// the other. Age 0 (the reset age) and 9999 read as fresh; 10000 and 65535 read as stale.
void DerivationTest::ageBoundary_data()
{
    QTest::addColumn<int>("age");
    QTest::addColumn<QString>("battery");
    QTest::newRow("never read") << 0 << "110.0";
    QTest::newRow("9999 fresh") << 9999 << "110.0";
    QTest::newRow("10000 stale") << 10000 << "????";
    QTest::newRow("unreadable") << 65535 << "????";
}

void DerivationTest::ageBoundary()
{
    QFETCH(int, age);
    QFETCH(QString, battery);
    fixture::setValues({{"FLG1_D21_XU_Battery", 110.0}, {"FLG2_D21_XU_Battery", 110.0}});
    fixture::setAges({3100, 3200}, age);
    fixture::derive();
    QCOMPARE(fixture::displayValue("MVB_DDU_Battery_String").toString(), battery);
}

// Covers the ways a value is taken from FLG1 or FLG2, as the case names call them. Master-first
// uses FLG1 unless FLG2 is master; a stale FLG1 falls back to FLG2, but a stale FLG2 master gives
// no data. Master-selected uses the master's value even when it is stale, and only two stale units
// give no data. Strict master never falls back. Freshness-first takes the first fresh unit,
// whatever the master flag says.
void DerivationTest::choiceRules_data()
{
    addCaseColumns();
    const Values battery{{"FLG1_D21_XU_Battery", 110.0}, {"FLG2_D21_XU_Battery", 90.0}};
    Values batteryFlg2Master = battery;
    batteryFlg2Master.insert("FLG2_D54_MFLG2MastRq", 1);

    addCase("master-first: FLG1", battery, {}, {{"MVB_DDU_Battery_String", "110.0"}});
    addCase("master-first: FLG2 master", batteryFlg2Master, {}, {{"MVB_DDU_Battery_String", "90.0"}});
    addCase("master-first: FLG2 master, its port stale", batteryFlg2Master, {3200},
            {{"MVB_DDU_Battery_String", "????"}, {"MVB_DDU_Battery", 0}});
    addCase("master-first: FLG1 stale falls to FLG2", battery, {3100},
            {{"MVB_DDU_Battery_String", "90.0"}, {"MVB_DDU_Battery", 90}});

    // An effort word of 2048 shows as 50. The 50 in the FLG1-stale row is therefore FLG1's own
    // stale value, not FLG2's 4096, which would show as 100.
    const Values effort{{"FLG1_D46_XTE_BE_Loco", 2048}, {"FLG2_D46_XTE_BE_Loco", 4096}};
    addCase("master-selected: FLG1's stale data", effort, {3100}, {{"MVB_DDU_BE_Actual", 50}});
    addCase("master-selected: both stale", effort, {3100, 3200},
            {{"MVB_DDU_BE_Actual", 0}, {"MVB_DDU_BE_Actual_String", "????"}});

    const Values pipe{{"FLG1_D45_XPrAutoBkLn", 5.0}, {"FLG2_D45_XPrAutoBkLn", 4.0}};
    Values pipeFlg2Master = pipe;
    pipeFlg2Master.insert("FLG2_D54_MFLG2MastRq", 1);
    // FLG1 is master and its pipe port 3110 is stale, so the row gives no data even though FLG2's
    // 4.0 is fresh.
    addCase("strict master: FLG1 stale, no fall-back", pipe, {3110},
            {{"MVB_DDU_Auto_Break", 2}, {"MVB_DDU_BP_Pressure_String", "????"}});
    addCase("strict master: FLG2", pipeFlg2Master, {},
            {{"MVB_DDU_Auto_Break", 1}, {"MVB_DDU_BP_Pressure_String", "4.0"}});
    addCase("strict master: FLG2 stale, no fall-back", pipeFlg2Master, {3210},
            {{"MVB_DDU_Auto_Break", 2}, {"MVB_DDU_BP_Pressure_String", "????"}});

    // Versions are printed with at least four digits, so 96 shows as 0096.
    const Values version{{"FLG1_00_SWVersionBUR1", 96},
                         {"FLG2_00_SWVersionBUR1", 97},
                         {"FLG2_D54_MFLG2MastRq", 1}};
    addCase("freshness-first: first unit although FLG2 master", version, {},
            {{"MVB_DDU_Soft_Ver_BUR1_String", "0096"}});
    // With 3110 stale, the second unit's 97 is taken and shown as 0097; with both 3110 and 3210
    // stale there is no data.
    addCase("freshness-first: second unit", version, {3110},
            {{"MVB_DDU_Soft_Ver_BUR1_String", "0097"}});
    addCase("freshness-first: both stale", version, {3110, 3210},
            {{"MVB_DDU_Soft_Ver_BUR1_String", "????"}});
}

// The rows sit on both sides of each boundary of the number ranges that map to a class text. Rows
// that fall between ranges, and 0, expect an empty class.
void DerivationTest::locoClass_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("locoClass");
    const struct {
        int number;
        const char *locoClass;
    } rows[] = {
        {29999, ""},     {30000, "WAP5"}, {30199, "WAP5"}, {30200, "WAP7"}, {30998, "WAP7"},
        {30999, ""},     {31000, "WAG9"}, {33999, "WAG9"}, {34000, "WAP7"}, {34999, "WAP7"},
        {36999, ""},     {37000, "WAP7"}, {38000, "WAG9"}, {38999, "WAG9"}, {39999, "WAP7"},
        {40000, ""},     {0, ""},
    };
    // addRow names each row by its number, so a failing boundary is reported as, for example,
    // 30999.
    for (const auto &row : rows)
        QTest::addRow("%d", row.number) << row.number << QString::fromLatin1(row.locoClass);
}

void DerivationTest::locoClass()
{
    QFETCH(int, number);
    QFETCH(QString, locoClass);
    fixture::setValues({{"FLG1_D00_MLocoNum1", number}});
    fixture::derive();
    // The number text is the plain decimal even when no class matches, as with 29999 or 0.
    QCOMPARE(fixture::displayValue("MVB_DDU_Loco_NO_String").toString(), QString::number(number));
    QCOMPARE(fixture::displayValue("MVB_DDU_Loco_Type_String").toString(), locoClass);
}

void DerivationTest::identity_data()
{
    addCaseColumns();
    addCase("number: FLG2 master, its port stale",
            {{"FLG1_D00_MLocoNum1", 31000}, {"FLG2_D54_MFLG2MastRq", 1}}, {3210},
            {{"MVB_DDU_Loco_NO_String", "????"}, {"MVB_DDU_Loco_Type_String", ""}});
    addCase("number: FLG2 master", {{"FLG2_D00_MLocoNum1", 39001}, {"FLG2_D54_MFLG2MastRq", 1}}, {},
            {{"MVB_DDU_Loco_NO_String", "39001"}, {"MVB_DDU_Loco_Type_String", "WAP7"}});
    addCase("second locomotive", {{"FLG1_D00_MLocoNum2", 31234}}, {},
            {{"MVB_DDU_Loco2_NO_String", "31234"}});
    addCase("second locomotive stale", {{"FLG1_D00_MLocoNum2", 31234}}, {2510},
            {{"MVB_DDU_Loco2_NO_String", "????"}});
    // Most node numbers are shown in decimal, but the ALG nodes are shown in hexadecimal: 41120 is
    // 0xA0A0 and shows as A0A0, and 255 shows as FF.
    addCase("nodes", {{"FLG1_D07_XNodeMSC", 612}, {"FLG2_D07_XNodeMSC", 12},
                      {"FLG1_D21_XNodeB1", 5}, {"FLG1_D21_XNodeB2", 6},
                      {"SLG1_D08_XNodeALG", 41120}, {"SLG2_D08_XNodeALG", 255}}, {},
            {{"MVB_DDU_FLG1_Node_String", "612"}, {"MVB_DDU_FLG2_Node_String", "12"},
             {"MVB_DDU_SLG1_Node_String", "5"}, {"MVB_DDU_SLG2_Node_String", "6"},
             {"MVB_DDU_ALG1_Node_String", "A0A0"}, {"MVB_DDU_ALG2_Node_String", "FF"}});
    addCase("nodes: converter nodes from FLG2 master",
            {{"FLG2_D21_XNodeB1", 7}, {"FLG2_D21_XNodeB2", 8}, {"FLG2_D54_MFLG2MastRq", 1}}, {},
            {{"MVB_DDU_SLG1_Node_String", "7"}, {"MVB_DDU_SLG2_Node_String", "8"}});
    addCase("nodes stale", {{"FLG1_D07_XNodeMSC", 612}}, {3100, 3200, 3800},
            {{"MVB_DDU_FLG1_Node_String", "????"}, {"MVB_DDU_FLG2_Node_String", "????"},
             {"MVB_DDU_SLG1_Node_String", "????"}, {"MVB_DDU_ALG1_Node_String", "0"},
             {"MVB_DDU_ALG2_Node_String", "????"}});
    // Cab values: 1 and 2 name the active cab, 0 means no cab and 3 means no data. When both cabs
    // are reported, cab 1 is taken.
    addCase("cab: both reported, cab 1 wins",
            {{"FLG1_D23_MCab1Active", 1}, {"FLG2_D23_MCab2Active", 1}}, {},
            {{"MVB_DDU_Cab_Active", 1}});
    addCase("cab 2 from FLG2", {{"FLG2_D23_MCab2Active", 1}}, {}, {{"MVB_DDU_Cab_Active", 2}});
    addCase("no cab", {}, {}, {{"MVB_DDU_Cab_Active", 0}, {"MVB_DDU_Direction", 0}});
    // With both FLG ports stale, the cab is 3 and the direction stays 0 even though a forward
    // input is set.
    addCase("cab: no data", {{"FLG1_D23_MCab1Active", 1}, {"HBB1_D24_LTrvDirFor", 1}}, {3100, 3200},
            {{"MVB_DDU_Cab_Active", 3}, {"MVB_DDU_Direction", 0}});
    // The direction reads the active cab's inputs. Cab 2 takes HBB2 and STB2, with forward winning
    // over reverse. In the next row, cab 1 ignores HBB2's forward input and takes STB1's reverse.
    addCase("direction: cab 2, both inputs set, forward wins",
            {{"FLG1_D23_MCab2Active", 1}, {"HBB2_D24_LTrvDirFor", 1}, {"STB2_D24_LTrvDirRev", 1}}, {},
            {{"MVB_DDU_Direction", 1}});
    addCase("direction: cab 1 reverse from STB1",
            {{"FLG1_D23_MCab1Active", 1}, {"STB1_D24_LTrvDirRev", 1}, {"HBB2_D24_LTrvDirFor", 1}}, {},
            {{"MVB_DDU_Direction", 2}});
    // The second locomotive's direction is derived only while multiOpMode_slave1_active is set;
    // otherwise it stays 0.
    addCase("second locomotive reverse",
            {{"multiOpMode_slave1_active", 1}, {"slave1_LTrvDirREV", 1}}, {},
            {{"MVB_DDU_Direction_2", 2}});
    addCase("second locomotive not in multiple operation", {{"slave1_LTrvDirFor", 1}}, {},
            {{"MVB_DDU_Direction_2", 0}});
}

void DerivationTest::emergency_data()
{
    addCaseColumns();
    // The stop input counts while any one of ports 3300, 3400 and 3110 is fresh; only all three
    // stale give 2, no data.
    addCase("all three ports stale", {{"MVB_DDU_Cab_Active", 1}, {"HBB1_D01_LEmgStop", 1}},
            {3300, 3400, 3110}, {{"MVB_DDU_EMG", 2}});
    addCase("stop input of cab 1", {{"MVB_DDU_Cab_Active", 1}, {"HBB1_D01_LEmgStop", 1},
                                    {"FLG1_D45_XPrAutoBkLn", 5.0}},
            {}, {{"MVB_DDU_EMG", 1}});
    addCase("one fresh port is enough", {{"MVB_DDU_Cab_Active", 1}, {"HBB1_D01_LEmgStop", 1}},
            {3300, 3400}, {{"MVB_DDU_EMG", 1}});
    // A brake pipe below 3.0 raises the emergency only with certain node numbers. With 2.99, node
    // 5 gives 1 while nodes 0, 12 and 612 give 0, and exactly 3.0 gives 0.
    addCase("brake pipe low", {{"FLG1_D07_XNodeMSC", 5}, {"FLG1_D45_XPrAutoBkLn", 2.99}}, {},
            {{"MVB_DDU_EMG", 1}});
    addCase("brake pipe at 3.0", {{"FLG1_D07_XNodeMSC", 5}, {"FLG1_D45_XPrAutoBkLn", 3.0}}, {},
            {{"MVB_DDU_EMG", 0}});
    addCase("brake pipe low, node 0", {{"FLG1_D45_XPrAutoBkLn", 2.99}}, {}, {{"MVB_DDU_EMG", 0}});
    addCase("brake pipe low, node 12", {{"FLG1_D07_XNodeMSC", 12}, {"FLG1_D45_XPrAutoBkLn", 2.99}},
            {}, {{"MVB_DDU_EMG", 0}});
    addCase("brake pipe low, node 612", {{"FLG1_D07_XNodeMSC", 612}, {"FLG1_D45_XPrAutoBkLn", 2.99}},
            {}, {{"MVB_DDU_EMG", 0}});
    // These rows start with cab 1 stored while FLG1 reports cab 2, and HBB2's stop input is set.
    // The first pass reads the stop input of the cab stored by the previous pass, so it sees cab 1
    // and gives 0 while storing cab 2. The second pass then reads HBB2 and gives 1.
    const Values cabChange{{"MVB_DDU_Cab_Active", 1}, {"FLG1_D23_MCab2Active", 1},
                           {"HBB2_D01_LEmgStop", 1}, {"FLG1_D45_XPrAutoBkLn", 5.0}};
    addCase("cab change: first pass uses the previous cab", cabChange, {},
            {{"MVB_DDU_EMG", 0}, {"MVB_DDU_Cab_Active", 2}});
    addCase("cab change: second pass", cabChange, {}, {{"MVB_DDU_EMG", 1}}, 2);
    // With no cab, the stop value comes from temp_emergency, so a stop set there stays shown.
    addCase("no cab keeps the last stop input",
            {{"MVB_DDU_Cab_Active", 0}, {"temp_emergency", 1}, {"FLG1_D45_XPrAutoBkLn", 5.0}}, {},
            {{"MVB_DDU_EMG", 1}});
}

void DerivationTest::indications_data()
{
    addCaseColumns();
    // A stale unit's flag is still used for the loco brake; the value is 2 only when both 3400 and
    // 3600 are stale.
    addCase("loco brake from a stale unit's flag", {{"STB2_D01_MPrSwBkCyl1", 1}}, {3600},
            {{"MVB_DDU_Loco_Break", 1}});
    addCase("loco brake: no data", {{"STB2_D01_MPrSwBkCyl1", 1}}, {3400, 3600},
            {{"MVB_DDU_Loco_Break", 2}});
    addCase("earth faults off", {}, {},
            {{"MVB_DDU_Earth_Fault_Control", 0}, {"MVB_DDU_Earth_Fault_Auxiliary", 0},
             {"MVB_DDU_Earth_Fault_Power", 0}, {"MVB_DDU_Earth_Fault_Power_String", "OFF"}});
    addCase("control earth fault: no data", {}, {3300}, {{"MVB_DDU_Earth_Fault_Control", 2}});
    addCase("auxiliary earth fault from STB2", {{"STB2_D01_MEFRBUR", 1}}, {},
            {{"MVB_DDU_Earth_Fault_Auxiliary", 1}});
    // The power earth fault still follows HBB1's flag with both converters stale; it becomes no
    // data only when 3300 is stale as well.
    addCase("power earth fault with both converters stale", {{"HBB1_D01_MEFRFilter", 1}},
            {3700, 3800},
            {{"MVB_DDU_Earth_Fault_Power", 1}, {"MVB_DDU_Earth_Fault_Power_String", "ON"},
             {"MVB_DDU_Filter_String", "????"}});
    addCase("power earth fault: no data", {}, {3700, 3800, 3300},
            {{"MVB_DDU_Earth_Fault_Power", 2}, {"MVB_DDU_Earth_Fault_Power_String", "????"}});
    // The filter text follows converter 2's MFiltOn flag from dataset 85; BFiltOn alone leaves it
    // OFF.
    addCase("line filter from converter 2's dataset 85", {{"SLG2_D85_MFiltOn", 1}}, {},
            {{"MVB_DDU_Filter_String", "ON"}});
    addCase("line filter off", {{"SLG2_D85_BFiltOn", 1}}, {}, {{"MVB_DDU_Filter_String", "OFF"}});
    addCase("wheel slip", {{"STB1_D02_MLampWSlip", 1}}, {},
            {{"MVB_DDU_LSP", 1}, {"MVB_DDU_Wheel_Slip_String", "YES"}});
    addCase("no wheel slip", {}, {}, {{"MVB_DDU_LSP", 0}, {"MVB_DDU_Wheel_Slip_String", "NO"}});
    addCase("wheel slip: no data", {}, {3500, 3600},
            {{"MVB_DDU_LSP", 2}, {"MVB_DDU_Wheel_Slip_String", "????"}});
    // One stale port leaves both fault lamps derived; only with 3300 and 3400 both stale do both
    // turn to 2.
    addCase("fault lamps with one port stale", {{"HBB2_D02_MLampFault", 1}}, {3300},
            {{"MVB_DDU_LSFI", 1}, {"MVB_DDU_BPFA", 0}});
    addCase("fault lamps: no data together", {}, {3300, 3400},
            {{"MVB_DDU_LSFI", 2}, {"MVB_DDU_BPFA", 2}});
    addCase("primary over-current and hotel load",
            {{"STB1_D01_MIPrimHigh", 1}, {"STB1_D01_MContHotel", 1}}, {},
            {{"MVB_DDU_Primary_Over_Current", 1}, {"MVB_DDU_Primary_Over_Current_String", "ON"},
             {"MVB_DDU_Hotel_Load_String", "ON"}});
    addCase("primary over-current and hotel load: no data", {{"STB1_D01_MIPrimHigh", 1}}, {3500},
            {{"MVB_DDU_Primary_Over_Current", 2}, {"MVB_DDU_Primary_Over_Current_String", "????"},
             {"MVB_DDU_Hotel_Load_String", "????"}});
    addCase("push-button lamps",
            {{"HBB2_D44_MParkBkApp", 1}, {"STB2_D02_MLampCSpeed", 1}, {"STB2_D01_MVigWarn", 1}}, {},
            {{"MVB_DDU_BPPB", 1}, {"MVB_DDU_BPCS", 1}, {"MVB_DDU_LSVW", 1}});
    // With STB2's port 3600 stale, the constant-speed lamp still follows its flag while the
    // vigilance lamp turns to 2; the parking brake lamp reads 0 because its flag is unset.
    addCase("push-button lamps with STB2 stale", {{"STB2_D02_MLampCSpeed", 1}}, {3600},
            {{"MVB_DDU_BPCS", 1}, {"MVB_DDU_LSVW", 2}, {"MVB_DDU_BPPB", 0}});
}

void DerivationTest::power_data()
{
    addCaseColumns();
    // The battery text is rounded to one decimal while the number is cut toward zero: 109.97 gives
    // 110.0 and 109.
    addCase("battery", {{"FLG1_D21_XU_Battery", 109.97}}, {},
            {{"MVB_DDU_Battery_String", "110.0"}, {"MVB_DDU_Battery", 109}});
    // Effort words are signed 16-bit counts, scaled so that 2048 counts give 50. 0xF800 (-2048)
    // gives -50, 0x8000 gives exactly -800, and 0x7FFF gives 799.98, cut to 799. 0xFFFF, a single
    // negative count, gives -0.02, which is cut to 0.
    addCase("effort +50 / -50", {{"FLG1_D46_XTE_BE_Loco", 0x0800}, {"FLG1_D53_WTE_BE_Loco", 0xF800}}, {},
            {{"MVB_DDU_BE_Actual", 50}, {"MVB_DDU_BE_Actual_String", "50"},
             {"MVB_DDU_BE_Demand", -50}, {"MVB_DDU_BE_Demand_String", "-50"}});
    addCase("effort limits", {{"FLG1_D46_XTE_BE_Loco", 0x8000}, {"FLG1_D53_WTE_BE_Loco", 0x7FFF}}, {},
            {{"MVB_DDU_BE_Actual", -800}, {"MVB_DDU_BE_Demand", 799}});
    addCase("effort -1 count cuts to 0", {{"FLG1_D46_XTE_BE_Loco", 0xFFFF}}, {},
            {{"MVB_DDU_BE_Actual", 0}, {"MVB_DDU_BE_Actual_String", "0"}});
    addCase("effort from FLG1's stale words, battery from FLG2",
            {{"FLG1_D46_XTE_BE_Loco", 0x0800}, {"FLG2_D21_XU_Battery", 90.0},
             {"FLG1_D21_XU_Battery", 110.0}, {"FLG2_D07_MVCB_On", 1}},
            {3100}, {{"MVB_DDU_BE_Actual", 50}, {"MVB_DDU_Battery_String", "90.0"}, {"MVB_DDU_VCB", 1}});
    addCase("pantograph up", {{"HBB2_D01_LPanUp", 1}}, {},
            {{"MVB_DDU_Panto", 1}, {"MVB_DDU_Panto_String", "UP"}});
    addCase("pantograph down", {}, {}, {{"MVB_DDU_Panto", 0}, {"MVB_DDU_Panto_String", "DOWN"}});
    addCase("pantograph: no data", {{"STB2_D31_LPanUpWish", 1}}, {3400, 3600},
            {{"MVB_DDU_Panto", 2}, {"MVB_DDU_Panto_String", "????"}});
    // The primary voltage and current numbers are cut toward zero while their texts keep two
    // decimals: 24.9 gives 24 and 24.90.
    addCase("breaker closed", {{"FLG1_D07_MVCB_On", 1}, {"FLG1_D21_XUprim", 24.9}, {"FLG1_D21_XIprim", 1.5}},
            {}, {{"MVB_DDU_VCB", 1}, {"MVB_DDU_VCB_String", "ON"}, {"MVB_DDU_LSDJ", 0},
                 {"MVB_DDU_UPRIM", 24}, {"MVB_DDU_UPRIM_String", "24.90"},
                 {"MVB_DDU_IPRIM", 1}, {"MVB_DDU_IPRIM_String", "1.50"}});
    addCase("breaker open", {}, {},
            {{"MVB_DDU_VCB", 0}, {"MVB_DDU_VCB_String", "OFF"}, {"MVB_DDU_LSDJ", 1}});
    // With both FLG ports stale, the previous MVB_DDU_UPRIM of 25 is kept rather than replaced by
    // the raw 10.0.
    addCase("breaker: no data keeps the primary voltage",
            {{"MVB_DDU_UPRIM", 25}, {"FLG1_D21_XUprim", 10.0}}, {3100, 3200},
            {{"MVB_DDU_VCB", 2}, {"MVB_DDU_LSDJ", 2}, {"MVB_DDU_VCB_String", "????"},
             {"MVB_DDU_UPRIM", 25}, {"MVB_DDU_UPRIM_String", "????"}, {"MVB_DDU_IPRIM_String", "????"}});
    // With maker 3 the converter frequency is multiplied by ten, so 5.0 gives 50.00; with another
    // maker it is shown as is. The frequency comes from converter 1 unless sub-system 2 is
    // isolated or port 3720 is stale; then it comes from converter 2, where 4.9 gives 49.00.
    const Values frequency{{"SLG1_D04_NSC1_XAFUN", 5.0}, {"SLG2_D04_NSC2_XAFUN", 4.9}};
    addCase("line frequency, maker 3", frequency, {},
            {{"MVB_DDU_Line_Frequency", 50.0}, {"MVB_DDU_Line_Frequency_String", "50.00"},
             {"MVB_DDU_Line_Frequency_INT_String", "50"}});
    Values frequencyOtherMaker = frequency;
    frequencyOtherMaker.insert("Selected_SR_Type", 1);
    addCase("line frequency, other maker", frequencyOtherMaker, {},
            {{"MVB_DDU_Line_Frequency_String", "5.00"}, {"MVB_DDU_Line_Frequency_INT_String", "5"}});
    Values frequencyIsolated = frequency;
    frequencyIsolated.insert("FLG1_D54_BSubS02_Off", 1);
    addCase("line frequency: sub-system 2 isolated, converter 2", frequencyIsolated, {},
            {{"MVB_DDU_Line_Frequency_String", "49.00"}});
    addCase("line frequency: converter 1 stale, converter 2", frequency, {3720},
            {{"MVB_DDU_Line_Frequency_String", "49.00"}});
    addCase("line frequency: no data", frequency, {3720, 3820},
            {{"MVB_DDU_Line_Frequency", 0.0}, {"MVB_DDU_Line_Frequency_String", "????"},
             {"MVB_DDU_Line_Frequency_INT_String", "????"}});
    const Values power{{"SLG1_D04_XPN", 4096}, {"SLG2_D04_XPN", 0xF000}};
    addCase("input power", power, {},
            {{"MVB_DDU_Input_Power1_String", "10000.00"}, {"MVB_DDU_Input_Power2_String", "-10000.00"},
             {"MVB_DDU_Input_Power_String", "0.00"}, {"MVB_DDU_Input_Power", 0},
             {"MVB_DDU_SR_Input_Power1_String", "10000.00"},
             {"MVB_DDU_SR_Input_Power2_String", "-10000.00"}});
    addCase("input power: converter 1 stale", power, {3700},
            {{"MVB_DDU_Input_Power1_String", "10000.00"}, {"MVB_DDU_SR_Input_Power1_String", "????"},
             {"MVB_DDU_SR_Input_Power2_String", "-10000.00"}});
    addCase("input power: no data keeps the numbers", {{"MVB_DDU_Input_Power1", 12.5}, {"SLG1_D04_XPN", 1}},
            {3700, 3800},
            {{"MVB_DDU_Input_Power1", 12.5}, {"MVB_DDU_Input_Power_String", "????"},
             {"MVB_DDU_Input_Power1_String", "????"}, {"MVB_DDU_Input_Power2_String", "????"}});
    // With maker 3 the DC link voltage is scaled by 4.1, so 100.0 gives 410.00; another maker
    // shows the raw 100.00.
    addCase("DC link voltages, maker 3", {{"SLG1_D04_NSC1_XAUD", 100.0}, {"SLG2_D04_NSC2_XAUD", 200.0}},
            {3820},
            {{"MVB_DDU_Traction_DC_Link_Volatge1_String", "410.00"},
             {"MVB_DDU_Traction_DC_Link_Volatge2_String", "????"}});
    addCase("DC link voltage, other maker", {{"SLG1_D04_NSC1_XAUD", 100.0}, {"Selected_SR_Type", 4}}, {},
            {{"MVB_DDU_Traction_DC_Link_Volatge1_String", "100.00"}});
}

// Sub-system states (20 entries) before and after one pass. The off flags are given by
// sub-system number (1 to 19); they are set on the unit the pass takes them from.
void DerivationTest::subSystems_data()
{
    QTest::addColumn<int>("loco");
    QTest::addColumn<bool>("flg2Master");
    QTest::addColumn<States>("before");
    QTest::addColumn<QList<int>>("offFlags");
    QTest::addColumn<Ports>("stale");
    QTest::addColumn<States>("after");
    QTest::addColumn<int>("summary");

    // Builds a 20-entry state list filled with `fill`, then overwrites the listed zero-based
    // entries. The states are 0 in service, 1 switched off, 2 priority-1 fault, 3 priority-2 fault
    // and 4 no data, as the raiseSubSystemFault_data rows show.
    const auto states = [](int fill, std::initializer_list<std::pair<int, int>> entries) {
        States s(20, fill);
        for (const auto &[entry, state] : entries)
            s[entry] = state;
        return s;
    };

    // After a pass with FLG1 as the source, the last entry (index 19) holds 2; with FLG2 as the
    // source it holds 4. In these rows it never raises the summary, which stays 0 with every
    // sub-system in service.
    QTest::newRow("all in service") << 1 << false << states(0, {}) << QList<int>{} << Ports{}
                                    << states(0, {{19, 2}}) << 0;
    QTest::newRow("sub-system 5 switched off") << 1 << false << states(0, {}) << QList<int>{5} << Ports{}
                                               << states(0, {{4, 1}, {19, 2}}) << 1;
    QTest::newRow("switched on again") << 1 << false << states(0, {{4, 1}, {19, 2}}) << QList<int>{}
                                       << Ports{} << states(0, {{19, 2}}) << 0;
    QTest::newRow("fault kept while the flag is clear")
            << 1 << false << states(0, {{9, 2}, {19, 2}}) << QList<int>{} << Ports{}
            << states(0, {{9, 2}, {19, 2}}) << 1;
    // Index 18 is sub-system 19, the last real one, and its priority-2 fault counts toward the
    // summary.
    QTest::newRow("priority-2 fault on the last entry is counted")
            << 1 << false << states(0, {{18, 3}, {19, 2}}) << QList<int>{} << Ports{}
            << states(0, {{18, 3}, {19, 2}}) << 1;
    QTest::newRow("switched off over a fault") << 1 << false << states(0, {{9, 2}}) << QList<int>{10}
                                               << Ports{} << states(0, {{9, 1}, {19, 2}}) << 1;
    // A stale FLG2 master turns every entry to 4 and the summary to 2, overwriting the fault that
    // was there.
    QTest::newRow("FLG2 master, its port stale") << 1 << true << states(0, {{9, 2}}) << QList<int>{}
                                                 << Ports{1535} << states(4, {}) << 2;
    // Coming back from all 4, fresh FLG2 data rebuilds every entry. The off flags of sub-systems 3
    // and 19 give 1 at indices 2 and 18, and the rest return to 0.
    QTest::newRow("FLG2 data after no data") << 1 << true << states(4, {}) << QList<int>{3, 19}
                                             << Ports{1035} << states(0, {{2, 1}, {18, 1}, {19, 4}}) << 1;
    QTest::newRow("FLG2 data from a fresh start") << 1 << true << states(0, {}) << QList<int>{}
                                                  << Ports{} << states(0, {{19, 4}}) << 0;
    // For the second locomotive, the off flags are LOCO2 values and the summary is
    // MVB_DDU_Loco_ISO2_Status. A stale port 2510 gives all 4 and a summary of 2 there too.
    QTest::newRow("second locomotive") << 2 << false << states(0, {}) << QList<int>{1} << Ports{}
                                       << states(0, {{0, 1}, {19, 2}}) << 1;
    QTest::newRow("second locomotive: no data") << 2 << false << states(0, {{0, 2}}) << QList<int>{1}
                                                << Ports{2510} << states(4, {}) << 2;
}

void DerivationTest::subSystems()
{
    QFETCH(int, loco);
    QFETCH(bool, flg2Master);
    QFETCH(States, before);
    QFETCH(QList<int>, offFlags);
    QFETCH(Ports, stale);
    QFETCH(States, after);
    QFETCH(int, summary);

    // The sub-system arrays are not in the by-name tables, so the test writes and reads them
    // directly through this pointer, under StoreLock.
    int *array = loco == 1 ? MVB_DDU_LOCO_SUB_System : MVB_DDU_LOCO2_SUB_System;
    Values values{{"FLG2_D54_MFLG2MastRq", flg2Master ? 1 : 0}};
    for (int subSystem : offFlags) {
        // Off flags are named per unit. The second locomotive uses a zero-based index, so
        // sub-system 1 is LOCO2_SUB_System0_off. FLG names use a two-digit one-based number, so
        // sub-system 5 on FLG1 is FLG1_D54_BSubS05_Off.
        const QString name = loco == 2 ? QStringLiteral("LOCO2_SUB_System%1_off").arg(subSystem - 1)
                                       : QStringLiteral("FLG%1_D54_BSubS%2_Off")
                                                 .arg(flg2Master ? 2 : 1)
                                                 .arg(subSystem, 2, 10, QLatin1Char('0'));
        values.insert(name, 1);
    }
    {
        StoreLock lock;
        std::copy(before.cbegin(), before.cend(), array);
    }
    fixture::setValues(values);
    fixture::setAges(stale);
    fixture::derive();

    StoreLock lock;
    // Compares the whole array, so any entry a row does not mention must still hold what the
    // states lambda filled in.
    QCOMPARE(States(array, array + 20), after);
    QCOMPARE(loco == 1 ? MVB_DDU_Loco_ISO_Status : MVB_DDU_Loco_ISO2_Status, summary);
}

void DerivationTest::raiseSubSystemFault_data()
{
    QTest::addColumn<int>("subSystem");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("priority");
    QTest::addColumn<int>("after");
    QTest::addColumn<bool>("changed");
    // Priority 1 writes 2 over 0, 3 and 4. Priority 2 writes 3 over 0 and 4 but not over 2.
    // Neither overwrites 1 (switched off), and the return value says whether the entry changed.
    QTest::newRow("P1 over in service") << 4 << 0 << 1 << 2 << true;
    QTest::newRow("P1 over P2") << 4 << 3 << 1 << 2 << true;
    QTest::newRow("P1 over no data") << 4 << 4 << 1 << 2 << true;
    QTest::newRow("P1 not over switched off") << 4 << 1 << 1 << 1 << false;
    QTest::newRow("P2 over in service") << 19 << 0 << 2 << 3 << true;
    QTest::newRow("P2 over no data") << 1 << 4 << 2 << 3 << true;
    QTest::newRow("P2 not over P1") << 1 << 2 << 2 << 2 << false;
    QTest::newRow("P2 not over switched off") << 1 << 1 << 2 << 1 << false;
    QTest::newRow("no sub-system 20") << 20 << 0 << 1 << 0 << false;
    QTest::newRow("no sub-system 0") << 0 << 0 << 1 << 0 << false;
}

void DerivationTest::raiseSubSystemFault()
{
    QFETCH(int, subSystem);
    QFETCH(int, before);
    QFETCH(int, priority);
    QFETCH(int, after);
    QFETCH(bool, changed);
    // Sub-system numbers run from 1 to 19. The rows for 0 and 20 clamp to entries 0 and 19, and
    // expect both the entry and the return value to show that nothing was written.
    const int entry = qBound(0, subSystem - 1, 19);
    for (int loco : {1, 2}) {
        int *array = loco == 1 ? MVB_DDU_LOCO_SUB_System : MVB_DDU_LOCO2_SUB_System;
        array[entry] = before;
        // The :: prefix picks the free raiseSubSystemFault; unqualified, the name would find this
        // test slot instead.
        QCOMPARE(::raiseSubSystemFault(loco, subSystem, priority), changed);
        QCOMPARE(array[entry], after);
    }
}

void DerivationTest::traction_data()
{
    addCaseColumns();
    // The flags name one motor per converter; the remaining motors keep 0, as
    // MotorMaster_Status[1] shows.
    const Values motors{{"MVB_DDU_MotorMaster1_SLG1", 1}, {"MVB_DDU_MotorSlave3_SLG2", 1},
                        {"MVB_DDU_LineConverter1_SLG1", 1}, {"MVB_DDU_LineConverter2_SLG2", 1}};
    const Values motorsOn{{"MVB_DDU_MotorMaster_Status[0]", 1}, {"MVB_DDU_MotorMaster_Status[1]", 0},
                          {"MVB_DDU_MotorSlave_Status[5]", 1}, {"LineConverter1_status_SLG1", 1},
                          {"LineConverter2_status_SLG2", 1}};
    addCase("motor states", motors, {}, motorsOn);
    addCase("motor states from 3110's stale flags", motors, {3110}, motorsOn);
    // Motor and line converter states still come from the flags with port 3110 stale, but turn to
    // 0 when 3100 is stale.
    addCase("motor states: 3100 stale gives 0", motors, {3100},
            {{"MVB_DDU_MotorMaster_Status[0]", 0}, {"MVB_DDU_MotorSlave_Status[5]", 0},
             {"LineConverter1_status_SLG1", 0}, {"LineConverter2_status_SLG2", 0}});
    // The maker swaps which contactor text follows MLdSEin: with maker 3 it drives the input
    // contactor, with maker 1 the pre-charge contactor.
    addCase("contactors, maker 3", {{"SLG1_D01_MLdSEin", 1}}, {},
            {{"MVB_DDU_PreChrage_Contactor1_String", "OFF"}, {"MVB_DDU_Input_Contactor1_String", "ON"}});
    addCase("contactors, other maker", {{"SLG1_D01_MLdSEin", 1}, {"Selected_SR_Type", 1}}, {},
            {{"MVB_DDU_PreChrage_Contactor1_String", "ON"}, {"MVB_DDU_Input_Contactor1_String", "OFF"}});
    addCase("contactors of converter 2, maker 3", {{"SLG2_D87_BSRSEin", 1}}, {},
            {{"MVB_DDU_PreChrage_Contactor2_String", "ON"}, {"MVB_DDU_Input_Contactor2_String", "OFF"}});
    // Each converter's ventilation text is the highest level whose flag is set: levels 1 and 3
    // give 3, and no flag gives 0.
    addCase("ventilation: highest level wins",
            {{"SLG1_D09_BVentLevel1", 1}, {"SLG1_D09_BVentLevel3", 1}, {"SLG2_D09_BVentLevel2", 1}}, {},
            {{"MVB_DDU_Ventilation_Level1_String", "3"}, {"MVB_DDU_Ventilation_Level2_String", "2"}});
    addCase("ventilation off", {}, {}, {{"MVB_DDU_Ventilation_Level1_String", "0"}});
    // The INT temperature texts are rounded, so 85.6 gives 86. SLG2's motor 3 is shown as
    // temperature 6.
    addCase("motor temperatures", {{"SLG1_D88_XTempMotor1", 85.6}, {"SLG2_D88_XTempMotor3", 40.0}}, {},
            {{"MVB_DDU_TM_Temperature1_String", "85.60"}, {"MVB_DDU_TM_Temperature1_INT_String", "86"},
             {"MVB_DDU_TM_Temperature6_String", "40.00"}, {"MVB_DDU_TM_Temperature6_INT_String", "40"}});
    addCase("converter 1 stale, its speeds still shown",
            {{"SLG1_D90_XVist_A1", 12.5}, {"SLG1_D01_MLdSEin", 1}}, {3700},
            {{"MVB_DDU_PreChrage_Contactor1_String", "????"}, {"MVB_DDU_Input_Contactor1_String", "????"},
             {"MVB_DDU_Ventilation_Level1_String", "????"}, {"MVB_DDU_TM_Temperature3_String", "????"},
             {"MVB_DDU_TM_Temperature3_INT_String", "????"}, {"MVB_DDU_TM_Speed1_String", "12.50"}});
    addCase("motor speeds stale", {}, {3810},
            {{"MVB_DDU_TM_Speed4_String", "????"}, {"MVB_DDU_TM_Speed6_String", "????"},
             {"MVB_DDU_TM_Speed3_String", "0.00"}});
    // Bogie flags keep their last value while their port is stale (1535 for the second bogie); the
    // rows check this by presetting the display value.
    addCase("second bogie flag", {{"HBB1_D01_BDetCoCoR", 1}}, {}, {{"CoCo_bogie_chasisR", 1}});
    addCase("second bogie flag kept while stale", {{"CoCo_bogie_chasisR", 1}}, {1535},
            {{"CoCo_bogie_chasisR", 1}});
}

void DerivationTest::auxiliary_data()
{
    addCaseColumns();
    addCase("auxiliary voltage: BUR1 and BUR2 tie highest",
            {{"BUR1_D73_XUUN", 33.2}, {"BUR2_D73_XUUN", 33.2}, {"BUR3_D73_XUUN", 30.0}}, {},
            {{"MVB_DDU_Auxiliary_Voltage_String", "415.00"}});
    addCase("auxiliary voltage: BUR1 highest",
            {{"BUR1_D73_XUUN", 33.2}, {"BUR2_D73_XUUN", 30.0}, {"BUR3_D73_XUUN", 30.0}}, {},
            {{"MVB_DDU_Auxiliary_Voltage_String", "415.00"}});
    addCase("auxiliary voltage: BUR2 highest",
            {{"BUR1_D73_XUUN", 20.0}, {"BUR2_D73_XUUN", 30.0}, {"BUR3_D73_XUUN", 10.0}}, {},
            {{"MVB_DDU_Auxiliary_Voltage_String", "375.00"}});
    addCase("auxiliary voltage: stale converters still compared",
            {{"BUR1_D73_XUUN", 33.2}, {"BUR2_D73_XUUN", 30.0}, {"BUR3_D73_XUUN", 31.0}}, {3900, 4000},
            {{"MVB_DDU_Auxiliary_Voltage_String", "415.00"}});
    addCase("auxiliary voltage and current: no data", {}, {3900, 3950, 4000, 3700, 3800},
            {{"MVB_DDU_Auxiliary_Voltage_String", "????"}, {"MVB_DDU_Auxiliary_Current_String", "????"}});
    addCase("auxiliary current: the higher", {{"SLG1_D01_XIBUR", 5.5}, {"SLG2_D01_XIBUR", 7.25}}, {},
            {{"MVB_DDU_Auxiliary_Current_String", "7.25"}});
    // The BUR output voltage is scaled so that 50.0 gives 415.00 and 25.0 gives 207.50, while DC
    // link voltage and current are shown as they are.
    addCase("converter values",
            {{"BUR1_D01_XUFWR", 50.0}, {"BUR2_D01_XUFWR", 25.0}, {"BUR3_D73_XUUZ1", 600.0},
             {"BUR1_D73_XUIZ1", 12.0}},
            {},
            {{"MVB_DDU_BUR1_Output_Voltage_String", "415.00"}, {"MVB_DDU_BUR1_Output_Frequency_String", "50.00"},
             {"MVB_DDU_BUR2_Output_Voltage_String", "207.50"}, {"MVB_DDU_BUR3_DC_Link_Voltage_String", "600.00"},
             {"MVB_DDU_BUR1_DC_Link_Current_String", "12.00"}});
    addCase("converter values: BUR2 stale", {{"BUR2_D01_XUFWR", 25.0}}, {3950},
            {{"MVB_DDU_BUR2_Output_Voltage_String", "????"}, {"MVB_DDU_BUR2_DC_Link_Voltage_String", "????"},
             {"MVB_DDU_BUR2_DC_Link_Current_String", "????"}, {"MVB_DDU_BUR1_Output_Voltage_String", "0.00"}});
    addCase("group contactors",
            {{"BUR2_D01_M52_1Close", 1}, {"BUR3_D01_M52_3Close", 1}, {"BUR1_D01_M52_5Close", 1}}, {},
            {{"MVB_DDU_Group_Contact_541_String", "ON"}, {"MVB_DDU_Group_Contact_542_String", "OFF"},
             {"MVB_DDU_Group_Contact_543_String", "ON"}, {"MVB_DDU_Group_Contact_544_String", "OFF"},
             {"MVB_DDU_Group_Contact_545_String", "ON"}});
    addCase("contactor 52.4 from either converter", {{"BUR1_D01_M52_4Close", 1}}, {3900},
            {{"MVB_DDU_Group_Contact_544_String", "ON"}, {"MVB_DDU_Group_Contact_545_String", "????"}});
    addCase("contactor 52.4: no data", {{"BUR1_D01_M52_4Close", 1}}, {3900, 3950},
            {{"MVB_DDU_Group_Contact_544_String", "????"}, {"MVB_DDU_Group_Contact_541_String", "????"}});
    // With FLG1 as master, FLG1's sub-system 6 flag turns BUR1 OFF, while FLG2's sub-system 7 flag
    // leaves BUR2 ON.
    addCase("converter status", {{"FLG1_D54_BSubS06_Off", 1}, {"FLG2_D54_BSubS07_Off", 1}}, {},
            {{"MVB_DDU_BUR1_Status_String", "OFF"}, {"MVB_DDU_BUR2_Status_String", "ON"},
             {"MVB_DDU_BUR3_Status_String", "ON"}});
    addCase("converter status: FLG2 master, its port stale",
            {{"FLG2_D54_MFLG2MastRq", 1}}, {1535},
            {{"MVB_DDU_BUR1_Status_String", "????"}, {"MVB_DDU_BUR3_Status_String", "????"}});
    addCase("machines: a tripped breaker is off",
            {{"STB1_D01_MMCBCompr1", 1}, {"STB2_D01_MMCBBloMR2", 1}}, {},
            {{"MVB_DDU_Compressor1_String", "OFF"}, {"MVB_DDU_Compressor2_String", "ON"},
             {"MVB_DDU_MR_Blower2_String", "OFF"}, {"MVB_DDU_OCB1_String", "ON"}});
    addCase("machines: stale ports", {}, {3300, 3600},
            {{"MVB_DDU_OCB1_String", "????"}, {"MVB_DDU_TM_Blower1_String", "????"},
             {"MVB_DDU_SR_Oil_Pump2_String", "????"}, {"MVB_DDU_Compressor2_String", "ON"}});
    addCase("master controller: HBB1 flag with only 3400 fresh", {{"HBB1_D01_LTEDemand", 1}}, {3300},
            {{"MVB_DDU_Master_Control_Position_String", "Traction"}});
    addCase("master controller: traction wins",
            {{"HBB2_D01_LBEDemand", 1}, {"HBB2_D01_LTEDemand", 1}}, {},
            {{"MVB_DDU_Master_Control_Position_String", "Traction"}});
    addCase("master controller: braking", {{"HBB2_D01_LBEDemand", 1}}, {},
            {{"MVB_DDU_Master_Control_Position_String", "Braking"}});
    addCase("master controller: throttle zero with HBB ports stale",
            {{"HBB2_D01_LTEDemand", 1}, {"FLG2_D26_MThTE_BEE0", 1}}, {3300, 3400},
            {{"MVB_DDU_Master_Control_Position_String", "Throttle Zero"}});
    addCase("master controller: nothing set", {}, {},
            {{"MVB_DDU_Master_Control_Position_String", "????"}});
    // Speed is cut toward zero for the number and the plain text, and given two decimals in the
    // inching text: 59.9854 gives 59, 59 and 59.99.
    addCase("speed", {{"FLG1_D50_XSpeedLoco", 59.9854}, {"FLG1_D45_WPnBEdem", 1.5}}, {},
            {{"MVB_DDU_Speed", 59}, {"MVB_DDU_Speed_String", "59"}, {"MVB_DDU_Speed_Inching_String", "59.99"},
             {"MVB_DDU_Pneumatic_Brake_Demand_String", "1.50"}});
    addCase("slow speed", {{"FLG1_D50_XSpeedLoco", 0.3906}}, {},
            {{"MVB_DDU_Speed", 0}, {"MVB_DDU_Speed_String", "0"}, {"MVB_DDU_Speed_Inching_String", "0.39"}});
    addCase("speed: FLG2 master, its port stale",
            {{"FLG1_D50_XSpeedLoco", 80.0}, {"FLG2_D54_MFLG2MastRq", 1}}, {3210},
            {{"MVB_DDU_Speed", 0}, {"MVB_DDU_Speed_String", "????"}, {"MVB_DDU_Speed_Inching_String", "????"},
             {"MVB_DDU_Pneumatic_Brake_Demand_String", "????"}});
    addCase("speed: FLG1 stale falls to FLG2", {{"FLG2_D50_XSpeedLoco", 42.0}}, {3110},
            {{"MVB_DDU_Speed", 42}, {"MVB_DDU_Speed_String", "42"}});
}

void DerivationTest::energyCounters_data()
{
    addCaseColumns();
    // Each counter part is zero-padded to three digits and the parts are joined by spaces. The
    // number is the GWh part times a million, plus the MWh part times a thousand, plus the kWh
    // part: 12, 5 and 7 give 012 005 007 and 12005007.
    addCase("grouping",
            {{"FLG1_D56_XEnergGWhP", 12}, {"FLG1_D56_XEnergMWhP", 5}, {"FLG1_D56_XEnergKWhP", 7},
             {"FLG1_D56_XEnergGWh_", 0}, {"FLG1_D56_XEnergMWh_", 1}, {"FLG1_D56_XEnergKWh_", 999}},
            {},
            {{"MVB_DDU_Energy_Consumed_String", "012 005 007"}, {"MVB_DDU_Energy_Consumed", 12005007},
             {"MVB_DDU_Energy_Regenerated_String", "000 001 999"}, {"MVB_DDU_Energy_Regenerated", 1999}});
    // A part above 999 is printed in full and still weighted by a thousand: 12, 1234 and 7 give
    // 012 1234 007 and 13234007.
    addCase("a four-digit part", {{"FLG1_D56_XEnergGWhP", 12}, {"FLG1_D56_XEnergMWhP", 1234},
                                  {"FLG1_D56_XEnergKWhP", 7}},
            {}, {{"MVB_DDU_Energy_Consumed_String", "012 1234 007"}, {"MVB_DDU_Energy_Consumed", 13234007}});
    // With FLG2 as master, the counter parts come from FLG2.
    addCase("from FLG2 while master",
            {{"FLG2_D56_XEnergKWhP", 42}, {"FLG1_D56_XEnergKWhP", 7}, {"FLG2_D54_MFLG2MastRq", 1}}, {},
            {{"MVB_DDU_Energy_Consumed_String", "000 000 042"}});
    // 20000001 is above 2^24, the limit up to which a float holds every integer, so the total must
    // be computed without single precision to stay exact.
    addCase("a total past single precision stays exact",
            {{"FLG1_D56_XEnergGWhP", 20}, {"FLG1_D56_XEnergKWhP", 1}}, {},
            {{"MVB_DDU_Energy_Consumed", 20000001}});
    // 65535 GWh already exceeds INT_MAX, so the number saturates while the text keeps each part.
    addCase("total beyond the int range saturates",
            {{"FLG1_D56_XEnergGWhP", 65535}, {"FLG1_D56_XEnergMWhP", 65535}, {"FLG1_D56_XEnergKWhP", 65535}},
            {}, {{"MVB_DDU_Energy_Consumed", std::numeric_limits<int>::max()},
                 {"MVB_DDU_Energy_Consumed_String", "65535 65535 65535"}});
    // The ratio is regenerated over consumed, in percent: 1000 / 4000 gives 25.00. With nothing
    // regenerated the text stays as reset, while nothing consumed gives 0.
    addCase("ratio", {{"FLG1_D56_XEnergKWhP", 4000}, {"FLG1_D56_XEnergKWh_", 1000}}, {},
            {{"MVB_DDU_Energy_Ratio_String", "25.00"}});
    addCase("ratio unchanged while nothing is regenerated", {{"FLG1_D56_XEnergKWhP", 5000}}, {},
            {{"MVB_DDU_Energy_Ratio_String", ""}});
    addCase("ratio while nothing is consumed", {}, {},
            {{"MVB_DDU_Energy_Ratio_String", "0"}, {"MVB_DDU_Energy_Ratio_Trip_String", "0"}});
    // DDU_First_Boot counts the first ten passes, and during them the trip values stay zero;
    // energyTrip relies on these ten passes to set its baseline.
    addCase("first ten passes have no trip", {{"FLG1_D56_XEnergKWhP", 4000}}, {},
            {{"MVB_DDU_Energy_Consumed_Trip_String", "000 000 000"}, {"MVB_DDU_Energy_Consumed_Trip", 0},
             {"MVB_DDU_Energy_Ratio_Trip_String", "0"}, {"DDU_First_Boot", 10}},
            10);
    addCase("no data", {{"FLG1_D56_XEnergKWhP", 4000}}, {3100, 3200},
            {{"MVB_DDU_Energy_Consumed_String", "????"}, {"MVB_DDU_Energy_Regenerated_String", "????"},
             {"MVB_DDU_Energy_Consumed_Trip_String", "????"}, {"MVB_DDU_Energy_Regenerated_Trip_String", "????"},
             {"MVB_DDU_Energy_Ratio_String", "????"}, {"MVB_DDU_Energy_Ratio_Trip_String", "????"},
             {"MVB_DDU_Energy_Consumed", 0}, {"DDU_First_Boot", 0}});
}

// The consumed total at the baseline and one pass later.
void DerivationTest::energyTrip_data()
{
    QTest::addColumn<qint64>("baseline");
    QTest::addColumn<qint64>("later");
    QTest::addColumn<QString>("tripText");
    QTest::addColumn<int>("trip");
    // The trip is the later total minus the baseline, grouped like the totals: 70534 - 5000 gives
    // 65534, shown as 000 065 534.
    QTest::newRow("1 kWh") << qint64(5000) << qint64(5001) << "000 000 001" << 1;
    QTest::newRow("65534 kWh") << qint64(5000) << qint64(70534) << "000 065 534" << 65534;
    QTest::newRow("65535 kWh") << qint64(5000) << qint64(70535) << "000 065 535" << 65535;
    QTest::newRow("a gigawatt-hour") << qint64(0) << qint64(1000000) << "001 000 000" << 1000000;
    // A trip of a billion is beyond nine digits and gives 0; a total that stays the same or falls
    // also gives 0.
    QTest::newRow("beyond nine digits") << qint64(0) << qint64(1000000000) << "000 000 000" << 0;
    QTest::newRow("no rise") << qint64(5000) << qint64(5000) << "000 000 000" << 0;
    QTest::newRow("fall") << qint64(5000) << qint64(4000) << "000 000 000" << 0;
}

void DerivationTest::energyTrip()
{
    QFETCH(qint64, baseline);
    QFETCH(qint64, later);
    QFETCH(QString, tripText);
    QFETCH(int, trip);
    setConsumedTotal(baseline);
    // Ten passes take the baseline from the first total, and the single pass after them sees the
    // later total.
    fixture::derive(10);
    setConsumedTotal(later);
    fixture::derive();
    QCOMPARE(fixture::displayValue("MVB_DDU_Energy_Consumed_Trip_String").toString(), tripText);
    QCOMPARE(fixture::displayValue("MVB_DDU_Energy_Consumed_Trip").toInt(), trip);
    // The regenerated parts are never set, so the regenerated trip must stay zero.
    QCOMPARE(fixture::displayValue("MVB_DDU_Energy_Regenerated_Trip_String").toString(),
             QStringLiteral("000 000 000"));
}

// With FLG2 master and only FLG1's port fresh no totals are taken; the baseline must
// wait for the first cycles that have them.
void DerivationTest::energyBaselineWaitsForTotals()
{
    // setConsumedTotal puts 500 into FLG1's parts, but with FLG2 as master FLG2's kWh part is the
    // one read, and port 3200 is stale. No total is taken, so the first-boot count stays at 0.
    setConsumedTotal(500);
    fixture::setValues({{"FLG2_D56_XEnergKWhP", 500}, {"FLG2_D54_MFLG2MastRq", 1}});
    fixture::setAges({3200});
    fixture::derive(10);
    QCOMPARE(fixture::displayValue("DDU_First_Boot").toInt(), 0);
    QCOMPARE(fixture::displayValue("MVB_DDU_Energy_Consumed_String").toString(), QString());

    // With 3200 fresh again, ten passes take 500 as the baseline, and one more pass at 501 gives a
    // trip of 1.
    fixture::setAges({3200}, 0);
    fixture::derive(10);
    QCOMPARE(fixture::displayValue("MVB_DDU_Energy_Consumed_First_Boot").toInt(), 500);

    fixture::setValues({{"FLG2_D56_XEnergKWhP", 501}});
    fixture::derive();
    QCOMPARE(fixture::displayValue("MVB_DDU_Energy_Consumed_Trip_String").toString(),
             QStringLiteral("000 000 001"));
}

void DerivationTest::status_data()
{
    addCaseColumns();
    // 4.7998 gives Auto_Break 1 and the text 4.8 after rounding to one decimal, while 4.8022 gives
    // 0.
    addCase("brake pipe just below 4.8", {{"FLG1_D45_XPrAutoBkLn", 4.7998}}, {},
            {{"MVB_DDU_Auto_Break", 1}, {"MVB_DDU_BP_Pressure_String", "4.8"}});
    addCase("brake pipe just above 4.8", {{"FLG1_D45_XPrAutoBkLn", 4.8022}}, {},
            {{"MVB_DDU_Auto_Break", 0}});
    addCase("brake pipe 5.0", {{"FLG1_D45_XPrAutoBkLn", 5.0}}, {},
            {{"MVB_DDU_Auto_Break", 0}, {"MVB_DDU_BP_Pressure_String", "5.0"}, {"MVB_DDU_BP_Demand", 5.0}});
    // With FLG2 as master and 3210 stale, no source remains, so MVB_DDU_BP_Demand keeps its
    // previous 3.5 rather than FLG1's 5.0.
    addCase("brake pipe: no source keeps the number",
            {{"MVB_DDU_BP_Demand", 3.5}, {"FLG1_D45_XPrAutoBkLn", 5.0}, {"FLG2_D54_MFLG2MastRq", 1}}, {3210},
            {{"MVB_DDU_Auto_Break", 2}, {"MVB_DDU_BP_Pressure_String", "????"}, {"MVB_DDU_BP_Demand", 3.5}});
    addCase("main reservoir low, brake cylinders",
            {{"HBB2_D01_MPrSwLowMR", 1}, {"HBB2_D01_MPrSwBkCyl2", 1}}, {},
            {{"MVB_DDU_MR", 1}, {"MVB_DDU_MR_Pressure_String", "< 6.4"},
             {"MVB_DDU_BC2_Pressure_String", "Applied"}, {"MVB_DDU_BC1_Pressure_String", "Released"}});
    addCase("main reservoir: no data", {{"STB2_D01_MPrSwBkCyl1", 1}}, {3400},
            {{"MVB_DDU_MR", 2}, {"MVB_DDU_MR_Pressure_String", "????"},
             {"MVB_DDU_BC2_Pressure_String", "????"}, {"MVB_DDU_BC1_Pressure_String", "Applied"}});
    addCase("main reservoir not low", {}, {}, {{"MVB_DDU_MR", 0}, {"MVB_DDU_MR_Pressure_String", "> 6.4"}});
    addCase("oil temperatures and pressures",
            {{"SLG1_D88_XTempOilTr", 75.4639}, {"SLG2_D88_XPressureCv", 2.5}}, {3700},
            {{"MVB_DDU_TFP_Temperature1_String", "????"}, {"MVB_DDU_SR_Pressure1_String", "????"},
             {"MVB_DDU_SR_Pressure2_String", "2.50"}, {"MVB_DDU_TFP_Temperature2_String", "0.00"}});
    addCase("oil temperature", {{"SLG1_D88_XTempOilTr", 75.4639}}, {},
            {{"MVB_DDU_TFP_Temperature1_String", "75.46"}});
    // With cab 1 active the fault number is DDA1's, and numbers below 90 count as none. With cab 2
    // it is DDA2's, which is 0 in these rows, and with no cab it is 0.
    const struct {
        const char *name;
        int cab1;
        int cab2;
        int number1;
        int number2;
        int fault;
    } faults[] = {
        {"fault number: cab 1, 89 is none", 1, 0, 89, 0, 0},
        {"fault number: cab 1, 90", 1, 0, 90, 0, 90},
        {"fault number: cab 1, 10234", 1, 0, 10234, 0, 10234},
        {"fault number: cab 2 reads its own display", 0, 1, 150, 0, 0},
        {"fault number: no cab", 0, 0, 150, 150, 0},
    };
    for (const auto &row : faults) {
        addCase(row.name, {{"FLG1_D23_MCab1Active", row.cab1}, {"FLG1_D23_MCab2Active", row.cab2},
                           {"DDA1_DD46_FaultNum", row.number1}, {"DDA2_DD46_FaultNum", row.number2}},
                {}, {{"MVB_DDU_Fault_No", row.fault}});
    }
    addCase("fault number: cab no data", {{"FLG1_D23_MCab1Active", 1}, {"DDA1_DD46_FaultNum", 150}},
            {3100, 3200}, {{"MVB_DDU_Fault_No", 0}});
    // A stale display port 3550 does not hide DDA1's number; only a cab with no data gives 0.
    addCase("fault number from a stale display port",
            {{"FLG1_D23_MCab1Active", 1}, {"DDA1_DD46_FaultNum", 150}}, {3550}, {{"MVB_DDU_Fault_No", 150}});
    addCase("second locomotive", {{"MVB_DDU_Fault2_No_temp", 5}, {"NODE_SLV_loco2", 612}}, {},
            {{"MVB_DDU_Fault2_No", 5}, {"MVB_DDU_SLV_Node_String", "612"}});
    addCase("second locomotive: no data", {{"MVB_DDU_Fault2_No_temp", 150}}, {2610},
            {{"MVB_DDU_Fault2_No", 0}, {"MVB_DDU_SLV_Node_String", "????"}});
    // FLG2 master with 1535 stale gives 2, while a stale FLG1 (1035) falls back to FLG2's flag.
    addCase("simulation: FLG2 master, its port stale", {{"FLG1_18_BSimulation", 1}, {"FLG2_D54_MFLG2MastRq", 1}},
            {1535}, {{"MVB_DDU_Loco_Simulation_Status", 2}});
    addCase("simulation: FLG1 stale falls to FLG2", {{"FLG2_18_BSimulation", 1}}, {1035},
            {{"MVB_DDU_Loco_Simulation_Status", 1}});
    addCase("simulation off", {}, {}, {{"MVB_DDU_Loco_Simulation_Status", 0}});
    addCase("versions", {{"FLG1_00_SWVersionFLG1", 12345}, {"HBB2_00_SWVersionHBB2", 7}}, {1570},
            {{"MVB_DDU_Soft_Ver_FLG1_String", "12345"}, {"MVB_DDU_Soft_Ver_HBB2_String", "0007"},
             {"MVB_DDU_Soft_Ver_FLG2_String", "????"}, {"MVB_DDU_Soft_Ver_BUR3_String", "0000"}});
    // Inching is active only with cab 1 and DDA1's screen flag. Cab 2 takes DDA2's set speed but
    // stays inactive, because DDA2's flag is unset. The set speed keeps one decimal, as in 7.5.
    addCase("inching, cab 1", {{"FLG1_D23_MCab1Active", 1}, {"DDA1_97_InchScreenAct", 1},
                               {"DDA1_97_WSetSpeedInch", 7.5}},
            {}, {{"MVB_DDU_Inching_mod_Active", 1}, {"MVB_DDU_Inching_Set_Speed_String", "7.5"}});
    addCase("inching, cab 2", {{"FLG1_D23_MCab2Active", 1}, {"DDA1_97_InchScreenAct", 1},
                               {"DDA2_97_WSetSpeedInch", 3.0}},
            {}, {{"MVB_DDU_Inching_mod_Active", 0}, {"MVB_DDU_Inching_Set_Speed_String", "3.0"}});
    addCase("inching, no cab", {{"DDA1_97_InchScreenAct", 1}}, {1302, 1800},
            {{"MVB_DDU_Inching_mod_Active", 0}, {"MVB_DDU_Inching_Set_Speed_String", "0"}});
    addCase("inching, cab no data", {}, {3100, 3200},
            {{"MVB_DDU_Inching_mod_Active", 2}, {"MVB_DDU_Inching_Set_Speed_String", "????"}});
    addCase("inching, cab 1 display stale", {{"FLG1_D23_MCab1Active", 1}, {"DDA2_97_InchScreenAct", 1}},
            {1302}, {{"MVB_DDU_Inching_mod_Active", 2}, {"MVB_DDU_Inching_Set_Speed_String", "????"}});
    // Bogie flag 1 follows HBB1's flag; with 3300 stale, the preset display value is kept.
    addCase("bogie flag", {{"HBB1_D01_BDetCoCo", 1}}, {}, {{"CoCo_bogie_chasis", 1}});
    addCase("bogie flag kept while stale", {{"CoCo_bogie_chasis", 1}}, {3300}, {{"CoCo_bogie_chasis", 1}});
    // A set master flag gives 1, and the other unit shows 2 when its port is stale. With FLG1's
    // port 1000 stale, its life sign is still checked and reads alive after one pass.
    addCase("master states", {{"FLG1_54_MFLG1MastRq", 1}}, {3210},
            {{"MVB_DDU_FLG1_Active", 1}, {"MVB_DDU_FLG2_Active", 2}});
    addCase("master states: FLG1 stale, its life sign still supervised", {{"FLG2_D54_MFLG2MastRq", 3}},
            {1000}, {{"MVB_DDU_FLG1_Active", 2}, {"MVB_DDU_FLG2_Active", 1}, {"MVB_DDU_FLG1_Lifesign", 1}});
}

// A life-sign history: runs of (value, cycles), then the last result and count.
void DerivationTest::lifeSign_data()
{
    QTest::addColumn<LifeSignRuns>("runs");
    QTest::addColumn<int>("result");
    QTest::addColumn<unsigned>("count");
    // Lifesign_Check counts cycles without a change of value. The result stays 1 through 999
    // unchanged cycles, becomes 2 on the 1000th, and the count stops at 1001. Any new value resets
    // the count to 0 and the result to 1 at once.
    QTest::newRow("999 unchanged cycles after a change") << LifeSignRuns{{6, 1}, {6, 999}} << 1 << 999u;
    QTest::newRow("the 1000th freezes") << LifeSignRuns{{6, 1}, {6, 1000}} << 2 << 1000u;
    QTest::newRow("count stops at 1001") << LifeSignRuns{{6, 1}, {6, 1500}} << 2 << 1001u;
    QTest::newRow("a new value revives at once") << LifeSignRuns{{6, 1}, {6, 1500}, {7, 1}} << 1 << 0u;
    // The stored value starts at 0, so a life sign of 0 from the start counts as unchanged from
    // the first call on.
    QTest::newRow("0 from the start: alive 999 cycles") << LifeSignRuns{{0, 999}} << 1 << 999u;
    QTest::newRow("0 from the start: frozen at 1000") << LifeSignRuns{{0, 1000}} << 2 << 1000u;
    // The 700 pairs of 1 and 2 change value on every cycle, so the count ends at 0.
    LifeSignRuns alternating;
    for (int i = 0; i < 700; ++i)
        alternating << QPair<unsigned, int>{1, 1} << QPair<unsigned, int>{2, 1};
    QTest::newRow("alternating values") << alternating << 1 << 0u;
}

void DerivationTest::lifeSign()
{
    QFETCH(LifeSignRuns, runs);
    QFETCH(int, result);
    QFETCH(unsigned, count);
    // The calls update Lifesign_Tollerance, which the checks below read, so the whole sequence
    // runs under the lock.
    StoreLock lock;
    int last = 0;
    for (const auto &[value, cycles] : runs) {
        // Each call stands for one cycle of the life sign kept in slot 3.
        for (int i = 0; i < cycles; ++i)
            last = mvbvaria::Lifesign_Check(value, 3);
    }
    QCOMPARE(last, result);
    QCOMPARE(Lifesign_Tollerance[3], count);
    // Slot 4 must stay untouched, which shows that the count is kept per slot.
    QCOMPARE(Lifesign_Tollerance[4], 0u);
}

void DerivationTest::lifeSignPerUnit_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("result");
    QTest::newRow("FLG1") << "FLG1_10_XMVBLifeSig" << "MVB_DDU_FLG1_Lifesign";
    QTest::newRow("FLG2") << "FLG2_10_XMVBLifeSig" << "MVB_DDU_FLG2_Lifesign";
    QTest::newRow("HBB1") << "HBB1_05_XMVBLifeSig" << "MVB_DDU_HBB1_Lifesign";
    QTest::newRow("HBB2") << "HBB2_05_XMVBLifeSig" << "MVB_DDU_HBB2_Lifesign";
    QTest::newRow("STB1") << "STB1_05_XMVBLifeSig" << "MVB_DDU_STB1_Lifesign";
    QTest::newRow("STB2") << "STB2_05_XMVBLifeSig" << "MVB_DDU_STB2_Lifesign";
}

// All life signs stand still from the start; in the 1000th pass only one unit moves.
void DerivationTest::lifeSignPerUnit()
{
    QFETCH(QString, raw);
    QFETCH(QString, result);
    const QStringList results{"MVB_DDU_FLG1_Lifesign", "MVB_DDU_FLG2_Lifesign", "MVB_DDU_HBB1_Lifesign",
                              "MVB_DDU_HBB2_Lifesign", "MVB_DDU_STB1_Lifesign", "MVB_DDU_STB2_Lifesign"};
    // After 999 passes every life sign is still 1, because all raw life signs stay at their reset
    // value of 0.
    fixture::derive(999);
    for (const QString &name : results)
        QCOMPARE(fixture::displayValue(name).toInt(), 1);
    // Changing one raw life sign to 5 before the next pass restarts that unit's count, while every
    // other unit reaches 1000 unchanged cycles and turns to 2.
    fixture::setValues({{raw, 5}});
    fixture::derive();
    for (const QString &name : results)
        QCOMPARE(fixture::displayValue(name).toInt(), name == result ? 1 : 2);
}

void DerivationTest::translatedWords()
{
    // These inputs give the texts ON and Traction, the two words the catalogue translates.
    fixture::setValues({{"FLG1_D07_MVCB_On", 1}, {"HBB1_D01_LTEDemand", 1}});
    TestCatalogue catalogue;
    QVERIFY(QCoreApplication::installTranslator(&catalogue));
    fixture::derive();
    QCOMPARE(fixture::displayValue("MVB_DDU_VCB_String").toString(), QStringLiteral("ON"));

    // Installing the catalogue alone does not change the texts, as the derive above shows. The
    // store's words are looked up again only by refreshStoreWords, and only then does the next
    // pass use the translations.
    refreshStoreWords();
    fixture::derive();
    QCOMPARE(fixture::displayValue("MVB_DDU_VCB_String").toString(), QStringLiteral("चालू"));
    QCOMPARE(fixture::displayValue("MVB_DDU_Master_Control_Position_String").toString(),
             QStringLiteral("कर्षण"));
    // The catalogue does not know DOWN, so the pantograph text stays in the source language.
    QCOMPARE(fixture::displayValue("MVB_DDU_Panto_String").toString(), QStringLiteral("DOWN"));

    // Removing the catalogue and refreshing again brings back the source words.
    QCoreApplication::removeTranslator(&catalogue);
    refreshStoreWords();
    fixture::derive();
    QCOMPARE(fixture::displayValue("MVB_DDU_VCB_String").toString(), QStringLiteral("ON"));
}

void DerivationTest::checkNegativeValue_data()
{
    QTest::addColumn<int>("word");
    QTest::addColumn<float>("value");
    // Check_Negative_Value reads the word as a signed 16-bit value: 0x8000 is -32768 and 0xFFFF is
    // -1, while 0x7FFF stays 32767.
    QTest::newRow("0x8000") << 0x8000 << -32768.0f;
    QTest::newRow("0xFFFF") << 0xFFFF << -1.0f;
    QTest::newRow("0x7FFF") << 0x7FFF << 32767.0f;
    QTest::newRow("0") << 0 << 0.0f;
}

void DerivationTest::checkNegativeValue()
{
    QFETCH(int, word);
    QFETCH(float, value);
    QCOMPARE(mvbvaria::Check_Negative_Value(word), value);
}

void DerivationTest::cutToInt_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("whole");
    // cutToInt cuts toward zero, so 24.9 and -24.9 give 24 and -24. Values outside the int range
    // clamp to its limits, and NaN gives 0.
    QTest::newRow("24.9") << 24.9 << 24;
    QTest::newRow("-24.9") << -24.9 << -24;
    QTest::newRow("above the int range") << 3e9 << std::numeric_limits<int>::max();
    QTest::newRow("below the int range") << -3e9 << std::numeric_limits<int>::min();
    QTest::newRow("not a number") << std::nan("") << 0;
}

void DerivationTest::cutToInt()
{
    QFETCH(double, value);
    QFETCH(int, whole);
    QCOMPARE(derive::cutToInt(value), whole);
}

void DerivationTest::enegryDisplay_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    // Enegry_Display zero-pads to nine digits in three groups of three; a ten-digit value is
    // printed without grouping.
    QTest::newRow("1") << 1 << "000 000 001";
    QTest::newRow("65534") << 65534 << "000 065 534";
    QTest::newRow("nine digits") << 123456789 << "123 456 789";
    QTest::newRow("ten digits stay ungrouped") << 1234567890 << "1234567890";
}

void DerivationTest::enegryDisplay()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    QCOMPARE(mvbvaria::Enegry_Display(value), text);
}

// QTEST_GUILESS_MAIN creates a QCoreApplication, which installTranslator needs. The .moc include
// is needed because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(DerivationTest)
#include "tst_derivation.moc"

// The emulator's demonstration run seen through the display's own port cycle and
// derivation: every port fresh, every driven signal decoded as published, and the
// display values of a locomotive standing, accelerating, cruising and braking.

#include "bus_shared.h"
#include "lmvf.h"
#include "lmvf_ext.h"
#include "mvb_startup.h"
#include "mvb_thread.h"
#include "mvbc_emulator.h"
#include "mvbvar_ext.h"
#include "scenario.h"
#include "store_lock.h"
#include "store_values.h"

#include <QCoreApplication>
#include <QHash>
#include <QTest>

#include <cmath>

namespace {

// Seconds into a run at which the locomotive is in each state.
constexpr double kStanding = 5.0;
constexpr double kAccelerating = 40.0;
constexpr double kCruising = 130.0;
constexpr double kBraking = 190.0;
// Falls after braking at kBraking, so the run has gone back from braking to release: the message
// is expected cleared and the brake pipe charged again.
constexpr double kReleasing = 230.0;
// In the second run, while a sub-system is switched off.
constexpr double kSubSystemOff = 310.0;

// The enumerator names must match the kind column of raw_signals.def, since each entry pastes
// Kind::kind. everySignalArrivesAsPublished picks its expected value and tolerance by kind. Flag
// and FreshFlag compare as 0 or 1. Word and WordFloat compare as the unsigned 16-bit pattern.
// Scaled and Scaled13 compare within scale / 4096.
enum class Kind { Flag, FreshFlag, Word, WordFloat, Scaled, Scaled13 };

// One raw signal as the display's decoder sees it: how it is decoded, its scale, and a getter that
// reads the decoded value from the store.
struct RawSignal {
    Kind kind;
    double scale;
    NumberValue decoded;
};

// Made from raw_signals.def, one entry per DDU_RAW and keyed by its stringized name. The read,
// word and bit columns are dropped here. byName turns the array into a hash for lookup by the
// names the scenario publishes.
const Named<RawSignal> kRawSignals[] = {
#define DDU_RAW(type, name, kind, read, word, bit, scale) \
    {#name, {Kind::kind, scale, DDU_NUMBER_VALUE(name)}},
#include "raw_signals.def"
#undef DDU_RAW
};

// The display values the checks read.
const Named<VariantValue> kDisplayValues[] = {
#define DISPLAY(name) {#name, DDU_VARIANT_VALUE(name)},
    DISPLAY(MVB_DDU_Speed) DISPLAY(MVB_DDU_BE_Actual) DISPLAY(MVB_DDU_BE_Demand)
    DISPLAY(MVB_DDU_Input_Power) DISPLAY(MVB_DDU_IPRIM) DISPLAY(MVB_DDU_UPRIM)
    DISPLAY(MVB_DDU_Battery) DISPLAY(MVB_DDU_BP_Demand) DISPLAY(MVB_DDU_Auto_Break)
    DISPLAY(MVB_DDU_Line_Frequency) DISPLAY(MVB_DDU_Loco_Break) DISPLAY(MVB_DDU_Cab_Active)
    DISPLAY(MVB_DDU_Direction) DISPLAY(MVB_DDU_FLG1_Active) DISPLAY(MVB_DDU_FLG2_Active)
    DISPLAY(MVB_DDU_EMG) DISPLAY(MVB_DDU_VCB) DISPLAY(MVB_DDU_Panto) DISPLAY(MVB_DDU_MR)
    DISPLAY(MVB_DDU_Loco_ISO_Status) DISPLAY(MVB_DDU_Energy_Consumed)
    DISPLAY(MVB_DDU_Energy_Regenerated) DISPLAY(MVB_DDU_Fault_No)
    DISPLAY(MVB_DDU_Panto_String) DISPLAY(MVB_DDU_VCB_String) DISPLAY(MVB_DDU_Loco_NO_String)
    DISPLAY(MVB_DDU_Loco_Type_String) DISPLAY(MVB_DDU_Master_Control_Position_String)
    DISPLAY(MVB_DDU_FLG1_Node_String) DISPLAY(MVB_DDU_ALG1_Node_String)
    DISPLAY(MVB_DDU_Line_Frequency_INT_String) DISPLAY(MVB_DDU_BC1_Pressure_String)
    DISPLAY(MVB_DDU_Input_Contactor1_String) DISPLAY(MVB_DDU_BUR2_Output_Voltage_String)
#undef DISPLAY
};

// Looks a display value up by name and reads it under the store lock. A name missing from
// kDisplayValues gives an invalid QVariant, so callers check isValid. A misspelt name then fails
// as that name instead of reading as 0.
QVariant displayValue(const QString &name)
{
    // Built on the first call and kept for the process.
    static const auto values = byName(kDisplayValues);
    const auto getter = values.constFind(name);
    if (getter == values.constEnd())
        return {};
    // The lock is taken only for the read, because the getter reads the shared store that each
    // cycle's decode and derivation write.
    StoreLock lock;
    return getter->get();
}

// The texts of the running screens, and their states that have a no-data code (2).
const char *const kRunningTexts[] = {
    "MVB_DDU_UPRIM_String", "MVB_DDU_IPRIM_String", "MVB_DDU_Battery_String",
    "MVB_DDU_BP_Pressure_String", "MVB_DDU_MR_Pressure_String", "MVB_DDU_Line_Frequency_INT_String",
    "MVB_DDU_Input_Power_String", "MVB_DDU_BE_Actual_String", "MVB_DDU_BE_Demand_String",
    "MVB_DDU_Speed_String", "MVB_DDU_FLG1_Node_String", "MVB_DDU_FLG2_Node_String",
    "MVB_DDU_SLG1_Node_String", "MVB_DDU_SLG2_Node_String", "MVB_DDU_ALG1_Node_String",
    "MVB_DDU_ALG2_Node_String", "MVB_DDU_Loco_NO_String", "MVB_DDU_Panto_String",
    "MVB_DDU_VCB_String", "MVB_DDU_Master_Control_Position_String",
};
// Runs parallel to kRunningTexts: index i of both arrays must be the same signal, so the failure
// message names the right text.
const QString *const kRunningTextValues[] = {
    &MVB_DDU_UPRIM_String, &MVB_DDU_IPRIM_String, &MVB_DDU_Battery_String,
    &MVB_DDU_BP_Pressure_String, &MVB_DDU_MR_Pressure_String, &MVB_DDU_Line_Frequency_INT_String,
    &MVB_DDU_Input_Power_String, &MVB_DDU_BE_Actual_String, &MVB_DDU_BE_Demand_String,
    &MVB_DDU_Speed_String, &MVB_DDU_FLG1_Node_String, &MVB_DDU_FLG2_Node_String,
    &MVB_DDU_SLG1_Node_String, &MVB_DDU_SLG2_Node_String, &MVB_DDU_ALG1_Node_String,
    &MVB_DDU_ALG2_Node_String, &MVB_DDU_Loco_NO_String, &MVB_DDU_Panto_String,
    &MVB_DDU_VCB_String, &MVB_DDU_Master_Control_Position_String,
};
// Checks only that the two arrays have the same count, not that their entries line up.
static_assert(std::size(kRunningTexts) == std::size(kRunningTextValues));

// The port of each read of the display's port cycle (read n at index n - 1).
const quint16 kReadPorts[] = {
#define DDU_PORT_READ(port, fCode, age) port,
#include "port_reads.def"
#undef DDU_PORT_READ
};

// A name and a pointer to an int state of the store; the check compares the state against the
// no-data code 2.
struct State {
    const char *name;
    const int *value;
};
// The states of the running screens that nothingStaleOnTheRunningScreen requires to differ from 2
// at every moment of the run.
const State kRunningStates[] = {
    {"MVB_DDU_Panto", &MVB_DDU_Panto}, {"MVB_DDU_VCB", &MVB_DDU_VCB}, {"MVB_DDU_MR", &MVB_DDU_MR},
    {"MVB_DDU_EMG", &MVB_DDU_EMG}, {"MVB_DDU_Auto_Break", &MVB_DDU_Auto_Break},
    {"MVB_DDU_Loco_Break", &MVB_DDU_Loco_Break}, {"MVB_DDU_BPPB", &MVB_DDU_BPPB},
    {"MVB_DDU_BPCS", &MVB_DDU_BPCS}, {"MVB_DDU_LSVW", &MVB_DDU_LSVW}, {"MVB_DDU_BPFA", &MVB_DDU_BPFA},
    {"MVB_DDU_LSFI", &MVB_DDU_LSFI}, {"MVB_DDU_LSP", &MVB_DDU_LSP},
    {"MVB_DDU_Primary_Over_Current", &MVB_DDU_Primary_Over_Current},
    {"MVB_DDU_Earth_Fault_Power", &MVB_DDU_Earth_Fault_Power},
    {"MVB_DDU_Earth_Fault_Auxiliary", &MVB_DDU_Earth_Fault_Auxiliary},
    {"MVB_DDU_Earth_Fault_Control", &MVB_DDU_Earth_Fault_Control},
    {"MVB_DDU_Loco_ISO_Status", &MVB_DDU_Loco_ISO_Status},
    {"MVB_DDU_Loco_ISO2_Status", &MVB_DDU_Loco_ISO2_Status},
};

} // namespace

// Each slot publishes the run at a chosen second and makes one display cycle through cycleAt, then
// reads the store. The store is global and is not reset between slots, so settings that a slot
// changes, such as Selected_CAB_Type, are put back before the slot ends. initTestCase runs first
// and configures the ports.
class ScenarioTest : public QObject
{
    Q_OBJECT

public:
    // The emulator is not owned; main keeps it alive for the whole qExec.
    explicit ScenarioTest(MvbcEmulator *emulator) : m_emulator(emulator) {}

private:
    // Publishes the run as it stands at `seconds` and makes one bus cycle of the display.
    lmvf::PortCycle cycleAt(double seconds, ControlUnit *control = nullptr)
    {
        // An empty set of silent ports means every source sends. A control unit, when given,
        // answers the display's own telegram.
        publishScenarioStep(*m_emulator, seconds, {}, control);
        // A fresh cycle each call, so its ages and words are only those read at this step.
        lmvf::PortCycle cycle;
        // The ports are read before the lock is taken; only decoding and derivation write the
        // store.
        lmvf_fun->readPorts(cycle);
        StoreLock lock;
        // Decoding must come before updatemvbvariables, because the derivation turns the freshly
        // decoded raw values into the display values.
        lmvf_fun->decode(cycle);
        mvbvaria_fun->updatemvbvariables();
        // The lock is released when the function returns, after the cycle has been handed back by
        // value.
        return cycle;
    }

    // Not owned; it points at the emulator that main creates.
    MvbcEmulator *m_emulator;

private slots:
    void initTestCase()
    {
        // As the display's bus thread and main window set them.
        Max_Freshness = 10000;
        // The same sub-rack type the display's bus thread sets; the replay test uses the same
        // value.
        Selected_SR_Type = 3;
        // No cab selected. The slots that select a cab set this back to 0 when they finish.
        Selected_CAB_Type = 0;
        cycleAt(0.0);   // configures every port once
    }

    void everyPortIsFresh_data()
    {
        // Seconds into the run at which each row publishes.
        QTest::addColumn<double>("seconds");
        QTest::newRow("standing") << kStanding;
        QTest::newRow("braking") << kBraking;
    }

    // Every read of a complete cycle must be fresher than Max_Freshness, which is 10000 from
    // initTestCase. The ages must also differ across reads, showing each source's own age.
    void everyPortIsFresh()
    {
        QFETCH(double, seconds);
        const lmvf::PortCycle cycle = cycleAt(seconds);
        // Fails when the cycle did not finish every read.
        QVERIFY(cycle.complete);
        QSet<int> ages;
        // Reads are numbered from 1 in the message, matching the numbering of port_reads.def.
        for (int read = 0; read < lmvf::kReads; ++read) {
            QVERIFY2(cycle.age[read] < Max_Freshness,
                     qPrintable(QStringLiteral("read %1 has age %2").arg(read + 1).arg(cycle.age[read])));
            ages.insert(cycle.age[read]);
        }
        // The ages are the sources' own, not one figure for every port.
        QVERIFY2(ages.size() > 5, qPrintable(QString::number(ages.size())));
    }

    // Rows around the quiet stretch of the quiet port. At 9 s its age is about 9000 and still
    // fresh. At 11 s it is about 11000, past the limit. Just after the stretch it is fresh again.
    // The last row falls in the second run.
    void quietPortAgesAndRecovers_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<bool>("stale");
        // The moment of a run at which the quiet port's source stops sending.
        const double quiet = kScenarioQuietFrom;
        QTest::newRow("before the quiet") << quiet - 1.0 << false;
        QTest::newRow("9 s quiet") << quiet + 9.0 << false;
        QTest::newRow("11 s quiet") << quiet + 11.0 << true;
        QTest::newRow("at the end of the quiet") << quiet + kScenarioQuietSeconds - 0.1 << true;
        QTest::newRow("sending again") << quiet + kScenarioQuietSeconds + 0.1 << false;
        // Runs repeat every kScenarioRunSeconds, so 12 s into the quiet stretch of the next run is
        // stale again.
        QTest::newRow("next run, quiet again") << kScenarioRunSeconds + quiet + 12.0 << true;
    }

    // The quiet port's age rises past the display's limit and falls back when its source
    // sends again; its page then shows no data, and every other port stays fresh.
    void quietPortAgesAndRecovers()
    {
        QFETCH(double, seconds);
        QFETCH(bool, stale);
        // The quiet port is taken to be the cycle's last read; the next line checks that against
        // the port table.
        const int quietRead = lmvf::kReads - 1;
        QCOMPARE(kReadPorts[quietRead], kScenarioQuietPort);
        const lmvf::PortCycle cycle = cycleAt(seconds);
        const int age = cycle.age[quietRead];
        // The time into the quiet stretch, reduced modulo the run length. For the next-run row
        // this is fmod(run + quiet + 12, run) - quiet = 12.
        const double quietFor = std::fmod(seconds, kScenarioRunSeconds) - kScenarioQuietFrom;
        // The bounds 10000 and 9999 are the limit Max_Freshness was given, so an age of exactly
        // 10000 fails either way.
        QVERIFY2(stale ? age > 10000 : age <= 9999, qPrintable(QString::number(age)));
        // While the port is quiet its age follows the quiet time in milliseconds to within 200:
        // for 9 s quiet, between 8800 and 9200.
        if (quietFor > 0 && quietFor < kScenarioQuietSeconds)
            QVERIFY2(std::abs(age - quietFor * 1000.0) < 200.0, qPrintable(QString::number(age)));
        // Only the quiet read may go stale; every earlier read stays within the limit.
        for (int read = 0; read < quietRead; ++read)
            QVERIFY2(cycle.age[read] <= 9999, qPrintable(QString::number(read + 1)));
        StoreLock lock;
        QCOMPARE(MVB_DDU_BRIO2_Output[12], stale ? 2 : 1);
        QCOMPARE(MVB_DDU_BRIO2_OutAnalg[0] == QLatin1String("????"), stale);
    }

    // Each row names an I/O array of the display by key, an entry in it, and the 0 or 1 that entry
    // must hold at that moment of the run.
    void locoIoFollowsTheRun_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("array");
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("value");
        QTest::newRow("RIOM1 traction demand, standing") << kStanding << "RIOM1_Input" << 1 << 0;
        QTest::newRow("RIOM1 traction demand, accelerating") << kAccelerating << "RIOM1_Input" << 1 << 1;
        QTest::newRow("RIOM1 VCB on") << kStanding << "RIOM1_Input" << 28 << 1;
        QTest::newRow("RIOM1 fault lamp, fault shown") << kCruising << "RIOM1_Output" << 0 << 1;
        QTest::newRow("RIOM1 fault lamp, no fault") << kAccelerating << "RIOM1_Output" << 0 << 0;
        QTest::newRow("RIOM2 brake demand, braking") << kBraking << "RIOM2_Input" << 1 << 1;
        QTest::newRow("RIOM2 brake demand, cruising") << kCruising << "RIOM2_Input" << 1 << 0;
        QTest::newRow("RIOM2 pantograph up") << kCruising << "RIOM2_Input" << 24 << 1;
        QTest::newRow("RIOM2 compressor, refilling") << kBraking << "RIOM2_Output" << 6 << 1;
        QTest::newRow("RIOM2 compressor, idle") << kAccelerating << "RIOM2_Output" << 6 << 0;
        QTest::newRow("BRIO1 traction demand, standing") << kStanding << "BRIO1_Input" << 13 << 0;
        QTest::newRow("BRIO1 traction demand, accelerating") << kAccelerating << "BRIO1_Input" << 13 << 1;
        QTest::newRow("BRIO1 compressor contactor, refilling") << kBraking << "BRIO1_Output" << 0 << 1;
        QTest::newRow("BRIO2 loco brake, standing") << kStanding << "BRIO2_Input" << 26 << 1;
        QTest::newRow("BRIO2 loco brake, cruising") << kCruising << "BRIO2_Input" << 26 << 0;
        QTest::newRow("BRIO2 pantograph valve") << kCruising << "BRIO2_Output" << 12 << 1;
    }

    // Through the display's own decoding, so a wrong word or bit order shows.
    void locoIoFollowsTheRun()
    {
        QFETCH(double, seconds);
        QFETCH(QString, array);
        QFETCH(int, entry);
        QFETCH(int, value);
        // The keys must match the array column of the data rows; each value points at the first
        // element of the display's array.
        const QHash<QString, const int *> arrays = {
            {"RIOM1_Input", MVB_DDU_RIOM1_Input}, {"RIOM1_Output", MVB_DDU_RIOM1_Output},
            {"RIOM2_Input", MVB_DDU_RIOM2_Input}, {"RIOM2_Output", MVB_DDU_RIOM2_Output},
            {"BRIO1_Input", MVB_DDU_BRIO1_Input}, {"BRIO1_Output", MVB_DDU_BRIO1_Output},
            {"BRIO2_Input", MVB_DDU_BRIO2_Input}, {"BRIO2_Output", MVB_DDU_BRIO2_Output},
        };
        cycleAt(seconds);
        StoreLock lock;
        // Read under the lock, after the cycle has decoded the port into the array.
        QCOMPARE(arrays.value(array)[entry], value);
    }

    // The analogue I/O values are texts holding numbers. low equal to high, as for BRIO2 brake
    // demand when cruising, asks for that exact value.
    void locoIoAnalogFollowsTheRun_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("array");
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::newRow("RIOM1 line voltage") << kCruising << "RIOM1_InAnalg" << 0 << 80.0 << 86.0;
        QTest::newRow("RIOM1 brake pipe charged") << kCruising << "RIOM1_InAnalg" << 1 << 49.0 << 51.0;
        QTest::newRow("RIOM2 brake pipe, braking") << kBraking << "RIOM2_InAnalg" << 1 << 43.0 << 45.5;
        QTest::newRow("BRIO1 brake pipe, braking") << kBraking << "BRIO1_InAnalg" << 0 << 43.0 << 45.5;
        QTest::newRow("RIOM1 tractive effort meter") << kAccelerating << "RIOM1_OutAnalg" << 1 << 40.0 << 90.0;
        QTest::newRow("RIOM2 braking effort meter") << kBraking << "RIOM2_OutAnalg" << 0 << 30.0 << 60.0;
        QTest::newRow("BRIO2 brake demand, braking") << kBraking << "BRIO2_OutAnalg" << 0 << 39.0 << 41.0;
        QTest::newRow("BRIO2 brake demand, cruising") << kCruising << "BRIO2_OutAnalg" << 0 << 0.0 << 0.0;
    }

    void locoIoAnalogFollowsTheRun()
    {
        QFETCH(double, seconds);
        QFETCH(QString, array);
        QFETCH(int, index);
        QFETCH(double, low);
        QFETCH(double, high);
        // Maps the array names of the data rows to the display's arrays of analogue texts.
        const QHash<QString, const QString *> arrays = {
            {"RIOM1_InAnalg", MVB_DDU_RIOM1_InAnalg}, {"RIOM1_OutAnalg", MVB_DDU_RIOM1_OutAnalg},
            {"RIOM2_InAnalg", MVB_DDU_RIOM2_InAnalg}, {"RIOM2_OutAnalg", MVB_DDU_RIOM2_OutAnalg},
            {"BRIO1_InAnalg", MVB_DDU_BRIO1_InAnalg}, {"BRIO2_OutAnalg", MVB_DDU_BRIO2_OutAnalg},
        };
        cycleAt(seconds);
        StoreLock lock;
        bool ok = false;
        const double percent = arrays.value(array)[index].toDouble(&ok);
        QVERIFY2(ok && percent >= low && percent <= high, qPrintable(arrays.value(array)[index]));
    }

    // The units fill only the words the loco I/O pages read; the rest of the remote I/O
    // datasets (the second locomotive's words of 2510 and 2610 among them) stay clear.
    void remoteIoOnlyInItsWords()
    {
        // For each remote I/O port, the words the loco I/O pages read. A port missing from the map
        // gets an empty set from value(), so every word of that port must be zero.
        const QHash<quint16, QSet<int>> used = {
            {2510, {0, 1, 2, 3}}, {2520, {0, 1, 2, 3}}, {2610, {0, 1, 2, 3, 4}},
            {2620, {0, 1, 2, 3, 4}}, {2500, {0, 1, 5}}, {2502, {0, 1, 5}}, {2501, {0}},
            {2503, {0, 2}},
        };
        // Four moments, so a value that is nonzero only in some state of the locomotive is still
        // caught.
        for (double seconds : {kStanding, kAccelerating, kCruising, kBraking}) {
            const lmvf::PortCycle cycle = cycleAt(seconds);
            // The last eight reads of the cycle are taken as the remote I/O ports; the port of
            // each read comes from kReadPorts.
            for (int read = lmvf::kReads - 8; read < lmvf::kReads; ++read) {
                const quint16 port = kReadPorts[read];
                for (int word = 0; word < lmvf::kWords; ++word) {
                    if (!used.value(port).contains(word))
                        QVERIFY2(cycle.words[read][word] == 0,
                                 qPrintable(QStringLiteral("port %1 word %2").arg(port).arg(word)));
                }
            }
        }
    }

    // Each press moves the set speed by 0.5. Down at 0 stays 0.0, and two presses up from 14.5 end
    // at 15.0. While the locomotive moves, a press leaves the set speed as it was.
    void inchingRequestsMoveTheSetSpeed_data()
    {
        QTest::addColumn<int>("cab");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("setSpeed");
        QTest::addColumn<QString>("presses");
        QTest::addColumn<QString>("shown");
        const struct {
            const char *name;
            double seconds;
            double setSpeed;
            const char *presses;
            const char *shown;
        } kCases[] = {
            {"up", kStanding, 0.0, "U", "0.5"},
            {"up twice", kStanding, 0.0, "UU", "1.0"},
            {"up, down", kStanding, 0.0, "UD", "0.0"},
            {"down at 0", kStanding, 0.0, "D", "0.0"},
            {"up at the top", kStanding, 14.5, "UU", "15.0"},
            {"not while moving", kAccelerating, 2.0, "U", "2.0"},
        };
        // Every case runs for both cabs, twelve rows in all, named like "cab 2: up twice".
        for (int cab : {1, 2}) {
            for (const auto &c : kCases)
                QTest::addRow("cab %d: %s", cab, c.name) << cab << c.seconds << c.setSpeed
                                                         << QString(c.presses) << QString(c.shown);
        }
    }

    // The display installed in either cab makes its cab the one in force, and is answered
    // there. Each press is sent for its cycles as the display sends it; the control unit
    // counts a press once, however many cycles carry it.
    void inchingRequestsMoveTheSetSpeed()
    {
        QFETCH(int, cab);
        QFETCH(double, seconds);
        QFETCH(double, setSpeed);
        QFETCH(QString, presses);
        QFETCH(QString, shown);
        // Set back to 0 before the checks, so later slots see no cab selected.
        Selected_CAB_Type = cab;
        ControlUnit control;
        // The set speed the control unit starts from, which each press moves.
        control.inchingSetSpeedKmh = setSpeed;
        // The first telegram of this display makes its cab the one in force.
        cycleAt(seconds, &control);
        // Two cycles before the first press, so the cab is already in force when the presses are
        // sent.
        cycleAt(seconds, &control);
        for (const QChar press : presses) {
            const bool up = press == QLatin1Char('U');
            (up ? inching_up_timeout : inching_down_timeout) = 0;
            (up ? MVB_Inching_UP : MVB_Inching_DOWN) = true;
            // Twelve cycles carry the press. The control unit must count it once, so one press
            // moves the set speed by one step.
            for (int cycle = 0; cycle < 12; ++cycle)
                cycleAt(seconds, &control);
            // The display itself must have dropped both requests within those twelve cycles,
            // before the next press.
            QVERIFY(!MVB_Inching_UP && !MVB_Inching_DOWN);
        }
        // One more cycle so the display shows the control unit's answer to the last press.
        cycleAt(seconds, &control);
        Selected_CAB_Type = 0;
        StoreLock lock;
        QCOMPARE(MVB_DDU_Cab_Active, cab);
        QCOMPARE(MVB_DDU_Inching_Set_Speed_String, shown);
        // The inching mode is shown as active only while the locomotive stands.
        QCOMPARE(MVB_DDU_Inching_mod_Active, seconds == kStanding ? 1 : 0);
    }

    // Sequences of cabs the display is configured for in turn. A 0 in the list selects no cab and
    // leaves the cab in force as it was.
    void cabInForceFollowsTheDisplay_data()
    {
        QTest::addColumn<QList<int>>("cabs");
        QTest::newRow("cab 1") << QList<int>{1};
        QTest::newRow("cab 2") << QList<int>{2};
        QTest::newRow("cab 1, then cab 2") << QList<int>{1, 2};
        QTest::newRow("cab 2, then cab 1") << QList<int>{2, 1};
        QTest::newRow("cab 2, no cab: cab 2 stays") << QList<int>{2, 0};
    }

    // The display configured for a cab in turn: the cab whose display last sent is
    // active, drives forward and gets the messages and the inching state in its own
    // display dataset; the other cab's dataset stays clear.
    void cabInForceFollowsTheDisplay()
    {
        QFETCH(QList<int>, cabs);
        ControlUnit control;
        // Starts from the control unit's own cab, which stays in force while no display has
        // selected a cab.
        int inForce = control.cab;
        for (int cab : cabs) {
            Selected_CAB_Type = cab;
            // Three cycles per cab, so the display's telegram reaches the control unit and its
            // answer comes back.
            for (int cycle = 0; cycle < 3; ++cycle)
                cycleAt(kStanding, &control);
            if (cab != 0)
                inForce = cab;
        }
        Selected_CAB_Type = 0;
        StoreLock lock;
        QCOMPARE(control.cab, inForce);
        QCOMPARE(MVB_DDU_Cab_Active, inForce);
        // At kStanding the run drives forward, shows information message 93 and has the inching
        // screen active, whichever cab is in force.
        QCOMPARE(MVB_DDU_Direction, 1);
        QCOMPARE(MVB_DDU_Fault_No, 93);
        QCOMPARE(MVB_DDU_Inching_mod_Active, 1);
        const bool cab1 = inForce == 1;
        // Only the display dataset of the cab in force carries the message and the inching state;
        // the other cab's dataset holds 0.
        QCOMPARE(int(DDA1_DD46_FaultNum), cab1 ? 93 : 0);
        QCOMPARE(int(DDA2_DD46_FaultNum), cab1 ? 0 : 93);
        QCOMPARE(int(DDA1_97_InchScreenAct), cab1 ? 1 : 0);
        QCOMPARE(int(DDA2_97_InchScreenAct), cab1 ? 0 : 1);
    }

    void everySignalArrivesAsPublished_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::newRow("standing") << kStanding;
        QTest::newRow("accelerating") << kAccelerating;
        QTest::newRow("cruising") << kCruising;
        QTest::newRow("braking") << kBraking;
        QTest::newRow("sub-system off") << kSubSystemOff;
    }

    // Catches a name the bus does not know, a signal sent to the wrong port or word, and
    // an encoding that is not the inverse of the decoder's kind.
    void everySignalArrivesAsPublished()
    {
        QFETCH(double, seconds);
        // Built on the first row and kept for the remaining rows.
        static const QHash<QString, RawSignal> raw = byName(kRawSignals);
        cycleAt(seconds);
        const QStringList names = scenarioSignals();
        // A floor on the count, so an empty or truncated list of published signals cannot pass
        // unchecked.
        QVERIFY(names.size() > 150);
        for (const QString &name : names) {
            const auto signal = raw.constFind(name);
            // Fails for a published name that the display's raw table does not know.
            QVERIFY2(signal != raw.constEnd(), qPrintable(name));
            const double sent = scenarioValue(name, seconds);
            double decoded;
            {
                StoreLock lock;
                // Only the read is locked; the checks that follow work on the copy.
                decoded = signal->decoded.get();
            }
            double expected = sent;
            double tolerance = 0.0;
            switch (signal->kind) {
            case Kind::Flag:
            case Kind::FreshFlag:
                // Any nonzero value sent decodes as 1: sending 3 expects 1.
                expected = sent != 0.0 ? 1.0 : 0.0;
                break;
            case Kind::Word:
            case Kind::WordFloat:
                // Signed words arrive as their unsigned 16-bit pattern.
                expected = double(std::llround(sent) & 0xFFFF);
                break;
            case Kind::Scaled:
            case Kind::Scaled13:
                // Scaled values may differ by a fraction of the scale: a scale of 100 allows about
                // 0.024.
                tolerance = signal->scale / 4096.0;
                break;
            }
            QVERIFY2(std::abs(decoded - expected) <= tolerance,
                     qPrintable(QStringLiteral("%1: sent %2, decoded %3").arg(name).arg(sent).arg(decoded)));
        }
    }

    // low equal to high asks for that exact value. Braking effort and fed-back power are negative
    // while braking, and the next-run row checks that the run repeats.
    void displayNumbers_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");

        QTest::newRow("standing: speed") << kStanding << "MVB_DDU_Speed" << 0.0 << 0.0;
        QTest::newRow("standing: no effort") << kStanding << "MVB_DDU_BE_Actual" << 0.0 << 0.0;
        QTest::newRow("standing: loco brake held") << kStanding << "MVB_DDU_Loco_Break" << 1.0 << 1.0;
        QTest::newRow("standing: auxiliary load only") << kStanding << "MVB_DDU_Input_Power" << 50.0 << 400.0;
        QTest::newRow("accelerating: speed") << kAccelerating << "MVB_DDU_Speed" << 30.0 << 90.0;
        QTest::newRow("accelerating: tractive effort") << kAccelerating << "MVB_DDU_BE_Actual" << 100.0 << 300.0;
        QTest::newRow("accelerating: demand") << kAccelerating << "MVB_DDU_BE_Demand" << 100.0 << 300.0;
        QTest::newRow("accelerating: input power") << kAccelerating << "MVB_DDU_Input_Power" << 2000.0 << 6000.0;
        QTest::newRow("accelerating: primary current") << kAccelerating << "MVB_DDU_IPRIM" << 80.0 << 250.0;
        QTest::newRow("accelerating: loco brake released") << kAccelerating << "MVB_DDU_Loco_Break" << 0.0 << 0.0;
        QTest::newRow("standing: information message") << kStanding << "MVB_DDU_Fault_No" << 93.0 << 93.0;
        QTest::newRow("accelerating: no message") << kAccelerating << "MVB_DDU_Fault_No" << 0.0 << 0.0;
        QTest::newRow("cruising: fault message") << kCruising << "MVB_DDU_Fault_No" << 10105.0 << 10105.0;
        QTest::newRow("releasing: message cleared") << kReleasing << "MVB_DDU_Fault_No" << 0.0 << 0.0;
        QTest::newRow("cruising: speed") << kCruising << "MVB_DDU_Speed" << 107.0 << 112.0;
        QTest::newRow("cruising: effort") << kCruising << "MVB_DDU_BE_Actual" << 20.0 << 80.0;
        QTest::newRow("cruising: brake pipe charged") << kCruising << "MVB_DDU_BP_Demand" << 4.9 << 5.1;
        QTest::newRow("cruising: train brake released") << kCruising << "MVB_DDU_Auto_Break" << 0.0 << 0.0;
        QTest::newRow("cruising: line voltage") << kCruising << "MVB_DDU_UPRIM" << 24.0 << 26.0;
        QTest::newRow("cruising: line frequency") << kCruising << "MVB_DDU_Line_Frequency" << 49.8 << 50.2;
        QTest::newRow("cruising: battery") << kCruising << "MVB_DDU_Battery" << 105.0 << 115.0;
        QTest::newRow("cruising: auxiliary output voltage") << kCruising << "MVB_DDU_BUR2_Output_Voltage_String" << 405.0 << 425.0;
        QTest::newRow("braking: speed") << kBraking << "MVB_DDU_Speed" << 20.0 << 100.0;
        QTest::newRow("braking: braking effort") << kBraking << "MVB_DDU_BE_Actual" << -200.0 << -50.0;
        QTest::newRow("braking: power fed back") << kBraking << "MVB_DDU_Input_Power" << -5000.0 << -500.0;
        QTest::newRow("braking: current of the fed-back power") << kBraking << "MVB_DDU_IPRIM" << 20.0 << 250.0;
        QTest::newRow("braking: brake pipe drops") << kBraking << "MVB_DDU_BP_Demand" << 4.0 << 4.7;
        QTest::newRow("braking: train brake applied") << kBraking << "MVB_DDU_Auto_Break" << 1.0 << 1.0;
        QTest::newRow("released again: brake pipe") << kReleasing << "MVB_DDU_BP_Demand" << 4.9 << 5.1;
        QTest::newRow("next run: speed") << kScenarioRunSeconds + kCruising << "MVB_DDU_Speed" << 107.0 << 112.0;
        QTest::newRow("cab 1") << kCruising << "MVB_DDU_Cab_Active" << 1.0 << 1.0;
        QTest::newRow("forward") << kCruising << "MVB_DDU_Direction" << 1.0 << 1.0;
        QTest::newRow("FLG1 master") << kCruising << "MVB_DDU_FLG1_Active" << 1.0 << 1.0;
        QTest::newRow("FLG2 not master") << kCruising << "MVB_DDU_FLG2_Active" << 0.0 << 0.0;
        QTest::newRow("no emergency") << kBraking << "MVB_DDU_EMG" << 0.0 << 0.0;
        QTest::newRow("breaker on") << kCruising << "MVB_DDU_VCB" << 1.0 << 1.0;
        QTest::newRow("pantograph up") << kCruising << "MVB_DDU_Panto" << 1.0 << 1.0;
        QTest::newRow("main reservoir above 6.4") << kCruising << "MVB_DDU_MR" << 0.0 << 0.0;
        QTest::newRow("sub-systems in service") << kCruising << "MVB_DDU_Loco_ISO_Status" << 0.0 << 0.0;
        QTest::newRow("one sub-system switched off") << kSubSystemOff << "MVB_DDU_Loco_ISO_Status" << 1.0 << 1.0;
    }

    void displayNumbers()
    {
        QFETCH(double, seconds);
        QFETCH(QString, name);
        QFETCH(double, low);
        QFETCH(double, high);
        cycleAt(seconds);
        // Every name used by displayNumbers_data must be listed in kDisplayValues, or this check
        // fails first.
        const QVariant value = displayValue(name);
        QVERIFY2(value.isValid(), qPrintable(name));
        const double number = value.toDouble();
        QVERIFY2(number >= low && number <= high,
                 qPrintable(QStringLiteral("%1 is %2").arg(name).arg(number)));
    }

    void displayTexts_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");

        QTest::newRow("pantograph") << kCruising << "MVB_DDU_Panto_String" << "UP";
        QTest::newRow("breaker") << kCruising << "MVB_DDU_VCB_String" << "ON";
        QTest::newRow("number") << kCruising << "MVB_DDU_Loco_NO_String" << "30245";
        QTest::newRow("class") << kCruising << "MVB_DDU_Loco_Type_String" << "WAP7";
        QTest::newRow("standing: throttle") << kStanding << "MVB_DDU_Master_Control_Position_String" << "Throttle Zero";
        QTest::newRow("accelerating: throttle") << kAccelerating << "MVB_DDU_Master_Control_Position_String" << "Traction";
        QTest::newRow("braking: throttle") << kBraking << "MVB_DDU_Master_Control_Position_String" << "Braking";
        QTest::newRow("FLG1 node") << kCruising << "MVB_DDU_FLG1_Node_String" << "21";
        QTest::newRow("converter control node in hex") << kCruising << "MVB_DDU_ALG1_Node_String" << "A1";
        QTest::newRow("line frequency") << kCruising << "MVB_DDU_Line_Frequency_INT_String" << "50";
        QTest::newRow("standing: brake cylinder") << kStanding << "MVB_DDU_BC1_Pressure_String" << "Applied";
        QTest::newRow("cruising: brake cylinder") << kCruising << "MVB_DDU_BC1_Pressure_String" << "Released";
        QTest::newRow("input contactor") << kCruising << "MVB_DDU_Input_Contactor1_String" << "ON";
    }

    // Compares the display's text exactly, for example the node of the converter control shown in
    // hexadecimal as "A1".
    void displayTexts()
    {
        QFETCH(double, seconds);
        QFETCH(QString, name);
        QFETCH(QString, text);
        cycleAt(seconds);
        const QVariant value = displayValue(name);
        QVERIFY2(value.isValid(), qPrintable(name));
        QCOMPARE(value.toString(), text);
    }

    void nothingStaleOnTheRunningScreen_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::newRow("standing") << kStanding;
        QTest::newRow("accelerating") << kAccelerating;
        QTest::newRow("cruising") << kCruising;
        QTest::newRow("braking") << kBraking;
        QTest::newRow("releasing") << kReleasing;
        QTest::newRow("sub-system off") << kSubSystemOff;
    }

    void nothingStaleOnTheRunningScreen()
    {
        QFETCH(double, seconds);
        cycleAt(seconds);
        StoreLock lock;
        for (std::size_t i = 0; i < std::size(kRunningTexts); ++i) {
            const QString &text = *kRunningTextValues[i];
            QVERIFY2(!text.isEmpty() && text != QLatin1String("????"),
                     qPrintable(QStringLiteral("%1 is \"%2\"").arg(kRunningTexts[i], text)));
        }
        for (const State &state : kRunningStates)
            QVERIFY2(*state.value != 2, state.name);
    }

    // Each life sign the scenario publishes, with the index of its unit in the display's Lifesign
    // and Lifesign_Tollerance arrays.
    void lifeSignsCount_data()
    {
        QTest::addColumn<QString>("signal");
        QTest::addColumn<int>("unit");
        QTest::newRow("FLG1") << "FLG1_10_XMVBLifeSig" << 1;
        QTest::newRow("FLG2") << "FLG2_10_XMVBLifeSig" << 2;
        QTest::newRow("HBB1") << "HBB1_05_XMVBLifeSig" << 3;
        QTest::newRow("HBB2") << "HBB2_05_XMVBLifeSig" << 4;
        QTest::newRow("STB1") << "STB1_05_XMVBLifeSig" << 5;
        QTest::newRow("STB2") << "STB2_05_XMVBLifeSig" << 6;
    }

    // The emulator publishes a step every 100 ms: each step must move every life sign.
    void lifeSignsCount()
    {
        QFETCH(QString, signal);
        QFETCH(int, unit);
        static const QHash<QString, RawSignal> raw = byName(kRawSignals);
        // Each call locks the store for its own read, so the cycles between the calls run without
        // the lock held.
        const auto decoded = [&] { StoreLock lock; return raw.value(signal).decoded.get(); };
        cycleAt(kCruising);
        const double before = decoded();
        // One step of 100 ms later, which must move the life sign.
        cycleAt(kCruising + 0.1);
        QVERIFY(decoded() != before);
        StoreLock lock;
        // The display keeps the latest life sign of the unit as decoded, and its tolerance counter
        // stays 0 while the sign moves.
        QCOMPARE(int(Lifesign[unit]), int(decoded()));
        QCOMPARE(int(Lifesign_Tollerance[unit]), 0);
    }

    // The two display energy counters that energyCountersRise reads by name.
    void energyCountersRise_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("consumed") << "MVB_DDU_Energy_Consumed";
        QTest::newRow("regenerated") << "MVB_DDU_Energy_Regenerated";
    }

    // Over two runs both counters rise, by tens of kWh rather than thousands.
    void energyCountersRise()
    {
        QFETCH(QString, name);
        cycleAt(kStanding);
        const int before = displayValue(name).toInt();
        // The same point of a run, two full runs later, so the difference is the energy of exactly
        // two runs and must lie between 20 and 1000.
        cycleAt(2 * kScenarioRunSeconds + kStanding);
        const int after = displayValue(name).toInt();
        QVERIFY2(after - before >= 20 && after - before <= 1000,
                 qPrintable(QStringLiteral("from %1 to %2").arg(before).arg(after)));
    }
};

// The emulator lives on main's stack for the whole of qExec, and the test holds only a pointer to
// it. Startup failures return 1 before any test runs.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    MvbcEmulator emulator;
    // Without a running emulator there is no bus to cycle, so the process fails at once.
    if (!emulator.start())
        return 1;
    // Before anything reads the settings: they are read once per process.
    qputenv("DDU_SIU_DEVICE", emulator.slavePath().toLocal8Bit());
    // The result stays in MVB_HW_Enable, which the display reads; any nonzero result ends the
    // process with 1.
    MVB_HW_Enable = mvb_bringUp();
    if (MVB_HW_Enable != 0)
        return 1;
    // qExec runs the private slots in declaration order, each _data slot before its test, with
    // initTestCase first.
    ScenarioTest test(&emulator);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scenario.moc"

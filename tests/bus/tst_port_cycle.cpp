// The port cycle end to end over the emulated controller: raw signals and ages, the
// display telegram, the remote I/O arrays and the event records.

#include "bus_shared.h"
#include "bus_test_support.h"
#include "ddu_raw_data.h"
#include "lmvf.h"
#include "lmvf_ext.h"
#include "mvb_thread.h"
#include "mvbvar_ext.h"
#include "store_lock.h"
#include "store_values.h"

#include <QHash>

namespace {

// Every raw signal, read back as double.
const Named<NumberValue> kRawSignals[] = {
#define DDU_RAW(type, name, kind, read, word, bit, scale) {#name, DDU_NUMBER_VALUE(name)},
#include "raw_signals.def"
#undef DDU_RAW
};

using PulseFlag = std::atomic<bool>;

// Pairs one press flag with the timeout counter that times its pulse; both pointers aim at the bus
// globals listed in pulse().
struct PulseRef {
    PulseFlag *flag;
    std::atomic<int> *counter;
};

// Looks a name up in a fixed table of seven keys. An unknown name returns a default-constructed
// PulseRef with null pointers, which press() and clearPulses() dereference, so callers must pass
// one of those keys.
PulseRef pulse(const QString &name)
{
    // Function-local static, so the table is built once on the first call and shared by every
    // later one.
    static const QHash<QString, PulseRef> pulses = {
        {"ack", {&MVB_Fault_ACK, &fault_timeout}},
        {"up", {&MVB_DDS_UP, &DDS_up_timeout}},
        {"down", {&MVB_DDS_DOWN, &DDS_down_timeout}},
        {"top", {&MVB_DDS_TOP, &DDS_top_timeout}},
        {"bottom", {&MVB_DDS_BOTTOM, &DDS_bottom_timeout}},
        {"inchUp", {&MVB_Inching_UP, &inching_up_timeout}},
        {"inchDown", {&MVB_Inching_DOWN, &inching_down_timeout}},
    };
    return pulses.value(name);
}

// What a GUI handler does for a press: counter first, then the flag (not for acknowledge).
void press(const QString &name)
{
    const PulseRef p = pulse(name);
    // Acknowledge leaves its counter running, so a second press mid-pulse does not lengthen the
    // pulse: the "acknowledge again mid-pulse" row still expects 11 cycles. Other pulses restart,
    // which is why "inching up pressed twice" at cycles 0 and 5 gives 5 + 10 = 15.
    if (name != QLatin1String("ack"))
        *p.counter = 0;
    *p.flag = true;
}

// Puts all seven pulses back to idle, flag false and counter 0, so each telegram case starts from
// the same state.
void clearPulses()
{
    // This list must name the same keys as the table in pulse().
    for (const char *name : {"ack", "up", "down", "top", "bottom", "inchUp", "inchDown"}) {
        *pulse(name).flag = false;
        *pulse(name).counter = 0;
    }
}

} // namespace

// Qt Test object that drives the port cycle against the emulator. Slots run in declaration order
// and share the bus globals, so tests that change Selected_CAB_Type, MVB_Present_Screen or a port
// error set them back before returning.
class PortCycleTest : public QObject
{
    Q_OBJECT

public:
    // Keeps only the pointer; this class never deletes the emulator.
    explicit PortCycleTest(MvbcEmulator *emulator) : m_emulator(emulator) {}

private:
    // Runs one read/write pass over every port, so any data published beforehand is decoded and
    // any telegram is sent on this call.
    void cycle()
    {
        lmvf_fun->readwritemvb();
    }

    // Used to publish sink data with an age, inject port errors, and read back source words and
    // the command log.
    MvbcEmulator *m_emulator;

private slots:
    void initTestCase()
    {
        // Cab 0 selects no cab, so the display telegram is not written (see telegramWaitsForCab),
        // and this first cycle only sets up the ports.
        Selected_CAB_Type = 0;
        cycle();   // configures every port once
    }

    void rawSignal_data()
    {
        QTest::addColumn<int>("port");
        QTest::addColumn<Words>("data");
        QTest::addColumn<int>("age");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<double>("expected");

        // On the bus the two bytes of a word are swapped against the value: bus bit n is value bit
        // n+8 for n < 8 and n-8 for n >= 8. So bus bit 0 is 0x0100, bus bit 7 is 0x8000, bus bit 8
        // is 0x0001 and bus bit 15 is 0x0080.
        QTest::newRow("bus bit 0 is value bit 8") << 3100 << words(16, {{0, 0x0100}}) << 0 << "FLG1_D23_MCab1Active" << 1.0;
        QTest::newRow("bus bit 1 not set by bit 0") << 3100 << words(16, {{0, 0x0100}}) << 0 << "FLG1_D23_MCab2Active" << 0.0;
        QTest::newRow("bus bit 15 is value bit 7") << 3800 << words(16, {{15, 0x0080}}) << 0 << "SLG2_D08_BHSHalteKr" << 1.0;
        QTest::newRow("bus bit 15 leaves bus bit 0") << 3800 << words(16, {{15, 0x0080}}) << 0 << "SLG2_D01_MLdSEin" << 0.0;
        QTest::newRow("bus bit 0 of word 15") << 3800 << words(16, {{15, 0x0100}}) << 0 << "SLG2_D01_MLdSEin" << 1.0;
        // 0xE000 sets only bits 13-15, which the 13-bit field masks off, so the signal reads 0.
        QTest::newRow("13-bit drops high bits") << 3100 << words(16, {{5, 0xE000}}) << 0 << "FLG1_D21_XIprim" << 0.0;
        // 0x1FFF is 8191, and 8191 / 4096 × 1000 gives 1999.755859375.
        QTest::newRow("13-bit full scale") << 3100 << words(16, {{5, 0x1FFF}}) << 0 << "FLG1_D21_XIprim" << 1999.755859375;
        QTest::newRow("word as float unsigned") << 3100 << words(16, {{2, 0xFFFF}}) << 0 << "FLG1_D53_WTE_BE_Loco" << 65535.0;
        // Computed through float because the signal is stored as float; 4505 / 4096 × 100 is about
        // 109.985 before rounding to float.
        QTest::newRow("scaled S 100") << 3100 << words(16, {{6, 4505}}) << 0 << "FLG1_D21_XU_Battery" << double(float(4505 / 4096.0 * 100));
        // 4096 counts is 1.0 of scale, so scale 2 reads 2.0 and scale 1 reads 1.0.
        QTest::newRow("scaled S 2") << 3700 << words(16, {{12, 4096}}) << 0 << "SLG1_D88_XPressureTr" << 2.0;
        QTest::newRow("scaled S 1") << 3700 << words(16, {{5, 4096}}) << 0 << "SLG1_D88_XPressureCv" << 1.0;
        // 0xFFFF reads as 65535, not -1.
        QTest::newRow("signed word kept unsigned") << 3700 << words(16, {{1, 0xFFFF}}) << 0 << "SLG1_D04_XPN" << 65535.0;
        QTest::newRow("nine flags of HBB1 word 3, last") << 3300 << words(8, {{3, 0x0001}}) << 0 << "HBB1_D02_BVCBDisable" << 1.0;
        QTest::newRow("HBB1 word 3 bus bit 7") << 3300 << words(8, {{3, 0x8000}}) << 0 << "HBB1_D02_BVCBOn" << 1.0;
        QTest::newRow("HBB2 word 3 bus bit 2") << 3400 << words(8, {{3, 0x0400}}) << 0 << "HBB2_D02_BBuzzBlack" << 1.0;
        QTest::newRow("HBB2 word 3 bus bit 8") << 3400 << words(8, {{3, 0x0001}}) << 0 << "HBB2_D02_BEPCPUnload" << 1.0;
        // 4096 counts × 500 / 4096 = 500, and in the next row 2048 counts at scale 100 gives 50.
        QTest::newRow("DC-link current S 500") << 3900 << words(8, {{3, 4096}}) << 0 << "BUR1_D73_XUIZ1" << 500.0;
        QTest::newRow("BUR2 voltage at word 2") << 3950 << words(8, {{2, 2048}}) << 0 << "BUR2_D73_XUUN" << 50.0;
        QTest::newRow("STB1 bus bit 7") << 3500 << words(4, {{0, 0x8000}}) << 0 << "STB1_D01_LActKSwD" << 1.0;
        QTest::newRow("STB1 bus bit 14") << 3500 << words(4, {{0, 0x0040}}) << 0 << "STB1_D01_MReTempCEL" << 1.0;
        // 0x1F00 sets bus bits 0 to 4, and bus bit 4 is the one checked.
        QTest::newRow("STB2 word 3 bus bit 4") << 3600 << words(16, {{3, 0x1F00}}) << 0 << "STB2_D02_BEPPan2" << 1.0;
        // 0x0123 is 291.
        QTest::newRow("STB2 version at word 4") << 1695 << words(8, {{4, 0x0123}}) << 0 << "STB2_00_SWVersionSTB2" << 291.0;
        QTest::newRow("fault number passed on") << 3550 << words(1, {{0, 0xFFFF}}) << 0 << "DDA1_DD46_FaultNum" << 65535.0;
        QTest::newRow("inching speed double") << 1302 << words(4, {{2, 2048}}) << 0 << "DDA1_97_WSetSpeedInch" << 50.0;
        QTest::newRow("cab 1 inching flag bus bit 6") << 1302 << words(4, {{1, 0x4000}}) << 0 << "DDA1_97_InchScreenAct" << 1.0;
        // The cab 2 flag sits on bus bit 3, so 0x4000 (bus bit 6) leaves it at 0.
        QTest::newRow("cab 2 inching flag is bus bit 3") << 1800 << words(4, {{1, 0x4000}}) << 0 << "DDA2_97_InchScreenAct" << 0.0;
        QTest::newRow("second HBB1 bogie flag from 1535") << 1535 << words(8, {{4, 0x0001}}) << 0 << "HBB1_D01_BDetCoCoR" << 1.0;
        QTest::newRow("motor state word 14 of 3110") << 3110 << words(16, {{14, 0x0080}}) << 0 << "MVB_DDU_LineConverter2_SLG2" << 1.0;
        QTest::newRow("FLG2 master request") << 3210 << words(16, {{9, 7}}) << 0 << "FLG2_D54_MFLG2MastRq" << 7.0;
        // Age 9999 still counts as fresh and 10000 as stale. A stale port forces the
        // multiple-operation flag to 0 even with its data bit set, while the next row shows the
        // port's other signals are still decoded.
        QTest::newRow("multiple operation when fresh") << 2510 << words(16, {{4, 0x0100}}) << 9999 << "multiOpMode_slave1_active" << 1.0;
        QTest::newRow("multiple operation off when stale") << 2510 << words(16, {{4, 0x0700}}) << 10000 << "multiOpMode_slave1_active" << 0.0;
        QTest::newRow("stale port still decoded") << 2510 << words(16, {{4, 0x0700}}) << 10000 << "slave1_LTrvDirFor" << 1.0;
        QTest::newRow("second loco sub-system 19") << 2510 << words(16, {{7, 0x0400}}) << 0 << "LOCO2_SUB_System18_off" << 1.0;
        QTest::newRow("second loco fault number") << 2610 << words(16, {{7, 1234}}) << 0 << "MVB_DDU_Fault2_No_temp" << 1234.0;
        QTest::newRow("life sign F-code 1") << 1700 << words(2, {{0, 42}}) << 0 << "HBB2_05_XMVBLifeSig" << 42.0;
    }

    void rawSignal()
    {
        QFETCH(int, port);
        QFETCH(Words, data);
        QFETCH(int, age);
        QFETCH(QString, signal);
        QFETCH(double, expected);
        // Built once and reused across all rows.
        static const auto all = byName(kRawSignals);
        // Fails with the signal's name when a row names a signal that is not in the raw-signal
        // table.
        QVERIFY2(all.contains(signal), qPrintable(signal));

        m_emulator->publish(port, data, age);
        cycle();
        // The lock is held while the decoded store is read.
        StoreLock lock;
        QCOMPARE(all.value(signal).get(), expected);
    }

    void portAge_data()
    {
        QTest::addColumn<int>("age");
        QTest::newRow("fresh") << 9999;
        QTest::newRow("stale") << 10000;
        QTest::newRow("never updated") << 65535;
    }

    void portAge()
    {
        QFETCH(int, age);
        m_emulator->publish(3100, words(16, {{6, 4096}}), age);
        m_emulator->publish(3200, words(16), age);
        cycle();
        StoreLock lock;
        // The age is stored as given, including 65535 for a port that was never updated.
        QCOMPARE(int(freshness_3100), age);
        QCOMPARE(int(freshness_3200), age);
        // 4096 counts at scale 100 gives 100 for all three ages, so staleness does not clear this
        // analog value.
        QCOMPARE(FLG1_D21_XU_Battery, 100.0f);
    }

    void failedReadDecodesZero()
    {
        m_emulator->publish(3900, words(8, {{1, 4096}}));
        cycle();
        QCOMPARE(BUR1_D73_XUUN, 100.0f);
        // A read error on the port makes the next cycle decode it as all zeros and record its age
        // as 65535, the same as never updated.
        m_emulator->setPortError(3900, 0x0001);
        cycle();
        StoreLock lock;
        QCOMPARE(BUR1_D73_XUUN, 0.0f);
        QCOMPARE(int(freshness_3900), 65535);
        // Clears the error so later tests can read port 3900 again.
        m_emulator->setPortError(3900, 0);
    }

    void vcuMakerForced()
    {
        Selected_VCU_Type = 5;
        cycle();
        // A VCU type of 5 comes back as 3 after one cycle.
        QCOMPARE(Selected_VCU_Type.load(), 3);
    }

    // --- Display telegram ------------------------------------------------------------

    void telegramPulse_data()
    {
        QTest::addColumn<int>("cab");
        QTest::addColumn<QStringList>("pressed");
        QTest::addColumn<QList<int>>("pressCycles");
        QTest::addColumn<int>("word");
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("cyclesOn");

        // Acknowledge puts 0x0100 in word 0 for 11 cycles, and the other event-list pulses last
        // 10.
        QTest::newRow("acknowledge cab 1") << 1 << QStringList{"ack"} << QList<int>{0} << 0 << 0x0100 << 11;
        QTest::newRow("acknowledge again mid-pulse") << 1 << QStringList{"ack", "ack"} << QList<int>{0, 5} << 0 << 0x0100 << 11;
        QTest::newRow("event list up cab 2") << 2 << QStringList{"up"} << QList<int>{0} << 0 << 0x0200 << 10;
        QTest::newRow("event list bottom") << 1 << QStringList{"bottom"} << QList<int>{0} << 0 << 0x1000 << 10;
        // Up (0x0200) and top (0x0800) pulse together and OR into 0x0A00.
        QTest::newRow("up and top together") << 1 << QStringList{"up", "top"} << QList<int>{0, 0} << 0 << 0x0A00 << 10;
        QTest::newRow("inching up pressed twice") << 1 << QStringList{"inchUp", "inchUp"} << QList<int>{0, 5} << 2 << 0x0100 << 15;
        QTest::newRow("inching down cab 2") << 2 << QStringList{"inchDown"} << QList<int>{0} << 2 << 0x0200 << 10;
    }

    void telegramPulse()
    {
        QFETCH(int, cab);
        QFETCH(QStringList, pressed);
        QFETCH(QList<int>, pressCycles);
        QFETCH(int, word);
        QFETCH(int, bits);
        QFETCH(int, cyclesOn);
        // Cab 1 sends the telegram on port 3015 and cab 2 on port 3201.
        const quint16 port = cab == 1 ? 3015 : 3201;
        clearPulses();
        Selected_CAB_Type = cab;
        // One cycle with the new cab before any press, so the press loop starts from an idle
        // telegram.
        cycle();

        QList<int> sent;
        // Twenty cycles cover the longest pulse in the rows (15) plus the cycles after it drops.
        for (int n = 0; n < 20; ++n) {
            // Presses for cycle n are applied before that cycle runs, so a press at n = 0 already
            // shows in the first telegram.
            for (int p = 0; p < pressed.size(); ++p) {
                if (pressCycles[p] == n)
                    press(pressed[p]);
            }
            cycle();
            const QVector<quint16> telegram = m_emulator->sourceWords(port);
            // The telegram always has four words, and word 3 stays 0.
            QCOMPARE(telegram.size(), 4);
            QCOMPARE(telegram[3], quint16(0));
            sent.append(telegram[word]);
        }
        QList<int> expected;
        for (int n = 0; n < 20; ++n)
            expected.append(n < cyclesOn ? bits : 0);
        QCOMPARE(sent, expected);
        // Once its pulse has ended the acknowledge counter is expected back at 0.
        QCOMPARE(fault_timeout.load(), 0);
        Selected_CAB_Type = 0;
    }

    void telegramWaitsForCab()
    {
        clearPulses();
        Selected_CAB_Type = 0;
        cycle();   // hands the port a cab sent on before back to the bus
        MVB_Fault_ACK = true;
        // Clears the counts so the checks below see only the two cycles with no cab.
        m_emulator->resetStatistics();
        cycle();
        cycle();
        QCOMPARE(m_emulator->commandCount(MvbcEmulator::CommandKind::Write, 0), 0);
        for (const auto &c : m_emulator->commandLog())
            QVERIFY(c.kind != MvbcEmulator::CommandKind::Write);
        // With no cab the acknowledge stays pending instead of being consumed.
        QVERIFY(MVB_Fault_ACK);

        Selected_CAB_Type = 1;
        int on = 0;
        for (int n = 0; n < 13; ++n) {
            cycle();
            on += m_emulator->sourceWords(3015).value(0) == 0x0100;
        }
        // Once cab 1 is selected the pending acknowledge is sent, on for 11 of the next 13 cycles.
        QCOMPARE(on, 11);
        Selected_CAB_Type = 0;
    }

    void presentScreen_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("sent");
        QTest::newRow("inching") << 15 << 15;
        QTest::newRow("no information screen") << 0 << 0;
        // Only the low 16 bits are sent, so 0x10005 goes out as 5.
        QTest::newRow("low 16 bits") << 0x10005 << 5;
    }

    void presentScreen()
    {
        QFETCH(int, screen);
        QFETCH(int, sent);
        clearPulses();
        Selected_CAB_Type = 2;
        MVB_Present_Screen = screen;
        cycle();
        // The screen number is word 1 of the cab 2 telegram.
        QCOMPARE(int(m_emulator->sourceWords(3201).value(1)), sent);
        MVB_Present_Screen = 0;
        Selected_CAB_Type = 0;
    }

    // --- Remote I/O ------------------------------------------------------------------

    void remoteIoDigital_data()
    {
        QTest::addColumn<int>("port");
        QTest::addColumn<Words>("data");
        QTest::addColumn<int>("age");
        QTest::addColumn<QString>("array");
        QTest::addColumn<QList<int>>("expected");   // all entries of the array

        // Builds a list of zeros with one entry set to value; an entry of -1 leaves every entry at
        // 0.
        auto only = [](int size, int entry, int value = 1) {
            QList<int> l(size, 0);
            if (entry >= 0)
                l[entry] = value;
            return l;
        };
        // RIOM arrays take bus bit n as entry n, while BRIO arrays go most significant bit first
        // (0x8000 is entry 0, 0x0001 is entry 15), and word 1 continues at entry 16.
        QTest::newRow("RIOM bus bit 0") << 2510 << words(16, {{0, 0x0100}}) << 0 << "RIOM1_Input" << only(32, 0);
        QTest::newRow("RIOM bus bit 8") << 2510 << words(16, {{0, 0x0001}}) << 0 << "RIOM1_Input" << only(32, 8);
        // 0x0080 is bus bit 15 of word 1, so it lands on entry 16 + 15 = 31.
        QTest::newRow("RIOM word 1") << 2520 << words(16, {{1, 0x0080}}) << 0 << "RIOM2_Input" << only(32, 31);
        QTest::newRow("BRIO msb first") << 2500 << words(16, {{0, 0x8000}}) << 0 << "BRIO1_Input" << only(32, 0);
        QTest::newRow("BRIO lsb last") << 2500 << words(16, {{0, 0x0001}}) << 0 << "BRIO1_Input" << only(32, 15);
        QTest::newRow("BRIO word 1") << 2502 << words(16, {{1, 0x8000}}) << 0 << "BRIO2_Input" << only(32, 16);
        // BRIO output bit 3 lands on entry 15 - 3 = 12, while bit 2 would be entry 13, which a
        // fresh port does not write.
        QTest::newRow("BRIO1 output bit 3") << 2501 << words(16, {{0, 0x0008}}) << 0 << "BRIO1_Output" << only(16, 12);
        QTest::newRow("BRIO1 output bit 2 unused") << 2501 << words(16, {{0, 0x0004}}) << 0 << "BRIO1_Output" << only(16, -1);
        // RIOM2 output has 15 entries, so bus bit 15 has no entry and bus bit 14 (0x0040) is entry
        // 14.
        QTest::newRow("RIOM2 output bus bit 15 unused") << 2620 << words(16, {{0, 0x0080}}) << 0 << "RIOM2_Output" << only(15, -1);
        QTest::newRow("RIOM2 output bus bit 14") << 2620 << words(16, {{0, 0x0040}}) << 0 << "RIOM2_Output" << only(15, 14);
        QTest::newRow("fresh at 9999") << 2503 << words(16, {{0, 0x8000}}) << 9999 << "BRIO2_Output" << only(16, 0);
        // A stale port sets every entry to 2, whatever the data; age 65535 counts as stale too.
        QTest::newRow("stale at 10000") << 2610 << words(16, {{0, 0xFFFF}}) << 10000 << "RIOM1_Output" << QList<int>(16, 2);
        QTest::newRow("stale input") << 2500 << words(16) << 65535 << "BRIO1_Input" << QList<int>(32, 2);
    }

    void remoteIoDigital()
    {
        QFETCH(int, port);
        QFETCH(Words, data);
        QFETCH(int, age);
        QFETCH(QString, array);
        QFETCH(QList<int>, expected);
        // Each name maps to the array and the number of entries compared. An unknown name yields a
        // null pointer, so rows must use these keys.
        static const QHash<QString, QPair<int *, int>> arrays = {
            {"RIOM1_Input", {MVB_DDU_RIOM1_Input, 32}}, {"RIOM1_Output", {MVB_DDU_RIOM1_Output, 16}},
            {"RIOM2_Input", {MVB_DDU_RIOM2_Input, 32}}, {"RIOM2_Output", {MVB_DDU_RIOM2_Output, 15}},
            {"BRIO1_Input", {MVB_DDU_BRIO1_Input, 32}}, {"BRIO1_Output", {MVB_DDU_BRIO1_Output, 16}},
            {"BRIO2_Input", {MVB_DDU_BRIO2_Input, 32}}, {"BRIO2_Output", {MVB_DDU_BRIO2_Output, 16}},
        };
        m_emulator->publish(2501, words(16));   // entries 13-15 of BRIO1 only change when stale
        cycle();
        m_emulator->publish(port, data, age);
        cycle();
        StoreLock lock;
        const auto a = arrays.value(array);
        QList<int> actual;
        for (int e = 0; e < a.second; ++e)
            actual.append(a.first[e]);
        // For a fresh BRIO1 output only entries 0 to 12 are checked; entries 13 to 15 keep the
        // value from an earlier stale cycle, so they are taken from the actual array.
        if (array == QLatin1String("BRIO1_Output") && age <= 9999)
            expected = expected.mid(0, 13) + actual.mid(13);
        QCOMPARE(actual, expected);
    }

    void brioOutputKeepsNoDataAboveEntry12()
    {
        // The stale publication sets all 16 entries to 2, and the fresh 0xFFFF that follows sets
        // entries 0 to 12 to 1 but leaves 13 to 15 at 2.
        m_emulator->publish(2501, words(16, {{0, 0xFFFF}}), 10000);
        cycle();
        m_emulator->publish(2501, words(16, {{0, 0xFFFF}}), 0);
        cycle();
        StoreLock lock;
        QCOMPARE(MVB_DDU_BRIO1_Output[12], 1);
        QCOMPARE(MVB_DDU_BRIO1_Output[13], 2);
        QCOMPARE(MVB_DDU_BRIO1_Output[15], 2);
    }

    void remoteIoText_data()
    {
        QTest::addColumn<int>("port");
        QTest::addColumn<Words>("data");
        QTest::addColumn<int>("age");
        QTest::addColumn<QStringList>("expected");
        // 2048 counts at 100 per 4096 gives "50.00", and 65535 gives 1599.9756, shown as
        // "1599.98".
        QTest::newRow("RIOM1 inputs words 2 and 3") << 2510 << words(16, {{2, 2048}, {3, 65535}}) << 0 << QStringList{"50.00", "1599.98"};
        // A single count gives 100 / 4096 ≈ 0.024, shown as "0.02".
        QTest::newRow("RIOM1 outputs words 1 to 4") << 2610 << words(16, {{1, 4096}, {4, 1}}) << 0 << QStringList{"100.00", "0.00", "0.00", "0.02"};
        QTest::newRow("BRIO1 input word 5") << 2500 << words(16, {{5, 1024}}) << 0 << QStringList{"25.00"};
        QTest::newRow("BRIO2 output word 2") << 2503 << words(16, {{2, 1024}}) << 0 << QStringList{"25.00"};
        QTest::newRow("stale") << 2520 << words(16, {{2, 1024}}) << 10000 << QStringList{"????", "????"};
    }

    void remoteIoText()
    {
        QFETCH(int, port);
        QFETCH(Words, data);
        QFETCH(int, age);
        QFETCH(QStringList, expected);
        // Each port maps to its array of texts; only the first expected.size() entries are
        // compared.
        static const QHash<int, QString *> texts = {
            {2510, MVB_DDU_RIOM1_InAnalg}, {2610, MVB_DDU_RIOM1_OutAnalg}, {2520, MVB_DDU_RIOM2_InAnalg},
            {2500, MVB_DDU_BRIO1_InAnalg}, {2503, MVB_DDU_BRIO2_OutAnalg},
        };
        m_emulator->publish(port, data, age);
        cycle();
        StoreLock lock;
        QStringList actual;
        for (int t = 0; t < expected.size(); ++t)
            actual.append(texts.value(port)[t]);
        QCOMPARE(actual, expected);
    }

    // --- Event records ---------------------------------------------------------------

    void eventRecords()
    {
        // Each event record takes four words. Word 0 is record 0's event number, word 1 splits
        // into device number (high byte 0x12) and fault number (low byte 0x34), and words 2 and 3
        // are the two date-time words. So word 5 fills record 1's device and fault numbers and
        // word 12 is record 3's event number.
        m_emulator->publish(2650, words(16, {{0, 1}, {1, 0x1234}, {2, 2}, {5, 0xFF00}, {12, 9}}), 9999);
        cycle();
        {
            StoreLock lock;
            QCOMPARE(DDU_RAW_DATA[0].event_number_raw, 1);
            QCOMPARE(DDU_RAW_DATA[0].device_number, 0x12);
            QCOMPARE(DDU_RAW_DATA[0].fault_number, 0x34);
            QCOMPARE(DDU_RAW_DATA[0].datetime1, 2);
            QCOMPARE(DDU_RAW_DATA[0].datetime2, 0);
            QCOMPARE(DDU_RAW_DATA[1].device_number, 255);
            QCOMPARE(DDU_RAW_DATA[1].fault_number, 0);
            QCOMPARE(DDU_RAW_DATA[3].event_number_raw, 9);
        }
        // A stale publication of zeros leaves the records as they were, so the values from the
        // fresh cycle are still read back.
        m_emulator->publish(2650, words(16), 10000);
        cycle();
        StoreLock lock;
        QCOMPARE(DDU_RAW_DATA[0].event_number_raw, 1);
        QCOMPARE(DDU_RAW_DATA[3].event_number_raw, 9);
    }
};

BUS_EMULATOR_TEST_MAIN(PortCycleTest)
#include "tst_port_cycle.moc"

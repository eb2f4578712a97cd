// Bring-up of the MVB controller by the driver against the emulated controller: the
// frames and lines of a good start, and each failing register check.

#include "mvb_test_support.h"

#include "mvb_startup.h"
#include "mvbc.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// The opening line of the SIU banner; the MVB banner one below is a different string, so counting
// the MVB banner in a failure's output tells the opening banner from a closing one.
const QString kSiuStars = "*********************************";
const QString kMvbStars = "**********************************";

// Frames of the register set-up before the formatting, as (kind, address, value).
struct Frame {
    Kind kind;
    int address;
    int value;
};

// Compared entry by entry with the first commands of the log after a good bring-up; each read
// carries the value the emulator answered, so both order and readback values are pinned.
const Frame kRegisterSetUp[] = {
    {Kind::Write, 0xFF80, 0x0700}, // reset
    {Kind::Read, 0x3F80, 0x0700},  {Kind::Write, 0x3F80, 0x0701}, // configure mode
    {Kind::Read, 0x3F80, 0x0701},
    {Kind::Read, 0x3F84, 0x9080},  {Kind::Write, 0x3F84, 0x9082}, // 64 KB memory
    {Kind::Read, 0xFF80, 0x0701},  {Kind::Write, 0xFF80, 0x0705},
    {Kind::Read, 0xFF80, 0x0705},  {Kind::Read, 0xFF84, 0x9082},
};

// Compared with the last commands of the same log, counted from its end, so the formatting in
// between can vary in order without breaking this check.
const Frame kAfterFormatting[] = {
    {Kind::Read, 0xFFD8, 0x0000},  {Kind::Write, 0xFFD8, 0x0000}, // device address 0
    {Kind::Read, 0xFFDC, 0x0000},  {Kind::Write, 0xFFDC, 0x0094},
    {Kind::Read, 0xFF80, 0x0705},  {Kind::Write, 0xFF80, 0x0707}, // full operation
};

// Only writes of zero inside the inclusive range are kept, in log order and with repeats, so an
// address zeroed twice or out of order makes the comparison with expectedAddresses fail; nonzero
// writes in the range are ignored.
QVector<int> writtenAddresses(const QVector<Command> &log, int from, int to)
{
    QVector<int> addresses;
    for (const Command &command : log) {
        if (command.kind == Kind::Write && command.address >= from && command.address <= to && command.value == 0)
            addresses.append(command.address);
    }
    return addresses;
}

// Walks even addresses only, since memory is word-addressed: 0x0000..0x1FFE yields 4096 addresses,
// and 0xC000..0xDFFE filtered to offsets 0 and 2 of each 16 bytes yields 512 blocks times 2, that
// is 1024.
QVector<int> expectedAddresses(int from, int to, bool (*selected)(int))
{
    QVector<int> addresses;
    for (int address = from; address <= to; address += 2) {
        if (selected(address))
            addresses.append(address);
    }
    return addresses;
}

// Puts the line back to the settings of a fresh terminal. A pseudo-terminal drops the
// parity bit, and the C library then reports a second configuration in 8O1 that
// changes nothing else as failed.
void restLine(const QString &path)
{
    // Opens the slave terminal itself, not the driver's handle, so the settings apply to whatever
    // opens the line next.
    const int fd = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    QVERIFY(fd >= 0);
    termios line{};
    tcgetattr(fd, &line);
    cfmakeraw(&line);
    cfsetspeed(&line, B38400);
    // The reset must take, or the following bring-up would start from the settings the previous
    // test left.
    QCOMPARE(tcsetattr(fd, TCSANOW, &line), 0);
    ::close(fd);
}

} // namespace

// One emulator is shared by every slot and QTest runs the slots in declaration order, so
// controller state such as full operation carries from one test into the next; only faults,
// overrides and the EMD flag are reset between tests.
class MvbSetupTest : public QObject
{
    Q_OBJECT

public:
    // The emulator is owned by main in MVB_EMULATOR_TEST_MAIN and outlives this object.
    explicit MvbSetupTest(MvbcEmulator *emulator) : m_emulator(emulator) {}

private slots:
    void cleanup();

    void successfulStart();
    void esdMode();
    void failures_data();
    void failures();
    void activationFailure();
    void noActivationAfterFailedInit();
    void deviceAddress();
    void sinkTimeSupervision_data();
    void sinkTimeSupervision();

private:
    MvbcEmulator *m_emulator;
};

// Runs after every test function, so a fault or override that a failing row never consumed cannot
// leak into the next row.
void MvbSetupTest::cleanup()
{
    m_emulator->clearFaults();
    m_emulator->clearReadOverrides();
    MVB_Enable_EMD = true;
}

void MvbSetupTest::successfulStart()
{
    DebugLines lines;
    QCOMPARE(mvb_bringUp(), 0);
    QCOMPARE(lines.lines(), QStringList({kSiuStars, "SIU:Initializing UART...", "SIU:Success!", kSiuStars, kMvbStars,
                                         "MVB: Initializing MVB_v2.1.1...", "MVB: Formatting PIT...",
                                         "MVB: Formatting PCS...", "MVB: MVBC set to EMD Mode!!",
                                         "MVB: Formatting LA-DA...", "MVB: OK!!", kMvbStars}));
    QVERIFY(m_emulator->isFullOperation());
    QVERIFY(m_emulator->is64KbMode());
    // Digits 2, 1 and 1 give 2*100 + 1*10 + 1 = 211, the same version the banner prints as
    // MVB_v2.1.1.
    QCOMPARE(int(mvb_major_version * 100 + mvb_minor_version * 10 + mvb_build_number), 211);

    const QVector<Command> log = m_emulator->commandLog();
    const int head = int(std::size(kRegisterSetUp));
    const int tail = int(std::size(kAfterFormatting));
    // Head, then 4096 PIT zero writes, 1024 PCS zero writes, the decoder read and write, 4096
    // data-area zero writes, then tail; one command more or less anywhere fails here.
    QCOMPARE(log.size(), head + 4096 + 1024 + 2 + 4096 + tail);
    for (int i = 0; i < head; ++i) {
        QCOMPARE(int(log[i].kind), int(kRegisterSetUp[i].kind));
        QCOMPARE(int(log[i].address), kRegisterSetUp[i].address);
        QCOMPARE(int(log[i].value), kRegisterSetUp[i].value);
    }
    for (int i = 0; i < tail; ++i) {
        const Command &command = log[log.size() - tail + i];
        QCOMPARE(int(command.kind), int(kAfterFormatting[i].kind));
        QCOMPARE(int(command.address), kAfterFormatting[i].address);
        QCOMPARE(int(command.value), kAfterFormatting[i].value);
    }
    QCOMPARE(writtenAddresses(log, 0x0000, 0x1FFE), expectedAddresses(0x0000, 0x1FFE, [](int) { return true; }));
    QCOMPARE(writtenAddresses(log, 0xC000, 0xDFFE),
             expectedAddresses(0xC000, 0xDFFE, [](int a) { return a % 16 == 0 || a % 16 == 2; }));
    // The range checked reaches 0x7FFE but only 0x4000..0x5FFE is expected, so no zero write may
    // touch 0x6000 and above.
    QCOMPARE(writtenAddresses(log, 0x4000, 0x7FFE), expectedAddresses(0x4000, 0x5FFE, [](int) { return true; }));
    // The decoder is set between the PCS and the data-area formatting.
    const int decoderWrite = head + 4096 + 1024 + 1;
    QCOMPARE(int(log[decoderWrite - 1].address), 0xFF88);
    QCOMPARE(int(log[decoderWrite].address), 0xFF88);
    QCOMPARE(int(log[decoderWrite].value), 0x6020);
    // Leaves an empty log and zeroed counters for the next test.
    m_emulator->resetStatistics();
}

void MvbSetupTest::esdMode()
{
    // Selects ESD mode; cleanup sets the flag back to true.
    MVB_Enable_EMD = false;
    m_emulator->resetStatistics();
    DebugLines lines;
    QCOMPARE(mvb_init(), INTEGER8(0));
    const QStringList printed = lines.lines();
    const int pcs = printed.indexOf("MVB: Formatting PCS...");
    // Greater than zero rather than at least zero, since the banner always precedes this line and
    // indexOf gives -1 when it is missing.
    QVERIFY(pcs > 0);
    QCOMPARE(printed.mid(pcs + 1, 2), QStringList({"MVB: MVBC set to ESD Mode!!", "MVB: Formatting LA-DA..."}));
    // In ESD mode the decoder register is neither read nor written.
    QCOMPARE(m_emulator->commandCount(Kind::Any, 0xFF88), 0);
}

void MvbSetupTest::failures_data()
{
    QTest::addColumn<int>("overrideAddress");
    QTest::addColumn<int>("overrideValue");
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("faultKind");
    QTest::addColumn<int>("faultAddress");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("formats");
    // -1 marks a column as unused; a row either pins one register's readback or refuses exactly
    // one command, never both.
    const int none = -1;
    const int nak = int(Fault::Nak);
    const int read = int(Kind::Read);
    const int write = int(Kind::Write);
    QTest::newRow("reset refused") << none << 0 << nak << write << 0xFF80
                                   << "MVB: Set MVB to reset mode failed!!" << false;
    QTest::newRow("configure mode read refused") << none << 0 << nak << read << 0x3F80
                                                 << "MVB: Setting MVBC to configure mode failed!!" << false;
    QTest::newRow("configure mode write refused") << none << 0 << nak << write << 0x3F80
                                                  << "MVB: Setting MVBC to configure mode failed!!" << false;
    QTest::newRow("SCR stays in reset") << 0x3F80 << 0x0700 << none << 0 << 0
                                        << "MVB: MVBC not set to configure mode!!" << false;
    QTest::newRow("64 KB refused") << none << 0 << nak << write << 0x3F84
                                   << "MVB: Setting MVBC to 64KB failed!!" << false;
    QTest::newRow("64 KB SCR refused") << none << 0 << nak << read << 0xFF80
                                       << "MVB: Memory mode changed.Setting MVBC to configure mode failed!!" << false;
    QTest::newRow("64 KB SCR wrong") << 0xFF80 << 0x0701 << none << 0 << 0
                                     << "MVB: 64KB memory.SCR not set!!" << false;
    QTest::newRow("MCR wrong") << 0xFF84 << 0x9080 << none << 0 << 0 << "MVB: MCR not set!!" << false;
    // The only row with formats true: the decoder is configured after the PIT and PCS formatting,
    // so address 0x0000 has been zeroed by then.
    QTest::newRow("decoder refused") << none << 0 << nak << write << 0xFF88
                                     << "MVB: Configuration of Decoder failed!!" << true;
}

void MvbSetupTest::failures()
{
    QFETCH(int, overrideAddress);
    QFETCH(int, overrideValue);
    QFETCH(int, fault);
    QFETCH(int, faultKind);
    QFETCH(int, faultAddress);
    QFETCH(QString, line);
    QFETCH(bool, formats);
    if (overrideAddress >= 0)
        m_emulator->setReadOverride(quint16(overrideAddress), quint16(overrideValue));
    if (fault >= 0)
        m_emulator->injectFault(Fault(fault), 1, Kind(faultKind), faultAddress);
    m_emulator->resetStatistics();
    DebugLines lines;
    QCOMPARE(mvb_init(), INTEGER8(-1));
    const QStringList printed = lines.lines();
    // The error message must be the last line, so the driver stops printing right after the failed
    // check.
    QCOMPARE(printed.last(), line);
    QVERIFY(!printed.contains("MVB: OK!!"));
    // One MVB banner only: the closing banner is never printed on failure.
    QCOMPARE(printed.count(kMvbStars), 1);
    // One zero write to 0x0000 means the PIT formatting ran; rows that fail earlier must leave it
    // untouched.
    QCOMPARE(m_emulator->commandCount(Kind::Write, 0x0000) == 1, formats);
    QCOMPARE(printed.contains("MVB: Formatting LA-DA..."), false);
}

void MvbSetupTest::activationFailure()
{
    QCOMPARE(mvb_init(), INTEGER8(0));
    // The activation reads the SCR before writing full operation, as the tail of the good start
    // shows, so refusing that read stops it before the write.
    m_emulator->injectFault(Fault::Nak, 1, Kind::Read, 0xFF80);
    DebugLines lines;
    QCOMPARE(mvb_activate(), INTEGER8(-1));
    QCOMPARE(lines.lines(), QStringList({"MVB: MVB to full-op failed!!"}));
    QVERIFY(!m_emulator->isFullOperation());
    // The fault was for one command only, so a second attempt succeeds without a new init.
    QCOMPARE(mvb_activate(), INTEGER8(0));
    QVERIFY(m_emulator->isFullOperation());
}

void MvbSetupTest::noActivationAfterFailedInit()
{
    // The driver configures the line again, as a display would after a restart.
    restLine(m_emulator->slavePath());
    // Pins the SCR readback to 0x0700 so the configure-mode check fails during bring-up.
    m_emulator->setReadOverride(TM_SCR_OR, 0x0700);
    m_emulator->resetStatistics();
    QCOMPARE(mvb_bringUp(), -1);
    QVERIFY(!m_emulator->isFullOperation());
    QCOMPARE(m_emulator->commandCount(Kind::Any, TM_DAOR), 0);
    // Full operation writes 0x0707, whose two low bits are both set; 0x0705 has only bit 0 set, so
    // this rules out the full-operation write and allows the earlier set-up writes.
    for (const auto &write : commandsOf(m_emulator->commandLog(), Kind::Write))
        QVERIFY(write.first != TM_SCR || (write.second & 0x0003) != 0x0003);
}

void MvbSetupTest::deviceAddress()
{
    m_emulator->resetStatistics();
    // 256 is refused before any exchange, so the range check precedes all line traffic.
    QCOMPARE(mvb_setDeviceAddress(256), INTEGER8(-1));
    QCOMPARE(m_emulator->counters().exchanges, quint64(0));
    QCOMPARE(mvb_setDeviceAddress(255), INTEGER8(0));
    QCOMPARE(commandsOf(m_emulator->commandLog(), Kind::Write),
             (QVector<QPair<int, int>>{{0xFFD8, 0x00FF}, {0xFFDC, 0x0094}}));
    QCOMPARE(mvb_getDeviceAddress(), UNSIGNED16(0));

    // A refused write of the device address register makes the setter fail.
    m_emulator->injectFault(Fault::Nak, 1, Kind::Write, 0xFFD8);
    QCOMPARE(mvb_setDeviceAddress(0), INTEGER8(-1));
}

void MvbSetupTest::sinkTimeSupervision_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("docks");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("written");
    // The written word keeps the dock count in its low ten bits: 8 gives 0x1008, 1023 gives 0x03FF
    // under 0x9000; 1024 needs an eleventh bit and is refused.
    QTest::newRow("1 ms, 8 docks") << int(TM_STSR_INTERVAL_1MS) << 8 << 0 << 0x1008;
    QTest::newRow("256 ms, 1023 docks") << int(TM_STSR_INTERVAL_256MS) << 1023 << 0 << 0x93FF;
    QTest::newRow("too many docks") << int(TM_STSR_INTERVAL_1MS) << 1024 << -1 << -1;
    // A written value of -1 means no write at all is expected.
    QTest::newRow("interval beyond 256 ms") << int(TM_STSR_INTERVAL_MAX) << 4 << -1 << -1;
}

void MvbSetupTest::sinkTimeSupervision()
{
    QFETCH(int, interval);
    QFETCH(int, docks);
    QFETCH(int, result);
    QFETCH(int, written);
    m_emulator->resetStatistics();
    QCOMPARE(int(mvb_configureSTSR(TM_STSR_INTERVAL(interval), UNSIGNED16(docks))), result);
    const auto writes = commandsOf(m_emulator->commandLog(), Kind::Write);
    if (written < 0)
        QVERIFY(writes.isEmpty());
    else
        QCOMPARE(writes, (QVector<QPair<int, int>>{{0xFF8C, written}}));
}

// main starts the emulator and sets DDU_SIU_DEVICE before the test object exists, so the driver
// reads the emulator's terminal path.
MVB_EMULATOR_TEST_MAIN(MvbSetupTest)
#include "mvb_setup_test.moc"

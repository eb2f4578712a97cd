// The bus through faults of its link: a controller that stays silent, answers short or
// late ends the cycle at once with every port stale, and the next cycle brings the
// values back; a NAK or a port's error bits stay a refusal of that one port; a line that
// hangs up is reopened, one try a second without spinning, and a new controller on the
// same path is set up and read; so is a line whose set-up failed at start.

#include "bus_shared.h"
#include "bus_test_support.h"
#include "lmvf_ext.h"
#include "mvb_monitor.h"
#include "mvb_startup.h"
#include "mvb_thread.h"
#include "mvbc.h"
#include "mvbc_emulator.h"
#include "mvbvar_ext.h"
#include "scenario.h"
#include "store_lock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <climits>
#include <ctime>
#include <memory>

#include <unistd.h>

using Fault = MvbcEmulator::Fault;
using Kind = MvbcEmulator::CommandKind;

// How the set-up at start fails.
enum class StartFault { NoDevice, NotATerminal, SilentController };
Q_DECLARE_METATYPE(StartFault)

namespace {

// Port 3700 is read sixth in the cycle; 2503 last.
constexpr quint16 kFaultyPort = 3700;

bool everyValueStale()
{
    StoreLock lock;
    return MVB_DDU_Battery_String == QLatin1String("????") && MVB_DDU_UPRIM_String == QLatin1String("????")
           && freshness_3100 == 65535 && freshness_3700 == 65535 && freshness_1700 == 65535
           && Telegram_Details[0].freshness == 65535;
}

bool valuesLive()
{
    StoreLock lock;
    return MVB_DDU_Battery_String != QLatin1String("????") && freshness_3100 < 10000 && freshness_1700 < 10000;
}

// A controller set up again and read once.
bool controllerBack(const MvbcEmulator &controller)
{
    return waitWhileExchanging(controller, [] { return MVB_HW_Enable == 0 && valuesLive(); });
}

double processCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

// Counts the debug lines equal to one text while it lives; lines come from any thread.
class LineCounter
{
public:
    explicit LineCounter(const QString &line)
    {
        text() = line;
        count() = 0;
        m_previous = qInstallMessageHandler(collect);
    }
    ~LineCounter() { qInstallMessageHandler(m_previous); }
    int seen() const { return count(); }

private:
    static QString &text()
    {
        static QString line;
        return line;
    }
    static std::atomic<int> &count()
    {
        static std::atomic<int> lines{0};
        return lines;
    }
    static void collect(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        if (message == text())
            ++count();
    }
    QtMessageHandler m_previous = nullptr;
};

} // namespace

class LinkFaultsTest : public QObject
{
    Q_OBJECT

public:
    LinkFaultsTest(MvbcEmulator *emulator, const QString &link) : m_emulator(emulator), m_link(link) {}

private slots:
    void initTestCase();
    void init();
    void linkFaultEndsTheCycle_data();
    void linkFaultEndsTheCycle();
    void refusalStaysWithItsPort_data();
    void refusalStaysWithItsPort();
    void silenceWithoutSpinning();
    void lostLineIsReopened();
    void failedStartIsSetUpAgain_data();
    void failedStartIsSetUpAgain();

private:
    quint64 exchangeOf(quint16 address) const;
    // The PCS entry of a configured port: the first exchange of each of its reads.
    quint16 pcsEntry(quint16 port) const { return static_cast<quint16>(0xC000 + 8 * m_emulator->portIndex(port)); }

    MvbcEmulator *m_emulator;
    QString m_link;
    Mvb_Thread m_thread;   // its cycle is run directly, except where the thread runs
};

void LinkFaultsTest::initTestCase()
{
    {
        StoreLock lock;
        Telegram_Details[0] = {3900, 0, 3, 0, 0};
        port_buffer_count = 1;
    }
    Max_Freshness = 10000;
    Selected_CAB_Type = 1;
    publishScenarioStep(*m_emulator, 10.0);
    m_thread.busCycle();   // configures every port
    QVERIFY(valuesLive());
}

void LinkFaultsTest::init()
{
    m_emulator->clearFaults();
    m_emulator->setSplitPauseMs(20);
    publishScenarioStep(*m_emulator, 10.0);
    m_emulator->resetStatistics();
}

quint64 LinkFaultsTest::exchangeOf(quint16 address) const
{
    for (const MvbcEmulator::Command &c : m_emulator->commandLog())
        if (c.address == address)
            return c.exchange;
    return 0;
}

void LinkFaultsTest::linkFaultEndsTheCycle_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<int>("pauseMs");
    QTest::newRow("silence") << Fault::Silence << 0;
    QTest::newRow("short answer") << Fault::ShortAnswer << 0;
    QTest::newRow("late answer") << Fault::SplitAnswer << 1500;
}

// The cycle that meets the fault publishes at once, every port of it stale, and tries no
// read after the faulty exchange; once the link answers again the values return.
void LinkFaultsTest::linkFaultEndsTheCycle()
{
    QFETCH(Fault, fault);
    QFETCH(int, pauseMs);
    if (pauseMs)
        m_emulator->setSplitPauseMs(pauseMs);
    m_emulator->injectFault(fault, 1, Kind::Read, pcsEntry(kFaultyPort));
    m_thread.busCycle();

    QVERIFY(everyValueStale());
    const quint64 faulty = exchangeOf(pcsEntry(kFaultyPort));
    QVERIFY(faulty > 0);
    const QVector<MvbcEmulator::Command> log = m_emulator->commandLog();
    QVERIFY(std::none_of(log.begin(), log.end(), [faulty](const auto &c) { return c.exchange > faulty; }));

    // A late answer's bytes may still garble the first exchange of the next cycle.
    bool live = false;
    for (int cycle = 0; cycle < 3 && !live; ++cycle) {
        m_thread.busCycle();
        live = valuesLive();
    }
    QVERIFY(live);
}

void LinkFaultsTest::refusalStaysWithItsPort_data()
{
    QTest::addColumn<bool>("errorBits");
    QTest::newRow("NAK") << false;
    QTest::newRow("error bits") << true;
}

// A refusal is an answer: that one port is stale, the cycle reads all the others.
void LinkFaultsTest::refusalStaysWithItsPort()
{
    QFETCH(bool, errorBits);
    if (errorBits)
        m_emulator->setPortError(kFaultyPort, 0x0001);
    else
        m_emulator->injectFault(Fault::Nak, 1, Kind::Read, pcsEntry(kFaultyPort));
    m_thread.busCycle();
    StoreLock lock;
    QCOMPARE(int(freshness_3700), 65535);
    QVERIFY(freshness_3710 < 10000);
    QVERIFY(freshness_1700 < 10000);
    QVERIFY(m_emulator->commandCount(Kind::Read, pcsEntry(2503)) > 0);
    QVERIFY(Telegram_Details[0].freshness < 10000);
}

// With the controller silent the running thread publishes stale values and tries one
// exchange a second; its values come back when the controller answers again.
void LinkFaultsTest::silenceWithoutSpinning()
{
    MVB_HW_Enable = 0;
    Mvb_Thread thread;
    thread.start();
    QVERIFY(QTest::qWaitFor(valuesLive, kHangMs));
    m_emulator->injectFault(Fault::Silence, INT_MAX);
    QVERIFY(QTest::qWaitFor(everyValueStale, kHangMs));
    const quint64 exchanges = m_emulator->counters().exchanges;
    const int life = DDU_MVB_Thread_Life;
    QVERIFY(m_emulator->waitFor([&] { return m_emulator->counters().exchanges >= exchanges + 2; }, kHangMs));
    // One exchange, one pass: the thread waits on the line, it does not spin.
    QVERIFY(busPassesSince(life) <= 3);
    m_emulator->clearFaults();
    QVERIFY(QTest::qWaitFor(valuesLive, kHangMs));
}

// The controller goes away with its terminal: the thread closes the line, makes every
// value stale and tries to reopen it once a second, costing next to no processor time;
// a new controller behind the same path is set up and read.
void LinkFaultsTest::lostLineIsReopened()
{
    MVB_HW_Enable = 0;
    Mvb_Thread thread;
    thread.start();
    QVERIFY(QTest::qWaitFor(valuesLive, kHangMs));

    // The device goes with its controller: a link left behind would name a terminal
    // number that any other program's new terminal may take over.
    m_emulator->stop();
    QVERIFY(!QFileInfo(m_link).isSymLink());
    QVERIFY(QTest::qWaitFor([] { return MVB_Line_Lost.load(); }, kHangMs));
    QVERIFY(everyValueStale());
    QCOMPARE(MVB_HW_Enable.load(), -1);

    QElapsedTimer wall;
    wall.start();
    const double cpu = processCpuSeconds();
    QVERIFY(passesMade(2));
    const double cpuShare = (processCpuSeconds() - cpu) / (wall.elapsed() / 1000.0);
    QVERIFY2(cpuShare < 0.3, qPrintable(QStringLiteral("%1 of a core").arg(cpuShare)));
    QVERIFY(MVB_Line_Lost);

    MvbcEmulator replacement;
    QVERIFY(replacement.start());
    publishScenarioStep(replacement, 20.0);
    QVERIFY(replacement.linkTerminal(m_link));
    QVERIFY(controllerBack(replacement));
    QVERIFY(!MVB_Line_Lost);
    QVERIFY(replacement.isFullOperation());
    thread.requestInterruption();
    thread.wait();
}

void LinkFaultsTest::failedStartIsSetUpAgain_data()
{
    QTest::addColumn<StartFault>("fault");
    QTest::addColumn<QString>("failureLine");
    QTest::newRow("no device") << StartFault::NoDevice << "SIU:Open Port failed!";
    QTest::newRow("line not a terminal") << StartFault::NotATerminal << "SIU:Port Configuration failed!";
    QTest::newRow("controller silent") << StartFault::SilentController << "MVB: Set MVB to reset mode failed!!";
}

// A display whose set-up fails at start (a controller that boots later than the display,
// a line that cannot be configured yet) shows every value stale, closes the line and sets
// it up again once a second, printing the failure once, and takes the controller up as
// soon as it answers, without a restart.
void LinkFaultsTest::failedStartIsSetUpAgain()
{
    QFETCH(StartFault, fault);
    QFETCH(QString, failureLine);
    siu_closePort();
    const QByteArray link = QFile::encodeName(m_link);
    ::unlink(link.constData());
    MvbcEmulator late;
    QVERIFY(late.start());
    publishScenarioStep(late, 30.0);
    if (fault == StartFault::NotATerminal) {
        QFile plain(m_link);
        QVERIFY(plain.open(QIODevice::WriteOnly));
    } else if (fault == StartFault::SilentController) {
        late.injectFault(Fault::Silence, INT_MAX);
        QVERIFY(late.linkTerminal(m_link));
    }

    LineCounter failures(failureLine);
    mvb_startUp();
    QCOMPARE(MVB_HW_Enable.load(), -1);
    QVERIFY(MVB_Line_Lost);
    QCOMPARE(si_fileHandler, INTEGER32(-1));
    Mvb_Thread thread;
    thread.publishStale(); // as the window's start does
    thread.start();
    QVERIFY(passesMade(3));
    QVERIFY(everyValueStale());
    QCOMPARE(MVB_HW_Enable.load(), -1);
    if (fault == StartFault::SilentController)
        QVERIFY(late.waitFor([&] { return late.commandCount(Kind::Write, 0xFF80) >= 3; }, kHangMs));

    if (fault == StartFault::SilentController)
        late.clearFaults();
    else
        QVERIFY(late.linkTerminal(m_link));
    QVERIFY(controllerBack(late));
    QVERIFY(!MVB_Line_Lost);
    QVERIFY(late.isFullOperation());
    QCOMPARE(failures.seen(), 1);
    thread.requestInterruption();
    thread.wait();
}

// The driver reads the device path once per process: it is a link the test can point
// at another terminal, as a controller that comes back appears on the board.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    MvbcEmulator emulator;
    if (!dir.isValid() || !emulator.start())
        return 1;
    const QString link = dir.filePath(QStringLiteral("siu"));
    if (!emulator.linkTerminal(link))
        return 1;
    qputenv("DDU_SIU_DEVICE", QFile::encodeName(link));
    MVB_HW_Enable = mvb_bringUp();
    if (MVB_HW_Enable != 0)
        return 1;
    LinkFaultsTest test(&emulator, link);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_link_faults.moc"

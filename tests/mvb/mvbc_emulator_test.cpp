// The emulator itself, driven with raw frames through its terminal: what the driver
// tests rely on (frames, controller model, process data, faults, pacing).

#include "mvb_test_support.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Each int is cut to one char, so only its low 8 bits reach the frame.
QByteArray bytes(std::initializer_list<int> list)
{
    QByteArray result;
    for (int b : list)
        result.append(char(b));
    return result;
}

// The byte address is halved to a word address, split 5/7/3 bits over three bytes with 0xC0 on the
// first, then the value low byte first: 0xFF80 gives word 0x7FC0 and bytes C0 7E 07; bit 0 of the
// address is lost, so 0x4003 and 0x4002 name the same word.
QByteArray writeFrame(quint16 address, quint16 value)
{
    const int word = address >> 1;
    return bytes({0xC0 | (word & 0x1F), (word >> 5) & 0x7F, (word >> 12) & 0x07, value & 0xFF, value >> 8});
}

// Same address encoding as writeFrame with 0xA0 on the first byte and no value; the answer is the
// word low byte first, then 0x06.
QByteArray readFrame(quint16 address)
{
    const int word = address >> 1;
    return bytes({0xA0 | (word & 0x1F), (word >> 5) & 0x7F, (word >> 12) & 0x07});
}

} // namespace

// Every test function gets a fresh emulator and a fresh raw line from init, and loses both in
// cleanup.
class MvbcEmulatorTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void frames_data();
    void frames();
    void controllerSetUp();
    void memoryAliasesInResetMode();
    void sinkReceivesPublishedData();
    void publishBeforeConfiguration();
    void portErrorUntilAcknowledged();
    void sourceCapture();
    void faults_data();
    void faults();
    void faultMatchesAddressAndCount();
    void readOverride();
    void statisticsAndLog();
    void pacedAnswerTakesWireTime();
    void stopAndRestart();
    void stopRemovesItsLinks_data();
    void stopRemovesItsLinks();

private:
    void send(const QByteArray &frame);
    // The deadline only bounds a lost answer.
    QByteArray receive(int count);
    QByteArray exchange(const QByteArray &frame, int answerLength);
    void setUpController();
    void configurePort(quint16 logicalAddress, quint16 index, quint16 word0);

    // Recreated in each init, so no state crosses between test functions.
    std::unique_ptr<MvbcEmulator> m_emulator;
    // -1 whenever no line is open.
    int m_line = -1;
};

void MvbcEmulatorTest::init()
{
    m_emulator = std::make_unique<MvbcEmulator>();
    QVERIFY(m_emulator->start());
    m_line = ::open(m_emulator->slavePath().toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    QVERIFY(m_line >= 0);
    termios raw{};
    tcgetattr(m_line, &raw);
    cfmakeraw(&raw);
    // Raw mode so every byte, 0x0A or 0x15 alike, passes unchanged in both directions.
    tcsetattr(m_line, TCSANOW, &raw);
}

void MvbcEmulatorTest::cleanup()
{
    ::close(m_line);
    // The line is closed first; after stopRemovesItsLinks it is -1 and that close just fails.
    m_emulator.reset();
}

void MvbcEmulatorTest::send(const QByteArray &frame)
{
    QCOMPARE(::write(m_line, frame.constData(), frame.size()), ssize_t(frame.size()));
}

// Reads in 64-byte chunks until count bytes arrived or kHangMs passed; it may return fewer bytes
// on a lost answer, and more when one read brings extra bytes.
QByteArray MvbcEmulatorTest::receive(int count)
{
    QByteArray answer;
    QElapsedTimer timer;
    timer.start();
    while (answer.size() < count && timer.elapsed() < kHangMs) {
        pollfd pfd{m_line, POLLIN, 0};
        if (::poll(&pfd, 1, int(kHangMs - timer.elapsed())) <= 0)
            break;
        char buffer[64];
        const ssize_t got = ::read(m_line, buffer, sizeof buffer);
        if (got <= 0)
            break;
        answer.append(buffer, int(got));
    }
    return answer;
}

QByteArray MvbcEmulatorTest::exchange(const QByteArray &frame, int answerLength)
{
    send(frame);
    return receive(answerLength);
}

// The driver's set-up, frame by frame.
void MvbcEmulatorTest::setUpController()
{
    const QByteArray ack = bytes({0x06});
    QCOMPARE(exchange(writeFrame(0xFF80, 0x0700), 1), ack);
    QCOMPARE(exchange(writeFrame(0x3F80, 0x0701), 1), ack);
    QCOMPARE(exchange(writeFrame(0x3F84, 0x9082), 1), ack);
    QCOMPARE(exchange(writeFrame(0xFF80, 0x0705), 1), ack);
}

// The port index goes into the word at twice the logical address; the port's PCS lies at 0xC000 +
// 8 * index, so index 4 gives 0xC020 with word0 there and zero at 0xC024.
void MvbcEmulatorTest::configurePort(quint16 logicalAddress, quint16 index, quint16 word0)
{
    const quint16 pcs = quint16(0xC000 + 8 * index);
    QCOMPARE(exchange(writeFrame(quint16(2 * logicalAddress), index), 1), bytes({0x06}));
    QCOMPARE(exchange(writeFrame(pcs, word0), 1), bytes({0x06}));
    QCOMPARE(exchange(writeFrame(quint16(pcs + 4), 0), 1), bytes({0x06}));
}

void MvbcEmulatorTest::frames_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QByteArray>("answer");
    // After reset the status and control register reads 0x0700 at 0x3F80, the memory
    // configuration register 0x9080 at 0x3F84.
    QTest::newRow("write") << writeFrame(0xFF80, 0x0700) << bytes({0x06});
    QTest::newRow("read") << readFrame(0x3F80) << bytes({0x00, 0x07, 0x06});
    QTest::newRow("no-op") << bytes({0x80}) << bytes({0x06});
    // A burst is answered with each value in turn and a single ACK at the end: two reads give 2 *
    // 2 + 1 = 5 bytes, four give 9.
    QTest::newRow("burst of two") << readFrame(0x3F80) + readFrame(0x3F84)
                                  << bytes({0x00, 0x07, 0x80, 0x90, 0x06});
    QTest::newRow("burst of four") << readFrame(0x3F80) + readFrame(0x3F84) + readFrame(0x0000) + readFrame(0x3F80)
                                   << bytes({0x00, 0x07, 0x80, 0x90, 0x00, 0x00, 0x00, 0x07, 0x06});
}

void MvbcEmulatorTest::frames()
{
    QFETCH(QByteArray, frame);
    QFETCH(QByteArray, answer);
    QCOMPARE(exchange(frame, answer.size()), answer);
    // A whole burst counts as one exchange.
    QCOMPARE(m_emulator->counters().exchanges, quint64(1));
    QCOMPARE(m_emulator->counters().bytesReceived, quint64(frame.size()));
    QCOMPARE(m_emulator->counters().bytesSent, quint64(answer.size()));
}

void MvbcEmulatorTest::controllerSetUp()
{
    setUpController();
    QVERIFY(m_emulator->is64KbMode());
    // The set-up writes through 0x3F80 and 0x3F84 show at 0xFF80 and 0xFF84 once 64 KB mode is on:
    // 0x0705 and 0x9082.
    QCOMPARE(exchange(readFrame(0xFF80), 3), bytes({0x05, 0x07, 0x06}));
    QCOMPARE(exchange(readFrame(0xFF84), 3), bytes({0x82, 0x90, 0x06}));
    QVERIFY(!m_emulator->isFullOperation());
    QCOMPARE(exchange(writeFrame(0xFF80, 0x0707), 1), bytes({0x06}));
    QVERIFY(m_emulator->isFullOperation());

    // A new reset write goes back to the 16 KB mode, as a restarted display expects.
    QCOMPARE(exchange(writeFrame(0xFF80, 0x0700), 1), bytes({0x06}));
    QVERIFY(!m_emulator->is64KbMode());
    QCOMPARE(m_emulator->word(0x3F84), quint16(0x9080));
}

void MvbcEmulatorTest::memoryAliasesInResetMode()
{
    // Before the 64 KB set-up, 0x4002 lands on the word at 0x0002.
    QCOMPARE(exchange(writeFrame(0x4002, 0xBEEF), 1), bytes({0x06}));
    QCOMPARE(m_emulator->word(0x0002), quint16(0xBEEF));
    setUpController();
    QCOMPARE(exchange(writeFrame(0x4002, 0x1234), 1), bytes({0x06}));
    QCOMPARE(m_emulator->word(0x4002), quint16(0x1234));
    QCOMPARE(m_emulator->word(0x0002), quint16(0xBEEF));
    // Bit 0 is dropped, so the odd address reads the word written at 0x4002.
    QCOMPARE(exchange(readFrame(0x4003), 3), bytes({0x34, 0x12, 0x06}));
}

void MvbcEmulatorTest::sinkReceivesPublishedData()
{
    setUpController();
    configurePort(3100, 4, 0x4402);
    QCOMPARE(m_emulator->portIndex(3100), quint16(4));
    // Index 4 puts the word at PCS + 4 at 0xC024; it stays zero until data is published.
    QCOMPARE(exchange(readFrame(0xC024), 3), bytes({0x00, 0x00, 0x06}));

    m_emulator->publish(3100, {0x1111, 0x2222}, 250);
    // The word at PCS + 4 reads ~250 = 0xFF05, and the data sits from 0x4040 for index 4.
    QCOMPARE(exchange(readFrame(0xC024) + readFrame(0x4040) + readFrame(0x4042), 7),
             bytes({0x05, 0xFF, 0x11, 0x11, 0x22, 0x22, 0x06}));
}

void MvbcEmulatorTest::publishBeforeConfiguration()
{
    m_emulator->publish(3200, {0xABCD}, 9999);
    setUpController();
    configurePort(3200, 8, 0x0402);
    // ~9999 is 0xD8F0: data published before the port existed is in place once it is configured.
    QCOMPARE(m_emulator->word(0xC044), quint16(~9999));
    QCOMPARE(m_emulator->word(0x4080), quint16(0xABCD));

    // The published data follows the valid page.
    QCOMPARE(exchange(writeFrame(0xC042, 0x0040), 1), bytes({0x06}));
    QCOMPARE(m_emulator->word(0x40A0), quint16(0xABCD));
}

void MvbcEmulatorTest::portErrorUntilAcknowledged()
{
    setUpController();
    m_emulator->publish(3110, {7, 8, 9, 10});
    configurePort(3110, 4, 0x2402);
    // The error shows at PCS + 2 of index 4, 0xC022, and the port's data is kept.
    m_emulator->setPortError(3110, 0x0001);
    QCOMPARE(m_emulator->word(0xC022), quint16(0x0001));
    QCOMPARE(exchange(writeFrame(0xC022, 0), 1), bytes({0x06}));
    QCOMPARE(m_emulator->word(0xC022), quint16(0));
    QCOMPARE(m_emulator->word(0x4040), quint16(7));
}

void MvbcEmulatorTest::sourceCapture()
{
    setUpController();
    configurePort(3015, 12, 0x2802);
    // Four zero words before anything is written, the port's length.
    QCOMPARE(m_emulator->sourceWords(3015), QVector<quint16>({0, 0, 0, 0}));
    for (int k = 0; k < 4; ++k)
        QCOMPARE(exchange(writeFrame(quint16(0x40E0 + 2 * k), quint16(0x100 + k)), 1), bytes({0x06}));
    // Data-area writes alone capture nothing; only the page write below hands the words to the
    // emulator.
    QCOMPARE(m_emulator->sourceWriteCount(3015), 0);
    QCOMPARE(exchange(writeFrame(0xC062, 0x0040), 1), bytes({0x06}));
    QCOMPARE(m_emulator->sourceWords(3015), QVector<quint16>({0x100, 0x101, 0x102, 0x103}));
    QCOMPARE(m_emulator->sourceWriteCount(3015), 1);
    // A logical address with no configured port has no source words.
    QVERIFY(m_emulator->sourceWords(3016).isEmpty());
}

void MvbcEmulatorTest::faults_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("written");
    const QByteArray write = writeFrame(0x0010, 0x5555);
    const QByteArray burst = readFrame(0x3F80) + readFrame(0x3F84);
    // written tells whether the write reached memory: silence and NAK drop it, a short answer
    // still stores it.
    QTest::newRow("write silence") << int(Fault::Silence) << write << QByteArray() << false;
    QTest::newRow("write NAK") << int(Fault::Nak) << write << bytes({0x15}) << false;
    QTest::newRow("write short") << int(Fault::ShortAnswer) << write << QByteArray() << true;
    QTest::newRow("write split") << int(Fault::SplitAnswer) << write << bytes({0x06}) << true;
    QTest::newRow("read silence") << int(Fault::Silence) << readFrame(0x3F80) << QByteArray() << false;
    // A NAK replaces every answer byte: three for one read, five for a two-read burst.
    QTest::newRow("read NAK") << int(Fault::Nak) << readFrame(0x3F80) << bytes({0x15, 0x15, 0x15}) << false;
    QTest::newRow("read short") << int(Fault::ShortAnswer) << readFrame(0x3F80) << bytes({0x00, 0x07}) << false;
    QTest::newRow("read split") << int(Fault::SplitAnswer) << readFrame(0x3F80) << bytes({0x00, 0x07, 0x06}) << false;
    QTest::newRow("burst NAK") << int(Fault::Nak) << burst << QByteArray(5, 0x15) << false;
    QTest::newRow("burst split") << int(Fault::SplitAnswer) << burst << bytes({0x00, 0x07, 0x80, 0x90, 0x06}) << false;
    QTest::newRow("no-op NAK") << int(Fault::Nak) << bytes({0x80}) << bytes({0x15}) << false;
}

void MvbcEmulatorTest::faults()
{
    QFETCH(int, fault);
    QFETCH(QByteArray, frame);
    QFETCH(QByteArray, answer);
    QFETCH(bool, written);
    // Spreads a split answer over a pause, so the receiver must join pieces.
    m_emulator->setSplitPauseMs(5);
    m_emulator->injectFault(Fault(fault));
    send(frame);
    // The answer, whole or not, is out before the exchange is reported.
    QVERIFY(m_emulator->waitFor([this] { return m_emulator->counters().exchanges == 1; }, kHangMs));
    // With nothing expected, receive would only wait out kHangMs, so it is skipped.
    const QByteArray received = answer.isEmpty() ? QByteArray() : receive(answer.size());
    pollfd pfd{m_line, POLLIN, 0};
    // No byte may be pending past the expected answer, so a short answer really stops short.
    QCOMPARE(::poll(&pfd, 1, 0), 0);
    QCOMPARE(received, answer);
    QCOMPARE(m_emulator->word(0x0010) == 0x5555, written);

    // One exchange only: the next is answered normally.
    QCOMPARE(exchange(bytes({0x80}), 1), bytes({0x06}));
}

void MvbcEmulatorTest::faultMatchesAddressAndCount()
{
    // Refuses the next two reads of 0x3F84; the read of 0x3F80 and the write of 0x3F84 below do
    // not match and are answered normally.
    m_emulator->injectFault(Fault::Nak, 2, Kind::Read, 0x3F84);
    QCOMPARE(exchange(readFrame(0x3F80), 3), bytes({0x00, 0x07, 0x06}));
    QCOMPARE(exchange(writeFrame(0x3F84, 0x9080), 1), bytes({0x06}));
    // One matching read refuses the whole burst and uses one of the two counts.
    QCOMPARE(exchange(readFrame(0x3F80) + readFrame(0x3F84), 5), QByteArray(5, 0x15));
    // 0x3F85 is the same word as 0x3F84 and uses the second count; the read after it is answered.
    QCOMPARE(exchange(readFrame(0x3F85), 3), bytes({0x15, 0x15, 0x15}));
    QCOMPARE(exchange(readFrame(0x3F84), 3), bytes({0x80, 0x90, 0x06}));

    m_emulator->injectFault(Fault::Nak, 5);
    // Drops the pending faults before any of their five uses.
    m_emulator->clearFaults();
    QCOMPARE(exchange(bytes({0x80}), 1), bytes({0x06}));
}

void MvbcEmulatorTest::readOverride()
{
    m_emulator->setReadOverride(0x3F80, 0x0700);
    // The write is stored while reads return the override; clearing it shows 0x0701 was kept.
    QCOMPARE(exchange(writeFrame(0x3F80, 0x0701), 1), bytes({0x06}));
    QCOMPARE(exchange(readFrame(0x3F80), 3), bytes({0x00, 0x07, 0x06}));
    m_emulator->clearReadOverrides();
    QCOMPARE(exchange(readFrame(0x3F80), 3), bytes({0x01, 0x07, 0x06}));
}

void MvbcEmulatorTest::statisticsAndLog()
{
    exchange(writeFrame(0x0020, 0x0042), 1);
    exchange(readFrame(0x0020) + readFrame(0x0022), 5);
    exchange(bytes({0x80}), 1);
    send(bytes({0x00}));
    // The stray 0x00 is counted as unknown, not as an exchange; waiting on that counter ensures it
    // was processed.
    QVERIFY(m_emulator->waitFor([this] { return m_emulator->counters().unknownBytes == 1; }, kHangMs));

    const MvbcEmulator::Counters counters = m_emulator->counters();
    QCOMPARE(counters.exchanges, quint64(3));
    QCOMPARE(counters.writes, quint64(1));
    QCOMPARE(counters.reads, quint64(2));
    QCOMPARE(counters.noOperations, quint64(1));
    // 5 bytes of write frame, 6 of two read frames, 1 no-op and 1 unknown byte make 13.
    QCOMPARE(counters.bytesReceived, quint64(5 + 6 + 1 + 1));
    QCOMPARE(counters.bytesSent, quint64(1 + 5 + 1));

    const QVector<Command> log = m_emulator->commandLog();
    QCOMPARE(log.size(), 5);
    QCOMPARE(int(log[0].kind), int(Kind::Write));
    QCOMPARE(log[0].value, quint16(0x0042));
    QCOMPARE(int(log[1].kind), int(Kind::Read));
    QCOMPARE(log[1].value, quint16(0x0042));
    // Both reads of the burst share one exchange number, which is why five entries fall into four
    // groups.
    QCOMPARE(log[1].exchange, log[2].exchange);
    QCOMPARE(log[2].address, quint16(0x0022));
    QCOMPARE(byExchange(log).size(), 4);
    QCOMPARE(m_emulator->commandCount(Kind::Read, 0x0020), 1);
    QCOMPARE(m_emulator->commandCount(Kind::Any, 0x0020), 2);

    m_emulator->resetStatistics();
    QCOMPARE(m_emulator->counters().exchanges, quint64(0));
    QVERIFY(m_emulator->commandLog().isEmpty());
    // waitFor gives false when the condition never holds within the time given.
    QVERIFY(!m_emulator->waitFor([] { return false; }, 10));
}

void MvbcEmulatorTest::pacedAnswerTakesWireTime()
{
    // Answers are paced to the line speed, so the elapsed time below has a floor.
    m_emulator->setPaced(true);
    const QByteArray burst = readFrame(0) + readFrame(2) + readFrame(4) + readFrame(6);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(exchange(burst, 9).size(), 9);
    // 12 bytes in and 9 out cannot cross the line faster than 21 byte times.
    QVERIFY(timer.nsecsElapsed() >= qint64(21 * MvbcEmulator::kByteTimeUs * 1000));
}

void MvbcEmulatorTest::stopAndRestart()
{
    ::close(m_line);
    m_emulator->stop();
    QVERIFY(!m_emulator->isRunning());
    QVERIFY(m_emulator->start());
    QVERIFY(m_emulator->isRunning());
    // A restart may give a new slave path, so the line is opened and made raw again.
    m_line = ::open(m_emulator->slavePath().toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    QVERIFY(m_line >= 0);
    termios raw{};
    tcgetattr(m_line, &raw);
    cfmakeraw(&raw);
    tcsetattr(m_line, TCSANOW, &raw);
    QCOMPARE(exchange(bytes({0x80}), 1), bytes({0x06}));
}

void MvbcEmulatorTest::stopRemovesItsLinks_data()
{
    QTest::addColumn<bool>("takenOver");
    QTest::newRow("own link") << false;
    QTest::newRow("link taken over by another emulator") << true;
}

// A link left at a closed terminal names a number that any program's next terminal may
// take: a display reopening it would read that program's bytes. A link that another
// emulator points at its own terminal since stays.
void MvbcEmulatorTest::stopRemovesItsLinks()
{
    QFETCH(bool, takenOver);
    QTemporaryDir dir;
    // Two links in a temporary directory, so the check uses real symbolic links.
    const QStringList links{dir.filePath(QStringLiteral("siu")), dir.filePath(QStringLiteral("second"))};
    for (const QString &link : links)
        QVERIFY(m_emulator->linkTerminal(link));
    // A second emulator with its own terminal, which can take over a link of the first.
    MvbcEmulator other;
    QVERIFY(other.start());
    if (takenOver)
        QVERIFY(other.linkTerminal(links[0]));
    ::close(m_line);
    // Keeps cleanup from closing a number that may have been reused.
    m_line = -1;
    m_emulator->stop();
    // symLinkTarget is empty when the path is no link, so the own link was removed while the
    // taken-over one still names the other terminal.
    QCOMPARE(QFileInfo(links[0]).symLinkTarget(), takenOver ? other.slavePath() : QString());
    QVERIFY(!QFileInfo(links[1]).isSymLink());
}

// Plain QTest main: each test starts its own emulator, so none has to exist before the test
// object.
QTEST_GUILESS_MAIN(MvbcEmulatorTest)
#include "mvbc_emulator_test.moc"

// The serial interface unit link of the driver against the emulated unit: line
// settings, frames, answers, negative and missing answers.

#include "mvb_test_support.h"

#include "mvbc.h"
#include "settings.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {
termios lastLineSettings{};
bool lineSettingsSeen = false;
} // namespace

// A pseudo-terminal keeps no parity: it clears PARENB of every setting it is given.
// Recording what the driver asks for, on its way to the C library, shows it anyway.
extern "C" int tcsetattr(int fd, int optionalActions, const termios *settings)
{
    using Real = int (*)(int, int, const termios *);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "tcsetattr"));
    lastLineSettings = *settings;
    lineSettingsSeen = true;
    return real(fd, optionalActions, settings);
}

class MvbLinkTest : public QObject
{
    Q_OBJECT

public:
    explicit MvbLinkTest(MvbcEmulator *emulator) : m_emulator(emulator) {}

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void lineSettings();
    void lineIsNotInherited();
    void addressEncoding_data();
    void addressEncoding();
    void writeAnswers_data();
    void writeAnswers();
    void readAnswers_data();
    void readAnswers();
    void noOperationAnswers_data();
    void noOperationAnswers();
    void missingAnswer();
    void lateAnswerIsDiscarded();

private:
    MvbcEmulator *m_emulator;
    // The test's own handle on the terminal, to look at the line as the driver left it.
    int m_probe = -1;
    QStringList m_initLines;
};

void MvbLinkTest::initTestCase()
{
    m_probe = ::open(DduSettings::siuDevice().toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    QVERIFY(m_probe >= 0);
    // Start from a line that translates, echoes and flows: the driver must undo it all.
    termios dirty{};
    QCOMPARE(tcgetattr(m_probe, &dirty), 0);
    dirty.c_iflag |= INLCR | IGNCR | ISTRIP | PARMRK | ICRNL | IXON | IXOFF | IXANY;
    dirty.c_oflag |= OPOST;
    dirty.c_lflag |= ICANON | ECHO | ECHOE | ISIG;
    dirty.c_cflag |= CSTOPB;
    QCOMPARE(tcsetattr(m_probe, TCSANOW, &dirty), 0);

    DebugLines lines;
    lineSettingsSeen = false;
    QCOMPARE(siu_Init(), 0);
    m_initLines = lines.lines();
    m_emulator->resetStatistics();
}

void MvbLinkTest::cleanup()
{
    m_emulator->clearFaults();
    siu_ReadByteFailure = 0;
}

void MvbLinkTest::cleanupTestCase()
{
    ::close(m_probe);
}

void MvbLinkTest::lineSettings()
{
    QCOMPARE(m_initLines, QStringList({"*********************************", "SIU:Initializing UART...", "SIU:Success!",
                                       "*********************************"}));
    QVERIFY(lineSettingsSeen);
    QVERIFY(lastLineSettings.c_cflag & PARENB);
    termios line{};
    QCOMPARE(tcgetattr(m_probe, &line), 0);
    line.c_cflag |= lastLineSettings.c_cflag & PARENB;
    QCOMPARE(cfgetispeed(&line), speed_t(B460800));
    QCOMPARE(cfgetospeed(&line), speed_t(B460800));
    QCOMPARE(line.c_cflag & CSIZE, tcflag_t(CS8));
    QCOMPARE(line.c_cflag & (PARENB | PARODD | CSTOPB | CLOCAL | CREAD), tcflag_t(PARENB | PARODD | CLOCAL | CREAD));
    QCOMPARE(line.c_lflag & (ICANON | ECHO | ECHOE | ISIG), tcflag_t(0));
    QCOMPARE(line.c_iflag & (IXON | IXOFF | IXANY | ICRNL | INLCR | IGNCR | ISTRIP | PARMRK), tcflag_t(0));
    QCOMPARE(line.c_oflag & OPOST, tcflag_t(0));
    QCOMPARE(int(line.c_cc[VMIN]), 0);
    QCOMPARE(int(line.c_cc[VTIME]), 10);
}

// A program the display starts (a mount, a new program on trial) must not get the
// controller's line: it could write into the live link.
void MvbLinkTest::lineIsNotInherited()
{
    const int flags = ::fcntl(si_fileHandler, F_GETFD);
    QVERIFY(flags >= 0);
    QVERIFY(flags & FD_CLOEXEC);
}

void MvbLinkTest::addressEncoding_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<QByteArray>("encoded");
    QTest::newRow("SCR") << 0xFF80 << QByteArray::fromHex("007e07");
    QTest::newRow("SCR after reset") << 0x3F80 << QByteArray::fromHex("007e01");
    QTest::newRow("first PCS") << 0xC020 << QByteArray::fromHex("100006");
    QTest::newRow("table entry of 3015") << 0x178E << QByteArray::fromHex("075e00");
    QTest::newRow("odd SCR") << 0xFF81 << QByteArray::fromHex("007e07");
    QTest::newRow("odd first PCS") << 0xC021 << QByteArray::fromHex("100006");
    QTest::newRow("zero") << 0x0000 << QByteArray::fromHex("000000");
    QTest::newRow("top") << 0xFFFF << QByteArray::fromHex("1f7f07");
}

void MvbLinkTest::addressEncoding()
{
    QFETCH(int, address);
    QFETCH(QByteArray, encoded);
    UNSIGNED8 d[3] = {0xAA, 0xAA, 0xAA};
    siu_generateAddress(UNSIGNED16(address), d);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(d), 3), encoded);

    // The unit decodes the frame back to the even address.
    m_emulator->resetStatistics();
    siu_ReadCommand(UNSIGNED16(address));
    const QVector<Command> log = m_emulator->commandLog();
    QCOMPARE(log.size(), 1);
    QCOMPARE(int(log[0].address), address & 0xFFFE);
}

void MvbLinkTest::writeAnswers_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("written");
    QTest::newRow("ACK") << -1 << 0 << true;
    QTest::newRow("NAK") << int(Fault::Nak) << -1 << false;
    QTest::newRow("split") << int(Fault::SplitAnswer) << 0 << true;
}

void MvbLinkTest::writeAnswers()
{
    QFETCH(int, fault);
    QFETCH(int, result);
    QFETCH(bool, written);
    m_emulator->setWord(0x0100, 0);
    if (fault >= 0)
        m_emulator->injectFault(Fault(fault));
    m_emulator->resetStatistics();
    QCOMPARE(int(siu_WriteCommand(0x0100, 0x0A0D)), result);
    QCOMPARE(m_emulator->word(0x0100) == 0x0A0D, written);
    QCOMPARE(m_emulator->counters().bytesReceived, quint64(5));
    QCOMPARE(int(siu_ReadByteFailure), 0);
}

void MvbLinkTest::readAnswers_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("failure");
    QTest::newRow("value") << -1 << 0x1234 << 0x1234 << 0;
    // Bytes a line discipline would swallow or translate must pass unchanged.
    QTest::newRow("control bytes") << -1 << 0x0D0A << 0x0D0A << 0;
    QTest::newRow("flow control bytes") << -1 << 0x1311 << 0x1311 << 0;
    QTest::newRow("NAK byte as value") << -1 << 0x1515 << 0x1515 << 0;
    QTest::newRow("NAK") << int(Fault::Nak) << 0x1234 << 0x0015 << 1;
    QTest::newRow("split") << int(Fault::SplitAnswer) << 0x00A1 << 0x00A1 << 0;
}

void MvbLinkTest::readAnswers()
{
    QFETCH(int, fault);
    QFETCH(int, stored);
    QFETCH(int, value);
    QFETCH(int, failure);
    m_emulator->setWord(0x0200, UNSIGNED16(stored));
    if (fault >= 0)
        m_emulator->injectFault(Fault(fault));
    m_emulator->resetStatistics();
    QCOMPARE(int(siu_ReadCommand(0x0200)), value);
    QCOMPARE(int(siu_ReadByteFailure), failure);
    QCOMPARE(m_emulator->counters().exchanges, quint64(1));
    QCOMPARE(m_emulator->counters().bytesReceived, quint64(3));
}

void MvbLinkTest::noOperationAnswers_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("result");
    QTest::newRow("ACK") << -1 << 0;
    QTest::newRow("NAK") << int(Fault::Nak) << -1;
}

void MvbLinkTest::noOperationAnswers()
{
    QFETCH(int, fault);
    QFETCH(int, result);
    if (fault >= 0)
        m_emulator->injectFault(Fault(fault));
    m_emulator->resetStatistics();
    QCOMPARE(int(siu_nopCommand()), result);
    QCOMPARE(m_emulator->commandCount(Kind::NoOperation, 0), 1);
}

// The one case that waits for the link's time-out.
void MvbLinkTest::missingAnswer()
{
    m_emulator->setWord(0x0300, 0x4321);
    m_emulator->injectFault(Fault::Silence);
    QCOMPARE(int(siu_ReadCommand(0x0300)), 0xFFFF);
    QCOMPARE(int(siu_ReadByteFailure), 1);
    siu_ReadByteFailure = 0;
    QCOMPARE(int(siu_ReadCommand(0x0300)), 0x4321);
    QCOMPARE(int(siu_ReadByteFailure), 0);
}

// An answer whose second half comes after the time-out counts as missing, and its
// late bytes must not be taken for the next command's answer.
void MvbLinkTest::lateAnswerIsDiscarded()
{
    m_emulator->setWord(0x0400, 0x1111);
    m_emulator->setWord(0x0402, 0x2222);
    m_emulator->setSplitPauseMs(1200);
    m_emulator->injectFault(Fault::SplitAnswer);
    QCOMPARE(int(siu_ReadCommand(0x0400)), 0xFFFF);
    QCOMPARE(int(siu_ReadByteFailure), 1);
    siu_ReadByteFailure = 0;
    m_emulator->setSplitPauseMs(20);
    pollfd late{m_probe, POLLIN, 0};
    QCOMPARE(::poll(&late, 1, 2000), 1);
    QCOMPARE(int(siu_ReadCommand(0x0402)), 0x2222);
    QCOMPARE(int(siu_ReadByteFailure), 0);
}

MVB_EMULATOR_TEST_MAIN(MvbLinkTest)
#include "mvb_link_test.moc"

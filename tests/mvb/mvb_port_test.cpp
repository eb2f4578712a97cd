// Logical ports of the driver against the emulated controller: configuration on first
// use, sink data and ages, the display's source telegram, burst shapes, port errors
// and refused or garbled answers.

#include "mvb_test_support.h"

#include "mvb_startup.h"
#include "mvbapl.h"
#include "mvbc.h"

namespace {

using Words = QVector<quint16>;
using Writes = QVector<QPair<int, int>>;

// Fill value of every read buffer, so a test can tell the words the driver wrote from those it
// left alone.
constexpr quint16 kUntouched = 0xAAAA;

// Builds count consecutive words from base: pattern(4, 0x0300) gives 0x0300, 0x0301, 0x0302,
// 0x0303.
Words pattern(int count, quint16 base)
{
    Words words;
    for (int k = 0; k < count; ++k)
        words.append(quint16(base + k));
    return words;
}

// Number of read commands in each exchange of a log.
QVector<int> burstSizes(const QVector<Command> &log)
{
    QVector<int> sizes;
    // An exchange that starts with a write is counted as a negative size, so a stray write burst
    // cannot pass for a read burst of the same length.
    for (const QVector<Command> &exchange : byExchange(log))
        sizes.append(exchange.first().kind == Kind::Read ? exchange.size() : -exchange.size());
    return sizes;
}

} // namespace

class MvbPortTest : public QObject
{
    Q_OBJECT

public:
    explicit MvbPortTest(MvbcEmulator *emulator) : m_emulator(emulator) {}

private slots:
    void initTestCase();
    void cleanup();

    // These three hand out the first port indexes: they run first and in this order.
    void firstSinkConfiguration();
    void secondSink();
    void sourceAsThirdPort();

    void publishedSinkRead_data();
    void publishedSinkRead();
    void republishedData();
    void freshnessCount();
    void burstShapes_data();
    void burstShapes();
    void configuredSizeWins_data();
    void configuredSizeWins();
    void portErrorBits_data();
    void portErrorBits();
    void invalidControllerAnswers_data();
    void invalidControllerAnswers();
    void invalidArguments_data();
    void invalidArguments();
    void refusedReads_data();
    void refusedReads();
    void splitAnswers_data();
    void splitAnswers();
    void refusedTelegramWrite();
    // Formats the port index table: runs last.
    void indexesForgottenWithTheTable();

private:
    // Reads a sink into a buffer of 16 words that starts out kUntouched.
    quint16 read(quint16 logicalAddress, quint16 fCode, Words *words = nullptr);
    void write(quint16 logicalAddress, quint16 fCode, Words words);

    MvbcEmulator *m_emulator;
    // Sinks of the data-driven cases get their own logical addresses from here on.
    quint16 m_nextAddress = 100;
};

void MvbPortTest::initTestCase()
{
    // Every case needs a controller that is up; the counters are reset so the first case sees only
    // its own commands.
    QCOMPARE(mvb_bringUp(), 0);
    m_emulator->resetStatistics();
}

void MvbPortTest::cleanup()
{
    // Faults, read overrides and counters are per case; clearing them here keeps one case's
    // refused or garbled answers from reaching the next.
    m_emulator->clearFaults();
    m_emulator->clearReadOverrides();
    m_emulator->resetStatistics();
}

quint16 MvbPortTest::read(quint16 logicalAddress, quint16 fCode, Words *words)
{
    Words buffer(16, kUntouched);
    // Preset to a value no path of the test expects, so a call that never sets the age is caught.
    UNSIGNED16 age = 12345;
    readProcessData(logicalAddress, fCode, buffer.data(), &age);
    if (words)
        *words = buffer;
    return age;
}

void MvbPortTest::write(quint16 logicalAddress, quint16 fCode, Words words)
{
    // Takes the words by value because the driver is handed a non-const pointer into them.
    writeProcessData(logicalAddress, fCode, words.data());
}

void MvbPortTest::firstSinkConfiguration()
{
    Words words;
    // Nothing is published on 3100, so the age is 65535; the table entry sits at twice the logical
    // address (2 * 3100 = 6200 = 0x1838) and gets index 4, whose PCS words start at 0xC000 + 8 * 4
    // = 0xC020.
    QCOMPARE(read(3100, 4, &words), quint16(65535));
    QCOMPARE(commandsOf(m_emulator->commandLog(), Kind::Write),
             (Writes{{0x1838, 4}, {0xC020, 0x4402}, {0xC024, 0}, {0xFF8C, 0x1004}}));
    QCOMPARE(lp_port_Index, UNSIGNED16(4));
    // The data page of index 4 is 0x4000 + 64 * (4 >> 2) = 0x4040.
    QCOMPARE(m_emulator->commandCount(Kind::Read, 0x4040), 1);
    QCOMPARE(m_emulator->commandCount(Kind::Read, 0x405E), 1);

    // Configured: the driver keeps the index and reads the table entry no more.
    m_emulator->resetStatistics();
    QCOMPARE(read(3100, 4), quint16(65535));
    QVERIFY(commandsOf(m_emulator->commandLog(), Kind::Write).isEmpty());
    QCOMPARE(m_emulator->commandCount(Kind::Read, 0x1838), 0);
    QCOMPARE(m_emulator->commandCount(Kind::Read, 0x4040), 1);
}

void MvbPortTest::secondSink()
{
    // Logical address 3200 gives table entry 0x1900 and index 8, so PCS at 0xC040 and data page
    // 0x4000 + 64 * 2 = 0x4080.
    QCOMPARE(read(3200, 4), quint16(65535));
    QCOMPARE(commandsOf(m_emulator->commandLog(), Kind::Write),
             (Writes{{0x1900, 8}, {0xC040, 0x4402}, {0xC044, 0}, {0xFF8C, 0x1008}}));
    QCOMPARE(m_emulator->commandCount(Kind::Read, 0x4080), 1);
}

void MvbPortTest::sourceAsThirdPort()
{
    // Index 12 and table entry 0x178E (2 * 3015); the words include bytes such as 0x0A0D and
    // 0x1311 that must cross the link unchanged.
    write(3015, 2, {0x0001, 0x0A0D, 0x1311, 0xFFFF});
    QCOMPARE(commandsOf(m_emulator->commandLog(), Kind::Write),
             (Writes{{0x178E, 12}, {0xC060, 0x2802},
                     {0x40E0, 0x0001}, {0x40E2, 0x0A0D}, {0x40E4, 0x1311}, {0x40E6, 0xFFFF}, {0xC062, 0x0040}}));
    // Valid at once: the bus sends this telegram from now on.
    QCOMPARE(m_emulator->sourceWords(3015), Words({0x0001, 0x0A0D, 0x1311, 0xFFFF}));
    QCOMPARE(m_emulator->sourceWriteCount(3015), 1);

    m_emulator->resetStatistics();
    // The second write fills 0x40C0 instead of 0x40E0, and the word written to 0xC062 goes from
    // 0x0040 to 0x0000 with it.
    write(3015, 2, {0x0002, 0, 0, 0x8000});
    QCOMPARE(commandsOf(m_emulator->commandLog(), Kind::Write),
             (Writes{{0x40C0, 0x0002}, {0x40C2, 0}, {0x40C4, 0}, {0x40C6, 0x8000}, {0xC062, 0x0000}}));
    QCOMPARE(m_emulator->sourceWords(3015), Words({0x0002, 0, 0, 0x8000}));
    QCOMPARE(m_emulator->sourceWriteCount(3015), 2);
    // Three ports configured so far, 4 apart each: 4, 8, 12.
    QCOMPARE(lp_port_Index, UNSIGNED16(12));
}

void MvbPortTest::publishedSinkRead_data()
{
    QTest::addColumn<bool>("published");
    QTest::addColumn<int>("age");
    QTest::newRow("fresh") << true << 0;
    QTest::newRow("1 ms") << true << 1;
    // 9999 and 10000 sit on either side of the fresh/stale boundary in the names; the driver must
    // hand back the age as the emulator set it in both cases.
    QTest::newRow("just fresh") << true << 9999;
    QTest::newRow("stale") << true << 10000;
    QTest::newRow("oldest") << true << 65534;
    QTest::newRow("never published") << false << 65535;
}

void MvbPortTest::publishedSinkRead()
{
    QFETCH(bool, published);
    QFETCH(int, age);
    const quint16 port = m_nextAddress++;
    const Words data = {0x1234, 0x0D0A, 0x1513, 0xA106};
    if (published)
        m_emulator->publish(port, data, quint16(age));
    Words words;
    QCOMPARE(read(port, 2, &words), quint16(age));
    // An unpublished port still yields four zero words, and since F-code 2 means 4 words the other
    // 12 must stay kUntouched.
    QCOMPARE(words.mid(0, 4), published ? data : Words(4, 0));
    QCOMPARE(words.mid(4), Words(12, kUntouched));
}

void MvbPortTest::republishedData()
{
    const quint16 port = m_nextAddress++;
    m_emulator->publish(port, {1, 2}, 20);
    Words words;
    QCOMPARE(read(port, 1, &words), quint16(20));
    QCOMPARE(words.mid(0, 2), Words({1, 2}));
    m_emulator->publish(port, {3, 4}, 40);
    QCOMPARE(read(port, 1, &words), quint16(40));
    QCOMPARE(words.mid(0, 2), Words({3, 4}));
}

void MvbPortTest::freshnessCount()
{
    const quint16 port = m_nextAddress++;
    UNSIGNED16 age = 0;
    // A first call on an unknown port configures it even though it only asks for the age.
    getFreshnessCount(port, 3, &age);
    QCOMPARE(age, UNSIGNED16(65535));
    QVERIFY(m_emulator->portIndex(port) != 0);
    m_emulator->publish(port, pattern(8, 1), 777);
    m_emulator->resetStatistics();
    getFreshnessCount(port, 3, &age);
    QCOMPARE(age, UNSIGNED16(777));
    QVERIFY(commandsOf(m_emulator->commandLog(), Kind::Write).isEmpty());
    // The tack word alone.
    QCOMPARE(m_emulator->counters().exchanges, quint64(1));
    // Offset 4 of the port's PCS block, e.g. 0xC000 + 8 * 4 + 4 = 0xC024 for index 4.
    QCOMPARE(m_emulator->commandCount(Kind::Read, quint16(0xC000 + 8 * m_emulator->portIndex(port) + 4)), 1);
}

void MvbPortTest::burstShapes_data()
{
    QTest::addColumn<int>("fCode");
    QTest::addColumn<QVector<int>>("dataBursts");
    QTest::newRow("F0") << 0 << QVector<int>{1};
    QTest::newRow("F1") << 1 << QVector<int>{2};
    QTest::newRow("F2") << 2 << QVector<int>{4};
    QTest::newRow("F3") << 3 << QVector<int>{4, 4};
    QTest::newRow("F4") << 4 << QVector<int>{4, 4, 4, 4};
}

void MvbPortTest::burstShapes()
{
    QFETCH(int, fCode);
    QFETCH(QVector<int>, dataBursts);
    const quint16 port = m_nextAddress++;
    // An F-code F carries 1 << F words: F0 one word, F4 sixteen.
    const Words data = pattern(1 << fCode, 0x0100);
    m_emulator->publish(port, data, 5);
    // A warm-up read configures the port, so the measured read below carries no table-entry read
    // or configuration writes.
    read(port, quint16(fCode));
    m_emulator->resetStatistics();

    Words words;
    QCOMPARE(read(port, quint16(fCode), &words), quint16(5));
    QCOMPARE(words.mid(0, data.size()), data);
    // The PCS burst, then the data: a configured port's index is not read again.
    QCOMPARE(burstSizes(m_emulator->commandLog()), QVector<int>{3} + dataBursts);
}

void MvbPortTest::configuredSizeWins_data()
{
    QTest::addColumn<int>("configured");
    QTest::addColumn<int>("passed");
    QTest::addColumn<int>("delivered");
    QTest::newRow("F2 port read as F4") << 2 << 4 << 4;
    // The caller's buffer holds 2^F words of what it passes: nothing beyond is written.
    QTest::newRow("F4 port read as F2") << 4 << 2 << 4;
    // The rows deliver 2^min(configured, passed) words: F3 read as F0 gives 2^0 = 1 word, F2 read
    // as F4 gives 4.
    QTest::newRow("F3 port read as F0") << 3 << 0 << 1;
}

void MvbPortTest::configuredSizeWins()
{
    QFETCH(int, configured);
    QFETCH(int, passed);
    QFETCH(int, delivered);
    const quint16 port = m_nextAddress++;
    m_emulator->publish(port, pattern(16, 0x0200), 3);
    // The first read sets the port's size in the controller; the second read passes a different
    // F-code.
    read(port, quint16(configured));
    Words words;
    QCOMPARE(read(port, quint16(passed), &words), quint16(3));
    QCOMPARE(words.mid(0, delivered), pattern(delivered, 0x0200));
    QCOMPARE(words.mid(delivered), Words(16 - delivered, kUntouched));
}

void MvbPortTest::portErrorBits_data()
{
    QTest::addColumn<int>("bits");
    for (int bit = 0; bit < 5; ++bit)
        QTest::newRow(qPrintable(QString("bit %1").arg(bit))) << (1 << bit);
    QTest::newRow("all") << 0x1F;
}

void MvbPortTest::portErrorBits()
{
    QFETCH(int, bits);
    const quint16 port = m_nextAddress++;
    const Words data = pattern(4, 0x0300);
    m_emulator->publish(port, data, 7);
    read(port, 2);
    m_emulator->setPortError(port, quint16(bits));
    // PCS word 1 of the port: offset 2 bytes into its 8-byte block.
    const quint16 pcsWord1 = quint16(0xC000 + 8 * m_emulator->portIndex(port) + 2);

    Words words;
    QCOMPARE(read(port, 2, &words), quint16(65535));
    QCOMPARE(words, Words(16, kUntouched));
    // The error read returns 65535, touches no buffer word and writes PCS word 1 to zero exactly
    // once; the next read then sees the data again with age 7.
    QCOMPARE(m_emulator->word(pcsWord1), quint16(0));
    QCOMPARE(m_emulator->commandCount(Kind::Write, pcsWord1), 1);

    QCOMPARE(read(port, 2, &words), quint16(7));
    QCOMPARE(words.mid(0, 4), data);
}

void MvbPortTest::invalidControllerAnswers_data()
{
    QTest::addColumn<int>("word");
    QTest::addColumn<int>("value");
    // word -1: the port index table entry, else a PCS word of the port.
    QTest::newRow("index not a multiple of 4") << -1 << 6;
    QTest::newRow("index beyond the PCS area") << -1 << 1024;
    QTest::newRow("index 0xFFFF") << -1 << 0xFFFF;
    QTest::newRow("F-code 5") << 0 << 0x5402;
    QTest::newRow("F-code 15") << 0 << 0xF402;
}

// A garbled table entry is met on a port's first use, a garbled PCS word on any read.
void MvbPortTest::invalidControllerAnswers()
{
    QFETCH(int, word);
    QFETCH(int, value);
    const quint16 port = m_nextAddress++;
    m_emulator->publish(port, pattern(4, 0x0400), 1);
    if (word < 0) {
        // The table entry is read at twice the logical address; the override makes it answer with
        // a value that is no usable index.
        m_emulator->setReadOverride(quint16(2 * port), quint16(value));
    } else {
        // A PCS word is only read once the port is configured, so the port is read once with a
        // true table before the override.
        read(port, 2);
        m_emulator->setReadOverride(quint16(0xC000 + 8 * m_emulator->portIndex(port) + 2 * word), quint16(value));
    }
    m_emulator->resetStatistics();

    Words words;
    QCOMPARE(read(port, 2, &words), quint16(65535));
    QCOMPARE(words, Words(16, kUntouched));
    QVERIFY(commandsOf(m_emulator->commandLog(), Kind::Write).isEmpty());
    // Nothing but the table entry or the PCS words is read.
    QCOMPARE(m_emulator->counters().exchanges, quint64(1));

    m_emulator->resetStatistics();
    write(port, 2, pattern(4, 0x0500));
    // A write on the same port must not configure it from the garbled answer either.
    QVERIFY(commandsOf(m_emulator->commandLog(), Kind::Write).isEmpty());
    if (word >= 0)
        return;
    // The garbled entry was not taken for the port's index: once the table answers truly
    // the port is configured.
    m_emulator->clearReadOverrides();
    // The table now answers truly, so the port is configured on this read and its data comes back
    // with age 1.
    QCOMPARE(read(port, 2, &words), quint16(1));
    QCOMPARE(words.mid(0, 4), pattern(4, 0x0400));
}

void MvbPortTest::invalidArguments_data()
{
    QTest::addColumn<int>("logicalAddress");
    QTest::addColumn<int>("fCode");
    // Logical addresses of 4096 and above, and F-code 5, are refused before any command reaches
    // the link.
    QTest::newRow("logical address 4096") << 4096 << 2;
    QTest::newRow("logical address 65535") << 65535 << 0;
    QTest::newRow("F-code 5") << 900 << 5;
}

void MvbPortTest::invalidArguments()
{
    QFETCH(int, logicalAddress);
    QFETCH(int, fCode);
    Words words;
    QCOMPARE(read(quint16(logicalAddress), quint16(fCode), &words), quint16(65535));
    QCOMPARE(words, Words(16, kUntouched));
    write(quint16(logicalAddress), quint16(fCode), Words(16, 1));
    UNSIGNED16 age = 0;
    getFreshnessCount(UNSIGNED16(logicalAddress), UNSIGNED16(fCode), &age);
    QCOMPARE(age, UNSIGNED16(65535));
    QCOMPARE(m_emulator->counters().exchanges, quint64(0));
}

void MvbPortTest::refusedReads_data()
{
    QTest::addColumn<int>("target");
    QTest::newRow("table entry") << 0;
    QTest::newRow("PCS burst") << 1;
    QTest::newRow("data burst") << 2;
}

// A refused read leaves the port stale and its buffer as it was; the table entry is read
// only on the port's first use.
void MvbPortTest::refusedReads()
{
    QFETCH(int, target);
    const quint16 port = m_nextAddress++;
    m_emulator->publish(port, pattern(4, 0x0600), 2);
    if (target == 0) {
        // Target 0 refuses the table-entry read on the port's first use; targets 1 and 2 configure
        // the port first, then refuse the first read of the PCS burst or of the data burst.
        m_emulator->injectFault(Fault::Nak, 1, Kind::Read, quint16(2 * port));
    } else {
        read(port, 2);
        const quint16 index = m_emulator->portIndex(port);
        // PCS block at 0xC000 + 8 * index, data page at 0x4000 + 64 * (index >> 2); index 4 gives
        // 0xC020 and 0x4040.
        const quint16 addresses[] = {quint16(0xC000 + 8 * index), quint16(0x4000 + 64 * (index >> 2))};
        m_emulator->injectFault(Fault::Nak, 1, Kind::Read, addresses[target - 1]);
    }
    m_emulator->resetStatistics();

    Words words;
    const quint16 age = read(port, 2, &words);
    QCOMPARE(age, quint16(65535));
    QCOMPARE(words, Words(16, kUntouched));
    QVERIFY(commandsOf(m_emulator->commandLog(), Kind::Write).isEmpty());

    // The fault hits once only, so the next read succeeds with the published age 2 and words.
    QCOMPARE(read(port, 2, &words), quint16(2));
    QCOMPARE(words.mid(0, 4), pattern(4, 0x0600));
}

void MvbPortTest::splitAnswers_data()
{
    QTest::addColumn<int>("target");
    QTest::newRow("table entry") << 0;
    QTest::newRow("PCS burst") << 1;
    QTest::newRow("data burst") << 2;
}

void MvbPortTest::splitAnswers()
{
    QFETCH(int, target);
    const quint16 port = m_nextAddress++;
    m_emulator->publish(port, pattern(8, 0x0700), 9);
    // A 5 ms pause between the two halves of an answer stays inside the link's time-out, so the
    // halves must be joined.
    m_emulator->setSplitPauseMs(5);
    if (target == 0) {
        m_emulator->injectFault(Fault::SplitAnswer, 1, Kind::Read, quint16(2 * port));
    } else {
        read(port, 3);
        const quint16 index = m_emulator->portIndex(port);
        // The F3 port's 8 words come in two data bursts; the offset of 8 aims the fault at the
        // second burst, 4 words into the page.
        const quint16 addresses[] = {quint16(0xC000 + 8 * index), quint16(0x4000 + 64 * (index >> 2) + 8)};
        m_emulator->injectFault(Fault::SplitAnswer, 1, Kind::Read, addresses[target - 1]);
    }
    Words words;
    // A split answer is not a failure: the read returns the published age 9 and all 8 words.
    QCOMPARE(read(port, 3, &words), quint16(9));
    QCOMPARE(words.mid(0, 8), pattern(8, 0x0700));
}

void MvbPortTest::refusedTelegramWrite()
{
    const quint16 port = m_nextAddress++;
    write(port, 2, {1, 2, 3, 4});
    QCOMPARE(m_emulator->sourceWords(port), Words({1, 2, 3, 4}));
    const quint16 index = m_emulator->portIndex(port);
    // Page 0 is the one being filled on the second call.
    m_emulator->injectFault(Fault::Nak, 1, Kind::Write, quint16(0x4000 + 64 * (index >> 2) + 4));
    write(port, 2, {5, 6, 7, 8});
    QCOMPARE(m_emulator->sourceWords(port), Words({1, 2, 3, 4}));
    QCOMPARE(m_emulator->sourceWriteCount(port), 1);
    // The fault was for one command only, so the third write reaches the bus.
    write(port, 2, {9, 10, 11, 12});
    QCOMPARE(m_emulator->sourceWords(port), Words({9, 10, 11, 12}));
}

// A controller set up anew has an empty port index table: the ports the driver knew are
// configured again from the first index on.
void MvbPortTest::indexesForgottenWithTheTable()
{
    mvb_formatPIT();
    m_emulator->resetStatistics();
    // 3200 was index 8 before; after the table is formatted its table entry 0x1900 is read again
    // and it is given 4, the first index.
    read(3200, 4);
    QCOMPARE(m_emulator->commandCount(Kind::Read, 0x1900), 1);
    QCOMPARE(commandsOf(m_emulator->commandLog(), Kind::Write).first(), (QPair<int, int>{0x1900, 4}));
    QCOMPARE(lp_port_Index, UNSIGNED16(4));
}

MVB_EMULATOR_TEST_MAIN(MvbPortTest)
#include "mvb_port_test.moc"

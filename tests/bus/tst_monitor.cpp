// The port table file, the telegram monitor and the live signal sets.

#include "bus_shared.h"
#include "bus_test_support.h"
#include "lmvf_ext.h"
#include "mvb_monitor.h"
#include "mvb_thread.h"
#include "mvbc.h"
#include "store_lock.h"

using Kind = MvbcEmulator::CommandKind;

namespace {

// Builds a path under the fixture directory that the build defines.
QString fixture(const QString &name)
{
    return QStringLiteral(DDU_BUS_FIXTURES "/") + name;
}

// Overwrites the head of the port table and sets its count. Rows past the given ones keep their
// earlier contents, and an empty list sets the count to 0.
void setPortTable(const QList<Telegram_Details_struct> &rows)
{
    StoreLock lock;
    std::copy(rows.begin(), rows.end(), Telegram_Details);
    port_buffer_count = rows.size();
}

using Rows = QList<QList<int>>;

} // namespace

class MonitorTest : public QObject
{
    Q_OBJECT

public:
    explicit MonitorTest(MvbcEmulator *emulator) : m_emulator(emulator) {}

private:
    MvbcEmulator *m_emulator;
    Mvb_Thread m_thread;   // never started: its cycle is run directly

private slots:
    // An age of exactly 10000 still counts as current and 10001 as stale; liveSet's age rows
    // depend on this. Cab 0 leaves no own telegram port.
    void initTestCase()
    {
        Max_Freshness = 10000;
        Selected_CAB_Type = 0;
    }

    void portTableFile_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("count");
        QTest::addColumn<Rows>("rows");   // telegram, type, F-code of the first rows
        QTest::newRow("shipped table") << QStringLiteral(DDU_SHIPPED_PORT_TABLE) << 50
                                       << Rows{{3015, 1, 2}, {3201, 1, 2}, {3100, 0, 4}};
        // Rows without an F-code, with an F-code out of range or a type that is no number
        // are dropped; a row nested deeper is none of the table's.
        QTest::newRow("bad rows") << fixture("bad_rows.xml") << 2 << Rows{{3100, 0, 4}, {3015, 1, 2}};
        // many_rows.xml holds more rows than the table takes, so the reader stops at 200.
        QTest::newRow("at most 200") << fixture("many_rows.xml") << 200 << Rows{{1000, 0, 1}};
        QTest::newRow("malformed") << fixture("malformed.xml") << 0 << Rows{};
        QTest::newRow("missing") << fixture("absent.xml") << 0 << Rows{};
    }

    // Each row checks the count both as returned and as stored, the fields of the first rows, and
    // ages reset to 0.
    void portTableFile()
    {
        QFETCH(QString, file);
        QFETCH(int, count);
        QFETCH(Rows, rows);
        QCOMPARE(readPortTable(file), count);
        // Keeps the "missing" row honest: the fixture must really be absent.
        QVERIFY(!file.endsWith("absent.xml") || !QFile::exists(file));
        StoreLock lock;
        QCOMPARE(port_buffer_count, count);
        for (int i = 0; i < rows.size(); ++i) {
            const Telegram_Details_struct &r = Telegram_Details[i];
            QCOMPARE((QList<int>{r.telegram, r.port_type, r.fun_code}), rows[i]);
            QCOMPARE(r.freshness, 0);
        }
        // The previous row may have loaded 50 rows, yet "bad rows" (count 2) must find entry 2
        // cleared, so the reader clears the entry after the last row it loads.
        if (count < kPortTableRows)
            QCOMPARE(Telegram_Details[count].telegram, 0);
    }

    // Two table ports are published with ages 1200 and 300. With Table_updown_Telegram at 1, the
    // buffer shows the second row's port, whose word 0 is 0x2222.
    void freshnessAndView()
    {
        setPortTable({{3900, 0, 3, 0, 0}, {3950, 0, 3, 0, 0}});
        m_emulator->publish(3900, words(8, {{0, 0x1111}}), 1200);
        m_emulator->publish(3950, words(8, {{0, 0x2222}}), 300);
        port_buffer_view = 1;
        Table_updown_Telegram = 1;
        m_thread.busCycle();
        {
            StoreLock lock;
            QCOMPARE(Telegram_Details[0].freshness, 1200);
            QCOMPARE(Telegram_Details[0].max_freshness, 1200);
            QCOMPARE(Telegram_Details[1].freshness, 300);
            QCOMPARE(port_buffer[0], quint16(0x2222));
        }
        // Off the telegram page the buffer stands still while the ages go on.
        port_buffer_view = 0;
        // The age falls from 1200 to 100 while max_freshness keeps 1200, and with the view off the
        // buffer keeps 0x2222 instead of 0x3333.
        m_emulator->publish(3900, words(8), 100);
        m_emulator->publish(3950, words(8, {{0, 0x3333}}), 0);
        m_thread.busCycle();
        StoreLock lock;
        QCOMPARE(Telegram_Details[0].freshness, 100);
        QCOMPARE(Telegram_Details[0].max_freshness, 1200);
        QCOMPARE(port_buffer[0], quint16(0x2222));
    }

    void ageSources_data()
    {
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("published");   // -1: the port never sends
        QTest::addColumn<bool>("readByCycle");
        QTest::newRow("cycle port") << 3710 << 4321 << true;
        QTest::newRow("cycle port gone silent") << 3720 << 20000 << true;
        QTest::newRow("cycle port never heard") << 3810 << -1 << true;
        QTest::newRow("port read twice by the cycle") << 2610 << 2222 << true;
        QTest::newRow("port of the table only") << 1234 << 650 << false;
        QTest::newRow("silent port of the table only") << 1235 << -1 << false;
    }

    // A port the cycle reads takes its age from that read, with no query of its own; a
    // port only the table lists is asked, and configured by the first asking, so one that
    // never sends reads stale, not fresh.
    void ageSources()
    {
        QFETCH(int, port);
        QFETCH(int, published);
        QFETCH(bool, readByCycle);
        setPortTable({{port, 0, 2, 0, 0}});
        port_buffer_view = 0;
        if (published >= 0)
            m_emulator->publish(quint16(port), words(16), quint16(published));
        // A port never heard reads 65535.
        const UNSIGNED16 expected = published >= 0 ? UNSIGNED16(published) : UNSIGNED16(65535);
        m_thread.busCycle();   // the table-only ports are configured here
        // Only the second cycle's commands are counted.
        m_emulator->resetStatistics();
        m_thread.busCycle();
        QVERIFY(m_emulator->portIndex(quint16(port)) != 0);
        // The tack lies 4 words into the port's 8-word PCS entry.
        const quint16 tack = quint16(0xC000 + 8 * m_emulator->portIndex(quint16(port)) + 4);
        // Every read of the cycle asks for the tack in its PCS burst; a query asks for
        // nothing else.
        const int reads = m_emulator->commandCount(Kind::Read, tack);
        // The cycle reads port 2610 twice, so its tack is asked twice. A table-only port is asked
        // once, by its own query, without the PCS entry's first word.
        QCOMPARE(reads, readByCycle ? (port == 2610 ? 2 : 1) : 1);
        QCOMPARE(m_emulator->commandCount(Kind::Read, quint16(0xC000 + 8 * m_emulator->portIndex(quint16(port)))),
                 readByCycle ? reads : 0);
        StoreLock lock;
        QCOMPARE(Telegram_Details[0].freshness, int(expected));
        QCOMPARE(Telegram_Details[0].max_freshness, int(expected));
        // The age counts as stale when it reaches Max_Freshness (10000). For example, 20000 and a
        // never-heard port (65535) are stale, while 4321 is not.
        QCOMPARE(Telegram_Details[0].freshness >= Max_Freshness, published < 0 || published >= 10000);
    }

    void cabDisplayPorts_data()
    {
        QTest::addColumn<int>("cab");
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("ownTelegram");
        // The other cab's port first: once this display has sent on a port, it is a source.
        QTest::newRow("cab 1 other cab") << 1 << 3201 << false;
        QTest::newRow("cab 1 own telegram") << 1 << 3015 << true;
        QTest::newRow("cab 2 own telegram") << 2 << 3201 << true;
    }

    // Cab 1's own telegram is 3015 and cab 2's is 3201. When the row's port is the display's own,
    // buffer word 1 holds the screen number 13 with age 0. Otherwise it holds the other cab's
    // published 0x0404 with age 250.
    void cabDisplayPorts()
    {
        QFETCH(int, cab);
        QFETCH(int, port);
        QFETCH(bool, ownTelegram);
        setPortTable({{port, 1, 2, 777, 0}});
        Selected_CAB_Type = cab;
        MVB_Present_Screen = 13;
        port_buffer_view = 1;
        Table_updown_Telegram = 0;
        m_emulator->publish(3201, words(4, {{1, 0x0404}}), 250);
        m_thread.busCycle();
        StoreLock lock;
        if (ownTelegram) {
            QCOMPARE(port_buffer[1], quint16(13));
            QCOMPARE(Telegram_Details[0].freshness, 0);
        } else {
            QCOMPARE(port_buffer[1], quint16(0x0404));
            QCOMPARE(Telegram_Details[0].freshness, 250);
        }
        // These settings are process-wide, so they are reset for later tests.
        Selected_CAB_Type = 0;
        MVB_Present_Screen = 0;
        port_buffer_view = 0;
    }

    void telegramPortFollowsTheCab_data()
    {
        QTest::addColumn<int>("firstCab");
        QTest::addColumn<int>("readPort");   // read by the monitor in the first cab, 0 none
        QTest::addColumn<bool>("bySet");     // by a live signal set, else on the telegram page
        QTest::addColumn<int>("newCab");
        QTest::newRow("cab 1, page on 3201, cab 2") << 1 << 3201 << false << 2;
        QTest::newRow("cab 2, set reads 3015, cab 1") << 2 << 3015 << true << 1;
        QTest::newRow("no cab, set reads 3015, cab 1") << 0 << 3015 << true << 1;
        QTest::newRow("cab 1, set reads its own 3015") << 1 << 3015 << true << 1;
        QTest::newRow("cab 1, then no cab") << 1 << 0 << false << 0;
    }

    // Whatever the monitor read before, the cab's port is a source that sends telegram
    // after telegram, and a port the display sent on before is a sink again.
    void telegramPortFollowsTheCab()
    {
        QFETCH(int, firstCab);
        QFETCH(int, readPort);
        QFETCH(bool, bySet);
        QFETCH(int, newCab);
        // The controller set up anew: no port configured yet.
        QCOMPARE(mvb_init(), INTEGER8(0));
        QCOMPARE(mvb_activate(), INTEGER8(0));
        setPortTable({});
        MVB_Present_Screen = 21;
        Selected_CAB_Type = firstCab;
        // This first cycle makes the first cab's own port a source.
        m_thread.busCycle();
        // The port is read either by a one-signal live set or by the telegram page, depending on
        // the row.
        if (bySet) {
            StoreLock lock;
            DDU_Micview_Details[0] = {readPort, 2, 0, 0, 3};
            DDU_Micview_Data_Count = 1;
            DDU_Micview_Start = 1;
        } else if (readPort != 0) {
            setPortTable({{readPort, 1, 2, 0, 0}});
            Table_updown_Telegram = 0;
            port_buffer_view = 1;
        }
        m_thread.busCycle();
        // The read stops, so the next cycles only follow the cab change.
        DDU_Micview_Start = 0;
        port_buffer_view = 0;

        Selected_CAB_Type = newCab;
        // The own port of each cab; the guards below treat 0, as for cab 0, as no port.
        const quint16 newPort = quint16(ownTelegramPort(newCab));
        const quint16 oldPort = quint16(ownTelegramPort(firstCab));
        const int newSent = m_emulator->sourceWriteCount(newPort);
        const int oldSent = m_emulator->sourceWriteCount(oldPort);
        // Two cycles, so the new cab's port must have sent exactly two more telegrams, with word 1
        // holding screen 21.
        m_thread.busCycle();
        m_thread.busCycle();
        // Reads the first word of a port's PCS entry, which is compared with the value this test
        // expects for a source and for a sink.
        const auto pcsWord0 = [this](quint16 port) { return m_emulator->word(quint16(0xC000 + 8 * m_emulator->portIndex(port))); };
        if (newPort != 0) {
            QCOMPARE(pcsWord0(newPort), quint16(0x2802));
            QCOMPARE(m_emulator->sourceWriteCount(newPort), newSent + 2);
            QCOMPARE(m_emulator->sourceWords(newPort).value(1), quint16(21));
        }
        // The old port is skipped when there was none, or when it is the new one ("cab 1, set
        // reads its own 3015").
        if (oldPort != 0 && oldPort != newPort) {
            QCOMPARE(pcsWord0(oldPort), quint16(0x2402));
            QCOMPARE(m_emulator->sourceWriteCount(oldPort), oldSent);
        }
        Selected_CAB_Type = 0;
        MVB_Present_Screen = 0;
    }

    // A link fault in the monitor's pass comes after the cycle sent the telegram: the
    // cycle counts stale, but the telegram kept is the one on the bus.
    void faultInTheMonitorPassKeepsTheSentTelegram()
    {
        constexpr quint16 kTableOnlyPort = 1234;
        setPortTable({{kTableOnlyPort, 0, 2, 0, 0}});
        port_buffer_view = 0;
        Selected_CAB_Type = 1;
        MVB_Present_Screen = 13;
        // The first cycle, at screen 13, configures the table port, so the next cycle queries it.
        m_thread.busCycle();   // configures the table's port
        MVB_Present_Screen = 14;
        const quint16 tack = quint16(0xC000 + 8 * m_emulator->portIndex(kTableOnlyPort) + 4);
        // Only the first tack read of the table-only port goes silent, and that is the monitor
        // pass's query, which comes after the cycle has sent telegram 3015.
        m_emulator->injectFault(MvbcEmulator::Fault::Silence, 1, Kind::Read, tack);
        m_thread.busCycle();
        // The bus and the kept copy both hold screen 14, even though the cycle is counted stale
        // (ages at 65535).
        QCOMPARE(m_emulator->sourceWords(3015).value(1), quint16(14));
        {
            StoreLock lock;
            QCOMPARE(Telegram_Details[0].freshness, 65535);
            QCOMPARE(freshness_3100, UNSIGNED16(65535));
            QCOMPARE(Data_3015[1], UNSIGNED16(14));
        }
        m_emulator->clearFaults();
        Selected_CAB_Type = 0;
        MVB_Present_Screen = 0;
    }

    // The tested word sits in word 2 of port 3600, that is bytes 4 and 5. An even offset gives the
    // high byte ("12") and an odd offset the low byte ("AB"). Analog treats the word as signed
    // over 4096: 2048 gives 50 %, 0xF000 = -4096 gives -100 %, and 1 gives 100/4096 = 0.0244141 %.
    // Bits 0–7 of the offset map to word bits 8–15.
    void liveSet_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("byteOffset");
        QTest::addColumn<int>("bitOffset");
        QTest::addColumn<int>("word");
        QTest::addColumn<int>("age");
        QTest::addColumn<QString>("text");
        QTest::newRow("byte even offset") << 2 << 4 << 0 << 0x12AB << 0 << "12";
        QTest::newRow("byte odd offset") << 2 << 5 << 0 << 0x12AB << 0 << "AB";
        QTest::newRow("byte two digits") << 2 << 5 << 0 << 0x000A << 0 << "0A";
        QTest::newRow("word four digits") << 3 << 4 << 0 << 0x00AB << 0 << "00AB";
        QTest::newRow("bit 0 is word bit 8") << 1 << 4 << 0 << 0x0100 << 0 << "1";
        QTest::newRow("bit 8 is word bit 0") << 1 << 4 << 8 << 0x0001 << 0 << "1";
        QTest::newRow("bit 15 is word bit 7") << 1 << 4 << 15 << 0x0080 << 0 << "1";
        QTest::newRow("bit 15 not word bit 15") << 1 << 4 << 15 << 0x8000 << 0 << "0";
        QTest::newRow("ganzohne unsigned") << 4 << 4 << 0 << 0xFFFF << 0 << "65535";
        QTest::newRow("unknown type whole word") << 0 << 4 << 0 << 300 << 0 << "300";
        QTest::newRow("analog half") << 5 << 4 << 0 << 2048 << 0 << "50 %";
        QTest::newRow("analog full") << 5 << 4 << 0 << 4096 << 0 << "100 %";
        QTest::newRow("analog smallest") << 5 << 4 << 0 << 1 << 0 << "0.0244141 %";
        QTest::newRow("analog negative") << 5 << 4 << 0 << 0xF000 << 0 << "-100 %";
        QTest::newRow("analog minus one") << 5 << 4 << 0 << 0xFFFF << 0 << "-0.0244141 %";
        QTest::newRow("age 10000 still current") << 4 << 4 << 0 << 7 << 10000 << "7";
        QTest::newRow("age 10001 stale") << 4 << 4 << 0 << 7 << 10001 << "????";
        QTest::newRow("byte offset beyond the port") << 4 << 32 << 0 << 7 << 0 << "????";
        QTest::newRow("negative byte offset") << 4 << -1 << 0 << 7 << 0 << "????";
        QTest::newRow("bit offset beyond a word") << 1 << 4 << 16 << 7 << 0 << "????";
    }

    void liveSet()
    {
        QFETCH(int, type);
        QFETCH(int, byteOffset);
        QFETCH(int, bitOffset);
        QFETCH(int, word);
        QFETCH(int, age);
        QFETCH(QString, text);
        setPortTable({});
        // Place the word at index 2, so byte offsets 4 and 5 address it.
        m_emulator->publish(3600, words(16, {{2, quint16(word)}}), age);
        m_emulator->publish(3500, words(4));
        {
            StoreLock lock;
            DDU_Micview_Details[0] = {3600, 4, byteOffset, bitOffset, type};
            DDU_Micview_Details[1] = {3500, 2, 0, 0, 99};   // unknown type keeps its text
            DDU_Micview_Data[1] = "kept";
        }
        DDU_Micview_Data_Count = 2;
        DDU_Micview_Start = 1;
        // One cycle with DDU_Micview_Start set fills the texts of the whole set.
        m_thread.busCycle();
        DDU_Micview_Start = 0;
        StoreLock lock;
        QCOMPARE(DDU_Micview_Data[0], text);
        QCOMPARE(DDU_Micview_Data[1], QStringLiteral("kept"));
    }

    // F0 covers one word (bytes 0–1), F2 four words (bytes 0–7) and F3 eight words (bytes 0–15).
    // The row's signal reads bit offset 15, which for "its last bit" is word bit 7 of 0x0080.
    void signalBeyondItsPort_data()
    {
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("fCode");
        QTest::addColumn<int>("byteOffset");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::newRow("F0 port, byte 12") << 3550 << 0 << 12 << 3 << "????";
        QTest::newRow("F0 port, its last byte") << 3550 << 0 << 1 << 2 << "34";
        QTest::newRow("F0 port, the byte after") << 3550 << 0 << 2 << 2 << "????";
        QTest::newRow("F2 port, its last word") << 3500 << 2 << 6 << 3 << "3333";
        QTest::newRow("F2 port, the word after") << 3500 << 2 << 8 << 3 << "????";
        QTest::newRow("F3 port, its last bit") << 3720 << 3 << 15 << 1 << "1";
        QTest::newRow("F3 port, the word after") << 3720 << 3 << 16 << 5 << "????";
    }

    // The reads of a set share one buffer: words beyond a port's own (by its F-code) hold
    // the port read before, and a value there is no value of this port.
    void signalBeyondItsPort()
    {
        QFETCH(int, port);
        QFETCH(int, fCode);
        QFETCH(int, byteOffset);
        QFETCH(int, type);
        QFETCH(QString, text);
        setPortTable({});
        // Port 3100 fills all 16 words with distinct values, 0xA000+k. Its signal at byte 12 (word
        // 6) reads "A006", and any leftover word read as the next port's value would be out of
        // range.
        QVector<quint16> firstPort(16);
        for (int k = 0; k < 16; ++k)
            firstPort[k] = quint16(0xA000 + k);
        m_emulator->publish(3100, firstPort);
        m_emulator->publish(3550, words(1, {{0, 0x1234}}));
        m_emulator->publish(3500, words(4, {{3, 0x3333}}));
        m_emulator->publish(3720, words(8, {{7, 0x0080}}));
        m_emulator->publish(3600, words(16, {{0, 0x6666}}));
        {
            StoreLock lock;
            DDU_Micview_Details[0] = {3100, 4, 12, 0, 3};
            DDU_Micview_Details[1] = {port, fCode, byteOffset, 15, type};
        }
        DDU_Micview_Data_Count = 2;
        DDU_Micview_Start = 1;
        m_thread.busCycle();
        DDU_Micview_Start = 0;
        StoreLock lock;
        QCOMPARE(DDU_Micview_Data[0], QStringLiteral("A006"));
        QCOMPARE(DDU_Micview_Data[1], text);
    }

    // Asking for 1000 signals still fills the last of the kMicviewSignals slots: the set is cut to
    // its limit, not rejected. Byte 0 of port 3600 is word 0 = 5, shown unsigned as "5".
    void oversizedSetIsCut()
    {
        setPortTable({});
        m_emulator->publish(3600, words(16, {{0, 5}}));
        {
            StoreLock lock;
            for (int i = 0; i < kMicviewSignals; ++i)
                DDU_Micview_Details[i] = {3600, 4, 0, 0, 4};
        }
        DDU_Micview_Data_Count = 1000;
        DDU_Micview_Start = 1;
        m_thread.busCycle();
        DDU_Micview_Start = 0;
        StoreLock lock;
        QCOMPARE(DDU_Micview_Data[kMicviewSignals - 1], QStringLiteral("5"));
    }
};

BUS_EMULATOR_TEST_MAIN(MonitorTest)
#include "tst_monitor.moc"

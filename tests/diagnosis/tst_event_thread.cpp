/*
 * Tests Pixy_Thread, which turns the raw bus words in the shared DDU_RAW_DATA records into display
 * strings: a reference number, a dd/MM/yyyy time, a processor name and a catalogue fault message.
 * publish writes a record's raw fields, scanRecords runs one decoding pass on the caller's thread,
 * and each check reads the decoded fields under StoreLock. The event_number_new and
 * event_number_old pair is the handshake with the display tick. A pass that decodes sets old to
 * -10 so the row differs and is redrawn, and tests emulate the tick by copying new into old.
 * Further slots cover the static name and time helpers, construction, start and stop, and the life
 * counter.
 */
#include "ddu_raw_data.h"
#include "pixy_thread.h"
#include "store_lock.h"
#include "test_waits.h"

#include <QDateTime>
#include <QTest>

#include <cstdlib>
#include <ctime>
#include <memory>

namespace {

// The four words of one record. deviceAndCode holds the device in its high byte and the fault code
// in its low byte, so 0x0205 means device 2 (SLG1), code 5.
struct Words {
    int number;
    int deviceAndCode;   // word 4h+1 as the bus delivers it
    int time1;
    int time2;
};

// Writes record h as the bus thread does from the four words of port 2650.
void publish(int h, const Words &w)
{
    StoreLock lock;
    DDU_RAW_DATA_struct &r = DDU_RAW_DATA[h];
    r.event_number_raw = w.number;
    r.device_number = w.deviceAndCode >> 8;
    r.fault_number = w.deviceAndCode & 0xFF;
    r.datetime1 = w.time1;
    r.datetime2 = w.time2;
}

} // namespace

class EventThreadTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void decodesEvents_data();
    void decodesEvents();
    void noBusDataLeavesEveryRecordEmpty();
    void sameNumberWithAnotherCodeIsDecodedAgain();
    void timeWordsAloneDoNotCount();
    void eventReturningAfterAnEmptyRecordIsDecodedAgain();
    void processorNames_data();
    void processorNames();
    void humanTime_data();
    void humanTime();
    void constructionMarksEveryRowForDrawing();
    void startsAndStopsRepeatedly();
    void lifeCounterWrapsAfter255();

private:
    std::unique_ptr<Pixy_Thread> m_thread;
};

void EventThreadTest::initTestCase()
{
    // The event times show in local time; the expectations are those of a UTC device.
    qputenv("TZ", "UTC");
    // The C library reads TZ through tzset, so setting the variable alone would not change
    // local-time conversions.
    tzset();
}

void EventThreadTest::init()
{
    m_thread = std::make_unique<Pixy_Thread>();
    StoreLock lock;
    // Records are cleared after the thread is built. This overwrites the -1 marks its constructor
    // writes, so every test starts from default records.
    for (DDU_RAW_DATA_struct &r : DDU_RAW_DATA)
        r = DDU_RAW_DATA_struct();
}

void EventThreadTest::decodesEvents_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("deviceAndCode");
    QTest::addColumn<int>("time1");
    QTest::addColumn<int>("time2");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("dateTime");
    QTest::addColumn<QString>("processor");
    QTest::addColumn<QString>("message");
    // time1 and time2 are the high and low 16-bit halves of a Unix second count. 0x5F5E and 0x1000
    // give 0x5F5E1000, which is 1600000000, or 13/09/2020 12:26:40 UTC.
    QTest::newRow("SLG1 code 5") << 17 << 0x0205 << 0 << 0 << "17" << "01/01/1970 00:00:00" << "SLG1"
                                 << "DCLink Voltage &lt; min";
    // Device 11 has no name or table, so both the processor and the message fall back to their
    // unknown forms.
    QTest::newRow("unknown device") << 3 << 0x0B01 << 0 << 0 << "3" << "01/01/1970 00:00:00" << "Unknown 11"
                                    << "Unknown Message - 1";
    QTest::newRow("FLG2 lifesign") << 65535 << 0x0101 << 0x5F5E << 0x1000 << "65535" << "13/09/2020 12:26:40"
                                   << "FLG2" << "Lifesign from FLG1 missing";
    // 0x0421 is device 4, code 33, which is a gap in the BUR1 table.
    QTest::newRow("code missing in table") << 9 << 0x0421 << 0 << 1 << "9" << "01/01/1970 00:00:01" << "BUR1"
                                           << "Unknown Message 33";
    // From 2038 on the 32-bit count no longer fits a signed value; it still shows its date.
    QTest::newRow("after 2038") << 2 << 0x0A12 << 0x8000 << 0 << "2" << "19/01/2038 03:14:08" << "HBB2"
                                << "Capacitor MR-blower not off";
    // 0xFFFFFFFF is the largest count the two words can hold.
    QTest::newRow("last second") << 4 << 0x0000 << 0xFFFF << 0xFFFF << "4" << "07/02/2106 06:28:15" << "FLG1"
                                 << "Unknown Message 0";
}

void EventThreadTest::decodesEvents()
{
    QFETCH(int, number);
    QFETCH(int, deviceAndCode);
    QFETCH(int, time1);
    QFETCH(int, time2);
    publish(2, {number, deviceAndCode, time1, time2});
    m_thread->scanRecords();
    StoreLock lock;
    const DDU_RAW_DATA_struct &r = DDU_RAW_DATA[2];
    QTEST(r.event_number, "reference");
    QTEST(r.DateTime, "dateTime");
    QTEST(r.Proc, "processor");
    QTEST(r.FaultMessage, "message");
    QCOMPARE(r.event_number_new, number);
    // -10 marks the freshly decoded row as differing from whatever the tick last drew.
    QCOMPARE(r.event_number_old, -10);
    // The other records hold no event and stay empty.
    QCOMPARE(DDU_RAW_DATA[0].Proc, QString());
    QCOMPARE(DDU_RAW_DATA[3].event_number_new, 0);
}

// With every raw field zero, one pass clears the strings and event_number_new of every record.
// This includes record 1, which was preset as event 5, yet its event_number_old stays 5.
void EventThreadTest::noBusDataLeavesEveryRecordEmpty()
{
    {
        StoreLock lock;
        DDU_RAW_DATA[1].event_number = QStringLiteral("5");
        DDU_RAW_DATA[1].Proc = QStringLiteral("FLG1");
        DDU_RAW_DATA[1].event_number_new = 5;
        DDU_RAW_DATA[1].event_number_old = 5;
    }
    m_thread->scanRecords();
    StoreLock lock;
    for (const DDU_RAW_DATA_struct &r : DDU_RAW_DATA) {
        QCOMPARE(r.event_number, QString());
        QCOMPARE(r.DateTime, QString());
        QCOMPARE(r.Proc, QString());
        QCOMPARE(r.FaultMessage, QString());
        QCOMPARE(r.event_number_new, 0);
    }
    // The row drawn with event 5 differs from the empty record now: the tick redraws it.
    QCOMPARE(DDU_RAW_DATA[1].event_number_old, 5);
}

// The event number stays 8 while the word changes from FLG1 code 1 to code 2. The changed word
// alone triggers a new decode, which gives the new text and resets old to -10.
void EventThreadTest::sameNumberWithAnotherCodeIsDecodedAgain()
{
    publish(0, {8, 0x0001, 0, 0});
    m_thread->scanRecords();
    {
        StoreLock lock;
        DDU_RAW_DATA[0].event_number_old = DDU_RAW_DATA[0].event_number_new;   // drawn by the tick
    }
    publish(0, {8, 0x0002, 0, 0});
    m_thread->scanRecords();
    StoreLock lock;
    QCOMPARE(DDU_RAW_DATA[0].FaultMessage, QStringLiteral("Lifesign from SLG1 missing"));
    QCOMPARE(DDU_RAW_DATA[0].event_number_new, 8);
    QCOMPARE(DDU_RAW_DATA[0].event_number_old, -10);
}

// Only the time words change between passes, so the record is not decoded again. Its time stays at
// the epoch, and old stays at 8 as the tick left it.
void EventThreadTest::timeWordsAloneDoNotCount()
{
    publish(3, {8, 0x0001, 0, 0});
    m_thread->scanRecords();
    {
        StoreLock lock;
        DDU_RAW_DATA[3].event_number_old = 8;
    }
    publish(3, {8, 0x0001, 0x5F5E, 0x1000});
    m_thread->scanRecords();
    StoreLock lock;
    QCOMPARE(DDU_RAW_DATA[3].DateTime, QStringLiteral("01/01/1970 00:00:00"));
    QCOMPARE(DDU_RAW_DATA[3].event_number_old, 8);
}

// Number 0 empties the record. Once the tick has drawn the empty row (old set to 0), event 12
// returning with word 0x0701 is decoded again as STB1, code 1.
void EventThreadTest::eventReturningAfterAnEmptyRecordIsDecodedAgain()
{
    publish(1, {12, 0x0701, 0, 0});
    m_thread->scanRecords();
    publish(1, {0, 0x0701, 0, 0});
    m_thread->scanRecords();
    {
        StoreLock lock;
        QCOMPARE(DDU_RAW_DATA[1].Proc, QString());
        DDU_RAW_DATA[1].event_number_old = 0;
    }
    publish(1, {12, 0x0701, 0, 0});
    m_thread->scanRecords();
    StoreLock lock;
    QCOMPARE(DDU_RAW_DATA[1].Proc, QStringLiteral("STB1"));
    QCOMPARE(DDU_RAW_DATA[1].FaultMessage, QStringLiteral("Lifesign from FLG missing"));
    QCOMPARE(DDU_RAW_DATA[1].event_number_old, -10);
}

void EventThreadTest::processorNames_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::newRow("0") << 0 << "FLG1";
    QTest::newRow("6") << 6 << "BUR3";
    QTest::newRow("10") << 10 << "HBB2";
    QTest::newRow("11") << 11 << "Unknown 11";
    QTest::newRow("255") << 255 << "Unknown 255";
    QTest::newRow("-1") << -1 << "Unknown -1";
}

void EventThreadTest::processorNames()
{
    QFETCH(int, id);
    QTEST(Pixy_Thread::Find_Processor_Name(id), "name");
}

void EventThreadTest::humanTime_data()
{
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << "0" << "01/01/1970 00:00:00";
    QTest::newRow("one day") << "15180" << "02/01/1970 00:00:00";
    // Text that is not hex, and empty text, both fall back to the epoch.
    QTest::newRow("no number") << "xyz" << "01/01/1970 00:00:00";
    QTest::newRow("empty") << "" << "01/01/1970 00:00:00";
}

void EventThreadTest::humanTime()
{
    QFETCH(QString, hex);
    QTEST(Pixy_Thread::Unix_Human_Time(hex), "text");
}

void EventThreadTest::constructionMarksEveryRowForDrawing()
{
    // The old thread is destroyed before the new one is built, so the constructor's marks are the
    // last writes to the records.
    m_thread.reset();
    m_thread = std::make_unique<Pixy_Thread>();
    StoreLock lock;
    // -1 differs from the zero event_number_new of an empty record, so the first tick draws every
    // row.
    for (const DDU_RAW_DATA_struct &r : DDU_RAW_DATA)
        QCOMPARE(r.event_number_old, -1);
}

// Deleting a running thread stops it: no "destroyed while running" and no hang, whether
// it is deleted at once, in its pause or while the store lock is busy elsewhere.
void EventThreadTest::startsAndStopsRepeatedly()
{
    QTest::failOnWarning(QRegularExpression("QThread"));
    for (int k = 0; k < 50; ++k) {
        auto thread = std::make_unique<Pixy_Thread>();
        thread->start(QThread::InheritPriority);
        // On odd rounds the test yields, so the deletion reaches the thread at different points in
        // its run.
        if (k % 2)
            QThread::yieldCurrentThread();
        thread.reset();
    }
    publish(0, {5, 0x0101, 0, 0});
    auto thread = std::make_unique<Pixy_Thread>();
    thread->start();
    // It runs: the record is decoded by its own pass.
    QVERIFY(QTest::qWaitFor([] { StoreLock lock; return DDU_RAW_DATA[0].event_number_new == 5; }, kHangMs));
    thread.reset();
}

// The counter starts at 254; seeing it below 254 means it wrapped past 255, and the running
// maximum shows it never went above 255 on the way.
void EventThreadTest::lifeCounterWrapsAfter255()
{
    DDU_Pixy_Thread_Life = 254;
    m_thread->start();
    int highest = 0;
    QVERIFY(QTest::qWaitFor([&] {
        const int life = DDU_Pixy_Thread_Life;
        highest = std::max(highest, life);
        return life < 254;
    }, kHangMs));
    QVERIFY(highest <= 255);
    m_thread.reset();
    QVERIFY(DDU_Pixy_Thread_Life <= 255);
}

QTEST_GUILESS_MAIN(EventThreadTest)
#include "tst_event_thread.moc"

// The descriptor loader as a thread of its own: what it hands over and in which order,
// its answer when the table is loaded already, a file it cannot read, and a stop asked
// in the middle of a long load or while a batch waits for the browser.

#include "ddu_test_main.h"
#include "load_thread.h"
#include "mvbviews_fixture.h"
#include "signal_descriptor.h"

#include <QFile>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// What reached the GUI thread, one line per signal: "stage count" or "row,column text".
class Receiver : public QObject
{
public:
    explicit Receiver(Load_Thread &loader)
    {
        connect(&loader, &Load_Thread::DDU_MVB_Variable_Setup_Ready, this, [this](int count, int stage) {
            QCOMPARE(QThread::currentThread(), thread());
            log << QStringLiteral("stage%1 %2").arg(stage).arg(count);
            lastStage = stage;
        });
        connect(&loader, &Load_Thread::DDU_MVB_Variable_Ready, this, [this](int row, int column, const QString &text) {
            log << QStringLiteral("%1,%2 %3").arg(row).arg(column).arg(text);
        });
    }
    QStringList log;
    int lastStage = 0;
};

// A descriptor file of `records` whole records.
QString writeDescriptor(const QTemporaryDir &dir, int records)
{
    const QString path = dir.filePath("long.xml");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write("<?xml version=\"1.0\"?><D>");
    const QByteArray record = "<Signal><telegram_name>T-1</telegram_name><src_signal_name>S</src_signal_name>"
                              "<signal_type>BIT</signal_type><src_member_name>m</src_member_name>"
                              "<signal_address>1</signal_address><byte_off>0</byte_off><bit_off>0</bit_off></Signal>";
    for (int i = 0; i < records; ++i)
        file.write(record);
    file.write("</D>");
    return path;
}

} // namespace

class LoadThreadTest : public QObject
{
    Q_OBJECT

private slots:
    void handOver_data();
    void handOver();
    void loadedTableIsNotReadAgain();
    void stopInTheMiddle();
    void stopWhileABatchWaits();
};

void LoadThreadTest::handOver_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("log");
    QStringList three = {"stage1 3"};
    const char *const rows[3][7] = {
        {"FLG1_Tx-3100", "FLG1_D23_MCab1Active", "BIT", "D23_MCab1Active", "3100", "0", "0"},
        {"BUR2_Tx-3950", " BUR2 Temp & Load ", "ANALOG", "D04_Temp", "3950", "4", "0"},
        {"SLG1_Tx-3700", "SLG1_Speed", "WORD", "Speed", "3700", "30", "0"},
    };
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 7; ++c)
            three << QStringLiteral("%1,%2 %3").arg(r).arg(c + 1).arg(QLatin1String(rows[r][c]));
    }
    three << "stage2 3";
    QTest::newRow("three records") << fixture("descriptor_three.xml") << three;
    QTest::newRow("missing file") << fixture("absent.xml") << QStringList{"stage1 0", "stage2 0"};
    QTest::newRow("broken file") << fixture("descriptor_broken.xml") << QStringList{"stage1 0", "stage2 0"};
}

// Stage 1 with the count, every cell row by row, stage 2: always, also for a file that
// gives nothing, so the browser never waits for a load that has ended.
void LoadThreadTest::handOver()
{
    QFETCH(QString, file);
    QFETCH(QStringList, log);
    Load_Thread loader(nullptr);
    Receiver receiver(loader);
    loader.prepare(file, 0);
    loader.start();
    QVERIFY(loader.wait(30000));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.lastStage, 2, kHangMs);
    QCOMPARE(receiver.log, log);
}

void LoadThreadTest::loadedTableIsNotReadAgain()
{
    Load_Thread loader(nullptr);
    Receiver receiver(loader);
    loader.prepare(fixture("descriptor_three.xml"), 529);
    loader.start();
    QVERIFY(loader.wait(30000));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.lastStage, 3, kHangMs);
    QCOMPARE(receiver.log, QStringList{"stage3 0"});
    // The same object loads again when asked, reading the file this time.
    loader.prepare(fixture("descriptor_three.xml"), 0);
    loader.start();
    QVERIFY(loader.wait(30000));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.lastStage, 2, kHangMs);
    QCOMPARE(receiver.log.size(), 1 + 1 + 21 + 1);
}

// A window that closes asks the loader to stop: it ends at once, without its last stage.
void LoadThreadTest::stopInTheMiddle()
{
    QTemporaryDir dir;
    const QString path = writeDescriptor(dir, kDescriptorMaxRecords);
    QVERIFY(!path.isEmpty());

    Load_Thread loader(nullptr);
    Receiver receiver(loader);
    loader.prepare(path, 0);
    loader.start();
    loader.requestInterruption();
    QVERIFY(loader.wait(30000));
    QCoreApplication::processEvents();
    QVERIFY(!receiver.log.contains(QStringLiteral("stage2 %1").arg(kDescriptorMaxRecords)));
    QVERIFY(receiver.log.size() < 1 + 7 * kDescriptorMaxRecords);
}

// A window closed while the loader waits for the browser to take its first batch: the
// GUI thread is then in the window's teardown, joining the loader, and takes nothing, so
// the stop alone must end the wait.
void LoadThreadTest::stopWhileABatchWaits()
{
    QTemporaryDir dir;
    const QString path = writeDescriptor(dir, 3 * Load_Thread::kRowsPerBatch);
    QVERIFY(!path.isEmpty());

    Load_Thread loader(nullptr);
    Receiver receiver(loader);
    QSemaphore firstBatchOut;
    connect(&loader, &Load_Thread::DDU_MVB_Variable_Ready, &loader, [&firstBatchOut](int row, int column, const QString &) {
        if (row == Load_Thread::kRowsPerBatch - 1 && column == kDescriptorFields)
            firstBatchOut.release();
    }, Qt::DirectConnection);
    loader.prepare(path, 0);
    loader.start();
    // No event loop runs here, so the loader now waits for the batch to be taken.
    QVERIFY(firstBatchOut.tryAcquire(1, 30000));
    loader.requestInterruption();
    const bool ended = loader.wait(30000);
    // Taking the batch lets a loader that ignored the stop go, so such a loader fails this
    // test instead of hanging it in the loader's destructor.
    QCoreApplication::processEvents();
    QVERIFY(ended);
    QCOMPARE(receiver.log.size(), 1 + kDescriptorFields * Load_Thread::kRowsPerBatch);
    QCOMPARE(receiver.lastStage, 1);
}

DDU_TEST_MAIN(LoadThreadTest)
#include "tst_load_thread.moc"
